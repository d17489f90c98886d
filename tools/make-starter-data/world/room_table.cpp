// The one room table: the districts' rows joined in one list.
#include "make-starter-data/world/room_table.h"

// The district tables are copied into one static vector on the first call and not changed
// afterwards, so the pointers FindStarterRoom hands out stay valid; its scan returns the first
// matching row.
const std::vector<RoomRow>& StarterRoomRows() {
    static const std::vector<RoomRow> rows = [] {
        std::vector<RoomRow> all;
        for (const auto district : {TownRoomRows, WestRoomRows, EastRoomRows}) {
            for (const RoomRow& row : district()) all.push_back(row);
        }
        return all;
    }();
    return rows;
}

const RoomRow* FindStarterRoom(std::int32_t area, std::int32_t room) {
    for (const RoomRow& row : StarterRoomRows()) {
        if (row.area == area && row.room == room) return &row;
    }
    return nullptr;
}
