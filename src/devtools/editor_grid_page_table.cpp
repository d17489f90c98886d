// The block cells of the grid view.
#include "devtools/editor_grid_page_table.h"

// clang-format off
const GridBlockCellRow kGridBlockCells[kGridBlockCellRows] = {
    {20, 1, true},
    {21, 3, true},
    {22, 4, false},
    {23, 5, false},
    {24, 6, false},
    {25, 7, false},
    {10, 2, true},
};

const GridModeName kGridModeNames[3] = {
    {"小物配置モード", 255, 255, 255},
    {"床配置モード",   0, 255, 255},
    {"高さ変更モード", 255, 255, 0},
};
// clang-format on
