#pragma once
// The colours of the shadowed-text looks: the bright colour and the dim one drawn under it, and
// the looks of the created font's TextColourCode values.
#include <array>
#include <cstddef>
#include <cstdint>

enum class ShadowLook : std::uint8_t { White, Yellow, Red, Cyan, CodedYellow, CodedCyan, CodedRed };

// Columns: the look (rows are in ShadowLook order), the bright r, g, b, the shadow's r, g, b.
struct ShadowLookRow {
    ShadowLook look;
    int r, g, b;
    int shadowR, shadowG, shadowB;
};
extern const std::array<ShadowLookRow, 7> ShadowLooks;

// TextColourCode values of the coloured created-font members and their looks.
inline constexpr int kTextColourRed = 2;
inline constexpr int kTextColourCyan = 5;
inline constexpr int kTextColourYellow = 6;
struct TextColourCodeRow {
    int code;
    ShadowLook look;
};
extern const std::array<TextColourCodeRow, 3> TextColourCodes;
