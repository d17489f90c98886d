// Every row of the generator's one room table on the whole starter folder, entered through the
// game's own room change where its first way in puts her: the room loads the stage its room
// definition names with the frames the game reads (the room's own, "atari", "cam", and the lamp
// and grade frames where the stage has them), the scenery the definition loads and the object
// file the builder wrote (its boxes, objects and pieces); she stands on the floor there; and no
// file a room asks for is missing. A new row of the table is checked here as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "heroine/player_state.h"
#include "keyed_run.h"
#include "support/game_state.h"
#include "make-starter-data/world/events.h"
#include "room_ways.h"
#include "world/area_state.h"
#include "world/room_catalogue.h"
#include "world/room_data.h"

namespace {

class RoomTableTest : public KeyedRunTest {
protected:
    // The room change of a way in, with the progress of the short episode it is open at; frames
    // until the curtain has lifted and any event of the arrival has been read.
    void Enter(const WayIn& way) {
        WaitUntilFree();
        srpg[kDistrictShortEpisode] = way.story;
        AskRoomChange(way.area, way.room, way.at.x, way.at.y, way.at.z, way.facing);
        Frames(3);
        ReadAnyEvent();
        WaitUntilFree();
    }
};

// Whether the stage text has a frame of that name.
bool HasFrame(const std::string& stage, const char* name) {
    return stage.find("Object \"" + std::string(name) + "\"") != std::string::npos;
}

// The frames, scenery and files of the room she is in, as the row and its definition give them.
void ExpectRoomAsItsRowMakesIt(const RoomRow& row) {
    const StagePlan plan = PlanOf(row);
    const int stage = AreaModelHandles.stage;
    ASSERT_NE(stage, -1);
    EXPECT_GE(FindModelFrame(stage, plan.frameName.c_str()), 0) << plan.frameName;
    EXPECT_EQ(RoomModelFrames.collisionFrame, FindModelFrame(stage, "atari"));
    EXPECT_GE(RoomModelFrames.collisionFrame, 0);
    EXPECT_EQ(RoomModelFrames.camm_d, FindModelFrame(stage, "cam"));
    const std::string text = StageTextOf(row);
    if (HasFrame(text, "lamp")) {
        EXPECT_GT(RoomModelFrames.lampFrame, 0);
    }
    if (HasFrame(text, "grade")) {
        EXPECT_GT(RoomModelFrames.gradeFrame, 0);
    }
    const BuiltInRoomRow* definition = FindBuiltInRoomRow(row.area, row.room);
    ASSERT_NE(definition, nullptr);
    const std::pair<std::int32_t, int> scenery[] = {{definition->farView, AreaModelHandles.farView},
                                                    {definition->propA, AreaModelHandles.propSetA},
                                                    {definition->propB, AreaModelHandles.propSetB},
                                                    {definition->propC, AreaModelHandles.propSetC},
                                                    {definition->special, AreaModelHandles.special}};
    for (const auto& [id, handle] : scenery) {
        if (id != kNotLoaded) {
            EXPECT_NE(handle, -1) << "scenery model " << id;
        }
    }
    const RoomFileContents file = RoomFileOf(row.area, row.room);
    EXPECT_EQ(BoxVolumes.count, static_cast<std::int32_t>(file.boxes.size()));
    EXPECT_EQ(PlacedPieces.count, static_cast<std::int32_t>(file.pieces.size()));
    int objects = 0;
    for (int i = 0; i < kAreaObjectRows; ++i) objects += AreaObjects.loadedKind[i] > 0 ? 1 : 0;
    EXPECT_EQ(objects, static_cast<int>(file.objects.size()));
}

TEST_F(RoomTableTest, EveryRowLoadsItsStageFramesSceneryAndFilesAndFindsEveryFile) {
    StartShortEpisodeFromTitle();
    ReadAnyEvent();
    testing::internal::CaptureStderr();
    for (const RoomRow& row : StarterRoomRows()) {
        SCOPED_TRACE("area " + std::to_string(row.area) + " room " + std::to_string(row.room));
        const WayIn way = FirstWayInto(row.area, row.room);
        Enter(way);
        ASSERT_EQ(lmap, row.area);
        ASSERT_EQ(smap, row.room);
        ExpectRoomAsItsRowMakesIt(row);
        // She stands on the floor where she arrived.
        Frames(20);
        EXPECT_NEAR(PlayerRecord.position.y, way.at.y, 2.0f);
    }
    // The enemies' models are the enemy stand-ins' (the generator's characters); every other
    // file a room asks for is the world's.
    const std::string said = testing::internal::GetCapturedStderr();
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("menemy\\") != std::string::npos) continue;
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("refused"), std::string::npos) << line;
    }
}

// The rows and the files they share: two rows on one stage are built with one look, and of the
// rows that read one object file (rooms above 42 read room 0's) only one lists objects and
// pieces; every row's event file is one the world writes with every entry its objects play.
TEST(RoomTableRows, RowsThatShareAStageOrAFileAgree) {
    for (const RoomRow& row : StarterRoomRows()) {
        SCOPED_TRACE("area " + std::to_string(row.area) + " room " + std::to_string(row.room));
        ASSERT_NE(row.look, nullptr);
        EXPECT_FALSE(PlanOf(row).path.empty()) << "no stage in the room's definition";
        EXPECT_LT(PlanOf(row).x0, PlanOf(row).x1);
        EXPECT_LT(PlanOf(row).z0, PlanOf(row).z1);
        int listing = 0;
        for (const RoomRow& other : StarterRoomRows()) {
            if (SameStage(row, other)) {
                EXPECT_EQ(row.look, other.look) << "on one stage with " << other.area << "/" << other.room;
            }
            if (RoomObjectFilePath(row.area, row.room) == RoomObjectFilePath(other.area, other.room)) {
                listing += !other.objects.empty() || !other.sharedPieces.empty() || !other.pieces.empty() ? 1 : 0;
            }
        }
        EXPECT_LE(listing, 1);
        // The entries its story objects play are in its event file.
        const std::vector<std::string> lines = EventFileLinesOf(row.events);
        for (const RoomObjectRow& o : row.objects) {
            if (o.entry == 0) continue;
            char label[8];
            std::snprintf(label, sizeof label, "ind%02d", static_cast<int>(o.entry));
            EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(label)), lines.end())
                << "no entry " << label << " in event file " << row.events;
        }
    }
}

}  // namespace
