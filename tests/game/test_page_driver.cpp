// The page driver's dispatch and the cursor step that the pages share.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/ui_images.h"
#include "game/page_driver.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/pages.h"
#include "story/save_load_pages.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/drawing_fixture.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class PageDriverTest : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        SetGameFolder(folder_.path().c_str());
        SetDrawScreen(BackBufferScreen);
        ClearDrawScreen();
        GameFont = CreateFontToHandle(nullptr, 24, 8, -1, -1, -1, 0, 0);
        PageOpen = 1;
    }
    void TearDown() override {
        DeleteFontHandle(GameFont);
        SetGameFolder(nullptr);
    }

    int Lit(int x1, int y1, int x2, int y2) {
        int lit = 0;
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) lit += (KitReadScreenPixel(x, y) & 0xffffff) > 0x303030;
        }
        return lit;
    }

    TempFolder folder_;
};

TEST_F(PageDriverTest, CursorStepWrapsAndTakesOnlyOneStep) {
    struct Case {
        int cursor, rows, code, expected;
        bool acts;
    };
    for (const Case c : {Case{0, 5, 2, 1, true}, Case{4, 5, 2, 0, true}, Case{0, 5, 8, 4, true},
                         Case{9, 4, 2, 1, true}, Case{-3, 4, 8, 3, true}, Case{2, 4, 0, 2, false},
                         Case{2, 4, 6, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.cursor << " " << c.rows << " " << c.code);
        InputCooldown = 0;
        SoundEffectRequest = 0;
        InputCodes[1] = static_cast<std::int8_t>(c.code);
        std::int8_t cursor = static_cast<std::int8_t>(c.cursor);
        EXPECT_EQ(StepPageCursorVertical(cursor, c.rows), c.acts);
        if (c.acts) {
            EXPECT_EQ(cursor, c.expected);
            EXPECT_EQ(InputCooldown, 8);
            EXPECT_EQ(SoundEffectRequest, 16);
            // The cooldown just set holds off a second step in the same frame.
            EXPECT_FALSE(StepPageCursorVertical(cursor, c.rows));
        } else {
            EXPECT_EQ(cursor, c.cursor);
            EXPECT_EQ(InputCooldown, 0);
        }
    }
}

TEST_F(PageDriverTest, BacklogPageIsLeftToTheFrameDrawing) {
    // The frame drawing runs the backlog later in the frame, over the HUD notices.
    CurrentPageId = 24;
    PageCursor = 3;
    ActionState[kActionCancel] = kActionPressed;
    UpdateMenus();
    EXPECT_EQ(CurrentPageId, 24);
    EXPECT_EQ(PageCursor, 3);
    EXPECT_EQ(SoundEffectRequest, 0);
}

TEST_F(PageDriverTest, ShopCounterPageClosesAndPlayGoesOn) {
    CurrentPageId = 23;
    InputCooldown = 24;
    UpdateMenus();
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(CurrentPageId, 0);
}

// The title is tested before the screen-mode page: the page it opens draws in the same frame
// and does not act on the decide that opened it.
TEST_F(PageDriverTest, PageOpenedLaterInTheOrderDrawsAtOnceWithItsInputHeld) {
    CurrentPageId = 60;
    PageCursor = 3;
    InputCodes[2] = kButtonDecide;
    UpdateMenus();
    EXPECT_EQ(CurrentPageId, 63);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_GT(Lit(120, 320, 300, 336), 0);  // the screen-mode header
    EXPECT_EQ(ScreenModeSetting, 0);
    EXPECT_FALSE(fs::exists(folder_.path() / "configdata.svd"));
}

TEST_F(PageDriverTest, PageOpenedEarlierInTheOrderWaitsForTheNextFrame) {
    CurrentPageId = 63;
    InputCodes[2] = kButtonCancel;
    UpdateMenus();
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(Lit(340, 380, 500, 396), 0);  // "S T A R T" not drawn yet
    InputCodes = {};
    InputCooldown = 0;
    ClearDrawScreen();
    UpdateMenus();
    EXPECT_GT(Lit(340, 380, 500, 396), 0);
}

TEST_F(PageDriverTest, PageIdsWithoutAPageChangeNothing) {
    for (int id : {-5, 4, 30, 55, 62, 99, 127}) {
        SCOPED_TRACE(id);
        CurrentPageId = static_cast<std::int8_t>(id);
        InputCodes[2] = kButtonDecide;
        UpdateMenus();
        EXPECT_EQ(CurrentPageId, id);
        EXPECT_EQ(PageOpen, 1);
        EXPECT_EQ(InputCooldown, 0);
        EXPECT_EQ(SceneRequest, 0);
    }
}

}  // namespace
