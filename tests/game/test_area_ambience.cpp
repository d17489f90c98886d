// The area objects drawn by kind (each mesh or frame of the fixture models sits at its own
// place on screen, so a lit pixel names it), the Wish ring, the swing trail, the melee hit
// countdown and the every-frame counters.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "devtools/editor_state.h"
#include "game/area_ambience.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/drawing_fixture.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// `count` objects (one frame and one mesh each); object k is a glowing quad at x (k - 3) x 250.
std::string RowModel(int count) {
    // Diffuse and ambient are zero and emission is full, so a part shows white whatever the lights
    // are doing and any non-black pixel counts as lit.
    std::string s = "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 1 {\n\t\"m\" col(1.000 1.000 1.000 1.000) "
                    "dif(0.0) amb(0.0) emi(1.000)\n}\n";
    for (int k = 0; k < count; ++k) {
        // Object 3 stands at x = 0, object 0 at -750 and object 6 at 750. Each quad is 150 wide,
        // which leaves a dark gap of 100 to its neighbour.
        const float cx = (k - 3) * 250.0f;
        const std::string l = std::to_string(cx - 75.0f), r = std::to_string(cx + 75.0f);
        s += "Object \"o" + std::to_string(k) + "\" {\n\tdepth 0\n\tvisible 15\n\tvertex 4 {\n\t\t" + l + " -75.0 0.0\n\t\t" + l +
             " 75.0 0.0\n\t\t" + r + " 75.0 0.0\n\t\t" + r + " -75.0 0.0\n\t}\n\tface 1 {\n\t\t4 V(0 1 2 3) M(0)\n\t}\n}\n";
    }
    return s + "Eof\n";
}

// Loads two row models, six parts for the floor markers and seven for the treasure boxes, so a
// test can draw an object and read from the lit places which meshes or frames were chosen.
// LitParts depends on the view that SetUp sets with LookAtTheOrigin.
class AreaAmbience : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        SetGameFolder(folder.path().c_str());
        folder.write("efect/buki2.mqo", RowModel(6));
        folder.write("map/box.mqo", RowModel(7));
        PlayerRecord.buki2Model = Load(".\\efect\\buki2.mqo");
        AreaModelHandles.itemBox = Load(".\\map\\box.mqo");
        LookAtTheOrigin();
        PendingEntry.entryIndex = -1;
        Clear();
    }
    // Models and the game folder setting outlive a test, so both are reset here, before the
    // temporary folder member is destroyed.
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // Uses EXPECT_NE because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    static int Load(const char* path) {
        const int model = LoadModelFile(path);
        EXPECT_NE(model, -1) << path;
        // With culling off, a quad is seen whichever way its corners wind.
        for (int m = 0; m < GetModelMeshCount(model); ++m) SetModelMeshBackfaceCulling(model, m, 0);
        return model;
    }
    // Which of `count` parts spaced `spacing` px apart around the centre are lit.
    static std::set<int> LitParts(int count, float spacing) {
        std::set<int> lit;
        for (int k = 0; k < count; ++k) {
            // Part 3 is at the middle of the 800 pixel wide screen. With a spacing of 130, part 0
            // is read at x = 10 and part 6 at x = 790; with 52, part 0 is read at 244 and part 5
            // at 504.
            const int x = 400 + static_cast<int>((k - 3) * spacing);
            if ((KitReadScreenPixel(x, 299) & 0xFFFFFF) != 0) lit.insert(k);
        }
        return lit;
    }
    // Sets only the kind and the position. Callers empty AreaObjects first, so that the other
    // fields and rows start from zero.
    static void PlaceObject(int row, int kind) {
        AreaObjects.wpp[row] = kind;
        AreaObjects.wpx[row] = 0.0f, AreaObjects.wpy[row] = 0.0f, AreaObjects.wpz[row] = 0.0f;
    }
    TempFolder folder;
};

// ---------------------------------------------------------------------------
// Area objects by kind.
// ---------------------------------------------------------------------------
TEST_F(AreaAmbience, MarkerKindsDrawTheirFloorMesh) {
    struct Case {
        const char* what;
        int kind, wjm;
        std::uint8_t failed;
        std::uint8_t overlay;
        std::set<int> meshes;
    };
    // For kind 1 a wjm of -1 swaps mesh 0 for mesh 4. A failed condition hides the marker of kind
    // 9, unless overlay mode 1 brings it back.
    const Case cases[] = {
        {"exit", 1, 0, 0, 0, {0}},
        {"exit to nowhere", 1, -1, 0, 0, {4}},
        {"exit kind 5", 5, 3, 0, 0, {0}},
        {"warp", 2, 0, 0, 0, {5}},
        {"save point", 3, 0, 0, 0, {1}},
        {"talk", 14, 0, 0, 0, {3}},
        {"talk whose condition fails", 9, 0, 1, 0, {}},
        {"the same with the read-outs on", 9, 0, 1, 1, {3}},
        {"no kind", 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // The picture and the rows are both emptied for each case, otherwise a part lit by the
        // case before would be counted again.
        Clear();
        AreaObjects = {};
        PlaceObject(0, c.kind);
        AreaObjects.wjm[0] = c.wjm;
        AreaObjects.conditionFailed[0] = c.failed;
        DebugOverlayMode = c.overlay;
        DrawAreaObjects();
        EXPECT_EQ(LitParts(6, 52.0f), c.meshes) << c.what;  // the marker meshes are drawn at 0.4
    }
}

TEST_F(AreaAmbience, TreasureBoxesShowTheirFaceFrameAndTheCommonFrame) {
    struct Case {
        int kind;
        float floorX;
        std::set<int> frames;
    };
    // Frame 6 is expected with every kind, next to one frame that depends on the kind. Kind 41
    // also looks at floorX: exactly 30 gives frame 5, while 0 and 30.5 both give frame 3.
    const Case cases[] = {
        {40, 0.0f, {0, 6}}, {41, 0.0f, {3, 6}}, {41, 30.0f, {5, 6}}, {41, 30.5f, {3, 6}},
        {42, 0.0f, {4, 6}}, {43, 0.0f, {2, 6}}, {44, 0.0f, {1, 6}},
    };
    for (const Case& c : cases) {
        Clear();
        AreaObjects = {};
        // Row 5 is used here and row 0 in the marker test, so drawing is not tied to the first
        // row.
        PlaceObject(5, c.kind);
        AreaObjects.floorX[5] = c.floorX;
        DrawAreaObjects();
        EXPECT_EQ(LitParts(7, 130.0f), c.frames) << "kind " << c.kind << " floorX " << c.floorX;
    }
}

// ---------------------------------------------------------------------------
// The Wish ring.
// ---------------------------------------------------------------------------
TEST_F(AreaAmbience, WishRingGrowsByItsLevelAndEndsPastItsLimit) {
    struct Case {
        std::int8_t level;
        float perFrame, limit;
    };
    // Level 0 grows by 80 a frame towards 2000 and level 2 by 120 towards 3000.
    for (const Case& c : {Case{0, 80.0f, 2000.0f}, Case{2, 120.0f, 3000.0f}}) {
        ResetGameState();
        SkillLevels[3] = c.level;
        RightDeck[0] = 7;
        // The values 7 and 9 are marks: when the ring has ended, the 7 must be found in CardDeck
        // and the buff timer must be zero.
        BuffTimer = 9;
        WishRing.step = 1;
        RunAreaAmbience();
        EXPECT_EQ(WishRing.radius, c.perFrame);
        int frames = 1;
        // The frame above already counts as the first. The cap of 1000 makes a ring that never
        // ends fail the checks below instead of hanging the test.
        while (WishRing.step > 0 && frames < 1000) {
            RunAreaAmbience();
            ++frames;
        }
        // It ends at the first fifth frame whose radius is past the limit.
        const int expected = (static_cast<int>(c.limit / c.perFrame) / 5 + 1) * 5;
        // For level 0, 2000 / 80 = 25 frames reach the limit exactly, which is not yet past it, so
        // the ring lives until the next fifth frame, 30. Level 2 also gives 3000 / 120 = 25 and
        // ends at 30.
        EXPECT_EQ(frames, expected) << "level " << int(c.level);
        EXPECT_EQ(WishRing.step, -1);
        EXPECT_EQ(WishRing.radius, 0.0f);
        EXPECT_EQ(CardDeck[0], 7);
        EXPECT_EQ(BuffTimer, 0);
        EXPECT_EQ(SoundEffectRequest, 12);
    }
    // After the end it waits 30 unpaused frames with no page or event.
    PauseFlag = 1;
    // Neither of these two calls may count towards the wait. If one did, the 29 calls below would
    // already complete the 30 and the step would be 0 too early.
    RunAreaAmbience();
    PauseFlag = 0;
    PageOpen = 1;
    RunAreaAmbience();
    PageOpen = 0;
    for (int i = 0; i < 29; ++i) RunAreaAmbience();
    EXPECT_EQ(WishRing.step, -1);
    RunAreaAmbience();
    EXPECT_EQ(WishRing.step, 0);
}

// ---------------------------------------------------------------------------
// Overlays: the swing trail and the melee hit countdown.
// ---------------------------------------------------------------------------
TEST_F(AreaAmbience, SwingTrailSpawnsFromLongEnoughSegmentsOnly) {
    struct Case {
        float length;
        int timer;  // timer[0] before the frame (lowered by 1 first)
        int spawns;
        float x;    // where along the segment (x of the particle)
    };
    // After the lowering, a timer of 30, 20 or 10 puts a particle at one third, one half or two
    // thirds of the segment: 500, 750 or 1000 of 1500. At 20 a length of 100 is enough, at 10 it
    // takes 1500, and at 24 even 3000 gives nothing.
    const Case cases[] = {
        {99.0f, 21, 0, 0.0f},      {100.0f, 21, 1, 50.0f},    {1499.0f, 11, 0, 0.0f},
        {1500.0f, 11, 1, 1000.0f}, {1500.0f, 31, 1, 500.0f},  {1500.0f, 21, 1, 750.0f},
        {3000.0f, 25, 0, 0.0f},
    };
    for (const Case& c : cases) {
        ResetCombatState();
        SwingTrail = {};
        SwingTrail.active = 1;
        SwingTrail.timer[0] = c.timer;
        // The other end of the segment needs time left as well; its start, point 0, stays at the
        // origin from the reset.
        SwingTrail.timer[1] = 40;
        SwingTrail.point[1] = Vec3{c.length, 0.0f, 0.0f};
        DrawSceneOverlays();
        int spawned = 0;
        // Searches the whole pool, so the test does not depend on which slot the particle was
        // given.
        for (int s = 0; s < kParticleSlots; ++s) {
            if (ParticlePool.kind[s] != 14) continue;
            ++spawned;
            EXPECT_NEAR(ParticlePool.x[s], c.x, 0.01f) << "length " << c.length;
            EXPECT_EQ(ParticlePool.y[s], 50.0f);
        }
        EXPECT_EQ(spawned, c.spawns) << "length " << c.length << " timer " << c.timer;
    }
    // Once every timer is out the trail goes inactive.
    SwingTrail = {};
    SwingTrail.active = 1;
    // One frame lowers this last running timer from 1 to 0, and the trail must switch off in that
    // same frame.
    SwingTrail.timer[3] = 1;
    DrawSceneOverlays();
    EXPECT_EQ(SwingTrail.active, 0);
}

TEST_F(AreaAmbience, MeleeHitEndsWhenItsTimerRunsOut) {
    MeleeHitMode = 3;
    // A timer of 2 lasts for two draws: the first leaves 1 and keeps the mode, the second reaches
    // 0 and clears it.
    MeleeHitTimer = 2;
    DrawSceneOverlays();
    EXPECT_EQ(MeleeHitMode, 3);
    DrawSceneOverlays();
    EXPECT_EQ(MeleeHitMode, 0);
    EXPECT_EQ(MeleeHitTimer, 0);
    DrawSceneOverlays();
    EXPECT_EQ(MeleeHitTimer, 0);  // no countdown without a hit
}

TEST_F(AreaAmbience, GaugeCycleAndSoundGuardRunEveryFrameEvenUnderAPage) {
    PageOpen = 1;
    PauseFlag = 1;
    // 319 is the last value of the cycle, so the next frame wraps to 0 and the one after gives 1.
    // The sound guard instead stops at 0 and does not go below it.
    HpGaugeCycle = 319;
    PoolSoundGuard = 1;
    RunAreaAmbience();
    EXPECT_EQ(HpGaugeCycle, 0);
    EXPECT_EQ(PoolSoundGuard, 0);
    RunAreaAmbience();
    EXPECT_EQ(HpGaugeCycle, 1);
    EXPECT_EQ(PoolSoundGuard, 0);
}

}  // namespace
