#pragma once
// Pieces every playable character's control routine shares.
#include "platform/kit_types.h"

// Plays the model's motions in place: frame 2 (the root) keeps no forward offset.
void HoldRootMotionInPlace(int model);

// The ground axes the frame's move input is read along: from the camera's target minus its
// eye, or the zone's eye direction in fixed-camera rooms. While CameraZones.basisHold runs the
// last basis (keyx, keyy, keyz) is kept; a deck key, or `release`, ends the hold.
void ComputeControlBasis(float tx, float ty, float tz, float ex, float ey, float ez, bool release,
                         Vec3& forward, Vec3& left);

// The wish: its sound, the enemies' hit values from her MAG (doubled by a magic potion in
// effect) and the ring starting to grow. The pose is the caller's.
void StartWishRing();
