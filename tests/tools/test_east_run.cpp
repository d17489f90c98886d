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

#include "combat/combat_state.h"
#include "keyed_run.h"
#include "story/field_map.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

class EastRunTest : public KeyedRunTest {
protected:
    EastRunTest() { PicturesInto("KELVANE_EAST_SHOTS", "east-run-", false); }
    void Picture(const char* moment) override { Moment(moment); }

    // The boss fights are not in the starter data yet: their slots end as a defeat ends them.
    void TheShrineBossFalls(ShrineFight /*fight*/) override {
        Frames(20);
        int ended = 0;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] == 0) continue;
            EnemySlots.kind[slot] = 0;
            ++ended;
        }
        EXPECT_GT(ended, 0);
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
        srpg[kDistrictShortEpisode] = 35;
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
    ASSERT_NO_FATAL_FAILURE(IntoTheShrine());
    ASSERT_NO_FATAL_FAILURE(UpTheApproach());
    ASSERT_NO_FATAL_FAILURE(SaveAtTheStoneAndMeetTheFigure());
    ASSERT_NO_FATAL_FAILURE(OnTheStoneStage());
    ASSERT_NO_FATAL_FAILURE(ThroughTheDarkTwin(true));
    ASSERT_NO_FATAL_FAILURE(OnTheCorruptedStage());
    ASSERT_NO_FATAL_FAILURE(OnTheLastStage());
    ASSERT_NO_FATAL_FAILURE(OnTheLastRoad());
    ASSERT_NO_FATAL_FAILURE(HomeToTheEpisodesEnd());
    samples_.Take(framesRun_);
    CheckAgainstRecording(samples_.lines, "tests/tools/replay/east_run.txt");
}

}  // namespace
