// The effect models the game draws centred on the heroine or at a spot's feet: placed as the
// game places them, the style change's halo and the lunge's shock rings circle her and never
// cover her body, and the markers under warps, talk spots and save points lie flat round them
// (drawn without depth writes, anything standing would show through the scene).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "make-starter-data/world/models.h"
#include "platform/kit.h"
#include "support/temp_folder.h"

namespace {

// The faces of the model's frame that touch her body as it stands at the origin: feet to head,
// 35 either side of her axis.
int PartsTouchingHerBody(int model, int frame) {
    SetupModelCollision(model, frame);
    CollisionResultList body = CollideModelWithCapsule(model, frame, Vec3{0, 0, 0}, Vec3{0, 190, 0}, 35.0f);
    const int count = body.count;
    FreeCollisionResultList(&body);
    return count;
}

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
        // Her body touches none of it.
        EXPECT_EQ(PartsTouchingHerBody(model, frame), 0);
        DeleteModel(model);
    }
    SetGameFolder(nullptr);
}

// The effects of the fights, as the game draws them (the scale as drawn at its largest or its
// resting size, the base above the point it is drawn at): each a thin glowing shape, seen (at
// least `minAcross` wide) and never a slab over the view (at most `maxAcross` wide and
// `maxHigh` high, 30 unless told); those drawn on the heroine (`onHer`) leave her body clear.
struct EffectDraw {
    const char* path;
    int mesh;
    float scale, above, minAcross, maxAcross;
    bool onHer;
    float maxHigh = 30.0f;
};
constexpr EffectDraw kEffectDraws[] = {
    {".\\efect\\buki3.mqo", 18, 0.5f, -16.0f, 60.0f, 200.0f, false},    // a returning or straight card
    {".\\efect\\buki3.mqo", 19, 2.0f, -16.0f, 150.0f, 400.0f, false},   // the spiral spark's burst
    {".\\efect\\buki3.mqo", 20, 2.0f, 0.0f, 250.0f, 500.0f, false},     // the slow sweeper at its widest
    {".\\efect\\buki3.mqo", 20, 4.0f, 0.0f, 500.0f, 1000.0f, false},    // the blast as it starts
    {".\\efect\\buki3.mqo", 21, 2.0f, 0.0f, 250.0f, 600.0f, false},     // the fast sweeper
    {".\\efect\\buki3.mqo", 22, 1.0f, 2.0f, 300.0f, 800.0f, true},      // the wind square under her
    {".\\efect\\buki3.mqo", 23, 1.0f, 2.0f, 250.0f, 800.0f, true},
    {".\\efect\\buki3.mqo", 24, 3.0f, 202.0f, 600.0f, 1600.0f, true},   // the earth square, first
    {".\\efect\\buki3.mqo", 24, 1.5f, 202.0f, 300.0f, 800.0f, true},    // and last
    {".\\efect\\waza_m.mqo", 17, 2.0f, 500.0f, 150.0f, 500.0f, false},  // the low wave's four beats
    {".\\efect\\waza_m.mqo", 18, 2.0f, 500.0f, 150.0f, 500.0f, false},
    {".\\efect\\waza_m.mqo", 19, 2.0f, 500.0f, 150.0f, 500.0f, false},
    {".\\efect\\waza_m.mqo", 20, 2.0f, 500.0f, 150.0f, 500.0f, false},
    {".\\efect\\waza_m.mqo", 21, 1.0f, 0.0f, 150.0f, 600.0f, true},     // the spinning rings
    {".\\efect\\waza_m.mqo", 22, 1.0f, 0.0f, 150.0f, 600.0f, true},
    {".\\efect\\waza_m.mqo", 23, 1.0f, 0.0f, 150.0f, 600.0f, true},     // the arousal rings
    {".\\efect\\waza_m.mqo", 24, 1.0f, 0.0f, 150.0f, 600.0f, true},
    {".\\efect\\waza_m.mqo", 25, 1.0f, 2.0f, 100.0f, 400.0f, true},     // the bow's charge glow
    {".\\efect\\waza_m.mqo", 26, 2.0f, 0.0f, 150.0f, 600.0f, true},     // the swirl that follows her
    {".\\efect\\buki4.mqo", 11, 9.5f, 200.0f, 800.0f, 2400.0f, true, 150.0f},  // the whirl (the scarlet sword's sweep)
    {".\\efect\\buki4.mqo", 12, 9.5f, 200.0f, 600.0f, 2400.0f, true, 150.0f},
    {".\\efect\\buki4.mqo", 11, 2.0f, 200.0f, 150.0f, 600.0f, true},    // the small whirl of a counter
    {".\\efect\\buki4.mqo", 12, 2.0f, 200.0f, 100.0f, 600.0f, true},
    {".\\efect\\buki4.mqo", 9, 9.5f, 0.0f, 800.0f, 2400.0f, true},    // the gust at its widest
    {".\\efect\\buki4.mqo", 10, 9.5f, 0.0f, 600.0f, 2400.0f, true},
    {".\\efect\\buki4.mqo", 0, 2.0f, 0.0f, 150.0f, 600.0f, false},   // a flare
    {".\\efect\\buki4.mqo", 4, 3.0f, 2.0f, 300.0f, 1200.0f, true},   // the summoning and warp sigils
    {".\\efect\\buki4.mqo", 5, 3.0f, 2.0f, 300.0f, 1200.0f, true},
    {".\\efect\\buki4.mqo", 8, 2.0f, 2.0f, 200.0f, 800.0f, true},    // the warning sigil where a blow will fall
    {".\\efect\\buki3.mqo", 6, 0.5f, 0.0f, 300.0f, 600.0f, true},    // the walls' bases under her spin
    {".\\efect\\buki3.mqo", 5, 0.5f, 0.0f, 300.0f, 600.0f, true},
    {".\\efect\\buki3.mqo", 1, 0.5f, 0.0f, 250.0f, 450.0f, true, 200.0f},  // and their shards, risen
    {".\\efect\\buki3.mqo", 4, 0.5f, 0.0f, 250.0f, 450.0f, true, 200.0f},
    {".\\efect\\buki3.mqo", 9, 0.5f, 2.0f, 400.0f, 800.0f, false},   // the purifying seal, as it starts
    {".\\efect\\buki3.mqo", 9, 0.75f, 2.0f, 600.0f, 1200.0f, false},  // and the stronger card's
    {".\\efect\\buki3.mqo", 10, 0.5f, 2.0f, 300.0f, 700.0f, false},
    {".\\efect\\buki3.mqo", 11, 3.0f, 8.0f, 700.0f, 1500.0f, false},  // the mark under the treant
    {".\\efect\\buki3.mqo", 11, 1.0f, 2.0f, 200.0f, 500.0f, true},    // the whirling hand she may stand on
    {".\\efect\\buki3.mqo", 12, 2.0f, -1000.0f, 1000.0f, 1600.0f, false},  // the shards' sky ring
    {".\\efect\\buki3.mqo", 13, 2.0f, -1000.0f, 700.0f, 1200.0f, false},
    {".\\efect\\buki3.mqo", 14, 2.0f, -16.0f, 100.0f, 300.0f, false},  // the spiral spark's glow
    {".\\efect\\waza_m.mqo", 1, 1.0f, 0.0f, 150.0f, 400.0f, true},   // the lunge from where it starts
    {".\\efect\\waza_m.mqo", 3, 1.0f, 0.0f, 300.0f, 600.0f, true},
    {".\\efect\\waza_m.mqo", 4, 1.0f, 0.0f, 450.0f, 800.0f, true},
    {".\\efect\\waza_m.mqo", 5, 1.0f, 0.0f, 350.0f, 800.0f, true},
    {".\\efect\\waza_m.mqo", 6, 4.0f, 200.0f, 400.0f, 800.0f, true, 80.0f},  // the large swirl round her
    {".\\efect\\waza_m.mqo", 16, 1.0f, 0.0f, 300.0f, 600.0f, true},  // the freezing card's frost
    // The burst a fallen enemy's slot is freed with, grown to 2 (a boss's shows meshes 1 and 3).
    {".\\efect\\gekihax.x", 0, 2.0f, 5.0f, 300.0f, 1200.0f, false, 500.0f},
    {".\\efect\\gekihax.x", 1, 2.0f, 5.0f, 400.0f, 1400.0f, false, 700.0f},
    {".\\efect\\gekihax.x", 2, 2.0f, 5.0f, 600.0f, 1400.0f, false},
    {".\\efect\\gekihax.x", 3, 2.0f, 5.0f, 600.0f, 1400.0f, false},
};

TEST(StarterEffectRings, TheFightsEffectsAreThinGlowingShapesOfTheirSizeAsDrawn) {
    TempFolder folder;
    ASSERT_TRUE(WriteStarterModels(folder.path().string()));
    SetGameFolder(folder.path().string().c_str());
    for (const EffectDraw& d : kEffectDraws) {
        SCOPED_TRACE(std::string(d.path) + " mesh " + std::to_string(d.mesh) + " at " + std::to_string(d.scale));
        const int model = LoadModelFile(d.path);
        ASSERT_NE(model, -1);
        if (d.mesh >= GetModelMeshCount(model)) {
            ADD_FAILURE() << "no such mesh";
            DeleteModel(model);
            continue;
        }
        SetModelScale(model, Vec3{d.scale, d.scale, d.scale});
        SetModelPosition(model, Vec3{0.0f, d.above, 0.0f});
        const Vec3 lo = GetModelMeshBoundsCorner(model, d.mesh, 0), hi = GetModelMeshBoundsCorner(model, d.mesh, 1);
        const float across = std::max(hi.x - lo.x, hi.z - lo.z) * d.scale;
        EXPECT_LE((hi.y - lo.y) * d.scale, d.maxHigh);
        EXPECT_GE(across, d.minAcross);
        EXPECT_LE(across, d.maxAcross);
        if (d.onHer) {
            const int frame = GetModelMeshFrame(model, d.mesh);
            EXPECT_EQ(PartsTouchingHerBody(model, frame), 0);
        }
        DeleteModel(model);
    }
    SetGameFolder(nullptr);
}

}  // namespace
