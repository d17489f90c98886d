// Start-up, whole frames on the virtual clock, the end-of-frame requests, pacing, frame
// skipping, the control hints and shutdown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/music_tracks_table.h"
#include "core/sound_layer.h"
#include "core/ui_images.h"
#include "devtools/editor_state.h"
#include "game/frame_loop.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/field_map.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/fixtures.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

void ResetAllState() { ResetGameState(); }

// Gives each test a started game in a temporary folder, on a virtual clock and with held sound
// output. TearDown shuts the game down and expects that to succeed, so a test that calls
// RunShutdown itself must start the game again before it ends.
class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sound is closed before the hold is set, so the hold is in place by the time the game
        // starts.
        KitCloseSound();
        KitHoldSoundOutput(true);
        ResetAllState();
        // The folder has to be set and filled before RunStartup, which reads the settings and the
        // base sounds from it.
        SetGameFolder(folder_.path().c_str());
        // All files share one tone; the tests tell sounds apart by their handles and paths, not by
        // what is heard.
        const std::string wav = MakeToneWav(2000, 22050, 3000, 0.1);
        folder_.write("wave/kihon/porin.wav", wav);     // base sound 7
        folder_.write("wave/kihon/hokou_0.wav", wav);   // base sound 30
        folder_.write("wave/kihon/decide1.wav", wav);   // base sound 15
        folder_.write("wave/kouka/saveon.wav", wav);    // sound id 120
        folder_.write("music/kawase.wav", wav);         // track 51
        folder_.write("music/nemune.wav", wav);         // track 52
        KitUseVirtualClock(true);
        KitSetTicks(1000);
        KitScriptInput(true);
        ASSERT_EQ(RunStartup(), 0);
        // Flips are compared with this mark, so whatever start-up presented does not count.
        flipsAtStart_ = KitFlipCount();
    }

    void TearDown() override {
        EXPECT_EQ(RunShutdown(), 0);
        EXPECT_FALSE(KitIsInitialized());
        KitScriptInput(false);
        KitUseVirtualClock(false);
        KitCloseSound();
        KitHoldSoundOutput(false);
        // The folder is let go here, before the fixture's own member removes it.
        SetGameFolder(nullptr);
    }

    // One paced frame: 15 ms on, the pacing test passes, the frame runs.
    void Frame() {
        KitAdvanceTicks(15);
        ASSERT_TRUE(TryStartFrame());
        RunOneFrame();
    }

    // Play in the room, with no page up.
    void ClosePage() {
        // Start-up leaves the title page open, so a test of the play step has to close it first.
        PageOpen = 0;
        CurrentPageId = 0;
    }

    // Base sounds are numbered from 1 and their handles stored from 0: sound 7 is at index 6.
    static int Starts(int baseSound) { return KitSoundPlayStarts(BaseSoundHandles[baseSound - 1]); }

    static int CachedSlotOf(int id) {
        for (int s = 0; s < kSoundCacheSlots; ++s) {
            // An age above 0 marks a slot in use. The id alone is not enough, as an unused slot
            // may still carry one.
            if (SoundCache.age[s] > 0 && SoundCache.soundId[s] == id) return s;
        }
        return -1;
    }

    TempFolder folder_;
    int flipsAtStart_ = 0;
};

TEST_F(FrameLoopTest, StartupWithoutSettingsFilesUsesTheDefaultsAndOpensTheTitle) {
    for (int i = 10; i <= 14; ++i) EXPECT_EQ(SystemSettings[i], 127);
    EXPECT_EQ(SystemSettings[kSettingLanguage], 0);
    EXPECT_EQ(SystemSettings[kSettingMusicOff], 0);
    EXPECT_EQ(SystemSettings[kSettingAutoPaste], 0);
    EXPECT_EQ(CurrentSaveSlot, 0);
    EXPECT_EQ(ScreenModeSetting, 0);
    EXPECT_EQ(PadAssignment[1], 4);
    EXPECT_EQ(PadAssignment[8], 6);
    EXPECT_EQ(PadAssignment[25], 12);
    EXPECT_FALSE(IsDeveloperMode());
    // A measured rate below this number makes the game skip frames; the skip tests further down
    // rely on the 40.
    EXPECT_EQ(FpsThreshold, 40);
    EXPECT_EQ(FrameSkip.skipFlag, 0);
    EXPECT_EQ(FrameSkip.skipBudget, 0);
    EXPECT_EQ(DebugOverlayMode, 0);
    // The new-game state: the title page over area 1, room 10. The music is the room's own
    // choice from here on: area entry resets the request and the room definition sets it.
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 10);
    // The number is kept and not written out, since it is the room's choice. After the first frame
    // the same number must be the one playing.
    const std::int32_t roomMusic = BgmRequest;
    EXPECT_GT(roomMusic, 0);
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(LoadedBackgroundId, 0);
    EXPECT_EQ(FogPreset, 1);
    EXPECT_FLOAT_EQ(CameraYawPitch.yaw, 3.0f * std::numbers::pi_v<float> / 2.0f);
    EXPECT_EQ(CameraYawPitch.pitch, 0.0f);
    // Missing images stay -1 and the game goes on.
    EXPECT_EQ(CursorImage, -1);
    EXPECT_EQ(FireflyImage, -1);

    Frame();
    EXPECT_EQ(BgmPlaying, roomMusic);  // switched to (its file is missing: silence)
    EXPECT_EQ(KitFlipCount(), flipsAtStart_ + 1);
}

TEST_F(FrameLoopTest, StartupTakesTheSavedSettingsAndAValidLastSlotOnly) {
    // The fixture has already started the game without a settings file. It must be shut down and
    // reset before a start with a file can be tested.
    ASSERT_EQ(RunShutdown(), 0);
    ResetAllState();
    // The file is a plain row of bytes, one for each setting at its own index; those not set here
    // are 0.
    std::string system(30, '\0');
    system[kSettingLanguage] = 1;
    system[kSettingLastSaveSlot] = 12;
    folder_.write("save/systemdata.svd", system);
    ASSERT_EQ(RunStartup(), 0);
    EXPECT_EQ(SystemSettings[kSettingLanguage], 1);
    EXPECT_EQ(SystemSettings[kSettingSeVolume], 0);  // the file's value replaces the default
    EXPECT_EQ(CurrentSaveSlot, 12);

    ASSERT_EQ(RunShutdown(), 0);
    ResetAllState();
    // A slot number out of range falls back to 0 and start-up still succeeds.
    system[kSettingLastSaveSlot] = 77;  // no such slot
    folder_.write("save/systemdata.svd", system);
    ASSERT_EQ(RunStartup(), 0);
    EXPECT_EQ(CurrentSaveSlot, 0);
}

TEST_F(FrameLoopTest, ASavedEffectVolumeHoldsForTheBaseSoundsFromTheStart) {
    struct Case {
        std::int8_t setting;
        int volume;
    };
    // The setting runs from 0 to 127 and the sound volume from 0 to 255. For 50 the scale gives 50
    // * 255 / 127 = 100.4, so 100; plain doubling would miss the 255 at the top.
    for (const Case c : {Case{0, 0}, Case{50, 100}, Case{127, 255}}) {
        SCOPED_TRACE(static_cast<int>(c.setting));
        // The volume is applied while the sounds are loaded at start-up, so each row needs a start
        // of its own.
        ASSERT_EQ(RunShutdown(), 0);
        ResetAllState();
        std::string system(30, '\0');
        system[kSettingSeVolume] = c.setting;
        folder_.write("save/systemdata.svd", system);
        ASSERT_EQ(RunStartup(), 0);
        ASSERT_NE(BaseSoundHandles[6], -1);  // porin.wav, base sound 7
        EXPECT_EQ(KitSoundVolume(BaseSoundHandles[6]), c.volume);
        EXPECT_EQ(KitSoundVolume(BaseSoundHandles[29]), c.volume);
    }
}

TEST_F(FrameLoopTest, PacingNeedsFifteenMillisecondsAndSurvivesTheTickWrap) {
    KitAdvanceTicks(15);
    EXPECT_TRUE(TryStartFrame());
    KitAdvanceTicks(14);
    EXPECT_FALSE(TryStartFrame());
    // One millisecond is enough here because the refused attempt did not move the mark: the 14 and
    // the 1 add up to 15.
    KitAdvanceTicks(1);
    EXPECT_TRUE(TryStartFrame());

    KitSetTicks(0xFFFFFFF8u);
    EXPECT_TRUE(TryStartFrame());
    // The tick is now smaller than the mark. Taken as an unsigned difference, 2 - 0xFFFFFFF8 is
    // 10, which is short of 15; a plain comparison of the two ticks would go wrong.
    KitAdvanceTicks(10);  // wraps to 2
    EXPECT_FALSE(TryStartFrame());
    KitAdvanceTicks(5);
    EXPECT_TRUE(TryStartFrame());
    // The mark takes the tick of the frame that started: 2 + 5.
    EXPECT_EQ(LastFrameTick, 7u);
}

TEST_F(FrameLoopTest, TheWaitSleepsUntilJustBeforeTheNextFrameAndThenOnlyPolls) {
    KitAdvanceTicks(15);
    ASSERT_TRUE(TryStartFrame());
    // The sleep is 13 minus the elapsed time and not below 0: 13 - 5 = 8. The last two
    // milliseconds before the 15 are left to polling, so that a sleep running long does not delay
    // the frame.
    const struct {
        std::uint32_t elapsed, sleep;
    } cases[] = {{0, 13}, {5, 8}, {12, 1}, {13, 0}, {14, 0}, {15, 0}};
    for (const auto& c : cases) {
        // The clock is set from the frame's mark in each row, because the sleep of the row before
        // may have moved it.
        KitSetTicks(LastFrameTick + c.elapsed);
        const std::uint32_t before = KitSleptMs();
        WaitForNextFrame();
        EXPECT_EQ(KitSleptMs() - before, c.sleep) << c.elapsed << " ms after the frame";
    }
    // Across the tick wrap the wait is measured as a difference too.
    KitSetTicks(0xFFFFFFFCu);
    ASSERT_TRUE(TryStartFrame());
    // 0xFFFFFFFC + 6 wraps to 2, but the difference is still 6, and 13 - 6 leaves the 7 expected
    // below.
    KitAdvanceTicks(6);
    const std::uint32_t before = KitSleptMs();
    WaitForNextFrame();
    EXPECT_EQ(KitSleptMs() - before, 7u);
}

TEST_F(FrameLoopTest, SoundIdRequestsBelowFiftyStandForBaseSounds) {
    // The two sounds must have loaded, or the start counts below would prove nothing.
    ASSERT_GE(BaseSoundHandles[6], 0);
    ASSERT_GE(BaseSoundHandles[29], 0);
    // 30 with 7 in the same frame: only 30 plays.
    SoundIdRequest = 30;
    SoundEffectRequest = 7;
    Frame();
    EXPECT_EQ(Starts(30), 1);
    EXPECT_EQ(Starts(7), 0);
    EXPECT_EQ(SoundIdRequest, 0);
    // The effect request that lost is thrown away, not kept for the next frame.
    EXPECT_EQ(SoundEffectRequest, 0);

    // 75 plays nothing and leaves the effect request alone.
    SoundIdRequest = 75;
    SoundEffectRequest = 7;
    Frame();
    EXPECT_EQ(Starts(7), 1);
    EXPECT_EQ(Starts(30), 1);
    EXPECT_EQ(SoundIdRequest, 0);

    // 100 and up are played by id.
    SoundIdRequest = 120;
    Frame();
    // A sound played by id has no fixed handle, so its cache slot has to be looked up before its
    // starts can be counted.
    const int slot = CachedSlotOf(120);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(KitSoundPlayStarts(SoundCache.handle[slot]), 1);

    // A frame with no requests plays nothing.
    Frame();
    EXPECT_EQ(Starts(7), 1);
    EXPECT_EQ(Starts(30), 1);
}

TEST_F(FrameLoopTest, MusicSwitchesOncePerChangeOfTheRequest) {
    BgmRequest = 51;
    Frame();
    EXPECT_STREQ(KitMusicPath(), ".\\music\\kawase.wav");
    EXPECT_EQ(KitMusicPlayType(), kPlayTypeLoop);
    EXPECT_EQ(BgmPlaying, 51);

    // An id without a row stops the music and plays nothing.
    BgmRequest = 19;
    Frame();
    EXPECT_STREQ(KitMusicPath(), "");
    // The number is taken over although nothing plays. Request and playing number agree again, and
    // the next frame has nothing to do.
    EXPECT_EQ(BgmPlaying, 19);

    // A track that fails is not retried until the request changes.
    BgmRequest = 18;  // .\mmusic\kakenukete.wav is missing
    Frame();
    EXPECT_EQ(BgmPlaying, 18);
    // The file now exists, but 18 already counts as playing, so two more frames must not try it
    // again.
    folder_.write("mmusic/kakenukete.wav", MakeToneWav(2000, 22050, 3000, 0.1));
    Frame();
    Frame();
    EXPECT_STREQ(KitMusicPath(), "");
    BgmRequest = 52;
    Frame();
    EXPECT_STREQ(KitMusicPath(), ".\\music\\nemune.wav");

    EXPECT_EQ(FindMusicTrack(0), nullptr);
    ASSERT_NE(FindMusicTrack(62), nullptr);
    EXPECT_EQ(FindMusicTrack(62)->playType, kPlayTypeBack);
}

TEST_F(FrameLoopTest, MusicOffSilencesTheNextChangeAndStaysSilentWhenTurnedOn) {
    BgmRequest = 51;
    Frame();
    ASSERT_STREQ(KitMusicPath(), ".\\music\\kawase.wav");

    // The setting is looked at when the request changes, not in each frame, so turning the music
    // off lets the current track run.
    SystemSettings[kSettingMusicOff] = 1;
    Frame();  // no change of the request: the track plays on
    EXPECT_STREQ(KitMusicPath(), ".\\music\\kawase.wav");
    BgmRequest = 52;
    Frame();
    EXPECT_STREQ(KitMusicPath(), "");
    // Both numbers fall to 0. That is why turning the music back on stays silent: 0 against 0 is
    // no change, and a new request has to be made.
    EXPECT_EQ(BgmRequest, 0);
    EXPECT_EQ(BgmPlaying, 0);

    SystemSettings[kSettingMusicOff] = 0;
    Frame();
    EXPECT_STREQ(KitMusicPath(), "");
    BgmRequest = 52;
    Frame();
    EXPECT_STREQ(KitMusicPath(), ".\\music\\nemune.wav");
}

TEST_F(FrameLoopTest, CaptureRequestsAreTakenAtTheEndOfTheFrame) {
    // Types 9 and 27 ask for a capture: the number moves to CapturedTransitionType and the
    // transition is cleared. Types 10 and 1 are ordinary transitions and stay where they are.
    const std::int8_t cases[][3] = {  // type before, captured after, type after
        {9, 9, 0}, {27, 27, 0}, {10, 0, 10}, {1, 0, 1}};
    for (const auto& c : cases) {
        ClosePage();
        // A captured number stays after its frame, so without this the third row would still read
        // 27.
        CapturedTransitionType = 0;
        TransitionType = c[0];
        Frame();
        EXPECT_EQ(CapturedTransitionType, c[1]) << int(c[0]);
        EXPECT_EQ(TransitionType, c[2]) << int(c[0]);
    }
}

TEST_F(FrameLoopTest, RoomChangeEntersTheRoomAndQueuesTheBattleTimeNotice) {
    struct Case {
        int set;               // equipment set wearing the clock ornament, -1 none
        std::int8_t battleTimer;
        bool notice;
    };
    // The notice needs both the ornament and a timed room. The rows with sets 0 and 2 show that it
    // does not matter which set wears it; set 1 fails on the timer and the last row on the
    // ornament.
    const Case cases[] = {{0, 1, true}, {2, 1, true}, {1, 0, false}, {-1, 1, false}};
    for (const Case& c : cases) {
        ClosePage();
        HudNotices = {};
        EquipmentSets = {};
        if (c.set >= 0) EquipmentSets[c.set][2] = 591;
        BattleTimerRun = c.battleTimer;
        // The enemy and the camera zone are traces of the old room; both must be gone once the new
        // one is entered.
        EnemySlots.kind[3] = 12;
        CameraZones.cs = 2;
        lmap = 7;
        smap = 3;
        SceneRequest = 1;
        Frame();
        EXPECT_EQ(SceneRequest, 0);
        EXPECT_EQ(CameraZones.cs, 0);
        EXPECT_EQ(EnemySlots.kind[3], 0);  // the room was entered
        bool queued = false;
        // The notice may land in any place of the list, so the whole list is searched for its id.
        for (int id : HudNotices.id) queued = queued || id == 390;
        EXPECT_EQ(queued, c.notice) << "set " << c.set << " timer " << int(c.battleTimer);
    }
}

TEST_F(FrameLoopTest, ExitAndLeaveRequestsOpenTheFieldMap) {
    struct Case {
        std::int8_t request;
        int area;
        int progress;
        int bgm;
        int background;
        std::int8_t variant;
    };
    // Area and progress choose the picture and the music: area 5 shows background 2 at progress 80
    // but 1 at 60. Areas 31 and 36 use the second map with music 27, and 37 is back on the first.
    const Case cases[] = {
        {6, 5, 80, 9, 2, 0}, {6, 5, 60, 9, 1, 0}, {5, 5, 10, 5, 1, 0},
        {5, 31, 10, 27, 3, 1}, {6, 36, 90, 27, 3, 1}, {6, 37, 90, 9, 2, 0},
    };
    for (const Case& c : cases) {
        ClosePage();
        // With no exit touched the map cursor stays out of this test; the next test covers it.
        MapPointFlags[2] = -1;
        lmap = c.area;
        rpg = c.progress;
        SceneRequest = c.request;
        Frame();
        const std::string where = "request " + std::to_string(c.request) + " area " + std::to_string(c.area);
        EXPECT_EQ(SceneRequest, 0) << where;
        EXPECT_EQ(PageOpen, 1) << where;
        EXPECT_EQ(CurrentPageId, 50) << where;
        EXPECT_EQ(FieldMapVariant, c.variant) << where;
        EXPECT_EQ(LoadedBackgroundId, c.background) << where;
        EXPECT_EQ(BgmRequest, c.bgm) << where;
        // The request is still standing after the frame, because the map opens after the frame's
        // sounds were served.
        EXPECT_EQ(SoundEffectRequest, 15) << where;
        EXPECT_EQ(InputCooldown, 24) << where;
        EXPECT_EQ(TransitionType, 10) << where;
        EXPECT_EQ(TransitionCounter, 20) << where;
        // The curtain of this row must not reach into the next one.
        TransitionType = 0;
    }
    // The page's sound plays at the end of the next frame.
    const int starts = Starts(15);
    Frame();
    EXPECT_EQ(Starts(15), starts + 1);
}

TEST_F(FrameLoopTest, OnlyAnExitWithASpotMovesTheFieldMapCursor) {
    struct Case {
        std::int8_t request;
        std::int8_t exitRow;
        int spot;
        bool moves;
    };
    // The cursor moves for request 5 with a row that has a spot. A spot of 0 means none, request 6
    // ignores the row, and the rows -1 and 60 leave the cursor alone.
    const Case cases[] = {{5, 4, 7, true}, {5, 4, 0, false}, {6, 4, 7, false},
                          {5, -1, 7, false}, {5, 60, 7, false}};
    for (const Case& c : cases) {
        ClosePage();
        // The exit row stands as the touch rules left it: no play step rewrites it this frame.
        PauseFlag = 1;
        AreaObjects = {};
        MapPointFlags[2] = c.exitRow;
        // The spot is written for rows inside the table; -1 and 60 would write outside the array.
        if (c.exitRow >= 0 && c.exitRow < kAreaObjectRows) AreaObjects.wjs[c.exitRow] = c.spot;
        FieldMapCursor = {100, 200};
        SceneRequest = c.request;
        Frame();
        int expectedX = 100, expectedY = 200, pageCode = 0;
        if (c.moves) {
            GetFieldMapSpot(c.spot, pageCode, expectedX, expectedY);
            // The cursor stands 8 below the spot it points at.
            expectedY += 8;
        }
        EXPECT_EQ(FieldMapCursor.x, expectedX) << "row " << int(c.exitRow);
        EXPECT_EQ(FieldMapCursor.y, expectedY) << "row " << int(c.exitRow);
        PauseFlag = 0;
    }
}

TEST_F(FrameLoopTest, QuitRequestEndsTheLoopAfterItsFrameIsServed) {
    Frame();
    SceneRequest = 21;  // written during the frame, as the title page's quit does
    SoundEffectRequest = 7;
    // Called directly, without the pacing, so that the two requests are certain to meet this one
    // frame.
    RunOneFrame();
    // Other scene requests are cleared when served. This one has to stay, because the loop's end
    // test reads it.
    EXPECT_EQ(SceneRequest, 21);
    EXPECT_EQ(SoundEffectRequest, 0);
    EXPECT_EQ(Starts(7), 1);
    EXPECT_TRUE(FrameLoopShouldEnd());
    const int flips = KitFlipCount();
    // A frame would be due after 100 ms, so an unchanged flip count means that the loop did not
    // run one.
    KitAdvanceTicks(100);
    RunFrameLoop();  // ends at its first test
    EXPECT_EQ(KitFlipCount(), flips);
}

TEST_F(FrameLoopTest, EscHeldDuringTheWaitEndsTheLoopWithoutAnotherFrame) {
    Frame();
    EXPECT_FALSE(FrameLoopShouldEnd());
    const int flips = KitFlipCount();
    KitScriptKey(KeyEscape, true);
    // No time has passed since the last frame, so the loop would first have to wait, and it must
    // notice the key before a frame comes due.
    RunFrameLoop();
    EXPECT_EQ(KitFlipCount(), flips);
    KitScriptKey(KeyEscape, false);
    // The key is not remembered: once it is up, the loop may go on.
    EXPECT_FALSE(FrameLoopShouldEnd());
}

TEST_F(FrameLoopTest, LockOnIsDroppedWhenItsSlotHoldsNoEnemy) {
    // A target stays while its slot has a kind other than 0. The number 12 points past the slots
    // and is dropped like an empty one, and -1 stays -1.
    const std::int32_t cases[][3] = {  // target, kind in slot 3, target after
        {3, 0, -1}, {3, 25, 3}, {-1, 25, -1}, {12, 25, -1}};
    for (const auto& c : cases) {
        EnemySlots.kind[3] = c[1];
        LockOnTarget = c[0];
        Frame();
        EXPECT_EQ(LockOnTarget, c[2]) << c[0] << " " << c[1];
    }
}

TEST_F(FrameLoopTest, ALockOnWithoutATargetTakesTheNearestLiveEnemy) {
    ClosePage();
    KitScriptMouse(400, 300, 0);  // the reticle below the release line
    LockOnState = 1;
    LockOnTarget = -1;
    for (int slot : {2, 5}) {
        EnemySlots.kind[slot] = 25;
        EnemySlots.hp[slot] = 10;
        // The nearer enemy, 300 away, is in the higher slot, and the one 900 away comes first in
        // the table. Taking the first live slot would therefore give 2 and fail.
        EnemySlots.x[slot] = PlayerFramePosition.x + (slot == 5 ? 300.0f : 900.0f);
        EnemySlots.y[slot] = PlayerFramePosition.y;
        EnemySlots.z[slot] = PlayerFramePosition.z;
    }
    Frame();
    EXPECT_EQ(LockOnTarget, 5);
    EXPECT_EQ(LockOnState, 1);
}

// ---- frame skipping ----

class FrameSkipTest : public FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The new game opens behind the loading curtain; frames are never skipped under it.
        TransitionType = 0;
    }

    // Runs the skip step n times and returns how many frames were presented.
    int Present(int frames) {
        const int before = KitFlipCount();
        // Runs the skip step by itself, so the measured rate a test sets is not touched by the
        // rest of a frame.
        for (int i = 0; i < frames; ++i) RunFrameSkipAndPresent();
        return KitFlipCount() - before;
    }
};

TEST_F(FrameSkipTest, BelowTheThresholdEverySecondFrameIsLeftOut) {
    MeasuredFps = 30;
    EXPECT_EQ(Present(40), 20);
    // Forty slow frames build up a budget of about 60, roughly one and a half for each frame. The
    // range leaves room for where the alternation starts.
    EXPECT_GE(FrameSkip.skipBudget, 59);
    EXPECT_LE(FrameSkip.skipBudget, 63);

    // Back at 40 or more: the budget drains by 1 every two frames, alternating meanwhile.
    MeasuredFps = 40;
    const int budget = FrameSkip.skipBudget;
    int frames = 0, flips = 0;
    // The limit of 1000 keeps a budget that does not drain from hanging the test.
    while (FrameSkip.skipBudget > 0 && frames < 1000) {
        flips += Present(1);
        ++frames;
    }
    // A budget of 60, for example, takes about 120 frames to drain, and half of them, about 60,
    // are presented.
    EXPECT_NEAR(frames, 2 * budget, 1);
    EXPECT_NEAR(flips, budget, 1);
    EXPECT_EQ(Present(10), 10);
}

TEST_F(FrameSkipTest, TransitionsAndNoSkipMapPointsPresentEveryFrame) {
    // Far below the threshold, so without the transition or the map point every second frame would
    // be left out.
    MeasuredFps = 10;
    TransitionType = 1;
    EXPECT_EQ(Present(10), 10);
    EXPECT_EQ(FrameSkip.skipFlag, 0);
    TransitionType = 0;
    MapPointFlags[0] = 1;
    EXPECT_EQ(Present(10), 10);
    MapPointFlags[0] = 0;
    // With both gone the skipping sets in at once: 5 of 10 frames are presented.
    EXPECT_EQ(Present(10), 5);
}

TEST_F(FrameSkipTest, ThresholdFromTheNewGameReset) {
    // 30 would be too slow for the usual 40 but is above 20, so the test reads the stored
    // threshold and not a fixed one.
    FpsThreshold = 20;
    MeasuredFps = 30;
    EXPECT_EQ(Present(10), 10);
    EXPECT_EQ(FrameSkip.skipBudget, 0);
}

// ---- control hints ----

class ControlHintsTest : public FrameLoopTest {
protected:
    void Hints(int frames) {
        for (int i = 0; i < frames; ++i) RunControlHints();
    }
};

TEST_F(ControlHintsTest, HintsAdvanceEvery210FramesAndWrapInTheirRooms) {
    struct Case {
        int area, room;
        int lastPosition;  // 0: the room shows no hints and never wraps
    };
    // The last number is the highest position a room reaches before it starts over; the tutorial
    // rooms of area 200 each have their own.
    const Case cases[] = {{1, 10, 4}, {1, 0, 4}, {30, 0, 4}, {200, 0, 10}, {200, 2, 7},
                          {200, 4, 3}, {200, 5, 2}, {2, 0, 0}, {200, 6, 0}};
    for (const Case& c : cases) {
        lmap = c.area;
        smap = c.room;
        // Area 30 looks at the district bytes and tutorial room 5 at the enemy slots, so both must
        // be empty for the hints to show.
        srpg = {};
        EnemySlots = {};
        HintRotation = {};
        Hints(209);
        EXPECT_EQ(HintRotation.index, 0);  // position 0: nothing yet
        Hints(1);
        EXPECT_EQ(HintRotation.index, 1);
        EXPECT_EQ(HintRotation.counter, 0);
        const int positions = c.lastPosition > 0 ? c.lastPosition : 5;
        // From position 1, a room with 4 hints goes through 2, 3 and 4 and then back to 1, not to
        // 0. A room without hints takes five steps and stands at 6.
        Hints(210 * positions);
        EXPECT_EQ(HintRotation.index, c.lastPosition > 0 ? 1 : positions + 1)
            << "area " << c.area << " room " << c.room;
    }
}

TEST_F(ControlHintsTest, HintsWaitForTheirConditions) {
    // Area 30 shows them only while district byte 7 is below 61.
    lmap = 30;
    srpg[7] = 61;
    HintRotation = {};
    Hints(210 * 5);
    // Area 30 would have wrapped after 4; reaching 5 shows that the clock runs on while the hints
    // are withheld.
    EXPECT_EQ(HintRotation.index, 5);

    // Tutorial room 5 only once the boss slot is empty.
    lmap = 200;
    smap = 5;
    EnemySlots.kind[0] = 78;
    HintRotation = {};
    Hints(210 * 3);
    // The room's last position is 2, but with the boss there no hint is shown and nothing wraps.
    EXPECT_EQ(HintRotation.index, 3);
    EnemySlots.kind[0] = 0;
    // A single frame is enough: the wrap is tested on each call, not just when the 210 frames are
    // up.
    Hints(1);
    EXPECT_EQ(HintRotation.index, 1);
}

TEST_F(ControlHintsTest, HintClockStandsWhileAPageEventOrTransitionRuns) {
    lmap = 1;
    smap = 10;
    struct Case {
        std::int8_t page;
        std::int32_t event;
        std::int8_t transition;
        int counter;
    };
    const Case cases[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 10, 0}, {0, 0, 0, 3}};
    for (const Case& c : cases) {
        HintRotation = {};
        PageOpen = c.page;
        CurrentPageId = c.page ? 60 : 0;
        EventState = c.event;
        for (int i = 0; i < 3; ++i) {
            // The type is set again before each frame, so a transition that ends by itself cannot
            // let the clock run in one of the three.
            TransitionType = c.transition;
            // Whole frames are run here and not the hint step alone, because the condition under
            // test may lie with its caller.
            Frame();
        }
        EXPECT_EQ(HintRotation.counter, c.counter);
    }
}

}  // namespace
