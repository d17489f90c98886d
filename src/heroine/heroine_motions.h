#pragma once
// The motions of the heroine's model by number (the playable characters' rigs share the
// numbering; the second and third characters give some numbers moves of their own). Named
// after what the heroine does in them; docs/game-data.md gives each one's length.
#include <cstdint>

enum class HeroineMotion : std::int32_t {
    RelaxedIdle = 0,
    Walk = 2,
    Jump = 4,
    Landing = 5,
    Thrown = 6,
    Falling = 7,
    Run = 8,
    DrawWeapons = 9,
    FirstStrike = 10,
    BattleIdle = 11,
    UpperSlash = 12,
    LungeThrust = 13,
    StanceAttack = 14,
    Wish = 15,
    GoingDown = 16,
    UseItem = 17,
    LungeWindUp = 18,
    StanceSwitch = 21,
    BackDodge = 24,
    RisingSlash = 25,
    CardThrow = 26,
    AirCardThrow = 27,
    LandingSpin = 28,
    RunningStanceSwitch = 29,
    SecondStrike = 30,
    Charge = 31,
    BowDraw = 34,
    RaisedBowDraw = 36,
    LockOnStance = 37,
    CardStyleIdle = 40,
    CardStrike = 41,
    CardDash = 42,
    CardWave = 43,
    RepeatedThrust = 44,
    KnockBack = 45,
    AirStrikes = 46,
    AirStrikeDown = 47,
    LongIdle = 51,
};
inline constexpr int HeroineMotionNumber(HeroineMotion motion) { return static_cast<int>(motion); }
