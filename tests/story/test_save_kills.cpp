// Saves and settings writes killed at random moments: every file stays whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "core/frame_state.h"
#include "core/ui_images.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_softimage.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kThumbnail = ".\\save\\svimg03.png";

// One round of the files a save writes, every one marked with the round's number: the slot
// (the heroine's hit points), its thumbnail (every pixel's red), the system data (every byte)
// and the configuration (every key code).
bool WriteRound(int round, int thumbnail) {
    CurrentSaveSlot = 2;
    lmap = 20;
    smap = 7;
    PlayerLevel = 12;
    PlayerHp = round;
    PlayerMaxHp = 1 << 30;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 120; ++x) SetSoftImagePixel(thumbnail, x, y, round % 256, 40, 80, 255);
    }
    SystemSettings.fill(static_cast<std::int8_t>(round % 100));
    KeyCodeTable.fill(static_cast<std::int8_t>(round % 100));
    return SaveGameToSlot() == 1 && SaveSoftImagePng(kThumbnail, thumbnail, 0) == 0 && SaveSystemData() == 1 &&
           SaveConfigData() == 1;
}

std::string ReadBack(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool AllBytes(const std::string& s, std::size_t from, std::size_t count, char value) {
    if (s.size() < from + count) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (s[i] != value) return false;
    return true;
}

// Which files are not whole: each must hold one round's complete content.
std::string TornFiles(const fs::path& game) {
    std::string torn;
    CurrentSaveSlot = 2;
    if (!LoadGameFromSlot() || PlayerLevel != 12 || PlayerHp < 0) torn += " slot";
    const int picture = LoadSoftImageFile(kThumbnail);
    int w = 0, h = 0;
    if (picture < 0 || GetSoftImageSize(picture, &w, &h) != 0 || w != 120 || h != 90 ||
        GetSoftImagePixel(picture, 0, 0) != GetSoftImagePixel(picture, 119, 89)) {
        torn += " thumbnail";
    }
    DeleteSoftImage(picture);
    const std::string system = ReadBack(game / "save/systemdata.svd");
    if (system.size() != kSystemFileBytes || !AllBytes(system, 0, 29, system[0])) torn += " systemdata";
    const std::string config = ReadBack(game / "configdata.svd");
    if (config.size() != kConfigFileBytes || !AllBytes(config, 0, 19, config[0])) torn += " configdata";
    return torn;
}

int Temporaries(const fs::path& game) {
    int n = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game)) n += entry.path().extension() == ".tmp";
    return n;
}

// A child writes rounds until it is killed at a random moment within about two rounds; after
// each kill every file is whole (the old round's or the new one's) and none is missing. The
// temporary files the kills leave are gone once the next save has written. KELVANE_SAVE_KILLS
// sets the number of kills (40 by default, so that CI stays quick).
TEST(SaveKills, NoKillDuringASaveOrASettingsWriteLeavesATornOrLostFile) {
    const char* asked = std::getenv("KELVANE_SAVE_KILLS");
    const int kills = asked ? std::max(1, std::atoi(asked)) : 40;
    TempFolder folder;
    ResetGameState();
    SetGameFolder(folder.path().c_str());
    const int thumbnail = CreateSoftImage(120, 90);
    ASSERT_GE(thumbnail, 0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WriteRound(0, thumbnail));
    const auto roundTime = std::chrono::steady_clock::now() - start;
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(roundTime * 2).count() + 200;

    std::mt19937 random(12345);
    int tornKills = 0, mostTemporaries = 0, round = 1;
    std::string torn;
    for (int k = 0; k < kills; ++k) {
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int r = round;; ++r) WriteRound(r, thumbnail);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = TornFiles(folder.path());
        if (!now.empty()) {
            ++tornKills;
            torn += " [kill " + std::to_string(k) + ":" + now + "]";
        }
        mostTemporaries = std::max(mostTemporaries, Temporaries(folder.path()));
        round += 1000;
    }
    std::printf("%d kills (window %lld us): %d with a torn or lost file, at most %d temporary files left\n", kills,
                static_cast<long long>(window), tornKills, mostTemporaries);
    EXPECT_EQ(tornKills, 0) << torn;
    ASSERT_TRUE(WriteRound(round, thumbnail));
    EXPECT_EQ(Temporaries(folder.path()), 0);
    DeleteSoftImage(thumbnail);
    SetGameFolder(nullptr);
}

// The mark of the slot's record (its hit points) and of its picture (the red of its corner
// pixel, -1 when it has none). Gives false when the record is not whole.
bool RecordAndPictureMarks(const fs::path& game, int& record, int& picture) {
    const std::string bytes = ReadBack(game / "save/data03.svd");
    if (bytes.size() != kSaveSlotBytes) return false;
    record = 0;
    for (int k = 3; k >= 0; --k) record = (record << 8) | static_cast<unsigned char>(bytes[8 + k]);
    picture = -1;
    std::error_code ec;
    if (!fs::exists(game / "save/svimg03.png", ec)) return true;
    const int image = LoadSoftImageFile(kThumbnail);
    if (image < 0) return false;
    picture = static_cast<int>((GetSoftImagePixel(image, 0, 0) >> 16) & 0xff);
    DeleteSoftImage(image);
    return true;
}

// One save of slot 3 as the save page makes it, the record and its picture both marked with
// the round's number: the heroine's hit points and every pixel's red.
bool SaveWithPicture(int round) {
    CurrentSaveSlot = 2;
    lmap = 20;
    smap = 7;
    PlayerLevel = 12;
    PlayerMaxHp = 1 << 30;
    PlayerHp = round;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 120; ++x) SetSoftImagePixel(UiSheets.thumbnailSoft, x, y, round % 256, 40, 80, 255);
    }
    return SaveGameWithThumbnail();
}

// A save writes the record and then its picture: a kill between the two must not leave the
// new record beside the old picture. After every kill the slot shows its record with that
// record's own picture or with none.
TEST(SaveKills, NoKillLeavesASlotWithThePictureOfAnotherSave) {
    const char* asked = std::getenv("KELVANE_SAVE_KILLS");
    const int kills = asked ? std::max(1, std::atoi(asked)) : 40;
    TempFolder folder;
    ResetGameState();
    SetGameFolder(folder.path().c_str());
    UiSheets.thumbnailSoft = CreateSoftImage(120, 90);
    ASSERT_GE(UiSheets.thumbnailSoft, 0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveWithPicture(1));
    const auto window =
        std::chrono::duration_cast<std::chrono::microseconds>((std::chrono::steady_clock::now() - start) * 2).count() + 200;
    std::mt19937 random(54321);
    int otherPictures = 0, round = 2;
    std::string seen;
    for (int k = 0; k < kills; ++k) {
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int r = round;; ++r) SaveWithPicture(r);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int record = 0, picture = 0;
        ASSERT_TRUE(RecordAndPictureMarks(folder.path(), record, picture)) << "kill " << k;
        if (picture != -1 && picture != record % 256) {
            ++otherPictures;
            seen += " [kill " + std::to_string(k) + ": record " + std::to_string(record) + ", picture " +
                    std::to_string(picture) + "]";
        }
        round += 1000;
    }
    EXPECT_EQ(otherPictures, 0) << seen;
    DeleteSoftImage(UiSheets.thumbnailSoft);
    UiSheets.thumbnailSoft = -1;
    SetGameFolder(nullptr);
}

// Another game on the same folder, forked: it saves `rounds` times by `save`, with the odd
// round numbers from 3 up (this game takes the even ones), and its exit status counts the
// saves it could not write. -1 when it could not be started.
template <class Save>
pid_t OtherGameSaving(int rounds, Save save) {
    std::fflush(nullptr);
    const pid_t other = fork();
    if (other == 0) {
        int failed = 0;
        for (int r = 1; r <= rounds; ++r) failed += !save(2 * r + 1);
        _exit(std::min(failed, 100));
    }
    return other;
}

// Waits for the other game and expects that it wrote every one of its saves.
void ExpectOtherGameSavedAll(pid_t other) {
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves the other game could not write";
}

// Two games saving into one slot at once, with its picture: a slot never shows one game's
// record beside the other's picture, whenever one of them looks between its own saves.
TEST(SaveKills, TwoGamesSavingOneSlotAtOnceNeverPairOnesRecordWithTheOthersPicture) {
    TempFolder folder;
    ResetGameState();
    SetGameFolder(folder.path().c_str());
    SetWriteFlushes(false);  // many saves in little time; the clash is in the order, not the disk
    UiSheets.thumbnailSoft = CreateSoftImage(120, 90);
    ASSERT_GE(UiSheets.thumbnailSoft, 0);
    ASSERT_TRUE(SaveWithPicture(0));
    constexpr int kRounds = 200;
    const pid_t other = OtherGameSaving(kRounds, SaveWithPicture);
    ASSERT_GE(other, 0);
    int failed = 0, paired = 0;
    std::string seen;
    for (int r = 1; r <= kRounds; ++r) {
        failed += !SaveWithPicture(2 * r);
        // A look while no save is under way, as a page's look between two saves.
        ASSERT_TRUE(HoldFolderLock(SaveSlotPath(2)));
        int record = 0, picture = 0;
        const bool whole = RecordAndPictureMarks(folder.path(), record, picture);
        ReleaseFolderLock();
        EXPECT_TRUE(whole);
        if (picture != -1 && picture != record % 256) {
            ++paired;
            if (paired <= 5) seen += " [record " + std::to_string(record) + ", picture " + std::to_string(picture) + "]";
        }
    }
    SetWriteFlushes(true);
    EXPECT_EQ(failed, 0);
    ExpectOtherGameSavedAll(other);
    EXPECT_EQ(paired, 0) << seen;
    DeleteSoftImage(UiSheets.thumbnailSoft);
    UiSheets.thumbnailSoft = -1;
    SetGameFolder(nullptr);
}

// Two games saving into one folder at once, each its whole save (the slot, its picture, the
// system data and the configuration) round after round: neither save fails, and whenever
// one game looks between its own saves, every file holds one whole round of one of them.
TEST(SaveKills, TwoGamesSavingIntoOneFolderAtOnceLeaveEveryFileWhole) {
    TempFolder folder;
    ResetGameState();
    SetGameFolder(folder.path().c_str());
    SetWriteFlushes(false);  // many saves in little time; the clash is in the names, not the disk
    const int thumbnail = CreateSoftImage(120, 90);
    ASSERT_GE(thumbnail, 0);
    ASSERT_TRUE(WriteRound(0, thumbnail));
    constexpr int kRounds = 150;
    const pid_t other = OtherGameSaving(kRounds, [thumbnail](int round) { return WriteRound(round, thumbnail); });
    ASSERT_GE(other, 0);
    int failed = 0, tornLooks = 0;
    std::string torn;
    for (int r = 1; r <= kRounds; ++r) {
        failed += !WriteRound(2 * r, thumbnail);
        const std::string now = TornFiles(folder.path());
        if (!now.empty()) {
            ++tornLooks;
            torn += " [round " + std::to_string(r) + ":" + now + "]";
        }
    }
    SetWriteFlushes(true);
    EXPECT_EQ(failed, 0);
    ExpectOtherGameSavedAll(other);
    EXPECT_EQ(tornLooks, 0) << torn;
    EXPECT_EQ(TornFiles(folder.path()), "");
    EXPECT_EQ(Temporaries(folder.path()), 0);
    DeleteSoftImage(thumbnail);
    SetGameFolder(nullptr);
}

}  // namespace
