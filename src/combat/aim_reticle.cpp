// The aim reticle ray.
#include "combat/aim_reticle.h"

#include <cmath>

#include "combat/chains.h"
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"

namespace {

// Turns the reticle's screen position into a world segment and measures how far bullets, enemy
// bodies and the player's body lie from it. The bullet pass comes first and needs just the held
// button, while the enemy and player passes also need ten points. A caught enemy is passed on to
// the wire offer. Flags and timers on the targets keep a ray that stays in place from firing again
// on the next call.
constexpr float kBulletPickReach = 150.0f;
constexpr float kBodyPickReach = 200.0f;
constexpr std::int32_t kTargetedCooldown = 20;
constexpr std::int32_t kRayPointsNeeded = 10;
constexpr std::int8_t kLockOnWire = 5;
constexpr float kWirePointHeight = 200.0f;

// The second character's wire: a caught enemy's body point becomes the wire point, which her
// control routine takes up on its next frame. A wire already aimed or travelling keeps its
// point, so the first enemy caught wins.
void OfferWireTarget(int e) {
    if (!IsPlayableCharacter(PlayableCharacter, PlayableCharacterKind::SecondCharacter) || WireTargetState != 0) return;
    WireTargetState = -1;
    LockOnState = kLockOnWire;
    LockOnLookAt = Vec3{EnemySlots.x[e], EnemySlots.y[e] + kWirePointHeight, EnemySlots.z[e]};
}

}  // namespace

float DistancePointToSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = VectorSub(b, a);
    const float len2 = VectorDot(ab, ab);
    float t = 0.0f;
    // t is the projection of p on the segment, clamped to its ends: for a (0,0,0), b (10,0,0) and
    // p (13,4,0) it is 130 / 100, cut to 1, so the distance is measured from b and comes to 5. The
    // len2 test avoids a division by zero.
    if (len2 > 0.0f) t = std::fmax(0.0f, std::fmin(1.0f, VectorDot(VectorSub(p, a), ab) / len2));
    return VectorLength(VectorSub(p, VectorAdd(a, VectorScale(ab, t))));
}

void CheckReticleRayTargets() {
    const float rx = static_cast<float>(Reticle.x);
    const float ry = static_cast<float>(Reticle.y);
    const Vec3 nearPoint = ScreenToWorld(Vec3{rx, ry, 0.0f});
    const Vec3 farPoint = ScreenToWorld(Vec3{rx, ry, 1.0f});
    AimRay.nearPoint = nearPoint;
    AimRay.farPoint = farPoint;
    const bool rightHeld = InputCodes[5] == 2;

    for (int b = 0; b < kBulletSlots; ++b) {
        if (BulletPool.kind[b] <= 0 || BulletPool.shotDown[b] != 0) continue;
        const float d = DistancePointToSegment(
            nearPoint, farPoint, Vec3{BulletPool.x[b], BulletPool.y[b], BulletPool.z[b]});
        if (d > kBulletPickReach || !rightHeld || BulletPool.subKind[b] == 2) continue;
        if (DebugOverlayMode >= 1) SpawnChain(ChainKindNumber(ChainKind::ThrowAtBullet), static_cast<float>(b));
        // The mark takes the bullet out of this loop while it stands, so holding the ray on it
        // does not repeat the chain.
        BulletPool.shotDown[b] = 1;
    }

    if (!rightHeld || PlayerPoints < kRayPointsNeeded) return;
    for (int e = 0; e < kEnemySlotCount; ++e) {
        if (EnemySlots.kind[e] <= 0 || EnemySlots.hp[e] <= 0) continue;
        const float d = DistancePointToSegment(
            nearPoint, farPoint, Vec3{EnemySlots.x[e], EnemySlots.y[e] + 200.0f, EnemySlots.z[e]});
        if (d <= kBodyPickReach && EnemySlots.targetedTimer[e] == 0) {
            // The slot is passed over until this timer is back at 0, which spaces out the chains
            // thrown at one enemy.
            EnemySlots.targetedTimer[e] = kTargetedCooldown;
            SpawnChain(ChainKindNumber(ChainKind::ThrowAtEnemy), static_cast<float>(e));
            OfferWireTarget(e);
        }
    }
    if (RayCueEnabled == 1 && PlayerHp > 0) {
        const float d = DistancePointToSegment(
            nearPoint, farPoint,
            Vec3{PlayerFramePosition.x, PlayerFramePosition.y + 200.0f, PlayerFramePosition.z});
        if (d <= kBodyPickReach && RayCuePlayed == 0 && PlayerStateIs(PlayerStateId::BattleIdle)) {
            RequestSound(BaseSoundId::TamaW);
            RayCuePlayed = 1;
        }
    }
}
