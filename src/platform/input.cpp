// Keyboard, mouse and pad state gathered from the window's events, or scripted by tests.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/internal/key_table.h"
#include "platform/internal/screen.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_input.h"
#include "platform/kit_system.h"
#include "platform/kit_test.h"
#include "platform/kit_text.h"

namespace {

// Answers what keys, mouse and pads are doing from two separate states: Input, fed by the window's
// events, and Script, filled by tests. HandleInputEvent updates keys, wheel, focus and typed text
// as events arrive, while the live mouse and pad are polled from SDL at the moment of a query. The
// query functions look at Script.on first, so scripted values hide the real devices; the wheel
// totals are the exception, shared by both sources. InputTextLine runs its own loop, pumping
// messages, editing text and drawing until the entry ends.
constexpr int kAxisRange = 1000;
constexpr int kAxisDeadZone = 200;  // of 1000: stick rest positions read 0

// Live state. When controller is set, joystick is borrowed from it and must not be closed on its
// own; when only joystick is set, the pad has no usable mapping and joystick is the handle to
// close.
struct InputState {
    // Indexed by the kit's key codes, not by SDL scancodes; KeyOfScancode translates.
    std::array<std::uint8_t, KeyCodeCount> keys{};
    // Wheel steps add up here until a reader asks for a reset.
    int wheel = 0;
    int hwheel = 0;
    SDL_Joystick* joystick = nullptr;
    SDL_GameController* controller = nullptr;
    SDL_JoystickID joystickId = -1;
    bool mappingsLoaded = false;
    // The window has lost the focus: the pad reads as let go, as the keys are, until it is back.
    bool windowAway = false;
    // Text typed while a line entry runs, and its Enter / Backspace / Esc presses.
    bool typing = false;
    std::string typed;
};
InputState Input;

// hasDirect and hasX are separate, so a test can show a pad to one pad interface and not to the
// other.
struct ScriptState {
    bool on = false;
    std::array<std::uint8_t, KeyCodeCount> keys{};
    int mouseX = 0, mouseY = 0, buttons = 0;
    bool hasDirect = false;
    PadDirectInputState direct;
    bool hasX = false;
    PadXInputState xinput;
    std::string typed;
};
ScriptState Script;

// 0 stands for a scancode without a key code. The table is filled on the first lookup.
std::array<int, SDL_NUM_SCANCODES> ScanToKey{};
bool ScanToKeyReady = false;

int KeyOfScancode(SDL_Scancode sc) {
    if (!ScanToKeyReady) {
        ScanToKey.fill(0);
        for (std::size_t i = 0; i < kit_internal::KeyMapTableSize; ++i) {
            ScanToKey[kit_internal::KeyMapTable[i].scancode] = kit_internal::KeyMapTable[i].keyCode;
        }
        ScanToKeyReady = true;
    }
    // A scancode outside the table gives 0, which HandleInputEvent ignores.
    return (sc >= 0 && sc < SDL_NUM_SCANCODES) ? ScanToKey[sc] : 0;
}

// Closing a controller also closes the joystick under it, so just one of the two calls may run.
// Clearing the handles lets EnsurePad open a pad again.
void ClosePad() {
    if (Input.controller) SDL_GameControllerClose(Input.controller);
    else if (Input.joystick) SDL_JoystickClose(Input.joystick);
    Input.controller = nullptr;
    Input.joystick = nullptr;
    Input.joystickId = -1;
}

// Adds the mappings of one database file, read under the text files' size limit (a vast file
// is refused unread rather than taken whole into memory).
void AddMappingsFromFile(const char* path) {
    std::string text;
    if (!ReadWholeFileToString(path, text, kMaxTextFileBytes) || text.empty()) return;
    // SDL reads straight from text's memory, which outlives the call; the final 1 makes SDL free
    // the stream object.
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), 1);
}

// The mapping databases, each adding to SDL's own and replacing what came before for the same
// pad: the one shipped with the game, the user's own (config folder), and last what the user
// gives SDL itself in its environment (a file, then mapping lines), so that those always win.
// SDL would read the environment's file itself, whole, when the pads start: the kit keeps it
// from doing so (kit_system.cpp) and reads it here, as the others.
void LoadControllerMappings() {
    if (GameFileExists(".\\gamecontrollerdb.txt")) AddMappingsFromFile(".\\gamecontrollerdb.txt");
    const std::string config = UserConfigFolder();
    std::error_code ec;
    // With ec the check doesn't throw: a path that can't be examined counts as no file.
    if (!config.empty() && std::filesystem::is_regular_file(config + "/gamecontrollerdb.txt", ec)) {
        AddMappingsFromFile((config + "/gamecontrollerdb.txt").c_str());
    }
    const char* file = SDL_getenv("SDL_GAMECONTROLLERCONFIG_FILE");
    if (file && file[0] != '\0') AddMappingsFromFile(file);
    // Mapping lines, one per line, taken whatever their platform field says (as SDL does).
    const char* lines = SDL_getenv("SDL_GAMECONTROLLERCONFIG");
    const std::string text = lines ? lines : "";
    // For "a\r\nb", the first pass cuts "a\r" and moves on to 3; the second takes "b" and sets at
    // to 5, past the size of 4, which ends the loop.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') SDL_GameControllerAddMapping(line.c_str());
        at = end + 1;
    }
}

// Opens the first pad when none is open and one is attached.
void EnsurePad() {
    // Runs on each live pad query, so a pad plugged in later is found by the next one; once a pad
    // is open it returns here.
    if (Input.joystick || !kit_internal::GlReady()) return;
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
    if (!Input.mappingsLoaded) {
        Input.mappingsLoaded = true;
        // Must come before the pad is opened: the mappings decide whether SDL takes it for a game
        // controller.
        LoadControllerMappings();
    }
    if (SDL_NumJoysticks() <= 0) return;
    if (SDL_IsGameController(0)) {
        Input.controller = SDL_GameControllerOpen(0);
        if (Input.controller) Input.joystick = SDL_GameControllerGetJoystick(Input.controller);
    }
    // Reached without a mapping or when opening as a controller failed. ReadDirect then works, but
    // ReadX reports no pad.
    if (!Input.joystick) Input.joystick = SDL_JoystickOpen(0);
    if (Input.joystick) Input.joystickId = SDL_JoystickInstanceID(Input.joystick);
}

// Full deflection 32767 gives 1000, and -32768 rounds to -1000 too. The range isn't stretched
// after the dead zone: raw 6537 scales to 199 and reads 0, raw 6538 reads 200.
int ScaleAxis(int v) {
    int s = static_cast<int>(std::lround(v * static_cast<double>(kAxisRange) / 32767.0));
    s = std::clamp(s, -kAxisRange, kAxisRange);
    return std::abs(s) < kAxisDeadZone ? 0 : s;
}

// Hundredths of a degree clockwise from up, as DirectInput counts them; -1 when centred.
int HatToPov(Uint8 hat) {
    switch (hat) {
        case SDL_HAT_UP: return 0;
        case SDL_HAT_RIGHTUP: return 4500;
        case SDL_HAT_RIGHT: return 9000;
        case SDL_HAT_RIGHTDOWN: return 13500;
        case SDL_HAT_DOWN: return 18000;
        case SDL_HAT_LEFTDOWN: return 22500;
        case SDL_HAT_LEFT: return 27000;
        case SDL_HAT_LEFTUP: return 31500;
        default: return -1;
    }
}

// Returns false for no pad, with s reset to its defaults. Only pad number 1 exists.
bool ReadDirect(int pad, PadDirectInputState& s) {
    s = {};
    if (pad != 1) return false;
    if (Script.on) {
        if (!Script.hasDirect) return false;
        s = Script.direct;
        return true;
    }
    EnsurePad();
    SDL_Joystick* j = Input.joystick;
    if (!j) return false;
    // Still true: the pad is attached, it just reads as untouched.
    if (Input.windowAway) return true;
    int axes = SDL_JoystickNumAxes(j);
    // SDL's axis number picks the slot. Axes past the eighth are dropped, and slots without an
    // axis keep their default.
    std::int32_t* axisSlots[8] = {&s.x, &s.y, &s.z, &s.rx, &s.ry, &s.rz, &s.slider[0], &s.slider[1]};
    for (int a = 0; a < std::min(axes, 8); ++a) *axisSlots[a] = ScaleAxis(SDL_JoystickGetAxis(j, a));
    int hats = SDL_JoystickNumHats(j);
    for (int h = 0; h < std::min(hats, 4); ++h) s.pov[h] = HatToPov(SDL_JoystickGetHat(j, h));
    int buttons = SDL_JoystickNumButtons(j);
    // Pressed is 128, the high bit DirectInput sets in a button byte.
    for (int b = 0; b < std::min(buttons, 32); ++b) s.buttons[b] = SDL_JoystickGetButton(j, b) ? 128 : 0;
    return true;
}

// SDL's stick Y grows downwards, XInput's upwards. Negating -32768 would give 32768, one more than
// 16 bits hold, so it becomes 32767.
std::int16_t FlipAxis(Sint16 v) { return static_cast<std::int16_t>(v == -32768 ? 32767 : -v); }

bool ReadX(int pad, PadXInputState& s) {
    s = {};
    if (pad != 1) return false;
    if (Script.on) {
        if (!Script.hasX) return false;
        s = Script.xinput;
        return true;
    }
    EnsurePad();
    SDL_GameController* c = Input.controller;
    if (!c) return false;
    if (Input.windowAway) return true;
    // The position in this list is the index in s.buttons; index 11 has no button and is skipped
    // below, which keeps A, B, X and Y at 12 to 15.
    const SDL_GameControllerButton order[16] = {
        SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
        SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_INVALID,
        SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y};
    for (int i = 0; i < 16; ++i) {
        if (order[i] != SDL_CONTROLLER_BUTTON_INVALID) s.buttons[i] = SDL_GameControllerGetButton(c, order[i]) ? 1 : 0;
    }
    auto trigger = [&](SDL_GameControllerAxis a) {
        int v = SDL_GameControllerGetAxis(c, a);
        // Scales 0..32767 to 0..255, rounding down: 16384 gives 127.
        return static_cast<std::uint8_t>(std::clamp(v * 255 / 32767, 0, 255));
    };
    s.leftTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    s.rightTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    s.thumbLX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    s.thumbLY = FlipAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    s.thumbRX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX);
    s.thumbRY = FlipAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
    return true;
}

// Window coordinates <-> screen pixels of the 800 x 600 picture.
void WindowToScreen(int wx, int wy, int& sx, int& sy) {
    kit_internal::PresentRect r = kit_internal::CurrentPresentRect();
    // Without a placed picture there is nothing to scale by, so coordinates pass through unchanged
    // and the divisions below never meet a zero.
    if (r.w <= 0 || r.h <= 0 || r.windowW <= 0 || r.windowH <= 0) {
        sx = wx;
        sy = wy;
        return;
    }
    // Window units first become drawable pixels, as the two differ on high-density displays.
    double px = wx * static_cast<double>(r.drawableW) / r.windowW;
    double py = wy * static_cast<double>(r.drawableH) / r.windowH;
    // With the picture 1200 wide at x 200, window x 800 gives 400. Floor turns 199, just left of
    // it, into -1, where a plain cast would give 0, inside the picture. Points in the bars aren't
    // clamped.
    sx = static_cast<int>(std::floor((px - r.x) * ScreenWidth() / r.w));
    sy = static_cast<int>(std::floor((py - r.y) * ScreenHeight() / r.h));
}

void ScreenToWindow(int sx, int sy, int& wx, int& wy) {
    kit_internal::PresentRect r = kit_internal::CurrentPresentRect();
    if (r.w <= 0 || r.h <= 0 || r.drawableW <= 0 || r.drawableH <= 0) {
        wx = sx;
        wy = sy;
        return;
    }
    // Aims at the pixel's centre, so that rounding down still lands inside it: with the picture
    // 1200 wide at x 200, 400 goes to 800.75, then 800, which WindowToScreen turns back into 400.
    double px = r.x + (sx + 0.5) * r.w / ScreenWidth();
    double py = r.y + (sy + 0.5) * r.h / ScreenHeight();
    wx = static_cast<int>(std::floor(px * r.windowW / r.drawableW));
    wy = static_cast<int>(std::floor(py * r.windowH / r.drawableH));
}

}  // namespace

// ---- hooks of the window pump ----

void kit_internal::BeginInputFrame() {}

void kit_internal::HandleInputEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int code = KeyOfScancode(e.key.keysym.scancode);
            if (code > 0) Input.keys[code] = e.type == SDL_KEYDOWN ? 1 : 0;
            // Enter, Backspace and Esc send no text event, so their marks join the typed string
            // here, in order with the text. Key repeats come as further key downs, so a held
            // Backspace keeps deleting.
            if (e.type == SDL_KEYDOWN && Input.typing) {
                SDL_Scancode sc = e.key.keysym.scancode;
                if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) Input.typed += '\n';
                if (sc == SDL_SCANCODE_BACKSPACE) Input.typed += '\b';
                if (sc == SDL_SCANCODE_ESCAPE) Input.typed += '\x1b';
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (Input.typing) Input.typed += e.text.text;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A key let go in another window may send no release here, and would otherwise
                // stay down.
                Input.keys.fill(0);
                Input.windowAway = true;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input.windowAway = false;
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its values reversed; this turns them back.
            int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            Input.wheel += e.wheel.y * flip;
            Input.hwheel += e.wheel.x * flip;
            break;
        }
        case SDL_JOYDEVICEREMOVED:
            // Removal events carry the instance id, so losing some other pad leaves the open one
            // alone. The next query looks for a replacement.
            if (Input.joystick && e.jdevice.which == Input.joystickId) ClosePad();
            break;
        default:
            break;
    }
}

void kit_internal::ShutdownInput() {
    // Before the reset, which would lose the open handles. The reset also makes the mappings load
    // again with the next pad.
    ClosePad();
    Input = {};
}

bool kit_internal::InputHeld() {
    const auto& keys = Script.on ? Script.keys : Input.keys;
    if (std::any_of(keys.begin(), keys.end(), [](std::uint8_t k) { return k != 0; })) return true;
    if (GetMouseButtons() != 0 || GetPadInputState(1) != 0) return true;
    PadXInputState x;
    if (GetPadXInputState(1, &x) != 0) return false;
    // Adds what GetPadInputState can't see, such as the triggers; any pull counts. The thumbsticks
    // of this state aren't checked.
    return x.leftTrigger != 0 || x.rightTrigger != 0 ||
           std::any_of(std::begin(x.buttons), std::end(x.buttons), [](std::uint8_t b) { return b != 0; });
}

// ---- keyboard and mouse ----

int IsKeyDown(int keyCode) {
    if (keyCode < 0 || keyCode >= KeyCodeCount) return 0;
    return (Script.on ? Script.keys[keyCode] : Input.keys[keyCode]) ? 1 : 0;
}

int GetMousePosition(int* x, int* y) {
    int sx = 0, sy = 0;
    if (Script.on) {
        sx = Script.mouseX;
        sy = Script.mouseY;
    } else if (kit_internal::GlReady()) {
        int wx = 0, wy = 0;
        SDL_GetMouseState(&wx, &wy);
        WindowToScreen(wx, wy, sx, sy);
    }
    // Either pointer may be null. Without a window the position is 0, 0.
    if (x) *x = sx;
    if (y) *y = sy;
    return 0;
}

int SetMousePosition(int x, int y) {
    // A scripted move changes only the scripted position; the real pointer stays put.
    if (Script.on) {
        Script.mouseX = x;
        Script.mouseY = y;
        return 0;
    }
    if (!kit_internal::GlReady()) return -1;
    int wx = 0, wy = 0;
    ScreenToWindow(x, y, wx, wy);
    SDL_WarpMouseInWindow(kit_internal::Window(), wx, wy);
    return 0;
}

int GetMouseButtons() {
    if (Script.on) return Script.buttons;
    if (!kit_internal::GlReady()) return 0;
    Uint32 m = SDL_GetMouseState(nullptr, nullptr);
    int b = 0;
    if (m & SDL_BUTTON_LMASK) b |= MouseButtonLeft;
    if (m & SDL_BUTTON_RMASK) b |= MouseButtonRight;
    if (m & SDL_BUTTON_MMASK) b |= MouseButtonMiddle;
    return b;
}

// Returns the steps since the last reset, scripted ones included; with reset 0 they keep adding
// up.
int GetMouseWheelDelta(int reset) {
    int v = Input.wheel;
    if (reset) Input.wheel = 0;
    return v;
}

int GetMouseHWheelDelta(int reset) {
    int v = Input.hwheel;
    if (reset) Input.hwheel = 0;
    return v;
}

// ---- pads ----

int GetPadDirectInputState(int pad, PadDirectInputState* state) {
    PadDirectInputState s;
    bool ok = ReadDirect(pad, s);
    // Written on failure too, with the default state.
    if (state) *state = s;
    return ok ? 0 : -1;
}

int GetPadXInputState(int pad, PadXInputState* state) {
    PadXInputState s;
    bool ok = ReadX(pad, s);
    if (state) *state = s;
    return ok ? 0 : -1;
}

// Folds stick, first hat and buttons into one set of bits. A stick direction needs more than half
// deflection: 500 doesn't count, 501 does.
int GetPadInputState(int pad) {
    PadDirectInputState s;
    if (!ReadDirect(pad, s)) return 0;
    int bits = 0;
    if (s.y > kAxisRange / 2) bits |= PadDown;
    if (s.y < -kAxisRange / 2) bits |= PadUp;
    if (s.x < -kAxisRange / 2) bits |= PadLeft;
    if (s.x > kAxisRange / 2) bits |= PadRight;
    int pov = s.pov[0];
    if (pov >= 0) {
        pov %= 36000;
        // The sectors share their edges, so diagonals set two bits: 4500 gives up and right, 31500
        // up and left, 9000 right alone.
        if (pov >= 31500 || pov <= 4500) bits |= PadUp;
        if (pov >= 4500 && pov <= 13500) bits |= PadRight;
        if (pov >= 13500 && pov <= 22500) bits |= PadDown;
        if (pov >= 22500 && pov <= 31500) bits |= PadLeft;
    }
    for (int b = 0; b < 28; ++b) {
        if (s.buttons[b]) bits |= PadButton1 << b;
    }
    return bits;
}

int GetPadCount() {
    if (Script.on) return (Script.hasDirect || Script.hasX) ? 1 : 0;
    EnsurePad();
    return Input.joystick ? 1 : 0;
}

// ---- the modal line entry ----

namespace {

// Drops bytes from the end up to and including one that isn't a UTF-8 continuation byte
// (10xxxxxx). For E3 81 82 all three go; an empty string stays empty.
void PopLastCharacter(std::string& utf8) {
    while (!utf8.empty()) {
        unsigned char c = static_cast<unsigned char>(utf8.back());
        utf8.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

// Blocks until the entry ends: 0 for Enter, 1 for an allowed Esc, -1 for bad arguments, no window
// or a stop from the message pump. The buffer needs maxBytes + 1 bytes and receives Shift-JIS;
// text typed before a cancel or stop is still copied.
int InputTextLine(int x, int y, int maxBytes, char* buffer, int cancelAllowed) {
    if (!buffer || maxBytes < 0) return -1;
    buffer[0] = '\0';
    if (!kit_internal::GlReady()) return -1;
    std::string text;
    int result = -1;
    Input.typed.clear();
    Input.typing = true;
    SDL_StartTextInput();
    for (;;) {
        if (ProcessWindowMessages() != 0) break;
        // Typed text, in order, with '\n' for Enter, '\b' for Backspace and '\x1b' for Esc
        // (scripted typing uses the same marks).
        std::string incoming = Input.typed + Script.typed;
        Input.typed.clear();
        Script.typed.clear();
        bool enter = false, cancel = false;
        const char* p = incoming.c_str();
        // Whatever follows an Enter or an accepted Esc in the same batch is dropped.
        while (*p && !enter && !cancel) {
            const char* start = p;
            unsigned char c = static_cast<unsigned char>(*p++);
            if (c == '\n') {
                enter = true;
            } else if (c == '\b') {
                PopLastCharacter(text);
            } else if (c == 0x1b) {
                cancel = cancelAllowed == 1;
            } else {
                while ((static_cast<unsigned char>(*p) & 0xC0) == 0x80) ++p;
                std::string candidate = text + std::string(start, p);
                // The limit counts Shift-JIS bytes, not UTF-8. With maxBytes 3, one kana (2 bytes)
                // fits, a second would make 4 and is ignored, but a Latin letter still fits. Other
                // control characters are ignored.
                if (c >= 0x20 && static_cast<int>(Utf8ToSjis(candidate).size()) <= maxBytes) text = candidate;
            }
        }
        if (cancel) {
            result = 1;
            break;
        }
        if (enter) {
            result = 0;
            break;
        }
        // The line over a black band, on top of whatever the frame showed.
        int width = (maxBytes + 2) * GetFontHalfAdvance();
        DrawRectangle(x, y, x + width, y + GetFontSize() + 2, GetColorCode(0, 0, 0), 1);
        DrawText(x, y, (text + "_").c_str(), GetColorCode(255, 255, 255));
        FlipScreen();
        if (!Script.on) SDL_Delay(10);
    }
    SDL_StopTextInput();
    Input.typing = false;
    Input.typed.clear();
    std::string sjis = Utf8ToSjis(text);
    if (static_cast<int>(sjis.size()) > maxBytes) sjis.resize(static_cast<std::size_t>(maxBytes));
    std::copy(sjis.begin(), sjis.end(), buffer);
    buffer[sjis.size()] = '\0';
    return result;
}

// ---- scripted input ----

void KitScriptInput(bool on) {
    // Switching either way drops all scripted keys, mouse, pads and waiting text, so set them
    // after this call.
    Script = {};
    Script.on = on;
}
bool KitScriptInputOn() { return Script.on; }
void KitScriptKey(int keyCode, bool down) {
    if (keyCode >= 0 && keyCode < KeyCodeCount) Script.keys[keyCode] = down ? 1 : 0;
}
void KitScriptClearKeys() { Script.keys.fill(0); }
void KitScriptMouse(int x, int y, int buttons) {
    Script.mouseX = x;
    Script.mouseY = y;
    Script.buttons = buttons;
}
// Goes into the live totals, so it counts even with the script off and KitScriptInput doesn't
// clear it.
void KitScriptWheel(int vertical, int horizontal) {
    Input.wheel += vertical;
    Input.hwheel += horizontal;
}
// Null means no pad here; otherwise the state is copied and the caller's may go away.
void KitScriptPadDirectInput(const PadDirectInputState* state) {
    Script.hasDirect = state != nullptr;
    Script.direct = state ? *state : PadDirectInputState{};
}
void KitScriptPadXInput(const PadXInputState* state) {
    Script.hasX = state != nullptr;
    Script.xinput = state ? *state : PadXInputState{};
}
// Appends to text that InputTextLine takes even with the script off. End it with '\n', or the
// entry keeps waiting.
void KitScriptTypeText(const char* utf8) {
    if (utf8) Script.typed += utf8;
}
void KitReloadPadMappings() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
    // Keeps EnsurePad from loading the same databases once more.
    Input.mappingsLoaded = true;
    LoadControllerMappings();
}
