#pragma once
// Where the arena of area 3 room 0 spawns the enemy it picked: by the roll of slot 4 (0..7),
// the spawn point before the row's offset r = 500 x the roll of slot 5 is added to x.
#include <array>

struct ArenaSpawnRow {
    float x, y, z;
};

// Entry n serves the slot-4 roll n.
extern const std::array<ArenaSpawnRow, 8> ArenaSpawnPoints;
