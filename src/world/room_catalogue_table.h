#pragma once
// Fixed data of the room definitions: one row per built-in room (or per range of rooms that
// share one set-up), the enemies the rooms start with, and the editor-made rooms. A field
// left at its default is not written by the definition, so the room keeps what area entry
// reset it to (or, for the scenery loaders, what the slot already holds).
#include <array>
#include <cstdint>
#include <limits>
#include <span>

// ---------------------------------------------------------------------------
// Small optional values, so a row names only what the room sets.
// ---------------------------------------------------------------------------
struct OptionalFloat {
    bool set = false;
    float value = 0.0f;
};
struct OptionalSpan {  // a room limit pair: low bound (the negated L) and upper bound
    bool set = false;
    float low = 0.0f, high = 0.0f;
};
struct OptionalVector {
    bool set = false;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};
struct OptionalBox {
    bool set = false;
    float minX = 0.0f, minY = 0.0f, minZ = 0.0f, maxX = 0.0f, maxY = 0.0f, maxZ = 0.0f;
};
struct OptionalZone {  // a fixed camera zone: eye and point looked at
    bool set = false;
    float eyeX = 0.0f, eyeY = 0.0f, eyeZ = 0.0f, lookX = 0.0f, lookY = 0.0f, lookZ = 0.0f;
};
struct OptionalPoint2 {
    bool set = false;
    std::int32_t x = 0, y = 0;
};

constexpr OptionalFloat Value(float v) { return {true, v}; }
constexpr OptionalSpan Span(float low, float high) { return {true, low, high}; }
constexpr OptionalVector Dir(float x, float y, float z) { return {true, x, y, z}; }
constexpr OptionalBox Box(float minX, float minY, float minZ, float maxX, float maxY, float maxZ) {
    return {true, minX, minY, minZ, maxX, maxY, maxZ};
}
constexpr OptionalZone Zone(float ex, float ey, float ez, float lx, float ly, float lz) {
    return {true, ex, ey, ez, lx, ly, lz};
}
constexpr OptionalPoint2 Cursor(std::int32_t x, std::int32_t y) { return {true, x, y}; }

// Where a definition puts the heroine: not at all (kept), at the origin through the player
// record's reset (always (0, 0, 1.0)), or at an explicit point.
enum class HeroinePlacement : std::uint8_t { Kept, Origin, Point };
struct HeroineSpot {
    HeroinePlacement placement = HeroinePlacement::Kept;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};
constexpr HeroineSpot At(float x, float y, float z) { return {HeroinePlacement::Point, x, y, z}; }
inline constexpr HeroineSpot kOrigin{HeroinePlacement::Origin};

inline constexpr std::int32_t kAnyRoomLow = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kAnyRoomHigh = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kNotLoaded = -1;  // scenery loader not called
inline constexpr std::int32_t kKeepFoot = -1;  // FootSoundTable entry not written

// Bits of skillClear: SkillUseCounters [0], [1], [2] := 0.
inline constexpr std::uint8_t kSkill0 = 1, kSkill1 = 2, kSkill2 = 4;
inline constexpr std::uint8_t kSkillAll = kSkill0 | kSkill1 | kSkill2;

// ---------------------------------------------------------------------------
// A built-in room (area below 200). The first row whose area matches and whose room range
// holds smap defines the room; rooms of an area-wide set-up come after the rooms of their
// own in the table.
// ---------------------------------------------------------------------------
struct BuiltInRoomRow {
    std::int32_t area = 0;
    std::int32_t firstRoom = 0;
    std::int32_t lastRoom = 0;
    const char* stage = nullptr;  // stage model path, nullptr none
    float scale = 0.0f;           // uniform stage scale, 0 no scale call
    std::int32_t hiddenMesh = -1;  // stage mesh hidden after the load, -1 none
    const char* secondStage = nullptr;  // second stage model (no scale call)
    const char* nameJp = nullptr;  // nullptr: the reset name stays
    const char* nameEn = nullptr;
    std::int32_t music = 0;       // BgmRequest, 0 the reset track stays
    std::int32_t titleMusic = 0;  // the track instead while the title page is current, 0 none
    HeroineSpot heroine{};
    std::int8_t fog = 0;  // RoomFogPreset, 0 the reset preset stays
    std::int32_t farView = kNotLoaded;
    std::int32_t propA = kNotLoaded, propB = kNotLoaded, propC = kNotLoaded;
    std::int32_t special = kNotLoaded;
    std::int32_t shadow = 0;  // shadow mode word, 0 the reset mode stays
    OptionalVector light{};
    OptionalBox shadowBox{};
    OptionalSpan x{}, z{};  // room limits as bounds
    OptionalFloat ceiling{}, water{}, enemyFloor{};
    float cameraCeiling = 0.0f;   // 0 no limit (the reset)
    float cameraDistance = 0.0f;  // 0 the reset distance stays
    float step = 0.0f;            // 0 the reset step height stays
    std::int8_t walls = 0;
    std::array<std::int32_t, 5> feet{kKeepFoot, kKeepFoot, kKeepFoot, kKeepFoot, kKeepFoot};
    std::int8_t quiet = 0;
    std::int8_t noMinimap = 0;
    std::int8_t particles = 0;
    std::int8_t overlay = 0;
    std::int8_t escapeLock = 0;
    std::int8_t town = 0;
    std::int32_t lockedBox = 0;  // 0: the reset -1 stays
    std::int8_t battleTimer = 0;
    std::int8_t boxCameras = 0;
    std::int8_t ccp = 0;
    OptionalZone zone0{}, zone1{};
    std::array<const char*, 3> backdrops{nullptr, nullptr, nullptr};
    std::int8_t backdropMode = 0;
    bool basisHoldZero = false;
    bool zoneEyeAlongX = false;  // zoneEye of MoveBasis := (1, 0, 0)
    std::uint8_t skillClear = 0;
    std::int32_t row3Progress = 0;  // 0: object row 3 keeps its value
    OptionalPoint2 fieldMapCursor{};
    std::int8_t transitionType = 0;       // 0: as left
    std::int8_t transitionCounter = -1;   // -1: as left
};

// An enemy a room starts with; every row whose area matches and whose range holds the room
// spawns, in table order.
struct RoomEnemyRow {
    std::int32_t area;
    std::int32_t firstRoom;
    std::int32_t lastRoom;
    std::int32_t kind;
    float x, y, z;
    std::int32_t facing;  // degrees
};

// An enemy of a room that picks its enemies by chance or by the frame phase at entry.
// `rolls` has bit v set for every roll value v the row applies to; `phaseLow` and
// `phaseHigh` bound the frame phase (low included, high excluded); `from` narrows the row
// to where the heroine came from. Rows are tested in table order.
enum class ComingFrom : std::uint8_t { Anywhere, FromGoldFurnace, NotFromGoldFurnace, FromRoom36, NotFromRoom36 };
struct ChanceEnemyRow {
    std::int32_t area;
    std::int32_t room;
    std::uint32_t rolls;
    float phaseLow, phaseHigh;
    ComingFrom from;
    std::int32_t kind;
    float x, y, z;
    std::int32_t facing;
};
constexpr std::uint32_t Rolls(int a) { return 1u << a; }
constexpr std::uint32_t Rolls(int a, int b) { return (1u << a) | (1u << b); }
inline constexpr std::uint32_t kAnyRoll = 0xFFFFFFFFu;

// An editor-made room (area 200 and up). Loader ids of kNotLoaded leave the loader uncalled.
struct EditorRoomRow {
    std::int32_t area;
    std::int32_t firstRoom;
    std::int32_t lastRoom;
    std::int8_t mapSize;
    const char* stage;  // nullptr: no stage model
    float scale;
    std::int32_t farView;
    std::int8_t walls;
    std::int8_t particles;
    std::int8_t fog;
    std::int32_t propA;
    std::int32_t largeObject;
    std::int32_t largeObjectAlt;
    std::int32_t mob;
    std::int32_t box;
    const char* nameJp;  // nullptr: unchanged
    std::int32_t music;
    std::int32_t titleMusic;  // 0 none
    std::int8_t boxCameras;   // RoomMarkerMode, 0 the reset stays
};

// Rows of areas 1 to 17 and of areas 20 to 35 (each in the order the rooms are looked up).
std::span<const BuiltInRoomRow> BuiltInRoomRowsLow();
std::span<const BuiltInRoomRow> BuiltInRoomRowsHigh();
std::span<const RoomEnemyRow> BuiltInRoomEnemyRowsLow();
std::span<const RoomEnemyRow> BuiltInRoomEnemyRowsHigh();
// The monster rooms of area 20 (rooms 38 to 40 share one list, keyed as room 40), the
// looping street of area 31, and the rooms of areas 7 and 9 that go by the frame phase.
std::span<const ChanceEnemyRow> ChanceEnemyRows();
std::span<const EditorRoomRow> EditorRoomRows();
std::span<const RoomEnemyRow> EditorRoomEnemyRows();
