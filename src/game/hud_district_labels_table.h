#pragma once
// The district labels the developer panel shows beside the srpg rows that have one.
#include <array>
#include <cstdint>

struct DistrictLabelRow {
    std::int32_t district;  // srpg index 0..19
    const char* label;
};
extern const std::array<DistrictLabelRow, 9> DistrictLabelTable;
