// The room's object file: read, its boxes, objects and pieces put into the room as an area
// entry does, their story conditions checked, and the room's queries asked all over it.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"
#include "fuzz/room_probes.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzResetGame();
    lmap = 1;
    smap = 10;
    FuzzWriteFile(FuzzRelativePath(BuildAreaFilePath(0, lmap, smap)), data, size);
    LoadAreaObjectFile();
    ImportEditorPlacements();
    ClearAreaObjects();
    PrepareAreaObjectsAtEntry();
    AddFilePiecesToRoom();
    for (int row = 0; row < kAreaObjectRows; ++row) {
        std::int32_t out = 0;
        CheckTriggerConditions(row, out);
    }
    RefreshAreaObjectVisibility();
    ProbeRoomEverywhere();
    return 0;
}
