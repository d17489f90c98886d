// Stand-ins for the room definitions, scenery loaders, height grids and special surfaces
// that area entry calls. Each does the least its callers are promised; each goes away when
// the real one lands.
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_definitions.h"
#include "world/scenery_models.h"
#include "world/special_surfaces.h"

// ---- scenery models ----

// ---- special surfaces ----
