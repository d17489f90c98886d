// Derived stats: maximum HP, strength and magic from the skill levels, the weapon and bow
// adjustments, the weapon elements, the life card of the deck sets and the HP cap.
#include <gtest/gtest.h>

#include "heroine/player_state.h"
#include "heroine/player_stats.h"
#include "story/story_state.h"
#include "support/game_state.h"

namespace {

// The inputs and the results are globals, so each test starts from a full reset and then sets only
// the inputs it is about.
class PlayerStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
    }
};

TEST_F(PlayerStatsTest, LevelsGiveHpStrengthAndMagicWithHalfWorthAboveTheKnee) {
    struct Case {
        std::int8_t level;
        std::int32_t maxHp;
        std::int8_t str, mag;
    };
    const Case cases[] = {
        {0, 30, 5, 3},   {5, 55, 10, 8},  {6, 60, 11, 9},  {7, 65, 11, 10},  {8, 70, 12, 11},
        {9, 75, 12, 12}, {10, 80, 13, 13}, {11, 85, 13, 13}, {12, 90, 14, 14}, {30, 180, 23, 23},
    };
    // Maximum HP is 30 plus 5 per level throughout. Strength is 5 plus the level up to 5, then
    // half a point per level rounded up: level 8 gives 10 + 2 = 12. Magic is 3 plus the level up
    // to 10, then half rounded down: level 11 stays at 13, level 12 gives 14.
    for (const Case& c : cases) {
        // Without the cast an int8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(c.level));
        SkillLevels[0] = SkillLevels[1] = SkillLevels[2] = c.level;
        RecomputePlayerStats();
        EXPECT_EQ(PlayerMaxHp, c.maxHp);
        EXPECT_EQ(PlayerStr, c.str);
        EXPECT_EQ(PlayerMag, c.mag);
    }
}

TEST_F(PlayerStatsTest, WeaponsAndBowsAdjustByStyle) {
    struct Case {
        const char* name;
        std::int8_t style;
        std::int32_t weapon, bow;
        std::int8_t magLevel;
        std::int8_t str, mag;
        std::int32_t maxHp;
        std::array<std::int32_t, 5> params;
    };
    // Levels: MAXHP 0 (30), STR 0 (5), MAG as given.
    const Case cases[] = {
        {"no weapon", 0, 0, 0, 0, 5, 3, 30, {0, 0, 8, 0, 10}},
        {"113 fire", 0, 113, 0, 0, 5, 3, 30, {3, -1, 3, 8, 10}},
        {"114 thunder, late combo", 0, 114, 0, 0, 5, 3, 30, {4, -1, 4, 8, 12}},
        {"116 strength, late combo", 0, 116, 0, 0, 7, 3, 30, {0, 0, 6, 9, 12}},
        {"120 strength", 0, 120, 0, 0, 10, 3, 30, {0, 0, 0, 0, 10}},
        {"121 strength", 0, 121, 0, 0, 15, 3, 30, {0, 0, 0, 0, 10}},
        {"123 element", 0, 123, 0, 0, 5, 3, 30, {1, -1, 1, 0, 10}},
        {"124 early combo", 0, 124, 0, 0, 3, 3, 30, {0, 0, 8, 0, 8}},
        // The weapon's adjustments hold in melee style only; its elements in every style.
        {"116 in bow style", 1, 116, 0, 0, 5, 3, 30, {0, 0, 6, 9, 10}},
        {"121 in card style", 2, 121, 0, 0, 5, 3, 30, {0, 0, 0, 0, 10}},
        {"bow 201", 1, 0, 201, 10, 15, 8, 20, {0, 0, 8, 0, 12}},
        {"bow 201, magic floor", 1, 0, 201, 0, 15, 1, 20, {0, 0, 8, 0, 12}},
        {"bow 201 held in melee", 0, 0, 201, 0, 5, 3, 30, {0, 0, 8, 0, 10}},
        {"bow 202", 1, 0, 202, 0, 5, 3, 30, {0, 0, 8, 0, 10}},
    };
    // Bow 201 gives 10 strength and takes 5 magic and 10 HP: magic level 10 is worth 13, leaving
    // 8, while level 0 is worth 3 and is held at 1. Weapon 116 adds 2 strength and raises the last
    // parameter to 12 in melee; in bow style its first four parameters stay and the rest falls
    // away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillLevels = {};
        SkillLevels[2] = c.magLevel;
        WeaponStyle = c.style;
        EquipmentSets[0][0] = c.weapon;
        EquipmentSets[1][0] = c.bow;
        // Filled with 7, which appears in no expected row, so each of the five must be written
        // anew.
        WeaponParams = {7, 7, 7, 7, 7};
        RecomputePlayerStats();
        EXPECT_EQ(PlayerStr, c.str);
        EXPECT_EQ(PlayerMag, c.mag);
        EXPECT_EQ(PlayerMaxHp, c.maxHp);
        EXPECT_EQ(WeaponParams, c.params);
    }
}

TEST_F(PlayerStatsTest, LifeCardAddsOncePerDeckIndex) {
    // Both decks hold the card at index 3, which counts once: 30 + 10. Moving one copy to index 4
    // makes it count twice, giving 50.
    RightDeck[3] = 43;
    LeftDeck[3] = 43;
    RecomputePlayerStats();
    EXPECT_EQ(PlayerMaxHp, 40);

    LeftDeck[3] = 0;
    LeftDeck[4] = 43;
    RecomputePlayerStats();
    EXPECT_EQ(PlayerMaxHp, 50);

    // The live deck does not count.
    RightDeck = {};
    LeftDeck = {};
    CardDeck.fill(43);
    RecomputePlayerStats();
    EXPECT_EQ(PlayerMaxHp, 30);
}

TEST_F(PlayerStatsTest, HpIsHeldToTheNewMaximumAndStrengthNeverNegative) {
    // Level 4 gives 30 + 20. HP above that is cut down, but the 20 tried next is not raised to
    // meet it.
    SkillLevels[0] = 4;   // 50
    PlayerHp = 80;
    RecomputePlayerStats();
    EXPECT_EQ(PlayerHp, 50);
    PlayerHp = 20;
    RecomputePlayerStats();
    EXPECT_EQ(PlayerHp, 20);

    // Bow 201 takes 10 off: 40.
    WeaponStyle = 1;
    EquipmentSets[1][0] = 201;
    PlayerHp = 50;
    RecomputePlayerStats();
    EXPECT_EQ(PlayerHp, 40);

    // Weapon 124 takes its 2 strength only in melee, so the style is switched back first. Together
    // with the level of -10 this pulls the sum below zero, and the result is held at 0.
    WeaponStyle = 0;
    EquipmentSets[0][0] = 124;
    SkillLevels[1] = -10;
    RecomputePlayerStats();
    EXPECT_EQ(PlayerStr, 0);
}

}  // namespace
