// The input poll: keys, mouse and pad through KeyCodeTable and PadAssignment into the
// per-frame input summary, frame by frame with scripted devices.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/key_code_defaults.h"
#include "heroine/player_state.h"
#include "platform/kit_input.h"
#include "platform/kit_test.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"

namespace {

// Drives the input poll with scripted keys, mouse and pads and checks the summary it leaves in
// shared globals. A test scripts a device, calls Frame and reads the results: InputCodes holds
// directions as 4, 6, 8 and 2 for left, right, up and down plus one button code, while ActionState
// and ActionHoldFrames follow each action over time. Scripted devices stay as they are until
// changed, so repeated frames mean a held key. State also survives between the cases of a loop,
// which is why many loops clear the keys or the hold counts before the next case.
class InputPoll : public ::testing::Test {
protected:
    void SetUp() override {
        // The key codes and pad assignment are filled in after this reset, so the defaults stand
        // whatever the reset leaves in them.
        ResetGameState();
        KitScriptInput(true);
        PadDirectRecord = {};
        PadXRecord = {};
        SetDefaultKeyCodeTable();
        ApplyPadAssignmentDefaults();
    }
    // Gives the input back to the real devices for later tests in the same process. It runs even
    // when an ASSERT ends a test early.
    void TearDown() override { KitScriptInput(false); }

    // One frame as the frame loop runs it: codes 0 to 3 cleared, the poll, and the cooldown
    // counted down at the end of the field step.
    static void Frame() {
        // Only these four codes are per-frame. Codes from 4 up keep their values, which the mouse
        // button ramps in codes 6 and 7 need to count across frames.
        for (int i = 0; i < 4; ++i) InputCodes[i] = 0;
        PollInput();
        // Stops at 0. Without this step the pause key would never work a second time in these
        // tests.
        if (InputCooldown > 0) InputCooldown -= 1;
    }
    static void Key(int key, bool down) { KitScriptKey(key, down); }
    static void DirectPad(const PadDirectInputState& pad) {
        // The type has to go with the scripted device, because the poll reads only the pad that
        // this option selects.
        PadOptions[kPadOptionType] = kPadTypeDirect;
        KitScriptPadDirectInput(&pad);
    }
    static void XPad(const PadXInputState& pad) {
        PadOptions[kPadOptionType] = kPadTypeX;
        KitScriptPadXInput(&pad);
    }
    static PadDirectInputState DirectButtons(std::initializer_list<int> buttons) {
        PadDirectInputState pad;
        // Buttons are listed from 1 but stored from 0, and 128 is the high bit that DirectInput
        // sets for a pressed button.
        for (int b : buttons) pad.buttons[b - 1] = 128;
        return pad;
    }
};

TEST_F(InputPoll, HeldKeyIsPressedThenHeldUpToThirtyThenReleasedForOneFrame) {
    Key(KeyZ, true);
    std::vector<std::pair<int, int>> seen;  // state, hold count of action 26
    // Runs three frames past the cap of 30. Frame n is stored at index n - 1, so seen[29] is frame
    // 30 and seen[33] is the first frame after the release.
    for (int frame = 1; frame <= 33; ++frame) {
        Frame();
        seen.emplace_back(ActionState[kActionDecide], ActionHoldFrames[kActionDecide]);
        // The button code is given on each held frame, not just at the press, so code that wants a
        // single press must look at ActionState.
        EXPECT_EQ(InputCodes[2], kButtonDecide) << "frame " << frame;
    }
    Key(KeyZ, false);
    Frame();
    seen.emplace_back(ActionState[kActionDecide], ActionHoldFrames[kActionDecide]);
    Frame();
    seen.emplace_back(ActionState[kActionDecide], ActionHoldFrames[kActionDecide]);

    EXPECT_EQ(seen[0], std::make_pair(1, 1));
    EXPECT_EQ(seen[1], std::make_pair(2, 2));
    EXPECT_EQ(seen[28], std::make_pair(2, 29));
    EXPECT_EQ(seen[29], std::make_pair(2, 30));
    EXPECT_EQ(seen[32], std::make_pair(2, 30));
    // The release is reported for one frame as -3 with the count already back at 0; the frame
    // after that reads 0.
    EXPECT_EQ(seen[33], std::make_pair(-3, 0));
    EXPECT_EQ(seen[34], std::make_pair(0, 0));
    // Pressed again right after: a new press.
    Key(KeyZ, true);
    Frame();
    EXPECT_EQ(ActionState[kActionDecide], kActionPressed);
    EXPECT_EQ(ActionHoldFrames[kActionDecide], 1);
}

TEST_F(InputPoll, KeysGiveTheirActionsAndDefaultButtonCodesInPlay) {
    struct Case {
        int key;
        int action;  // 0: none
        int code;
    };
    // Action and button code are independent: D gives an action without a code, Q a code without
    // an action, and Enter gives neither during play.
    const Case cases[] = {
        {KeyZ, kActionDecide, 26},    {KeyX, kActionCancel, 24},  {KeyC, kActionJump, 3},
        {KeyS, kActionCard, 19},      {KeyA, kActionWish, 1},     {KeyD, kActionArousal, 0},
        {KeyV, kActionChange, 0},     {KeyB, kActionReverse, 0},  {KeyF, kActionLockOn, 0},
        {KeyW, kActionLeftDeck, 0},   {KeyE, kActionRightDeck, 0}, {KeySpace, kActionCamera, 0},
        {KeyQ, 0, kButtonMenu},       {KeyLeftShift, 0, kButtonCamera}, {KeyEnter, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Without this the action of the case before would read as released (-3) in this frame,
        // where the loop below expects 0.
        ActionHoldFrames = {};
        KitScriptClearKeys();
        Key(c.key, true);
        Frame();
        EXPECT_EQ(InputCodes[2], c.code);
        // With c.action at 0 no index matches, so each action checked must be 0.
        for (int action = 1; action < 30; ++action) {
            EXPECT_EQ(ActionState[action], action == c.action ? 1 : 0) << "action " << action;
        }
    }
}

TEST_F(InputPoll, EnterDecidesOnlyOutsidePlayAndArrowsWinOverLetters) {
    struct Case {
        int pageOpen, eventState;
        int decide;
    };
    // Play means no open page and no event. Either one alone is enough to turn Enter into decide.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 1}}) {
        SCOPED_TRACE(c.pageOpen * 10 + c.eventState);
        ActionHoldFrames = {};
        PageOpen = static_cast<std::int8_t>(c.pageOpen);
        EventState = c.eventState;
        KitScriptClearKeys();
        Key(KeyEnter, true);
        Frame();
        EXPECT_EQ(ActionState[kActionDecide], c.decide);
        EXPECT_EQ(InputCodes[2], c.decide ? kButtonDecide : 0);
    }
    // On a page W and S move the cursor too, but the arrows win.
    KitScriptClearKeys();
    Key(KeyW, true);
    Key(KeyDown, true);
    Key(KeyA, true);
    // The last case left EventState at 1, so this frame still runs outside play. Down's 2 stands
    // although W is held too, and A gives the horizontal 4.
    Frame();
    EXPECT_EQ(InputCodes[1], 2);
    EXPECT_EQ(InputCodes[0], 4);
}

TEST_F(InputPoll, ArrowKeysGiveCodesAndAViewRelativeHeading) {
    struct Case {
        std::vector<int> keys;
        int h, v;
        std::int8_t ccp;
        int area, room;
        float expectedHeading;
    };
    // An angle that is no quarter turn, so a heading that leaves out the view is easy to tell from
    // one that adds it.
    ViewHeading = 30.0f;
    const Case cases[] = {
        {{KeyUp}, 0, 8, 0, 1, 0, 210.0f},             // straight ahead: 180 + view
        {{KeyLeft, KeyRight}, 6, 0, 0, 1, 0, 120.0f},  // right wins: 90 + view
        {{KeyUp, KeyDown}, 0, 2, 0, 1, 0, 30.0f},     // down wins: 0 + view
        {{KeyUp}, 0, 8, 1, 1, 0, 0.0f},               // zone camera: 180 + 180
        {{KeyUp}, 0, 8, 1, 21, 2, 270.0f},            // area 21 room 2 turns a further -90
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedHeading);
        KitScriptClearKeys();
        for (int key : c.keys) Key(key, true);
        // With this set the 30 degrees of the view no longer count. Up then gives 180 + 180 = 360,
        // which comes back as 0, and in area 21 room 2 it gives 360 - 90 = 270.
        CameraZones.ccp = c.ccp;
        lmap = c.area;
        smap = c.room;
        Frame();
        EXPECT_EQ(InputCodes[0], c.h);
        EXPECT_EQ(InputCodes[1], c.v);
        EXPECT_NEAR(MoveInput.heading, c.expectedHeading, 0.01f);
    }
}

TEST_F(InputPoll, TheLastHeldPadFunctionWinsTheButtonCode) {
    struct Case {
        std::initializer_list<int> buttons;  // default assignment: f1 4, f2 1, f3 3, f4 2, f7 5
        int code;
        std::vector<int> actions;
    };
    // Both held functions start their actions, but InputCodes[2] has room for one code and the
    // later function overwrites the earlier. The order is not by function number throughout:
    // function 1 comes after function 3.
    const Case cases[] = {
        {{1}, kButtonDecide, {kActionDecide}},
        {{1, 2}, kButtonCancel, {kActionDecide, kActionCancel}},  // f4 after f2
        {{4, 3}, kButtonWish, {kActionWish, kActionJump}},        // f1 after f3
        {{1, 5}, kButtonCard, {kActionDecide, kActionCard}},      // f7 after f2
        {{11}, 0, {kActionCamera}},                               // f24
    };
    for (const Case& c : cases) {
        ActionHoldFrames = {};
        DirectPad(DirectButtons(c.buttons));
        Frame();
        EXPECT_EQ(InputCodes[2], c.code);
        for (int action : c.actions) EXPECT_EQ(ActionState[action], 1) << "action " << action;
    }
    // One pad code may drive several functions.
    ActionHoldFrames = {};
    // The index is the function and the value is the pad code. Button 1 now holds functions 2 and
    // 4 together, and cancel wins because 4 is handled after 2.
    PadAssignment[2] = 1;
    PadAssignment[4] = 1;
    DirectPad(DirectButtons({1}));
    Frame();
    EXPECT_EQ(PadFunctionHeld[2], 1);
    EXPECT_EQ(PadFunctionHeld[4], 1);
    EXPECT_EQ(InputCodes[2], kButtonCancel);
}

TEST_F(InputPoll, PovHatGivesPadCodesMenuAndPageDirections) {
    struct Case {
        std::int32_t pov;
        int pageOpen;
        int padCode;  // held code, 0 none
        int h, v, code;
    };
    // The hat angle is in hundredths of a degree, clockwise from up, so 9000 is right. Zero means
    // up and not centred. The pad code is held in play and on a page alike; what changes is
    // whether it becomes the menu code or a cursor direction.
    const Case cases[] = {
        {0, 0, 22, 0, 0, kButtonMenu},  // up in play opens the menu
        {0, 1, 22, 0, 8, 0},            // up on a page moves the cursor
        {9000, 0, 21, 0, 0, 0},         // right in play: R-Deck only (function 21)
        {9000, 1, 21, 6, 0, 0},
        {18000, 1, 23, 0, 2, 0},
        {27000, 1, 20, 4, 0, 0},
        {4500, 1, 0, 0, 0, 0},          // between the four positions: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pov * 10 + c.pageOpen);
        ActionHoldFrames = {};
        PageOpen = static_cast<std::int8_t>(c.pageOpen);
        PadDirectInputState pad;
        pad.pov[0] = c.pov;
        DirectPad(pad);
        Frame();
        // Checking all four codes makes sure that an angle never holds two of them, and that the
        // diagonal 4500 holds none.
        for (int code : {20, 21, 22, 23}) EXPECT_EQ(PadCodeHeld[code], code == c.padCode ? 1 : 0);
        EXPECT_EQ(InputCodes[0], c.h);
        EXPECT_EQ(InputCodes[1], c.v);
        EXPECT_EQ(InputCodes[2], c.code);
        EXPECT_EQ(ActionState[kActionRightDeck], c.padCode == 21 ? 1 : 0);
    }
}

TEST_F(InputPoll, XInputThumbCountsOnlyBeyondSixteenThousand) {
    struct Case {
        std::int16_t lx, ly;
        int pageOpen;
        int h, v;
        float moveX;
    };
    // The limit itself does not count: 16000 gives nothing, 16001 gives a direction. Beyond the
    // limit the raw value reaches MoveInput.x unscaled, without the limit being subtracted.
    // Positive y is up here, the opposite of the DirectInput stick.
    const Case cases[] = {
        {16000, 0, 0, 0, 0, 0.0f},      {16001, 0, 0, 6, 0, 16001.0f}, {-16001, 0, 0, 4, 0, -16001.0f},
        {0, 16001, 0, 0, 8, 0.0f},      {0, -16001, 0, 0, 2, 0.0f},    {-16000, -16000, 0, 0, 0, 0.0f},
        {16001, 0, 1, 6, 0, 16001.0f},  // in any mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lx * 100000 + c.ly);
        PageOpen = static_cast<std::int8_t>(c.pageOpen);
        MoveInput = {};
        PadXInputState pad;
        pad.thumbLX = c.lx;
        pad.thumbLY = c.ly;
        XPad(pad);
        Frame();
        EXPECT_EQ(InputCodes[0], c.h);
        EXPECT_EQ(InputCodes[1], c.v);
        EXPECT_EQ(MoveInput.x, c.moveX);
        // The left-stick codes come only outside play.
        EXPECT_EQ(InputCodes[10], c.pageOpen ? c.h : 0);
    }
}

TEST_F(InputPoll, XInputButtonsAndTriggersGiveTheirPadCodes) {
    PadXInputState pad;
    // The index is the bit number of the button in XInput's button mask.
    pad.buttons[14] = 1;      // X -> 1
    pad.buttons[12] = 1;      // A -> 3
    pad.leftTrigger = 225;    // not beyond the threshold
    pad.rightTrigger = 226;   // -> 8
    pad.buttons[7] = 1;       // right stick press -> 25
    XPad(pad);
    Frame();
    // Goes over the other codes too, so the left trigger at 225 must not hold any code, while the
    // right one at 226 does.
    for (int code = 1; code < 30; ++code) {
        const bool held = code == 1 || code == 3 || code == 8 || code == 25;
        EXPECT_EQ(PadCodeHeld[code], held ? 1 : 0) << "code " << code;
    }
    // Default assignment: code 1 is function 2 (decide), 3 is function 3 (jump), 25 nothing.
    EXPECT_EQ(ActionState[kActionDecide], 1);
    EXPECT_EQ(ActionState[kActionJump], 1);
}

TEST_F(InputPoll, StickGivesCameraRelativeMoveDirections) {
    struct Case {
        std::int32_t x, y;  // DirectInput axes, y positive down
        float cameraRelative;
        int h, v;
    };
    // The stick direction is turned by the heading and then sorted into eight directions. Up at 90
    // degrees becomes right (6, 0). At -400 one turn is added to give -40, which is nearest to
    // up-left, so both codes are set (4, 8).
    const Case cases[] = {
        {0, -1000, 0.0f, 0, 8},     {1000, 0, 0.0f, 6, 0},   {1000, -1000, 0.0f, 6, 8},
        {0, 1000, 0.0f, 0, 2},      {-1000, 0, 0.0f, 4, 0},  {0, -1000, 90.0f, 6, 0},
        {0, -1000, -400.0f, 4, 8},  // below -360: one turn added, r = -40
        {0, 0, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 10000 + c.y);
        CameraRelativeHeading = c.cameraRelative;
        PadDirectInputState pad;
        pad.x = c.x;
        pad.y = c.y;
        DirectPad(pad);
        Frame();
        EXPECT_EQ(MoveDirH, c.h);
        EXPECT_EQ(MoveDirV, c.v);
    }
}

TEST_F(InputPoll, PadSwitchedOffGivesNothingButThePadPageStillSeesIt) {
    PadOptions[kPadOptionOff] = 1;
    PadDirectInputState pad = DirectButtons({1, 2});
    // Zero is the up position, so this really holds the hat.
    pad.pov[0] = 0;
    pad.x = 1000;
    DirectPad(pad);
    Frame();
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(PadCodeHeld[i], 0);
        EXPECT_EQ(PadFunctionHeld[i], 0);
        EXPECT_EQ(ActionState[i], 0);
    }
    EXPECT_EQ(InputCodes[2], 0);
    EXPECT_EQ(InputCodes[10], 0);
    EXPECT_EQ(MoveDirH, 0);
    EXPECT_EQ(MoveInput.x, 0.0f);
    // Looks at the device itself and ignores the off switch, so the pad settings page can still
    // react to a pad that is switched off. The result comes back in ScratchInt.
    GetPressedPadCode();
    EXPECT_EQ(ScratchInt, 22);  // the POV is tested last
}

TEST_F(InputPoll, PressedPadCodeIsTheLastInThePagesOrder) {
    struct Case {
        int type;
        std::initializer_list<int> held;  // DirectInput buttons, or XInput button indexes
        int code;
    };
    // The order in which a case lists its buttons has no effect. With 3 and 4 held the result is
    // 3, because 3 is tested after 10 and the later hit overwrites the earlier.
    const Case cases[] = {
        {kPadTypeDirect, {}, 0},
        {kPadTypeDirect, {4, 3}, 3},   // order 1, 2, 4, 5, 6, 9, 10, 3, 7, 8, 11, 12
        {kPadTypeDirect, {12, 7}, 12},
        {kPadTypeX, {15, 12}, 3},      // Y then A: A
        {kPadTypeX, {2, 0}, 20},       // d-pad up then left: left
        {kPadTypeX, {6}, 24},
        {2, {1}, 0},                   // no such device type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PadOptions[kPadOptionType] = static_cast<std::int8_t>(c.type);
        PadDirectInputState direct;
        PadXInputState x;
        for (int b : c.held) {
            if (c.type == kPadTypeX) x.buttons[b] = 1;
            else direct.buttons[b - 1] = 128;
        }
        // Both devices are scripted in each case, so the type option alone decides which one is
        // read.
        KitScriptPadDirectInput(&direct);
        KitScriptPadXInput(&x);
        // A value no case expects, so the cases without a result must really write 0. No frame is
        // polled here: GetPressedPadCode works without one.
        ScratchInt = 99;
        GetPressedPadCode();
        EXPECT_EQ(ScratchInt, c.code);
    }
}

TEST_F(InputPoll, DeckKeysAndTheCameraCode) {
    // Key bytes of 5 and 23 are deck codes: they go to InputCodes[3] and leave the button code at
    // 0.
    KeyCodeTable[kKeyCodeF] = 5;
    KeyCodeTable[kKeyCodeQ] = 23;
    struct Case {
        std::vector<int> keys;
        int district18;
        int code, deck;
    };
    // Holding both deck keys cancels the deck code and gives the camera button instead. With
    // srpg[18] set, the camera code is dropped whether it came from the two keys or from Shift.
    const Case cases[] = {
        {{KeyF}, 0, 0, 5},
        {{KeyQ}, 0, 0, 23},
        {{KeyF, KeyQ}, 0, kButtonCamera, 0},
        {{KeyF, KeyQ}, 1, 0, 0},  // cleared in that district
        {{KeyLeftShift}, 0, kButtonCamera, 0},
        {{KeyLeftShift}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        KitScriptClearKeys();
        for (int key : c.keys) Key(key, true);
        srpg[18] = static_cast<std::int8_t>(c.district18);
        Frame();
        EXPECT_EQ(InputCodes[2], c.code);
        EXPECT_EQ(InputCodes[3], c.deck);
    }
    // A table byte of 0 gives no code at all.
    KeyCodeTable = {};
    KitScriptClearKeys();
    Key(KeyZ, true);
    Frame();
    EXPECT_EQ(InputCodes[2], 0);
    // The action depends on the key alone, so clearing the table takes away the button code but
    // not the action.
    EXPECT_EQ(ActionState[kActionDecide], 1);
}

// Lock-on (F, whose built-in table byte is 0) held with another key: the other key's button
// code stands, so she can dodge, jump or open the menu while locked on.
TEST_F(InputPoll, AKeyWithNoButtonCodeLeavesTheOtherKeysCode) {
    SetDefaultKeyCodeTable();
    struct Case {
        int key;
        int code;
    };
    const Case cases[] = {{KeyX, 24}, {KeyC, 3}, {KeyZ, 26}};
    for (const Case& c : cases) {
        KitScriptClearKeys();
        Key(c.key, true);
        Key(KeyF, true);
        Frame();
        EXPECT_EQ(InputCodes[2], c.code) << "key " << c.key;
        // F is down in each frame of the loop, so its state is pressed in the first case and held
        // later; the test therefore asks only for nonzero.
        EXPECT_NE(ActionState[kActionLockOn], 0) << "key " << c.key;
    }
}

TEST_F(InputPoll, F2HeldPausesOnceAndTogglesBackOnlyAfterTheCooldown) {
    Key(KeyF2, true);
    Frame();
    EXPECT_EQ(PauseFlag, 1);
    EXPECT_EQ(SoundEffectRequest, 6);
    // The toggle sets the cooldown to 24 and Frame takes one off at once, so it stands at 23 after
    // frame 1 and reaches 0 at the end of frame 24. The poll of frame 25 is the first that may
    // toggle again.
    for (int frame = 2; frame <= 24; ++frame) {
        // Clears the request of the frame before, so a sound repeated while F2 is held would be
        // noticed.
        SoundEffectRequest = 0;
        Frame();
        ASSERT_EQ(PauseFlag, 1) << "frame " << frame;
        ASSERT_EQ(SoundEffectRequest, 0);
    }
    Frame();  // frame 25: the cooldown has run out, F2 still held
    EXPECT_EQ(PauseFlag, 0);
    // The second toggle starts the cooldown again: 24, less the one Frame has just taken off.
    EXPECT_EQ(InputCooldown, 23);
    // Released, the pause stays as it is.
    Key(KeyF2, false);
    // Longer than the cooldown, so a toggle that did not need the key would have happened by now.
    for (int frame = 0; frame < 40; ++frame) Frame();
    EXPECT_EQ(PauseFlag, 0);
}

TEST_F(InputPoll, MouseButtonsRampAndRightClickBelowTheCentreRequestsLockOn) {
    KitScriptMouse(400, 500, MouseButtonLeft);
    // Ten frames, but the ramp in code 6 ends at 8, so the last ones show the cap.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(InputCodes[5], 1);
    EXPECT_EQ(InputCodes[6], 8);
    EXPECT_EQ(Reticle.x, 400);
    EXPECT_EQ(Reticle.y, 500);
    EXPECT_EQ(InputCodes[2], 0);
    KitScriptMouse(402, 501, MouseButtonLeft | MouseButtonRight);  // right wins
    Frame();
    EXPECT_EQ(InputCodes[5], 2);
    // When the right button takes over, the left ramp falls to 0 at once, although the left button
    // is still down.
    EXPECT_EQ(InputCodes[6], 0);
    EXPECT_EQ(InputCodes[7], 1);
    EXPECT_EQ(InputCodes[2], kButtonLockOnRequest);
    // The position of the frame before, kept so that movement can be measured; the new x is 402.
    EXPECT_EQ(Reticle.prevX, 400);
    KitScriptMouse(402, 501, 0);
    Frame();
    // Letting go is reported as -1, apart from 0 for no button.
    EXPECT_EQ(InputCodes[5], -1);
    EXPECT_EQ(InputCodes[7], 0);
    // Already locked on, or outside the band: no request.
    LockOnState = 1;
    KitScriptMouse(400, 500, MouseButtonRight);
    Frame();
    EXPECT_EQ(InputCodes[2], 0);
    LockOnState = 0;
    // The height is the same as in the accepted click at (402, 501), give or take a pixel, so it
    // is x = 480 that falls outside the band.
    KitScriptMouse(480, 500, MouseButtonRight);
    Frame();
    EXPECT_EQ(InputCodes[2], 0);
}

TEST_F(InputPoll, JumpDirectionsTurnWithTheCameraRelativeHeading) {
    struct Case {
        float heading;
        int key;
        int h, v;
    };
    // Directions turn clockwise in quarter steps: at 90 degrees left becomes up and up becomes
    // right, and -270 counts as 90. At 316 up stays up, since the nearest quarter is a full turn.
    // No diagonals come out here, while the stick test gives one at -40 degrees.
    const Case cases[] = {
        {0.0f, KeyLeft, 4, 0},   {90.0f, KeyLeft, 0, 8},  {90.0f, KeyUp, 6, 0},   {-270.0f, KeyRight, 0, 2},
        {180.0f, KeyLeft, 6, 0}, {180.0f, KeyUp, 0, 2},   {270.0f, KeyRight, 0, 8}, {270.0f, KeyUp, 4, 0},
        {316.0f, KeyUp, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        CameraRelativeHeading = c.heading;
        KitScriptClearKeys();
        Key(c.key, true);
        Frame();
        EXPECT_EQ(JumpDirectionCodes[0], c.h);
        EXPECT_EQ(JumpDirectionCodes[1], c.v);
    }
}

TEST_F(InputPoll, OnScreenMoveButtonsOnlyInMousePlay) {
    MouseMoveEnabled = 1;
    // The point is set here as well as in the script, so both describe the same place from the
    // first frame on.
    MouseState.x = 380;  // over " Ｗ" at (368, 80)
    MouseState.y = 90;
    KitScriptMouse(380, 90, 0);
    Frame();
    EXPECT_EQ(InputCodes[1], 8);
    // The two kinds of on-screen button work in opposite ways: a direction needs only the pointer
    // above it and stops while the left button is down, whereas JUMP needs the left button.
    KitScriptMouse(380, 90, MouseButtonLeft);  // the button held: no direction
    Frame();
    EXPECT_EQ(InputCodes[1], 0);
    MouseState.y = 130;  // over "JUMP" at (368, 120), left held
    // The left button has been down since the frame before, so JUMP does not need a fresh click.
    KitScriptMouse(380, 130, MouseButtonLeft);
    Frame();
    EXPECT_EQ(InputCodes[2], kButtonJump);
    // Pointer and button stay on JUMP, so the pause alone is what takes the code away.
    PauseFlag = 1;
    Frame();
    EXPECT_EQ(InputCodes[2], 0);
}

}  // namespace
