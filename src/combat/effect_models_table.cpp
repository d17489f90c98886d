// The model file of each effect-model kind range.
#include "combat/effect_models_table.h"

using enum EffectModelKind;

// clang-format off
const std::array<EffectModelFileRow, 4> kEffectModelFiles = {{
    {Burst,         GrowingBurst,  ".\\efect\\gekihax.x"},
    {Unnamed10,     DashEffect,    ".\\ikenie\\iefect01.x"},
    {TentacleAnim0, TentacleAnim9, ".\\ikenie\\shokushu.x"},
    {Door,          Door91,        ".\\efect\\door01x.x"},
}};
// clang-format on
