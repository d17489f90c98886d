// The map editor's fixed camera views, chosen by PageAuxA.
#include "core/camera_editor_views_table.h"

constexpr std::array<EditorCameraView, 3> EditorCameraViews{{
    {1, {0.2f, 25000.0f, -50.0f}, {0.0f, 0.0f, 0.0f}},
    {0, {0.2f, 2000.0f, -18000.0f}, {0.0f, 2000.0f, 12000.0f}},
    {0, {18000.0f, 2000.0f, -0.2f}, {-12000.0f, 2000.0f, 0.0f}},
}};
