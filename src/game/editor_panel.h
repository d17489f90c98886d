#pragma once
// The developer panel of overlay mode 2 (developer mode only): mouse buttons for the
// difficulty, the story progress, the district bytes and the opened-chest flags, the two
// developer-record buttons and the frame inspector of the player model. Every button acts
// only while InputCooldown is 0 and sets it, so a held button repeats every 4 frames (8 for
// the resets).
#include <cstdint>

// The panel's frame inspector: the inspected frame of the player model and the model's frame
// count as last read. The index survives mode changes.
inline std::int32_t InspectedFrameIndex = 0;
inline std::int32_t InspectedFrameCount = 0;

// The record value the "normal" button writes: a fixed value that never equals the
// developer access code.
inline constexpr std::int32_t kNormalModeRecordValue = 1000;
std::int32_t NormalModeRecordValue();

inline void ResetEditorPanelState() {
    InspectedFrameIndex = 0;
    InspectedFrameCount = 0;
}

// Draws and runs the panel for one frame, while developer mode is on, DebugOverlayMode is 2
// and no page is open.
void DrawDeveloperPanel();
