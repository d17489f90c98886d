// The effect pictures the starter interface writes, read back as the game reads them: each row
// of the hit sheet is the hit of its element in that element's colour, so that a fire blow, an
// ice card and a thunder spark look like what they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "make-starter-data/starter_data.h"
#include "platform/kit_softimage.h"
#include "support/starter_folder.h"

namespace {

// The hue (degrees) and saturation (0..1) of the cells' colour, each pixel weighted by its alpha.
struct Tint {
    float hue, saturation;
};
Tint TintOf(int image, int x0, int y0, int w, int h) {
    double r = 0, g = 0, b = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint32_t p = GetSoftImagePixel(image, x, y);
            const double a = ((p >> 24) & 255) / 255.0;
            r += a * ((p >> 16) & 255);
            g += a * ((p >> 8) & 255);
            b += a * (p & 255);
        }
    }
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi <= 0.0 || hi == lo) return {0.0f, 0.0f};
    double hue = 0.0;
    if (hi == r) hue = 60.0 * std::fmod((g - b) / (hi - lo) + 6.0, 6.0);
    else if (hi == g) hue = 60.0 * ((b - r) / (hi - lo) + 2.0);
    else hue = 60.0 * ((r - g) / (hi - lo) + 4.0);
    return {static_cast<float>(hue), static_cast<float>((hi - lo) / hi)};
}

float HueApart(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360.0f - d);
}

TEST(StarterEffectPictures, EachRowOfTheHitSheetIsItsElementsColour) {
    const auto& game = StarterFolder<WriteStarterInterface>();
    ASSERT_FALSE(game.empty());
    const int sheet = LoadSoftImageFile((game / "efect" / "hit02l.png").string().c_str());
    ASSERT_NE(sheet, -1);
    // Rows 1 to 6 (particle kinds 11-16, 21-26, 31-36): plain, fire, ice, thunder, wind, earth;
    // the plain hit is nearly white, the others near their element's hue.
    const struct {
        const char* element;
        int row;
        float hue;  // -1: nearly white
    } rows[] = {{"plain", 1, -1.0f}, {"fire", 2, 10.0f},   {"ice", 3, 205.0f},
                {"thunder", 4, 52.0f}, {"wind", 5, 130.0f}, {"earth", 6, 27.0f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.element);
        const Tint t = TintOf(sheet, 0, r.row * 96, 384, 96);
        if (r.hue < 0.0f) {
            EXPECT_LT(t.saturation, 0.25f) << "hue " << t.hue;
        } else {
            EXPECT_GT(t.saturation, 0.25f);
            EXPECT_LT(HueApart(t.hue, r.hue), 15.0f) << "hue " << t.hue;
        }
    }
    DeleteSoftImage(sheet);
}

}  // namespace
