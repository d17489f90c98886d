#pragma once
// Spawning into the object pools.
#include <cstdint>

// Takes the first free of the 50 particle slots: kind, position, velocity 0, age 0; nothing
// when all are busy.
void SpawnParticle(std::int32_t kind, float x, float y, float z);
// A shot or a shot request code into the shot pool.
void SpawnShot(std::int32_t kind, float x, float y, float z, std::int32_t power, std::int32_t param,
               std::int32_t extra);
