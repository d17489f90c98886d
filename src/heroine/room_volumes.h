#pragma once
// The room's own rules of the movement step, run between the stage collision and the
// area-object rules: the room limits, the moving-platform carry, pillars, the editor rooms'
// box volumes and box cameras, the melee recoil from walls, the spinning stomp's homing,
// the area grid and editor tile walls, two special floors, the fall out of the room, the
// stagger timer and throw, the enemies' reference point, the blasts' launches and the door
// counter.
#include "platform/kit_types.h"

// `candidate` is the position the movement step has reached this frame (changed in place);
// `start` is her position at the start of the frame. PlayerFramePosition is written in step
// with the candidate and left at `start` for the area-object rules.
void ApplyRoomVolumes(Vec3& candidate, const Vec3& start);
