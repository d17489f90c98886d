// The actor pass drawn headless: the enemy models and what culls them (hidden flag, behind
// the camera, beyond 40,000 units, skipped frames), the heroine's bolt in state 108 and her
// visibility in town rooms, and the mesh-reveal countdown with its fade.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "game/actor_pass.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/drawing_fixture.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

// `count` frames of one two-sided square mesh each; mesh `big` is 400 wide around the origin
// facing the camera, every other mesh a speck far off to the side. Pure emissive colour.
std::string SquaresModel(int count, int big, float r, float g, float b) {
    std::string text = "xof 0303txt 0032\n";
    for (int m = 0; m < count; ++m) {
        const float h = m == big ? 200.0f : 0.01f;
        const float ox = m == big ? 0.0f : 90000.0f;
        auto v = [&](float x, float y) {
            return "  " + std::to_string(ox + x) + ";" + std::to_string(y) + ";0.0;";
        };
        text += "Frame F" + std::to_string(m) + " {\n FrameTransformMatrix {\n"
                "  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n }\n"
                " Mesh M" + std::to_string(m) + " {\n  4;\n" + v(-h, -h) + ",\n" + v(h, -h) + ",\n" +
                v(h, h) + ",\n" + v(-h, h) + ";\n  4;\n  3;0,1,2;,\n  3;0,2,3;,\n  3;2,1,0;,\n  3;3,2,0;;\n"
                "  MeshMaterialList {\n   1;\n   4;\n   0,0,0,0;;\n   Material {\n    0.0;0.0;0.0;1.0;;\n"
                "    1.0;\n    0.0;0.0;0.0;;\n    " + std::to_string(r) + ";" + std::to_string(g) + ";" +
                std::to_string(b) + ";;\n   }\n  }\n }\n}\n";
    }
    return text;
}

int CountColour(std::uint32_t colour) {
    std::vector<std::uint32_t> screen(800 * 600);
    KitReadScreen(screen.data());
    int n = 0;
    for (std::uint32_t p : screen) n += (p & 0xFFFFFF) == colour ? 1 : 0;
    return n;
}
bool Reddish(std::uint32_t p) { return ((p >> 16) & 255) > 100 && ((p >> 8) & 255) < 40 && (p & 255) < 40; }

const std::uint32_t kPink = 0xFF6969;  // bolt colour kind 5
const std::uint32_t kGold = 0xFFEB6A;  // bolt colour kind 6

class ActorPass : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        LookAtTheOrigin();
        CameraPosition = Vec3{0.0f, 0.0f, -1000.0f};
        Clear();
        folder.write("red.x", SquaresModel(1, 0, 1.0f, 0.0f, 0.0f));
        folder.write("reveal.x", SquaresModel(21, 18, 1.0f, 1.0f, 1.0f));
        SetGameFolder(folder.path().string().c_str());
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    TempFolder folder;
};

TEST_F(ActorPass, EnemyModelsAreCulledByHiddenFlagDepthDistanceAndSkip) {
    const int model = LoadModelFile(".\\red.x");
    ASSERT_NE(model, -1);
    CharacterSlots.model[3] = model;
    struct Case {
        const char* what;
        std::int32_t kind, hidden;
        float z, scale;
        std::int8_t skip;
        bool drawn;
    };
    // The reference point is 200 above the slot; the model stands at the origin either way.
    const Case cases[] = {
        {"on screen", 5, 0, 0.0f, 1.0f, 0, true},
        {"hidden", 5, 1, 0.0f, 1.0f, 0, false},
        {"free slot", 0, 0, 0.0f, 1.0f, 0, false},
        {"skipped frame", 5, 0, 0.0f, 1.0f, 1, false},
        {"behind the camera", 5, 0, -2000.0f, 1.0f, 0, false},
        {"within 40,000", 5, 0, 38000.0f, 20.0f, 0, true},
        {"beyond 40,000", 5, 0, 40500.0f, 20.0f, 0, false},
    };
    for (const Case& c : cases) {
        ClearDrawScreen();
        EnemySlots.kind[3] = c.kind;
        EnemySlots.hidden[3] = c.hidden;
        EnemySlots.y[3] = -200.0f;
        EnemySlots.z[3] = c.z;
        FrameSkip.skipFlag = c.skip;
        SetModelScale(model, Vec3{c.scale, c.scale, c.scale});
        SetModelPosition(model, Vec3{0.0f, 0.0f, c.z < 0.0f ? 0.0f : c.z});
        DrawActorPass();
        std::vector<std::uint32_t> screen(800 * 600);
        KitReadScreen(screen.data());
        int red = 0;
        for (std::uint32_t p : screen) red += Reddish(p) ? 1 : 0;
        EXPECT_EQ(red > 0, c.drawn) << c.what;
    }
}

TEST_F(ActorPass, TheSealBoltFollowsTheEnemysOwnCulling) {
    EnemySlots.kind[0] = 7;
    EnemySlots.sealTimer[0] = 10;
    DrawActorPass();
    EXPECT_GT(CountColour(kGold), 0);
    ClearDrawScreen();
    EnemySlots.hidden[0] = 1;
    DrawActorPass();
    EXPECT_EQ(CountColour(kGold), 0);
}

TEST_F(ActorPass, State108ShowsOnlyTheBoltAndTownRoomsHideTheHeroine) {
    PlayerRecord.model = LoadModelFile(".\\red.x");
    ASSERT_NE(PlayerRecord.model, -1);
    struct Case {
        const char* what;
        std::int32_t state;
        std::int8_t town;
        std::uint8_t overlay;
        bool model, bolt;
    };
    const Case cases[] = {
        {"normal", 0, 0, 0, true, false},
        {"state 108", 108, 0, 0, false, true},
        {"town room", 0, 1, 0, false, false},
        {"town room, read-outs on", 0, 1, 1, true, false},
        {"town room, panel mode", 0, 1, 2, false, false},
    };
    for (const Case& c : cases) {
        ClearDrawScreen();
        PlayerRecord.pl_State = c.state;
        TownRoom = c.town;
        DebugOverlayMode = c.overlay;
        DrawActorPass();
        EXPECT_EQ(Reddish(Centre()), c.model) << c.what;
        EXPECT_EQ(CountColour(kPink) > 0, c.bolt) << c.what;
    }
}

TEST_F(ActorPass, MeshRevealCountsDownFadesInAndLeavesTheMeshesShown) {
    const int model = LoadModelFile(".\\reveal.x");
    ASSERT_NE(model, -1);
    PlayerRecord.model = model;
    PlayerRecord.pl_State = 108;  // keeps the ordinary model draw out of the picture
    for (int mesh = 17; mesh <= 20; ++mesh) SetModelMeshVisible(model, mesh, 0);
    PlayerMeshShowTimer = 32;

    // The first frame: count 31, opacity 0.1, scale back to 0.2 afterwards, meshes hidden again.
    SetModelScale(model, Vec3{1.0f, 1.0f, 1.0f});
    DrawActorPass();
    EXPECT_EQ(PlayerMeshShowTimer, 31);
    EXPECT_NEAR(static_cast<int>(KitReadScreenPixel(400, 300) & 0xFF), 25, 4);  // at scale 0.35
    EXPECT_FLOAT_EQ(GetModelScale(model).x, 0.2f);
    for (int mesh = 17; mesh <= 20; ++mesh) EXPECT_EQ(GetModelMeshVisible(model, mesh), 0);
    EXPECT_FLOAT_EQ(GetModelMeshOpacity(model, 18), 1.0f);

    // Paused or behind a page it stands; a skipped frame still counts.
    PauseFlag = 1;
    DrawActorPass();
    EXPECT_EQ(PlayerMeshShowTimer, 31);
    PauseFlag = 0;
    PageOpen = 1;
    DrawActorPass();
    EXPECT_EQ(PlayerMeshShowTimer, 31);
    PageOpen = 0;
    FrameSkip.skipFlag = 1;
    DrawActorPass();
    EXPECT_EQ(PlayerMeshShowTimer, 30);
    FrameSkip.skipFlag = 0;

    // Below 16 the scale is left alone: at 1.0 mesh 18 covers the centre, opacity 0.03 x (32 - v).
    while (PlayerMeshShowTimer > 2) DrawActorPass();
    SetModelScale(model, Vec3{1.0f, 1.0f, 1.0f});
    ClearDrawScreen();
    DrawActorPass();  // count 1: opacity 0.93
    EXPECT_EQ(PlayerMeshShowTimer, 1);
    EXPECT_NEAR(static_cast<int>(KitReadScreenPixel(400, 300) & 0xFF), 237, 4);
    EXPECT_EQ(GetModelMeshVisible(model, 18), 0);
    DrawActorPass();  // count 0: left visible for the ordinary draw
    EXPECT_EQ(PlayerMeshShowTimer, 0);
    for (int mesh = 17; mesh <= 20; ++mesh) EXPECT_EQ(GetModelMeshVisible(model, mesh), 1);
    DrawActorPass();
    EXPECT_EQ(PlayerMeshShowTimer, 0);
}

TEST_F(ActorPass, MissingModelsDrawNothingAndNeverCrash) {
    for (int i = 0; i < kEnemySlotCount; ++i) {
        EnemySlots.kind[static_cast<std::size_t>(i)] = i + 1;
        EnemySlots.sealTimer[static_cast<std::size_t>(i)] = 0;
    }
    for (int i = 0; i < kChainSlots; ++i) ChainPool.kind[static_cast<std::size_t>(i)] = 40;
    PlayerRecord.pl_State = 313;
    pltime = 20;
    PlayerMeshShowTimer = 5;
    lmap = 20;
    smap = 23;
    DebugOverlayMode = 1;
    DrawActorPass();
    EXPECT_EQ(PlayerMeshShowTimer, 4);
}

}  // namespace
