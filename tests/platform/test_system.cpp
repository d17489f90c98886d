#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_test.h"

namespace {

using Picture = std::vector<std::uint32_t>;

Picture ReadScreen() {
    Picture p(static_cast<std::size_t>(ScreenWidth()) * ScreenHeight());
    KitReadScreen(p.data());
    return p;
}

int CountDifferent(const Picture& a, const Picture& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return n;
}

// A frame with nothing symmetric in it: rectangles near the top and the left, a line, text,
// a lit triangle facing the camera and one facing away with culling on.
void DrawTestFrame(bool keep = false) {
    SetDrawScreen(BackBufferScreen);
    SetBackgroundColor(20, 30, 40);
    ClearDrawScreen();
    if (keep) KeepScreenDrawn();
    DrawRectangle(10, 5, 200, 40, GetColorCode(255, 0, 0), 1);
    DrawRectangle(0, 100, 30, 590, GetColorCode(0, 255, 0), 0);
    SetBlendMode(BlendAlpha, 128);
    DrawRectangle(100, 20, 300, 300, GetColorCode(0, 0, 255), 1);
    SetBlendMode(BlendNone, 255);
    DrawLine(400, 10, 700, 200, GetColorCode(255, 255, 0));
    DrawText(420, 500, "Kelvane 御札", GetColorCode(255, 255, 255));
    SetCameraPositionAndTarget(Vec3{0, 0, -500}, Vec3{0, 0, 0});
    SetBackfaceCulling(1);
    const std::uint32_t orange = GetColorCode(255, 128, 0);
    DrawTriangle3D(Vec3{-100, 0, 0}, Vec3{-100, 200, 0}, Vec3{100, 0, 0}, orange, 1);
    DrawTriangle3D(Vec3{-100, -200, 0}, Vec3{100, -200, 0}, Vec3{-100, -50, 0}, orange, 1);
    SetBackfaceCulling(0);
}

// Pixels of the triangles' colour above and below the middle of the screen.
int OrangeAbove(const Picture& p, bool above) {
    int n = 0;
    for (int y = above ? 0 : 300; y < (above ? 300 : 600); ++y)
        for (int x = 0; x < 800; ++x) n += (p[static_cast<std::size_t>(y) * 800 + x] & 0xFFFFFF) == 0xFF8000u;
    return n;
}

// The back buffer copied into a drawable image, read back through a memory image.
Picture CopyOfScreen() {
    SetCreateDrawableImages(1);
    const int image = MakeImage(ScreenWidth(), ScreenHeight());
    SetCreateDrawableImages(0);
    CopyScreenToImage(0, 0, ScreenWidth(), ScreenHeight(), image);
    const int soft = CreateSoftImage(ScreenWidth(), ScreenHeight());
    SetDrawScreen(image);
    CaptureScreenToSoftImage(0, 0, ScreenWidth(), ScreenHeight(), soft);
    SetDrawScreen(BackBufferScreen);
    Picture p(static_cast<std::size_t>(ScreenWidth()) * ScreenHeight());
    for (int y = 0; y < ScreenHeight(); ++y)
        for (int x = 0; x < ScreenWidth(); ++x) p[static_cast<std::size_t>(y) * ScreenWidth() + x] = GetSoftImagePixel(soft, x, y);
    DeleteSoftImage(soft);
    DeleteImage(image);
    return p;
}

}  // namespace

TEST(KitSystem, StartsHeadlessClearsAndPresents) {
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    ASSERT_EQ(InitializeLibrary(), 0);
    EXPECT_EQ(ScreenWidth(), 800);
    SetBackgroundColor(10, 200, 30);
    ClearDrawScreen();
    EXPECT_EQ(KitReadScreenPixel(0, 0) & 0xFFFFFF, 0x0AC81Eu);
    EXPECT_EQ(KitReadScreenPixel(799, 599) & 0xFFFFFF, 0x0AC81Eu);
    EXPECT_EQ(ProcessWindowMessages(), 0);
    EXPECT_EQ(FlipScreen(), 0);
    EXPECT_EQ(KitFlipCount(), 1);
    ShutdownLibrary();
    SetBackgroundColor(0, 0, 0);
}

TEST(KitSystem, VirtualClockAndDate) {
    KitUseVirtualClock(true);
    KitSetTicks(0xFFFFFFF0u);
    KitAdvanceTicks(0x20);
    EXPECT_EQ(GetTickCountMs(), 0x10u);  // wraps like a 32-bit counter
    KitUseVirtualClock(false);
    KitSetDateTime({2026, 12, 19, 3, 4, 5});
    EXPECT_EQ(GetLocalDateTime().minute, 4);
    KitClearDateTime();
}

// The screen is drawn straight into an 800 x 600 window or kept off screen (and scaled onto
// the window); either way the picture, its reads and its copies are the same, also right
// after a flip.
TEST(KitSystem, TheScreenIsTheSamePictureInTheWindowAndOffScreen) {
    Picture pictures[2];
    for (int inWindow = 1; inWindow >= 0; --inWindow) {
        KitAllowWindowScreen(inWindow == 1);
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        EXPECT_EQ(KitScreenInWindow(), inWindow == 1);
        DrawTestFrame();
        Picture& drawn = pictures[inWindow];
        drawn = ReadScreen();
        EXPECT_EQ(drawn[5 * 800 + 10] & 0xFFFFFF, 0xFF0000u);        // top left of the red bar
        EXPECT_EQ(drawn[300 * 800 + 15] & 0xFFFFFF, 0x141E28u);     // inside the green frame
        EXPECT_EQ(KitReadScreenPixel(10, 5) & 0xFFFFFF, 0xFF0000u);
        // One triangle faces the camera and shows, upright; the other is culled.
        EXPECT_GT(OrangeAbove(drawn, true), 1000);
        EXPECT_EQ(OrangeAbove(drawn, false), 0);
        EXPECT_EQ(CountDifferent(CopyOfScreen(), drawn), 0);
        ASSERT_EQ(FlipScreen(), 0);
        EXPECT_EQ(CountDifferent(ReadScreen(), drawn), 0);
        EXPECT_EQ(CountDifferent(CopyOfScreen(), drawn), 0);
        ShutdownLibrary();
    }
    KitAllowWindowScreen(true);
    EXPECT_EQ(CountDifferent(pictures[0], pictures[1]), 0);
    SetBackgroundColor(0, 0, 0);
}

// When the back buffer moves between the window and off screen (the window changed), the
// flipped picture goes along, and drawing goes on in the new place.
TEST(KitSystem, ThePictureMovesWithTheBackBuffer) {
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    ASSERT_EQ(InitializeLibrary(), 0);
    ASSERT_TRUE(KitScreenInWindow());
    DrawTestFrame();
    const Picture drawn = ReadScreen();
    FlipScreen();
    KitAllowWindowScreen(false);
    EXPECT_EQ(ProcessWindowMessages(), 0);
    EXPECT_FALSE(KitScreenInWindow());
    EXPECT_EQ(CountDifferent(ReadScreen(), drawn), 0);
    DrawRectangle(0, 0, 10, 10, GetColorCode(255, 0, 255), 1);   // lands off screen now
    EXPECT_EQ(KitReadScreenPixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
    FlipScreen();
    KitAllowWindowScreen(true);
    DrawRectangle(10, 0, 20, 10, GetColorCode(0, 255, 255), 1);   // the next frame, in the window
    EXPECT_TRUE(KitScreenInWindow());
    EXPECT_EQ(KitReadScreenPixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
    EXPECT_EQ(KitReadScreenPixel(10, 0) & 0xFFFFFF, 0x00FFFFu);
    EXPECT_EQ(KitReadScreenPixel(400, 5) & 0xFFFFFF, drawn[5 * 800 + 400] & 0xFFFFFF);
    ShutdownLibrary();
    SetBackgroundColor(0, 0, 0);
}

// A window minimised or hidden by the desktop: its frames are cleared and flipped but not
// drawn, unless the frame is marked to be kept or a key is held; whatever reads the screen of
// such a frame gets the true picture, and the first frame after the window is back is drawn
// whole. The same in the window's framebuffer and off screen.
TEST(KitSystem, FramesNobodySeesAreNotDrawnUnlessTheScreenIsRead) {
    struct Case {
        KitWindowChange away, back;
        bool inWindow;
    };
    const Case cases[] = {
        {KitWindowChange::Minimised, KitWindowChange::Restored, true},
        {KitWindowChange::Minimised, KitWindowChange::Restored, false},
        {KitWindowChange::Hidden, KitWindowChange::Shown, true},
        {KitWindowChange::Hidden, KitWindowChange::Shown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.away) * 10 + c.inWindow);
        KitAllowWindowScreen(c.inWindow);
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        DrawTestFrame();
        const Picture drawn = ReadScreen();
        FlipScreen();
        const Picture blank = [] {
            SetBackgroundColor(20, 30, 40);
            ClearDrawScreen();
            return ReadScreen();
        }();

        KitPushWindowChange(c.away);
        EXPECT_EQ(ProcessWindowMessages(), 0);
        ASSERT_TRUE(KitWindowUnseen());
        const long long skipped = KitSkippedScreenDraws();
        const int untrue = KitUntrueScreenReads();
        const int flips = KitFlipCount();
        DrawTestFrame();
        EXPECT_GT(KitSkippedScreenDraws(), skipped);
        EXPECT_EQ(CountDifferent(ReadScreen(), blank), 0);   // cleared, nothing drawn
        EXPECT_EQ(KitUntrueScreenReads(), untrue + 1);       // and that read is counted
        FlipScreen();
        EXPECT_EQ(KitFlipCount(), flips + 1);

        // A frame to be read, marked or with a key held, is drawn whole, its copies too.
        DrawTestFrame(true);
        EXPECT_EQ(CountDifferent(ReadScreen(), drawn), 0);
        EXPECT_EQ(CountDifferent(CopyOfScreen(), drawn), 0);
        FlipScreen();
        EXPECT_EQ(CountDifferent(CopyOfScreen(), drawn), 0);  // the flipped frame, read after
        KitScriptInput(true);
        KitScriptKey(KeyZ, true);
        DrawTestFrame();
        KitScriptInput(false);
        EXPECT_EQ(CountDifferent(ReadScreen(), drawn), 0);
        FlipScreen();
        EXPECT_EQ(KitUntrueScreenReads(), untrue + 1);

        KitPushWindowChange(c.back);
        EXPECT_EQ(ProcessWindowMessages(), 0);
        EXPECT_FALSE(KitWindowUnseen());
        const long long skippedAway = KitSkippedScreenDraws();
        DrawTestFrame();
        EXPECT_EQ(CountDifferent(ReadScreen(), drawn), 0);
        EXPECT_EQ(KitSkippedScreenDraws(), skippedAway);
        FlipScreen();
        ShutdownLibrary();
    }
    KitAllowWindowScreen(true);
    SetBackgroundColor(0, 0, 0);
}

// Desktops differ in the events they send when a window comes back: any sign that it can be
// seen again ends its unseen spell, however it went away, so that no desktop leaves the window
// showing a frozen picture.
TEST(KitSystem, AnySignThatTheWindowIsSeenAgainEndsItsUnseenSpell) {
    using W = KitWindowChange;
    struct Case {
        W away, back;
    };
    const Case cases[] = {
        {W::Minimised, W::Restored}, {W::Minimised, W::Maximised}, {W::Minimised, W::Shown},
        {W::Minimised, W::Exposed},  {W::Minimised, W::FocusGained}, {W::Hidden, W::Shown},
        {W::Hidden, W::Restored},    {W::Hidden, W::Exposed},       {W::Hidden, W::FocusGained},
    };
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    ASSERT_EQ(InitializeLibrary(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.away) * 100 + static_cast<int>(c.back));
        KitPushWindowChange(c.away);
        EXPECT_EQ(ProcessWindowMessages(), 0);
        EXPECT_TRUE(KitWindowUnseen());
        KitPushWindowChange(c.back);
        EXPECT_EQ(ProcessWindowMessages(), 0);
        EXPECT_FALSE(KitWindowUnseen());
    }
    // Both at once: minimised and hidden, the window comes back with one sign.
    KitPushWindowChange(W::Hidden);
    KitPushWindowChange(W::Minimised);
    EXPECT_EQ(ProcessWindowMessages(), 0);
    KitPushWindowChange(W::Shown);
    EXPECT_EQ(ProcessWindowMessages(), 0);
    EXPECT_FALSE(KitWindowUnseen());
    ShutdownLibrary();
}

// Text drawn into an image while nobody sees the window, a new glyph each frame: each
// frame's presentation, shown or not, frees the glyph pages the frame needed.
TEST(KitSystem, FramesNobodySeesFreeTheirGlyphPagesAsShownFramesDo) {
    const char* glyphs[] = {"札", "鬼", "森", "町", "宮", "剣", "弓", "月"};
    for (bool inWindow : {true, false}) {
        SCOPED_TRACE(inWindow);
        KitAllowWindowScreen(inWindow);
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        SetCreateDrawableImages(1);
        const int image = MakeImage(200, 50);
        SetCreateDrawableImages(0);
        KitPushWindowChange(KitWindowChange::Minimised);
        for (const char* glyph : glyphs) {
            EXPECT_EQ(ProcessWindowMessages(), 0);
            SetDrawScreen(BackBufferScreen);
            ClearDrawScreen();
            SetDrawScreen(image);
            DrawText(0, 0, glyph, GetColorCode(255, 255, 255));
            SetDrawScreen(BackBufferScreen);
            DrawImage(0, 0, image, 0);
            FlipScreen();
            EXPECT_EQ(ProcessWindowMessages(), 0);
            EXPECT_EQ(KitTextLatePages(), 0);
        }
        EXPECT_TRUE(KitWindowUnseen());
        DeleteImage(image);
        ShutdownLibrary();
    }
    KitAllowWindowScreen(true);
}

// The window dragged to any size, the desktop's and beyond, on a plain or a high-DPI desktop
// (drawable pixels per window unit): the picture keeps its aspect, centred between black bars,
// the mouse maps onto the screen's pixels through it, the screen drawn is the same picture,
// OpenGL raises no error and the kit makes no new screen for any of it.
TEST(KitSystem, TheWindowAtAnySizeShowsTheScreenLetterBoxedAndMapsTheMouse) {
    struct Case {
        int w, h, scale;
        KitPlacement placed;  // x, y, w, h in drawable pixels
        bool inWindow;
        int mouseX, mouseY, screenX, screenY;  // a window point and the screen pixel under it
    };
    const Case cases[] = {
        {1, 1, 1, {0, 0, 1, 0}, false, 0, 0, 0, 0},
        {1000, 600, 1, {100, 0, 800, 600}, false, 899, 599, 799, 599},
        {800, 1000, 1, {0, 200, 800, 600}, false, 0, 200, 0, 0},
        {801, 601, 1, {0, 0, 801, 600}, false, 400, 300, 399, 300},
        {5000, 3000, 1, {500, 0, 4000, 3000}, false, 500, 0, 0, 0},
        {16000, 9000, 1, {2000, 0, 12000, 9000}, false, 8000, 4500, 400, 300},
        {800, 600, 2, {0, 0, 1600, 1200}, false, 400, 300, 400, 300},
        {1000, 600, 2, {200, 0, 1600, 1200}, false, 899, 599, 799, 599},
        {400, 300, 2, {0, 0, 800, 600}, true, 200, 150, 400, 300},
        {800, 600, 1, {0, 0, 800, 600}, true, 799, 0, 799, 0},
    };
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    ASSERT_EQ(InitializeLibrary(), 0);
    DrawTestFrame();
    const Picture drawn = ReadScreen();
    FlipScreen();
    const int targets = KitScreenTargetsMade();
    EXPECT_EQ(KitTakeGlErrors(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.scale));
        KitPretendDrawableScale(c.scale);
        KitResizeWindow(c.w, c.h);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(ProcessWindowMessages(), 0);
            DrawTestFrame();
            FlipScreen();
        }
        EXPECT_EQ(ProcessWindowMessages(), 0);
        const KitPlacement p = KitScreenPlacement();
        EXPECT_EQ(p.windowW, c.w);
        EXPECT_EQ(p.windowH, c.h);
        EXPECT_EQ(p.drawableW, c.w * c.scale);
        EXPECT_EQ(p.drawableH, c.h * c.scale);
        EXPECT_EQ(p.x, c.placed.x);
        EXPECT_EQ(p.y, c.placed.y);
        EXPECT_EQ(p.w, c.placed.w);
        EXPECT_EQ(p.h, c.placed.h);
        EXPECT_EQ(KitScreenInWindow(), c.inWindow);
        EXPECT_EQ(CountDifferent(ReadScreen(), drawn), 0);
        KitPutMouseInWindow(c.mouseX, c.mouseY);
        EXPECT_EQ(ProcessWindowMessages(), 0);
        int x = -1, y = -1;
        GetMousePosition(&x, &y);
        EXPECT_EQ(x, c.screenX);
        EXPECT_EQ(y, c.screenY);
        EXPECT_EQ(KitTakeGlErrors(), 0);
    }
    EXPECT_EQ(KitScreenTargetsMade(), targets);
    KitPretendDrawableScale(0);
    ShutdownLibrary();
    SetBackgroundColor(0, 0, 0);
}

// The screen mode holds from one start to the next: full screen fills the desktop with the
// picture letter-boxed, and a windowed start after it opens the 800 x 600 window again, the
// screen drawn straight into it.
TEST(KitSystem, AWindowedStartAfterAFullScreenOneOpensTheWindowAsBefore) {
    int desktopW = 0, desktopH = 0;
    for (int windowed : {1, 0, 1, 0, 1}) {
        SCOPED_TRACE(windowed);
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(windowed);
        ASSERT_EQ(InitializeLibrary(), 0);
        EXPECT_EQ(ProcessWindowMessages(), 0);
        DrawTestFrame();
        FlipScreen();
        const KitPlacement p = KitScreenPlacement();
        if (windowed == 1) {
            EXPECT_EQ(p.windowW, 800);
            EXPECT_EQ(p.windowH, 600);
            EXPECT_TRUE(KitScreenInWindow());
        } else {
            if (desktopW == 0) {
                desktopW = p.windowW;
                desktopH = p.windowH;
            }
            EXPECT_EQ(p.windowW, desktopW);
            EXPECT_EQ(p.windowH, desktopH);
            EXPECT_EQ(p.w * 600, p.h * 800);   // the aspect kept
            EXPECT_TRUE(p.x == 0 || p.y == 0);
        }
        EXPECT_EQ(KitTakeGlErrors(), 0);
        ShutdownLibrary();
    }
    SetWindowedMode(1);
    SetBackgroundColor(0, 0, 0);
}

TEST(KitSystem, AVideoDriverThatCannotStartIsNamedOnStandardError) {
    const char* kept = std::getenv("SDL_VIDEODRIVER");
    const std::string driver = kept ? kept : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(InitializeLibrary(), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(KitIsInitialized());
    EXPECT_EQ(said.rfind("kelvane: the video could not start: ", 0), 0u) << said;
    EXPECT_NE(said.find("no-such-driver"), std::string::npos) << said;  // SDL's own reason
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    ASSERT_EQ(InitializeLibrary(), 0);  // and the kit still starts afterwards
    ShutdownLibrary();
}
