// The command line, the search for the game folder and the choice of the save folder.
#include "game/command_line.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/game_version.h"
#include "core/ui_image_ids.h"
#include "core/ui_images_table.h"
#include "game/developer_mode_command.h"
#include "platform/kit_files.h"
#include "platform/kit_folders.h"
#include "platform/kit_message_box.h"

#ifndef KELVANE_DATA_FROM_BINDIR
#define KELVANE_DATA_FROM_BINDIR "../share/games/kelvane"
#endif

namespace {

constexpr const char* kHelp =
    "Usage: kelvane [OPTION]...\n"
    "Starts the game in a window.\n"
    "\n"
    "  --data-dir DIR     the game folder, which holds the asset folders\n"
    "  --save-dir DIR     where save/, the settings files and the screenshots go\n"
    "  --asset-failures   name on standard error every asset file that is missing or\n"
    "                     could not be loaded, each with why\n"
    "  --missing-assets   the same as --asset-failures\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "The game folder is the first of:\n"
    "  1. --data-dir DIR\n"
    "  2. KELVANE_GAME_DIR\n"
    "  3. the working directory, when it holds the game's data: the title's files\n"
    "     bg/title.png and menu/m_casol.png\n"
    "  4. the data installed with the program (share/games/kelvane beside its folder)\n"
    "  5. $XDG_DATA_HOME/kelvane (~/.local/share/kelvane)\n"
    "  6. kelvane in each folder of $XDG_DATA_DIRS (/usr/local/share:/usr/share)\n"
    "The start-up line on standard error names the folder chosen and why.\n"
    "\n"
    "Without --save-dir the player's files stay in a game folder given by 1 or 2 when it is\n"
    "writable, and otherwise go to $XDG_DATA_HOME/kelvane (~/.local/share/kelvane).\n"
    "\n"
    "With no game data anywhere, make the starter data in a build of the game:\n"
    "  build/release/tools/make-starter-data ~/.local/share/kelvane\n";

// An option that takes a folder: "--name DIR" or "--name=DIR".
bool TakeValue(std::string_view arg, std::string_view name, int& i, int argc, const char* const* argv,
               std::string& out, std::string& error, bool& matched) {
    matched = false;
    if (arg.substr(0, name.size()) != name) return true;
    if (arg.size() == name.size()) {
        matched = true;
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            error = "option '" + std::string(name) + "' needs a folder";
            return false;
        }
        out = argv[++i];
        return true;
    }
    if (arg[name.size()] != '=') return true;
    matched = true;
    out = std::string(arg.substr(name.size() + 1));
    if (out.empty()) {
        error = "option '" + std::string(name) + "' needs a folder";
        return false;
    }
    return true;
}

// "--developer-mode on|off" (or "=on", "=off").
bool TakeDeveloperMode(std::string_view arg, int& i, int argc, const char* const* argv, DeveloperModeSwitch& out,
                       std::string& error, bool& matched) {
    std::string value;
    if (!TakeValue(arg, "--developer-mode", i, argc, argv, value, error, matched) || (matched && value != "on" &&
                                                                                       value != "off")) {
        error = "option '--developer-mode' takes on or off";
        return false;
    }
    if (matched) out = value == "on" ? DeveloperModeSwitch::On : DeveloperModeSwitch::Off;
    return true;
}

// The files the title page starts with, its picture and the cursor sheet: a folder that holds
// them holds the game's data.
std::array<const char*, 2> TitleFiles() {
    const char* picture = "";
    for (const PictureNameRow& row : BackgroundTable) {
        if (row.id == static_cast<std::int32_t>(BackgroundImageId::Title)) picture = row.path;
    }
    return {picture, kCursorPicturePath};
}

// A game path as a folder's file is named to the player: ".\\bg\\title.png" is bg/title.png.
std::string AsFolderPath(const char* gamePath) {
    std::string path(gamePath);
    if (path.rfind(".\\", 0) == 0) path.erase(0, 2);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

// While alive, game paths resolve under folder by the kit's own rule (letter case ignored), so
// that a place is looked at as the game would read it before it is chosen.
class GamePathsUnder {
public:
    explicit GamePathsUnder(const std::string& folder) : kept_(GetGameFolder()) { SetGameFolder(folder.c_str()); }
    ~GamePathsUnder() { SetGameFolder(kept_.c_str()); }
    GamePathsUnder(const GamePathsUnder&) = delete;
    GamePathsUnder& operator=(const GamePathsUnder&) = delete;

private:
    std::string kept_;
};

// An error of a look at a path that is more than its absence: a folder on the way that cannot
// be searched, a loop of links.
bool BlocksTheLook(const std::error_code& ec) {
    return ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
}

std::string Shown(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(folder.empty() ? "." : folder, ec);
    if (ec) return folder;
    std::string shown = p.lexically_normal().string();
    while (shown.size() > 1 && shown.back() == '/') shown.pop_back();
    return shown;
}

}  // namespace

CommandLineAction ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options,
                                   std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == "--help" || arg == "-h") return CommandLineAction::Help;
        if (arg == "--version") return CommandLineAction::Version;
        if (arg == "--asset-failures" || arg == "--missing-assets") {
            options.nameAllAssetFailures = true;
            continue;
        }
        bool matched = false;
        if (!TakeDeveloperMode(arg, i, argc, argv, options.developerMode, error, matched)) return CommandLineAction::Error;
        if (matched) continue;
        if (!TakeValue(arg, "--data-dir", i, argc, argv, options.dataDir, error, matched)) return CommandLineAction::Error;
        if (matched) continue;
        if (!TakeValue(arg, "--save-dir", i, argc, argv, options.saveDir, error, matched)) return CommandLineAction::Error;
        if (matched) continue;
        error = (arg.substr(0, 1) == "-" ? "unknown option '" : "unexpected argument '") + std::string(arg) +
                "' (see kelvane --help)";
        return CommandLineAction::Error;
    }
    return CommandLineAction::Run;
}

const char* CommandLineHelp() { return kHelp; }

const char* DataFolderReason(DataFolderSource source) {
    switch (source) {
        case DataFolderSource::DataDirOption: return "given with --data-dir";
        case DataFolderSource::GameDirVariable: return "from KELVANE_GAME_DIR";
        case DataFolderSource::WorkingDirectory: return "the working directory, which holds the game's data";
        case DataFolderSource::Installed: return "installed with the program";
        case DataFolderSource::UserData: return "the user's data folder";
        case DataFolderSource::SystemData: return "found through XDG_DATA_DIRS";
        case DataFolderSource::NotFound: break;
    }
    return "not found";
}

DataFolderPlaces CurrentDataFolderPlaces() {
    DataFolderPlaces places;
    if (const char* env = std::getenv("KELVANE_GAME_DIR")) places.gameDirVariable = env;
    if (const std::string program = ProgramFolder(); !program.empty()) {
        places.installed = Shown(program + KELVANE_DATA_FROM_BINDIR);
    }
    if (const std::string home = UserDataHome(); !home.empty()) places.userData = home + "/kelvane";
    for (const std::string& base : SystemDataFolders()) places.systemData.push_back(base + "/kelvane");
    return places;
}

GameDataLook LookForGameData(const std::string& folder) {
    using F = GameDataFound;
    const std::filesystem::path base = folder.empty() ? "." : folder;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(base, ec);
    if (BlocksTheLook(ec)) return {F::Unreadable, ec.message()};
    if (!std::filesystem::is_directory(status)) return {F::NoFolder, ""};
    std::filesystem::directory_iterator listing(base, ec);  // a folder that cannot be listed (mode 000)
    if (ec) return {F::Unreadable, ec.message()};
    const GamePathsUnder under(folder);
    for (const char* file : TitleFiles()) {
        const std::filesystem::file_status found = std::filesystem::status(ResolveGamePath(file), ec);
        if (BlocksTheLook(ec)) return {F::Unreadable, ec.message()};  // a folder that cannot be searched
        if (!std::filesystem::is_regular_file(found)) return {F::NoGameData, AsFolderPath(file)};
        char first = 0;
        if (!ReadFileBytes(file, &first, 1)) return {F::Unreadable, AsFolderPath(file) + " cannot be read"};
    }
    return {F::Holds, ""};
}

bool HoldsGameData(const std::string& folder) { return LookForGameData(folder).found == GameDataFound::Holds; }

DataFolderChoice FindDataFolder(const CommandLineOptions& options, const DataFolderPlaces& places) {
    using S = DataFolderSource;
    if (!options.dataDir.empty()) return {options.dataDir, S::DataDirOption};
    if (!places.gameDirVariable.empty()) return {places.gameDirVariable, S::GameDirVariable};
    if (HoldsGameData("")) return {"", S::WorkingDirectory};
    if (!places.installed.empty() && HoldsGameData(places.installed)) return {places.installed, S::Installed};
    if (!places.userData.empty() && HoldsGameData(places.userData)) return {places.userData, S::UserData};
    for (const std::string& folder : places.systemData) {
        if (HoldsGameData(folder)) return {folder, S::SystemData};
    }
    return {};
}

namespace {

// How to make the starter data into target, with the generator as the game can name it.
std::string StarterDataAdvice(const std::string& generator, const std::string& target) {
    std::string out = generator.find('/') == 0
                          ? "Make the starter data with:\n"
                          : "Make the starter data with the generator built with the game (scripts/setup release in "
                            "its\nsource tree), from that tree:\n";
    return out + "  " + generator + " " + target + "\n";
}

// One place of the no-data message: the folder, what it is, and why it cannot be read when so.
std::string LookedInLine(const std::string& folder, const std::string& what) {
    const GameDataLook look = LookForGameData(folder);
    const std::string why = look.found == GameDataFound::Unreadable ? ": cannot be read: " + look.why : "";
    return "  " + Shown(folder) + " (" + what + why + ")\n";
}

}  // namespace

std::string NoGameDataMessage(const DataFolderPlaces& places, const std::string& generator) {
    std::string out = "kelvane: no game data found. Looked in:\n";
    out += LookedInLine("", "the working directory: no game data");
    if (!places.installed.empty()) out += LookedInLine(places.installed, "installed with the program");
    if (!places.userData.empty()) out += LookedInLine(places.userData, "$XDG_DATA_HOME/kelvane");
    for (const std::string& folder : places.systemData) out += LookedInLine(folder, "$XDG_DATA_DIRS");
    const std::string target = places.userData.empty() ? std::string("DIR") : places.userData;
    out += StarterDataAdvice(generator, target);
    out += "then start kelvane again";
    if (target == "DIR") out += " with --data-dir DIR";
    out += ", or name a game folder with --data-dir DIR or KELVANE_GAME_DIR.\n";
    return out;
}

std::string GivenFolderMessage(const DataFolderChoice& data, const GameDataLook& look, const std::string& generator) {
    const std::string folder = Shown(data.folder);
    const std::string named = "the game folder " + folder + " (" + DataFolderReason(data.source) + ")";
    switch (look.found) {
        case GameDataFound::NoFolder: return "kelvane: " + named + " is not a folder\n";
        case GameDataFound::Unreadable: return "kelvane: " + named + " cannot be read: " + look.why + "\n";
        case GameDataFound::NoGameData:
            return "kelvane: no game data in " + named + ": it has no " + look.why + ", which the title needs.\n" +
                   StarterDataAdvice(generator, folder) + "or give the folder that holds the game's data.\n";
        case GameDataFound::Holds: break;
    }
    return {};
}

SaveFolderChoice ChooseSaveFolder(const CommandLineOptions& options, DataFolderSource dataSource,
                                  bool dataFolderWritable, const std::string& userDataFolder) {
    if (!options.saveDir.empty()) return {options.saveDir, SaveFolderSource::SaveDirOption};
    const bool given = dataSource == DataFolderSource::DataDirOption || dataSource == DataFolderSource::GameDirVariable;
    if (given && dataFolderWritable) return {"", SaveFolderSource::GameFolder};
    return {userDataFolder, SaveFolderSource::UserData};
}

bool ApplyGameFolders(const DataFolderChoice& data, const SaveFolderChoice& save) {
    std::error_code ec;
    if (!data.folder.empty() && !std::filesystem::is_directory(data.folder, ec)) {
        std::fprintf(stderr, "kelvane: the game folder %s is not a folder\n", data.folder.c_str());
        return false;
    }
    if (save.source == SaveFolderSource::UserData && save.folder.empty()) {
        // Never the found folder itself: without a home there is nowhere to keep the player's files.
        std::fprintf(stderr, "kelvane: no folder for the player's files (HOME is not set): give --save-dir DIR\n");
        return false;
    }
    bool saveFolderMade = true;
    if (!save.folder.empty() && !std::filesystem::is_directory(save.folder, ec)) {
        std::filesystem::create_directories(save.folder, ec);
        saveFolderMade = std::filesystem::is_directory(save.folder, ec);
        // A folder asked for is one the player means: without it the game does not start. The
        // user's data folder that cannot be made (its base a file, a home the player cannot
        // write) leaves the game to play without saves, and it says so once here.
        if (!saveFolderMade && save.source != SaveFolderSource::UserData) {
            std::fprintf(stderr, "kelvane: cannot make the save folder %s\n", save.folder.c_str());
            return false;
        }
        if (!saveFolderMade) {
            std::fprintf(stderr, "kelvane: cannot make the save folder %s: the game plays on and nothing will be "
                         "saved (give --save-dir DIR to save elsewhere)\n", Shown(save.folder).c_str());
        }
    }
    SetGameFolder(data.folder.c_str());
    SetSaveFolder(save.folder.c_str());
    const std::string saveFolder = save.folder.empty() ? data.folder : save.folder;
    const char* saveWhy = save.source == SaveFolderSource::SaveDirOption ? "given with --save-dir"
                          : save.source == SaveFolderSource::GameFolder  ? "the game folder"
                                                                         : "the user's data folder";
    std::fprintf(stderr, "kelvane: game folder %s (%s), save folder %s (%s)%s\n", Shown(data.folder).c_str(),
                 DataFolderReason(data.source), Shown(saveFolder).c_str(), saveWhy,
                 !saveFolderMade || IsFolderWritable(saveFolder.c_str()) ? "" : " (not writable: nothing will be saved)");
    return true;
}

namespace {

// The generator as this program can name it: beside a build's program (an absolute path), else
// its place in a release build of the source tree (relative to the tree).
std::string GeneratorCommand() {
    const std::string program = ProgramFolder();
    std::error_code ec;
    if (!program.empty() && std::filesystem::is_regular_file(program + "tools/make-starter-data", ec)) {
        return program + "tools/make-starter-data";
    }
    return "build/release/tools/make-starter-data";
}

// Why the game does not start: on standard error, and in a box titled title when a desktop is
// there (the box without the program's name the line starts with).
void SayCannotStart(const char* title, const std::string& message) {
    std::fputs(message.c_str(), stderr);
    ShowErrorMessageBox(title, message.substr(std::strlen("kelvane: ")).c_str());
}

}  // namespace

int PrepareFromCommandLine(int argc, const char* const* argv, CommandLineOptions& options) {
    std::string error;
    switch (ParseCommandLine(argc, argv, options, error)) {
        case CommandLineAction::Help: std::fputs(kHelp, stdout); return 0;
        case CommandLineAction::Version: std::printf("kelvane %s\n", kGameVersion); return 0;
        case CommandLineAction::Error: std::fprintf(stderr, "kelvane: %s\n", error.c_str()); return 2;
        case CommandLineAction::Run: break;
    }
    const DataFolderPlaces places = CurrentDataFolderPlaces();
    const DataFolderChoice data = FindDataFolder(options, places);
    if (data.source == DataFolderSource::NotFound) {
        SayCannotStart("Kelvane: no game data", NoGameDataMessage(places, GeneratorCommand()));
        return 1;
    }
    // A folder given is taken as given, yet one without the game's data would only start on an
    // empty title: the start ends with what is wrong there.
    if (data.source == DataFolderSource::DataDirOption || data.source == DataFolderSource::GameDirVariable) {
        const GameDataLook look = LookForGameData(data.folder);
        if (look.found != GameDataFound::Holds) {
            SayCannotStart(look.found == GameDataFound::NoGameData ? "Kelvane: no game data"
                                                                    : "Kelvane: the game folder cannot be used",
                           GivenFolderMessage(data, look, GeneratorCommand()));
            return 1;
        }
    }
    const bool writable = IsFolderWritable(data.folder.c_str());
    // The user's folder is made only when it is to be used.
    const SaveFolderChoice probe = ChooseSaveFolder(options, data.source, writable, std::string());
    const SaveFolderChoice save = probe.source == SaveFolderSource::UserData
                                      ? ChooseSaveFolder(options, data.source, writable, UserDataFolder())
                                      : probe;
    if (!ApplyGameFolders(data, save)) return 1;
    SetNameAllAssetFailures(options.nameAllAssetFailures);
    if (options.developerMode != DeveloperModeSwitch::None) {
        return SwitchDeveloperMode(options.developerMode == DeveloperModeSwitch::On);
    }
    return -1;
}
