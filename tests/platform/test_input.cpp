// Scripted and device input reaching the kit's input operations.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/kit.h"
#include "platform/kit_files.h"
#include "platform/kit_test.h"
#include "support/temp_folder.h"

namespace {

// Feeds the kit's input from two sources, state scripted through the KitScript calls and SDL's
// events and environment, and checks what the game-facing getters return. Each test gets a freshly
// opened 800 x 600 windowed library with scripting off and both wheel counters drained, so nothing
// carries over. A pushed SDL event shows in the getters once ProcessWindowMessages has run, while
// scripted changes can be read at once. The mapping tests also change environment variables and
// the game folder, which outlive the library, so they put these back themselves.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        KitScriptInput(false);
        // Argument 1 reads the counter and clears it; the returned value is not needed here.
        GetMouseWheelDelta(1);
        GetMouseHWheelDelta(1);
    }
    void TearDown() override {
        KitScriptInput(false);
        ShutdownLibrary();
    }
};

TEST_F(Input, ScriptedKeysAndMouseReachTheGame) {
    KitScriptInput(true);
    EXPECT_EQ(IsKeyDown(KeyEscape), 0);
    KitScriptKey(KeyF4, true);
    KitScriptKey(KeyLeftShift, true);
    ASSERT_EQ(ProcessWindowMessages(), 0);
    // SDL's own scancode for F4 is 61, so device keys have to be translated to the kit's codes
    // before IsKeyDown can find them.
    EXPECT_EQ(KeyF4, 62);
    EXPECT_EQ(IsKeyDown(KeyF4), 1);
    EXPECT_EQ(IsKeyDown(KeyLeftShift), 1);
    EXPECT_EQ(IsKeyDown(KeyRightShift), 0);
    // Codes just outside 0 to 255 read as not held.
    EXPECT_EQ(IsKeyDown(-1), 0);
    EXPECT_EQ(IsKeyDown(256), 0);
    KitScriptKey(KeyF4, false);
    EXPECT_EQ(IsKeyDown(KeyF4), 0);

    KitScriptMouse(320, 450, MouseButtonRight);
    int x = 0, y = 0;
    GetMousePosition(&x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 450);
    EXPECT_EQ(GetMouseButtons(), MouseButtonRight);
    SetMousePosition(10, 20);
    GetMousePosition(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);

    // Turns add up until read: 2 + 1 = 3 vertically and -1 + 0 = -1 sideways. Reading with 0
    // leaves the sum in place, reading with 1 clears it, and clearing one wheel leaves the other
    // alone.
    KitScriptWheel(2, -1);
    KitScriptWheel(1, 0);
    EXPECT_EQ(GetMouseWheelDelta(0), 3);
    EXPECT_EQ(GetMouseWheelDelta(1), 3);
    EXPECT_EQ(GetMouseWheelDelta(1), 0);
    EXPECT_EQ(GetMouseHWheelDelta(1), -1);

    KitScriptInput(false);  // the devices again: nothing held
    EXPECT_EQ(IsKeyDown(KeyLeftShift), 0);
}

TEST_F(Input, DeviceKeyEventsAndFocusLoss) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_C;
    SDL_PushEvent(&e);
    ASSERT_EQ(ProcessWindowMessages(), 0);
    EXPECT_EQ(IsKeyDown(KeyC), 1);
    // Only the type changes; the scancode stays in e for this release and for the later press.
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(KeyC), 0);

    // Held when the window loses the focus: let go (its release goes elsewhere).
    e.type = SDL_KEYDOWN;
    SDL_PushEvent(&e);
    ProcessWindowMessages();
    ASSERT_EQ(IsKeyDown(KeyC), 1);
    SDL_Event away{};
    away.type = SDL_WINDOWEVENT;
    away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&away);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(KeyC), 0);

    // SDL_Event is a union, so key data left in e would be read as wheel fields.
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    ProcessWindowMessages();
    EXPECT_EQ(GetMouseWheelDelta(1), -2);
}

TEST_F(Input, NoPadReadsCentredPovAndNothingHeld) {
    for (bool scripted : {false, true}) {
        KitScriptInput(scripted);
        PadDirectInputState di;
        std::memset(static_cast<void*>(&di), 0x55, sizeof di);  // every field must be written
        EXPECT_EQ(GetPadDirectInputState(1, &di), -1);
        // A centred POV is -1, not 0, which is a direction (up), so zeroing the whole struct would
        // not do.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(di.pov[i], -1);
        EXPECT_EQ(di.x, 0);
        EXPECT_EQ(di.buttons[0], 0);
        PadXInputState xi;
        std::memset(static_cast<void*>(&xi), 0x55, sizeof xi);
        EXPECT_EQ(GetPadXInputState(1, &xi), -1);
        EXPECT_EQ(xi.thumbLX, 0);
        EXPECT_EQ(xi.buttons[12], 0);
        EXPECT_EQ(GetPadInputState(1), 0);
    }
}

TEST_F(Input, ScriptedPadsGiveButtonBitsAndDirections) {
    KitScriptInput(true);
    PadDirectInputState di;
    di.buttons[0] = 128;   // button 1
    di.buttons[11] = 128;  // button 12
    // POV angles are hundredths of a degree clockwise from up, so 9000 is right. Fields not set
    // here keep the struct's defaults, which is why pov[1] comes back as -1 below.
    di.pov[0] = 9000;
    di.y = -800;
    KitScriptPadDirectInput(&di);
    // Buttons, POV and stick are merged into one mask: buttons[0] gives PadButton1, buttons[11]
    // gives 0x8000, the POV gives right and the negative y gives up.
    EXPECT_EQ(GetPadInputState(1), PadButton1 | 0x8000 | PadRight | PadUp);
    EXPECT_EQ(GetPadInputState(2), 0);  // one pad only
    PadDirectInputState read;
    EXPECT_EQ(GetPadDirectInputState(1, &read), 0);
    EXPECT_EQ(read.pov[0], 9000);
    EXPECT_EQ(read.pov[1], -1);

    PadXInputState xi;
    xi.buttons[12] = 1;
    xi.thumbLX = 16001;
    xi.leftTrigger = 226;
    KitScriptPadXInput(&xi);
    PadXInputState readX;
    EXPECT_EQ(GetPadXInputState(1, &readX), 0);
    EXPECT_EQ(readX.buttons[12], 1);
    EXPECT_EQ(readX.thumbLX, 16001);
    EXPECT_EQ(readX.leftTrigger, 226);
    // Null takes the scripted DirectInput pad away. The mask must then be 0 even though an XInput
    // button and stick were scripted above.
    KitScriptPadDirectInput(nullptr);
    EXPECT_EQ(GetPadInputState(1), 0);
}

TEST_F(Input, MouseIsMappedThroughTheLetterbox) {
    // A 1000 x 600 window shows the picture 800 x 600 with 100 px bars left and right.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1000, 600);
    ProcessWindowMessages();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != 1000 || h != 600) GTEST_SKIP() << "this video driver does not resize windows";
    // Each row is picture x, y, then window x, y. The height is unchanged, so the scale is 1 and
    // only the bar is added: 400 + 100 = 500, and the last column 799 lands on 899.
    const int cases[][4] = {{400, 300, 500, 300}, {0, 0, 100, 0}, {799, 599, 899, 599}};
    for (const auto& c : cases) {
        ASSERT_EQ(SetMousePosition(c[0], c[1]), 0);
        ProcessWindowMessages();
        int wx = 0, wy = 0;
        // SDL reports window coordinates, which checks the outward mapping separately from the
        // kit's way back.
        SDL_GetMouseState(&wx, &wy);
        EXPECT_EQ(wx, c[2]);
        EXPECT_EQ(wy, c[3]);
        int x = -1, y = -1;
        GetMousePosition(&x, &y);
        EXPECT_EQ(x, c[0]);
        EXPECT_EQ(y, c[1]);
    }
    // Over the left bar the cursor lies left of the picture.
    SDL_WarpMouseInWindow(window, 50, 10);
    ProcessWindowMessages();
    int x = 0, y = 0;
    GetMousePosition(&x, &y);
    // 50 - 100 = -50: the position is not clamped to the picture.
    EXPECT_EQ(x, -50);
    EXPECT_EQ(y, 10);
}

TEST_F(Input, LineEntryTakesTypedTextUntilEnter) {
    KitScriptInput(true);
    char buffer[16];
    // The backspace removes the b, and the last character arrives as UTF-8 but is stored as two
    // Shift-JIS bytes.
    KitScriptTypeText("ab\bc零\n");
    EXPECT_EQ(InputTextLine(32, 544, 10, buffer, 0), 0);
    EXPECT_STREQ(buffer, "ac\x97\xeb");  // Shift-JIS
    KitScriptTypeText("abcdef\n");
    EXPECT_EQ(InputTextLine(32, 544, 4, buffer, 0), 0);
    EXPECT_STREQ(buffer, "abcd");  // at most the bytes asked for
    KitScriptTypeText("x\x1b\n");
    EXPECT_EQ(InputTextLine(32, 544, 4, buffer, 0), 0);  // Esc cannot cancel here
    EXPECT_STREQ(buffer, "x");
    // With a last argument of 1, Esc ends the entry without Enter, and the result 1 tells this
    // from a finished line's 0.
    KitScriptTypeText("y\x1b");
    EXPECT_EQ(InputTextLine(32, 544, 4, buffer, 1), 1);
}

}  // namespace

namespace {

// Returns the name field of SDL's mapping for a GUID, or an empty string if there is none. SDL's
// text reads "guid,name,bindings", so the name lies between the first two commas. SDL allocates
// that text, so it is copied before SDL_free.
std::string MappingName(const char* guid) {
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    if (!mapping) return "";
    std::string text = mapping;
    SDL_free(mapping);
    const std::size_t a = text.find(','), b = text.find(',', a + 1);
    return text.substr(a + 1, b - a - 1);
}

// Each later source overrides the earlier one for the same GUID: kB is in the game's and the
// user's files, kC in the user's file and the environment, and kA only in the game's.
TEST_F(Input, PadMappingsComeFromTheGameTheUsersConfigAndSdlsEnvironmentInThatOrder) {
    constexpr const char* kA = "03000000aaaa00000000000000000000";
    constexpr const char* kB = "03000000bbbb00000000000000000000";
    constexpr const char* kC = "03000000cccc00000000000000000000";
    TempFolder game, config;
    // Database files hold every platform's lines; SDL takes the running platform's.
    game.write("gamecontrollerdb.txt", std::string(kA) + ",Shipped A,a:b0,platform:Linux,\n" + kB +
                                           ",Shipped B,a:b0,platform:Linux,\n");
    config.write("kelvane/gamecontrollerdb.txt", std::string(kB) + ",User B,a:b1,platform:Linux,\n" + kC +
                                                     ",User C,a:b1,platform:Linux,\n");
    // The environment's lines count whatever their platform.
    const std::string env = std::string(kC) + ",Env C,a:b2,\n";
    const char* keptConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards keptConfig only
    // tells whether the variable was set at all, so that an unset one is unset again.
    const std::string kept = keptConfig ? keptConfig : "";
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    setenv("SDL_GAMECONTROLLERCONFIG", env.c_str(), 1);
    SetGameFolder(game.path().c_str());

    GetPadCount();  // the first look for a pad reads the databases
    EXPECT_EQ(MappingName(kA), "Shipped A");
    EXPECT_EQ(MappingName(kB), "User B");
    EXPECT_EQ(MappingName(kC), "Env C");

    SetGameFolder(nullptr);
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    if (keptConfig) {
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

// Every mapping database is read under the text files' size limit: one padded past it (a
// damaged or hostile file of a gigabyte) is refused unread, in the game folder, the user's
// config folder or named by SDL's environment, while one of exactly the limit is read.
TEST_F(Input, PadMappingFilesPastTheTextFileLimitAreRefusedUnread) {
    constexpr const char* kGuid = "03000000dddd00000000000000000000";
    const std::string line = std::string(kGuid) + ",Padded,a:b0,platform:Linux,\n";
    const char* keptConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = keptConfig ? keptConfig : "";
    const struct {
        const char* where;
        const char* relative;
    } places[] = {{"game folder", "game/gamecontrollerdb.txt"},
                  {"config folder", "config/kelvane/gamecontrollerdb.txt"},
                  {"environment", "elsewhere/pads.txt"}};
    for (const auto& place : places) {
        // The exact limit and one byte more pin the boundary. Each round puts the file in just one
        // of the three places, so the result belongs to that place.
        for (const std::uintmax_t size : {std::uintmax_t{kMaxTextFileBytes}, std::uintmax_t{kMaxTextFileBytes} + 1}) {
            TempFolder folder;
            const auto file = folder.write(place.relative, line);
            std::filesystem::resize_file(file, size);  // the rest reads as zero bytes
            // The library is reopened each round so that the databases are read afresh and the
            // mapping loaded at the exact limit is gone before the oversized file is tried under
            // the same GUID.
            ShutdownLibrary();
            setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
            setenv("SDL_GAMECONTROLLERCONFIG_FILE", std::string(place.where) == "environment" ? file.c_str() : "", 1);
            SetGameFolder((folder.path() / "game").c_str());
            ASSERT_EQ(InitializeLibrary(), 0);
            GetPadCount();  // the first look for a pad reads the databases
            EXPECT_EQ(MappingName(kGuid), size > kMaxTextFileBytes ? "" : "Padded") << place.where << " " << size;
            SetGameFolder(nullptr);
        }
    }
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    if (keptConfig) {
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
