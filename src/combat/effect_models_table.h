#pragma once
// The model file of each effect-model kind range; kinds outside every row have no model.
#include <array>
#include <cstdint>

struct EffectModelFileRow {
    std::int32_t firstKind;
    std::int32_t lastKind;
    const char* path;
};

extern const std::array<EffectModelFileRow, 4> kEffectModelFiles;
