// The terrain map a build scans from the stage model is the map the first way gives: each
// cell's 22 windows probed one by one from the top with ProbeGroundHeight, value for value.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "heroine/player_state.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/terrain_queries.h"

namespace {

// The first way, for one cell of the window as it stands after a build.
std::int8_t FirstWayTerrainClass(int i, int j) {
    const float cx = GridPageOrigin.x - 10000.0f + 125.0f + static_cast<float>(i - GridCellOffset.x) * 250.0f;
    const float cz = GridPageOrigin.z + 10000.0f - 125.0f - static_cast<float>(j - GridCellOffset.z) * 250.0f;
    std::int8_t value = -1;
    for (int k = 0; k < 22; ++k) {
        int hit = 0;
        float height = 0.0f;
        ProbeGroundHeight(cx, 5000.0f - 250.0f * static_cast<float>(k), cz, 249.0f, hit, height);
        if (hit == 0) continue;
        const std::int32_t level = TruncToInt(static_cast<double>(height) * 0.004);
        value = static_cast<std::int8_t>(level > 15 ? 15 : level < 0 ? 1 : level);
        break;
    }
    if (ObjectHeightGrid[i][j] > 0) value = 15;
    return value;
}

// Tiles of 250 units whose corners sit on cell centres (so probes run through vertices and
// along shared edges), their corner heights on and beside the windows' ends; on some tiles a
// second floor higher up, an upright wall through the centres, a degenerate triangle, or a
// small triangle inside the cell off its centre.
std::string AwkwardTerrain() {
    const float heights[] = {1, 249, 250, 251, 499, 500, 501, -1, -249, -250, -251, -499, -500, 750,
                             3999, 4000, 5249, 5250, 0, 124.5f, 1249};
    constexpr int kHeights = sizeof heights / sizeof heights[0];
    std::vector<std::string> vertices, faces;
    auto vertex = [&](float x, float y, float z) {
        std::ostringstream s;
        s << x << ' ' << y << ' ' << z;
        vertices.push_back(s.str());
        return static_cast<int>(vertices.size()) - 1;
    };
    auto face = [&](int a, int b, int c) {
        faces.push_back("3 V(" + std::to_string(a) + ' ' + std::to_string(b) + ' ' + std::to_string(c) + ") M(0)");
    };
    for (int a = -30; a < 30; ++a) {
        for (int b = -30; b < 30; ++b) {
            const float x0 = 125.0f + 250.0f * a, z0 = 125.0f + 250.0f * b;
            auto h = [&](int da, int db) { return heights[((a + da) * 7 + (b + db) * 3 + 1000) % kHeights]; };
            const int v0 = vertex(x0, h(0, 0), z0), v1 = vertex(x0 + 250, h(1, 0), z0);
            const int v2 = vertex(x0 + 250, h(1, 1), z0 + 250), v3 = vertex(x0, h(0, 1), z0 + 250);
            face(v0, v3, v2);
            face(v0, v2, v1);
            const int kind = (a * 5 + b * 11 + 300) % 7;
            if (kind == 0) {   // a second floor three windows up
                const float y = h(0, 0) + 750.0f;
                face(vertex(x0, y, z0), vertex(x0, y, z0 + 250), vertex(x0 + 250, y, z0 + 250));
            } else if (kind == 1) {   // an upright wall along x = x0
                face(vertex(x0, -300, z0), vertex(x0, 900, z0), vertex(x0, 900, z0 + 250));
            } else if (kind == 2) {   // a corner twice, at the centre
                const int c = vertex(x0, 260, z0);
                face(c, c, vertex(x0 + 250, 260, z0));
            } else if (kind == 3) {   // inside the cell around its centre, off the lattice
                face(vertex(x0 - 60, 1010, z0 - 40), vertex(x0 - 50, 1020, z0 + 70), vertex(x0 + 80, 990, z0 + 10));
            }
        }
    }
    std::ostringstream s;
    s << "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 1 {\n\t\"g\" col(1 1 1 1)\n}\n"
      << "Object \"atari\" {\n\tdepth 0\n\tvertex " << vertices.size() << " {\n";
    for (const std::string& v : vertices) s << "\t\t" << v << '\n';
    s << "\t}\n\tface " << faces.size() << " {\n";
    for (const std::string& f : faces) s << "\t\t" << f << '\n';
    s << "\t}\n}\nEof\n";
    return s.str();
}

class TerrainMapScan : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        DeleteAllModels();
        SetGameFolder(folder.path().c_str());
        NoMinimap = 0;
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // Builds the grids with the heroine at (x, z) and compares every cell's class.
    static void ExpectFirstWayMap(float x, float z) {
        SCOPED_TRACE("heroine at " + std::to_string(x) + ", " + std::to_string(z));
        PlayerFramePosition = Vec3{x, 0.0f, z};
        TerrainScanState = {0, 0};
        BuildObjectHeightGrid();
        int differ = 0, surfaces = 0;
        for (int i = 0; i < kHeightGridCells; ++i)
            for (int j = 0; j < kHeightGridCells; ++j) {
                const std::int8_t expected = FirstWayTerrainClass(i, j);
                if (TerrainHeightMap[i][j] != expected) ++differ;
                if (expected >= 0) ++surfaces;
            }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(surfaces, 0);
    }
    TempFolder folder;
};

TEST_F(TerrainMapScan, AwkwardStagesGiveTheFirstWaysMap) {
    folder.write("map/stage.mqo", AwkwardTerrain());
    AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
    ASSERT_NE(AreaModelHandles.stage, -1);
    RoomModelFrames.collisionFrame = 0;
    SetupModelCollision(AreaModelHandles.stage, 0, 32, 8, 32);
    ExpectFirstWayMap(0.0f, 0.0f);
    ObjectHeightGrid[70][70] = 5;              // a piece's cell keeps its mark through a rescan
    for (int j = 0; j < kHeightGridCells; ++j) ScanTerrainHeightCell(70, j);
    EXPECT_EQ(TerrainHeightMap[70][70], 15);
    // Scaled up, the stage reaches past the top window and below the bottom one.
    SetModelScale(AreaModelHandles.stage, Vec3{4, 4, 4});
    SetupModelCollision(AreaModelHandles.stage, 0, 32, 8, 32);
    ExpectFirstWayMap(0.0f, 0.0f);
}

TEST_F(TerrainMapScan, NoStageOrAnEmptyFrameGivesNoSurfaceAnywhere) {
    AreaModelHandles.stage = -1;
    PlayerFramePosition = Vec3{};
    BuildObjectHeightGrid();
    EXPECT_EQ(TerrainHeightMap[80][80], -1);
    folder.write("map/flat.mqo",
                 "Metasequoia Document\nFormat Text Ver 1.0\nObject \"atari\" {\n\tdepth 0\n\tvertex 3 {\n\t\t0 0 0\n"
                 "\t\t1 0 0\n\t\t0 0 1\n\t}\n}\nEof\n");
    AreaModelHandles.stage = LoadModelFile(".\\map\\flat.mqo");
    ASSERT_NE(AreaModelHandles.stage, -1);
    RoomModelFrames.collisionFrame = 0;
    BuildObjectHeightGrid();
    for (int i = 0; i < kHeightGridCells; i += 9)
        for (int j = 0; j < kHeightGridCells; j += 7) EXPECT_EQ(TerrainHeightMap[i][j], -1);
}

}  // namespace
