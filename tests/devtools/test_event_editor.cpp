// The map editor's event pages: placing and editing area objects (page 44), choosing an event
// file (page 46) and editing and saving its lines (page 47), frame by frame with the mouse and
// the input summary.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "devtools/editor_state.h"
#include "devtools/event_editor.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/event_files.h"
#include "story/lookup_result.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"

namespace {

// Drives the event pages against a temporary game folder and checks the globals they share:
// AreaObjects, EventLines, CurrentPageId, PageCursor, PageAuxA and CameraMode. The fixture resets
// that state, enters developer mode and opens page 44; Frame then runs whichever page
// CurrentPageId names, so a click that changes the page takes effect on the next frame.
// InputCooldown paces the tests, since a held button acts again when it has run down. Saved text
// is checked both as raw bytes and through the game's own loader.
constexpr int kAccessCode = 4321;

class EventEditor : public KitSuiteTest {
protected:
    // The reset comes first because the globals outlive a test; done later, it could wipe the
    // folder, record and page set here. The two equal codes put the game in developer mode,
    // without which the pages ignore clicks.
    void SetUp() override {
        ResetGameState();
        SetGameFolder(folder.path().c_str());
        std::filesystem::create_directories(folder.path() / "event");
        SetDeveloperRecord(kAccessCode, kAccessCode);
        PageOpen = 1;
        CurrentPageId = 44;
    }
    // Runs before the folder member is destroyed, so the game is detached from the folder while it
    // still exists. Scripted input is switched off here too, in case a test ended between its own
    // on and off calls.
    void TearDown() override {
        KitScriptInput(false);
        SetGameFolder(nullptr);
    }

    // One frame of the open page, then the input step's cooldown count-down.
    void Frame() {
        switch (CurrentPageId) {
            case 44: UpdateEventPlacementPage(); break;
            case 46: UpdateEventFilePage(); break;
            case 47: UpdateEventTextPage(); break;
            default: break;
        }
        // Counting down after the page has run means a cooldown of 8 set on frame 0 reads 7 on
        // frame 1 and 0 on frame 8, the next frame that can act.
        if (InputCooldown > 0) --InputCooldown;
    }
    // Holds the mouse button over (x, y) for one action: waits out the cooldown, then one frame.
    void Click(int x, int y, int button = 1) {
        // The button is up while the cooldown runs out, so the waiting frames can't trigger
        // anything; -1 stands for no button, not 0.
        MouseState = {};
        MouseState.buttons = -1;
        while (InputCooldown > 0) Frame();
        MouseState.buttons = button;
        // The offset of 4 puts the pointer inside the button whose top left corner is (x, y), so
        // callers can pass the layout's own coordinates.
        MouseState.x = x + 4;
        MouseState.y = y + 4;
        Frame();
        MouseState = {};
        MouseState.buttons = -1;
    }
    void WriteEventFile(int number, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += Utf8ToSjis(line) + "\n";
        char name[32];
        std::snprintf(name, sizeof name, "event/eve%04d.txt", number);
        folder.write(name, bytes);
    }
    // Opened as binary so that two reads can be compared byte for byte. A missing file gives an
    // empty string rather than a failure.
    std::string ReadFile(int number) const {
        char name[32];
        std::snprintf(name, sizeof name, "event/eve%04d.txt", number);
        std::ifstream in(folder.path() / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempFolder folder;
};

// ---- page 44 ---------------------------------------------------------------------------------

TEST_F(EventEditor, ListSelectsAndKindButtonsFollowIntoTheLoadedKind) {
    // List rows are 32 pixels apart from y 64, so slot 3 starts at y 160.
    Click(716, 64 + 32 * 3);  // slot 3 of the list
    EXPECT_EQ(EditorSelectedPiece, 3);
    for (int i = 0; i < 5; ++i) Click(8, 240);  // "wpp1" left
    EXPECT_EQ(AreaObjects.wpp[3], 5);
    EXPECT_EQ(AreaObjects.loadedKind[3], 5);
    // 5 - 10 would be -5; the kind stops at 0 instead, and loadedKind has to follow it there as
    // well.
    Click(80, 240, 2);  // "wpp10" right: never below 0
    EXPECT_EQ(AreaObjects.wpp[3], 0);
    EXPECT_EQ(AreaObjects.loadedKind[3], 0);
}

TEST_F(EventEditor, HeldButtonRepeatsOncePerCooldown) {
    MouseState.buttons = 1;
    MouseState.x = 12;
    MouseState.y = 244;  // "wpp1"
    for (int frame = 0; frame < 17; ++frame) Frame();
    EXPECT_EQ(AreaObjects.wpp[0], 3);  // frames 0, 8 and 16
}

// One case per button, with either f or i set and the other null. The left button adds and the
// right one subtracts the same step, so the sign of the change shows which way it went.
TEST_F(EventEditor, ParameterAndPositionButtonsStepBothWays) {
    AreaObjects.wpp[0] = 25;
    struct Case { int x, y, button; float* f; std::int32_t* i; double change; };
    const Case cases[] = {
        {8, 280, 1, &AreaObjects.wpx[0], nullptr, 250},   {80, 280, 2, &AreaObjects.wpx[0], nullptr, -1000},
        {80, 320, 1, &AreaObjects.wpy[0], nullptr, 50},   {80, 360, 1, &AreaObjects.wpz[0], nullptr, 1000},
        {8, 440, 1, nullptr, &AreaObjects.wjm[0], 20},    {48, 400, 2, nullptr, &AreaObjects.wjs[0], -1},
        {88, 440, 1, nullptr, &AreaObjects.wjh[0], 10},   {128, 400, 1, nullptr, &AreaObjects.wpno[0], 1},
    };
    for (const Case& c : cases) {
        const double before = c.f ? *c.f : *c.i;
        Click(c.x, c.y, c.button);
        const double after = c.f ? *c.f : *c.i;
        // Exact comparison is fine here: the steps are whole numbers that a float holds without
        // rounding.
        EXPECT_EQ(after - before, c.change) << "button at " << c.x << "," << c.y;
    }
}

// Whether the second point can be edited depends on the kind and, for kind 1, on wjm as well. The
// three clicks hit the same button, and just the middle one may add its 250.
TEST_F(EventEditor, SecondPointButtonsOnlyForKindsThatUseIt) {
    AreaObjects.wpp[0] = 3;  // save point: no second point
    AreaObjects.wjm[0] = 5;
    Click(480, 280);
    EXPECT_EQ(AreaObjects.jx[0], 0.0f);
    AreaObjects.wpp[0] = 1;  // warp with a target area
    Click(480, 280);
    EXPECT_EQ(AreaObjects.jx[0], 250.0f);
    AreaObjects.wjm[0] = 0;  // a warp without one
    Click(480, 280);
    // Still the 250 of the click before, not 500: with wjm 0 the button did nothing.
    EXPECT_EQ(AreaObjects.jx[0], 250.0f);
}

TEST_F(EventEditor, ConditionsAddSwitchAndClear) {
    AreaObjects.wpp[0] = 25;
    // Occupies condition 0, so that the new condition has to land in index 1.
    AreaObjects.condType[0][0] = 3;
    Click(8, 200);  // "条件": the first free condition
    EXPECT_EQ(AreaObjects.condType[0][1], 1);
    // Condition rows are 32 pixels apart, so adding 32 to a button's y reaches the same button for
    // condition 1.
    Click(280, 80 + 32);  // "60" left on row 1
    EXPECT_EQ(AreaObjects.condType[0][1], 60);
    Click(280, 80 + 32, 2);  // right: back to type 1
    EXPECT_EQ(AreaObjects.condType[0][1], 1);
    Click(320, 76 + 32, 2);  // "RP" right stops at 1
    EXPECT_EQ(AreaObjects.condType[0][1], 1);
    Click(400, 76 + 32);  // "上"
    // The right button lowers, and the lower bound has no floor at 0: it goes from 0 to -1.
    Click(360, 76 + 32, 2);  // "下"
    EXPECT_EQ(AreaObjects.condMax[0][1], 1);
    EXPECT_EQ(AreaObjects.condMin[0][1], -1);
    Click(460, 76);  // "消" on row 0
    EXPECT_EQ(AreaObjects.condType[0][0], 0);
}

// Slots 0 and 1 are taken, so the copy of slot 1 goes to slot 2 and becomes the selection. Slot 0
// has a different kind, which would show up if the copy read the wrong source.
TEST_F(EventEditor, CopyTakesTheFirstFreeSlotWithConditions) {
    AreaObjects.wpp[0] = 7;
    AreaObjects.wpp[1] = 25;
    AreaObjects.wjm[1] = 3;
    AreaObjects.wpx[1] = 1500.0f;
    AreaObjects.jz[1] = -250.0f;
    for (int j = 0; j < 3; ++j) {
        AreaObjects.condType[1][j] = j + 1;
        AreaObjects.condMin[1][j] = j;
        AreaObjects.condMax[1][j] = 10 + j;
    }
    EditorSelectedPiece = 1;
    Click(48, 480);
    EXPECT_EQ(EditorSelectedPiece, 2);
    EXPECT_EQ(AreaObjects.wpp[2], 25);
    EXPECT_EQ(AreaObjects.loadedKind[2], 25);
    EXPECT_EQ(AreaObjects.wjm[2], 3);
    EXPECT_EQ(AreaObjects.wpx[2], 1500.0f);
    EXPECT_EQ(AreaObjects.jz[2], -250.0f);
    EXPECT_EQ(AreaObjects.condType[2], AreaObjects.condType[1]);
    EXPECT_EQ(AreaObjects.condMin[2], AreaObjects.condMin[1]);
    EXPECT_EQ(AreaObjects.condMax[2], AreaObjects.condMax[1]);
}

TEST_F(EventEditor, CopyWithNoFreeSlotDoesNothing) {
    // A slot counts as free when its kind is 0, so filling wpp with 9 leaves none.
    AreaObjects.wpp.fill(9);
    EditorSelectedPiece = 4;
    const AreaObjectArrays before = AreaObjects;
    Click(48, 480);
    EXPECT_EQ(EditorSelectedPiece, 4);
    EXPECT_EQ(AreaObjects.wpp, before.wpp);
}

TEST_F(EventEditor, LeavingHidesFailedObjectsAgainButKeepsTheirKinds) {
    AreaObjects.wpp[0] = 25;
    AreaObjects.condType[0][0] = 60;  // needs rpg 50..60
    AreaObjects.condMin[0][0] = 50;
    AreaObjects.condMax[0][0] = 60;
    // 10 lies outside 50..60, so the condition fails as the page is left. The failure goes into
    // conditionFailed and the kind stays 25, ready for the next edit.
    rpg = 10;
    CameraMode = 8;
    Click(32, 40);  // "戻る"
    EXPECT_EQ(CurrentPageId, 40);
    // The cursor returns to the row of the mode select page that opens page 44.
    EXPECT_EQ(PageCursor, 4);
    EXPECT_EQ(CameraMode, 0);
    EXPECT_EQ(AreaObjects.wpp[0], 25);
    EXPECT_EQ(AreaObjects.loadedKind[0], 25);
    EXPECT_EQ(AreaObjects.conditionFailed[0], 1);
}

// The preview needs the eye, wpx, to differ from its target, jx, which is 0 here. At 100 the
// camera switches to mode 8; back at 0 the two coincide and the mode has to drop to 0 again.
TEST_F(EventEditor, CameraPreviewOnlyForAMovedEventCamera) {
    AreaObjects.wpp[0] = 170;
    AreaObjects.wjh[0] = 1;
    AreaObjects.wpx[0] = 100.0f;
    Frame();
    EXPECT_EQ(CameraMode, 8);
    EXPECT_EQ(EventCamera.eye.x, 100.0f);
    AreaObjects.wpx[0] = 0.0f;  // eye on its target
    Frame();
    EXPECT_EQ(CameraMode, 0);
}

// The vector counts from 0 and EventLines from 1, so lines[9] is read into EventLines[10] and
// lines[11] into EventLines[12].
TEST_F(EventEditor, PreviewReadsTheTalkObjectsFileWhenTheCooldownEnds) {
    std::vector<std::string> lines(12, "aa  ma  ee");
    lines[9] = "ind02";
    lines[11] = "aa  ma  あee";
    WriteEventFile(3, lines);
    AreaObjects.wpp[0] = 25;
    AreaObjects.wjm[0] = 3;
    AreaObjects.wjs[0] = 2;
    std::snprintf(EventLines[12].data(), kEventLineBytes, "edited, not saved");
    // The first frame runs at cooldown 2 and must leave the unsaved edit alone; the second runs at
    // 1 and replaces it with the file's line.
    InputCooldown = 2;
    Frame();
    EXPECT_STREQ(EventLines[12].data(), "edited, not saved");
    Frame();  // cooldown 1: the file is read
    EXPECT_EQ(EventLines[12].data(), Utf8ToSjis("aa  ma  あee"));
    EXPECT_STREQ(EventLines[10].data(), "ind02");
}

TEST_F(EventEditor, SaveWritesTheRoomObjectFileOnlyWhenPressed) {
    lmap = 201;
    smap = 3;
    AreaObjects.wpp[0] = 25;
    std::filesystem::create_directories(folder.path() / "hit");
    // Idle frames with an object in place must not write anything, so a save that ran without a
    // press would show in the count below.
    for (int i = 0; i < 30; ++i) Frame();
    // Counts regular files and skips folders, so event and hit don't add to it.
    std::size_t files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(folder.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 0u);
    Click(32, 80);  // "save"
    files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(folder.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST_F(EventEditor, NothingActsOutsideDeveloperMode) {
    DeveloperRecordValue = 0;
    Click(8, 240);
    EXPECT_EQ(AreaObjects.wpp[0], 0);
    // Page 46 is tried as well, on the spot of its first file button, which would otherwise lead
    // to page 47.
    CurrentPageId = 46;
    Click(48, 80);
    Frame();
    EXPECT_EQ(CurrentPageId, 46);
}

TEST_F(EventEditor, SelectionOutsideTheObjectTableFallsBackToSlot0) {
    // The selection is shared between the editor pages, so it can hold an index that is valid for
    // pieces but not for objects. The click still works, on slot 0.
    EditorSelectedPiece = 250;  // left by the placed-piece page
    Click(8, 240);
    EXPECT_EQ(EditorSelectedPiece, 0);
    EXPECT_EQ(AreaObjects.wpp[0], 1);
}

TEST(EventEditorLabels, KnownKindsHaveLabelsOthersNone) {
    EXPECT_STREQ(AreaObjectKindLabel(25), "　予約会話：通常会話");
    EXPECT_STREQ(AreaObjectKindLabel(126), "　敵出現：ｲﾍﾞﾝﾄ召喚j /enej");
    EXPECT_NE(AreaObjectKindLabel(329), nullptr);
    EXPECT_EQ(AreaObjectKindLabel(4), nullptr);
    EXPECT_EQ(AreaObjectKindLabel(0), nullptr);
}

// ---- pages 46 and 47 -------------------------------------------------------------------------

TEST_F(EventEditor, TypedLineIsSavedOnlyOnSaveAndReadsBackEqual) {
    WriteEventFile(23, {"aa  ma  一行目ee", "bb      二行目ee", "fn  ma  終わりee"});
    CurrentPageId = 46;
    // The column gives the tens and the row the units: 2 * 10 + 3 is file 23.
    Click(48 + 80 * 2, 80 + 40 * 3);  // "ev:23"
    EXPECT_EQ(CurrentPageId, 47);
    EXPECT_EQ(EditorEventNumber, 23);
    EXPECT_EQ(EventLines[2].data(), Utf8ToSjis("bb      二行目ee"));
    const std::string original = ReadFile(23);

    Click(72, 80 + 24 * 1 + 10);  // "編" on line 1 (file line 2), below row 0's button
    EXPECT_EQ(PageCursor, 1);
    // PageAuxA at 1 means a line entry is pending; the click itself doesn't read any keys.
    EXPECT_EQ(PageAuxA, 1);
    KitScriptInput(true);
    // The closing newline ends the entry, so the text has to be queued before the frame that runs
    // it.
    KitScriptTypeText("yy      書き換えたee\n");
    Frame();  // the modal entry runs on the next frame
    KitScriptInput(false);
    EXPECT_EQ(PageAuxA, 0);
    EXPECT_EQ(EventLines[2].data(), Utf8ToSjis("yy      書き換えたee"));
    // The typed text is left in EventLines[0] too, so index 0 is not a line of the file.
    EXPECT_EQ(EventLines[0].data(), Utf8ToSjis("yy      書き換えたee"));
    EXPECT_EQ(ReadFile(23), original);  // nothing written yet

    Click(720, 80);  // "save"
    EXPECT_EQ(CurrentPageId, 47);
    const auto edited = EventLines;
    // Emptied first, so that whatever matches below came from the file and not from memory.
    // LoadEventText takes no path, so BuildEventFilePath has to run before it.
    EventLines = {};
    BuildEventFilePath(23);
    LoadEventText();
    for (int line = 1; line <= 100; ++line) {
        EXPECT_STREQ(EventLines[line].data(), edited[line].data()) << "line " << line;
    }
}

// The page shows 20 rows: code 8 goes up from row 0 to row 19, and code 2 goes down from 19 back
// to 0. Decide then leaves the same pending entry as a click on a row's button.
TEST_F(EventEditor, CursorKeysWrapAndDecideStartsTyping) {
    CurrentPageId = 47;
    InputCodes[1] = 8;
    Frame();
    EXPECT_EQ(PageCursor, 19);
    InputCodes[1] = 0;
    while (InputCooldown > 0) Frame();
    InputCodes[1] = 2;
    Frame();
    EXPECT_EQ(PageCursor, 0);
    InputCodes[1] = 0;
    while (InputCooldown > 0) Frame();
    InputCodes[2] = 26;
    Frame();
    EXPECT_EQ(PageAuxA, 1);
}

TEST_F(EventEditor, MissingFileShowsEmptyLinesAndSaveAndReturnCreatesIt) {
    CurrentPageId = 46;
    Click(48, 80 + 40 * 7);  // "ev:7"
    EXPECT_EQ(CurrentPageId, 47);
    EXPECT_STREQ(EventLines[1].data(), "");
    // Opening a missing file shows blank lines without creating it; the file appears with the
    // save.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "event" / "eve0007.txt"));
    Click(720, 120);  // "sv戻"
    EXPECT_EQ(CurrentPageId, 46);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "event" / "eve0007.txt"));
}

TEST_F(EventEditor, BackWithoutSavingWritesNothing) {
    CurrentPageId = 47;
    EditorEventNumber = 9;
    // An edit in memory that differs from the disk, so a save on the way out would leave
    // eve0009.txt behind.
    std::snprintf(EventLines[1].data(), kEventLineBytes, "aa  ma  xee");
    Click(720, 560);  // "戻る"
    EXPECT_EQ(CurrentPageId, 46);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "event" / "eve0009.txt"));
    Click(720, 560);  // "戻る" on page 46
    EXPECT_EQ(CurrentPageId, 40);
    EXPECT_EQ(PageCursor, 5);
}

}  // namespace
