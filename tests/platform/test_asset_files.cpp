// Names inside asset files stay inside the game folder, and asset files that are not there or
// could not be loaded are noted with their reasons and reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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
    // Refused names are not missing files: they are noted as outside the game folder, by
    // where they lead (both ways to outside.png are one name).
    EXPECT_EQ(MissingAssetCount(), 0);
    EXPECT_EQ(AssetFailureCount(), 1);
    EXPECT_EQ(AssetFailureOf(absolute.c_str()), FileFailure::OutsideGameFolder);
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

// A file's game path (".\\dir\\file") from its place below the game folder ("dir/file").
std::string GamePathOf(std::string relative) {
    for (char& c : relative) c = c == '/' ? '\\' : c;
    return ".\\" + relative;
}

// Four bytes little-endian at `at`.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 255);
}

// A 54-byte BMP header of a 24-bit picture claiming width x height, with no pixels after it.
std::string BmpHeaderClaiming(std::int32_t width, std::int32_t height) {
    std::string b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, 54);
    Put32(b, 10, 54);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(width));
    Put32(b, 22, static_cast<std::uint32_t>(height));
    b[26] = 1;   // planes
    b[28] = 24;  // bits per pixel
    return b;
}

int LoadsImage(const char* path) { return LoadImageFile(path); }
int LoadsSound(const char* path) { return LoadSoundFile(path); }
int PlaysMusic(const char* path) { return PlayMusicFile(path, kPlayTypeBack); }
int LoadsModel(const char* path) { return LoadModelFile(path); }
int OpensText(const char* path) {
    const int handle = OpenFileForRead(path);
    CloseFile(handle);
    return handle;
}

// Every loader gives -1 for a file it cannot take and notes why: the file is not there, is
// past its limit (its bytes, a picture's size, a sound's length), fails its header check, or
// has a body the decoder cannot read. Only files that are not there count as missing.
TEST_F(AssetFiles, EachFailedLoadNotesItsReason) {
    using F = FileFailure;
    std::string corruptPng = MakeSmallPng();
    corruptPng[45] = static_cast<char>(corruptPng[45] ^ 0x55);  // inside the compressed pixels
    const std::string tone = MakeToneWav(200);
    std::string wavPastItsEnd = tone;
    Put32(wavPastItsEnd, 40, 100000);  // the data chunk claims far more than follows
    std::string wavWithoutData = tone;
    wavWithoutData.replace(36, 4, "dxta");  // a body with no samples to decode
    const std::string bigWav = MakeToneWav(static_cast<int>((kMaxSoundEffectSeconds + 1) * 1000), 1000);
    const std::string mqoHead = "Metasequoia Document\nFormat Text Ver 1.0\n";
    const struct {
        const char* file;     // below the game folder; nullptr bytes: not written
        const char* bytes;
        std::string content;  // used when bytes is nullptr and the file is written
        std::uintmax_t grownTo;  // > 0: the file is made that long (sparse zeros after its bytes)
        int (*load)(const char* gamePath);
        F reason;
    } cases[] = {
        {"menu/none.png", nullptr, "", 0, LoadsImage, F::Missing},
        {"menu/vast.png", "", MakeSmallPng(), std::uintmax_t{kMaxPictureFileBytes} + 1, LoadsImage, F::TooLarge},
        {"menu/huge.bmp", "", BmpHeaderClaiming(60000, 60000), 0, LoadsImage, F::TooLarge},
        {"menu/text.png", "not a picture", "", 0, LoadsImage, F::RefusedHeader},
        {"menu/rowless.bmp", "", BmpHeaderClaiming(2000, 2000), 0, LoadsImage, F::RefusedHeader},
        {"menu/corrupt.png", "", corruptPng, 0, LoadsImage, F::DecoderError},
        {"wave/none.wav", nullptr, "", 0, LoadsSound, F::Missing},
        {"wave/long.wav", "", bigWav, 0, LoadsSound, F::TooLarge},
        {"wave/text.wav", "not a sound at all", "", 0, LoadsSound, F::RefusedHeader},
        {"wave/past.wav", "", wavPastItsEnd, 0, LoadsSound, F::RefusedHeader},
        {"wave/nodata.wav", "", wavWithoutData, 0, LoadsSound, F::DecoderError},
        {"wave/garbage.ogg", "OggS and nothing of a stream", "", 0, LoadsSound, F::RefusedHeader},
        {"bgm/none.ogg", nullptr, "", 0, PlaysMusic, F::Missing},
        {"bgm/past.wav", "", wavPastItsEnd, 0, PlaysMusic, F::RefusedHeader},
        {"bgm/garbage.ogg", "OggS and nothing of a stream", "", 0, PlaysMusic, F::DecoderError},
        {"map/none.mqo", nullptr, "", 0, LoadsModel, F::Missing},
        {"map/vast.mqo", "", mqoHead, std::uintmax_t{1} << 30 | 1, LoadsModel, F::TooLarge},
        {"map/text.mqo", "a note, not a model\n", "", 0, LoadsModel, F::RefusedHeader},
        {"map/cut.mqo", "", mqoHead + "Object \"a\" {\n\tvertex 3 {\n\t\t0 0", 0, LoadsModel, F::DecoderError},
        {"chara/none.x", nullptr, "", 0, LoadsModel, F::Missing},
        {"chara/vast.x", "xof 0303txt 0032\n", "", std::uintmax_t{1} << 30 | 1, LoadsModel, F::TooLarge},
        {"chara/corrupt.x", "xof 0303txt 0032\nFrame { {{{", "", 0, LoadsModel, F::DecoderError},
        {"event/none.txt", nullptr, "", 0, OpensText, F::None},  // a text file that is not there: not noted
        {"event/vast.txt", "ind01\n", "", std::uintmax_t{kMaxTextFileBytes} + 1, OpensText, F::TooLarge},
    };
    ImporterLeaksIgnored ignore;
    for (const auto& c : cases) {
        if (c.bytes) {
            const auto written = folder.write(std::string("game/") + c.file, *c.bytes ? std::string(c.bytes) : c.content);
            if (c.grownTo > 0) fs::resize_file(written, c.grownTo);
        }
        const std::string path = GamePathOf(c.file);
        EXPECT_EQ(c.load(path.c_str()), -1) << c.file;
        EXPECT_EQ(AssetFailureOf(path.c_str()), c.reason) << c.file << ": " << FileFailureText(AssetFailureOf(path.c_str()));
    }
    int missing = 0;
    for (const auto& c : cases) missing += c.reason == F::Missing ? 1 : 0;
    EXPECT_EQ(MissingAssetCount(), missing);
    EXPECT_EQ(AssetFailureCount(), static_cast<int>(std::size(cases)) - missing - 1);
    // A name counts once, with the reason it was first noted with.
    EXPECT_EQ(LoadImageFile(".\\menu\\corrupt.png"), -1);
    EXPECT_EQ(AssetFailureCount(), static_cast<int>(std::size(cases)) - missing - 1);
    EXPECT_STREQ(AssetFailureName(0), ".\\menu\\vast.png");
    EXPECT_EQ(AssetFailureReason(0), F::TooLarge);
    EXPECT_STREQ(AssetFailureName(AssetFailureCount()), "");
    EXPECT_EQ(AssetFailureReason(AssetFailureCount()), F::None);
    ResetMissingAssets();
    EXPECT_EQ(AssetFailureCount(), 0);
    EXPECT_EQ(AssetFailureOf(".\\menu\\corrupt.png"), F::None);
}

// A model whose file cannot be read is read from a converted copy beside it; when none serves,
// the reason kept is that of the first file that is there.
TEST_F(AssetFiles, AModelWithoutAReadableCopyKeepsTheReasonOfTheFirstFileThere) {
    folder.write("game/chara/a.mv1", "MV1 closed format");
    folder.write("game/chara/a.mqo", "not a model either");
    folder.write("game/chara/b.mv1", "MV1 closed format");
    folder.write("game/chara/b.mqo", MqoWithTextures({}));
    ImporterLeaksIgnored ignore;
    EXPECT_EQ(LoadModelFile(".\\chara\\a.mv1"), -1);
    EXPECT_EQ(AssetFailureOf(".\\chara\\a.mv1"), FileFailure::DecoderError);  // the importer's, on the .mv1
    EXPECT_NE(LoadModelFile(".\\chara\\b.mv1"), -1);
    EXPECT_EQ(AssetFailureOf(".\\chara\\b.mv1"), FileFailure::None);
    folder.write("game/chara/c.x", "xof 0303txt 0032\nFrame { {{{");
    EXPECT_EQ(LoadModelFile(".\\chara\\c.mv1"), -1);  // not there; its copy is corrupt
    EXPECT_EQ(AssetFailureOf(".\\chara\\c.mv1"), FileFailure::DecoderError);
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

// Files that are there but could not be loaded have a line of their own, each name with why.
TEST_F(AssetFiles, TheReportSaysWhyEachFileThatIsThereCouldNotBeLoaded) {
    folder.write("game/menu/text.png", "not a picture");
    folder.write("game/map/cut.mqo", "Metasequoia Document\nObject \"a\" {\n");
    LoadImageFile(".\\menu\\none.png");
    LoadImageFile(".\\menu\\text.png");
    LoadModelFile(".\\map\\cut.mqo");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReportAssetFailures("start-up"), 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "start-up: 1 asset file not found: .\\menu\\none.png\n"
              "start-up: 2 asset files could not be loaded: .\\menu\\text.png (refused by its header check), "
              ".\\map\\cut.mqo (decoder error)\n");
    EXPECT_EQ(AssetFailureCount(), 0);  // a report starts both records again

    // The first five of each, unless every name is asked for.
    for (int i = 1; i <= 7; ++i) LoadImageFile((".\\menu\\text" + std::to_string(i) + ".png").c_str());
    for (int i = 1; i <= 7; ++i) folder.write("game/menu/text" + std::to_string(i) + ".png", "not a picture");
    for (int i = 1; i <= 7; ++i) LoadImageFile((".\\menu\\text" + std::to_string(i) + ".png").c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReportAssetFailures("area 1, room 10"), 14);
    const std::string firstFive = testing::internal::GetCapturedStderr();
    EXPECT_NE(firstFive.find("area 1, room 10: 7 asset files could not be loaded: .\\menu\\text1.png (refused by its "
                             "header check), "),
              std::string::npos)
        << firstFive;
    EXPECT_NE(firstFive.find("text5.png (refused by its header check) (and 2 more)\n"), std::string::npos) << firstFive;
}

}  // namespace
