#pragma once
// The fixed lines of text of the prompts: the mission chest, the continue page and the pond's choice.
#include <array>

#include "core/screen_text_row.h"

// The mission chest prompt: its two choices and its title.
extern const std::array<ScreenTextRow, 3> ChestPromptTexts;
// The label before the chest's reward.
extern const std::array<ScreenTextRow, 1> ChestRewardLabel;
// The continue page: title, message, the retry notes and the three choices.
extern const std::array<ScreenTextRow, 8> ContinuePageTexts;
// The pond's choice: title, musings, the notes on carrying over and the five choices.
extern const std::array<ScreenTextRow, 14> PondChoiceTexts;
