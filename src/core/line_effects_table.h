#pragma once
// The fixed palette of the 3D line effects: colour kind -> red, green, blue.
#include <array>
#include <cstdint>

struct LineColourRow {
    std::int32_t kind;
    std::uint8_t r, g, b;
};

// Kinds 1-7 and 10; every other kind has no colour and draws nothing.
extern const std::array<LineColourRow, 8> LineColourTable;
