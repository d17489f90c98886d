// The cards pasted on an enemy and the chain that fires them.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/combat_state.h"
#include "combat/pasted_cards.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "story/card_ids.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"

namespace {

// Exercises the queue of cards pasted on enemy slot 0 and what each card does when it fires. A
// test fills cardQueue, arms the chain with hitThisSwing and steps RunPastedCardChain once per
// frame, or calls TriggerAttachedCard to fire one card with no chain around it. The outcome is
// read from shared globals: EnemySlots, CardHitResult, the heroine's values and the object pools.
// That state outlives a loop pass, so the table tests call SetUp again for each case and write the
// case's values after it.
class PastedCards : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetCameraPositionAndTarget({0.0f, 500.0f, -3000.0f}, {0.0f, 0.0f, 0.0f});
        PlayerMag = 10;
        PlayerHp = PlayerMaxHp = 100;
        auto& e = EnemySlots;
        e.kind[0] = 1;
        e.hp[0] = e.maxHp[0] = 1000;
        e.motionFrames[0][4] = 12;
        // A card that makes the enemy reel is expected to leave state 4 here; starting from 1
        // makes that change visible.
        frame.motionState = 1;
    }
    // SetUp puts back only motionState. A test that loops over cases has to write verticalSpeed
    // and position itself, or they carry over from the case before.
    EnemyFrameLocals frame;
    // Runs the chain frame by frame until it ends; returns the frames it ran.
    int RunChain() {
        EnemySlots.hitThisSwing[0] = 1;
        EnemySlots.cardIndex[0] = 0;
        int frames = 0;
        // The chain clears hitThisSwing when it is done. The limit of 1000 keeps a chain that
        // fails to end from hanging the run, and the returned count then gives it away.
        while (EnemySlots.hitThisSwing[0] != 0 && frames < 1000) {
            RunPastedCardChain(0, frame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(PastedCards, CostCardsCompoundAndCostTheHeroineTheSame) {
    EnemySlots.cardQueue[0][0][0] = 20;
    EnemySlots.cardQueue[0][0][1] = 21;
    // With magic 10 the first card deals 20 and takes 20 from her: 70 becomes 50. The second
    // triples the value to 60, which is more than she has left, so her HP stops at 1 instead of
    // going below zero.
    PlayerHp = 70;
    EnemySlots.hitThisSwing[0] = 1;
    RunPastedCardChain(0, frame);
    EXPECT_EQ(EnemySlots.hp[0], 1000 - 20);
    EXPECT_EQ(PlayerHp, 50);
    // Entries fire five frames apart. The call above was frame 0, so these five calls run frames 1
    // to 5 and the last of them fires entry 1.
    for (int i = 0; i < 5; ++i) RunPastedCardChain(0, frame);
    EXPECT_EQ(EnemySlots.hp[0], 1000 - 20 - 60);
    EXPECT_EQ(PlayerHp, 1);
    // A fired entry is emptied, so the same card cannot go off again when the chain next runs.
    EXPECT_EQ(EnemySlots.cardQueue[0][0][0], 0);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][1], 0);
    EXPECT_EQ(ComboCount, 2);
}

TEST_F(PastedCards, EmptyQueueRunsAFiftyFrameChainThatFiresNothing) {
    // Ten entries at five-frame steps put the last one on frame 45. Counting from frame 0 that is
    // the 46th call, and the chain ends in it without waiting out the last five frames.
    EXPECT_EQ(RunChain(), 46);  // fires on frames 0, 5, ..., 45
    EXPECT_EQ(EnemySlots.hp[0], 1000);
    EXPECT_EQ(EnemySlots.cardIndex[0], 0);
    EXPECT_EQ(CardHitResult.fired, 0);
}

TEST_F(PastedCards, MultiplierFollowsTheCardLevel) {
    struct Case {
        std::int32_t card;
        std::uint8_t level;
        double m;
    };
    // Level changes some cards and not others: card 23 goes from 0.1 to 2.3, while card 10 is
    // still at 1.0 on level 2. Card 99 checks that the multiplier falls back to 1.0.
    const Case cases[] = {{23, 0, 0.1}, {23, 1, 0.5}, {23, 2, 2.3}, {1, 0, 1.0}, {1, 2, 1.4},
                          {22, 0, 0.7}, {10, 2, 1.0}, {99, 0, 1.0}};
    for (const Case& c : cases) {
        SetUp();
        // Magic 100 turns the multiplier into a percentage that is easy to read off. It must
        // follow SetUp, which puts magic back to 10. The largest hit, about 230, stays well under
        // the slot's 1000 HP.
        PlayerMag = 100;
        EnemySlots.cardQueue[0][0][0] = c.card;
        EnemySlots.cardLevels[0][0] = c.level;
        EnemySlots.hitThisSwing[0] = 1;
        RunPastedCardChain(0, frame);
        const auto d = static_cast<std::int32_t>(100.0f * c.m);
        EXPECT_NEAR(EnemySlots.attackValues[0], 100.0 * c.m, 1e-3) << c.card << "/" << int(c.level);
        // The held value is a float and is compared closely, but the HP loss is a whole number.
        // 100 times 2.3 comes out just under 230 in floating point and truncates to 229, hence the
        // tolerance of 1.
        EXPECT_NEAR(1000 - EnemySlots.hp[0], d, 1) << c.card << "/" << int(c.level);
    }
}

TEST_F(PastedCards, ChainStartsFromTheHeldValueWhenEntryZeroIsEmpty) {
    // Entry 0 is left empty, so nothing starts the value from her magic. Card 20 in entry 1
    // doubles the held 50 into 100 damage; starting from magic 10 it would deal 20.
    EnemySlots.attackValues[0] = 50.0f;
    EnemySlots.cardQueue[0][0][1] = 20;
    RunChain();
    EXPECT_EQ(EnemySlots.hp[0], 1000 - 100);
}

TEST_F(PastedCards, FiredCardEffectsReachTheHeroineSide) {
    EnemySlots.x[0] = 500.0f;
    EnemySlots.cardQueue[0][0][0] = 6;
    EnemySlots.cardQueue[0][0][1] = 40;
    EnemySlots.cardQueue[0][0][2] = 7;
    // Three different effects go off in one chain and are checked only after its last frame, so
    // the swing trail, the pull towards the enemy's x of 500 and the lift must all survive the
    // entries that fire later.
    RunChain();
    EXPECT_EQ(SwingTrail.active, 1);
    EXPECT_EQ(SwingTrail.point[0].y, 120.0f);
    EXPECT_EQ(SwingTrail.timer[0], 40);
    EXPECT_EQ(PullState.counter, 60);
    EXPECT_EQ(PullState.PullTarget.x, 500.0f);
    EXPECT_EQ(frame.verticalSpeed, 40.0f);  // card 7 lifts the enemy
    EXPECT_EQ(EnemySlots.airborne[0], 1);
}

// The effect code a fired card leaves for the enemy frame: the lift of the wind and earth
// cards (the earth and crack ones on the ground only), the negated id of the cards with a
// mark on the ground, and the ids the frame acts on itself (some from 100 damage on).
TEST_F(PastedCards, EachCardLeavesItsEffectCode) {
    struct Case {
        CardId card;
        std::int32_t kind;
        std::uint8_t airborne;
        std::int8_t mag;
        std::int32_t effectCode;
    };
    // Pairs of rows differ in one input to pin a condition. The freezing crack gives 3 on the
    // ground and 0 in the air, the sealed monster 27 at magic 100 and 0 at 99, and the illusion
    // break 45 on kind 91 only.
    const Case cases[] = {
        {CardId::WindHeart, 1, 0, 10, 2},          {CardId::WindHeart, 1, 1, 10, 2},
        {CardId::MudWall, 1, 0, 10, 1},            {CardId::MudWall, 1, 1, 10, 0},
        {CardId::FreezingCrack, 1, 0, 10, 3},      {CardId::FreezingCrack, 1, 1, 10, 0},
        {CardId::Hama, 1, 0, 10, -9},              {CardId::FlameBurstCrack, 1, 0, 10, -14},
        {CardId::WindSquare, 1, 0, 10, -17},       {CardId::EarthSquare, 1, 0, 10, -18},
        {CardId::SinHama, 1, 0, 10, -19},          {CardId::SoulField, 1, 0, 10, -38},
        {CardId::YoyasHitogata, 1, 0, 10, 12},     {CardId::DoubleExplosion, 1, 0, 10, 13},
        {CardId::InviteShukuTi, 1, 0, 10, 41},     {CardId::AmuletOfGold, 1, 0, 10, 26},
        {CardId::SummonSealedMonster, 1, 0, 100, 27}, {CardId::SummonSealedMonster, 1, 0, 99, 0},
        {CardId::IllusionBreak, 91, 0, 10, 45},    {CardId::IllusionBreak, 1, 0, 10, 0},
        {CardId::Thunder, 1, 0, 10, 0},
    };
    for (const Case& c : cases) {
        // The 8-bit fields are cast to int because a stream would print them as characters.
        SCOPED_TRACE(testing::Message() << "card " << CardNumber(c.card) << " kind " << c.kind << " airborne "
                                        << int(c.airborne) << " mag " << int(c.mag));
        SetUp();
        EnemySlots.kind[0] = c.kind;
        EnemySlots.airborne[0] = c.airborne;
        PlayerMag = c.mag;
        EnemySlots.cardQueue[0][0][0] = CardNumber(c.card);
        TriggerAttachedCard(0, frame.motionState);
        // Firing is reported separately from the effect: a card whose effect code is 0 still
        // counts as fired.
        EXPECT_EQ(CardHitResult.fired, 1);
        EXPECT_EQ(CardHitResult.effectCode, c.effectCode);
    }
}

// What the enemy frame makes of a fired card: the lift of the wind and earth cards, the marks
// on the ground, the rings of the doll, the double explosion and the sealed monster, the coins
// of the gold amulet (half its damage), the pull of the invitation, the torch bearer's
// shaken stage; and the slot reels unless the card was absorbed or it has no HP left.
TEST_F(PastedCards, TheFrameActsOnEachFiredCardsEffect) {
    // The field vy is the vertical speed before the card fires and vyAfter the one expected after
    // it. A particle of 0 means the case makes no check on particles, whereas a shot of 0 requires
    // that no shot exists at all.
    struct Case {
        const char* what;
        CardId card;
        std::int32_t kind;
        std::int8_t mag;
        float vy;
        std::int32_t particle;
        float particleRise;
        std::int32_t shot;  // 0 none
        float shotRise;
        float vyAfter;
        bool lifted;
        std::int32_t pull, coins, shake;
    };
    // The rows with vy -8 leave the slot's airborne flag alone, so the speed by itself must count
    // as being in the air. The wind card then still replaces -8 with 40, while the mud wall leaves
    // -8 as it was.
    const Case cases[] = {
        {"wind lifts", CardId::WindHeart, 1, 10, 0.0f, 15, 50.0f, 0, 0.0f, 40.0f, true, 0, 0, 0},
        {"wind lifts even in the air", CardId::WindHeart, 1, 10, -8.0f, 15, 50.0f, 0, 0.0f, 40.0f, true, 0, 0, 0},
        {"the mud wall lifts from the ground", CardId::MudWall, 1, 10, 0.0f, 191, 0.0f, 0, 0.0f, 64.0f, true, 0, 0, 0},
        {"the mud wall, falling", CardId::MudWall, 1, 10, -8.0f, 0, 0.0f, 0, 0.0f, -8.0f, false, 0, 0, 0},
        {"the freezing crack on the ground", CardId::FreezingCrack, 1, 10, 0.0f, 190, 0.0f, 0, 0.0f, 0.0f, false, 0, 0, 0},
        {"hama's mark", CardId::Hama, 1, 10, 0.0f, 210, 2.0f, 0, 0.0f, 0.0f, false, 0, 0, 0},
        {"the flame crack", CardId::FlameBurstCrack, 1, 10, 0.0f, 32, 400.0f, 0, 0.0f, 0.0f, false, 0, 0, 0},
        {"the wind square", CardId::WindSquare, 1, 10, 0.0f, 214, 0.0f, 0, 0.0f, 0.0f, false, 0, 0, 0},
        {"the earth square", CardId::EarthSquare, 1, 10, 0.0f, 215, 0.0f, 0, 0.0f, 0.0f, false, 0, 0, 0},
        {"true hama's mark", CardId::SinHama, 1, 10, 0.0f, 211, 2.0f, 0, 0.0f, 0.0f, false, 0, 0, 0},
        {"the soul field", CardId::SoulField, 1, 10, 0.0f, 31, 400.0f, 0, 0.0f, 0.0f, false, 0, 0, 0},
        {"the doll's ring", CardId::YoyasHitogata, 1, 10, 0.0f, 0, 0.0f, 152, 50.0f, 0.0f, false, 0, 0, 0},
        {"the double explosion's ring", CardId::DoubleExplosion, 1, 10, 0.0f, 0, 0.0f, 151, 200.0f, 0.0f, false, 0, 0, 0},
        {"the sealed monster from 100", CardId::SummonSealedMonster, 1, 100, 0.0f, 0, 0.0f, 150, 800.0f, 0.0f, false, 0, 0, 0},
        {"the sealed monster below 100", CardId::SummonSealedMonster, 1, 99, 0.0f, 0, 0.0f, 0, 0.0f, 0.0f, false, 0, 0, 0},
        {"gold: half of 100 in coins", CardId::AmuletOfGold, 1, 100, 0.0f, 0, 0.0f, 0, 0.0f, 0.0f, false, 0, 49, 0},
        {"the invitation pulls", CardId::InviteShukuTi, 1, 10, 0.0f, 0, 0.0f, 0, 0.0f, 0.0f, false, 60, 0, 0},
        {"the illusion break on the torch bearer's stage", CardId::IllusionBreak, 91, 10, 0.0f, 245, 50.0f, 0, 0.0f, 0.0f, false, 0, 0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // These two values select the torch bearer's stage, on which the illusion break shakes the
        // camera. The check after the loop leaves them as SetUp does and expects no shake.
        lmap = 32;
        smap = 4;
        auto& e = EnemySlots;
        e.kind[0] = c.kind;
        e.x[0] = 100.0f;
        e.z[0] = 200.0f;
        // The frame has its own copy of the position, kept equal to the slot's x and z. With y at
        // 0, the height of a spawned particle or shot is the same number as its rise.
        frame.position = {100.0f, 0.0f, 200.0f};
        frame.verticalSpeed = c.vy;
        PlayerMag = c.mag;
        e.cardQueue[0][0][0] = CardNumber(c.card);
        e.hitThisSwing[0] = 1;
        // One step is enough, because entry 0 fires on the chain's first frame.
        RunPastedCardChain(0, frame);
        EXPECT_EQ(CardHitResult.fired, 1);
        EXPECT_FLOAT_EQ(frame.verticalSpeed, c.vyAfter);
        EXPECT_EQ(e.airborne[0], c.lifted ? 1 : 0);
        EXPECT_EQ(e.flinchTimer[0], c.lifted ? 60 : 0);
        EXPECT_EQ(e.pullTimer[0], c.pull);
        EXPECT_EQ(CameraShakeTimer, c.shake);
        if (c.particle != 0) {
            bool found = false;
            // The whole pool is searched for a match in kind and exact position, so the check does
            // not depend on which slot the particle took or on other particles spawned with it.
            for (int i = 0; i < kParticleSlots; ++i)
                found = found || (ParticlePool.kind[i] == c.particle && ParticlePool.x[i] == 100.0f &&
                                  ParticlePool.y[i] == c.particleRise && ParticlePool.z[i] == 200.0f);
            EXPECT_TRUE(found) << "particle " << c.particle;
        }
        int shots = 0;
        for (int j = 0; j < kShotSlots; ++j) {
            if (ShotPool.kind[j] == 0) continue;
            ++shots;
            EXPECT_EQ(ShotPool.kind[j], c.shot);
            EXPECT_FLOAT_EQ(ShotPool.y[j], c.shotRise);
        }
        EXPECT_EQ(shots, c.shot != 0 ? 1 : 0);
        // A drop of kind 1 carries its number of coins in item. Summing over the pool gives the
        // payout however many drops it was split into.
        std::int32_t coins = 0;
        for (int d = 0; d < kDropSlots; ++d)
            if (DropPool.kind[d] == 1) coins += DropPool.item[d];
        EXPECT_EQ(coins, c.coins);
        EXPECT_EQ(frame.motionState, 4);  // a plain card on a living slot
    }
    // Off the torch bearer's stage the illusion break shakes nothing.
    SetUp();
    EnemySlots.kind[0] = 91;
    EnemySlots.cardQueue[0][0][0] = CardNumber(CardId::IllusionBreak);
    EnemySlots.hitThisSwing[0] = 1;
    RunPastedCardChain(0, frame);
    // The effect code is set here as on the torch bearer's stage; only the shake depends on where
    // the fight takes place.
    EXPECT_EQ(CardHitResult.effectCode, CardNumber(CardId::IllusionBreak));
    EXPECT_EQ(CameraShakeTimer, 0);
}

// A fired card on a boss (kind 82 and above) clears every enemy bullet; an absorbed card or a
// slot without HP does not reel.
TEST_F(PastedCards, AFiredCardClearsABosssBulletsAndReelsOnlyALivingSlotItHurts) {
    struct Case {
        const char* what;
        std::int32_t kind, hp;
        bool absorbs;
        bool cleared, reels;
    };
    const Case cases[] = {{"an ordinary enemy", 1, 1000, false, false, true},
                          {"the first boss kind", 82, 1000, false, true, true},
                          {"a boss absorbing it", 92, 1000, true, true, false},
                          {"a boss brought to 0", 92, 10, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EnemySlots.kind[0] = c.kind;
        EnemySlots.hp[0] = c.hp;
        EnemySlots.affinity[0][1] = c.absorbs ? 120 : 0;  // fire
        // Two slots far apart, so that clearing only the first bullets of the pool would not pass.
        BulletPool.kind[7] = 3;
        BulletPool.kind[119] = 5;
        EnemySlots.cardQueue[0][0][0] = CardNumber(CardId::FlameBurst);  // 10
        EnemySlots.hitThisSwing[0] = 1;
        RunPastedCardChain(0, frame);
        EXPECT_EQ(BulletPool.kind[7] == 0 && BulletPool.kind[119] == 0, c.cleared);
        EXPECT_EQ(frame.motionState == 4, c.reels);
        // The absorbing boss starts at its maximum of 1000, so what it absorbs cannot raise its HP
        // further. The others lose 10, which takes the last case from 10 to exactly 0.
        EXPECT_EQ(EnemySlots.hp[0], c.absorbs ? 1000 : c.hp - 10);
    }
}

TEST_F(PastedCards, AmuletDrainAndIllusionBreakCarryTheirDamage) {
    PlayerMag = 100;
    EnemySlots.cardQueue[0][0][0] = CardNumber(CardId::AmuletOfGold);
    TriggerAttachedCard(0, frame.motionState);
    // Without this check a card that dealt nothing would satisfy the next comparison as 0 equals
    // 0.
    ASSERT_GT(CardHitResult.damageAmount, 0);
    EXPECT_EQ(CardHitResult.cardValue, CardHitResult.damageAmount);

    SetUp();
    PlayerHp = 40;
    PlayerMag = 30;
    EnemySlots.cardQueue[0][0][0] = CardNumber(CardId::Drain);
    TriggerAttachedCard(0, frame.motionState);
    ASSERT_GT(CardHitResult.damageAmount, 0);
    // The expected HP is built from the damage reported, so this pins the rule, damage added and
    // capped at the maximum of 100, without fixing the card's multiplier.
    EXPECT_EQ(PlayerHp, std::min(40 + CardHitResult.damageAmount, 100));
    SetUp();
    // From 99 any gain of more than one point would pass 100, so this shows the cap.
    PlayerHp = 99;
    PlayerMag = 30;
    EnemySlots.cardQueue[0][0][0] = CardNumber(CardId::HighDrain);
    TriggerAttachedCard(0, frame.motionState);
    EXPECT_EQ(PlayerHp, 100);

    // Each illusion break on the torch bearer counts in counter [3].
    SetUp();
    EnemySlots.kind[0] = 91;
    SkillUseCounters[3] = 1;
    EnemySlots.cardQueue[0][0][0] = CardNumber(CardId::IllusionBreak);
    TriggerAttachedCard(0, frame.motionState);
    EXPECT_EQ(SkillUseCounters[3], 2);
}

TEST_F(PastedCards, BarrierBreakBreaksTheShieldEntryFrom100Damage) {
    struct Case {
        std::int8_t mag;
        std::int32_t entry, entryAfter;
    };
    // Its multiplier is 1.2: magic 83 gives 99 damage, 100 gives 120.
    for (const Case& c : {Case{100, 4, 0}, Case{83, 4, 4}, Case{100, 3, 3}}) {
        // Only an entry of 4 can be broken. The third case deals 120 damage to an entry of 3 and
        // leaves it alone, which shows that damage alone is not enough.
        SCOPED_TRACE(testing::Message() << "mag " << int(c.mag) << " entry " << c.entry);
        SetUp();
        PlayerMag = c.mag;
        EnemySlots.attackTable[0][2] = c.entry;
        // The card acts on the entry attackIndex selects, so the index has to point at the entry
        // written just above.
        EnemySlots.attackIndex[0] = 2;
        EnemySlots.cardQueue[0][0][0] = CardNumber(CardId::BarrierBreak);
        TriggerAttachedCard(0, frame.motionState);
        EXPECT_EQ(EnemySlots.attackTable[0][2], c.entryAfter);
    }
}

TEST_F(PastedCards, PastingFillsUpToTenEntries) {
    // The eleventh paste finds no empty entry among the ten and is dropped. Index 10 is read below
    // to show that it did not spill past them.
    for (int i = 1; i <= 11; ++i) PasteCardInFirstEmptyEntry(0, i, 1);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(EnemySlots.cardQueue[0][0][i], static_cast<int>(i) + 1);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][10], 0);
    // Pushing makes room by dropping entry 0 and moving the rest down: 1 to 10 becomes 2 to 10,
    // with 30 in the last entry.
    PasteCardPushingOldest(0, 30);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][0], 2);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][9], 30);
    PasteCardInFirstEmptyEntry(12, 5, 1);  // out of range: nothing
    PasteCardPushingOldest(-1, 5);
}

TEST_F(PastedCards, CorruptCardIndexEndsTheChainSafely) {
    EnemySlots.hitThisSwing[0] = 1;
    // 57 lies far outside the ten entries. The chain has to give up in this one call, before using
    // the index on the queue, and leave both fields ready for a new chain.
    EnemySlots.cardIndex[0] = 57;
    RunPastedCardChain(0, frame);
    EXPECT_EQ(EnemySlots.hitThisSwing[0], 0);
    EXPECT_EQ(EnemySlots.cardIndex[0], 0);
}

}  // namespace
