// The user's own folders: data (saves when the game folder cannot hold them) and configuration.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/kit_files.h"

bool IsFolderWritable(const char* folder) {
    if (!folder) return false;
    return access(folder[0] ? folder : ".", W_OK | X_OK) == 0;
}

std::string UserDataFolder() {
    char* path = SDL_GetPrefPath("", "kelvane");
    if (!path) return {};
    std::string out = path;
    SDL_free(path);
    return out;
}

std::string UserConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/kelvane";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/kelvane";
    return {};
}
