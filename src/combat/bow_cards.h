#pragma once
// The card shots of the bow and card styles, stepped inside the shot step of the object
// pools after the common shot rules: bow cards, placed and dropped cards and the card blasts
// they leave (IsBowCardKind, IsPlacedCardKind and IsCardBlastKind of combat/shot_kinds.h).
#include <cstdint>

// One frame of the card rules for one shot slot (0 to 29); other kinds are left alone.
void UpdateCardShot(int slot);

// Sets off the placed card in the slot: its card effect, the card-style follow-up shot,
// and the blast it turns into.
void BurstPlacedCard(int slot);

// The blast kind a card leaves: ShotKind::CardBlast + n, or WallCardBlast + n for a card stuck
// to a wall (WallCard), with n by the card's group.
std::int32_t CardBlastKind(std::int32_t card, std::int32_t placedKind);
