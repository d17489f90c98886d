// The heroine's face texture and the drawing of her model: the glow meshes and the
// accessories placed on their bones. These need the drawing kit running.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/frame_state.h"
#include "heroine/player_model.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"

namespace {

// `count` objects, one quad each in its own material; material 4 carries the face texture.
std::string FaceModel(int count) {
    std::string s = "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial " + std::to_string(count) + " {\n";
    // Material numbering follows this order, so material i is named "m" plus i. A model of 8 parts
    // passes 4 as well and names the same face.png, which is why the ribbon model carries that
    // texture too.
    for (int i = 0; i < count; ++i) {
        s += "\t\"m" + std::to_string(i) + "\" shader(3) col(1.000 1.000 1.000 1.000) dif(1.000)";
        if (i == 4) s += " tex(\"face.png\")";
        s += "\n";
    }
    s += "}\n";
    // Object i uses material i, so one number picks both a part and its material. Only the first
    // corner's height differs between objects: object 5 starts at y 50, object 17 at y 170. Depth
    // 0 keeps the objects side by side rather than nested.
    for (int i = 0; i < count; ++i) {
        s += "Object \"o" + std::to_string(i) + "\" {\n\tdepth 0\n\tvisible 15\n\tvertex 4 {\n";
        s += "\t\t0.0 " + std::to_string(i * 10) + ".0 0.0\n\t\t0.0 0.0 10.0\n\t\t10.0 0.0 10.0\n\t\t10.0 0.0 0.0\n\t}\n";
        s += "\tface 1 {\n\t\t4 V(0 1 2 3) M(" + std::to_string(i) + ") UV(0 0 0 1 1 1 1 0)\n\t}\n}\n";
    }
    s += "Eof\n";
    return s;
}

// A negative handle is refused before the kit is asked; otherwise a handle counts as live when its
// size can be read. The size itself is thrown away.
bool ImageLive(int image) {
    int w = 0, h = 0;
    return image >= 0 && GetImageSize(image, &w, &h) == 0;
}

// Tries the handles 0 to 4095 one by one. The total includes whatever else is loaded, so it is
// useful only for comparing two moments within a test.
int LiveImageCount() {
    int n = 0;
    for (int image = 0; image < 4096; ++image) n += ImageLive(image) ? 1 : 0;
    return n;
}

class PlayerModelDrawTest : public KitSuiteTest {
protected:
    // The order matters: the game folder is set before the relative paths are used, and face.png
    // is on disk before the model that names it is loaded.
    void SetUp() override {
        ResetGameState();
        DeleteAllModels();
        SetGameFolder(folder.path().c_str());
        std::filesystem::create_directories(folder.path() / "voviva" / "newm");
        folder.write("chara/heroine.mqo", FaceModel(20));
        WritePng(".\\chara\\face.png", 10);
        WritePng(".\\voviva\\newm\\mtx2.png", 100);
        WritePng(".\\voviva\\newm\\mtx2b.png", 200);
        PlayerRecord.model = LoadModelFile(".\\chara\\heroine.mqo");
        ASSERT_NE(PlayerRecord.model, -1);
    }
    // Runs before the folder member is destroyed, so the kit lets go of its path while the folder
    // still exists.
    void TearDown() override {
        DeleteAllModels();
        DeleteAllImages();
        SetGameFolder(nullptr);
    }
    void WritePng(const char* path, int red) {
        const int soft = CreateSoftImage(4, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) SetSoftImagePixel(soft, x, y, red, 0, 0, 255);
        }
        ASSERT_EQ(SaveSoftImagePng(path, soft, 1), 0);
        DeleteSoftImage(soft);
    }
    // Goes from material 4 to its texture number and from there to the image. This reads what the
    // model really uses, which can then be compared with the handle kept in PlayerFaceImage.
    int FaceTextureImage() const {
        return GetModelTextureImage(PlayerRecord.model,
                                    GetModelMaterialDiffuseTexture(PlayerRecord.model, 4));
    }
    TempFolder folder;
};

TEST_F(PlayerModelDrawTest, FaceTextureChangesOnlyWhenTheFaceDoes) {
    // Without a texture on material 4, FaceTextureImage would look up a texture number below zero
    // and the comparisons further down would mean nothing.
    ASSERT_GE(GetModelMaterialDiffuseTexture(PlayerRecord.model, 4), 0);
    SetPlayerFaceTexture(1);
    EXPECT_EQ(PlayerFaceKind, 1);
    const int melee = PlayerFaceImage;
    ASSERT_TRUE(ImageLive(melee));
    EXPECT_EQ(FaceTextureImage(), melee);

    SetPlayerFaceTexture(1);   // the same face: nothing is loaded again
    EXPECT_EQ(PlayerFaceImage, melee);

    // Counted while one face is loaded. Swapping it for another must give the same total; a face
    // left behind would make it one higher.
    const int live = LiveImageCount();
    SetPlayerFaceTexture(2);
    EXPECT_EQ(PlayerFaceKind, 2);
    EXPECT_TRUE(ImageLive(PlayerFaceImage));
    EXPECT_EQ(LiveImageCount(), live);   // the melee face went first
    EXPECT_EQ(FaceTextureImage(), PlayerFaceImage);

    // Face 0: the kind is remembered, the texture stays as it was.
    const int styled = PlayerFaceImage;
    SetPlayerFaceTexture(0);
    EXPECT_EQ(PlayerFaceKind, 0);
    EXPECT_EQ(FaceTextureImage(), styled);

    // Back to a face: the image left on the face is released, not kept behind.
    SetPlayerFaceTexture(1);
    EXPECT_EQ(LiveImageCount(), live);
    EXPECT_TRUE(ImageLive(PlayerFaceImage));
    EXPECT_EQ(FaceTextureImage(), PlayerFaceImage);
}

TEST_F(PlayerModelDrawTest, MissingFaceFilesAndModelsDoNotCrash) {
    // Removed only now because the fixture writes it for each test. The kind must still become 1
    // although there is no image to go with it.
    std::filesystem::remove(folder.path() / "voviva" / "newm" / "mtx2.png");
    SetPlayerFaceTexture(1);
    EXPECT_EQ(PlayerFaceImage, -1);
    EXPECT_EQ(PlayerFaceKind, 1);
    // Only the handle in the record is dropped; the model itself stays loaded until TearDown
    // deletes all models.
    PlayerRecord.model = -1;
    SetPlayerFaceTexture(2);
    EXPECT_EQ(PlayerFaceKind, 2);
    // There is no result to compare: the test passes if drawing with model -1 returns in each of
    // the three styles.
    for (std::int8_t style : {0, 1, 2}) {
        WeaponStyle = style;
        DrawPlayerModel(PlayerRecord.model);
    }
}

TEST_F(PlayerModelDrawTest, GlowMeshesAreDrawnAloneAndHiddenAfterwards) {
    WeaponStyle = 1;
    DrawPlayerModel(PlayerRecord.model);
    // Meshes 5 and 17 exist because the fixture's model has 20 objects. Mesh 6 is the
    // counter-check: an ordinary mesh must still be visible after the draw.
    EXPECT_EQ(PlayerGlowMeshClass[5], 10);
    EXPECT_EQ(PlayerGlowMeshClass[17], 13);
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, 5), 0);
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, 17), 0);
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, 6), 1);
}

TEST_F(PlayerModelDrawTest, AccessoryFollowsItsSlotMatrixOnTheBone) {
    folder.write("chara/ribbon.mqo", FaceModel(8));
    PlayerRecord.ribbonModel = LoadModelFile(".\\chara\\ribbon.mqo");
    ASSERT_NE(PlayerRecord.ribbonModel, -1);
    AttachmentParams.boneFrame[0] = 3;
    AttachmentParams.x[0] = 20.0f;
    AttachmentParams.hb[0] = -0.74f;
    // The position is set before the draw so that the frame matrix read below already contains the
    // 100 units along x.
    SetModelPosition(PlayerRecord.model, Vec3{100.0f, 0.0f, 0.0f});
    WeaponStyle = 0;
    EquipmentSets[0][2] = 512;
    DrawPlayerModel(PlayerRecord.model);

    // The slot's matrix is on the left, so it acts first, within the bone's own space, and the
    // bone's matrix then carries the result into the world. Translation sits in row 3, which makes
    // m[3][0] the x position.
    const Mat4 expected = MultiplyMatrix(AttachmentMatrices[0], GetModelFrameMatrix(PlayerRecord.model, 3));
    const Mat4 placed = GetModelMatrix(PlayerRecord.ribbonModel);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(placed.m[r][c], expected.m[r][c], 1e-4f) << r << c;
    }
    // The bone's place shows in the result: the heroine stands 100 units along x.
    EXPECT_NEAR(placed.m[3][0], expected.m[3][0], 1e-4f);
    // Equality alone would also hold if both matrices had stayed at the origin; this bound rules
    // that out.
    EXPECT_GT(placed.m[3][0], 50.0f);
}

}  // namespace
