#pragma once
// How far the heroine's melee moves reach to absorb enemy bullets, by move.
#include <array>
#include <cstdint>

#include "heroine/guard_modes.h"

struct GuardReachRow {
    GuardMode mode;
    float reach;            // in units of 250, on the ground plane
    std::int32_t fromHand;  // 1: measured from her hand (bone frame of attachment slot 5)
    std::int32_t keepsGuard;  // 1: a heavy bullet does not break this move
};

// Modes without a row reach 1 from PlayerAttackPoint and are broken by heavy bullets.
extern const std::array<GuardReachRow, 11> kGuardReach;
