// The walker (playable character 10) frame by frame: the crouch before a jump, the run from
// the stick and its pose kept until the step countdown ends, and the fall-back to idle.
#include <gtest/gtest.h>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "heroine/third_character.h"
#include "other_character_test.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"

namespace {

class ThirdCharacterTest : public OtherCharacterTest {
protected:
    ThirdCharacterTest() : OtherCharacterTest(10, UpdateCharacterType10Control) {}
    void SetUp() override {
        OtherCharacterTest::SetUp();
        PlayerHp = 10;
        PlayerMaxHp = 10;
    }
};

TEST_F(ThirdCharacterTest, JumpPressCrouches28FramesThenTakesOff) {
    EXPECT_EQ(CrouchFramesAfterAJumpPress(), 28);
    EXPECT_EQ(State(), StateNumber(PlayerStateId::Rising));
    EXPECT_EQ(SoundEffectRequest, 1);
    EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, 80.0f - 4.0f);  // gravity ran in the same frame
}

TEST_F(ThirdCharacterTest, RunPoseStaysUntilTheCountdownEnds) {
    InputCodes[1] = 8;
    Step();
    ASSERT_EQ(State(), StateNumber(PlayerStateId::Running));
    EXPECT_EQ(pltime, 19);
    EXPECT_EQ(CameraZones.basisHold, 2);  // a primary direction code holds the basis
    InputCodes[1] = 0;
    Step(18);
    EXPECT_EQ(State(), StateNumber(PlayerStateId::Running));  // still running with the stick released
    Step();
    EXPECT_EQ(pltime, 0);
    Step();
    EXPECT_EQ(State(), StateNumber(PlayerStateId::BattleIdle));
}

TEST_F(ThirdCharacterTest, SecondSourceCodesMoveWithoutHoldingTheBasis) {
    InputCodes[11] = 8;
    Step();
    EXPECT_EQ(State(), StateNumber(PlayerStateId::Running));
    EXPECT_EQ(CameraZones.basisHold, 0);
}

TEST_F(ThirdCharacterTest, RelaxedStanceWalksAndIdlesInZero) {
    BattleStance = 0;
    SetPlayerState(PlayerStateId::RelaxedIdle);
    InputCodes[0] = 4;
    Step();
    EXPECT_EQ(State(), StateNumber(PlayerStateId::Walking));
    EXPECT_EQ(pltime, 39);
    InputCodes[0] = 0;
    Step(40);
    EXPECT_EQ(State(), StateNumber(PlayerStateId::RelaxedIdle));
}

TEST_F(ThirdCharacterTest, IgnoresCombatButtonsAndNeverGoesDown) {
    PlayerHp = 0;
    for (int button : {kButtonDecide, kButtonCard, kButtonWish, kButtonLockOnRequest}) {
        InputCodes[2] = static_cast<std::int8_t>(button);
        Step();
        EXPECT_EQ(State(), StateNumber(PlayerStateId::BattleIdle)) << button;
    }
}

TEST_F(ThirdCharacterTest, StaggerDrainsExceptInHitStates) {
    StaggerGauge = 2;
    StaggerLatched = 1;
    Step(2);
    EXPECT_EQ(StaggerGauge, 0);
    EXPECT_EQ(StaggerLatched, 0);
}

}  // namespace
