// The title, the new-game setup and the screen-mode page, driven frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "devtools/editor_state.h"
#include "game/page_driver.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/lookup_result.h"
#include "story/new_game.h"
#include "story/pages.h"
#include "story/save_load_pages.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/page_input.h"
#include "support/temp_folder.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"

namespace fs = std::filesystem;

namespace {

using namespace page_input;

// Walks the title (page 60), the new-game setup (61) and the screen-mode page (63) with one-frame
// key presses, then checks the globals, the files written and the pixels drawn. Decide sets the
// row and calls Press, which clears the cooldown and sound and calls Frame, which runs UpdateMenus
// once. Files go to a temporary game folder that SetUp must name before a page writes. In the
// setup, PageStep runs from -2 to 2: language, episode, difficulty, pasting, and the final go or
// return.
class TitlePagesTest : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        DeleteAllModels();
        fs::create_directories(folder_.path() / "save");
        SetGameFolder(folder_.path().c_str());
        SetDrawScreen(BackBufferScreen);
        GameFont = CreateFontToHandle(nullptr, 24, 8, -1, -1, -1, 0, 0);
        // Runs after the reset so that its title state stands; the sound request is then cleared
        // so tests start silent.
        InitNewGame();  // the title with the cursor on LOAD
        SoundEffectRequest = 0;
    }
    void TearDown() override {
        DeleteFontHandle(GameFont);
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    // One frame of the pages with the given input, the cooldown as it stands.
    void Frame(std::int8_t vertical = 0, std::int8_t button = 0) {
        ClearDrawScreen();
        InputCodes[1] = vertical;
        InputCodes[2] = button;
        UpdateMenus();
        // Input lasts for this one frame; otherwise the next call would see the key as still held.
        InputCodes = {};
    }
    // The same once the cooldown has run out.
    void Press(std::int8_t vertical, std::int8_t button = 0) {
        // Zeroing both means the cooldown and sound a test reads afterwards were set by this
        // frame.
        InputCooldown = 0;
        SoundEffectRequest = 0;
        Frame(vertical, button);
    }
    void Decide(int row) {
        // The cursor is placed directly, so a test can choose a row without sending arrow presses
        // and their cooldowns.
        PageCursor = static_cast<std::int8_t>(row);
        Press(0, kDecide);
    }

    std::vector<std::uint32_t> Region(int x1, int y1, int x2, int y2) {
        std::vector<std::uint32_t> out;
        for (int y = y1; y < y2; ++y) {
            // Only the low 24 bits are kept, so two regions compare by colour alone. The right and
            // bottom edges are excluded.
            for (int x = x1; x < x2; ++x) out.push_back(KitReadScreenPixel(x, y) & 0xffffff);
        }
        return out;
    }
    int Lit(int x1, int y1, int x2, int y2) {
        const auto r = Region(x1, y1, x2, y2);
        // The packed colour is compared as one number, so the highest of the three bytes weighs
        // most: 0x400000 counts as lit, 0x0000ff does not.
        return static_cast<int>(std::count_if(r.begin(), r.end(), [](std::uint32_t p) { return p > 0x303030; }));
    }
    std::string ReadFile(const std::string& relative) {
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        // A file that does not exist reads as an empty string, so the size checks in the tests
        // also prove it was written.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder folder_;
};

TEST_F(TitlePagesTest, CursorWrapsOverTheFiveRows) {
    ASSERT_EQ(PageCursor, 1);
    Press(kUp);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(InputCooldown, 8);
    EXPECT_EQ(SoundEffectRequest, 16);
    // From row 0 up goes to 4, the last row, and down from there comes back to 0.
    Press(kUp);
    EXPECT_EQ(PageCursor, 4);
    Press(kDown);
    EXPECT_EQ(PageCursor, 0);
}

TEST_F(TitlePagesTest, DecideOpensThePageOfEachRow) {
    struct Case {
        int row;
        int page;
        int sound;
    };
    // Row 4 has its own test because it leaves the page as it is.
    for (const Case c : {Case{0, 61, 15}, Case{1, 68, 15}, Case{2, 70, 15}, Case{3, 63, 15}}) {
        SCOPED_TRACE(c.row);
        // The page opened in the round before is undone here, and a leftover step is planted to
        // show that it does not matter.
        CurrentPageId = 60;
        PageStep = 5;
        Decide(c.row);
        EXPECT_EQ(CurrentPageId, c.page);
        EXPECT_EQ(SoundEffectRequest, c.sound);
        EXPECT_EQ(InputCooldown, 24);
        EXPECT_EQ(PageOpen, 1);
    }
}

TEST_F(TitlePagesTest, StartResetsTheSetupChoices) {
    // Choices from an earlier setup are planted so that the zeros below prove that START clears
    // them.
    HardMode = 1;
    PageAuxC = 1;
    Decide(0);
    EXPECT_EQ(CurrentPageId, 61);
    EXPECT_EQ(PageStep, -2);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(HardMode, 0);
    EXPECT_EQ(PageAuxC, 0);
}

TEST_F(TitlePagesTest, LoadPutsTheCursorOnTheLastSlot) {
    CurrentSaveSlot = 13;
    Decide(1);
    EXPECT_EQ(CurrentPageId, 68);
    // Slot 13 is spread over PageAuxA, PageStep and PageCursor, so the cursor is not simply the
    // slot number.
    EXPECT_EQ(PageAuxA, 1);
    EXPECT_EQ(PageStep, 1);
    EXPECT_EQ(PageCursor, 1);
}

TEST_F(TitlePagesTest, QuitRequestsTheEndWithoutASoundAndKeepsThePage) {
    QueuedEvent = 3;
    Decide(4);
    EXPECT_EQ(SceneRequest, 21);
    // Press cleared the request, so 0 here means that the row asked for no sound.
    EXPECT_EQ(SoundEffectRequest, 0);
    EXPECT_EQ(InputCooldown, 24);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(QueuedEvent, 0);  // no queued event starts under the title
}

TEST_F(TitlePagesTest, CooldownHoldsOffInputButThePageStillDraws) {
    InputCooldown = 5;
    // Frame is used because Press would zero the cooldown. The 5 is still there afterwards, so
    // UpdateMenus does not count it down itself.
    Frame(kDown, kDecide);
    EXPECT_EQ(PageCursor, 1);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(InputCooldown, 5);
    EXPECT_GT(Lit(340, 372, 500, 400), 0);  // "S T A R T"
}

// The whole setup on the main episode: Japanese, main, hard, automatic pasting, go.
TEST_F(TitlePagesTest, MainEpisodeSetupStartsInTheFirstRoom) {
    // Odd values on purpose: the 5 must give way to the fresh 2000, and language 1 must change to
    // 0 through the first choice.
    Money = 5;
    SystemSettings[kSettingLanguage] = 1;
    Decide(0);  // START
    // Four answers take PageStep from -2 to 2, where row 0 starts the game and row 1 returns to
    // the first question.
    for (int row : {0, 0, 1, 1}) Decide(row);
    EXPECT_EQ(PageStep, 2);
    EXPECT_EQ(SystemSettings[kSettingLanguage], 0);
    EXPECT_EQ(EpisodeChoice, 0);
    EXPECT_EQ(HardMode, 1);
    // Choosing hard leaves the difficulty fixed; the short-episode test chooses normal and gets 1
    // here.
    EXPECT_EQ(DifficultyChangeable, 0);
    EXPECT_EQ(PageAuxC, 1);

    Decide(0);  // Go
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(SystemSettings[kSettingAutoPaste], 1);
    const std::string system = ReadFile("save/systemdata.svd");
    ASSERT_EQ(system.size(), 30u);
    // Byte 5 of the file carries the automatic-pasting choice, so it was saved after the choice
    // was taken over.
    EXPECT_EQ(system[5], 1);
    EXPECT_EQ(Money, 2000);  // the fresh play state
    EXPECT_EQ(HardMode, 1);  // the choice survives the reset
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 10);
    EXPECT_FLOAT_EQ(PlayerRecord.position.x, -9000.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.y, 3500.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.z, -9500.0f);
    EXPECT_EQ(BgmRequest, 1);
    EXPECT_EQ(TransitionType, 1);
    EXPECT_EQ(TransitionCounter, 16);
    EXPECT_EQ(SoundEffectRequest, 15);
    EXPECT_EQ(InputCooldown, 24);
    // srpg[7] is 0 for the main episode and 1 for the short one, which also puts the bow into set
    // 1.
    EXPECT_EQ(srpg[7], 0);
    EXPECT_EQ(EquipmentSets[1][0], 0);
}

TEST_F(TitlePagesTest, ShortEpisodeStartsInAreaThirtyWithTheBow) {
    Decide(0);
    for (int row : {1, 1, 0, 0, 0}) Decide(row);  // English, short, normal, manual, go
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(SystemSettings[kSettingLanguage], 1);
    EXPECT_EQ(HardMode, 0);
    EXPECT_EQ(DifficultyChangeable, 1);
    EXPECT_EQ(SystemSettings[kSettingAutoPaste], 0);
    EXPECT_EQ(lmap, 30);
    EXPECT_EQ(smap, 0);
    EXPECT_EQ(srpg[7], 1);
    EXPECT_EQ(EquipmentSets[1][0], 200);
    EXPECT_EQ(OwnedEquipment[5], 200);  // the first entry the fresh state leaves empty
    // The bow is added once, so no second copy lies further down the list.
    EXPECT_EQ(std::count(OwnedEquipment.begin(), OwnedEquipment.end(), 200), 1);
    EXPECT_FLOAT_EQ(PlayerRecord.position.x, -28500.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.y, -100.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.z, 0.0f);
}

TEST_F(TitlePagesTest, ReturnToStartResetsDifficultyAndPastingOnly) {
    Decide(0);
    for (int row : {1, 1, 1, 1}) Decide(row);  // English, short, hard, auto
    ASSERT_EQ(PageStep, 2);
    Decide(1);  // "return to start"
    EXPECT_EQ(PageStep, -2);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(SoundEffectRequest, 16);
    EXPECT_EQ(HardMode, 0);
    EXPECT_EQ(DifficultyChangeable, 0);
    EXPECT_EQ(PageAuxC, 0);
    // Language and episode keep their answers, although the setup asks for them again.
    EXPECT_EQ(SystemSettings[kSettingLanguage], 1);
    EXPECT_EQ(EpisodeChoice, 1);
    EXPECT_EQ(PageOpen, 1);
}

TEST_F(TitlePagesTest, CancelStepsBackToTheTitleOnStart) {
    Decide(0);
    // Three answers lead from step -2 to 1, so three cancels walk back and the fourth leaves for
    // the title.
    for (int row : {0, 0, 0}) Decide(row);
    ASSERT_EQ(PageStep, 1);
    for (int expected : {0, -1, -2}) {
        Press(0, kCancel);
        EXPECT_EQ(PageStep, expected);
        EXPECT_EQ(CurrentPageId, 61);
        EXPECT_EQ(SoundEffectRequest, 16);
    }
    // Moved off row 0 so that the cursor on START below is the page's doing.
    PageCursor = 1;
    Press(0, kCancel);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(PageStep, 0);
    EXPECT_EQ(PageCursor, 0);  // START
    EXPECT_EQ(PageOpen, 1);
}

// The episode row shows the text of the language byte, drawn as the text helpers draw it.
TEST_F(TitlePagesTest, LanguageByteChoosesTheRowTexts) {
    CurrentPageId = 61;
    PageStep = -1;
    PageCursor = 1;
    // A running cooldown keeps input out, so the frame only draws the step and cursor set above.
    InputCooldown = 5;
    auto rowZero = [&] { return Region(230, 395, 590, 430); };

    SystemSettings[kSettingLanguage] = 1;
    Frame();
    const auto english = rowZero();
    // The expected text is drawn alone on a cleared screen, so the match also demands that the
    // page puts nothing else in this region.
    ClearDrawScreen();
    DrawShadowTextFont(240, 400, "Main episode : Ulvaren");
    EXPECT_EQ(english, rowZero());

    SystemSettings[kSettingLanguage] = 0;
    Frame();
    const auto japanese = rowZero();
    ClearDrawScreen();
    DrawShadowTextFont(240, 400, "Ulvaren（本編）");
    EXPECT_EQ(japanese, rowZero());
    // Without this, two blank rows or a language byte without effect could go unnoticed.
    EXPECT_NE(english, japanese);
}

TEST_F(TitlePagesTest, EpisodeStarsFollowTheClearMarks) {
    struct Case {
        int mainMark, shortMark;
        bool mainStar, shortStar;
    };
    // Only a mark above 0 earns a star: 2 shows one, -1 does not.
    for (const Case c : {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{0, 2, false, true},
                         Case{-1, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.mainMark << "," << c.shortMark);
        CurrentPageId = 61;
        PageStep = -1;
        InputCooldown = 5;
        SystemSettings[kSettingMainEpisodeClear] = static_cast<std::int8_t>(c.mainMark);
        SystemSettings[kSettingShortEpisodeClear] = static_cast<std::int8_t>(c.shortMark);
        Frame();
        EXPECT_EQ(Lit(220, 400, 238, 418) > 0, c.mainStar);
        EXPECT_EQ(Lit(220, 440, 238, 458) > 0, c.shortStar);
    }
}

TEST_F(TitlePagesTest, ScreenModeWritesTheConfigurationOnEveryDecide) {
    Decide(3);  // WINDOW
    ASSERT_EQ(CurrentPageId, 63);
    // Row 0 comes twice, so its second round chooses the mode already set. The file is removed
    // before each decide, so finding it again proves a write even then.
    for (int row : {2, 0, 0}) {
        SCOPED_TRACE(row);
        fs::remove(folder_.path() / "configdata.svd");
        Decide(row);
        EXPECT_EQ(ScreenModeSetting, row);
        EXPECT_EQ(SoundEffectRequest, 15);
        EXPECT_EQ(SoundIdRequest, 120);
        const std::string config = ReadFile("configdata.svd");
        ASSERT_EQ(config.size(), 83u);
        // Byte 20 of the configuration holds the chosen mode.
        EXPECT_EQ(config[20], row);
        EXPECT_EQ(CurrentPageId, 63);
    }
}

TEST_F(TitlePagesTest, ScreenModeReturnsToTheTitleOnWindow) {
    // Row 3 and cancel must leave alike: back on the title's WINDOW row, with the mode kept and no
    // file written.
    for (bool byCancel : {false, true}) {
        SCOPED_TRACE(byCancel);
        CurrentPageId = 63;
        ScreenModeSetting = 1;
        if (byCancel) {
            PageCursor = 0;
            Press(0, kCancel);
        } else {
            Decide(3);
        }
        EXPECT_EQ(CurrentPageId, 60);
        EXPECT_EQ(PageCursor, 3);
        EXPECT_EQ(SoundEffectRequest, 16);
        EXPECT_EQ(ScreenModeSetting, 1);
        EXPECT_FALSE(fs::exists(folder_.path() / "configdata.svd"));
    }
}

}  // namespace
