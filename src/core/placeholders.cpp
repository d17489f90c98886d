// Stand-ins for operations of this subsystem that are not built yet. Each does the least its
// callers are promised; each goes away when the real one lands.
#include "core/cameras.h"
#include "core/field_hot_keys.h"
#include "core/frame_drawing.h"
#include "core/frame_state.h"
#include "core/hud_notices.h"
#include "core/transitions.h"
#include "core/ui_images.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/message_window.h"
#include "story/pages.h"
#include "story/story_state.h"

// ---- cameras ----

// ---- frame drawing ----
void DrawFrame() {
    if (PageOpen == 1) {
        UpdateMenus();
    } else if (EventState > 0) {
        UpdateMessageWindow();
    }
    DrawFpsCounter();
    if (PauseFlag == 0) {
        FramePhase += 1.0f;
        if (FramePhase > 59.0f) FramePhase = 0.0f;
        AnimSubCounter += 1;
        if (AnimSubCounter > 5) {
            AnimSubCounter = 0;
            AnimFrame = AnimFrame >= 3 ? 0 : AnimFrame + 1;
        }
    }
    PlayerFramePosition = PlayerRecord.position;
}
