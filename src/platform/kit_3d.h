#pragma once
// 3D drawing: camera, lights, fog, shadow maps and immediate primitives.
//
// Colours given as `unsigned int` are colour codes 0x00RRGGBB (GetColorCode).
// All functions return 0 on success and -1 on a bad handle or before InitializeLibrary,
// unless they say otherwise.
#include "platform/kit_types.h"

// ---- camera -------------------------------------------------------------------------------
// The eye looks at the target with +Y up (for a target straight above or below the eye +Z
// serves as the up reference, so the view never degenerates). Defaults: eye (0, 0, -1000),
// target (0, 0, 0).
int SetCameraPositionAndTarget(Vec3 eye, Vec3 target);
// Perspective projection with the vertical field of view in radians (default 1.0472, 60 deg).
int SetCameraPerspective(float fovY);
// Orthographic projection showing `height` world units from the bottom to the top of the screen.
int SetCameraOrthographic(float height);
// Near and far clip distances (default 50, 60000); may change between draws of one frame.
int SetCameraNearFar(float nearDistance, float farDistance);
Vec3 GetCameraPosition();
Vec3 GetCameraTarget();
Mat4 GetCameraViewMatrix();
Mat4 GetCameraProjectionMatrix();
// World point -> screen pixels (x right, y down from the top left of the 800 x 600 screen) and
// depth z: 0 at the near plane, 1 at the far plane; a point behind the eye gets a z outside
// (0, 1) (negative for perspective).
Vec3 WorldToScreen(Vec3 world);
// Screen pixels and depth (0 near plane, 1 far plane) -> world point.
Vec3 ScreenToWorld(Vec3 screen);

// ---- lights --------------------------------------------------------------------------------
// Shading: global ambient x material ambient + material emissive
//          + sum over enabled lights of (material diffuse x light diffuse x N.L x attenuation
//            + material ambient x light ambient) + specular.
// A default directional light (handle 0) shines along (1, -1, 1) normalised; it can be switched
// off with SetLightEnabled(0, 0). Up to 8 lights are live at once.
int CreatePointLight(Vec3 position, float range, float atten0, float atten1, float atten2);
int CreateDirectionalLight(Vec3 direction);
int SetLightEnabled(int light, int enabled);
int SetLightPosition(int light, Vec3 position);
int SetLightDirection(int light, Vec3 direction);
int SetLightDiffuse(int light, ColorF color);
int SetLightAmbient(int light, ColorF color);
int SetLightRangeAttenuation(int light, float range, float atten0, float atten1, float atten2);
int DeleteLight(int light);
// Deletes every created light and restores the default light.
int DeleteAllLights();
int SetGlobalAmbientLight(ColorF color);   // default (0, 0, 0, 0)

// ---- fog -----------------------------------------------------------------------------------
// Linear fog by view distance: full colour at `start`, fog colour at `end` and beyond.
// Range and colour can be set while fog is off.
int SetFogEnabled(int enabled);
int SetFogRange(float start, float end);
int SetFogColor(int r, int g, int b);
int GetFogEnabled();

// ---- shadow maps ---------------------------------------------------------------------------
// A depth map (the game uses 2048 x 2048) over the box SetShadowMapArea gives, seen along
// SetShadowMapLightDirection. Casters are drawn between BeginShadowMapDraw and
// EndShadowMapDraw (models only; primitives are not casters); the draws after
// SetUseShadowMap(slot, map) lose half of their lights' diffuse and specular light where the
// map is covered. Slots 0..2; SetUseShadowMap(slot, -1) stops using it. CreateShadowMap gives
// -1 on failure.
int CreateShadowMap(int width, int height);
int SetShadowMapArea(int shadowMap, Vec3 minPosition, Vec3 maxPosition);
int SetShadowMapLightDirection(int shadowMap, Vec3 direction);
int BeginShadowMapDraw(int shadowMap);
int EndShadowMapDraw();
int SetUseShadowMap(int slot, int shadowMap);
int DeleteShadowMap(int shadowMap);

// ---- depth and culling for primitives ------------------------------------------------------
int SetZBufferUse3D(int on);     // default 1
int SetZBufferWrite3D(int on);   // default 1
// Back-face culling of the primitives (lines, spheres, triangles, billboards, indexed
// polygons): 0 off (default), 1 cull the faces wound counter-clockwise on screen.
// Model meshes keep their own setting (SetModelMeshBackfaceCulling).
int SetBackfaceCulling(int mode);

// ---- primitives ----------------------------------------------------------------------------
// They are drawn unlit, with the fog and the current blend mode of the 2D part.
int DrawLine3D(Vec3 from, Vec3 to, unsigned int color);
int DrawTriangle3D(Vec3 a, Vec3 b, Vec3 c, unsigned int color, int fill);
int DrawSphere3D(Vec3 centre, float radius, int divisions, unsigned int diffuseColor,
                 unsigned int specularColor, int fill);
// A camera-facing quad `size` world units wide (height from the image's aspect), anchored at
// (cx, cy) of the image (0..1, 0.5 = centre), turned by `angle` radians on screen.
int DrawBillboard(Vec3 position, float cx, float cy, float size, float angle, int image,
                  int transparent);

struct Vertex3D {
    Vec3 position;
    Vec3 normal;
    ColorU8 diffuse{255, 255, 255, 255};
    ColorU8 specular{0, 0, 0, 0};
    float u = 0.0f, v = 0.0f;    // texture coordinates
    float su = 0.0f, sv = 0.0f;  // second set (unused by the drawing)
};
// Indexed triangles (polygonCount x 3 indices), textured with `image` (-1: untextured),
// coloured by the vertex diffuse colours; `transparent` blends by the texture's alpha.
int DrawPolygonsIndexed3D(const Vertex3D* vertices, int vertexCount,
                          const unsigned short* indices, int polygonCount, int image,
                          int transparent);
