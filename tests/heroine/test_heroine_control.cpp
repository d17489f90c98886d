// The heroine's control chain frame by frame: idle, run and walk by battle stance, the jump
// arc and the air jump, dodges and their cooldown, the lock-on strafes, attack suppression, the
// event cue, the down state with its retry and prompt, the HP floors, and the nearest-enemy pick.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "heroine/heroine_control.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "support/heroine_frames.h"
#include "world/area_state.h"

namespace {

using HeroineControlTest = HeroineFramesTest;

TEST_F(HeroineControlTest, ForwardInputRunsOrWalksByStanceAndStopsOnTheStepCountdown) {
    struct Case {
        std::uint8_t stance;
        int idle, moving, countdown;
    };
    for (const Case c : {Case{1, 11, 8, 20}, Case{0, 0, 2, 40}}) {
        SetUp();
        BattleStance = c.stance;
        PlayerRecord.pl_State = c.idle;
        InputCodes[1] = 8;
        Step();
        EXPECT_EQ(State(), c.moving);
        EXPECT_NEAR(PlayerRecord.facing.z, -1.0f, 1e-4f);  // along the camera's look
        InputCodes[1] = 0;
        int frames = 0;
        while (State() == c.moving && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_EQ(State(), c.idle);
        // The pose stays until the countdown armed on entry has run out.
        EXPECT_EQ(frames, c.countdown);
    }
}

TEST_F(HeroineControlTest, HeldDirectionKeepsTheBasisOfTheMomentItBegan) {
    InputCodes[1] = 8;
    Step();
    // The camera turns to look toward +x; the run keeps going toward -z.
    for (int i = 0; i < 3; ++i) {
        UpdateHeroineControl(1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_NEAR(PlayerRecord.facing.z, -1.0f, 1e-4f);
    }
    // Two frames without input re-read the camera.
    InputCodes[1] = 0;
    UpdateHeroineControl(1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    UpdateHeroineControl(1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    InputCodes[1] = 8;
    UpdateHeroineControl(1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(PlayerRecord.facing.x, 1.0f, 1e-4f);
}

TEST_F(HeroineControlTest, JumpRisesUnderGravityThenFalls) {
    Press(kActionJump);
    Step();
    EXPECT_EQ(State(), 4);
    EXPECT_EQ(SoundEffectRequest, 1);
    EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, 76.0f);  // 80 minus one frame of gravity
    Release(kActionJump);
    int frames = 1;
    while (State() == 4 && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_EQ(State(), 7);
    EXPECT_EQ(frames, 21);
    EXPECT_LT(PlayerRecord.verticalSpeed, 0.0f);
    // The movement step lands her in state 5; its countdown returns her to battle idle.
    SetPlayerState(PlayerStateId::Landing);
    pltime = 19;
    Step(19);
    EXPECT_EQ(State(), 11);
}

TEST_F(HeroineControlTest, AirJumpSpendsTheFirstJumpCardInSlotOrder) {
    CardDeck = {3, 39, 7, 0, 0, 0, 0, 0, 0, 0};
    SetPlayerState(PlayerStateId::Falling);
    PlayerRecord.verticalSpeed = -10.0f;
    Press(kActionJump);
    Step();
    EXPECT_EQ(State(), 4);
    EXPECT_EQ(SoundEffectRequest, 38);
    EXPECT_EQ(InvulnerableTimer, 8);
    EXPECT_EQ(PlayerStatusBytes[2], 1);
    EXPECT_EQ(ActiveDeckSlot, 1);
    EXPECT_EQ(CardDeck[0], 3);
    EXPECT_EQ(CardDeck[1], 7);
    EXPECT_EQ(CardDeck[2], 0);

    // Without card 7, 39 or 50 the second jump does nothing.
    SetUp();
    CardDeck = {3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    SetPlayerState(PlayerStateId::Falling);
    PlayerRecord.verticalSpeed = -10.0f;
    Press(kActionJump);
    Step();
    EXPECT_EQ(State(), 7);
    EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, -14.0f);
    EXPECT_EQ(CardDeck[0], 3);
}

TEST_F(HeroineControlTest, GroundDodgeThenCooldownByAgi) {
    SkillLevels[4] = 0;  // AGI 0: 30 frames
    InputCodes[2] = kButtonCancel;
    MoveDirV = 2;
    Step();
    EXPECT_EQ(State(), 524);
    EXPECT_EQ(InvulnerableTimer, 8);
    int frames = 1;
    while (State() == 524 && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_EQ(State(), 11);
    EXPECT_EQ(frames, 19);
    // Refused while the cooldown runs, accepted once it is back at 0.
    int refused = 0;
    while (DodgeCooldown > 0 && refused < 40) {
        InputCodes[2] = kButtonCancel;
        Step();
        EXPECT_EQ(State(), 11);
        ++refused;
    }
    EXPECT_EQ(refused, 29);  // 30 from the dodge's last frame
    InputCodes[2] = kButtonCancel;
    Step();
    EXPECT_EQ(State(), 524);
}

TEST_F(HeroineControlTest, DodgeDirectionsAndArousalBackDodge) {
    struct Case {
        int h, v, arousal, state;
    };
    for (const Case c : {Case{0, 2, 0, 524}, Case{0, 2, 1, 24}, Case{0, 8, 0, 35},
                         Case{6, 0, 0, 32}, Case{4, 0, 0, 33}, Case{6, 8, 0, 35}}) {
        SetUp();
        ArousalActive = c.arousal;
        ArousalTimer = 100;
        InputCodes[2] = kButtonCancel;
        JumpDirectionCodes = {static_cast<std::int8_t>(c.h), static_cast<std::int8_t>(c.v)};
        Step();
        EXPECT_EQ(State(), c.state) << c.h << "/" << c.v;
    }
}

TEST_F(HeroineControlTest, AirBackDodgeIsRefusedAfterAnAirDashUntilLanding) {
    SetPlayerState(PlayerStateId::Falling);
    PlayerRecord.verticalSpeed = -5.0f;
    AirDashUsed = 1;
    InputCodes[2] = kButtonCancel;
    MoveDirV = 2;
    Step();
    EXPECT_EQ(State(), 7);
    // Landed: the dash is free again.
    SetPlayerState(PlayerStateId::Landing);
    pltime = 19;
    MoveDirV = 0;
    Step();
    EXPECT_EQ(AirDashUsed, 0);
}

TEST_F(HeroineControlTest, AttackIsIgnoredWhileAnObjectHoldsTheDecideKey) {
    AttackSuppressFrames = 2;
    Press(kActionDecide);
    Step();
    EXPECT_EQ(State(), 11);
    Release(kActionDecide);
    Step();
    Press(kActionDecide);
    Step();
    EXPECT_EQ(State(), 10);
    EXPECT_EQ(AttackSuppressFrames, 0);
}

TEST_F(HeroineControlTest, EventStopsHorizontalMoveAndCueNineSheathes) {
    EventState = 1;
    ScriptCue = 9;
    Press(kActionDecide);
    Step();
    EXPECT_EQ(State(), 0);  // and the press is not read as the draw toggle
    EXPECT_EQ(BattleStance, 0);
    EXPECT_EQ(ScriptCue, -1);
    // Input still turns and poses her, but she does not travel.
    PlayerRecord.position = {100.0f, 0.0f, 100.0f};
    InputCodes[1] = 8;
    Step();
    EXPECT_FLOAT_EQ(PlayerRecord.position.x, 100.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.z, 100.0f);
}

TEST_F(HeroineControlTest, BuffAndDodgeCooldownHoldWhileAnEventRuns) {
    BuffTimer = 40;
    DodgeCooldown = 20;
    EventState = 1;
    Step(5);
    EXPECT_EQ(BuffTimer, 40);
    EXPECT_EQ(DodgeCooldown, 20);
    EventState = 0;
    Step(5);
    EXPECT_EQ(BuffTimer, 35);
    EXPECT_EQ(DodgeCooldown, 15);
}

TEST_F(HeroineControlTest, DownOnTheGroundThenRetryFromTheEntry) {
    PlayerHp = 0;
    AreaEntryRecord = {10.0f, 20.0f, 30.0f, 7, 3, 4};
    AreaEntrySnapshot.rpg = 55;
    RandomCursorAtEntry = {5, 6};
    ArousalActive = 1;
    ComboCount = 12;
    Step();
    EXPECT_EQ(State(), 16);
    Step(117);
    EXPECT_EQ(State(), 16);
    EXPECT_EQ(SceneRequest, 0);
    Step();
    EXPECT_EQ(State(), 11);
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(PlayerHp, 100);
    EXPECT_EQ(lmap, 7);
    EXPECT_EQ(smap, 3);
    EXPECT_EQ(ArrivalRecord.kind, 1);
    EXPECT_FLOAT_EQ(ArrivalRecord.z, 30.0f);
    EXPECT_EQ(rpg, 55);
    EXPECT_EQ(ArousalActive, 0);
    EXPECT_EQ(ComboCount, 0);
    EXPECT_EQ(RandomCursor[0], 5);
    EXPECT_EQ(RandomCursor[1], 6);
}

TEST_F(HeroineControlTest, DownInABattleRoomOpensThePromptInsteadOfTheRetry) {
    BattleTimerRun = 1;
    PlayerHp = 0;
    int frames = 0;
    while (PageOpen == 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(CurrentPageId, 35);
    EXPECT_EQ(frames, 115);  // the entry frame, then 114 more until the countdown is below 5
    EXPECT_EQ(SceneRequest, 0);
}

TEST_F(HeroineControlTest, DownIsEnteredOnlyOnTheGround) {
    PlayerHp = 0;
    SetPlayerState(PlayerStateId::Falling);
    PlayerRecord.verticalSpeed = -10.0f;
    Step();
    EXPECT_EQ(State(), 7);
    // A heal while down revives at once.
    SetPlayerState(PlayerStateId::Downed);
    pltime = 50;
    PlayerHp = 5;
    Step();
    EXPECT_EQ(State(), 11);
}

TEST_F(HeroineControlTest, HpFloorsOfTheDeveloperOverlayAndTheDemo) {
    DebugOverlayMode = 1;
    PlayerHp = -5;
    Step();
    EXPECT_EQ(PlayerHp, 1);
    EXPECT_EQ(State(), 11);
    SetUp();
    DemoState.demoOn = 1;
    FramePhase = 1.0f;  // no status tick this frame
    PlayerHp = 3;
    Step();
    EXPECT_EQ(PlayerHp, 10);
    EXPECT_EQ(PlayerStatusBytes[4], 4);
    EXPECT_EQ(static_cast<std::uint8_t>(PlayerStatusBytes[5]), 240);
}

TEST_F(HeroineControlTest, ItemUseHealsWhenTheItemStateEnds) {
    PlayerHp = 10;
    ItemInUse = 1;  // heals 50
    Step();
    EXPECT_EQ(State(), 17);
    Step(59);
    EXPECT_EQ(State(), 11);
    EXPECT_EQ(PlayerHp, 60);
    EXPECT_EQ(ItemInUse, -1);
    EXPECT_EQ(SoundEffectRequest, 17);
}

// Locked on in the stance, a strafe step slides along the line the last dodge, dash or lunge
// left (forward and back along it, left and right across it), 10 a frame, whichever way the
// target stands; before any of them has set a line she strafes in place.
TEST_F(HeroineControlTest, LockedOnStrafesSlideAlongTheLastDodgesLine) {
    struct Case {
        const char* what;
        int h, v;           // the held direction codes
        int state;          // the strafe step they start
        Vec3 line;          // the slide direction the last dodge left
        Vec3 expected;      // the unit direction she travels
    };
    const Vec3 east{1.0f, 0.0f, 0.0f};
    const Case cases[] = {
        {"forward", 0, 8, 49, east, {1.0f, 0.0f, 0.0f}},
        {"back", 0, 2, 50, east, {-1.0f, 0.0f, 0.0f}},
        {"left", 4, 0, 39, east, {0.0f, 0.0f, 1.0f}},
        {"right", 6, 0, 38, east, {0.0f, 0.0f, -1.0f}},
        {"forward before any dodge", 0, 8, 49, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The target straight ahead of her, along the camera's look (-z).
        EnemySlots.kind[3] = 5;
        EnemySlots.hp[3] = 10;
        EnemySlots.z[3] = -2300.0f;
        ActionSlideVector = c.line;
        Press(kActionLockOn);
        Step(15);
        ASSERT_EQ(PlayerRecord.sub, 37) << "not in the lock-on stance";
        const Vec3 start = PlayerRecord.position;
        MoveDirH = c.h;
        MoveDirV = c.v;
        Step(21);  // the step's entry frame and 20 frames of 10 units
        EXPECT_EQ(State(), c.state);
        EXPECT_NEAR(PlayerRecord.position.x - start.x, 200.0f * c.expected.x, 1.0f);
        EXPECT_NEAR(PlayerRecord.position.z - start.z, 200.0f * c.expected.z, 1.0f);
        MoveDirH = MoveDirV = 0;
    }
}

class FindNearestEnemyTest : public HeroineControlTest {};

TEST_F(FindNearestEnemyTest, PicksTheNearestLiveSlotAndKeepsTheLowerOnTies) {
    PlayerFramePosition = {0.0f, 0.0f, 0.0f};
    const auto put = [](int slot, int kind, int hp, float x) {
        EnemySlots.kind[slot] = kind;
        EnemySlots.hp[slot] = hp;
        EnemySlots.x[slot] = x;
    };
    put(1, 5, 0, 100.0f);    // dead: skipped although nearest
    put(2, 0, 50, 150.0f);   // free slot
    put(4, 5, 50, 2000.0f);
    put(6, 5, 50, 800.0f);
    put(8, 5, 50, 800.0f);   // as near as slot 6
    int out = 99;
    FindNearestEnemy(out);
    EXPECT_EQ(out, 6);
    EXPECT_EQ(LockOnTarget, 6);
    EXPECT_STRNE(TargetNameJp, "");
    EXPECT_STRNE(TargetNameEn, "");

    EnemySlots = {};
    FindNearestEnemy(out);
    EXPECT_EQ(out, -1);
    EXPECT_EQ(LockOnTarget, -1);
}

TEST_F(FindNearestEnemyTest, LockOnHeldWithoutTargetPicksOne) {
    EnemySlots.kind[3] = 5;
    EnemySlots.hp[3] = 10;
    EnemySlots.x[3] = 500.0f;
    Press(kActionLockOn);
    Step();
    EXPECT_EQ(LockOnTarget, 3);
    EXPECT_EQ(RandomSlots[0], 3);
}

}  // namespace
