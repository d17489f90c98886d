#pragma once
// The shot pool's step: every live shot in slot order 0..29, by its kind; the card shots
// (bow cards, placed cards, blasts) through UpdateCardShot after the common rules. Shots
// hurt nothing here: the enemies, the bullets and the heroine test them in their own steps.
#include <cstdint>

#include "platform/kit_types.h"

void UpdateShotPool();

// Rules every shot kind shares.
// The locked enemy slot when it is a slot at all, else -1.
int LockedEnemySlot();
// Heading (degrees) from shot s to enemy slot e, and the elevation (degrees, positive upward)
// to the middle of its height.
float ShotHeadingToEnemy(int s, int e);
float ShotElevationToEnemy(int s, int e);
// The stage line through the shot along its velocity, both ways; the hit point when it hits.
bool ShotMapProbe(int s, Vec3& hitPoint);
// A raised cell of the area grid that the shot has sunk into.
bool ShotBelowGridFloor(int s);

// Card use of a spawn on the front card of CardDeck: consume shifts entries 1..9 down and
// empties entry 9; return does the same and puts the former front card into the first empty
// entry.
void ConsumeFrontCard();
void ReturnFrontCard();
// Card `card` into the first empty (0) entry of CardDeck; nothing when the deck is full.
void PutCardInFirstEmptyDeckEntry(std::int32_t card);
