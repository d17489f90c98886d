#pragma once
// The fixed texts and buttons of the HUD: the on-screen mouse movement buttons, the save-point
// hint, the buff and status texts.
#include <array>
#include <cstdint>

// One on-screen mouse movement button (hover type 2).
struct HudMouseButtonRow {
    const char* caption;
    std::int32_t x;
    std::int32_t y;
};
extern const std::array<HudMouseButtonRow, 5> HudMouseButtonTable;

// A Japanese and an English line.
struct HudTextPair {
    const char* jp;
    const char* en;
};
// The save-point hint: [0] the first line, [1] the second line where the area can be left,
// [2] the second line where it cannot (EscapeLock 2).
extern const std::array<HudTextPair, 3> SaveHintTable;

inline constexpr const char* kBuffStrongText = "STR x４";
inline constexpr const char* kBuffText = "STR x２";
inline constexpr const char* kMagicBuffText = "MAG x２";
