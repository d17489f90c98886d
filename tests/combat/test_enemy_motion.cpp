// Motions of the enemy models: cross-fades, playback, wrap, the seal hold, the loop window of
// kinds 91 and 92, rotation and material tints.
#include <gtest/gtest.h>

#include <string>

#include "combat/combat_state.h"
#include "combat/enemy_motion.h"
#include "platform/kit_files.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "platform/test_model_fixtures.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace {

// Motion 0 "Walk" lasts 10, motion 1 "Jump" 100, motion 2 "Still" 0.
std::string LongJumpModel() {
    // The key at time 20 moves to time 100, which makes Jump 100 long. If the fixture text no
    // longer held that key, find would give npos and replace would throw, so the change cannot be
    // lost unnoticed.
    std::string text = XModelText;
    const std::string key = "20;3;0.0,300.0,0.0;;;";
    text.replace(text.find(key), key.size(), "100;3;0.0,300.0,0.0;;;");
    return text;
}

class EnemyMotion : public ::testing::Test {
protected:
    // The folder must be set and the file written before the load, as the model path is relative
    // to the game folder. Slot 2 carries the model, and kind 1 keeps it out of the loop window. A
    // failed ASSERT here skips the test body.
    void SetUp() override {
        DeleteAllModels();
        SetGameFolder(folder.path().string().c_str());
        ResetGameState();
        folder.write("chara/enemy.x", LongJumpModel());
        model = LoadModelFile(".\\chara\\enemy.x");
        ASSERT_NE(model, -1);
        CharacterSlots.model[2] = model;
        EnemySlots.kind[2] = 1;
    }
    // The folder setting is dropped here because the TempFolder member is destroyed only after
    // TearDown.
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    TempFolder folder;
    int model = -1;
};

TEST_F(EnemyMotion, CrossFadeFromThePreviousMotion) {
    SetEnemyMotion(1, 2);
    const int first = CharacterSlots.motionAttach[2];
    ASSERT_NE(first, -1);
    EXPECT_EQ(CharacterSlots.prevMotionAttach[2], -1);
    EXPECT_FLOAT_EQ(CharacterSlots.blendRate[2], 1.0f);   // nothing to fade from
    for (int i = 0; i < 7; ++i) AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[2], 7.0f);

    SetEnemyMotion(1, 2);   // the same motion restarts, fading from itself
    EXPECT_EQ(CharacterSlots.prevMotionAttach[2], first);
    EXPECT_FLOAT_EQ(CharacterSlots.prevMotionTime[2], 7.0f);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[2], 0.0f);
    EXPECT_FLOAT_EQ(CharacterSlots.blendRate[2], 0.0f);
    // The blend rate rises by 0.1 an advance: four give 0.4, and the previous motion gets the
    // rest, 1 - 0.4 = 0.6. Ten more would make 1.4, so the rate is capped at 1.
    for (int i = 0; i < 4; ++i) AdvanceEnemyMotion(2);
    EXPECT_NEAR(CharacterSlots.blendRate[2], 0.4f, 1e-5f);
    EXPECT_NEAR(GetModelAnimBlendRate(model, CharacterSlots.prevMotionAttach[2]), 0.6f, 1e-5f);
    for (int i = 0; i < 10; ++i) AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.blendRate[2], 1.0f);
    EXPECT_NE(CharacterSlots.prevMotionAttach[2], -1);   // kept at weight 0

    // A third motion detaches the oldest one.
    const int oldPrevious = CharacterSlots.prevMotionAttach[2];
    const int oldCurrent = CharacterSlots.motionAttach[2];
    // The new motion pushes the current one into the previous place, and the attachment that held
    // that place is detached.
    SetEnemyMotion(0, 2);
    EXPECT_EQ(CharacterSlots.prevMotionAttach[2], oldCurrent);
    EXPECT_EQ(GetModelAttachedAnimIndex(model, CharacterSlots.motionAttach[2]), 0);
    // The oldest attachment is gone (the new motion may reuse its index).
    if (oldPrevious != CharacterSlots.motionAttach[2]) {
        EXPECT_EQ(GetModelAttachedAnimIndex(model, oldPrevious), -1);
    }
}

TEST_F(EnemyMotion, MissingMotionAndBadSlotsDoNothingHarmful) {
    SetEnemyMotion(0, 2);
    const int walk = CharacterSlots.motionAttach[2];
    // A failed attach still shifts the motions: walk becomes the previous one, the current is -1,
    // and the fade goes from 0 to 0.1 in one advance.
    SetEnemyMotion(9, 2);   // the model has no motion 9
    EXPECT_EQ(CharacterSlots.motionAttach[2], -1);
    EXPECT_EQ(CharacterSlots.prevMotionAttach[2], walk);
    AdvanceEnemyMotion(2);
    EXPECT_NEAR(CharacterSlots.blendRate[2], 0.1f, 1e-6f);

    // A copy of all slots, so that a bad index writing into a neighbouring slot shows up too.
    const CharacterSlotArrays before = CharacterSlots;
    SetEnemyMotion(0, -1);
    SetEnemyMotion(0, 500);
    AdvanceEnemyMotion(-3);
    AdvanceEnemyMotion(10);
    ApplyEnemyRotation(-1);
    TintEnemyMaterial(44, 0, 1);
    EXPECT_EQ(CharacterSlots.motionAttach, before.motionAttach);
    EXPECT_EQ(CharacterSlots.blendRate, before.blendRate);

    // A slot without a model steps without effect.
    CharacterSlots.model[3] = -1;
    SetEnemyMotion(0, 3);
    EXPECT_EQ(CharacterSlots.motionAttach[3], -1);
    AdvanceEnemyMotion(3);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[3], 0.0f);
}

TEST_F(EnemyMotion, PlaybackWrapsAndASealHoldsBeforeTheEnd) {
    SetEnemyMotion(1, 2);   // length 100
    // 99 + 1 reaches the length of 100, and the time starts again at 0.
    CharacterSlots.motionTime[2] = 99.0f;
    AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[2], 0.0f);

    // The seal stops the time only late in the motion: 95 of 100 is held, while 50 still moves on
    // to 51. The model is given the held time as well.
    EnemySlots.sealTimer[2] = 10;
    CharacterSlots.motionTime[2] = 95.0f;
    AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[2], 95.0f);
    EXPECT_FLOAT_EQ(GetModelAnimTime(model, CharacterSlots.motionAttach[2]), 95.0f);
    CharacterSlots.motionTime[2] = 50.0f;
    AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[2], 51.0f);
}

TEST_F(EnemyMotion, MotionWithoutLengthStaysAtZero) {
    SetEnemyMotion(2, 2);   // a single key: length 0
    ASSERT_NE(CharacterSlots.motionAttach[2], -1);
    AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[2], 0.0f);
    SetEnemyMotion(0, 2);   // the zero-length one fades out as the previous motion
    AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.prevMotionTime[2], 0.0f);
}

TEST_F(EnemyMotion, ActingLoopWindowOfKinds91And92) {
    EnemySlots.kind[2] = 91;
    CharacterSlots.motionState[2] = 2;
    SetEnemyMotion(1, 2);
    // 54 + 1 = 55 ends the window and the time goes back to 5. With subState 13 the window is
    // shorter: 44 + 1 = 45 goes back to 40.
    CharacterSlots.motionTime[2] = 54.0f;
    AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[2], 5.0f);
    CharacterSlots.subState[2] = 13;
    CharacterSlots.motionTime[2] = 44.0f;
    AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[2], 40.0f);
    EnemySlots.kind[2] = 1;   // other kinds play on
    CharacterSlots.subState[2] = 0;
    CharacterSlots.motionTime[2] = 54.0f;
    AdvanceEnemyMotion(2);
    EXPECT_FLOAT_EQ(CharacterSlots.motionTime[2], 55.0f);
}

TEST_F(EnemyMotion, RotationAndTints) {
    CharacterSlots.yaw[2] = 0.5f;
    ApplyEnemyRotation(2);
    // The model is turned half a circle beyond the slot's yaw, so 0.5 becomes about 3.64.
    EXPECT_NEAR(GetModelRotation(model).y, 0.5f + 3.14159265f, 1e-5f);

    struct Tint {
        int colour;
        float r, g, b;
    };
    for (const Tint& t : {Tint{1, 1, 0, 0}, Tint{2, 0, 0, 1}, Tint{3, 1, 1, 0}, Tint{4, 0, 1, 0}}) {
        TintEnemyMaterial(2, 0, t.colour);
        const ColorF d = GetModelMaterialDiffuse(model, 0);
        const ColorF em = GetModelMaterialEmissive(model, 0);
        EXPECT_FLOAT_EQ(d.r, t.r);
        EXPECT_FLOAT_EQ(d.g, t.g);
        EXPECT_FLOAT_EQ(d.b, t.b);
        EXPECT_FLOAT_EQ(d.a, 1.0f);
        EXPECT_FLOAT_EQ(em.r, t.r);
        EXPECT_FLOAT_EQ(em.a, 0.0f);
        EXPECT_FLOAT_EQ(GetModelMaterialAmbient(model, 0).b, t.b);
    }
    // The loop ended with colour 4, whose green part of 1 has to survive the unknown colour.
    TintEnemyMaterial(2, 0, 5);   // no such colour
    EXPECT_FLOAT_EQ(GetModelMaterialDiffuse(model, 0).g, 1.0f);
}

}  // namespace
