// Where the arena of area 3 room 0 spawns the enemy it picked.
#include "game/area_ambience_table.h"

constexpr std::array<ArenaSpawnRow, 8> ArenaSpawnPoints{{
    {1000.0f, 0.0f, -2000.0f},
    {1000.0f, 0.0f, -2000.0f},
    {-7000.0f, 500.0f, 5000.0f},
    {-7000.0f, 500.0f, 5000.0f},
    {-9000.0f, 500.0f, 3000.0f},
    {-9000.0f, 500.0f, 3000.0f},
    {-8000.0f, 500.0f, 4000.0f},
    {1000.0f, 0.0f, 3000.0f},
}};
