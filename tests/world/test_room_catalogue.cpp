// The built-in rooms as area entry builds them: names, music, fog, limits, placement and
// models across the catalogue, the story variants, the chance picks, the rooms that turn
// into other rooms, and the rooms without a definition.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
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
#include "support/fixtures.h"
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

// A position that matches no placement in the tables below. ResetEverything puts the heroine here
// before entry, so a row that expects kStart shows that the room left her where she was, while
// rows such as {0, 0, 0} show a position the room wrote.
const Vec3 kStart{5.0f, 6.0f, 7.0f};

// Tests that enter several rooms call it again before each new case, because one entry leaves
// spawns, story bytes and counters that would leak into the next. Values a case seeds must be set
// after it and before Enter. Files written to the game folder are not removed here.
void ResetEverything() {
    ResetGameState();
    SystemSettings = {};
    DefinitionSpawns = {};
    PlayerRecord.position = kStart;
}

// Returns the kinds in spawn order, so comparing the result with a list checks number, order and
// kinds together. The count is a true number of entries: 0 gives an empty list.
std::vector<std::int32_t> SpawnedKinds() {
    std::vector<std::int32_t> kinds;
    for (int i = 0; i < DefinitionSpawns.count; ++i) kinds.push_back(DefinitionSpawns.kind[i]);
    return kinds;
}

// Puts the random cursors where the next roll of `mode` gives `want`.
bool AimRoll(int mode, int want) {
    // Tries all 16 * 17 = 272 cursor pairs and rolls each into slot 9, which serves as scratch
    // space, until one gives the wanted value.
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 17; ++b) {
            RandomCursor = {a, b};
            RollRandomValue(mode, 9);
            if (RandomSlots[9] == want) {
                // The trial roll has moved the cursors, so the pair is set again for the room to
                // roll from, and the scratch slot is cleared so that the trial leaves no trace in
                // it.
                RandomCursor = {a, b};
                RandomSlots[9] = 0;
                return true;
            }
        }
    }
    // No pair gives the value; the cursors are then left wherever the last trial put them. Callers
    // wrap the call in ASSERT_TRUE, so they stop instead of entering a room with an arbitrary
    // roll.
    return false;
}

// Runs each test against an empty temporary game folder, so a room finds a model file there only
// if the test wrote it first. gtest calls TearDown before it destroys the fixture, so the game
// folder setting is dropped while folder_ still exists.
class RoomCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEverything();
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // EnterArea takes no arguments: lmap and smap carry the destination and must be set first.
    // Entry may change smap, as the seal room and the looping street do, so tests read smap
    // afterwards to learn where she ended up.
    void Enter(std::int32_t area, std::int32_t room) {
        lmap = area;
        smap = room;
        EnterArea();
    }
    // A model file at the game path (".\dir\file") the room loads.
    void WriteModel(const std::string& gamePath) {
        // The same model text is written for whichever room asks, so tests tell rooms apart by
        // handle, scale and mesh visibility. The text needs at least two meshes, because the
        // rooftop check reads mesh 1.
        folder_.write(RelativeGamePath(gamePath), MqoModelText);
    }

    // One folder lasts for a whole test, not for one table row, so a file written for an earlier
    // row is still there when later rows enter.
    TempFolder folder_;
};

// Each row gives the state after entry, including what the room left alone. Limits that differ
// from {0, 9000, -9900, 99000, 99000, 99000, 99000} are the room's own: area 24 room 0 changes
// just two of them, 9000 to 7000 and the last 99000 to 4800.
TEST_F(RoomCatalogueTest, RoomsTakeTheirNamesMusicFogLimitsAndPlacement) {
    struct Case {
        std::int32_t area, room;
        const char* jp;
        const char* en;
        std::int32_t music;
        std::int8_t fog;
        std::array<float, 7> limits;  // after area entry (upper bounds filled in)
        Vec3 heroine;
        std::int8_t escapeLock;
    };
    // Not the zero vector: z is 1. Some rooms place her at (0, 0, 1) and others at (0, 0, 0), and
    // the exact comparison of each coordinate keeps the two apart.
    const Vec3 origin{0.0f, 0.0f, 1.0f};
    // The Japanese names are compared byte for byte, so the full-width spaces that pad them are
    // part of the expected value and must not be trimmed.
    const Case cases[] = {
        {1, 10, "篝古森駅東口　通路", "Zazezazodozi station east aisle", 1, 1,
         {0, 9000, -9900, 99000, 99000, 99000, 99000}, kStart, 2},
        {1, 0, "篝古森大通り　　", "Zazezazodozi Main street", 1, 32,
         {-50, 9000, -9900, 9900, 9900, 9900, 9900}, origin, 2},
        {2, 1, "篝古森媛神社　池", "Shrine pond", 5, 1,
         {0, 9000, -9900, 99000, 99000, 99000, 99000}, {0, 0, 0}, 0},
        {3, 0, "　　篝古森修練所", "Zazezazodozi Dojo", 11, 33,
         {0, 3000, -9900, 11900, 4400, 3800, 8900}, {3000, 0, -4000}, 0},
        {4, 7, "真王会本部１階　", "????????", 2, 1,
         {0, 9000, -9900, 99000, 99000, 99000, 99000}, {7000, 0, -6200}, 0},
        {5, 41, "鬼の飛び石", "Oni's stepping stone", 12, 1,
         {-250, 3000, -125, 99000, 99000, 99000, 99000}, {0, 0, 0}, 2},
        {5, 17, "鬼の飛び石", "Oni's stepping stone", 6, 1,
         {0, 3000, -125, 99000, 99000, 99000, 99000}, {0, 0, 0}, 2},
        {8, 41, "　参道　弐の鳥居", "Ni no Torii", 12, 4,
         {0, 9000, -200, 9900, -18100, 31900, 41900}, origin, 0},
        {12, 3, "蛍の草原　　　　", "Grassland of fireflies", 6, 5,
         {0, 9000, -9900, 14900, 32400, 14900, 32400}, {0, 0, 0}, 0},
        {20, 9, "zuv西の大回廊", "West connecting corridor", 7, 1,
         {0, 9000, -9900, 7400, 800, 7400, 800}, kStart, 0},
        {21, 5, "　　ガラスの回廊", "Corridor of glass", 7, 1,
         {0, 9000, -9900, 99000, 99000, 99000, 99000}, kStart, 2},
        {24, 0, "　zuv　王の間", "Ulvaren Queen's room", 21, 1,
         {0, 7000, -9900, 99000, 99000, 99000, 4800}, kStart, 0},
        {31, 25, "777777777777丁目", "777777777777 Chome", 3, 1,
         {0, 9000, -9900, 4350, 9750, 6250, 4250}, kStart, 2},
        {33, 2, "禍津時詠神社　参", "Magatsu Tokiyomi shrine 3", 8, 1,
         {0, 9000, -9900, 4900, 16400, 4900, 8800}, kStart, 2},
        {34, 3, "　　　　　　　　", "????????", 5, 1,
         {0, 9000, -9900, 99000, 99000, 99000, 99000}, kStart, 0},
        {35, 7, "時詠神社　石舞台", "????????", 5, 1,
         {0, 9000, -9900, 3000, 4750, 3000, 4750}, kStart, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " room " << c.room);
        ResetEverything();
        Enter(c.area, c.room);
        EXPECT_STREQ(RoomNameJp, c.jp);
        EXPECT_STREQ(RoomNameEn, c.en);
        EXPECT_EQ(BgmRequest, c.music);
        EXPECT_EQ(RoomFogPreset, c.fog);
        EXPECT_EQ(FogPreset, c.fog);
        EXPECT_EQ(RoomLimits, c.limits);
        EXPECT_EQ(PlayerRecord.position.x, c.heroine.x);
        EXPECT_EQ(PlayerRecord.position.y, c.heroine.y);
        EXPECT_EQ(PlayerRecord.position.z, c.heroine.z);
        EXPECT_EQ(EscapeLock, c.escapeLock);
    }
}

// Spot checks of settings that few rooms touch. Each block after the first resets the state
// itself, so that a value left by the previous room cannot satisfy the next check.
TEST_F(RoomCatalogueTest, FurtherSettingsOfSingleRooms) {
    // The shopping mall: shadow box and box cameras.
    Enter(1, 5);
    EXPECT_EQ(ShadowMap.mode, 2);
    EXPECT_EQ(RoomMarkerMode, 2);
    // The fountain battle: shadow off, battle timer, scenery ids of the town.
    ResetEverything();
    Enter(1, 28);
    EXPECT_EQ(ShadowMap.mode, -1);
    EXPECT_EQ(BattleTimerRun, 1);
    EXPECT_EQ(BgmRequest, 17);
    EXPECT_EQ(ModelCacheIds[0], 12);
    EXPECT_EQ(ModelCacheIds[2], 34);
    EXPECT_EQ(ModelCacheIds[3], 20);
    EXPECT_EQ(ModelCacheIds[4], 21);
    EXPECT_EQ(FarViewPresent, 1);
    // The shrine pond: a fixed-camera room with two zones.
    ResetEverything();
    Enter(2, 1);
    EXPECT_EQ(CameraZones.ccp, 1);
    EXPECT_EQ(CameraZones.ccy[0], 2000.0f);
    EXPECT_EQ(CameraZones.crx[0], 0.05f);
    EXPECT_EQ(CameraZones.crz[1], 2000.0f);
    // The fireflies' grassland: feet, quiet, no minimap.
    ResetEverything();
    Enter(12, 3);
    const std::array<std::int32_t, 5> feet{49, 49, 0, 0, 49};
    EXPECT_EQ(FootSoundTable, feet);
    EXPECT_EQ(RoomQuietMode, -1);
    EXPECT_EQ(NoMinimap, 1);
    EXPECT_EQ(RoomParticleMode, 1);
    // The corridor of glass: backdrop drawn at its own size, the zone eye along x, and the
    // skill counters of a guard room.
    ResetEverything();
    // Seeded with a nonzero value so that clearing shows: the room zeroes the first three counters
    // and leaves the fourth at 3.
    SkillUseCounters = {3, 3, 3, 3};
    Enter(21, 2);
    EXPECT_EQ(ZoneBackdropMode, 1);
    EXPECT_EQ(MoveBasis.zoneEye.x, 1.0f);
    EXPECT_EQ(MoveBasis.zoneEye.z, 0.0f);
    const std::array<std::int32_t, 4> cleared{0, 0, 0, 3};
    EXPECT_EQ(SkillUseCounters, cleared);
    // The stone stage: walls, row 3 progress, the held curtain.
    ResetEverything();
    AreaObjects.progressParam[3] = 1;  // survives the object file
    // Seeded to show that the room sets the transition type to 20 without touching the counter,
    // which stays at 5. The phase rooms further down differ: they set type 8 together with counter
    // 16.
    TransitionCounter = 5;
    Enter(35, 0);
    EXPECT_EQ(WallMethod, 3);
    EXPECT_EQ(AreaObjects.progressParam[3], 65);
    EXPECT_EQ(TransitionType, 20);
    EXPECT_EQ(TransitionCounter, 5);
    EXPECT_EQ(CameraDistance, 800.0f);
    // The caves: the camera stands back.
    ResetEverything();
    Enter(5, 0);
    EXPECT_EQ(CameraDistance, 1200.0f);
    EXPECT_EQ(CameraDistanceBase, 1200.0f);
    // The episode's shrine: the field-map cursor.
    ResetEverything();
    Enter(32, 2);
    EXPECT_EQ(FieldMapCursor.x, 416);
    EXPECT_EQ(FieldMapCursor.y, 124);
    EXPECT_EQ(ModelCacheIds[9], 30);
}

TEST_F(RoomCatalogueTest, TitleRoomsPlayTheTitleMusicOnlyUnderTheTitlePage) {
    struct Case {
        std::int32_t area, room;
        std::int8_t page;
        std::int32_t music;
    };
    // The music depends on both room and page. Area 1 room 10 gives 4 under page 60 and 1 under
    // page 0; page 61 is not enough for area 30 room 5, and area 1 room 1 stays at 1 even under
    // page 60.
    const Case cases[] = {{1, 10, 60, 4}, {1, 10, 0, 1}, {1, 0, 60, 4}, {30, 5, 60, 4},
                          {30, 5, 61, 1}, {1, 1, 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " room " << c.room);
        ResetEverything();
        CurrentPageId = c.page;
        Enter(c.area, c.room);
        EXPECT_EQ(BgmRequest, c.music);
    }
}

TEST_F(RoomCatalogueTest, StageModelsLoadAtTheirScale) {
    struct Case {
        std::int32_t area, room;
        const char* file;  // the file written (a .mv1 room reads the .mqo beside it)
        float scale;
    };
    const Case cases[] = {
        {1, 10, ".\\mmap\\mati\\mati_10.mqo", 10.0f},
        {2, 0, ".\\mmap\\jinjya\\yasiro01.mqo", 8.0f},
        {3, 0, ".\\mmap\\jinjya\\shuurenn.mqo", 1.0f},  // no scale call
        {5, 2, ".\\mmap\\mori\\doukutu_03.mqo", 5.0f},
        {20, 38, ".\\mmap\\mugen\\zako_r.mqo", 20.0f},
        {34, 9, ".\\map\\taiken\\miti_00.mqo", 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " room " << c.room);
        ResetEverything();
        // The file has to be in place before Enter, because entry is what loads the stage model.
        WriteModel(c.file);
        Enter(c.area, c.room);
        // Asserted rather than expected, since the scale of an invalid handle says nothing. A
        // failure here ends the whole test, not just this row.
        ASSERT_EQ(IsModelHandleValid(AreaModelHandles.stage), 1);
        EXPECT_EQ(GetModelScale(AreaModelHandles.stage).x, c.scale);
        EXPECT_EQ(GetModelScale(AreaModelHandles.stage).z, c.scale);
    }

    // The rooftop hides its second mesh; the western guard's room has a second stage model.
    ResetEverything();
    WriteModel(".\\mmap\\bblue\\okujyou.mqo");
    Enter(7, 18);
    ASSERT_EQ(IsModelHandleValid(AreaModelHandles.stage), 1);
    EXPECT_EQ(GetModelMeshVisible(AreaModelHandles.stage, 0), 1);
    EXPECT_EQ(GetModelMeshVisible(AreaModelHandles.stage, 1), 0);
    ResetEverything();
    // Just the second model's file is written, so the checks also show that a missing stage file
    // does not keep the second model from loading.
    WriteModel(".\\menemy\\bossb\\gra_buki.mqo");
    Enter(21, 11);
    EXPECT_EQ(IsModelHandleValid(AreaModelHandles.secondStage), 1);
    EXPECT_EQ(AreaModelHandles.stage, -1);  // its own file is missing
}

TEST_F(RoomCatalogueTest, RoomsWithoutADefinitionKeepTheEntryDefaults) {
    const std::array<float, 7> limits{0, 9000, -9900, 99000, 99000, 99000, 99000};
    struct Case {
        std::int32_t area, room;
    };
    // No step at all, and rooms that no step of their area names.
    const Case cases[] = {{6, 0}, {1, 3}, {5, 5}, {5, -1}, {2, 2}, {40, 0}, {199, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " room " << c.room);
        ResetEverything();
        // Seeded so that the check below can tell counters left alone from counters that a room
        // cleared.
        SkillUseCounters = {3, 3, 3, 3};
        Enter(c.area, c.room);
        EXPECT_STREQ(RoomNameJp, "？？？？？？？？");
        EXPECT_STREQ(RoomNameEn, "????????");
        EXPECT_EQ(BgmRequest, 1);
        EXPECT_EQ(RoomFogPreset, 1);
        EXPECT_EQ(RoomLimits, limits);
        EXPECT_EQ(ShadowMap.mode, 1);
        EXPECT_EQ(AreaModelHandles.stage, -1);
        EXPECT_EQ(FarViewPresent, 0);
        EXPECT_EQ(PlayerRecord.position.x, kStart.x);
        EXPECT_EQ(DefinitionSpawns.count, 0);
        EXPECT_EQ(SkillUseCounters[0], 3);
        // Entry must not redirect an undefined room: smap still holds the number that was asked
        // for.
        EXPECT_EQ(smap, c.room);
    }

    // Rooms that only an area-wide step names get that step and no stage model.
    ResetEverything();
    // Shadow mode -1 differs from the default 1 checked above, so the area-wide step did run,
    // while the music and the name still show the defaults.
    Enter(7, 4);
    EXPECT_EQ(ShadowMap.mode, -1);
    EXPECT_EQ(BgmRequest, 1);
    EXPECT_STREQ(RoomNameJp, "？？？？？？？？");
    ResetEverything();
    Enter(20, 10);
    EXPECT_EQ(ShadowMap.mode, -1);
    EXPECT_EQ(BgmRequest, 7);
    EXPECT_EQ(RoomParticleMode, 1);
    EXPECT_EQ(ModelCacheIds[2], 52);
    EXPECT_EQ(AreaModelHandles.stage, -1);
    ResetEverything();
    Enter(12, 6);  // the group's look without a model
    EXPECT_EQ(ModelCacheIds[0], 13);
    EXPECT_EQ(ModelCacheIds[2], 31);
    EXPECT_EQ(BgmRequest, 6);
    EXPECT_EQ(RoomFogPreset, 5);
    EXPECT_EQ(AreaModelHandles.stage, -1);
}

// The short episode's rooms that have only a Japanese name keep the unknown room's English
// name, as every room without one does; the named rooms beside them show theirs.
TEST_F(RoomCatalogueTest, EpisodeRoomsWithOnlyAJapaneseNameShowTheUnknownNameInEnglish) {
    struct Case {
        std::int32_t area, room;
        const char* jp;
        const char* en;
    };
    // The English name does not follow from the Japanese one: rooms 15 and 10 of area 31 share a
    // Japanese name, yet just room 10 has an English one, and the same holds for 35/0 and 32/4. A
    // Japanese name of blanks, as in area 34, is a name of its own and not the unknown room's
    // question marks.
    const Case cases[] = {
        {30, 1, "　　古森街道　弐", "????????"},
        {31, 3, "　　　一丁目　西", "1 Chome West"},
        {31, 4, "一丁目　２階中央", "????????"},
        {31, 6, "　　一丁目　南西", "????????"},
        {31, 9, "　　二丁目　階段", "????????"},
        {31, 14, "　　　二丁目　西", "????????"},
        {31, 15, "付喪横丁　廊下　", "????????"},
        {31, 10, "付喪横丁　廊下　", "Corridor"},
        {32, 0, "時詠神社　大鳥居", "????????"},
        {32, 9002, "時詠神社　参道弐", "????????"},
        {32, 9003, "時詠神社　参道参", "????????"},
        {34, 0, "　　　　　　　　", "????????"},
        {34, 1, "　　　　　　　　", "????????"},
        {35, 0, "時詠神社　石舞台", "????????"},
        {32, 4, "時詠神社　石舞台", "Tokiyomi shrine  Stone stage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " room " << c.room);
        ResetEverything();
        Enter(c.area, c.room);
        EXPECT_STREQ(RoomNameJp, c.jp);
        EXPECT_STREQ(RoomNameEn, c.en);
    }
}

TEST_F(RoomCatalogueTest, RoomsStartWithTheirEnemiesInOrder) {
    struct Case {
        std::int32_t area, room;
        std::vector<std::int32_t> kinds;
    };
    const Case cases[] = {
        {1, 0, {2, 2, 21, 21}},
        {8, 2, {3, 3, 2, 3, 3, 2, 11}},
        {8, 15, {}},
        {13, 0, {125}},
        {34, 0, {125, 129}},
        {34, 4, {125}},
        {32, 9003, {22, 23, 23, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " room " << c.room);
        ResetEverything();
        Enter(c.area, c.room);
        EXPECT_EQ(SpawnedKinds(), c.kinds);
    }
    // A second entry to a room of the table, to check positions and facing too. Its kinds are 2,
    // 2, 21, 21, so index 0 is the first spawn and index 3 the last.
    ResetEverything();
    Enter(1, 0);
    EXPECT_EQ(DefinitionSpawns.x[0], 6500.0f);
    EXPECT_EQ(DefinitionSpawns.y[0], 2000.0f);
    EXPECT_EQ(DefinitionSpawns.z[3], 1000.0f);
    EXPECT_EQ(DefinitionSpawns.facing[3], 90);
}

TEST_F(RoomCatalogueTest, ShrineFollowsTheStory) {
    struct Case {
        std::int32_t room;
        std::int32_t rpg;
        std::int8_t srpg1, srpg2, srpg4;
        std::int8_t fog, farView;
        std::vector<std::int32_t> kinds;
    };
    // Neighbouring rows isolate one cause each. Rows 2 and 3 differ just in srpg[1]: 50 gives
    // enemy 126, 49 gives 121. Rows 1 and 4 differ just in rpg: 40 spawns 121, 32 spawns nobody.
    // Fog 4 with far view 10 goes with srpg[2] at 10; at 0 or 50 the room has fog 1 and far view
    // 20.
    const Case cases[] = {
        {0, 40, 0, 10, 0, 4, 10, {121}},
        {0, 40, 50, 10, 50, 4, 10, {126}},
        {0, 40, 49, 10, 50, 4, 10, {121}},
        {0, 32, 0, 10, 0, 4, 10, {}},
        {0, 65, 0, 0, 0, 1, 20, {121}},
        {0, 0, 0, 50, 0, 1, 20, {}},
        {30, 0, 0, 0, 0, 1, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " rpg " << c.rpg);
        ResetEverything();
        rpg = c.rpg;
        srpg[1] = c.srpg1;
        srpg[2] = c.srpg2;
        srpg[4] = c.srpg4;
        Enter(2, c.room);
        EXPECT_EQ(RoomFogPreset, c.fog);
        EXPECT_EQ(ModelCacheIds[0], c.farView);
        EXPECT_EQ(SpawnedKinds(), c.kinds);
    }
    // Story byte 13 falls back to 100 once the shrine is seen at dusk.
    for (const auto& [before, after] : {std::pair<int, int>{110, 100}, {104, 104}}) {
        ResetEverything();
        // The value 104 stays although it is above 100, so the room does not simply cap the byte
        // at 100; 110 does fall back.
        srpg[13] = static_cast<std::int8_t>(before);
        Enter(2, 30);
        EXPECT_EQ(srpg[13], after);
    }
}

TEST_F(RoomCatalogueTest, OtherStoryVariants) {
    // The dojo's music by training and phase.
    struct MusicCase {
        std::int8_t training;
        float phase;
        std::int32_t music;
    };
    // With training 1 the phase decides: 35 gives music 11, 40 gives 3 and 50 gives 15. With
    // training 0, phase 40 gives 11. The first element must keep its type name, because the list's
    // element type is deduced from it and the bare braces after it cannot supply one.
    for (const MusicCase& c : {MusicCase{1, 40, 3}, {0, 40, 11}, {1, 50, 15}, {1, 35, 11}}) {
        ResetEverything();
        srpg[5] = c.training;
        FramePhase = c.phase;
        Enter(3, 0);
        EXPECT_EQ(BgmRequest, c.music) << "phase " << c.phase;
    }

    // The rooftop guards leave once the story passes them; row 3 then keeps its value.
    ResetEverything();
    srpg[2] = 7;
    Enter(7, 17);
    EXPECT_EQ(SpawnedKinds(), (std::vector<std::int32_t>{84, 62}));
    EXPECT_EQ(AreaObjects.progressParam[3], 9);
    ResetEverything();
    // A value that is neither 0 nor the 9 that the guarded room writes, so finding 5 after entry
    // proves that the room left the row alone.
    AreaObjects.progressParam[3] = 5;
    srpg[2] = 8;
    Enter(7, 17);
    EXPECT_EQ(DefinitionSpawns.count, 0);
    EXPECT_EQ(AreaObjects.progressParam[3], 5);
    ResetEverything();
    srpg[2] = 9;
    Enter(7, 18);
    EXPECT_EQ(AreaObjects.progressParam[3], 10);

    // The storeroom's far end.
    for (const auto& [level, overlay, upperZ] :
         {std::tuple<int, int, float>{19, 0, 6400.0f}, {20, 0, 9400.0f}, {1, 1, 9400.0f}}) {
        ResetEverything();
        // Either condition opens the far end: level 20 with the overlay off, or the overlay at 1
        // even at level 1. Level 19 with the overlay off keeps the limit at 6400, and the limit at
        // index 4 is 1400 in all three cases.
        PlayerLevel = static_cast<std::int8_t>(level);
        DebugOverlayMode = static_cast<std::uint8_t>(overlay);
        Enter(17, 1);
        EXPECT_EQ(RoomLimits[6], upperZ) << "level " << level;
        EXPECT_EQ(RoomLimits[4], 1400.0f);
    }

    // The queen's end: story byte 13.
    for (const auto& [before, after] : {std::pair<int, int>{75, 60}, {69, 69}}) {
        ResetEverything();
        // As with the shrine, the byte is not capped at its fallback value: 69 is above 60 and
        // stays, while 75 drops to 60.
        srpg[13] = static_cast<std::int8_t>(before);
        Enter(25, 0);
        EXPECT_EQ(srpg[13], after);
    }

    // The stone stages' music by the episode's progress.
    struct StageCase {
        std::int32_t area;
        std::int8_t progress;
        std::int32_t music;
    };
    // The progress values sit next to each other to pin the exact step where the music changes: 40
    // to 41 in area 32, and 61, 62 and 63 in area 33, where each has its own.
    for (const StageCase& c : {StageCase{32, 40, 11}, {32, 41, 27}, {33, 62, 12}, {33, 63, 6},
                               {33, 61, 27}}) {
        ResetEverything();
        srpg[7] = c.progress;
        Enter(c.area, 4);
        EXPECT_EQ(BgmRequest, c.music) << "area " << c.area << " progress " << int(c.progress);
    }
}

TEST_F(RoomCatalogueTest, VillageRoadRestartsTheEpisodeAndFollowsIt) {
    struct Case {
        std::int8_t progress;
        std::int8_t progressAfter;
        std::int32_t music;
        std::int8_t fog, farView;
    };
    // Progress 70 is the row that restarts the episode and drops to 0. Its neighbours in the table
    // keep their progress, including 72, which lies above it and brings its own fog and far view.
    const Case cases[] = {{70, 0, 1, 4, 1}, {61, 61, 1, 4, 1}, {60, 60, 5, 4, 1},
                          {72, 72, 5, 1, 11}, {10, 10, 1, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << int(c.progress));
        ResetEverything();
        srpg[7] = c.progress;
        // Codes 60 and 69 are cleared by the restart and 70 must survive it, so the three seeds
        // mark the upper edge of the cleared range.
        RoomFlagCodes[60] = 3;
        RoomFlagCodes[69] = 3;
        RoomFlagCodes[70] = 3;
        SkillPageCountdown = 9;
        Enter(30, 0);
        EXPECT_EQ(srpg[7], c.progressAfter);
        EXPECT_EQ(BgmRequest, c.music);
        EXPECT_EQ(RoomFogPreset, c.fog);
        EXPECT_EQ(ModelCacheIds[0], c.farView);
        EXPECT_EQ(FieldMapCursor.x, 353);
        const bool restarted = c.progress == 70;
        EXPECT_EQ(srpg[8], restarted ? 1 : 0);
        // The entry snapshot has to hold the story bytes as they are after the restart. For
        // progress 70 that means 0 and 1 in bytes 7 and 8; a snapshot taken earlier would still
        // hold 70.
        EXPECT_EQ(AreaEntrySnapshot.srpg[7], restarted ? 0 : c.progress);
        EXPECT_EQ(AreaEntrySnapshot.srpg[8], restarted ? 1 : 0);
        EXPECT_EQ(RoomFlagCodes[60], restarted ? 0 : 3);
        EXPECT_EQ(RoomFlagCodes[69], restarted ? 0 : 3);
        EXPECT_EQ(RoomFlagCodes[70], 3);
        // The countdown is cleared in the rows with music 5, progress 60 and 72. The restart row
        // has music 1 and leaves the seeded 9.
        EXPECT_EQ(SkillPageCountdown, c.music == 5 ? 0 : 9);
    }

    // Room 1 keeps the first skill counter at 4 early in the episode.
    for (const auto& [progress, counter] : {std::pair<int, int>{19, 4}, {20, 0}}) {
        ResetEverything();
        // All four start at 7, so each outcome is visible: the first becomes 4 at progress 19 but
        // 0 at progress 20, the second is left at 7 and the third is cleared.
        SkillUseCounters = {7, 7, 7, 7};
        srpg[7] = static_cast<std::int8_t>(progress);
        Enter(30, 1);
        EXPECT_EQ(SkillUseCounters[0], counter);
        EXPECT_EQ(SkillUseCounters[1], 7);
        EXPECT_EQ(SkillUseCounters[2], 0);
    }
}

TEST_F(RoomCatalogueTest, CourtyardGuardsFollowTheEpisode) {
    struct Case {
        std::int8_t progress;
        std::vector<std::int32_t> kinds;
        std::int32_t music;
        std::int8_t battleTimer;
    };
    // The battle timer goes with the lone guard 62, at progress 20 and 26. At 31 the same guard
    // returns with three others and the timer stays off; at 27 and 30 nobody is there.
    const Case cases[] = {{26, {62}, 11, 1}, {20, {62}, 3, 1}, {27, {}, 3, 0}, {30, {}, 3, 0},
                          {31, {62, 21, 1, 1}, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << int(c.progress));
        ResetEverything();
        // Seeded as if she came out of the middle of the looping street. The courtyard must set it
        // back to 0, the state from which the street starts its sequence again.
        LoopRoomState = 3;
        srpg[7] = c.progress;
        Enter(31, 8);
        EXPECT_EQ(SpawnedKinds(), c.kinds);
        EXPECT_EQ(BgmRequest, c.music);
        EXPECT_EQ(BattleTimerRun, c.battleTimer);
        EXPECT_EQ(LoopRoomState, 0);
    }
}

TEST_F(RoomCatalogueTest, PhaseRoomsPickTheirEnemiesByTheFramePhase) {
    struct Case {
        std::int32_t area, room;
        float phase;
        std::vector<std::int32_t> kinds;
    };
    // Within each room the first enemy is the same at all phases and the rest change: in area 7
    // room 20, phase 10 adds 6, phase 15 adds 4 and 6, and phase 50 adds 12, 4 and 62.
    const Case cases[] = {
        {7, 20, 10, {11, 6}},
        {7, 20, 50, {11, 12, 4, 62}},
        {7, 20, 15, {11, 4, 6}},
        {9, 25, 0, {21, 11, 4}},
        {9, 25, 30, {21, 11, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " phase " << c.phase);
        ResetEverything();
        FramePhase = c.phase;
        Enter(c.area, c.room);
        EXPECT_EQ(SpawnedKinds(), c.kinds);
        EXPECT_EQ(TransitionType, 8);
        EXPECT_EQ(TransitionCounter, 16);
    }
}

TEST_F(RoomCatalogueTest, SealRoomTurnsIntoTheWingsMonsterRoom) {
    struct Case {
        std::int32_t fromArea;
        std::int32_t room;
        std::int32_t farView, propA, propB, propC;  // cache ids after entry
        const char* jp;
    };
    // What the previous room left in the prop-set slots: 26, 25, 28.
    const Case cases[] = {
        {22, 38, 51, 26, 25, 28, "　　　金の溶鉱炉"},
        {21, 39, 52, 55, 25, 28, "　　ガラスの回廊"},
        {20, 40, 0, 52, 50, 51, "zuv　封印空間"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from area " << c.fromArea);
        ResetEverything();
        // Loaded after the reset and before entry, because the expected ids show which sets the
        // room replaced: coming from area 22 keeps all three, from area 21 replaces set A with 55,
        // and from area 20 replaces all three.
        LoadPropSetA(26);
        LoadPropSetB(25);
        LoadPropSetC(28);
        PreviousLocation.area = c.fromArea;
        Enter(20, 40);
        EXPECT_EQ(smap, c.room);
        // The entry record must name the room she really ended up in, not the room 40 that was
        // asked for.
        EXPECT_EQ(AreaEntryRecord.smap, c.room);
        EXPECT_STREQ(RoomNameJp, c.jp);
        EXPECT_EQ(ModelCacheIds[0], c.farView);
        EXPECT_EQ(ModelCacheIds[2], c.propA);
        EXPECT_EQ(ModelCacheIds[3], c.propB);
        EXPECT_EQ(ModelCacheIds[4], c.propC);
        EXPECT_EQ(BgmRequest, 11);
        EXPECT_EQ(BattleTimerRun, 1);
    }
    // Entered directly, the monster rooms keep the range's prop sets.
    ResetEverything();
    // Compare with the row from area 21: through the seal room, sets B and C stay at 25 and 28,
    // while direct entry to the same room loads 50 and 51.
    Enter(20, 39);
    EXPECT_EQ(ModelCacheIds[2], 55);
    EXPECT_EQ(ModelCacheIds[3], 50);
    EXPECT_EQ(ModelCacheIds[4], 51);
}

TEST_F(RoomCatalogueTest, MonsterRoomEnemiesFollowTheRoll) {
    struct Case {
        int roll;
        std::int32_t fromArea, fromRoom;
        std::vector<std::int32_t> kinds;
        std::int32_t slotAfter;  // RandomSlots[5] after entry
    };
    // The roll alone does not decide the enemies. Roll 3 gives four of kind 16 from area 22 but
    // two of kind 17 from area 20, and roll 7 gives four of kind 18 from room 36 but one from room
    // 35. In the first row the room also rewrites the stored roll from 3 to 10.
    const Case cases[] = {
        {3, 22, 0, {16, 16, 16, 16}, 10},
        {3, 20, 0, {17, 17}, 3},
        {0, 22, 0, {8, 8, 8}, 0},
        {0, 20, 0, {41, 41, 14}, 0},
        {7, 20, 36, {18, 18, 18, 18}, 7},
        {7, 20, 35, {18}, 7},
        {13, 20, 36, {19, 17, 17, 17, 17, 17, 17, 17, 17, 17}, 13},
        {15, 20, 0, {14, 14}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll " << c.roll << " from " << c.fromArea << "/"
                                        << c.fromRoom);
        ResetEverything();
        // Must follow the reset and come right before entry: another roll in between would move
        // the cursors off the pair that was found.
        ASSERT_TRUE(AimRoll(16, c.roll));
        PreviousLocation.area = c.fromArea;
        PreviousLocation.room = c.fromRoom;
        Enter(20, 40);
        EXPECT_EQ(SpawnedKinds(), c.kinds);
        EXPECT_EQ(RandomSlots[5], c.slotAfter);
    }
}

TEST_F(RoomCatalogueTest, RetryWithTheSameCursorsRollsTheSameEnemies) {
    for (const auto& [area, room] : {std::pair<int, int>{20, 38}, {31, 20}}) {
        SCOPED_TRACE(testing::Message() << "area " << area);
        ResetEverything();
        RandomCursor = {5, 11};
        Enter(area, room);
        const std::vector<std::int32_t> first = SpawnedKinds();
        const auto cursorAfter = RandomCursor;
        EXPECT_NE(cursorAfter, RandomCursorAtEntry);  // the room rolled
        // Without this check, two entries that spawned nothing would count as a successful retry.
        EXPECT_FALSE(first.empty());

        // Entry saves the cursors as they were before the room rolled, and a retry starts from
        // that copy. No reset runs in between, so the equal lists below also show that entry
        // empties the spawn list rather than adding to it.
        RandomCursor = RandomCursorAtEntry;
        // The first entry to the looping street moves the state from 0 to 1. Left there, the
        // second entry would count as a turn within the street instead of a fresh start.
        LoopRoomState = 0;
        Enter(area, room);
        EXPECT_EQ(SpawnedKinds(), first);
        EXPECT_EQ(RandomCursor, cursorAfter);
    }
}

TEST_F(RoomCatalogueTest, LoopingStreetLeadsOnOnlyThroughTheRightTurns) {
    // From the courtyard the street starts at state 1.
    LoopRoomState = 0;
    Enter(31, 20);
    EXPECT_EQ(LoopRoomState, 1);
    EXPECT_EQ(smap, 20);

    // Walks out of the street and into it again at the given exit. LoopRoomState is left alone on
    // purpose, since it carries the sequence from call to call. The sound request is cleared so
    // that a 141 afterwards comes from this entry.
    const auto arriveAt = [&](float x, float z) {
        ArrivalRecord.kind = 1;
        ArrivalRecord.facing = 8;
        ArrivalRecord.x = x;
        ArrivalRecord.z = z;
        SoundIdRequest = 0;
        Enter(31, 20);
    };
    // A wrong turn brings her back facing west with the sound.
    arriveAt(2500.0f, 0.0f);
    EXPECT_EQ(LoopRoomState, 1);
    EXPECT_EQ(SoundIdRequest, 141);
    EXPECT_EQ(PlayerRecord.position.x, 3000.0f);
    EXPECT_EQ(PlayerRecord.position.z, 0.0f);
    EXPECT_EQ(PlayerRecord.facing.x, -1.0f);
    // The arrival was recorded with facing 8, so the 4 here was written by the room when it turned
    // her back.
    EXPECT_EQ(AreaEntryRecord.arrivalSide, 4);

    // The right sequence ends in room 25 at x 500 with the street's prop set A.
    arriveAt(0.0f, -2500.0f);
    // The right exits, one for each state: (0, -2500) at 1, (2500, 0) at 2, (-2500, 0) at 3 and
    // (2500, 0) at 4. The same exit can be right in one state and wrong in another, as the failed
    // attempt with (2500, 0) at state 1 just showed.
    EXPECT_EQ(LoopRoomState, 2);
    EXPECT_EQ(SoundIdRequest, 0);
    arriveAt(2500.0f, 0.0f);
    EXPECT_EQ(LoopRoomState, 3);
    arriveAt(-2500.0f, 0.0f);
    EXPECT_EQ(LoopRoomState, 4);
    arriveAt(2500.0f, 0.0f);
    EXPECT_EQ(smap, 25);
    EXPECT_EQ(LoopRoomState, 0);
    // Written by the street as it hands her over: room 25 entered directly leaves her position
    // alone, as its row in the first table shows.
    EXPECT_EQ(PlayerRecord.position.x, 500.0f);
    EXPECT_EQ(ModelCacheIds[2], 43);
    EXPECT_STREQ(RoomNameJp, "777777777777丁目");
    EXPECT_EQ(DefinitionSpawns.count, 0);  // room 25 rolls nothing

    // A wrong turn late in the sequence starts it over.
    LoopRoomState = 3;
    arriveAt(2500.0f, 0.0f);
    EXPECT_EQ(LoopRoomState, 1);
    EXPECT_EQ(SoundIdRequest, 141);

    // From state 1, west leads back to the courtyard.
    arriveAt(-2500.0f, 0.0f);
    EXPECT_EQ(smap, 8);
    EXPECT_EQ(LoopRoomState, 0);
    EXPECT_EQ(PlayerRecord.position.x, -3500.0f);
    EXPECT_EQ(PlayerRecord.position.z, 4500.0f);
    EXPECT_STREQ(RoomNameEn, "Courtyard");
}

}  // namespace
