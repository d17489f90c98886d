// The aim reticle ray: bullets shot down, enemies near the ray targeted with a chain and a
// 20-frame cooldown, the points gate, the second character's wire target, and the aim-ray
// cue over the idle character.
#include <gtest/gtest.h>

#include "combat/aim_reticle.h"
#include "combat/chains.h"
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "heroine/second_character.h"
#include "platform/kit.h"
#include "support/game_state.h"

namespace {

constexpr std::int32_t kChainThrowAtEnemy = ChainKindNumber(ChainKind::ThrowAtEnemy);
constexpr std::int32_t kChainThrowAtBullet = ChainKindNumber(ChainKind::ThrowAtBullet);
constexpr std::int32_t kChainIdle = ChainKindNumber(ChainKind::Idle);

class AimReticle : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        // The camera looks down +z at height 200; the screen centre's ray runs along z.
        SetCameraPerspective(1.0472f);
        SetCameraNearFar(50.0f, 60000.0f);
        SetCameraPositionAndTarget(Vec3{0.0f, 200.0f, -1000.0f}, Vec3{0.0f, 200.0f, 0.0f});
        PlayerPoints = 10;
        PlayerHp = 20;
        InputCodes[5] = 2;
    }
    static void AimAt(Vec3 world) {
        const Vec3 s = WorldToScreen(world);
        Reticle.x = static_cast<std::int32_t>(s.x);
        Reticle.y = static_cast<std::int32_t>(s.y);
    }
    static void PutEnemy(int slot, Vec3 feet) {
        EnemySlots.kind[slot] = 3;
        EnemySlots.hp[slot] = 50;
        EnemySlots.x[slot] = feet.x;
        EnemySlots.y[slot] = feet.y;
        EnemySlots.z[slot] = feet.z;
    }
    static void PutBullet(int slot, Vec3 at, std::int32_t subKind = 0) {
        BulletPool.kind[slot] = 5;
        BulletPool.subKind[slot] = subKind;
        BulletPool.x[slot] = at.x;
        BulletPool.y[slot] = at.y;
        BulletPool.z[slot] = at.z;
    }
    static int Chains(std::int32_t kind) {
        int n = 0;
        for (int s = 0; s < kChainSlots; ++s) n += ChainPool.kind[s] == kind ? 1 : 0;
        return n;
    }
};

TEST(DistancePointToSegment, MeasuresToTheNearestPointOfTheSegment) {
    struct Row { Vec3 a, b, p; float d; };
    const Row rows[] = {
        {{0, 0, 0}, {100, 0, 0}, {50, 30, 0}, 30.0f},   // beside the middle
        {{0, 0, 0}, {100, 0, 0}, {-30, 40, 0}, 50.0f},  // before the start
        {{0, 0, 0}, {100, 0, 0}, {130, 0, 40}, 50.0f},  // past the end
        {{5, 5, 5}, {5, 5, 5}, {5, 5, 9}, 4.0f},        // a point for a segment
    };
    for (const Row& r : rows) EXPECT_NEAR(DistancePointToSegment(r.a, r.b, r.p), r.d, 1e-4f);
}

TEST_F(AimReticle, RayRunsFromTheNearToTheFarPlaneUnderTheReticle) {
    Reticle.x = 400;
    Reticle.y = 300;
    CheckReticleRayTargets();
    EXPECT_NEAR(AimRay.nearPoint.z, -950.0f, 1.0f);
    EXPECT_NEAR(AimRay.farPoint.z, 59000.0f, 60.0f);
    EXPECT_NEAR(AimRay.nearPoint.y, 200.0f, 1.0f);
    EXPECT_NEAR(AimRay.farPoint.x, 0.0f, 200.0f);
}

TEST_F(AimReticle, EveryEnemyNearTheRayGetsOneChainAndACooldown) {
    const Vec3 aim{600.0f, 200.0f, 2000.0f};
    AimAt(aim);
    PutEnemy(0, Vec3{600.0f, 0.0f, 2000.0f});   // on the ray (its body point is 200 up)
    PutEnemy(3, Vec3{1200.0f, 0.0f, 5000.0f});  // farther along the same ray
    PutEnemy(4, Vec3{1200.0f, 0.0f, 2000.0f});  // 600 off the ray
    PutEnemy(5, Vec3{600.0f, 0.0f, 2000.0f});
    EnemySlots.hp[5] = 0;                       // defeated
    PutEnemy(6, Vec3{600.0f, 0.0f, 2000.0f});
    EnemySlots.targetedTimer[6] = 3;            // still cooling down
    CheckReticleRayTargets();
    EXPECT_EQ(EnemySlots.targetedTimer[0], 20);
    EXPECT_EQ(EnemySlots.targetedTimer[3], 20);
    EXPECT_EQ(EnemySlots.targetedTimer[4], 0);
    EXPECT_EQ(EnemySlots.targetedTimer[5], 0);
    EXPECT_EQ(EnemySlots.targetedTimer[6], 3);
    EXPECT_EQ(Chains(kChainThrowAtEnemy), 2);
    EXPECT_EQ(ChainPool.boundEnemy[0], 0);
    EXPECT_EQ(ChainPool.boundEnemy[1], 3);
    // The cooldown holds: the next frames fling nothing more.
    CheckReticleRayTargets();
    EXPECT_EQ(Chains(kChainThrowAtEnemy), 2);
}

TEST_F(AimReticle, TargetingNeedsTheRightButtonAndTenPoints) {
    AimAt(Vec3{0.0f, 200.0f, 3000.0f});
    PutEnemy(0, Vec3{0.0f, 0.0f, 3000.0f});
    PutBullet(7, Vec3{0.0f, 200.0f, 1500.0f});
    PlayerFramePosition = Vec3{0.0f, 0.0f, 1000.0f};
    PlayerRecord.pl_State = 11;
    RayCueEnabled = 1;

    InputCodes[5] = 1;  // the left button marks nothing
    CheckReticleRayTargets();
    EXPECT_EQ(BulletPool.shotDown[7], 0);
    EXPECT_EQ(EnemySlots.targetedTimer[0], 0);

    InputCodes[5] = 2;
    PlayerPoints = 9;  // too few points: bullets are still marked, nothing else happens
    CheckReticleRayTargets();
    EXPECT_EQ(BulletPool.shotDown[7], 1);
    EXPECT_EQ(EnemySlots.targetedTimer[0], 0);
    EXPECT_EQ(SoundEffectRequest, 0);
    EXPECT_EQ(RayCuePlayed, 0);
    EXPECT_EQ(Chains(kChainThrowAtEnemy), 0);
    EXPECT_EQ(PlayerPoints, 9);

    PlayerPoints = 10;  // enough, and they are not spent
    CheckReticleRayTargets();
    EXPECT_EQ(EnemySlots.targetedTimer[0], 20);
    EXPECT_EQ(PlayerPoints, 10);
}

TEST_F(AimReticle, BulletsAreShotDownWithAChainOnlyUnderTheDebugOverlay) {
    AimAt(Vec3{0.0f, 200.0f, 2000.0f});
    PutBullet(0, Vec3{0.0f, 300.0f, 2000.0f});      // 100 off the ray
    PutBullet(1, Vec3{0.0f, 200.0f, 2500.0f}, 2);   // attack type 2: never marked
    PutBullet(2, Vec3{0.0f, 400.0f, 2000.0f});      // 200 off: too far
    PutBullet(3, Vec3{0.0f, 200.0f, 4000.0f});
    CheckReticleRayTargets();
    EXPECT_EQ(BulletPool.shotDown[0], 1);
    EXPECT_EQ(BulletPool.shotDown[1], 0);
    EXPECT_EQ(BulletPool.shotDown[2], 0);
    EXPECT_EQ(BulletPool.shotDown[3], 1);
    EXPECT_EQ(Chains(kChainThrowAtBullet), 0);

    // A bullet marked earlier gets no chain once the overlay is on; a new one does.
    DebugOverlayMode = 1;
    PutBullet(4, Vec3{0.0f, 200.0f, 3000.0f});
    CheckReticleRayTargets();
    EXPECT_EQ(Chains(kChainThrowAtBullet), 1);
    EXPECT_EQ(ChainPool.boundBullet[0], 4);
    EXPECT_EQ(BulletPool.shotDown[4], 1);
}

TEST_F(AimReticle, HoldingOverACrowdIsLimitedByTheChainPool) {
    AimAt(Vec3{0.0f, 200.0f, 2000.0f});
    for (int e = 0; e < kEnemySlotCount; ++e) PutEnemy(e, Vec3{0.0f, 0.0f, 2000.0f + 300.0f * e});
    CheckReticleRayTargets();
    EXPECT_EQ(Chains(kChainThrowAtEnemy), kMaxLiveChains);
    for (int e = 0; e < kEnemySlotCount; ++e) EXPECT_EQ(EnemySlots.targetedTimer[e], 20) << e;
    // Once the cooldowns have run out (the enemy frame counts them), each is targeted again,
    // and a full pool takes over idle chains only.
    for (int e = 0; e < kEnemySlotCount; ++e) EnemySlots.targetedTimer[e] = 0;
    ChainPool.kind[2] = kChainIdle;
    CheckReticleRayTargets();
    EXPECT_EQ(Chains(kChainThrowAtEnemy), kMaxLiveChains);
    EXPECT_EQ(ChainPool.boundEnemy[2], 0);
}

TEST_F(AimReticle, ACaughtEnemyBecomesTheSecondCharactersWireTarget) {
    AimAt(Vec3{600.0f, 200.0f, 2000.0f});
    PutEnemy(2, Vec3{600.0f, 0.0f, 2000.0f});
    PutEnemy(5, Vec3{620.0f, 0.0f, 2400.0f});   // caught in the same frame: the first one wins
    PlayerRecord.pl_State = 11;

    PlayableCharacter = 1;   // the heroine has no wire
    CheckReticleRayTargets();
    EXPECT_EQ(WireTargetState, 0);
    EXPECT_EQ(LockOnState, 0);

    PlayableCharacter = 5;
    EnemySlots.targetedTimer = {};
    CheckReticleRayTargets();
    EXPECT_EQ(WireTargetState, -1);
    EXPECT_EQ(LockOnState, 5);
    EXPECT_FLOAT_EQ(LockOnLookAt.x, 600.0f);
    EXPECT_FLOAT_EQ(LockOnLookAt.y, 200.0f);   // the body point, 200 above the feet
    EXPECT_FLOAT_EQ(LockOnLookAt.z, 2000.0f);

    // Her control takes it up: she aims the wire.
    UpdateCharacterType5Control(0.0f, 0.0f, -1000.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(PlayerRecord.pl_State, 26);
    EXPECT_EQ(WireTargetState, -2);

    // A wire already on its way is not re-aimed by another catch.
    EnemySlots.targetedTimer = {};
    PutEnemy(2, Vec3{0.0f, 0.0f, 2000.0f});
    AimAt(Vec3{0.0f, 200.0f, 2000.0f});
    CheckReticleRayTargets();
    EXPECT_EQ(WireTargetState, -2);
    EXPECT_FLOAT_EQ(LockOnLookAt.x, 600.0f);
}

TEST_F(AimReticle, CuePlaysOnceOverTheIdleCharacterUntilCleared) {
    PlayerFramePosition = Vec3{0.0f, 0.0f, 1500.0f};
    AimAt(Vec3{0.0f, 200.0f, 1500.0f});
    PlayerRecord.pl_State = 11;
    RayCueEnabled = 1;
    CheckReticleRayTargets();
    EXPECT_EQ(SoundEffectRequest, 38);
    EXPECT_EQ(RayCuePlayed, 1);
    SoundEffectRequest = 0;
    CheckReticleRayTargets();
    EXPECT_EQ(SoundEffectRequest, 0);  // not again until her control clears the signal
    RayCuePlayed = 0;
    CheckReticleRayTargets();
    EXPECT_EQ(SoundEffectRequest, 38);

    struct Case { std::int8_t enabled; std::int32_t hp, state; };
    for (const Case c : {Case{0, 20, 11}, Case{1, 0, 11}, Case{1, 20, 8}}) {
        SoundEffectRequest = 0;
        RayCuePlayed = 0;
        RayCueEnabled = c.enabled;
        PlayerHp = c.hp;
        PlayerRecord.pl_State = c.state;
        CheckReticleRayTargets();
        EXPECT_EQ(RayCuePlayed, 0) << int(c.enabled) << " " << c.hp << " " << c.state;
    }
}

}  // namespace
