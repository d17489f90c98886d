// Playable character 5 frame by frame: the crouch before a jump, the two hovers per jump, the
// fall rescue, the strike, the stomp, the spinning form, item use and the wire with its card.
#include <gtest/gtest.h>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "heroine/second_character.h"
#include "other_character_test.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"

namespace {

// Drives the control function of playable character 5 by writing input codes and timers into the
// global game state, calling Step, and reading back the state number, hit mode, sound and
// counters. What one Step leaves is the start of the next, so the order of calls inside a test
// matters and a test that needs a second clean start calls SetUp again. Several tests overwrite
// pltime to jump straight to the frame where a rule acts. The wire tests at the end add a helper
// that takes her from the aim request to the travel.
class SecondCharacterTest : public OtherCharacterTest {
protected:
    SecondCharacterTest() : OtherCharacterTest(5, UpdateCharacterType5Control) {}
    void SetUp() override {
        OtherCharacterTest::SetUp();
        PlayerHp = 50;
        PlayerMaxHp = 100;
        PlayerPointsMax = 40;
    }
    // The speed starts at exactly 0, so a speed seen after a Step comes from the move under test
    // and not from an earlier fall.
    static void Airborne() {
        SetPlayerState(PlayerStateId::Falling);
        PlayerRecord.position.y = 2000.0f;
        PlayerRecord.verticalSpeed = 0.0f;
    }
    // Scans the whole pool, so a test need not know which slot a shot was put in.
    static int Shots(int kind) {
        int n = 0;
        for (int s = 0; s < kShotSlots; ++s) n += ShotPool.kind[s] == kind ? 1 : 0;
        return n;
    }
};

TEST_F(SecondCharacterTest, JumpPressCrouchesButARunJumpsAtOnce) {
    EXPECT_EQ(CrouchFramesAfterAJumpPress(), 28);
    EXPECT_EQ(State(), StateNumber(PlayerStateId::Rising));

    // The first half left her Rising; without a new SetUp the run would not start from a known
    // state.
    SetUp();
    SetPlayerState(PlayerStateId::Running);
    pltime = 10;
    InputCodes[2] = kButtonJump;
    Step();
    EXPECT_EQ(State(), StateNumber(PlayerStateId::Rising));
}

TEST_F(SecondCharacterTest, TwoHoversThenRefusedUntilLanding) {
    Airborne();
    // PlayerStatusBytes[3] counts the hovers already used in this jump, so it reads 1 and then 2.
    for (int hover = 1; hover <= 2; ++hover) {
        InputCodes[2] = kButtonCancel;
        Step();
        EXPECT_EQ(State(), StateNumber(PlayerStateId::Hover)) << hover;
        EXPECT_EQ(PlayerStatusBytes[3], hover);
        // Let go: the hover burns 6 a frame and falls.
        int frames = 0;
        // The limit of 20 frames turns a hover that never ends into a failed check below instead
        // of an endless loop.
        while (State() == StateNumber(PlayerStateId::Hover) && frames < 20) {
            Step();
            ++frames;
        }
        EXPECT_EQ(State(), StateNumber(PlayerStateId::Falling));
        PlayerRecord.verticalSpeed = 0.0f;
    }
    // The third press is refused and not counted: the byte stays at 2.
    InputCodes[2] = kButtonCancel;
    Step();
    EXPECT_NE(State(), StateNumber(PlayerStateId::Hover));
    EXPECT_EQ(PlayerStatusBytes[3], 2);
}

TEST_F(SecondCharacterTest, HoverHeldWithAttackRenews) {
    Airborne();
    InputCodes[2] = kButtonCancel;
    Step();
    ASSERT_EQ(State(), StateNumber(PlayerStateId::Hover));
    // Set low, so that the 18 checked below can only come from a renewal; a plain countdown would
    // leave less than 6.
    pltime = 6;
    InputCodes[2] = kButtonDecide;
    Step();
    EXPECT_EQ(State(), StateNumber(PlayerStateId::Hover));
    EXPECT_EQ(pltime, 18);  // renewed at 19, then counted down once
    EXPECT_EQ(SoundEffectRequest, 38);
}

TEST_F(SecondCharacterTest, FallRescueOnlyWhileHoversRemain) {
    struct Case {
        std::int8_t hovers;
        bool rescued;
    };
    // The hovers used decide the case: with 0 or 1 used the rescue still has one to spend, with 2
    // it has none.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SetUp();
        Airborne();
        PlayerRecord.position.y = -4500.0f;
        PlayerStatusBytes[3] = c.hovers;
        Step();
        // The speed was 0 before the Step, so more than 100 upward means the rescue threw her up.
        EXPECT_EQ(PlayerRecord.verticalSpeed > 100.0f, c.rescued) << int(c.hovers);
        // A rescue costs one hover: 1 becomes 2, while a refused one leaves 2 as it was.
        EXPECT_EQ(PlayerStatusBytes[3], c.rescued ? c.hovers + 1 : c.hovers);
    }
}

TEST_F(SecondCharacterTest, StrikeIsDangerousAtOnceAndEndsInIdle) {
    InputCodes[2] = kButtonDecide;
    Step();
    ASSERT_EQ(State(), StateNumber(PlayerStateId::Strike));
    EXPECT_EQ(MeleeHitMode, 1);
    EXPECT_EQ(MeleeHitTimer, 30);
    EXPECT_EQ(SoundEffectRequest, 21);
    // The mouse swiped right mid-strike: the follow-up 12.
    pltime = 15;
    // The swipe is the difference between the two positions, here 103 - 100 = 3 to the right.
    Reticle.prevX = 100;
    Reticle.x = 103;
    Step();
    EXPECT_EQ(State(), StateNumber(PlayerStateId::ChainStrike));
    EXPECT_EQ(MeleeHitMode, 7);
    // Clears the swipe, so that the 48 frames below run without a new one.
    Reticle = {};
    Step(48);
    EXPECT_EQ(State(), StateNumber(PlayerStateId::BattleIdle));
}

TEST_F(SecondCharacterTest, StompFallsFasterAndBouncesOnContact) {
    Airborne();
    InputCodes[2] = 56;
    Step();
    ASSERT_EQ(State(), StateNumber(PlayerStateId::Stomp));
    // The speed after the first stomp frame is the mark the later fall is compared with.
    const float first = PlayerRecord.verticalSpeed;
    Step(20);
    EXPECT_LT(PlayerRecord.verticalSpeed, first);
    // The fall gains speed but must not pass 240 a frame downward.
    EXPECT_GE(PlayerRecord.verticalSpeed, -240.0f);
    MeleeHitMode = -7;  // the movement step reports the stomp contact
    Step();
    EXPECT_EQ(State(), StateNumber(PlayerStateId::StompBounce));
    // The control function takes the -7 and puts 0 back, so one contact gives one bounce.
    EXPECT_EQ(MeleeHitMode, 0);
    EXPECT_EQ(pltime, 118);
}

TEST_F(SecondCharacterTest, SpinningFormSpendsAndRefillsPoints) {
    PlayerPoints = 40;
    InputCodes[11] = 8;
    // Cancel together with a direction code starts the form; in the air, cancel alone starts a
    // hover.
    InputCodes[2] = kButtonCancel;
    Step();
    ASSERT_EQ(State(), StateNumber(PlayerStateId::SpinningForm));
    // The start takes all 40 points, which is also the maximum set in SetUp.
    EXPECT_EQ(PlayerPoints, 0);
    EXPECT_EQ(MeleeHitMode, 15);
    InputCodes[11] = 0;
    Step(58);
    EXPECT_EQ(State(), StateNumber(PlayerStateId::Landing));
    EXPECT_EQ(PlayerPoints, 40);
    EXPECT_EQ(PlayerMeshShowTimer, 32);
}

TEST_F(SecondCharacterTest, ItemUseHealsAndSpendsTheItem) {
    ItemCounts[1] = 2;
    ItemInUse = 1;
    Step();
    ASSERT_EQ(State(), StateNumber(PlayerStateId::StandingItemUse));
    // The item acts on the 30th frame: one to enter the state, 28 without effect, then the one
    // that heals.
    Step(28);
    EXPECT_EQ(PlayerHp, 50);
    Step();
    EXPECT_EQ(PlayerHp, 100);
    EXPECT_EQ(ItemCounts[1], 1);
    // -1 means no item is in use; index 0 could not serve as that mark.
    EXPECT_EQ(ItemInUse, -1);
    Step(30);
    EXPECT_EQ(State(), StateNumber(PlayerStateId::BattleIdle));
}

TEST_F(SecondCharacterTest, GoingDownOpensTheTitlePage) {
    PlayerHp = 0;
    Step();
    ASSERT_EQ(State(), StateNumber(PlayerStateId::Downed));
    Step(118);
    EXPECT_EQ(State(), StateNumber(PlayerStateId::BattleIdle));
    EXPECT_EQ(PlayerHp, 100);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(BgmRequest, 4);
}

class SecondCharacterWireTest : public SecondCharacterTest {
protected:
    // WireTargetState leads the sequence: -1 asks for the wire, -2 is the aim, 1 the travel and 0
    // the end. The ASSERT checks leave only this helper, so the calling test goes on after a
    // failure here.
    void StartTravel(float wireX) {
        PlayerRecord.facing = {1.0f, 0.0f, 0.0f};
        LockOnLookAt = {wireX, 0.0f, 0.0f};
        WireTargetState = -1;
        Step();
        ASSERT_EQ(State(), StateNumber(PlayerStateId::OnWire));
        ASSERT_EQ(WireTargetState, -2);
        Step(20);
        ASSERT_EQ(WireTargetState, 1);
    }
};

TEST_F(SecondCharacterWireTest, AimingThrowsACardAtTwelveFramesLeft) {
    CardDeck = {5, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    RightDeck = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
    WireTargetState = -1;
    Step();
    pltime = 12;
    Step();
    EXPECT_EQ(Shots(201), 1);
    // Card 5 has left slot 0 and the rest of the deck moved up by one.
    EXPECT_EQ(CardDeck[0], 6);
    // With slot 0 empty the deck is refilled from the R set instead.
    CardDeck = {};
    pltime = 12;
    Step();
    EXPECT_EQ(CardDeck, RightDeck);
    EXPECT_EQ(DeckReloadCooldown, 30);
}

TEST_F(SecondCharacterWireTest, TravelEndsNearTheWirePoint) {
    StartTravel(2000.0f);
    // 120 units a frame from x 0: within 750 of x 2000 once past 1250.
    int frames = 0;
    while (WireTargetState == 1 && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(WireTargetState, 0);
    EXPECT_EQ(State(), StateNumber(PlayerStateId::Rising));
    EXPECT_EQ(SoundEffectRequest, 14);
    // 1250 / 120 is a little over 10, so about 11 frames are needed and 15 leaves some room.
    EXPECT_LE(frames, 15);
}

TEST_F(SecondCharacterWireTest, TravelEndsAfterEightyFramesWhenFar) {
    // 80 frames at 120 units cover 9600, far short of this point, so only the frame limit can end
    // the travel.
    StartTravel(1.0e7f);
    int frames = 0;
    while (WireTargetState == 1 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 80);
    EXPECT_EQ(LockOnState, 0);
}

}  // namespace
