// The asset loaders (sounds, music, models) never wait on a pipe put in a file's place between
// their look at the file and its open: each load runs in a child that must be done quickly.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/kit_sound.h"
#include "platform/kit_test.h"
#include "platform/test_model_fixtures.h"
#include "support/fixtures.h"
#include "support/pipe_swap.h"
#include "support/temp_folder.h"

namespace {

class PipeSwappedAssets : public ::testing::Test {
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

TEST_F(PipeSwappedAssets, ALoadOfAFileSwappedForAPipeAtItsOpenIsRefusedAndNotWaitedOn) {
    const std::string tone = MakeToneWav(4000);
    const struct {
        const char* file;       // under the game folder
        std::string bytes;
        std::function<bool(const char*)> load;  // true when it loaded
    } cases[] = {
        {"wave/shot.wav", tone, [](const char* p) { return LoadSoundFile(p, 1) != -1; }},
        {"bgm/field.wav", MakeToneWav(22050), [](const char* p) { return PlayMusicFile(p, kPlayTypeLoop) == 0; }},
        {"chara/body.x", XModelText, [](const char* p) { return LoadModelFile(p) != -1; }},
        {"map/stage.mqo", MqoModelText, [](const char* p) { return LoadModelFile(p) != -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        folder.write(c.file, c.bytes);
        const std::string gamePath = std::string(".\\") + c.file;
        ASSERT_TRUE(c.load(gamePath.c_str())) << "the file itself loads";
        KitCloseSound();
        DeleteAllModels();
        const PipeSwapOutcome outcome =
            ReadWithFileSwappedForPipe(ResolveGamePath(gamePath.c_str()), [&] { return c.load(gamePath.c_str()); });
        EXPECT_FALSE(outcome.waited) << "the load waited on the pipe";
        EXPECT_FALSE(outcome.readAPipe) << "a pipe was loaded as the file";
        std::filesystem::remove(folder.path() / c.file);
    }
}

}  // namespace
