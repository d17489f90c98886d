// The field-map page: spots by story progress, the cursor and entering a place.
#include <gtest/gtest.h>

#include <vector>

#include "core/frame_state.h"
#include "game/page_driver.h"
#include "heroine/player_state.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "platform/kit_softimage.h"
#include "platform/kit_test.h"
#include "story/field_map_page.h"
#include "story/pages.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/page_input.h"
#include "world/area_state.h"

namespace {

using namespace page_input;

// Input goes through UpdateMenus, so the page driver is tested along with the page. PageOpen and
// ShowPage make the field map the page that UpdateMenus runs, and each Frame is one such update.
class FieldMapPageTest : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        FieldMapSpots = {};
        PageOpen = 1;
        ShowPage(PageId::FieldMap);
    }
    // Codes 0 to 2 are horizontal, vertical and button. They are cleared afterwards, so no input
    // is carried into the next frame.
    void Frame(std::int8_t h, std::int8_t v, std::int8_t button = 0) {
        InputCodes[0] = h;
        InputCodes[1] = v;
        InputCodes[2] = button;
        UpdateMenus();
        InputCodes = {};
    }
    static std::vector<int> ShownSpots() {
        std::vector<int> shown;
        for (int s = 0; s < kFieldMapSpotCount; ++s) {
            if (FieldMapSpots.mark[s] > 0) shown.push_back(s);
        }
        return shown;
    }
};

TEST_F(FieldMapPageTest, SpotPlaces) {
    struct Case {
        int spot, style, x, y;
    } cases[] = {{1, 1, 422, 518}, {2, 2, 416, 168}, {5, 1, 80, 144}, {12, 1, 752, 192}, {20, 1, 464, 480}};
    for (const Case& c : cases) {
        int style = 0, x = 0, y = 0;
        GetFieldMapSpot(c.spot, style, x, y);
        EXPECT_EQ(style, c.style) << c.spot;
        EXPECT_EQ(x, c.x) << c.spot;
        EXPECT_EQ(y, c.y) << c.spot;
    }
    // Unknown spots leave the outputs as they were, so a caller must fill them beforehand. 6, 14
    // and 21 count as unknown here although LayOutFieldMapSpots shows them when FieldMapVariant is
    // 1.
    for (int unknown : {0, 4, 6, 14, 21, 22, -1}) {
        int style = 7, x = 8, y = 9;
        GetFieldMapSpot(unknown, style, x, y);
        EXPECT_EQ(style, 7);
        EXPECT_EQ(x, 8);
        EXPECT_EQ(y, 9);
    }
}

TEST_F(FieldMapPageTest, SpotsByStoryProgress) {
    LayOutFieldMapSpots();
    EXPECT_EQ(ShownSpots(), (std::vector<int>{1}));

    rpg = 20;
    LayOutFieldMapSpots();
    EXPECT_EQ(ShownSpots(), (std::vector<int>{1, 8, 11}));
    EXPECT_EQ(FieldMapSpots.badge[8], 1);

    // A layout replaces the one before: the badge of spot 8, set at progress 20, is gone at 50.
    rpg = 50;
    srpg[4] = 50;
    LayOutFieldMapSpots();
    EXPECT_EQ(ShownSpots(), (std::vector<int>{1, 2, 3, 8, 9, 11, 12, 13, 15}));
    EXPECT_EQ(FieldMapSpots.badge[8], 0);
    EXPECT_EQ(FieldMapSpots.badge[9], 1);
    EXPECT_EQ(FieldMapSpots.badge[12], 0);
    EXPECT_EQ(FieldMapSpots.badge[3], 1);

    // The story progress is cleared, so the four spots below come from the variant and srpg[7]
    // alone.
    ResetStoryState();
    FieldMapVariant = 1;
    srpg[7] = 40;
    LayOutFieldMapSpots();
    EXPECT_EQ(ShownSpots(), (std::vector<int>{6, 14, 18, 21}));
    EXPECT_EQ(FieldMapSpots.badge[6], 0);
    EXPECT_EQ(FieldMapSpots.badge[18], 1);
}

TEST_F(FieldMapPageTest, ChoosingSpotOneEntersTheTown) {
    // 8 pixels off spot 1 on each axis, which is still within its reach.
    FieldMapCursor = {430, 510};
    Frame(0, 0, kDecide);
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 0);
    EXPECT_EQ(ArrivalRecord.kind, 1);
    EXPECT_EQ(ArrivalRecord.facing, 8);
    EXPECT_FLOAT_EQ(ArrivalRecord.x, 1000.0f);
    EXPECT_FLOAT_EQ(ArrivalRecord.y, 0.0f);
    EXPECT_FLOAT_EQ(ArrivalRecord.z, -7500.0f);
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(InputCooldown, 32);
    EXPECT_EQ(PlayerControlLock, 32);
    EXPECT_EQ(TransitionType, 1);
    EXPECT_EQ(TransitionCounter, 16);
}

TEST_F(FieldMapPageTest, NothingIsChosenAwayFromASpotOrDuringTheTransition) {
    FieldMapCursor = {100, 100};
    Frame(0, 0, kDecide);
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(PageOpen, 1);

    // Exactly on spot 1, so the running transition is what blocks the choice.
    FieldMapCursor = {422, 518};
    TransitionType = 10;
    TransitionCounter = 5;
    Frame(0, 0, kDecide);
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(ArrivalRecord.kind, 0);
}

TEST_F(FieldMapPageTest, HoverReachesSixteenPixelsOnEachAxis) {
    rpg = 30;  // spot 2 at (416, 168)
    // 433 is 17 away from 416 and misses. 432 and 184 are each 16 away and hit, although the
    // straight distance is about 22.6: the area is a square, not a circle.
    FieldMapCursor = {433, 168};
    Frame(0, 0, kDecide);
    EXPECT_EQ(SceneRequest, 0);
    FieldMapCursor = {432, 184};
    Frame(0, 0, kDecide);
    EXPECT_EQ(lmap, 2);
    EXPECT_EQ(smap, 0);
    EXPECT_FLOAT_EQ(ArrivalRecord.z, -8000.0f);
}

TEST_F(FieldMapPageTest, ArrivalAlreadySetBlocksAChoice) {
    FieldMapCursor = {422, 518};
    // A kind other than 0 means an arrival is already waiting, and the choice must not overwrite
    // it.
    ArrivalRecord.kind = 95;
    Frame(0, 0, kDecide);
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(PageOpen, 1);
}

TEST_F(FieldMapPageTest, CursorMovesFourPixelsAndStopsAtTheEdges) {
    // A step of 4 would lead from 774 to 778 and from 2 to -2; both are held at the limits 776 and
    // 0.
    FieldMapCursor = {774, 2};
    Frame(kRight, kUp);
    EXPECT_EQ(FieldMapCursor.x, 776);
    EXPECT_EQ(FieldMapCursor.y, 0);
    Frame(kLeft, kDown);
    EXPECT_EQ(FieldMapCursor.x, 772);
    EXPECT_EQ(FieldMapCursor.y, 4);
    FieldMapCursor = {0, 574};
    // Codes 10 and 11 are a second pair of directions that moves the cursor as well; the first
    // pair stays 0 here.
    InputCodes[10] = kLeft;
    InputCodes[11] = kDown;
    Frame(0, 0);
    EXPECT_EQ(FieldMapCursor.x, 0);
    EXPECT_EQ(FieldMapCursor.y, 576);
    // While the cooldown runs the cursor ignores input: x stays 0 and does not become 4.
    InputCooldown = 5;
    Frame(kRight, 0);
    EXPECT_EQ(FieldMapCursor.x, 0);
}

// The attention marks over a spot (its badge, and spot 13's own mark) are drawn from the
// menu-item sheet's special cells above the spot's marker; with the sheet all white they show
// as white above the marker, where nothing else of the page draws.
TEST_F(FieldMapPageTest, BadgesAndSpotThirteensMarkShowAboveTheirSpots) {
    const int soft = CreateSoftImage(256, 256);
    ASSERT_GE(soft, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) SetSoftImagePixel(soft, x, y, 255, 255, 255, 255);
    UiSheets.menuItem = CreateImageFromSoftImage(soft);
    DeleteSoftImage(soft);
    ASSERT_GE(UiSheets.menuItem, 0);
    const struct {
        int variant, progress, district7, spot;
    } cases[] = {
        {1, 0, 0, 6},    // the short episode's first spot carries badge 1
        {1, 0, 55, 18},  // badge 2 once the shrine's stage is cleared
        {0, 50, 0, 13},  // spot 13's own mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spot);
        FieldMapVariant = c.variant;
        rpg = c.progress;
        srpg[kDistrictShortEpisode] = c.district7;
        // AnimFrame is fixed and the screen cleared, so neither the animation phase nor white left
        // by the case before can decide the result.
        AnimFrame = 0;
        ClearDrawScreen();
        Frame(0, 0);
        ASSERT_GT(FieldMapSpots.mark[c.spot], 0);
        const int x = FieldMapSpots.x[c.spot], y = FieldMapSpots.y[c.spot];
        // The mask drops the top byte and leaves the three colour channels to compare with white.
        EXPECT_EQ(KitReadScreenPixel(x, y - 8) & 0xFFFFFF, 0xFFFFFFu);
    }
    DeleteImage(UiSheets.menuItem);
    // The sheet is global, so the deleted handle must not stay behind for later drawing.
    UiSheets.menuItem = -1;
}

}  // namespace
