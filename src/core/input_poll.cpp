// The input poll: the keyboard, the mouse and one game pad become the frame's input codes and action states.
#include "core/input_poll.h"

#include <cmath>

#include "core/frame_state.h"
#include "core/key_code_defaults.h"
#include "core/maths.h"
#include "core/pad_order_table.h"
#include "core/ui_images.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_text.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_ids.h"

namespace {

// Samples the input devices once per PollInput call and turns them into shared state: InputCodes
// (one code per slot), ActionState with its hold counts, MoveInput, and the direction pairs for
// moving and jumping. Pad inputs become pad codes, then the functions assigned to them, then
// actions and button codes; keys and mouse write to the same slots afterwards, so the later writer
// wins. Actions are only marked as pressed along the way, and a pass near the end compares them
// with the hold counts to tell pressed, held and released apart. Jump directions and the
// camera-relative heading come last because they rework the finished codes and heading.
constexpr float kDegreesPerRadian = 57.29578f;

// The pad code of the DirectInput-style POV hat 0 at one of its four exact positions (0 none).
int PovPadCode(std::int32_t pov) {
    // Only an exact match counts, so a diagonal hat reading such as 4500 gives 0 and presses
    // nothing.
    for (const PovPadCodeRow& row : kPovPadCodes) {
        if (row.pov == pov) return row.padCode;
    }
    return 0;
}

// The triggers are analog values outside the buttons array, so their two ids are caught before the
// array is indexed. A trigger resting exactly on the threshold counts as released.
bool XInputHeld(const PadXInputState& pad, int button) {
    if (button == kXLeftTrigger) return pad.leftTrigger > kXTriggerThreshold;
    if (button == kXRightTrigger) return pad.rightTrigger > kXTriggerThreshold;
    return pad.buttons[button] != 0;
}

// Buttons count from 1: button 1 tests PadButton1 itself and button 3 tests it shifted left by 2.
// A button of 0 would shift by -1, which is undefined.
bool DirectButtonHeld(int bits, int button) { return (bits & (PadButton1 << (button - 1))) != 0; }

bool KeyHeld(int key) { return IsKeyDown(key) != 0; }

// Marks the action as pressed even when it was already down last frame; UpdateActionStates turns
// that into held, so this must run before it.
void SetAction(int action) { ActionState[action] = kActionPressed; }

// The button code of a table key: its KeyCodeTable byte, or the key's built-in code where the
// byte is negative (no button has such a code: a damaged configuration file), so that damage
// cannot take decide or cancel away from the keyboard.
std::int8_t TableKeyCode(int index) {
    // The byte is read as signed, so a stored 200 arrives as -56 and takes the default. A 0 is
    // passed through and means no code.
    const std::int8_t code = KeyCodeTable[index];
    return code < 0 ? DefaultKeyCodeTable[index] : code;
}

// A table key's button code; a table byte of 0 gives no code and leaves another key's code
// of the frame in place (F, whose built-in byte is 0, held for lock-on with X must not wipe
// the cancel that dodges).
void SetTableButtonCode(std::int8_t code) {
    if (code != 0) InputCodes[kInputButton] = code;
}

// Direction codes of a stick past a threshold: horizontal 6 / 4, vertical by the sign of
// "down" (positive y down gives 2).
std::int8_t HorizontalCode(int x, int threshold) {
    // A stick exactly on the threshold gives 0. Callers store the result only when it is not 0, so
    // a resting stick does not erase a direction another device wrote.
    if (x > threshold) return DirectionNumber(DirectionCode::Right);
    if (x < -threshold) return DirectionNumber(DirectionCode::Left);
    return 0;
}

// Step 3: the mouse button of this frame and the two button ramps.
void ReadMouseButtons(int buttons) {
    // Right is tested after left and wins when both are held. In that case both ramps are cleared
    // and the right one is raised again, so it stays at 1 instead of climbing.
    InputCodes[kInputMouseButton] = kMouseButtonNone;
    if (buttons & MouseButtonLeft) {
        InputCodes[kInputMouseButton] = kMouseButtonLeft;
        InputCodes[kInputRightRamp] = 0;
    }
    if (buttons & MouseButtonRight) {
        InputCodes[kInputMouseButton] = kMouseButtonRight;
        InputCodes[kInputLeftRamp] = 0;
    }
    if (InputCodes[kInputMouseButton] == kMouseButtonLeft && InputCodes[kInputLeftRamp] < 8) InputCodes[kInputLeftRamp] += 1;
    if (InputCodes[kInputMouseButton] == kMouseButtonRight && InputCodes[kInputRightRamp] < 8) InputCodes[kInputRightRamp] += 1;
    // The ramps climb by 1 a poll up to 8 and sink by 1 a poll once no button is down: a press of
    // 3 polls from 0 reaches 3 and takes 3 more to fade.
    if (InputCodes[kInputMouseButton] == kMouseButtonNone) {
        if (InputCodes[kInputLeftRamp] > 0) InputCodes[kInputLeftRamp] -= 1;
        if (InputCodes[kInputRightRamp] > 0) InputCodes[kInputRightRamp] -= 1;
    }
}

// Step 5: PadCodeHeld from the pad of the device type.
void ReadPadCodes(int padType) {
    if (padType == kPadTypeDirect) {
        const int bits = GetPadInputState(1);
        // For this device the button number is itself the pad code. Codes are only ever set here,
        // so PadCodeHeld has to be cleared beforehand.
        for (int code = 1; code <= 12; ++code) {
            if (DirectButtonHeld(bits, code)) PadCodeHeld[code] = 1;
        }
        // The hat adds its code beside the buttons, so a hat direction and a button can be held
        // together.
        const int pov = PovPadCode(PadDirectRecord.pov[0]);
        if (pov > 0) PadCodeHeld[pov] = 1;
    } else if (padType == kPadTypeX) {
        for (const XPadInput& input : kXPadOrder) {
            if (XInputHeld(PadXRecord, input.button)) PadCodeHeld[input.padCode] = 1;
        }
    }
}

// Step 7: the analog move input, the stick angle and the camera-relative direction codes.
void ReadAnalogMove(int padType) {
    float x = 0.0f;
    float y = 0.0f;
    if (padType == kPadTypeDirect) {
        x = static_cast<float>(PadDirectRecord.x);
        // This pad reports y growing downwards, so it is negated to match the other type, where up
        // is positive. No dead zone is applied to the move input in this branch.
        y = static_cast<float>(-PadDirectRecord.y);
    } else {
        const int lx = PadXRecord.thumbLX;
        const int ly = PadXRecord.thumbLY;
        // Each axis has its own dead zone, so a slight sideways drift is dropped while the stick
        // is pushed fully up.
        x = (lx >= -kXThumbDeadZone && lx <= kXThumbDeadZone) ? 0.0f : static_cast<float>(lx);
        y = (ly >= -kXThumbDeadZone && ly <= kXThumbDeadZone) ? 0.0f : static_cast<float>(ly);
        if (lx > kXThumbDeadZone) SetInputCode(kInputHorizontal, DirectionCode::Right);
        if (lx < -kXThumbDeadZone) SetInputCode(kInputHorizontal, DirectionCode::Left);
        if (ly > kXThumbDeadZone) SetInputCode(kInputVertical, DirectionCode::Up);
        if (ly < -kXThumbDeadZone) SetInputCode(kInputVertical, DirectionCode::Down);
    }
    DirectionToDegrees(x, -y, MoveInput.heading);
    // Stored before the early return, so a centred stick overwrites the last frame's x and y with
    // 0.
    MoveInput.x = x;
    MoveInput.y = y;

    // With no stick input MoveDirH and MoveDirV keep the 0 that PollInput gave them.
    if (x == 0.0f && y == 0.0f) return;
    // A zero axis becomes 0.1, which barely turns the angle: x 0 and y 1000 give about 179.99
    // degrees instead of 180.
    const float ax = x == 0.0f ? 0.1f : x;
    const float ay = y == 0.0f ? 0.1f : y;
    const float angle = 180.0f - std::atan2(ax, ay) * kDegreesPerRadian;
    // r is 0 for up and 90 for right when CameraRelativeHeading is 0. The loop adds at most two
    // turns to bring low values back into the ranges below: -500 becomes -140.
    float r = CameraRelativeHeading - angle + 180.0f;
    for (int i = 0; i < 2 && r < -360.0f; ++i) r += 360.0f;

    const auto in = [r](float low, float high) { return r > low && r <= high; };        // (low, high]
    const auto inClosedLow = [r](float low, float high) { return r >= low && r < high; };  // [low, high)
    // Each direction covers 150 degrees and overlaps its neighbours by 60, which makes the
    // diagonals. With r at 45 both Up (up to 75) and Right (from 15) match; at 90 only Right does.
    // The negative ranges are the same sectors one turn lower.
    if (in(-75, 75) || in(345, 375) || inClosedLow(-435, -285)) MoveDirV = DirectionNumber(DirectionCode::Up);
    if (in(15, 165) || inClosedLow(-345, -195)) MoveDirH = DirectionNumber(DirectionCode::Right);
    if (in(105, 255) || inClosedLow(-255, -105)) MoveDirV = DirectionNumber(DirectionCode::Down);
    if (in(195, 345) || inClosedLow(-165, -15)) MoveDirH = DirectionNumber(DirectionCode::Left);
}

// Step 8: held game functions to actions and the button code (later lines win the code).
void MapPadFunctions() {
    // Restarts the count of deck keys that ReadDeckOrButtonKey raises later in the poll; the pad's
    // deck functions set actions without adding to it.
    InputCodes[kInputDeckKeys] = 0;
    const auto held = [](GameFunctionId function) { return PadFunctionHeld[GameFunctionNumber(function)] != 0; };
    using enum GameFunctionId;
    if (held(SecondCamera) || held(Camera)) SetAction(kActionCamera);
    // Actions add up but the button code has a single slot: Attack and Card held together set both
    // actions and leave kButtonCard as the code.
    if (held(Attack)) { InputCodes[kInputButton] = kButtonDecide; SetAction(kActionDecide); }
    if (held(Avoid)) { InputCodes[kInputButton] = kButtonCancel; SetAction(kActionCancel); }
    if (held(Jump)) { InputCodes[kInputButton] = kButtonJump; SetAction(kActionJump); }
    if (held(Wish)) { InputCodes[kInputButton] = kButtonWish; SetAction(kActionWish); }
    if (held(Change)) SetAction(kActionChange);
    if (held(Card)) { InputCodes[kInputButton] = kButtonCard; SetAction(kActionCard); }
    if (held(LockOn)) SetAction(kActionLockOn);
    if (held(Arousal)) SetAction(kActionArousal);
    if (held(Reverse)) SetAction(kActionReverse);
    if (held(RightDeck)) SetAction(kActionRightDeck);
    if (held(LeftDeck)) SetAction(kActionLeftDeck);
}

// Step 10, outside play: menu and dialogue directions from keys and pad.
void ReadDirectionsOutsidePlay(bool padOn, int padType) {
    // Each later test overwrites the earlier ones: W with S gives Down, and an arrow key beats a
    // letter key on the same axis.
    if (KeyHeld(KeyW)) SetInputCode(kInputVertical, DirectionCode::Up);
    if (KeyHeld(KeyS)) SetInputCode(kInputVertical, DirectionCode::Down);
    if (KeyHeld(KeyA)) SetInputCode(kInputHorizontal, DirectionCode::Left);
    if (KeyHeld(KeyD)) SetInputCode(kInputHorizontal, DirectionCode::Right);
    if (KeyHeld(KeyLeft)) SetInputCode(kInputHorizontal, DirectionCode::Left);
    if (KeyHeld(KeyRight)) SetInputCode(kInputHorizontal, DirectionCode::Right);
    if (KeyHeld(KeyUp)) SetInputCode(kInputVertical, DirectionCode::Up);
    if (KeyHeld(KeyDown)) SetInputCode(kInputVertical, DirectionCode::Down);
    if (KeyHeld(KeyX)) {
        SetAction(kActionCancel);
        SetTableButtonCode(TableKeyCode(kKeyCodeX));
    }
    // Tested after X, so holding both sets both actions, while a nonzero code from this entry
    // replaces the cancel code.
    if (KeyHeld(KeyZ) || KeyHeld(KeyEnter)) {
        SetAction(kActionDecide);
        SetTableButtonCode(TableKeyCode(kKeyCodeZEnter));
    }
    if (!padOn) return;
    // An event blocks the stick writes below but not the hat or the buttons, which still steer.
    const bool noEvent = EventState == 0;
    if (padType == kPadTypeDirect) {
        const PadDirectInputState& pad = PadDirectRecord;
        switch (pad.pov[0]) {
            case 0: SetInputCode(kInputVertical, DirectionCode::Up); break;
            case 9000: SetInputCode(kInputHorizontal, DirectionCode::Right); break;
            case 18000: SetInputCode(kInputVertical, DirectionCode::Down); break;
            case 27000: SetInputCode(kInputHorizontal, DirectionCode::Left); break;
            default: break;
        }
        const std::int8_t h = HorizontalCode(pad.x, kDirectStickThreshold);
        // Positive y is down on this device, hence 2 for down and 8 for up.
        const std::int8_t v = pad.y > kDirectStickThreshold ? 2 : pad.y < -kDirectStickThreshold ? 8 : 0;
        // The stick drives the main direction slots only while a page is open, but fills the pad
        // slots whenever no event runs.
        if (PageOpen > 0 && noEvent) {
            if (h != 0) InputCodes[kInputHorizontal] = h;
            if (v != 0) InputCodes[kInputVertical] = v;
        }
        if (noEvent) {
            if (h != 0) InputCodes[kInputPadHorizontal] = h;
            if (v != 0) InputCodes[kInputPadVertical] = v;
        }
    } else if (padType == kPadTypeX) {
        const PadXInputState& pad = PadXRecord;
        if (noEvent) {
            const std::int8_t h = HorizontalCode(pad.thumbLX, kXThumbDeadZone);
            if (h != 0) InputCodes[kInputPadHorizontal] = h;
            if (pad.thumbLY > kXThumbDeadZone) SetInputCode(kInputPadVertical, DirectionCode::Up);
            if (pad.thumbLY < -kXThumbDeadZone) SetInputCode(kInputPadVertical, DirectionCode::Down);
        }
        // Buttons 0 to 3 are up, down, left and right here. They are written after the keys and so
        // win over them.
        if (pad.buttons[0]) SetInputCode(kInputVertical, DirectionCode::Up);
        if (pad.buttons[3]) SetInputCode(kInputHorizontal, DirectionCode::Right);
        if (pad.buttons[1]) SetInputCode(kInputVertical, DirectionCode::Down);
        if (pad.buttons[2]) SetInputCode(kInputHorizontal, DirectionCode::Left);
    }
}

// Step 10, in play: sticks, the menu button of the pad, the arrow keys and the keyboard's
// cancel and decide (Enter does nothing here).
void ReadDirectionsInPlay(bool padOn, int padType) {
    if (padOn && padType == kPadTypeDirect) {
        const PadDirectInputState& pad = PadDirectRecord;
        const std::int8_t h = HorizontalCode(pad.x, kDirectStickThreshold);
        if (h != 0) InputCodes[kInputPadHorizontal] = h;
        if (pad.y > kDirectStickThreshold) SetInputCode(kInputPadVertical, DirectionCode::Down);
        if (pad.y < -kDirectStickThreshold) SetInputCode(kInputPadVertical, DirectionCode::Up);
        // Hat up serves as the menu button in play and replaces any button code that
        // MapPadFunctions chose.
        if (pad.pov[0] == 0) InputCodes[kInputButton] = kButtonMenu;
        // The second stick arrives on the z and rz axes and feeds the camera slots.
        const std::int8_t hz = HorizontalCode(pad.z, kDirectStickThreshold);
        if (hz != 0) InputCodes[kInputCameraHorizontal] = hz;
        if (pad.rz > kDirectStickThreshold) SetInputCode(kInputCameraVertical, DirectionCode::Down);
        if (pad.rz < -kDirectStickThreshold) SetInputCode(kInputCameraVertical, DirectionCode::Up);
    } else if (padOn && padType == kPadTypeX) {
        const PadXInputState& pad = PadXRecord;
        if (pad.buttons[0]) InputCodes[kInputButton] = kButtonMenu;
        const std::int8_t h = HorizontalCode(pad.thumbRX, kXThumbDeadZone);
        if (h != 0) InputCodes[kInputCameraHorizontal] = h;
        if (pad.thumbRY < -kXThumbDeadZone) SetInputCode(kInputCameraVertical, DirectionCode::Down);
        if (pad.thumbRY > kXThumbDeadZone) SetInputCode(kInputCameraVertical, DirectionCode::Up);
    }
    float kx = 0.0f;
    float ky = 0.0f;
    // The arrows stand in for a stick at strength 100, with up positive as in ReadAnalogMove.
    // Opposite keys do not cancel out: Left with Right gives 100, because Right is tested last.
    if (KeyHeld(KeyLeft)) { SetInputCode(kInputHorizontal, DirectionCode::Left); kx = -100.0f; }
    if (KeyHeld(KeyRight)) { SetInputCode(kInputHorizontal, DirectionCode::Right); kx = 100.0f; }
    if (KeyHeld(KeyUp)) { SetInputCode(kInputVertical, DirectionCode::Up); ky = 100.0f; }
    if (KeyHeld(KeyDown)) { SetInputCode(kInputVertical, DirectionCode::Down); ky = -100.0f; }
    // Without an arrow key the stick's values from ReadAnalogMove stay. With one, heading, x and y
    // are replaced, but MoveDirH and MoveDirV are not touched.
    if (kx != 0.0f || ky != 0.0f) {
        DirectionToDegrees(kx, -ky, MoveInput.heading);
        MoveInput.x = kx;
        MoveInput.y = ky;
    }
    if (KeyHeld(KeyX)) {
        SetAction(kActionCancel);
        SetTableButtonCode(TableKeyCode(kKeyCodeX));
    }
    if (KeyHeld(KeyZ)) {
        SetAction(kActionDecide);
        SetTableButtonCode(TableKeyCode(kKeyCodeZEnter));
    }
}

// A key whose KeyCodeTable byte may name a deck code (5 or 23) or a button code.
void ReadDeckOrButtonKey(int key, std::int8_t code) {
    if (!KeyHeld(key)) return;
    // Deck codes go to their own slot and are counted, so that ReadKeysInEveryMode can notice two
    // deck keys held at once. Other codes are plain button codes.
    if (code == 5 || code == 23) {
        InputCodes[kInputDeck] = code;
        InputCodes[kInputDeckKeys] += 1;
    } else {
        SetTableButtonCode(code);
    }
}

// Step 11 (part): the on-screen move buttons of mouse play.
void ReadOnScreenMoveButtons(int buttons) {
    const bool leftHeld = (buttons & MouseButtonLeft) != 0;
    // The call both draws the button and reports on it, so all five run before the mouse state is
    // looked at; testing leftHeld first would make the buttons vanish during a click.
    const bool overW = DrawHoverButton(ButtonType::Wide, 368, 80, 0, " Ｗ") == 3;
    const bool overA = DrawHoverButton(ButtonType::Wide, 288, 120, 0, " Ａ") == 3;
    const bool overD = DrawHoverButton(ButtonType::Wide, 448, 120, 0, " Ｄ") == 3;
    const bool overS = DrawHoverButton(ButtonType::Wide, 368, 440, 0, " Ｓ") == 3;
    const bool overJump = DrawHoverButton(ButtonType::Wide, 368, 120, 0, "JUMP") == 3;
    // Moving works by hovering alone and stops while the left button is down; jumping needs the
    // left button held over its button.
    if (!leftHeld) {
        if (overW) SetInputCode(kInputVertical, DirectionCode::Up);
        if (overA) SetInputCode(kInputHorizontal, DirectionCode::Left);
        if (overD) SetInputCode(kInputHorizontal, DirectionCode::Right);
        if (overS) SetInputCode(kInputVertical, DirectionCode::Down);
    }
    if (overJump && leftHeld) InputCodes[kInputButton] = kButtonJump;
}

// Step 11: keys read in every mode, the pause key and the on-screen buttons.
void ReadKeysInEveryMode(int buttons) {
    if (DebugOverlayIs(DebugOverlay::Panel)) {
        // These codes share the slot of the horizontal directions. TurnJumpDirections compares
        // that slot with Left and Right, so it does not turn them.
        if (KeyHeld(KeyN)) InputCodes[kInputHorizontal] = 54;
        if (KeyHeld(KeyM)) InputCodes[kInputHorizontal] = 56;
        if (KeyHeld(KeyJ)) InputCodes[kInputHorizontal] = 64;
        if (KeyHeld(KeyK)) InputCodes[kInputHorizontal] = 66;
    }
    if (KeyHeld(KeyC)) {
        SetTableButtonCode(TableKeyCode(kKeyCodeC));
        SetAction(kActionJump);
    }
    ReadDeckOrButtonKey(KeyF, TableKeyCode(kKeyCodeF));
    // A right click in the bottom middle of the screen, x 320 to 479 and y from 441, asks for
    // lock-on, provided none is active. ReadMouseButtons must have run first.
    if (LockOnState == 0 && Reticle.y > 440 && Reticle.x >= 320 && Reticle.x < 480 && InputCodes[kInputMouseButton] == kMouseButtonRight) {
        InputCodes[kInputButton] = kButtonLockOnRequest;
    }
    ReadDeckOrButtonKey(KeyQ, TableKeyCode(kKeyCodeQ));
    // These two use fixed codes instead of the key table, and A wins over S. Both keys also steer
    // menus in ReadDirectionsOutsidePlay.
    if (KeyHeld(KeyS)) { InputCodes[kInputButton] = kButtonCard; SetAction(kActionCard); }
    if (KeyHeld(KeyA)) { InputCodes[kInputButton] = kButtonWish; SetAction(kActionWish); }
    if (KeyHeld(KeyD)) SetAction(kActionArousal);
    if (KeyHeld(KeyV)) SetAction(kActionChange);
    if (KeyHeld(KeyB)) SetAction(kActionReverse);
    if (KeyHeld(KeyF)) SetAction(kActionLockOn);
    if (KeyHeld(KeyW)) SetAction(kActionLeftDeck);
    if (KeyHeld(KeyE)) SetAction(kActionRightDeck);
    if (KeyHeld(KeyLeftShift)) SetTableButtonCode(TableKeyCode(kKeyCodeLeftShift));
    if (KeyHeld(KeySpace)) SetAction(kActionCamera);
    // Two deck keys together mean the camera button. With F set to 5 and Q to 23, the count is 2
    // and the deck slot holds 23; clearing it keeps the chord from also acting as a deck press.
    if (InputCodes[kInputDeckKeys] >= 2) {
        InputCodes[kInputButton] = kButtonCamera;
        InputCodes[kInputDeck] = 0;
    }
    // Pause: the cooldown the first test sets keeps one press from toggling twice.
    if (KeyHeld(KeyF2) && PauseFlag == 0 && InputCooldown == 0) {
        PauseFlag = 1;
        RequestSound(BaseSoundId::Reonn2);
        InputCooldown = 24;
    }
    if (KeyHeld(KeyF2) && PauseFlag == 1 && InputCooldown == 0) {
        PauseFlag = 0;
        RequestSound(BaseSoundId::Reonn2);
        InputCooldown = 24;
    }
    // Placed after the lines that can produce the camera code, including the two-key chord. Only
    // the code is dropped; kActionCamera stays set.
    if (srpg[kDistrictNoCameraButton] == 1 && InputCodes[kInputButton] == kButtonCamera) InputCodes[kInputButton] = 0;
    if (MouseMoveEnabled == 1 && PageOpen == 0 && EventState == 0 && PauseFlag == 0) {
        ReadOnScreenMoveButtons(buttons);
    }
}

// Step 12: the direction codes turned by the camera-relative heading for jumps.
void TurnJumpDirections() {
    // Local copies are needed because jh and jv below refer to the array being rewritten. A
    // heading outside the three turned ranges leaves the codes as they were entered.
    const std::int8_t h = InputCodes[kInputHorizontal];
    const std::int8_t v = InputCodes[kInputVertical];
    JumpDirectionCodes = {h, v};
    const float f = CameraRelativeHeading;
    const auto in = [f](float low, float high) { return f > low && f <= high; };
    const auto inClosedLow = [f](float low, float high) { return f >= low && f < high; };
    std::int8_t& jh = JumpDirectionCodes[0];
    std::int8_t& jv = JumpDirectionCodes[1];
    // A quarter turn. At heading 90, Up becomes Right and Left becomes Up, so Up with Left gives
    // Right with Up. Exactly 45 is still unturned, while 135 belongs here. The negative range is
    // the same sector minus 360.
    if (in(45, 135) || inClosedLow(-315, -225)) {
        // Both are cleared first, otherwise an axis with no key to map onto it would keep its
        // unturned code.
        jh = jv = 0;
        if (h == DirectionNumber(DirectionCode::Left)) jv = DirectionNumber(DirectionCode::Up);
        if (h == DirectionNumber(DirectionCode::Right)) jv = DirectionNumber(DirectionCode::Down);
        if (v == DirectionNumber(DirectionCode::Up)) jh = DirectionNumber(DirectionCode::Right);
        if (v == DirectionNumber(DirectionCode::Down)) jh = DirectionNumber(DirectionCode::Left);
    } else if (in(135, 225) || inClosedLow(-225, -135)) {
        // Half a turn: each axis keeps its place and only reverses.
        jh = jv = 0;
        if (h == DirectionNumber(DirectionCode::Left)) jh = DirectionNumber(DirectionCode::Right);
        if (h == DirectionNumber(DirectionCode::Right)) jh = DirectionNumber(DirectionCode::Left);
        if (v == DirectionNumber(DirectionCode::Up)) jv = DirectionNumber(DirectionCode::Down);
        if (v == DirectionNumber(DirectionCode::Down)) jv = DirectionNumber(DirectionCode::Up);
    } else if (in(225, 315) || inClosedLow(-135, -45)) {
        // The opposite quarter turn, for headings around 270 or -90: Up becomes Left and Right
        // becomes Up.
        jh = jv = 0;
        if (h == DirectionNumber(DirectionCode::Right)) jv = DirectionNumber(DirectionCode::Up);
        if (h == DirectionNumber(DirectionCode::Left)) jv = DirectionNumber(DirectionCode::Down);
        if (v == DirectionNumber(DirectionCode::Down)) jh = DirectionNumber(DirectionCode::Right);
        if (v == DirectionNumber(DirectionCode::Up)) jh = DirectionNumber(DirectionCode::Left);
    }
}

// Step 13: pressed, held (with the hold count up to 30) and released.
void UpdateActionStates() {
    // ActionState is rebuilt each poll while ActionHoldFrames carries over. Two polls down and
    // then up run as follows: hold 0 to 1 stays pressed, hold 2 is held, then state 0 with a count
    // left gives released and resets the count. The next poll finds both at 0, so released lasts a
    // single poll.
    for (int action = 1; action < 30; ++action) {
        std::int8_t& state = ActionState[action];
        std::int8_t& hold = ActionHoldFrames[action];
        if (hold == 0 && state > 0) {
            hold = 1;
        } else if (hold > 0) {
            if (state == 0) {
                state = kActionReleased;
                hold = 0;
            } else if (state > 0) {
                state = kActionHeld;
                if (hold < kActionHoldLimit) hold += 1;
            }
        }
    }
}

// Step 14: the move heading relative to the view (or to the fixed zone camera).
void MakeHeadingCameraRelative() {
    // Adds to the heading in place, so it may run only once per poll and after the arrow keys have
    // had their chance to replace the heading.
    if (CameraZones.ccp == 0) {
        MoveInput.heading += ViewHeading;
    } else if (CameraZones.ccp >= 1) {
        // A fixed zone camera ignores the view and turns by half a circle: 90 becomes 270, or 180
        // in the one corridor room that takes 90 off again.
        MoveInput.heading += 180.0f;
        if (AreaIs(AreaId::UlvarenGlassCorridor) && smap == kGlassCorridorRoom2) MoveInput.heading -= 90.0f;
    }
    // Wraps by one turn only, so the sum must lie from -360 to below 720: 300 plus a view of 100
    // gives 400 and ends as 40.
    if (MoveInput.heading < 0.0f) MoveInput.heading += 360.0f;
    if (MoveInput.heading >= 360.0f) MoveInput.heading -= 360.0f;
}

}  // namespace

// Call it once per frame: the mouse ramps, hold counts and pressed or released states all advance
// by one step per call.
void PollInput() {
    const int padType = PadOptions[kPadOptionType];
    const bool padOn = PadOptions[kPadOptionOff] == 0;
    // 1. The raw record of the device type; the wheel is read and thrown away.
    if (padType == kPadTypeDirect) {
        GetPadDirectInputState(1, &PadDirectRecord);
    } else if (padType == kPadTypeX) {
        GetPadXInputState(1, &PadXRecord);
    }
    GetMouseWheelDelta(1);
    // 2. The reticle follows the cursor.
    Reticle.prevX = Reticle.x;
    // The old position has to be saved before the cursor is read, so that the difference between
    // the two is the movement since the last poll.
    Reticle.prevY = Reticle.y;
    int mouseX = 0;
    int mouseY = 0;
    GetMousePosition(&mouseX, &mouseY);
    Reticle.x = mouseX;
    Reticle.y = mouseY;
    // 3. Mouse buttons.
    const int buttons = GetMouseButtons();
    ReadMouseButtons(buttons);
    // 4. Rebuilt every frame.
    PadCodeHeld = {};
    PadFunctionHeld = {};
    // An action nobody sets again stays 0, which is how UpdateActionStates recognises a release.
    ActionState = {};
    MoveDirH = 0;
    MoveDirV = 0;
    // 5-6. Pad codes, then the game functions they are assigned to.
    if (padOn) ReadPadCodes(padType);
    // One code may drive several functions: if two entries of PadAssignment hold 5, code 5 sets
    // both. Code 0 is skipped, so an assignment of 0 is never triggered.
    for (int code = 1; code < 30; ++code) {
        if (PadCodeHeld[code] == 0) continue;
        for (int function = 1; function < 30; ++function) {
            if (PadAssignment[function] == code) PadFunctionHeld[function] = 1;
        }
    }
    // 7. Analog move input.
    if (padOn && (padType == kPadTypeDirect || padType == kPadTypeX)) ReadAnalogMove(padType);
    // 8-9.
    MapPadFunctions();
    // Emptied just before the direction readers, so these four slots carry only what step 10 and
    // later write.
    for (int i = 10; i <= 13; ++i) InputCodes[i] = 0;
    // 10. Directions by mode.
    if (EventState > 0 || PageOpen > 0) {
        ReadDirectionsOutsidePlay(padOn, padType);
    } else {
        ReadDirectionsInPlay(padOn, padType);
    }
    // 11-14.
    ReadKeysInEveryMode(buttons);
    // Needs the final direction codes, including those of the on-screen buttons; the action pass
    // after it likewise needs every SetAction call done.
    TurnJumpDirections();
    UpdateActionStates();
    MakeHeadingCameraRelative();
}

// Leaves the pad code held now in ScratchInt, or 0 for none. It reads the device afresh into local
// records, so the records PollInput uses stay as they are, and it does not look at the option that
// turns the pad off.
void GetPressedPadCode() {
    ScratchInt = 0;
    const int padType = PadOptions[kPadOptionType];
    if (padType == kPadTypeDirect) {
        const int bits = GetPadInputState(1);
        // The loop does not stop at a hit, so with several buttons held the one latest in the
        // table's order wins, and a hat direction below beats them all.
        for (int button : kDirectPadOrder) {
            if (DirectButtonHeld(bits, button)) ScratchInt = button;
        }
        PadDirectInputState pad;
        GetPadDirectInputState(1, &pad);
        const int pov = PovPadCode(pad.pov[0]);
        if (pov > 0) ScratchInt = pov;
    } else if (padType == kPadTypeX) {
        PadXInputState pad;
        GetPadXInputState(1, &pad);
        for (const XPadInput& input : kXPadOrder) {
            if (XInputHeld(pad, input.button)) ScratchInt = input.padCode;
        }
    }
}

// Shows the record as PollInput last filled it, which happens only while the direct pad type is
// selected; with another type the numbers stand still.
void DrawPadReadout() {
    const PadDirectInputState& pad = PadDirectRecord;
    const std::uint32_t colour = GetColorCode(255, 255, 155);
    DrawFormattedText(500, 180, colour, "X:%d Y:%d Z:%d", pad.x, pad.y, pad.z);
    DrawFormattedText(500, 196, colour, "Rx:%d Ry:%d Rz:%d", pad.rx, pad.ry, pad.rz);
    DrawFormattedText(500, 212, colour, "Slider 0:%d 1:%d", pad.slider[0], pad.slider[1]);
    DrawFormattedText(500, 248, colour, "POV 0:%d 1:%d 2:%d 3:%d", pad.pov[0], pad.pov[1], pad.pov[2], pad.pov[3]);
    DrawText(0, 64, "Button", colour);
    // Lays the 32 buttons out in four rows of eight: button 10 falls in column 2 of row 1, at x
    // 192 and y 80.
    for (int i = 0; i < 32; ++i) {
        DrawFormattedText(64 + 64 * (i % 8), 64 + 16 * (i / 8), colour, "%2d:%d", i, static_cast<int>(pad.buttons[i]));
    }
}
