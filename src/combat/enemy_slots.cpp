// The enemy slot step: root-frame cancel, aim, turning, the walking step of the kind, and the
// calls into the enemy frame and the model's motions.
#include "combat/enemy_slots.h"

#include <cmath>

#include "combat/combat_state.h"
#include "combat/enemy_skill_ids.h"
#include "combat/enemies.h"
#include "combat/enemy_frame.h"
#include "combat/enemy_motion.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/player_state.h"
#include "platform/kit.h"

namespace {

using M = EnemyMotionState;

constexpr float kTwoPi = 2.0f * kPi;
constexpr float kTurnStep = 0.0872665f;  // 5 degrees
constexpr int kRootFrame = 2;
constexpr std::int32_t kTurnHoldFrames = 5;
constexpr std::int32_t kTurnCooldownFrames = 6;
constexpr float kWalkSpeed = 15.0f;
constexpr float kFarRoamReach = 1600.0f;
constexpr float kLeashReach = 3000.0f;
constexpr float kLeashTeleportReach = 7000.0f;
constexpr float kLeashHop = 500.0f;
constexpr int kRoamSound = SoundNumber(SoundId::Shunkan2);
constexpr int kKind91RoamSound = SoundNumber(SoundId::Suzu2);

// Keeps the model's motions from carrying it forward: frame 2 loses its z translation.
void CancelRootFrameDrift(int model) {
    ResetModelFrameMatrix(model, kRootFrame);
    Mat4 local = GetModelFrameLocalMatrix(model, kRootFrame);
    local.m[3][2] = 0.0f;
    SetModelFrameMatrix(model, kRootFrame, local);
}

bool AdoptsAim(std::int32_t kind, std::int32_t motionState) {
    const std::int32_t s = motionState;
    if (!IsEnemyMotionIn(s, {M::Idle, M::Attack, M::HitReaction, M::Death, M::Lunge})) return true;
    if (IsEnemyMotion(s, M::Attack) && IsEnemyKindIn(kind, {EnemyKind::Banshee, EnemyKind::GoldenRipper})) return true;
    if (IsEnemyKindIn(kind, {EnemyKind::Tokiha, EnemyKind::KagariTokiyomiHime}) && (IsEnemyMotionIn(s, {M::Notice, M::Attack}) || IsEnemySkill(FieldEffect, EnemySkillId::CenturiaImpact)))
        return true;
    return false;
}

bool FartherThanOnXOrZ(const Vec3& enemy, float limit) {
    return std::fabs(PlayerFramePosition.x - enemy.x) > limit ||
           std::fabs(PlayerFramePosition.z - enemy.z) > limit;
}

}  // namespace

void SetEnemyMeshVisible(int slot, int mode, int mesh) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    if (mode == 0) SetModelMeshVisible(CharacterSlots.model[slot], mesh, 1);
    if (mode == 1) SetModelMeshVisible(CharacterSlots.model[slot], mesh, 0);
}

EnemyAim ComputeEnemyAim(std::int32_t kind, std::int32_t motionState, float enemyX, float,
                         float enemyZ, float heroineX, float, float heroineZ,
                         std::int32_t frameCounter, std::int32_t turnHold) {
    std::int8_t code = 3;
    switch (static_cast<EnemyKind>(kind)) {
        case EnemyKind::Oni: code = 1; break;
        case EnemyKind::Oni62: code = 2; break;
        case EnemyKind::GakutoHatsushima:
        case EnemyKind::DarkHatsushima:
        case EnemyKind::KagariTokiyomiHime: code = 16; break;
        case EnemyKind::RidgeEndTile:
        case EnemyKind::Kokeshi:
        case EnemyKind::PrincessOfCrescent:
        case EnemyKind::Bune:
        case EnemyKind::Tokiha: code = 8; break;
        case EnemyKind::Treant: case EnemyKind::MaikoNid: case EnemyKind::MasterTreant: code = 0; break;
        default: break;
    }
    float dx = heroineX - enemyX;
    float dz = heroineZ - enemyZ;
    // Chosen: 0.001 stand-ins and truncation give 89 and 179 on exact axes; rounding shifts the stored angle.
    if (dx == 0.0f) dx = 0.001f;
    if (dz == 0.0f) dz = 0.001f;
    std::int32_t angle = static_cast<std::int32_t>(std::atan2(static_cast<double>(dx), static_cast<double>(dz)) * 180.0 / kPiDouble);
    for (int pass = 0; pass < 2; ++pass) {
        if (angle < 0) angle += 360;
        if (angle >= 360) angle -= 360;
    }
    if (kind >= 121) {
        angle = 0;
        code = 0;
    }
    if (IsEnemyKindIn(kind, {EnemyKind::Gomory, EnemyKind::MikoMatagi})) code = 0;
    if (kind >= 51 && kind <= 59) {
        angle = 90;
        code = 0;
    }
    if (turnHold > 0) {
        angle = -1;
        code = 0;
    }
    const bool leapBeat = IsEnemyMotion(motionState, M::Leap) && (frameCounter == 30 || frameCounter == 60 ||
                                               frameCounter == 90 || frameCounter == 120);
    if (IsEnemyKind(kind, EnemyKind::Nagi)) {
        code = -1;
        if (IsEnemyMotion(motionState, M::Move)) code = 2;
        if (leapBeat) code = -2;
    }
    if (IsEnemyKindIn(kind, {EnemyKind::MugenGomory, EnemyKind::Tokiha}) && leapBeat) code = -8;
    return EnemyAim{angle, code};
}

namespace {

// Takes the aim's angle where the state follows the heroine; a changed angle holds the turn.
EnemyAim AimAtTheHeroine(int slot, std::int32_t state, const Vec3& position) {
    EnemySlotArrays& e = EnemySlots;
    const std::int32_t kind = e.kind[slot];
    const EnemyAim aim =
        ComputeEnemyAim(kind, state, position.x, position.y, position.z, PlayerFramePosition.x,
                        PlayerFramePosition.y, PlayerFramePosition.z, e.frameCounter[slot],
                        e.turnHold[slot]);
    const float aimAngle = static_cast<float>(aim.angle);
    if (AdoptsAim(kind, state)) e.angle[slot] = aimAngle;
    if (aimAngle != e.angle[slot]) e.turnHold[slot] = kTurnHoldFrames;
    return aim;
}

// Facing and turning: an idle enemy snaps to its angle; a moving one turns 5 degrees a frame
// the short way and rests when aligned. Returns the walking direction.
Vec3 TurnTowardItsAngle(int slot, std::int32_t state) {
    EnemySlotArrays& e = EnemySlots;
    CharacterSlotArrays& c = CharacterSlots;
    float yaw = c.yaw[slot];
    Vec3 direction{-0.1f, 0.0f, 0.1f};
    const float a = e.angle[slot] * kPi / 180.0f;
    const Vec3 facing{std::sin(a), 0.0f, std::cos(a)};
    if (state == 0) {
        direction = facing;
        yaw = a;
    }
    if (e.turnCooldown[slot] > 0) --e.turnCooldown[slot];
    if (state == 2 || state == 6 || state == 7) e.turnCooldown[slot] = 0;
    if (state > 0 && e.turnCooldown[slot] == 0) {
        direction = facing;
        float target = a;
        for (int pass = 0; pass < 2; ++pass) {
            if (target > yaw + kPi) target -= kTwoPi;
            if (target < yaw - kPi) target += kTwoPi;
        }
        if (target + kTurnStep < yaw) yaw -= kTurnStep;
        if (yaw < target - kTurnStep) yaw += kTurnStep;
        if (target - kTurnStep <= yaw && yaw <= target + kTurnStep) e.turnCooldown[slot] = kTurnCooldownFrames;
    }
    CharacterTransforms.walkDirection[slot] = direction;
    c.yaw[slot] = yaw;
    return direction;
}

// Speed code -8: far from the heroine, a teleport request for the boss phases (4 and 6 to
// either side, 8 toward her).
void RequestRoamTeleport(int slot, const Vec3& position) {
    if (EnemySlots.pullTimer[slot] != 0 || SkillUseCounters[2] != 0 || !FartherThanOnXOrZ(position, kFarRoamReach))
        return;
    RollRandomValue(4, 4);
    const std::int32_t r = RandomSlots[4];
    if (IsEnemyKind(EnemySlots.kind[slot], EnemyKind::Tokiha)) PlaySoundById(kKind91RoamSound);
    PlaySoundById(kRoamSound);
    SkillUseCounters[2] = r == 1 ? 4 : (r == 2 ? 6 : 8);
}

// Speed code -2 once a skill is used: too far away the enemy vanishes into a pull, much too
// far it asks to be brought above the heroine (5); unpulled it hops 500 one way by a roll.
void RunLeash(int slot, const Vec3& position, Vec3& step) {
    EnemySlotArrays& e = EnemySlots;
    if (FartherThanOnXOrZ(position, kLeashReach)) {
        e.pullTimer[slot] = 60;
        PlaySoundById(kRoamSound);
        e.hidden[slot] = 15;
    }
    if (FartherThanOnXOrZ(position, kLeashTeleportReach) ||
        std::fabs(PlayerFramePosition.y - position.y) > kLeashReach) {
        SkillUseCounters[2] = 5;
        PlaySoundById(kRoamSound);
    }
    if (e.pullTimer[slot] != 0) return;
    RollRandomValue(4, 4);
    const std::int32_t r = RandomSlots[4];
    PlaySoundById(kRoamSound);
    if (r == 0) step = Vec3{kLeashHop, 0.0f, 0.0f};
    if (r == 1) step = Vec3{-kLeashHop, 0.0f, 0.0f};
    if (r == 2) step = Vec3{0.0f, 0.0f, kLeashHop};
    if (r == 3) step = Vec3{0.0f, 0.0f, -kLeashHop};
}

// Speed codes 1 and above: half the code in 5-unit steps along the direction, closing in at
// the walking speed, except while held or in a state the kind does not walk in.
Vec3 WalkingStep(int slot, std::int32_t state, const Vec3& direction, std::int8_t speedCode) {
    EnemySlotArrays& e = EnemySlots;
    const float length = 5.0f * static_cast<float>(speedCode) * 0.5f;
    e.approachSpeed[slot] = kWalkSpeed;
    bool still = e.holdTimer[slot] > 0;
    if (MotionLength(slot, M::Leap) < 1) {
        if (!IsEnemyMotion(state, M::Move)) still = true;
    } else if (state < EnemyMotionNumber(M::Leap)) {
        still = true;
    }
    if (!still) return Vec3{direction.x * length, direction.y * length, direction.z * length};
    e.approachSpeed[slot] = 0.0f;
    return Vec3{};
}

// The step of the speed code; codes without one drift a tenth of a unit on z.
Vec3 StepOfSpeedCode(int slot, std::int32_t state, const Vec3& position, const Vec3& direction,
                     std::int8_t speedCode) {
    Vec3 step{0.0f, 0.0f, 0.1f};
    if (speedCode == -8) RequestRoamTeleport(slot, position);
    if (speedCode == -2 && SkillUseCounters[0] >= 1) RunLeash(slot, position, step);
    if (speedCode >= 1) step = WalkingStep(slot, state, direction, speedCode);
    if (speedCode == 0) {
        step = Vec3{};
        EnemySlots.approachSpeed[slot] = 0.0f;
    }
    return step;
}

}  // namespace

void UpdateEnemySlot(int slot) {
    if (!SlotIn(slot, kEnemySlotCount) || EnemySlots.kind[slot] <= 0) return;
    CancelRootFrameDrift(CharacterSlots.model[slot]);

    const Vec3 position = CharacterTransforms.position[slot];
    EnemySlots.x[slot] = position.x;
    EnemySlots.y[slot] = position.y;
    EnemySlots.z[slot] = position.z;

    const std::int32_t state = CharacterSlots.motionState[slot];
    const EnemyAim aim = AimAtTheHeroine(slot, state, position);
    const Vec3 direction = TurnTowardItsAngle(slot, state);
    const Vec3 step = StepOfSpeedCode(slot, state, position, direction, aim.speedCode);

    if (EnemySlots.kind[slot] > 0) {
        ApplyEnemyRotation(slot);
        UpdateEnemy(step.x, step.y, step.z, slot);
        AdvanceEnemyMotion(slot);
    }
}
