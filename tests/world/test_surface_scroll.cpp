// Special surfaces: copying "uga"/"ugb" triangles out of a stage model, the texture
// snapping, the 100-triangle cap, the drawing's scrolled v and the scroll step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/surface_scroll.h"

namespace {

// A stage of a "floor" object and the named surface objects; surface triangle i lies at
// height 10 * i with the corner texture coordinates (0.05, 0.95), (0.5, 0.5), (0.95, 0.05).
std::string StageMqo(std::initializer_list<std::pair<const char*, int>> surfaces) {
    std::string text =
        "Metasequoia Document\nFormat Text Ver 1.0\n\n"
        "Material 1 {\n\t\"m\" col(1.000 1.000 1.000 1.000)\n}\n"
        "Object \"floor\" {\n\tdepth 0\n\tvertex 3 {\n\t\t0 0 0\n\t\t100 0 0\n\t\t0 0 100\n\t}\n"
        "\tface 1 {\n\t\t3 V(0 1 2) M(0)\n\t}\n}\n";
    for (const auto& [name, triangles] : surfaces) {
        // Triangles share no vertices: n of them declare 3n, and triangle i uses 3i to 3i + 2.
        // Triangle 2 has vertices 6, 7 and 8 at height 20, so a height identifies its triangle.
        text += std::string("Object \"") + name + "\" {\n\tdepth 0\n\tvertex " +
                std::to_string(3 * triangles) + " {\n";
        for (int i = 0; i < triangles; ++i) {
            const std::string y = std::to_string(10 * i);
            text += "\t\t0 " + y + " 0\n\t\t100 " + y + " 0\n\t\t0 " + y + " 100\n";
        }
        text += "\t}\n\tface " + std::to_string(triangles) + " {\n";
        for (int i = 0; i < triangles; ++i) {
            text += "\t\t3 V(" + std::to_string(3 * i) + " " + std::to_string(3 * i + 1) + " " +
                    std::to_string(3 * i + 2) + ") M(0) UV(0.05 0.95 0.5 0.5 0.95 0.05)\n";
        }
        text += "\t}\n}\n";
    }
    return text + "Eof\n";
}

class SpecialSurfacesTest : public ::testing::Test {
protected:
    // The quad is set up afresh because drawing writes into it. Its starting height of 100 lets a
    // test see whether a draw has touched it.
    void SetUp() override {
        ResetGameState();
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
        ResetSpecialSurfaces();
        InitSurfaceQuad(0);
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // Loads the stage and copies its surfaces the way area entry does.
    void EnterStage(std::initializer_list<std::pair<const char*, int>> surfaces, float scale = 1.0f) {
        folder_.write("map/stage.mqo", StageMqo(surfaces));
        const int stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(stage, -1);
        // The scale must be set before the copy, because the copied triangles hold world
        // positions.
        SetModelScale(stage, Vec3{scale, scale, scale});
        AreaModelHandles.stage = stage;
        // A name the stage lacks gives -1, and the checks below then skip the copy, so that table
        // keeps the count of 0 from the reset.
        RoomModelFrames.ugaFrame = FindModelFrame(stage, "uga");
        RoomModelFrames.ugbFrame = FindModelFrame(stage, "ugb");
        if (RoomModelFrames.ugaFrame >= 0) CopySurfaceTriangles(0);
        if (RoomModelFrames.ugbFrame >= 0) CopySurfaceTriangles(1);
    }
    TempFolder folder_;
};

TEST_F(SpecialSurfacesTest, CopiesWorldPositionsAndSnapsTextureCoordinates) {
    EnterStage({{"uga", 3}}, 2.0f);
    const SurfaceTriangleTable& t = SurfaceTriangles[0];
    ASSERT_EQ(t.count, 3);
    for (int i = 0; i < 3; ++i) {
        // Corners are collected and sorted before comparing, so the test does not depend on the
        // order in which a triangle's vertices are stored.
        std::vector<std::pair<float, float>> uv;
        std::vector<float> xs;
        for (const SurfaceVertex& v : t.triangles[i]) {
            EXPECT_FLOAT_EQ(v.y, 20.0f * i);  // scaled by the model transform
            uv.emplace_back(v.u, v.v);
            // Height is checked separately, so x + z is enough to tell the corner at the origin
            // from the other two: 0, 100 and 100 in the file become 0, 200 and 200 at scale 2.
            xs.push_back(v.x + v.z);
        }
        std::sort(uv.begin(), uv.end());
        // 0.05 -> 0, 0.5 -> 0.25, 0.95 -> 0.5.
        EXPECT_EQ(uv, (std::vector<std::pair<float, float>>{{0.0f, 0.5f}, {0.25f, 0.25f}, {0.5f, 0.0f}}));
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, (std::vector<float>{0.0f, 200.0f, 200.0f}));
    }
    EXPECT_EQ(SurfaceTriangles[1].count, 0);
}

TEST_F(SpecialSurfacesTest, KeepsTheFirstHundredTrianglesButCountsThemAll) {
    EnterStage({{"uga", 150}});
    // The count can exceed the number of stored triangles, so code that walks the table has to
    // stop at 100 by itself. The last one kept is triangle 99, at height 10 * 99 = 990.
    EXPECT_EQ(SurfaceTriangles[0].count, 150);
    EXPECT_FLOAT_EQ(SurfaceTriangles[0].triangles[99][0].y, 990.0f);

    // Drawing walks the first hundred: the quad ends on triangle 99.
    DebugOverlayMode = 1;
    // Triangles pass through the one shared quad in turn, so after the call it still holds the
    // last one drawn. That makes the end of the walk visible without looking at the screen.
    DrawSurfaceTriangles(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(SurfaceQuad.vertices[0].position.y, 990.0f);
}

TEST_F(SpecialSurfacesTest, OnlyTheFramesPresentAreCopiedAndDrawn) {
    EnterStage({{"ugb", 2}});
    EXPECT_EQ(RoomModelFrames.ugaFrame, -1);
    EXPECT_EQ(SurfaceTriangles[0].count, 0);
    EXPECT_EQ(SurfaceTriangles[1].count, 2);

    DrawSurfaceTriangles(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(SurfaceQuad.vertices[0].position.y, 100.0f);  // untouched
    DrawSurfaceTriangles(1, 0, 0, 0);
    // The second and last triangle of the surface lies at 10 * 1.
    EXPECT_FLOAT_EQ(SurfaceQuad.vertices[0].position.y, 10.0f);

    // A new area entry forgets the surfaces.
    ResetSpecialSurfaces();
    EXPECT_EQ(RoomModelFrames.ugbFrame, -1);
    EXPECT_EQ(SurfaceTriangles[1].count, 0);
    for (int f : RoomModelFrames.surfaceFrames) EXPECT_EQ(f, -1);
}

TEST_F(SpecialSurfacesTest, DrawnVScrollsByTheOffsetInBothTexturePairs) {
    EnterStage({{"uga", 1}});
    ScrollOffset = 0.3f;
    DrawSurfaceTriangles(0, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        const Vertex3D& v = SurfaceQuad.vertices[k];
        // The offset goes into the drawn copy and not into the table. If drawing changed the
        // stored v, the offset would add up from frame to frame and the sums below would no longer
        // match. For this triangle, stored values 0.5, 0.25 and 0 are drawn as 0.8, 0.55 and 0.3.
        const SurfaceVertex& stored = SurfaceTriangles[0].triangles[0][k];
        EXPECT_FLOAT_EQ(v.u, stored.u);
        EXPECT_FLOAT_EQ(v.v, stored.v + 0.3f);
        EXPECT_FLOAT_EQ(v.su, stored.u);
        EXPECT_FLOAT_EQ(v.sv, stored.v + 0.3f);
    }
    // The fourth vertex and the normals and colours keep what the set-up gave them.
    EXPECT_FLOAT_EQ(SurfaceQuad.vertices[3].position.x, 500.0f);
    EXPECT_FLOAT_EQ(SurfaceQuad.vertices[1].normal.z, -1.0f);
    EXPECT_EQ(SurfaceQuad.vertices[2].diffuse.a, 255);
}

TEST_F(SpecialSurfacesTest, QuadSetUp) {
    const SurfaceQuadData& q = SurfaceQuad;
    // The two triangles share the edge between vertices 1 and 2 and wind the same way. Surface
    // drawing replaces vertices 0 to 2, which are the first of them.
    EXPECT_EQ(q.indices, (std::array<unsigned short, 6>{0, 1, 2, 3, 2, 1}));
    // Read together with the positions below, v runs along x and u along z: vertex 1 at x 500 has
    // v 1, and vertex 2 at z 500 has u 1.
    const float uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    const float xz[4][2] = {{0, 0}, {500, 0}, {0, 500}, {500, 500}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.vertices[i].u, uv[i][0]);
        EXPECT_EQ(q.vertices[i].v, uv[i][1]);
        EXPECT_EQ(q.vertices[i].sv, uv[i][1]);
        EXPECT_EQ(q.vertices[i].position.x, xz[i][0]);
        EXPECT_EQ(q.vertices[i].position.y, 100.0f);
        EXPECT_EQ(q.vertices[i].position.z, xz[i][1]);
        EXPECT_EQ(q.vertices[i].specular.a, 0);
    }
}

TEST_F(SpecialSurfacesTest, ScrollCycleWrapsBeforeReachingHalf) {
    int wraps = 0;
    int firstWrap = 0;
    // At 0.001 a frame, half is reached after about 500 steps. 1200 frames therefore hold wraps
    // near 500 and 1000, while a third would need about 1500.
    for (int frame = 1; frame <= 1200; ++frame) {
        const float before = ScrollOffset;
        AdvanceSurfaceScroll();
        // Checked after every step, so 0.5 itself must not be seen even for one frame. With stored
        // v values up to 0.5, as in this stage, the drawn v stays below 1.
        ASSERT_LT(ScrollOffset, 0.5f);
        if (ScrollOffset < before) {
            // The wrap goes back to exactly 0 and carries no remainder over.
            EXPECT_EQ(ScrollOffset, 0.0f);
            if (wraps++ == 0) firstWrap = frame;
        } else {
            EXPECT_NEAR(ScrollOffset - before, 0.001f, 1e-5f);
        }
    }
    EXPECT_EQ(wraps, 2);
    // One frame of tolerance is needed because 0.001 has no exact float value, so the rounded sum
    // may reach the limit a step early or late.
    EXPECT_NEAR(firstWrap, 500, 1);
}

}  // namespace
