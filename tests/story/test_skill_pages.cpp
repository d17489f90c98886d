// The skill-point page.
#include <gtest/gtest.h>

#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "page_test.h"
#include "story/pages.h"
#include "story/skill_pages.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/page_input.h"
#include "world/area_state.h"

namespace {

using namespace page_input;

// Presses keys on the skill-point page and checks levels, points and where cancel leads. The
// fixture hands UpdateSkillPointsPage to the base class, so a press runs that page directly and
// not through UpdateMenus. PageStep is the weapon column and PageCursor the row, which together
// pick the entry of SkillLevels.
class SkillPagesTest : public PageTest {
protected:
    SkillPagesTest() : PageTest(PageId::SkillPoints, UpdateSkillPointsPage) {}
};

TEST_F(SkillPagesTest, RaisingSpendsPointsUpToTheHighestLevel) {
    SkillPoints = 2;
    Press(0, 0, kDecide);
    EXPECT_EQ(SkillLevels[0], 1);
    EXPECT_EQ(SkillPoints, 1);
    EXPECT_EQ(InputCooldown, kCooldownCursor);
    SkillPoints = 0;
    Press(0, 0, kDecide);
    EXPECT_EQ(SkillLevels[0], 1);
    // Halberd row 2 (id 22) has highest level 1.
    SkillPoints = 5;
    // One column right and two rows down reach index 12. The second decide meets the highest
    // level, so only one of the 5 points is spent.
    Press(kRight, 0, 0);
    Press(0, kDown, 0);
    Press(0, kDown, 0);
    Press(0, 0, kDecide);
    Press(0, 0, kDecide);
    EXPECT_EQ(SkillLevels[12], 1);
    EXPECT_EQ(SkillPoints, 4);
}

TEST_F(SkillPagesTest, LoweringStopsAtTheOpeningLevelAwayFromARedistributionPoint) {
    SkillLevels[1] = 3;
    // The backup is the floor for lowering: 3 drops to 2 and the next press changes nothing.
    SkillLevelsBackup[1] = 2;
    SkillPoints = 999;
    PageCursor = 1;
    Press(0, 0, kJump);
    EXPECT_EQ(SkillLevels[1], 2);
    EXPECT_EQ(SkillPoints, 999);  // held at 999
    Press(0, 0, kJump);
    EXPECT_EQ(SkillLevels[1], 2);
    // With this flag set the floor no longer holds. Two presses take 2 to 0 and the third shows
    // that levels stop there.
    MapPointFlags[0] = 1;
    Press(0, 0, kJump);
    Press(0, 0, kJump);
    Press(0, 0, kJump);
    EXPECT_EQ(SkillLevels[1], 0);
}

TEST_F(SkillPagesTest, SelfOpeningLocksInputThenCancelClosesTheMenu) {
    SkillPageCountdown = -90;
    SkillPoints = 5;
    // 89 frames bring -90 to -1, with decide ignored throughout; the cancel on the following frame
    // is accepted.
    for (int frame = 0; frame < 89; ++frame) Press(0, 0, kDecide);
    EXPECT_EQ(SkillLevels[0], 0);
    EXPECT_EQ(SkillPageCountdown, -1);
    Press(0, 0, kCancel);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(SkillPageCountdown, 0);
    EXPECT_EQ(PlayerMaxHp, 30);
}

TEST_F(SkillPagesTest, CancelFromThePauseMenuKeepsItOpen) {
    Press(0, 0, kCancel);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::PauseMenu));
    EXPECT_EQ(PageStep, 1);
    EXPECT_EQ(PageCursor, 0);
}

TEST_F(SkillPagesTest, ColumnsFollowTheWeaponsOfTheSets) {
    // Columns 0 and 1 are there without further weapons; a weapon in set 1 and then one in set 2
    // add a column each.
    EXPECT_EQ(LastSkillColumn(), 1);
    Press(kRight, 0, 0);
    Press(kRight, 0, 0);
    EXPECT_EQ(PageStep, 0);  // wraps over columns 0-1
    EquipmentSets[1][0] = 200;
    EXPECT_EQ(LastSkillColumn(), 2);
    EquipmentSets[2][0] = 300;
    EXPECT_EQ(LastSkillColumn(), 3);
    // These four levels fit 8 + level / 2 in whole numbers: 5 gives 8 + 2 = 10, and 7 gives 8 + 3
    // = 11.
    for (auto [level, shown] : {std::pair{5, 10}, {6, 11}, {7, 11}, {8, 12}}) EXPECT_EQ(ShownStrength(level), shown);
}

}  // namespace
