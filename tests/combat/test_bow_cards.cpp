// Card shots: blasts and their growth, bursts chaining from card to card, burst effects,
// the Wish ring, held and caught bow cards, homing after an Arousal release, drifting cards.
#include <gtest/gtest.h>

#include "combat/bow_cards.h"

#include <algorithm>
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"

namespace {

// Every test fills slots of the global pools by hand, steps UpdateCardShot or BurstPlacedCard, and
// reads the same globals back. Nothing is kept in the fixture, so SetUp has to clear what the test
// before left.
class BowCards : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        // Style 0 is neither the bow style 1, in which the ring holds cards, nor style 2, in which
        // a follow-up card is remembered. Tests of those set it themselves.
        WeaponStyle = 0;
    }
    // Velocity, angle, pitch and hit radius are not written, so a reused slot keeps its old ones.
    // Tests that depend on them clear ShotPool first or set them after this call.
    static void PutShot(int s, std::int32_t kind, std::int32_t card, Vec3 at, float life = 255.0f) {
        ShotPool.kind[s] = kind;
        ShotPool.card[s] = card;
        ShotPool.x[s] = at.x;
        ShotPool.y[s] = at.y;
        ShotPool.z[s] = at.z;
        ShotPool.life[s] = life;
        ShotPool.serial[s] = 100 + s;
    }
    // One shot step for the slots 0 to 29 in order.
    static void Frame() {
        // Rising order matters when one slot acts on another: a lying card in a higher slot than
        // the blast bursts and takes its first growth step within the same frame.
        for (int s = 0; s < kShotSlots; ++s) UpdateCardShot(s);
    }
    static bool HasParticle(std::int32_t kind) {
        for (int p = 0; p < kParticleSlots; ++p) {
            if (ParticlePool.kind[p] == kind) return true;
        }
        return false;
    }
    // Kind and hp are both set so that slot 2 stands for a living enemy, and the lock then points
    // at that slot.
    static void LockOnEnemyAt(Vec3 at) {
        EnemySlots.kind[2] = 4;
        EnemySlots.hp[2] = 30;
        EnemySlots.x[2] = at.x;
        EnemySlots.y[2] = at.y;
        EnemySlots.z[2] = at.z;
        LockOnTarget = 2;
    }
};

// A large blast grows 12, 36, 72, 120, so it first reaches 80 on frame 4. A small one starts at 4
// and needs six frames. The growth stops at the maximum for the card, well before the blast ends.
TEST_F(BowCards, BlastsGrowByCardSizeAndLastTwentyFrames) {
    struct Case { std::int32_t card; float maxRadius; int framesTo80; };
    for (const Case c : {Case{4, 400.0f, 6}, Case{1, 400.0f, 6}, Case{14, 1200.0f, 4},
                         Case{21, 1200.0f, 4}, Case{38, 1200.0f, 4}}) {
        SCOPED_TRACE(c.card);
        ShotPool = {};
        // A blast starts at life 0, the value BurstPlacedCard also gives it, while cards in flight
        // start high and run down.
        PutShot(0, 250, c.card, Vec3{}, 0.0f);
        int frames = 0, reached80 = 0;
        float largest = 0.0f;
        // The limit of 100 ends the loop even if the blast never frees its slot; the frame count
        // then fails the test.
        while (ShotPool.kind[0] != 0 && frames < 100) {
            UpdateCardShot(0);
            ++frames;
            // The running maximum does not depend on what radius is left in the slot when the
            // blast ends.
            largest = std::max(largest, ShotPool.hitRadius[0]);
            if (reached80 == 0 && ShotPool.hitRadius[0] >= 80.0f) reached80 = frames;
        }
        EXPECT_EQ(frames, 20);
        EXPECT_FLOAT_EQ(largest, c.maxRadius);
        EXPECT_EQ(reached80, c.framesTo80);
    }
}

TEST_F(BowCards, BlastSetsOffALyingCardOnceItsRadiusPassesTheDistance) {
    PutShot(0, 250, 14, Vec3{0.0f, 0.0f, 0.0f}, 0.0f);  // a large blast
    PutShot(1, 200, 1, Vec3{500.0f, 0.0f, 0.0f});      // lying 500 away
    PutShot(2, 200, 4, Vec3{900.0f, 0.0f, 0.0f});      // 400 beyond it
    int burstFrame = 0;
    for (int f = 1; f <= 20 && burstFrame == 0; ++f) {
        Frame();
        if (ShotPool.kind[1] != 200) burstFrame = f;
    }
    // 12, 36, 72, 120, 180, 252, 336, 432, 540: past 500 on the ninth frame.
    EXPECT_EQ(burstFrame, 9);
    EXPECT_EQ(ShotPool.kind[1], 250);
    EXPECT_FLOAT_EQ(ShotPool.hitRadius[1], 4.0f);  // the new blast starts small, this frame
    EXPECT_TRUE(HasParticle(10));                  // card 1's burst
    EXPECT_EQ(SoundEffectRequest, 4);
    EXPECT_EQ(ShotPool.kind[2], 200);              // not reached yet
    // The order is what counts here, not the exact frame. Going on by the same pattern, the large
    // blast would reach 660, 792 and 936, and so pass 900 on its twelfth frame, three after the
    // first burst.
    int secondFrame = 0;
    for (int f = 1; f <= 20 && secondFrame == 0; ++f) {
        Frame();
        if (ShotPool.kind[2] != 200) secondFrame = f;
    }
    EXPECT_GT(secondFrame, 1);
    EXPECT_EQ(ShotPool.kind[2], 250);
}

// A burst changes the card's own slot into the blast, so the kind is read back from slot 3.
// CardBlastKind must give the same answer from card and place alone. A card on a wall (204) gets a
// kind ten higher: 251 for card 15 lying, 261 for card 5 on a wall.
TEST_F(BowCards, BurstEffectsAndBlastKindByCardAndPlace) {
    struct Case { std::int32_t placed, card, blast, particle, sound; };
    const Case cases[] = {
        {200, 8, 250, 191, 4},   // lying card 8: its particle
        {204, 8, 260, 0, 4},     // card 8 on a wall: none, and the wall blast
        {200, 15, 251, 192, 37}, {202, 15, 251, 13, 37}, {204, 5, 261, 13, 37},
        {200, 16, 252, 14, 9},   {200, 7, 253, 15, 38},  {204, 17, 263, 214, 4},
        {200, 40, 251, 1, 4},    {200, 30, 250, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        SCOPED_TRACE(c.placed);
        ShotPool = {};
        // Without this, HasParticle could find a particle left by an earlier row.
        ParticlePool = {};
        SoundEffectRequest = 0;
        PutShot(3, c.placed, c.card, Vec3{10.0f, 20.0f, 30.0f});
        BurstPlacedCard(3);
        EXPECT_EQ(ShotPool.kind[3], c.blast);
        EXPECT_EQ(CardBlastKind(c.card, c.placed), c.blast);
        EXPECT_FLOAT_EQ(ShotPool.life[3], 0.0f);
        // The radius is still 0 because no update has run; growth belongs to UpdateCardShot, not
        // to the burst.
        EXPECT_FLOAT_EQ(ShotPool.hitRadius[3], 0.0f);
        EXPECT_EQ(SoundEffectRequest, c.sound);
        if (c.particle > 0) {
            EXPECT_TRUE(HasParticle(c.particle));
        } else {
            EXPECT_EQ(ParticlePool.kind[0], 0);
        }
    }
    // Card 40 pulls the heroine toward the card.
    EXPECT_EQ(PullState.counter, 60);
    EXPECT_FLOAT_EQ(PullState.PullTarget.z, 30.0f);
    // The follow-up card is remembered only in card style.
    BurstFollowUpCard = 0;
    PutShot(4, 200, 3, Vec3{});
    BurstPlacedCard(4);
    EXPECT_EQ(BurstFollowUpCard, 0);
    WeaponStyle = 2;
    // The card has to be placed again, since the first burst already turned slot 4 into a blast.
    PutShot(4, 200, 3, Vec3{});
    BurstPlacedCard(4);
    EXPECT_EQ(BurstFollowUpCard, 3);
}

TEST_F(BowCards, SwingTrailCardsAddAPointWhileThereIsRoom) {
    PutShot(0, 200, 6, Vec3{7.0f, 8.0f, 9.0f});
    BurstPlacedCard(0);
    EXPECT_EQ(SwingTrail.active, 1);
    EXPECT_EQ(SwingTrail.lastIndex, 0);
    EXPECT_FLOAT_EQ(SwingTrail.point[0].x, 7.0f);
    EXPECT_EQ(SwingTrail.timer[0], 40);

    SwingTrail.lastIndex = 9;  // all ten points held
    // The timers are zeroed so that a stray write of 40 would show. The index still moves on to
    // 10, but no timer is started for it.
    SwingTrail.timer = {};
    PutShot(0, 200, 16, Vec3{1.0f, 1.0f, 1.0f});
    BurstPlacedCard(0);
    EXPECT_EQ(SwingTrail.lastIndex, 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(SwingTrail.timer[i], 0);
    // Neither call has an expectation after it: the test passes if an index just outside 0 to 29
    // is turned away without harm.
    BurstPlacedCard(-1);  // not a slot: nothing
    BurstPlacedCard(30);
}

// The ring has radius 300 around her. Height decides how a card is held: 30 below her it becomes a
// 193 with an upward speed, 20 above her a 192 that stays level. Her heading, 90 in ahhb, is
// stored as the card's angle.
TEST_F(BowCards, WishRingHoldsCardsInBowStyleAndBurstsThemOtherwise) {
    PlayerFramePosition = Vec3{0.0f, 100.0f, 0.0f};
    ahhb = 90;
    WishRing.step = 1;
    WishRing.radius = 300.0f;
    WeaponStyle = 1;
    PutShot(0, 200, 1, Vec3{100.0f, 70.0f, 0.0f});   // at her feet height minus 30
    PutShot(1, 200, 1, Vec3{100.0f, 120.0f, 0.0f});  // 20 above
    PutShot(2, 200, 1, Vec3{400.0f, 100.0f, 0.0f});  // outside the ring
    Frame();
    EXPECT_EQ(ShotPool.kind[0], 193);
    EXPECT_FLOAT_EQ(ShotPool.vy[0], 32.0f);
    EXPECT_FLOAT_EQ(ShotPool.pitch[0], 32.0f);
    EXPECT_FLOAT_EQ(ShotPool.vx[0], 150.0f);  // along her heading, used once released
    EXPECT_FLOAT_EQ(ShotPool.angle[0], 90.0f);
    EXPECT_FLOAT_EQ(ShotPool.life[0], 510.0f);
    EXPECT_EQ(ShotPool.kind[1], 192);
    EXPECT_FLOAT_EQ(ShotPool.vy[1], 0.0f);
    EXPECT_EQ(ShotPool.kind[2], 200);
    EXPECT_EQ(SoundEffectRequest, 9);
    Frame();  // held cards do not move
    EXPECT_FLOAT_EQ(ShotPool.x[0], 100.0f);
    // The frame that catches a card sets its life to 510 and the countdown starts on the next one,
    // hence 509 here.
    EXPECT_FLOAT_EQ(ShotPool.life[0], 509.0f);

    WeaponStyle = 0;
    // This wall card is 100 from her, well inside the ring, so the style alone makes it burst into
    // the wall blast 263 instead of being held.
    PutShot(3, 204, 7, Vec3{0.0f, 100.0f, 100.0f});
    Frame();
    EXPECT_EQ(ShotPool.kind[3], 263);
}

TEST_F(BowCards, HeldCardsReleaseByStateOrTimeAndArousalMakesThemHome) {
    struct Case { std::int32_t held, state, pltime, arousal, expected; };
    // The third column has an upper limit of 20: at 20 a 192 is released in state 34, at 21 it
    // stays held. An expected 0 marks the row in which the 194 must not change.
    const Case cases[] = {
        {192, 34, 20, 0, 190}, {193, 36, 5, 0, 189}, {192, 134, 20, 1, 188},
        {194, 0, 0, 0, 0},     {192, 34, 21, 0, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        ShotPool = {};
        PlayerRecord.pl_State = c.state;
        pltime = c.pltime;
        ArousalActive = c.arousal;
        PutShot(0, c.held, 1, Vec3{}, 300.0f);
        UpdateCardShot(0);
        if (c.expected == 0) {
            EXPECT_EQ(ShotPool.kind[0], 194);  // 194 waits for its life to fall below 220
        } else {
            EXPECT_EQ(ShotPool.kind[0], c.expected);
        }
    }
    // A 194 goes at life 219, as a 189.
    ShotPool = {};
    // State 0 releases nothing by itself, so life alone decides: 221 falls to 220 and the card
    // waits, then to 219 and it goes.
    PlayerRecord.pl_State = 0;
    PutShot(0, 194, 1, Vec3{}, 221.0f);
    UpdateCardShot(0);
    EXPECT_EQ(ShotPool.kind[0], 194);
    UpdateCardShot(0);
    EXPECT_EQ(ShotPool.kind[0], 189);
    // A held card that runs out leaves particle 11.
    ShotPool = {};
    PutShot(0, 193, 1, Vec3{}, 1.0f);
    UpdateCardShot(0);
    EXPECT_EQ(ShotPool.kind[0], 0);
    EXPECT_TRUE(HasParticle(11));
}

// A pitch other than 0 is the sign that homing has begun, which is why the target is high up. It
// is also so far away that the card cannot get there within the twenty frames.
TEST_F(BowCards, ArousalReleaseHomesFromTheSixteenthFrame) {
    LockOnEnemyAt(Vec3{0.0f, 2000.0f, -30000.0f});  // far ahead and high above
    ArousalActive = 1;
    PlayerRecord.pl_State = 34;
    pltime = 10;
    PutShot(0, 192, 1, Vec3{}, 300.0f);
    int firstPitchFrame = 0;
    for (int f = 1; f <= 20 && firstPitchFrame == 0; ++f) {
        UpdateCardShot(0);
        if (f == 1) {
            EXPECT_EQ(ShotPool.kind[0], 188);
        }
        if (ShotPool.pitch[0] != 0.0f) firstPitchFrame = f;
    }
    EXPECT_EQ(firstPitchFrame, 16);
    EXPECT_GT(ShotPool.pitch[0], 0.0f);
    // The release replaces the 300 with 255 and counts down in that same frame, so sixteen frames
    // leave 255 - 16 = 239.
    EXPECT_FLOAT_EQ(ShotPool.life[0], 239.0f);
}

// Slot 1 is never stepped: it stays beside the card as the passing shot, and its angle of 45 is
// what the caught card takes over. The enemy lies at 90, so any change from 45 shows the aiming.
TEST_F(BowCards, CaughtCardAimsOnTheSixthFrameAndLaunchesOnTheTenth) {
    LockOnEnemyAt(Vec3{3000.0f, 0.0f, 0.0f});
    // With this level the launch has no spread, which the close tolerance on the final angle
    // relies on.
    SkillLevels[23] = 3;
    PutShot(0, 202, 9, Vec3{});
    PutShot(1, 190, 4, Vec3{100.0f, 0.0f, 0.0f}, 300.0f);
    ShotPool.vx[1] = 0.0f;
    ShotPool.angle[1] = 45.0f;
    UpdateCardShot(0);  // the passing bow card catches it
    EXPECT_EQ(ShotPool.kind[0], 191);
    EXPECT_FLOAT_EQ(ShotPool.life[0], 255.0f);
    EXPECT_FLOAT_EQ(ShotPool.angle[0], 45.0f);
    int aimFrame = 0, launchFrame = 0;
    for (int f = 1; f <= 12 && launchFrame == 0; ++f) {
        UpdateCardShot(0);
        if (aimFrame == 0 && ShotPool.angle[0] != 45.0f) aimFrame = f;
        if (ShotPool.kind[0] == 190) launchFrame = f;
    }
    EXPECT_EQ(aimFrame, 6);
    EXPECT_EQ(launchFrame, 10);
    EXPECT_NEAR(ShotPool.angle[0], 90.0f, 1e-3f);  // toward +x, no spread
    EXPECT_EQ(SoundEffectRequest, 55);
}

TEST_F(BowCards, LyingCardIsKnockedUpByAPassingBowCardAndDriftsDown) {
    PutShot(0, 200, 1, Vec3{});
    PutShot(1, 190, 1, Vec3{0.0f, 0.0f, 400.0f}, 100.0f);
    UpdateCardShot(0);
    EXPECT_EQ(ShotPool.kind[0], 203);
    EXPECT_FLOAT_EQ(ShotPool.vy[0], 48.0f);
    EXPECT_FLOAT_EQ(ShotPool.life[0], 255.0f);
    // The passing card is removed, or it could strike again while the first one rises.
    ShotPool.kind[1] = 0;
    // Rises while vy falls by 2, then drifts as a 202 (no ground here: it keeps drifting).
    int frames = 0;
    // From 48, losing 2 a frame, the rise takes about 24 frames; 50 is only a stop for a card that
    // never changes.
    while (ShotPool.kind[0] == 203 && frames < 50) {
        UpdateCardShot(0);
        ++frames;
    }
    EXPECT_EQ(ShotPool.kind[0], 202);
    EXPECT_FLOAT_EQ(ShotPool.vy[0], 0.0f);  // the drift starts on the next frame

    // A drifting component never settles below 1 in size.
    ShotPool.vx[0] = 1.1f;
    ShotPool.vz[0] = -0.5f;
    ShotPool.vy[0] = 0.0f;
    UpdateCardShot(0);
    EXPECT_FLOAT_EQ(ShotPool.vx[0], 1.0f);
    EXPECT_FLOAT_EQ(ShotPool.vz[0], -1.0f);
}

// Life 1 runs out in a single step. Cards 5 and 7 leave particles of their own, while 2 and 14
// share particle 11.
TEST_F(BowCards, FlyingBowCardEndsWithItsCardParticle) {
    struct Case { std::int32_t card, particle; };
    for (const Case c : {Case{5, 13}, Case{7, 15}, Case{2, 11}, Case{14, 11}}) {
        SCOPED_TRACE(c.card);
        ShotPool = {};
        ParticlePool = {};
        PutShot(0, 190, c.card, Vec3{}, 1.0f);
        UpdateCardShot(0);
        EXPECT_EQ(ShotPool.kind[0], 0);
        EXPECT_TRUE(HasParticle(c.particle));
    }
    // As with the burst, an index outside the pool must simply be ignored.
    UpdateCardShot(-1);
    UpdateCardShot(30);
}

}  // namespace
