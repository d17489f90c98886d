// The starter world on the real frame loop: a new game from the title reaches area 1 room 10
// with its stage, collision frame and room files, plays the opening event, and each exit of
// the room leads into a generated room that loads the same way and leads back. Generating
// twice writes the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "make-starter-data/characters/characters.h"
#include "make-starter-data/command.h"
#include "make-starter-data/starter_data.h"
#include "make-starter-data/world/events.h"
#include "make-starter-data/world/room_builder.h"
#include "make-starter-data/world/room_table.h"
#include "platform/kit.h"
#include "platform/kit_files.h"
#include "platform/kit_test.h"
#include "story/message_window.h"
#include "story/story_state.h"
#include "support/event_pages.h"
#include "support/game_flow.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_catalogue.h"
#include "world/room_data.h"

namespace {

class StarterWorldTest : public GameFixture {
protected:
    void SetUp() override {
        if (WholeFolder()) {
            ASSERT_TRUE(WriteStarterData(folder_.path().string()));
        } else {
            ASSERT_TRUE(WriteStarterWorld(folder_.path().string()));
            ASSERT_TRUE(WriteStarterCharacters(folder_.path().string()));  // the enemies the rooms start with
        }
        std::filesystem::create_directories(folder_.path() / "save");
        if (WholeFolder()) {
            testing::internal::CaptureStderr();  // what start-up and the road say, for the test
            capturing_ = true;
        }
        StartGame(folder_.path());
    }

    // The world alone (and the characters its rooms need), or the whole starter folder.
    virtual bool WholeFolder() const { return false; }
    // What standard error said since set-up (only with the whole folder).
    std::string Said() {
        capturing_ = false;
        return testing::internal::GetCapturedStderr();
    }

    void TearDown() override {
        if (capturing_) Said();
        GameFixture::TearDown();
    }

    // The current room is the generated one: its stage, the collision frame and the counts
    // of its object file.
    void ExpectGeneratedRoomLoaded() {
        SCOPED_TRACE("area " + std::to_string(lmap) + " room " + std::to_string(smap));
        const int stage = AreaModelHandles.stage;
        ASSERT_NE(stage, -1);
        EXPECT_GE(FindModelFrame(stage, "atari"), 0);
        EXPECT_EQ(RoomModelFrames.collisionFrame, FindModelFrame(stage, "atari"));
        EXPECT_EQ(GetModelFrameVisible(stage, RoomModelFrames.collisionFrame), 0);
        EXPECT_GE(FindModelFrame(stage, "cam"), 0);
        EXPECT_EQ(RoomModelFrames.camm_d, FindModelFrame(stage, "cam"));
        EXPECT_EQ(GetModelFrameVisible(stage, RoomModelFrames.camm_d), 0);
        EXPECT_NE(RoomModelFrames.lampFrame, 0);  // the lamp pass skips a lamp frame of index 0
        EXPECT_NE(AreaModelHandles.itemBox, -1);
        const RoomFileContents file = RoomFileOf(lmap, smap);
        EXPECT_EQ(BoxVolumes.count, static_cast<std::int32_t>(file.boxes.size()));
        int objects = 0;
        for (int i = 0; i < kAreaObjectRows; ++i) objects += AreaObjects.loadedKind[i] > 0 ? 1 : 0;
        EXPECT_EQ(objects, static_cast<int>(file.objects.size()));
        EXPECT_EQ(PlacedPieces.count, static_cast<std::int32_t>(file.pieces.size()));
        // The enemies the room starts with stand there with their models.
        int enemies = 0;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] == 0) continue;
            ++enemies;
            EXPECT_NE(CharacterSlots.model[slot], -1) << "enemy kind " << EnemySlots.kind[slot];
        }
        EXPECT_GT(enemies, 0);
    }

    // She is put on the exit of kind 5 leading to (area, room) and the game's own room change
    // takes her there. False when the room has no such exit.
    bool WalkThroughExitTo(std::int32_t area, std::int32_t room) {
        int row = -1;
        for (int i = 0; i < kAreaObjectRows; ++i) {
            if (IsObjectKind(AreaObjects.wpp[i], AreaObjectKind::WalkInWarp) && AreaObjects.wjm[i] == area &&
                AreaObjects.wjs[i] == room) {
                row = i;
            }
        }
        if (row < 0) return false;
        const Vec3 exit{AreaObjects.wpx[row], AreaObjects.wpy[row], AreaObjects.wpz[row]};
        const std::int32_t fromArea = lmap, fromRoom = smap;
        for (int i = 0; i < 120 && lmap == fromArea && smap == fromRoom; ++i) {
            PlayerRecord.position = exit;
            PlayerFramePosition = exit;
            Frame();
        }
        return lmap == area && smap == room;
    }

    TempFolder folder_;
    bool capturing_ = false;
};

TEST_F(StarterWorldTest, ANewGameEntersTheStationAisleAndPlaysTheOpening) {
    StartNewGameFromTitle();
    ASSERT_EQ(lmap, 1);
    ASSERT_EQ(smap, 10);
    ExpectGeneratedRoomLoaded();
    // The prop sets and the town's scenery of the room row are there too.
    EXPECT_NE(AreaModelHandles.propSetA, -1);
    EXPECT_NE(AreaModelHandles.propSetB, -1);
    EXPECT_NE(AreaModelHandles.propSetC, -1);

    // The dialogue models: the figure's body and four faces, the orb's four meshes and motions.
    ASSERT_NE(DialogueModelSlots.model[0], -1);
    ASSERT_NE(DialogueModelSlots.model[1], -1);
    EXPECT_EQ(GetModelMeshCount(DialogueModelSlots.model[0]), 12);
    EXPECT_EQ(GetModelMeshCount(DialogueModelSlots.model[1]), 4);
    EXPECT_EQ(GetModelAnimCount(DialogueModelSlots.model[1]), 4);

    // The curtain lifts, she stands on the concourse, where the opening's trigger stands, and the
    // opening event starts by itself.
    float concourse = -1.0f;
    for (const RoomObjectRow& o : FindStarterRoom(1, 10)->objects) {
        if (o.kind == AreaObjectKind::TriggerAnywhere) concourse = o.at.y;
    }
    for (int i = 0; i < 60 && EventState == 0; ++i) Frame();
    ASSERT_GT(EventState, 0);
    EXPECT_EQ(EventFileNumber, 1);
    EXPECT_NEAR(PlayerRecord.position.y, concourse, 1.0f);
    ReadEventThrough();
    EXPECT_EQ(rpg, 1);  // the trigger's story step: it does not play again

    // The concourse carries her east toward the ramp.
    WaitForCooldown();
    for (int i = 0; i < 30 && PlayerControlLock > 0; ++i) Frame();
    const float startX = PlayerRecord.position.x;
    KitScriptKey(KeyUp, true);
    for (int i = 0; i < 20; ++i) Frame();
    KitScriptKey(KeyUp, false);
    EXPECT_GT(PlayerRecord.position.x, startX + 300.0f);
    EXPECT_NEAR(PlayerRecord.position.y, concourse, 1.0f);
    EXPECT_EQ(EventState, 0);
}

TEST_F(StarterWorldTest, EveryExitOfTheStationAisleLeadsIntoAGeneratedRoomAndBack) {
    NewGameThroughItsOpening();
    const RoomFileContents aisle = RoomFileOf(1, 10);
    int exits = 0;
    for (const RoomObject& exit : aisle.objects) {
        if (!IsObjectKind(exit.kind, AreaObjectKind::WalkInWarp)) continue;
        ++exits;
        SCOPED_TRACE("exit to room " + std::to_string(exit.s));
        for (int i = 0; i < 40 && (PlayerControlLock > 0 || TransitionType != 0); ++i) Frame();
        ASSERT_TRUE(WalkThroughExitTo(exit.m, exit.s));
        ExpectGeneratedRoomLoaded();
        EXPECT_NE(AreaModelHandles.farView, -1);  // the town's far view of these rooms
        EXPECT_EQ(PlayerRecord.position.x, exit.second.x);
        EXPECT_EQ(PlayerRecord.position.z, exit.second.z);
        // A few frames of play there: she stays on the floor.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_NEAR(PlayerRecord.position.y, exit.second.y, 1.0f);

        for (int i = 0; i < 40 && (PlayerControlLock > 0 || TransitionType != 0); ++i) Frame();
        ASSERT_TRUE(WalkThroughExitTo(1, 10));
        ExpectGeneratedRoomLoaded();
        EXPECT_EQ(EventState, 0);
    }
    EXPECT_EQ(exits, 2);
}

// The whole starter folder: start-up, a new game into the station aisle, its opening and both
// exits there and back find every file the game asks for.
class StarterFolderTest : public StarterWorldTest {
protected:
    bool WholeFolder() const override { return true; }
};

TEST_F(StarterFolderTest, TheRoadOfANewGameFindsEveryAssetFile) {
    NewGameThroughItsOpening();
    for (const RoomObject& exit : RoomFileOf(1, 10).objects) {
        if (!IsObjectKind(exit.kind, AreaObjectKind::WalkInWarp)) continue;
        for (int i = 0; i < 40 && (PlayerControlLock > 0 || TransitionType != 0); ++i) Frame();
        ASSERT_TRUE(WalkThroughExitTo(exit.m, exit.s));
        for (int i = 0; i < 40 && (PlayerControlLock > 0 || TransitionType != 0); ++i) Frame();
        ASSERT_TRUE(WalkThroughExitTo(1, 10));
    }
    EXPECT_NE(PlayerRecord.model, -1);  // the heroine herself
    const std::string said = Said();
    EXPECT_EQ(said.find("not found"), std::string::npos) << said;
}

std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(StarterWorldFiles, GeneratingTwiceWritesTheSameBytes) {
    TempFolder folder;
    ASSERT_TRUE(WriteStarterWorld((folder.path() / "a").string()));
    ASSERT_TRUE(WriteStarterWorld((folder.path() / "b").string()));
    const auto a = FilesUnder(folder.path() / "a");
    const auto b = FilesUnder(folder.path() / "b");
    ASSERT_GT(a.size(), 10u);
    EXPECT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(other->second == bytes) << name;
    }
}

TEST(StarterWorldFiles, AFolderThatCannotBeWrittenReportsFailure) {
    TempFolder folder;
    const auto blocker = folder.write("not-a-folder", "x");
    EXPECT_FALSE(WriteStarterWorld(blocker.string()));
    EXPECT_FALSE(WriteStarterWorld(""));
}

// The tool run by a user who may not write into the output folder: the first world file it
// cannot write is named with its game path, its real path and the reason, in the tool's own
// voice, and the tool ends with status 1.
TEST(StarterWorldFiles, AnOutputFolderTheUserMayNotWriteNamesTheFileAndTheReason) {
    TempFolder folder;
    const std::filesystem::path out = folder.path() / "game", said = folder.path() / "said" / "stderr.txt";
    std::filesystem::create_directories(out);  // the test's own: the ordinary user may only read it
    std::filesystem::create_directories(said.parent_path());
    GiveToOrdinaryUser(said.parent_path());
    const int result = RunAsOrdinaryUser([&] {
        if (std::freopen(said.c_str(), "w", stderr) == nullptr) return 1;
        ForgetSaidWriteFailures();  // as a new process of the tool starts: the tests before failed writes too
        const char* argv[] = {"make-starter-data", out.c_str()};
        return RunMakeStarterData(2, argv) == 1 ? 0 : 2;
    });
    ASSERT_EQ(result, 0);
    std::ifstream in(said);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string itemBox = "make-starter-data: could not write .\\map\\obj\\itembox01.mqo (" +
                                (out / "map" / "obj" / "itembox01.mqo").string() +
                                "): could not create the file (Permission denied)";
    EXPECT_NE(text.find(itemBox), std::string::npos) << text.substr(0, 2000);
    EXPECT_EQ(text.find("kelvane: "), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find("make-starter-data: could not write " + out.string() + "\n"), std::string::npos);
}

// Every page of the opening fits a stored line and shows exactly its two rows: no unit of the
// English text reads as a row or end marker.
TEST(StarterWorldFiles, OpeningEventPagesKeepTheirTwoRows) {
    for (const std::string& line : EventFileLinesOf(1)) {
        SCOPED_TRACE(line);
        ExpectTwoRowPage(line);
    }
}

// Every room the starter data makes has its row in the room catalogue and a Japanese banner name
// there, so that the HUD never shows the unknown room's question marks in Japanese. (English
// shows them for the rooms the catalogue names in Japanese only.)
TEST(StarterWorldFiles, EveryGeneratedRoomHasItsCatalogueRowAndJapaneseName) {
    std::vector<std::pair<std::int32_t, std::int32_t>> rooms;
    for (const RoomRow& r : StarterRoomRows()) rooms.emplace_back(r.area, r.room);
    ASSERT_GT(rooms.size(), 30u);
    for (const auto& [area, room] : rooms) {
        SCOPED_TRACE("area " + std::to_string(area) + " room " + std::to_string(room));
        const BuiltInRoomRow* row = FindBuiltInRoomRow(area, room);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->nameJp, nullptr);
    }
}

}  // namespace
