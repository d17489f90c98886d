#pragma once
// Screenshots for a person to look at, taken by tests that play the game headless: only when
// KELVANE_STARTER_SHOTS names a folder (outside the source tree), never as a check.
#include <filesystem>

// The folder KELVANE_STARTER_SHOTS names (created), or an empty path when it is not set.
std::filesystem::path ScreenshotFolder();

// The 800 x 600 screen as last drawn, saved as a PNG file.
void SaveScreenshot(const std::filesystem::path& file);
