// Stand-ins for the enemy hits and attacks that are not built yet. Each does the least its
// callers are promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "combat/enemy_attacks.h"
#include "combat/enemy_hits.h"



void RunEnemyAttackCycle(int, EnemyFrameLocals&) {}

void RunEnemyAttackPattern(int, std::int32_t, float x, float y, float z, std::int32_t motionState,
                           float verticalSpeed, std::int32_t* outMotionState,
                           float* outVerticalSpeed, float* outX, float* outY, float* outZ) {
    if (outMotionState != nullptr) *outMotionState = motionState;
    if (outVerticalSpeed != nullptr) *outVerticalSpeed = verticalSpeed;
    if (outX != nullptr) *outX = x;
    if (outY != nullptr) *outY = y;
    if (outZ != nullptr) *outZ = z;
}

void RunEnemyNamedAttacks(int slot, EnemyFrameLocals& frame) { ApplyQueuedEnemyDamage(slot, frame); }
