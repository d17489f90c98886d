// The west rooms, one row per line: area, room, stage path and scale (as the room rows name
// them), the room frame's name, the look, the floor inside the walls (x0, x1, z0, z1), the
// wall height, a raised terrace (x0, x1, z0, z1, height, ramp length; height 0 none) and
// whether the stage has a grade frame.
#include "make-starter-data/world/west/west.h"

namespace {

using L = WestLook;
constexpr WestTerrace kFlat{0, 0, 0, 0, 0, 0};

constexpr WestRoomPlan kPlans[] = {
    {30, 0, ".\\mmap\\sandou\\miti_01.mqo", 10.0f, "miti_01", L::VillageRoad, -29500, 9900, -9900, 6750, 4000, kFlat, true},
    {30, 1, ".\\mmap\\taiken\\miti_00.mqo", 10.0f, "miti_00", L::ForestPath, -29500, 9900, -9900, 6750, 4000, kFlat, false},
    {31, 0, ".\\mmap\\taiken\\taiken_00.mqo", 5.0f, "taiken_00", L::Lane, -4350, 6250, -14500, 4250, 4800, kFlat, true},
    {31, 2, ".\\mmap\\taiken\\taiken_02b.mqo", 5.0f, "taiken_02b", L::Lane, -6000, 6000, -6000, 6000, 5200, kFlat, true},
    {31, 3, ".\\mmap\\taiken\\taiken_03b.mqo", 5.0f, "taiken_03b", L::Lane, -7000, 3000, -2500, 2500, 4400, kFlat, true},
    {31, 4, ".\\mmap\\taiken\\taiken_04b.mqo", 5.0f, "taiken_04b", L::Upstairs, -4000, 4000, -4000, 4000, 3200, kFlat, false},
    {31, 5, ".\\mmap\\taiken\\taiken_05b.mqo", 5.0f, "taiken_05b", L::Stairs, -2500, 2500, -6000, 8000, 5000, {-2500, 2500, 3000, 8000, 1500, 3000}, false},
    {31, 6, ".\\map\\taiken\\taiken_06.mqo", 5.0f, "taiken_06", L::Lane, -3000, 3000, -6000, 2000, 4400, kFlat, true},
    {31, 7, ".\\mmap\\taiken\\taiken_07b.mqo", 5.0f, "taiken_07b", L::Warehouse, -1290, 9900, -5000, 5000, 5000, kFlat, false},
    {31, 8, ".\\mmap\\taiken\\taiken_08b.mqo", 5.0f, "taiken_08b", L::Courtyard, -9900, 2800, -6000, 6000, 3000, kFlat, false},
    {31, 9, ".\\mmap\\taiken\\taiken_05b.mqo", 5.0f, "taiken_05b", L::Stairs, -2500, 2500, -6000, 8000, 5000, {-2500, 2500, 3000, 8000, 1500, 3000}, false},
    {31, 10, ".\\mmap\\taiken\\taiken_10b.mqo", 5.0f, "taiken_10b", L::Corridor, -4350, 29900, -3350, 1650, 3200, kFlat, false},
    {31, 11, ".\\mmap\\taiken\\taiken_11b.mqo", 5.0f, "taiken_11b", L::Courtyard, -6000, 6000, -6000, 6000, 3000, kFlat, false},
    {31, 12, ".\\mmap\\taiken\\taiken_12b.mqo", 5.0f, "taiken_12b", L::Dojo, -5000, 5000, -6000, 6000, 3600, kFlat, false},
    {31, 13, ".\\mmap\\taiken\\taiken_13b.mqo", 5.0f, "taiken_13b", L::Lane, -3000, 3000, -8000, 8000, 4800, kFlat, true},
    {31, 14, ".\\mmap\\taiken\\taiken_14b.mqo", 5.0f, "taiken_14b", L::Lane, -8000, 3000, -2500, 2500, 4400, kFlat, true},
    {31, 15, ".\\mmap\\taiken\\taiken_15b.mqo", 5.0f, "taiken_15b", L::Corridor, -2000, 2000, -9000, 9000, 3200, kFlat, false},
    {31, 16, ".\\mmap\\taiken\\taiken_16b.mqo", 5.0f, "taiken_16b", L::Lane, -3000, 3000, -8000, 8000, 4800, kFlat, true},
    {31, 17, ".\\mmap\\taiken\\taiken_17b.mqo", 5.0f, "taiken_17b", L::Banquet, -5000, 5000, -9900, 1600, 3600, kFlat, false},
    {31, 18, ".\\mmap\\taiken\\taiken_18b.mqo", 5.0f, "taiken_18b", L::Lane, -4250, 4250, -9900, 12250, 5200, {-4250, 4250, 9000, 12250, 500, 2000}, true},
    {31, 20, ".\\mmap\\taiken\\taiken_19b.mqo", 5.0f, "taiken_19b", L::EndlessStreet, -6500, 6500, -6500, 6500, 4800, kFlat, true},
    {31, 25, ".\\mmap\\taiken\\taiken_00.mqo", 5.0f, "taiken_00", L::Lane, -4350, 6250, -14500, 4250, 4800, kFlat, true},
};

}  // namespace

std::span<const WestRoomPlan> WestRoomPlans() { return kPlans; }

const WestRoomPlan* FindWestRoomPlan(std::int32_t area, std::int32_t room) {
    for (const WestRoomPlan& plan : kPlans) {
        if (plan.area == area && plan.room == room) return &plan;
    }
    return nullptr;
}

RoomFileContents WestRoomFile(std::int32_t area, std::int32_t room) {
    if (FindWestRoomPlan(area, room) == nullptr) return {};
    return area == 30 ? VillageRoomFile(room) : BackstreetRoomFile(room);
}
