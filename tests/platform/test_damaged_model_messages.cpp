// Damaged import messages (what an import child sends back about a model file): each decodes
// or not, and a model made of what decodes is finished and used as the game uses one, without
// reading past what it holds. The cases are inputs the fuzz targets found, reduced.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/internal/import_in_child.h"
#include "platform/internal/model_data.h"
#include "platform/kit_model.h"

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
TEST(DamagedModelMessages, MotionKeysOfAnyTimesPoseWithinTheirKeys) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> cases[] = {
        {nan, nan}, {nan, 0.5f, nan}, {0, nan}, {nan, 0}, {1, 0.25f, 0}, {0.75f, 0, 0.5f, 0.25f},
        {-inf, inf}, {inf, -inf, nan}, {0, 0, 0},
    };
    for (const std::vector<float>& times : cases) FinishAndPose(MovedFrame(times));
}

}  // namespace
