// Shift-JIS conversion, text widths by byte count, and text drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_test.h"

namespace {

TEST(Sjis, ConvertsBothWaysAndCountsBytes) {
    const std::pair<const char*, const char*> pairs[] = {
        {"A", "A"},
        {"あ", "\x82\xa0"},
        {"ｱ", "\xb1"},
        {"　", "\x81\x40"},
        {"①", "\x87\x40"},  // a code page 932 extension
        {"Kelvane　零　Tarvo版", "Kelvane\x81\x40\x97\xeb\x81\x40Tarvo\x94\xc5"},
    };
    for (const auto& [utf8, sjis] : pairs) {
        EXPECT_EQ(Utf8ToSjis(utf8), sjis) << utf8;
        EXPECT_EQ(SjisToUtf8(sjis), utf8) << utf8;
        EXPECT_EQ(SjisByteLength(utf8), static_cast<int>(std::string(sjis).size())) << utf8;
    }
    EXPECT_EQ(SjisByteLength(""), 0);
    EXPECT_EQ(SjisByteLength("ｶﾞ"), 2);           // half-width kana with its mark
    EXPECT_EQ(SjisToUtf8("a\x82"), "a?");           // a cut-off double byte
    EXPECT_EQ(SjisByteLength("\xe3\x81"), 2);       // a cut-off UTF-8 sequence
}

class Text : public ::testing::Test {
protected:
    void SetUp() override {
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        SetDrawScreen(BackBufferScreen);
        SetBlendMode(BlendNone, 255);
        SetBackgroundColor(0, 0, 0);
        ClearDrawScreen();
    }
    void TearDown() override { ShutdownLibrary(); }
    // Lit pixels in the box, and the lit columns' extent.
    static int Lit(int x0, int y0, int x1, int y1, int* minX = nullptr, int* maxX = nullptr) {
        std::vector<std::uint32_t> screen(800 * 600);
        KitReadScreen(screen.data());
        int n = 0, lo = 10000, hi = -1;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (screen[y * 800 + x] & 0xFFFFFF) {
                    ++n;
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            }
        }
        if (minX) *minX = lo;
        if (maxX) *maxX = hi;
        return n;
    }
};

TEST_F(Text, JapaneseAndEnglishTextDrawsInsideItsByteWidth) {
    const char* text = "日本語ｶﾅAb";
    int width = GetTextWidth(text);
    EXPECT_EQ(width, 10 * 9);  // default font: 9 px per Shift-JIS byte
    ASSERT_EQ(DrawText(100, 100, text, GetColorCode(255, 255, 255)), 0);
    int lo = 0, hi = 0;
    EXPECT_GT(Lit(0, 0, 800, 600, &lo, &hi), 60);
    EXPECT_GE(lo, 100);
    EXPECT_LT(hi, 100 + width);
    EXPECT_EQ(Lit(0, 0, 800, 100), 0);   // nothing above its top
    EXPECT_EQ(Lit(0, 120, 800, 600), 0); // nor below its 16 px line
}

TEST_F(Text, CreatedFontAndFormattedText) {
    int font = CreateFontToHandle(nullptr, 24, 8, -1, -1, -1, 0, -1);
    ASSERT_GE(font, 0);
    EXPECT_EQ(GetFontHalfAdvance(font), 12);
    EXPECT_EQ(GetTextWidth("ロード中", font), 96);
    ASSERT_EQ(DrawTextWithFont(200, 200, "ロード中", GetColorCode(255, 255, 0), font), 0);
    int lo = 0, hi = 0;
    EXPECT_GT(Lit(190, 190, 320, 240, &lo, &hi), 100);
    EXPECT_GE(lo, 200);
    EXPECT_LT(hi, 296);
    EXPECT_EQ(KitReadScreenPixel(150, 150) & 0xFFFFFF, 0u);

    ClearDrawScreen();
    ASSERT_EQ(DrawFormattedText(0, 300, GetColorCode(255, 255, 255), "FPS:%d", 60), 0);
    EXPECT_GT(Lit(0, 300, 6 * 9, 316), 20);
    EXPECT_EQ(Lit(6 * 9, 300, 800, 316), 0);

    EXPECT_EQ(DeleteFontHandle(font), 0);
    EXPECT_EQ(DrawTextWithFont(0, 0, "A", 0xFFFFFF, font), -1);  // a deleted font draws nothing
    EXPECT_EQ(DrawTextWithFont(0, 0, "A", 0xFFFFFF, -1), -1);
    EXPECT_EQ(DrawText(0, 0, nullptr, 0xFFFFFF), -1);
}

// Without a Japanese face from fontconfig the kit opens the installed IPA Gothic file itself;
// with no font at all it says so once and draws nothing.
TEST_F(Text, FontFileIsFoundWithoutFontconfigOrTheLackIsSaidOnce) {
    struct Restore { ~Restore() { KitSetFontSources(true, nullptr); } } restore;
    KitSetFontSources(false, nullptr);
    if (!std::filesystem::exists("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"))
        GTEST_SKIP() << "the IPA Gothic font is not installed";
    const int font = CreateFontToHandle(nullptr, 24, 6, -1, -1, -1, 0, -1);
    ASSERT_GE(font, 0);
    ASSERT_EQ(DrawText(100, 100, "日本語", GetColorCode(255, 255, 255)), 0);
    EXPECT_GT(Lit(100, 100, 160, 120), 30);
    ShutdownLibrary();

    ASSERT_EQ(InitializeLibrary(), 0);
    KitSetFontSources(false, "/nonexistent/font.ttf");
    testing::internal::CaptureStderr();
    EXPECT_EQ(CreateFontToHandle(nullptr, 24, 6, -1, -1, -1, 0, -1), -1);
    EXPECT_EQ(DrawText(100, 100, "日本語", GetColorCode(255, 255, 255)), -1);
    EXPECT_EQ(CreateFontToHandle("IPAGothic", 16, 6, -1, -1, -1, 0, -1), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("font"), std::string::npos) << said;
}

// Glyphs new in a frame draw without making the renderer wait for the frame's drawing so far,
// also those that come after their atlas was drawn from, and look as they do once cached.
TEST_F(Text, NewGlyphsDrawWithoutWaitingAndAsCached) {
    const int font = CreateFontToHandle(nullptr, 24, 8, -1, -1, -1, 0, -1);
    ASSERT_GE(font, 0);
    auto frame = [&]() {
        ClearDrawScreen();
        // Each line's new glyphs, then a box, so the atlas is drawn from between the lines;
        // the last line mixes glyphs of the earlier ones.
        const char* lines[4] = {"ABCあいう", "DEFえおか", "GHIきくけ", "AEGあえきFI"};
        for (int i = 0; i < 4; ++i) {
            DrawText(40, 60 + 40 * i, lines[i], GetColorCode(255, 255, 255));
            DrawTextWithFont(300, 60 + 40 * i, lines[i], GetColorCode(255, 200, 0), font);
            DrawRectangle(600, 60 + 40 * i, 620 + 10 * i, 80 + 40 * i, GetColorCode(0, 120, 255), 1);
        }
        std::vector<std::uint32_t> picture(800 * 600);
        KitReadScreen(picture.data());
        FlipScreen();
        ProcessWindowMessages();
        return picture;
    };
    const int waits = KitTextAtlasWaits();
    const std::vector<std::uint32_t> first = frame();   // every glyph new
    const int firstWaits = KitTextAtlasWaits() - waits;
    const std::vector<std::uint32_t> cached = frame();
    int differing = 0, lit = 0;
    for (std::size_t p = 0; p < first.size(); ++p) {
        differing += first[p] != cached[p] ? 1 : 0;
        lit += (first[p] & 0xFFFFFF) != 0 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 2000);
    EXPECT_EQ(firstWaits, 0);
    EXPECT_EQ(KitTextAtlasWaits() - waits, 0);
}

TEST_F(Text, ManyDistinctGlyphsKeepDrawing) {
    // More glyphs than one atlas holds at this size: the cache starts over and text still draws.
    int font = CreateFontToHandle(nullptr, 64, 6, -1, -1, -1, 0, -1);
    ASSERT_GE(font, 0);
    std::string line;
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 400; ++cp) {
        line.clear();
        line += static_cast<char>(0xE0 | (cp >> 12));
        line += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        line += static_cast<char>(0x80 | (cp & 0x3F));
        DrawTextWithFont(0, 0, line.c_str(), 0xFFFFFF, font);
    }
    ClearDrawScreen();
    DrawTextWithFont(10, 10, "漢", 0xFFFFFF, font);
    EXPECT_GT(Lit(0, 0, 100, 100), 100);
}

}  // namespace
