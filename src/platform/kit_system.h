#pragma once
// Window, program life and time.
#include <cstdint>

// Screen set-up; all of these are called before InitializeLibrary.
int SetGraphicsMode(int width, int height, int colorBits, int refreshRate);
int SetWindowTitle(const char* titleUtf8);
int SetWindowIconResource(int resourceId);   // 101: the game's icon (installed, else the build's)
int SetWindowedMode(int windowed);           // 1 windowed, 0 full screen
int SetFullScreenResolutionMode(int mode);   // 2: full screen at the desktop resolution
int SetFullScreenScalingMode(int mode);      // 1: nearest-neighbour scaling, 0: smooth

int InitializeLibrary();        // 0 on success, -1 when the window or GL cannot be had
int ProcessWindowMessages();    // pumps events; 0 while running, -1 once the window is closed
int ShutdownLibrary();
bool KitIsInitialized();

// Presents the back buffer in the window, scaled with the aspect kept and centred.
int FlipScreen();
// Clears the current draw target with the background colour (and its depth).
int ClearDrawScreen();
int SetBackgroundColor(int r, int g, int b);
// While nobody can see the window (minimised or hidden) the screen's frames are not drawn,
// only cleared; the game's logic and its pace go on as ever. A frame whose screen the game is
// going to read (copy into an image) without a key or button held is marked with this, after
// its ClearDrawScreen and before its drawing: it is then drawn whole.
void KeepScreenDrawn();

std::uint32_t GetTickCountMs();  // milliseconds, wraps at 2^32
// Gives the core away for about ms milliseconds (a sleep may overshoot by a little). While the
// virtual clock is on it returns at once, so that a test never waits.
void SleepMs(std::uint32_t ms);

struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
LocalDateTime GetLocalDateTime();

// The logical screen size fixed by SetGraphicsMode (800 x 600 for the game).
int ScreenWidth();
int ScreenHeight();
