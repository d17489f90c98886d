// The look functions of the town's three rooms: what each gathers into its stage's parts (the
// raised floors, the street's furniture, the lamps, trees and benches, the gates of the exits
// and the save stones), and the room frame and props drawn from them. The lamp, collision,
// camera and grade frames are the builder's, from the same parts.
#include <algorithm>
#include <vector>

#include "make-starter-data/world/stage_kit.h"
#include "make-starter-data/world/town/town.h"
#include "make-starter-data/world/town/town_kit.h"

namespace {

// The town's pieces.
enum TownPiece : std::int32_t { kLampPost, kTree, kBench };
// How the look draws a solid of its own.
enum class TownFitting : std::int32_t { OfPiece, Railing, KioskBody, KioskRoof, Planter, NoticeBoard, Shops, Terrace, Pillar };

// The camera frame holds every solid grown by this margin on every side and the walls moved in
// by it: the follow camera keeps its eye its clearance in front of the "cam" frame, so the eye
// and the whole of its near plane stay clear of the drawn faces and the camera never looks from
// inside a wall or an object.
constexpr float kCameraMargin = 90.0f;
constexpr SolidFrames kTownSolids{WallStyle::Shell, kCameraMargin, kCameraMargin, true};

TownLook LookOf(const StagePlan& plan) { return static_cast<TownLook>(plan.look); }

void AddSolid(StageParts& parts, Solid s, TownFitting fitting) {
    s.fitting = static_cast<std::int32_t>(fitting);
    parts.solids.push_back(std::move(s));
}
std::vector<Solid> SolidsOf(const StageParts& parts, TownFitting fitting) {
    std::vector<Solid> out;
    for (const Solid& s : parts.solids) {
        if (s.fitting == static_cast<std::int32_t>(fitting) && !s.shape) out.push_back(s);
    }
    return out;
}

// What the pieces are to the frames, in the order gathered: a bench's seat and a tree's trunk
// are solid, a lamp's post and head too, with its light and the pool of it on the ground; then
// the gates' posts and lintels.
void PieceSolidsAndLights(StageParts& parts) {
    for (const StagePiece& piece : parts.pieces) {
        const float x = piece.at.x, z = piece.at.z;
        switch (piece.kind) {
            case kLampPost:
                AddLampPostSolids(parts.solids, x, z);
                parts.lights.push_back(LampLight(x, z));
                parts.pools.push_back({{x - 900, 8, z - 900}, 1800, 1800});
                break;
            case kTree: parts.solids.push_back(TreeTrunk(x, z)); break;
            case kBench: parts.solids.push_back(BenchSolid(x, z, !piece.alongZ)); break;
            default: break;
        }
    }
    for (const WallGate& g : parts.gates) AddTownGateSolids(parts.solids, g);
}

void AddLamps(StageParts& parts, std::initializer_list<float> rows, std::initializer_list<float> columns) {
    for (float z : rows) {
        for (float x : columns) parts.pieces.push_back({kLampPost, {x, 0, z}});
    }
}
void AddTree(StageParts& parts, float x, float z) { parts.pieces.push_back({kTree, {x, 0, z}}); }
void AddBench(StageParts& parts, float x, float z, bool alongX) { parts.pieces.push_back({kBench, {x, 0, z}, 0, !alongX}); }
// The pillar boxes of the lamps and trees, in the order the room file lists them.
void AddPillarsOf(StageParts& parts, std::int32_t kind) {
    for (const StagePiece& piece : PiecesOf(parts, kind)) {
        parts.solids.push_back(kind == kLampPost ? LampPillar(piece.at.x, piece.at.z) : TreePillar(piece.at.x, piece.at.z));
    }
}

// ---------------------------------------------------------------------------
// Area 1, room 10: the station's east aisle. She steps out of the station onto a concourse
// 3500 up (the arrival point of a new game, facing +x); a ramp leads down east to the street,
// where the room's three enemies wait. Exits: east to the main street, north to the shopping
// mall. The room stays inside the minimap's first page (x and z within 10000 of the origin),
// so the map shows all of it wherever she walks.
// ---------------------------------------------------------------------------
constexpr float kDeckTop = 3500.0f;
constexpr float kDeckEast = -3500.0f, kDeckNorth = -5500.0f;  // the concourse's open edges
constexpr float kRampEast = 3500.0f, kRampNorth = -6400.0f;   // the ramp's foot and its north side
constexpr float kAisleLampRows[] = {-5800.0f, 2800.0f};
constexpr float kAisleLampColumns[] = {-1000.0f, 4000.0f, 9000.0f};
constexpr float kKioskX = -750.0f, kKioskZ = -2400.0f, kBoardX = -2650.0f, kBoardZ = -4950.0f;

// The concourse and the ramp down from it, with the ramp's north side; raised by `lift` and
// grown by it for the camera.
void AisleDeckAndRamp(MqoWriter& m, const StagePlan& plan, int deck, int side, float lift, float cell) {
    const WorldPoint g{lift, lift, lift};
    m.Box(deck, WorldPoint{plan.x0, 0.0f, plan.z0} + g * -1.0f, WorldPoint{kDeckEast, kDeckTop, kDeckNorth} + g, false, cell);
    const float width = kRampNorth - plan.z0 + lift;
    m.Panel(deck, {kDeckEast, kDeckTop + lift, plan.z0}, {0, 0, width}, {kRampEast - kDeckEast, -kDeckTop, 0}, cell);
    m.Triangle(side, {kDeckEast, 0, kRampNorth + lift}, {kRampEast + lift, 0, kRampNorth + lift},
               {kDeckEast, kDeckTop + lift, kRampNorth + lift});
}

void AisleParts(const StagePlan& plan, StageParts& parts) {
    parts.solids.push_back(ShapeSolid([plan](MqoWriter& m, int material, float grow) {
        AisleDeckAndRamp(m, plan, material, material, grow, 0.0f);
    }));
    // The railings along the concourse's open edges.
    AddSolid(parts, BoxSolid({plan.x0, kDeckTop, kDeckNorth - 100.0f}, {kDeckEast, kDeckTop + 800.0f, kDeckNorth}),
             TownFitting::Railing);
    AddSolid(parts, BoxSolid({kDeckEast - 100.0f, kDeckTop, kRampNorth}, {kDeckEast, kDeckTop + 800.0f, kDeckNorth}),
             TownFitting::Railing);
    // Everything on the street she bumps into and the camera stops at.
    AddSolid(parts, KioskBody(kKioskX, kKioskZ), TownFitting::KioskBody);
    AddSolid(parts, KioskRoof(kKioskX, kKioskZ), TownFitting::KioskRoof);
    AddSolid(parts, BoxSolid({-9400, 0, kDeckNorth + 100.0f}, {-6000, 600, -4600}), TownFitting::Planter);  // below the railing
    AddSolid(parts, NoticeBoardSolid(kBoardX, kBoardZ), TownFitting::NoticeBoard);
    AddBench(parts, 3000.0f, -4500.0f, true);
    AddBench(parts, -3500.0f, 1500.0f, false);
    AddTree(parts, -7000.0f, 0.0f);
    AddTree(parts, -3000.0f, 2500.0f);
    AddTree(parts, 8500.0f, 2500.0f);
    for (float z : kAisleLampRows) {
        for (float x : kAisleLampColumns) parts.pieces.push_back({kLampPost, {x, 0, z}});
    }
    PieceSolidsAndLights(parts);
    // The pillar boxes: the kiosk, the lamps column by column, the trees.
    parts.solids.push_back(KioskPillar(kKioskX, kKioskZ));
    for (float x : kAisleLampColumns) {
        for (float z : kAisleLampRows) parts.solids.push_back(LampPillar(x, z));
    }
    AddPillarsOf(parts, kTree);
}

void AisleStage(MqoWriter& m, const StagePlan& plan, const TownPalette& p, const StageParts& parts) {
    const WorldPoint lo{plan.x0, 0, plan.z0}, hi{plan.x1, plan.wallHeight, plan.z1};
    m.Object(plan.frameName);
    m.RoomShell(p.paving, p.brick, lo, hi, kTownCell);
    AisleDeckAndRamp(m, plan, p.concrete, p.brick, 0.0f, kTownCell);
    // A guide strip from the station door down the middle of the concourse and the ramp.
    m.Panel(p.guide, {lo.x + 100.0f, kDeckTop + 5, -9650}, {0, 0, 300}, {kDeckEast - lo.x - 100.0f, 0, 0}, 300.0f);
    m.Panel(p.guide, {kDeckEast, kDeckTop + 5, -9650}, {0, 0, 300}, {kRampEast - kDeckEast, -kDeckTop, 0}, 300.0f);
    for (const Solid& rail : SolidsOf(parts, TownFitting::Railing)) m.Box(p.metal, rail.lo, rail.hi);
    // The station: windows over its wall and the doorway she came out of.
    const float wallX = lo.x + 10.0f;
    m.Panel(p.window, {wallX, kDeckTop + 500, lo.z}, {0, 2400, 0}, {0, 0, hi.z - lo.z}, 2400.0f);
    m.Panel(p.window, {wallX, 500, kDeckNorth}, {0, 2400, 0}, {0, 0, hi.z - kDeckNorth}, 2400.0f);
    m.Panel(p.dark, {wallX + 10.0f, kDeckTop, -9850}, {0, 2500, 0}, {0, 0, 1500});
    for (const WallGate& g : parts.gates) TownGate(m, p, g);

    m.Object("props");
    // A kiosk, benches, planters, trees and lamp posts along the street.
    for (const Solid& s : SolidsOf(parts, TownFitting::KioskBody)) m.Box(p.red, s.lo, s.hi);
    for (const Solid& s : SolidsOf(parts, TownFitting::KioskRoof)) m.Box(p.wood, s.lo, s.hi);
    for (const StagePiece& b : PiecesOf(parts, kBench)) Bench(m, p, b.at.x, b.at.z, !b.alongZ);
    for (const Solid& s : SolidsOf(parts, TownFitting::Planter)) m.Box(p.grass, s.lo, s.hi);
    for (const StagePiece& t : PiecesOf(parts, kTree)) TownTree(m, p, t.at.x, t.at.z);
    for (const StagePiece& l : PiecesOf(parts, kLampPost)) LampPost(m, p, l.at.x, l.at.z);
    // The notice board by the kiosk and the save point's stone on the concourse.
    NoticeBoard(m, p, kBoardX, kBoardZ);
    for (const WorldPoint& s : parts.saveStones) TownSaveStone(m, p, s);

    LampFrame(m, p.glow, parts);
    // What she walks on and bumps into (hidden by the game): floor, walls, concourse, ramp,
    // railings and what stands in the street; and what the camera's line of sight stops at:
    // all of that, standing the margin clear of it.
    CollisionFrame(m, plan, kTownSolids, p.collision, parts);
    CameraFrame(m, plan, kTownSolids, p.collision, parts);
}

// ---------------------------------------------------------------------------
// Area 1, room 0: the main street. Shops on the west side, a raised terrace on the east where
// one of the room's enemies stands (6500, 2000, 3000); the exit back to the station is in the
// south wall.
// ---------------------------------------------------------------------------
constexpr WorldPoint kShopsLo{-10000, 0, -8000}, kShopsHi{-7000, 7000, 9500};
constexpr WorldPoint kTerraceLo{5000, 0, 1500}, kTerraceHi{8000, 2000, 4500};

// The terrace's stairs, a slope with its two sides; moved out by `grow` for the camera.
void TerraceStairs(MqoWriter& m, int slope, int side, float grow) {
    const float out = grow * 1.4142f;  // across the 45-degree slope
    m.Panel(slope, {3000 - out, 0, 2500 - grow}, {0, 0, 1000 + 2 * grow}, {2000 + out, 2000 + out, 0});
    m.Triangle(side, {3000 - out, 0, 2500 - grow}, {5000, 2000 + out, 2500 - grow}, {5000, 0, 2500 - grow});
    m.Triangle(side, {3000 - out, 0, 3500 + grow}, {5000, 0, 3500 + grow}, {5000, 2000 + out, 3500 + grow});
}

void StreetParts(const StagePlan& plan, StageParts& parts) {
    (void)plan;
    AddSolid(parts, BoxSolid(kShopsLo, kShopsHi), TownFitting::Shops);
    AddSolid(parts, BoxSolid(kTerraceLo, kTerraceHi), TownFitting::Terrace);
    AddTree(parts, 0.0f, 5000.0f);
    AddTree(parts, 0.0f, -4000.0f);
    AddBench(parts, -4500.0f, 3000.0f, false);
    AddLamps(parts, {-6000.0f, 0.0f, 6000.0f}, {-5500.0f, 3500.0f});
    PieceSolidsAndLights(parts);
    parts.solids.push_back(ShapeSolid([](MqoWriter& m, int material, float grow) { TerraceStairs(m, material, material, grow); }));
    AddPillarsOf(parts, kLampPost);
    AddPillarsOf(parts, kTree);
}

void StreetStage(MqoWriter& m, const StagePlan& plan, const TownPalette& p, const StageParts& parts) {
    m.Object(plan.frameName);
    m.RoomShell(p.paving, p.brick, {plan.x0, 0, plan.z0}, {plan.x1, plan.wallHeight, plan.z1}, kTownCell);
    for (const Solid& s : SolidsOf(parts, TownFitting::Shops)) BuildingAlongZ(m, p, s.lo.x, s.hi.x, s.lo.z, s.hi.z, s.hi.y, 1.0f);
    for (const Solid& s : SolidsOf(parts, TownFitting::Terrace)) m.Box(p.concrete, s.lo, s.hi, false, kTownCell);
    TerraceStairs(m, p.concrete, p.brick, 0.0f);
    for (const WallGate& g : parts.gates) TownGate(m, p, g);

    m.Object("props");
    for (const StagePiece& l : PiecesOf(parts, kLampPost)) LampPost(m, p, l.at.x, l.at.z);
    for (const StagePiece& t : PiecesOf(parts, kTree)) TownTree(m, p, t.at.x, t.at.z);
    for (const StagePiece& b : PiecesOf(parts, kBench)) Bench(m, p, b.at.x, b.at.z, !b.alongZ);
    for (const WorldPoint& s : parts.saveStones) TownSaveStone(m, p, s);

    LampFrame(m, p.glow, parts);
    CollisionFrame(m, plan, kTownSolids, p.collision, parts);
    CameraFrame(m, plan, kTownSolids, p.collision, parts);
    // The street's pools of lamplight, drawn before the rest in this room of particles.
    const int pool = m.Material({"lamplight", 1.0f, 0.9f, 0.6f, 0.8f, 0.6f, 1.0f, nullptr, 0.3f});
    GradeFrame(m, pool, parts);
}

// ---------------------------------------------------------------------------
// Area 1, room 5: the shopping mall, an arcade under a glass roof between two rows of shops.
// The exit back to the station is in the south wall.
// ---------------------------------------------------------------------------
constexpr float kMallPillarRows[] = {-7500.0f, -2500.0f, 2500.0f, 7500.0f};

void MallParts(const StagePlan& plan, StageParts& parts) {
    // The glass roof: she meets it, and the camera stops the margin below it.
    const WorldPoint lo{plan.x0, 0, plan.z0}, hi{plan.x1, plan.wallHeight, plan.z1};
    parts.solids.push_back(ShapeSolid([lo, hi](MqoWriter& m, int material, float grow) {
        m.Panel(material, {lo.x, hi.y - grow, lo.z}, {hi.x - lo.x, 0, 0}, {0, 0, hi.z - lo.z});
    }));
    AddSolid(parts, BoxSolid({-800, 0, 3500}, {800, 500, 4500}), TownFitting::Planter);
    AddBench(parts, -1800.0f, -6000.0f, false);
    AddBench(parts, 1800.0f, 1000.0f, false);
    for (const StagePiece& b : parts.pieces) parts.solids.push_back(BenchSolid(b.at.x, b.at.z, !b.alongZ));
    // The pillars along the shops: drawn, met, stopped at and kept out of, each one box.
    for (float z : kMallPillarRows) {
        for (const float x0 : {-3300.0f, 3000.0f}) {
            AddSolid(parts, BoxSolid({x0, 0, z - 150}, {x0 + 300.0f, hi.y, z + 150}, kMeetsHer | kStopsCamera | kKeepsHerOut),
                     TownFitting::Pillar);
        }
    }
    for (const WallGate& g : parts.gates) AddTownGateSolids(parts.solids, g);
}

void MallStage(MqoWriter& m, const StagePlan& plan, const TownPalette& p, const StageParts& parts) {
    const WorldPoint lo{plan.x0, 0, plan.z0}, hi{plan.x1, plan.wallHeight, plan.z1};
    const WorldPoint roofU{hi.x - lo.x, 0, 0}, roofV{0, 0, hi.z - lo.z};
    m.Object(plan.frameName);
    m.RoomShell(p.paving, p.brick, lo, hi, kTownCell);
    m.Panel(p.window, {lo.x, hi.y, lo.z}, roofU, roofV, 2000.0f);  // glass roof
    for (float z = -8500.0f; z + 2000.0f <= 9500.0f; z += 2500.0f) {
        m.Panel(p.shop, {-3990, 0, z}, {0, 2000, 0}, {0, 0, 2000});
        m.Panel(p.shop, {3990, 0, z}, {0, 0, 2000}, {0, 2000, 0});
        m.Panel(p.window, {-3990, 2800, z}, {0, 1400, 0}, {0, 0, 2000});
        m.Panel(p.window, {3990, 2800, z}, {0, 0, 2000}, {0, 1400, 0});
    }
    for (const WallGate& g : parts.gates) TownGate(m, p, g);

    m.Object("props");
    for (const Solid& s : SolidsOf(parts, TownFitting::Pillar)) m.Box(p.metal, s.lo, s.hi);
    for (const Solid& s : SolidsOf(parts, TownFitting::Planter)) m.Box(p.grass, s.lo, s.hi);
    for (const StagePiece& b : PiecesOf(parts, kBench)) Bench(m, p, b.at.x, b.at.z, !b.alongZ);
    for (const WorldPoint& s : parts.saveStones) TownSaveStone(m, p, s);

    CollisionFrame(m, plan, kTownSolids, p.collision, parts);
    CameraFrame(m, plan, kTownSolids, p.collision, parts);
}

}  // namespace

StageParts TownStageParts(const StagePlan& plan) {
    StageParts parts;
    AddWallGates(plan, parts);
    AddSaveStones(plan, parts);
    switch (LookOf(plan)) {
        case TownLook::StationAisle: AisleParts(plan, parts); break;
        case TownLook::MainStreet: StreetParts(plan, parts); break;
        case TownLook::ShoppingMall: MallParts(plan, parts); break;
    }
    return parts;
}

std::string TownStageText(const StagePlan& plan, const StageParts& parts) {
    MqoWriter m(plan.scale);
    const TownPalette p = AddTownPalette(m);
    switch (LookOf(plan)) {
        case TownLook::StationAisle: AisleStage(m, plan, p, parts); break;
        case TownLook::MainStreet: StreetStage(m, plan, p, parts); break;
        case TownLook::ShoppingMall: MallStage(m, plan, p, parts); break;
    }
    return m.Text();
}
