// Drops, particles and markers: full pools, coins falling and cashed in near the heroine,
// landing on a floor, the room bounds, fragments, item boxes at their caps, crediting every
// drop at once, particle lifetimes by kind, the kind changes, and the ambient motes.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/collected_drops.h"
#include "combat/combat_state.h"
#include "combat/drops_particles.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "support/fixtures.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// Models and the game folder are global to the platform kit and outlive a test, so they are
// cleared along with the game state. The temporary folder is a member, which the test framework
// destroys only after TearDown has run.
class DropsParticles : public ::testing::Test {
protected:
    // The camera must look at the heroine because a coin collected out of its view gives no
    // notice. Tests that need another view set it again.
    void SetUp() override {
        DeleteAllModels();
        ResetGameState();
        FramePhase = 1.0f;
        PlayerFramePosition = Vec3{0.0f, 0.0f, 0.0f};
        // Looking along +z at the heroine's point from behind.
        SetCameraPositionAndTarget(Vec3{0.0f, 300.0f, -1000.0f}, Vec3{0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // The folder is set and the file written before loading, because the model path is relative to
    // the game folder. A failed ASSERT leaves only this helper, not the test that called it.
    void LoadFloor() {
        SetGameFolder(folder.path().string().c_str());
        folder.write("map/stage.mqo", kFloorStageMqo);
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        SetupModelCollision(AreaModelHandles.stage, -1);
    }
    // Writing the slot directly avoids the random toss of SpawnDrop. The drop starts at rest in a
    // known slot, so its path is repeatable.
    static void PutDrop(int d, std::int32_t kind, std::int32_t item, Vec3 at) {
        DropPool.kind[d] = kind;
        DropPool.item[d] = item;
        DropPool.x[d] = at.x;
        DropPool.y[d] = at.y;
        DropPool.z[d] = at.z;
        DropPool.vx[d] = DropPool.vy[d] = DropPool.vz[d] = 0.0f;
    }
    static int NoticeCount(std::int32_t id) {
        int n = 0;
        for (int i = 0; i < kHudNoticeSlots; ++i) n += HudNotices.id[i] == id ? 1 : 0;
        return n;
    }
    TempFolder folder;
};

// The extra objects have kinds other than those filling the pools, so an overwritten slot would
// show up. No update pass runs in between, so nothing can age out and free a slot.
TEST_F(DropsParticles, FullPoolsDropTheNewObject) {
    for (int i = 0; i < kDropSlots; ++i) SpawnDrop(1, 0, 50000.0f, 0, 1);
    for (int i = 0; i < kParticleSlots; ++i) SpawnParticle(999, 0, 0, 0);
    for (int i = 0; i < kMarkerSlots; ++i) SpawnMarker(2, 0, 0, 0);
    SpawnDrop(21, 1, 1, 1, 5);
    SpawnParticle(1, 1, 1, 1);
    SpawnMarker(3, 1, 1, 1);
    for (int i = 0; i < kDropSlots; ++i) EXPECT_EQ(DropPool.kind[i], 1);
    for (int i = 0; i < kParticleSlots; ++i) EXPECT_EQ(ParticlePool.kind[i], 999);
    for (int i = 0; i < kMarkerSlots; ++i) EXPECT_EQ(MarkerPool.kind[i], 2);
}

// The toss is random, so twenty drops are checked against its limits: sideways from -4 to 3 on x
// and z, and upward from 16 to 31.
TEST_F(DropsParticles, SpawnedDropsAreTossedUp) {
    for (int i = 0; i < 20; ++i) SpawnDrop(1, 0, 0, 0, 10);
    for (int d = 0; d < 20; ++d) {
        EXPECT_GE(DropPool.vx[d], -4.0f);
        EXPECT_LE(DropPool.vx[d], 3.0f);
        EXPECT_GE(DropPool.vy[d], 16.0f);
        EXPECT_LE(DropPool.vy[d], 31.0f);
        EXPECT_GE(DropPool.vz[d], -4.0f);
        EXPECT_LE(DropPool.vz[d], 3.0f);
    }
}

TEST_F(DropsParticles, CoinAboveHerHeadIsCollectedOnlyOnceItComesDown) {
    Money = 1000;
    // The coin is about 316 from her, inside the reach from the first pass, so height alone delays
    // the pick-up.
    PutDrop(0, 1, 50, Vec3{0.0f, 300.0f, 100.0f});  // within 400, but above her y + 20
    int frames = 0;
    while (DropPool.kind[0] != 0 && frames < 100) {
        // The height is read before the pass, because that pass may collect the coin and free the
        // slot.
        const float y = DropPool.y[0];
        UpdateDropPool();
        ++frames;
        if (DropPool.kind[0] != 0) EXPECT_EQ(Money, 1000);
        else EXPECT_LT(y, 20.0f);  // collected when it was below her y + 20
    }
    EXPECT_EQ(DropPool.kind[0], 0);
    EXPECT_EQ(Money, 1050);
    EXPECT_EQ(SoundEffectRequest, 43);
    EXPECT_EQ(NoticeCount(203), 1);  // the sprite of a 50-yen coin
}

TEST_F(DropsParticles, CoinNoticeOnlyForACoinInFrontOfTheCamera) {
    SetCameraPositionAndTarget(Vec3{0.0f, 300.0f, 1000.0f}, Vec3{0.0f, 0.0f, 5000.0f});  // looking away
    PutDrop(0, 2, 500, Vec3{0.0f, 0.0f, 100.0f});
    UpdateDropPool();
    // The money is credited although the camera looks away; only the notice is left out.
    EXPECT_EQ(Money, 500);
    EXPECT_EQ(NoticeCount(205), 0);
    // A coin's notice number is 200 plus its sprite number: 500 yen has sprite 5 and would give
    // 205. A value that is not a coin, such as 7, gives 0.
    EXPECT_EQ(CoinSpriteOfValue(500), 5);
    EXPECT_EQ(CoinSpriteOfValue(5), 1);
    EXPECT_EQ(CoinSpriteOfValue(7), 0);
}

TEST_F(DropsParticles, DropBouncesOnTheFloorUntilTheReboundIsSmallAndStaysInTheRoom) {
    LoadFloor();
    PlayerFramePosition = Vec3{20000.0f, 0.0f, 20000.0f};  // out of reach
    RoomLimits[3] = 2000.0f;  // x from -2000
    RoomLimits[5] = 1500.0f;  // to 1500
    // The drop starts 100 short of the limit and moves 20 per pass, so without the bound it would
    // leave the room after about five passes.
    PutDrop(0, 1, 10, Vec3{1400.0f, 200.0f, 0.0f});
    DropPool.vx[0] = 20.0f;
    DropPool.vy[0] = 8.0f;
    int frames = 0;
    int bounces = 0;
    float lastVy = DropPool.vy[0];
    while (DropPool.kind[0] == 1 && frames < 500) {
        UpdateDropPool();
        ++frames;
        // A bounce is a change from falling to rising between two passes. The final landing sets
        // the speed to 0 and is therefore not counted.
        if (lastVy < 0.0f && DropPool.vy[0] > 0.0f) ++bounces;
        lastVy = DropPool.vy[0];
        EXPECT_LE(DropPool.x[0], 1500.0f);
    }
    // Kind 2 is the resting form of kind 1: the drop lies exactly on the floor with no vertical
    // speed left.
    EXPECT_EQ(DropPool.kind[0], 2);
    EXPECT_GE(bounces, 2);
    EXPECT_FLOAT_EQ(DropPool.y[0], 0.0f);
    EXPECT_FLOAT_EQ(DropPool.x[0], 1500.0f);
    EXPECT_FLOAT_EQ(DropPool.vy[0], 0.0f);
    // A landed drop no longer moves.
    const float x = DropPool.x[0];
    UpdateDropPool();
    EXPECT_FLOAT_EQ(DropPool.x[0], x);
}

TEST_F(DropsParticles, HundredAndFirstFragmentMakesASkillPoint) {
    SkillFragments = 100;
    PutDrop(0, 12, 0, Vec3{0.0f, 0.0f, 0.0f});
    UpdateDropPool();
    // The new fragment makes 101. A hundred of them are exchanged for one skill point and one
    // remains.
    EXPECT_EQ(SkillFragments, 1);
    EXPECT_EQ(SkillPoints, 1);
    EXPECT_EQ(NoticeCount(410), 1);
    EXPECT_EQ(NoticeCount(301), 1);
    EXPECT_EQ(ItemPanelSlide, -2);
    // At the cap the points stay at 999.
    SkillFragments = 100;
    SkillPoints = 999;
    // Slot 0 was freed by the first pick-up, so the second fragment can be put there again.
    PutDrop(0, 12, 0, Vec3{0.0f, 0.0f, 0.0f});
    UpdateDropPool();
    EXPECT_EQ(SkillPoints, 999);
}

// The item number tells the sort of content: 12 is card 12, 103 is consumable 3, 1007 is equipment
// 7, and 500 falls in none of the ranges. The notice carries the number within its sort, and it
// appears even when the stock is full and nothing is added.
TEST_F(DropsParticles, ItemBoxesCreditTheirContentsWithANoticeEvenAtTheCap) {
    struct Case { const char* name; std::int32_t item; std::int32_t notice; std::int32_t param; };
    const Case cases[] = {
        {"card at 99", 12, 400, 12},
        {"consumable at 10", 103, 406, 3},
        {"equipment owned", 1007, 405, 7},
        {"new equipment", 1009, 405, 9},
        {"nothing", 500, 0, 0},
    };
    OwnedCardCounts[12] = 99;
    ItemCounts[3] = 10;
    OwnedEquipment[0] = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Notices stay in their slots between cases, so they are emptied to make slot 0 belong to
        // the box just opened.
        HudNotices = {};
        PutDrop(0, 22, c.item, Vec3{100.0f, 0.0f, 0.0f});
        UpdateDropPool();
        EXPECT_EQ(DropPool.kind[0], 0);
        if (c.notice != 0) {
            EXPECT_EQ(HudNotices.id[0], c.notice);
            EXPECT_EQ(HudNotices.param[0], c.param);
        } else {
            EXPECT_EQ(HudNotices.id[0], 0);
        }
    }
    EXPECT_EQ(OwnedCardCounts[12], 99);
    EXPECT_EQ(ItemCounts[3], 10);
    EXPECT_EQ(OwnedEquipment[0], 7);
    // The new piece goes into the first free entry, while the one already owned is not entered a
    // second time.
    EXPECT_EQ(OwnedEquipment[1], 9);
    EXPECT_EQ(OwnedEquipment[2], 0);
}

// The drops lie in scattered slots far out of reach, both falling and landed, so neither distance
// nor state may matter. The coins add 100 and 5, and box item 101 adds one of consumable 1.
TEST_F(DropsParticles, ApplyCollectedDropsCreditsEveryDropWhereverItLies) {
    Money = 0;
    PutDrop(3, 1, 100, Vec3{90000.0f, 5000.0f, 0.0f});
    PutDrop(7, 2, 5, Vec3{-90000.0f, 0.0f, 0.0f});
    PutDrop(9, 11, 0, Vec3{0.0f, 0.0f, 90000.0f});
    PutDrop(20, 21, 101, Vec3{0.0f, 0.0f, -90000.0f});
    ApplyCollectedDrops();
    for (int d = 0; d < kDropSlots; ++d) EXPECT_EQ(DropPool.kind[d], 0);
    EXPECT_EQ(Money, 105);
    EXPECT_EQ(SkillFragments, 1);
    EXPECT_EQ(ItemCounts[1], 1);
    EXPECT_EQ(NoticeCount(406), 1);
    EXPECT_EQ(NoticeCount(201) + NoticeCount(204), 0);  // no coin notices
    EXPECT_EQ(SoundEffectRequest, 0);
}

TEST_F(DropsParticles, ParticlesAgeOutByKind) {
    struct Case { std::int32_t kind; int passes; };
    const Case cases[] = {
        {1, 16}, {9, 16}, {10, 12}, {55, 12}, {70, 40}, {380, 40}, {80, 40}, {109, 30},
        {150, 20}, {139, 12}, {184, 20}, {240, 20}, {376, 30}, {330, 120}, {331, 360},
        {372, 120}, {190, 30}, {210, 30}, {220, 90}, {170, 5 * 65},
    };
    // The pass that frees the slot is counted too, so kind 1 is gone in its 16th pass. The pool is
    // emptied for each case to keep the particle in slot 0, and the limit of 2000 ends the loop
    // for a kind that never ages out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ParticlePool = {};
        SpawnParticle(c.kind, 0.0f, 1000.0f, 0.0f);
        int passes = 0;
        while (ParticlePool.kind[0] != 0 && passes < 2000) {
            UpdateParticlePool();
            ++passes;
        }
        EXPECT_EQ(passes, c.passes);
    }
}

TEST_F(DropsParticles, ParticleKindChangesAndUnknownKindsStay) {
    SpawnParticle(215, 0.0f, 100.0f, 0.0f);
    for (int pass = 0; pass < 30; ++pass) UpdateParticlePool();
    // After 30 passes the particle turns into kind 5, 200 higher than it started. Its age goes
    // back to 0, so the new kind begins its own lifetime.
    EXPECT_EQ(ParticlePool.kind[0], 5);
    EXPECT_EQ(ParticlePool.age[0], 0);
    EXPECT_FLOAT_EQ(ParticlePool.y[0], 300.0f);

    // The changed particle still holds slot 0, so this one lands in slot 1. A kind without a
    // lifetime keeps its slot for good, which is also why it serves to fill the pool in the test
    // of full pools.
    SpawnParticle(999, 0.0f, 0.0f, 0.0f);
    for (int pass = 0; pass < 1000; ++pass) UpdateParticlePool();
    EXPECT_EQ(ParticlePool.kind[1], 999);

    // The heroine-following kinds are held while she stays in those states.
    ParticlePool = {};
    PlayerRecord.pl_State = 134;
    SpawnParticle(189, 0.0f, 0.0f, 0.0f);
    for (int pass = 0; pass < 100; ++pass) UpdateParticlePool();
    EXPECT_EQ(ParticlePool.kind[0], 189);
}

// Some kinds take their start values from the game state at the moment they are spawned, so the
// globals are set first. No update pass runs before the checks.
TEST_F(DropsParticles, StartValuesByKind) {
    ahhb = 123;
    FramePhase = 10.0f;
    EnemySlots.angle[0] = 30.0f;
    SpawnParticle(210, 0, 0, 0);
    SpawnParticle(190, 0, 0, 0);
    SpawnParticle(376, 0, 0, 0);
    SpawnParticle(170, 0, 0, 0);
    EXPECT_FLOAT_EQ(ParticlePool.vx[0], 123.0f);
    EXPECT_FLOAT_EQ(ParticlePool.vx[1], 60.0f);
    EXPECT_FLOAT_EQ(ParticlePool.vx[2], 150.0f);
    EXPECT_FLOAT_EQ(ParticlePool.vy[3], 1.0f);
}

TEST_F(DropsParticles, MoteFarBehindTheCameraIsRecycledNearTheHeroine) {
    PlayerFramePosition = Vec3{1000.0f, 0.0f, 2000.0f};
    SetCameraPositionAndTarget(Vec3{1000.0f, 300.0f, 1000.0f}, Vec3{1000.0f, 0.0f, 5000.0f});
    // The mote is 5000 behind her and 4000 behind the camera, and kind 101 with age 255 is fully
    // faded in.
    SpawnParticle(101, 1000.0f, 300.0f, -3000.0f);  // behind the camera, 5000 away on z
    ParticlePool.age[0] = 255;
    FramePhase = 14.0f;
    UpdateParticlePool();
    EXPECT_EQ(ParticlePool.kind[0], 101);  // only phase 15 checks
    FramePhase = 15.0f;
    UpdateParticlePool();
    // Faded out at once (age 0 - 8) and a new one fades in near her.
    EXPECT_EQ(ParticlePool.kind[0], 100);
    // The new place is a random step on a grid around her: x from -5000 to 6500 in steps of 500, z
    // from -400 to 4200 in steps of 200.
    EXPECT_GE(ParticlePool.x[0], 1000.0f - 12 * 500.0f);
    EXPECT_LE(ParticlePool.x[0], 1000.0f + 11 * 500.0f);
    EXPECT_GE(ParticlePool.z[0], 2000.0f - 12 * 200.0f);
    EXPECT_LE(ParticlePool.z[0], 2000.0f + 11 * 200.0f);
    EXPECT_GE(ParticlePool.y[0], 100.0f);
}

TEST_F(DropsParticles, MarkersLastSixHundredFrames) {
    SpawnMarker(3, 1.0f, 2.0f, 3.0f);
    for (int frame = 0; frame < 600; ++frame) UpdateMarkerPool();
    EXPECT_EQ(MarkerPool.kind[0], 3);
    // The marker survives 600 passes and is removed by the 601st.
    UpdateMarkerPool();
    EXPECT_EQ(MarkerPool.kind[0], 0);
}

}  // namespace
