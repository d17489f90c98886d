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
