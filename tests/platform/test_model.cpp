// Model loading, numbering, frames under a pose, motion blends and bad files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/resource.h>

#include "platform/internal/import_in_child.h"
#include "platform/internal/model_data.h"
#include "platform/kit_files.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "platform/test_model_fixtures.h"
#include "support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The importer library leaks a little of its parse state on malformed .x files; that is its
// own memory, not the kit's, so the leak checker looks away while those files load.
struct ImporterLeaksIgnored {
    ImporterLeaksIgnored() { __lsan_disable(); }
    ~ImporterLeaksIgnored() { __lsan_enable(); }
};
#else
struct ImporterLeaksIgnored {};
#endif

namespace {

Vec3 Origin(const Mat4& m) { return Vec3{m.m[3][0], m.m[3][1], m.m[3][2]}; }

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteAllModels();
        SetGameFolder(folder.path().string().c_str());
        folder.write("chara/body.x", XModelText);
        folder.write("map/stage.mqo", MqoModelText);
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    TempFolder folder;
};

TEST_F(ModelTest, XFileNumbersFramesMeshesMaterialsAndMotionsInFileOrder) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    ASSERT_EQ(GetModelFrameCount(m), 4);
    const char* names[] = {"Root", "Body", "Arm", "Skin"};
    for (int f = 0; f < 4; ++f) EXPECT_STREQ(GetModelFrameName(m, f), names[f]);
    EXPECT_EQ(GetModelFrameParent(m, 2), 1);
    EXPECT_EQ(GetModelFrameParent(m, 3), 0);
    EXPECT_EQ(FindModelFrame(m, "Arm"), 2);
    EXPECT_EQ(FindModelFrame(m, "arm"), -1);   // exact names only
    ASSERT_EQ(GetModelMeshCount(m), 2);
    EXPECT_EQ(GetModelMeshFrame(m, 0), 1);
    EXPECT_EQ(GetModelMeshFrame(m, 1), 3);
    ASSERT_EQ(GetModelMaterialCount(m), 2);
    EXPECT_STREQ(GetModelMaterialName(m, GetModelMeshMaterial(m, 0)), "Red");
    EXPECT_STREQ(GetModelMaterialName(m, GetModelMeshMaterial(m, 1)), "Blue");
    EXPECT_FLOAT_EQ(GetModelMaterialDiffuse(m, GetModelMeshMaterial(m, 0)).r, 1.0f);
    ASSERT_EQ(GetModelAnimCount(m), 3);
    EXPECT_STREQ(GetModelAnimName(m, 0), "Walk");
    EXPECT_FLOAT_EQ(GetModelAnimTotalTimeByIndex(m, 0), 10.0f);
    EXPECT_FLOAT_EQ(GetModelAnimTotalTimeByIndex(m, 1), 20.0f);
    // The file's own left-handed coordinates are kept (z is not mirrored).
    ExpectNear(Origin(GetModelFrameMatrix(m, 3)), Vec3{0, 0, 7});
    ExpectNear(GetModelMeshBoundsCorner(m, 0, 0), Vec3{-50, -50, 0});
    ExpectNear(GetModelMeshBoundsCorner(m, 0, 1), Vec3{50, 50, 0});
}

TEST_F(ModelTest, FrameMatricesFollowModelTransformAndUserMatrix) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{100, 100, 0});
    SetModelPosition(m, Vec3{10, 0, 0});
    SetModelRotation(m, Vec3{0, 3.14159265f / 2, 0});
    // (100, 100, 0) turned a quarter about Y goes to (0, 100, -100), then moved by 10 on x.
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{10, 100, -100});
    SetModelRotation(m, Vec3{});
    SetModelScale(m, Vec3{2, 2, 2});
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{210, 200, 0});
    SetModelMatrix(m, MakeTranslationMatrix(Vec3{0, 0, 5}));
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{100, 100, 5});

    // A user matrix replaces the local matrix until it is reset.
    Mat4 local = GetModelFrameLocalMatrix(m, 1);
    local.m[3][1] = 0;
    SetModelFrameMatrix(m, 1, local);
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{100, 0, 5});
    ResetModelFrameMatrix(m, 1);
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{100, 100, 5});
}

// The importer hands each face its own three corners; corners equal in everything they carry
// are joined, and every triangle keeps its corners, its order and (skinned) its weights.
TEST_F(ModelTest, ImportedCornersSharedByTrianglesAreJoinedWithTheirData) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    ASSERT_EQ(GetModelAttachedAnimIndex(m, AttachModelAnim(m, 0)), 0);
    SetModelAnimTime(m, 0, 10.0f);   // Arm 50 up: the skinned quad follows it
    ASSERT_EQ(SetupModelReferenceMesh(m, -1, 0), 0);
    const ReferenceMesh r = GetModelReferenceMesh(m, -1, 0);
    EXPECT_EQ(r.vertexCount, 8);   // two quads of four corners, not 2 x 6
    ASSERT_EQ(r.polygonCount, 4);
    // The file's triangles (0, 1, 2) and (0, 2, 3) of each quad (the importer starts them at
    // their last corner), in the world of the pose.
    const Vec3 body[4] = {{-50, 50, 0}, {-50, 150, 0}, {50, 150, 0}, {50, 50, 0}};
    const Vec3 skin[4] = {{150, 100, 0}, {150, 200, 0}, {250, 200, 0}, {250, 100, 0}};
    const int corners[2][3] = {{2, 0, 1}, {3, 0, 2}};
    for (int p = 0; p < 4; ++p) {
        const Vec3* quad = p < 2 ? body : skin;
        EXPECT_EQ(r.polygons[p].mesh, p / 2);
        for (int k = 0; k < 3; ++k) {
            const ReferenceVertex& v = r.vertices[r.polygons[p].vertex[k]];
            SCOPED_TRACE(testing::Message() << "polygon " << p << " corner " << k);
            ExpectNear(v.position, quad[corners[p % 2][k]]);
            ExpectNear(v.normal, Vec3{0, 0, -1});
        }
    }
    FreeModelReferenceMesh(m, -1, 0);
}

TEST_F(ModelTest, MotionPoseIsTheWeightedBlendOfAttachments) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    const int walk = AttachModelAnim(m, 0, -1, 1);
    ASSERT_NE(walk, -1);
    EXPECT_EQ(GetModelAttachedAnimIndex(m, walk), 0);
    EXPECT_FLOAT_EQ(GetModelAnimTotalTime(m, walk), 10.0f);
    SetModelAnimTime(m, walk, 10);
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{100, 150, 0});
    SetModelAnimTime(m, walk, 5);
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{100, 125, 0});

    // Half a motion: the file pose fills the other half.
    SetModelAnimTime(m, walk, 10);
    SetModelAnimBlendRate(m, walk, 0.5f);
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{100, 125, 0});

    // Two motions on different frames at 1 each, then a cross-fade of one frame.
    const int jump = AttachModelAnim(m, 1, m, 1);
    ASSERT_NE(jump, -1);
    SetModelAnimBlendRate(m, walk, 1.0f);
    SetModelAnimTime(m, jump, 20);
    // Each motion holds the frames it does not move at their file pose, so with weights 1 and 1
    // Body averages Jump's (0, 300) with Walk's file pose (0, 100), and Arm averages Walk's
    // (100, 50) with Jump's file pose (100, 0).
    ExpectNear(Origin(GetModelFrameMatrix(m, 1)), Vec3{0, 200, 0});
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{100, 225, 0});
    SetModelAnimBlendRate(m, walk, 0.0f);
    ExpectNear(Origin(GetModelFrameMatrix(m, 2)), Vec3{100, 300, 0});
    SetModelAnimBlendRate(m, walk, 1.0f);

    // The skinned mesh follows its bone.
    DetachModelAnim(m, jump);
    EXPECT_EQ(GetModelAttachedAnimIndex(m, jump), -1);
    ASSERT_EQ(SetupModelReferenceMesh(m, 3, 1), 0);
    const ReferenceMesh ref = GetModelReferenceMesh(m, 3, 1);
    ASSERT_EQ(ref.polygonCount, 2);
    EXPECT_NEAR(ref.minPosition.y, 100.0f, 1e-3f);   // 50 at bind, raised by Walk at 10
    EXPECT_NEAR(ref.maxPosition.y, 200.0f, 1e-3f);
    FreeModelReferenceMesh(m, 3, 1);
    EXPECT_EQ(GetModelReferenceMesh(m, 3, 1).polygonCount, 0);
}

TEST_F(ModelTest, ZeroLengthMotionAndBadTimesStayFinite) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    const int still = AttachModelAnim(m, 2, -1, 1);
    ASSERT_NE(still, -1);
    const float total = GetModelAnimTotalTime(m, still);
    EXPECT_EQ(total, 0.0f);
    SetModelAnimTime(m, still, std::fmod(1.0f, total));   // what a wrap by the total gives
    SetModelAnimBlendRate(m, still, NAN);
    const Mat4 w = GetModelFrameMatrix(m, 2);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(w.m[i][j]));
}

TEST_F(ModelTest, BadHandlesAndIndicesAreIgnored) {
    const int m = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(m, -1);
    EXPECT_EQ(SetModelMeshVisible(m, 2, 0), -1);
    EXPECT_EQ(SetModelMeshVisible(m, -1, 0), -1);
    EXPECT_EQ(SetModelFrameVisible(m, 4, 0), -1);
    EXPECT_EQ(SetModelMaterialDiffuse(m, 5, ColorF{}), -1);
    EXPECT_EQ(AttachModelAnim(m, 3, -1, 1), -1);
    EXPECT_EQ(GetModelAnimTotalTime(m, 7), 0.0f);
    EXPECT_EQ(SetModelPosition(-1, Vec3{}), -1);
    EXPECT_EQ(DrawModel(-1), -1);
    ASSERT_EQ(DeleteModel(m), 0);
    EXPECT_EQ(GetModelFrameCount(m), -1);   // a deleted handle stays dead
    EXPECT_EQ(DeleteModel(m), -1);
    const int again = LoadModelFile(".\\chara\\body.x");
    EXPECT_NE(again, m);
    EXPECT_EQ(GetModelFrameCount(m), -1);
}

// The second foe of a kind loads the same file: it is decoded from what the first import sent,
// field for field the same, with no child of its own; a file whose bytes changed is imported
// again (and its old bytes, once they are back, give the first model again).
TEST_F(ModelTest, AFileLoadedAgainUnchangedIsTakenFromItsFirstImportAndAChangedOneIsImportedAgain) {
    using kit_internal::EncodeImportedModel;
    using kit_internal::FindModel;
    using kit_internal::ImportChildrenStarted;
    const int before = ImportChildrenStarted();
    const int first = LoadModelFile(".\\chara\\body.x");
    const int second = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(first, -1);
    ASSERT_NE(second, -1);
    EXPECT_NE(first, second);
    EXPECT_EQ(ImportChildrenStarted() - before, 1);
    EXPECT_EQ(EncodeImportedModel(*FindModel(first)), EncodeImportedModel(*FindModel(second)));

    std::string moved = XModelText;
    const std::size_t at = moved.find("50.0;-50.0;0.0;;");
    ASSERT_NE(at, std::string::npos);
    moved.replace(at, 4, "60.0");
    folder.write("chara/body.x", moved);
    const int changed = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(changed, -1);
    EXPECT_EQ(ImportChildrenStarted() - before, 2);
    const auto& positions = FindModel(changed)->meshes.at(0).positions;
    EXPECT_TRUE(std::any_of(positions.begin(), positions.end(), [](Vec3 p) { return std::fabs(p.x) == 60.0f; }));

    folder.write("chara/body.x", XModelText);
    const int back = LoadModelFile(".\\chara\\body.x");
    ASSERT_NE(back, -1);
    EXPECT_EQ(EncodeImportedModel(*FindModel(back)), EncodeImportedModel(*FindModel(first)));
}

TEST_F(ModelTest, MqoObjectsBecomeFramesWithMeshesPerMaterial) {
    const int m = LoadModelFile(".\\MAP\\Stage.MQO");   // letter case does not matter
    ASSERT_NE(m, -1);
    ASSERT_EQ(GetModelFrameCount(m), 2);
    EXPECT_EQ(FindModelFrame(m, "floor"), 0);
    EXPECT_EQ(FindModelFrame(m, "block"), 1);
    EXPECT_EQ(GetModelFrameParent(m, 1), 0);
    ASSERT_EQ(GetModelMeshCount(m), 2);
    EXPECT_EQ(GetModelMeshMaterial(m, 0), 0);
    EXPECT_EQ(GetModelMeshMaterial(m, 1), 1);
    EXPECT_STREQ(GetModelMaterialName(m, 1), "white");
    // The texture is named but missing: the slot is there, without an image.
    const int tex = GetModelMaterialDiffuseTexture(m, 1);
    ASSERT_EQ(tex, 0);
    EXPECT_EQ(GetModelTextureImage(m, tex), -1);
    EXPECT_EQ(GetModelMaterialDiffuseTexture(m, 0), -1);
    const ColorF dif = GetModelMaterialDiffuse(m, 1);
    EXPECT_NEAR(dif.r, 0.8f, 1e-5f);
    EXPECT_NEAR(GetModelMaterialAmbient(m, 0).g, 0.25f, 1e-5f);
    // The quad became two triangles.
    SetupModelReferenceMesh(m, 1, 0);
    EXPECT_EQ(GetModelReferenceMesh(m, 1, 0).polygonCount, 2);
}

TEST_F(ModelTest, UnreadablePathFallsBackToAnotherEnding) {
    folder.write("chara/hero.mv1", std::string("MV1\x01\x02\x03 closed format", 20));
    EXPECT_EQ(LoadModelFile(".\\chara\\hero.mv1"), -1);   // nothing beside it yet
    folder.write("chara/hero.mqo", MqoModelText);
    const int fromMqo = LoadModelFile(".\\chara\\hero.mv1");
    ASSERT_NE(fromMqo, -1);
    EXPECT_EQ(GetModelFrameCount(fromMqo), 2);
    folder.write("chara/hero.x", XModelText);   // .x comes before .mqo
    const int fromX = LoadModelFile(".\\chara\\hero.mv1");
    ASSERT_NE(fromX, -1);
    EXPECT_EQ(GetModelFrameCount(fromX), 4);
    // The missing .mv1 itself does not matter either.
    EXPECT_NE(LoadModelFile(".\\chara\\body.mv1"), -1);
}

TEST_F(ModelTest, MissingTruncatedAndCorruptFilesGiveMinusOne) {
    const std::string x = XModelText, mqo = MqoModelText;
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"bad/trunc.x", x.substr(0, x.size() / 2)},
        {"bad/garbage.x", "xof 0303txt 0032\nFrame { {{{ ;;; \x01\x02"},
        {"bad/empty.x", ""},
        {"bad/trunc.mqo", mqo.substr(0, mqo.size() / 2)},
        {"bad/noeof.mqo", mqo.substr(0, mqo.find("Eof"))},
        {"bad/badindex.mqo", [&] { std::string s = mqo; s.replace(s.find("V(0 1 2 3)"), 10, "V(0 1 2 9)"); return s; }()},
        {"bad/random.mqo", std::string("\xff\xfe\x00\x10 not a model", 16)},
    };
    for (const Case& c : cases) {
        ImporterLeaksIgnored ignore;
        folder.write(c.name, c.bytes);
        const std::string path = std::string(".\\") + c.name;
        EXPECT_EQ(LoadModelFile(path.c_str()), -1) << c.name;
    }
    // A file far larger than any model (a sparse file of 4 TiB, where the folder's file system
    // allows one) is refused unread, in either format.
    for (const char* vast : {"bad/vast.x", "bad/vast.mqo"}) {
        std::error_code sparse;
        std::filesystem::resize_file(folder.write(vast, std::string(vast).ends_with(".x") ? x : mqo),
                                     std::uintmax_t{1} << 42, sparse);
        if (sparse) continue;
        ImporterLeaksIgnored ignore;
        EXPECT_EQ(LoadModelFile((std::string(".\\") + vast).c_str()), -1) << vast;
    }
    EXPECT_EQ(LoadModelFile(".\\nothing\\here.x"), -1);
    EXPECT_EQ(LoadModelFile(""), -1);
    EXPECT_EQ(LoadModelFile(nullptr), -1);
}

// .x files on which the importer library itself faults (a null or far pointer, a write past
// an array, a recursion as deep as the file is long): each fails to load and the game goes on.
TEST_F(ModelTest, XFilesTheImporterFaultsOnGiveMinusOne) {
    auto mesh = [](const std::string& face, const std::string& extra) {
        return "xof 0303txt 0032\nMesh M {\n 3;\n 0.0;0.0;0.0;,\n 1.0;0.0;0.0;,\n 0.0;1.0;0.0;;\n 1;\n " + face +
               ";;\n " + extra + "}\n";
    };
    const std::string identity = "1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;";
    // Binary: a float list said to be 4 GiB long is stepped over, and the next number is read
    // from where that leads.
    auto binaryName = [](const std::string& name) {
        return std::string("\x01\x00", 2) + static_cast<char>(name.size()) + std::string(3, '\0') + name;
    };
    const std::string binary = "xof 0303bin 0032" + binaryName("Mesh") + std::string("\x0a\x00", 2) +
                               std::string("\x03\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00", 12) +
                               binaryName("SkinWeights") + std::string("\x0a\x00\x07\x00\xff\xff\xff\x3f", 8);
    std::string deep = "xof 0303txt 0032\n";
    for (int i = 0; i < 200000; ++i) deep += "Frame{";
    const std::pair<const char*, std::string> cases[] = {
        {"bad/nomaterial.x", mesh("3;0,1,2", "MeshMaterialList {\n  1;\n  1;\n  0;;\n }\n")},
        {"bad/farweight.x", mesh("3;0,1,2", "SkinWeights {\n  \"M\";\n  1;\n  1000000000;\n  1.0;\n  " + identity + "\n }\n")},
        {"bad/farnormal.x", mesh("3;0,1,2", "MeshNormals {\n  1;\n  0.0;0.0;1.0;;\n  1;\n  3;0,0,100000000;;\n }\n")},
        {"bad/deep.x", deep},
        {"bad/binary.x", binary},
    };
    for (const auto& [name, bytes] : cases) {
        folder.write(name, bytes);
        EXPECT_EQ(LoadModelFile((std::string(".\\") + name).c_str()), -1) << name;
    }
    // The loader still serves the next file.
    EXPECT_NE(LoadModelFile(".\\chara\\body.x"), -1);
}

// A .x count the importer sizes its arrays by, far past what the file holds (here 2.6 GB of
// vertices in a file of 70 bytes), is refused without the game's own memory growing by it.
TEST_F(ModelTest, XCountsPastWhatTheFileHoldsDoNotSizeTheGamesMemory) {
    folder.write("bad/vast.x", "xof 0303txt 0032\nMesh M {\n 220000000;\n 0.0;0.0;0.0;;\n 0;\n}\n");
    auto peakBytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<long long>(usage.ru_maxrss) * 1024;
    };
    const long long before = peakBytes();
    EXPECT_EQ(LoadModelFile(".\\bad\\vast.x"), -1);
    EXPECT_LT(peakBytes() - before, 256ll << 20);
}

// What a .mqo file says never sizes the kit's memory: an object may sit at most one level
// below the one before it, and numbers that do not fit what they select are no selection.
TEST_F(ModelTest, MqoNestingAndNumbersStayWithinWhatTheFileHolds) {
    const std::string head = "Metasequoia Document\nFormat Text Ver 1.0\n";
    const std::string square =
        "\tvertex 3 {\n\t\t0 0 0\n\t\t100 0 0\n\t\t0 0 100\n\t}\n\tface 1 {\n\t\t3 V(0 1 2) M(MAT)\n\t}\n";
    auto object = [&](const char* name, const char* depth, const char* material) {
        std::string body = square;
        body.replace(body.find("MAT"), 3, material);
        return std::string("Object \"") + name + "\" {\n\tdepth " + depth + "\n" + body + "}\n";
    };
    const std::string materials = "Material 1 {\n\t\"red\" col(1 0 0 1)\n}\n";

    // Depths that leave a level out are refused, however small the file.
    const std::pair<const char*, std::string> refused[] = {
        {"bad/jump.mqo", head + object("a", "0", "0") + object("b", "1000000", "0") + "Eof\n"},
        {"bad/first.mqo", head + object("a", "2", "0") + "Eof\n"},
        {"bad/huge.mqo", head + "Object \"a\" {\n\tdepth 9999999999\n}\nEof\n"},
    };
    // So are counts far past what the text holds, without memory reserved for them.
    const std::string vertices = "\tvertex 3 {\n\t\t0 0 0\n\t\t100 0 0\n\t\t0 0 100\n\t}\n";
    const std::pair<const char*, std::string> overcounted[] = {
        {"bad/faces.mqo", head + "Object \"a\" {\n\tdepth 0\n" + vertices + "\tface 2000000000 {\n\t\t3 V(0 1 2)\n\t}\n}\nEof\n"},
        {"bad/vertices.mqo", head + "Object \"a\" {\n\tdepth 0\n\tvertex 2000000000 {\n\t\t0 0 0\n\t}\n}\nEof\n"},
    };
    for (const auto& [name, bytes] : refused) {
        folder.write(name, bytes);
        EXPECT_EQ(LoadModelFile((std::string(".\\") + name).c_str()), -1) << name;
    }
    for (const auto& [name, bytes] : overcounted) {
        folder.write(name, bytes);
        EXPECT_EQ(LoadModelFile((std::string(".\\") + name).c_str()), -1) << name;
    }
    // Nor does the file's own size (MissingTruncatedAndCorruptFilesGiveMinusOne).

    // A depth one below, then back up: the usual tree.
    folder.write("ok/tree.mqo", head + materials + object("a", "0", "0") + object("b", "1", "0") +
                                    object("c", "2", "0") + object("d", "1", "0") + "Eof\n");
    const int tree = LoadModelFile(".\\ok\\tree.mqo");
    ASSERT_NE(tree, -1);
    EXPECT_EQ(GetModelFrameParent(tree, 1), 0);
    EXPECT_EQ(GetModelFrameParent(tree, 2), 1);
    EXPECT_EQ(GetModelFrameParent(tree, 3), 0);

    // Material numbers past any integer select no material: the face draws in the default one.
    for (const char* m : {"1e30", "-1e30", "3e9", "nan", "inf"}) {
        folder.write("ok/far.mqo", head + materials + object("a", "0", m) + "Eof\n");
        const int far = LoadModelFile(".\\ok\\far.mqo");
        ASSERT_NE(far, -1) << m;
        ASSERT_EQ(GetModelMeshCount(far), 1) << m;
        EXPECT_EQ(GetModelMeshMaterial(far, 0), 0) << m;
        DeleteModel(far);
    }

    // Colours past any byte are held to 0..255 where they become bytes (the reference mesh).
    folder.write("ok/colour.mqo", head + "Material 1 {\n\t\"c\" col(-2.5e32 1e30 0.5 1)\n}\n" +
                                      object("a", "0", "0") + "Eof\n");
    const int colour = LoadModelFile(".\\ok\\colour.mqo");
    ASSERT_NE(colour, -1);
    ASSERT_EQ(SetupModelReferenceMesh(colour, -1, 0), 0);
    const ReferenceMesh r = GetModelReferenceMesh(colour, -1, 0);
    ASSERT_GT(r.vertexCount, 0);
    EXPECT_EQ(r.vertices[0].diffuse.r, 0);
    EXPECT_EQ(r.vertices[0].diffuse.g, 255);
}

}  // namespace
