#pragma once
// The card shots of the bow and card styles, stepped inside the shot step of the object
// pools after the common shot rules: bow cards (kinds 186 to 194), placed and dropped cards
// (200 to 210) and the card blasts they leave (250 to 269).
#include <cstdint>

// One frame of the card rules for one shot slot (0 to 29); other kinds are left alone.
void UpdateCardShot(int slot);

// Sets off the placed card in the slot: its card effect, the card-style follow-up shot,
// and the blast it turns into.
void BurstPlacedCard(int slot);

// The blast kind a card leaves: 250 + n, or 260 + n for a card stuck to a wall (kind 204).
std::int32_t CardBlastKind(std::int32_t card, std::int32_t placedKind);
