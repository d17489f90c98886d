#pragma once
// The control routine of playable character 10.

void UpdateCharacterType10Control(float targetX, float targetY, float targetZ, float eyeX,
                                  float eyeY, float eyeZ);
