// The shop tabs, driven frame by frame through the page driver.
#include <gtest/gtest.h>

#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/popups.h"
#include "game/page_driver.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/pages.h"
#include "page_test.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/page_input.h"
#include "world/area_state.h"

namespace {

using namespace page_input;

// Buys from the item, card and equipment tabs through UpdateMenus and checks money, holdings,
// stock, sounds and notices after a press. A test fills one ShopStock entry, points PageCursor at
// it, presses decide and reads the globals the page changed. Row 0 of ShopStock holds cards, row 1
// consumables and row 2 equipment. SetUp must run first, since it empties the three rows with the
// value that means nothing on offer.
class ShopPagesTest : public PageTest {
protected:
    ShopPagesTest() : PageTest(PageId::ItemShop, UpdateMenus) {}
    void SetUp() override {
        PageTest::SetUp();
        ShopStock[0].fill(0);
        // Consumables use -1 for an empty entry, while the equipment row uses 0, the value a sold
        // entry is left with.
        ShopStock[1].fill(-1);
        ShopStock[2].fill(0);
    }
    // A page frame as every page test presses it, with no sound file asked for before it either.
    void Press(std::int8_t h, std::int8_t v, std::int8_t button) {
        // Cleared before the frame, so a value seen afterwards was requested by this press.
        SoundIdRequest = 0;
        PageTest::Press(h, v, button);
    }
    static std::int32_t ConsumablePrice(int id) {
        // The lookup leaves its answer in the shared LookupResult, so the price is read out before
        // another lookup replaces it.
        GetConsumableInfo(id);
        return LookupResult.value;
    }
    static std::int32_t CardPrice(int id) {
        GetCardInfo(id);
        return LookupResult.value;
    }
    static bool NoticeShown(std::int32_t id) { return HudNoticesUp(id) > 0; }
};

TEST_F(ShopPagesTest, ItemPurchaseByMoneyAndHoldLimit) {
    const std::int32_t price = ConsumablePrice(2);
    ASSERT_GT(price, 0);
    struct Case {
        std::int32_t money;
        std::int32_t held;
        std::int32_t heldAfter;
        std::int32_t moneyAfter;
        std::int32_t notice;  // 0 none
    } cases[] = {
        {price, 3, 4, 0, 0},                  // exactly enough leaves 0
        {price + 5, 0, 1, 5, 0},
        {price - 1, 3, 3, price - 1, 425},    // too poor
        {price * 10, 10, 10, price * 10, 420},  // full, even with money enough
    };
    for (const Case& c : cases) {
        // Each case starts over. SetUp also empties the stock, so the entry, cursor, money and
        // count are set after it.
        SetUp();
        ShopStock[1][4] = 2;
        PageCursor = 4;
        Money = c.money;
        ItemCounts[2] = c.held;
        Press(0, 0, kDecide);
        SCOPED_TRACE(c.money);
        EXPECT_EQ(ItemCounts[2], c.heldAfter);
        EXPECT_EQ(Money, c.moneyAfter);
        EXPECT_EQ(InputCooldown, kCooldownAction);
        if (c.notice == 0) {
            EXPECT_EQ(SoundEffectRequest, kSoundDecide);
            EXPECT_EQ(SoundIdRequest, 122);
        } else {
            // A refusal still sets the action cooldown checked above, but plays the back sound and
            // requests no sound file.
            EXPECT_TRUE(NoticeShown(c.notice));
            EXPECT_EQ(SoundEffectRequest, kSoundBack);
            EXPECT_EQ(SoundIdRequest, 0);
        }
    }
}

TEST_F(ShopPagesTest, EmptyItemEntryAndCancel) {
    Money = 1000;
    PageCursor = 0;  // entry -1: nothing on offer
    Press(0, 0, kDecide);
    EXPECT_EQ(Money, 1000);
    // An empty entry is not a refusal: it leaves the cooldown at 0, where a refused purchase sets
    // kCooldownAction.
    EXPECT_EQ(InputCooldown, 0);
    Press(0, 0, kCancel);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::PauseMenu));
}

TEST_F(ShopPagesTest, TabsCycleAndItemColumnStaysInTen) {
    ShowPage(PageId::CardShop);
    // Row 15 exists among the cards but not among the ten items, so changing tab brings the cursor
    // to 9.
    PageCursor = 15;
    Press(0, kDown, 0);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::ItemShop));
    EXPECT_EQ(PageCursor, 9);
    Press(0, kDown, 0);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::EquipmentShop));
    Press(0, kDown, 0);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::CardShop));
    Press(0, kUp, 0);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::EquipmentShop));
    // The item column wraps within 0-9.
    ShowPage(PageId::ItemShop);
    PageCursor = 9;
    Press(kRight, 0, 0);
    EXPECT_EQ(PageCursor, 0);
}

TEST_F(ShopPagesTest, CardShopRefusesAtNinetyNineWithCardNotice) {
    ShowPage(PageId::CardShop);
    ShopStock[0][12] = 5;
    PageCursor = 12;
    // Money is plentiful, so only the limit of 99 can refuse the card; hence notice 421 and not
    // 425.
    Money = 1000000;
    OwnedCardCounts[5] = 99;
    Press(0, 0, kDecide);
    EXPECT_EQ(OwnedCardCounts[5], 99);
    EXPECT_EQ(Money, 1000000);
    EXPECT_TRUE(NoticeShown(421));
    EXPECT_FALSE(NoticeShown(425));

    // One below the limit still sells. The refusal took nothing, so exactly one price is missing
    // from the million.
    OwnedCardCounts[5] = 98;
    Press(0, 0, kDecide);
    EXPECT_EQ(OwnedCardCounts[5], 99);
    EXPECT_EQ(Money, 1000000 - CardPrice(5));
}

TEST_F(ShopPagesTest, EquipmentSoldOnceIntoFirstEmptyEntry) {
    ShowPage(PageId::EquipmentShop);
    GetEquipmentInfo(202);
    // Equipment keeps its price in statA, not in value as cards and consumables do.
    const std::int32_t price = LookupResult.statA;
    ShopStock[2][3] = 202;
    PageCursor = 3;
    // Enough for two, so the second press fails because the entry was emptied by the sale, not for
    // lack of money.
    Money = price * 2;
    OwnedEquipment[0] = 100;
    Press(0, 0, kDecide);
    EXPECT_EQ(OwnedEquipment[1], 202);
    EXPECT_EQ(ShopStock[2][3], 0);
    EXPECT_EQ(Money, price);
    Press(0, 0, kDecide);
    EXPECT_EQ(Money, price);
    EXPECT_EQ(OwnedEquipment[2], 0);
}

TEST_F(ShopPagesTest, EquipmentRefusedWhenNoEntryIsFree) {
    ShowPage(PageId::EquipmentShop);
    // No entry is 0, so there is nowhere to put the piece; money and stock must both stay as they
    // were.
    OwnedEquipment.fill(100);
    ShopStock[2][0] = 202;
    Money = 100000;
    Press(0, 0, kDecide);
    EXPECT_EQ(Money, 100000);
    EXPECT_EQ(ShopStock[2][0], 202);
    EXPECT_EQ(SoundEffectRequest, kSoundBack);
}

}  // namespace
