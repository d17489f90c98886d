/*
 * Saves the kit's screen as a PNG through a short-lived software image, into a folder named by the
 * environment.
 */
#include "support/screenshots.h"

#include <cstdlib>

#include "platform/kit_softimage.h"

std::filesystem::path ScreenshotFolder(const char* variable) {
    const char* folder = std::getenv(variable);
    if (folder == nullptr || *folder == '\0') return {};
    // Throws when the folder cannot be made.
    std::filesystem::create_directories(folder);
    return folder;
}

void SaveScreenshot(const std::filesystem::path& file) {
    const int shot = CreateSoftImage(800, 600);
    CaptureScreenToSoftImage(0, 0, 800, 600, shot);
    SaveSoftImagePng(file.string().c_str(), shot, 6);
    DeleteSoftImage(shot);
}
