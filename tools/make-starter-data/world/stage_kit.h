#pragma once
// The shapes every district's stages are built of: floors in cells, walls of blocks round a
// floor, a raised floor with its ramp. Points are world units (the writer divides them by the
// stage's scale); large faces are split into cells of kStageCell, each mapping its texture once.
#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/world/room_rows.h"

inline constexpr float kStageCell = 1000.0f;

// A floor over [x0, x1] x [z0, z1] at height y, facing up, in cells.
void StageFloor(MqoWriter& m, int material, float x0, float x1, float z0, float z1, float y = 0.0f);
// Four walls of boxes standing outside [x0, x1] x [z0, z1], `thick` deep and `height` tall:
// the inner faces are the room's walls, solid behind them for the camera's line of sight.
void OuterWalls(MqoWriter& m, int material, float x0, float x1, float z0, float z1, float height, float thick);
// A raised floor and the ramp up to it, as she walks them (nothing for a terrace of height 0).
void TerraceShape(MqoWriter& m, int material, const Terrace& t);
