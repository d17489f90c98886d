// Names inside asset files stay inside the game folder, and asset files that are not there
// are counted and reported.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/kit.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The importer library keeps a little of its parse state of files it refuses; that is its own
// memory, so the leak checker looks away while those files load.
struct ImporterLeaksIgnored {
    ImporterLeaksIgnored() { __lsan_disable(); }
    ~ImporterLeaksIgnored() { __lsan_enable(); }
};
#else
struct ImporterLeaksIgnored {};
#endif

namespace {

namespace fs = std::filesystem;

// A one-triangle .mqo whose materials name the given texture files, one material each.
std::string MqoWithTextures(std::initializer_list<std::string> files) {
    std::string s = "Metasequoia Document\nFormat Text Ver 1.0\nMaterial " + std::to_string(files.size()) + " {\n";
    int n = 0;
    for (const std::string& f : files) s += "\t\"m" + std::to_string(n++) + "\" col(1 1 1 1) tex(\"" + f + "\")\n";
    s += "}\nObject \"a\" {\n\tdepth 0\n\tvertex 3 {\n\t\t0 0 0\n\t\t100 0 0\n\t\t0 0 100\n\t}\n\tface " +
         std::to_string(n) + " {\n";
    for (int m = 0; m < n; ++m) s += "\t\t3 V(0 1 2) M(" + std::to_string(m) + ")\n";
    return s + "\t}\n}\nEof\n";
}

class AssetFiles : public ::testing::Test {
protected:
    void SetUp() override {
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        // The game folder is a folder inside the temporary one, so that "outside" exists.
        game = folder.path() / "game";
        fs::create_directories(game);
        SetGameFolder(game.c_str());
        ResetMissingAssets();
        SetNameAllAssetFailures(false);
    }
    void TearDown() override {
        DeleteAllModels();
        ShutdownLibrary();
        ResetMissingAssets();
        SetNameAllAssetFailures(false);
        SetGameFolder(nullptr);
    }
    TempFolder folder;
    fs::path game;
};

TEST_F(AssetFiles, TextureNamesThatLeadOutOfTheGameFolderAreNotOpened) {
    const std::string png = MakeSmallPng();
    folder.write("game/map/inside.png", png);
    folder.write("game/shared.png", png);
    folder.write("outside.png", png);
    const std::string absolute = (folder.path() / "outside.png").string();
    folder.write("game/map/textured.mqo",
                 MqoWithTextures({"inside.png", "..\\shared.png", "../../outside.png", "..\\..\\outside.png",
                                  absolute, "sub/../../../outside.png"}));
    const int m = LoadModelFile(".\\map\\textured.mqo");
    ASSERT_NE(m, -1);
    ASSERT_EQ(GetModelTextureCount(m), 6);
    EXPECT_NE(GetModelTextureImage(m, 0), -1);  // beside the model
    EXPECT_NE(GetModelTextureImage(m, 1), -1);  // up, but still in the game folder
    for (int t = 2; t < 6; ++t) EXPECT_EQ(GetModelTextureImage(m, t), -1) << "texture " << t;
    // Refused names are not missing files.
    EXPECT_EQ(MissingAssetCount(), 0);
}

// An imported model opens the files it names (here a glTF buffer) only inside the game folder.
TEST_F(AssetFiles, ImportedModelsPullInNoFileFromOutsideTheGameFolder) {
    std::string triangle(36, '\0');
    const float corners[9] = {0, 0, 0, 100, 0, 0, 0, 0, 100};
    std::memcpy(triangle.data(), corners, sizeof corners);
    auto gltf = [](const std::string& uri) {
        return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
               R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
               R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3",)"
               R"("min":[0,0,0],"max":[100,0,100]}],"bufferViews":[{"buffer":0,"byteLength":36}],)"
               R"("buffers":[{"uri":")" + uri + R"(","byteLength":36}]})";
    };
    folder.write("outside.bin", triangle);
    folder.write("game/map/inside.bin", triangle);
    folder.write("game/map/inside.gltf", gltf("inside.bin"));
    folder.write("game/map/outside.gltf", gltf("../../outside.bin"));
    folder.write("game/map/absolute.gltf", gltf((folder.path() / "outside.bin").string()));
    ImporterLeaksIgnored ignore;
    EXPECT_NE(LoadModelFile(".\\map\\inside.gltf"), -1);
    EXPECT_EQ(LoadModelFile(".\\map\\outside.gltf"), -1);
    EXPECT_EQ(LoadModelFile(".\\map\\absolute.gltf"), -1);
}

TEST_F(AssetFiles, FilesThatAreNotThereAreCountedOnceAndCorruptOnesNot) {
    folder.write("game/bad/corrupt.x", "xof 0303txt 0032\nFrame { {{{");
    folder.write("game/bad/corrupt.png", "not a picture");
    folder.write("game/bad/corrupt.wav", "RIFF....WAVEjunk");
    folder.write("game/map/untextured.mqo", MqoWithTextures({"gone.png"}));
    EXPECT_EQ(LoadModelFile(".\\bad\\corrupt.x"), -1);
    EXPECT_EQ(LoadImageFile(".\\bad\\corrupt.png"), -1);
    EXPECT_EQ(LoadSoundFile(".\\bad\\corrupt.wav"), -1);
    EXPECT_EQ(MissingAssetCount(), 0);

    EXPECT_EQ(LoadModelFile(".\\chara\\none.x"), -1);
    EXPECT_EQ(LoadModelFile(".\\chara\\none.x"), -1);  // the same name counts once
    EXPECT_EQ(LoadImageFile(".\\menu\\none.png"), -1);
    int cells[2];
    EXPECT_EQ(LoadImageFileDivided(".\\menu\\cells.png", 2, 2, 1, 1, 1, cells), -1);
    EXPECT_EQ(LoadSoundFile(".\\wave\\none.wav"), -1);
    EXPECT_EQ(PlayMusicFile(".\\bgm\\none.ogg", kPlayTypeLoop), -1);
    EXPECT_NE(LoadModelFile(".\\map\\untextured.mqo"), -1);  // loads; its texture is missing
    ASSERT_EQ(MissingAssetCount(), 6);
    const char* first[] = {".\\chara\\none.x", ".\\menu\\none.png", ".\\menu\\cells.png", ".\\wave\\none.wav",
                           ".\\bgm\\none.ogg"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(MissingAssetName(i), first[i]);
    EXPECT_NE(std::string(MissingAssetName(5)).find("gone.png"), std::string::npos);
    EXPECT_STREQ(MissingAssetName(6), "");
    ResetMissingAssets();
    EXPECT_EQ(MissingAssetCount(), 0);
}

TEST_F(AssetFiles, ReportIsOneLineWithTheCountAndTheFirstNames) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReportAssetFailures("start-up"), 0);  // nothing missing: nothing said
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    for (int i = 1; i <= 7; ++i) LoadImageFile((".\\menu\\p" + std::to_string(i) + ".png").c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReportAssetFailures("area 1, room 10"), 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "area 1, room 10: 7 asset files not found: .\\menu\\p1.png, .\\menu\\p2.png, .\\menu\\p3.png, "
              ".\\menu\\p4.png, .\\menu\\p5.png (and 2 more)\n");
    EXPECT_EQ(MissingAssetCount(), 0);  // a report starts the count again

    SetNameAllAssetFailures(true);
    for (int i = 1; i <= 7; ++i) LoadImageFile((".\\menu\\p" + std::to_string(i) + ".png").c_str());
    testing::internal::CaptureStderr();
    ReportAssetFailures("start-up");
    const std::string all = testing::internal::GetCapturedStderr();
    EXPECT_NE(all.find(".\\menu\\p7.png\n"), std::string::npos) << all;
    EXPECT_EQ(all.find("more"), std::string::npos) << all;
}

}  // namespace
