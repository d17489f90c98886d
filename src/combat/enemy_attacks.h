#pragma once
// The attacks of an enemy inside its frame: the attack cycle, the attack pattern of the
// current attack-table entry and the named attacks of the kind.
#include <cstdint>

#include "combat/enemy_frame.h"

// Step 3 of the frame: the attack cycle (frame counter, choice of the attack-table entry).
void RunEnemyAttackCycle(int slot, EnemyFrameLocals& frame);
// Step 3c: the attack pattern of the entry; returns the motion state (unchanged), the
// vertical speed and the new position (y unchanged) through the out pointers.
void RunEnemyAttackPattern(int slot, std::int32_t attackIndex, float x, float y, float z,
                           std::int32_t motionState, float verticalSpeed,
                           std::int32_t* outMotionState, float* outVerticalSpeed, float* outX,
                           float* outY, float* outZ);
// Step 9: the named attacks and skills of the kind; runs only while no event and no screen
// transition runs, and calls ApplyQueuedEnemyDamage at its fixed place.
void RunEnemyNamedAttacks(int slot, EnemyFrameLocals& frame);
