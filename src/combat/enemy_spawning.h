#pragma once
// Spawning enemies into the ten enemy slots.
#include <cstdint>

// Fills the first free enemy slot (kind 0) with `kind` at (x, y, z) and resets the slot's
// state from the enemy data row, the per-kind overrides and the difficulty. `facing` is in
// degrees, except the direction codes 2 (180), 6 (90) and 4 (270). Copies NextSpawnTag into the
// slot and clears it, whether or not a slot was free. The slot's model is loaded only when it
// holds another kind's model. Returns the slot filled, or -1 when all ten are busy (the spawn
// is dropped and nothing else changes); a kind of 0 or below is dropped the same way.
int SpawnEnemy(std::int32_t kind, float x, float y, float z, std::int32_t facing);
