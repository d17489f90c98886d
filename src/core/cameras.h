#pragma once
// The cameras: the follow camera, the event cameras, the lock-on camera and the editor views.

// Yaw 3π/2, pitch 0 (start-up).
void ResetCameraYaw();
// Places the camera of the frame by CameraMode (0 follow, 1 event camera, 8 pan).
void UpdateCamera();
// The map editor's fixed views (PageAuxA 0 top-down, 1 and 2 side views).
void UpdateEditorCamera();
// The lock-on camera step of the play step.
void UpdateLockOnCamera();
