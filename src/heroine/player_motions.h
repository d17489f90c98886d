#pragma once
// The playable character's motions, face texture, material colours, mesh visibility and
// model switch.
#include "heroine/heroine_motions.h"
#include "heroine/player_state.h"

// Starts a motion of the player model, cross-fading from the current one over ten frames
// (at once when no motion was attached). Clears the sub-state.
void SetPlayerMotion(int motion);
inline void SetPlayerMotion(HeroineMotion motion) { SetPlayerMotion(HeroineMotionNumber(motion)); }
// Once per play frame after the movement step: advances the cross-fade and both motion
// clocks, with the per-state holds and speed-ups.
void UpdatePlayerMotion();
// True when no motion plays: no model, no such motion in it, or one without length. The
// control routines take a missing motion as finished, so no state waits for it.
bool PlayerMotionMissing();
// True when the player model plays `motion` now, or when the motion is missing.
bool PlayerMotionIsOrMissing(int motion);
inline bool PlayerMotionIsOrMissing(HeroineMotion motion) {
    return PlayerMotionIsOrMissing(HeroineMotionNumber(motion));
}
// Slot -1: the player's cross-fade ends at once (motionBlend 1.0); slot >= 0: the blend rate
// of that CharacterSlots slot := 1.0. Returns the slot.
int FinishAnimBlend(int slot);
// A PlayerFace: Melee or Ranged onto the heroine's face material; any other value only sets
// PlayerFaceKind.
void SetPlayerFaceTexture(int face);
inline void SetPlayerFaceTexture(PlayerFace face) { SetPlayerFaceTexture(PlayerFaceNumber(face)); }
// The material colours of the player model by class, weapon style, outfit and Arousal.
void ApplyPlayerMaterialColors();
// Switches the played character to kind 1, 5 or 10 (nothing when it is already that kind).
void SwitchPlayableCharacter(int kind);
// Which meshes show for the weapon style; the motion index has no effect.
void UpdatePlayerPropVisibility(int motion, int unused);
