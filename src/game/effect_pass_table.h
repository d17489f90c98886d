#pragma once
// The sprite rows of the enemy bullets and of the shots drawn as billboards.
#include <array>
#include <cstdint>

// Where a bullet or shot sprite comes from.
enum class EffectSpriteImage : std::int8_t {
    Tama01,         // ".\efect\tama01.png" cell `cell`
    Tama01SubKind,  // tama01 cell subKind + 3
    Tama02Phase,    // ".\efect\tama02.png" cell FramePhase / 12
    Tama03Phase,    // ".\efect\tama03.png" cell FramePhase / 12
    Koudan,         // ".\efect\koudan.png" cell `cell`
    KoudanIndex,    // koudan cell = the shot's cell index
};

// Bullet kind groups of the rows.
enum class BulletKindGroup : std::int8_t {
    Large,     // Plunging and Sparking
    Other,     // every other kind drawn as a sprite (1 to 109)
    LowWaveExtra,  // LowWave: one more sprite, drawn in addition to its Other row
};

struct BulletSpriteRow {
    BulletKindGroup group;
    std::int8_t subKindLo, subKindHi;  // both ends included
    EffectSpriteImage image;
    std::int8_t cell;
    float size;
    std::int8_t developerOnly;  // 1: only while DebugOverlayMode is 1 or more
    float yOffset;
};

// The first row of the kind's group whose subKind range holds the bullet's subKind is drawn
// (LowWave also draws its LowWaveExtra row); no row, no sprite.
extern const std::array<BulletSpriteRow, 16> BulletSpriteTable;

struct ShotSpriteRow {
    std::int32_t kindLo, kindHi;  // both ends included
    std::int32_t cellLo, cellHi;  // the shot's cell index; -1..-1 for any
    EffectSpriteImage image;
    std::int8_t cell;
    float size;
    std::int32_t alpha;  // 0: no blending; n: alpha blending at n out of 255
};

// Every row that matches is drawn, in this order (so kind 54 draws two sprites).
extern const std::array<ShotSpriteRow, 10> ShotSpriteTable;
