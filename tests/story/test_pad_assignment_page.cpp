// The pad-assignment page, worked with a scripted mouse and pad.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/ui_images.h"
#include "game/page_driver.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/pad_assignment_page.h"
#include "story/pages.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace fs = std::filesystem;

namespace {

// These tests work the pad-assignment page through UpdateMenus with a scripted mouse and pad, and
// look at the bindings, the sounds, the page left behind and the files written. The fixture starts
// from the default bindings in a temporary game folder with PageCursor at 0, which means that no
// function is selected. ClickAt runs one frame with or without a click, and HoldPadButton sets the
// pad state that the following frames see. Binding takes two frames: a click selects a function,
// and a later frame captures the button.
class PadAssignmentPageTest : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        ApplyPadAssignmentDefaults();
        fs::create_directories(folder_.path() / "save");
        SetGameFolder(folder_.path().c_str());
        SetDrawScreen(BackBufferScreen);
        KitScriptInput(true);
        PageOpen = 1;
        ShowPage(PageId::PadAssignment);
        PageCursor = 0;
    }
    void TearDown() override {
        KitScriptPadDirectInput(nullptr);
        KitScriptInput(false);
        SetGameFolder(nullptr);
    }

    // One frame with the cooldown run out and the left button held at (x, y) (x -1: no click).
    void ClickAt(int x, int y) {
        // The cooldown is cleared so that a wait set by the frame before can't swallow this click,
        // and the sound request so that a check sees only this frame's sound.
        InputCooldown = 0;
        SoundEffectRequest = 0;
        MouseState.x = x;
        MouseState.y = y;
        MouseState.buttons = x >= 0 ? 1 : -1;
        ClearDrawScreen();
        UpdateMenus();
        MouseState.buttons = -1;
    }
    void Idle() { ClickAt(-1, -1); }
    void HoldPadButton(int button) {
        PadDirectInputState pad;
        // Pad codes count from 1 and the button array from 0; code 0 leaves every button up.
        if (button > 0) pad.buttons[button - 1] = 1;
        KitScriptPadDirectInput(&pad);
    }

    TempFolder folder_;
};

TEST_F(PadAssignmentPageTest, BindingSwapsEveryOtherHolderOfTheCode) {
    PadAssignment = {};
    PadAssignment[2] = 7;
    PadAssignment[5] = 3;
    PadAssignment[13] = 3;
    // Function 2 gives up 7 and takes 3, so both holders of 3, functions 5 and 13, receive the 7.
    BindPadFunction(2, 3);
    EXPECT_EQ(PadAssignment[2], 3);
    EXPECT_EQ(PadAssignment[5], 7);
    EXPECT_EQ(PadAssignment[13], 7);
    // An old code of 0 leaves the others unbound.
    BindPadFunction(9, 3);
    EXPECT_EQ(PadAssignment[9], 3);
    // Function 9 had no code, so function 2 gets 0 in exchange for its 3.
    EXPECT_EQ(PadAssignment[2], 0);
    // Outside 1-29 nothing changes.
    const auto before = PadAssignment;
    BindPadFunction(30, 1);
    BindPadFunction(-1, 1);
    EXPECT_EQ(PadAssignment, before);
}

TEST_F(PadAssignmentPageTest, ClickSelectsAFunctionAndAPadButtonBindsIt) {
    HoldPadButton(5);
    GetPressedPadCode();
    // If the scripted button were not seen, the checks below would fail for the wrong reason, so
    // the test stops here.
    ASSERT_EQ(ScratchInt, 5) << "scripted pad button 5";
    PadAssignment = {};
    PadAssignment[3] = 3;
    PadAssignment[5] = 5;
    ClickAt(330, 230);  // "Jump" (320, 224)
    EXPECT_EQ(PageCursor, 3);
    EXPECT_EQ(InputCooldown, 24);
    EXPECT_EQ(SoundEffectRequest, 15);
    EXPECT_EQ(PadAssignment[3], 3) << "the pad press of the click frame is not captured";
    // Button 5 is still held, so this frame without a click is the one that captures it.
    Idle();
    EXPECT_EQ(PadAssignment[3], 5);
    EXPECT_EQ(PadAssignment[5], 3) << "function 5 held code 5 and takes the old code";
    EXPECT_EQ(SoundEffectRequest, 9);
    EXPECT_EQ(PageCursor, 3);
    // With a function selected the cancel key does not leave.
    HoldPadButton(0);
    InputCooldown = 0;
    InputCodes[2] = kButtonCancel;
    UpdateMenus();
    InputCodes = {};
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::PadAssignment));
    // OK only drops the selection; it is the cursor at 0 that lets cancel leave the page again.
    ClickAt(370, 490);  // "OK"
    EXPECT_EQ(PageCursor, 0);
}

TEST_F(PadAssignmentPageTest, LeavingWritesTheConfigurationAndPointsTheTitleAtConfig) {
    // 12 is a value that can be recognised in the file written on leaving.
    PadAssignment[1] = 12;
    ClickAt(490, 490);  // "Done"
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::Title));
    EXPECT_EQ(PageCursor, 2);
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(SoundIdRequest, 120);
    std::ifstream in(folder_.path() / "configdata.svd", std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(file.size(), 22u);
    // The code of function n is read at byte 21 + n, so function 1 is at byte 22, which the size
    // check above makes sure exists.
    EXPECT_EQ(file[21 + 1], 12);

    ShowPage(PageId::PadAssignment);
    // With no function selected, cancel leaves just as "Done" does.
    PageCursor = 0;
    InputCooldown = 0;
    InputCodes[2] = kButtonCancel;
    UpdateMenus();
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::Title));
}

TEST_F(PadAssignmentPageTest, PresetsAndPadType) {
    // Filling with 17 tells apart what the preset writes and what it skips: function 10 is set to
    // 0, while 13 and 26 keep their 17.
    PadAssignment.fill(17);
    PadOptions[29] = 1;
    ClickAt(170, 510);  // "PStype"
    EXPECT_EQ(PadOptions[29], 0);
    EXPECT_EQ(InputCooldown, 32);
    EXPECT_EQ(PadAssignment[1], 4);
    EXPECT_EQ(PadAssignment[24], 11);
    EXPECT_EQ(PadAssignment[25], 12);
    EXPECT_EQ(PadAssignment[10], 0);
    EXPECT_EQ(PadAssignment[13], 17);
    EXPECT_EQ(PadAssignment[26], 17);

    ClickAt(615, 150);  // pad type: the Xbox 360 preset
    EXPECT_EQ(PadOptions[29], 1);
    EXPECT_EQ(PadAssignment[1], 1);
    EXPECT_EQ(PadAssignment[25], 25);
    // The binding is changed after the preset was loaded, so if the switch back loaded a preset,
    // the 9 would be lost.
    PadAssignment[1] = 9;
    ClickAt(615, 150);  // back to a general pad keeps the bindings
    EXPECT_EQ(PadOptions[29], 0);
    EXPECT_EQ(PadAssignment[1], 9);
}

TEST_F(PadAssignmentPageTest, PadSwitchAndLanguage) {
    ClickAt(40, 570);
    EXPECT_EQ(PadOptions[0], 1);
    ClickAt(40, 570);
    EXPECT_EQ(PadOptions[0], 0);

    ClickAt(645, 10);
    EXPECT_EQ(SystemSettings[kSettingLanguage], 1);
    EXPECT_EQ(InputCooldown, 24);
    std::ifstream in(folder_.path() / "save" / "systemdata.svd", std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(file.size(), 3u);
    // The click must reach the disk at once: byte 3 of the system file holds the new language
    // without leaving the page.
    EXPECT_EQ(file[3], 1);
}

TEST_F(PadAssignmentPageTest, ACursorThatIsNoFunctionOfThePageCountsAsNone) {
    // 13 is an index that BindPadFunction accepts, but this page has no such function, so it is
    // dropped like -5 and 100.
    for (std::int8_t cursor : {std::int8_t{-5}, std::int8_t{13}, std::int8_t{100}}) {
        PageCursor = cursor;
        // A button is held so that the frame runs the capture with a cursor that must not be used.
        HoldPadButton(2);
        Idle();
        EXPECT_EQ(PageCursor, 0);
    }
}

TEST_F(PadAssignmentPageTest, CodeFieldsDrawAnyByte) {
    // Only survival is tested: codes with no button of their own, negative ones included, must not
    // break the drawing.
    for (int code : {0, 7, 20, 23, 25, 99, -3}) DrawPadCell(100, 100, code);
    SUCCEED();
}

}  // namespace
