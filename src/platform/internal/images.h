#pragma once
// Internal to the kit: the image table shared by the 2D and 3D parts.
#include <epoxy/gl.h>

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
};

// The entry of a live image handle, or nullptr for -1, a deleted or an unknown handle.
ImageEntry* FindImage(int handle);

}  // namespace kit_internal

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
// when given, says how (RefusedHeader, TooLarge, DecoderError; None on success).
bool DecodeImage(const std::uint8_t* data, std::size_t size, Pixels& out, FileFailure* why = nullptr);
// Reads and decodes a game path (".\dir\file"); false when missing or corrupt, which is noted
// with its reason (NoteAssetFailure).
bool LoadPixels(const char* gamePath, Pixels& out);
// Gives texture t (bound to the active unit) w x h BGRA texels, or undefined ones when bgra is
// null, sampled nearest and clamped at the edges, as every texture of the 2D path is.
void DefineBgraTexture(GLuint t, int w, int h, const std::uint8_t* bgra);
// A new image handle holding the pixels as a texture (for model textures too); -1 on failure.
// keyBlack: pictures without alpha make pure black transparent (as LoadImageFile does).
int CreateImageFromPixels(const Pixels& pixels, bool keyBlack);

}  // namespace kit_internal
