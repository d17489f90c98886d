#pragma once
// The area-object page's texts: the label of each known object kind, and how the selected
// object's parameters and second point are shown for each range of kinds.
#include <cstdint>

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
