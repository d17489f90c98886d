#pragma once
// Runs on the generated starter folder through the real frame loop, moved by scripted keys
// only: she is steered by holding the arrow keys toward a target point (turned by the view),
// never placed. The pieces are shared by the long runs of the short episode: a new game on
// the short episode, the named steps of its west road and its east road, walking to points and
// through exits, talks, the pause menu's save and load, the field map's cursor, and
// screenshots when KELVANE_* names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/settings_state.h"
#include "heroine/player_state.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/field_map.h"
#include "story/field_map_table.h"
#include "story/message_window.h"
#include "story/pause_menu.h"
#include "story/story_state.h"
#include "support/arrow_steering.h"
#include "support/game_flow.h"
#include "support/replay_recording.h"
#include "support/screenshots.h"
#include "support/starter_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"

class KeyedRunTest : public GameFixture {
protected:
    // The whole starter folder, generated once for the test program.
    static std::filesystem::path Game() { return StarterFolder(); }
    void SetUp() override {
        const std::filesystem::path game = StarterFolderWithoutSaves();
        ASSERT_FALSE(game.empty()) << "the starter folder was not written";
        StartGame(game);
    }
    void AfterFrame(int frameNumber) override {
        samples_.AfterFrame(frameNumber);
        // Drawn only now and then (what the frame skip does anyway, taken further): the game's
        // rules run through a skipped frame unchanged, only its picture is left out.
        if (drawRarely_ && TransitionType == 0) FrameSkip.skipFlag = frameNumber % 60 != 0 ? 1 : 0;
        TakeAskedPicture();
    }

    // From the title: START, then language, the short episode (row 1) and the first row of
    // the other new-game steps.
    void StartShortEpisodeFromTitle() {
        ASSERT_EQ(CurrentPageId, 60);
        Tap(KeyUp);  // the title opens on LOAD
        Tap(KeyZ);
        ASSERT_EQ(CurrentPageId, 61);
        Choose(0);  // language
        Choose(1);  // the short episode
        for (int step = 0; step < 3; ++step) Choose(0);
        ASSERT_EQ(PageOpen, 0);
        WaitForCooldown();
    }

    // The short episode's opening as both its runs play it: in the village the opening and the
    // elder, north into the forest path, its clearing's story and the field map, whose spot
    // takes her to the back streets' entrance (31/0). `Picture` is told of each moment worth
    // one ("opening", "village-fork", "field-map"; later "entrance" and "shop") as it comes.
    virtual void Picture(const char* /*moment*/) {}
    void FromTheVillageToTheBackStreets() {
        {
            SCOPED_TRACE("the village road: the opening and the elder");
            for (int i = 0; i < 90 && EventState == 0; ++i) Frame();
            ASSERT_GT(EventState, 0);
            Frames(30);
            Picture("opening");
            ReadEventThrough();
            EXPECT_EQ(srpg[kDistrictShortEpisode], 10);
            WaitUntilFree();
            ASSERT_TRUE(WalkTo(-24000.0f, 0.0f));
            ASSERT_TRUE(TalkAt(-23500.0f, 2000.0f));
            ASSERT_TRUE(WalkTo(-20500.0f, 0.0f));
            Picture("village-fork");
            ASSERT_TRUE(WalkInto(-20500.0f, 6500.0f, 30, 1));
        }
        {
            SCOPED_TRACE("the forest path to the field map");
            ASSERT_TRUE(WalkTo(-23800.0f, 0.0f));
            WalkUntilEvent(-22000.0f, 0.0f, 200);
            ReadAnyEvent();
            EXPECT_EQ(srpg[kDistrictShortEpisode], 20);
            WaitUntilFree();
            ASSERT_TRUE(WalkOntoFieldMap(-19500.0f, -600.0f));
            ASSERT_TRUE(PageIs(PageId::FieldMap));
            EXPECT_EQ(FieldMapVariant, 1);
            Frames(10);
            Picture("field-map");
            const FieldMapSpotPlaceRow entrance = FieldMapSpotInto(31, 0);
            ASSERT_TRUE(ChooseFieldMapSpot(entrance.x, entrance.y));
            ASSERT_EQ(lmap, 31);
            ASSERT_EQ(smap, 0);
        }
    }

    // The back streets as both their runs play them: the entrance's story and the lantern keeper
    // at the square (31/2; `Picture` told of the "entrance" before she walks on), then at the
    // square's shop `count` of the first item of the stock bought (`Picture` told of the "shop"
    // once its page has settled).
    void MeetTheLanternKeeper() {
        SCOPED_TRACE("the entrance and the lantern keeper");
        ReadAnyEvent();
        EXPECT_EQ(srpg[kDistrictShortEpisode], 21);
        WaitUntilFree();
        Picture("entrance");
        ASSERT_TRUE(WalkTo(4500.0f, -10500.0f));
        ASSERT_TRUE(WalkInto(6500.0f, -10500.0f, 31, 2));
        ASSERT_TRUE(TalkAt(4000.0f, -3500.0f));
        EXPECT_EQ(srpg[kDistrictShortEpisode], 22);
    }
    void BuyAtTheShop(int count) {
        SCOPED_TRACE("bought at the shop");
        ASSERT_TRUE(WalkTo(-4000.0f, -3000.0f, 120.0f));
        Frames(2);
        const std::int32_t money = Money, owned = ItemCounts[0];
        Press(KeyZ);
        Frames(2);
        ASSERT_TRUE(PageIs(PageId::ItemShop));
        Frames(10);
        Picture("shop");
        for (int i = 0; i < count; ++i) Tap(KeyZ);
        EXPECT_EQ(Money, money - 10 * count);  // the first item of the area's stock, 10 each
        EXPECT_EQ(ItemCounts[0], owned + count);
        Tap(KeyX);
        WaitUntilFree();
        EXPECT_EQ(PageOpen, 0);
    }
    // Into the warehouse (31/7), whose story gives the charm; then back on the square, where the
    // seal breaks, and on into the courtyard (31/8).
    void FetchTheWarehouseCharm() {
        ASSERT_TRUE(WalkTo(-3000.0f, 3000.0f));
        ASSERT_TRUE(WalkInto(-3000.0f, 6000.0f, 31, 7));
        WalkUntilEvent(6000.0f, 0.0f, 400);
        ReadAnyEvent();
        EXPECT_EQ(srpg[kDistrictShortEpisode], 25);
        WaitUntilFree();
    }
    void BreakTheSealOnTheWayToTheCourtyard() {
        ASSERT_TRUE(WalkInto(-1500.0f, 0.0f, 31, 2));
        ReadAnyEvent();
        EXPECT_EQ(srpg[kDistrictShortEpisode], 26);
        WaitUntilFree();
        ASSERT_TRUE(WalkTo(3000.0f, 4500.0f));
        ASSERT_TRUE(WalkInto(3000.0f, 6000.0f, 31, 8));
    }

    // The east half as both its runs play it, from the fourth block's exit (31/18) to the
    // episode-clear object back in the village. The shrine's four fights are the run's own
    // (TheShrineBossFalls); the story value each step reaches is checked on the way.
    enum class ShrineFight { Tokiha, CorruptedGuardian, Goddess, GuardianAtDusk };
    // The boss of `fight` is fought (or ended) until its slot is free; its room's story event
    // has not started yet.
    virtual void TheShrineBossFalls(ShrineFight /*fight*/) { ADD_FAILURE() << "this run fights no boss of the shrine"; }
    static std::int32_t ShortEpisodeProgress() { return srpg[kDistrictShortEpisode]; }
    // The boss room's story event after its fight, then the game's own exit to (area, room).
    void AfterTheShrineFight(std::int32_t progress, std::int32_t area, std::int32_t room) {
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(ShortEpisodeProgress(), progress);
        ASSERT_TRUE(TakenTo(area, room));
    }
    void IntoTheShrine() {
        SCOPED_TRACE("the fourth block's exit into the shrine (the join from the west)");
        ASSERT_TRUE(WalkOn(3000.0f, 12000.0f, 32, 0));
        EXPECT_NEAR(PlayerRecord.position.x, 0.0f, 1.0f);
        EXPECT_NEAR(PlayerRecord.position.z, -1200.0f, 1.0f);
    }
    // The great torii (32/0), the approach (32/1, 32/2) with a visit to the compound beside it
    // (32/9002) and on to the stone (32/3).
    void UpTheApproach() {
        {
            SCOPED_TRACE("32/0 the great torii");
            Picture("32-0-torii");
            ASSERT_TRUE(ReadNextEvent());
            EXPECT_EQ(ShortEpisodeProgress(), 36);
            Settle();
            WalkUpToTheGate();
            ASSERT_EQ(smap, 1);
            Settle();
        }
        Picture("32-1-approach");
        ASSERT_TRUE(WalkOn(0.0f, 15500.0f, 32, 2)) << "32/1 north";
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(ShortEpisodeProgress(), 37);
        Settle();
        {
            SCOPED_TRACE("the compound beside the approach and back");
            ASSERT_TRUE(WalkTo(0.0f, 0.0f, 200.0f));
            ASSERT_TRUE(WalkOn(-1600.0f, 0.0f, 32, 9002));
            Picture("32-9002-compound");
            ASSERT_TRUE(WalkOn(0.0f, -9500.0f, 32, 2));
            EXPECT_NEAR(PlayerRecord.position.z, 1500.0f, 100.0f);
        }
        ASSERT_TRUE(WalkOn(0.0f, 15500.0f, 32, 3)) << "32/2 north";
    }
    // 32/3: a save in slot 1 at the save point, then the figure on the stage.
    void SaveAtTheStoneAndMeetTheFigure() {
        SCOPED_TRACE("32/3: a save at the save point, then the figure on the stage");
        ASSERT_TRUE(WalkTo(1000.0f, 8500.0f, 100.0f));
        Frames(3);
        ASSERT_TRUE(AtSavePoint());
        SaveInSlotOne();
        EXPECT_TRUE(std::filesystem::exists(Game() / "save/data01.svd"));
        WaitUntilFree();
        ASSERT_TRUE(WalkUntilEvent(0.0f, 12000.0f));
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(ShortEpisodeProgress(), 40);
    }
    // 32/4: Tokiha's fight, and the game takes her on to the dark twin (33/0).
    void OnTheStoneStage() {
        ASSERT_TRUE(WalkOn(0.0f, 15500.0f, 32, 4)) << "32/3 north";
        SCOPED_TRACE("32/4 Tokiha on the stone stage");
        Picture("32-4-stone-stage");
        TheShrineBossFalls(ShrineFight::Tokiha);
        AfterTheShrineFight(55, 33, 0);
    }
    // The dark twin's approach (33/0, 33/1) and pond (33/2) to its stone (33/3), where the
    // guardian calls; on the way `bySavePoint` takes her past the stone's save point.
    void ThroughTheDarkTwin(bool bySavePoint) {
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(ShortEpisodeProgress(), 60);
        Settle();
        Picture("33-0-corrupted-approach");
        ASSERT_TRUE(WalkOn(0.0f, 15500.0f, 33, 1)) << "33/0 north";
        Picture("33-1-corrupted-grounds");
        ASSERT_TRUE(WalkOn(0.0f, 9000.0f, 33, 2)) << "33/1 north";
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(ShortEpisodeProgress(), 61);
        Settle();
        Picture("33-2-corrupted-pond");
        ASSERT_TRUE(WalkOn(0.0f, 9000.0f, 33, 3)) << "33/2 north";
        SCOPED_TRACE("33/3: the guardian calls");
        if (bySavePoint) {
            ASSERT_TRUE(WalkTo(1000.0f, 1000.0f, 100.0f));
            Frames(3);
            EXPECT_TRUE(AtSavePoint());
        }
        ASSERT_TRUE(WalkUntilEvent(0.0f, 4000.0f));
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(ShortEpisodeProgress(), 62);
    }
    // 33/4: the corrupted guardian's fight, and back to the dark twin's stone (33/3).
    void OnTheCorruptedStage() {
        ASSERT_TRUE(WalkOn(0.0f, 9000.0f, 33, 4)) << "33/3 north";
        SCOPED_TRACE("33/4 the guardian of the dark twin");
        Picture("33-4-corrupted-stage");
        TheShrineBossFalls(ShrineFight::CorruptedGuardian);
        AfterTheShrineFight(63, 33, 3);
    }
    // 35/0: the goddess stands as a story character until the talk brings in her fighting form;
    // her fight, and the game takes her on to the last road (34/0).
    void OnTheLastStage() {
        using K = EnemyKind;
        ASSERT_TRUE(WalkOn(0.0f, 9000.0f, 35, 0)) << "33/3 north onto the stage";
        SCOPED_TRACE("35/0 the goddess");
        // Her room loads no special model of its own: the shrine's, kept from 33/3, draws her
        // sword-and-fan burst and her reflecting aura.
        EXPECT_GE(AreaModelHandles.special, 0);
        EXPECT_EQ(CountOfKind(EnemyKindNumber(K::KagariTokiyomiHime130)), 1);
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(ShortEpisodeProgress(), 64);
        EXPECT_EQ(CountOfKind(EnemyKindNumber(K::KagariTokiyomiHime130)), 0);
        EXPECT_EQ(CountOfKind(EnemyKindNumber(K::KagariTokiyomiHime)), 1);
        Picture("35-0-stage");
        TheShrineBossFalls(ShrineFight::Goddess);
        AfterTheShrineFight(65, 34, 0);
    }
    // 34/0: the guardian and the onmyoji stand as story characters; after the talk the guardian
    // comes down to the road in her fighting form; her fight, and on to the parting (34/1).
    void OnTheLastRoad() {
        using K = EnemyKind;
        SCOPED_TRACE("34/0 the last road at dusk");
        EXPECT_EQ(CountOfKind(EnemyKindNumber(K::Tokiha129)), 1);
        EXPECT_EQ(CountOfKind(EnemyKindNumber(K::Yoya)), 1);
        ASSERT_TRUE(ReadNextEvent());
        EXPECT_EQ(ShortEpisodeProgress(), 66);
        EXPECT_EQ(CountOfKind(EnemyKindNumber(K::Tokiha129)) + CountOfKind(EnemyKindNumber(K::Yoya)), 0);
        EXPECT_EQ(CountOfKind(EnemyKindNumber(K::Tokiha)), 1);
        Picture("34-0-last-road");
        TheShrineBossFalls(ShrineFight::GuardianAtDusk);
        AfterTheShrineFight(70, 34, 1);
    }
    // 34/1: the parting, home to the village road (30/0) and onto the episode-clear object,
    // which ends the episode on the title with its mark in the settings.
    void HomeToTheEpisodesEnd() {
        {
            SCOPED_TRACE("34/1 the parting, and home");
            ASSERT_TRUE(ReadNextEvent());
            EXPECT_EQ(ShortEpisodeProgress(), 72);
            ASSERT_TRUE(TakenTo(30, 0));
            EXPECT_NEAR(PlayerRecord.position.x, 2000.0f, 1.0f);
            EXPECT_NEAR(PlayerRecord.position.z, -6500.0f, 1.0f);
            Picture("30-0-home");
        }
        SCOPED_TRACE("the episode-clear object");
        WalkToTheClearObject();
        ASSERT_EQ(PageOpen, 1);
        ASSERT_EQ(CurrentPageId, 60);
        EXPECT_EQ(SystemSettings[kSettingShortEpisodeClear], 1);
    }

    // Frames until no event, page, transition or control lock holds her (at most `frames`).
    void WaitUntilFree(int frames = 200) {
        for (int i = 0; i < frames && (EventState != 0 || QueuedEvent != 0 || PageOpen != 0 || TransitionType != 0 ||
                                       PlayerControlLock > 0 || InputCooldown > 0);
             ++i) {
            Frame();
        }
    }
    // Plays out any event that has started or is queued (decide pressed and released).
    void ReadAnyEvent() {
        for (int i = 0; i < 30 && EventState == 0 && QueuedEvent != 0; ++i) Frame();
        if (EventState != 0) ReadEventThrough();
    }

    // A page that opened by itself on the way (a level-up's skill page in the fighting runs) is
    // dealt with here; true when one was.
    virtual bool DealWithAPage() { return false; }

    // Steers toward (x, z); when she has not come 100 nearer in the last 40 frames (an enemy
    // or a post in the way), she steps aside to the right of the line for 25 frames.
    struct Steering {
        int frame = 0, aside = 0;
        float best = 1e30f;
    };
    static bool SteerAround(Steering& s, float x, float z, float near) {
        const float dx = x - PlayerRecord.position.x, dz = z - PlayerRecord.position.z;
        const float distance = std::hypot(dx, dz);
        if (distance < near) {
            ReleaseArrows();
            return true;
        }
        if (s.aside > 0) {
            --s.aside;
            SteerToward(PlayerRecord.position.x + dz / distance * 600.0f, PlayerRecord.position.z - dx / distance * 600.0f, 1.0f);
            return false;
        }
        if (++s.frame % 40 == 0) {
            if (distance > s.best - 100.0f) s.aside = 25;
            s.best = std::min(s.best, distance);
        }
        SteerToward(x, z, near);
        return false;
    }
    // Walks her to within `near` of (x, z) in this room; false when she is not there after
    // `frames` or the room changed on the way.
    bool WalkTo(float x, float z, float near = 150.0f, int frames = 900) {
        const std::int32_t area = lmap, room = smap;
        bool there = false;
        Steering steering;
        for (int i = 0; i < frames && !there && lmap == area && smap == room; ++i) {
            if (DealWithAPage()) continue;
            there = SteerAround(steering, x, z, near);
            if (!there) Frame();
        }
        ReleaseArrows();
        return there && lmap == area && smap == room;
    }
    // Walks her toward (x, z) until the room changes (an exit there), then lets the
    // curtain and the arrival pass. True when she is in (area, room) then.
    bool WalkInto(float x, float z, std::int32_t area, std::int32_t room, int frames = 900) {
        const std::int32_t fromArea = lmap, fromRoom = smap;
        bool moved = false;
        Steering steering;
        for (int i = 0; i < frames && !moved; ++i) {
            if (DealWithAPage()) continue;
            SteerAround(steering, x, z, 1.0f);
            Frame();
            // The looping street takes her back into itself: the room stays, the curtain falls.
            moved = lmap != fromArea || smap != fromRoom || SceneRequest != 0 || TransitionType != 0;
        }
        ReleaseArrows();
        WaitUntilFree();
        return moved && lmap == area && smap == room;
    }
    // Walks her toward (x, z) until an exit there opens the field map page. True when it is open.
    bool WalkOntoFieldMap(float x, float z, int frames = 900) {
        for (int i = 0; i < frames && !(PageOpen != 0 && TransitionType == 0); ++i) {
            if (PageOpen == 0) SteerToward(x, z, 1.0f);
            else ReleaseArrows();
            Frame();
        }
        ReleaseArrows();
        for (int i = 0; i < 60 && InputCooldown > 0; ++i) Frame();
        return PageOpen != 0;
    }
    // Frames until the curtain has lifted and she can move, or an event has started.
    void Settle() {
        for (int i = 0; i < 120 && EventState == 0 && QueuedEvent == 0 && (TransitionType != 0 || PlayerControlLock > 0); ++i) Frame();
    }
    // Reads through the event that starts within `frames`; true when one did and ended.
    bool ReadNextEvent(int frames = 120) {
        for (int i = 0; i < frames && EventState == 0; ++i) Frame();
        if (EventState == 0) return false;
        ReadEventThrough();
        return EventState == 0;
    }
    // Walks toward (x, z) until the room changes, reading any event on the way; true when she
    // is in (area, room) then, the curtain lifted or an event of the arrival started.
    bool WalkOn(float x, float z, std::int32_t area, std::int32_t room, int frames = 900) {
        const std::int32_t fromArea = lmap, fromRoom = smap;
        Steering steering;
        for (int i = 0; i < frames && lmap == fromArea && smap == fromRoom; ++i) {
            if (EventState != 0) {
                ReleaseArrows();
                ReadEventThrough();
                continue;
            }
            if (DealWithAPage()) continue;
            SteerAround(steering, x, z, 1.0f);
            Frame();
        }
        ReleaseArrows();
        Settle();
        return lmap == area && smap == room;
    }
    // Walks toward (x, z) until an event starts; true when one did.
    bool WalkUntilEvent(float x, float z, int frames = 600) {
        for (int i = 0; i < frames && EventState == 0 && QueuedEvent == 0; ++i) {
            if (DealWithAPage()) continue;
            SteerToward(x, z, 1.0f);
            Frame();
        }
        ReleaseArrows();
        return EventState != 0 || QueuedEvent != 0;
    }
    // Frames until the game takes her to (area, room) by itself (a story exit).
    bool TakenTo(std::int32_t area, std::int32_t room) {
        for (int i = 0; i < 120 && !(lmap == area && smap == room); ++i) Frame();
        Settle();
        return lmap == area && smap == room;
    }
    // Walks up to a conversation at (x, z), presses decide and reads it through.
    bool TalkAt(float x, float z) {
        if (!WalkTo(x, z, 120.0f)) return false;
        Frames(2);
        for (int i = 0; i < 20 && EventState == 0; ++i) {
            KitScriptKey(KeyZ, i % 2 == 0);
            Frame();
        }
        KitScriptKey(KeyZ, false);
        if (EventState == 0) return false;
        ReadEventThrough();
        WaitUntilFree();
        return true;
    }

    // Pause menu: save into slot 1 (at a save point) or load slot 1.
    void SaveInSlotOne() {
        WaitForCooldown();
        OpenSavePage();
        ASSERT_EQ(CurrentPageId, 7);
        Tap(KeyZ);
        Tap(KeyX);
        ASSERT_EQ(PageOpen, 0);
    }
    void LoadSlotOne() {
        WaitForCooldown();
        OpenLoadPage();
        ASSERT_EQ(CurrentPageId, 8);
        Tap(KeyZ);
        for (int i = 0; i < 120 && PageOpen != 0; ++i) Frame();
        WaitUntilFree();
    }

    // The short episode's field-map spot that takes her into (area, room), where the game's
    // field-map table places it on the page.
    static FieldMapSpotPlaceRow FieldMapSpotInto(std::int32_t area, std::int32_t room) {
        for (const FieldMapDestinationRow& d : FieldMapDestinations) {
            if (d.area != area || d.room != room) continue;
            for (const FieldMapSpotPlaceRow& spot : FieldMapShortSpots) {
                if (spot.spot == d.spot) return spot;
            }
        }
        ADD_FAILURE() << "no field-map spot leads into " << area << "/" << room;
        return {};
    }
    // On the field map page: the arrow keys move the cursor to the spot at (x, y) until it
    // hovers there, then decide. True when the map took her into a room.
    bool ChooseFieldMapSpot(int x, int y) {
        for (int i = 0; i < 600 && PageOpen != 0; ++i) {
            const int dx = x - FieldMapCursor.x, dy = y - FieldMapCursor.y;
            KitScriptKey(KeyLeft, dx < -2);
            KitScriptKey(KeyRight, dx > 2);
            KitScriptKey(KeyUp, dy < -2);
            KitScriptKey(KeyDown, dy > 2);
            const bool onSpot = std::abs(dx) <= 2 && std::abs(dy) <= 2;
            KitScriptKey(KeyZ, onSpot && i % 2 == 0);
            Frame();
        }
        KitScriptKey(KeyZ, false);
        ReleaseArrows();
        WaitUntilFree();
        return PageOpen == 0;
    }

    // At the great torii (32/0) the fixed camera looks north: the up key held walks her up the
    // path until the approach (32/1) takes her in, for 600 frames at the most.
    void WalkUpToTheGate() {
        KitScriptKey(KeyUp, true);
        for (int i = 0; i < 600 && lmap == 32 && smap == 0; ++i) Frame();
        KitScriptKey(KeyUp, false);
    }
    // Home after the parting (30/0): free again, she walks north to the episode-clear object
    // until the title page opens, for 600 frames at the most.
    void WalkToTheClearObject() {
        WaitUntilFree();
        for (int i = 0; i < 600 && !(PageOpen == 1 && CurrentPageId == 60); ++i) {
            SteerToward(2000.0f, -3500.0f, 1.0f);
            Frame();
        }
        ReleaseArrows();
    }

    // How many enemy slots hold an enemy of `kind` (story characters stand in them too).
    static int CountOfKind(std::int32_t kind) {
        int count = 0;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) count += EnemySlots.kind[slot] == kind ? 1 : 0;
        return count;
    }

    // The game's own frame skip, as on a slow machine, so that a long run draws only some
    // of its frames.
    static void DrawFewerFrames() { FpsThreshold = 1000; }
    // Only every sixtieth frame drawn, for the longest runs (pictures still come out on the
    // frames that are drawn).
    void DrawOnlyNowAndThen() {
        DrawFewerFrames();
        drawRarely_ = true;
    }

    // Pictures of the run's moments go into the folder the environment variable `variable`
    // names (made if missing), as `stem`<moment>.png, or `stem`NN-<moment>.png numbered in the
    // order taken; with the variable unset or empty none are taken.
    void PicturesInto(const char* variable, const std::string& stem, bool numbered) {
        pictures_ = ScreenshotFolder(variable);
        if (pictures_.empty()) return;
        pictureStem_ = stem;
        numberPictures_ = numbered;
    }
    // A picture of this moment, taken on a frame the game draws once the curtain has been up for
    // a few frames (taking it changes nothing in the run); asking again before then replaces it.
    void Moment(const std::string& name) {
        if (!pictures_.empty()) askedPicture_ = name;
    }
    // A picture of the frame drawn last, into the file `name` of the pictures' folder.
    void PictureNow(const std::string& name) {
        if (!pictures_.empty()) SaveScreenshot(pictures_ / name);
    }

    RunSamples samples_;
    bool drawRarely_ = false;

private:
    void TakeAskedPicture() {
        if (!askedPicture_.empty() && TransitionType == 0 && ++pictureWait_ >= 8 && drewLast_) {
            std::string name = pictureStem_;
            if (numberPictures_) {
                ++picturesTaken_;
                name += std::to_string(picturesTaken_ / 10) + std::to_string(picturesTaken_ % 10) + "-";
            }
            PictureNow(name + askedPicture_ + ".png");
            askedPicture_.clear();
            pictureWait_ = 0;
        }
        drewLast_ = FrameSkip.skipFlag == 0;  // the next frame draws the scene
    }

    std::filesystem::path pictures_;
    std::string pictureStem_, askedPicture_;
    bool numberPictures_ = false, drewLast_ = false;
    int pictureWait_ = 0, picturesTaken_ = 0;
};
