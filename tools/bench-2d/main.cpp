// Draws one fixed 2D workload through the kit and through SDL's own 2D renderer, headless,
// and prints the frames per second of each and their ratio.
//
// Workload per frame: 2,000 sprite cells with alpha from one sheet and 100 text lines;
// 300 frames, drawn in turns of up to ten rounds by each side. Both draw at 800 x 600 and
// present every frame. Usage: bench-2d [--image-alpha-unknown] [frames]; the switch makes the
// kit draw pictures with their alpha everywhere, not only where it is above 0 (to compare).
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_test.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kLines = 100;
constexpr int kCells = 16;  // a 4 x 4 sheet of 64 x 64 cells
constexpr int kCell = 64;
// The characters of the text lines; every one takes the same space (fixed advances).
const char* const kAlphabet = "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ:御札念じるロード中";

struct Sprite {
    int x, y, cell;
};

std::vector<Sprite> MakeSprites() {
    std::vector<Sprite> s(kSprites);
    std::uint32_t seed = 12345;
    auto next = [&] { seed = seed * 1664525u + 1013904223u; return seed >> 8; };
    for (auto& p : s) {
        p.x = static_cast<int>(next() % 800) - 32;
        p.y = static_cast<int>(next() % 600) - 32;
        p.cell = static_cast<int>(next() % kCells);
    }
    return s;
}

// Each line is a run of alphabet characters (their indexes).
std::vector<std::vector<int>> MakeLines(int alphabetSize) {
    std::vector<std::vector<int>> lines(kLines);
    for (int i = 0; i < kLines; ++i) {
        for (int k = 0; k < 32; ++k) lines[i].push_back((i * 7 + k * 3) % alphabetSize);
    }
    return lines;
}

// The UTF-8 characters of the alphabet, with their Shift-JIS byte offsets and widths.
struct Glyphs {
    std::vector<std::string> text;
    std::vector<int> offset, bytes;
};
Glyphs SplitAlphabet() {
    Glyphs g;
    const char* p = kAlphabet;
    int at = 0;
    while (*p) {
        const char* start = p++;
        while ((static_cast<unsigned char>(*p) & 0xC0) == 0x80) ++p;
        std::string ch(start, p);
        int b = SjisByteLength(ch);
        g.text.push_back(ch);
        g.offset.push_back(at);
        g.bytes.push_back(b);
        at += b;
    }
    return g;
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// CPU time of the whole process (every rasterizer thread too): the work done, whatever else
// the machine is busy with.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    const bool alphaUnknown = argc > 1 && std::string(argv[1]) == "--image-alpha-unknown";
    const int given = alphaUnknown ? 2 : 1;
    int frames = argc > given ? std::max(1, std::atoi(argv[given])) : 300;
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Keep the GL driver mapped after SDL closes it, so a sanitizer build can name what it keeps.
    for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kelvane-bench-2d-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    SetGameFolder(folder.c_str());

    std::vector<Sprite> sprites = MakeSprites();
    Glyphs glyphs = SplitAlphabet();
    std::vector<std::vector<int>> lines = MakeLines(static_cast<int>(glyphs.text.size()));
    std::vector<std::string> lineText(kLines);
    for (int i = 0; i < kLines; ++i) {
        for (int c : lines[i]) lineText[i] += glyphs.text[c];
    }

    // ---- the kit ----
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    if (InitializeLibrary() != 0) {
        std::fprintf(stderr, "bench-2d: the kit could not start\n");
        return 1;
    }
    if (alphaUnknown) KitUseImageAlphaFacts(false);
    // The sheet: nested squares on black (black is transparent), saved as PNG, loaded as cells.
    SetCreateDrawableImages(1);
    int sheetScreen = MakeImage(kCell * 4, kCell * 4);
    SetCreateDrawableImages(0);
    SetDrawScreen(sheetScreen);
    SetBackgroundColor(0, 0, 0);
    ClearDrawScreen();
    for (int c = 0; c < kCells; ++c) {
        int x0 = (c % 4) * kCell, y0 = (c / 4) * kCell;
        for (int r = 30; r > 0; r -= 3) {
            DrawRectangle(x0 + 32 - r, y0 + 32 - r, x0 + 32 + r, y0 + 32 + r,
                          GetColorCode(40 + c * 12, 255 - r * 6, 80 + r * 5), 1);
        }
    }
    int capture = CreateSoftImage(kCell * 4, kCell * 4);
    CaptureScreenToSoftImage(0, 0, kCell * 4, kCell * 4, capture);
    SetDrawScreen(BackBufferScreen);
    DeleteImage(sheetScreen);
    SaveSoftImagePng(".\\sheet.png", capture, 1);
    int cells[kCells];
    if (LoadImageFileDivided(".\\sheet.png", kCells, 4, 4, kCell, kCell, cells) != 0) {
        std::fprintf(stderr, "bench-2d: the sheet did not load\n");
        return 1;
    }

    // The alphabet drawn once, for the SDL side's glyph sheet.
    ClearDrawScreen();
    DrawText(0, 0, kAlphabet, GetColorCode(255, 255, 255));
    int alphabetWidth = GetTextWidth(kAlphabet);
    int glyphSoft = CreateSoftImage(alphabetWidth, 16);
    CaptureScreenToSoftImage(0, 0, alphabetWidth, 16, glyphSoft);
    SaveSoftImagePng(".\\glyphs.png", glyphSoft, 1);

    SDL_Window* kitWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext kitContext = SDL_GL_GetCurrentContext();

    // ---- SDL's renderer, same pictures, same quads, its own window of the same size ----
    // (with SDL's own default window attributes, not the kit's)
    SDL_GL_ResetAttributes();
    SDL_Window* window = SDL_CreateWindow("bench-2d", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bench-2d: no SDL renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    auto textureOf = [&](int soft) {
        int w = 0, h = 0;
        GetSoftImageSize(soft, &w, &h);
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t p = GetSoftImagePixel(soft, x, y);
                bool black = (p & 0xFFFFFF) == 0;  // the kit keys black out; do the same
                argb[static_cast<std::size_t>(y) * w + x] = black ? 0 : p;
            }
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* sheet = textureOf(capture);
    SDL_Texture* glyphTexture = textureOf(glyphSoft);
    SDL_SetTextureColorMod(glyphTexture, 255, 255, 100);

    auto kitFrame = [&](int f) {
        ProcessWindowMessages();
        SetDrawScreen(BackBufferScreen);
        ClearDrawScreen();
        SetBlendMode(BlendAlpha, 200);
        for (const Sprite& s : sprites) DrawImage(s.x + f % 7, s.y, cells[s.cell], 1);
        SetBlendMode(BlendNone, 255);
        for (int i = 0; i < kLines; ++i) {
            DrawText(8 + (i % 3) * 40, (i * 6) % 600, lineText[i].c_str(), GetColorCode(255, 255, 100));
        }
        FlipScreen();
    };
    auto sdlFrame = [&](int f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureAlphaMod(sheet, 200);
        for (const Sprite& s : sprites) {
            SDL_Rect src{(s.cell % 4) * kCell, (s.cell / 4) * kCell, kCell, kCell};
            SDL_Rect dst{s.x + f % 7, s.y, kCell, kCell};
            SDL_RenderCopy(renderer, sheet, &src, &dst);
        }
        for (int i = 0; i < kLines; ++i) {
            int x = 8 + (i % 3) * 40, y = (i * 6) % 600;
            for (int c : lines[i]) {
                int w = glyphs.bytes[c] * 9;
                SDL_Rect src{glyphs.offset[c] * 9, 0, w, 16};
                SDL_Rect dst{x, y, w, 16};
                SDL_RenderCopy(renderer, glyphTexture, &src, &dst);
                x += w;
            }
        }
        SDL_RenderPresent(renderer);
    };
    SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    auto sdlWait = [&] {
        SDL_Rect px{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &px, SDL_PIXELFORMAT_ARGB8888, one->pixels, one->pitch);
    };

    // The two take turns in short rounds, so that both meet the same load from the rest of
    // the machine; each round ends when its last frame is done.
    const int rounds = std::max(1, std::min(10, frames / 10));
    double kitSeconds = 0, sdlSeconds = 0, kitCpu = 0, sdlCpu = 0;
    std::vector<double> kitRound, sdlRound;
    int done = 0;
    for (int r = 0; r < rounds; ++r) {
        int n = (frames - done) / (rounds - r);
        SDL_GL_MakeCurrent(kitWindow, kitContext);
        auto t0 = std::chrono::steady_clock::now();
        double c0 = CpuSeconds();
        for (int f = done; f < done + n; ++f) kitFrame(f);
        ProcessWindowMessages();   // the last frame is shown
        KitReadScreenPixel(0, 0);  // and waited for
        double c1 = CpuSeconds();
        auto t1 = std::chrono::steady_clock::now();
        for (int f = done; f < done + n; ++f) sdlFrame(f);
        sdlWait();
        double c2 = CpuSeconds();
        auto t2 = std::chrono::steady_clock::now();
        kitSeconds += Seconds(t0, t1);
        sdlSeconds += Seconds(t1, t2);
        kitCpu += c1 - c0;
        sdlCpu += c2 - c1;
        kitRound.push_back(n / Seconds(t0, t1));
        sdlRound.push_back(n / Seconds(t1, t2));
        done += n;
    }
    SDL_FreeSurface(one);
    SDL_DestroyTexture(sheet);
    SDL_DestroyTexture(glyphTexture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_GL_MakeCurrent(kitWindow, kitContext);
    ShutdownLibrary();
    DeleteAllSoftImages();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    double kitFps = frames / kitSeconds, sdlFps = frames / sdlSeconds;
    std::printf("workload: %d sprites with alpha + %d text lines a frame, %d frames\n", kSprites, kLines, frames);
    std::printf("kit:          %8.1f frames/s  %7.2f ms CPU a frame\n", kitFps, kitCpu * 1000.0 / frames);
    std::printf("SDL (%s): %8.1f frames/s  %7.2f ms CPU a frame\n", info.name ? info.name : "?", sdlFps,
                sdlCpu * 1000.0 / frames);
    std::printf("median of %d rounds: kit %.1f, SDL %.1f frames/s\n", rounds, median(kitRound), median(sdlRound));
    std::printf("ratio kit/SDL: %.2f %s\n", kitFps / sdlFps, kitFps >= sdlFps ? "(goal met)" : "(below goal)");
    return 0;
}
