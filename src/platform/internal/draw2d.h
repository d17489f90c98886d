#pragma once
// Internal to the kit: the 2D batch shared by images, text and the parts that draw in 3D.
//
// 2D draws are gathered into one batch and sent to GL when the texture or the blend changes,
// when the draw target changes, and before anything else touches the target. Every part of
// the kit that draws, clears, reads or presents a target calls Flush2D() first.
#include <epoxy/gl.h>

#include <cstdint>

#include "platform/internal/screen.h"

namespace kit_internal {

// Draws whatever is queued, 3D stream primitives first (they were queued before any 2D quad
// now waiting, as each queue empties the other).
void Flush2D();
// The queued 2D quads only (the 3D stream batch draws these first).
void Flush2DQuads();
// The queued 3D stream primitives (render3d.cpp).
void FlushStream3D();

// Time spent in the kit's drawing, by part, while KitTimeDrawing is on: a scope charges its
// part for the time until it ends or a scope of another part starts inside it.
enum class DrawPart : int { Submit3D = 0, Submit2D = 1, Present = 2 };
struct DrawPartScope {
    explicit DrawPartScope(DrawPart part);
    ~DrawPartScope();
    DrawPartScope(const DrawPartScope&) = delete;
    DrawPartScope& operator=(const DrawPartScope&) = delete;
    bool active;
};

// Called just before queued quads are drawn with `texture` (text.cpp: a font's atlas).
void BeforeDrawingWith(GLuint texture);
// The frame went to the driver with its presentation: textures drawn from in it can change
// again without waiting for it (text.cpp).
void TextFrameEnded();

// The blend mode and its parameter last set with SetBlendMode (BlendNone/BlendAlpha/BlendAdd).
int CurrentBlendMode();
int CurrentBlendParam();

// What a queued quad samples: its texture's alpha, the texture as opaque, or no texture.
enum class QuadFill : std::uint8_t { Transparent = 0, Opaque = 1, Solid = 2 };

// One quad: four corners in target pixels (top left, top right, bottom right, bottom left),
// their texture coordinates (0..1, top row at v 0) and a colour (0xAARRGGBB, multiplied in).
struct Quad2D {
    float x[4], y[4];
    float u[4], v[4];
    std::uint32_t argb;
};
// Queues a quad with the current blend mode (texture 0 for QuadFill::Solid).
void QueueQuad(GLuint texture, QuadFill fill, const Quad2D& quad);
// The colour multiplier of the current blend (alpha = param for alpha blending).
std::uint32_t BlendTint(std::uint32_t rgb);

// 2D drawing goes to a colour-only framebuffer over each target's colour texture (software
// rasterizers draw quads far faster without a depth buffer attached). A target's framebuffer
// must be forgotten here before it is deleted.
void ForgetTarget2D(GLuint targetFbo);
// Clears the target's colour (alpha 1) without touching its depth and stencil; leaves the
// current target bound.
void ClearTargetColor(const RenderTarget& target, float r, float g, float b);
// Draws the target's colour onto the window's framebuffer (bound afterwards) at the rectangle
// r, top row at the top, with black bars around it; smooth filtering when it is scaled.
void PresentTarget(const RenderTarget& source, const PresentRect& r, bool smooth);

}  // namespace kit_internal
