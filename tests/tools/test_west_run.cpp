// The west half of the short episode played on keys alone from the title, checked against a
// recording kept beside this file (its state described every 60 frames): a new game on the
// short episode in the village, the opening and the elder, the forest path to the field map,
// the back streets' entrance, the lantern keeper, a purchase at the shop, the warehouse's
// charm, the broken seal and the courtyard's oni (slipped past through the north gate), the
// endless street with one wrong turn and the way out, a save at the second block's save point
// and its load, the banquet hall and the road up the fourth block's steps into the shrine's
// first room. The game draws only some of the frames (its own frame skip). A change of
// behaviour shows as the first line of the recording that differs; after a change meant to
// alter play, KELVANE_REWRITE_REPLAY=1 rewrites it. With KELVANE_WEST_SHOTS set to a folder
// the run also saves pictures of its moments there.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "combat/combat_state.h"
#include "keyed_run.h"
#include "story/pause_menu.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

class WestRunTest : public KeyedRunTest {
protected:
    WestRunTest() { PicturesInto("KELVANE_WEST_SHOTS", "", false); }
    // The shared steps' moments, numbered in the run's order.
    void Picture(const char* moment) override {
        static constexpr std::array<std::array<const char*, 2>, 5> kFiles = {{{"opening", "01-opening.png"},
                                                                              {"village-fork", "02-village-fork.png"},
                                                                              {"field-map", "03-field-map.png"},
                                                                              {"entrance", "04-entrance.png"},
                                                                              {"shop", "05-shop.png"}}};
        for (const auto& [name, file] : kFiles) {
            if (std::string(moment) == name) PictureAt(file);
        }
    }
    // A picture of this moment: the frames run on to one the game draws (the same frames
    // whether pictures are taken or not).
    void PictureAt(const char* name) {
        for (int i = 0; i < 4 && FrameSkip.skipFlag != 0; ++i) Frame();
        Frame();
        PictureNow(name);
    }
    // Through one exit of the endless street: back to the crossroads first, then out.
    bool StreetExit(float x, float z, std::int32_t room) {
        const bool centre = WalkTo(0.0f, 0.0f, 400.0f);
        const bool out = centre && WalkInto(x, z, 31, room);
        if (!out) {
            ADD_FAILURE() << "at " << PlayerRecord.position.x << ", " << PlayerRecord.position.z << " room " << smap
                          << " state " << PlayerRecord.pl_State << " hp " << PlayerHp << " centre " << centre;
        }
        return out;
    }
    static bool EnemyOfKind(std::int32_t kind) {
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] == kind && EnemySlots.hp[slot] > 0) return true;
        }
        return false;
    }
    static std::int32_t Progress() { return srpg[kDistrictShortEpisode]; }
};

TEST_F(WestRunTest, TheWestHalfOfTheShortEpisodePlaysOnKeysAsRecorded) {
    StartShortEpisodeFromTitle();
    DrawFewerFrames();
    ASSERT_EQ(lmap, 30);
    ASSERT_EQ(smap, 0);
    EXPECT_EQ(EpisodeChoice, 1);

    ASSERT_NO_FATAL_FAILURE(FromTheVillageToTheBackStreets());
    ASSERT_NO_FATAL_FAILURE(MeetTheLanternKeeper());
    ASSERT_NO_FATAL_FAILURE(BuyAtTheShop(1));
    {
        SCOPED_TRACE("the warehouse's charm and the broken seal");
        ASSERT_NO_FATAL_FAILURE(FetchTheWarehouseCharm());
        PictureAt("06-warehouse.png");
        ASSERT_NO_FATAL_FAILURE(BreakTheSealOnTheWayToTheCourtyard());
    }
    {
        SCOPED_TRACE("the courtyard's oni, slipped past");
        ReadAnyEvent();
        EXPECT_TRUE(EnemyOfKind(62));
        EXPECT_EQ(BattleTimerRun, 1);
        EXPECT_EQ(BgmRequest, static_cast<std::int32_t>(MusicTrackId::Boss01));  // the battle music
        WaitUntilFree();
        PictureAt("07-courtyard.png");
        ASSERT_TRUE(WalkInto(-3000.0f, 6000.0f, 31, 20));
        EXPECT_EQ(LoopRoomState, 1);
    }
    {
        SCOPED_TRACE("the endless street: one wrong turn, then north, west, east, west");
        PictureAt("08-endless-street.png");
        ASSERT_TRUE(StreetExit(0.0f, 7000.0f, 20));
        EXPECT_EQ(LoopRoomState, 2);
        ASSERT_TRUE(StreetExit(0.0f, -7000.0f, 20));  // the wrong turn
        EXPECT_EQ(LoopRoomState, 1);
        EXPECT_NEAR(PlayerRecord.position.x, 3000.0f, 1.0f);
        EXPECT_NEAR(PlayerRecord.position.z, 0.0f, 1.0f);
        ASSERT_TRUE(StreetExit(0.0f, 7000.0f, 20));
        EXPECT_EQ(LoopRoomState, 2);
        ASSERT_TRUE(StreetExit(-7000.0f, 0.0f, 20));
        EXPECT_EQ(LoopRoomState, 3);
        ASSERT_TRUE(StreetExit(7000.0f, 0.0f, 20));
        EXPECT_EQ(LoopRoomState, 4);
        ASSERT_TRUE(StreetExit(-7000.0f, 0.0f, 25));
        EXPECT_NEAR(PlayerRecord.position.x, 500.0f, 1.0f);
        ReadAnyEvent();
        EXPECT_EQ(Progress(), 30);
        WaitUntilFree();
        PictureAt("09-street-end.png");
        ASSERT_TRUE(WalkTo(1000.0f, 2500.0f));
        ASSERT_TRUE(WalkInto(1000.0f, 4000.0f, 31, 13));
    }
    {
        SCOPED_TRACE("a save at the second block and its load");
        ASSERT_TRUE(WalkTo(1500.0f, -5500.0f, 80.0f));
        Frames(3);
        ASSERT_TRUE(AtSavePoint());
        SaveInSlotOne();
        ASSERT_TRUE(fs::exists(Game() / "save/data01.svd"));
        const std::int32_t room = smap, money = Money, progress = Progress();
        const Vec3 at = PlayerFramePosition;
        WaitUntilFree();
        ASSERT_TRUE(WalkTo(0.0f, 6000.0f));
        ASSERT_TRUE(WalkInto(0.0f, 8000.0f, 31, 16));
        LoadSlotOne();
        EXPECT_EQ(lmap, 31);
        EXPECT_EQ(smap, room);
        EXPECT_EQ(Money, money);
        EXPECT_EQ(Progress(), progress);
        EXPECT_NEAR(PlayerFramePosition.x, at.x, 1.0f);
        EXPECT_NEAR(PlayerFramePosition.z, at.z, 1.0f);
    }
    {
        SCOPED_TRACE("the third block and the banquet hall");
        ASSERT_TRUE(WalkTo(0.0f, 6000.0f));
        ASSERT_TRUE(WalkInto(0.0f, 8000.0f, 31, 16));
        ASSERT_TRUE(WalkInto(0.0f, 8000.0f, 31, 17));
        WalkUntilEvent(0.0f, -4000.0f, 400);
        ReadAnyEvent();
        EXPECT_EQ(Progress(), 35);
        WaitUntilFree();
        PictureAt("10-banquet.png");
        ASSERT_TRUE(WalkInto(0.0f, 1600.0f, 31, 18));
    }
    {
        SCOPED_TRACE("up the fourth block's steps onto the road to the shrine");
        ASSERT_TRUE(WalkTo(0.0f, 6500.0f));
        ASSERT_TRUE(WalkTo(0.0f, 10000.0f));
        EXPECT_NEAR(PlayerRecord.position.y, 500.0f, 1.0f);
        PictureAt("11-fourth-block.png");
        ASSERT_TRUE(WalkInto(3000.0f, 12000.0f, 32, 0));
        EXPECT_EQ(ArrivalRecord.x, 0.0f);
        EXPECT_EQ(ArrivalRecord.z, -1200.0f);
        EXPECT_EQ(ArrivalRecord.facing, 8);
        // She enters the shrine at 35 (the shrine's first sight raises it as she arrives).
        EXPECT_EQ(AreaEntrySnapshot.srpg[kDistrictShortEpisode], 35);
    }
    samples_.Take(framesRun_);
    CheckAgainstRecording(samples_.lines, "tests/tools/replay/west_run.txt");
}

}  // namespace
