// Motions, rotation and material tints of the enemy slots' models (CharacterSlots 0..9).
#include "combat/enemy_motion.h"

#include <cmath>

#include "combat/combat_state.h"
#include "core/ranges_and_angles.h"
#include "platform/kit.h"

namespace {

constexpr float kBlendStep = 0.1f;
constexpr float kSealHoldBeforeEnd = 5.0f;

// The clock wrapped into one length of its motion. A motion without length (a single key)
// stays at 0 instead of taking the remainder by 0.
float WrapMotionTime(float time, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return std::fmod(time, length);
}

}  // namespace

void SetEnemyMotion(int motion, int slot) {
    // This accepts the whole character slot range, while the other functions here stop at the
    // enemy slots.
    if (!SlotIn(slot, kCharacterSlotCount)) return;
    CharacterSlotArrays& c = CharacterSlots;
    const int model = c.model[slot];
    // A slot keeps at most two motions attached. With A still fading into B, setting C detaches A
    // at once, lets B fade out from its present clock and starts C at 0.
    if (c.prevMotionAttach[slot] != -1) {
        DetachModelAnim(model, c.prevMotionAttach[slot]);
        c.prevMotionAttach[slot] = -1;
    }
    c.prevMotionAttach[slot] = c.motionAttach[slot];
    c.prevMotionTime[slot] = c.motionTime[slot];
    c.motionAttach[slot] = AttachModelAnim(model, motion, -1, 1);
    c.motionTime[slot] = 0.0f;
    // With nothing to fade from, the new motion takes full weight; otherwise it starts at 0 and
    // AdvanceEnemyMotion raises it.
    c.blendRate[slot] = c.prevMotionAttach[slot] == -1 ? 1.0f : 0.0f;
}

void AdvanceEnemyMotion(int slot) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    CharacterSlotArrays& c = CharacterSlots;
    const int model = c.model[slot];
    if (c.blendRate[slot] < 1.0f) {
        c.blendRate[slot] += kBlendStep;
        // Ten additions of 0.1f end slightly above 1; without the clamp the outgoing motion's
        // weight, 1 minus this rate, would turn negative.
        if (c.blendRate[slot] > 1.0f) c.blendRate[slot] = 1.0f;
    }
    if (c.motionAttach[slot] != -1) {
        const int attach = c.motionAttach[slot];
        const float length = GetModelAnimTotalTime(model, attach);
        float& time = c.motionTime[slot];
        time += 1.0f;
        const std::int32_t kind = EnemySlots.kind[slot];
        // At subState 0 the clock jumps from 55 to 5, so 5 to 54 repeat; at subState 13 reaching
        // 45 sends it back to 40, so 40 to 44 repeat.
        if (IsEnemyKindIn(kind, {EnemyKind::Tokiha, EnemyKind::KagariTokiyomiHime}) && c.motionState[slot] == 2) {
            // Their acting motions hold a loop window.
            if (time >= 55.0f && c.subState[slot] == 0) time = 5.0f;
            if (time >= 45.0f && c.subState[slot] == 13) time -= 5.0f;
        }
        // Taking back the step just added freezes the clock. With length 60 it goes from 54 to 55
        // and back to 54 each frame while sealTimer runs, then plays on.
        if (time >= length - kSealHoldBeforeEnd && EnemySlots.sealTimer[slot] > 0) time -= 1.0f;
        if (time >= length) time = WrapMotionTime(time, length);
        SetModelAnimTime(model, attach, time);
        SetModelAnimBlendRate(model, attach, c.blendRate[slot]);
    }
    // After the fade the outgoing motion stays attached at weight 0 until the next SetEnemyMotion
    // detaches it.
    if (c.prevMotionAttach[slot] != -1) {
        const int attach = c.prevMotionAttach[slot];
        const float length = GetModelAnimTotalTime(model, attach);
        float& time = c.prevMotionTime[slot];
        time += 1.0f;
        if (time > length) time = WrapMotionTime(time, length);
        SetModelAnimTime(model, attach, time);
        SetModelAnimBlendRate(model, attach, 1.0f - c.blendRate[slot]);
    }
}

void ApplyEnemyRotation(int slot) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    SetModelRotation(CharacterSlots.model[slot], Vec3{0.0f, CharacterSlots.yaw[slot] + kPi, 0.0f});
}

void TintEnemyMaterial(int slot, int material, int colour) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    switch (colour) {
        case 1: r = 1.0f; break;
        case 2: b = 1.0f; break;
        case 3: r = 1.0f; g = 1.0f; break;
        case 4: g = 1.0f; break;
        default: return;
    }
    const int model = CharacterSlots.model[slot];
    SetModelMaterialDiffuse(model, material, MakeColorF(r, g, b, 1.0f));
    // The same colour as emissive keeps the tint visible where no light falls on the model.
    SetModelMaterialEmissive(model, material, MakeColorF(r, g, b, 0.0f));
    SetModelMaterialAmbient(model, material, MakeColorF(r, g, b, 0.0f));
}
