// The village and back-street pieces: materials, textures and the shapes the west stages are
// built from (see world/west/west_kit.h).
#include "make-starter-data/world/west/west_kit.h"
#include "make-starter-data/world/west/west.h"

#include <algorithm>
#include <cmath>

#include <cstdint>

#include "make-starter-data/common/room_files.h"

namespace {

// A repeatable value 0..255 of a cell.
std::uint32_t Hash(int x, int y) {
    // The casts to unsigned let negative coordinates and the large products wrap instead of
    // overflowing. The value depends on the cell alone, so every run paints the same textures.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 2246822519u + static_cast<std::uint32_t>(y) * 3266489917u;
    h = (h ^ (h >> 15)) * 668265263u;
    return (h ^ (h >> 13)) & 0xFFu;
}

// Packs the channels as 0xRRGGBB, so (90, 150, 60) gives 0x5A963C. Each channel is clamped before
// it is shifted; otherwise 260 would carry into its neighbour.
std::uint32_t Rgb(int r, int g, int b) {
    const auto clamp = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}
// A range of 30 gives -15..14, centred just below zero. The range must be above 0, because it is
// the divisor.
int Jitter(int x, int y, int range) { return static_cast<int>(Hash(x, y) % static_cast<std::uint32_t>(range)) - range / 2; }

// Packed earth with pebbles.
std::uint32_t Road(int x, int y) {
    // Two scales of noise are added: -15..14 for each pixel and -8..7 shared by an 8x8 patch,
    // which makes uneven ground rather than plain speckle.
    const int n = Jitter(x, y, 30) + Jitter(x / 8, y / 8, 16);
    // Five of the 256 hash values (0, 61, 122, 183, 244) divide by 61, so about one pixel in fifty
    // is a pebble.
    if (Hash(x * 3, y * 5) % 61 == 0) return Rgb(120, 110, 96);
    return Rgb(150 + n, 126 + n, 92 + n / 2);
}
// Grass in tufts.
std::uint32_t Grass(int x, int y) {
    // The noise goes whole into green but only by half and a third into red and blue, so the tufts
    // vary mainly in green.
    const int n = Jitter(x, y, 40) + Jitter(x / 4, y / 4, 20);
    return Rgb(72 + n / 2, 128 + n, 56 + n / 3);
}
// A flooded rice field: rows of seedlings over water.
std::uint32_t Paddy(int x, int y) {
    // Seedlings fill the top two pixels of every eight, four on and two off; y / 8 moves each row
    // along by one pixel so they don't line up in columns.
    if (y % 8 < 2 && (x + y / 8) % 6 < 4) return Rgb(90, 150, 60);
    const int n = Jitter(x, y, 14);
    return Rgb(96 + n, 118 + n, 110 + n);
}
// Square stone flags.
std::uint32_t Stone(int x, int y) {
    // In a 64-pixel texture the joints fall at 0, 21, 42 and 63, leaving three flags of 20 pixels
    // each way. The noise taken at x / 21, y / 21 gives each flag one tone of its own.
    if (x % 21 == 0 || y % 21 == 0) return Rgb(70, 70, 72);
    const int n = Jitter(x / 21, y / 21, 30) + Jitter(x, y, 10);
    return Rgb(150 + n, 148 + n, 142 + n);
}
// Weathered boards with grain.
std::uint32_t Planks(int x, int y) {
    if (x % 16 == 0) return Rgb(70, 46, 28);
    // The grain is a ramp of 0..8 down the board, started 7 pixels further on for each board so
    // that the marks don't run straight across the joints.
    const int n = Jitter(x / 16, y / 4, 20) + (y + x / 16 * 7) % 9;
    return Rgb(140 + n, 98 + n, 60 + n / 2);
}
// Old dark wood with a lattice of slats.
std::uint32_t DarkWood(int x, int y) {
    if (x % 8 < 2) return Rgb(40, 24, 16);
    const int n = Jitter(x / 8, y / 6, 16);
    return Rgb(92 + n, 58 + n, 36 + n / 2);
}
// White plaster between dark posts.
std::uint32_t Plaster(int x, int y) {
    // The posts take four pixels at both side edges, so two repeats next to each other show one
    // post eight pixels wide.
    if (x < 4 || x >= 60 || y < 3) return Rgb(60, 38, 24);
    const int n = Jitter(x, y, 10);
    return Rgb(226 + n, 220 + n, 204 + n);
}
// Grey roof tiles in rows.
std::uint32_t RoofTiles(int x, int y) {
    const int row = y / 8;
    if (y % 8 == 7) return Rgb(40, 42, 48);
    // The dark seam between tiles moves four pixels with each row. Over the eight rows of the
    // texture that makes 32, a multiple of 16, so the pattern repeats without a break.
    const int shade = (x + row * 4) % 16 < 2 ? -30 : Jitter(x / 16, row, 12);
    return Rgb(86 + shade, 90 + shade, 100 + shade);
}
// Tatami: straw weave with a dark border.
std::uint32_t Tatami(int x, int y) {
    if (y < 4 || y >= 60) return Rgb(40, 60, 36);
    const int weave = (x % 3 == 0) ? -14 : 0;
    return Rgb(190 + weave + Jitter(x, y, 8), 184 + weave, 120 + weave);
}
// The paper of a lantern in the colour (r, g, b) of its block, ribs across it a shade darker
// and a black band at either end, brightest down its middle.
std::uint32_t Lantern(int x, int y, int r, int g, int b) {
    if (y < 6 || y >= 58) return Rgb(30, 24, 20);
    if (y % 10 == 0) return Rgb(r * 2 / 3, g * 2 / 3, b * 2 / 3);
    // The glow is 40 at x = 32 and falls to 6 at x = 0. It stays positive across the 64 pixels, so
    // the edges are never darker than the base colour.
    const int glow = 40 - (x - 32) * (x - 32) / 30;
    return Rgb(std::min(255, r + glow), std::min(255, g + glow), std::min(255, b + glow / 2));
}
// Red in the first block and the quarter's ways, white in the second, amber in the third,
// indigo in the fourth.
std::uint32_t LanternPaper(int x, int y) { return Lantern(x, y, 220, 70, 40); }
std::uint32_t WhiteLanternPaper(int x, int y) { return Lantern(x, y, 215, 208, 180); }
std::uint32_t AmberLanternPaper(int x, int y) { return Lantern(x, y, 215, 150, 30); }
std::uint32_t IndigoLanternPaper(int x, int y) { return Lantern(x, y, 60, 80, 200); }
// Shoji: paper panes in a wooden grid.
std::uint32_t Shoji(int x, int y) {
    if (x % 16 < 2 || y % 21 < 2) return Rgb(110, 78, 48);
    return Rgb(236, 230, 206);
}
// Bark.
std::uint32_t Bark(int x, int y) {
    const int n = Jitter(x / 3, y, 30);
    return Rgb(88 + n, 62 + n, 40 + n / 2);
}
// Leaves.
std::uint32_t Leaves(int x, int y) {
    const int n = Jitter(x, y, 50);
    return Rgb(40 + n / 3, 96 + n, 42 + n / 3);
}
// The gates of the exits: a dark way through with a lit paper sign above.
std::uint32_t GateSign(int x, int y) {
    if (y < 14) {
        // The two slanted limits cut an upright triangle: one pixel at y = 4 (x = 32), widening by
        // two each row to 13 pixels at y = 10.
        const bool arrow = y > 3 && y < 11 && x > 24 && x < 40 && (x - 24 > 11 - y) && (40 - x > 11 - y);
        return arrow ? Rgb(200, 30, 20) : Rgb(244, 232, 196);
    }
    // The added brightness is 0 in the middle and 32 at the left edge, so the way through is
    // darkest at its centre.
    const int d = (x - 32) * (x - 32) / 32;
    return Rgb(36 + d, 30 + d, 40 + d);
}

// Pairs each file name with the function that paints it. WriteWestTextures writes these rows, and
// AddWestPalette names the same files in its materials, so a renamed file must change in both
// places.
constexpr struct {
    const char* file;
    TexturePixel pixel;
} kWestTextures[] = {
    {"we_road.png", Road},     {"we_grass.png", Grass},   {"we_paddy.png", Paddy},       {"we_stone.png", Stone},
    {"we_planks.png", Planks}, {"we_darkwood.png", DarkWood}, {"we_plaster.png", Plaster}, {"we_roof.png", RoofTiles},
    {"we_tatami.png", Tatami}, {"we_lantern.png", LanternPaper}, {"we_shoji.png", Shoji}, {"we_bark.png", Bark},
    {"we_leaves.png", Leaves}, {"we_gate.png", GateSign}, {"we_lantern2.png", WhiteLanternPaper},
    {"we_lantern3.png", AmberLanternPaper}, {"we_lantern4.png", IndigoLanternPaper},
};
// Ordered by block: index 0 is block 1.
constexpr const char* kLanternFiles[] = {"we_lantern.png", "we_lantern2.png", "we_lantern3.png", "we_lantern4.png"};

}  // namespace

// Registers the materials in the field order of WestPalette and keeps the number the writer gives
// each. The shapes below refer to materials only by these numbers, so the palette has to come from
// the same writer and be made before them.
WestPalette AddWestPalette(MqoWriter& m, int block) {
    WestPalette p{};
    // Textured materials share a white base colour and differ only in name, file and emissive
    // strength.
    const auto tex = [&](const char* name, const char* file, float emissive) {
        return m.Material({name, 1.0f, 1.0f, 1.0f, 0.85f, 0.6f, emissive, file});
    };
    p.road = tex("road", "we_road.png", 0.25f);
    p.grass = tex("grass", "we_grass.png", 0.25f);
    p.paddy = tex("paddy", "we_paddy.png", 0.25f);
    p.stone = tex("stone", "we_stone.png", 0.25f);
    p.planks = tex("planks", "we_planks.png", 0.25f);
    p.darkwood = tex("darkwood", "we_darkwood.png", 0.2f);
    p.plaster = tex("plaster", "we_plaster.png", 0.3f);
    p.roof = tex("roof", "we_roof.png", 0.2f);
    p.tatami = tex("tatami", "we_tatami.png", 0.3f);
    // The range check comes before the lookup, so block 0 or 5 takes index 0 instead of reading
    // outside the four names, while block 3 takes index 2.
    p.lantern = tex("lantern", kLanternFiles[block >= 1 && block <= 4 ? block - 1 : 0], 0.9f);
    p.glow = m.Material({"glow", 1.0f, 0.72f, 0.4f, 0.8f, 0.6f, 1.0f, nullptr, 0.7f});
    p.shoji = tex("shoji", "we_shoji.png", 0.5f);
    p.bark = tex("bark", "we_bark.png", 0.2f);
    p.leaves = tex("leaves", "we_leaves.png", 0.2f);
    p.gate = tex("gate", "we_gate.png", 0.6f);
    p.dark = m.Material({"doorway", 0.1f, 0.08f, 0.1f, 0.8f, 0.6f, 0.05f});
    p.collision = m.Material({"collision", 0.5f, 0.5f, 0.5f, 0.8f, 0.6f});
    p.lamplight = m.Material({"lamplight", 1.0f, 0.7f, 0.4f, 0.8f, 0.6f, 1.0f, nullptr, 0.3f});
    return p;
}

namespace {

// One house: the ground storey of dark lattice, the upper storey of plaster, a roof slab that
// overhangs the front, and a short eave of lantern red over the door now and then.
void House(MqoWriter& m, const WestPalette& p, WorldPoint lo, WorldPoint hi, bool alongZ, float away, int n) {
    // Both storeys share this height, so the plaster starts exactly where the lattice ends.
    const float mid = lo.y + (hi.y - lo.y) * 0.5f;
    m.Box(p.darkwood, lo, {hi.x, mid, hi.z}, false, kStageCell);
    m.Box(p.plaster, {lo.x, mid, lo.z}, hi, false, kStageCell);
    const float over = 500.0f;
    WorldPoint rlo{lo.x, hi.y, lo.z}, rhi{hi.x, hi.y + 250.0f, hi.z};
    if (alongZ) {
        // With `away` positive the house lies on the plus side of its front, so the lane side is
        // the low one and the roof grows that way: a front at 3000 gets a roof from 2500. The
        // other sides stay flush, so neighbouring roofs don't run into each other.
        if (away > 0) rlo.x -= over; else rhi.x += over;
    } else {
        if (away > 0) rlo.z -= over; else rhi.z += over;
    }
    m.Box(p.roof, rlo, rhi, true, kStageCell);
    // The ridge, a little higher along the middle of the roof.
    const WorldPoint c{(lo.x + hi.x) * 0.5f, hi.y + 250.0f, (lo.z + hi.z) * 0.5f};
    if (alongZ) m.Box(p.roof, {c.x - 400, c.y, lo.z}, {c.x + 400, c.y + 400, hi.z});
    else m.Box(p.roof, {lo.x, c.y, c.z - 400}, {hi.x, c.y + 400, c.z + 400});
    // A doorway curtain of shoji at the front of every second house.
    if (n % 2 == 0) {
        const float w = 900.0f;
        if (alongZ) {
            // The curtain hangs 10 units out from the front wall, because in the wall's own plane
            // the two surfaces would flicker.
            const float x = away > 0 ? lo.x - 10.0f : hi.x + 10.0f;
            const float z = (lo.z + hi.z) * 0.5f - w * 0.5f;
            if (away > 0) m.Panel(p.shoji, {x, 0, z}, {0, 2000, 0}, {0, 0, w});
            else m.Panel(p.shoji, {x, 0, z}, {0, 0, w}, {0, 2000, 0});
        } else {
            const float z = away > 0 ? lo.z - 10.0f : hi.z + 10.0f;
            const float x = (lo.x + hi.x) * 0.5f - w * 0.5f;
            if (away > 0) m.Panel(p.shoji, {x, 0, z}, {0, 2000, 0}, {w, 0, 0});
            else m.Panel(p.shoji, {x, 0, z}, {w, 0, 0}, {0, 2000, 0});
        }
    }
}

}  // namespace

// Cuts the side into houses 3000 wide and ends the last one at `to`: 0 to 7000 gives 0-3000,
// 3000-6000 and 6000-7000. The count n picks both the height step and which houses get a curtain,
// so the same arguments always build the same row.
void WestHouseRow(MqoWriter& m, const WestPalette& p, bool alongZ, float front, float away, float from, float to,
                  float depth, float height) {
    const float width = 3000.0f;
    int n = 0;
    // The one-unit allowance keeps float rounding from adding a paper-thin house at the end.
    for (float a = from; a < to - 1.0f; a += width, ++n) {
        const float b = a + width < to ? a + width : to;
        // Heights repeat as full, 400 lower and 800 lower, so `height` has to be well above 800.
        const float h = height - 400.0f * static_cast<float>(n % 3);
        // Orders the two depth limits low to high for either sign of `away`, as the boxes take a
        // low and a high corner.
        const float f0 = away > 0 ? front : front - depth, f1 = away > 0 ? front + depth : front;
        if (alongZ) House(m, p, {f0, 0, a}, {f1, h, b}, true, away, n);
        else House(m, p, {a, 0, f0}, {b, h, f1}, false, away, n);
    }
}

// Makes a single box for the whole row, on the same ground as the drawn walls but at full height
// throughout. The lower houses are therefore covered up to 800 above their walls, while the roofs
// and their overhang are left out.
void WestHouseRowBlocks(MqoWriter& m, int material, bool alongZ, float front, float away, float from, float to,
                        float depth, float height) {
    const float f0 = away > 0 ? front : front - depth, f1 = away > 0 ? front + depth : front;
    if (alongZ) m.Box(material, {f0, 0, from}, {f1, height, to});
    else m.Box(material, {from, 0, f0}, {to, height, f1});
}

void WestLanternPost(MqoWriter& m, const WestPalette& p, float x, float z, float y) {
    m.Box(p.darkwood, {x - 60, y, z - 60}, {x + 60, y + 2400, z + 60});
    // The arm reaches out toward +x only, and the lantern's frame hangs from its underside.
    m.Box(p.darkwood, {x - 60, y + 2300, z - 60}, {x + 400, y + 2400, z + 60});
    m.Box(p.darkwood, {x + 180, y + 2250, z - 160}, {x + 420, y + 2300, z + 160});
}

// `at` is the foot of the post, the same point given to WestLanternPost. The box is centred 300
// out along the arm, under the middle of the frame, and its top at 2250 meets the frame's
// underside. Changing the arm or frame means changing these offsets too.
GlowBox WestLanternLight(WorldPoint at) {
    return {{at.x + 150, at.y + 1750, at.z - 150}, {at.x + 450, at.y + 2250, at.z + 150}};
}

// Everything scales with `size` and stands on y = 0. The trunk is 1.1 sizes high, which ends
// inside the crown or the lowest pine tier, so its top is hidden.
void WestTree(MqoWriter& m, const WestPalette& p, float x, float z, float size, bool pine) {
    m.Column(p.bark, {x, 0, z}, size * 0.12f, size * 1.1f, 6);
    if (pine) {
        for (int k = 0; k < 3; ++k) {
            // For size 1000 the three tiers have half-widths 800, 600 and 400 and start at heights
            // 800, 1350 and 1900, each 450 thick.
            const float r = size * (0.8f - 0.2f * static_cast<float>(k));
            const float y = size * (0.8f + 0.55f * static_cast<float>(k));
            m.Box(p.leaves, {x - r, y, z - r}, {x + r, y + size * 0.45f, z + r}, true);
        }
    } else {
        m.Box(p.leaves, {x - size * 0.7f, size * 0.9f, z - size * 0.7f}, {x + size * 0.7f, size * 2.0f, z + size * 0.7f}, true);
    }
}

// The direction comes from an exact comparison of z0 and z1, so pass the same value for a fence
// along x. Otherwise it runs along z at x0, and x1 is not read. Start must not be beyond end, or
// no posts are placed.
void WestFence(MqoWriter& m, const WestPalette& p, float x0, float z0, float x1, float z1) {
    const bool alongX = z0 == z1;
    if (alongX) {
        m.Box(p.planks, {x0, 500, z0 - 30}, {x1, 620, z0 + 30});
        // Posts stand every 1000 from the start, and the end gets one only when the length is a
        // multiple of that: 0 to 2500 has posts at 0, 1000 and 2000.
        for (float x = x0; x <= x1; x += 1000.0f) m.Box(p.darkwood, {x - 50, 0, z0 - 50}, {x + 50, 800, z0 + 50});
    } else {
        m.Box(p.planks, {x0 - 30, 500, z0}, {x0 + 30, 620, z1});
        for (float z = z0; z <= z1; z += 1000.0f) m.Box(p.darkwood, {x0 - 50, 0, z - 50}, {x0 + 50, 800, z + 50});
    }
}

void WestGate(MqoWriter& m, const WestPalette& p, float x, float z, bool alongZ, float y) {
    // The opening is 2600 wide and 3000 high. The posts stand wholly outside it, and the lintel
    // reaches 250 past each of them.
    const float half = 1300.0f, h = 3000.0f;
    if (alongZ) {
        m.Box(p.darkwood, {x - 150, y, z - half - 250}, {x + 150, y + h, z - half});
        m.Box(p.darkwood, {x - 150, y, z + half}, {x + 150, y + h, z + half + 250});
        m.Box(p.roof, {x - 400, y + h, z - half - 500}, {x + 400, y + h + 300, z + half + 500}, true);
        // Two panels 40 apart take their edges in opposite order, which turns them opposite ways,
        // so the opening can be seen from either side of the wall.
        m.Panel(p.gate, {x - 20, y, z - half}, {0, h, 0}, {0, 0, 2 * half});
        m.Panel(p.gate, {x + 20, y, z - half}, {0, 0, 2 * half}, {0, h, 0});
    } else {
        m.Box(p.darkwood, {x - half - 250, y, z - 150}, {x - half, y + h, z + 150});
        m.Box(p.darkwood, {x + half, y, z - 150}, {x + half + 250, y + h, z + 150});
        m.Box(p.roof, {x - half - 500, y + h, z - 400}, {x + half + 500, y + h + 300, z + 400}, true);
        m.Panel(p.gate, {x - half, y, z - 20}, {0, h, 0}, {2 * half, 0, 0});
        m.Panel(p.gate, {x - half, y, z + 20}, {2 * half, 0, 0}, {0, h, 0});
    }
}

// `size` is half the lower crate's width. For 500 the lower crate is 1000 each way, and the upper
// one is 600 each way and sits 50 off centre toward -x and -z.
void WestCrate(MqoWriter& m, const WestPalette& p, float x, float z, float size) {
    m.Box(p.planks, {x - size, 0, z - size}, {x + size, size * 2.0f, z + size});
    m.Box(p.darkwood, {x - size * 0.7f, size * 2.0f, z - size * 0.7f}, {x + size * 0.5f, size * 3.2f, z + size * 0.5f});
}

void WestSaveStone(MqoWriter& m, const WestPalette& p, float x, float z, float y) {
    // The glowing disc is 10 higher but 40 smaller in radius than the stone, so it shows on top
    // with a ring of stone around it.
    m.Column(p.glow, {x, y, z}, 300.0f, 20.0f, 12);
    m.Column(p.stone, {x, y, z}, 340.0f, 10.0f, 12);
}

// The numbers continue from whatever the writer already holds, which is why this comes after
// AddWestPalette. The shapes that take a HallPalette need both to come from the same writer.
HallPalette AddHallPalette(MqoWriter& m) {
    HallPalette h{};
    const auto flat = [&](const char* name, float r, float g, float b, float emissive) {
        return m.Material({name, r, g, b, 0.85f, 0.6f, emissive});
    };
    h.bokken = flat("bokken", 0.9f, 0.76f, 0.5f, 0.6f);
    h.rack = flat("rack", 0.2f, 0.11f, 0.06f, 0.1f);
    h.rope = flat("rope", 0.86f, 0.74f, 0.42f, 0.4f);
    h.paper = flat("streamer", 0.98f, 0.98f, 0.95f, 0.7f);
    // The only textured material here. Its file is not among kWestTextures, so WriteWestTextures
    // does not write it.
    h.scroll = m.Material({"scroll", 1.0f, 1.0f, 1.0f, 0.85f, 0.6f, 0.7f, kDojoScrollFile});
    h.mounting = flat("mounting", 0.24f, 0.3f, 0.28f, 0.2f);
    h.tray = flat("tray", 0.72f, 0.1f, 0.07f, 0.35f);
    h.porcelain = flat("porcelain", 0.95f, 0.94f, 0.9f, 0.55f);
    h.food = flat("food", 0.95f, 0.55f, 0.28f, 0.45f);
    h.greens = flat("sakaki", 0.16f, 0.42f, 0.2f, 0.25f);
    h.cushion = flat("cushion", 0.52f, 0.14f, 0.3f, 0.3f);
    h.screen = flat("gold leaf", 0.9f, 0.72f, 0.3f, 0.45f);
    return h;
}

namespace {

// A practice sword standing on its tip at (x, y, z), `length` long: the pale blade, a dark
// guard, the grip above it.
void StandingSword(MqoWriter& m, const HallPalette& h, float x, float y, float z, float length) {
    // The blade takes seven tenths of the length: a sword of 1000 standing at y = 110 has its
    // guard at 810 and ends at 1110.
    const float guard = y + length * 0.7f;
    m.Box(h.bokken, {x - 20, y, z - 22}, {x + 20, guard, z + 22});
    m.Box(h.rack, {x - 45, guard, z - 45}, {x + 45, guard + 25, z + 45});
    m.Box(h.bokken, {x - 17, guard + 25, z - 17}, {x + 17, y + length, z + 17});
}
// A practice sword lying along z on pegs at height y, from z0 to z1, the grip toward `gripAt1`.
void LyingSword(MqoWriter& m, const HallPalette& h, float x, float y, float z0, float z1, bool gripAt1) {
    // The guard always fills [guard, guard + 25], so whichever part lies on its plus side starts
    // 25 later. With z 0 to 1000 and the grip at z0, the grip is 0-300, the guard 300-325 and the
    // blade 325-1000. z0 must be below z1.
    const float length = z1 - z0, guard = gripAt1 ? z0 + length * 0.7f : z1 - length * 0.7f;
    const float blade0 = gripAt1 ? z0 : guard + 25.0f, blade1 = gripAt1 ? guard : z1;
    const float grip0 = gripAt1 ? guard + 25.0f : z0, grip1 = gripAt1 ? z1 : guard;
    m.Box(h.bokken, {x - 22, y, blade0}, {x + 22, y + 40, blade1});
    m.Box(h.rack, {x - 45, y - 25, guard}, {x + 45, y + 65, guard + 25});
    m.Box(h.bokken, {x - 17, y + 3, grip0}, {x + 17, y + 37, grip1});
}

}  // namespace

// The offsets from the wall are fixed, and the pegs reach 250 out, so a smaller `depth` lets them
// stick out of the frame. The height should be above 1700 to keep the lower pegs clear of the
// standing swords, whose tops are at 1110.
void WestSwordRack(MqoWriter& m, const HallPalette& h, float wall, float depth, float z0, float z1, float height) {
    const float post = 70.0f, front = wall + depth;
    m.Box(h.rack, {wall, 0, z0}, {front, height, z0 + post});
    m.Box(h.rack, {wall, 0, z1 - post}, {front, height, z1});
    m.Box(h.rack, {wall, height - 60, z0}, {front, height, z1});
    m.Box(h.rack, {wall, 0, z0 + post}, {front - 20, 110, z1 - post});          // the tray they stand in
    m.Box(h.rack, {wall + 60, 860, z0 + post}, {wall + 150, 930, z1 - post});  // the rail they lean on
    constexpr int kStanding = 7;
    // The space between the posts is split into seven equal parts with a sword in the middle of
    // each. With z 0 to 2240 the pitch is 300 and the first sword stands at 220.
    const float pitch = (z1 - z0 - 2.0f * post) / static_cast<float>(kStanding);
    for (int k = 0; k < kStanding; ++k) {
        // The foot height of 110 is the top of the tray, and 175 from the wall puts the grips just
        // in front of the rail, which ends at 150.
        StandingSword(m, h, wall + 175.0f, 110.0f, z0 + post + pitch * (static_cast<float>(k) + 0.5f), 1000.0f);
    }
    for (int row = 0; row < 2; ++row) {
        const float y = height - 550.0f + 250.0f * static_cast<float>(row);
        for (const float zp : {z0 + 200.0f, z1 - 200.0f}) m.Box(h.rack, {wall, y - 40, zp - 25}, {wall + 250, y, zp + 25});
        // The two lying swords point opposite ways: the lower has its grip toward z1, the upper
        // toward z0.
        LyingSword(m, h, wall + 190.0f, y, z0 + post + 40.0f, z1 - post - 40.0f, row == 0);
    }
}

void WestShrineShelf(MqoWriter& m, const WestPalette& p, const HallPalette& h, float wall, float x0, float x1,
                     float y0, float y1, float depth) {
    const float front = wall - depth, cx = (x0 + x1) * 0.5f;
    m.Box(h.bokken, {x0, y0, front}, {x1, y0 + 60, wall}, true);
    for (const float x : {x0 + 180.0f, x1 - 240.0f}) m.Box(h.bokken, {x, y0 - 300, wall - 260}, {x + 60, y0, wall});
    // The shrine: a base, a pale body with a dark door, a gabled roof.
    const float base = y0 + 60, body = base + 50, eave = std::min(y1, body + 290), ridge = eave + 170;
    m.Box(h.bokken, {cx - 450, base, front + 60}, {cx + 450, body, wall - 20});
    m.Box(h.bokken, {cx - 300, body, front + 140}, {cx + 300, eave, wall - 40});
    m.Box(h.rack, {cx - 110, body + 30, front + 130}, {cx + 110, eave - 30, front + 140});
    const float ef = front + 70, eb = wall - 10, rz = (ef + eb) * 0.5f, half = 390.0f;
    // Both slopes rise from their eave to the same line at rz, so they meet at the ridge without a
    // gap.
    const WorldPoint across{2 * half, 0, 0}, upFront{0, ridge - eave, rz - ef}, upBack{0, ridge - eave, rz - eb};
    m.Panel(p.roof, {cx - half, eave, ef}, upFront, across);
    m.Panel(p.roof, {cx - half, eave, eb}, across, upBack);
    m.Panel(p.roof, {cx - half, eave, ef}, across, upFront);  // the eaves seen from below
    m.Panel(p.roof, {cx - half, eave, eb}, upBack, across);
    for (const float x : {cx - 300.0f, cx + 300.0f}) {
        // Closes the gable ends over the body. The tip stops 40 below the ridge to stay under the
        // roof.
        const WorldPoint a{x, eave, front + 140}, b{x, eave, wall - 40}, c{x, ridge - 40, rz};
        m.TriangleBothFaces(h.bokken, a, c, b);
    }
    // Evergreen sprigs in white vases either side.
    for (const float x : {cx - 640.0f, cx + 640.0f}) {
        // The vase is 150 tall, exactly where the sprig starts.
        m.Column(h.porcelain, {x, base, wall - 200}, 55.0f, 150.0f, 6);
        m.Box(h.greens, {x - 110, base + 150, wall - 290}, {x + 110, base + 400, wall - 110});
    }
    // The straw rope sagging along the front under the shelf, white paper zigzags hanging from it.
    constexpr int kRopeSegments = 8;
    const float seg = (x1 - x0 - 160.0f) / static_cast<float>(kRopeSegments), sag = 110.0f;
    const auto ropeY = [&](float x) {
        const float t = (x - cx) / ((x1 - x0) * 0.5f);
        // A parabola: t is -1 and 1 at the shelf's ends and 0 in the middle, so the rope's centre
        // line hangs 50 below the shelf at the ends and 160 below at the middle.
        return y0 - 50.0f - sag * (1.0f - t * t);
    };
    for (int k = 0; k < kRopeSegments; ++k) {
        const float a = x0 + 80.0f + seg * static_cast<float>(k), y = ropeY(a + seg * 0.5f);
        // Each straight piece takes the curve's height at its own middle and runs 10 into the
        // next, which hides the joints between the steps.
        m.Box(h.rope, {a, y - 40, front + 5}, {a + seg + 10, y + 40, front + 75}, true);
    }
    // The streamers stand at fixed distances from the centre and reach 830 out, so the shelf needs
    // to be at least 1660 wide to stay above them all.
    for (const float x : {cx - 760.0f, cx - 260.0f, cx + 260.0f, cx + 760.0f}) {
        float y = ropeY(x) - 40.0f;
        // Each strip is 95 long but the next starts only 90 lower, so they overlap by 5 while
        // shifting 30 left and right in turn.
        for (int k = 0; k < 3; ++k, y -= 90.0f) {
            const float shift = k % 2 == 0 ? -30.0f : 30.0f;
            m.Box(h.paper, {x + shift - 40, y - 95, front}, {x + shift + 40, y, front + 10});
        }
    }
}

void WestHangingScroll(MqoWriter& m, const HallPalette& h, float wall, float z, float width, float y0, float y1) {
    const float half = width * 0.5f;
    m.Box(h.mounting, {wall, y0, z - half - 70}, {wall + 12, y1, z + half + 70});
    // The paper lies 2 in front of the mounting to keep the surfaces apart. Its width runs toward
    // -z, which turns its face into the room. A margin of 110 is left above and below, so y1 - y0
    // must exceed 220.
    m.Panel(h.scroll, {wall + 14, y0 + 110, z + half}, {0, 0, -width}, {0, y1 - y0 - 220, 0});
    m.Box(h.rack, {wall, y1 - 40, z - half - 110}, {wall + 45, y1, z + half + 110});
    m.Box(h.rack, {wall, y0 - 50, z - half - 130}, {wall + 55, y0, z + half + 130}, true);
    m.Box(h.rack, {wall, y1 + 200, z - 25}, {wall + 30, y1 + 250, z + 25});  // the nail
    for (const float s : {-1.0f, 1.0f}) {  // the cord up to it
        // Each side of the cord is a sliver 30 wide at the rod that narrows to a point at the
        // middle of the nail, 225 above.
        const WorldPoint a{wall + 20, y1, z + s * (half - 60)}, b{wall + 20, y1, z + s * (half - 90)}, c{wall + 20, y1 + 225, z};
        m.TriangleBothFaces(h.rack, a, b, c);
    }
}

// The boards lie 4 above the floor so the two don't flicker. Those at z0 and z1 take the full
// width, and the other two fit between them, so no corner is covered twice. The area must be more
// than 180 deep.
void WestTrainingFloorEdge(MqoWriter& m, const HallPalette& h, float x0, float x1, float z0, float z1) {
    constexpr float kWide = 90.0f, kUp = 4.0f;
    m.Panel(h.bokken, {x0, kUp, z0}, {0, 0, kWide}, {x1 - x0, 0, 0});
    m.Panel(h.bokken, {x0, kUp, z1 - kWide}, {0, 0, kWide}, {x1 - x0, 0, 0});
    m.Panel(h.bokken, {x0, kUp, z0 + kWide}, {0, 0, z1 - z0 - 2 * kWide}, {kWide, 0, 0});
    m.Panel(h.bokken, {x1 - kWide, kUp, z0 + kWide}, {0, 0, z1 - z0 - 2 * kWide}, {kWide, 0, 0});
}

// The floor is taken to be y = 0 for legs and cushions; lo.y is not read. `seats` counts one long
// side, must be above 0 as it divides the length, and gives twice that many places.
void WestFeastTable(MqoWriter& m, const WestPalette& p, const HallPalette& h, WorldPoint lo, WorldPoint hi, int seats) {
    const float top = hi.y, zc = (lo.z + hi.z) * 0.5f, halfDepth = (hi.z - lo.z) * 0.5f;
    m.Box(p.planks, {lo.x, top - 60, lo.z}, {hi.x, top, hi.z}, true, kStageCell);
    for (const float x : {lo.x + 60.0f, hi.x - 140.0f}) m.Box(p.darkwood, {x, 0, lo.z + 60}, {x + 80, top - 60, hi.z - 60});
    const float pitch = (hi.x - lo.x) / static_cast<float>(seats);
    for (int k = 0; k < seats; ++k) {
        const float x = lo.x + pitch * (static_cast<float>(k) + 0.5f);
        for (const float side : {-1.0f, 1.0f}) {
            // Measured from the table's edge: the cushion's centre is 350 outside it, leaving a
            // gap of 90, and the tray's centre is 160 inside, leaving a rim of 30.
            const float cz = zc + side * (halfDepth + 350.0f), tz = zc + side * (halfDepth - 160.0f);
            m.Box(h.cushion, {x - 260, 0, cz - 260}, {x + 260, 70, cz + 260});
            m.Box(h.tray, {x - 200, top, tz - 130}, {x + 200, top + 30, tz + 130});
            m.Column(h.porcelain, {x - 90, top + 30, tz}, 65.0f, 70.0f, 5);                    // a bowl
            m.Box(h.porcelain, {x + 10, top + 30, tz - 75}, {x + 160, top + 45, tz + 75});     // a square dish
            m.Box(h.food, {x + 40, top + 45, tz - 35}, {x + 130, top + 90, tz + 35});          // and what is on it
        }
    }
    // Flasks stand on the borders between places, one fewer than the seats: a table from 0 to 4000
    // with four seats has places at 500, 1500, 2500 and 3500 and flasks at 1000, 2000 and 3000.
    for (int k = 1; k < seats; ++k) {  // sake flasks down the middle
        const float x = lo.x + pitch * static_cast<float>(k);
        m.Column(h.porcelain, {x, top, zc}, 55.0f, 170.0f, 5);
        m.Box(h.porcelain, {x - 22, top + 170, zc - 22}, {x + 22, top + 240, zc + 22});
    }
}

void WestFoldingScreen(MqoWriter& m, const HallPalette& h, float x0, float x1, float z, float height, int panels) {
    const float w = (x1 - x0) / static_cast<float>(panels);
    // Even edges stand at z and odd ones 100 nearer -z, which makes the zigzag. Neighbouring
    // panels get their shared edge from the same call, so they always meet.
    const auto edge = [&](int k) { return WorldPoint{x0 + w * static_cast<float>(k), 0, z - (k % 2 == 0 ? 0.0f : 100.0f)}; };
    // There is one more post than panels, so the last turn draws its post and leaves before a
    // panel. `panels` must be above 0.
    for (int k = 0; k <= panels; ++k) {
        const WorldPoint e = edge(k);
        m.Box(h.rack, {e.x - 15, 0, e.z - 15}, {e.x + 15, height + 20, e.z + 15});
        if (k == panels) break;
        const WorldPoint p0 = e, p1 = edge(k + 1), p2{p1.x, height, p1.z}, p3{p0.x, height, p0.z};
        m.TriangleBothFaces(h.screen, p0, p3, p2);
        m.TriangleBothFaces(h.screen, p0, p2, p1);
    }
}

// `ok &&` skips the remaining textures once one write has failed, so false can leave some files
// written and others not.
bool WriteWestTextures(const std::string& folder, const std::string& modelFolder) {
    bool ok = true;
    for (const auto& row : kWestTextures) {
        // The painters have their borders and centres set for 64 by 64 pixels, such as the edge at
        // 60 and the middle at 32, so another size would need changes in them.
        ok = ok && WriteWorldTexture(folder, modelFolder + "\\" + row.file, 64, 64, row.pixel);
    }
    return ok;
}
