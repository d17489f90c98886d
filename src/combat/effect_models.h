#pragma once
// The eleven animated effect-model slots (EffectModelSlots in combat/combat_state.h):
// slot 0 named by its callers, 1 to 3 spare, 4 to 9 the automatic pool, 10 the door model.
// A slot keeps its model while inactive, so a later spawn of the same kind reuses it.
#include <cstdint>

#include "combat/effect_model_spawn.h"

inline constexpr int kEffectModelDoorSlot = 10;
inline constexpr int kEffectModelAutoFirst = 4;
inline constexpr int kEffectModelAutoLast = 9;

// Advances one slot (0 to 10); out is 0, or 60 when a burst reaches its shake frame. A slot
// without an animation (no model file, or none in it) has played at its first update: a
// one-shot ends, a door rests held.
void UpdateEffectModel(int slot, int& out);
// At exit: deletes every model handle the slots hold.
void FreeEffectModels();
// Area entry: slots 4 to 9 become inactive (their models stay loaded).
void ClearEffectModelSlots();
// For an active slot: turns its model by the facing code mode (0 or 8, 4, 2, 6; others leave
// it) and stores the position; for the door slot also places the model there and draws the
// door meshes of doorKind (an area object kind 90 to 95). Returns 0.
int PlaceEffectModel(int slot, float x, float y, float z, std::int32_t mode, std::int32_t doorKind);
// For an active slot: places its model at the stored position and draws it. Returns 0.
int DrawEffectModel(int slot);

// Inner steps.
// Starts animation animIndex of the slot's model, fading out the current one.
void PlayEffectModelAnim(int slot, std::int32_t animIndex);
// Turns the slot's model by a facing code relative to the playable character's facing.
void OrientEffectModel(int slot, std::int32_t facing);
// out = the uniform scale of the kind at play time t.
void GetEffectModelScale(std::int32_t kind, std::int32_t t, float& out);
// The model file of a kind, nullptr for a kind without one.
const char* EffectModelFile(std::int32_t kind);
