// When the game may show its error box: only with a desktop to show it on, never off screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/kit_message_box.h"

namespace {

// Each case rewrites this process's environment, checks the answers against it, and the values
// found at the start are put back at the end, so that tests run later in the same process see them
// unchanged.
TEST(MessageBox, OnlyADesktopThatIsNotToldToDrawOffScreenGetsABox) {
    const char* names[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    // Copies, because the text getenv points to may not outlive the setenv and unsetenv calls
    // below.
    std::string kept[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        // Kept apart from the text, since an unset variable and an empty one both store "".
        had[i] = v != nullptr;
        kept[i] = v ? v : "";
    }
    const struct {
        const char* driver;
        const char* display;
        const char* wayland;
        bool there;
    } cases[] = {
        {nullptr, nullptr, nullptr, false},     // a console or a service
        {nullptr, "", "", false},
        {nullptr, ":0", nullptr, true},
        {nullptr, nullptr, "wayland-0", true},
        {"x11", ":0", nullptr, true},
        {"offscreen", ":0", "wayland-0", false},  // the tests and the headless runs
        {"dummy", ":0", nullptr, false},
    };
    for (const auto& c : cases) {
        const char* values[] = {c.driver, c.display, c.wayland};
        for (int i = 0; i < 3; ++i) {
            // Null unsets the variable while "" sets it empty, so the second case has DISPLAY
            // present but blank.
            if (values[i]) {
                setenv(names[i], values[i], 1);
            } else {
                unsetenv(names[i]);
            }
        }
        // EXPECT rather than ASSERT: a failed case must not return before the restoring loop.
        EXPECT_EQ(DesktopIsThere(), c.there) << (c.driver ? c.driver : "-") << " " << (c.display ? c.display : "-")
                                             << " " << (c.wayland ? c.wayland : "-");
        if (!c.there) {
            EXPECT_FALSE(ShowErrorMessageBox("Kelvane", "not shown"));
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (had[i]) {
            setenv(names[i], kept[i].c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

}  // namespace
