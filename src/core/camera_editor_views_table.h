#pragma once
// The map editor's fixed camera views, chosen by PageAuxA.
#include <array>
#include <cstdint>

#include "platform/kit_types.h"

struct EditorCameraView {
    std::int8_t centred;  // 1: eye and target are offsets from TopDownCentre (x, 0, z)
    Vec3 eye;
    Vec3 target;
};

// View 0 top-down over TopDownCentre, 1 from the south, 2 from the east.
extern const std::array<EditorCameraView, 3> EditorCameraViews;
