// Stand-ins for the room definitions, scenery loaders, height grids and special surfaces
// that area entry calls. Each does the least its callers are promised; each goes away when
// the real one lands.
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_definitions.h"
#include "world/scenery_models.h"
#include "world/special_surfaces.h"

// ---- room definitions: no steps, so every room keeps the values area entry reset ----
void DefineBuiltInRoom() {}
void DefineEditorMadeRoom() {}

// ---- scenery models ----
void LoadItemBoxModel(int) {}

// ---- height grids ----
void BuildObjectHeightGrid() {}

// ---- special surfaces ----
void ResetSpecialSurfaces() {
    RoomModelFrames.ugaFrame = -1;
    RoomModelFrames.ugbFrame = -1;
    RoomModelFrames.surfaceFrames.fill(-1);
}
void InitSurfaceQuad(int) {}
void CopySurfaceTriangles(int) {}
