#pragma once
// The card rows read by GetCardInfo.
#include <array>
#include <cstddef>
#include <cstdint>

struct CardRow {
    std::int32_t id;
    std::int32_t price;    // yen
    std::int32_t element;  // CardElement: 0 none, 1 fire, 2 ice, 3 thunder, 4 wind, 5 earth, 6 hama, 7 dark
    float multiplier;      // damage (chain) multiplier
    std::array<const char*, 4> jp;  // name, then three description lines
    std::array<const char*, 4> en;
};

inline constexpr std::size_t kCardRowCount = 59;  // card ids 1..59, row index = id - 1
extern const std::array<CardRow, kCardRowCount> CardRows;
