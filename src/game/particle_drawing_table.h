#pragma once
// The sprite rows of the effect kinds drawn by DrawEffectBillboard.
#include <array>
#include <cstdint>

// The picture a row draws from.
enum class EffectSheet : std::int8_t {
    Kihon01,  // ".\efect\kihon01.png", 25 cells of 128
    Hit02l,   // ".\efect\hit02l.png", 28 cells of 96
    Hit03,    // ".\efect\hit03.png", 4 cells of 128
    Hit04,    // ".\efect\hit04.png", 16 cells of 64
    Yuge,     // ".\efect\yuge.png", 12 cells of 96
    Hibana1,  // ".\efect\hibana1.png", 4 cells of 32
    Koudan,   // ".\efect\koudan.png", 16 cells of 64
    Anchor,   // AnchorImages[cell]: ancer, ancerb, ancerc, ancerd, ancere, ancget
    Sousai,   // ".\efect\sousai.png"
    Sword05,  // ".\efect\sword05.png"
};

// How the cell is found.
enum class EffectCellRule : std::int8_t {
    // cell = cell + (kind - kindLo) * perKind + g, with g = frame / frameDivisor truncated and
    // clamped to 0..frameMax (g = 0 when frameDivisor is 0).
    Computed,
    // cell = frame while frame is 0..frameMax; nothing at other frames.
    FrameWindow,
};

// Opacity of a row.
enum class EffectAlphaRule : std::int8_t {
    None,       // no blending
    Linear,     // alpha = alphaBase + alphaPerFrame * frame, clamped to 0..255
    FadeInOut,  // 4 * frame + 15 below frame 60, 255 - (4 * frame - 1200) above frame 300, none between
};

struct EffectSpriteRow {
    std::int32_t kindLo, kindHi;  // both ends included
    EffectSheet sheet;
    EffectCellRule cellRule;
    std::int8_t cell;
    std::int8_t perKind;
    std::int8_t frameDivisor;
    std::int8_t frameMax;
    float size;          // size = size + sizePerKind * (kind - kindLo) + sizePerFrame * frame
    float sizePerKind;
    float sizePerFrame;
    float yOffset;
    float angle;  // radians
    EffectAlphaRule alphaRule;
    std::int32_t alphaBase;
    std::int32_t alphaPerFrame;
};

// Every row that matches the kind is drawn, in this order (kinds 171 to 173 draw two sprites).
extern const std::array<EffectSpriteRow, 34> EffectSpriteTable;
