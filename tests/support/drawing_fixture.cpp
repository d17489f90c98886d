/*
 * Reads what a test has drawn back from the back buffer and reduces it to simple answers: a
 * colour, a count of red pixels, or whether a region holds anything but black. The top byte of
 * each pixel read is masked off, so results compare directly with Rgb() values. SetUp only resets
 * the game's state, so a test calls Clear before it draws and LookAtTheOrigin when it needs the 3D
 * view.
 */
#include "support/drawing_fixture.h"

#include <vector>

#include "platform/kit.h"
#include "platform/kit_test.h"
#include "support/game_state.h"

std::uint32_t Pixel(int x, int y) { return KitReadScreenPixel(x, y) & 0xFFFFFF; }

int RedPixels(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const std::uint32_t p = Pixel(x, y);
            n += ((p >> 16) & 0xff) > 200 && ((p >> 8) & 0xff) < 100 && (p & 0xff) < 100;
        }
    }
    return n;
}

// The soft image is only a staging copy and is deleted here; the returned image handle is not, so
// it stays with the caller.
int FlatImage(std::uint32_t rgb) {
    const int soft = CreateSoftImage(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            SetSoftImagePixel(soft, x, y, int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255, 255);
        }
    }
    const int image = CreateImageFromSoftImage(soft);
    DeleteSoftImage(soft);
    return image;
}

void DrawingFixture::SetUp() { ResetGameState(); }

void DrawingFixture::Clear() {
    SetDrawScreen(BackBufferScreen);
    SetBlendMode(BlendNone, 0);
    SetBackgroundColor(0, 0, 0);
    ClearDrawScreen();
}

void DrawingFixture::LookAtTheOrigin() {
    SetFogEnabled(0);
    SetCameraPerspective(1.0472f);
    SetCameraNearFar(50.0f, 60000.0f);
    SetCameraPositionAndTarget(Vec3{0.0f, 0.0f, -1000.0f}, Vec3{0.0f, 0.0f, 0.0f});
}

bool DrawingFixture::AnythingIn(int x1, int y1, int x2, int y2) {
    // One read of the whole screen serves every pixel tested. The index y * 800 + x is not
    // bounds-checked, so the rectangle must lie within 800 x 600; an empty one gives false.
    std::vector<std::uint32_t> screen(800 * 600);
    KitReadScreen(screen.data());
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            if ((screen[y * 800 + x] & 0xFFFFFF) != 0) return true;
        }
    }
    return false;
}
