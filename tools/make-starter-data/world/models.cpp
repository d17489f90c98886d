// The models the world loads besides the stages: the item box of the chests and drops, the
// three prop sets and the far view of the town rooms, the small models loaded with the
// heroine's assets (coins, cards, markers, weapons, bow, ribbon), the effect models and the
// two dialogue models. Each is made of simple shapes at the size the game shows it.
#include "make-starter-data/world/models.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "make-starter-data/common/room_files.h"
#include "make-starter-data/world/model_table.h"
#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/world/scenery.h"

namespace {

// Colours of the small models, one per frame in turn.
constexpr MqoMaterialSpec kTokenColours[] = {
    {"gold", 0.95f, 0.78f, 0.25f, 0.8f, 0.6f, 0.3f},
    {"white", 0.95f, 0.95f, 0.92f, 0.8f, 0.6f, 0.3f},
    {"red", 0.85f, 0.22f, 0.2f, 0.8f, 0.6f, 0.3f},
    {"blue", 0.25f, 0.45f, 0.9f, 0.8f, 0.6f, 0.3f},
    {"green", 0.3f, 0.75f, 0.35f, 0.8f, 0.6f, 0.3f},
    {"violet", 0.65f, 0.35f, 0.85f, 0.8f, 0.6f, 0.3f},
    {"steel", 0.6f, 0.62f, 0.68f, 0.8f, 0.6f, 0.2f},
    {"wood", 0.55f, 0.36f, 0.2f, 0.8f, 0.6f, 0.1f},
};
constexpr int kTokenColourCount = sizeof(kTokenColours) / sizeof(kTokenColours[0]);

std::string FrameName(const char* prefix, int n) {
    return std::string(prefix) + (n < 10 ? "0" : "") + std::to_string(n);
}

// A thin glowing ring round the model's axis (a halo centred on her), `radius` and `band` high
// from y `y`, in the writer's units; both faces of each side, so it shows from inside and out.
void Ring(MqoWriter& m, int material, float radius, float band, float y) {
    constexpr int kSides = 24;
    for (int k = 0; k < kSides; ++k) {
        const float a0 = 2.0f * 3.14159265f * static_cast<float>(k) / kSides;
        const float a1 = 2.0f * 3.14159265f * static_cast<float>(k + 1) / kSides;
        const WorldPoint p0{radius * std::cos(a0), y, radius * std::sin(a0)};
        const WorldPoint along{radius * (std::cos(a1) - std::cos(a0)), 0, radius * (std::sin(a1) - std::sin(a0))};
        m.Panel(material, p0, along, {0, band, 0});
        m.Panel(material, p0, {0, band, 0}, along);
    }
}

// A flat strip from `a` to `b` (level, at their height), `width` wide, both faces.
void FlatStrip(MqoWriter& m, int material, WorldPoint a, WorldPoint b, float width) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length <= 0.0f) return;
    const WorldPoint side{-dz / length * width * 0.5f, 0, dx / length * width * 0.5f};
    const WorldPoint p0{a.x - side.x, a.y, a.z - side.z};
    const WorldPoint along{dx, 0, dz}, across{side.x * 2.0f, 0, side.z * 2.0f};
    m.Panel(material, p0, along, across);
    m.Panel(material, p0, across, along);
}

// A wedge from `width` wide at `root` to a point at `tip`, level, both faces.
void Wedge(MqoWriter& m, int material, WorldPoint root, WorldPoint tip, float width) {
    const float dx = tip.x - root.x, dz = tip.z - root.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length <= 0.0f) return;
    const WorldPoint side{-dz / length * width * 0.5f, 0, dx / length * width * 0.5f};
    m.TriangleBothFaces(material, WorldPoint{root.x - side.x, root.y, root.z - side.z},
                 WorldPoint{root.x + side.x, root.y, root.z + side.z}, tip);
}

// The effect shapes round the model's axis at height `y`: flat and level, but for the standing
// blade and shards, one function a shape.
constexpr float kPi = 3.14159265f;
// The point at `r` from the axis toward the angle `a` (0 toward +z), at height y.
WorldPoint OnCircle(float r, float a, float y) { return WorldPoint{r * std::sin(a), y, r * std::cos(a)}; }

void FlatRingShape(MqoWriter& m, int material, float radius, float band, float y) {
    for (int k = 0; k < 32; ++k) {
        const float a0 = 2.0f * kPi * static_cast<float>(k) / 32.0f, a1 = 2.0f * kPi * static_cast<float>(k + 1) / 32.0f;
        FlatStrip(m, material, OnCircle(radius - band * 0.5f, a0, y) , OnCircle(radius - band * 0.5f, a1, y), band);
    }
}

void SquareShape(MqoWriter& m, int material, float radius, float band, float y) {
    const float h = radius;
    const WorldPoint c[4] = {{-h, y, -h}, {h, y, -h}, {h, y, h}, {-h, y, h}};
    for (int k = 0; k < 4; ++k) FlatStrip(m, material, c[k], c[(k + 1) % 4], band);
    // The inner square turned by an eighth, as a seal's second line.
    const float r = h * 0.7f;
    for (int k = 0; k < 4; ++k) {
        FlatStrip(m, material, OnCircle(r, kPi * 0.5f * static_cast<float>(k), y),
                  OnCircle(r, kPi * 0.5f * static_cast<float>(k + 1), y), band * 0.6f);
    }
}

// A standing blade of light from 70 degrees left of the front to 70 right, `band` high in the
// middle and sharp at both tips: the edge of a sword swept round.
void CrescentShape(MqoWriter& m, int material, float radius, float band, float y) {
    constexpr int kSteps = 14;
    for (int k = 0; k < kSteps; ++k) {
        const float t0 = static_cast<float>(k) / kSteps, t1 = static_cast<float>(k + 1) / kSteps;
        const float a0 = (t0 - 0.5f) * kPi * 0.78f, a1 = (t1 - 0.5f) * kPi * 0.78f;
        const float h0 = band * std::sin(t0 * kPi), h1 = band * std::sin(t1 * kPi);
        const WorldPoint o0 = OnCircle(radius, a0, y), o1 = OnCircle(radius, a1, y);
        const WorldPoint u0{o0.x, y + h0, o0.z}, u1{o1.x, y + h1, o1.z};
        m.TriangleBothFaces(material, o0, o1, u1);
        if (h0 > 0.0f) m.TriangleBothFaces(material, o0, u1, u0);
    }
}

void BurstShape(MqoWriter& m, int material, float radius, float band, float y) {
    for (int k = 0; k < 8; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / 8.0f;
        const float tip = k % 2 == 0 ? radius : radius * 0.6f;
        m.TriangleBothFaces(material, OnCircle(band, a - 0.5f * kPi, y), OnCircle(band, a + 0.5f * kPi, y),
                            OnCircle(tip, a, y));
    }
}

// Twelve rays, every other one shorter, from a third of the way out: sparks or cracks thrown
// from a point, its middle left clear for whoever stands on it.
void RaysShape(MqoWriter& m, int material, float radius, float band, float y) {
    for (int k = 0; k < 12; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / 12.0f;
        Wedge(m, material, OnCircle(radius * 0.35f, a, y), OnCircle(k % 2 == 0 ? radius : radius * 0.7f, a, y), band);
    }
}

// Ten shards standing on the circle, each a thin upright triangle along it, every other one
// lower: rock or ice thrust up round the point.
void ShardsShape(MqoWriter& m, int material, float radius, float band, float y) {
    for (int k = 0; k < 10; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / 10.0f, half = kPi / 10.0f * 0.55f;
        const WorldPoint l = OnCircle(radius, a - half, y), r = OnCircle(radius, a + half, y), c = OnCircle(radius, a, y);
        m.TriangleBothFaces(material, l, r, WorldPoint{c.x, y + (k % 2 == 0 ? band : band * 0.6f), c.z});
    }
}

// The lance from a little in front of the axis out to `radius`, full width for most of its
// length, then sharpening to its point; a thin speed line either side of it.
void ThrustShape(MqoWriter& m, int material, float radius, float band, float y) {
    const float root = radius * 0.2f, shoulder = radius * 0.72f;
    FlatStrip(m, material, WorldPoint{0, y, -root}, WorldPoint{0, y, -shoulder}, band);
    Wedge(m, material, WorldPoint{0, y, -shoulder}, WorldPoint{0, y, -radius}, band);
    for (float x : {-band * 1.1f, band * 1.1f}) {
        Wedge(m, material, WorldPoint{x, y, -root * 1.5f}, WorldPoint{x, y, -radius * 0.6f}, band * 0.2f);
    }
}

void FlatShape(MqoWriter& m, int material, EffectShape shape, float radius, float band, float y) {
    switch (shape) {
        case EffectShape::FlatRing: FlatRingShape(m, material, radius, band, y); return;
        case EffectShape::Square: SquareShape(m, material, radius, band, y); return;
        case EffectShape::Crescent: CrescentShape(m, material, radius, band, y); return;
        case EffectShape::Burst: BurstShape(m, material, radius, band, y); return;
        case EffectShape::Rays: RaysShape(m, material, radius, band, y); return;
        case EffectShape::Shards: ShardsShape(m, material, radius, band, y); return;
        case EffectShape::Thrust: ThrustShape(m, material, radius, band, y); return;
        case EffectShape::Ring: return;
    }
}

const TokenRingRow* RingOf(const char* path, int frame) {
    for (const TokenRingRow& row : TokenRingRows()) {
        if (std::string_view(row.path) == path && row.frame == frame) return &row;
    }
    return nullptr;
}

// The glows by element, in the order of EffectGlow after Own (the first, the halo, is the
// style change's and the lunge's); half see-through and lit from within.
constexpr MqoMaterialSpec kGlows[] = {
    {"halo", 1.0f, 0.92f, 0.7f, 0.6f, 0.6f, 1.0f, nullptr, 0.7f},
    {"wind", 0.55f, 1.0f, 0.6f, 0.6f, 0.6f, 1.0f, nullptr, 0.6f},
    {"ice", 0.6f, 0.85f, 1.0f, 0.6f, 0.6f, 1.0f, nullptr, 0.6f},
    {"fire", 1.0f, 0.55f, 0.2f, 0.6f, 0.6f, 1.0f, nullptr, 0.65f},
    {"earth", 0.95f, 0.72f, 0.3f, 0.6f, 0.6f, 1.0f, nullptr, 0.65f},
    {"scarlet", 1.0f, 0.25f, 0.2f, 0.6f, 0.6f, 1.0f, nullptr, 0.6f},
    {"spirit", 0.8f, 0.6f, 1.0f, 0.6f, 0.6f, 1.0f, nullptr, 0.6f},
};
// Adds the glow materials; returns the index of the first.
int AddGlows(MqoWriter& m) {
    const int first = m.Material(kGlows[0]);
    for (std::size_t g = 1; g < sizeof(kGlows) / sizeof(kGlows[0]); ++g) m.Material(kGlows[g]);
    return first;
}
// The shape of an effect frame, in world units as the game draws it at the row's scale (in the
// writer's units: it divides by the load scale `scale`); `material` for the frame's own colour.
void EffectFrame(MqoWriter& m, const TokenRingRow& ring, float scale, int firstGlow, int material) {
    const float toWriter = scale / ring.drawScale;
    if (ring.glow != EffectGlow::Own) material = firstGlow + static_cast<int>(ring.glow) - 1;
    const float y = ring.lift * toWriter;
    if (ring.shape == EffectShape::Ring) Ring(m, material, ring.radius * toWriter, ring.band * toWriter, y);
    else FlatShape(m, material, ring.shape, ring.radius * toWriter, ring.band * toWriter, y);
}

// `frames` frames of one mesh each, frame n in colour n: a box, a disc or a flat card in turn,
// about `size` world units across at the scale given; the frames the ring table names are
// rings instead, sized for the scale the game draws them at.
MqoWriter TokenModel(const char* path, float scale, int frames, float size) {
    MqoWriter m(scale);
    for (const MqoMaterialSpec& c : kTokenColours) m.Material(c);
    bool glows = false;
    for (int n = 0; n < frames; ++n) {
        const TokenRingRow* ring = RingOf(path, n);
        glows = glows || (ring != nullptr && ring->glow != EffectGlow::Own);
    }
    const int firstGlow = glows ? AddGlows(m) : -1;
    const float h = size * 0.5f;
    for (int n = 0; n < frames; ++n) {
        m.Object(FrameName("m", n));
        const int colour = n % kTokenColourCount;
        if (const TokenRingRow* ring = RingOf(path, n)) {
            EffectFrame(m, *ring, scale, firstGlow, colour);
            continue;
        }
        switch (n % 3) {
            case 0: m.Box(colour, {-h, 0, -h}, {h, size, h}, true); break;
            case 1: m.Column(colour, {0, 0, 0}, h, size * 0.2f, 10); break;
            default:
                m.Panel(colour, {-h, 0, 0}, {0, size, 0}, {size, 0, 0});   // faces -z
                m.Panel(colour, {-h, 0, 0}, {size, 0, 0}, {0, size, 0});   // faces +z
                break;
        }
    }
    return m;
}

}  // namespace

int AddEffectGlows(MqoWriter& m) { return AddGlows(m); }

void AppendEffectFrames(MqoWriter& m, const char* path, float scale, int first, int last, int firstGlow) {
    for (int n = first; n <= last; ++n) {
        m.Object(FrameName("fx", n));
        if (const TokenRingRow* ring = RingOf(path, n)) EffectFrame(m, *ring, scale, firstGlow, firstGlow);
    }
}

namespace {

// ---- the item box: frames 0 item chest, 1 equipment, 2 skill, 3 card, 4 money, 5 locked
// card chest, 6 the stone every chest stands on. Unscaled world units; drawn at the object's
// point, the bottom at its height. ----
std::string ItemBoxModel(float scale) {
    MqoWriter m(scale);
    struct Chest {
        const char* name;
        MqoMaterialSpec colour;
    };
    const Chest chests[] = {
        {"item", {"item", 0.62f, 0.4f, 0.2f, 0.8f, 0.6f, 0.4f}},
        {"equipment", {"equipment", 0.25f, 0.4f, 0.85f, 0.8f, 0.6f, 0.4f}},
        {"skill", {"skill", 0.6f, 0.3f, 0.8f, 0.8f, 0.6f, 0.4f}},
        {"card", {"card", 0.92f, 0.9f, 0.84f, 0.8f, 0.6f, 0.4f}},
        {"money", {"money", 0.95f, 0.75f, 0.2f, 0.8f, 0.6f, 0.45f}},
        {"locked", {"locked", 0.45f, 0.45f, 0.5f, 0.8f, 0.6f, 0.1f}},
    };
    const int band = m.Material({"band", 0.9f, 0.8f, 0.3f, 0.8f, 0.6f, 0.4f});
    const int stone = m.Material({"stone", 0.7f, 0.7f, 0.66f, 0.8f, 0.6f, 0.35f});
    for (const Chest& c : chests) {
        const int body = m.Material(c.colour);
        m.Object(c.name);
        m.Box(body, {-160, 40, -110}, {160, 220, 110});
        m.Box(band, {-170, 220, -120}, {170, 250, 120});
        m.Box(body, {-160, 250, -110}, {160, 300, 110});
        m.Box(band, {-25, 150, -125}, {25, 230, -110});
    }
    m.Object("base");
    m.Box(stone, {-220, 0, -160}, {220, 40, 160});
    return m.Text();
}

// ---- a prop set: frames 0..39, one piece shape each (a placed piece draws the frames its row
// names; a row's mask character 10 + n names frame n). ----
std::string PropSetModel(float scale) {
    MqoWriter m(scale);
    const int wood = m.Material({"wood", 0.55f, 0.36f, 0.2f});
    const int red = m.Material({"red", 0.78f, 0.2f, 0.16f});
    const int white = m.Material({"white", 0.9f, 0.9f, 0.86f, 0.8f, 0.6f, 0.2f});
    const int grey = m.Material({"grey", 0.4f, 0.42f, 0.45f});
    const int green = m.Material({"green", 0.28f, 0.62f, 0.3f});
    const int brick = m.Material({"brick", 0.62f, 0.34f, 0.26f});
    const int glow = m.Material({"glow", 1.0f, 0.92f, 0.6f, 0.8f, 0.6f, 1.0f});
    const int blue = m.Material({"blue", 0.25f, 0.45f, 0.85f, 0.8f, 0.6f, 0.2f});
    // The shape of frame n: n mod 13 in this order, so that the rows of the town's sets that
    // name frame 5 (flower bed), 6 and 7 (house and roof), 8 (signal), 10 (street lamp) and
    // 12 (fence) show what they are.
    for (int n = 0; n < 40; ++n) {
        m.Object(FrameName("p", n));
        switch (n % 13) {
            case 0: case 9: m.Box(wood, {-250, 0, -250}, {250, 500, 250}); break;  // crate
            case 1: m.Column(red, {0, 0, 0}, 220, 700, 10); break;                 // barrel
            case 2:                                                                // sign
                m.Box(grey, {-40, 0, -40}, {40, 1200, 40});
                m.Box(white, {-500, 1200, -30}, {500, 1700, 30});
                break;
            case 3: case 11: m.Column(grey, {0, 0, 0}, 90, 600, 8); break;         // bollard
            case 4: m.Box(blue, {-350, 0, -300}, {350, 1800, 300}); break;         // vending machine
            case 5:                                                                // flower bed
                m.Box(brick, {-800, 0, -400}, {800, 300, 400});
                m.Box(green, {-750, 300, -350}, {750, 450, 350});
                break;
            case 6: m.Box(brick, {-1000, 0, -1000}, {1000, 2400, 1000}); break;    // house
            case 7: m.Box(red, {-1150, 2400, -1150}, {1150, 2700, 1150}); break;   // its roof
            case 8:                                                                // signal
                m.Column(grey, {0, 0, 0}, 60, 2600, 8);
                m.Box(green, {-120, 2200, -150}, {120, 2800, 150});
                break;
            case 10:                                                               // street lamp
                m.Column(grey, {0, 0, 0}, 70, 3000, 8);
                m.Box(glow, {-180, 2800, -180}, {180, 3100, 180}, true);
                break;
            default: m.Box(grey, {-900, 0, -40}, {900, 900, 40}); break;           // fence
        }
    }
    return m.Text();
}

// ---- the far view of the town: a ring of tower blocks around the rooms, lit windows on
// their faces. Loaded at scale 40. ----
std::string TownFarViewModel(float scale) {
    MqoWriter m(scale);
    const int block = m.Material({"block", 0.3f, 0.32f, 0.42f, 0.8f, 0.6f, 0.3f});
    const int lit = m.Material({"lit", 1.0f, 0.86f, 0.5f, 0.8f, 0.6f, 0.9f});
    m.Object("mans_e");
    for (int k = 0; k < 24; ++k) {
        // Around the ring in 24 steps, every second block nearer and taller.
        static constexpr float kRing[24][2] = {
            {1.0f, 0.0f}, {0.966f, 0.259f}, {0.866f, 0.5f}, {0.707f, 0.707f}, {0.5f, 0.866f}, {0.259f, 0.966f},
            {0.0f, 1.0f}, {-0.259f, 0.966f}, {-0.5f, 0.866f}, {-0.707f, 0.707f}, {-0.866f, 0.5f}, {-0.966f, 0.259f},
            {-1.0f, 0.0f}, {-0.966f, -0.259f}, {-0.866f, -0.5f}, {-0.707f, -0.707f}, {-0.5f, -0.866f}, {-0.259f, -0.966f},
            {0.0f, -1.0f}, {0.259f, -0.966f}, {0.5f, -0.866f}, {0.707f, -0.707f}, {0.866f, -0.5f}, {0.966f, -0.259f},
        };
        const float radius = k % 2 == 0 ? 30000.0f : 36000.0f;
        const float height = 8000.0f + 3000.0f * static_cast<float>(k % 4);
        const float x = kRing[k][0] * radius, z = kRing[k][1] * radius;
        m.Box(block, {x - 2500, -2000, z - 2500}, {x + 2500, height, z + 2500});
        for (float y = 1000.0f; y + 600.0f < height; y += 1600.0f) {
            m.Box(lit, {x - 1800, y, z - 2520}, {x + 1800, y + 500, z + 2520});
        }
    }
    return m.Text();
}

// ---- the dialogue models, drawn with an orthographic camera of height 1750 looking +z from
// (0, 250, -1500). Slot 0 (scale 1.25 at 500, -1000, 0): a standing figure of 12 meshes, 0-7
// the body, 8-11 the faces the motions switch between. Slot 1 (scale 0.75 at -750, -450, 200):
// the orb, meshes 0 half-shut lids, 1 the orb with open eyes, 2 shut eyes, 3 wide eyes; four
// motions. ----
std::string StandingFigureModel() {
    MqoWriter m(1.25f);
    const int skin = m.Material({"skin", 0.98f, 0.84f, 0.72f, 0.8f, 0.6f, 0.3f});
    const int robe = m.Material({"robe", 0.95f, 0.95f, 0.95f, 0.8f, 0.6f, 0.3f});
    const int skirt = m.Material({"skirt", 0.8f, 0.12f, 0.14f, 0.8f, 0.6f, 0.3f});
    const int hair = m.Material({"hair", 0.15f, 0.1f, 0.12f, 0.8f, 0.6f, 0.2f});
    const int eye = m.Material({"eye", 0.2f, 0.15f, 0.3f, 0.8f, 0.6f, 0.2f});
    const WorldPoint r{1, 0, 0}, u{0, 1, 0};
    struct Part {
        const char* name;
        int material;
        WorldPoint lo, hi;
    };
    const Part body[] = {
        {"legs", skin, {-100, 0, -50}, {100, 500, 50}},
        {"skirt", skirt, {-220, 450, -120}, {220, 1000, 120}},
        {"robe", robe, {-200, 1000, -110}, {200, 1500, 110}},
        {"arm_l", robe, {-320, 1050, -80}, {-200, 1450, 80}},
        {"arm_r", robe, {200, 1050, -80}, {320, 1450, 80}},
        {"neck", skin, {-50, 1500, -50}, {50, 1560, 50}},
        {"head", skin, {-150, 1560, -140}, {150, 1880, 140}},
        {"hair", hair, {-170, 1760, -160}, {170, 1930, 170}},
    };
    for (const Part& p : body) {
        m.Object(p.name);
        m.Box(p.material, p.lo, p.hi);
    }
    // The faces, just before the head (toward the camera, -z).
    const auto face = [&](const char* name, float eyeHeight, float mouthWidth) {
        m.Object(name);
        for (float x : {-90.0f, 40.0f}) m.Panel(eye, {x, 1720, -145}, u * eyeHeight, r * 50.0f);
        m.Panel(eye, {-mouthWidth * 0.5f, 1620, -145}, u * 20.0f, r * mouthWidth);  // one material: one mesh a face
    };
    face("face_calm", 40.0f, 60.0f);
    face("face_smile", 15.0f, 100.0f);
    face("face_sad", 25.0f, 40.0f);
    face("face_surprise", 60.0f, 30.0f);
    return m.XText(4);
}

// The orb's face: light blue with two open eyes (the texture of mesh 1). The front face maps
// the picture's x up the orb and its y across it (right to left).
// A ball of `rings` bands and `sides` faces around the y axis, faces outward.
void Ball(MqoWriter& m, int material, WorldPoint centre, float radius, int rings, int sides) {
    const float pi = std::numbers::pi_v<float>;
    const auto at = [&](int ring, int k) {
        const float lat = -0.5f * pi + pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float a = 2.0f * pi * static_cast<float>(k % sides) / static_cast<float>(sides);
        return WorldPoint{centre.x + radius * std::cos(lat) * std::cos(a), centre.y + radius * std::sin(lat),
                          centre.z + radius * std::cos(lat) * std::sin(a)};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int k = 0; k < sides; ++k) {
            // As a column's side: up the band, then on along the ring (the angle turning from
            // +x toward +z); the band at a pole is one triangle.
            const WorldPoint a0 = at(ring, k), a1 = at(ring, k + 1), b0 = at(ring + 1, k), b1 = at(ring + 1, k + 1);
            if (ring + 1 < rings) m.Triangle(material, a0, b0, b1);
            if (ring > 0) m.Triangle(material, a0, b1, a1);
        }
    }
}

// The orb's face texture: pale blue, and in its upper left quarter a dark eye. The ball's
// triangles read only the lower right half of it (their corners map to (0, 1), (1, 1) and
// (1, 0)); an eye panel reads all of it, so it shows the eye in pale blue.
std::uint32_t OrbFace(int x, int y) {
    const int dx = x - 20, dy = y - 20;
    if (dx * dx + dy * dy < 14 * 14) return 0x1A1E40u;
    return 0x8CCCFFu;
}

// The orb of the dialogues: a glowing ball high on the left, wholly above the name plate the
// page draws below it (the dialogue camera sees y -625 to 1125 at x -750 and on), with its
// eyes open on its face in its own mesh (the one always shown: the game counts four meshes);
// lids over their upper half, lines for shut eyes, larger dark eyes for wide ones, each a
// little nearer the camera than the last. An eye panel's texture puts the eye at 0.68 of its
// width and 0.32 of its height.
std::string OrbModel() {
    MqoWriter m(0.75f);
    const int orb = m.Material({"orb", 1.0f, 1.0f, 1.0f, 0.8f, 0.6f, 0.55f, "tama_face.png"});
    const int eye = m.Material({"eye", 0.1f, 0.12f, 0.25f, 0.8f, 0.6f, 0.2f});
    const int lid = m.Material({"lid", 0.55f, 0.8f, 1.0f, 0.8f, 0.6f, 0.55f});
    const WorldPoint r{1, 0, 0}, u{0, 1, 0};
    constexpr float kMiddle = 780.0f, kRadius = 280.0f, kFace = -kRadius - 20.0f;
    constexpr float kEyes[] = {-75.0f, 75.0f};
    constexpr float kEyeY = kMiddle + 30.0f, kPanel = 140.0f;
    m.Object("eyes_half");
    for (float x : kEyes) m.Panel(lid, {x - 35, kEyeY, kFace - 4}, u * 40.0f, r * 70.0f);
    m.Object("orb");
    Ball(m, orb, {0, kMiddle, 0}, kRadius, 8, 16);
    for (float x : kEyes) m.Panel(orb, {x - 0.68f * kPanel, kEyeY - 0.32f * kPanel, kFace}, u * kPanel, r * kPanel);
    m.Object("eyes_closed");
    for (float x : kEyes) m.Panel(eye, {x - 35, kEyeY - 5, kFace - 8}, u * 12.0f, r * 70.0f);
    m.Object("eyes_wide");
    for (float x : kEyes) m.Panel(eye, {x - 40, kEyeY - 45, kFace - 6}, u * 90.0f, r * 80.0f);
    return m.XText(4);
}

// The item box (every area entry loads the first, editor rooms the third), the town's prop sets
// and its far view, by the ids the game's tables and the town's definitions give them.
constexpr SceneryBuild kTownScenery[] = {
    {SceneryKind::ItemBox, 1, ItemBoxModel},
    {SceneryKind::ItemBox, 2, ItemBoxModel},
    {SceneryKind::ItemBox, 3, ItemBoxModel},
    {SceneryKind::PropSetA, 34, PropSetModel},
    {SceneryKind::PropSetB, 20, PropSetModel},
    {SceneryKind::PropSetC, 21, PropSetModel},
    {SceneryKind::FarView, 12, TownFarViewModel},
};

}  // namespace

bool WriteStarterModels(const std::string& folder) {
    bool ok = WriteSceneryModels(folder, kTownScenery);
    for (const TokenModelRow& row : TokenModelRows()) {
        ok = ok && WriteWorldFile(folder, row.path, TokenModel(row.path, row.scale, row.frames, row.size).Text());
    }
    for (const EffectModelRow& row : EffectModelRows()) {
        ok = ok && WriteWorldFile(folder, row.path, TokenModel(row.path, 1.0f, row.frames, row.size).XText(row.motions));
    }
    ok = ok && WriteWorldFile(folder, ".\\voviva\\tati_q\\tatie004x.x", StandingFigureModel());
    ok = ok && WriteWorldFile(folder, ".\\voviva\\tati_q\\tama2dx.x", OrbModel());
    ok = ok && WriteWorldTexture(folder, ".\\voviva\\tati_q\\tama_face.png", 64, 64, OrbFace);
    return ok;
}
