// Effect particle drawing read back from the back buffer: the cell a sprite kind shows by its
// frame, fades by frame and by area, sprites landing where the camera projects them, the kinds
// that draw nothing, and where the model-drawn kinds put their models.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/ui_images.h"
#include "game/particle_drawing.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "support/drawing_fixture.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

// One colour per (sheet, cell): sheet in blue, cell in red and green.
std::uint32_t CellColour(int sheet, int cell) { return Rgb(30 + 8 * cell, 250 - 8 * cell, 40 + 20 * sheet); }

// Gives each cell of a sheet its own flat image, so a pixel read back from the screen names both.
// Cell 27 of Hit02l, the highest cell the tests expect, is (246, 34, 60); from cell 29 on the red
// would pass 255.
template <std::size_t N>
void FillSheet(std::array<int, N>& cells, int sheet) {
    for (std::size_t c = 0; c < N; ++c) cells[c] = FlatImage(CellColour(sheet, static_cast<int>(c)));
}

// One frame holding one tiny triangle mesh, for the placement checks.
std::string OneMeshModel() {
    // A text-format X file whose frame matrix is the identity, so the mesh brings no offset or
    // scale of its own.
    return "xof 0303txt 0032\nFrame F {\n FrameTransformMatrix {\n"
           "  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n }\n"
           " Mesh M {\n  3;\n  0.0;0.0;0.0;,\n  1.0;0.0;0.0;,\n  0.0;1.0;0.0;;\n  1;\n  3;0,1,2;;\n }\n}\n";
}

// The values feed the blue of CellColour, from 40 for Kihon01 to 120 for Koudan, so two sheets
// never share a colour for the same cell.
enum Sheet { Kihon01, Hit02l, Hit03, Hibana1, Koudan };

// Fills the effect sheets with flat colours and aims the camera at the origin, so a particle left
// at position zero is drawn over the screen centre, where most tests read one pixel.
class ParticleDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        LookAtTheOrigin();
        Clear();
        FillSheet(EffectCells.kihon01, Kihon01);
        FillSheet(EffectCells.hit02l, Hit02l);
        FillSheet(EffectCells.hit03, Hit03);
        FillSheet(EffectCells.hibana1, Hibana1);
        FillSheet(EffectCells.koudan, Koudan);
        // White matches no CellColour, since blue there stops at 120, so these two pictures cannot
        // be mistaken for a sheet cell.
        AnchorImages[0] = FlatImage(Rgb(255, 255, 255));
        FireflyImage = FlatImage(Rgb(255, 255, 255));
    }
    void TearDown() override { DeleteAllImages(); }

    // Sets only the kind and age of slot 0. The position stays as it was, which keeps the sprite
    // at the centre.
    static void Particle(std::int32_t kind, std::int32_t age) {
        ParticlePool.kind[0] = kind;
        ParticlePool.age[0] = age;
    }
};

TEST_F(ParticleDrawing, SpriteCellsFollowTheParticlesAge) {
    struct Case {
        std::int32_t kind, age;
        int sheet, cell;  // cell -1: nothing drawn
    };
    // The ages sit on both sides of a change: kind 1 shows cell 3 at age 11, cell 4 at 12 and
    // still cell 4 at 90, while kind 50 shows cell 3 at age 3 and is gone at 4.
    const Case cases[] = {
        {1, 0, Kihon01, 0},   {1, 11, Kihon01, 3},  {1, 12, Kihon01, 4},  {1, 90, Kihon01, 4},
        {5, 12, Kihon01, 24}, {2, 11, Kihon01, 7},  {2, 12, Kihon01, 8},  {4, 40, Kihon01, 18},
        {9, 0, Kihon01, 19},  {10, 0, Hit02l, 0},   {12, 5, Hit02l, 9},   {16, 30, Hit02l, 27},
        {50, 0, Hit03, 0},    {50, 3, Hit03, 3},    {50, 4, Hit03, -1},   {109, 9, Hibana1, 0},
        {110, 6, Hibana1, 2}, {110, 99, Hibana1, 3}, {150, 0, Koudan, 0},  {159, 2, Koudan, 9},
        {330, 0, Koudan, 3},  {81, 0, Kihon01, -1}, {99, 0, Kihon01, -1}, {120, 0, Kihon01, -1},
        {0, 0, Kihon01, -1},
    };
    for (const Case& c : cases) {
        // Without the clear, a kind that draws nothing would leave the previous case's colour at
        // the centre and fail.
        ClearDrawScreen();
        Particle(c.kind, c.age);
        DrawEffectParticle(0);
        EXPECT_EQ(Centre(), c.cell < 0 ? 0u : CellColour(c.sheet, c.cell)) << c.kind << " age " << c.age;
    }
}

TEST_F(ParticleDrawing, FadesByFrameAndFirefliesByArea) {
    struct Case {
        std::int32_t area, kind, age;
        int alpha;  // expected opacity of the white sprite, out of 255
    };
    // Kind 331 fades in by 4 a frame from 15: age 59 gives 15 + 236 = 251 and age 60 gives 255. It
    // fades out the same way after age 300, so 301 gives 251 and 364 is clamped to 0. The last
    // four rows show that kind 101 at the same age is opaque in area 20 but only 32 in area 21.
    const Case cases[] = {
        {1, 331, 0, 15},    {1, 331, 59, 251},  {1, 331, 60, 255}, {1, 331, 300, 255},
        {1, 331, 301, 251}, {1, 331, 364, 0},   {1, 70, 10, 195},  {1, 70, 50, 0},
        {20, 100, 128, 128}, {20, 101, 128, 255}, {20, 102, 60, 60}, {21, 101, 128, 32},
    };
    // The fade is read from the blue byte, which is 40 or 120 in the sheet colours. White makes
    // that byte equal to the opacity over the black screen.
    EffectCells.kihon01[9] = FlatImage(Rgb(255, 255, 255));
    EffectCells.koudan[3] = FlatImage(Rgb(255, 255, 255));
    for (const Case& c : cases) {
        ClearDrawScreen();
        lmap = c.area;
        Particle(c.kind, c.age);
        DrawEffectParticle(0);
        const int seen = static_cast<int>(KitReadScreenPixel(400, 300) & 0xFF);
        // The tolerance of 3 allows for rounding in the blend.
        EXPECT_NEAR(seen, c.alpha, 3) << "area " << c.area << " kind " << c.kind << " age " << c.age;
    }
}

TEST_F(ParticleDrawing, ASpriteLandsWhereTheCameraProjectsIt) {
    const Vec3 at{300.0f, -150.0f, 600.0f};
    // The expected pixel comes from the same camera the drawing uses, so the test holds no fixed
    // screen coordinates.
    const Vec3 screen = WorldToScreen(at);
    ParticlePool.kind[7] = 109;
    ParticlePool.x[7] = at.x;
    ParticlePool.y[7] = at.y;
    ParticlePool.z[7] = at.z;
    DrawEffectParticle(7);
    EXPECT_EQ(KitReadScreenPixel(static_cast<int>(screen.x), static_cast<int>(screen.y)) & 0xFFFFFF,
              CellColour(Hibana1, 0));
    // The centre must stay black, which shows that the particle's own position was used and not
    // the origin.
    EXPECT_EQ(Centre(), 0u);
    // Kind 98 serves the other callers only: the direct call draws 10 units higher.
    ClearDrawScreen();
    // Passing y -10 cancels the 10 units, so the sprite comes out exactly at the centre.
    DrawEffectBillboard(98, 0.0f, -10.0f, 0.0f, 0);
    EXPECT_EQ(Centre(), Rgb(255, 255, 255));
}

TEST_F(ParticleDrawing, BadSlotsAndMissingPicturesDrawNothing) {
    // Drops the picture handles that SetUp stored; the firefly picture is cleared separately on
    // the next line.
    ResetUiImageState();
    FireflyImage = -1;
    for (int slot : {-1, 50, 1000}) DrawEffectParticle(slot);
    // The screen is not cleared between kinds, so one check after the loop catches a pixel left at
    // the centre by any of them. Ages run from -35 to 2793, and the direct call also gets negative
    // values.
    for (std::int32_t kind = -5; kind < 400; ++kind) {
        Particle(kind, kind * 7);
        DrawEffectParticle(0);
        DrawEffectBillboard(kind, 0.0f, 0.0f, 0.0f, -kind);
    }
    EXPECT_EQ(Centre(), 0u);
}

TEST_F(ParticleDrawing, ModelKindsPlaceTheirModels) {
    TempFolder folder;
    folder.write("m.x", OneMeshModel());
    // The game folder is needed only while the relative model paths are resolved, so it is reset
    // right after loading.
    SetGameFolder(folder.path().string().c_str());
    PlayerRecord.buki3Model = LoadModelFile(".\\m.x");
    // A second load gives this model a handle of its own, so its placement can be read apart from
    // the first.
    AreaModelHandles.secondStage = LoadModelFile(".\\m.x");
    SetGameFolder(nullptr);
    ASSERT_NE(PlayerRecord.buki3Model, -1);
    // Differs from the particle's position on every axis, so the expected values tell which of the
    // two a kind follows: 240 gives y 20 + 120 = 140.
    PlayerFramePosition = Vec3{10.0f, 20.0f, 30.0f};
    struct Case {
        std::int32_t kind, age;
        int model;  // 0 set A, 1 the second stage model
        Vec3 position;
        float scaleX;
    };
    // The last placement each kind leaves: 191 rises from 200 below at 10 a frame and stops at
    // the particle's height; 240 ends at the heroine 120 up; 360 rises by 80 a frame.
    const Case cases[] = {
        {191, 5, 0, {0.0f, 850.0f, 0.0f}, 0.25f},   {191, 40, 0, {0.0f, 1000.0f, 0.0f}, 0.5f},
        {240, 4, 0, {10.0f, 140.0f, 30.0f}, 0.5f},  {240, 14, 0, {10.0f, 140.0f, 30.0f}, 0.3f},
        {210, 30, 0, {0.0f, 1002.0f, 0.0f}, 0.05f}, {360, 2, 1, {0.0f, 680.0f, 0.0f}, 4.0f},
        {361, 30, 1, {0.0f, 520.0f, 0.0f}, 4.0f},   {362, 6, 1, {0.0f, 1000.0f, 0.0f}, 4.0f},
    };
    for (const Case& c : cases) {
        ParticlePool.kind[0] = c.kind;
        ParticlePool.age[0] = c.age;
        // A height well above zero leaves room for the kinds that start below the particle.
        ParticlePool.y[0] = 1000.0f;
        DrawEffectParticle(0);
        const int model = c.model == 0 ? PlayerRecord.buki3Model : AreaModelHandles.secondStage;
        const Vec3 p = GetModelPosition(model);
        EXPECT_NEAR(p.x, c.position.x, 1e-3f) << c.kind;
        EXPECT_NEAR(p.y, c.position.y, 1e-3f) << c.kind << " age " << c.age;
        EXPECT_NEAR(p.z, c.position.z, 1e-3f) << c.kind;
        EXPECT_NEAR(GetModelScale(model).x, c.scaleX, 1e-4f) << c.kind << " age " << c.age;
    }
    // TearDown deletes only images, so the models are freed here.
    DeleteModel(PlayerRecord.buki3Model);
    DeleteModel(AreaModelHandles.secondStage);
}

}  // namespace
