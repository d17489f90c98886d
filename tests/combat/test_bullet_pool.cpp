// Enemy bullets: the full pool, aimed flight, the re-aiming bullet, orbit angle wrap, the
// rebound on the map, the heroine's shots, her guard, and the hits on her by attack type.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/bullet_pool.h"
#include "combat/combat_state.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "support/fixtures.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"

namespace {

// Tests spawn bullets into the global pool or write its slots, run UpdateBulletPool, and check the
// pool and the heroine's globals. A test that is not about hits on her sets PlayerHp to 0, which
// keeps bullets from hitting her and leaves their flight undisturbed.
class BulletPoolTest : public ::testing::Test {
protected:
    // Also called by hand inside a test loop, so it must be able to run more than once. Models are
    // kept outside the game state and need their own clean-up.
    void SetUp() override {
        DeleteAllModels();
        ResetGameState();
        FramePhase = 1.0f;
        PlayerFramePosition = Vec3{0.0f, 0.0f, 0.0f};
        PlayerHp = 100;
        PlayerMaxHp = 100;
    }
    void TearDown() override {
        DeleteAllModels();
        // The folder belongs to this fixture and goes away with it, so the global path must not go
        // on pointing there.
        SetGameFolder(nullptr);
    }
    // The order is fixed: the game folder is set first because the model path is relative to it,
    // the file must exist before it is loaded, and collision needs the loaded handle.
    void LoadFloor() {
        SetGameFolder(folder.path().string().c_str());
        folder.write("map/stage.mqo", kFloorStageMqo);
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        SetupModelCollision(AreaModelHandles.stage, -1);
    }
    // A bullet that stands still where it is put (a type without a set-up row).
    static void PutStill(int b, float x, float y, float z, std::int32_t damage, std::int32_t sub) {
        SpawnEnemyBullet(99, x, y, z, damage, 0, sub);
        ASSERT_EQ(BulletPool.kind[b], 99);
    }
    TempFolder folder;
};

// The other queen (kind 89 in slot 0) turns her own plain bullets (kind 1 of sub-kind 5) into
// homing ones of 2 within 1000 of her, except while her current entry is her fifth action.
TEST_F(BulletPoolTest, TheQueenTurnsHerPlainBulletsNearHerIntoHomingOnes) {
    // The first row is the one that turns; each later row changes one thing about it. At exactly
    // 1000 the bullet stays as it is, so the limit itself is outside.
    struct Case {
        const char* what;
        std::int32_t bossKind, entry, bulletKind, sub;
        float x;
        bool turns;
    };
    const Case cases[] = {{"near her", 89, 1, 1, 5, 990.0f, true},
                          {"too far", 89, 1, 1, 5, 1000.0f, false},
                          {"in her fifth action", 89, 5, 1, 5, 900.0f, false},
                          {"another sub-kind", 89, 1, 1, 0, 900.0f, false},
                          {"another bullet kind", 89, 1, 16, 5, 900.0f, false},
                          {"the first queen", 88, 1, 1, 5, 900.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A full reset for each row, since a bullet that has turned changes the sound request as
        // well as its slot.
        SetUp();
        PlayerFramePosition = Vec3{0.0f, 0.0f, 50000.0f};  // out of the bullets' way
        EnemySlots.kind[0] = c.bossKind;
        // Her current entry is found through attackIndex, so the value goes in column 2 and the
        // index points there.
        EnemySlots.attackTable[0][2] = c.entry;
        EnemySlots.attackIndex[0] = 2;
        BulletPool.kind[4] = c.bulletKind;
        BulletPool.subKind[4] = c.sub;
        BulletPool.damage[4] = 9;
        BulletPool.life[4] = 200;
        BulletPool.x[4] = c.x;
        BulletPool.y[4] = 100.0f;
        BulletPool.vy[4] = 0.0f;
        UpdateBulletPool();
        EXPECT_EQ(BulletPool.kind[4], c.turns ? 17 : c.bulletKind);
        EXPECT_EQ(BulletPool.subKind[4], c.turns ? 7 : c.sub);
        EXPECT_EQ(BulletPool.damage[4], c.turns ? 2 : 9);
        if (c.turns) {
            EXPECT_EQ(SoundEffectRequest, 18);
            // One frame of tolerance, so the test does not depend on whether the new life is
            // counted down in the frame that sets it.
            EXPECT_NEAR(BulletPool.life[4], 90, 1);
        }
    }
}

// The pool is filled with standing bullets, and one more spawn must overwrite none of them. Once
// slot 57 is free, the same spawn lands there, which shows that it was the lack of room that
// stopped it.
TEST_F(BulletPoolTest, TheSpawnAfterAFullPoolIsDropped) {
    PlayerHp = 0;
    for (int b = 0; b < kBulletSlots; ++b) SpawnEnemyBullet(99, 0, 0, 0, 1, 0, 0);
    // A copy of the whole pool, so that a changed position in any slot is noticed.
    const BulletPoolArrays before = BulletPool;
    SpawnEnemyBullet(1, 500.0f, 500.0f, 500.0f, 9, 0, 0);
    for (int b = 0; b < kBulletSlots; ++b) EXPECT_EQ(BulletPool.kind[b], 99);
    EXPECT_EQ(BulletPool.x, before.x);
    BulletPool.kind[57] = 0;
    SpawnEnemyBullet(1, 500.0f, 500.0f, 500.0f, 9, 0, 0);
    EXPECT_EQ(BulletPool.kind[57], 1);
}

// The life is 255: after 254 updates the bullet is still there, and the 255th ends it. The angle
// of 45 given here does not make it move.
TEST_F(BulletPoolTest, ABulletOfAKindWithoutARuleStandsForItsLifeAndEnds) {
    PlayerHp = 0;
    SpawnEnemyBullet(77, 10.0f, 20.0f, 30.0f, 1, 45, 0);
    for (int frame = 0; frame < 254; ++frame) UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 77);
    EXPECT_FLOAT_EQ(BulletPool.x[0], 10.0f);
    UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 0);
}

// The sideways speed is the distance over 30 frames, 300 / 30 = 10 toward her. The fall is a fixed
// 2.5 a frame and ignores her height, so after 30 frames the bullet is 75 lower, at 1925.
TEST_F(BulletPoolTest, AimedBulletReachesTheHeroinesXInThirtyFrames) {
    PlayerHp = 0;  // no hit, only the flight
    SpawnEnemyBullet(1, 300.0f, 2000.0f, 0.0f, 5, 0, 0);
    EXPECT_FLOAT_EQ(BulletPool.vx[0], -10.0f);
    for (int frame = 0; frame < 30; ++frame) UpdateBulletPool();
    EXPECT_NEAR(BulletPool.x[0], 0.0f, 1e-3);
    EXPECT_NEAR(BulletPool.y[0], 2000.0f - 30 * 2.5f, 1e-3);
    EXPECT_EQ(BulletPool.kind[0], 1);
}

TEST_F(BulletPoolTest, SpawnVelocitiesAreClampedOnlyAboveTheClampRow) {
    SpawnEnemyBullet(2, 45.0f * 100.0f, 0.0f, 0.0f, 1, 0, 0);    // (H - p) / 45 = -100 -> -60
    SpawnEnemyBullet(603, 45.0f * 100.0f, 0.0f, 0.0f, 1, 0, 0);  // clamped at 240 only
    EXPECT_FLOAT_EQ(BulletPool.vx[0], -60.0f);
    EXPECT_EQ(BulletPool.kind[1], 3);
    EXPECT_FLOAT_EQ(BulletPool.vx[1], -100.0f);
    // Speed along an aim angle a moves along (-cos a, sin a).
    SpawnEnemyBullet(16, 0, 0, 0, 1, 90, 0);
    // The cosine of 90 degrees is not exactly 0 in floating point, so these two need a tolerance.
    EXPECT_NEAR(BulletPool.vx[2], 0.0f, 1e-3);
    EXPECT_NEAR(BulletPool.vz[2], 60.0f, 1e-3);
    EXPECT_FLOAT_EQ(BulletPool.vy[2], -40.0f);
}

// It starts with life 120, so the 62nd test sees 120 - 61 = 59. There the life is raised again and
// the sound is played. The next 1000 updates are far more than 125, so it can survive them only if
// this keeps happening.
TEST_F(BulletPoolTest, HomingBulletNeverEndsByAge) {
    PlayerHp = 0;
    SpawnEnemyBullet(17, 0.0f, 50000.0f, 0.0f, 1, 0, 0);
    for (int frame = 0; frame < 62; ++frame) UpdateBulletPool();  // life 59 at the 62nd test
    EXPECT_EQ(BulletPool.life[0], 125);
    EXPECT_EQ(SoundEffectRequest, 37);
    for (int frame = 0; frame < 1000; ++frame) UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 17);
}

// The orbit angle is kept in timer. All three end 5 past a full turn, which fits steps of 6 from
// 359 and 10 from 355: 365 less 360.
TEST_F(BulletPoolTest, OrbitAnglesWrapPastTheirTop) {
    PlayerHp = 0;
    SpawnEnemyBullet(32, 0.0f, 30000.0f, 0.0f, 1, 359, 0);
    SpawnEnemyBullet(33, 0.0f, 30000.0f, 0.0f, 1, 359, 0);
    SpawnEnemyBullet(31, 0.0f, 30000.0f, 0.0f, 1, 355, 0);
    UpdateBulletPool();
    EXPECT_EQ(BulletPool.timer[0], 5);
    EXPECT_EQ(BulletPool.timer[1], 5);
    EXPECT_EQ(BulletPool.timer[2], 5);
}

TEST_F(BulletPoolTest, FallingDropReboundsFromTheMapAndEndsWhenTooSlow) {
    LoadFloor();
    PlayerHp = 0;
    SpawnEnemyBullet(15, 1000.0f, 5.0f, 1000.0f, 1, 0, 0);
    // The set-up gives this type a random sideways speed; clearing it makes the drop fall straight
    // down, so any sideways speed afterwards comes from the rebound.
    BulletPool.vx[0] = 0.0f;
    BulletPool.vz[0] = 0.0f;
    BulletPool.vy[0] = -9.0f;  // -10 when it meets the floor
    UpdateBulletPool();
    // The rebound returns a quarter of the speed: 10 down becomes 2.5 up. That is already too
    // slow, so the same update ends the bullet, yet its speeds can still be read from the freed
    // slot.
    EXPECT_FLOAT_EQ(BulletPool.vy[0], 2.5f);
    EXPECT_GE(BulletPool.vx[0], -8.0f);
    EXPECT_LE(BulletPool.vx[0], 7.0f);
    EXPECT_EQ(BulletPool.kind[0], 0);
    EXPECT_EQ(ParticlePool.kind[0], 11);
}

// The bullet is stopped in every row; what differs is the shot. Kinds 186 and 188 fly on, while
// 189, 190 and 43 are used up. With card 12 or 13 the shot also leaves a ring, which is a shot of
// its own.
TEST_F(BulletPoolTest, ShotsStopBulletsByKind) {
    PlayerHp = 0;
    struct Case { std::int32_t shot, card; bool shotSurvives; std::int32_t ring; };
    const Case cases[] = {
        {186, 0, true, 0}, {188, 0, true, 0}, {189, 0, false, 0}, {190, 0, false, 0},
        {189, 12, false, 152}, {190, 13, false, 151}, {43, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        ShotPool = {};
        BulletPool = {};
        ShotPool.kind[0] = c.shot;
        ShotPool.card[0] = c.card;
        ShotPool.x[0] = 100.0f;  // within 80 + 50 on each axis
        ShotPool.serial[0] = 5;
        PutStill(0, 0.0f, 0.0f, 0.0f, 1, 0);
        UpdateBulletPool();
        EXPECT_EQ(BulletPool.kind[0], 0);
        EXPECT_EQ(ShotPool.kind[0] == c.shot, c.shotSurvives);
        EXPECT_EQ(SoundEffectRequest, 10);
        int rings = 0;
        // The ring may be in any slot, so all are searched. The test for 0 comes first because
        // empty slots have kind 0 and would otherwise be counted as rings.
        for (int s = 0; s < kShotSlots; ++s) rings += c.ring != 0 && ShotPool.kind[s] == c.ring ? 1 : 0;
        EXPECT_EQ(rings, c.ring != 0 ? 1 : 0);
    }
    // A heavy bullet goes through the shots.
    ShotPool = {};
    BulletPool = {};
    ShotPool.kind[0] = 43;
    // Sub-kind -1 makes it heavy. Neither side is used up: shot and bullet both remain.
    PutStill(0, 0.0f, 0.0f, 0.0f, 1, -1);
    UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 99);
    EXPECT_EQ(ShotPool.kind[0], 43);
}

// The rows lie just inside or outside the reach: 500 with nothing carried, and 3 cards are enough
// for 799. With Arousal 999 is inside, but 1001 is not even with 5 cards, so the cards do not add
// to that reach. The sweeper itself is never used up.
TEST_F(BulletPoolTest, FastSweeperReachGrowsWithTheCarriedCards) {
    PlayerHp = 0;
    struct Case { std::int32_t carried; std::int32_t arousal; float distance; bool stops; };
    const Case cases[] = {
        {0, 0, 499.0f, true}, {0, 0, 501.0f, false}, {3, 0, 799.0f, true},
        {0, 1, 999.0f, true}, {5, 1, 1001.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        ShotPool = {};
        BulletPool = {};
        CardCollect.carried = c.carried;
        ArousalActive = c.arousal;
        ShotPool.kind[0] = 231;
        ShotPool.x[0] = c.distance;
        PutStill(0, 0.0f, 0.0f, 0.0f, 1, 0);
        UpdateBulletPool();
        EXPECT_EQ(BulletPool.kind[0] == 0, c.stops);
        EXPECT_EQ(ShotPool.kind[0], 231);
    }
}

// Reach is measured in steps of 250 from PlayerAttackPoint. The bullet is 300 away, or 1.2 steps,
// which mode 4 covers. A move that holds against a heavy bullet still stops it, but adds nothing
// to the combo.
TEST_F(BulletPoolTest, GuardAbsorbsPlainBulletsAndHeavyOnesBreakMostMoves) {
    PlayerHp = 0;
    PlayerAttackPoint = Vec3{0.0f, 100.0f, 0.0f};
    struct Case { std::int8_t mode; std::int32_t sub; std::int8_t modeAfter; std::int32_t combo; float push; };
    const Case cases[] = {
        {4, 0, 4, 1, 0.0f},     // absorbed: a hit for the combo
        {4, -1, 0, 0, 20.0f},   // heavy: the guard breaks and pushes her back
        {15, -1, 15, 0, 0.0f},  // this move holds
        {32, -1, 32, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BulletPool = {};
        ComboCount = 0;
        KnockbackSpeed = 0.0f;
        // Set again for each row, because a broken guard leaves the mode at 0.
        MeleeHitMode = c.mode;
        PutStill(0, 300.0f, 200.0f, 0.0f, 1, c.sub);  // 1.2 steps of 250 away
        UpdateBulletPool();
        EXPECT_EQ(BulletPool.kind[0], 0);
        EXPECT_EQ(MeleeHitMode, c.modeAfter);
        EXPECT_EQ(ComboCount, c.combo);
        EXPECT_FLOAT_EQ(KnockbackSpeed, c.push);
    }
    // Out of the move's reach, or the low wave, nothing is guarded.
    BulletPool = {};
    // One step is 250, so the bullet at 300 is just too far. The low wave is well within that
    // distance and still passes, so in its case the kind decides.
    MeleeHitMode = 2;  // reach 1
    PutStill(0, 300.0f, 200.0f, 0.0f, 1, 0);
    SpawnEnemyBullet(19, 0.0f, 100.0f, 0.0f, 1, 0, 0);
    // The wave is spawned with a speed of 60; stopping it keeps it near her during the update.
    BulletPool.vx[1] = BulletPool.vz[1] = 0.0f;
    UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 99);
    EXPECT_EQ(BulletPool.kind[1], 19);
}

// A hit of 7 by attack type; one that is more than she has left takes her to 0, not below.
TEST_F(BulletPoolTest, HitsOnTheHeroineByAttackType) {
    struct Case {
        const char* name;
        std::int32_t sub;
        std::int32_t staggerLock;
        std::int32_t hpBefore;
        std::int32_t hpAfter;
        std::int32_t staggerAfter;
        float push;
        bool ends;
    };
    // Plain hits add 16 to the stagger gauge, heavy ones 80 and a push. While the stagger lock
    // runs, a heavy bullet is used up without doing anything. With type -3 the bullet is not even
    // used up.
    const Case cases[] = {
        {"plain", 0, 0, 100, 93, 16, 0.0f, true},
        {"element", 3, 0, 100, 93, 16, 0.0f, true},
        {"heavy", -1, 0, 100, 93, 80, 60.0f, true},
        {"heavy while the stagger lock runs", -1, 5, 100, 100, 0, 0.0f, true},
        {"another negative type passes", -3, 0, 100, 100, 0, 0.0f, false},
        {"plain, more than she has left", 0, 0, 5, 0, 16, 0.0f, true},
        {"heavy, more than she has left", -1, 0, 5, 0, 80, 60.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BulletPool = {};
        PopupPool = {};
        PlayerHp = c.hpBefore;
        // The gauge and the push are cleared so that the expected values are what this one hit
        // adds.
        StaggerGauge = 0;
        StaggerLockTimer = c.staggerLock;
        KnockbackSpeed = 0.0f;
        PutStill(0, -100.0f, 100.0f, 0.0f, 7, c.sub);
        UpdateBulletPool();
        EXPECT_EQ(PlayerHp, c.hpAfter);
        EXPECT_EQ(StaggerGauge, c.staggerAfter);
        EXPECT_FLOAT_EQ(KnockbackSpeed, c.push);
        EXPECT_EQ(BulletPool.kind[0] == 0, c.ends);
        if (c.hpAfter < c.hpBefore) {
            // The popup shows the damage of the bullet, not what was really lost: with 5 hp left
            // it still says 7.
            EXPECT_EQ(PopupPool.value[0], 7);
            EXPECT_EQ(PopupPool.kind[0], 1);
        }
        if (c.push > 0.0f) {
            EXPECT_NEAR(KnockbackAngle, 90.0f, 0.1f);  // from -x through her: +x
        }
    }
}

// Height hardly protects her from this bullet: 900 below her it still hits. It takes 4 hp but
// fills the gauge like a heavy hit, and it also starts the stagger lock.
TEST_F(BulletPoolTest, LowWaveReachesFarBelowAndStaggersHard) {
    SpawnEnemyBullet(19, 0.0f, -900.0f, 0.0f, 4, 0, 0);
    // The spawn has already moved the wave 120 along its heading, two steps of 60; without speed
    // it stays there for the update.
    BulletPool.vx[0] = BulletPool.vz[0] = 0.0f;
    UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 0);
    EXPECT_EQ(PlayerHp, 96);
    EXPECT_EQ(StaggerGauge, 80);
    EXPECT_EQ(StaggerLockTimer, 20);
}

// Her position has fractions on purpose: it is stored as whole numbers cut toward zero, 10.7 as 10
// and -20.2 as -20. The old area and room must be stored before lmap and smap get the new ones.
TEST_F(BulletPoolTest, CaptureBulletSendsHerAwayUnlessSomethingIsPending) {
    PlayerFramePosition = Vec3{10.7f, 0.0f, -20.2f};
    lmap = 7;
    smap = 3;
    EventState = 1;
    PutStill(0, 10.0f, 100.0f, -20.0f, 0, -5);
    UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 99);  // passes through during an event
    EXPECT_EQ(SceneRequest, 0);

    // The bullet from the first half is still in slot 0, so the event flag is the only thing that
    // kept it from taking her.
    EventState = 0;
    DemoState.demoCycle = 77;
    UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 0);
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(lmap, 20);
    EXPECT_EQ(smap, 40);
    EXPECT_EQ(PreviousLocation.area, 7);
    EXPECT_EQ(PreviousLocation.room, 3);
    EXPECT_EQ(PreviousLocation.x, 10);
    EXPECT_EQ(PreviousLocation.z, -20);
    EXPECT_EQ(ArrivalRecord.kind, 1);
    EXPECT_EQ(ArrivalRecord.facing, 8);
    EXPECT_EQ(DemoState.demoCycle, 0);
    EXPECT_EQ(TransitionType, 9);
    EXPECT_EQ(SoundIdRequest, 101);
}

// The bullet stays inside her through all three updates. Each contact adds 1 to the timer while it
// is below 5: 3, 4, 5, then no more.
TEST_F(BulletPoolTest, InvulnerableHeroineLetsBulletsPassWithOneSound) {
    InvulnerableTimer = 3;
    PutStill(0, 0.0f, 100.0f, 0.0f, 5, 0);
    UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 99);
    EXPECT_EQ(PlayerHp, 100);
    EXPECT_EQ(InvulnerableTimer, 4);
    EXPECT_EQ(SoundEffectRequest, 54);
    EXPECT_EQ(PoolSoundGuard, 2);
    // The request is cleared by hand, so that a sound played again in the second update could be
    // told from the first.
    SoundEffectRequest = 0;
    UpdateBulletPool();
    EXPECT_EQ(InvulnerableTimer, 5);
    EXPECT_EQ(SoundEffectRequest, 0);  // the guard holds the sound back
    UpdateBulletPool();
    EXPECT_EQ(InvulnerableTimer, 5);  // topped up only below 5
}

// At angle 90 the placement goes along +z, by the same rule as the aimed speeds. The marker ends
// within 90 updates, half of its starting life of 180.
TEST_F(BulletPoolTest, GroundMarkerEruptsIntoALowWave) {
    PlayerHp = 0;
    SpawnEnemyBullet(500, 0.0f, 0.0f, 0.0f, 1, 90, 0);
    EXPECT_NEAR(BulletPool.z[0], 1800.0f, 1e-2);  // placed 1800 ahead along 90
    for (int frame = 0; frame < 90; ++frame) UpdateBulletPool();
    EXPECT_EQ(BulletPool.kind[0], 0);
    // The marker still holds slot 0 while it erupts, so the wave goes to slot 1. It has a damage
    // of 4 of its own, not the 1 the marker was given.
    EXPECT_EQ(BulletPool.kind[1], 19);
    EXPECT_EQ(BulletPool.subKind[1], 3);
    EXPECT_EQ(BulletPool.damage[1], 4);
}

// The orb sits in slot 0 and its shots appear as kind 2 in other slots. Its great height and her
// hp of 0 keep her out of it.
TEST_F(BulletPoolTest, RestingOrbFiresThreeTimesAndEnds) {
    PlayerHp = 0;
    SpawnEnemyBullet(101, 0.0f, 40000.0f, 0.0f, 1, 0, 0);
    BulletPool.life[0] = 0;
    int fired = 0;
    for (int frame = 0; frame < 2000 && BulletPool.kind[0] != 0; ++frame) {
        UpdateBulletPool();
        for (int b = 1; b < kBulletSlots; ++b) {
            if (BulletPool.kind[b] == 2) {
                ++fired;
                // Freed once counted, so that a shot is not counted again in the next frame and
                // the pool cannot fill up.
                BulletPool.kind[b] = 0;
            }
        }
    }
    EXPECT_EQ(BulletPool.kind[0], 0);
    EXPECT_EQ(fired, 6);  // two per cycle, three cycles
}

// Every set-up request from (900, 450, -900) at angle 0 toward the heroine at the origin: the
// kind it makes, its life and its motion. kAny marks what a random roll decides.
TEST_F(BulletPoolTest, EachRequestSetsUpItsKindLifeAndMotion) {
    PlayerHp = 0;
    HardMode = 1;  // no random spread for type 40
    FieldEffectTimer = 10;
    // NaN can stand for any value because no real speed or position equals it; it has to be
    // recognised with isnan, since it does not even equal itself.
    constexpr float kAny = NAN;
    struct Case { std::int32_t type, kind, life; float vx, vy, vz, x, y, z; };
    // Aimed types divide the distance by their frames: 900 / 30 = 30 for type 1, 900 / 45 = 20 for
    // type 2. Types that follow the angle move along -x at angle 0. Some start two steps ahead:
    // type 18 begins at 900 - 2 * 60 = 780 and 450 + 2 * 16 = 482. Type 13 is moved ahead in x
    // alone, so its height stays 450.
    const Case cases[] = {
        {1, 1, 255, -30.0f, -2.5f, 30.0f, 900.0f, 450.0f, -900.0f},
        {2, 2, 255, -20.0f, -10.0f, 20.0f, 900.0f, 450.0f, -900.0f},
        {3, 3, 255, -20.0f, -10.0f, 20.0f, 900.0f, 450.0f, -900.0f},
        {4, 1, 255, 0.0f, 0.0f, -20.0f, 900.0f, 450.0f, -900.0f},
        {5, 1, 255, kAny, kAny, kAny, 900.0f, 450.0f, -900.0f},
        {6, 11, 255, 0.0f, -5.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {11, 11, 255, kAny, 5.0f, kAny, 900.0f, 450.0f, -900.0f},
        {12, 11, 255, kAny, -5.0f, kAny, 900.0f, 450.0f, -900.0f},
        {13, 11, 255, -30.0f, 5.0f, 0.0f, 840.0f, 450.0f, -900.0f},
        {14, 11, 255, kAny, 15.0f, kAny, kAny, 450.0f, kAny},
        {15, 15, 600, kAny, -8.0f, kAny, 900.0f, 450.0f, -900.0f},
        {16, 16, 180, -60.0f, -40.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {17, 17, 120, -60.0f, -16.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {18, 11, 120, -60.0f, 16.0f, 0.0f, 780.0f, 482.0f, -900.0f},
        {19, 19, 120, -60.0f, 0.0f, 0.0f, 780.0f, 450.0f, -900.0f},
        {20, 20, 3, -60.0f, -0.1f, 0.0f, 780.0f, 449.8f, -900.0f},
        {21, 20, 12, -60.0f, -0.1f, 0.0f, 780.0f, 449.8f, -900.0f},
        {22, 20, 3, 0.0f, 0.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {25, 1, 255, kAny, kAny, kAny, kAny, kAny, kAny},
        {26, 1, 255, kAny, 24.0f, kAny, kAny, 474.0f, kAny},
        {27, 1, 255, kAny, 0.0f, kAny, kAny, 450.0f, kAny},
        {28, 11, 255, -30.0f, 24.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {29, 1, 255, 0.0f, 20.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {30, 30, 64, 60.0f, -2.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {31, 31, 24, 60.0f, 0.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {32, 32, 36, 60.0f, -1.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {33, 33, 80, 80.0f, 20.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {36, 36, 255, 60.0f, -30.0f, 30.0f, 1020.0f, 450.0f, -840.0f},
        {37, 30, 255, 60.0f, -30.0f, 30.0f, 1020.0f, 450.0f, -840.0f},
        {38, 36, 255, 60.0f, -5.0f, 30.0f, 1020.0f, 450.0f, -840.0f},
        {39, 30, 255, 60.0f, -5.0f, 30.0f, 1020.0f, 450.0f, -840.0f},
        {40, 1, 255, -60.0f, -6.0f, 0.0f, 780.0f, 438.0f, -900.0f},
        {41, 35, 255, 1.0f, -15.0f, 30.0f, 902.0f, 450.0f, -840.0f},
        {42, 1, 255, -60.0f, -3.0f, 0.0f, 780.0f, 444.0f, -900.0f},
        {43, 1, 255, -60.0f, 12.0f, 0.0f, 780.0f, 474.0f, -900.0f},
        {99, 99, 255, 0.0f, 0.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {100, 100, 0, 60.0f, 0.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {102, 102, 0, 60.0f, 0.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {500, 500, 180, 0.0f, 0.0f, 0.0f, -900.0f, 450.0f, -900.0f},
        {501, 501, 180, 0.0f, 0.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {505, 500, 180, 0.0f, 0.0f, 0.0f, 0.0f, 450.0f, -900.0f},
        {506, 506, 180, -30.0f, 0.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {507, 507, 180, 0.0f, 0.0f, 0.0f, 900.0f, 450.0f, -900.0f},
        {520, 1, 600, -10.0f, 0.0f, 0.0f, 600.0f, 450.0f, -900.0f},
        {587, 1, 120, -10.0f, -8.0f, 0.0f, 850.0f, 450.0f, -900.0f},
        {603, 3, 255, -20.0f, -10.0f, 20.0f, 900.0f, 450.0f, -900.0f},
        {616, 18, 600, -240.0f, kAny, 0.0f, 900.0f, 450.0f, -900.0f},
    };
    // Values marked kAny are skipped. The name is added to the message because a row's number
    // alone would not tell which component failed.
    const auto expectNear = [](float actual, float expected, const char* what) {
        if (!std::isnan(expected)) {
            EXPECT_NEAR(actual, expected, 1e-3f) << what;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // An empty pool puts the new bullet in slot 0. No update follows, so the values are those
        // of the set-up itself, before any movement.
        BulletPool = {};
        SpawnEnemyBullet(c.type, 900.0f, 450.0f, -900.0f, 1, 0, 0);
        EXPECT_EQ(BulletPool.kind[0], c.kind);
        EXPECT_EQ(BulletPool.life[0], c.life);
        expectNear(BulletPool.vx[0], c.vx, "vx");
        expectNear(BulletPool.vy[0], c.vy, "vy");
        expectNear(BulletPool.vz[0], c.vz, "vz");
        expectNear(BulletPool.x[0], c.x, "x");
        expectNear(BulletPool.y[0], c.y, "y");
        expectNear(BulletPool.z[0], c.z, "z");
    }
}

}  // namespace
