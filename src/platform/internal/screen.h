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
    // The window's own framebuffer (fbo 0, no colour texture): its rows count from the bottom.
    bool bottomUp = false;
};

bool GlReady();
SDL_Window* Window();
// The 800 x 600 back buffer, always valid while GlReady(): the window's framebuffer while the
// window's drawable is exactly the screen's size (and the driver can flip the clip origin),
// else an off-screen target (colour texture + depth) that FlipScreen scales onto the window.
RenderTarget& BackBuffer();
bool IsBackBuffer(const RenderTarget& target);
// Called before anything is drawn into the current target: when a frame was flipped and the
// back buffer is about to take the next one, this finishes the presentation first.
void BeforeDrawing();
// The clip-space origin for drawing into a target of this orientation (cached).
void SetClipOrigin(bool bottomUp);
// GL row of the topmost of h rows starting at picture row y of the target.
inline int GlRowOf(const RenderTarget& t, int y, int h) { return t.bottomUp ? t.height - y - h : y; }
// The target drawing goes to now (the back buffer or a drawable image); SetDrawScreen changes it.
RenderTarget& CurrentTarget();
void SetCurrentTarget(const RenderTarget& target);
// Binds the current target's framebuffer and sets the viewport to its size.
void BindCurrentTarget();

// Hooks the window pump calls (implemented by the input part of the kit).
void BeginInputFrame();
void HandleInputEvent(const SDL_Event& event);
void SoundFrame();  // once a frame (sound.cpp): an output that went away is opened again at its pace
// Each part of the kit frees its GL and other resources here; ShutdownLibrary calls them
// in this order before the context goes: 3D, text, images, sound, input.
void Shutdown3D();
void ShutdownText();
void ShutdownImages();
void ShutdownSound();
void ShutdownInput();

// Orientation: every texture and every off-screen target (drawable images, the off-screen
// back buffer) stores the top row of the picture at GL row 0. 2D drawing maps screen y 0 to
// NDC y -1; 3D drawing flips the projection's y and so swaps the front-face winding (GL_CW).
// The window's framebuffer keeps its top row at the last GL row: drawing into it sets the clip
// origin to the upper left, which flips y after clipping (and keeps which faces are front), so
// the same NDC lands upright there. Reads and copies of it reverse the rows themselves.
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

// Frames nobody sees: while the window is minimised or hidden, draws into the back buffer are
// skipped (its clears still run; drawable images and shadow maps are drawn as ever), unless
// something is to read the frame's screen: a frame with a key or button held (every read a
// player starts comes in one) or one the game marked with KeepScreenDrawn. The 2D and 3D
// parts ask before each draw; each true answer is a skipped draw of the frame. A frame starts
// at the clear of the back buffer (ClearDrawScreen).
bool SkipsDrawingInto(const RenderTarget& target);
// Called by each read of the back buffer (a copy into an image, a capture into a memory
// image, the test reads): a read of a frame whose draws were skipped is counted, for
// KitUntrueScreenReads.
void NoteScreenRead(const RenderTarget& source);
// Whether a key, a mouse button, or a pad's button or stick is held now (input.cpp).
bool InputHeld();
}  // namespace kit_internal
