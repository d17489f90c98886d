// The new-game reset: the state of a fresh game under the title page.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>

#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "story/lookup_result.h"
#include "story/new_game.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

// These tests check that InitNewGame rebuilds the whole starting state from whatever an earlier
// game left in the globals. PlayForAWhile first overwrites them with values unlike those of a
// fresh game, because a field that was already right after ResetGameState would prove nothing. The
// tests then compare decks and items, stats and counters, and the title page with its first room.
// The last one sends the fresh state through a save slot and back, with the leftovers written in
// between.
class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
    }

    // Leftovers of a game in progress, in everything the reset must put back.
    static void PlayForAWhile() {
        // When InitNewGame takes on another global, give it a leftover here that differs from its
        // starting value, or its check will pass even if the reset misses it.
        FpsThreshold = 25;
        FrameSkip = {1, 12};
        BgmRequest = 17;
        TransitionType = 0;
        TransitionCounter = 0;
        BlackScreenFlag = 1;
        CameraDistance = 800.0f;
        lmap = 44;
        smap = 3;
        FieldMapCursor = {10, 20};
        FieldMapVariant = 1;
        TouchedObjectCode = -8;
        LockOnTarget = 4;
        PlayerHp = 3;
        PlayerMaxHp = 200;
        PlayerStr = 40;
        PlayerMag = 30;
        PlayerLevel = 25;
        PlayerExp = 99999;
        PlayerPoints = 10;
        PlayerPointsMax = 150;
        rpg = 120;
        SkillPoints = 12;
        SkillFragments = 3;
        Money = 5;
        JumpStartFlag = 1;
        ItemInUse = 2;
        WishRing = {2, 30, 150.0f};
        ComboCount = 99;
        ComboIdleFrames = 7;
        ArousalActive = 1;
        ArousalTimer = 60;
        ArousalGauge = 100;
        PreviousWeaponStyle = 2;
        WeaponStyle = 1;
        AttackAlternation = 1;
        SkillPageCountdown = 5;
        DeckSelector = 1;
        BuffTimer = 40;
        BuffStateB = 1;
        DodgeCooldown = 20;
        ItemPanelSlide = 9;
        PlayerStatusBytes[4] = 6;
        PlayerStatusBytes[5] = 90;
        srpg.fill(3);
        RoomFlagCodes.fill(1);
        EnemyPunishCounts.fill(4);
        SkillLevels.fill(5);
        PlayCounters.fill(600);
        PlayCounterBytes.fill(8);
        RightDeck.fill(33);
        LeftDeck.fill(34);
        CardDeck.fill(35);
        ItemCounts.fill(9);
        OwnedCardCounts.fill(50);
        for (auto& set : EquipmentSets) set.fill(805);
        OwnedEquipment.fill(1001);
        // The fill covers the whole line including its last byte, so no terminator is left and the
        // entry can't be read as a string until the log is cleared.
        for (auto& line : MessageLog.lines) std::memset(line.data(), 'a', line.size());
        MessageLog.writeIndex = 17;
        LookupResult.text1 = LookupResult.text2 = LookupResult.text3 = "x";
        LookupResult.text4 = LookupResult.text5 = "y";
        PageOpen = 0;
        CurrentPageId = 7;
        PageStep = 1;
        PageCursor = 3;
    }
};

TEST_F(NewGameTest, DecksCountsAndEquipmentOfAFreshGame) {
    PlayForAWhile();
    InitNewGame();

    // The same list serves for RightDeck and CardDeck: with DeckSelector at 0 the deck in use
    // equals the right one.
    const std::array<std::int32_t, 10> right = {1, 1, 1, 2, 1, 7, 3, 1, 9, 9};
    const std::array<std::int32_t, 10> left = {4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
    EXPECT_EQ(RightDeck, right);
    EXPECT_EQ(LeftDeck, left);
    EXPECT_EQ(CardDeck, right);
    EXPECT_EQ(DeckSelector, 0);

    // The expected arrays start at zero and are compared whole, so a leftover at an index not
    // named here also fails the test.
    std::array<std::int32_t, 30> items{};
    items[1] = 2;
    items[2] = 1;
    EXPECT_EQ(ItemCounts, items);
    std::array<std::int8_t, 60> cards{};
    cards[1] = 2;
    cards[4] = cards[5] = cards[6] = 5;
    cards[7] = cards[8] = 2;
    EXPECT_EQ(OwnedCardCounts, cards);

    // The sets differ by position: 100 and 604 are only in set 0, and set 2 also lacks the 800 at
    // position 5.
    const std::array<std::int32_t, 10> set0 = {100, 0, 0, 604, 700, 800, 900, 0, 0, 0};
    const std::array<std::int32_t, 10> set1 = {0, 0, 0, 0, 700, 800, 900, 0, 0, 0};
    const std::array<std::int32_t, 10> set2 = {0, 0, 0, 0, 700, 0, 900, 0, 0, 0};
    EXPECT_EQ(EquipmentSets[0], set0);
    EXPECT_EQ(EquipmentSets[1], set1);
    EXPECT_EQ(EquipmentSets[2], set2);
    // The owned list holds each item once, packed from the front, though 700 and 900 are worn in
    // all three sets.
    std::array<std::int32_t, 100> owned{};
    owned[0] = 100;
    owned[1] = 604;
    owned[2] = 700;
    owned[3] = 800;
    owned[4] = 900;
    EXPECT_EQ(OwnedEquipment, owned);
}

TEST_F(NewGameTest, StatsProgressAndTransientStateAreReset) {
    PlayForAWhile();
    // Both get a value that is checked again at the end, where it must still be 12.
    SystemSettings[kSettingLastSaveSlot] = 12;
    CurrentSaveSlot = 12;
    InitNewGame();

    EXPECT_EQ(PlayerHp, 32);
    EXPECT_EQ(PlayerMaxHp, 32);
    EXPECT_EQ(PlayerStr, 5);
    EXPECT_EQ(PlayerMag, 3);
    EXPECT_EQ(PlayerLevel, 1);
    EXPECT_EQ(PlayerExp, 0);
    EXPECT_EQ(PlayerPoints, 80);
    EXPECT_EQ(PlayerPointsMax, 80);
    EXPECT_EQ(rpg, 0);
    EXPECT_EQ(SkillPoints, 0);
    EXPECT_EQ(SkillFragments, 0);
    EXPECT_EQ(Money, 2000);

    EXPECT_EQ(JumpStartFlag, 0);
    EXPECT_EQ(ItemInUse, -1);
    EXPECT_EQ(WishRing.step, 0);
    EXPECT_EQ(WishRing.counter, 0);
    EXPECT_EQ(WishRing.radius, 0.0f);
    // A braced list needs one element type, so the 32-bit values are looped here and the 8-bit
    // ones in the loop below.
    for (std::int32_t v : {ComboCount, ComboIdleFrames, ArousalActive, ArousalTimer, ArousalGauge,
                           AttackAlternation}) {
        EXPECT_EQ(v, 0);
    }
    for (std::int8_t v : {PreviousWeaponStyle, WeaponStyle, SkillPageCountdown, BuffTimer, BuffStateB,
                          DodgeCooldown, ItemPanelSlide, PlayerStatusBytes[4], PlayerStatusBytes[5]}) {
        EXPECT_EQ(v, 0);
    }
    // A value-initialised object of the same type stands for "all zero", so these checks hold
    // whatever the size of the array.
    EXPECT_EQ(srpg, decltype(srpg){});
    EXPECT_EQ(RoomFlagCodes, decltype(RoomFlagCodes){});
    EXPECT_EQ(EnemyPunishCounts, decltype(EnemyPunishCounts){});
    EXPECT_EQ(SkillLevels, decltype(SkillLevels){});
    EXPECT_EQ(PlayCounters, decltype(PlayCounters){});
    EXPECT_EQ(PlayCounterBytes, decltype(PlayCounterBytes){});

    for (const char* text : {LookupResult.text1, LookupResult.text2, LookupResult.text3, LookupResult.text4,
                             LookupResult.text5}) {
        // The texts go back to a full-width space, not to null or an empty string. The contents
        // are compared, since the pointers themselves may differ.
        EXPECT_STREQ(text, "　");
    }
    // The message log is empty.
    EXPECT_EQ(MessageLog.writeIndex, 0);
    for (const auto& line : MessageLog.lines) {
        // All 125 text bytes are checked, not just the first, so old text left behind a leading
        // zero would be found. The assert stops at the first wrong byte instead of reporting
        // thousands.
        for (int i = 0; i < 125; ++i) ASSERT_EQ(line[i], 0);
    }
    // Settings and the slot cursor are not the reset's business.
    EXPECT_EQ(SystemSettings[kSettingLastSaveSlot], 12);
    EXPECT_EQ(CurrentSaveSlot, 12);
}

TEST_F(NewGameTest, OpensTheTitlePageOverTheFirstRoom) {
    PlayForAWhile();
    InitNewGame();

    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(PageStep, 0);
    // The cursor starts on 1, not 0, and the leftover 3 shows that the reset sets it.
    EXPECT_EQ(PageCursor, 1);
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 10);
    EXPECT_EQ(FieldMapCursor.x, 320);
    EXPECT_EQ(FieldMapCursor.y, 352);
    EXPECT_EQ(FieldMapVariant, 0);
    EXPECT_EQ(TouchedObjectCode, -1);
    EXPECT_EQ(LockOnTarget, -1);
    EXPECT_EQ(FpsThreshold, 40);
    EXPECT_EQ(FrameSkip.skipFlag, 0);
    EXPECT_EQ(FrameSkip.skipBudget, 0);
    EXPECT_EQ(BgmRequest, 4);
    // The reset leaves a transition set up, type 1 with its counter at 16, where the leftovers had
    // both at 0.
    EXPECT_EQ(TransitionType, 1);
    EXPECT_EQ(TransitionCounter, 16);
    EXPECT_EQ(BlackScreenFlag, 0);
    EXPECT_EQ(CameraDistance, 500.0f);
}

TEST_F(NewGameTest, GameSavedRightAfterANewGameLoadsTheSameStart) {
    TempFolder folder;
    // The folder tree is made before the game is pointed at it, so the slot is written inside the
    // temporary directory.
    std::filesystem::create_directories(folder.path() / "save");
    SetGameFolder(folder.path().c_str());

    InitNewGame();
    // These are copies taken before the save, so the leftovers written later can't change what the
    // loaded state is compared with.
    const auto sets = EquipmentSets;
    const auto owned = OwnedEquipment;
    const auto cards = OwnedCardCounts;
    const auto items = ItemCounts;
    CurrentSaveSlot = 0;
    // If the save failed, the checks after the load would say nothing about the round trip, so the
    // test stops here.
    ASSERT_EQ(SaveGameToSlot(), 1);

    // Memory is spoiled between save and load, so the values below can only be right if the load
    // put them back.
    PlayForAWhile();
    ASSERT_TRUE(LoadGameFromSlot());
    // From here on only globals are compared, so the game folder is no longer needed.
    SetGameFolder(nullptr);

    EXPECT_EQ(Money, 2000);
    EXPECT_EQ(PlayerLevel, 1);
    EXPECT_EQ(PlayerHp, 32);
    EXPECT_EQ(PlayerMaxHp, 32);
    EXPECT_EQ(PlayerStr, 5);
    EXPECT_EQ(PlayerMag, 3);
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 10);
    EXPECT_EQ(RightDeck, (std::array<std::int32_t, 10>{1, 1, 1, 2, 1, 7, 3, 1, 9, 9}));
    EXPECT_EQ(LeftDeck, (std::array<std::int32_t, 10>{4, 4, 5, 5, 6, 6, 7, 7, 8, 8}));
    // RightDeck has just been checked against the fresh list, so this also ties the deck in use to
    // that list.
    EXPECT_EQ(CardDeck, RightDeck);
    EXPECT_EQ(EquipmentSets, sets);
    EXPECT_EQ(OwnedEquipment, owned);
    EXPECT_EQ(OwnedCardCounts, cards);
    // Only the first 28 of the 30 counts are compared after a load; the index is printed to show
    // which one differs.
    for (int i = 0; i < 28; ++i) EXPECT_EQ(ItemCounts[i], items[i]) << i;
    EXPECT_EQ(WeaponStyle, 0);
    EXPECT_EQ(DeckSelector, 0);
    EXPECT_EQ(FieldMapCursor.x, 320);
    EXPECT_EQ(FieldMapCursor.y, 352);
}

}  // namespace
