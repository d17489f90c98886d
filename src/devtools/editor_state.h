#pragma once
// Shared state of the map editor read by the cameras, the drawing and the world.
// The editor's fixed view selector is the page byte PageAuxA (core/frame_state.h).
#include <cstdint>

// Index of the item selected on the open editor page (a box volume, a placed piece).
inline std::int32_t EditorSelectedPiece = 0;

// Centre of the editor's top-down view.
struct TopDownCentreData {
    float x = 0.0f;
    float z = 0.0f;
};
inline TopDownCentreData TopDownCentre;

inline void ResetEditorState() {
    EditorSelectedPiece = 0;
    TopDownCentre = {};
}
