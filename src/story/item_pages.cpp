// The item-use page.
#include "story/item_pages.h"

#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "story/pages.h"
#include "story/story_state.h"

namespace {

constexpr int kItemColumns = 10;

// The cooldown test is what keeps one press from acting again on the following frames, so each
// accepted action has to set InputCooldown.
bool ActionPressed(int action) { return InputCooldown == 0 && ActionState[action] == kActionPressed; }

bool Held(int item) { return ItemCounts[item] > 0; }

}  // namespace

// An item with no stock still gets an icon (-1), so the ten columns keep their places.
void DrawItemUseStrip() {
    for (int i = 0; i < kItemColumns; ++i) {
        if (Held(i)) {
            DrawMenuIcon(i, 32 * i + 400, 400);
            DrawNumberSmall(32 * i + 368, 432, ItemCounts[i], 0);
        } else {
            DrawMenuIcon(-1, 32 * i + 400, 400);
        }
    }
}

void UpdateItemUsePage() {
    DrawShadowTextCyanLocalized(440, 40, "消費アイテムを使います", "Item");
    DrawWindowFrame(16, 472, 23, 3);
    // PageCursor is shared with other pages, and the backlog lets it run to 49. It must be brought
    // into range before it indexes ItemCounts.
    if (PageCursor < 0 || PageCursor >= kItemColumns) PageCursor = 0;

    const int item = PageCursor;
    // The stock test keeps the count from going below zero; pressing decide on an empty column
    // falls through to the rest of the page.
    if (ActionPressed(kActionDecide) && Held(item)) {
        ItemCounts[item] -= 1;
        ItemInUse = static_cast<std::int8_t>(item);
        PageCursor = 0;
        PageOpen = 0;
        ShowPage(PageId::PauseMenu);
        InputCooldown = kCooldownAction;
        SoundEffectRequest = kSoundDecide;
        return;
    }
    if (ActionPressed(kActionCancel)) {
        ShowPage(PageId::PauseMenu);
        PageStep = 0;
        PageCursor = 0;
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        return;
    }
    // Adding kItemColumns before the remainder makes left from column 0 give (0 - 1 + 10) % 10 =
    // 9. Left wins if both keys are held.
    if (InputCooldown == 0 && (DirectionHeld(DirectionCode::Left) || DirectionHeld(DirectionCode::Right))) {
        const int step = DirectionHeld(DirectionCode::Left) ? -1 : 1;
        PageCursor = static_cast<std::int8_t>((PageCursor + step + kItemColumns) % kItemColumns);
        InputCooldown = kCooldownCursor;
        SoundEffectRequest = kSoundBack;
    }

    DrawUiSprite(UiSpriteKind::LargeCursor, 32 * PageCursor + 400, 400, AnimFrame);
    if (!Held(PageCursor)) return;
    // Fills the shared LookupResult, so the texts below have to be drawn before another lookup
    // runs.
    GetConsumableInfo(PageCursor);
    DrawMenuIcon(PageCursor, 48, 506);
    DrawShadowText(96, 490, LookupResult.text1);
    DrawShadowText(96, 530, LookupResult.text2);
    DrawShadowText(96, 560, LookupResult.text3);
}
