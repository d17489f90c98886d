// The shared machinery of the room definitions: finding a room's row and applying it.
#include "world/room_catalogue.h"

#include "combat/combat_state.h"
#include "combat/enemy_spawning.h"
#include "core/frame_state.h"
#include "heroine/player_model.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/scenery_models.h"

namespace {

// Looks up the row for an area and room and writes its contents into the shared room state. A row
// is sparse: depending on the field, a null pointer, zero, a negative number, a named constant or
// a cleared flag means "unset", and an unset field leaves the global as it was, so an earlier
// room's value stays until something else resets it. Enemies come from separate rows and go
// through SpawnRoomEnemy, which notes the request, while there is space, before spawning.
constexpr int kProgressRow = 3;  // the object row whose progressParam a definition may set

bool Holds(std::int32_t first, std::int32_t last, std::int32_t room) {
    return room >= first && room <= last;
}

// A model into a slot: whatever the slot held is freed first, so a second load into the
// same slot never leaks the first handle.
void LoadIntoSlot(int& slot, const char* path) {
    DeleteModel(slot);
    slot = LoadModelFile(path);
}

void LoadBackdrop(int index, const char* path) {
    int& image = ZoneBackdropImages[index];
    DeleteImage(image);
    image = LoadImageFile(path, 0);
}

void SetZone(int index, const OptionalZone& zone) {
    CameraZones.ccx[index] = zone.eyeX;
    CameraZones.ccy[index] = zone.eyeY;
    CameraZones.ccz[index] = zone.eyeZ;
    CameraZones.crx[index] = zone.lookX;
    CameraZones.cry[index] = zone.lookY;
    CameraZones.crz[index] = zone.lookZ;
}

void ApplyStage(const BuiltInRoomRow& row) {
    if (row.stage != nullptr) {
        LoadIntoSlot(AreaModelHandles.stage, row.stage);
        // Scale and hidden mesh belong to the model just loaded, so they are set after the load
        // and skipped when the row names no stage.
        if (row.scale > 0.0f) {
            SetModelScale(AreaModelHandles.stage, Vec3{row.scale, row.scale, row.scale});
        }
        if (row.hiddenMesh >= 0) SetModelMeshVisible(AreaModelHandles.stage, row.hiddenMesh, 0);
    }
    if (row.secondStage != nullptr) LoadIntoSlot(AreaModelHandles.secondStage, row.secondStage);
}

void ApplyScenery(const BuiltInRoomRow& row) {
    if (row.farView != kNotLoaded) LoadFarViewModel(row.farView);
    if (row.propA != kNotLoaded) LoadPropSetA(row.propA);
    if (row.propB != kNotLoaded) LoadPropSetB(row.propB);
    if (row.propC != kNotLoaded) LoadPropSetC(row.propC);
    if (row.special != kNotLoaded) LoadSpecialModel(row.special);
}

void ApplyShadowAndLimits(const BuiltInRoomRow& row) {
    if (row.shadow != 0) ShadowMap.mode = row.shadow;
    // A set flag instead of a zero test, because zero is a usable value for a component or a
    // limit.
    if (row.light.set) {
        SetShadowMapLightDirection(ShadowMap.handle, Vec3{row.light.x, row.light.y, row.light.z});
    }
    if (row.shadowBox.set) {
        const OptionalBox& b = row.shadowBox;
        SetShadowMapArea(ShadowMap.handle, Vec3{b.minX, b.minY, b.minZ},
                         Vec3{b.maxX, b.maxY, b.maxZ});
    }
    if (row.x.set) {
        // The low ends are stored with their sign flipped: x low 3000 and high 4000 become -3000
        // in slot 3 and 4000 in slot 5. Slots 4 and 6 do the same for z.
        RoomLimits[3] = -row.x.low;
        RoomLimits[5] = row.x.high;
    }
    if (row.z.set) {
        RoomLimits[4] = -row.z.low;
        RoomLimits[6] = row.z.high;
    }
    if (row.enemyFloor.set) RoomLimits[0] = row.enemyFloor.value;
    if (row.ceiling.set) RoomLimits[1] = row.ceiling.value;
    if (row.water.set) RoomLimits[2] = row.water.value;
}

void ApplyRoomSettings(const BuiltInRoomRow& row) {
    // Zero means unset here, so a row cannot turn one of these settings off; that has to happen
    // before the row is applied.
    if (row.cameraCeiling != 0.0f) RoomCameraLimit.ceiling = row.cameraCeiling;
    if (row.cameraDistance != 0.0f) CameraDistance = row.cameraDistance;
    if (row.step != 0.0f) StepHeight = row.step;
    if (row.walls != 0) WallMethod = row.walls;
    for (int i = 0; i < 5; ++i) {
        if (row.feet[i] != kKeepFoot) FootSoundTable[i] = row.feet[i];
    }
    if (row.quiet != 0) RoomQuietMode = row.quiet;
    if (row.noMinimap != 0) NoMinimap = row.noMinimap;
    if (row.particles != 0) RoomParticleMode = row.particles;
    if (row.overlay != 0) RoomScreenOverlay = row.overlay;
    if (row.escapeLock != 0) EscapeLock = row.escapeLock;
    if (row.town != 0) TownRoom = row.town;
    if (row.lockedBox != 0) LockedBoxId = row.lockedBox;
    if (row.battleTimer != 0) BattleTimerRun = row.battleTimer;
    if (row.boxCameras != 0) RoomMarkerMode = row.boxCameras;
}

void ApplyCamera(const BuiltInRoomRow& row) {
    if (row.ccp != 0) CameraZones.ccp = row.ccp;
    if (row.zone0.set) SetZone(0, row.zone0);
    if (row.zone1.set) SetZone(1, row.zone1);
    for (int i = 0; i < 3; ++i) {
        if (row.backdrops[i] != nullptr) LoadBackdrop(i, row.backdrops[i]);
    }
    if (row.backdropMode != 0) ZoneBackdropMode = row.backdropMode;
    // A flag, because the value to write is itself zero.
    if (row.basisHoldZero) CameraZones.basisHold = 0;
    if (row.zoneEyeAlongX) MoveBasis.zoneEye = Vec3{1.0f, 0.0f, 0.0f};
}

void ApplyProgress(const BuiltInRoomRow& row) {
    for (int i = 0; i < 3; ++i) {
        // Bit i clears counter i: a skillClear of 5 (binary 101) resets counters 0 and 2 and
        // leaves 1 alone.
        if ((row.skillClear >> i) & 1) SkillUseCounters[i] = 0;
    }
    if (row.row3Progress != 0) AreaObjects.progressParam[kProgressRow] = row.row3Progress;
    if (row.fieldMapCursor.set) {
        FieldMapCursor.x = row.fieldMapCursor.x;
        FieldMapCursor.y = row.fieldMapCursor.y;
    }
    if (row.transitionType != 0) TransitionType = row.transitionType;
    // Negative means unset, so a row can set the counter to zero.
    if (row.transitionCounter >= 0) TransitionCounter = row.transitionCounter;
}

bool ComesFrom(ComingFrom from) {
    switch (from) {
        case ComingFrom::Anywhere: return true;
        case ComingFrom::FromGoldFurnace: return PreviousLocation.area == AreaNumber(AreaId::UlvarenGoldFurnace);
        case ComingFrom::NotFromGoldFurnace: return PreviousLocation.area != AreaNumber(AreaId::UlvarenGoldFurnace);
        // The room 36 cases compare the room number alone, whatever area the heroine left.
        case ComingFrom::FromRoom36: return PreviousLocation.room == 36;
        case ComingFrom::NotFromRoom36: return PreviousLocation.room != 36;
    }
    return false;
}

const BuiltInRoomRow* FindIn(std::span<const BuiltInRoomRow> rows, std::int32_t area,
                             std::int32_t room) {
    for (const BuiltInRoomRow& row : rows) {
        // The first match wins, so a narrow range has to stand before a wider one that covers it.
        // The loop variable is a reference, so the pointer leads into the table and outlives the
        // loop.
        if (row.area == area && Holds(row.firstRoom, row.lastRoom, room)) return &row;
    }
    return nullptr;
}

}  // namespace

const BuiltInRoomRow* FindBuiltInRoomRow(std::int32_t area, std::int32_t room) {
    // The low table is searched first and hides a matching row in the high one.
    if (const BuiltInRoomRow* row = FindIn(BuiltInRoomRowsLow(), area, room)) return row;
    return FindIn(BuiltInRoomRowsHigh(), area, room);
}

void ApplyBuiltInRoomRow(const BuiltInRoomRow& row) {
    ApplyStage(row);
    if (row.nameJp != nullptr) RoomNameJp = row.nameJp;
    if (row.nameEn != nullptr) RoomNameEn = row.nameEn;
    if (row.music != 0) BgmRequest = row.music;
    // Comes after the ordinary music, so that it replaces that request on the title page.
    if (row.titleMusic != 0 && PageIs(PageId::Title)) BgmRequest = row.titleMusic;
    switch (row.heroine.placement) {
        case HeroinePlacement::Kept: break;
        case HeroinePlacement::Origin: PlaceHeroineAtOrigin(); break;
        case HeroinePlacement::Point:
            PlayerRecord.position = Vec3{row.heroine.x, row.heroine.y, row.heroine.z};
            break;
    }
    if (row.fog != 0) RoomFogPreset = row.fog;
    ApplyScenery(row);
    ApplyShadowAndLimits(row);
    ApplyRoomSettings(row);
    ApplyCamera(row);
    ApplyProgress(row);
}

void SpawnRoomEnemy(std::int32_t kind, float x, float y, float z, std::int32_t facing) {
    DefinitionSpawnArrays& s = DefinitionSpawns;
    // A full list stops the noting only: the 17th enemy is still spawned, but leaves no record.
    if (s.count >= 0 && s.count < kDefinitionSpawnSlots) {
        s.kind[s.count] = kind;
        s.x[s.count] = x;
        s.y[s.count] = y;
        s.z[s.count] = z;
        s.facing[s.count] = facing;
        ++s.count;
    }
    SpawnEnemy(kind, x, y, z, facing);
}

void SpawnRoomEnemies(std::span<const RoomEnemyRow> rows, std::int32_t area, std::int32_t room) {
    for (const RoomEnemyRow& e : rows) {
        if (e.area != area || !Holds(e.firstRoom, e.lastRoom, room)) continue;
        SpawnRoomEnemy(e.kind, e.x, e.y, e.z, e.facing);
    }
}

void SpawnChanceEnemies(std::int32_t area, std::int32_t room, std::int32_t roll, float phase) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such a roll
    // spawns nothing, even from rows open to every roll.
    if (roll < 0 || roll > 31) return;
    const std::uint32_t bit = 1u << roll;
    for (const ChanceEnemyRow& e : ChanceEnemyRows()) {
        if (e.area != area || e.room != room || (e.rolls & bit) == 0) continue;
        // The window includes its low end and excludes its high end: with 0 to 15, phase 15 is
        // already outside.
        if (phase < e.phaseLow || phase >= e.phaseHigh || !ComesFrom(e.from)) continue;
        SpawnRoomEnemy(e.kind, e.x, e.y, e.z, e.facing);
    }
}

void PlaceHeroineAtOrigin() { ResetPlayerPosition(0.0f, 0.0f, 1.0f); }
