#pragma once
// Particle lifetimes and the per-kind extras of the particle pass, and the coin sprites.
#include <array>
#include <cstdint>

// What a particle rule does besides ageing (ParticleRule::motion).
enum class ParticleMotion : std::int8_t {
    None,
    Sink,            // y -= 1
    Spark,           // past age 29 turns into SparkFading; moves; vy -= 0.1
    Rise,            // past age 64: age 0 and kind + 1, past the last kind it ends; moves
    FollowHeroine,   // the swirls at the heroine + 200 in y; BowChargeGlow held at age 0 in states 31, 134
    HeroineSwirl,    // at the heroine + 200 in y; vx += 30
    EnemyAura,       // at enemy slot 0, turned with it; a 377 is held while the slot charges
    Drift,           // z -= 75
    Climb,           // y += 2
    EnemyHalo,       // y = enemy slot 0's y + 200
    TurnsIntoFlash,  // past age 29 becomes a Flash, age 0, 200 higher
    Spin,            // SinHama below age 19: vx -= 15; WindSquare: vx -= 30; Hama, SinHama at age 4 sound 11
    SpinFast,        // vx += 20
};

struct ParticleRule {
    std::int32_t firstKind;
    std::int32_t lastKind;
    std::int32_t endsAfter;  // freed once the age exceeds it; -1 never by this rule
    ParticleMotion motion;
};

// In the order the pass applies them: a rule that changes the kind lets the later rules of
// the same pass see the new kind.
extern const std::array<ParticleRule, 32> kParticleRules;

struct CoinSpriteRow {
    std::int32_t value;
    std::int32_t sprite;
};
extern const std::array<CoinSpriteRow, 5> kCoinSprites;
