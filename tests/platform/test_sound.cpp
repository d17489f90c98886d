// The kit's sound effects and music stream, on the dummy audio driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kit_files.h"
#include "platform/kit_sound.h"
#include "platform/kit_test.h"
#include "platform/sdl_allocation_watch.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace {

bool HaveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class KitSound : public ::testing::Test {
protected:
    void SetUp() override {
        KitCloseSound();
        KitHoldSoundOutput(true);  // voices stay where they are while the test looks
        SetGameFolder(folder.path().c_str());
        wavBytes = MakeToneWav(22050);
        folder.write("wave/kihon/tone.wav", wavBytes);
    }
    void TearDown() override {
        KitCloseSound();
        KitHoldSoundOutput(false);
        SetGameFolder(nullptr);
        ResetMissingAssets();
    }
    // Encodes wave/kihon/tone.wav with a command line ("%in" and "%out" replaced); false on failure.
    bool Encode(const std::string& tool, const std::string& args, const std::string& out) {
        std::string in = (folder.path() / "wave/kihon/tone.wav").string();
        std::string target = (folder.path() / out).string();
        std::string cmd = tool + " " + args;
        cmd.replace(cmd.find("%in"), 3, "'" + in + "'");
        cmd.replace(cmd.find("%out"), 4, "'" + target + "'");
        return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0 && std::filesystem::exists(target);
    }
    TempFolder folder;
    std::string wavBytes;
};

TEST_F(KitSound, LoadsWavAndOggFromGamePaths) {
    int wav = LoadSoundFile(".\\wave\\kihon\\tone.wav", 1);
    ASSERT_NE(wav, -1);
    EXPECT_STREQ(KitSoundPath(wav), ".\\wave\\kihon\\tone.wav");
    EXPECT_EQ(KitSoundVolume(wav), 255);
    EXPECT_EQ(PlaySoundHandle(wav, kPlayTypeBack, 1), 0);
    EXPECT_EQ(KitSoundVoicesPlaying(wav), 1);
    EXPECT_EQ(IsSoundPlaying(wav), 1);
    if (!HaveTool("oggenc")) GTEST_SKIP() << "oggenc is not installed";
    ASSERT_TRUE(Encode("oggenc", "-Q -o %out %in", "wave/kouka/tone.ogg"));
    int ogg = LoadSoundFile(".\\wave\\kouka\\tone.ogg", 3, -1);
    ASSERT_NE(ogg, -1);
    EXPECT_EQ(PlaySoundHandle(ogg, kPlayTypeBack, 1), 0);
    EXPECT_EQ(KitSoundVoicesPlaying(ogg), 1);
}

TEST_F(KitSound, BadFilesGiveMinusOneAndMinusOneDoesNothing) {
    const std::string headerOnly = wavBytes.substr(0, 44);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty.wav", ""},
        {"garbage.wav", std::string(500, '\x5a')},
        {"cut_header.wav", wavBytes.substr(0, 30)},
        {"no_samples.wav", headerOnly},
        {"cut_data.wav", wavBytes.substr(0, wavBytes.size() / 2)},
        {"text.ogg", "OggS but not really an Ogg stream"},
    };
    for (const Case& c : cases) {
        folder.write(std::string("bad/") + c.name, c.bytes);
        EXPECT_EQ(LoadSoundFile((std::string(".\\bad\\") + c.name).c_str(), 3), -1) << c.name;
    }
    if (HaveTool("oggenc") && Encode("oggenc", "-Q -o %out %in", "bad/full.ogg")) {
        std::string ogg = ReadAll(folder.path() / "bad/full.ogg");
        folder.write("bad/cut.ogg", ogg.substr(0, 200));  // the stream headers are cut off
        EXPECT_EQ(LoadSoundFile(".\\bad\\cut.ogg", 3), -1);
    }
    EXPECT_EQ(LoadSoundFile(".\\bad\\missing.wav", 3), -1);
    EXPECT_EQ(LoadSoundFile(nullptr, 3), -1);
    EXPECT_EQ(LoadSoundFile("", 3), -1);
    EXPECT_EQ(KitLiveSoundCount(), 0);
    for (int bad : {-1, 0, 12345, 0x7fffffff}) {
        EXPECT_EQ(PlaySoundHandle(bad, kPlayTypeBack, 1), -1);
        EXPECT_EQ(SetSoundVolume(100, bad), -1);
        EXPECT_EQ(StopSound(bad), -1);
        EXPECT_EQ(DeleteSound(bad), -1);
        EXPECT_EQ(IsSoundPlaying(bad), -1);
    }
}

// A small WAV whose format or data chunk claims gigabytes is refused before a decoder sizes
// a buffer by it, as a sound and as music.
TEST_F(KitSound, WavChunksClaimingMoreThanTheFileAreRefusedUnread) {
    const std::string tone = MakeToneWav(100);
    auto claiming = [&](std::size_t lengthAt, std::uint32_t length) {
        std::string s = tone;
        for (int i = 0; i < 4; ++i) s[lengthAt + i] = static_cast<char>((length >> (8 * i)) & 255);
        return s;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"bad/data4g.wav", claiming(40, 0xFFFFFFF0u)},
        {"bad/data_past_end.wav", claiming(40, 100000u)},
        {"bad/fmt4g.wav", claiming(16, 0xFFFFFF00u)},
    };
    for (const auto& [name, bytes] : cases) {
        folder.write(name, bytes);
        SdlAllocationWatch watch;
        EXPECT_EQ(LoadSoundFile((std::string(".\\") + name).c_str(), 1), -1) << name;
        EXPECT_EQ(PlayMusicFile((std::string(".\\") + name).c_str(), kPlayTypeBack), -1) << name;
        EXPECT_LT(SdlAllocationWatch::LargestRequest(), std::size_t{1} << 20) << name;
        EXPECT_EQ(AssetFailureOf((std::string(".\\") + name).c_str()), FileFailure::RefusedHeader) << name;
    }
    EXPECT_EQ(KitLiveSoundCount(), 0);
    // The same tone with honest chunks loads.
    folder.write("ok/tone.wav", tone);
    EXPECT_GT(LoadSoundFile(".\\ok\\tone.wav", 1), 0);
}

// Effects are short: a small file that plays longer than the effects' limit (a WAV by its
// header, an Ogg stream, also under a WAV's name, by its length and its samples) is refused
// before it is decoded whole, while the same files still stream as music.
TEST_F(KitSound, EffectsLongerThanTheLimitAreRefusedBeforeTheyAreDecodedWhole) {
    if (!HaveTool("oggenc")) GTEST_SKIP() << "oggenc is not installed";
    constexpr int kRate = 8000;
    const int longSamples = static_cast<int>((kMaxSoundEffectSeconds + 10) * kRate);
    folder.write("long/long.wav", MakeToneWav(longSamples, kRate, 0));
    folder.write("short/short.wav", MakeToneWav(static_cast<int>((kMaxSoundEffectSeconds - 10) * kRate), kRate, 0));
    const std::string dir = folder.path().string();
    ASSERT_EQ(std::system(("oggenc -Q -q 0 -o '" + dir + "/long/long.ogg' '" + dir + "/long/long.wav'").c_str()), 0);
    std::filesystem::copy_file(folder.path() / "long/long.ogg", folder.path() / "long/ogg_named.wav");
    ASSERT_EQ(std::system(("oggenc -Q -q 0 -o '" + dir + "/short/short.ogg' '" + dir + "/short/short.wav'").c_str()), 0);
    const std::pair<const char*, bool> longOnes[] = {
        {".\\long\\long.wav", true}, {".\\long\\long.ogg", true},
        {".\\long\\ogg_named.wav", false},  // music takes the decoder its name says
    };
    for (const auto& [name, streams] : longOnes) {
        SdlAllocationWatch watch;
        EXPECT_EQ(LoadSoundFile(name, 1), -1) << name;
        // Decoded whole at the output's rate it would take 12 MB.
        EXPECT_LT(SdlAllocationWatch::LargestRequest(), std::size_t{4} << 20) << name;
        EXPECT_EQ(AssetFailureOf(name), FileFailure::TooLarge) << name;  // by its length
        if (streams) {
            EXPECT_EQ(PlayMusicFile(name, kPlayTypeBack), 0) << name;
        }
        StopMusicFile();
    }
    for (const char* name : {".\\short\\short.wav", ".\\short\\short.ogg"}) {
        const int sound = LoadSoundFile(name, 1);
        EXPECT_NE(sound, -1) << name;
        EXPECT_EQ(PlaySoundHandle(sound, kPlayTypeBack, 1), 0) << name;
    }
}

// Effects each within the length limit whose decoded samples together pass the budget (59 s of
// silence, a few kilobytes as Ogg, 10 MB once decoded): those that fit load, the others are
// refused before they are decoded whole and noted as past the budget, what the loaded effects
// take stays within it, a short effect that fits still loads and plays, and a deleted effect's
// room takes the next.
TEST_F(KitSound, EffectsPastTheBudgetOfDecodedSoundAreRefusedAndTheRestPlay) {
    if (!HaveTool("oggenc")) GTEST_SKIP() << "oggenc is not installed";
    constexpr int kRate = 8000;
    folder.write("long/silence.wav", MakeToneWav(static_cast<int>((kMaxSoundEffectSeconds - 1) * kRate), kRate, 0));
    const std::string dir = folder.path().string();
    ASSERT_EQ(std::system(("oggenc -Q -q 0 -o '" + dir + "/long/silence.ogg' '" + dir + "/long/silence.wav'").c_str()), 0);
    constexpr int kEffects = 16;
    std::vector<std::string> names;
    for (int i = 0; i < kEffects; ++i) {
        // Half of them WAVs, half Ogg streams named as WAVs.
        names.push_back(".\\wave\\long" + std::to_string(i) + ".wav");
        std::filesystem::copy_file(folder.path() / (i % 2 ? "long/silence.ogg" : "long/silence.wav"),
                                   folder.path() / ("wave/long" + std::to_string(i) + ".wav"));
    }
    const std::size_t decodedEach = static_cast<std::size_t>(kMaxSoundEffectSeconds - 1) * 44100 * 4;
    const int fit = static_cast<int>(kDecodedSoundBudgetBytes / decodedEach);
    ASSERT_LT(fit, kEffects) << "the effects together must pass the budget";
    std::vector<int> loaded;
    for (int i = 0; i < kEffects; ++i) {
        SdlAllocationWatch watch;
        const int sound = LoadSoundFile(names[i].c_str(), 1);
        if (i < fit) {
            EXPECT_NE(sound, -1) << names[i];
            loaded.push_back(sound);
        } else {
            EXPECT_EQ(sound, -1) << names[i];
            EXPECT_EQ(AssetFailureOf(names[i].c_str()), FileFailure::OverBudget) << names[i];
            EXPECT_LT(SdlAllocationWatch::LargestRequest(), std::size_t{4} << 20) << names[i] << ": decoded whole";
        }
        EXPECT_LE(KitDecodedSoundBytes(), kDecodedSoundBudgetBytes) << names[i];
    }
    const int tone = LoadSoundFile(".\\wave\\kihon\\tone.wav", 1);
    EXPECT_NE(tone, -1) << "a short effect within what is left";
    EXPECT_EQ(PlaySoundHandle(tone, kPlayTypeBack, 1), 0);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(DeleteSound(loaded.front()), 0);
    EXPECT_NE(LoadSoundFile(names[fit].c_str(), 1), -1) << "the room a deleted effect left";
    EXPECT_LE(KitDecodedSoundBytes(), kDecodedSoundBudgetBytes);
    DeleteAllSounds();
    EXPECT_EQ(KitDecodedSoundBytes(), 0u);
}

TEST_F(KitSound, WavFormatsThatCannotPlayAreRefusedUnplayed) {
    // The format chunk's fields (at 22 channels, 24 rate, 32 block align) that the audio
    // conversion divides by or sizes its buffers from.
    const std::string tone = MakeToneWav(100);
    // `base` with `bytes` little-endian bytes of `value` at `at` (base: the honest tone).
    auto with = [&](std::size_t at, std::uint32_t value, int bytes, std::string base = {}) {
        std::string s = base.empty() ? tone : base;
        for (int i = 0; i < bytes; ++i) s[at + i] = static_cast<char>((value >> (8 * i)) & 255);
        return s;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"bad/no_channels.wav", with(22, 0, 2)},
        {"bad/many_channels.wav", with(22, 200, 2)},
        {"bad/rate_zero.wav", with(24, 0, 4)},
        {"bad/rate_huge.wav", with(24, 0x44005600u, 4)},
        {"bad/no_block.wav", with(32, 0, 2)},
        // A form type other than WAVE is still read as WAV when the name says so.
        {"bad/rate_huge_not_wave.wav", with(24, 0x44560022u, 4, with(8, 0x45564156u, 4))},
    };
    for (const auto& [name, bytes] : cases) {
        folder.write(name, bytes);
        EXPECT_EQ(LoadSoundFile((std::string(".\\") + name).c_str(), 1), -1) << name;
        EXPECT_EQ(PlayMusicFile((std::string(".\\") + name).c_str(), kPlayTypeBack), -1) << name;
        EXPECT_EQ(AssetFailureOf((std::string(".\\") + name).c_str()), FileFailure::RefusedHeader) << name;
    }
    EXPECT_EQ(KitLiveSoundCount(), 0);
    folder.write("ok/tone.wav", tone);
    EXPECT_GT(LoadSoundFile(".\\ok\\tone.wav", 1), 0);
    EXPECT_EQ(PlayMusicFile(".\\ok\\tone.wav", kPlayTypeBack), 0);
}

TEST_F(KitSound, VoicesBoundHowOftenASoundOverlapsItself) {
    int three = LoadSoundFile(".\\wave\\kihon\\tone.wav", 3);
    int one = LoadSoundFile(".\\wave\\kihon\\tone.wav", 1);
    ASSERT_NE(three, -1);
    ASSERT_NE(one, -1);
    for (int i = 0; i < 5; ++i) PlaySoundHandle(three, kPlayTypeBack, 1);
    PlaySoundHandle(one, kPlayTypeBack, 1);
    PlaySoundHandle(one, kPlayTypeBack, 1);
    EXPECT_EQ(KitSoundVoicesPlaying(three), 3);
    EXPECT_EQ(KitSoundPlayStarts(three), 5);
    EXPECT_EQ(KitSoundVoicesPlaying(one), 1);
    EXPECT_EQ(KitSoundPlayStarts(one), 2);
    // Not from the start: a sound already playing goes on, nothing new starts.
    PlaySoundHandle(one, kPlayTypeBack, 0);
    EXPECT_EQ(KitSoundPlayStarts(one), 2);
    EXPECT_EQ(StopSound(three), 0);
    EXPECT_EQ(KitSoundVoicesPlaying(three), 0);
    EXPECT_EQ(KitSoundVoicesPlaying(one), 1);  // the other sound is untouched
}

TEST_F(KitSound, ManyVoicesAtOnceNeverFailToStart) {
    // More voices than the mixer's starting channels: the pool grows, then takes the oldest.
    int handles[100];
    for (int& h : handles) {
        h = LoadSoundFile(".\\wave\\kihon\\tone.wav", 4);
        ASSERT_NE(h, -1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(PlaySoundHandle(h, kPlayTypeBack, 1), 0);
    }
    int playing = 0;
    for (int h : handles) playing += KitSoundVoicesPlaying(h);
    EXPECT_EQ(playing, 256);
    EXPECT_EQ(KitSoundVoicesPlaying(handles[99]), 4);  // the newest voices won
    EXPECT_EQ(KitSoundVoicesPlaying(handles[0]), 0);
}

TEST_F(KitSound, VolumeCurveAndClamping) {
    struct Case {
        int volume, stored, mixer;
    } cases[] = {{255, 255, 128}, {128, 128, 32}, {64, 64, 8}, {1, 1, 1}, {0, 0, 0},
                 {-7, 0, 0}, {400, 255, 128}};
    int h = LoadSoundFile(".\\wave\\kihon\\tone.wav", 1);
    ASSERT_NE(h, -1);
    EXPECT_EQ(KitSoundMixerVolume(h), 128);  // full volume after the load
    for (const Case& c : cases) {
        EXPECT_EQ(SetSoundVolume(c.volume, h), 0);
        EXPECT_EQ(KitSoundVolume(h), c.stored) << c.volume;
        EXPECT_EQ(KitSoundMixerVolume(h), c.mixer) << c.volume;
        EXPECT_EQ(KitSoundVolumeToMixer(c.volume), c.mixer) << c.volume;
    }
    // The curve never falls as the volume rises.
    for (int v = 1; v <= 255; ++v) EXPECT_GE(KitSoundVolumeToMixer(v), KitSoundVolumeToMixer(v - 1));
}

TEST_F(KitSound, DeletedHandlesStayDeadWhenTheirSlotIsReused) {
    int first = LoadSoundFile(".\\wave\\kihon\\tone.wav", 1);
    PlaySoundHandle(first, kPlayTypeBack, 1);
    EXPECT_EQ(DeleteSound(first), 0);
    EXPECT_EQ(KitSoundVoicesPlaying(first), 0);
    int second = LoadSoundFile(".\\wave\\kihon\\tone.wav", 1);
    ASSERT_NE(second, -1);
    EXPECT_NE(second, first);
    EXPECT_EQ(PlaySoundHandle(first, kPlayTypeBack, 1), -1);
    EXPECT_EQ(SetSoundVolume(10, first), -1);
    EXPECT_EQ(KitSoundVolume(second), 255);
    LoadSoundFile(".\\wave\\kihon\\tone.wav", 1);
    ASSERT_EQ(PlayMusicFile(".\\wave\\kihon\\tone.wav", kPlayTypeLoop), 0);
    EXPECT_EQ(KitLiveSoundCount(), 2);
    DeleteAllSounds();
    EXPECT_EQ(KitLiveSoundCount(), 0);
    EXPECT_EQ(PlaySoundHandle(second, kPlayTypeBack, 1), -1);
    EXPECT_EQ(IsMusicPlaying(), 1);  // the music stream is not a sound
}

TEST_F(KitSound, MusicPlaysOneStreamInEachFormat) {
    struct Case {
        const char* tool;
        const char* args;
        const char* file;
    } encoded[] = {{"oggenc", "-Q -o %out %in", "music/tone.ogg"},
                   {"lame", "--quiet %in %out", "music/tone.mp3"}};
    ASSERT_EQ(PlayMusicFile(".\\wave\\kihon\\tone.wav", kPlayTypeLoop), 0);
    EXPECT_STREQ(KitMusicPath(), ".\\wave\\kihon\\tone.wav");
    EXPECT_EQ(KitMusicPlayType(), kPlayTypeLoop);
    EXPECT_EQ(IsMusicPlaying(), 1);
    std::string missing;
    for (const Case& c : encoded) {
        if (!HaveTool(c.tool)) {
            missing += std::string(" ") + c.tool;
            continue;
        }
        ASSERT_TRUE(Encode(c.tool, c.args, c.file)) << c.file;
        std::string game = std::string(".\\") + c.file;
        game[game.find('/')] = '\\';
        ASSERT_EQ(PlayMusicFile(game.c_str(), kPlayTypeBack), 0) << c.file;
        EXPECT_EQ(KitMusicPath(), game);
        EXPECT_EQ(KitMusicPlayType(), kPlayTypeBack);
        EXPECT_EQ(IsMusicPlaying(), 1);
    }
    EXPECT_EQ(StopMusicFile(), 0);
    EXPECT_EQ(IsMusicPlaying(), 0);
    EXPECT_STREQ(KitMusicPath(), "");
    EXPECT_EQ(KitMusicPlayType(), -1);
    if (!missing.empty()) GTEST_SKIP() << "not installed:" << missing;
}

TEST_F(KitSound, BadMusicIsSilence) {
    folder.write("music/garbage.ogg", std::string(3000, '\x11'));
    folder.write("music/empty.mp3", "");
    ASSERT_EQ(PlayMusicFile(".\\wave\\kihon\\tone.wav", kPlayTypeLoop), 0);
    for (const char* bad : {".\\music\\missing.ogg", ".\\music\\garbage.ogg", ".\\music\\empty.mp3"}) {
        EXPECT_EQ(PlayMusicFile(bad, kPlayTypeLoop), -1) << bad;
        EXPECT_EQ(IsMusicPlaying(), 0) << bad;  // the old track does not go on either
        EXPECT_STREQ(KitMusicPath(), "");
    }
    EXPECT_EQ(PlayMusicFile(nullptr, kPlayTypeLoop), -1);
    EXPECT_EQ(StopMusicFile(), 0);  // stopping nothing is fine
}

}  // namespace
