#pragma once
// The two cyclic tables of the random roll. Their lengths (16 and 17) are coprime, so the
// pair of cursors repeats only every 272 rolls.
#include <array>
#include <cstdint>

inline constexpr std::array<std::int32_t, 16> RandomTableA{
    5, 11, 2, 12, 6, 0, 13, 8, 7, 14, 1, 3, 15, 10, 4, 9,
};

inline constexpr std::array<std::int32_t, 17> RandomTableB{
    3, 10, 7, 15, 1, 11, 6, 2, 8, 16, 14, 5, 13, 9, 4, 12, 0,
};
