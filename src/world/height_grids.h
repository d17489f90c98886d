#pragma once
// The paged height grids around the heroine: a window of 160 x 160 cells of 250 units
// (40000 x 40000 units) rebuilt whenever she moves into another page of 20000 units.
//
// Every grid is indexed [x index i][z index j], 162 entries a row, 0..159 used; i grows
// with world x, j grows as world z falls. With the offsets at 20, page p on x covers
// x from 20000p - 15000 to 20000p + 25000 and page q on z covers z from 20000q - 25000 to
// 20000q + 15000; the minimap's 80 x 80 view (i and j 20..99) is the 20000 x 20000 square
// centred on the page origin.
#include <array>
#include <cstdint>

#include "world/room_data.h"

inline constexpr int kHeightGridStride = 162;
inline constexpr int kHeightGridCells = 160;  // indexes 0..159 used on each axis
inline constexpr float kGridPageSize = 20000.0f;
inline constexpr std::int32_t kGridCellOffsetAtEntry = 20;

using HeightGridInt = std::array<std::array<std::int32_t, kHeightGridStride>, kHeightGridStride>;
using HeightGridByte = std::array<std::array<std::int8_t, kHeightGridStride>, kHeightGridStride>;

// Highest top (world units, truncated) a placed piece gives the cell; 0 = none.
inline HeightGridInt ObjectHeightGrid{};
// surfaceTag (0, 1 or 11) of the piece that set the cell's height.
inline HeightGridByte ObjectTagGrid{};
// 1 where a kind-8 box volume covers the cell centre, 11 when that box's top is 990 or
// more, else 0.
inline HeightGridByte AreaTypeGrid{};
// Height class of the stage model's top surface, 0..15, -1 where none was found (the
// minimap draws it).
inline HeightGridByte TerrainHeightMap{};
// Floor height (world units) of each 500-unit tile [row][column] of an editor-made room,
// written by the map editor's derived-map rebuild; cleared at area entry.
inline std::array<std::array<std::int32_t, kGridStride>, kGridStride> TileFloorHeightGrid{};

struct GridPageData {
    std::int32_t x = 0;  // -2..2 on each axis
    std::int32_t z = 0;
};
// The heroine's page on each axis.
inline GridPageData PlayerGridPage;
// The page the grids were last built for.
inline GridPageData BuiltGridPage;

struct GridPageOriginData {
    float x = 0.0f;  // page x 20000
    float z = 0.0f;
};
// Set by each build.
inline GridPageOriginData GridPageOrigin;

struct GridCellOffsetData {
    std::int32_t x = kGridCellOffsetAtEntry;  // x-index offset
    std::int32_t z = kGridCellOffsetAtEntry;  // z-index offset
};
// The window's index origin, (20, 20) from area entry; also the minimap view's corner.
inline GridCellOffsetData GridCellOffset;

struct TerrainScanStateData {
    std::int8_t flag = 0;      // 1: a column-by-column rescan of TerrainHeightMap is under way
    std::int32_t cursor = 0;   // the next z index, 0..159
};
inline TerrainScanStateData TerrainScanState;

// Puts every grid and the page state back to its program-start value.
void ResetHeightGrids();

// The paged cell of the query point (x, z): i, j may lie outside 0..159.
void ComputeGridCell(float x, float z, std::int32_t& i, std::int32_t& j);
inline bool IsGridCellInside(std::int32_t i, std::int32_t j) {
    return i >= 0 && i < kHeightGridCells && j >= 0 && j < kHeightGridCells;
}

// PlayerGridPage from PlayerFramePosition (x and z; y is ignored).
void UpdatePlayerGridPage();

// Keeps the highest height per cell with the tag that brought it; cells outside 0..159
// are dropped.
void RaiseObjectHeightCell(std::int32_t i, std::int32_t j, std::int32_t height, std::int8_t tag);

// Rebuilds ObjectHeightGrid, ObjectTagGrid and AreaTypeGrid for the heroine's page, and
// TerrainHeightMap in one go when no column rescan is under way and the room has a
// minimap.
void BuildObjectHeightGrid();

// The terrain class of one cell from the stage model (-1 none, 15 under a placed piece).
void ScanTerrainHeightCell(std::int32_t i, std::int32_t j);

// Rescans two z indexes of TerrainHeightMap; the rescan ends after 80 calls.
void ScanTerrainHeightColumns();

// The once-a-frame paging after the heroine's position is published: rebuild when she
// entered another page (restarting the terrain rescan in rooms with a minimap), then one
// step of any rescan under way.
void UpdateHeightGridPaging();

// The grids' part of leaving a room: TileFloorHeightGrid cells [0..159][0..159], and
// ObjectHeightGrid and TerrainHeightMap cells [0..79 + 4 x mapSize] on both axes (held
// to the grid), mapSize being that of the room being left.
void ClearRoomHeightGrids(std::int32_t mapSize);
