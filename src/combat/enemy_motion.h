#pragma once
// Motions, rotation and material tints of the enemy slots' models (CharacterSlots 0..9).
#include "combat/enemy_states.h"

// Cross-fades the slot's model into that motion of the model (ten frames; at once when no
// motion was attached). Setting the motion already playing restarts it, fading from itself.
// A negative slot, or one past the character slots, does nothing.
void SetEnemyMotion(int motion, int slot);
// The motion that plays the motion state.
inline void SetEnemyMotion(EnemyMotionState state, int slot) { SetEnemyMotion(EnemyMotionNumber(state), slot); }

// One frame of the slot's two motions, after the enemy frame: the cross-fade rises by 0.1,
// both clocks advance by 1 and wrap at their motion's length; a sealed enemy holds 5 units
// before the end.
void AdvanceEnemyMotion(int slot);

// The slot's model turned to (0, yaw + pi, 0): models face -z in their own space.
void ApplyEnemyRotation(int slot);

// Colour 1 red, 2 blue, 3 yellow, 4 green on the material's diffuse, emissive and ambient;
// any other colour does nothing.
void TintEnemyMaterial(int slot, int material, int colour);
