/*
 * Plays a player move through the control of whichever character is active and records what
 * happened on the way. RunMove points Current at its record, the move's drive function feeds
 * inputs through the helpers, and every frame that passes through MoveFrames adds its state and
 * any missing motion. Inputs are then released and frames go on until control returns or the limit
 * is reached.
 */
#include "support/heroine_moves.h"

#include <gtest/gtest.h>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "heroine/second_character.h"
#include "heroine/third_character.h"
#include "story/story_state.h"
#include "support/heroine_frames.h"

namespace {

// HeroineFramesTest's frame step and presses, reachable from here.
struct Steps : HeroineFramesTest {
    using HeroineFramesTest::Press;
    using HeroineFramesTest::Step;
};

// The record MoveFrames writes to, null outside RunMove; frames run then are played but not
// recorded.
MoveRun* Current = nullptr;

}  // namespace

void MoveFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (PlayableCharacter == 5) {
            UpdateCharacterType5Control(0.0f, 0.0f, -1000.0f, 0.0f, 0.0f, 0.0f);
        } else if (PlayableCharacter == 10) {
            UpdateCharacterType10Control(0.0f, 0.0f, -1000.0f, 0.0f, 0.0f, 0.0f);
        } else {
            Steps::Step();
        }
        // This frame's reticle position becomes the previous one only after the control has run,
        // so the control can still compare the two.
        Reticle.prevX = Reticle.x;
        Reticle.prevY = Reticle.y;
        if (Current != nullptr) {
            Current->statesSeen.insert(PlayerRecord.pl_State);
            if (PlayerMotionMissing()) ++Current->framesWithoutMotion;
        }
    }
}

void ReleaseAllInputs() {
    ActionState = {};
    ActionHoldFrames = {};
    InputCodes = {};
    MoveDirH = 0;
    MoveDirV = 0;
    JumpDirectionCodes = {};
}

// The first frame sees a fresh press and the rest see a hold: 3 frames are one pressed and two
// held. The action is left held until something releases it.
void HoldAction(int action, int frames) {
    Steps::Press(action);
    MoveFrames();
    KeepHolding(action, frames - 1);
}

void KeepHolding(int action, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Written again before each frame, because MoveFrames ages the inputs only on the path
        // through Steps::Step, not for characters 5 and 10.
        ActionState[action] = kActionHeld;
        MoveFrames();
    }
}

bool ControlIsBack() {
    const int s = PlayerRecord.pl_State;
    return (s == 0 || s == 11) && PageOpen == 0;
}

MoveRun RunMove(const PlayerMove& move, int limit) {
    MoveRun run;
    Current = &run;
    move.drive();
    ReleaseAllInputs();
    for (int frames = 0; frames < limit && !ControlIsBack(); ++frames) MoveFrames();
    // The record is local to this call, so the pointer must be cleared before returning.
    Current = nullptr;
    // Asked again because the loop may have ended at its limit with control still away.
    run.controlBack = ControlIsBack();
    for (int state : move.states) EXPECT_EQ(run.statesSeen.count(state), 1u) << "never in state " << state;
    return run;
}
