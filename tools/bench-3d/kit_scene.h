#pragma once
// bench-3d's scene drawn through the kit: a 50,000-triangle stage, ten skinned and animated
// characters, the shadow pass and fog. The tests that check its pictures draw it too.
#include <filesystem>
#include <string>

#include "../bench-collision/stage_fixture.h"
#include "platform/kit_3d.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/kit_system.h"
#include "platform/kit_test.h"

namespace bench_scene {

struct KitScene {
    int stage = -1;
    int characters[10] = {};
    int motion[10] = {};
    int shadow = -1;
};

inline constexpr int KitSceneStageCols = 177, KitSceneStageRows = 142;

// Writes the scene's models under `folder` (the game folder is set to it), loads them and
// sets the light, the shadow map and the fog; false when a model does not load.
inline bool SetUpKitScene(const std::filesystem::path& folder, KitScene& scene) {
    std::filesystem::create_directories(folder);
    if (!WriteText((folder / "stage.mqo").string(), MakeTerrainMqo(KitSceneStageCols, KitSceneStageRows, 40000.0f)) ||
        !WriteText((folder / "chara.x").string(), MakeSkinnedCharacterX(24, 40, 12)))
        return false;
    SetGameFolder(folder.string().c_str());
    scene.stage = LoadModelFile(".\\stage.mqo");
    if (scene.stage < 0) return false;
    for (int i = 0; i < 10; ++i) {
        scene.characters[i] = LoadModelFile(".\\chara.x");
        if (scene.characters[i] < 0) return false;
        SetModelPosition(scene.characters[i], Vec3{-1200.0f + 260.0f * i, 350.0f, 600.0f + 90.0f * (i % 3)});
        scene.motion[i] = AttachModelAnim(scene.characters[i], 0, -1, 1);
    }
    scene.shadow = CreateShadowMap(2048, 2048);
    SetShadowMapLightDirection(scene.shadow, Vec3{0.25f, -0.5f, 0.25f});
    SetShadowMapArea(scene.shadow, Vec3{-5096, -1, -5096}, Vec3{5096, 5096, 5096});
    SetFogColor(120, 130, 160);
    SetFogRange(2000, 35000);
    SetBackgroundColor(120, 130, 160);
    SetCameraNearFar(50, 60000);
    SetCameraPerspective(1.0472f);
    return true;
}

// The camera and the characters' poses of frame n.
inline void PoseKitScene(const KitScene& scene, int n) {
    SetCameraPositionAndTarget(Vec3{0, 1400, -2600}, Vec3{0, 300, 600});
    for (int i = 0; i < 10; ++i)
        SetModelAnimTime(scene.characters[i], scene.motion[i], static_cast<float>((n + i * 7) % 60));
}

// Frame n through the kit, into the back buffer (not flipped).
inline void DrawKitScene(const KitScene& scene, int n) {
    SetDrawScreen(BackBufferScreen);
    ClearDrawScreen();
    PoseKitScene(scene, n);
    SetFogEnabled(0);
    BeginShadowMapDraw(scene.shadow);
    DrawModel(scene.stage);
    for (int c : scene.characters) DrawModel(c);
    EndShadowMapDraw();
    SetFogEnabled(1);
    SetUseShadowMap(0, scene.shadow);
    DrawModel(scene.stage);
    SetUseShadowMap(0, -1);
    for (int c : scene.characters) DrawModel(c);
}

}  // namespace bench_scene
