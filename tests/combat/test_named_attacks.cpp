// The attack step of the enemy frame: melee blow frames, strike starts and their reach,
// cards 46 and 47 breaking attacks, grabs against a guard, the named attacks' volleys at
// their cycle frames (with the bullets hard mode adds), fleeing, and the removal of lost
// enemies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/attack_scheduling.h"
#include "combat/combat_state.h"
#include "combat/named_attacks.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_state.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"

namespace {

// Steps RunEnemyNamedAttacks for enemy slot 0 at chosen cycle frames and reads the result from
// shared globals and from the frame's motion state. Enemy sets the kind, the act and the motion;
// StepAt empties the bullet pool, sets the cycle frame, runs one step and counts the bullets, so a
// count belongs to that step alone. A named attack begins with a start step that raises
// namedAttackActive, and its later volleys need that flag, so tests step an early frame before the
// firing one. SetUp keeps the heroine out of reach; tests of strikes and grabs move her close.
class NamedAttacks : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        frame = {};
        PlayerFramePosition = {0.0f, 0.0f, 5000.0f};  // out of reach
        Enemy(5, 1, 3);
    }
    void Enemy(std::int32_t kind, std::int32_t act, std::int32_t m) {
        // Just these fields are written. Motion lengths, timers, cards and flags from an earlier
        // case stay, so a case that needs a fresh slot calls SetUp first.
        EnemySlots.kind[0] = kind;
        EnemySlots.hp[0] = 100;
        EnemySlots.maxHp[0] = 100;
        EnemySlots.attackPower[0] = 6;
        EnemySlots.attackTable[0][0] = act;
        EnemySlots.attackIndex[0] = 0;
        frame.motionState = m;
    }
    int Bullets(std::int32_t kind = -1) const {
        int n = 0;
        for (int b = 0; b < kBulletSlots; ++b)
            n += (BulletPool.kind[b] > 0 && (kind < 0 || BulletPool.kind[b] == kind)) ? 1 : 0;
        return n;
    }
    // One named-attack step at cycle frame fc; returns the bullets it spawned.
    int StepAt(std::int32_t fc) {
        BulletPool = {};
        EnemySlots.frameCounter[0] = fc;
        RunEnemyNamedAttacks(0, frame);
        return Bullets();
    }
    EnemyFrameLocals frame;
};

TEST_F(NamedAttacks, MeleeBlowsLandAtTheFrameTheMotionLengthsGive) {
    struct Case {
        std::int32_t f7, f2, offset, act, blowAt;
    };
    // The motion timer counts down, so the blow lands when it equals length minus offset: 29 - 20
    // = 9, or 30 - 12 = 18. In the second row 15 - 20 would be -5, which the timer does not reach,
    // hence the fixed 10. For act 2 the last row is the telling one: 12 - 4 = 8, while the third
    // gives 10 under either rule.
    const Case cases[] = {
        {0, 29, 20, 1, 9},   // long attack motion: offset frames after the start
        {0, 15, 20, 1, 10},  // short one: at t 10
        {0, 15, 5, 2, 10},   // act 2 always uses the offset
        {15, 40, 5, 1, 10},  // the lunge length wins over the attack length
        {30, 0, 12, 1, 18},
        {12, 0, 4, 2, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "F7 " << k.f7 << " F2 " << k.f2 << " act " << k.act);
        Enemy(5, k.act, 2);
        EnemySlots.motionFrames[0][7] = k.f7;
        EnemySlots.motionFrames[0][2] = k.f2;
        EnemySlots.hitFrameOffset[0] = k.offset;
        int blows = 0;
        // Every timer value from 40 down to 0 is tried, with the cycle frame held at 60, so a
        // missing or repeated blow shows in the final count.
        for (std::int32_t t = 40; t >= 0; --t) {
            EnemySlots.motionTimer[0] = t;
            const int n = StepAt(60);
            if (n > 0) {
                EXPECT_EQ(t, k.blowAt);
                EXPECT_EQ(n, 3);
                // Act 2 doubles the attack power: 6 becomes 12.
                for (int b = 0; b < 3; ++b) EXPECT_EQ(BulletPool.damage[b], k.act == 2 ? 12 : 6);
                ++blows;
            }
        }
        EXPECT_EQ(blows, 1);
    }
}

TEST_F(NamedAttacks, TheLancerLungeWithDoubledPowerAddsAFourthObject) {
    Enemy(85, 2, 7);
    EnemySlots.motionFrames[0][7] = 30;
    EnemySlots.hitFrameOffset[0] = 10;
    // 30 - 10 = 20, the timer value on which the lunge's blow lands.
    EnemySlots.motionTimer[0] = 20;
    StepAt(60);
    EXPECT_EQ(Bullets(), 4);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(BulletPool.damage[b], 12);

    // No blow while sealed.
    EnemySlots.sealTimer[0] = 5;
    // The test leaves the timer at the blow frame, so the seal is what must account for the zero.
    EXPECT_EQ(StepAt(60), 0);
}

TEST_F(NamedAttacks, AnEnemyThatCannotReachRunsThroughItsCycleSixTimesAsFast) {
    int frames = 0;
    // The cap of 200 ends the loop if the index does not advance. At six cycle frames a step, the
    // 35 to 40 steps accepted below cover 210 to 240 cycle frames.
    while (EnemySlots.attackIndex[0] == 0 && frames < 200) {
        RunEnemyAttackCycle(0, frame);
        RunEnemyNamedAttacks(0, frame);
        ++frames;
    }
    EXPECT_GE(frames, 35);
    EXPECT_LE(frames, 40);
}

TEST_F(NamedAttacks, InReachTheStrikeStartsItsMotion) {
    PlayerFramePosition = {300.0f, 0.0f, 300.0f};
    // Entry 2 is the length of the strike motion, which the start loads into motionTimer.
    EnemySlots.motionFrames[0][2] = 30;
    StepAt(20);
    EXPECT_EQ(frame.motionState, 2);
    EXPECT_EQ(EnemySlots.motionTimer[0], 30);
    EXPECT_EQ(EnemySlots.attackUsed[0], 1);
    EXPECT_EQ(SoundEffectRequest, 29);
    EXPECT_EQ(EnemySlots.frameCounter[0], 20);

    // With the strike used up nothing starts, and the cycle keeps its pace.
    frame.motionState = 3;
    StepAt(20);
    EXPECT_EQ(frame.motionState, 3);
    EXPECT_EQ(EnemySlots.frameCounter[0], 20);
}

// Sets the roll's cursors so that the next mode-32 roll is below 16.
void PrimeLowRoll() {
    for (int i = 0; i < 272; ++i) {
        // The cursor is saved before each trial and put back after a low one, so the code under
        // test draws that value again. A high trial leaves the cursor advanced for the next try.
        const auto saved = RandomCursor;
        RollRandomValue(32, 9);
        if (RandomSlots[9] < 16) {
            RandomCursor = saved;
            return;
        }
    }
    // FAIL returns from this helper only; the calling test is marked failed but runs on.
    FAIL() << "no low roll";
}

TEST_F(NamedAttacks, Card46IsUsedUpButSomeRacesStrikeAnyway) {
    PlayerFramePosition = {300.0f, 0.0f, 300.0f};
    EnemySlots.motionFrames[0][4] = 12;
    EnemySlots.cardQueue[0][0][2] = 46;
    EnemySlots.cardLevels[0][2] = 3;
    // Holds the queue position of the card, matching the 46 written at index 2. Once used, the
    // card there becomes 1 and its level 0.
    frame.cards.card46 = 2;
    // Primed right before the step, since another roll in between would use up the low value.
    PrimeLowRoll();
    StepAt(10);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][2], 1);
    EXPECT_EQ(EnemySlots.cardLevels[0][2], 0);
    EXPECT_EQ(frame.motionState, 4);  // broken off into a hit reaction
    EXPECT_EQ(EnemySlots.sealTimer[0], 60);
    EXPECT_EQ(EnemySlots.holdTimer[0], 12);

    SetUp();
    PlayerFramePosition = {300.0f, 0.0f, 300.0f};
    // For race 6 the card is still spent, but the strike starts (motion 2) and no seal is set.
    EnemySlots.race[0] = 6;
    EnemySlots.cardQueue[0][0][2] = 46;
    frame.cards.card46 = 2;
    PrimeLowRoll();
    StepAt(10);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][2], 1);
    EXPECT_EQ(frame.motionState, 2);
    EXPECT_EQ(EnemySlots.sealTimer[0], 0);
}

TEST_F(NamedAttacks, AGrabAgainstAHoldingGuardJumpsTheCycleToFrame110) {
    PlayerFramePosition = {100.0f, 0.0f, 100.0f};
    Enemy(5, 3, 3);
    // With this grab live, the guard of act 3 is not raised: the motion stays 3 and the cycle
    // jumps from 4 to 110. Without it, the same step starts motion 6 and loads its length, 40.
    MeleeHitMode = 15;
    StepAt(4);
    EXPECT_EQ(frame.motionState, 3);
    EXPECT_EQ(EnemySlots.frameCounter[0], 110);

    MeleeHitMode = 0;
    EnemySlots.motionFrames[0][6] = 40;
    StepAt(4);
    EXPECT_EQ(frame.motionState, 6);
    EXPECT_EQ(EnemySlots.motionTimer[0], 40);
}

TEST_F(NamedAttacks, TheDischargeFiresAtFrame40AndHardModeAddsTwoBolts) {
    Enemy(4, 5, 2);
    // The start step fires nothing, but it raises the flag and shows the banner; without the flag
    // the volley at frame 40 does not come.
    EXPECT_EQ(StepAt(10), 0);
    EXPECT_EQ(EnemySlots.namedAttackActive[0], 1);
    EXPECT_EQ(EnemySlots.attackUsed[0], 1);
    EXPECT_STREQ(NoticeBanners.text[0], "　　　　　放電　　　　　");
    EXPECT_EQ(StepAt(39), 0);
    EXPECT_EQ(StepAt(40), 1);
    EXPECT_EQ(BulletPool.damage[0], 8);
    EXPECT_EQ(BulletPool.subKind[0], 3);
    HardMode = 1;
    // Frame 40 can be repeated because StepAt sets the counter anew and the flag is still up: 1
    // bolt plus 2 makes 3.
    EXPECT_EQ(StepAt(40), 3);

    // A hit reaction that cleared the flag stops the volley.
    EnemySlots.namedAttackActive[0] = 0;
    EXPECT_EQ(StepAt(40), 0);
}

TEST_F(NamedAttacks, TheIceBulletFansOutInHardMode) {
    Enemy(31, 5, 2);
    StepAt(5);
    EXPECT_EQ(StepAt(20), 1);
    HardMode = 1;
    EXPECT_EQ(StepAt(20), 5);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(BulletPool.damage[b], 12);
}

// Every ordinary kind with a named attack, through its cycle frames: the frames its volleys
// fire on and what each volley holds ("frame:count x type/damage/sub@height" of its first
// bullet, then ">" the heading in degrees of its last). The cycle counts the skill timer
// down a frame at a time.
TEST_F(NamedAttacks, EachOrdinaryKindFiresItsVolleysOnItsOwnFrames) {
    struct Case {
        std::int32_t kind;
        bool hard;
        std::int32_t lastFrame;
        const char* volleys;
    };
    // Read "20:3x1/3/4@250>36" as: on frame 20, three bullets, the first of type 1, damage 3,
    // sub-kind 4 at height 250, the last heading 36 degrees. The heroine stands straight ahead on
    // z, so heading 0 points at her.
    const Case cases[] = {
        {3, false, 60, "35:1x11/4/0@400>0 39:1x11/4/0@400>0"},
        {74, false, 60, "20:3x1/3/4@250>36"},
        {73, false, 190, "162:1x11/4/0@200>4 189:1x11/4/0@200>359"},
        {81, false, 60, "24:1x1/1/3@300>0 40:1x1/1/3@300>0"},
        {47, false, 24, "0:4x1/2/2@340>355 8:4x1/2/2@340>355 16:4x1/2/2@340>355 24:4x1/2/2@340>355"},
        {11, false, 60, "40:3x30/6/3@300>90"},
        {51, false, 100, "90:3x11/5/3@400>300"},
        {42, false, 30, "15:1x11/5/1@250>0 20:1x11/5/1@250>0 25:1x11/5/1@250>0 30:1x11/5/1@250>0"},
        {14, false, 60, "20:1x2/18/2@550>0 30:1x2/18/4@550>0 40:1x2/18/2@550>0"},
        {22, false, 60, "20:1x2/18/2@550>0 30:1x2/18/4@550>0 40:1x2/18/2@550>0"},
        {4, false, 60, "40:1x1/8/3@150>0"},
        {23, false, 60, "20:1x1/3/4@350>0"},
        {23, true, 35, "20:1x1/3/4@350>0 25:6x32/3/4@150>90 30:6x32/3/4@150>90 35:6x32/3/4@150>90"},
        {31, false, 60, "20:1x11/12/2@200>0"},
        {46, false, 12, "0:2x36/1/1@200>63 4:2x36/1/1@200>63 8:2x36/1/1@200>63 12:2x36/1/1@200>63"},
        {50, false, 60, "20:1x100/10/9@150>90 40:1x100/10/9@150>90"},
        {35, false, 60, "32:1x11/2/2@300>297 40:1x11/2/2@300>323 48:1x11/2/2@300>240 56:1x11/2/2@300>158 "
                        "60:1x11/2/2@300>354"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << (k.hard ? " hard" : ""));
        SetUp();
        Enemy(k.kind, 5, 2);
        HardMode = k.hard ? 1 : 0;
        EnemySlots.motionTimer[0] = 60;  // inside the window of the kinds' skills
        std::string volleys;
        for (std::int32_t fc = 0; fc <= k.lastFrame; ++fc) {
            // The phase follows the cycle frame within its second: frame 162 gives phase 42.
            FramePhase = static_cast<float>(fc % 60);
            // RunEnemyAttackCycle is not called here, so the loop does its countdown by hand,
            // stopping at 0.
            if (EnemySlots.skillTimer[0] > 0) --EnemySlots.skillTimer[0];
            const int n = StepAt(fc);
            if (n == 0) continue;
            if (!volleys.empty()) volleys += ' ';
            // Taking slot n - 1 as the last bullet relies on the pool having been emptied and then
            // filled from slot 0 without gaps.
            const int last = n - 1;
            // With vx as the first argument, 0 degrees is along +z and 90 along +x. Adding 360
            // before the remainder turns negative angles positive: -63 becomes 297, while 0 stays
            // 0.
            const long heading =
                (std::lround(std::atan2(BulletPool.vx[last], BulletPool.vz[last]) * 180.0 / kPiDouble) + 360) % 360;
            volleys += std::to_string(fc) + ':' + std::to_string(n) + 'x' + std::to_string(BulletPool.kind[0]) +
                       '/' + std::to_string(BulletPool.damage[0]) + '/' + std::to_string(BulletPool.subKind[0]) +
                       '@' + std::to_string(static_cast<int>(BulletPool.y[0])) + '>' + std::to_string(heading);
        }
        // Comparing the whole string also catches a volley that is missing, extra or on the wrong
        // frame.
        EXPECT_EQ(volleys, k.volleys);
    }
}

TEST_F(NamedAttacks, Card47SealsTheThunderBulletAtItsStart) {
    Enemy(81, 5, 2);
    EnemySlots.motionFrames[0][4] = 9;
    EnemySlots.cardQueue[0][0][4] = 47;
    frame.cards.card47 = 4;
    StepAt(5);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][4], 1);
    EXPECT_EQ(EnemySlots.namedAttackActive[0], 0);
    EXPECT_EQ(EnemySlots.sealTimer[0], 60);
    EXPECT_EQ(frame.motionState, 4);
    // Puts back the motion that the hit reaction replaced, so the missing volley at frame 24,
    // where this kind otherwise fires, comes from the card and not from the motion.
    frame.motionState = 2;
    EXPECT_EQ(StepAt(24), 0);
}

TEST_F(NamedAttacks, TheThiefFleesAtHalfHpLeavingARingOfTwelve) {
    Enemy(18, 0, 3);
    EnemySlots.hp[0] = 50;
    // Half hp alone is not enough. Phase 16 does nothing, nor does phase 30 while holdTimer runs;
    // at 30 with the timer at 0 he leaves twelve bullets and his slot is freed.
    FramePhase = 16;
    StepAt(60);
    EXPECT_EQ(EnemySlots.kind[0], 18);
    FramePhase = 30;
    EnemySlots.holdTimer[0] = 3;
    StepAt(60);
    EXPECT_EQ(EnemySlots.kind[0], 18);
    EnemySlots.holdTimer[0] = 0;
    EXPECT_EQ(StepAt(60), 12);
    EXPECT_EQ(EnemySlots.kind[0], 0);
}

TEST_F(NamedAttacks, LostAndFallenEnemiesAreRemoved) {
    EnemySlots.spawnTag[0] = 1;
    // He is 15001 away on x but just 10 on z, so distance on one axis is enough for removal.
    frame.position = {15001.0f, 0.0f, 4990.0f};  // far on x only
    PlayerFramePosition = {0.0f, 0.0f, 5000.0f};
    StepAt(60);
    EXPECT_EQ(EnemySlots.kind[0], 0);

    Enemy(5, 0, 3);
    frame.position = {0.0f, -1200.0f, 0.0f};
    StepAt(60);
    // Falling takes hp to 0 but leaves the slot occupied, unlike the removal above.
    EXPECT_EQ(EnemySlots.kind[0], 5);
    EXPECT_EQ(EnemySlots.hp[0], 0);
    EXPECT_EQ(SoundEffectRequest, 31);

    // The enemy is still at y -1200. On this map the same fall clears the slot outright.
    EnemySlots.hp[0] = 100;
    lmap = 5;
    smap = 12;
    StepAt(60);
    EXPECT_EQ(EnemySlots.kind[0], 0);
}

TEST_F(NamedAttacks, NothingRunsDuringAnEventOrForABadSlot) {
    Enemy(4, 5, 2);
    EventState = 1;
    // Frame 10 is where the discharge started in its own test and set attackUsed to 1; during an
    // event it must stay 0.
    StepAt(10);
    EXPECT_EQ(EnemySlots.attackUsed[0], 0);
    // The event is ended first, so that the slot number is what turns the next two calls away.
    // They have no checks of their own and pass by returning.
    EventState = 0;
    RunEnemyNamedAttacks(-1, frame);
    RunEnemyNamedAttacks(10, frame);
}

}  // namespace
