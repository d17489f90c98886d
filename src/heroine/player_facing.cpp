// The playable character's facing: the direction code, the target and turned headings,
// ahhb, and the model's rotation.
#include "heroine/player_facing.h"

#include <cmath>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_state.h"
#include "platform/kit.h"

using enum PlayerStateId;

namespace {

// The locked enemy slot, or -1 when nothing live is locked.
int LockedSlot() {
    const int slot = LockOnTarget;
    if (slot < 0 || slot >= kEnemySlotCount) return -1;
    return EnemySlots.kind[slot] > 0 ? slot : -1;
}

Vec3 FlatDirectionToEnemy(int slot) {
    return NormalizeVector(Vec3{EnemySlots.x[slot] - PlayerFramePosition.x, 0.0f,
                                EnemySlots.z[slot] - PlayerFramePosition.z});
}

// Modes that turn the model toward the target a step at a time.
bool IsSteppingMode(int mode) {
    using enum PlayerFacingMode;
    for (PlayerFacingMode m : {Step, SavedGroundFacing, TowardTarget, ScriptStep, SweepTarget})
        if (IsPlayerFacingMode(mode, m)) return true;
    return false;
}

float NonZero(float v, float replacement) { return v == 0.0f ? replacement : v; }

// One frame of the turned heading h toward the target t: a half turn when they are more than
// 180 degrees apart, then 5 degrees, and 20 more while still over 20 off.
std::int32_t StepTurnHeading(std::int32_t h, std::int32_t t) {
    if (t + 180 < h) h -= 180;
    if (h < t - 180) h += 180;
    if (h >= t - 5 && h <= t + 5) h = t;
    if (h > t + 5) h -= 5;
    if (h < t - 5) h += 5;
    if (h > t + 20) h -= 20;
    if (h < t - 20) h += 20;
    return h;
}

}  // namespace

void SetPlayerFacing(int mode) {
    Vec3& facing = PlayerRecord.facing;

    // The mode's change of the facing.
    using enum PlayerFacingMode;
    if (IsPlayerFacingMode(mode, CameraLook)) {
        facing = NormalizeVector(
            Vec3{CameraTarget.x - CameraPosition.x, 0.0f, CameraTarget.z - CameraPosition.z});
    } else if (IsPlayerFacingMode(mode, SavedGroundFacing)) {
        facing = GroundFacing;
    } else if (IsPlayerFacingMode(mode, TowardTarget)) {
        const int slot = LockedSlot();
        if (slot >= 0) {
            const float dx = EnemySlots.x[slot] - PlayerFramePosition.x;
            const float dz = EnemySlots.z[slot] - PlayerFramePosition.z;
            if (std::sqrt(dx * dx + dz * dz) > 100.0f) facing = FlatDirectionToEnemy(slot);
        }
    } else if (IsPlayerFacingMode(mode, SweepTarget)) {
        const int slot = LockedSlot();
        if (slot >= 0) {
            const Vec3 toward = FlatDirectionToEnemy(slot);
            facing = Vec3{(7.0f * facing.x + toward.x) / 8.0f, (7.0f * facing.y + toward.y) / 8.0f,
                          (7.0f * facing.z + toward.z) / 8.0f};
        }
    }

    // Direction code; a later match wins, so a diagonal gets 2 or 8.
    if (facing.x < -0.5f) PlayerDirectionCode = 4;
    if (facing.x > 0.5f) PlayerDirectionCode = 6;
    if (facing.z < -0.5f) PlayerDirectionCode = 2;
    if (facing.z > 0.5f) PlayerDirectionCode = 8;

    // Target heading, a whole number from -90 to 270.
    float angle = 0.0f;
    DirectionToAngle(facing.x, -facing.z, angle);
    PlayerTargetHeading = static_cast<std::int32_t>(angle * 180.0f / kPi) - 90;

    if (IsSteppingMode(mode)) {
        PlayerTurnHeading = StepTurnHeading(PlayerTurnHeading, PlayerTargetHeading);
    } else {
        PlayerTurnHeading = PlayerTargetHeading;
    }
    ahhb = PlayerTurnHeading;

    const int model = PlayerRecord.model;
    if (IsSteppingMode(mode) || IsPlayerFacingMode(mode, Arrival)) {
        TargetAngle = std::atan2(NonZero(facing.x, 0.1f), NonZero(facing.z, 0.1f));
        float extra = 0.0f;
        if (PlayerStateIs(Unnamed92)) extra = -kPi / 2.0f;
        if (PlayerStateIs(Unnamed93)) extra = kPi / 2.0f;
        SetModelRotation(model, Vec3{ModelFlipAngle * kDegToRad,
                                     -static_cast<float>(PlayerTurnHeading) * kDegToRad +
                                         ModelSpinAngle * kDegToRad + extra,
                                     0.0f});
    } else if (IsPlayerFacingMode(mode, CameraLook)) {
        const float c = NonZero(std::cos(static_cast<float>(ahhb) * kDegToRad), 0.1f);
        const float s = NonZero(std::sin(static_cast<float>(ahhb) * kDegToRad), 0.1f);
        SetModelRotation(model, Vec3{0.0f, std::atan2(c, s) - kPi / 2.0f, PlayerModelRoll * kDegToRad});
    }
}

void ApplyPlayerModelRotation() {
    SetModelRotation(PlayerRecord.model, Vec3{0.0f, PlayerRecord.modelYaw + kPi, 0.0f});
}
