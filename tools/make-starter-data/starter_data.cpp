#include "make-starter-data/starter_data.h"

#include "make-starter-data/characters/characters.h"

#include <filesystem>
#include <system_error>

bool WriteStarterData(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    const bool interface = WriteStarterInterface(folder);
    const bool world = WriteStarterWorld(folder);
    const bool characters = WriteStarterCharacters(folder);
    return interface && world && characters;
}
