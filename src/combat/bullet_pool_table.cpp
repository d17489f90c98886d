// How far the heroine's melee moves reach to absorb enemy bullets, by move.
#include "combat/bullet_pool_table.h"

const std::array<GuardReachRow, 11> kGuardReach{{
    {GuardMode::Strike, 0.6f, 1, 0},
    {GuardMode::RisingSlash, 2.0f, 0, 0},
    {GuardMode::RepeatedThrust, 0.6f, 1, 0},
    {GuardMode::ChainStrike, 0.6f, 1, 0},
    {GuardMode::LandingSpin, 2.5f, 0, 1},
    {GuardMode::Lunge, 0.75f, 1, 0},
    {GuardMode::UpperSlash, 0.6f, 1, 0},
    {GuardMode::ChargedSlash, 5.0f, 0, 1},
    {GuardMode::FullChargedSlash, 10.0f, 0, 1},
    {GuardMode::ChargedSpin, 5.0f, 0, 1},
    {GuardMode::FullChargedSpin, 10.0f, 0, 1},
}};
