// The starter rooms: area, room, and the stage path and scale of the room's row.
#include "make-starter-data/world/town/town_rooms.h"

namespace {

constexpr StarterRoomRow kRooms[] = {
    {1, 10, ".\\mmap\\mati\\mati_10.mqo", 10.0f},
    {1, 0, ".\\mmap\\mati\\mati_01.mqo", 5.0f},
    {1, 5, ".\\mmap\\blue\\dpot_01.mqo", 10.0f},
};

}  // namespace

std::span<const StarterRoomRow> StarterRooms() { return kRooms; }
