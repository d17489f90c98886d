// UI pictures: cell cutters on fixture sheets, icons, buttons, caches, the fog fill, the FPS
// counter and the save thumbnails.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "core/ui_images.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/settings_files.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"

namespace {

// Fixture sheets: every 4 x 4 block has its own colour (r, g from the block's place, b the
// sheet's tag), so a pixel on screen names the sheet and the place it was cut from.
std::uint32_t SheetColour(int tag, int sx, int sy) {
    // Steps of two per 4 x 4 block keep a 512-pixel sheet inside one byte: the last block, 127,
    // gives 254, so no two blocks of a sheet share a colour. Source (224, 96) with tag 0x11 gives
    // 2 * 56 = 0x70 and 2 * 24 = 0x30, so 0x703011.
    return (std::uint32_t(2 * (sx / 4) & 0xFF) << 16) | (std::uint32_t(2 * (sy / 4) & 0xFF) << 8) | std::uint32_t(tag);
}

// A failed ASSERT in a void helper returns from the helper, not from the test, so the test goes on
// without the sheet. The soft image is then left to DeleteAllSoftImages in TearDown.
void WriteSheet(const std::string& gamePath, int w, int h, int tag) {
    const int soft = CreateSoftImage(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = SheetColour(tag, x, y);
            SetSoftImagePixel(soft, x, y, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
        }
    }
    ASSERT_EQ(SaveSoftImagePng(gamePath.c_str(), soft, 1), 0) << gamePath;
    DeleteSoftImage(soft);
}

// One flat colour per 32 x 48 card cell: card n is (n, 200, 100).
void WriteCardSheet() {
    // Ten columns of 32 and six rows of 48 make the sixty cards.
    const int soft = CreateSoftImage(320, 288);
    for (int y = 0; y < 288; ++y) {
        // The red channel is the card number, counted along the rows: (230, 150) is row 3, column
        // 7, so card 37.
        for (int x = 0; x < 320; ++x) SetSoftImagePixel(soft, x, y, (y / 48) * 10 + x / 32, 200, 100, 255);
    }
    ASSERT_EQ(SaveSoftImagePng(".\\menu\\card.png", soft, 1), 0);
    DeleteSoftImage(soft);
}

// The top byte is masked off, so comparisons depend on red, green and blue alone.
std::uint32_t Pixel(int x, int y) { return KitReadScreenPixel(x, y) & 0xFFFFFF; }

// A tag fills the blue channel. Each differs from the others, so a cell taken from the wrong sheet
// fails, and none is zero, so no fixture pixel can pass for the black of a cleared screen.
constexpr int kDigitTag = 0x11, kItemTag = 0x22, kIconJpTag = 0x33, kIconEnTag = 0x44, kButtonTag = 0x55,
              kGaugeTag = 0x66, kItemSheetTag = 0x77, kPortraitBTag = 0x88;

class UiImages : public KitSuiteTest {
protected:
    // The code under test works on globals, so each test starts by resetting them. The black
    // background is set before the clear because the tests read an untouched pixel as 0.
    void SetUp() override {
        ResetGameState();
        SystemSettings = {};
        WeaponStyle = 0;
        SetGameFolder(folder.path().c_str());
        for (const char* dir : {"menu", "bg"}) std::filesystem::create_directories(folder.path() / dir);
        SetDrawScreen(BackBufferScreen);
        SetBlendMode(BlendNone, 0);
        SetBackgroundColor(0, 0, 0);
        ClearDrawScreen();
    }
    // The folder member is destroyed after TearDown has run, so the game folder is let go while
    // the directory still exists.
    void TearDown() override {
        DeleteAllImages();
        DeleteAllSoftImages();
        SetGameFolder(nullptr);
    }

    // The sheets the cutters read, loaded as LoadStartupImages loads them.
    void LoadFixtureSheets() {
        // The sheets must be on disk before LoadStartupImages runs at the end. Pictures not
        // written here stay unloaded, which the startup test relies on when it expects -1 for the
        // orb sheet.
        WriteSheet(".\\menu\\suuji.png", 512, 512, kDigitTag);
        WriteSheet(".\\menu\\menuitem.png", 512, 512, kItemTag);
        WriteSheet(".\\menu\\mmicon.png", 256, 256, kIconJpTag);
        WriteSheet(".\\menu\\mmicone.png", 256, 256, kIconEnTag);
        WriteSheet(".\\menu\\bo.png", 256, 256, kButtonTag);
        WriteSheet(".\\menu\\hpgage.png", 512, 256, kGaugeTag);
        WriteSheet(".\\menu\\m_item.png", 320, 256, kItemSheetTag);
        WriteSheet(".\\menu\\mtati1b.png", 512, 512, kPortraitBTag);
        WriteCardSheet();
        LoadStartupImages();
    }

    // Reads the whole 800 x 600 screen, so a stray pixel anywhere counts, not just one near the
    // requested positions.
    bool ScreenIsBlack() {
        std::vector<std::uint32_t> screen(800 * 600);
        KitReadScreen(screen.data());
        for (std::uint32_t p : screen) {
            if ((p & 0xFFFFFF) != 0) return false;
        }
        return true;
    }

    TempFolder folder;
};

// Where a drawer should have put which cell.
struct CutCase {
    // The name is printed with a failure, because all cases share one loop.
    const char* name;
    std::function<void()> draw;
    int x, y, w, h;  // on screen
    // The source position is the cell's top left corner in sheet pixels, fed to SheetColour to get
    // the expected colour.
    int tag, srcX, srcY;
    // Flipped left to right: the cell's last source column appears first on screen.
    bool mirrored = false;
    bool alone = true;  // nothing else drawn right of and below the cell
};

// Samples the corners, edge middles and centre of the cell. Where the cell starts and ends on a
// 4-pixel block border, a cut shifted by one pixel fails: for srcX 224 a shift left reads block 55
// instead of 56 at the first column, and a shift right reads block 64 instead of 63 at the last.
void ExpectCut(const CutCase& c) {
    const int xs[] = {0, c.w / 2, c.w - 1};
    const int ys[] = {0, c.h / 2, c.h - 1};
    for (int dy : ys) {
        for (int dx : xs) {
            // For the mirrored 16-pixel button at source 160, screen column 0 expects source
            // column 175 and column 15 expects 160.
            const int sx = c.srcX + (c.mirrored ? c.w - 1 - dx : dx);
            EXPECT_EQ(Pixel(c.x + dx, c.y + dy), SheetColour(c.tag, sx, c.srcY + dy))
                << c.name << " at +(" << dx << ", " << dy << ")";
        }
    }
    // Cells that are part of a larger drawing have neighbours, so the probes for black beside them
    // would fail.
    if (!c.alone) return;
    // Nothing past the cell's right and bottom edges.
    EXPECT_EQ(Pixel(c.x + c.w, c.y), 0u) << c.name << " right edge";
    EXPECT_EQ(Pixel(c.x, c.y + c.h), 0u) << c.name << " bottom edge";
}

TEST_F(UiImages, CuttersTakeTheirCells) {
    LoadFixtureSheets();
    // The source places follow from the arguments. Digit 7 of width 32 starts at 224 and small
    // digit 3 of width 12 at 36; item 23 is row 2, column 3 of a sheet ten cells wide, so (96,
    // 64); menu icon 105 is cell 5 of a sheet four 64-pixel cells wide, so (64, 64). A window
    // frame of 2 by 1 has its corner 64 right and 32 down.
    const std::vector<CutCase> cases = {
        {"digit kind 2", [] { DrawDigitSprite(100, 100, 7, 2); }, 100, 100, 32, 48, kDigitTag, 224, 96},
        {"small digit", [] { DrawDigitSprite(100, 100, 3, 40); }, 100, 100, 12, 16, kDigitTag, 36, 224},
        {"fixed digit cell 8", [] { DrawDigitSprite(100, 100, 4, 8); }, 100, 100, 112, 48, kDigitTag, 272, 240},
        {"ui 5 reads 3 as 1", [] { DrawUiSprite(5, 100, 100, 3); }, 100, 100, 32, 48, kDigitTag, 384, 144},
        {"ui 7 second cell", [] { DrawUiSprite(7, 100, 100, 2); }, 116, 100, 16, 32, kDigitTag, 400, 64},
        {"ui 14 moved by param", [] { DrawUiSprite(14, 100, 100, 5); }, 100, 105, 16, 16, kItemTag, 176, 208},
        {"ui 85 offset", [] { DrawUiSprite(85, 100, 100, 0); }, 92, 98, 8, 12, kItemTag, 192, 344},
        {"ui 90 item 23", [] { DrawUiSprite(90, 100, 100, 23); }, 100, 100, 32, 32, kItemSheetTag, 96, 64},
        {"ui 16 param 0", [] { DrawUiSprite(16, 100, 100, 0); }, 100, 100, 32, 32, kItemTag, 96, 64},
        {"ui 83 bar wraps", [] { DrawUiSprite(83, 100, 100, 18); }, 100, 108, 16, 8, kItemTag, 0, 352},
        {"gauge icon 50", [] { DrawGaugeIcon(2, 100, 100, 50); }, 100, 100, 16, 16, kItemTag, 16, 224},
        {"gauge icon 47", [] { DrawGaugeIcon(0, 100, 100, 47); }, 100, 100, 16, 16, kItemTag, 0, 192},
        {"gauge icon 59", [] { DrawGaugeIcon(1, 100, 100, 59); }, 100, 100, 16, 16, kItemTag, 64, 208},
        {"gauge mark -21", [] { DrawGaugeIcon(5, 100, 100, -21); }, 100, 100, 32, 16, kItemTag, 64, 240},
        {"menu icon 3", [] { DrawMenuIcon(3, 100, 100); }, 100, 100, 32, 48, kItemTag, 96, 0},
        {"menu icon 105", [] { DrawMenuIcon(105, 100, 100); }, 100, 100, 64, 64, kIconJpTag, 64, 64},
        {"menu icon 115 en",
         [] {
             // Set inside the drawer because the loop resets the settings before each case. The
             // tag then proves that the same kind of icon comes from the other language's sheet.
             SystemSettings[kSettingLanguage] = 1;
             DrawMenuIcon(115, 100, 100);
         },
         100, 100, 64, 64, kIconEnTag, 192, 192},
        {"action icon 12", [] { DrawActionIcon(12, 100, 100); }, 100, 100, 32, 32, kItemTag, 384, 288},
        {"button 22 mirrored", [] { DrawButtonSprite(22, 100, 100, 25, 0); }, 100, 100, 16, 16, kButtonTag, 160,
         160, true},
        {"button 5 variant", [] { DrawButtonSprite(5, 100, 100, 3, 0); }, 100, 100, 32, 32, kButtonTag, 96, 64},
        {"window corner", [] { DrawWindowFrame(100, 100, 2, 1); }, 164, 132, 32, 32, kGaugeTag, 384, 64},
        {"portrait pose 2 shifted for the bow style",
         [] {
             // Style 2 moves the portrait 80 pixels left, from the requested 300 to 220. The case
             // checks a 64 x 64 corner with the edge probes off, since the picture may go on past
             // it.
             WeaponStyle = 2;
             DrawHeroinePortrait(2, 300, 100, 0);
         },
         220, 100, 64, 64, kPortraitBTag, 0, 0, false, false},
        {"face crop of picture b",
         [] {
             // The crop starts at (198, 40) in the picture, yet it must land exactly at the
             // requested place and be 128 pixels square.
             WeaponStyle = 1;
             DrawHeroinePortrait(22, 100, 100, 0);
         },
         100, 100, 128, 128, kPortraitBTag, 198, 40},
        {"window top edge", [] { DrawWindowFrame(100, 100, 2, 1); }, 132, 100, 32, 32, kGaugeTag, 352, 0, false, false},
    };
    // Settings, weapon style and screen are put back before each case, so a case that changes them
    // can't leak into the next and the edge probes don't hit an earlier cell.
    for (const CutCase& c : cases) {
        SystemSettings = {};
        WeaponStyle = 0;
        ClearDrawScreen();
        c.draw();
        ExpectCut(c);
    }
}

TEST_F(UiImages, CardIconsCutFromTheSixtyCells) {
    LoadFixtureSheets();
    // An ASSERT, so that a failed load stops here and names the card instead of showing up as a
    // wrong pixel below.
    for (int i = 0; i < kCardImageCount; ++i) ASSERT_NE(CardImages[i], -1) << i;
    DrawCardIcon(0, 10, 10);
    DrawCardIcon(37, 100, 10);
    DrawCardIcon(59, 200, 10);
    // The three probes hit the middle of card 0, the last pixel of card 37 and the first pixel of
    // card 59; the fourth is the first column past card 59.
    EXPECT_EQ(Pixel(10 + 16, 10 + 24), GetColorCode(0, 200, 100));
    EXPECT_EQ(Pixel(100 + 31, 10 + 47), GetColorCode(37, 200, 100));
    EXPECT_EQ(Pixel(200, 10), GetColorCode(59, 200, 100));
    EXPECT_EQ(Pixel(200 + 32, 10), 0u);
}

// Nothing clears the screen between the calls, so one check at the end covers them all: a single
// pixel from any of them fails it.
TEST_F(UiImages, OutOfRangeRequestsDrawNothing) {
    LoadFixtureSheets();
    DrawCardIcon(60, 0, 0);      // past the loaded cards (notices 110-119 ask for these)
    DrawCardIcon(69, 40, 0);
    DrawCardIcon(-3, 80, 0);
    DrawCardRotated(60, 200, 200, 0.5f);
    // One past the 59 that the cutter test does draw; menu icon 116 below likewise follows the
    // drawn 115.
    DrawGaugeIcon(0, 0, 100, 60);
    DrawMenuIcon(10, 0, 200);
    DrawMenuIcon(116, 0, 300);
    DrawDigitSprite(100, 100, 4, 11);
    DrawDigitSprite(100, 100, 10, 2);
    DrawUiSprite(11, 300, 300, 0);
    // Item 8 is refused although the higher item 23 is drawn elsewhere, so an upper bound alone
    // does not describe the accepted numbers.
    DrawUiSprite(90, 300, 300, 8);
    // With a maximum of 0, HpGaugeFill returns -1, and the drawer has to take that as no gauge at
    // all.
    DrawHpGauge(50, HpGaugeFill(50, 0), 0, 400, 400);
    DrawSaveThumbnail(8, 0, 0);
    DrawButtonSprite(3, 500, 500, 0, 0);
    EXPECT_TRUE(ScreenIsBlack());
}

// The fill is hp / maxHp of a 320-pixel bar, so 50 of 100 gives 160. Health outside 0..maxHp is
// held to 0 or 320, and a maximum of zero or less gives -1 instead of a division.
TEST_F(UiImages, HpGaugeFillGuardsTheMaximum) {
    struct Row {
        int hp, maxHp, fill;
    };
    // The last row guards against overflow: 2000000000 * 320 does not fit in 32 bits, but a full
    // bar must still be 320.
    for (const Row& r : {Row{50, 100, 160}, Row{0, 100, 0}, Row{100, 100, 320}, Row{150, 100, 320},
                         Row{-5, 100, 0}, Row{50, 0, -1}, Row{0, -3, -1}, Row{2000000000, 2000000000, 320}}) {
        EXPECT_EQ(HpGaugeFill(r.hp, r.maxHp), r.fill) << r.hp << "/" << r.maxHp;
    }
}

// Codes -1 and -2 draw a plain white highlight instead of a card, so no sheets are loaded here; -3
// is refused in the out-of-range test.
TEST_F(UiImages, CardHighlightPulsesWithThePhase) {
    FramePhase = 28.0f;
    DrawCardIcon(-1, 10, 10);  // white at alpha 100 over black
    FramePhase = 0.0f;
    DrawCardIcon(-2, 100, 10);  // white at alpha 255
    // White at alpha 100 over black leaves about 100 in each channel. The tolerance of 2 allows
    // for rounding in the blend.
    const std::uint32_t dim = Pixel(20, 20) & 0xFF;
    EXPECT_NEAR(static_cast<int>(dim), 100, 2);
    // (131, 57) is the last pixel of the 32 x 48 box placed at (100, 10), and x 132 is the first
    // column past it.
    EXPECT_EQ(Pixel(131, 57), 0xFFFFFFu);
    EXPECT_EQ(Pixel(132, 57), 0u);
}

TEST_F(UiImages, MouseButtonReportsLevelsInsideItsInclusiveBox) {
    LoadFixtureSheets();
    // Mouse place, held buttons, whether a page is open, and the expected result: 1 or 2 for the
    // held button, 3 for hovering with nothing held. The rows show that 3 needs an open page,
    // while a held button is reported with or without one.
    struct Row {
        int mx, my, buttons, page, click;
    };
    // Type 2 at (100, 100): the box spans x 100..163 and y 100..131.
    const Row rows[] = {
        {163, 131, 1, 0, 1}, {100, 100, 2, 0, 2}, {164, 131, 1, 0, 0}, {130, 132, 1, 1, 0},
        {99, 100, 2, 1, 0},  {130, 115, -1, 1, 3}, {130, 115, -1, 0, 0}, {130, 115, 1, 1, 1},
    };
    for (const Row& r : rows) {
        MouseState = {};
        MouseState.x = r.mx;
        MouseState.y = r.my;
        MouseState.buttons = r.buttons;
        PageOpen = static_cast<std::int8_t>(r.page);
        for (int frame = 0; frame < 2; ++frame) {  // a level on every frame, not an edge
            ClearDrawScreen();
            EXPECT_EQ(DrawButtonWithMouse(2, 100, 100, 0, nullptr), r.click) << r.mx << "," << r.my;
            EXPECT_EQ(MouseState.click, r.click);
            // The held look sits 32 pixels lower in the sheet. Screen (110, 110) is offset (10,
            // 10) in a cell that starts at x 32, so it shows source (42, 10), or (42, 42) when
            // lit. Hovering, result 3, does not light the button.
            const bool lit = r.click == 1 || r.click == 2;
            EXPECT_EQ(Pixel(110, 110), SheetColour(kButtonTag, 42, lit ? 42 : 10));
        }
    }
    // Hover buttons: 3 while the mouse is over them, whatever is held.
    MouseState.x = 115;
    MouseState.y = 115;
    // The last row left button 1 held and PageOpen at 1, so an ordinary button would answer 1
    // here.
    EXPECT_EQ(DrawHoverButton(20, 100, 100, 0, nullptr), 3);
    // x 115 hits and 116 misses, so this box spans 100..115.
    MouseState.x = 116;
    EXPECT_EQ(DrawHoverButton(20, 100, 100, 0, nullptr), 0);
    // With inclusive edges, an extent of 47 covers 48 columns and one of 31 covers 32.
    EXPECT_EQ((ButtonExtent{47, 47}.w), MouseButtonExtent(32).w);
    EXPECT_EQ(HoverButtonExtent(30).w, 31);
}

TEST_F(UiImages, PictureCachesReloadOnlyOnAChange) {
    // The two backgrounds differ in size, so the width read back tells which one is loaded.
    WriteSheet(".\\bg\\title.png", 8, 8, 1);
    WriteSheet(".\\bg\\field1.png", 16, 12, 2);
    int w = 0, h = 0;
    LoadBackgroundImage(0);
    const int title = BackgroundImage;
    ASSERT_NE(title, -1);
    // Asking again for the same id must keep the handle.
    LoadBackgroundImage(0);
    EXPECT_EQ(BackgroundImage, title);
    LoadBackgroundImage(1);
    EXPECT_EQ(LoadedBackgroundId, 1);
    ASSERT_EQ(GetImageSize(BackgroundImage, &w, &h), 0);
    EXPECT_EQ(w, 16);
    // An id without a picture drops the old background but is still remembered as the loaded id,
    // so the id alone doesn't tell whether there is something to draw.
    LoadBackgroundImage(99);
    EXPECT_EQ(BackgroundImage, -1);
    EXPECT_EQ(LoadedBackgroundId, 99);

    WriteSheet(".\\menu\\mtati2.png", 8, 8, 3);
    WriteSheet(".\\menu\\mtati2b.png", 8, 8, 3);
    WriteSheet(".\\menu\\mtati2c.png", 8, 8, 3);
    // Set to another number first, so that asking for set 2 counts as a change.
    PortraitSetLoaded = 1;
    SetHeroinePortraitSet(2);
    EXPECT_EQ(PortraitSetLoaded, 2);
    for (int handle : PortraitImages) EXPECT_NE(handle, -1);
    const int first = PortraitImages[0];
    SetHeroinePortraitSet(2);
    EXPECT_EQ(PortraitImages[0], first);
    // As with the backgrounds, a set without files leaves each handle at -1 while its number is
    // recorded.
    SetHeroinePortraitSet(7);
    EXPECT_EQ(PortraitSetLoaded, 7);
    for (int handle : PortraitImages) EXPECT_EQ(handle, -1);

    WriteSheet(".\\menu\\nagi.png", 8, 8, 4);
    SetMenuPicture(30);
    EXPECT_NE(MenuPicture.handle, -1);
    // Picture 4 has no file in the test folder: the handle of picture 30 must not survive, and the
    // new id is kept.
    SetMenuPicture(4);
    EXPECT_EQ(MenuPicture.handle, -1);
    EXPECT_EQ(MenuPicture.id, 4);
}

TEST_F(UiImages, FogFillUsesThePresetColour) {
    FillFogBackground(3);
    EXPECT_EQ(Pixel(0, 0), GetColorCode(75, 75, 150));
    // The opposite corner proves that the fill reaches the whole 800 x 600 screen.
    EXPECT_EQ(Pixel(799, 599), GetColorCode(75, 75, 150));
    ClearDrawScreen();
    FillFogBackground(22);
    EXPECT_EQ(Pixel(400, 300), GetColorCode(25, 0, 0));
    ClearDrawScreen();
    // Preset 5 must leave the screen black. Without the clear before it, the red of preset 22
    // would still be there.
    FillFogBackground(5);
    EXPECT_TRUE(ScreenIsBlack());
}

TEST_F(UiImages, FpsCounterMeasuresPeriodsAndHalvesWhileSkipping) {
    KitUseVirtualClock(true);
    KitSetTicks(5000);
    FpsCounter.periodStart = 5000;
    // 44 frames of 20 ms reach tick 5880, short of a full second, so nothing has been measured
    // yet.
    for (int i = 0; i < 44; ++i) {
        KitAdvanceTicks(20);
        DrawFpsCounter();
    }
    EXPECT_EQ(MeasuredFps, 0);
    // 1001 ms after the period's start, so the next draw completes the measurement.
    KitSetTicks(6001);
    // With a skip budget set, the measured value must still be the full 45. The scan below then
    // looks for the yellow number and accepts neither the white nor the red one.
    FrameSkip.skipBudget = 3;
    ClearDrawScreen();
    DrawFpsCounter();  // the 45th frame closes the period
    EXPECT_EQ(MeasuredFps, 45);
    EXPECT_EQ(FpsCounter.frames, 0);
    int yellow = 0, other = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 120; ++x) {
            const std::uint32_t p = Pixel(x, y);
            if (p == GetColorCode(255, 255, 120)) ++yellow;
            else if (p == 0xFFFFFFu || p == GetColorCode(255, 55, 55)) ++other;
        }
    }
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(other, 0);
    // EXPECT failures don't leave the test, so this is reached after them too. An ASSERT added
    // above could skip it and leave the virtual clock on.
    KitUseVirtualClock(false);
}

TEST_F(UiImages, StartupImagesAndSaveThumbnails) {
    LoadFixtureSheets();
    EXPECT_EQ(PortraitSetLoaded, 1);
    EXPECT_EQ(UiSheets.orb, -1) << "missing files stay -1";
    EXPECT_EQ(EffectCells.hit02l[0], -1);
    ASSERT_NE(WorkScreenA, -1);
    ASSERT_NE(WorkScreenB, -1);
    ASSERT_NE(ThumbnailScreen, -1);

    // A flat, known colour on screen is what the saved thumbnail is checked for below.
    FillFogBackground(1);
    EXPECT_EQ(SaveSlotThumbnail(9), -1) << "no save folder: not written";
    std::filesystem::create_directories(folder.path() / "save");
    EXPECT_EQ(SaveSlotThumbnail(9), 0);
    // Slot 32 is refused even though the save folder now exists.
    EXPECT_EQ(SaveSlotThumbnail(32), -1);
    // File numbers run one above slot numbers: slot 9 is written as svimg10 and belongs to data10.
    const int soft = LoadSoftImageFile(".\\save\\svimg10.png");
    int w = 0, h = 0;
    GetSoftImageSize(soft, &w, &h);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 90);
    EXPECT_EQ(GetSoftImagePixel(soft, 60, 45) & 0xFFFFFF, GetColorCode(125, 125, 255));

    LoadSaveThumbnail(9, ".\\save\\data10.svd");
    EXPECT_NE(SaveThumbnailCache[1], -1) << "slot 9 uses cache entry 1";
    ClearDrawScreen();
    // Takes the cache entry, 1, not the save slot, 9.
    DrawSaveThumbnail(1, 10, 10);
    EXPECT_EQ(Pixel(10, 10), GetColorCode(125, 125, 255));
    // x 130 is the first column past a thumbnail 120 wide drawn at x 10.
    EXPECT_EQ(Pixel(130, 10), 0u);
    FreeSaveThumbnails();
    EXPECT_EQ(SaveThumbnailCache[1], -1);
}

}  // namespace
