#pragma once
// The heroine's control routine (playable character 1).

// One play frame; given the camera target and the camera position of the previous frame.
void UpdateHeroineControl(float targetX, float targetY, float targetZ, float eyeX, float eyeY,
                          float eyeZ);
// Picks the nearest live enemy into LockOnTarget and out (-1 none).
void FindNearestEnemy(int& out);
