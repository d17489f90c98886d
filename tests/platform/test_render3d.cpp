// Rendered frames: models where they should be, hidden parts, culling, depth, fog, shadows
// and the screen mapping.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/kit_3d.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "platform/kit_system.h"
#include "platform/kit_test.h"
#include "platform/test_model_fixtures.h"
#include "support/temp_folder.h"

namespace {

int Red(std::uint32_t p) { return (p >> 16) & 255; }
int Green(std::uint32_t p) { return (p >> 8) & 255; }
int Blue(std::uint32_t p) { return p & 255; }

class Render3dTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        SetGameFolder(folder.path().string().c_str());
        folder.write("chara/body.x", XModelText);
        folder.write("map/stage.mqo", MqoModelText);
        SetDrawScreen(BackBufferScreen);
        SetBackgroundColor(0, 0, 0);
        ClearDrawScreen();
        SetCameraPositionAndTarget(Vec3{0, 100, -1000}, Vec3{0, 100, 0});
    }
    void TearDown() override {
        ShutdownLibrary();
        SetGameFolder(nullptr);
    }
    std::uint32_t At(Vec3 world) {
        const Vec3 s = WorldToScreen(world);
        return KitReadScreenPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    TempFolder folder;
};

TEST_F(Render3dTest, ModelColoursShowWhereTheModelIsAndNowhereElse) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    ASSERT_EQ(DrawModel(m), 0);
    const std::uint32_t centre = KitReadScreenPixel(400, 300);
    EXPECT_GT(Red(centre), 100);
    EXPECT_LT(Green(centre), 20);
    // The skinned quad lies on +x, so it shows on the right: the picture is not mirrored.
    const Vec3 skin = WorldToScreen(Vec3{200, 100, 0});
    EXPECT_GT(skin.x, 450.0f);
    const std::uint32_t right = KitReadScreenPixel(static_cast<int>(skin.x), static_cast<int>(skin.y));
    EXPECT_GT(Blue(right), 100);
    EXPECT_LT(Red(right), 20);
    // +y shows upwards.
    EXPECT_LT(WorldToScreen(Vec3{0, 140, 0}).y, 300.0f);
    EXPECT_EQ(KitReadScreenPixel(20, 20) & 0xFFFFFF, 0u);
    EXPECT_EQ(KitReadScreenPixel(400, 100) & 0xFFFFFF, 0u);

    // A motion moves the skinned part with its bone.
    const int walk = AttachModelAnim(m, 0, -1, 1);
    SetModelAnimTime(m, walk, 10);
    ClearDrawScreen();
    DrawModel(m);
    EXPECT_GT(Blue(At(Vec3{200, 190, 0})), 100);
    EXPECT_EQ(At(Vec3{200, 60, 0}) & 0xFFFFFF, 0u);
}

TEST_F(Render3dTest, HiddenMeshesAndFramesAreNotDrawnByAnyCall) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    SetModelMeshVisible(m, 0, 0);
    DrawModel(m);
    DrawModelMesh(m, 0);
    DrawModelFrame(m, 1);
    EXPECT_EQ(KitReadScreenPixel(400, 300) & 0xFFFFFF, 0u);
    EXPECT_GT(Blue(At(Vec3{200, 100, 0})), 100);   // the other mesh still draws
    SetModelMeshVisible(m, 0, 1);
    SetModelFrameVisible(m, 1, 0);
    DrawModelMesh(m, 0);
    EXPECT_EQ(KitReadScreenPixel(400, 300) & 0xFFFFFF, 0u);
    SetModelFrameVisible(m, 1, 1);
    DrawModelFrame(m, 1);
    EXPECT_GT(Red(KitReadScreenPixel(400, 300)), 100);
}

TEST_F(Render3dTest, BackFacesAreCulledPerMesh) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    SetCameraPositionAndTarget(Vec3{0, 100, 1000}, Vec3{0, 100, 0});   // from behind
    DrawModel(m);
    EXPECT_EQ(KitReadScreenPixel(400, 300) & 0xFFFFFF, 0u);
    SetModelMeshBackfaceCulling(m, 0, 0);
    DrawModel(m);
    EXPECT_GT(Red(KitReadScreenPixel(400, 300)), 0);
}

TEST_F(Render3dTest, PrimitivesFollowTheDepthSwitchesAndFog) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    DrawModel(m);
    const std::uint32_t green = GetColorCode(0, 255, 0);
    const Vec3 a{-200, 0, 100}, b{0, 300, 100}, c{200, 0, 100};   // behind the red quad
    DrawTriangle3D(a, b, c, green, 1);
    EXPECT_GT(Red(KitReadScreenPixel(400, 300)), 100);
    EXPECT_EQ(Green(At(Vec3{0, 20, 100})), 255);   // below the quad the triangle shows
    SetZBufferUse3D(0);
    DrawTriangle3D(a, b, c, green, 1);
    SetZBufferUse3D(1);
    EXPECT_EQ(Green(KitReadScreenPixel(400, 300)), 255);

    // Linear fog: at the end of the range only the fog colour is left.
    ClearDrawScreen();
    SetFogColor(255, 255, 255);
    SetFogRange(0, 500);   // set while fog is off
    SetFogEnabled(1);
    DrawModel(m);
    SetFogEnabled(0);
    EXPECT_EQ(KitReadScreenPixel(400, 300) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Render3dTest, ShadowMapDarkensTheFloorUnderACaster) {
    const int stage = LoadModelFile(".\\map\\stage.mqo");
    ASSERT_NE(stage, -1);
    const int map = CreateShadowMap(2048, 2048);
    ASSERT_NE(map, -1);
    SetShadowMapArea(map, Vec3{-1000, -1, -1000}, Vec3{1000, 1000, 1000});
    SetShadowMapLightDirection(map, Vec3{0, -1, 0});
    SetCameraPositionAndTarget(Vec3{0, 2000, -2000}, Vec3{0, 0, 0});
    ASSERT_EQ(BeginShadowMapDraw(map), 0);
    DrawModelFrame(stage, 1);   // the block casts
    EndShadowMapDraw();
    SetUseShadowMap(0, map);
    DrawModelFrame(stage, 0);   // the floor receives
    SetUseShadowMap(0, -1);
    const int under = Green(At(Vec3{0, 0, 0}));
    const int open = Green(At(Vec3{600, 0, 0}));
    EXPECT_GT(open, 60);
    EXPECT_LT(under, open * 0.7);
    // Without the map the floor is even.
    ClearDrawScreen();
    DrawModelFrame(stage, 0);
    EXPECT_NEAR(Green(At(Vec3{0, 0, 0})), Green(At(Vec3{600, 0, 0})), 2);
    EXPECT_EQ(DeleteShadowMap(map), 0);
    EXPECT_EQ(SetUseShadowMap(0, map), -1);
}

TEST_F(Render3dTest, WorldToScreenDepthRule) {
    SetCameraPositionAndTarget(Vec3{0, 0, 0}, Vec3{0, 0, 100});
    SetCameraNearFar(50, 60000);
    const Vec3 centre = WorldToScreen(Vec3{0, 0, 1000});
    EXPECT_NEAR(centre.x, 400.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.0f, 1e-3f);
    EXPECT_GT(centre.z, 0.0f);
    EXPECT_LT(centre.z, 1.0f);
    EXPECT_NEAR(WorldToScreen(Vec3{0, 0, 50}).z, 0.0f, 1e-5f);
    EXPECT_NEAR(WorldToScreen(Vec3{0, 0, 60000}).z, 1.0f, 1e-5f);
    for (float z : {-10.0f, -500.0f, -100000.0f, 0.0f, 20.0f}) {
        const float d = WorldToScreen(Vec3{0, 0, z}).z;
        EXPECT_FALSE(d > 0.0f && d < 1.0f) << z;
    }
    EXPECT_GT(WorldToScreen(Vec3{0, 0, 70000}).z, 1.0f);
    // The clip range can change between two projections of one frame.
    SetCameraNearFar(50, 65000);
    EXPECT_LT(WorldToScreen(Vec3{0, 0, 62000}).z, 1.0f);
    // Back from the screen at both depths onto the same ray.
    const Vec3 nearPoint = ScreenToWorld(Vec3{600, 150, 0});
    const Vec3 farPoint = ScreenToWorld(Vec3{600, 150, 1});
    EXPECT_NEAR(nearPoint.z, 50.0f, 0.05f);
    EXPECT_NEAR(farPoint.z, 65000.0f, 65.0f);
    const Vec3 back = WorldToScreen(farPoint);
    EXPECT_NEAR(back.x, 600.0f, 0.5f);
    EXPECT_NEAR(back.y, 150.0f, 0.5f);
    EXPECT_GT(nearPoint.x, 0.0f);   // right of centre is +x
    EXPECT_GT(nearPoint.y, 0.0f);   // above centre is +y
}

}  // namespace
