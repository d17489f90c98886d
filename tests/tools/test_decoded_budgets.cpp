// The budgets of decoded sounds and pictures against the starter data: every starter picture
// and effect at once fits several times over, and a data folder of small files that each
// decode to the most a file may (every effect 59 s of silence, every picture 4096 x 4096) starts
// and plays with what it holds kept within the budgets, the rest named as past them.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_test.h"
#include "support/fixtures.h"
#include "support/game_flow.h"
#include "support/kit_suite.h"
#include "support/starter_folder.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The starter data's pictures and effects, as game paths.
std::vector<std::string> StarterFiles(const fs::path& game, const fs::path& under, const std::vector<std::string>& endings) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(game / under)) {
        const std::string ending = LowerExtension(entry.path().string());
        bool wanted = false;
        for (const std::string& e : endings) wanted = wanted || ending == e;
        if (!entry.is_regular_file() || !wanted) continue;
        std::string path = ".\\" + fs::relative(entry.path(), game).string();
        for (char& c : path) c = c == '/' ? '\\' : c;
        paths.push_back(path);
    }
    return paths;
}

long MaxResidentKb() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_maxrss;
}

class StarterBudgets : public KitSuiteTest {};

// What the starter data needs with every picture and every effect loaded at once, the most it
// could ever hold: the budgets are at least three times that.
TEST_F(StarterBudgets, EveryStarterPictureAndEffectAtOnceFitsThreeTimesInTheBudgets) {
    const fs::path& game = StarterFolder();
    ASSERT_FALSE(game.empty());
    SetGameFolder(game.c_str());
    ResetMissingAssets();
    int pictures = 0, effects = 0;
    for (const std::string& path : StarterFiles(game, ".", {".png", ".bmp"})) {
        EXPECT_GE(LoadImageFile(path.c_str()), 0) << path;
        ++pictures;
    }
    for (const std::string& path : StarterFiles(game, "wave", {".wav", ".ogg"})) {
        EXPECT_NE(LoadSoundFile(path.c_str(), 1), -1) << path;
        ++effects;
    }
    std::printf("%d pictures: %.1f MB decoded (budget %.0f MB); %d effects: %.1f MB decoded (budget %.0f MB)\n",
                pictures, KitDecodedPictureBytes() / 1e6, kDecodedPictureBudgetBytes / 1e6, effects,
                KitDecodedSoundBytes() / 1e6, kDecodedSoundBudgetBytes / 1e6);
    EXPECT_EQ(AssetFailureCount(), 0);
    EXPECT_LE(3 * KitDecodedPictureBytes(), kDecodedPictureBudgetBytes);
    EXPECT_LE(3 * KitDecodedSoundBytes(), kDecodedSoundBudgetBytes);
    DeleteAllImages();
    DeleteAllSounds();
    ResetMissingAssets();
    SetGameFolder(nullptr);
}

class HostileDataBudgets : public GameFixture {};

// Every effect of the starter folder a 59-second Ogg of silence (a few kilobytes, 10 MB once
// decoded) named as the effect, every picture a 4096 x 4096 PNG of zeros (64 MB once decoded):
// the game starts and plays its title and first frames, holds no more than the budgets, and
// names the files past them on standard error with why.
TEST_F(HostileDataBudgets, AFolderOfSmallFilesThatDecodeHugeStartsAndPlaysWithinTheBudgets) {
    if (std::system("command -v oggenc >/dev/null 2>&1") != 0) GTEST_SKIP() << "oggenc is not installed";
    ASSERT_FALSE(StarterFolder().empty());
    TempFolder copy;
    const fs::path game = copy.path() / "game";
    fs::copy(StarterFolder(), game, fs::copy_options::recursive);
    // The two planted files, made once.
    const fs::path silenceWav = copy.path() / "silence.wav", silence = copy.path() / "silence.ogg";
    std::ofstream(silenceWav, std::ios::binary) << MakeToneWav(59 * 8000, 8000, 0);
    ASSERT_EQ(std::system(("oggenc -Q -q 0 -o '" + silence.string() + "' '" + silenceWav.string() + "'").c_str()), 0);
    const fs::path zeros = copy.path() / "zeros.png";
    {
        SetGameFolder(copy.path().c_str());
        const int blank = CreateSoftImageWithAlpha(4096, 4096);
        ASSERT_GE(blank, 0);
        ASSERT_EQ(SaveSoftImagePng(".\\zeros.png", blank, 9), 0);
        DeleteSoftImage(blank);
        SetGameFolder(nullptr);
    }
    int effects = 0, pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        const std::string ending = LowerExtension(entry.path().string());
        const bool effect = (ending == ".wav" || ending == ".ogg") && entry.path().string().find("/wave/") != std::string::npos;
        if (!effect && ending != ".png") continue;
        fs::copy_file(effect ? silence : zeros, entry.path(), fs::copy_options::overwrite_existing);
        ++(effect ? effects : pictures);
    }
    std::printf("%d effects and %d pictures replaced (%ju and %ju bytes each)\n", effects, pictures,
                static_cast<std::uintmax_t>(fs::file_size(silence)), static_cast<std::uintmax_t>(fs::file_size(zeros)));
    const long before = MaxResidentKb();
    testing::internal::CaptureStderr();
    StartGame(game);
    Frames(120);
    const std::string said = testing::internal::GetCapturedStderr();
    const long grown = MaxResidentKb() - before;
    std::printf("resident grew by %ld MB at most; held %.0f MB of pictures and %.0f MB of sounds\n", grown / 1024,
                KitDecodedPictureBytes() / 1e6, KitDecodedSoundBytes() / 1e6);
    EXPECT_LE(KitDecodedPictureBytes(), kDecodedPictureBudgetBytes);
    EXPECT_LE(KitDecodedSoundBytes(), kDecodedSoundBudgetBytes);
    EXPECT_GT(KitDecodedSoundBytes(), kDecodedSoundBudgetBytes / 2) << "the effects that fit were loaded";
    EXPECT_NE(said.find("(past the budget of decoded sounds or pictures)"), std::string::npos) << said.substr(0, 2000);
    // Unbounded, the effects alone would take 1.2 GB and the pictures 10 GB.
    EXPECT_LT(grown, 1024L * 1024) << "kilobytes";
    EXPECT_EQ(framesRun_, 120);
}

}  // namespace
