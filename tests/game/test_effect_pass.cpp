// The pickups and the depth-sorted effect pass, drawn headless and read back: far objects
// before near ones, bullets first within a bucket and then particles and shots by slot, the
// near and far cut-offs, the per-slot drawn marks, skipped frames, the coin's spin and the
// bullet and shot sprite rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/ui_images.h"
#include "game/effect_pass.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/drawing_fixture.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

constexpr float kPi = 3.14159265f;

// Two frames with one small triangle each (meshes 0 and 1).
std::string TwoMeshModel() {
    std::string text = "xof 0303txt 0032\n";
    for (int m = 0; m < 2; ++m) {
        const std::string n = std::to_string(m);
        text += "Frame F" + n + " {\n FrameTransformMatrix {\n"
                "  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n }\n"
                " Mesh M" + n + " {\n  3;\n  0.0;0.0;0.0;,\n  1.0;0.0;0.0;,\n  0.0;1.0;0.0;;\n"
                "  1;\n  3;0,1,2;;\n }\n}\n";
    }
    return text;
}

const std::uint32_t kRed = Rgb(255, 0, 0);
const std::uint32_t kGreen = Rgb(0, 255, 0);
const std::uint32_t kBlue = Rgb(0, 0, 255);

class EffectPass : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        LookAtTheOrigin();
        CameraPosition = Vec3{0.0f, 0.0f, -1000.0f};
        Clear();
        // Sheets of flat cells: hibana1 cell 0 red, cell 1 green; tama01 cell c its own colour;
        // koudan cells blue.
        EffectCells.hibana1[0] = FlatImage(kRed);
        EffectCells.hibana1[1] = FlatImage(kGreen);
        for (int c = 0; c < 8; ++c) EffectCells.tama01[c] = FlatImage(Tama01Colour(c));
        for (int c = 0; c < 16; ++c) EffectCells.koudan[c] = FlatImage(kBlue);
    }
    void TearDown() override { DeleteAllImages(); }

    static std::uint32_t Tama01Colour(int cell) { return Rgb(40 + 25 * cell, 200 - 20 * cell, 60); }
    // A live particle of kind 109 (red) or 110 at age 3 (green) at depth z on the view axis.
    static void Particle(int slot, bool green, float z) {
        const std::size_t s = static_cast<std::size_t>(slot);
        ParticlePool.kind[s] = green ? 110 : 109;
        ParticlePool.age[s] = green ? 3 : 0;
        ParticlePool.x[s] = 0.0f;
        ParticlePool.y[s] = 0.0f;
        ParticlePool.z[s] = z;
    }
};

TEST_F(EffectPass, FartherBucketsAreDrawnFirstWhateverTheSlotOrder) {
    // Slot 0 near, slot 1 far: the near one must end on top.
    Particle(0, true, -400.0f);  // 600 units: bucket 2
    Particle(1, false, 0.0f);    // 1000 units: bucket 4
    DrawEffectPass();
    EXPECT_EQ(Centre(), kGreen);
    EXPECT_EQ(ParticlePool.depthBucket[0], 2);
    EXPECT_EQ(ParticlePool.depthBucket[1], 4);

    ClearDrawScreen();
    Particle(0, true, 0.0f);
    Particle(1, false, -400.0f);
    DrawEffectPass();
    EXPECT_EQ(Centre(), kRed);
}

TEST_F(EffectPass, WithinOneBucketBulletsComeFirstThenParticlesAndShotsAlternateBySlot) {
    struct Case {
        const char* what;
        int particleSlot;  // red particle
        int shotSlot;      // blue shot: kind 50 with cell 0 draws koudan cell 0
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"shot 0 after particle 0", 0, 0, kBlue},
        {"particle 1 after shot 0", 1, 0, kRed},
        {"shot 1 after particle 1", 1, 1, kBlue},
        {"particle 30 after shot 29", 30, 29, kRed},
    };
    for (const Case& c : cases) {
        ResetCombatState();
        ClearDrawScreen();
        Particle(c.particleSlot, false, 0.0f);
        const std::size_t s = static_cast<std::size_t>(c.shotSlot);
        ShotPool.kind[s] = 50;
        ShotPool.extra[s] = 0;
        DrawEffectPass();
        EXPECT_EQ(Centre(), c.expected) << c.what;
    }
    // A bullet in the same bucket is drawn before every particle and shot.
    ResetCombatState();
    ClearDrawScreen();
    Particle(0, false, 0.0f);
    BulletPool.kind[119] = 1;
    BulletPool.subKind[119] = 0;
    DrawEffectPass();
    EXPECT_EQ(Centre(), kRed);
}

TEST_F(EffectPass, NearAndFarCutOffsAndTheDrawnMarks) {
    struct Case {
        float distance;
        std::int32_t bucket;
        bool drawn;
    };
    const Case cases[] = {
        {400.0f, 1, false}, {510.0f, 2, true}, {12700.0f, 50, true}, {12760.0f, 51, false},
    };
    for (const Case& c : cases) {
        ResetCombatState();
        ClearDrawScreen();
        // Kind 9: kihon01 cell 19, 480 wide, big enough to see at 12,700 units.
        EffectCells.kihon01[19] = EffectCells.hibana1[0];
        ParticlePool.kind[5] = 9;
        ParticlePool.z[5] = c.distance - 1000.0f;
        DrawEffectPass();
        EXPECT_EQ(ParticlePool.depthBucket[5], c.bucket) << c.distance;
        EXPECT_EQ(ParticlePool.drawnThisFrame[5], c.drawn ? 1 : 0) << c.distance;
        EXPECT_EQ(Centre(), c.drawn ? kRed : 0u) << c.distance;
        // Free slots of every pool are marked drawn; a live slot that was not drawn is not.
        EXPECT_EQ(ParticlePool.drawnThisFrame[4], 1);
        EXPECT_EQ(BulletPool.drawnThisFrame[0], 1);
        EXPECT_EQ(ShotPool.drawnThisFrame[29], 1);
    }
}

TEST_F(EffectPass, ANonFinitePositionGetsNoBucketAndIsNeverDrawn) {
    ParticlePool.kind[0] = 109;
    ParticlePool.x[0] = std::nanf("");
    BulletPool.kind[0] = 1;
    BulletPool.z[0] = 1.0e30f;
    DrawEffectPass();
    EXPECT_EQ(ParticlePool.drawnThisFrame[0], 0);
    EXPECT_EQ(BulletPool.drawnThisFrame[0], 0);
    EXPECT_GT(ParticlePool.depthBucket[0], 50);
    EXPECT_GT(BulletPool.depthBucket[0], 50);
}

TEST_F(EffectPass, ASkippedFrameKeepsTheKeysButDrawsNoSortedObject) {
    Particle(0, false, 0.0f);
    FrameSkip.skipFlag = 1;
    DrawEffectPass();
    EXPECT_EQ(Centre(), 0u);
    EXPECT_EQ(ParticlePool.depthBucket[0], 4);
    EXPECT_EQ(ParticlePool.drawnThisFrame[0], 0);
    EXPECT_EQ(ParticlePool.drawnThisFrame[1], 1);
}

TEST_F(EffectPass, ACoinSpinsByItsTimerAndTheSecondKindStandsStill) {
    TempFolder folder;
    folder.write("coin.x", TwoMeshModel());
    SetGameFolder(folder.path().string().c_str());
    AreaModelHandles.coin = LoadModelFile(".\\coin.x");
    SetGameFolder(nullptr);
    ASSERT_NE(AreaModelHandles.coin, -1);
    FrameSkip.skipFlag = 1;  // drops are drawn on skipped frames too
    for (int timer : {0, 3, 7}) {
        DropPool = {};
        DropPool.kind[2] = 1;
        DropPool.frame[2] = timer;
        DropPool.x[2] = 100.0f;
        DrawEffectPass();
        EXPECT_NEAR(GetModelRotation(AreaModelHandles.coin).y, timer * 45.0f * kPi / 180.0f, 1e-4f);
        EXPECT_FLOAT_EQ(GetModelPosition(AreaModelHandles.coin).x, 100.0f);
    }
    DropPool.kind[2] = 2;
    DropPool.frame[2] = 5;
    DrawEffectPass();
    EXPECT_FLOAT_EQ(GetModelRotation(AreaModelHandles.coin).y, 0.0f);
    DeleteModel(AreaModelHandles.coin);
}

TEST_F(EffectPass, BulletSpritesFollowKindAndSubKind) {
    struct Case {
        std::int32_t kind, subKind;
        std::uint8_t developer;
        int cell;      // tama01 cell expected at the centre, -1 nothing
        bool wide;     // 240 wide (seen 40 px right of the centre) rather than 80
    };
    const Case cases[] = {
        {16, 0, 0, 0, true},  {18, 7, 0, 3, true},  {16, 3, 0, 6, true},  {16, 9, 0, -1, false},
        {1, 9, 0, 1, true},   {1, 0, 0, 0, false},  {1, 4, 0, 7, false},  {1, 5, 0, 2, false},
        {1, 8, 0, -1, false}, {1, -1, 0, -1, false}, {109, 6, 0, 0, false}, {110, 0, 0, -1, false},
        {506, 0, 0, -1, false},
    };
    for (const Case& c : cases) {
        ResetCombatState();
        DebugOverlayMode = c.developer;
        ClearDrawScreen();
        BulletPool.kind[0] = c.kind;
        BulletPool.subKind[0] = c.subKind;
        DrawEffectPass();
        const std::uint32_t expected = c.cell < 0 ? 0u : Tama01Colour(c.cell);
        EXPECT_EQ(Centre(), expected) << c.kind << "/" << c.subKind;
        const std::uint32_t side = KitReadScreenPixel(440, 300) & 0xFFFFFF;
        EXPECT_EQ(side, c.wide ? expected : 0u) << c.kind << "/" << c.subKind;
    }
}

TEST_F(EffectPass, Kind19AddsASpriteHighAboveAndShot54DrawsAHalfTransparentHalo) {
    DrawBulletBillboard(19, 0.0f, -1000.0f, 0.0f, 0, 2);
    EXPECT_EQ(Centre(), Tama01Colour(5));  // the extra sprite, 1000 above the bullet
    ClearDrawScreen();

    DrawShotBillboard(54, 0.0f, 0.0f, 0.0f, 0, 4);
    EXPECT_EQ(Centre(), kBlue);  // the small opaque sprite on top
    const std::uint32_t halo = KitReadScreenPixel(400 + 80, 300) & 0xFF;
    EXPECT_NEAR(static_cast<int>(halo), 128, 4);
    ClearDrawScreen();
    DrawShotBillboard(54, 0.0f, 0.0f, 0.0f, 0, 10);  // cells beyond 9 draw nothing
    DrawShotBillboard(900, 0.0f, 0.0f, 0.0f, 0, 0);  // tama03 is missing: nothing
    EXPECT_EQ(Centre(), 0u);
}

TEST_F(EffectPass, MissingModelsAndImagesDrawNothingAndNeverCrash) {
    ResetUiImageState();
    for (int i = 0; i < kDropSlots; ++i) {
        DropPool.kind[static_cast<std::size_t>(i)] = (i % 2 == 0) ? 21 : 1;
        DropPool.item[static_cast<std::size_t>(i)] = i * 40 - 100;
    }
    for (int i = 0; i < kMarkerSlots; ++i) MarkerPool.kind[static_cast<std::size_t>(i)] = i - 5;
    for (int i = 0; i < kShotSlots; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        ShotPool.kind[s] = 180 + i * 3;
        ShotPool.life[s] = -1.0e6f;
        ShotPool.z[s] = 2000.0f;
    }
    for (int i = 0; i < kBulletSlots; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        BulletPool.kind[s] = i * 5 - 20;
        BulletPool.subKind[s] = i % 12 - 6;
        BulletPool.timer[s] = 1 << 20;
        BulletPool.z[s] = 2000.0f;
    }
    EnemySlots.kind[0] = 95;
    WishRing.step = 1;
    EquipmentSets[1][2] = 590;
    DrawEffectPass();
    EXPECT_EQ(Centre(), 0u);
}

}  // namespace
