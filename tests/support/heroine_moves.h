#pragma once
// Moves of the playable characters driven frame by frame through their real control routines
// (the heroine's through HeroineFramesTest::Step, the second and third characters' through
// their own), each checked to pass through its states and hand control back.
#include <initializer_list>
#include <set>

struct PlayerMove {
    const char* name;
    std::initializer_list<int> states;  // the states the move must pass through
    void (*drive)();                    // starts the move; every input is let go afterwards
};

// One frame of whichever control routine PlayableCharacter uses, noting the state it ends in
// and whether she had no motion with a length attached.
void MoveFrames(int frames = 1);
// Lets go of every action, button and direction.
void ReleaseAllInputs();
// Holds an action for `frames` frames (its first frame is the press), or keeps it held.
void HoldAction(int action, int frames);
void KeepHolding(int action, int frames);
// Idle (state 0 or 11) with no page open.
bool ControlIsBack();

struct MoveRun {
    std::set<int> statesSeen;
    int framesWithoutMotion = 0;
    bool controlBack = false;
};
// Drives the move, lets go of every input and runs frames until control is back (at most
// `limit` frames); fails the running test for each of the move's states that was not seen.
MoveRun RunMove(const PlayerMove& move, int limit);
