// The shrine, its corrupted twin, the last road and its stage (areas 32 to 35) on the whole
// starter folder: every room loads its stage, frames, scenery and object file without a
// missing file and holds her on its floor at each arrival the road and the joins give; the
// story's triggers move srpg[7] through every value the rooms, objects and pages test; the
// event pages keep their two rows. With KELVANE_EAST_SHOTS set to a folder, the tour saves
// pictures of every room there, from each arrival and from the room's middle (a middle clear
// of the figures standing in the room).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "make-starter-data/world/events.h"
#include "make-starter-data/world/east/east.h"
#include "make-starter-data/world/room_builder.h"
#include "make-starter-data/world/room_table.h"
#include "room_ways.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/event_pages.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/screenshots.h"
#include "support/starter_folder.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

namespace fs = std::filesystem;

class EastWorldTest : public GameFixture {
protected:
    static fs::path Game() { return StarterFolder(); }
    void SetUp() override {
        const fs::path game = StarterFolderWithoutSaves();
        ASSERT_FALSE(game.empty()) << "the starter folder was not written";
        testing::internal::CaptureStderr();
        capturing_ = true;
        StartGame(game);
    }
    void TearDown() override {
        if (capturing_) Said();
        GameFixture::TearDown();
    }
    std::string Said() {
        capturing_ = false;
        return testing::internal::GetCapturedStderr();
    }

    // The room entered through the game's own room change, arriving at `at` facing `facing`
    // with srpg[7] at `story`; frames until the curtain has lifted.
    void Enter(std::int32_t area, std::int32_t room, Vec3 at, std::int8_t facing, std::int8_t story) {
        srpg[kDistrictShortEpisode] = story;
        AskRoomChange(area, room, at.x, at.y, at.z, facing);
        Frame();
        for (int i = 0; i < 40 && (TransitionType != 0 || PlayerControlLock > 0); ++i) Frame();
    }

    bool capturing_ = false;
};

// The east's rooms: the rows of areas 32 to 35.
bool InTheEast(std::int32_t area) { return area >= 32 && area <= 35; }

// How near a standing figure the picture from a room's middle may put her: her and the figure's
// bodies with room between, so that the two never show as one.
constexpr float kFigureClearance = 400.0f;
// Where the middle's picture steps to when a figure stands there (on the last road the onmyoji
// stands on the road's middle): this far south, toward where she came in.
constexpr float kStepSouth = 1500.0f;
// And this far west when a standing figure ahead is on her line of sight.
constexpr float kStepAside = 1000.0f;

TEST_F(EastWorldTest, EveryRoomLoadsItsStageAndFilesAndHoldsHerAtEachArrival) {
    const fs::path shots = ScreenshotFolder("KELVANE_EAST_SHOTS");
    NewGameThroughItsOpening();
    WaitForCooldown();
    // Every way into an east room the road and the joins give (the west's into 32/0, the field
    // map's spot into 32/1), with the story value of that moment.
    std::set<std::pair<std::int32_t, std::int32_t>> entered;
    for (const WayIn& a : WaysIn()) {
        if (!InTheEast(a.area)) continue;
        SCOPED_TRACE("area " + std::to_string(a.area) + " room " + std::to_string(a.room) + " at z " + std::to_string(a.at.z));
        // Hold the story still so that no trigger of the room moves her on.
        Enter(a.area, a.room, {a.at.x, a.at.y, a.at.z}, static_cast<std::int8_t>(a.facing), a.story);
        ASSERT_EQ(lmap, a.area);
        ASSERT_EQ(smap, a.room);
        entered.insert({a.area, a.room});
        const int stage = AreaModelHandles.stage;
        ASSERT_NE(stage, -1);
        EXPECT_GE(RoomModelFrames.collisionFrame, 0);
        EXPECT_GE(RoomModelFrames.camm_d, 0);
        EXPECT_NE(RoomModelFrames.lampFrame, 0);
        EXPECT_NE(RoomModelFrames.gradeFrame, 0);
        const RoomFileContents file = RoomFileOf(a.area, a.room);
        EXPECT_EQ(BoxVolumes.count, static_cast<std::int32_t>(file.boxes.size()));
        EXPECT_EQ(PlacedPieces.count, static_cast<std::int32_t>(file.pieces.size()));
        int objects = 0;
        for (int i = 0; i < kAreaObjectRows; ++i) objects += AreaObjects.loadedKind[i] > 0 ? 1 : 0;
        EXPECT_GT(objects, 0);
        // A second of play: she stands where she arrived, on the floor.
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_NEAR(PlayerRecord.position.y, a.at.y, 1.0f);
        EXPECT_NEAR(PlayerRecord.position.z, a.at.z, 400.0f);  // the enemies may push her
        EXPECT_EQ(lmap, a.area);
        EXPECT_EQ(smap, a.room);
        if (!shots.empty()) {
            SaveScreenshot(shots / ("east-" + std::to_string(a.area) + "-" + std::to_string(a.room) + "-" +
                                    std::to_string(static_cast<int>(a.at.z)) + ".png"));
        }
        // An event the arrival started (the goddess's, at 35/0's trigger) is read through, so
        // that its window does not stay open over the rooms and pictures after it.
        if (EventState != 0) ReadEventThrough();
    }
    // The pictures from the middle of each room's floor, looking north: she stands there alone,
    // clear of every figure the room puts in at its story value (a step south where one stands),
    // and off the line to any figure standing ahead (on the last road the onmyoji stands on the
    // road's middle, and the goddess on her stage: from behind the heroine on that line the
    // onmyoji's white robe, purple skirt and black hat stand on the heroine's head, and the two
    // read as one figure; a step aside where one stands there).
    for (const RoomRow& row : EastRoomRows()) {
        SCOPED_TRACE("the middle of " + std::to_string(row.area) + "/" + std::to_string(row.room));
        const StagePlan plan = PlanOf(row);
        const std::int8_t story = ProgressIn(row.area, row.room);
        Vec3 at{(plan.x0 + plan.x1) * 0.5f, 0.0f, (plan.z0 + plan.z1) * 0.5f};
        const auto nearestFigure = [&] {
            float nearest = 1e30f;
            for (int i = 0; i < kEnemySlotCount; ++i) {
                if (EnemySlots.kind[i] != 0) nearest = std::min(nearest, std::hypot(EnemySlots.x[i] - at.x, EnemySlots.z[i] - at.z));
            }
            return nearest;
        };
        // The nearest sideways distance of a standing figure ahead of her.
        const auto nearestAhead = [&] {
            float nearest = 1e30f;
            for (int i = 0; i < kEnemySlotCount; ++i) {
                if (EnemySlots.kind[i] != 0 && EnemySlots.storyCharacter[i] == 1 && EnemySlots.z[i] > at.z)
                    nearest = std::min(nearest, std::fabs(EnemySlots.x[i] - at.x));
            }
            return nearest;
        };
        Enter(row.area, row.room, at, 8, story);
        for (int step = 0; step < 3 && (nearestFigure() < kFigureClearance || nearestAhead() < kFigureClearance);
             ++step) {
            if (nearestFigure() < kFigureClearance) at.z -= kStepSouth;
            if (nearestAhead() < kFigureClearance) at.x -= kStepAside;
            Enter(row.area, row.room, at, 8, story);
        }
        EXPECT_GE(nearestFigure(), kFigureClearance) << "she stands on a figure";
        EXPECT_GE(nearestAhead(), kFigureClearance) << "a figure stands on her line of sight";
        if (shots.empty()) continue;
        for (int i = 0; i < 60; ++i) Frame();
        SaveScreenshot(shots / ("east-" + std::to_string(row.area) + "-" + std::to_string(row.room) + "-middle.png"));
    }
    EXPECT_EQ(entered.size(), EastRoomRows().size());
    // No file these rooms name is missing, except what other parts of the starter data write:
    // music (the west's), the far view 8 of 34/0 (the west's, shared with 30/1) and the
    // enemies' models (the characters').
    const std::string said = Said();
    for (std::size_t at = said.find("not found: "); at != std::string::npos; at = said.find("not found: ", at + 1)) {
        const std::size_t lineStart = said.rfind('\n', at) == std::string::npos ? 0 : said.rfind('\n', at) + 1;
        const std::string room = said.substr(lineStart, 8);
        if (room != "area 32," && room != "area 33," && room != "area 34," && room != "area 35,") continue;
        const std::string list = said.substr(at + 11, said.find('\n', at) - at - 11);
        for (std::size_t from = 0; from < list.size();) {
            const std::size_t comma = list.find(", ", from);
            const std::string path = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            const bool others = path.rfind(".\\mmusic\\", 0) == 0 || path.rfind(".\\menemy\\", 0) == 0 ||
                                path == ".\\map\\ennkei\\eyama1.mqo";
            EXPECT_TRUE(others) << path;
            from = comma == std::string::npos ? list.size() : comma + 2;
        }
    }
}

// The story gates as the game reads them at entry: which room the walk-in warp at the room's
// north end leads to, and whether the corrupted guardian stands on its stage, by the story value
// she enters with (coming in from the room `from`).
struct Gate {
    std::int32_t area, room;
    const char* from;
    std::int8_t story;
    std::int32_t northArea, northRoom;  // where the warp at the north end leads (-1: none)
    int enemies;  // enemy slots in use once she is in
};
constexpr Gate kGates[] = {
    {32, 3, "32/2", 41, 32, 4, 0},    // before the stone stage's fight is won
    {32, 3, "32/2", 54, 32, 4, 0},
    {32, 3, "33/0", 55, 33, 0, 0},    // after it, the gate opens on the twin
    {32, 3, "33/0", 60, 33, 0, 0},
    {33, 3, "33/2", 62, 33, 4, 0},    // before the corrupted guardian's fight
    {33, 3, "33/4", 63, 35, 0, 0},    // after it, onto the goddess's stage
    {33, 4, "33/3", 62, -1, -1, 1},   // the corrupted guardian at 62 only
    {33, 4, "33/3", 64, -1, -1, 0},
};
// The way into (area, room) from the room `from`.
WayIn WayFrom(std::int32_t area, std::int32_t room, const std::string& from) {
    for (const WayIn& way : WaysInto(area, room)) {
        if (way.from.find(from) != std::string::npos) return way;
    }
    ADD_FAILURE() << "no way into " << area << "/" << room << " from " << from;
    return {};
}
// The z of the walk-in warps at the north end of the room (its row's northmost).
float NorthEnd(std::int32_t area, std::int32_t room) {
    float north = -1e30f;
    for (const RoomObjectRow& o : FindStarterRoom(area, room)->objects) {
        if (o.kind == AreaObjectKind::WalkInWarp) north = std::max(north, o.at.z);
    }
    return north;
}

TEST_F(EastWorldTest, ExitsAndTheCorruptedGuardianFollowTheStoryValue) {
    NewGameThroughItsOpening();
    WaitForCooldown();
    for (const Gate& g : kGates) {
        SCOPED_TRACE("area " + std::to_string(g.area) + " room " + std::to_string(g.room) + " at story " +
                     std::to_string(g.story));
        const WayIn way = WayFrom(g.area, g.room, g.from);
        Enter(g.area, g.room, {way.at.x, way.at.y, way.at.z}, 8, g.story);
        ASSERT_EQ(lmap, g.area);
        ASSERT_EQ(smap, g.room);
        const float northZ = NorthEnd(g.area, g.room);
        int north = 0;
        for (int i = 0; i < kAreaObjectRows; ++i) {
            if (!IsObjectKind(AreaObjects.wpp[i], AreaObjectKind::WalkInWarp) || AreaObjects.wpz[i] != northZ) continue;
            ++north;
            EXPECT_EQ(AreaObjects.wjm[i], g.northArea);
            EXPECT_EQ(AreaObjects.wjs[i], g.northRoom);
        }
        EXPECT_EQ(north, g.northArea < 0 ? 0 : 1);
        int enemies = 0;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) enemies += EnemySlots.kind[slot] != 0 ? 1 : 0;
        EXPECT_EQ(enemies, g.enemies);
    }
}

// The names the HUD shows at the top right, Japanese and English: the goddess's stage is the
// shrine's stone stage risen again and carries its Japanese name; it has no English name of its
// own, so English shows the unknown room's.
struct RoomName {
    std::int32_t area, room;
    std::int8_t story;
    const char* jp;
    const char* en;
};
constexpr RoomName kRoomNames[] = {
    {32, 4, 40, "時詠神社　石舞台", "Tokiyomi shrine  Stone stage"},
    {35, 0, 64, "時詠神社　石舞台", "????????"},
    {33, 4, 64, "　　禍津時詠神社", "Magatsu Tokiyomi shrine"},
};

TEST_F(EastWorldTest, TheStagesShowTheirNamesInEachLanguage) {
    NewGameThroughItsOpening();
    WaitForCooldown();
    for (const RoomName& n : kRoomNames) {
        SCOPED_TRACE("area " + std::to_string(n.area) + " room " + std::to_string(n.room));
        const WayIn way = FirstWayInto(n.area, n.room);
        Enter(n.area, n.room, {way.at.x, way.at.y, way.at.z}, 8, n.story);
        ASSERT_EQ(lmap, n.area);
        ASSERT_EQ(smap, n.room);
        EXPECT_STREQ(RoomNameJp, n.jp);
        EXPECT_STREQ(RoomNameEn, n.en);
    }
}

// Each value of srpg[7] that the rooms, their objects and the field map test is set by a
// trigger of the east rooms, and the chests keep to the east's numbers, each used once.
TEST(EastWorldFiles, TheStoryValuesAreEachSetAndTheChestsAreNumberedApart) {
    std::set<std::int32_t> set, chests;
    std::set<std::string> files;  // rooms above 42 share room 0's file
    int chestCount = 0;
    for (const RoomRow& row : EastRoomRows()) {
        if (!files.insert(RoomObjectFilePath(row.area, row.room)).second) continue;
        for (const RoomObject& o : RoomFileOf(row.area, row.room).objects) {
            if (IsObjectKindIn(o.kind, {AreaObjectKind::TriggerAnywhere, AreaObjectKind::TriggerAcrossZ,
                                        AreaObjectKind::TriggerOnceClear})) {
                set.insert(o.h);
            }
            if (IsChestKind(o.kind)) {
                ++chestCount;
                chests.insert(o.m);
                EXPECT_GE(o.m, kEastFirstChest);
                EXPECT_LE(o.m, kEastLastChest);
            }
        }
    }
    for (std::int32_t value : {36, 37, 40, 55, 60, 61, 62, 63, 64, 65, 66, 70, 72}) {
        EXPECT_TRUE(set.count(value)) << "srpg[7] " << value;
    }
    EXPECT_EQ(chests.size(), static_cast<std::size_t>(chestCount));
}

// Every page fits a stored line and shows exactly its two rows: no unit of the English text
// reads as a row or end marker.
TEST(EastWorldFiles, EventPagesKeepTheirTwoRows) {
    for (int number : {350, 351, 352}) {
        const auto lines = EventFileLinesOf(number);
        ASSERT_FALSE(lines.empty()) << number;
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            ExpectTwoRowPage(line);
        }
    }
}

}  // namespace
