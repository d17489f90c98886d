// Pieces every playable character's control routine shares.
#include "heroine/control_basis.h"

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "story/consumable_ids.h"
#include "world/area_state.h"

// Keeps the model root in place, turns the camera or zone view into ground axes for move input,
// and starts the wish ring. The axes carry state between calls in keyx, keyy, keyz and
// CameraZones.basisHold.
void HoldRootMotionInPlace(int model) {
    if (model < 0) return;
    ResetModelFrameMatrix(model, 2);
    Mat4 local = GetModelFrameLocalMatrix(model, 2);
    local.m[3][2] = 0.0f;
    SetModelFrameMatrix(model, 2, local);
}

void ComputeControlBasis(float tx, float ty, float tz, float ex, float ey, float ez, bool release,
                         Vec3& forward, Vec3& left) {
    Vec3 f = CameraZones.ccp == 0 ? Vec3{tx - ex, ty - ey, tz - ez} : MoveBasis.zoneEye;
    if (InputCodes[3] > 0 || release) CameraZones.basisHold = 0;
    if (CameraZones.basisHold > 0) {
        // One is taken off per call, so a hold of 3 reuses the stored vector for three calls.
        --CameraZones.basisHold;
        f = Vec3{keyx, keyy, keyz};
    } else {
        keyx = f.x;
        keyy = f.y;
        keyz = f.z;
    }
    f.y = 0.0f;
    forward = NormalizeVector(f);
    // A quarter turn of forward on the ground: (0, 0, 1) gives (-1, 0, 0).
    left = NormalizeVector(Vec3{-f.z, 0.0f, f.x});
    MoveBasis.forward = NormalizeVector(MoveBasis.forward);
}

void StartWishRing() {
    RequestSound(BaseSoundId::TamaW);
    const int status = PlayerStatusBytes[kStatusEffectItem];
    const bool magicPotion = IsConsumableIn(status, {ConsumableId::MagicPotion, ConsumableId::UltimatePotion});
    const float base = static_cast<float>(PlayerMag) * (magicPotion ? 2.0f : 1.0f);
    EnemySlots.attackValues.fill(base);
    WishRing.step = 1;
    WishRing.counter = 0;
    WishRing.radius = 80.0f;
}
