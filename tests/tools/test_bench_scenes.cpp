// The benches' scenes draw the same pictures, frame for frame, with the renderer's savings on
// and with them off: bench-frame's busy room through the real frame loop, and bench-3d's
// stage, characters, shadow pass and fog through the kit.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench-3d/kit_scene.h"
#include "bench-frame/busy_scene.h"
#include "bench-frame/screen_hash.h"
#include "core/frame_state.h"
#include "game/frame_loop.h"
#include "game/game_reset.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "support/starter_folder.h"
#include "support/temp_folder.h"
#include "world/area_entry.h"
#include "world/area_state.h"

namespace {

// Every saving of the renderer that must keep the picture, on or off at once (and the kept
// imports, which must give the same models).
void RendererSavings(bool on) {
    KitKeepImports(on);
    KitCullMeshChunks(on);
    KitClipShadowPass(on);
    KitClearShadowCastersOnly(on);
    KitShadowClearRectangles(on ? 8 : 1);
    KitClearWholeShadowMaps(on);
    KitDrawOpaqueUnblended(on);
    KitLeaveOutZeroSpecular(on);
    KitLeaveOutShadowFreeLookups(on);
    KitDraw2DOpaqueUnblended(on);
    KitUseImageAlphaFacts(on);
}

struct SavingsBackOn {
    ~SavingsBackOn() { RendererSavings(true); }
};

// The hashes of the frames shown by `frames` frames of the busy room, from start-up (in the
// folder's room `area`-`room` when given, entered as a door into it enters it).
std::vector<std::uint64_t> PlayBusyRoom(const std::filesystem::path& folder, int frames, int area = -1, int room = -1) {
    std::vector<std::uint64_t> hashes;
    KitCloseSound();
    KitHoldSoundOutput(true);
    ResetGameState();
    SetGameFolder(folder.string().c_str());
    KitUseVirtualClock(true);
    KitSetTicks(1000);
    KitScriptInput(true);
    EXPECT_EQ(RunStartup(), 0);
    if (area >= 0) {
        lmap = area;
        smap = room;
        EnterArea();
    }
    PageOpen = 0;
    CurrentPageId = 0;
    for (int n = 0; n < frames; ++n) {
        bench_scene::ApplyWalk(bench_scene::WalkAt(n));
        if (PlayerMaxHp > 0) PlayerHp = PlayerMaxHp;
        bench_scene::KeepBusy(PlayerRecord.position, n);
        KitAdvanceTicks(15);
        while (!TryStartFrame()) KitAdvanceTicks(1);
        const int flips = KitFlipCount();
        RunOneFrame();
        if (KitFlipCount() != flips) hashes.push_back(bench_scene::ScreenHash());
    }
    EXPECT_EQ(RunShutdown(), 0);
    KitScriptInput(false);
    KitUseVirtualClock(false);
    KitCloseSound();
    KitHoldSoundOutput(false);
    SetGameFolder(nullptr);
    return hashes;
}

TEST(BenchScenes, TheBusyRoomShowsTheSamePicturesWithTheRenderersSavingsOff) {
    TempFolder folder;
    int triangles = 0;
    ASSERT_TRUE(bench_scene::WriteBenchRoom(folder.path(), 20000, triangles));
    SetGameFolder(folder.path().string().c_str());
    ASSERT_TRUE(bench_scene::WriteBusyPictures(folder.path()));
    ASSERT_TRUE(bench_scene::WriteBusyEnemyModels(folder.path()));
    SavingsBackOn restore;
    constexpr int Frames = 90;
    const std::vector<std::uint64_t> saving = PlayBusyRoom(folder.path(), Frames);
    RendererSavings(false);
    const std::vector<std::uint64_t> plain = PlayBusyRoom(folder.path(), Frames);
    ASSERT_GT(saving.size(), static_cast<std::size_t>(Frames / 4));
    ASSERT_EQ(saving.size(), plain.size());
    for (std::size_t k = 0; k < saving.size(); ++k) EXPECT_EQ(saving[k], plain[k]) << "shown frame " << k;
    // The frames are not all one picture: the room moves.
    EXPECT_NE(saving.front(), saving.back());
}

// A room of the episode with its own stage, scenery, foes and shadow, kept busy.
TEST(BenchScenes, AnEpisodeRoomShowsTheSamePicturesWithTheRenderersSavingsOff) {
    const std::filesystem::path& game = StarterFolder();
    ASSERT_FALSE(game.empty()) << "the starter folder was not written";
    SavingsBackOn restore;
    constexpr int Frames = 40;
    const std::vector<std::uint64_t> saving = PlayBusyRoom(game, Frames, 32, 4);
    RendererSavings(false);
    const std::vector<std::uint64_t> plain = PlayBusyRoom(game, Frames, 32, 4);
    ASSERT_GT(saving.size(), static_cast<std::size_t>(Frames / 4));
    ASSERT_EQ(saving.size(), plain.size());
    for (std::size_t k = 0; k < saving.size(); ++k) EXPECT_EQ(saving[k], plain[k]) << "shown frame " << k;
    EXPECT_NE(saving.front(), saving.back());
}

TEST(BenchScenes, TheStageAndCharactersSceneDrawsTheSamePicturesWithTheRenderersSavingsOff) {
    SetWindowedMode(1);
    ASSERT_EQ(InitializeLibrary(), 0);
    TempFolder folder;
    bench_scene::KitScene scene;
    ASSERT_TRUE(bench_scene::SetUpKitScene(folder.path(), scene));
    SavingsBackOn restore;
    constexpr int Frames = 6;
    std::vector<std::uint64_t> saving, plain;
    for (int n = 0; n < Frames; ++n) {
        bench_scene::DrawKitScene(scene, n * 9);
        saving.push_back(bench_scene::ScreenHash());
        FlipScreen();
    }
    RendererSavings(false);
    for (int n = 0; n < Frames; ++n) {
        bench_scene::DrawKitScene(scene, n * 9);
        plain.push_back(bench_scene::ScreenHash());
        FlipScreen();
    }
    for (int n = 0; n < Frames; ++n) EXPECT_EQ(saving[n], plain[n]) << "frame " << n;
    EXPECT_NE(saving[0], saving[1]);   // the characters move
    ShutdownLibrary();
    SetGameFolder(nullptr);
}

}  // namespace
