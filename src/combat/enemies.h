#pragma once
// The per-frame step of the enemy slots.
#include <cstdint>

// One frame of an enemy slot (0 to 9) whose kind is above 0: the root-frame cancel, the
// position written back last frame, the aim at the heroine, the turning, the walking step of
// the kind, the rotation, the enemy frame and the model's motions. Any other slot does nothing.
void UpdateEnemySlot(int slot);

// The aim of an enemy at the heroine: angle in whole degrees 0..359 (-1 during a turn hold)
// and the move-speed code (1 and up walk, 0 stand, -2 the leash rule, -8 the far-roam rule,
// other negatives no step of its own).
struct EnemyAim {
    std::int32_t angle = 0;
    std::int8_t speedCode = 0;
};
EnemyAim ComputeEnemyAim(std::int32_t kind, std::int32_t motionState, float enemyX, float enemyY,
                         float enemyZ, float heroineX, float heroineY, float heroineZ,
                         std::int32_t frameCounter, std::int32_t turnHold);
