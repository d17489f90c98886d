#pragma once
// The equipment and key-item rows read by GetEquipmentInfo.
#include <array>
#include <cstddef>
#include <cstdint>

struct EquipmentRow {
    std::int32_t id;
    std::int32_t picture;    // cell of the menu icon
    std::int32_t price;      // yen
    std::int32_t slotClass;  // EquipmentSlotKind
    std::array<const char*, 5> jp;  // name, then four description lines
    std::array<const char*, 5> en;
};

// A range of garment ids whose ids without a row still show the range's Japanese lines.
struct GarmentRangeRow {
    std::int32_t first;
    std::int32_t last;
    std::int32_t unlistedPrice;
    std::array<const char*, 4> jp;  // description lines 2 to 5
};

inline constexpr std::size_t kEquipmentRowCount = 65;
inline constexpr std::size_t kGarmentRangeCount = 5;
extern const std::array<EquipmentRow, kEquipmentRowCount> EquipmentRows;
extern const std::array<GarmentRangeRow, kGarmentRangeCount> GarmentRanges;
