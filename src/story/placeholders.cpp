// Stand-ins for operations of this subsystem that are not built yet. Each does the least its
// callers are promised; each goes away when the real one lands.
#include "core/frame_state.h"
#include "story/field_map.h"
#include "story/message_window.h"
#include "story/new_game.h"
#include "story/pages.h"
#include "story/story_state.h"
#include "world/area_state.h"

// ---- pages and the message window ----

// ---- field map ----
