// The rooms of the village and the back streets on the generated starter folder: where she
// arrives in each, the room's name at the top right stands on ground dark enough to read it by;
// the story opens the ways as it rises and a beaten boss opens the way on; every way out of a
// room of the table arrives inside its target's floor off its exits; the stairs, the banquet
// hall, the warehouse and the courtyard are drawn as their parts say; the event pages keep their
// two rows. With KELVANE_WEST_SHOTS set to a folder the tour saves pictures of every room, from
// where she arrives and from its middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/settings_state.h"
#include "heroine/player_state.h"
#include "keyed_run.h"
#include "make-starter-data/world/events.h"
#include "make-starter-data/world/room_builder.h"
#include "make-starter-data/world/room_table.h"
#include "room_ways.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/event_pages.h"
#include "support/game_state.h"
#include "support/screenshots.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

namespace fs = std::filesystem;

// The middle of the brightness (0-255) of the view's top right corner, where the room's name
// is written in white with a grey shadow; the letters are a small part of the corner.
int NameCornerBrightness() {
    std::vector<int> bright;
    for (int y = 0; y < 18; ++y) {
        for (int x = 630; x < 796; ++x) {
            const std::uint32_t p = KitReadScreenPixel(x, y);
            bright.push_back((static_cast<int>((p >> 16) & 255) + static_cast<int>((p >> 8) & 255) + static_cast<int>(p & 255)) / 3);
        }
    }
    std::nth_element(bright.begin(), bright.begin() + static_cast<std::ptrdiff_t>(bright.size() / 2), bright.end());
    return bright[bright.size() / 2];
}
// What lies behind the name must be dark enough for it to be read: the dusk sky over the lanes
// is about 170, white paper walls 200 and more.
constexpr int kNameReadableUnder = 185;

class WestRoomsTest : public KeyedRunTest {
protected:
    // The room change of a way in: she arrives at `at` facing `facing`.
    void EnterRoom(std::int32_t area, std::int32_t room, WorldPoint at, std::int32_t facing) {
        WaitUntilFree();
        AskRoomChange(area, room, at.x, at.y, at.z, facing);
        Frames(3);
        WaitUntilFree();
    }
    void EnterRoom(const WayIn& way) { EnterRoom(way.area, way.room, way.at, way.facing); }
};

// Where she first comes into each room (every room's stage, frames, scenery and files are held
// by the room table's walk, test_room_table.cpp), the room's name at the top right stands on
// ground dark enough to read it by.
TEST_F(WestRoomsTest, WhereSheArrivesTheRoomsNameCanBeRead) {
    StartShortEpisodeFromTitle();
    ReadAnyEvent();
    const fs::path shots = ScreenshotFolder("KELVANE_WEST_SHOTS");
    for (const RoomRow& row : WestRoomRows()) {
        const StagePlan plan = PlanOf(row);
        SCOPED_TRACE("area " + std::to_string(plan.area) + " room " + std::to_string(plan.room));
        EnterRoom(FirstWayInto(plan.area, plan.room));
        ASSERT_EQ(lmap, plan.area);
        ASSERT_EQ(smap, plan.room);
        Frames(20);
        EXPECT_LT(NameCornerBrightness(), kNameReadableUnder);
        if (!shots.empty()) {
            Frames(40);
            SaveScreenshot(shots / (std::to_string(plan.area) + "_" + std::to_string(plan.room) + ".png"));
            // And from the middle of the room, looking north.
            const float x = (plan.x0 + plan.x1) * 0.5f, z = (plan.z0 + plan.z1) * 0.5f;
            const Terrace& t = plan.terrace;
            const bool raised = x >= t.x0 && x <= t.x1 && z >= t.z0 && z <= t.z1;
            EnterRoom(plan.area, plan.room, {x, raised ? t.y : 0.0f, z}, DirectionNumber(DirectionCode::Up));
            Frames(60);
            SaveScreenshot(shots / (std::to_string(plan.area) + "_" + std::to_string(plan.room) + "_middle.png"));
        }
    }
}

// The story gates of the west rooms as the rooms are entered: which exits, objects and
// enemies a room has at a given progress of the episode.
TEST_F(WestRoomsTest, TheStoryOpensTheWayAsTheProgressRises) {
    StartShortEpisodeFromTitle();
    ReadAnyEvent();
    const auto rowsOf = [](AreaObjectKind kind, std::int32_t area, std::int32_t room) {
        int n = 0;
        for (int i = 0; i < kAreaObjectRows; ++i) {
            n += IsObjectKind(AreaObjects.wpp[i], kind) && (area == -2 || (AreaObjects.wjm[i] == area && AreaObjects.wjs[i] == room)) ? 1 : 0;
        }
        return n;
    };
    const auto enemies = [](std::int32_t kind) {
        int n = 0;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) n += EnemySlots.kind[slot] == kind ? 1 : 0;
        return n;
    };
    // Each room entered where she first comes into it.
    struct Case {
        std::int32_t area, room, progress;
        AreaObjectKind kind;
        std::int32_t toArea, toRoom;  // an object (toArea -2: any target)
        int rows;
    };
    const Case cases[] = {
        {30, 0, 19, AreaObjectKind::WalkInWarp, FieldMapSpot(14).area, FieldMapSpot(14).room, 0},  // the field map's exit: not yet
        {30, 0, 20, AreaObjectKind::WalkInWarp, FieldMapSpot(14).area, FieldMapSpot(14).room, 1},  // once the forest has opened it
        {31, 2, 24, AreaObjectKind::WalkInWarp, 31, 8, 0},           // the courtyard gate, sealed
        {31, 2, 25, AreaObjectKind::WalkInWarp, 31, 8, 1},           // open after the warehouse
        {31, 8, 26, AreaObjectKind::StepExitOnceClear, 31, 20, 1},   // the oni's fight
        {31, 8, 27, AreaObjectKind::StepExitOnceClear, 31, 20, 0},   // after it
        {31, 18, 34, AreaObjectKind::WalkInWarp, 32, 0, 0},          // the road to the shrine: not yet
        {31, 18, 35, AreaObjectKind::WalkInWarp, 32, 0, 1},          // told at the banquet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.area) + "/" + std::to_string(c.room) + " at " + std::to_string(c.progress));
        srpg[kDistrictShortEpisode] = static_cast<std::int8_t>(c.progress);
        EnterRoom(FirstWayInto(c.area, c.room));
        ReadAnyEvent();
        ASSERT_EQ(smap, c.room);
        EXPECT_EQ(rowsOf(c.kind, c.toArea, c.toRoom), c.rows);
        if (c.area == 31 && c.room == 8) {
            EXPECT_EQ(enemies(EnemyKindNumber(EnemyKind::Oni62)), c.progress < 27 ? 1 : 0);
        }
    }
}

// The boss rooms' ways on: with the room's boss gone (its slot freed, as a win frees it) the
// courtyard takes her north into the endless street with the progress one step on (27), and
// the onmyoji's yard takes her east into the fourth block.
TEST_F(WestRoomsTest, ABeatenBossOpensTheWayOn) {
    StartShortEpisodeFromTitle();
    ReadAnyEvent();
    struct Case {
        std::int32_t room, progress;
        EnemyKind boss;
        std::int32_t toRoom, progressAfter;
    };
    const Case cases[] = {
        {8, 26, EnemyKind::Oni62, 20, 27},
        {11, 31, EnemyKind::Yoya, 18, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room 31/" + std::to_string(c.room));
        srpg[kDistrictShortEpisode] = static_cast<std::int8_t>(c.progress);
        EnterRoom(FirstWayInto(31, c.room));
        ReadAnyEvent();
        ASSERT_EQ(smap, c.room);
        int bosses = 0;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (!IsEnemyKind(EnemySlots.kind[slot], c.boss)) continue;
            ++bosses;
            EnemySlots.kind[slot] = 0;
        }
        EXPECT_EQ(bosses, 1);
        for (int i = 0; i < 120 && smap == c.room; ++i) Frame();
        WaitUntilFree();
        EXPECT_EQ(lmap, 31);
        EXPECT_EQ(smap, c.toRoom);
        EXPECT_EQ(srpg[kDistrictShortEpisode], c.progressAfter);
    }
}

// Back in the village at 72 (the east half's end): the episode-clear object ends the
// episode at once: the title page, the star's byte of the settings, kept after a restart.
TEST_F(WestRoomsTest, BackInTheVillageAt72TheEpisodeIsCleared) {
    StartShortEpisodeFromTitle();
    ReadAnyEvent();
    EXPECT_EQ(SystemSettings[kSettingShortEpisodeClear], 0);
    srpg[kDistrictShortEpisode] = 72;
    // The way home from the last road.
    for (const WayIn& way : WaysInto(30, 0)) {
        if (way.from == "34/1") AskRoomChange(30, 0, way.at.x, way.at.y, way.at.z, way.facing);
    }
    for (int i = 0; i < 120 && CurrentPageId != 60; ++i) Frame();
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(SystemSettings[kSettingShortEpisodeClear], 1);
    Frames(30);
    TearDown();
    SystemSettings[kSettingShortEpisodeClear] = 0;
    StartGame(Game());
    EXPECT_EQ(SystemSettings[kSettingShortEpisodeClear], 1);
}

// Every way out of every room of the table into a room (not the field map) leads into a room of
// the table and arrives inside its floor, away from that room's exits, so that no arrival takes
// her straight back out.
TEST(WestRoomFiles, EveryWayOutArrivesOffTheExitsOfItsTargetRoom) {
    int ways = 0;
    for (const RoomRow& row : StarterRoomRows()) {
        for (const RoomObjectRow& o : row.objects) {
            if (!IsWayOut(o.kind) || o.to.area < 0) continue;
            ++ways;
            SCOPED_TRACE("way out of " + std::to_string(row.area) + "/" + std::to_string(row.room) + " to " +
                         std::to_string(o.to.area) + "/" + std::to_string(o.to.room));
            const RoomRow* target = FindStarterRoom(o.to.area, o.to.room);
            ASSERT_NE(target, nullptr);
            const StagePlan plan = PlanOf(*target);
            EXPECT_TRUE(InsideFloor(plan, o.arrival.x, o.arrival.z)) << o.arrival.x << ", " << o.arrival.z;
            for (const RoomObject& there : RoomFileOf(o.to.area, o.to.room).objects) {
                if (!IsObjectKind(there.kind, AreaObjectKind::WalkInWarp)) continue;
                const bool touching = std::abs(there.at.x - o.arrival.x) <= 400.0f && std::abs(there.at.z - o.arrival.z) <= 400.0f;
                EXPECT_FALSE(touching) << "arrives on the exit at " << there.at.x << ", " << there.at.z;
            }
        }
    }
    EXPECT_GT(ways, 60);
}

// The faces of one frame of a stage's text, each with its material's name and its corners in
// world units.
struct FrameFace {
    std::string material;
    std::vector<WorldPoint> corners;
    WorldPoint Middle() const {
        WorldPoint m;
        for (const WorldPoint& p : corners) m = m + p * (1.0f / static_cast<float>(corners.size()));
        return m;
    }
    // The face lies level and faces up (its corners clockwise seen from above).
    bool FacesUp() const {
        const WorldPoint a = corners[0], b = corners[1], c = corners[2];
        const float ny = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
        bool level = true;
        for (const WorldPoint& p : corners) level = level && std::abs(p.y - a.y) < 1.0f;
        return level && ny > 0.0f;
    }
    // Neither level nor upright along x or z: the side of something round.
    bool Slanted() const {
        const WorldPoint a = corners[0], b = corners[1], c = corners[2];
        const WorldPoint u = b - a, v = c - a;
        const float nx = u.y * v.z - u.z * v.y, ny = u.z * v.x - u.x * v.z, nz = u.x * v.y - u.y * v.x;
        const float n = std::sqrt(nx * nx + ny * ny + nz * nz);
        const float most = std::max({std::abs(nx), std::abs(ny), std::abs(nz)});
        return n > 0.0f && most < 0.99f * n;
    }
};
std::vector<FrameFace> FrameFaces(const std::string& stage, const std::string& frame, float scale) {
    std::vector<std::string> names;
    std::istringstream materials(stage.substr(stage.find("Material ")));
    std::string line;
    std::getline(materials, line);
    while (std::getline(materials, line) && line.find('}') == std::string::npos) {
        const std::size_t open = line.find('"') + 1;
        names.push_back(line.substr(open, line.find('"', open) - open));
    }
    std::vector<FrameFace> out;
    std::istringstream in(stage.substr(stage.find("Object \"" + frame + "\"")));
    std::string word;
    int vertices = 0, faces = 0;
    in >> word >> word >> word >> word >> word >> word >> word >> word >> vertices >> word;  // Object "f" { depth n visible 15 vertex n {
    std::vector<WorldPoint> v(static_cast<std::size_t>(vertices));
    for (WorldPoint& p : v) {
        in >> p.x >> p.y >> p.z;
        p = p * scale;
    }
    in >> word >> word >> faces >> word;  // } face n {
    for (int f = 0; f < faces; ++f) {
        std::string corners, rest;
        in >> corners;
        std::getline(in, rest);
        const std::size_t open = rest.find("V(") + 2, material = rest.find("M(");
        std::istringstream ids(rest.substr(open, rest.find(')', open) - open));
        FrameFace face;
        if (material != std::string::npos) face.material = names.at(static_cast<std::size_t>(std::stoi(rest.substr(material + 2))));
        for (int id = 0; ids >> id;) face.corners.push_back(v.at(static_cast<std::size_t>(id)));
        out.push_back(std::move(face));
    }
    return out;
}

// The level faces and the faces lying on a ramp in one frame of a stage's text: the heights of
// level faces whose middle is over the ramp (with their widths added up per height), and the
// width of the faces that lie on the slope.
struct RampFaces {
    std::map<int, float> levelWidthAt;
    float onSlopeWidth = 0.0f;
};
RampFaces FacesOverRamp(const std::string& stage, const std::string& frame, float scale, const Terrace& t) {
    RampFaces out;
    const float foot = t.z0 - t.ramp;
    const auto slope = [&](const WorldPoint& p) { return t.y * (p.z - foot) / t.ramp; };
    for (const FrameFace& face : FrameFaces(stage, frame, scale)) {
        const std::vector<WorldPoint>& c = face.corners;
        float x0 = c[0].x, x1 = c[0].x, zMid = 0.0f, xMid = 0.0f;
        bool level = true, onSlope = true;
        for (const WorldPoint& p : c) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            zMid += p.z / static_cast<float>(c.size());
            xMid += p.x / static_cast<float>(c.size());
            level = level && std::abs(p.y - c[0].y) < 2.0f;
            onSlope = onSlope && p.z >= foot - 2.0f && p.z <= t.z0 + 2.0f && std::abs(p.y - slope(p)) < 2.0f;
        }
        if (xMid <= t.x0 || xMid >= t.x1 || zMid <= foot || zMid >= t.z0) continue;
        if (level && c[0].y > 1.0f && c[0].y < t.y - 1.0f) out.levelWidthAt[static_cast<int>(std::lround(c[0].y))] += x1 - x0;
        else if (onSlope && !level) out.onSlopeWidth += x1 - x0;
    }
    return out;
}

// The stairs rooms' ramp is drawn as a flight of steps, each tread level across the lane, while
// she walks and the camera rests on the ramp itself: the collision and camera frames keep the
// slope and have no step on it.
TEST(WestRoomFiles, TheStairsAreDrawnAsStepsOverTheRampSheWalks) {
    const RoomRow* row = FindStarterRoom(31, 5);
    ASSERT_NE(row, nullptr);
    const StagePlan stagePlan = PlanOf(*row);
    const StagePlan* plan = &stagePlan;
    const Terrace& t = plan->terrace;
    const float width = t.x1 - t.x0;
    const std::string stage = StageTextOf(*row);
    struct Row {
        std::string frame;
        bool steps;
    };
    for (const Row& row : {Row{plan->frameName, true}, Row{"atari", false}, Row{"cam", false}}) {
        SCOPED_TRACE(row.frame);
        const RampFaces faces = FacesOverRamp(stage, row.frame, plan->scale, t);
        int treads = 0;
        for (const auto& [y, w] : faces.levelWidthAt) treads += w >= width - 1.0f ? 1 : 0;
        if (row.steps) {
            EXPECT_GE(treads, 8);
            EXPECT_EQ(faces.onSlopeWidth, 0.0f) << "the paved slope still shows";
        } else {
            EXPECT_EQ(treads, 0);
            EXPECT_GE(faces.onSlopeWidth, width - 1.0f);
        }
    }
}

// Each face of a frame as the name of its material and the box its corners span.
struct FaceBounds {
    std::string material;
    WorldPoint lo, hi;
    WorldPoint Middle() const { return (lo + hi) * 0.5f; }
};
std::vector<FaceBounds> FrameBounds(const std::string& stage, const std::string& frame, float scale) {
    std::vector<FaceBounds> out;
    for (const FrameFace& face : FrameFaces(stage, frame, scale)) {
        FaceBounds b{face.material, {1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
        for (const WorldPoint& p : face.corners) {
            b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
            b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
        }
        out.push_back(b);
    }
    return out;
}

// The banquet hall's low tables are laid for the feast: on the top of every table she meets
// (a level face of the collision frame at table height) stand trays, dishes and flasks, and
// cushions lie on the floor along both its long sides; the aisle down the middle stays clear.
TEST(WestRoomFiles, TheBanquetTablesAreLaidWithCushionsOnBothSides) {
    const RoomRow* row = FindStarterRoom(31, 17);
    ASSERT_NE(row, nullptr);
    const StagePlan stagePlan = PlanOf(*row);
    const StagePlan* plan = &stagePlan;
    const std::string stage = StageTextOf(*row);
    std::vector<FaceBounds> tops;
    for (const FaceBounds& f : FrameBounds(stage, "atari", plan->scale)) {
        if (f.lo.y == f.hi.y && f.lo.y > 100.0f && f.lo.y < 600.0f) tops.push_back(f);
    }
    ASSERT_GE(tops.size(), 8u);
    const std::vector<FaceBounds> props = FrameBounds(stage, "props", plan->scale);
    for (const FaceBounds& top : tops) {
        SCOPED_TRACE("the table at " + std::to_string(top.Middle().x) + ", " + std::to_string(top.Middle().z));
        const auto along = [&](const FaceBounds& f) { return f.Middle().x > top.lo.x && f.Middle().x < top.hi.x; };
        int trays = 0, porcelain = 0, before = 0, behind = 0;
        for (const FaceBounds& f : props) {
            if (!along(f)) continue;
            const float z = f.Middle().z;
            const bool on = z > top.lo.z && z < top.hi.z && f.lo.y >= top.lo.y - 1.0f;
            trays += on && f.material == "tray" ? 1 : 0;
            porcelain += on && f.material == "porcelain" ? 1 : 0;
            if (f.material != "cushion" || f.hi.y > 150.0f) continue;
            before += z < top.lo.z && z > top.lo.z - 800.0f ? 1 : 0;
            behind += z > top.hi.z && z < top.hi.z + 800.0f ? 1 : 0;
        }
        EXPECT_GE(trays, 10) << "fewer than two trays";
        EXPECT_GE(porcelain, 30) << "hardly a dish on it";
        EXPECT_GE(before, 5) << "no cushion before it";
        EXPECT_GE(behind, 5) << "no cushion behind it";
    }
    // The aisle between the two columns of tables: whatever is drawn low in it stands inside
    // a solid she meets there (the lanterns' posts).
    const StageParts& parts = PartsOfStage(*row);
    float aisleWest = -1e9f, aisleEast = 1e9f;
    for (const Solid& s : parts.solids) {
        if (s.shape || s.fitting == kPieceFitting) continue;
        if (s.hi.x <= 0.0f) aisleWest = std::max(aisleWest, s.hi.x);
        else aisleEast = std::min(aisleEast, s.lo.x);
    }
    for (const FaceBounds& f : props) {
        if (f.lo.x < aisleWest || f.hi.x > aisleEast || f.lo.y >= 2000.0f) continue;
        const bool inASolid = std::any_of(parts.solids.begin(), parts.solids.end(), [&](const Solid& s) {
            return !s.shape && f.lo.x >= s.lo.x - 1 && f.hi.x <= s.hi.x + 1 && f.lo.z >= s.lo.z - 1 && f.hi.z <= s.hi.z + 1;
        });
        EXPECT_TRUE(inASolid) << f.material << " in the aisle at " << f.Middle().x << ", " << f.Middle().z;
    }
}

// The warehouse's stacks and its shelf are drawn as goods, each within the very box she
// collides with: many separate pieces (a crate or a jar by its top, a bale lying on its side by
// its eight round sides), bales and barrels among the crates, and nothing out of the box.
TEST(WestRoomFiles, TheWarehouseStacksAreGoodsInsideTheirBoxes) {
    const RoomRow* row = FindStarterRoom(31, 7);
    ASSERT_NE(row, nullptr);
    const StagePlan stagePlan = PlanOf(*row);
    const StagePlan* plan = &stagePlan;
    const std::vector<FrameFace> props = FrameFaces(StageTextOf(*row), "props", plan->scale);
    // The stage's own solids: the stacks of goods and, long along the far wall, the shelf.
    struct Stack {
        WorldPoint lo, hi;
        int pieces;
        bool shelf;
    };
    std::vector<Stack> stacks;
    for (const Solid& s : PartsOfStage(*row).solids) {
        if (s.shape || s.fitting == kPieceFitting) continue;
        const bool shelf = s.hi.z - s.lo.z > 3.0f * (s.hi.x - s.lo.x);
        stacks.push_back({s.lo, s.hi, shelf ? 30 : 6, shelf});
    }
    ASSERT_EQ(stacks.size(), 7u);
    int slantedInStacks = 0;
    for (const Stack& s : stacks) {
        SCOPED_TRACE("stack at " + std::to_string(s.lo.x) + ", " + std::to_string(s.lo.z));
        int tops = 0, slanted = 0;
        for (const FrameFace& f : props) {
            const WorldPoint c = f.Middle();
            if (c.x < s.lo.x || c.x > s.hi.x || c.z < s.lo.z || c.z > s.hi.z) continue;
            tops += f.FacesUp() ? 1 : 0;
            slanted += f.Slanted() ? 1 : 0;
            for (const WorldPoint& p : f.corners) {
                EXPECT_TRUE(p.x >= s.lo.x - 1 && p.x <= s.hi.x + 1 && p.y >= -1 && p.y <= s.hi.y + 1 && p.z >= s.lo.z - 1 &&
                            p.z <= s.hi.z + 1)
                    << f.material << " at " << p.x << ", " << p.y << ", " << p.z;
            }
        }
        EXPECT_GE(tops + slanted / 8, s.pieces);
        if (!s.shelf) slantedInStacks += slanted;
    }
    EXPECT_GE(slantedInStacks, 100) << "no bales or barrels among the crates";
}

// The courtyard (31/8) is a garden round a clear middle: in each corner a pine's trunk and a
// stone lantern's head, and no drawn piece in the square where the oni is fought.
TEST(WestRoomFiles, TheCourtyardGardenKeepsToTheCornersAndWalls) {
    const RoomRow* row = FindStarterRoom(31, 8);
    ASSERT_NE(row, nullptr);
    const StagePlan stagePlan = PlanOf(*row);
    const StagePlan* plan = &stagePlan;
    const std::vector<FrameFace> props = FrameFaces(StageTextOf(*row), "props", plan->scale);
    constexpr float kCorner = 2500.0f;
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
            SCOPED_TRACE("corner " + std::to_string(sx) + ", " + std::to_string(sz));
            int trunk = 0, lanternHead = 0;
            for (const FrameFace& f : props) {
                const WorldPoint c = f.Middle();
                const bool inX = sx < 0 ? c.x < plan->x0 + kCorner : c.x > plan->x1 - kCorner;
                const bool inZ = sz < 0 ? c.z < plan->z0 + kCorner : c.z > plan->z1 - kCorner;
                if (!inX || !inZ) continue;
                trunk += f.material == "bark" ? 1 : 0;
                lanternHead += f.material == "granite" && c.y > 700.0f ? 1 : 0;
            }
            EXPECT_GT(trunk, 0);
            EXPECT_GT(lanternHead, 0);
        }
    }
    for (const FrameFace& f : props) {
        for (const WorldPoint& p : f.corners) {
            const bool middle = p.x > plan->x0 + kCorner && p.x < plan->x1 - kCorner && p.z > plan->z0 + kCorner &&
                                p.z < plan->z1 - kCorner;
            EXPECT_FALSE(middle) << f.material << " at " << p.x << ", " << p.z;
        }
    }
}

// Every page of the west event files fits a stored line and shows exactly its two rows.
TEST(WestRoomFiles, EventPagesKeepTheirTwoRows) {
    std::set<std::int32_t> numbers;
    for (const auto files : {VillageEventFiles(), BackstreetEventFiles()}) {
        for (const EventFileRow& file : files) {
            EXPECT_TRUE(numbers.insert(file.number).second);
            EXPECT_GE(file.number, 300);
            EXPECT_LE(file.number, 349);
            for (const std::string& line : EventFileLines(file.rows)) {
                SCOPED_TRACE(line);
                const auto marks = ExpectTwoRowPage(line);
                if (!marks) continue;
                EXPECT_LE(marks->firstRowUnits, 30);  // the first row fits the window
                EXPECT_LE(line.size() - 8 - 2 * marks->firstRowUnits - 4, 62u);  // and the second
            }
        }
    }
}

}  // namespace

