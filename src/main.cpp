// Program entry: the command line and the game folder's search (game/command_line.h), then the
// game. Exit status 0, 1 when the game cannot start (no game data, no window: the reason is on
// standard error), 2 for a bad command line.
#include "game/command_line.h"
#include "game/frame_loop.h"

int main(int argc, char** argv) {
    CommandLineOptions options;
    if (const int status = PrepareFromCommandLine(argc, argv, options); status >= 0) return status;
    return RunGame() < 0 ? 1 : 0;
}
