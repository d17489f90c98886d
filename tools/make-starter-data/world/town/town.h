#pragma once
// The town of a new game's first steps (area 1): the station's east aisle (room 10, where a
// new game starts), the main street (room 0) and the shopping mall (room 5). Its rooms are rows
// of world/town/town_room_table.cpp built by the one room builder with the looks below.
#include <cstdint>
#include <string>

#include "make-starter-data/common/textures.h"
#include "make-starter-data/world/room_builder.h"

enum class TownLook : std::int8_t {
    StationAisle,  // a concourse by the station, a ramp down to the street with its kiosk and lamps
    MainStreet,    // shops on the west side, a raised terrace on the east
    ShoppingMall,  // an arcade under a glass roof between two rows of shops
};

// The look functions of the town (world/town/town_stages.cpp); its textures are the stages'
// common ones (common/textures.h).
StageParts TownStageParts(const StagePlan& plan);
std::string TownStageText(const StagePlan& plan, const StageParts& parts);

constexpr StageLook TownLookOf(TownLook look) {
    return {TownStageParts, TownStageText, WriteWorldTextures, static_cast<std::int32_t>(look)};
}
inline constexpr StageLook kStationAisleLook = TownLookOf(TownLook::StationAisle);
inline constexpr StageLook kMainStreetLook = TownLookOf(TownLook::MainStreet);
inline constexpr StageLook kShoppingMallLook = TownLookOf(TownLook::ShoppingMall);
