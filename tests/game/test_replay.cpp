// A scripted run through the real frame loop, checked against a recording kept beside this
// file: the title and a new game, saving at a save point, cards thrown at an enemy down to its
// coins, walking, loading the save back and leaving through an exit. The state is described
// every 60 frames; a change of behaviour shows as the first line that differs. After a change
// that is meant to alter play, rewrite the recording with KELVANE_REWRITE_REPLAY=1 and review
// the difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/replay_recording.h"
#include "world/area_state.h"

namespace {

class ReplayTest : public GameFlowFixture {
protected:
    void AfterFrame(int frameNumber) override { samples_.AfterFrame(frameNumber); }

    RunSamples samples_;
};

TEST_F(ReplayTest, ANewGameWalkFightSaveLoadAndExitPlaysAsRecorded) {
    // A save point where she arrives, an enemy of kind 1 1000 ahead of her facing her, and an
    // exit 2000 to her right to area 6, room 0.
    WriteFirstRoom(false,
                   "w+0003x-0900y+0350z-0950o+0000m+0000s+0000h+0000e\n"
                   "w+0120x-0800y+0350z-0950o+0000m+0001s+0000h+0270e\n"
                   "w+0005x-0900y+0350z-1150o+0000m+0006s+0000h+0008a+0100b+0000c+0200e\n");
    Frames(90);  // the title
    StartNewGameFromTitle();
    int slot = -1;
    for (int s = 0; s < kEnemySlotCount; ++s) {
        if (EnemySlots.kind[s] == 1 && EnemySlots.x[s] == -8000.0f) slot = s;
    }
    ASSERT_GE(slot, 0);
    Frames(20);

    // Save in slot 1.
    OpenSavePage();
    ASSERT_EQ(CurrentPageId, 7);
    Tap(KeyZ);
    Tap(KeyX);
    ASSERT_EQ(PageOpen, 0);
    ASSERT_TRUE(FileExists(folder_, "save/data01.svd"));

    // Cards at the enemy until it is gone, then the coins fall around her.
    for (int throws = 0; throws < 30 && EnemySlots.kind[slot] != 0; ++throws) {
        for (int i = 0; i < 60 && PlayerRecord.pl_State != 11; ++i) Frame();
        Tap(KeyS);
        Frames(30);
    }
    Frames(240);
    EXPECT_EQ(EnemySlots.kind[slot], 0);

    // Walk ahead and back, then load the save.
    WaitForCooldown();
    HoldKeyFor(KeyUp, 30);
    HoldKeyFor(KeyLeft, 20);
    HoldKeyFor(KeyDown, 30);
    OpenLoadPage();
    ASSERT_EQ(CurrentPageId, 8);
    Tap(KeyZ);
    EXPECT_EQ(PageOpen, 0);
    Frames(60);

    // Right, into the exit.
    WaitForCooldown();
    KitScriptKey(KeyRight, true);
    for (int i = 0; i < 120 && lmap == 1; ++i) Frame();
    KitScriptKey(KeyRight, false);
    EXPECT_EQ(lmap, 6);
    Frames(120);
    samples_.Take(framesRun_);

    CheckAgainstRecording(samples_.lines, "tests/game/replay/new_game_walk.txt");
}

}  // namespace
