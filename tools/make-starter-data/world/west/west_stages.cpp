// The stage models of the west rooms, built from each room's plan: the visible room frame,
// the props, the lamp frame of lantern lights, the collision frame (floor, walls, raised
// floors, large props), the camera frame (walls as solid blocks, raised floors) and, in rooms
// with particles, the grade frame of lamplight pools. Gates stand where the exits of the
// rooms on the stage leave through a wall.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "make-starter-data/world/west/west.h"
#include "make-starter-data/world/west/west_kit.h"
#include "make-starter-data/world/west/yard_props.h"

namespace {

using namespace west;

// How a solid is drawn among the props: a plain box, or the fitting it stands for.
enum class Fitting { Plain, SwordRack, ShrineShelf, FeastTable };
struct Solid {
    WorldPoint lo, hi;
    Fitting fitting = Fitting::Plain;
};
struct Spot {
    float x, y, z;
};

// What a stage holds besides its floor and walls, gathered once and drawn into each frame.
struct StageParts {
    std::vector<Solid> solids;     // large props and inner buildings: collision and camera
    std::vector<Spot> scrolls;     // hanging scrolls on the west wall (drawn only)
    std::vector<Spot> lanterns;    // lantern posts (props) and their lights (lamp)
    std::vector<Spot> trees;       // trunks collide
    std::vector<Spot> gates;       // y, and x/z on the wall
    std::vector<bool> gateAlongZ;
    std::vector<Spot> saveStones;
};

constexpr float kWallThick = 1500.0f;

bool IsExitKind(std::int32_t kind) { return kind == kExit || kind == kExitOnceClear || kind == kStepExitOnceClear; }

// Gates on the walls nearest to every exit of the rooms that share this stage.
void AddGates(const WestRoomPlan& plan, StageParts& parts) {
    for (const WestRoomPlan& other : WestRoomPlans()) {
        if (std::string(other.stagePath) != plan.stagePath) continue;
        for (const RoomObject& o : WestRoomFile(other.area, other.room).objects) {
            if (!IsExitKind(o.kind)) continue;
            const float dx0 = std::fabs(o.at.x - plan.x0), dx1 = std::fabs(plan.x1 - o.at.x);
            const float dz0 = std::fabs(o.at.z - plan.z0), dz1 = std::fabs(plan.z1 - o.at.z);
            const float nearest = std::min({dx0, dx1, dz0, dz1});
            if (nearest > 2500.0f) continue;  // an exit in the open (the field map's signpost)
            Spot g{o.at.x, o.at.y, o.at.z};
            bool alongZ = true;
            if (nearest == dx0) g.x = plan.x0;
            else if (nearest == dx1) g.x = plan.x1;
            else {
                alongZ = false;
                g.z = nearest == dz0 ? plan.z0 : plan.z1;
            }
            bool seen = false;
            for (const Spot& s : parts.gates) seen = seen || (std::fabs(s.x - g.x) < 1.0f && std::fabs(s.z - g.z) < 1.0f);
            if (seen) continue;
            parts.gates.push_back(g);
            parts.gateAlongZ.push_back(alongZ);
        }
        for (const RoomObject& o : WestRoomFile(other.area, other.room).objects) {
            if (o.kind == kSavePoint && other.room == plan.room) parts.saveStones.push_back({o.at.x, o.at.y, o.at.z});
        }
    }
}

// Lanterns along both long sides of a lane, 700 inside the walls.
void LaneLanterns(const WestRoomPlan& plan, StageParts& parts, float step) {
    const bool alongZ = plan.z1 - plan.z0 >= plan.x1 - plan.x0;
    if (alongZ) {
        for (float z = plan.z0 + 1500.0f; z < plan.z1 - 1000.0f; z += step) {
            parts.lanterns.push_back({plan.x0 + 700.0f, 0, z});
            parts.lanterns.push_back({plan.x1 - 700.0f - 400.0f, 0, z + step * 0.5f});
        }
    } else {
        for (float x = plan.x0 + 1500.0f; x < plan.x1 - 1000.0f; x += step) {
            parts.lanterns.push_back({x, 0, plan.z0 + 700.0f});
            parts.lanterns.push_back({x + step * 0.5f, 0, plan.z1 - 700.0f});
        }
    }
}

// ---- what each look adds ----

// The village: two groups of houses either side of the road, the fork north between them.
constexpr float kVillageFork = -20500.0f;
constexpr float kVillageGroups[2][2] = {{-27000.0f, -22000.0f}, {-19000.0f, -13000.0f}};

void VillageParts(const WestRoomPlan& plan, StageParts& parts) {
    (void)plan;
    for (const auto& group : kVillageGroups) {
        parts.solids.push_back({{group[0], 0, 2800}, {group[1], 3600, 5800}});
        parts.solids.push_back({{group[0], 0, -5800}, {group[1], 3600, -2800}});
    }
    for (float x = -28000.0f; x < 9000.0f; x += 3500.0f) {
        if (x > -27500.0f && x < -12500.0f) continue;
        parts.trees.push_back({x, 0, 6000.0f - static_cast<float>(static_cast<int>(x) % 3) * 200.0f});
        parts.trees.push_back({x + 1700.0f, 0, -9200.0f});
    }
    for (float x = -11000.0f; x < 8000.0f; x += 6000.0f) parts.lanterns.push_back({x, 0, 1300});
    parts.lanterns.push_back({kVillageFork + 900.0f, 0, 1400});
}

void ForestParts(const WestRoomPlan& plan, StageParts& parts) {
    for (float x = plan.x0 + 1500.0f; x < plan.x1 - 500.0f; x += 2600.0f) {
        for (float z = 2600.0f; z < plan.z1 - 300.0f; z += 2400.0f) {
            const bool clearing = x > -24500.0f && x < -17000.0f && z < 6000.0f;
            if (!clearing) parts.trees.push_back({x + static_cast<float>(static_cast<int>(z) % 700), 0, z});
        }
        for (float z = -2600.0f; z > plan.z0 + 300.0f; z -= 2400.0f) {
            const bool clearing = x > -24500.0f && x < -17000.0f && z > -6000.0f;
            if (!clearing) parts.trees.push_back({x + static_cast<float>(static_cast<int>(-z) % 900), 0, z});
        }
    }
}

void WarehouseParts(const WestRoomPlan& plan, StageParts& parts) {
    // Stacks of goods in rows either side of the middle aisle, shelves along the far wall:
    // she collides with each stack's box, the props draw the crates, bales and barrels in it.
    for (float x = plan.x0 + 2500.0f; x < plan.x1 - 1500.0f; x += 2500.0f) {
        if (std::fabs(x - 5000.0f) < 900.0f) continue;
        parts.solids.push_back({{x - 600, 0, 1800}, {x + 600, 1600, 3000}});
        parts.solids.push_back({{x - 600, 0, -3000}, {x + 600, 2000, -1800}});
    }
    parts.solids.push_back({{plan.x1 - 800, 0, plan.z0 + 500}, {plan.x1, 3500, plan.z1 - 500}});
    parts.lanterns.push_back({plan.x0 + 1500, 0, plan.z1 - 600});
    parts.lanterns.push_back({plan.x0 + 1500, 0, plan.z0 + 600});
}

void CourtyardParts(const WestRoomPlan& plan, StageParts& parts) {
    // Lanterns in the corners only: the middle stays clear for a fight. The walled yard's
    // garden (pines, stone lanterns, gravel) is drawn only, along the walls and in the corners.
    parts.lanterns.push_back({plan.x0 + 800, 0, plan.z0 + 800});
    parts.lanterns.push_back({plan.x0 + 800, 0, plan.z1 - 800});
    parts.lanterns.push_back({plan.x1 - 1200, 0, plan.z0 + 800});
    parts.lanterns.push_back({plan.x1 - 1200, 0, plan.z1 - 800});
}

void DojoParts(const WestRoomPlan& plan, StageParts& parts) {
    // Sword racks along the west wall, the shrine shelf at the north wall, and the scroll
    // between the middle racks, before her as she comes in from the east.
    for (float z = plan.z0 + 1500.0f; z < plan.z1 - 1500.0f; z += 3000.0f) {
        parts.solids.push_back({{plan.x0, 0, z}, {plan.x0 + 300, 1800, z + 1200}, Fitting::SwordRack});
    }
    parts.solids.push_back({{-1200, 1500, plan.z1 - 400}, {1200, 2000, plan.z1}, Fitting::ShrineShelf});
    parts.scrolls.push_back({plan.x0, 0, 600});
}

void BanquetParts(const WestRoomPlan& plan, StageParts& parts) {
    // Two columns of low tables with the aisle between them.
    for (float z = plan.z0 + 2000.0f; z < plan.z1 - 1500.0f; z += 2200.0f) {
        parts.solids.push_back({{-4000, 0, z - 350}, {-1500, 330, z + 350}, Fitting::FeastTable});
        parts.solids.push_back({{1500, 0, z - 350}, {4000, 330, z + 350}, Fitting::FeastTable});
        parts.lanterns.push_back({-1300, 0, z});
    }
}

void StreetParts(const WestRoomPlan& plan, StageParts& parts) {
    // Four identical blocks at the corners of the crossroads.
    constexpr float kRoad = 2000.0f;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            const float ax = sx * kRoad, bx = sx > 0 ? plan.x1 : plan.x0;
            const float az = sz * kRoad, bz = sz > 0 ? plan.z1 : plan.z0;
            parts.solids.push_back({{std::min(ax, bx), 0, std::min(az, bz)}, {std::max(ax, bx), 4200, std::max(az, bz)}});
            parts.lanterns.push_back({sx * (kRoad + 300.0f), 0, sz * (kRoad + 300.0f)});
        }
    }
}

// Lanterns on the raised floor or its ramp stand on it.
void RaiseOntoTerrace(const WestRoomPlan& plan, StageParts& parts) {
    const WestTerrace& t = plan.terrace;
    if (t.y <= 0.0f) return;
    for (Spot& l : parts.lanterns) {
        if (l.z >= t.z0) l.y = t.y;
        else if (l.z > t.z0 - t.ramp) l.y = t.y * (l.z - (t.z0 - t.ramp)) / t.ramp;
    }
}

StageParts GatherParts(const WestRoomPlan& plan) {
    StageParts parts;
    AddGates(plan, parts);
    switch (plan.look) {
        case WestLook::VillageRoad: VillageParts(plan, parts); break;
        case WestLook::ForestPath: ForestParts(plan, parts); break;
        case WestLook::Lane: LaneLanterns(plan, parts, 3500.0f); break;
        case WestLook::Warehouse: WarehouseParts(plan, parts); break;
        case WestLook::Courtyard: CourtyardParts(plan, parts); break;
        case WestLook::Dojo: DojoParts(plan, parts); break;
        case WestLook::Banquet: BanquetParts(plan, parts); break;
        case WestLook::EndlessStreet: StreetParts(plan, parts); break;
        case WestLook::Stairs: LaneLanterns(plan, parts, 4000.0f); break;
        case WestLook::Upstairs: break;
        case WestLook::Corridor: LaneLanterns(plan, parts, 4000.0f); break;
    }
    RaiseOntoTerrace(plan, parts);
    return parts;
}

// ---- the frames ----

// The second block's square (31/11) is open street among houses, where the courtyard (31/8)
// is a yard inside plastered walls: the same arena, told apart by what stands round it.
bool StreetSquare(const WestRoomPlan& plan) { return plan.area == 31 && plan.room == 11; }

bool HousesAround(const WestRoomPlan& plan) {
    return plan.look == WestLook::Lane || plan.look == WestLook::Stairs || plan.look == WestLook::EndlessStreet ||
           StreetSquare(plan);
}


int FloorMaterial(const WestRoomPlan& plan, const WestPalette& p) {
    if (StreetSquare(plan)) return p.road;
    switch (plan.look) {
        case WestLook::VillageRoad:
        case WestLook::ForestPath: return p.grass;
        case WestLook::Courtyard: return p.stone;
        case WestLook::Banquet: return p.tatami;
        case WestLook::Warehouse:
        case WestLook::Dojo:
        case WestLook::Upstairs:
        case WestLook::Corridor: return p.planks;
        default: return p.road;
    }
}

int WallMaterial(const WestRoomPlan& plan, const WestPalette& p) {
    switch (plan.look) {
        case WestLook::VillageRoad:
        case WestLook::ForestPath: return p.leaves;
        case WestLook::Courtyard: return p.plaster;
        case WestLook::Dojo: return p.darkwood;  // a hall of dark boards, its weapon racks along them
        case WestLook::Banquet:
        case WestLook::Upstairs:
        case WestLook::Corridor: return p.shoji;
        default: return p.darkwood;
    }
}

// The raised floor and the ramp up to it, as she walks them (the collision and camera frames,
// and the drawn room where the ramp is a paved slope).
void TerraceShape(MqoWriter& m, int material, const WestTerrace& t) {
    if (t.y <= 0.0f) return;
    m.Box(material, {t.x0, 0, t.z0}, {t.x1, t.y, t.z1}, false, kWestCell);
    m.Panel(material, {t.x0, 0, t.z0 - t.ramp}, {0, t.y, t.ramp}, {t.x1 - t.x0, 0, 0}, kWestCell);
}

// The ramp of a stairway drawn as a flight of stone steps over it: each tread level at the
// ramp's height under its middle (so that her feet, on the ramp, stay within half a riser of
// it), each riser facing down the flight, and a pale nosing along the front of every tread
// catching the light. Only the drawn frame has them: she walks, and the camera rests, on the ramp.
constexpr float kStepRise = 150.0f;

void StoneSteps(MqoWriter& m, const WestPalette& p, const WestTerrace& t) {
    if (t.y <= 0.0f) return;
    m.Box(p.stone, {t.x0, 0, t.z0}, {t.x1, t.y, t.z1}, false, kWestCell);
    const int steps = std::max(1, static_cast<int>(std::lround(t.y / kStepRise)));
    const float run = t.ramp / static_cast<float>(steps), rise = t.y / static_cast<float>(steps);
    const float width = t.x1 - t.x0, foot = t.z0 - t.ramp;
    float below = 0.0f;
    for (int k = 0; k < steps; ++k) {
        const float z = foot + run * static_cast<float>(k), y = rise * (static_cast<float>(k) + 0.5f);
        m.Panel(p.stone, {t.x0, below, z}, {0, y - below, 0}, {width, 0, 0}, kWestCell);  // riser, facing -z
        m.Panel(p.stone, {t.x0, y, z}, {0, 0, run}, {width, 0, 0}, kWestCell);            // tread, facing up
        m.Box(p.plaster, {t.x0, y - 25, z - 12}, {t.x1, y + 4, z + 30});                 // the lit nosing
        below = y;
    }
    m.Panel(p.stone, {t.x0, below, t.z0}, {0, t.y - below, 0}, {width, 0, 0}, kWestCell);  // the last riser
}

// The upstairs room's fittings, flat on its walls: a dark skirting board and a beam along the
// top of the shoji on every wall without a gate, and hanging scrolls (paper, a painted band,
// dark rods) along each wall, clear of the gates.
void UpstairsFittings(MqoWriter& m, const WestRoomPlan& plan, const WestPalette& p, const StageParts& parts) {
    struct Wall {
        bool alongZ;    // the wall runs along z (it stands at x = at)
        float at, in;   // its line, and the direction into the room
        float from, to;
    };
    const Wall walls[] = {{true, plan.x0, 1.0f, plan.z0, plan.z1}, {true, plan.x1, -1.0f, plan.z0, plan.z1},
                          {false, plan.z0, 1.0f, plan.x0, plan.x1}, {false, plan.z1, -1.0f, plan.x0, plan.x1}};
    // A box `depth0`..`depth1` out from the wall's face, `a0`..`a1` along it, y0..y1 high.
    const auto onWall = [&](const Wall& w, int material, float depth0, float depth1, float a0, float a1, float y0, float y1) {
        const float d0 = w.at + w.in * depth0, d1 = w.at + w.in * depth1;
        const float lo = std::min(d0, d1), hi = std::max(d0, d1);
        if (w.alongZ) m.Box(material, {lo, y0, a0}, {hi, y1, a1});
        else m.Box(material, {a0, y0, lo}, {a1, y1, hi});
    };
    for (const Wall& w : walls) {
        bool gated = false;
        std::vector<float> gates;
        for (const Spot& g : parts.gates) {
            const float line = w.alongZ ? g.x : g.z;
            if (std::fabs(line - w.at) > 1.0f) continue;
            gated = true;
            gates.push_back(w.alongZ ? g.z : g.x);
        }
        if (!gated) {
            onWall(w, p.darkwood, 0, 15, w.from, w.to, 0, 450);
            onWall(w, p.darkwood, 0, 15, w.from, w.to, plan.wallHeight - 500, plan.wallHeight - 350);
        }
        for (float a = w.from + 1500.0f; a < w.to - 1000.0f; a += 2500.0f) {
            bool clear = true;
            for (float g : gates) clear = clear && std::fabs(a - g) > 1800.0f;
            if (!clear) continue;
            onWall(w, p.plaster, 15, 25, a - 280, a + 280, 900, 2300);
            onWall(w, p.leaves, 25, 30, a - 200, a + 200, 1250, 1900);
            for (const float y : {860.0f, 2300.0f}) onWall(w, p.darkwood, 15, 40, a - 330, a + 330, y, y + 50);
        }
    }
}

// The halls of shoji (the banquet hall, the room upstairs, the corridors): the top of every wall
// is dark boards over a lintel, as under a roof, so that the room's name at the top of the
// view stands on dark wood and not on white paper. Along a corridor the near walls fill the
// top of the view from lower down, so its boards come down further.
void DarkUpperWalls(MqoWriter& m, const WestRoomPlan& plan, const WestPalette& p) {
    const float top = plan.wallHeight;
    const float bottom = plan.look == WestLook::Corridor ? 1300.0f : plan.wallHeight - 1000.0f;
    const float x0 = plan.x0, x1 = plan.x1, z0 = plan.z0, z1 = plan.z1;
    for (const auto& [depth, y0] : {std::pair{8.0f, bottom}, std::pair{30.0f, bottom - 90.0f}}) {
        const float y1 = depth < 10.0f ? top : bottom;
        m.Box(p.darkwood, {x0, y0, z0}, {x0 + depth, y1, z1});
        m.Box(p.darkwood, {x1 - depth, y0, z0}, {x1, y1, z1});
        m.Box(p.darkwood, {x0, y0, z0}, {x1, y1, z0 + depth});
        m.Box(p.darkwood, {x0, y0, z1 - depth}, {x1, y1, z1});
    }
}

void RoomFrame(MqoWriter& m, const WestRoomPlan& plan, const WestPalette& p, const StageParts& parts) {
    m.Object(plan.frameName);
    WestFloor(m, FloorMaterial(plan, p), plan.x0, plan.x1, plan.z0, plan.z1);
    if (HousesAround(plan)) {
        const float depth = 2500.0f, h = plan.wallHeight;
        WestHouseRow(m, p, true, plan.x0, -1.0f, plan.z0 - depth, plan.z1 + depth, depth, h);
        WestHouseRow(m, p, true, plan.x1, 1.0f, plan.z0 - depth, plan.z1 + depth, depth, h);
        WestHouseRow(m, p, false, plan.z0, -1.0f, plan.x0, plan.x1, depth, h);
        WestHouseRow(m, p, false, plan.z1, 1.0f, plan.x0, plan.x1, depth, h);
    } else {
        // The village and the forest end in a low hedge, so that the hills of the far view show.
        const bool open = plan.look == WestLook::VillageRoad || plan.look == WestLook::ForestPath;
        WestOuterWalls(m, WallMaterial(plan, p), plan.x0, plan.x1, plan.z0, plan.z1, open ? 1500.0f : plan.wallHeight, 300.0f);
        // A roof edge over the walls of the halls and yards.
        if (plan.look != WestLook::VillageRoad && plan.look != WestLook::ForestPath) {
            WestOuterWalls(m, p.roof, plan.x0 - 200.0f, plan.x1 + 200.0f, plan.z0 - 200.0f, plan.z1 + 200.0f, 0.0f, 0.0f);
            m.Box(p.roof, {plan.x0 - 500, plan.wallHeight, plan.z0 - 500}, {plan.x1 + 500, plan.wallHeight + 200, plan.z0 + 300});
            m.Box(p.roof, {plan.x0 - 500, plan.wallHeight, plan.z1 - 300}, {plan.x1 + 500, plan.wallHeight + 200, plan.z1 + 500});
        }
    }
    if (plan.look == WestLook::Stairs) StoneSteps(m, p, plan.terrace);
    else TerraceShape(m, p.stone, plan.terrace);
    if (plan.look == WestLook::Upstairs) UpstairsFittings(m, plan, p, parts);
    if (plan.look == WestLook::Banquet || plan.look == WestLook::Upstairs || plan.look == WestLook::Corridor)
        DarkUpperWalls(m, plan, p);
    if (plan.look == WestLook::VillageRoad) {
        m.Panel(p.road, {plan.x0, 5, -900}, {0, 0, 1800}, {plan.x1 - plan.x0, 0, 0}, kWestCell);
        m.Panel(p.road, {kVillageFork - 700.0f, 5, 900}, {0, 0, plan.z1 - 900}, {1400, 0, 0}, kWestCell);
        for (float x = -11000.0f; x < 9000.0f; x += 5000.0f) {
            WestFloor(m, p.paddy, x, x + 4200.0f, -8500.0f, -2000.0f, 3.0f);
            if (x < 4000.0f) WestFloor(m, p.paddy, x, x + 4200.0f, 2000.0f, 5200.0f, 3.0f);
        }
        for (const auto& group : kVillageGroups) {
            WestHouseRow(m, p, false, 2800.0f, 1.0f, group[0], group[1], 3000.0f, 3600.0f);
            WestHouseRow(m, p, false, -2800.0f, -1.0f, group[0], group[1], 3000.0f, 3600.0f);
        }
    }
    if (plan.look == WestLook::ForestPath) {
        m.Panel(p.road, {plan.x0, 5, -1200}, {0, 0, 2400}, {plan.x1 - plan.x0, 0, 0}, kWestCell);
    }
    if (plan.look == WestLook::EndlessStreet) {
        m.Panel(p.stone, {-2000, 5, plan.z0}, {0, 0, plan.z1 - plan.z0}, {4000, 0, 0}, kWestCell);
        for (const Solid& s : parts.solids) {
            WestHouseRow(m, p, true, s.lo.x < 0 ? s.hi.x : s.lo.x, s.lo.x < 0 ? -1.0f : 1.0f, s.lo.z, s.hi.z,
                         s.hi.x - s.lo.x, s.hi.y);
        }
    }
    for (std::size_t i = 0; i < parts.gates.size(); ++i) {
        const Spot& g = parts.gates[i];
        WestGate(m, p, g.x, g.z, parts.gateAlongZ[i], g.y);
    }
}

// The halls' fittings are drawn inside their solids, so that she and the camera meet them
// where they did as plain boxes. Only the cushions lie beside the tables, flat on the floor she
// walks over, like the training floor's edge; the scroll and the screens stand closer to their
// walls than she can come.
void PropsFrame(MqoWriter& m, const WestRoomPlan& plan, const WestPalette& p, const HallPalette* h, const StageParts& parts) {
    m.Object("props");
    for (const Spot& l : parts.lanterns) WestLanternPost(m, p, l.x, l.z, l.y);
    for (const Spot& t : parts.trees) WestTree(m, p, t.x, t.z, 2200.0f, plan.look == WestLook::ForestPath);
    for (const Spot& s : parts.saveStones) WestSaveStone(m, p, s.x, s.z, s.y);
    const bool garden = plan.look == WestLook::Courtyard && !StreetSquare(plan);
    const YardPalette yard = plan.look == WestLook::Warehouse || garden ? AddYardPalette(m) : YardPalette{};
    if (garden) {
        std::vector<float> gateX;
        for (std::size_t i = 0; i < parts.gates.size(); ++i) {
            if (!parts.gateAlongZ[i]) gateX.push_back(parts.gates[i].x);  // on the south or north wall
        }
        std::sort(gateX.begin(), gateX.end());
        WestYardGarden(m, p, yard, plan.x0, plan.x1, plan.z0, plan.z1, gateX.data(), static_cast<int>(gateX.size()));
    }
    for (std::size_t i = 0; i < parts.solids.size(); ++i) {
        if (plan.look == WestLook::EndlessStreet || plan.look == WestLook::VillageRoad) continue;  // drawn as houses
        const Solid& s = parts.solids[i];
        if (plan.look == WestLook::Warehouse) {
            WestWarehouseGoods(m, p, yard, s.lo, s.hi, static_cast<int>(i));
            continue;
        }
        switch (h == nullptr ? Fitting::Plain : s.fitting) {
            case Fitting::Plain: m.Box(p.planks, s.lo, s.hi); break;
            case Fitting::SwordRack: WestSwordRack(m, *h, s.lo.x, s.hi.x - s.lo.x, s.lo.z, s.hi.z, s.hi.y); break;
            case Fitting::ShrineShelf: WestShrineShelf(m, p, *h, s.hi.z, s.lo.x, s.hi.x, s.lo.y, s.hi.y, s.hi.z - s.lo.z); break;
            case Fitting::FeastTable: WestFeastTable(m, p, *h, s.lo, s.hi, 3); break;
        }
    }
    if (h != nullptr) {
        for (const Spot& s : parts.scrolls) WestHangingScroll(m, *h, s.x, s.z, 1000.0f, 750.0f, 3150.0f);
    }
    if (plan.look == WestLook::Dojo && h != nullptr) {
        WestTrainingFloorEdge(m, *h, plan.x0 + 1200.0f, plan.x1 - 1800.0f, plan.z0 + 1200.0f, plan.z1 - 1400.0f);
    }
    if (plan.look == WestLook::Banquet && h != nullptr) {  // gold screens either side of the far gate
        WestFoldingScreen(m, *h, -4600.0f, -2200.0f, plan.z1 - 20.0f, 1500.0f, 4);
        WestFoldingScreen(m, *h, 2200.0f, 4600.0f, plan.z1 - 20.0f, 1500.0f, 4);
    }
    if (plan.look == WestLook::VillageRoad) {
        WestFence(m, p, -11000.0f, 1900.0f, 8000.0f, 1900.0f);
        WestFence(m, p, -11000.0f, -1900.0f, 8000.0f, -1900.0f);
        m.Box(p.stone, {1800, 0, -3700}, {2200, 900, -3300});  // the wayside stone where the episode ends
        m.Box(p.darkwood, {-21450, 0, 1550}, {-21350, 1500, 1650});
        m.Box(p.plaster, {-21900, 900, 1580}, {-20900, 1500, 1620});
    }
    if (plan.look == WestLook::ForestPath) {
        m.Box(p.darkwood, {-19650, 0, -1250}, {-19550, 1700, -1150});
        m.Box(p.plaster, {-20100, 1100, -1220}, {-19100, 1600, -1180});
    }
}

void LampFrame(MqoWriter& m, const WestPalette& p, const StageParts& parts) {
    m.Object("lamp");
    for (const Spot& l : parts.lanterns) WestLanternLight(m, p, l.x, l.z, l.y);
    if (parts.lanterns.empty()) m.Box(p.glow, {0, -200, 0}, {10, -190, 10});  // the frame must exist
}

// The camera's eye keeps its clearance in front of the camera frame; the frame's walls stand
// this far inside the drawn walls and its solids this much larger than drawn, so that the
// near plane never cuts into what she sees.
constexpr float kCameraInset = 90.0f;

void CollisionFrame(MqoWriter& m, const WestRoomPlan& plan, const WestPalette& p, const StageParts& parts, bool camera) {
    m.Object(camera ? "cam" : "atari");
    const float in = camera ? kCameraInset : 0.0f;
    if (!camera) WestFloor(m, p.collision, plan.x0, plan.x1, plan.z0, plan.z1);
    WestOuterWalls(m, p.collision, plan.x0 + in, plan.x1 - in, plan.z0 + in, plan.z1 - in, plan.wallHeight + 3000.0f,
                   kWallThick);
    TerraceShape(m, p.collision, plan.terrace);
    const WorldPoint grow{in, in, in};
    for (const Solid& s : parts.solids) {
        if (camera && s.hi.y < 2000.0f) continue;  // low props do not stop the camera
        m.Box(p.collision, {s.lo.x - in, s.lo.y, s.lo.z - in}, s.hi + grow);
    }
    const float post = 120.0f + in, trunk = 300.0f + in;
    for (const Spot& l : parts.lanterns) m.Box(p.collision, {l.x - post, l.y, l.z - post}, {l.x + post, l.y + 2400 + in, l.z + post});
    for (const Spot& t : parts.trees) m.Box(p.collision, {t.x - trunk, 0, t.z - trunk}, {t.x + trunk, 2400 + in, t.z + trunk});
}

void GradeFrame(MqoWriter& m, const WestPalette& p, const StageParts& parts) {
    m.Object("grade");
    for (const Spot& l : parts.lanterns) m.Panel(p.lamplight, {l.x - 600, l.y + 8, l.z - 700}, {0, 0, 1400}, {1600, 0, 0});
}

}  // namespace

// The block of the back streets a room's name gives it, by the colour of its lanterns: the
// second block's square, lanes and dojo, the third block's lane and banquet hall, the fourth
// block; the first block, the entrance, the corridors, the endless street and the stairs
// (one stage for the first block's and the second's) keep red.
int LanternBlock(const WestRoomPlan& plan) {
    if (plan.area != 31) return 1;
    switch (plan.room) {
        case 11: case 12: case 13: case 14: return 2;
        case 16: case 17: return 3;
        case 18: return 4;
        default: return 1;
    }
}

std::string WestStageText(const WestRoomPlan& plan) {
    MqoWriter m(plan.scale);
    const WestPalette p = AddWestPalette(m, LanternBlock(plan));
    const StageParts parts = GatherParts(plan);
    // Only the halls add their own colours, so that every other stage is written as before.
    HallPalette hall{};
    const bool halls = plan.look == WestLook::Dojo || plan.look == WestLook::Banquet;
    if (halls) hall = AddHallPalette(m);
    RoomFrame(m, plan, p, parts);
    PropsFrame(m, plan, p, halls ? &hall : nullptr, parts);
    LampFrame(m, p, parts);
    CollisionFrame(m, plan, p, parts, false);
    CollisionFrame(m, plan, p, parts, true);
    if (plan.particles) GradeFrame(m, p, parts);
    return m.Text();
}
