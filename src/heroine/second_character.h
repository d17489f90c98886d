#pragma once
// The control routine of playable character 5.

void UpdateCharacterType5Control(float targetX, float targetY, float targetZ, float eyeX,
                                 float eyeY, float eyeZ);
