// The enemy bullet pool's step: motion, lifetime and hits of every live bullet.
#include "combat/bullet_pool.h"

#include <algorithm>
#include <cmath>

#include "combat/bullet_fans.h"
#include "combat/bullet_kinds.h"
#include "combat/bullet_pool_table.h"
#include "combat/combat_state.h"
#include "combat/kind_fans_table.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/player_damage.h"
#include "heroine/player_model.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/terrain_queries.h"
#include "story/card_ids.h"

namespace {

// A subKind of -1 marks a heavy bullet. TestShots and the placed-piece probe leave it alone,
// TestGuard ends the guard on it unless the move's row says otherwise, and a hit goes to HeavyHit
// instead of PlainHit.
constexpr std::int32_t kHeavy = -1;
// A bullet with subKind -5 does no damage on contact; TestHeroine hands it to Capture, which sends
// the heroine to another room.
constexpr std::int32_t kCapture = -5;

// Kind 0 marks a free slot, so clearing the kind is all it takes to end a bullet. The lowest free
// slot wins, and a full pool gives -1, which the caller must test before it indexes the arrays.
int FirstFreeBullet() {
    for (int b = 0; b < kBulletSlots; ++b) {
        if (BulletPool.kind[b] == 0) return b;
    }
    return -1;
}

// The result passes through the shared RandomSlots, so a later roll on the same slot overwrites
// it. Callers that roll slot 1 twice are fine because the value is returned before the next roll.
std::int32_t Roll(int mode, int slot) {
    RollRandomValue(mode, slot);
    return RandomSlots[slot];
}

// Speed s along aim angle a (degrees): (-s cos a, s sin a) on x and z.
void SetSpeedAlong(int b, float speed, float angleDeg) {
    // The minus sign is part of the angle convention: 0 degrees heads toward -x and 90 degrees
    // toward +z. Both components are replaced, while vy is left as it was.
    BulletPool.vx[b] = -speed * std::cos(angleDeg * kDegToRad);
    BulletPool.vz[b] = speed * std::sin(angleDeg * kDegToRad);
}

// Moves the bullet by whole frames of its velocity without any collision test. Set-ups use it to
// start a bullet away from its source, and whether they set vy before or after the call decides if
// the height shifts too.
void Advance(int b, float steps) {
    BulletPool.x[b] += steps * BulletPool.vx[b];
    BulletPool.y[b] += steps * BulletPool.vy[b];
    BulletPool.z[b] += steps * BulletPool.vz[b];
}

// Gives the velocity that would reach the heroine's present position in `frames` frames, so a
// distant bullet is faster: 900 units over 45 frames is 20 a frame. The target is not updated
// afterwards, and `frames` must not be zero.
void AimAtHeroine(int b, float frames) {
    BulletPool.vx[b] = (PlayerFramePosition.x - BulletPool.x[b]) / frames;
    BulletPool.vy[b] = (PlayerFramePosition.y - BulletPool.y[b]) / frames;
    BulletPool.vz[b] = (PlayerFramePosition.z - BulletPool.z[b]) / frames;
}

// Each axis is limited on its own, so a clamp can bend the path as well as slow it: (120, 0, 30)
// with a limit of 60 becomes (60, 0, 30).
void ClampVelocity(int b, float limit) {
    BulletPool.vx[b] = std::clamp(BulletPool.vx[b], -limit, limit);
    BulletPool.vy[b] = std::clamp(BulletPool.vy[b], -limit, limit);
    BulletPool.vz[b] = std::clamp(BulletPool.vz[b], -limit, limit);
}

void SetKind(int b, BulletKind kind) { BulletPool.kind[b] = BulletKindNumber(kind); }
bool KindIs(int b, BulletKind kind) { return IsBulletKind(BulletPool.kind[b], kind); }

// The looping set-ups: radial speed 60 and a second speed of 30.
void SetUpLoop(int b, BulletKind kind, float vy, std::int32_t angle) {
    auto& p = BulletPool;
    SetKind(b, kind);
    // StepOrbiting does not read these as plain axis speeds: vx is the speed along the heading in
    // timer, and vz the speed along angle2, which it uses for VerticalLoop but not for Outward.
    // Only vy is a true axis speed.
    p.vy[b] = vy;
    p.vz[b] = 30.0f;
    p.vx[b] = 60.0f;
    p.timer[b] = angle;
    p.angle2[b] = 0;
    p.x[b] += 2.0f * p.vx[b];
    p.z[b] += 2.0f * p.vz[b];
}

// The set-ups whose velocity is clamped to +-60 afterwards.

void SetUpStraight(int b) {
    // Aims on the ground plane only, to arrive in 30 frames, and sinks at a fixed 2.5 whatever the
    // heroine's height. The kind stays the request's own number, as SpawnEnemyBullet stored it.
    auto& p = BulletPool;
    p.vx[b] = (PlayerFramePosition.x - p.x[b]) / 30.0f;
    p.vz[b] = (PlayerFramePosition.z - p.z[b]) / 30.0f;
    p.vy[b] = -2.5f;
}

void SetUpAlongAxis(int b, std::int32_t angle) {
    SetKind(b, BulletKind::Straight);
    // The angle works as a switch here, not as a heading: exactly 90 gives +x at 40, and any other
    // value gives -z at 20.
    if (angle == 90) BulletPool.vx[b] = 40.0f;
    else BulletPool.vz[b] = -20.0f;
}

void SetUpScattered(int b) {
    auto& p = BulletPool;
    SetKind(b, BulletKind::Straight);
    // The z factor is ten times that of x and y, so the scatter is mainly along z until the clamp
    // to 60 trims it.
    p.vx[b] = 0.5f * static_cast<float>(Roll(-16, 1));
    p.vz[b] = 5.0f * static_cast<float>(Roll(-16, 2));
    p.vy[b] = 0.5f * static_cast<float>(Roll(-16, 3));
}

void SetUpDropped(int b) {
    SetKind(b, BulletKind::Falling);
    // StepFlying takes another 0.5 off vy after each move of a Falling bullet, so this start of -5
    // has become -10 after ten steps.
    BulletPool.vy[b] = -5.0f;
}

// TossedUp, TossedDown and TossedHigh: sideways at random.
void SetUpTossed(int b, BulletRequest type) {
    auto& p = BulletPool;
    SetKind(b, BulletKind::Falling);
    p.vx[b] = static_cast<float>(Roll(24, 1) - 12);
    p.vz[b] = static_cast<float>(Roll(24, 1) - 12);
    p.vy[b] = type == BulletRequest::TossedDown ? -5.0f : 5.0f;
    // TossedHigh also starts five frames out along its random sideways velocity, at the caller's
    // height, and replaces the 5 set above with a rise of 15.
    if (type == BulletRequest::TossedHigh) {
        p.x[b] += 5.0f * p.vx[b];
        p.z[b] += 5.0f * p.vz[b];
        p.vy[b] = 15.0f;
    }
}

void SetUpBouncing(int b) {
    auto& p = BulletPool;
    p.vx[b] = 0.5f * static_cast<float>(Roll(8, 1) - 4);
    p.vz[b] = 0.5f * static_cast<float>(Roll(8, 1) - 4);
    p.timer[b] = static_cast<std::int32_t>(FramePhase * 0.05f);
    // The kind stays that of the request, and StepFlying then adds the stronger pull and the
    // rebound that belong to Bouncing.
    p.vy[b] = -8.0f;
    p.life[b] = 600;
}

void SetUpArcing(int b, float a) {
    auto& p = BulletPool;
    SetKind(b, BulletKind::Falling);
    // vy is set before the Advance, so the bullet starts 120 units along the angle and 32 units
    // higher. Losing 0.5 a step, its rise of 16 is used up after 32 steps.
    p.vy[b] = 16.0f;
    p.life[b] = 120;
    SetSpeedAlong(b, 60.0f, a);
    Advance(b, 2.0f);
}

// SlowDroppingShot and SlowLongShot: 10 along the angle, set `ahead` frames on.
void SetUpSlowShot(int b, float a, std::int32_t life, float ahead, float vy) {
    auto& p = BulletPool;
    SetKind(b, BulletKind::Straight);
    p.life[b] = life;
    SetSpeedAlong(b, 10.0f, a);
    Advance(b, ahead);
    // Set after the Advance so that the head start is level: 10 a frame puts the 5-frame shot 50
    // units out and the 30-frame one 300 units out, both at the caller's height.
    p.vy[b] = vy;
}

// FarWaveMarker and NearWaveMarker: a standing marker `ahead` along the angle.
void SetUpWaveMarker(int b, std::int32_t angle, float ahead) {
    auto& p = BulletPool;
    const float a = static_cast<float>(angle);
    SetKind(b, BulletKind::WaveMarker);
    p.life[b] = 180;
    // The marker itself does not move; the angle is kept in angle2 because StepGroundMarker passes
    // it to the LowWave that it spawns here later.
    p.angle2[b] = angle;
    p.x[b] += -ahead * std::cos(a * kDegToRad);
    p.z[b] += ahead * std::sin(a * kDegToRad);
}

// ColumnMarker, FollowingMarker and BurstMarker, which keep the kind of their number.
void SetUpMarker(int b, std::int32_t angle) {
    // This is the clock of StepGroundMarker, which acts on exact values of life. The first of them
    // is 175, so a start at or below that would skip the warning sigil.
    BulletPool.life[b] = 180;
    BulletPool.angle2[b] = angle;
}

// Plunging, Homing and LowWave: 60 along the angle.
void SetUpAlongAngle(int b, float a, float vy, std::int32_t life) {
    // The step rules then act on this vy by kind: StepFlying eases a Plunging dive by 0.5 a step,
    // so -40 is level after 80 steps and climbs from then on.
    BulletPool.vy[b] = vy;
    BulletPool.life[b] = life;
    SetSpeedAlong(b, 60.0f, a);
}

// The set-ups whose velocity is then clamped to +-60, as is that of a request without a row.
void SetUpClamped(int b, BulletRequest type, std::int32_t angle) {
    const float a = static_cast<float>(angle);
    using enum BulletRequest;
    switch (type) {
        case Straight: SetUpStraight(b); break;
        case Aimed:
        case Aimed3: AimAtHeroine(b, 45.0f); break;
        case AlongAxis: SetUpAlongAxis(b, angle); break;
        case Scattered: SetUpScattered(b); break;
        case Dropped: SetUpDropped(b); break;
        case TossedUp:
        case TossedDown:
        case TossedHigh: SetUpTossed(b, type); break;
        case Bouncing: SetUpBouncing(b); break;
        case Arcing: SetUpArcing(b, a); break;
        case SlowDroppingShot: SetUpSlowShot(b, a, 120, 5.0f, -8.0f); break;
        case SlowLongShot: SetUpSlowShot(b, a, 600, 30.0f, 0.0f); break;
        case FarWaveMarker: SetUpWaveMarker(b, angle, 1800.0f); break;
        case NearWaveMarker: SetUpWaveMarker(b, angle, 900.0f); break;
        case ColumnMarker:
        case BurstMarker: SetUpMarker(b, angle); break;
        // The 30 along the angle is just the starting velocity; StepGroundMarker steers the marker
        // toward the heroine from its first step.
        case FollowingMarker:
            SetUpMarker(b, angle);
            SetSpeedAlong(b, 30.0f, a);
            break;
        case Plunging: SetUpAlongAngle(b, a, -40.0f, 180); break;
        case Homing: SetUpAlongAngle(b, a, -16.0f, 120); break;
        case LowWave:
            SetUpAlongAngle(b, a, 0.0f, 120);
            // Starts the wave 120 units along its angle, level with the caller because vy is 0.
            Advance(b, 2.0f);
            break;
        // A request without a row keeps its own number as kind, no velocity and the spawn's life
        // of 255. If that kind has no step rule, StepStandingBullet counts it out.
        default: break;
    }
}

// The set-ups below the clamp.

void SetUpFastAimed(int b) {
    // Uses its own limit of 240 instead of 60. With the heroine 5400 units away on x, the speed is
    // 120 here, where an Aimed bullet would be cut to 60 and fall short.
    SetKind(b, BulletKind::Aimed3);
    AimAtHeroine(b, 45.0f);
    ClampVelocity(b, 240.0f);
}

void SetUpFastSparking(int b, float a) {
    auto& p = BulletPool;
    SetKind(b, BulletKind::Sparking);
    // Always downward, from -32 to -17, since the roll of 16 runs from 0 to 15.
    p.vy[b] = static_cast<float>(Roll(16, 9) - 32);
    p.life[b] = 600;
    SetSpeedAlong(b, 240.0f, a);
}

// Flash and LongFlash: 60 along the angle.
void SetUpFlash(int b, float a, std::int32_t life) {
    auto& p = BulletPool;
    SetKind(b, BulletKind::Flash);
    p.life[b] = life;
    // Set before the Advance, so the flash appears 120 units along the angle and 0.2 lower than
    // the caller's point.
    p.vy[b] = -0.1f;
    SetSpeedAlong(b, 60.0f, a);
    Advance(b, 2.0f);
}

void SetUpStandingFlash(int b) {
    // The spawn has already zeroed the velocity, so the flash stays exactly where the caller put
    // it for its three steps.
    SetKind(b, BulletKind::Flash);
    BulletPool.life[b] = 3;
}

// Outward, Spiral, SlowSpiral and DroppingSpiral, which keep the kind of their number.
void SetUpOrbit(int b, BulletRequest type, std::int32_t angle) {
    struct Orbit { std::int32_t life; float vy, vx; };
    // vx is the speed along the heading in timer and vy the plain vertical speed. Life also fixes
    // how far the heading turns: Spiral at 10 degrees a step for 24 steps covers 240 degrees,
    // SlowSpiral at 5 for 36 steps covers 180.
    constexpr Orbit kOrbits[4] = {{64, -2.0f, 60.0f}, {24, 0.0f, 60.0f}, {36, -1.0f, 60.0f},
                                  {80, 20.0f, 80.0f}};
    static_assert(BulletRequestNumber(BulletRequest::DroppingSpiral) - BulletRequestNumber(BulletRequest::Outward) == 3,
                  "the four orbit requests index kOrbits in number order");
    auto& p = BulletPool;
    // There is no range check here: the type must be one of the four orbit requests, which the
    // case labels in SetUpUnclamped see to.
    const Orbit& o = kOrbits[BulletRequestNumber(type) - BulletRequestNumber(BulletRequest::Outward)];
    p.life[b] = o.life;
    p.vy[b] = o.vy;
    p.vx[b] = o.vx;
    p.vz[b] = 0.0f;
    p.timer[b] = angle;
}

void SetUpDriftingSpiral(int b, std::int32_t angle) {
    auto& p = BulletPool;
    SetKind(b, BulletKind::DriftingSpiral);
    p.vy[b] = -15.0f;
    p.vz[b] = 30.0f;
    // The radial speed starts at 1 and StepOrbiting adds 2 a step while it is below 60, so it
    // settles at 61 after 30 steps and the circle widens. vz stays 30 along angle2, which is not
    // turned for this kind, so the whole spiral drifts along its spawn angle.
    p.vx[b] = 1.0f;
    p.timer[b] = angle;
    p.angle2[b] = angle;
    p.x[b] += 2.0f * p.vx[b];
    p.z[b] += 2.0f * p.vz[b];
}

void SetUpLobbed(int b, float a) {
    SetKind(b, BulletKind::Falling);
    SetSpeedAlong(b, 30.0f, a);
    Advance(b, 2.0f);
    // Set after the Advance, so the bullet starts 60 units out at the caller's height. The pull of
    // 0.5 a step uses up this rise in ten steps.
    BulletPool.vy[b] = 5.0f;
}

void SetUpRandomSpray(int b, float a) {
    SetKind(b, BulletKind::Straight);
    a += static_cast<float>(Roll(16, 1) - 8);
    SetSpeedAlong(b, 60.0f, a);
    // The second roll reuses slot 1, which is possible because the first is already added into the
    // angle. vy must be set before the Advance for the first frame to include the climb or fall.
    BulletPool.vy[b] = 0.5f * static_cast<float>(Roll(24, 1) - 12);
    Advance(b, 1.0f);
}

// RisingSpray and FlatSpray: the angle turned at random by -8 to 7.
void SetUpSpray(int b, float a, float speed, float vy) {
    SetKind(b, BulletKind::Straight);
    a += static_cast<float>(Roll(16, 1) - 8);
    SetSpeedAlong(b, speed, a);
    // Set before the one-frame Advance, so RisingSpray starts 24 units above the caller's point
    // and FlatSpray level with it.
    BulletPool.vy[b] = vy;
    Advance(b, 1.0f);
}

void SetUpHighArc(int b, float a) {
    auto& p = BulletPool;
    SetKind(b, BulletKind::Falling);
    // Both components are negated here, unlike in SetSpeedAlong, so an angle of 90 heads toward
    // -z.
    p.vx[b] = -30.0f * std::cos(a * kDegToRad);
    p.vz[b] = -30.0f * std::sin(a * kDegToRad);
    p.vy[b] = 24.0f;
}

void SetUpRising(int b) {
    SetKind(b, BulletKind::Straight);
    BulletPool.vy[b] = 20.0f;
}

// The farther the field effect has run, the lower and the narrower the spread (none in hard
// mode).
void SetUpFieldSpread(int b, float a) {
    auto& p = BulletPool;
    SetKind(b, BulletKind::Straight);
    const float t = static_cast<float>(FieldEffectTimer);
    // This set-up is not clamped, so the sink keeps growing with the timer: t = 100 gives -60 and
    // t = 200 gives -120.
    p.vy[b] = -0.6f * t;
    // With t = 100 and a roll of 10 the spread is 150 - 20 - 100 = 30 degrees, before the second
    // roll scales it. The floor at 0 keeps a long-running effect from widening it again on the
    // other side.
    float spread = 150.0f - 2.0f * static_cast<float>(Roll(32, 6)) - t;
    if (spread < 0.0f) spread = 0.0f;
    spread *= static_cast<float>(Roll(-1, 8));
    if (HardMode == 1) spread = 0.0f;
    a += spread;
    SetSpeedAlong(b, 60.0f, a);
    Advance(b, 2.0f);
}

// FieldSinking and FieldArc: 60 along the angle.
void SetUpFieldShot(int b, float a, float vy) {
    SetKind(b, BulletKind::Straight);
    // Set before the two-frame Advance, so the starting height shifts by twice vy as well.
    BulletPool.vy[b] = vy;
    SetSpeedAlong(b, 60.0f, a);
    Advance(b, 2.0f);
}

// MovingOrb and ReverseMovingOrb, which keep the kind of their number.
void SetUpOrb(int b, std::int32_t angle) {
    auto& p = BulletPool;
    // For orbs life counts upward from 0 as a phase clock, angle2 counts the rests taken, and
    // timer holds the heading in degrees.
    p.life[b] = 0;
    p.vx[b] = 60.0f;
    p.angle2[b] = 0;
    p.timer[b] = angle;
}

// The set-ups below the clamp; returns false for a request without a row there.
bool SetUpUnclamped(int b, BulletRequest type, std::int32_t angle) {
    // A true result makes SpawnEnemyBullet skip both SetUpClamped and the limit of 60, so a
    // request with a row here would never reach a row there.
    const float a = static_cast<float>(angle);
    const float fieldTime = static_cast<float>(FieldEffectTimer);
    using enum BulletRequest;
    switch (type) {
        case FastAimed: SetUpFastAimed(b); return true;
        case FastSparking: SetUpFastSparking(b, a); return true;
        case Flash: SetUpFlash(b, a, 3); return true;
        case LongFlash: SetUpFlash(b, a, 12); return true;
        case StandingFlash: SetUpStandingFlash(b); return true;
        case Outward:
        case Spiral:
        case SlowSpiral:
        case DroppingSpiral: SetUpOrbit(b, type, angle); return true;
        case FastSinkingLoop: SetUpLoop(b, BulletKind::VerticalLoop, -30.0f, angle); return true;
        case FastSinkingOutward: SetUpLoop(b, BulletKind::Outward, -30.0f, angle); return true;
        case SlowSinkingLoop: SetUpLoop(b, BulletKind::VerticalLoop, -5.0f, angle); return true;
        case SlowSinkingOutward: SetUpLoop(b, BulletKind::Outward, -5.0f, angle); return true;
        case DriftingSpiral: SetUpDriftingSpiral(b, angle); return true;
        case Lobbed: SetUpLobbed(b, a); return true;
        case RandomSpray: SetUpRandomSpray(b, a); return true;
        case RisingSpray: SetUpSpray(b, a, 15.0f, 24.0f); return true;
        case FlatSpray: SetUpSpray(b, a, 30.0f, 0.0f); return true;
        case HighArc: SetUpHighArc(b, a); return true;
        case Rising: SetUpRising(b); return true;
        case FieldSpread: SetUpFieldSpread(b, a); return true;
        case FieldSinking: SetUpFieldShot(b, a, -0.3f * fieldTime); return true;
        // The start is 16 upward at t = 0, level at t = 40 and downward after that.
        case FieldArc: SetUpFieldShot(b, a, 16.0f - 0.4f * fieldTime); return true;
        case MovingOrb:
        case ReverseMovingOrb: SetUpOrb(b, angle); return true;
        default: return false;
    }
}

// This is a half-width on each axis, added to the reach of the other side. Negative sub-kinds,
// heavy and capture among them, are five times as large.
float BulletSize(int b) { return BulletPool.subKind[b] >= 0 ? 50.0f : 250.0f; }

// The burst at the end of a bullet's life: the small hit of its subKind for the sub-kinds 0 to 4.
void EndParticle(int b) {
    const std::int32_t sub = BulletPool.subKind[b];
    if (InRange(sub, 0, 4)) SpawnParticle(SmallHitOfElement(sub), BulletPool.x[b], BulletPool.y[b], BulletPool.z[b]);
}

// The burst of a bullet stopped by a shot or the guard: the small hit of its subKind for 1 to 4,
// else the common burst.
void StopParticle(int b) {
    const std::int32_t sub = BulletPool.subKind[b];
    SpawnParticle(InRange(sub, 1, 4) ? SmallHitOfElement(sub) : ParticleKindNumber(ParticleKind::Burst),
                  BulletPool.x[b], BulletPool.y[b], BulletPool.z[b]);
}

// The burst of a bullet that hits the heroine: the small hit of its subKind for 0 to 4, else
// the common burst.
void HitParticle(int b) {
    const std::int32_t sub = BulletPool.subKind[b];
    SpawnParticle(InRange(sub, 0, 4) ? SmallHitOfElement(sub) : ParticleKindNumber(ParticleKind::Burst),
                  BulletPool.x[b], BulletPool.y[b], BulletPool.z[b]);
}

bool MapLineHits(int b, const Vec3& from) {
    // A negative RoomQuietMode turns the line test off, so bullets then pass through the map until
    // age, the grid floor or a hit ends them.
    if (RoomQuietMode < 0) return false;
    int hit = 0;
    float hx = 0.0f, hy = 0.0f, hz = 0.0f;
    // Tests the whole line from the start of the step to the new position, so a fast bullet cannot
    // jump over a thin wall. Only the hit flag is used, not the point of contact.
    ProbeStageLine(BulletPool.x[b], BulletPool.y[b], BulletPool.z[b], from.x, from.y, from.z, hit, hx,
                   hy, hz);
    return hit != 0;
}

bool BelowGridFloor(int b) {
    // The call leaves its answer in the shared ScratchInt, which must be read before anything else
    // writes it. A height of 0 or less counts as no floor.
    GetAreaGridHeight(BulletPool.x[b], BulletPool.z[b]);
    const float h = static_cast<float>(ScratchInt);
    return h > 0.0f && BulletPool.y[b] < h;
}

void AgeAndEnd(int b) {
    auto& p = BulletPool;
    // A step rule ends a bullet by setting life to 0 and then calling this, so the end burst
    // appears at the position just reached. A life of 3 lasts three steps: 2, 1, then 0 frees the
    // slot.
    if (p.life[b] > 0) --p.life[b];
    if (p.life[b] < 1) {
        EndParticle(b);
        p.kind[b] = 0;
    }
}

float SteerToward(float v, float position, float goal) {
    // Changes the velocity, not the position, by 2 a step, so a follower swings past its goal
    // before it turns back. The caller has to limit the speed.
    if (position > goal) return v - 2.0f;
    if (position < goal) return v + 2.0f;
    return v;
}

// Enemy slot 0 as kind 89 is the boss whose own plain bullets it turns into homing ones.
bool BossTurnsBullet(int b) {
    if (!IsEnemyKind(EnemySlots.kind[0], EnemyKind::MugenGomory)) return false;
    const std::uint8_t index = EnemySlots.attackIndex[0];
    // An attack index past the end of the table reads as entry 0, not out of bounds. Entry 5 is
    // the one during which the bullets are left as they are.
    const std::int32_t entry = index < EnemySlots.attackTable[0].size() ? EnemySlots.attackTable[0][index] : 0;
    if (entry == 5) return false;
    float d = 0.0f;
    Distance3D(BulletPool.x[b], BulletPool.y[b], BulletPool.z[b], EnemySlots.x[0], EnemySlots.y[0],
               EnemySlots.z[0], d);
    return d < 1000.0f;
}

void StepFlying(int b, const Vec3& start) {
    auto& p = BulletPool;
    // The move comes first, so the velocity changes below take effect in the next step, and the
    // map test covers the path just flown from `start`.
    p.x[b] += p.vx[b];
    p.y[b] += p.vy[b];
    p.z[b] += p.vz[b];
    const std::int32_t kind = p.kind[b];
    if (IsBulletKind(kind, BulletKind::Falling)) p.vy[b] -= 0.5f;
    if (IsBulletKind(kind, BulletKind::Straight) && p.subKind[b] == 5 && BossTurnsBullet(b)) {
        // KindIs reads the new kind from here on, while `kind` keeps the old one. A life of 90
        // lets the bullet fly on for a while, and it first aims at the heroine 31 steps later,
        // when life is below 60.
        SetKind(b, BulletKind::Homing);
        p.life[b] = 90;
        p.subKind[b] = 7;
        p.damage[b] = 2;
        RequestSound(BaseSoundId::Magic1);
    }
    if (KindIs(b, BulletKind::Bouncing)) p.vy[b] = std::max(p.vy[b] - 1.0f, -240.0f);
    if (KindIs(b, BulletKind::Plunging)) {
        // The roll only decides whether a trail particle appears; the easing of the dive below
        // happens in each step.
        if (Roll(32, 4) < 5) SpawnParticle(ParticleKind::LargeWindHit, p.x[b], p.y[b], p.z[b]);
        p.vy[b] += 0.5f;
    }
    if (KindIs(b, BulletKind::Sparking) && Roll(32, 4) < 3) SpawnParticle(ParticleKind::LargeWindHit, p.x[b], p.y[b], p.z[b]);
    // A Homing request starts with a life of 120, so it flies its angle for 61 steps and aims in
    // the 62nd, at a point 200 above the heroine's frame position.
    if (KindIs(b, BulletKind::Homing) && p.life[b] < 60) {
        p.vx[b] = (PlayerFramePosition.x - p.x[b]) / 90.0f;
        p.vy[b] = (PlayerFramePosition.y + 200.0f - p.y[b]) / 90.0f;
        p.vz[b] = (PlayerFramePosition.z - p.z[b]) / 90.0f;
        ClampVelocity(b, 60.0f);
        // Refilling life makes the bullet aim again after another 67 steps instead of running out
        // of age. It must come before the map and floor tests, whose 0 would otherwise be
        // overwritten.
        p.life[b] = 126;
        RequestSound(BaseSoundId::TamaI);
    }
    if (MapLineHits(b, start)) {
        if (!KindIs(b, BulletKind::Bouncing)) {
            p.life[b] = 0;
        } else if (p.vy[b] < 0.0f) {
            // The rebound keeps a quarter of the falling speed, so -40 becomes 10. A fall slower
            // than 16 gives less than 4, and the bullet ends instead of bouncing on; a bullet that
            // is already rising ignores the hit.
            p.vy[b] = -0.25f * p.vy[b];
            if (AreaIs(AreaId::UlvarenInnermost) && smap == 5) RequestSound(BaseSoundId::HokouM);
            p.vx[b] = static_cast<float>(Roll(16, 1) - 8);
            p.vz[b] = static_cast<float>(Roll(16, 1) - 8);
            if (p.vy[b] < 4.0f) p.life[b] = 0;
        }
    }
    // The grid floor ends a Bouncing bullet as well; only the map line gives it a rebound.
    if (BelowGridFloor(b)) p.life[b] = 0;
    AgeAndEnd(b);
}

void TurnBy(std::int32_t& angle, std::int32_t step) {
    angle += step;
    // One subtraction is enough as long as the angle is below 360 and the step no more than 360:
    // 355 + 10 becomes 5. Negative angles are not wrapped.
    if (angle >= 360) angle -= 360;
}

void StepOrbiting(int b, const Vec3& start) {
    auto& p = BulletPool;
    // timer is the heading in degrees and vx the speed along it, so turning timer bends the path
    // while a constant one gives a straight line.
    const float t = static_cast<float>(p.timer[b]) * kDegToRad;
    p.x[b] -= std::cos(t) * p.vx[b];
    p.z[b] += std::sin(t) * p.vx[b];
    p.y[b] += p.vy[b];
    const std::int32_t kind = p.kind[b];
    const float second = static_cast<float>(p.angle2[b]) * kDegToRad;
    if (IsBulletKind(kind, BulletKind::DriftingSpiral)) {
        p.x[b] -= std::cos(second) * p.vz[b];
        p.z[b] += std::sin(second) * p.vz[b];
        if (p.vx[b] < 60.0f) p.vx[b] += 2.0f;
    }
    if (IsBulletKind(kind, BulletKind::VerticalLoop)) {
        // The second motion is a circle in the x and y plane: angle2 turns by 10 a step and closes
        // a loop in 36 steps, while the bullet still travels along timer.
        p.x[b] -= std::cos(second) * p.vz[b];
        p.y[b] += std::sin(second) * p.vz[b];
        TurnBy(p.angle2[b], 10);
    }
    if (IsBulletKindIn(kind, {BulletKind::Spiral, BulletKind::DriftingSpiral})) TurnBy(p.timer[b], 10);
    if (IsBulletKindIn(kind, {BulletKind::SlowSpiral, BulletKind::DroppingSpiral})) {
        p.timer[b] += 5;
        if (p.timer[b] > 359) p.timer[b] -= 359;
        // From a life of 80 the bullet circles for 51 steps, and in the 52nd it turns into a
        // plunge straight down at 80.
        if (IsBulletKind(kind, BulletKind::DroppingSpiral) && p.life[b] < 30) {
            SetKind(b, BulletKind::Straight);
            p.life[b] = 120;
            // StepFlying takes the Straight bullet over from the next step and reads vx as speed
            // along x, so the radial speed must be cleared here.
            p.vx[b] = 0.0f;
            p.vy[b] = -80.0f;
            p.vz[b] = 0.0f;
            // The half is whole only when FramePhase is an even whole number, so drops at other
            // phases make no sound.
            const float half = FramePhase * 0.5f;
            if (half == std::trunc(half)) RequestSound(BaseSoundId::Thunder2);
        }
    }
    if (MapLineHits(b, start)) p.life[b] = 0;
    if (BelowGridFloor(b)) p.life[b] = 0;
    AgeAndEnd(b);
}

void StepGroundMarker(int b) {
    auto& p = BulletPool;
    // Counted down before the tests, so a marker of 180 sees 175 in its fifth step and 125 in its
    // 55th. The tests for equality rely on life falling by exactly one a step.
    --p.life[b];
    const std::int32_t life = p.life[b];
    const float x = p.x[b], y = p.y[b], z = p.z[b];
    switch (static_cast<BulletKind>(p.kind[b])) {
        case BulletKind::WaveMarker: {
            const float eighth = FramePhase / 8.0f;
            if (eighth == std::trunc(eighth)) SpawnParticle(ParticleKind::SmallThunderHit, x, y + 40.0f, z);
            if (life <= 90) {
                // The spawn comes while this slot still counts as taken, so the wave gets a slot
                // of its own. If the pool is full no wave appears, and the marker ends all the
                // same.
                SpawnEnemyBullet(BulletRequest::LowWave, x, y, z, 4, p.angle2[b], 3);
                RequestSound(BaseSoundId::Thunder2);
                p.kind[b] = 0;
            }
            break;
        }
        case BulletKind::ColumnMarker:
            if (life == 175) SpawnParticle(ParticleKind::WarningSigil, x, y + 4.0f, z);
            if (life == 125) {
                RequestSound(BaseSoundId::Bosu34);
                SpawnParticle(RisingPieceKind(std::min(3, Roll(4, 4))), x, y, z);
            }
            // Four pulses ten steps apart, each with sub-kind -1, so shots cannot stop them. The
            // last three add a second flash 300 units higher to make the column taller.
            if (life == 124 || life == 114 || life == 104 || life == 94) {
                SpawnEnemyBullet(BulletRequest::LongFlash, x, y + 150.0f, z, 24, 0, -1);
                CameraShakeTimer = 8;
                if (life != 124) SpawnEnemyBullet(BulletRequest::StandingFlash, x, y + 450.0f, z, 24, 0, -1);
            }
            break;
        case BulletKind::BurstMarker:
            if (life == 175) SpawnParticle(ParticleKind::WarningSigil, x, y + 4.0f, z);
            if (life == 125) {
                CameraShakeTimer = 16;
                RequestSound(BaseSoundId::Gou);
                SpawnParticle(ParticleKind::Blast, x, y + 250.0f, z);
            }
            if (life == 124 || life == 114) SpawnEnemyBullet(BulletRequest::StandingFlash, x, y + 250.0f, z, 9, 0, 7);
            // Hard mode adds one FastAimed bullet from the burst, aimed where the heroine stands
            // at that step.
            if (life == 124 && HardMode == 1) {
                RequestSound(BaseSoundId::Beemmiu);
                SpawnEnemyBullet(BulletRequest::FastAimed, x, y + 250.0f, z, 2, 0, 7);
            }
            if (life == 104) SpawnEnemyBullet(BulletRequest::StandingFlash, x, y + 250.0f, z, 13, 0, -1);
            break;
        case BulletKind::FollowingMarker:
            p.x[b] += p.vx[b];
            p.z[b] += p.vz[b];
            // Steering by 2 a step with a cap of 48 on each axis takes 24 steps from rest to full
            // speed. The position has already moved, so the new velocity counts from the next
            // step.
            p.vx[b] = std::clamp(SteerToward(p.vx[b], p.x[b], PlayerFramePosition.x), -48.0f, 48.0f);
            p.vz[b] = std::clamp(SteerToward(p.vz[b], p.z[b], PlayerFramePosition.z), -48.0f, 48.0f);
            if (HardMode == 1 && (life == 100 || life == 110 || life == 120)) {
                // Before the burst at 90, hard mode throws three shots, each in one of the
                // directions that are multiples of 45 degrees.
                SpawnEnemyBullet(BulletRequest::Lobbed, p.x[b], p.y[b] + 20.0f, p.z[b], 4, 45 * Roll(8, 0), 1);
                RequestSound(BaseSoundId::TamaW);
            }
            if (life <= 90) {
                SpawnParticle(ParticleKind::MediumFireHit, p.x[b], p.y[b] + 250.0f, p.z[b]);
                SpawnEnemyBullet(BulletRequest::StandingFlash, p.x[b], p.y[b] + 200.0f, p.z[b], 5, p.angle2[b], 1);
                RequestSound(BaseSoundId::Gou);
                p.kind[b] = 0;
            }
            break;
        default:
            break;
    }
    // Ends the column and burst markers once their clock has run out; the wave and following
    // markers have already freed themselves at 90.
    if (p.kind[b] != 0 && p.life[b] < 1) p.kind[b] = 0;
}

void StepRestingOrb(int b) {
    auto& p = BulletPool;
    ++p.life[b];
    // The orb acts in its 55th resting step; until then it neither moves nor fires.
    if (p.life[b] != 55) return;
    p.life[b] = 0;
    p.timer[b] = 160;
    ++p.angle2[b];
    // After its first three rests the orb moves off again, and the fourth ends it. The kinds run
    // in a ring: MovingOrb, RestingOrb, ReverseMovingOrb, ReverseRestingOrb, then MovingOrb again.
    if (p.angle2[b] < 4) {
        SetKind(b, KindIs(b, BulletKind::RestingOrb) ? BulletKind::ReverseMovingOrb : BulletKind::MovingOrb);
        RequestSound(BaseSoundId::Beemmiu);
        SpawnEnemyBullet(BulletRequest::Aimed, p.x[b], p.y[b], p.z[b], 10, 0, 3);
    } else {
        p.kind[b] = 0;
        SpawnParticle(ParticleKind::SmallPlainHit, p.x[b], p.y[b], p.z[b]);
    }
}

void StepMovingOrb(int b) {
    auto& p = BulletPool;
    ++p.life[b];
    // The rest begins in the 37th moving step. The orb still makes this step's move below, but its
    // heading is not turned, because the kind is already a resting one.
    if (p.life[b] == 37) {
        p.life[b] = 0;
        SetKind(b, KindIs(b, BulletKind::MovingOrb) ? BulletKind::RestingOrb : BulletKind::ReverseRestingOrb);
        RequestSound(BaseSoundId::Tama1b);
        SpawnEnemyBullet(BulletRequest::Aimed, p.x[b], p.y[b], p.z[b], 10, 0, 1);
    }
    const float t = static_cast<float>(p.timer[b]) * kDegToRad;
    p.x[b] += std::cos(t) * p.vx[b];
    p.z[b] += std::sin(t) * p.vx[b];
    // Climbs 50 a step until it is at 1800 or above, so an orb starting at 0 gets there in 36
    // steps and then keeps its height.
    if (p.y[b] < 1800.0f) p.y[b] += 50.0f;
    if (KindIs(b, BulletKind::MovingOrb)) {
        p.timer[b] += 5;
        if (p.timer[b] > 359) p.timer[b] -= 360;
    } else if (KindIs(b, BulletKind::ReverseMovingOrb)) {
        p.timer[b] -= 5;
        if (p.timer[b] < 0) p.timer[b] += 360;
    }
}

// TestShots, TestGuard and TestHeroine all ask this first, because a rule or test earlier in the
// same step may have freed the bullet.
bool LiveBullet(int b) { return IsHittingBulletKind(BulletPool.kind[b]); }

// The bullet against the heroine's shots, sweepers and blasts.
void TestShots(int b) {
    auto& p = BulletPool;
    auto& s = ShotPool;
    for (int j = 0; j < kShotSlots; ++j) {
        if (s.kind[j] <= ShotKindNumber(ShotKind::Free)) continue;
        // Asked again for each shot, since the one before may have stopped the bullet. This way
        // one bullet uses up at most one shot.
        if (!LiveBullet(b) || p.subKind[b] == kHeavy) return;
        const std::int32_t kind = s.kind[j];
        const float size = BulletSize(b);
        if (IsSmallShotKind(kind) || IsFlyingBowCardKind(kind)) {
            // The reach is a box, not a sphere: 130 on each axis for a sub-kind of 0 or more, 330
            // for a negative one.
            const float reach = 80.0f + size;
            if (std::fabs(s.x[j] - p.x[b]) > reach || std::fabs(s.y[j] - p.y[b]) > reach ||
                std::fabs(s.z[j] - p.z[b]) > reach) {
                continue;
            }
            RequestSound(BaseSoundId::Zubesi);
            StopParticle(b);
            // Read before the spawn below, so that the slot can afterwards be recognised as still
            // holding the same shot.
            const std::int32_t serial = s.serial[j];
            if (IsShotKindIn(kind, {ShotKind::ArcBowCard, ShotKind::BowCard}) &&
                IsCardIn(s.card[j], {CardId::YoyasHitogata, CardId::DoubleExplosion})) {
                SpawnShot(IsCard(s.card[j], CardId::YoyasHitogata) ? ShotKind::SparkRing : ShotKind::BlastRing, s.x[j],
                          s.y[j], s.z[j], 0, 0, 0);
            }
            // The spawn above may have evicted this shot from a full pool and reused its slot;
            // the new ring then stays.
            const bool stillThere = s.serial[j] == serial && s.kind[j] == kind;
            // FastBowCard and HomingBowCard shots fly on after stopping a bullet; the other kinds
            // in this branch are used up.
            if (stillThere && !IsShotKindIn(kind, {ShotKind::FastBowCard, ShotKind::HomingBowCard})) {
                SetShotKind(j, ShotKind::Free);
            }
            p.kind[b] = 0;
            continue;
        }
        float d = 0.0f;
        Distance3D(s.x[j], s.y[j], s.z[j], p.x[b], p.y[b], p.z[b], d);
        if (IsShotKindIn(kind, {ShotKind::SlowSweeper, ShotKind::FastSweeper})) {
            // Caps both sweepers at 1000. The FastSweeper limit below only matters while it is
            // smaller: with three cards carried it is 800, from five on the cap decides, and with
            // ArousalActive at 1 it starts at 1500.
            if (d >= 1000.0f) continue;
            if (IsShotKind(kind, ShotKind::FastSweeper)) {
                const float n = static_cast<float>(CardCollect.carried);
                const float limit = ArousalActive == 1 ? 300.0f * n + 1500.0f : 100.0f * n + 500.0f;
                if (d >= limit) continue;
                RequestSound(BaseSoundId::Thunder2);
            } else {
                RequestSound(SoundId::Kyushu);
            }
            StopParticle(b);
            p.kind[b] = 0;
            continue;
        }
        // A blast stops bullets only once its radius is at least 80. It is not used up, so it can
        // stop many bullets in one frame.
        if (IsCardBlastKind(kind) && s.hitRadius[j] >= 80.0f && d < s.hitRadius[j]) {
            RequestSound(BaseSoundId::Zubesi);
            StopParticle(b);
            p.kind[b] = 0;
        }
    }
}

// The heading that points from the bullet through the heroine, in degrees.
float HeadingThroughHeroine(int b) {
    float a = 0.0f;
    DirectionToAngle(BulletPool.x[b] - PlayerFramePosition.x, -(BulletPool.z[b] - PlayerFramePosition.z), a);
    return a * kRadToDeg + 90.0f;
}

const GuardReachRow* GuardRow(std::int32_t mode) {
    for (const GuardReachRow& row : kGuardReach) {
        if (IsGuardMode(mode, row.mode)) return &row;
    }
    return nullptr;
}

void TestGuard(int b) {
    auto& p = BulletPool;
    const std::int32_t mode = MeleeHitMode;
    // A LowWave cannot be guarded, so it goes on to TestHeroine even during a live move.
    if (!IsLiveMove(mode) || !LiveBullet(b) || KindIs(b, BulletKind::LowWave)) return;
    const GuardReachRow* row = GuardRow(mode);
    // A mode without a row still works, but with a reach of 1, so a bullet practically has to be
    // on the attack point.
    float reach = row ? row->reach : 1.0f;
    Vec3 point = PlayerAttackPoint;
    // The model's point replaces the attack point for the ground distance only; the height is
    // still compared with PlayerAttackPoint.
    if (row && row->fromHand) GetPlayerFramePosition(PlayerRecord.model, 5, point.x, point.y, point.z);
    float d = 0.0f;
    // Both heights are passed as 0 so that this measures the ground plane alone. Height has its
    // own limit of 250 either way in the next test.
    Distance3DScaled(p.x[b], 0.0f, p.z[b], point.x, 0.0f, point.z, d);
    if (d > reach || std::fabs(p.y[b] - PlayerAttackPoint.y) > 250.0f) return;
    if (p.subKind[b] != kHeavy) {
        StopParticle(b);
        p.kind[b] = 0;
        PlayBaseSound(BaseSoundId::Zubesi);
        ComboCount = std::min(ComboCount + 1, 999);
        ComboIdleFrames = 0;
        ArousalGauge = std::min(ArousalGauge + 1, 100);
        return;
    }
    // A guarded heavy bullet is spent before TestHeroine runs, so it costs the guard and a
    // knockback but no hit points. A row with keepsGuard avoids even that.
    p.kind[b] = 0;
    if (row && row->keepsGuard) return;
    SetGuardMode(GuardMode::None);
    SpawnParticle(ParticleKind::Cancel, p.x[b], PlayerAttackPoint.y, p.z[b]);
    PlayBaseSound(BaseSoundId::Daisword);
    KnockbackAngle = HeadingThroughHeroine(b);
    KnockbackSpeed = 20.0f;
}

void Capture(int b) {
    // The present place must be saved before lmap and smap are overwritten below, or the way back
    // would lead to the capture room itself.
    PreviousLocation.area = lmap;
    PreviousLocation.room = smap;
    PreviousLocation.x = static_cast<std::int32_t>(PlayerFramePosition.x);
    PreviousLocation.y = static_cast<std::int32_t>(PlayerFramePosition.y);
    PreviousLocation.z = static_cast<std::int32_t>(PlayerFramePosition.z);
    PreviousLocation.directionCode = PlayerDirectionCode;
    PreviousLocation.cameraYaw = CameraYawPitch.yaw;
    PreviousLocation.cameraPitch = CameraYawPitch.pitch;
    SetArrival(ArrivalKind::AtPoint);
    ArrivalRecord.facing = DirectionNumber(DirectionCode::Up);
    ArrivalRecord.x = ArrivalRecord.y = ArrivalRecord.z = 0.0f;
    PlayerControlLock = 32;
    RequestScene(SceneRequestKind::ChangeRoom);
    lmap = AreaNumber(AreaId::Ulvaren);
    smap = 40;
    DemoState.demoCycle = 0;
    BulletPool.kind[b] = 0;
    StartTransition(TransitionKind::CaptureForSwirl);
    // Set after StartTransition so that this count holds whatever that call may have put there.
    TransitionCounter = 20;
    RequestSound(SoundId::Encount);
}

void HeavyHit(int b) {
    // The gauge goes straight to 80 and the lock to 20, so further heavy bullets do nothing until
    // the gauge has dropped and the lock has run out. The bullet is freed either way.
    if (!PlayerStateIs(PlayerStateId::KnockedUp) && StaggerGauge < 80 && StaggerLockTimer == 0) {
        StaggerGauge = 80;
        SpawnParticle(ParticleKind::SmallFireHit, PlayerFramePosition.x, PlayerFramePosition.y + 200.0f,
                      PlayerFramePosition.z);
        StaggerLockTimer = 20;
        const std::int32_t result = ComputeDamageToPlayer(BulletPool.damage[b], kHeavy);
        if (result == 0) RequestSound(BaseSoundId::Kan);
        LowerPlayerHp(result, HpLoss::Hit);
        SpawnPopup(320, 240, result, PopupKind::Damage);
        KnockbackAngle = HeadingThroughHeroine(b);
        KnockbackSpeed = 60.0f;
    }
    BulletPool.kind[b] = 0;
}

void PlainHit(int b) {
    auto& p = BulletPool;
    HitParticle(b);
    RequestSound(BaseSoundId::Thunder2);
    const std::int32_t result = ComputeDamageToPlayer(p.damage[b], p.subKind[b]);
    if (result == 0) RequestSound(BaseSoundId::Kan);
    if (result > 0) {
        // Starting from 0, five plain hits bring the gauge to 80 and the sixth takes it past,
        // which sets the lock. A hit reduced to no damage adds nothing.
        StaggerGauge += 16;
        if (IsBulletKindIn(p.kind[b], {BulletKind::Sparking, BulletKind::LowWave})) {
            // One above the threshold, so that the test below sets the lock from a single hit.
            StaggerGauge = 81;
            PlayBaseSound(BaseSoundId::Thunder);
        }
        if (StaggerGauge > 80) {
            StaggerGauge = 80;
            StaggerLockTimer = 20;
        }
    }
    // Freed only after the kind has been compared above; clearing it earlier would lose the
    // Sparking and LowWave case.
    p.kind[b] = 0;
    LowerPlayerHp(result, HpLoss::Hit);
    SpawnPopup(320, 240, result, PopupKind::Damage);
}

void TestHeroine(int b) {
    auto& p = BulletPool;
    if (!LiveBullet(b) || PlayerHp <= 0) return;
    const float size = BulletSize(b);
    // Added to the top of the bullet only. A LowWave of size 50 reaches a heroine up to 1200 units
    // above it, where a plain bullet of that size reaches 200.
    const float extraReach = KindIs(b, BulletKind::LowWave) ? 1000.0f : 0.0f;
    const Vec3 h = PlayerFramePosition;
    if (std::fabs(p.x[b] - h.x) > 150.0f + size || std::fabs(p.z[b] - h.z) > 150.0f + size) return;
    if (p.y[b] + size + extraReach < h.y - 150.0f || p.y[b] - size > h.y + 250.0f) return;
    if (InvulnerableTimer == 0) {
        const std::int32_t sub = p.subKind[b];
        if (sub == kCapture) {
            // While a page, an event or a scene request is active the bullet is not used up, so it
            // can still capture in a later step if it is touching her then.
            if (PageOpen == 0 && EventState == 0 && SceneRequestIs(SceneRequestKind::None)) Capture(b);
        } else if (sub == kHeavy) {
            HeavyHit(b);
        } else if (sub >= 0) {
            PlainHit(b);
        }
        return;
    }
    if (InvulnerableTimer > 0) {
        // A touching bullet pushes a timer of 1 to 4 back up by one, so the protection does not
        // run out inside a bullet, except in BattleIdle.
        if (InvulnerableTimer < 5 && !PlayerStateIs(PlayerStateId::BattleIdle)) ++InvulnerableTimer;
        if (PoolSoundGuard == 0) {
            PoolSoundGuard = 2;
            RequestSound(BaseSoundId::Fm015Cs);
        }
    }
}

// Kinds with a rule of their own above; every other live kind stands where it was put.
bool HasOwnStep(std::int32_t kind) {
    // A free slot counts as having a rule, so that StepBullet does not run the standing rule on a
    // bullet that ended earlier in the same step.
    return kind <= 0 || IsFlyingBulletKind(kind) || IsOrbitingBulletKind(kind) || IsTurretOrbKind(kind) ||
           IsGroundMarkerKind(kind);
}

// A bullet of a kind without a rule stands still for its life (255 frames from the spawn)
// and then ends, so that it cannot hold its slot until the room is left.
void StepStandingBullet(int b) {
    auto& p = BulletPool;
    if (p.life[b] > 0) --p.life[b];
    if (p.life[b] < 1) p.kind[b] = 0;
}

void StepBullet(int b) {
    auto& p = BulletPool;
    // Taken before any rule moves the bullet, because the map test needs both ends of this step's
    // path.
    const Vec3 start{p.x[b], p.y[b], p.z[b]};
    if (IsFlyingBulletKind(p.kind[b])) StepFlying(b, start);
    if (IsOrbitingBulletKind(p.kind[b])) StepOrbiting(b, start);
    if (IsGroundMarkerKind(p.kind[b])) StepGroundMarker(b);
    // The kind is read again at each test, so the order matters: an orb that leaves its rest here
    // already moves in the next line, while one that starts to rest there waits for the next
    // frame.
    if (IsBulletKindIn(p.kind[b], {BulletKind::RestingOrb, BulletKind::ReverseRestingOrb})) StepRestingOrb(b);
    if (IsBulletKindIn(p.kind[b], {BulletKind::MovingOrb, BulletKind::ReverseMovingOrb})) StepMovingOrb(b);
    if (!HasOwnStep(p.kind[b])) StepStandingBullet(b);
    // Heavy bullets pass through placed pieces. The others end on them without a burst, before
    // they can hit anything in this step.
    if (p.kind[b] > 0 && p.subKind[b] != kHeavy && !WallMethodIs(WallMethodKind::EditorTileMap)) {
        int touched = 0;
        ProbePlacedPieces(p.x[b], p.y[b], p.z[b], 25, touched);
        if (touched != 0) p.kind[b] = 0;
    }
    // The order decides who gets the bullet: a shot can stop it before the guard is tried, and the
    // guard before it reaches the heroine.
    TestShots(b);
    TestGuard(b);
    TestHeroine(b);
}

}  // namespace

void SpawnEnemyBullet(std::int32_t type, float x, float y, float z, std::int32_t damage,
                      std::int32_t angle, std::int32_t subKind) {
    const int b = FirstFreeBullet();
    // With a full pool the request is dropped silently; no live bullet gives way to it.
    if (b < 0) return;
    auto& p = BulletPool;
    p.x[b] = x;
    p.y[b] = y;
    p.z[b] = z;
    p.life[b] = 255;
    p.timer[b] = 0;
    // Only the kinds that use a second angle set one; no value is carried over from the
    // bullet that held the slot before.
    p.angle2[b] = 0;
    // The request number serves as the kind until a set-up changes it. All fields must be filled
    // before the set-ups run, since many of them keep this kind and several add to the position.
    p.kind[b] = type;
    p.damage[b] = damage;
    p.subKind[b] = subKind;
    p.vx[b] = 0.0f;
    p.vy[b] = 0.0f;
    p.vz[b] = 0.0f;
    p.shotDown[b] = 0;
    const auto request = static_cast<BulletRequest>(type);
    if (SetUpUnclamped(b, request, angle)) return;
    SetUpClamped(b, request, angle);
    ClampVelocity(b, 60.0f);
}

void UpdateBulletPool() {
    // Bullets spawned during the loop take the lowest free slot: one behind the current index
    // first moves in the next frame, one ahead of it still in this pass.
    for (int b = 0; b < kBulletSlots; ++b) {
        if (BulletPool.kind[b] > 0) StepBullet(b);
    }
}

void SpawnKindFan(EnemyKind kind, std::int32_t part, float x, float y, float z, std::int32_t angle) {
    const KindFanRow* f = FindKindFanRow(kind, part);
    // An enemy kind and part without a row fires nothing.
    if (f != nullptr) FireBulletFan(f->fan, HardMode == 1, x, y, z, angle);
}

void FireBulletFan(const BulletFan& fan, bool hard, float x, float y, float z, std::int32_t angle) {
    const float fy = fan.rise == 0.0f ? y : y + fan.rise;  // a zero rise keeps y, its sign too
    const std::int32_t damage = hard ? fan.hardDamage : fan.damage;
    // Turns add to the caller's angle without wrapping: for an angle of 90, three bullets, a first
    // turn of -20 and a step of 20 give 70, 90 and 110. A count of 0 fires nothing.
    for (int i = 0; i < fan.count; ++i)
        SpawnEnemyBullet(fan.type, x, fy, z, damage, angle + fan.firstTurn + fan.turnStep * i, fan.attackType);
}
