// Floating pop-ups and HUD notices: spawning, paths, lifetimes and drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/popups.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/settings_files.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"

namespace {

// Runs pop-ups and HUD notices frame by frame and checks both their pool entries and the pixels
// they leave in the back buffer. Spawning takes a free slot, so after the reset slot 0 is the
// first entry spawned. The draw calls also move and age the entries, which makes the number of
// draws the clock: one call too many or too few shifts the expected positions and lifetimes. Tests
// that read digit pixels must load the digit sheet first, and pause, page, phase and transition
// are globals set between draws.
std::uint32_t Pixel(int x, int y) { return KitReadScreenPixel(x, y) & 0xFFFFFF; }

// Digit sheet fixture: large digit d of row r is the flat colour (d * 20 + 10, r * 40 + 20, 200);
// the small digit d is (d * 20 + 10, 90, 60).
std::uint32_t LargeDigit(int d, int row) { return GetColorCode(d * 20 + 10, row * 40 + 20, 200); }
std::uint32_t SmallDigit(int d) { return GetColorCode(d * 20 + 10, 90, 60); }

// Counts pixels of one colour in a box whose x1 and y1 are exclusive. The box must lie within 800
// by 600, as the index y * 800 + x is not checked.
int CountColour(std::uint32_t colour, int x0, int y0, int x1, int y1) {
    std::vector<std::uint32_t> screen(800 * 600);
    KitReadScreen(screen.data());
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += (screen[y * 800 + x] & 0xFFFFFF) == colour;
    }
    return n;
}

class Popups : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        SystemSettings = {};
        CardHitResult = {};
        // The sheet is saved and loaded by relative path, so the game folder has to point at the
        // temporary folder before LoadDigitSheet runs.
        SetGameFolder(folder.path().c_str());
        for (const char* dir : {"menu"}) std::filesystem::create_directories(folder.path() / dir);
        SetDrawScreen(BackBufferScreen);
        SetBackgroundColor(0, 0, 0);
        ClearDrawScreen();
    }
    void TearDown() override {
        DeleteAllImages();
        SetGameFolder(nullptr);
    }

    // Builds a sheet whose cells have flat colours, so that one pixel identifies a digit. Large
    // digits are 32 by 48 in four rows; small ones are 12 by 16 from y 224. Pixel (230, 50) falls
    // in column 7, row 1 and gets (150, 60, 200), which is LargeDigit(7, 1). A failed ASSERT
    // leaves only this helper, not the calling test.
    void LoadDigitSheet() {
        const int soft = CreateSoftImage(384, 256);
        for (int y = 0; y < 192; ++y) {
            for (int x = 0; x < 320; ++x) SetSoftImagePixel(soft, x, y, (x / 32) * 20 + 10, (y / 48) * 40 + 20, 200, 255);
        }
        for (int y = 224; y < 240; ++y) {
            for (int x = 0; x < 120; ++x) SetSoftImagePixel(soft, x, y, (x / 12) * 20 + 10, 90, 60, 255);
        }
        ASSERT_EQ(SaveSoftImagePng(".\\menu\\suuji.png", soft, 1), 0);
        DeleteSoftImage(soft);
        UiSheets.digit = LoadImageFile(".\\menu\\suuji.png");
        ASSERT_NE(UiSheets.digit, -1);
    }

    int LivePopups() {
        int n = 0;
        // A life of 0 marks a free slot, and a fresh pop-up starts at 1.
        for (std::int32_t life : PopupPool.life) n += life != 0;
        return n;
    }

    TempFolder folder;
};

TEST_F(Popups, FullPoolsDropTheNewEntry) {
    for (int i = 0; i < 30; ++i) SpawnPopup(10 * i, 100, i, 1);
    SpawnPopup(0, 0, 999, 1);
    EXPECT_EQ(LivePopups(), 30);
    for (std::int32_t v : PopupPool.value) EXPECT_NE(v, 999) << "the 31st pop-up is dropped";
    // Freeing a slot in the middle of a full pool leaves exactly one place for the next spawn.
    PopupPool.life[5] = 0;
    SpawnPopup(1, 2, 777, 6);
    EXPECT_EQ(PopupPool.value[5], 777) << "the first free slot is taken";
    EXPECT_EQ(PopupPool.startY[5], 2);

    for (int i = 0; i < 20; ++i) SpawnHudNotice(20, 1.0f * i, 0.0f, i);
    SpawnHudNotice(21, 0.0f, 0.0f, 999);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(HudNotices.id[i], 20);
        EXPECT_EQ(HudNotices.param[i], i) << "the 21st notice is dropped";
    }
    ClearHudNoticesAndPopups();
    EXPECT_EQ(LivePopups(), 0);
    for (std::int32_t id : HudNotices.id) EXPECT_EQ(id, 0);
}

TEST_F(Popups, UndrawnKindsAndIdsAreNotQueued) {
    SpawnPopup(0, 0, 1, 11);
    SpawnPopup(0, 0, 1, 29);
    SpawnPopup(0, 0, 1, 33);
    EXPECT_EQ(LivePopups(), 0);
    for (std::int32_t id : {6, 18, 40, 120, 206, 302, 342, 391, 450, 0, -1}) {
        SpawnHudNotice(id, 0.0f, 0.0f, 0);
        // Slot 0 is enough to look at, because it stays free as long as nothing is queued.
        EXPECT_EQ(HudNotices.id[0], 0) << id;
    }
}

TEST_F(Popups, NumberPopupRisesSlowingAndLivesThirtyFrames) {
    LoadDigitSheet();
    SpawnPopup(100, 300, 7, 1);
    DrawPopups();
    // The added 16 and 24 reach the middle of a 32 by 48 digit cell. Kind 1 uses row 1 of the
    // sheet.
    EXPECT_EQ(Pixel(100 + 96 + 16, 300 + 24), LargeDigit(7, 1)) << "one digit at x + 96";
    EXPECT_EQ(Pixel(100 + 64 + 16, 300 + 24), 0u);
    // From 300 the steps are 7, 7, 7, 7, 6 and 6 pixels upwards.
    const int expected[] = {293, 286, 279, 272, 266, 260};
    EXPECT_EQ(PopupPool.y[0], expected[0]);
    for (int f = 1; f < 6; ++f) {
        DrawPopups();
        EXPECT_EQ(PopupPool.y[0], expected[f]) << "frame " << f + 1;
    }
    // This brings the total to 29 draws: one before the loop above, five in it and 23 here. Life
    // started at 1, so it now reads 30.
    for (int f = 6; f < 29; ++f) DrawPopups();
    EXPECT_EQ(PopupPool.life[0], 30);
    EXPECT_EQ(PopupPool.y[0], 300 - 128);
    DrawPopups();
    EXPECT_EQ(PopupPool.life[0], 0) << "freed after its 30th frame";
    // The freeing frame still moves the pop-up, and its last position stays readable in the freed
    // slot.
    EXPECT_EQ(PopupPool.y[0], 300 - 129);
}

TEST_F(Popups, FiveDigitsFromXMinus32) {
    LoadDigitSheet();
    SpawnPopup(200, 100, 12345, 2);
    DrawPopups();
    // The digits start at x 168, 200, 232, 264 and 296. The last is x + 96, where a single digit
    // also goes, so numbers are aligned on their units digit.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Pixel(200 - 32 + 32 * i + 16, 124), LargeDigit(i + 1, 2)) << i;
}

TEST_F(Popups, PausedNumbersStandWordsAndMarksMove) {
    SpawnPopup(100, 300, 5, 1);   // number
    SpawnPopup(100, 300, 0, 6);   // word
    SpawnPopup(100, 300, 0, 30);  // bouncing mark
    PauseFlag = 1;
    DrawPopups();
    EXPECT_EQ(PopupPool.y[0], 300);
    EXPECT_EQ(PopupPool.life[0], 1);
    EXPECT_EQ(PopupPool.y[1], 293);
    EXPECT_EQ(PopupPool.y[2], 288);
    PauseFlag = 0;
    PageOpen = 1;
    DrawPopups();
    // The number has stood still in both draws, while the other two aged once under the pause and
    // not at all under the page.
    EXPECT_EQ(PopupPool.life[0], 1);
    EXPECT_EQ(PopupPool.life[1], 2) << "a page stops every pop-up";
    EXPECT_EQ(PopupPool.life[2], 2);
}

TEST_F(Popups, BouncingMarkBouncesOnItsSpawnLine) {
    SpawnPopup(400, 300, 0, 31);
    EXPECT_EQ(PopupPool.extraTimer[0], 12);
    for (int f = 0; f < 12; ++f) DrawPopups();
    // The timer is the upward speed and drops by one a frame, so 12 + 11 + ... + 1 = 78.
    EXPECT_EQ(PopupPool.y[0], 300 - 78) << "the top of the first arc";
    for (int f = 12; f < 25; ++f) DrawPopups();
    // The next 13 frames move by 0, -1, ... -12, which takes back the same 78 pixels.
    EXPECT_EQ(PopupPool.y[0], 300) << "back on the spawn line";
    EXPECT_EQ(PopupPool.extraTimer[0], 10) << "-13 turned into (int)(13 x 0.8)";
    // The mark drifts one pixel left per frame.
    EXPECT_EQ(PopupPool.x[0], 400 - 25);
    for (int f = 25; f < 44; ++f) DrawPopups();
    EXPECT_EQ(PopupPool.life[0], 45);
    DrawPopups();
    EXPECT_EQ(PopupPool.life[0], 0);
}

TEST_F(Popups, HitEffectivenessPicksTheWord) {
    struct Row {
        int code, kind;
    };
    // The pop-up position is cut to integers, not rounded: 123.7 gives 123.
    WorkVector = {123.7f, 45.2f, 0.0f};
    for (const Row& r : {Row{1, 6}, Row{-1, 9}, Row{-2, 10}, Row{0, 0}, Row{2, 0}}) {
        ClearHudNoticesAndPopups();
        CardHitResult.effectiveness = r.code;
        ShowHitEffectivenessPopup();
        EXPECT_EQ(PopupPool.life[0] != 0, r.kind != 0) << r.code;
        if (r.kind != 0) {
            EXPECT_EQ(PopupPool.kind[0], r.kind);
            EXPECT_EQ(PopupPool.x[0], 123);
            EXPECT_EQ(PopupPool.y[0], 45);
        }
    }
}

TEST_F(Popups, BattleTimeNoticeShowsSecondsAndHundredths) {
    LoadDigitSheet();
    BattleTimer.seconds = 200;
    BattleTimer.frames = 30;
    SpawnHudNotice(390, 5.0f, 123.0f, 0);
    // For this id the timer's seconds are held in age and its frames in param, and the y passed to
    // the spawn is ignored.
    EXPECT_EQ(HudNotices.age[0], 200);
    EXPECT_EQ(HudNotices.param[0], 30);
    EXPECT_EQ(HudNotices.y[0], 0.0f);
    FramePhase = 2.0f;
    DrawHudNotices();
    EXPECT_EQ(Pixel(706 + 6, 40), SmallDigit(2));
    EXPECT_EQ(Pixel(722 + 6, 40), SmallDigit(0));
    EXPECT_EQ(Pixel(738 + 6, 40), SmallDigit(0));
    // 30 frames are shown as 50 hundredths, half a second.
    EXPECT_EQ(Pixel(762 + 6, 40), SmallDigit(5));
    EXPECT_EQ(Pixel(778 + 6, 40), SmallDigit(0));
    EXPECT_EQ(HudNotices.y[0], 1.0f);
    FramePhase = 3.0f;
    DrawHudNotices();
    EXPECT_EQ(HudNotices.y[0], 1.0f) << "moves on even phases only";

    BattleTimer.seconds = 999;  // more than a byte holds
    // The first notice is still alive at y 1, so this one goes to slot 1.
    SpawnHudNotice(390, 0.0f, 0.0f, 0);
    EXPECT_EQ(HudNotices.age[1], 999);
    FramePhase = 0.0f;
    // Two draws on an even phase take it to 238 and then 239.
    HudNotices.y[1] = 237.0f;
    DrawHudNotices();
    EXPECT_EQ(HudNotices.id[1], 390);
    DrawHudNotices();
    EXPECT_EQ(HudNotices.id[1], 0) << "freed when y reaches 239";
}

TEST_F(Popups, MessageLinesStartAt320AndRise) {
    SpawnHudNotice(402, 320.0f, 100.0f, 0);
    // The y of 100 given to the spawn is replaced by 320.
    EXPECT_EQ(HudNotices.y[0], 320.0f);
    SystemSettings[kSettingLanguage] = 1;
    FramePhase = 0.0f;
    DrawHudNotices();
    EXPECT_GT(CountColour(GetColorCode(255, 255, 0), 240, 320, 600, 340), 0);
    EXPECT_EQ(HudNotices.y[0], 319.0f);
    for (int f = 1; f < 118; ++f) DrawHudNotices();
    EXPECT_EQ(HudNotices.id[0], 402);
    DrawHudNotices();
    EXPECT_EQ(HudNotices.id[0], 0) << "gone at age 119";

    // Wipes the yellow text left by the first message, which the count below would otherwise pick
    // up.
    ClearDrawScreen();
    TransitionType = 1;
    SpawnHudNotice(436, 0.0f, 0.0f, 0);
    DrawHudNotices();
    EXPECT_EQ(CountColour(GetColorCode(255, 255, 0), 0, 0, 800, 600), 0) << "436 waits for the transition";
    // Its age moves on although nothing is drawn.
    EXPECT_EQ(HudNotices.age[0], 1);
}

TEST_F(Popups, CoinGlidesToTheMoneyReadout) {
    SpawnHudNotice(200, 400.0f, 300.0f, 0);
    int framesNearGoal = 0, frames = 0;
    // The frame limit makes a coin that never arrives fail the test instead of looping forever.
    while (HudNotices.id[0] != 0 && frames < 200) {
        DrawHudNotices();
        ++frames;
        if (HudNotices.x[0] >= 690.0f && HudNotices.y[0] <= 80.0f) ++framesNearGoal;
    }
    EXPECT_LT(frames, 200);
    EXPECT_EQ(framesNearGoal, 29) << "29 frames near the goal, the last one frees it";
    // Freeing clears the id but leaves x and y, so the final position can still be checked.
    EXPECT_NEAR(HudNotices.x[0], 700.0f, 1.0f);
    EXPECT_NEAR(HudNotices.y[0], 70.0f, 1.0f);
}

TEST_F(Popups, FallingNoticeRestsAtTheBottom) {
    SpawnHudNotice(110, 100.0f, 500.0f, 0);  // card 60: past the loaded cards, draws nothing
    for (int f = 0; f < 7; ++f) DrawHudNotices();
    // Seven frames at 6 pixels down and 1 pixel right: 500 + 42 and 100 + 7.
    EXPECT_EQ(HudNotices.y[0], 542.0f);
    EXPECT_EQ(HudNotices.x[0], 107.0f);
    // Age stays at 0 during the fall, so the time at rest does not depend on the height it was
    // dropped from.
    EXPECT_EQ(HudNotices.age[0], 0);
    for (int f = 0; f < 28; ++f) DrawHudNotices();
    EXPECT_EQ(HudNotices.id[0], 110);
    DrawHudNotices();
    EXPECT_EQ(HudNotices.id[0], 0);
}

}  // namespace
