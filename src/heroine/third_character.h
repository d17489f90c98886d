#pragma once
// The control routine of playable character 10 (areas 209 and 215): a walker without combat
// that walks, runs, jumps and kicks off walls.

// One play frame; given the camera target and the camera position of the previous frame.
void UpdateCharacterType10Control(float targetX, float targetY, float targetZ, float eyeX,
                                  float eyeY, float eyeZ);
