// Page 42 of the map editor: painting the room's tile grid and block grid.
#include "devtools/editor_grid_page.h"

#include <algorithm>

#include "core/colours.h"
#include "core/frame_state.h"
#include "core/ui_images.h"
#include "devtools/editor_grid_page_table.h"
#include "devtools/map_editor.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_text.h"
#include "world/area_state.h"
#include "world/grid_kinds.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

// Shows the room's tiles as clickable cells and paints them with a brush. RunGridPage draws the
// cells first: a left click there writes the brush into the live grids, another click reads the
// cell back into the brush. The shared buttons follow, then the brush buttons and texts of the
// current mode. EditorGridMode picks the grid and brush in play, and PageStep 0 shows the map.
// Painting changes only the live grids; SaveRoomGridFile copies the tiles into AreaGridLayers and
// has the file written.
constexpr std::int32_t kFirstRoomTile = 40;
constexpr std::int32_t kTileKindLast = 111;
constexpr std::int32_t kFloorKindLast = 49;
constexpr std::int32_t kHeightLast = 9;
constexpr std::int32_t kButtonStripWidth = 160;

// The room's tiles on both axes, 40 to 79 + 2 x MapSize, held to the 160 rows of the grids.
std::int32_t LastRoomTile() {
    // MapSize 10 gives 99 as the last tile; from MapSize 40 on the sum reaches 159 or more and the
    // minimum keeps the index inside the grids.
    return std::min(79 + 2 * static_cast<std::int32_t>(MapSize), kGridRowsUsed - 1);
}

// The overshoot is dropped, not carried over: with a last value of 111, 105 + 10 gives 0 and 5 -
// 10 gives 111.
std::int32_t WrapInto(std::int32_t v, std::int32_t first, std::int32_t last) {
    if (v > last) return first;
    if (v < first) return last;
    return v;
}

// A block covers 2 x 2 tiles, so tiles 40 and 41 on an axis share block 20 and painting one of
// them changes the block under all four. A click of 1 paints and any other value picks up, so the
// caller must filter out 0 first.
void PaintTile(std::int32_t a, std::int32_t b, std::int32_t click) {
    std::int32_t& blockKind = BlockGridKind[a / 2][b / 2];
    std::int32_t& blockHeight = BlockGridHeight[a / 2][b / 2];
    const bool left = click == 1;
    switch (static_cast<EditorGrid>(EditorGridMode)) {
        case EditorGrid::Tiles:
            if (left) {
                TileKindGrid[a][b] = static_cast<std::uint8_t>(EditorBrushTile);
                TileTurnGrid[a][b] = static_cast<std::uint8_t>(EditorBrushTurn);
            } else {
                // Kind and turn are picked up together, so the next left click repeats the whole
                // tile.
                EditorBrushTile = TileKindGrid[a][b];
                EditorBrushTurn = TileTurnGrid[a][b];
            }
            break;
        case EditorGrid::BlockKinds:
            if (left) blockKind = EditorBrushFloor;
            else EditorBrushFloor = blockKind;
            break;
        default:
            if (left) blockHeight = EditorBrushHeight;
            else EditorBrushHeight = blockHeight;
            break;
    }
    EditorActed(left ? kEditorSoundBack : kEditorSoundPick, 4);
}

void RunGridView() {
    const std::int32_t last = LastRoomTile();
    for (std::int32_t a = kFirstRoomTile; a <= last; ++a) {
        for (std::int32_t b = kFirstRoomTile; b <= last; ++b) {
            // Without scroll, tile 40 lands at x 100 and y 8, and each further tile lies 16 pixels
            // on.
            const std::int32_t x = 16 * a - 540 - EditorGridScrollX;
            const std::int32_t y = 16 * b - 632 - EditorGridScrollY;
            // Skipping before the button call keeps tiles from taking clicks meant for the buttons
            // on the left. Without scroll this hides tiles 40 to 43 (x 100 to 148); a scroll X of
            // -120 brings tile 40 to x 220.
            if (x < kButtonStripWidth) continue;
            const GridBlockLook look = GridBlockCell(BlockGridKind[a / 2][b / 2], BlockGridHeight[a / 2][b / 2],
                                                     EditorGridMode);
            // The block goes down before the tile's button so that the tile ends up on top, and it
            // is drawn again for each of its four tiles.
            if (look.cell > 0) DrawButtonSprite(24, x, y - look.raise, look.cell, 0);
            const std::int32_t click =
                EditorButton(TileTurnGrid[a][b] == 2 ? 22 : 20, x, y, "", TileKindGrid[a][b]);
            if (click != 0) PaintTile(a, b, click);
        }
    }
}

// The mode button comes before the switch, so a new mode brings up its own buttons in the same
// frame. The stepping buttons take either click, the ALL buttons only a left one.
void RunBrushButtons() {
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 0, 400, "モード")) {
        EditorGridMode = WrapInto(EditorGridMode + (c == 1 ? 1 : -1), 0, EditorGridNumber(EditorGrid::BlockHeights));
        EditorActed(kEditorSoundBack, 24);
    }
    switch (static_cast<EditorGrid>(EditorGridMode)) {
        case EditorGrid::Tiles:
            if (const std::int32_t c = EditorButton(ButtonType::Wide, 0, 240, "物+1")) {
                EditorBrushTile = WrapInto(EditorBrushTile + (c == 1 ? 1 : -1), 0, kTileKindLast);
                EditorActed(kEditorSoundBack, 24);
            }
            if (const std::int32_t c = EditorButton(ButtonType::Wide, 80, 240, "物+10")) {
                EditorBrushTile = WrapInto(EditorBrushTile + (c == 1 ? 10 : -10), 0, kTileKindLast);
                EditorActed(kEditorSoundBack, 24);
            }
            if (const std::int32_t c = EditorButton(ButtonType::Wide, 0, 280, "向")) {
                // Turns are even numbers: 6 + 2 passes the end and gives 0, 0 - 2 gives 6.
                EditorBrushTurn = WrapInto(EditorBrushTurn + (c == 1 ? 2 : -2), 0, 6);
                EditorActed(kEditorSoundBack, 24);
            }
            if (EditorButton(ButtonType::Wide, 0, 120, "ALL消") == 1) {
                // Clears the whole grid, not just the room's range; the file stays as it was until
                // "save".
                for (std::int32_t a = 0; a < kGridRowsUsed; ++a) {
                    for (std::int32_t b = 0; b < kGridRowsUsed; ++b) {
                        TileKindGrid[a][b] = 0;
                        TileTurnGrid[a][b] = 0;
                    }
                }
                EditorActed(kEditorSoundBack, 24);
            }
            break;
        case EditorGrid::BlockKinds:
            if (const std::int32_t c = EditorButton(ButtonType::Wide, 0, 240, "床+1")) {
                EditorBrushFloor = WrapInto(EditorBrushFloor + (c == 1 ? 1 : -1), 0, kFloorKindLast);
                EditorActed(kEditorSoundBack, 4);
            }
            if (const std::int32_t c = EditorButton(ButtonType::Wide, 80, 240, "床+10")) {
                EditorBrushFloor = WrapInto(EditorBrushFloor + (c == 1 ? 10 : -10), 0, kFloorKindLast);
                EditorActed(kEditorSoundBack, 4);
            }
            if (EditorButton(ButtonType::Wide, 0, 120, "ALL穴") == 1) {
                // Kind, edge and height go together, so no emptied block keeps an old edge or
                // height.
                for (std::int32_t i = 0; i < kBlockGridUsed; ++i) {
                    for (std::int32_t j = 0; j < kBlockGridUsed; ++j) {
                        BlockGridKind[i][j] = 0;
                        BlockGridEdge[i][j] = 0;
                        BlockGridHeight[i][j] = 0;
                    }
                }
                EditorActed(kEditorSoundBack, 24);
            }
            break;
        default:
            if (const std::int32_t c = EditorButton(ButtonType::Square, 0, 240, "高さ")) {
                if (c == 1) EditorBrushHeight = EditorBrushHeight + 1 > kHeightLast ? 0 : EditorBrushHeight + 1;
                else EditorBrushHeight = EditorBrushHeight - 1 < 0 ? 1 : EditorBrushHeight - 1;
                EditorActed(kEditorSoundBack, 24);
            }
            if (EditorButton(ButtonType::Wide, 0, 120, "ALL平") == 1) {
                // Only the heights are cleared; the block kinds and edges stay.
                for (std::int32_t i = 0; i < kBlockGridUsed; ++i) {
                    for (std::int32_t j = 0; j < kBlockGridUsed; ++j) BlockGridHeight[i][j] = 0;
                }
                EditorActed(kEditorSoundBack, 24);
            }
            break;
    }
}

void DrawGridTexts() {
    // The name table has three rows, so the clamp keeps a mode outside 0..2 from reading past it.
    const GridModeName& m = kGridModeNames[std::clamp(EditorGridMode, 0, EditorGridNumber(EditorGrid::BlockHeights))];
    DrawFormattedText(0, 440, GetColorCode(m.r, m.g, m.b), "%s", m.name);
    switch (static_cast<EditorGrid>(EditorGridMode)) {
        case EditorGrid::Tiles:
            DrawFormattedText(0, 320, ColourCode(kWhite), "物:%d　向:%d", EditorBrushTile, EditorBrushTurn);
            break;
        case EditorGrid::BlockKinds:
            DrawFormattedText(16, 280, ColourCode(kCyan), "meitio:%d", EditorBrushFloor);
            break;
        default:
            DrawFormattedText(16, 280, ColourCode(kYellow), "迷路床高さ:%d", EditorBrushHeight);
            break;
    }
}

// The buttons of both views; true when the page was left.
bool RunCommonButtons() {
    if (EditorButton(ButtonType::Wide, 32, 80, "save") == 1) EditorSaved(SaveRoomGridFile() == 0, 32);
    // Returning at once keeps the later buttons, and the rest of the page, from acting after the
    // page was left.
    if (EditorButton(ButtonType::Wide, 32, 40, "戻る") == 1 || EditorCancelPressed()) {
        ReturnToModeSelect(1);
        return true;
    }
    if (EditorButton(ButtonType::Wide, 0, 360, "表示") == 1) {
        PageStep = static_cast<std::int8_t>(PageStep == 0 ? 1 : 0);
        EditorActed(kEditorSoundBack, 24);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Square, 8, 520, "Y")) {
        // A larger scroll value moves the cells up, by 120 pixels or 7.5 cells a click.
        EditorGridScrollY += c == 1 ? 120 : -120;
        EditorActed(kEditorSoundBack, 16);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Square, 8, 560, "X")) {
        EditorGridScrollX += c == 1 ? 120 : -120;
        EditorActed(kEditorSoundBack, 16);
    }
    return false;
}

}  // namespace

// The table decides first: kind 20 at height 5 gives cell 1 raised by 5 in height mode, and cell 1
// with no raise in the other modes. Kind 22 has a row but is hidden in height mode.
GridBlockLook GridBlockCell(std::int32_t kind, std::int32_t height, std::int32_t mode) {
    const bool heightMode = mode == EditorGridNumber(EditorGrid::BlockHeights);
    for (const GridBlockCellRow& row : kGridBlockCells) {
        if (row.kind != kind) continue;
        if (heightMode && !row.inHeightMode) return {0, 0};
        return {row.cell, heightMode ? height : 0};
    }
    // A prop block without a table row uses its own kind as the cell number, and is left out while
    // heights are painted.
    if (!heightMode && IsPropBlock(kind)) return {kind, 0};
    return {0, 0};
}

// Only the room's own tiles are copied, so cells of AreaGridLayers outside that range keep their
// values.
std::int32_t SaveRoomGridFile() {
    const std::int32_t last = LastRoomTile();
    for (std::int32_t a = kFirstRoomTile; a <= last; ++a) {
        for (std::int32_t b = kFirstRoomTile; b <= last; ++b) {
            AreaGridLayers.kind[a][b] = TileKindGrid[a][b];
            AreaGridLayers.turn[a][b] = TileTurnGrid[a][b];
        }
    }
    // The path is built before the writer runs, since WriteAreaGrid is given no path of its own.
    BuildAreaFilePath(1, lmap, smap);
    return WriteAreaGrid();
}

void RunGridPage() {
    // Read once, so a click on the view button takes effect in the next frame and this one
    // finishes in the view it began with.
    const bool gridView = PageStep == 0;
    if (gridView) {
        DrawRectangle(0, 0, 900, 600, GetColorCode(0, 0, 0), 1);
        RunGridView();
    }
    if (RunCommonButtons()) return;
    if (!gridView) return;
    RunBrushButtons();
    DrawGridTexts();
}
