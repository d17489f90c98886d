#pragma once
// The movement the second and third playable characters share (the heroine has her own):
// the direction input, the wall kick and its kick-off, locomotion, the stagger drain and the
// field-effect timer. The two differ only in their locomotion speeds.
#include "heroine/player_state_id.h"
#include "platform/kit_types.h"

// Locomotion speeds along the facing, in units a frame.
struct WalkerSpeeds {
    float battle = 25.0f;    // in battle stance
    float relaxed = 5.0f;    // weapons sheathed
    float knocked = 0.05f;   // KnockedUp, thrown into the air
    bool ownState33 = false; // SideStepLeft (33) has a speed of its own (the third character) ...
    float state33 = 0.0f;    // ... this one; otherwise it goes by the stance
};

// Adds the direction codes of InputCodes (entries 0 and 1, and the second source 10 and 11)
// to `move` along `left` and `forward`; a code of the first source also holds the move basis
// for two frames (CameraZones.basisHold). Sets `moved` for each code taken.
void ReadWalkerDirections(Vec3 forward, Vec3 left, Vec3& move, bool& moved);

// Rising and Falling may kick off a wall: the push of the last kick has fewer than 21 frames left
// and the vertical speed is between -50 and 60 (the caller tests button code 3).
bool WalkerCanWallKick();
// Clings to a wall at the side, probe 2 (WallClingLeft) before probe 1 (WallClingRight):
// sound 30, pltime 19, vertical speed 0. Nothing without a wall.
void WalkerWallKick();
// The end of the wall clings: the jump off the wall (Rising, vertical speed 80, sound 1),
// pushed for 40 frames along the heading turned 90 degrees away from the wall.
void WalkerKickOff(PlayerStateId state);

// Locomotion: without input, walking, running and drawing the weapons end into idle once
// pltime is 0 and the move is 0; with input the facing follows the move (not in SideStepLeft),
// the move becomes facing × speed, idle starts a run (battle stance) or a walk, and the step
// countdown re-arms with the step sound.
void WalkerLocomotion(const WalkerSpeeds& speeds, bool moved, Vec3& move);

// StaggerGauge drains by 1 a frame outside events, while StaggerLockTimer is 0 and not in
// Strike, ChainStrike, Hover and StanceAttack; at 0 StaggerLatched clears.
void DrainWalkerStagger();
// A running FieldEffect advances its timer; past 119 both end.
void AdvanceFieldEffect();
