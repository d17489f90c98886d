#pragma once
// The heroine's melee moves against one enemy slot.
#include <cstdint>

// Tests the heroine's live move (MeleeHitMode above 0) against the slot and applies its
// damage, the slot's guard, reflect, evade and counter reactions, the card paste and the
// attack-cycle adjustments. attackIndex is the slot's current attack-table entry; (x, y, z)
// the slot's position as whole numbers; motionState and verticalSpeed the enemy frame's
// working values. outMotionState receives motionState unchanged; outVerticalSpeed the
// vertical speed, changed by launching moves. Null out pointers are skipped.
void ApplyPlayerHitToEnemy(int slot, std::int32_t attackIndex, std::int32_t x, std::int32_t y,
                           std::int32_t z, std::int32_t motionState, float verticalSpeed,
                           std::int32_t* outMotionState, float* outVerticalSpeed);
