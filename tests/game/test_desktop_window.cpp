// The game's window as a desktop treats it. Minimised or hidden for a stretch: the frames
// nobody sees are not drawn, yet the game goes on exactly as in a window shown all along, every
// picture it takes of the screen (a transition's capture, a save's picture) is the true one,
// and the first frame after the window is back is drawn whole. Closed on a page or in the frame
// of a save: the game ends after that frame, its files whole, and writes nothing more. With no
// desktop at all, the game does not start where nobody sees it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "game/frame_loop.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/environment.h"
#include "support/game_flow.h"
#include "support/replay_recording.h"
#include "world/area_state.h"

namespace {

std::uint64_t HashPixels(const std::vector<std::uint32_t>& pixels) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t p : pixels) h = (h ^ (p & 0xFFFFFFu)) * 1099511628211ull;
    return h;
}

std::uint64_t HashOfScreen() {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(ScreenWidth()) * ScreenHeight());
    KitReadScreen(p.data());
    return HashPixels(p);
}

// The picture a drawable image holds, read through a memory image.
std::uint64_t HashOfImage(int image) {
    const int soft = CreateSoftImage(ScreenWidth(), ScreenHeight());
    SetDrawScreen(image);
    CaptureScreenToSoftImage(0, 0, ScreenWidth(), ScreenHeight(), soft);
    SetDrawScreen(BackBufferScreen);
    std::vector<std::uint32_t> p;
    for (int y = 0; y < ScreenHeight(); ++y)
        for (int x = 0; x < ScreenWidth(); ++x) p.push_back(GetSoftImagePixel(soft, x, y));
    DeleteSoftImage(soft);
    return HashPixels(p);
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What one run leaves to compare.
struct Outcome {
    std::vector<std::string> samples;
    std::uint64_t captured = 0;        // the transition's capture of the screen
    std::uint64_t afterCapture = 0;    // the screen the frame after it
    std::uint64_t firstBack = 0;       // the first frame once the window is back
    std::string savePicture;           // the slot's picture file
    long long skippedDraws = 0;
    int untrueReads = 0;
};

class DesktopWindowTest : public GameFixture {
protected:
    void AfterFrame(int frameNumber) override { samples_.AfterFrame(frameNumber); }

    void Change(const std::optional<KitWindowChange>& change) {
        if (!change) return;
        KitPushWindowChange(*change);
        ASSERT_EQ(ProcessWindowMessages(), 0);   // as the frame loop pumps before each frame
    }

    // The title, a new game whose heroine arrives on a grasping hand (its swirl captures the
    // screen in a frame without a key held), the next room, and a save at its save point; the
    // window goes away after the title and comes back during the swirl, or after the save.
    Outcome Play(std::optional<KitWindowChange> away, std::optional<KitWindowChange> back, bool backBeforeSave) {
        TempFolder folder;
        std::filesystem::create_directories(folder.path() / "save");
        folder.write("mmap/mati/mati_10.mqo", StageText({Floor(350.0f, -1500.0f, 1500.0f, -1500.0f, 1500.0f)}));
        folder.write("hit/tikei1_10.txt",
                     "i\nw+0006x-0900y+0350z-0950o+0000m+0006s+0000h+0008a+0100b+0000c+0200e\nf\n");
        folder.write("hit/tikei6_0.txt", "i\nw+0003x+0100y+0000z+0200o+0000m+0000s+0000h+0000e\nf\n");   // where she arrives
        samples_ = RunSamples{};
        framesRun_ = 0;
        Outcome out;
        const long long skipped0 = KitSkippedScreenDraws();
        const int untrue0 = KitUntrueScreenReads();
        StartGame(folder.path());
        Frames(60);
        Change(away);
        StartNewGameFromTitle();
        for (int i = 0; i < 300 && lmap == 1; ++i) Frame();
        EXPECT_EQ(lmap, 6);
        out.captured = HashOfImage(WorkScreenA);
        Frame();
        out.afterCapture = HashOfImage(WorkScreenB);
        Frames(4);
        if (backBeforeSave) Change(back);
        Frame();
        if (backBeforeSave) out.firstBack = HashOfScreen();
        Frames(60);
        OpenSavePage();
        Tap(KeyZ);
        Tap(KeyX);   // the pause menu the save returns to
        EXPECT_EQ(PageOpen, 0);
        Frames(30);
        if (!backBeforeSave) Change(back);
        samples_.Take(framesRun_);
        out.samples = samples_.lines;
        out.savePicture = FileBytes(folder.path() / "save/svimg01.png");
        out.skippedDraws = KitSkippedScreenDraws() - skipped0;
        out.untrueReads = KitUntrueScreenReads() - untrue0;
        TearDown();
        return out;
    }

    RunSamples samples_;
};

// Every file below the folder with its bytes.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).string()] = FileBytes(entry.path());
    }
    return files;
}

TEST_F(DesktopWindowTest, AWindowClosedOnAPageOrInTheFrameOfASaveEndsTheGameWithItsFilesWhole) {
    enum class Where { Title, PauseMenu, SaveFrame };
    struct Case {
        const char* name;
        KitWindowChange close;
        Where where;
    };
    const Case cases[] = {
        {"the close button on the title", KitWindowChange::Closed, Where::Title},
        {"the desktop's quit on the pause menu", KitWindowChange::Quit, Where::PauseMenu},
        {"the close button in the frame of a save", KitWindowChange::Closed, Where::SaveFrame},
        {"the desktop's quit in the frame of a save", KitWindowChange::Quit, Where::SaveFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::filesystem::create_directories(folder.path() / "save");
        folder.write("mmap/mati/mati_10.mqo", StageText({Floor(350.0f, -1500.0f, 1500.0f, -1500.0f, 1500.0f)}));
        folder.write("hit/tikei1_10.txt", "i\nw+0003x-0900y+0350z-0950o+0000m+0000s+0000h+0000e\nf\n");
        StartGame(folder.path());
        Frames(60);
        if (c.where != Where::Title) {
            StartNewGameFromTitle();
            Frames(20);
            OpenSavePage();
            ASSERT_EQ(CurrentPageId, 7);
            WaitForCooldown();
        }
        if (c.where == Where::PauseMenu) Tap(KeyX);
        ASSERT_FALSE(FrameLoopShouldEnd());
        // The desktop's event comes while the frame runs: the loop sees it at its next pump.
        KitPushWindowChange(c.close);
        if (c.where == Where::SaveFrame) Press(KeyZ);
        const auto before = FilesIn(folder.path());
        if (c.where == Where::SaveFrame) {
            EXPECT_EQ(before.count("save/data01.svd"), 1u);
            EXPECT_EQ(before.count("save/svimg01.png"), 1u);
        }
        EXPECT_TRUE(FrameLoopShouldEnd());
        TearDown();
        EXPECT_TRUE(FilesIn(folder.path()) == before) << "the end of the game wrote or left a file";
    }
}

TEST_F(DesktopWindowTest, AWindowNobodySeesPlaysAsShownAndItsPicturesAreTrue) {
    const Outcome shown = Play(std::nullopt, std::nullopt, true);
    EXPECT_EQ(shown.skippedDraws, 0);
    EXPECT_FALSE(shown.savePicture.empty());
    EXPECT_GE(shown.samples.size(), 5u);
    struct Case {
        const char* name;
        KitWindowChange away, back;
        bool backBeforeSave;
    };
    const Case cases[] = {
        {"minimised, restored during the swirl", KitWindowChange::Minimised, KitWindowChange::Restored, true},
        {"hidden, shown during the swirl", KitWindowChange::Hidden, KitWindowChange::Shown, true},
        {"minimised through the save", KitWindowChange::Minimised, KitWindowChange::Restored, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Play(c.away, c.back, c.backBeforeSave);
        EXPECT_GT(run.skippedDraws, 0);
        EXPECT_EQ(run.untrueReads, 0);
        EXPECT_EQ(run.samples, shown.samples);
        EXPECT_EQ(run.captured, shown.captured);
        EXPECT_EQ(run.afterCapture, shown.afterCapture);
        if (c.backBeforeSave) {
            EXPECT_EQ(run.firstBack, shown.firstBack);
        }
        EXPECT_TRUE(run.savePicture == shown.savePicture) << "the slot's picture differs";
        EXPECT_FALSE(KitWindowUnseen());
    }
}

// No display at all (a console, a service, a session over ssh without one): the start ends
// with its reason instead of drawing off screen for ever where nobody sees it. SDL's offscreen
// driver is had only by naming it, as the tests do; an empty SDL_VIDEODRIVER names none.
TEST(NoDesktop, WithoutADisplayTheStartEndsWithItsReasonAndOffScreenOnlyWhenAskedFor) {
    ChangedEnvironment env;
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("XDG_RUNTIME_DIR", nullptr);  // nor the session's own Wayland socket
    for (const char* driver : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(driver ? "SDL_VIDEODRIVER empty" : "no SDL_VIDEODRIVER");
        env.Set("SDL_VIDEODRIVER", driver);
        testing::internal::CaptureStderr();
        const int started = InitializeLibrary();
        const std::string said = testing::internal::GetCapturedStderr();
        if (started == 0) {
            // Only a screen of the machine's own (KMSDRM on a text console) may take it.
            const std::string used = SDL_GetCurrentVideoDriver();
            ShutdownLibrary();
            EXPECT_TRUE(used != "offscreen" && used != "dummy") << "started unseen on " << used;
            continue;
        }
        EXPECT_FALSE(KitIsInitialized());
        EXPECT_NE(said.find("kelvane: the video could not start: no display to open the window on (neither DISPLAY "
                            "nor WAYLAND_DISPLAY is set): "),
                  std::string::npos)
            << said;
    }
    env.Set("SDL_VIDEODRIVER", "offscreen");
    ASSERT_EQ(InitializeLibrary(), 0);
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    ShutdownLibrary();
}

}  // namespace
