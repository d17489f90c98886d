// The heroine's fighting frame by frame: the strike chain windows and the dangerous frames
// (normal and in Arousal), the bow draw and release, Arousal start and countdown, the stance
// switch and weapon 113, Wish, the weapon-style change and the enhanced-move rule.
#include <gtest/gtest.h>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "heroine/heroine_combat.h"
#include "heroine/heroine_control.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "support/heroine_frames.h"
#include "world/area_state.h"

namespace {

// Drives the heroine through her fights by setting global state, pressing an action and stepping
// frames, then reading back the state number, timers, pools and sound requests. Expected numbers
// are exact frame counts, so the frame that takes the press has to be counted apart from those
// after it. Tests that run several cases call SetUp again between them, so that no held key,
// running timer or state carries over; the rule for enhanced moves is the exception, as it is
// asked directly without a frame.
class HeroineCombatTest : public HeroineFramesTest {
protected:
    void SetUp() override {
        HeroineFramesTest::SetUp();
        // Written after the shared set-up so that nothing there can overwrite it. The change key
        // needs an entry here to reach style 1: the style test clears it and WeaponStyle stays 0.
        EquipmentSets[1][0] = 201;
    }
};

TEST_F(HeroineCombatTest, StrikeChainWindows) {
    struct Case {
        int state, time, expected;
    };
    // Strike 10 chains below 16 frames left, strike 12 back to 10 below 11.
    for (const Case c : {Case{10, 16, 10}, Case{10, 15, 12}, Case{12, 11, 12}, Case{12, 10, 10}}) {
        SetUp();
        // State and countdown are written directly to put the press on the exact edge of the
        // window: at 16 strike 10 goes on, at 15 it becomes 12.
        PlayerRecord.pl_State = c.state;
        pltime = c.time;
        Press(kActionDecide);
        Step();
        EXPECT_EQ(State(), c.expected) << c.state << " at " << c.time;
    }
}

TEST_F(HeroineCombatTest, StrikeIsDangerousOnItsListedFrameNormalAndInArousal) {
    struct Case {
        int arousal, framesToHit;
    };
    for (const Case c : {Case{0, 3}, Case{1, 1}}) {
        SetUp();
        ArousalActive = c.arousal;
        // Long enough that Arousal cannot run out within the 40 frames the loop below may take.
        ArousalTimer = 500;
        PlayerRecord.position = {100.0f, 0.0f, 0.0f};
        PlayerRecord.facing = {0.0f, 0.0f, -1.0f};
        Press(kActionDecide);
        Step();
        ASSERT_EQ(State(), 10);
        // Counting starts after the frame of the press. The cap of 40 turns a strike that never
        // hits into a failed comparison instead of an endless loop.
        int frames = 0;
        while (MeleeHitMode == 0 && frames < 40) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToHit);
        EXPECT_EQ(MeleeHitMode, 1);
        EXPECT_EQ(MeleeHitTimer, 25);
        EXPECT_FLOAT_EQ(PlayerAttackPoint.y, PlayerRecord.position.y + 200.0f);
        // She faces -z, so a point 400 ahead of her gives -400. It is measured from where she
        // stands now, so a step taken during the strike does not upset it.
        EXPECT_NEAR(PlayerAttackPoint.z - PlayerRecord.position.z, -400.0f, 1.0f);
    }
}

TEST_F(HeroineCombatTest, NoStrikeOutsideMeleeStyleOrWhileRelaxed) {
    WeaponStyle = 1;
    Press(kActionDecide);
    Step();
    EXPECT_NE(State(), 10);
    EXPECT_EQ(MeleeHitMode, 0);
    SetUp();
    BattleStance = 0;
    SetPlayerState(PlayerStateId::RelaxedIdle);
    Press(kActionDecide);
    Step();
    EXPECT_EQ(State(), 9);  // the press draws the weapons instead
    EXPECT_EQ(BattleStance, 1);
}

TEST_F(HeroineCombatTest, BowDrawChargesAndReleasesAnArrowAtFrame25) {
    WeaponStyle = 1;
    // Card 5 starts behind an empty slot, so finding it in slot 0 proves that the draw pulled it
    // forward.
    CardDeck = {0, 5, 0, 0, 0, 0, 0, 0, 0, 0};
    Press(kActionDecide);
    Step();
    ASSERT_EQ(State(), 134);
    EXPECT_EQ(CardDeck[0], 5);  // pulled to the front
    Step(4);
    // The frame of the press charges too: 1 + 4 = 5.
    EXPECT_EQ(BowCharge, 5);
    Release(kActionDecide);
    Step();
    EXPECT_EQ(State(), 34);
    while (pltime > 25) Step();  // the release reads the countdown before it drops
    // Cleared so that the sound read below can only come from the release frame, which starts with
    // the countdown at 25.
    SoundEffectRequest = 0;
    Step();
    EXPECT_EQ(SoundEffectRequest, 37);  // card 5's arrow sound
}

TEST_F(HeroineCombatTest, BowWithoutThrowableCardRefillsTheDeck) {
    WeaponStyle = 1;
    // Card 50 cannot be thrown, so the press starts no draw: she stays in state 11 and the right
    // deck is copied in, with the same sound and cooldown as a reload by button.
    CardDeck = {50, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    RightDeck = {4, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    Press(kActionDecide);
    Step();
    EXPECT_EQ(State(), 11);
    EXPECT_EQ(CardDeck[0], 4);
    EXPECT_EQ(SoundEffectRequest, 12);
    EXPECT_EQ(DeckReloadCooldown, 30);
}

TEST_F(HeroineCombatTest, ArousalStartsOnAFullGaugeAndRunsOut) {
    SkillLevels[5] = 1;
    ArousalGauge = 100;
    Press(kActionArousal);
    Step();
    EXPECT_EQ(ArousalActive, 1);
    EXPECT_EQ(ArousalGauge, 0);
    EXPECT_EQ(PlayCounters[1], 1);
    EXPECT_EQ(ArousalTimer, 359);  // 360, less the frame it started on
    EXPECT_EQ(State(), 11);        // no stance switch in stance 0
    Release(kActionArousal);
    // 359 - 358 leaves one frame, so Arousal is still on here and ends with the next step.
    Step(358);
    EXPECT_EQ(ArousalActive, 1);
    Step();
    EXPECT_EQ(ArousalActive, 0);
}

TEST_F(HeroineCombatTest, ArousalKeyWithoutAFullGauge) {
    struct Case {
        int weapon, gauge, arousal, state;
    };
    // Weapon 113 consumes the key in stance 0; other weapons switch the stance.
    for (const Case c : {Case{113, 100, 1, 11}, Case{113, 50, 0, 11}, Case{100, 50, 0, 21}}) {
        SetUp();
        EquipmentSets[0][0] = c.weapon;
        ArousalGauge = c.gauge;
        // With weapon 113 she stays in state 11 whether or not the gauge is full; only the full
        // one starts Arousal.
        Press(kActionArousal);
        Step();
        EXPECT_EQ(ArousalActive, c.arousal) << c.weapon << "/" << c.gauge;
        EXPECT_EQ(State(), c.state) << c.weapon << "/" << c.gauge;
    }
}

TEST_F(HeroineCombatTest, StanceSwitchFlipsTheStanceMidway) {
    Press(kActionReverse);
    Step();
    ASSERT_EQ(State(), 21);
    EXPECT_EQ(AttackAlternation, 0);
    Release(kActionReverse);
    Step(15);  // the frame whose countdown reads 9
    EXPECT_EQ(AttackAlternation, 1);
    // Nine more frames run the countdown out, 25 in all with the frame of the press.
    Step(9);
    EXPECT_EQ(State(), 11);
    // Stance 1: the stance attack hits at once.
    Press(kActionDecide);
    Step();
    EXPECT_EQ(State(), 14);
    // Set on the frame of the press itself, where strike 10 takes three more frames to become
    // dangerous.
    EXPECT_EQ(MeleeHitMode, 5);
    EXPECT_EQ(MeleeHitTimer, 20);
}

TEST_F(HeroineCombatTest, WishSetsEveryEnemyBaseAndStartsTheRing) {
    PlayerMag = 7;
    PlayerStatusBytes[4] = 6;
    Press(kActionWish);
    Step();
    EXPECT_EQ(State(), 15);
    // The value goes to the whole array, though this test places no enemy.
    for (float v : EnemySlots.attackValues) EXPECT_FLOAT_EQ(v, 14.0f);
    EXPECT_EQ(WishRing.step, 1);
    EXPECT_FLOAT_EQ(WishRing.radius, 80.0f);
    EXPECT_EQ(SoundEffectRequest, 38);
    // A ring already running refuses the next wish.
    EnemySlots.attackValues.fill(0.0f);
    // A frame with the key up makes the next press a new one, so the refusal comes from the
    // running ring and not from a key still held. The values were zeroed first so that a second
    // wish would show.
    Release(kActionWish);
    Step();
    Press(kActionWish);
    Step();
    EXPECT_FLOAT_EQ(EnemySlots.attackValues[0], 0.0f);
}

TEST_F(HeroineCombatTest, WishIsRefusedWhenRelaxedIdle) {
    BattleStance = 0;
    SetPlayerState(PlayerStateId::RelaxedIdle);
    // Not zero, so that a wish let through by mistake would show in the attack values.
    PlayerMag = 7;
    Press(kActionWish);
    Step();
    EXPECT_EQ(WishRing.step, 0);
    EXPECT_FLOAT_EQ(EnemySlots.attackValues[0], 0.0f);
}

TEST_F(HeroineCombatTest, CardStyleIsTakenInTheAirOnlyWithTheCardItem) {
    EquipmentSets[2][0] = 301;
    SetPlayerState(PlayerStateId::Falling);
    PlayerRecord.verticalSpeed = -5.0f;
    // A planted chain shows when the pool is cleared: it outlasts the change into style 2 and goes
    // on the change out of it.
    ChainPool.kind[3] = 40;
    Press(kActionChange);
    Step();
    EXPECT_EQ(WeaponStyle, 2);
    EXPECT_EQ(PreviousWeaponStyle, 0);
    EXPECT_EQ(ChainPool.kind[3], 40);  // chains stay in card style
    Release(kActionChange);
    Step();
    Press(kActionChange);
    Step();
    EXPECT_EQ(WeaponStyle, 0);
    EXPECT_EQ(ChainPool.kind[3], 0);

    // On the ground the style only toggles melee and bow; without a bow nothing changes.
    SetUp();
    EquipmentSets[2][0] = 301;
    Press(kActionChange);
    Step();
    EXPECT_EQ(WeaponStyle, 1);
    SetUp();
    EquipmentSets[1][0] = 0;
    Press(kActionChange);
    Step();
    EXPECT_EQ(WeaponStyle, 0);
}

TEST_F(HeroineCombatTest, LeavingTheBowEndsTheDraw) {
    WeaponStyle = 1;
    CardDeck = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Press(kActionDecide);
    Step();
    ASSERT_EQ(State(), 134);
    // Attack is still held here. The change drops her to idle 11 without passing through the
    // release, state 34.
    Press(kActionChange);
    Step();
    EXPECT_EQ(WeaponStyle, 0);
    EXPECT_EQ(State(), 11);
}

TEST_F(HeroineCombatTest, EnhancedByArousalOrTheComboThreshold) {
    struct Case {
        int arousal, combo, threshold;
        bool enhanced;
    };
    // The threshold itself counts: 9 of 10 is not enough, 10 is. Arousal is enough with no combo
    // at all. Each case writes all three inputs, so no new set-up is needed.
    for (const Case c : {Case{0, 9, 10, false}, Case{0, 10, 10, true}, Case{1, 0, 10, true},
                         Case{0, 7, 8, false}, Case{0, 12, 12, true}}) {
        ArousalActive = c.arousal;
        ComboCount = c.combo;
        WeaponParams[4] = c.threshold;
        EXPECT_EQ(HeroineEnhanced(), c.enhanced) << c.combo << "/" << c.threshold;
    }
}

TEST_F(HeroineCombatTest, ComboIdleResetsAfter180Frames) {
    ComboCount = 5;
    Step(179);
    EXPECT_EQ(ComboCount, 5);
    // Only ComboCount was written, so the frames themselves copied the 5 into this counter.
    EXPECT_EQ(PlayCounters[0], 5);
    Step();
    EXPECT_EQ(ComboCount, 0);
}

}  // namespace
