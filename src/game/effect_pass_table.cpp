// The sprite rows of the enemy bullets and of the shots drawn as billboards.
#include "game/effect_pass_table.h"

using enum BulletKindGroup;
using enum EffectSpriteImage;

// Each table is scanned for a kind and a subKind or cell index, and the matching rows give the
// image, cell and size to draw. Within one bullet group no two subKind ranges overlap, so row
// order does not affect the match there. A value outside the ranges, such as subKind 8, draws
// nothing.
constexpr std::array<BulletSpriteRow, 16> BulletSpriteTable{{
    {Large, 0, 0, Tama01, 0, 240.0f, 0, 0.0f},
    {Large, 6, 6, Tama01, 0, 240.0f, 0, 0.0f},
    {Large, 7, 7, Tama01, 3, 240.0f, 0, 0.0f},
    {Large, 5, 5, Tama01, 2, 240.0f, 0, 0.0f},
    {Large, 2, 4, Tama01SubKind, 0, 240.0f, 0, 0.0f},
    {Large, 1, 1, Tama02Phase, 0, 256.0f, 0, 0.0f},
    {Other, 9, 9, Tama01, 1, 240.0f, 0, 0.0f},
    {Other, -5, -5, Tama01, 3, 120.0f, 0, 0.0f},
    {Other, 0, 0, Tama01, 0, 80.0f, 0, 0.0f},
    {Other, 6, 6, Tama01, 0, 80.0f, 0, 0.0f},
    {Other, 7, 7, Tama01, 3, 80.0f, 0, 0.0f},
    {Other, 5, 5, Tama01, 2, 80.0f, 0, 0.0f},
    {Other, 2, 4, Tama01SubKind, 0, 80.0f, 0, 0.0f},
    {Other, 1, 1, Tama02Phase, 0, 128.0f, 0, 0.0f},
    {Other, -1, -1, Tama02Phase, 0, 256.0f, 1, 0.0f},
    {LowWaveExtra, 2, 4, Tama01SubKind, 0, 80.0f, 0, 1000.0f},
}};

// Row order is drawing order. Kind 54 with cell 4 draws koudan cell 4 at size 480 and alpha 128,
// then again at size 120 without blending from the 52 to 55 row.
constexpr std::array<ShotSpriteRow, 10> ShotSpriteTable{{
    {54, 54, 0, 9, KoudanIndex, 0, 480.0f, 128},
    {50, 50, 0, 9, KoudanIndex, 0, 128.0f, 0},
    {51, 51, 1, 1, Tama02Phase, 0, 128.0f, 0},
    {51, 51, 3, 3, Koudan, 3, 64.0f, 0},
    {49, 49, -1, -1, Koudan, 2, 240.0f, 64},
    {43, 43, -1, -1, Koudan, 3, 240.0f, 64},
    {39, 39, -1, -1, Koudan, 3, 240.0f, 64},
    {52, 55, 0, 9, KoudanIndex, 0, 120.0f, 0},
    {44, 44, -1, -1, Tama01, 0, 80.0f, 0},
    {900, 900, -1, -1, Tama03Phase, 0, 64.0f, 0},
}};
