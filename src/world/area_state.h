#pragma once
// Shared state of the world: where the game is, the room's settings, limits, model
// handles and camera zones. The room's boxes, pieces, objects and grids live in
// world/room_data.h. ResetAreaState puts everything here back to its program-start value.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/kit_types.h"

// The areas lmap names: below 200 built-in areas, named after their English names in
// AreaNameTable (core/text_drawing_table.cpp); 200 and up areas made with the editor, named
// after their rooms' Japanese names.
enum class AreaId : std::int32_t {
    MainStreet = 1,
    Shrine = 2,
    Dojo = 3,
    Cave = 5,
    BluePalace = 7,
    Approach = 8,
    School = 9,
    KitsuneikePark = 10,
    TinjyuForest = 12,
    Konkondou = 13,
    IwatoOfTengu = 16,
    DojoStoreroom = 17,
    Ulvaren = 20,
    UlvarenGlassCorridor = 21,
    UlvarenGoldFurnace = 22,
    UlvarenInnermost = 24,
    UlvarenInnermostB = 25,
    KomoriStreet = 30,
    TsukumoYokochou = 31,
    TokiyomiShrine = 32,
    MagatsuShrine = 33,
    QuietTown = 200,  // the first editor-made area
    VolcanoLand = 202,
    OtherWorld = 209,
    OwnRoom = 215,
};
// Where the game is: an AreaId, stored as its number, and the room within it.
inline std::int32_t lmap = 0;
inline std::int32_t smap = 0;
inline constexpr std::int32_t AreaNumber(AreaId area) { return static_cast<std::int32_t>(area); }
inline bool AreaIs(AreaId area) { return lmap == AreaNumber(area); }
inline bool InEditorMadeArea() { return lmap >= AreaNumber(AreaId::QuietTown); }

// How the heroine arrives in the next room; consumed by the next room entry.
enum class ArrivalKind : std::int8_t {
    None = 0,
    AtPoint = 1,        // place her at the point and apply the facing
    KeepPosition = 95,  // keep her position and apply the facing only
};
struct ArrivalRecordData {
    std::int8_t kind = 0;  // an ArrivalKind, stored as its number
    std::int8_t facing = 0;  // DirectionCode 2, 4, 6 or 8; 0 keeps her facing
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::int32_t doorCounter = 0;
};
inline ArrivalRecordData ArrivalRecord;
inline bool ArrivalIs(ArrivalKind kind) { return ArrivalRecord.kind == static_cast<std::int8_t>(kind); }
inline void SetArrival(ArrivalKind kind) { ArrivalRecord.kind = static_cast<std::int8_t>(kind); }

// Where the heroine came from (area, room, position truncated, direction code, camera).
struct PreviousLocationData {
    std::int32_t area = 0;
    std::int32_t room = 0;
    std::int32_t x = 0, y = 0, z = 0;
    std::int8_t directionCode = 0;
    float cameraYaw = 0.0f;
    float cameraPitch = 0.0f;
};
inline PreviousLocationData PreviousLocation;

// The current room's entry, for a retry.
struct AreaEntryRecordData {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::int32_t lmap = 0;
    std::int32_t smap = 0;
    std::int8_t arrivalSide = 0;
};
inline AreaEntryRecordData AreaEntryRecord;
struct AreaEntrySnapshotData {
    std::int32_t rpg = 0;
    std::array<std::int8_t, 20> srpg{};
    std::array<std::int32_t, 10> itemCounts{};
};
inline AreaEntrySnapshotData AreaEntrySnapshot;
inline std::array<std::int32_t, 2> RandomCursorAtEntry{};

// The fog presets, named after their colours (4 is the orange of dusk); Off switches fog off.
enum class FogPresetId : std::int8_t {
    Off = 0,
    PaleBlue = 1,
    White = 2,
    DarkBlue = 3,
    Dusk = 4,
    SkyBlue = 5,
    Black = 10,
    Brown = 12,
    Purple = 13,
    Grey = 16,
    DarkRed = 22,
    Navy = 32,
    Violet = 33,
    White35 = 35,
};
inline constexpr std::int8_t FogPresetNumber(FogPresetId preset) { return static_cast<std::int8_t>(preset); }

// Fog: the preset applied now and the one the room asks for (FogPresetId numbers).
inline std::int8_t FogPreset = 0;
inline std::int8_t RoomFogPreset = FogPresetNumber(FogPresetId::PaleBlue);
inline bool FogPresetIs(FogPresetId preset) { return FogPreset == FogPresetNumber(preset); }
inline void SetRoomFogPreset(FogPresetId preset) { RoomFogPreset = FogPresetNumber(preset); }

// Seven limits: large-enemy floor, ceiling, water level, Lx, Lz, upper x, upper z
// (-1 for the upper bounds: the same as Lx or Lz).
inline constexpr std::array<float, 7> kRoomLimitsReset{0.0f, 9000.0f, -9900.0f, 99000.0f,
                                                        99000.0f, -1.0f, -1.0f};
inline std::array<float, 7> RoomLimits = kRoomLimitsReset;
inline constexpr int kLimitEnemyFloor = 0;  // large enemies stand no lower
inline constexpr int kLimitCeiling = 1;
inline constexpr int kLimitWater = 2;       // below it the heroine is in the water
inline constexpr int kLimitX = 3;           // x runs from -RoomLimits[kLimitX]
inline constexpr int kLimitZ = 4;           // z runs from -RoomLimits[kLimitZ]
inline constexpr int kLimitUpperX = 5;      // to this x (-1: to +RoomLimits[kLimitX])
inline constexpr int kLimitUpperZ = 6;      // to this z (-1: to +RoomLimits[kLimitZ])

// Frame indices of the stage model found by name at area entry, -1 when absent.
struct RoomModelFramesData {
    std::int32_t collisionFrame = -1;
    std::int32_t mainFrame = -1;
    std::int32_t camm_d = -1;
    std::int32_t gradeFrame = -1;
    std::int32_t lampFrame = -1;
    std::int32_t ugaFrame = -1;
    std::int32_t ugbFrame = -1;
    std::array<std::int32_t, 4> surfaceFrames{-1, -1, -1, -1};
};
inline RoomModelFramesData RoomModelFrames;

// [0] 1 on a map point that must never skip (save point), [1] latched at a save point,
// [2] the AreaObjects row of the exit passed (-1 none), [3] 1 when the warp needs decide.
inline std::array<std::int8_t, 4> MapPointFlags{0, 0, -1, 0};
inline constexpr int kMapPointNoSkip = 0;
inline constexpr int kMapPointSaved = 1;
inline constexpr int kMapPointExitRow = 2;
inline constexpr int kMapPointWarpNeedsDecide = 3;

// The room's fixed camera zones.
struct CameraZonesData {
    std::int8_t ccp = 0;        // 0 no zone camera, 1 or 2 zone camera active
    std::int8_t basisHold = 0;  // frames the control routines keep their movement basis
    std::array<float, 4> ccx{}, ccy{}, ccz{};  // eye
    std::array<float, 4> crx{}, cry{}, crz{};  // point looked at
    std::int8_t cs = 0;  // current zone 0..3
};
inline CameraZonesData CameraZones;
inline Vec3 PieceCullEye;
inline Vec3 PieceCullCentre;

// Model handles of the room (-1 none) and the loaded-id byte of each cached loader.
struct AreaModelHandlesData {
    int stage = -1;
    int farView = -1;
    int secondStage = -1;
    int itemBox = -1;
    int propSetA = -1;
    int propSetB = -1;
    int propSetC = -1;
    int largeObject = -1;
    int largeObjectAlt = -1;
    int box = -1;
    int mob = -1;
    int special = -1;
    // Common models loaded with the player assets.
    int coin = -1;
    int card = -1;
    int cardBurst = -1;
};
inline AreaModelHandlesData AreaModelHandles;
// The model id each scenery loader holds, by ModelCacheEntry; 0 = none.
inline std::array<std::int8_t, 10> ModelCacheIds{};
// The entries of ModelCacheIds, one per loader.
enum class ModelCacheEntry {
    FarView = 0,
    ItemBox = 1,
    PropSetA = 2,
    PropSetB = 3,
    PropSetC = 4,
    LargeObject = 5,
    LargeObjectAlt = 6,
    Box = 7,
    Mob = 8,
    Special = 9,
};
// The id the loader of `entry` holds now.
inline std::int8_t& CachedModelId(ModelCacheEntry entry) { return ModelCacheIds[static_cast<std::size_t>(entry)]; }

// Per-room settings reset at area entry and set by the room definitions.
inline constexpr std::array<std::int32_t, 5> kFootSoundTableReset{30, 35, 0, 0, 22};
inline std::array<std::int32_t, 5> FootSoundTable = kFootSoundTableReset;
// The entries of FootSoundTable (sound ids): the steps of the first and second foot, the
// steps of each foot on the room's other floor (0: the room has none), the door sound.
inline constexpr int kFootFirst = 0;
inline constexpr int kFootSecond = 1;
inline constexpr int kFootOtherFirst = 2;
inline constexpr int kFootOtherSecond = 3;
inline constexpr int kFootDoor = 4;
inline std::int8_t RoomQuietMode = 0;
inline std::int8_t NoMinimap = 0;
inline std::int8_t RoomParticleMode = 0;
inline std::int8_t RoomScreenOverlay = 0;
inline std::int8_t EscapeLock = 0;  // 2: saving but no leaving from the pause menu
// Where the room's walls come from, as WallMethod holds it. Every value below 20 keeps the
// stage model's walls; from 20 on the box volumes are walls as well.
enum class WallMethodKind : std::int8_t {
    StageModel = 0,      // the wall polygons of the stage model
    CornerClamp = 7,     // as StageModel; the enemy step also holds enemies to x <= 4000, z >= -4000
    AreaGrids = 20,      // the box volumes and the area grids
    EditorTileMap = 30,  // as AreaGrids, with the floors and walls of the block grid's tile map
};
inline constexpr std::int8_t WallMethodNumber(WallMethodKind kind) { return static_cast<std::int8_t>(kind); }
inline std::int8_t WallMethod = 0;  // a WallMethodKind, stored as its number
inline bool WallMethodIs(WallMethodKind kind) { return WallMethod == WallMethodNumber(kind); }
// Whether WallMethod is the given kind or a later one.
inline bool WallMethodFrom(WallMethodKind kind) { return WallMethod >= WallMethodNumber(kind); }
// The room keeps its floors and walls in the block grid's tile map.
inline bool EditorTileMapRoom() { return WallMethodIs(WallMethodKind::EditorTileMap); }
// The room's box volumes are walls.
inline bool BoxVolumeWallRoom() { return WallMethodFrom(WallMethodKind::AreaGrids); }
inline float StepHeight = 60.0f;
inline std::int8_t TownRoom = 0;
inline std::int32_t LockedBoxId = -1;
inline std::int8_t BattleTimerRun = 0;
inline std::int8_t MapSize = 0;
inline std::int32_t MapOriginOffset = 0;
inline std::int8_t RoomMarkerMode = 0;  // 1 or 2: the box-volume cameras act; 0 after area entry
inline std::int8_t FarViewPresent = 0;
inline std::int8_t FarViewFlag = 0;
inline std::int32_t BoxParameter = 8;
inline std::array<std::int8_t, 2> BoxKindFlags{};
inline std::array<int, 3> ZoneBackdropImages{-1, -1, -1};
inline std::int8_t ZoneBackdropMode = 0;
inline constexpr const char* kUnknownRoomNameJp = "？？？？？？？？";
inline constexpr const char* kUnknownRoomNameEn = "????????";
inline const char* RoomNameJp = kUnknownRoomNameJp;
inline const char* RoomNameEn = kUnknownRoomNameEn;
inline std::int32_t EntryLockTimer = 0;
inline std::int32_t PendingProgressStep = 0;
struct PendingEntryData {
    std::int32_t entryIndex = 0;
    std::int32_t pendingCode = 0;
};
inline PendingEntryData PendingEntry;
inline std::int8_t LoopRoomState = 0;
// 0 while a room definition runs, 1 once the room files have been read.
inline std::int8_t RoomDataFromFiles = 0;
// The follow camera's three easing words, cleared at every entry.
inline std::array<std::int32_t, 3> CameraEase{};
// The settings byte beside EscapeLock that area entry clears; nothing else reads it.
inline std::int8_t EntrySpareByte = 0;

// Shared result words of the world queries, read right after the call.
inline std::int32_t ScratchInt = 0;
struct GridCellData {
    std::int32_t x = 0;
    std::int32_t z = 0;
};
inline GridCellData GridQueryCell;
inline std::int32_t TileQueryHeight = 0;
inline std::int32_t GridSurfaceResult = 0;
struct FloorQueryResultData {
    float height = -9000.0f;  // -9000: none
    std::int32_t row = -1;
    float moveX = 0.0f, moveY = 0.0f, moveZ = 0.0f;  // the platform's movement this frame
};
inline FloorQueryResultData FloorQueryResult;

inline void ResetAreaState() {
    lmap = 0;
    smap = 0;
    ArrivalRecord = {};
    PreviousLocation = {};
    AreaEntryRecord = {};
    AreaEntrySnapshot = {};
    RandomCursorAtEntry = {};
    FogPreset = 0;
    SetRoomFogPreset(FogPresetId::PaleBlue);
    RoomLimits = kRoomLimitsReset;
    RoomModelFrames = {};
    MapPointFlags = {0, 0, -1, 0};
    CameraZones = {};
    PieceCullEye = {};
    PieceCullCentre = {};
    AreaModelHandles = {};
    ModelCacheIds = {};
    FootSoundTable = kFootSoundTableReset;
    RoomQuietMode = 0;
    NoMinimap = 0;
    RoomParticleMode = 0;
    RoomScreenOverlay = 0;
    EscapeLock = 0;
    WallMethod = 0;
    StepHeight = 60.0f;
    TownRoom = 0;
    LockedBoxId = -1;
    BattleTimerRun = 0;
    MapSize = 0;
    MapOriginOffset = 0;
    RoomMarkerMode = 0;
    FarViewPresent = 0;
    FarViewFlag = 0;
    BoxParameter = 8;
    BoxKindFlags = {};
    RoomDataFromFiles = 0;
    CameraEase = {};
    EntrySpareByte = 0;
    ZoneBackdropImages = {-1, -1, -1};
    ZoneBackdropMode = 0;
    RoomNameJp = kUnknownRoomNameJp;
    RoomNameEn = kUnknownRoomNameEn;
    EntryLockTimer = 0;
    PendingProgressStep = 0;
    PendingEntry = {};
    LoopRoomState = 0;
    ScratchInt = 0;
    GridQueryCell = {};
    TileQueryHeight = 0;
    GridSurfaceResult = 0;
    FloorQueryResult = {};
}
