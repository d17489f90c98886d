#pragma once
// Internal to the kit: the GL render targets shared by the 2D and 3D parts.
#include <epoxy/gl.h>
#include <SDL.h>

namespace kit_internal {

struct RenderTarget {
    GLuint fbo = 0;
    GLuint colorTexture = 0;
    GLuint depthBuffer = 0;
    int width = 0;
    int height = 0;
};

bool GlReady();
SDL_Window* Window();
// The 800 x 600 back buffer (colour texture + depth), always valid while GlReady().
RenderTarget& BackBuffer();
// The target drawing goes to now (the back buffer or a drawable image); SetDrawScreen changes it.
RenderTarget& CurrentTarget();
void SetCurrentTarget(const RenderTarget& target);
// Binds the current target's framebuffer and sets the viewport to its size.
void BindCurrentTarget();

// Hooks the window pump calls (implemented by the input part of the kit).
void BeginInputFrame();
void HandleInputEvent(const SDL_Event& event);
// Each part of the kit frees its GL and other resources here; ShutdownLibrary calls them
// in this order before the context goes: 3D, text, images, sound, input.
void Shutdown3D();
void ShutdownText();
void ShutdownImages();
void ShutdownSound();
void ShutdownInput();

// Orientation: every render target (back buffer and drawable images) and every texture
// stores the top row of the picture at GL row 0. 2D drawing maps screen y 0 to NDC y -1;
// 3D drawing flips the projection's y and so swaps the front-face winding (GL_CW).
// Each part sets the GL state it needs (program, blend, depth, culling) before it draws.

}  // namespace kit_internal

namespace kit_internal {
// Where the back buffer lands in the window's drawable area (pixels), for mouse mapping.
struct PresentRect {
    int x = 0, y = 0, w = 0, h = 0;   // drawable pixels
    int windowW = 0, windowH = 0;     // window size in window coordinates
    int drawableW = 0, drawableH = 0; // drawable size in pixels
};
PresentRect CurrentPresentRect();
}  // namespace kit_internal
