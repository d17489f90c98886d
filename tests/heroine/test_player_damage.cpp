// Damage taken: the counter cards of the live deck, the guard cards against physical hits,
// the luck card, the deadly card, the status guards, the Arousal immunity; the floors of her
// HP's losses; and the footstep sounds by the ground.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_damage.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"

namespace {

class PlayerDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
    }
    static void Deck(std::initializer_list<std::int32_t> cards) {
        CardDeck = {};
        int i = 0;
        for (std::int32_t c : cards) CardDeck[i++] = c;
    }
};

TEST_F(PlayerDamageTest, CardsAndStatusLessenHitsOfTheirKind) {
    struct Case {
        const char* name;
        std::initializer_list<std::int32_t> deck;
        std::int8_t status;
        int incoming, type, expected;
    };
    const Case cases[] = {
        {"plain hit", {}, 0, 10, -1, 10},
        {"fire card against ice", {4}, 0, 10, 2, 9},
        {"two fire cards stack", {4, 4}, 0, 10, 2, 8},
        {"strong fire card against ice", {14}, 0, 10, 2, 5},
        {"fire card against fire", {4}, 0, 10, 1, 10},
        {"ice against fire", {5, 15}, 0, 10, 1, 4},
        {"thunder against wind", {6, 16}, 0, 10, 4, 4},
        {"wind against earth", {7, 17}, 0, 10, 5, 4},
        {"earth against thunder", {8, 18}, 0, 10, 3, 4},
        {"hama against dark", {9, 19}, 0, 10, 7, 4},
        {"guard cards on a physical hit", {33, 34, 39}, 0, 10, -1, 2},
        {"card 39 on a dark hit", {39}, 0, 10, 7, 9},
        {"guard card on an elemental hit", {35}, 0, 10, 1, 10},
        {"elementless hits are never lessened", {33, 35, 4, 9}, 9, 10, 0, 10},
        {"status 7 quarters a physical hit", {}, 7, 10, -1, 2},
        {"status 9 after card 35", {35}, 9, 10, -1, 0},
        {"status 7 leaves elements", {}, 7, 10, 3, 10},
        {"status 8 voids elements", {}, 8, 10, 3, 0},
        {"status 8 leaves physical hits", {}, 8, 10, -1, 10},
        {"status 9 voids elements", {}, 9, 10, 6, 0},
        {"never below zero", {35, 35}, 0, 5, -1, 0},
        {"attack type outside the elements", {4, 33}, 9, 10, -5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deck(c.deck);
        PlayerStatusBytes[4] = c.status;
        PlayerDamage = -7;
        ComputeDamageToPlayer(c.incoming, c.type);
        EXPECT_EQ(PlayerDamage, c.expected);
    }
}

TEST_F(PlayerDamageTest, DeadlyCardInEitherSetMakesEveryHit9999) {
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE(set);
        RightDeck = {};
        LeftDeck = {};
        (set == 0 ? RightDeck : LeftDeck)[6] = 42;
        DeckSelector = 1;   // the selector does not matter for this card
        PlayerStatusBytes[4] = 9;
        for (int type : {-1, 0, 3}) {
            ComputeDamageToPlayer(1, type);
            EXPECT_EQ(PlayerDamage, 9999) << type;
        }
    }
}

TEST_F(PlayerDamageTest, DeadlyCardHoldsOverTheLiveDeckCardsAfterIt) {
    // Card 42 at index 2 of a set, guard cards loaded at later indices of the live deck.
    RightDeck = {};
    RightDeck[2] = 42;
    Deck({0, 0, 0, 35, 34, 33, 4});
    for (int type : {-1, 2}) {
        ComputeDamageToPlayer(10, type);
        EXPECT_EQ(PlayerDamage, 9999) << type;
    }
}

TEST_F(PlayerDamageTest, FirstHundredTwentyFramesOfArousalTakeNoDamage) {
    SkillLevels[5] = 2;   // the timer starts at 420; immune from 300 up
    RightDeck[0] = 42;
    ArousalActive = 1;
    ArousalTimer = 300;
    ComputeDamageToPlayer(50, -1);
    EXPECT_EQ(PlayerDamage, 0);
    ArousalTimer = 299;
    ComputeDamageToPlayer(50, -1);
    EXPECT_EQ(PlayerDamage, 9999);
    RightDeck[0] = 0;
    ComputeDamageToPlayer(50, -1);
    EXPECT_EQ(PlayerDamage, 50);
}

TEST_F(PlayerDamageTest, LuckCardOfTheSelectedSetRollsOncePerIndexOnElementalHits) {
    // Card 38 at two indexes of the right set only.
    RightDeck[1] = 38;
    RightDeck[5] = 38;

    // Physical hits roll nothing.
    ComputeDamageToPlayer(10, -1);
    EXPECT_EQ(PlayerDamage, 10);
    EXPECT_EQ(RandomCursor[0], 0);

    // An elemental hit rolls twice; each roll below 16 takes 1 off.
    std::int32_t expected = 10;
    for (int roll = 0; roll < 2; ++roll) {
        std::int32_t a = 0, b = 0;
        RandomTableValue(roll, 0, a);
        RandomTableValue(roll, 1, b);
        if (a + b < 16) expected -= 1;
    }
    ComputeDamageToPlayer(10, 2);
    EXPECT_EQ(PlayerDamage, expected);
    EXPECT_EQ(RandomCursor[0], 2);

    // In Arousal every luck card takes 1 off, whatever the roll.
    ArousalActive = 1;
    ComputeDamageToPlayer(10, 2);
    EXPECT_EQ(PlayerDamage, 8);

    // With the left set selected the right set's cards do nothing.
    DeckSelector = 1;
    ResetRandomRoll();
    ComputeDamageToPlayer(10, 2);
    EXPECT_EQ(PlayerDamage, 10);
    EXPECT_EQ(RandomCursor[0], 0);
}

// A hit may take her to 0 and no lower; a cost is taken only while she stands above 0 and
// leaves her 1.
TEST_F(PlayerDamageTest, HpGoesDownToTheFloorOfTheLoss) {
    struct Case {
        const char* what;
        std::int32_t hp, amount;
        HpLoss loss;
        std::int32_t after;
    };
    const Case cases[] = {
        {"a hit", 40, 15, HpLoss::Hit, 25},
        {"a hit of all she has", 15, 15, HpLoss::Hit, 0},
        {"a hit of more than she has", 5, 30, HpLoss::Hit, 0},
        {"a hit while she is down", 0, 30, HpLoss::Hit, 0},
        {"a cost", 40, 15, HpLoss::Cost, 25},
        {"a cost of all she has", 15, 15, HpLoss::Cost, 1},
        {"a cost of more than she has", 5, 30, HpLoss::Cost, 1},
        {"a cost while she is down", 0, 30, HpLoss::Cost, 0},
        {"a loss below 0 gives nothing back", 40, -10, HpLoss::Hit, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerHp = c.hp;
        PlayerMaxHp = 45;
        LowerPlayerHp(c.amount, c.loss);
        EXPECT_EQ(PlayerHp, c.after);
    }
}

// ---- footsteps ----

TEST_F(PlayerDamageTest, UnderWaterTheSplashReplacesThePlainStep) {
    RoomLimits[2] = 100.0f;
    PlayerFramePosition = Vec3{0.0f, 50.0f, 0.0f};
    struct Case {
        int foot;
        std::int32_t requested, soundId, after;
    };
    const Case cases[] = {
        {0, 30, 431, 0},   // step sound of foot 0
        {1, 35, 430, 0},   // foot 1
        {0, 23, 431, 0},   // the card-style step
        {0, 44, 431, 44},  // another sound stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        SoundEffectRequest = c.requested;
        SoundIdRequest = 0;
        RequestFootstepSound(c.foot);
        EXPECT_EQ(SoundIdRequest, c.soundId);
        EXPECT_EQ(SoundEffectRequest, c.after);
    }
}

TEST_F(PlayerDamageTest, GroundPicksTheAlternativeOrEditorSounds) {
    FootSoundTable = {30, 35, 33, 34, 22};
    PlayerFramePosition = Vec3{0.0f, 0.0f, -1500.0f};

    // Area 20, room 0, beyond z -1000: the alternative ground.
    lmap = 20;
    smap = 0;
    SoundEffectRequest = 30;
    RequestFootstepSound(1);
    EXPECT_EQ(SoundEffectRequest, 34);
    EXPECT_EQ(SoundIdRequest, 0);
    PlayerFramePosition.z = -900.0f;
    SoundEffectRequest = 30;
    RequestFootstepSound(0);
    EXPECT_EQ(SoundEffectRequest, 30);

    // Editor-made areas: the foot's own sound, and 32 over a platform.
    lmap = 200;
    SoundEffectRequest = 0;
    RequestFootstepSound(1);
    EXPECT_EQ(SoundEffectRequest, 35);
    FloorQueryResult.height = 0.0f;
    RequestFootstepSound(0);
    EXPECT_EQ(SoundEffectRequest, 32);

    // A foot that does not exist requests nothing.
    SoundEffectRequest = 5;
    RequestFootstepSound(2);
    RequestFootstepSound(-1);
    EXPECT_EQ(SoundEffectRequest, 5);
    EXPECT_EQ(SoundIdRequest, 0);
}

}  // namespace
