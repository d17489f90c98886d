#pragma once
// What the game does with a loaded model, asked of a model a fuzz target loaded: its frames,
// meshes and materials, a motion, the polygon list, collision, and one drawn frame.
#include "platform/kit.h"

inline void UseLoadedModel(int model) {
    if (model < 0) return;
    const int frames = GetModelFrameCount(model);
    for (int f = 0; f < frames && f < 64; ++f) {
        GetModelFrameName(model, f);
        GetModelFrameParent(model, f);
        GetModelFrameMatrix(model, f);
    }
    const int meshes = GetModelMeshCount(model);
    for (int m = 0; m < meshes && m < 64; ++m) {
        GetModelMeshBoundsCorner(model, m, 0);
        GetModelMeshBoundsCorner(model, m, 1);
    }
    const int materials = GetModelMaterialCount(model);
    for (int m = 0; m < materials && m < 64; ++m) {
        GetModelMaterialName(model, m);
        GetModelMaterialDiffuseTexture(model, m);
    }
    if (GetModelAnimCount(model) > 0) {
        const int attach = AttachModelAnim(model, 0);
        SetModelAnimTime(model, attach, GetModelAnimTotalTime(model, attach) * 0.5f);
    }
    SetupModelReferenceMesh(model, -1, 1);
    GetModelReferenceMesh(model, -1, 1);
    FreeModelReferenceMesh(model, -1, 1);
    SetupModelCollision(model, -1, 8, 4, 8);
    CollideModelWithLine(model, -1, Vec3{0.0f, 1000.0f, 0.0f}, Vec3{0.0f, -1000.0f, 0.0f});
    CollisionResultList hits = CollideModelWithSphere(model, -1, Vec3{0.0f, 0.0f, 0.0f}, 100.0f);
    FreeCollisionResultList(&hits);
    SetDrawScreen(BackBufferScreen);
    ClearDrawScreen();
    SetCameraPositionAndTarget(Vec3{0.0f, 200.0f, -600.0f}, Vec3{0.0f, 0.0f, 0.0f});
    DrawModel(model);
    FlipScreen();
    DeleteModel(model);
}
