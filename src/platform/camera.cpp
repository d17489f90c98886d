// Camera, projection, screen mapping, lights and fog settings of the 3D part.
//
// The world is left-handed (x right, y up, z forward from the default eye), as the game's
// files store it. The view maps it to eye space with x right, y up, z forward; the
// projection sends it to GL clip space with y negated (NDC y -1 is the picture's top row:
// GL row 0 of off-screen targets; the window's framebuffer flips the clip origin to match),
// so nothing is mirrored. Front faces wind clockwise on the screen.
#include <algorithm>
#include <cmath>

#include "platform/internal/render3d.h"
#include "platform/internal/screen.h"
#include "platform/kit_3d.h"
#include "platform/kit_math3d.h"
#include "platform/kit_system.h"

namespace kit_internal {

namespace {
// Holds the camera, light and fog settings in the shared Render3D state and derives the matrices
// and screen mapping from them on demand. The setters only store values, and the matrices are
// rebuilt at each request, so a change shows in the next one. Projection and both screen mappings
// depend on the current target's size, or the screen's when no target applies, with 800 by 600 as
// the last resort. Lights are slots in parallel arrays, addressed by index, with slot 0 kept for
// the default light.
void TargetSize(float& w, float& h) {
    w = static_cast<float>(ScreenWidth());
    h = static_cast<float>(ScreenHeight());
    if (GlReady()) {
        const RenderTarget& t = CurrentTarget();
        if (t.width > 0 && t.height > 0) {
            w = static_cast<float>(t.width);
            h = static_cast<float>(t.height);
        }
    }
    if (w <= 0 || h <= 0) { w = 800; h = 600; }
}
}  // namespace

// Points are row vectors here: the eye's axes fill the columns and the translation sits in row 3.
// With the eye at (0, 0, -10) looking at the origin, the axes stay unturned and m[3][2] is 10, so
// the origin lands at depth 10.
Mat4 ViewMatrix() {
    const Camera3D& c = Render3D.camera;
    Vec3 z = VectorSub(c.target, c.eye);
    // Eye and target at the same point give no direction, so the view falls back to looking along
    // +z.
    if (VectorLength(z) <= 0) z = Vec3{0, 0, 1};
    z = NormalizeVector(z);
    Vec3 up{0, 1, 0};
    Vec3 x = VectorCross(up, z);
    // Looking straight up or down makes the cross product with the y axis vanish; the z axis then
    // serves as up, so x can still be normalized.
    if (VectorLength(x) < 1e-6f) {
        up = Vec3{0, 0, 1};
        x = VectorCross(up, z);
    }
    x = NormalizeVector(x);
    // Already of unit length, since z and x are perpendicular unit vectors.
    const Vec3 y = VectorCross(z, x);
    Mat4 v;
    v.m[0][0] = x.x; v.m[0][1] = y.x; v.m[0][2] = z.x; v.m[0][3] = 0;
    v.m[1][0] = x.y; v.m[1][1] = y.y; v.m[1][2] = z.y; v.m[1][3] = 0;
    v.m[2][0] = x.z; v.m[2][1] = y.z; v.m[2][2] = z.z; v.m[2][3] = 0;
    v.m[3][0] = -VectorDot(x, c.eye);
    v.m[3][1] = -VectorDot(y, c.eye);
    v.m[3][2] = -VectorDot(z, c.eye);
    v.m[3][3] = 1;
    return v;
}

Mat4 ProjectionMatrix() {
    const Camera3D& c = Render3D.camera;
    float w, h;
    TargetSize(w, h);
    const float aspect = w / h;
    const float n = c.nearZ, f = c.farZ;
    Mat4 p;
    if (c.orthographic) {
        const float ht = c.orthoHeight;
        // The width follows from the height: a height of 600 at aspect 4/3 shows 800 units across.
        p.m[0][0] = 2.0f / (ht * aspect);
        p.m[1][1] = -2.0f / ht;
        p.m[2][2] = 2.0f / (f - n);
        p.m[3][2] = -(f + n) / (f - n);
        p.m[3][3] = 1;
    } else {
        // fovY is the full vertical angle in radians. At a right angle cot is 1, so a point at
        // depth 100 and height 100 gets clip y -100 and w 100, which is NDC -1, the top row.
        const float cot = 1.0f / std::tan(c.fovY * 0.5f);
        p.m[0][0] = cot / aspect;
        p.m[1][1] = -cot;
        // Together with m[3][2] this sends depth n to NDC -1 and depth f to 1 after the division
        // by w.
        p.m[2][2] = (f + n) / (f - n);
        // Copies the eye depth into w, which makes the later division shrink distant things.
        p.m[2][3] = 1;
        p.m[3][2] = -2.0f * f * n / (f - n);
        p.m[3][3] = 0;
    }
    return p;
}

}  // namespace kit_internal

using namespace kit_internal;

int SetCameraPositionAndTarget(Vec3 eye, Vec3 target) {
    Render3D.camera.eye = eye;
    Render3D.camera.target = target;
    return 0;
}

int SetCameraPerspective(float fovY) {
    // Written as negated comparisons so that NaN is refused too; a refused angle leaves the camera
    // and its mode unchanged.
    if (!(fovY > 0.0f) || !(fovY < 3.14159f)) return -1;
    Render3D.camera.orthographic = false;
    Render3D.camera.fovY = fovY;
    return 0;
}

int SetCameraOrthographic(float height) {
    // Infinity would pass the first test, hence the separate check.
    if (!(height > 0.0f) || !std::isfinite(height)) return -1;
    Render3D.camera.orthographic = true;
    Render3D.camera.orthoHeight = height;
    return 0;
}

int SetCameraNearFar(float nearDistance, float farDistance) {
    // Keeps f - n above zero for the divisions in ProjectionMatrix. Both distances are stored or
    // neither is.
    if (!(nearDistance > 0.0f) || !(farDistance > nearDistance) || !std::isfinite(farDistance)) return -1;
    Render3D.camera.nearZ = nearDistance;
    Render3D.camera.farZ = farDistance;
    return 0;
}

Vec3 GetCameraPosition() { return Render3D.camera.eye; }
Vec3 GetCameraTarget() { return Render3D.camera.target; }
Mat4 GetCameraViewMatrix() { return ViewMatrix(); }
Mat4 GetCameraProjectionMatrix() { return ProjectionMatrix(); }

// Returns pixels in x and y, and depth in z from 0 at the near plane to 1 at the far plane. In
// perspective a point behind the eye has negative w and still gets a position, but its z comes out
// above 1, so callers must check z before using x and y.
Vec3 WorldToScreen(Vec3 p) {
    const Mat4 vp = MultiplyMatrix(ViewMatrix(), ProjectionMatrix());
    const float x = p.x * vp.m[0][0] + p.y * vp.m[1][0] + p.z * vp.m[2][0] + vp.m[3][0];
    const float y = p.x * vp.m[0][1] + p.y * vp.m[1][1] + p.z * vp.m[2][1] + vp.m[3][1];
    const float z = p.x * vp.m[0][2] + p.y * vp.m[1][2] + p.z * vp.m[2][2] + vp.m[3][2];
    const float w = p.x * vp.m[0][3] + p.y * vp.m[1][3] + p.z * vp.m[2][3] + vp.m[3][3];
    if (w == 0.0f) return Vec3{0, 0, -1};   // on the eye plane: outside the visible depth
    float tw, th;
    {
        float a, b;
        // Same size the projection used.
        a = static_cast<float>(ScreenWidth());
        b = static_cast<float>(ScreenHeight());
        if (GlReady() && CurrentTarget().width > 0) { a = static_cast<float>(CurrentTarget().width); b = static_cast<float>(CurrentTarget().height); }
        if (a <= 0 || b <= 0) { a = 800; b = 600; }
        tw = a; th = b;
    }
    // On a target 800 wide, an nx of 0.5 becomes pixel 600.
    const float nx = x / w, ny = y / w, nz = z / w;
    // NDC y -1 is the top row of the picture: screen y 0.
    return Vec3{(nx + 1.0f) * 0.5f * tw, (ny + 1.0f) * 0.5f * th, (nz + 1.0f) * 0.5f};
}

// Undoes WorldToScreen with the inverse of the same matrix product, so the camera and target size
// must be those the point was mapped with. Calling it with z 0 and z 1 for one pixel gives the two
// ends of the line of sight between the near and far planes.
Vec3 ScreenToWorld(Vec3 s) {
    float tw = static_cast<float>(ScreenWidth()), th = static_cast<float>(ScreenHeight());
    if (GlReady() && CurrentTarget().width > 0) { tw = static_cast<float>(CurrentTarget().width); th = static_cast<float>(CurrentTarget().height); }
    if (tw <= 0 || th <= 0) { tw = 800; th = 600; }
    const Mat4 inv = InvertMatrix(MultiplyMatrix(ViewMatrix(), ProjectionMatrix()));
    // Pixel 600 of 800 becomes 0.5. Screen y needs no flip, as the projection has already negated
    // it.
    const float nx = s.x / tw * 2.0f - 1.0f, ny = s.y / th * 2.0f - 1.0f, nz = s.z * 2.0f - 1.0f;
    const float x = nx * inv.m[0][0] + ny * inv.m[1][0] + nz * inv.m[2][0] + inv.m[3][0];
    const float y = nx * inv.m[0][1] + ny * inv.m[1][1] + nz * inv.m[2][1] + inv.m[3][1];
    const float z = nx * inv.m[0][2] + ny * inv.m[1][2] + nz * inv.m[2][2] + inv.m[3][2];
    const float w = nx * inv.m[0][3] + ny * inv.m[1][3] + nz * inv.m[2][3] + inv.m[3][3];
    // Without a usable w the undivided point is returned.
    if (w == 0.0f) return Vec3{x, y, z};
    return Vec3{x / w, y / w, z / w};
}

// ---- lights ----

namespace {
// Replaces the whole arrays, so lights made earlier are gone and their indices no longer pass
// LiveLight until reused.
void DefaultLights() {
    Render3D.lights = LightArrays{};
    Render3D.lights.used[0] = true;
    Render3D.lights.enabled[0] = true;
    Render3D.lights.type[0] = 0;
    Render3D.lights.direction[0] = NormalizeVector(Vec3{1, -1, 1});
    Render3D.lights.diffuse[0] = ColorF{1, 1, 1, 1};
    Render3D.lights.specular[0] = ColorF{1, 1, 1, 1};
}
// Its constructor runs DefaultLights during static initialization, without a call from main.
struct DefaultLightsOnStart { DefaultLightsOnStart() { DefaultLights(); } } DefaultLightsOnStartInstance;
// The range test must come first, as it guards the array access. A disabled light still counts as
// live and can be enabled again.
bool LiveLight(int light) { return light >= 0 && light < MaxLights && Render3D.lights.used[light]; }
// Takes the lowest free slot from 1 up, or returns -1 when all are in use. A deleted light's index
// is therefore handed out again, and a kept copy of it would then address the new light. The
// fields are refilled because the slot may hold the old light's values; the type is left to the
// caller.
int NewLight() {
    for (int i = 1; i < MaxLights; ++i)
        if (!Render3D.lights.used[i]) {
            LightArrays& l = Render3D.lights;
            l.used[i] = true;
            l.enabled[i] = true;
            l.diffuse[i] = ColorF{1, 1, 1, 1};
            l.ambient[i] = ColorF{0, 0, 0, 0};
            l.specular[i] = ColorF{1, 1, 1, 1};
            l.direction[i] = Vec3{0, -1, 0};
            l.position[i] = Vec3{};
            l.range[i] = 0;
            l.atten0[i] = 1; l.atten1[i] = 0; l.atten2[i] = 0;
            return i;
        }
    return -1;
}
}  // namespace

namespace kit_internal {
void Reset3DSettings() {
    Render3D = Render3DState{};
    // The fresh state replaced the lights too, so light 0 is set up again after it.
    DefaultLights();
}
}  // namespace kit_internal

// Type 1 marks a point light and type 0 a directional one; position, range and attenuation are
// stored as given.
int CreatePointLight(Vec3 position, float range, float a0, float a1, float a2) {
    const int l = NewLight();
    if (l < 0) return -1;
    Render3D.lights.type[l] = 1;
    Render3D.lights.position[l] = position;
    Render3D.lights.range[l] = range;
    Render3D.lights.atten0[l] = a0;
    Render3D.lights.atten1[l] = a1;
    Render3D.lights.atten2[l] = a2;
    return l;
}
int CreateDirectionalLight(Vec3 direction) {
    const int l = NewLight();
    if (l < 0) return -1;
    Render3D.lights.type[l] = 0;
    Render3D.lights.direction[l] = NormalizeVector(direction);
    return l;
}
int SetLightEnabled(int light, int enabled) { if (!LiveLight(light)) return -1; Render3D.lights.enabled[light] = enabled != 0; return 0; }
int SetLightPosition(int light, Vec3 p) { if (!LiveLight(light)) return -1; Render3D.lights.position[light] = p; return 0; }
int SetLightDirection(int light, Vec3 d) { if (!LiveLight(light)) return -1; Render3D.lights.direction[light] = NormalizeVector(d); return 0; }
int SetLightDiffuse(int light, ColorF c) { if (!LiveLight(light)) return -1; Render3D.lights.diffuse[light] = c; return 0; }
int SetLightAmbient(int light, ColorF c) { if (!LiveLight(light)) return -1; Render3D.lights.ambient[light] = c; return 0; }
int SetLightRangeAttenuation(int light, float range, float a0, float a1, float a2) {
    if (!LiveLight(light)) return -1;
    Render3D.lights.range[light] = range;
    Render3D.lights.atten0[light] = a0;
    Render3D.lights.atten1[light] = a1;
    Render3D.lights.atten2[light] = a2;
    return 0;
}
int DeleteLight(int light) {
    // Light 0 cannot be deleted, only switched off through SetLightEnabled.
    if (!LiveLight(light) || light == 0) return -1;
    Render3D.lights.used[light] = false;
    Render3D.lights.enabled[light] = false;
    return 0;
}
// Light 0 survives but returns to its default direction and colors, enabled even if it had been
// switched off.
int DeleteAllLights() { DefaultLights(); return 0; }
int SetGlobalAmbientLight(ColorF c) { Render3D.globalAmbient = c; return 0; }

// ---- fog ----
int SetFogEnabled(int enabled) { Render3D.fog.enabled = enabled != 0; return 0; }
int SetFogRange(float start, float end) { Render3D.fog.start = start; Render3D.fog.end = end; return 0; }
int SetFogColor(int r, int g, int b) {
    // Channels are clamped before scaling, so 300 counts as 255 and gives 1.0.
    Render3D.fog.color = ColorF{std::clamp(r, 0, 255) / 255.0f, std::clamp(g, 0, 255) / 255.0f, std::clamp(b, 0, 255) / 255.0f, 1};
    return 0;
}
int GetFogEnabled() { return Render3D.fog.enabled ? 1 : 0; }

int SetZBufferUse3D(int on) { Render3D.zUse = on != 0; return 0; }
int SetZBufferWrite3D(int on) { Render3D.zWrite = on != 0; return 0; }
// Any nonzero mode is stored as 1.
int SetBackfaceCulling(int mode) { Render3D.culling = mode != 0 ? 1 : 0; return 0; }
