// The debug model pages: accessory tuning, the heroine's material classes and the character
// mesh page, frame by frame with the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "devtools/debug_pages.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/test_model_fixtures.h"
#include "story/settings_files.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"

namespace {

constexpr int kAccessCode = 4321;
constexpr float kPi = std::numbers::pi_v<float>;

class DebugPages : public KitSuiteTest {
protected:
    // Developer mode has to be on, because the pages ignore clicks without it. A buttons value of
    // -1 stands for nothing held.
    void SetUp() override {
        ResetGameState();
        EnemySlots = {};
        CharacterSlots = MakeEmptyCharacterSlots();
        SetGameFolder(folder.path().c_str());
        SetDeveloperRecord(kAccessCode, kAccessCode);
        MouseState.buttons = -1;
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    // Returns the model handle, or -1 if loading failed, so callers assert on it before use.
    int LoadFixtureModel() {
        folder.write("model/m.mqo", MqoModelText);
        return LoadModelFile(".\\model\\m.mqo");
    }
    // One frame of the page, then the input step's cooldown count-down.
    template <typename Page> void Frame(Page page) {
        // The count-down comes after the page, so a cooldown set during this frame is already one
        // lower when a test reads it.
        page();
        if (InputCooldown > 0) --InputCooldown;
    }
    // Takes a button's top left corner and aims 4 pixels inside it. Frames with nothing held run
    // first until the cooldown is over, since the page would otherwise ignore the press; then
    // exactly one frame sees the button down.
    template <typename Page> void Click(Page page, int x, int y, int button = 1) {
        MouseState.buttons = -1;
        while (InputCooldown > 0) Frame(page);
        MouseState.buttons = button;
        MouseState.x = x + 4;
        MouseState.y = y + 4;
        Frame(page);
        MouseState.buttons = -1;
    }
    // Compares within 1e-5, because products of float rotations don't come out exact.
    static bool SameMatrix(const Mat4& a, const Mat4& b) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (std::fabs(a.m[r][c] - b.m[r][c]) > 1e-5f) return false;
        return true;
    }

    TempFolder folder;
};

TEST_F(DebugPages, ZeroParametersGiveTheTurnedScaleNotAPlainScale) {
    // Even with all parameters at zero, the fixed quarter turns about Y and then X stay in the
    // matrix, followed by the scale to a hundredth.
    const Mat4 expected = MultiplyMatrix(MultiplyMatrix(MakeRotationY(kPi / 2), MakeRotationX(-kPi / 2)),
                                         MakeScaleMatrix(Vec3{0.01f, 0.01f, 0.01f}));
    EXPECT_TRUE(SameMatrix(BuildAttachmentSlotMatrix(0), expected));
    EXPECT_FALSE(SameMatrix(BuildAttachmentSlotMatrix(0), MakeScaleMatrix(Vec3{0.01f, 0.01f, 0.01f})));
}

TEST_F(DebugPages, FactorsActInOrderHcFirstScaleLast) {
    // The angle is given in units of π, so 0.5 is a quarter turn.
    AttachmentParams.hc[1] = 0.5f;
    AttachmentParams.x[1] = 100.0f;
    // (0, 1, 0) turned about X by π/2 is (0, 0, 1); RotY(π/2) takes it to (1, 0, 0); RotX(-π/2)
    // leaves it; the offset adds 100 on x; the scale gives 1.01.
    const Vec3 p = TransformPoint(Vec3{0, 1, 0}, BuildAttachmentSlotMatrix(1));
    EXPECT_NEAR(p.x, 1.01f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
}

TEST_F(DebugPages, TenClicksOnHaRaiseItByATenthAndRebuildOnlyThatSlot) {
    const Mat4 marker = MakeTranslationMatrix(Vec3{7, 7, 7});
    // Each slot gets a matrix that no rebuild would give, so a slot that still holds it was not
    // touched.
    AttachmentMatrices.fill(marker);
    // Slot rows are 80 pixels apart, so slot 2 is at y 180. Each click adds 0.01, and the sum is
    // compared with a tolerance because the float steps don't add up exactly.
    for (int i = 0; i < 10; ++i) Click(DrawAccessoryTuningPage, 696, 20 + 80 * 2);  // slot 2 "ha"
    EXPECT_NEAR(AttachmentParams.ha[2], 0.1f, 1e-5f);
    EXPECT_TRUE(SameMatrix(AttachmentMatrices[2], BuildAttachmentSlotMatrix(2)));
    for (int s : {0, 1, 3, 4, 5}) EXPECT_TRUE(SameMatrix(AttachmentMatrices[s], marker)) << "slot " << s;
}

TEST_F(DebugPages, TuningButtonsStepTheirFieldsBothWays) {
    // Left clicks add and right clicks subtract: 1 for the bone, 20 for the offsets, 0.01 for the
    // angle. From zero, the bone number goes to -1, so it is not held at 0.
    Click(DrawAccessoryTuningPage, 520, 20, 2);  // "部" right
    Click(DrawAccessoryTuningPage, 560, 100);    // slot 1 "前"
    Click(DrawAccessoryTuningPage, 600, 180, 2); // slot 2 "横" right
    Click(DrawAccessoryTuningPage, 640, 420);    // slot 5 "高"
    Click(DrawAccessoryTuningPage, 764, 340, 2); // slot 4 "hc" right
    EXPECT_EQ(AttachmentParams.boneFrame[0], -1);
    EXPECT_EQ(AttachmentParams.x[1], 20.0f);
    EXPECT_EQ(AttachmentParams.y[2], -20.0f);
    EXPECT_EQ(AttachmentParams.z[5], 20.0f);
    EXPECT_NEAR(AttachmentParams.hc[4], -0.01f, 1e-6f);
    EXPECT_EQ(SoundEffectRequest, 16);
}

// Class numbers are stored as clicked, below zero too; a number without a name gives a null
// pointer, which callers of MaterialClassName must expect. Material rows are 64 pixels apart, so
// material 1 is at y 84.
TEST_F(DebugPages, MaterialClassButtonsAreUnboundedAndNamed) {
    PlayerRecord.model = LoadFixtureModel();
    ASSERT_GE(PlayerRecord.model, 0);
    Click(DrawPlayerMaterialPage, 640, 20);       // material 0
    EXPECT_EQ(PlayerMaterialClass[0], 1);
    Click(DrawPlayerMaterialPage, 640, 84, 2);    // material 1
    Click(DrawPlayerMaterialPage, 640, 84, 2);
    EXPECT_EQ(PlayerMaterialClass[1], -2);
    EXPECT_STREQ(MaterialClassName(1), "肌");
    EXPECT_STREQ(MaterialClassName(12), "頬");
    EXPECT_EQ(MaterialClassName(9), nullptr);
    EXPECT_EQ(MaterialClassName(-2), nullptr);
}

TEST_F(DebugPages, SwatchesExchangeGreenAndBlue) {
    EXPECT_EQ(MaterialSwatchColour(MakeColorF(0, 1, 0, 1)), GetColorCode(0, 0, 255));
    // Blue 0.5 moves to the green place and is rounded up: 127.5 becomes 128. Red keeps its place.
    EXPECT_EQ(MaterialSwatchColour(MakeColorF(1, 0, 0.5f, 1)), GetColorCode(255, 128, 0));
}

TEST_F(DebugPages, ListScrollStepsBy15AndStopsAt45And0) {
    // The clicks give 15, 30, 45 and 45 again; the right clicks then go 30, 15, 0 and stay at 0.
    for (int i = 0; i < 4; ++i) Click(DrawPlayerMaterialPage, 320, 0);
    EXPECT_EQ(PageAuxC, 45);
    Click(DrawPlayerMaterialPage, 320, 0, 2);
    EXPECT_EQ(PageAuxC, 30);
    for (int i = 0; i < 3; ++i) Click(DrawPlayerMaterialPage, 320, 0, 2);
    EXPECT_EQ(PageAuxC, 0);
}

TEST_F(DebugPages, ViewButtonsStoreTheirCodeAndResetTheScroll) {
    // Scroll and camera mode start away from 0, so that their reset can be seen.
    PageAuxC = 30;
    CameraMode = 1;
    Click(DrawPlayerMaterialPage, 168, 320, 2);  // "ﾌﾚｰﾑ"
    EXPECT_EQ(PageAuxA, 20);
    EXPECT_EQ(PageAuxC, 0);
    EXPECT_EQ(CameraMode, 0);
    // The page sets 32, and Frame has already counted one off.
    EXPECT_EQ(InputCooldown, 31);
    Click(DrawPlayerMaterialPage, 8, 320);  // "ﾒｯｼｭ"
    EXPECT_EQ(PageAuxA, 11);
}

TEST_F(DebugPages, MeshPagePaintsRedAndSetsCullingOnlyWithSlot0Occupied) {
    const int model = LoadFixtureModel();
    ASSERT_GE(model, 0);
    CharacterSlots.model[0] = model;
    // The model is present, but EnemySlots.kind[0] is still 0, so the click must change nothing.
    Click(DrawCharacterMeshPage, 340, 460);  // "裏+-" while slot 0 is free
    EXPECT_EQ(PageCursor, 0);

    EnemySlots.kind[0] = 5;
    Click(DrawCharacterMeshPage, 640, 84);  // material 1
    // Painting sets a red diffuse colour, half alpha on the emissive colour and no specular, on
    // the chosen material alone.
    const ColorF d = GetModelMaterialDiffuse(model, 1);
    EXPECT_FLOAT_EQ(d.r, 1.0f);
    EXPECT_FLOAT_EQ(d.g, 0.1f);
    EXPECT_FLOAT_EQ(GetModelMaterialEmissive(model, 1).a, 0.5f);
    EXPECT_FLOAT_EQ(GetModelMaterialSpecular(model, 1).r, 0.0f);
    EXPECT_FLOAT_EQ(GetModelMaterialDiffuse(model, 0).r, 0.0f);  // the green one untouched

    // Moves PageCursor from 0 to 1, the mesh that the culling button then works on; mesh 0 keeps
    // its culling.
    Click(DrawCharacterMeshPage, 340, 460);  // mesh 1
    Click(DrawCharacterMeshPage, 340, 500);  // culling off
    EXPECT_EQ(GetModelMeshBackfaceCulling(model, 1), 0);
    EXPECT_EQ(GetModelMeshBackfaceCulling(model, 0), 1);
    Click(DrawCharacterMeshPage, 340, 500, 2);
    EXPECT_EQ(GetModelMeshBackfaceCulling(model, 1), 1);
    // A mesh number past the model's meshes is passed on and ignored.
    for (int i = 0; i < 5; ++i) Click(DrawCharacterMeshPage, 340, 460);
    Click(DrawCharacterMeshPage, 340, 500);
    EXPECT_EQ(PageCursor, 6);
}

TEST_F(DebugPages, MissingModelsLeaveHandlesAtMinusOneAndNothingBreaks) {
    PlayerRecord.model = LoadModelFile(".\\model\\none.x");
    // The pages get -1 as the model handle while the enemy slot is occupied, so their clicks
    // really reach the model code.
    EXPECT_EQ(PlayerRecord.model, -1);
    EnemySlots.kind[0] = 5;
    Click(DrawPlayerMaterialPage, 640, 20);
    EXPECT_EQ(PlayerMaterialClass[0], 0);
    Click(DrawCharacterMeshPage, 640, 20);
    Click(DrawCharacterMeshPage, 340, 500);
    EXPECT_EQ(CharacterSlots.model[0], -1);
}

TEST_F(DebugPages, NothingActsOutsideDeveloperMode) {
    // Undoes what SetUp switched on. Model and enemy slot are filled in, so the missing mode is
    // the one thing that can stop the clicks.
    DeveloperRecordValue = 0;
    PlayerRecord.model = LoadFixtureModel();
    EnemySlots.kind[0] = 5;
    Click(DrawAccessoryTuningPage, 696, 20);
    Click(DrawPlayerMaterialPage, 640, 20);
    Click(DrawCharacterMeshPage, 340, 460);
    EXPECT_EQ(AttachmentParams.ha[0], 0.0f);
    EXPECT_EQ(PlayerMaterialClass[0], 0);
    EXPECT_EQ(PageCursor, 0);
    // No cooldown either: an ignored click must not block the input that follows.
    EXPECT_EQ(InputCooldown, 0);
}

}  // namespace
