// Runs the title screen headless on the real clock for a few seconds and prints what the
// frame loop costs while it waits: the CPU the process and its main thread spend (as a share
// of one core) and the spread of the frame-to-frame interval against the 15 ms pace.
//
// The loop is the game's own, built from the same pieces as RunFrameLoop (the loop test, the
// pacing test, the frame); --spin waits the way the loop once did, yielding between pacing
// tests, so both can be measured in one run. The game folder is empty unless --data-dir names
// one: every asset then stays -1 and the title page still runs. --minimised measures the same
// loop with the window minimised after the warm-up, as a desktop says it: SDL's window event
// (the offscreen driver does not minimise a window itself, so the event is pushed).
//
//   bench-pacing [--seconds S] [--spin] [--minimised] [--data-dir DIR]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

#include "game/frame_loop.h"
#include "platform/kit.h"

namespace {

struct Options {
    double seconds = 5.0;
    bool spin = false;
    bool minimised = false;
    std::string dataDir;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--spin") {
            o.spin = true;
        } else if (a == "--minimised") {
            o.minimised = true;
        } else if (a == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            o.seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(o.seconds > 0.0 && o.seconds < 3600.0)) return false;
        } else if (a == "--data-dir" && i + 1 < argc) {
            o.dataDir = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// Ends the loop from SDL's timer thread, as a window close would.
Uint32 PushQuit(Uint32, void*) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    return 0;
}

// Minimises the game's window: asks the driver, and sends the event a desktop sends when the
// driver does not. Says which on standard output.
void MinimiseWindow() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_MinimizeWindow(window);
    SDL_PumpEvents();
    const bool driverDid = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
    if (!driverDid) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_MINIMIZED;
        e.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&e);
    }
    std::printf("window: minimised (%s)\n", driverDid ? "by the video driver" : "the window event pushed");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: bench-pacing [--seconds S] [--spin] [--minimised] [--data-dir DIR]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::path folder = options.dataDir;
    const bool ownFolder = folder.empty();
    std::error_code ec;
    if (ownFolder) {
        folder = std::filesystem::temp_directory_path() / ("kelvane-bench-pacing-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder, ec);
    }
    SetGameFolder(folder.string().c_str());
    SetSaveFolder(folder.string().c_str());
    if (RunStartup() != 0) {
        std::fprintf(stderr, "the game could not start\n");
        return 1;
    }
    // A second of frames first, so that start-up work is not charged to the wait.
    for (int n = 0; n < 60;) {
        if (TryStartFrame()) {
            RunOneFrame();
            ++n;
        }
    }

    if (options.minimised) MinimiseWindow();
    std::vector<double> starts;
    starts.reserve(static_cast<std::size_t>(options.seconds * 100) + 16);
    SDL_AddTimer(static_cast<Uint32>(options.seconds * 1000.0), PushQuit, nullptr);
    const auto wall0 = std::chrono::steady_clock::now();
    const double process0 = ProcessCpuSeconds(), thread0 = ThreadCpuSeconds();
    while (!FrameLoopShouldEnd()) {
        if (!TryStartFrame()) {
            if (options.spin) {
                std::this_thread::yield();
            } else {
                WaitForNextFrame();
            }
            continue;
        }
        starts.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count());
        RunOneFrame();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double process = ProcessCpuSeconds() - process0, thread = ThreadCpuSeconds() - thread0;
    RunShutdown();
    if (ownFolder) std::filesystem::remove_all(folder, ec);

    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
    if (gaps.empty()) {
        std::fprintf(stderr, "no frames ran\n");
        return 1;
    }
    double sum = 0.0;
    for (double g : gaps) sum += g;
    const double mean = sum / gaps.size();
    double var = 0.0;
    for (double g : gaps) var += (g - mean) * (g - mean);
    const double stddev = std::sqrt(var / gaps.size());
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) { return sorted[static_cast<std::size_t>(q * (sorted.size() - 1))]; };
    std::printf("wait: %s  frames: %zu in %.2f s\n", options.spin ? "spin (yield)" : "sleep then poll",
                starts.size(), wall);
    std::printf("cpu: process %.1f %% of a core, main thread %.1f %%\n", 100.0 * process / wall,
                100.0 * thread / wall);
    std::printf("interval ms: mean %.3f  sd %.3f  min %.3f  p1 %.3f  p99 %.3f  max %.3f\n", mean, stddev,
                sorted.front(), at(0.01), at(0.99), sorted.back());
    return 0;
}
