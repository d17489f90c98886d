// Particle lifetimes and the per-kind extras of the particle pass, and the coin sprites.
#include "combat/drops_particles_table.h"

using M = ParticleMotion;

// Holds the rows that StepParticle and CoinSpriteOfValue search. Both ends of a kind range are
// included, and no two ranges overlap, so a particle meets a second row only when a motion has
// changed its kind. A limit of 19 frees it on the step that makes its age 20, while the rows with
// -1 leave the ending to their motion.
const std::array<ParticleRule, 32> kParticleRules{{
    {1, 9, 15, M::None},
    {10, 39, 11, M::None},
    {50, 69, 11, M::None},
    {70, 71, 39, M::None},
    {380, 380, 39, M::None},
    {80, 80, 39, M::Sink},
    {109, 109, -1, M::Spark},
    {110, 110, 11, M::None},
    {150, 159, 19, M::None},
    {135, 136, 11, M::None},
    {139, 139, 11, M::None},
    {170, 174, -1, M::Rise},
    {180, 180, 11, M::None},
    {182, 183, 11, M::None},
    {184, 187, 19, M::FollowHeroine},
    {189, 189, 19, M::FollowHeroine},
    {240, 240, 19, M::HeroineSwirl},
    {245, 249, 19, M::None},
    {371, 371, 19, M::None},
    {375, 375, 19, M::None},
    {376, 377, 29, M::EnemyAura},
    {330, 330, 119, M::Drift},
    {331, 331, 359, M::Climb},
    {370, 370, 29, M::None},
    {372, 372, 119, M::EnemyHalo},
    {360, 363, 29, M::None},
    {190, 192, 29, M::None},
    {215, 215, -1, M::TurnsIntoFlash},
    {210, 211, 29, M::Spin},
    {214, 214, 29, M::Spin},
    {220, 221, 89, M::SpinFast},
    {230, 231, 89, M::SpinFast},
}};

const std::array<CoinSpriteRow, 5> kCoinSprites{{
    {5, 1},
    {10, 2},
    {50, 3},
    {100, 4},
    {500, 5},
}};
