#pragma once
// The rooms of the short episode's areas (30 to 35) as the room catalogue names them: each row
// with a stage of its own, and an area's every-room row standing for its room 0 where no row
// names that room.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "world/room_catalogue_table.h"

struct EpisodeRoom {
    std::int32_t area, room;
    bool noMinimap;  // the catalogue's row turns the minimap off
};

inline std::vector<EpisodeRoom> EpisodeRooms() {
    const auto inEpisode = [](const BuiltInRoomRow& row) { return row.area >= 30 && row.area <= 35 && row.stage != nullptr; };
    std::vector<EpisodeRoom> rooms;
    std::set<std::pair<std::int32_t, std::int32_t>> named;
    for (const BuiltInRoomRow& row : BuiltInRoomRowsHigh()) {
        if (!inEpisode(row) || row.firstRoom != row.lastRoom) continue;
        named.insert({row.area, row.firstRoom});
        rooms.push_back({row.area, row.firstRoom, row.noMinimap != 0});
    }
    for (const BuiltInRoomRow& row : BuiltInRoomRowsHigh()) {
        if (!inEpisode(row) || row.firstRoom == row.lastRoom || named.contains({row.area, 0})) continue;
        named.insert({row.area, 0});
        rooms.push_back({row.area, 0, row.noMinimap != 0});
    }
    return rooms;
}
