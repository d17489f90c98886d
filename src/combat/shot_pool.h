#pragma once
// The shot pool's step: every live shot in slot order 0..29, by its kind; the card shots
// (bow cards, placed cards, blasts) through UpdateCardShot after the common rules. Shots
// hurt nothing here: the enemies, the bullets and the heroine test them in their own steps.
#include <cstdint>

void UpdateShotPool();

// Card use of a spawn on the front card of CardDeck: consume shifts entries 1..9 down and
// empties entry 9; return does the same and puts the former front card into the first empty
// entry.
void ConsumeFrontCard();
void ReturnFrontCard();
// Card `card` into the first empty (0) entry of CardDeck; nothing when the deck is full.
void PutCardInFirstEmptyDeckEntry(std::int32_t card);
