// Writes the starter game folder.
//
//   make-starter-data OUT_DIR
#include <cstdio>

#include "starter_data.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-starter-data OUT_DIR\n");
        return 2;
    }
    if (!WriteStarterData(argv[1])) {
        std::fprintf(stderr, "make-starter-data: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
