#pragma once
// Starting an animated effect model.
#include <cstdint>

#include "combat/effect_model_kinds.h"

// Effect kind into slot 0-10, or the first suitable slot for -1, at (x, y, z); facing is a
// direction code (kind 11 only). A slot outside 0-10 (other than -1) is ignored. Returns 0.
int SpawnEffectModel(std::int32_t kind, std::int32_t slot, float x, float y, float z, std::int32_t facing);
inline int SpawnEffectModel(EffectModelKind kind, std::int32_t slot, float x, float y, float z, std::int32_t facing) {
    return SpawnEffectModel(EffectModelKindNumber(kind), slot, x, y, z, facing);
}
