// Stand-ins for the enemy hits and attacks that are not built yet. Each does the least its
// callers are promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "combat/enemy_attacks.h"
#include "combat/enemy_hits.h"

void ScanEnemyCardQueue(int slot, EnemyFrameLocals& frame) {
    frame.cards = {};
    if (slot < 0 || slot >= kEnemySlotCount) return;
    const auto& codes = EnemySlots.cardQueue[slot][0];
    for (int i = 0; i < 10; ++i) {
        const std::int32_t code = codes[i];
        if (code == 44) ++frame.cards.poisonCount;
        if (code == 46) frame.cards.card46 = static_cast<std::int8_t>(i);
        if (code == 47) frame.cards.card47 = static_cast<std::int8_t>(i);
        if (code == 48) frame.cards.card48 = static_cast<std::int8_t>(i);
        if (code == 49) frame.cards.card49 = static_cast<std::int8_t>(i);
    }
}

void ApplyEnemyHitsTaken(int, EnemyFrameLocals&) {}
void ApplyQueuedEnemyDamage(int, EnemyFrameLocals&) {}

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
