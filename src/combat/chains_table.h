#pragma once
// How a new chain is thrown, by the number of live chains once it is counted (1 to 8):
// the model frame it starts from, its throw direction as a mix of the playable character's
// facing (fx, fz), and the first link's vertical speed.
#include <array>
#include <cstdint>

struct ChainThrowRow {
    std::int32_t startFrame;
    float xFromFx, xFromFz;  // direction x = xFromFx * fx + xFromFz * fz
    float zFromFx, zFromFz;  // direction z = zFromFx * fx + zFromFz * fz
    float riseSpeed;
};

extern const std::array<ChainThrowRow, 8> kChainThrowTable;  // entry n - 1
