// The game's sound layer: base sounds, the on-demand cache, volumes and positional sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/sound_layer.h"
#include "core/sound_table.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_sound.h"
#include "platform/kit_test.h"
#include "story/lookup_result.h"
#include "story/settings_files.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace {

// The globals of the sound layer outlive a test, so SetUp returns them to a known empty state and
// fills a temporary game folder with one short tone under each name a test may play. Base sounds
// are not loaded here; a test that needs them calls LoadBaseSounds itself.
class SoundLayer : public ::testing::Test {
protected:
    void SetUp() override {
        KitCloseSound();
        KitHoldSoundOutput(true);  // voices stay playing while the test looks
        SetGameFolder(folder.path().c_str());
        // -1 means no sound, the same value a missing base file leaves behind.
        BaseSoundHandles.fill(-1);
        // A cache of zeros is an empty one, since a slot counts as filled only while its age is
        // above 0.
        SoundCache = {};
        // Zeroed settings are silent volumes, so a test that wants to hear cached sounds must call
        // SetVolumes first.
        SystemSettings = {};
        PlayerFramePosition = {};
        LookupResult = {};
        const std::string wav = MakeToneWav(4000, 22050, 4000, 0.1);
        for (const char* file : BaseSoundFiles) folder.write(std::string("wave/kihon/") + file, wav);
        for (const SoundIdRow& row : SoundIdTable) {
            // Rows with another extension, such as the .ogg music, get no file, so playing one
            // here would meet a missing file.
            if (std::string(row.path).ends_with(".wav")) folder.write(RelativeGamePath(row.path), wav);
        }
        for (int n = 0; n < 100; ++n) {
            folder.write("wave/enemyb/meriru-" + std::string(TwoDigitText(n)) + ".wav", wav);
        }
        folder.write(RelativeGamePath(kFallbackSoundPath), wav);
    }
    void TearDown() override {
        KitCloseSound();
        KitHoldSoundOutput(false);
        SetGameFolder(nullptr);
    }
    // Only the settings change here. A sound already loaded keeps its volume until ApplySeVolume
    // or a later play. Each setting is a signed byte, so values must stay within -128 to 127.
    void SetVolumes(int effect, int voice) {
        SystemSettings[kSettingSeVolume] = static_cast<std::int8_t>(effect);
        SystemSettings[kSettingVoiceVolume] = static_cast<std::int8_t>(voice);
    }
    static int SlotOf(int id) {
        for (int s = 0; s < kSoundCacheSlots; ++s) {
            // The age is checked along with the id because the id in an empty slot has no meaning.
            if (SoundCache.age[s] > 0 && SoundCache.soundId[s] == id) return s;
        }
        return -1;
    }
    // -1 covers two cases: the id is not cached, or it is cached but its file failed to load. Use
    // SlotOf where the difference matters.
    static int HandleOf(int id) { return SlotOf(id) < 0 ? -1 : SoundCache.handle[SlotOf(id)]; }
    static int StartsOf(int id) { return KitSoundPlayStarts(HandleOf(id)); }
    static int TotalBaseStarts() {
        int n = 0;
        // Handles of -1 add nothing to the sum, so the total also holds when a base file is
        // missing.
        for (int h : BaseSoundHandles) n += KitSoundPlayStarts(h);
        return n;
    }
    TempFolder folder;
};

TEST(SoundVolume, SettingBecomesPlaybackVolume) {
    // The setting is doubled, so 126 gives 252, but the top setting 127 gives 255 and not 254.
    // Negative settings count as silence.
    struct Case {
        int setting, volume;
    } cases[] = {{127, 255}, {126, 252}, {100, 200}, {1, 2}, {0, 0}, {-1, 0}, {-128, 0}};
    for (const Case& c : cases) EXPECT_EQ(SoundSettingToVolume(c.setting), c.volume) << c.setting;
}

TEST(SoundPaths, IdsToFilesAndVoiceFlags) {
    // Ids 500 to 599 use their last two digits as the file number, so 507 gives meriru-07. The ids
    // 100, 600 and 123456 lie outside the known ones and give reonn00.wav with voice flag 0.
    struct Case {
        int id;
        const char* path;
        int voice;
    } cases[] = {
        {101, ".\\wave\\kouka\\encount.wav", 1},
        {120, ".\\wave\\kouka\\saveon.wav", 0},
        {311, ".\\wave\\enemya\\mil1.wav", 1},
        {453, ".\\music\\shukuhaku.ogg", 0},
        {500, ".\\wave\\enemyb\\meriru-00.wav", 1},
        {507, ".\\wave\\enemyb\\meriru-07.wav", 1},
        {599, ".\\wave\\enemyb\\meriru-99.wav", 1},
        {100, ".\\wave\\kihon\\reonn00.wav", 0},
        {600, ".\\wave\\kihon\\reonn00.wav", 0},
        {123456, ".\\wave\\kihon\\reonn00.wav", 0},
    };
    for (const Case& c : cases) {
        // -1 is neither expected flag, so the check fails if GetSoundPath leaves the flag
        // unwritten.
        int voice = -1;
        GetSoundPath(c.id, voice);
        EXPECT_STREQ(LookupResult.text1, c.path) << c.id;
        EXPECT_EQ(voice, c.voice) << c.id;
    }
    EXPECT_STREQ(TwoDigitText(42), "42");
    EXPECT_STREQ(TwoDigitText(100), "x0");  // a tens digit past 9
    // The tens of -3 are 0 and its units are -3, which is no digit, so the x lands in the second
    // place.
    EXPECT_STREQ(TwoDigitText(-3), "0x");
}

TEST_F(SoundLayer, BaseSoundsLoadResidentAndPlayWithThreeVoices) {
    std::filesystem::remove(folder.path() / "wave/kihon/gou.wav");  // base sound 4 is missing
    LoadBaseSounds();
    EXPECT_STREQ(KitSoundPath(BaseSoundHandles[0]), ".\\wave\\kihon\\sya.wav");
    EXPECT_STREQ(KitSoundPath(BaseSoundHandles[58]), ".\\wave\\kihon\\bosu34.wav");
    EXPECT_EQ(BaseSoundHandles[3], -1);
    // 59 base files less the one removed above.
    EXPECT_EQ(KitLiveSoundCount(), 58);
    // Base sounds are numbered from 1, so number 1 is handle 0. Held output keeps every voice
    // busy, so five starts show the limit of three voices while the start count still rises by
    // five.
    for (int i = 0; i < 5; ++i) PlayBaseSound(1);
    EXPECT_EQ(KitSoundVoicesPlaying(BaseSoundHandles[0]), 3);
    PlayBaseSound(59);
    PlayBaseSound(4);  // missing: nothing, no failure
    EXPECT_EQ(TotalBaseStarts(), 6);
    // Valid numbers run from 1 to 59; those just outside and far outside must start nothing.
    for (int n : {0, 60, 99, -1}) PlayBaseSound(n);
    EXPECT_EQ(TotalBaseStarts(), 6);
    // Played at the kit's default volume until the effect volume is applied.
    SetVolumes(10, 10);
    // Without ApplySeVolume the setting of 10 does not reach the base sound, which would otherwise
    // stand at 20.
    PlayBaseSound(2);
    EXPECT_EQ(KitSoundVolume(BaseSoundHandles[1]), 255);
}

TEST_F(SoundLayer, ApplySeVolumeReachesBaseSoundsAndCachedEffectsButNotVoices) {
    LoadBaseSounds();
    SetVolumes(50, 60);
    PlaySoundById(120);  // effect
    PlaySoundById(101);  // voice
    // The argument decides, not the saved setting, which is still 50: 126 gives 252. The voice
    // keeps 60 * 2 = 120.
    ApplySeVolume(126);
    for (int h : BaseSoundHandles) ASSERT_EQ(KitSoundVolume(h), 252);
    EXPECT_EQ(KitSoundVolume(HandleOf(120)), 252);
    EXPECT_EQ(KitSoundVolume(HandleOf(101)), 120);
    ApplySeVolume(0);
    EXPECT_EQ(KitSoundVolume(BaseSoundHandles[0]), 0);
}

// The settings at their ends reach the mixer as silence and as its full volume, for the base
// sounds, the cached effects and the voices; a silent setting starts no cached sound at all.
TEST_F(SoundLayer, VolumeSettingsAtTheirEndsReachTheMixer) {
    struct Case {
        int setting, mixer;
        bool plays;
    } cases[] = {{0, 0, false}, {-128, 0, false}, {1, 1, true}, {126, KitSoundVolumeToMixer(252), true},
                 {127, 128, true}};
    LoadBaseSounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Emptying the arrays makes both ids load again, so their start counts begin at 0 in each
        // case. The sounds of earlier cases are not deleted by this and stay until TearDown closes
        // the kit.
        SoundCache = {};
        SetVolumes(c.setting, c.setting);
        PlaySoundById(120);  // effect
        PlaySoundById(101);  // voice
        ApplySeVolume(c.setting);
        for (int h : BaseSoundHandles) ASSERT_EQ(KitSoundMixerVolume(h), c.mixer);
        for (int id : {120, 101}) {
            EXPECT_EQ(KitSoundMixerVolume(HandleOf(id)), c.mixer) << id;
            // A silent sound is still loaded and holds its volume of 0; only the start is left
            // out.
            EXPECT_EQ(StartsOf(id), c.plays ? 1 : 0) << id;
        }
        PlayBaseSound(1);  // a base sound plays whatever the setting, heard at its volume
        EXPECT_EQ(KitSoundMixerVolume(BaseSoundHandles[0]), c.mixer);
    }
}

TEST_F(SoundLayer, CachedSoundsPlayAtTheSavedVolumes) {
    SetVolumes(127, 40);
    PlaySoundById(120);
    PlaySoundById(599);
    EXPECT_EQ(StartsOf(120), 1);
    EXPECT_EQ(KitSoundVolume(HandleOf(120)), 255);
    EXPECT_STREQ(KitSoundPath(HandleOf(599)), ".\\wave\\enemyb\\meriru-99.wav");
    // The voice flag is kept in the slot and picks the setting: voice 40 gives 80 below, while the
    // effect above took 127 and so 255.
    EXPECT_EQ(SoundCache.voice[SlotOf(599)], 1);
    EXPECT_EQ(KitSoundVolume(HandleOf(599)), 80);
    // An id without a row plays the fallback file.
    PlaySoundById(130);
    EXPECT_STREQ(KitSoundPath(HandleOf(130)), kFallbackSoundPath);
    EXPECT_EQ(StartsOf(130), 1);
}

TEST_F(SoundLayer, TenthLoadEvictsTheOldestEvenWhilePlaying) {
    SetVolumes(64, 64);
    // Nine different ids, one for each slot, so the next new id has to evict.
    const std::vector<int> ids = {120, 121, 122, 126, 131, 132, 141, 145, 147};
    for (int id : ids) PlaySoundById(id);
    // The handle is kept now because HandleOf can no longer find it once the id is evicted.
    int first = HandleOf(120);
    ASSERT_EQ(KitSoundVoicesPlaying(first), 1);
    // Each load ages the filled slots by one and starts its own at 1, so the first sound has
    // reached 9 and the last is at 1.
    for (int s = 0; s < 9; ++s) EXPECT_EQ(SoundCache.age[s], 9 - s) << s;
    PlaySoundById(151);  // the tenth load
    EXPECT_EQ(SlotOf(120), -1);
    EXPECT_EQ(SlotOf(151), 0);  // into the slot it freed
    EXPECT_EQ(KitSoundVoicesPlaying(first), 0);
    EXPECT_EQ(KitSoundVolume(first), -1);  // stopped and deleted
    EXPECT_EQ(KitLiveSoundCount(), 9);
    // Replaying the first loads it again and evicts the second.
    PlaySoundById(120);
    EXPECT_NE(SlotOf(120), -1);
    // With slot 0 refilled by 151, sound 121 had become the oldest.
    EXPECT_EQ(SlotOf(121), -1);
    EXPECT_NE(SlotOf(122), -1);
    EXPECT_EQ(KitLiveSoundCount(), 9);
}

TEST_F(SoundLayer, HitsNeitherReloadNorAge) {
    SetVolumes(64, 64);
    PlaySoundById(121);
    PlaySoundById(120);
    // Two sounds are cached so that a wrongly aged neighbour would show as well as the one being
    // replayed.
    const SoundCacheArrays before = SoundCache;
    for (int i = 0; i < 25; ++i) PlaySoundById(120);
    EXPECT_EQ(SoundCache.age, before.age);
    EXPECT_EQ(SoundCache.handle, before.handle);
    // The first play and 25 hits make 26 starts on one handle; a reload would have begun a new
    // count.
    EXPECT_EQ(StartsOf(120), 26);
}

TEST_F(SoundLayer, MissingFileHoldsItsSlotAndPlaysNothing) {
    std::filesystem::remove(folder.path() / "wave/kouka/saveon.wav");
    SetVolumes(64, 64);
    PlaySoundById(120);
    ASSERT_EQ(SlotOf(120), 0);
    // A failed load still fills the slot with its id and an age, which lets the next request count
    // as a hit.
    EXPECT_EQ(SoundCache.handle[0], -1);
    PlaySoundById(120);  // held: not loaded again, the cache does not age
    EXPECT_EQ(SoundCache.age[0], 1);
    ApplySeVolume(100);  // a -1 handle in the cache is harmless
    EXPECT_EQ(KitLiveSoundCount(), 0);
}

TEST_F(SoundLayer, SilentVoiceVolumeLoadsVoicesButPlaysOnlyEffects) {
    SetVolumes(64, 0);
    // These ids all follow the voice setting. There are nine, so they just fill the cache and the
    // effect played after them takes the place of 101.
    for (int id : {101, 271, 272, 301, 302, 303, 304, 311, 500}) {
        PlaySoundById(id);
        ASSERT_NE(SlotOf(id), -1) << id;
        EXPECT_NE(HandleOf(id), -1) << id;
        EXPECT_EQ(StartsOf(id), 0) << id;
    }
    PlaySoundById(120);
    EXPECT_EQ(StartsOf(120), 1);
    // And a silent effect volume plays no effects.
    SetVolumes(0, 64);
    PlaySoundById(121);
    EXPECT_EQ(StartsOf(121), 0);
    PlaySoundById(599);
    EXPECT_EQ(StartsOf(599), 1);
}

TEST_F(SoundLayer, IdsBelowOneHundredNeverTouchTheCache) {
    LoadBaseSounds();
    SetVolumes(64, 64);
    // 1 and 59 are valid base sound numbers, yet PlaySoundById does not pass them on to the base
    // sounds.
    for (int id : {99, 59, 1, 0, -100}) PlaySoundById(id);
    for (int s = 0; s < kSoundCacheSlots; ++s) EXPECT_EQ(SoundCache.age[s], 0);
    EXPECT_EQ(TotalBaseStarts(), 0);
}

TEST_F(SoundLayer, PlaySoundNearHearsOnlyWithinTheLimit) {
    LoadBaseSounds();
    SetVolumes(64, 64);
    // A position away from the origin makes the cases fail if the distance were taken from zero
    // instead of from the player.
    PlayerFramePosition = {1000.0f, 200.0f, -3000.0f};
    // The distance covers all three axes and must be below 8000. Offsets of 4800 and 6400 give
    // exactly 8000 and stay silent, while 4799 and 6399 give about 7998.6 and are heard. Ids
    // without a base sound stay silent even at distance 0.
    struct Case {
        int id;
        float dx, dy, dz;
        bool heard;
    } cases[] = {
        {7, 8000.0f, 0.0f, 0.0f, false},   // exactly at the limit
        {7, 7999.0f, 0.0f, 0.0f, true},
        {8, 0.0f, 4800.0f, -6400.0f, false},  // 8000 along a slant
        {8, 0.0f, 4799.0f, -6399.0f, true},
        {59, 0.0f, 0.0f, 0.0f, true},
        {60, 0.0f, 0.0f, 0.0f, false},
        {99, 0.0f, 0.0f, 0.0f, false},
        {0, 0.0f, 0.0f, 0.0f, false},
        {-7, 0.0f, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        // Start counts add up over the cases, so each case compares the total before and after.
        int before = TotalBaseStarts();
        PlaySoundNear(c.id, PlayerFramePosition.x + c.dx, PlayerFramePosition.y + c.dy,
                      PlayerFramePosition.z + c.dz);
        EXPECT_EQ(TotalBaseStarts() - before, c.heard ? 1 : 0) << c.id << " at " << c.dx << "," << c.dy;
    }
    // Ids of 100 and above go through the cache, and the distance is tested before anything is
    // loaded.
    PlaySoundNear(233, PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z - 8000.0f);
    EXPECT_EQ(SlotOf(233), -1);  // too far: not even loaded
    PlaySoundNear(233, PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z - 7999.0f);
    EXPECT_EQ(StartsOf(233), 1);
}

}  // namespace
