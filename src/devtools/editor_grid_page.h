#pragma once
// Page 42 of the map editor: painting the room's tile grid and block grid on a flat map of
// 16 x 16 pixel cells (or over the room itself), and writing the room grid file on "save".
#include <cstdint>

// The page's brushes and scroll, kept while the program runs.
// What the page paints.
enum class EditorGrid : std::int32_t {
    Tiles = 0,
    BlockKinds = 1,
    BlockHeights = 2,
};
inline constexpr std::int32_t EditorGridNumber(EditorGrid grid) { return static_cast<std::int32_t>(grid); }
inline std::int32_t EditorGridMode = 0;     // an EditorGrid, stored as its number
inline std::int32_t EditorBrushTile = 0;    // 0..111
inline std::int32_t EditorBrushTurn = 0;    // 0, 2, 4, 6
inline std::int32_t EditorBrushFloor = 0;   // 0..49
inline std::int32_t EditorBrushHeight = 0;  // 0..9
inline std::int32_t EditorGridScrollX = 0;
inline std::int32_t EditorGridScrollY = 0;

inline void ResetEditorGridState() {
    EditorGridMode = 0;
    EditorBrushTile = 0;
    EditorBrushTurn = 0;
    EditorBrushFloor = 0;
    EditorBrushHeight = 0;
    EditorGridScrollX = 0;
    EditorGridScrollY = 0;
}

// One frame of page 42 (the shell calls it while the page is open).
void RunGridPage();

// "save": the room's tiles into AreaGridLayers, then the room grid file of (lmap, smap).
// The writer's result (0, or -1 when nothing was written).
std::int32_t SaveRoomGridFile();

// How the grid view shows a block of kind `kind` and height `height` in the grid mode: the
// block cell drawn (0 none) and how many pixels above the tile it is drawn.
struct GridBlockLook {
    std::int32_t cell;
    std::int32_t raise;
};
GridBlockLook GridBlockCell(std::int32_t kind, std::int32_t height, std::int32_t mode);
