#pragma once
// The rows of the configuration page that step one settings byte through a list of values.
#include <array>
#include <cstdint>

struct ConfigChoiceRow {
    std::int8_t row;          // PageCursor of the row
    std::int8_t settingByte;  // byte of SystemSettings it steps (kSetting…)
    std::int8_t valueCount;   // the byte steps 0, 1, (2,) 0
    const char* labelJp;
    const char* labelEn;
    std::array<const char*, 3> valueJp;
    std::array<const char*, 3> valueEn;
};

inline constexpr int kConfigChoiceRows = 6;
extern const std::array<ConfigChoiceRow, kConfigChoiceRows> ConfigChoiceRows;
