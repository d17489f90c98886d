#pragma once
// The deck pages: the deck view (1) picks a slot of the R or L deck set, the card choice (21)
// fills it from the owned cards. Both draw the deck panel; page 22 (the card shop) shares the
// owned-card grid.
#include <cstdint>

// Pages 1, 21 and 22, once a frame.
void UpdateDeckAndCardPages();
// The owned cards ten a row (ids 0-59): the card icon at (x + 32, rowPitch * row + iconY) and
// the count at (x, rowPitch * row + countY) for an owned card, the empty card otherwise.
void DrawOwnedCards(int rowPitch, int iconY, int countY);

// Frames of play the deck page stays shut after a card was placed during a timed battle.
inline constexpr std::int32_t kDeckEditWaitFrames = 1800;
