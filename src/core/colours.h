#pragma once
// The colours the pages, the HUD and the editor draw text and boxes in, by name, and the kit's
// colour code of one.
#include <cstdint>

#include "platform/kit.h"

struct ColourRgb {
    int r, g, b;
};

inline constexpr ColourRgb kWhite{255, 255, 255};
inline constexpr ColourRgb kYellow{255, 255, 0};
inline constexpr ColourRgb kPaleYellow{255, 255, 55};
inline constexpr ColourRgb kRed{255, 0, 0};
inline constexpr ColourRgb kCyan{0, 255, 255};
inline constexpr ColourRgb kTitleBlue{125, 125, 255};  // page titles
inline constexpr ColourRgb kLavender{155, 155, 255};
inline constexpr ColourRgb kPink{255, 200, 200};
inline constexpr ColourRgb kSalmon{255, 155, 155};
inline constexpr ColourRgb kLightGrey{200, 200, 200};
inline constexpr ColourRgb kGrey{155, 155, 155};

inline std::uint32_t ColourCode(ColourRgb c) { return GetColorCode(c.r, c.g, c.b); }
