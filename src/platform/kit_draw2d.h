#pragma once
// The 800 x 600 screen and 2D drawing: images, sprite sheets, drawable images, rectangles.
//
// Coordinates are screen pixels with the origin at the top left. Image handles are ints;
// a failed load gives -1 and every call given -1 (or any dead handle) does nothing.
// 2D drawing never tests or writes depth.
#include <cstddef>
#include <cstdint>

// The screen handle of the back buffer for SetDrawScreen.
constexpr int BackBufferScreen = -2;

// Blend modes for SetBlendMode.
constexpr int BlendNone = 0;    // opaque (images still honour their transparency)
constexpr int BlendAlpha = 1;   // alpha blending at opacity param / 255
constexpr int BlendAdd = 2;     // additive, scaled by param / 255

// A colour value: 0x00RRGGBB.
std::uint32_t GetColorCode(int r, int g, int b);

// Chooses where drawing goes: BackBufferScreen or a drawable image (see MakeImage).
int SetDrawScreen(int screen);
// The current draw screen (BackBufferScreen or a drawable image's handle).
int GetDrawScreen();

// Blend mode for every following 2D draw (and for billboards): BlendNone, BlendAlpha, BlendAdd;
// param 0..255 (clamped).
int SetBlendMode(int mode, int param);

// transparent: 1 uses the image's transparency (its alpha channel; for pictures without one,
// pure black is transparent), 0 draws it opaque. mirrored: 1 flips it left to right.
int DrawImage(int x, int y, int image, int transparent);
// The w x h region at (srcX, srcY) of the image, drawn with its top left at (x, y).
int DrawImageRegion(int x, int y, int srcX, int srcY, int w, int h, int image, int transparent,
                    int mirrored = 0);
// The whole image stretched over (x1, y1)-(x2, y2), right and bottom edges exclusive.
int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
// The whole image centred at (cx, cy), scaled and turned clockwise by angle radians.
int DrawImageRotated(int cx, int cy, double scale, double angle, int image, int transparent,
                     int mirrored = 0);
// (x1, y1)-(x2, y2) with the right and bottom edges exclusive; filled 0 draws a 1 px outline.
int DrawRectangle(int x1, int y1, int x2, int y2, std::uint32_t color, int filled);
// A 1 px line from (x1, y1) to (x2, y2), the end point excluded.
int DrawLine(int x1, int y1, int x2, int y2, std::uint32_t color);
// A map of columns x rows solid cells of cellW x cellH with its top left at (x, y): cell
// (c, r) takes colour argb[r * columns + c] (0xAARRGGBB; alpha 0 draws nothing there), as if
// each were drawn with DrawRectangle. The kit keeps the map of each slot (0..3) as a picture
// and draws it with one quad; the picture is remade only when the cells change.
int DrawCellMap(int slot, int x, int y, int columns, int rows, int cellW, int cellH, const std::uint32_t* argb);

// The largest picture the kit decodes: at most kMaxImageSide pixels on either side and
// kMaxImagePixels in all (64 MB once decoded). A file whose header claims more, or a BMP whose
// header claims more pixel rows than the file holds, is refused before it is decoded.
constexpr int kMaxImageSide = 8192;
constexpr long long kMaxImagePixels = 4096LL * 4096;
// A picture file larger than this (four times the largest picture stored uncompressed) is
// refused unread instead of being taken into memory whole.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{256} << 20;
// What the decoded pictures the kit holds take together, at most: the textures of loaded
// pictures, of model textures and of memory images made into images, and the memory images
// loaded from files (4 bytes a pixel). A picture that would take them past it is refused by
// its header, before it is decoded (OverBudget), and the game goes on without it; the space
// comes back as pictures are deleted. Several times what the starter data's pictures need.
constexpr std::size_t kDecodedPictureBudgetBytes = std::size_t{256} << 20;

// PNG or BMP (".\dir\file" paths resolve under the game folder). -1 when missing, corrupt or
// past the size limit above.
// The second argument is accepted for the callers' sake and ignored.
int LoadImageFile(const char* path, int reserved = 0);
// Cuts the picture into count cells of cellW x cellH, `columns` per row, taken row by row,
// and writes their handles into handles[0 .. count-1]. 0 on success; -1 (and every handle -1)
// when the file is missing or corrupt or the cells do not fit in the picture.
int LoadImageFileDivided(const char* path, int count, int columns, int rows, int cellW, int cellH,
                         int* handles);
int DeleteImage(int image);
// Frees every image (the back buffer stays).
int DeleteAllImages();
// A blank w x h image; while SetCreateDrawableImages(1) is in force it is a drawable image,
// usable with SetDrawScreen and drawable as an image (cleared to opaque black).
int MakeImage(int w, int h);
int SetCreateDrawableImages(int on);
// Copies (x1, y1)-(x2, y2) (exclusive) of the current draw screen into the image's top left.
int CopyScreenToImage(int x1, int y1, int x2, int y2, int image);
int GetImageSize(int image, int* w, int* h);
