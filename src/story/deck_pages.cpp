// The deck view and the card choice.
#include "story/deck_pages.h"

#include <array>

#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/player_stats.h"
#include "platform/kit.h"
#include "story/deck_pages_texts_table.h"
#include "story/pages.h"
#include "story/shop_pages.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// Lets the player swap cards between two ten-slot decks and the stock of owned cards. The deck
// view moves a cursor over the slots (PageAuxA the slot, PageAuxB the deck) and hands the picked
// slot to the card choice through DeckSlotChoice. The card choice reuses PageStep and PageCursor
// as grid column and row, gives the slot's old card back to OwnedCardCounts, takes the new one out
// and returns. The shared panel is drawn first, so cursors and details land on top of it.
constexpr int kDeckSlots = 10;
constexpr int kGridColumns = 10;
constexpr int kGridRows = 6;
constexpr int kSoundDeckSwitch = SoundNumber(BaseSoundId::Reonn2);
constexpr int kSoundCardPlaced = SoundNumber(BaseSoundId::Paper00M);
constexpr int kSoundSlotEmptied = SoundNumber(BaseSoundId::Toru1);
constexpr std::int8_t kDeveloperCardCount = 10;

// Set 1 is the left deck and any other value the right. The result is a reference, so callers can
// write the slot in place.
std::array<std::int32_t, 10>& DeckSet(int set) { return set == 1 ? LeftDeck : RightDeck; }

// Card 0 stands for an empty slot and has no stock, so it is not valid here. The upper bound keeps
// the id inside OwnedCardCounts.
bool ValidCard(std::int32_t card) { return card > 0 && card < static_cast<std::int32_t>(OwnedCardCounts.size()); }

// An empty slot passes through without effect, so callers need not test what the slot held.
void ReturnToOwned(std::int32_t card) {
    if (ValidCard(card)) OwnedCardCounts[card] = static_cast<std::int8_t>(OwnedCardCounts[card] + 1);
}

// C++ keeps the sign of the dividend in %, so a step left from 0 gives -1 % 10 = -1. Adding count
// and reducing again turns that into 9.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

// Other pages use the same cursor variables, so values left by them are brought into range before
// they index a deck.
void NormalizeDeckCursor() {
    if (PageAuxA < 0 || PageAuxA >= kDeckSlots) PageAuxA = 0;
    if (PageAuxB < 0 || PageAuxB > 1) PageAuxB = 0;
}

void CursorStepped() {
    InputCooldown = kCooldownCursor;
    SoundEffectRequest = kSoundBack;
}

void DrawCardDetails(std::int32_t card) {
    GetCardInfo(card);
    DrawDescriptionLines(CardDescriptionLines);
    DrawUiSprite(UiSpriteKind::Element, 40, 530, LookupResult.statA);
}

// Slot 0 is the rightmost icon and higher slots go left by 32 pixels. The "use" mark follows
// DeckSelector, the deck in use, which can differ from the deck under the cursor.
void DrawDeckPanel() {
    DrawWindowFrame(16, 32, 10, 10);
    DrawShadowTextCyanLocalized(40, 48, "持っている御札", "Card(Amulet)");
    DrawWindowFrame(400, 200, 11, 5);
    DrawScreenTexts(DeckPageNotes);
    if (BattleTimerRun == 1) {
        DrawShadowTextRedLocalized(400, 72 + AnimFrame, "エンカウント及びボスバトル中は", "Boss or Encount battle");
        DrawShadowTextRedLocalized(400, 88 + AnimFrame, "次の入れ替えが出来るまで時間がかかります",
                                   ">This card setting have cool down time.");
    }
    DrawScreenTexts(DeckReloadLabels);
    if (FramePhase < 40.0f) DrawShadowTextCyanLocalized(738, DeckSelector == 1 ? 332 : 252, "使用", "use");
    for (int i = 0; i < kDeckSlots; ++i) {
        DrawCardIcon(RightDeck[i], 700 - 32 * i, 240);
        DrawCardIcon(LeftDeck[i], 700 - 32 * i, 320);
    }
    DrawOwnedCards(48, 80, 112);
    DrawUiSprite(6, 40, 96, 0);
}

void UpdateDeckView() {
    NormalizeDeckCursor();
    if (PageDecidePressed()) {
        // The slot is remembered separately, and PageStep and PageCursor are zeroed because the
        // card choice reads them as grid column and row; it opens on the empty card.
        DeckSlotChoice = PageAuxA;
        ShowPage(PageId::CardChoice);
        PageStep = 0;
        PageCursor = 0;
        SoundEffectRequest = kSoundDecide;
        InputCooldown = kCooldownAction;
    } else if (InputCooldown == 0 && InputCodes[kInputButton] == kButtonJump) {
        // Puts the deck under the cursor into use without leaving the page, so the drawing below
        // still runs.
        DeckSelector = PageAuxB;
        SoundEffectRequest = kSoundDeckSwitch;
        InputCooldown = kCooldownAction;
    } else if (PageCancelPressed()) {
        ShowPage(PageId::PauseMenu);
        PageStep = 2;
        PageCursor = 0;
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        return;
    } else if (InputCooldown == 0 && (DirectionHeld(DirectionCode::Left) || DirectionHeld(DirectionCode::Right))) {
        // The slots are drawn right to left: right goes to the lower slot.
        PageAuxA = static_cast<std::int8_t>(Wrap(PageAuxA + (DirectionHeld(DirectionCode::Right) ? -1 : 1), kDeckSlots));
        CursorStepped();
    } else if (InputCooldown == 0 && (DirectionHeld(DirectionCode::Up) || DirectionHeld(DirectionCode::Down))) {
        // With two decks, up and down do the same: 1 - 0 is 1 and 1 - 1 is 0.
        PageAuxB = static_cast<std::int8_t>(1 - PageAuxB);
        CursorStepped();
    }

    DrawWindowFrame(16, 472, 23, 3);
    // Must match the icon positions in DrawDeckPanel: slot 3 of the left deck is at x 700 - 96 =
    // 604, y 80 + 240 = 320.
    DrawUiSprite(UiSpriteKind::LargeCursor, 700 - 32 * PageAuxA, 80 * PageAuxB + 240, AnimFrame);
    const std::int32_t card = DeckSet(PageAuxB)[PageAuxA];
    if (card > 0) DrawCardDetails(card);
}

// Both ways of changing a slot end here, so the player's stats are recomputed from the new deck.
// Cancelling changes no deck and skips this.
void BackToDeckView(int sound) {
    ShowPage(PageId::DeckView);
    SoundEffectRequest = sound;
    InputCooldown = kCooldownAction;
    RecomputePlayerStats();
}

void UpdateCardChoice() {
    NormalizeDeckCursor();
    if (PageStep < 0 || PageStep >= kGridColumns) PageStep = 0;
    if (PageCursor < 0 || PageCursor >= kGridRows) PageCursor = 0;
    // Odd grid rows sit two pixels to the right, as in DrawOwnedCards; the 48 and 80 below repeat
    // the pitch and icon height passed to it.
    const int shift = PageCursor % 2 == 1 ? 2 : 0;
    DrawUiSprite(UiSpriteKind::LargeCursor, 32 * PageStep + 32 + shift, 48 * PageCursor + 80, AnimFrame);
    DrawUiSprite(UiSpriteKind::LargeCursor, 700 - 32 * PageAuxA, 80 * PageAuxB + 240, 0);

    // Row 2, column 3 is card 23. This is read before the cursor moves, so a decision in this
    // frame applies to the position the frame began with.
    const std::int32_t card = PageCursor * kGridColumns + PageStep;
    // A slot number left out of range places nothing.
    const bool slotValid = DeckSlotChoice >= 0 && DeckSlotChoice < kDeckSlots;
    if (PageCancelPressed()) {
        ShowPage(PageId::DeckView);
        PageCursor = static_cast<std::int8_t>(DeckSlotChoice);
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        return;
    }
    if (DebugOverlayIs(DebugOverlay::Readouts) && InputCooldown == 0 && ActionState[kActionArousal] == kActionPressed &&
        ValidCard(card)) {
        OwnedCardCounts[card] = kDeveloperCardCount;
        SoundEffectRequest = kSoundCardPlaced;
        InputCooldown = kCooldownAction;
    }
    if (slotValid && PageDecidePressed() && ValidCard(card) &&
        (OwnedCardCounts[card] > 0 || DebugOverlayOn())) {
        std::int32_t& slot = DeckSet(PageAuxB)[DeckSlotChoice];
        // The old card goes back before the new one is taken. Choosing the card already in the
        // slot therefore leaves its count unchanged: 3 becomes 4, then 3 again.
        ReturnToOwned(slot);
        slot = card;
        // With the debug overlay on, a card can be placed at count 0; the test keeps the count
        // from going to -1.
        if (OwnedCardCounts[card] > 0) OwnedCardCounts[card] = static_cast<std::int8_t>(OwnedCardCounts[card] - 1);
        if (BattleTimerRun == 1) DeckEditWait = kDeckEditWaitFrames;
        BackToDeckView(kSoundCardPlaced);
        return;
    }
    // The first grid cell is the empty card. It needs no stock, and choosing it clears the slot
    // after returning what was there.
    if (slotValid && PageDecidePressed() && card == 0) {
        std::int32_t& slot = DeckSet(PageAuxB)[DeckSlotChoice];
        ReturnToOwned(slot);
        slot = 0;
        BackToDeckView(kSoundSlotEmptied);
        return;
    }
    if (InputCooldown == 0 && (DirectionHeld(DirectionCode::Left) || DirectionHeld(DirectionCode::Right))) {
        PageStep = static_cast<std::int8_t>(Wrap(PageStep + (DirectionHeld(DirectionCode::Right) ? 1 : -1), kGridColumns));
        CursorStepped();
    } else if (InputCooldown == 0 && (DirectionHeld(DirectionCode::Up) || DirectionHeld(DirectionCode::Down))) {
        PageCursor = static_cast<std::int8_t>(Wrap(PageCursor + (DirectionHeld(DirectionCode::Down) ? 1 : -1), kGridRows));
        CursorStepped();
    }

    // Worked out again because the cursor may have moved since card was read. Cards not owned show
    // no description window.
    const std::int32_t shown = PageCursor * kGridColumns + PageStep;
    if (ValidCard(shown) && OwnedCardCounts[shown] > 0) {
        DrawWindowFrame(16, 472, 23, 3);
        DrawCardDetails(shown);
    }
}

}  // namespace

// The count is drawn 32 pixels left of its icon. With pitch 48 and iconY 80, card 13 is row 1,
// column 3: x is 96 + 2 = 98, so the icon is at 130, 128.
void DrawOwnedCards(int rowPitch, int iconY, int countY) {
    for (int n = 0; n < static_cast<int>(OwnedCardCounts.size()); ++n) {
        const int row = n / kGridColumns;
        const int column = n % kGridColumns;
        const int x = 32 * column + (row % 2 == 1 ? 2 : 0);
        if (n != 0 && OwnedCardCounts[n] > 0) {
            DrawCardIcon(n, x + 32, rowPitch * row + iconY);
            DrawNumberSmall(x, rowPitch * row + countY, OwnedCardCounts[n], 0);
        } else {
            DrawCardIcon(0, x + 32, rowPitch * row + iconY);
        }
    }
}

// The card shop leaves before the panel is drawn, since it handles its page by itself.
void UpdateDeckAndCardPages() {
    if (PageIs(PageId::CardShop)) {
        UpdateCardShopPage();
        return;
    }
    DrawDeckPanel();
    if (PageIs(PageId::DeckView)) UpdateDeckView();
    else if (PageIs(PageId::CardChoice)) UpdateCardChoice();
}
