#pragma once
// The configuration page (6) of the pause menu: language, difficulty, music, effect volume,
// shadows, card pasting and the camera options, each written to the system data file at once;
// its last row returns to the title. PageCursor is the row (0-12; rows 4, 6 and 8 are empty).
#include <cstdint>

// A change that cannot be written is shown on the page (SettingsWriteFailedNotice, in
// story/settings_files.h).

// Page 6, once a frame.
void UpdateConfigurationPage();

// Puts SettingsWriteFailedNotice back to its program-start value.
void ResetConfigPages();
