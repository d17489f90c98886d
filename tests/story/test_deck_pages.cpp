// The deck view and the card choice.
#include <gtest/gtest.h>

#include "core/frame_state.h"
#include "game/page_driver.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/deck_pages.h"
#include "page_test.h"
#include "story/pages.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/page_input.h"
#include "world/area_state.h"

namespace {

using namespace page_input;

// UpdateMenus is the step, so one sequence of presses can carry over from the deck view to the
// card choice and back.
class DeckPagesTest : public PageTest {
protected:
    DeckPagesTest() : PageTest(PageId::DeckView, UpdateMenus) {}
    // From the deck view: slot `slot` of set `set`, then the card cell (row, column).
    void ChooseCard(int set, int slot, int row, int column) {
        // Set 0 is RightDeck and set 1 is LeftDeck. The moves count from cell 0, with ten cells to
        // a row, so row 1, column 3 is card 13.
        PageAuxA = static_cast<std::int8_t>(slot);
        PageAuxB = static_cast<std::int8_t>(set);
        Press(0, 0, kDecide);
        // A failed ASSERT leaves this helper but not the calling test, whose own checks still run.
        ASSERT_EQ(CurrentPageId, PageNumber(PageId::CardChoice));
        ASSERT_EQ(DeckSlotChoice, slot);
        for (int r = 0; r < row; ++r) Press(0, kDown, 0);
        for (int c = 0; c < column; ++c) Press(kRight, 0, 0);
        Press(0, 0, kDecide);
    }
};

// Card 13 goes from one owned to none as it enters the slot, and card 7, which it replaces, goes
// from none to one.
TEST_F(DeckPagesTest, PlacingACardReturnsTheOldOneAndRecomputesStats) {
    RightDeck[2] = 7;
    OwnedCardCounts[13] = 1;
    ChooseCard(0, 2, 1, 3);  // card 13
    EXPECT_EQ(RightDeck[2], 13);
    EXPECT_EQ(OwnedCardCounts[13], 0);
    EXPECT_EQ(OwnedCardCounts[7], 1);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::DeckView));
    EXPECT_EQ(SoundEffectRequest, 12);
    EXPECT_EQ(PlayerMaxHp, 30);  // RecomputePlayerStats ran
    EXPECT_EQ(DeckEditWait, 0);
}

// Cell 0 stands for no card: the slot becomes 0, card 4 is counted as owned again, and the sound
// differs from that of placing a card.
TEST_F(DeckPagesTest, CellZeroEmptiesTheSlotOfTheLeftSet) {
    LeftDeck[9] = 4;
    ChooseCard(1, 9, 0, 0);
    EXPECT_EQ(LeftDeck[9], 0);
    EXPECT_EQ(OwnedCardCounts[4], 1);
    EXPECT_EQ(SoundEffectRequest, 5);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::DeckView));
}

// The reset leaves no copy of card 5, so the slot stays empty and the card choice stays open.
TEST_F(DeckPagesTest, CardNotOwnedIsNotPlaced) {
    ChooseCard(0, 0, 0, 5);
    EXPECT_EQ(RightDeck[0], 0);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::CardChoice));
}

// Emptying a slot while the timer runs leaves the wait at 0; placing card 2 in the next slot
// starts it.
TEST_F(DeckPagesTest, BattleTimerSetsTheWaitOnlyWhenACardIsPlaced) {
    BattleTimerRun = 1;
    RightDeck[0] = 3;
    ChooseCard(0, 0, 0, 0);
    EXPECT_EQ(DeckEditWait, 0);
    OwnedCardCounts[2] = 1;
    ChooseCard(0, 1, 0, 2);
    EXPECT_EQ(RightDeck[1], 2);
    EXPECT_EQ(DeckEditWait, kDeckEditWaitFrames);
}

// Slots run from 0 to 9, so left from 9 wraps back to 0. The jump button switches DeckSelector
// without leaving the page.
TEST_F(DeckPagesTest, DeckViewCursorsJumpAndCancel) {
    Press(kRight, 0, 0);
    EXPECT_EQ(PageAuxA, 9);  // drawn right to left: right goes to the lower slot, wrapping
    Press(kLeft, 0, 0);
    EXPECT_EQ(PageAuxA, 0);
    Press(0, kUp, 0);
    EXPECT_EQ(PageAuxB, 1);
    Press(0, 0, kJump);
    EXPECT_EQ(DeckSelector, 1);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::DeckView));
    EXPECT_EQ(SoundEffectRequest, 6);
    Press(0, 0, kCancel);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::PauseMenu));
    EXPECT_EQ(PageStep, 2);
}

// The cursor comes back to slot 6, where the choice was opened, and the whole deck is compared to
// show that cancelling placed nothing.
TEST_F(DeckPagesTest, CardChoiceCancelGoesBackToTheSlot) {
    PageAuxA = 6;
    Press(0, 0, kDecide);
    Press(0, 0, kCancel);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::DeckView));
    EXPECT_EQ(PageCursor, 6);
    EXPECT_EQ(RightDeck, (std::array<std::int32_t, 10>{}));
}

}  // namespace
