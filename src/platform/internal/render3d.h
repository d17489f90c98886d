#pragma once
// Internal to the kit: the 3D renderer's shared state (camera, lights, fog, shadow maps) and
// the entry points the model drawing uses.
#include <epoxy/gl.h>

#include <array>

#include "platform/kit_types.h"

namespace kit_internal {

struct Camera3D {
    Vec3 eye{0, 0, -1000};
    Vec3 target{0, 0, 0};
    float fovY = 1.0471976f;
    bool orthographic = false;
    float orthoHeight = 1000.0f;
    float nearZ = 50.0f;
    float farZ = 60000.0f;
};

constexpr int MaxLights = 8;
struct LightArrays {
    std::array<bool, MaxLights> used{};
    std::array<bool, MaxLights> enabled{};
    std::array<int, MaxLights> type{};         // 0 directional, 1 point
    std::array<Vec3, MaxLights> position{};
    std::array<Vec3, MaxLights> direction{};
    std::array<ColorF, MaxLights> diffuse{};
    std::array<ColorF, MaxLights> ambient{};
    std::array<ColorF, MaxLights> specular{};
    std::array<float, MaxLights> range{};
    std::array<float, MaxLights> atten0{}, atten1{}, atten2{};
};

struct FogState {
    bool enabled = false;
    float start = 0.0f;
    float end = 35000.0f;
    ColorF color{0, 0, 0, 1};
};

constexpr int MaxShadowMaps = 4;
constexpr int ShadowSlots = 3;
struct ShadowMapArrays {
    std::array<bool, MaxShadowMaps> used{};
    std::array<int, MaxShadowMaps> width{}, height{};
    std::array<GLuint, MaxShadowMaps> fbo{}, depth{};
    std::array<Vec3, MaxShadowMaps> areaMin{}, areaMax{};
    std::array<Vec3, MaxShadowMaps> direction{};
};

struct Render3DState {
    Camera3D camera;
    LightArrays lights;
    ColorF globalAmbient{0, 0, 0, 0};
    FogState fog;
    ShadowMapArrays shadow;
    std::array<int, ShadowSlots> useShadow{-1, -1, -1};
    int shadowPass = -1;         // the map being drawn between Begin/EndShadowMapDraw
    bool zUse = true, zWrite = true;
    int culling = 0;
};
inline Render3DState Render3D;

Mat4 ViewMatrix();
Mat4 ProjectionMatrix();   // to GL clip space, y flipped for the top-row-first targets
Mat4 ShadowViewProjection(int shadowMap);

}  // namespace kit_internal
