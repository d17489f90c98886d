// A settings or configuration file the player cannot write: every page that writes one says
// "Could not save." (on the page while it stays open, else as a HUD notice) and the game goes
// on with the change held for this run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/frame_state.h"
#include "core/hud_notice_ids.h"
#include "core/input_poll.h"
#include "core/popups.h"
#include "core/settings_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "game/page_driver.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/config_pages.h"
#include "story/pages.h"
#include "story/save_load_pages.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/drawing_fixture.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/ordinary_user.h"
#include "support/page_input.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace fs = std::filesystem;

namespace {

using namespace page_input;
constexpr const char* kSystemFile = "save/systemdata.svd";
constexpr const char* kConfigFile = "configdata.svd";

class SettingsNotSavedTest : public KitSuiteTest {
protected:
    void SetUp() override {
        fs::create_directories(folder_.path() / "save");
        SetGameFolder(folder_.path().c_str());
        SetDrawScreen(BackBufferScreen);
        LoadStartupImages();  // the work screens of the slot pictures
        GameFont = CreateFontToHandle(nullptr, 24, 8, -1, -1, -1, 0, 0);
        KitScriptInput(true);
    }
    void TearDown() override {
        KitScriptInput(false);
        FreeSaveThumbnails();
        DeleteFontHandle(GameFont);
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    void Fresh() {
        ResetGameState();
        DeleteAllModels();
        ApplyPadAssignmentDefaults();
        PlayerLevel = 4;
        lmap = 1;
        smap = 10;
        PageOpen = 1;
    }
    // One frame of the pages with the cooldown run out, the button given and the left mouse
    // button held at (x, y) (x -1: not held).
    void Press(std::int8_t button, int x = -1, int y = -1) {
        InputCooldown = 0;
        SoundEffectRequest = 0;
        InputCodes[2] = button;
        MouseState.x = x;
        MouseState.y = y;
        MouseState.buttons = x >= 0 ? 1 : -1;
        ClearDrawScreen();
        UpdateMenus();
        InputCodes = {};
        MouseState.buttons = -1;
    }
    // The file with old bytes in it, the folder the ordinary user's and the file read-only.
    std::string MakeReadOnly(const std::string& relative) {
        const std::string old(relative == kSystemFile ? kSystemFileBytes : kConfigFileBytes, '\x05');
        folder_.write(relative, old);
        GiveToOrdinaryUser(folder_.path());
        fs::permissions(folder_.path() / relative, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        return old;
    }
    std::string ReadBack(const std::string& relative) {
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static bool NoticeRaised() { return HudNoticesUp(HudNoticeId::NotSaved) > 0; }

    TempFolder folder_;
};

struct Where {
    int x1, y1, x2, y2;  // the red line of a page that stays open; x1 -1: a HUD notice
};
constexpr Where kHudNotice{-1, 0, 0, 0};

TEST_F(SettingsNotSavedTest, EveryWriterSaysSoAndTheGameGoesOn) {
    struct Case {
        const char* caller;
        const char* file;
        std::function<void()> before;  // as root: the game as it stands before
        std::function<void()> act;     // as the ordinary user: what writes the file
        std::function<bool()> goesOn;  // what the write's caller does all the same
        Where shown;
    };
    const Case cases[] = {
        {"the pad page's language switch", kSystemFile, [] { ShowPage(PageId::PadAssignment); },
         [&] { Press(0, 645, 10); },
         [] { return SystemSettings[kSettingLanguage] == 1 && PageIs(PageId::PadAssignment) && PageOpen == 1; },
         Where{440, 48, 620, 64}},
        {"leaving the pad page", kConfigFile, [] { ShowPage(PageId::PadAssignment); },
         [&] { Press(0, 500, 490); },
         [] { return PageIs(PageId::Title) && PageCursor == 2 && PageOpen == 1; }, kHudNotice},
        {"the screen-mode page", kConfigFile,
         [] {
             ShowPage(PageId::ScreenMode);
             PageCursor = 1;
         },
         [&] { Press(kDecide); }, [] { return ScreenModeSetting == 1 && PageIs(PageId::ScreenMode); },
         Where{120, 380, 400, 400}},
        {"starting a new game", kSystemFile,
         [] {
             ShowPage(PageId::NewGame);
             PageStep = 2;
             PageCursor = 0;
             PageAuxC = 1;
         },
         [&] { Press(kDecide); },
         [] { return PageOpen == 0 && lmap == 1 && smap == 10 && SystemSettings[kSettingAutoPaste] == 1; },
         kHudNotice},
        {"saving into a slot", kSystemFile,
         [] {
             CurrentSaveSlot = 2;
             OpenSaveLoadPage(PageNumber(PageId::Save));
         },
         [&] { Press(kDecide); },
         [&] {
             return ReadBack("save/data03.svd").size() == kSaveSlotBytes && PageIs(PageId::PauseMenu) &&
                    SystemSettings[kSettingLastSaveSlot] == 2 && SaveFailedNotice == 0;
         },
         kHudNotice},
        {"loading a slot", kSystemFile,
         [] {
             CurrentSaveSlot = 4;
             Money = 321;
             SaveGameToSlot();
             Money = 0;
             OpenSaveLoadPage(PageNumber(PageId::LoadFromPause));
         },
         [&] { Press(kDecide); },
         [] { return PageOpen == 0 && SceneRequest == 1 && Money == 321 && CurrentSaveSlot == 4; }, kHudNotice},
        {"a setting the play step changed", kSystemFile,
         [] {
             PageOpen = 0;
             SystemSettings[kSettingShortEpisodeClear] = 1;
             SystemSettingsSaveRequested = true;
         },
         [] { SaveSystemDataWhenRequested(); }, [] { return !SystemSettingsSaveRequested; }, kHudNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        Fresh();
        c.before();
        const std::string old = MakeReadOnly(c.file);
        testing::internal::CaptureStderr();
        {
            OrdinaryUserScope nobody;
            ASSERT_TRUE(nobody.ok());
            c.act();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ReadBack(c.file), old);  // the player's file stays as it was
        EXPECT_NE(said.find("could not write"), std::string::npos) << said;
        EXPECT_TRUE(c.goesOn());
        if (c.shown.x1 < 0) {
            EXPECT_TRUE(NoticeRaised());
        } else {
            EXPECT_EQ(SettingsWriteFailedNotice, 1);
            Press(0);  // the page as the next frame draws it
            EXPECT_GT(RedPixels(c.shown.x1, c.shown.y1, c.shown.x2, c.shown.y2), 20);
            EXPECT_FALSE(NoticeRaised());
        }
        fs::remove_all(folder_.path());
        fs::create_directories(folder_.path() / "save");
    }
}

// The same pages with files that can be written say nothing.
TEST_F(SettingsNotSavedTest, AWriteThatWorksShowsNothing) {
    Fresh();
    ShowPage(PageId::PadAssignment);
    SettingsWriteFailedNotice = 1;  // left over from a write that failed before
    Press(0, 645, 10);
    EXPECT_EQ(SettingsWriteFailedNotice, 0);
    Press(0, 500, 490);  // Done
    EXPECT_TRUE(PageIs(PageId::Title));
    EXPECT_FALSE(NoticeRaised());
    EXPECT_EQ(ReadBack(kConfigFile).size(), kConfigFileBytes);

    Fresh();
    CurrentSaveSlot = 1;
    OpenSaveLoadPage(PageNumber(PageId::Save));
    Press(kDecide);
    EXPECT_TRUE(PageIs(PageId::PauseMenu));
    EXPECT_FALSE(NoticeRaised());
}

}  // namespace
