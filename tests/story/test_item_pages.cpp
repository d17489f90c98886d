// The item-use page.
#include <gtest/gtest.h>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "game/page_driver.h"
#include "platform/kit.h"
#include "page_test.h"
#include "story/pages.h"
#include "story/story_state.h"
#include "support/game_state.h"

namespace {

class ItemPagesTest : public PageTest {
protected:
    ItemPagesTest() : PageTest(PageId::ItemUse, UpdateMenus) {}
    // This page takes decide and cancel from ActionState and directions from InputCodes. Both are
    // cleared after the update, so a press lasts one frame.
    void Frame(std::int8_t h, int action) {
        InputCodes[0] = h;
        if (action > 0) ActionState[action] = kActionPressed;
        UpdateMenus();
        InputCodes = {};
        ActionState = {};
    }
};

TEST_F(ItemPagesTest, DecideUsesTheItemUnderTheCursorAndCloses) {
    ItemCounts[3] = 2;
    for (int i = 0; i < 3; ++i) {
        // A move starts the cooldown, which would swallow the next one.
        InputCooldown = 0;
        Frame(6, 0);
    }
    ASSERT_EQ(PageCursor, 3);
    InputCooldown = 0;
    Frame(0, kActionDecide);
    EXPECT_EQ(ItemInUse, 3);
    EXPECT_EQ(ItemCounts[3], 1);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(InputCooldown, kCooldownAction);
    EXPECT_EQ(SoundEffectRequest, kSoundDecide);
}

TEST_F(ItemPagesTest, ItemNotHeldOrCooldownDoesNothing) {
    PageCursor = 5;
    Frame(0, kActionDecide);
    EXPECT_EQ(ItemInUse, -1);
    EXPECT_EQ(PageOpen, 1);
    // Now the item is held, so the cooldown is what stops its use.
    ItemCounts[5] = 1;
    InputCooldown = 3;
    Frame(0, kActionDecide);
    EXPECT_EQ(ItemInUse, -1);
    EXPECT_EQ(ItemCounts[5], 1);
}

TEST_F(ItemPagesTest, CancelReturnsToPauseMenuAndCursorWraps) {
    // Left from 0 wraps to 9, the last of the ten items.
    Frame(4, 0);
    EXPECT_EQ(PageCursor, 9);
    InputCooldown = 0;
    // A step other than 0, so that the reset on leaving shows.
    PageStep = 3;
    Frame(0, kActionCancel);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::PauseMenu));
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(PageCursor, 0);
}

}  // namespace
