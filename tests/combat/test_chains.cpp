// Chains: the pool limit and take-over, the throw set-up, the timeline of a thrown chain,
// clearing, the floor check, the link headings and the ribbon built from the points.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/chains.h"
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "platform/kit.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// The pool stores a chain's kind as a plain integer, so the enumerators are turned into numbers
// once here and can then be both written to ChainPool and compared with it without casts.
constexpr std::int32_t kChainThrowAtEnemy = ChainKindNumber(ChainKind::ThrowAtEnemy);
constexpr std::int32_t kChainThrowAtBullet = ChainKindNumber(ChainKind::ThrowAtBullet);
constexpr std::int32_t kChainCollapsing = ChainKindNumber(ChainKind::Collapsing);
constexpr std::int32_t kChainHookedEnemy = ChainKindNumber(ChainKind::HookedEnemy);
constexpr std::int32_t kChainHookedBullet = ChainKindNumber(ChainKind::HookedBullet);
constexpr std::int32_t kChainIdle = ChainKindNumber(ChainKind::Idle);
constexpr std::int32_t kChainReleased = ChainKindNumber(ChainKind::Released);

// The chain, enemy and bullet pools and the event, floor and frame-phase values are globals shared
// with the code under test, so each test starts from a reset state and then writes pool fields
// directly to reach the situation it needs.
class Chains : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        // The throw velocity depends on the facing, so it is fixed here. Along -z a sideways throw
        // shows up on x alone and a forward or backward one on z alone.
        PlayerRecord.facing = Vec3{0.0f, 0.0f, -1.0f};
    }
    static int LiveCount() {
        int n = 0;
        // A slot is free when its kind is 0. Every positive kind counts as live, including chains
        // that are collapsing or already released.
        for (int s = 0; s < kChainSlots; ++s) n += ChainPool.kind[s] > 0 ? 1 : 0;
        return n;
    }
    // Runs chain passes until the slot's kind changes from `kind`; returns the pass count.
    static int PassesWhileKind(int slot, std::int32_t kind, int limit) {
        // Passes are counted from 1 and the pass that makes the change is included, so a throw
        // that hooks during its tenth pass gives 10. The new kind may also be 0, meaning that the
        // slot was freed. A result of -1 means the limit was reached without a change.
        for (int pass = 1; pass <= limit; ++pass) {
            UpdateChains();
            if (ChainPool.kind[slot] != kind) return pass;
        }
        return -1;
    }
};

// The start frame and the first point's velocity are picked by how many chains are live before the
// spawn, in a cycle of five. With five live the sixth throw repeats row 0 (166, velocity 8, 1, 0),
// and rows 6 and 7 repeat rows 1 and 2.
TEST_F(Chains, ThrowSetUpFollowsTheLiveCount) {
    struct Row { std::int32_t startFrame; float vx, vy, vz; };
    // Facing (0, 0, -1): fx 0, fz -1.
    const Row expected[8] = {
        {166, 8.0f, 1.0f, 0.0f},  {175, -8.0f, 1.0f, 0.0f}, {158, 0.0f, 4.0f, 8.0f},
        {161, 0.0f, 4.0f, 8.0f},  {163, 0.0f, 1.0f, -8.0f}, {166, 8.0f, 1.0f, 0.0f},
        {175, -8.0f, 1.0f, 0.0f}, {158, 0.0f, 4.0f, 8.0f},
    };
    for (int n = 0; n < 8; ++n) {
        // The fraction checks the conversion to an index: 3.9 must bind enemy 3, not 4. The
        // remainder keeps the target below 10, which no longer binds an enemy.
        SpawnChain(kChainThrowAtEnemy, static_cast<float>(n % 10) + 0.9f);
        SCOPED_TRACE(n);
        EXPECT_EQ(ChainPool.kind[n], kChainThrowAtEnemy);
        EXPECT_EQ(ChainPool.timer[n], 90);
        EXPECT_EQ(ChainPool.boundEnemy[n], n);  // the target is truncated
        EXPECT_EQ(ChainPool.boundBullet[n], -1);
        EXPECT_EQ(ChainPool.startFrame[n], expected[n].startFrame);
        const Vec3 v = ChainPool.points[n][0].velocity;
        EXPECT_FLOAT_EQ(v.x + 0.0f, expected[n].vx);
        EXPECT_FLOAT_EQ(v.y, expected[n].vy);
        EXPECT_FLOAT_EQ(v.z + 0.0f, expected[n].vz);
        // No model: every link starts at the frame point (1, 1, 1), angle X a quarter turn.
        for (const ChainPoint& p : ChainPool.points[n]) {
            EXPECT_FLOAT_EQ(p.position.x, 1.0f);
            EXPECT_FLOAT_EQ(p.position.y, 1.0f);
            EXPECT_FLOAT_EQ(p.angles.x, 1.57079633f);
        }
    }
    SpawnChain(kChainThrowAtBullet, 3.0f);  // a ninth, with no idle chain: dropped
    EXPECT_EQ(LiveCount(), 8);
    EXPECT_EQ(ChainPool.kind[8], 0);
}

// A take-over writes the kind, the timer, both bindings and the y velocity of the first point. The
// start frame, the x velocity and the link positions stay as they were, so the chain flies off
// from where it was floating instead of restarting at the hand.
TEST_F(Chains, NinthSpawnReArmsTheFirstIdleChainAndKeepsItsLinks) {
    // Collapsing and released chains count toward the eight.
    const std::int32_t kinds[8] = {kChainReleased, kChainCollapsing, kChainIdle, 11,
                                   kChainIdle, 2, 2, 13};
    for (int s = 0; s < 8; ++s) {
        ChainPool.kind[s] = kinds[s];
        ChainPool.timer[s] = 65;
        ChainPool.startFrame[s] = 175;
        ChainPool.boundEnemy[s] = 4;
        ChainPool.boundBullet[s] = 7;
        for (int i = 0; i < kChainPoints; ++i) {
            // Every link gets its own x, so link 19 at 190 after the spawn proves that the
            // positions were not reset to the frame point.
            ChainPool.points[s][i].position = Vec3{10.0f * i, 5.0f, 0.0f};
            ChainPool.points[s][i].velocity = Vec3{3.0f, 3.0f, 3.0f};
        }
    }
    SpawnChain(kChainThrowAtBullet, 12.0f);
    EXPECT_EQ(ChainPool.kind[2], kChainThrowAtBullet);
    EXPECT_EQ(ChainPool.timer[2], 90);
    EXPECT_EQ(ChainPool.boundEnemy[2], -1);
    EXPECT_EQ(ChainPool.boundBullet[2], 12);
    EXPECT_EQ(ChainPool.startFrame[2], 175);
    EXPECT_FLOAT_EQ(ChainPool.points[2][0].velocity.y, 1.0f);
    EXPECT_FLOAT_EQ(ChainPool.points[2][0].velocity.x, 3.0f);
    EXPECT_FLOAT_EQ(ChainPool.points[2][19].position.x, 190.0f);
    EXPECT_EQ(ChainPool.kind[4], kChainIdle);  // only the first idle one
    EXPECT_EQ(ChainPool.kind[8], 0);

    // Slot 2 is throwing again by now, which makes slot 4 the first idle one. The call after this
    // finds none and must leave the count at eight.
    SpawnChain(kChainThrowAtEnemy, 1.0f);
    EXPECT_EQ(ChainPool.kind[4], kChainThrowAtEnemy);
    SpawnChain(kChainThrowAtEnemy, 1.0f);  // no idle chain left
    EXPECT_EQ(LiveCount(), 8);
}

TEST_F(Chains, TargetOutsideItsPoolBindsNothing) {
    SpawnChain(kChainThrowAtEnemy, 10.0f);
    SpawnChain(kChainThrowAtBullet, -1.0f);
    SpawnChain(kChainThrowAtBullet, 500.0f);
    // An index outside the pool does not cancel the spawn. The slot is filled all the same, with
    // -1 in both bindings.
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(ChainPool.boundEnemy[s], -1);
        EXPECT_EQ(ChainPool.boundBullet[s], -1);
    }
    // Unbound throws never hook, retract and run out.
    EXPECT_EQ(PassesWhileKind(0, kChainThrowAtEnemy, 100), 60);
    EXPECT_EQ(ChainPool.kind[0], 0);
    UpdateChainPhysics(kChainHookedEnemy, 99);  // a bad slot does nothing
    UpdateChainPhysics(kChainHookedEnemy, -1);
}

TEST_F(Chains, ClearChainsReleasesWithNineAndRemovesWithZero) {
    for (int s = 0; s < 5; ++s) {
        // Hooked and idle chains alternate, so releasing is checked on both kinds.
        ChainPool.kind[s] = s % 2 ? kChainIdle : kChainHookedEnemy;
        ChainPool.boundEnemy[s] = 3;
        ChainPool.boundBullet[s] = 3;
    }
    ClearChains(4);  // not a mode: nothing
    EXPECT_EQ(ChainPool.kind[1], kChainIdle);
    ClearChains(9);
    // Slots 5 and up still hold the zeros of the reset, not -1, which shows that releasing leaves
    // free slots untouched.
    for (int s = 0; s < kChainSlots; ++s) {
        EXPECT_EQ(ChainPool.kind[s], s < 5 ? kChainReleased : 0) << s;
        EXPECT_EQ(ChainPool.boundEnemy[s], s < 5 ? -1 : 0);
        EXPECT_EQ(ChainPool.boundBullet[s], s < 5 ? -1 : 0);
    }
    // A released chain has no motion and ends with its timer.
    ChainPool.timer[0] = 32;
    ChainPool.startFrame[0] = -1;
    ChainPool.points[0][19].position = Vec3{50.0f, 60.0f, 70.0f};
    UpdateChains();
    EXPECT_EQ(ChainPool.kind[0], kChainReleased);
    EXPECT_FLOAT_EQ(ChainPool.points[0][19].position.x, 50.0f);
    UpdateChains();
    EXPECT_EQ(ChainPool.kind[0], 0);

    ClearChains(0);
    EXPECT_EQ(LiveCount(), 0);
}

// The frame phase decides what becomes of a retracting chain that hooked an enemy: with 10 it
// turns idle, with 45 it runs out. Both rounds share the first 30 passes, which take the timer
// from 90 to 80 at the hook and then to 60.
TEST_F(Chains, ThrownChainHooksRetractsAndEitherStaysOrEnds) {
    EnemySlots.kind[0] = 1;
    EnemySlots.x[0] = 1000.0f;
    for (float phase : {10.0f, 45.0f}) {
        SCOPED_TRACE(phase);
        // Emptying the pool puts the second throw in slot 0 again and brings the live count back
        // to zero, so both rounds start with the same throw.
        ChainPool = {};
        FramePhase = phase;
        SpawnChain(kChainThrowAtEnemy, 0.0f);
        EXPECT_EQ(PassesWhileKind(0, kChainThrowAtEnemy, 100), 10);
        EXPECT_EQ(ChainPool.kind[0], kChainHookedEnemy);
        EXPECT_EQ(ChainPool.timer[0], 80);
        // The hook draws the tip toward the enemy, 200 above it.
        for (int pass = 0; pass < 20; ++pass) UpdateChains();
        EXPECT_GT(ChainPool.points[0][19].position.x, 800.0f);
        EXPECT_NEAR(ChainPool.points[0][19].position.y, 200.0f, 40.0f);
        if (phase < 30.0f) {
            // Ten more passes bring the timer from 60 to 50, where the idle state is chosen and
            // the timer is set to 65.
            EXPECT_EQ(PassesWhileKind(0, kChainHookedEnemy, 100), 10);  // pass 40, timer 50
            EXPECT_EQ(ChainPool.kind[0], kChainIdle);
            EXPECT_EQ(ChainPool.timer[0], 65);
            // At one per pass, 65 would be used up long before 500 passes, so the timer must stand
            // still while a chain is idle.
            for (int pass = 0; pass < 500; ++pass) UpdateChains();
            EXPECT_EQ(ChainPool.kind[0], kChainIdle);  // never runs out
        } else {
            // Without the idle state the countdown goes on from 60 to 30 and the slot is freed.
            EXPECT_EQ(PassesWhileKind(0, kChainHookedEnemy, 100), 30);  // pass 60, timer 30
            EXPECT_EQ(ChainPool.kind[0], 0);
        }
    }
}

TEST_F(Chains, HookedBulletChainRetractsEarlyOnceTheBulletIsGone) {
    BulletPool.kind[5] = 3;
    BulletPool.x[5] = 400.0f;
    SpawnChain(kChainThrowAtBullet, 5.0f);
    EXPECT_EQ(PassesWhileKind(0, kChainThrowAtBullet, 100), 10);
    EXPECT_EQ(ChainPool.kind[0], kChainHookedBullet);
    UpdateChains();
    EXPECT_EQ(ChainPool.timer[0], 79);
    BulletPool.kind[5] = 0;
    UpdateChains();
    // Losing the bullet makes the timer jump once, from 79 to 59, instead of going to 78. After
    // that it falls by one per pass again, so 29 more passes reach 30.
    EXPECT_EQ(ChainPool.timer[0], 59);
    FramePhase = 0.0f;  // no idle state for a bullet chain, whatever the phase
    EXPECT_EQ(PassesWhileKind(0, kChainHookedBullet, 100), 29);
    EXPECT_EQ(ChainPool.kind[0], 0);
}

TEST_F(Chains, IdleChainFloatsAboveThePlayerAndFollowsTheHand) {
    PlayerFramePosition = Vec3{0.0f, 0.0f, 0.0f};
    ChainPool.kind[0] = kChainIdle;
    ChainPool.timer[0] = 65;
    ChainPool.startFrame[0] = 166;
    // All links start 3000 away, so ending near the player shows that the chain was drawn in and
    // was not simply left in place.
    for (auto& p : ChainPool.points[0]) p.position = Vec3{3000.0f, 0.0f, 0.0f};
    for (int pass = 0; pass < 400; ++pass) UpdateChains();
    EXPECT_EQ(ChainPool.kind[0], kChainIdle);
    EXPECT_EQ(ChainPool.timer[0], 65);
    const Vec3 tip = ChainPool.points[0][19].position;
    float d = 0.0f;
    // Distance3D returns its result through the last argument. The tip keeps moving about its goal
    // at height 400, so the test sets a bound on the distance and not an exact position.
    Distance3D(tip.x, tip.y, tip.z, 0.0f, 400.0f, 0.0f, d);
    EXPECT_LT(d, 750.0f);
    // Without a model the hand frame point is (1, 1, 1); the anchor copies it.
    EXPECT_FLOAT_EQ(ChainPool.points[0][0].position.x, 1.0f);
    EXPECT_FLOAT_EQ(ChainPool.anchor[0].y, 1.0f);
}

TEST_F(Chains, EventFreezesTheChains) {
    SpawnChain(kChainThrowAtEnemy, 0.0f);
    EventState = 1;
    // While an event runs the pass changes neither timer nor points. The count resumes where it
    // stopped, so the first pass afterwards gives 89.
    for (int pass = 0; pass < 5; ++pass) UpdateChains();
    EXPECT_EQ(ChainPool.timer[0], 90);
    EXPECT_FLOAT_EQ(ChainPool.points[0][0].position.x, 1.0f);
    EventState = 0;
    UpdateChains();
    EXPECT_EQ(ChainPool.timer[0], 89);
}

TEST_F(Chains, TileFloorLiftsShallowLinksAndCollapsesOnADeepTip) {
    WallMethod = 30;
    // One unit of grid height is 100 in the world, so 2 puts the floor at 200.
    for (auto& row : BlockGridHeight) row.fill(2);  // floor at 200 everywhere
    ChainPool.kind[0] = kChainReleased;
    ChainPool.timer[0] = 80;
    ChainPool.startFrame[0] = -1;
    ChainPool.boundEnemy[0] = 2;
    for (auto& p : ChainPool.points[0]) p.position = Vec3{0.0f, 170.0f, 0.0f};  // 30 below
    ChainPool.points[0][19].position.y = 150.0f;                                // 50 below
    // Links 1 to 18 are only raised to the floor. The tip, 50 below it, makes the whole chain
    // collapse, which drops the enemy binding, requests the sound and sets the timer to 65,
    // whatever the 80 had become.
    UpdateChains();
    EXPECT_FLOAT_EQ(ChainPool.points[0][1].position.y, 200.0f);
    EXPECT_FLOAT_EQ(ChainPool.points[0][18].position.y, 200.0f);
    EXPECT_FLOAT_EQ(ChainPool.points[0][0].position.y, 170.0f);  // the hand is not checked
    EXPECT_EQ(ChainPool.kind[0], kChainCollapsing);
    EXPECT_EQ(ChainPool.timer[0], 65);
    EXPECT_EQ(ChainPool.boundEnemy[0], -1);
    EXPECT_EQ(SoundEffectRequest, 9);

    // A chain that runs out in a pass is not revived by the floor check.
    ChainPool.kind[1] = kChainReleased;
    // The countdown takes 31 to 30 and frees the slot in this same pass, while the tip lies 700
    // below the floor, deep enough to start a collapse if the chain were still live.
    ChainPool.timer[1] = 31;
    ChainPool.points[1][19].position.y = -500.0f;
    UpdateChains();
    EXPECT_EQ(ChainPool.kind[1], 0);
}

// A heading is atan2 of the x step from the previous link and the z step taken as previous minus
// current. Link 3 has steps 0 and 10, and link 6 has -10 and 20. Link 5 has a z step of 0, for
// which 0.001 is used.
TEST_F(Chains, LinkHeadingsUseAStandInForAZeroZStep) {
    ChainPool.kind[0] = kChainReleased;
    ChainPool.timer[0] = 80;
    ChainPool.startFrame[0] = -1;
    for (int i = 0; i < kChainPoints; ++i) ChainPool.points[0][i].position = Vec3{0.0f, 0.0f, -10.0f * i};
    ChainPool.points[0][5].position = Vec3{10.0f, 0.0f, -40.0f};  // same z as link 4
    UpdateChains();
    const auto& p = ChainPool.points[0];
    EXPECT_FLOAT_EQ(p[3].angles.z, std::atan2(0.0f, 10.0f));
    EXPECT_FLOAT_EQ(p[5].angles.z, std::atan2(10.0f, 0.001f));
    EXPECT_FLOAT_EQ(p[6].angles.z, std::atan2(-10.0f, 20.0f));
    EXPECT_FLOAT_EQ(p[0].angles.z, 0.0f);  // the hand keeps its heading
}

// Each point carries four corners that form a cross around it. The half-width starts at 12 at the
// hand, grows by one per link to 17 at link 5, then shrinks by one per link to 3 at the tip.
TEST_F(Chains, RibbonWidthsAndCrossSectionsFollowThePoints) {
    const float headings[] = {0.0f, 0.7f};
    for (float h : headings) {
        SCOPED_TRACE(h);
        for (int i = 0; i < kChainPoints; ++i) {
            ChainPool.points[3][i].position = Vec3{5.0f * i, 100.0f, -20.0f * i};
            ChainPool.points[3][i].angles = Vec3{1.57079633f, 0.0f, h};
        }
        BuildChainRibbon(3);
        const float widths[] = {12, 13, 14, 15, 16, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
        for (int i = 0; i < kChainPoints; ++i) {
            const ChainPoint& p = ChainPool.points[3][i];
            const float w = widths[i];
            // a = (w, 0, 0) turned by Z then a quarter turn about X: horizontal.
            const Vec3 a{w * std::cos(h), 0.0f, w * std::sin(h)};
            // b = (0, 0, w) turned the same way: straight down.
            const Vec3 b{0.0f, -w, 0.0f};
            // The corners come in opposite pairs: 0 and 1 lie level and turn with the heading, 2
            // and 3 lie below and above the point whatever the heading is. The order matters
            // because the ribbon is compared index by index.
            const Vec3 e[4] = {VectorAdd(p.position, a), VectorSub(p.position, a),
                               VectorAdd(p.position, b), VectorSub(p.position, b)};
            // A quarter turn held in a float is not exact and the points lie up to 380 from the
            // origin, so the corners are compared with a small tolerance.
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(p.ribbon[k].x, e[k].x, 1e-3f) << i << " E" << k + 1;
                EXPECT_NEAR(p.ribbon[k].y, e[k].y, 1e-3f) << i << " E" << k + 1;
                EXPECT_NEAR(p.ribbon[k].z, e[k].z, 1e-3f) << i << " E" << k + 1;
            }
        }
    }
    // Out-of-range slots and drawing without the kit started do nothing.
    BuildChainRibbon(16);
    DrawChainRibbon(-1, 1);
    DrawChainRibbon(3, 1);
}

}  // namespace
