// Shadowed text, the small digit writer, the notice banners and the location texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/frame_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/lookup_result.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

using Point = std::pair<int, int>;

// The top byte is masked off so that a pixel compares equal to a plain RGB colour.
std::uint32_t Pixel(int x, int y) { return KitReadScreenPixel(x, y) & 0xFFFFFF; }

// The pixels of the screen that have exactly this colour, inside (x0, y0)-(x1, y1).
std::set<Point> PixelsOf(std::uint32_t colour, int x0, int y0, int x1, int y1) {
    // The buffer holds the whole 800 x 600 screen row by row, so pixel (x, y) is at y * 800 + x.
    // The right and lower limits are themselves left out.
    std::vector<std::uint32_t> screen(800 * 600);
    KitReadScreen(screen.data());
    std::set<Point> out;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if ((screen[y * 800 + x] & 0xFFFFFF) == colour) out.insert({x, y});
        }
    }
    return out;
}

// Digit sheet fixture: the 12 x 16 small digit d is the flat colour (d * 20 + 10, 90, 60).
std::uint32_t SmallDigitColour(int d) { return GetColorCode(d * 20 + 10, 90, 60); }

// Each test starts from reset game state and a black back buffer, so colour 0 can be read as
// "nothing drawn here". Drawn text is judged by the pixels it leaves, not by the calls made.
class TextDrawing : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        SystemSettings = {};
        LookupResult = {};
        ScratchInt = 0;
        SetGameFolder(folder.path().c_str());
        // LoadDigitSheet saves its picture into this folder, so it has to exist first.
        for (const char* dir : {"menu"}) std::filesystem::create_directories(folder.path() / dir);
        SetDrawScreen(BackBufferScreen);
        SetBackgroundColor(0, 0, 0);
        ClearDrawScreen();
        // The font handle is global and made anew for each test; TearDown deletes it again.
        GameFont = CreateFontToHandle(nullptr, 24, 8, -1, -1, -1, 0, 0);
    }
    void TearDown() override {
        DeleteFontHandle(GameFont);
        DeleteAllImages();
        SetGameFolder(nullptr);
    }

    void LoadDigitSheet() {
        const int soft = CreateSoftImage(128, 256);
        for (int y = 224; y < 240; ++y) {
            // Digit d fills columns 12 * d to 12 * d + 11, so x / 12 is the digit: column 30
            // belongs to digit 2 and gets red 50. Rows 224 to 239 are the 16 px strip of the small
            // digits.
            for (int x = 0; x < 120; ++x) SetSoftImagePixel(soft, x, y, (x / 12) * 20 + 10, 90, 60, 255);
        }
        ASSERT_EQ(SaveSoftImagePng(".\\menu\\suuji.png", soft, 1), 0);
        DeleteSoftImage(soft);
        // The sheet goes through a file so that it is loaded as an ordinary game image.
        // DeleteAllImages in TearDown frees it.
        UiSheets.digit = LoadImageFile(".\\menu\\suuji.png");
        ASSERT_NE(UiSheets.digit, -1);
    }

    TempFolder folder;
};

TEST_F(TextDrawing, ShadowsGoUnderTheMainColour) {
    const std::uint32_t white = GetColorCode(255, 255, 255), grey = GetColorCode(75, 75, 75);
    // Plain text is drawn first to learn which pixels the letters cover, then cleared away for the
    // shadowed one.
    DrawText(100, 100, "WM", white);
    const std::set<Point> full = PixelsOf(white, 90, 90, 200, 140);
    // Pixels with no part of a letter on them. Partly covered edge pixels are in neither set and
    // are not used to judge the shadow.
    const std::set<Point> blank = PixelsOf(0, 90, 90, 200, 140);
    ASSERT_FALSE(full.empty()) << "the kit draws no text";
    ClearDrawScreen();

    DrawShadowText(100, 100, "WM");
    for (const Point& p : full) ASSERT_EQ(Pixel(p.first, p.second), white) << "main colour on top";
    // The (+2, +2) copy shows in grey wherever the main text leaves the place empty.
    int shadowShown = 0;
    for (const Point& p : full) {
        const Point q{p.first + 2, p.second + 2};
        // Here the main text covers the shadow, so grey cannot be expected.
        if (!blank.count(q)) continue;
        EXPECT_EQ(Pixel(q.first, q.second), grey) << q.first << "," << q.second;
        ++shadowShown;
    }
    // Without this the test would pass even if the loop had skipped each pixel.
    EXPECT_GT(shadowShown, 0);
}

TEST_F(TextDrawing, LanguageByteChoosesTheText) {
    const std::uint32_t yellow = GetColorCode(255, 255, 0);
    DrawShadowTextYellow(100, 100, "EN");
    const std::set<Point> english = PixelsOf(yellow, 90, 90, 200, 140);
    ClearDrawScreen();
    DrawShadowTextYellow(100, 100, "日本");
    const std::set<Point> japanese = PixelsOf(yellow, 90, 90, 200, 140);
    ASSERT_FALSE(english.empty());
    // If both texts left the same pixels, the loop below could not tell which one was drawn.
    ASSERT_NE(english, japanese);
    for (std::int8_t language : {0, 1, 2}) {
        SystemSettings[kSettingLanguage] = language;
        ClearDrawScreen();
        DrawShadowTextYellowLocalized(100, 100, "日本", "EN");
        // Only language 1 picks the English text; 0 and 2 both give the Japanese one.
        EXPECT_EQ(PixelsOf(yellow, 90, 90, 200, 140), language == 1 ? english : japanese) << int(language);
    }
}

TEST_F(TextDrawing, ColouredFontTextKnowsThreeCodes) {
    struct Row {
        int code;
        std::uint32_t main;
    };
    for (const Row& r : {Row{6, GetColorCode(255, 255, 50)}, Row{5, GetColorCode(50, 255, 255)},
                         Row{2, GetColorCode(255, 50, 50)}}) {
        ClearDrawScreen();
        DrawShadowTextFontColored(100, 100, "Level", r.code);
        EXPECT_FALSE(PixelsOf(r.main, 90, 90, 300, 150).empty()) << r.code;
    }
    ClearDrawScreen();
    // An unknown colour code and a null text both draw nothing. One check serves for both, as the
    // whole screen must still be black.
    DrawShadowTextFontColored(100, 100, "Level", 3);
    DrawShadowText(100, 200, nullptr);
    EXPECT_TRUE(PixelsOf(0, 0, 0, 800, 600).size() == 800u * 600u);
}

TEST_F(TextDrawing, SmallNumbersPadAsAsked) {
    LoadDigitSheet();
    // Pad 0 leaves the leading places empty, pad 2 fills up to two digits and pad 1 fills all
    // four. A value of 0 still shows its units digit, and pad 2 does not shorten 1000.
    struct Row {
        int value, pad;
        const char* cells;  // the four places: a digit, or '.' for an empty place
    };
    const Row rows[] = {{7, 0, "...7"}, {7, 2, "..07"}, {7, 1, "0007"}, {42, 0, "..42"}, {305, 0, ".305"},
                        {9999, 0, "9999"}, {0, 0, "...0"}, {1000, 2, "1000"}};
    for (const Row& r : rows) {
        ClearDrawScreen();
        DrawNumberSmall(200, 300, r.value, r.pad);
        for (int place = 0; place < 4; ++place) {
            const char c = r.cells[place];
            const std::uint32_t want = c == '.' ? 0u : SmallDigitColour(c - '0');
            // Places are 16 px apart, so offset 6 is the middle of a 12 px digit and offset 13
            // lies in the gap after it. Digit 0 has the colour (10, 90, 60), so it cannot be
            // mistaken for an empty place.
            EXPECT_EQ(Pixel(200 + 16 * place + 6, 308), want) << r.value << " pad " << r.pad << " place " << place;
            EXPECT_EQ(Pixel(200 + 16 * place + 13, 308), 0u) << "a cell is 12 px wide";
        }
    }
    // Drawing also leaves values in globals: the units digit of 4321 is 1, and PortraitMode must
    // read 2 afterwards.
    DrawNumberSmall(0, 0, 4321, 0);
    EXPECT_EQ(LastUnitsDigit, 1);
    EXPECT_EQ(PortraitMode, 2);
}

TEST_F(TextDrawing, BannersStackAndAge) {
    const std::uint32_t red = GetColorCode(255, 50, 50);
    LookupResult.text1 = "ABCD";  // n = 4
    LookupResult.text2 = "engl";
    EXPECT_EQ(ShowNoticeBanner(), 1);
    LookupResult.text1 = "あい";
    SystemSettings[kSettingLanguage] = 1;
    EXPECT_EQ(ShowNoticeBannerLocalized(), 1);
    // text2 still holds the word set before the first banner, and language 1 makes the localized
    // call take it instead of text1.
    EXPECT_STREQ(NoticeBanners.text[1], "engl");
    DrawNoticeBanners();
    // Slot 0 at the lower place (bar rows 127-130), slot 1 32 px above it (95-98).
    for (int k : {0, 1}) {
        const int top = 127 - 32 * k;
        // With n = 4 the bar starts at 383 - 8 * 4 = 351 and its last column is 427. It is four
        // rows high, so row top + 4 is already clear of it.
        EXPECT_EQ(Pixel(383 - 32, top), red) << k;
        EXPECT_EQ(Pixel(384 + 44 - 1, top + 3), red) << k;
        EXPECT_NE(Pixel(384 + 44, top), red) << k;
        EXPECT_NE(Pixel(400, top + 4), red) << k;
    }
    EXPECT_FALSE(PixelsOf(0xFFFFFF, 300, 64, 500, 90).empty()) << "slot 1's text at y 64";
    EXPECT_FALSE(PixelsOf(0xFFFFFF, 300, 96, 500, 122).empty()) << "slot 0's text at y 96";
    EXPECT_EQ(NoticeBanners.timer[0], 44);

    LookupResult.text1 = "third";
    EXPECT_EQ(ShowNoticeBanner(), 1);
    LookupResult.text1 = "fourth";
    // Three slots are all there are. A full set returns 0 and leaves the banners already shown as
    // they were.
    EXPECT_EQ(ShowNoticeBanner(), 0) << "a fourth banner is dropped";
    EXPECT_STREQ(NoticeBanners.text[0], "ABCD");

    PauseFlag = 1;
    DrawNoticeBanners();
    EXPECT_EQ(NoticeBanners.timer[0], 44) << "paused banners keep their timers";
    PauseFlag = 0;
    // One draw has brought the timer to 44, so 43 more leave it at 1 with the slot still in use.
    // The next draw reaches 0 and frees it. The third banner missed the first draw and so has one
    // frame left.
    for (int frame = 0; frame < 43; ++frame) DrawNoticeBanners();
    EXPECT_EQ(NoticeBanners.style[0], 3);
    DrawNoticeBanners();
    EXPECT_EQ(NoticeBanners.style[0], 0);
    EXPECT_EQ(NoticeBanners.timer[0], 0);
    EXPECT_EQ(NoticeBanners.style[2], 3) << "the third, raised later, lives on";
}

TEST_F(TextDrawing, CentredBannerCountsDownToIdleTexts) {
    BannerTextJp = "撃破";
    BannerTextEn = "Defeated";
    // Two frames: the first draw leaves 1 and keeps the texts, the second reaches 0 and puts the
    // blank texts back.
    BannerTimer = 2;
    DrawCentredBanner();
    EXPECT_EQ(BannerTimer, 1);
    EXPECT_STREQ(BannerTextJp, "撃破");
    EXPECT_EQ(Pixel(383 - 8 * 4, 127), GetColorCode(255, 50, 50));
    DrawCentredBanner();
    EXPECT_EQ(BannerTimer, 0);
    EXPECT_STREQ(BannerTextJp, "        ");
    EXPECT_STREQ(BannerTextEn, "        ");
    // The red bar of the last frame is wiped so that the check sees only what a draw with the
    // timer at 0 adds.
    ClearDrawScreen();
    DrawCentredBanner();
    EXPECT_TRUE(PixelsOf(0, 0, 0, 800, 600).size() == 800u * 600u);
}

TEST_F(TextDrawing, FieldMapSpotsCountTheirBorders) {
    // The cursor is 16 px right of the spot and 16 px above it, which still counts as a hit. At
    // 117 it is one pixel too far.
    FieldMapCursor = {116, 184};
    EXPECT_EQ(LookupFieldMapSpotInfo(100, 200, 10, 0), 10);
    // ScratchInt tells whether the cursor is on the spot. Slot 0 takes the name, slot 1 the
    // description and slot 3 the English name.
    EXPECT_EQ(ScratchInt, 1);
    EXPECT_STREQ(LocationTextSlots[0], "狐池公園");
    EXPECT_STREQ(LocationTextSlots[1], "静かな雰囲気の公園だね。");
    EXPECT_STREQ(LocationTextSlots[3], "Kitsuneike park");

    FieldMapCursor = {117, 200};
    LookupFieldMapSpotInfo(100, 200, 10, 0);
    EXPECT_EQ(ScratchInt, 0);
    // A miss does not keep the last spot's texts; name and description go back to a full-width
    // blank.
    EXPECT_STREQ(LocationTextSlots[0], "　");
    EXPECT_STREQ(LocationTextSlots[1], "　");

    FieldMapCursor = {100, 200};
    LookupFieldMapSpotInfo(100, 200, 22, 0);
    EXPECT_STREQ(LocationTextSlots[0], "zuv　金の溶鉱炉");
    EXPECT_STREQ(LocationTextSlots[1], "　") << "no description: the blank stays";
    LookupFieldMapSpotInfo(100, 200, 33, 0);
    // Spot 33 writes an empty description, unlike spot 22, which leaves the blank in place.
    EXPECT_STREQ(LocationTextSlots[1], "");
    LookupFieldMapSpotInfo(100, 200, 31, 0);
    EXPECT_STREQ(LocationTextSlots[3], "Tsukumo yokochou");
    LookupFieldMapSpotInfo(100, 200, 4, 0);
    // A hit alone does not promise a name: spot 4 is under the cursor but has no text.
    EXPECT_EQ(ScratchInt, 1);
    EXPECT_STREQ(LocationTextSlots[0], "　");
}

TEST_F(TextDrawing, AreaNamesKeepTheDescription) {
    // A marker text, to show that the area lookup leaves slot 1 alone where the spot lookup
    // rewrites it.
    LocationTextSlots[1] = "keep";
    LookupAreaName(0, 0, 17);
    EXPECT_STREQ(LocationTextSlots[0], "篝古森修練所");
    EXPECT_STREQ(LocationTextSlots[3], "Dojo");
    EXPECT_STREQ(LocationTextSlots[1], "keep");
    // Area 209 has a name of its own made of two full-width blanks, while area 4 gets the single
    // blank.
    LookupAreaName(0, 0, 209);
    EXPECT_STREQ(LocationTextSlots[0], "　　");
    EXPECT_STREQ(LocationTextSlots[3], "　");
    LookupAreaName(0, 0, 4);
    EXPECT_STREQ(LocationTextSlots[0], "　");
    EXPECT_STREQ(LocationTextSlots[3], "　");
}

}  // namespace
