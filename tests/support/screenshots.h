#pragma once
// Screenshots for a person to look at, taken by tests that play the game headless: only when
// an environment variable (KELVANE_STARTER_SHOTS unless a test names its own) names a folder
// outside the source tree, never as a check.
#include <filesystem>

// The folder the environment variable `variable` names (created), or an empty path when it is
// unset or empty.
std::filesystem::path ScreenshotFolder(const char* variable = "KELVANE_STARTER_SHOTS");

// The 800 x 600 screen as last drawn, saved as a PNG file.
void SaveScreenshot(const std::filesystem::path& file);
