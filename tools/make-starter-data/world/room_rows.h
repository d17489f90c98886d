#pragma once
// The content model of the starter world: a room is one row of its district's table
// (world/<district>/*_room_table.cpp), in the game's own words: its area and room, the look
// its stage is built with, the plan of its floor, its objects (AreaObjectKind, DirectionCode,
// EnemyKind), its placed pieces and its event file. The stage path and scale, the room limits
// and the music come from the game's room catalogue (world/room_catalogue_*_table.cpp); the
// generator never types them again. The one table of every row is world/room_table.h.
#include <cstdint>
#include <span>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/common/room_files.h"
#include "story/story_state.h"
#include "world/room_catalogue_table.h"
#include "world/room_data.h"

struct StagePlan;
struct StageParts;

// How a room's stage is built: the district's look functions (world/room_builder.h gathers the
// parts once and writes every frame from them) and which of the district's looks it is.
struct StageLook {
    // What the stage holds: the solids she meets, the pieces, lights and pools, gathered once.
    StageParts (*parts)(const StagePlan& plan);
    // The stage model's text, every frame drawn from those parts.
    std::string (*stage)(const StagePlan& plan, const StageParts& parts);
    // Writes the district's textures into the stage's model folder.
    bool (*textures)(const std::string& folder, const std::string& modelFolder);
    std::int32_t kind;  // the district's own look (its enum's number)
};

// A room: its area and its number within the area.
struct RoomRef {
    std::int32_t area = 0, room = 0;
};
// A walk-in warp to area -1 opens the short episode's field map with its cursor on `spot`.
constexpr RoomRef FieldMapSpot(std::int32_t spot) { return {-1, spot}; }

// The one story condition an object exists under: the type (kConditionTypeProgress tests
// rpg, 1-19 the district byte srpg[type]) and the range it holds in (kOpenBound: open).
inline constexpr std::int32_t kOpenBound = -1;
struct StoryCondition {
    std::int32_t type = 0, min = kOpenBound, max = kOpenBound;  // type 0: no condition
};
// The short episode's progress, srpg[kDistrictShortEpisode], from `from` to `to`.
constexpr StoryCondition EpisodeProgress(std::int32_t from, std::int32_t to) {
    return {kDistrictShortEpisode, from, to};
}
// The main story's progress rpg from `from` to `to`.
constexpr StoryCondition StoryProgress(std::int32_t from, std::int32_t to) {
    return {kConditionTypeProgress, from, to};
}

// An area object of the room, by what it is to the game. The fields a kind reads:
//   ways out (WalkInWarp, ExitBySrpg7, ExitOnceClear, StepExitOnceClear, ConditionalExit):
//     to, facing, arrival;
//   chests (ItemChest .. EquipmentChest): box, contents;
//   story objects (TriggerAnywhere .. Conversation, TriggerOnceClear): entry of the room's
//     event file, raiseTo;
//   Enemy: enemy, degrees; the summoners (SummonJ .. SummonB): enemy, facing;
//   SetPiece: setPiece.
// Every kind may exist only under `when`.
struct RoomObjectRow {
    AreaObjectKind kind = AreaObjectKind::None;
    WorldPoint at{};
    RoomRef to{};                                 // where a way out leads
    DirectionCode facing = DirectionCode::None;   // the facing she (or a summoned enemy) arrives with
    WorldPoint arrival{};                         // where she arrives
    std::int32_t box = 0;                         // a chest's number (RoomFlagCodes)
    std::int32_t contents = 0;                    // what it holds: an item, a card, an amount, equipment
    std::int32_t entry = 0;                       // the entry of the room's event file it plays
    std::int32_t raiseTo = 0;                     // the progress it raises its condition's value to, 0 none
    EnemyKind enemy{};                            // the enemy it stands for or brings in
    std::int32_t degrees = 0;                     // an enemy's facing in degrees
    std::int32_t setPiece = 0;                    // the set piece's number
    StoryCondition when{};
};

// A raised floor over [x0, x1] x [z0, z1] at height y, reached by a ramp along z that rises
// from z0 - ramp (y 0: none).
struct Terrace {
    float x0 = 0.0f, x1 = 0.0f, z0 = 0.0f, z1 = 0.0f, y = 0.0f, ramp = 0.0f;
};
// The floor inside a stage's walls along x and along z, world units (Span(low, high); an axis
// left unset takes the room limits of the catalogue's row).
struct RoomFloor {
    OptionalSpan x{}, z{};
};

// The settings line of the object file (the game skips it; the map editor writes it): the
// music and the wall method are the room definition's, the particles whether the stage has
// a grade frame; the escape lock and the fog are the definition's too (1 when it sets no fog)
// unless the row gives its own (-1: the definition's).
struct EditorSettings {
    std::int8_t escapeLock = -1;
    std::int8_t fog = -1;
};

struct RoomRow {
    std::int32_t area = 0, room = 0;
    const StageLook* look = nullptr;
    std::int32_t variant = 0;      // a look's variant (the back streets' block, for its lanterns' colour)
    RoomFloor floor{};             // the floor inside the walls (an axis unset: the room limits...
    float wallsOutside = 0.0f;     // ...with the walls standing this far outside them)
    float wallHeight = 0.0f;
    Terrace terrace{};
    bool particles = false;        // a grade frame of pools of light
    std::int32_t events = 0;       // the event file its story objects play (event\eve<NNNN>.txt)
    std::span<const RoomObjectRow> objects{};
    std::span<const RoomPiece> sharedPieces{};  // placed pieces it shares with other rooms, written first...
    std::span<const RoomPiece> pieces{};        // ...and its own
    EditorSettings settings{};
};

// The record an object row is written as (the file's m, s and h by its kind).
RoomObject ObjectRecord(const RoomObjectRow& o, std::int32_t eventFile);
// Whether an object row is a way out into another room or onto the field map.
bool IsWayOut(AreaObjectKind kind);
