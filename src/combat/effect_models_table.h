#pragma once
// The model file of each effect-model kind range; kinds outside every row have no model.
#include <array>
#include <cstdint>

#include "combat/effect_model_kinds.h"

struct EffectModelFileRow {
    EffectModelKind firstKind;
    EffectModelKind lastKind;
    const char* path;
};

extern const std::array<EffectModelFileRow, 4> kEffectModelFiles;
