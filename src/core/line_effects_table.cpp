// The fixed palette of the 3D line effects.
#include "core/line_effects_table.h"

constexpr std::array<LineColourRow, 8> LineColourTable{{
    {1, 255, 0, 0},
    {2, 125, 125, 255},
    {3, 252, 255, 252},
    {4, 255, 255, 0},
    {5, 255, 105, 105},
    {6, 255, 235, 106},
    {7, 125, 255, 255},
    {10, 200, 0, 255},
}};
