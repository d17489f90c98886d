#include "make-starter-data/common/textures.h"

#include <cstdint>

namespace {

constexpr int kSize = 64;

// A repeatable value 0..255 of a cell.
std::uint32_t Noise(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return (h ^ (h >> 16)) & 0xFFu;
}

std::uint32_t Rgb(int r, int g, int b) {
    const auto clamp = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

// Square paving stones, four by four, each a little lighter or darker.
std::uint32_t Paving(int x, int y) {
    if (x % 16 == 0 || y % 16 == 0) return Rgb(88, 84, 80);
    const int shade = static_cast<int>(Noise(x / 16, y / 16) % 24) - 12 + static_cast<int>(Noise(x, y) % 9);
    return Rgb(168 + shade, 160 + shade, 146 + shade);
}

// The concourse: light concrete slabs.
std::uint32_t Concrete(int x, int y) {
    if (y % 32 == 0) return Rgb(120, 120, 118);
    const int shade = static_cast<int>(Noise(x, y) % 14);
    return Rgb(186 + shade, 186 + shade, 180 + shade);
}

// Bricks in running bond.
std::uint32_t Brick(int x, int y) {
    const int row = y / 8;
    const int offset = (row % 2) * 8;
    if (y % 8 == 0 || (x + offset) % 16 == 0) return Rgb(196, 188, 170);
    const int shade = static_cast<int>(Noise((x + offset) / 16, row) % 30) - 15;
    return Rgb(150 + shade, 78 + shade / 2, 60 + shade / 2);
}

// A window: frame, four panes, a light reflection.
std::uint32_t Window(int x, int y) {
    if (x < 4 || y < 4 || x >= 60 || y >= 60 || (x >= 30 && x < 34) || (y >= 30 && y < 34)) return Rgb(60, 62, 70);
    if (x + y > 40 && x + y < 48) return Rgb(200, 224, 240);
    return Rgb(92 + y / 2, 130 + y / 3, 178);
}

// A shop front: an awning in stripes over a lit window.
std::uint32_t ShopFront(int x, int y) {
    if (y < 20) return (x / 8) % 2 == 0 ? Rgb(200, 60, 56) : Rgb(236, 230, 220);
    if (y < 24) return Rgb(70, 50, 40);
    if (x < 6 || x >= 58) return Rgb(120, 96, 80);
    return Rgb(238, 214, 150 - (y - 24));
}

// Grass and small leaves.
std::uint32_t Grass(int x, int y) {
    const int n = static_cast<int>(Noise(x, y) % 40);
    return Rgb(58 + n / 2, 120 + n, 52 + n / 3);
}

// The exit gates: a glowing arrow on blue.
std::uint32_t Gate(int x, int y) {
    const int dx = x - 32, dy = y - 32;
    // Pointing up: the shaft below, the head above.
    const bool arrow = (dy > -4 && dy < 14 && dx > -4 && dx < 4) || (dy <= -4 && dy > -18 && dx > -(18 + dy) && dx < (18 + dy));
    if (arrow) return Rgb(255, 250, 220);
    return Rgb(40 + y, 120 + y, 230);
}

// Tactile paving: yellow with rows of raised dots.
std::uint32_t GuideStrip(int x, int y) {
    const int dx = x % 16 - 8, dy = y % 16 - 8;
    if (dx * dx + dy * dy < 12) return Rgb(236, 204, 80);
    return Rgb(214, 180, 60);
}

constexpr WorldTextureRow kTextures[] = {
    {"st_paving.png", Paving},
    {"st_concrete.png", Concrete},
    {"st_brick.png", Brick},
    {"st_window.png", Window},
    {"st_shop.png", ShopFront},
    {"st_grass.png", Grass},
    {"st_gate.png", Gate},
    {"st_guide.png", GuideStrip},
};

}  // namespace

std::span<const WorldTextureRow> WorldTextures() { return kTextures; }

bool WriteWorldTextures(const std::string& folder, const std::string& modelFolder) {
    bool ok = true;
    for (const WorldTextureRow& row : kTextures) {
        ok = ok && WriteWorldTexture(folder, modelFolder + "\\" + row.file, kSize, kSize, row.pixel);
    }
    return ok;
}
