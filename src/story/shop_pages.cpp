// The shop tabs: items, cards and equipment bought from ShopStock with Money.
#include "story/shop_pages.h"

#include "core/colours.h"
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/popups.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "story/deck_pages.h"
#include "story/pages.h"
#include "story/shop_pages_table.h"
#include "story/shop_pages_texts_table.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// Runs the three shop tabs, one update function per tab, over a shared frame. PageCursor is the
// column into ShopStock, where row 0 holds cards, row 1 items and row 2 equipment, and it carries
// over when the tab changes. Lookups write to the shared LookupResult, so a price is copied out
// before the next lookup. StepColumn and StepShopTab do nothing while InputCooldown is non-zero,
// so an earlier action blocks them in the same frame. The item tab buys before the cursor moves;
// the other two move first and buy at the new column.
constexpr int kItemColumns = 10;
constexpr int kStockColumns = 20;
// The item page also writes this limit as "/10" in its count text, so the two must change
// together.
constexpr std::int32_t kItemHoldLimit = 10;
// Must stay within std::int8_t, the type a card count is cast to when one is bought.
constexpr std::int32_t kCardHoldLimit = 99;
constexpr std::int32_t kSoundIdPurchase = SoundNumber(SoundId::Mshop);
constexpr float kNoticeX = 320.0f;
constexpr float kNoticeY = 200.0f;

std::uint32_t PriceColour() { return ColourCode(kPaleYellow); }
std::uint32_t White() { return ColourCode(kWhite); }

// Left and right move the column over 0 to columns - 1, wrapping.
bool StepColumn(std::int8_t& column, int columns) {
    if (InputCooldown != 0) return false;
    int step = 0;
    if (DirectionHeld(DirectionCode::Left)) step = -1;
    else if (DirectionHeld(DirectionCode::Right)) step = 1;
    else return false;
    // A column out of range counts as 0, so 15 on a ten-column tab moves right to 1.
    int c = column >= 0 && column < columns ? column : 0;
    // Adding columns keeps the left side of % from going negative: Left from 0 gives (0 - 1 + 10)
    // % 10 = 9.
    c = (c + step + columns) % columns;
    column = static_cast<std::int8_t>(c);
    InputCooldown = kCooldownCursor;
    SoundEffectRequest = kSoundBack;
    return true;
}

// The column of this tab, with a value left by another page brought into range.
int Column(int columns) {
    // Clamps to the nearest end and writes the result back: 15 becomes 9 on the item tab.
    if (PageCursor < 0) PageCursor = 0;
    if (PageCursor >= columns) PageCursor = static_cast<std::int8_t>(columns - 1);
    return PageCursor;
}

// Leaves InputCooldown alone; the buying code sets it after a refusal and a purchase alike.
void Refuse(HudNoticeId notice) {
    SpawnHudNotice(notice, kNoticeX, kNoticeY, 0);
    SoundEffectRequest = kSoundBack;
}

void Purchased() {
    SoundEffectRequest = kSoundDecide;
    SoundIdRequest = kSoundIdPurchase;
}

// The calling page function keeps running after this, so the card and equipment tabs check PageIs
// again before they buy.
void CloseShop() {
    PageOpen = 0;
    ShowPage(PageId::PauseMenu);
    SoundEffectRequest = kSoundBack;
    InputCooldown = kCooldownAction;
}

// Up and down switch between the tabs: items <-> cards <-> equipment <-> items.
bool StepShopTab() {
    if (InputCooldown != 0) return false;
    const bool up = DirectionHeld(DirectionCode::Up);
    const bool down = DirectionHeld(DirectionCode::Down);
    if (!up && !down) return false;
    // Starting from the current page leaves it unchanged when it is none of the three tabs.
    std::int8_t next = CurrentPageId;
    // Up is tested first, so it wins when both directions are held.
    if (PageIs(PageId::ItemShop)) next = up ? PageNumber(PageId::CardShop) : PageNumber(PageId::EquipmentShop);
    else if (PageIs(PageId::CardShop)) next = up ? PageNumber(PageId::EquipmentShop) : PageNumber(PageId::ItemShop);
    else if (PageIs(PageId::EquipmentShop)) next = up ? PageNumber(PageId::ItemShop) : PageNumber(PageId::CardShop);
    CurrentPageId = next;
    // The item strip is half as long as the others: column 15 of the cards becomes 9 here.
    if (next == PageNumber(PageId::ItemShop) && PageCursor > kItemColumns - 1) PageCursor = kItemColumns - 1;
    SoundEffectRequest = kSoundBack;
    InputCooldown = kCooldownAction;
    return true;
}

void DrawShopkeeperLine(int tab) {
    for (const ShopkeeperLineRow& row : ShopkeeperLines) {
        // The first row for the area is used; an area without a row gets no line.
        if (row.area != lmap) continue;
        const char* line = row.items;
        if (tab == PageNumber(PageId::CardShop)) {
            line = row.cardsLate != nullptr && rpg >= row.lateFromRpg ? row.cardsLate : row.cards;
        } else if (tab == PageNumber(PageId::EquipmentShop)) {
            line = row.equipment;
        }
        DrawText(32, 16, line, GetColorCode(255, 125, 125));
        return;
    }
}

// The card and equipment tabs call this themselves; for the item tab DrawShopStockStrip does it.
void DrawStockWindows() {
    DrawWindowFrame(16, 304, 20, 3);
    DrawWindowFrame(16, 472, 23, 3);
}

// The one price check of the three tabs: true, with the no-money notice, when the price is
// more than she has.
bool RefusedForMoney(std::int32_t price) {
    // A price equal to Money passes: 500 in hand buys at 500 and leaves 0. Subtracting only after
    // a false result keeps Money from going below zero.
    if (price <= Money) return false;
    Refuse(HudNoticeId::NoMoney);
    return true;
}

void DrawPrice(std::int32_t price) {
    DrawFormattedText(80, 400, PriceColour(), ChooseByLanguage("おねだん　%d", "price  %d"), price);
}

// Reads LookupResult, so GetCardInfo for the shown card must be the latest lookup.
void DrawCardTexts() {
    DrawDescriptionLines(CardDescriptionLines);
    DrawUiSprite(UiSpriteKind::Element, 40, 530, LookupResult.statA);
}

}  // namespace

void DrawShopFrame() {
    DrawFormattedText(80, 448, PriceColour(), ChooseByLanguage("所持金　￥%d", "Money in hand  %d YEN"), Money);
    DrawWindowFrame(598, 96, 5, 4);
    // The three heights match the tab names in ShopTabLabels and must move with them.
    if (PageIs(PageId::CardShop)) DrawUiSprite(UiSpriteKind::TabHighlight, 616, 120, 0);
    if (PageIs(PageId::ItemShop)) DrawUiSprite(UiSpriteKind::TabHighlight, 616, 160, 0);
    if (PageIs(PageId::EquipmentShop)) DrawUiSprite(UiSpriteKind::TabHighlight, 616, 200, 0);
    DrawScreenTexts(ShopTabLabels);
}

void DrawShopStockStrip() {
    DrawStockWindows();
    for (int i = 0; i < kItemColumns; ++i) {
        const std::int32_t item = ShopStock[1][i];
        // Item 0 is a real item in this row; a negative entry is an empty slot and shows card icon
        // 0.
        if (item >= 0) DrawMenuIcon(item, 32 * i + 32, 340);
        else DrawCardIcon(0, 32 * i + 32, 340);
    }
}

void UpdateItemShopPage() {
    DrawShopkeeperLine(PageNumber(PageId::ItemShop));
    DrawShadowTextCyanLocalized(32, 320, "消費アイテムを購入します", "Buy - Normal Item");

    const int column = Column(kItemColumns);
    const std::int32_t item = ShopStock[1][column];
    // The id indexes ItemCounts below, so an entry outside it shows no price and cannot be bought.
    const bool known = item >= 0 && item < static_cast<std::int32_t>(ItemCounts.size());
    if (known) {
        GetConsumableInfo(item);
        const std::int32_t price = LookupResult.value;
        DrawPrice(price);
        DrawFormattedText(240, 400, White(), ChooseByLanguage("持っている数　%d/10", "this item in hand  %d/10"),
                          ItemCounts[item]);
        DrawMenuIcon(item, 48, 506);
        DrawDescriptionLines(ItemDescriptionLines);
        if (PageDecidePressed()) {
            // The hold limit is tested before the money, so with ten in hand and no money the full
            // notice appears. Stock is not used up: the same column sells until the limit.
            if (ItemCounts[item] >= kItemHoldLimit) {
                Refuse(HudNoticeId::ItemFull);
            } else if (!RefusedForMoney(price)) {
                ItemCounts[item] += 1;
                Money -= price;
                Purchased();
            }
            InputCooldown = kCooldownAction;
        }
    }
    if (PageCancelPressed()) CloseShop();
    StepColumn(PageCursor, kItemColumns);
    StepShopTab();
    // Uses the column after the step, while the texts above still belong to the old one until the
    // next frame.
    DrawUiSprite(UiSpriteKind::LargeCursor, 32 * PageCursor + 32, 340, AnimFrame);
}

void UpdateCardShopPage() {
    DrawStockWindows();
    DrawShopkeeperLine(PageNumber(PageId::CardShop));
    DrawShadowTextCyanLocalized(32, 320, "御札を購入します", "Buy - Card");
    for (int i = 0; i < kStockColumns; ++i) DrawCardIcon(ShopStock[0][i], 32 * i + 32, 340);
    DrawOwnedCards(40, 56, 80);

    if (PageCancelPressed()) CloseShop();
    StepColumn(PageCursor, kStockColumns);
    StepShopTab();
    // After a close or a tab change nothing more is drawn or bought here, even if the decide key
    // is down.
    if (!PageIs(PageId::CardShop)) return;
    const int column = Column(kStockColumns);
    DrawUiSprite(UiSpriteKind::LargeCursor, 32 * column + 32, 340, AnimFrame);

    const std::int32_t card = ShopStock[0][column];
    // Unlike in the item row, 0 means no card here; the upper bound protects OwnedCardCounts.
    if (card <= 0 || card >= static_cast<std::int32_t>(OwnedCardCounts.size())) return;
    GetCardInfo(card);
    const std::int32_t price = LookupResult.value;
    DrawPrice(price);
    DrawCardTexts();
    if (!PageDecidePressed()) return;
    if (OwnedCardCounts[card] >= kCardHoldLimit) {
        Refuse(HudNoticeId::CardFull);
    } else if (!RefusedForMoney(price)) {
        Money -= price;
        Purchased();
        // The limit check leaves at most 98 + 1 = 99, which fits the cast.
        OwnedCardCounts[card] = static_cast<std::int8_t>(OwnedCardCounts[card] + 1);
    }
    InputCooldown = kCooldownAction;
}

void UpdateEquipmentShopPage() {
    DrawStockWindows();
    DrawShopkeeperLine(PageNumber(PageId::EquipmentShop));
    DrawShadowTextCyanLocalized(32, 320, "装備を購入します", "Buy - Equipment");
    const int shown = Column(kStockColumns);
    for (int i = 0; i < kStockColumns; ++i) {
        GetEquipmentInfo(ShopStock[2][i]);
        DrawUiSprite(UiSpriteKind::ItemIcon, 32 * i + 32, 348, LookupResult.value);
        // The next turn of the loop overwrites LookupResult, so the selected slot's large icon and
        // description are drawn in its own turn.
        if (i != shown) continue;
        DrawUiSprite(UiSpriteKind::ItemIcon, 32, 490, LookupResult.value);
        DrawDescriptionLines(EquipmentDescriptionLines);
    }

    if (PageCancelPressed()) CloseShop();
    StepColumn(PageCursor, kStockColumns);
    StepShopTab();
    if (!PageIs(PageId::EquipmentShop)) return;
    const int column = Column(kStockColumns);
    // A reference, so that a purchase can empty the slot in ShopStock itself.
    std::int32_t& entry = ShopStock[2][column];
    if (entry > 0) {
        // Looked up again because the loop above left LookupResult on the last slot.
        GetEquipmentInfo(entry);
        // The price is in statA for equipment; value is the icon number, whereas for items and
        // cards value is the price.
        const std::int32_t price = LookupResult.statA;
        DrawPrice(price);
        if (PageDecidePressed()) {
            int free = -1;
            for (int i = 0; i < static_cast<int>(OwnedEquipment.size()); ++i) {
                // 0 marks a free place, and the lowest one is taken: 5, 0, 3 gives free = 1.
                if (OwnedEquipment[i] == 0) {
                    free = i;
                    break;
                }
            }
            if (RefusedForMoney(price)) {
                // The no-money notice is shown; nothing else happens.
            } else if (free < 0) {
                // Nowhere to keep it: the money stays and the item stays on offer.
                Refuse(HudNoticeId::ItemFull);
            } else {
                SoundEffectRequest = kSoundDecide;
                Money -= price;
                SoundIdRequest = kSoundIdPurchase;
                // The id must be stored before the slot is cleared, or 0 would be stored. The
                // cleared slot then fails the entry > 0 test, so a piece sells once.
                OwnedEquipment[free] = entry;
                entry = 0;
            }
            InputCooldown = kCooldownAction;
        }
    }
    DrawUiSprite(UiSpriteKind::WideCursor, 32 * column + 32, 348, AnimFrame);
}
