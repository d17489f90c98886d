#pragma once
// Developer read-outs of overlay mode 1 (developer mode only): the grid read-out of
// editor-made block rooms and the read-out lines of the play state, closed by the raw pad
// read-out of the input poll.
#include <array>
#include <cstdint>

// The fixed test text of the character read-out, as Shift-JIS bytes: a line break and "俺",
// twice, then its terminator and one more zero byte, so all eight bytes shown lie inside it.
inline constexpr std::array<std::int8_t, 8> kCharacterTestBytes{
    0x0A, static_cast<std::int8_t>(0x89), static_cast<std::int8_t>(0xB4),
    0x0A, static_cast<std::int8_t>(0x89), static_cast<std::int8_t>(0xB4), 0x00, 0x00};

// While developer mode is on, WallMethod is 30, DebugOverlayMode is 1 and no page is open:
// the block grid at the heroine's place, the camera's line of sight and the two wheel counts
// (reading them resets both).
void DrawDeveloperGridReadout();

// While developer mode is on, DebugOverlayMode is 1 and no page or event is up: the read-out
// lines, then DrawPadReadout.
void DrawDeveloperReadouts();
