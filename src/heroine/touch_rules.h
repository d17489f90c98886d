#pragma once
// The area-object rules of the movement step: once a frame over the 60 rows of AreaObjects.
// Moving floors and timed pads run, spawners fire, chests open, doors open, warps and exits
// are chosen, conversations and event triggers start events, locked objects unlock when the
// room is clear, the save point heals, and the episode-clear object ends the episode.
// The results are left in TouchedObjectCode / TouchedObjectRow, MapPointFlags, QueuedEvent,
// SceneRequest, ArrivalRecord and PreviousLocation. The heroine's position for every test is
// PositionScratch (her position at the start of the frame).
#include "platform/kit_types.h"

// The facing taken from a direction code when the heroine is sent back to where she came from.
inline Vec3 FacingScratch;

// Half-sizes of the touch box around an object.
inline constexpr float kTouchReachXZ = 400.0f;
inline constexpr float kTouchReachY = 700.0f;

void ApplyAreaObjectTouchRules();
