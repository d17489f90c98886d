#include "make-starter-data/characters.h"

#include "make-starter-data/characters_heroine.h"

bool WriteStarterCharacters(const std::string& folder) {
    return WriteHeroine(folder);
}
