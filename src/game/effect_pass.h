#pragma once
// The pickups and the depth-sorted effect pass of the frame drawing: drops, markers, effect
// models 0-9, the Wish ring, the boss floor mark, the early grade frame, the special surfaces,
// then the bullets, particles and shots drawn back to front by 250-unit buckets.
#include <cstdint>

// Once per frame, after the actor pass and before the area objects.
void DrawEffectPass();

// One enemy bullet sprite by kind and subKind; `ignored` is not read (callers pass 0).
void DrawBulletBillboard(std::int32_t kind, float x, float y, float z, std::int32_t ignored,
                         std::int32_t subKind);
// One shot sprite by kind and cell index (the drop pass uses kind 900); `ignored` is not read.
void DrawShotBillboard(std::int32_t kind, float x, float y, float z, std::int32_t ignored,
                       std::int32_t cell);
