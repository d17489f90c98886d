#pragma once
// The area-object page's texts and step buttons: the label of each known object kind, how the
// selected object's parameters and second point are shown for each range of kinds, and the
// buttons that step its place, parameters and second point.
#include <array>
#include <cstdint>

#include "core/ui_images.h"  // ButtonType
#include "world/room_data.h"

struct AreaObjectKindLabelRow {
    std::int32_t kind;
    const char* label;  // begins with a full-width space
};
inline constexpr int kAreaObjectKindLabelRows = 43;
extern const AreaObjectKindLabelRow kAreaObjectKindLabels[kAreaObjectKindLabelRows];

// Kinds first..last show their parameters with paramFormat (wjm, wjs, wjh, or wjm, wjh when
// showsWjs is false) and the second point with pointFormat; the first matching row holds.
struct AreaObjectParamLineRow {
    std::int32_t first;
    std::int32_t last;
    bool showsWjs;
    const char* paramFormat;
    const char* pointFormat;
};
inline constexpr int kAreaObjectParamLineRows = 13;
extern const AreaObjectParamLineRow kAreaObjectParamLines[kAreaObjectParamLineRows];

// The selected object's step buttons: a left click adds step to the field, a right click
// subtracts it. Columns: button type, x, y, caption, the field of AreaObjects, step.
struct ObjectPointStepRow {
    ButtonType type;
    std::int32_t x, y;
    const char* caption;
    std::array<float, kAreaObjectRows> AreaObjectArrays::*field;
    float step;
};
struct ObjectParameterStepRow {
    ButtonType type;
    std::int32_t x, y;
    const char* caption;
    std::array<std::int32_t, kAreaObjectRows> AreaObjectArrays::*field;
    std::int32_t step;
};
// Its place (wpx, wpy, wpz), its parameters (wjm, wjs, wjh, wpno) and, for the kinds that have
// one, its second point (jx, jy, jz).
extern const std::array<ObjectPointStepRow, 6> ObjectPointStepButtons;
extern const std::array<ObjectParameterStepRow, 7> ObjectParameterStepButtons;
extern const std::array<ObjectPointStepRow, 6> SecondPointStepButtons;
