// Importing in a child process: what crosses the pipe, and a child that dies.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/internal/import_in_child.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace {

using namespace kit_internal;

// One of everything an importer fills, every value different.
bool FillModel(const std::string& path, ModelData& out) {
    out = ModelData{};
    FrameData root, arm;
    root.name = "Root";
    arm.name = path;   // shows that the child was given the path
    arm.parent = 0;
    arm.fileLocal.m[3][1] = 12.5f;
    out.frames = {root, arm};
    MeshData mesh;
    mesh.frame = 1;
    mesh.material = 1;
    mesh.positions = {Vec3{1, 2, 3}, Vec3{4, 5, 6}, Vec3{7, 8, -9}};
    mesh.normals = {Vec3{0, 0, -1}, Vec3{0, 1, 0}, Vec3{1, 0, 0}};
    mesh.uvs = {0, 0.25f, 0.5f, 0.75f, 1, 1};
    mesh.indices = {0, 2, 1};
    SkinBone bone;
    bone.frame = 1;
    bone.offset.m[3][0] = -100;
    mesh.bones = {bone};
    mesh.boneIndex.assign(12, 0);
    mesh.boneWeight = {1, 0, 0, 0, 0.5f, 0, 0, 0, 0.25f, 0, 0, 0};
    out.meshes = {mesh};
    MaterialData red, blue;
    red.name = "Red";
    red.diffuse = ColorF{1, 0, 0, 0.5f};
    blue.name = "青";
    blue.ambient = ColorF{0.1f, 0.2f, 0.3f, 1};
    blue.specular = ColorF{0.4f, 0.5f, 0.6f, 1};
    blue.emissive = ColorF{0.7f, 0.8f, 0.9f, 1};
    blue.power = 5;
    blue.texture = 0;
    out.materials = {red, blue};
    TextureData tex;
    tex.file = "tex\\skin.png";
    out.textures = {tex};
    AnimClip walk;
    walk.name = "Walk";
    walk.totalTime = 10;
    AnimChannel ch;
    ch.frameName = "Arm";
    ch.position = {VecKey{0, Vec3{100, 0, 0}}, VecKey{10, Vec3{100, 50, 0}}};
    ch.rotation = {QuatKey{5, {0, 0.6f, 0, 0.8f}}};
    ch.scale = {VecKey{0, Vec3{1, 2, 1}}};
    walk.channels = {ch};
    out.anims = {walk, AnimClip{}};
    return true;
}

bool FailImport(const std::string&, ModelData&) { return false; }
bool FaultImport(const std::string&, ModelData&) {
    std::raise(SIGSEGV);
    return true;
}
bool AbortImport(const std::string&, ModelData&) { std::abort(); }
bool HangImport(const std::string&, ModelData&) {
    for (;;) pause();
}
bool SpinImport(const std::string&, ModelData&) {
    std::atomic<std::uint64_t> turns{0};
    for (;;) turns.fetch_add(1, std::memory_order_relaxed);
}
// A model whose message is 48 MB, far more than a small file can describe.
bool VastImport(const std::string& path, ModelData& out) {
    FillModel(path, out);
    out.meshes[0].positions.assign(std::size_t{4} << 20, Vec3{1, 2, 3});
    return true;
}

// Whether the test process has no child left, running or ended.
bool NoChildLeft() {
    int status = 0;
    return waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

TEST(ModelTransfer, WhatTheChildImportedArrivesWhole) {
    ModelData expected, got;
    FillModel("model.x", expected);
    ASSERT_TRUE(ImportInChildProcess("model.x", got, FillModel));
    EXPECT_EQ(EncodeImportedModel(got), EncodeImportedModel(expected));
    ASSERT_EQ(got.frames.size(), 2u);
    EXPECT_EQ(got.frames[1].name, "model.x");
    EXPECT_EQ(got.frames[1].parent, 0);
    EXPECT_EQ(got.frames[1].fileLocal.m[3][1], 12.5f);
    ASSERT_EQ(got.meshes.size(), 1u);
    EXPECT_EQ(got.meshes[0].positions[2].z, -9.0f);
    EXPECT_EQ(got.meshes[0].bones[0].offset.m[3][0], -100.0f);
    EXPECT_EQ(got.meshes[0].boneWeight[8], 0.25f);
    EXPECT_EQ(got.materials[1].name, "青");
    EXPECT_EQ(got.materials[1].emissive.g, 0.8f);
    EXPECT_EQ(got.materials[1].texture, 0);
    EXPECT_EQ(got.textures[0].file, "tex\\skin.png");
    ASSERT_EQ(got.anims.size(), 2u);
    EXPECT_EQ(got.anims[0].channels[0].rotation[0].q[3], 0.8f);
    EXPECT_EQ(got.anims[0].totalTime, 10.0f);
}

TEST(ModelTransfer, AFailedOrDeadChildGivesNoModel) {
    for (auto* import : {FailImport, FaultImport, AbortImport}) {
        ModelData got;
        EXPECT_FALSE(ImportInChildProcess("model.x", got, import));
    }
    ModelData again;   // and the next import still works
    EXPECT_TRUE(ImportInChildProcess("model.x", again, FillModel));
}

// An import that never ends is given up after its time, and the child is ended; without a
// time given, a small file's import is given up well before half a minute.
TEST(ModelTransfer, AChildThatNeverFinishesIsGivenUp) {
    ModelData got;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ImportInChildProcess("model.x", got, HangImport, 300));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // A child that spins is ended by its processor time, one that waits by the clock.
    for (auto* stall : {SpinImport, HangImport}) {
        start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ImportInChildProcess("model.x", got, stall));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
    ModelData again;
    EXPECT_TRUE(ImportInChildProcess("model.x", again, FillModel, 300));
}

// Where no child process can be made (out of descriptors for the pipe, out of processes for
// the fork) the load fails instead of importing in the game's own process, where the importer's
// fault would end the game. Run as an ordinary user: root may make processes past the limit.
TEST(ModelTransfer, WithoutAChildProcessTheLoadFailsAndTheGameGoesOn) {
    for (const int limit : {RLIMIT_NOFILE, RLIMIT_NPROC}) {
        const int result = RunAsOrdinaryUser([limit] {
            const rlimit none{0, 0};
            if (setrlimit(limit, &none) != 0) return 1;
            ModelData got;
            if (ImportInChildProcess("model.x", got, FaultImport)) return 2;  // a fault here ends this process
            return ImportInChildProcess("model.x", got, FillModel) ? 3 : 0;
        });
        EXPECT_EQ(result, 0) << (limit == RLIMIT_NOFILE ? "no descriptors" : "no processes");
    }
}

// The message is bounded by what the file can describe and checked as it arrives: a child
// that sends far more is refused, and one whose import ends (or is given up) is reaped before
// the load returns, so no ended child stays for the rest of the run.
TEST(ModelTransfer, AMessagePastWhatTheFileCanHoldIsRefusedAndEveryChildIsReaped) {
    ASSERT_LT(ImportMessageLimit(0), std::size_t{48} << 20);
    const struct {
        bool (*import)(const std::string&, ModelData&);
        bool loads;
    } cases[] = {{FillModel, true}, {FailImport, false}, {FaultImport, false}, {HangImport, false}, {VastImport, false}};
    for (const auto& c : cases) {
        ModelData got;
        EXPECT_EQ(ImportInChildProcess("model.x", got, c.import, 300), c.loads);
        EXPECT_TRUE(NoChildLeft());
    }
    // The limit grows with the file: the same model from a file large enough to describe it loads.
    TempFolder folder;
    const auto big = folder.write("big.x", "");
    std::filesystem::resize_file(big, std::size_t{1} << 20);
    ModelData got;
    EXPECT_TRUE(ImportInChildProcess(big.string(), got, VastImport));
    EXPECT_EQ(got.meshes[0].positions.size(), std::size_t{4} << 20);
    EXPECT_TRUE(NoChildLeft());
}

// A message cut anywhere, with a byte too many, with a count past what follows (refused without
// memory sized by the count) or with a bone past the mesh's bones is refused.
TEST(ModelTransfer, ShortLongAndOvercountedMessagesAreRefused) {
    ModelData model;
    FillModel("model.x", model);
    const std::string message = EncodeImportedModel(model);
    ModelData out;
    ASSERT_TRUE(DecodeImportedModel(message, out));
    for (std::size_t cut = 0; cut < message.size(); ++cut)
        EXPECT_FALSE(DecodeImportedModel(std::string_view(message).substr(0, cut), out)) << cut;
    EXPECT_FALSE(DecodeImportedModel(message + '\0', out));
    // The frame count comes right after the 8-byte head.
    std::string overcounted = message;
    const std::uint64_t vast = std::uint64_t{1} << 60;
    std::memcpy(&overcounted[8], &vast, sizeof vast);
    EXPECT_FALSE(DecodeImportedModel(overcounted, out));
    // Skinning reads the bone a vertex names without a check: a message naming a bone the
    // mesh does not have comes from a child that went wrong.
    model.meshes[0].boneIndex[5] = 1;
    EXPECT_FALSE(DecodeImportedModel(EncodeImportedModel(model), out));
}

}  // namespace
