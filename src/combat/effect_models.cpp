// The effect-model slots: spawning an effect model into the pool, moving its frames on and drawing it.
#include "combat/effect_models.h"

#include <cmath>

#include "combat/combat_state.h"
#include "combat/effect_model_kinds.h"
#include "combat/effect_models_table.h"
#include "core/frame_state.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_state.h"
#include "world/room_data.h"
#include "platform/kit.h"

namespace {

// Runs a fixed set of slots for animated models. A slot's state says whether it is active, while
// its kind says which model it has loaded and outlives the effect, so spawning the same kind again
// needs no loading. SpawnEffectModel picks a slot, prepares the model and starts its animation;
// UpdateEffectModel then advances the times, blends out the previous animation and sets meshes and
// scale. DrawEffectModel draws an active slot, and PlaceEffectModel draws the door slot mesh by
// mesh. ClearEffectModelSlots only deactivates slots; FreeEffectModels deletes the models.
void ShowMesh(int model, int mesh, bool on) { SetModelMeshVisible(model, mesh, on ? 1 : 0); }

void ApplyScale(int slot, std::int32_t t) {
    float s = 0.0f;
    GetEffectModelScale(EffectModelSlots.kind[slot], t, s);
    SetModelScale(EffectModelSlots.model[slot], Vec3{s, s, s});
}

// Advances a play time by one frame and wraps it at the animation's end. Returns true when it
// wrapped. An animation without length wraps to 0 on every frame (never a NaN time).
bool AdvanceTime(float& time, float total, bool wrapAtEnd) {
    time += 1.0f;
    // With a length of 30, a current animation reaching 30 wraps to 0, while a previous one may
    // rest on 30 and wraps to 1 on the next frame.
    const bool ended = wrapAtEnd ? time >= total : time > total;
    if (!ended) return false;
    time = total > 0.0f ? std::fmod(time, total) : 0.0f;
    return true;
}

// Which meshes show, by kind and play time; sets out to 60 on a burst's shake frame.
void RunMeshSchedule(int slot, float t, int& out) {
    const int m = EffectModelSlots.model[slot];
    switch (static_cast<EffectModelKind>(EffectModelSlots.kind[slot])) {
    case EffectModelKind::Burst:
        // The first update arrives here with time 1, since the time advances before the schedule
        // runs. Setting all four meshes again matters because a reused model still has those
        // hidden by its last play.
        if (t <= 1.0f) {
            ShowMesh(m, 0, true); ShowMesh(m, 1, false); ShowMesh(m, 2, true); ShowMesh(m, 3, false);
        }
        // Exact comparison works because the time starts at 0 and grows in whole steps of 1 during
        // a play.
        if (t == 10.0f) ShowMesh(m, 0, false);
        if (t == 30.0f) ShowMesh(m, 2, false);
        break;
    case EffectModelKind::ShakingBurst:
        if (t <= 1.0f) {
            ShowMesh(m, 0, true); ShowMesh(m, 1, false); ShowMesh(m, 2, true); ShowMesh(m, 3, false);
        }
        if (t == 10.0f) ShowMesh(m, 0, false);
        if (t == 20.0f) {
            ShowMesh(m, 1, true); ShowMesh(m, 2, false); ShowMesh(m, 3, true);
            out = 60;
        }
        break;
    case EffectModelKind::GrowingBurst:
        if (t <= 1.0f) {
            ShowMesh(m, 0, false); ShowMesh(m, 1, true); ShowMesh(m, 2, false); ShowMesh(m, 3, true);
        }
        if (t == 20.0f) out = 60;
        break;
    case EffectModelKind::Unnamed10:
        ShowMesh(m, 0, true); ShowMesh(m, 1, false);
        break;
    case EffectModelKind::DashEffect:
        ShowMesh(m, 0, false); ShowMesh(m, 1, true);
        break;
    case EffectModelKind::Door:
        for (int mesh : {2, 3, 4, 0, 1}) ShowMesh(m, mesh, true);
        break;
    default:
        if (IsTentacleEffectModel(EffectModelSlots.kind[slot])) ShowMesh(m, 0, true);
        break;
    }
}

// The slot's animation has played to its end: a one-shot effect ends, a door rests on its
// first frame again.
void EndPlay(int slot) {
    // Ending a one-shot leaves its kind and model in place for reuse. A held slot stays active,
    // but UpdateEffectModel skips it while hold is set.
    if (!IsHeldEffectModel(EffectModelSlots.state[slot])) {
        EffectModelSlots.state[slot] = 0;
    } else {
        EffectModelSlots.hold[slot] = 1;
    }
}

}  // namespace

const char* EffectModelFile(std::int32_t kind) {
    for (const EffectModelFileRow& row : kEffectModelFiles) {
        if (kind >= EffectModelKindNumber(row.firstKind) && kind <= EffectModelKindNumber(row.lastKind)) {
            return row.path;
        }
    }
    // Without a path, SpawnEffectModel stores -1 as the model and still activates the slot.
    return nullptr;
}

void GetEffectModelScale(std::int32_t kind, std::int32_t t, float& out) {
    const float ft = static_cast<float>(t);
    out = 0.25f;
    if (IsEffectModelKind(kind, EffectModelKind::ShakingBurst)) {
        // Stays at 0.3 up to time 20, then grows by 0.1 a frame: time 30 gives 1.3.
        out = t > 20 ? 0.3f + 0.1f * (ft - 20.0f) : 0.3f;
    } else if (IsEffectModelKind(kind, EffectModelKind::GrowingBurst)) {
        // The two parts meet at time 16, where 0.3 + 1.6 is 1.9; after that growth slows, and time
        // 20 gives 2.0.
        out = t > 16 ? 1.9f + 0.025f * (ft - 16.0f) : 0.3f + 0.1f * ft;
    } else if (IsEffectModelKindIn(kind, {EffectModelKind::Unnamed10, EffectModelKind::DashEffect}) ||
               IsTentacleEffectModel(kind)) {
        out = 0.5f;
    } else if (IsEffectModelKindIn(kind, {EffectModelKind::Door, EffectModelKind::Door91})) {
        out = 1.0f;
    }
}

void PlayEffectModelAnim(int slot, std::int32_t animIndex) {
    if (!SlotIn(slot, kEffectModelSlots)) return;
    auto& s = EffectModelSlots;
    const int model = s.model[slot];
    // A slot keeps at most two animations attached, the current and the previous one. The older
    // one must be detached before its index is overwritten, or nothing could detach it later.
    if (s.prevAnim[slot] != -1) DetachModelAnim(model, s.prevAnim[slot]);
    s.prevAnim[slot] = s.anim[slot];
    s.prevAnimTime[slot] = s.animTime[slot];
    s.anim[slot] = AttachModelAnim(model, animIndex, model, 1);
    s.animTime[slot] = 0.0f;
    // With a previous animation the new one starts at weight 0 and gains 0.1 per update; with none
    // it shows in full at once.
    s.blend[slot] = s.prevAnim[slot] == -1 ? 1.0f : 0.0f;
}

void OrientEffectModel(int slot, std::int32_t facing) {
    if (!SlotIn(slot, kEffectModelSlots)) return;
    float fx = PlayerRecord.facing.x;
    float fz = PlayerRecord.facing.z;
    // Replacing a zero component turns the result slightly: a facing of (0, 1) gives about 0.1
    // radians instead of 0.
    if (fx == 0.0f) fx = 0.1f;
    if (fz == 0.0f) fz = 0.1f;
    const float h = std::atan2(fx, fz);
    float yaw = 0.0f;
    switch (facing) {
    case 0:
    // The direction adds quarter turns to the heroine's own heading, so Left at a heading of 0.1
    // gives about 4.81. An unknown code leaves the rotation as it was.
    case DirectionNumber(DirectionCode::Up): yaw = h + kPi; break;
    case DirectionNumber(DirectionCode::Left): yaw = h + 1.5f * kPi; break;
    case DirectionNumber(DirectionCode::Down): yaw = h + 2.0f * kPi; break;
    case DirectionNumber(DirectionCode::Right): yaw = h + 2.5f * kPi; break;
    default: return;
    }
    SetModelRotation(EffectModelSlots.model[slot], Vec3{0.0f, yaw, 0.0f});
}

int SpawnEffectModel(std::int32_t kind, std::int32_t slot, float x, float y, float z, std::int32_t facing) {
    auto& s = EffectModelSlots;
    // An inactive slot that already holds this kind is preferred because it saves a load; next
    // comes any inactive slot. If all are busy, the last automatic slot is taken over and its
    // running effect is cut off.
    if (slot == -1) {
        for (int i = kEffectModelAutoFirst; i <= kEffectModelAutoLast && slot < 0; ++i) {
            if (s.state[i] == 0 && s.kind[i] == kind) slot = i;
        }
        for (int i = kEffectModelAutoFirst; i <= kEffectModelAutoLast && slot < 0; ++i) {
            if (s.state[i] == 0) slot = i;
        }
        if (slot < 0) slot = kEffectModelAutoLast;
    }
    if (!SlotIn(slot, kEffectModelSlots)) return 0;
    s.position[slot] = Vec3{x, y, z};
    if (kind != s.kind[slot]) {
        // A different kind: drop the old model (and its attachments with it), load the new one.
        if (s.model[slot] >= 0) DeleteModel(s.model[slot]);
        const char* path = EffectModelFile(kind);
        s.model[slot] = path ? LoadModelFile(path) : -1;
        s.motion[slot] = 0;
        s.blend[slot] = 1.0f;
        // These indices belonged to the deleted model, so they are cleared before
        // PlayEffectModelAnim could detach them from the new one.
        s.anim[slot] = -1;
        s.prevAnim[slot] = -1;
    }
    s.state[slot] = kind;
    s.kind[slot] = kind;
    s.hold[slot] = 0;
    PlayEffectModelAnim(slot, 0);
    // On a reused model the call above set up a fade from the old play; full weight makes the new
    // effect start cleanly.
    s.blend[slot] = 1.0f;
    if (IsTentacleEffectModel(kind)) {
        s.motion[slot] = TentacleAnimation(kind);
        // This second call makes animation 0 the previous one, so a tentacle blends from it into
        // its own animation.
        PlayEffectModelAnim(slot, TentacleAnimation(kind));
    }
    // Doors start held, so their animation stands still until hold is cleared.
    if (IsEffectModelKindIn(kind, {EffectModelKind::Door, EffectModelKind::Door91})) s.hold[slot] = 1;
    // Scaling here covers held slots, which the update skips, and resets a reused model that still
    // has the size of its last frame.
    ApplyScale(slot, 0);
    if (IsEffectModelKind(kind, EffectModelKind::DashEffect)) {
        OrientEffectModel(slot, facing);
    } else {
        SetModelRotation(s.model[slot], Vec3{});
    }
    return 0;
}

void UpdateEffectModel(int slot, int& out) {
    out = 0;
    if (!SlotIn(slot, kEffectModelSlots)) return;
    auto& s = EffectModelSlots;
    if (s.state[slot] == 0 || s.hold[slot] != 0) return;
    const int model = s.model[slot];
    if (s.blend[slot] < 1.0f) s.blend[slot] = std::fmin(1.0f, s.blend[slot] + 0.1f);
    if (s.anim[slot] == -1) {
        // No model or no such animation in it: the animation counts as played, as a missing
        // motion does for the characters, so a one-shot frees its slot and a door rests held.
        EndPlay(slot);
        return;
    }
    {
        // The work goes on after EndPlay so that the wrapped time reaches the model: a door comes
        // to rest at the start of its animation, not at its end.
        if (AdvanceTime(s.animTime[slot], GetModelAnimTotalTime(model, s.anim[slot]), true)) EndPlay(slot);
        SetModelAnimTime(model, s.anim[slot], s.animTime[slot]);
        SetModelAnimBlendRate(model, s.anim[slot], s.blend[slot]);
    }
    if (s.prevAnim[slot] != -1) {
        AdvanceTime(s.prevAnimTime[slot], GetModelAnimTotalTime(model, s.prevAnim[slot]), false);
        SetModelAnimTime(model, s.prevAnim[slot], s.prevAnimTime[slot]);
        // The two weights add up to 1, so at a blend of 0.3 the previous animation still counts
        // for 0.7.
        SetModelAnimBlendRate(model, s.prevAnim[slot], 1.0f - s.blend[slot]);
    }
    RunMeshSchedule(slot, s.animTime[slot], out);
    ApplyScale(slot, static_cast<std::int32_t>(s.animTime[slot]));
}

void ClearEffectModelSlots() {
    // Only the automatic slots are cleared, and their models stay loaded for the next spawn.
    for (int i = kEffectModelAutoFirst; i <= kEffectModelAutoLast; ++i) EffectModelSlots.state[i] = 0;
}

int PlaceEffectModel(int slot, float x, float y, float z, std::int32_t mode, std::int32_t doorKind) {
    if (!SlotIn(slot, kEffectModelSlots) || EffectModelSlots.state[slot] == 0) return 0;
    const int model = EffectModelSlots.model[slot];
    switch (mode) {
    case 0:
    // These turns are absolute, unlike those of OrientEffectModel, and other modes keep the
    // present rotation.
    case DirectionNumber(DirectionCode::Up): SetModelRotation(model, Vec3{0.0f, 0.0f, 0.0f}); break;
    case DirectionNumber(DirectionCode::Left): SetModelRotation(model, Vec3{0.0f, 0.5f * kPi, 0.0f}); break;
    case DirectionNumber(DirectionCode::Down): SetModelRotation(model, Vec3{0.0f, kPi, 0.0f}); break;
    case DirectionNumber(DirectionCode::Right): SetModelRotation(model, Vec3{0.0f, 1.5f * kPi, 0.0f}); break;
    default: break;
    }
    EffectModelSlots.position[slot] = Vec3{x, y, z};
    // Other slots only have their position stored here and wait for DrawEffectModel. For the door
    // slot, doorKind chooses the meshes, and a kind not listed draws none.
    if (slot == kEffectModelDoorSlot) {
        SetModelPosition(model, Vec3{x, y, z});
        if (IsObjectKindIn(doorKind, {AreaObjectKind::Door, AreaObjectKind::ShutDoor, AreaObjectKind::DoorOnceClear})) {
            DrawModelMesh(model, 2);
            DrawModelMesh(model, 3);
        } else if (IsObjectKindIn(doorKind, {AreaObjectKind::OpeningDoor})) {
            DrawModelMesh(model, 2);
            DrawModelMesh(model, 0);
            DrawModelMesh(model, 1);
        } else if (IsObjectKindIn(doorKind, {AreaObjectKind::OpenDoor})) {
            DrawModelMesh(model, 2);
            DrawModelMesh(model, 4);
        }
    }
    return 0;
}

int DrawEffectModel(int slot) {
    if (!SlotIn(slot, kEffectModelSlots) || EffectModelSlots.state[slot] == 0) return 0;
    SetModelPosition(EffectModelSlots.model[slot], EffectModelSlots.position[slot]);
    DrawModel(EffectModelSlots.model[slot]);
    return 0;
}

void FreeEffectModels() {
    auto& s = EffectModelSlots;
    for (int slot = 0; slot < kEffectModelSlots; ++slot) {
        // Inactive slots keep their models too: every loaded model goes.
        if (s.model[slot] >= 0) DeleteModel(s.model[slot]);
        s.model[slot] = -1;
        s.state[slot] = 0;
        // Clearing the kind forces the next spawn to load a model; otherwise a matching kind would
        // skip the load and use the deleted one.
        s.kind[slot] = 0;
        s.anim[slot] = -1;
        s.prevAnim[slot] = -1;
    }
}
