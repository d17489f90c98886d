// The interface half of the starter data: generated once into a temporary folder, then read
// by the game itself. Start-up loads every sheet, picture and sound; the title page, through
// the real frame loop, shows its picture and its cursor where the cursor is; generating again
// writes the same bytes.
//
// With KELVANE_STARTER_SHOTS set to a folder, StarterInterfaceTest.ScreenshotTour also saves
// what the title and the new-game pages look like there (for a person to look at).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/frame_loop.h"
#include "core/frame_state.h"
#include "core/music_tracks_table.h"
#include "core/sound_layer.h"
#include "core/sound_table.h"
#include "core/ui_images.h"
#include "core/ui_images_table.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file below the folder, by its path relative to it.
std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int s : {0, 8, 16}) {
        if (std::abs(Channel(a, s) - Channel(b, s)) > tolerance) return false;
    }
    return true;
}

class StarterInterfaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        generated_ = new TempFolder;
        written_ = WriteStarterInterface((generated_->path() / "game").string());
    }
    static void TearDownTestSuite() {
        delete generated_;
        generated_ = nullptr;
    }
    static fs::path Game() { return generated_->path() / "game"; }

    void SetUp() override {
        ASSERT_TRUE(written_);
        KitCloseSound();
        KitHoldSoundOutput(true);
        ResetGameState();
        SetGameFolder(Game().c_str());
        KitUseVirtualClock(true);
        KitSetTicks(1000);
        KitScriptInput(true);
        ASSERT_EQ(RunStartup(), 0);
    }
    void TearDown() override {
        EXPECT_EQ(RunShutdown(), 0);
        KitScriptInput(false);
        KitUseVirtualClock(false);
        KitCloseSound();
        KitHoldSoundOutput(false);
        SetGameFolder(nullptr);
        // Start-up wrote its settings into the folder; the next test starts from the same files.
        fs::remove_all(Game() / "save");
    }

    void Frame() {
        KitAdvanceTicks(15);
        ASSERT_TRUE(TryStartFrame());
        RunOneFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the opening curtain is gone.
    void FramesUntilSettled() {
        Frames(2);
        for (int i = 0; i < 200 && TransitionType != 0; ++i) Frame();
        ASSERT_EQ(TransitionType, 0);
        Frame();
    }
    void Tap(int key) {
        for (int i = 0; i < 100 && InputCooldown > 0; ++i) Frame();
        KitScriptKey(key, true);
        Frame();
        KitScriptKey(key, false);
    }

    static TempFolder* generated_;
    static bool written_;
};
TempFolder* StarterInterfaceTest::generated_ = nullptr;
bool StarterInterfaceTest::written_ = false;

TEST_F(StarterInterfaceTest, StartupLoadsEverySheetPictureAndSound) {
    for (const StartupImageRow& row : StartupImageTable) {
        const int count = row.count == 0 ? 1 : row.count;
        for (int i = 0; i < count; ++i) EXPECT_NE(row.handles[i], -1) << row.path << " cell " << i;
    }
    EXPECT_NE(UiSheets.seaSoft, -1);
    EXPECT_NE(UiSheets.seaPicture, -1);
    EXPECT_NE(CursorImage, -1);
    EXPECT_NE(FireflyImage, -1);
    EXPECT_NE(SparkImage, -1);
    EXPECT_NE(BackgroundImage, -1);
    for (std::size_t i = 0; i < BaseSoundHandles.size(); ++i) {
        EXPECT_NE(BaseSoundHandles[i], -1) << BaseSoundFiles[i];
    }
    // The pictures the pages and the events load later, and the sounds they play by id.
    for (std::int32_t set = 2; set <= 3; ++set) {
        SetHeroinePortraitSet(set);
        for (int handle : PortraitImages) EXPECT_NE(handle, -1) << "portrait set " << set;
    }
    for (const PictureNameRow& row : MenuPictureTable) {
        SetMenuPicture(row.id);
        EXPECT_NE(MenuPicture.handle, -1) << row.path;
    }
    for (const PictureNameRow& row : BackgroundTable) {
        LoadBackgroundImage(row.id);
        EXPECT_NE(BackgroundImage, -1) << row.path;
    }
    for (const SoundIdRow& row : SoundIdTable) {
        const int handle = LoadSoundFile(row.path, 3, -1);
        EXPECT_NE(handle, -1) << row.path;
        DeleteSound(handle);
    }
    for (std::int32_t track : {1, 4, 5, 9, 11, 27}) {
        const MusicTrackRow* row = FindMusicTrack(track);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(PlayMusicFile(row->file, kPlayTypeBack), 0) << row->file;
        StopMusicFile();
    }
}

TEST_F(StarterInterfaceTest, TitlePageShowsItsPictureAndTheCursorOnTheChosenRow) {
    FramesUntilSettled();
    ASSERT_EQ(CurrentPageId, 60);
    // The picture: its moon, read back from the screen as the picture file has it.
    const int picture = LoadSoftImageFile(".\\bg\\title.png");
    ASSERT_NE(picture, -1);
    EXPECT_TRUE(Near(KitReadScreenPixel(620, 110), GetSoftImagePixel(picture, 620, 110), 2));
    EXPECT_TRUE(Near(KitReadScreenPixel(40, 40), GetSoftImagePixel(picture, 40, 40), 2));
    DeleteSoftImage(picture);

    // The cursor: the gold arrow of the digit sheet beside the chosen row, on no other row.
    const std::uint32_t gold = 0xECC870;
    auto cursorOn = [&](int row) { return Near(KitReadScreenPixel(288 + 8, 377 + 40 * row + 8), gold, 40); };
    for (int step = 0; step < 5; ++step) {
        const int row = PageCursor;
        ASSERT_GE(row, 0);
        ASSERT_LT(row, 5);
        for (int r = 0; r < 5; ++r) EXPECT_EQ(cursorOn(r), r == row) << "cursor on row " << row << ", row " << r;
        Tap(KeyDown);
        if (row < 4) {
            EXPECT_EQ(PageCursor, row + 1);
        }
    }
}

TEST_F(StarterInterfaceTest, GeneratingAgainWritesTheSameBytes) {
    TempFolder again;
    ASSERT_TRUE(WriteStarterInterface((again.path() / "game").string()));
    fs::remove_all(Game() / "save");
    const std::vector<std::string> first = FilesBelow(Game());
    const std::vector<std::string> second = FilesBelow(again.path() / "game");
    ASSERT_EQ(first, second);
    EXPECT_GT(first.size(), 150u);
    for (const std::string& f : first) {
        EXPECT_EQ(ReadAll(Game() / f), ReadAll(again.path() / "game" / f)) << f;
    }
}

// Screenshots of the title and the new-game road for a person to look at.
TEST_F(StarterInterfaceTest, ScreenshotTour) {
    const char* out = std::getenv("KELVANE_STARTER_SHOTS");
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "set KELVANE_STARTER_SHOTS to a folder to save the tour";
    fs::create_directories(out);
    const int shot = CreateSoftImage(800, 600);
    auto save = [&](const char* name) {
        CaptureScreenToSoftImage(0, 0, 800, 600, shot);
        SaveSoftImagePng((fs::path(out) / name).string().c_str(), shot, 6);
    };
    FramesUntilSettled();
    save("01-title.png");
    Tap(KeyUp);
    Tap(KeyZ);
    Frames(2);
    save("02-language.png");
    const char* names[] = {"03-episode.png", "04-difficulty.png", "05-pasting.png", "06-confirm.png"};
    for (const char* name : names) {
        Tap(KeyZ);
        Frames(2);
        save(name);
    }
    Tap(KeyZ);
    FramesUntilSettled();
    Frames(30);
    save("07-field.png");
    Tap(KeyQ);
    Frames(4);
    save("08-pause-menu.png");
    // The other pages, opened straight from the field.
    struct PageShot {
        std::int8_t page;
        const char* name;
    };
    const PageShot pages[] = {{20, "09-items.png"},     {5, "10-skills.png"},      {1, "11-deck.png"},
                              {2, "12-equipment.png"},  {3, "13-library.png"},     {6, "14-config.png"},
                              {7, "15-save.png"},       {22, "16-card-shop.png"},  {25, "17-item-shop.png"},
                              {24, "18-backlog.png"},   {11, "19-pad-guide.png"},  {50, "20-field-map.png"},
                              {70, "21-pad-assignment.png"}};
    for (const PageShot& p : pages) {
        if (p.page == 11) SetMenuPicture(81);
        if (p.page == 50) LoadBackgroundImage(1);
        PageOpen = 1;
        CurrentPageId = p.page;
        PageStep = 0;
        PageCursor = 0;
        InputCooldown = 0;
        Frames(6);
        save(p.name);
        PageOpen = 0;
        CurrentPageId = 0;
        Frames(2);
    }
    DeleteSoftImage(shot);
}

}  // namespace
