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
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "tools/follow_camera_walk.h"
#include "world/area_state.h"

namespace {

struct EastStage {
    std::int32_t area, room;
    const char* name;
    Vec3 arrival;
    std::int8_t story;  // a value at which no trigger of the room moves her on
};
const EastStage kStages[] = {
    {32, 1, "the approach", {0, 0, -15000}, 37},      {32, 9002, "the compound", {0, 0, -8000}, 37},
    {32, 4, "the stone stage", {0, 0, -3000}, 41},    {33, 1, "the corrupted grounds", {0, 0, -15300}, 60},
    {33, 2, "the corrupted pond", {0, 0, -15300}, 61}, {35, 0, "the stage", {0, 0, -3800}, 66},
    {34, 0, "the last road", {0, 0, -8000}, 73},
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
        srpg[7] = s.story;
        AskRoomChange(s.area, s.room, s.arrival.x, s.arrival.y, s.arrival.z);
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
