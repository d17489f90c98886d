#include "make-starter-data/world/model_table.h"

namespace {

constexpr TokenModelRow kTokenModels[] = {
    {".\\map\\obj\\coin.mqo", 0.25f, 2, 60.0f},
    {".\\efect\\ti.mqo", 1.0f, 8, 80.0f},
    {".\\efect\\ofuda.mqo", 1.0f, 24, 60.0f},
    {".\\efect\\fudabaku.mqo", 1.0f, 8, 200.0f},
    {".\\efect\\eki01.mqo", 1.0f, 12, 150.0f},
    {".\\efect\\hand.mqo", 2.0f, 4, 60.0f},
    {".\\efect\\buki2.mqo", 0.4f, 16, 120.0f},
    {".\\efect\\buki3.mqo", 0.4f, 25, 120.0f},
    {".\\efect\\buki4.mqo", 0.4f, 16, 120.0f},
    {".\\efect\\waza_m.mqo", 0.4f, 27, 200.0f},
    {".\\voviva\\eqp\\ribon01.mqo", 1.0f, 2, 40.0f},
    {".\\voviva\\eqp\\yumi01.mqo", 1.0f, 2, 120.0f},
    {".\\voviva\\eqp\\yumi02.mqo", 1.0f, 2, 120.0f},
};

// The style change's halo round her (buki3 frame 15, drawn at 0.5 across and 0.5 high, shrinking
// across to 0.1), the two shock rings at the end of a lunge (waza_m frames 11 and 12, at 1.5) and
// the markers on the floor under warps (buki2 frames 0, 4 and 5), save points (1) and talk spots
// and shops (3), at 0.4.
constexpr TokenRingRow kTokenRings[] = {
    {".\\efect\\buki2.mqo", 0, 0.4f, 170.0f, 8.0f, EffectGlow::Own},
    {".\\efect\\buki2.mqo", 1, 0.4f, 190.0f, 8.0f, EffectGlow::Own},
    {".\\efect\\buki2.mqo", 3, 0.4f, 150.0f, 8.0f, EffectGlow::Own},
    {".\\efect\\buki2.mqo", 4, 0.4f, 170.0f, 8.0f, EffectGlow::Own},
    {".\\efect\\buki2.mqo", 5, 0.4f, 170.0f, 8.0f, EffectGlow::Own},
    {".\\efect\\buki3.mqo", 15, 0.5f, 110.0f, 12.0f, EffectGlow::Halo},
    {".\\efect\\waza_m.mqo", 11, 1.5f, 160.0f, 10.0f, EffectGlow::Halo},
    {".\\efect\\waza_m.mqo", 12, 1.5f, 230.0f, 6.0f, EffectGlow::Halo},
    // Set A: the returning and straight card shots (18, at 0.5), the spiral spark's burst (19,
    // at 2), the slow sweeper and the shrinking blast (20, up to 2 and from 4) and the fast
    // sweeper (21, up to about 2), the wind square (22 and 23, at 1) and the earth square
    // (24, from 3 down to 1.5, 202 above the floor).
    {".\\efect\\buki3.mqo", 18, 0.5f, 45.0f, 8.0f, EffectGlow::Halo, EffectShape::Square},
    {".\\efect\\buki3.mqo", 19, 2.0f, 120.0f, 14.0f, EffectGlow::Fire, EffectShape::Burst},
    {".\\efect\\buki3.mqo", 20, 2.0f, 180.0f, 10.0f, EffectGlow::Spirit, EffectShape::FlatRing},
    {".\\efect\\buki3.mqo", 21, 2.0f, 200.0f, 8.0f, EffectGlow::Halo, EffectShape::FlatRing},
    {".\\efect\\buki3.mqo", 22, 1.0f, 260.0f, 10.0f, EffectGlow::Wind, EffectShape::Square},
    {".\\efect\\buki3.mqo", 23, 1.0f, 180.0f, 6.0f, EffectGlow::Wind, EffectShape::FlatRing},
    {".\\efect\\buki3.mqo", 24, 1.5f, 220.0f, 12.0f, EffectGlow::Earth, EffectShape::Square},
    // The skill set: the enemies' low wave (17-20, one a frame of the four-step beat, at 2, 500
    // above the shot), the spinning rings (21 and 22) and the arousal rings (23 and 24), growing
    // from 0.2, the bow's charge glow at her feet (25, at 1) and the swirl that follows her
    // (26, at 2).
    {".\\efect\\waza_m.mqo", 17, 2.0f, 120.0f, 8.0f, EffectGlow::Ice},
    {".\\efect\\waza_m.mqo", 18, 2.0f, 140.0f, 7.0f, EffectGlow::Ice},
    {".\\efect\\waza_m.mqo", 19, 2.0f, 160.0f, 6.0f, EffectGlow::Ice},
    {".\\efect\\waza_m.mqo", 20, 2.0f, 180.0f, 5.0f, EffectGlow::Ice},
    {".\\efect\\waza_m.mqo", 21, 1.0f, 150.0f, 10.0f, EffectGlow::Halo},
    {".\\efect\\waza_m.mqo", 22, 1.0f, 200.0f, 8.0f, EffectGlow::Wind, EffectShape::FlatRing},
    {".\\efect\\waza_m.mqo", 23, 1.0f, 150.0f, 10.0f, EffectGlow::Fire},
    {".\\efect\\waza_m.mqo", 24, 1.0f, 200.0f, 8.0f, EffectGlow::Scarlet, EffectShape::FlatRing},
    {".\\efect\\waza_m.mqo", 25, 1.0f, 90.0f, 10.0f, EffectGlow::Spirit, EffectShape::FlatRing},
    {".\\efect\\waza_m.mqo", 26, 2.0f, 100.0f, 10.0f, EffectGlow::Halo},
    // Set B: the whirl (11 and 12) spun round a boss or the heroine, growing to about 9.5 over
    // its 19 frames (the sweep of the scarlet sword), and to 2 as the small whirl of a counter.
    {".\\efect\\buki4.mqo", 11, 9.5f, 900.0f, 120.0f, EffectGlow::Scarlet, EffectShape::Crescent},
    {".\\efect\\buki4.mqo", 12, 9.5f, 760.0f, 60.0f, EffectGlow::Fire, EffectShape::Crescent},
    // The gust (9 and 10, growing as the whirl), a flare (0, up to 2), the summoning and warp
    // sigils on the floor (4 and 5, at 3; the warp sigil, bright and wide, opens the goddess's
    // dark magic, Centuria Impact and Will-O-Wisp) and the warning sigil where a blow will fall
    // (8, at 2).
    {".\\efect\\buki4.mqo", 9, 9.5f, 950.0f, 20.0f, EffectGlow::Wind},
    {".\\efect\\buki4.mqo", 10, 9.5f, 700.0f, 14.0f, EffectGlow::Wind, EffectShape::FlatRing},
    {".\\efect\\buki4.mqo", 0, 2.0f, 160.0f, 20.0f, EffectGlow::Fire, EffectShape::Burst},
    {".\\efect\\buki4.mqo", 4, 3.0f, 300.0f, 16.0f, EffectGlow::Spirit, EffectShape::Square},
    {".\\efect\\buki4.mqo", 5, 3.0f, 520.0f, 56.0f, EffectGlow::Halo, EffectShape::Square},
    {".\\efect\\buki4.mqo", 8, 2.0f, 220.0f, 14.0f, EffectGlow::Scarlet, EffectShape::FlatRing},
    // Set A's walls, raised by the charged spin's card under her feet, by the card pasted on a
    // grounded enemy and by the script: the base on the floor (mud 6, ice 5, at 0.5) and the
    // shards rising 200 out of it while they grow to 0.5 (mud 1, ice 4).
    {".\\efect\\buki3.mqo", 6, 0.5f, 230.0f, 20.0f, EffectGlow::Earth, EffectShape::Rays},
    {".\\efect\\buki3.mqo", 5, 0.5f, 190.0f, 16.0f, EffectGlow::Ice, EffectShape::FlatRing},
    {".\\efect\\buki3.mqo", 1, 0.5f, 150.0f, 140.0f, EffectGlow::Earth, EffectShape::Shards},
    {".\\efect\\buki3.mqo", 4, 0.5f, 140.0f, 170.0f, EffectGlow::Ice, EffectShape::Shards},
    // The purifying seal on the floor under an enemy (9 and 10, from 0.5 closing in to a point;
    // 0.75 for the stronger card), the mark under the treant and the bird (11, at 3, turning; the
    // whirling hand on the floor draws it up to 1), the sky ring of the summoned shards (12 and
    // 13, growing to 2 from 1000 below the ring the shards fall from: it rises as it widens) and
    // the spiral spark's glow round its burst (14, at 2).
    {".\\efect\\buki3.mqo", 9, 0.5f, 260.0f, 14.0f, EffectGlow::Halo, EffectShape::FlatRing},
    {".\\efect\\buki3.mqo", 10, 0.5f, 220.0f, 16.0f, EffectGlow::Halo, EffectShape::Rays},
    {".\\efect\\buki3.mqo", 11, 3.0f, 480.0f, 24.0f, EffectGlow::Scarlet, EffectShape::FlatRing},
    {".\\efect\\buki3.mqo", 12, 2.0f, 640.0f, 30.0f, EffectGlow::Spirit, EffectShape::FlatRing, 1000.0f},
    {".\\efect\\buki3.mqo", 13, 2.0f, 430.0f, 16.0f, EffectGlow::Spirit, EffectShape::Square, 1000.0f},
    {".\\efect\\buki3.mqo", 14, 2.0f, 70.0f, 10.0f, EffectGlow::Halo, EffectShape::FlatRing},
    // The lunge, left where it starts along her heading at 1 (1 as she sets off, 3, then 4 and
    // 5 together), at the height of her thrust; the large swirl of the charged slash, the charged
    // spin and the strong air dash (6, at 4, spun round her 200 above her feet: the blade
    // lowered to her waist), and the frost of the freezing card
    // under an enemy (16, growing to 1).
    {".\\efect\\waza_m.mqo", 1, 1.0f, 220.0f, 36.0f, EffectGlow::Halo, EffectShape::Thrust, 110.0f},
    {".\\efect\\waza_m.mqo", 3, 1.0f, 420.0f, 44.0f, EffectGlow::Halo, EffectShape::Thrust, 110.0f},
    {".\\efect\\waza_m.mqo", 4, 1.0f, 620.0f, 40.0f, EffectGlow::Halo, EffectShape::Thrust, 110.0f},
    {".\\efect\\waza_m.mqo", 5, 1.0f, 520.0f, 90.0f, EffectGlow::Spirit, EffectShape::Thrust, 100.0f},
    {".\\efect\\waza_m.mqo", 6, 4.0f, 260.0f, 60.0f, EffectGlow::Halo, EffectShape::Crescent, -120.0f},
    {".\\efect\\waza_m.mqo", 16, 1.0f, 240.0f, 36.0f, EffectGlow::Ice, EffectShape::Rays},
    // The burst a fallen enemy's slot is freed with (the effect model, drawn growing to about 2):
    // a crown of light (0) and a fire burst on the floor (2) for the ordinary kinds; a taller
    // crown (1) and rays thrown across the floor (3) for a boss; 4 and 5 a faint ring.
    {".\\efect\\gekihax.x", 0, 2.0f, 220.0f, 450.0f, EffectGlow::Halo, EffectShape::Shards},
    {".\\efect\\gekihax.x", 1, 2.0f, 300.0f, 650.0f, EffectGlow::Halo, EffectShape::Shards},
    {".\\efect\\gekihax.x", 2, 2.0f, 520.0f, 90.0f, EffectGlow::Fire, EffectShape::Burst},
    {".\\efect\\gekihax.x", 3, 2.0f, 620.0f, 90.0f, EffectGlow::Scarlet, EffectShape::Rays},
    {".\\efect\\gekihax.x", 4, 2.0f, 200.0f, 16.0f, EffectGlow::Halo, EffectShape::FlatRing},
    {".\\efect\\gekihax.x", 5, 2.0f, 240.0f, 16.0f, EffectGlow::Halo, EffectShape::FlatRing},
    // The shrine's special model (30, loaded at 5): the marker of Tokiha's Kagari Fuda, a small
    // bonfire of standing flames that chases her on the floor and bursts (4, at 2), and after the
    // set pieces the burst a boss's sweeping named attack opens with (7, a crown of blades rising
    // round her, and 8, a hoop at her shoulders, growing to 2: Tokiha's Hi-Hi-iro Sword, the
    // goddess's fan of wind and snow), the aura of a blow the goddess sends back (9 and 10) and of
    // Tokiha's guard that heals her by the blow above half her HP (11 and 12), both at 2, 150
    // above her feet.
    {".\\mmap\\taiken\\efctaiken.mqo", 4, 2.0f, 170.0f, 340.0f, EffectGlow::Fire, EffectShape::Shards},
    {".\\mmap\\taiken\\efctaiken.mqo", 7, 2.0f, 380.0f, 520.0f, EffectGlow::Scarlet, EffectShape::Shards, -40.0f},
    {".\\mmap\\taiken\\efctaiken.mqo", 8, 2.0f, 520.0f, 40.0f, EffectGlow::Halo, EffectShape::Ring, 160.0f},
    {".\\mmap\\taiken\\efctaiken.mqo", 9, 2.0f, 320.0f, 440.0f, EffectGlow::Spirit, EffectShape::Shards, -150.0f},
    {".\\mmap\\taiken\\efctaiken.mqo", 10, 2.0f, 400.0f, 30.0f, EffectGlow::Spirit, EffectShape::Ring, 100.0f},
    {".\\mmap\\taiken\\efctaiken.mqo", 11, 2.0f, 320.0f, 460.0f, EffectGlow::Wind, EffectShape::Shards, -150.0f},
    {".\\mmap\\taiken\\efctaiken.mqo", 12, 2.0f, 400.0f, 30.0f, EffectGlow::Wind, EffectShape::Ring, 100.0f},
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
