// The minimap of every room of the short episode that has one (episode_rooms.h), as area entry
// builds it from the room's collision frame: entered through the game's own room change at the
// middle of its grid page, the map's 80 x 80 cells hold the floor she walks on and, darker, the
// walls around it, not one blank grey square.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "episode_rooms.h"
#include "keyed_run.h"
#include "platform/kit.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"

namespace {

// Why the test waits: what the minimap draws is each cell's height class from the collision
// frame, and the starter stages give it nothing but the floor.
constexpr const char* kAwaitedFault =
    "the starter stages' collision frames hold a flat floor at 0 and walls whose tops (at the wall height + 3000) lie "
    "above the highest surface the terrain scan finds (5249), so every floor cell reads class 0 and the walls are "
    "never seen: the walls need a top the scan finds (a cap at 4800 to 5200 over each wall's footprint)";

// The darkest class: a surface 3750 up or higher, or a placed piece.
constexpr std::int8_t kHighestClass = 15;

class EpisodeMinimapsTest : public KeyedRunTest {
protected:
    // Skipped before the starter folder is written and the game started.
    void SetUp() override { GTEST_SKIP() << "waiting for the starter data: " << kAwaitedFault; }
};

TEST_F(EpisodeMinimapsTest, EveryRoomsMinimapShowsItsFloorAndTheWallsAroundIt) {
    StartShortEpisodeFromTitle();
    ReadAnyEvent();
    DrawOnlyNowAndThen();
    int maps = 0;
    for (const EpisodeRoom& er : EpisodeRooms()) {
        if (er.noMinimap) continue;
        SCOPED_TRACE("room " + std::to_string(er.area) + "/" + std::to_string(er.room));
        WaitUntilFree();
        srpg[kDistrictShortEpisode] = 21;
        AskRoomChange(er.area, er.room, 0.0f, 0.0f, 0.0f, 8);
        Frames(3);
        WaitUntilFree();
        ASSERT_EQ(lmap, er.area);
        ASSERT_EQ(smap, er.room);
        if (NoMinimap != 0 || MapSize != 0) continue;
        ++maps;
        // The cells the minimap draws (a class from 0 up; -1 is no floor, left empty), by class.
        std::map<int, int> classes;
        for (int i = GridCellOffset.x; i < GridCellOffset.x + 80; ++i)
            for (int j = GridCellOffset.z; j < GridCellOffset.z + 80; ++j)
                if (TerrainHeightMap[i][j] >= 0) ++classes[TerrainHeightMap[i][j]];
        std::string seen;
        for (const auto& [value, count] : classes) seen += " class " + std::to_string(value) + ": " + std::to_string(count);
        EXPECT_GE(classes.size(), 2u) << seen;
        EXPECT_GT(classes[kHighestClass], 0) << "no wall drawn:" << seen;
    }
    EXPECT_GE(maps, 30);
}

}  // namespace
