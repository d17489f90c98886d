#pragma once
// The characters of the starter game folder: the three playable characters, what the heroine
// carries and the enemy stand-ins, as rigged models the loader reads.
#include <string>

// Writes them into `folder` (made when missing). False when a file could not be written, each
// failure said on standard error with its reason.
bool WriteStarterCharacters(const std::string& folder);
