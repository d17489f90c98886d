#pragma once
// The enemy frame: one call per live enemy slot per frame, run on a working copy of the slot's
// position, motion state and vertical speed that is written back at its end.
#include <cstdint>

#include "platform/kit_types.h"

// What the card-queue scan found on the slot: the number of pasted cards 44 and the last
// queue position (0..9) of cards 46, 47, 48 and 49, -1 when absent.
struct EnemyCardScan {
    std::int8_t poisonCount = 0;
    std::int8_t card46 = -1;
    std::int8_t card47 = -1;
    std::int8_t card48 = -1;
    std::int8_t card49 = -1;
};

// The working values of one call of UpdateEnemy; nothing is kept between calls.
struct EnemyFrameLocals {
    Vec3 position;     // P, moved by every step
    Vec3 oldPosition;  // O, where the slot stood when the frame began
    std::int32_t motionState = 0;
    float verticalSpeed = 0.0f;  // + rising, - falling
    bool moving = false;
    bool blockedByHeroine = false;
    EnemyCardScan cards;
    // The kind left in the slot's place when it is removed this frame (kind 85 leaves 98),
    // spawned once the frame has written the slot back, 0 none.
    std::int32_t leftBehindKind = 0;
    Vec3 leftBehindAt;
    std::int32_t leftBehindFacing = 0;
};

// The enemy frame of a live slot (0..9), with the walking step (dx, dy, dz) the slot step
// worked out. Any other slot does nothing.
void UpdateEnemy(float dx, float dy, float dz, int slot);

// Pays `amount` out as coins at EnemyTargetPoint + (0, 200, 0): four coins of 500, four of
// 100, one of 50, four of 10 and one of 5 while the amount left is above the coin's value,
// then up to four coins of 1 while it is above 1 (these do not lower it). At least 1 is
// always kept back.
void PayOutCoinBurst(std::int32_t amount);
