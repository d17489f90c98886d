// Stand-ins for operations of this subsystem that are not built yet. Each does the least its
// callers are promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "story/story_state.h"
#include "world/area_entry.h"
#include "world/area_state.h"

// ---- area entry ----

