// The whole short episode in one run on keys alone, from the title to the episode's end,
// checked against a recording kept beside this file (its state every 60 frames): a new game on
// the short episode; the village, the elder and the forest path; the field map; the back
// streets with the lantern keeper, snacks bought at the shop, the warehouse's charm and the
// broken seal; the courtyard's oni fought; the endless street with one wrong turn and the way
// out; a save at the second block and its load; the banquet hall and the fourth block's steps
// into the shrine; the torii, the approach and its compound, a save at the stone, Tokiha on
// the stone stage, the corrupted twin and its guardian, the goddess on the last stage, the
// guardian again on the last road at dusk, the parting, home to the village road and onto the
// episode-clear object; back on the title the new game's episode step shows the star, and the
// mark is in systemdata.svd after a restart. Her position and the story value are never set.
//
// The road makes her strong enough: its skill chests and the levels of its fights give her the
// points she spends on the skill page by keys (in turn on her HP, strength and magic), the
// warehouse gives the Gold blade she puts in her hand on the equipment page, the shrine's
// chests the healing items and the exorcising and ice cards she sets in her deck on the deck
// page before its bosses. Every boss is fought on her keys to its death (locked on near it, the
// bow from a distance, the blade's charged slashes, the cards, a run aside when it starts what
// hurts most and the avoid key once off the lock, something to eat from the item page when she
// is low), and the game's own rules take the room on from there (the clear trigger, the story
// event, the exits). The game draws only some of the frames. After a change meant to alter
// play, KELVANE_REWRITE_REPLAY=1 rewrites the recording; with KELVANE_EPISODE_SHOTS set to a
// folder the run saves pictures of its moments and its fights.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/settings_state.h"
#include "keyed_fight.h"
#include "story/pause_menu.h"
#include "world/area_objects.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

// The most frames a boss fight may take.
constexpr int kFightFrames = 24000;
// Snacks bought at the shop for the fights (10 yen each).
constexpr int kSnacksBought = 10;
constexpr std::int32_t kGoldBlade = 121;
// Her deck against Tokiha and the guardian: the exorcising cards she is weak to shot first, the
// ice cards kept as guards (each takes a point off every fire ball of hers). Against the
// goddess, who absorbs fire and dark: ice and exorcising cards shot, fire cards kept against
// her fan of snow.
constexpr std::array<std::int32_t, 10> kTokihaDeck = {9, 9, 9, 9, 9, 5, 5, 5, 5, 5};
constexpr std::array<std::int32_t, 10> kGoddessDeck = {5, 9, 5, 9, 5, 9, 4, 4, 4, 4};

class EpisodeRunTest : public KeyedFightTest {
protected:
    EpisodeRunTest() { PicturesInto("KELVANE_EPISODE_SHOTS", "episode-", true); }
    void AfterFrame(int frameNumber) override {
        KeyedFightTest::AfterFrame(frameNumber);
        // The fight's middle: a picture once the boss has lost some HP.
        if (fightShot_ >= 0 && EnemySlots.kind[fightShot_] != 0 && EnemySlots.hp[fightShot_] < fightShotBelow_) {
            Moment(fightName_ + "-hit");
            fightShot_ = -1;
        }
    }
    // The shared steps' moments under this run's names; none at the village's fork or the
    // back streets' entrance.
    void Picture(const char* moment) override {
        const std::string name = moment;
        if (name == "village-fork" || name == "entrance") return;
        Moment(name == "shop" ? "31-2-shop" : name);
    }

    // The street's own enemies in her way are fought first (a level's skill points go on her HP).
    void ClearTheWay() {
        const int slot = NearestFoe();
        if (slot < 0 || DistanceTo(slot) > 3000.0f) return;
        FightTheRoom("street", 1500, PlayerMaxHp / 3);
        for (int i = 0; i < 40 && PageOpen == 0; ++i) Frame();
        if (PageOpen != 0 && CurrentPageId == static_cast<int>(PageId::SkillPoints)) SpendOnTheSkillPage();
        WaitUntilFree();
    }
    bool StreetExit(float x, float z, std::int32_t room) {
        ClearTheWay();
        bool centre = WalkTo(0.0f, 0.0f, 400.0f);
        bool out = centre && WalkInto(x, z, 31, room);
        if (!out && lmap == 31 && smap == 20) {
            ClearTheWay();
            centre = WalkTo(0.0f, 0.0f, 400.0f);
            out = centre && WalkInto(x, z, 31, room);
        }
        if (!out) {
            ADD_FAILURE() << "at " << PlayerRecord.position.x << ", " << PlayerRecord.position.z << " room " << smap
                          << " state " << PlayerRecord.pl_State << " hp " << PlayerHp << " centre " << centre
                          << " page " << PageOpen << " event " << EventState;
        }
        return out;
    }
    static int SlotOfKind(std::int32_t kind) {
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] == kind) return slot;
        }
        return -1;
    }

    // The skill points she has earned in all (spent and not), levels and chests together.
    static int PointsEarned() { return SkillLevels[0] + SkillLevels[1] + SkillLevels[2] + SkillPoints; }

    // Before a boss: her points spent on the skill page, then the boss of `kind` fought on keys
    // to its death; she must stand at its end, having earned at least `points` on the road.
    void BossFight(const std::string& name, std::int32_t kind, int points) {
        const int slot = SlotOfKind(kind);
        ASSERT_GE(slot, 0) << name;
        EXPECT_GE(PointsEarned(), points) << name;
        SpendPointsInTurn();
        EXPECT_EQ(SkillPoints, 0) << name;
        // She comes to it with her HP full while she has something to eat.
        for (int i = 0; i < 3 && PlayerHp < PlayerMaxHp - 15 && HasSomethingToEat(); ++i) EatSnack();
        Moment(name + "-fight");
        fightShot_ = slot;
        fightShotBelow_ = EnemySlots.maxHp[slot] / 2;
        fightName_ = name;
        const FightRecord record = FightTheRoom(name, kFightFrames);
        fightShot_ = -1;
        std::printf("fight %s\n", record.Text().c_str());
        EXPECT_GT(PlayerHp, 0) << record.Text();
        EXPECT_EQ(record.bossHpLeft, 0) << record.Text();
        EXPECT_NE(EnemySlots.kind[slot], kind) << record.Text();
        ASSERT_EQ(PageOpen, 0) << record.Text();
        EXPECT_EQ(WeaponStyle, 0) << name;
    }

    // The shrine's fights, each on her keys to the boss's death; before the last two she waits
    // for the talk's curtain instead, and before the guardian at dusk she sets her deck again.
    void TheShrineBossFalls(ShrineFight fight) override {
        switch (fight) {
            case ShrineFight::Tokiha:
                Frames(20);
                BossFight("32-4-tokiha", EnemyKindNumber(EnemyKind::Tokiha), 24);
                break;
            case ShrineFight::CorruptedGuardian:
                Frames(20);
                BossFight("33-4-guardian", EnemyKindNumber(EnemyKind::Tokiha), 32);
                break;
            case ShrineFight::Goddess:
                Settle();
                BossFight("35-0-goddess", EnemyKindNumber(EnemyKind::KagariTokiyomiHime), 40);
                break;
            case ShrineFight::GuardianAtDusk:
                Settle();
                EXPECT_TRUE(SetRightDeck(kTokihaDeck));
                guards_ = 5;
                rounds_ = {300, 200, 500};
                BossFight("34-0-guardian", EnemyKindNumber(EnemyKind::Tokiha), 40);
                break;
        }
    }

    std::string fightName_;
    int fightShot_ = -1;
    std::int32_t fightShotBelow_ = 0;
};

TEST_F(EpisodeRunTest, TheWholeShortEpisodePlaysOnKeysFromTheTitleToItsEndAsRecorded) {
    StartShortEpisodeFromTitle();
    DrawOnlyNowAndThen();
    ASSERT_EQ(lmap, 30);
    ASSERT_EQ(smap, 0);
    EXPECT_EQ(EpisodeChoice, 1);
    ASSERT_NO_FATAL_FAILURE(FromTheVillageToTheBackStreets());
    ASSERT_NO_FATAL_FAILURE(MeetTheLanternKeeper());
    ASSERT_NO_FATAL_FAILURE(BuyAtTheShop(kSnacksBought));
    {
        SCOPED_TRACE("the warehouse's charm and the broken seal");
        ASSERT_NO_FATAL_FAILURE(FetchTheWarehouseCharm());
        // The Gold blade found on the way in goes into her hand.
        EXPECT_TRUE(EquipBlade(kGoldBlade));
        ASSERT_NO_FATAL_FAILURE(BreakTheSealOnTheWayToTheCourtyard());
    }
    {
        SCOPED_TRACE("the courtyard's oni, fought");
        ReadAnyEvent();
        EXPECT_EQ(BgmRequest, static_cast<std::int32_t>(MusicTrackId::Boss01));  // the battle music
        WaitUntilFree();
        BossFight("31-8-oni", EnemyKindNumber(EnemyKind::Oni62), 8);
        // Beaten, the way north opens by itself into the endless street.
        for (int i = 0; i < 200 && !(lmap == 31 && smap == 20); ++i) {
            if (EventState != 0) ReadEventThrough();
            if (DealWithAPage()) continue;
            SteerToward(-3000.0f, 6000.0f, 1.0f);
            Frame();
        }
        ReleaseArrows();
        WaitUntilFree();
        ASSERT_EQ(smap, 20);
        EXPECT_EQ(ShortEpisodeProgress(), 27);
        EXPECT_EQ(LoopRoomState, 1);
    }
    {
        SCOPED_TRACE("the endless street: one wrong turn, then north, west, east, west");
        Moment("31-20-endless-street");
        ASSERT_TRUE(StreetExit(0.0f, 7000.0f, 20));
        EXPECT_EQ(LoopRoomState, 2);
        ASSERT_TRUE(StreetExit(0.0f, -7000.0f, 20));  // the wrong turn
        EXPECT_EQ(LoopRoomState, 1);
        EXPECT_NEAR(PlayerRecord.position.x, 3000.0f, 1.0f);
        ASSERT_TRUE(StreetExit(0.0f, 7000.0f, 20));
        ASSERT_TRUE(StreetExit(-7000.0f, 0.0f, 20));
        ASSERT_TRUE(StreetExit(7000.0f, 0.0f, 20));
        EXPECT_EQ(LoopRoomState, 4);
        ASSERT_TRUE(StreetExit(-7000.0f, 0.0f, 25));
        ReadAnyEvent();
        EXPECT_EQ(ShortEpisodeProgress(), 30);
        WaitUntilFree();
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
        const std::int32_t room = smap, money = Money, progress = ShortEpisodeProgress(), snacks = ItemCounts[0];
        const Vec3 at = PlayerFramePosition;
        WaitUntilFree();
        ASSERT_TRUE(WalkTo(0.0f, 6000.0f));
        ASSERT_TRUE(WalkInto(0.0f, 8000.0f, 31, 16));
        LoadSlotOne();
        EXPECT_EQ(lmap, 31);
        EXPECT_EQ(smap, room);
        EXPECT_EQ(Money, money);
        EXPECT_EQ(ShortEpisodeProgress(), progress);
        EXPECT_EQ(ItemCounts[0], snacks);
        EXPECT_NEAR(PlayerFramePosition.x, at.x, 1.0f);
        EXPECT_NEAR(PlayerFramePosition.z, at.z, 1.0f);
    }
    {
        SCOPED_TRACE("the third block, the banquet hall and the fourth block's steps");
        ASSERT_TRUE(WalkTo(0.0f, 6000.0f));
        ASSERT_TRUE(WalkInto(0.0f, 8000.0f, 31, 16));
        ASSERT_TRUE(WalkInto(0.0f, 8000.0f, 31, 17));
        WalkUntilEvent(0.0f, -4000.0f, 400);
        ReadAnyEvent();
        EXPECT_EQ(ShortEpisodeProgress(), 35);
        WaitUntilFree();
        ASSERT_TRUE(WalkInto(0.0f, 1600.0f, 31, 18));
        ASSERT_TRUE(WalkTo(0.0f, 6500.0f));
        ASSERT_TRUE(WalkTo(0.0f, 10000.0f));
    }
    ASSERT_NO_FATAL_FAILURE(IntoTheShrine());
    ASSERT_NO_FATAL_FAILURE(UpTheApproach());
    ASSERT_NO_FATAL_FAILURE(SaveAtTheStoneAndMeetTheFigure());
    WaitUntilFree();
    EXPECT_TRUE(SetRightDeck(kTokihaDeck));
    guards_ = 5;
    ASSERT_NO_FATAL_FAILURE(OnTheStoneStage());
    ASSERT_NO_FATAL_FAILURE(ThroughTheDarkTwin(false));
    ASSERT_NO_FATAL_FAILURE(OnTheCorruptedStage());
    WaitUntilFree();
    EXPECT_TRUE(SetRightDeck(kGoddessDeck));
    guards_ = 4;
    rounds_ = {100, 200, 700};  // her blows back at the blade up close hurt most
    ASSERT_NO_FATAL_FAILURE(OnTheLastStage());
    ASSERT_NO_FATAL_FAILURE(OnTheLastRoad());
    ASSERT_NO_FATAL_FAILURE(HomeToTheEpisodesEnd());
    {
        SCOPED_TRACE("the new game's episode step shows the star");
        WaitForCooldown();
        Tap(KeyUp);
        Tap(KeyZ);
        ASSERT_EQ(CurrentPageId, 61);
        Choose(0);  // language: the episode step is next
        Frames(10);
        Moment("title-episode-step-star");
        Frames(12);
        EXPECT_GE(SystemSettings[kSettingShortEpisodeClear], 1);  // what puts the star beside it
    }
    samples_.Take(framesRun_);
    CheckAgainstRecording(samples_.lines, "tests/tools/replay/episode_run.txt");
    {
        SCOPED_TRACE("the mark after a restart");
        TearDown();
        std::ifstream file(Game() / "save/systemdata.svd", std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(bytes[26], 1);
        StartGame(Game());
        EXPECT_EQ(SystemSettings[kSettingShortEpisodeClear], 1);
    }
}

}  // namespace
