// The look functions of the west rooms: what each look gathers into the stage's parts (its
// large props and inner buildings, lanterns, trees, the gates of the exits and the save
// stones), and the visible room frame and the props drawn from them. The lamp, collision,
// camera and grade frames are the builder's, from the same parts.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "make-starter-data/world/west/west.h"
#include "make-starter-data/world/west/west_kit.h"
#include "make-starter-data/world/west/yard_props.h"

namespace {

// How a solid is drawn among the props: a plain box, or the fitting it stands for.
// The posts of the lanterns and the trunks of the trees are solids drawn with their pieces.
enum class Fitting : std::int32_t { OfPiece = kPieceFitting, Plain, SwordRack, ShrineShelf, FeastTable };
// The west's pieces: lantern posts (props) with their lights (lamp), trees (their trunks
// collide) and the hanging scrolls on the west wall (drawn only).
enum WestPiece : std::int32_t { kLantern, kTree, kScroll };

// The west's solids in the collision and camera frames: walls of solid blocks, the camera's
// 90 inside the drawn walls and its solids 90 larger than drawn, so that the camera's near
// plane never cuts into what she sees.
constexpr float kCameraInset = 90.0f;
constexpr SolidFrames kWestSolids{WallStyle::Thick, kCameraInset, 0.0f, false};
// Props lower than this do not stop the camera.
constexpr float kCameraClears = 2000.0f;

WestLook LookOf(const StagePlan& plan) { return static_cast<WestLook>(plan.look); }

void AddSolid(StageParts& parts, WorldPoint lo, WorldPoint hi, Fitting fitting = Fitting::Plain) {
    const std::uint8_t roles = hi.y < kCameraClears ? kMeetsHer : kMeetsHer | kStopsCamera;
    parts.solids.push_back(BoxSolid(lo, hi, roles));
    parts.solids.back().fitting = static_cast<std::int32_t>(fitting);
}
void AddLantern(StageParts& parts, float x, float z) { parts.pieces.push_back({kLantern, {x, 0, z}}); }
void AddTree(StageParts& parts, float x, float z) { parts.pieces.push_back({kTree, {x, 0, z}}); }

// Lanterns along both long sides of a lane, 700 inside the walls.
void LaneLanterns(const StagePlan& plan, StageParts& parts, float step) {
    const bool alongZ = plan.z1 - plan.z0 >= plan.x1 - plan.x0;
    if (alongZ) {
        for (float z = plan.z0 + 1500.0f; z < plan.z1 - 1000.0f; z += step) {
            AddLantern(parts, plan.x0 + 700.0f, z);
            AddLantern(parts, plan.x1 - 700.0f - 400.0f, z + step * 0.5f);
        }
    } else {
        for (float x = plan.x0 + 1500.0f; x < plan.x1 - 1000.0f; x += step) {
            AddLantern(parts, x, plan.z0 + 700.0f);
            AddLantern(parts, x + step * 0.5f, plan.z1 - 700.0f);
        }
    }
}

// ---- what each look adds ----

// The village: two groups of houses either side of the road, the fork north between them.
constexpr float kVillageFork = -20500.0f;
constexpr float kVillageGroups[2][2] = {{-27000.0f, -22000.0f}, {-19000.0f, -13000.0f}};

void VillageParts(const StagePlan& plan, StageParts& parts) {
    (void)plan;
    for (const auto& group : kVillageGroups) {
        AddSolid(parts, {group[0], 0, 2800}, {group[1], 3600, 5800});
        AddSolid(parts, {group[0], 0, -5800}, {group[1], 3600, -2800});
    }
    for (float x = -28000.0f; x < 9000.0f; x += 3500.0f) {
        if (x > -27500.0f && x < -12500.0f) continue;
        AddTree(parts, x, 6000.0f - static_cast<float>(static_cast<int>(x) % 3) * 200.0f);
        AddTree(parts, x + 1700.0f, -9200.0f);
    }
    for (float x = -11000.0f; x < 8000.0f; x += 6000.0f) AddLantern(parts, x, 1300);
    AddLantern(parts, kVillageFork + 900.0f, 1400);
}

void ForestParts(const StagePlan& plan, StageParts& parts) {
    for (float x = plan.x0 + 1500.0f; x < plan.x1 - 500.0f; x += 2600.0f) {
        for (float z = 2600.0f; z < plan.z1 - 300.0f; z += 2400.0f) {
            const bool clearing = x > -24500.0f && x < -17000.0f && z < 6000.0f;
            if (!clearing) AddTree(parts, x + static_cast<float>(static_cast<int>(z) % 700), z);
        }
        for (float z = -2600.0f; z > plan.z0 + 300.0f; z -= 2400.0f) {
            const bool clearing = x > -24500.0f && x < -17000.0f && z > -6000.0f;
            if (!clearing) AddTree(parts, x + static_cast<float>(static_cast<int>(-z) % 900), z);
        }
    }
}

void WarehouseParts(const StagePlan& plan, StageParts& parts) {
    // Stacks of goods in rows either side of the middle aisle, shelves along the far wall:
    // she collides with each stack's box, the props draw the crates, bales and barrels in it.
    for (float x = plan.x0 + 2500.0f; x < plan.x1 - 1500.0f; x += 2500.0f) {
        if (std::fabs(x - 5000.0f) < 900.0f) continue;
        AddSolid(parts, {x - 600, 0, 1800}, {x + 600, 1600, 3000});
        AddSolid(parts, {x - 600, 0, -3000}, {x + 600, 2000, -1800});
    }
    AddSolid(parts, {plan.x1 - 800, 0, plan.z0 + 500}, {plan.x1, 3500, plan.z1 - 500});
    AddLantern(parts, plan.x0 + 1500, plan.z1 - 600);
    AddLantern(parts, plan.x0 + 1500, plan.z0 + 600);
}

void CourtyardParts(const StagePlan& plan, StageParts& parts) {
    // Lanterns in the corners only: the middle stays clear for a fight. The walled yard's
    // garden (pines, stone lanterns, gravel) is drawn only, along the walls and in the corners.
    AddLantern(parts, plan.x0 + 800, plan.z0 + 800);
    AddLantern(parts, plan.x0 + 800, plan.z1 - 800);
    AddLantern(parts, plan.x1 - 1200, plan.z0 + 800);
    AddLantern(parts, plan.x1 - 1200, plan.z1 - 800);
}

void DojoParts(const StagePlan& plan, StageParts& parts) {
    // Sword racks along the west wall, the shrine shelf at the north wall, and the scroll
    // between the middle racks, before her as she comes in from the east.
    for (float z = plan.z0 + 1500.0f; z < plan.z1 - 1500.0f; z += 3000.0f) {
        AddSolid(parts, {plan.x0, 0, z}, {plan.x0 + 300, 1800, z + 1200}, Fitting::SwordRack);
    }
    AddSolid(parts, {-1200, 1500, plan.z1 - 400}, {1200, 2000, plan.z1}, Fitting::ShrineShelf);
    parts.pieces.push_back({kScroll, {plan.x0, 0, 600}});
}

void BanquetParts(const StagePlan& plan, StageParts& parts) {
    // Two columns of low tables with the aisle between them.
    for (float z = plan.z0 + 2000.0f; z < plan.z1 - 1500.0f; z += 2200.0f) {
        AddSolid(parts, {-4000, 0, z - 350}, {-1500, 330, z + 350}, Fitting::FeastTable);
        AddSolid(parts, {1500, 0, z - 350}, {4000, 330, z + 350}, Fitting::FeastTable);
        AddLantern(parts, -1300, z);
    }
}

void StreetParts(const StagePlan& plan, StageParts& parts) {
    // Four identical blocks at the corners of the crossroads.
    constexpr float kRoad = 2000.0f;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            const float ax = sx * kRoad, bx = sx > 0 ? plan.x1 : plan.x0;
            const float az = sz * kRoad, bz = sz > 0 ? plan.z1 : plan.z0;
            AddSolid(parts, {std::min(ax, bx), 0, std::min(az, bz)}, {std::max(ax, bx), 4200, std::max(az, bz)});
            AddLantern(parts, sx * (kRoad + 300.0f), sz * (kRoad + 300.0f));
        }
    }
}

// Lanterns on the raised floor or its ramp stand on it.
void RaiseOntoTerrace(const StagePlan& plan, StageParts& parts) {
    const Terrace& t = plan.terrace;
    if (t.y <= 0.0f) return;
    for (StagePiece& l : parts.pieces) {
        if (l.kind != kLantern) continue;
        if (l.at.z >= t.z0) l.at.y = t.y;
        else if (l.at.z > t.z0 - t.ramp) l.at.y = t.y * (l.at.z - (t.z0 - t.ramp)) / t.ramp;
    }
}

// What the lanterns and trees are to the frames: a lantern's post and a tree's trunk collide
// (after the look's solids), a lantern lights the lamp frame and pools its light on the ground.
void PieceSolidsAndLights(StageParts& parts) {
    constexpr float kPost = 120.0f, kPostHeight = 2400.0f, kTrunk = 300.0f, kTrunkHeight = 2400.0f;
    const std::vector<StagePiece> lanterns = PiecesOf(parts, kLantern), trees = PiecesOf(parts, kTree);
    for (const StagePiece& l : lanterns) {
        AddSolid(parts, {l.at.x - kPost, l.at.y, l.at.z - kPost}, {l.at.x + kPost, l.at.y + kPostHeight, l.at.z + kPost},
                 Fitting::OfPiece);
    }
    for (const StagePiece& t : trees) {
        AddSolid(parts, {t.at.x - kTrunk, 0, t.at.z - kTrunk}, {t.at.x + kTrunk, kTrunkHeight, t.at.z + kTrunk},
                 Fitting::OfPiece);
    }
    for (const StagePiece& l : lanterns) {
        parts.lights.push_back(WestLanternLight(l.at));
        parts.pools.push_back({{l.at.x - 600, l.at.y + 8, l.at.z - 700}, 1600, 1400});
    }
}

}  // namespace

StageParts WestStageParts(const StagePlan& plan) {
    StageParts parts;
    // The raised floor and the ramp up to it, as she walks them.
    const Terrace terrace = plan.terrace;
    parts.solids.push_back(ShapeSolid([terrace](MqoWriter& m, int material, float) { TerraceShape(m, material, terrace); }));
    AddWallGates(plan, parts);
    AddSaveStones(plan, parts);
    switch (LookOf(plan)) {
        case WestLook::VillageRoad: VillageParts(plan, parts); break;
        case WestLook::ForestPath: ForestParts(plan, parts); break;
        case WestLook::Lane: LaneLanterns(plan, parts, 3500.0f); break;
        case WestLook::Warehouse: WarehouseParts(plan, parts); break;
        case WestLook::Courtyard:
        case WestLook::StreetSquare: CourtyardParts(plan, parts); break;
        case WestLook::Dojo: DojoParts(plan, parts); break;
        case WestLook::Banquet: BanquetParts(plan, parts); break;
        case WestLook::EndlessStreet: StreetParts(plan, parts); break;
        case WestLook::Stairs: LaneLanterns(plan, parts, 4000.0f); break;
        case WestLook::Upstairs: break;
        case WestLook::Corridor: LaneLanterns(plan, parts, 4000.0f); break;
    }
    RaiseOntoTerrace(plan, parts);
    PieceSolidsAndLights(parts);
    return parts;
}

namespace {

// ---- the frames ----

// The second block's square (31/11) is open street among houses, where the courtyard (31/8)
// is a yard inside plastered walls: the same arena, told apart by what stands round it.
bool HousesAround(const StagePlan& plan) {
    const WestLook look = LookOf(plan);
    return look == WestLook::Lane || look == WestLook::Stairs || look == WestLook::EndlessStreet ||
           look == WestLook::StreetSquare;
}

int FloorMaterial(const StagePlan& plan, const WestPalette& p) {
    switch (LookOf(plan)) {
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

int WallMaterial(const StagePlan& plan, const WestPalette& p) {
    switch (LookOf(plan)) {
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

// The ramp of a stairway drawn as a flight of stone steps over it: each tread level at the
// ramp's height under its middle (so that her feet, on the ramp, stay within half a riser of
// it), each riser facing down the flight, and a pale nosing along the front of every tread
// catching the light. Only the drawn frame has them: she walks, and the camera rests, on the ramp.
constexpr float kStepRise = 150.0f;

void StoneSteps(MqoWriter& m, const WestPalette& p, const Terrace& t) {
    if (t.y <= 0.0f) return;
    m.Box(p.stone, {t.x0, 0, t.z0}, {t.x1, t.y, t.z1}, false, kStageCell);
    const int steps = std::max(1, static_cast<int>(std::lround(t.y / kStepRise)));
    const float run = t.ramp / static_cast<float>(steps), rise = t.y / static_cast<float>(steps);
    const float width = t.x1 - t.x0, foot = t.z0 - t.ramp;
    float below = 0.0f;
    for (int k = 0; k < steps; ++k) {
        const float z = foot + run * static_cast<float>(k), y = rise * (static_cast<float>(k) + 0.5f);
        m.Panel(p.stone, {t.x0, below, z}, {0, y - below, 0}, {width, 0, 0}, kStageCell);  // riser, facing -z
        m.Panel(p.stone, {t.x0, y, z}, {0, 0, run}, {width, 0, 0}, kStageCell);            // tread, facing up
        m.Box(p.plaster, {t.x0, y - 25, z - 12}, {t.x1, y + 4, z + 30});                 // the lit nosing
        below = y;
    }
    m.Panel(p.stone, {t.x0, below, t.z0}, {0, t.y - below, 0}, {width, 0, 0}, kStageCell);  // the last riser
}

// The upstairs room's fittings, flat on its walls: a dark skirting board and a beam along the
// top of the shoji on every wall without a gate, and hanging scrolls (paper, a painted band,
// dark rods) along each wall, clear of the gates.
void UpstairsFittings(MqoWriter& m, const StagePlan& plan, const WestPalette& p, const StageParts& parts) {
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
        for (const WallGate& g : parts.gates) {
            const float line = w.alongZ ? g.at.x : g.at.z;
            if (std::fabs(line - w.at) > 1.0f) continue;
            gated = true;
            gates.push_back(w.alongZ ? g.at.z : g.at.x);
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
void DarkUpperWalls(MqoWriter& m, const StagePlan& plan, const WestPalette& p) {
    const float top = plan.wallHeight;
    const float bottom = LookOf(plan) == WestLook::Corridor ? 1300.0f : plan.wallHeight - 1000.0f;
    const float x0 = plan.x0, x1 = plan.x1, z0 = plan.z0, z1 = plan.z1;
    for (const auto& [depth, y0] : {std::pair{8.0f, bottom}, std::pair{30.0f, bottom - 90.0f}}) {
        const float y1 = depth < 10.0f ? top : bottom;
        m.Box(p.darkwood, {x0, y0, z0}, {x0 + depth, y1, z1});
        m.Box(p.darkwood, {x1 - depth, y0, z0}, {x1, y1, z1});
        m.Box(p.darkwood, {x0, y0, z0}, {x1, y1, z0 + depth});
        m.Box(p.darkwood, {x0, y0, z1 - depth}, {x1, y1, z1});
    }
}

// The look's own solids (large props and inner buildings), in the order gathered.
std::vector<Solid> LookSolids(const StageParts& parts) {
    std::vector<Solid> out;
    for (const Solid& s : parts.solids) {
        if (!s.shape && s.fitting != static_cast<std::int32_t>(Fitting::OfPiece)) out.push_back(s);
    }
    return out;
}

void RoomFrame(MqoWriter& m, const StagePlan& plan, const WestPalette& p, const StageParts& parts) {
    const WestLook look = LookOf(plan);
    m.Object(plan.frameName);
    StageFloor(m, FloorMaterial(plan, p), plan.x0, plan.x1, plan.z0, plan.z1);
    if (HousesAround(plan)) {
        const float depth = 2500.0f, h = plan.wallHeight;
        WestHouseRow(m, p, true, plan.x0, -1.0f, plan.z0 - depth, plan.z1 + depth, depth, h);
        WestHouseRow(m, p, true, plan.x1, 1.0f, plan.z0 - depth, plan.z1 + depth, depth, h);
        WestHouseRow(m, p, false, plan.z0, -1.0f, plan.x0, plan.x1, depth, h);
        WestHouseRow(m, p, false, plan.z1, 1.0f, plan.x0, plan.x1, depth, h);
    } else {
        // The village and the forest end in a low hedge, so that the hills of the far view show.
        const bool open = look == WestLook::VillageRoad || look == WestLook::ForestPath;
        OuterWalls(m, WallMaterial(plan, p), plan.x0, plan.x1, plan.z0, plan.z1, open ? 1500.0f : plan.wallHeight, 300.0f);
        // A roof edge over the walls of the halls and yards.
        if (look != WestLook::VillageRoad && look != WestLook::ForestPath) {
            OuterWalls(m, p.roof, plan.x0 - 200.0f, plan.x1 + 200.0f, plan.z0 - 200.0f, plan.z1 + 200.0f, 0.0f, 0.0f);
            m.Box(p.roof, {plan.x0 - 500, plan.wallHeight, plan.z0 - 500}, {plan.x1 + 500, plan.wallHeight + 200, plan.z0 + 300});
            m.Box(p.roof, {plan.x0 - 500, plan.wallHeight, plan.z1 - 300}, {plan.x1 + 500, plan.wallHeight + 200, plan.z1 + 500});
        }
    }
    if (look == WestLook::Stairs) StoneSteps(m, p, plan.terrace);
    else TerraceShape(m, p.stone, plan.terrace);
    if (look == WestLook::Upstairs) UpstairsFittings(m, plan, p, parts);
    if (look == WestLook::Banquet || look == WestLook::Upstairs || look == WestLook::Corridor)
        DarkUpperWalls(m, plan, p);
    if (look == WestLook::VillageRoad) {
        m.Panel(p.road, {plan.x0, 5, -900}, {0, 0, 1800}, {plan.x1 - plan.x0, 0, 0}, kStageCell);
        m.Panel(p.road, {kVillageFork - 700.0f, 5, 900}, {0, 0, plan.z1 - 900}, {1400, 0, 0}, kStageCell);
        for (float x = -11000.0f; x < 9000.0f; x += 5000.0f) {
            StageFloor(m, p.paddy, x, x + 4200.0f, -8500.0f, -2000.0f, 3.0f);
            if (x < 4000.0f) StageFloor(m, p.paddy, x, x + 4200.0f, 2000.0f, 5200.0f, 3.0f);
        }
        for (const auto& group : kVillageGroups) {
            WestHouseRow(m, p, false, 2800.0f, 1.0f, group[0], group[1], 3000.0f, 3600.0f);
            WestHouseRow(m, p, false, -2800.0f, -1.0f, group[0], group[1], 3000.0f, 3600.0f);
        }
    }
    if (look == WestLook::ForestPath) {
        m.Panel(p.road, {plan.x0, 5, -1200}, {0, 0, 2400}, {plan.x1 - plan.x0, 0, 0}, kStageCell);
    }
    if (look == WestLook::EndlessStreet) {
        m.Panel(p.stone, {-2000, 5, plan.z0}, {0, 0, plan.z1 - plan.z0}, {4000, 0, 0}, kStageCell);
        for (const Solid& s : LookSolids(parts)) {
            WestHouseRow(m, p, true, s.lo.x < 0 ? s.hi.x : s.lo.x, s.lo.x < 0 ? -1.0f : 1.0f, s.lo.z, s.hi.z,
                         s.hi.x - s.lo.x, s.hi.y);
        }
    }
    for (const WallGate& g : parts.gates) WestGate(m, p, g.at.x, g.at.z, g.alongZ, g.at.y);
}

// The halls' fittings are drawn inside their solids, so that she and the camera meet them
// where they did as plain boxes. Only the cushions lie beside the tables, flat on the floor she
// walks over, like the training floor's edge; the scroll and the screens stand closer to their
// walls than she can come.
void PropsFrame(MqoWriter& m, const StagePlan& plan, const WestPalette& p, const HallPalette* h, const StageParts& parts) {
    const WestLook look = LookOf(plan);
    m.Object("props");
    for (const StagePiece& l : PiecesOf(parts, kLantern)) WestLanternPost(m, p, l.at.x, l.at.z, l.at.y);
    for (const StagePiece& t : PiecesOf(parts, kTree)) WestTree(m, p, t.at.x, t.at.z, 2200.0f, look == WestLook::ForestPath);
    for (const WorldPoint& s : parts.saveStones) WestSaveStone(m, p, s.x, s.z, s.y);
    const bool garden = look == WestLook::Courtyard;
    const YardPalette yard = look == WestLook::Warehouse || garden ? AddYardPalette(m) : YardPalette{};
    if (garden) {
        std::vector<float> gateX;
        for (const WallGate& g : parts.gates) {
            if (!g.alongZ) gateX.push_back(g.at.x);  // on the south or north wall
        }
        std::sort(gateX.begin(), gateX.end());
        WestYardGarden(m, p, yard, plan.x0, plan.x1, plan.z0, plan.z1, gateX.data(), static_cast<int>(gateX.size()));
    }
    const std::vector<Solid> solids = LookSolids(parts);
    for (std::size_t i = 0; i < solids.size(); ++i) {
        if (look == WestLook::EndlessStreet || look == WestLook::VillageRoad) continue;  // drawn as houses
        const Solid& s = solids[i];
        if (look == WestLook::Warehouse) {
            WestWarehouseGoods(m, p, yard, s.lo, s.hi, static_cast<int>(i));
            continue;
        }
        switch (h == nullptr ? Fitting::Plain : static_cast<Fitting>(s.fitting)) {
            case Fitting::OfPiece: break;
            case Fitting::Plain: m.Box(p.planks, s.lo, s.hi); break;
            case Fitting::SwordRack: WestSwordRack(m, *h, s.lo.x, s.hi.x - s.lo.x, s.lo.z, s.hi.z, s.hi.y); break;
            case Fitting::ShrineShelf: WestShrineShelf(m, p, *h, s.hi.z, s.lo.x, s.hi.x, s.lo.y, s.hi.y, s.hi.z - s.lo.z); break;
            case Fitting::FeastTable: WestFeastTable(m, p, *h, s.lo, s.hi, 3); break;
        }
    }
    if (h != nullptr) {
        for (const StagePiece& s : PiecesOf(parts, kScroll)) WestHangingScroll(m, *h, s.at.x, s.at.z, 1000.0f, 750.0f, 3150.0f);
    }
    if (look == WestLook::Dojo && h != nullptr) {
        WestTrainingFloorEdge(m, *h, plan.x0 + 1200.0f, plan.x1 - 1800.0f, plan.z0 + 1200.0f, plan.z1 - 1400.0f);
    }
    if (look == WestLook::Banquet && h != nullptr) {  // gold screens either side of the far gate
        WestFoldingScreen(m, *h, -4600.0f, -2200.0f, plan.z1 - 20.0f, 1500.0f, 4);
        WestFoldingScreen(m, *h, 2200.0f, 4600.0f, plan.z1 - 20.0f, 1500.0f, 4);
    }
    if (look == WestLook::VillageRoad) {
        WestFence(m, p, -11000.0f, 1900.0f, 8000.0f, 1900.0f);
        WestFence(m, p, -11000.0f, -1900.0f, 8000.0f, -1900.0f);
        m.Box(p.stone, {1800, 0, -3700}, {2200, 900, -3300});  // the wayside stone where the episode ends
        m.Box(p.darkwood, {-21450, 0, 1550}, {-21350, 1500, 1650});
        m.Box(p.plaster, {-21900, 900, 1580}, {-20900, 1500, 1620});
    }
    if (look == WestLook::ForestPath) {
        m.Box(p.darkwood, {-19650, 0, -1250}, {-19550, 1700, -1150});
        m.Box(p.plaster, {-20100, 1100, -1220}, {-19100, 1600, -1180});
    }
}

}  // namespace

// The room frame and the props drawn by the look, then the builder's frames: the lanterns'
// lights, the collision and camera frames and, in rooms with particles, the pools of
// lamplight. The back streets' lanterns take the colour of the room's block (its variant).
std::string WestStageText(const StagePlan& plan, const StageParts& parts) {
    MqoWriter m(plan.scale);
    const WestPalette p = AddWestPalette(m, plan.variant);
    // Only the halls add their own colours, so that every other stage is written as before.
    HallPalette hall{};
    const bool halls = LookOf(plan) == WestLook::Dojo || LookOf(plan) == WestLook::Banquet;
    if (halls) hall = AddHallPalette(m);
    RoomFrame(m, plan, p, parts);
    PropsFrame(m, plan, p, halls ? &hall : nullptr, parts);
    LampFrame(m, p.lantern, parts, p.glow);
    CollisionFrame(m, plan, kWestSolids, p.collision, parts);
    CameraFrame(m, plan, kWestSolids, p.collision, parts);
    if (plan.particles) GradeFrame(m, p.lamplight, parts);
    return m.Text();
}
