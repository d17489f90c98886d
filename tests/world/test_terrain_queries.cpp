// The collision and terrain queries: near a line, platforms below, wall boxes, lines and
// the ground against a small stage model, the box volumes, the paged grid cells and the
// editor-made block grid.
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
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/terrain_queries.h"

namespace {

// A wall across x = x0 from z0 to z1, from y0 to y1.
Quad WallX(float x0, float z0, float z1, float y0, float y1) {
    return Quad{{{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}}};
}

class TerrainQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    // Loads the stage the way area entry does: collision on the "atari" frame.
    void LoadStage(const std::vector<std::pair<std::string, std::vector<Quad>>>& objects) {
        folder_.write("map/stage.mqo", StageText(objects));
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        RoomModelFrames.collisionFrame = FindModelFrame(AreaModelHandles.stage, "atari");
        ASSERT_GE(RoomModelFrames.collisionFrame, 0);
        SetupModelCollision(AreaModelHandles.stage, RoomModelFrames.collisionFrame, 32, 8, 32);
    }

    void AddBox(int slot, int kind, int x1, int y1, int z1, int x2, int y2, int z2) {
        BoxVolumes.kind[slot] = kind;
        BoxVolumes.x1[slot] = x1;
        BoxVolumes.y1[slot] = y1;
        BoxVolumes.z1[slot] = z1;
        BoxVolumes.x2[slot] = x2;
        BoxVolumes.y2[slot] = y2;
        BoxVolumes.z2[slot] = z2;
        int count = 0;
        for (int b = 0; b < 40; ++b) count += BoxVolumes.kind[b] >= 1 ? 1 : 0;
        BoxVolumes.count = count;
        if (kind == 20) BoxKindFlags[1] = 1;
    }

    TempFolder folder_;
};

// ---------------------------------------------------------------------------
// Near a segment.
// ---------------------------------------------------------------------------
TEST_F(TerrainQueriesTest, NearSegmentMeasuresToTheSegmentWithTenUnitsMargin) {
    struct Case {
        float ax, az, bx, bz, px, pz, reach;
        int near;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 30, 40, 40, 1},        // both ends equal: 50 to the point, reach + 10 = 50
        {0, 0, 0, 0, 30, 40, 39.5f, 0},     // 0.5 short
        {0, 0, 100, 0, 50, 60, 50, 1},      // beside the middle, exactly reach + 10
        {0, 0, 100, 0, 50, -61, 50, 0},     // one unit further
        {0, 0, 100, 0, 160, 0, 50, 1},      // past the end: measured to the end point
        {0, 0, 100, 0, 161, 0, 50, 0},
        {0, 0, 100, 100, 100, 0, 61, 1},    // about 70.7 from the diagonal
        {0, 0, 100, 100, 100, 0, 60.5f, 0},
    };
    for (const Case& c : cases) {
        int out = 7;
        IsNearSegment(c.ax, c.az, c.bx, c.bz, c.px, c.pz, c.reach, out);
        EXPECT_EQ(out, c.near) << c.px << "," << c.pz << " reach " << c.reach;
    }
}

// ---------------------------------------------------------------------------
// Moving platforms.
// ---------------------------------------------------------------------------
TEST_F(TerrainQueriesTest, PlatformBelowNeedsTheFootprintAndTheFallWindow) {
    AreaObjects.wpp[3] = 150;
    AreaObjects.floorX[3] = 1000.0f;
    AreaObjects.floorY[3] = 200.0f;
    AreaObjects.floorZ[3] = 0.0f;
    struct Case {
        float x, y, z, reach, speed, height;
        int row;
    };
    const Case cases[] = {
        {1000, 200, 0, 50, 0, 200, 3},       // on the top
        {1000, 150, 0, 50, 0, 200, 3},       // 50 below, slow
        {1000, 140, 0, 50, -5, -9000, -1},   // 60 below, falling slowly
        {1000, 140, 0, 50, 5, -9000, -1},    // 60 below, rising
        {1000, 140, 0, 50, -11, 200, 3},     // 60 below, falling fast: window 1000
        {1000, -800, 0, 50, -11, 200, 3},
        {1000, -801, 0, 50, -11, -9000, -1},
        {1000, 201, 0, 50, -11, -9000, -1},  // above the top
        {1550, 200, 0, 50, 0, 200, 3},       // footprint edge, x - reach = floorX + 500
        {1551, 200, 0, 50, 0, -9000, -1},
        {1000, 200, -550, 50, 0, 200, 3},
        {1000, 200, -551, 50, 0, -9000, -1},
    };
    for (const Case& c : cases) {
        FloorQueryResult.height = 1.0f;
        FloorQueryResult.row = 9;
        FindPlatformBelow(c.x, c.y, c.z, c.reach, c.speed);
        EXPECT_EQ(FloorQueryResult.height, c.height) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(FloorQueryResult.row, c.row) << c.x << "," << c.y << "," << c.z;
    }
}

TEST_F(TerrainQueriesTest, PlatformBelowKeepsTheLastQualifyingRowAndOnlyPlatformKinds) {
    for (const int row : {2, 7, 9}) {
        AreaObjects.floorX[row] = 0.0f;
        AreaObjects.floorZ[row] = 0.0f;
    }
    AreaObjects.wpp[2] = 159;
    AreaObjects.floorY[2] = 300.0f;
    AreaObjects.wpp[7] = 150;
    AreaObjects.floorY[7] = 100.0f;  // lower, but the higher row
    AreaObjects.wpp[9] = 160;        // not a platform
    AreaObjects.floorY[9] = 120.0f;
    FindPlatformBelow(0.0f, 80.0f, 0.0f, 10.0f, -20.0f);
    EXPECT_EQ(FloorQueryResult.row, 7);
    EXPECT_EQ(FloorQueryResult.height, 100.0f);
}

// ---------------------------------------------------------------------------
// Wall boxes and the box volumes.
// ---------------------------------------------------------------------------
TEST_F(TerrainQueriesTest, WallBoxAnswersOnlyInRoomsWithWallBoxes) {
    AddBox(0, 20, 0, 0, 0, 100, 500, 100);
    int out = 7;
    HitsWallBox(50.0f, 100.0f, 50.0f, 10.0f, out);
    EXPECT_EQ(out, 1);
    BoxKindFlags[1] = 0;  // area entry found none among the first 40
    HitsWallBox(50.0f, 100.0f, 50.0f, 10.0f, out);
    EXPECT_EQ(out, 0);
}

TEST_F(TerrainQueriesTest, WallBoxEdges) {
    AddBox(0, 20, 0, 0, 0, 100, 500, 100);
    struct Case {
        float x, y, z, r;
        int wall;
    };
    const Case cases[] = {
        {-9, 100, 50, 10, 1},    // probe box reaches over x1
        {-10, 100, 50, 10, 0},   // x1 < x + r fails at equality
        {110, 100, 50, 10, 0},
        {109, 100, 50, 10, 1},
        {50, 500, 50, 10, 0},    // at the top: not inside
        {50, 499, 50, 10, 1},
        {50, -10, 50, 10, 1},    // r below the bottom
        {50, -11, 50, 10, 0},
    };
    for (const Case& c : cases) {
        int out = 7;
        HitsWallBox(c.x, c.y, c.z, c.r, out);
        EXPECT_EQ(out, c.wall) << c.x << "," << c.y << "," << c.z;
    }
}

TEST_F(TerrainQueriesTest, BoxWalksExamineEntriesThroughCountInclusive) {
    AddBox(0, 3, 5000, 0, 5000, 5100, 100, 5100);
    BoxVolumes.kind[1] = 20;  // beyond the count of 1, but the walk reads entry 1 too
    BoxVolumes.x1[1] = 0;
    BoxVolumes.x2[1] = 100;
    BoxVolumes.z1[1] = 0;
    BoxVolumes.z2[1] = 100;
    BoxVolumes.y2[1] = 500;
    BoxKindFlags[1] = 1;
    BoxVolumes.kind[2] = 20;  // entry 2 is not read
    BoxVolumes.x1[2] = 1000;
    BoxVolumes.x2[2] = 1100;
    BoxVolumes.z1[2] = 0;
    BoxVolumes.z2[2] = 100;
    BoxVolumes.y2[2] = 500;
    ASSERT_EQ(BoxVolumes.count, 1);
    int out = 0;
    HitsWallBox(50.0f, 100.0f, 50.0f, 10.0f, out);
    EXPECT_EQ(out, 1);
    HitsWallBox(1050.0f, 100.0f, 50.0f, 10.0f, out);
    EXPECT_EQ(out, 0);

    // A count beyond the table stops at its last entry.
    BoxVolumes.count = 1000;
    BoxVolumes.kind[kBoxVolumeSlots - 1] = 20;
    BoxVolumes.x1[kBoxVolumeSlots - 1] = 2000;
    BoxVolumes.x2[kBoxVolumeSlots - 1] = 2100;
    BoxVolumes.z2[kBoxVolumeSlots - 1] = 100;
    BoxVolumes.y2[kBoxVolumeSlots - 1] = 500;
    HitsWallBox(2050.0f, 100.0f, 50.0f, 10.0f, out);
    EXPECT_EQ(out, 1);
}

TEST_F(TerrainQueriesTest, ProbeOnABoxTopIsOutsideAWallButInsideAPlainBox) {
    AddBox(0, 20, 0, 0, 0, 100, 500, 100);
    AddBox(1, 5, 1000, 0, 0, 1100, 500, 100);
    int wall = 7;
    HitsWallBox(50.0f, 500.0f, 50.0f, 25.0f, wall);
    EXPECT_EQ(wall, 0);
    int box = 0;
    ProbeBoxVolumes(1050.0f, 500.0f, 50.0f, 25, box);
    EXPECT_EQ(box, 1);
    ProbeBoxVolumes(1050.0f, 525.0f, 50.0f, 25, box);  // y2 >= y - r still holds
    EXPECT_EQ(box, 1);
    ProbeBoxVolumes(1050.0f, 526.0f, 50.0f, 25, box);
    EXPECT_EQ(box, 0);
    // The wall box itself is not one of the probed kinds.
    ProbeBoxVolumes(50.0f, 100.0f, 50.0f, 25, box);
    EXPECT_EQ(box, 0);
}

TEST_F(TerrainQueriesTest, ProbeBoxVolumesByKind) {
    AddBox(0, 11, 0, 0, 0, 1000, 500, 1000);         // slope along (x1, z1)-(x2, z2)
    AddBox(1, 13, 2000, 0, 0, 3000, 500, 1000);      // slope along (x1, z2)-(x2, z1)
    AddBox(2, 10, 4000, 0, 0, 5000, 500, 1000);      // camera box: never probed
    AddBox(3, 9, 6000, 0, 6000, 5900, 500, 7000);    // corner two below corner one on x
    struct Case {
        float x, y, z;
        int out;
    };
    const Case cases[] = {
        {500, 100, 500, 1},     // on the diagonal
        {500, 100, 530, 1},     // 21 from it: within 25 + 10
        {500, 100, 560, 0},     // 42 from it
        {900, 100, 100, 0},     // in the footprint, far from the diagonal
        {500, 500, 500, 0},     // slopes need y below the top
        {2100, 100, 900, 1},    // kind 13 diagonal
        {2100, 100, 100, 0},
        {4500, 100, 500, 0},
        {5950, 100, 6500, 0},
    };
    for (const Case& c : cases) {
        int out = 7;
        ProbeBoxVolumes(c.x, c.y, c.z, 25, out);
        EXPECT_EQ(out, c.out) << c.x << "," << c.y << "," << c.z;
    }
}

// ---------------------------------------------------------------------------
// The stage model.
// ---------------------------------------------------------------------------
TEST_F(TerrainQueriesTest, GroundProbeFindsTheLowestSurfaceInItsWindowTruncated) {
    LoadStage({{"atari",
                {Floor(100.7f, -500, 500, -500, 500), Floor(200.7f, -500, 500, -500, 500),
                 Floor(-50.7f, 1000, 2000, -500, 500)}},
               {"deco", {Floor(150.0f, -500, 500, -500, 500)}}});
    struct Case {
        float x, y, z, reach;
        int hit;
        float height;
    };
    const Case cases[] = {
        {0, 150, 0, 100, 1, 100},      // both floors inside: the lower one
        {0, 250, 0, 100, 1, 200},      // only the upper one
        {0, 350, 0, 100, 0, 0},
        {1500, 0, 1500, 100, 0, 0},    // beside the floors
        {1500, 0, 0, 100, 1, -50},     // truncated toward zero
        {0, 150, 0, -100, 1, 200},     // a negative reach runs downward: the upper one
    };
    for (const Case& c : cases) {
        int hit = 7;
        float height = 7.0f;
        ProbeGroundHeight(c.x, c.y, c.z, c.reach, hit, height);
        EXPECT_EQ(hit, c.hit) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(height, c.height) << c.x << "," << c.y << "," << c.z;
    }
}

TEST_F(TerrainQueriesTest, StageLinesHitTheCollisionFrameOnly) {
    LoadStage({{"atari", {WallX(500.6f, -500, 500, 0, 1000)}},
               {"deco", {WallX(300.0f, -500, 500, 0, 1000)}}});
    int out = 7;
    HitsStageLine(0.0f, 100.0f, 0.0f, 1000.0f, 100.0f, 0.0f, out);
    EXPECT_EQ(out, 1);
    HitsStageLine(0.0f, 100.0f, 0.0f, 400.0f, 100.0f, 0.0f, out);  // only through the decoration
    EXPECT_EQ(out, 0);

    int hit = 7;
    float x = 7, y = 7, z = 7;
    ProbeStageLine(1000.0f, 100.9f, -20.5f, 0.0f, 100.9f, -20.5f, hit, x, y, z);
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(x, 500.0f);
    EXPECT_EQ(y, 100.0f);
    EXPECT_EQ(z, -20.0f);
    ProbeStageLine(0.0f, 100.0f, 0.0f, 400.0f, 100.0f, 0.0f, hit, x, y, z);
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(z, 0.0f);
}

TEST_F(TerrainQueriesTest, RoomWithoutAStageModelReportsNoHits) {
    AreaModelHandles.stage = -1;
    RoomModelFrames.collisionFrame = -1;
    int out = 7;
    HitsStageLine(0, -1000, 0, 0, 1000, 0, out);
    EXPECT_EQ(out, 0);
    int hit = 7;
    float height = 7.0f;
    ProbeGroundHeight(0, 0, 0, 1000, hit, height);
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(height, 0.0f);
}

TEST_F(TerrainQueriesTest, SurfaceBoxesCountTheStageInsideThem) {
    LoadStage({{"atari", {Floor(100.0f, -500, 3000, -500, 500)}}});
    AddBox(0, 45, 0, 0, -500, 1000, 200, 500);
    int out = 7;
    ProbeBoxVolumes(500.0f, 110.0f, 0.0f, 25, out);   // inside the box, the floor in reach
    EXPECT_EQ(out, 1);
    ProbeBoxVolumes(500.0f, 150.0f, 0.0f, 25, out);   // inside the box, the floor out of reach
    EXPECT_EQ(out, 0);
    ProbeBoxVolumes(2000.0f, 110.0f, 0.0f, 25, out);  // the floor in reach, but no box
    EXPECT_EQ(out, 0);
}

// ---------------------------------------------------------------------------
// The paged grid cells.
// ---------------------------------------------------------------------------
TEST_F(TerrainQueriesTest, GridCellsTruncateTowardZero) {
    struct Case {
        float x, z;
        std::int32_t i, j;
    };
    const Case cases[] = {
        {0, 0, 60, 59},
        {100, 100, 60, 59},       // cell 60 on x and 59 on z start at 0
        {-100, -100, 59, 60},
        {249, 249, 60, 59},
        {251, 251, 61, 58},
        {-14999, 14999, 0, 0},    // the page's corner cell
        {-15001, 0, -1, 59},
        {24999, -24999, 159, 159},
        {25000, -25100, 160, 160},
    };
    for (const Case& c : cases) {
        GetAreaGridHeight(c.x, c.z);
        EXPECT_EQ(GridQueryCell.x, c.i) << c.x << "," << c.z;
        EXPECT_EQ(GridQueryCell.z, c.j) << c.x << "," << c.z;
    }
    // On another page the same point moves by 80 cells.
    GridPageOrigin = {20000.0f, -20000.0f};
    GetAreaGridHeight(20100.0f, -19900.0f);
    EXPECT_EQ(GridQueryCell.x, 60);
    EXPECT_EQ(GridQueryCell.z, 59);
}

TEST_F(TerrainQueriesTest, GridHeightsTypesAndSurfaces) {
    ObjectHeightGrid[60][59] = 800;
    ObjectTagGrid[60][59] = 11;
    AreaTypeGrid[60][59] = 1;

    GetAreaGridHeightAndSurface(100.0f, 100.0f);
    EXPECT_EQ(ScratchInt, 795);
    EXPECT_EQ(GridSurfaceResult, 11);
    GetAreaGridHeight(500.0f, 500.0f);   // an empty cell
    EXPECT_EQ(ScratchInt, -5);
    GridSurfaceResult = 9;
    GetAreaGridHeightAndSurface(30000.0f, 0.0f);  // outside the page
    EXPECT_EQ(ScratchInt, -9005);
    EXPECT_EQ(GridSurfaceResult, 0);
    EXPECT_EQ(GridQueryCell.x, 180);

    int type = 7;
    GetAreaGridType(100.0f, 100.0f, type);
    EXPECT_EQ(type, 1);
    GetAreaGridType(0.0f, 90000.0f, type);
    EXPECT_EQ(type, 0);
    GetAreaGridType(1e30f, -1e30f, type);  // far beyond any page: still just outside
    EXPECT_EQ(type, 0);
}

// ---------------------------------------------------------------------------
// The editor-made block grid.
// ---------------------------------------------------------------------------
TEST_F(TerrainQueriesTest, EditorTileInRoomsWithoutABlockGrid) {
    WallMethod = 20;
    GridQueryCell = {3, 4};
    ScratchInt = 5;
    TileQueryHeight = 5;
    GetEditorMapTile(0.0f, 0.0f);
    EXPECT_EQ(ScratchInt, 20);
    EXPECT_EQ(TileQueryHeight, 0);
    EXPECT_EQ(GridQueryCell.x, 3);
    EXPECT_EQ(GridQueryCell.z, 4);
}

TEST_F(TerrainQueriesTest, EditorTileReadsTheBlockGrid) {
    WallMethod = 30;
    BoxParameter = 100;
    BlockGridKind[30][29] = 3;
    BlockGridHeight[30][29] = 7;
    BlockGridKind[31][28] = 10;  // height from the box parameter
    BlockGridHeight[31][28] = 2;
    BlockGridKind[40][39] = 4;
    BlockGridHeight[40][39] = 9;

    GetEditorMapTile(500.0f, 500.0f);
    EXPECT_EQ(GridQueryCell.x, 30);
    EXPECT_EQ(GridQueryCell.z, 29);
    EXPECT_EQ(ScratchInt, 3);
    EXPECT_EQ(TileQueryHeight, 7);

    GetEditorMapTile(1500.0f, -500.0f);   // toward zero: block 30 holds z -1000 up to 0
    EXPECT_EQ(GridQueryCell.z, 30);
    GetEditorMapTile(1500.0f, 1500.0f);
    EXPECT_EQ(ScratchInt, 10);
    EXPECT_EQ(TileQueryHeight, 100);

    MapSize = 20;  // both indexes shift by 10
    GetEditorMapTile(500.0f, 500.0f);
    EXPECT_EQ(GridQueryCell.x, 40);
    EXPECT_EQ(GridQueryCell.z, 39);
    EXPECT_EQ(ScratchInt, 4);
    EXPECT_EQ(TileQueryHeight, 9);
}

TEST_F(TerrainQueriesTest, EditorTileBeyondTheBlockGridIsNoTile) {
    WallMethod = 30;
    for (auto& row : BlockGridKind) row.fill(5);
    for (auto& row : BlockGridHeight) row.fill(5);
    const std::pair<float, float> points[] = {
        {-31000.0f, 0.0f}, {60000.0f, 0.0f}, {0.0f, -60000.0f}, {0.0f, 40000.0f}, {1e30f, 1e30f}};
    for (const auto& [x, z] : points) {
        ScratchInt = 7;
        TileQueryHeight = 7;
        GetEditorMapTile(x, z);
        EXPECT_EQ(ScratchInt, 0) << x << "," << z;
        EXPECT_EQ(TileQueryHeight, 0) << x << "," << z;
    }
}

}  // namespace
