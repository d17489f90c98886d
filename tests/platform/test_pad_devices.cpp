// Pads attached, pressed, pulled out and put back while the kit runs: SDL's virtual devices take
// the same path through the kit as a pad on a cable (opening, mapping, removal events).
#include <gtest/gtest.h>

#include <SDL.h>

#include <deque>
#include <string>

#include "platform/kit.h"
#include "platform/kit_files.h"
#include "platform/kit_test.h"
#include "support/temp_folder.h"

namespace {

// One attached device and the test's own handle on it (the handle sets its controls).
struct Device {
    SDL_JoystickID id = -1;
    SDL_Joystick* handle = nullptr;
};

struct Shape {
    SDL_JoystickType type;
    int axes, buttons, hats;
};
// A pad SDL maps as a controller, and a stick SDL knows no mapping for.
constexpr Shape kMappedPad{SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 16, 1};
constexpr Shape kPlainStick{SDL_JOYSTICK_TYPE_UNKNOWN, 4, 12, 1};

class PadDevices : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless window never holds the keyboard focus, and SDL drops pad presses while
        // no window of the program has it unless told otherwise.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        KitScriptInput(false);
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a pad is plugged in to this machine: the tests count on none";
    }
    void TearDown() override {
        for (Device& d : attached_) Pull(d);
        ShutdownLibrary();
    }

    Device& Attach(const Shape& shape, Uint16 product = 0x0001) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = static_cast<Uint16>(shape.type);
        desc.naxes = static_cast<Uint16>(shape.axes);
        desc.nbuttons = static_cast<Uint16>(shape.buttons);
        desc.nhats = static_cast<Uint16>(shape.hats);
        desc.vendor_id = 0x7e57;
        desc.product_id = product;
        desc.name = "test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        Device d;
        d.handle = SDL_JoystickOpen(index);
        EXPECT_NE(d.handle, nullptr) << SDL_GetError();
        d.id = SDL_JoystickInstanceID(d.handle);
        attached_.push_back(d);
        return attached_.back();
    }

    // Detaches the device (its device index is found anew: indices move as others leave).
    void Pull(Device& d) {
        if (!d.handle) return;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == d.id) {
                EXPECT_EQ(SDL_JoystickDetachVirtual(i), 0) << SDL_GetError();
            }
        }
        SDL_JoystickClose(d.handle);
        d.handle = nullptr;
    }

    // A frame: the window's events, which also carry the devices' new states.
    static void Frame() { ASSERT_EQ(ProcessWindowMessages(), 0); }

    static void PushWindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&e);
    }

    std::deque<Device> attached_;  // a deque: the references Attach gives stay good
};

void ExpectNoPad() {
    EXPECT_EQ(GetPadCount(), 0);
    EXPECT_EQ(GetPadInputState(1), 0);
    PadDirectInputState di;
    di.buttons[0] = 128;
    EXPECT_EQ(GetPadDirectInputState(1, &di), -1);
    EXPECT_EQ(di.buttons[0], 0);
    EXPECT_EQ(di.pov[0], -1);
    PadXInputState xi;
    xi.buttons[12] = 1;
    EXPECT_EQ(GetPadXInputState(1, &xi), -1);
    EXPECT_EQ(xi.buttons[12], 0);
}

// The scripted pad test's record (buttons 1 and 12, hat right, stick up at 800 of 1000), this
// time from a device.
TEST_F(PadDevices, APadAttachedAfterTheStartIsOpenedAndReadLikeTheScriptedOne) {
    ExpectNoPad();
    Frame();
    Device& pad = Attach(kMappedPad);
    Frame();
    EXPECT_EQ(GetPadCount(), 1);  // seen, and opened, the frame after it came
    SDL_JoystickSetVirtualButton(pad.handle, 0, 1);
    SDL_JoystickSetVirtualButton(pad.handle, 11, 1);
    SDL_JoystickSetVirtualHat(pad.handle, 0, SDL_HAT_RIGHT);
    SDL_JoystickSetVirtualAxis(pad.handle, 1, -26214);
    SDL_JoystickSetVirtualAxis(pad.handle, 0, 16001);
    SDL_JoystickSetVirtualAxis(pad.handle, 4, 25432);  // left trigger, -32768 at rest
    Frame();

    EXPECT_EQ(GetPadCount(), 1);
    EXPECT_EQ(GetPadInputState(1), PadButton1 | 0x8000 | PadRight | PadUp);
    EXPECT_EQ(GetPadInputState(2), 0);  // one pad only
    PadDirectInputState di;
    ASSERT_EQ(GetPadDirectInputState(1, &di), 0);
    EXPECT_EQ(di.pov[0], 9000);
    EXPECT_EQ(di.pov[1], -1);
    EXPECT_EQ(di.y, -800);
    EXPECT_EQ(di.x, 488);
    EXPECT_EQ(di.buttons[0], 128);
    EXPECT_EQ(di.buttons[1], 0);
    EXPECT_EQ(di.buttons[11], 128);

    // SDL's mapping of this pad: button 0 is A, axis 0 the left stick's x, axis 4 the left
    // trigger, button 11 the d-pad's up.
    PadXInputState xi;
    ASSERT_EQ(GetPadXInputState(1, &xi), 0);
    EXPECT_EQ(xi.buttons[12], 1);
    EXPECT_EQ(xi.buttons[13], 0);
    EXPECT_EQ(xi.buttons[0], 1);
    EXPECT_EQ(xi.thumbLX, 16001);
    EXPECT_EQ(xi.thumbLY, 26214);  // up is positive
    EXPECT_EQ(xi.leftTrigger, 226);
    EXPECT_EQ(xi.rightTrigger, 0);
}

TEST_F(PadDevices, EveryHatDirectionAndStickEndGivesItsDirectionBits) {
    Device& pad = Attach(kPlainStick);
    const struct {
        Uint8 hat;
        Sint16 x, y;
        int pov, bits;
    } cases[] = {
        {SDL_HAT_CENTERED, 0, 0, -1, 0},
        {SDL_HAT_UP, 0, 0, 0, PadUp},
        {SDL_HAT_RIGHTUP, 0, 0, 4500, PadRight | PadUp},
        {SDL_HAT_RIGHT, 0, 0, 9000, PadRight},
        {SDL_HAT_RIGHTDOWN, 0, 0, 13500, PadRight | PadDown},
        {SDL_HAT_DOWN, 0, 0, 18000, PadDown},
        {SDL_HAT_LEFTDOWN, 0, 0, 22500, PadLeft | PadDown},
        {SDL_HAT_LEFT, 0, 0, 27000, PadLeft},
        {SDL_HAT_LEFTUP, 0, 0, 31500, PadLeft | PadUp},
        {SDL_HAT_CENTERED, -32768, 0, -1, PadLeft},
        {SDL_HAT_CENTERED, 32767, 0, -1, PadRight},
        {SDL_HAT_CENTERED, 0, -32768, -1, PadUp},
        {SDL_HAT_CENTERED, 0, 32767, -1, PadDown},
        {SDL_HAT_CENTERED, 6000, -6000, -1, 0},  // inside the dead zone
    };
    for (const auto& c : cases) {
        SDL_JoystickSetVirtualHat(pad.handle, 0, c.hat);
        SDL_JoystickSetVirtualAxis(pad.handle, 0, c.x);
        SDL_JoystickSetVirtualAxis(pad.handle, 1, c.y);
        Frame();
        EXPECT_EQ(GetPadInputState(1), c.bits) << int{c.hat} << " " << c.x << " " << c.y;
        PadDirectInputState di;
        ASSERT_EQ(GetPadDirectInputState(1, &di), 0);
        EXPECT_EQ(di.pov[0], c.pov) << int{c.hat};
    }
}

// Most players plug the pad in before they start the game.
TEST_F(PadDevices, APadAttachedBeforeTheStartIsReadFromTheFirstFrame) {
    ShutdownLibrary();
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    Device& pad = Attach(kMappedPad);
    SDL_JoystickSetVirtualButton(pad.handle, 1, 1);
    ASSERT_EQ(InitializeLibrary(), 0);
    Frame();
    EXPECT_EQ(GetPadCount(), 1);
    EXPECT_EQ(GetPadInputState(1), PadButton1 << 1);
    PadXInputState xi;
    ASSERT_EQ(GetPadXInputState(1, &xi), 0);
    EXPECT_EQ(xi.buttons[13], 1);  // B
}

// A stick SDL knows nothing of, with a line in the game's own mapping database: read as a
// controller with the buttons and axes that line gives.
TEST_F(PadDevices, TheGamesMappingDatabaseMakesAPlainStickAController) {
    Device& stick = Attach(kPlainStick, 0x0004);
    ASSERT_FALSE(SDL_IsGameController(0));
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(0), guid, sizeof guid);
    TempFolder game;
    game.write("gamecontrollerdb.txt", std::string(guid) +
                                           ",Mapped stick,a:b3,b:b0,start:b9,leftx:a2,lefty:a3,"
                                           "dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,platform:Linux,\n");
    SetGameFolder(game.path().c_str());
    SDL_JoystickSetVirtualButton(stick.handle, 3, 1);
    SDL_JoystickSetVirtualButton(stick.handle, 9, 1);
    SDL_JoystickSetVirtualAxis(stick.handle, 2, -32768);
    SDL_JoystickSetVirtualHat(stick.handle, 0, SDL_HAT_DOWN);
    Frame();
    PadXInputState xi;
    ASSERT_EQ(GetPadXInputState(1, &xi), 0);  // the first look for a pad reads the databases
    SetGameFolder(nullptr);
    EXPECT_EQ(xi.buttons[12], 1);  // A
    EXPECT_EQ(xi.buttons[13], 0);  // B
    EXPECT_EQ(xi.buttons[4], 1);   // start
    EXPECT_EQ(xi.buttons[1], 1);   // d-pad down
    EXPECT_EQ(xi.buttons[0], 0);
    EXPECT_EQ(xi.thumbLX, -32768);
    // The plain record and the bits stay the device's own.
    EXPECT_EQ(GetPadInputState(1), (PadButton1 << 3) | (PadButton1 << 9) | PadDown);
}

// A stick SDL has no mapping for: the plain record and the bits come from its raw controls, the
// controller record is not there.
TEST_F(PadDevices, ADeviceWithoutAMappingIsReadAsAPlainJoystick) {
    Device& stick = Attach(kPlainStick, 0x0002);
    ASSERT_FALSE(SDL_IsGameController(0));
    SDL_JoystickSetVirtualButton(stick.handle, 3, 1);
    SDL_JoystickSetVirtualButton(stick.handle, 11, 1);
    SDL_JoystickSetVirtualAxis(stick.handle, 2, 32767);
    SDL_JoystickSetVirtualAxis(stick.handle, 3, -32768);
    SDL_JoystickSetVirtualHat(stick.handle, 0, SDL_HAT_LEFT);
    Frame();
    EXPECT_EQ(GetPadCount(), 1);
    EXPECT_EQ(GetPadInputState(1), (PadButton1 << 3) | (PadButton1 << 11) | PadLeft);
    PadDirectInputState di;
    ASSERT_EQ(GetPadDirectInputState(1, &di), 0);
    EXPECT_EQ(di.z, 1000);
    EXPECT_EQ(di.rx, -1000);
    EXPECT_EQ(di.ry, 0);
    EXPECT_EQ(di.buttons[3], 128);
    EXPECT_EQ(di.buttons[12], 0);
    EXPECT_EQ(di.pov[0], 27000);
    PadXInputState xi;
    xi.buttons[12] = 1;
    EXPECT_EQ(GetPadXInputState(1, &xi), -1);
    EXPECT_EQ(xi.buttons[12], 0);
}

// More controls than the records hold: the rest are left out, nothing is written past them.
TEST_F(PadDevices, ADeviceWithMoreControlsThanTheRecordsHoldFillsWhatFits) {
    Device& big = Attach({SDL_JOYSTICK_TYPE_UNKNOWN, 12, 40, 6}, 0x0003);
    SDL_JoystickSetVirtualButton(big.handle, 27, 1);  // button 28, the last with a bit
    SDL_JoystickSetVirtualButton(big.handle, 28, 1);  // in the record, no bit
    SDL_JoystickSetVirtualButton(big.handle, 39, 1);  // past the record
    SDL_JoystickSetVirtualAxis(big.handle, 7, 32767);  // the second slider
    SDL_JoystickSetVirtualAxis(big.handle, 11, 32767);
    SDL_JoystickSetVirtualHat(big.handle, 3, SDL_HAT_DOWN);
    SDL_JoystickSetVirtualHat(big.handle, 5, SDL_HAT_DOWN);
    Frame();
    EXPECT_EQ(static_cast<unsigned>(GetPadInputState(1)), static_cast<unsigned>(PadButton1) << 27);
    PadDirectInputState di;
    ASSERT_EQ(GetPadDirectInputState(1, &di), 0);
    EXPECT_EQ(di.slider[1], 1000);
    EXPECT_EQ(di.pov[3], 18000);
    EXPECT_EQ(di.pov[0], -1);
    EXPECT_EQ(di.buttons[27], 128);
    EXPECT_EQ(di.buttons[28], 128);
    EXPECT_EQ(di.buttons[31], 0);
}

// Pulled out with a button and the stick held: nothing stays held, the pad is gone after the
// frame that tells of it, and a pad put back (a new device to SDL) is read again, whether it
// comes back frames later or within the same frame.
TEST_F(PadDevices, APadPulledOutMidPlayReadsNeutralAndWorksAgainWhenPutBack) {
    for (const bool sameFrame : {false, true}) {
        Device& pad = Attach(kMappedPad);
        SDL_JoystickSetVirtualButton(pad.handle, 0, 1);
        SDL_JoystickSetVirtualAxis(pad.handle, 0, 32767);
        Frame();
        ASSERT_EQ(GetPadInputState(1), PadButton1 | PadRight) << sameFrame;
        const SDL_JoystickID before = pad.id;

        Pull(pad);
        EXPECT_EQ(GetPadInputState(1), 0) << sameFrame;  // at once, before the next frame
        PadXInputState xi;
        GetPadXInputState(1, &xi);
        EXPECT_EQ(xi.buttons[12], 0);
        EXPECT_EQ(xi.thumbLX, 0);
        if (!sameFrame) {
            Frame();
            ExpectNoPad();
            Frame();
        }

        Device& back = Attach(kMappedPad);
        EXPECT_NE(back.id, before);
        SDL_JoystickSetVirtualButton(back.handle, 2, 1);
        Frame();
        EXPECT_EQ(GetPadCount(), 1) << sameFrame;
        EXPECT_EQ(GetPadInputState(1), PadButton1 << 2) << sameFrame;
        PadXInputState again;
        ASSERT_EQ(GetPadXInputState(1, &again), 0);
        EXPECT_EQ(again.buttons[14], 1);  // X
        EXPECT_EQ(again.buttons[12], 0);
        Pull(back);
        Frame();
        ExpectNoPad();
    }
}

// Two pads: the first attached is read; pulling the second changes nothing, pulling the first
// hands the game the one that is left.
TEST_F(PadDevices, WithTwoPadsTheFirstIsReadAndPullingTheSecondChangesNothing) {
    Device& first = Attach(kMappedPad);
    Device& second = Attach(kPlainStick, 0x0002);
    SDL_JoystickSetVirtualButton(first.handle, 0, 1);
    SDL_JoystickSetVirtualButton(second.handle, 5, 1);
    SDL_JoystickSetVirtualHat(second.handle, 0, SDL_HAT_UP);
    Frame();
    EXPECT_EQ(GetPadCount(), 1);
    EXPECT_EQ(GetPadInputState(1), PadButton1);
    EXPECT_EQ(GetPadInputState(2), 0);

    Pull(second);
    Frame();
    EXPECT_EQ(GetPadCount(), 1);
    EXPECT_EQ(GetPadInputState(1), PadButton1);
    PadXInputState xi;
    ASSERT_EQ(GetPadXInputState(1, &xi), 0);
    EXPECT_EQ(xi.buttons[12], 1);

    Device& third = Attach(kPlainStick, 0x0003);
    SDL_JoystickSetVirtualButton(third.handle, 7, 1);
    Frame();
    EXPECT_EQ(GetPadInputState(1), PadButton1);  // the pad in use stays in use
    Pull(first);
    Frame();
    EXPECT_EQ(GetPadCount(), 1);
    EXPECT_EQ(GetPadInputState(1), PadButton1 << 7);
    EXPECT_EQ(GetPadXInputState(1, &xi), -1);  // the one left has no mapping
}

// The kit lets go of held keys when the window loses the focus; a held pad reads as let go too
// while the window is away, and as it is once the window has the focus again.
TEST_F(PadDevices, AHeldPadReadsLetGoWhileTheWindowHasLostTheFocus) {
    Device& pad = Attach(kMappedPad);
    SDL_JoystickSetVirtualButton(pad.handle, 0, 1);
    SDL_JoystickSetVirtualAxis(pad.handle, 1, 32767);
    SDL_JoystickSetVirtualHat(pad.handle, 0, SDL_HAT_LEFT);
    Frame();
    ASSERT_EQ(GetPadInputState(1), PadButton1 | PadDown | PadLeft);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_EQ(GetPadCount(), 1);  // still there
    EXPECT_EQ(GetPadInputState(1), 0);
    PadDirectInputState di;
    EXPECT_EQ(GetPadDirectInputState(1, &di), 0);
    EXPECT_EQ(di.buttons[0], 0);
    EXPECT_EQ(di.y, 0);
    EXPECT_EQ(di.pov[0], -1);
    PadXInputState xi;
    EXPECT_EQ(GetPadXInputState(1, &xi), 0);
    EXPECT_EQ(xi.buttons[12], 0);
    EXPECT_EQ(xi.thumbLY, 0);
    Frame();
    EXPECT_EQ(GetPadInputState(1), 0);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_EQ(GetPadInputState(1), PadButton1 | PadDown | PadLeft);

    // Scripted pads (recordings, tests) do not depend on the window.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    KitScriptInput(true);
    PadDirectInputState scripted;
    scripted.buttons[1] = 128;
    KitScriptPadDirectInput(&scripted);
    EXPECT_EQ(GetPadInputState(1), PadButton1 << 1);
}

}  // namespace
