// Hits an enemy takes from shots, blasts, queued damage and the contact hit; the seal check.
#include <gtest/gtest.h>

#include "combat/affinity_table.h"
#include "combat/combat_state.h"
#include "combat/enemy_hits.h"
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"

namespace {

class EnemyHits : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetCameraPositionAndTarget({0.0f, 500.0f, -3000.0f}, {0.0f, 0.0f, 0.0f});
        FramePhase = 1.0f;
        PlayerMag = 20;
        PlayerStr = 30;
        PlayerHp = PlayerMaxHp = 100;
        MakeLiveSlot(0, 0.0f);
    }
    EnemyFrameLocals frame;
    static void MakeLiveSlot(int slot, float x) {
        auto& e = EnemySlots;
        e.kind[slot] = 1;
        e.hp[slot] = e.maxHp[slot] = 100;
        e.x[slot] = x;
        e.radius[slot] = 100.0f;
        e.height[slot] = 200.0f;
        e.motionFrames[slot][4] = 12;
    }
    void FrameAt(int slot) {
        frame = {};
        frame.position = {EnemySlots.x[slot], EnemySlots.y[slot], EnemySlots.z[slot]};
        frame.motionState = 1;  // walking, not idle
        EnemyTargetPoint = frame.position;
    }
    static void Shot(int j, std::int32_t kind, std::int32_t card, float x, float y = 10.0f,
                     float z = 0.0f) {
        ShotPool.kind[j] = kind;
        ShotPool.card[j] = card;
        ShotPool.x[j] = x;
        ShotPool.y[j] = y;
        ShotPool.z[j] = z;
    }
    static std::int32_t CardMultiplied(std::int32_t base, std::int32_t card) {
        GetCardInfo(card);
        return static_cast<std::int32_t>(base * LookupCardMultiplier);
    }
    static int PopupsOf(std::int32_t value, std::int32_t kind) {
        int n = 0;
        for (int i = 0; i < kPopupSlots; ++i)
            if (PopupPool.life[i] > 0 && PopupPool.value[i] == value && PopupPool.kind[i] == kind) ++n;
        return n;
    }
    static int PopupsOfKind(std::int32_t kind) {
        int n = 0;
        for (int i = 0; i < kPopupSlots; ++i)
            if (PopupPool.life[i] > 0 && PopupPool.kind[i] == kind) ++n;
        return n;
    }
};

TEST_F(EnemyHits, CardShotLowersHpByMagicDamageAndIsUsedUp) {
    Shot(0, 53, 1, 50.0f);
    FrameAt(0);
    ApplyEnemyHitsTaken(0, frame);
    const std::int32_t d = CardMultiplied(10, 1);  // PlayerMag × 0.5
    ASSERT_GT(d, 0);
    EXPECT_EQ(EnemySlots.hp[0], 100 - d);
    EXPECT_EQ(ShotPool.kind[0], 0);
    EXPECT_EQ(CardHitResult.damageAmount, d);
    EXPECT_EQ(CardHitResult.effectiveness, 0);
    EXPECT_EQ(PopupsOf(d, 0), 1);
    EXPECT_EQ(LockOnTarget, 0);
    EXPECT_EQ(ComboCount, 1);
    EXPECT_EQ(ArousalGauge, 1);
    EXPECT_EQ(SoundEffectRequest, 9);
}

// What one card shot leaves behind: the damage, the sound, the first particle, the combo and
// arousal counts and what becomes of the shot. The magic base is 20 × 0.5 + 20 × 3 × 0.1 = 16.
TEST_F(EnemyHits, EachCardShotKindDealsItsOwnDamageWithItsSoundBurstAndFate) {
    constexpr std::int32_t kNone = 0, kMagicPotion = 6, kPowerPotion = 5;
    struct Case {
        const char* what;
        std::int32_t kind, extra, power, card, status, arousal, buff;
        std::int32_t damage, sound, particle, arousalGauge, kindAfter;
    };
    const Case cases[] = {
        {"bouncing", 53, 0, 0, 1, kNone, 0, 0, 16, 9, 150, 1, 0},
        {"aimed doubles", 52, 0, 0, 1, kNone, 0, 0, 32, 58, 150, 1, 0},
        {"aimed under the magic potion", 52, 0, 0, 1, kMagicPotion, 0, 0, 64, 58, 150, 1, 0},
        {"aroused bouncing, amulet x0.8 + 1", 54, 0, 0, 39, kNone, 0, 0, 13, 9, 150, 1, 0},
        {"scatter stays, burst of element 6", 55, 0, 0, 1, kNone, 0, 0, 2, 9, 156, 0, 55},
        {"scatter in arousal", 55, 0, 0, 1, kNone, 1, 0, 4, 9, 156, 0, 55},
        {"straight returns", 43, 0, 0, 1, kNone, 0, 0, 27, 9, 1, 0, 39},
        {"straight under the power potion", 43, 0, 0, 1, kPowerPotion, 0, 0, 54, 9, 1, 0, 39},
        {"straight under the buff", 43, 0, 0, 1, kNone, 0, 30, 54, 9, 1, 0, 39},
        {"circling", 44, 0, 0, 1, kNone, 0, 0, 1, 9, 11, 0, 0},
        {"circling in arousal", 44, 0, 0, 1, kNone, 1, 0, 10, 9, 11, 0, 0},
        {"falling shard", 50, 0, 0, 1, kNone, 0, 0, 9, 9, 150, 0, 0},
        {"small card by power", 51, 0, 6, 1, kNone, 0, 0, 6, 9, 0, 0, 0},
        {"small fire card in arousal", 51, 1, 6, 1, kNone, 1, 0, 12, 4, 22, 0, 0},
        {"small thunder card", 51, 3, 6, 1, kNone, 0, 0, 5, 9, 24, 0, 0},
        {"small card of no power", 51, 0, 0, 1, kNone, 0, 0, 0, 0, 0, 0, 0},
        {"attack area by power", 45, 0, 7, 1, kNone, 0, 0, 7, 9, 0, 1, 0},
        {"attack area under the magic potion", 45, 0, 7, 1, kMagicPotion, 0, 0, 14, 9, 0, 1, 0},
        {"wide attack area", 46, 0, 7, 1, kMagicPotion, 0, 0, 14, 9, 0, 1, 0},
        {"spiral spark", 49, 0, 0, 1, kNone, 0, 0, 2, 9, 0, 0, 0},
        {"spiral spark in arousal", 49, 0, 0, 1, kNone, 1, 0, 4, 9, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SkillLevels[30] = 3;
        PlayerStatusBytes[4] = static_cast<std::int8_t>(c.status);
        ArousalActive = c.arousal;
        BuffTimer = static_cast<std::int8_t>(c.buff);
        Shot(0, c.kind, c.card, 50.0f);
        ShotPool.extra[0] = c.extra;
        ShotPool.power[0] = c.power;
        ShotPool.life[0] = 30.0f;
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(100 - EnemySlots.hp[0], c.damage);
        EXPECT_EQ(CardHitResult.damageAmount, c.damage);
        EXPECT_EQ(SoundEffectRequest, c.sound);
        EXPECT_EQ(ParticlePool.kind[0], c.particle);
        EXPECT_EQ(ComboCount, c.damage > 0 ? 1 : 0);
        EXPECT_EQ(ArousalGauge, c.arousalGauge);
        EXPECT_EQ(ShotPool.kind[0], c.kindAfter);
        EXPECT_EQ(ShotPool.life[0], c.kindAfter == 39 ? 180.0f : 30.0f);
        EXPECT_EQ(LockOnTarget, 0);
    }
}

// The element each card shot carries, shown by a slot weak to it alone (damage × 1.5, cut).
TEST_F(EnemyHits, EachCardShotCarriesItsOwnElement) {
    struct Case {
        const char* what;
        std::int32_t kind, extra, power, card;
        int weakTo;
        std::int32_t damage, particle;
    };
    const Case cases[] = {
        {"small card of fire", 51, 1, 6, 1, 1, 9, 22},
        {"plain small card", 51, 0, 6, 1, 1, 6, 0},
        {"small card of thunder", 51, 3, 6, 1, 3, 7, 24},
        {"attack area of thunder", 45, 3, 6, 1, 3, 9, 0},
        {"attack area of element 6", 45, 6, 6, 1, 6, 9, 0},
        {"plain attack area", 45, 0, 6, 1, 6, 6, 0},
        {"scatter card of element 6", 55, 0, 0, 1, 6, 3, 156},
        {"falling shard of element 7", 50, 7, 0, 1, 7, 13, 157},
        {"plain falling shard", 50, 0, 0, 1, 7, 9, 150},
        {"spiral spark of element 8", 49, 0, 0, 1, 8, 3, 0},
        {"straight card of fire", 43, 0, 0, 1, 1, 40, 1},
        {"straight card also judged at 9", 43, 0, 0, 1, 9, 40, 1},
        {"straight card not at 2", 43, 0, 0, 1, 2, 27, 1},
        {"bouncing fire card", 53, 0, 0, 4, 1, 24, 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SkillLevels[30] = 3;
        EnemySlots.affinity[0][static_cast<std::size_t>(c.weakTo)] = kAffinityWeak;
        Shot(0, c.kind, c.card, 50.0f);
        ShotPool.extra[0] = c.extra;
        ShotPool.power[0] = c.power;
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(100 - EnemySlots.hp[0], c.damage);
        EXPECT_EQ(ParticlePool.kind[0], c.particle);
    }
}

// The reach of a card shot is measured from 150 above the slot's feet: 300 plus the radius
// (1200 plus the radius for the wide area, 300 alone for the bouncing cards), and the shot's
// height must fall within 25 of the body (250 for the wide area).
TEST_F(EnemyHits, CardShotReachAndHeightWindowByKind) {
    struct Case {
        std::int32_t kind;
        float x, y;
        bool hits;
    };
    const Case cases[] = {
        {46, 1286.0f, 10.0f, true},  {46, 1296.0f, 10.0f, false}, {46, 50.0f, 440.0f, true},
        {46, 50.0f, 460.0f, false},  {45, 370.0f, 10.0f, true},   {45, 380.0f, 10.0f, false},
        {53, 50.0f, 220.0f, true},   {53, 50.0f, 230.0f, false},  {54, 255.0f, 10.0f, true},
        {54, 265.0f, 10.0f, false},  {52, 370.0f, 10.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.x << ", " << c.y);
        SetUp();
        Shot(0, c.kind, 1, c.x, c.y);
        ShotPool.power[0] = 5;
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(EnemySlots.hp[0] < 100, c.hits);
        EXPECT_EQ(ShotPool.kind[0] == 0, c.hits);
    }
}

// A weak hit makes an enemy reel unless it is sealed, kinds 86 and 87 before phase 50, or
// kinds 88 and 89 at any time.
TEST_F(EnemyHits, AWeakCardHitMakesTheSlotReelOutsideItsGuardedTimes) {
    struct Case {
        std::int32_t kind;
        float phase;
        std::int8_t seal;
        bool reels;
    };
    const Case cases[] = {{1, 45.0f, 0, true},  {1, 45.0f, 30, false}, {86, 45.0f, 0, false},
                          {86, 55.0f, 0, true}, {87, 45.0f, 0, false}, {87, 55.0f, 0, true},
                          {88, 55.0f, 0, false}, {89, 55.0f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " phase " << c.phase << " seal " << int(c.seal));
        SetUp();
        EnemySlots.kind[0] = c.kind;
        EnemySlots.sealTimer[0] = c.seal;
        EnemySlots.affinity[0][1] = kAffinityWeak;
        FramePhase = c.phase;
        Shot(0, 53, 4, 50.0f);
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(CardHitResult.effectiveness, kEffectWeak);
        EXPECT_EQ(frame.motionState == 4, c.reels);
    }
}

// The drain card gives the heroine what it dealt; the double-edge card costs her as much.
TEST_F(EnemyHits, DrainAndDoubleEdgeCardShotsMoveTheHeroinesHpByTheDamage) {
    struct Case {
        std::int32_t card;
        std::int32_t damage, hpAfter;
    };
    // 16 × 0.1 = 1 for the drain card; 16 × 2 = 32 for the double-edge card.
    for (const Case& c : {Case{10, 1, 51}, Case{20, 32, 18}}) {
        SCOPED_TRACE(c.card);
        SetUp();
        SkillLevels[30] = 3;
        PlayerHp = 50;
        Shot(0, 53, c.card, 50.0f);
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(100 - EnemySlots.hp[0], c.damage);
        EXPECT_EQ(PlayerHp, c.hpAfter);
    }
}

TEST_F(EnemyHits, ElementOfTheCardMeetsTheSlotsAffinity) {
    struct Case {
        std::uint8_t affinity;
        std::int32_t effectiveness;
        int popupKind;  // the effectiveness pop-up
        bool flinches;
    };
    const Case cases[] = {
        {kAffinityResist, kEffectResisted, 9, false},
        {kAffinityNull, kEffectNullified, 10, false},
        {kAffinityWeak, kEffectWeak, 6, true},
    };
    for (const Case& c : cases) {
        SetUp();
        EnemySlots.affinity[0][1] = c.affinity;
        Shot(0, 53, 4, 50.0f);  // card 4: element 1
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(CardHitResult.effectiveness, c.effectiveness) << int(c.affinity);
        EXPECT_EQ(PopupsOfKind(c.popupKind), 1) << int(c.affinity);
        EXPECT_EQ(frame.motionState == 4, c.flinches) << int(c.affinity);
        EXPECT_EQ(EnemySlots.holdTimer[0] == 12, c.flinches) << int(c.affinity);
        EXPECT_LE(EnemySlots.hp[0], 100);
    }
}

TEST_F(EnemyHits, AbsorbingEnemyIsHealedUpToMaxHp) {
    EnemySlots.affinity[0][1] = kAffinityAbsorb;
    EnemySlots.hp[0] = 95;
    Shot(0, 53, 4, 50.0f);
    FrameAt(0);
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(CardHitResult.effectiveness, kEffectAbsorbed);
    EXPECT_EQ(EnemySlots.hp[0], 100);
    EXPECT_EQ(PopupsOfKind(3), 1);
}

TEST_F(EnemyHits, CardWithoutElementIgnoresPhysicalNull) {
    EnemySlots.affinity[0][0] = kAffinityNull;
    Shot(0, 53, 1, 50.0f);
    FrameAt(0);
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(EnemySlots.hp[0], 100 - CardMultiplied(10, 1));
}

TEST_F(EnemyHits, CardShotReachIsShortenedByTheLiftTerm) {
    // Kind 53 reaches R = 300 whatever the radius; horizontally within sqrt(300² − 150²) ≈ 259.8.
    for (const auto& [x, hits] : {std::pair{255.0f, true}, std::pair{265.0f, false}}) {
        SetUp();
        Shot(0, 53, 1, x);
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(ShotPool.kind[0] == 0, hits) << x;
        EXPECT_EQ(EnemySlots.hp[0] < 100, hits) << x;
    }
}

TEST_F(EnemyHits, ShotUsedUpBySlotIsNotSeenByLaterSlots) {
    MakeLiveSlot(1, 20.0f);
    Shot(0, 53, 1, 10.0f);
    FrameAt(0);
    ApplyEnemyHitsTaken(0, frame);
    FrameAt(1);
    ApplyEnemyHitsTaken(1, frame);
    EXPECT_LT(EnemySlots.hp[0], 100);
    EXPECT_EQ(EnemySlots.hp[1], 100);
}

TEST_F(EnemyHits, IdleEnemyFlinchesEvenFromZeroDamage) {
    PlayerMag = 0;
    Shot(0, 53, 1, 50.0f);
    FrameAt(0);
    frame.motionState = 0;
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(frame.motionState, 4);
    EXPECT_EQ(EnemySlots.pushSpeed[0], 40.0f);
    EXPECT_EQ(ComboCount, 0);
}

TEST_F(EnemyHits, Kind88IsPushedOnlyFourAndNeverFlinchesFromWeakness) {
    EnemySlots.kind[0] = 88;
    EnemySlots.affinity[0][1] = kAffinityWeak;
    Shot(0, 53, 4, 50.0f);
    FrameAt(0);
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(frame.motionState, 1);
    Shot(0, 53, 4, 50.0f);
    frame.motionState = 0;
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(EnemySlots.pushSpeed[0], 4.0f);
}

TEST_F(EnemyHits, DrainOnAbsorbingEnemyCostsTheHeroine) {
    EnemySlots.affinity[0][0] = kAffinityAbsorb;
    PlayerHp = 3;
    Shot(0, 45, 10, 50.0f);  // a power shot carrying drain card 10
    ShotPool.power[0] = 8;
    ShotPool.extra[0] = 0;
    FrameAt(0);
    // Card 10 has no element row, so the absorb must come from an element hit: give it one.
    ShotPool.extra[0] = 3;  // counts as card 6 -> element 3
    EnemySlots.affinity[0][3] = kAffinityAbsorb;
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(CardHitResult.effectiveness, kEffectAbsorbed);
    EXPECT_EQ(PlayerHp, 0);
}

TEST_F(EnemyHits, HeroineCostCardsNeverBringHerBelowOne) {
    PlayerHp = 4;
    Shot(0, 53, 21, 50.0f);
    FrameAt(0);
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(PlayerHp, 1);
}

TEST_F(EnemyHits, CardBlastHitsEachSlotOnceAndStartsItsChain) {
    MakeLiveSlot(1, 300.0f);
    Shot(5, 250, 1, 100.0f);
    ShotPool.hitRadius[5] = 500.0f;
    for (int pass = 0; pass < 2; ++pass) {
        for (int slot = 0; slot < 2; ++slot) {
            FrameAt(slot);
            ApplyEnemyHitsTaken(slot, frame);
        }
    }
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(EnemySlots.shotHitFlags[slot][5], 1);
        EXPECT_EQ(EnemySlots.hp[slot], 100 - CardMultiplied(20, 1)) << slot;
        EXPECT_GE(EnemySlots.hitThisSwing[slot], 1);
    }
    EXPECT_EQ(ShotPool.kind[5], 250);
}

// A bow card in flight hits with strength and magic together: both again (strength twice)
// under the buff, one more of each under the potions, then the card's multiplier and its
// bonus (1999 explosion +1, hama +2, amulet +2), doubled for the fast card.
TEST_F(EnemyHits, EachBowCardDealsStrengthAndMagicByBuffStatusCardAndKind) {
    constexpr std::int32_t kPower = 5, kMagic = 6, kUltimate = 9;
    struct Case {
        const char* what;
        std::int32_t kind, card, status, buff;
        std::int32_t damage;
    };
    // Strength 30, magic 20.
    const Case cases[] = {
        {"plain", 190, 1, 0, 0, 50},
        {"power potion", 190, 1, kPower, 0, 80},
        {"magic potion", 189, 1, kMagic, 0, 70},
        {"ultimate potion", 188, 1, kUltimate, 0, 100},
        {"buff", 187, 1, 0, 30, 80},
        {"buff and power potion", 190, 1, kPower, 30, 140},
        {"buff and magic potion", 190, 1, kMagic, 30, 100},
        {"buff and ultimate potion", 190, 1, kUltimate, 30, 160},
        {"1999 explosion x1.2 + 1", 190, 3, 0, 0, 61},
        {"hama + 2", 190, 9, 0, 0, 52},
        {"amulet x0.8 + 2", 190, 39, 0, 0, 42},
        {"fast card doubles", 186, 1, 0, 0, 100},
        {"fast card doubles the bonus too", 186, 3, 0, 0, 122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EnemySlots.hp[0] = EnemySlots.maxHp[0] = 1000;
        EnemySlots.radius[0] = 300.0f;  // the reach is the radius, from 150 above the shot
        PlayerStatusBytes[4] = static_cast<std::int8_t>(c.status);
        BuffTimer = static_cast<std::int8_t>(c.buff);
        Shot(0, c.kind, c.card, 50.0f);
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(1000 - EnemySlots.hp[0], c.damage);
        EXPECT_EQ(CardHitResult.damageAmount, c.damage);
        EXPECT_EQ(SoundEffectRequest, 58);
        EXPECT_EQ(ParticlePool.kind[0], 63);
        EXPECT_FLOAT_EQ(ParticlePool.x[0], 50.0f);
        EXPECT_EQ(ShotPool.kind[0], 0);
        EXPECT_EQ(ComboCount, 1);
        EXPECT_EQ(ArousalGauge, 1);
        EXPECT_EQ(LockOnTarget, 0);
        EXPECT_EQ(frame.motionState, 4);  // an unsealed slot reels from a plain hit
        EXPECT_EQ(EnemySlots.pushSpeed[0], 40.0f);
    }
}

// A bow card's reach is the slot's radius from 150 above the shot, in a height window of 25.
TEST_F(EnemyHits, BowCardReachIsTheRadiusFromAboveTheShot) {
    struct Case {
        float radius, x, y;
        bool hits;
    };
    // sqrt(x² + 150²) against the radius: 200 reaches 132.2 across, 150 reaches nothing.
    const Case cases[] = {{200.0f, 130.0f, 10.0f, true}, {200.0f, 135.0f, 10.0f, false},
                          {150.0f, 0.0f, 10.0f, false},  {300.0f, 0.0f, 224.0f, true},
                          {300.0f, 0.0f, 226.0f, false}, {300.0f, 0.0f, -24.0f, true},
                          {300.0f, 0.0f, -26.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " at " << c.x << ", " << c.y);
        SetUp();
        EnemySlots.radius[0] = c.radius;
        Shot(0, 190, 1, c.x, c.y);
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(EnemySlots.hp[0] < 100, c.hits);
        EXPECT_EQ(ShotPool.kind[0] == 0, c.hits);
    }
}

// A bow card meets the slot's affinity at its card's element and, as every bow card does, at
// position 9; a card of no element meets position 0 instead, except the fast one, which meets
// no affinity at all. A plain or weak hit makes an unsealed slot reel, a resisted one only an
// idle slot; a weak hit on the giant bird (kind 95) early in the second seals it for 240.
TEST_F(EnemyHits, BowCardsMeetTheAffinityTheirKindGivesAndMakeTheSlotReel) {
    struct Case {
        const char* what;
        std::int32_t kind, card, slotKind;
        int element;
        std::uint8_t affinity;
        std::int32_t motion, seal;
        float phase;
        std::int32_t damage;
        bool reels;
        std::int32_t sealAfter;
    };
    const Case cases[] = {
        {"weak at 9, plain card", 190, 1, 1, 9, kAffinityWeak, 1, 0, 1.0f, 75, true, 0},
        {"weak at 9, fire card", 190, 4, 1, 9, kAffinityWeak, 1, 0, 1.0f, 75, true, 0},
        {"weak at 9, the fast card skips it", 186, 1, 1, 9, kAffinityWeak, 1, 0, 1.0f, 100, true, 0},
        {"physical null, plain card", 190, 1, 1, 0, kAffinityNull, 1, 0, 1.0f, 0, false, 0},
        {"physical null, fire card", 190, 4, 1, 0, kAffinityNull, 1, 0, 1.0f, 50, true, 0},
        {"physical null, the fast card", 186, 1, 1, 0, kAffinityNull, 1, 0, 1.0f, 100, true, 0},
        {"fire resisted while walking", 190, 4, 1, 1, kAffinityResist, 1, 0, 1.0f, 25, false, 0},
        {"fire resisted while idle", 190, 4, 1, 1, kAffinityResist, 0, 0, 1.0f, 25, true, 0},
        {"sealed and walking", 190, 1, 1, 9, kAffinityNone, 1, 30, 1.0f, 50, false, 30},
        {"the giant bird hit weak early", 190, 4, 95, 1, kAffinityWeak, 1, 0, 10.0f, 75, true, 240},
        {"the giant bird hit weak late", 190, 4, 95, 1, kAffinityWeak, 1, 0, 25.0f, 75, true, 0},
        {"the giant bird hit plainly", 190, 1, 95, 1, kAffinityWeak, 1, 0, 10.0f, 50, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EnemySlots.hp[0] = EnemySlots.maxHp[0] = 1000;
        EnemySlots.radius[0] = 300.0f;
        EnemySlots.kind[0] = c.slotKind;
        EnemySlots.sealTimer[0] = c.seal;
        EnemySlots.affinity[0][static_cast<std::size_t>(c.element)] = c.affinity;
        FramePhase = c.phase;
        Shot(0, c.kind, c.card, 50.0f);
        FrameAt(0);
        frame.motionState = c.motion;
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(1000 - EnemySlots.hp[0], c.damage);
        EXPECT_EQ(frame.motionState == 4, c.reels);
        EXPECT_EQ(EnemySlots.sealTimer[0], c.sealAfter);
        EXPECT_EQ(CameraShakeTimer, c.sealAfter == 240 ? 16 : 0);
    }
}

// What a bow card's own card does besides: the drains give half the damage back, the double
// edges cost the whole of it, the paper doll and the double explosion leave their rings where
// the card struck.
TEST_F(EnemyHits, BowCardsDrainCostAndLeaveRingsByTheirCard) {
    struct Case {
        std::int32_t card;
        std::int32_t damage, heroineHp;
        std::int32_t ring;  // the shot kind left behind, 0 none
    };
    // Strength 30 + magic 20 = 50: drain x0.1 = 5 gives 2; high drain x0.5 = 25 gives 12;
    // the double edge x2.0 costs 100 but leaves her 1; the paper doll x1.0; the double
    // explosion x0.8.
    const Case cases[] = {{10, 5, 52, 0}, {11, 25, 62, 0}, {20, 100, 1, 0}, {12, 50, 50, 152}, {13, 40, 50, 151}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        SetUp();
        EnemySlots.hp[0] = EnemySlots.maxHp[0] = 1000;
        EnemySlots.radius[0] = 300.0f;
        PlayerHp = 50;
        Shot(0, 190, c.card, 50.0f, 20.0f, 30.0f);
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(1000 - EnemySlots.hp[0], c.damage);
        EXPECT_EQ(PlayerHp, c.heroineHp);
        int rings = 0;
        for (int j = 0; j < kShotSlots; ++j) {
            if (ShotPool.kind[j] == 0) continue;
            ++rings;
            EXPECT_EQ(ShotPool.kind[j], c.ring);
            EXPECT_FLOAT_EQ(ShotPool.x[j], 50.0f);
            EXPECT_FLOAT_EQ(ShotPool.y[j], 20.0f);
            EXPECT_FLOAT_EQ(ShotPool.z[j], 30.0f);
        }
        EXPECT_EQ(rings, c.ring != 0 ? 1 : 0);
    }
}

// The fast sweeper carries the released cards: on every sixth phase it hurts with the card
// of that sixth (phase / 6), within 100 a carried card plus the radius (in Arousal 300 a card
// plus the radius plus 1000, a radius of 700 or more measuring three quarters of the
// distance), by the magic times the card's multiplier; it stays, 15 shorter-lived a hit.
TEST_F(EnemyHits, TheSweeperHurtsWithTheCardOfEachSixthPhaseWithinItsReach) {
    struct Case {
        const char* what;
        float phase, x, radius;
        std::int32_t arousal, status;
        std::int32_t damage;  // -1: no hit
    };
    const Case cases[] = {
        {"in reach", 6.0f, 390.0f, 100.0f, 0, 0, 20},
        {"out of reach", 6.0f, 410.0f, 100.0f, 0, 0, -1},
        {"between the sixths", 7.0f, 100.0f, 100.0f, 0, 0, -1},
        {"the sixth of an empty entry", 0.0f, 100.0f, 100.0f, 0, 0, -1},
        {"the sixth of the thunder card", 12.0f, 100.0f, 100.0f, 0, 0, 20},
        {"the sixth of the double edge", 18.0f, 100.0f, 100.0f, 0, 0, 40},
        {"in Arousal, far", 6.0f, 1990.0f, 100.0f, 1, 0, 20},
        {"in Arousal, too far", 6.0f, 2010.0f, 100.0f, 1, 0, -1},
        {"a large body measures three quarters", 6.0f, 1450.0f, 800.0f, 0, 0, 20},
        {"a large body, too far", 6.0f, 1480.0f, 800.0f, 0, 0, -1},
        {"the magic potion", 6.0f, 100.0f, 100.0f, 0, 6, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EnemySlots.radius[0] = c.radius;
        FramePhase = c.phase;
        ArousalActive = c.arousal;
        PlayerStatusBytes[4] = static_cast<std::int8_t>(c.status);
        CardCollect.released = {0, 1, 6, 20, 0, 0, 0, 0, 0, 0};
        CardCollect.carried = 3;
        Shot(0, 231, 0, c.x, 100.0f);  // level with the slot's middle
        ShotPool.life[0] = 60.0f;
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        const bool hit = c.damage >= 0;
        EXPECT_EQ(100 - EnemySlots.hp[0], hit ? c.damage : 0);
        EXPECT_EQ(ShotPool.kind[0], 231);
        EXPECT_EQ(ShotPool.life[0], hit ? 45.0f : 60.0f);
        EXPECT_EQ(ComboCount, hit ? 1 : 0);
        EXPECT_EQ(SoundEffectRequest, hit ? 9 : 0);
        EXPECT_EQ(LockOnTarget, hit ? 0 : -1);
        EXPECT_EQ(frame.motionState, 1);  // a plain hit on a walking slot: no reel
    }
}

// The sweeper's card meets the slot's affinity; a weak hit makes an unsealed slot reel, an
// idle slot reels from any hit.
TEST_F(EnemyHits, TheSweepersCardMeetsTheAffinityAndAWeakHitMakesTheSlotReel) {
    struct Case {
        const char* what;
        std::uint8_t fireAffinity;
        std::int32_t motion, seal;
        std::int32_t damage;
        bool reels;
    };
    const Case cases[] = {{"weak", kAffinityWeak, 1, 0, 30, true},
                          {"weak but sealed", kAffinityWeak, 1, 30, 30, false},
                          {"resisted", kAffinityResist, 1, 0, 10, false},
                          {"resisted while idle", kAffinityResist, 0, 0, 10, true},
                          {"absorbed", kAffinityAbsorb, 1, 0, -20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EnemySlots.hp[0] = 50;
        EnemySlots.sealTimer[0] = c.seal;
        EnemySlots.affinity[0][1] = c.fireAffinity;
        FramePhase = 6.0f;
        CardCollect.released[1] = 4;  // fire
        CardCollect.carried = 1;
        Shot(0, 231, 0, 100.0f, 100.0f);
        FrameAt(0);
        frame.motionState = c.motion;
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(50 - EnemySlots.hp[0], c.damage);
        EXPECT_EQ(frame.motionState == 4, c.reels);
    }
}

// Thrown in Arousal, the bouncing card also hurts every enemy within 1000 of its middle by 1,
// on every fourth phase, through the card's element; only an idle enemy reels from it.
TEST_F(EnemyHits, TheArousedBouncingCardHurtsEveryNearEnemyEveryFourthPhase) {
    struct Case {
        const char* what;
        float phase, x;
        std::uint8_t fireAffinity;
        std::int32_t motion;
        std::int32_t damage;
        bool hit, reels;
    };
    // From 600 away the card itself (reach 300) misses; only its area reaches.
    const Case cases[] = {
        {"in reach", 4.0f, 600.0f, kAffinityNone, 1, 1, true, false},
        {"off the fourth phase", 6.0f, 600.0f, kAffinityNone, 1, 0, false, false},
        {"out of reach", 4.0f, 1010.0f, kAffinityNone, 1, 0, false, false},
        {"idle", 8.0f, 990.0f, kAffinityNone, 0, 1, true, true},
        {"weak to fire", 4.0f, 600.0f, kAffinityWeak, 1, 1, true, false},
        {"resisting fire", 4.0f, 600.0f, kAffinityResist, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EnemySlots.affinity[0][1] = c.fireAffinity;
        FramePhase = c.phase;
        Shot(0, 54, 4, c.x, 100.0f);
        ShotPool.life[0] = 60.0f;
        FrameAt(0);
        frame.motionState = c.motion;
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(100 - EnemySlots.hp[0], c.damage);
        EXPECT_EQ(ShotPool.kind[0], 54);
        EXPECT_EQ(ShotPool.life[0], c.hit ? 45.0f : 60.0f);
        EXPECT_EQ(SoundEffectRequest, c.damage > 0 ? 9 : 0);
        EXPECT_EQ(LockOnTarget, c.hit ? 0 : -1);
        EXPECT_EQ(frame.motionState == 4, c.reels);
        EXPECT_EQ(ComboCount, 0);
    }
}

// A thrown object strikes a fixed 10 within 200 of the point 150 above the slot's feet, with
// no affinity at all; an unsealed slot reels without a push, and the object is gone.
TEST_F(EnemyHits, AThrownObjectStrikesTenWithNoAffinity) {
    struct Case {
        const char* what;
        float y;
        std::uint8_t physical;
        std::int32_t seal;
        bool hit, reels;
    };
    const Case cases[] = {{"in reach", 340.0f, kAffinityNone, 0, true, true},
                          {"out of reach", 360.0f, kAffinityNone, 0, false, false},
                          {"on a slot that nullifies blows", 150.0f, kAffinityNull, 0, true, true},
                          {"on a sealed slot", 150.0f, kAffinityNone, 30, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EnemySlots.affinity[0][0] = c.physical;
        EnemySlots.sealTimer[0] = c.seal;
        Shot(0, 70, 0, 0.0f, c.y);
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(EnemySlots.hp[0], c.hit ? 90 : 100);
        EXPECT_EQ(ShotPool.kind[0] == 0, c.hit);
        EXPECT_EQ(SoundEffectRequest, c.hit ? 10 : 0);
        EXPECT_EQ(LockOnTarget, c.hit ? 0 : -1);
        EXPECT_EQ(frame.motionState == 4, c.reels);
        EXPECT_EQ(EnemySlots.pushSpeed[0], 0.0f);
        EXPECT_EQ(CardHitResult.effectiveness, 0);
    }
}

// The Wish ring sets off the pasted cards of every slot inside its radius that has no chain
// running, the first card firing at once; a story character's cards stay where they are.
TEST_F(EnemyHits, TheWishRingSetsOffThePastedCardsInsideIt) {
    struct Case {
        const char* what;
        std::int32_t step;
        float radius;
        std::uint8_t storyCharacter, chainStep;
        bool fires;
    };
    const Case cases[] = {{"inside", 1, 600.0f, 0, 0, true},
                          {"outside", 1, 400.0f, 0, 0, false},
                          {"the ring not out", 0, 600.0f, 0, 0, false},
                          {"a story character", 1, 600.0f, 1, 0, false},
                          {"a chain already running", 1, 600.0f, 0, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PlayerFramePosition = {500.0f, 0.0f, 0.0f};
        WishRing.step = c.step;
        WishRing.radius = c.radius;
        EnemySlots.storyCharacter[0] = c.storyCharacter;
        EnemySlots.hitThisSwing[0] = c.chainStep;
        EnemySlots.cardQueue[0][0][0] = 20;  // double edge: 2 x magic 20
        FrameAt(0);
        ApplyEnemyHitsTaken(0, frame);
        EXPECT_EQ(EnemySlots.hp[0], c.fires ? 60 : 100);
        EXPECT_EQ(EnemySlots.cardQueue[0][0][0], c.fires ? 0 : 20);
        EXPECT_EQ(EnemySlots.hitThisSwing[0], c.fires ? 2 : (c.chainStep == 0 ? 0 : c.chainStep + 1));
    }
}

TEST_F(EnemyHits, StoryCharacterTakesNoShotHits) {
    EnemySlots.storyCharacter[0] = 1;
    Shot(0, 53, 1, 50.0f);
    FrameAt(0);
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(EnemySlots.hp[0], 100);
    EXPECT_EQ(ShotPool.kind[0], 53);
}

TEST_F(EnemyHits, DroppedCardPastesIntoFirstEmptyEntryButNeverOnKind47) {
    EnemySlots.radius[0] = 300.0f;  // the reach is the radius, measured from 150 above the shot
    EnemySlots.cardQueue[0][0][0] = 3;
    Shot(0, 201, 0, 50.0f);
    ShotPool.aux[0] = 14;
    FrameAt(0);
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][1], 14);
    EXPECT_EQ(EnemySlots.hp[0], 99);
    EXPECT_EQ(ShotPool.kind[0], 0);

    SetUp();
    EnemySlots.radius[0] = 300.0f;
    EnemySlots.kind[0] = 47;
    Shot(0, 201, 0, 50.0f);
    ShotPool.aux[0] = 14;
    FrameAt(0);
    ApplyEnemyHitsTaken(0, frame);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][0], 0);
    EXPECT_EQ(ShotPool.kind[0], 201);
}

TEST_F(EnemyHits, QueuedDamageWaitsWhileDyingAndContactHitCostsThree) {
    EnemySlots.pendingDamage[0] = 7;
    FrameAt(0);
    frame.motionState = 5;
    ApplyQueuedEnemyDamage(0, frame);
    EXPECT_EQ(EnemySlots.pendingDamage[0], 7);
    EXPECT_EQ(EnemySlots.hp[0], 100);

    frame.motionState = 1;
    EnemySlots.contactHit[0] = 1;
    ApplyQueuedEnemyDamage(0, frame);
    EXPECT_EQ(EnemySlots.pendingDamage[0], 0);
    EXPECT_EQ(EnemySlots.hp[0], 100 - 7 - 3);
    EXPECT_EQ(EnemySlots.contactHit[0], 0);
    EXPECT_EQ(HitScore, 30);
    EXPECT_EQ(frame.motionState, 4);
}

TEST_F(EnemyHits, HpBelowZeroIsClampedAfterTheHits) {
    EnemySlots.hp[0] = 2;
    EnemySlots.contactHit[0] = 1;
    FrameAt(0);
    ApplyQueuedEnemyDamage(0, frame);
    EXPECT_EQ(EnemySlots.hp[0], 0);
}

TEST_F(EnemyHits, SealCardTurnsIntoCardOneOnlyWhereItStillSits) {
    struct Case {
        int position;
        std::int32_t code;
        int mode;
        std::int32_t out;
    };
    const Case cases[] = {{-1, 47, 0, 0}, {3, 12, 0, 0}, {12, 47, 0, 0}, {3, 47, 0, 1}, {3, 47, 1, 1}};
    for (const Case& c : cases) {
        SetUp();
        EnemySlots.cardQueue[0][0][3] = c.code;
        std::int32_t out = -1;
        CheckSealCard(0, c.position, c.mode, &out);
        EXPECT_EQ(out, c.out) << c.position;
        EXPECT_EQ(EnemySlots.cardQueue[0][0][3], c.out == 1 ? 1 : c.code);
        EXPECT_EQ(EnemySlots.sealTimer[0], c.out == 1 && c.mode == 0 ? 60 : 0);
        EXPECT_EQ(EnemySlots.sealedThisCycle[0], c.out == 1 && c.mode == 1 ? 1 : 0);
    }
}

TEST_F(EnemyHits, ScanCountsPoisonAndKeepsLastPositions) {
    auto& q = EnemySlots.cardQueue[0][0];
    q[0] = 44; q[2] = 46; q[4] = 44; q[5] = 46; q[9] = 49;
    ScanEnemyCardQueue(0, frame);
    EXPECT_EQ(frame.cards.poisonCount, 2);
    EXPECT_EQ(frame.cards.card46, 5);
    EXPECT_EQ(frame.cards.card47, -1);
    EXPECT_EQ(frame.cards.card49, 9);
}

}  // namespace
