#pragma once
// The fixture of the playable characters other than the heroine: a fresh game with the
// character chosen and in battle idle, stepped frame by frame by its own control routine.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/input_poll.h"
#include "heroine/player_state.h"
#include "support/game_state.h"

class OtherCharacterTest : public ::testing::Test {
protected:
    using ControlRoutine = void (*)(float, float, float, float, float, float);
    OtherCharacterTest(std::uint8_t character, ControlRoutine control) : character_(character), control_(control) {}

    void SetUp() override {
        ResetGameState();
        PlayableCharacter = character_;
        BattleStance = 1;
        SetPlayerState(PlayerStateId::BattleIdle);
    }
    // Frames of the control routine, the camera behind her; a button press lasts one frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            control_(0.0f, 0.0f, -1000.0f, 0.0f, 0.0f, 0.0f);
            InputCodes[2] = 0;
        }
    }
    static int State() { return PlayerRecord.pl_State; }
    // Jump pressed: the frames she stays crouched after the frame of the press (-1 when the press
    // did not crouch her), stepped until she leaves the crouch or 60 frames.
    int CrouchFramesAfterAJumpPress() {
        InputCodes[2] = kButtonJump;
        Step();
        if (State() != StateNumber(PlayerStateId::Crouching)) return -1;
        int crouch = 0;
        while (State() == StateNumber(PlayerStateId::Crouching) && crouch < 60) {
            Step();
            if (State() == StateNumber(PlayerStateId::Crouching)) ++crouch;
        }
        return crouch;
    }

private:
    std::uint8_t character_;
    ControlRoutine control_;
};
