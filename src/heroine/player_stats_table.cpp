// The heroine's stat data.
#include "heroine/player_stats_table.h"

constexpr std::array<MeleeWeaponAdjustRow, kMeleeWeaponAdjustCount> MeleeWeaponAdjustRows = {{
    {114, 0, 12},
    {116, 2, 12},
    {120, 5, 0},
    {121, 10, 0},
    {124, -2, 8},
}};

constexpr std::array<WeaponElementRow, kWeaponElementCount> WeaponElementRows = {{
    {0, {0, 0, 8, 0}},  // any weapon not listed
    {113, {3, -1, 3, 8}},
    {114, {4, -1, 4, 8}},
    {116, {0, 0, 6, 9}},
    {120, {0, 0, 0, 0}},
    {121, {0, 0, 0, 0}},
    {123, {1, -1, 1, 0}},
}};

// Attack types: 1 fire, 2 ice, 3 thunder, 4 wind, 5 earth, 6 hama, 7 dark, -1 neutral.
constexpr std::array<GuardCardRow, kGuardCardCount> GuardCardRows = {{
    {4, 2, 1},    // fire counters ice
    {14, 2, 5},
    {5, 1, 1},    // ice counters fire
    {15, 1, 5},
    {6, 4, 1},    // thunder counters wind
    {16, 4, 5},
    {7, 5, 1},    // wind counters earth
    {17, 5, 5},
    {8, 3, 1},    // earth counters thunder
    {18, 3, 5},
    {9, 7, 1},    // hama counters dark
    {19, 7, 5},
    {33, -1, 2},  // the guard cards against physical hits
    {34, -1, 5},
    {35, -1, 10},
    {39, -1, 1},
    {39, 7, 1},
}};
