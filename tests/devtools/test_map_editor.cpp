// The map editor's shell and its box-volume and placed-piece pages, worked frame by frame
// with a scripted mouse and input summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/frame_state.h"
#include "core/hud_notice_ids.h"
#include "core/popups.h"
#include "core/input_poll.h"
#include "core/ui_images.h"
#include "devtools/derived_map_rebuild.h"
#include "devtools/editor_grid_page.h"
#include "devtools/editor_layout_pages.h"
#include "devtools/editor_state.h"
#include "devtools/event_editor.h"
#include "devtools/map_editor.h"
#include "platform/kit.h"
#include "story/lookup_result.h"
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

// Runs whole frames of UpdateMapEditor against a temporary game folder and checks what the pages
// do to the shared tables BoxVolumes, PlacedPieces and AreaObjects. The fixture enters developer
// mode in room 200_3 and opens the mode select page; Open jumps straight to another page, and
// Click or Key then plays one input with the cooldown cleared. The tests read back the tables, the
// selection, the sound asked for, the cooldown and the notices. Those about saving also compare
// the room's file, standard error or what the loader returns.
constexpr int kLeft = 1, kRight = 2;

// Fixture for the editor's pages, with its own game folder. The selection, cursor and tables are
// process-wide globals, so a test that needs a certain selection or count sets it itself, and
// SetUp's reset keeps the last test's values out.
class MapEditorTest : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        SetDeveloperRecord(4321, 4321);
        lmap = 200;
        smap = 3;
        // Folders made up front, so the game has a place to write to when a test saves.
        for (const char* dir : {"map/komono", "hit", "komono"}) fs::create_directories(folder_.path() / dir);
        SetGameFolder(folder_.path().c_str());
        SetDrawScreen(BackBufferScreen);
        PageOpen = 1;
        ShowPage(PageId::EditorModeSelect);
    }
    void TearDown() override { SetGameFolder(nullptr); }

    // Skips the mode select page and what it does on the way, such as restoring the kinds of area
    // objects. PageOpen and the selection are left as they are, so a test can carry a selection
    // from one page to another.
    void Open(std::int8_t page) {
        CurrentPageId = page;
        PageCursor = 0;
        PageStep = 0;
    }
    // One frame as the frame loop runs it: the input step lowers the cooldown, then the page
    // runs with the mouse held (buttons -1: none) at (x, y) and the button code given.
    void Frame(int x = -100, int y = -100, int buttons = -1, std::int8_t code = 0) {
        // Lowered before the page runs, so a cooldown of 5 set on frame 0 lets the button act
        // again on frame 5.
        if (InputCooldown > 0) --InputCooldown;
        // Cleared on each frame, so a sound found afterwards was asked for by this frame.
        SoundEffectRequest = 0;
        MouseState.x = x;
        MouseState.y = y;
        MouseState.buttons = buttons;
        InputCodes = {};
        InputCodes[2] = code;
        ClearDrawScreen();
        UpdateMapEditor();
    }
    // A click inside the button whose top left is (x, y), with the cooldown run out.
    void Click(int x, int y, int buttons = kLeft, std::int8_t code = 0) {
        // Clearing the cooldown makes the click act at once, without waiting frames. The button
        // isn't released afterwards, so two clicks in a row look to the page like one long press.
        InputCooldown = 0;
        Frame(x + 6, y + 6, buttons, code);
    }
    // One frame of keys with no mouse button: code is the button code and vertical the direction,
    // 8 for up and 2 for down.
    void Key(std::int8_t code, std::int8_t vertical = 0) {
        InputCooldown = 0;
        SoundEffectRequest = 0;
        MouseState.buttons = -1;
        InputCodes = {};
        InputCodes[1] = vertical;
        InputCodes[2] = code;
        UpdateMapEditor();
    }
    static std::string ReadText(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Asks the game for the path of the current lmap and smap, so it has to be called after they
    // are set. Kind 0 is the room's object file, which holds boxes, pieces and area objects
    // together.
    fs::path RoomFile(int kind) { return folder_.path() / RelativeGamePath(BuildAreaFilePath(kind, lmap, smap)); }
    // Fills one entry but leaves BoxVolumes.count alone; the caller sets that.
    void SetBox(int n, int kind, int x1, int y1, int z1, int x2, int y2, int z2) {
        BoxVolumes.kind[n] = kind;
        BoxVolumes.x1[n] = x1;
        BoxVolumes.y1[n] = y1;
        BoxVolumes.z1[n] = z1;
        BoxVolumes.x2[n] = x2;
        BoxVolumes.y2[n] = y2;
        BoxVolumes.z2[n] = z2;
    }

    TempFolder folder_;
};

// ---- shell and mode select ----

TEST_F(MapEditorTest, OutsideDeveloperModeNothingRunsAndThePageCloses) {
    // The record no longer matches its code, which ends developer mode.
    DeveloperRecordValue = 1;
    Open(PageNumber(PageId::EditorBoxes));
    Click(320, 8);  // "作成"
    EXPECT_EQ(BoxVolumes.kind[0], 0);
    EXPECT_EQ(BoxVolumes.count, 0);
    EXPECT_EQ(SoundEffectRequest, 0);
    EXPECT_EQ(InputCooldown, 0);
    EXPECT_EQ(PageOpen, 0);
    Open(PageNumber(PageId::EditorBoxes));
    // The first attempt closed the page, so it is opened again here; otherwise the save could fail
    // to act merely because no page was open.
    PageOpen = 1;
    Click(32, 80);  // "save"
    EXPECT_FALSE(fs::exists(RoomFile(0)));
}

// Walks through the six rows of the mode select page. Object 3 has its kind hidden, with 0 in wpp
// and 52 in loadedKind. Pages 41, 43 and 44 save the room's object file from wpp, so the kind has
// to be back before they open, or 0 would be saved for it. Row 3 leads nowhere and stays on page
// 40.
TEST_F(MapEditorTest, DecideOpensEachRowsPage) {
    struct Row {
        std::int8_t cursor;
        std::int8_t page;
        bool restoresKinds;
    };
    const Row rows[] = {{0, 41, true}, {1, 42, false}, {2, 43, true}, {3, 40, false}, {4, 44, true}, {5, 46, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cursor);
        Open(PageNumber(PageId::EditorModeSelect));
        PageCursor = r.cursor;
        PageAuxA = 2;
        EditorSelectedPiece = 7;
        AreaObjects.wpp[3] = 0;
        AreaObjects.loadedKind[3] = 52;
        Key(kButtonDecide);
        EXPECT_EQ(CurrentPageId, r.page);
        EXPECT_EQ(AreaObjects.wpp[3], r.restoresKinds ? 52 : 0);
        // Row 3 opens no page, so its cursor, sound and cooldown are left out of the check.
        if (r.page != 40) {
            EXPECT_EQ(PageCursor, 0);
            EXPECT_EQ(SoundEffectRequest, kEditorSoundDecide);
            EXPECT_EQ(InputCooldown, 16);
        }
    }
}

TEST_F(MapEditorTest, CursorWrapsAndCancelGoesToThePauseMenu) {
    // Up from row 0 wraps to row 5, the last of six, and down from there wraps to 0.
    Key(0, 8);
    EXPECT_EQ(PageCursor, 5);
    Key(0, 2);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(InputCooldown, 8);
    Key(kButtonCancel);
    EXPECT_EQ(CurrentPageId, 0);
    // Cancel leaves the editor for page 0 and puts the cursor on row 10 there.
    EXPECT_EQ(PageCursor, 10);
    EXPECT_EQ(InputCooldown, 24);
}

TEST_F(MapEditorTest, CameraBarMovesTheTopDownCentreAndCyclesTheView) {
    Open(PageNumber(PageId::EditorBoxes));
    // The view button counts 0, 1, 2 and back to 0, so the third click closes the circle.
    Click(320, 560);
    Click(320, 560);
    EXPECT_EQ(PageAuxA, 2);
    Click(320, 560);
    EXPECT_EQ(PageAuxA, 0);
    // Left adds 5000 on x and right takes 5000 off z, so the two clicks cover both axes and both
    // directions.
    Click(400, 560, kLeft);
    Click(480, 560, kRight);
    EXPECT_FLOAT_EQ(TopDownCentre.x, 5000.0f);
    EXPECT_FLOAT_EQ(TopDownCentre.z, -5000.0f);
    Open(PageNumber(PageId::EditorPieces));
    PlacedPieces.kind[4] = 3;
    PlacedPieces.x[4] = 1200.0f;
    PlacedPieces.z[4] = -800.0f;
    // The selection decides which piece the next button centres on; the one after it puts the
    // centre back at 0.
    EditorSelectedPiece = 4;
    Click(640, 560);  // "カメlojp"
    EXPECT_FLOAT_EQ(TopDownCentre.x, 1200.0f);
    EXPECT_FLOAT_EQ(TopDownCentre.z, -800.0f);
    Click(560, 560);  // "カメR"
    EXPECT_FLOAT_EQ(TopDownCentre.x, 0.0f);
}

// ---- page 41, box volumes ----

TEST_F(MapEditorTest, TwoCreatesMakeTwoBoxesAndCopyShiftsX) {
    // A held button must not merge the two creates: each click makes its own box, 1000 wide and
    // 500 high, and selects it. The copy then goes to entry 2, moved by 500 along x at both
    // corners, so 0..1000 becomes 500..1500.
    Open(PageNumber(PageId::EditorBoxes));
    Click(320, 8);
    Click(320, 8);
    EXPECT_EQ(BoxVolumes.count, 2);
    EXPECT_EQ(BoxVolumes.kind[0], 1);
    EXPECT_EQ(BoxVolumes.kind[1], 1);
    EXPECT_EQ(EditorSelectedPiece, 1);
    EXPECT_EQ(BoxVolumes.x2[1], 1000);
    EXPECT_EQ(BoxVolumes.y2[1], 500);
    Click(480, 64);  // "コピ-"
    EXPECT_EQ(EditorSelectedPiece, 2);
    EXPECT_EQ(BoxVolumes.x1[2], 500);
    EXPECT_EQ(BoxVolumes.x2[2], 1500);
    EXPECT_EQ(BoxVolumes.count, 3);
}

TEST_F(MapEditorTest, CreateOnAFullListDoesNothing) {
    Open(PageNumber(PageId::EditorBoxes));
    BoxVolumes.count = kEditorBoxEntries - 1;
    // Gives each entry up to kEditorBoxEntries - 1 a kind, so neither create nor copy finds a free
    // one.
    for (int i = 0; i < kEditorBoxEntries; ++i) SetBox(i, 9, 0, 0, 0, 10, 10, 10);
    Click(320, 8);
    Click(480, 64);
    EXPECT_EQ(BoxVolumes.count, kEditorBoxEntries - 1);
    // The element just past the list, where a create without a bounds check would write.
    EXPECT_EQ(BoxVolumes.kind[kEditorBoxEntries], 0);
    for (int i = 0; i < kEditorBoxEntries; ++i) EXPECT_EQ(BoxVolumes.kind[i], 9);
}

TEST_F(MapEditorTest, ListClickSelectsAndHeldButtonsRepeatPerCooldown) {
    Open(PageNumber(PageId::EditorBoxes));
    BoxVolumes.count = 2;
    SetBox(0, 1, 0, 0, 0, 1000, 500, 1000);
    SetBox(1, 1, 0, 0, 0, 1000, 500, 1000);
    Click(716, 64 + 32);  // entry 1 of the list
    EXPECT_EQ(EditorSelectedPiece, 1);
    InputCooldown = 0;
    // With a cooldown of 5, eleven frames act three times: 3 * 500 moves x1 from 0 to 1500 and x2
    // from 1000 to 2500, so the box keeps its width.
    for (int f = 0; f < 11; ++f) Frame(72 + 6, 160 + 6, kLeft);  // "X+500" held: frames 0, 5 and 10
    EXPECT_EQ(BoxVolumes.x1[1], 1500);
    EXPECT_EQ(BoxVolumes.x2[1], 2500);
    EXPECT_EQ(BoxVolumes.x1[0], 0);
    // The last move left a cooldown behind, which would delay the first step of the kind and throw
    // the count off.
    InputCooldown = 0;
    // The kind repeats more slowly, with a cooldown of 8, so nine frames give two steps: 1 + 2 =
    // 3.
    for (int f = 0; f < 9; ++f) Frame(200 + 6, 480 + 6, kLeft);  // "壁+1" held: frames 0 and 8
    EXPECT_EQ(BoxVolumes.kind[1], 3);
}

// Kinds run from 0 to 69, and a step past one end lands on the other end itself. Down from 0 gives
// 69 with the small and the large step alike, and the large step up from 65 gives 0.
TEST_F(MapEditorTest, KindStepsWrapOverZeroToSixtyNine) {
    Open(PageNumber(PageId::EditorBoxes));
    BoxVolumes.count = 1;
    SetBox(0, 0, 0, 0, 0, 10, 10, 10);
    Click(200, 480, kRight);
    EXPECT_EQ(BoxVolumes.kind[0], 69);
    BoxVolumes.kind[0] = 65;
    Click(280, 480, kLeft);
    EXPECT_EQ(BoxVolumes.kind[0], 0);
    Click(280, 480, kRight);
    EXPECT_EQ(BoxVolumes.kind[0], 69);
    Click(400, 8);  // "消"
    EXPECT_EQ(BoxVolumes.kind[0], 0);
    EXPECT_EQ(SoundEffectRequest, kEditorSoundErase);
}

TEST_F(MapEditorTest, SecondCornerDraggedBelowTheFirstSnapsBackOnTheSameFrame) {
    Open(PageNumber(PageId::EditorBoxes));
    BoxVolumes.count = 1;
    SetBox(0, 1, 0, 0, 0, 100, 500, 1000);
    // 100 - 250 would put x2 at -150, below x1. It is set to x1, here 0, within the same frame, so
    // a box is not left inside out for the next one.
    Click(0, 290);  // "lX-250"
    EXPECT_EQ(BoxVolumes.x2[0], 0);
    // The box keeps its height of 500 while its top comes to 0: 0..500 becomes -500..0.
    Click(0, 460);  // "地面"
    EXPECT_EQ(BoxVolumes.y1[0], -500);
    EXPECT_EQ(BoxVolumes.y2[0], 0);
}

// Kind 0 marks an empty entry, so moving it has no effect even though count includes it.
TEST_F(MapEditorTest, GeometryButtonsNeedABoxOfKindAboveZero) {
    Open(PageNumber(PageId::EditorBoxes));
    BoxVolumes.count = 1;
    SetBox(0, 0, 0, 0, 0, 100, 500, 1000);
    Click(72, 160);
    EXPECT_EQ(BoxVolumes.x1[0], 0);
    // Erase, kind step and copy are each tried with this index. Unlike page 44, where a bad
    // selection falls back to slot 0, the box page leaves entry 0 alone.
    EditorSelectedPiece = 500;  // a selection outside the table changes nothing
    Click(400, 8);
    Click(200, 480);
    Click(480, 64);
    EXPECT_EQ(BoxVolumes.kind[0], 0);
    EXPECT_EQ(BoxVolumes.count, 1);
}

TEST_F(MapEditorTest, SaveWritesTheObjectFileThatReadsBackEqual) {
    Open(PageNumber(PageId::EditorBoxes));
    Click(320, 8);
    Click(72, 160);  // x + 500
    Click(0, 200);   // y - 250
    // One object and one piece are set by hand, since the box page's save writes those two lists
    // as well.
    AreaObjects.wpp[0] = 52;
    AreaObjects.wpx[0] = 1230.0f;
    AreaObjects.wjm[0] = 7;
    PlacedPieces.count = 1;
    PlacedPieces.kind[0] = 22;
    PlacedPieces.x[0] = -2500.0f;
    PlacedPieces.facing[0] = 45;
    PlacedPieces.visibilityMode[0] = -10;
    EXPECT_FALSE(fs::exists(RoomFile(0))) << "edits alone write nothing";
    Click(32, 80);  // "save"
    ASSERT_TRUE(fs::exists(RoomFile(0)));
    EXPECT_EQ(SoundEffectRequest, kEditorSoundDecide);

    BuildAreaFilePath(0, lmap, smap);
    // LoadAreaObjectFile takes no path and reads the one built just above. It has to succeed
    // before the lists are worth comparing, hence the assert.
    ASSERT_EQ(LoadAreaObjectFile(), 0);
    EXPECT_EQ(FileBoxList.kind[0], 1);
    // Coordinates are stored in the file as tenths: x1 is 500 after the click and is written as
    // 50, and y1 at -250 as -25.
    EXPECT_EQ(FileBoxList.x[0] * 10, BoxVolumes.x1[0]);
    EXPECT_EQ(FileBoxList.y[0] * 10, BoxVolumes.y1[0]);
    EXPECT_EQ(FileBoxList.a[0] * 10, BoxVolumes.x2[0]);
    EXPECT_EQ(FileBoxList.b[0] * 10, BoxVolumes.y2[0]);
    EXPECT_EQ(FileObjectList.kind[0], 52);
    // 1230 / 10 = 123, while parameters, angles and the visibility mode below are stored without
    // scaling.
    EXPECT_EQ(FileObjectList.x[0], 123);
    EXPECT_EQ(FileObjectList.m[0], 7);
    EXPECT_EQ(FilePieceList.kind[0], 22);
    EXPECT_FLOAT_EQ(FilePieceList.x[0] * 10.0f, -2500.0f);
    EXPECT_EQ(FilePieceList.h[0], 45);
    EXPECT_EQ(FilePieceList.c[0], -10);
}

// The file is saved with no pieces or objects in it. Their values are set afterwards, so finding 5
// and 39 after the load shows that it took over the boxes alone.
TEST_F(MapEditorTest, LoadRestoresTheBoxesButKeepsPiecesAndObjects) {
    Open(PageNumber(PageId::EditorBoxes));
    BoxVolumes.count = 1;
    SetBox(0, 1, 1000, 0, 1000, 2000, 500, 2000);
    Click(32, 80);  // save
    BoxVolumes.kind[0] = 40;
    BoxVolumes.x1[0] = 0;
    PlacedPieces.kind[0] = 5;
    AreaObjects.wpp[0] = 39;
    Click(32, 560);  // "読込"
    EXPECT_EQ(BoxVolumes.kind[0], 1);
    EXPECT_EQ(BoxVolumes.x1[0], 1000);
    EXPECT_EQ(BoxVolumes.count, 1);
    EXPECT_EQ(PlacedPieces.kind[0], 5);
    EXPECT_EQ(AreaObjects.wpp[0], 39);
}

TEST_F(MapEditorTest, LeavingTheBoxPageRebuildsTheDerivedMaps) {
    Open(PageNumber(PageId::EditorBoxes));
    BoxVolumes.count = 1;
    // A box of 40000 by 40000 around the origin, large enough to cover the cell of the height map
    // read below.
    SetBox(0, 1, -20000, 0, -20000, 20000, 5000, 20000);
    Click(32, 40);  // "戻る"
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::EditorModeSelect));
    // The cursor comes back to the row the page was opened from: 0 for boxes here, 2 for placed
    // pieces below.
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(TerrainHeightMap[80][80], 15);
    Open(PageNumber(PageId::EditorPieces));
    Key(kButtonCancel);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::EditorModeSelect));
    EXPECT_EQ(PageCursor, 2);
}

// Every page's "save" says on screen whether its file was written: the decide sound and
// "Saved." when it was, the back sound and the game's "Could not save." when the file could not
// be written (here its folder is a file), and never the decide sound for a failure.
TEST_F(MapEditorTest, EverySaveSaysWhetherItWroteItsFile) {
    const struct {
        const char* what;
        std::int8_t page;
        int x, y;
        const char* folder;  // the folder of the file it writes
        std::int32_t cooldown;
    } saves[] = {
        {"box volumes", PageNumber(PageId::EditorBoxes), 32, 80, "hit", 24},
        {"tile grid", PageNumber(PageId::EditorGrid), 32, 80, "map", 32},
        {"placed pieces", PageNumber(PageId::EditorPieces), 32, 80, "hit", 24},
        {"area objects", PageNumber(PageId::EditorObjects), 32, 80, "hit", 24},
        {"event text", PageNumber(PageId::EditorEventText), 720, 80, "event", 16},
        {"event text, then back", PageNumber(PageId::EditorEventText), 720, 120, "event", 16},
    };
    // The room has to be set before the pages save, as the file names are built from lmap and
    // smap.
    lmap = 1;  // a room whose grid file lies in map/ itself
    smap = 0;
    EditorEventNumber = 7;
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        const fs::path folder = folder_.path() / save.folder;
        // Emptied first, because SetUp made a folder inside map and an earlier case may have left
        // a file in hit. Either would make the is_empty check pass without a save.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Cleared once per case and not before the failing save, so the second half can show that
        // the new notice replaces "Saved.".
        ClearHudNoticesAndPopups();
        Open(save.page);
        Click(save.x, save.y);
        EXPECT_EQ(SoundEffectRequest, kEditorSoundDecide);
        EXPECT_EQ(InputCooldown, save.cooldown);
        EXPECT_EQ(HudNoticesUp(HudNoticeId::Saved), 1);
        EXPECT_EQ(HudNoticesUp(HudNoticeId::NotSaved), 0);
        EXPECT_FALSE(fs::is_empty(folder));

        fs::remove_all(folder);
        // A plain file now has the folder's name, so no file can be created below it and the write
        // fails.
        folder_.write(save.folder, "a file where the folder belongs");
        Open(save.page);
        // Capture begins just before the click, so the text holds what this save printed.
        testing::internal::CaptureStderr();
        Click(save.x, save.y);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(SoundEffectRequest, kEditorSoundBack);
        EXPECT_EQ(InputCooldown, save.cooldown);
        EXPECT_EQ(HudNoticesUp(HudNoticeId::NotSaved), 1);
        EXPECT_EQ(HudNoticesUp(HudNoticeId::Saved), 0) << "the failure takes the last save's place";
        EXPECT_NE(said.find("kelvane: could not write .\\"), std::string::npos) << said;
        fs::remove(folder);
    }
}

// A room holding a value past the file's four digits is not written: the save says so on screen
// and on standard error, naming the value, and the room's old file stays as it was.
TEST_F(MapEditorTest, ARoomThatDoesNotFitItsFileIsRefusedAndSaysSo) {
    const struct {
        const char* what;
        std::int8_t page;
        void (*spoil)();
        const char* named;
    } cases[] = {
        {"a box's corner", PageNumber(PageId::EditorBoxes),
         [] {
             BoxVolumes.kind[3] = 1;
             // 123450 / 10 = 12345, five digits where the file takes four; the message gives the
             // value as the file would hold it.
             BoxVolumes.x2[3] = 123450;
         },
         "box 3's a is 12345"},
        {"a piece's place", PageNumber(PageId::EditorPieces),
         [] {
             // -100000 / 10 = -10000, one past the lowest value that fits, -9999.
             AddPlacedPiece(4, 0.0f, 0.0f, -100000.0f, 8, 0, 0, 500.0f);
         },
         "placed piece 0's z is -10000"},
        {"a piece far out", PageNumber(PageId::EditorPieces),
         [] {
             // A tenth of this is about 1e29, far beyond a 32-bit integer, yet the message has to
             // show it in full. The digits after the first eight are those of the nearest float.
             AddPlacedPiece(4, 1.0e30f, 0.0f, 0.0f, 8, 0, 0, 500.0f);
         },
         "placed piece 0's x is 100000001504746621987668885504"},
        {"an object's parameter", PageNumber(PageId::EditorObjects),
         [] {
             AreaObjects.wpp[5] = 25;
             // Parameters aren't divided by ten, so 10000 itself is the first value that no longer
             // fits.
             AreaObjects.wjs[5] = 10000;
         },
         "area object 5's s is 10000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the tables so that the last case's bad value can't be the one reported. Developer
        // mode, the room and the open page are then set up again, before the path of the old file
        // is built.
        ResetGameState();
        SetDeveloperRecord(4321, 4321);
        lmap = 200;
        smap = 3;
        PageOpen = 1;
        const std::string before = "k\nf\n";
        folder_.write(RelativeGamePath(BuildAreaFilePath(0, lmap, smap)), before);
        c.spoil();
        Open(c.page);
        testing::internal::CaptureStderr();
        Click(32, 80);  // "save"
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(SoundEffectRequest, kEditorSoundBack);
        EXPECT_EQ(HudNoticesUp(HudNoticeId::NotSaved), 1);
        EXPECT_EQ(HudNoticesUp(HudNoticeId::Saved), 0);
        // The old file is unchanged byte for byte, so the check has to come before anything is
        // written and not halfway through the list.
        EXPECT_EQ(ReadText(RoomFile(0)), before);
        EXPECT_NE(said.find("kelvane: could not write .\\hit\\tikei200_3.txt ("), std::string::npos) << said;
        EXPECT_NE(said.find(std::string(c.named) + ", past the four digits the file holds (-9999 to 9999)\n"),
                  std::string::npos)
            << said;
        // Held down, the button says it once.
        testing::internal::CaptureStderr();
        // No frame with the button up comes between the two clicks, so this is still the first
        // press. The message stays away, but the back sound is asked for again.
        Click(32, 80);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(SoundEffectRequest, kEditorSoundBack);
    }
}

// ---- page 43, placed pieces ----

TEST_F(MapEditorTest, CreateAndMoveAPlacedPiece) {
    Open(PageNumber(PageId::EditorPieces));
    PlacedPieces.kind[0] = 7;
    PlacedPieces.count = 1;
    // Slot 0 is taken, so the new piece goes to slot 1, with kind 1 and facing 8, and becomes the
    // one the next clicks move.
    Click(320, 8);  // "作成"
    EXPECT_EQ(EditorSelectedPiece, 1);
    EXPECT_EQ(PlacedPieces.kind[1], 1);
    EXPECT_EQ(PlacedPieces.facing[1], 8);
    EXPECT_EQ(PlacedPieces.count, 2);
    Click(72, 160);              // X+500
    Click(0, 200);               // Y-250
    // The fine buttons work the other way round from the large ones: right adds and left
    // subtracts. With the click before, y comes to -250 - 10 = -260.
    Click(160, 240, kRight);     // Z/250, right: + 250
    Click(160, 200, kLeft);      // Y/10, left: - 10
    EXPECT_FLOAT_EQ(PlacedPieces.x[1], 500.0f);
    EXPECT_FLOAT_EQ(PlacedPieces.y[1], -260.0f);
    EXPECT_FLOAT_EQ(PlacedPieces.z[1], 250.0f);
    EXPECT_FLOAT_EQ(PlacedPieces.x[0], 0.0f);
    Click(440, 8);  // "コピ-"
    EXPECT_EQ(EditorSelectedPiece, 2);
    // A copied piece stays on the spot of its source, with x still at 500, where a copied box is
    // moved.
    EXPECT_FLOAT_EQ(PlacedPieces.x[2], 500.0f);
    Click(8, 480);  // "DEL"
    // The copy is selected, so it is the one deleted; its slot is free again once the kind is 0.
    EXPECT_EQ(PlacedPieces.kind[2], 0);
}

TEST_F(MapEditorTest, MarkedPiecesMoveTogetherWithTheModifier) {
    Open(PageNumber(PageId::EditorPieces));
    PlacedPieces.count = 3;
    for (int i = 0; i < 3; ++i) PlacedPieces.kind[i] = 2;
    // The right button on a list row sets the mark.
    Click(716, 64, kRight);       // mark piece 0
    Click(716, 64 + 64, kRight);  // mark piece 2
    EXPECT_EQ(PlacedPieces.editorMark[0], 1);
    EXPECT_EQ(PlacedPieces.editorMark[2], 1);
    // Selects the one unmarked piece, so the move below can tell whether it goes by the marks or
    // by the selection.
    EditorSelectedPiece = 1;
    Click(72, 240, kLeft, kButtonCamera);  // Z+500 on the marked ones
    EXPECT_FLOAT_EQ(PlacedPieces.z[0], 500.0f);
    EXPECT_FLOAT_EQ(PlacedPieces.z[1], 0.0f);
    EXPECT_FLOAT_EQ(PlacedPieces.z[2], 500.0f);
    // While the modifier is held the fine buttons are gone, so a click on their place moves
    // nothing.
    Click(160, 240, kRight, kButtonCamera);  // fine buttons are hidden
    EXPECT_FLOAT_EQ(PlacedPieces.z[1], 0.0f);
    Click(520, 8);  // "解除"
    EXPECT_EQ(PlacedPieces.editorMark[0], 0);
    EXPECT_EQ(PlacedPieces.editorMark[2], 0);
}

// Each case sets facing and visibility mode, clicks one button and gives the values expected after
// it. A facing can be a direction code such as 8 or an angle such as 45 or 360, and the buttons
// switch between the two forms: from 8 one goes to 360, and from 45 the other goes back to 8. The
// mode buttons flip the sign, 4 to -4 and back; as 0 has no sign, -10 is its negative form, and a
// right click on 4 changes nothing.
TEST_F(MapEditorTest, FacingButtons) {
    struct Case {
        int bx, by, button;
        std::int32_t facing;
        std::int32_t display;
        std::int32_t wantFacing;
        std::int32_t wantDisplay;
    };
    const Case cases[] = {
        {96, 360, kLeft, 8, 0, 360, 0},     // "斜置" on a direction code
        {96, 360, kRight, 8, 0, 360, 0},
        {96, 360, kLeft, 360, 0, 15, 0},
        {8, 360, kLeft, 45, 0, 8, 0},       // "h向" on an angle
        {8, 360, kRight, 45, 0, 8, 0},
        {8, 360, kLeft, 8, 0, 0, 0},
        {8, 400, kLeft, 8, 8, 8, 0},        // "c向"
        {8, 400, kRight, 8, 0, 8, 8},
        {96, 400, kLeft, 8, 4, 8, -4},      // "当無"
        {96, 400, kRight, 8, -4, 8, 4},
        {96, 400, kLeft, 8, 0, 8, -10},
        {96, 400, kRight, 8, -10, 8, 0},
        {96, 400, kRight, 8, 4, 8, 4},
    };
    Open(PageNumber(PageId::EditorPieces));
    PlacedPieces.count = 1;
    PlacedPieces.kind[0] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << "," << c.by << " facing " << c.facing << " display " << c.display);
        // Both fields are set again for each case, so no result depends on the one before.
        PlacedPieces.facing[0] = c.facing;
        PlacedPieces.visibilityMode[0] = static_cast<std::int8_t>(c.display);
        Click(c.bx, c.by, c.button);
        EXPECT_EQ(PlacedPieces.facing[0], c.wantFacing);
        EXPECT_EQ(PlacedPieces.visibilityMode[0], c.wantDisplay);
    }
}

TEST_F(MapEditorTest, PieceCreateWithNoFreeSlotDoesNothing) {
    Open(PageNumber(PageId::EditorPieces));
    // A piece slot is free when its kind is 0, so this leaves none for create or copy.
    for (int i = 0; i < kPlacedPieceSlots; ++i) PlacedPieces.kind[i] = 4;
    PlacedPieces.count = kPlacedPieceSlots;
    EditorSelectedPiece = 3;
    Click(320, 8);
    Click(440, 8);
    EXPECT_EQ(PlacedPieces.count, kPlacedPieceSlots);
    EXPECT_EQ(EditorSelectedPiece, 3);
    // The element past the last slot stays 0, so neither button wrote beyond the table.
    EXPECT_EQ(PlacedPieces.kind[kPlacedPieceSlots], 0);
}

}  // namespace
