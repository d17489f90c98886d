// The heroine's defeat on the generated folder through the real frame loop, with the decide key
// (Z) held from the last blow on, as a player pressing on holds it: in a room where no fight runs
// (the back streets' first block, 31/2) she lies down at HP 0 for 119 frames and gets up at the
// room's entry with her HP full, no page between; in the courtyard's fight (31/8, a battle room)
// the continue page opens on "………" and the held key chooses nothing until it is let go.
#include <gtest/gtest.h>

#include <cstdint>

#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "tools/keyed_run.h"
#include "world/area_state.h"

namespace {

constexpr std::int32_t kBackStreets = 31;
constexpr std::int32_t kFirstBlock = 2, kCourtyard = 8;
constexpr std::int32_t kPlainBullet = 99;  // a bullet kind that stands where it is put

class DefeatRoadTest : public KeyedRunTest {
protected:
    // A new short episode with its opening read through, then into the back streets' `room`
    // with the story at `progress`, arriving at (x, 0, z), until she can move.
    void Into(std::int32_t room, std::int8_t progress, float x, float z) {
        StartShortEpisodeFromTitle();
        for (int i = 0; i < 90 && EventState == 0; ++i) Frame();
        ReadEventThrough();
        WaitUntilFree();
        srpg[kDistrictShortEpisode] = progress;
        AskRoomChange(kBackStreets, room, x, 0.0f, z, 8);
        Frame();
        ASSERT_EQ(lmap, kBackStreets);
        ASSERT_EQ(smap, room);
        WaitUntilFree();
        ASSERT_EQ(EventState, 0);
        ASSERT_EQ(PageOpen, 0);
        ASSERT_GT(PlayerHp, 0);
    }
    // A blow of more than she has left lands on her, and Z is held from then on (held before
    // it, her swings would take the bullet out of the air).
    void FellHerWithZHeld() {
        const Vec3 at = PlayerFramePosition;
        SpawnEnemyBullet(kPlainBullet, at.x, at.y + 100.0f, at.z, PlayerHp + 30, 0, 0);
        Frame();
        ASSERT_EQ(PlayerHp, 0) << "the blow did not land";
        KitScriptKey(KeyZ, true);
    }
};

TEST_F(DefeatRoadTest, OutsideAFightSheLiesDownAtHpZeroThenGetsUpAtTheEntryWithNoPage) {
    Into(kFirstBlock, 22, 0.0f, -4800.0f);
    ASSERT_EQ(BattleTimerRun, 0);
    const AreaEntryRecordData entry = AreaEntryRecord;
    FellHerWithZHeld();
    int atZero = 1;  // the frame of the blow
    bool pageSeen = false;
    for (int i = 0; i < 300 && PlayerHp == 0; ++i) {
        Frame();
        pageSeen = pageSeen || PageOpen != 0;
        if (PlayerHp == 0) ++atZero;
    }
    KitScriptKey(KeyZ, false);
    EXPECT_FALSE(pageSeen);
    EXPECT_EQ(atZero, 119);  // her down state's 119 frames, about 1.8 s at the loop's 15 ms
    EXPECT_EQ(PlayerHp, PlayerMaxHp);
    EXPECT_EQ(lmap, kBackStreets);
    EXPECT_EQ(smap, kFirstBlock);
    EXPECT_NEAR(PlayerRecord.position.x, entry.x, 1.0f);
    EXPECT_NEAR(PlayerRecord.position.z, entry.z, 1.0f);
}

TEST_F(DefeatRoadTest, InTheCourtyardsFightTheContinuePageWaitsOutAHeldKey) {
    Into(kCourtyard, 20, -3000.0f, -5000.0f);
    ASSERT_EQ(BattleTimerRun, 1);
    FellHerWithZHeld();
    for (int i = 0; i < 300 && PageOpen == 0; ++i) Frame();
    ASSERT_EQ(PageOpen, 1);
    ASSERT_EQ(CurrentPageId, static_cast<int>(PageId::Continue));
    // Held on well past the page's cooldown, the key chooses nothing: the page opens on
    // "………", which does nothing.
    Frames(120);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, static_cast<int>(PageId::Continue));
    EXPECT_EQ(PageCursor, 1);
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(PlayerHp, 0);
    KitScriptKey(KeyZ, false);
    // Let go, the player's own choice: up to "Retry!", decide.
    WaitForCooldown();
    Tap(KeyUp);
    WaitForCooldown();
    Tap(KeyZ);
    WaitUntilFree();
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(smap, kCourtyard);
    EXPECT_EQ(PlayerHp, PlayerMaxHp);
}

}  // namespace
