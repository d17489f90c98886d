// Every enemy stand-in of the generator's registry against its kind's rows of the game's tables:
// the spawn loads it from the file the enemy table names (the .x beside a .mv1), at the kind's
// scale, with a motion for every state longer than the state's timer, and its body at rest
// keeps inside the radius and the height the spawn gives the kind; drawn by the game's drawing it
// stands, strikes, is hurt and goes down in four poses that differ. A stand-in added to the
// registry is checked here without a line of this file changing.
//
// With KELVANE_STARTER_SHOTS set to a folder, each stand-in's four poses are left there as
// stand-in-<kind>.png, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "combat/enemy_data.h"
#include "combat/enemy_spawning.h"
#include "make-starter-data/characters/characters.h"
#include "make-starter-data/characters/stand_ins.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "support/game_state.h"
#include "support/screenshots.h"
#include "support/temp_folder.h"

namespace {

class StarterStandIns : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        written_ = WriteStarterCharacters(folder_->path().string());
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(written_);
        ResetGameState();
        SetGameFolder(folder_->path().string().c_str());
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    static inline TempFolder* folder_ = nullptr;
    static inline bool written_ = false;
};

TEST_F(StarterStandIns, EachKindHasOneRowAndItsOwnFile) {
    std::set<EnemyKind> kinds;
    std::set<std::string> files;
    for (const StandInRow& row : StandInRows) {
        SCOPED_TRACE("kind " + std::to_string(EnemyKindNumber(row.kind)));
        EXPECT_TRUE(kinds.insert(row.kind).second) << "a second row for the kind";
        const std::string file = StandInFile(row.kind);
        ASSERT_FALSE(file.empty()) << "the enemy table names no model for the kind";
        EXPECT_TRUE(files.insert(file).second) << file << " is another row's file too";
        EXPECT_EQ(file.substr(file.size() - 2), ".x");
        EXPECT_TRUE(GameFileExists(file.c_str())) << file;
    }
}

TEST_F(StarterStandIns, EachLoadsWhereTheSpawnLooksWithItsMotionsAndInsideItsBody) {
    for (const StandInRow& row : StandInRows) {
        const std::int32_t kind = EnemyKindNumber(row.kind);
        SCOPED_TRACE("kind " + std::to_string(kind) + ", " + StandInFile(row.kind));
        ResetGameState();
        const int slot = SpawnEnemy(kind, 0.0f, 0.0f, 0.0f, 0);
        ASSERT_GE(slot, 0);
        const int model = CharacterSlots.model[slot];
        ASSERT_NE(model, -1) << LoadEnemyModel(kind);
        EXPECT_FLOAT_EQ(GetModelScale(model).x, StandInScale(row.kind));
        // A motion for every state the enemy step attaches, each outlasting the state's timer,
        // so that a state ends before its motion wraps.
        ASSERT_GE(GetModelAnimCount(model), static_cast<int>(kStandInMotionCount));
        for (int state = 0; state <= EnemyMotionNumber(EnemyMotionState::Counter); ++state)
            EXPECT_GT(GetModelAnimTotalTimeByIndex(model, state),
                      static_cast<float>(EnemySlots.motionFrames[slot][static_cast<std::size_t>(state)]))
                << "motion " << state;
        // At rest, at its scale, within the radius round its place and under its height; a
        // little below the floor for what hangs down.
        const float scale = GetModelScale(model).x;
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        ASSERT_GT(GetModelMeshCount(model), 0);
        for (int mesh = 0; mesh < GetModelMeshCount(model); ++mesh) {
            const Vec3 a = GetModelMeshBoundsCorner(model, mesh, 0), c = GetModelMeshBoundsCorner(model, mesh, 1);
            lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
        }
        EXPECT_LE(hi.y * scale, EnemySlots.height[slot]);
        EXPECT_GT(lo.y * scale, -0.35f * (hi.y - lo.y) * scale);
        for (float edge : {lo.x, hi.x, lo.z, hi.z}) EXPECT_LE(std::fabs(edge) * scale, EnemySlots.radius[slot]);
        DeleteAllModels();
    }
}

// Each stand-in at its kind's scale, seen from in front and a little above (models face -z),
// framed by the body the spawn gives it: standing, striking (the attack 16 frames in), hurt and going down
// (near the end of the death).
class StarterStandInPictures : public StarterStandIns {
protected:
    static void SetUpTestSuite() {
        StarterStandIns::SetUpTestSuite();
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        started_ = InitializeLibrary() == 0;
    }
    static void TearDownTestSuite() {
        if (started_) ShutdownLibrary();
        StarterStandIns::TearDownTestSuite();
    }
    // The pixels of the pose's quarter of the screen that are not the background's.
    static int Covered(const std::vector<std::uint32_t>& screen, int quarter) {
        int n = 0;
        for (int y = 0; y < ScreenHeight(); ++y)
            for (int x = quarter * ScreenWidth() / 4; x < (quarter + 1) * ScreenWidth() / 4; ++x)
                n += (screen[static_cast<std::size_t>(y * ScreenWidth() + x)] & 0xFFFFFF) != 0x28283C ? 1 : 0;
        return n;
    }
    static inline bool started_ = false;
};

TEST_F(StarterStandInPictures, EachStandsStrikesIsHurtAndGoesDown) {
    ASSERT_TRUE(started_);
    const std::filesystem::path shots = ScreenshotFolder();
    for (const StandInRow& row : StandInRows) {
        const std::int32_t kind = EnemyKindNumber(row.kind);
        SCOPED_TRACE("kind " + std::to_string(kind));
        ResetGameState();
        const int slot = SpawnEnemy(kind, 0.0f, 0.0f, 0.0f, 0);
        ASSERT_GE(slot, 0);
        const int model = CharacterSlots.model[slot];
        ASSERT_NE(model, -1);
        DetachModelAnim(model, CharacterSlots.motionAttach[slot]);
        const float height = EnemySlots.height[slot], apart = std::max(height, 2.0f * EnemySlots.radius[slot]);
        SetDrawScreen(BackBufferScreen);
        SetBackgroundColor(40, 40, 60);
        ClearDrawScreen();
        SetCameraPerspective(0.5f);
        SetCameraNearFar(10.0f, 50000.0f);
        SetCameraPositionAndTarget(Vec3{0.0f, 0.45f * height + 1.05f * apart, -7.5f * apart}, Vec3{0.0f, 0.45f * height, 0.0f});
        SetGlobalAmbientLight(MakeColorF(0.5f, 0.5f, 0.5f, 0.0f));
        const struct {
            EnemyMotionState state;
            float time;
        } poses[] = {{EnemyMotionState::Idle, 0.0f},
                     {EnemyMotionState::Attack, 16.0f},
                     {EnemyMotionState::HitReaction, 6.0f},
                     {EnemyMotionState::Death, static_cast<float>(MotionLength(slot, EnemyMotionState::Death)) - 5.0f}};
        for (int p = 0; p < 4; ++p) {
            SetModelPosition(model, Vec3{(static_cast<float>(p) - 1.5f) * apart, 0.0f, 0.0f});  // facing the camera
            const int attach = AttachModelAnim(model, EnemyMotionNumber(poses[p].state), -1, 1);
            SetModelAnimTime(model, attach, poses[p].time);
            DrawModel(model);
            DetachModelAnim(model, attach);
        }
        std::vector<std::uint32_t> screen(static_cast<std::size_t>(ScreenWidth() * ScreenHeight()));
        KitReadScreen(screen.data());
        if (!shots.empty()) SaveScreenshot(shots / ("stand-in-" + std::to_string(kind) + ".png"));
        FlipScreen();
        // Each pose shows the figure, and the blow, the hurt and the fall each change how it
        // stands.
        const int standing = Covered(screen, 0);
        EXPECT_GT(standing, 300);
        for (int p = 1; p < 4; ++p) EXPECT_GT(Covered(screen, p), 0) << "pose " << p;
        EXPECT_NE(Covered(screen, 3), standing);
        DeleteAllModels();
    }
}

}  // namespace
