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
