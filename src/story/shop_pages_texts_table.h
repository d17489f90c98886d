#pragma once
// The fixed lines of text of shop pages.
#include <array>

#include "core/screen_text_row.h"

// The three tab names and the keys of the shop.
extern const std::array<ScreenTextRow, 5> ShopTabLabels;
