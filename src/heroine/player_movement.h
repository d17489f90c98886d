#pragma once
// Moving the playable character: the one operation that changes her position. Each control
// routine builds its move for the frame and calls MovePlayerWithCollision once, right before
// UpdatePlayerMotion. The step adds the forced pushes (wall kick, knock-back, pull), meets
// the enemies (bump, stomp, block), collides a capsule with the stage model (walls, ceilings,
// floors, landings), runs the room's own volumes (heroine/room_volumes.h) and the area-object
// rules (heroine/touch_rules.h), and writes the new position back.
#include <cstdint>

#include "platform/kit_types.h"

// Each of the wall and the floor list of one frame holds at most this many polygons.
inline constexpr int kMaxCollisionPolygons = 2048;

// The melee probe of ProbePlayerSurroundings(0): its start offset from the heroine (x, z;
// y unused) and 1 when this frame's probe segment was tested.
inline Vec3 MeleeProbeOffset;
inline std::int8_t MeleeProbeMade = 0;

// One frame of movement by (dx, dy, dz) world units.
void MovePlayerWithCollision(float dx, float dy, float dz);

// hit := 1 when the segment from (x + 2dx, y + dy + 400, z + 2dz) to (x, y + 300, z), with
// (x, y, z) the heroine's position, hits the stage collision frame, else 0.
void ProbeMovePath(float dx, float dy, float dz, int& hit);

// A horizontal segment test 200 above the heroine against the stage collision frame;
// ScratchInt := 1 on a hit, else 0. Type 0 is the melee weapon's reach (it also records
// MeleeProbeOffset and MeleeProbeMade); types 1 and 2 look to her left and right for the
// wall kicks.
void ProbePlayerSurroundings(int type);
