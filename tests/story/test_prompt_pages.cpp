// The mission chest, the continue page and the pond choice, driven frame by frame.
#include <gtest/gtest.h>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/ui_images.h"
#include "game/page_driver.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/lookup_result.h"
#include "story/pages.h"
#include "story/prompt_pages.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/page_input.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

using namespace page_input;

// Drives the menu pages one frame at a time through shared global state, with no page objects of
// its own. A test sets the globals a page reads, selects the page and cursor row with Open, then
// calls Press, which feeds one input into a single UpdateMenus call. The outcome is read back from
// the same globals: page, cursor, sound, cooldown, scene request and story tables. SetUp resets
// that state first, so values written by one test don't reach the next.
class PromptPagesTest : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        SetDrawScreen(BackBufferScreen);
        PageOpen = 1;
    }

    void Open(std::int8_t page, std::int8_t cursor) {
        PageOpen = 1;
        CurrentPageId = page;
        PageCursor = cursor;
    }
    // Runs exactly one menu frame. The cooldown and sound request are zeroed first, so a 24 or 16
    // seen afterwards was set by this press and not left from an earlier one. The input codes are
    // cleared at the end so that they don't carry into a later frame.
    void Press(std::int8_t vertical, std::int8_t button = 0) {
        InputCooldown = 0;
        SoundEffectRequest = 0;
        InputCodes[1] = vertical;
        InputCodes[2] = button;
        ClearDrawScreen();
        UpdateMenus();
        InputCodes = {};
    }
    // Fills one row of the object table and marks it as touched. The floorX value of 30 stands for
    // a shut chest: opening sets it to 0, so the tests tell the two apart by that field alone.
    void PutChest(int row, int kind, int mission, int reward) {
        AreaObjects.wpp[row] = kind;
        AreaObjects.wjm[row] = mission;
        AreaObjects.wjh[row] = reward;
        AreaObjects.floorX[row] = 30.0f;
        TouchedObjectRow = row;
    }
};

TEST_F(PromptPagesTest, MissionConditions) {
    EXPECT_TRUE(MissionConditionMet(294));
    EXPECT_TRUE(MissionConditionMet(299));
    EXPECT_FALSE(MissionConditionMet(293));
    EXPECT_FALSE(MissionConditionMet(0));
    EXPECT_FALSE(MissionConditionMet(-1));

    // The condition adds up several counters: 10 + 9 = 19 is not enough, and one more in a third
    // counter makes 20, which passes.
    EnemyPunishCounts[21] = 10;
    EnemyPunishCounts[24] = 9;
    EXPECT_FALSE(MissionConditionMet(55));
    EnemyPunishCounts[23] = 1;
    EXPECT_TRUE(MissionConditionMet(55));

    // Level 14 lies between two thresholds, meeting mission 198 but not 199.
    PlayerLevel = 14;
    EXPECT_TRUE(MissionConditionMet(198));
    EXPECT_FALSE(MissionConditionMet(199));

    PlayCounters[0] = 100;
    EXPECT_TRUE(MissionConditionMet(188));
    EXPECT_FALSE(MissionConditionMet(189));
}

TEST_F(PromptPagesTest, Mission208CountsDistinctCards) {
    for (int card = 1; card <= 29; ++card) OwnedCardCounts[card] = 1;
    // Extra copies must not help: 99 of card 1 still leave 29 distinct cards.
    OwnedCardCounts[1] = 99;
    EXPECT_FALSE(MissionConditionMet(208));
    OwnedCardCounts[0] = 5;  // not a card id of the count
    EXPECT_FALSE(MissionConditionMet(208));
    // The thirtieth distinct card meets the condition, with ids 1 to 29 and 59 owned.
    OwnedCardCounts[59] = 1;
    EXPECT_TRUE(MissionConditionMet(208));
}

TEST_F(PromptPagesTest, ChestOpensWhenItsMissionIsDone) {
    PutChest(4, 41, 294, 12);
    Open(PageNumber(PageId::MissionChest), 1);
    // Starting on row 1 proves that the cursor moves to row 0 before the decision is taken there.
    Press(kUp);
    EXPECT_EQ(PageCursor, 0);
    Press(0, kButtonDecide);
    EXPECT_EQ(AreaObjects.floorX[4], 0.0f);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(SoundEffectRequest, 16);
    EXPECT_EQ(InputCooldown, 24);
}

TEST_F(PromptPagesTest, ChestOfAnUnmetMissionStaysShutWithANotice) {
    PutChest(4, 44, 200, 3);
    Open(PageNumber(PageId::MissionChest), 0);
    Press(0, kButtonDecide);
    EXPECT_EQ(AreaObjects.floorX[4], 30.0f);
    // The page stays open after a refusal, unlike after an opening, and the notice is what tells
    // the player.
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::MissionChest));
    EXPECT_EQ(HudNotices.id[0], 431);
    EXPECT_EQ(InputCooldown, 24);
}

TEST_F(PromptPagesTest, ChestDeclinedOrCancelled) {
    for (const std::int8_t button : {kButtonDecide, kButtonCancel}) {
        // The chest and page are set up again on each pass because the previous press closed the
        // page. Deciding on row 1 and cancelling must end alike, with the chest still shut.
        PutChest(4, 43, 294, 0);
        Open(PageNumber(PageId::MissionChest), 1);
        Press(0, button);
        EXPECT_EQ(PageOpen, 0);
        EXPECT_EQ(AreaObjects.floorX[4], 30.0f);
    }
}

TEST_F(PromptPagesTest, ChestWithoutATouchedRowNeverOpens) {
    TouchedObjectRow = -1;
    Open(PageNumber(PageId::MissionChest), 0);
    Press(0, kButtonDecide);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(HudNotices.id[0], 431);
    TouchedObjectRow = 60;
    // Clearing the notices makes the second 431 come from the press with row 60. The page needs no
    // reopening, since the first press left it open.
    HudNotices = {};
    Press(0, kButtonDecide);
    EXPECT_EQ(HudNotices.id[0], 431);
}

TEST_F(PromptPagesTest, RetryReturnsToTheRoomEntryAsItWas) {
    AreaEntryRecord = {100.0f, 20.0f, -300.0f, 12, 3, 4};
    // The snapshot holds 1 to 10 for the first ten items. Item 0 is then emptied and item 10 set
    // to 77, so the retry must restore the former and leave the latter, which lies outside the
    // snapshot, untouched.
    for (int i = 0; i < 10; ++i) AreaEntrySnapshot.itemCounts[i] = i + 1;
    ItemCounts[0] = 0;
    ItemCounts[10] = 77;
    RandomCursorAtEntry = {5, 11};
    // The cursor is moved away from its entry value so that the later equality can hold only if
    // the retry rewinds it.
    RandomCursor = {9, 2};
    PlayerMaxHp = 80;
    ArousalActive = 1;
    ComboCount = 40;
    PlayerStatusBytes[4] = 6;
    BuffTimer = 9;
    Open(PageNumber(PageId::Continue), 0);
    Press(0, kButtonDecide);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(lmap, 12);
    EXPECT_EQ(smap, 3);
    EXPECT_EQ(ArrivalRecord.kind, 1);
    EXPECT_EQ(ArrivalRecord.x, 100.0f);
    EXPECT_EQ(ArrivalRecord.z, -300.0f);
    EXPECT_EQ(ArrivalRecord.facing, 4);
    EXPECT_EQ(RandomCursor, RandomCursorAtEntry);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ItemCounts[i], i + 1);
    EXPECT_EQ(ItemCounts[10], 77);
    EXPECT_EQ(PlayerHp, 80);
    EXPECT_EQ(ArousalActive, 0);
    EXPECT_EQ(ComboCount, 0);
    EXPECT_EQ(PlayerStatusBytes[4], 0);
    EXPECT_EQ(BuffTimer, 0);
    EXPECT_EQ(TransitionType, 1);
    EXPECT_EQ(TransitionCounter, 16);
    EXPECT_EQ(SoundEffectRequest, 16);
}

// Neither button acts on row 1, and the page stays usable: down goes from 1 to 2 and then wraps to
// 0, so it has three rows.
TEST_F(PromptPagesTest, ContinueMiddleRowAndCancelDoNothing) {
    Open(PageNumber(PageId::Continue), 1);
    Press(0, kButtonDecide);
    Press(0, kButtonCancel);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::Continue));
    EXPECT_EQ(SceneRequest, 0);
    Press(kDown);
    EXPECT_EQ(PageCursor, 2);
    Press(kDown);
    EXPECT_EQ(PageCursor, 0);
}

TEST_F(PromptPagesTest, RestGoesToTheTitleWithFullHp) {
    PlayerMaxHp = 50;
    Open(PageNumber(PageId::Continue), 2);
    Press(0, kButtonDecide);
    // Resting swaps the page for the title without closing the menu, so PageOpen stays 1 and no
    // retry takes place.
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::Title));
    EXPECT_EQ(PageCursor, 1);
    EXPECT_EQ(BgmRequest, 4);
    EXPECT_EQ(PlayerHp, 50);
    EXPECT_EQ(PlayerRecord.pl_State, 11);
}

TEST_F(PromptPagesTest, PondFirstRowAndCancelClose) {
    for (const std::int8_t button : {kButtonDecide, kButtonCancel}) {
        Open(PageNumber(PageId::Pond), 0);
        Press(0, button);
        EXPECT_EQ(PageOpen, 0);
        EXPECT_EQ(SceneRequest, 0);
        EXPECT_EQ(InputCooldown, 24);
    }
}

TEST_F(PromptPagesTest, PondStoryChoices) {
    // Non-zero filler makes both kinds of result visible: a 5 or 3 that survives was left alone,
    // and a 0 was cleared.
    srpg.fill(5);
    RoomFlagCodes.fill(3);
    rpg = 120;
    Open(PageNumber(PageId::Pond), 1);
    Press(0, kButtonDecide);
    EXPECT_EQ(srpg[13], 37);
    EXPECT_EQ(srpg[15], 1);
    // This choice changes selected story entries only, so entry 11 keeps its filler and rpg its
    // 120.
    EXPECT_EQ(srpg[11], 5);
    EXPECT_EQ(rpg, 120);
    EXPECT_EQ(lmap, 2);
    EXPECT_EQ(smap, 0);
    EXPECT_EQ(ArrivalRecord.z, -4500.0f);
    EXPECT_EQ(ArrivalRecord.facing, 8);
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(PageOpen, 0);

    // Runs on the state the previous choice left, so entry 13 must fall from 37 to 0. Flags 48 and
    // 49 check both sides of a boundary: the first is kept, the second cleared.
    Open(PageNumber(PageId::Pond), 2);
    Press(0, kButtonDecide);
    EXPECT_EQ(srpg[11], 0);
    EXPECT_EQ(srpg[13], 0);
    EXPECT_EQ(rpg, 78);
    EXPECT_EQ(RoomFlagCodes[49], 0);
    EXPECT_EQ(RoomFlagCodes[48], 3);
}

TEST_F(PromptPagesTest, PondRestartsKeepEverythingButTheStory) {
    struct Case {
        int row, hard, changeable;
    };
    for (const Case c : {Case{3, 0, 1}, Case{4, 1, 0}}) {
        SCOPED_TRACE(c.row);
        srpg.fill(5);
        RoomFlagCodes.fill(3);
        rpg = 120;
        Money = 999;
        SkillLevels[3] = 4;
        // Starts from the opposite difficulty, so the row has to switch it: row 3 goes from 1 to
        // 0, row 4 from 0 to 1.
        HardMode = 1 - c.hard;
        Open(PageNumber(PageId::Pond), static_cast<std::int8_t>(c.row));
        Press(0, kButtonDecide);
        EXPECT_EQ(HardMode, c.hard);
        EXPECT_EQ(DifficultyChangeable, c.changeable);
        EXPECT_EQ(rpg, 0);
        EXPECT_EQ(srpg[0], 0);
        // Entry 15 ends at 1 although the story is otherwise wiped, so it has to be set after any
        // clearing.
        EXPECT_EQ(srpg[15], 1);
        EXPECT_EQ(RoomFlagCodes[119], 0);
        EXPECT_EQ(lmap, 1);
        EXPECT_EQ(smap, 10);
        EXPECT_EQ(ArrivalRecord.x, -9000.0f);
        EXPECT_EQ(ArrivalRecord.y, 3500.0f);
        EXPECT_EQ(ArrivalRecord.facing, 6);
        EXPECT_EQ(Money, 999);
        EXPECT_EQ(SkillLevels[3], 4);
    }
}

}  // namespace
