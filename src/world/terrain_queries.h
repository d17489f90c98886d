#pragma once
// Collision and terrain queries about the room the game stands in: near a line, a moving
// platform below, wall boxes, lines against the stage model, the ground under a point,
// the box volumes, the paged height grids and the editor-made block grid.
//
// None keeps state between calls. Each clears its outputs first, so a miss leaves a
// defined answer; some answers go to the shared result words of world/area_state.h
// (ScratchInt, GridQueryCell, TileQueryHeight, GridSurfaceResult, FloorQueryResult), which
// the caller reads right after the call. Heights and positions of hits are truncated
// toward zero.
#include <cstdint>

// out = 1 when the point (px, pz) lies within reach + 10 of the segment (ax, az)-(bx, bz)
// on the ground plane, else 0.
void IsNearSegment(float ax, float az, float bx, float bz, float px, float pz, float reach,
                   int& out);

// The moving platform (area objects of kind 150..159) under the point: FloorQueryResult
// gets its top height and row, or (-9000, -1). The last qualifying row wins.
void FindPlatformBelow(float x, float y, float z, float reach, float verticalSpeed);

// out = 1 when the box of half-size r around the point touches a kind-20 box volume (only
// in rooms that have one among their counted boxes).
void HitsWallBox(float x, float y, float z, float r, int& out);

// out = 1 when the segment hits the stage model's collision frame.
void HitsStageLine(float x1, float y1, float z1, float x2, float y2, float z2, int& out);

// The lowest stage surface in the vertical window y - reach .. y + reach at (x, z): hit 1
// and its height, else both 0.
void ProbeGroundHeight(float x, float y, float z, float reach, int& hit, float& height);

// The hit of the segment on the stage collision frame nearest (x1, y1, z1): hit 1 and the
// position, else all 0.
void ProbeStageLine(float x1, float y1, float z1, float x2, float y2, float z2, int& hit,
                    float& outX, float& outY, float& outZ);

// out = 1 when the probe of reach r touches a box volume of kinds 1-9 (the box), 11-14
// (the slope's diagonal) or 40-49 (the stage surfaces inside the box).
void ProbeBoxVolumes(float x, float y, float z, int reach, int& out);
// The enemy bullets' name for the same probe.
inline void ProbePlacedPieces(float x, float y, float z, int reach, int& out) {
    ProbeBoxVolumes(x, y, z, reach, out);
}

// The paged grid cell of (x, z) goes to GridQueryCell in each of the three below.
// out = AreaTypeGrid of the cell, 0 outside the page.
void GetAreaGridType(float x, float z, int& out);
// ScratchInt = ObjectHeightGrid of the cell minus 5 (-9005 outside the page, -5 empty).
void GetAreaGridHeight(float x, float z);
// As GetAreaGridHeight, and GridSurfaceResult = ObjectTagGrid of the cell (0 outside).
void GetAreaGridHeightAndSurface(float x, float z);

// The editor-made block grid: ScratchInt = the block kind, TileQueryHeight = its height
// digit (the callers multiply it by 100); rooms without the grid (WallMethod not 30)
// answer kind 20 and height 0 and leave GridQueryCell alone. A point outside the 85 x 85
// grid answers kind 0 and height 0.
void GetEditorMapTile(float x, float z);

// Float to int32 toward zero, held to +-2^30 so that index arithmetic on the result cannot
// overflow (NaN gives 0).
inline constexpr std::int32_t kTruncLimit = 1 << 30;
std::int32_t TruncToInt(double value);
