// Placed pieces: which prop set a kind names, the distance and view culling, the one-sided
// modes, the editor pages, the shadow pass and the facing. A piece that is drawn leaves its
// prop-set model at its position, so each test reads the model's position and rotation.
#include <gtest/gtest.h>

#include <string>

#include "core/frame_state.h"
#include "devtools/editor_state.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/placed_pieces.h"
#include "world/room_data.h"
#include "world/scenery_models.h"

namespace {

constexpr float kPi = 3.14159265f;
const Vec3 kAway{-77777.0f, -77777.0f, -77777.0f};
const Vec3 kEye{0.0f, 500.0f, -2000.0f};  // looking toward +z

class PlacedPiecesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
        folder_.write("prop.mqo",
                      "Metasequoia Document\nFormat Text Ver 1.0\n\n"
                      "Object \"f0\" {\n\tdepth 0\n\tvertex 3 {\n\t\t0 0 0\n\t\t100 0 0\n\t\t0 0 100\n\t}\n"
                      "\tface 1 {\n\t\t3 V(0 1 2)\n\t}\n}\nEof\n");
        AreaModelHandles.propSetA = LoadModelFile(".\\prop.mqo");
        AreaModelHandles.propSetB = LoadModelFile(".\\prop.mqo");
        AreaModelHandles.propSetC = LoadModelFile(".\\prop.mqo");
        ASSERT_NE(AreaModelHandles.propSetC, -1);
        // Every row of every set: cull size 500, frame 0, no spin.
        for (int t = 0; t < kPropTables; ++t) {
            for (int r = 0; r < 20; ++r) {
                PropRowInfo[t].cullSize[r] = 500.0f;
                PropFrameMasks[t][r][0] = 1;
            }
        }
        SetCameraNearFar(50.0f, 60000.0f);
        SetCameraPositionAndTarget(kEye, Vec3{0.0f, 500.0f, 0.0f});
        PieceCullCentre = kEye;
        PieceCullEye = kEye;
        Park();
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // Moves the three prop models away, so that a draw shows as a move.
    void Park() {
        for (int m : Models()) SetModelPosition(m, kAway);
    }
    std::array<int, 3> Models() const {
        return {AreaModelHandles.propSetA, AreaModelHandles.propSetB, AreaModelHandles.propSetC};
    }
    void Place(int slot, int kind, float x, float y, float z, int facing = 2, int mode = 0) {
        PlacedPieces.kind[slot] = kind;
        PlacedPieces.x[slot] = x;
        PlacedPieces.y[slot] = y;
        PlacedPieces.z[slot] = z;
        PlacedPieces.facing[slot] = facing;
        PlacedPieces.visibilityMode[slot] = static_cast<std::int8_t>(mode);
        if (slot >= PlacedPieces.count) PlacedPieces.count = slot;
    }
    bool Drawn(int model = -2) {
        const int m = model == -2 ? AreaModelHandles.propSetA : model;
        return GetModelPosition(m).x != kAway.x;
    }
    // One piece of set A at (x, y, z), drawn in `pass` from a clean start.
    bool DrawsAlone(float x, float y, float z, int mode = 0, int pass = 0) {
        PlacedPieces = {};
        Place(0, 1, x, y, z, 2, mode);
        Park();
        DrawPlacedPieces(pass);
        return Drawn();
    }
    TempFolder folder_;
};

TEST_F(PlacedPiecesTest, KindPicksTheSetAndRow) {
    struct Case {
        int kind;
        int table;  // -1: no set
        int row;
    };
    const Case cases[] = {{1, 0, 1},  {20, 0, 20}, {21, 1, 1}, {35, 1, 15}, {40, 1, 20},
                          {41, 2, 1}, {60, 2, 20}, {0, -1, 0}, {61, -1, 0}, {-3, -1, 0}};
    for (const Case& c : cases) {
        int table = -1, row = 0;
        const bool named = PropRowOfPieceKind(c.kind, table, row);
        EXPECT_EQ(named, c.table >= 0) << c.kind;
        if (named) {
            EXPECT_EQ(table, c.table) << c.kind;
            EXPECT_EQ(row, c.row) << c.kind;
        }
        // Drawn with that set's model only.
        PlacedPieces = {};
        Place(0, c.kind, 10.0f, 0.0f, 1000.0f);
        Park();
        DrawPlacedPieces(0);
        for (int t = 0; t < 3; ++t) EXPECT_EQ(Drawn(Models()[t]), t == c.table) << c.kind;
    }
}

TEST_F(PlacedPiecesTest, EveryPieceUpToTheCountIsExaminedAndNoFurther) {
    Place(0, 1, 0.0f, 0.0f, 1000.0f);
    Place(1, 21, 0.0f, 0.0f, 1000.0f);
    Place(2, 41, 0.0f, 0.0f, 1000.0f);
    PlacedPieces.count = 1;
    DrawPlacedPieces(0);
    EXPECT_TRUE(Drawn(AreaModelHandles.propSetA));
    EXPECT_TRUE(Drawn(AreaModelHandles.propSetB));
    EXPECT_FALSE(Drawn(AreaModelHandles.propSetC));

    // A count past the arrays reads no further than their last slot.
    Park();
    PlacedPieces.count = 100000;
    PlacedPieces.kind[kPlacedPieceArraySize - 1] = 41;
    PlacedPieces.z[kPlacedPieceArraySize - 1] = 1000.0f;
    DrawPlacedPieces(0);
    EXPECT_TRUE(Drawn(AreaModelHandles.propSetC));
}

TEST_F(PlacedPiecesTest, ViewTestByCullSizeAndDistance) {
    struct Case {
        float cull;
        float z;  // the eye is at z -2000, looking toward +z
        bool drawn;
    };
    const Case cases[] = {
        {500.0f, 1000.0f, true},       // in front
        {500.0f, -6000.0f, false},     // behind, near
        {500.0f, -2300.0f, true},      // just behind the eye: its far corners are in view
        {2000.0f, -6000.0f, true},     // large rows near the eye are drawn even behind it
        {2001.0f, -9000.0f, true},     // 7000 units: still near
        {2000.0f, -12000.0f, false},   // 10000 units behind: the centre must be in view
        {500.0f, 37000.0f, true},      // 39000 units: 156 steps
        {500.0f, 39000.0f, false},     // 41000 units: beyond the 160-step limit
    };
    for (const Case& c : cases) {
        PropRowInfo[0].cullSize[1] = c.cull;
        EXPECT_EQ(DrawsAlone(0.0f, 500.0f, c.z), c.drawn) << c.cull << " at z " << c.z;
    }
}

TEST_F(PlacedPiecesTest, OneSidedModesLookAtTheEye) {
    struct Case {
        int mode;
        float x, z;  // the eye is at (0, -2000)
        bool drawn;
    };
    const Case cases[] = {
        {2, 0.0f, -1400.0f, true},  {2, 0.0f, -1600.0f, false}, {-2, 0.0f, -1400.0f, true},
        {8, 0.0f, -2600.0f, true},  {8, 0.0f, -2400.0f, false}, {4, 600.0f, 0.0f, true},
        {-4, 400.0f, 0.0f, false},  {6, -600.0f, 0.0f, true},   {6, -400.0f, 0.0f, false},
        {5, 0.0f, 1000.0f, false},  {-10, 0.0f, 1000.0f, true}, {3, 0.0f, 1000.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawsAlone(c.x, 0.0f, c.z, c.mode), c.drawn) << "mode " << c.mode << " x " << c.x
                                                               << " z " << c.z;
    }
    // Behind the eye but facing it from the right side: no view test for one-sided pieces.
    PieceCullEye = Vec3{0.0f, 0.0f, -20000.0f};
    EXPECT_TRUE(DrawsAlone(0.0f, 0.0f, -6000.0f, 2));
}

TEST_F(PlacedPiecesTest, EditorPagesForceVisibilityOrOnlyWidenTheLimit) {
    // Mode 5 is never visible by itself, and far behind the eye.
    PageOpen = 1;
    for (int page : {40, 43}) {
        CurrentPageId = static_cast<std::int8_t>(page);
        EXPECT_TRUE(DrawsAlone(0.0f, 0.0f, -6000.0f, 5)) << page;
        EXPECT_FALSE(DrawsAlone(0.0f, 0.0f, 300000.0f, 5)) << page;  // 1208 steps: past 990
    }
    CurrentPageId = 44;
    EXPECT_FALSE(DrawsAlone(0.0f, 0.0f, -6000.0f, 5));
    // The wider limit of pages 40..49: a one-sided piece 200000 units away.
    PieceCullEye = Vec3{0.0f, 0.0f, -300000.0f};
    EXPECT_TRUE(DrawsAlone(0.0f, 0.0f, 198000.0f, 2));
    CurrentPageId = 0;
    EXPECT_FALSE(DrawsAlone(0.0f, 0.0f, 198000.0f, 2));
    PropRowInfo[0].cullSize[1] = 2001.0f;  // 1990 steps for these rows
    EXPECT_TRUE(DrawsAlone(0.0f, 0.0f, 198000.0f, 2));
    CurrentPageId = 45;  // the editor's 990 holds for them too
    EXPECT_FALSE(DrawsAlone(0.0f, 0.0f, 298000.0f, 2));
}

TEST_F(PlacedPiecesTest, ShadowPassKeepsNearPiecesWithShadows) {
    PlayerFramePosition = Vec3{20000.0f, 0.0f, 0.0f};
    EXPECT_TRUE(DrawsAlone(4100.0f, 500.0f, 1000.0f, 0, 1));   // 15900 from her on x
    EXPECT_FALSE(DrawsAlone(3900.0f, 500.0f, 1000.0f, 0, 1));  // 16100
    EXPECT_TRUE(DrawsAlone(3900.0f, 500.0f, 1000.0f, 0, 0));   // the scene pass does not care
    PlayerFramePosition = Vec3{0.0f, 0.0f, 18000.0f};
    EXPECT_FALSE(DrawsAlone(0.0f, 500.0f, 1000.0f, 0, 1));

    PlayerFramePosition = {};
    PlacedPieces = {};
    Place(0, 1, 0.0f, 500.0f, 1000.0f);
    PlacedPieces.noShadow[0] = -1;
    Park();
    DrawPlacedPieces(1);
    EXPECT_FALSE(Drawn());
    DrawPlacedPieces(0);
    EXPECT_TRUE(Drawn());
}

TEST_F(PlacedPiecesTest, FacingTurnsTheModelAndSpinningRowsIgnoreIt) {
    struct Case {
        int facing;
        float yaw;
    };
    const Case cases[] = {{2, 0.0f},         {0, kPi},          {8, kPi},
                          {4, kPi / 2.0f},   {6, 1.5f * kPi},   {90, -kPi / 2.0f},
                          {10, -kPi / 18.0f}, {3, 1.234f},       {-4, 1.234f}};
    const int model = AreaModelHandles.propSetA;
    for (const Case& c : cases) {
        SetModelRotation(model, Vec3{0.0f, 1.234f, 0.0f});  // what the previous draw left
        PlacedPieces = {};
        Place(0, 1, 0.0f, 0.0f, 1000.0f, c.facing);
        DrawPlacedPieces(0);
        EXPECT_NEAR(GetModelRotation(model).y, c.yaw, 1e-5f) << "facing " << c.facing;
    }
    PropRowInfo[0].shapeCode[1] = 10.0f;
    FramePhase = 15.0f;
    DrawPlacedPieces(0);
    EXPECT_NEAR(GetModelRotation(model).y, kPi / 2.0f, 1e-5f);
}

}  // namespace
