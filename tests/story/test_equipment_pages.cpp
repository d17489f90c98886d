// The equipment page: the slot list and the chooser over the owned equipment.
#include <gtest/gtest.h>

#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/equipment_pages.h"
#include "page_test.h"
#include "story/pages.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/page_input.h"

namespace {

using namespace page_input;

// PageAuxC tells which list takes the input: 0 the slot list, 1 the chooser. The chooser cursor is
// an index into OwnedEquipment, so the order set up here decides how many presses of kRight reach
// an item.
class EquipmentPagesTest : public PageTest {
protected:
    EquipmentPagesTest() : PageTest(PageId::Equipment, UpdateEquipmentPage) {}
    void SetUp() override {
        PageTest::SetUp();
        OwnedEquipment[0] = 100;
        OwnedEquipment[1] = 123;  // a weapon
        OwnedEquipment[2] = 202;  // a bow
        EquipmentSets[0][0] = 100;
    }
    // GetEquipmentInfo leaves its answer in the shared LookupResult, whose statB is compared with
    // the wanted slot class. The result is the first match from 300 to 999, or 0, which the caller
    // must rule out.
    static std::int32_t OrnamentId(std::int32_t slotClass) {
        for (std::int32_t id = 300; id < 1000; ++id) {
            GetEquipmentInfo(id);
            if (LookupResult.statB == slotClass) return id;
        }
        return 0;
    }
};

TEST_F(EquipmentPagesTest, EquippingAWeaponChangesTheSetAndRecomputesStats) {
    Press(0, 0, kDecide);
    ASSERT_EQ(PageAuxC, 1);
    Press(kRight, 0, 0);  // owned entry 1
    // Zeroed so that the 30 below can only come from the recomputation.
    PlayerMaxHp = 0;
    Press(0, 0, kDecide);
    EXPECT_EQ(EquipmentSets[0][0], 123);
    EXPECT_EQ(PageAuxC, 0);
    EXPECT_EQ(SoundEffectRequest, kSoundDecide);
    EXPECT_EQ(PlayerMaxHp, 30);
}

TEST_F(EquipmentPagesTest, AnIdOfAnotherSlotClassCannotBeChosen) {
    Press(0, 0, kDecide);
    Press(kRight, 0, 0);
    Press(kRight, 0, 0);  // the bow, in the melee weapon slot
    Press(0, 0, kDecide);
    EXPECT_EQ(EquipmentSets[0][0], 100);
    EXPECT_EQ(PageAuxC, 1);
    // Empty entry in the weapon column: weapons cannot be cleared.
    Press(kRight, 0, 0);
    // SetUp fills entries 0 to 2, so the cursor now stands on the empty entry 3.
    Press(0, 0, kDecide);
    EXPECT_EQ(EquipmentSets[0][0], 100);
    EXPECT_EQ(PageAuxC, 1);
    Press(0, 0, kCancel);
    EXPECT_EQ(PageAuxC, 0);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::Equipment));
}

TEST_F(EquipmentPagesTest, OrnamentsFollowTheCurrentStyleAndEmptyEntryClears) {
    const std::int32_t head = OrnamentId(10);
    ASSERT_GT(head, 0);
    OwnedEquipment[3] = head;
    // Style 1 picks row 1 of EquipmentSets, so set 0 must stay untouched.
    WeaponStyle = 1;
    Press(kRight, 0, 0);  // column 1, row 0: head
    Press(0, 0, kDecide);
    for (int i = 0; i < 3; ++i) Press(kRight, 0, 0);
    Press(0, 0, kDecide);
    EXPECT_EQ(EquipmentSets[1][2], head);
    EXPECT_EQ(EquipmentSets[0][2], 0);
    Press(0, 0, kDecide);
    // The chooser reopens on entry 3, so four steps lead to 3 + 4 = 7.
    for (int i = 0; i < 4; ++i) Press(kRight, 0, 0);  // entry 7 is empty
    Press(0, 0, kDecide);
    EXPECT_EQ(EquipmentSets[1][2], 0);
    EXPECT_EQ(PageAuxC, 0);
}

TEST_F(EquipmentPagesTest, SetsWithoutWeaponDoNotOpenTheChooser) {
    Press(0, kDown, 0);
    Press(0, 0, kDecide);
    EXPECT_EQ(PageAuxC, 0);
    // A weapon in the set is the condition: with 200 in slot 0 the same press opens the chooser.
    EquipmentSets[1][0] = 200;
    Press(0, 0, kDecide);
    EXPECT_EQ(PageAuxC, 1);
}

TEST_F(EquipmentPagesTest, DefaultsAndCancel) {
    OwnedEquipment[0] = 0;
    EquipmentSets[0][0] = 0;
    // An update without input is enough to put id 100 back in both places.
    Press(0, 0, 0);
    EXPECT_EQ(OwnedEquipment[0], 100);
    EXPECT_EQ(EquipmentSets[0][0], 100);
    Press(0, 0, kCancel);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::PauseMenu));
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(PageCursor, 1);
}

}  // namespace
