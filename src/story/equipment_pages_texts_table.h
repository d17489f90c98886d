#pragma once
// The fixed lines of text of equipment pages.
#include <array>

#include "core/screen_text_row.h"

// The headings of the weapon and of the five accessory slots.
extern const std::array<ScreenTextRow, 7> EquipmentSlotLabels;
