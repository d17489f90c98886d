// The warehouse's goods and the courtyard's garden (see world/west/yard_props.h).
#include "make-starter-data/world/west/yard_props.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

WorldPoint Cross(WorldPoint a, WorldPoint b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(WorldPoint a, WorldPoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A triangle with its front turned toward `out`.
void Facing(MqoWriter& m, int material, WorldPoint a, WorldPoint b, WorldPoint c, WorldPoint out) {
    if (Dot(Cross(b - a, c - a), out) < 0.0f) std::swap(b, c);
    m.Triangle(material, a, b, c);
}
void FacingQuad(MqoWriter& m, int material, WorldPoint a, WorldPoint b, WorldPoint c, WorldPoint d, WorldPoint out) {
    Facing(m, material, a, b, c, out);
    Facing(m, material, a, c, d, out);
}

// A cylinder lying along x from x0 to x1, its axis at height y over z; `caps` closes its ends.
void LyingCylinder(MqoWriter& m, int material, float x0, float x1, float y, float z, float r, int sides, bool caps) {
    const auto at = [&](int k, float x) {
        const float a = 2.0f * kPi * static_cast<float>(k % sides) / static_cast<float>(sides);
        return WorldPoint{x, y + r * std::sin(a), z + r * std::cos(a)};
    };
    for (int k = 0; k < sides; ++k) {
        const float mid = 2.0f * kPi * (static_cast<float>(k) + 0.5f) / static_cast<float>(sides);
        FacingQuad(m, material, at(k, x0), at(k + 1, x0), at(k + 1, x1), at(k, x1), {0, std::sin(mid), std::cos(mid)});
    }
    if (!caps) return;
    for (int k = 1; k + 1 < sides; ++k) {
        Facing(m, material, at(0, x0), at(k, x0), at(k + 1, x0), {-1, 0, 0});
        Facing(m, material, at(0, x1), at(k, x1), at(k + 1, x1), {1, 0, 0});
    }
}

// A flat disc (a column closed underneath too): a crown of pine needles, a stepping stone.
void Disc(MqoWriter& m, int material, WorldPoint base, float r, float h, int sides) {
    m.Column(material, base, r, h, sides);
    const auto at = [&](int k) {
        const float a = 2.0f * kPi * static_cast<float>(k % sides) / static_cast<float>(sides);
        return WorldPoint{base.x + r * std::cos(a), base.y, base.z + r * std::sin(a)};
    };
    for (int k = 1; k + 1 < sides; ++k) Facing(m, material, at(0), at(k), at(k + 1), {0, -1, 0});
}

// A crate: plank sides inset between dark bands round its foot and its lid, and dark posts
// at its four upright edges.
void Crate(MqoWriter& m, const WestPalette& p, const YardPalette& y, WorldPoint lo, WorldPoint hi) {
    const float band = std::min(60.0f, (hi.y - lo.y) * 0.12f), in = 12.0f, post = 50.0f;
    m.Box(y.band, lo, {hi.x, lo.y + band, hi.z});
    m.Box(p.planks, {lo.x + in, lo.y + band, lo.z + in}, {hi.x - in, hi.y - band, hi.z - in});
    m.Box(y.band, {lo.x, hi.y - band, lo.z}, hi);
    for (const float x : {lo.x, hi.x - post}) {
        for (const float z : {lo.z, hi.z - post}) m.Box(y.band, {x, lo.y + band, z}, {x + post, hi.y - band, z + post});
    }
}

// A rice bale lying along x: straw round, its ends closed, two rope rings round it.
void Bale(MqoWriter& m, const YardPalette& y, float x0, float x1, float cy, float cz, float r) {
    LyingCylinder(m, y.straw, x0, x1, cy, cz, r, 8, true);
    const float len = x1 - x0;
    for (const float at : {0.22f, 0.78f}) {
        const float x = x0 + len * at;
        LyingCylinder(m, y.rope, x - 20.0f, x + 20.0f, cy, cz, r + 10.0f, 8, false);
    }
}

// A barrel standing at (x, z): its staves bulging between two darker hooped ends.
void Barrel(MqoWriter& m, const WestPalette& p, const YardPalette& y, float x, float base, float z, float r, float h) {
    m.Column(y.band, {x, base, z}, r * 0.9f, h * 0.2f, 8);
    m.Column(p.darkwood, {x, base + h * 0.2f, z}, r, h * 0.6f, 8);
    m.Column(y.band, {x, base + h * 0.8f, z}, r * 0.9f, h * 0.2f, 8);
}

// Crates of three sizes: four on the floor, a long one and a small one over them, a small
// one on top reaching the stack's height.
void CrateStack(MqoWriter& m, const WestPalette& p, const YardPalette& y, WorldPoint lo, WorldPoint hi) {
    const float w = hi.x - lo.x, d = hi.z - lo.z, h = hi.y - lo.y, gap = 20.0f;
    const float a = lo.y + h * 0.45f, b = a + h * 0.33f;
    for (const float fx : {0.0f, 0.5f}) {
        for (const float fz : {0.0f, 0.5f}) {
            Crate(m, p, y, {lo.x + w * fx + gap * 0.5f, lo.y, lo.z + d * fz + gap * 0.5f},
                  {lo.x + w * (fx + 0.5f) - gap * 0.5f, a, lo.z + d * (fz + 0.5f) - gap * 0.5f});
        }
    }
    Crate(m, p, y, {lo.x, a, lo.z}, {lo.x + w * 0.58f, b, hi.z});
    Crate(m, p, y, {lo.x + w * 0.62f, a, lo.z + d * 0.1f}, {hi.x - w * 0.05f, a + (b - a) * 0.8f, lo.z + d * 0.6f});
    Crate(m, p, y, {lo.x + w * 0.06f, b, lo.z + d * 0.18f}, {lo.x + w * 0.5f, hi.y, hi.z - d * 0.3f});
}

// Rice bales lying two by two in layers up to the stack's height.
void BaleStack(MqoWriter& m, const YardPalette& y, WorldPoint lo, WorldPoint hi) {
    const float w = hi.x - lo.x, d = hi.z - lo.z, h = hi.y - lo.y;
    const int layers = std::max(1, static_cast<int>(std::lround(h / 640.0f)));
    const float slot = h / static_cast<float>(layers);
    const int across = std::max(1, static_cast<int>(d / slot));
    const float r = slot * 0.5f - 12.0f, dz = d / static_cast<float>(across);
    for (int k = 0; k < layers; ++k) {
        for (int j = 0; j < across; ++j) {
            const float cy = lo.y + slot * (static_cast<float>(k) + 0.5f), cz = lo.z + dz * (static_cast<float>(j) + 0.5f);
            Bale(m, y, lo.x + 15.0f, lo.x + w * 0.5f - 15.0f, cy, cz, r);
            Bale(m, y, lo.x + w * 0.5f + 15.0f, hi.x - 15.0f, cy, cz, r);
        }
    }
}

// Four barrels on the floor, crates laid over them up to the stack's height.
void BarrelStack(MqoWriter& m, const WestPalette& p, const YardPalette& y, WorldPoint lo, WorldPoint hi) {
    const float w = hi.x - lo.x, d = hi.z - lo.z, h = hi.y - lo.y;
    const float r = std::min(w, d) * 0.25f - 20.0f, tall = std::min(900.0f, h * 0.5f);
    for (const float fx : {0.25f, 0.75f}) {
        for (const float fz : {0.25f, 0.75f}) Barrel(m, p, y, lo.x + w * fx, lo.y, lo.z + d * fz, r, tall);
    }
    const float top = lo.y + tall;
    Crate(m, p, y, {lo.x, top, lo.z}, {hi.x, top + (hi.y - top) * 0.55f, lo.z + d * 0.55f});
    Crate(m, p, y, {lo.x + w * 0.1f, top, lo.z + d * 0.6f}, {hi.x - w * 0.1f, hi.y, hi.z - d * 0.05f});
}

// The shelf against the east wall: dark uprights, plank boards and on each board a row of
// jars (a clay body, a dark glazed neck) and small boxes.
void WallShelf(MqoWriter& m, const WestPalette& p, const YardPalette& y, WorldPoint lo, WorldPoint hi) {
    const float d = hi.x - lo.x, cx = (lo.x + hi.x) * 0.5f;
    for (float z = lo.z; z < hi.z - 1.0f; z += 3000.0f) m.Box(p.darkwood, {lo.x, lo.y, z}, {hi.x, hi.y, z + 80});
    m.Box(p.darkwood, {lo.x, lo.y, hi.z - 80}, hi);
    constexpr float kBoards[] = {250.0f, 1150.0f, 2050.0f, 2950.0f};
    int n = 0;
    for (const float board : kBoards) {
        m.Box(p.planks, {lo.x, lo.y + board, lo.z}, {hi.x, lo.y + board + 40, hi.z});
        const float base = lo.y + board + 40;
        for (float z = lo.z + 450.0f; z < hi.z - 300.0f; z += 900.0f, ++n) {
            if (n % 3 == 2) {
                const float half = d * 0.3f;
                m.Box(n % 2 ? y.band : p.planks, {cx - half, base, z - 230}, {cx + half, base + 320, z + 230});
            } else {
                const float r = d * 0.24f - 10.0f * static_cast<float>(n % 2);
                m.Column(y.clay, {cx, base, z}, r, 360.0f, 6);
                m.Column(y.glaze, {cx, base + 360, z}, r * 0.55f, 110.0f, 6);
            }
        }
    }
    m.Box(p.planks, {lo.x, hi.y - 50, lo.z}, hi);
}

// A rock half sunk in the gravel: a ring of uneven corners, a smaller ring over it, a peak.
void Rock(MqoWriter& m, const YardPalette& y, float x, float z, float r, float h, int seed) {
    constexpr int kSides = 6;
    WorldPoint foot[kSides], shoulder[kSides];
    for (int k = 0; k < kSides; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / kSides + 0.3f * static_cast<float>(seed);
        const float s = 0.8f + 0.08f * static_cast<float>((k * 7 + seed * 3) % 5);
        foot[k] = {x + r * s * std::cos(a), 0.0f, z + r * s * std::sin(a)};
        shoulder[k] = {x + r * 0.6f * s * std::cos(a + 0.4f), h * 0.6f, z + r * 0.6f * s * std::sin(a + 0.4f)};
    }
    const WorldPoint peak{x + r * 0.15f, h, z - r * 0.1f}, middle{x, h * 0.3f, z};
    for (int k = 0; k < kSides; ++k) {
        const int n = (k + 1) % kSides;
        const auto out = [&](WorldPoint a, WorldPoint b, WorldPoint c) {
            return WorldPoint{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3} - middle;
        };
        Facing(m, y.granite, foot[k], foot[n], shoulder[k], out(foot[k], foot[n], shoulder[k]));
        Facing(m, y.granite, foot[n], shoulder[n], shoulder[k], out(foot[n], shoulder[n], shoulder[k]));
        Facing(m, y.granite, shoulder[k], shoulder[n], peak, out(shoulder[k], shoulder[n], peak));
    }
}

// A pine: a dark trunk with a kink, and flat crowns of needles in layers, each off to a side.
void Pine(MqoWriter& m, const WestPalette& p, const YardPalette& y, float x, float z, float ix, float iz) {
    m.Column(p.bark, {x, 0, z}, 130.0f, 1400.0f, 6);
    m.Column(p.bark, {x + ix * 120.0f, 1400.0f, z + iz * 80.0f}, 100.0f, 1200.0f, 6);
    struct Pad {
        float dx, dz, y, r;
    };
    constexpr Pad kPads[] = {{1.0f, 0.2f, 1300, 800}, {-0.3f, 1.0f, 1800, 700}, {0.6f, -0.5f, 2250, 620}, {0.1f, 0.2f, 2650, 480}};
    for (const Pad& pad : kPads) {
        Disc(m, y.pine, {x + ix * pad.dx * 380.0f, pad.y, z + iz * pad.dz * 380.0f}, pad.r, 200.0f, 8);
    }
}

// A stone lantern: a foot, a post, a table, the fire box with its light showing through its
// windows on all four sides, a low roof and its knob.
void StoneLantern(MqoWriter& m, const WestPalette& p, const YardPalette& y, float x, float z) {
    m.Column(y.granite, {x, 0, z}, 320.0f, 130.0f, 6);
    m.Column(y.granite, {x, 130, z}, 110.0f, 550.0f, 6);
    m.Box(y.granite, {x - 280, 680, z - 280}, {x + 280, 780, z + 280}, true);
    m.Box(y.granite, {x - 200, 780, z - 200}, {x + 200, 1160, z + 200});
    m.Box(p.glow, {x - 215, 870, z - 110}, {x + 215, 1060, z + 110});
    m.Box(p.glow, {x - 110, 870, z - 215}, {x + 110, 1060, z + 215});
    m.Box(y.granite, {x - 380, 1160, z - 380}, {x + 380, 1240, z + 380}, true);
    const WorldPoint apex{x, 1460, z};
    const WorldPoint c[4] = {{x - 380, 1240, z - 380}, {x + 380, 1240, z - 380}, {x + 380, 1240, z + 380}, {x - 380, 1240, z + 380}};
    for (int k = 0; k < 4; ++k) {
        const WorldPoint a = c[k], b = c[(k + 1) % 4];
        Facing(m, y.granite, a, b, apex, {(a.x + b.x) * 0.5f - x, 200.0f, (a.z + b.z) * 0.5f - z});
    }
    m.Column(y.granite, {x, 1420, z}, 70.0f, 130.0f, 6);
}

// A bed of gravel from a0 to a1 along the wall, `depth` deep, raked into lines along it, with
// a low kerb of stone on its inner edge. `alongX`: the wall is at z = wall, else at x = wall;
// `in`: the direction into the yard.
void GravelBed(MqoWriter& m, const YardPalette& y, bool alongX, float wall, float in, float a0, float a1, float depth) {
    const auto box = [&](int material, float d0, float d1, float b0, float b1, float y0, float y1) {
        const float p0 = wall + in * d0, p1 = wall + in * d1;
        const float lo = std::min(p0, p1), hi = std::max(p0, p1);
        if (alongX) m.Box(material, {a0 + b0, y0, lo}, {a1 - b1, y1, hi});
        else m.Box(material, {lo, y0, a0 + b0}, {hi, y1, a1 - b1});
    };
    const float p0 = wall, p1 = wall + in * depth;
    if (alongX) StageFloor(m, y.gravel, a0, a1, std::min(p0, p1), std::max(p0, p1), 4.0f);
    else StageFloor(m, y.gravel, std::min(p0, p1), std::max(p0, p1), a0, a1, 4.0f);
    for (float d = 160.0f; d < depth - 120.0f; d += 170.0f) box(y.raked, d, d + 35.0f, 60.0f, 60.0f, 4.0f, 14.0f);
    box(y.granite, depth - 70.0f, depth, 0.0f, 0.0f, 0.0f, 70.0f);
}

}  // namespace

YardPalette AddYardPalette(MqoWriter& m) {
    const auto flat = [&](const char* name, float r, float g, float b) { return m.Material({name, r, g, b, 0.85f, 0.6f, 0.25f}); };
    YardPalette y{};
    y.straw = flat("straw", 0.8f, 0.68f, 0.4f);
    y.rope = flat("rope", 0.48f, 0.36f, 0.2f);
    y.band = flat("band", 0.3f, 0.2f, 0.13f);
    y.clay = flat("clay", 0.62f, 0.36f, 0.22f);
    y.glaze = flat("glaze", 0.2f, 0.18f, 0.22f);
    y.gravel = flat("gravel", 0.86f, 0.85f, 0.8f);
    y.raked = flat("raked", 0.7f, 0.69f, 0.64f);
    y.granite = flat("granite", 0.56f, 0.56f, 0.54f);
    y.pine = flat("pine", 0.16f, 0.33f, 0.19f);
    return y;
}

void WestWarehouseGoods(MqoWriter& m, const WestPalette& p, const YardPalette& y, WorldPoint lo, WorldPoint hi, int n) {
    if (hi.z - lo.z > 3.0f * (hi.x - lo.x)) {
        WallShelf(m, p, y, lo, hi);
        return;
    }
    switch (n % 3) {
        case 0: CrateStack(m, p, y, lo, hi); break;
        case 1: BaleStack(m, y, lo, hi); break;
        default: BarrelStack(m, p, y, lo, hi); break;
    }
}

void WestYardGarden(MqoWriter& m, const WestPalette& p, const YardPalette& y, float x0, float x1, float z0, float z1,
                    const float* gateX, int gates) {
    constexpr float kBed = 700.0f, kCorner = 2400.0f, kGateClear = 1900.0f;
    // The beds along the west and east walls, between the corners.
    GravelBed(m, y, false, x0, 1.0f, z0 + kCorner, z1 - kCorner, kBed);
    GravelBed(m, y, false, x1, -1.0f, z0 + kCorner, z1 - kCorner, kBed);
    // Along the south and north walls, broken at the gates.
    for (const auto& [wall, in] : {std::pair{z0, 1.0f}, std::pair{z1, -1.0f}}) {
        float from = x0 + kCorner;
        for (int g = 0; g <= gates; ++g) {
            const float to = g < gates ? gateX[g] - kGateClear : x1 - kCorner;
            if (to - from > 600.0f) GravelBed(m, y, true, wall, in, from, to, kBed);
            if (g < gates) from = std::max(from, gateX[g] + kGateClear);
        }
    }
    // Rocks on the side beds.
    int seed = 0;
    for (const float wall : {x0, x1}) {
        const float in = wall == x0 ? 1.0f : -1.0f;
        for (float z = z0 + kCorner + 1200.0f; z < z1 - kCorner - 600.0f; z += 2600.0f, ++seed) {
            Rock(m, y, wall + in * 330.0f, z, 260.0f + 40.0f * static_cast<float>(seed % 3), 320.0f, seed);
            Rock(m, y, wall + in * 260.0f, z + 450.0f, 160.0f, 200.0f, seed + 5);
        }
    }
    // The corners: gravel, a pine by the side wall, a stone lantern by the end wall and
    // stepping stones from one to the other.
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
            const float cx = sx < 0 ? x0 : x1, cz = sz < 0 ? z0 : z1, ix = -sx, iz = -sz;
            const float ax = std::min(cx, cx + ix * kCorner), bx = std::max(cx, cx + ix * kCorner);
            const float az = std::min(cz, cz + iz * kCorner), bz = std::max(cz, cz + iz * kCorner);
            StageFloor(m, y.gravel, ax, bx, az, bz, 4.0f);
            for (float d = 250.0f; d < kCorner - 150.0f; d += 300.0f) {
                const float z = cz + iz * d;
                m.Box(y.raked, {ax + 60.0f, 4.0f, std::min(z, z + iz * 35.0f)}, {bx - 60.0f, 14.0f, std::max(z, z + iz * 35.0f)});
            }
            m.Box(y.granite, {ix > 0 ? bx - 70.0f : ax, 0, az}, {ix > 0 ? bx : ax + 70.0f, 70, bz});
            m.Box(y.granite, {ax, 0, iz > 0 ? bz - 70.0f : az}, {bx, 70, iz > 0 ? bz : az + 70.0f});
            Pine(m, p, y, cx + ix * 950.0f, cz + iz * 1950.0f, ix, iz);
            StoneLantern(m, p, y, cx + ix * 2000.0f, cz + iz * 750.0f);
            Rock(m, y, cx + ix * 450.0f, cz + iz * 1100.0f, 300.0f, 380.0f, 9);
            constexpr float kSteps[][2] = {{1350.0f, 1500.0f}, {1750.0f, 1950.0f}, {1650.0f, 1150.0f}};
            for (const auto& s : kSteps) Disc(m, y.granite, {cx + ix * s[0], 0, cz + iz * s[1]}, 200.0f, 35.0f, 7);
        }
    }
}
