// State 31's motion clock with a model whose every motion has length: the heroine's held
// charge keeps its motion looping while Attack is held, the second character's state 31 (the
// reverse follow-up swipe) plays its motion once and hands control back, and the third
// character, which has no state 31, runs the clock of a stray one straight.
#include <gtest/gtest.h>

#include <string>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "support/fixtures.h"
#include "support/heroine_frames.h"
#include "support/heroine_moves.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

constexpr int kMotionCount = 64;
constexpr int kMotionLength = 60;

// One bone with a quad and kMotionCount motions of kMotionLength frames each.
std::string EveryMotionModel() {
    std::string s =
        "xof 0303txt 0032\nFrame Root {\n FrameTransformMatrix {\n"
        "  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n }\n"
        " Frame Bone {\n  FrameTransformMatrix {\n"
        "   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,100.0,0.0,1.0;;\n  }\n"
        "  Mesh Quad {\n   4;\n   -50.0;-50.0;0.0;,\n   -50.0;50.0;0.0;,\n   50.0;50.0;0.0;,\n"
        "   50.0;-50.0;0.0;;\n   2;\n   3;0,1,2;,\n   3;0,2,3;;\n  }\n }\n}\n";
    for (int m = 0; m < kMotionCount; ++m) {
        s += "AnimationSet M" + std::to_string(m) + " {\n Animation {\n  {Bone}\n  AnimationKey {\n   2;\n   2;\n"
             "   0;3;0.0,100.0,0.0;;,\n   " + std::to_string(kMotionLength) + ";3;0.0,200.0,0.0;;;\n  }\n }\n}\n";
    }
    return s;
}

class ChargeMotionClock : public HeroineFramesTest {
protected:
    void SetUp() override {
        HeroineFramesTest::SetUp();
        DeleteAllModels();
        SetGameFolder(folder.path().string().c_str());
        folder.write("map/stage.mqo", kFloorStageMqo);
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        SetupModelCollision(AreaModelHandles.stage, -1);
        folder.write("chara/motions.x", EveryMotionModel());
        PlayerRecord.model = LoadModelFile(".\\chara\\motions.x");
        ASSERT_NE(PlayerRecord.model, -1);
        PlayerRecord.motionAttach = -1;
        PlayerRecord.prevMotionAttach = -1;
        SetPlayerMotion(11);
        ASSERT_FALSE(PlayerMotionMissing());
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    TempFolder folder;
};

// What one character does in state 31, watched over `watch` frames after it is entered.
struct StateCase {
    const char* what;
    std::uint8_t character;
    void (*enter)();     // brings the character into state 31 and lets go of the inputs
    void (*hold)();      // the input kept for each watched frame (nothing for most)
    int watch;
    bool clockLoops;     // its motion clock is pulled back below 31 while in state 31
    bool endsByItself;   // the state ends within the watched frames
};

void NoInput() {}
void HoldAttack() { ActionState[kActionDecide] = kActionHeld; }

TEST_F(ChargeMotionClock, OnlyTheHeroinesHeldChargeLoopsItsMotion) {
    const StateCase cases[] = {
        // The held charge: Attack held past 15 frames from a strike; it lasts while held.
        {"heroine's held charge", 1,
         [] { HoldAction(kActionDecide, 1); for (int f = 0; f < 40 && PlayerRecord.pl_State != 31; ++f) KeepHolding(kActionDecide, 1); },
         HoldAttack, 150, true, false},
        // The reverse follow-up of a strike, 49 frames long, then battle idle.
        {"second character's reverse follow-up", 5,
         [] {
             InputCodes[2] = kButtonDecide;
             MoveFrames();
             InputCodes[2] = 0;
             MoveFrames(10);
             InputCodes[10] = 6;
             MoveFrames();
             ReleaseAllInputs();
         },
         NoInput, 60, false, true},
        // The third character has no state 31 of its own; a stray one is not a charge.
        {"third character's stray state 31", 10,
         [] {
             PlayerRecord.pl_State = StateNumber(PlayerStateId::HeldCharge);
             SetPlayerMotion(31);
             pltime = 49;
         },
         NoInput, 45, false, false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        PlayableCharacter = c.character;
        c.enter();
        ASSERT_EQ(PlayerRecord.pl_State, 31);
        float latest = 0.0f;
        bool pulledBack = false;
        int framesIn31 = 0;
        for (int f = 0; f < c.watch && PlayerRecord.pl_State == 31; ++f) {
            c.hold();
            MoveFrames();
            if (PlayerRecord.pl_State != 31) break;
            ++framesIn31;
            if (PlayerRecord.motionTime < latest) pulledBack = true;
            latest = PlayerRecord.motionTime;
            EXPECT_TRUE(!c.clockLoops || PlayerRecord.motionTime <= 30.0f) << "frame " << f;
        }
        EXPECT_EQ(pulledBack, c.clockLoops);
        EXPECT_EQ(framesIn31 < c.watch, c.endsByItself) << framesIn31 << " frames in state 31";
        if (c.endsByItself) {
            EXPECT_TRUE(ControlIsBack()) << "ended in state " << PlayerRecord.pl_State;
        }
        ReleaseAllInputs();
    }
}

}  // namespace
