// The pads' inputs in the pad page's order with their pad codes, and the POV hat's pad codes.
#include "core/pad_order_table.h"

// button, pad code
constexpr std::array<XPadInput, 16> kXPadOrder = {{
    {15, 2},
    {13, 4},
    {14, 1},
    {12, 3},
    {8, 5},
    {9, 6},
    {kXLeftTrigger, 7},
    {kXRightTrigger, 8},
    {4, 9},
    {5, 10},
    {6, 24},
    {7, 25},
    {0, 22},
    {3, 21},
    {1, 23},
    {2, 20},
}};

constexpr std::array<int, 12> kDirectPadOrder = {1, 2, 4, 5, 6, 9, 10, 3, 7, 8, 11, 12};

// pov, pad code
constexpr std::array<PovPadCodeRow, 4> kPovPadCodes = {{
    {0, 22},      // up
    {9000, 21},   // right
    {18000, 23},  // down
    {27000, 20},  // left
}};
