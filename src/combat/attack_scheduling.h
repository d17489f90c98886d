#pragma once
// The attack cycle of the enemy slots and the per-kind movement patterns of their attacks
// (RunEnemyAttackCycle and RunEnemyAttackPattern are declared in combat/enemy_attacks.h).
#include <cstdint>

#include "combat/enemy_attacks.h"

// With mode 1, picks the action code the distance `steps` (250-unit steps) to the heroine
// asks for (10 and up: 0; 3 to 10: 5; closer: 1, or 3 while she guards) and sets the slot's
// attackIndex to the last of entries 0..4 holding it; with no such entry the index stays.
// Any other mode, or a slot outside 0..9, does nothing. x, y, z and the motion state are
// not used.
void ChooseEnemyAttackSlot(int slot, int mode, int motionState, float x, float y, float z,
                           float steps);

// The heading from (x, z) to the heroine in degrees: (sin, cos) of it points at her.
float HeadingToHeroine(float x, float z);
