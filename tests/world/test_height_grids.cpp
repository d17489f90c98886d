// The paged height grids: pages, piece footprints, area-type marks, the terrain classes
// from the stage model, and the rebuild when the heroine crosses into another page.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "heroine/player_state.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/prop_rows.h"
#include "world/room_data.h"

namespace {

using Cell = std::pair<int, int>;
using CellSet = std::set<Cell>;

// A piece at the world origin registers at this cell (page 0).
constexpr int kI0 = 60;
constexpr int kJ0 = 59;

CellSet Rect(int diLo, int diHi, int djLo, int djHi) {
    CellSet cells;
    for (int di = diLo; di <= diHi; ++di) {
        for (int dj = djLo; dj <= djHi; ++dj) cells.insert({di, dj});
    }
    return cells;
}
CellSet Join(CellSet a, const CellSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// A stage of horizontal quads (y, x0, x1, z0, z1), every one in the "atari" object.
std::string FloorsText(const std::vector<std::vector<float>>& floors) {
    std::ostringstream s;
    s << "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 1 {\n\t\"grey\" shader(3) "
         "col(0.5 0.5 0.5 1.0) dif(0.8) amb(0.6) emi(0.0) spc(0.0) power(5.00)\n}\n"
      << "Object \"atari\" {\n\tdepth 0\n\tvisible 15\n\tvertex " << floors.size() * 4 << " {\n";
    for (const auto& f : floors) {
        s << "\t\t" << f[1] << ' ' << f[0] << ' ' << f[3] << "\n\t\t" << f[1] << ' ' << f[0] << ' '
          << f[4] << "\n\t\t" << f[2] << ' ' << f[0] << ' ' << f[4] << "\n\t\t" << f[2] << ' '
          << f[0] << ' ' << f[3] << '\n';
    }
    s << "\t}\n\tface " << floors.size() << " {\n";
    for (std::size_t k = 0; k < floors.size(); ++k) {
        s << "\t\t4 V(" << 4 * k << ' ' << 4 * k + 1 << ' ' << 4 * k + 2 << ' ' << 4 * k + 3
          << ") M(0)\n";
    }
    s << "\t}\n}\nEof\n";
    return s.str();
}

class HeightGridsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        PropRowInfo = {};
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
        NoMinimap = 1;  // most tests leave the terrain map alone
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    void LoadFloors(const std::vector<std::vector<float>>& floors) {
        folder_.write("map/stage.mqo", FloorsText(floors));
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        RoomModelFrames.collisionFrame = FindModelFrame(AreaModelHandles.stage, "atari");
        SetupModelCollision(AreaModelHandles.stage, RoomModelFrames.collisionFrame, 32, 8, 32);
    }

    // Row `row` of prop set table `table`.
    static void SetRow(int table, int row, float height, float shape, std::int8_t tag = 0) {
        PropRowInfo[table].rowHeight[row] = height;
        PropRowInfo[table].shapeCode[row] = shape;
        PropRowInfo[table].surfaceTag[row] = tag;
    }
    static void Place(int slot, int kind, int facing, float x, float y, float z) {
        PlacedPieces.kind[slot] = kind;
        PlacedPieces.facing[slot] = facing;
        PlacedPieces.x[slot] = x;
        PlacedPieces.y[slot] = y;
        PlacedPieces.z[slot] = z;
    }
    // Offsets from (kI0, kJ0) of every marked cell.
    static CellSet MarkedCells() {
        CellSet cells;
        for (int i = 0; i < kHeightGridStride; ++i) {
            for (int j = 0; j < kHeightGridStride; ++j) {
                if (ObjectHeightGrid[i][j] != 0) cells.insert({i - kI0, j - kJ0});
            }
        }
        return cells;
    }

    TempFolder folder_;
};

TEST_F(HeightGridsTest, PagesChangeAtTenAndThirtyThousand) {
    struct Case {
        float c;
        std::int32_t page;
    };
    const Case cases[] = {{0, 0},       {9999.9f, 0}, {10000, 1},   {29999, 1},  {30000, 2},
                          {90000, 2},   {-9999.9f, 0}, {-10000, -1}, {-29999, -1}, {-30000, -2}};
    for (const Case& c : cases) {
        PlayerFramePosition = Vec3{c.c, 50000.0f, -c.c};
        UpdatePlayerGridPage();
        EXPECT_EQ(PlayerGridPage.x, c.page) << c.c;
        EXPECT_EQ(PlayerGridPage.z, -c.page) << c.c;  // z runs the other way here
    }
}

TEST_F(HeightGridsTest, RaisedCellKeepsTheHighestWithItsTag) {
    RaiseObjectHeightCell(5, 6, 300, 1);
    RaiseObjectHeightCell(5, 6, 200, 11);
    EXPECT_EQ(ObjectHeightGrid[5][6], 300);
    EXPECT_EQ(ObjectTagGrid[5][6], 1);
    RaiseObjectHeightCell(5, 6, 300, 11);  // equal: the first tag stays
    EXPECT_EQ(ObjectTagGrid[5][6], 1);
    RaiseObjectHeightCell(5, 6, 301, 11);
    EXPECT_EQ(ObjectHeightGrid[5][6], 301);
    EXPECT_EQ(ObjectTagGrid[5][6], 11);
    for (const Cell& c : {Cell{-1, 0}, Cell{160, 0}, Cell{0, 160}, Cell{161, 161}, Cell{0, -5}}) {
        RaiseObjectHeightCell(c.first, c.second, 100, 1);
    }
    ObjectHeightGrid[5][6] = 0;
    EXPECT_TRUE(MarkedCells().empty());
}

TEST_F(HeightGridsTest, FootprintsByShapeAndFacing) {
    struct Case {
        int shape, facing;
        CellSet cells;
    };
    const std::vector<Case> cases = {
        {0, 90, Rect(-1, 0, 0, 1)},
        {1, 6, {{0, 1}}},
        {1, 90, {}},
        {2, 0, {{0, 0}}},
        {2, 8, {{0, 0}, {0, 1}}},
        {2, 6, {{0, 1}, {-1, 1}}},
        {3, 0, Rect(0, 0, -1, 2)},
        {3, 4, Rect(-2, 1, 0, 0)},
        {6, 2, Rect(-1, -1, -3, 4)},
        {6, 6, Rect(-4, 3, 1, 1)},
        {6, 4, Rect(-3, 4, 0, 0)},
        {4, 0, {{0, 0}}},
        {4, 8, Join(Rect(-3, 2, -1, -1), Rect(-2, 1, 0, 0))},
        {4, 2, Join(Join(Rect(-3, 2, 0, 0), Rect(-2, 1, 1, 1)), {{-1, 1}})},
        {5, 4, {{-1, 0}}},
        {8, 90, {}},
        {9, 90, Rect(-3, 2, -3, 2)},
        {10, 2, Rect(-4, 3, -3, 4)},
        {11, 0, Rect(-4, 3, -3, 4)},
        {12, 90, {}},
        {12, 8, Rect(-5, 4, -4, 5)},
        {-13, 0, {}},
    };
    for (const Case& c : cases) {
        PlacedPieces = {};
        SetRow(0, 1, 300.0f, static_cast<float>(c.shape));
        Place(0, 1, c.facing, 0.0f, 0.0f, 0.0f);
        BuildObjectHeightGrid();
        EXPECT_EQ(MarkedCells(), c.cells) << "shape " << c.shape << " facing " << c.facing;
    }
}

TEST_F(HeightGridsTest, FootprintHeightsFollowTheRowTheStepAndTheMound) {
    SetRow(0, 1, 300.0f, 4.0f, 1);
    Place(0, 1, 6, 0.0f, 100.5f, 0.0f);
    BuildObjectHeightGrid();
    EXPECT_EQ(ObjectHeightGrid[kI0 - 1][kJ0 - 3], 400);  // row height over the piece
    EXPECT_EQ(ObjectHeightGrid[kI0][kJ0 - 2], 650);      // the step's upper half
    EXPECT_EQ(ObjectHeightGrid[kI0][kJ0 + 1], 650);      // above the base cell's 400
    EXPECT_EQ(ObjectTagGrid[kI0][kJ0 - 2], 1);

    // The mound ignores the row height; its core stands 600 higher.
    SetRow(0, 1, 1.0f, 12.0f);
    for (const int facing : {0, 4}) {
        PlacedPieces = {};
        Place(0, 1, facing, 0.0f, 0.0f, 0.0f);
        BuildObjectHeightGrid();
        const bool alongDj = facing == 0;
        EXPECT_EQ(ObjectHeightGrid[kI0 - 5][kJ0 - 4], 800) << facing;
        EXPECT_EQ(ObjectHeightGrid[kI0][kJ0], 2200) << facing;
        EXPECT_EQ(ObjectHeightGrid[kI0 - 5][kJ0], alongDj ? 1600 : 800) << facing;
        EXPECT_EQ(ObjectHeightGrid[kI0][kJ0 - 4], alongDj ? 800 : 1600) << facing;
        EXPECT_EQ(ObjectHeightGrid[kI0 + 2][kJ0 - 3], alongDj ? 1600 : 1800) << facing;
    }
}

TEST_F(HeightGridsTest, RowsWithoutHeightAndKindsWithoutRowsMarkNothing) {
    SetRow(0, 1, 0.0f, 9.0f);
    SetRow(0, 2, 0.9f, 9.0f);  // truncated to 0
    Place(0, 1, 0, 0.0f, 0.0f, 0.0f);
    Place(1, 2, 0, 0.0f, 0.0f, 0.0f);
    Place(2, 20, 0, 0.0f, 0.0f, 0.0f);   // row 20, which no set fills
    Place(3, 61, 0, 0.0f, 0.0f, 0.0f);   // beyond the three sets
    Place(4, 999, 0, 0.0f, 0.0f, 0.0f);
    BuildObjectHeightGrid();
    EXPECT_TRUE(MarkedCells().empty());

    // Kinds 21-40 read set B and 41-60 set C, by kind minus 20 and 40.
    SetRow(1, 1, 100.0f, 1.0f, 11);
    SetRow(2, 5, 200.0f, 1.0f, 1);
    PlacedPieces = {};
    Place(0, 21, 0, 0.0f, 0.0f, 0.0f);
    Place(1, 45, 0, 250.0f, 0.0f, 0.0f);
    BuildObjectHeightGrid();
    EXPECT_EQ(MarkedCells(), (CellSet{{0, 0}, {1, 0}}));
    EXPECT_EQ(ObjectHeightGrid[kI0][kJ0], 100);
    EXPECT_EQ(ObjectTagGrid[kI0][kJ0], 11);
    EXPECT_EQ(ObjectHeightGrid[kI0 + 1][kJ0], 200);
}

TEST_F(HeightGridsTest, PiecesAtTheWindowEdge) {
    SetRow(0, 1, 300.0f, 9.0f);
    Place(0, 1, 0, 25000.0f, 0.0f, 0.0f);  // cell 160: outside, though its block reaches 157
    BuildObjectHeightGrid();
    EXPECT_TRUE(MarkedCells().empty());

    PlacedPieces = {};
    Place(0, 1, 0, 24750.0f, 0.0f, 0.0f);  // cell 159: the block's cells past 159 are dropped
    BuildObjectHeightGrid();
    const CellSet cells = MarkedCells();
    EXPECT_EQ(cells, Rect(156 - kI0, 159 - kI0, -3, 2));
}

TEST_F(HeightGridsTest, TwoPiecesOnOneCell) {
    SetRow(0, 1, 300.0f, 1.0f, 1);
    SetRow(0, 2, 300.0f, 1.0f, 11);
    SetRow(0, 3, 500.0f, 1.0f, 0);
    Place(0, 1, 0, 0.0f, 0.0f, 0.0f);
    Place(1, 2, 0, 10.0f, 0.0f, 10.0f);  // same top: the first tag stays
    BuildObjectHeightGrid();
    EXPECT_EQ(ObjectHeightGrid[kI0][kJ0], 300);
    EXPECT_EQ(ObjectTagGrid[kI0][kJ0], 1);
    Place(2, 3, 0, 0.0f, 0.0f, 0.0f);
    BuildObjectHeightGrid();
    EXPECT_EQ(ObjectHeightGrid[kI0][kJ0], 500);
    EXPECT_EQ(ObjectTagGrid[kI0][kJ0], 0);
}

TEST_F(HeightGridsTest, AreaTypeMarksCellsWhoseCentreAKindEightBoxHolds) {
    auto box = [](int slot, int kind, int x1, int z1, int x2, int z2, int y2) {
        BoxVolumes.kind[slot] = kind;
        BoxVolumes.x1[slot] = x1;
        BoxVolumes.z1[slot] = z1;
        BoxVolumes.x2[slot] = x2;
        BoxVolumes.z2[slot] = z2;
        BoxVolumes.y2[slot] = y2;
    };
    box(0, 8, 0, 0, 500, 250, 990);     // cells 60 and 61 (centres 125 and 375) at z cell 59
    box(1, 8, 250, 0, 500, 250, 100);   // cell 61 again, later: back to 1
    box(2, 3, -500, 0, 0, 250, 100);    // not kind 8
    box(3, 8, 125, 250, 375, 500, 100); // edges on the centres: strict, nothing
    box(4, 8, -250, 0, 0, 250, 100);    // beyond the count: not examined
    BoxVolumes.count = 3;
    BuildObjectHeightGrid();
    EXPECT_EQ(AreaTypeGrid[kI0][kJ0], 11);
    EXPECT_EQ(AreaTypeGrid[kI0 + 1][kJ0], 1);
    int marked = 0;
    for (const auto& row : AreaTypeGrid) {
        for (const std::int8_t v : row) marked += v != 0 ? 1 : 0;
    }
    EXPECT_EQ(marked, 2);
}

TEST_F(HeightGridsTest, TerrainClassComesFromTheHighestWindowWithASurface) {
    // Cell columns x 60.. at z cell 59 (z 0..250); the cells' centres are at 125 + 250 k.
    LoadFloors({{3000, 0, 250, 0, 250},
                {4500, 250, 500, 0, 250},
                {-300, 500, 750, 0, 250},
                {1500, 750, 1000, 0, 250},   // the top one ...
                {1300, 750, 1000, 0, 250},   // ... shares its window with this one
                {-600, 1250, 1500, 0, 250},  // below the lowest window
                {5300, 1500, 1750, 0, 250},  // above the highest window
                {1500, 1750, 2000, 0, 250}});
    ObjectHeightGrid[kI0 + 8][kJ0] = 1;
    struct Case {
        int di;
        std::int8_t value;
    };
    const Case cases[] = {{0, 12}, {1, 15}, {2, 1}, {3, 5}, {4, -1}, {5, -1}, {6, -1}, {7, 6}, {8, 15}};
    for (const Case& c : cases) {
        TerrainHeightMap[kI0 + c.di][kJ0] = 99;
        ScanTerrainHeightCell(kI0 + c.di, kJ0);
        EXPECT_EQ(TerrainHeightMap[kI0 + c.di][kJ0], c.value) << c.di;
    }
}

TEST_F(HeightGridsTest, EntryBuildScansTheWholeTerrainMapOnlyWithAMinimap) {
    LoadFloors({{3000, -250, 250, -250, 250}});
    for (auto& row : TerrainHeightMap) row.fill(9);
    NoMinimap = 1;
    BuildObjectHeightGrid();
    EXPECT_EQ(TerrainHeightMap[kI0][kJ0], 9);

    NoMinimap = 0;
    TerrainScanState = {1, 0};  // a rescan under way: the build leaves it to the columns
    BuildObjectHeightGrid();
    EXPECT_EQ(TerrainHeightMap[kI0][kJ0], 9);

    TerrainScanState = {0, 0};
    BuildObjectHeightGrid();
    for (const Cell& c : {Cell{kI0, kJ0}, Cell{kI0 - 1, kJ0 + 1}}) {
        EXPECT_EQ(TerrainHeightMap[c.first][c.second], 12);
    }
    EXPECT_EQ(TerrainHeightMap[kI0 + 1][kJ0], -1);
    EXPECT_EQ(TerrainHeightMap[0][0], -1);
    EXPECT_EQ(TerrainHeightMap[159][159], -1);
}

TEST_F(HeightGridsTest, CrossingAPageRebuildsAndRescansColumnByColumn) {
    SetRow(0, 1, 100.0f, 1.0f);
    Place(0, 1, 0, 27000.0f, 0.0f, 0.0f);  // beyond page 0's window, inside page 1's
    PlayerFramePosition = Vec3{0.0f, 0.0f, 0.0f};
    BuildObjectHeightGrid();
    BuiltGridPage = PlayerGridPage;
    EXPECT_TRUE(MarkedCells().empty());

    // Staying on the page changes nothing.
    NoMinimap = 0;
    ObjectHeightGrid[0][0] = 5;
    PlayerFramePosition = Vec3{9999.0f, 0.0f, 9999.0f};
    UpdateHeightGridPaging();
    EXPECT_EQ(ObjectHeightGrid[0][0], 5);
    EXPECT_EQ(TerrainScanState.flag, 0);
    ObjectHeightGrid[0][0] = 0;

    for (auto& row : TerrainHeightMap) row.fill(7);
    PlayerFramePosition = Vec3{12000.0f, 0.0f, 0.0f};
    UpdateHeightGridPaging();
    EXPECT_EQ(BuiltGridPage.x, 1);
    EXPECT_EQ(BuiltGridPage.z, 0);
    EXPECT_EQ(GridPageOrigin.x, 20000.0f);
    EXPECT_EQ(ObjectHeightGrid[88][kJ0], 100);
    EXPECT_EQ(TerrainScanState.flag, 1);
    EXPECT_EQ(TerrainScanState.cursor, 2);
    EXPECT_EQ(TerrainHeightMap[30][1], -1);   // columns 0 and 1 rescanned (no stage model)
    EXPECT_EQ(TerrainHeightMap[30][2], 7);    // the rest still the previous page's

    for (int frame = 2; frame < 80; ++frame) UpdateHeightGridPaging();
    EXPECT_EQ(TerrainScanState.flag, 1);
    EXPECT_EQ(TerrainHeightMap[30][157], -1);
    EXPECT_EQ(TerrainHeightMap[30][158], 7);
    UpdateHeightGridPaging();  // the 80th step ends the rescan
    EXPECT_EQ(TerrainScanState.flag, 0);
    EXPECT_EQ(TerrainScanState.cursor, 0);
    EXPECT_EQ(TerrainHeightMap[30][159], -1);
    EXPECT_EQ(TerrainHeightMap[88][kJ0], 15);  // under the placed piece

    // Without a minimap a crossing rebuilds the pieces but leaves the terrain map.
    NoMinimap = 1;
    TerrainHeightMap[30][1] = 7;
    PlayerFramePosition = Vec3{0.0f, 0.0f, 0.0f};
    UpdateHeightGridPaging();
    EXPECT_EQ(BuiltGridPage.x, 0);
    EXPECT_TRUE(MarkedCells().empty());
    EXPECT_EQ(TerrainScanState.flag, 0);
    EXPECT_EQ(TerrainHeightMap[30][1], 7);
}

TEST_F(HeightGridsTest, LeavingARoomClearsTheRoomsExtent) {
    for (auto& row : ObjectHeightGrid) row.fill(9);
    for (auto& row : TerrainHeightMap) row.fill(9);
    for (auto& row : TileFloorHeightGrid) row.fill(9);
    ClearRoomHeightGrids(0);
    EXPECT_EQ(ObjectHeightGrid[79][79], 0);
    EXPECT_EQ(TerrainHeightMap[79][0], 0);
    EXPECT_EQ(ObjectHeightGrid[80][0], 9);
    EXPECT_EQ(TerrainHeightMap[0][80], 9);
    EXPECT_EQ(TileFloorHeightGrid[159][159], 0);
    EXPECT_EQ(TileFloorHeightGrid[160][0], 9);

    ClearRoomHeightGrids(20);
    EXPECT_EQ(ObjectHeightGrid[159][159], 0);
    EXPECT_EQ(TerrainHeightMap[159][159], 0);

    // A size beyond the grid clears to its end and no further.
    for (auto& row : ObjectHeightGrid) row.fill(9);
    ClearRoomHeightGrids(100);
    EXPECT_EQ(ObjectHeightGrid[159][159], 0);
    EXPECT_EQ(ObjectHeightGrid[160][160], 9);
}

}  // namespace
