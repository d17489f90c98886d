#pragma once
// The playable stand-ins: the heroine (the .x read in place of the .mv1 model the game names)
// and the second and third characters.

#include "make-starter-data/characters/rig.h"

// Frames the game reads by number (the rest are limbs and helper frames).
inline constexpr int kHeroineFrameQuiver = 25;
inline constexpr int kHeroineFrameHeadOrnament = 29;
inline constexpr int kHeroineFrameBowHand = 72;
inline constexpr int kHeroineFrameArrowHand = 102;
inline constexpr int kHeroineFrameWeaponHand = 107;
inline constexpr int kHeroineFrameWeaponTip = 109;
inline constexpr int kHeroineFrameWireHand = 118;
inline constexpr int kHeroineFrameCount = 176;  // the chain throws start at frames up to 175
inline constexpr int kHeroineMeshCount = 21;
inline constexpr int kHeroineMaterialCount = 21;  // one per mesh
inline constexpr int kHeroineMotionCount = 60;

// The heroine's rig (frames, meshes, motions) and its file, at the file and scale of her row of
// the player model table (PlayableModelRows), into the game folder. False on a failed write.
Rig HeroineRig();
bool WriteHeroine();

// The second and third playable characters: the same rig, frames, meshes and motions in their
// own colours, sized for the scales of their rows.
bool WriteSecondAndThirdCharacters();
