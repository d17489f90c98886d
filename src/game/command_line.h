#pragma once
// The program's command line and the folders it picks.
//
//   kelvane [--data-dir DIR] [--save-dir DIR] [--missing-assets] | --help | --version
//
// Options take their value as the next argument or after '=' (--data-dir=DIR). Anything else,
// a positional argument among them, is an error.
#include <string>

struct CommandLineOptions {
    std::string dataDir;         // --data-dir: the game folder; "" when not given
    std::string saveDir;         // --save-dir: where the player's files go; "" when not given
    bool missingAssets = false;  // --missing-assets: list every asset that is missing
};

enum class CommandLineAction { Run, Help, Version, Error };

// Reads argv[1..argc-1] into options. Error leaves a one-line reason (without the program
// name) in error; Help and Version win over everything after them.
CommandLineAction ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options,
                                   std::string& error);
// The --help text, several lines ending in a line break.
const char* CommandLineHelp();

// The game folder: --data-dir, else KELVANE_GAME_DIR (gameDirEnv, nullptr or "" when not
// set), else "" (the working directory).
std::string ChooseDataFolder(const CommandLineOptions& options, const char* gameDirEnv);
// The save folder: --save-dir, else "" (the game folder) while the game folder is writable,
// else the user's data folder; "" (the game folder, writes will fail) when there is none.
std::string ChooseSaveFolder(const CommandLineOptions& options, bool dataFolderWritable,
                             const std::string& userDataFolder);

// Sets the kit's game and save folders and says on standard error which are in use, in one
// line. False (and a line saying why) when the game folder is not a folder or the save folder
// can be neither found nor made.
bool ApplyGameFolders(const std::string& dataFolder, const std::string& saveFolder);

// Everything before the game: reads the command line, answers --help and --version on standard
// output, and applies the folders. -1 when the game is to run, else the exit status (0 after
// --help or --version, 1 when the folders cannot be used, 2 for a bad command line, said in one
// line on standard error).
int PrepareFromCommandLine(int argc, const char* const* argv, CommandLineOptions& options);
