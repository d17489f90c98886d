#pragma once
// The small models the starter world writes by path, one row per line.
#include <span>

// Models loaded with the heroine's assets: the scale the game loads it at (1 when it sets
// none), the frames (one mesh each) and the size in world units.
struct TokenModelRow {
    const char* path;
    float scale;
    int frames;
    float size;
};
// The shapes of the effect frames: a standing ring round the axis (`band` high), a flat ring
// lying on the floor plane (`band` wide), a flat square outline (half-size `radius`, strips
// `band` wide), a standing crescent blade in front (+z, `band` high at its middle), a flat burst
// of eight thin spikes (`band` wide at the root), flat rays round a clear middle (from a third
// of `radius` out, `band` wide at the root), a crown of standing shards round the axis (the tallest
// `band` high) and a flat lance thrust forward (-z, the way the heroine faces at heading 0) from
// just before the axis to `radius`, `band` wide, with a speed line either side.
enum class EffectShape { Ring, FlatRing, Square, Crescent, Burst, Rays, Shards, Thrust };
// Glows of the effect frames by element; `Own` keeps the frame's own token colour.
enum class EffectGlow { Own, Halo, Wind, Ice, Fire, Earth, Scarlet, Spirit };
// Frames of those models the game draws as effects (a halo, a shock ring, a card's trail, a
// sweep): each is a thin glowing shape instead of the frame's token shape, `radius` and `band`
// in world units at `drawScale`, the scale the game draws that frame at (not the load scale);
// in its element's glow, or in the frame's own colour (the markers tell their kinds apart by it);
// `lift` raises the shape above the point the game draws the frame at (world units at `drawScale`).
struct TokenRingRow {
    const char* path;
    int frame;
    float drawScale, radius, band;
    EffectGlow glow;
    EffectShape shape = EffectShape::Ring;
    float lift = 0.0f;
};
// Effect models (text .x, with motions).
struct EffectModelRow {
    const char* path;
    int frames;
    float size;
    int motions;
};

std::span<const TokenModelRow> TokenModelRows();
std::span<const TokenRingRow> TokenRingRows();
std::span<const EffectModelRow> EffectModelRows();
