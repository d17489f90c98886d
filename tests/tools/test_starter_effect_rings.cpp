// The effect models the game draws centred on the heroine or at a spot's feet: placed as the
// game places them, the style change's halo and the lunge's shock rings circle her and never
// cover her body, and the markers under warps, talk spots and save points lie flat round them
// (drawn without depth writes, anything standing would show through the scene).
#include <gtest/gtest.h>

#include "make-starter-data/world_models.h"
#include "platform/kit.h"
#include "support/temp_folder.h"

namespace {

// How the game draws each: the model, the mesh, the scale across and high, and the height of
// its base above her feet (the style change draws its halo twice, at 200 and at 120; the
// markers stand 2 above the spot's floor).
struct RingDraw {
    const char* path;
    int mesh;
    float across, high, above;
};
constexpr RingDraw kRingDraws[] = {
    {".\\efect\\buki3.mqo", 15, 0.5f, 0.5f, 200.0f},
    {".\\efect\\buki3.mqo", 15, 0.5f, 0.5f, 120.0f},
    {".\\efect\\waza_m.mqo", 11, 1.5f, 1.5f, 100.0f},
    {".\\efect\\waza_m.mqo", 12, 1.5f, 1.5f, 100.0f},
    {".\\efect\\buki2.mqo", 0, 0.4f, 0.4f, 2.0f},  // a warp
    {".\\efect\\buki2.mqo", 1, 0.4f, 0.4f, 2.0f},  // a save point
    {".\\efect\\buki2.mqo", 3, 0.4f, 0.4f, 2.0f},  // a talk spot, a shop
    {".\\efect\\buki2.mqo", 4, 0.4f, 0.4f, 2.0f},  // a warp to nowhere
    {".\\efect\\buki2.mqo", 5, 0.4f, 0.4f, 2.0f},  // a staged warp
};

TEST(StarterEffectRings, DrawnOnTheHeroineOrAtASpotTheyAreThinRingsThatLeaveHerInSight) {
    TempFolder folder;
    ASSERT_TRUE(WriteStarterModels(folder.path().string()));
    SetGameFolder(folder.path().string().c_str());
    for (const RingDraw& d : kRingDraws) {
        SCOPED_TRACE(std::string(d.path) + " mesh " + std::to_string(d.mesh));
        const int model = LoadModelFile(d.path);
        ASSERT_NE(model, -1);
        ASSERT_LT(d.mesh, GetModelMeshCount(model));
        SetModelScale(model, Vec3{d.across, d.high, d.across});
        SetModelPosition(model, Vec3{0.0f, d.above, 0.0f});
        const int frame = GetModelMeshFrame(model, d.mesh);
        // A thin band: at most 20 world units high as drawn, and wider than she is.
        const Vec3 lo = GetModelMeshBoundsCorner(model, d.mesh, 0), hi = GetModelMeshBoundsCorner(model, d.mesh, 1);
        EXPECT_LE((hi.y - lo.y) * d.high, 20.0f);
        EXPECT_GE((hi.x - lo.x) * d.across, 150.0f);
        // Her body (feet to head, 35 either side of her axis) touches none of it.
        SetupModelCollision(model, frame);
        CollisionResultList body = CollideModelWithCapsule(model, frame, Vec3{0, 0, 0}, Vec3{0, 190, 0}, 35.0f);
        EXPECT_EQ(body.count, 0);
        FreeCollisionResultList(&body);
        DeleteModel(model);
    }
    SetGameFolder(nullptr);
}

}  // namespace
