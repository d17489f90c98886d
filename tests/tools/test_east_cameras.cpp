// The stages of the shrine, its corrupted twin, the last road and its stage under the follow
// camera: wherever a walk takes her, the camera shows no inside of a wall or an object
// (follow_camera_walk.h). One room of each stage; the great torii (32/0) has a fixed camera.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/frame_state.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit.h"
#include "room_ways.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "tools/follow_camera_walk.h"
#include "world/area_state.h"

namespace {

// A room of each stage the follow camera looks at, entered where she first comes into it.
struct EastStage {
    std::int32_t area, room;
    const char* name;
    std::int8_t story;  // a value at which no trigger of the room moves her on
};
const EastStage kStages[] = {
    {32, 1, "the approach", 37},          {32, 9002, "the compound", 37},      {32, 4, "the stone stage", 41},
    {33, 1, "the corrupted grounds", 60}, {33, 2, "the corrupted pond", 61}, {35, 0, "the stage", 66},
    {34, 0, "the last road", 73},
};

constexpr GroundPoint kWalkLo{-18000.0f, -18000.0f};
constexpr GroundPoint kWalkHi{18000.0f, 18000.0f};

class EastCameraTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteStarterWorld(folder_.path().string()));
        std::filesystem::create_directories(folder_.path() / "save");
        StartGame(folder_.path());
        StartNewGameFromTitle();
    }
    void Enter(const EastStage& s) {
        srpg[kDistrictShortEpisode] = s.story;
        const WayIn way = FirstWayInto(s.area, s.room);
        AskRoomChange(s.area, s.room, way.at.x, way.at.y, way.at.z);
        Frame();
        ASSERT_EQ(lmap, s.area);
        ASSERT_EQ(smap, s.room);
        ASSERT_NE(AreaModelHandles.stage, -1);
    }
    TempFolder folder_;
};

TEST_F(EastCameraTest, TheFollowCameraNeverShowsTheInsideOfAWallOrAnObject) {
    for (const EastStage& s : kStages) {
        SCOPED_TRACE(s.name);
        Enter(s);
        const CameraWalk walk = WalkFollowCamera(kWalkLo, kWalkHi);
        EXPECT_GT(walk.standing.size(), 50u);
        EXPECT_EQ(walk.faults.size(), 0u) << DescribeFaults(walk);
    }
}

}  // namespace
