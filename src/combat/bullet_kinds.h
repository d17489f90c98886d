#pragma once
// The enemy bullets by kind, as BulletPool.kind holds them (0 is a free slot), and the set-up
// requests SpawnEnemyBullet takes. A request sets up one of the live kinds; most requests set
// up the kind of their own number, the others are listed with the kind they make.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

enum class BulletKind : std::int32_t {
    Straight = 1,            // straight flight; aimed flat with a small drop by its own request
    Aimed = 2,               // straight flight, aimed in three dimensions
    Aimed3 = 3,              // as Aimed; the kind of the fast aimed request
    Falling = 11,            // falls under gravity 0.5 per frame
    Bouncing = 15,           // falls under gravity 1 and rebounds from the map
    Plunging = 16,           // falls fast, slowing by 0.5 per frame until it rises; sparks
    Homing = 17,             // re-aims at the heroine whenever its life falls below 60
    Sparking = 18,           // sparks at random; stuns harder on a hit
    LowWave = 19,            // unguardable; its hit box reaches 1000 higher
    Flash = 20,              // a short flash (3 or 12 frames)
    Outward = 30,            // flies out along its first angle
    Spiral = 31,             // turns its first angle by 10 per frame
    SlowSpiral = 32,         // turns its first angle by 5 per frame
    DroppingSpiral = 33,     // as SlowSpiral, then drops as a Straight bullet for its last frames
    DriftingSpiral = 35,     // as Spiral, drifting along its second angle
    VerticalLoop = 36,       // loops up and down along its second angle
    MovingOrb = 100,         // a turret orb moving on, turning +5 per frame
    RestingOrb = 101,        // a turret orb at rest, firing
    ReverseMovingOrb = 102,  // a turret orb moving on, turning -5 per frame
    ReverseRestingOrb = 103, // a turret orb at rest after ReverseMovingOrb, firing
    WaveMarker = 500,        // a ground marker that erupts into a LowWave
    ColumnMarker = 501,      // a ground marker that erupts into columns of flashes
    FollowingMarker = 506,   // a ground marker that follows the heroine, then erupts
    BurstMarker = 507,       // a ground marker that erupts in one blast
};

inline constexpr std::int32_t BulletKindNumber(BulletKind kind) { return static_cast<std::int32_t>(kind); }
// Whether a BulletPool.kind value is the given kind, or one of the given kinds.
inline constexpr bool IsBulletKind(std::int32_t kind, BulletKind is) { return kind == BulletKindNumber(is); }
inline constexpr bool IsBulletKindIn(std::int32_t kind, std::initializer_list<BulletKind> kinds) {
    return IsValueIn(kind, kinds);
}

// The kinds that fly by their velocity (1 to 29).
inline constexpr bool IsFlyingBulletKind(std::int32_t kind) { return kind >= 1 && kind <= 29; }
// The kinds that orbit or loop by their angles (30 to 39).
inline constexpr bool IsOrbitingBulletKind(std::int32_t kind) { return kind >= 30 && kind <= 39; }
// The turret orbs (100 to 103).
inline constexpr bool IsTurretOrbKind(std::int32_t kind) { return kind >= 100 && kind <= 103; }
// The ground markers (500 to 519).
inline constexpr bool IsGroundMarkerKind(std::int32_t kind) { return kind >= 500 && kind <= 519; }
// The kinds that the shots, the guard and the heroine can meet (1 to 499): not the markers.
inline constexpr bool IsHittingBulletKind(std::int32_t kind) { return kind >= 1 && kind <= 499; }
// The kinds drawn as a sprite (1 to 109).
inline constexpr bool IsSpriteBulletKind(std::int32_t kind) { return kind >= 1 && kind <= 109; }

// The set-up requests of SpawnEnemyBullet, by the number the callers pass. A number without a
// constant sets up nothing of its own: the bullet keeps the number as its kind and stands.
enum class BulletRequest : std::int32_t {
    Straight = 1,             // Straight toward the heroine on the ground plane, dropping 2.5
    Aimed = 2,                // Aimed at the heroine, 45 frames away
    Aimed3 = 3,               // Aimed3 at the heroine, 45 frames away
    AlongAxis = 4,            // Straight along -z at 20, or along +x at 40 for angle 90
    Scattered = 5,            // Straight at a random velocity
    Dropped = 6,              // Falling from rest, down at 5
    TossedUp = 11,            // Falling, tossed sideways at random and up at 5
    TossedDown = 12,          // as TossedUp but down at 5
    Lobbed = 13,              // Falling, 30 along the angle and up at 5
    TossedHigh = 14,          // as TossedUp, set ahead and up at 15
    Bouncing = 15,            // Bouncing, drifting at random; lives 600 frames
    Plunging = 16,            // Plunging, 60 along the angle, down at 40
    Homing = 17,              // Homing, 60 along the angle, down at 16
    Arcing = 18,              // Falling, 60 along the angle, up at 16
    LowWave = 19,             // LowWave, 60 along the angle
    Flash = 20,               // a Flash of 3 frames, 60 along the angle
    LongFlash = 21,           // a Flash of 12 frames, 60 along the angle
    StandingFlash = 22,       // a Flash of 3 frames at rest
    RandomSpray = 25,         // Straight, 60 along the angle turned at random, rising or falling at random
    RisingSpray = 26,         // Straight, 15 along the angle turned at random, up at 24
    FlatSpray = 27,           // Straight, 30 along the angle turned at random
    HighArc = 28,             // Falling, 30 along the angle mirrored on z, up at 24
    Rising = 29,              // Straight, up at 20
    Outward = 30,             // Outward for 64 frames, down at 2
    Spiral = 31,              // Spiral for 24 frames
    SlowSpiral = 32,          // SlowSpiral for 36 frames, down at 1
    DroppingSpiral = 33,      // DroppingSpiral for 80 frames, up at 20
    FastSinkingLoop = 36,     // VerticalLoop, down at 30
    FastSinkingOutward = 37,  // Outward, set up as FastSinkingLoop
    SlowSinkingLoop = 38,     // VerticalLoop, down at 5
    SlowSinkingOutward = 39,  // Outward, set up as SlowSinkingLoop
    FieldSpread = 40,         // Straight, spread and sinking by the field effect's time
    DriftingSpiral = 41,      // DriftingSpiral, down at 15
    FieldSinking = 42,        // Straight, sinking by the field effect's time
    FieldArc = 43,            // Straight, rising less as the field effect's time goes on
    MovingOrb = 100,          // a MovingOrb starting its cycle
    ReverseMovingOrb = 102,   // a ReverseMovingOrb starting its cycle
    FarWaveMarker = 500,      // a WaveMarker 1800 ahead along the angle
    ColumnMarker = 501,       // a ColumnMarker where it is put
    NearWaveMarker = 505,     // a WaveMarker 900 ahead along the angle
    FollowingMarker = 506,    // a FollowingMarker, 30 along the angle
    BurstMarker = 507,        // a BurstMarker where it is put
    SlowLongShot = 520,       // Straight, 10 along the angle for 600 frames, set far ahead
    SlowDroppingShot = 587,   // Straight, 10 along the angle for 120 frames, down at 8
    FastAimed = 603,          // Aimed3 at the heroine, its speed clamped at 240 instead of 60
    FastSparking = 616,       // Sparking, 240 along the angle, falling at random; lives 600 frames
};

inline constexpr std::int32_t BulletRequestNumber(BulletRequest type) { return static_cast<std::int32_t>(type); }
// Whether a request type is the given request, or one of the given requests.
inline constexpr bool IsBulletRequest(std::int32_t type, BulletRequest is) { return type == BulletRequestNumber(is); }
inline constexpr bool IsBulletRequestIn(std::int32_t type, std::initializer_list<BulletRequest> types) {
    return IsValueIn(type, types);
}
