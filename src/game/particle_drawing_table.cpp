// The sprite rows of the effect kinds drawn by DrawEffectBillboard.
#include "game/particle_drawing_table.h"

using enum EffectSheet;
using enum EffectCellRule;
using enum EffectAlphaRule;

// Tells DrawEffectBillboard which cell, size and opacity each sprite kind gets. The whole table is
// scanned, so rows need not be sorted (5 stands before 2 to 4), but rows of one kind are layered
// in their order here. The pairs of 171 to 173 cross-fade: one alpha climbs 3 a frame from 0 while
// the other falls 3 from 255, giving 120 and 135 at frame 40 and finishing at frame 85. A ranged
// row must keep its highest kind inside the sheet: kind 16 reaches 6 * 4 + 3 = 27, the last of the
// 28 cells of Hit02l.
constexpr std::array<EffectSpriteRow, 34> EffectSpriteTable{{
    {1, 1, Kihon01, Computed, 0, 0, 3, 4, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {5, 5, Kihon01, Computed, 20, 0, 3, 4, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {2, 4, Kihon01, Computed, 5, 5, 4, 3, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {8, 8, Anchor, Computed, 0, 0, 0, 0, 480.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {9, 9, Kihon01, Computed, 19, 0, 0, 0, 480.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {10, 16, Hit02l, Computed, 0, 4, 3, 3, 240.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {20, 26, Hit02l, Computed, 0, 4, 3, 3, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {30, 36, Hit02l, Computed, 0, 4, 3, 3, 960.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {50, 50, Hit03, FrameWindow, 0, 0, 1, 3, 240.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {60, 63, Hit04, Computed, 0, 4, 3, 3, 160.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {70, 71, Kihon01, Computed, 9, 0, 0, 0, 240.0f, 240.0f, 0.0f, 0.0f, 0.0f, Linear, 255, -6},
    {98, 98, Anchor, Computed, 0, 0, 0, 0, 640.0f, 0.0f, 0.0f, 10.0f, 0.0f, None, 0, 0},
    {99, 99, Anchor, Computed, 0, 0, 0, 0, 1280.0f, 0.0f, 0.0f, 10.0f, 0.0f, None, 0, 0},
    {109, 109, Hibana1, Computed, 0, 0, 0, 0, 40.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {110, 110, Hibana1, Computed, 0, 0, 3, 3, 40.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {135, 135, Sword05, Computed, 0, 0, 0, 0, 400.0f, 0.0f, -25.0f, 0.0f, 0.0f, None, 0, 0},
    {136, 136, Sword05, Computed, 0, 0, 0, 0, 400.0f, 0.0f, -25.0f, 0.0f, 2.0f, None, 0, 0},
    {139, 139, Sousai, Computed, 0, 0, 0, 0, 600.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {150, 159, Koudan, Computed, 0, 1, 0, 0, 322.0f, 0.0f, -16.0f, 0.0f, 0.0f, None, 0, 0},
    {170, 170, Yuge, Computed, 0, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, Linear, 0, 3},
    {171, 171, Yuge, Computed, 1, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, Linear, 0, 3},
    {171, 171, Yuge, Computed, 0, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, Linear, 255, -3},
    {172, 172, Yuge, Computed, 2, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, Linear, 0, 3},
    {172, 172, Yuge, Computed, 1, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, Linear, 255, -3},
    {173, 173, Yuge, Computed, 0, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, Linear, 0, 3},
    {173, 173, Yuge, Computed, 2, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, Linear, 255, -3},
    {174, 174, Yuge, Computed, 0, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, Linear, 255, -3},
    {301, 301, Anchor, Computed, 1, 0, 0, 0, 480.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {302, 302, Anchor, Computed, 2, 0, 0, 0, 480.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {303, 303, Anchor, Computed, 3, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {304, 304, Anchor, Computed, 4, 0, 0, 0, 320.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {305, 305, Anchor, Computed, 5, 0, 0, 0, 480.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {330, 330, Koudan, Computed, 3, 0, 0, 0, 24.0f, 0.0f, 0.0f, 0.0f, 0.0f, None, 0, 0},
    {331, 331, Koudan, Computed, 3, 0, 0, 0, 64.0f, 0.0f, 0.0f, 0.0f, 0.0f, FadeInOut, 0, 0},
}};
