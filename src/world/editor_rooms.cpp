// The rooms made with the map editor (areas 200 and up).
#include "world/editor_rooms.h"

#include <array>

#include "core/frame_state.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_catalogue.h"
#include "world/room_catalogue_table.h"
#include "world/room_definitions.h"
#include "world/room_files.h"
#include "world/scenery_models.h"

namespace {

// Sets up the current room, given by lmap and smap, from the first table row that matches it. Old
// spawns are cleared and footstep sounds set before the lookup, so they apply without a row too;
// the row then supplies models, look, music and enemies. Several row fields have a null, 0 or
// kNotLoaded value that leaves the present setting alone.
constexpr std::int32_t kEditorItemBox = 3;
constexpr std::int32_t kNoResetArea = AreaNumber(AreaId::VolcanoLand);  // her position carries over between its rooms

// Both ends of the room range count, and where ranges overlap the earlier row wins. Null means no
// match, so the caller must test it.
const EditorRoomRow* FindEditorRoomRow(std::int32_t area, std::int32_t room) {
    for (const EditorRoomRow& row : EditorRoomRows()) {
        if (row.area == area && room >= row.firstRoom && room <= row.lastRoom) return &row;
    }
    return nullptr;
}

// Entering the maze town's room 3 opens the first two districts up to 10.
void RaiseTownDistricts() {
    if (!AreaIs(AreaId::QuietTown) || smap != 3) return;
    // The value is only raised: 3 becomes 10, while 14 stays 14 when she enters again.
    if (srpg[kDistrictEditorRooms] < 10) srpg[kDistrictEditorRooms] = 10;
    if (srpg[kDistrictSchool] < 10) srpg[kDistrictSchool] = 10;
}

}  // namespace

void ApplyEditorAreaFootSounds(std::int32_t area) {
    if (area == AreaNumber(AreaId::QuietTown)) {
        FootSoundTable[0] = 30;
        FootSoundTable[1] = 35;
        FootSoundTable[2] = 49;
        FootSoundTable[3] = 49;
    } else if (area == AreaNumber(AreaId::OtherWorld)) {
        FootSoundTable[0] = 48;
        FootSoundTable[1] = 48;
        FootSoundTable[2] = 30;
        FootSoundTable[3] = 35;
    }
}

void DefineEditorMadeRoom() {
    DefinitionSpawns = {};
    ApplyEditorAreaFootSounds(lmap);
    const EditorRoomRow* found = FindEditorRoomRow(lmap, smap);
    if (found == nullptr) return;
    const EditorRoomRow& row = *found;

    MapSize = row.mapSize;
    // The old stage is deleted before its handle is overwritten. Without a stage name the present
    // model stays, and the scaling below applies to it.
    if (row.stage != nullptr) {
        DeleteModel(AreaModelHandles.stage);
        AreaModelHandles.stage = LoadModelFile(row.stage);
    }
    LoadItemBoxModel(kEditorItemBox);
    SetModelScale(AreaModelHandles.stage, Vec3{row.scale, row.scale, row.scale});
    LoadFarViewModel(row.farView);
    WallMethod = row.walls;
    RoomParticleMode = row.particles;
    RoomFogPreset = row.fog;
    if (row.boxCameras != 0) RoomMarkerMode = row.boxCameras;
    if (row.propA != kNotLoaded) LoadPropSetA(row.propA);
    LoadLargeObjectModel(row.largeObject);
    LoadLargeObjectAltModel(row.largeObjectAlt);
    if (row.mob != kNotLoaded) LoadMobModel(row.mob);
    LoadRoomFiles(0);
    if (row.box != kNotLoaded) LoadBoxModel(row.box);
    if (lmap != kNoResetArea) PlaceHeroineAtOrigin();
    if (row.nameJp != nullptr) RoomNameJp = row.nameJp;
    // Title music needs both a nonzero value and the title page; otherwise the row's ordinary
    // music is requested.
    BgmRequest = (row.titleMusic != 0 && PageIs(PageId::Title)) ? row.titleMusic : row.music;
    SpawnRoomEnemies(EditorRoomEnemyRows(), lmap, smap);
    RaiseTownDistricts();
}
