#pragma once
// The input codes a test feeds the pages (InputCodes' horizontal, vertical and button entries),
// named once for every test from the game's own names: the directions of DirectionCode
// (core/frame_state.h) and the button codes of core/input_poll.h.
#include <cstdint>

#include "core/frame_state.h"
#include "core/input_poll.h"

namespace page_input {
inline constexpr std::int8_t kUp = DirectionNumber(DirectionCode::Up);
inline constexpr std::int8_t kDown = DirectionNumber(DirectionCode::Down);
inline constexpr std::int8_t kLeft = DirectionNumber(DirectionCode::Left);
inline constexpr std::int8_t kRight = DirectionNumber(DirectionCode::Right);
inline constexpr std::int8_t kDecide = kButtonDecide;
inline constexpr std::int8_t kCancel = kButtonCancel;
inline constexpr std::int8_t kJump = kButtonJump;
}  // namespace page_input
