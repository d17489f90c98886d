// Renders a fixed scene headless at 800 x 600 and prints milliseconds per frame: a
// 50,000-triangle stage, ten skinned and animated characters, the shadow pass and fog.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "../bench-collision/stage_fixture.h"
#include "platform/kit_3d.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/kit_system.h"
#include "platform/kit_test.h"

int main() {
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

    auto frame = [&](int n) {
        SetDrawScreen(BackBufferScreen);
        ClearDrawScreen();
        SetCameraPositionAndTarget(Vec3{0, 1400, -2600}, Vec3{0, 300, 600});
        for (int i = 0; i < 10; ++i) SetModelAnimTime(characters[i], motion[i], static_cast<float>((n + i * 7) % 60));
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
    for (int n = 0; n < 5; ++n) frame(n);   // warm-up (buffers, shaders)
    constexpr int Frames = 60;
    const auto t0 = std::chrono::steady_clock::now();
    for (int n = 0; n < Frames; ++n) frame(n);
    const auto t1 = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / Frames;
    std::printf("stage triangles: %d, characters: 10 x %d skinned triangles\n", 177 * 142 * 2, 24 * 40 * 2);
    std::printf("%.2f ms per frame (800 x 600, shadow pass, fog), %d frames\n", ms, Frames);
    ShutdownLibrary();
    std::filesystem::remove_all(folder);
    return 0;
}
