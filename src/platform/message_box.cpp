// The error box shown when the game cannot start, before its window exists.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kit_message_box.h"

bool DesktopIsThere() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && x11[0] != '\0') || (wayland && wayland[0] != '\0');
}

namespace {

std::string AskedTitle, AskedText;  // the last box asked for

}  // namespace

bool ShowErrorMessageBox(const char* title, const char* text) {
    AskedTitle = title ? title : "";
    AskedText = text ? text : "";
    if (!DesktopIsThere()) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr) == 0;
}

const char* LastErrorBoxTitle() { return AskedTitle.c_str(); }
const char* LastErrorBoxText() { return AskedText.c_str(); }
