// The picture page (11): the pad guide, scrolled by 40 px.
#include "story/picture_pages.h"

#include "core/frame_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "story/pages.h"

namespace {

// Draws one picture shifted up by the cursor value, switches that value between its two positions,
// 0 and 40, and goes back to the pause menu on cancel.
constexpr std::int8_t kScrolled = 40;

}  // namespace

void UpdatePicturePage() {
    DrawUiSprite(UiSpriteKind::WholeMenuPicture, 0, -PageCursor, 0);
    if (InputCooldown == 0) {
        // Each direction counts only from the opposite position, so a held key gives one jump and
        // one sound instead of repeating.
        const bool down = DirectionHeld(DirectionCode::Down) && PageCursor == 0;
        const bool up = DirectionHeld(DirectionCode::Up) && PageCursor == kScrolled;
        if (down || up) {
            PageCursor = down ? kScrolled : 0;
            SoundEffectRequest = kSoundBack;
            InputCooldown = kCooldownCursor;
        }
    }
    if (FramePhase < 40.0f) {
        DrawShadowTextYellowLocalized(80, 4, "【Ｘ】戻る 【↑、↓】スクロール", "[X]:return  [up/down]:scroll");
    }
    if (PageCancelPressed()) {
        ShowPage(PageId::PauseMenu);
        PageStep = 0;
        PageCursor = 0;
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
    }
}
