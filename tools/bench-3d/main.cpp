// Renders a fixed scene headless at 800 x 600 and prints milliseconds per frame: a
// 50,000-triangle stage, ten skinned and animated characters, the shadow pass and fog.
//
// The same scene is drawn two ways, in alternating rounds of the same run: through the kit,
// and through a minimal direct OpenGL path beside it (direct_path.cpp) that takes the kit's
// loaded meshes and poses but draws them itself, one draw per mesh, with shaders that do the
// same per-vertex and per-pixel work (the skinning on the CPU as the kit does it, the light,
// the shadow lookup and the fog). That path is what the driver costs; the ratio is the kit's
// overhead on top of it. Usage: bench-3d [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "../bench-collision/stage_fixture.h"
#include "direct_path.h"
#include "platform/kit_3d.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/kit_system.h"
#include "platform/kit_test.h"

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]));
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 10;
    if (argc > 1) rounds = std::clamp(std::atoi(argv[1]), 1, 100);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvane-bench-3d";
    std::filesystem::create_directories(folder);
    if (!WriteText((folder / "stage.mqo").string(), MakeTerrainMqo(177, 142, 40000.0f)) ||
        !WriteText((folder / "chara.x").string(), MakeSkinnedCharacterX(24, 40, 12)))
        return 1;
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    if (InitializeLibrary() != 0) { std::printf("no GL\n"); return 1; }
    SetGameFolder(folder.string().c_str());
    const int stage = LoadModelFile(".\\stage.mqo");
    int characters[10];
    int motion[10];
    for (int i = 0; i < 10; ++i) {
        characters[i] = LoadModelFile(".\\chara.x");
        if (characters[i] < 0 || stage < 0) { std::printf("models failed to load\n"); return 1; }
        SetModelPosition(characters[i], Vec3{-1200.0f + 260.0f * i, 350.0f, 600.0f + 90.0f * (i % 3)});
        motion[i] = AttachModelAnim(characters[i], 0, -1, 1);
    }
    const int shadow = CreateShadowMap(2048, 2048);
    SetShadowMapLightDirection(shadow, Vec3{0.25f, -0.5f, 0.25f});
    SetShadowMapArea(shadow, Vec3{-5096, -1, -5096}, Vec3{5096, 5096, 5096});
    SetFogColor(120, 130, 160);
    SetFogRange(2000, 35000);
    SetBackgroundColor(120, 130, 160);
    SetCameraNearFar(50, 60000);
    SetCameraPerspective(1.0472f);

    auto pose = [&](int n) {
        SetCameraPositionAndTarget(Vec3{0, 1400, -2600}, Vec3{0, 300, 600});
        for (int i = 0; i < 10; ++i) SetModelAnimTime(characters[i], motion[i], static_cast<float>((n + i * 7) % 60));
    };
    auto kitFrame = [&](int n) {
        SetDrawScreen(BackBufferScreen);
        ClearDrawScreen();
        pose(n);
        SetFogEnabled(0);
        BeginShadowMapDraw(shadow);
        DrawModel(stage);
        for (int c : characters) DrawModel(c);
        EndShadowMapDraw();
        SetFogEnabled(1);
        SetUseShadowMap(0, shadow);
        DrawModel(stage);
        SetUseShadowMap(0, -1);
        for (int c : characters) DrawModel(c);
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

    for (int n = 0; n < 5; ++n) { kitFrame(n); directFrame(n); }   // warm-up (buffers, shaders)
    constexpr int FramesPerRound = 10;
    std::vector<double> kitRounds, directRounds;
    for (int r = 0; r < rounds; ++r) {
        for (int side = 0; side < 2; ++side) {
            const bool kitSide = (side == 0) == (r % 2 == 0);
            const auto t0 = std::chrono::steady_clock::now();
            for (int n = 0; n < FramesPerRound; ++n) {
                if (kitSide) kitFrame(r * FramesPerRound + n);
                else directFrame(r * FramesPerRound + n);
            }
            const auto t1 = std::chrono::steady_clock::now();
            const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / FramesPerRound;
            (kitSide ? kitRounds : directRounds).push_back(ms);
        }
    }
    const double kitMs = Median(kitRounds), directMs = Median(directRounds);
    // The ratio of each pair of neighbouring rounds, so that a change in the machine's load
    // between rounds weighs little.
    std::vector<double> ratios;
    for (std::size_t r = 0; r < kitRounds.size() && r < directRounds.size(); ++r)
        if (directRounds[r] > 0) ratios.push_back(kitRounds[r] / directRounds[r]);
    std::printf("stage triangles: %d, characters: 10 x %d skinned triangles (%d vertices each)\n", 177 * 142 * 2,
                24 * 40 * 2, DirectPathVertexCount(characters[0]));
    std::printf("pictures of the two paths: %d of %d pixels differ by more than 2 (largest difference %d)\n",
                differing, 800 * 600, maxDelta);
    std::printf("kit:    %.2f ms per frame (800 x 600, shadow pass, fog), median of %d rounds of %d frames\n", kitMs,
                rounds, FramesPerRound);
    std::printf("direct: %.2f ms per frame (plain OpenGL, one draw per mesh), rounds alternating\n", directMs);
    std::printf("kit / direct: %.3f (median of the %zu round pairs' ratios)\n", Median(ratios), ratios.size());
    DirectPathShutdown(scene);
    ShutdownLibrary();
    std::filesystem::remove_all(folder);
    return 0;
}
