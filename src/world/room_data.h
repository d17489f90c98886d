#pragma once
// The room's live records that the room files fill: the box volumes, the placed map
// pieces, the 60 area objects with their story conditions, the tile grids and the
// coarse block grid. Everything lives for the whole run; ResetRoomData puts all of it
// back to its program-start value (tests call it in SetUp).
#include <array>
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

// ---------------------------------------------------------------------------
// Box volumes: walls, ceilings, slopes, camera boxes (BoxVolumeKind), corners in world
// units. Up to 50 come from the room object file; the walks over them read entries
// 0 through `count`.
// ---------------------------------------------------------------------------
// The box kinds, as BoxVolumes.kind holds them (0 an empty slot). 1 to 8 are walls, 11 to 14
// slopes (11 and 12 along one diagonal, 13 and 14 along the other), 40 to 49 ramps; a
// camera-range box is followed by its viewpoint box.
enum class BoxVolumeKind : std::int32_t {
    None = 0,
    Wall = 1,
    LastWall = 8,
    Ceiling = 9,
    Pillar = 10,
    Slope = 11,
    SecondDiagonalSlope = 13,
    LastSlope = 14,
    WallBox = 20,
    Ramp = 40,
    LastRamp = 49,
    Shadow = 50,
    CameraRange = 60,
    FreeViewpoint = 61,
    FixedViewpoint = 62,
};
inline constexpr std::int32_t BoxVolumeKindNumber(BoxVolumeKind kind) { return static_cast<std::int32_t>(kind); }
// Whether a BoxVolumes.kind value is the given kind.
inline constexpr bool IsBoxVolumeKind(std::int32_t kind, BoxVolumeKind is) { return kind == BoxVolumeKindNumber(is); }
inline constexpr bool IsBoxVolumeKindIn(std::int32_t kind, std::initializer_list<BoxVolumeKind> kinds) {
    return IsValueIn(kind, kinds);
}
// Whether a box kind lies from first to last, both included.
inline constexpr bool IsBoxVolumeKindFrom(std::int32_t kind, BoxVolumeKind first, BoxVolumeKind last) {
    return kind >= BoxVolumeKindNumber(first) && kind <= BoxVolumeKindNumber(last);
}
inline constexpr bool IsWallBoxVolume(std::int32_t kind) {
    return IsBoxVolumeKindFrom(kind, BoxVolumeKind::Wall, BoxVolumeKind::LastWall);
}
// The walls and the ceiling (1 to 9).
inline constexpr bool IsWallOrCeilingBoxVolume(std::int32_t kind) {
    return IsBoxVolumeKindFrom(kind, BoxVolumeKind::Wall, BoxVolumeKind::Ceiling);
}
inline constexpr bool IsSlopeBoxVolume(std::int32_t kind) {
    return IsBoxVolumeKindFrom(kind, BoxVolumeKind::Slope, BoxVolumeKind::LastSlope);
}
// The slopes along the first diagonal (11 and 12) as against the second (13 and 14).
inline constexpr bool IsFirstDiagonalSlope(std::int32_t kind) {
    return kind >= BoxVolumeKindNumber(BoxVolumeKind::Slope) &&
           kind < BoxVolumeKindNumber(BoxVolumeKind::SecondDiagonalSlope);
}
inline constexpr bool IsRampBoxVolume(std::int32_t kind) {
    return IsBoxVolumeKindFrom(kind, BoxVolumeKind::Ramp, BoxVolumeKind::LastRamp);
}

inline constexpr int kBoxVolumeSlots = 55;
inline constexpr int kBoxVolumeFileSlots = 50;  // slots the object file writes and reads
struct BoxVolumeArrays {
    std::int32_t count = 0;
    std::array<std::int32_t, kBoxVolumeSlots> kind{};
    std::array<std::int32_t, kBoxVolumeSlots> x1{};
    std::array<std::int32_t, kBoxVolumeSlots> y1{};
    std::array<std::int32_t, kBoxVolumeSlots> z1{};
    std::array<std::int32_t, kBoxVolumeSlots> x2{};
    std::array<std::int32_t, kBoxVolumeSlots> y2{};
    std::array<std::int32_t, kBoxVolumeSlots> z2{};
    std::array<std::int32_t, kBoxVolumeSlots> editorValue{};  // the editor's own, 0 from a file
};
inline BoxVolumeArrays BoxVolumes;

// ---------------------------------------------------------------------------
// Placed map pieces: kind 1-20, 21-40, 41-60 name a row of prop set A, B or C; 0 free.
// ---------------------------------------------------------------------------
inline constexpr int kPlacedPieceArraySize = 282;
inline constexpr int kPlacedPieceSlots = 280;  // slots 0..279 used
struct PlacedPieceArrays {
    std::int32_t count = 0;  // pieces added
    std::array<std::int32_t, kPlacedPieceArraySize> kind{};
    std::array<std::int32_t, kPlacedPieceArraySize> facing{};  // 0,2,4,6,8 or degrees 10 and up
    std::array<float, kPlacedPieceArraySize> x{};
    std::array<float, kPlacedPieceArraySize> y{};
    std::array<float, kPlacedPieceArraySize> z{};
    std::array<float, kPlacedPieceArraySize> sizeValue{};
    std::array<std::int8_t, kPlacedPieceArraySize> visibilityMode{};
    std::array<std::int8_t, kPlacedPieceArraySize> editorHidden{};  // nonzero: not saved
    std::array<std::int8_t, kPlacedPieceArraySize> noShadow{};      // -1: no shadow-map pass
    std::array<std::uint8_t, kPlacedPieceArraySize> editorMark{};   // 1: marked for a group move
};
inline PlacedPieceArrays PlacedPieces;

// ---------------------------------------------------------------------------
// Area objects (AreaObjectKind in wpp; 0 = empty row) and their five story conditions
// (type 60 tests rpg, 1..19 srpg[type]; a bound below 0 is open).
// ---------------------------------------------------------------------------
// The kinds of area object (wpp), by the design's number. Kinds 11-15 are the locked forms
// of kinds 1-5 (14 is also the story choice), unlocked to kind - 10 once the room is clear.
enum class AreaObjectKind : std::int32_t {
    None = 0,
    Warp = 1,
    StagedWarp = 2,
    SavePoint = 3,
    WalkInWarp = 5,
    GraspingHand = 6,
    OldEventObject = 7,
    EventObject = 8,
    Shop = 9,
    FirstLocked = 11,
    StoryChoice = 14,
    LastLocked = 15,
    TriggerAnywhere = 20,
    TriggerAcrossX = 21,
    TriggerAcrossZ = 22,
    Conversation = 25,
    TriggerOnceClear = 30,
    BackOnceClear = 31,
    ExitByRpg = 32,
    ExitBySrpg2 = 33,
    ExitBySrpg7 = 34,
    ExitOnceClear = 35,
    StepExitOnceClear = 36,
    TriggerOnceEnemy = 39,
    ItemChest = 40,
    CardChest = 41,
    MoneyChest = 42,
    FragmentChest = 43,
    EquipmentChest = 44,
    MedalChest = 45,
    Collectable = 52,
    JumpPad = 70,
    WhirlingHand = 72,
    SetPiece = 77,
    Unnamed110 = 110,  // the editor names the enemy of its first parameter (70 and up)
    Door = 90,
    OpeningDoor = 91,
    OpenDoor = 92,
    ShutDoor = 94,
    DoorOnceClear = 95,
    CameraMarker = 118,
    Enemy = 120,
    EnemyOneInThree = 121,
    EnemyWhenNear = 122,
    EnemyOnSteppingStones = 123,
    SummonJ = 126,
    SummonI = 127,
    SummonA = 128,
    SummonB = 129,
    MovingFloor = 150,
    VerticalMovingFloor = 151,
    LastMovingFloor = 159,
    FixedEventCamera = 170,
    MovingEventCamera = 171,
    WalkTarget = 300,
    BlackCurtain = 310,
    ConditionalExit = 320,
    StepConditionalExit = 322,
    EpisodeClear = 329,
};
inline constexpr std::int32_t ObjectKindNumber(AreaObjectKind kind) { return static_cast<std::int32_t>(kind); }
inline constexpr bool ObjectKindIn(std::int32_t kind, AreaObjectKind first, AreaObjectKind last) {
    return kind >= ObjectKindNumber(first) && kind <= ObjectKindNumber(last);
}
// Whether a wpp value is the given kind, or one of the given kinds.
inline constexpr bool IsObjectKind(std::int32_t kind, AreaObjectKind is) { return kind == ObjectKindNumber(is); }
inline constexpr bool IsObjectKindIn(std::int32_t kind, std::initializer_list<AreaObjectKind> kinds) {
    return IsValueIn(kind, kinds);
}
// The locked forms of kinds 1 to 5 (11 to 15); unlocking takes kLockedKindStep off.
inline constexpr std::int32_t kLockedKindStep = 10;
inline constexpr bool IsLockedObjectKind(std::int32_t kind) {
    return ObjectKindIn(kind, AreaObjectKind::FirstLocked, AreaObjectKind::LastLocked);
}
// The event triggers and the conversation (20 to 25).
inline constexpr bool IsEventTriggerKind(std::int32_t kind) {
    return ObjectKindIn(kind, AreaObjectKind::TriggerAnywhere, AreaObjectKind::Conversation);
}
// The chests (40 to 45).
inline constexpr bool IsChestKind(std::int32_t kind) {
    return ObjectKindIn(kind, AreaObjectKind::ItemChest, AreaObjectKind::MedalChest);
}
// The spawners the event script wakes (126 to 129).
inline constexpr bool IsEventSummonerKind(std::int32_t kind) {
    return ObjectKindIn(kind, AreaObjectKind::SummonJ, AreaObjectKind::SummonB);
}
// The condition types of condType: 1 to 19 test the district byte srpg[type], the progress
// type tests rpg; 0 is an unused condition.
inline constexpr std::int32_t kConditionTypeProgress = 60;
inline constexpr bool IsDistrictConditionType(std::int32_t type) { return type >= 1 && type <= 19; }
inline constexpr int kAreaObjectRows = 60;
inline constexpr int kConditionStride = 7;  // rows of 7 entries, 5 used
inline constexpr int kConditionsPerObject = 5;
struct AreaObjectArrays {
    std::array<std::int32_t, kAreaObjectRows> wpp{};   // kind
    std::array<std::int32_t, kAreaObjectRows> wpno{};  // object number
    std::array<std::int32_t, kAreaObjectRows> wjm{};   // first parameter
    std::array<std::int32_t, kAreaObjectRows> wjs{};   // second parameter
    std::array<std::int32_t, kAreaObjectRows> wjh{};   // third parameter
    std::array<std::int32_t, kAreaObjectRows> progressParam{};  // set by the room definitions only
    std::array<float, kAreaObjectRows> wpx{};
    std::array<float, kAreaObjectRows> wpy{};
    std::array<float, kAreaObjectRows> wpz{};
    std::array<float, kAreaObjectRows> jx{};  // second point
    std::array<float, kAreaObjectRows> jy{};
    std::array<float, kAreaObjectRows> jz{};
    std::array<std::array<std::int32_t, kConditionStride>, kAreaObjectRows> condType{};
    std::array<std::array<std::int32_t, kConditionStride>, kAreaObjectRows> condMin{};
    std::array<std::array<std::int32_t, kConditionStride>, kAreaObjectRows> condMax{};
    std::array<std::int32_t, kAreaObjectRows> loadedKind{};  // kind as read, before the entry filter
    std::array<std::uint8_t, kAreaObjectRows> conditionFailed{};  // 1: hidden and inactive
    std::array<float, kAreaObjectRows> floorX{};
    std::array<float, kAreaObjectRows> floorY{};
    std::array<float, kAreaObjectRows> floorZ{};
    std::array<std::uint8_t, kAreaObjectRows> floorState{};
};
inline AreaObjectArrays AreaObjects;

// ---------------------------------------------------------------------------
// Tile grids of 500-unit tiles [row][column], 165 bytes a row; the room's tiles are rows
// and columns 40 to 79 + 2 x MapSize. AreaGridLayers is the image of the grid file
// (layer A kinds, layer B quarter-turn codes 0, 2, 4, 6) that the editor writes back.
// ---------------------------------------------------------------------------
inline constexpr int kGridStride = 165;
inline constexpr int kGridRowsUsed = 160;
using TileGrid = std::array<std::array<std::uint8_t, kGridStride>, kGridStride>;
struct AreaGridLayerArrays {
    TileGrid kind{};
    TileGrid turn{};
};
inline AreaGridLayerArrays AreaGridLayers;
inline TileGrid TileKindGrid{};
inline TileGrid TileTurnGrid{};

// ---------------------------------------------------------------------------
// The coarse block grid of 1000-unit blocks [row][column], 80 x 80 used. Row is the x
// index, column the z index.
// ---------------------------------------------------------------------------
inline constexpr int kBlockGridStride = 85;
inline constexpr int kBlockGridUsed = 80;
using BlockGrid = std::array<std::array<std::int32_t, kBlockGridStride>, kBlockGridStride>;
inline std::int8_t BlockGridPresent = 0;
inline BlockGrid BlockGridKind{};
inline BlockGrid BlockGridHeight{};
inline BlockGrid BlockGridEdge{};
inline BlockGrid BlockGridMark{};

inline void ResetRoomData() {
    BoxVolumes = {};
    PlacedPieces = {};
    AreaObjects = {};
    AreaGridLayers = {};
    TileKindGrid = {};
    TileTurnGrid = {};
    BlockGridPresent = 0;
    BlockGridKind = {};
    BlockGridHeight = {};
    BlockGridEdge = {};
    BlockGridMark = {};
}
