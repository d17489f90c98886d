// How a new chain is thrown, by the number of live chains once it is counted (1 to 8).
#include "combat/chains_table.h"

// clang-format off
const std::array<ChainThrowRow, 8> kChainThrowTable = {{
    {166,  0.0f, -1.0f,  1.0f,  0.0f, 1.0f},  // 1: (-fz, fx)
    {175,  0.0f,  1.0f, -1.0f,  0.0f, 1.0f},  // 2: (fz, -fx)
    {158, -1.0f,  0.0f,  0.0f, -1.0f, 4.0f},  // 3: (-fx, -fz)
    {161, -1.0f,  0.0f,  0.0f, -1.0f, 4.0f},  // 4: (-fx, -fz)
    {163,  1.0f,  0.0f,  0.0f,  1.0f, 1.0f},  // 5: (fx, fz)
    {166,  0.0f, -1.0f,  1.0f,  0.0f, 1.0f},  // 6: (-fz, fx)
    {175,  0.0f,  1.0f, -1.0f,  0.0f, 1.0f},  // 7: (fz, -fx)
    {158, -1.0f,  0.0f,  0.0f, -1.0f, 4.0f},  // 8: (-fx, -fz)
}};
// clang-format on
