// Program entry: takes no arguments and reads no command line.
#include "core/frame_loop.h"

int main() { return RunGame(); }
