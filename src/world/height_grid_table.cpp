// The footprints that placed pieces write into ObjectHeightGrid.
#include "world/height_grid_table.h"

#include <array>

namespace {

constexpr FootprintLift R = FootprintLift::RowHeight;
constexpr FootprintLift S = FootprintLift::StepTop;

constexpr FootprintBaseCell kBaseCells[] = {
    {0, 0, 0},
    {8, 0, 0},
    {6, 0, 1},
    {4, -1, 0},
    {2, -1, 1},
};

constexpr FootprintRect kRects[] = {
    // code 0: a 2 x 2 block, any facing
    {0, kAnyFacing, -1, 0, 0, 1, R},
    // code 2: one more cell
    {2, 0, 0, 0, 0, 0, R},
    {2, 4, 0, 0, 0, 0, R},
    {2, 8, 0, 0, 1, 1, R},
    {2, 2, -1, -1, 0, 0, R},
    {2, 6, -1, -1, 1, 1, R},
    // code 3: with the base cell a line of four
    {3, 0, 0, 0, 1, 2, R},
    {3, 0, 0, 0, -1, -1, R},
    {3, 8, 0, 0, 1, 2, R},
    {3, 8, 0, 0, -1, -1, R},
    {3, 2, -1, -1, 0, 0, R},
    {3, 2, -1, -1, 2, 2, R},
    {3, 2, -1, -1, -1, -1, R},
    {3, 4, -2, -2, 0, 0, R},
    {3, 4, 0, 1, 0, 0, R},
    {3, 6, 1, 1, 1, 1, R},
    {3, 6, -2, -1, 1, 1, R},
    // code 6: the line of four of code 3 ...
    {6, 0, 0, 0, 1, 2, R},
    {6, 0, 0, 0, -1, -1, R},
    {6, 8, 0, 0, 1, 2, R},
    {6, 8, 0, 0, -1, -1, R},
    {6, 2, -1, -1, 0, 0, R},
    {6, 2, -1, -1, 2, 2, R},
    {6, 2, -1, -1, -1, -1, R},
    {6, 4, -2, -2, 0, 0, R},
    {6, 4, 0, 1, 0, 0, R},
    {6, 6, 1, 1, 1, 1, R},
    {6, 6, -2, -1, 1, 1, R},
    // ... grown to a line of eight
    {6, 0, 0, 0, 3, 4, R},
    {6, 0, 0, 0, -3, -2, R},
    {6, 8, 0, 0, 3, 4, R},
    {6, 8, 0, 0, -3, -2, R},
    {6, 2, -1, -1, 3, 4, R},
    {6, 2, -1, -1, -3, -2, R},
    {6, 4, -3, -3, 0, 0, R},
    {6, 4, 2, 4, 0, 0, R},
    {6, 6, 2, 3, 1, 1, R},
    {6, 6, -4, -3, 1, 1, R},
    // code 4: a step, its upper half 550 over the piece
    {4, 6, -1, -1, -3, 2, R},
    {4, 6, 0, 0, -2, 1, S},
    {4, 4, 1, 1, -3, 2, R},
    {4, 4, 0, 0, -2, 1, S},
    {4, 8, -3, 2, -1, -1, R},
    {4, 8, -2, 1, 0, 0, S},
    {4, 2, -3, 2, 0, 0, R},
    {4, 2, -2, 1, 1, 1, S},
    // code 9: a 6 x 6 block
    {9, kAnyFacing, -3, 2, -3, 2, R},
    // codes 10 and 11: an 8 x 8 block
    {10, kAnyFacing, -4, 3, -3, 4, R},
    {11, kAnyFacing, -4, 3, -3, 4, R},
};

constexpr std::array<std::int16_t, kMoundSpan> kMoundProfile{
    800, 1000, 1200, 1400, 1600, 1600, 1400, 1200, 1000, 800,
};

}  // namespace

std::span<const FootprintRect> FootprintRects() { return kRects; }
std::span<const FootprintBaseCell> FootprintBaseCells() { return kBaseCells; }
std::span<const std::int16_t> MoundProfile() { return kMoundProfile; }
