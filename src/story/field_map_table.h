#pragma once
// The field-map spots: where each marker sits and which room each spot leads to.
#include <array>
#include <cstdint>

struct FieldMapSpotPlaceRow {
    std::int32_t spot;
    std::int32_t style;  // marker style 1 or 2
    std::int32_t x, y;   // screen position
};

struct FieldMapDestinationRow {
    std::int32_t spot;
    std::int32_t area;   // lmap
    std::int32_t room;   // smap
    std::int8_t facing;  // DirectionCode
    float x, y, z;
};

// The spots of the main-episode map.
extern const std::array<FieldMapSpotPlaceRow, 16> FieldMapMainSpots;
// The spots of the short-episode map.
extern const std::array<FieldMapSpotPlaceRow, 4> FieldMapShortSpots;
extern const std::array<FieldMapDestinationRow, 20> FieldMapDestinations;
