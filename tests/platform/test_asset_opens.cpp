// The loaders of sounds, music, models, pictures and text files, and the writes of the player's files,
// when the file changes at its open (a pipe put in its place, cut short, removed) or no file
// can be opened at all: the load never waits, never crashes and gives -1 where it cannot load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/internal/model_data.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/kit_softimage.h"
#include "platform/kit_sound.h"
#include "platform/kit_test.h"
#include "platform/test_model_fixtures.h"
#include "support/file_changed_at_open.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace {

struct AssetLoad {
    const char* file;  // under the game folder
    std::string bytes;
    std::function<bool(const char*)> load;  // true when it loaded
};

std::vector<AssetLoad> AssetLoads() {
    return {
        {"wave/shot.wav", MakeToneWav(4000), [](const char* p) { return LoadSoundFile(p, 1) != -1; }},
        {"bgm/field.wav", MakeToneWav(22050), [](const char* p) { return PlayMusicFile(p, kPlayTypeLoop) == 0; }},
        {"chara/body.x", XModelText, [](const char* p) { return LoadModelFile(p) != -1; }},
        {"map/stage.mqo", MqoModelText, [](const char* p) { return LoadModelFile(p) != -1; }},
        {"menu/card.png", MakeSmallPng(), [](const char* p) {
             const int image = LoadSoftImageFile(p);
             DeleteSoftImage(image);
             return image >= 0;
         }},
        {"event/talk.txt", std::string(200, 'a') + "\n", [](const char* p) {
             const int h = OpenFileForRead(p);
             char line[256];
             const bool read = h >= 0 && ReadFileLine(h, line) == 0 && std::string(line).size() == 200;
             CloseFile(h);
             return read;
         }},
    };
}

class AssetOpens : public ::testing::Test {
protected:
    void SetUp() override { SetGameFolder(folder.path().c_str()); }
    void TearDown() override {
        KitCloseSound();
        DeleteAllModels();
        SetGameFolder(nullptr);
        ResetMissingAssets();
    }
    TempFolder folder;
};

// A pipe is never waited on nor loaded; a file cut short is refused as damaged (or, as text,
// read no further than it now holds); a removed one loads from what was opened.
TEST_F(AssetOpens, AFileChangedAtItsOpenIsNeverWaitedOnAndLoadsOnlyWhole) {
    const struct {
        const char* what;
        AtItsOpen change;
        bool loads;
    } changes[] = {
        {"swapped for a pipe", AtItsOpen::SwappedForPipe, false},
        {"cut to half", AtItsOpen::ShrunkToHalf, false},
        {"removed", AtItsOpen::Removed, true},
    };
    for (const AssetLoad& a : AssetLoads()) {
        const std::string gamePath = std::string(".\\") + a.file;
        folder.write(a.file, a.bytes);
        ASSERT_TRUE(a.load(gamePath.c_str())) << a.file << ": the file itself loads";
        KitCloseSound();
        DeleteAllModels();
        for (const auto& c : changes) {
            SCOPED_TRACE(std::string(a.file) + " " + c.what);
            folder.write(a.file, a.bytes);
            const ChangedFileOutcome outcome = LoadWithFileChangedAtItsOpen(
                ResolveGamePath(gamePath.c_str()), c.change, [&] { return a.load(gamePath.c_str()); });
            EXPECT_FALSE(outcome.waited) << "the load waited on the file";
            EXPECT_FALSE(outcome.crashed);
            EXPECT_EQ(outcome.loaded, c.loads);
            std::filesystem::remove(folder.path() / a.file);
        }
    }
}

// A model file swapped for another of the same size while it imports, and put back at once:
// the model and every later load of the unchanged file are the file's own, never the other's
// kept under the file's bytes. Its importer reads the bytes the loader read, not the file again.
TEST_F(AssetOpens, AModelSwappedWhileItImportsGivesItsOwnModelThenAndAfter) {
    std::string other = XModelText;
    const std::size_t at = other.find("50.0;-50.0;0.0;;");
    ASSERT_NE(at, std::string::npos);
    other.replace(at, 4, "60.0");
    ASSERT_EQ(other.size(), std::string(XModelText).size());
    folder.write("chara/body.x", XModelText);
    folder.write("chara/other.x", other);
    const auto isOwn = [](int model) {
        const auto& positions = kit_internal::FindModel(model)->meshes.at(0).positions;
        return std::none_of(positions.begin(), positions.end(), [](Vec3 p) { return std::fabs(p.x) == 60.0f; });
    };
    const ChangedFileOutcome outcome = LoadWithFileChangedAtItsOpen(
        ResolveGamePath(".\\chara\\body.x"), AtItsOpen::SwappedInAChild,
        [&] {
            KitKeepImports(false);  // what earlier tests kept goes
            KitKeepImports(true);
            const int during = LoadModelFile(".\\chara\\body.x");
            const int after = LoadModelFile(".\\chara\\body.x");
            std::string now;
            return during != -1 && after != -1 && isOwn(during) && isOwn(after) &&
                   ReadWholeFileToString(".\\chara\\body.x", now) && now == XModelText;
        },
        ResolveGamePath(".\\chara\\other.x"));
    EXPECT_FALSE(outcome.crashed);
    EXPECT_TRUE(outcome.loaded) << "the model of the other file, or the file not as it was";
}

// With no descriptor left to open (a process at its open-file limit) every load gives -1 and
// a save fails and leaves the slot as it was; once descriptors are free again all of it works.
TEST_F(AssetOpens, WithNoFileDescriptorLeftLoadsFailAndSavesLeaveTheFileWhole) {
    const std::vector<AssetLoad> loads = AssetLoads();
    for (const AssetLoad& a : loads) folder.write(a.file, a.bytes);
    folder.write("save/data01.svd", "the old record");
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The lowest free descriptor is the limit: no new one can be opened.
        const int next = dup(0);
        close(next);
        rlimit none{}, old{};
        getrlimit(RLIMIT_NOFILE, &old);
        none = {static_cast<rlim_t>(next), old.rlim_max};
        int wrong = 0;
        if (setrlimit(RLIMIT_NOFILE, &none) != 0) _exit(100);
        for (const AssetLoad& a : loads) wrong += a.load((std::string(".\\") + a.file).c_str()) ? 1 : 0;
        wrong += WriteFileBytes(".\\save\\data01.svd", "a new record", 12) ? 1 : 0;
        wrong += LastWriteFailure() == FileFailure::CreateFailed ? 0 : 1;
        setrlimit(RLIMIT_NOFILE, &old);
        std::string kept;
        wrong += ReadWholeFileToString(".\\save\\data01.svd", kept) && kept == "the old record" ? 0 : 1;
        KitCloseSound();
        DeleteAllModels();
        for (const AssetLoad& a : loads) wrong += a.load((std::string(".\\") + a.file).c_str()) ? 0 : 1;
        wrong += WriteFileBytes(".\\save\\data01.svd", "a new record", 12) ? 0 : 1;
        KitCloseSound();
        DeleteAllModels();
        _exit(wrong);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "loads or writes that went wrong";
}

}  // namespace
