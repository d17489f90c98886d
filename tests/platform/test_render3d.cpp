// Rendered frames: models where they should be, hidden parts, culling, depth, fog, shadows
// and the screen mapping.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit_3d.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "platform/kit_softimage.h"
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

// A busy frame of 3D stream primitives (overlapping translucent billboards of two pictures,
// blend changes, fog, lines, triangles, a sphere, a model and a 2D rectangle between them)
// gives the same picture drawn in runs as drawn one primitive at a time.
TEST_F(Render3dTest, StreamPrimitivesDrawnInRunsGiveTheSamePicture) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    int images[2];
    for (int k = 0; k < 2; ++k) {
        const int soft = CreateSoftImage(16, 16);
        ASSERT_NE(soft, -1);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                SetSoftImagePixel(soft, x, y, k ? 40 : 250, 16 * x, k ? 230 : 16 * y, (x + y) * 8 + (k ? 5 : 0));
        images[k] = CreateImageFromSoftImage(soft);
        DeleteSoftImage(soft);
        ASSERT_NE(images[k], -1);
    }
    auto frame = [&]() {
        ClearDrawScreen();
        SetFogColor(20, 40, 60);
        SetFogRange(200, 3000);
        for (int i = 0; i < 160; ++i) {
            if (i == 40) SetBlendMode(BlendAlpha, 160);
            if (i == 70) SetFogEnabled(1);
            if (i == 90) DrawModel(m);
            if (i == 100) SetBlendMode(BlendAdd, 200);
            if (i == 110) DrawRectangle(300, 250, 420, 330, GetColorCode(0, 0, 200), 1);
            if (i == 130) SetBlendMode(BlendNone, 255);
            if (i == 140) SetFogEnabled(0);
            const float x = -400.0f + 5.0f * i, y = 100.0f + 40.0f * static_cast<float>((i * 7) % 9 - 4);
            const float z = -200.0f + 3.0f * static_cast<float>((i * 13) % 50);
            DrawBillboard(Vec3{x, y, z}, 0.5f, 0.5f, 120.0f, 0.1f * i, images[(i / 16) % 2], (i / 20) % 3 != 0);
            if (i % 25 == 0) DrawLine3D(Vec3{x, 0, z}, Vec3{x + 100, 300, z}, GetColorCode(255, 255, 0));
            if (i % 33 == 0) DrawTriangle3D(Vec3{x, 0, 50}, Vec3{x + 60, 200, 50}, Vec3{x + 120, 0, 50}, GetColorCode(0, 255, 255), 1);
        }
        DrawSphere3D(Vec3{0, 150, -100}, 60, 8, GetColorCode(255, 0, 255), 0, 1);
        std::vector<std::uint32_t> picture(800 * 600);
        KitReadScreen(picture.data());
        SetBlendMode(BlendNone, 255);
        return picture;
    };
    KitBatch3DStream(false);
    const int calls0 = KitStream3DDrawCalls();
    const std::vector<std::uint32_t> single = frame();
    const int singleCalls = KitStream3DDrawCalls() - calls0;
    KitBatch3DStream(true);
    const int calls1 = KitStream3DDrawCalls();
    const std::vector<std::uint32_t> runs = frame();
    const int runCalls = KitStream3DDrawCalls() - calls1;

    int differing = 0, drawn = 0;
    for (std::size_t p = 0; p < single.size(); ++p) {
        differing += single[p] != runs[p] ? 1 : 0;
        drawn += (single[p] & 0xFFFFFF) != 0 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 20000);   // the frame is busy
    EXPECT_EQ(singleCalls, 160 + 7 + 5 + 1);
    // One draw a stretch of equal state: the billboards' picture, blend and fog changes, the
    // model and the rectangle between them, and each line and triangle with the billboard run
    // it splits. The pictures have no alpha channel (every texel's alpha is 255), so asking
    // for their transparency or not draws the same and splits no run (43 runs when it did).
    EXPECT_EQ(runCalls, 40);
}

// A cols x rows grid of quads over `width` x `depth` units (two triangles each, in rows), its
// height rolling between 0 and `bumps` units: a flat stage when the bumps are low. The
// material's specular part is `specular`.
std::string GridStageMqo(int cols, int rows, int width, int depth, int bumps, const char* specular = "spc(0.0) power(5.00)") {
    std::string text = "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 1 {\n"
                       "\t\"ground\" col(0.5 0.8 0.4 1.0) dif(1.0) amb(0.5) emi(0.0) " + std::string(specular) + "\n}\n"
                       "Object \"ground\" {\n\tdepth 0\n\tvertex " + std::to_string((cols + 1) * (rows + 1)) + " {\n";
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c)
            text += "\t\t" + std::to_string(-width / 2 + width * c / cols) + " " + std::to_string(((r * 7 + c * 3) % 11) * bumps / 10) +
                    " " + std::to_string(-depth / 2 + depth * r / rows) + "\n";
    text += "\t}\n\tface " + std::to_string(cols * rows * 2) + " {\n";
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int v0 = r * (cols + 1) + c, v1 = v0 + 1, v2 = v0 + cols + 1, v3 = v2 + 1;
            text += "\t\t3 V(" + std::to_string(v0) + " " + std::to_string(v2) + " " + std::to_string(v3) + ") M(0)\n";
            text += "\t\t3 V(" + std::to_string(v0) + " " + std::to_string(v3) + " " + std::to_string(v1) + ") M(0)\n";
        }
    return text + "\t}\n}\nEof\n";
}

// A bumpy ground of `cells` x `cells` quads `width` wide, the block stage and the character to
// cast on it, and a shadow map of `mapSize` texels over the ground, lit from `light`.
struct GroundScene {
    int ground, block, caster, map;
};
GroundScene LoadGroundAndCasters(TempFolder& folder, int cells, int width, int mapSize, Vec3 light) {
    folder.write("map/ground.mqo", GridStageMqo(cells, cells, width, width, 40));
    GroundScene s{LoadModelFile(".\\map\\ground.mqo"), LoadModelFile(".\\map\\stage.mqo"),
                  LoadModelFile(".\\chara\\body.x"), CreateShadowMap(mapSize, mapSize)};
    const float half = static_cast<float>(width / 2);
    SetShadowMapArea(s.map, Vec3{-half, -10, -half}, Vec3{half, 1500, half});
    SetShadowMapLightDirection(s.map, light);
    return s;
}

int DifferingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t p = 0; p < a.size(); ++p) n += a[p] != b[p] ? 1 : 0;
    return n;
}

// A shadow pass clears only the texels the casters of the pass before it covered: a large
// stage drawn by runs, a small mesh drawn whole and a skinned, posed character, moving from
// pass to pass under cameras that sample different parts of the map, with a pass of nothing
// among them. After every pass the map holds, texel for texel, what it holds when each pass
// clears every texel it may draw, and the pictures are the same.
TEST_F(Render3dTest, ShadowPassClearingOnlyWhatCastersCoveredLeavesTheSameMap) {
    folder.write("map/big.mqo", GridStageMqo(100, 60, 20000, 12000, 40));
    const int stage = LoadModelFile(".\\map\\big.mqo");
    const int block = LoadModelFile(".\\map\\stage.mqo");
    const int caster = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(stage, -1);
    ASSERT_NE(block, -1);
    ASSERT_NE(caster, -1);
    const int walk = AttachModelAnim(caster, 0);
    const int map = CreateShadowMap(1024, 1024);
    ASSERT_NE(map, -1);
    SetShadowMapLightDirection(map, Vec3{0.6f, -0.7f, 0.3f});
    SetShadowMapArea(map, Vec3{-3000, -10, -3000}, Vec3{3000, 1500, 3000});
    struct Pass {
        Vec3 eye;
        Vec3 casterAt;
        Vec3 blockAt;
        bool withStage;
        bool anything;
    };
    const Pass passes[] = {
        {{0, 600, -1500}, {0, 0, 0}, {400, 0, 300}, true, true},
        {{0, 600, -1500}, {900, 0, -400}, {-700, 200, 600}, true, true},
        {{-1800, 900, 2500}, {-1200, 0, 900}, {0, 0, 0}, false, true},
        {{-1800, 900, 2500}, {0, 0, 0}, {0, 0, 0}, false, false},
        {{2500, 1200, -800}, {1500, 300, 1500}, {1400, 0, -1300}, false, true},
        {{0, 600, -1500}, {-300, 0, 200}, {2600, 0, 2600}, true, true},
    };
    struct Result {
        std::vector<std::vector<float>> maps;
        std::vector<std::vector<std::uint32_t>> pictures;
    };
    auto run = [&](bool castersOnly, int rectangles, bool wholeClears) {
        KitClearShadowCastersOnly(castersOnly);
        KitShadowClearRectangles(rectangles);
        KitClearWholeShadowMaps(wholeClears);
        Result out;
        int n = 0;
        for (const Pass& p : passes) {
            ClearDrawScreen();
            SetCameraPositionAndTarget(p.eye, Vec3{300, 0, 800});
            SetModelPosition(caster, p.casterAt);
            SetModelAnimTime(caster, walk, static_cast<float>(n++ * 7));
            SetModelPosition(block, p.blockAt);
            BeginShadowMapDraw(map);
            if (p.anything) {
                if (p.withStage) DrawModel(stage);
                DrawModel(block);
                DrawModel(caster);
            }
            EndShadowMapDraw();
            SetUseShadowMap(0, map);
            DrawModel(stage);
            DrawModel(block);
            SetUseShadowMap(0, -1);
            DrawModel(caster);
            out.maps.emplace_back();
            EXPECT_TRUE(KitReadShadowMap(map, out.maps.back()));
            out.pictures.emplace_back(800 * 600);
            KitReadScreen(out.pictures.back().data());
        }
        return out;
    };
    const Result whole = run(false, 8, false);
    // What the casters covered kept as one rectangle spanning them, as one each (the caster,
    // the block and the stage's runs apart from one another), and as two for three; the stage's
    // large part cleared by its rectangles or with the whole map.
    struct Way {
        int rectangles;
        bool wholeClears;
    };
    for (const Way way : {Way{1, false}, Way{8, false}, Way{2, false}, Way{8, true}, Way{1, true}}) {
        SCOPED_TRACE(testing::Message() << way.rectangles << " rectangles, whole clears " << way.wholeClears);
        const Result casters = run(true, way.rectangles, way.wholeClears);
        ASSERT_EQ(whole.maps.size(), casters.maps.size());
        for (std::size_t k = 0; k < whole.maps.size(); ++k) {
            int texels = 0, drawnTexels = 0;
            for (std::size_t t = 0; t < whole.maps[k].size(); ++t) {
                texels += whole.maps[k][t] != casters.maps[k][t] ? 1 : 0;
                drawnTexels += whole.maps[k][t] < 1.0f ? 1 : 0;
            }
            EXPECT_EQ(texels, 0) << "pass " << k;
            EXPECT_EQ(DifferingPixels(whole.pictures[k], casters.pictures[k]), 0) << "pass " << k;
            EXPECT_EQ(drawnTexels > 0, passes[k].anything) << "pass " << k;
        }
    }
    KitShadowClearRectangles(8);
    KitClearWholeShadowMaps(true);
    std::vector<float> none{1.0f};
    EXPECT_FALSE(KitReadShadowMap(map + 1, none));   // no such map
    EXPECT_TRUE(none.empty());
    KitClearShadowCastersOnly(true);
}

// Draws whose every fragment has alpha 1 are drawn without blending: over a background of
// many colours, each kind of draw gives the same picture, alpha included, as with blending,
// whether its alpha is 1 or not.
TEST_F(Render3dTest, DrawsOfAlphaOneGiveTheSamePictureWithoutBlending) {
    const int m = LoadModelFile(".\\chara\\body.x");
    const int stage = LoadModelFile(".\\map\\stage.mqo");
    ASSERT_NE(m, -1);
    ASSERT_NE(stage, -1);
    const int soft = CreateSoftImageWithAlpha(16, 16);
    ASSERT_NE(soft, -1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) SetSoftImagePixel(soft, x, y, 250, 16 * x, 16 * y, x < 8 ? 255 : 90);
    const int image = CreateImageFromSoftImage(soft);
    DeleteSoftImage(soft);
    ASSERT_NE(image, -1);
    auto polygons = [&](int alpha) {
        Vertex3D v[4];
        const float xs[4] = {-300, 300, 300, -300}, ys[4] = {-100, -100, 400, 400};
        for (int k = 0; k < 4; ++k) {
            v[k].position = Vec3{xs[k], ys[k], 100};
            v[k].diffuse = ColorU8{static_cast<std::uint8_t>(60 * k), 200, 90, static_cast<std::uint8_t>(k == 2 ? alpha : 255)};
            v[k].u = k == 1 || k == 2 ? 1.0f : 0.0f;
            v[k].v = k >= 2 ? 1.0f : 0.0f;
        }
        const unsigned short idx[6] = {0, 1, 2, 0, 2, 3};
        DrawPolygonsIndexed3D(v, 4, idx, 2, -1, 0);
    };
    struct Case {
        const char* what;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"a lit model", [&] { DrawModel(m); }},
        {"a lit model with fog", [&] { SetFogEnabled(1); DrawModel(stage); DrawModel(m); SetFogEnabled(0); }},
        {"a model at half opacity", [&] { SetModelOpacity(m, 0.5f); DrawModel(m); SetModelOpacity(m, 1.0f); }},
        {"a mesh at a quarter opacity", [&] { SetModelMeshOpacity(stage, 0, 0.25f); DrawModel(stage); SetModelMeshOpacity(stage, 0, 1.0f); }},
        {"blending at 255", [&] { SetBlendMode(BlendAlpha, 255); DrawModel(m); polygons(255); SetBlendMode(BlendNone, 255); }},
        {"blending at 128", [&] { SetBlendMode(BlendAlpha, 128); DrawModel(m); polygons(255); SetBlendMode(BlendNone, 255); }},
        {"adding", [&] { SetBlendMode(BlendAdd, 255); DrawModel(m); polygons(255); SetBlendMode(BlendNone, 255); }},
        {"lines, triangles, a sphere", [&] {
             DrawLine3D(Vec3{-400, 0, 0}, Vec3{400, 300, 0}, GetColorCode(255, 255, 0));
             DrawTriangle3D(Vec3{-200, 0, 50}, Vec3{0, 300, 50}, Vec3{200, 0, 50}, GetColorCode(0, 255, 255), 1);
             DrawSphere3D(Vec3{0, 150, -100}, 120, 8, GetColorCode(255, 0, 255), 0, 1);
         }},
        {"polygons of alpha 255", [&] { polygons(255); }},
        {"polygons with a corner of alpha 40", [&] { polygons(40); }},
        {"billboards, opaque and transparent", [&] {
             DrawBillboard(Vec3{-150, 150, 0}, 0.5f, 0.5f, 300, 0.2f, image, 0);
             DrawBillboard(Vec3{150, 150, 0}, 0.5f, 0.5f, 300, 0.0f, image, 1);
         }},
    };
    SetFogColor(20, 40, 60);
    SetFogRange(200, 1500);
    auto picture = [&](const Case& c) {
        ClearDrawScreen();
        for (int k = 0; k < 12; ++k)
            DrawRectangle(k * 66, 0, k * 66 + 66, 600, GetColorCode(20 * k, 255 - 20 * k, (k * 97) % 256), 1);
        std::vector<std::uint32_t> before(800 * 600), after(800 * 600);
        KitReadScreen(before.data());
        c.draw();
        KitReadScreen(after.data());
        EXPECT_GT(DifferingPixels(before, after), 500);   // the case draws
        return after;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitDrawOpaqueUnblended(false);
        const std::vector<std::uint32_t> blended = picture(c);
        KitDrawOpaqueUnblended(true);
        const std::vector<std::uint32_t> unblended = picture(c);
        EXPECT_EQ(DifferingPixels(blended, unblended), 0);
    }
}

// A material whose specular term adds nothing is drawn by a program without the term, and
// the picture is the one the whole program draws, under a directional and a point light.
TEST_F(Render3dTest, MaterialsWithoutSpecularDrawTheSameWithoutTheTerm) {
    struct Case {
        const char* specular;
        bool highlights;
    };
    const Case cases[] = {
        {"spc(0.0) power(5.00)", false},
        {"spc(0.7) power(0.00)", false},
        {"spc(0.0) power(0.00)", false},
        {"spc(0.7) power(8.00)", true},
    };
    const int lamp = CreatePointLight(Vec3{200, 400, -300}, 3000, 0.5f, 0.0005f, 0.0f);
    ASSERT_NE(lamp, -1);
    SetLightDiffuse(lamp, ColorF{0.9f, 0.6f, 0.3f, 1.0f});
    SetCameraPositionAndTarget(Vec3{0, 900, -1800}, Vec3{0, 0, 0});
    std::vector<std::uint32_t> dull;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.specular);
        folder.write("map/lit" + std::to_string(n) + ".mqo", GridStageMqo(30, 30, 3000, 3000, 300, c.specular));
        const int stage = LoadModelFile((".\\map\\lit" + std::to_string(n++) + ".mqo").c_str());
        ASSERT_NE(stage, -1);
        std::vector<std::uint32_t> whole(800 * 600), left(800 * 600);
        KitLeaveOutZeroSpecular(false);
        ClearDrawScreen();
        DrawModel(stage);
        KitReadScreen(whole.data());
        KitLeaveOutZeroSpecular(true);
        ClearDrawScreen();
        DrawModel(stage);
        KitReadScreen(left.data());
        EXPECT_EQ(DifferingPixels(whole, left), 0);
        if (dull.empty()) dull = left;
        EXPECT_EQ(DifferingPixels(dull, left) > 1000, c.highlights);
        DeleteModel(stage);
    }
}

// A mesh drawn whole (a small block, a skinned character) that lies wholly outside the view,
// or in a shadow pass beside the part of the map the view samples, sends nothing, and the
// picture is the one of sending it; one in view, or casting into the view, is sent whole.
TEST_F(Render3dTest, WholeMeshesOutsideTheViewSendNothing) {
    const auto [ground, block, caster, map] = LoadGroundAndCasters(folder, 30, 6000, 1024, Vec3{0.6f, -0.7f, 0.3f});
    ASSERT_TRUE(ground != -1 && block != -1 && caster != -1 && map != -1);
    struct Case {
        const char* what;
        Vec3 at;
        bool cast, shown;   // sent by the shadow pass, by the picture
    };
    const Case cases[] = {
        {"in view", {200, 0, 300}, true, true},
        {"behind the camera", {0, 0, -6000}, false, false},
        {"far beside the view", {-30000, 0, 0}, false, false},
        {"beside the view, its shadow in it", {-3700, 900, 300}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetModelPosition(block, c.at);
        SetModelPosition(caster, VectorAdd(c.at, Vec3{0, 0, 300}));
        auto frame = [&](bool culling, long long& cast, long long& shown) {
            KitCullMeshChunks(culling);
            ClearDrawScreen();
            SetCameraPositionAndTarget(Vec3{0, 600, -1500}, Vec3{0, 0, 800});
            long long before = KitMeshTrianglesDrawn();
            BeginShadowMapDraw(map);
            DrawModel(block);
            DrawModel(caster);
            EndShadowMapDraw();
            cast = KitMeshTrianglesDrawn() - before;
            SetUseShadowMap(0, map);
            DrawModel(ground);
            SetUseShadowMap(0, -1);
            before = KitMeshTrianglesDrawn();
            DrawModel(block);
            DrawModel(caster);
            shown = KitMeshTrianglesDrawn() - before;
            std::vector<std::uint32_t> out(800 * 600);
            KitReadScreen(out.data());
            return out;
        };
        long long whole = 0, wholeShown = 0, cast = 0, shown = 0;
        const std::vector<std::uint32_t> all = frame(false, whole, wholeShown);
        const std::vector<std::uint32_t> some = frame(true, cast, shown);
        EXPECT_EQ(DifferingPixels(all, some), 0);
        EXPECT_EQ(whole, wholeShown);
        EXPECT_EQ(cast, c.cast ? whole : 0);
        EXPECT_EQ(shown, c.shown ? whole : 0);
    }
    KitCullMeshChunks(true);
}

// A large stage drawn by the runs of triangles its view and its light can see, and a shadow
// pass that draws only the part of its map the view can sample, give the same picture as the
// whole stage and the whole map, and send fewer triangles.
TEST_F(Render3dTest, LargeMeshCulledByRunsGivesTheSamePicture) {
    // A 100 x 60 grid of quads (12,000 triangles) over 20,000 x 12,000 units, in rows, with a
    // post of one quad standing on it to cast a shadow.
    std::string text = "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 1 {\n"
                       "\t\"ground\" col(0.5 0.8 0.4 1.0) dif(1.0) amb(0.5) emi(0.0) spc(0.0) power(5.00)\n}\n"
                       "Object \"ground\" {\n\tdepth 0\n\tvertex 6161 {\n";
    for (int r = 0; r <= 60; ++r)
        for (int c = 0; c <= 100; ++c)
            text += "\t\t" + std::to_string(-10000 + 200 * c) + " " + std::to_string(((r * 7 + c * 3) % 11) * 4) + " " +
                    std::to_string(-6000 + 200 * r) + "\n";
    text += "\t}\n\tface 12000 {\n";
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 100; ++c) {
            const int v0 = r * 101 + c, v1 = v0 + 1, v2 = v0 + 101, v3 = v2 + 1;
            text += "\t\t3 V(" + std::to_string(v0) + " " + std::to_string(v2) + " " + std::to_string(v3) + ") M(0)\n";
            text += "\t\t3 V(" + std::to_string(v0) + " " + std::to_string(v3) + " " + std::to_string(v1) + ") M(0)\n";
        }
    text += "\t}\n}\nEof\n";
    folder.write("map/big.mqo", text);
    const int stage = LoadModelFile(".\\map\\big.mqo");
    ASSERT_NE(stage, -1);
    const int caster = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(caster, -1);
    const int map = CreateShadowMap(1024, 1024);
    ASSERT_NE(map, -1);
    // A low light: the ground's bumps shade one another all over the view.
    SetShadowMapLightDirection(map, Vec3{1.0f, -0.12f, 0.3f});
    SetShadowMapArea(map, Vec3{-2000, -10, -2000}, Vec3{2000, 800, 2000});
    // The shadow pass under the camera `passEye`, the picture under `eye`.
    auto frame = [&](Vec3 passEye, Vec3 eye, int use = 0) {
        ClearDrawScreen();
        SetCameraPositionAndTarget(passEye, Vec3{300, 0, 800});
        BeginShadowMapDraw(map);
        DrawModel(stage);
        DrawModel(caster);
        EndShadowMapDraw();
        SetCameraPositionAndTarget(eye, Vec3{300, 0, 800});
        SetUseShadowMap(0, use == 0 ? map : -1);
        DrawModel(stage);
        SetUseShadowMap(0, -1);
        DrawModel(caster);
        std::vector<std::uint32_t> picture(800 * 600);
        KitReadScreen(picture.data());
        return picture;
    };
    auto differing = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int n = 0;
        for (std::size_t p = 0; p < a.size(); ++p) n += a[p] != b[p] ? 1 : 0;
        return n;
    };
    const Vec3 eye{0, 600, -1500}, aside{-1800, 900, 2500};
    KitCullMeshChunks(false);
    KitClipShadowPass(false);
    long long sent = KitMeshTrianglesDrawn();
    const std::vector<std::uint32_t> whole = frame(eye, eye);
    const long long wholeSent = KitMeshTrianglesDrawn() - sent;
    const std::vector<std::uint32_t> wholeAside = frame(aside, aside);
    const std::vector<std::uint32_t> wholeAgain = frame(eye, eye);
    // What the whole passes left in the map is wiped first: a pass with nothing in it.
    BeginShadowMapDraw(map);
    EndShadowMapDraw();
    KitCullMeshChunks(true);
    KitClipShadowPass(true);
    sent = KitMeshTrianglesDrawn();
    const std::vector<std::uint32_t> culled = frame(eye, eye);
    const long long culledSent = KitMeshTrianglesDrawn() - sent;
    EXPECT_EQ(differing(whole, wholeAgain), 0);
    EXPECT_GT(differing(whole, frame(eye, eye, -1)), 20000);   // the shadows show
    EXPECT_EQ(differing(whole, culled), 0);
    EXPECT_EQ(wholeSent, 2 * (12000 + 4));
    EXPECT_LT(culledSent, wholeSent * 3 / 4);
    EXPECT_GT(Green(KitReadScreenPixel(400, 500)), 0);   // the ground is in the picture
    EXPECT_EQ(differing(wholeAside, frame(aside, aside)), 0);
    EXPECT_EQ(KitShadowPassMisses(), 0);
    // A picture under a camera that sees past what the pass drew for: the passes after it
    // draw the whole map again.
    frame(eye, aside);
    EXPECT_EQ(KitShadowPassMisses(), 1);
    EXPECT_EQ(differing(wholeAside, frame(aside, aside)), 0);
    EXPECT_EQ(differing(wholeAside, frame(eye, aside)), 0);
    EXPECT_EQ(KitShadowPassMisses(), 1);

    // A pass clears only part of the map, yet nothing an earlier pass drew for another view
    // stays outside it: sampled past it, the map reads as if freshly cleared before the pass.
    KitClipShadowPass(true);
    frame(aside, aside);
    const std::vector<std::uint32_t> afterAnotherView = frame(eye, aside);
    KitClipShadowPass(false);
    BeginShadowMapDraw(map);
    EndShadowMapDraw();
    KitClipShadowPass(true);
    const std::vector<std::uint32_t> afterWipe = frame(eye, aside);
    EXPECT_EQ(differing(afterAnotherView, afterWipe), 0);
    EXPECT_GT(differing(afterWipe, wholeAside), 0);   // the map was sampled past the pass
}

// A large stage is cut into runs by its largest extent, so that a flat one is cut into
// stretches of ground as a hilly one is, not into runs of a triangle or two; each cut draws
// the same picture as the whole stage.
TEST_F(Render3dTest, LargeStagesAreCutIntoStretchesWhateverTheirHeight) {
    struct Case {
        const char* what;
        int cols, rows, width, depth, bumps;
    };
    const Case cases[] = {
        {"flat ground with low bumps", 100, 60, 20000, 12000, 40},
        {"hills", 100, 60, 20000, 12000, 1500},
        {"a long narrow road", 400, 8, 40000, 800, 20},
        {"quite flat", 80, 80, 16000, 16000, 0},
    };
    SetCameraPositionAndTarget(Vec3{-3000, 1200, -3000}, Vec3{1000, 0, 1500});
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = "map/grid" + std::to_string(n) + ".mqo";
        folder.write(path, GridStageMqo(c.cols, c.rows, c.width, c.depth, c.bumps));
        const int stage = LoadModelFile((".\\map\\grid" + std::to_string(n++) + ".mqo").c_str());
        ASSERT_NE(stage, -1);
        const int triangles = c.cols * c.rows * 2;
        EXPECT_EQ(KitModelCullingRuns(stage), 0);   // cut when first drawn
        std::vector<std::uint32_t> cut(800 * 600), whole(800 * 600);
        ClearDrawScreen();
        DrawModel(stage);
        KitReadScreen(cut.data());
        const int runs = KitModelCullingRuns(stage);
        EXPECT_GE(runs, 8);
        EXPECT_LE(runs, triangles / 16) << runs << " runs";
        KitCullMeshChunks(false);
        ClearDrawScreen();
        DrawModel(stage);
        KitReadScreen(whole.data());
        KitCullMeshChunks(true);
        EXPECT_EQ(DifferingPixels(cut, whole), 0);
        DeleteModel(stage);
    }
    EXPECT_EQ(KitModelCullingRuns(-1), -1);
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

// The runs of a lit stage that no shadow can reach (the shadow map holds the cleared depth
// wherever they can read it) are drawn by the program without the lookups: the picture is the
// one of looking up everywhere, the shadows still fall, and only the runs near the casters'
// shadows keep the lookups. The casters move from one case to the next, and what is left out
// follows this frame's pass; with nothing cast, the whole stage goes without the lookups.
TEST_F(Render3dTest, StageRunsNoShadowReachesDrawTheSameWithoutTheLookups) {
    const auto [ground, block, caster, map] = LoadGroundAndCasters(folder, 70, 8000, 2048, Vec3{0.5f, -0.8f, 0.2f});
    ASSERT_TRUE(ground != -1 && block != -1 && caster != -1 && map != -1);
    struct Case {
        const char* what;
        Vec3 at;
        bool casts;
    };
    const Case cases[] = {
        {"casters in the middle", {0, 0, 600}, true},
        {"casters to one side", {-2400, 0, 1800}, true},
        {"nothing cast", {0, 0, 600}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetModelPosition(block, c.at);
        SetModelPosition(caster, VectorAdd(c.at, Vec3{400, 0, 0}));
        // The frame's picture, with the triangles drawn lit and those of them left without the lookups.
        auto frame = [&](bool leaveOut, bool shadows, long long& free, long long& lit) {
            KitLeaveOutShadowFreeLookups(leaveOut);
            ClearDrawScreen();
            SetCameraPositionAndTarget(Vec3{0, 1800, -2600}, Vec3{0, 0, 900});
            BeginShadowMapDraw(map);
            if (c.casts) {
                DrawModelFrame(block, 1);
                DrawModel(caster);
            }
            EndShadowMapDraw();
            const long long freeBefore = KitShadowFreeTrianglesDrawn(), litBefore = KitMeshTrianglesDrawn();
            SetUseShadowMap(0, shadows ? map : -1);
            DrawModel(ground);
            DrawModelFrame(block, 1);
            DrawModel(caster);
            SetUseShadowMap(0, -1);
            free = KitShadowFreeTrianglesDrawn() - freeBefore;
            lit = KitMeshTrianglesDrawn() - litBefore;
            std::vector<std::uint32_t> out(800 * 600);
            KitReadScreen(out.data());
            return out;
        };
        long long free = 0, lit = 0, freeUnshadowed = 0, litUnshadowed = 0;
        const std::vector<std::uint32_t> everywhere = frame(false, true, free, lit);
        EXPECT_EQ(free, 0);
        const std::vector<std::uint32_t> leftOut = frame(true, true, free, lit);
        const std::vector<std::uint32_t> unshadowed = frame(true, false, freeUnshadowed, litUnshadowed);
        EXPECT_EQ(DifferingPixels(everywhere, leftOut), 0);
        EXPECT_EQ(freeUnshadowed, 0);   // no map sampled: nothing to leave out
        if (c.casts) {
            EXPECT_GT(DifferingPixels(leftOut, unshadowed), 100);   // the shadows fall
            EXPECT_GT(free, lit / 2);
            EXPECT_LT(free, lit);
        } else {
            EXPECT_EQ(DifferingPixels(leftOut, unshadowed), 0);
            EXPECT_EQ(free, lit);
        }
    }
    EXPECT_GT(KitModelCullingRuns(ground), 8);
    KitLeaveOutShadowFreeLookups(true);
}

// Something that binds the draw screen again between a shadow pass's casters (choosing the
// screen, a 2D batch drawn out) does not send the rest of the casters into the screen: each
// still casts its shadow.
TEST_F(Render3dTest, CastersAfterTheScreenIsBoundAgainStillDrawIntoTheShadowMap) {
    const int stage = LoadModelFile(".\\map\\stage.mqo");
    ASSERT_NE(stage, -1);
    const int map = CreateShadowMap(1024, 1024);
    ASSERT_NE(map, -1);
    SetShadowMapArea(map, Vec3{-1000, -1, -1000}, Vec3{1000, 1000, 1000});
    SetShadowMapLightDirection(map, Vec3{0, -1, 0});
    SetCameraPositionAndTarget(Vec3{0, 2000, -2000}, Vec3{0, 0, 0});
    struct Case {
        const char* what;
        std::function<void()> between;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the screen chosen again", [] { SetDrawScreen(BackBufferScreen); }},
        {"a 2D batch drawn out", [] {
             DrawRectangle(0, 0, 10, 10, GetColorCode(0, 0, 255), 1);
             KitReadScreenPixel(0, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearDrawScreen();
        ASSERT_EQ(BeginShadowMapDraw(map), 0);
        c.between();
        DrawModelFrame(stage, 1);   // the block casts
        EndShadowMapDraw();
        SetUseShadowMap(0, map);
        DrawModelFrame(stage, 0);   // the floor receives
        SetUseShadowMap(0, -1);
        const int under = Green(At(Vec3{0, 0, 0}));
        const int open = Green(At(Vec3{600, 0, 0}));
        EXPECT_GT(open, 60);
        EXPECT_LT(under, open * 0.7);
    }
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
