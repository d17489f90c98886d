// The four side faces of a 1000-unit block cell.
#include "game/scene_passes_table.h"

constexpr std::array<BlockFaceRow, 4> BlockFaceTable{{
    {{7, 8, 9, 14, 15, 16, 18, 19}, 5, 12, 1},
    {{1, 2, 3, 12, 14, 15, 16, 19}, 6, 13, 2},
    {{3, 6, 9, 11, 12, 15, 16, 18}, 7, 14, 3},
    {{1, 4, 7, 11, 12, 14, 15, 18}, 8, 15, 4},
}};

constexpr std::array<float, 9> TrapVolleyLineX{0.0f, 200.0f, 400.0f, 600.0f, 800.0f, -200.0f, -400.0f, -600.0f, -800.0f};
