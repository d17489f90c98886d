#pragma once
// The cameras: the follow camera with its turning, distance easing, wall clearance, lock-on
// framing and shake; the scripted event camera and its pan; the dialogue-line cameras; the
// room's fixed zone cameras; the lock-on camera position; and the map editor's fixed views.
// Every camera ends in one SetCameraPositionAndTarget(eye, target), Y up.

// Limits of the follow camera's pitch, in radians.
inline constexpr float kCameraPitchMin = -0.97079635f;
inline constexpr float kCameraPitchMax = 0.77079636f;
// Above this pitch the whole follow view is raised by (pitch - it) × 160.
inline constexpr float kCameraPitchLiftStart = 0.17079639f;

// Yaw 3π/2, pitch 0 (start-up).
void ResetCameraYaw();
// Yaw 0, π/2, π or 3π/2 for a facing of 0, 90, 180 or 270 degrees (any other value keeps
// the yaw); the pitch levels out to 0 in every case.
void SetCameraYawDegrees(int facing);
// Places the camera of the frame: the pan step, then the follow, event, line or zone camera
// by CameraMode (a CameraModeKind), lineCameraFlag and ccp; counts the shake down.
void UpdateCamera();
// The third-person camera behind the heroine; also called once at room entry.
void UpdateFollowCamera();
// The map editor's fixed views (PageAuxA 0 top-down, 1 and 2 side views); any other value
// places no camera. The projection is put back to the 60° perspective in every case.
void UpdateEditorCamera();
// The lock-on camera step of the play step: ends the lock-on when the cursor goes to the top
// of the screen, follows the locked enemy and trails the heroine on the far side from it. The
// play step then picks a new target when the old one is gone (FindNearestEnemy).
void UpdateLockOnCamera();
