#pragma once
// The marker, drop and particle passes of the object pools, and the crediting of drops
// (ApplyCollectedDrops, declared in combat/collected_drops.h).
#include <cstdint>

// Markers age by 1 a frame and are freed once past 600.
void UpdateMarkerPool();
// Drops near the heroine are collected (money, fragments, item boxes with their notices);
// the falling ones spin, fall, bounce and land, held inside the room's bounds.
void UpdateDropPool();
// Particles age and move by kind and end when their time is up; the ambient motes fade in,
// drift and are recycled near the heroine.
void UpdateParticlePool();

// The coin sprite (0 to 5) of a coin's value: 5 → 1, 10 → 2, 50 → 3, 100 → 4, 500 → 5,
// any other value 0.
std::int32_t CoinSpriteOfValue(std::int32_t value);
