#pragma once
// The rooms of the shrine, its corrupted twin, the last road and its stage (areas 32 to 35):
// stage path and scale as the room rows name them, the stage each is built with, and the
// object file that makes the road and the story through them.
#include <cstdint>
#include <span>
#include <string>

#include "make-starter-data/common/room_files.h"

struct EastRoomRow {
    std::int32_t area, room;
    const char* stagePath;  // as the room row names it (a `.mv1` gets its stand-in beside it)
    float scale;
    std::string (*stage)();
    RoomFileContents (*file)();
};
std::span<const EastRoomRow> EastRooms();

// The object file contents of an east room (empty for any other room).
RoomFileContents EastRoomFile(std::int32_t area, std::int32_t room);

// Chest numbers of the east rooms lie in 390..419 (RoomFlagCodes groups 65-69).
inline constexpr std::int32_t kEastFirstChest = 390, kEastLastChest = 419;

// Writes every east stage (each shared file once) with its textures, and every east room's
// object and grid file, the scenery and the event files.
bool WriteEastWorld(const std::string& folder);
