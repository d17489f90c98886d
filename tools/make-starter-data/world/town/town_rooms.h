#pragma once
// The rooms of a new game's first steps: area 1 room 10 (where a new game starts) and the
// rooms its exits lead to. Each has a stage model at the path and scale its room row names,
// and an object file and a grid file at the paths the game builds.
#include <cstdint>
#include <span>
#include <string>

#include "make-starter-data/common/room_files.h"

struct StarterRoomRow {
    std::int32_t area;
    std::int32_t room;
    const char* stagePath;  // as the room row names it
    float scale;            // the scale the room row loads it at
};
std::span<const StarterRoomRow> StarterRooms();

// The object file contents of a starter room (empty for a room that is not one).
RoomFileContents StarterRoomFile(std::int32_t area, std::int32_t room);

// Writes every starter room's stage model with its textures, object file and grid file.
bool WriteStarterRooms(const std::string& folder);
