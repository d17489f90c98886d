#pragma once
// The control routine of playable character 5 (the character of editor-made areas): one
// ordered chain of tests on the shared player record, driven by the button code of the input
// summary and the mouse moves of Reticle. It strikes and dashes by mouse swipes, travels
// along a wire to targets the aim ray catches, stomps, hovers twice per jump and takes a
// spinning form that refills its points.

// One play frame; given the camera target and the camera position of the previous frame.
void UpdateCharacterType5Control(float targetX, float targetY, float targetZ, float eyeX,
                                 float eyeY, float eyeZ);
