// Damaged models, from a file or from an import child's message: each is finished and used as
// the game uses one (posed, its collision grid built and asked) without reading past what it
// holds or taking memory out of proportion to what it holds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/internal/model_data.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "support/temp_folder.h"

namespace {

using namespace kit_internal;

// Finishes the model, registers it, plays its first motion at a few times and asks for every
// frame's matrix (which poses it), then frees it.
void FinishAndPose(std::unique_ptr<ModelData> data) {
    FinishModel(*data);
    const int model = RegisterModel(std::move(data));
    ASSERT_GE(model, 0);
    if (GetModelAnimCount(model) > 0) {
        const int attach = AttachModelAnim(model, 0);
        for (const float time : {0.0f, 0.5f, 1.0f, 1e9f}) {
            SetModelAnimTime(model, attach, time);
            for (int f = 0; f < GetModelFrameCount(model); ++f) GetModelFrameMatrix(model, f);
        }
    }
    DeleteModel(model);
}

// A model of one frame moved by one motion whose keys carry the times given.
std::unique_ptr<ModelData> MovedFrame(const std::vector<float>& times) {
    auto model = std::make_unique<ModelData>();
    model->frames.emplace_back();
    model->frames[0].name = "arm";
    AnimClip clip;
    clip.totalTime = 1;
    AnimChannel ch;
    ch.frameName = "arm";
    for (const float t : times) {
        ch.position.push_back(VecKey{t, Vec3{t, 0, 0}});
        ch.scale.push_back(VecKey{t, Vec3{1, 1, 1}});
        ch.rotation.push_back(QuatKey{t, {0, 0, 0, 1}});
    }
    clip.channels.push_back(ch);
    model->anims.push_back(clip);
    return model;
}

// Key times that are not numbers, or out of order, as a message may carry them: the motion's
// keys are searched by time, and a search that finds no key before the time must not step
// past the last one.
TEST(DamagedModels, MotionKeysOfAnyTimesPoseWithinTheirKeys) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> cases[] = {
        {nan, nan}, {nan, 0.5f, nan}, {0, nan}, {nan, 0}, {1, 0.25f, 0}, {0.75f, 0, 0.5f, 0.25f},
        {-inf, inf}, {inf, -inf, nan}, {0, 0, 0},
    };
    for (const std::vector<float>& times : cases) FinishAndPose(MovedFrame(times));
}

// Many large triangles over the same ground (a .mqo of three vertices and the same face
// again and again): each one lies in every cell of the model's collision grid, and the grid,
// finer the more triangles it holds, would list each triangle in each cell, so that the
// lists grew as the square of the faces (4,000 faces of a 110 KB file took 65 MB, 40,000
// took 7 GB). The grid's lists stay within a few entries a triangle, and every query still
// finds the triangles.
TEST(DamagedModels, OverlappingFacesKeepTheCollisionGridInProportion) {
    TempFolder folder;
    SetGameFolder(folder.path().string().c_str());
    struct Case {
        int faces, divX, divY, divZ;
    };
    const Case cases[] = {{4000, 8, 4, 8}, {3000, 256, 256, 256}, {20, 1, 1, 1}};
    for (const Case& c : cases) {
        std::string text = "Metasequoia Document\nFormat Text Ver 1.0\n\nObject \"ground\" {\n\tvertex 3 {\n"
                           "\t\t-1000 0 -1000\n\t\t0 2000 1000\n\t\t1000 0 -1000\n\t}\n\tface " +
                           std::to_string(c.faces) + " {\n";
        for (int f = 0; f < c.faces; ++f) text += "\t\t3 V(0 1 2)\n";
        text += "\t}\n}\nEof\n";
        folder.write("map/ground.mqo", text);
        const int model = LoadModelFile(".\\map\\ground.mqo");
        ASSERT_GE(model, 0);
        ASSERT_EQ(SetupModelCollision(model, -1, c.divX, c.divY, c.divZ), 0);
        const CollisionGrid& grid = *FindModel(model)->collision[0];
        ASSERT_EQ(grid.triangles.size(), static_cast<std::size_t>(c.faces));
        EXPECT_LE(grid.cellItems.size(), std::max<std::size_t>(grid.triangles.size() * 16, std::size_t{1} << 20))
            << c.faces << " faces";
        const CollisionLineResult hit = CollideModelWithLine(model, -1, Vec3{0, 3000, 0}, Vec3{0, -3000, 0});
        EXPECT_TRUE(hit.hit) << c.faces << " faces";
        CollisionResultList near = CollideModelWithSphere(model, -1, Vec3{0, 1000, 0}, 10.0f);
        EXPECT_EQ(near.count, c.faces);
        FreeCollisionResultList(&near);
        DeleteModel(model);
    }
    SetGameFolder(nullptr);
}

// A motion of as many channels as its model has frames (a file of a few megabytes): each
// channel is matched to the first frame of its name when the model is finished, and again to
// another model's frames when the motion is attached to it, without comparing every channel
// with every frame.
TEST(DamagedModels, AMotionOfManyChannelsOverManyFramesIsMatchedByName) {
    constexpr int kFrames = 100000;
    const auto make = [] {
        auto model = std::make_unique<ModelData>();
        AnimClip clip;
        clip.totalTime = 1;
        for (int f = 0; f < kFrames; ++f) {
            model->frames.emplace_back();
            model->frames.back().name = "frame" + std::to_string(f);
            AnimChannel ch;
            // Channel c moves frame kFrames - 11 - c; the last ten name no frame.
            ch.frameName = "frame" + std::to_string(f < kFrames - 10 ? kFrames - 11 - f : kFrames + f);
            clip.channels.push_back(ch);
        }
        model->frames[7].name = model->frames[3].name;
        model->anims.push_back(clip);
        return model;
    };
    auto source = make();
    auto target = make();
    FinishModel(*source);
    FinishModel(*target);
    const std::vector<AnimChannel>& channels = source->anims[0].channels;
    EXPECT_EQ(channels[0].frame, kFrames - 11);
    EXPECT_EQ(channels[kFrames - 14].frame, 3);   // names frame3, as frame 7 does now
    EXPECT_EQ(channels[kFrames - 18].frame, -1);  // names frame7, which no frame is called now
    EXPECT_EQ(channels[kFrames - 1].frame, -1);
    const int from = RegisterModel(std::move(source));
    const int onto = RegisterModel(std::move(target));
    ASSERT_GE(from, 0);
    ASSERT_GE(onto, 0);
    const int attach = AttachModelAnim(onto, 0, from, 1);
    ASSERT_GE(attach, 0);
    const std::vector<int>& matched = FindModel(onto)->attach[attach].channelFrames;
    ASSERT_EQ(matched.size(), static_cast<std::size_t>(kFrames));
    EXPECT_EQ(matched[0], kFrames - 11);
    EXPECT_EQ(matched[kFrames - 14], 3);
    EXPECT_EQ(matched[kFrames - 18], -1);
    EXPECT_EQ(matched[kFrames - 1], -1);
    DeleteModel(onto);
    DeleteModel(from);
}

}  // namespace
