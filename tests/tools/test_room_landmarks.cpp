// Rooms that share one stage are told apart by what stands in them: from every point where
// she arrives in a room of such a group, the view differs clearly from what each other room
// of the group shows from the same point; and the figures the road's rooms stand on high
// ground stand on it, not in the air.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "make-starter-data/world/room_builder.h"
#include "make-starter-data/world/room_table.h"
#include "room_ways.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/screenshots.h"
#include "support/starter_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/terrain_queries.h"

namespace {

namespace fs = std::filesystem;

struct RoomId {
    std::int32_t area, room;
};
// Where she arrives, and facing where.
struct ArrivalPoint {
    WorldPoint at;
    std::int32_t facing;
};
// The rooms of a group share a stage (and all else a room's definition gives it); `story` holds
// the road's progress still at a value where no trigger of theirs plays.
struct LookAlikeGroup {
    const char* name;
    std::vector<RoomId> rooms;
    std::int8_t story;
};
const std::vector<LookAlikeGroup>& Groups() {
    static const std::vector<LookAlikeGroup> groups = {
        {"stairs", {{31, 5}, {31, 9}}, 31},
        {"entrance and street's end", {{31, 0}, {31, 25}}, 31},
        {"the three approaches", {{32, 1}, {32, 2}, {32, 3}}, 37},
    };
    return groups;
}

// Every way into the room (the rooms' ways out and the field map's spots).
std::vector<ArrivalPoint> ArrivalsInto(RoomId into) {
    std::vector<ArrivalPoint> out;
    for (const WayIn& way : WaysInto(into.area, into.room)) out.push_back({way.at, way.facing});
    return out;
}
// The field map's way in.
ArrivalPoint FieldMapArrivalInto(RoomId into) {
    for (const WayIn& way : WaysInto(into.area, into.room)) {
        if (way.from.rfind("the field map", 0) == 0) return {way.at, way.facing};
    }
    ADD_FAILURE() << "the field map leads nowhere into " << into.area << "/" << into.room;
    return {};
}

// The view between the money line and the cards, as the mean grey of blocks of 20 x 20
// pixels: the name at the top right and the HUD below say the room's name already, and
// blocks keep a camera that settles a pixel or two apart from counting as another place.
constexpr int kViewTop = 70, kViewBottom = 470, kBlock = 20;
std::vector<int> ViewGreys() {
    std::vector<int> greys;
    for (int by = kViewTop; by < kViewBottom; by += kBlock) {
        for (int bx = 0; bx < 800; bx += kBlock) {
            int sum = 0;
            for (int y = by; y < by + kBlock; y += 2) {
                for (int x = bx; x < bx + kBlock; x += 2) {
                    const std::uint32_t p = KitReadScreenPixel(x, y);
                    sum += static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3;
                }
            }
            greys.push_back(sum / ((kBlock / 2) * (kBlock / 2)));
        }
    }
    return greys;
}
double MeanDifference(const std::vector<int>& a, const std::vector<int>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) sum += std::abs(a[i] - b[i]);
    return a.empty() ? 0.0 : sum / static_cast<double>(a.size());
}
// Two rooms told apart: the views differ by this many grey levels on average. The same room
// entered twice differs by the motes and the figures' breathing alone, well under 1.
constexpr double kToldApart = 4.0;

class RoomLandmarksTest : public GameFixture {
protected:
    void SetUp() override {
        const fs::path game = StarterFolderWithoutSaves();
        ASSERT_FALSE(game.empty()) << "the starter folder was not written";
        StartGame(game);
        NewGameThroughItsOpening();
        WaitForCooldown();
    }
    // The room entered through the game's own room change with the road's progress at `story`.
    void Enter(RoomId room, const ArrivalPoint& p, std::int8_t story) {
        srpg[kDistrictShortEpisode] = story;
        AskRoomChange(room.area, room.room, p.at.x, p.at.y, p.at.z, p.facing);
        Frame();
        for (int i = 0; i < 40 && (TransitionType != 0 || PlayerControlLock > 0); ++i) Frame();
        Frames(60);
    }
};

TEST_F(RoomLandmarksTest, EachRoomOfAGroupLooksUnlikeTheOthersFromEveryArrival) {
    const fs::path shots = ScreenshotFolder("KELVANE_LANDMARK_SHOTS");
    for (const LookAlikeGroup& group : Groups()) {
        // The first room change after the opening leaves the camera a little apart from the
        // later ones: one room change before the views.
        Enter(group.rooms.front(), ArrivalsInto(group.rooms.front()).front(), group.story);
        std::vector<ArrivalPoint> arrivals;
        for (const RoomId& arrivingIn : group.rooms) {
            for (const ArrivalPoint& p : ArrivalsInto(arrivingIn)) {
                const bool seen = std::any_of(arrivals.begin(), arrivals.end(), [&](const ArrivalPoint& q) {
                    return q.at.x == p.at.x && q.at.y == p.at.y && q.at.z == p.at.z && q.facing == p.facing;
                });
                if (!seen) arrivals.push_back(p);
            }
        }
        for (const ArrivalPoint& p : arrivals) {
            std::vector<std::vector<int>> views;
            for (const RoomId& room : group.rooms) {
                Enter(room, p, group.story);
                ASSERT_EQ(lmap, room.area);
                ASSERT_EQ(smap, room.room);
                views.push_back(ViewGreys());
                if (!shots.empty()) {
                    SaveScreenshot(shots / (std::to_string(room.area) + "_" + std::to_string(room.room) + "_from_" +
                                            std::to_string(static_cast<int>(p.at.x)) + "_" +
                                            std::to_string(static_cast<int>(p.at.z)) + ".png"));
                }
            }
            for (std::size_t a = 0; a < views.size(); ++a) {
                for (std::size_t b = a + 1; b < views.size(); ++b) {
                    EXPECT_GT(MeanDifference(views[a], views[b]), kToldApart)
                        << group.name << ": " << group.rooms[a].area << "/" << group.rooms[a].room << " and "
                        << group.rooms[b].area << "/" << group.rooms[b].room << " seen from (" << p.at.x << ", "
                        << p.at.z << ")";
                }
            }
        }
    }
}

// How many pixels of the screen's rectangle [x0, x1) x [y0, y1) are darker than `darkBelow`
// and paler than `paleAbove` (their grey, the mean of red, green and blue).
struct Shades {
    int dark = 0, pale = 0, all = 0;
};
Shades ShadesIn(int x0, int y0, int x1, int y1, int darkBelow, int paleAbove) {
    Shades s;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = KitReadScreenPixel(x, y);
            const int grey = static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3;
            s.dark += grey < darkBelow ? 1 : 0;
            s.pale += grey > paleAbove ? 1 : 0;
            ++s.all;
        }
    }
    return s;
}

// The great board over the entrance's lane, seen from where she first comes in, is a signboard
// written on: dark letters on a pale board, not one flat colour.
TEST_F(RoomLandmarksTest, TheEntrancesBoardIsWrittenOn) {
    Enter({31, 0}, FieldMapArrivalInto({31, 0}), 31);
    const Shades board = ShadesIn(350, 60, 585, 140, 100, 150);
    EXPECT_GT(board.dark, board.all / 10) << "no letters on the board";
    EXPECT_GT(board.pale, board.all / 3) << "no pale board behind them";
}

// The dojo, seen from where she comes in from the east: on its far wall a scroll written with
// large dark letters on pale paper, and either side of it racks whose dark frames hold pale
// practice swords, each region showing both dark and pale (not one flat colour).
TEST_F(RoomLandmarksTest, TheDojosScrollIsWrittenOnAndItsRacksHoldSwords) {
    Enter({31, 12}, ArrivalsInto({31, 12}).front(), 31);
    struct Region {
        const char* what;
        int x0, y0, x1, y1;
        int darkPercent, palePercent;  // at least this much of each
    };
    const Region regions[] = {
        {"the scroll", 410, 70, 458, 185, 15, 30},
        {"the left rack", 148, 150, 208, 230, 30, 12},
        {"the middle rack", 322, 150, 378, 230, 30, 12},
        {"the right rack", 492, 150, 548, 230, 30, 12},
    };
    for (const Region& r : regions) {
        // The hall is dim: the ink shows about 40, the paper 130 and more.
        const Shades s = ShadesIn(r.x0, r.y0, r.x1, r.y1, 70, 115);
        EXPECT_GE(s.dark * 100, s.all * r.darkPercent) << r.what << ": " << s.dark * 100 / s.all << "% dark";
        EXPECT_GE(s.pale * 100, s.all * r.palePercent) << r.what << ": " << s.pale * 100 / s.all << "% pale";
    }
}

// The guardian of the last road stands (as a story character, kind 129) where the room's
// definition puts her, above the road: on ground there, not in the air.
TEST_F(RoomLandmarksTest, TheGuardianOnTheLastRoadStandsOnGround) {
    Enter({34, 0}, ArrivalsInto({34, 0}).front(), 65);
    int guardian = -1;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (EnemySlots.kind[slot] == 129) guardian = slot;
    }
    ASSERT_GE(guardian, 0);
    const float x = EnemySlots.x[guardian], y = EnemySlots.y[guardian], z = EnemySlots.z[guardian];
    ASSERT_GT(y, 1000.0f);  // she stands high, as the definition has her
    int hit = 0;
    float hx = 0.0f, hy = 0.0f, hz = 0.0f;
    ProbeStageLine(x, y + 100.0f, z, x, y - 5000.0f, z, hit, hx, hy, hz);
    ASSERT_EQ(hit, 1) << "nothing under her";
    EXPECT_NEAR(hy, y, 60.0f) << "her feet are this far above the ground under them";
}

}  // namespace
