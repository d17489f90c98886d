// The attack cycle (entries stepped forward, backward with card 49, or chosen by distance;
// skill time holding the cycle; hit reactions cutting skills short) and the movement
// patterns with the hit objects some kinds carry while they attack.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/attack_scheduling.h"
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"

namespace {

class AttackCycle : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        frame = {};
        EnemySlots.kind[0] = 5;
        EnemySlots.hp[0] = 100;
        EnemySlots.maxHp[0] = 100;
        EnemySlots.attackTable[0] = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0};
        PlayerFramePosition = {0.0f, 0.0f, 1000.0f};
    }
    // Runs cycle frames until the attack index changes (at most `limit`); returns the frames.
    int RunToCycleEnd(int limit = 1000) {
        const auto start = EnemySlots.attackIndex[0];
        for (int n = 1; n <= limit; ++n) {
            RunEnemyAttackCycle(0, frame);
            if (EnemySlots.attackIndex[0] != start || EnemySlots.frameCounter[0] == 0) return n;
        }
        return -1;
    }
    EnemyFrameLocals frame;
};

TEST_F(AttackCycle, StepsToTheNextEntryEvery120FramesAndClearsTheCycleFlags) {
    EnemySlots.attackUsed[0] = 1;
    EnemySlots.namedAttackActive[0] = 2;
    EnemySlots.sealedThisCycle[0] = 1;
    LockOnTarget = 0;
    EXPECT_EQ(RunToCycleEnd(), 120);
    EXPECT_EQ(EnemySlots.attackIndex[0], 1);
    EXPECT_EQ(EnemySlots.frameCounter[0], 0);
    EXPECT_EQ(EnemySlots.attackUsed[0], 0);
    EXPECT_EQ(EnemySlots.namedAttackActive[0], 0);
    EXPECT_EQ(EnemySlots.sealedThisCycle[0], 0);
    EXPECT_EQ(EnemySlots.drawValue[0], 72);

    // The blocked value -1 survives the cycle end; the wheel of an unlocked slot stays.
    EnemySlots.attackUsed[0] = static_cast<std::uint8_t>(-1);
    EnemySlots.drawValue[0] = 0;
    LockOnTarget = -1;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        RunToCycleEnd();
        order.push_back(EnemySlots.attackIndex[0]);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 0, 1}));
    EXPECT_EQ(static_cast<std::int8_t>(EnemySlots.attackUsed[0]), -1);
    EXPECT_EQ(EnemySlots.drawValue[0], 0);
}

TEST_F(AttackCycle, Card49RunsTheTableBackwardAndTurnsTheWheelTheOtherWay) {
    frame.cards.card49 = 3;
    LockOnTarget = 0;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        RunToCycleEnd();
        order.push_back(EnemySlots.attackIndex[0]);
    }
    EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(EnemySlots.drawValue[0], -72);
}

TEST_F(AttackCycle, AnIndexOutsideTheCycleWrapsToTheStart) {
    EnemySlots.attackIndex[0] = 9;
    RunToCycleEnd();
    EXPECT_EQ(EnemySlots.attackIndex[0], 0);
}

TEST_F(AttackCycle, SkillTimeHoldsTheCycleAt119UntilItRunsOut) {
    EnemySlots.frameCounter[0] = 19;
    RunEnemyAttackCycle(0, frame);  // frame 20
    EnemySlots.skillTimer[0] = 300;
    int frames = 0;
    while (EnemySlots.skillTimer[0] > 0) {
        RunEnemyAttackCycle(0, frame);
        ++frames;
        ASSERT_LE(EnemySlots.frameCounter[0], 119);
    }
    EXPECT_EQ(frames, 300);
    EXPECT_EQ(EnemySlots.frameCounter[0], 119);
    EXPECT_EQ(EnemySlots.attackIndex[0], 0);
    RunEnemyAttackCycle(0, frame);
    EXPECT_EQ(EnemySlots.frameCounter[0], 0);
    EXPECT_EQ(EnemySlots.attackIndex[0], 1);
}

TEST_F(AttackCycle, AHitReactionEndsSkillTimeAndClearsOnlyTheBreakableFlag) {
    EnemySlots.skillTimer[0] = 200;
    EnemySlots.namedAttackActive[0] = 1;
    EnemySlots.holdTimer[0] = 10;
    RunEnemyAttackCycle(0, frame);
    EXPECT_EQ(EnemySlots.skillTimer[0], 0);
    EXPECT_EQ(EnemySlots.namedAttackActive[0], 0);

    EnemySlots.namedAttackActive[0] = 2;
    RunEnemyAttackCycle(0, frame);
    EXPECT_EQ(EnemySlots.namedAttackActive[0], 2);
}

TEST_F(AttackCycle, ASealedSlotDoesNotCountAndBadSlotsAreIgnored) {
    EnemySlots.sealTimer[0] = 30;
    EnemySlots.frameCounter[0] = 119;
    RunEnemyAttackCycle(0, frame);
    EXPECT_EQ(EnemySlots.frameCounter[0], 119);
    RunEnemyAttackCycle(-1, frame);
    RunEnemyAttackCycle(10, frame);
    ChooseEnemyAttackSlot(12, 1, 0, 0, 0, 0, 1.0f);
}

TEST_F(AttackCycle, ChoosingByDistancePicksTheLastEntryWithTheWantedCode) {
    struct Case {
        float steps;
        std::int8_t guard;
        std::array<std::int32_t, 5> table;
        int startIndex;
        int expected;
    };
    const Case cases[] = {
        {12.0f, 0, {1, 0, 5, 0, 3}, 4, 3},   // far: code 0, the last one wins
        {10.0f, 0, {0, 5, 1, 5, 3}, 0, 0},   // exactly 10 counts as far
        {5.0f, 0, {5, 1, 5, 0, 3}, 0, 2},    // middle: code 5
        {2.9f, 0, {1, 3, 1, 5, 3}, 0, 2},    // close, not guarding: code 1
        {2.9f, 7, {1, 3, 1, 5, 3}, 0, 4},    // close, guarding: code 3
        {2.9f, 7, {1, 1, 5, 5, 0}, 2, 2},    // no 3 in the table: the index stays
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "steps " << k.steps << " guard " << int(k.guard));
        for (int i = 0; i < 5; ++i) EnemySlots.attackTable[0][i] = k.table[i];
        EnemySlots.attackIndex[0] = static_cast<std::uint8_t>(k.startIndex);
        MeleeHitMode = k.guard;
        ChooseEnemyAttackSlot(0, 1, 0, 0.0f, 0.0f, 0.0f, k.steps);
        EXPECT_EQ(EnemySlots.attackIndex[0], k.expected);
    }
    // Mode 0 never chooses.
    EnemySlots.attackIndex[0] = 1;
    ChooseEnemyAttackSlot(0, 0, 0, 0.0f, 0.0f, 0.0f, 50.0f);
    EXPECT_EQ(EnemySlots.attackIndex[0], 1);
}

TEST_F(AttackCycle, DistanceModeChoosesAtTheCycleEndFromTheWorkingPosition) {
    EnemySlots.attackMode[0] = 1;
    EnemySlots.attackTable[0] = {1, 5, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0};
    frame.position = {0.0f, 0.0f, 1000.0f - 725.0f};  // 2.9 steps from the heroine
    MeleeHitMode = 2;
    EXPECT_EQ(RunToCycleEnd(), 120);
    EXPECT_EQ(EnemySlots.attackIndex[0], 3);
}

// ---- the movement patterns -------------------------------------------------------------------

class AttackPattern : public AttackCycle {
protected:
    struct Out {
        std::int32_t m;
        float vy, x, y, z;
    };
    Out Run(std::int32_t m, float vy = 0.0f, Vec3 at = {0.0f, 0.0f, 0.0f}) {
        Out o{};
        RunEnemyAttackPattern(0, EnemySlots.attackIndex[0], at.x, at.y, at.z, m, vy, &o.m, &o.vy, &o.x,
                              &o.y, &o.z);
        return o;
    }
    int Bullets(std::int32_t kind = -1) const {
        int n = 0;
        for (int b = 0; b < kBulletSlots; ++b)
            n += (BulletPool.kind[b] > 0 && (kind < 0 || BulletPool.kind[b] == kind)) ? 1 : 0;
        return n;
    }
    void Kind(std::int32_t kind, std::int32_t act) {
        EnemySlots.kind[0] = kind;
        EnemySlots.attackTable[0][0] = act;
        EnemySlots.attackIndex[0] = 0;
        EnemySlots.attackPower[0] = 7;
    }
};

TEST_F(AttackPattern, AnOrdinaryKindOrABadSlotGetsItsValuesBack) {
    Out o = Run(3, -2.0f, {10.0f, 20.0f, 30.0f});
    EXPECT_EQ(o.m, 3);
    EXPECT_FLOAT_EQ(o.vy, -2.0f);
    EXPECT_FLOAT_EQ(o.x, 10.0f);
    EXPECT_FLOAT_EQ(o.y, 20.0f);
    EXPECT_FLOAT_EQ(o.z, 30.0f);
    RunEnemyAttackPattern(-3, 0, 1.0f, 2.0f, 3.0f, 2, 0.0f, nullptr, nullptr, nullptr, nullptr, nullptr);
    RunEnemyAttackPattern(0, 200, 1.0f, 2.0f, 3.0f, 2, 0.0f, &o.m, &o.vy, &o.x, &o.y, &o.z);
    EXPECT_FLOAT_EQ(o.x, 1.0f);
}

// The lunges of the other queen (89) and of Sitri (99): at 54 frames left the call (the
// queen's super lunge when the heroine is within 9000 and more than 1000 above or below her,
// Sitri's when she is that far above or below, else a plain lunge, on which Sitri leaps),
// then the dash along the heading of that moment, 200 a frame (250 in the super lunge, which
// also climbs or dives toward her), with a flash of one and a half her attack every third
// frame; the plain lunge stops at 20 frames left, the super lunge at 5 and dashes from the
// frame of its call.
TEST_F(AttackPattern, TheQueensAndSitrisLungesCallTheirDashAndRunIt) {
    struct Case {
        const char* what;
        std::int32_t kind;
        Vec3 heroine;
        std::int32_t super_;
        const char* notice;  // nullptr: none
        float vyAtCall;
        float step;
        int lastFrame;       // the last motion timer the dash runs at
        float vyInDash;
        int sideFrom45, sideFrom30;  // the sign of x: the turns at 45 and 30 frames left
    };
    const Case cases[] = {
        {"the queen's plain lunge", 89, {0.0f, 0.0f, 5000.0f}, 0, "突進突き", 0.0f, 200.0f, 21, 0.0f, 0, 0},
        {"the queen's super lunge, her above", 89, {0.0f, 2000.0f, 5000.0f}, 1, "超絶夢幻突進突き", 25.0f, 250.0f, 6, 25.0f, 1, -1},
        {"the queen's lunge, her above but far", 89, {0.0f, 2000.0f, 9500.0f}, 0, "突進突き", 0.0f, 200.0f, 21, 0.0f, 0, 0},
        {"Sitri's plain lunge leaps", 99, {0.0f, 0.0f, 5000.0f}, 0, nullptr, 25.0f, 200.0f, 21, 0.0f, 0, 0},
        {"Sitri's super lunge, her below", 99, {0.0f, -2000.0f, 5000.0f}, 1, nullptr, -25.0f, 250.0f, 6, -25.0f, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Kind(c.kind, 1);
        EnemySlots.hp[0] = EnemySlots.maxHp[0] = 1000;
        PlayerFramePosition = c.heroine;
        FramePhase = 0.0f;
        EnemySlots.motionTimer[0] = 54;
        const Out call = Run(7);
        EXPECT_EQ(SkillUseCounters[1], c.super_);
        if (c.notice != nullptr) {
            EXPECT_STREQ(NoticeBanners.text[0], c.notice);
        }
        EXPECT_FLOAT_EQ(call.vy, c.vyAtCall);
        int flashes = 0, lastFrame = -1;
        for (int t = 53; t >= 1; --t) {
            EnemySlots.motionTimer[0] = t;
            FramePhase = static_cast<float>((54 - t) % 60);
            BulletPool = {};
            const Out o = Run(7);
            const float moved = std::hypot(o.x, o.z);
            if (moved == 0.0f) continue;
            lastFrame = t;
            EXPECT_NEAR(moved, c.step, 0.01f) << "at " << t;
            EXPECT_GT(o.z, 0.0f) << "at " << t;  // toward her, give or take a turn
            const int side = t > 45 || t <= 15 ? 0 : t > 30 ? c.sideFrom45 : c.sideFrom30;
            EXPECT_EQ(o.x > 1.0f ? 1 : o.x < -1.0f ? -1 : 0, side) << "at " << t << ": " << o.x;
            if (c.super_ == 1) {
                EXPECT_FLOAT_EQ(o.vy, c.vyInDash) << "at " << t;
            }
            for (int b = 0; b < kBulletSlots; ++b) {
                if (BulletPool.kind[b] == 0) continue;
                ++flashes;
                EXPECT_EQ(BulletPool.damage[b], 10);  // 7 x 1.5
                EXPECT_NEAR(BulletPool.y[b], 150.0f, 1.0f);
            }
        }
        EXPECT_EQ(lastFrame, c.lastFrame);
        // One flash every third frame of the dash (frame phases 0, 3, 6, ...).
        int expected = 0;
        for (int t = 53; t >= c.lastFrame; --t) expected += (54 - t) % 3 == 0 ? 1 : 0;
        EXPECT_EQ(flashes, expected);
    }
}

TEST_F(AttackPattern, TheChargerStepsTowardTheHeroineAndStrikesEverySixFrames) {
    Kind(19, 1);
    FramePhase = 12;
    const Out o = Run(2);
    EXPECT_NEAR(o.x, 0.0f, 0.05f);
    EXPECT_NEAR(o.z, 32.0f, 0.05f);  // the heroine is straight down +z
    EXPECT_FLOAT_EQ(EnemySlots.approachSpeed[0], 1.0f);
    ASSERT_EQ(Bullets(20), 1);
    EXPECT_EQ(BulletPool.damage[0], 7);
    EXPECT_NEAR(BulletPool.y[0], 150.0f, 1.0f);

    BulletPool = {};
    FramePhase = 13;
    Run(2);
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(AttackPattern, TheGiantHealsOnThreeFramesOfSixtyAndNeverAboveItsMaximum) {
    Kind(97, 0);
    PlayerFramePosition = {0.0f, 0.0f, 5000.0f};
    EnemySlots.hp[0] = 90;
    for (int f = 0; f < 60; ++f) {
        FramePhase = static_cast<float>(f);
        Run(3);
    }
    EXPECT_EQ(EnemySlots.hp[0], 93);
    EnemySlots.hp[0] = 100;
    FramePhase = 0;
    Run(3);
    EXPECT_EQ(EnemySlots.hp[0], 100);

    // Close by, it shoves the heroine back.
    PlayerFramePosition = {0.0f, 0.0f, 300.0f};
    ahhb = 30;
    Run(3);
    EXPECT_FLOAT_EQ(KnockbackSpeed, 40.0f);
    EXPECT_FLOAT_EQ(KnockbackAngle, 210.0f);
}

TEST_F(AttackPattern, TheGuardianRewritesItsTableOnceAndCountsItsBannersDown) {
    Kind(82, 9);
    EnemySlots.hp[0] = 49;
    FramePhase = 1;
    Run(3);
    EXPECT_EQ(SkillUseCounters[0], 1);
    EXPECT_EQ(SkillUseCounters[1], 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(EnemySlots.attackTable[0][i], (std::array<int, 5>{6, 3, 9, 6, 9})[i]);
    EXPECT_STREQ(NoticeBanners.text[0], "禍々しい気配が消え去った！？");

    const char* expected[] = {"　　　　　伍　　　　　", "　　　　　四　　　　　", "　　　　　参　　　　　",
                              "２に弐に二に任に２！！", "　　い　　　　　ち　　"};
    EnemySlots.attackIndex[0] = 2;  // the entry holding 9
    for (const char* text : expected) {
        NoticeBanners = {};
        EnemySlots.attackUsed[0] = 0;
        Run(2);
        EXPECT_STREQ(NoticeBanners.text[0], text);
        EXPECT_EQ(EnemySlots.attackUsed[0], 1);
        EXPECT_FLOAT_EQ(KnockbackSpeed, 80.0f);
    }
    EXPECT_EQ(SkillUseCounters[1], 0);
    EnemySlots.attackUsed[0] = 0;
    NoticeBanners = {};
    Run(2);
    EXPECT_STREQ(NoticeBanners.text[0], "");  // nothing left to count
    EXPECT_EQ(EnemySlots.attackUsed[0], 0);
    EnemySlots.attackTable[0][0] = 1;
    Run(3);
    EXPECT_EQ(EnemySlots.attackTable[0][0], 1);  // the rewrite happens once
}

TEST_F(AttackPattern, TheFloaterInArea24DiesWithTheEnemyInSlotZero) {
    EnemySlots.kind[3] = 50;
    EnemySlots.hp[3] = 40;
    EnemySlots.maxHp[3] = 40;
    lmap = 24;
    EnemySlots.hp[0] = 0;
    Out o{};
    RunEnemyAttackPattern(3, 0, 0.0f, 0.0f, 0.0f, 0, 0.0f, &o.m, &o.vy, &o.x, &o.y, &o.z);
    EXPECT_EQ(EnemySlots.hp[3], 0);

    EnemySlots.hp[3] = 40;
    lmap = 23;
    RunEnemyAttackPattern(3, 0, 0.0f, 0.0f, 0.0f, 0, 0.0f, &o.m, &o.vy, &o.x, &o.y, &o.z);
    EXPECT_EQ(EnemySlots.hp[3], 40);

    // Hovering: low under the heroine it rises, in the band above her it sinks slowly.
    RunEnemyAttackPattern(3, 0, 0.0f, 100.0f, 0.0f, 3, 0.0f, &o.m, &o.vy, &o.x, &o.y, &o.z);
    EXPECT_FLOAT_EQ(o.vy, 8.0f);
    RunEnemyAttackPattern(3, 0, 0.0f, 700.0f, 0.0f, 3, -6.0f, &o.m, &o.vy, &o.x, &o.y, &o.z);
    EXPECT_FLOAT_EQ(o.vy, -1.0f);
    EXPECT_FLOAT_EQ(o.y, 700.0f);
}

TEST_F(AttackPattern, TheBladeSpinsASixfoldRingAtItsTenthFrame) {
    Kind(12, 2);
    EnemySlots.motionTimer[0] = 10;
    Run(2);
    EXPECT_EQ(Bullets(20), 6);
    EXPECT_EQ(SoundEffectRequest, 38);
    EXPECT_STREQ(NoticeBanners.text[0], "回転ブレード");
    for (int b = 0; b < 6; ++b) EXPECT_EQ(BulletPool.damage[b], 4);
}

}  // namespace
