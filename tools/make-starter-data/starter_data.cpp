// The whole starter game folder: the interface, the world and the characters, into one folder.
#include "make-starter-data/starter_data.h"

#include "make-starter-data/characters/characters.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/kit_files.h"

// The three writers get the same folder path and can rely on it existing, since a failed create
// ends the run before them.
bool WriteStarterData(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "make-starter-data: could not make %s: %s (%s)\n", folder.c_str(),
                     FileFailureText(FileFailure::CreateFailed), ec.message().c_str());
        return false;
    }
    // Each result is kept in its own variable, so a failed part doesn't stop the later ones from
    // being written.
    const bool interface = WriteStarterInterface(folder);
    const bool world = WriteStarterWorld(folder);
    const bool characters = WriteStarterCharacters(folder);
    return interface && world && characters;
}
