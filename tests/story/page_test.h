#pragma once
// The fixture of the page tests: the kit started once for the suite, a fresh game with one page
// open, and frames of a page step given one frame's directions and button.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "platform/kit.h"
#include "support/game_state.h"
#include "support/kit_suite.h"

class PageTest : public KitSuiteTest {
protected:
    using StepFunction = void (*)();
    PageTest(PageId page, StepFunction step) : page_(page), step_(step) {}

    void SetUp() override {
        ResetGameState();
        PageOpen = 1;
        ShowPage(page_);
    }
    // One frame of the page step with the directions (h, v) and the button held, the cursor
    // cooldown spent and no sound asked for before it.
    void Press(std::int8_t h, std::int8_t v, std::int8_t button) {
        InputCooldown = 0;
        SoundEffectRequest = 0;
        InputCodes[0] = h;
        InputCodes[1] = v;
        InputCodes[2] = button;
        step_();
        InputCodes = {};
    }

private:
    PageId page_;
    StepFunction step_;
};
