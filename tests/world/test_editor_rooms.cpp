// The rooms made with the map editor as area entry builds them: grid size, look, music,
// models, placement, starting enemies and the one story side effect.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "devtools/editor_state.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/test_model_fixtures.h"
#include "story/lookup_result.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_entry.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_catalogue.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/scenery_models.h"

namespace {

// Entry either resets her position or leaves it alone. Its x of 5 differs from the 0 of a reset,
// so the tests can tell which happened.
const Vec3 kStart{5.0f, 6.0f, 7.0f};

// Every test runs with its own temporary folder as the game folder, so a model file exists there
// only if the test writes it. TearDown deletes the models and clears the folder setting while
// folder_ still exists, since members are destroyed after it.
class EditorRoomsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // Tests also call this halfway through, to start a second entry from fresh state. The start
    // position is set after ResetGameState so that the reset cannot overwrite it.
    static void Reset() {
        ResetGameState();
        SystemSettings = {};
        DefinitionSpawns = {};
        PlayerRecord.position = kStart;
    }
    // EnterArea takes no arguments: the room comes from lmap and smap, so both must be set first.
    // Any other state a test needs, such as srpg or CurrentPageId, must also be in place before
    // this call.
    static void Enter(std::int32_t area, std::int32_t room) {
        lmap = area;
        smap = room;
        EnterArea();
    }

    TempFolder folder_;
};

TEST_F(EditorRoomsTest, QuietTownTakesItsLookModelsAndEnemies) {
    Enter(200, 0);
    EXPECT_EQ(MapSize, 20);
    EXPECT_EQ(MapOriginOffset, 10000);
    EXPECT_EQ(WallMethod, 30);
    EXPECT_EQ(RoomParticleMode, 1);
    EXPECT_EQ(RoomFogPreset, 10);
    EXPECT_EQ(FogPreset, 10);
    EXPECT_STREQ(RoomNameJp, "１―Ａ　静かな街");
    EXPECT_STREQ(RoomNameEn, "????????");
    EXPECT_EQ(BgmRequest, 50);
    const std::array<std::int32_t, 5> feet{30, 35, 49, 49, 22};
    EXPECT_EQ(FootSoundTable, feet);
    // Far view, item box, prop set A, both large objects and the box; no mob.
    EXPECT_EQ(ModelCacheIds[0], 101);
    EXPECT_EQ(ModelCacheIds[1], 3);
    EXPECT_EQ(ModelCacheIds[2], 54);
    EXPECT_EQ(ModelCacheIds[5], 101);
    EXPECT_EQ(ModelCacheIds[6], 101);
    EXPECT_EQ(ModelCacheIds[7], 1);
    EXPECT_EQ(ModelCacheIds[8], 0);
    // Her position is reset: the arrival places her when it has a point.
    EXPECT_EQ(PlayerRecord.position.x, 0.0f);
    // The reset position is not the origin: z becomes 1 while x becomes 0.
    EXPECT_EQ(PlayerRecord.position.z, 1.0f);
    EXPECT_EQ(DefinitionSpawns.count, 8);
    EXPECT_EQ(DefinitionSpawns.kind[0], 71);
    EXPECT_EQ(DefinitionSpawns.y[0], 200.0f);
    EXPECT_EQ(DefinitionSpawns.kind[4], 73);
    EXPECT_EQ(DefinitionSpawns.facing[4], 90);
    // Index 7 is the last of the 8 spawns counted above.
    EXPECT_EQ(DefinitionSpawns.x[7], 10500.0f);

    // Under the title page the same room plays track 4.
    Reset();
    // Set after Reset and before Enter, because the track is chosen during entry: 50 normally, 4
    // with this page.
    CurrentPageId = 60;
    Enter(200, 0);
    EXPECT_EQ(BgmRequest, 4);
}

TEST_F(EditorRoomsTest, RoomsOfTheTable) {
    struct Case {
        std::int32_t area, room;
        std::int8_t mapSize;
        std::int32_t origin;
        const char* jp;
        std::int32_t music;
        std::int8_t fog;
        std::array<std::int32_t, 4> feet;
        float heroineX;
        int spawns;
    };
    // A heroineX of 0 marks a room that resets her position, kStart.x one that leaves it, as both
    // rows of area 202 do. Room 7 of that area shows the placeholder name but still has its own
    // music 56 and fog 22, unlike a room without a row, which gets 1 and 1.
    const Case cases[] = {
        {200, 4, 20, 10000, "１―Ｅ　ねむね城", 51, 16, {30, 35, 49, 49}, 0.0f, 0},
        {200, 5, 0, 0, "１BOSS　ねむねの庭", 23, 12, {30, 35, 49, 49}, 0.0f, 1},
        {200, 11, 0, 0, "ねむね城　広間", 50, 12, {30, 35, 49, 49}, 0.0f, 0},
        {202, 1, 0, 0, "２－Ｂ　灼熱の谷", 56, 22, {30, 35, 0, 0}, kStart.x, 0},
        {202, 7, 0, 0, "？？？？？？？？", 56, 22, {30, 35, 0, 0}, kStart.x, 0},
        {209, 0, 20, 10000, "異界Ａ　？？？", 40, 13, {48, 48, 30, 35}, 0.0f, 1},
        {209, 1, 0, 0, "異界Ｂ　？？？", 40, 13, {48, 48, 30, 35}, 0.0f, 0},
        {215, 0, 0, 0, "自室", 23, 0, {30, 35, 0, 0}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " room " << c.room);
        Reset();
        Enter(c.area, c.room);
        EXPECT_EQ(MapSize, c.mapSize);
        EXPECT_EQ(MapOriginOffset, c.origin);
        EXPECT_STREQ(RoomNameJp, c.jp);
        EXPECT_EQ(BgmRequest, c.music);
        EXPECT_EQ(RoomFogPreset, c.fog);
        // Only the first four entries are compared; the fifth is checked for room 0 of area 200
        // alone.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(FootSoundTable[i], c.feet[i]);
        EXPECT_EQ(PlayerRecord.position.x, c.heroineX);
        EXPECT_EQ(DefinitionSpawns.count, c.spawns);
    }
}

// Both rooms load the same model text, so the scales 5 and 10 come from the room and not from the
// file. Each file must be written before the entry that loads it.
TEST_F(EditorRoomsTest, StageModelAtItsScale) {
    folder_.write("map/imap15/jisitu.mqo", MqoModelText);
    Enter(215, 0);
    ASSERT_EQ(IsModelHandleValid(AreaModelHandles.stage), 1);
    EXPECT_EQ(GetModelScale(AreaModelHandles.stage).y, 5.0f);

    Reset();
    folder_.write("map/imap09/209_01.mqo", MqoModelText);
    Enter(209, 1);
    ASSERT_EQ(IsModelHandleValid(AreaModelHandles.stage), 1);
    EXPECT_EQ(GetModelScale(AreaModelHandles.stage).y, 10.0f);
}

// The value is raised, never lowered: 3 becomes 10 in srpg[1], while 12 in srpg[0] stays. srpg[2]
// also holds 3 and keeps it, which shows that the raise stops before index 2.
TEST_F(EditorRoomsTest, MazeTownRaisesTheFirstDistrictsToTen) {
    srpg[0] = 12;
    srpg[1] = 3;
    srpg[2] = 3;
    Enter(200, 3);
    EXPECT_EQ(srpg[0], 12);
    EXPECT_EQ(srpg[1], 10);
    EXPECT_EQ(srpg[2], 3);

    Reset();
    srpg[1] = 3;
    // The neighbouring room leaves the same 3 alone, so the raise belongs to room 3 and not to the
    // whole area.
    Enter(200, 2);
    EXPECT_EQ(srpg[1], 3);
}

TEST_F(EditorRoomsTest, RoomsWithoutARowKeepTheEntryDefaults) {
    // The first element names its pair type so that the bare braces after it can convert to the
    // same type.
    for (const auto& [area, room] : {std::pair<int, int>{210, 0}, {201, 3}, {202, 10}, {209, 2}}) {
        SCOPED_TRACE(testing::Message() << "area " << area << " room " << room);
        Reset();
        Enter(area, room);
        EXPECT_STREQ(RoomNameJp, "？？？？？？？？");
        EXPECT_EQ(BgmRequest, 1);
        EXPECT_EQ(RoomFogPreset, 1);
        EXPECT_EQ(WallMethod, 0);
        EXPECT_EQ(MapSize, 0);
        EXPECT_EQ(ModelCacheIds[1], 1);  // area entry's item box
        // -1 means that no stage model was loaded.
        EXPECT_EQ(AreaModelHandles.stage, -1);
        EXPECT_EQ(PlayerRecord.position.x, kStart.x);
        EXPECT_EQ(DefinitionSpawns.count, 0);
    }
    // The area's footsteps hold in every room of it.
    Reset();
    // Room 2 has no row, yet it gets the same 48 and 35 that rooms 0 and 1 of area 209 have in the
    // table test.
    Enter(209, 2);
    EXPECT_EQ(FootSoundTable[0], 48);
    EXPECT_EQ(FootSoundTable[3], 35);
}

}  // namespace
