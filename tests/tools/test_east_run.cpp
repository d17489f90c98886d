// One run on keys through the shrine, its corrupted twin, the stage and the last road (areas 32
// to 35), checked against a recording kept beside this file (its state every 60 frames). A new
// game on the short episode is given the story value of the join from the west (srpg[7] = 35)
// and the room change the west's exit makes (area 32 room 0 at (0, 0, -2500) facing north);
// from there she goes on keys alone: the great torii, the approach with a visit to the compound
// beside it, the save point, the stone stage, the corrupted twin, the stage and the last road,
// home to area 30 room 0 with srpg[7] = 72. Her position is never set. Until the bosses' fights
// are in the starter data the run ends their slots as a defeat would, and the game's own rules
// take it from there (the clear trigger, the story event, the exits). Every second frame is run
// at half the frame rate, so the loop leaves out its drawing on half the frames. With
// KELVANE_EAST_SHOTS set to a folder the run saves pictures of its moments there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "game/frame_loop.h"
#include "heroine/player_state.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/replay_recording.h"
#include "support/screenshots.h"
#include "support/temp_folder.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

namespace fs = std::filesystem;

class EastRunTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteStarterData((folder_.path() / "game").string()));
        fs::create_directories(folder_.path() / "game" / "save");
        StartGame(folder_.path() / "game");
        if (const char* folder = std::getenv("KELVANE_EAST_SHOTS"); folder != nullptr && *folder != '\0') {
            shots_ = folder;
            fs::create_directories(shots_);
        }
    }
    void AfterFrame(int frameNumber) override { samples_.AfterFrame(frameNumber); }
    // A picture of the next frame that draws the scene (taking it changes nothing).
    void Shot(const std::string& name) {
        if (!shots_.empty()) pendingShot_ = name;
    }
    // A frame 30 ms after the last: the loop then leaves out the drawing of every second frame.
    void Step() {
        KitAdvanceTicks(30);
        const bool draws = FrameSkip.skipFlag == 0;
        ASSERT_TRUE(TryStartFrame());
        RunOneFrame();
        AfterFrame(++framesRun_);
        if (draws && !pendingShot_.empty()) {
            SaveScreenshot(shots_ / ("run-" + pendingShot_ + ".png"));
            pendingShot_.clear();
        }
    }

    // Holds the arrow keys whose heading, turned by the view, comes nearest to (x, z).
    static bool SteerToward(float x, float z, float near) {
        static constexpr int kKeys[8][2] = {{KeyDown, 0}, {KeyDown, KeyRight}, {KeyRight, 0}, {KeyUp, KeyRight},
                                            {KeyUp, 0},   {KeyUp, KeyLeft},    {KeyLeft, 0},  {KeyDown, KeyLeft}};
        ReleaseArrows();
        const float dx = x - PlayerRecord.position.x, dz = z - PlayerRecord.position.z;
        if (std::hypot(dx, dz) < near) return true;
        const double wanted = std::atan2(-static_cast<double>(dx), static_cast<double>(dz)) * 180.0 / std::numbers::pi;
        const double keys = std::fmod(wanted - ViewHeading + 720.0, 360.0);
        for (int key : kKeys[static_cast<int>(std::lround(keys / 45.0)) % 8]) {
            if (key != 0) KitScriptKey(key, true);
        }
        return false;
    }
    static void ReleaseArrows() {
        for (int key : {KeyUp, KeyDown, KeyLeft, KeyRight}) KitScriptKey(key, false);
    }
    // Frames until the curtain has lifted and she can move, or an event has started.
    void Settle() {
        for (int i = 0; i < 120 && EventState == 0 && QueuedEvent == 0 && (TransitionType != 0 || PlayerControlLock > 0); ++i) Step();
    }
    // Reads the event that starts within `frames` through.
    bool ReadNextEvent(int frames = 120) {
        for (int i = 0; i < frames && EventState == 0; ++i) Step();
        if (EventState == 0) return false;
        for (int i = 0; i < 600 && EventState != 0; ++i) {
            KitScriptKey(KeyZ, (i / 2) % 2 == 0);
            Step();
        }
        KitScriptKey(KeyZ, false);
        return EventState == 0;
    }
    // Walks toward (x, z) until the room changes; true when it changed to (area, room).
    bool WalkInto(float x, float z, std::int32_t area, std::int32_t room, int frames = 900) {
        const std::int32_t fromArea = lmap, fromRoom = smap;
        for (int i = 0; i < frames && lmap == fromArea && smap == fromRoom; ++i) {
            if (EventState != 0) {
                ReleaseArrows();
                KitScriptKey(KeyZ, (i / 2) % 2 == 0);
            } else {
                KitScriptKey(KeyZ, false);
                SteerToward(x, z, 1.0f);
            }
            Step();
        }
        ReleaseArrows();
        KitScriptKey(KeyZ, false);
        Settle();
        return lmap == area && smap == room;
    }
    // Walks to within `near` of (x, z) in this room.
    bool WalkTo(float x, float z, float near, int frames = 900) {
        const std::int32_t area = lmap, room = smap;
        bool there = false;
        for (int i = 0; i < frames && !there && lmap == area && smap == room; ++i) {
            there = SteerToward(x, z, near);
            if (!there) Step();
        }
        ReleaseArrows();
        return there && lmap == area && smap == room;
    }
    // Walks toward (x, z) until an event starts; true when one did.
    bool WalkUntilEvent(float x, float z, int frames = 600) {
        for (int i = 0; i < frames && EventState == 0 && QueuedEvent == 0; ++i) {
            SteerToward(x, z, 1.0f);
            Step();
        }
        ReleaseArrows();
        return EventState != 0 || QueuedEvent != 0;
    }
    // The boss fights are not in the starter data yet: the slots end as a defeat ends them.
    static int EndTheBosses() {
        int ended = 0;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] == 0) continue;
            EnemySlots.kind[slot] = 0;
            ++ended;
        }
        return ended;
    }

    TempFolder folder_;
    fs::path shots_;
    std::string pendingShot_;
    RunSamples samples_;
};

TEST_F(EastRunTest, FromTheShrineToTheVillageOnKeysPlaysAsRecorded) {
    {
        SCOPED_TRACE("a new game on the short episode");
        ASSERT_EQ(CurrentPageId, 60);
        Tap(KeyUp);
        Tap(KeyZ);
        Choose(0);  // language
        Choose(1);  // the short episode
        Choose(0);
        Choose(0);
        Choose(0);
        ASSERT_EQ(PageOpen, 0);
        ASSERT_EQ(lmap, 30);
        ASSERT_GE(srpg[7], 1);
    }
    {
        SCOPED_TRACE("the join from the west: the shrine's road opens at 35");
        srpg[7] = 35;
        lmap = 32;
        smap = 0;
        SetArrival(ArrivalKind::AtPoint);
        ArrivalRecord.facing = 8;
        ArrivalRecord.x = 0.0f;
        ArrivalRecord.y = 0.0f;
        ArrivalRecord.z = -2500.0f;
        RequestScene(SceneRequestKind::ChangeRoom);
        Step();
        ASSERT_EQ(lmap, 32);
        ASSERT_EQ(smap, 0);
        EXPECT_NEAR(PlayerRecord.position.z, -2500.0f, 1.0f);
    }
    {
        SCOPED_TRACE("32/0 the great torii");
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 36);
        Shot("32-0-torii");
        Settle();
        // The fixed camera looks north: the up key walks her up the path to the gate.
        KitScriptKey(KeyUp, true);
        for (int i = 0; i < 600 && lmap == 32 && smap == 0; ++i) Step();
        KitScriptKey(KeyUp, false);
        ASSERT_EQ(smap, 1);
        Settle();
    }
    ASSERT_TRUE(WalkInto(0, 15500, 32, 2)) << "32/1 north";
    ASSERT_TRUE(ReadNextEvent());
    EXPECT_EQ(srpg[7], 37);
    Settle();
    Shot("32-2-approach");
    {
        SCOPED_TRACE("the compound beside the approach and back");
        ASSERT_TRUE(WalkTo(0, 0, 200));
        ASSERT_TRUE(WalkInto(-1600, 0, 32, 9002));
        Shot("32-9002-compound");
        ASSERT_TRUE(WalkInto(0, -9500, 32, 2));
        EXPECT_NEAR(PlayerRecord.position.z, 1500.0f, 100.0f);
    }
    ASSERT_TRUE(WalkInto(0, 15500, 32, 3)) << "32/2 north";
    {
        SCOPED_TRACE("32/3: the save point, then the figure on the stage");
        ASSERT_TRUE(WalkTo(1000, 8500, 100));
        Step();
        Step();
        EXPECT_EQ(MapPointFlags[0], 1);
        ASSERT_TRUE(WalkUntilEvent(0, 12000));
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 40);
    }
    ASSERT_TRUE(WalkInto(0, 15500, 32, 4)) << "32/3 north";
    {
        SCOPED_TRACE("32/4 the stone stage");
        Shot("32-4-stone-stage");
        EXPECT_GT(EndTheBosses(), 0);
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 55);
        for (int i = 0; i < 120 && lmap == 32; ++i) Step();
        ASSERT_EQ(lmap, 33);
        ASSERT_EQ(smap, 0);
    }
    ASSERT_TRUE(ReadNextEvent());
    EXPECT_EQ(srpg[7], 60);
    Settle();
    Shot("33-0-corrupted-approach");
    ASSERT_TRUE(WalkInto(0, 15500, 33, 1)) << "33/0 north";
    Shot("33-1-corrupted-grounds");
    ASSERT_TRUE(WalkInto(0, 9000, 33, 2)) << "33/1 north";
    ASSERT_TRUE(ReadNextEvent());
    EXPECT_EQ(srpg[7], 61);
    Settle();
    Shot("33-2-corrupted-pond");
    ASSERT_TRUE(WalkInto(0, 9000, 33, 3)) << "33/2 north";
    {
        SCOPED_TRACE("33/3: the save point, then the guardian calls");
        ASSERT_TRUE(WalkTo(1000, 1000, 100));
        Step();
        Step();
        EXPECT_EQ(MapPointFlags[0], 1);
        ASSERT_TRUE(WalkUntilEvent(0, 4000));
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 62);
    }
    ASSERT_TRUE(WalkInto(0, 9000, 33, 4)) << "33/3 north";
    {
        SCOPED_TRACE("33/4 the corrupted stone stage");
        Shot("33-4-corrupted-stage");
        EXPECT_GT(EndTheBosses(), 0);
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 63);
        for (int i = 0; i < 120 && smap == 4; ++i) Step();
        ASSERT_EQ(lmap, 33);
        ASSERT_EQ(smap, 3);
        Settle();
    }
    ASSERT_TRUE(WalkInto(0, 9000, 35, 0)) << "33/3 north onto the stage";
    {
        SCOPED_TRACE("35/0 the stage");
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 64);
        Shot("35-0-stage");
        EXPECT_GT(EndTheBosses(), 0);
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 65);
        for (int i = 0; i < 120 && lmap == 35; ++i) Step();
        ASSERT_EQ(lmap, 34);
        ASSERT_EQ(smap, 0);
    }
    {
        SCOPED_TRACE("34/0 the last road at dusk");
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 66);
        Shot("34-0-last-road");
        EXPECT_GT(EndTheBosses(), 0);
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 70);
        for (int i = 0; i < 120 && smap == 0; ++i) Step();
        ASSERT_EQ(lmap, 34);
        ASSERT_EQ(smap, 1);
    }
    {
        SCOPED_TRACE("34/1 the parting, and home");
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(srpg[7], 72);
        for (int i = 0; i < 120 && lmap == 34; ++i) Step();
        ASSERT_EQ(lmap, 30);
        ASSERT_EQ(smap, 0);
        Settle();
        EXPECT_EQ(srpg[7], 72);
        EXPECT_NEAR(PlayerRecord.position.x, 2000.0f, 1.0f);
        EXPECT_NEAR(PlayerRecord.position.z, -6500.0f, 1.0f);
        Shot("30-0-home");
    }
    samples_.Take(framesRun_);
    CheckAgainstRecording(samples_.lines, "tests/tools/replay/east_run.txt");
}

}  // namespace
