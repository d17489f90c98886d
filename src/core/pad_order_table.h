#pragma once
// The pads' inputs in the pad page's order with their pad codes, and the pad codes of the
// DirectInput-style POV hat.
#include <array>
#include <cstdint>

// XInput-style inputs; the triggers are the two pseudo-buttons 16 and 17.
inline constexpr int kXLeftTrigger = 16;
inline constexpr int kXRightTrigger = 17;
struct XPadInput {
    int button;
    int padCode;
};
extern const std::array<XPadInput, 16> kXPadOrder;
// DirectInput-style buttons (the pad code is the button number).
extern const std::array<int, 12> kDirectPadOrder;

// The POV hat at its four exact positions (hundredths of a degree) and the pad code of each.
struct PovPadCodeRow {
    std::int32_t pov;
    int padCode;
};
extern const std::array<PovPadCodeRow, 4> kPovPadCodes;
