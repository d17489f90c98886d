// The look functions of the east: the great torii (32/0), the lantern-lit approach (32/1-3,
// 33/0), the compound with its small halls (32/9002, 32/9003), the stone stage (32/4, 33/4),
// the two corrupted grounds (33/1-3), the last road (34/0, 34/1) and its stage (35/0). Each
// gathers its parts (the lanterns and torii, the halls, the basin and the crag with the boxes
// that keep her out of them and stop the camera) and draws its room frame from them; the lamp,
// grade, collision and camera frames are the builder's. Every walk runs north (+z) along x = 0;
// the arenas are flat and walled at their room limits.
#include <vector>

#include "make-starter-data/world/east/east.h"
#include "make-starter-data/world/east/east_kit.h"

namespace {

// The east's pieces: stone lanterns and torii.
enum EastPiece : std::int32_t { kLantern, kTorii };
// The east's solids: the walls round the floor; a camera box reaches 200 under its solid's foot.
constexpr SolidFrames kEastSolids{WallStyle::WalledFloor, 0.0f, 200.0f, false};

EastLook LookOf(const StagePlan& plan) { return static_cast<EastLook>(plan.look); }

// A floor panel facing up from (x0, z0) to (x1, z1) at height y.
void Floor(MqoWriter& m, int material, float x0, float z0, float x1, float z1, float y = 0.0f) {
    m.Panel(material, {x0, y, z0}, {0, 0, z1 - z0}, {x1 - x0, 0, 0}, kEastCell);
}
// The ground of a walk: the paved path |x| <= path, gravel to |x| <= yard, moss to |x| <= edge.
void WalkGround(MqoWriter& m, const EastPalette& p, float path, float yard, float edge, float z0, float z1) {
    Floor(m, p.paving, -path, z0, path, z1);
    Floor(m, p.gravel, -yard, z0, -path, z1);
    Floor(m, p.gravel, path, z0, yard, z1);
    Floor(m, p.moss, -edge, z0, -yard, z1);
    Floor(m, p.moss, yard, z0, edge, z1);
}
// The walls drawn at the ends of a walk, just outside its camera walls at z (south or north),
// with a dark gate across the path.
void EndWall(MqoWriter& m, const EastPalette& p, float z, bool north, float edge, float height) {
    const float z0 = north ? z + 10.0f : z - 410.0f, z1 = north ? z + 410.0f : z - 10.0f;
    m.Box(p.plaster, {-edge, 0, z0}, {-1500, height, z1}, false, kEastCell);
    m.Box(p.plaster, {1500, 0, z0}, {edge, height, z1}, false, kEastCell);
    m.Box(p.roof, {-edge, height, z0 - 100}, {edge, height + 400, z1 + 100}, true, kEastCell);
    GateAtEnd(m, p, north ? z + 5.0f : z - 5.0f, north, 3000);
}
// A wall of cedars across the room at z, from -edge to edge.
void CedarRowAlongX(MqoWriter& m, const EastPalette& p, float z, float edge, float height) {
    for (float x = -edge; x <= edge; x += 2200.0f) Cedar(m, p, x, z, height);
}
void CedarRowAlongZ(MqoWriter& m, const EastPalette& p, float x, float z0, float z1, float height) {
    for (float z = z0; z <= z1; z += 2400.0f) Cedar(m, p, x, z, height);
}
// The places from `first` to `last`, `step` apart.
std::vector<float> Every(float first, float last, float step) {
    std::vector<float> out;
    for (float z = first; z <= last; z += step) out.push_back(z);
    return out;
}

// ---- gathering ----

// Stone lanterns in pairs either side of the path, at -x and x for each z: drawn, lit, and
// where they stand on the floor a pillar box and a camera box each.
void AddLanternPairs(const StagePlan& plan, StageParts& parts, const std::vector<float>& rows, float x) {
    for (float z : rows) {
        for (const float side : {-x, x}) {
            parts.pieces.push_back({kLantern, {side, 0, z}});
            parts.lights.push_back({{side - 220, 1350, z - 220}, {side + 220, 1750, z + 220}});
            AddStoneLanternSolids(plan, parts.solids, side, z);
        }
    }
}
// The pools of the lanterns' light on the ground at -x and x for each z, drawn early in rooms
// with particles.
void AddPools(StageParts& parts, const std::vector<float>& rows, float x) {
    for (float z : rows) {
        for (const float side : {-x, x}) parts.pools.push_back({{side - 700, 6, z - 700}, 1400, 1400});
    }
}
// A torii across the z axis at `z`, pillars at x = +-halfSpan, `height` tall.
void AddTorii(const StagePlan& plan, StageParts& parts, float z, float halfSpan, float height, bool broken = false) {
    parts.pieces.push_back({kTorii, {0, 0, z}, halfSpan, false, height, broken ? 1 : 0});
    AddToriiSolids(plan, parts.solids, z, halfSpan, height);
}

// ---- drawing what was gathered ----

void Lanterns(MqoWriter& m, const EastPalette& p, const StageParts& parts) {
    for (const StagePiece& l : PiecesOf(parts, kLantern)) StoneLantern(m, p, l.at.x, l.at.z);
}
void Toriis(MqoWriter& m, const EastPalette& p, const StageParts& parts) {
    for (const StagePiece& t : PiecesOf(parts, kTorii)) Torii(m, p, t.at.z, t.size, t.height, t.style != 0);
}
// The frames of the builder: the lanterns' lights and their pools (where the stage has them),
// then the collision and camera frames.
void LampAndGrade(MqoWriter& m, const EastPalette& p, const StageParts& parts) {
    LampFrame(m, p.glow, parts);
    GradeFrame(m, p.pool, parts);
}
void SolidFrames(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts) {
    CollisionFrame(m, plan, kEastSolids, p.collision, parts);
    CameraFrame(m, plan, kEastSolids, p.collision, parts);
}

// The room limits of an arena (its walls stand the row's distance outside them).
struct Limits {
    float x, south, north;
};
Limits LimitsOf(const StagePlan& plan) {
    return {plan.x1 - plan.wallsOutside, plan.z0 + plan.wallsOutside, plan.z1 - plan.wallsOutside};
}

// ---------------------------------------------------------------------------
// 32/0: the great torii. The fixed camera shows the backdrop picture; the stage is what she
// walks on: the path from the south to the north gate, 3000 wide.
// ---------------------------------------------------------------------------
const std::vector<float> kGreatToriiLanterns = {-1500.0f, 1000.0f, 4000.0f};

void GreatToriiParts(const StagePlan& plan, StageParts& parts) {
    AddTorii(plan, parts, 2500, 2200, 8000);
    AddLanternPairs(plan, parts, kGreatToriiLanterns, 2600);
    AddPools(parts, kGreatToriiLanterns, 2600);
}

void GreatToriiStage(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts) {
    WalkGround(m, p, 1500, 6000, 12000, -4000, 8000);
    Toriis(m, p, parts);
    Lanterns(m, p, parts);
    CedarRowAlongZ(m, p, -7000, -3000, 8000, 9000);
    CedarRowAlongZ(m, p, 7000, -3000, 8000, 9000);
    GateAtEnd(m, p, plan.z1, true, 3000);
    LampAndGrade(m, p, parts);
    SolidFrames(m, plan, p, parts);
}

// ---------------------------------------------------------------------------
// 32/1-3, 33/0: the approach, 3000 wide between stone fences from end to end of its floor,
// under four vermilion torii, lanterns on both sides, cedars behind them.
// ---------------------------------------------------------------------------
void ApproachParts(const StagePlan& plan, StageParts& parts) {
    for (float z : {-13000.0f, -5000.0f, 3000.0f, 11000.0f}) AddTorii(plan, parts, z, 1850, 5500);
    const std::vector<float> rows = Every(-15000.0f, 14000.0f, 3000.0f);
    AddLanternPairs(plan, parts, rows, 2400);
    AddPools(parts, rows, 1800);
}

void ApproachStage(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts) {
    const float south = plan.z0, north = plan.z1;
    WalkGround(m, p, 1500, 4500, 9000, south, north);
    FenceAlongZ(m, p, -1680, south, north, 600);
    FenceAlongZ(m, p, 1680, south, north, 600);
    Toriis(m, p, parts);
    Lanterns(m, p, parts);
    CedarRowAlongZ(m, p, -5000, south, north, 8000);
    CedarRowAlongZ(m, p, 5000, south + 1200, north, 9000);
    CedarRowAlongZ(m, p, -8000, south + 600, north, 10000);
    CedarRowAlongZ(m, p, 8000, south, north, 10000);
    // The ends: a plastered wall with a gate at each.
    EndWall(m, p, south, false, 9000, 3500);
    EndWall(m, p, north, true, 9000, 3500);
    LampAndGrade(m, p, parts);
    SolidFrames(m, plan, p, parts);
}

// ---------------------------------------------------------------------------
// 32/9002, 32/9003: the compound beside the approach, 8600 wide inside plastered walls 400
// thick round its floor, the path up the middle, small halls and a water basin on the sides.
// These rooms read the object file of 32/0 (a room number above 42 reads room 0's files), so
// the compound's gate is at its south end, where the torii's path never reaches, and its north
// wall stops short of the torii's way on (z 5200).
// ---------------------------------------------------------------------------
constexpr float kCompoundWallHalf = 200.0f;
// The two small halls against the side walls (the side their backs are to: -1 west, +1 east),
// and the water basin under its roof.
struct CompoundHall {
    WorldPoint lo, hi;
    float back;
};
constexpr CompoundHall kCompoundHalls[] = {
    {{-4300, 2600, 1500}, {-2700, 2600, 3800}, -1.0f},
    {{2700, 2600, -4200}, {4300, 2600, -1800}, 1.0f},
};
constexpr float kBasinX = 3200.0f, kBasinZ = -7600.0f;

// A hall keeps her out of its plinth and ridge, reaching back into the wall behind it; the
// camera stops 50 wider on the open sides and up to 5000.
void AddHallSolids(StageParts& parts, const CompoundHall& h, float wallBack) {
    const float plinth = 300.0f, wider = 50.0f, ridge = h.hi.y + 1400.0f, cameraTop = h.hi.y + 2400.0f;
    const float x0 = h.back < 0 ? wallBack : h.lo.x - plinth, x1 = h.back > 0 ? wallBack : h.hi.x + plinth;
    parts.solids.push_back(BoxSolid({x0, 0, h.lo.z - plinth}, {x1, ridge, h.hi.z + plinth}, kKeepsHerOut));
    const float cx0 = h.back < 0 ? x0 : x0 - wider, cx1 = h.back > 0 ? x1 : x1 + wider;
    parts.solids.push_back(
        BoxSolid({cx0, 0, h.lo.z - plinth - wider}, {cx1, cameraTop, h.hi.z + plinth + wider}, kStopsCamera));
}

void CompoundParts(const StagePlan& plan, StageParts& parts) {
    const std::vector<float> rows = Every(-8000.0f, 4000.0f, 4000.0f);
    AddLanternPairs(plan, parts, rows, 1900);
    const float wallOuter = plan.x1 + 2.0f * kCompoundWallHalf;
    for (const CompoundHall& h : kCompoundHalls) AddHallSolids(parts, h, h.back * wallOuter);
    // The basin under its roof: she is kept out of it, the camera stops at it.
    parts.solids.push_back(BoxSolid({kBasinX - 950, 0, kBasinZ - 950}, {kBasinX + 950, 2700, kBasinZ + 950},
                                    kKeepsHerOut | kStopsCamera));
    AddTorii(plan, parts, -6500, 1750, 5500);
    AddPools(parts, rows, 1900);
}

void CompoundStage(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts) {
    const float edge = plan.x1 + kCompoundWallHalf, south = plan.z0 - kCompoundWallHalf, north = plan.z1 + kCompoundWallHalf;
    WalkGround(m, p, 1500, edge, 12000, south - 3000, north + 6000);
    Toriis(m, p, parts);
    for (const CompoundHall& h : kCompoundHalls) ShrineHall(m, p, h.lo, h.hi);
    ShrineHall(m, p, {-3000, 4000, north + 1200}, {3000, 4000, north + 4500});  // the hall beyond the wall
    const float bx = kBasinX, bz = kBasinZ;
    m.Box(p.stone, {bx - 600, 0, bz - 600}, {bx + 600, 700, bz + 600});  // the water basin
    m.Panel(p.water, {bx - 500, 705, bz - 500}, {0, 0, 1000}, {1000, 0, 0});
    m.Box(p.wood, {bx - 700, 700, bz - 700}, {bx - 600, 2400, bz - 600});
    m.Box(p.wood, {bx + 600, 700, bz + 600}, {bx + 700, 2400, bz + 700});
    m.Box(p.roof, {bx - 900, 2400, bz - 900}, {bx + 900, 2600, bz + 900}, true);
    Lanterns(m, p, parts);
    // The compound walls: plaster under a tiled cap, the gate in the south wall.
    for (float x : {-edge, edge}) {
        m.Box(p.plaster, {x - 200, 0, south}, {x + 200, 2600, north}, false, kEastCell);
        m.Box(p.roof, {x - 400, 2600, south}, {x + 400, 2900, north}, true, kEastCell);
    }
    m.Box(p.plaster, {-edge, 0, south - 200}, {-1500, 2600, south + 200}, false, kEastCell);
    m.Box(p.plaster, {1500, 0, south - 200}, {edge, 2600, south + 200}, false, kEastCell);
    m.Box(p.plaster, {-edge, 0, north - 200}, {edge, 2600, north + 200}, false, kEastCell);
    m.Box(p.roof, {-edge, 2600, south - 400}, {edge, 2900, south + 400}, true, kEastCell);
    m.Box(p.roof, {-edge, 2600, north - 400}, {edge, 2900, north + 400}, true, kEastCell);
    GateAtEnd(m, p, south + 205, false, 3000);
    CedarRowAlongZ(m, p, -7000, south, north + 6000, 10000);
    CedarRowAlongZ(m, p, 7000, south, north + 6000, 10000);
    LampAndGrade(m, p, parts);
    SolidFrames(m, plan, p, parts);
}

// ---------------------------------------------------------------------------
// 32/4, 33/4: the stone stage, an open arena of granite slabs over its room limits, low walls
// at those limits, the main hall and cedars beyond them.
// ---------------------------------------------------------------------------
void StoneStageParts(const StagePlan& plan, StageParts& parts) {
    const Limits a = LimitsOf(plan);
    AddLanternPairs(plan, parts, {a.south, 3000.0f, a.north}, a.x + 900);
    AddPools(parts, {a.south + 600, 3000.0f, a.north - 600}, a.x - 600);
}

void StoneStage(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts) {
    const Limits a = LimitsOf(plan);
    Floor(m, p.paving, -a.x, a.south, a.x, a.north, 0);
    Floor(m, p.gravel, -12000, a.south - 6000, -a.x, a.north + 8000);
    Floor(m, p.gravel, a.x, a.south - 6000, 12000, a.north + 8000);
    Floor(m, p.gravel, -a.x, a.south - 6000, a.x, a.south);
    Floor(m, p.gravel, -a.x, a.north, a.x, a.north + 8000);
    FenceAlongZ(m, p, -a.x - 220, a.south, a.north, 700);
    FenceAlongZ(m, p, a.x + 220, a.south, a.north, 700);
    FenceAlongX(m, p, a.south - 220, -a.x, a.x, 700);
    FenceAlongX(m, p, a.north + 220, -a.x, a.x, 700);
    ShrineHall(m, p, {-4000, 4500, 11500}, {4000, 4500, 15500});
    Lanterns(m, p, parts);
    CedarRowAlongZ(m, p, -9000, a.south - 4000, a.north + 6000, 11000);
    CedarRowAlongZ(m, p, 9000, a.south - 4000, a.north + 6000, 11000);
    CedarRowAlongX(m, p, a.south - 6000, 9000, 10000);
    LampAndGrade(m, p, parts);
    SolidFrames(m, plan, p, parts);
}

// ---------------------------------------------------------------------------
// 33/1, 33/3: the corrupted grounds over their room limits: violet stone, dead cedars, broken
// torii, lanterns burning magenta. The path runs up the middle; the broken torii's pillars and
// the lanterns stand at the sides. 33/2: the corrupted pond, a paved causeway 4000 wide over
// dark water, ruined halls on both banks, magenta lanterns standing in the water.
// ---------------------------------------------------------------------------
// The fences along the corrupted grounds' limits, with walls at the ends.
void CorruptedBounds(MqoWriter& m, const EastPalette& p, const Limits& a) {
    FenceAlongZ(m, p, -a.x - 220, a.south, a.north, 900);
    FenceAlongZ(m, p, a.x + 220, a.south, a.north, 900);
    EndWall(m, p, a.south - 50, false, 12000, 3500);
    EndWall(m, p, a.north + 50, true, 12000, 3500);
}

void CorruptedPathParts(const StagePlan& plan, StageParts& parts) {
    for (float z : {-11000.0f, -3000.0f, 5000.0f}) AddTorii(plan, parts, z, 3000, 5500, true);
    const std::vector<float> rows = Every(-14000.0f, 7000.0f, 4200.0f);
    AddLanternPairs(plan, parts, rows, 3900);
    AddPools(parts, rows, 3300);
}

void CorruptedPathStage(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts) {
    const Limits a = LimitsOf(plan);
    WalkGround(m, p, 1500, a.x, 14000, a.south - 2000, a.north + 4000);
    Toriis(m, p, parts);
    Lanterns(m, p, parts);
    CorruptedBounds(m, p, a);
    // Dead cedars: bare trunks, a few thin tiers.
    for (float z = a.south; z <= a.north; z += 2600.0f) {
        m.Column(p.cedar, {-7000, 0, z}, 200, 9000, 6);
        m.Column(p.cedar, {7200, 0, z + 1300}, 200, 8000, 6);
        m.Box(p.leaves, {-7600, 6000, z - 600}, {-6400, 6800, z + 600}, true);
    }
    LampAndGrade(m, p, parts);
    SolidFrames(m, plan, p, parts);
}

void CorruptedPondParts(const StagePlan& plan, StageParts& parts) {
    const std::vector<float> rows = Every(-14000.0f, 7000.0f, 3500.0f);
    AddLanternPairs(plan, parts, rows, 3500);
    AddTorii(plan, parts, 0, 2300, 6000, true);
    AddPools(parts, rows, 3500);
}

void CorruptedPondStage(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts) {
    const Limits a = LimitsOf(plan);
    Floor(m, p.paving, -2000, a.south - 2000, 2000, a.north + 4000);
    Floor(m, p.water, -a.x, a.south, -2000, a.north, 5);
    Floor(m, p.water, 2000, a.south, a.x, a.north, 5);
    Floor(m, p.moss, -14000, a.south - 2000, -a.x, a.north + 4000);
    Floor(m, p.moss, a.x, a.south - 2000, 14000, a.north + 4000);
    Lanterns(m, p, parts);
    ShrineHall(m, p, {-10000, 3000, -9000}, {-7000, 3000, -5000});
    ShrineHall(m, p, {7000, 3000, -1000}, {10000, 3000, 3000});
    Toriis(m, p, parts);
    CorruptedBounds(m, p, a);
    LampAndGrade(m, p, parts);
    SolidFrames(m, plan, p, parts);
}

// ---------------------------------------------------------------------------
// 34/0, 34/1: the last road at dusk, an earth road between grass verges and wooden fences over
// its floor, flooded paddies and poles beyond; flat and open, so that 34/0 is an arena as well
// as a road. The crag at its east verge has its flat top at the height where 34/0's definition
// stands the guardian (2300, 3200, 1950), whom she looks up at before the fight: three tiers of
// rock narrowing upward, solid to the foot of the lowest (collision, camera and the pillar box
// of the two rooms' files).
// ---------------------------------------------------------------------------
constexpr float kCragX = 2300, kCragZ = 1950, kCragTop = 3200, kCragHalf = 650;

void LastRoadParts(const StagePlan& plan, StageParts& parts) {
    (void)plan;
    parts.solids.push_back(BoxSolid({kCragX - kCragHalf, 0, kCragZ - kCragHalf}, {kCragX + kCragHalf, kCragTop, kCragZ + kCragHalf},
                                    kMeetsHer | kStopsCamera | kKeepsHerOut));
}

void GuardiansCrag(MqoWriter& m, const EastPalette& p) {
    m.Box(p.stone, {kCragX - kCragHalf, 0, kCragZ - kCragHalf}, {kCragX + kCragHalf, 1300, kCragZ + kCragHalf});
    m.Box(p.stone, {kCragX - 560, 1300, kCragZ - 520}, {kCragX + 540, 2400, kCragZ + 560});
    m.Box(p.stone, {kCragX - 450, 2400, kCragZ - 450}, {kCragX + 450, kCragTop, kCragZ + 450});
    m.Box(p.moss, {kCragX - 470, kCragTop, kCragZ - 470}, {kCragX + 470, kCragTop + 20, kCragZ + 470});
}

void LastRoadStage(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts) {
    const float kX = plan.x1, kSouth = plan.z0, kNorth = plan.z1;
    Floor(m, p.gravel, -2000, kSouth - 8000, 2000, kNorth + 8000);
    Floor(m, p.moss, -kX, kSouth - 8000, -2000, kNorth + 8000);
    Floor(m, p.moss, 2000, kSouth - 8000, kX, kNorth + 8000);
    Floor(m, p.water, -20000, kSouth - 8000, -kX, kNorth + 8000, -20);
    Floor(m, p.water, kX, kSouth - 8000, 20000, kNorth + 8000, -20);
    // Wooden fences along the verges and across the ends, with a gap for the road.
    for (float x : {-kX - 110, kX + 110}) {
        m.Box(p.wood, {x - 60, 600, kSouth}, {x + 60, 750, kNorth}, false, kEastCell);
        for (float z = kSouth; z <= kNorth; z += 1500.0f) m.Box(p.wood, {x - 90, 0, z - 90}, {x + 90, 1000, z + 90});
    }
    for (float z : {kSouth - 80, kNorth + 80}) {
        for (float side : {-1.0f, 1.0f}) {
            const float a = side * 2000.0f, b = side * kX;
            m.Box(p.wood, {side < 0 ? b : a, 600, z - 60}, {side < 0 ? a : b, 750, z + 60});
        }
    }
    // Poles with a sagging line at the verges, a lone cedar and a roadside shrine.
    for (float z = -8000.0f; z <= 8000.0f; z += 4000.0f) {
        m.Column(p.wood, {-kX - 700, 0, z}, 130, 7000, 6);
        m.Box(p.wood, {-kX - 1300, 6400, z - 60}, {-kX - 100, 6550, z + 60});
    }
    m.Box(p.dark, {-kX - 700, 6350, -8000}, {-kX - 680, 6370, 8000});
    Cedar(m, p, kX + 2500, 3000, 9000);
    Cedar(m, p, kX + 3500, -5000, 7000);
    ShrineHall(m, p, {kX + 1200, 1200, -1200}, {kX + 2400, 1200, 0});
    GuardiansCrag(m, p);
    SolidFrames(m, plan, p, parts);
}

// ---------------------------------------------------------------------------
// 35/0: the shrine's stone stage risen over dark water, its granite slabs (the paving of 32/4)
// over its room limits on a stone plinth, vermilion posts at its corners outside them,
// lanterns standing in the water.
// ---------------------------------------------------------------------------
void FinalStageParts(const StagePlan& plan, StageParts& parts) {
    AddTorii(plan, parts, LimitsOf(plan).north + 6000, 3500, 9000);
    for (float x : {-9000.0f, -6000.0f, 6000.0f, 9000.0f}) {
        for (float z : {-6000.0f, 0.0f, 6000.0f}) parts.lights.push_back({{x - 220, 0, z - 220}, {x + 220, 400, z + 220}});
    }
}

void FinalStage(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts) {
    const float kX = LimitsOf(plan).x, kZ = LimitsOf(plan).north;
    Floor(m, p.paving, -kX - 300, -kZ - 300, kX + 300, kZ + 300, 0);
    // The stage's plinth, its top just under the slabs (level with them the two fight for the
    // same pixels).
    m.Box(p.stone, {-kX - 300, -1500, -kZ - 300}, {kX + 300, -20, kZ + 300});
    Floor(m, p.water, -30000, -30000, 30000, 30000, -1500);
    for (float x : {-kX - 200, kX + 200}) {
        for (float z : {-kZ - 200, kZ + 200}) m.Column(p.lacquer, {x + (x < 0 ? -100.0f : 100.0f), 0, z}, 200, 2600, 10);
        m.Box(p.lacquer, {x - 60, 500, -kZ}, {x + 60, 600, kZ});  // railings along the sides
    }
    for (float z : {-kZ - 200, kZ + 200}) m.Box(p.lacquer, {-kX, 500, z - 60}, {kX, 600, z + 60});
    for (float x : {-9000.0f, -6000.0f, 6000.0f, 9000.0f}) {
        for (float z : {-6000.0f, 0.0f, 6000.0f}) {
            m.Box(p.stone, {x - 300, -1500, z - 300}, {x + 300, -1000, z + 300});
            m.Column(p.stone, {x, -1000, z}, 110, 1000, 8);
        }
    }
    Toriis(m, p, parts);
    LampFrame(m, p.glow, parts);
    SolidFrames(m, plan, p, parts);
}

// Each look's tint, how it gathers its parts and how it draws them.
struct EastStage {
    EastTint tint;
    void (*parts)(const StagePlan& plan, StageParts& parts);
    void (*draw)(MqoWriter& m, const StagePlan& plan, const EastPalette& p, const StageParts& parts);
};
EastStage StageOf(EastLook look) {
    switch (look) {
        case EastLook::GreatTorii: return {EastTint::Shrine, GreatToriiParts, GreatToriiStage};
        case EastLook::Approach: return {EastTint::Shrine, ApproachParts, ApproachStage};
        case EastLook::Compound: return {EastTint::Shrine, CompoundParts, CompoundStage};
        case EastLook::StoneStage: return {EastTint::Shrine, StoneStageParts, StoneStage};
        case EastLook::CorruptedPath: return {EastTint::Corrupted, CorruptedPathParts, CorruptedPathStage};
        case EastLook::CorruptedPond: return {EastTint::Corrupted, CorruptedPondParts, CorruptedPondStage};
        case EastLook::LastRoad: return {EastTint::Dusk, LastRoadParts, LastRoadStage};
        case EastLook::FinalStage: return {EastTint::Corrupted, FinalStageParts, FinalStage};
    }
    return {EastTint::Shrine, GreatToriiParts, GreatToriiStage};
}

}  // namespace

StageParts EastStageParts(const StagePlan& plan) {
    StageParts parts;
    StageOf(LookOf(plan)).parts(plan, parts);
    return parts;
}

std::string EastStageText(const StagePlan& plan, const StageParts& parts) {
    const EastStage stage = StageOf(LookOf(plan));
    MqoWriter m(plan.scale);
    const EastPalette p = AddEastPalette(m, stage.tint);
    m.Object(plan.frameName);
    stage.draw(m, plan, p, parts);
    return m.Text();
}
