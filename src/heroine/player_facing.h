#pragma once
// The playable character's facing, headings and ahhb.
#include <cstdint>
//
// A heading h in degrees looks along (sin h, 0, -cos h): 0 toward -z, 90 toward +x, 180 toward
// +z. The target and turned headings lie from -90 to 270; the model's yaw is -h in radians plus
// ModelSpinAngle.

// The model's roll in degrees about its forward axis, set by the second character's control
// and applied by the camera-facing mode (CameraLook).
inline float PlayerModelRoll = 0.0f;

// How SetPlayerFacing changes the facing and turns the heading and the model. "Steps" turns
// the heading toward the facing a step a frame and rotates the model by it; "snaps" sets the
// heading at once.
enum class PlayerFacingMode : std::int32_t {
    Snap = 1,                // the facing kept; snaps, no rotation
    Step = 5,                // the facing kept; steps
    CameraLook = 7,          // the camera's look direction; snaps, rotates by ahhb with the roll
    SavedGroundFacing = 31,  // GroundFacing; steps
    TowardTarget = 51,       // toward the locked enemy when beyond 100 units; steps
    ScriptStep = 57,         // the facing kept; steps (the event script's turn)
    SweepTarget = 59,        // an eighth of the way toward the locked enemy; steps
    Arrival = 80,            // the facing kept; snaps, rotates as Step
};
inline constexpr std::int32_t PlayerFacingModeNumber(PlayerFacingMode mode) {
    return static_cast<std::int32_t>(mode);
}
inline constexpr bool IsPlayerFacingMode(std::int32_t mode, PlayerFacingMode is) {
    return mode == PlayerFacingModeNumber(is);
}

// Updates the facing vector, the direction code and the headings by the caller's mode (a
// PlayerFacingMode; other values only snap) and, in some modes, turns the model.
void SetPlayerFacing(int mode);
inline void SetPlayerFacing(PlayerFacingMode mode) { SetPlayerFacing(PlayerFacingModeNumber(mode)); }
// Turns the model back to (0, modelYaw + π, 0).
void ApplyPlayerModelRotation();
