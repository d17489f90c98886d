#pragma once
// The block cells of the grid view: the cell of the block sheet drawn for a block kind.
#include <cstdint>

struct GridBlockCellRow {
    std::int32_t kind;
    std::int32_t cell;
    bool inHeightMode;  // also drawn (raised by the height) while heights are painted
};
inline constexpr int kGridBlockCellRows = 7;
extern const GridBlockCellRow kGridBlockCells[kGridBlockCellRows];

struct GridModeName {
    const char* name;
    std::uint8_t r, g, b;
};
extern const GridModeName kGridModeNames[3];
