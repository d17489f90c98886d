// The cameras: the follow camera with its turning, distance easing and wall clearance, lock-on, and the fixed zones.
#include "core/cameras.h"

#include <cmath>
#include <numbers>

#include "combat/combat_state.h"
#include "core/camera_editor_views_table.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/settings_state.h"
#include "devtools/editor_state.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "platform/kit_collision.h"
#include "platform/kit_math3d.h"
#include "world/area_state.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kEditorFieldOfView = 1.0472f;

// Turning steps, in radians per frame.
constexpr float kRecentreBigStep = 0.2f;
constexpr float kRecentreSmallStep = 0.05f;
// About 0.72 degrees a frame, so a lock-on turn of 90 degrees takes around two seconds at 60
// frames per second.
constexpr float kLockOnTurnStep = 0.0125f;
constexpr float kManualTurnStep = 0.05f;
// Turning bands, in degrees.
constexpr float kRecentreBigBand = 20.0f;
// Wider than the small recentre step (0.05 radians is about 2.9 degrees), so a small step cannot
// jump across the band and make the yaw swing back and forth.
constexpr float kTurnDeadBand = 4.0f;

constexpr float kDistanceEaseStep = 10.0f;
constexpr float kFollowTargetHeight = 160.0f;
constexpr float kPitchLiftScale = 160.0f;
constexpr float kPanArrivalDistance = 15.0f;
constexpr float kEqualAxisNudge = 0.2f;

constexpr float kLockOnTrailDistance = 750.0f;
constexpr float kLockOnTrailHeight = 500.0f;
constexpr float kLockOnLookHeight = 200.0f;
constexpr int kLockOnReleaseY = 80;
constexpr std::int32_t kLockOnReleaseSound = SoundNumber(BaseSoundId::Reonn2);

// Corrects by one turn at most, which is enough because the yaw changes by small steps. A yaw of
// exactly two pi is left as it is.
void WrapYaw(float& yaw) {
    if (yaw < 0.0f) {
        yaw += kTwoPi;
    } else if (yaw > kTwoPi) {
        yaw -= kTwoPi;
    }
}

void ClampPitch(float& pitch) {
    if (pitch < kCameraPitchMin) pitch = kCameraPitchMin;
    if (pitch > kCameraPitchMax) pitch = kCameraPitchMax;
}

// The camera heading in degrees: yaw in degrees + 90, kept at 360 or below.
float CameraHeadingDegrees() {
    // With the yaw within 0 to 360 degrees the sum lies in 90 to 450, so one subtraction is
    // enough: a yaw of 300 degrees gives 390 and then 30.
    float h = CameraYawPitch.yaw * 180.0f / kPi + 90.0f;
    if (h > 360.0f) h -= 360.0f;
    return h;
}

// The target heading t brought to the same turn as the camera heading h.
float UnwrapTargetHeading(float h, float t) {
    // Makes the plain difference t - h the short way round. For h = 350 and t = 10 the target
    // becomes 370, a turn of +20 instead of -340; for h = 30 and t = 350 it becomes -10.
    if (h + 180.0f < t) t -= 360.0f;
    if (h - 180.0f > t) t += 360.0f;
    if (h < 90.0f && t >= 270.0f) t -= 360.0f;
    return t;
}

// One turn of the yaw toward the heading t: the first matching line acts. A big band of 0
// leaves only the small lines.
void TurnYawToward(float t, float bigBand, float bigStep, float smallStep) {
    const float h = CameraHeadingDegrees();
    t = UnwrapTargetHeading(h, t);
    float& yaw = CameraYawPitch.yaw;
    // With the recentre values, a gap of 50 degrees closes by about 11.5 a frame to 38.5, 27.1 and
    // 15.6, then by about 2.9 a frame until it is within 4. The big lines must be tested first,
    // since a wide gap also satisfies the small ones.
    if (bigBand > 0.0f && t - bigBand > h) {
        yaw += bigStep;
    } else if (bigBand > 0.0f && t + bigBand < h) {
        yaw -= bigStep;
    } else if (t - kTurnDeadBand > h) {
        yaw += smallStep;
    } else if (t + kTurnDeadBand < h) {
        yaw -= smallStep;
    } else {
        return;
    }
    WrapYaw(yaw);
}

// Guards every use of LockOnTarget as an index into EnemySlots in this file.
bool EnemySlotIndex(std::int32_t slot) { return slot >= 0 && slot < kEnemySlotCount; }

// A target that equals the eye on an axis is moved off it by 0.2 on that axis (kept).
void NudgeTargetOffEye(const Vec3& eye, Vec3& target) {
    if (target.x == eye.x) target.x += kEqualAxisNudge;
    if (target.y == eye.y) target.y += kEqualAxisNudge;
    if (target.z == eye.z) target.z += kEqualAxisNudge;
}

// Three rolls of mode 8 (0..7 each) into slots 0, 1 and 2.
Vec3 RollShakeOffset() {
    RollRandomValue(8, 0);
    RollRandomValue(8, 1);
    RollRandomValue(8, 2);
    return Vec3{static_cast<float>(RandomSlots[0]), static_cast<float>(RandomSlots[1]),
                static_cast<float>(RandomSlots[2])};
}

// A fixed camera: nudge, set, and while shaking set again with both points moved by 0..7.
void PlaceFixedCamera(const Vec3& eye, Vec3& target) {
    NudgeTargetOffEye(eye, target);
    SetCameraPositionAndTarget(eye, target);
    if (CameraShakeTimer > 0) {
        // One offset for both points shifts the picture without turning the view. The rolls
        // overwrite random slots 0 to 2, so a value kept there does not survive a shaking frame.
        const Vec3 r = RollShakeOffset();
        SetCameraPositionAndTarget(VectorAdd(eye, r), VectorAdd(target, r));
    }
    // The eye without the shake is stored, so the offset does not reach whatever reads
    // PieceCullEye.
    PieceCullEye = eye;
}

float DistanceBetween(const Vec3& a, const Vec3& b) {
    float d = 0.0f;
    Distance3D(a.x, a.y, a.z, b.x, b.y, b.z, d);
    return d;
}

// True when a point that moved by -step has reached its goal: within 15 units, or carried
// past it (what is left toward the goal points against the move), which a step that does
// not divide the way evenly can do without ever coming within 15 units.
bool PanPointArrived(const Vec3& position, const Vec3& goal, const Vec3& step) {
    // With a goal 100 away and 40 a frame, the point stands at 80, then 120: both are 20 off, but
    // at 120 the rest points backwards and the pan counts as arrived. A zero step makes both
    // products 0, so then the distance alone decides.
    if (DistanceBetween(position, goal) < kPanArrivalDistance) return true;
    const Vec3 move = VectorScale(step, -1.0f);
    const Vec3 left = VectorSub(goal, position);
    return VectorDot(move, move) > 0.0f && VectorDot(move, left) < 0.0f;
}

void RunPanStep() {
    EventCameraRecord& ec = EventCamera;
    // The steps are subtracted, so they have to point from the goal back to the start. Both points
    // keep moving until both have arrived in the same frame, and they stay where they stopped
    // instead of being set onto the goals.
    ec.eye = VectorSub(ec.eye, ec.eyeStep);
    ec.target = VectorSub(ec.target, ec.targetStep);
    if (PanPointArrived(ec.eye, ec.goalEye, ec.eyeStep) &&
        PanPointArrived(ec.target, ec.goalTarget, ec.targetStep)) {
        ec.panActive = 0;
        // Moves a wait of 1 on to 2 when the pan ends; other values are left alone.
        if (ec.panWait == 1) ec.panWait = 2;
    }
}

// Line camera 2: the line's camera swaying up and down by 5 × (-12..11), without shake.
void PlaceSwayingLineCamera() {
    RollRandomValue(24, 1);
    // A roll of 0 gives -60 and a roll of 23 gives 55. Eye and target take the same lift, so the
    // viewing angle holds.
    const float sway = 5.0f * static_cast<float>(RandomSlots[1] - 12);
    NudgeTargetOffEye(LineCamera.eye, LineCamera.target);
    const Vec3 lift{0.0f, sway, 0.0f};
    SetCameraPositionAndTarget(VectorAdd(LineCamera.eye, lift), VectorAdd(LineCamera.target, lift));
    PieceCullEye = LineCamera.eye;
}

void PlaceZoneCamera() {
    CameraZonesData& zones = CameraZones;
    const int z = zones.cs;
    // The index is checked against ccx, so the other five coordinate arrays have to be at least as
    // long.
    if (z < 0 || z >= static_cast<int>(zones.ccx.size())) return;  // no such zone: keep the camera
    Vec3 eye{zones.ccx[z], zones.ccy[z], zones.ccz[z]};
    Vec3 point{zones.crx[z], zones.cry[z], zones.crz[z]};
    NudgeTargetOffEye(eye, point);
    // The nudged point is written back before the shake is added. The nudge therefore happens
    // once, and the shake does not pile up in the zone data.
    zones.crx[z] = point.x;
    zones.cry[z] = point.y;
    zones.crz[z] = point.z;
    PieceCullEye = eye;
    if (CameraShakeTimer > 0) {
        const Vec3 r = RollShakeOffset();
        eye = VectorAdd(eye, r);
        point = VectorAdd(point, r);
    }
    SetCameraPositionAndTarget(eye, point);
}

// The follow camera's turning: recentring, the lock-on auto-turn and the manual turn.
void TurnFollowCamera() {
    if (ActionState[kActionCamera] == 1) {
        // The goal heading is copied here, so a later change of ahhb does not move a recentre
        // already under way.
        CameraRecentre.active = 1;
        CameraRecentre.heading = static_cast<float>(ahhb);
        CameraZones.basisHold = 0;
    }
    const std::int8_t lockOn = ActionState[kActionLockOn];
    // Needs the setting at 0 and a valid slot. It also overwrites the recentre heading, so a
    // recentre that is running turns toward the enemy from then on, with both turns applied in the
    // same frame.
    if (SystemSettings[kSettingLockOnCamera] == 0 && (lockOn == 1 || lockOn == 2) &&
        EnemySlotIndex(LockOnTarget)) {
        float a = 0.0f;
        DirectionToAngle(EnemySlots.x[LockOnTarget] - PlayerFramePosition.x,
                         PlayerFramePosition.z - EnemySlots.z[LockOnTarget], a);
        CameraRecentre.heading = a * 180.0f / kPi - 90.0f;
        CameraZones.basisHold = 0;
        TurnYawToward(CameraRecentre.heading, 0.0f, 0.0f, kLockOnTurnStep);
    }
    if (CameraRecentre.active == 1) {
        const float h = CameraHeadingDegrees();
        const float t = UnwrapTargetHeading(h, CameraRecentre.heading);
        // Measured before the turn. Within 4 degrees the turn below does nothing, so the recentre
        // ends in the first frame that starts inside the band.
        const bool arrived = std::fabs(t - h) <= kTurnDeadBand;
        TurnYawToward(CameraRecentre.heading, kRecentreBigBand, kRecentreBigStep,
                      kRecentreSmallStep);
        if (arrived) CameraRecentre.active = 0;
    }
    // Manual turning waits until the recentre is over, but is already accepted in the frame that
    // ends it.
    if (CameraRecentre.active != 0) return;
    const auto& in = InputCodes;
    constexpr std::int8_t kLeft = DirectionNumber(DirectionCode::Left);
    constexpr std::int8_t kRight = DirectionNumber(DirectionCode::Right);
    constexpr std::int8_t kUp = DirectionNumber(DirectionCode::Up);
    constexpr std::int8_t kDown = DirectionNumber(DirectionCode::Down);
    const bool shifted = in[kInputButton] == kButtonCamera;
    const std::int8_t deck = in[kInputDeck];
    const std::int8_t stickX = in[kInputCameraHorizontal];
    const std::int8_t stickY = in[kInputCameraVertical];
    if (!(shifted || deck > 0 || stickX != 0 || stickY != 0)) return;
    const bool invertX = SystemSettings[kSettingPadCameraX] == 1;
    const bool invertY = SystemSettings[kSettingPadCameraY] == 1;
    float& yaw = CameraYawPitch.yaw;
    float& pitch = CameraYawPitch.pitch;
    // The invert settings swap the stick directions alone; the shifted direction keys and the deck
    // inputs keep theirs. Several inputs for the same side still make one step.
    if ((in[kInputHorizontal] == kRight && shifted) || deck == kActionLeftDeck || stickX == (invertX ? kLeft : kRight)) {
        yaw -= kManualTurnStep;
        WrapYaw(yaw);
    }
    if ((in[kInputHorizontal] == kLeft && shifted) || deck == kActionRightDeck || stickX == (invertX ? kRight : kLeft)) {
        yaw += kManualTurnStep;
        WrapYaw(yaw);
    }
    if ((in[kInputVertical] == kUp && shifted) || stickY == (invertY ? kUp : kDown)) {
        pitch -= kManualTurnStep;
        ClampPitch(pitch);
    }
    if ((in[kInputVertical] == kDown && shifted) || stickY == (invertY ? kDown : kUp)) {
        pitch += kManualTurnStep;
        ClampPitch(pitch);
    }
}

// The wanted distance falls back to the base when its timer runs out; the distance
// eases toward it by 10 per frame.
void EaseFollowDistance() {
    // Both the timer and the easing stand still while paused or while a page is open.
    if (PauseFlag != 0 || PageOpen != 0) return;
    if (CameraDistanceTimer > 0) {
        CameraDistanceTimer -= 1;
        if (CameraDistanceTimer == 0) CameraDistanceTarget = CameraDistanceBase;
    }
    // A gap of 10 or less is left, which stops the distance from hopping over its goal: from 600
    // toward 625 it goes to 610 and 620 and rests there.
    if (CameraDistance - CameraDistanceTarget > kDistanceEaseStep) {
        CameraDistance -= kDistanceEaseStep;
    } else if (CameraDistanceTarget - CameraDistance > kDistanceEaseStep) {
        CameraDistance += kDistanceEaseStep;
    }
}

// Moves v toward goal by step when more than step away.
void Approach(float& v, float goal, float step) {
    if (v - goal > step) {
        v -= step;
    } else if (goal - v > step) {
        v += step;
    }
}

// The yaw and pitch the view is drawn from this frame.
void FollowOrientation(float& yaw, float& pitch) {
    yaw = CameraYawPitch.yaw;
    pitch = CameraYawPitch.pitch;
    CameraBlendStartRecord& blend = CameraBlendStart;
    if (blend.count <= 0) return;
    // Brings the two yaws within half a turn of each other, so the blend takes the short way: 6.2
    // against 0.1 becomes about -0.08.
    if (blend.yaw - yaw > kPi) blend.yaw -= kTwoPi;
    if (yaw - blend.yaw > kPi) blend.yaw += kTwoPi;
    // The coarse step covers wide gaps and the fine one narrows the rest, up to 0.1125 radians
    // together. When the count runs out, the view takes the real yaw and pitch, whatever gap is
    // left.
    Approach(blend.yaw, yaw, 0.1f);
    Approach(blend.yaw, yaw, 0.0125f);
    Approach(blend.pitch, pitch, 0.1f);
    Approach(blend.pitch, pitch, 0.0125f);
    blend.count -= 1;
    yaw = blend.yaw;
    pitch = blend.pitch;
}

// The eye is kept the clearance in front of the stage's camera-collision frame.
void KeepEyeClearOfWalls(Vec3& eye, const Vec3& target) {
    const Vec3 d = NormalizeVector(VectorSub(target, eye));
    // The line runs from the target to a point the clearance behind the eye, so a wall just behind
    // the eye counts too. With the eye 600 away, a clearance of 100 and a wall at 650, the eye
    // moves in to 550.
    const Vec3 b = VectorScale(d, static_cast<float>(CameraWallClearance));
    const CollisionLineResult hit = CollideModelWithLine(
        AreaModelHandles.stage, RoomModelFrames.camm_d, target, VectorSub(eye, b));
    if (hit.hit != 0) eye = VectorAdd(hit.position, b);
}

// The clearance shrinks while the eye is close to the heroine's head and grows back
// while it is far.
void AdaptWallClearance(const Vec3& eye) {
    const Vec3 head = VectorAdd(PlayerFramePosition, Vec3{0.0f, 150.0f, 0.0f});
    const float e = DistanceBetween(eye, head);
    // Between 160 and 200 nothing changes, which keeps the clearance from flickering. The new
    // value takes effect at the next wall test, as this one has already run.
    if (e < 160.0f && CameraWallClearance > 0) {
        CameraWallClearance -= 5;
    } else if (e > 200.0f && CameraWallClearance < 115) {
        CameraWallClearance += 5;
    }
}

}  // namespace

void ResetCameraYaw() {
    CameraYawPitch.yaw = 3.0f * kPi / 2.0f;
    CameraYawPitch.pitch = 0.0f;
}

void SetCameraYawDegrees(int facing) {
    // Any other angle, 360 included, keeps the present yaw, though the pitch is still levelled.
    switch (facing) {
        case 0: CameraYawPitch.yaw = 0.0f; break;
        case 90: CameraYawPitch.yaw = kPi / 2.0f; break;
        case 180: CameraYawPitch.yaw = kPi; break;
        case 270: CameraYawPitch.yaw = 3.0f * kPi / 2.0f; break;
        default: break;
    }
    CameraYawPitch.pitch = 0.0f;
}

// Turning and distance are settled first because the eye is built from them. Wall clearance
// follows, then the lock-on replacement, the shake and the height limits, so those last steps also
// act on the lock-on view.
void UpdateFollowCamera() {
    TurnFollowCamera();
    EaseFollowDistance();

    Vec3 target = VectorAdd(PlayerRecord.position, Vec3{0.0f, kFollowTargetHeight, 0.0f});
    float yaw = 0.0f, pitch = 0.0f;
    FollowOrientation(yaw, pitch);
    const Mat4 turn = MultiplyMatrix(MakeRotationZ(pitch), MakeRotationY(-yaw));
    // With yaw and pitch at 0 the eye stands CameraDistance toward negative x from the target and
    // looks along positive x.
    Vec3 eye = VectorAdd(target, TransformDirection(Vec3{-CameraDistance, 0.0f, 0.0f}, turn));
    if (pitch > kCameraPitchLiftStart) {
        // A pitch 0.25 radians past the start raises eye and target by 40, so the angle stays the
        // same.
        const float lift = (pitch - kCameraPitchLiftStart) * kPitchLiftScale;
        eye.y += lift;
        target.y += lift;
    }
    KeepEyeClearOfWalls(eye, target);
    AdaptWallClearance(eye);

    if (LockOnState > 0) {
        target = LockOnLookAt;
        eye = LockOnCameraPos;
    }
    if (CameraShakeTimer > 0) {
        const Vec3 r = RollShakeOffset();
        // Taking 4 off centres the roll to -4..3. The eye alone moves here, so the view also turns
        // slightly.
        eye = VectorAdd(eye, Vec3{r.x - 4.0f, r.y - 4.0f, r.z - 4.0f});
    }
    if (eye.y < -50.0f) eye.y = -50.0f;
    if (target.y < -1000.0f) target.y = -1000.0f;
    const float lowEye = PlayerFramePosition.y + 50.0f;
    if (CameraDistance > CameraDistanceBase && eye.y < lowEye && eye.y < target.y) eye.y = lowEye;
    const RoomCameraLimitRecord& limit = RoomCameraLimit;
    // A limit of 0 means none. Above the ceiling both points drop by the excess, which keeps the
    // angle; at the floor the eye alone is raised.
    if (limit.ceiling != 0.0f && eye.y > limit.ceiling) {
        target.y -= eye.y - limit.ceiling;
        eye.y = limit.ceiling;
    }
    if (limit.floor != 0.0f && eye.y < limit.floor) eye.y = limit.floor;
    // An eye straight above or below its target has no horizontal direction, so it is moved aside
    // before the view is set.
    if (eye.x == target.x && eye.z == target.z) {
        eye.x -= 5.0f;
        eye.z -= 50.0f;
    }
    CameraPosition = eye;
    CameraTarget = target;
    SetCameraPositionAndTarget(eye, target);
}

void UpdateCamera() {
    const auto mode = static_cast<CameraModeKind>(CameraMode);
    const std::int8_t line = EventCamera.lineCameraFlag;
    const bool noZone = CameraZones.ccp == 0;
    // Runs before the placing below, so the moved points are shown in the same frame. After
    // arrival the Pan mode keeps showing the last points.
    if (mode == CameraModeKind::Pan && EventCamera.panActive > 0) RunPanStep();
    if (noZone && line == 0 && mode == CameraModeKind::Follow) UpdateFollowCamera();
    if ((noZone && mode == CameraModeKind::FixedEvent) || mode == CameraModeKind::Pan) PlaceFixedCamera(EventCamera.eye, EventCamera.target);
    if (noZone && line == 1 && mode == CameraModeKind::Follow) PlaceFixedCamera(LineCamera.eye, LineCamera.target);
    if (noZone && line == 2 && mode == CameraModeKind::Follow) PlaceSwayingLineCamera();
    if (mode != CameraModeKind::Pan) {
        if (noZone && line == 3 && mode == CameraModeKind::Follow) {
            NudgeTargetOffEye(LineCamera.eye, LineCamera.target);
            SetCameraPositionAndTarget(LineCamera.eye, LineCamera.target);
            PieceCullEye = LineCamera.eye;
        }
        // Zones 1 and 2 take the place of the follow, line and fixed event cameras, but not of a
        // pan.
        if (CameraZones.ccp == 1 || CameraZones.ccp == 2) PlaceZoneCamera();
    }
    // Counted down last, so a timer of 1 still gives one shaking frame.
    if (CameraShakeTimer > 0) CameraShakeTimer -= 1;
}

void UpdateEditorCamera() {
    const int view = PageAuxA;
    if (view >= 0 && view < static_cast<int>(EditorCameraViews.size())) {
        const EditorCameraView& v = EditorCameraViews[view];
        Vec3 eye = v.eye;
        Vec3 target = v.target;
        // With a centre of x 3000 and z 4000, view 0 puts the eye at (3000.2, 25000, 3950) above
        // the target (3000, 0, 4000).
        if (v.centred != 0) {
            const Vec3 centre{TopDownCentre.x, 0.0f, TopDownCentre.z};
            eye = VectorAdd(eye, centre);
            target = VectorAdd(target, centre);
        }
        SetCameraPositionAndTarget(eye, target);
    }
    // Set even when the view number is out of range and the camera stays where it was.
    SetCameraPerspective(kEditorFieldOfView);
}

void UpdateLockOnCamera() {
    if (LockOnState > 0 && Reticle.y < kLockOnReleaseY && InputCodes[kInputMouseButton] == kMouseButtonNone) {
        LockOnState = 0;
        SoundEffectRequest = kLockOnReleaseSound;
    }
    if (LockOnState > 0) {
        // In state 1 the look-at point follows the enemy; in other positive states it keeps its
        // last value.
        if (EnemySlotIndex(LockOnTarget) && LockOnState == 1) {
            const int s = LockOnTarget;
            LockOnLookAt = Vec3{EnemySlots.x[s], EnemySlots.y[s] + kLockOnLookHeight, EnemySlots.z[s]};
        }
        // The direction starts from last frame's camera position, so the camera swings round over
        // several frames until it lies behind the heroine in line with the look-at point. Leaving
        // out the height keeps the trail at 750 on the ground.
        const Vec3 d = NormalizeVector(
            Vec3{LockOnLookAt.x - LockOnCameraPos.x, 0.0f, LockOnLookAt.z - LockOnCameraPos.z});
        const Vec3& p = PlayerFramePosition;
        LockOnCameraPos = Vec3{p.x - kLockOnTrailDistance * d.x, p.y + kLockOnTrailHeight,
                               p.z - kLockOnTrailDistance * d.z};
    }
}
