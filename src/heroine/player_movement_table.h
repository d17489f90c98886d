#pragma once
// The state lists the movement step tests pl_State against (PlayerStateId values).
#include <array>
#include <cstdint>

// States in which the move is first probed against the stage (airborne and lunging moves).
inline constexpr std::array<std::int32_t, 15> kMoveProbeStates{
    4, 6, 7, 25, 27, 36, 47, 124, 127, 146, 213, 336, 436, 531, 631};
// States that keep their own state when a stomp bounces the heroine.
inline constexpr std::array<std::int32_t, 13> kStompKeepStates{
    4, 25, 27, 36, 47, 124, 127, 146, 213, 336, 436, 531, 631};
// States that do not start a fall when no floor is found.
inline constexpr std::array<std::int32_t, 19> kNoFallStates{
    4, 6, 7, 13, 25, 26, 27, 36, 47, 77, 124, 127, 146, 213, 336, 436, 531, 631, 917};
// States whose landing runs the landing rules (6 only while StaggerLockTimer < 0).
inline constexpr std::array<std::int32_t, 7> kLandingStates{4, 7, 47, 77, 124, 146, 917};
// Landing states that always land hard.
inline constexpr std::array<std::int32_t, 5> kHardLandingStates{6, 47, 77, 124, 146};
// States in which a push-out gives the move back on x and z.
inline constexpr std::array<std::int32_t, 3> kPushOutHoldStates{113, 213, 631};
// States in which the melee tip is not pulled in to 0.7 of its reach.
inline constexpr std::array<std::int32_t, 3> kFullReachStates{8, 113, 213};

// The blasts' launches: states that a card-8 or card-15 blast does not lift, and those a
// card-7 or card-50 blast does not lift.
inline constexpr std::array<std::int32_t, 6> kHighLaunchSkipStates{6, 24, 32, 33, 35, 524};
inline constexpr std::array<std::int32_t, 9> kLowLaunchSkipStates{6,   24,  32,  33, 35,
                                                                  213, 524, 531, 631};

template <std::size_t N>
constexpr bool StateIn(const std::array<std::int32_t, N>& list, std::int32_t state) {
    for (std::int32_t s : list) {
        if (s == state) return true;
    }
    return false;
}
