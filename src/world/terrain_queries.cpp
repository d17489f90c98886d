// Collision and terrain queries about the room the game stands in.
#include "world/terrain_queries.h"

#include <cmath>

#include "platform/kit_collision.h"
#include "world/area_state.h"
#include "world/grid_kinds.h"
#include "world/height_grids.h"
#include "world/room_data.h"

namespace {

// Answers whether a point or line touches something in the current room, and how high the ground
// is there. The sources are the stage model's collision frame, the box volumes, the moving floors
// and the area and block grids. Some queries answer through reference parameters, others through
// shared globals such as FloorQueryResult, GridQueryCell and ScratchInt, so a caller must read
// those before the next query overwrites them.
constexpr float kNoFloor = -9000.0f;
constexpr std::int32_t kOutsideGridHeight = -9000;
constexpr std::int32_t kGridHeightBias = 5;
constexpr float kNearSegmentMargin = 10.0f;
constexpr float kPlatformHalfSize = 500.0f;
constexpr float kFastFallSpeed = -10.0f;
constexpr float kFastFallWindow = 1000.0f;
constexpr float kSlowFallWindow = 50.0f;

// The last box entry the walks examine: entries 0 through count, inside the table.
int LastExaminedBox() {
    const std::int32_t count = BoxVolumes.count;
    return count < kBoxVolumeSlots ? count : kBoxVolumeSlots - 1;
}

// The probe box of half-size r around (x, z) overlaps the box's footprint, and the box
// starts no higher than y + r.
bool OverlapsFootprint(int b, float x, float y, float z, float r) {
    // The x and z comparisons are strict, so touching edges do not overlap: a box ending at x 100
    // misses a probe at x 110 with r 10. The box's top is not tested here, because the callers
    // apply different limits to y2.
    return BoxVolumes.x1[b] < x + r && BoxVolumes.x2[b] > x - r && BoxVolumes.z1[b] < z + r &&
           BoxVolumes.z2[b] > z - r && BoxVolumes.y1[b] <= y + r;
}

CollisionLineResult StageLine(Vec3 start, Vec3 end) {
    return CollideModelWithLine(AreaModelHandles.stage, RoomModelFrames.collisionFrame, start, end);
}

// Projects the point onto the segment and clamps t to its ends. For the segment (0,0)-(100,0) and
// the point (130,40), t is 1.3, clamped to 1, and the distance is 50. A segment of zero length
// keeps t at 0 and so measures to its start, avoiding a division by zero.
float DistancePointToSegment2D(float ax, float az, float bx, float bz, float px, float pz) {
    const double dx = static_cast<double>(bx) - ax;
    const double dz = static_cast<double>(bz) - az;
    const double lengthSquared = dx * dx + dz * dz;
    double t = 0.0;
    if (lengthSquared > 0.0) {
        t = ((static_cast<double>(px) - ax) * dx + (static_cast<double>(pz) - az) * dz) /
            lengthSquared;
        if (t < 0.0) t = 0.0;
        if (t > 1.0) t = 1.0;
    }
    const double cx = ax + t * dx - px;
    const double cz = az + t * dz - pz;
    return static_cast<float>(std::sqrt(cx * cx + cz * cz));
}

}  // namespace

// NaN and values beyond kTruncLimit are dealt with first, since casting them to an integer is
// undefined in C++. The rest is cut toward zero: -3.7 becomes -3.
std::int32_t TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(kTruncLimit)) return kTruncLimit;
    if (value <= -static_cast<double>(kTruncLimit)) return -kTruncLimit;
    return static_cast<std::int32_t>(value);
}

// The margin widens the reach, and the limit is inclusive: with reach 20, distances up to 30 count
// as near.
void IsNearSegment(float ax, float az, float bx, float bz, float px, float pz, float reach,
                   int& out) {
    out = 0;
    const float distance = DistancePointToSegment2D(ax, az, bx, bz, px, pz);
    if (reach + kNearSegmentMargin >= distance) out = 1;
}

// Matches a moving floor whose top is at or above y by no more than the window. With top 300, a
// speed of -5 accepts y from 250 to 300, while -12 accepts from -700, so a fast fall cannot skip
// past the floor between two checks so easily. Later rows overwrite earlier ones, so the last
// match wins; height -9000 and row -1 mean none.
void FindPlatformBelow(float x, float y, float z, float reach, float verticalSpeed) {
    FloorQueryResult.height = kNoFloor;
    FloorQueryResult.row = -1;
    for (int row = 0; row < kAreaObjectRows; ++row) {
        const std::int32_t kind = AreaObjects.wpp[row];
        if (!ObjectKindIn(kind, AreaObjectKind::MovingFloor, AreaObjectKind::LastMovingFloor)) continue;
        const float fx = AreaObjects.floorX[row];
        const float fz = AreaObjects.floorZ[row];
        const float top = AreaObjects.floorY[row];
        if (!(x - reach <= fx + kPlatformHalfSize && x + reach >= fx - kPlatformHalfSize)) continue;
        if (!(z - reach <= fz + kPlatformHalfSize && z + reach >= fz - kPlatformHalfSize)) continue;
        if (!(y <= top)) continue;
        const bool fastFall = verticalSpeed < kFastFallSpeed;
        const float window = fastFall ? kFastFallWindow : kSlowFallWindow;
        if (!(y >= top - window)) continue;
        FloorQueryResult.height = top;
        FloorQueryResult.row = row;
    }
}

// Nothing is tested unless BoxKindFlags[1] is 1. A box whose top is exactly at y does not count as
// a hit.
void HitsWallBox(float x, float y, float z, float r, int& out) {
    out = 0;
    if (BoxKindFlags[1] != 1) return;
    const int last = LastExaminedBox();
    for (int b = 0; b <= last; ++b) {
        if (!IsBoxVolumeKind(BoxVolumes.kind[b], BoxVolumeKind::WallBox)) continue;
        if (OverlapsFootprint(b, x, y, z, r) && BoxVolumes.y2[b] > y) out = 1;
    }
}

void HitsStageLine(float x1, float y1, float z1, float x2, float y2, float z2, int& out) {
    out = StageLine(Vec3{x1, y1, z1}, Vec3{x2, y2, z2}).hit != 0 ? 1 : 0;
}

// Casts a vertical line from reach below y to reach above it. Height 0 can be real ground, so hit
// must be checked before height is used; a hit at 12.8 is reported as 12.
void ProbeGroundHeight(float x, float y, float z, float reach, int& hit, float& height) {
    hit = 0;
    height = 0.0f;
    const CollisionLineResult line = StageLine(Vec3{x, y - reach, z}, Vec3{x, y + reach, z});
    if (line.hit == 0) return;
    hit = 1;
    height = static_cast<float>(TruncToInt(line.position.y));
}

void ProbeStageLine(float x1, float y1, float z1, float x2, float y2, float z2, int& hit,
                    float& outX, float& outY, float& outZ) {
    hit = 0;
    outX = 0.0f;
    outY = 0.0f;
    outZ = 0.0f;
    const CollisionLineResult line = StageLine(Vec3{x1, y1, z1}, Vec3{x2, y2, z2});
    if (line.hit == 0) return;
    hit = 1;
    outX = static_cast<float>(TruncToInt(line.position.x));
    outY = static_cast<float>(TruncToInt(line.position.y));
    outZ = static_cast<float>(TruncToInt(line.position.z));
}

// The kind decides the test after the footprint check: 1-9 are solid boxes, 11-14 are diagonal
// walls, and 40-49 only mark where the stage model itself is tested. Other kinds are ignored.
void ProbeBoxVolumes(float x, float y, float z, int reach, int& out) {
    out = 0;
    const float r = static_cast<float>(reach);
    const int last = LastExaminedBox();
    for (int b = 0; b <= last; ++b) {
        const std::int32_t kind = BoxVolumes.kind[b];
        if (kind >= 40 && kind <= 49) {
            if (OverlapsFootprint(b, x, y, z, r) && BoxVolumes.y2[b] >= y - r) {
                if (StageLine(Vec3{x, y - r, z}, Vec3{x, y + r, z}).hit != 0) out = 1;
            }
        } else if (kind >= 11 && kind <= 14) {
            if (OverlapsFootprint(b, x, y, z, r) && BoxVolumes.y2[b] > y) {
                const auto x1 = static_cast<float>(BoxVolumes.x1[b]);
                const auto x2 = static_cast<float>(BoxVolumes.x2[b]);
                const auto z1 = static_cast<float>(BoxVolumes.z1[b]);
                const auto z2 = static_cast<float>(BoxVolumes.z2[b]);
                int near = 0;
                // Kinds 11 and 12 run from corner (x1, z1) to (x2, z2); 13 and 14 take the
                // opposite diagonal of the same footprint.
                if (kind <= 12) {
                    IsNearSegment(x1, z1, x2, z2, x, z, r, near);
                } else {
                    IsNearSegment(x1, z2, x2, z1, x, z, r, near);
                }
                if (near == 1) out = 1;
            }
        } else if (kind >= 1 && kind <= 9) {
            if (OverlapsFootprint(b, x, y, z, r) && BoxVolumes.y2[b] >= y - r) out = 1;
        }
    }
}

void GetAreaGridType(float x, float z, int& out) {
    out = 0;
    std::int32_t i = 0;
    std::int32_t j = 0;
    ComputeGridCell(x, z, i, j);
    // Stored even when the cell lies outside the grid, so readers must check it before indexing
    // with it.
    GridQueryCell = {i, j};
    if (IsGridCellInside(i, j)) out = AreaTypeGrid[i][j];
}

void GetAreaGridHeight(float x, float z) {
    std::int32_t i = 0;
    std::int32_t j = 0;
    ComputeGridCell(x, z, i, j);
    GridQueryCell = {i, j};
    ScratchInt = IsGridCellInside(i, j) ? ObjectHeightGrid[i][j] : kOutsideGridHeight;
    // The bias applies to both cases: a stored 100 gives 95, and a point outside the grid gives
    // -9005, not -9000.
    ScratchInt -= kGridHeightBias;
}

// Relies on GetAreaGridHeight to leave the cell in GridQueryCell, and leaves the height in
// ScratchInt as well.
void GetAreaGridHeightAndSurface(float x, float z) {
    GetAreaGridHeight(x, z);
    const std::int32_t i = GridQueryCell.x;
    const std::int32_t j = GridQueryCell.z;
    GridSurfaceResult = IsGridCellInside(i, j) ? ObjectTagGrid[i][j] : 0;
}

void GetEditorMapTile(float x, float z) {
    ScratchInt = 0;
    // Blocks are 1000 units wide, and j falls as z grows. For x 500 and z 500, 40.5 is cut to 40
    // and i is 30, while -40.5 is cut to -40 and j is 29; with MapSize 20 both rise by 10.
    std::int32_t i = TruncToInt(static_cast<double>(x + 40000.0f) * 0.001) - 10;
    std::int32_t j = TruncToInt(-static_cast<double>(z + 40000.0f) * 0.001) + 69;
    if (MapSize == 20) {
        i += 10;
        j += 10;
    }
    if (!EditorTileMapRoom()) {
        TileQueryHeight = 0;
        ScratchInt = BlockKindNumber(BlockKind::Floor);  // floor everywhere without a block grid
        return;
    }
    GridQueryCell = {i, j};
    TileQueryHeight = 0;
    // The block grid holds 85 x 85 blocks; a point beyond it has no block.
    if (i < 0 || i >= kBlockGridStride || j < 0 || j >= kBlockGridStride) return;
    TileQueryHeight = BlockGridHeight[i][j];
    ScratchInt = BlockGridKind[i][j];
    // A wall's height comes from the loaded box model's parameter and replaces the height stored
    // in the grid.
    if (IsBlockKind(ScratchInt, BlockKind::Wall)) TileQueryHeight = BoxParameter;
}
