#include "game/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/game_version.h"
#include "platform/kit_files.h"

namespace {

constexpr const char* kHelp =
    "Usage: kelvane [OPTION]...\n"
    "Starts the game in a window.\n"
    "\n"
    "  --data-dir DIR     the game folder with the asset folders (default: KELVANE_GAME_DIR,\n"
    "                     else the working directory)\n"
    "  --save-dir DIR     where save/, the settings files and the screenshots go (default:\n"
    "                     the game folder when it is writable, else ~/.local/share/kelvane)\n"
    "  --missing-assets   list every missing asset on standard error\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n";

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

std::string Shown(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(folder.empty() ? "." : folder, ec);
    return ec ? folder : p.lexically_normal().string();
}

}  // namespace

CommandLineAction ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options,
                                   std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == "--help" || arg == "-h") return CommandLineAction::Help;
        if (arg == "--version") return CommandLineAction::Version;
        if (arg == "--missing-assets") {
            options.missingAssets = true;
            continue;
        }
        bool matched = false;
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

std::string ChooseDataFolder(const CommandLineOptions& options, const char* gameDirEnv) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (gameDirEnv && gameDirEnv[0] != '\0') return gameDirEnv;
    return {};
}

std::string ChooseSaveFolder(const CommandLineOptions& options, bool dataFolderWritable,
                             const std::string& userDataFolder) {
    if (!options.saveDir.empty()) return options.saveDir;
    if (dataFolderWritable) return {};
    return userDataFolder;
}

bool ApplyGameFolders(const std::string& dataFolder, const std::string& saveFolder) {
    std::error_code ec;
    if (!dataFolder.empty() && !std::filesystem::is_directory(dataFolder, ec)) {
        std::fprintf(stderr, "kelvane: the game folder %s is not a folder\n", dataFolder.c_str());
        return false;
    }
    if (!saveFolder.empty() && !std::filesystem::is_directory(saveFolder, ec)) {
        std::filesystem::create_directories(saveFolder, ec);
        if (!std::filesystem::is_directory(saveFolder, ec)) {
            std::fprintf(stderr, "kelvane: cannot make the save folder %s\n", saveFolder.c_str());
            return false;
        }
    }
    SetGameFolder(dataFolder.c_str());
    SetSaveFolder(saveFolder.c_str());
    const std::string save = saveFolder.empty() ? dataFolder : saveFolder;
    std::fprintf(stderr, "kelvane: game folder %s, save folder %s%s\n", Shown(dataFolder).c_str(), Shown(save).c_str(),
                 IsFolderWritable(save.c_str()) ? "" : " (not writable: nothing will be saved)");
    return true;
}

int PrepareFromCommandLine(int argc, const char* const* argv, CommandLineOptions& options) {
    std::string error;
    switch (ParseCommandLine(argc, argv, options, error)) {
        case CommandLineAction::Help: std::fputs(kHelp, stdout); return 0;
        case CommandLineAction::Version: std::printf("kelvane %s\n", kGameVersion); return 0;
        case CommandLineAction::Error: std::fprintf(stderr, "kelvane: %s\n", error.c_str()); return 2;
        case CommandLineAction::Run: break;
    }
    const std::string data = ChooseDataFolder(options, std::getenv("KELVANE_GAME_DIR"));
    const bool writable = IsFolderWritable(data.c_str());
    const std::string save = ChooseSaveFolder(options, writable, writable ? std::string() : UserDataFolder());
    return ApplyGameFolders(data, save) ? -1 : 1;
}
