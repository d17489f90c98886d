// The east half of the short episode on keys alone, checked against a recording kept beside
// this file (its state every 60 frames): a new game on the short episode in the village is
// given the story value of the join from the west (srpg[7] = 35; the west's own run plays the
// way there), and she goes from the village road through the forest path onto the field map,
// to the fourth block and through its exit into the shrine: the great torii, the approach with
// a visit to the compound beside it, a save at the save point, the stone stage, the corrupted
// twin, the stage and the last road, home to the village road with srpg[7] = 72 and onto the
// episode-clear object, which ends the episode on the title. Her position is never set.
// Until the bosses' fights are in the starter data the run ends their slots as a defeat would,
// and the game's own rules take it from there (the clear trigger, the story event, the exits).
// The game draws only some of the frames (its own frame skip). After a change meant to alter
// play, KELVANE_REWRITE_REPLAY=1 rewrites the recording; with KELVANE_EAST_SHOTS set to a
// folder the run saves pictures of its moments there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "combat/combat_state.h"
#include "core/settings_state.h"
#include "keyed_run.h"
#include "world/area_objects.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

class EastRunTest : public KeyedRunTest {
protected:
    EastRunTest() { PicturesInto("KELVANE_EAST_SHOTS", "east-run-", false); }
    static std::int32_t Progress() { return srpg[7]; }

    // The boss fights are not in the starter data yet: their slots end as a defeat ends them.
    static int EndTheBosses() {
        int ended = 0;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] == 0) continue;
            EnemySlots.kind[slot] = 0;
            ++ended;
        }
        return ended;
    }
    // A boss room: its boss is there, the room is cleared, and its story event plays.
    void ClearTheBossRoom(std::int32_t storyAfter) {
        Frames(20);
        EXPECT_GT(EndTheBosses(), 0);
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(Progress(), storyAfter);
    }
};

TEST_F(EastRunTest, TheEastHalfOfTheShortEpisodePlaysOnKeysAsRecorded) {
    StartShortEpisodeFromTitle();
    DrawFewerFrames();
    ASSERT_EQ(lmap, 30);
    {
        SCOPED_TRACE("the village road and the forest path onto the field map, at the join's story value");
        for (int i = 0; i < 90 && EventState == 0; ++i) Frame();
        ReadAnyEvent();
        WaitUntilFree();
        srpg[7] = 35;
        ASSERT_TRUE(WalkTo(-24000.0f, 0.0f));
        ASSERT_TRUE(WalkTo(-20500.0f, 0.0f));
        ASSERT_TRUE(WalkInto(-20500.0f, 6500.0f, 30, 1));
        ASSERT_TRUE(WalkTo(-23800.0f, 0.0f));
        ReadAnyEvent();
        WaitUntilFree();
        ASSERT_TRUE(WalkOntoFieldMap(-19500.0f, -600.0f));
        ASSERT_EQ(FieldMapVariant, 1);
        ASSERT_EQ(FieldMapSpots.badge[18], 1);  // the shrine, open and not yet done
        ASSERT_TRUE(ChooseFieldMapSpot(447, 170));  // the fourth block
        ASSERT_EQ(lmap, 31);
        ASSERT_EQ(smap, 18);
    }
    {
        SCOPED_TRACE("the fourth block's exit into the shrine (the join from the west)");
        ASSERT_TRUE(WalkOn(3000.0f, 12000.0f, 32, 0));
        EXPECT_NEAR(PlayerRecord.position.x, 0.0f, 1.0f);
        EXPECT_NEAR(PlayerRecord.position.z, -1200.0f, 1.0f);
    }
    {
        SCOPED_TRACE("32/0 the great torii");
        Moment("32-0-torii");
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(Progress(), 36);
        Settle();
        WalkUpToTheGate();
        ASSERT_EQ(smap, 1);
        Settle();
    }
    Moment("32-1-approach");
    ASSERT_TRUE(WalkOn(0.0f, 15500.0f, 32, 2)) << "32/1 north";
    ASSERT_TRUE(ReadNextEvent());
    EXPECT_EQ(Progress(), 37);
    Settle();
    {
        SCOPED_TRACE("the compound beside the approach and back");
        ASSERT_TRUE(WalkTo(0.0f, 0.0f, 200.0f));
        ASSERT_TRUE(WalkOn(-1600.0f, 0.0f, 32, 9002));
        Moment("32-9002-compound");
        ASSERT_TRUE(WalkOn(0.0f, -9500.0f, 32, 2));
        EXPECT_NEAR(PlayerRecord.position.z, 1500.0f, 100.0f);
    }
    ASSERT_TRUE(WalkOn(0.0f, 15500.0f, 32, 3)) << "32/2 north";
    {
        SCOPED_TRACE("32/3: a save at the save point, then the figure on the stage");
        ASSERT_TRUE(WalkTo(1000.0f, 8500.0f, 100.0f));
        Frames(3);
        ASSERT_TRUE(AtSavePoint());
        SaveInSlotOne();
        EXPECT_TRUE(fs::exists(Game() / "save/data01.svd"));
        WaitUntilFree();
        ASSERT_TRUE(WalkUntilEvent(0.0f, 12000.0f));
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(Progress(), 40);
    }
    ASSERT_TRUE(WalkOn(0.0f, 15500.0f, 32, 4)) << "32/3 north";
    {
        SCOPED_TRACE("32/4 the stone stage");
        Moment("32-4-stone-stage");
        ClearTheBossRoom(55);
        ASSERT_TRUE(TakenTo(33, 0));
    }
    ASSERT_TRUE(ReadNextEvent());
    EXPECT_EQ(Progress(), 60);
    Settle();
    Moment("33-0-corrupted-approach");
    ASSERT_TRUE(WalkOn(0.0f, 15500.0f, 33, 1)) << "33/0 north";
    Moment("33-1-corrupted-grounds");
    ASSERT_TRUE(WalkOn(0.0f, 9000.0f, 33, 2)) << "33/1 north";
    ASSERT_TRUE(ReadNextEvent());
    EXPECT_EQ(Progress(), 61);
    Settle();
    Moment("33-2-corrupted-pond");
    ASSERT_TRUE(WalkOn(0.0f, 9000.0f, 33, 3)) << "33/2 north";
    {
        SCOPED_TRACE("33/3: the save point, then the guardian calls");
        ASSERT_TRUE(WalkTo(1000.0f, 1000.0f, 100.0f));
        Frames(3);
        EXPECT_TRUE(AtSavePoint());
        ASSERT_TRUE(WalkUntilEvent(0.0f, 4000.0f));
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(Progress(), 62);
    }
    ASSERT_TRUE(WalkOn(0.0f, 9000.0f, 33, 4)) << "33/3 north";
    {
        SCOPED_TRACE("33/4 the corrupted stone stage");
        Moment("33-4-corrupted-stage");
        ClearTheBossRoom(63);
        ASSERT_TRUE(TakenTo(33, 3));
    }
    ASSERT_TRUE(WalkOn(0.0f, 9000.0f, 35, 0)) << "33/3 north onto the stage";
    {
        SCOPED_TRACE("35/0 the stage");
        EXPECT_EQ(CountOfKind(130), 1);  // the goddess stands as a story character
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(Progress(), 64);
        // The talk took her standing figure away and brought in her fighting form.
        EXPECT_EQ(CountOfKind(130), 0);
        EXPECT_EQ(CountOfKind(92), 1);
        Moment("35-0-stage");
        ClearTheBossRoom(65);
        ASSERT_TRUE(TakenTo(34, 0));
    }
    {
        SCOPED_TRACE("34/0 the last road at dusk");
        EXPECT_EQ(CountOfKind(129), 1);  // the guardian and the onmyoji stand as story characters
        EXPECT_EQ(CountOfKind(125), 1);
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(Progress(), 66);
        // Both left with the talk; the guardian came down to the road in her fighting form.
        EXPECT_EQ(CountOfKind(129) + CountOfKind(125), 0);
        EXPECT_EQ(CountOfKind(91), 1);
        Moment("34-0-last-road");
        ClearTheBossRoom(70);
        ASSERT_TRUE(TakenTo(34, 1));
    }
    {
        SCOPED_TRACE("34/1 the parting, and home");
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(Progress(), 72);
        ASSERT_TRUE(TakenTo(30, 0));
        EXPECT_NEAR(PlayerRecord.position.x, 2000.0f, 1.0f);
        EXPECT_NEAR(PlayerRecord.position.z, -6500.0f, 1.0f);
        EXPECT_EQ(Progress(), 72);
        Moment("30-0-home");
    }
    {
        SCOPED_TRACE("the episode-clear object");
        WalkToTheClearObject();
        EXPECT_EQ(PageOpen, 1);
        EXPECT_EQ(CurrentPageId, 60);
        EXPECT_EQ(SystemSettings[26], 1);
    }
    samples_.Take(framesRun_);
    CheckAgainstRecording(samples_.lines, "tests/tools/replay/east_run.txt");
}

}  // namespace
