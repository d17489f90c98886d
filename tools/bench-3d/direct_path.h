#pragma once
// The direct OpenGL path of bench-3d: the kit's loaded models drawn without the kit, one draw
// per mesh, with the same work per vertex and per pixel, into the kit's back buffer.
#include <cstdint>
#include <vector>

#include "platform/kit_types.h"

struct DirectMesh;

struct DirectScene {
    int stage = -1;
    std::vector<int> characters;
    int shadowMap = -1;              // the kit's map, for its light box and direction
    int shadowSize = 2048;
    ColorF fogColor{};
    float fogStart = 0, fogEnd = 1;
    std::vector<DirectMesh*> meshes;
    unsigned shadowTexture = 0, shadowFbo = 0;
    unsigned mainProgram[2] = {0, 0}, depthProgram = 0;   // main: without, with the shadow
};

bool DirectPathInit(DirectScene& scene);
// One frame: the shadow pass, the main pass, the wait for the finished picture, the swap
// (without `show`, the picture stays in the back buffer to be read).
void DirectPathFrame(DirectScene& scene, bool show = true);
// The picture of the last frame, as KitReadScreen gives it.
void DirectPathReadPicture(std::uint32_t* out);
int DirectPathVertexCount(int model);
void DirectPathShutdown(DirectScene& scene);
