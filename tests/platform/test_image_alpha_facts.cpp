// Pictures whose every texel has alpha 255 are drawn as opaque, and pictures drawn with their
// transparency at scale 1 are drawn only where their alpha is above 0: every picture, alpha
// included, is the one drawing them whole with their alpha gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_test.h"
#include "support/temp_folder.h"

namespace {

// Draws the same scenes twice, with the kit's shortcuts for known image alpha off and then on, and
// requires the two screens to agree in every pixel. The fixture builds images with different alpha
// layouts and a keyed sheet cut into two cells, and the tests wrap draws of them in named cases.
// Each case goes through Picture, which sets the switch, paints a fresh background, runs the draw
// and returns the screen. Because both runs start from that background, a case has to put back any
// drawing state it changes.
int DifferingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    // The length of a bounds the loop, so b must be at least as long; here both are 800 x 600.
    for (std::size_t p = 0; p < a.size(); ++p) n += a[p] != b[p] ? 1 : 0;
    return n;
}

// A soft image of w x h texels, colour and alpha from the texel's place.
int SoftImageOf(int w, int h, bool alpha, const std::function<int(int, int)>& alphaAt) {
    const int soft = alpha ? CreateSoftImageWithAlpha(w, h) : CreateSoftImage(w, h);
    // The remainders keep red in 30 to 249, green in 55 to 250 and blue in 90 to 249, so no texel
    // is black by accident and keyed out. At x = 35 red is 30 + 245 % 220 = 55.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetSoftImagePixel(soft, x, y, 30 + 7 * x % 220, 250 - 5 * y % 200, 90 + x * y % 160, alphaAt(x, y));
    return soft;
}

int ImageOf(int w, int h, const std::function<int(int, int)>& alphaAt) {
    const int soft = SoftImageOf(w, h, true, alphaAt);
    const int image = CreateImageFromSoftImage(soft);
    DeleteSoftImage(soft);
    return image;
}

class ImageAlphaFactsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        // Relative paths such as .\\sheet.png then resolve inside the temporary folder, so this
        // has to precede saving and loading.
        SetGameFolder(folder.path().c_str());
        SetDrawScreen(BackBufferScreen);
        SetBlendMode(BlendNone, 255);
        // Alpha 0 round a core of every alpha (some 0 inside it too).
        bordered = ImageOf(40, 30, [](int x, int y) {
            // The core covers x 5 to 32 and y 4 to 24. At (10, 10) its alpha is (370 + 110) % 256
            // = 224.
            return x < 5 || x >= 33 || y < 4 || y >= 25 ? 0 : (x * 37 + y * 11) % 256;
        });
        opaque = ImageOf(24, 20, [](int, int) { return 255; });
        // One texel at 254 is enough to stop the image counting as opaque.
        nearlyOpaque = ImageOf(24, 20, [](int x, int y) { return x == 20 && y == 3 ? 254 : 255; });
        nothing = ImageOf(16, 16, [](int, int) { return 0; });
        // A sheet without alpha whose black border is keyed out, as the game's sheets are.
        const int sheet = SoftImageOf(64, 32, false, [](int, int) { return 255; });
        // x % 32 gives both cells the same side borders, leaving columns 3 to 26. The left cell
        // also loses the rows below 20, so the cells differ in filled area: rows 2 to 20 against 2
        // to 29.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                if (x % 32 < 3 || x % 32 >= 27 || y < 2 || y >= 30 || (x < 32 && y > 20)) SetSoftImagePixel(sheet, x, y, 0, 0, 0, 255);
        ASSERT_EQ(SaveSoftImagePng(".\\sheet.png", sheet, 1), 0);
        DeleteSoftImage(sheet);
        ASSERT_EQ(LoadImageFileDivided(".\\sheet.png", 2, 2, 1, 32, 32, cells), 0);
        // A failed image would draw nothing in either run, and the comparison could still pass.
        for (int image : {bordered, opaque, nearlyOpaque, nothing}) ASSERT_NE(image, -1);
    }
    // Runs even when an assertion in SetUp fails. It leaves the switch on for later tests,
    // whichever run came last.
    void TearDown() override {
        KitUseImageAlphaFacts(true);
        ShutdownLibrary();
        SetGameFolder(nullptr);
    }
    // The picture a draw leaves over a background of many colours (so that a blend shows in
    // every pixel it touches), with the facts used or not.
    std::vector<std::uint32_t> Picture(const std::function<void()>& draw, bool facts) {
        KitUseImageAlphaFacts(facts);
        // The twelve bars end at 12 * 66 = 792, so the last eight columns show this colour.
        SetBackgroundColor(0, 0, 0);
        ClearDrawScreen();
        for (int k = 0; k < 12; ++k)
            DrawRectangle(k * 66, 0, k * 66 + 66, 600, GetColorCode(20 * k, 255 - 20 * k, (k * 97) % 256), 1);
        std::vector<std::uint32_t> before(800 * 600), after(800 * 600);
        KitReadScreen(before.data());
        draw();
        KitReadScreen(after.data());
        // Two runs that draw nothing would also match, so the draw must change more than 200
        // pixels.
        EXPECT_GT(DifferingPixels(before, after), 200);   // the case draws
        return after;
    }
    TempFolder folder;
    int bordered = -1, opaque = -1, nearlyOpaque = -1, nothing = -1;
    int cells[2] = {-1, -1};
};

TEST_F(ImageAlphaFactsTest, TwoDimensionalDrawsGiveTheSamePicture) {
    struct Case {
        const char* what;
        std::function<void()> draw;
    };
    // Local copies let the closures hold the handles by value instead of reaching them through the
    // fixture.
    const int b = bordered, o = opaque, n = nearlyOpaque, z = nothing, c0 = cells[0], c1 = cells[1];
    auto everyOne = [=] {
        // Steps of 97 against bars 66 wide put the copies at different places on the bars: the
        // second bordered image covers x 127 to 166 and crosses the bar edge at 132.
        for (int k = 0; k < 6; ++k) {
            DrawImage(30 + 97 * k, 40 + 31 * k, b, 1);
            DrawImage(60 + 97 * k, 300 + 11 * k, o, 1);
            DrawImage(80 + 97 * k, 420 - 13 * k, n, 1);
            // Changes no pixel, so it could not be a case of its own: Picture would fail it.
            DrawImage(10 + 97 * k, 500, z, 1);
            DrawImage(40 + 97 * k, 200, c0, 1);
            DrawImage(70 + 97 * k, 230, c1, 1);
        }
    };
    // Cases that set a blend mode reset it, because the next Picture paints its bars before
    // calling draw and would otherwise blend them.
    const Case cases[] = {
        {"images over", everyOne},
        {"images at opacity 200", [=] { SetBlendMode(BlendAlpha, 200); everyOne(); SetBlendMode(BlendNone, 255); }},
        {"images at opacity 255", [=] { SetBlendMode(BlendAlpha, 255); everyOne(); SetBlendMode(BlendNone, 255); }},
        {"images added", [=] { SetBlendMode(BlendAdd, 160); everyOne(); SetBlendMode(BlendNone, 255); }},
        {"images across the screen's edges", [=] {
             DrawImage(-20, -10, b, 1);
             DrawImage(780, 590, b, 1);
             DrawImage(-10, 300, c0, 1);
             DrawImage(790, 100, o, 1);
         }},
        {"regions of them, mirrored and not, partly outside the image", [=] {
             DrawImageRegion(100, 100, 3, 2, 20, 20, b, 1, 0);
             DrawImageRegion(200, 100, 20, 10, 40, 40, b, 1, 0);
             DrawImageRegion(300, 100, -5, -5, 30, 30, b, 1, 1);
             DrawImageRegion(400, 100, 0, 0, 3, 3, b, 1, 0);   // alpha 0 only
             // Takes x 4 to 19 and y 4 to 13, which misses the 254 texel at (20, 3): all it draws
             // is opaque though the image as a whole is not.
             DrawImageRegion(500, 100, 4, 4, 16, 10, n, 1, 0);
             DrawImageRegion(600, 100, 10, 0, 20, 32, c1, 1, 0);
         }},
        {"the same drawn as opaque", [=] {
             // With transparency off, texels of alpha 0 cover the background too, so they must not
             // be skipped here.
             DrawImage(100, 100, b, 0);
             DrawImageRegion(300, 100, 0, 0, 30, 30, c0, 0, 0);
         }},
        {"scaled and turned", [=] {
             // 40 x 30 becomes 290 x 250, or 7.25 pixels a texel across, so texel edges fall
             // between pixels.
             DrawImageStretched(10, 10, 300, 260, b, 1);
             DrawImageRotated(500, 300, 2.7, 0.5, c0, 1);
             DrawImageRotated(300, 400, 3.1, 0.0, n, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint32_t> withAlpha = Picture(c.draw, false);
        const std::vector<std::uint32_t> withFacts = Picture(c.draw, true);
        EXPECT_EQ(DifferingPixels(withAlpha, withFacts), 0);
    }
}

TEST_F(ImageAlphaFactsTest, ThreeDimensionalDrawsGiveTheSamePicture) {
    // A textured stage whose picture has no alpha channel, and billboards and polygons of the
    // opaque and the nearly opaque image asked to draw with their transparency.
    const int texture = SoftImageOf(16, 16, false, [](int, int) { return 255; });
    // Written first so that the map folder is there when wall.png is saved into it.
    folder.write("map/readme.txt", "the stage's folder\n");
    ASSERT_EQ(SaveSoftImagePng(".\\map\\wall.png", texture, 1), 0);
    DeleteSoftImage(texture);
    // A leaning wall of two triangles, whose UVs run from 0 to 3 to repeat the picture. The
    // texture is named relative to the model's own folder.
    folder.write("map/walls.mqo",
                 "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 1 {\n"
                 "\t\"wall\" col(1.0 1.0 1.0 1.0) dif(0.8) amb(0.6) emi(0.0) spc(0.0) power(5.00) tex(\"wall.png\")\n}\n"
                 "Object \"wall\" {\n\tdepth 0\n\tvertex 4 {\n"
                 "\t\t-400 -100 300\n\t\t400 -100 300\n\t\t400 500 100\n\t\t-400 500 100\n\t}\n"
                 "\tface 2 {\n"
                 "\t\t3 V(0 2 1) M(0) UV(0 3 3 0 3 3)\n"
                 "\t\t3 V(0 3 2) M(0) UV(0 3 0 0 3 0)\n"
                 "\t}\n}\nEof\n");
    const int stage = LoadModelFile(".\\map\\walls.mqo");
    ASSERT_NE(stage, -1);
    SetCameraPositionAndTarget(Vec3{0, 200, -1000}, Vec3{0, 200, 0});
    SetFogColor(20, 40, 60);
    // Seen from z = -1000, everything drawn lies about 1000 to 1300 deep, inside the fog's range.
    SetFogRange(200, 1800);
    auto polygons = [](int image, float z) {
        Vertex3D v[4];
        const float xs[4] = {-300, 300, 300, -300}, ys[4] = {-100, -100, 400, 400};
        for (int k = 0; k < 4; ++k) {
            v[k].position = Vec3{xs[k], ys[k], z};
            v[k].diffuse = ColorU8{255, 255, 255, 255};
            // Corners 0 to 3 get (0, 0), (1, 0), (1, 1) and (0, 1), so the whole image spans the
            // quad.
            v[k].u = k == 1 || k == 2 ? 1.0f : 0.0f;
            v[k].v = k >= 2 ? 1.0f : 0.0f;
        }
        const unsigned short idx[6] = {0, 1, 2, 0, 2, 3};
        DrawPolygonsIndexed3D(v, 4, idx, 2, image, 1);
    };
    struct Case {
        const char* what;
        std::function<void()> draw;
    };
    const int o = opaque, n = nearlyOpaque;
    const Case cases[] = {
        {"the textured stage", [=] { DrawModel(stage); }},
        {"the stage in fog, billboards in front", [=] {
             SetFogEnabled(1);
             DrawModel(stage);
             DrawBillboard(Vec3{-150, 150, 0}, 0.5f, 0.5f, 300, 0.2f, o, 1);
             DrawBillboard(Vec3{150, 150, 0}, 0.5f, 0.5f, 300, 0.0f, n, 1);
             // Fog left on would carry over into the second run and later cases.
             SetFogEnabled(0);
         }},
        {"polygons of both images", [=] { polygons(o, 50); polygons(n, 0); }},
        {"the stage at opacity 200", [=] { SetBlendMode(BlendAlpha, 200); DrawModel(stage); polygons(o, 50); SetBlendMode(BlendNone, 255); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The run without the facts is the reference, and the match must be exact, with no
        // tolerance for rounding.
        const std::vector<std::uint32_t> withAlpha = Picture(c.draw, false);
        const std::vector<std::uint32_t> withFacts = Picture(c.draw, true);
        EXPECT_EQ(DifferingPixels(withAlpha, withFacts), 0);
    }
}

}  // namespace
