// The movement step: the forced pushes, the enemy contact, the stage collision with its
// landings, then the room's own rules and the area-object rules, and the write-back.
#include "heroine/player_movement.h"

#include <array>
#include <cmath>

#include "combat/combat_state.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_damage.h"
#include "heroine/player_facing.h"
#include "heroine/player_model.h"
#include "heroine/player_motions.h"
#include "heroine/player_movement_table.h"
#include "heroine/player_state.h"
#include "heroine/room_volumes.h"
#include "heroine/touch_rules.h"
#include "platform/kit_collision.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "story/equipment_ids.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/terrain_queries.h"

using enum PlayerStateId;

namespace {

// Stands for "no height": CollideWithFloors resets the shared query result to it, and a
// RoomLimits[2] above it counts as set.
constexpr float kNoHeight = -9000.0f;

// Heroine body against the stage.
constexpr float kCapsuleHeight = 350.0f;
constexpr float kCapsuleRadius = 200.0f;
// Against a single wall with a unit normal, all passes together move the body at most 16 * 5 = 80
// units, or 240 with Arousal.
constexpr int kPushOutPasses = 16;
constexpr float kPushOutStep = 5.0f;
constexpr float kPushOutStepArousal = 15.0f;
// Only practically vertical polygons count as walls; even a steep slope goes to the floor list and
// is tested by the vertical lines there.
constexpr float kFlatNormalLimit = 0.000001f;

float SinDeg(float degrees) { return std::sin(degrees * kDegToRad); }
float CosDeg(float degrees) { return std::cos(degrees * kDegToRad); }

float HorizontalDistance(float ax, float az, float bx, float bz) {
    const float x = ax - bx;
    const float z = az - bz;
    return std::sqrt(x * x + z * z);
}

// The pull ends; a pull that carried her up or down locks further pulls out for 30 frames.
void EndPull() {
    PullState.counter = 0;
    // The flag has to be read before it is cleared. A second call in the same step finds it at 0
    // and leaves the lock as the first call set it.
    if (PullState.heightFlag == 1) PullState.lock = 30;
    PullState.heightFlag = 0;
}

// The two polygon lists of this frame (pointers into the sphere query's result).
struct PolygonLists {
    std::array<const CollisionPolygon*, kMaxCollisionPolygons> walls{};
    std::array<const CollisionPolygon*, kMaxCollisionPolygons> floors{};
    int wallCount = 0;
    int floorCount = 0;
};
// Filled by SortPolygons and valid only until CollideWithStage frees the sphere query's result;
// after that the pointers must not be followed.
PolygonLists Polygons;

void SortPolygons(const CollisionResultList& list, float startY) {
    Polygons.wallCount = 0;
    Polygons.floorCount = 0;
    for (int k = 0; k < list.count; ++k) {
        const CollisionPolygon& poly = list.polygons[k];
        if (std::fabs(poly.normal.y) < kFlatNormalLimit) {
            // A wall with no corner above the start height plus StepHeight is dropped from both
            // lists, so low ledges don't stop the body. With a start at 100 and a StepHeight of
            // 50, a wall ending at 150 is ignored.
            const float limit = startY + StepHeight;
            const bool high = poly.position[0].y > limit || poly.position[1].y > limit ||
                              poly.position[2].y > limit;
            if (high && Polygons.wallCount < kMaxCollisionPolygons) {
                Polygons.walls[Polygons.wallCount++] = &poly;
            }
        } else if (Polygons.floorCount < kMaxCollisionPolygons) {
            Polygons.floors[Polygons.floorCount++] = &poly;
        }
    }
}

bool CapsuleTouches(Vec3 feet, const CollisionPolygon& wall) {
    const Vec3 head{feet.x, feet.y + kCapsuleHeight, feet.z};
    return HitCapsuleTriangle(feet, head, kCapsuleRadius, wall.position[0], wall.position[1],
                              wall.position[2]) != 0;
}

bool CapsuleTouchesAnyWall(Vec3 feet) {
    for (int k = 0; k < Polygons.wallCount; ++k) {
        if (CapsuleTouches(feet, *Polygons.walls[k])) return true;
    }
    return false;
}

// Up to 16 passes, each moving the capsule out along the normal of every wall it touches.
void PushOutOfWalls(Vec3& n) {
    const float step = ArousalActive == 1 ? kPushOutStepArousal : kPushOutStep;
    for (int pass = 0; pass < kPushOutPasses; ++pass) {
        if (!CapsuleTouchesAnyWall(n)) return;
        // Each correction applies before the next wall is tested, so later walls see the moved
        // body. In a tight corner the body can still touch a wall when the passes run out.
        for (int k = 0; k < Polygons.wallCount; ++k) {
            const CollisionPolygon& wall = *Polygons.walls[k];
            if (!CapsuleTouches(n, wall)) continue;
            n.x += step * wall.normal.x;
            n.y += step * wall.normal.y;
            n.z += step * wall.normal.z;
        }
    }
}

// Walls: slide along the first touched wall whose slide is free, else push out.
void CollideWithWalls(Vec3& n, Vec3 o, Vec3 d, bool moving, int pullMode) {
    bool pushOut = false;
    if (moving) {
        // Every wall is tested against the wanted position, not against the slide tried for the
        // wall before it.
        const Vec3 candidate = n;
        bool anyTouched = false;
        bool accepted = false;
        for (int k = 0; k < Polygons.wallCount && !accepted; ++k) {
            const CollisionPolygon& wall = *Polygons.walls[k];
            if (!CapsuleTouches(candidate, wall)) continue;
            anyTouched = true;
            // For a unit normal this removes the part of the move that goes into the wall. A move
            // of (10, 0, 5) against the normal (1, 0, 0) leaves (0, 0, 5).
            const Vec3 slide = VectorCross(wall.normal, VectorCross(d, wall.normal));
            n = VectorAdd(o, slide);
            // The slide starts from the old position and must be clear of all listed walls,
            // otherwise the next touched wall gets its turn. If none is accepted, the push-out
            // starts from the last slide tried.
            accepted = !CapsuleTouchesAnyWall(n);
        }
        pushOut = anyTouched && !accepted;
    } else {
        pushOut = CapsuleTouchesAnyWall(n);
    }
    if (!pushOut) return;
    PushOutOfWalls(n);
    if (StateIn(CurrentPlayerState(), kPushOutHoldStates) || KnockbackSpeed > 0.0f ||
        pullMode >= 1) {
        // In these cases sideways movement is given up altogether and only the height from the
        // push-out is kept.
        n.x = o.x;
        n.z = o.z;
    }
}

// The footstep and landing sound of the room's ground.
void LandingFootstep(bool spinning) {
    // The spin silences only the FootSoundTable condition; a room with RoomLimits[2] set asks for
    // the sound either way.
    if ((FootSoundTable[3] > 0 && !spinning) || RoomLimits[2] > kNoHeight) {
        RequestFootstepSound(1);
    }
}

void CornerParticles(Vec3 p) {
    SpawnParticle(ParticleKind::Puff, p.x + 100.0f, p.y + 40.0f, p.z + 100.0f);
    SpawnParticle(ParticleKind::Puff, p.x - 100.0f, p.y + 40.0f, p.z + 100.0f);
    SpawnParticle(ParticleKind::Puff, p.x + 100.0f, p.y + 40.0f, p.z - 100.0f);
    SpawnParticle(ParticleKind::Puff, p.x - 100.0f, p.y + 40.0f, p.z - 100.0f);
}

void ApplyLandingRules(Vec3 n) {
    PlayerRecordData& pr = PlayerRecord;
    if (StaggerLockTimer == 0 && PlayerStateIs(KnockedUp)) {
        SetPlayerMotion(5);
        SetPlayerState(Landing);
        pltime = 19;
        SoundEffectRequest = FootSoundTable[1];
        LandingFootstep(false);
        pr.facing = GroundFacing;
        ModelFlipAngle = 0.0f;
        SetPlayerFacing(PlayerFacingMode::Step);
    }
    // The state is read again because the block above may just have changed it to Landing.
    const PlayerStateId state = CurrentPlayerState();
    // Land calls this on every step that finds a floor, so the return here is the normal way out
    // while she simply stands or walks. A KnockedUp body with a positive StaggerLockTimer does not
    // pass through the second condition.
    if (!StateIn(state, kLandingStates) && !(state == KnockedUp && StaggerLockTimer < 0)) return;
    if (LandingSpinArmed == 1) LandingSpinArmed = 2;
    const bool spinning = state == Stomp;
    if (spinning) {
        CameraShakeTimer = 16;
        RequestSound(BaseSoundId::Hit10Mt);
        CornerParticles(n);
    }
    // A fall slower than 90 goes straight into Running: -60 keeps her moving, while -90 or faster
    // takes the full landing below, as do the hard-landing states at any speed.
    if (pr.verticalSpeed > -90.0f && !StateIn(state, kHardLandingStates)) {
        ModelFlipAngle = 0.0f;
        SetPlayerFacing(PlayerFacingMode::Step);
        SetPlayerMotion(8);
        SetPlayerState(Running);
        pltime = 0;
        SoundEffectRequest = FootSoundTable[1];
        LandingFootstep(false);
        return;
    }
    if (!spinning) SoundEffectRequest = FootSoundTable[1];
    LandingFootstep(spinning);
    SpawnParticle(ParticleKind::Puff, n.x, n.y + 40.0f, n.z);
    SetPlayerMotion(5);
    SetPlayerState(Landing);
    pltime = 28;
    pr.facing = GroundFacing;
    ModelFlipAngle = 0.0f;
    SetPlayerFacing(PlayerFacingMode::Step);
    // SetPlayerMotion has just started a cross-fade; setting the blend afterwards shows the
    // landing pose at once.
    pr.motionBlend = 1.0f;
}

void Land(Vec3& n, float height) {
    n.y = height;
    PullState.lock = 0;
    // The landing rules read the fall speed to choose between the soft and the full landing, so
    // they must run before it is set to zero.
    ApplyLandingRules(n);
    PlayerRecord.verticalSpeed = 0.0f;
    PlayerStatusBytes[kStatusExtraJumps] = 0;
    PlayerStatusBytes[kStatusHoversUsed] = 0;
}

void StartFall() {
    SetPlayerState(Rising);
    // Leaving an edge starts with a small upward speed in Rising, a state in which the floor tests
    // are skipped unless a pull with height or a knock-back is active.
    PlayerRecord.verticalSpeed = 20.0f;
    SetPlayerMotion(4);
}

// Ceiling, then the floor under the feet, among the non-vertical polygons.
void CollideWithFloors(Vec3& n, Vec3 o, float dy, int pullMode) {
    PlayerRecordData& pr = PlayerRecord;
    // Ceilings matter only on the way up. JumpRising switches the test off for the current step,
    // as MovePlayerWithCollision clears it at the end.
    if (JumpRising == 0 && (pr.verticalSpeed > 0.0f || (pullMode == 2 && dy > 0.0f))) {
        bool hit = false;
        float lowest = 0.0f;
        const Vec3 top{n.x, n.y + 450.0f, n.z};
        for (int k = 0; k < Polygons.floorCount; ++k) {
            const CollisionPolygon& poly = *Polygons.floors[k];
            const HitResult r = HitLineTriangle(n, top, poly.position[0], poly.position[1],
                                                poly.position[2]);
            if (r.hit == 0) continue;
            if (!hit || r.position.y < lowest) lowest = r.position.y;
            hit = true;
        }
        if (hit) {
            n.y = lowest - 350.0f;
            // The small downward speed ends the rise and also lets the floor test below run in
            // this same step, unless the state is still Rising.
            pr.verticalSpeed = -2.0f;
            // The decay at the end of the step takes this 1 down to 0, so a ceiling ends the
            // knock-back.
            if (KnockbackSpeed > 0.0f) KnockbackSpeed = 1.0f;
        }
    }
    FloorQueryResult.height = kNoHeight;
    bool found = false;
    float highest = 0.0f;
    if ((pr.verticalSpeed < 10.0f && !PlayerStateIs(Rising)) || pullMode == 2 ||
        KnockbackSpeed > 0.0f) {
        const bool rising = n.y > o.y;
        // When the step moved her up, the line starts lower and reaches just 1 unit below the
        // feet, so she isn't pulled back down. Otherwise it reaches 40 units below: a floor 30
        // units down still catches her, which keeps her grounded on slopes and small steps.
        const Vec3 from{n.x, n.y + (rising ? 175.0f : 350.0f), n.z};
        const Vec3 to{n.x, n.y - (rising ? 1.0f : 40.0f), n.z};
        for (int k = 0; k < Polygons.floorCount; ++k) {
            const CollisionPolygon& poly = *Polygons.floors[k];
            const HitResult r = HitLineTriangle(from, to, poly.position[0], poly.position[1],
                                                poly.position[2]);
            if (r.hit == 0) continue;
            if (!found || r.position.y > highest) highest = r.position.y;
            found = true;
        }
    }
    if (found) {
        Land(n, highest);
    } else if (!StateIn(CurrentPlayerState(), kNoFallStates) && pullMode != 2) {
        // This is also reached when the floor test was skipped, so a state that must not be
        // restarted as a fall belongs in kNoFallStates.
        StartFall();
    }
}

// Rooms of the editor's tile map: the tile's height, or a moving platform, is the floor.
void CollideWithTileMap(Vec3& n, Vec3 o, int pullMode) {
    PlayerRecordData& pr = PlayerRecord;
    if (!(pr.verticalSpeed < 10.0f && !PlayerStateIs(Rising))) return;
    GetEditorMapTile(PlayerFramePosition.x, PlayerFramePosition.z);
    // The tile query leaves its answers in the shared ScratchInt and TileQueryHeight; they are
    // read before another call can overwrite them.
    const std::int32_t tile = ScratchInt;
    const float tileHeight = static_cast<float>(TileQueryHeight) * 100.0f;
    bool found = false;
    float height = 0.0f;
    // The feet must have passed or met the tile's top within this step. With a top of 300, going
    // from 320 to 290 lands at 300, and standing still at 300 stays grounded.
    if (tile > 0 && n.y <= tileHeight && tileHeight <= o.y) {
        found = true;
        height = tileHeight;
    }
    FindPlatformBelow(PlayerFramePosition.x, n.y, PlayerFramePosition.z, 50.0f, pr.verticalSpeed);
    // A platform takes precedence over the tile, and only heights of 0 or more count as a platform
    // found.
    if (FloorQueryResult.height >= 0.0f) {
        found = true;
        height = FloorQueryResult.height;
    }
    if (found) {
        Land(n, height);
    } else if (!StateIn(CurrentPlayerState(), kNoFallStates) && pullMode != 2) {
        StartFall();
    }
}

// Enemy bodies: stomps, bumps, the spinning stomp and blocking.
void MeetEnemies(Vec3& n, Vec3 o, int pullMode, bool& blocked) {
    if (CurrentGuardMode() == GuardMode::RisingSlash) return;
    PlayerRecordData& pr = PlayerRecord;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (EnemySlots.kind[slot] <= 0) continue;
        const float ex = EnemySlots.x[slot];
        const float ey = EnemySlots.y[slot];
        const float ez = EnemySlots.z[slot];
        const float r = EnemySlots.radius[slot];
        const float top = ey + EnemySlots.height[slot];
        const float s = HorizontalDistance(ex, ez, n.x, n.z);
        // The contact shape is an upright cylinder against a body 300 units tall. Earlier slots
        // may already have moved n, so later enemies meet the corrected position.
        if (!(s < r && top > n.y && n.y + 300.0f > ey)) continue;
        const PlayerStateId state = CurrentPlayerState();
        // A stomp needs a fall into the inner half of the radius with the feet 100 to 200 units
        // below the top. For a top at 500, that means a height strictly between 300 and 400.
        if ((state == Rising || state == KnockedUp || state == Falling) && s < r / 2.0f &&
            pr.verticalSpeed < 0.0f &&
            PlayerHp > 0 && top - 200.0f < n.y && n.y < top - 100.0f) {
            SpawnParticle(ParticleKind::Burst, PlayerFramePosition.x, top, PlayerFramePosition.z);
            pr.verticalSpeed = 40.0f;
            if (ActionState[kActionJump] >= 1) {
                pr.verticalSpeed = 80.0f;
                RequestSound(BaseSoundId::Sya);
            } else {
                KnockbackAngle = static_cast<float>(ahhb);
                KnockbackSpeed = 50.0f;
            }
            if (!StateIn(CurrentPlayerState(), kStompKeepStates)) {
                SetPlayerMotion(4);
                SetPlayerState(Rising);
                FinishAnimBlend(-1);
            }
        }
        // A fresh stomp has just set a vertical speed, so this bump does not follow it. The speed
        // of 30 decays to 29 before AddPushes first uses it, and the pushes add up to at most 29 +
        // 28 + ... + 1 = 435 units.
        if (s < 0.8f * r && pr.verticalSpeed == 0.0f && KnockbackSpeed == 0.0f) {
            KnockbackAngle = static_cast<float>(ahhb + 180);
            KnockbackSpeed = 30.0f;
        }
        // The live state is tested here, since the bounce above may have replaced the one read at
        // the start of the slot.
        if (PlayerStateIs(Stomp)) {
            SetGuardMode(GuardMode::StompContact);
            SpawnParticle(ParticleKind::Burst, ex, top, ez);
            RequestSound(BaseSoundId::Hit10Mt);
            pr.verticalSpeed = 25.0f;
            // With the feet exactly on the top, the blocking test below fails, so a stomp is not
            // undone as a collision.
            n = Vec3{ex, top, ez};
            EnemySlots.contactHit[slot] = 1;
            HitScore += 250;
        }
        // Only a move that brings her closer is undone; she can still walk out of an enemy she
        // overlaps.
        if (n.y < top && HorizontalDistance(ex, ez, n.x, n.z) < HorizontalDistance(ex, ez, o.x, o.z)) {
            blocked = true;
            n.x = o.x;
            n.z = o.z;
            if (pullMode >= 1) n = o;
        }
    }
}

// A large enemy in slot 0 pulls the follow camera back.
void PullCameraBack(Vec3 n) {
    if (EnemySlots.kind[0] <= 0) return;
    const std::int32_t kind = EnemySlots.kind[0];
    if (!(EnemySlots.height[0] >= 800.0f || IsEnemyKindIn(kind, {EnemyKind::MugenGomory, EnemyKind::Sitri})))
        return;
    const float r = EnemySlots.radius[0];
    const float s = HorizontalDistance(EnemySlots.x[0], EnemySlots.z[0], n.x, n.z);
    // With a radius of 300 the larger distance applies within 600 units and the smaller one within
    // 2400. Farther away nothing is set, and the timer started earlier is left alone.
    if (s < 2.0f * r) {
        CameraDistanceTarget = CameraDistanceBase + 600.0f;
        CameraDistanceTimer = 10;
    } else if (s < 8.0f * r) {
        CameraDistanceTarget = CameraDistanceBase + 300.0f;
        CameraDistanceTimer = 10;
    }
}

void WriteBack(Vec3 n) {
    PlayerRecordData& pr = PlayerRecord;
    pr.position = n;
    PositionScratch = n;
    float lift = 0.0f;
    if (PlayerStateIs(ArousalBackDodge) || PlayerStateIs(AirBackDodge)) {
        lift = 128.0f;
    } else if (WeaponStyleIs(WeaponMode::CardStyle) && pr.verticalSpeed <= 0.0f) {
        lift = -2.0f;
    }
    // Lift and side offset shift only the drawn model; the recorded position stays at n, so they
    // have no part in the next step's collision.
    Vec3 drawn{n.x, n.y + lift, n.z};
    if (PlayerStateIs(WallClingLeft) || PlayerStateIs(WallClingRight)) {
        const float side = static_cast<float>(PlayerStateIs(WallClingLeft) ? ahhb + 90 : ahhb - 90);
        drawn.x += 30.0f * SinDeg(side);
        drawn.z -= 30.0f * CosDeg(side);
    }
    SetModelPosition(pr.model, drawn);
    pr.position = PositionScratch;
    PlayerFramePosition = PositionScratch;
    // The far view moves with her, so it keeps the same distance however far she walks.
    if (FarViewPresent == 1) SetModelPosition(AreaModelHandles.farView, pr.position);
}

}  // namespace

void ProbeMovePath(float dx, float dy, float dz, int& hit) {
    const Vec3 p = PlayerRecord.position;
    // The line runs from twice the move ahead, at 400 units of height plus the vertical move, back
    // to 300 units above the present position.
    HitsStageLine(p.x + 2.0f * dx, p.y + dy + 400.0f, p.z + 2.0f * dz, p.x, p.y + 300.0f, p.z, hit);
}

void ProbePlayerSurroundings(int type) {
    // ScratchInt carries the answer. Clearing it first makes every early return below mean
    // "nothing hit".
    ScratchInt = 0;
    const float h = static_cast<float>(ahhb);
    const Vec3 p = PlayerRecord.position;
    float ax = 0.0f, az = 0.0f, bx = 0.0f, bz = 0.0f;
    const PlayerStateId state = CurrentPlayerState();
    if (type == 0) {
        if (AttackAlternation == 0) {
            // The weapon tip is read from the model; without a model there is nothing to probe.
            if (PlayerRecord.model < 0) return;
            float tx = 0.0f, ty = 0.0f, tz = 0.0f;
            GetPlayerFramePosition(PlayerRecord.model, 5, tx, ty, tz);
            ax = tx - p.x;
            az = tz - p.z;
            if (!StateIn(state, kFullReachStates)) {
                ax *= 0.7f;
                az *= 0.7f;
            }
        } else if (AttackAlternation == 1 && (state == Running || state == BattleIdle)) {
            // Both ends lie on the same side of her, at 150 and 300 units, so the line does not
            // pass through the body. The weapon tip case instead ends at her own position.
            ax = -150.0f * SinDeg(h + 45.0f);
            az = 150.0f * CosDeg(h + 45.0f);
            bx = -300.0f * SinDeg(h + 45.0f);
            bz = 300.0f * CosDeg(h + 45.0f);
        } else if (AttackAlternation == 1 && state == Falling) {
            ax = -20.0f * SinDeg(h);
            az = 20.0f * CosDeg(h);
            bx = -300.0f * SinDeg(h);
            bz = 300.0f * CosDeg(h);
        } else {
            return;
        }
        MeleeProbeOffset = Vec3{ax, 0.0f, az};
        MeleeProbeMade = 1;
    } else if (type == 1) {
        // Both ends lie on the same side because the signs and angles cancel: with ahhb at 0 the
        // line runs from x -250 to x -120. Type 2 mirrors this to 250 and 120.
        ax = 250.0f * SinDeg(h - 90.0f);
        az = -250.0f * CosDeg(h - 90.0f);
        bx = -120.0f * SinDeg(h + 90.0f);
        bz = 120.0f * CosDeg(h + 90.0f);
    } else if (type == 2) {
        ax = 250.0f * SinDeg(h + 90.0f);
        az = -250.0f * CosDeg(h + 90.0f);
        bx = -120.0f * SinDeg(h - 90.0f);
        bz = 120.0f * CosDeg(h - 90.0f);
    } else {
        return;
    }
    int hit = 0;
    const float y = p.y + 200.0f;
    HitsStageLine(p.x + ax, y, p.z + az, p.x + bx, y, p.z + bz, hit);
    if (hit == 1) ScratchInt = 1;
}

namespace {

// The wall-kick push and the knock-back (none while clinging to a wall).
void AddPushes(float& dx, float& dz, bool clinging) {
    if (WallKickPushFrames > 0 && EventState == 0) {
        // A heading h moves along (sin h, -cos h): 0 leads toward negative z and 90 toward
        // positive x. The knock-back angle follows the same rule.
        dx += 20.0f * SinDeg(static_cast<float>(WallKickHeading));
        dz -= 20.0f * CosDeg(static_cast<float>(WallKickHeading));
    }
    if (clinging) KnockbackSpeed = 0.0f;
    if (KnockbackSpeed > 0.0f && EventState == 0) {
        dx += KnockbackSpeed * SinDeg(KnockbackAngle);
        dz -= KnockbackSpeed * CosDeg(KnockbackAngle);
    }
}

// A card's or a shot's pull toward PullTarget. Returns the pull mode: 0 none, 1 pulled flat,
// 2 pulled with height.
int AddPull(float& dx, float& dy, float& dz) {
    if (!(PullState.counter > 0 && EventState == 0 && QueuedEvent == 0)) return 0;
    const Vec3 p = PlayerFramePosition;
    const Vec3 t = PullState.PullTarget;
    // The choice between a flat pull and one with height is made once, on the pull's first step,
    // and holds for the rest of it.
    if (PullState.counter == 60) {
        PullState.heightFlag =
            (t.y < p.y - 250.0f || t.y > p.y + 250.0f || PlayerRecord.verticalSpeed != 0.0f) ? 1 : 0;
    }
    // The test lines stop 2 percent short of the target, so a surface right at the target doesn't
    // count as an obstacle. From 0 toward 1000 they end at 980.
    const float ex = t.x - 0.02f * (t.x - p.x);
    const float ez = t.z - 0.02f * (t.z - p.z);
    int low = 0, high = 0;
    HitsStageLine(p.x, p.y + 25.0f, p.z, ex, t.y + 25.0f, ez, low);
    HitsStageLine(p.x, p.y + 300.0f, p.z, ex, t.y + 300.0f, ez, high);
    if (low == 1 || high == 1) {
        EndPull();
        return 0;
    }
    // The counter loses 3 per step, so a pull that starts at 60 lasts at most 20 steps, and the
    // value 57 tested below marks its first one.
    PullState.counter = static_cast<std::int8_t>(PullState.counter - 3);
    float distance = 0.0f;
    Distance3D(t.x, t.y, t.z, p.x, p.y, p.z, distance);
    if (PullState.counter == 57 && IsEquipment(EquipmentSets[0][0], EquipmentId::ShukuTiSword) &&
        WeaponStyleIs(WeaponMode::Melee) && BuffTimer < 90 && distance >= 1250.0f) {
        BuffTimer = 90;
    }
    int pullMode = 1;
    // A fifth of the remaining way is added each step: 1000 units give 200, then about 160 if
    // nothing else moves her, so the pull slows down near the target.
    dx += 0.2f * (t.x - p.x);
    dz += 0.2f * (t.z - p.z);
    if (PullState.heightFlag == 1) {
        dy += 0.2f * (t.y - p.y);
        pullMode = 2;
    }
    // EndPull clears heightFlag, which is why the mode was settled before it. The last step still
    // counts as pulled.
    if (PullState.counter <= 0) EndPull();
    return pullMode;
}

// The move probe of the airborne moves: a move into the stage keeps only its height.
void ProbeAirborneMove(Vec3& n, Vec3 o, Vec3& d, int pullMode) {
    if (!(pullMode >= 1 || PullState.lock > 0 || PlayerRecord.verticalSpeed > 0.0f ||
          StateIn(CurrentPlayerState(), kMoveProbeStates))) {
        return;
    }
    int hit = 0;
    ProbeMovePath(d.x, d.y, d.z, hit);
    if (hit == 1) {
        n.x = o.x;
        n.z = o.z;
        // The later wall slide is computed from d, so its horizontal part has to go as well, or
        // the slide would bring the refused move back.
        d = Vec3{0.0f, d.y, 0.0f};
    }
}

// The stage model: walls, then the floors (or the editor's tile map).
void CollideWithStage(Vec3& n, Vec3 o, Vec3 d, int pullMode, bool blocked, bool clinging) {
    // The query sphere grows with the move: a length of 100 gives a radius of 700 around the start
    // position.
    const float moveLength = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    CollisionResultList sphere = CollideModelWithSphere(
        AreaModelHandles.stage, RoomModelFrames.collisionFrame, o, 2.0f * moveLength + 500.0f);
    bool moving = std::fabs(d.x) > 0.01f || std::fabs(d.z) > 0.01f || blocked ||
                  KnockbackSpeed > 0.0f || pullMode >= 1;
    if (KnockbackSpeed > 0.0f) {
        int hit = 0;
        float height = 0.0f;
        ProbeGroundHeight(n.x, n.y + 220.0f, n.z, 215.0f, hit, height);
        if (hit == 1) {
            // The knock-back step is undone and the push ends when the ground probe at its end
            // point reports a hit. The moving flag was set before this and stays true.
            n = o;
            KnockbackSpeed = 0.0f;
        }
    }
    if (WallKickPushFrames > 0) {
        moving = true;
        WallKickPushFrames = static_cast<std::int8_t>(WallKickPushFrames - 1);
    }
    SortPolygons(sphere, o.y);
    // Rooms for which BoxVolumeWallRoom is true skip the polygon walls.
    if (!BoxVolumeWallRoom() && Polygons.wallCount > 0) CollideWithWalls(n, o, d, moving, pullMode);
    if (!WallMethodFrom(WallMethodKind::EditorTileMap)) {
        if (!clinging && Polygons.floorCount > 0) CollideWithFloors(n, o, d.y, pullMode);
    } else {
        CollideWithTileMap(n, o, pullMode);
    }
    FreeCollisionResultList(&sphere);
}

}  // namespace

void MovePlayerWithCollision(float dx, float dy, float dz) {
    const Vec3 o = PlayerRecord.position;

    // 1. The move and the forced pushes.
    if (PlayerFramePosition.y < RoomLimits[2]) {
        // The slowdown below RoomLimits[2] comes before the pushes are added, so knock-back and
        // pulls keep their full strength there.
        dx *= 0.5f;
        dz *= 0.5f;
    }
    const bool clinging = PlayerStateIs(WallClingLeft) || PlayerStateIs(WallClingRight);
    AddPushes(dx, dz, clinging);
    const int pullMode = AddPull(dx, dy, dz);
    // This follows AddPull so that a pull's vertical part is dropped too while she clings to a
    // wall.
    if (clinging) dy = 0.0f;
    Vec3 d{dx, dy, dz};
    Vec3 n = VectorAdd(o, d);
    if (pullMode >= 1) {
        int hit = 0;
        float height = 0.0f;
        ProbeGroundHeight(n.x, n.y + 220.0f, n.z, 215.0f, hit, height);
        // The pull ends for the following steps, but pullMode keeps its value, so the rest of this
        // step still treats the move as pulled.
        if (hit == 1) EndPull();
    }

    // 2. The move probe of the airborne moves.
    ProbeAirborneMove(n, o, d, pullMode);

    // 3. and 4. The large enemy's camera pull-back, the enemy bodies.
    PullCameraBack(n);
    // Set when an enemy body undoes the move. CollideWithStage then runs its wall test as for a
    // moving body, even if the requested move was zero.
    bool blocked = false;
    MeetEnemies(n, o, pullMode, blocked);

    // 5. The stage model.
    CollideWithStage(n, o, d, pullMode, blocked, clinging);

    // 6. Knock-back decay; the position is published.
    if (KnockbackSpeed > 0.0f) KnockbackSpeed -= 1.0f;
    // Cleared only after CollideWithStage has read it for the ceiling test.
    JumpRising = 0;
    PositionScratch = n;
    PlayerFramePosition = n;

    // 7. and 8. The room's own rules, then the area objects (from the start position).
    ApplyRoomVolumes(n, o);
    // WriteBack puts n into the record, PositionScratch and PlayerFramePosition, so a new position
    // written only to those globals here would be overwritten.
    ApplyAreaObjectTouchRules();

    // 9. Write-back.
    WriteBack(n);
}
