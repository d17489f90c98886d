#pragma once
// The playable character's facing, headings and ahhb.
//
// A heading h in degrees looks along (sin h, 0, -cos h): 0 toward -z, 90 toward +x, 180 toward
// +z. The target and turned headings lie from -90 to 270; the model's yaw is -h in radians plus
// ModelSpinAngle.

// The model's roll in degrees about its forward axis, set by the second character's control
// and applied by the camera-facing mode (7).
inline float PlayerModelRoll = 0.0f;

// Updates the facing vector, the direction code and the headings by the caller's mode and,
// in some modes, turns the model:
//   1 snap, no rotation;  5 step toward the facing, rotate;  7 face the camera's look
//   direction, snap, rotate with roll;  31 the ground facing, as 5;  51 toward the locked
//   enemy beyond 100 units, as 5;  57 as 5;  59 an eighth of the way toward the locked enemy,
//   as 5;  80 snap, rotate as 5 (arrival).
void SetPlayerFacing(int mode);
// Turns the model back to (0, modelYaw + π, 0).
void ApplyPlayerModelRotation();
