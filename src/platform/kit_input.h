#pragma once
// Keyboard, mouse and game pad. The state is gathered by ProcessWindowMessages; tests and
// tools can script it (platform/kit_test.h).
#include <cstdint>

// Key codes for IsKeyDown (keyboard scan-code numbering: Esc 1, F4 62, ...).
constexpr int KeyEscape = 0x01;
constexpr int Key1 = 0x02, Key2 = 0x03, Key3 = 0x04, Key4 = 0x05, Key5 = 0x06;
constexpr int Key6 = 0x07, Key7 = 0x08, Key8 = 0x09, Key9 = 0x0A, Key0 = 0x0B;
constexpr int KeyMinus = 0x0C, KeyEquals = 0x0D, KeyBackspace = 0x0E, KeyTab = 0x0F;
constexpr int KeyQ = 0x10, KeyW = 0x11, KeyE = 0x12, KeyR = 0x13, KeyT = 0x14;
constexpr int KeyY = 0x15, KeyU = 0x16, KeyI = 0x17, KeyO = 0x18, KeyP = 0x19;
constexpr int KeyLeftBracket = 0x1A, KeyRightBracket = 0x1B, KeyEnter = 0x1C, KeyLeftControl = 0x1D;
constexpr int KeyA = 0x1E, KeyS = 0x1F, KeyD = 0x20, KeyF = 0x21, KeyG = 0x22;
constexpr int KeyH = 0x23, KeyJ = 0x24, KeyK = 0x25, KeyL = 0x26;
constexpr int KeySemicolon = 0x27, KeyApostrophe = 0x28, KeyGrave = 0x29;
constexpr int KeyLeftShift = 0x2A, KeyBackslash = 0x2B;
constexpr int KeyZ = 0x2C, KeyX = 0x2D, KeyC = 0x2E, KeyV = 0x2F, KeyB = 0x30;
constexpr int KeyN = 0x31, KeyM = 0x32;
constexpr int KeyComma = 0x33, KeyPeriod = 0x34, KeySlash = 0x35, KeyRightShift = 0x36;
constexpr int KeyNumpadMultiply = 0x37, KeyLeftAlt = 0x38, KeySpace = 0x39, KeyCapsLock = 0x3A;
constexpr int KeyF1 = 0x3B, KeyF2 = 0x3C, KeyF3 = 0x3D, KeyF4 = 0x3E, KeyF5 = 0x3F;
constexpr int KeyF6 = 0x40, KeyF7 = 0x41, KeyF8 = 0x42, KeyF9 = 0x43, KeyF10 = 0x44;
constexpr int KeyNumLock = 0x45, KeyScrollLock = 0x46;
constexpr int KeyNumpad7 = 0x47, KeyNumpad8 = 0x48, KeyNumpad9 = 0x49, KeyNumpadMinus = 0x4A;
constexpr int KeyNumpad4 = 0x4B, KeyNumpad5 = 0x4C, KeyNumpad6 = 0x4D, KeyNumpadPlus = 0x4E;
constexpr int KeyNumpad1 = 0x4F, KeyNumpad2 = 0x50, KeyNumpad3 = 0x51, KeyNumpad0 = 0x52;
constexpr int KeyNumpadPeriod = 0x53;
constexpr int KeyF11 = 0x57, KeyF12 = 0x58;
constexpr int KeyNumpadEnter = 0x9C, KeyRightControl = 0x9D, KeyNumpadSlash = 0xB5;
constexpr int KeyRightAlt = 0xB8, KeyPause = 0xC5;
constexpr int KeyHome = 0xC7, KeyUp = 0xC8, KeyPageUp = 0xC9, KeyLeft = 0xCB, KeyRight = 0xCD;
constexpr int KeyEnd = 0xCF, KeyDown = 0xD0, KeyPageDown = 0xD1, KeyInsert = 0xD2, KeyDelete = 0xD3;
constexpr int KeyCodeCount = 256;

// 1 while the key is held, else 0 (0 for codes outside 0..255).
int IsKeyDown(int keyCode);

// Mouse buttons for GetMouseButtons.
constexpr int MouseButtonLeft = 1;
constexpr int MouseButtonRight = 2;
constexpr int MouseButtonMiddle = 4;

// The cursor in screen pixels of the 800 x 600 screen (the letterbox removed; it can lie
// outside 0..799 / 0..599 when the cursor is beside the picture).
int GetMousePosition(int* x, int* y);
int SetMousePosition(int x, int y);
int GetMouseButtons();
// Wheel notches turned since the last reset (positive away from the user / to the right);
// reset 1 clears the count after reading.
int GetMouseWheelDelta(int reset);
int GetMouseHWheelDelta(int reset);

// Pad 1 is the first pad attached; it is opened the first time a pad is read, and when it is
// pulled out the next one left (or the next one put in) takes its place. While the window has
// lost the focus the pad reads as let go (as the keys do), though it is still there.
// The DirectInput-style record: axes -1000..1000 (a dead zone around the centre reads 0),
// POV hats in hundredths of a degree clockwise from up (-1 centred or absent), buttons 128
// while held.
struct PadDirectInputState {
    std::int32_t x = 0, y = 0, z = 0;
    std::int32_t rx = 0, ry = 0, rz = 0;
    std::int32_t slider[2] = {0, 0};
    std::int32_t pov[4] = {-1, -1, -1, -1};
    std::uint8_t buttons[32] = {};
};
// The XInput-style record. Button order: 0 d-pad up, 1 down, 2 left, 3 right, 4 start,
// 5 back, 6 left stick press, 7 right stick press, 8 left shoulder, 9 right shoulder,
// 10 guide, 12 A, 13 B, 14 X, 15 Y; 1 while held. Triggers 0..255; thumbs -32768..32767 with
// y positive upward.
struct PadXInputState {
    std::uint8_t buttons[16] = {};
    std::uint8_t leftTrigger = 0, rightTrigger = 0;
    std::int16_t thumbLX = 0, thumbLY = 0, thumbRX = 0, thumbRY = 0;
};

// Bits of GetPadInputState: directions from the stick (beyond half way) or POV hat 0,
// then button n (1-based) at PadButton1 << (n - 1), for buttons 1 to 28.
constexpr int PadDown = 0x1, PadLeft = 0x2, PadRight = 0x4, PadUp = 0x8;
constexpr int PadButton1 = 0x10;
int GetPadInputState(int pad);
// Fill the record; 0 when the pad is there, -1 when it is not (the record is then cleared,
// POV hats -1).
int GetPadDirectInputState(int pad, PadDirectInputState* state);
int GetPadXInputState(int pad, PadXInputState* state);
int GetPadCount();

// A modal one-line text entry at (x, y): keeps pumping and presenting until Enter (0) or,
// when cancelAllowed is 1, Esc (1); -1 once the window closes. The typed text goes into
// buffer as Shift-JIS, at most maxBytes bytes plus a terminating zero.
int InputTextLine(int x, int y, int maxBytes, char* buffer, int cancelAllowed);
