#pragma once
// The west half of the short episode: the village road and the forest path (area 30) and the
// back-street quarter (area 31). Each room has its stage at the path and scale its row names,
// its object and grid files, and the scenery, music and event files the rooms use.
#include <cstdint>
#include <span>
#include <string>

#include "make-starter-data/common/room_files.h"
#include "story/story_state.h"

// How a west room looks; the stage builder shapes each kind.
enum class WestLook : std::int8_t {
    VillageRoad,   // a road through fields and the village houses
    ForestPath,    // a path between pines
    Lane,          // a back street between old wooden houses, lanterns along it
    Warehouse,     // a plank hall of crates
    Courtyard,     // a walled stone square, clear in the middle
    Dojo,          // a wooden training hall
    Banquet,       // a tatami hall of low tables
    EndlessStreet, // a crossroads of identical blocks
    Stairs,        // a lower lane, a ramp and an upper walk
    Upstairs,      // a room of shoji on the floor above
    Corridor,      // a long roofed walk
};

// A raised floor: [x0, x1] x [z0, z1] at height y, reached by a ramp along z from z0 - ramp.
struct WestTerrace {
    float x0, x1, z0, z1, y, ramp;
};

struct WestRoomPlan {
    std::int32_t area, room;
    const char* stagePath;  // as the room row names it
    float scale;            // the scale the room row loads it at
    const char* frameName;  // the frame of the visible room
    WestLook look;
    float x0, x1, z0, z1;   // the floor inside the walls, world units
    float wallHeight;
    WestTerrace terrace;    // y 0: none
    bool particles;         // a grade frame of lamplight pools
};
std::span<const WestRoomPlan> WestRoomPlans();
const WestRoomPlan* FindWestRoomPlan(std::int32_t area, std::int32_t room);

// The object file contents of a west room (empty for a room that is not one).
RoomFileContents WestRoomFile(std::int32_t area, std::int32_t room);
RoomFileContents VillageRoomFile(std::int32_t room);
RoomFileContents BackstreetRoomFile(std::int32_t room);

// The stage model of a plan (exits of every room on that stage get a gate).
std::string WestStageText(const WestRoomPlan& plan);

// Writes every west stage with its textures, the object and grid files, the scenery models
// and the event files.
bool WriteWestWorld(const std::string& folder);
bool WriteWestScenery(const std::string& folder);
bool WriteWestEvents(const std::string& folder);

// Object kinds and condition types the west rooms use.
namespace west {
inline constexpr std::int32_t kSavePoint = 3, kExit = 5, kShop = 9, kItemChest = 40, kCardChest = 41,
                              kMoneyChest = 42, kFragmentChest = 43, kTriggerAnywhere = 20,
                              kTriggerAcrossX = 21, kTriggerAcrossZ = 22, kConversation = 25, kExitOnceClear = 35,
                              kStepExitOnceClear = 36, kSetPiece = 77, kEpisodeClear = 329;
inline constexpr std::int32_t kStory = kDistrictShortEpisode;  // condition type: the short episode's progress
inline constexpr std::int32_t kOpen = -1;  // an open bound
inline constexpr std::int32_t kFacePlusZ = 8, kFaceMinusZ = 2, kFacePlusX = 6, kFaceMinusX = 4;
}  // namespace west

// Object records of the west rooms (points in world units).
namespace west {
RoomObject Exit(WorldPoint at, std::int32_t area, std::int32_t room, std::int32_t facing, WorldPoint arrival,
                std::vector<RoomCondition> conditions = {});
// An exit onto the field map, its cursor on `spot`.
RoomObject FieldMapExit(WorldPoint at, std::int32_t spot, std::vector<RoomCondition> conditions = {});
RoomObject SavePoint(WorldPoint at);
// A chest of `kind` (40-44), box number `box`, its contents `contents`.
RoomObject Chest(std::int32_t kind, WorldPoint at, std::int32_t box, std::int32_t contents);
// An event trigger or a conversation: event file, entry, the story value it raises the
// progress to (0 none), and the progress range it plays in.
RoomObject Story(std::int32_t kind, WorldPoint at, std::int32_t file, std::int32_t entry, std::int32_t raiseTo,
                 std::int32_t from, std::int32_t to);
// A condition on the episode's progress: from `from` to `to` (kOpen an open bound).
RoomCondition Progress(std::int32_t from, std::int32_t to);
}  // namespace west
