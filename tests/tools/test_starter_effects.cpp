// The effect pictures and sounds the starter interface writes, read back as the game reads
// them: each element's hit and each element's enemy bullet is in that element's colour, so that
// a fire blow, an ice card, a thunder spark and a wind ball look like what they are; the sound a boss's big
// attack opens with is a long rush set apart from the heroine's swings, and an enemy's volley
// leaves with a falling whistle, not a menu's blip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

TEST(StarterEffectPictures, EachElementsHitAndBulletIsInItsElementsColour) {
    const auto& game = StarterFolder<WriteStarterInterface>();
    ASSERT_FALSE(game.empty());
    // The hit sheet's rows 1 to 6 (particle kinds 11-16, 21-26, 31-36), each four cells of 96:
    // plain, fire, ice, thunder, wind, earth; and the enemy bullets of an element (their
    // subKind) in the cells of tama01 (64 square, four to a row) the game draws them from:
    // ice, thunder and wind in cells 5 to 7, earth in 2, dark in 3, fire from tama02's five
    // cells (96 square, as they pulse). The plain hit is nearly
    // white, the others near their element's hue.
    const struct {
        const char* sheet;
        const char* element;
        int x, y, w, h;
        float hue;  // -1: nearly white
    } cells[] = {{"hit02l.png", "plain", 0, 96, 384, 96, -1.0f},       {"hit02l.png", "fire", 0, 192, 384, 96, 10.0f},
                 {"hit02l.png", "ice", 0, 288, 384, 96, 205.0f},       {"hit02l.png", "thunder", 0, 384, 384, 96, 52.0f},
                 {"hit02l.png", "wind", 0, 480, 384, 96, 130.0f},      {"hit02l.png", "earth", 0, 576, 384, 96, 27.0f},
                 {"tama01.png", "ice bullet", 64, 64, 64, 64, 200.0f}, {"tama01.png", "thunder bullet", 128, 64, 64, 64, 60.0f},
                 {"tama01.png", "wind bullet", 192, 64, 64, 64, 135.0f}, {"tama01.png", "earth bullet", 128, 0, 64, 64, 35.0f},
                 {"tama01.png", "dark bullet", 192, 0, 64, 64, 275.0f},  {"tama02.png", "fire bullet", 0, 0, 480, 96, 20.0f}};
    for (const auto& c : cells) {
        SCOPED_TRACE(std::string(c.sheet) + " " + c.element);
        const int sheet = LoadSoftImageFile((game / "efect" / c.sheet).string().c_str());
        ASSERT_NE(sheet, -1);
        const Tint t = TintOf(sheet, c.x, c.y, c.w, c.h);
        if (c.hue < 0.0f) {
            EXPECT_LT(t.saturation, 0.25f) << "hue " << t.hue;
        } else {
            EXPECT_GT(t.saturation, 0.25f);
            EXPECT_LT(HueApart(t.hue, c.hue), 15.0f) << "hue " << t.hue;
        }
        DeleteSoftImage(sheet);
    }
}

// The samples of a generated sound file (16-bit mono PCM) found by name anywhere in the folder.
std::vector<int> SamplesOf(const std::filesystem::path& game, const std::string& name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        if (entry.path().filename() != name) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int> out;
        for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
            out.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
        return out;
    }
    return {};
}
// Sign changes per sample over [from, to) of the samples: the higher, the higher the pitch.
double CrossingRate(const std::vector<int>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return to > from + 1 ? static_cast<double>(n) / static_cast<double>(to - from) : 0.0;
}

TEST(StarterEffectSounds, ABossesBigAttackRoarsAndAVolleyWhistlesDown) {
    const auto& game = StarterFolder<WriteStarterInterface>();
    ASSERT_FALSE(game.empty());
    constexpr double kRate = 22050.0;
    // The rush of the Hi-Hi-iro Sword, Centuria Impact, the high-speed run and a boss's counter
    // (xwind) against the heroine's sword swing; the volleys of the bosses' skills against a
    // menu's blip, whose pitch stays.
    const struct {
        const char* file;
        double minSeconds, maxSeconds;
        bool falls;
    } sounds[] = {{"xwind.wav", 0.8, 1.5, false},
                  {"sword3.wav", 0.1, 0.3, false},
                  {"tama_w.wav", 0.1, 0.2, true},
                  {"tama_i.wav", 0.1, 0.2, true},
                  {"mgunmiu.wav", 0.1, 0.2, true}};
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.file);
        const std::vector<int> s = SamplesOf(game, sound.file);
        ASSERT_FALSE(s.empty());
        const double seconds = static_cast<double>(s.size()) / kRate;
        EXPECT_GE(seconds, sound.minSeconds);
        EXPECT_LE(seconds, sound.maxSeconds);
        if (sound.falls) {
            const std::size_t third = s.size() / 3;
            EXPECT_GT(CrossingRate(s, 0, third), 1.5 * CrossingRate(s, 2 * third, s.size()));
        }
    }
}

}  // namespace
