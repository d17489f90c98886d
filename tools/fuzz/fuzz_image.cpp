// A PNG or BMP picture (the kit tells them by their first bytes): loaded as an image, cut into
// cells, drawn, and loaded as a memory image whose pixels are read and turned into an image.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"
#include "platform/kit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzResetGame();
    FuzzWriteFile("menu/fuzz.png", data, size);
    const char* path = ".\\menu\\fuzz.png";
    SetDrawScreen(BackBufferScreen);
    ClearDrawScreen();
    const int image = LoadImageFile(path);
    int w = 0, h = 0;
    if (image >= 0 && GetImageSize(image, &w, &h) == 0) {
        DrawImage(10, 10, image, 1);
        DrawImageRotated(400, 300, 0.5, 1.0, image, 1, 1);
        DrawImageRegion(0, 0, w / 4, h / 4, w / 2 + 1, h / 2 + 1, image, 0);
        int cells[4] = {-1, -1, -1, -1};
        if (LoadImageFileDivided(path, 4, 2, 2, w / 2, h / 2, cells) == 0) {
            for (int cell : cells) DrawImage(100, 100, cell, 1);
        }
    }
    const int soft = LoadSoftImageFile(path);
    if (soft >= 0 && GetSoftImageSize(soft, &w, &h) == 0) {
        GetSoftImagePixel(soft, w / 2, h / 2);
        GetSoftImagePixel(soft, w - 1, h - 1);
        const int fromSoft = CreateImageFromSoftImage(soft);
        DrawImage(0, 0, fromSoft, 0);
    }
    FlipScreen();
    DeleteSoftImage(soft);
    DeleteAllImages();
    return 0;
}
