#include "make-starter-data/world_model_table.h"

namespace {

constexpr TokenModelRow kTokenModels[] = {
    {".\\map\\obj\\coin.mqo", 0.25f, 2, 60.0f},
    {".\\efect\\ti.mqo", 1.0f, 8, 80.0f},
    {".\\efect\\ofuda.mqo", 1.0f, 24, 60.0f},
    {".\\efect\\fudabaku.mqo", 1.0f, 8, 200.0f},
    {".\\efect\\eki01.mqo", 1.0f, 12, 150.0f},
    {".\\efect\\hand.mqo", 2.0f, 4, 60.0f},
    {".\\efect\\buki2.mqo", 0.4f, 16, 120.0f},
    {".\\efect\\buki3.mqo", 0.4f, 16, 120.0f},
    {".\\efect\\buki4.mqo", 0.4f, 16, 120.0f},
    {".\\efect\\waza_m.mqo", 0.4f, 16, 200.0f},
    {".\\voviva\\eqp\\ribon01.mqo", 1.0f, 2, 40.0f},
    {".\\voviva\\eqp\\yumi01.mqo", 1.0f, 2, 120.0f},
    {".\\voviva\\eqp\\yumi02.mqo", 1.0f, 2, 120.0f},
};

// The style change's halo round her (buki3 frame 15, drawn at 0.5 across and 0.5 high, shrinking
// across to 0.1), the two shock rings at the end of a lunge (waza_m frames 11 and 12, at 1.5) and
// the markers on the floor under warps (buki2 frames 0, 4 and 5), save points (1) and talk spots
// and shops (3), at 0.4.
constexpr TokenRingRow kTokenRings[] = {
    {".\\efect\\buki2.mqo", 0, 0.4f, 170.0f, 8.0f, true},
    {".\\efect\\buki2.mqo", 1, 0.4f, 190.0f, 8.0f, true},
    {".\\efect\\buki2.mqo", 3, 0.4f, 150.0f, 8.0f, true},
    {".\\efect\\buki2.mqo", 4, 0.4f, 170.0f, 8.0f, true},
    {".\\efect\\buki2.mqo", 5, 0.4f, 170.0f, 8.0f, true},
    {".\\efect\\buki3.mqo", 15, 0.5f, 110.0f, 12.0f, false},
    {".\\efect\\waza_m.mqo", 11, 1.5f, 160.0f, 10.0f, false},
    {".\\efect\\waza_m.mqo", 12, 1.5f, 230.0f, 6.0f, false},
};

// The bursts of a defeated enemy, two effects of the later areas (the second plays motion
// kind - 20, so ten) and the door of editor-made areas.
constexpr EffectModelRow kEffectModels[] = {
    {".\\efect\\gekihax.x", 6, 300.0f, 1},
    {".\\ikenie\\iefect01.x", 6, 300.0f, 1},
    {".\\ikenie\\shokushu.x", 6, 400.0f, 10},
    {".\\efect\\door01x.x", 2, 1500.0f, 1},
};

}  // namespace

std::span<const TokenModelRow> TokenModelRows() { return kTokenModels; }
std::span<const TokenRingRow> TokenRingRows() { return kTokenRings; }
std::span<const EffectModelRow> EffectModelRows() { return kEffectModels; }
