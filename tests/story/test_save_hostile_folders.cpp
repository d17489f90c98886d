// Saves into a folder another game holds or someone planted links in: the save fails within a
// few frames or writes only what is the game's, and no private file is ever copied.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/ui_images.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_softimage.h"
#include "story/save_slots.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

// How long the game's thread waits, counted while CountWaits is on: the time its sleeps ask for,
// and for each blocked lock that its timer ended, the timer's period. The calls are taken here
// on their way to the system, so that the count does not depend on how busy the machine is.
namespace {
bool CountWaits = false;
long long WaitedNs = 0;
long long TimerPeriodNs = 0;

long long Ns(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec; }
}  // namespace

extern "C" int nanosleep(const timespec* asked, timespec* left) {
    if (CountWaits && asked) WaitedNs += Ns(*asked);
    return static_cast<int>(syscall(SYS_nanosleep, asked, left));
}

extern "C" int timer_settime(timer_t timer, int flags, const itimerspec* value, itimerspec* old) {
    using Set = int (*)(timer_t, int, const itimerspec*, itimerspec*);
    static const Set next = reinterpret_cast<Set>(dlsym(RTLD_NEXT, "timer_settime"));
    if (CountWaits && value) TimerPeriodNs = Ns(value->it_interval);
    return next(timer, flags, value, old);
}

extern "C" int flock(int fd, int operation) {
    const int result = static_cast<int>(syscall(SYS_flock, fd, operation));
    if (CountWaits && result != 0 && errno == EINTR && !(operation & LOCK_NB)) WaitedNs += TimerPeriodNs;
    return result;
}

namespace {

namespace fs = std::filesystem;

constexpr long long kFrameNs = 15'000'000;  // the frame pace

std::string ReadBack(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Another game stopped in the middle of its save: a child that takes the folder's lock and
// stops itself. Its id once it has stopped, or -1.
pid_t StoppedGameHolding(const fs::path& saves) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int folder = open(saves.c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || syscall(SYS_flock, folder, LOCK_EX) != 0) _exit(1);
        raise(SIGSTOP);
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status)) return -1;
    return child;
}

void EndStoppedGame(pid_t game) {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
}

class HostileSaveFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetGameFolder(folder_.path().c_str());
        UiSheets.thumbnailSoft = CreateSoftImage(120, 90);
        ASSERT_GE(UiSheets.thumbnailSoft, 0);
    }
    void TearDown() override {
        DeleteSoftImage(UiSheets.thumbnailSoft);
        UiSheets.thumbnailSoft = -1;
        SetGameFolder(nullptr);
    }
    // A save of slot 1 with her level as its mark.
    bool Save(int level) {
        CurrentSaveSlot = 0;
        lmap = 20;
        smap = 7;
        PlayerLevel = static_cast<std::int8_t>(level);
        PlayerMaxHp = PlayerHp = 100;
        return SaveGameWithThumbnail();
    }
    fs::path Saves() const { return folder_.path() / "save"; }
    TempFolder folder_;
};

// Another game stopped in the middle of its save holds the save folder's lock: this game's save
// fails after a short wait on the clock (a few frames, not seconds, however many writes a save
// makes), says why on standard error, and the old slot and its picture stay as they were.
TEST_F(HostileSaveFolders, AnotherGameHoldingTheFolderFailsTheSaveWithinAFewFramesAndKeepsItsFiles) {
    ASSERT_TRUE(Save(7));
    const std::string record = ReadBack(Saves() / "data01.svd"), picture = ReadBack(Saves() / "svimg01.png");
    ASSERT_FALSE(picture.empty());
    const pid_t other = StoppedGameHolding(Saves());
    ASSERT_GT(other, 0);
    ForgetSaidWriteFailures();
    testing::internal::CaptureStderr();
    WaitedNs = 0;
    CountWaits = true;
    const bool saved = Save(9);
    CountWaits = false;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_GT(WaitedNs, 0) << "it waited for the other game before it gave up";
    EXPECT_LE(WaitedNs, 4 * kFrameNs) << "nanoseconds the save waited";
    EXPECT_NE(said.find("kelvane: could not write .\\save\\data01.svd"), std::string::npos) << said;
    EXPECT_EQ(ReadBack(Saves() / "data01.svd"), record);
    EXPECT_EQ(ReadBack(Saves() / "svimg01.png"), picture);
    for (const auto& entry : fs::directory_iterator(Saves())) EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    EndStoppedGame(other);
    EXPECT_TRUE(Save(9));
    EXPECT_EQ(static_cast<unsigned char>(ReadBack(Saves() / "data01.svd")[22]), 9);
}

// A slot whose record cannot be written (a folder in its place) while its picture's place holds
// a link to a private file, a second name of one (a hard link), or the game's own picture made
// private: the save fails, what stood there is back as it was or gone, and no file the save
// leaves holds the private bytes under looser permissions. Played as an ordinary user, whose
// private file it is.
TEST_F(HostileSaveFolders, APictureNeverTakesAPrivateFilesBytesWhenTheSlotCannotBeWritten) {
    TempFolder elsewhere;
    const fs::path secret = elsewhere.write("secret.txt", "the player's private notes");
    const struct {
        const char* what;
        std::function<void(const fs::path& picture)> plant;
        bool stays;  // the picture's place holds what stood there, as it was
    } cases[] = {
        {"a link to a private file", [&](const fs::path& p) { fs::create_symlink(secret, p); }, false},
        {"a hard link to a private file", [&](const fs::path& p) { fs::create_hard_link(secret, p); }, true},
        {"the game's own picture made private", [&](const fs::path& p) {
             fs::copy_file(Saves() / "svimg02.png", p);
             fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Saves());
        CurrentSaveSlot = 1;
        ASSERT_TRUE(SaveGameWithThumbnail());  // slot 2: the game's own picture to copy
        const fs::path picture = Saves() / "svimg01.png";
        c.plant(picture);
        fs::create_directory(Saves() / "data01.svd");
        GiveToOrdinaryUser(folder_.path());
        GiveToOrdinaryUser(elsewhere.path());
        fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
        struct stat before{};
        ASSERT_EQ(lstat(picture.c_str(), &before), 0);
        const std::string standing = fs::is_symlink(picture) ? "" : ReadBack(picture);
        const int failed = RunAsOrdinaryUser([&] {
            if (Save(9)) return 1;
            struct stat after{};
            const bool there = lstat(picture.c_str(), &after) == 0;
            if (c.stays && (!there || after.st_ino != before.st_ino || after.st_mode != before.st_mode)) return 2;
            if (c.stays && ReadBack(picture) != standing) return 3;
            if (!c.stays && there) return 4;
            // Nothing the save left in the folder holds the private bytes where others may read them.
            for (const auto& entry : fs::recursive_directory_iterator(Saves())) {
                struct stat info{};
                if (lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
                if (info.st_ino != before.st_ino && ReadBack(entry.path()) == ReadBack(secret)) return 5;
                if ((info.st_mode & 0077) != 0 && ReadBack(entry.path()).find("private") != std::string::npos) return 6;
            }
            return 0;
        });
        EXPECT_EQ(failed, 0) << "the check that failed";
        EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadBack(secret), "the player's private notes");
    }
}

}  // namespace
