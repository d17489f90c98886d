#pragma once
// Memory images: pixels kept in main memory, read and written by the program, saved as PNG.
// Handles are ints; -1 on failure, and every call given -1 does nothing.
#include <cstdint>

// A w x h image of opaque black (no alpha channel).
int CreateSoftImage(int w, int h);
// A w x h image with an alpha channel, fully transparent black; saved as an RGBA PNG.
int CreateSoftImageWithAlpha(int w, int h);
// PNG or BMP; -1 when missing or corrupt, or past what the budget of decoded pictures has left
// (kit_draw2d.h's kDecodedPictureBudgetBytes, which the loaded image then counts against).
int LoadSoftImageFile(const char* path);
// A drawable-on-screen image made from the memory image's pixels; -1 also when they would take
// the decoded pictures past their budget.
int CreateImageFromSoftImage(int soft);
// Copies (x1, y1)-(x2, y2) (exclusive) of the current draw screen into the memory image's top
// left (clipped to both).
int CaptureScreenToSoftImage(int x1, int y1, int x2, int y2, int soft);
// Writes a PNG (RGB, or RGBA when the image has an alpha channel) with the zlib level given
// (0..9, clamped), replacing the file whole as WriteFileBytes does (a kill never leaves a cut
// picture). 0 on success, -1 when the file cannot be written (it then keeps what it held).
int SaveSoftImagePng(const char* path, int soft, int compressionLevel);
int DeleteSoftImage(int soft);
int DeleteAllSoftImages();

int GetSoftImageSize(int soft, int* w, int* h);
// 0xAARRGGBB; 0 outside the image or for a dead handle.
std::uint32_t GetSoftImagePixel(int soft, int x, int y);
int SetSoftImagePixel(int soft, int x, int y, int r, int g, int b, int a);
