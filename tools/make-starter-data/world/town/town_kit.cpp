// The town's building pieces (see world/town/town_kit.h).
#include "make-starter-data/world/town/town_kit.h"

// Supplies the town's pieces as matching pairs: functions that draw into an MqoWriter, and
// functions that return the boxes for the same piece at the same point. The palette holds the
// numbers the writer gave its materials, so it has to be made on the writer that later draws with
// it. Drawing and solids agree through the shared constants below or through literals repeated in
// both, so a change of size has to reach both sides.
TownPalette AddTownPalette(MqoWriter& m) {
    TownPalette p{};
    p.paving = m.Material({"paving", 1.0f, 1.0f, 1.0f, 0.85f, 0.65f, 0.2f, "st_paving.png"});
    p.concrete = m.Material({"concrete", 1.0f, 1.0f, 1.0f, 0.85f, 0.65f, 0.2f, "st_concrete.png"});
    p.brick = m.Material({"brick", 1.0f, 1.0f, 1.0f, 0.8f, 0.6f, 0.25f, "st_brick.png"});
    p.window = m.Material({"window", 1.0f, 1.0f, 1.0f, 0.8f, 0.6f, 0.25f, "st_window.png"});
    p.shop = m.Material({"shop", 1.0f, 1.0f, 1.0f, 0.8f, 0.6f, 0.3f, "st_shop.png"});
    p.grass = m.Material({"grass", 1.0f, 1.0f, 1.0f, 0.8f, 0.6f, 0.2f, "st_grass.png"});
    p.gate = m.Material({"gate", 1.0f, 1.0f, 1.0f, 0.8f, 0.6f, 0.6f, "st_gate.png"});
    p.metal = m.Material({"metal", 0.32f, 0.34f, 0.38f, 0.8f, 0.6f, 0.15f});
    p.glow = m.Material({"glow", 1.0f, 0.92f, 0.6f, 0.8f, 0.6f, 1.0f, nullptr, 0.8f});
    p.red = m.Material({"red", 0.78f, 0.2f, 0.16f, 0.8f, 0.6f, 0.15f});
    p.wood = m.Material({"wood", 0.55f, 0.36f, 0.2f, 0.8f, 0.6f, 0.15f});
    p.dark = m.Material({"doorway", 0.12f, 0.12f, 0.16f, 0.8f, 0.6f, 0.1f});
    p.leaves = m.Material({"leaves", 0.2f, 0.5f, 0.22f, 0.8f, 0.6f, 0.15f});
    p.collision = m.Material({"collision", 0.5f, 0.5f, 0.5f, 0.8f, 0.6f});
    p.guide = m.Material({"guide", 1.0f, 1.0f, 1.0f, 0.85f, 0.65f, 0.25f, "st_guide.png"});
    return p;
}

namespace {

// The role of the pillar boxes; solids built without it take BoxSolid's default roles.
constexpr std::uint8_t kKeepsOutOnly = kKeepsHerOut;

// The lamp post's shape: a post 3200 tall, its head 400 across at the top.
constexpr float kLampTop = 3200.0f, kLampHeadFoot = 3150.0f, kLampPost = 80.0f, kLampHead = 200.0f, kLampPillar = 120.0f;
// The tree's trunk and the pillar box round it.
constexpr float kTrunk = 120.0f, kTrunkHeight = 1800.0f, kTreePillar = 200.0f;
// The kiosk's body, 1500 x 1200 and 2000 tall, under a roof 200 wider on every side.
constexpr float kKioskHalfX = 750.0f, kKioskHalfZ = 600.0f, kKioskHeight = 2000.0f, kKioskEaves = 200.0f,
                kKioskRoof = 200.0f;
// The notice board: the post 100 across and 1600 tall, the board 1300 wide from 900 to 1800.
constexpr float kBoardHalf = 650.0f, kBoardFoot = 900.0f, kBoardTop = 1800.0f, kBoardPostTop = 1600.0f;

}  // namespace

void LampPost(MqoWriter& m, const TownPalette& p, float x, float z) {
    m.Column(p.metal, {x, 0.0f, z}, kLampPost, kLampTop, 8);
    m.Box(p.metal, {x - kLampHead, kLampHeadFoot, z - kLampHead}, {x + kLampHead, kLampTop, z + kLampHead});
}
// The post's box stops at 3150, where the head's begins, so the two meet without overlapping.
void AddLampPostSolids(std::vector<Solid>& solids, float x, float z) {
    solids.push_back(BoxSolid({x - kLampPost, 0.0f, z - kLampPost}, {x + kLampPost, kLampHeadFoot, z + kLampPost}));
    solids.push_back(BoxSolid({x - kLampHead, kLampHeadFoot, z - kLampHead}, {x + kLampHead, kLampTop, z + kLampHead}));
}
// Hangs directly under the head, from 2850 to 3150, and stays 20 inside its edge on each side (180
// against 200).
GlowBox LampLight(float x, float z) { return {{x - 180.0f, 2850.0f, z - 180.0f}, {x + 180.0f, kLampHeadFoot, z + 180.0f}}; }
// Reaches 40 beyond the post on each side but is narrower than the head, which hangs far above the
// ground.
Solid LampPillar(float x, float z) {
    return BoxSolid({x - kLampPillar, 0.0f, z - kLampPillar}, {x + kLampPillar, kLampTop, z + kLampPillar}, kKeepsOutOnly);
}

// The leaves begin at 1600, 200 below the trunk's top, so no gap shows between them.
void TownTree(MqoWriter& m, const TownPalette& p, float x, float z) {
    m.Column(p.wood, {x, 0.0f, z}, kTrunk, kTrunkHeight, 6);
    m.Box(p.leaves, {x - 700.0f, 1600.0f, z - 700.0f}, {x + 700.0f, 3000.0f, z + 700.0f}, true);
}
Solid TreeTrunk(float x, float z) { return BoxSolid({x - kTrunk, 0.0f, z - kTrunk}, {x + kTrunk, kTrunkHeight, z + kTrunk}); }
// Stands 80 clear of the trunk's box on each side (200 against 120).
Solid TreePillar(float x, float z) {
    return BoxSolid({x - kTreePillar, 0.0f, z - kTreePillar}, {x + kTreePillar, kTrunkHeight, z + kTreePillar}, kKeepsOutOnly);
}

void Bench(MqoWriter& m, const TownPalette& p, float x, float z, bool alongX) {
    const float hx = alongX ? 600.0f : 200.0f, hz = alongX ? 200.0f : 600.0f;
    m.Box(p.wood, {x - hx, 300.0f, z - hz}, {x + hx, 400.0f, z + hz});
    // The two supports sit at the low and high x ends whichever way the bench lies: short ones
    // under the ends when it is long along x, two long rails when it is long along z.
    m.Box(p.metal, {x - hx + 50.0f, 0.0f, z - hz + 50.0f}, {x - hx + 150.0f, 300.0f, z + hz - 50.0f});
    m.Box(p.metal, {x + hx - 150.0f, 0.0f, z - hz + 50.0f}, {x + hx - 50.0f, 300.0f, z + hz - 50.0f});
}
// Fills the space under the seat as well. The half sizes repeat those in Bench and must change
// with them.
Solid BenchSolid(float x, float z, bool alongX) {
    const float hx = alongX ? 600.0f : 200.0f, hz = alongX ? 200.0f : 600.0f;
    return BoxSolid({x - hx, 0.0f, z - hz}, {x + hx, 400.0f, z + hz});
}

Solid KioskBody(float x, float z) {
    return BoxSolid({x - kKioskHalfX, 0, z - kKioskHalfZ}, {x + kKioskHalfX, kKioskHeight, z + kKioskHalfZ});
}
Solid KioskRoof(float x, float z) {
    const float hx = kKioskHalfX + kKioskEaves, hz = kKioskHalfZ + kKioskEaves;
    return BoxSolid({x - hx, kKioskHeight, z - hz}, {x + hx, kKioskHeight + kKioskRoof, z + hz});
}
// Takes the body's footprint and raises it to the roof's top, 2200. The eaves are left out of the
// footprint, so the pillar does not cover the ground beneath them.
Solid KioskPillar(float x, float z) {
    Solid pillar = KioskBody(x, z);
    pillar.hi.y = KioskRoof(x, z).hi.y;
    pillar.roles = kKeepsOutOnly;
    return pillar;
}

// The post stands behind the board and runs 50 into it, from z - 50 to z.
void NoticeBoard(MqoWriter& m, const TownPalette& p, float x, float z) {
    m.Box(p.wood, {x - 50, 0, z - 100}, {x + 50, kBoardPostTop, z});
    m.Box(p.window, {x - kBoardHalf, kBoardFoot, z - 50}, {x + kBoardHalf, kBoardTop, z + 50});
}
// One box as wide as the board from the ground up, so the space under the board on either side of
// the post is solid too.
Solid NoticeBoardSolid(float x, float z) { return BoxSolid({x - kBoardHalf, 0, z - 100}, {x + kBoardHalf, kBoardTop, z + 50}); }

void TownSaveStone(MqoWriter& m, const TownPalette& p, WorldPoint at) { m.Column(p.glow, {at.x, at.y, at.z}, 300.0f, 20.0f, 12); }

namespace {

// The gate's posts and lintel, 300 deep into the room.
std::vector<Solid> GateSolids(const WallGate& g) {
    // `wall` is the coordinate across the wall and `centre` the one along it, so both directions
    // share the same sums.
    const float wall = g.alongZ ? g.at.x : g.at.z, centre = g.alongZ ? g.at.z : g.at.x, y = g.at.y;
    // Keeps d0 below d1 whichever side the room is on: a wall at 9800 facing -1 gives 9500 to
    // 9800, one at -10000 facing +1 gives -10000 to -9700.
    const float d0 = g.inward < 0 ? wall - 300.0f : wall, d1 = g.inward < 0 ? wall : wall + 300.0f;
    if (g.alongZ) {
        // Two posts 300 wide leave an opening 3000 wide; the lintel spans only that opening, from
        // 3000 to 3300 above the gate's foot.
        return {BoxSolid({d0, y, centre - 1800.0f}, {d1, y + 3300.0f, centre - 1500.0f}),
                BoxSolid({d0, y, centre + 1500.0f}, {d1, y + 3300.0f, centre + 1800.0f}),
                BoxSolid({d0, y + 3000.0f, centre - 1500.0f}, {d1, y + 3300.0f, centre + 1500.0f})};
    }
    return {BoxSolid({centre - 1800.0f, y, d0}, {centre - 1500.0f, y + 3300.0f, d1}),
            BoxSolid({centre + 1500.0f, y, d0}, {centre + 1800.0f, y + 3300.0f, d1}),
            BoxSolid({centre - 1500.0f, y + 3000.0f, d0}, {centre + 1500.0f, y + 3300.0f, d1})};
}

}  // namespace

void TownGate(MqoWriter& m, const TownPalette& p, const WallGate& g) {
    const float wall = g.alongZ ? g.at.x : g.at.z, centre = g.alongZ ? g.at.z : g.at.x, y = g.at.y;
    // The panel stands 10 into the room so that it does not share a plane with the wall and
    // flicker against it.
    const float in = wall + g.inward * 10.0f;
    if (g.alongZ) {
        // Swapping the two edges turns the panel round: z then y faces -x, y then z faces +x.
        if (g.inward < 0) m.Panel(p.gate, {in, y, centre - 1500.0f}, {0, 0, 3000}, {0, 3000, 0});
        else m.Panel(p.gate, {in, y, centre - 1500.0f}, {0, 3000, 0}, {0, 0, 3000});
    } else {
        if (g.inward < 0) m.Panel(p.gate, {centre - 1500.0f, y, in}, {0, 3000, 0}, {3000, 0, 0});
        else m.Panel(p.gate, {centre - 1500.0f, y, in}, {3000, 0, 0}, {0, 3000, 0});
    }
    // Draws the same boxes that AddTownGateSolids adds, so what is seen and what is bumped into
    // match.
    for (const Solid& post : GateSolids(g)) m.Box(p.metal, post.lo, post.hi);
}
void AddTownGateSolids(std::vector<Solid>& solids, const WallGate& g) {
    for (const Solid& post : GateSolids(g)) solids.push_back(post);
}

void BuildingAlongZ(MqoWriter& m, const TownPalette& p, float x0, float x1, float z0, float z1, float height, float face) {
    m.Box(p.brick, {x0, 0.0f, z0}, {x1, height, z1}, false, kTownCell);
    // Fronts stand 10 off the brick, on the +x side only for a positive `face`; zero counts as -x.
    const float x = face > 0 ? x1 + 10.0f : x0 - 10.0f;
    const WorldPoint up{0, 1, 0};
    // Each front is 2000 wide with 500 of brick before the next, and one that would pass z1 is
    // left out. From -8000 to 9500 the fronts start at -7500 and step to 7500, seven in all, the
    // last ending exactly at 9500.
    for (float z = z0 + 500.0f; z + 2000.0f <= z1; z += 2500.0f) {
        // Shop front at the street, windows on the floors above.
        if (face > 0) {
            m.Panel(p.shop, {x, 0.0f, z}, up * 2000.0f, {0, 0, 2000});
            // A window row needs its full 1400 below the roof: a height of 7000 gives rows at 2800
            // and 4800, and a block lower than 4200 gets none.
            for (float y = 2800.0f; y + 1400.0f <= height; y += 2000.0f) m.Panel(p.window, {x, y, z}, up * 1400.0f, {0, 0, 2000});
        } else {
            // The edges are in the opposite order to the branch above so that the panels face -x.
            m.Panel(p.shop, {x, 0.0f, z}, {0, 0, 2000}, up * 2000.0f);
            for (float y = 2800.0f; y + 1400.0f <= height; y += 2000.0f) m.Panel(p.window, {x, y, z}, {0, 0, 2000}, up * 1400.0f);
        }
    }
}
