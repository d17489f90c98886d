// The boss phases of the hall machine (kind 88), the fox's circling run and symbol change
// (kind 92), and the teleports of kinds 89 and 91.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "combat/boss_phases.h"
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "support/game_state.h"

namespace {

// Sets up one boss in slot 0 and runs the boss rules frame by frame, checking what they write to
// the shared game state: counters, attack table, position, banners, bullets and card queue. SetUp
// clears that state, Boss fills in the boss, and a test then adjusts single fields before it
// steps. SkillUseCounters[0] holds the current phase of the boss in these tests, while the meaning
// of [1] and [2] depends on the kind. Tests over a case list call SetUp again for each case,
// because the framework runs it only once per test and the globals would carry over.
class BossPhasesMore : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        EnemyWorkPosition = {};
        PlayerFramePosition = Vec3{0.0f, 0.0f, 0.0f};
        frame = {};
    }
    // Puts the action in table entry 0 and points the index there, so `act` is the current action.
    // Max HP is fixed at 1000, which makes 10 HP one percent.
    void Boss(std::int32_t kind, std::int32_t act, std::int32_t m, std::int32_t hp = 1000) {
        EnemySlots.kind[0] = kind;
        EnemySlots.hp[0] = hp;
        EnemySlots.maxHp[0] = 1000;
        EnemySlots.attackTable[0][0] = act;
        EnemySlots.attackIndex[0] = 0;
        frame.motionState = m;
    }
    // Overwrites all five entries, including the action placed by Boss, so it has to come after
    // Boss.
    void Table(const std::int32_t (&t)[5]) {
        for (std::size_t i = 0; i < 5; ++i) EnemySlots.attackTable[0][i] = t[i];
    }
    void ExpectTable(const std::int32_t (&t)[5]) {
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(EnemySlots.attackTable[0][i], t[i]) << i;
    }
    // One frame of the rules with FramePhase stepping on; returns the bullets of kind `type`
    // spawned in it (all kinds for 0) and empties the pool.
    int Step(std::int32_t type = 0) {
        RunBossAttackPhases(0, frame);
        ++EnemySlots.frameCounter[0];
        // FramePhase moves on after the rules have run, so a frame sees the value set before the
        // call. It wraps from 59 to 0.
        FramePhase = static_cast<float>((static_cast<int>(FramePhase) + 1) % 60);
        int n = 0;
        for (int b = 0; b < kBulletSlots; ++b)
            n += BulletPool.kind[b] > 0 && (type == 0 || BulletPool.kind[b] == type) ? 1 : 0;
        // Emptying the pool keeps bullets of this frame out of the next frame's count.
        BulletPool = {};
        return n;
    }
    // Compares whole strings, so the full-width padding spaces count. It ignores the banner
    // timers, and an old text still matches until NoticeBanners is cleared. Null entries are
    // skipped because strcmp must not get a null pointer.
    static bool HasNotice(const char* text) {
        for (const auto& t : NoticeBanners.text)
            if (t != nullptr && std::strcmp(t, text) == 0) return true;
        return false;
    }
    // Puts the roll's cursors where the next mode-32 roll falls inside lo..hi.
    static void ArrangeRoll32(std::int32_t lo, std::int32_t hi) {
        // Tries each of the 16 x 17 cursor pairs by rolling for real. The cursors are put back
        // afterwards so that the next roll of the tested code repeats the accepted one.
        for (std::int32_t a = 0; a < 16; ++a) {
            for (std::int32_t b = 0; b < 17; ++b) {
                RandomCursor = {a, b};
                RollRandomValue(32, 9);
                const std::int32_t r = RandomSlots[9];
                RandomCursor = {a, b};
                RandomSlots[9] = 0;
                if (r >= lo && r <= hi) return;
            }
        }
        // FAIL returns from this helper only; the calling test is marked as failed but goes on.
        FAIL() << "no roll in " << lo << ".." << hi;
    }
    // Tells the next roll without using it up: the cursors and result slot 9 are restored, so the
    // code under test draws the same value. Call it directly before that code.
    static std::int32_t PeekRoll(int mode) {
        const auto cursor = RandomCursor;
        RollRandomValue(mode, 9);
        const std::int32_t r = RandomSlots[9];
        RandomCursor = cursor;
        RandomSlots[9] = 0;
        return r;
    }
    // The card has to be in two places that agree: the queue holds its number at this position,
    // and the frame's card locals hold the position itself.
    void PasteSealCard(int position) {
        EnemySlots.cardQueue[0][0][position] = 47;
        frame.cards.card47 = static_cast<std::int8_t>(position);
    }
    EnemyFrameLocals frame;
};

// ---- kind 88 -------------------------------------------------------------------------------

TEST_F(BossPhasesMore, HallMachineChangesTheEntryBeforeTheCurrentOneOnPhase15) {
    struct Case {
        std::int32_t index, entry, changed;  // the current index, the entry before it, after
    };
    const Case cases[] = {
        {2, 3, 4}, {1, 4, 6}, {3, 1, 5}, {4, 5, 3}, {0, 6, 1},  // index 0 wraps to entry 4
        {2, 0, 0}, {2, 2, 2},                                   // no rule: no change, no notice
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index * 100 + k.entry);
        SetUp();
        Boss(88, 0, 3);
        Table({3, 3, 3, 3, 3});
        // Adding 4 instead of subtracting 1 keeps the operand from going negative: index 2 gives 6
        // % 5 = 1, and index 0 gives 4, the last entry.
        const std::size_t before = static_cast<std::size_t>((k.index + 4) % 5);
        EnemySlots.attackTable[0][before] = k.entry;
        EnemySlots.attackIndex[0] = static_cast<std::uint8_t>(k.index);
        SkillUseCounters[0] = 15;
        Step();
        EXPECT_EQ(SkillUseCounters[0], 0);
        EXPECT_EQ(SkillUseCounters[1], 600);
        EXPECT_EQ(EnemySlots.attackTable[0][before], k.changed);
        const bool changes = k.entry != k.changed;
        EXPECT_EQ(HasNotice("　　シンボルチェンジ　　"), changes);
        EXPECT_EQ(SoundEffectRequest, changes ? 6 : 0);
        for (std::size_t i = 0; i < 5; ++i) {
            if (i != before) {
                EXPECT_EQ(EnemySlots.attackTable[0][i], 3);
            }
        }
    }
}

TEST_F(BossPhasesMore, HallMachineKeepsItsFinalTableOnPhase15) {
    Boss(88, 0, 3);
    Table({7, 1, 3, 6, 6});
    // The entry before index 3 is a 3, which the first case of the test above turns into 4. Here
    // it has to stay, because the table as a whole is already the final one.
    EnemySlots.attackIndex[0] = 3;
    SkillUseCounters[0] = 15;
    Step();
    ExpectTable({7, 1, 3, 6, 6});
    EXPECT_FALSE(HasNotice("　　シンボルチェンジ　　"));
}

TEST_F(BossPhasesMore, HallMachineRestsAndRollsAtTheEndOfItsCountdown) {
    struct Case {
        std::int32_t hp, rollLo, rollHi;
        std::int32_t table[5];  // after the frame
        std::int32_t timer;
        const char* notice;  // nullptr for none
    };
    // HP and roll decide together. Rolls 0 to 3 optimise even at full HP; rolls 4 to 9 do so at
    // 590 but not at 600, so the limit lies below 60 percent. Rolls 10 to 19 only start a new
    // rest, and at 299 the final table comes whatever the roll.
    const Case cases[] = {
        {1000, 0, 3, {5, 1, 3, 5, 6}, 575, "シンボルチェンジ最適化"},
        {590, 4, 9, {5, 1, 3, 5, 6}, 575, "シンボルチェンジ最適化"},
        {600, 4, 9, {6, 1, 0, 5, 3}, 575, nullptr},
        {1000, 10, 19, {6, 1, 0, 5, 3}, 575, nullptr},
        // Phase 15 follows at once: the entry before index 1 (6) becomes 1, and the rest is 600.
        {1000, 20, 31, {1, 1, 0, 5, 3}, 600, "　　シンボルチェンジ　　"},
        {299, 0, 31, {7, 1, 3, 6, 6}, 255, "　　シンボル最終最適化　"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hp * 100 + k.rollLo);
        SetUp();
        Boss(88, 0, 3, k.hp);
        Table({6, 1, 0, 5, 3});
        EnemySlots.attackIndex[0] = 1;
        // A count of 2 gives one frame that must change nothing and a second that ends the
        // countdown.
        SkillUseCounters[1] = 2;
        Step();
        EXPECT_EQ(SkillUseCounters[1], 1);  // still counting
        ExpectTable({6, 1, 0, 5, 3});
        // Arranged after the first frame, so that nothing can move the cursors before the deciding
        // one.
        ArrangeRoll32(k.rollLo, k.rollHi);
        Step();
        EXPECT_EQ(SkillUseCounters[0], 0);
        EXPECT_EQ(SkillUseCounters[1], k.timer);
        ExpectTable(k.table);
        if (k.notice != nullptr) {
            EXPECT_TRUE(HasNotice(k.notice));
            EXPECT_EQ(SoundEffectRequest, 6);
        } else {
            EXPECT_EQ(NoticeBanners.timer[0], 0);  // no notice
        }
    }
}

TEST_F(BossPhasesMore, HallMachineOptimisesOnlyOnceBelow30Percent) {
    Boss(88, 0, 3, 200);
    // The boss already has the final table, so low HP with an ended countdown must neither
    // announce it again nor start a new rest.
    Table({7, 1, 3, 6, 6});
    SkillUseCounters[1] = 0;
    Step();
    EXPECT_EQ(SkillUseCounters[1], 0);
    EXPECT_EQ(SoundEffectRequest, 0);
    EXPECT_EQ(NoticeBanners.timer[0], 0);  // no notice
}

TEST_F(BossPhasesMore, HallMachineJumpsBackFromTheBackOfTheHallAndComesDown) {
    Boss(88, 0, 3);
    // The rest is far from over, so the jump can only come from the boss's place in the hall.
    SkillUseCounters[1] = 500;
    frame.position = Vec3{0.0f, 0.0f, 4100.0f};
    Step();
    EXPECT_EQ(SkillUseCounters[0], 4);
    EXPECT_FLOAT_EQ(frame.verticalSpeed, 80.0f);
    EXPECT_EQ(EnemySlots.airborne[0], 1);
    EXPECT_FLOAT_EQ(frame.position.z, 4080.0f);  // phase 4 runs in the same frame
    // Starts at 1 because the step above already moved the boss. 105 moves of 20 bring z from 4100
    // to 2000, and frame 106 leaves the phase with z unchanged. The limit of 1000 stops the loop
    // if the phase never ends.
    int frames = 1;
    while (SkillUseCounters[0] == 4 && frames < 1000) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 106);
    EXPECT_FLOAT_EQ(frame.position.z, 2000.0f);
    EXPECT_EQ(SkillUseCounters[0], 0);  // 15, then at once back to rest
    EXPECT_EQ(SkillUseCounters[1], 600);
}

TEST_F(BossPhasesMore, HallMachineRisesAtTheBackAndOptimisesOnTheWayDown) {
    struct Case {
        std::int32_t hp, table0;
        bool rewrites;
    };
    // The table is rewritten only in the first case: 200 HP is too low for it, and a leading 7
    // also prevents it.
    const Case cases[] = {{1000, 6, true}, {200, 6, false}, {1000, 7, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hp + k.table0);
        SetUp();
        Boss(88, 0, 3, k.hp);
        Table({k.table0, 1, 0, 5, 3});
        SkillUseCounters[0] = 2;
        SkillUseCounters[1] = 3;
        frame.position = Vec3{0.0f, 0.0f, 6000.0f};
        // The count drops first and z then grows by twice what is left: 3 becomes 2 and adds 4,
        // then 1 adds 2, then 0 adds nothing. The fourth frame already makes the backward move of
        // 20 of phase 4.
        const float zs[] = {6004.0f, 6006.0f, 6006.0f, 5986.0f};
        for (int i = 0; i < 4; ++i) {
            Step();
            EXPECT_FLOAT_EQ(frame.position.z, zs[i]) << i;
        }
        EXPECT_EQ(SkillUseCounters[0], 4);
        EXPECT_EQ(SkillUseCounters[1], 10);
        if (k.rewrites) {
            ExpectTable({0, 1, 3, 5, 6});
            EXPECT_TRUE(HasNotice("シンボルチェンジ最適化"));
        } else {
            ExpectTable({k.table0, 1, 0, 5, 3});
            EXPECT_EQ(NoticeBanners.timer[0], 0);  // no notice
        }
    }
}

TEST_F(BossPhasesMore, HallMachineClimbsTowardTheHeroineInsideTheHall) {
    struct Case {
        float x, heroineX, z;
        float x2, z2;
        std::int32_t phase;
    };
    // The sideways step is at most 50 and stops at the heroine, so a distance of 20 gives 20. At
    // 2480 a full step would reach 2530, and the boss then keeps its x instead of moving up to
    // 2500.
    const Case cases[] = {
        {0.0f, 1000.0f, 7000.0f, 50.0f, 7100.0f, 1},
        {0.0f, -1000.0f, 7000.0f, -50.0f, 7100.0f, 1},
        {0.0f, 20.0f, 7000.0f, 20.0f, 7100.0f, 1},
        {2480.0f, 5000.0f, 7000.0f, 2480.0f, 7100.0f, 1},  // not past 2500
        {0.0f, 1000.0f, 8000.0f, 0.0f, 8000.0f, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x + k.heroineX + k.z);
        SetUp();
        Boss(88, 0, 3);
        SkillUseCounters[0] = 1;
        PlayerFramePosition = Vec3{k.heroineX, 0.0f, 0.0f};
        frame.position = Vec3{k.x, 100.0f, k.z};
        Step();
        EXPECT_EQ(SkillUseCounters[0], k.phase);
        EXPECT_FLOAT_EQ(frame.position.x, k.x2);
        // At z 8000 phase 2 begins and runs in the same frame. Its count is 19 after that frame,
        // so z has grown by 2 * 19 = 38, with no climb in x or y.
        EXPECT_FLOAT_EQ(frame.position.z, k.z2 + (k.phase == 2 ? 2.0f * 19.0f : 0.0f));
        EXPECT_FLOAT_EQ(frame.position.y, k.phase == 1 ? 110.0f : 100.0f);
        EXPECT_EQ(SkillUseCounters[1], k.phase == 2 ? 19 : 0);
    }
}

TEST_F(BossPhasesMore, HallMachineWaitsAfterAMissedStrike) {
    Boss(88, 0, 3);
    SkillUseCounters[0] = 11;
    SkillUseCounters[1] = 1;
    Step();
    EXPECT_EQ(SkillUseCounters[0], 11);
    // Reaching 0 does not end the wait; the phase changes on the following frame, which also sets
    // the rest of 255.
    EXPECT_EQ(SkillUseCounters[1], 0);
    Step();
    EXPECT_EQ(SkillUseCounters[0], 0);
    EXPECT_EQ(SkillUseCounters[1], 255);
}

TEST_F(BossPhasesMore, HallMachineChoosesItsSkillsByActionAndPlace) {
    struct Case {
        std::int32_t act, phase;
        float z;
        std::int32_t base;  // the skill before the mode-1 roll is added, or the fixed skill
        bool rolled;
    };
    // Skill 47 needs both a phase of 3 or 4 and a place far back: action 5 in phase 3 gives it at
    // z 6000, but at 4000 falls back to 40 plus the roll.
    const Case cases[] = {
        {5, 0, 0.0f, 40, true},  {6, 0, 0.0f, 42, true},   {5, 3, 6000.0f, 47, false},
        {6, 4, 6000.0f, 47, false}, {5, 3, 4000.0f, 40, true}, {7, 0, 0.0f, 45, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.act * 10 + k.phase);
        SetUp();
        Boss(88, k.act, 2);
        SkillUseCounters[0] = k.phase;
        SkillUseCounters[1] = 50;
        frame.position = Vec3{0.0f, 0.0f, k.z};
        // Peeked after SetUp and before the rules run, so both start from the same cursors.
        const std::int32_t roll = PeekRoll(1);
        RunBossAttackPhases(0, frame);
        EXPECT_EQ(FieldEffect, k.base + (k.rolled ? roll : 0));
    }
}

TEST_F(BossPhasesMore, HallMachineSealsItsBlizzardButNotItsBeam) {
    for (bool beam : {false, true}) {
        SCOPED_TRACE(beam);
        SetUp();
        Boss(88, 5, 2);
        SkillUseCounters[0] = beam ? 3 : 0;
        SkillUseCounters[1] = 50;
        frame.position = Vec3{0.0f, 0.0f, beam ? 6000.0f : 0.0f};
        PasteSealCard(2);
        RunBossAttackPhases(0, frame);
        // A used seal card leaves 1 in its queue place. The 47 expected for the beam is the
        // untouched card, not the skill number.
        EXPECT_EQ(EnemySlots.cardQueue[0][0][2], beam ? 47 : 1);
    }
}

TEST_F(BossPhasesMore, HallMachineSweepEndsWithItsLungeOrItsCount) {
    for (bool lunging : {true, false}) {
        SCOPED_TRACE(lunging);
        SetUp();
        Boss(88, 1, lunging ? 7 : 3);
        SkillUseCounters[1] = 50;
        SkillUseCounters[2] = 3;
        Step();
        // Motion 7 lets the count run down by one a frame, 3 to 2 to 1 to 0, while any remaining
        // count is dropped at once in motion 3. The last step checks that it stays at 0.
        EXPECT_EQ(SkillUseCounters[2], lunging ? 2 : 0);
        Step();
        Step();
        EXPECT_EQ(SkillUseCounters[2], 0);
        Step();
        EXPECT_EQ(SkillUseCounters[2], 0);
    }
}

// ---- kind 92 -------------------------------------------------------------------------------

TEST_F(BossPhasesMore, FoxChangesItsSymbolAtAThirdOfItsHp) {
    struct Case {
        std::int32_t hp, state;
        bool changes;
    };
    // The limit includes 330, which is 33 percent of 1000, and a boss in state 1 does not change
    // even at that HP.
    const Case cases[] = {{331, 0, false}, {330, 0, true}, {1, 0, true}, {330, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hp * 10 + k.state);
        SetUp();
        Boss(92, 0, 0, k.hp);
        Table({0, 1, 0, 5, 3});
        SkillUseCounters[0] = k.state;
        // A nonzero start value makes the reset to 0 visible.
        SkillUseCounters[1] = 3;
        Step();
        EXPECT_EQ(EnemySlots.attackTable[0][4], k.changes ? 7 : 3);
        EXPECT_EQ(HasNotice("　　シンボルチェンジ　　"), k.changes);
        if (k.changes) {
            EXPECT_EQ(SoundEffectRequest, 6);
            EXPECT_EQ(SkillUseCounters[0], 3);
            EXPECT_EQ(SkillUseCounters[1], 0);
        }
    }
}

TEST_F(BossPhasesMore, FoxPausesFiftyOneFramesAfterItsSymbolChangeAndChangesOnce) {
    Boss(92, 0, 0, 300);
    Step();
    ASSERT_EQ(SkillUseCounters[0], 3);
    int frames = 0;
    while (SkillUseCounters[0] == 3 && frames < 1000) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(SkillUseCounters[1], 0);
    // Clears the first announcement, so a banner after the next step could only come from a second
    // change. HP is still 300.
    NoticeBanners = {};
    Step();
    EXPECT_EQ(SkillUseCounters[0], 0);
    EXPECT_EQ(NoticeBanners.timer[0], 0);  // no notice
}

TEST_F(BossPhasesMore, FoxCirclesFourTurnsAt2500AndFiresFromTheSecondTurn) {
    Boss(92, 7, 3);
    frame.position = Vec3{100.0f, 0.0f, 300.0f};
    Step();
    ASSERT_EQ(SkillUseCounters[0], 1);
    EXPECT_TRUE(HasNotice("　　　高速移動　　　　"));
    EXPECT_FLOAT_EQ(EnemyWorkPosition.z, 300.0f);
    // Motion 3 was needed to start the run; with motion 0 the run has to continue by itself.
    frame.motionState = 0;
    int frames = 1, firstTurn = 0, later = 0;
    while (SkillUseCounters[0] == 1 && frames < 1000) {
        // Worked out before the step, from the angle in [1] and the finished turns in [2]. At 350
        // the frame reaches 355 and belongs to the first turn; at 355 it would reach 360, so its
        // shots count as later ones.
        const bool first = SkillUseCounters[2] == 0 && SkillUseCounters[1] + 5 <= 359;
        const int shots = Step();
        (first ? firstTurn : later) += shots;
        ++frames;
        EXPECT_NEAR(std::hypot(frame.position.x, frame.position.z), 2500.0f, 0.5f);
        EXPECT_FLOAT_EQ(frame.position.y, 0.0f);
    }
    // At 5 degrees a frame a turn takes 360 / 5 = 72 frames, and the starting frame is included.
    EXPECT_EQ(frames, 4 * 72);
    EXPECT_EQ(firstTurn, 0);
    EXPECT_GT(later, 0);
    EXPECT_EQ(EnemySlots.attackUsed[0], 0);
}

TEST_F(BossPhasesMore, FoxRunEndsWhenSealedPulledOrReeling) {
    struct Case {
        int end;  // 0 seal card, 1 pulled, 2 reeling
        int frames;
        std::int32_t attackUsed;
        std::int32_t motion;
    };
    // The seal is tested only from the second turn on (counter [2] above 0).
    const Case cases[] = {{0, 73, -1, 4}, {1, 2, 0, 0}, {2, 2, 0, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.end);
        SetUp();
        Boss(92, 7, 3);
        EnemySlots.motionFrames[0][4] = 20;
        Step();
        ASSERT_EQ(SkillUseCounters[0], 1);
        // Leaves motion 3 so that a 4 at the end of the seal case can only have been set by the
        // rules.
        frame.motionState = 0;
        if (k.end == 0) PasteSealCard(4);
        if (k.end == 1) EnemySlots.pullTimer[0] = 5;
        if (k.end == 2) frame.motionState = 4;
        int frames = 1, shots = 0;
        while (SkillUseCounters[0] == 1 && frames < 1000) {
            shots += Step();
            ++frames;
        }
        EXPECT_EQ(frames, k.frames);
        // Read as a signed byte, so a stored 255 compares equal to -1.
        EXPECT_EQ(static_cast<std::int8_t>(EnemySlots.attackUsed[0]), k.attackUsed);
        EXPECT_EQ(frame.motionState, k.motion);
        if (k.end == 0) {
            EXPECT_EQ(shots, 0);  // no volleys while the card sits on it
            EXPECT_EQ(EnemySlots.cardQueue[0][0][4], 1);
        }
    }
}

TEST_F(BossPhasesMore, FoxRisesAndFallsInPlace) {
    Boss(92, 0, 0);
    SkillUseCounters[0] = 2;
    EnemyWorkPosition = Vec3{400.0f, 10.0f, -300.0f};
    // The boss starts away from EnemyWorkPosition, so the x and z expected below can only come
    // from there.
    frame.position = Vec3{0.0f, 0.0f, 0.0f};
    Step();
    EXPECT_FLOAT_EQ(frame.position.y, 150.0f);
    EXPECT_FLOAT_EQ(frame.position.x, 400.0f);
    EXPECT_FLOAT_EQ(frame.position.z, -300.0f);
    EXPECT_EQ(SoundEffectRequest, 38);
    for (int i = 2; i <= 15; ++i) Step();
    EXPECT_FLOAT_EQ(frame.position.y, 300.0f);
    for (int i = 16; i <= 115; ++i) Step();
    // The stored height has sunk from 10 to -90 by frame 115 with the phase still running. Frame
    // 116 ends it and puts the boss at height 0, not at the stored height.
    EXPECT_FLOAT_EQ(EnemyWorkPosition.y, 10.0f - 100.0f);
    EXPECT_EQ(SkillUseCounters[0], 2);
    Step();
    EXPECT_FLOAT_EQ(frame.position.y, 0.0f);
    EXPECT_EQ(SkillUseCounters[0], 0);
    EXPECT_EQ(SkillUseCounters[1], 0);
}

// ---- teleports of kinds 89 and 91 ----------------------------------------------------------

TEST_F(BossPhasesMore, TeleportRequestsMoveTheGomoryAndTheTorchBearer) {
    struct Case {
        std::int32_t request;
        Vec3 to;
    };
    // The heroine stands 3000 along +z from the boss at (1000, 0, 1000).
    const Case cases[] = {
        {5, {1000.0f, 520.0f, 4000.0f}},
        {8, {1000.0f, 20.0f, 2280.0f}},
        {4, {1320.0f, 20.0f, 1000.0f}},
        {6, {680.0f, 20.0f, 1000.0f}},
    };
    for (std::int32_t kind : {89, 91}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(kind * 10 + k.request);
            SetUp();
            Boss(kind, 0, 3);
            PlayerFramePosition = Vec3{1000.0f, 20.0f, 4000.0f};
            frame.position = Vec3{1000.0f, 20.0f, 1000.0f};
            SkillUseCounters[2] = k.request;
            RunBossAttackPhases(0, frame);
            EXPECT_EQ(SkillUseCounters[2], 0);
            EXPECT_NEAR(frame.position.x, k.to.x, 0.5f);
            EXPECT_NEAR(frame.position.y, k.to.y, 0.5f);
            EXPECT_NEAR(frame.position.z, k.to.z, 0.5f);
            // EnemyWorkPosition keeps the place the boss left, not the one it reached.
            EXPECT_FLOAT_EQ(EnemyWorkPosition.z, 1000.0f);
        }
    }
}

TEST_F(BossPhasesMore, TeleportRequestsStayForKindsThatDoNotServeThem) {
    struct Case {
        std::int32_t kind, request;
    };
    // Kinds 89 and 91 get numbers outside the four served above, while 84 and 87 get numbers that
    // only those other kinds answer here. An unserved request stays in the counter instead of
    // being cleared.
    const Case cases[] = {{89, 3}, {91, 100}, {84, 8}, {84, 4}, {87, 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind * 1000 + k.request);
        SetUp();
        Boss(k.kind, 0, 0);
        SkillUseCounters[0] = 5;  // past every counter-0 rule of these kinds
        PlayerFramePosition = Vec3{0.0f, 0.0f, 3000.0f};
        frame.position = Vec3{0.0f, 0.0f, 0.0f};
        SkillUseCounters[2] = k.request;
        RunBossAttackPhases(0, frame);
        EXPECT_EQ(SkillUseCounters[2], k.request);
        EXPECT_FLOAT_EQ(frame.position.z, 0.0f);
    }
}

}  // namespace
