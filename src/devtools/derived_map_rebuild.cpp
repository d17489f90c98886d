// Rebuilding the grids that play derives from a room's layout (wall and floor heights).
#include "devtools/derived_map_rebuild.h"

#include <algorithm>

#include "devtools/derived_map_rebuild_table.h"
#include "platform/kit_collision.h"
#include "world/area_state.h"
#include "world/grid_kinds.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/scenery_models.h"

namespace {

// Recomputes the wall, floor and minimap grids in passes that write shared global grids, so their
// order matters. Piece heights come first because the later passes overwrite or add to them. The
// fixed walls come before the floors because they mark the tile kinds that the floor pass skips.
// The terrain map comes last because it reads the finished ObjectHeightGrid. Tile 40 is the first
// room tile and maps to quarter cell 2 x 40 - 80 = 0.
constexpr std::int32_t kFirstRoomTile = 40;
// The last tile whose quarter cells (2a - 79) still lie in the 160-cell height grids.
constexpr std::int32_t kLastGridTile = (kHeightGridCells - 1 + 79) / 2;

std::int32_t LargeObjectId() { return ModelCacheIds[5]; }

// Sets (or adds to) the quarter cells named by the bits of tile (a, b).
void SetQuarters(std::int32_t a, std::int32_t b, std::uint8_t bits, std::int32_t value) {
    // A tile covers 2 x 2 quarter cells: tile (41, 40) covers rows 2 and 3, columns 0 and 1. Tiles
    // must lie in 40..119, since 119 gives cells 158 and 159, the last of the grid.
    const std::int32_t i = 2 * a - 80, j = 2 * b - 80;
    if (bits & kQ00) ObjectHeightGrid[i][j] = value;
    if (bits & kQ01) ObjectHeightGrid[i][j + 1] = value;
    if (bits & kQ10) ObjectHeightGrid[i + 1][j] = value;
    if (bits & kQ11) ObjectHeightGrid[i + 1][j + 1] = value;
}
// Adds to whatever the cells already hold, walls and pieces included, so it must start from a
// freshly built grid or heights would grow with every rebuild.
void AddToQuarters(std::int32_t a, std::int32_t b, std::int32_t value) {
    const std::int32_t i = 2 * a - 80, j = 2 * b - 80;
    ObjectHeightGrid[i][j] += value;
    ObjectHeightGrid[i][j + 1] += value;
    ObjectHeightGrid[i + 1][j] += value;
    ObjectHeightGrid[i + 1][j + 1] += value;
}

// The box volumes the rebuild walks: entries 0..count of the editor's kinds 1 to 8.
std::int32_t LastBoxEntry() { return std::clamp(BoxVolumes.count, -1, kBoxVolumeSlots - 1); }
bool IsLayoutBox(std::int32_t n) { return BoxVolumes.kind[n] >= 1 && BoxVolumes.kind[n] <= 8; }

// Sets walls from a table loaded for the current large object; ids below 101 leave the grid alone.
// Only tiles of kinds 1 to 9 with turn 0 or 2 are touched.
void BuildMazeBlockWalls(std::int32_t first, std::int32_t last) {
    const std::int32_t id = LargeObjectId();
    if (id < 101) return;
    LoadMazeBlockWallTable(id);
    // Quarter cell of each side flag for turn 0 and turn 2.
    constexpr std::uint8_t kTurn0[4] = {kQ00, kQ10, kQ01, kQ11};
    // Turn 2 is a half turn, so each flag moves to the diagonally opposite cell: flag 0 is Q00 at
    // turn 0 and Q11 here.
    constexpr std::uint8_t kTurn2[4] = {kQ11, kQ01, kQ10, kQ00};
    for (std::int32_t a = first; a <= last; ++a) {
        for (std::int32_t b = first; b <= last; ++b) {
            const std::int32_t k = TileKindGrid[a][b];
            if (k < 1 || k > 9) continue;
            const std::int32_t turn = TileTurnGrid[a][b];
            if (turn != 0 && turn != 2) continue;
            const std::int32_t h = MazeBlockWallTable.height[k];
            for (int f = 0; f < 4; ++f) {
                if (MazeBlockWallTable.flags[k][f] == 0) continue;
                SetQuarters(a, b, turn == 0 ? kTurn0[f] : kTurn2[f], h);
            }
        }
    }
}

bool RuleCoversId(const FixedWallRule& r, std::int32_t id) {
    return (id >= r.idFirstA && id <= r.idLastA) || (id >= r.idFirstB && id <= r.idLastB);
}

void BuildFixedWalls(std::int32_t first, std::int32_t last) {
    const std::int32_t id = LargeObjectId();
    // With these two objects, tiles of kind 1 get no floor: BuildFloorHeights reads the mark later
    // in the same rebuild and passes over them.
    if (id == 3 || id == 4) FloorSkipKinds[1] = kFloorSkipMark;
    for (std::int32_t a = first; a <= last; ++a) {
        for (std::int32_t b = first; b <= last; ++b) {
            const std::int32_t k = TileKindGrid[a][b];
            const std::int32_t turn = TileTurnGrid[a][b];
            // The loop does not stop at a match. No two rules now cover the same kind and id; if a
            // new one overlapped, the later rule's height would win in the shared cells.
            for (const FixedWallRule& r : kFixedWallRules) {
                if (k < r.kindFirst || k > r.kindLast || !RuleCoversId(r, id)) continue;
                const std::uint8_t bits = turn == 0 ? r.turn0 : turn == 2 ? r.turn2 : r.otherTurns;
                SetQuarters(a, b, bits, r.height);
            }
        }
    }
}

// The first level of 500 units, from s0 up, whose segment hits the stage's collision frame.
bool ProbeStageFloor(std::int32_t x, std::int32_t z, std::int32_t turn, std::int32_t& floor) {
    // Turn 2 searches levels 15500 to 30500, other turns 500 to 15500. Each segment runs from 10
    // below a level to 90 above it, so a surface at 560 is reported as 500. When nothing is hit,
    // `floor` is left untouched.
    const std::int32_t s0 = turn == 2 ? 31 : 1;
    for (std::int32_t s = s0; s <= s0 + 30; ++s) {
        const Vec3 from{static_cast<float>(x), static_cast<float>(500 * s - 10), static_cast<float>(z)};
        const Vec3 to{static_cast<float>(x), static_cast<float>(500 * s + 90), static_cast<float>(z)};
        if (CollideModelWithLine(AreaModelHandles.stage, RoomModelFrames.collisionFrame, from, to).hit) {
            floor = 500 * s;
            return true;
        }
    }
    return false;
}

void BuildFloorHeights(std::int32_t first, std::int32_t last) {
    const std::int32_t id = LargeObjectId();
    const std::int32_t lastBox = LastBoxEntry();
    for (std::int32_t a = first; a <= last; ++a) {
        for (std::int32_t b = first; b <= last; ++b) {
            const std::int32_t k = TileKindGrid[a][b];
            if (k <= 0) continue;
            // The size test comes first because kinds of 40 and more have no entry in
            // FloorSkipKinds.
            if (k < static_cast<std::int32_t>(FloorSkipKinds.size()) && FloorSkipKinds[k] == kFloorSkipMark) continue;
            // World position of the tile's centre, with 500 units per tile and z falling as b
            // grows. With an offset of 0, tile (40, 40) is at x = -9750, z = 9750.
            const std::int32_t x = 500 * a - (MapOriginOffset + 30000) + 250;
            const std::int32_t z = MapOriginOffset + 29750 - 500 * b;
            std::int32_t f = static_cast<std::int32_t>(RoomLimits[0]);
            for (std::int32_t n = 0; n <= lastBox; ++n) {
                if (!IsLayoutBox(n)) continue;
                // The bounds are strict, so a centre exactly on a box edge is outside. Only a top
                // above the height found so far counts, so the floor never drops below
                // RoomLimits[0].
                if (BoxVolumes.x1[n] < x && x < BoxVolumes.x2[n] && BoxVolumes.z1[n] < z && z < BoxVolumes.z2[n] &&
                    BoxVolumes.y2[n] > f) {
                    f = BoxVolumes.y2[n];
                    if (BlockGridPresent == 0) AddToQuarters(a, b, f);
                }
            }
            // One block spans 2 x 2 tiles, hence the halved indices. A positive block height
            // replaces the floor found from the boxes, in steps of 100: height 3 gives 300.
            if (BlockGridPresent != 0 && BlockGridHeight[a / 2][b / 2] > 0) {
                f = BlockGridHeight[a / 2][b / 2] * 100;
                AddToQuarters(a, b, f);
            }
            TileFloorHeightGrid[a][b] = f;
            // For this kind and object the floor comes from the stage model itself; if the probe
            // finds nothing, the height stored just above stays.
            if (k == 4 && id == 2) {
                std::int32_t probed = 0;
                if (ProbeStageFloor(x, z, TileTurnGrid[a][b], probed)) TileFloorHeightGrid[a][b] = probed;
            }
        }
    }
}

void BuildTerrainMap() {
    const std::int32_t lastBox = LastBoxEntry();
    for (std::int32_t i = 0; i < kHeightGridCells; ++i) {
        for (std::int32_t j = 0; j < kHeightGridCells; ++j) {
            // Centre of the quarter cell, 250 units apart: cell 0 is at -9875.
            const std::int32_t x = 250 * i - 9875;
            const std::int32_t z = 9875 - 250 * j;
            std::int32_t t = 0;
            std::int32_t best = -1;
            for (std::int32_t n = 0; n <= lastBox; ++n) {
                if (!IsLayoutBox(n)) continue;
                if (!(BoxVolumes.x1[n] < x && x < BoxVolumes.x2[n] && BoxVolumes.z1[n] < z && z < BoxVolumes.z2[n])) {
                    continue;
                }
                // One terrain level is 250 units, so a top of 1000 gives 4, and 5000 gives 20,
                // held to 15. Starting `best` at -1 lets a top of 0 count.
                const std::int32_t v = BoxVolumes.y2[n] / 250;
                if (v > best) {
                    t = std::clamp(v, 0, 15);
                    best = t;
                }
            }
            if (BlockGridPresent != 0) {
                // Four quarter cells make one block, and block 20 is the one that holds tile 40.
                const std::int32_t bi = i / 4 + 20, bj = j / 4 + 20;
                const std::int32_t kind = BlockGridKind[bi][bj];
                // The block height is used directly as a level here. The kind tests follow, so
                // their fixed values replace it.
                if (BlockGridHeight[bi][bj] > 0) t = std::clamp(BlockGridHeight[bi][bj], 0, 15);
                if (IsBlockKind(kind, BlockKind::None)) t = 90;
                if (IsBlockKind(kind, BlockKind::Wall)) t = 15;
                if (IsPropBlock(kind)) t = 15;
            }
            // This test comes last, so a cell with object height becomes 15 whatever the boxes or
            // blocks gave, even 90.
            if (ObjectHeightGrid[i][j] > 0) t = 15;
            TerrainHeightMap[i][j] = static_cast<std::int8_t>(t);
        }
    }
}

// The object height grid as the room's placed pieces alone give it, as area entry builds it,
// so that the walls and floors below are laid on it afresh on every rebuild instead of being
// added to those of the rebuild before. The full terrain scan that building may start is held
// off: step 4 writes the whole terrain map anyway.
void RebuildPieceHeights() {
    const TerrainScanStateData scan = TerrainScanState;
    TerrainScanState.flag = 1;
    BuildObjectHeightGrid();
    TerrainScanState = scan;
}

}  // namespace

void RoomTileRange(std::int32_t& first, std::int32_t& last) {
    first = kFirstRoomTile;
    // MapSize 5 gives 89; MapSize 20 gives 119, the last tile that fits the height grids.
    last = std::min(79 + 2 * static_cast<std::int32_t>(MapSize), kLastGridTile);
}

void RebuildDerivedMaps() {
    // Must come before BuildFloorHeights, which places the tile centres with this offset. Other
    // map sizes keep the offset they have.
    if (MapSize == 20) MapOriginOffset = 10000;
    // Clears the marks of the previous rebuild, which may have been for another large object.
    FloorSkipKinds = {};
    RebuildPieceHeights();
    std::int32_t first = 0, last = -1;
    RoomTileRange(first, last);
    BuildMazeBlockWalls(first, last);
    BuildFixedWalls(first, last);
    BuildFloorHeights(first, last);
    BuildTerrainMap();
}
