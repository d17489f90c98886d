#include "combat/effect_models_table.h"

// clang-format off
const std::array<EffectModelFileRow, 4> kEffectModelFiles = {{
    { 1,  3, ".\\efect\\gekihax.x"},    // bursts of a defeated enemy
    {10, 11, ".\\ikenie\\iefect01.x"},
    {20, 29, ".\\ikenie\\shokushu.x"},  // plays animation kind - 20
    {90, 91, ".\\efect\\door01x.x"},    // the door of editor-made areas
}};
// clang-format on
