#pragma once
// Effect particle drawing: the sprite of an effect kind, and the per-kind rule of one
// particle of ParticlePool (sprites, single-image billboards, effect-model meshes).
#include <cstdint>

#include "combat/particle_kinds.h"

// The sprite of effect kind `kind` (a ParticleKind) at (x, y, z); `frame` is the particle's age
// or the caller's own counter. Kinds without a sprite draw nothing.
void DrawEffectBillboard(std::int32_t kind, float x, float y, float z, std::int32_t frame);
inline void DrawEffectBillboard(ParticleKind kind, float x, float y, float z, std::int32_t frame) {
    DrawEffectBillboard(ParticleKindNumber(kind), x, y, z, frame);
}
// One particle slot (0-49) by its kind; a free or out-of-range slot draws nothing.
void DrawEffectParticle(int slot);
