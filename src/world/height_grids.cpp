// The paged height grids around the heroine: rebuilding the window of cells as she moves.
#include "world/height_grids.h"

#include "heroine/player_state.h"
#include "platform/kit_collision.h"
#include "world/area_state.h"
#include "world/height_grid_table.h"
#include "world/prop_rows.h"
#include "world/terrain_queries.h"

namespace {

// Maps world positions to cells of a window that follows the heroine's page, and fills that window
// with piece heights, box marks and terrain classes. A build fixes the page origin first, since
// each conversion between cells and world positions reads it, then clears the grids, writes the
// pieces and marks the boxes. Terrain comes last because a cell under a piece takes its class from
// the piece heights. On a page change the terrain is spread over later frames, two z indexes a
// call, while a direct build scans it at once.
constexpr float kGridWindowHalf = 40000.0f;
constexpr double kCellsPerUnit = 0.004;  // one cell per 250 units
constexpr float kCellSize = 250.0f;
constexpr float kHalfCell = 125.0f;
constexpr std::int32_t kIndexBaseX = 120;
constexpr std::int32_t kIndexBaseZ = 199;
constexpr int kPieceRowsPerSet = 20;
constexpr int kLastPieceKind = 60;
constexpr std::int8_t kMoundCode = 12;
constexpr std::int32_t kStepLift = 550;
constexpr std::int32_t kHighAreaBoxTop = 990;
constexpr int kTerrainWindows = 22;
constexpr float kTerrainScanTop = 5000.0f;
constexpr float kTerrainWindowStep = 250.0f;
constexpr float kTerrainWindowReach = 249.0f;
constexpr std::int8_t kTerrainClassMax = 15;

// The cell of a point shifted by `shift` on both axes (0 for queries, 125 for pieces).
void CellOf(float x, float z, float shift, std::int32_t& i, std::int32_t& j) {
    // Adding 40000 keeps the sum positive throughout the window, so truncation rounds down there.
    // With origin 0 and offset 20, x = 0 gives 160 + 20 - 120 = 60.
    const float ux = x + shift + kGridWindowHalf - GridPageOrigin.x;
    const float uz = z + shift + kGridWindowHalf - GridPageOrigin.z;
    i = TruncToInt(static_cast<double>(ux) * kCellsPerUnit) + GridCellOffset.x - kIndexBaseX;
    // The minus sign makes j fall as z grows: z = 0 gives -160 + 20 + 199 = 59, and z = 250 gives
    // 58.
    j = TruncToInt(-static_cast<double>(uz) * kCellsPerUnit) + GridCellOffset.z + kIndexBaseZ;
}

// Later tests override earlier ones, so 35000 passes through 1 and ends at 2. Positions beyond the
// outer limits stay on page 2 or -2.
std::int32_t PageOf(float c) {
    std::int32_t page = 0;
    if (c >= 10000.0f) page = 1;
    if (c >= 30000.0f) page = 2;
    if (c <= -10000.0f) page = -1;
    if (c <= -30000.0f) page = -2;
    return page;
}

// The prop row a piece kind names, or nullptr for kinds beyond the three sets.
const PropRowInfoTable* PropTableOf(std::int32_t kind, int& row) {
    if (kind < 1 || kind > kLastPieceKind) return nullptr;
    // Rows count from 1 to 20 within a set: kind 20 is row 20 of table 0, and kind 21 is row 1 of
    // table 1.
    const int table = (kind - 1) / kPieceRowsPerSet;
    row = kind - table * kPieceRowsPerSet;
    return &PropRowInfo[table];
}

void RaiseRect(std::int32_t i, std::int32_t j, const FootprintRect& rect, std::int32_t height,
               std::int8_t tag) {
    for (int di = rect.diLo; di <= rect.diHi; ++di) {
        for (int dj = rect.djLo; dj <= rect.djHi; ++dj) {
            RaiseObjectHeightCell(i + di, j + dj, height, tag);
        }
    }
}

// Heights follow the profile along one axis and are constant across the other, with the core
// raised further. For facing 0, offset (0, 0) gets 1600 + 600 = 2200 over the piece. The row's
// height plays no part here, and other facings write nothing.
void RaiseMound(std::int32_t i, std::int32_t j, std::int32_t facing, float pieceY, std::int8_t tag) {
    const bool alongDj = facing == 0 || facing == 2 || facing == 8;
    const bool alongDi = facing == 4 || facing == 6;
    if (!alongDj && !alongDi) return;
    const auto profile = MoundProfile();
    for (int di = -5; di <= 4; ++di) {
        for (int dj = -4; dj <= 5; ++dj) {
            float lift = alongDj ? profile[dj + 4] : profile[di + 5];
            if (di >= -4 && di <= 3 && dj >= -3 && dj <= 4) lift += kMoundCoreLift;
            RaiseObjectHeightCell(i + di, j + dj, TruncToInt(lift + pieceY), tag);
        }
    }
}

void RegisterPiece(int slot) {
    int row = 0;
    const PropRowInfoTable* table = PropTableOf(PlacedPieces.kind[slot], row);
    if (table == nullptr) return;

    std::int32_t i = 0;
    std::int32_t j = 0;
    // The half-cell shift picks the cell whose lower x edge is nearest: x = -100 and x = 100 both
    // give i = 60 on page 0. The two-cell-wide footprint, offsets -1 and 0, then lies evenly
    // around the piece.
    CellOf(PlacedPieces.x[slot], PlacedPieces.z[slot], kHalfCell, i, j);
    // The test is on the piece's own cell, so a piece centred outside the window writes nothing,
    // even where its footprint would reach in.
    if (!IsGridCellInside(i, j)) return;

    const float rowHeight = table->rowHeight[row];
    // A row height below 1 marks the piece as having no footprint; this holds for mounds too.
    if (TruncToInt(rowHeight) <= 0) return;
    const float pieceY = PlacedPieces.y[slot];
    const std::int32_t height = TruncToInt(rowHeight + pieceY);
    const std::int32_t stepHeight = TruncToInt(pieceY + static_cast<float>(kStepLift));
    const std::int8_t tag = table->surfaceTag[row];
    const std::int32_t code = TruncToInt(table->shapeCode[row]);
    const std::int32_t facing = PlacedPieces.facing[slot];

    if (code >= 1) {
        for (const FootprintBaseCell& base : FootprintBaseCells()) {
            if (base.facing == facing) RaiseObjectHeightCell(i + base.di, j + base.dj, height, tag);
        }
    }
    if (code == kMoundCode) {
        RaiseMound(i, j, facing, pieceY, tag);
        return;
    }
    // Several rectangles may match and overlap; their order does not matter, since each cell keeps
    // its highest value. A code of 1 or more without a rectangle has just its base cell.
    for (const FootprintRect& rect : FootprintRects()) {
        if (rect.shapeCode != code) continue;
        if (rect.facing != kAnyFacing && rect.facing != facing) continue;
        RaiseRect(i, j, rect, rect.lift == FootprintLift::StepTop ? stepHeight : height, tag);
    }
}

// The inverse of CellOf for unshifted points: on page 0 with offset 20, cell (60, 59) has its
// centre at (125, 125).
void CellCentre(std::int32_t i, std::int32_t j, float& cx, float& cz) {
    cx = GridPageOrigin.x - 10000.0f + kHalfCell + static_cast<float>(i - GridCellOffset.x) * kCellSize;
    cz = GridPageOrigin.z + 10000.0f - kHalfCell - static_cast<float>(j - GridCellOffset.z) * kCellSize;
}

void MarkAreaTypes() {
    const std::int32_t count = BoxVolumes.count;
    const int last = count < kBoxVolumeSlots ? count : kBoxVolumeSlots - 1;
    for (int b = 0; b <= last; ++b) {
        if (BoxVolumes.kind[b] != 8) continue;
        const auto x1 = static_cast<float>(BoxVolumes.x1[b]);
        const auto x2 = static_cast<float>(BoxVolumes.x2[b]);
        const auto z1 = static_cast<float>(BoxVolumes.z1[b]);
        const auto z2 = static_cast<float>(BoxVolumes.z2[b]);
        const std::int8_t mark = BoxVolumes.y2[b] >= kHighAreaBoxTop ? 11 : 1;
        for (int i = 0; i < kHeightGridCells; ++i) {
            for (int j = 0; j < kHeightGridCells; ++j) {
                float cx = 0.0f;
                float cz = 0.0f;
                CellCentre(i, j, cx, cz);
                // The comparisons are strict, so a box must have x1 below x2 and z1 below z2 to
                // mark anything. Where boxes overlap the later one decides, even if it replaces 11
                // with 1.
                if (x1 < cx && cx < x2 && z1 < cz && cz < z2) AreaTypeGrid[i][j] = mark;
            }
        }
    }
}

}  // namespace

void ResetHeightGrids() {
    ObjectHeightGrid = {};
    ObjectTagGrid = {};
    AreaTypeGrid = {};
    TerrainHeightMap = {};
    TileFloorHeightGrid = {};
    PlayerGridPage = {};
    BuiltGridPage = {};
    GridPageOrigin = {};
    // The empty braces restore the member defaults, so both offsets return to 20, not 0.
    GridCellOffset = {};
    TerrainScanState = {};
}

void ComputeGridCell(float x, float z, std::int32_t& i, std::int32_t& j) { CellOf(x, z, 0.0f, i, j); }

void UpdatePlayerGridPage() {
    PlayerGridPage.x = PageOf(PlayerFramePosition.x);
    PlayerGridPage.z = PageOf(PlayerFramePosition.z);
}

void RaiseObjectHeightCell(std::int32_t i, std::int32_t j, std::int32_t height, std::int8_t tag) {
    if (!IsGridCellInside(i, j)) return;
    // Cells start at 0, so a top at or below 0 is not recorded. On equal heights the earlier piece
    // keeps its tag.
    if (ObjectHeightGrid[i][j] < height) {
        ObjectHeightGrid[i][j] = height;
        ObjectTagGrid[i][j] = tag;
    }
}

void BuildObjectHeightGrid() {
    UpdatePlayerGridPage();
    GridPageOrigin.x = static_cast<float>(PlayerGridPage.x) * kGridPageSize;
    GridPageOrigin.z = static_cast<float>(PlayerGridPage.z) * kGridPageSize;

    for (int i = 0; i < kHeightGridCells; ++i) {
        for (int j = 0; j < kHeightGridCells; ++j) {
            ObjectHeightGrid[i][j] = 0;
            AreaTypeGrid[i][j] = 0;
            ObjectTagGrid[i][j] = 0;
        }
    }
    for (int slot = 0; slot < kPlacedPieceSlots; ++slot) {
        if (PlacedPieces.kind[slot] > 0) RegisterPiece(slot);
    }
    MarkAreaTypes();

    // A flag already set by the paging skips this full scan of 160 x 160 cells and leaves the work
    // to the column steps.
    if (TerrainScanState.flag == 0 && NoMinimap == 0) {
        // Each cell's class depends on that cell alone; row by row along x, the probes of
        // neighbouring cells read neighbouring parts of the stage's collision grid.
        for (int j = 0; j < kHeightGridCells; ++j) {
            for (int i = 0; i < kHeightGridCells; ++i) ScanTerrainHeightCell(i, j);
        }
    }
}

void ScanTerrainHeightCell(std::int32_t i, std::int32_t j) {
    if (!IsGridCellInside(i, j)) return;
    float cx = 0.0f;
    float cz = 0.0f;
    CellCentre(i, j, cx, cz);
    // The windows from the top down, each probed upwards from its foot as a ground probe
    // does; the first with a surface gives the class, from its lowest surface.
    Vec3 feet[kTerrainWindows];
    Vec3 heads[kTerrainWindows];
    for (int k = 0; k < kTerrainWindows; ++k) {
        // Window centres run from 5000 down to -250. Each reaches 249 both ways, so neighbours
        // overlap and no height between them is missed.
        const float y = kTerrainScanTop - kTerrainWindowStep * static_cast<float>(k);
        feet[k] = Vec3{cx, y - kTerrainWindowReach, cz};
        heads[k] = Vec3{cx, y + kTerrainWindowReach, cz};
    }
    CollisionLineResult line;
    std::int8_t value = -1;
    if (CollideModelWithFirstLine(AreaModelHandles.stage, RoomModelFrames.collisionFrame, feet, heads,
                                  kTerrainWindows, line) >= 0) {
        const auto height = static_cast<float>(TruncToInt(line.position.y));
        // One class spans 250 units: height 1130 gives 4, and 4000 gives 16, which is held to 15.
        // Heights from -249 to 249 truncate to 0, while -250 and below give class 1.
        const std::int32_t level = TruncToInt(static_cast<double>(height) * kCellsPerUnit);
        value = static_cast<std::int8_t>(level > kTerrainClassMax ? kTerrainClassMax
                                         : level < 0             ? 1
                                                                 : level);
    }
    // This overrides even the -1 of a cell where no stage surface was found.
    if (ObjectHeightGrid[i][j] > 0) value = kTerrainClassMax;
    TerrainHeightMap[i][j] = value;
}

void ScanTerrainHeightColumns() {
    for (std::int32_t j = TerrainScanState.cursor; j <= TerrainScanState.cursor + 1; ++j) {
        for (int i = 0; i < kHeightGridCells; ++i) ScanTerrainHeightCell(i, j);
    }
    TerrainScanState.cursor += 2;
    // The cursor goes up in twos from 0, so the call that scans 158 and 159 ends the rescan and
    // rewinds it.
    if (TerrainScanState.cursor > kHeightGridCells - 1) {
        TerrainScanState.flag = 0;
        TerrainScanState.cursor = 0;
    }
}

void UpdateHeightGridPaging() {
    UpdatePlayerGridPage();
    if (PlayerGridPage.x != BuiltGridPage.x || PlayerGridPage.z != BuiltGridPage.z) {
        // The flag must be set before the build, or the build would scan all the terrain in this
        // frame. Another page change during a rescan restarts it at index 0. Until it ends,
        // unscanned cells keep the classes of the previous window.
        if (NoMinimap == 0) TerrainScanState = {1, 0};
        BuildObjectHeightGrid();
    }
    // Both pages are 0 after a reset, so a heroine on page (0, 0) triggers no rebuild here; the
    // first build there needs a direct call to BuildObjectHeightGrid.
    BuiltGridPage = PlayerGridPage;
    if (TerrainScanState.flag > 0) ScanTerrainHeightColumns();
}

void ClearRoomHeightGrids(std::int32_t mapSize) {
    for (int r = 0; r < kHeightGridCells; ++r) {
        for (int c = 0; c < kHeightGridCells; ++c) TileFloorHeightGrid[r][c] = 0;
    }
    // Map size 10 clears indexes 0 to 119, and from 20 up the whole used range is cleared. The tag
    // and area type grids are left for the next build to clear.
    std::int32_t last = 79 + 4 * mapSize;
    if (last > kHeightGridCells - 1) last = kHeightGridCells - 1;
    for (std::int32_t i = 0; i <= last; ++i) {
        for (std::int32_t j = 0; j <= last; ++j) {
            ObjectHeightGrid[i][j] = 0;
            TerrainHeightMap[i][j] = 0;
        }
    }
}
