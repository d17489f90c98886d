#pragma once
// The animated effect models by kind, as EffectModelSlots.state and .kind hold them (0 is an
// inactive slot / no model yet). Kinds below 90 end after one play; from 90 on the slot holds
// still after each play. A kind without a model file still makes its slot active.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

enum class EffectModelKind : std::int32_t {
    Burst = 1,          // a defeated enemy's burst
    ShakingBurst = 2,   // a defeated large enemy's burst; shakes the camera at time 20
    GrowingBurst = 3,   // a defeated large enemy's growing burst; shakes the camera at time 20
    Unnamed10 = 10,     // the model of DashEffect showing its mesh 0, not turned
    DashEffect = 11,    // the hover and side-dash effect, turned by the facing code
    TentacleAnim0 = 20, // the tentacles playing their animation 0 (kind - 20)
    TentacleAnim1 = 21,
    TentacleAnim2 = 22, // the tentacles after the wire
    TentacleAnim3 = 23,
    TentacleAnim4 = 24,
    TentacleAnim5 = 25,
    TentacleAnim6 = 26,
    TentacleAnim7 = 27,
    TentacleAnim8 = 28,
    TentacleAnim9 = 29,
    ScriptCue40 = 40,   // no model: a script's cue that it plays sound 356 with
    ScriptCue41 = 41,   // no model: as ScriptCue40
    Door = 90,          // the door of editor-made areas, held until a door opens
    Door91 = 91,        // the door model, held, without a mesh schedule of its own
};

inline constexpr std::int32_t EffectModelKindNumber(EffectModelKind kind) { return static_cast<std::int32_t>(kind); }
// Whether an effect-model kind or state is the given kind, or one of the given kinds.
inline constexpr bool IsEffectModelKind(std::int32_t kind, EffectModelKind is) {
    return kind == EffectModelKindNumber(is);
}
inline constexpr bool IsEffectModelKindIn(std::int32_t kind, std::initializer_list<EffectModelKind> kinds) {
    return IsValueIn(kind, kinds);
}

// The tentacle kinds (20 to 29), which play animation kind - 20.
inline constexpr bool IsTentacleEffectModel(std::int32_t kind) {
    return kind >= EffectModelKindNumber(EffectModelKind::TentacleAnim0) &&
           kind <= EffectModelKindNumber(EffectModelKind::TentacleAnim9);
}
inline constexpr std::int32_t TentacleAnimation(std::int32_t kind) {
    return kind - EffectModelKindNumber(EffectModelKind::TentacleAnim0);
}
// The kinds from 90 on hold still after each play instead of ending.
inline constexpr bool IsHeldEffectModel(std::int32_t kind) {
    return kind >= EffectModelKindNumber(EffectModelKind::Door);
}
