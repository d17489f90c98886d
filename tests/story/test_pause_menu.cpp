// The pause menu's top page, driven frame by frame through the page driver.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/ui_images.h"
#include "game/page_driver.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/enemy_library_page.h"
#include "story/lookup_result.h"
#include "story/pages.h"
#include "story/pause_menu.h"
#include "story/save_load_pages.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/page_input.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace fs = std::filesystem;

namespace {

using namespace page_input;

// These tests drive the pause menu through UpdateMenus and check which page, sound, cooldown or
// scene request each key leads to. The menu is a grid of three by three cells with the column in
// PageStep and the row in PageCursor, and it is page 0. Press runs one frame with the given
// direction and action and clears the input afterwards; DecideOn puts the cursor on a cell and
// presses decide there. The game state that allows or refuses a cell has to be set before that
// call.
class PauseMenuTest : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        fs::create_directories(folder_.path() / "save");
        SetGameFolder(folder_.path().c_str());
        SetDrawScreen(BackBufferScreen);
        PageOpen = 1;
        ShowPage(PageId::PauseMenu);
    }
    void TearDown() override { SetGameFolder(nullptr); }

    // One frame with the cooldown run out: the decide and cancel come as actions pressed this
    // frame, the directions as input codes.
    void Press(std::int8_t horizontal, std::int8_t vertical, int action = -1) {
        // Without this the wait set by one press would block the next one, since no frames pass
        // between the calls.
        InputCooldown = 0;
        SoundEffectRequest = 0;
        InputCodes[0] = horizontal;
        InputCodes[1] = vertical;
        // The default of -1 presses nothing, so a call can send a direction alone or just draw the
        // page.
        if (action >= 0) ActionState[action] = kActionPressed;
        ClearDrawScreen();
        UpdateMenus();
        InputCodes = {};
        ActionState = {};
    }
    void DecideOn(int column, int row) {
        ShowPage(PageId::PauseMenu);
        // The cell that leaves the area closes the menu, so it is opened again for every call.
        PageOpen = 1;
        PageStep = static_cast<std::int8_t>(column);
        PageCursor = static_cast<std::int8_t>(row);
        Press(0, 0, kActionDecide);
    }

    TempFolder folder_;
};

TEST_F(PauseMenuTest, CursorWrapsOverTheGrid) {
    // The cursor starts at column 0, row 0, so left wraps to column 2 and up to row 2; right and
    // down then wrap back to 0.
    Press(kLeft, 0);
    EXPECT_EQ(PageStep, 2);
    EXPECT_EQ(InputCooldown, 8);
    EXPECT_EQ(SoundEffectRequest, 16);
    Press(0, kUp);
    EXPECT_EQ(PageCursor, 2);
    Press(kRight, 0);
    EXPECT_EQ(PageStep, 0);
    Press(0, kDown);
    EXPECT_EQ(PageCursor, 0);
}

TEST_F(PauseMenuTest, CancelClosesTheMenu) {
    Press(0, 0, kActionCancel);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(SoundEffectRequest, 16);
    EXPECT_EQ(InputCooldown, 16);
}

TEST_F(PauseMenuTest, DecideOpensThePageOfEachCell) {
    struct Case {
        int column, row, page, cooldown;
    };
    // Seven of the nine cells are listed. The save cell (0, 2) and the leave cell (2, 1) depend on
    // the place and have tests of their own.
    for (const Case c : {Case{0, 0, 20, 24}, Case{1, 0, 5, 16}, Case{2, 0, 1, 24}, Case{0, 1, 2, 24},
                         Case{1, 1, 3, 24}, Case{1, 2, 8, 24}, Case{2, 2, 6, 24}}) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        PageAuxA = 3;
        DecideOn(c.column, c.row);
        EXPECT_EQ(PageOpen, 1);
        EXPECT_EQ(CurrentPageId, c.page);
        EXPECT_EQ(SoundEffectRequest, 15);
        EXPECT_EQ(InputCooldown, c.cooldown);
    }
}

TEST_F(PauseMenuTest, SkillCellBacksUpTheLevels) {
    // Opening the skill page must copy the levels as they stood on entry.
    SkillLevels[7] = 3;
    DecideOn(1, 0);
    EXPECT_EQ(SkillLevelsBackup[7], 3);
}

TEST_F(PauseMenuTest, RefusedCellsDoNothing) {
    struct Case {
        int column, row;
    };
    // All three conditions are set together, and each cell in the list is refused by at least one
    // of them; the cleared map flag is the one for the save cell.
    ItemInUse = 2;
    DeckEditWait = 100;
    MapPointFlags[1] = 0;
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        DecideOn(c.column, c.row);
        EXPECT_EQ(CurrentPageId, 0);
        // These refusals are silent, with neither sound nor cooldown, unlike the leave cell, which
        // shows a notice.
        EXPECT_EQ(SoundEffectRequest, 0);
        EXPECT_EQ(InputCooldown, 0);
    }
}

TEST_F(PauseMenuTest, SaveCellOpensTheSavePageAtASavePointOrInDeveloperOverlay) {
    MapPointFlags[1] = 1;
    DecideOn(0, 2);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::Save));
    // The flag is cleared again, so in the second half only the overlay mode can open the page.
    MapPointFlags[1] = 0;
    DebugOverlayMode = 1;
    DecideOn(0, 2);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::Save));
}

TEST_F(PauseMenuTest, LeavingTheAreaRequestsTheFieldMapOnlyWhereAllowed) {
    MapPointFlags[1] = 1;
    DecideOn(2, 1);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(SceneRequest, 6);
    EXPECT_EQ(SoundEffectRequest, 15);
    EXPECT_EQ(InputCooldown, 24);
}

TEST_F(PauseMenuTest, LeavingIsRefusedWithANoticeAwayFromASavePointOrInANoEscapeRoom) {
    struct Case {
        std::int8_t savePoint, escapeLock;
    };
    // Each case breaks one condition alone: the first has no save point, the second has one but
    // the room is locked.
    for (const Case c : {Case{0, 0}, Case{1, 2}}) {
        // The notices are cleared for each case, or the second could pass on the first one's 401.
        HudNotices = {};
        MapPointFlags[1] = c.savePoint;
        EscapeLock = c.escapeLock;
        DecideOn(2, 1);
        EXPECT_EQ(PageOpen, 1);
        EXPECT_EQ(SceneRequest, 0);
        EXPECT_EQ(HudNotices.id[0], 401);
        EXPECT_EQ(SoundEffectRequest, 16);
        EXPECT_EQ(InputCooldown, 16);
    }
}

TEST_F(PauseMenuTest, LeavingWaitsForAPendingRequestOrEvent) {
    MapPointFlags[1] = 1;
    SceneRequest = 1;
    DecideOn(2, 1);
    // The request already waiting must keep its 1 and not be replaced by the 6 of the leave cell.
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(PageOpen, 1);
    // The request is cleared first, so that the queued event is the only reason left to refuse.
    SceneRequest = 0;
    QueuedEvent = 4;
    DecideOn(2, 1);
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(PageOpen, 1);
}

TEST_F(PauseMenuTest, JumpOpensTheBacklogAndWishThePadGuide) {
    // The old scroll offset must not carry over into a newly opened backlog.
    BacklogScroll = 9;
    Press(0, 0, kActionJump);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::MessageBacklog));
    EXPECT_EQ(BacklogScroll, 0);
    EXPECT_EQ(SoundEffectRequest, 16);
    EXPECT_EQ(InputCooldown, 24);
    // The test goes back to the menu by hand, because the jump press has moved on to the backlog.
    CurrentPageId = 0;
    Press(0, 0, kActionWish);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::PadManual));
    EXPECT_EQ(PageCursor, 0);
}

TEST_F(PauseMenuTest, PadGuideScrollsAndReturnsToTheTop) {
    ShowPage(PageId::PadManual);
    Press(0, kDown);
    EXPECT_EQ(PageCursor, 40);
    EXPECT_EQ(InputCooldown, 8);
    Press(0, kDown);
    // One step of 40 is the whole range, so a second press down changes nothing.
    EXPECT_EQ(PageCursor, 40);
    Press(0, kUp);
    EXPECT_EQ(PageCursor, 0);
    PageCursor = 40;
    InputCooldown = 0;
    // This cancel comes as a button code, not as an action like those sent by Press.
    InputCodes[2] = kButtonCancel;
    UpdateMenus();
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(PageCursor, 0);
}

TEST_F(PauseMenuTest, PanelFigures) {
    // At 60 frames a second 1800 frames are 30 seconds. A rest is rounded up, so a single frame
    // still shows as 1.
    EXPECT_EQ(DeckWaitSeconds(1800), 30);
    EXPECT_EQ(DeckWaitSeconds(1), 1);
    EXPECT_EQ(NextLevelExperience(1), 6);
    EXPECT_EQ(NextLevelExperience(2), 54);
}

TEST_F(PauseMenuTest, NearbyEnemiesListOnlyLiveSlotsWithoutGaps) {
    // The kinds are set in slots 2 and 7 only, and the list must hold those two numbers side by
    // side, without the empty slots between them.
    EnemySlots.kind[2] = 5;
    EnemySlots.kind[7] = 9;
    std::array<int, 10> slots{};
    ASSERT_EQ(CollectNearbyEnemySlots(slots), 2);
    EXPECT_EQ(slots[0], 2);
    EXPECT_EQ(slots[1], 7);
    // The library cell draws the list without trouble.
    PageStep = 1;
    PageCursor = 1;
    // No decide is sent, so the cell is only drawn and the menu stays on page 0.
    Press(0, 0);
    EXPECT_EQ(CurrentPageId, 0);
}

TEST_F(PauseMenuTest, CursorOutsideTheGridDecidesNothing) {
    // Column 5 and row -3 are both outside 0 to 2, and decide there must do nothing at all.
    DecideOn(5, -3);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(SoundEffectRequest, 0);
}

}  // namespace
