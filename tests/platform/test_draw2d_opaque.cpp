// 2D batches of opaque images and solid quads at alpha 255 are drawn without blending, and
// every picture, alpha included, is the one blending draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/kit_draw2d.h"
#include "platform/kit_softimage.h"
#include "platform/kit_system.h"
#include "platform/kit_test.h"

namespace {

// Draws each case twice over the same background, once with KitDraw2DOpaqueUnblended off and once
// with it on, and expects the two screens read back to match in every pixel. The fixture starts
// the library in a window and makes one image for the cases to share by its handle. The switch is
// not part of the fixture, so the teardown turns it on again even when a failed assertion ends a
// test early.
class Draw2dOpaqueTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        SetDrawScreen(BackBufferScreen);
        const int soft = CreateSoftImageWithAlpha(32, 32);
        ASSERT_NE(soft, -1);
        // Alpha changes from pixel to pixel and wraps at 256: pixel (31, 31) gets 248 + 93 = 341,
        // so 85. Red stays within 0 to 248 and green within 33 to 250.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) SetSoftImagePixel(soft, x, y, 8 * x, 250 - 7 * y, 90, (x * 8 + y * 3) % 256);
        image = CreateImageFromSoftImage(soft);
        // Freed before the check below, because a failed ASSERT returns from SetUp at once.
        DeleteSoftImage(soft);
        ASSERT_NE(image, -1);
    }
    void TearDown() override {
        KitDraw2DOpaqueUnblended(true);
        ShutdownLibrary();
    }
    int image = -1;
};

TEST_F(Draw2dOpaqueTest, OpaqueBatchesDrawTheSamePictureWithoutBlending) {
    struct Case {
        const char* what;
        std::function<void()> draw;
    };
    // A lambda cannot capture a member by name, so the cases copy the handle from this local.
    const int img = image;
    const Case cases[] = {
        {"an opaque image", [img] { DrawImage(100, 80, img, 0); }},
        {"opaque images turned and scaled", [img] {
             DrawImageRotated(300, 300, 3.3, 0.4, img, 0);
             DrawImageStretched(17, 333, 250, 590, img, 0);
         }},
        {"solid rectangles, outlines and lines", [] {
             DrawRectangle(50, 50, 300, 200, GetColorCode(250, 10, 10), 1);
             DrawRectangle(60, 60, 500, 420, GetColorCode(10, 250, 10), 0);
             DrawLine(0, 0, 799, 599, GetColorCode(250, 250, 10));
         }},
        {"opaque images among solid quads", [img] {
             DrawRectangle(50, 50, 300, 200, GetColorCode(250, 10, 10), 1);
             DrawImageRotated(300, 300, 2.5, 1.1, img, 0);
             DrawLine(3, 590, 700, 10, GetColorCode(0, 0, 250));
         }},
        {"a transparent image among them", [img] {
             DrawImageRotated(300, 300, 2.5, 1.1, img, 0);
             DrawImageRotated(400, 200, 4.0, 0.3, img, 1);
         }},
        {"at opacity 128", [img] {
             SetBlendMode(BlendAlpha, 128);
             DrawImageRotated(300, 300, 3.0, 0.2, img, 0);
             DrawRectangle(50, 50, 300, 200, GetColorCode(250, 10, 10), 1);
             // Without this the mode would carry over into the background of the next picture.
             SetBlendMode(BlendNone, 255);
         }},
        {"at opacity 255", [img] {
             SetBlendMode(BlendAlpha, 255);
             DrawImageRotated(300, 300, 3.0, 0.2, img, 0);
             SetBlendMode(BlendNone, 255);
         }},
        {"added", [img] {
             SetBlendMode(BlendAdd, 255);
             DrawImageRotated(300, 300, 3.0, 0.2, img, 0);
             DrawRectangle(50, 50, 300, 200, GetColorCode(250, 10, 10), 1);
             SetBlendMode(BlendNone, 255);
         }},
    };
    auto picture = [&](const Case& c) {
        SetBackgroundColor(0, 0, 0);
        ClearDrawScreen();
        // A background of many colours, so that a blend would show in every pixel it touched.
        for (int k = 0; k < 40; ++k)
            DrawImageRotated(20 * k, 15 * k, 1.0 + 0.1 * k, 0.15 * k, img, 1);
        // KitReadScreen is given no length, so each buffer must hold the whole 800 by 600 screen.
        std::vector<std::uint32_t> before(800 * 600), after(800 * 600);
        KitReadScreen(before.data());
        c.draw();
        KitReadScreen(after.data());
        int drawn = 0;
        // Two pictures in which nothing was drawn would also match, so the pixels the case changed
        // are counted.
        for (std::size_t p = 0; p < before.size(); ++p) drawn += before[p] != after[p] ? 1 : 0;
        EXPECT_GT(drawn, 500);   // the case draws
        return after;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the picture starts, so the background is drawn under the same setting as the
        // case.
        KitDraw2DOpaqueUnblended(false);
        const std::vector<std::uint32_t> blended = picture(c);
        KitDraw2DOpaqueUnblended(true);
        const std::vector<std::uint32_t> unblended = picture(c);
        int differing = 0;
        // Whole 32-bit pixels are compared, so a difference in any one byte counts.
        for (std::size_t p = 0; p < blended.size(); ++p) differing += blended[p] != unblended[p] ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
