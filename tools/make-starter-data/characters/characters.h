#pragma once
// The characters of the starter game folder: the three playable characters, the enemies of
// the first area's rooms and what the heroine carries, as rigged models the loader reads.
#include <string>

// Writes them into `folder`. Returns false when a file could not be written.
bool WriteStarterCharacters(const std::string& folder);
