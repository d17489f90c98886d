#pragma once
// The starter game folder: every picture, model, sound, room and event file a new game needs,
// made from code alone. The same version of the program writes the same bytes.
#include <string>

// Writes what the title, the pages and the HUD show and play: the title picture, the UI sheets,
// the base sounds and the music. Returns false when a file could not be written.
bool WriteStarterInterface(const std::string& folder);

// Writes the world of a new game's first steps: stage models, room grid and object files, the
// effect, item, prop and dialogue models, and the opening event. Returns false on a failed write.
bool WriteStarterWorld(const std::string& folder);

// Both of the above into `folder` (created when missing).
bool WriteStarterData(const std::string& folder);
