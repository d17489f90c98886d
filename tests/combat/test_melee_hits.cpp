// The heroine's melee moves against an enemy slot: reach, damage, guard, reflect and paste.
#include <gtest/gtest.h>

#include "combat/affinity_table.h"
#include "combat/combat_state.h"
#include "combat/melee_hits.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "story/story_state.h"
#include "support/game_state.h"

namespace {

class MeleeHits : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetCameraPositionAndTarget({0.0f, 500.0f, -3000.0f}, {0.0f, 0.0f, 0.0f});
        FramePhase = 30.0f;
        PlayerStr = 40;
        PlayerHp = PlayerMaxHp = 100;
        WeaponParams = {0, 0, 0, 0, 50};
        auto& e = EnemySlots;
        e.kind[0] = 1;
        e.hp[0] = e.maxHp[0] = 500;
        e.radius[0] = 100.0f;
        e.height[0] = 200.0f;
        e.motionFrames[0][4] = 12;
        PlayerAttackPoint = {100.0f, 100.0f, 0.0f};  // 0.4 steps away
    }
    // One call as the enemy frame makes it, for a slot at the origin.
    float Hit(std::int32_t move, std::int32_t motionState = 1) {
        MeleeHitMode = static_cast<std::int8_t>(move);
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
        EXPECT_EQ(MeleeHitMode, 2) << c.what;
        EXPECT_EQ(CardPasteWindow.timer, 0) << c.what;
    }
}

TEST_F(MeleeHits, LatchedSlotIsNotHitAgainByTheLastingMoves) {
    Hit(31);
    EXPECT_EQ(EnemySlots.hp[0], 500 - 32);
    EXPECT_EQ(MeleeHitMode, 31);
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
    EXPECT_LT(EnemySlots.hp[0], 500);
    EXPECT_EQ(CardPasteWindow.timer, 0);

    SetUp();
    CardDeck = {51, 7, 9, 0, 0, 0, 0, 0, 0, 0};
    Hit(5);
    EXPECT_EQ(CardPasteWindow.timer, 0);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][0], 7);  // the first card 1..49 came to the front
    EXPECT_EQ(CardDeck[0], 51);
    EXPECT_EQ(CardDeck[1], 9);
    EXPECT_EQ(CardDeck[9], 0);
}

TEST_F(MeleeHits, PasteMoveOnFullQueuePushesOutTheOldestCard) {
    for (int i = 0; i < 10; ++i) EnemySlots.cardQueue[0][0][static_cast<std::size_t>(i)] = i + 1;
    CardDeck = {20, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Hit(5);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][0], 2);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][8], 10);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][9], 20);
    EXPECT_EQ(CardDeck[0], 0);
}

TEST_F(MeleeHits, GuardStopsNormalMovesButNotGuardBreakers) {
    EnemySlots.attackTable[0][0] = 3;
    Hit(2);
    EXPECT_EQ(EnemySlots.hp[0], 500);
    EXPECT_EQ(SoundEffectRequest, 20);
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
    ArousalActive = 1;
    Hit(2);
    EXPECT_LT(EnemySlots.hp[0], 500);
}

TEST_F(MeleeHits, ReflectHurtsTheHeroineBelowTheComboThresholdNeverBelowOne) {
    EnemySlots.attackTable[0][0] = 4;
    PlayerHp = 30;
    Hit(2);
    EXPECT_EQ(EnemySlots.hp[0], 500);
    EXPECT_EQ(PlayerHp, 1);
    EXPECT_STREQ(BannerTextEn, "Reflect / Physical");

    SetUp();
    EnemySlots.attackTable[0][0] = 4;
    ComboCount = 50;
    Hit(2);
    EXPECT_EQ(PlayerHp, 100);
    EXPECT_STREQ(BannerTextJp, "　リフレクト／霊刀相殺　");
}

TEST_F(MeleeHits, OtherEntryHurriesTheCycleTo110) {
    EnemySlots.attackTable[0][2] = 3;
    Hit(2);
    EXPECT_EQ(EnemySlots.frameCounter[0], 110);
}

TEST_F(MeleeHits, EnhancedStrikeUsesTheArousalElementPair) {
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
    EnemySlots.radius[0] = 450.0f;  // big
    EXPECT_EQ(Hit(34), 32.0f);
}

TEST_F(MeleeHits, InvalidSlotsAndAttackIndexDoNothing) {
    MeleeHitMode = 2;
    std::int32_t state = -1;
    float vy = -1.0f;
    ApplyPlayerHitToEnemy(10, 0, 0, 0, 0, 3, 7.0f, &state, &vy);
    ApplyPlayerHitToEnemy(-1, 0, 0, 0, 0, 3, 7.0f, nullptr, nullptr);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(vy, 7.0f);
    ApplyPlayerHitToEnemy(0, 200, 0, 0, 0, 1, 0.0f, &state, &vy);
    EXPECT_EQ(EnemySlots.hp[0], 440);
}

}  // namespace
