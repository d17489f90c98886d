// The town's rooms of a new game's first steps, one designated-initialiser block a room: the
// station's east aisle (1/10), the main street (1/0) and the shopping mall (1/5). Each room's
// objects are listed above its row, one a line; points are world units.
#include "make-starter-data/world/room_table.h"
#include "make-starter-data/world/town/town.h"

namespace {

using K = AreaObjectKind;
using D = DirectionCode;

// Placed pieces: kinds 21-40 are rows 1-20 of prop set B, 41-60 of prop set C.
constexpr std::int32_t kFlowerBed = 26;   // set B row 6: frame 5
constexpr std::int32_t kStreetLamp = 49;  // set C row 9: frame 10

// 1/10, the station's east aisle: on the first entry of a new game (story progress 0) the
// opening plays (event file 1, entry 1) and the progress becomes 1; the save point and a money
// chest on the concourse, the exits east to the main street and north to the mall, the notice
// board by the kiosk.
constexpr RoomObjectRow kStationAisle[] = {
    {.kind = K::TriggerAnywhere, .at = {-9000, 3500, -9500}, .entry = 1, .raiseTo = 1, .when = StoryProgress(0, 0)},
    {.kind = K::SavePoint, .at = {-6500, 3500, -8000}},
    {.kind = K::MoneyChest, .at = {-9200, 3500, -6200}, .box = 1, .contents = 300},
    {.kind = K::WalkInWarp, .at = {9300, 0, -2000}, .to = {1, 0}, .facing = D::Up, .arrival = {0, 0, -8000}},
    {.kind = K::WalkInWarp, .at = {0, 0, 3500}, .to = {1, 5}, .facing = D::Up, .arrival = {0, 0, -8000}},
    {.kind = K::Conversation, .at = {-2650, 0, -4600}, .entry = 2},
};
constexpr RoomPiece kStationAislePieces[] = {
    {kFlowerBed, {2000, 0, -600}, 0, 0},
    {kFlowerBed, {6000, 0, -600}, 0, 0},
};

// 1/0, the main street: back to the station through the south wall; the item chest on the
// terrace.
constexpr RoomObjectRow kMainStreet[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -9300}, .to = {1, 10}, .facing = D::Left, .arrival = {8600, 0, -2000}},
    {.kind = K::SavePoint, .at = {-3000, 0, -6000}},
    {.kind = K::ItemChest, .at = {6500, 2000, 4000}, .box = 2, .contents = 0},
};
constexpr RoomPiece kMainStreetPieces[] = {
    {kFlowerBed, {-5500, 0, -3000}, 90, 0},
    {kFlowerBed, {-5500, 0, 3000}, 90, 0},
    {kStreetLamp, {-1500, 0, 8500}, 0, 0},
    {kStreetLamp, {1500, 0, 8500}, 0, 0},
};

// 1/5, the shopping mall: back to the station through the south wall.
constexpr RoomObjectRow kShoppingMall[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -9300}, .to = {1, 10}, .facing = D::Down, .arrival = {0, 0, 2800}},
    {.kind = K::SavePoint, .at = {-2000, 0, 6500}},
    {.kind = K::CardChest, .at = {2000, 0, 5000}, .box = 3, .contents = 1},
};

// The aisle's floor is its own (its catalogue row sets no limits); the street's and the mall's
// walls stand 100 outside their room limits, the mall's sides close in to the arcade.
constexpr RoomRow kRows[] = {
    {.area = 1, .room = 10, .look = &kStationAisleLook, .floor = {Span(-9800, 9800), Span(-9900, 4000)}, .wallHeight = 7000,
     .events = 1, .objects = kStationAisle, .pieces = kStationAislePieces},
    {.area = 1, .room = 0, .look = &kMainStreetLook, .wallsOutside = 100, .wallHeight = 8000, .particles = true,
     .objects = kMainStreet, .pieces = kMainStreetPieces},
    {.area = 1, .room = 5, .look = &kShoppingMallLook, .floor = {.x = Span(-4000, 4000)}, .wallsOutside = 100,
     .wallHeight = 6000, .objects = kShoppingMall},
};

}  // namespace

std::span<const RoomRow> TownRoomRows() { return kRows; }
