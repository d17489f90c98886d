// The area-1 starter rooms under the follow camera and on the minimap: wherever a walk takes
// her, the camera shows no inside of a wall or an object (follow_camera_walk.h), and every
// place she can stand lies on the minimap's first page, so the map never pages over to a strip
// of the room at its edge. With KELVANE_STARTER_SHOTS set, each room is also saved as she
// arrives there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "make-starter-data/characters/characters.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit.h"
#include "room_ways.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/screenshots.h"
#include "support/temp_folder.h"
#include "tools/follow_camera_walk.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"

namespace {

// Each of the town's rooms, entered where she first comes into it, and whether a walk there
// also climbs onto raised floors (the concourse, the terrace).
struct StarterRoom {
    std::int32_t room;
    const char* name;
    bool raisedFloors;
};
const StarterRoom kRooms[] = {{10, "station aisle", true}, {0, "main street", true}, {5, "shopping mall", false}};

// A grid wider than any of the rooms, so that a place past the minimap's page is found too.
constexpr GroundPoint kWalkLo{-12000.0f, -12000.0f};
constexpr GroundPoint kWalkHi{12000.0f, 12000.0f};

class StarterCameraTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteStarterWorld(folder_.path().string()));
        ASSERT_TRUE(WriteStarterCharacters(folder_.path().string()));
        std::filesystem::create_directories(folder_.path() / "save");
        StartGame(folder_.path());
        StartNewGameFromTitle();
        ASSERT_EQ(lmap, 1);
    }
    // The game's own room change into area 1, room `room`, where she first comes into it.
    void Enter(std::int32_t room) {
        const WayIn way = FirstWayInto(1, room);
        AskRoomChange(1, room, way.at.x, way.at.y, way.at.z);
        Frame();
        ASSERT_EQ(smap, room);
        ASSERT_NE(AreaModelHandles.stage, -1);
    }
    TempFolder folder_;
};

TEST_F(StarterCameraTest, TheFollowCameraNeverShowsTheInsideOfAWallOrAnObject) {
    for (const StarterRoom& r : kRooms) {
        SCOPED_TRACE(r.name);
        Enter(r.room);
        if (!ScreenshotFolder().empty()) {
            Frames(30);
            SaveScreenshot(ScreenshotFolder() / ("camera-room-" + std::to_string(r.room) + ".png"));
        }
        const CameraWalk walk = WalkFollowCamera(kWalkLo, kWalkHi);
        EXPECT_GT(walk.standing.size(), 100u);
        int raised = 0;
        for (const Vec3& feet : walk.standing) raised += feet.y > 1000.0f ? 1 : 0;
        EXPECT_EQ(raised > 0, r.raisedFloors) << raised << " places on raised floors";
        EXPECT_EQ(walk.faults.size(), 0u) << DescribeFaults(walk);
    }
}

TEST_F(StarterCameraTest, EveryPlaceSheCanStandIsOnTheMinimapsFirstPage) {
    for (const StarterRoom& r : kRooms) {
        SCOPED_TRACE(r.name);
        Enter(r.room);
        ASSERT_EQ(NoMinimap, 0);
        const std::vector<Vec3> standing = StandingPlaces(kWalkLo, kWalkHi);
        ASSERT_GT(standing.size(), 100u);
        int offPage = 0, unmapped = 0;
        for (const Vec3& feet : standing) {
            PlayerFramePosition = feet;
            UpdatePlayerGridPage();
            if (PlayerGridPage.x != 0 || PlayerGridPage.z != 0) {
                if (++offPage <= 5) ADD_FAILURE() << "off the first page at (" << feet.x << ", " << feet.z << ")";
                continue;
            }
            // The minimap shows the floor she stands on.
            std::int32_t i = 0, j = 0;
            ComputeGridCell(feet.x, feet.z, i, j);
            ASSERT_TRUE(IsGridCellInside(i, j));
            if (TerrainHeightMap[i][j] < 0 && ++unmapped <= 5) {
                ADD_FAILURE() << "no minimap cell under (" << feet.x << ", " << feet.z << ")";
            }
        }
        EXPECT_EQ(offPage, 0);
        EXPECT_EQ(unmapped, 0);
    }
}

}  // namespace
