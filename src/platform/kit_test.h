#pragma once
// Hooks that let tests and tools drive the kit deterministically.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "platform/kit_system.h"

// The bytes the decoded pictures and sound effects the kit holds take (counted against
// kDecodedPictureBudgetBytes and kDecodedSoundBudgetBytes), and a budget of the test's own in
// place of each (0: the game's own again).
std::size_t KitDecodedPictureBytes();
std::size_t KitDecodedSoundBytes();
void KitSetDecodedPictureBudget(std::size_t bytes);
void KitSetDecodedSoundBudget(std::size_t bytes);

// Virtual clock: while on, GetTickCountMs returns the value set here.
void KitUseVirtualClock(bool on);
void KitSetTicks(std::uint32_t ms);
void KitAdvanceTicks(std::uint32_t ms);
// Fixed local date and time for GetLocalDateTime (cleared with KitClearDateTime).
void KitSetDateTime(const LocalDateTime& when);
void KitClearDateTime();

// Reads back the back buffer (what was drawn so far this frame), origin at the top left.
// Returns 0xAARRGGBB.
std::uint32_t KitReadScreenPixel(int x, int y);
// Whole back buffer, row-major from the top, 0xAARRGGBB per pixel.
void KitReadScreen(std::uint32_t* out /* ScreenWidth()*ScreenHeight() */);
// Number of FlipScreen calls since InitializeLibrary.
int KitFlipCount();
// Milliseconds asked of SleepMs since the program started (counted on the virtual clock too).
std::uint32_t KitSleptMs();
// 3D stream primitives (lines, triangles, spheres, billboards, polygon lists) are gathered
// into runs of equal state and drawn with one call a run; off, each is drawn on its own.
void KitBatch3DStream(bool on);
// Draw calls the 3D stream primitives have made since the start.
int KitStream3DDrawCalls();
// Wall-clock milliseconds spent inside the kit's 3D drawing calls, its 2D drawing calls and
// the presentation (FlipScreen) since the last take, while timing is on (off at start).
struct KitDrawTimes {
    double submit3dMs = 0, submit2dMs = 0, presentMs = 0;
};
void KitTimeDrawing(bool on);
// Large unskinned meshes are drawn by runs of triangles, only those the view (or the shadow
// pass's light) can see; off, every mesh is drawn whole.
void KitCullMeshChunks(bool on);
// Draws whose every fragment has alpha 1 (no opacity below 255, no additive blend, no
// texture with alpha, vertex and material alpha 1) are drawn without blending and without
// the test that discards transparent fragments (on at start); off, every draw blends and
// tests. The picture is the same either way.
void KitDrawOpaqueUnblended(bool on);
// Materials whose specular term adds nothing (no specular colour or no power) are drawn by a
// program that leaves the term out (on at start); off, every lit draw computes it.
void KitLeaveOutZeroSpecular(bool on);
// The parts of a lit draw that no shadow can fall on (every shadow map it samples holds only
// the cleared depth wherever they can read it) are drawn by a program without the shadow
// lookups (on at start); off, every lit draw looks up each map it samples. The same picture.
void KitLeaveOutShadowFreeLookups(bool on);
// Lit triangles drawn so far without the lookups of shadow maps the scene had in use.
long long KitShadowFreeTrianglesDrawn();
// 2D batches whose every quad is an opaque image or a solid quad at alpha 255, blended over,
// are drawn without blending (on at start); off, every batch blends. The same picture.
void KitDraw2DOpaqueUnblended(bool on);
// Pictures whose every texel has alpha 255 are drawn as opaque even when asked to be drawn
// with their transparency (2D images, billboards, polygon lists and model textures), so that
// the savings for opaque draws apply to them (on at start); off, they are drawn with their
// alpha. The same picture either way.
void KitUseImageAlphaFacts(bool on);
// A shadow pass clears and draws only the texels of its map that draws under the camera of
// that moment can sample (on at start); off, it draws the whole map.
void KitClipShadowPass(bool on);
// Draws that sampled a shadow map under a camera reaching past the texels its pass drew (the
// passes after such a draw draw the whole map).
int KitShadowPassMisses();
// A shadow pass clears only the texels the casters of the passes before it covered (on at
// start); off, it clears every texel a pass before it could draw. Either way the map reads
// the same.
void KitClearShadowCastersOnly(bool on);
// How many rectangles the texels those casters covered are kept in (8 at start; at most 16):
// casters far apart keep rectangles of their own, and 1 clears the one rectangle spanning
// them all. The map reads the same either way.
void KitShadowClearRectangles(int most);
// Once those texels are an eighth of the map or more, the whole map is cleared (on at start):
// a clear of all of it costs the software renderer far less than a clear of a part. Off, the
// rectangles are cleared. The map reads the same either way.
void KitClearWholeShadowMaps(bool on);
// The depth of every texel of a shadow map, row by row from GL row 0 (false, and nothing, for
// a map that does not exist or while a shadow pass is under way).
bool KitReadShadowMap(int map, std::vector<float>& depth);
// Uploads into a font's glyph atlas after the frame had drawn from it: each makes a software
// renderer finish the frame's drawing so far before it goes on.
int KitTextAtlasWaits();
// The pages of glyphs first drawn after their font's atlas was drawn from in the frame; the
// frame's presentation frees them.
int KitTextLatePages();
// Model triangles sent to the renderer since the 3D part started (shadow passes included).
long long KitMeshTrianglesDrawn();
// The runs of triangles the model's large meshes are cut into for culling (0 before its first
// draw or when it has none; -1 for an invalid handle).
int KitModelCullingRuns(int model);
KitDrawTimes KitTakeDrawTimes();
// A model file the importer reads (.x) and the game loads again with the same bytes is taken
// from what its first import gave (on at start); off, every load imports it in a child of its
// own. The same model either way.
void KitKeepImports(bool on);
// Whether the screen may be drawn straight into the window's framebuffer when the window is
// exactly the screen's size (the default); with false it always stays off screen. Takes
// effect at the next frame boundary (after a flip, at the next pump or drawing).
void KitAllowWindowScreen(bool allow);
// True while the screen is drawn straight into the window's framebuffer.
bool KitScreenInWindow();
// What a desktop does to the window, sent as its window event (seen at the next pump).
// Closed is the window's close button, Quit the desktop's quit (SDL_QUIT).
enum class KitWindowChange { Minimised, Restored, Maximised, Hidden, Shown, Exposed, FocusGained, Closed, Quit };
void KitPushWindowChange(KitWindowChange change);
// True while the window is minimised or hidden, as the last events said.
bool KitWindowUnseen();
// Draws into the screen skipped because nobody could see them, since the program started.
long long KitSkippedScreenDraws();
// Reads of the screen in a frame some of whose draws were skipped (a picture not drawn whole).
int KitUntrueScreenReads();
// The window resized as a desktop would (seen at the next pump).
void KitResizeWindow(int w, int h);
// Drawable pixels per window unit, as on a high-DPI desktop (0: what the driver says).
void KitPretendDrawableScale(int scale);
// Where the screen's picture lands in the window's drawable area (pixels), and both sizes.
struct KitPlacement {
    int x = 0, y = 0, w = 0, h = 0;
    int drawableW = 0, drawableH = 0, windowW = 0, windowH = 0;
};
KitPlacement KitScreenPlacement();
// Moves the desktop's mouse to a point of the window (window units).
void KitPutMouseInWindow(int x, int y);
// The OpenGL errors raised since the last take (and clears them).
int KitTakeGlErrors();
// The off-screen screens the kit has made since the program started (one a start).
int KitScreenTargetsMade();

// ---- sound ----
// Pauses (true) or resumes the sound output, so that voices stay playing while a test looks.
// Holds across the lazy opening of the mixer.
void KitHoldSoundOutput(bool hold);
// Frees every sound and the music and closes the mixer (as ShutdownLibrary does).
void KitCloseSound();
// Voices of the sound playing now (0 for an invalid handle).
int KitSoundVoicesPlaying(int handle);
// Voices started since the sound was loaded (0 for an invalid handle).
int KitSoundPlayStarts(int handle);
// The 0-255 volume last set (255 after the load), or -1 for an invalid handle.
int KitSoundVolume(int handle);
// The mixer's chunk volume (0-128) of the sound, or -1 for an invalid handle.
int KitSoundMixerVolume(int handle);
// The path the sound was loaded from, as the game gave it ("" for an invalid handle).
const char* KitSoundPath(int handle);
// Number of loaded sounds.
int KitLiveSoundCount();
// The kit's volume curve: 0-255 to the mixer's 0-128.
int KitSoundVolumeToMixer(int volume);
// The music file playing (as the game gave it, "" when none) and its play type (-1 when none).
const char* KitMusicPath();
int KitMusicPlayType();
// Where the music stream is (seconds; -1 without music or when its decoder cannot tell), and a
// jump there (nothing without music or output).
double KitMusicPosition();
void KitSeekMusic(double seconds);
// What the mixer plays into: nothing (not open yet, or no output could be opened), the machine's
// output, or the silent output it plays into while the machine's output cannot be opened.
constexpr int kKitSoundNoOutput = 0;
constexpr int kKitSoundMachineOutput = 1;
constexpr int kKitSoundSilentOutput = 2;
int KitSoundOutput();
// How often the machine's output was tried since the mixer was first opened (the first opening
// counts); KitCloseSound starts the count again.
int KitSoundOutputTries();
// SDL's id of the device the mixer plays into (0 while closed).
std::uint32_t KitSoundDeviceId();
// The SDL audio driver of the silent output (nullptr: the dummy driver again); a driver that is
// not there makes the silent output fail too.
void KitSoundSilentDriver(const char* driver);

// ---- text ----
// Where fonts come from: fontconfig (true, the default) and the font file opened when it finds
// no face with Japanese glyphs (nullptr: the IPA Gothic file the setup script installs).
// Setting them lets the kit say again, once, that it has no font.
void KitSetFontSources(bool useFontconfig, const char* fallbackFile);

// Scripted input: while on, the scripted keys, mouse and pads replace the devices' state.
// Turning it on clears the script (no key, mouse at (0, 0), no button, no pad).
#include "platform/kit_input.h"
void KitScriptInput(bool on);
bool KitScriptInputOn();
void KitScriptKey(int keyCode, bool down);
void KitScriptClearKeys();
// Mouse position in screen pixels and the GetMouseButtons bits.
void KitScriptMouse(int x, int y, int buttons);
// Added to the wheel counts (as if turned during the next pump).
void KitScriptWheel(int vertical, int horizontal);
// nullptr: no pad of that kind.
void KitScriptPadDirectInput(const PadDirectInputState* state);
void KitScriptPadXInput(const PadXInputState* state);
// Text typed during InputTextLine (UTF-8), consumed by the next pump; Enter ends the entry.
void KitScriptTypeText(const char* utf8);
// Reads the pad mapping databases again as the first look for a pad reads them (the game
// folder's gamecontrollerdb.txt, the user's, SDL's environment), for a test or a fuzz target
// that changes them; nothing while the pads have not started.
void KitReloadPadMappings();
