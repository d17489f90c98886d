// The sound output going away while the game runs (headset pulled, sound server restarted), and
// no output at the start: driven as SDL reports it, one kit frame at a time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_files.h"
#include "platform/kit_sound.h"
#include "platform/kit_test.h"
#include "support/fixtures.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kMissingDriver = "no_such_sound_driver";

class SoundOutput : public KitSuiteTest {
protected:
    void SetUp() override {
        KitCloseSound();
        KitHoldSoundOutput(true);  // voices and music stay where they are while the test looks
        SetGameFolder(folder.path().c_str());
        folder.write("wave/loop.wav", MakeToneWav(22050));
        folder.write("wave/shot.wav", MakeToneWav(4000));
        folder.write("bgm/long.wav", MakeToneWav(22050 * 4));  // four seconds
        folder.write("bgm/other.wav", MakeToneWav(22050 * 2));
    }
    void TearDown() override {
        KitCloseSound();
        KitHoldSoundOutput(false);
        KitSoundSilentDriver(nullptr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SetGameFolder(nullptr);
        ResetMissingAssets();
    }
    // SDL's notice that an output device went away, as its audio thread sends it.
    static void PushRemoval(std::uint32_t device, bool capture = false) {
        SDL_Event event{};
        event.adevice.type = SDL_AUDIODEVICEREMOVED;
        event.adevice.which = device;
        event.adevice.iscapture = capture ? 1 : 0;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) ASSERT_EQ(ProcessWindowMessages(), 0);
    }
    // An output that goes within a second of opening is not tried again at once: the removals
    // of these tests come after it played that long.
    static void RunASecond() { RunFrames(60); }
    // Frames until the mixer plays into the machine's output again (at most `most`); -1 if not.
    static int FramesUntilMachineOutput(int most) {
        for (int i = 1; i <= most; ++i) {
            ProcessWindowMessages();
            if (KitSoundOutput() == kKitSoundMachineOutput) return i;
        }
        return -1;
    }
    TempFolder folder;
};

// Everything the game holds plays on after the output is reopened: no handle is reloaded.
TEST_F(SoundOutput, RemovedOutputIsReopenedWithHandlesLoopsVolumesAndMusicKept) {
    const std::pair<const char*, bool> ways[] = {
        {"the removal notice alone", false},
        {"the device closed under the mixer, then the notice", true},
    };
    for (const auto& [way, closeUnder] : ways) {
        SCOPED_TRACE(way);
        KitCloseSound();
        const int loop = LoadSoundFile(".\\wave\\loop.wav", 2);
        const int shot = LoadSoundFile(".\\wave\\shot.wav", 1);
        ASSERT_GT(loop, 0);
        ASSERT_GT(shot, 0);
        ASSERT_EQ(KitSoundOutput(), kKitSoundMachineOutput);
        SetSoundVolume(100, loop);
        SetSoundVolume(0, shot);
        PlaySoundHandle(loop, kPlayTypeLoop, 1);
        PlaySoundHandle(loop, kPlayTypeLoop, 1);
        PlaySoundHandle(shot, kPlayTypeBack, 1);
        ASSERT_EQ(PlayMusicFile(".\\bgm\\long.wav", kPlayTypeLoop), 0);
        KitSeekMusic(2.0);
        const std::uint32_t device = KitSoundDeviceId();
        ASSERT_NE(device, 0u);
        const int tries = KitSoundOutputTries();

        // Notices about other devices (one never opened, a microphone) change nothing.
        PushRemoval(0);
        PushRemoval(device, true);
        RunASecond();
        EXPECT_EQ(KitSoundOutputTries(), tries);
        EXPECT_EQ(KitSoundVoicesPlaying(shot), 1);

        if (closeUnder) SDL_CloseAudioDevice(device);
        PushRemoval(device);
        RunFrames(1);
        EXPECT_EQ(KitSoundOutputTries(), tries + 1);  // reopened at once
        EXPECT_EQ(KitSoundOutput(), kKitSoundMachineOutput);
        EXPECT_NE(KitSoundDeviceId(), 0u);
        EXPECT_NE(SDL_GetAudioDeviceStatus(KitSoundDeviceId()), SDL_AUDIO_STOPPED);  // a live device
        EXPECT_EQ(KitSoundVoicesPlaying(loop), 2);  // the looping voices play on
        EXPECT_EQ(KitSoundVoicesPlaying(shot), 0);  // a voice played once is not played again
        EXPECT_EQ(KitSoundVolume(loop), 100);
        EXPECT_EQ(KitSoundMixerVolume(loop), KitSoundVolumeToMixer(100));
        EXPECT_EQ(KitSoundMixerVolume(shot), 0);
        EXPECT_EQ(IsMusicPlaying(), 1);
        EXPECT_STREQ(KitMusicPath(), ".\\bgm\\long.wav");
        EXPECT_EQ(KitMusicPlayType(), kPlayTypeLoop);
        EXPECT_NEAR(KitMusicPosition(), 2.0, 0.05);  // from where it was
        // The handles work as before, and new loads too.
        EXPECT_EQ(PlaySoundHandle(shot, kPlayTypeBack, 1), 0);
        EXPECT_EQ(KitSoundVoicesPlaying(shot), 1);
        EXPECT_GT(LoadSoundFile(".\\wave\\shot.wav", 1), 0);
        RunFrames(200);
        EXPECT_EQ(KitSoundOutputTries(), tries + 1);  // and nothing more is tried
    }
}

// Without an output the game plays on silent, every sound call answers as it does with one, and
// the machine's output is tried again now and then, never every frame.
TEST_F(SoundOutput, WhileNoOutputOpensTheGameRunsSilentAndRetriesAtABoundedPace) {
    const int loop = LoadSoundFile(".\\wave\\loop.wav", 1);
    const int shot = LoadSoundFile(".\\wave\\shot.wav", 1);
    ASSERT_GT(loop, 0);
    PlaySoundHandle(loop, kPlayTypeLoop, 1);
    ASSERT_EQ(PlayMusicFile(".\\bgm\\long.wav", kPlayTypeLoop), 0);
    KitSeekMusic(2.0);
    setenv("SDL_AUDIODRIVER", kMissingDriver, 1);  // the sound server is gone
    RunASecond();
    PushRemoval(KitSoundDeviceId());
    RunFrames(1);
    ASSERT_EQ(KitSoundOutput(), kKitSoundSilentOutput);
    EXPECT_EQ(KitSoundOutputTries(), 2);
    EXPECT_EQ(KitSoundVoicesPlaying(loop), 1);
    EXPECT_NEAR(KitMusicPosition(), 2.0, 0.05);

    // Every call answers as with an output.
    EXPECT_EQ(PlaySoundHandle(shot, kPlayTypeBack, 1), 0);
    EXPECT_EQ(IsSoundPlaying(shot), 1);
    EXPECT_EQ(SetSoundVolume(255, shot), 0);
    EXPECT_EQ(StopSound(shot), 0);
    EXPECT_EQ(IsSoundPlaying(shot), 0);
    const int loadedMeanwhile = LoadSoundFile(".\\wave\\shot.wav", 1);
    EXPECT_GT(loadedMeanwhile, 0);
    EXPECT_EQ(PlaySoundHandle(loadedMeanwhile, kPlayTypeLoop, 1), 0);
    EXPECT_EQ(LoadSoundFile(".\\wave\\missing.wav", 1), -1);
    EXPECT_EQ(IsMusicPlaying(), 1);

    // 3000 frames (50 seconds at 60 a second): a try at most every second, fewer as it fails on.
    std::vector<int> triedAt;
    int tries = KitSoundOutputTries();
    for (int frame = 1; frame <= 3000; ++frame) {
        ASSERT_EQ(ProcessWindowMessages(), 0);
        if (KitSoundOutputTries() != tries) triedAt.push_back(frame);
        tries = KitSoundOutputTries();
    }
    ASSERT_GE(triedAt.size(), 3u);
    EXPECT_LE(triedAt.size(), 10u);
    EXPECT_GE(triedAt[0], 60);
    for (std::size_t i = 1; i < triedAt.size(); ++i) EXPECT_GE(triedAt[i] - triedAt[i - 1], 60);
    EXPECT_EQ(KitSoundOutput(), kKitSoundSilentOutput);

    // The music changes while silent; then the server is back.
    ASSERT_EQ(PlayMusicFile(".\\bgm\\other.wav", kPlayTypeBack), 0);
    KitSeekMusic(1.0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int waited = FramesUntilMachineOutput(601);
    EXPECT_GT(waited, 0);
    EXPECT_EQ(KitSoundVoicesPlaying(loop), 1);
    EXPECT_EQ(KitSoundVoicesPlaying(loadedMeanwhile), 1);
    EXPECT_EQ(KitSoundVolume(shot), 255);
    EXPECT_STREQ(KitMusicPath(), ".\\bgm\\other.wav");
    EXPECT_EQ(IsMusicPlaying(), 1);
    EXPECT_NEAR(KitMusicPosition(), 1.0, 0.05);
}

// The music's place is kept in each of its formats (the WAV reader of this mixer seeks to whole
// seconds only: a place between them plays on from the whole second before it).
TEST_F(SoundOutput, MusicPlaysOnFromItsPlaceInEachFormat) {
    struct Case {
        const char* tool;
        const char* args;
        const char* file;
        double at;
    } cases[] = {{nullptr, nullptr, "bgm/long.wav", 3.0},
                 {"oggenc", "-Q -o %out %in", "bgm/long.ogg", 1.5},
                 {"lame", "--quiet %in %out", "bgm/long.mp3", 1.5}};
    std::string missing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.tool) {
            std::string cmd = std::string(c.tool) + " " + c.args + " >/dev/null 2>&1";
            cmd.replace(cmd.find("%in"), 3, "'" + (folder.path() / "bgm/long.wav").string() + "'");
            cmd.replace(cmd.find("%out"), 4, "'" + (folder.path() / c.file).string() + "'");
            if (std::system(cmd.c_str()) != 0) {
                missing += std::string(" ") + c.tool;
                continue;
            }
        }
        std::string game = std::string(".\\") + c.file;
        game[game.find('/')] = '\\';
        for (int playType : {kPlayTypeLoop, kPlayTypeBack}) {
            ASSERT_EQ(PlayMusicFile(game.c_str(), playType), 0);
            KitSeekMusic(c.at);
            ASSERT_NEAR(KitMusicPosition(), c.at, 0.05);
            const int tries = KitSoundOutputTries();
            RunASecond();
            PushRemoval(KitSoundDeviceId());
            RunFrames(1);
            EXPECT_EQ(KitSoundOutputTries(), tries + 1);  // opened again
            EXPECT_EQ(IsMusicPlaying(), 1);
            EXPECT_EQ(KitMusicPlayType(), playType);
            EXPECT_NEAR(KitMusicPosition(), c.at, 0.05);
        }
    }
    // Music that has ended stays ended.
    folder.write("bgm/blip.wav", MakeToneWav(200));
    ASSERT_EQ(PlayMusicFile(".\\bgm\\blip.wav", kPlayTypeBack), 0);
    KitHoldSoundOutput(false);
    for (int i = 0; i < 2000 && IsMusicPlaying(); ++i) SDL_Delay(5);  // ends within a buffer or two
    KitHoldSoundOutput(true);
    ASSERT_EQ(IsMusicPlaying(), 0);
    RunASecond();
    PushRemoval(KitSoundDeviceId());
    RunFrames(1);
    EXPECT_EQ(IsMusicPlaying(), 0);
    if (!missing.empty()) GTEST_SKIP() << "not installed:" << missing;
}

// No output at the start (SDL_AUDIODRIVER naming a driver that is not there): the game starts
// silent with every sound loaded, and takes the output when it can be opened.
TEST_F(SoundOutput, NoOutputAtTheStartIsPickedUpWhenItAppears) {
    setenv("SDL_AUDIODRIVER", kMissingDriver, 1);
    const int loop = LoadSoundFile(".\\wave\\loop.wav", 1);
    ASSERT_GT(loop, 0);
    EXPECT_EQ(KitSoundOutput(), kKitSoundSilentOutput);
    EXPECT_EQ(PlaySoundHandle(loop, kPlayTypeLoop, 1), 0);
    EXPECT_EQ(PlayMusicFile(".\\bgm\\long.wav", kPlayTypeLoop), 0);
    RunFrames(30);
    EXPECT_EQ(KitSoundOutputTries(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int waited = FramesUntilMachineOutput(120);
    EXPECT_GT(waited, 0);
    EXPECT_LE(waited, 31);  // the first try comes a second after the start
    EXPECT_EQ(KitSoundVoicesPlaying(loop), 1);
    EXPECT_EQ(IsMusicPlaying(), 1);
}

// Not even the silent output opens: every call stays safe and quiet, and what looped comes
// back with the output.
TEST_F(SoundOutput, WithNoOutputAtAllEveryCallIsSafeAndLoopsComeBackLater) {
    const int loop = LoadSoundFile(".\\wave\\loop.wav", 1);
    const int shot = LoadSoundFile(".\\wave\\shot.wav", 2);
    ASSERT_GT(loop, 0);
    PlaySoundHandle(loop, kPlayTypeLoop, 1);
    ASSERT_EQ(PlayMusicFile(".\\bgm\\long.wav", kPlayTypeLoop), 0);
    setenv("SDL_AUDIODRIVER", kMissingDriver, 1);
    KitSoundSilentDriver(kMissingDriver);
    RunASecond();
    PushRemoval(KitSoundDeviceId());
    RunFrames(1);
    ASSERT_EQ(KitSoundOutput(), kKitSoundNoOutput);
    EXPECT_EQ(PlaySoundHandle(shot, kPlayTypeBack, 1), 0);
    EXPECT_EQ(PlaySoundHandle(shot, kPlayTypeLoop, 1), 0);
    EXPECT_EQ(IsSoundPlaying(shot), 0);
    EXPECT_EQ(KitSoundVoicesPlaying(loop), 0);
    EXPECT_EQ(SetSoundVolume(30, shot), 0);
    EXPECT_EQ(StopSound(shot), 0);
    EXPECT_EQ(LoadSoundFile(".\\wave\\shot.wav", 1), -1);
    EXPECT_EQ(AssetFailureOf(".\\wave\\shot.wav"), FileFailure::NoResource);
    EXPECT_EQ(IsMusicPlaying(), 0);
    RunFrames(400);
    EXPECT_EQ(DeleteSound(shot), 0);
    KitSoundSilentDriver(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_GT(FramesUntilMachineOutput(601), 0);
    EXPECT_EQ(KitSoundVoicesPlaying(loop), 1);
    EXPECT_EQ(IsMusicPlaying(), 1);
    EXPECT_EQ(PlaySoundHandle(shot, kPlayTypeBack, 1), -1);  // deleted while there was no output
}

// Music asked for while no output at all is open (not even the silent one) is kept and starts
// when an output opens, whether there was none from the start or the one there was went away
// (then the music asked for takes the place of what played).
TEST_F(SoundOutput, MusicAskedForWithNoOutputAtAllStartsWhenAnOutputOpens) {
    const struct {
        const char* when;
        bool hadOutput;
    } cases[] = {{"no output from the start", false}, {"the output went away", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        KitCloseSound();
        if (c.hadOutput) {
            ASSERT_EQ(PlayMusicFile(".\\bgm\\long.wav", kPlayTypeLoop), 0);
            RunASecond();
        }
        setenv("SDL_AUDIODRIVER", kMissingDriver, 1);
        KitSoundSilentDriver(kMissingDriver);
        if (c.hadOutput) {
            PushRemoval(KitSoundDeviceId());
            RunFrames(1);
        }
        EXPECT_EQ(PlayMusicFile(".\\bgm\\other.wav", kPlayTypeLoop), 0);
        ASSERT_EQ(KitSoundOutput(), kKitSoundNoOutput);
        EXPECT_EQ(IsMusicPlaying(), 0);
        RunFrames(200);
        KitSoundSilentDriver(nullptr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_GT(FramesUntilMachineOutput(601), 0);
        EXPECT_EQ(IsMusicPlaying(), 1);
        EXPECT_STREQ(KitMusicPath(), ".\\bgm\\other.wav");
        EXPECT_EQ(KitMusicPlayType(), kPlayTypeLoop);
    }
}

// An output that opens and goes away again at once (a device that fails as soon as it plays)
// is not opened every frame: the silent output plays between tries, a second apart and more.
TEST_F(SoundOutput, AnOutputThatGoesAwayAgainAtOnceIsNotReopenedEveryFrame) {
    const int loop = LoadSoundFile(".\\wave\\loop.wav", 1);
    ASSERT_GT(loop, 0);
    PlaySoundHandle(loop, kPlayTypeLoop, 1);
    RunFrames(60);
    int tries = KitSoundOutputTries();
    std::vector<int> triedAt;
    for (int frame = 1; frame <= 1200; ++frame) {
        if (KitSoundOutput() == kKitSoundMachineOutput) PushRemoval(KitSoundDeviceId());
        ASSERT_EQ(ProcessWindowMessages(), 0);
        if (KitSoundOutputTries() != tries) triedAt.push_back(frame);
        tries = KitSoundOutputTries();
    }
    ASSERT_GE(triedAt.size(), 2u);
    EXPECT_LE(triedAt.size(), 8u);
    EXPECT_EQ(triedAt[0], 1);  // the first loss is tried again at once
    for (std::size_t i = 1; i < triedAt.size(); ++i) EXPECT_GE(triedAt[i] - triedAt[i - 1], 60) << i;
    EXPECT_EQ(KitSoundVoicesPlaying(loop), 1);  // playing on, wherever it plays
}

// The pool full of looping voices (every channel the mixer has) comes back whole.
TEST_F(SoundOutput, AFullPoolOfLoopingVoicesComesBackWhole) {
    std::vector<int> handles;
    for (int i = 0; i < 70; ++i) {
        handles.push_back(LoadSoundFile(".\\wave\\loop.wav", 4));
        ASSERT_GT(handles.back(), 0);
        for (int v = 0; v < 4; ++v) ASSERT_EQ(PlaySoundHandle(handles.back(), kPlayTypeLoop, 1), 0);
    }
    auto playing = [&] {
        int n = 0;
        for (int h : handles) n += KitSoundVoicesPlaying(h);
        return n;
    };
    ASSERT_EQ(playing(), 256);
    RunASecond();
    PushRemoval(KitSoundDeviceId());
    RunFrames(1);
    EXPECT_EQ(KitSoundOutputTries(), 2);  // opened again
    EXPECT_EQ(playing(), 256);
    EXPECT_EQ(KitSoundVoicesPlaying(handles.back()), 4);  // the same voices as before
    EXPECT_EQ(KitSoundVoicesPlaying(handles.front()), 0);
}

// A file damaged on disk while the game plays: what is loaded plays on, a new load of it is
// refused, and the music stream reading it ends or goes on without harm, across a reopen too.
TEST_F(SoundOutput, FilesDamagedWhileTheGamePlaysNeverHarmIt) {
    const int loop = LoadSoundFile(".\\wave\\loop.wav", 1);
    ASSERT_GT(loop, 0);
    PlaySoundHandle(loop, kPlayTypeLoop, 1);
    ASSERT_EQ(PlayMusicFile(".\\bgm\\long.wav", kPlayTypeLoop), 0);
    // Damaged in place (the open stream sees it): cut to its header and a little garbage.
    const std::string tone = MakeToneWav(22050);
    for (const char* file : {"wave/loop.wav", "bgm/long.wav"}) {
        std::ofstream out(folder.path() / file, std::ios::binary | std::ios::trunc);
        out << tone.substr(0, 60) << std::string(37, '\x7f');
    }
    KitSeekMusic(3.0);  // into the part that is gone
    KitHoldSoundOutput(false);
    for (int i = 0; i < 20; ++i) {  // let the mixer read on for a moment
        SDL_Delay(10);
        RunFrames(1);
    }
    KitHoldSoundOutput(true);
    RunASecond();
    PushRemoval(KitSoundDeviceId());
    RunFrames(1);
    EXPECT_EQ(KitSoundOutput(), kKitSoundMachineOutput);
    EXPECT_EQ(KitSoundVoicesPlaying(loop), 1);
    EXPECT_EQ(LoadSoundFile(".\\wave\\loop.wav", 1), -1);
    EXPECT_NE(AssetFailureOf(".\\wave\\loop.wav"), FileFailure::None);
    EXPECT_EQ(PlayMusicFile(".\\bgm\\long.wav", kPlayTypeLoop), -1);
    EXPECT_EQ(IsMusicPlaying(), 0);
    EXPECT_EQ(PlaySoundHandle(loop, kPlayTypeBack, 1), 0);
}

}  // namespace
