#pragma once
// The state lists the movement step tests pl_State against.
#include <array>

#include "heroine/player_state_id.h"

namespace movement_states {
using enum PlayerStateId;

// States in which the move is first probed against the stage (airborne and lunging moves).
inline constexpr std::array kMoveProbeStates{
    Rising, KnockedUp, Falling, RisingSlash, AirCardThrow, AirBowShot, AirStrikeFollowUp,
    AirBackDodge, MultiThrow, AirStrike, AirLunge, CollectingCards, ReleasingCards, ChargedSpin,
    AirDash};
// States that keep their own state when a stomp bounces the heroine.
inline constexpr std::array kStompKeepStates{
    Rising, RisingSlash, AirCardThrow, AirBowShot, AirStrikeFollowUp, AirBackDodge, MultiThrow,
    AirStrike, AirLunge, CollectingCards, ReleasingCards, ChargedSpin, AirDash};
// States that do not start a fall when no floor is found.
inline constexpr std::array kNoFallStates{
    Rising, KnockedUp, Falling, Hover, RisingSlash, OnWire, AirCardThrow, AirBowShot,
    AirStrikeFollowUp, Stomp, AirBackDodge, MultiThrow, AirStrike, AirLunge, CollectingCards,
    ReleasingCards, ChargedSpin, AirDash, Unnamed917};
// States whose landing runs the landing rules (KnockedUp only while StaggerLockTimer < 0).
inline constexpr std::array kLandingStates{
    Rising, Falling, AirStrikeFollowUp, Stomp, AirBackDodge, AirStrike, Unnamed917};
// Landing states that always land hard.
inline constexpr std::array kHardLandingStates{
    KnockedUp, AirStrikeFollowUp, Stomp, AirBackDodge, AirStrike};
// States in which a push-out gives the move back on x and z.
inline constexpr std::array kPushOutHoldStates{Lunge, AirLunge, AirDash};
// States in which the melee tip is not pulled in to 0.7 of its reach.
inline constexpr std::array kFullReachStates{Running, Lunge, AirLunge};

// The blasts' launches: states that a card-8 or card-15 blast does not lift, and those a
// card-7 or card-50 blast does not lift.
inline constexpr std::array kHighLaunchSkipStates{
    KnockedUp, ArousalBackDodge, SideStepRight, SideStepLeft, ForwardDodge, BackDodge};
inline constexpr std::array kLowLaunchSkipStates{
    KnockedUp, ArousalBackDodge, SideStepRight, SideStepLeft, ForwardDodge,
    AirLunge, BackDodge, ChargedSpin, AirDash};

}  // namespace movement_states

using movement_states::kFullReachStates;
using movement_states::kHardLandingStates;
using movement_states::kLandingStates;
using movement_states::kMoveProbeStates;
using movement_states::kNoFallStates;
using movement_states::kPushOutHoldStates;
using movement_states::kStompKeepStates;
using movement_states::kHighLaunchSkipStates;
using movement_states::kLowLaunchSkipStates;
