#pragma once
// The aim reticle ray: each frame the reticle becomes a ray through the scene (AimRay). With
// the right mouse button held it marks enemy bullets as shot down and flings chains at the
// enemies near it; while the second character plays, the first enemy it catches with no wire
// running becomes her wire target (WireTargetState -1, LockOnState 5, LockOnLookAt the
// enemy's position raised by 200). Passing over the idle playable character it gives the
// aim-ray cue.
#include "platform/kit_types.h"

// Once per frame, after the frame's drawing (also while a page is open or the game paused).
void CheckReticleRayTargets();

// The shortest distance from point p to the segment a..b (a degenerate segment: to a).
float DistancePointToSegment(Vec3 a, Vec3 b, Vec3 p);
