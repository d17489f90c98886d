// The one room builder: plans from the room catalogue, the parts gathered once, the frames
// drawn from them, the rooms' object and grid files (see world/room_builder.h).
#include "make-starter-data/world/room_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "make-starter-data/world/room_table.h"
#include "make-starter-data/world/stage_kit.h"
#include "world/room_catalogue.h"
#include "world/room_paths_table.h"

namespace {

// A game path's folder (".\mmap\taiken") and its file's own name without the ending.
std::string FolderOf(const std::string& gamePath) { return gamePath.substr(0, gamePath.rfind('\\')); }
// With no backslash, rfind gives npos and npos + 1 wraps to 0, so the whole string is the name;
// ".\mmap\taiken\a.mv1" gives "a".
std::string StemOf(const std::string& gamePath) {
    const std::string name = gamePath.substr(gamePath.rfind('\\') + 1);
    return name.substr(0, name.rfind('.'));
}

// One axis of the floor: the row's own, or the room limit with the walls outside it.
void FloorAxis(const OptionalSpan& own, const OptionalSpan& limit, float outside, float& low, float& high) {
    // The row's own span is taken as it stands, without `outside`. Limits of -1000 to 1000 with
    // walls 200 outside give -1200 to 1200. With neither span set, low and high keep what the
    // caller put in them.
    if (own.set) {
        low = own.low;
        high = own.high;
    } else if (limit.set) {
        low = limit.low - outside;
        high = limit.high + outside;
    }
}

// The walls of the district's style: the collision frame's, or the camera frame's.
constexpr float kThickWall = 1500.0f, kThickOverWalls = 3000.0f;  // WallStyle::Thick
constexpr float kFloorWallThick = 800.0f, kFloorWallBelow = 200.0f, kFloorWallOver = 4000.0f, kFloorSlab = 600.0f;

void Walls(MqoWriter& m, const StagePlan& plan, const SolidFrames& style, int c, bool camera) {
    // Zero for the collision frame, so one set of formulas serves both frames; WalledFloor does
    // not use it.
    const float in = camera ? style.cameraMargin : 0.0f;
    switch (style.walls) {
        case WallStyle::Thick:
            if (!camera) StageFloor(m, c, plan.x0, plan.x1, plan.z0, plan.z1);
            OuterWalls(m, c, plan.x0 + in, plan.x1 - in, plan.z0 + in, plan.z1 - in, plan.wallHeight + kThickOverWalls,
                       kThickWall);
            break;
        case WallStyle::Shell: {
            // The margin is added to the low corner and taken off the high one on all three axes,
            // so the camera's shell also has its floor raised and its ceiling lowered by it.
            const WorldPoint g{in, in, in};
            m.RoomShell(c, c, WorldPoint{plan.x0, 0, plan.z0} + g, WorldPoint{plan.x1, plan.wallHeight, plan.z1} + g * -1.0f,
                        0.0f);
            break;
        }
        case WallStyle::WalledFloor: {
            const WorldPoint lo{plan.x0, 0, plan.z0}, hi{plan.x1, 0, plan.z1};
            if (!camera) {
                m.RoomShell(c, c, lo, {hi.x, lo.y + plan.wallHeight, hi.z}, 0.0f);
                break;
            }
            // The camera's walls start 200 below the floor and end 4000 over the wall height: with
            // a height of 1000 they run from y -200 to 5000.
            const float t = kFloorWallThick, y0 = lo.y - kFloorWallBelow, y1 = lo.y + plan.wallHeight + kFloorWallOver;
            // The two blocks across x take in the corners (z reaches out by t at both ends), so
            // the two across z need to span just lo.x to hi.x.
            m.Box(c, {lo.x - t, y0, lo.z - t}, {lo.x, y1, hi.z + t});
            m.Box(c, {hi.x, y0, lo.z - t}, {hi.x + t, y1, hi.z + t});
            m.Box(c, {lo.x, y0, lo.z - t}, {hi.x, y1, lo.z});
            m.Box(c, {lo.x, y0, hi.z}, {hi.x, y1, hi.z + t});
            // The slab closes the bottom under floor and walls alike, from y -800 up to the floor
            // at 0, overlapping the lowest 200 of the wall blocks.
            m.Box(c, {lo.x - t, y0 - kFloorSlab, lo.z - t}, {hi.x + t, lo.y, hi.z + t});
            break;
        }
    }
}

// Draws one solid for either frame. A solid with a shape is given the margin alone: its lo and hi
// are not read and cameraBelow does not reach it. A box grows by the margin on its sides and top,
// while its foot goes down by cameraBelow instead.
void SolidShape(MqoWriter& m, const SolidFrames& style, int material, const Solid& s, bool camera) {
    const float in = camera ? style.cameraMargin : 0.0f, below = camera ? style.cameraBelow : 0.0f;
    if (s.shape) {
        s.shape(m, material, in);
        return;
    }
    m.Box(material, {s.lo.x - in, s.lo.y - below, s.lo.z - in}, {s.hi.x + in, s.hi.y + in, s.hi.z + in}, style.closed);
}

void SolidsFrame(MqoWriter& m, const StagePlan& plan, const SolidFrames& style, int material, const StageParts& parts,
                 bool camera) {
    m.Object(camera ? "cam" : "atari");
    Walls(m, plan, style, material, camera);
    // A solid whose roles hold nothing but kKeepsHerOut is drawn in neither frame; RoomFileOf
    // turns it into a pillar box.
    const std::uint8_t role = camera ? kStopsCamera : kMeetsHer;
    for (const Solid& s : parts.solids) {
        if ((s.roles & role) != 0) SolidShape(m, style, material, s, camera);
    }
}

// The settings line as the definition of the file's room gives it.
RoomSettings SettingsOf(const RoomRow& row) {
    // Without a catalogue row, the music, the wall method and any value the row leaves at -1 stay
    // at RoomSettings' own defaults.
    RoomSettings s;
    s.particles = row.particles ? 1 : 0;
    if (const BuiltInRoomRow* def = FindBuiltInRoomRow(row.area, row.room)) {
        s.music = def->music;
        s.wallMethod = def->walls;
        s.escapeLock = def->escapeLock;
        s.fog = def->fog != 0 ? def->fog : 1;
    }
    // These come after the definition so that the row wins. The test is >= 0, so a row can set the
    // fog to 0, which the definition's own 0, turned into 1 above, cannot.
    if (row.settings.escapeLock >= 0) s.escapeLock = row.settings.escapeLock;
    if (row.settings.fog >= 0) s.fog = row.settings.fog;
    return s;
}

}  // namespace

// Compares the catalogue's stage paths as text. A room with no catalogue row or no stage matches
// nothing, not even itself, which is why StageRowOf needs its fallback.
bool SameStage(const RoomRow& a, const RoomRow& b) {
    const BuiltInRoomRow* da = FindBuiltInRoomRow(a.area, a.room);
    const BuiltInRoomRow* db = FindBuiltInRoomRow(b.area, b.room);
    return da != nullptr && db != nullptr && da->stage != nullptr && db->stage != nullptr &&
           std::string(da->stage) == db->stage;
}

namespace {

// The row that builds a stage: the first of the table on that stage.
const RoomRow& StageRowOf(const RoomRow& row) {
    for (const RoomRow& other : StarterRoomRows()) {
        if (SameStage(other, row)) return other;
    }
    return row;
}

}  // namespace

// The parts of every stage, gathered once for the stage and for the room files that read it.
const StageParts& PartsOfStage(const RoomRow& row) {
    // Keyed by stage path and kept for the whole run. A std::map leaves its elements in place when
    // others are added, so references handed out earlier stay valid.
    static std::map<std::string, StageParts> gathered;
    // The plan is that of the stage's first row, whichever row was asked for, so the look, floor
    // and variant behind the parts do not depend on the order of the calls.
    const StagePlan plan = PlanOf(StageRowOf(row));
    const auto found = gathered.find(plan.path);
    if (found != gathered.end()) return found->second;
    return gathered.emplace(plan.path, plan.row->look->parts(plan)).first->second;
}

StagePlan PlanOf(const RoomRow& row) {
    StagePlan plan;
    // The plan keeps a pointer, so the row must outlive it; AddWallGates and AddSaveStones read
    // the row through it.
    plan.row = &row;
    plan.area = row.area;
    plan.room = row.room;
    const BuiltInRoomRow* def = FindBuiltInRoomRow(row.area, row.room);
    // Without a stage in the catalogue the path and frame name stay empty and the scale stays 1.
    if (def != nullptr && def->stage != nullptr) {
        plan.path = def->stage;
        plan.scale = def->scale;
        plan.frameName = StemOf(plan.path);
    }
    const OptionalSpan none{};
    FloorAxis(row.floor.x, def != nullptr ? def->x : none, row.wallsOutside, plan.x0, plan.x1);
    FloorAxis(row.floor.z, def != nullptr ? def->z : none, row.wallsOutside, plan.z0, plan.z1);
    plan.wallsOutside = row.wallsOutside;
    plan.wallHeight = row.wallHeight;
    plan.terrace = row.terrace;
    plan.particles = row.particles;
    plan.look = row.look != nullptr ? row.look->kind : 0;
    plan.variant = row.variant;
    return plan;
}

std::vector<StagePiece> PiecesOf(const StageParts& parts, std::int32_t kind) {
    std::vector<StagePiece> out;
    for (const StagePiece& p : parts.pieces) {
        if (p.kind == kind) out.push_back(p);
    }
    return out;
}

bool InsideFloor(const StagePlan& plan, float x, float z) {
    return x >= plan.x0 && x <= plan.x1 && z >= plan.z0 && z <= plan.z1;
}

// Each way out within reach is moved onto its nearest wall line. On a floor from x -5000 to 5000
// and z -3000 to 3000, an exit at (4800, 0) is 200 from x1, so its gate stands at x 5000 with
// inward -1. Every row on the stage is searched, as rooms sharing it can have different exits.
void AddWallGates(const StagePlan& plan, StageParts& parts) {
    constexpr float kOpenGround = 2500.0f;
    for (const RoomRow& other : StarterRoomRows()) {
        if (!SameStage(other, *plan.row)) continue;
        for (const RoomObjectRow& o : other.objects) {
            if (!IsWayOut(o.kind) || o.kind == AreaObjectKind::ConditionalExit || o.kind == AreaObjectKind::ExitBySrpg7) {
                continue;
            }
            const float dx0 = std::fabs(o.at.x - plan.x0), dx1 = std::fabs(plan.x1 - o.at.x);
            const float dz0 = std::fabs(o.at.z - plan.z0), dz1 = std::fabs(plan.z1 - o.at.z);
            // std::min returns one of the four values unchanged, so the exact float comparisons
            // below are sound. On a tie, as in a corner, the x walls win over the z walls, and the
            // low side over the high.
            const float nearest = std::min({dx0, dx1, dz0, dz1});
            // A way out exactly 2500 away still gets a gate.
            if (nearest > kOpenGround) continue;
            WallGate g{o.at, true, 1.0f};
            if (nearest == dx0) {
                g.at.x = plan.x0;
            } else if (nearest == dx1) {
                g.at.x = plan.x1;
                g.inward = -1.0f;
            } else {
                g.alongZ = false;
                g.at.z = nearest == dz0 ? plan.z0 : plan.z1;
                g.inward = nearest == dz0 ? 1.0f : -1.0f;
            }
            // Rooms sharing a stage may list the same doorway, so a gate within 1 unit of an
            // earlier one in both x and z is dropped. It is compared after the move onto the wall,
            // so differing distances from the wall do not matter.
            const bool seen = std::any_of(parts.gates.begin(), parts.gates.end(), [&](const WallGate& s) {
                return std::fabs(s.at.x - g.at.x) < 1.0f && std::fabs(s.at.z - g.at.z) < 1.0f;
            });
            if (!seen) parts.gates.push_back(g);
        }
    }
}

void AddSaveStones(const StagePlan& plan, StageParts& parts) {
    // Reads the plan's own row alone, unlike AddWallGates: with the plan PartsOfStage makes, that
    // is the first row on the stage.
    for (const RoomObjectRow& o : plan.row->objects) {
        if (o.kind == AreaObjectKind::SavePoint) parts.saveStones.push_back(o.at);
    }
}

void LampFrame(MqoWriter& m, int material, const StageParts& parts, int emptyMaterial) {
    m.Object("lamp");
    for (const GlowBox& l : parts.lights) m.Box(material, l.lo, l.hi, true);
    if (parts.lights.empty() && emptyMaterial >= 0) m.Box(emptyMaterial, {0, -200, 0}, {10, -190, 10});
}

void CollisionFrame(MqoWriter& m, const StagePlan& plan, const SolidFrames& style, int material,
                    const StageParts& parts) {
    SolidsFrame(m, plan, style, material, parts, false);
}

void CameraFrame(MqoWriter& m, const StagePlan& plan, const SolidFrames& style, int material, const StageParts& parts) {
    SolidsFrame(m, plan, style, material, parts, true);
}

void GradeFrame(MqoWriter& m, int material, const StageParts& parts) {
    m.Object("grade");
    // The z edge is passed before the x edge; z cross x points up, and swapping them would turn
    // the panel's corner order round.
    for (const LightPool& p : parts.pools) m.Panel(material, p.corner, {0, 0, p.dz}, {p.dx, 0, 0});
}

std::string StageTextOf(const RoomRow& row) {
    // Plan and parts must come from the same first row, or the frames would be drawn on a floor
    // other than the one the parts were gathered for.
    const RoomRow& first = StageRowOf(row);
    return first.look->stage(PlanOf(first), PartsOfStage(first));
}

std::string WrittenStagePath(const std::string& stagePath) {
    const std::string ending = ".mv1";
    // The ending is matched by case, and a path that is nothing but ".mv1" is left as it is.
    // ".\mmap\a.mv1" becomes ".\mmap\a.mqo".
    if (stagePath.size() > ending.size() && stagePath.compare(stagePath.size() - ending.size(), ending.size(), ending) == 0) {
        return stagePath.substr(0, stagePath.size() - ending.size()) + ".mqo";
    }
    return stagePath;
}

// Merges every table row whose object file has this path, in table order. If no row matches, the
// contents stay at their defaults.
RoomFileContents RoomFileOf(std::int32_t area, std::int32_t room) {
    const std::string path = RoomObjectFilePath(area, room);
    RoomFileContents file;
    std::set<std::string> stages;
    bool settled = false;
    for (const RoomRow& row : StarterRoomRows()) {
        if (row.area != area || RoomObjectFilePath(row.area, row.room) != path) continue;
        // The settings are those of the room the file is named for.
        if (!settled || row.room <= kLastNumberedRoom) file.settings = SettingsOf(row);
        settled = true;
        // The event file is the row's own, so merged rooms can each play a different one.
        for (const RoomObjectRow& o : row.objects) file.objects.push_back(ObjectRecord(o, row.events));
        for (const auto pieces : {row.sharedPieces, row.pieces}) {
            for (const RoomPiece& p : pieces) file.pieces.push_back(p);
        }
        // This must follow the objects and pieces: a second row on the same stage still adds
        // those, but the stage's pillar boxes go in once.
        if (!stages.insert(PlanOf(row).path).second) continue;
        for (const Solid& s : PartsOfStage(StageRowOf(row)).solids) {
            if ((s.roles & kKeepsHerOut) != 0) file.boxes.push_back({BoxVolumeKindNumber(BoxVolumeKind::Pillar), s.lo, s.hi});
        }
    }
    return file;
}

bool WriteWorldRooms(const std::string& folder) {
    bool ok = true;
    std::set<std::string> stages, files;
    // Each district's textures once in each model folder its stages stand in.
    std::vector<std::pair<decltype(StageLook::textures), std::string>> textures;
    for (const RoomRow& row : StarterRoomRows()) {
        const StagePlan plan = PlanOf(row);
        if (stages.insert(plan.path).second) {
            // Each write is behind `ok &&`, so after the first failure the loop runs on without
            // writing anything more.
            ok = ok && WriteWorldFile(folder, WrittenStagePath(plan.path), StageTextOf(row));
        }
        // The look is read here without a null check, though PlanOf accepts a row without one, so
        // every table row needs a look.
        const std::pair texture{row.look->textures, FolderOf(plan.path)};
        if (std::find(textures.begin(), textures.end(), texture) == textures.end()) {
            textures.push_back(texture);
            ok = ok && texture.first(folder, texture.second);
        }
        const std::string file = RoomObjectFilePath(row.area, row.room);
        // Rows sharing an object file stop here after the first, since RoomFileOf has already
        // merged them all; the grid file is written along with that first row.
        if (!files.insert(file).second) continue;
        ok = ok && WriteWorldFile(folder, file, RoomObjectFileText(RoomFileOf(row.area, row.room)));
        ok = ok && WriteWorldFile(folder, RoomGridFilePath(row.area, row.room), EmptyRoomGridFileText());
    }
    return ok;
}
