// Enemies picked at entry by a roll of the random table (the monster rooms of area 20, the
// looping street of area 31) or by the frame phase (area 7 room 20, area 9 room 25).
#include "world/room_catalogue_table.h"

namespace {

// Lists enemies whose presence depends on a roll, the frame phase or where the heroine came from,
// one enemy per row. SpawnChanceEnemies walks the rows in order and spawns each one that passes
// all its conditions, so a group is several rows with matching conditions, and no row excludes
// another. A condition that does not matter gets an open value: A for the roll, P0 and P1 for the
// phase, Any for the arrival.
constexpr std::uint32_t A = kAnyRoll;
constexpr float kNoPhaseLow = 0.0f;
// The high end is exclusive, so the open pair passes phases from 0 up to just below 1000; a phase
// outside that matches no row here.
constexpr float kNoPhaseHigh = 1000.0f;
constexpr float P0 = kNoPhaseLow;
constexpr float P1 = kNoPhaseHigh;
constexpr ComingFrom Any = ComingFrom::Anywhere;
// A From and Not pair splits the arrivals in two, so one roll can hold two groups: roll 0 places
// three of kind 8 for From22, otherwise two of kind 41 and one of kind 14.
constexpr ComingFrom From22 = ComingFrom::FromGoldFurnace;
constexpr ComingFrom Not22 = ComingFrom::NotFromGoldFurnace;
// This pair looks at the previous room, the one above at the previous area. Any rows join either
// group: roll 5 always places kind 15 and adds two of kind 13 only after room 36.
constexpr ComingFrom From36 = ComingFrom::FromRoom36;
constexpr ComingFrom Not36 = ComingFrom::NotFromRoom36;

// Phase windows overlap: area 7 gets kinds 11, 4 and 6 at phase 18, kinds 11 and 4 at 25, and
// kinds 11, 12, 4 and 62 at 50. Rows can also share rolls: in area 31, roll 1 places one of kind
// 22, roll 6 two, and roll 3, named in both sets, three. Area 20's rows all carry room 40 and
// rooms are compared exactly, so a call has to pass 40 to reach them.
constexpr ChanceEnemyRow kRows[] = {
    // Area 7, room 20: by the frame phase.
    {7, 20, A, P0, P1, Any, 11, 0, 0, 1500, 180},
    {7, 20, A, 30, P1, Any, 12, -1000, 0, 1000, 180},
    {7, 20, A, 15, P1, Any, 4, 1000, 0, 1000, 180},
    {7, 20, A, P0, 20, Any, 6, 500, 0, 2000, 180},
    {7, 20, A, 45, P1, Any, 62, -500, 0, 2000, 180},
    // Area 9, room 25: by the frame phase.
    {9, 25, A, P0, P1, Any, 21, 0, 0, 1500, 180},
    {9, 25, A, P0, P1, Any, 11, -1000, 0, 1000, 180},
    {9, 25, A, 30, P1, Any, 11, 1000, 0, 1000, 270},
    {9, 25, A, P0, 15, Any, 4, 500, 0, 1500, 90},
    // Area 20, rooms 38 to 40: by a roll of 0..15 (a 3 from area 22 is turned into 10 first).
    {20, 40, Rolls(0), P0, P1, From22, 8, 0, 0, 2000, 180},
    {20, 40, Rolls(0), P0, P1, From22, 8, 1000, 0, 1500, 180},
    {20, 40, Rolls(0), P0, P1, From22, 8, -1000, 0, 1500, 180},
    {20, 40, Rolls(0), P0, P1, Not22, 41, 0, 0, 2000, 180},
    {20, 40, Rolls(0), P0, P1, Not22, 41, 1000, 0, 1500, 180},
    {20, 40, Rolls(0), P0, P1, Not22, 14, -1000, 0, 1500, 180},
    {20, 40, Rolls(1), P0, P1, From22, 8, 0, 0, 2000, 180},
    {20, 40, Rolls(1), P0, P1, From22, 16, 1000, 0, 1500, 180},
    {20, 40, Rolls(1), P0, P1, From22, 16, -1000, 0, 1500, 180},
    {20, 40, Rolls(1), P0, P1, Not22, 26, 0, 0, 2000, 180},
    {20, 40, Rolls(1), P0, P1, Not22, 26, 1000, 0, 1500, 180},
    {20, 40, Rolls(1), P0, P1, Not22, 26, -1000, 0, 1500, 180},
    {20, 40, Rolls(2), P0, P1, Any, 42, -500, 0, 2000, 180},
    {20, 40, Rolls(2), P0, P1, Any, 42, 1000, 0, 1500, 180},
    {20, 40, Rolls(3), P0, P1, Not22, 17, -1000, 0, 2000, 180},
    {20, 40, Rolls(3), P0, P1, Not22, 17, 1000, 0, 2000, 180},
    {20, 40, Rolls(4), P0, P1, Any, 8, 0, 0, 2000, 180},
    {20, 40, Rolls(4), P0, P1, Any, 42, 0, 0, 3500, 180},
    {20, 40, Rolls(5), P0, P1, Any, 15, 0, 0, 3500, 180},
    {20, 40, Rolls(5), P0, P1, From36, 13, 2000, 0, 2000, 180},
    {20, 40, Rolls(5), P0, P1, From36, 13, -2000, 0, 2000, 180},
    {20, 40, Rolls(6), P0, P1, Any, 18, 2000, 0, 2000, 180},
    {20, 40, Rolls(6), P0, P1, Any, 18, -2000, 0, 2000, 180},
    {20, 40, Rolls(6), P0, P1, Any, 17, 0, 0, 2500, 180},
    {20, 40, Rolls(7), P0, P1, From36, 18, 2500, 0, 2500, 180},
    {20, 40, Rolls(7), P0, P1, From36, 18, -2500, 0, 2500, 180},
    {20, 40, Rolls(7), P0, P1, From36, 18, 2500, 0, -2500, 0},
    {20, 40, Rolls(7), P0, P1, From36, 18, -2500, 0, -2500, 0},
    {20, 40, Rolls(7), P0, P1, Not36, 18, 0, 0, 2500, 180},
    {20, 40, Rolls(8), P0, P1, Any, 16, 2500, 0, 2500, 180},
    {20, 40, Rolls(8), P0, P1, Any, 16, -2500, 0, 2500, 180},
    {20, 40, Rolls(9), P0, P1, Any, 16, 2500, 0, 2500, 180},
    {20, 40, Rolls(9), P0, P1, Any, 16, -2500, 0, 2500, 180},
    {20, 40, Rolls(9), P0, P1, Any, 15, 0, 0, 3500, 180},
    {20, 40, Rolls(9), P0, P1, Any, 14, 1000, 0, 3000, 180},
    {20, 40, Rolls(9), P0, P1, Any, 17, -1000, 0, 3000, 180},
    {20, 40, Rolls(10), P0, P1, Any, 16, 2500, 0, 2500, 180},
    {20, 40, Rolls(10), P0, P1, Any, 16, -2500, 0, 2500, 180},
    {20, 40, Rolls(10), P0, P1, Any, 16, 1500, 0, 3000, 260},
    {20, 40, Rolls(10), P0, P1, Any, 16, -1500, 0, 3000, 90},
    {20, 40, Rolls(11), P0, P1, Any, 16, 2500, 0, 1500, 180},
    {20, 40, Rolls(11), P0, P1, Any, 16, -2500, 0, 1500, 180},
    {20, 40, Rolls(11), P0, P1, From36, 15, 0, 0, 2500, 180},
    {20, 40, Rolls(11), P0, P1, From36, 14, 1250, 0, 2000, 180},
    {20, 40, Rolls(11), P0, P1, From36, 17, -1250, 0, 2000, 180},
    {20, 40, Rolls(12), P0, P1, From36, 19, 1500, 0, 2500, 180},
    {20, 40, Rolls(12), P0, P1, From36, 19, -1500, 0, 2500, 180},
    {20, 40, Rolls(12), P0, P1, Not36, 11, 1500, 0, 2500, 180},
    {20, 40, Rolls(12), P0, P1, Not36, 11, -1500, 0, 2500, 180},
    {20, 40, Rolls(13), P0, P1, Any, 19, 0, 0, 3500, 180},
    {20, 40, Rolls(13), P0, P1, From36, 17, -1500, 0, 2500, 180},
    {20, 40, Rolls(13), P0, P1, From36, 17, 1500, 0, 2500, 180},
    {20, 40, Rolls(13), P0, P1, From36, 17, -2000, 0, 2000, 180},
    {20, 40, Rolls(13), P0, P1, From36, 17, 2000, 0, 2000, 180},
    {20, 40, Rolls(13), P0, P1, From36, 17, -2500, 0, 1500, 180},
    {20, 40, Rolls(13), P0, P1, From36, 17, 2500, 0, 1500, 180},
    {20, 40, Rolls(13), P0, P1, From36, 17, -500, 0, 3000, 180},
    {20, 40, Rolls(13), P0, P1, From36, 17, -1750, 0, 2750, 180},
    {20, 40, Rolls(13), P0, P1, From36, 17, 1750, 0, 2750, 180},
    {20, 40, Rolls(14, 15), P0, P1, Any, 14, -1000, 0, 2000, 180},
    {20, 40, Rolls(14, 15), P0, P1, Any, 14, 1000, 0, 2000, 180},
    // Area 31, room 20: by a roll of 0..7.
    {31, 20, Rolls(0), P0, P1, Any, 25, 1200, 0, 1200, 180},
    {31, 20, Rolls(0), P0, P1, Any, 25, -1200, 0, -1200, 90},
    {31, 20, Rolls(0), P0, P1, Any, 25, -1200, 0, 1200, 0},
    {31, 20, Rolls(0), P0, P1, Any, 25, 1200, 0, -1200, 270},
    {31, 20, Rolls(1, 3), P0, P1, Any, 22, 0, 0, 0, 180},
    {31, 20, Rolls(2), P0, P1, Any, 21, 1200, 0, 1200, 180},
    {31, 20, Rolls(2), P0, P1, Any, 1, -1200, 0, -1200, 180},
    {31, 20, Rolls(2), P0, P1, Any, 21, -500, 0, 500, 270},
    {31, 20, Rolls(3, 6), P0, P1, Any, 22, 500, 0, 500, 180},
    {31, 20, Rolls(3, 6), P0, P1, Any, 22, -500, 0, -500, 180},
    {31, 20, Rolls(4, 7), P0, P1, Any, 35, 1250, 0, 1250, 180},
    {31, 20, Rolls(5), P0, P1, Any, 4, 1200, 0, 1200, 180},
    {31, 20, Rolls(5), P0, P1, Any, 4, -1200, 0, -1200, 90},
    {31, 20, Rolls(5), P0, P1, Any, 4, -1200, 0, 1200, 0},
    {31, 20, Rolls(5), P0, P1, Any, 4, 1200, 0, -1200, 270},
};

}  // namespace

// Hands out a view of the static table, so nothing is copied and the span stays valid. The largest
// group, roll 13 after room 36, has ten enemies, which fits the 16 slots of DefinitionSpawns when
// that list starts empty.
std::span<const ChanceEnemyRow> ChanceEnemyRows() { return kRows; }
