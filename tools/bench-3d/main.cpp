// Renders a fixed scene headless at 800 x 600 and prints milliseconds per frame: a
// 50,000-triangle stage, ten skinned and animated characters, the shadow pass and fog.
//
// The same scene is drawn two ways in the same run, frames of each in turn: through the kit,
// and through a minimal direct OpenGL path beside it (direct_path.cpp) that takes the kit's
// loaded meshes and poses but draws them itself, one draw per mesh, with shaders that do the
// same per-vertex and per-pixel work (the skinning on the CPU as the kit does it, the light,
// the shadow lookup and the fog). That path is what the driver costs; the ratio is the kit's
// overhead on top of it. A third side draws through the kit with its savings off (every mesh
// whole, the whole shadow map), so that the kit's own cost per draw shows on the same
// triangles as the direct path's.
//
// Each round draws three frames of each side, the sides in an order that turns from round to
// round, and times them on the wall clock and on the main thread's CPU clock. The ratios are taken
// round by round, so that the machine's load, which changes from second to second when it is
// shared, weighs on both sides of a ratio alike; their median is the figure, and their
// quartiles show how steady it was. Usage: bench-3d [rounds]
//
// bench-3d --hashes [frames] draws the kit's frames 0 to frames-1 (60 unless given) and prints
// a hash of each picture instead: a saving of the renderer must leave them all as they were.
// --always-blend (first) makes every draw blend, those whose alpha is 1 too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>

#include "../bench-frame/screen_hash.h"
#include "kit_scene.h"
#include "direct_path.h"
#include "platform/kit_3d.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/kit_system.h"
#include "platform/kit_test.h"

namespace {

// The value below which the fraction `q` of `v` lies (linear between neighbours).
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const std::size_t i = static_cast<std::size_t>(at);
    const double f = at - static_cast<double>(i);
    return i + 1 < v.size() ? v[i] * (1 - f) + v[i + 1] * f : v[i];
}
double Median(const std::vector<double>& v) { return Quantile(v, 0.5); }

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bench_scene;
    int rounds = 40;
    const bool alwaysBlend = argc > 1 && std::string(argv[1]) == "--always-blend";
    if (alwaysBlend) KitDrawOpaqueUnblended(false);
    const int given = alwaysBlend ? 2 : 1;
    const bool hashes = argc > given && std::string(argv[given]) == "--hashes";
    const int first = given + (hashes ? 1 : 0);
    if (argc > first) rounds = std::clamp(std::atoi(argv[first]), 1, 1000);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvane-bench-3d";
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    if (InitializeLibrary() != 0) { std::printf("no GL\n"); return 1; }
    KitScene kit;
    if (!SetUpKitScene(folder, kit)) { std::printf("models failed to load\n"); return 1; }
    const int stage = kit.stage, shadow = kit.shadow;
    const int* characters = kit.characters;
    if (hashes) {
        for (int n = 0; n < rounds; ++n) {
            DrawKitScene(kit, n);
            std::printf("frame %d hash %016llx\n", n, static_cast<unsigned long long>(ScreenHash()));
            FlipScreen();
        }
        ShutdownLibrary();
        std::filesystem::remove_all(folder);
        return 0;
    }
    auto pose = [&](int n) { PoseKitScene(kit, n); };
    auto kitFrame = [&](int n) {
        DrawKitScene(kit, n);
        KitReadScreenPixel(400, 300);   // waits for the frame to be finished
        FlipScreen();
    };

    DirectScene scene;
    scene.stage = stage;
    for (int i = 0; i < 10; ++i) scene.characters.push_back(characters[i]);
    scene.shadowMap = shadow;
    scene.shadowSize = 2048;
    scene.fogColor = {120 / 255.0f, 130 / 255.0f, 160 / 255.0f};
    scene.fogStart = 2000;
    scene.fogEnd = 35000;
    if (!DirectPathInit(scene)) { std::printf("the direct path could not be set up\n"); return 1; }
    auto directFrame = [&](int n, bool show = true) {
        pose(n);
        DirectPathFrame(scene, show);
    };

    // Both pictures of one frame, as a check that the two paths draw the same scene.
    std::vector<std::uint32_t> kitPicture(800 * 600), directPicture(800 * 600);
    kitFrame(3);
    FlipScreen();
    kitFrame(3);
    KitReadScreen(kitPicture.data());
    directFrame(3, false);
    DirectPathReadPicture(directPicture.data());
    int differing = 0, maxDelta = 0;
    for (std::size_t p = 0; p < kitPicture.size(); ++p) {
        int worst = 0;
        for (int s = 0; s < 24; s += 8)
            worst = std::max(worst, std::abs(static_cast<int>((kitPicture[p] >> s) & 255) - static_cast<int>((directPicture[p] >> s) & 255)));
        if (worst > 2) ++differing;
        maxDelta = std::max(maxDelta, worst);
    }

    // The kit with its savings off: every mesh whole, the whole shadow map.
    auto plainKitFrame = [&](int n) {
        KitCullMeshChunks(false);
        KitClipShadowPass(false);
        kitFrame(n);
        KitCullMeshChunks(true);
        KitClipShadowPass(true);
    };
    for (int n = 0; n < 5; ++n) { kitFrame(n); plainKitFrame(n); directFrame(n); }   // warm-up (buffers, shaders)
    constexpr int Sides = 3;   // the kit, the kit with its savings off, the direct path
    constexpr int FramesPerRound = 3;
    std::vector<double> wall[Sides], cpu[Sides], ratio[Sides - 1], cpuRatio[Sides - 1];
    const double loadBefore = LoadAverage();
    for (int r = 0; r < rounds; ++r) {
        double roundWall[Sides] = {}, roundCpu[Sides] = {};
        for (int k = 0; k < Sides; ++k) {
            const int side = (r + (r % 2 ? Sides - 1 - k : k)) % Sides;
            const double c0 = ThreadCpuMs();
            const auto t0 = std::chrono::steady_clock::now();
            for (int f = 0; f < FramesPerRound; ++f) {
                const int n = r * FramesPerRound + f;
                if (side == 0) kitFrame(n);
                else if (side == 1) plainKitFrame(n);
                else directFrame(n);
            }
            const auto t1 = std::chrono::steady_clock::now();
            roundWall[side] = std::chrono::duration<double, std::milli>(t1 - t0).count() / FramesPerRound;
            roundCpu[side] = (ThreadCpuMs() - c0) / FramesPerRound;
        }
        for (int side = 0; side < Sides; ++side) {
            wall[side].push_back(roundWall[side]);
            cpu[side].push_back(roundCpu[side]);
        }
        for (int side = 0; side + 1 < Sides; ++side) {
            if (roundWall[2] > 0) ratio[side].push_back(roundWall[side] / roundWall[2]);
            if (roundCpu[2] > 0) cpuRatio[side].push_back(roundCpu[side] / roundCpu[2]);
        }
    }
    const double loadAfter = LoadAverage();
    std::printf("stage triangles: %d, characters: 10 x %d skinned triangles (%d vertices each)\n",
                KitSceneStageCols * KitSceneStageRows * 2,
                24 * 40 * 2, DirectPathVertexCount(characters[0]));
    std::printf("the stage is cut into %d runs of triangles for culling\n", KitModelCullingRuns(stage));
    std::printf("pictures of the two paths: %d of %d pixels differ by more than 2 (largest difference %d)\n",
                differing, 800 * 600, maxDelta);
    std::printf("machine load (1-minute average): %.1f before, %.1f after; %d rounds of %d frames a side\n",
                loadBefore, loadAfter, rounds, FramesPerRound);
    const char* const names[Sides] = {"kit", "kit, savings off", "direct"};
    for (int side = 0; side < Sides; ++side)
        std::printf("%-17s %6.2f ms a frame (quartiles %.2f-%.2f), main thread CPU %5.2f ms\n", names[side],
                    Median(wall[side]), Quantile(wall[side], 0.25), Quantile(wall[side], 0.75), Median(cpu[side]));
    for (int side = 0; side + 1 < Sides; ++side)
        std::printf("%s / direct: %.3f (median of the rounds' ratios; quartiles %.3f-%.3f, range %.3f-%.3f); "
                    "main thread CPU %.3f\n",
                    names[side], Median(ratio[side]), Quantile(ratio[side], 0.25), Quantile(ratio[side], 0.75),
                    Quantile(ratio[side], 0.0), Quantile(ratio[side], 1.0), Median(cpuRatio[side]));
    DirectPathShutdown(scene);
    ShutdownLibrary();
    std::filesystem::remove_all(folder);
    return 0;
}
