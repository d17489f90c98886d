#pragma once
// The kinds of screen transition TransitionType holds (core/frame_state.h); drawn by
// core/transitions.cpp.
#include <cstdint>

enum class TransitionKind : std::int8_t {
    None = 0,
    Curtain = 1,           // the stripe curtain with the loading line
    CapturedStill = 7,     // the captured screen held still
    Swirl = 8,             // the captured screen turning away
    CaptureForSwirl = 9,   // capture now; the next room opens with Swirl
    CountingOnly = 10,     // counts down, draws nothing
    EventCurtain = 20,     // the curtain held until an event's window is up
    CaptureForStill = 27,  // capture now; the next room opens with CapturedStill
};
inline constexpr std::int8_t TransitionNumber(TransitionKind kind) { return static_cast<std::int8_t>(kind); }
