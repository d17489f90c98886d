#pragma once
// The pad-assignment page (70), worked with the mouse: choose a game function, press the pad
// button to bind to it (a code held by other functions is swapped with the old one), reset to
// a preset, pick the pad type, switch the pad off, toggle the language. Leaving the page
// writes the configuration file. PageCursor is 0, or the GameFunctionId waiting for a button.
#include <cstdint>

// Page 70, once a frame: draws the page and takes its input in the same pass.
void UpdatePadAssignmentPage();
// One code field: a grey bar, then a number (codes below 20 or from 24) or the hat direction.
void DrawPadCell(std::int32_t x, std::int32_t y, std::int32_t padCode);
// Binds `function` (1-29) to `padCode`; every other function 1-29 that held the code takes the
// function's old code. Other functions do nothing.
void BindPadFunction(int function, std::int8_t padCode);
// Writes a preset's column (0 "E type", 1 "PStype", 2 the Xbox 360 pad) into PadAssignment.
void ApplyPadPreset(int preset);
