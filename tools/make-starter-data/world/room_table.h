#pragma once
// The one room table of the starter world: every district's rows (the town's, the west's, the
// east's), in that order. A room is one row of its district's *_room_table.cpp; the builder
// (world/room_builder.h) writes every row, and the tests walk this table through the game.
#include <cstdint>
#include <span>
#include <vector>

#include "make-starter-data/world/room_rows.h"

// Every row, district by district.
const std::vector<RoomRow>& StarterRoomRows();
// The row of (area, room), nullptr when the starter world has no such room.
const RoomRow* FindStarterRoom(std::int32_t area, std::int32_t room);

// Each district's rows, in its own table.
std::span<const RoomRow> TownRoomRows();
std::span<const RoomRow> WestRoomRows();
std::span<const RoomRow> EastRoomRows();
