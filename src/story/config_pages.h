#pragma once
// The configuration page (6) of the pause menu: language, difficulty, music, effect volume,
// shadows, card pasting and the camera options, each written to the system data file at once;
// its last row returns to the title. PageCursor is the row (0-12; rows 4, 6 and 8 are empty).
#include <cstdint>

// 1 while the page shows that the last change could not be written to the system data file
// (the change holds for this run); cleared by a write that succeeds and when the page is left.
inline std::int8_t SettingsWriteFailedNotice = 0;

// Page 6, once a frame.
void UpdateConfigurationPage();

// Puts the state above back to its program-start value.
void ResetConfigPages();
