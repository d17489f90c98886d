// The three starter rooms of area 1 (the town): the station's east aisle (room 10, where a new
// game starts), the main street (room 0) and the shopping mall (room 5). Points are in world
// units; each stage model divides them by the scale its room row loads it at.
#include "make-starter-data/world/town/town_rooms.h"

#include <vector>

#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/common/textures.h"
#include "core/frame_state.h"
#include "world/room_data.h"

namespace {

// Placed pieces: kinds 21-40 are rows 1-20 of prop set B, 41-60 of prop set C.
constexpr std::int32_t kFlowerBed = 26;     // set B row 6: frame 5
constexpr std::int32_t kStreetLamp = 49;    // set C row 9: frame 10
constexpr std::int32_t Kind(AreaObjectKind kind) { return ObjectKindNumber(kind); }
constexpr std::int32_t Facing(DirectionCode d) { return DirectionNumber(d); }
constexpr std::int32_t kPillar = BoxVolumeKindNumber(BoxVolumeKind::Pillar);

// The materials every starter stage has, in this order.
struct Palette {
    int paving, concrete, brick, window, shop, grass, gate, metal, glow, red, wood, dark, leaves, collision, guide;
};
Palette AddPalette(MqoWriter& m) {
    Palette p{};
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

constexpr float kCell = 1000.0f;

// How far the camera's walls stand in front of what the stage draws. The follow camera keeps
// its eye its clearance in front of the "cam" frame; with that frame grown by this margin round
// every solid and moved in from every wall, the eye and the whole of its near plane stay clear
// of the drawn faces, so the camera never looks from inside a wall or an object.
constexpr float kCameraMargin = 90.0f;

// Something solid: drawn by the stage, bumped into (the "atari" frame holds it as it is) and
// stopped at by the camera (the "cam" frame holds it grown by the margin).
struct Solid {
    WorldPoint lo, hi;
};
using Solids = std::vector<Solid>;

void AddSolids(MqoWriter& m, int material, const Solids& solids, float grow) {
    const WorldPoint g{grow, grow, grow};
    for (const Solid& s : solids) m.Box(material, s.lo + g * -1.0f, s.hi + g, true);
}

// The camera's room: the walls moved in and the floor raised by the margin.
void CameraShell(MqoWriter& m, int material, WorldPoint lo, WorldPoint hi) {
    const WorldPoint g{kCameraMargin, kCameraMargin, kCameraMargin};
    m.RoomShell(material, material, lo + g, hi + g * -1.0f, 0.0f);
}

// A lamp post: the post among the props, its light in the "lamp" frame (drawn last, without
// writing depth).
void LampPost(MqoWriter& m, const Palette& p, float x, float z) {
    m.Column(p.metal, {x, 0.0f, z}, 80.0f, 3200.0f, 8);
    m.Box(p.metal, {x - 200.0f, 3150.0f, z - 200.0f}, {x + 200.0f, 3200.0f, z + 200.0f});
}
void AddLampSolids(Solids& solids, float x, float z) {
    solids.push_back({{x - 80.0f, 0.0f, z - 80.0f}, {x + 80.0f, 3150.0f, z + 80.0f}});
    solids.push_back({{x - 200.0f, 3150.0f, z - 200.0f}, {x + 200.0f, 3200.0f, z + 200.0f}});
}
void LampLight(MqoWriter& m, const Palette& p, float x, float z) {
    m.Box(p.glow, {x - 180.0f, 2850.0f, z - 180.0f}, {x + 180.0f, 3150.0f, z + 180.0f}, true);
}
RoomBox LampPillar(float x, float z) { return {kPillar, {x - 120.0f, 0.0f, z - 120.0f}, {x + 120.0f, 3200.0f, z + 120.0f}}; }

void Tree(MqoWriter& m, const Palette& p, float x, float z) {
    m.Column(p.wood, {x, 0.0f, z}, 120.0f, 1800.0f, 6);
    m.Box(p.leaves, {x - 700.0f, 1600.0f, z - 700.0f}, {x + 700.0f, 3000.0f, z + 700.0f}, true);
}
RoomBox TreePillar(float x, float z) { return {kPillar, {x - 200.0f, 0.0f, z - 200.0f}, {x + 200.0f, 1800.0f, z + 200.0f}}; }
// The trunk; the leaves stand above any eye on the ground.
Solid TreeSolid(float x, float z) { return {{x - 120.0f, 0.0f, z - 120.0f}, {x + 120.0f, 1800.0f, z + 120.0f}}; }

void Bench(MqoWriter& m, const Palette& p, float x, float z, bool alongX) {
    const float hx = alongX ? 600.0f : 200.0f, hz = alongX ? 200.0f : 600.0f;
    m.Box(p.wood, {x - hx, 300.0f, z - hz}, {x + hx, 400.0f, z + hz});
    m.Box(p.metal, {x - hx + 50.0f, 0.0f, z - hz + 50.0f}, {x - hx + 150.0f, 300.0f, z + hz - 50.0f});
    m.Box(p.metal, {x + hx - 150.0f, 0.0f, z - hz + 50.0f}, {x + hx - 50.0f, 300.0f, z + hz - 50.0f});
}
Solid BenchSolid(float x, float z, bool alongX) {
    const float hx = alongX ? 600.0f : 200.0f, hz = alongX ? 200.0f : 600.0f;
    return {{x - hx, 0.0f, z - hz}, {x + hx, 400.0f, z + hz}};
}

// A save point's stone: a low glowing disc (the game draws its own marker over it).
void SaveStone(MqoWriter& m, const Palette& p, WorldPoint at) {
    m.Column(p.glow, {at.x, at.y, at.z}, 300.0f, 20.0f, 12);
}

// A gate on a wall: posts, a lintel and the glowing panel, facing into the room.
// `alongZ`: the wall runs along z (at x = `wall`), else along x (at z = `wall`); `inward` +1 or -1
// is the side of the room.
// The gate's posts and lintel, 300 deep into the room.
Solids GateSolids(bool alongZ, float wall, float centre, float inward, float y) {
    if (alongZ) {
        const float x0 = inward < 0 ? wall - 300.0f : wall, x1 = inward < 0 ? wall : wall + 300.0f;
        return {{{x0, y, centre - 1800.0f}, {x1, y + 3300.0f, centre - 1500.0f}},
                {{x0, y, centre + 1500.0f}, {x1, y + 3300.0f, centre + 1800.0f}},
                {{x0, y + 3000.0f, centre - 1500.0f}, {x1, y + 3300.0f, centre + 1500.0f}}};
    }
    const float z0 = inward < 0 ? wall - 300.0f : wall, z1 = inward < 0 ? wall : wall + 300.0f;
    return {{{centre - 1800.0f, y, z0}, {centre - 1500.0f, y + 3300.0f, z1}},
            {{centre + 1500.0f, y, z0}, {centre + 1800.0f, y + 3300.0f, z1}},
            {{centre - 1500.0f, y + 3000.0f, z0}, {centre + 1500.0f, y + 3300.0f, z1}}};
}

void Gate(MqoWriter& m, const Palette& p, bool alongZ, float wall, float centre, float inward, float y) {
    const float in = wall + inward * 10.0f;
    if (alongZ) {
        if (inward < 0) m.Panel(p.gate, {in, y, centre - 1500.0f}, {0, 0, 3000}, {0, 3000, 0});
        else m.Panel(p.gate, {in, y, centre - 1500.0f}, {0, 3000, 0}, {0, 0, 3000});
    } else {
        if (inward < 0) m.Panel(p.gate, {centre - 1500.0f, y, in}, {0, 3000, 0}, {3000, 0, 0});
        else m.Panel(p.gate, {centre - 1500.0f, y, in}, {3000, 0, 0}, {0, 3000, 0});
    }
    for (const Solid& post : GateSolids(alongZ, wall, centre, inward, y)) m.Box(p.metal, post.lo, post.hi);
}
void AddGateSolids(Solids& solids, bool alongZ, float wall, float centre, float inward, float y) {
    for (const Solid& post : GateSolids(alongZ, wall, centre, inward, y)) solids.push_back(post);
}

// A building front along a wall: a brick block with windows above and a shop front below.
// The block spans [x0, x1] x [z0, z1]; `face` is the side toward the street (+1 toward +x, -1
// toward -x) for a block along z.
void BuildingAlongZ(MqoWriter& m, const Palette& p, float x0, float x1, float z0, float z1, float height, float face) {
    m.Box(p.brick, {x0, 0.0f, z0}, {x1, height, z1}, false, kCell);
    const float x = face > 0 ? x1 + 10.0f : x0 - 10.0f;
    const WorldPoint up{0, 1, 0};
    for (float z = z0 + 500.0f; z + 2000.0f <= z1; z += 2500.0f) {
        // Shop front at the street, windows on the floors above.
        if (face > 0) {
            m.Panel(p.shop, {x, 0.0f, z}, up * 2000.0f, {0, 0, 2000});
            for (float y = 2800.0f; y + 1400.0f <= height; y += 2000.0f) m.Panel(p.window, {x, y, z}, up * 1400.0f, {0, 0, 2000});
        } else {
            m.Panel(p.shop, {x, 0.0f, z}, {0, 0, 2000}, up * 2000.0f);
            for (float y = 2800.0f; y + 1400.0f <= height; y += 2000.0f) m.Panel(p.window, {x, y, z}, {0, 0, 2000}, up * 1400.0f);
        }
    }
}

RoomObject Exit(WorldPoint at, std::int32_t area, std::int32_t room, std::int32_t facing, WorldPoint arrival) {
    return {Kind(AreaObjectKind::WalkInWarp), at, 0, area, room, facing, arrival, {}};
}

// ---------------------------------------------------------------------------
// Area 1, room 10: the station's east aisle. She steps out of the station onto a concourse
// 3500 up (the arrival point of a new game, -9000, 3500, -9500, facing +x); a ramp leads down
// east to the street, where the room's three enemies wait. Exits: east to the main street,
// north to the shopping mall. The room stays inside the minimap's first page (x and z within
// 10000 of the origin), so the map shows all of it wherever she walks.
// ---------------------------------------------------------------------------
constexpr float kDeckTop = 3500.0f;
constexpr WorldPoint kAisleLo{-9800, 0, -9900}, kAisleHi{9800, 7000, 4000};
constexpr float kDeckEast = -3500.0f, kDeckNorth = -5500.0f;  // the concourse's open edges
constexpr float kRampEast = 3500.0f, kRampNorth = -6400.0f;   // the ramp's foot and its north side
constexpr float kLampRows[] = {-5800.0f, 2800.0f};
constexpr float kLampColumns[] = {-1000.0f, 4000.0f, 9000.0f};

// The railings along the concourse's open edges.
Solids AisleRailings() {
    return {{{kAisleLo.x, kDeckTop, kDeckNorth - 100.0f}, {kDeckEast, kDeckTop + 800.0f, kDeckNorth}},
            {{kDeckEast - 100.0f, kDeckTop, kRampNorth}, {kDeckEast, kDeckTop + 800.0f, kDeckNorth}}};
}

// Everything on the street she bumps into and the camera stops at.
Solids AisleStreetSolids() {
    Solids solids = {
        {{-1500, 0, -3000}, {0, 2000, -1800}},          // the kiosk
        {{-1700, 2000, -3200}, {200, 2200, -1600}},     // its roof
        {{-9400, 0, kDeckNorth + 100.0f}, {-6000, 600, -4600}},  // the planter below the railing
        {{-3300, 0, -5050}, {-2000, 1800, -4900}},      // the notice board
        BenchSolid(3000.0f, -4500.0f, true),
        BenchSolid(-3500.0f, 1500.0f, false),
        TreeSolid(-7000.0f, 0.0f),
        TreeSolid(-3000.0f, 2500.0f),
        TreeSolid(8500.0f, 2500.0f),
    };
    for (float z : kLampRows) {
        for (float x : kLampColumns) AddLampSolids(solids, x, z);
    }
    AddGateSolids(solids, true, kAisleHi.x, -2000.0f, -1.0f, 0.0f);
    AddGateSolids(solids, false, kAisleHi.z, 0.0f, -1.0f, 0.0f);
    return solids;
}

// The concourse and the ramp down from it, with the ramp's north side; raised by `lift` and
// grown by it for the camera.
void AisleDeckAndRamp(MqoWriter& m, int deck, int side, float lift, float cell) {
    const WorldPoint g{lift, lift, lift};
    m.Box(deck, WorldPoint{kAisleLo.x, 0.0f, kAisleLo.z} + g * -1.0f, WorldPoint{kDeckEast, kDeckTop, kDeckNorth} + g, false, cell);
    const float width = kRampNorth - kAisleLo.z + lift;
    m.Panel(deck, {kDeckEast, kDeckTop + lift, kAisleLo.z}, {0, 0, width}, {kRampEast - kDeckEast, -kDeckTop, 0}, cell);
    m.Triangle(side, {kDeckEast, 0, kRampNorth + lift}, {kRampEast + lift, 0, kRampNorth + lift},
               {kDeckEast, kDeckTop + lift, kRampNorth + lift});
}

std::string StationAisleStage() {
    MqoWriter m(10.0f);
    const Palette p = AddPalette(m);

    m.Object("mati_10");
    m.RoomShell(p.paving, p.brick, kAisleLo, kAisleHi, kCell);
    AisleDeckAndRamp(m, p.concrete, p.brick, 0.0f, kCell);
    // A guide strip from the station door down the middle of the concourse and the ramp.
    m.Panel(p.guide, {kAisleLo.x + 100.0f, kDeckTop + 5, -9650}, {0, 0, 300}, {kDeckEast - kAisleLo.x - 100.0f, 0, 0}, 300.0f);
    m.Panel(p.guide, {kDeckEast, kDeckTop + 5, -9650}, {0, 0, 300}, {kRampEast - kDeckEast, -kDeckTop, 0}, 300.0f);
    for (const Solid& rail : AisleRailings()) m.Box(p.metal, rail.lo, rail.hi);
    // The station: windows over its wall and the doorway she came out of.
    const float wallX = kAisleLo.x + 10.0f;
    m.Panel(p.window, {wallX, kDeckTop + 500, kAisleLo.z}, {0, 2400, 0}, {0, 0, kAisleHi.z - kAisleLo.z}, 2400.0f);
    m.Panel(p.window, {wallX, 500, kDeckNorth}, {0, 2400, 0}, {0, 0, kAisleHi.z - kDeckNorth}, 2400.0f);
    m.Panel(p.dark, {wallX + 10.0f, kDeckTop, -9850}, {0, 2500, 0}, {0, 0, 1500});
    // The exits.
    Gate(m, p, true, kAisleHi.x, -2000.0f, -1.0f, 0.0f);
    Gate(m, p, false, kAisleHi.z, 0.0f, -1.0f, 0.0f);

    m.Object("props");
    // A kiosk, benches, planters, trees and lamp posts along the street.
    m.Box(p.red, {-1500, 0, -3000}, {0, 2000, -1800});
    m.Box(p.wood, {-1700, 2000, -3200}, {200, 2200, -1600});
    Bench(m, p, 3000.0f, -4500.0f, true);
    Bench(m, p, -3500.0f, 1500.0f, false);
    m.Box(p.grass, {-9400, 0, kDeckNorth + 100.0f}, {-6000, 600, -4600});
    Tree(m, p, -7000.0f, 0.0f);
    Tree(m, p, -3000.0f, 2500.0f);
    Tree(m, p, 8500.0f, 2500.0f);
    for (float z : kLampRows) {
        for (float x : kLampColumns) LampPost(m, p, x, z);
    }
    // The notice board by the kiosk and the save point's stone on the concourse.
    m.Box(p.wood, {-2700, 0, -5050}, {-2600, 1600, -4950});
    m.Box(p.window, {-3300, 900, -5000}, {-2000, 1800, -4900});
    SaveStone(m, p, {-6500.0f, kDeckTop, -8000.0f});

    m.Object("lamp");
    for (float z : kLampRows) {
        for (float x : kLampColumns) LampLight(m, p, x, z);
    }

    // What she walks on and bumps into (hidden by the game): floor, walls, concourse, ramp,
    // railings and what stands in the street.
    m.Object("atari");
    m.RoomShell(p.collision, p.collision, kAisleLo, kAisleHi, 0.0f);
    AisleDeckAndRamp(m, p.collision, p.collision, 0.0f, 0.0f);
    AddSolids(m, p.collision, AisleRailings(), 0.0f);
    AddSolids(m, p.collision, AisleStreetSolids(), 0.0f);

    // What the camera's line of sight stops at: all of that, standing the margin clear of it.
    m.Object("cam");
    CameraShell(m, p.collision, kAisleLo, kAisleHi);
    AisleDeckAndRamp(m, p.collision, p.collision, kCameraMargin, 0.0f);
    AddSolids(m, p.collision, AisleRailings(), kCameraMargin);
    AddSolids(m, p.collision, AisleStreetSolids(), kCameraMargin);
    return m.Text();
}

RoomFileContents StationAisleFile() {
    RoomFileContents r;
    r.boxes.push_back({kPillar, {-1500, 0, -3000}, {0, 2200, -1800}});  // the kiosk
    for (float x : kLampColumns) {
        for (float z : kLampRows) r.boxes.push_back(LampPillar(x, z));
    }
    r.boxes.push_back(TreePillar(-7000.0f, 0.0f));
    r.boxes.push_back(TreePillar(-3000.0f, 2500.0f));
    r.boxes.push_back(TreePillar(8500.0f, 2500.0f));
    // The opening: on the first entry of a new game (story progress 0) the event file 1,
    // entry 1 plays, and the progress becomes 1.
    r.objects.push_back({Kind(AreaObjectKind::TriggerAnywhere), {-9000, kDeckTop, -9500}, 0, 1, 1, 1, {}, {{kConditionTypeProgress, 0, 0}}});
    r.objects.push_back({Kind(AreaObjectKind::SavePoint), {-6500, kDeckTop, -8000}, 0, 0, 0, 0, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::MoneyChest), {-9200, kDeckTop, -6200}, 0, 1, 0, 300, {}, {}});
    r.objects.push_back(Exit({kAisleHi.x - 500.0f, 0, -2000}, 1, 0, Facing(DirectionCode::Up), {0, 0, -8000}));
    r.objects.push_back(Exit({0, 0, kAisleHi.z - 500.0f}, 1, 5, Facing(DirectionCode::Up), {0, 0, -8000}));
    r.objects.push_back({Kind(AreaObjectKind::Conversation), {-2650, 0, -4600}, 0, 1, 2, 0, {}, {}});
    for (float x : {2000.0f, 6000.0f}) r.pieces.push_back({kFlowerBed, {x, 0, -600}, 0, 0});
    r.settings = {0, 0, 1, 2, 0, 0, 1};
    return r;
}

// ---------------------------------------------------------------------------
// Area 1, room 0: the main street. Shops on the west side, a raised terrace on the east where
// one of the room's enemies stands (6500, 2000, 3000); the exit back to the station is in the
// south wall.
// ---------------------------------------------------------------------------
constexpr WorldPoint kStreetLo{-10000, 0, -10000}, kStreetHi{10000, 8000, 10000};
constexpr float kStreetLampColumns[] = {-5500.0f, 3500.0f};
constexpr float kStreetLampRows[] = {-6000.0f, 0.0f, 6000.0f};

Solids MainStreetSolids() {
    Solids solids = {
        {{-10000, 0, -8000}, {-7000, 7000, 9500}},  // the row of shops
        {{5000, 0, 1500}, {8000, 2000, 4500}},      // the terrace
        TreeSolid(0.0f, 5000.0f),
        TreeSolid(0.0f, -4000.0f),
        BenchSolid(-4500.0f, 3000.0f, false),
    };
    for (float z : kStreetLampRows) {
        for (float x : kStreetLampColumns) AddLampSolids(solids, x, z);
    }
    AddGateSolids(solids, false, kStreetLo.z, 0.0f, 1.0f, 0.0f);
    return solids;
}

// The terrace's stairs, a slope with its two sides; moved out by `grow` for the camera.
void TerraceStairs(MqoWriter& m, int slope, int side, float grow) {
    const float out = grow * 1.4142f;  // across the 45-degree slope
    m.Panel(slope, {3000 - out, 0, 2500 - grow}, {0, 0, 1000 + 2 * grow}, {2000 + out, 2000 + out, 0});
    m.Triangle(side, {3000 - out, 0, 2500 - grow}, {5000, 2000 + out, 2500 - grow}, {5000, 0, 2500 - grow});
    m.Triangle(side, {3000 - out, 0, 3500 + grow}, {5000, 0, 3500 + grow}, {5000, 2000 + out, 3500 + grow});
}

std::string MainStreetStage() {
    MqoWriter m(5.0f);
    const Palette p = AddPalette(m);

    m.Object("mati_01");
    m.RoomShell(p.paving, p.brick, kStreetLo, kStreetHi, kCell);
    BuildingAlongZ(m, p, -10000.0f, -7000.0f, -8000.0f, 9500.0f, 7000.0f, 1.0f);
    m.Box(p.concrete, {5000, 0, 1500}, {8000, 2000, 4500}, false, kCell);   // the terrace
    TerraceStairs(m, p.concrete, p.brick, 0.0f);
    Gate(m, p, false, kStreetLo.z, 0.0f, 1.0f, 0.0f);

    m.Object("props");
    for (float z : kStreetLampRows) {
        for (float x : kStreetLampColumns) LampPost(m, p, x, z);
    }
    Tree(m, p, 0.0f, 5000.0f);
    Tree(m, p, 0.0f, -4000.0f);
    Bench(m, p, -4500.0f, 3000.0f, false);
    SaveStone(m, p, {-3000.0f, 0.0f, -6000.0f});

    m.Object("lamp");
    for (float z : kStreetLampRows) {
        for (float x : kStreetLampColumns) LampLight(m, p, x, z);
    }

    m.Object("atari");
    m.RoomShell(p.collision, p.collision, kStreetLo, kStreetHi, 0.0f);
    AddSolids(m, p.collision, MainStreetSolids(), 0.0f);
    TerraceStairs(m, p.collision, p.collision, 0.0f);

    m.Object("cam");
    CameraShell(m, p.collision, kStreetLo, kStreetHi);
    AddSolids(m, p.collision, MainStreetSolids(), kCameraMargin);
    TerraceStairs(m, p.collision, p.collision, kCameraMargin);

    // The street's pools of lamplight, drawn before the rest in this room of particles.
    m.Object("grade");
    const int pool = m.Material({"lamplight", 1.0f, 0.9f, 0.6f, 0.8f, 0.6f, 1.0f, nullptr, 0.3f});
    for (float z : kStreetLampRows) {
        for (float x : kStreetLampColumns) m.Panel(pool, {x - 900, 8, z - 900}, {0, 0, 1800}, {1800, 0, 0});
    }
    return m.Text();
}

RoomFileContents MainStreetFile() {
    RoomFileContents r;
    for (float z : kStreetLampRows) {
        for (float x : kStreetLampColumns) r.boxes.push_back(LampPillar(x, z));
    }
    r.boxes.push_back(TreePillar(0.0f, 5000.0f));
    r.boxes.push_back(TreePillar(0.0f, -4000.0f));
    r.objects.push_back(Exit({0, 0, -9300}, 1, 10, Facing(DirectionCode::Left), {kAisleHi.x - 1200.0f, 0, -2000}));
    r.objects.push_back({Kind(AreaObjectKind::SavePoint), {-3000, 0, -6000}, 0, 0, 0, 0, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {6500, 2000, 4000}, 0, 2, 0, 0, {}, {}});
    for (float z : {-3000.0f, 3000.0f}) r.pieces.push_back({kFlowerBed, {-5500, 0, z}, 90, 0});
    r.pieces.push_back({kStreetLamp, {-1500, 0, 8500}, 0, 0});
    r.pieces.push_back({kStreetLamp, {1500, 0, 8500}, 0, 0});
    r.settings = {0, 0, 1, 2, 1, 0, 32};
    return r;
}

// ---------------------------------------------------------------------------
// Area 1, room 5: the shopping mall, an arcade under a glass roof between two rows of shops.
// The exit back to the station is in the south wall.
// ---------------------------------------------------------------------------
constexpr WorldPoint kMallLo{-4000, 0, -10000}, kMallHi{4000, 6000, 10000};
constexpr float kMallPillarRows[] = {-7500.0f, -2500.0f, 2500.0f, 7500.0f};

Solids ShoppingMallSolids() {
    Solids solids = {
        {{-800, 0, 3500}, {800, 500, 4500}},  // the planter
        BenchSolid(-1800.0f, -6000.0f, false),
        BenchSolid(1800.0f, 1000.0f, false),
    };
    for (float z : kMallPillarRows) {
        solids.push_back({{-3300, 0, z - 150}, {-3000, kMallHi.y, z + 150}});
        solids.push_back({{3000, 0, z - 150}, {3300, kMallHi.y, z + 150}});
    }
    AddGateSolids(solids, false, kMallLo.z, 0.0f, 1.0f, 0.0f);
    return solids;
}

std::string ShoppingMallStage() {
    MqoWriter m(10.0f);
    const Palette p = AddPalette(m);
    const WorldPoint roofU{kMallHi.x - kMallLo.x, 0, 0}, roofV{0, 0, kMallHi.z - kMallLo.z};

    m.Object("dpot_01");
    m.RoomShell(p.paving, p.brick, kMallLo, kMallHi, kCell);
    m.Panel(p.window, {kMallLo.x, kMallHi.y, kMallLo.z}, roofU, roofV, 2000.0f);  // glass roof
    for (float z = -8500.0f; z + 2000.0f <= 9500.0f; z += 2500.0f) {
        m.Panel(p.shop, {-3990, 0, z}, {0, 2000, 0}, {0, 0, 2000});
        m.Panel(p.shop, {3990, 0, z}, {0, 0, 2000}, {0, 2000, 0});
        m.Panel(p.window, {-3990, 2800, z}, {0, 1400, 0}, {0, 0, 2000});
        m.Panel(p.window, {3990, 2800, z}, {0, 0, 2000}, {0, 1400, 0});
    }
    Gate(m, p, false, kMallLo.z, 0.0f, 1.0f, 0.0f);

    m.Object("props");
    for (float z : kMallPillarRows) {
        m.Box(p.metal, {-3300, 0, z - 150}, {-3000, kMallHi.y, z + 150});
        m.Box(p.metal, {3000, 0, z - 150}, {3300, kMallHi.y, z + 150});
    }
    m.Box(p.grass, {-800, 0, 3500}, {800, 500, 4500});
    Bench(m, p, -1800.0f, -6000.0f, false);
    Bench(m, p, 1800.0f, 1000.0f, false);
    SaveStone(m, p, {-2000.0f, 0.0f, 6500.0f});

    m.Object("atari");
    m.RoomShell(p.collision, p.collision, kMallLo, kMallHi, 0.0f);
    m.Panel(p.collision, {kMallLo.x, kMallHi.y, kMallLo.z}, roofU, roofV);
    AddSolids(m, p.collision, ShoppingMallSolids(), 0.0f);

    m.Object("cam");
    CameraShell(m, p.collision, kMallLo, kMallHi);
    m.Panel(p.collision, {kMallLo.x, kMallHi.y - kCameraMargin, kMallLo.z}, roofU, roofV);
    AddSolids(m, p.collision, ShoppingMallSolids(), kCameraMargin);
    return m.Text();
}

RoomFileContents ShoppingMallFile() {
    RoomFileContents r;
    for (float z : kMallPillarRows) {
        r.boxes.push_back({kPillar, {-3300, 0, z - 150}, {-3000, kMallHi.y, z + 150}});
        r.boxes.push_back({kPillar, {3000, 0, z - 150}, {3300, kMallHi.y, z + 150}});
    }
    r.objects.push_back(Exit({0, 0, -9300}, 1, 10, Facing(DirectionCode::Down), {0, 0, kAisleHi.z - 1200.0f}));
    r.objects.push_back({Kind(AreaObjectKind::SavePoint), {-2000, 0, 6500}, 0, 0, 0, 0, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::CardChest), {2000, 0, 5000}, 0, 3, 0, 1, {}, {}});
    r.settings = {0, 0, 1, 2, 0, 0, 32};
    return r;
}

struct RoomBuild {
    std::int32_t area, room;
    std::string (*stage)();
    RoomFileContents (*file)();
};
constexpr RoomBuild kBuilds[] = {
    {1, 10, StationAisleStage, StationAisleFile},
    {1, 0, MainStreetStage, MainStreetFile},
    {1, 5, ShoppingMallStage, ShoppingMallFile},
};

std::string FolderOf(const std::string& gamePath) { return gamePath.substr(0, gamePath.rfind('\\')); }

}  // namespace

RoomFileContents StarterRoomFile(std::int32_t area, std::int32_t room) {
    for (const RoomBuild& b : kBuilds) {
        if (b.area == area && b.room == room) return b.file();
    }
    return {};
}

bool WriteStarterRooms(const std::string& folder) {
    bool ok = true;
    for (const StarterRoomRow& row : StarterRooms()) {
        for (const RoomBuild& b : kBuilds) {
            if (b.area != row.area || b.room != row.room) continue;
            ok = WriteWorldFile(folder, row.stagePath, b.stage()) && ok;
            ok = WriteWorldTextures(folder, FolderOf(row.stagePath)) && ok;
            ok = WriteWorldFile(folder, RoomObjectFilePath(row.area, row.room), RoomObjectFileText(b.file())) && ok;
            ok = WriteWorldFile(folder, RoomGridFilePath(row.area, row.room), EmptyRoomGridFileText()) && ok;
        }
    }
    return ok;
}
