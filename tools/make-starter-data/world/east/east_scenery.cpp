// Far views, prop sets, the special model and the backdrop of the shrine and the last road.
// Far views are rings around the heroine (common/far_views.h): bands of sky and a ridge of
// hills; the prop sets give every frame 0-39 a shape of the set's theme.
#include "make-starter-data/world/east/east_scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "make-starter-data/common/far_views.h"
#include "make-starter-data/common/room_files.h"
#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/world/scenery.h"
#include "platform/kit_softimage.h"
#include "world/room_catalogue.h"

namespace {

// The mountains behind the shrine: a day sky from pale to deep blue over green-blue ridges.
constexpr FarViewLook kMountains{"yama_e", {{0.82f, 0.88f, 0.95f}, {0.62f, 0.76f, 0.94f}, {0.42f, 0.6f, 0.9f}, {0.3f, 0.48f, 0.86f}},
                                 {0.26f, 0.4f, 0.36f}, 9000.0f, 45000.0f};
// The corrupted sky: black-violet with a red glow at the horizon, jagged dark ridges.
constexpr FarViewLook kCorrupted{"nazo_e", {{0.55f, 0.12f, 0.22f}, {0.3f, 0.08f, 0.28f}, {0.16f, 0.05f, 0.22f}, {0.07f, 0.03f, 0.12f}},
                                 {0.08f, 0.05f, 0.1f}, 12000.0f, 30000.0f};
// Dusk over the last road: orange at the horizon through rose to dusky blue.
constexpr FarViewLook kDusk{"eyama2", {{0.98f, 0.6f, 0.3f}, {0.9f, 0.5f, 0.42f}, {0.56f, 0.4f, 0.55f}, {0.26f, 0.26f, 0.45f}},
                            {0.2f, 0.18f, 0.24f}, 7000.0f, 30000.0f};
// The evening sky over the stone stage: gold over violet hills.
constexpr FarViewLook kEvening{"asora_tai", {{1.0f, 0.78f, 0.42f}, {0.95f, 0.6f, 0.4f}, {0.62f, 0.45f, 0.6f}, {0.3f, 0.3f, 0.55f}},
                               {0.3f, 0.24f, 0.34f}, 8000.0f, 45000.0f};

// Rifts of magenta light in the corrupted sky.
void CorruptedRifts(MqoWriter& m, const FarViewLook& look) {
    const int rift = m.Material({"rift", 0.95f, 0.25f, 0.7f, 0.2f, 0.2f, 1.0f});
    for (int k = 0; k < 9; ++k) {
        const float a = 0.7f * static_cast<float>(k), r = look.radius * 0.8f;
        const float x = r * std::cos(a), z = r * std::sin(a), y = 9000.0f + 2500.0f * static_cast<float>(k % 4);
        m.Triangle(rift, {x, y, z}, {x * 0.98f, y + 5000, z * 0.98f + 1500}, {x * 0.99f + 900, y + 1000, z});
        m.Triangle(rift, {x, y, z}, {x * 0.99f + 900, y + 1000, z}, {x * 0.98f, y + 5000, z * 0.98f + 1500});
    }
}
// A low sun on the dusk roads: a round disc (seen from either side) in a fainter ring of glow,
// over the gap between two ridges.
void LowSun(MqoWriter& m, const FarViewLook& look) {
    const int sun = m.Material({"sun", 1.0f, 0.9f, 0.6f, 0.2f, 0.2f, 1.0f});
    const int glow = m.Material({"sunGlow", 1.0f, 0.75f, 0.45f, 0.2f, 0.2f, 1.0f, nullptr, 0.35f});
    const float z = look.radius * 0.95f;
    const WorldPoint centre{0, 7000, z};
    constexpr int kSides = 32;
    const auto rim = [&](float radius, int k, float nearer) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k % kSides) / kSides;
        return WorldPoint{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), z - nearer};
    };
    for (int k = 0; k < kSides; ++k) {
        m.Triangle(glow, centre, rim(2600.0f, k, 0.0f), rim(2600.0f, k + 1, 0.0f));
        m.Triangle(glow, centre, rim(2600.0f, k + 1, 0.0f), rim(2600.0f, k, 0.0f));
    }
    const WorldPoint disc{centre.x, centre.y, z - 40.0f};
    for (int k = 0; k < kSides; ++k) {
        m.Triangle(sun, disc, rim(2000.0f, k, 40.0f), rim(2000.0f, k + 1, 40.0f));
        m.Triangle(sun, disc, rim(2000.0f, k + 1, 40.0f), rim(2000.0f, k, 40.0f));
    }
}

// ---- prop sets: 40 frames each ----
// 45 (A, the corrupted grounds): rocks and violet ore crystals.
std::string RockAndOreSet(float scale) {
    MqoWriter m(scale);
    const int rock = m.Material({"rock", 0.36f, 0.32f, 0.4f});
    const int ore = m.Material({"ore", 0.75f, 0.25f, 0.85f, 0.8f, 0.6f, 0.7f});
    for (int n = 0; n < 40; ++n) {
        m.Object("r" + std::to_string(n));
        const float s = n % 6 < 3 ? 300.0f + 120.0f * static_cast<float>(n % 3) : 420.0f + 160.0f * static_cast<float>(n % 3);
        if (n % 6 < 3) {
            m.Box(rock, {-s, 0, -s * 0.8f}, {s, s * 1.1f, s * 0.8f});
            m.Box(rock, {-s * 0.6f, s * 1.1f, -s * 0.5f}, {s * 0.5f, s * 1.5f, s * 0.6f});
        } else {
            m.Box(rock, {-s * 0.7f, 0, -s * 0.7f}, {s * 0.7f, s * 0.3f, s * 0.7f});
            m.Triangle(ore, {-s * 0.4f, s * 0.3f, 0}, {0, s * 2.6f, 0}, {s * 0.4f, s * 0.3f, 0});
            m.Triangle(ore, {s * 0.4f, s * 0.3f, 0}, {0, s * 2.6f, 0}, {-s * 0.4f, s * 0.3f, 0});
            m.Triangle(ore, {0, s * 0.3f, -s * 0.4f}, {0, s * 2.6f, 0}, {0, s * 0.3f, s * 0.4f});
            m.Triangle(ore, {0, s * 0.3f, s * 0.4f}, {0, s * 2.6f, 0}, {0, s * 0.3f, -s * 0.4f});
        }
    }
    return m.Text();
}
// 47 (B, the shrine's trees and its torii plaques): cherry, forest clump, in turn; frame 2 (row 3,
// piece 23) a white plaque hung under a torii's tie beam, frame 3 (rows 4-19, pieces 24-39) a
// bar of ink set through it at the piece's height, so that the approaches count one, two,
// three on their plaques.
std::string ShrineTreeSet(float scale) {
    MqoWriter m(scale);
    const int bark = m.Material({"bark", 0.4f, 0.26f, 0.18f});
    const int blossom = m.Material({"blossom", 0.98f, 0.78f, 0.86f, 0.8f, 0.6f, 0.4f});
    const int needles = m.Material({"needles", 0.16f, 0.36f, 0.22f});
    const int earth = m.Material({"earth", 0.42f, 0.5f, 0.3f});
    const int rock = m.Material({"rock", 0.46f, 0.44f, 0.42f});
    const int plaque = m.Material({"plaque", 0.95f, 0.93f, 0.86f, 0.8f, 0.6f, 0.5f});
    const int frame = m.Material({"plaque_frame", 0.62f, 0.14f, 0.1f, 0.8f, 0.6f, 0.3f});
    const int ink = m.Material({"ink", 0.05f, 0.05f, 0.06f});
    for (int n = 0; n < 40; ++n) {
        m.Object("t" + std::to_string(n));
        switch (n % 4) {
            case 0:
                m.Column(bark, {0, 0, 0}, 160, 2200, 6);
                m.Box(blossom, {-1300, 1800, -1300}, {1300, 3200, 1300}, true);
                break;
            case 1:
                for (float x : {-900.0f, 0.0f, 900.0f}) {
                    m.Column(bark, {x, 0, x * 0.5f}, 200, 6000, 6);
                    m.Box(needles, {x - 800, 3500, x * 0.5f - 800}, {x + 800, 7000, x * 0.5f + 800}, true);
                }
                break;
            case 2:
                if (n == 2) {
                    m.Box(plaque, {-750, 3000, -60}, {750, 4450, 60});
                    m.Box(frame, {-850, 2900, -80}, {850, 3000, 80});
                    m.Box(frame, {-850, 4450, -80}, {850, 4600, 80});
                    for (float x : {-850.0f, 750.0f}) m.Box(frame, {x, 3000, -80}, {x + 100, 4450, 80});
                } else {
                    m.Box(earth, {-3000, 0, -3000}, {3000, 1200, 3000});
                }
                break;
            default:
                if (n == 3) m.Box(ink, {-520, -90, -95}, {520, 90, 95});
                else m.Box(rock, {-2500, 0, -600}, {2500, 5000, 600});
                break;
        }
    }
    return m.Text();
}
// 48 (C, the shrine's buildings): frames 0-13 make one small hall together (row 1 draws
// them all); the rest are offering boxes.
std::string ShrineBuildingSet(float scale) {
    MqoWriter m(scale);
    const int plaster = m.Material({"plaster", 0.92f, 0.9f, 0.84f});
    const int lacquer = m.Material({"lacquer", 0.8f, 0.24f, 0.15f});
    const int roof = m.Material({"roof", 0.3f, 0.33f, 0.4f});
    const int wood = m.Material({"wood", 0.5f, 0.34f, 0.2f});
    for (int n = 0; n < 40; ++n) {
        m.Object("b" + std::to_string(n));
        if (n < 4) {
            const float x = n % 2 == 0 ? -1000.0f : 1000.0f, z = n < 2 ? -800.0f : 800.0f;
            m.Column(lacquer, {x, 400, z}, 90, 1600, 8);
        } else if (n == 4) {
            m.Box(wood, {-1300, 0, -1100}, {1300, 400, 1100});
        } else if (n == 5) {
            m.Box(plaster, {-1000, 400, -800}, {1000, 2000, 800});
        } else if (n == 6) {
            m.Box(roof, {-1600, 2000, -1400}, {1600, 2200, 1400}, true);
        } else if (n == 7) {
            m.Box(roof, {-1000, 2200, -800}, {1000, 2700, 800});
        } else if (n < 14) {
            m.Box(lacquer, {-1100, 2700, -60 + 20.0f * static_cast<float>(n - 8)}, {1100, 2800, 60 + 20.0f * static_cast<float>(n - 8)});
        } else {
            m.Box(wood, {-300, 0, -200}, {300, 400, 200});
        }
    }
    return m.Text();
}
// ---- the great torii backdrop: a ray traced from the fixed camera through each pixel ----
struct Box3 {
    float x0, y0, z0, x1, y1, z1;
    Rgb3 colour;
};
// The scene of 32/0 as the stage builds it (pillars as boxes).
constexpr float kToriiZ = 2500.0f, kToriiHalf = 2200.0f, kToriiHeight = 8000.0f;
constexpr Rgb3 kVermilion{0.82f, 0.24f, 0.14f}, kStoneGrey{0.6f, 0.59f, 0.56f}, kLanternGlow{1.0f, 0.86f, 0.5f};
constexpr Box3 kScene[] = {
    {-kToriiHalf - 180, 0, kToriiZ - 180, -kToriiHalf + 180, kToriiHeight, kToriiZ + 180, kVermilion},
    {kToriiHalf - 180, 0, kToriiZ - 180, kToriiHalf + 180, kToriiHeight, kToriiZ + 180, kVermilion},
    {-kToriiHalf - 400, kToriiHeight - 900, kToriiZ - 120, kToriiHalf + 400, kToriiHeight - 650, kToriiZ + 120, kVermilion},
    {-kToriiHalf - 900, kToriiHeight - 150, kToriiZ - 220, kToriiHalf + 900, kToriiHeight + 150, kToriiZ + 220, kVermilion},
    {-kToriiHalf - 1000, kToriiHeight + 150, kToriiZ - 260, kToriiHalf + 1000, kToriiHeight + 300, kToriiZ + 260, {0.12f, 0.1f, 0.1f}},
    {-120, kToriiHeight - 650, kToriiZ - 100, 120, kToriiHeight - 150, kToriiZ + 100, kVermilion},
    {-kToriiHalf - 260, 0, kToriiZ - 260, -kToriiHalf + 260, 300, kToriiZ + 260, kStoneGrey},
    {kToriiHalf - 260, 0, kToriiZ - 260, kToriiHalf + 260, 300, kToriiZ + 260, kStoneGrey},
    // The lanterns (base, post, light, cap) at x -+2600, z -1500, 1000, 4000.
#define KELVANE_LANTERN(X, Z)                                                          \
    {X - 300, 0, Z - 300, X + 300, 250, Z + 300, kStoneGrey},                           \
        {X - 110, 250, Z - 110, X + 110, 1250, Z + 110, kStoneGrey},                    \
        {X - 220, 1350, Z - 220, X + 220, 1750, Z + 220, kLanternGlow},                 \
        {X - 360, 1750, Z - 360, X + 360, 1900, Z + 360, kStoneGrey}
    KELVANE_LANTERN(-2600.0f, -1500.0f), KELVANE_LANTERN(2600.0f, -1500.0f),
    KELVANE_LANTERN(-2600.0f, 1000.0f),  KELVANE_LANTERN(2600.0f, 1000.0f),
    KELVANE_LANTERN(-2600.0f, 4000.0f),  KELVANE_LANTERN(2600.0f, 4000.0f),
#undef KELVANE_LANTERN
    // The gate at the end of the path and the wall of cedars behind it.
    {-1500, 0, 5500, 1500, 3000, 5600, {0.1f, 0.08f, 0.1f}},
    {-9000, 0, 5600, -1500, 3500, 5800, {0.9f, 0.88f, 0.82f}},
    {1500, 0, 5600, 9000, 3500, 5800, {0.9f, 0.88f, 0.82f}},
    {-9000, 3500, 5500, 9000, 3900, 5900, {0.3f, 0.33f, 0.4f}},
};

bool HitBox(const Box3& b, const float o[3], const float d[3], float& t, int& axis) {
    float lo = 0.0f, hi = 1e9f;
    const float mn[3] = {b.x0, b.y0, b.z0}, mx[3] = {b.x1, b.y1, b.z1};
    int enter = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-6f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        float t0 = (mn[i] - o[i]) / d[i], t1 = (mx[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > lo) lo = t0, enter = i;
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    t = lo;
    axis = enter;
    return true;
}

std::uint32_t Pack(Rgb3 c) {
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}
Rgb3 Mix(Rgb3 a, Rgb3 b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
std::uint32_t Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return (h ^ (h >> 16)) & 0xFFu;
}

// The ground at (x, z): slabs on the path, raked gravel, moss, cedar trunks far off.
Rgb3 Ground(float x, float z) {
    const float ax = std::fabs(x);
    const float n = static_cast<float>(Hash(static_cast<int>(x / 40.0f), static_cast<int>(z / 40.0f))) / 255.0f - 0.5f;
    if (ax <= 1500.0f) {
        const int row = static_cast<int>(std::floor(z / 640.0f));
        const float seam = std::fmod(std::fabs(x + (row % 2) * 320.0f), 640.0f);
        if (std::fmod(std::fabs(z), 640.0f) < 30.0f || seam < 30.0f) return {0.4f, 0.39f, 0.37f};
        return {0.69f + 0.05f * n, 0.67f + 0.05f * n, 0.63f + 0.05f * n};
    }
    if (ax <= 6000.0f) return {0.8f + 0.06f * n, 0.79f + 0.06f * n, 0.74f + 0.06f * n};
    return {0.3f + 0.06f * n, 0.45f + 0.08f * n, 0.25f + 0.05f * n};
}

}  // namespace

namespace {
std::uint32_t SceneBackdropPixel(int px, int py);
}  // namespace

// The fixed camera looks down too steeply to show the gate's beams: the picture paints them
// across its top rows, the top beam's ends rising, over the pillars the scene shows rising out
// of the frame (at x -+2200, about 200 pixels either side of the middle at the top).
std::uint32_t GreatToriiBackdropPixel(int px, int py) {
    const float x = static_cast<float>(px - 400);
    const float half = 205.0f;
    const Rgb3 red{0.8f, 0.22f, 0.13f}, shade{0.6f, 0.16f, 0.1f}, black{0.1f, 0.08f, 0.08f};
    const float lift = x * x / ((half + 150.0f) * (half + 150.0f)) * 14.0f;  // the top beam curves up toward its ends
    const float top = 6.0f - lift, bottom = 40.0f - lift * 0.6f;
    if (std::fabs(x) < half + 150.0f && static_cast<float>(py) >= top - 10.0f && static_cast<float>(py) < top) return Pack(black);
    if (std::fabs(x) < half + 150.0f && static_cast<float>(py) >= top && static_cast<float>(py) < bottom) {
        return Pack(static_cast<float>(py) > bottom - 8.0f ? shade : red);
    }
    if (std::fabs(x) < 18.0f && py >= 40 && py < 76) return Pack(static_cast<float>(px) < 400.0f ? red : shade);
    if (std::fabs(x) < half + 40.0f && py >= 76 && py < 98) return Pack(py > 92 ? shade : red);
    return SceneBackdropPixel(px, py);
}

namespace {
std::uint32_t SceneBackdropPixel(int px, int py) {
    // The camera basis: forward toward the look point, right and up around it.
    const float eye[3] = {0.0f, 2000.0f, -3500.0f};
    float f[3] = {0.05f - eye[0], 0.0f - eye[1], -500.0f - eye[2]};
    const float fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (float& v : f) v /= fl;
    // Left-handed, y up: right = up x forward.
    float r[3] = {f[2], 0.0f, -f[0]};
    const float rl = std::sqrt(r[0] * r[0] + r[2] * r[2]);
    r[0] /= rl, r[2] /= rl;
    const float u[3] = {f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0]};
    const float tanHalf = std::tan(1.0472f * 0.5f), aspect = 800.0f / 600.0f;
    const float sx = (2.0f * (static_cast<float>(px) + 0.5f) / 800.0f - 1.0f) * tanHalf * aspect;
    const float sy = (1.0f - 2.0f * (static_cast<float>(py) + 0.5f) / 600.0f) * tanHalf;
    float d[3];
    for (int i = 0; i < 3; ++i) d[i] = f[i] + r[i] * sx + u[i] * sy;

    float best = 1e9f;
    Rgb3 colour{};
    int axis = -1;
    for (const Box3& b : kScene) {
        float t = 0.0f;
        int a = -1;
        if (HitBox(b, eye, d, t, a) && t > 0.0f && t < best) best = t, colour = b.colour, axis = a;
    }
    // Cedars: tall dark trunks and crowns in rows at x -+7000 (and far behind).
    for (float side : {-1.0f, 1.0f}) {
        for (float z = -3000.0f; z <= 30000.0f; z += 2400.0f) {
            const float x = side * (7000.0f + std::fmod(z * 0.37f, 1200.0f));
            const Box3 trunk{x - 220, 0, z - 220, x + 220, 9000, z + 220, {0.36f, 0.22f, 0.15f}};
            const Box3 crown{x - 1100, 4000, z - 1100, x + 1100, 9500, z + 1100, {0.14f, 0.3f, 0.18f}};
            for (const Box3* b : {&trunk, &crown}) {
                float t = 0.0f;
                int a = -1;
                if (HitBox(*b, eye, d, t, a) && t > 0.0f && t < best) best = t, colour = b->colour, axis = a;
            }
        }
    }
    if (d[1] < 0.0f) {
        const float t = -eye[1] / d[1];
        if (t < best) {
            best = t;
            colour = Ground(eye[0] + d[0] * t, eye[2] + d[2] * t);
            axis = 1;
        }
    }
    const float dl = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const float up = d[1] / dl;
    const Rgb3 skyLow{0.93f, 0.82f, 0.66f}, skyHigh{0.38f, 0.56f, 0.86f};
    const Rgb3 sky = Mix(skyLow, skyHigh, std::clamp(up * 3.0f, 0.0f, 1.0f));
    if (best >= 1e8f) return Pack(sky);
    // Light from the upper left; side faces darker; distance fades into the sky's haze.
    float light = axis == 1 ? 1.0f : axis == 0 ? 0.72f : 0.86f;
    if (colour.r == kLanternGlow.r && colour.g == kLanternGlow.g) light = 1.1f;
    const Rgb3 lit{colour.r * light, colour.g * light, colour.b * light};
    const float distance = best * dl;
    return Pack(Mix(lit, skyLow, std::clamp((distance - 6000.0f) / 40000.0f, 0.0f, 0.85f)));
}
std::string MountainsFarView(float scale) { return FarViewModel(kMountains, nullptr, scale); }
std::string CorruptedFarView(float scale) { return FarViewModel(kCorrupted, CorruptedRifts, scale); }
std::string DuskFarView(float scale) { return FarViewModel(kDusk, LowSun, scale); }
std::string EveningFarView(float scale) { return FarViewModel(kEvening, LowSun, scale); }

// The east's scenery by the ids its rooms' definitions load.
constexpr SceneryBuild kEastScenery[] = {
    {SceneryKind::FarView, 2, MountainsFarView},
    {SceneryKind::FarView, 3, CorruptedFarView},
    {SceneryKind::FarView, 9, DuskFarView},
    {SceneryKind::FarView, 16, EveningFarView},
    {SceneryKind::PropSetA, 45, RockAndOreSet},
    {SceneryKind::PropSetB, 47, ShrineTreeSet},
    {SceneryKind::PropSetC, 48, ShrineBuildingSet},
};

}  // namespace

bool WriteEastScenery(const std::string& folder) {
    bool ok = WriteSceneryModels(folder, kEastScenery);
    // The backdrop of the great torii's fixed camera, at the path its room's definition names.
    const BuiltInRoomRow* greatTorii = FindBuiltInRoomRow(32, 0);
    ok = ok && greatTorii != nullptr && greatTorii->backdrops[0] != nullptr &&
         WriteWorldTexture(folder, greatTorii->backdrops[0], 800, 600, GreatToriiBackdropPixel);
    return ok;
}
