// Window, GL context, back buffer, presentation, time.
#include "platform/kit_system.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/internal/draw2d.h"
#include "platform/internal/import_cache.h"
#include "platform/internal/screen.h"
#include "platform/kit_test.h"

namespace {

struct SystemState {
    int width = 800;
    int height = 600;
    int refreshRate = 60;
    std::string title = "Kelvane";
    int iconResource = 0;
    bool windowed = false;       // the kit's default is full screen
    int fullScreenMode = 2;
    int scalingMode = 0;         // 0 smooth, 1 nearest
    bool initialized = false;
    bool closed = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    kit_internal::RenderTarget offscreen;     // the off-screen screen (scaled onto the window)
    kit_internal::RenderTarget windowTarget;  // the window's own framebuffer
    kit_internal::RenderTarget backBuffer;    // whichever of the two holds the screen now
    kit_internal::RenderTarget current;
    bool directCapable = false;  // the window has depth and stencil, the clip origin can flip
    bool directAllowed = true;   // test hook
    bool direct = false;         // the back buffer is the window's framebuffer
    bool presentPending = false; // flipped; the swap (and any change of back buffer) is due
    int clipOrigin = -1;         // cached: 0 lower left, 1 upper left
    int background[3] = {0, 0, 0};
    int flipCount = 0;
    // Frames nobody sees (screen.h): the window's state as the desktop's events say it.
    bool minimised = false;
    bool hidden = false;
    bool keepScreen = false;        // this frame is drawn all the same
    bool skippedThisFrame = false;  // a draw into the back buffer was skipped since its clear
    long long skippedDraws = 0;     // for tests
    int untrueReads = 0;            // reads of a frame with skipped draws, for tests
    int pretendScale = 0;           // test hook: drawable pixels per window unit (0: the driver's)
    int targetsMade = 0;            // off-screen screens made, for tests
    bool virtualClock = false;
    std::uint32_t virtualTicks = 0;
    std::uint32_t sleptMs = 0;  // asked of SleepMs, for tests
    bool fixedDateTime = false;
    LocalDateTime dateTime;
};

SystemState& S() {
    static SystemState state;
    return state;
}

bool CreateTarget(kit_internal::RenderTarget& t, int w, int h) {
    ++S().targetsMade;
    t.width = w;
    t.height = h;
    glGenTextures(1, &t.colorTexture);
    glBindTexture(GL_TEXTURE_2D, t.colorTexture);
    // Stored in the window's own byte order (BGRA), like every texture of the 2D path.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void DestroyTarget(kit_internal::RenderTarget& t) {
    if (t.fbo) kit_internal::ForgetTarget2D(t.fbo);
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.depthBuffer) glDeleteRenderbuffers(1, &t.depthBuffer);
    if (t.colorTexture) glDeleteTextures(1, &t.colorTexture);
    t = {};
}

// The window's framebuffer can hold the screen itself: it has depth and stencil (3D draws
// into it) and the driver can move the clip origin to the upper left.
bool WindowCanHoldScreen() {
    if (!(epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control"))) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depthType = GL_NONE, stencilType = GL_NONE, depthBits = 0, stencilBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthType);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencilType);
    if (depthType != GL_NONE) {
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    }
    if (stencilType != GL_NONE) {
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    return depthBits >= 24 && stencilBits >= 8;
}

// The window's drawable area in pixels (larger than its size on a high-DPI desktop).
void DrawableSize(int& w, int& h) {
    SystemState& s = S();
    if (s.pretendScale > 0) {
        SDL_GetWindowSize(s.window, &w, &h);
        w *= s.pretendScale;
        h *= s.pretendScale;
        return;
    }
    SDL_GL_GetDrawableSize(s.window, &w, &h);
}

// Whether the next frame draws straight into the window: only at one to one, where presenting
// the off-screen screen would be a plain copy.
bool WantDirect() {
    SystemState& s = S();
    if (!s.directCapable || !s.directAllowed || !s.window) return false;
    int w = 0, h = 0;
    DrawableSize(w, h);
    return w == s.width && h == s.height;
}

bool Unseen() { return S().minimised || S().hidden; }

// The desktop minimised, hid, restored or showed the window. Desktops differ in which of the
// events they send when a window comes back, so any sign that it can be seen again (shown,
// restored, maximised, its picture asked for again, the focus) ends both: a window that stayed
// unseen after it came back would show a frozen picture for good.
void NoteWindowEvent(const SDL_WindowEvent& e) {
    SystemState& s = S();
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED: s.minimised = true; break;
        case SDL_WINDOWEVENT_HIDDEN: s.hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            s.minimised = false;
            s.hidden = false;
            break;
        default: break;
    }
}

// Copies the whole picture between the two back buffers, upright.
void CopyPicture(const kit_internal::RenderTarget& from, const kit_internal::RenderTarget& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.fbo);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const int w = std::min(from.width, to.width), h = std::min(from.height, to.height);
    const bool flip = from.bottomUp != to.bottomUp;
    glBlitFramebuffer(0, 0, w, h, 0, flip ? h : 0, w, flip ? 0 : h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Ends the presentation of the flipped frame: in the window's framebuffer the swap waits
// until now, so that reads after FlipScreen still see the frame. The back buffer changes
// between the window and the off-screen target here, taking the picture along.
void FinishPresent() {
    SystemState& s = S();
    if (!s.presentPending) return;
    kit_internal::DrawPartScope scope(kit_internal::DrawPart::Present);
    s.presentPending = false;
    kit_internal::Flush2D();
    const bool want = WantDirect();
    if (s.direct) {
        if (!want) CopyPicture(s.windowTarget, s.offscreen);
        if (!Unseen()) SDL_GL_SwapWindow(s.window);
        kit_internal::TextFrameEnded();
    } else if (want) {
        CopyPicture(s.offscreen, s.windowTarget);
    }
    if (want != s.direct) {
        const bool drawingToBack = kit_internal::IsBackBuffer(s.current);
        s.direct = want;
        s.backBuffer = want ? s.windowTarget : s.offscreen;
        if (drawingToBack) s.current = s.backBuffer;
    }
    kit_internal::BindCurrentTarget();
}

// The game's icon: the one installed beside the program (share/icons/... relative to the
// program's folder), else the one the build made. No icon is fine.
FILE* OpenWindowIcon() {
#ifdef KELVANE_ICON_FROM_BINDIR
    if (char* base = SDL_GetBasePath()) {
        const std::string installed = std::string(base) + KELVANE_ICON_FROM_BINDIR;
        SDL_free(base);
        if (FILE* f = std::fopen(installed.c_str(), "rb")) return f;
    }
#endif
#ifdef KELVANE_ICON_BUILD_PATH
    if (FILE* f = std::fopen(KELVANE_ICON_BUILD_PATH, "rb")) return f;
#endif
    return nullptr;
}

void LoadWindowIcon(SDL_Window* window) {
    FILE* f = OpenWindowIcon();
    if (!f) return;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_stdio(&image, f) && image.width <= 1024 && image.height <= 1024) {
        image.format = PNG_FORMAT_RGBA;
        std::string pixels(PNG_IMAGE_SIZE(image), '\0');
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                pixels.data(), static_cast<int>(image.width), static_cast<int>(image.height), 32,
                static_cast<int>(image.width) * 4, SDL_PIXELFORMAT_RGBA32);
            if (surface) {
                SDL_SetWindowIcon(window, surface);
                SDL_FreeSurface(surface);
            }
        }
    }
    png_image_free(&image);
    std::fclose(f);
}

// The video drivers that show the window on a screen: every one SDL has but those that draw
// nowhere (offscreen, dummy and its evdev form). Those are had only by naming them in
// SDL_VIDEODRIVER (the tests and the tools do), so that a game started without a display
// says so and ends instead of running unseen.
std::string ScreenVideoDrivers() {
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        const bool drawsNowhere =
            !name || !std::strcmp(name, "offscreen") || !std::strcmp(name, "dummy") || !std::strcmp(name, "evdev");
        if (drawsNowhere) continue;
        if (!list.empty()) list += ',';
        list += name;
    }
    return list;
}

// What the environment names as the display, for the line of a video that could not start.
std::string DisplaysNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasX11 = x11 && x11[0] != '\0', hasWayland = wayland && wayland[0] != '\0';
    if (!hasX11 && !hasWayland) return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    std::string named = "no display could be opened (";
    if (hasX11) named += std::string("DISPLAY ") + x11;
    if (hasX11 && hasWayland) named += ", ";
    if (hasWayland) named += std::string("WAYLAND_DISPLAY ") + wayland;
    return named + ")";
}

// Starts SDL's video on a screen, or on the driver SDL_VIDEODRIVER names; false (and the line
// saying why on standard error) when none starts.
bool StartVideo() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked && asked[0] != '\0';
    const std::string screens = driverAsked ? std::string() : ScreenVideoDrivers();
    if (!driverAsked) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, screens.empty() ? "none" : screens.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0) return true;
    if (driverAsked) {
        std::fprintf(stderr, "kelvane: the video could not start: %s\n", SDL_GetError());
    } else {
        std::fprintf(stderr, "kelvane: the video could not start: %s: %s\n", DisplaysNamed().c_str(),
                     SDL_GetError());
    }
    SDL_Quit();  // also drops the list of drivers, so that a later start reads SDL_VIDEODRIVER afresh
    return false;
}

}  // namespace

int SetGraphicsMode(int width, int height, int colorBits, int refreshRate) {
    if (S().initialized || width <= 0 || height <= 0) return -1;
    S().width = width;
    S().height = height;
    S().refreshRate = refreshRate;
    (void)colorBits;  // always 32-bit colour
    return 0;
}

int SetWindowTitle(const char* titleUtf8) {
    if (!titleUtf8) return -1;
    S().title = titleUtf8;
    if (S().window) SDL_SetWindowTitle(S().window, titleUtf8);
    return 0;
}

int SetWindowIconResource(int resourceId) {
    S().iconResource = resourceId;
    return 0;
}

int SetWindowedMode(int windowed) {
    S().windowed = windowed != 0;
    return 0;
}

int SetFullScreenResolutionMode(int mode) {
    S().fullScreenMode = mode;
    return 0;
}

int SetFullScreenScalingMode(int mode) {
    S().scalingMode = mode;
    return 0;
}

bool KitIsInitialized() { return S().initialized; }

int InitializeLibrary() {
    SystemState& s = S();
    if (s.initialized) return 0;
    if (!StartVideo()) return -1;
    // SDL would read the environment's mapping file whole here; input.cpp reads it under the
    // text files' size limit instead.
    SDL_SetHintWithPriority(SDL_HINT_GAMECONTROLLERCONFIG_FILE, "", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);  // no pad is fine
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!s.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window with depth and stencil can hold the screen itself; one without them still
    // shows the off-screen screen.
    std::string failure;  // the last reason, said when no attempt succeeds
    for (int depth : {24, 0}) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, depth ? 8 : 0);
        s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    s.width, s.height, flags);
        if (!s.window) {
            failure = std::string("the window could not be created: ") + SDL_GetError();
            continue;
        }
        s.context = SDL_GL_CreateContext(s.window);
        if (s.context) break;
        failure = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
    }
    if (!s.window || !s.context) {
        std::fprintf(stderr, "kelvane: %s\n", failure.c_str());
        SDL_Quit();
        return -1;
    }
    SDL_GL_MakeCurrent(s.window, s.context);
    SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
    if (s.iconResource == 101) LoadWindowIcon(s.window);
    if (!CreateTarget(s.offscreen, s.width, s.height)) {
        std::fprintf(stderr, "kelvane: the OpenGL driver cannot draw off screen (no %dx%d framebuffer)\n", s.width,
                     s.height);
        SDL_GL_DeleteContext(s.context);
        SDL_DestroyWindow(s.window);
        s.context = nullptr;
        s.window = nullptr;
        SDL_Quit();
        return -1;
    }
    s.windowTarget = kit_internal::RenderTarget{};
    s.windowTarget.width = s.width;
    s.windowTarget.height = s.height;
    s.windowTarget.bottomUp = true;
    s.directCapable = WindowCanHoldScreen();
    s.clipOrigin = -1;
    s.presentPending = false;
    s.direct = WantDirect();
    s.backBuffer = s.direct ? s.windowTarget : s.offscreen;
    s.current = s.backBuffer;
    s.initialized = true;
    s.closed = false;
    s.flipCount = 0;
    s.minimised = s.hidden = s.keepScreen = s.skippedThisFrame = false;
    glClearColor(0, 0, 0, 1);
    for (GLuint fbo : {s.offscreen.fbo, s.backBuffer.fbo}) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, s.width, s.height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    kit_internal::BindCurrentTarget();
    return 0;
}

int ShutdownLibrary() {
    SystemState& s = S();
    if (!s.initialized) return 0;
    kit_internal::Shutdown3D();
    kit_internal::ForgetKeptImports();
    kit_internal::ShutdownText();
    kit_internal::ShutdownImages();
    kit_internal::ShutdownSound();
    kit_internal::ShutdownInput();
    DestroyTarget(s.offscreen);
    s.backBuffer = {};
    s.windowTarget = {};
    s.current = {};
    s.presentPending = false;
    s.direct = false;
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    s.context = nullptr;
    s.window = nullptr;
    s.initialized = false;
    SDL_Quit();
    return 0;
}

int ProcessWindowMessages() {
    SystemState& s = S();
    if (!s.initialized) return -1;
    kit_internal::BeginInputFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) s.closed = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) s.closed = true;
        if (event.type == SDL_WINDOWEVENT) NoteWindowEvent(event.window);
        kit_internal::HandleInputEvent(event);
    }
    kit_internal::SoundFrame();
    FinishPresent();
    return s.closed ? -1 : 0;
}

kit_internal::PresentRect kit_internal::CurrentPresentRect() {
    PresentRect r;
    SystemState& s = S();
    if (!s.window) return r;
    SDL_GetWindowSize(s.window, &r.windowW, &r.windowH);
    DrawableSize(r.drawableW, r.drawableH);
    if (r.drawableW <= 0 || r.drawableH <= 0) return r;
    // Largest size with the screen's aspect that fits, centred.
    long long sw = s.width, sh = s.height;
    if (static_cast<long long>(r.drawableW) * sh <= static_cast<long long>(r.drawableH) * sw) {
        r.w = r.drawableW;
        r.h = static_cast<int>(r.drawableW * sh / sw);
    } else {
        r.h = r.drawableH;
        r.w = static_cast<int>(r.drawableH * sw / sh);
    }
    r.x = (r.drawableW - r.w) / 2;
    r.y = (r.drawableH - r.h) / 2;
    return r;
}

int FlipScreen() {
    SystemState& s = S();
    if (!s.initialized) return -1;
    kit_internal::DrawPartScope scope(kit_internal::DrawPart::Present);
    kit_internal::Flush2D();
    FinishPresent();  // a frame flipped before and not yet shown
    if (!s.direct) {
        // The off-screen screen is drawn upright onto the window, scaled, and shown now (in a
        // window somebody sees).
        if (!Unseen()) {
            kit_internal::PresentTarget(s.offscreen, kit_internal::CurrentPresentRect(), s.scalingMode != 1);
            SDL_GL_SwapWindow(s.window);
        }
        kit_internal::TextFrameEnded();
    }
    // The window's own framebuffer is swapped when the next frame starts (or the window is
    // pumped); until then reads see the frame just flipped, as they do off screen.
    s.presentPending = true;
    ++s.flipCount;
    kit_internal::BindCurrentTarget();
    return 0;
}

void KeepScreenDrawn() { S().keepScreen = true; }

int SetBackgroundColor(int r, int g, int b) {
    S().background[0] = r;
    S().background[1] = g;
    S().background[2] = b;
    return 0;
}

int ClearDrawScreen() {
    SystemState& s = S();
    if (!s.initialized) return -1;
    kit_internal::Flush2D();
    kit_internal::BeforeDrawing();
    if (kit_internal::IsBackBuffer(s.current)) {
        // A frame of the screen starts here.
        s.skippedThisFrame = false;
        s.keepScreen = kit_internal::InputHeld();
    }
    kit_internal::BindCurrentTarget();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The colour through the 2D framebuffer, so that it lands with the 2D drawing that follows.
    kit_internal::ClearTargetColor(s.current, s.background[0] / 255.0f, s.background[1] / 255.0f,
                                   s.background[2] / 255.0f);
    return 0;
}

std::uint32_t GetTickCountMs() {
    if (S().virtualClock) return S().virtualTicks;
    return static_cast<std::uint32_t>(SDL_GetTicks64());
}

void SleepMs(std::uint32_t ms) {
    S().sleptMs += ms;
    if (S().virtualClock || ms == 0) return;
    SDL_Delay(ms);
}

LocalDateTime GetLocalDateTime() {
    if (S().fixedDateTime) return S().dateTime;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    return d;
}

int ScreenWidth() { return S().width; }
int ScreenHeight() { return S().height; }

// ---- internal ----

bool kit_internal::GlReady() { return S().initialized; }
SDL_Window* kit_internal::Window() { return S().window; }
kit_internal::RenderTarget& kit_internal::BackBuffer() { return S().backBuffer; }
kit_internal::RenderTarget& kit_internal::CurrentTarget() { return S().current; }
void kit_internal::SetCurrentTarget(const RenderTarget& target) { S().current = target; }

bool kit_internal::IsBackBuffer(const RenderTarget& target) {
    const RenderTarget& b = S().backBuffer;
    return target.fbo == b.fbo && target.colorTexture == b.colorTexture && target.bottomUp == b.bottomUp;
}

void kit_internal::BeforeDrawing() {
    SystemState& s = S();
    if (s.presentPending && IsBackBuffer(s.current)) FinishPresent();
}

bool kit_internal::SkipsDrawingInto(const RenderTarget& target) {
    SystemState& s = S();
    if (!Unseen() || s.keepScreen || !IsBackBuffer(target)) return false;
    s.skippedThisFrame = true;
    ++s.skippedDraws;
    return true;
}

void kit_internal::NoteScreenRead(const RenderTarget& source) {
    if (S().skippedThisFrame && IsBackBuffer(source)) ++S().untrueReads;
}

void kit_internal::SetClipOrigin(bool bottomUp) {
    SystemState& s = S();
    const int origin = bottomUp ? 1 : 0;
    if (s.clipOrigin == origin) return;
    // Only a window that holds the screen is ever bottom-up, and only then is clip control known.
    if (!s.directCapable) return;
    glClipControl(bottomUp ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    s.clipOrigin = origin;
}

void kit_internal::BindCurrentTarget() {
    if (!S().initialized) return;
    glBindFramebuffer(GL_FRAMEBUFFER, S().current.fbo);
    glViewport(0, 0, S().current.width, S().current.height);
    SetClipOrigin(S().current.bottomUp);
}

// ---- test hooks ----

void KitUseVirtualClock(bool on) { S().virtualClock = on; }
void KitSetTicks(std::uint32_t ms) { S().virtualTicks = ms; }
void KitAdvanceTicks(std::uint32_t ms) { S().virtualTicks += ms; }
void KitSetDateTime(const LocalDateTime& when) {
    S().fixedDateTime = true;
    S().dateTime = when;
}
void KitClearDateTime() { S().fixedDateTime = false; }
int KitFlipCount() { return S().flipCount; }
std::uint32_t KitSleptMs() { return S().sleptMs; }
void KitAllowWindowScreen(bool allow) { S().directAllowed = allow; }
bool KitScreenInWindow() { return S().initialized && S().direct; }

void KitPushWindowChange(KitWindowChange change) {
    SystemState& s = S();
    if (!s.window) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(s.window);
    switch (change) {
        case KitWindowChange::Minimised: e.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
        case KitWindowChange::Restored: e.window.event = SDL_WINDOWEVENT_RESTORED; break;
        case KitWindowChange::Maximised: e.window.event = SDL_WINDOWEVENT_MAXIMIZED; break;
        case KitWindowChange::Hidden: e.window.event = SDL_WINDOWEVENT_HIDDEN; break;
        case KitWindowChange::Shown: e.window.event = SDL_WINDOWEVENT_SHOWN; break;
        case KitWindowChange::Exposed: e.window.event = SDL_WINDOWEVENT_EXPOSED; break;
        case KitWindowChange::FocusGained: e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
        case KitWindowChange::Closed: e.window.event = SDL_WINDOWEVENT_CLOSE; break;
        case KitWindowChange::Quit: e.type = SDL_QUIT; break;
    }
    SDL_PushEvent(&e);
}
bool KitWindowUnseen() { return Unseen(); }
void KitResizeWindow(int w, int h) {
    if (S().window) SDL_SetWindowSize(S().window, w, h);
}
void KitPretendDrawableScale(int scale) { S().pretendScale = scale; }
KitPlacement KitScreenPlacement() {
    const kit_internal::PresentRect r = kit_internal::CurrentPresentRect();
    return KitPlacement{r.x, r.y, r.w, r.h, r.drawableW, r.drawableH, r.windowW, r.windowH};
}
void KitPutMouseInWindow(int x, int y) {
    if (S().window) SDL_WarpMouseInWindow(S().window, x, y);
}
int KitTakeGlErrors() {
    if (!S().initialized) return 0;
    int n = 0;
    while (glGetError() != GL_NO_ERROR && n < 1000) ++n;
    return n;
}
int KitScreenTargetsMade() { return S().targetsMade; }
long long KitSkippedScreenDraws() { return S().skippedDraws; }
int KitUntrueScreenReads() { return S().untrueReads; }

void KitReadScreen(std::uint32_t* out) {
    SystemState& s = S();
    if (!s.initialized || !out) return;
    kit_internal::Flush2D();
    kit_internal::NoteScreenRead(s.backBuffer);
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.backBuffer.fbo);
    std::string rgba(static_cast<size_t>(s.width) * s.height * 4, '\0');
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int y = 0; y < s.height; ++y) {
        const int row = s.backBuffer.bottomUp ? s.height - 1 - y : y;
        for (int x = 0; x < s.width; ++x) {
            auto p = reinterpret_cast<const unsigned char*>(rgba.data()) + (static_cast<size_t>(row) * s.width + x) * 4;
            out[static_cast<size_t>(y) * s.width + x] =
                (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        }
    }
    kit_internal::BindCurrentTarget();
}

std::uint32_t KitReadScreenPixel(int x, int y) {
    SystemState& s = S();
    if (!s.initialized || x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    kit_internal::Flush2D();
    kit_internal::NoteScreenRead(s.backBuffer);
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.backBuffer.fbo);
    unsigned char p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, kit_internal::GlRowOf(s.backBuffer, y, 1), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    kit_internal::BindCurrentTarget();
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}
