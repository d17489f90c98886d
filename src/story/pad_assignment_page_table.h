#pragma once
// The layout of the fifteen bindable functions of the pad-assignment page, and the presets.
#include <array>
#include <cstdint>

struct PadFunctionRow {
    std::int8_t function;  // GameFunctionId
    const char* caption;
    std::int16_t buttonX, buttonY;
    std::int16_t fieldX, fieldY;
    std::int8_t glyph;  // UI sprite 230 variant, -1 none
    std::int16_t glyphX, glyphY;
    std::int16_t highlightSprite;  // 235 or 236
    std::int16_t highlightX, highlightY;
};

inline constexpr int kPadFunctionRows = 15;
extern const std::array<PadFunctionRow, kPadFunctionRows> PadFunctionRows;

// Per GameFunctionId 0-29 the code each preset writes; -1 keeps the function's code.
// Columns: 0 "E type", 1 "PStype", 2 the Xbox 360 pad.
inline constexpr int kPadPresetCount = 3;
inline constexpr int kPadPresetFunctions = 30;
extern const std::array<std::array<std::int8_t, kPadPresetCount>, kPadPresetFunctions> PadPresetCodes;
