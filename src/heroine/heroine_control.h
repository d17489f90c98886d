#pragma once
// The heroine's control routine (playable character 1): one ordered chain of tests on
// pl_State, its sub-state and its countdown pltime, run once per play frame. Later tests see
// the states earlier tests set in the same call. It builds one move vector, hands it to the
// movement step and then advances the motion.
#include <cstdint>

// One play frame; given the camera target and the camera position of the previous frame.
void UpdateHeroineControl(float targetX, float targetY, float targetZ, float eyeX, float eyeY,
                          float eyeZ);
// Picks the nearest live enemy slot (kind and HP above 0; ties keep the lower slot) into
// LockOnTarget and out (-1 none); on a hit keeps its names in TargetNameJp / TargetNameEn.
void FindNearestEnemy(int& out);
// Her arousal, combo, item effect and timed buff end (a retry of the room starts without them).
void EndFightBoosts();
// The title page opened again with its background and music, the cursor on `cursor` and the
// keys held off for 24 frames; the heroine and the game in hand are left as they are.
void OpenTitlePage(std::int8_t cursor);
// Back to the title page with her HP full and the title music, the cursor on `cursor`, standing
// in battle idle (her countdown left as it is).
void ReturnToTitle(std::int8_t cursor);
