#pragma once
// A message for the player before the game's window exists (the game cannot start).

// Whether a desktop is there to show a box on: DISPLAY or WAYLAND_DISPLAY is set and SDL is
// not told to draw off screen (SDL_VIDEODRIVER offscreen or dummy).
bool DesktopIsThere();
// Shows text in an error box titled title and waits until the player closes it, when a desktop
// is there; false when no box was shown. Callable before the kit starts.
bool ShowErrorMessageBox(const char* title, const char* text);
// The title and text of the last box asked for, shown or not; "" before the first. For tests,
// which run without a desktop.
const char* LastErrorBoxTitle();
const char* LastErrorBoxText();
