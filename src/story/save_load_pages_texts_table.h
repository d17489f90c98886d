#pragma once
// The fixed lines of text of save load pages.
#include <array>

#include "core/screen_text_row.h"

// The keys of the save and load pages.
extern const std::array<ScreenTextRow, 2> SaveLoadHelp;
