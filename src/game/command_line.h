#pragma once
// The program's command line and the folders it picks.
//
//   kelvane [--data-dir DIR] [--save-dir DIR] [--asset-failures] | --help | --version
//
// --missing-assets is the older name of --asset-failures and does the same. --developer-mode
// on|off, left out of --help, writes the files that turn developer mode on or off at the next
// start instead of playing (game/developer_mode_command.h; scripts/developer-mode runs it).
//
// Options take their value as the next argument or after '=' (--data-dir=DIR). Anything else,
// a positional argument among them, is an error.
#include <string>
#include <vector>

enum class DeveloperModeSwitch { None, On, Off };

struct CommandLineOptions {
    std::string dataDir;         // --data-dir: the game folder; "" when not given
    std::string saveDir;         // --save-dir: where the player's files go; "" when not given
    // --asset-failures (or --missing-assets): the reports of the asset files that could not be
    // loaded name every file, each with why, not only the first few.
    bool nameAllAssetFailures = false;
    DeveloperModeSwitch developerMode = DeveloperModeSwitch::None;  // --developer-mode on|off
};

enum class CommandLineAction { Run, Help, Version, Error };

// Reads argv[1..argc-1] into options. Error leaves a one-line reason (without the program
// name) in error; Help and Version win over everything after them.
CommandLineAction ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options,
                                   std::string& error);
// The --help text, several lines ending in a line break; it gives the order below.
const char* CommandLineHelp();

// Where the game folder comes from, in the order the places are tried.
enum class DataFolderSource {
    DataDirOption,     // --data-dir, taken as given
    GameDirVariable,   // KELVANE_GAME_DIR, taken as given
    WorkingDirectory,  // only when it holds the game's data
    Installed,         // the data installed beside the program (relative to it)
    UserData,          // $XDG_DATA_HOME/kelvane
    SystemData,        // kelvane in an entry of $XDG_DATA_DIRS
    NotFound,
};
// What a source is called in the start-up line ("installed with the program").
const char* DataFolderReason(DataFolderSource source);

// The places looked at besides the command line.
struct DataFolderPlaces {
    std::string gameDirVariable;          // KELVANE_GAME_DIR; "" when not set
    std::string installed;                // the installed data folder; "" when unknown
    std::string userData;                 // $XDG_DATA_HOME/kelvane; "" when unknown
    std::vector<std::string> systemData;  // each $XDG_DATA_DIRS entry's kelvane
};
// The places as the environment and the program's own folder give them.
DataFolderPlaces CurrentDataFolderPlaces();

// What a look into a folder for the game's data found.
enum class GameDataFound {
    Holds,       // the files the title page starts with: its picture and the cursor sheet
    NoFolder,    // nothing there, or no folder
    NoGameData,  // a folder without them
    Unreadable,  // it, or a folder on the way to them, cannot be read or searched
};
struct GameDataLook {
    GameDataFound found = GameDataFound::NoFolder;
    // NoGameData: the file that is not there ("bg/title.png"); Unreadable: why, in the system's
    // words ("Permission denied") or the file that cannot be read.
    std::string why;
};
// Looks into a folder ("" the working directory) for the game's data: the files the title page
// starts with (bg/title.png and menu/m_casol.png, letter case ignored as in every game path),
// files that can be read. Folders of the asset folders' names alone (an empty efect/ planted in
// a working directory, a link mmap to /) hold no game data.
GameDataLook LookForGameData(const std::string& folder);
bool HoldsGameData(const std::string& folder);

struct DataFolderChoice {
    std::string folder;  // "" the working directory
    DataFolderSource source = DataFolderSource::NotFound;
};
// The first place in the order of DataFolderSource: --data-dir, KELVANE_GAME_DIR, the working
// directory, the installed data, the user's, the system's; the last four only when they hold
// the game's data. NotFound when none does.
DataFolderChoice FindDataFolder(const CommandLineOptions& options, const DataFolderPlaces& places);
// The no-data message: the places looked at (with why one that is there cannot be read) and
// the command that makes the starter data (generator: an absolute path, or one relative to the
// game's source tree), several lines ending in a line break.
std::string NoGameDataMessage(const DataFolderPlaces& places, const std::string& generator);
// Why a game folder given with --data-dir or KELVANE_GAME_DIR cannot be played (look is what
// LookForGameData found there, not Holds): not a folder, cannot be read (and why), or no game
// data in it, with the command that makes the starter data there. Lines ending in a line break.
std::string GivenFolderMessage(const DataFolderChoice& data, const GameDataLook& look, const std::string& generator);

enum class SaveFolderSource { SaveDirOption, GameFolder, UserData };
struct SaveFolderChoice {
    std::string folder;  // "" the game folder
    SaveFolderSource source = SaveFolderSource::GameFolder;
};
// The save folder: --save-dir; else the game folder when it was given (--data-dir,
// KELVANE_GAME_DIR) and is writable; else the user's data folder. A folder that was only found
// (the working directory, the installed or the system's data) is never written into.
SaveFolderChoice ChooseSaveFolder(const CommandLineOptions& options, DataFolderSource dataSource,
                                  bool dataFolderWritable, const std::string& userDataFolder);

// Sets the kit's game and save folders and says on standard error which are in use and why, in
// one line. False (and a line saying why) when the game folder is not a folder or a save
// folder given with --save-dir can be neither found nor made. The user's data folder that
// cannot be made is said in one line, and the game plays on without saves (each write fails).
bool ApplyGameFolders(const DataFolderChoice& data, const SaveFolderChoice& save);

// Everything before the game: reads the command line, answers --help and --version on standard
// output, finds and applies the folders and how the asset reports name their files (or, with
// --developer-mode, switches developer mode in them). -1 when the game is to run, else the exit
// status (0 after --help, --version or --developer-mode, 1 when there is no game data, a given
// game folder holds none or cannot be read, the folders cannot be used or developer mode could
// not be switched, 2 for a bad command line, said on standard error; no game data and a given
// game folder that cannot be played are also shown in a box when a desktop is there).
int PrepareFromCommandLine(int argc, const char* const* argv, CommandLineOptions& options);
