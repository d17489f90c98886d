// The user's own folders: data (saves when the game folder cannot hold them) and configuration,
// and the other places game data is looked for.
#include <SDL.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kit_files.h"
#include "platform/kit_folders.h"

namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// HOME when absolute, else the account's home from the password database.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home)) return WithoutTrailingSlashes(home);
    if (const passwd* account = getpwuid(getuid()); account && IsAbsolute(account->pw_dir)) {
        return WithoutTrailingSlashes(account->pw_dir);
    }
    return {};
}

// Makes every missing folder of an absolute path, private to the user as the base-directory
// rules ask; true when the path is a folder afterwards.
bool MakeFolders(const std::string& path) {
    for (std::size_t at = path.find('/', 1); ; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (at == std::string::npos) break;
    }
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool IsFolderWritable(const char* folder) {
    if (!folder) return false;
    return access(folder[0] ? folder : ".", W_OK | X_OK) == 0;
}

std::string UserDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (IsAbsolute(dataHome)) return WithoutTrailingSlashes(dataHome);
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/share";
}

std::vector<std::string> SystemDataFolders() {
    std::vector<std::string> out;
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    const std::string all = dirs ? dirs : "";
    for (std::size_t start = 0; start <= all.size();) {
        std::size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        const std::string entry = all.substr(start, end - start);
        if (IsAbsolute(entry.c_str())) out.push_back(WithoutTrailingSlashes(entry));
        start = end + 1;
    }
    if (out.empty()) out = {"/usr/local/share", "/usr/share"};
    return out;
}

std::string ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string out = base;
    SDL_free(base);
    return out;
}

std::string UserDataFolder() {
    // Not SDL's preference path: it takes XDG_DATA_HOME as it stands, so an empty one gives
    // /kelvane/ and a relative one a folder under the working directory.
    const std::string base = UserDataHome();
    if (base.empty()) return {};
    const std::string folder = base + "/kelvane";
    MakeFolders(folder);  // a folder that cannot be made is named when the save folder is set
    return folder + "/";
}

std::string UserConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsolute(config)) return std::string(config) + "/kelvane";
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.config/kelvane";
}
