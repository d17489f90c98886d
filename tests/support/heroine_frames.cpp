/*
 * Runs the heroine's control without the frame loop or the input poll. Press and Release write the
 * action tables directly, Step lets the control see them for one frame and then ages them, and
 * State reads the outcome. SetUp must come first, as the tables and the player record are shared
 * game state.
 */
#include "support/heroine_frames.h"

#include <cstddef>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "heroine/heroine_control.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "support/game_state.h"

void HeroineFramesTest::SetUp() {
    ResetGameState();
    PlayerHp = 100;
    PlayerMaxHp = 100;
    BattleStance = 1;
    PlayerRecord.pl_State = 11;
    WeaponParams[4] = 10;
    EquipmentSets[0][0] = 100;
}

void HeroineFramesTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        UpdateHeroineControl(0.0f, 0.0f, -1000.0f, 0.0f, 0.0f, 0.0f);
        for (std::size_t a = 0; a < ActionState.size(); ++a) {
            // The order matters: an action pressed this frame turns to held and is counted in the
            // same pass, so its hold count goes from 1 to 2 after the first Step. The count stops
            // at 30.
            if (ActionState[a] == kActionPressed) ActionState[a] = kActionHeld;
            if (ActionState[a] == kActionReleased) ActionState[a] = kActionUp;
            if (ActionState[a] == kActionHeld && ActionHoldFrames[a] < 30) ++ActionHoldFrames[a];
        }
        InputCodes[2] = 0;
    }
}

void HeroineFramesTest::Press(int action) {
    ActionState[action] = kActionPressed;
    ActionHoldFrames[action] = 1;
}

void HeroineFramesTest::Release(int action) {
    ActionState[action] = kActionReleased;
    ActionHoldFrames[action] = 0;
}

int HeroineFramesTest::State() { return PlayerRecord.pl_State; }
