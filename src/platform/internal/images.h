#pragma once
// Internal to the kit: the image table shared by the 2D and 3D parts.
#include <epoxy/gl.h>

#include <cstddef>

#include "platform/internal/screen.h"

namespace kit_internal {

struct ImageEntry {
    GLuint texture = 0;       // the GL texture holding the pixels (top row at GL row 0)
    int textureWidth = 0;     // size of the whole texture
    int textureHeight = 0;
    int x = 0, y = 0;         // this image's rectangle inside the texture (cells of a divided
    int width = 0, height = 0;//   sheet share their sheet's texture)
    bool ownsTexture = true;  // false for cells cut from a sheet
    bool drawable = false;    // made by MakeImage while drawable images were on
    RenderTarget target;      // the framebuffer of a drawable image
    // Every texel of its rectangle has alpha 255, so drawing it "transparent" blends nothing:
    // known for loaded and made pictures, never for drawable images or after a copy into it.
    bool everyAlphaOne = false;
    // The smallest rectangle (in the image's own pixels, x0 y0 inclusive, x1 y1 exclusive)
    // holding every texel whose alpha is not 0; drawn with its transparency at scale 1 on
    // whole pixels, the rest leaves the target as it is. Known under the same terms.
    bool inkKnown = false;
    int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
    // The bytes of its texture counted in the budget of decoded pictures (0 for a cell of a
    // sheet and for the images the kit makes blank).
    std::size_t pictureBytes = 0;
};

// The entry of a live image handle, or nullptr for -1, a deleted or an unknown handle.
ImageEntry* FindImage(int handle);
// Whether drawing the image with its alpha gives the picture of drawing it as opaque: every
// texel has alpha 255 and the kit uses that fact (KitUseImageAlphaFacts, on at start).
bool ImageKnownOpaque(const ImageEntry& e);
bool ImageAlphaFactsOn();

}  // namespace kit_internal

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit_files.h"

namespace kit_internal {

// Decoded pixels: RGBA8, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;   // false for BMP and PNGs without an alpha channel
    std::vector<std::uint8_t> rgba;
};
// Decodes a PNG or BMP held in memory; false (and out untouched) when it is corrupt, and why,
// when given, says how (RefusedHeader, TooLarge, DecoderError; None on success). One whose
// pixels would take more than mostBytes is refused by its header, before it is decoded
// (OverBudget).
bool DecodeImage(const std::uint8_t* data, std::size_t size, Pixels& out, FileFailure* why = nullptr,
                 std::size_t mostBytes = SIZE_MAX);
// Reads and decodes a game path (".\dir\file"); false when missing, corrupt or past what the
// budget of decoded pictures has left, which is noted with its reason (NoteAssetFailure).
bool LoadPixels(const char* gamePath, Pixels& out);
// The budget of decoded pictures (kDecodedPictureBudgetBytes, kit_draw2d.h): the bytes the
// pictures the kit holds take (image textures made from pixels, memory images loaded from
// files), what is left of it, and the count's changes as such pictures come and go.
std::size_t PictureBytesHeld();
std::size_t PictureBudgetLeft();
void HoldPictureBytes(std::size_t bytes);
void ReleasePictureBytes(std::size_t bytes);
// Gives texture t (bound to the active unit) w x h BGRA texels, or undefined ones when bgra is
// null, sampled nearest and clamped at the edges, as every texture of the 2D path is.
void DefineBgraTexture(GLuint t, int w, int h, const std::uint8_t* bgra);
// A new image handle holding the pixels as a texture (for model textures too); -1 on failure,
// also when the pixels would take the decoded pictures past their budget.
// keyBlack: pictures without alpha make pure black transparent (as LoadImageFile does).
int CreateImageFromPixels(const Pixels& pixels, bool keyBlack);

}  // namespace kit_internal
