#pragma once
// The fixed lines of text of deck pages.
#include <array>

#include "core/screen_text_row.h"

// The deck page's notes on swapping cards.
extern const std::array<ScreenTextRow, 3> DeckPageNotes;
// The labels of the right and left decks with their reload keys.
extern const std::array<ScreenTextRow, 2> DeckReloadLabels;
