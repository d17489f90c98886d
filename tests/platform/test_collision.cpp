// Collision grids and the plain geometric tests.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/test_model_fixtures.h"
#include "support/temp_folder.h"

namespace {

class CollisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteAllModels();
        SetGameFolder(folder.path().string().c_str());
        folder.write("map/stage.mqo", MqoModelText);
        model = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(model, -1);
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    TempFolder folder;
    int model = -1;
};

TEST_F(CollisionTest, LineReportsTheHitNearestItsStart) {
    ASSERT_EQ(SetupModelCollision(model, -1, 32, 8, 32), 0);
    CollisionLineResult down = CollideModelWithLine(model, -1, Vec3{0, 1000, 0}, Vec3{0, -100, 0});
    ASSERT_EQ(down.hit, 1);
    EXPECT_NEAR(down.position.y, 300.0f, 1e-3f);   // the block above the floor
    EXPECT_EQ(down.frame, 1);
    EXPECT_EQ(down.material, 1);
    CollisionLineResult up = CollideModelWithLine(model, -1, Vec3{0, -100, 0}, Vec3{0, 1000, 0});
    ASSERT_EQ(up.hit, 1);
    EXPECT_NEAR(up.position.y, 0.0f, 1e-3f);
    EXPECT_NEAR(up.normal.y, 1.0f, 1e-5f);
    // Beside the block only the floor is hit; a slanted line too.
    CollisionLineResult beside = CollideModelWithLine(model, -1, Vec3{500, 1000, 500}, Vec3{400, -100, 300});
    ASSERT_EQ(beside.hit, 1);
    EXPECT_NEAR(beside.position.y, 0.0f, 1e-3f);
    EXPECT_EQ(CollideModelWithLine(model, -1, Vec3{0, 1000, 0}, Vec3{0, 500, 0}).hit, 0);
    EXPECT_EQ(CollideModelWithLine(model, -1, Vec3{5000, 10, 0}, Vec3{5000, -10, 0}).hit, 0);
    // A frame's own grid holds that frame's polygons (and its children's).
    EXPECT_NEAR(CollideModelWithLine(model, 1, Vec3{0, -100, 0}, Vec3{0, 1000, 0}).position.y, 300.0f, 1e-3f);
}

// Queries far outside the grid (a position from a damaged file, say) find nothing and never
// turn a huge coordinate into a cell number; a model that spans nearly all floats still sets up.
TEST_F(CollisionTest, FarAwayAndNotANumberQueriesFindNothing) {
    ASSERT_EQ(SetupModelCollision(model, -1, 32, 8, 32), 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vec3 far[] = {{1e30f, 0, 0}, {-1e30f, 5, 1e30f}, {0, 3e38f, 0}, {nan, 0, 0}, {0, nan, nan}};
    for (const Vec3& p : far) {
        EXPECT_EQ(CollideModelWithLine(model, -1, p, Vec3{p.x, p.y - 10, p.z}).hit, 0);
        CollisionResultList sphere = CollideModelWithSphere(model, -1, p, 50.0f);
        EXPECT_EQ(sphere.count, 0);
        FreeCollisionResultList(&sphere);
        CollisionResultList capsule = CollideModelWithCapsule(model, -1, p, Vec3{0, 0, 0}, 50.0f);
        FreeCollisionResultList(&capsule);
    }

    std::string wide = MqoModelText;
    wide.replace(wide.find("-1000.0000 0.0000 -1000.0000"), 28, "-3.0e38 0.0000 -3.0e38");
    folder.write("map/wide.mqo", wide);
    const int huge = LoadModelFile(".\\map\\wide.mqo");
    ASSERT_NE(huge, -1);
    EXPECT_EQ(SetupModelCollision(huge, -1, 32, 8, 32), 0);
    CollideModelWithLine(huge, -1, Vec3{0, 1000, 0}, Vec3{0, -100, 0});
}

TEST_F(CollisionTest, GridFollowsTheModelTransformAtSetupAndKeepsHiddenParts) {
    SetModelPosition(model, Vec3{0, 50, 0});
    SetModelFrameVisible(model, 1, 0);
    SetModelMeshVisible(model, 0, 0);
    ASSERT_EQ(SetupModelCollision(model, -1, 8, 8, 8), 0);
    CollisionLineResult down = CollideModelWithLine(model, -1, Vec3{0, 1000, 0}, Vec3{0, -100, 0});
    ASSERT_EQ(down.hit, 1);
    EXPECT_NEAR(down.position.y, 350.0f, 1e-3f);
    // Probes along shared edges and through vertices still hit the floor.
    for (float x : {-1000.0f, 0.0f, 250.0f, 999.999f})
        EXPECT_EQ(CollideModelWithLine(model, 0, Vec3{x, 100, x}, Vec3{x, -100, x}).hit, 1) << x;
}

TEST_F(CollisionTest, SphereListsTouchedPolygonsInAFixedOrder) {
    CollisionResultList list = CollideModelWithSphere(model, -1, Vec3{0, 10, 0}, 50);
    ASSERT_EQ(list.count, 2);   // both floor triangles meet at the centre
    for (int i = 0; i < list.count; ++i) {
        EXPECT_EQ(list.polygons[i].mesh, 0);
        EXPECT_EQ(list.polygons[i].polygonIndex, i);
        EXPECT_NEAR(list.polygons[i].normal.y, 1.0f, 1e-5f);
        EXPECT_NEAR(list.polygons[i].hitPosition.y, 0.0f, 1e-4f);
    }
    EXPECT_FLOAT_EQ(list.polygons[0].position[0].x, -1000.0f);
    FreeCollisionResultList(&list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.polygons, nullptr);

    CollisionResultList both = CollideModelWithSphere(model, -1, Vec3{90, 150, 90}, 160);
    ASSERT_EQ(both.count, 4);
    EXPECT_EQ(both.polygons[0].mesh, 0);
    EXPECT_EQ(both.polygons[3].mesh, 1);
    FreeCollisionResultList(&both);
    CollisionResultList none = CollideModelWithSphere(model, -1, Vec3{0, 150, 0}, 100);
    EXPECT_EQ(none.count, 0);
    FreeCollisionResultList(&none);
    EXPECT_EQ(CollideModelWithSphere(-1, -1, Vec3{}, 10).count, 0);
}

TEST(GeometryTest, LineTriangle) {
    const Vec3 a{0, 0, 0}, b{0, 0, 10}, c{10, 0, 0};
    struct Case { Vec3 from, to; int hit; float x; };
    const Case cases[] = {
        {{2, 5, 2}, {2, -5, 2}, 1, 2},     // through the face, from above
        {{2, -5, 2}, {2, 5, 2}, 1, 2},     // from below: both faces count
        {{8, 5, 8}, {8, -5, 8}, 0, 0},     // outside the hypotenuse
        {{2, 5, 2}, {2, 1, 2}, 0, 0},      // stops short
        {{-5, 0.5f, 2}, {15, 0.5f, 2}, 0, 0},   // parallel
        {{0, 5, 0}, {0, -5, 0}, 1, 0},     // through a corner
    };
    for (const Case& k : cases) {
        const HitResult r = HitLineTriangle(k.from, k.to, a, b, c);
        EXPECT_EQ(r.hit, k.hit);
        if (k.hit) {
            EXPECT_NEAR(r.position.y, 0.0f, 1e-5f);
            EXPECT_NEAR(r.position.x, k.x, 1e-5f);
        }
    }
}

TEST(GeometryTest, CapsuleTriangle) {
    // An upright wall in the x = 0 plane, 0..100 on y and z.
    const Vec3 p{0, 0, 0}, q{0, 100, 0}, r{0, 0, 100};
    struct Case { Vec3 a, b; float radius; int hit; };
    const Case cases[] = {
        {{-50, 10, 20}, {50, 10, 20}, 1, 1},       // pierces the face
        {{30, 0, 20}, {30, 50, 20}, 20, 0},        // parallel, 30 away, radius 20
        {{30, 0, 20}, {30, 50, 20}, 35, 1},        // the same with radius 35
        {{10, -40, 20}, {10, -30, 20}, 35, 1},     // only the end sphere reaches the bottom edge
        {{10, -40, 20}, {10, -30, 20}, 25, 0},
        {{-20, 60, 60}, {20, 60, 60}, 5, 0},       // beyond the slanted edge
        {{-20, 60, 60}, {20, 60, 60}, 15, 1},      // near it: the distance is about 14.1
    };
    for (const Case& k : cases) EXPECT_EQ(HitCapsuleTriangle(k.a, k.b, k.radius, p, q, r), k.hit);
    EXPECT_EQ(HitSphereTriangle(Vec3{5, 50, 20}, 6, p, q, r), 1);
    EXPECT_EQ(HitSphereTriangle(Vec3{5, 50, 20}, 4, p, q, r), 0);
}

}  // namespace
