// The three starter rooms of area 1 (the town): the station's east aisle (room 10, where a new
// game starts), the main street (room 0) and the shopping mall (room 5). Points are in world
// units; each stage model divides them by the scale its room row loads it at.
#include "make-starter-data/world_rooms.h"

#include "make-starter-data/world_mqo.h"
#include "make-starter-data/world_textures.h"

namespace {

// Object kinds of the room files.
constexpr std::int32_t kExit = 5;           // walked through
constexpr std::int32_t kSavePoint = 3;
constexpr std::int32_t kItemChest = 40;
constexpr std::int32_t kCardChest = 41;
constexpr std::int32_t kMoneyChest = 42;
constexpr std::int32_t kStoryTrigger = 20;  // starts when its conditions hold
constexpr std::int32_t kNoticeBoard = 25;   // a conversation: decide near it
constexpr std::int32_t kPillar = 10;        // box volume she is kept out of
constexpr std::int32_t kStoryProgress = 60; // condition type: rpg
// Placed pieces: kinds 21-40 are rows 1-20 of prop set B, 41-60 of prop set C.
constexpr std::int32_t kFlowerBed = 26;     // set B row 6: frame 5
constexpr std::int32_t kStreetLamp = 49;    // set C row 9: frame 10
// Arrival facings: 8 +z, 2 -z, 6 +x, 4 -x.
constexpr std::int32_t kFacePlusZ = 8, kFaceMinusZ = 2, kFaceMinusX = 4;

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

// A lamp post: the post among the props, its light in the "lamp" frame (drawn last, without
// writing depth).
void LampPost(MqoWriter& m, const Palette& p, float x, float z) {
    m.Column(p.metal, {x, 0.0f, z}, 80.0f, 3200.0f, 8);
    m.Box(p.metal, {x - 200.0f, 3150.0f, z - 200.0f}, {x + 200.0f, 3200.0f, z + 200.0f});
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

void Bench(MqoWriter& m, const Palette& p, float x, float z, bool alongX) {
    const float hx = alongX ? 600.0f : 200.0f, hz = alongX ? 200.0f : 600.0f;
    m.Box(p.wood, {x - hx, 300.0f, z - hz}, {x + hx, 400.0f, z + hz});
    m.Box(p.metal, {x - hx + 50.0f, 0.0f, z - hz + 50.0f}, {x - hx + 150.0f, 300.0f, z + hz - 50.0f});
    m.Box(p.metal, {x + hx - 150.0f, 0.0f, z - hz + 50.0f}, {x + hx - 50.0f, 300.0f, z + hz - 50.0f});
}

// A save point's stone: a low glowing disc (the game draws its own marker over it).
void SaveStone(MqoWriter& m, const Palette& p, WorldPoint at) {
    m.Column(p.glow, {at.x, at.y, at.z}, 300.0f, 20.0f, 12);
}

// A gate on a wall: posts, a lintel and the glowing panel, facing into the room.
// `alongZ`: the wall runs along z (at x = `wall`), else along x (at z = `wall`); `inward` +1 or -1
// is the side of the room.
void Gate(MqoWriter& m, const Palette& p, bool alongZ, float wall, float centre, float inward, float y) {
    const float in = wall + inward * 10.0f;
    if (alongZ) {
        if (inward < 0) m.Panel(p.gate, {in, y, centre - 1500.0f}, {0, 0, 3000}, {0, 3000, 0});
        else m.Panel(p.gate, {in, y, centre - 1500.0f}, {0, 3000, 0}, {0, 0, 3000});
        const float x0 = inward < 0 ? wall - 300.0f : wall, x1 = inward < 0 ? wall : wall + 300.0f;
        m.Box(p.metal, {x0, y, centre - 1800.0f}, {x1, y + 3300.0f, centre - 1500.0f});
        m.Box(p.metal, {x0, y, centre + 1500.0f}, {x1, y + 3300.0f, centre + 1800.0f});
        m.Box(p.metal, {x0, y + 3000.0f, centre - 1500.0f}, {x1, y + 3300.0f, centre + 1500.0f});
    } else {
        if (inward < 0) m.Panel(p.gate, {centre - 1500.0f, y, in}, {0, 3000, 0}, {3000, 0, 0});
        else m.Panel(p.gate, {centre - 1500.0f, y, in}, {3000, 0, 0}, {0, 3000, 0});
        const float z0 = inward < 0 ? wall - 300.0f : wall, z1 = inward < 0 ? wall : wall + 300.0f;
        m.Box(p.metal, {centre - 1800.0f, y, z0}, {centre - 1500.0f, y + 3300.0f, z1});
        m.Box(p.metal, {centre + 1500.0f, y, z0}, {centre + 1800.0f, y + 3300.0f, z1});
        m.Box(p.metal, {centre - 1500.0f, y + 3000.0f, z0}, {centre + 1500.0f, y + 3300.0f, z1});
    }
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
    return {kExit, at, 0, area, room, facing, arrival, {}};
}

// ---------------------------------------------------------------------------
// Area 1, room 10: the station's east aisle. She steps out of the station onto a concourse
// 3500 up (the arrival point of a new game, -9000, 3500, -9500, facing +x); a ramp leads down
// east to the street, where the room's three enemies wait. Exits: east to the main street,
// north to the shopping mall.
// ---------------------------------------------------------------------------
constexpr float kDeckTop = 3500.0f;

std::string StationAisleStage() {
    MqoWriter m(10.0f);
    const Palette p = AddPalette(m);

    m.Object("mati_10");
    m.RoomShell(p.paving, p.brick, {-11000, 0, -12000}, {11000, 7000, 4000}, kCell);
    // The concourse and the ramp down to the street.
    m.Box(p.concrete, {-11000, 0, -12000}, {-4000, kDeckTop, -7000}, false, kCell);
    m.Panel(p.concrete, {-4000, kDeckTop, -12000}, {0, 0, 4000}, {7000, -kDeckTop, 0}, kCell);
    m.Triangle(p.brick, {-4000, 0, -8000}, {3000, 0, -8000}, {-4000, kDeckTop, -8000});
    // A guide strip from the station door down the middle of the concourse and the ramp.
    m.Panel(p.guide, {-10900, kDeckTop + 5, -9650}, {0, 0, 300}, {6900, 0, 0}, 300.0f);
    m.Panel(p.guide, {-4000, kDeckTop + 5, -9650}, {0, 0, 300}, {7000, -kDeckTop, 0}, 300.0f);
    // Railings along the concourse's open edges.
    m.Box(p.metal, {-11000, kDeckTop, -7100}, {-4000, kDeckTop + 800, -7000});
    m.Box(p.metal, {-4100, kDeckTop, -8000}, {-4000, kDeckTop + 800, -7000});
    // The station: windows over its wall and the doorway she came out of.
    m.Panel(p.window, {-10990, kDeckTop + 500, -12000}, {0, 2400, 0}, {0, 0, 16000}, 2400.0f);
    m.Panel(p.window, {-10990, 500, -7000}, {0, 2400, 0}, {0, 0, 11000}, 2400.0f);
    m.Panel(p.dark, {-10980, kDeckTop, -10500}, {0, 2500, 0}, {0, 0, 2000});
    // The exits.
    Gate(m, p, true, 11000.0f, -2000.0f, -1.0f, 0.0f);
    Gate(m, p, false, 4000.0f, 0.0f, -1.0f, 0.0f);

    m.Object("props");
    // A kiosk, benches, planters, trees and lamp posts along the street.
    m.Box(p.red, {-1500, 0, -3000}, {0, 2000, -1800});
    m.Box(p.wood, {-1700, 2000, -3200}, {200, 2200, -1600});
    Bench(m, p, 3000.0f, -4500.0f, true);
    Bench(m, p, -3500.0f, 1500.0f, false);
    m.Box(p.grass, {-10000, 0, -6800}, {-6000, 600, -6000});
    Tree(m, p, -7000.0f, 0.0f);
    Tree(m, p, -3000.0f, 2500.0f);
    Tree(m, p, 8500.0f, 2500.0f);
    for (float x : {-1000.0f, 4000.0f, 9000.0f}) {
        LampPost(m, p, x, -7000.0f);
        LampPost(m, p, x, 2800.0f);
    }
    // The notice board by the kiosk and the save point's stone on the concourse.
    m.Box(p.wood, {-2700, 0, -5050}, {-2600, 1600, -4950});
    m.Box(p.window, {-3300, 900, -5000}, {-2000, 1800, -4900});
    SaveStone(m, p, {-6500.0f, kDeckTop, -8000.0f});

    m.Object("lamp");
    for (float x : {-1000.0f, 4000.0f, 9000.0f}) {
        LampLight(m, p, x, -7000.0f);
        LampLight(m, p, x, 2800.0f);
    }

    // What she walks on and bumps into (hidden by the game): floor, walls, concourse, ramp.
    m.Object("atari");
    m.RoomShell(p.collision, p.collision, {-11000, 0, -12000}, {11000, 7000, 4000}, 0.0f);
    m.Box(p.collision, {-11000, 0, -12000}, {-4000, kDeckTop, -7000});
    m.Panel(p.collision, {-4000, kDeckTop, -12000}, {0, 0, 4000}, {7000, -kDeckTop, 0});
    m.Triangle(p.collision, {-4000, 0, -8000}, {3000, 0, -8000}, {-4000, kDeckTop, -8000});
    m.Box(p.collision, {-11000, kDeckTop, -7100}, {-4000, kDeckTop + 800, -7000});
    m.Box(p.collision, {-4100, kDeckTop, -8000}, {-4000, kDeckTop + 800, -7000});
    m.Box(p.collision, {-1500, 0, -3000}, {0, 2000, -1800});
    m.Box(p.collision, {-10000, 0, -6800}, {-6000, 600, -6000});

    // What the camera's line of sight stops at: the walls, the concourse and the ramp.
    m.Object("cam");
    m.RoomShell(p.collision, p.collision, {-11000, 0, -12000}, {11000, 7000, 4000}, 0.0f);
    m.Box(p.collision, {-11000, 0, -12000}, {-4000, kDeckTop, -7000});
    m.Panel(p.collision, {-4000, kDeckTop, -12000}, {0, 0, 4000}, {7000, -kDeckTop, 0});
    return m.Text();
}

RoomFileContents StationAisleFile() {
    RoomFileContents r;
    r.boxes.push_back({kPillar, {-1500, 0, -3000}, {0, 2200, -1800}});  // the kiosk
    for (float x : {-1000.0f, 4000.0f, 9000.0f}) {
        r.boxes.push_back(LampPillar(x, -7000.0f));
        r.boxes.push_back(LampPillar(x, 2800.0f));
    }
    r.boxes.push_back(TreePillar(-7000.0f, 0.0f));
    r.boxes.push_back(TreePillar(-3000.0f, 2500.0f));
    r.boxes.push_back(TreePillar(8500.0f, 2500.0f));
    // The opening: on the first entry of a new game (story progress 0) the event file 1,
    // entry 1 plays, and the progress becomes 1.
    r.objects.push_back({kStoryTrigger, {-9000, kDeckTop, -9500}, 0, 1, 1, 1, {}, {{kStoryProgress, 0, 0}}});
    r.objects.push_back({kSavePoint, {-6500, kDeckTop, -8000}, 0, 0, 0, 0, {}, {}});
    r.objects.push_back({kMoneyChest, {-10000, kDeckTop, -11000}, 0, 1, 0, 300, {}, {}});
    r.objects.push_back(Exit({10500, 0, -2000}, 1, 0, kFacePlusZ, {0, 0, -8000}));
    r.objects.push_back(Exit({0, 0, 3500}, 1, 5, kFacePlusZ, {0, 0, -8000}));
    r.objects.push_back({kNoticeBoard, {-2650, 0, -4600}, 0, 1, 2, 0, {}, {}});
    for (float x : {2000.0f, 6000.0f}) r.pieces.push_back({kFlowerBed, {x, 0, -600}, 0, 0});
    r.settings = {0, 0, 1, 2, 0, 0, 1};
    return r;
}

// ---------------------------------------------------------------------------
// Area 1, room 0: the main street. Shops on the west side, a raised terrace on the east where
// one of the room's enemies stands (6500, 2000, 3000); the exit back to the station is in the
// south wall.
// ---------------------------------------------------------------------------
std::string MainStreetStage() {
    MqoWriter m(5.0f);
    const Palette p = AddPalette(m);

    m.Object("mati_01");
    m.RoomShell(p.paving, p.brick, {-10000, 0, -10000}, {10000, 8000, 10000}, kCell);
    BuildingAlongZ(m, p, -10000.0f, -7000.0f, -8000.0f, 9500.0f, 7000.0f, 1.0f);
    m.Box(p.concrete, {5000, 0, 1500}, {8000, 2000, 4500}, false, kCell);   // the terrace
    m.Panel(p.concrete, {3000, 0, 2500}, {0, 0, 1000}, {2000, 2000, 0});     // its stairs, a slope
    m.Triangle(p.brick, {3000, 0, 2500}, {5000, 2000, 2500}, {5000, 0, 2500});
    m.Triangle(p.brick, {3000, 0, 3500}, {5000, 0, 3500}, {5000, 2000, 3500});
    Gate(m, p, false, -10000.0f, 0.0f, 1.0f, 0.0f);

    m.Object("props");
    for (float z : {-6000.0f, 0.0f, 6000.0f}) {
        LampPost(m, p, -5500.0f, z);
        LampPost(m, p, 3500.0f, z);
    }
    Tree(m, p, 0.0f, 5000.0f);
    Tree(m, p, 0.0f, -4000.0f);
    Bench(m, p, -4500.0f, 3000.0f, false);
    SaveStone(m, p, {-3000.0f, 0.0f, -6000.0f});

    m.Object("lamp");
    for (float z : {-6000.0f, 0.0f, 6000.0f}) {
        LampLight(m, p, -5500.0f, z);
        LampLight(m, p, 3500.0f, z);
    }

    m.Object("atari");
    m.RoomShell(p.collision, p.collision, {-10000, 0, -10000}, {10000, 8000, 10000}, 0.0f);
    m.Box(p.collision, {-10000, 0, -8000}, {-7000, 7000, 9500});
    m.Box(p.collision, {5000, 0, 1500}, {8000, 2000, 4500});
    m.Panel(p.collision, {3000, 0, 2500}, {0, 0, 1000}, {2000, 2000, 0});

    m.Object("cam");
    m.RoomShell(p.collision, p.collision, {-10000, 0, -10000}, {10000, 8000, 10000}, 0.0f);
    m.Box(p.collision, {-10000, 0, -8000}, {-7000, 7000, 9500});

    // The street's pools of lamplight, drawn before the rest in this room of particles.
    m.Object("grade");
    const int pool = m.Material({"lamplight", 1.0f, 0.9f, 0.6f, 0.8f, 0.6f, 1.0f, nullptr, 0.3f});
    for (float z : {-6000.0f, 0.0f, 6000.0f}) {
        for (float x : {-5500.0f, 3500.0f}) m.Panel(pool, {x - 900, 8, z - 900}, {0, 0, 1800}, {1800, 0, 0});
    }
    return m.Text();
}

RoomFileContents MainStreetFile() {
    RoomFileContents r;
    for (float z : {-6000.0f, 0.0f, 6000.0f}) {
        r.boxes.push_back(LampPillar(-5500.0f, z));
        r.boxes.push_back(LampPillar(3500.0f, z));
    }
    r.boxes.push_back(TreePillar(0.0f, 5000.0f));
    r.boxes.push_back(TreePillar(0.0f, -4000.0f));
    r.objects.push_back(Exit({0, 0, -9300}, 1, 10, kFaceMinusX, {9800, 0, -2000}));
    r.objects.push_back({kSavePoint, {-3000, 0, -6000}, 0, 0, 0, 0, {}, {}});
    r.objects.push_back({kItemChest, {6500, 2000, 4000}, 0, 2, 0, 0, {}, {}});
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
std::string ShoppingMallStage() {
    MqoWriter m(10.0f);
    const Palette p = AddPalette(m);

    m.Object("dpot_01");
    m.RoomShell(p.paving, p.brick, {-4000, 0, -10000}, {4000, 6000, 10000}, kCell);
    m.Panel(p.window, {-4000, 6000, -10000}, {8000, 0, 0}, {0, 0, 20000}, 2000.0f);  // glass roof
    for (float z = -8500.0f; z + 2000.0f <= 9500.0f; z += 2500.0f) {
        m.Panel(p.shop, {-3990, 0, z}, {0, 2000, 0}, {0, 0, 2000});
        m.Panel(p.shop, {3990, 0, z}, {0, 0, 2000}, {0, 2000, 0});
        m.Panel(p.window, {-3990, 2800, z}, {0, 1400, 0}, {0, 0, 2000});
        m.Panel(p.window, {3990, 2800, z}, {0, 0, 2000}, {0, 1400, 0});
    }
    Gate(m, p, false, -10000.0f, 0.0f, 1.0f, 0.0f);

    m.Object("props");
    for (float z : {-7500.0f, -2500.0f, 2500.0f, 7500.0f}) {
        m.Box(p.metal, {-3300, 0, z - 150}, {-3000, 6000, z + 150});
        m.Box(p.metal, {3000, 0, z - 150}, {3300, 6000, z + 150});
    }
    m.Box(p.grass, {-800, 0, 3500}, {800, 500, 4500});
    Bench(m, p, -1800.0f, -6000.0f, false);
    Bench(m, p, 1800.0f, 1000.0f, false);
    SaveStone(m, p, {-2000.0f, 0.0f, 6500.0f});

    m.Object("atari");
    m.RoomShell(p.collision, p.collision, {-4000, 0, -10000}, {4000, 6000, 10000}, 0.0f);
    m.Panel(p.collision, {-4000, 6000, -10000}, {8000, 0, 0}, {0, 0, 20000});
    m.Box(p.collision, {-800, 0, 3500}, {800, 500, 4500});

    m.Object("cam");
    m.RoomShell(p.collision, p.collision, {-4000, 0, -10000}, {4000, 6000, 10000}, 0.0f);
    m.Panel(p.collision, {-4000, 6000, -10000}, {8000, 0, 0}, {0, 0, 20000});
    return m.Text();
}

RoomFileContents ShoppingMallFile() {
    RoomFileContents r;
    for (float z : {-7500.0f, -2500.0f, 2500.0f, 7500.0f}) {
        r.boxes.push_back({kPillar, {-3300, 0, z - 150}, {-3000, 6000, z + 150}});
        r.boxes.push_back({kPillar, {3000, 0, z - 150}, {3300, 6000, z + 150}});
    }
    r.objects.push_back(Exit({0, 0, -9300}, 1, 10, kFaceMinusZ, {0, 0, 2800}));
    r.objects.push_back({kSavePoint, {-2000, 0, 6500}, 0, 0, 0, 0, {}, {}});
    r.objects.push_back({kCardChest, {2000, 0, 5000}, 0, 3, 0, 1, {}, {}});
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
