// The scenery of the west rooms: far views 1 (wooded hills at dusk), 8 (mountain ridges at dusk) and
// 11 (the morning sky over the hills), the prop sets of the village (26, 25, 28) and of the
// back streets (43, 42, 41), and the back streets' set-piece model (special 30: a falling
// sign and the sealed gate of the first block, closed in frames 1 and 2, open in frame 3).
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "make-starter-data/common/canvas.h"
#include "make-starter-data/common/far_views.h"
#include "make-starter-data/common/room_files.h"
#include "make-starter-data/world/models.h"
#include "make-starter-data/world/scenery.h"
#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/world/west/west.h"
#include "make-starter-data/world/west/west_kit.h"

namespace {

// The special model the back streets' and the shrine's rooms load (their definitions' special).
constexpr std::int32_t kSetPieceModel = 30;

constexpr int kRingSteps = 36;

WorldPoint OnRing(int k, float radius) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(kRingSteps);
    return {radius * std::cos(a), 0.0f, radius * std::sin(a)};
}

// Four sky materials from the horizon up, lit by themselves.
void SkyMaterials(MqoWriter& m, const Rgb3 (&bands)[4], int (&sky)[4]) {
    for (int i = 0; i < 4; ++i) sky[i] = m.Material({"sky", bands[i].r, bands[i].g, bands[i].b, 0.2f, 0.2f, 1.0f});
}
int RingMaterial(MqoWriter& m, const char* name, Rgb3 c, float emissive = 0.8f) {
    return m.Material({name, c.r, c.g, c.b, 0.4f, 0.4f, emissive});
}

// Cedars on the near hills: `count` narrow dark spires round a ring of `radius`, from `base`
// up to between 70% and the whole of `height` above it.
void CedarSpires(MqoWriter& m, int material, float radius, int count, float base, float height) {
    for (int k = 0; k < count; ++k) {
        const float a = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(k) + 0.3f * std::sin(static_cast<float>(k) * 2.1f)) /
                        static_cast<float>(count);
        const float cx = radius * std::cos(a), cz = radius * std::sin(a), tx = -std::sin(a) * 700.0f, tz = std::cos(a) * 700.0f;
        const float top = base + height * (0.7f + 0.3f * std::fabs(std::sin(static_cast<float>(k) * 2.3f)));
        const WorldPoint l{cx - tx, base, cz - tz}, r{cx + tx, base, cz + tz}, t{cx, top, cz};
        m.Triangle(material, l, t, r);
        m.Triangle(material, r, t, l);
    }
}

// Wooded hills at dusk (the village and the back streets): an orange horizon under rose and
// dusky blue, violet far hills, and dark green near hills standing with cedars.
std::string WoodedHillsFarView(float scale) {
    MqoWriter m(scale);
    int sky[4];
    SkyMaterials(m, {{0.98f, 0.64f, 0.36f}, {0.9f, 0.52f, 0.42f}, {0.56f, 0.4f, 0.56f}, {0.24f, 0.24f, 0.44f}}, sky);
    const int far = RingMaterial(m, "far", {0.38f, 0.3f, 0.42f});
    const int near = RingMaterial(m, "hill", {0.16f, 0.22f, 0.18f});
    const int cedar = RingMaterial(m, "cedar", {0.1f, 0.16f, 0.12f});
    m.Object("sandou_e");
    SkyRing(m, sky, 42000.0f);
    PeakRing(m, far, {38000.0f, 10000.0f, 0.8f});
    PeakRing(m, near, {32000.0f, 5000.0f, 2.2f});
    CedarSpires(m, cedar, 31000.0f, 96, -500.0f, 6500.0f);
    return m.Text();
}

// Mountain ridges at dusk (the forest path and the last road): an amber horizon under rose
// and violet, far snow-capped ridges and dark near ones in front of them.
std::string RidgesFarView(float scale) {
    MqoWriter m(scale);
    int sky[4];
    SkyMaterials(m, {{0.96f, 0.74f, 0.52f}, {0.82f, 0.58f, 0.6f}, {0.52f, 0.48f, 0.7f}, {0.26f, 0.3f, 0.56f}}, sky);
    const int far = RingMaterial(m, "ridge_far", {0.4f, 0.42f, 0.56f});
    const int snow = RingMaterial(m, "snow", {0.92f, 0.88f, 0.92f}, 0.9f);
    const int near = RingMaterial(m, "ridge_near", {0.2f, 0.2f, 0.3f});
    m.Object("eyama1");
    SkyRing(m, sky, 42000.0f);
    PeakRing(m, far, {38000.0f, 15000.0f, 0.4f, snow, 0.28f});
    PeakRing(m, near, {31000.0f, 7000.0f, 1.3f});
    return m.Text();
}

// The morning after (the village at the end): a pale blue sky, green hills and clouds
// drifting above them.
std::string MorningSkyFarView(float scale) {
    MqoWriter m(scale);
    int sky[4];
    SkyMaterials(m, {{0.88f, 0.92f, 0.96f}, {0.72f, 0.84f, 0.97f}, {0.56f, 0.74f, 0.96f}, {0.44f, 0.64f, 0.94f}}, sky);
    const int far = RingMaterial(m, "far", {0.5f, 0.64f, 0.66f});
    const int hill = RingMaterial(m, "hill", {0.36f, 0.56f, 0.4f});
    const int cloud = RingMaterial(m, "cloud", {0.98f, 0.98f, 1.0f}, 0.95f);
    m.Object("asora_e");
    SkyRing(m, sky, 42000.0f);
    PeakRing(m, far, {38000.0f, 9000.0f, 0.5f});
    PeakRing(m, hill, {32000.0f, 4500.0f, 1.9f});
    for (int k = 0; k < kRingSteps; k += 3) {
        const WorldPoint c = OnRing(k, 26000.0f + 2000.0f * static_cast<float>(k % 4));
        m.Box(cloud, {c.x - 4000, 14000, c.z - 2000}, {c.x + 4000, 15500, c.z + 2000}, true);
    }
    return m.Text();
}

// ---- prop sets: 40 frames, each a shape of the set's theme ----

enum class PropTheme { Village, Rural, Backstreet };

std::string FrameName(int n) { return std::string("p") + (n < 10 ? "0" : "") + std::to_string(n); }

// The materials of the prop sets.
struct PropPalette {
    int wood, dark, tile, white, green, red, straw, stone;
};
PropPalette AddPropPalette(MqoWriter& m) {
    PropPalette p{};
    p.wood = m.Material({"wood", 0.5f, 0.32f, 0.18f});
    p.dark = m.Material({"darkwood", 0.28f, 0.17f, 0.1f});
    p.tile = m.Material({"tile", 0.34f, 0.36f, 0.42f});
    p.white = m.Material({"plaster", 0.9f, 0.88f, 0.8f, 0.8f, 0.6f, 0.2f});
    p.green = m.Material({"green", 0.22f, 0.45f, 0.22f});
    p.red = m.Material({"red", 0.8f, 0.18f, 0.12f, 0.8f, 0.6f, 0.4f});
    p.straw = m.Material({"straw", 0.82f, 0.72f, 0.42f});
    p.stone = m.Material({"stone", 0.56f, 0.56f, 0.54f});
    return p;
}

// Each theme's six shapes, taken in turn by the frames.
void BackstreetProp(MqoWriter& m, const PropPalette& p, int shape) {
    switch (shape) {
        case 0:  // lantern post
            m.Box(p.dark, {-50, 0, -50}, {50, 2200, 50});
            m.Box(p.red, {-200, 1600, -200}, {200, 2100, 200}, true);
            break;
        case 1:  // rice bales
            m.Box(p.straw, {-500, 0, -300}, {500, 500, 300});
            m.Box(p.straw, {-300, 500, -300}, {300, 950, 300});
            break;
        case 2:  // a lattice screen
            m.Box(p.dark, {-700, 0, -40}, {700, 1800, 40});
            break;
        case 3: m.Column(p.wood, {0, 0, 0}, 260, 800, 10); break;  // barrel
        case 4: m.Box(p.wood, {-350, 0, -350}, {350, 700, 350}); break;  // crate
        default:  // a red daruma
            m.Box(p.red, {-300, 0, -300}, {300, 700, 300});
            m.Box(p.white, {-180, 350, -310}, {180, 600, -300});
            break;
    }
}

void VillageProp(MqoWriter& m, const PropPalette& p, int shape) {
    switch (shape) {
        case 0:  // a tiled hut
            m.Box(p.wood, {-1200, 0, -1000}, {1200, 2200, 1000});
            m.Box(p.tile, {-1400, 2200, -1200}, {1400, 2600, 1200});
            break;
        case 1: m.Column(p.dark, {0, 0, 0}, 90, 5000, 8); break;  // a utility pole
        case 2:  // a cedar
            m.Column(p.dark, {0, 0, 0}, 150, 2500, 6);
            m.Box(p.green, {-700, 2000, -700}, {700, 6000, 700}, true);
            break;
        case 3:  // a stone lantern
            m.Box(p.stone, {-200, 0, -200}, {200, 900, 200});
            m.Box(p.stone, {-350, 900, -350}, {350, 1200, 350});
            break;
        case 4: m.Box(p.green, {-1000, 0, -150}, {1000, 900, 150}); break;  // a hedge
        default: m.Box(p.white, {-1000, 0, -100}, {1000, 1600, 100}); break;  // a plastered wall
    }
}

void RuralProp(MqoWriter& m, const PropPalette& p, int shape) {
    switch (shape) {
        case 0: m.Box(p.straw, {-400, 0, -400}, {400, 900, 400}); break;  // a sheaf stack
        case 1: m.Box(p.wood, {-800, 0, -40}, {800, 700, 40}); break;    // a broken fence
        case 2: m.Box(p.stone, {-300, 0, -300}, {300, 500, 300}); break;  // a field stone
        case 3: m.Column(p.green, {0, 0, 0}, 400, 600, 8); break;        // a bush
        case 4: m.Box(p.dark, {-100, 0, -100}, {100, 1500, 100}); break;  // a scarecrow's post
        default: m.Box(p.wood, {-600, 0, -400}, {600, 400, 400}); break;  // a cart bed
    }
}

std::string PropSetModel(float scale, PropTheme theme) {
    MqoWriter m(scale);
    const PropPalette p = AddPropPalette(m);
    for (int n = 0; n < 40; ++n) {
        m.Object(FrameName(n));
        const int shape = n % 6;
        if (theme == PropTheme::Backstreet) BackstreetProp(m, p, shape);
        else if (theme == PropTheme::Village) VillageProp(m, p, shape);
        else RuralProp(m, p, shape);
    }
    return m.Text();
}

// ---- prop set 41 (C of the back streets): crates and rice bales, and in frames 10, 12, 15,
// 17 and 19 (rows 10, 12, 14, 16, 18: pieces 50, 52, 54, 56, 58, drawn whenever near and
// solid to nothing) the landmarks that tell rooms sharing one stage apart. ----

struct LandmarkPalette {
    int dark, board, ink, red, redGlow, white, whiteGlow, grey, violet, mist;
};
LandmarkPalette AddLandmarkPalette(MqoWriter& m) {
    return {m.Material({"lm_darkwood", 0.26f, 0.16f, 0.1f}),
            m.Material({"lm_board", 0.92f, 0.88f, 0.76f, 0.8f, 0.6f, 0.45f}),
            m.Material({"lm_ink", 0.06f, 0.05f, 0.05f}),
            m.Material({"lm_lacquer", 0.78f, 0.16f, 0.1f, 0.8f, 0.6f, 0.3f}),
            m.Material({"lm_red_lantern", 1.0f, 0.36f, 0.2f, 0.8f, 0.6f, 0.9f}),
            m.Material({"lm_paper", 0.96f, 0.95f, 0.9f, 0.8f, 0.6f, 0.4f}),
            m.Material({"lm_white_lantern", 1.0f, 0.98f, 0.9f, 0.8f, 0.6f, 0.9f}),
            m.Material({"lm_dead_lantern", 0.36f, 0.34f, 0.38f}),
            m.Material({"lm_violet", 0.42f, 0.2f, 0.56f, 0.8f, 0.6f, 0.5f}),
            m.Material({"lm_mist", 0.62f, 0.3f, 0.9f, 0.8f, 0.6f, 0.8f, nullptr, 0.45f})};
}

// An arch over a lane: posts `half` either side of the middle, a beam on top at `height`, a
// board hung under its middle (`boardHalf` wide each way, 1300 tall) and paper lanterns hung
// from the beam at `lanternStep`.
void LaneArch(MqoWriter& m, const LandmarkPalette& p, int post, int board, int lantern, float half, float height,
              float boardHalf, float lanternStep) {
    for (float x : {-half, half}) m.Box(post, {x - 120, 0, -120}, {x + 120, height, 120});
    m.Box(post, {-half - 300, height - 250, -160}, {half + 300, height, 160});
    m.Box(board, {-boardHalf, height - 1650, -50}, {boardHalf, height - 350, 50});
    m.Box(p.dark, {-boardHalf - 60, height - 1710, -60}, {boardHalf + 60, height - 1650, 60});
    for (float x = -half + lanternStep; x < half - 200.0f; x += lanternStep) {
        if (std::fabs(x) < boardHalf + 250.0f) continue;
        m.Box(p.dark, {x - 15, height - 650, -15}, {x + 15, height - 250, 15});
        m.Box(lantern, {x - 230, height - 1350, -230}, {x + 230, height - 650, 230}, true);
    }
}
// Bars across the board of an arch of `height` (through it, so both faces show them): one for
// the first block, two for the second.
void NumeralBars(MqoWriter& m, int ink, float height, int bars) {
    const float middle = height - 1000.0f;
    for (int k = 0; k < bars; ++k) {
        const float y = bars == 1 ? middle : middle + (k == 0 ? 300.0f : -300.0f);
        const float w = bars == 1 ? 800.0f : (k == 0 ? 600.0f : 820.0f);
        m.Box(ink, {-w, y - 90, -70}, {w, y + 90, 70});
    }
}
// A seven painted on both faces of a board at z = 0: a bar along the top and a stroke down to
// the left, `size` tall, its middle at (x, y).
void PaintedSeven(MqoWriter& m, int ink, float x, float y, float size) {
    const float h = size * 0.5f, w = size * 0.32f, t = size * 0.09f;
    for (float z : {-60.0f, 60.0f}) {
        const float d = z < 0 ? -1.0f : 1.0f;
        m.Box(ink, {x - w, y + h - t, z - 5}, {x + w, y + h, z + 5});
        const float f = z + 6 * d;
        const WorldPoint a{x + w - t, y + h - t, f}, b{x + w, y + h - t, f}, c{x - w * 0.25f + t, y - h, f},
            e{x - w * 0.25f, y - h, f};
        m.TriangleBothFaces(ink, a, b, c);
        m.TriangleBothFaces(ink, a, c, e);
    }
}

// ---- the entrance's signboard: the alley's name in large dark brush letters on a pale board
// in a dark frame, a texture of its own beside the landmark set ----

constexpr const char* kSignboardFile = "lm_signboard.png";
constexpr const char* kSignboardPath = ".\\mmap\\taiken\\lm_signboard.png";
constexpr int kSignboardW = 512, kSignboardH = 192;
constexpr Rgba kSignInk = Colour(30, 20, 16);

// One character of bold brush strokes in the signs' ink, for when the kit's letters cannot be
// drawn: each stroke x0, y0, x1, y1 in a 100 x 100 cell at (left, top), and a width (0: none).
void InkStrokes(Canvas& c, std::span<const std::array<float, 5>> strokes, float left, float top, int cell) {
    const float k = static_cast<float>(cell) / 100.0f;
    for (const auto& s : strokes) {
        if (s[4] <= 0.0f) continue;
        DrawLineAa(c, left + s[0] * k, top + s[1] * k, left + s[2] * k, top + s[3] * k, s[4] * k, kSignInk);
    }
}

// Strokes that read as the alley's four characters, side by side.
void BrushStrokes(Canvas& c, int left, int top, int cell) {
    constexpr std::array<float, 5> kStrokes[][4] = {
        {{28, 8, 14, 48, 11}, {22, 30, 22, 92, 11}, {44, 34, 94, 34, 11}, {76, 10, 74, 90, 12}},
        {{16, 16, 84, 16, 10}, {50, 4, 50, 58, 12}, {20, 44, 80, 44, 10}, {26, 62, 86, 94, 12}},
        {{8, 30, 34, 30, 10}, {22, 6, 22, 94, 11}, {44, 22, 94, 22, 10}, {50, 48, 90, 84, 12}},
        {{10, 16, 90, 16, 13}, {52, 16, 52, 88, 13}, {52, 88, 36, 78, 11}, {52, 16, 52, 16, 0}},
    };
    for (int ch = 0; ch < 4; ++ch) InkStrokes(c, kStrokes[ch], static_cast<float>(left + ch * cell), static_cast<float>(top), cell);
}

// Writes large bold letters in the signs' ink with the kit's letters; false, when the kit could
// not draw them (its fonts missing), so that the caller paints brush strokes instead.
template <typename Write>
bool WriteInk(Canvas& c, const Write& write) {
    const auto dark = [&c] {
        std::size_t n = 0;
        for (const Rgba& p : c.pixels()) n += p.r < 80 ? 1 : 0;
        return n;
    };
    const std::size_t before = dark();
    {
        InterfaceKitSession kit;
        if (kit.ok()) {
            TextStyle style;
            style.size = 104;
            style.bold = true;
            style.colour = kSignInk;
            write(style);
        }
    }
    return dark() >= before + 2000;
}

// The board: aged pale wood with a faint grain, a dark frame with a thin inner line, and the
// name written across it, by the kit's letters when it can draw them.
Canvas PaintSignboard() {
    Canvas c(kSignboardW, kSignboardH);
    FillRect(c, 0, 0, kSignboardW, kSignboardH, Colour(56, 34, 22));
    FillGradient(c, 14, 14, kSignboardW - 28, kSignboardH - 28, Colour(232, 218, 182), Colour(206, 188, 148));
    for (int y = 18; y < kSignboardH - 18; y += 7) {
        FillRect(c, 14, y, kSignboardW - 28, 1, Colour(190, 170, 132, 90));
    }
    StrokeRoundRect(c, 20.5f, 20.5f, kSignboardW - 41.0f, kSignboardH - 41.0f, 2.0f, 2.0f, Colour(120, 84, 52));
    if (!WriteInk(c, [&](const TextStyle& style) { DrawTextCentred(c, 0, 0, kSignboardW, kSignboardH, "付喪横丁", style); })) {
        BrushStrokes(c, 56, 46, 100);
    }
    return c;
}

// The picture a texture is being written from, read right to left: a face's texture runs
// along its first side, which on the board's faces and on the scroll goes from the reader's
// right to the left.
const Canvas* PaintedTexture = nullptr;
std::uint32_t PaintedPixel(int x, int y) {
    const Rgba p = PaintedTexture->At(PaintedTexture->width() - 1 - x, y);
    return (static_cast<std::uint32_t>(p.r) << 16) | (static_cast<std::uint32_t>(p.g) << 8) | p.b;
}
bool WritePainted(const std::string& folder, const char* path, const Canvas& c) {
    PaintedTexture = &c;
    const bool ok = WriteWorldTexture(folder, path, c.width(), c.height(), PaintedPixel);
    PaintedTexture = nullptr;
    return ok;
}

// ---- the dojo's hanging scroll: two large brush letters, one above the other, on pale paper
// between bands of dull gold ----

// Strokes that read as the scroll's two characters, one above the other.
void ScrollStrokes(Canvas& c, int left, int top, int cell) {
    constexpr std::array<float, 5> kStrokes[][6] = {
        {{12, 14, 24, 26, 10}, {8, 44, 22, 48, 10}, {20, 48, 12, 86, 11}, {12, 86, 94, 92, 12}, {42, 12, 86, 12, 10}, {48, 30, 80, 74, 12}},
        {{8, 40, 32, 40, 10}, {20, 14, 20, 84, 11}, {8, 88, 34, 76, 10}, {46, 12, 88, 12, 10}, {48, 40, 92, 40, 11}, {62, 40, 50, 94, 12}},
    };
    for (int ch = 0; ch < 2; ++ch) InkStrokes(c, kStrokes[ch], static_cast<float>(left), static_cast<float>(top + ch * cell), cell);
}

Canvas PaintDojoScroll() {
    const int w = kDojoScrollW, h = kDojoScrollH, band = 18;
    Canvas c(w, h);
    FillGradient(c, 0, 0, w, h, Colour(238, 232, 212), Colour(222, 212, 186));
    FillRect(c, 0, 0, w, band, Colour(170, 140, 80));
    FillRect(c, 0, h - band, w, band, Colour(170, 140, 80));
    FillRect(c, 0, band, w, 2, Colour(110, 86, 50));
    FillRect(c, 0, h - band - 2, w, 2, Colour(110, 86, 50));
    const int cell = (h - 2 * band) / 2;
    const bool written = WriteInk(c, [&](const TextStyle& style) {
        DrawTextCentred(c, 0, band, w, cell, "道", style);
        DrawTextCentred(c, 0, band + cell, w, cell, "場", style);
    });
    if (!written) ScrollStrokes(c, 14, band + 14, 100);
    return c;
}

// The painted board on both faces of an arch's board (`boardHalf` wide each way, hung from the
// beam at `height`), a little in front of each face so that the plain board shows only at its edges.
void SignboardFaces(MqoWriter& m, int material, float height, float boardHalf) {
    const float y0 = height - 1650.0f, h = 1300.0f, w = 2.0f * boardHalf;
    m.Panel(material, {boardHalf, y0, -56}, {-w, 0, 0}, {0, h, 0});  // facing -z
    m.Panel(material, {-boardHalf, y0, 56}, {w, 0, 0}, {0, h, 0});   // facing +z
}

std::string BackstreetLandmarkSet(float scale) {
    MqoWriter m(scale);
    const LandmarkPalette p = AddLandmarkPalette(m);
    const int wood = m.Material({"wood", 0.5f, 0.32f, 0.18f});
    const int straw = m.Material({"straw", 0.82f, 0.72f, 0.42f});
    const int signboard = m.Material({"lm_signboard", 1.0f, 1.0f, 1.0f, 0.85f, 0.6f, 0.45f, kSignboardFile});
    for (int n = 0; n < 40; ++n) {
        m.Object(FrameName(n));
        switch (n) {
            case 10:  // the first block's stairs: a dark arch, red lanterns, one white bar on a red board
                LaneArch(m, p, p.dark, p.red, p.redGlow, 2350, 2400, 1000, 650);
                NumeralBars(m, p.white, 2400, 1);
                break;
            case 12:  // the second block's stairs: a white arch, white lanterns, two bars of ink
                LaneArch(m, p, p.white, p.board, p.whiteGlow, 2350, 2400, 1000, 650);
                NumeralBars(m, p.ink, 2400, 2);
                break;
            case 15:  // the quarter's entrance: a wide vermilion gate hung with a row of red lanterns and the alley's signboard
                LaneArch(m, p, p.red, p.board, p.redGlow, 5150, 3000, 1800, 650);
                SignboardFaces(m, signboard, 3000, 1800);
                break;
            case 17: {  // the street's end: a crooked violet arch, dead lanterns, a board of twelve sevens
                LaneArch(m, p, p.violet, p.board, p.grey, 5150, 3400, 3300, 900);
                for (int k = 0; k < 12; ++k) {
                    PaintedSeven(m, p.ink, -3000.0f + 545.0f * static_cast<float>(k), 2400.0f, 760.0f);
                }
                break;
            }
            case 19:  // a violet haze lying on the street's end
                m.Box(p.mist, {-2200, 0, -2200}, {2200, 12, 2200});
                break;
            default:
                if (n % 2 == 0) m.Box(wood, {-350, 0, -350}, {350, 700, 350});
                else m.Box(straw, {-500, 0, -300}, {500, 500, 300});
                break;
        }
    }
    return m.Text();
}

// ---- special 30: frame 0 a hanging sign that falls; frames 1 and 2 the sealed gate's two
// halves with their paper charms; frame 3 the gate posts once it is open; 4 the marker that
// follows her (the ring table's); 5 and 6 the shrine's slow-spiral fire balls (a glowing core in
// a ring of flame); 7 to 12 the bosses' effects the ring table gives. ----
std::string SetPieceModel(float scale) {
    MqoWriter m(scale);
    const int dark = m.Material({"darkwood", 0.3f, 0.18f, 0.1f});
    const int paper = m.Material({"charm", 0.95f, 0.92f, 0.8f, 0.8f, 0.6f, 0.6f});
    const int red = m.Material({"red", 0.8f, 0.16f, 0.12f, 0.8f, 0.6f, 0.4f});
    m.Object("sign");
    m.Box(dark, {-800, 2600, -60}, {800, 3200, 60});
    for (int k = 0; k < 2; ++k) {
        const float x0 = k == 0 ? -1300.0f : 0.0f;
        m.Object(k == 0 ? "seal_l" : "seal_r");
        m.Box(dark, {x0, 0, -80}, {x0 + 1300, 3000, 80});
        m.Box(paper, {x0 + 450, 1200, -100}, {x0 + 850, 2200, 100});
        m.Box(red, {x0 + 550, 1500, -110}, {x0 + 750, 1900, 110});
    }
    m.Object("open");
    m.Box(red, {-1600, 0, -150}, {-1300, 3400, 150});
    m.Box(red, {1300, 0, -150}, {1600, 3400, 150});
    m.Box(red, {-1900, 3200, -200}, {1900, 3500, 200});
    const char* path = FindSceneryModel(SceneryKind::Special, kSetPieceModel)->path;
    const int glows = AddEffectGlows(m);
    AppendEffectFrames(m, path, scale, 4, 4, glows);
    const int flame = m.Material({"flame", 1.0f, 0.45f, 0.1f, 0.8f, 0.6f, 0.9f});
    m.Object("fireball");
    m.Box(flame, {-60, -60, -60}, {60, 60, 60});
    m.Object("fireball_ring");
    for (int k = 0; k < 4; ++k) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(k) / 4.0f, c = 110.0f * std::cos(a), s = 110.0f * std::sin(a);
        m.Box(red, {c - 20, -20, s - 20}, {c + 20, 20, s + 20});
        m.Box(red, {-c - 20, -20, -s - 20}, {-c + 20, 20, -s + 20});
    }
    AppendEffectFrames(m, path, scale, 7, 12, glows);
    return m.Text();
}

std::string VillagePropSet(float scale) { return PropSetModel(scale, PropTheme::Village); }
std::string RuralPropSet(float scale) { return PropSetModel(scale, PropTheme::Rural); }
std::string BackstreetPropSet(float scale) { return PropSetModel(scale, PropTheme::Backstreet); }

// The west's scenery by the ids its rooms' definitions load.
constexpr SceneryBuild kWestScenery[] = {
    {SceneryKind::FarView, 1, WoodedHillsFarView},
    {SceneryKind::FarView, 8, RidgesFarView},
    {SceneryKind::FarView, 11, MorningSkyFarView},
    {SceneryKind::PropSetA, 26, VillagePropSet},
    {SceneryKind::PropSetB, 25, VillagePropSet},
    {SceneryKind::PropSetC, 28, RuralPropSet},
    {SceneryKind::PropSetA, 43, BackstreetPropSet},
    {SceneryKind::PropSetB, 42, BackstreetPropSet},
    {SceneryKind::PropSetC, 41, BackstreetLandmarkSet},
    {SceneryKind::Special, kSetPieceModel, SetPieceModel},
};

}  // namespace

bool WriteWestScenery(const std::string& folder) {
    bool ok = WriteSceneryModels(folder, kWestScenery);
    ok = ok && WritePainted(folder, kSignboardPath, PaintSignboard());
    ok = ok && WritePainted(folder, kDojoScrollPath, PaintDojoScroll());
    return ok;
}
