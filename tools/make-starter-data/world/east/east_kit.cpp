// The materials, textures and shapes the east stages share.
#include "make-starter-data/world/east/east_kit.h"

#include "make-starter-data/common/room_files.h"
#include "make-starter-data/world/east/east.h"

namespace {

// A hash of the pixel position giving 0 to 255. It holds no state, so the same pixel gets the same
// value on each run, and the unsigned arithmetic wraps without undefined behaviour.
std::uint32_t Noise(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return (h ^ (h >> 16)) & 0xFFu;
}
// Packs 0xRRGGBB. Each channel is clamped first so that a jittered value can't spill into its
// neighbour: (300, -5, 16) becomes 0xFF0010.
std::uint32_t Rgb(int r, int g, int b) {
    const auto clamp = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}
// An offset centred near zero: a range of 20 gives -10 to 9. The range must be positive, and the
// cast to int comes before the subtraction so that the result can go negative.
int Jitter(int x, int y, int range) { return static_cast<int>(Noise(x, y) % static_cast<std::uint32_t>(range)) - range / 2; }

// Large granite slabs of the approach, two by two, in running bond.
std::uint32_t Slabs(int x, int y) {
    // Odd rows shift by half a slab: joints fall at x = 0 and 32 in row 0, at 16 and 48 in row 1.
    const int row = y / 32, offset = (row % 2) * 16;
    if (y % 32 == 0 || (x + offset) % 32 == 0) return Rgb(96, 94, 90);
    // The first jitter is shared by a whole slab, the second varies by pixel.
    const int s = Jitter((x + offset) / 32, row, 20) + Jitter(x, y, 10);
    return Rgb(176 + s, 172 + s, 164 + s);
}
// Raked white gravel.
std::uint32_t Gravel(int x, int y) {
    // Two rows in every eight are 14 darker, which draws the rake lines.
    const int s = Jitter(x, y, 40) + ((y % 8) < 2 ? -14 : 0);
    return Rgb(206 + s, 202 + s, 190 + s);
}
// Vermilion lacquer with a faint grain.
std::uint32_t Lacquer(int x, int y) {
    // Halving x makes the grain two pixels wide; the smaller shifts in green and blue keep the
    // colour red.
    const int s = Jitter(x / 2, y, 16);
    return Rgb(206 + s, 62 + s / 2, 36 + s / 3);
}
// Weathered planks.
std::uint32_t Planks(int x, int y) {
    if (x % 16 == 0) return Rgb(70, 50, 34);
    // One tone covers a plank's width for three rows, so the grain changes down the plank.
    const int s = Jitter(x / 16, y / 3, 18);
    return Rgb(142 + s, 104 + s, 70 + s);
}
// White plaster between dark posts.
std::uint32_t Plaster(int x, int y) {
    // The right post starts at 60 because textures are 64 wide; repeated side by side, the two
    // 4-pixel posts join into one of 8.
    if (x < 4 || x >= 60 || y < 4) return Rgb(72, 52, 40);
    const int s = Jitter(x, y, 10);
    return Rgb(232 + s, 228 + s, 216 + s);
}
// Grey roof tiles in rows.
std::uint32_t RoofTiles(int x, int y) {
    const int row = y / 8;
    // Each row moves the joints 4 pixels left: x = 0 and 12 in row 0, x = 8 and 20 in row 1.
    if (y % 8 == 7 || (x + row * 4) % 12 == 0) return Rgb(40, 44, 52);
    const int s = Jitter(x / 12, row, 14);
    return Rgb(84 + s, 90 + s, 102 + s);
}
// Moss and short grass.
std::uint32_t Moss(int x, int y) {
    const int s = Jitter(x, y, 36);
    return Rgb(70 + s / 2, 116 + s, 58 + s / 2);
}
// Cedar bark in vertical strands.
std::uint32_t Bark(int x, int y) {
    // Cells 3 wide and 16 tall share a tone, hence the upright strands.
    const int s = Jitter(x / 3, y / 16, 30);
    return Rgb(96 + s, 58 + s / 2, 40 + s / 3);
}
// Cedar needles: dark green tufts.
std::uint32_t Needles(int x, int y) {
    const int s = Jitter(x / 4, y / 4, 30) + Jitter(x, y, 14);
    return Rgb(34 + s / 3, 82 + s, 48 + s / 2);
}
// Rough stone of lanterns and fences.
std::uint32_t Stone(int x, int y) {
    const int s = Jitter(x / 4, y / 4, 26) + Jitter(x, y, 12);
    return Rgb(150 + s, 148 + s, 140 + s);
}
// A dark pond with ripples.
std::uint32_t Water(int x, int y) {
    // The bright band is 2 pixels in 24 and slides 2 pixels left per row, giving slanted ripples.
    const int ripple = ((x + y * 2) % 24 < 2) ? 30 : 0;
    return Rgb(36 + ripple, 58 + ripple, 86 + ripple);
}
// Packed earth of the road.
std::uint32_t Earth(int x, int y) {
    // Three columns in every 32 are darker, leaving ruts that run along y.
    const int s = Jitter(x / 2, y / 2, 30) + ((x % 32) < 3 ? -18 : 0);
    return Rgb(150 + s, 118 + s, 84 + s);
}

struct EastTexture {
    const char* file;
    TexturePixel pixel;
};
// AddEastPalette repeats these file names as literals, so a rename has to be made in both places.
constexpr EastTexture kTextures[] = {
    {"jin_slabs.png", Slabs},   {"jin_gravel.png", Gravel}, {"jin_lacquer.png", Lacquer}, {"jin_planks.png", Planks},
    {"jin_plaster.png", Plaster}, {"jin_roof.png", RoofTiles}, {"jin_moss.png", Moss},     {"jin_bark.png", Bark},
    {"jin_needles.png", Needles}, {"jin_stone.png", Stone},   {"jin_water.png", Water},   {"jin_earth.png", Earth},
};

// A material that maps `texture`, tinted by the look: the corrupted twin turns violet and dim,
// the dusk road warm.
MqoMaterialSpec Tinted(const char* name, const char* texture, EastTint look, float emissive) {
    // The day shrine matches neither case and keeps white, leaving its colours untinted.
    float r = 1.0f, g = 1.0f, b = 1.0f;
    if (look == EastTint::Corrupted) r = 0.62f, g = 0.42f, b = 0.78f;
    if (look == EastTint::Dusk) r = 1.0f, g = 0.8f, b = 0.62f;
    return {name, r, g, b, 0.8f, 0.6f, emissive, texture};
}

}  // namespace

// Materials are added in the order of the palette's fields. Both glow branches add exactly one, so
// the order and count are the same for each tint.
EastPalette AddEastPalette(MqoWriter& m, EastTint look) {
    EastPalette p{};
    p.paving = m.Material(Tinted("paving", "jin_slabs.png", look, 0.2f));
    // At dusk the earth texture takes the gravel slot, so stage code can use p.gravel for the
    // ground under any tint.
    p.gravel = m.Material(Tinted("gravel", look == EastTint::Dusk ? "jin_earth.png" : "jin_gravel.png", look, 0.2f));
    p.lacquer = m.Material(Tinted("lacquer", "jin_lacquer.png", look, 0.25f));
    p.wood = m.Material(Tinted("wood", "jin_planks.png", look, 0.15f));
    p.plaster = m.Material(Tinted("plaster", "jin_plaster.png", look, 0.2f));
    p.roof = m.Material(Tinted("roof", "jin_roof.png", look, 0.15f));
    p.moss = m.Material(Tinted("moss", "jin_moss.png", look, 0.15f));
    p.cedar = m.Material(Tinted("cedar", "jin_bark.png", look, 0.1f));
    p.leaves = m.Material(Tinted("needles", "jin_needles.png", look, 0.1f));
    p.stone = m.Material(Tinted("stone", "jin_stone.png", look, 0.2f));
    if (look == EastTint::Corrupted) {
        p.glow = m.Material({"glow", 0.86f, 0.2f, 0.62f, 0.8f, 0.6f, 1.0f, nullptr, 0.85f});
    } else {
        p.glow = m.Material({"glow", 1.0f, 0.82f, 0.46f, 0.8f, 0.6f, 1.0f, nullptr, 0.85f});
    }
    p.water = m.Material(Tinted("water", "jin_water.png", look, 0.3f));
    p.dark = m.Material({"doorway", 0.08f, 0.06f, 0.1f, 0.8f, 0.6f, 0.1f});
    p.collision = m.Material({"collision", 0.5f, 0.5f, 0.5f, 0.8f, 0.6f});
    p.pool = m.Material({"lanternlight", 1.0f, 0.8f, 0.5f, 0.8f, 0.6f, 1.0f, nullptr, 0.25f});
    return p;
}

bool WriteEastTextures(const std::string& folder, const std::string& modelFolder) {
    bool ok = true;
    // Each picture is 64 by 64, the size Plaster's right post counts on. After a failed write the
    // rest are skipped.
    for (const EastTexture& t : kTextures) ok = ok && WriteWorldTexture(folder, modelFolder + "\\" + t.file, 64, 64, t.pixel);
    return ok;
}

// Stacked from the ground: base to 250, post to 1250, slab to 1350, then an open gap up to the cap
// at 1750 and a knob ending at 2050.
void StoneLantern(MqoWriter& m, const EastPalette& p, float x, float z) {
    m.Box(p.stone, {x - 300, 0, z - 300}, {x + 300, 250, z + 300});
    m.Column(p.stone, {x, 250, z}, 110, 1000, 8);
    m.Box(p.stone, {x - 260, 1250, z - 260}, {x + 260, 1350, z + 260});
    m.Box(p.stone, {x - 360, 1750, z - 360}, {x + 360, 1900, z + 360});
    m.Box(p.stone, {x - 120, 1900, z - 120}, {x + 120, 2050, z + 120});
}
// Fills the gap from 1350 to 1750 that StoneLantern leaves, so both need the same x and z.
void StoneLanternLight(MqoWriter& m, const EastPalette& p, float x, float z) {
    m.Box(p.glow, {x - 220, 1350, z - 220}, {x + 220, 1750, z + 220}, true);
}

void Torii(MqoWriter& m, const EastPalette& p, float z, float halfSpan, float height, bool broken) {
    const float r = 180.0f;
    m.Column(p.lacquer, {-halfSpan, 0, z}, r, height, 10);
    // In a broken gate the pillar at +halfSpan stops at 55 percent: 3300 for a height of 6000.
    m.Column(p.lacquer, {halfSpan, 0, z}, r, broken ? height * 0.55f : height, 10);
    m.Box(p.stone, {-halfSpan - 260, 0, z - 260}, {-halfSpan + 260, 300, z + 260});
    m.Box(p.stone, {halfSpan - 260, 0, z - 260}, {halfSpan + 260, 300, z + 260});
    // The tie beam through the pillars and the top beam over them (the broken gate keeps only
    // a tilted stub of it).
    if (!broken) {
        // For a height of 6000 the tie beam spans 5100 to 5350 and the top beam 5850 to 6150, so
        // the pillars end inside the top beam. The short strut between them fills 5350 to 5850.
        m.Box(p.lacquer, {-halfSpan - 400, height - 900, z - 120}, {halfSpan + 400, height - 650, z + 120});
        m.Box(p.lacquer, {-halfSpan - 900, height - 150, z - 220}, {halfSpan + 900, height + 150, z + 220});
        m.Box(p.dark, {-halfSpan - 1000, height + 150, z - 260}, {halfSpan + 1000, height + 300, z + 260});
        m.Box(p.lacquer, {-120, height - 650, z - 100}, {120, height - 150, z + 100});
    } else {
        // This piece runs from the overhang beyond the full-height pillar to x = 0, where nothing
        // holds it up.
        m.Box(p.lacquer, {-halfSpan - 900, height - 150, z - 220}, {0, height + 150, z + 220});
    }
}

void Cedar(MqoWriter& m, const EastPalette& p, float x, float z, float height) {
    m.Column(p.cedar, {x, 0, z}, 220, height, 8);
    for (int tier = 0; tier < 3; ++tier) {
        // Half-widths shrink 1100, 800, 500. Tiers start at 0.45, 0.63 and 0.81 of the height and
        // are 0.22 tall, so each overlaps the next and the last rises just past the trunk's top.
        const float half = 1100.0f - 300.0f * static_cast<float>(tier);
        const float y = height * (0.45f + 0.18f * static_cast<float>(tier));
        m.Box(p.leaves, {x - half, y, z - half}, {x + half, y + height * 0.22f, z + half}, true);
    }
}

void FenceAlongZ(MqoWriter& m, const EastPalette& p, float x, float z0, float z1, float height) {
    m.Box(p.stone, {x - 100, 0, z0}, {x + 100, height, z1}, false, kEastCell);
    // Posts stand every 2000 from z0, so z1 gets one only when the length is a multiple of 2000: a
    // fence from 0 to 5000 has posts at 0, 2000 and 4000.
    for (float z = z0; z <= z1; z += 2000.0f) m.Box(p.stone, {x - 160, 0, z - 160}, {x + 160, height + 200, z + 160});
}
void FenceAlongX(MqoWriter& m, const EastPalette& p, float z, float x0, float x1, float height) {
    m.Box(p.stone, {x0, 0, z - 100}, {x1, height, z + 100}, false, kEastCell);
    for (float x = x0; x <= x1; x += 2000.0f) m.Box(p.stone, {x - 160, 0, z - 160}, {x + 160, height + 200, z + 160});
}

// lo.y is not read: the base stands on 0 and the walls start at 500, so hi.y must lie above 500.
void ShrineHall(MqoWriter& m, const EastPalette& p, WorldPoint lo, WorldPoint hi) {
    m.Box(p.stone, {lo.x - 300, 0, lo.z - 300}, {hi.x + 300, 500, hi.z + 300}, false, kEastCell);
    m.Box(p.plaster, {lo.x, 500, lo.z}, {hi.x, hi.y, hi.z}, false, kEastCell);
    // The lacquered front: posts and a dark inner doorway.
    const float front = lo.z - 10.0f, w = hi.x - lo.x;
    m.Panel(p.dark, {lo.x + w * 0.25f, 500, front}, {0, (hi.y - 500) * 0.8f, 0}, {w * 0.5f, 0, 0});
    // Five posts at quarter steps; the extra 1.0 keeps the last one when rounding carries x
    // slightly past hi.x. lo.x must be below hi.x, as equal values make the step zero and the loop
    // endless.
    for (float x = lo.x; x <= hi.x + 1.0f; x += w / 4.0f) m.Box(p.lacquer, {x - 120, 500, lo.z - 140}, {x + 120, hi.y, lo.z + 100});
    // A hipped roof: a wide eave slab and a ridge.
    const float eave = 900.0f, cx = (lo.x + hi.x) * 0.5f;
    m.Box(p.roof, {lo.x - eave, hi.y, lo.z - eave}, {hi.x + eave, hi.y + 250, hi.z + eave}, true);
    // Steps in to an overhang of 360 above the 900 eave, and the ridge then sits centred over the
    // hall's depth.
    m.Box(p.roof, {lo.x - eave * 0.4f, hi.y + 250, lo.z - eave * 0.4f}, {hi.x + eave * 0.4f, hi.y + 900, hi.z + eave * 0.4f});
    m.Box(p.roof, {lo.x, hi.y + 900, (lo.z + hi.z) * 0.5f - 150}, {hi.x, hi.y + 1400, (lo.z + hi.z) * 0.5f + 150});
    (void)cx;
}

void GateAtEnd(MqoWriter& m, const EastPalette& p, float z, bool north, float width) {
    // The panel stands 10 off the wall on the side it faces, so the two surfaces don't coincide.
    const float in = north ? z - 10.0f : z + 10.0f;
    // Swapping the two edge vectors turns the panel's face from -z to +z.
    if (north) m.Panel(p.dark, {-width * 0.5f, 0, in}, {0, 3000, 0}, {width, 0, 0});
    else m.Panel(p.dark, {-width * 0.5f, 0, in}, {width, 0, 0}, {0, 3000, 0});
}

namespace {

// A pillar box that keeps her out of (x, z), `half` either side and `height` tall, and the box
// the camera stops at, 20 wider and up to `cameraTop`.
void AddPillar(const StagePlan& plan, std::vector<Solid>& solids, float x, float z, float half, float height, float cameraTop) {
    // Only the centre is tested: a pillar centred off the floor adds neither box.
    if (!InsideFloor(plan, x, z)) return;
    solids.push_back(BoxSolid({x - half, 0, z - half}, {x + half, height, z + half}, kKeepsHerOut));
    // The wider box stops the camera before it reaches the pillar itself: a half of 360 gives 380.
    const float wide = half + 20.0f;
    solids.push_back(BoxSolid({x - wide, 0, z - wide}, {x + wide, cameraTop, z + wide}, kStopsCamera));
}

}  // namespace

void AddStoneLanternSolids(const StagePlan& plan, std::vector<Solid>& solids, float x, float z) {
    // 360 is the half-width of the lantern's cap, its widest part, and 2100 clears the knob's top
    // at 2050.
    constexpr float kHalf = 360.0f, kHeight = 2100.0f;
    AddPillar(plan, solids, x, z, kHalf, kHeight, kHeight);
}

void AddToriiSolids(const StagePlan& plan, std::vector<Solid>& solids, float z, float halfSpan, float height) {
    // 260 matches the stone footings drawn by Torii, not the thinner 180 pillars. Each pillar is
    // tested against the floor by itself, so one can be solid while the other is scenery.
    constexpr float kHalf = 260.0f, kCameraTop = 6000.0f;
    AddPillar(plan, solids, -halfSpan, z, kHalf, height, kCameraTop);
    AddPillar(plan, solids, halfSpan, z, kHalf, height, kCameraTop);
}
