#pragma once
// Spawning enemies into the ten enemy slots.
#include <cstdint>

// Fills the first free enemy slot (kind 0) with `kind` at (x, y, z) facing `facing` degrees
// and resets the slot's state; copies NextSpawnTag into the slot and clears it. Returns the
// slot filled, or -1 when all ten are busy (the spawn is dropped).
int SpawnEnemy(std::int32_t kind, float x, float y, float z, std::int32_t facing);
