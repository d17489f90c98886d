#pragma once
// The fixed lines of text of pad assignment page.
#include <array>

#include "core/screen_text_row.h"

// How the page is used, in both languages at once.
extern const std::array<ScreenTextRow, 4> PadPageUsage;
// The two steps with the first lit, and the done label.
extern const std::array<ScreenTextRow, 3> PadStepsNothingSelected;
// The two steps with the second lit.
extern const std::array<ScreenTextRow, 2> PadStepsFunctionSelected;
// The label of the preset buttons.
extern const std::array<ScreenTextRow, 2> PadPresetLabels;
// The label of the pad type switch.
extern const std::array<ScreenTextRow, 2> PadTypeLabels;
// The label of the pad use switch.
extern const std::array<ScreenTextRow, 2> PadUseLabels;
// The label of the language switch.
extern const std::array<ScreenTextRow, 2> PadLanguageLabels;
