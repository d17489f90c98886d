// Entering one room after another, as play does, with nothing reset in between: every
// per-room setting must take the new room's own value or its reset value, never what the
// room before left in it.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/test_model_fixtures.h"
#include "story/settings_files.h"
#include "support/fixtures.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_entry.h"
#include "world/area_state.h"
#include "world/room_catalogue.h"
#include "world/room_catalogue_table.h"
#include "world/room_data.h"

namespace {

// Values become text so that settings of any type can be compared and printed alike. %g keeps six
// significant digits and each number is followed by one space, so {0, 9000, -9900} reads "0 9000
// -9900 " and 99000 stays free of an exponent.
std::string Numbers(std::initializer_list<double> values) {
    std::string text;
    for (const double v : values) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g ", v);
        text += buffer;
    }
    return text;
}
// Building a std::string from a null pointer is undefined behaviour, so a null name gets its own
// text.
std::string Name(const char* text) { return text != nullptr ? text : "(none)"; }
// -1 marks an empty handle. The handle's number is dropped, so two readings agree when both hold a
// model or both hold none, whatever number each load was given.
std::string Loaded(int handle) { return handle != -1 ? "loaded" : "none"; }

// One row of the table below. read is a plain function pointer, so its lambda can capture nothing
// and must fetch the global at the moment of the call.
struct PerRoomSetting {
    const char* name;
    std::string (*read)();
    // Compared as text with what read returns, so it must match to the last character, including
    // the space Numbers leaves at the end: "0 ", not "0".
    std::string reset;  // as a room without a definition shows it after entry
};

// The settings a room definition writes and area entry resets, each with its reset value.
const PerRoomSetting kPerRoomSettings[] = {
    {"stage model", [] { return Loaded(AreaModelHandles.stage); }, "none"},
    {"second stage model", [] { return Loaded(AreaModelHandles.secondStage); }, "none"},
    {"FarViewPresent", [] { return Numbers({double(FarViewPresent)}); }, "0 "},
    {"RoomNameJp", [] { return Name(RoomNameJp); }, "？？？？？？？？"},
    {"RoomNameEn", [] { return Name(RoomNameEn); }, "????????"},
    {"BgmRequest", [] { return Numbers({double(BgmRequest)}); }, "1 "},
    {"RoomFogPreset", [] { return Numbers({double(RoomFogPreset)}); }, "1 "},
    {"shadow mode", [] { return Numbers({double(ShadowMap.mode)}); }, "1 "},
    {"RoomLimits",
     [] {
         const auto& l = RoomLimits;
         return Numbers({l[0], l[1], l[2], l[3], l[4], l[5], l[6]});
     },
     "0 9000 -9900 99000 99000 99000 99000 "},
    {"RoomCameraLimit ceiling", [] { return Numbers({RoomCameraLimit.ceiling}); }, "0 "},
    {"StepHeight", [] { return Numbers({StepHeight}); }, "60 "},
    {"WallMethod", [] { return Numbers({double(WallMethod)}); }, "0 "},
    {"FootSoundTable",
     [] {
         const auto& f = FootSoundTable;
         return Numbers({double(f[0]), double(f[1]), double(f[2]), double(f[3]), double(f[4])});
     },
     "30 35 0 0 22 "},
    {"RoomQuietMode", [] { return Numbers({double(RoomQuietMode)}); }, "0 "},
    {"NoMinimap", [] { return Numbers({double(NoMinimap)}); }, "0 "},
    {"RoomParticleMode", [] { return Numbers({double(RoomParticleMode)}); }, "0 "},
    {"RoomScreenOverlay", [] { return Numbers({double(RoomScreenOverlay)}); }, "0 "},
    {"EscapeLock", [] { return Numbers({double(EscapeLock)}); }, "0 "},
    {"TownRoom", [] { return Numbers({double(TownRoom)}); }, "0 "},
    {"LockedBoxId", [] { return Numbers({double(LockedBoxId)}); }, "-1 "},
    {"BattleTimerRun", [] { return Numbers({double(BattleTimerRun)}); }, "0 "},
    {"RoomMarkerMode", [] { return Numbers({double(RoomMarkerMode)}); }, "0 "},
    {"CameraDistance", [] { return Numbers({CameraDistance}); }, "800 "},
    {"ccp", [] { return Numbers({double(CameraZones.ccp)}); }, "0 "},
    {"zoneEye",
     [] {
         const Vec3 e = MoveBasis.zoneEye;
         return Numbers({e.x, e.y, e.z});
     },
     "0 0 1 "},
    {"ZoneBackdropImages",
     [] {
         const auto& b = ZoneBackdropImages;
         return Loaded(b[0]) + " " + Loaded(b[1]) + " " + Loaded(b[2]);
     },
     "none none none"},
    {"ZoneBackdropMode", [] { return Numbers({double(ZoneBackdropMode)}); }, "0 "},
    {"enemies",
     [] {
         std::string kinds;
         // One number for each slot, so the reset text of ten zeros also fixes the number of slots
         // at ten.
         for (const std::int32_t kind : EnemySlots.kind) kinds += std::to_string(kind) + " ";
         return kinds;
     },
     "0 0 0 0 0 0 0 0 0 0 "},
    {"MapSize", [] { return Numbers({double(MapSize)}); }, "0 "},
    {"MapOriginOffset", [] { return Numbers({double(MapOriginOffset)}); }, "0 "},
};

// Values come back in table order, so index i here is the setting kPerRoomSettings[i]. The test
// relies on this to name a setting that differs.
std::vector<std::string> ReadPerRoomSettings() {
    std::vector<std::string> values;
    for (const PerRoomSetting& s : kPerRoomSettings) values.push_back(s.read());
    return values;
}

using Room = std::pair<std::int32_t, std::int32_t>;  // area, room

// For each kind of setting a catalogue row can make, the first room whose row makes it, a
// room with enemies, and the editor-made rooms that set the large map and the box cameras.
std::vector<Room> RoomsSettingEachKind() {
    using Row = BuiltInRoomRow;
    // The order matters at the top: the test takes firstRooms[0] as the room with a stage and
    // firstRooms[1] as the one with a second stage. That holds only while the first two predicates
    // find different rooms, because a repeat is not added again. Music and fog ask for more than
    // 1, and shadow for -1 or 2, because 1 is the reset value of all three and would leave nothing
    // to carry over.
    bool (*const kinds[])(const Row&) = {
        [](const Row& r) { return r.stage != nullptr; },
        [](const Row& r) { return r.secondStage != nullptr; },
        [](const Row& r) { return r.farView != kNotLoaded; },
        [](const Row& r) { return r.nameEn != nullptr; },
        [](const Row& r) { return r.music > 1; },
        [](const Row& r) { return r.fog > 1; },
        [](const Row& r) { return r.shadow == -1; },
        [](const Row& r) { return r.shadow == 2; },
        [](const Row& r) { return r.x.set && r.z.set; },
        [](const Row& r) { return r.ceiling.set; },
        [](const Row& r) { return r.water.set; },
        [](const Row& r) { return r.enemyFloor.set; },
        [](const Row& r) { return r.cameraCeiling != 0.0f; },
        [](const Row& r) { return r.cameraDistance != 0.0f; },
        [](const Row& r) { return r.step != 0.0f; },
        [](const Row& r) { return r.walls != 0; },
        [](const Row& r) { return r.feet[0] != kKeepFoot; },
        [](const Row& r) { return r.feet[4] != kKeepFoot; },
        [](const Row& r) { return r.quiet != 0; },
        [](const Row& r) { return r.noMinimap != 0; },
        [](const Row& r) { return r.particles == 1; },
        [](const Row& r) { return r.particles == 2; },
        [](const Row& r) { return r.overlay != 0; },
        [](const Row& r) { return r.escapeLock != 0; },
        [](const Row& r) { return r.town != 0; },
        [](const Row& r) { return r.lockedBox != 0; },
        [](const Row& r) { return r.battleTimer != 0; },
        [](const Row& r) { return r.boxCameras != 0; },
        [](const Row& r) { return r.ccp == 1; },
        [](const Row& r) { return r.ccp == 2; },
        [](const Row& r) { return r.backdrops[0] != nullptr; },
        [](const Row& r) { return r.backdrops[2] != nullptr; },
        [](const Row& r) { return r.backdropMode != 0; },
        [](const Row& r) { return r.zoneEyeAlongX; },
    };
    std::vector<Room> rooms;
    // A row often matches several predicates. Its room keeps its first place in the list and is
    // entered once for each second room, not once for each kind.
    const auto add = [&rooms](const Room& room) {
        for (const Room& r : rooms) {
            if (r == room) return;
        }
        rooms.push_back(room);
    };
    for (const auto sets : kinds) {
        bool found = false;
        // The low table is searched before the high one, so a kind found in both is represented by
        // its low row.
        for (const auto table : {BuiltInRoomRowsLow(), BuiltInRoomRowsHigh()}) {
            for (const Row& row : table) {
                // After a match the remaining rows are passed over without calling the predicate,
                // which saves breaking out of two loops.
                if (found || !sets(row)) continue;
                add({row.area, row.firstRoom});
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no row makes setting kind " << rooms.size();
    }
    // Needs at least one row in the low enemy table.
    const RoomEnemyRow& enemies = BuiltInRoomEnemyRowsLow()[0];
    add({enemies.area, enemies.firstRoom});  // a room that starts with enemies
    add({200, 0});  // the large map: MapSize 20, its origin offset, the tile walls
    add({202, 0});  // box cameras 1
    return rooms;
}

// A room's stage path as the file to write: a .mv1 room reads the .mqo beside it.
std::string StageFile(const char* stage) {
    std::string path = stage;
    // The length test keeps size() - 4 from wrapping round on a short path, where compare would
    // throw. "a/b.mv1" becomes "a/b.mqo"; any other ending is left as it is, and the match is
    // case-sensitive.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".mv1") == 0) path.replace(path.size() - 4, 4, ".mqo");
    return path;
}

class RoomEntrySequenceTest : public ::testing::Test {
protected:
    // Models and the game folder are shared by the whole process, so they are set afresh before
    // each test and not only cleared after the last one.
    void SetUp() override {
        Reset();
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
    }
    // Runs before folder_ is destroyed, so the game folder no longer names the temporary folder by
    // the time that goes away.
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // Models are not deleted here; SetUp and TearDown do that. SystemSettings is put back to its
    // defaults by its own assignment.
    static void Reset() {
        ResetGameState();
        SystemSettings = {};
    }
    // EnterArea takes no arguments and reads its target from lmap and smap, so both must be set
    // first. Nothing is reset here: whatever the previous room left is still in place, which is
    // what the tests depend on.
    static void Enter(const Room& room) {
        lmap = room.first;
        smap = room.second;
        EnterArea();
    }
    // A null path writes nothing. Every stage gets the same small model text, since the tests ask
    // only whether a model is loaded.
    void WriteStage(const char* stage) {
        if (stage != nullptr) folder_.write(RelativeGamePath(StageFile(stage)), MqoModelText);
    }

    TempFolder folder_;
};

// Each second room is first entered straight after a reset, and those readings become the
// yardstick. Then every first room is entered, followed by the second room with no reset between
// them, and the readings must equal the yardstick.
TEST_F(RoomEntrySequenceTest, EveryPerRoomSettingTakesTheSecondRoomsValueOrItsReset) {
    // Second rooms: one without a definition (every setting at its reset) and the shrine
    // pond (a fixed-camera room of its own).
    const Room secondRooms[] = {{6, 0}, {2, 1}};
    const std::vector<Room> firstRooms = RoomsSettingEachKind();
    // The models of the rooms picked for a stage and a second stage are there, so that a model
    // left loaded shows; the other rooms find none, which keeps each entry quick.
    WriteStage(FindBuiltInRoomRow(firstRooms[0].first, firstRooms[0].second)->stage);
    // The row pointers are used unchecked because these rooms were taken from catalogue rows. The
    // files must exist before the loops start, so that the yardstick entry and the later ones find
    // the same models.
    WriteStage(FindBuiltInRoomRow(firstRooms[1].first, firstRooms[1].second)->secondStage);
    std::vector<std::string> faults;
    for (const Room& second : secondRooms) {
        Reset();
        Enter(second);
        const std::vector<std::string> own = ReadPerRoomSettings();
        // Area 6 room 0 has no definition, so its yardstick must equal the reset column. This pins
        // the actual values: comparing two entries alone would not notice a setting that takes the
        // same wrong value both times.
        if (second == Room{6, 0}) {
            for (std::size_t i = 0; i < own.size(); ++i) {
                EXPECT_EQ(own[i], kPerRoomSettings[i].reset) << kPerRoomSettings[i].name;
            }
        }
        for (const Room& first : firstRooms) {
            // Each pair starts clean, so a difference can be blamed on the first room named in its
            // message.
            Reset();
            Enter(first);
            // Without a loaded model here, reading "none" after the second entry would prove
            // nothing about freeing it.
            if (first == firstRooms[0]) {
                EXPECT_NE(AreaModelHandles.stage, -1) << "the stage to be freed";
            }
            if (first == firstRooms[1]) {
                EXPECT_NE(AreaModelHandles.secondStage, -1) << "the model to be freed";
            }
            Enter(second);
            const std::vector<std::string> after = ReadPerRoomSettings();
            for (std::size_t i = 0; i < after.size(); ++i) {
                // If area 202 room 0 left its RoomMarkerMode of 1 behind, area 6 room 0 would read
                // "1 " against its own "0 ", and one fault naming both rooms would be listed.
                if (after[i] == own[i]) continue;
                faults.push_back(std::string(kPerRoomSettings[i].name) + " in area " +
                                 std::to_string(second.first) + " room " + std::to_string(second.second) +
                                 " after area " + std::to_string(first.first) + " room " +
                                 std::to_string(first.second) + ": " + after[i] + " instead of " + own[i]);
            }
        }
    }
    std::string listed;
    // At most twenty faults are printed, while the message still gives the full count.
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) listed += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " values carried over, the first ones:\n" << listed;
}

// The box cameras act in the shopping mall and in the volcano rooms only, whatever room
// came before.
TEST_F(RoomEntrySequenceTest, BoxCamerasBelongToTheirRooms) {
    struct Case {
        Room room;
        std::int8_t mode;
    };
    // The order is the test. Mode 2 must drop to 0, rise to 1, hold at 1 in the next room of that
    // area, and change straight to 2. Then 202/10 follows a mode 2 room and must read 0, which
    // also marks the edge after 202/9. The last two rooms must stay at 0.
    const Case sequence[] = {{{1, 5}, 2}, {{2, 1}, 0}, {{202, 0}, 1}, {{202, 9}, 1},
                             {{1, 5}, 2}, {{202, 10}, 0}, {{200, 1}, 0}, {{7, 2}, 0}};
    // Only SetUp has reset the state, so each entry starts from what the one before it left.
    for (const Case& c : sequence) {
        Enter(c.room);
        EXPECT_EQ(RoomMarkerMode, c.mode) << "area " << c.room.first << " room " << c.room.second;
    }
}

}  // namespace
