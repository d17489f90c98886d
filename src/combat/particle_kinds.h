#pragma once
// The effect particle kinds, as ParticlePool.kind holds them (0 is a free slot) and as
// DrawEffectBillboard takes them. Each is named after what it shows or what spawns it; the
// comment gives its picture where the name does not. The sprite pictures are cells of the effect
// sheets: the basic sheet (kihon01), the hit sheet (hit02l, one row per element), hit03, hit04,
// the steam sheet (yuge), the spark sheet (hibana1) and the shot-burst sheet (koudan, one cell per
// element). The kinds from 182 on are mostly meshes or frames of the effect models.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

enum class ParticleKind : std::int32_t {
    Free = 0,
    Burst = 1,      // basic sheet row 0: the common burst of stomps, strikes and spawns
    Unnamed2 = 2,   // basic sheet row 1
    Sparkle = 3,    // basic sheet row 2: a save point's or a taken collectable's sparkle
    WeaponHit = 4,  // basic sheet row 3: a plain weapon strike
    Flash = 5,      // basic sheet row 4: an enemy vanishing; what an earth square ends in
    Anchor = 8,     // the anchor image
    Beacon = 9,     // basic sheet cell 19, over exits and doors seen from afar
    // The hit sheet: row 0 the card blast, then one row per element (plain, fire, ice, thunder,
    // wind, earth), drawn 240 (small), 320 (medium) or 960 (large) wide.
    SmallHit = 10,
    SmallPlainHit = 11,
    SmallFireHit = 12,
    SmallIceHit = 13,
    SmallThunderHit = 14,
    SmallWindHit = 15,
    SmallEarthHit = 16,
    MediumHit = 20,
    MediumPlainHit = 21,
    MediumFireHit = 22,
    MediumIceHit = 23,
    MediumThunderHit = 24,
    MediumWindHit = 25,
    MediumEarthHit = 26,
    LargeHit = 30,
    LargePlainHit = 31,
    LargeFireHit = 32,
    LargeIceHit = 33,
    LargeThunderHit = 34,
    LargeWindHit = 35,
    LargeEarthHit = 36,
    Puff = 50,       // hit03's four cells, then nothing: landings, bounces, a thunder shot's hit
    Unnamed60 = 60,  // hit04 rows 0 to 3
    Unnamed61 = 61,
    Unnamed62 = 62,
    Clash = 63,        // hit04 row 3: a blow on an enemy, a wall or from the heroine's hand
    Glow = 70,         // basic sheet cell 9, fading
    LargeGlow = 71,    // as Glow, twice as wide
    Unnamed75 = 75,    // laid by the script; no picture and no lifetime
    Unnamed76 = 76,    // laid by the script; no picture and no lifetime
    FallingSpark = 80,  // the spark image, sinking
    LargeAnchor = 98,   // the anchor image raised 10: the editor's marker of a placed piece
    HugeAnchor = 99,    // as LargeAnchor, for the selected piece
    // The ambient motes (the firefly image); their age is the fade level 0 to 255.
    MoteFadingIn = 100,
    Mote = 101,
    MoteFadingOut = 102,
    Spark = 109,        // the spark sheet's cell 0, tossed and falling
    SparkFading = 110,  // what a spark turns into
    Unnamed120 = 120,   // laid by the script at a walk target; no picture and no lifetime
    SwordTrail = 135,   // the sword-trail image, shrinking
    SwordTrailTurned = 136,
    Cancel = 139,  // the cancel image: an enemy bullet taken off by a guard
    // The shot-burst sheet, one cell per element, shrinking.
    ShotBurst = 150,
    ShotBurstFire = 151,
    ShotBurstIce = 152,
    ShotBurstThunder = 153,
    ShotBurstWind = 154,
    ShotBurstEarth = 155,
    ShotBurstHama = 156,
    ShotBurstDark = 157,
    ShotBurstUnnamed8 = 158,
    ShotBurstUnnamed9 = 159,
    // Rising steam (the steam sheet): each stage lasts 65 frames, then turns into the next;
    // the first fades in and the last fades out.
    Steam1 = 170,
    Steam2 = 171,
    Steam3 = 172,
    Steam4 = 173,
    Steam5 = 174,
    Unnamed180 = 180,     // turned to the heroine's heading; no picture
    LungeSlash = 182,     // the skill-effect model along the heroine's heading
    LungeSlashEnd = 183,  // LungeSlash's last meshes
    HeroineSwirl = 184,   // follows the heroine
    LargeHeroineSwirl = 185,
    SpinningRing = 186,  // growing
    ArousalRing = 187,   // growing
    BowChargeGlow = 189,  // held while she charges or draws the bow
    Freezing = 190,
    MudWall = 191,
    IceWall = 192,
    Hama = 210,
    SinHama = 211,
    WindSquare = 214,
    EarthSquare = 215,    // ends as a Flash
    SummonSigil = 220,    // effect set B, turning
    WarpSigil = 221,      // effect set B, turning
    WarningSigil = 230,   // effect set B, turning, on the floor where an attack is to strike
    Unnamed231 = 231,     // effect set B, turning
    StyleChange = 240,    // at the heroine when she changes weapon style
    // Effect set B, spinning and growing: fast without a cap, or slowly up to scale 2.
    Gust = 245,
    SmallGust = 246,
    Whirl = 247,
    SmallWhirl = 248,
    Flare = 249,  // slowly up to scale 2
    // The marker images over area objects.
    AnchorB = 301,
    AnchorC = 302,
    AnchorD = 303,
    AnchorE = 304,
    AnchorGet = 305,
    DriftingSpeck = 330,  // the shot-burst sheet's cell 3, small, drifting
    RisingSpeck = 331,    // the shot-burst sheet's cell 3, rising, fading in and out
    // Meshes 0 to 3 of the room's second stage model, rising out of the floor and sinking back.
    RisingPiece0 = 360,
    RisingPiece1 = 361,
    RisingPiece2 = 362,
    RisingPiece3 = 363,
    // Frames of the room's special model.
    EnemyTrail = 370,     // turned to enemy slot 0
    EnemyBurst = 371,     // growing
    EnemyHalo = 372,      // shrinking, above enemy slot 0
    Unnamed375 = 375,     // growing
    EnemyAura = 376,      // at enemy slot 0
    ChargingAura = 377,   // at enemy slot 0, held while the slot charges
    Blast = 380,          // effect set A, shrinking
};

inline constexpr std::int32_t ParticleKindNumber(ParticleKind kind) { return static_cast<std::int32_t>(kind); }
// Whether a ParticlePool.kind value is the given kind, or one of the given kinds.
inline constexpr bool IsParticleKind(std::int32_t kind, ParticleKind is) { return kind == ParticleKindNumber(is); }
inline constexpr bool IsParticleKindIn(std::int32_t kind, std::initializer_list<ParticleKind> kinds) {
    return IsValueIn(kind, kinds);
}
// The ambient motes, 100 to 102.
inline constexpr bool IsAmbientMote(std::int32_t kind) {
    return kind >= ParticleKindNumber(ParticleKind::MoteFadingIn) &&
           kind <= ParticleKindNumber(ParticleKind::MoteFadingOut);
}
// The kinds that a particle draws as an effect sprite: 1 to 79 and every kind above 100 (kinds
// without a sprite row draw nothing there).
inline constexpr bool IsSpriteParticle(std::int32_t kind) {
    return (kind >= ParticleKindNumber(ParticleKind::Burst) &&
            kind < ParticleKindNumber(ParticleKind::FallingSpark)) ||
           kind > ParticleKindNumber(ParticleKind::MoteFadingIn);
}
// The small hit of an attack type: 0 plain, then the element numbers 1 (fire) to 5 (earth).
inline constexpr std::int32_t SmallHitOfElement(std::int32_t element) {
    return ParticleKindNumber(ParticleKind::SmallPlainHit) + element;
}
// The shot burst of an element number, 0 (physical) to 9.
inline constexpr std::int32_t ShotBurstOfElement(std::int32_t element) {
    return ParticleKindNumber(ParticleKind::ShotBurst) + element;
}
// Rising piece 0 to 3.
inline constexpr std::int32_t RisingPieceKind(std::int32_t piece) {
    return ParticleKindNumber(ParticleKind::RisingPiece0) + piece;
}
