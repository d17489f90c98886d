#pragma once
// The fixed lines of text of pause menu.
#include <array>

#include "core/screen_text_row.h"

// The keys of the pause menu.
extern const std::array<ScreenTextRow, 2> PauseMenuKeys;
