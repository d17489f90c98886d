// Rebuilding the wall, floor and terrain grids from a room's tiles, blocks and box volumes.
#include <gtest/gtest.h>

#include "devtools/derived_map_rebuild.h"
#include "heroine/player_state.h"
#include "support/game_state.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/scenery_models.h"

namespace {

// Tile (60, 60) has its centre at (250, -250) and its quarter cells at [40..41][40..41].
constexpr int kA = 60, kB = 60, kI = 40, kJ = 40;

// The members are public because the room table below calls them through a reference to this class
// from inside a derived test, where protected access would not compile.
class DerivedMapRebuildTest : public ::testing::Test {
public:
    // Also called by hand inside the loops below, to give each case a fresh room. RoomLimits[0] is
    // the base floor height, 0 unless a test changes it.
    void SetUp() override {
        ResetGameState();
        RoomLimits[0] = 0.0f;
    }
    // A tile covers 2 x 2 quarter cells and tile 40 starts at cell 0, so tile 60 starts at (60 -
    // 40) * 2 = 40.
    void Tile(int kind, int turn, int a = kA, int b = kB) {
        TileKindGrid[a][b] = static_cast<std::uint8_t>(kind);
        TileTurnGrid[a][b] = static_cast<std::uint8_t>(turn);
    }
    // Takes two opposite corners, the lower x and z first, and the height of the top. The count
    // grows to the highest number used, so numbers should be given without gaps.
    void Box(int n, int kind, int x1, int z1, int x2, int z2, int top) {
        BoxVolumes.kind[n] = kind;
        BoxVolumes.x1[n] = x1;
        BoxVolumes.z1[n] = z1;
        BoxVolumes.x2[n] = x2;
        BoxVolumes.z2[n] = z2;
        BoxVolumes.y2[n] = top;
        BoxVolumes.count = std::max(BoxVolumes.count, n + 1);
    }
    // A placed piece of prop set A's row 1, `height` tall, which raises only its own cell.
    void Piece(float x, float z, float height) {
        PropRowInfo[0].rowHeight[1] = height;
        PropRowInfo[0].shapeCode[1] = 1.0f;
        PlacedPieces.kind[0] = 1;
        PlacedPieces.x[0] = x;
        PlacedPieces.z[0] = z;
    }
    // Quarter cells Q00, Q01, Q10, Q11 of the test tile.
    std::array<int, 4> Quarters() {
        // The order matches the expected arrays: the first pair is the lower i, the second pair
        // the higher.
        return {ObjectHeightGrid[kI][kJ], ObjectHeightGrid[kI][kJ + 1], ObjectHeightGrid[kI + 1][kJ],
                ObjectHeightGrid[kI + 1][kJ + 1]};
    }
};

TEST_F(DerivedMapRebuildTest, FixedWallsByKindIdAndTurn) {
    struct Case {
        int kind, id, turn;
        std::array<int, 4> want;
    };
    // Kinds 10 and 111 fill all four quarters with 10000 whatever the turn. For the others, the
    // large object id decides the shape and the turn decides which quarters it lands on: kind 2
    // with id 1 fills the lower i half at turn 0, the higher half at turn 2 and nothing at turn 4.
    const Case cases[] = {
        {10, 0, 0, {10000, 10000, 10000, 10000}},
        {10, 105, 6, {10000, 10000, 10000, 10000}},
        {111, 2, 2, {10000, 10000, 10000, 10000}},
        {2, 1, 2, {0, 0, 100, 100}},
        {2, 1, 0, {100, 100, 0, 0}},
        {2, 1, 4, {0, 0, 0, 0}},
        {4, 3, 2, {0, 0, 0, 100}},
        {6, 4, 0, {100, 0, 0, 0}},
        {6, 3, 6, {100, 100, 100, 100}},
        {3, 4, 2, {100, 100, 0, 0}},
        {7, 50, 4, {25, 25, 25, 25}},
        {7, 100, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " id " << c.id << " turn " << c.turn);
        // Without a fresh state, the walls and ids of the case before would still be in the grids.
        SetUp();
        ModelCacheIds[5] = static_cast<std::int8_t>(c.id);
        Tile(c.kind, c.turn);
        RebuildDerivedMaps();
        EXPECT_EQ(Quarters(), c.want);
    }
}

TEST_F(DerivedMapRebuildTest, MazeBlockWallsFollowTheWallTableAndTurn) {
    ModelCacheIds[5] = 105;
    // Loaded here first, because the test searches the table for a suitable block kind instead of
    // fixing one.
    LoadMazeBlockWallTable(105);
    int k = 1;
    while (k <= 9 && MazeBlockWallTable.flags[k][0] == 0) ++k;
    // If the search finds nothing, k ends at 10; stopping here keeps that from being used as an
    // index.
    ASSERT_LE(k, 9) << "a block kind with a wall on side 0";
    const int h = MazeBlockWallTable.height[k];
    ASSERT_GT(h, 0);
    Tile(k, 0);
    // Two tiles further is four quarter cells further, so the three blocks don't touch each
    // other's cells.
    Tile(k, 2, kA + 2, kB);
    Tile(k, 4, kA + 4, kB);
    RebuildDerivedMaps();
    EXPECT_EQ(ObjectHeightGrid[kI][kJ], h);                // turn 0: side 0 on Q00
    EXPECT_EQ(ObjectHeightGrid[kI + 4 + 1][kJ + 1], h);    // turn 2: side 0 on Q11
    for (int di = 0; di < 2; ++di) {
        for (int dj = 0; dj < 2; ++dj) EXPECT_EQ(ObjectHeightGrid[kI + 8 + di][kJ + dj], 0);  // turn 4: none
    }
}

TEST_F(DerivedMapRebuildTest, EachHigherBoxTopRaisesTheFloorAndAddsToTheQuarters) {
    Tile(1, 4);
    // Traced from floor 0: top 500 raises the floor to 500 and adds 500 to the quarters; top 1000
    // is above that, so the floor becomes 1000 and the quarters 1500. The 800 is below the floor
    // by then, and kind 9 doesn't count. The order of the boxes therefore matters.
    Box(0, 1, 0, -1000, 1000, 0, 500);
    Box(1, 1, 0, -1000, 1000, 0, 1000);
    Box(2, 1, 0, -1000, 1000, 0, 800);   // lower than the floor so far: nothing
    Box(3, 9, 0, -1000, 1000, 0, 3000);  // not a layout box
    RebuildDerivedMaps();
    EXPECT_EQ(TileFloorHeightGrid[kA][kB], 1000);
    EXPECT_EQ(Quarters(), (std::array<int, 4>{1500, 1500, 1500, 1500}));
}

TEST_F(DerivedMapRebuildTest, BoxTopAtTheBaseFloorOrBoxEdgeOnTheCentreChangesNothing) {
    RoomLimits[0] = -250.0f;
    Tile(1, 4);
    // A top level with the floor is not above it, so it adds nothing. The floor itself is still
    // written as the base, -250, while the quarters stay at 0.
    Box(0, 1, 0, -1000, 1000, 0, -250);
    Box(1, 1, 250, -1000, 1000, 0, 2000);  // x1 == centre x: not strictly inside
    RebuildDerivedMaps();
    EXPECT_EQ(TileFloorHeightGrid[kA][kB], -250);
    EXPECT_EQ(Quarters(), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(DerivedMapRebuildTest, BlockHeightGivesTheFloorWhenTheRoomHasABlockGrid) {
    BlockGridPresent = 1;
    Tile(2, 4);
    Box(0, 1, 0, -1000, 1000, 0, 700);
    // One block covers 2 x 2 tiles, hence the halved index. A height step is worth 100, so 3 gives
    // 300, and the box top of 700 is ignored.
    BlockGridHeight[kA / 2][kB / 2] = 3;
    RebuildDerivedMaps();
    EXPECT_EQ(TileFloorHeightGrid[kA][kB], 300);
    EXPECT_EQ(Quarters(), (std::array<int, 4>{300, 300, 300, 300})) << "boxes add nothing with a block grid";
}

TEST_F(DerivedMapRebuildTest, KindOneGetsNoFloorWithLargeObjectThreeOrFour) {
    for (int id : {3, 4}) {
        SCOPED_TRACE(id);
        SetUp();
        ModelCacheIds[5] = static_cast<std::int8_t>(id);
        Tile(1, 4);
        // A value no rebuild would give here: finding it afterwards proves that the floor was
        // skipped, not written as 0.
        TileFloorHeightGrid[kA][kB] = 77;
        Box(0, 1, 0, -1000, 1000, 0, 600);
        RebuildDerivedMaps();
        EXPECT_EQ(TileFloorHeightGrid[kA][kB], 77);
        EXPECT_EQ(Quarters(), (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(FloorSkipKinds[1], kFloorSkipMark);
    }
}

TEST_F(DerivedMapRebuildTest, TerrainClassesFromBoxesBlocksAndWalls) {
    // Cell (i, j) has its centre at (250 i - 9875, 9875 - 250 j).
    Box(0, 1, -10000, 0, 0, 10000, 5000);  // cells i < 40, j < 40
    Box(1, 2, 0, 0, 10000, 10000, 200);    // cells i >= 40, j < 40
    RebuildDerivedMaps();
    // Cell 10, 10 is centred at (-7375, 7375), inside the first box. Cell 50, 10 lies in the
    // second box and cell 10, 50 in neither; both get 0.
    EXPECT_EQ(TerrainHeightMap[10][10], 15);
    EXPECT_EQ(TerrainHeightMap[50][10], 0);
    EXPECT_EQ(TerrainHeightMap[10][50], 0);

    // The boxes stay in place for this second rebuild, so the block classes are laid over the box
    // classes.
    BlockGridPresent = 1;
    // Block 20 starts at cell 0 and each block covers four cells, so block 22 starts at (22 - 20)
    // * 4 = 8.
    BlockGridKind[20][20] = 0;   // cells 0..3
    BlockGridKind[21][20] = 10;  // cells 4..7
    BlockGridKind[22][20] = 5;
    BlockGridHeight[22][20] = 7;  // cells 8..11
    BlockGridKind[23][20] = 5;
    Piece(-14750.0f, 14250.0f, 1.0f);  // a placed piece raises cell [1][2] to 1
    RebuildDerivedMaps();
    EXPECT_EQ(TerrainHeightMap[0][0], 90);
    EXPECT_EQ(TerrainHeightMap[1][2], 15) << "an object height wins over no floor";
    EXPECT_EQ(TerrainHeightMap[5][0], 15);
    EXPECT_EQ(TerrainHeightMap[9][0], 7);
    EXPECT_EQ(TerrainHeightMap[13][0], 15) << "no block height: the box class stays";
}

// Rebuilding reads the room and writes the grids, so a second run must not take its own earlier
// results as input, for instance by adding a box top to heights already raised.
TEST_F(DerivedMapRebuildTest, RebuildingTwiceGivesTheMapsOfOneRebuild) {
    struct Room {
        const char* what;
        void (*lay)(DerivedMapRebuildTest&);
    };
    const Room rooms[] = {
        {"a box floor of 1000", [](DerivedMapRebuildTest& t) {
             t.Tile(1, 4);
             t.Box(0, 1, 0, -1000, 1000, 0, 1000);
         }},
        {"two box tops", [](DerivedMapRebuildTest& t) {
             t.Tile(1, 4);
             t.Box(0, 1, 0, -1000, 1000, 0, 500);
             t.Box(1, 1, 0, -1000, 1000, 0, 1000);
         }},
        {"a block grid", [](DerivedMapRebuildTest& t) {
             BlockGridPresent = 1;
             t.Tile(2, 4);
             BlockGridHeight[kA / 2][kB / 2] = 3;
         }},
        {"walls and a maze", [](DerivedMapRebuildTest& t) {
             ModelCacheIds[5] = 1;
             t.Tile(2, 2);
             t.Tile(10, 0, kA + 2, kB);
         }},
        {"a placed piece beside a floor", [](DerivedMapRebuildTest& t) {
             t.Tile(1, 4);
             t.Box(0, 1, 0, -1000, 1000, 0, 700);
             t.Piece(-14750.0f, 14250.0f, 400.0f);  // raises cell [1][2]
         }},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.what);
        SetUp();
        room.lay(*this);
        RebuildDerivedMaps();
        // Copies, taken before the second run overwrites the grids.
        const HeightGridInt heights = ObjectHeightGrid;
        const auto floors = TileFloorHeightGrid;
        const HeightGridByte terrain = TerrainHeightMap;
        RebuildDerivedMaps();
        EXPECT_TRUE(ObjectHeightGrid == heights);
        EXPECT_TRUE(TileFloorHeightGrid == floors);
        EXPECT_TRUE(TerrainHeightMap == terrain);
    }
    // The floor of 1000 stays 1000 however often the layout page is left.
    SetUp();
    rooms[0].lay(*this);
    // If each rebuild added to the last, the quarters would reach 3000 here instead of 1000.
    for (int i = 0; i < 3; ++i) RebuildDerivedMaps();
    EXPECT_EQ(Quarters(), (std::array<int, 4>{1000, 1000, 1000, 1000}));
}

TEST_F(DerivedMapRebuildTest, LargeRoomsSetTheOriginOffsetAndStayInsideTheGrids) {
    MapSize = 20;
    // Tiles 40 and 119 are the two ends of the covered range: they map to quarter cells 0 and (119
    // - 40) * 2 + 1 = 159, the first and last of the grid.
    Tile(10, 0, 119, 119);
    Tile(10, 0, 40, 40);
    RebuildDerivedMaps();
    EXPECT_EQ(MapOriginOffset, 10000);
    EXPECT_EQ(ObjectHeightGrid[159][159], 10000);
    EXPECT_EQ(ObjectHeightGrid[0][0], 10000);

    SetUp();
    MapSize = 60;  // a range past the grids is held to them
    Tile(10, 0, 119, 119);
    RebuildDerivedMaps();
    EXPECT_EQ(ObjectHeightGrid[159][159], 10000);
}

}  // namespace
