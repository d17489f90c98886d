#pragma once
// The consumable item rows read by GetConsumableInfo.
#include <array>
#include <cstddef>
#include <cstdint>

struct ConsumableRow {
    std::int32_t id;
    std::int32_t price;  // yen
    std::array<const char*, 3> jp;  // name, then two description lines
    std::array<const char*, 3> en;
};

inline constexpr std::size_t kConsumableRowCount = 10;  // ConsumableId 0..9, row index = id
extern const std::array<ConsumableRow, kConsumableRowCount> ConsumableRows;
