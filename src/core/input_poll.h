#pragma once
// The input poll: once a frame the keyboard, the mouse and one game pad become the input
// summary the rest of the game reads (InputCodes, ActionState with its hold counters, the move
// heading and direction codes, the reticle), through KeyCodeTable and PadAssignment
// (core/frame_state.h). The poll also owns the pause key (F2).
#include <cstdint>

#include "platform/kit_input.h"

// The raw records of the pad; only the one of the current device type (PadOptions[29]: 0 the
// DirectInput-style pad, 1 the XInput-style pad) is refreshed by each poll.
inline PadDirectInputState PadDirectRecord;
inline PadXInputState PadXRecord;

// ActionCode values.
inline constexpr int kActionWish = 1;
inline constexpr int kActionReverse = 2;
inline constexpr int kActionJump = 3;
inline constexpr int kActionRightDeck = 5;
inline constexpr int kActionArousal = 8;
inline constexpr int kActionCard = 19;
inline constexpr int kActionChange = 22;
inline constexpr int kActionLeftDeck = 23;
inline constexpr int kActionCancel = 24;   // also avoid
inline constexpr int kActionDecide = 26;   // also attack
inline constexpr int kActionCamera = 27;
inline constexpr int kActionLockOn = 28;

// ActionState values.
inline constexpr std::int8_t kActionUp = 0;
inline constexpr std::int8_t kActionPressed = 1;
inline constexpr std::int8_t kActionHeld = 2;
inline constexpr std::int8_t kActionReleased = -3;
inline constexpr std::int8_t kActionHoldLimit = 30;

// Button codes of InputCodes[kInputButton].
inline constexpr std::int8_t kButtonWish = 1;
inline constexpr std::int8_t kButtonJump = 3;
inline constexpr std::int8_t kButtonMenu = 17;
inline constexpr std::int8_t kButtonCard = 19;
inline constexpr std::int8_t kButtonLockOnRequest = 20;
inline constexpr std::int8_t kButtonCancel = 24;
inline constexpr std::int8_t kButtonDecide = 26;
inline constexpr std::int8_t kButtonCamera = 28;  // also: both deck keys at once
inline constexpr std::int8_t kButtonLogBack = 104;
inline constexpr std::int8_t kButtonLogForward = 106;

// The pad device types of PadOptions[29] and the pad-off switch PadOptions[0].
inline constexpr int kPadOptionOff = 0;
inline constexpr int kPadOptionType = 29;
inline constexpr int kPadTypeDirect = 0;
inline constexpr int kPadTypeX = 1;

// Dead zones and thresholds of the pad readings.
inline constexpr int kDirectStickThreshold = 500;  // of about +-1000
inline constexpr int kXThumbDeadZone = 16000;      // of +-32767: up to this value counts as centred
inline constexpr int kXTriggerThreshold = 225;     // of 255

// The per-frame poll (the field hot keys call it first). Writes InputCodes, PadCodeHeld,
// PadFunctionHeld, ActionState and ActionHoldFrames, MoveInput, MoveDirH and MoveDirV,
// JumpDirectionCodes and Reticle; toggles PauseFlag on F2.
void PollInput();

// For the pad page: ScratchInt = the PadCode held right now on the pad of the current device
// type (0 for none; when several are held the last in the page's order wins). Reads the pad
// even while the pad-off switch is on.
void GetPressedPadCode();

// Developer read-out of the DirectInput-style record (axes, sliders, POV hats, buttons).
void DrawPadReadout();
