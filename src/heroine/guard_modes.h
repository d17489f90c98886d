#pragma once
// The heroine's melee move codes, as MeleeHitMode holds them while a move's hit is live (0
// none): named after the strike, charge or skill move of her control that sets each. While a
// code above 0 is live the move hits enemies and absorbs enemy bullets within its reach. The
// second playable character sets the same codes for her strikes of the same kind.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

enum class GuardMode : std::int8_t {
    None = 0,
    Strike = 1,
    SideStepStrike = 2,  // no move sets it; the attack point would follow it through the side step
    BreakingStrike = 3,  // no move sets it; breaks guards
    RisingSlash = 4,     // also the second character's rising attack
    StanceAttack = 5,    // pastes the current card onto the enemy it hits
    RepeatedThrust = 6,
    ChainStrike = 7,     // also the second character's follow-up strikes
    LightStrike = 8,     // no move sets it
    AirStrike = 11,
    LandingSpin = 15,    // also the second character's spinning form
    AirStrikeFollowUp = 17,
    Lunge = 18,          // the lunge and the air lunge
    UpperSlash = 19,
    ChargedSlash = 31,
    FullChargedSlash = 32,  // released with a charge above 59
    ChargedSpin = 33,       // each hit of the charged spin and of the air dash
    FullChargedSpin = 34,   // of a full charge, or of an enhanced air dash
    StompContact = -7,      // the second character's stomp landed on an enemy; no hit of its own
};

inline constexpr std::int8_t GuardModeNumber(GuardMode mode) { return static_cast<std::int8_t>(mode); }
// Whether a MeleeHitMode value is the given move code, or one of the given codes.
inline constexpr bool IsGuardMode(std::int32_t mode, GuardMode is) { return mode == GuardModeNumber(is); }
inline constexpr bool IsGuardModeIn(std::int32_t mode, std::initializer_list<GuardMode> modes) {
    return IsValueIn(mode, modes);
}
inline constexpr bool IsGuardModeIn(GuardMode mode, std::initializer_list<GuardMode> modes) {
    for (GuardMode m : modes)
        if (mode == m) return true;
    return false;
}
// Whether a MeleeHitMode value is a live move (above 0).
inline constexpr bool IsLiveMove(std::int32_t mode) { return mode > GuardModeNumber(GuardMode::None); }
// The rising slash, the stance attack, the landing spin and the upper slash: a grab does not
// hold them, a hit by them leaves the enemy's attack cycle alone, and some bosses counter them
// when they meet a guard or a reflect.
inline constexpr bool IsGuardBreakerMove(GuardMode mode) {
    return IsGuardModeIn(mode, {GuardMode::RisingSlash, GuardMode::StanceAttack, GuardMode::LandingSpin,
                                GuardMode::UpperSlash});
}
inline constexpr bool IsGuardBreakerMove(std::int32_t mode) { return IsGuardBreakerMove(static_cast<GuardMode>(mode)); }
// Codes 31 to 34: the charged moves, which hit around the heroine and follow her.
inline constexpr bool IsChargedMove(std::int32_t mode) {
    return mode >= GuardModeNumber(GuardMode::ChargedSlash) && mode <= GuardModeNumber(GuardMode::FullChargedSpin);
}
