#pragma once
// What each row of the three prop sets says about its piece, filled when a prop set is
// loaded (tables 0 = set A, 1 = B, 2 = C; rows 0..19 filled, 20 and 21 stay zero).
// Placed-piece kinds 1-20 name row kind of set A, 21-40 row kind - 20 of set B, 41-60
// row kind - 40 of set C.
#include <array>
#include <cstdint>

inline constexpr int kPropSetTables = 3;
inline constexpr int kPropRowsPerTable = 22;

struct PropRowInfoTable {
    std::array<std::int8_t, kPropRowsPerTable> surfaceTag{};  // 0, 1 or 11
    std::array<float, kPropRowsPerTable> cullSize{};          // 500, 2000 or 2001
    std::array<float, kPropRowsPerTable> rowHeight{};         // 0..9999
    std::array<float, kPropRowsPerTable> shapeCode{};         // -13, 0..12
    std::array<std::array<char, 10>, kPropRowsPerTable> label{};  // 6 Shift-JIS bytes
};
inline std::array<PropRowInfoTable, kPropSetTables> PropRowInfo{};
