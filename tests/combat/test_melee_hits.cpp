// The heroine's melee moves against an enemy slot: reach, damage, guard, reflect and paste.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/affinity_table.h"
#include "combat/combat_state.h"
#include "combat/melee_hits.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "story/story_state.h"
#include "support/game_state.h"

namespace {

// Drives ApplyPlayerHitToEnemy on one enemy slot and reads the outcome back from shared globals:
// hp, cards, popups, banners, knockback and the combo and arousal counters. SetUp places a living
// enemy of kind 1 at the origin with the attack point inside its reach, so a test changes just
// what it is about. Hit sets the heroine's move, makes the call and returns the vertical speed.
// Because the state is global, a test that tries several cases calls SetUp again between them.
class MeleeHits : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetCameraPositionAndTarget({0.0f, 500.0f, -3000.0f}, {0.0f, 0.0f, 0.0f});
        // Late in the second, outside the windows of the early counters, which the boss cases
        // probe by setting phases such as 5, 15 and 19.
        FramePhase = 30.0f;
        PlayerStr = 40;
        PlayerHp = PlayerMaxHp = 100;
        // Entry 4 is the combo count from which the aroused effects apply; 50 keeps a first hit
        // well below it.
        WeaponParams = {0, 0, 0, 0, 50};
        auto& e = EnemySlots;
        e.kind[0] = 1;
        e.hp[0] = e.maxHp[0] = 500;
        e.radius[0] = 100.0f;
        e.height[0] = 200.0f;
        // Entry 4 is the length that a hit loads into holdTimer.
        e.motionFrames[0][4] = 12;
        PlayerAttackPoint = {100.0f, 100.0f, 0.0f};  // 0.4 steps away
    }
    // One call as the enemy frame makes it, for a slot at the origin.
    float Hit(std::int32_t move, std::int32_t motionState = 1) {
        MeleeHitMode = static_cast<std::int8_t>(move);
        // Both outputs start at -1, so a call that fails to write them shows up in the check below
        // or in the returned speed.
        std::int32_t outState = -1;
        float vy = -1.0f;
        ApplyPlayerHitToEnemy(0, EnemySlots.attackIndex[0], 0, 0, 0, motionState, 0.0f, &outState, &vy);
        EXPECT_EQ(outState, motionState);
        return vy;
    }
};

TEST_F(MeleeHits, StrikeHitsOnlyWhileItsMoveIsLiveAndIsConsumed) {
    Hit(0);
    EXPECT_EQ(EnemySlots.hp[0], 500);
    Hit(2);
    EXPECT_EQ(EnemySlots.hp[0], 500 - 60);  // PlayerStr × 1.5
    // The strike is used up: the mode is back at 0, the value that did no damage above.
    EXPECT_EQ(MeleeHitMode, 0);
    EXPECT_EQ(LockOnTarget, 0);
    EXPECT_EQ(EnemySlots.holdTimer[0], 12);
    EXPECT_EQ(HitScore, 10);
    EXPECT_EQ(ComboCount, 1);
    EXPECT_EQ(ArousalGauge, 1);
}

TEST_F(MeleeHits, MissesOutsideReachOrHeightWindow) {
    struct Case {
        Vec3 point;
        const char* what;
    };
    const Case cases[] = {
        {{300.0f, 100.0f, 0.0f}, "1.2 steps away"},
        {{0.0f, 500.0f, 0.0f}, "above the enemy"},
        {{0.0f, -300.0f, 0.0f}, "below the enemy"},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerAttackPoint = c.point;
        Hit(2);
        EXPECT_EQ(EnemySlots.hp[0], 500) << c.what;
        // A miss must leave the move live, where a hit with move 2 would have set it to 0.
        EXPECT_EQ(MeleeHitMode, 2) << c.what;
        EXPECT_EQ(CardPasteWindow.timer, 0) << c.what;
    }
}

TEST_F(MeleeHits, LatchedSlotIsNotHitAgainByTheLastingMoves) {
    Hit(31);
    EXPECT_EQ(EnemySlots.hp[0], 500 - 32);
    EXPECT_EQ(MeleeHitMode, 31);
    // Move 31 is not used up by its hit, so this latch is what stops the second call. Hp falls
    // once, by 32 (0.8 of PlayerStr 40), and stays at 468.
    EXPECT_EQ(EnemySlots.hitLatch[0], 1);
    Hit(31);
    EXPECT_EQ(EnemySlots.hp[0], 500 - 32);
}

TEST_F(MeleeHits, PasteWindowOpensAfterAHitButNotForMove5OrKind47) {
    Hit(2);
    EXPECT_EQ(CardPasteWindow.timer, 4);
    EXPECT_EQ(CardPasteWindow.slot, 0);

    SetUp();
    EnemySlots.kind[0] = 47;
    Hit(2);
    // The blow itself still lands on kind 47; just the paste window stays shut.
    EXPECT_LT(EnemySlots.hp[0], 500);
    EXPECT_EQ(CardPasteWindow.timer, 0);

    SetUp();
    // 51 lies outside 1..49 and is passed over, so 7 is taken. The card is moved, not copied, and
    // the rest close up: 51, 7, 9 becomes 51, 9, 0.
    CardDeck = {51, 7, 9, 0, 0, 0, 0, 0, 0, 0};
    Hit(5);
    EXPECT_EQ(CardPasteWindow.timer, 0);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][0], 7);  // the first card 1..49 came to the front
    EXPECT_EQ(CardDeck[0], 51);
    EXPECT_EQ(CardDeck[1], 9);
    EXPECT_EQ(CardDeck[9], 0);
}

TEST_F(MeleeHits, PasteMoveOnFullQueuePushesOutTheOldestCard) {
    // Fills the queue with 1 to 10. Pasting 20 drops the 1, shifts 2..10 down one place and puts
    // 20 at index 9.
    for (int i = 0; i < 10; ++i) EnemySlots.cardQueue[0][0][static_cast<std::size_t>(i)] = i + 1;
    CardDeck = {20, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Hit(5);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][0], 2);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][8], 10);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][9], 20);
    EXPECT_EQ(CardDeck[0], 0);
}

TEST_F(MeleeHits, GuardStopsNormalMovesButNotGuardBreakers) {
    // Act 3 in the entry that attackIndex points to is a guard in force.
    EnemySlots.attackTable[0][0] = 3;
    Hit(2);
    EXPECT_EQ(EnemySlots.hp[0], 500);
    EXPECT_EQ(SoundEffectRequest, 20);
    // The mark may sit in any popup slot, so the whole pool is searched for exactly one live popup
    // of kind 8.
    int marks = 0;
    for (int i = 0; i < kPopupSlots; ++i) marks += PopupPool.life[i] > 0 && PopupPool.kind[i] == 8;
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(EnemySlots.frameCounter[0], 3);  // the guarding entry restarts

    for (std::int32_t breaker : {3, 4, 19}) {
        SetUp();
        EnemySlots.attackTable[0][0] = 3;
        Hit(breaker);
        EXPECT_LT(EnemySlots.hp[0], 500) << breaker;
    }
    SetUp();
    EnemySlots.attackTable[0][0] = 3;
    // While arousal is active, even the ordinary move 2 gets through the same guard.
    ArousalActive = 1;
    Hit(2);
    EXPECT_LT(EnemySlots.hp[0], 500);
}

TEST_F(MeleeHits, ReflectHurtsTheHeroineBelowTheComboThresholdNeverBelowOne) {
    EnemySlots.attackTable[0][0] = 4;
    // Low enough to show the floor: she ends at 1, not at 0.
    PlayerHp = 30;
    Hit(2);
    EXPECT_EQ(EnemySlots.hp[0], 500);
    EXPECT_EQ(PlayerHp, 1);
    EXPECT_STREQ(BannerTextEn, "Reflect / Physical");

    SetUp();
    EnemySlots.attackTable[0][0] = 4;
    // Equal to the threshold in WeaponParams entry 4, so reaching it is enough to cancel the
    // reflected damage.
    ComboCount = 50;
    Hit(2);
    EXPECT_EQ(PlayerHp, 100);
    EXPECT_STREQ(BannerTextJp, "　リフレクト／霊刀相殺　");
}

// Some bosses answer a blow on their guard with a counter: the treant always, the two queens
// early in the second, the torch bearer and the goddess early and while their blows are not
// nullified; and a guard breaker early on makes the beast man, the dark card user, the queens
// and the goddess counter. A counter knocks the heroine away from the boss (and throws her,
// unless she is in the air or spinning) and shakes the camera; the beast man grows angrier,
// up to an attack of 50.
TEST_F(MeleeHits, BossesCounterAGuardedBlowOrAGuardBreakerEarlyInTheSecond) {
    struct Case {
        const char* what;
        std::int32_t kind, move;
        float phase;
        std::uint8_t physical;       // affinity entry 0
        std::int32_t heroineState;
        std::int32_t attackPower;
        float speed;                 // 0: no counter
        std::int32_t particle;
        const char* bannerJp;        // nullptr: none
        std::int32_t stateAfter, attackPowerAfter;
    };
    const char* shock = "　　　反撃　衝撃波　　　";
    const char* anger = "ちょっと怒ったで／攻撃力上昇";
    const char* jet = "　　　反撃　漆黒の衝撃　　";
    // Neighbouring rows sit on both sides of a limit. Queen 88 counters a guarded blow at phase 5
    // but not at 15, and a guard breaker at 15 but not at 25, so the two windows differ in length.
    // The beast man's attack goes from 20 to 22, but from 49 to 50, where it is capped.
    const Case cases[] = {
        {"treant, guarded, late", 82, 2, 30.0f, 0, 11, 10, 80.0f, 245, shock, 45, 10},
        {"queen, guarded, early", 88, 2, 5.0f, 0, 11, 10, 80.0f, 245, shock, 45, 10},
        {"queen, guarded, late", 88, 2, 15.0f, 0, 11, 10, 0.0f, 0, nullptr, 11, 10},
        {"the other queen, guarded, early", 89, 2, 9.0f, 0, 11, 10, 80.0f, 245, shock, 45, 10},
        {"goddess, guarded, early", 92, 2, 5.0f, 0, 11, 10, 80.0f, 245, shock, 45, 10},
        {"goddess, guarded, blows nullified", 92, 2, 5.0f, 100, 11, 10, 0.0f, 0, nullptr, 11, 10},
        {"torch bearer, guarded, early", 91, 2, 5.0f, 0, 11, 10, 80.0f, 245, shock, 45, 10},
        {"an ordinary guard", 1, 2, 5.0f, 0, 11, 10, 0.0f, 0, nullptr, 11, 10},
        {"treant, guarded, she is falling", 82, 2, 30.0f, 0, 7, 10, 80.0f, 245, shock, 7, 10},
        {"treant, guarded, she spins", 82, 2, 30.0f, 0, 531, 10, 80.0f, 245, shock, 531, 10},
        {"beast man, broken early", 84, 4, 5.0f, 0, 11, 20, 80.0f, 248, anger, 45, 22},
        {"beast man, broken early, nearly at 50", 84, 19, 5.0f, 0, 11, 49, 80.0f, 248, anger, 45, 50},
        {"beast man, broken early, at 50", 84, 4, 5.0f, 0, 11, 50, 80.0f, 248, anger, 45, 50},
        {"beast man, broken late", 84, 4, 15.0f, 0, 11, 20, 0.0f, 0, nullptr, 11, 20},
        {"dark card user, broken early", 87, 4, 5.0f, 0, 11, 10, 40.0f, 246, jet, 45, 10},
        {"queen, broken before 20", 88, 15, 15.0f, 0, 11, 10, 80.0f, 245, shock, 45, 10},
        {"queen, broken late", 88, 4, 25.0f, 0, 11, 10, 0.0f, 0, nullptr, 11, 10},
        {"goddess, broken before 20", 92, 4, 19.0f, 0, 11, 10, 80.0f, 245, shock, 45, 10},
        {"treant, broken", 82, 4, 5.0f, 0, 11, 10, 0.0f, 0, nullptr, 11, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EnemySlots.kind[0] = c.kind;
        EnemySlots.attackTable[0][0] = 3;  // the guard
        EnemySlots.affinity[0][0] = c.physical;
        EnemySlots.attackPower[0] = c.attackPower;
        FramePhase = c.phase;
        PlayerRecord.pl_State = c.heroineState;
        // A 3-4-5 triangle: she stands 500 from the boss at the origin, so the direction away from
        // him is (0.6, 0.8), the pair checked below.
        PlayerFramePosition = {300.0f, 0.0f, 400.0f};
        Hit(c.move);
        EXPECT_FLOAT_EQ(KnockbackSpeed, c.speed);
        EXPECT_EQ(PlayerRecord.pl_State, c.stateAfter);
        EXPECT_EQ(EnemySlots.attackPower[0], c.attackPowerAfter);
        if (c.bannerJp != nullptr) {
            EXPECT_STREQ(BannerTextJp, c.bannerJp);
            EXPECT_EQ(BannerTimer, 90);
        } else {
            EXPECT_EQ(BannerTimer, 0);
        }
        // Rows without a counter have no shake, direction or particle to check.
        if (c.speed == 0.0f) continue;
        EXPECT_EQ(CameraShakeTimer, 32);
        // State 45 is the throw, which also sets pltime. In the air (7) or spinning (531) she
        // keeps her state, so the timer is not checked.
        if (c.stateAfter == 45) {
            EXPECT_EQ(pltime, 29);
        }
        // She is knocked along (sin a, -cos a): away from the boss at the origin.
        const float a = KnockbackAngle * kDegToRad;
        // With sin a at 0.6 and cos a at -0.8, the angle is about 143 degrees. Checking both rules
        // out the mirrored angle of about 37, which has the same sine.
        EXPECT_NEAR(std::sin(a), 0.6f, 1e-3f);
        EXPECT_NEAR(-std::cos(a), 0.8f, 1e-3f);
        bool particle = false;
        for (int i = 0; i < kParticleSlots; ++i)
            particle = particle || (ParticlePool.kind[i] == c.particle && ParticlePool.y[i] == 50.0f);
        EXPECT_TRUE(particle) << c.particle;
    }
}

// A banner already showing keeps the beast man's angry line away, but not his counter.
TEST_F(MeleeHits, TheBeastMansCounterComesEvenWhileABannerShows) {
    EnemySlots.kind[0] = 84;
    EnemySlots.attackTable[0][0] = 3;
    EnemySlots.attackPower[0] = 20;
    FramePhase = 5.0f;
    PlayerRecord.pl_State = 11;
    // A running timer marks a banner as showing. The rise in attack from 20 to 22 must not depend
    // on the line being shown.
    BannerTimer = 30;
    BannerTextJp = "another";
    Hit(4);
    EXPECT_STREQ(BannerTextJp, "another");
    EXPECT_FLOAT_EQ(KnockbackSpeed, 80.0f);
    EXPECT_EQ(EnemySlots.attackPower[0], 22);
}

TEST_F(MeleeHits, OtherEntryHurriesTheCycleTo110) {
    // The guard is in entry 2 while the slot is on entry 0, so it is not in force. The counter
    // goes to 110, not to the 3 that a guarded blow leaves.
    EnemySlots.attackTable[0][2] = 3;
    Hit(2);
    EXPECT_EQ(EnemySlots.frameCounter[0], 110);
}

TEST_F(MeleeHits, EnhancedStrikeUsesTheArousalElementPair) {
    // Below the combo threshold of 5 the element is entry 0, here 1; from 5 on it is entry 2, here
    // 2. The second blow therefore does 60 × 2 = 120.
    WeaponParams = {1, 0, 2, 0, 5};
    EnemySlots.affinity[0][1] = kAffinityNull;
    EnemySlots.affinity[0][2] = kAffinityVeryWeak;
    Hit(2);
    EXPECT_EQ(EnemySlots.hp[0], 500);  // element 1 nullified
    ComboCount = 5;
    Hit(2);
    EXPECT_EQ(EnemySlots.hp[0], 500 - 120);  // element 2 doubled
}

TEST_F(MeleeHits, ComboAndGaugeStopAtTheirCaps) {
    ComboCount = 999;
    ArousalGauge = 100;
    // A threshold above the combo cap of 999 keeps this hit on the side below it.
    WeaponParams[4] = 2000;
    Hit(2);
    EXPECT_EQ(ComboCount, 999);
    EXPECT_EQ(ArousalGauge, 100);
    EXPECT_EQ(ComboIdleFrames, 0);
}

TEST_F(MeleeHits, LaunchingMovesReturnTheirVerticalSpeed) {
    EXPECT_EQ(Hit(33), 64.0f);
    EXPECT_EQ(EnemySlots.airborne[0], 1);
    SetUp();
    // Both the move and the enemy's size differ from the first call, so 64 against 32 does not
    // show what size alone does.
    EnemySlots.radius[0] = 450.0f;  // big
    EXPECT_EQ(Hit(34), 32.0f);
}

TEST_F(MeleeHits, InvalidSlotsAndAttackIndexDoNothing) {
    MeleeHitMode = 2;
    std::int32_t state = -1;
    float vy = -1.0f;
    // For a slot out of range the outputs still receive the inputs, 3 and 7, and null output
    // pointers must be accepted. Neither call uses up move 2, which the last call needs.
    ApplyPlayerHitToEnemy(10, 0, 0, 0, 0, 3, 7.0f, &state, &vy);
    ApplyPlayerHitToEnemy(-1, 0, 0, 0, 0, 3, 7.0f, nullptr, nullptr);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(vy, 7.0f);
    // An attack index of 200 does not cancel the blow: 500 - 60 = 440.
    ApplyPlayerHitToEnemy(0, 200, 0, 0, 0, 1, 0.0f, &state, &vy);
    EXPECT_EQ(EnemySlots.hp[0], 440);
}

}  // namespace
