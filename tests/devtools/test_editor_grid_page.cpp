// The map editor's tile and block grid page, worked frame by frame with a scripted mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/frame_state.h"
#include "core/ui_images.h"
#include "devtools/derived_map_rebuild.h"
#include "devtools/editor_grid_page.h"
#include "devtools/editor_state.h"
#include "devtools/map_editor.h"
#include "platform/kit.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/fixtures.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"
#include "world/scenery_models.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLeft = 1, kRight = 2;

class EditorGridPageTest : public KitSuiteTest {
protected:
    // The room numbers are set before GridFile is called, because its path is built from them.
    // PageStep 0 is the view in which the map can be painted; step 1 is the world view.
    void SetUp() override {
        ResetGameState();
        SetDeveloperRecord(77, 77);
        lmap = 201;
        smap = 2;
        for (const char* dir : {"map/komono", "hit", "komono"}) fs::create_directories(folder_.path() / dir);
        SetGameFolder(folder_.path().c_str());
        fs::create_directories(GridFile().parent_path());
        SetDrawScreen(BackBufferScreen);
        PageOpen = 1;
        ShowPage(PageId::EditorGrid);
        PageStep = 0;
    }
    void TearDown() override { SetGameFolder(nullptr); }

    // Runs one editor frame with the mouse as given. Clearing the cooldown makes the click count
    // at once, and clearing the sound request means that a sound read afterwards comes from this
    // click.
    void ClickAt(int x, int y, int buttons = kLeft) {
        InputCooldown = 0;
        SoundEffectRequest = 0;
        MouseState.x = x;
        MouseState.y = y;
        MouseState.buttons = buttons;
        InputCodes = {};
        ClearDrawScreen();
        UpdateMapEditor();
    }
    // Takes a button's top left corner and aims 6 pixels inside it.
    void Click(int x, int y, int buttons = kLeft) { ClickAt(x + 6, y + 6, buttons); }
    // Inside the 16 x 16 cell of tile (a, b) with no scroll.
    void ClickTile(int a, int b, int buttons = kLeft) { ClickAt(16 * a - 540 + 5, 16 * b - 632 + 5, buttons); }

    // Built anew on each call from the current room numbers, then made relative so that it can be
    // joined to the temp folder.
    fs::path GridFile() { return folder_.path() / RelativeGamePath(BuildAreaFilePath(1, lmap, smap)); }

    TempFolder folder_;
};

TEST_F(EditorGridPageTest, PaintsATileAndRightClickPicksItUp) {
    EditorBrushTile = 12;
    EditorBrushTurn = 2;
    ClickTile(50, 45);
    EXPECT_EQ(TileKindGrid[50][45], 12);
    EXPECT_EQ(TileTurnGrid[50][45], 2);
    EXPECT_EQ(SoundEffectRequest, kEditorSoundBack);
    EXPECT_EQ(InputCooldown, 4);
    // The neighbour stays empty: one click paints one tile.
    EXPECT_EQ(TileKindGrid[51][45], 0);

    // Written straight into the grid with values unlike the brush, so the right click has
    // something new to pick up.
    TileKindGrid[52][46] = 7;
    TileTurnGrid[52][46] = 4;
    ClickTile(52, 46, kRight);
    EXPECT_EQ(EditorBrushTile, 7);
    EXPECT_EQ(EditorBrushTurn, 4);
    EXPECT_EQ(TileKindGrid[52][46], 7) << "picking does not change the tile";
    EXPECT_EQ(SoundEffectRequest, kEditorSoundPick);
}

TEST_F(EditorGridPageTest, PaintsBlockKindsAndHeights) {
    EditorGridMode = 1;
    EditorBrushFloor = 21;
    // A block covers 2 x 2 tiles, so tile (51, 47) is block (25, 23). Tile (50, 46) below falls
    // into the same block.
    ClickTile(51, 47);
    EXPECT_EQ(BlockGridKind[25][23], 21);
    EditorGridMode = 2;
    EditorBrushHeight = 6;
    ClickTile(50, 46);
    EXPECT_EQ(BlockGridHeight[25][23], 6);
    // The brush is zeroed first, so the 6 can come from nowhere but the block.
    EditorBrushHeight = 0;
    ClickTile(50, 46, kRight);
    EXPECT_EQ(EditorBrushHeight, 6);
}

TEST_F(EditorGridPageTest, TilesUnderTheButtonStripAndInTheWorldViewAreNotPainted) {
    EditorBrushTile = 9;
    // Tile 43 starts at x = 688 - 540 = 148, which the strip covers, so the click belongs to the
    // buttons.
    ClickTile(43, 50);  // x = 148: under the strip
    EXPECT_EQ(TileKindGrid[43][50], 0);
    EditorGridScrollX = 120;
    // A scroll of 120 moves the tiles left by as much, so the expected screen place is 120 lower.
    ClickAt(16 * 55 - 540 - 120 + 5, 16 * 50 - 632 + 5);
    EXPECT_EQ(TileKindGrid[55][50], 9) << "the scroll moves the map";
    PageStep = 1;
    // The scroll is put back so that ClickTile's unscrolled arithmetic holds; what stops the
    // painting is then PageStep alone.
    EditorGridScrollX = 0;
    ClickTile(60, 50);
    EXPECT_EQ(TileKindGrid[60][50], 0);
}

// A brush that passes its end lands on the other end and carries no remainder: in the tile row,
// 105 goes to 0 and 5 goes back to 111. Turns run over 0, 2, 4 and 6.
TEST_F(EditorGridPageTest, BrushButtonsWrap) {
    struct Case {
        int mode, bx, by, button;
        std::int32_t* brush;
        std::int32_t from, want;
    };
    const Case cases[] = {
        {0, 80, 240, kLeft, &EditorBrushTile, 105, 0},
        {0, 80, 240, kRight, &EditorBrushTile, 5, 111},
        {0, 0, 240, kLeft, &EditorBrushTile, 111, 0},
        {0, 0, 280, kLeft, &EditorBrushTurn, 6, 0},
        {0, 0, 280, kRight, &EditorBrushTurn, 0, 6},
        {1, 0, 240, kRight, &EditorBrushFloor, 0, 49},
        {1, 80, 240, kLeft, &EditorBrushFloor, 45, 0},
        {2, 0, 240, kRight, &EditorBrushHeight, 0, 1},
        {2, 0, 240, kLeft, &EditorBrushHeight, 9, 0},
        {2, 0, 240, kLeft, &EditorBrushHeight, 3, 4},
        {0, 0, 400, kRight, &EditorGridMode, 0, 2},
        {2, 0, 400, kLeft, &EditorGridMode, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " button " << c.bx << "," << c.by << " from " << c.from);
        // The mode goes in first because it decides which brush the shared buttons at y 240
        // change. In the last two cases the mode is itself the value under test.
        EditorGridMode = c.mode;
        *c.brush = c.from;
        Click(c.bx, c.by, c.button);
        EXPECT_EQ(*c.brush, c.want);
    }
}

TEST_F(EditorGridPageTest, ClearButtonsOfEachMode) {
    // Entries far from the tiles on view, so the test shows that a clear covers the grid and not
    // just the visible part.
    TileKindGrid[100][100] = 5;
    TileTurnGrid[100][100] = 2;
    BlockGridKind[70][3] = 20;
    BlockGridEdge[70][3] = 8;
    BlockGridHeight[70][3] = 4;
    BlockGridHeight[1][1] = 2;
    // The same button clears something else in each mode: heights alone in mode 2, a block's kind,
    // edge and height in mode 1, and tile kinds and turns in mode 0.
    EditorGridMode = 2;
    Click(0, 120);  // "ALL平"
    EXPECT_EQ(BlockGridHeight[1][1], 0);
    EXPECT_EQ(BlockGridKind[70][3], 20);
    EditorGridMode = 1;
    // Set again because the mode 2 clear has just removed it.
    BlockGridHeight[70][3] = 4;
    Click(0, 120);  // "ALL穴"
    EXPECT_EQ(BlockGridKind[70][3], 0);
    EXPECT_EQ(BlockGridEdge[70][3], 0);
    EXPECT_EQ(BlockGridHeight[70][3], 0);
    EXPECT_EQ(TileKindGrid[100][100], 5);
    EditorGridMode = 0;
    Click(0, 120);  // "ALL消"
    EXPECT_EQ(TileKindGrid[100][100], 0);
    EXPECT_EQ(TileTurnGrid[100][100], 0);
}

TEST_F(EditorGridPageTest, BlockCellsByModeAndHeight) {
    struct Case {
        std::int32_t kind, height, mode, cell, raise;
    };
    // The height comes back as raise in mode 2 alone, and there only together with a cell to draw:
    // kind 21 of height 5 gives cell 3 raised by 5, while kind 22 gives no cell and no raise.
    const Case cases[] = {
        {21, 5, 0, 3, 0}, {21, 5, 2, 3, 5}, {22, 5, 0, 4, 0}, {22, 5, 2, 0, 0}, {10, 2, 2, 2, 2},
        {20, 0, 1, 1, 0}, {34, 0, 0, 34, 0}, {34, 0, 2, 0, 0}, {0, 3, 0, 0, 0},  {26, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode);
        const GridBlockLook look = GridBlockCell(c.kind, c.height, c.mode);
        EXPECT_EQ(look.cell, c.cell);
        EXPECT_EQ(look.raise, c.raise);
    }
}

TEST_F(EditorGridPageTest, SaveWritesTheGridFileThatReadsBackEqual) {
    // Without this flag the blocks are left out of the file, as the next test shows.
    BlockGridPresent = 1;
    TileKindGrid[40][40] = 3;
    TileTurnGrid[40][40] = 2;
    TileKindGrid[79][60] = 10;
    BlockGridKind[20][20] = 21;
    BlockGridHeight[20][20] = 4;
    EditorBrushTile = 6;
    ClickTile(55, 50);
    EXPECT_FALSE(fs::exists(GridFile())) << "painting alone writes nothing";
    Click(32, 80);  // "save"
    ASSERT_TRUE(fs::exists(GridFile()));
    EXPECT_EQ(SoundEffectRequest, kEditorSoundDecide);

    // The editor's grids are copied before loading, so the comparison uses what was on the page
    // when it was saved.
    const TileGrid kinds = TileKindGrid, turns = TileTurnGrid;
    // LoadRoomGridFile takes no path, so the call that builds it comes directly before.
    BuildAreaFilePath(1, lmap, smap);
    ASSERT_EQ(LoadRoomGridFile(), 0);
    // Compares tiles 40 to 79 in both directions, with entries at the edges 40 and 79 and the tile
    // painted by the click.
    for (int a = 40; a <= 79; ++a) {
        for (int b = 40; b <= 79; ++b) {
            ASSERT_EQ(AreaGridLayers.kind[a][b], kinds[a][b]) << a << "," << b;
            ASSERT_EQ(AreaGridLayers.turn[a][b], turns[a][b]) << a << "," << b;
        }
    }
    EXPECT_EQ(BlockGridPresent, 1);
    EXPECT_EQ(BlockGridKind[20][20], 21);
    EXPECT_EQ(BlockGridHeight[20][20], 4);
}

TEST_F(EditorGridPageTest, SavingARoomWithoutABlockGridWritesNoBlocks) {
    BlockGridPresent = 0;
    // Blocks are present in memory, but the room is marked as having none, so the save must drop
    // them and loading must come back with an empty block.
    BlockGridKind[20][20] = 21;
    BlockGridHeight[20][20] = 4;
    TileKindGrid[45][45] = 4;
    Click(32, 80);
    ASSERT_TRUE(fs::exists(GridFile()));
    BuildAreaFilePath(1, lmap, smap);
    ASSERT_EQ(LoadRoomGridFile(), 0);
    EXPECT_EQ(AreaGridLayers.kind[45][45], 4);
    EXPECT_EQ(BlockGridPresent, 0);
    EXPECT_EQ(BlockGridKind[20][20], 0);
}

TEST_F(EditorGridPageTest, LeavingRebuildsTheDerivedMaps) {
    TileKindGrid[60][60] = 10;
    // Leaves from the world view, which also shows that the step returns to 0 for the next page.
    PageStep = 1;
    Click(32, 40);  // "戻る"
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::EditorModeSelect));
    EXPECT_EQ(PageCursor, 1);
    EXPECT_EQ(PageStep, 0);
    // Kind 10 is a full wall, so both corners of the tile's quarter cells must now read 10000. The
    // page wrote only the tile grid; these values come from the rebuild on leaving.
    EXPECT_EQ(ObjectHeightGrid[40][40], 10000);
    EXPECT_EQ(ObjectHeightGrid[41][41], 10000);
}

}  // namespace
