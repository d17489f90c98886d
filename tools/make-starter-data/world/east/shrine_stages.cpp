// The stages of the shrine and its corrupted twin: the great torii (32/0), the lantern-lit
// approach (32/1-3, 33/0), the compound with its small halls (32/9002, 32/9003), the stone
// stage (32/4, 33/4) and the two corrupted grounds (33/1-3). Every walk runs north (+z) along
// x = 0; the arenas are flat and walled at the room limits their rows set.
#include "make-starter-data/world/east/shrine_stages.h"

#include <vector>

#include "make-starter-data/world/east/east_kit.h"

namespace {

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
// Pools of lantern light on the ground, drawn early in rooms with particles.
void LightPool(MqoWriter& m, const EastPalette& p, float x, float z) {
    m.Panel(p.pool, {x - 700, 6, z - 700}, {0, 0, 1400}, {1400, 0, 0});
}
// Things drawn inside the camera's reach go into the "cam" frame too (call after
// WalledFloorFrames, whose "cam" object is the last), so that the follow camera stops at them.
void CamBox(MqoWriter& m, const EastPalette& p, float x0, float z0, float x1, float z1, float height) {
    m.Box(p.collision, {x0, -200, z0}, {x1, height, z1});
}
void CamPillar(MqoWriter& m, const EastPalette& p, float x, float z, float half, float height) {
    CamBox(m, p, x - half, z - half, x + half, z + half, height);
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
// Stone lanterns in pairs either side of the path, at -x and x for each z, and the pools of
// their light on the ground at -poolX and poolX for each poolZ.
struct LanternPairs {
    std::vector<float> z;
    float x;
    std::vector<float> poolZ;
    float poolX;
};
void Lanterns(MqoWriter& m, const EastPalette& p, const LanternPairs& l) {
    for (float z : l.z) {
        StoneLantern(m, p, -l.x, z);
        StoneLantern(m, p, l.x, z);
    }
}
// The "lamp" frame with the lanterns' lights, then the "grade" frame with their pools.
void LampAndGrade(MqoWriter& m, const EastPalette& p, const LanternPairs& l) {
    m.Object("lamp");
    for (float z : l.z) {
        StoneLanternLight(m, p, -l.x, z);
        StoneLanternLight(m, p, l.x, z);
    }
    m.Object("grade");
    for (float z : l.poolZ) {
        LightPool(m, p, -l.poolX, z);
        LightPool(m, p, l.poolX, z);
    }
}
// Camera pillars round the lanterns; and round the two pillars of a torii `half` off the path.
void LanternCams(MqoWriter& m, const EastPalette& p, const LanternPairs& l) {
    for (float z : l.z) {
        CamPillar(m, p, -l.x, z, 380, 2100);
        CamPillar(m, p, l.x, z, 380, 2100);
    }
}
void ToriiCams(MqoWriter& m, const EastPalette& p, float z, float half) {
    CamPillar(m, p, -half, z, 280, 6000);
    CamPillar(m, p, half, z, 280, 6000);
}
// The flat arenas' camera walls and floor frames, 50 outside their limits |x| <= x, south..north.
void ArenaFrames(MqoWriter& m, const EastPalette& p, float x, float south, float north) {
    WalledFloorFrames(m, p, {-x - 50, 0, south - 50}, {x + 50, 0, north + 50}, 3000, 800);
}

// 33/1-3, the corrupted grounds: their limits, and the fences along them with walls at the ends.
constexpr float kCorruptedX = 4900, kCorruptedSouth = -16400, kCorruptedNorth = 8800;
void CorruptedBounds(MqoWriter& m, const EastPalette& p) {
    FenceAlongZ(m, p, -kCorruptedX - 220, kCorruptedSouth, kCorruptedNorth, 900);
    FenceAlongZ(m, p, kCorruptedX + 220, kCorruptedSouth, kCorruptedNorth, 900);
    EndWall(m, p, kCorruptedSouth - 50, false, 12000, 3500);
    EndWall(m, p, kCorruptedNorth + 50, true, 12000, 3500);
}

// ---------------------------------------------------------------------------
// 32/0: the great torii. The fixed camera shows the backdrop picture; the stage is what she
// walks on: the path from the south (-3000) to the north gate (5500), 3000 wide.
// ---------------------------------------------------------------------------
}  // namespace

std::string GreatToriiStage() {
    MqoWriter m(5.0f);
    const EastPalette p = AddEastPalette(m, EastLook::Shrine);
    m.Object("sandou_6r");
    WalkGround(m, p, 1500, 6000, 12000, -4000, 8000);
    Torii(m, p, 2500, 2200, 8000);
    const LanternPairs lanterns{{-1500.0f, 1000.0f, 4000.0f}, 2600, {-1500.0f, 1000.0f, 4000.0f}, 2600};
    Lanterns(m, p, lanterns);
    CedarRowAlongZ(m, p, -7000, -3000, 8000, 9000);
    CedarRowAlongZ(m, p, 7000, -3000, 8000, 9000);
    GateAtEnd(m, p, 5500, true, 3000);
    LampAndGrade(m, p, lanterns);
    WalledFloorFrames(m, p, {-1500, 0, -3000}, {1500, 0, 5500}, 3000, 800);
    return m.Text();
}

// ---------------------------------------------------------------------------
// 32/1-3, 33/0: the approach, 3000 wide between stone fences from z -16500 to 15500, under
// four vermilion torii, lanterns on both sides, cedars behind them.
// ---------------------------------------------------------------------------
std::string ShrineApproachStage() {
    MqoWriter m(10.0f);
    const EastPalette p = AddEastPalette(m, EastLook::Shrine);
    constexpr float kSouth = -16500, kNorth = 15500;
    m.Object("taiken_20b");
    WalkGround(m, p, 1500, 4500, 9000, kSouth, kNorth);
    FenceAlongZ(m, p, -1680, kSouth, kNorth, 600);
    FenceAlongZ(m, p, 1680, kSouth, kNorth, 600);
    for (float z : {-13000.0f, -5000.0f, 3000.0f, 11000.0f}) Torii(m, p, z, 1850, 5500);
    const std::vector<float> rows = Every(-15000.0f, 14000.0f, 3000.0f);
    const LanternPairs lanterns{rows, 2400, rows, 1800};
    Lanterns(m, p, lanterns);
    CedarRowAlongZ(m, p, -5000, kSouth, kNorth, 8000);
    CedarRowAlongZ(m, p, 5000, kSouth + 1200, kNorth, 9000);
    CedarRowAlongZ(m, p, -8000, kSouth + 600, kNorth, 10000);
    CedarRowAlongZ(m, p, 8000, kSouth, kNorth, 10000);
    // The ends: a plastered wall with a gate at each.
    EndWall(m, p, kSouth, false, 9000, 3500);
    EndWall(m, p, kNorth, true, 9000, 3500);
    LampAndGrade(m, p, lanterns);
    WalledFloorFrames(m, p, {-1500, 0, kSouth}, {1500, 0, kNorth}, 3000, 800);
    return m.Text();
}

// ---------------------------------------------------------------------------
// 32/9002, 32/9003: the compound beside the approach, 8600 wide inside plastered walls from
// z -9300 to 4500, the path up the middle, small halls and a water basin on the sides (kept
// clear of by pillar boxes). These rooms read the object file of 32/0 (a room number above 42
// reads room 0's files), so the compound's gate is at its south end (z -9000), where the torii's
// path never reaches, and its north wall stops short of the torii's way on (z 5200).
// ---------------------------------------------------------------------------
std::string ShrineCompoundStage() {
    MqoWriter m(10.0f);
    const EastPalette p = AddEastPalette(m, EastLook::Shrine);
    constexpr float kEdge = 4500, kSouth = -9500, kNorth = 4700;
    m.Object("taiken_20");
    WalkGround(m, p, 1500, kEdge, 12000, kSouth - 3000, kNorth + 6000);
    Torii(m, p, -6500, 1750, 5500);
    ShrineHall(m, p, {-4300, 2600, 1500}, {-2700, 2600, 3800});
    ShrineHall(m, p, {2700, 2600, -4200}, {4300, 2600, -1800});
    ShrineHall(m, p, {-3000, 4000, kNorth + 1200}, {3000, 4000, kNorth + 4500});  // the hall beyond the wall
    m.Box(p.stone, {2600, 0, -8200}, {3800, 700, -7000});      // the water basin
    m.Panel(p.water, {2700, 705, -8100}, {0, 0, 1000}, {1000, 0, 0});
    m.Box(p.wood, {2500, 700, -8300}, {2600, 2400, -8200});
    m.Box(p.wood, {3800, 700, -7000}, {3900, 2400, -6900});
    m.Box(p.roof, {2300, 2400, -8500}, {4100, 2600, -6700}, true);
    const std::vector<float> rows = Every(-8000.0f, 4000.0f, 4000.0f);
    const LanternPairs lanterns{rows, 1900, rows, 1900};
    Lanterns(m, p, lanterns);
    // The compound walls: plaster under a tiled cap, the gate in the south wall.
    for (float x : {-kEdge, kEdge}) {
        m.Box(p.plaster, {x - 200, 0, kSouth}, {x + 200, 2600, kNorth}, false, kEastCell);
        m.Box(p.roof, {x - 400, 2600, kSouth}, {x + 400, 2900, kNorth}, true, kEastCell);
    }
    m.Box(p.plaster, {-kEdge, 0, kSouth - 200}, {-1500, 2600, kSouth + 200}, false, kEastCell);
    m.Box(p.plaster, {1500, 0, kSouth - 200}, {kEdge, 2600, kSouth + 200}, false, kEastCell);
    m.Box(p.plaster, {-kEdge, 0, kNorth - 200}, {kEdge, 2600, kNorth + 200}, false, kEastCell);
    m.Box(p.roof, {-kEdge, 2600, kSouth - 400}, {kEdge, 2900, kSouth + 400}, true, kEastCell);
    m.Box(p.roof, {-kEdge, 2600, kNorth - 400}, {kEdge, 2900, kNorth + 400}, true, kEastCell);
    GateAtEnd(m, p, kSouth + 205, false, 3000);
    CedarRowAlongZ(m, p, -7000, kSouth, kNorth + 6000, 10000);
    CedarRowAlongZ(m, p, 7000, kSouth, kNorth + 6000, 10000);
    LampAndGrade(m, p, lanterns);
    WalledFloorFrames(m, p, {-kEdge + 200, 0, kSouth + 200}, {kEdge - 200, 0, kNorth - 200}, 3000, 800);
    LanternCams(m, p, lanterns);
    CamBox(m, p, -4700, 1150, -2350, 4150, 5000);
    CamBox(m, p, 2350, -4550, 4700, -1450, 5000);
    CamBox(m, p, 2250, -8550, 4150, -6650, 2700);
    ToriiCams(m, p, -6500, 1750);
    return m.Text();
}

// ---------------------------------------------------------------------------
// 32/4, 33/4: the stone stage, an open arena of granite slabs over x -4900..4900, z
// -3900..9900, low walls at those limits, the main hall and cedars beyond them.
// ---------------------------------------------------------------------------
std::string StoneStageArena() {
    MqoWriter m(10.0f);
    const EastPalette p = AddEastPalette(m, EastLook::Shrine);
    constexpr float kX = 4900, kSouth = -3900, kNorth = 9900;
    m.Object("taiken_24b");
    Floor(m, p.paving, -kX, kSouth, kX, kNorth, 0);
    Floor(m, p.gravel, -12000, kSouth - 6000, -kX, kNorth + 8000);
    Floor(m, p.gravel, kX, kSouth - 6000, 12000, kNorth + 8000);
    Floor(m, p.gravel, -kX, kSouth - 6000, kX, kSouth);
    Floor(m, p.gravel, -kX, kNorth, kX, kNorth + 8000);
    FenceAlongZ(m, p, -kX - 220, kSouth, kNorth, 700);
    FenceAlongZ(m, p, kX + 220, kSouth, kNorth, 700);
    FenceAlongX(m, p, kSouth - 220, -kX, kX, 700);
    FenceAlongX(m, p, kNorth + 220, -kX, kX, 700);
    ShrineHall(m, p, {-4000, 4500, 11500}, {4000, 4500, 15500});
    const LanternPairs lanterns{{kSouth, 3000.0f, kNorth}, kX + 900, {kSouth + 600, 3000.0f, kNorth - 600}, kX - 600};
    Lanterns(m, p, lanterns);
    CedarRowAlongZ(m, p, -9000, kSouth - 4000, kNorth + 6000, 11000);
    CedarRowAlongZ(m, p, 9000, kSouth - 4000, kNorth + 6000, 11000);
    CedarRowAlongX(m, p, kSouth - 6000, 9000, 10000);
    LampAndGrade(m, p, lanterns);
    ArenaFrames(m, p, kX, kSouth, kNorth);
    return m.Text();
}

// ---------------------------------------------------------------------------
// 33/1, 33/3: the corrupted grounds, x -4900..4900, z -16400..8800: violet stone, dead cedars,
// broken torii, lanterns burning magenta. The path runs up the middle; the broken torii's
// pillars and the lanterns stand at the sides (pillar boxes in the room files).
// ---------------------------------------------------------------------------
std::string CorruptedPathStage() {
    MqoWriter m(10.0f);
    const EastPalette p = AddEastPalette(m, EastLook::Corrupted);
    constexpr float kX = kCorruptedX, kSouth = kCorruptedSouth, kNorth = kCorruptedNorth;
    m.Object("taiken_25");
    WalkGround(m, p, 1500, kX, 14000, kSouth - 2000, kNorth + 4000);
    for (float z : {-11000.0f, -3000.0f, 5000.0f}) Torii(m, p, z, 3000, 5500, true);
    const std::vector<float> rows = Every(-14000.0f, 7000.0f, 4200.0f);
    const LanternPairs lanterns{rows, 3900, rows, 3300};
    Lanterns(m, p, lanterns);
    CorruptedBounds(m, p);
    // Dead cedars: bare trunks, a few thin tiers.
    for (float z = kSouth; z <= kNorth; z += 2600.0f) {
        m.Column(p.cedar, {-7000, 0, z}, 200, 9000, 6);
        m.Column(p.cedar, {7200, 0, z + 1300}, 200, 8000, 6);
        m.Box(p.leaves, {-7600, 6000, z - 600}, {-6400, 6800, z + 600}, true);
    }
    LampAndGrade(m, p, lanterns);
    ArenaFrames(m, p, kX, kSouth, kNorth);
    for (float z : {-11000.0f, -3000.0f, 5000.0f}) ToriiCams(m, p, z, 3000);
    LanternCams(m, p, lanterns);
    return m.Text();
}

// ---------------------------------------------------------------------------
// 33/2: the corrupted pond: a paved causeway 4000 wide over dark water, ruined halls on both
// banks, magenta lanterns standing in the water.
// ---------------------------------------------------------------------------
std::string CorruptedPondStage() {
    MqoWriter m(10.0f);
    const EastPalette p = AddEastPalette(m, EastLook::Corrupted);
    constexpr float kX = kCorruptedX, kSouth = kCorruptedSouth, kNorth = kCorruptedNorth;
    m.Object("taiken_26");
    Floor(m, p.paving, -2000, kSouth - 2000, 2000, kNorth + 4000);
    Floor(m, p.water, -kX, kSouth, -2000, kNorth, 5);
    Floor(m, p.water, 2000, kSouth, kX, kNorth, 5);
    Floor(m, p.moss, -14000, kSouth - 2000, -kX, kNorth + 4000);
    Floor(m, p.moss, kX, kSouth - 2000, 14000, kNorth + 4000);
    const std::vector<float> rows = Every(-14000.0f, 7000.0f, 3500.0f);
    const LanternPairs lanterns{rows, 3500, rows, 3500};
    Lanterns(m, p, lanterns);
    ShrineHall(m, p, {-10000, 3000, -9000}, {-7000, 3000, -5000});
    ShrineHall(m, p, {7000, 3000, -1000}, {10000, 3000, 3000});
    Torii(m, p, 0, 2300, 6000, true);
    CorruptedBounds(m, p);
    LampAndGrade(m, p, lanterns);
    ArenaFrames(m, p, kX, kSouth, kNorth);
    LanternCams(m, p, lanterns);
    ToriiCams(m, p, 0, 2300);
    return m.Text();
}

// The crag at the east verge of the last road whose flat top, at the height where 34/0's
// definition stands the guardian (2300, 3200, 1950), she looks down from before the fight:
// three tiers of rock narrowing upward, solid to the foot of the lowest (collision, camera and
// the pillar boxes of the two rooms' files).
constexpr float kCragX = 2300, kCragZ = 1950, kCragTop = 3200, kCragHalf = 650;
void GuardiansCrag(MqoWriter& m, const EastPalette& p) {
    m.Box(p.stone, {kCragX - kCragHalf, 0, kCragZ - kCragHalf}, {kCragX + kCragHalf, 1300, kCragZ + kCragHalf});
    m.Box(p.stone, {kCragX - 560, 1300, kCragZ - 520}, {kCragX + 540, 2400, kCragZ + 560});
    m.Box(p.stone, {kCragX - 450, 2400, kCragZ - 450}, {kCragX + 450, kCragTop, kCragZ + 450});
    m.Box(p.moss, {kCragX - 470, kCragTop, kCragZ - 470}, {kCragX + 470, kCragTop + 20, kCragZ + 470});
}

// ---------------------------------------------------------------------------
// 34/0, 34/1: the last road at dusk, an earth road between grass verges and wooden fences
// (x -6000..6000, z -9500..9500), flooded paddies and poles beyond; flat and open, so that
// 34/0 is an arena as well as a road.
// ---------------------------------------------------------------------------
std::string LastRoadStage() {
    MqoWriter m(10.0f);
    const EastPalette p = AddEastPalette(m, EastLook::Dusk);
    constexpr float kX = 6000, kSouth = -9500, kNorth = 9500;
    m.Object("miti_00");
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
    WalledFloorFrames(m, p, {-kX, 0, kSouth}, {kX, 0, kNorth}, 3000, 800,
                      {{{kCragX - kCragHalf, 0, kCragZ - kCragHalf}, {kCragX + kCragHalf, kCragTop, kCragZ + kCragHalf}}});
    CamBox(m, p, kCragX - kCragHalf, kCragZ - kCragHalf, kCragX + kCragHalf, kCragZ + kCragHalf, kCragTop);
    return m.Text();
}

// ---------------------------------------------------------------------------
// 35/0: the shrine's stone stage risen over dark water, its granite slabs (the paving of 32/4)
// over x -3000..3000, z -4750..4750 on a stone plinth, vermilion posts at its corners outside
// the limits, lanterns standing in the water.
// ---------------------------------------------------------------------------
std::string FinalStage() {
    MqoWriter m(10.0f);
    const EastPalette p = AddEastPalette(m, EastLook::Corrupted);
    constexpr float kX = 3000, kZ = 4750;
    m.Object("taiken_21");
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
    Torii(m, p, kZ + 6000, 3500, 9000, false);
    m.Object("lamp");
    for (float x : {-9000.0f, -6000.0f, 6000.0f, 9000.0f}) {
        for (float z : {-6000.0f, 0.0f, 6000.0f}) m.Box(p.glow, {x - 220, 0, z - 220}, {x + 220, 400, z + 220}, true);
    }
    WalledFloorFrames(m, p, {-kX, 0, -kZ}, {kX, 0, kZ}, 3000, 800);
    return m.Text();
}
