#pragma once
// The location texts of the field-map and save pages.
#include <array>
#include <cstdint>

// A full-width blank, the value of an empty location slot.
inline constexpr const char* kLocationBlank = "　";

// A field-map spot: name, description (nullptr: the slot stays blank) and English name
// (nullptr: stays blank).
struct FieldMapSpotRow {
    std::int32_t id;
    const char* nameJp;
    const char* descriptionJp;
    const char* nameEn;
};
extern const std::array<FieldMapSpotRow, 31> FieldMapSpotTable;

struct AreaNameRow {
    std::int32_t area;
    const char* nameJp;
    const char* nameEn;
};
extern const std::array<AreaNameRow, 25> AreaNameTable;
