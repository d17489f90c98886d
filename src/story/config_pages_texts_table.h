#pragma once
// The fixed lines of text of config pages.
#include <array>

#include "core/screen_text_row.h"

// The config page's title and its note that the full screen and the pad are set on the title.
extern const std::array<ScreenTextRow, 3> ConfigHeaderTexts;
