#pragma once
// The attacks of an enemy inside its frame: the attack cycle, the attack pattern of the
// current attack-table entry and the named attacks of the kind.
#include <cstdint>

#include "combat/enemy_frame.h"

// Step 3 of the frame: the 120-frame attack cycle. While the slot is not sealed it counts
// frameCounter up, lets a hit reaction cut a running skill short, holds the cycle at 119
// while skillTimer runs, and at the cycle end clears the cycle's flags and moves to the next
// attack-table entry (attackMode 0: +1, -1 with card 49 pasted, wrapping within 0..4; the
// locked slot's attack wheel turns by 72 or -72) or picks one by distance (attackMode 1).
void RunEnemyAttackCycle(int slot, EnemyFrameLocals& frame);
// Step 3c: the movement pattern of the kind while its attack runs (lunges, dashes, circling,
// backing off, hovering) and the hit objects those moves carry; returns the motion state
// (unchanged), the vertical speed and the new position (y unchanged) through the out
// pointers. A null out pointer is skipped; a slot outside 0..9 hands the inputs back.
void RunEnemyAttackPattern(int slot, std::int32_t attackIndex, float x, float y, float z,
                           std::int32_t motionState, float verticalSpeed,
                           std::int32_t* outMotionState, float* outVerticalSpeed, float* outX,
                           float* outY, float* outZ);
// Step 9: the named attacks and skills of the kind; runs only while no event and no screen
// transition runs, and calls ApplyQueuedEnemyDamage at its fixed place.
void RunEnemyNamedAttacks(int slot, EnemyFrameLocals& frame);
