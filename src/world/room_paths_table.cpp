// Where the room files live: one row per range of areas.
#include "world/room_paths_table.h"

constexpr AreaPathRow AreaPathTable[] = {
    {0, 1, 39, "", nullptr},
    {0, 200, 219, "", nullptr},
    {1, 1, 9, "", nullptr},
    {1, 10, 29, "\\komono\\", nullptr},
    {1, 200, 219, "\\map", "\\komono"},
};
constexpr int AreaPathTableSize = sizeof(AreaPathTable) / sizeof(AreaPathTable[0]);
