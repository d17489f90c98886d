// The input poll: the keyboard, the mouse and one game pad become the frame's input codes and action states.
#include "core/input_poll.h"

#include <cmath>

#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ui_images.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_text.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Codes of the DirectInput-style POV hat 0 at the four exact positions (0 none).
int PovPadCode(std::int32_t pov) {
    switch (pov) {
        case 0: return 22;      // up
        case 9000: return 21;   // right
        case 18000: return 23;  // down
        case 27000: return 20;  // left
        default: return 0;
    }
}

// XInput-style inputs in the pad page's order, with their pad codes; the triggers are the
// two pseudo-buttons 16 and 17.
constexpr int kXLeftTrigger = 16;
constexpr int kXRightTrigger = 17;
struct XPadInput {
    int button;
    int padCode;
};
constexpr XPadInput kXPadOrder[] = {
    {15, 2}, {13, 4}, {14, 1}, {12, 3}, {8, 5}, {9, 6}, {kXLeftTrigger, 7}, {kXRightTrigger, 8},
    {4, 9},  {5, 10}, {6, 24}, {7, 25}, {0, 22}, {3, 21}, {1, 23},          {2, 20},
};
// DirectInput-style buttons in the pad page's order (the pad code is the button number).
constexpr int kDirectPadOrder[] = {1, 2, 4, 5, 6, 9, 10, 3, 7, 8, 11, 12};

bool XInputHeld(const PadXInputState& pad, int button) {
    if (button == kXLeftTrigger) return pad.leftTrigger > kXTriggerThreshold;
    if (button == kXRightTrigger) return pad.rightTrigger > kXTriggerThreshold;
    return pad.buttons[button] != 0;
}

bool DirectButtonHeld(int bits, int button) { return (bits & (PadButton1 << (button - 1))) != 0; }

bool KeyHeld(int key) { return IsKeyDown(key) != 0; }

void SetAction(int action) { ActionState[action] = kActionPressed; }

// Direction codes of a stick past a threshold: horizontal 6 / 4, vertical by the sign of
// "down" (positive y down gives 2).
std::int8_t HorizontalCode(int x, int threshold) {
    if (x > threshold) return 6;
    if (x < -threshold) return 4;
    return 0;
}

// Step 3: the mouse button of this frame and the two button ramps.
void ReadMouseButtons(int buttons) {
    InputCodes[5] = -1;
    if (buttons & MouseButtonLeft) {
        InputCodes[5] = 1;
        InputCodes[7] = 0;
    }
    if (buttons & MouseButtonRight) {
        InputCodes[5] = 2;
        InputCodes[6] = 0;
    }
    if (InputCodes[5] == 1 && InputCodes[6] < 8) InputCodes[6] += 1;
    if (InputCodes[5] == 2 && InputCodes[7] < 8) InputCodes[7] += 1;
    if (InputCodes[5] == -1) {
        if (InputCodes[6] > 0) InputCodes[6] -= 1;
        if (InputCodes[7] > 0) InputCodes[7] -= 1;
    }
}

// Step 5: PadCodeHeld from the pad of the device type.
void ReadPadCodes(int padType) {
    if (padType == kPadTypeDirect) {
        const int bits = GetPadInputState(1);
        for (int code = 1; code <= 12; ++code) {
            if (DirectButtonHeld(bits, code)) PadCodeHeld[code] = 1;
        }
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
        y = static_cast<float>(-PadDirectRecord.y);
    } else {
        const int lx = PadXRecord.thumbLX;
        const int ly = PadXRecord.thumbLY;
        x = (lx >= -kXThumbDeadZone && lx <= kXThumbDeadZone) ? 0.0f : static_cast<float>(lx);
        y = (ly >= -kXThumbDeadZone && ly <= kXThumbDeadZone) ? 0.0f : static_cast<float>(ly);
        if (lx > kXThumbDeadZone) InputCodes[0] = 6;
        if (lx < -kXThumbDeadZone) InputCodes[0] = 4;
        if (ly > kXThumbDeadZone) InputCodes[1] = 8;
        if (ly < -kXThumbDeadZone) InputCodes[1] = 2;
    }
    DirectionToDegrees(x, -y, MoveInput.heading);
    MoveInput.x = x;
    MoveInput.y = y;

    if (x == 0.0f && y == 0.0f) return;
    const float ax = x == 0.0f ? 0.1f : x;
    const float ay = y == 0.0f ? 0.1f : y;
    const float angle = 180.0f - std::atan2(ax, ay) * kDegreesPerRadian;
    float r = CameraRelativeHeading - angle + 180.0f;
    for (int i = 0; i < 2 && r < -360.0f; ++i) r += 360.0f;

    const auto in = [r](float low, float high) { return r > low && r <= high; };        // (low, high]
    const auto inClosedLow = [r](float low, float high) { return r >= low && r < high; };  // [low, high)
    if (in(-75, 75) || in(345, 375) || inClosedLow(-435, -285)) MoveDirV = 8;
    if (in(15, 165) || inClosedLow(-345, -195)) MoveDirH = 6;
    if (in(105, 255) || inClosedLow(-255, -105)) MoveDirV = 2;
    if (in(195, 345) || inClosedLow(-165, -15)) MoveDirH = 4;
}

// Step 8: held game functions to actions and the button code (later lines win the code).
void MapPadFunctions() {
    InputCodes[4] = 0;
    const auto held = [](GameFunctionId function) { return PadFunctionHeld[GameFunctionNumber(function)] != 0; };
    using enum GameFunctionId;
    if (held(SecondCamera) || held(Camera)) SetAction(kActionCamera);
    if (held(Attack)) { InputCodes[2] = kButtonDecide; SetAction(kActionDecide); }
    if (held(Avoid)) { InputCodes[2] = kButtonCancel; SetAction(kActionCancel); }
    if (held(Jump)) { InputCodes[2] = kButtonJump; SetAction(kActionJump); }
    if (held(Wish)) { InputCodes[2] = kButtonWish; SetAction(kActionWish); }
    if (held(Change)) SetAction(kActionChange);
    if (held(Card)) { InputCodes[2] = kButtonCard; SetAction(kActionCard); }
    if (held(LockOn)) SetAction(kActionLockOn);
    if (held(Arousal)) SetAction(kActionArousal);
    if (held(Reverse)) SetAction(kActionReverse);
    if (held(RightDeck)) SetAction(kActionRightDeck);
    if (held(LeftDeck)) SetAction(kActionLeftDeck);
}

// Step 10, outside play: menu and dialogue directions from keys and pad.
void ReadDirectionsOutsidePlay(bool padOn, int padType) {
    if (KeyHeld(KeyW)) InputCodes[1] = 8;
    if (KeyHeld(KeyS)) InputCodes[1] = 2;
    if (KeyHeld(KeyA)) InputCodes[0] = 4;
    if (KeyHeld(KeyD)) InputCodes[0] = 6;
    if (KeyHeld(KeyLeft)) InputCodes[0] = 4;
    if (KeyHeld(KeyRight)) InputCodes[0] = 6;
    if (KeyHeld(KeyUp)) InputCodes[1] = 8;
    if (KeyHeld(KeyDown)) InputCodes[1] = 2;
    if (KeyHeld(KeyX)) {
        SetAction(kActionCancel);
        InputCodes[2] = KeyCodeTable[9];
    }
    if (KeyHeld(KeyZ) || KeyHeld(KeyEnter)) {
        SetAction(kActionDecide);
        InputCodes[2] = KeyCodeTable[8];
    }
    if (!padOn) return;
    const bool noEvent = EventState == 0;
    if (padType == kPadTypeDirect) {
        const PadDirectInputState& pad = PadDirectRecord;
        switch (pad.pov[0]) {
            case 0: InputCodes[1] = 8; break;
            case 9000: InputCodes[0] = 6; break;
            case 18000: InputCodes[1] = 2; break;
            case 27000: InputCodes[0] = 4; break;
            default: break;
        }
        const std::int8_t h = HorizontalCode(pad.x, kDirectStickThreshold);
        const std::int8_t v = pad.y > kDirectStickThreshold ? 2 : pad.y < -kDirectStickThreshold ? 8 : 0;
        if (PageOpen > 0 && noEvent) {
            if (h != 0) InputCodes[0] = h;
            if (v != 0) InputCodes[1] = v;
        }
        if (noEvent) {
            if (h != 0) InputCodes[10] = h;
            if (v != 0) InputCodes[11] = v;
        }
    } else if (padType == kPadTypeX) {
        const PadXInputState& pad = PadXRecord;
        if (noEvent) {
            const std::int8_t h = HorizontalCode(pad.thumbLX, kXThumbDeadZone);
            if (h != 0) InputCodes[10] = h;
            if (pad.thumbLY > kXThumbDeadZone) InputCodes[11] = 8;
            if (pad.thumbLY < -kXThumbDeadZone) InputCodes[11] = 2;
        }
        if (pad.buttons[0]) InputCodes[1] = 8;
        if (pad.buttons[3]) InputCodes[0] = 6;
        if (pad.buttons[1]) InputCodes[1] = 2;
        if (pad.buttons[2]) InputCodes[0] = 4;
    }
}

// Step 10, in play: sticks, the menu button of the pad, the arrow keys and the keyboard's
// cancel and decide (Enter does nothing here).
void ReadDirectionsInPlay(bool padOn, int padType) {
    if (padOn && padType == kPadTypeDirect) {
        const PadDirectInputState& pad = PadDirectRecord;
        const std::int8_t h = HorizontalCode(pad.x, kDirectStickThreshold);
        if (h != 0) InputCodes[10] = h;
        if (pad.y > kDirectStickThreshold) InputCodes[11] = 2;
        if (pad.y < -kDirectStickThreshold) InputCodes[11] = 8;
        if (pad.pov[0] == 0) InputCodes[2] = kButtonMenu;
        const std::int8_t hz = HorizontalCode(pad.z, kDirectStickThreshold);
        if (hz != 0) InputCodes[12] = hz;
        if (pad.rz > kDirectStickThreshold) InputCodes[13] = 2;
        if (pad.rz < -kDirectStickThreshold) InputCodes[13] = 8;
    } else if (padOn && padType == kPadTypeX) {
        const PadXInputState& pad = PadXRecord;
        if (pad.buttons[0]) InputCodes[2] = kButtonMenu;
        const std::int8_t h = HorizontalCode(pad.thumbRX, kXThumbDeadZone);
        if (h != 0) InputCodes[12] = h;
        if (pad.thumbRY < -kXThumbDeadZone) InputCodes[13] = 2;
        if (pad.thumbRY > kXThumbDeadZone) InputCodes[13] = 8;
    }
    float kx = 0.0f;
    float ky = 0.0f;
    if (KeyHeld(KeyLeft)) { InputCodes[0] = 4; kx = -100.0f; }
    if (KeyHeld(KeyRight)) { InputCodes[0] = 6; kx = 100.0f; }
    if (KeyHeld(KeyUp)) { InputCodes[1] = 8; ky = 100.0f; }
    if (KeyHeld(KeyDown)) { InputCodes[1] = 2; ky = -100.0f; }
    if (kx != 0.0f || ky != 0.0f) {
        DirectionToDegrees(kx, -ky, MoveInput.heading);
        MoveInput.x = kx;
        MoveInput.y = ky;
    }
    if (KeyHeld(KeyX)) {
        SetAction(kActionCancel);
        InputCodes[2] = KeyCodeTable[9];
    }
    if (KeyHeld(KeyZ)) {
        SetAction(kActionDecide);
        InputCodes[2] = KeyCodeTable[8];
    }
}

// A key whose KeyCodeTable byte may name a deck code (5 or 23) or a button code.
void ReadDeckOrButtonKey(int key, std::int8_t code) {
    if (!KeyHeld(key)) return;
    if (code == 5 || code == 23) {
        InputCodes[3] = code;
        InputCodes[4] += 1;
    } else {
        InputCodes[2] = code;
    }
}

// Step 11 (part): the on-screen move buttons of mouse play.
void ReadOnScreenMoveButtons(int buttons) {
    const bool leftHeld = (buttons & MouseButtonLeft) != 0;
    const bool overW = DrawHoverButton(2, 368, 80, 0, " Ｗ") == 3;
    const bool overA = DrawHoverButton(2, 288, 120, 0, " Ａ") == 3;
    const bool overD = DrawHoverButton(2, 448, 120, 0, " Ｄ") == 3;
    const bool overS = DrawHoverButton(2, 368, 440, 0, " Ｓ") == 3;
    const bool overJump = DrawHoverButton(2, 368, 120, 0, "JUMP") == 3;
    if (!leftHeld) {
        if (overW) InputCodes[1] = 8;
        if (overA) InputCodes[0] = 4;
        if (overD) InputCodes[0] = 6;
        if (overS) InputCodes[1] = 2;
    }
    if (overJump && leftHeld) InputCodes[2] = kButtonJump;
}

// Step 11: keys read in every mode, the pause key and the on-screen buttons.
void ReadKeysInEveryMode(int buttons) {
    if (DebugOverlayIs(DebugOverlay::Panel)) {
        if (KeyHeld(KeyN)) InputCodes[0] = 54;
        if (KeyHeld(KeyM)) InputCodes[0] = 56;
        if (KeyHeld(KeyJ)) InputCodes[0] = 64;
        if (KeyHeld(KeyK)) InputCodes[0] = 66;
    }
    if (KeyHeld(KeyC)) {
        InputCodes[2] = KeyCodeTable[10];
        SetAction(kActionJump);
    }
    ReadDeckOrButtonKey(KeyF, KeyCodeTable[11]);
    if (LockOnState == 0 && Reticle.y > 440 && Reticle.x >= 320 && Reticle.x < 480 && InputCodes[5] == 2) {
        InputCodes[2] = kButtonLockOnRequest;
    }
    ReadDeckOrButtonKey(KeyQ, KeyCodeTable[14]);
    if (KeyHeld(KeyS)) { InputCodes[2] = kButtonCard; SetAction(kActionCard); }
    if (KeyHeld(KeyA)) { InputCodes[2] = kButtonWish; SetAction(kActionWish); }
    if (KeyHeld(KeyD)) SetAction(kActionArousal);
    if (KeyHeld(KeyV)) SetAction(kActionChange);
    if (KeyHeld(KeyB)) SetAction(kActionReverse);
    if (KeyHeld(KeyF)) SetAction(kActionLockOn);
    if (KeyHeld(KeyW)) SetAction(kActionLeftDeck);
    if (KeyHeld(KeyE)) SetAction(kActionRightDeck);
    if (KeyHeld(KeyLeftShift)) InputCodes[2] = KeyCodeTable[17];
    if (KeyHeld(KeySpace)) SetAction(kActionCamera);
    if (InputCodes[4] >= 2) {
        InputCodes[2] = kButtonCamera;
        InputCodes[3] = 0;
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
    if (srpg[kDistrictNoCameraButton] == 1 && InputCodes[2] == kButtonCamera) InputCodes[2] = 0;
    if (MouseMoveEnabled == 1 && PageOpen == 0 && EventState == 0 && PauseFlag == 0) {
        ReadOnScreenMoveButtons(buttons);
    }
}

// Step 12: the direction codes turned by the camera-relative heading for jumps.
void TurnJumpDirections() {
    const std::int8_t h = InputCodes[0];
    const std::int8_t v = InputCodes[1];
    JumpDirectionCodes = {h, v};
    const float f = CameraRelativeHeading;
    const auto in = [f](float low, float high) { return f > low && f <= high; };
    const auto inClosedLow = [f](float low, float high) { return f >= low && f < high; };
    std::int8_t& jh = JumpDirectionCodes[0];
    std::int8_t& jv = JumpDirectionCodes[1];
    if (in(45, 135) || inClosedLow(-315, -225)) {
        jh = jv = 0;
        if (h == 4) jv = 8;
        if (h == 6) jv = 2;
        if (v == 8) jh = 6;
        if (v == 2) jh = 4;
    } else if (in(135, 225) || inClosedLow(-225, -135)) {
        jh = jv = 0;
        if (h == 4) jh = 6;
        if (h == 6) jh = 4;
        if (v == 8) jv = 2;
        if (v == 2) jv = 8;
    } else if (in(225, 315) || inClosedLow(-135, -45)) {
        jh = jv = 0;
        if (h == 6) jv = 8;
        if (h == 4) jv = 2;
        if (v == 2) jh = 6;
        if (v == 8) jh = 4;
    }
}

// Step 13: pressed, held (with the hold count up to 30) and released.
void UpdateActionStates() {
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
    if (CameraZones.ccp == 0) {
        MoveInput.heading += ViewHeading;
    } else if (CameraZones.ccp >= 1) {
        MoveInput.heading += 180.0f;
        if (AreaIs(AreaId::UlvarenGlassCorridor) && smap == 2) MoveInput.heading -= 90.0f;
    }
    if (MoveInput.heading < 0.0f) MoveInput.heading += 360.0f;
    if (MoveInput.heading >= 360.0f) MoveInput.heading -= 360.0f;
}

}  // namespace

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
    ActionState = {};
    MoveDirH = 0;
    MoveDirV = 0;
    // 5-6. Pad codes, then the game functions they are assigned to.
    if (padOn) ReadPadCodes(padType);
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
    for (int i = 10; i <= 13; ++i) InputCodes[i] = 0;
    // 10. Directions by mode.
    if (EventState > 0 || PageOpen > 0) {
        ReadDirectionsOutsidePlay(padOn, padType);
    } else {
        ReadDirectionsInPlay(padOn, padType);
    }
    // 11-14.
    ReadKeysInEveryMode(buttons);
    TurnJumpDirections();
    UpdateActionStates();
    MakeHeadingCameraRelative();
}

void GetPressedPadCode() {
    ScratchInt = 0;
    const int padType = PadOptions[kPadOptionType];
    if (padType == kPadTypeDirect) {
        const int bits = GetPadInputState(1);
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

void DrawPadReadout() {
    const PadDirectInputState& pad = PadDirectRecord;
    const std::uint32_t colour = GetColorCode(255, 255, 155);
    DrawFormattedText(500, 180, colour, "X:%d Y:%d Z:%d", pad.x, pad.y, pad.z);
    DrawFormattedText(500, 196, colour, "Rx:%d Ry:%d Rz:%d", pad.rx, pad.ry, pad.rz);
    DrawFormattedText(500, 212, colour, "Slider 0:%d 1:%d", pad.slider[0], pad.slider[1]);
    DrawFormattedText(500, 248, colour, "POV 0:%d 1:%d 2:%d 3:%d", pad.pov[0], pad.pov[1], pad.pov[2], pad.pov[3]);
    DrawText(0, 64, "Button", colour);
    for (int i = 0; i < 32; ++i) {
        DrawFormattedText(64 + 64 * (i % 8), 64 + 16 * (i / 8), colour, "%2d:%d", i, static_cast<int>(pad.buttons[i]));
    }
}
