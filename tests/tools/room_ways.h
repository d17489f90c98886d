#pragma once
// The ways into the rooms of the starter world, read from the generator's one room table and the
// game's field-map table, never typed: every way out of every row (its arrival point and facing
// in the room it leads to, at a progress of the short episode where the way is open) and every
// spot of the short episode's field map. The tests that enter rooms take their places from here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "make-starter-data/world/room_builder.h"
#include "make-starter-data/world/room_table.h"
#include "story/field_map_table.h"
#include "story/story_state.h"

// The progress of the short episode at which each room is entered when the way in asks for none:
// a value of the time she walks there, at which no trigger of the room plays on her arrival
// (the town's rooms, before the episode, at 0).
struct RoomProgress {
    std::int32_t area, room;
    std::int8_t story;
};
inline constexpr RoomProgress kRoomProgress[] = {
    {1, 10, 0},     {1, 0, 0},      {1, 5, 0},      {30, 0, 10},    {30, 1, 20},    {31, 0, 21},
    {31, 2, 22},    {31, 3, 22},    {31, 4, 22},    {31, 5, 22},    {31, 6, 22},    {31, 7, 22},
    {31, 8, 25},    {31, 9, 30},    {31, 10, 30},   {31, 11, 35},   {31, 12, 30},   {31, 13, 30},
    {31, 14, 30},   {31, 15, 30},   {31, 16, 30},   {31, 17, 35},   {31, 18, 35},   {31, 20, 27},
    {31, 25, 30},   {32, 0, 36},    {32, 1, 36},    {32, 2, 37},    {32, 9002, 37}, {32, 9003, 37},
    {32, 3, 37},    {32, 4, 40},    {33, 0, 60},    {33, 1, 60},    {33, 2, 61},    {33, 3, 62},
    {33, 4, 62},    {35, 0, 64},    {34, 0, 66},    {34, 1, 73},
};
inline std::int8_t ProgressIn(std::int32_t area, std::int32_t room) {
    for (const RoomProgress& r : kRoomProgress) {
        if (r.area == area && r.room == room) return r.story;
    }
    ADD_FAILURE() << "no progress for room " << area << "/" << room;
    return 0;
}

// One way into a room: where she arrives, facing where, with the progress of the short episode
// at a value where the way is open; `from` names the rooms whose ways lead there.
struct WayIn {
    std::int32_t area, room;
    WorldPoint at;
    std::int32_t facing;
    std::int8_t story;
    std::string from;
};

// The room's own progress for the way in, held within the progress the way asks for.
inline std::int8_t ProgressThrough(const RoomObjectRow& o) {
    std::int32_t story = ProgressIn(o.to.area, o.to.room);
    if (o.when.type == kDistrictShortEpisode) {
        if (o.when.min >= 0) story = std::max(story, o.when.min);
        if (o.when.max >= 0) story = std::min(story, o.when.max);
    }
    return static_cast<std::int8_t>(story);
}

// Every way in, once each (the rooms it is taken from joined in `from`): the ways out of every
// row that lead into a room (not onto the field map), then the field map's spots.
inline std::vector<WayIn> WaysIn() {
    std::vector<WayIn> out;
    for (const RoomRow& row : StarterRoomRows()) {
        const std::string name = std::to_string(row.area) + "/" + std::to_string(row.room);
        for (const RoomObjectRow& o : row.objects) {
            if (!IsWayOut(o.kind) || o.to.area < 0) continue;
            const WayIn way{o.to.area, o.to.room, o.arrival, DirectionNumber(o.facing), ProgressThrough(o), name};
            const auto same = std::find_if(out.begin(), out.end(), [&](const WayIn& w) {
                return w.area == way.area && w.room == way.room && w.at.x == way.at.x && w.at.y == way.at.y &&
                       w.at.z == way.at.z && w.facing == way.facing && w.story == way.story;
            });
            if (same != out.end()) same->from += ", " + name;
            else out.push_back(way);
        }
    }
    for (const FieldMapSpotPlaceRow& spot : FieldMapShortSpots) {
        for (const FieldMapDestinationRow& d : FieldMapDestinations) {
            if (d.spot != spot.spot) continue;
            out.push_back({d.area, d.room, {d.x, d.y, d.z}, d.facing, ProgressIn(d.area, d.room),
                           "the field map (spot " + std::to_string(d.spot) + ")"});
        }
    }
    return out;
}
inline std::vector<WayIn> WaysInto(std::int32_t area, std::int32_t room) {
    std::vector<WayIn> into;
    for (const WayIn& w : WaysIn()) {
        if (w.area == area && w.room == room) into.push_back(w);
    }
    return into;
}
// The first way into (area, room); a failure when there is none.
inline WayIn FirstWayInto(std::int32_t area, std::int32_t room) {
    const std::vector<WayIn> into = WaysInto(area, room);
    if (into.empty()) {
        ADD_FAILURE() << "no way into " << area << "/" << room;
        return {area, room, {}, DirectionNumber(DirectionCode::Up), ProgressIn(area, room), ""};
    }
    return into.front();
}
