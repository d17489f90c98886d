#pragma once
// The numbers an enemy slot's step runs on: its motion states (CharacterSlots.motionState and
// the frame's working copy, also the index of EnemySlots.motionFrames) and the action codes of
// its attack table (EnemySlots.attackTable).
#include <cstdint>
#include <initializer_list>

#include "core/value_sets.h"

// What a slot's model is doing. The number is also the model motion that plays it and the
// entry of motionFrames that holds its length.
enum class EnemyMotionState : std::int32_t {
    Idle = 0,
    Notice = 1,       // it has seen the heroine
    Attack = 2,       // acting: a strike or a named attack
    Move = 3,
    HitReaction = 4,  // held by holdTimer
    Death = 5,        // held by holdTimer until the payout
    Grab = 6,
    Lunge = 7,
    Leap = 8,         // kinds whose motionFrames entry 8 is above 0
    Landing = 9,      // after the leap
    Counter = 10,     // a boss's counter motion after a guarded blow
};
inline constexpr std::int32_t EnemyMotionNumber(EnemyMotionState m) { return static_cast<std::int32_t>(m); }
inline constexpr bool IsEnemyMotion(std::int32_t m, EnemyMotionState is) { return m == EnemyMotionNumber(is); }
inline constexpr bool IsEnemyMotionIn(std::int32_t m, std::initializer_list<EnemyMotionState> states) {
    return IsValueIn(m, states);
}

// What an attack-table entry makes the slot try during one attack cycle.
enum class EnemyActionCode : std::int32_t {
    None = 0,         // roam, or leap when the kind has a leap motion
    Strike = 1,       // close in and strike
    HeavyStrike = 2,  // a strike of doubled power
    Guard = 3,        // 3 and 4, the grabs: the grab motion, guarding the heroine's blows
    Reflect = 4,      // or sending them back (a barrier that the barrier-break card breaks)
    FirstNamed = 5,   // 5 to 9: the kind's named attacks and skills
    SecondNamed = 6,
    ThirdNamed = 7,
    FourthNamed = 8,
    FifthNamed = 9,
};
inline constexpr std::int32_t EnemyActionNumber(EnemyActionCode a) { return static_cast<std::int32_t>(a); }
inline constexpr bool IsEnemyAction(std::int32_t a, EnemyActionCode is) { return a == EnemyActionNumber(is); }
inline constexpr bool IsEnemyActionIn(std::int32_t a, std::initializer_list<EnemyActionCode> codes) {
    return IsValueIn(a, codes);
}
