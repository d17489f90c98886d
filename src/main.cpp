// Program entry.
#include "core/game_version.h"
#include "platform/kit.h"

int main() {
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowTitle(kGameTitle);
    SetWindowIconResource(101);
    SetWindowedMode(1);
    if (InitializeLibrary() < 0) return -1;
    while (ProcessWindowMessages() == 0) {
        ClearDrawScreen();
        FlipScreen();
    }
    ShutdownLibrary();
    return 0;
}
