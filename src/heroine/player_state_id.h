#pragma once
// The action states of the playable character, as PlayerRecord.pl_State holds them.
#include <array>
#include <cstdint>
#include <initializer_list>

// The heroine's states come first. The second playable character (kind 5) shares the record
// and most of the numbers; the few it gives a meaning of its own follow under their own
// heading, so one number may have two names (17 is an item in the heroine's hand and the
// second character's bounce). The third character (kind 10) uses only shared numbers.
enum class PlayerStateId : std::int32_t {
    RelaxedIdle = 0,
    Walking = 2,
    Crouching = 3,  // before the jump of the second and third characters
    Rising = 4,
    Landing = 5,
    KnockedUp = 6,  // thrown into the air by a hit
    Falling = 7,
    Running = 8,
    DrawingWeapons = 9,
    Strike = 10,
    BattleIdle = 11,  // with the sub-states of the stances and idles below
    ChainStrike = 12,
    StanceAttack = 14,
    WishPose = 15,
    Downed = 16,
    UsingItem = 17,
    StanceSwitch = 21,
    WallClingLeft = 22,  // the wall of side probe 2, at her left; kicks off to the right
    WallClingRight = 23,
    ArousalBackDodge = 24,
    RisingSlash = 25,
    CardThrow = 26,
    AirCardThrow = 27,
    LandingSpin = 28,
    RunningStanceSwitch = 29,
    HeldCharge = 31,
    SideStepRight = 32,
    SideStepLeft = 33,
    BowShot = 34,  // the draw released; the arrow leaves at pltime 25
    ForwardDodge = 35,
    AirBowShot = 36,
    StrafeRight = 38,
    StrafeLeft = 39,
    CardStrikeDash = 42,
    CardStrikeWave = 43,
    RepeatedThrust = 44,
    ThrownBack = 45,  // by a boss's counter, any character
    AirStrikeFollowUp = 47,
    StrafeForward = 49,
    StrafeBack = 50,
    Unnamed92 = 92,  // turns the model a quarter turn one way ...
    Unnamed93 = 93,  // ... and the other way; nothing enters them
    UpperSlash = 112,
    Lunge = 113,
    LungeWindUp = 118,
    AirBackDodge = 124,
    MultiThrow = 127,
    ChargedSlash = 131,
    BowDraw = 134,
    CardStrikeFirst = 141,
    AirStrike = 146,
    AirLunge = 213,
    CardStrikeSecond = 241,
    LungeStopped = 313,
    CollectingCards = 336,
    ReleasingCards = 436,
    BackDodge = 524,
    ChargedSpin = 531,
    AirDash = 631,
    Unnamed917 = 917,  // lands and never falls; nothing enters it

    // The second character's own meanings.
    Hover = 13,
    StompBounce = 17,
    SideDashLeft = 18,
    SideDashRight = 19,
    BackStep = 24,
    OnWire = 26,
    StandingItemUse = 27,
    AimRayReaction = 29,
    ReverseChainStrike = 31,
    Stomp = 77,
    SpinningForm = 108,
    MouseShot = 126,
};

// The sub-states PlayerRecord.sub holds beside some states. From kSubScriptedMotion on it
// holds a motion an event script left (kSubScriptedMotion + motion); the heroine ends it once
// the event is over, all but kSubScriptedKept.
inline constexpr std::int32_t kSubNone = 0;
inline constexpr std::int32_t kSubLockOnStance = 37;  // in BattleIdle
inline constexpr std::int32_t kSubCardIdle = 40;      // in BattleIdle
inline constexpr std::int32_t kSubLongIdle = 51;      // in BattleIdle
inline constexpr std::int32_t kSubEventPose = 100;    // in BattleIdle, during an event
inline constexpr std::int32_t kSubCardGlide = 207;    // in Falling
inline constexpr std::int32_t kSubScriptedMotion = 2000;
inline constexpr std::int32_t kSubScriptedKept = kSubScriptedMotion + 16;

inline constexpr std::int32_t StateNumber(PlayerStateId state) {
    return static_cast<std::int32_t>(state);
}

constexpr bool StateIn(PlayerStateId state, std::initializer_list<PlayerStateId> states) {
    for (PlayerStateId s : states) {
        if (s == state) return true;
    }
    return false;
}

template <std::size_t N>
constexpr bool StateIn(PlayerStateId state, const std::array<PlayerStateId, N>& states) {
    for (PlayerStateId s : states) {
        if (s == state) return true;
    }
    return false;
}
