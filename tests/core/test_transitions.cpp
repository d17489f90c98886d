// Transitions, the loading curtain, captured-screen transitions and screenshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "core/transitions.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/lookup_result.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"

namespace {

std::uint32_t Pixel(int x, int y) { return KitReadScreenPixel(x, y) & 0xFFFFFF; }
constexpr std::uint32_t kWhite = 0xFFFFFF;

// How many pixels of (x0, y0)-(x1, y1) are not black.
int LitPixels(int x0, int y0, int x1, int y1) {
    std::vector<std::uint32_t> screen(800 * 600);
    KitReadScreen(screen.data());
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        // The comparison adds 1 for a lit pixel and 0 for a black one; the top byte is masked off
        // so that it cannot make black look lit.
        for (int x = x0; x < x1; ++x) n += (screen[y * 800 + x] & 0xFFFFFF) != 0;
    }
    return n;
}

// Scripted keys and the set clock belong to the kit and outlive a test, so both are cleared before
// and after each one. Work images and soft images are freed at the end as well.
class Transitions : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        SystemSettings = {};
        LookupResult = {};
        KitClearDateTime();
        KitScriptInput(true);
        SetGameFolder(folder.path().c_str());
        SetDrawScreen(BackBufferScreen);
        SetBackgroundColor(0, 0, 0);
        ClearDrawScreen();
    }
    void TearDown() override {
        KitScriptInput(false);
        KitClearDateTime();
        DeleteAllImages();
        DeleteAllSoftImages();
        SetGameFolder(nullptr);
    }

    // One frame's end: a white picture, then the transitions over it.
    void DrawFrameEnd() {
        ClearDrawScreen();
        // Fog colour 2 is plain white, so any black seen afterwards was put there by the
        // transition.
        FillFogBackground(2);
        DrawScreenTransitions();
    }

    TempFolder folder;
};

TEST_F(Transitions, StripeCurtainOpensOverFourteenFrames) {
    TransitionType = 1;
    TransitionCounter = 16;
    DrawFrameEnd();
    EXPECT_EQ(TransitionCounter, 15);
    EXPECT_EQ(Pixel(0, 0), 0u);
    EXPECT_EQ(Pixel(799, 300), 0u) << "the first frame is fully black";
    // The width is three times the count left after the draw: 14 left gives 42 and 1 left gives 3.
    // That makes the fourteen frames between the fully black one and the last.
    for (int width = 42; width >= 3; width -= 3) {
        DrawFrameEnd();
        // Twenty stripes of 40 px fill the 800 px screen; the first, the eighth and the last stand
        // for them all.
        for (int i : {0, 7, 19}) {
            EXPECT_EQ(Pixel(40 * i + width - 1, 10), 0u) << "stripe " << i << " width " << width;
            // Stripes of 42 px cover their neighbour's first 2 px: the screen stays closed.
            EXPECT_EQ(Pixel(40 * i + width, 10), width > 40 ? 0u : kWhite) << "stripe " << i << " width " << width;
        }
    }
    EXPECT_EQ(TransitionType, 1);
    // Raised by hand to show that the end of the transition lowers it.
    BlackScreenFlag = 1;
    DrawFrameEnd();
    EXPECT_EQ(TransitionType, 0);
    EXPECT_EQ(TransitionCounter, 0);
    EXPECT_EQ(BlackScreenFlag, 0);
    EXPECT_EQ(Pixel(1, 10), kWhite) << "no curtain on the last frame";
    EXPECT_GT(LitPixels(0, 0, 800, 600), 0);
    // The loading line still shows on the last frame: something not white near (692, 580).
    ClearDrawScreen();
    TransitionType = 1;
    TransitionCounter = 1;
    // Drawn over black with no white fill, so the loading line is the only thing that can light a
    // pixel.
    DrawScreenTransitions();
    EXPECT_GT(LitPixels(690, 578, 800, 600), 0);
    EXPECT_EQ(LitPixels(0, 0, 690, 578), 0);
}

TEST_F(Transitions, EventCurtainWaitsForTheMessageWindow) {
    TransitionType = 20;
    TransitionCounter = 16;
    for (int f = 0; f < 5; ++f) DrawFrameEnd();
    // Until the message window is in place the count stands still and the screen stays closed,
    // however many frames pass.
    EXPECT_EQ(TransitionCounter, 16);
    EXPECT_EQ(Pixel(799, 10), 0u);
    EventState = 1;
    // The event has begun but its window is still at 400, which is not far enough; at 320 the
    // count starts to run.
    EventWindowY = 400;
    DrawFrameEnd();
    EXPECT_EQ(TransitionCounter, 16);
    EventWindowY = 320;
    DrawFrameEnd();
    EXPECT_EQ(TransitionCounter, 15);
}

TEST_F(Transitions, CountingOnlyDrawsNothing) {
    // Type 10 only runs its three frames down and then clears the type, leaving the picture alone.
    TransitionType = 10;
    TransitionCounter = 3;
    for (int f = 0; f < 3; ++f) {
        ClearDrawScreen();
        DrawScreenTransitions();
        EXPECT_EQ(LitPixels(0, 0, 800, 600), 0) << "frame " << f;
    }
    EXPECT_EQ(TransitionType, 0);
    // No transition is running any more, yet the white picture must be covered while this action
    // is pending.
    AfterEventAction = 7;
    DrawFrameEnd();
    EXPECT_EQ(Pixel(400, 300), 0u) << "kept black after the event";
}

TEST_F(Transitions, CapturedStillShowsTheCapturedFrame) {
    // The captured frame is kept in the work images made here; without them a capture has nowhere
    // to go.
    LoadStartupImages();
    ASSERT_NE(WorkScreenA, -1);
    FillFogBackground(4);
    // The capture must hand drawing back to the back buffer, or the rest of the frame would land
    // in a work image.
    RunScreenTransition(27, 20);
    EXPECT_EQ(GetDrawScreen(), BackBufferScreen);
    // With the screen black again, the fog colour (255, 150, 75) can only come back from the
    // capture.
    ClearDrawScreen();
    TransitionType = 7;
    TransitionCounter = 3;
    DrawScreenTransitions();
    EXPECT_EQ(Pixel(10, 10), GetColorCode(255, 150, 75));
    EXPECT_EQ(Pixel(790, 590), GetColorCode(255, 150, 75));
    // The swirl lays the turned capture over the held picture and shows it.
    ClearDrawScreen();
    TransitionType = 8;
    TransitionCounter = 2;
    DrawScreenTransitions();
    EXPECT_EQ(GetDrawScreen(), BackBufferScreen);
    EXPECT_EQ(Pixel(400, 300), GetColorCode(255, 150, 75));
    // A capture phase for any other kind, or a draw with no work images, does nothing.
    ClearDrawScreen();
    RunScreenTransition(7, 20);
    EXPECT_EQ(LitPixels(0, 0, 800, 600), 0);
    // One missing work image is enough to make the swirl draw nothing.
    WorkScreenB = -1;
    RunScreenTransition(8, 0);
    EXPECT_EQ(LitPixels(0, 0, 800, 600), 0);
}

TEST_F(Transitions, ScreenshotNameIsTheDateAndTimeDigits) {
    // Month and day arrive as one number and hour and minute as another: 321 becomes 0321 and 905
    // becomes 0905, so the name keeps its fixed length.
    EXPECT_EQ(BuildScreenshotPath(2017, 321, 905, 7), 0);
    EXPECT_STREQ(LookupResult.text1, ".\\save\\scshot\\20170321090507.png");
    KitSetDateTime({2026, 12, 19, 23, 59, 58});
    MakeScreenshotName(0);
    EXPECT_STREQ(LookupResult.text1, ".\\save\\scshot\\20261219235958.png");
    struct Row {
        int value;
        const char* four;
        const char* two;
    };
    // The sign is dropped and a value too large for its places becomes all nines. The lowest int
    // is the hard case, because its positive counterpart does not fit in an int.
    for (const Row& r : {Row{0, "0000", "00"}, Row{7, "0007", "07"}, Row{-42, "0042", "42"},
                         Row{123456, "9999", "99"}, Row{-2147483647 - 1, "9999", "99"}}) {
        EXPECT_STREQ(FormatFourDigits(r.value), r.four) << r.value;
        EXPECT_STREQ(FormatTwoDigits(r.value), r.two) << r.value;
    }
}

TEST_F(Transitions, F4WritesAnEightHundredBySixHundredPng) {
    LoadStartupImages();
    KitSetDateTime({2017, 3, 21, 9, 5, 7});
    // Fog colour 13 is (110, 0, 110), the colour looked for in the saved file.
    FillFogBackground(13);
    KitScriptKey(KeyF4, true);
    ProcessWindowMessages();
    HandleScreenshotKey();
    EXPECT_EQ(SoundEffectRequest, 15);
    // The cooldown is what keeps a held key from taking a picture each frame.
    EXPECT_EQ(InputCooldown, 60);
    const std::filesystem::path file = folder.path() / "save" / "scshot" / "20170321090507.png";
    ASSERT_TRUE(std::filesystem::exists(file)) << "the folder is made when missing";
    int soft = LoadSoftImageFile(".\\save\\scshot\\20170321090507.png");
    int w = 0, h = 0;
    GetSoftImageSize(soft, &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(GetSoftImagePixel(soft, 0, 0) & 0xFFFFFF, GetColorCode(110, 0, 110));
    // The two opposite corners show that the picture was saved to its full extent.
    EXPECT_EQ(GetSoftImagePixel(soft, 799, 599) & 0xFFFFFF, GetColorCode(110, 0, 110));
    DeleteSoftImage(soft);

    // Held down, the key waits for the cooldown; a skipped frame takes none.
    SoundEffectRequest = 0;
    // A second colour, (75, 75, 150), tells the later picture from the first one.
    FillFogBackground(3);
    HandleScreenshotKey();
    EXPECT_EQ(SoundEffectRequest, 0);
    InputCooldown = 0;
    // With the cooldown at 0, the skip flag alone has to stop the picture.
    FrameSkip.skipFlag = 1;
    HandleScreenshotKey();
    EXPECT_EQ(SoundEffectRequest, 0);
    // In the same second the next one gets a suffix and the first stays as it was.
    FrameSkip.skipFlag = 0;
    // The key is still held and the set clock has not moved, so the name would be the same as
    // before.
    HandleScreenshotKey();
    EXPECT_EQ(SoundEffectRequest, 15);
    EXPECT_STREQ(LookupResult.text1, ".\\save\\scshot\\20170321090507_2.png");
    soft = LoadSoftImageFile(".\\save\\scshot\\20170321090507.png");
    EXPECT_EQ(GetSoftImagePixel(soft, 400, 300) & 0xFFFFFF, GetColorCode(110, 0, 110));
    DeleteSoftImage(soft);
    soft = LoadSoftImageFile(".\\save\\scshot\\20170321090507_2.png");
    EXPECT_EQ(GetSoftImagePixel(soft, 400, 300) & 0xFFFFFF, GetColorCode(75, 75, 150));
    DeleteSoftImage(soft);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) files += entry.is_regular_file();
    // The two refused calls must not have left a file either.
    EXPECT_EQ(files, 2);
}

TEST_F(Transitions, AScreenshotNameTakesASuffixOnlyWhenTheNameIsTaken) {
    KitSetDateTime({2017, 3, 21, 9, 5, 7});
    // This only makes the name and writes no file, so the name stays free until the loop below
    // puts a file there.
    MakeScreenshotName(0);
    EXPECT_STREQ(LookupResult.text1, ".\\save\\scshot\\20170321090507.png");
    struct Case {
        const char* taken;  // the file written before the next name is made
        const char* next;
    };
    // The files add up from case to case. By the third case the plain name and _2 are both taken,
    // so _3 stays the answer; the file of second 08 does not count.
    const Case cases[] = {
        {"20170321090507.png", ".\\save\\scshot\\20170321090507_2.png"},
        {"20170321090507_2.png", ".\\save\\scshot\\20170321090507_3.png"},
        {"20170321090508.png", ".\\save\\scshot\\20170321090507_3.png"},  // another second
    };
    for (const Case& c : cases) {
        folder.write(std::string("save/scshot/") + c.taken, "x");
        MakeScreenshotName(0);
        EXPECT_STREQ(LookupResult.text1, c.next) << c.taken;
    }
    // The next second is free again.
    KitSetDateTime({2017, 3, 21, 9, 5, 9});
    // The suffix belongs to one second's name, so the new second starts again without one.
    MakeScreenshotName(0);
    EXPECT_STREQ(LookupResult.text1, ".\\save\\scshot\\20170321090509.png");
}

}  // namespace
