#pragma once
// The shared set-up of the tests that draw headless into the back buffer and read it back: the
// kit started once per suite in an 800 x 600 window, every test from ResetGameState(), and the
// screen and camera helpers those tests use.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/kit_suite.h"

// 0xRRGGBB, the form the screen read-back gives.
constexpr std::uint32_t Rgb(int r, int g, int b) {
    return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}
// The colour (0xRRGGBB) of the back buffer at (x, y) as last drawn.
std::uint32_t Pixel(int x, int y);
// How many pixels of (x1, y1)-(x2, y2), right and bottom exclusive, are the red of the game's
// warning text (red above 200, green and blue below 100).
int RedPixels(int x1, int y1, int x2, int y2);
// An 8 x 8 image of one opaque colour (0xRRGGBB).
int FlatImage(std::uint32_t rgb);

// The kit in an 800 x 600 window, started for the suite and shut down after it.
class DrawingFixture : public KitSuiteTest {
protected:
    // Every test starts from ResetGameState(); a fixture adds its own set-up after this.
    void SetUp() override;

    // Drawing goes to the back buffer with blending off, cleared to black.
    static void Clear();
    // The kit's 3D view without fog: a 1.0472 rad perspective over 50-60,000 units, the eye at
    // (0, 0, -1000) looking at the origin, so the origin falls on the centre of the screen. The
    // game's CameraPosition is left to the test.
    static void LookAtTheOrigin();
    // The colour of the centre pixel (400, 300).
    static std::uint32_t Centre() { return Pixel(400, 300); }
    // Whether anything but black lies in (x1, y1)-(x2, y2), right and bottom exclusive.
    static bool AnythingIn(int x1, int y1, int x2, int y2);
};
