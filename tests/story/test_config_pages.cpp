// The configuration page of the pause menu, driven frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/ui_images.h"
#include "game/page_driver.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/config_pages.h"
#include "story/pages.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/page_input.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace fs = std::filesystem;

namespace {

using namespace page_input;

// Drives the page through UpdateMenus, so input, drawing and the settings file are exercised
// together, with the save folder inside a temporary game folder.
class ConfigPagesTest : public KitSuiteTest {
protected:
    // The defaults are applied after the reset, so each test starts from the same settings, and
    // the save folder exists before any setting can be written.
    void SetUp() override {
        ResetGameState();
        ApplySystemSettingsDefaults();
        fs::create_directories(folder_.path() / "save");
        SetGameFolder(folder_.path().c_str());
        SetDrawScreen(BackBufferScreen);
        PageOpen = 1;
        ShowPage(PageId::Configuration);
    }
    // Runs before folder_ is destroyed, so the game folder is let go while its path still exists.
    void TearDown() override { SetGameFolder(nullptr); }

    // The sound request is cleared first, so a value read afterwards was asked for in this frame.
    // InputCooldown is left alone on purpose: a test that wants its input taken must zero it
    // beforehand.
    void Frame(std::int8_t horizontal = 0, std::int8_t vertical = 0, std::int8_t button = 0) {
        SoundEffectRequest = 0;
        InputCodes[0] = horizontal;
        InputCodes[1] = vertical;
        InputCodes[2] = button;
        ClearDrawScreen();
        UpdateMenus();
        InputCodes = {};
    }
    // Puts the cursor straight on the row instead of moving there, and spends the cooldown so that
    // the button is accepted.
    void DecideOn(int row) {
        PageCursor = static_cast<std::int8_t>(row);
        InputCooldown = 0;
        Frame(0, 0, kButtonDecide);
    }
    // A missing file gives an empty string and no error, so check the size before indexing into
    // the result.
    std::string SystemFile() {
        std::ifstream in(folder_.path() / "save" / "systemdata.svd", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder folder_;
};

TEST_F(ConfigPagesTest, DecideStepsEachSettingAndWritesTheFile) {
    // `row` is the cursor position on the page; `byte` is the setting's index both in
    // SystemSettings and in the saved file.
    struct Case {
        int row, byte;
        std::int8_t from, to;
    };
    // Row 5 steps through more than two values, 1 to 2 and then back to 0, while row 0 is shown
    // flipping both ways.
    for (const Case c : {Case{0, 3, 0, 1}, Case{0, 3, 1, 0}, Case{2, 9, 0, 1}, Case{5, 8, 1, 2}, Case{5, 8, 2, 0},
                         Case{7, 5, 0, 1}, Case{9, 21, 1, 0}, Case{10, 22, 0, 1}, Case{11, 23, 0, 1}}) {
        SCOPED_TRACE(c.row);
        // Without this, a file left by the previous case could pass for one written by this
        // decision.
        fs::remove(folder_.path() / "save" / "systemdata.svd");
        SystemSettings[c.byte] = c.from;
        DecideOn(c.row);
        EXPECT_EQ(SystemSettings[c.byte], c.to);
        EXPECT_EQ(SoundEffectRequest, 15);
        EXPECT_EQ(InputCooldown, 24);
        const std::string file = SystemFile();
        ASSERT_GT(file.size(), static_cast<std::size_t>(c.byte));
        EXPECT_EQ(static_cast<std::int8_t>(file[c.byte]), c.to);
    }
}

// InputCooldown stays at the 0 that DecideOn set, where an accepted decision would have left 24.
TEST_F(ConfigPagesTest, EmptyRowsChangeNothing) {
    const auto before = SystemSettings;
    DecideOn(4);
    EXPECT_EQ(SystemSettings, before);
    EXPECT_EQ(InputCooldown, 0);
    EXPECT_FALSE(fs::exists(folder_.path() / "save" / "systemdata.svd"));
}

// Both conditions are needed. With the timer running HardMode stays 0; with the timer stopped but
// the change not allowed it stays 1, so neither value can be switched.
TEST_F(ConfigPagesTest, DifficultyChangesOnlyWhileChangeableAndNoBattleTimer) {
    DifficultyChangeable = 1;
    DecideOn(1);
    EXPECT_EQ(HardMode, 1);
    DecideOn(1);
    EXPECT_EQ(HardMode, 0);
    BattleTimerRun = 1;
    DecideOn(1);
    EXPECT_EQ(HardMode, 0);
    BattleTimerRun = 0;
    DifficultyChangeable = 0;
    HardMode = 1;
    DecideOn(1);
    EXPECT_EQ(HardMode, 1);
}

// From 2, the first frame gives 1 and a cooldown of 2, the next is held off, and the third gives
// 0. One more press at 0 changes nothing and asks for no sound. The upper end stops the same way
// at 127, the largest value a signed byte in the file can hold.
TEST_F(ConfigPagesTest, HeldLeftLowersTheVolumeEveryTwoFramesAndStopsAtZero) {
    SystemSettings[kSettingSeVolume] = 2;
    PageCursor = 3;
    InputCooldown = 0;
    Frame(kLeft);
    EXPECT_EQ(SystemSettings[kSettingSeVolume], 1);
    EXPECT_EQ(InputCooldown, 2);
    EXPECT_EQ(SoundEffectRequest, 16);
    Frame(kLeft);  // the cooldown holds this frame off
    EXPECT_EQ(SystemSettings[kSettingSeVolume], 1);
    InputCooldown = 0;
    Frame(kLeft);
    EXPECT_EQ(SystemSettings[kSettingSeVolume], 0);
    InputCooldown = 0;
    Frame(kLeft);
    EXPECT_EQ(SystemSettings[kSettingSeVolume], 0);
    EXPECT_EQ(SoundEffectRequest, 0);
    EXPECT_EQ(static_cast<std::int8_t>(SystemFile().at(11)), 0);
    SystemSettings[kSettingSeVolume] = 127;
    InputCooldown = 0;
    Frame(kRight);
    EXPECT_EQ(SystemSettings[kSettingSeVolume], 127);
}

// The cursor lands on 2 whatever row was left, here 7.
TEST_F(ConfigPagesTest, CancelReturnsToTheConfigurationIcon) {
    PageCursor = 7;
    InputCooldown = 0;
    Frame(0, 0, kButtonCancel);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(PageStep, 2);
    EXPECT_EQ(PageCursor, 2);
    EXPECT_EQ(SoundEffectRequest, 16);
    EXPECT_EQ(InputCooldown, 24);
}

// Vertical code 8 moves up and 2 moves down. Up from row 0 gives 12, and down from row 12 gives 0,
// so the rows run from 0 to 12.
TEST_F(ConfigPagesTest, RowsWrapOverThirteen) {
    PageCursor = 0;
    InputCooldown = 0;
    Frame(0, 8);
    EXPECT_EQ(PageCursor, 12);
    InputCooldown = 0;
    Frame(0, 2);
    EXPECT_EQ(PageCursor, 0);
}

// Hit points start at 5 of 30, so a refill on the way to the title would show as a changed value.
TEST_F(ConfigPagesTest, LastRowReturnsToTheTitleKeepingTheGame) {
    Money = 1234;
    lmap = 7;
    PlayerMaxHp = 30;
    PlayerHp = 5;
    DecideOn(12);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::Title));
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(BgmRequest, 4);
    EXPECT_EQ(InputCooldown, 24);
    EXPECT_EQ(Money, 1234);
    EXPECT_EQ(lmap, 7);
    EXPECT_EQ(PlayerHp, 5);
}

}  // namespace

// Follows the failure notice through its life: raised by a failed write, kept during a second
// failure without another message, cleared by a successful write and also by leaving the page.
TEST_F(ConfigPagesTest, AWriteThatFailsIsShownOnThePageAndSaidOnStandardError) {
    // save/ is a file: nothing can be written below it, whoever runs the game.
    fs::remove_all(folder_.path() / "save");
    folder_.write("save", "not a folder");
    testing::internal::CaptureStderr();
    DecideOn(0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(SystemSettings[kSettingLanguage], 1);  // the change holds for this run
    EXPECT_EQ(SettingsWriteFailedNotice, 1);
    EXPECT_NE(said.find("kelvane: could not write "), std::string::npos) << said;
    EXPECT_NE(said.find("systemdata.svd"), std::string::npos) << said;

    // Shown in red under the header (and gone once a write succeeds).
    const auto redUnderHeader = [] {
        int n = 0;
        for (int y = 98; y < 120; ++y) {
            for (int x = 200; x < 440; ++x) {
                const std::uint32_t p = KitReadScreenPixel(x, y);
                // The comparison adds 1 for a pixel whose red is above 200 while green and blue
                // are below 100, so white or grey text is not counted.
                n += ((p >> 16) & 0xff) > 200 && ((p >> 8) & 0xff) < 100 && (p & 0xff) < 100;
            }
        }
        return n;
    };
    // No input is given: the notice is page state, so a later frame still draws it.
    Frame();
    EXPECT_GT(redUnderHeader(), 20);
    testing::internal::CaptureStderr();
    DecideOn(0);  // fails again: said once only
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The plain file has to go first, because a directory cannot be created under a name that a
    // file holds.
    fs::remove(folder_.path() / "save");
    fs::create_directories(folder_.path() / "save");
    DecideOn(0);
    EXPECT_EQ(SettingsWriteFailedNotice, 0);
    EXPECT_EQ(SystemFile().size(), kSystemFileBytes);
    Frame();
    EXPECT_EQ(redUnderHeader(), 0);

    // The successful write has already cleared the notice, so it is raised by hand to test that
    // cancelling clears it too.
    SettingsWriteFailedNotice = 1;
    InputCooldown = 0;
    Frame(0, 0, kButtonCancel);
    EXPECT_EQ(SettingsWriteFailedNotice, 0);
}
