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
// Frames of those models the game draws centred on the heroine (a halo, a shock ring): each is
// a thin ring instead of the frame's shape, `radius` and `band` (its height) in world units at
// `drawScale`, the scale the game draws that frame at (not the load scale); glowing, or in the
// frame's own colour where `ownColour` is set (the markers tell their kinds apart by it).
struct TokenRingRow {
    const char* path;
    int frame;
    float drawScale, radius, band;
    bool ownColour;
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
