#pragma once
// The west half of the short episode: the village road and the forest path (area 30) and the
// back-street quarter (area 31). Its rooms are rows of world/west/west_room_table.cpp built by
// the one room builder (world/room_builder.h) with the looks below; its scenery and event files
// are written beside them.
#include <cstdint>
#include <string>

#include "make-starter-data/world/room_builder.h"

// How a west room looks; the west's look functions shape each.
enum class WestLook : std::int8_t {
    VillageRoad,   // a road through fields and the village houses
    ForestPath,    // a path between pines
    Lane,          // a back street between old wooden houses, lanterns along it
    Warehouse,     // a plank hall of crates
    Courtyard,     // a walled stone square, clear in the middle
    StreetSquare,  // the same arena as open street among houses
    Dojo,          // a wooden training hall
    Banquet,       // a tatami hall of low tables
    EndlessStreet, // a crossroads of identical blocks
    Stairs,        // a lower lane, a ramp and an upper walk
    Upstairs,      // a room of shoji on the floor above
    Corridor,      // a long roofed walk
};

// The look functions of the west (world/west/west_stages.cpp) and its textures (west_kit.cpp).
StageParts WestStageParts(const StagePlan& plan);
std::string WestStageText(const StagePlan& plan, const StageParts& parts);
bool WriteWestTextures(const std::string& folder, const std::string& modelFolder);

constexpr StageLook WestLookOf(WestLook look) {
    return {WestStageParts, WestStageText, WriteWestTextures, static_cast<std::int32_t>(look)};
}
inline constexpr StageLook kVillageRoadLook = WestLookOf(WestLook::VillageRoad);
inline constexpr StageLook kForestPathLook = WestLookOf(WestLook::ForestPath);
inline constexpr StageLook kLaneLook = WestLookOf(WestLook::Lane);
inline constexpr StageLook kWarehouseLook = WestLookOf(WestLook::Warehouse);
inline constexpr StageLook kCourtyardLook = WestLookOf(WestLook::Courtyard);
inline constexpr StageLook kStreetSquareLook = WestLookOf(WestLook::StreetSquare);
inline constexpr StageLook kDojoLook = WestLookOf(WestLook::Dojo);
inline constexpr StageLook kBanquetLook = WestLookOf(WestLook::Banquet);
inline constexpr StageLook kEndlessStreetLook = WestLookOf(WestLook::EndlessStreet);
inline constexpr StageLook kStairsLook = WestLookOf(WestLook::Stairs);
inline constexpr StageLook kUpstairsLook = WestLookOf(WestLook::Upstairs);
inline constexpr StageLook kCorridorLook = WestLookOf(WestLook::Corridor);

// Writes the west's scenery models (far views, prop sets, the set-piece model); its event
// files are world/west/event_30_table.cpp and event_31_table.cpp.
bool WriteWestScenery(const std::string& folder);
