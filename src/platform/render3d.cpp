// 3D drawing: the shading program, shadow maps, primitives and model drawing.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/internal/draw2d.h"
#include "platform/internal/images.h"
#include "platform/internal/model_data.h"
#include "platform/internal/render3d.h"
#include "platform/internal/screen.h"
#include "platform/kit_3d.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "platform/kit_test.h"

namespace kit_internal {
void Reset3DSettings();   // camera.cpp
}

using namespace kit_internal;

namespace {

const char* const MainVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uWorld;
uniform mat4 uView;
uniform mat4 uProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vViewZ;
void main() {
    vec4 w = uWorld * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(uWorld) * aNormal;
    vUv = aUv;
    vColor = aColor;
    vec4 v = uView * w;
    vViewZ = v.z;
    gl_Position = uProj * v;
}
)";

// The fragment program is built in variants: what a draw switches on (lighting, the lights'
// number and kinds, the shadow slots in use, the texture, fog, additive blending, a specular
// term, the transparency test) is fixed in each variant's text, so the software rasterizer
// runs no branch and no loop on it per pixel. The arithmetic is the same in every variant: a
// material of no specular colour or power adds exactly zero, and its variant leaves the term
// out; a draw whose every fragment has alpha 1 discards none, and its variant leaves the test
// out, so that the rasterizer may test depth before it shades.
const char* const MainFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vViewZ;
out vec4 fragColor;
uniform vec4 uDiffuse;
uniform vec4 uAmbient;
uniform vec4 uSpecular;
uniform vec4 uEmissive;
uniform float uPower;
uniform vec4 uGlobalAmbient;
uniform vec3 uLightPos[8];
uniform vec3 uLightDir[8];
uniform vec4 uLightDif[8];
uniform vec4 uLightAmb[8];
uniform vec4 uLightSpc[8];
uniform vec4 uLightAtt[8];
uniform vec3 uEye;
uniform sampler2D uTex;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uFogColor;
uniform float uAlphaScale;
uniform mat4 uShadowVP[3];
uniform sampler2DShadow uShadow0;
uniform sampler2DShadow uShadow1;
uniform sampler2DShadow uShadow2;

float ShadowAt(int i, sampler2DShadow map) {
    vec4 p = uShadowVP[i] * vec4(vWorld, 1.0);
    vec3 q = p.xyz * 0.5 + 0.5;
    if (q.x < 0.0 || q.x > 1.0 || q.y < 0.0 || q.y > 1.0 || q.z > 1.0) return 1.0;
    return texture(map, vec3(q.xy, q.z - 0.0015));
}

void AddLight(int i, bool point, vec3 n, vec3 toEye, float shade, inout vec3 sum, inout vec3 specular) {
    vec3 l;
    float att = 1.0;
    if (!point) {
        l = -uLightDir[i];
    } else {
        vec3 d = uLightPos[i] - vWorld;
        float dist = length(d);
        if (dist > uLightAtt[i].x) return;
        l = dist > 0.0 ? d / dist : vec3(0.0, 1.0, 0.0);
        att = 1.0 / max(uLightAtt[i].y + uLightAtt[i].z * dist + uLightAtt[i].w * dist * dist, 0.0001);
    }
    float ndl = max(dot(n, l), 0.0);
    sum += (uDiffuse.rgb * uLightDif[i].rgb * ndl * shade + uAmbient.rgb * uLightAmb[i].rgb) * att;
#ifdef SPECULAR
    if (uPower > 0.0 && ndl > 0.0) {
        vec3 h = normalize(l + toEye);
        specular += uSpecular.rgb * uLightSpc[i].rgb * pow(max(dot(n, h), 0.0), uPower) * att * shade;
    }
#endif
}

void main() {
    vec4 tex = vec4(1.0);
#ifdef USE_TEX
    tex = texture(uTex, vUv);
#ifndef TEX_ALPHA
    tex.a = 1.0;
#endif
#endif
    vec4 color;
#ifdef LIT
    float lit = SHADOW_TERMS;
    float shade = 0.5 + 0.5 * lit;
    vec3 n = normalize(vNormal);
#ifdef SPECULAR
    vec3 toEye = normalize(uEye - vWorld);
#else
    vec3 toEye = vec3(0.0);
#endif
    vec3 sum = uGlobalAmbient.rgb * uAmbient.rgb + uEmissive.rgb;
    vec3 specular = vec3(0.0);
    LIGHT_CALLS
    color = vec4(min(sum, vec3(1.0)) * tex.rgb * vColor.rgb + specular, uDiffuse.a * tex.a * vColor.a);
#else
    color = vColor * uDiffuse * tex;
#endif
    color.a *= uAlphaScale;
#ifndef OPAQUE
    if (color.a <= 0.0039) discard;
#endif
#ifdef FOG_ON
    float span = uFogEnd - uFogStart;
    float f = span != 0.0 ? clamp((uFogEnd - vViewZ) / span, 0.0, 1.0) : (vViewZ < uFogEnd ? 1.0 : 0.0);
#ifdef ADDITIVE
    vec3 fogColor = vec3(0.0);
#else
    vec3 fogColor = uFogColor;
#endif
    color.rgb = mix(fogColor, color.rgb, f);
#endif
    fragColor = color;
}
)";

const char* const DepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uWorld;
uniform mat4 uLightVP;
void main() { gl_Position = uLightVP * (uWorld * vec4(aPos, 1.0)); }
)";
const char* const DepthFragmentShader = R"(#version 330 core
void main() {}
)";

struct MainUniforms {
    GLint world, view, proj, diffuse, ambient, specular, emissive, power, globalAmbient;
    GLint lightPos, lightDir, lightDif, lightAmb, lightSpc, lightAtt, eye;
    GLint tex, fogStart, fogEnd, fogColor, alphaScale;
    GLint shadowVP, shadow[3];
};

// What a fragment-program variant fixes.
constexpr unsigned KeyLit = 1u, KeyTex = 2u, KeyTexAlpha = 4u, KeyFog = 8u, KeyAdditive = 16u;
constexpr unsigned KeyShadowShift = 5;       // 3 bits: the shadow slots in use
constexpr unsigned KeyLightCountShift = 8;   // 4 bits: the lights on
constexpr unsigned KeyPointShift = 12;       // 8 bits: which of them are point lights
constexpr unsigned KeySpecular = 1u << 20;   // the material's specular term can add something
constexpr unsigned KeyOpaque = 1u << 21;     // every fragment's alpha is 1: none is discarded

struct Variant {
    unsigned key = 0;
    GLuint program = 0;   // 0: it did not build
    MainUniforms u{};
    std::uint64_t stamp = 0;   // the scene values it holds
};

// The values every variant takes from the scene: set by the draw set-up, uploaded to a
// variant the first time a draw uses it after they changed.
struct SceneValues {
    std::uint64_t stamp = 1;
    Mat4 view, proj;
    Vec3 eye;
    bool fogOn = false;
    float fogStart = 0, fogEnd = 0;
    ColorF fogColor;
    float alphaScale = 1;
    bool additive = false;
    int lightCount = 0;
    unsigned pointMask = 0;
    float pos[MaxLights * 3]{}, dir[MaxLights * 3]{};
    float dif[MaxLights * 4]{}, amb[MaxLights * 4]{}, spc[MaxLights * 4]{}, att[MaxLights * 4]{};
    ColorF globalAmbient;
    unsigned shadowMask = 0;
    Mat4 shadowVP[ShadowSlots];
};

struct GlState {
    bool ready = false;
    bool failed = false;
    GLuint depthProgram = 0;
    std::vector<Variant> variants;
    SceneValues scene;
    GLint depthWorld = -1, depthLightVP = -1;
    GLuint streamVao = 0, streamVbo = 0, streamIbo = 0;
    GLuint whiteTexture = 0;
    Mat4 lightViewProjection;   // of the shadow pass under way
    bool clipShadowPass = true;   // the pass draws only what the view can sample (a test hook)
    int shadowMisses = 0;
    bool culling = true;        // large meshes drawn by the runs a view can see (a test hook)
    bool opaqueUnblended = true;   // draws whose alpha is 1 drawn without blending (a test hook)
    bool specularVariants = true;  // materials of no specular term drawn by a program without it (a test hook)
    bool shadowFreeRuns = true;    // lit parts no shadow falls on drawn without the lookups (a test hook)
    long long meshTrianglesDrawn = 0;
    long long shadowFreeTrianglesDrawn = 0;   // lit, by a program without the shadow lookups the scene had
    std::vector<GLsizei> runCounts;        // the runs of a mesh draw, gathered for one call
    std::vector<const void*> runStarts;
    std::vector<unsigned char> runShadowed;   // whether each run is drawn with the shadow lookups
};
GlState Gl;

GLuint Compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) { glDeleteShader(s); return 0; }
    return s;
}

GLuint Link(const char* vs, const char* fs) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) { if (v) glDeleteShader(v); if (f) glDeleteShader(f); return 0; }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) { glDeleteProgram(p); return 0; }
    return p;
}

std::string FragmentSource(unsigned key) {
    std::string s = "#version 330 core\n";
    if (key & KeyLit) s += "#define LIT\n";
    if (key & KeyTex) s += "#define USE_TEX\n";
    if (key & KeyTexAlpha) s += "#define TEX_ALPHA\n";
    if (key & KeyFog) s += "#define FOG_ON\n";
    if (key & KeyAdditive) s += "#define ADDITIVE\n";
    if (key & KeySpecular) s += "#define SPECULAR\n";
    if (key & KeyOpaque) s += "#define OPAQUE\n";
    s += "#define SHADOW_TERMS";
    for (int i = 0; i < ShadowSlots; ++i) {
        if (i > 0) s += " *";
        s += (key >> (KeyShadowShift + i)) & 1u ? " ShadowAt(" + std::to_string(i) + ", uShadow" + std::to_string(i) + ")" : " 1.0";
    }
    s += "\n#define LIGHT_CALLS";
    const unsigned lights = (key >> KeyLightCountShift) & 15u;
    for (unsigned i = 0; i < lights; ++i)
        s += " AddLight(" + std::to_string(i) + ", " + ((key >> (KeyPointShift + i)) & 1u ? "true" : "false") +
             ", n, toEye, shade, sum, specular);";
    s += "\n";
    return s + MainFragmentBody;
}

bool BuildVariant(Variant& v) {
    const std::string fs = FragmentSource(v.key);
    const GLuint p = Link(MainVertexShader, fs.c_str());
    if (!p) return false;
    v.program = p;
    MainUniforms& u = v.u;
    u.world = glGetUniformLocation(p, "uWorld");
    u.view = glGetUniformLocation(p, "uView");
    u.proj = glGetUniformLocation(p, "uProj");
    u.diffuse = glGetUniformLocation(p, "uDiffuse");
    u.ambient = glGetUniformLocation(p, "uAmbient");
    u.specular = glGetUniformLocation(p, "uSpecular");
    u.emissive = glGetUniformLocation(p, "uEmissive");
    u.power = glGetUniformLocation(p, "uPower");
    u.globalAmbient = glGetUniformLocation(p, "uGlobalAmbient");
    u.lightPos = glGetUniformLocation(p, "uLightPos");
    u.lightDir = glGetUniformLocation(p, "uLightDir");
    u.lightDif = glGetUniformLocation(p, "uLightDif");
    u.lightAmb = glGetUniformLocation(p, "uLightAmb");
    u.lightSpc = glGetUniformLocation(p, "uLightSpc");
    u.lightAtt = glGetUniformLocation(p, "uLightAtt");
    u.eye = glGetUniformLocation(p, "uEye");
    u.tex = glGetUniformLocation(p, "uTex");
    u.fogStart = glGetUniformLocation(p, "uFogStart");
    u.fogEnd = glGetUniformLocation(p, "uFogEnd");
    u.fogColor = glGetUniformLocation(p, "uFogColor");
    u.alphaScale = glGetUniformLocation(p, "uAlphaScale");
    u.shadowVP = glGetUniformLocation(p, "uShadowVP");
    u.shadow[0] = glGetUniformLocation(p, "uShadow0");
    u.shadow[1] = glGetUniformLocation(p, "uShadow1");
    u.shadow[2] = glGetUniformLocation(p, "uShadow2");
    glUseProgram(p);
    glUniform1i(u.tex, 0);
    for (int i = 0; i < ShadowSlots; ++i) glUniform1i(u.shadow[i], 1 + i);
    return true;
}

void UploadMatrix(GLint loc, const Mat4& m) {
    // Row-vector matrices uploaded as they are read as their transpose by GLSL, so that
    // M_glsl * v equals v * M.
    glUniformMatrix4fv(loc, 1, GL_FALSE, &m.m[0][0]);
}

void SetColor(GLint loc, const ColorF& c) { glUniform4f(loc, c.r, c.g, c.b, c.a); }

// Makes the variant of `key` current, with the scene values uploaded; nullptr when it
// cannot be built (the draw is skipped).
const MainUniforms* UseVariant(unsigned key) {
    Variant* v = nullptr;
    for (Variant& x : Gl.variants)
        if (x.key == key) { v = &x; break; }
    if (!v) {
        Variant fresh;
        fresh.key = key;
        BuildVariant(fresh);
        Gl.variants.push_back(fresh);
        v = &Gl.variants.back();
    }
    if (!v->program) return nullptr;
    glUseProgram(v->program);
    const SceneValues& s = Gl.scene;
    if (v->stamp == s.stamp) return &v->u;
    v->stamp = s.stamp;
    const MainUniforms& u = v->u;
    UploadMatrix(u.view, s.view);
    UploadMatrix(u.proj, s.proj);
    glUniform3f(u.eye, s.eye.x, s.eye.y, s.eye.z);
    glUniform1f(u.fogStart, s.fogStart);
    glUniform1f(u.fogEnd, s.fogEnd);
    glUniform3f(u.fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
    glUniform1f(u.alphaScale, s.alphaScale);
    if (key & KeyLit) {
        const int n = s.lightCount;
        if (n > 0) {
            glUniform3fv(u.lightPos, n, s.pos);
            glUniform3fv(u.lightDir, n, s.dir);
            glUniform4fv(u.lightDif, n, s.dif);
            glUniform4fv(u.lightAmb, n, s.amb);
            glUniform4fv(u.lightSpc, n, s.spc);
            glUniform4fv(u.lightAtt, n, s.att);
        }
        SetColor(u.globalAmbient, s.globalAmbient);
        glUniformMatrix4fv(u.shadowVP, ShadowSlots, GL_FALSE, &s.shadowVP[0].m[0][0]);
    }
    return &v->u;
}

// The variant key bits the scene sets (fog, additive blending; lights and shadows when lit).
unsigned SceneKey(bool lit) {
    const SceneValues& s = Gl.scene;
    unsigned key = (s.fogOn ? KeyFog : 0u) | (s.additive ? KeyAdditive : 0u);
    if (lit)
        key |= KeyLit | (s.shadowMask << KeyShadowShift) | (static_cast<unsigned>(s.lightCount) << KeyLightCountShift) |
               (s.pointMask << KeyPointShift);
    return key;
}

bool EnsureGl() {
    if (Gl.ready) return true;
    if (Gl.failed || !GlReady()) return false;
    Gl.depthProgram = Link(DepthVertexShader, DepthFragmentShader);
    Variant first;
    first.key = KeyLit | KeySpecular | (1u << KeyLightCountShift);   // the default light
    if (!Gl.depthProgram || !BuildVariant(first)) {
        if (Gl.depthProgram) glDeleteProgram(Gl.depthProgram);
        Gl.depthProgram = 0;
        Gl.failed = true;
        return false;
    }
    Gl.variants.push_back(first);
    Gl.depthWorld = glGetUniformLocation(Gl.depthProgram, "uWorld");
    Gl.depthLightVP = glGetUniformLocation(Gl.depthProgram, "uLightVP");

    glGenVertexArrays(1, &Gl.streamVao);
    glGenBuffers(1, &Gl.streamVbo);
    glGenBuffers(1, &Gl.streamIbo);
    glBindVertexArray(Gl.streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, Gl.streamVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Gl.streamIbo);
    const GLsizei stride = 12 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    glBindVertexArray(0);

    glGenTextures(1, &Gl.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, Gl.whiteTexture);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Gl.ready = true;
    return true;
}

ColorF ColorFromCode(unsigned int code) {
    return ColorF{((code >> 16) & 255) / 255.0f, ((code >> 8) & 255) / 255.0f, (code & 255) / 255.0f, 1.0f};
}

// What a scene draw takes from the settings of the moment it is asked for.
struct SceneCapture {
    int blendMode = BlendNone;
    int blendParam = 255;
    Mat4 view, proj;
    Vec3 eye;
    FogState fog;
};

SceneCapture CaptureScene() {
    SceneCapture c;
    c.blendMode = CurrentBlendMode();
    c.blendParam = CurrentBlendParam();
    c.view = ViewMatrix();
    c.proj = ProjectionMatrix();
    c.eye = Render3D.camera.eye;
    c.fog = Render3D.fog;
    return c;
}

bool SameCapture(const SceneCapture& a, const SceneCapture& b) {
    return a.blendMode == b.blendMode && a.blendParam == b.blendParam &&
           std::memcmp(&a.view, &b.view, sizeof(Mat4)) == 0 && std::memcmp(&a.proj, &b.proj, sizeof(Mat4)) == 0 &&
           a.eye.x == b.eye.x && a.eye.y == b.eye.y && a.eye.z == b.eye.z && a.fog.enabled == b.fog.enabled &&
           a.fog.start == b.fog.start && a.fog.end == b.fog.end && a.fog.color.r == b.fog.color.r &&
           a.fog.color.g == b.fog.color.g && a.fog.color.b == b.fog.color.b;
}

// Depth, blend and target set-up shared by every scene draw; the scene values for the
// variant the draw picks.
void BeginSceneDraw(const SceneCapture& c, bool zUse, bool zWrite, bool cull, bool mirrored) {
    Flush2D();
    BeforeDrawing();
    BindCurrentTarget();
    if (zUse) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
    if (cull) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(mirrored ? GL_CW : GL_CCW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_CLAMP);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_BLEND);
    SceneValues& s = Gl.scene;
    ++s.stamp;
    const int mode = c.blendMode;
    const float param = std::clamp(c.blendParam, 0, 255) / 255.0f;
    if (mode == BlendAdd) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        s.alphaScale = param;
        s.additive = true;
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        s.alphaScale = mode == BlendAlpha ? param : 1.0f;
        s.additive = false;
    }
    s.view = c.view;
    s.proj = c.proj;
    s.eye = c.eye;
    s.fogOn = c.fog.enabled;
    s.fogStart = c.fog.start;
    s.fogEnd = c.fog.end;
    s.fogColor = c.fog.color;
}

// Whether the scene's blend leaves a fragment of alpha 1 as it is: not when adding, nor under
// an opacity below 255.
bool SceneKeepsOpaque() { return !Gl.scene.additive && Gl.scene.alphaScale == 1.0f; }

// The blend of one scene draw. When every fragment's alpha is provably 1 (and a colour target
// clamps it so, when above), the blend gives the source colour exactly: it is switched off,
// with the target's alpha masked, as the blend's alpha factors (zero, one) keep it. The draw
// calls EndDrawBlend after it, since a clear heeds the mask.
void BeginDrawBlend(bool opaque) {
    if (opaque) {
        glDisable(GL_BLEND);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    } else {
        glEnable(GL_BLEND);
    }
}
void EndDrawBlend() {
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The part of a shadow map that draws under a camera can sample, in the map's clip space x
// and y: a sample is taken only where the light's clip position lies inside the map's sides
// and its depth range (in front of the range, the reference depth is held at zero and every
// comparison passes), so the view volume within that range, seen along the light, bounds
// it. A convex polygon, counter-clockwise; `whole` when it cannot be told.
struct ShadowRegion {
    bool whole = true;
    int count = 0;
    float x[32]{}, y[32]{};
};

ShadowRegion SampledRegion(int map, const Mat4& viewProj) {
    ShadowRegion region;
    const Mat4 toWorld = InvertMatrix(viewProj);
    const Mat4 light = ShadowViewProjection(map);
    Vec3 corner[8];
    for (int k = 0; k < 8; ++k) {
        const float x = (k & 1) ? 1.0f : -1.0f, y = (k & 2) ? 1.0f : -1.0f, z = (k & 4) ? 1.0f : -1.0f;
        float p[4];
        for (int j = 0; j < 4; ++j) p[j] = x * toWorld.m[0][j] + y * toWorld.m[1][j] + z * toWorld.m[2][j] + toWorld.m[3][j];
        if (!(p[3] > 0.0f)) return region;
        const Vec3 world{p[0] / p[3], p[1] / p[3], p[2] / p[3]};
        // Back through the camera: a matrix that could not be inverted does not lead back.
        float q[4];
        for (int j = 0; j < 4; ++j)
            q[j] = world.x * viewProj.m[0][j] + world.y * viewProj.m[1][j] + world.z * viewProj.m[2][j] + viewProj.m[3][j];
        if (!(q[3] > 0.0f) || !(std::fabs(q[0] / q[3] - x) < 1e-2f) || !(std::fabs(q[1] / q[3] - y) < 1e-2f) ||
            !(std::fabs(q[2] / q[3] - z) < 1e-2f))
            return region;
        corner[k] = TransformPoint(world, light);
        if (!std::isfinite(corner[k].x) || !std::isfinite(corner[k].y) || !std::isfinite(corner[k].z)) return region;
    }
    // The corners within the depth range and the edges' crossings of its two planes.
    float px[32], py[32];
    int n = 0;
    for (int k = 0; k < 8; ++k) {
        const Vec3 a = corner[k];
        if (a.z >= -1.0f && a.z <= 1.0f) { px[n] = a.x; py[n] = a.y; ++n; }
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (k & bit) continue;
            const Vec3 b = corner[k | bit];
            for (float plane : {-1.0f, 1.0f}) {
                if ((a.z <= plane) == (b.z <= plane)) continue;
                const float t = (plane - a.z) / (b.z - a.z);
                px[n] = a.x + (b.x - a.x) * t;
                py[n] = a.y + (b.y - a.y) * t;
                ++n;
            }
        }
    }
    region.whole = false;
    // Their convex hull (monotone chain).
    int order[32];
    for (int i = 0; i < n; ++i) order[i] = i;
    std::sort(order, order + n, [&](int a, int b) { return px[a] < px[b] || (px[a] == px[b] && py[a] < py[b]); });
    auto cross = [&](int o, int a, int b) {
        return (px[a] - px[o]) * (py[b] - py[o]) - (py[a] - py[o]) * (px[b] - px[o]);
    };
    int hull[64];
    int h = 0;
    for (int i = 0; i < n; ++i) {
        while (h >= 2 && cross(hull[h - 2], hull[h - 1], order[i]) <= 0) --h;
        hull[h++] = order[i];
    }
    for (int i = n - 2, low = h + 1; i >= 0; --i) {
        while (h >= low && cross(hull[h - 2], hull[h - 1], order[i]) <= 0) --h;
        hull[h++] = order[i];
    }
    region.count = n == 1 ? 1 : std::max(0, h - 1);
    for (int i = 0; i < region.count; ++i) {
        region.x[i] = px[hull[i]];
        region.y[i] = py[hull[i]];
    }
    return region;
}

// False when the rectangle [x0, x1] x [y0, y1] lies farther than `pad` outside the region.
bool RectMeetsRegion(const ShadowRegion& r, float x0, float y0, float x1, float y1, float pad) {
    if (r.whole) return true;
    if (r.count == 0) return false;
    float lo[2] = {r.x[0], r.y[0]}, hi[2] = {r.x[0], r.y[0]};
    for (int i = 1; i < r.count; ++i) {
        lo[0] = std::min(lo[0], r.x[i]); hi[0] = std::max(hi[0], r.x[i]);
        lo[1] = std::min(lo[1], r.y[i]); hi[1] = std::max(hi[1], r.y[i]);
    }
    if (x1 < lo[0] - pad || x0 > hi[0] + pad || y1 < lo[1] - pad || y0 > hi[1] + pad) return false;
    for (int i = 0; i < r.count && r.count >= 3; ++i) {
        const int j = (i + 1) % r.count;
        // The edge's outward normal; the rectangle is past the edge when its nearest corner is.
        const float nx = r.y[j] - r.y[i], ny = r.x[i] - r.x[j];
        const float len = std::sqrt(nx * nx + ny * ny);
        if (!(len > 0)) continue;
        const float cx = nx > 0 ? x0 : x1, cy = ny > 0 ? y0 : y1;
        if (((cx - r.x[i]) * nx + (cy - r.y[i]) * ny) / len > pad) return false;
    }
    return true;
}

// The texels [x0, x1) x [y0, y1) of a w x h map that hold the region widened by `pad` texels.
std::array<int, 4> RegionTexels(const ShadowRegion& r, int w, int h, float pad) {
    if (r.whole) return {0, 0, w, h};
    if (r.count == 0) return {0, 0, 0, 0};
    float lo[2] = {r.x[0], r.y[0]}, hi[2] = {r.x[0], r.y[0]};
    for (int i = 1; i < r.count; ++i) {
        lo[0] = std::min(lo[0], r.x[i]); hi[0] = std::max(hi[0], r.x[i]);
        lo[1] = std::min(lo[1], r.y[i]); hi[1] = std::max(hi[1], r.y[i]);
    }
    auto texel = [](float ndc, int size, float widen) {
        const float t = (std::clamp(ndc, -2.0f, 2.0f) * 0.5f + 0.5f) * static_cast<float>(size) + widen;
        return std::clamp(static_cast<int>(widen < 0 ? std::floor(t) : std::ceil(t)), 0, size);
    };
    return {texel(lo[0], w, -pad), texel(lo[1], h, -pad), texel(hi[0], w, pad), texel(hi[1], h, pad)};
}

// A few rectangles of texels (x0, y0, x1, y1 each), none empty.
constexpr int MaxTexelRects = 16;
struct TexelRects {
    int count = 0;
    std::array<std::array<int, 4>, MaxTexelRects> rect{};
};

// Per map: the region its last pass drew for, and whether its passes draw the whole map
// (after a draw sampled it under a camera that reached past that region). Outside `written`
// the map holds the cleared depth: a pass clears only that, and `written` then grows by the
// footprint of each caster the pass draws, so that the next pass clears the few texels the
// casters covered instead of all the texels the view could sample. Casters far apart (foes
// about the room) keep rectangles of their own, so the clear leaves out the texels between.
struct ShadowPassRegions {
    std::array<ShadowRegion, MaxShadowMaps> drawn{};
    std::array<bool, MaxShadowMaps> whole{};
    std::array<TexelRects, MaxShadowMaps> written{};
    ShadowRegion current;   // of the pass under way
    float pad = 0;          // its texels' margin, in its clip space
    std::array<int, 4> scissor{};   // the texels the pass under way may draw
    // Off (a test hook): `written` is every texel a pass may draw, its casters or not.
    bool clearDrawnOnly = true;
    int writtenRects = 8;   // rectangles `written` may keep (a test hook: 1, one spanning all)
    bool wholeClears = true;   // off (a test hook): a large `written` is cleared by its rectangles too
};
ShadowPassRegions ShadowRegions;

// The part of a map's texels past which a pass's clear clears the whole map (1 / this).
constexpr long long ShadowWholeClearShare = 8;

// The margin drawn around the region, in texels: the filter reads one texel beyond a sample's
// own, and the rest covers rounding.
constexpr float ShadowRegionPadTexels = 4.0f;

// The smallest rectangle of texels (x0, y0, x1, y1) holding both; an empty one adds nothing.
std::array<int, 4> TexelsSpanning(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    const auto empty = [](const std::array<int, 4>& t) { return t[2] <= t[0] || t[3] <= t[1]; };
    if (empty(a)) return b;
    if (empty(b)) return a;
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}

bool EmptyTexels(const std::array<int, 4>& t) { return t[2] <= t[0] || t[3] <= t[1]; }

long long TexelCount(const std::array<int, 4>& t) {
    return EmptyTexels(t) ? 0 : static_cast<long long>(t[2] - t[0]) * (t[3] - t[1]);
}

void SetTexels(TexelRects& to, const std::array<int, 4>& t) {
    to.count = EmptyTexels(t) ? 0 : 1;
    to.rect[0] = t;
}

std::array<int, 4> SpanOf(const TexelRects& rects) {
    std::array<int, 4> span{0, 0, 0, 0};
    for (int i = 0; i < rects.count; ++i) span = TexelsSpanning(span, rects.rect[i]);
    return span;
}

// Adds a rectangle, joined with every one it overlaps or touches; with `most` rectangles kept
// already, joined with the one that grows least by it.
void AddTexels(TexelRects& to, std::array<int, 4> t, int most) {
    if (EmptyTexels(t)) return;
    most = std::clamp(most, 1, MaxTexelRects);
    for (;;) {
        int join = -1;
        for (int i = 0; i < to.count && join < 0; ++i) {
            const std::array<int, 4>& r = to.rect[i];
            if (r[0] <= t[2] && t[0] <= r[2] && r[1] <= t[3] && t[1] <= r[3]) join = i;
        }
        if (join < 0 && to.count >= most) {
            long long least = -1;
            for (int i = 0; i < to.count; ++i) {
                const long long growth = TexelCount(TexelsSpanning(to.rect[i], t)) - TexelCount(to.rect[i]);
                if (least < 0 || growth < least) { least = growth; join = i; }
            }
        }
        if (join < 0) break;
        t = TexelsSpanning(to.rect[join], t);
        to.rect[join] = to.rect[--to.count];
    }
    to.rect[to.count++] = t;
}

// The footprint of a box in clip x and y (divided by w): `known` only when every corner lies
// in front of w = 0 and is finite.
struct Footprint {
    bool known = false;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
};

void Widen(Footprint& to, const Footprint& by) {
    if (!by.known) return;
    to.known = true;
    to.x0 = std::min(to.x0, by.x0); to.y0 = std::min(to.y0, by.y0);
    to.x1 = std::max(to.x1, by.x1); to.y1 = std::max(to.y1, by.y1);
}

// Adds to the texels the shadow pass under way has written those a draw covers: the texels
// of its footprint and a margin on each side, within the pass's scissor; with no footprint,
// the whole scissor. The margin is needed: a face seen edge-on by the light, a line on the
// map, lights a column of texels just past its footprint's rounded edge.
constexpr int ShadowFootprintMargin = 2;   // texels (one is enough on the test scenes)

void NoteShadowTexels(bool footprintKnown, const Footprint& f) {
    const int map = Render3D.shadowPass;
    if (!ShadowRegions.clearDrawnOnly || map < 0 || map >= MaxShadowMaps) return;
    const std::array<int, 4>& s = ShadowRegions.scissor;
    std::array<int, 4> t = s;
    if (footprintKnown) {
        if (!f.known) return;   // a draw of nothing
        const int w = Render3D.shadow.width[map], h = Render3D.shadow.height[map];
        auto texel = [](float ndc, int size, int widen) {
            const float at = (std::clamp(ndc, -2.0f, 2.0f) * 0.5f + 0.5f) * static_cast<float>(size);
            return static_cast<int>(widen < 0 ? std::floor(at) : std::ceil(at)) + widen;
        };
        t = {std::max(s[0], texel(f.x0, w, -ShadowFootprintMargin)), std::max(s[1], texel(f.y0, h, -ShadowFootprintMargin)),
             std::min(s[2], texel(f.x1, w, ShadowFootprintMargin)), std::min(s[3], texel(f.y1, h, ShadowFootprintMargin))};
        if (t[2] <= t[0] || t[3] <= t[1]) return;
    }
    AddTexels(ShadowRegions.written[map], t, ShadowRegions.writtenRects);
}

// Whether every point of `inner` lies within `pad` of the convex region `outer`.
bool RegionHolds(const ShadowRegion& outer, const ShadowRegion& inner, float pad) {
    if (outer.whole) return true;
    if (inner.whole) return false;
    for (int i = 0; i < inner.count; ++i)
        if (!RectMeetsRegion(outer, inner.x[i], inner.y[i], inner.x[i], inner.y[i], pad)) return false;
    return true;
}

// The target and state of a shadow pass into `map`: its framebuffer and viewport, depth
// clamped and offset, no culling nor blending, the pass's scissor.
void ApplyShadowPassState(int map) {
    glBindFramebuffer(GL_FRAMEBUFFER, Render3D.shadow.fbo[map]);
    glViewport(0, 0, Render3D.shadow.width[map], Render3D.shadow.height[map]);
    SetClipOrigin(false);  // the map is sampled in its own rows
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_CLAMP);   // casters between the light and the box still cast
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    const std::array<int, 4>& r = ShadowRegions.scissor;
    glEnable(GL_SCISSOR_TEST);
    glScissor(r[0], r[1], r[2] - r[0], r[3] - r[1]);
}

void SetLightsAndShadows() {
    SceneValues& sv = Gl.scene;
    ++sv.stamp;
    const LightArrays& l = Render3D.lights;
    int n = 0;
    sv.pointMask = 0;
    for (int i = 0; i < MaxLights; ++i) {
        if (!l.used[i] || !l.enabled[i]) continue;
        if (l.type[i] != 0) sv.pointMask |= 1u << n;
        sv.pos[n * 3] = l.position[i].x; sv.pos[n * 3 + 1] = l.position[i].y; sv.pos[n * 3 + 2] = l.position[i].z;
        sv.dir[n * 3] = l.direction[i].x; sv.dir[n * 3 + 1] = l.direction[i].y; sv.dir[n * 3 + 2] = l.direction[i].z;
        const ColorF cs[3] = {l.diffuse[i], l.ambient[i], l.specular[i]};
        float* outs[3] = {sv.dif, sv.amb, sv.spc};
        for (int k = 0; k < 3; ++k) {
            outs[k][n * 4] = cs[k].r; outs[k][n * 4 + 1] = cs[k].g; outs[k][n * 4 + 2] = cs[k].b; outs[k][n * 4 + 3] = cs[k].a;
        }
        sv.att[n * 4] = l.range[i]; sv.att[n * 4 + 1] = l.atten0[i]; sv.att[n * 4 + 2] = l.atten1[i]; sv.att[n * 4 + 3] = l.atten2[i];
        ++n;
    }
    sv.lightCount = n;
    sv.globalAmbient = Render3D.globalAmbient;
    sv.shadowMask = 0;
    for (int s = 0; s < ShadowSlots; ++s) {
        const int map = Render3D.useShadow[s];
        glActiveTexture(GL_TEXTURE1 + s);
        if (map >= 0 && map < MaxShadowMaps && Render3D.shadow.used[map] && map != Render3D.shadowPass) {
            sv.shadowMask |= 1u << s;
            sv.shadowVP[s] = ShadowViewProjection(map);
            if (!ShadowRegions.whole[map]) {
                const float pad = ShadowRegionPadTexels / static_cast<float>(std::min(Render3D.shadow.width[map], Render3D.shadow.height[map]));
                if (!RegionHolds(ShadowRegions.drawn[map], SampledRegion(map, MultiplyMatrix(ViewMatrix(), ProjectionMatrix())), pad)) {
                    ShadowRegions.whole[map] = true;
                    ++Gl.shadowMisses;
                }
            }
            glBindTexture(GL_TEXTURE_2D, Render3D.shadow.depth[map]);
        } else {
            sv.shadowVP[s] = Mat4{};
            glBindTexture(GL_TEXTURE_2D, 0);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void NoShadows() {
    Gl.scene.shadowMask = 0;
    for (int s = 0; s < ShadowSlots; ++s) {
        glActiveTexture(GL_TEXTURE1 + s);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
}

// The image's texture and the texture coordinates of its rectangle.
GLuint ImageTexture(int image, float& u0, float& v0, float& u1, float& v1) {
    u0 = v0 = 0; u1 = v1 = 1;
    ImageEntry* e = FindImage(image);
    if (!e || !e->texture || e->textureWidth <= 0 || e->textureHeight <= 0) return 0;
    u0 = static_cast<float>(e->x) / e->textureWidth;
    v0 = static_cast<float>(e->y) / e->textureHeight;
    u1 = static_cast<float>(e->x + e->width) / e->textureWidth;
    v1 = static_cast<float>(e->y + e->height) / e->textureHeight;
    return e->texture;
}

// Unlit primitives through the stream buffer (12 floats a vertex), gathered into runs: a
// primitive asked for with the same state as the run before it (mode, texture, depth and
// culling switches, blend, camera, fog) joins that run, and a run is drawn with one call when
// anything else is about to draw, clear, read or present (Flush2D), or the state changes.
// Within the run the primitives keep their order, so the picture is the one of separate draws.
struct StreamKey {
    GLenum mode = GL_TRIANGLES;
    GLuint texture = 0;
    bool textureAlpha = false;
    bool zUse = true, zWrite = true, cull = false;
    SceneCapture scene;
};

struct StreamBatch {
    bool on = true;          // off (a test hook): each primitive is drawn on its own
    bool pending = false;
    bool alphaOne = true;    // every vertex of the run has alpha 1
    StreamKey key;
    std::vector<float> verts;
    std::vector<std::uint32_t> indices;
    int drawCalls = 0;
};
StreamBatch Stream;

constexpr std::size_t StreamRunVertexLimit = std::size_t{1} << 20;

bool SameStreamKey(const StreamKey& a, const StreamKey& b) {
    return a.mode == b.mode && a.texture == b.texture && a.textureAlpha == b.textureAlpha && a.zUse == b.zUse &&
           a.zWrite == b.zWrite && a.cull == b.cull && SameCapture(a.scene, b.scene);
}

void DrawStream(GLenum mode, const std::vector<float>& verts, const std::vector<unsigned short>* indices,
                GLuint texture, bool textureAlpha) {
    if (verts.empty() || Render3D.shadowPass >= 0) return;   // primitives cast no shadows
    DrawPartScope scope(DrawPart::Submit3D);
    Flush2DQuads();
    BeforeDrawing();
    StreamKey key;
    key.mode = mode;
    key.texture = texture;
    key.textureAlpha = texture && textureAlpha;
    key.zUse = Render3D.zUse;
    key.zWrite = Render3D.zWrite;
    key.cull = Render3D.culling != 0 && mode == GL_TRIANGLES;
    key.scene = CaptureScene();
    if (Stream.pending && (!SameStreamKey(Stream.key, key) || Stream.verts.size() / 12 >= StreamRunVertexLimit))
        FlushStream3D();
    if (!Stream.pending) {
        Stream.pending = true;
        Stream.key = key;
        Stream.verts.clear();
        Stream.indices.clear();
        Stream.alphaOne = true;
    }
    for (std::size_t a = 11; a < verts.size() && Stream.alphaOne; a += 12) Stream.alphaOne = verts[a] >= 1.0f;
    const auto base = static_cast<std::uint32_t>(Stream.verts.size() / 12);
    Stream.verts.insert(Stream.verts.end(), verts.begin(), verts.end());
    if (indices) {
        for (unsigned short i : *indices) Stream.indices.push_back(base + i);
    } else {
        const auto n = static_cast<std::uint32_t>(verts.size() / 12);
        for (std::uint32_t i = 0; i < n; ++i) Stream.indices.push_back(base + i);
    }
    if (!Stream.on) FlushStream3D();
}

void PushVertex(std::vector<float>& out, Vec3 p, Vec3 n, float u, float v, const ColorF& c) {
    const float data[12] = {p.x, p.y, p.z, n.x, n.y, n.z, u, v, c.r, c.g, c.b, c.a};
    out.insert(out.end(), data, data + 12);
}

// ---- models ----

// Large unskinned meshes are cut into runs of consecutive triangles, each at most this many
// and no wider on any axis than an eighth of the mesh's largest extent; the runs keep the
// file's triangle order, so drawing the visible ones in order gives the same picture. (An
// eighth of each axis's own extent would cut a flat stage, a few units high, into runs of a
// triangle or two: a check per triangle instead of a check per stretch of ground.)
constexpr std::size_t ChunkTriangles = 1024;
constexpr std::size_t ChunkedMeshTriangles = 4096;

void BuildMeshChunks(MeshData& mesh) {
    mesh.chunks.clear();
    const std::size_t triangles = mesh.indices.size() / 3;
    if (!mesh.bones.empty() || triangles < ChunkedMeshTriangles) return;
    Vec3 lo = mesh.positions[mesh.indices[0]], hi = lo;
    for (std::uint32_t i : mesh.indices) {
        const Vec3 p = mesh.positions[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;   // drawn whole
        lo = Vec3{std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = Vec3{std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const Vec3 size = VectorSub(hi, lo);
    const float largest = std::max({size.x, size.y, size.z}) / 8.0f;
    const Vec3 reach{largest, largest, largest};
    MeshData::Chunk c;
    for (std::size_t t = 0; t < triangles; ++t) {
        Vec3 a = mesh.positions[mesh.indices[t * 3]], b = a;
        for (int k = 1; k < 3; ++k) {
            const Vec3 p = mesh.positions[mesh.indices[t * 3 + k]];
            a = Vec3{std::min(a.x, p.x), std::min(a.y, p.y), std::min(a.z, p.z)};
            b = Vec3{std::max(b.x, p.x), std::max(b.y, p.y), std::max(b.z, p.z)};
        }
        if (c.count > 0) {
            const Vec3 nlo{std::min(c.lo.x, a.x), std::min(c.lo.y, a.y), std::min(c.lo.z, a.z)};
            const Vec3 nhi{std::max(c.hi.x, b.x), std::max(c.hi.y, b.y), std::max(c.hi.z, b.z)};
            const bool wide = (nhi.x - nlo.x > reach.x && nhi.x - nlo.x > c.hi.x - c.lo.x) ||
                              (nhi.y - nlo.y > reach.y && nhi.y - nlo.y > c.hi.y - c.lo.y) ||
                              (nhi.z - nlo.z > reach.z && nhi.z - nlo.z > c.hi.z - c.lo.z);
            if (wide || c.count >= ChunkTriangles * 3) {
                mesh.chunks.push_back(c);
                c = MeshData::Chunk{};
            } else {
                c.lo = nlo;
                c.hi = nhi;
                c.count += 3;
                continue;
            }
        }
        c.first = static_cast<std::uint32_t>(t * 3);
        c.count = 3;
        c.lo = a;
        c.hi = b;
    }
    if (c.count > 0) mesh.chunks.push_back(c);
}

// False only when the box (frame space) lies wholly outside one plane of the clip volume of
// `toClip` (frame space to clip space): the side planes, and near and far unless `sidesOnly`
// (depth clamping draws what lies beyond them). The box is widened a little first, so that
// rounding never culls what the rasterizer would draw. With `region` (a shadow pass), also
// false when the box's footprint lies outside the part of the map the view can sample.
bool BoxMayShow(const Vec3& lo, const Vec3& hi, const Mat4& toClip, bool sidesOnly, const ShadowRegion* region,
                Footprint* footprint = nullptr) {
    const Vec3 pad = VectorAdd(VectorScale(VectorSub(hi, lo), 0.001f), Vec3{0.01f, 0.01f, 0.01f});
    const Vec3 a = VectorSub(lo, pad), b = VectorAdd(hi, pad);
    int outside[6] = {0, 0, 0, 0, 0, 0};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool everyCorner = true;
    for (int k = 0; k < 8; ++k) {
        const float x = (k & 1) ? b.x : a.x, y = (k & 2) ? b.y : a.y, z = (k & 4) ? b.z : a.z;
        float c[4];
        for (int j = 0; j < 4; ++j) c[j] = x * toClip.m[0][j] + y * toClip.m[1][j] + z * toClip.m[2][j] + toClip.m[3][j];
        const float w = c[3] * 1.0001f + 1e-4f;
        outside[0] += c[0] < -w ? 1 : 0;
        outside[1] += c[0] > w ? 1 : 0;
        outside[2] += c[1] < -w ? 1 : 0;
        outside[3] += c[1] > w ? 1 : 0;
        outside[4] += c[2] < -w ? 1 : 0;
        outside[5] += c[2] > w ? 1 : 0;
        if ((region || footprint) && c[3] > 0) {
            x0 = std::min(x0, c[0] / c[3]); x1 = std::max(x1, c[0] / c[3]);
            y0 = std::min(y0, c[1] / c[3]); y1 = std::max(y1, c[1] / c[3]);
        } else {
            everyCorner = false;
        }
    }
    if (footprint) {
        footprint->known = everyCorner && std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
        footprint->x0 = x0; footprint->y0 = y0; footprint->x1 = x1; footprint->y1 = y1;
    }
    const int planes = sidesOnly ? 4 : 6;
    for (int p = 0; p < planes; ++p)
        if (outside[p] == 8) return false;
    return !region || !(x0 <= x1) || RectMeetsRegion(*region, x0, y0, x1, y1, ShadowRegions.pad);
}

// What a lit draw needs to tell the parts of a mesh no shadow can fall on: for each shadow
// map it samples, the mesh's frame space to the map's clip space and the texels the map's
// casters wrote. Outside those texels a map holds the cleared depth, against which the
// comparison passes for every reference depth a lookup can take: each texel the filter reads
// gives 1, so the lookup gives exactly 1, and a draw there by the program without the lookups
// draws the same pixels.
struct ShadowFreeTest {
    int maps = 0;
    Mat4 toMap[ShadowSlots];
    const TexelRects* written[ShadowSlots]{};
    float width[ShadowSlots]{}, height[ShadowSlots]{};
};

// The texels past a written rectangle a lookup beside it may still read: the filter's second
// texel, and a margin for rounding.
constexpr float ShadowFreeMarginTexels = 2.0f;

// Whether no fragment of the box (frame space) can read a written texel of any of the maps.
bool BoxIsShadowFree(const ShadowFreeTest& t, const Vec3& lo, const Vec3& hi) {
    const Vec3 pad = VectorAdd(VectorScale(VectorSub(hi, lo), 0.001f), Vec3{0.01f, 0.01f, 0.01f});
    const Vec3 a = VectorSub(lo, pad), b = VectorAdd(hi, pad);
    for (int s = 0; s < t.maps; ++s) {
        const Mat4& m = t.toMap[s];
        // Where the lookup reads: clip x and y halved and moved by a half, not divided by w,
        // which a map of a parallel light keeps at exactly 1.
        float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
        for (int k = 0; k < 8; ++k) {
            const float x = (k & 1) ? b.x : a.x, y = (k & 2) ? b.y : a.y, z = (k & 4) ? b.z : a.z;
            const float cx = x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.m[3][0];
            const float cy = x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.m[3][1];
            const float cw = x * m.m[0][3] + y * m.m[1][3] + z * m.m[2][3] + m.m[3][3];
            if (!(cw == 1.0f) || !std::isfinite(cx) || !std::isfinite(cy)) return false;
            u0 = std::min(u0, cx * 0.5f + 0.5f); u1 = std::max(u1, cx * 0.5f + 0.5f);
            v0 = std::min(v0, cy * 0.5f + 0.5f); v1 = std::max(v1, cy * 0.5f + 0.5f);
        }
        const TexelRects& w = *t.written[s];
        for (int i = 0; i < w.count; ++i) {
            const std::array<int, 4>& r = w.rect[i];
            const float x0 = (static_cast<float>(r[0]) - ShadowFreeMarginTexels) / t.width[s];
            const float y0 = (static_cast<float>(r[1]) - ShadowFreeMarginTexels) / t.height[s];
            const float x1 = (static_cast<float>(r[2]) + ShadowFreeMarginTexels) / t.width[s];
            const float y1 = (static_cast<float>(r[3]) + ShadowFreeMarginTexels) / t.height[s];
            if (!(u1 < x0 || u0 > x1 || v1 < y0 || v0 > y1)) return false;
        }
    }
    return true;
}

// Draws the mesh's triangles (its VAO bound), only the runs that may show under `toClip`:
// consecutive runs as one, and all of them in one call. In a shadow pass (`region` given) the
// texels they cover are added to what the pass wrote. With `shadowFree` (a lit draw), the runs
// no shadow can fall on and the others are drawn in stretches, in their order, each after
// `use(shadowed)` made its program current (false: it cannot be, and the stretch is left out).
template <typename Use>
void DrawMeshTriangles(const MeshData& mesh, const Mat4& toClip, bool sidesOnly, const ShadowRegion* region,
                       const ShadowFreeTest* shadowFree, Use&& use) {
    if (mesh.chunks.empty() || !Gl.culling) {
        // A mesh drawn whole that lies wholly outside the view (in a shadow pass: beside the
        // part of the map the pass draws) would give no fragment: it sends nothing. The same
        // look at its box gives a shadow pass the texels it covers.
        Footprint f;
        const bool shows = !mesh.drawBoundsKnown || BoxMayShow(mesh.drawLo, mesh.drawHi, toClip, sidesOnly, region, region ? &f : nullptr);
        if (Gl.culling && !shows) return;
        const bool free = shadowFree && mesh.drawBoundsKnown && BoxIsShadowFree(*shadowFree, mesh.drawLo, mesh.drawHi);
        if (!use(!free)) return;
        const long long triangles = static_cast<long long>(mesh.indices.size() / 3);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
        Gl.meshTrianglesDrawn += triangles;
        if (free) Gl.shadowFreeTrianglesDrawn += triangles;
        if (region) NoteShadowTexels(f.known, f);
        return;
    }
    Footprint drawn;
    bool everyFootprint = true;
    std::vector<GLsizei>& counts = Gl.runCounts;
    std::vector<const void*>& starts = Gl.runStarts;
    std::vector<unsigned char>& shadowed = Gl.runShadowed;
    counts.clear();
    starts.clear();
    shadowed.clear();
    std::size_t start = 0, count = 0;
    bool runShadowed = true;
    auto close = [&]() {
        if (count == 0) return;
        counts.push_back(static_cast<GLsizei>(count));
        starts.push_back(reinterpret_cast<const void*>(start * sizeof(std::uint32_t)));
        shadowed.push_back(runShadowed ? 1 : 0);
        count = 0;
    };
    for (const MeshData::Chunk& c : mesh.chunks) {
        Footprint f;
        if (!BoxMayShow(c.lo, c.hi, toClip, sidesOnly, region, region ? &f : nullptr)) {
            close();
            continue;
        }
        if (region) {
            everyFootprint = everyFootprint && f.known;
            Widen(drawn, f);
        }
        const bool s = !(shadowFree && BoxIsShadowFree(*shadowFree, c.lo, c.hi));
        if (count > 0 && s != runShadowed) close();
        runShadowed = s;
        if (count == 0) start = c.first;
        count += c.count;
    }
    close();
    if (region && !counts.empty()) NoteShadowTexels(everyFootprint, drawn);
    for (std::size_t i = 0; i < counts.size();) {
        std::size_t j = i + 1;
        while (j < counts.size() && shadowed[j] == shadowed[i]) ++j;
        if (use(shadowed[i] != 0)) {
            long long triangles = 0;
            for (std::size_t k = i; k < j; ++k) triangles += counts[k] / 3;
            Gl.meshTrianglesDrawn += triangles;
            if (!shadowed[i]) Gl.shadowFreeTrianglesDrawn += triangles;
            glMultiDrawElements(GL_TRIANGLES, counts.data() + i, GL_UNSIGNED_INT, starts.data() + i, static_cast<GLsizei>(j - i));
        }
        i = j;
    }
}

void DrawMeshTriangles(const MeshData& mesh, const Mat4& toClip, bool sidesOnly, const ShadowRegion* region = nullptr) {
    DrawMeshTriangles(mesh, toClip, sidesOnly, region, nullptr, [](bool) { return true; });
}

// The box of `count` points `stride` floats apart; false when one of them is not finite.
bool BoxOfPoints(const float* p, std::size_t count, std::size_t stride, Vec3& lo, Vec3& hi) {
    if (count == 0) return false;
    float mn[3] = {p[0], p[1], p[2]}, mx[3] = {p[0], p[1], p[2]};
    for (std::size_t i = 0; i < count; ++i, p += stride)
        for (int k = 0; k < 3; ++k) {
            if (!std::isfinite(p[k])) return false;
            mn[k] = std::min(mn[k], p[k]);
            mx[k] = std::max(mx[k], p[k]);
        }
    lo = Vec3{mn[0], mn[1], mn[2]};
    hi = Vec3{mx[0], mx[1], mx[2]};
    return true;
}

void EnsureMeshGpu(MeshData& mesh) {
    if (mesh.vao) return;
    BuildMeshChunks(mesh);
    static_assert(sizeof(Vec3) == 3 * sizeof(float));
    mesh.drawBoundsKnown = mesh.bones.empty() && !mesh.positions.empty() &&
                           BoxOfPoints(&mesh.positions[0].x, mesh.positions.size(), 3, mesh.drawLo, mesh.drawHi);
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ibo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    const std::size_t n = mesh.positions.size();
    std::vector<float> data(n * 8);
    for (std::size_t v = 0; v < n; ++v) {
        float* d = &data[v * 8];
        d[0] = mesh.positions[v].x; d[1] = mesh.positions[v].y; d[2] = mesh.positions[v].z;
        d[3] = mesh.normals[v].x; d[4] = mesh.normals[v].y; d[5] = mesh.normals[v].z;
        d[6] = mesh.uvs[v * 2]; d[7] = mesh.uvs[v * 2 + 1];
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 mesh.bones.empty() ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glDisableVertexAttribArray(3);
    glBindVertexArray(0);
}

// Skinned meshes are posed on the CPU into world space once per pose.
void UpdateSkinnedMesh(const ModelData& model, MeshData& mesh) {
    if (mesh.skinnedStamp == model.poseStamp) return;
    std::vector<Mat4> bone(mesh.bones.size());
    for (std::size_t b = 0; b < mesh.bones.size(); ++b)
        bone[b] = MultiplyMatrix(mesh.bones[b].offset, model.world[mesh.bones[b].frame]);
    const Mat4& frameWorld = model.world[mesh.frame];
    const std::size_t n = mesh.positions.size();
    mesh.skinnedBuffer.resize(n * 8);
    for (std::size_t v = 0; v < n; ++v) {
        const Vec3 p = mesh.positions[v], nr = mesh.normals[v];
        float m[4][3] = {};
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            const float w = mesh.boneWeight[v * 4 + k];
            if (w <= 0) continue;
            const Mat4& b = bone[mesh.boneIndex[v * 4 + k]];
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] += b.m[r][c] * w;
            total += w;
        }
        if (total < 1.0f) {
            const float w = 1.0f - total;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] += frameWorld.m[r][c] * w;
        } else if (total > 1.0f) {
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] /= total;
        }
        float* d = &mesh.skinnedBuffer[v * 8];
        for (int c = 0; c < 3; ++c) {
            d[c] = p.x * m[0][c] + p.y * m[1][c] + p.z * m[2][c] + m[3][c];
            d[3 + c] = nr.x * m[0][c] + nr.y * m[1][c] + nr.z * m[2][c];
        }
        d[6] = mesh.uvs[v * 2];
        d[7] = mesh.uvs[v * 2 + 1];
    }
    mesh.drawBoundsKnown = BoxOfPoints(mesh.skinnedBuffer.data(), n, 8, mesh.drawLo, mesh.drawHi);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mesh.skinnedBuffer.size() * sizeof(float)),
                    mesh.skinnedBuffer.data());
    mesh.skinnedStamp = model.poseStamp;
}

float Determinant3(const Mat4& m) {
    return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[1][2] * m.m[2][1]) -
           m.m[0][1] * (m.m[1][0] * m.m[2][2] - m.m[1][2] * m.m[2][0]) +
           m.m[0][2] * (m.m[1][0] * m.m[2][1] - m.m[1][1] * m.m[2][0]);
}

void DrawMeshNow(ModelData& model, int meshIndex) {
    MeshData& mesh = model.meshes[meshIndex];
    if (!mesh.visible || !model.frames[mesh.frame].visible || mesh.indices.empty()) return;
    EnsureMeshGpu(mesh);
    const bool skinned = !mesh.bones.empty();
    if (skinned) UpdateSkinnedMesh(model, mesh);
    const Mat4 world = skinned ? Mat4{} : model.world[mesh.frame];
    const bool mirrored = Determinant3(skinned ? ModelTransform(model) : world) < 0;

    // A window nobody sees: nothing goes to the screen, nor to a shadow pass made while the
    // screen is the draw target (its clears still run, so the map and the record of the
    // texels it holds stay true).
    if (SkipsDrawingInto(CurrentTarget())) return;
    if (Render3D.shadowPass >= 0) {
        glUniformMatrix4fv(Gl.depthWorld, 1, GL_FALSE, &world.m[0][0]);
        glBindVertexArray(mesh.vao);
        DrawMeshTriangles(mesh, MultiplyMatrix(world, Gl.lightViewProjection), true, &ShadowRegions.current);
        glBindVertexArray(0);
        return;
    }
    const MaterialData& mat = model.materials[mesh.material];
    GLuint texture = 0;
    bool texAlpha = true;
    if (mat.texture >= 0 && mat.texture < static_cast<int>(model.textures.size())) {
        const TextureData& t = model.textures[mat.texture];
        float a, b, c, d;
        texture = ImageTexture(t.image, a, b, c, d);
        const ImageEntry* e = FindImage(t.image);
        texAlpha = t.transparent && !(e && ImageKnownOpaque(*e));
    }
    // The specular term adds exactly zero unless the power is above zero (as the program tests)
    // and some of the specular colour is not zero (one that is not a number counts).
    const bool specular = Gl.specularVariants ? mat.power > 0.0f && !(mat.specular.r == 0.0f && mat.specular.g == 0.0f &&
                                                                     mat.specular.b == 0.0f)
                                              : true;
    // The fragment's alpha is the diffuse alpha times the texture's (1 unless it has alpha)
    // times the vertex colour's (1), times the scene's opacity.
    const float alpha = mat.diffuse.a * (mesh.opacity * model.opacity);   // in the order it always was
    const bool opaque = Gl.opaqueUnblended && alpha >= 1.0f && !(texture && texAlpha) && SceneKeepsOpaque();
    const unsigned key = SceneKey(true) | (texture ? KeyTex : 0u) | (texture && texAlpha ? KeyTexAlpha : 0u) |
                         (specular ? KeySpecular : 0u) | (opaque ? KeyOpaque : 0u);
    const MainUniforms* up = UseVariant(key);
    if (!up) return;
    if (mesh.culling) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(mirrored ? GL_CW : GL_CCW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    // The material, into each program the draw uses.
    auto setMaterial = [&](const MainUniforms& u) {
        UploadMatrix(u.world, world);
        ColorF dif = mat.diffuse;
        dif.a = alpha;
        SetColor(u.diffuse, dif);
        SetColor(u.ambient, mat.ambient);
        SetColor(u.specular, mat.specular);
        SetColor(u.emissive, mat.emissive);
        glUniform1f(u.power, mat.power);
    };
    setMaterial(*up);
    // The parts no shadow can fall on are drawn by the program without the shadow lookups.
    const unsigned shadowBits = key & (((1u << ShadowSlots) - 1u) << KeyShadowShift);
    ShadowFreeTest shadowFree;
    for (int slot = 0; slot < ShadowSlots && Gl.shadowFreeRuns; ++slot) {
        if (!((shadowBits >> (KeyShadowShift + slot)) & 1u)) continue;
        const int map = Render3D.useShadow[slot];
        const int n = shadowFree.maps++;
        shadowFree.toMap[n] = MultiplyMatrix(world, Gl.scene.shadowVP[slot]);
        shadowFree.written[n] = &ShadowRegions.written[map];
        shadowFree.width[n] = static_cast<float>(Render3D.shadow.width[map]);
        shadowFree.height[n] = static_cast<float>(Render3D.shadow.height[map]);
    }
    bool shadowedNow = true, freeReady = false;
    auto use = [&](bool shadowed) {
        if (shadowed == shadowedNow) return true;
        const MainUniforms* v = UseVariant(shadowed ? key : key & ~shadowBits);
        if (!v) return false;
        if (!shadowed && !freeReady) setMaterial(*v);
        freeReady = freeReady || !shadowed;
        shadowedNow = shadowed;
        return true;
    };
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : Gl.whiteTexture);
    if (texture) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    glBindVertexArray(mesh.vao);
    BeginDrawBlend(opaque);
    DrawMeshTriangles(mesh, MultiplyMatrix(MultiplyMatrix(world, Gl.scene.view), Gl.scene.proj), false, nullptr,
                      shadowFree.maps > 0 ? &shadowFree : nullptr, use);
    EndDrawBlend();
    glBindVertexArray(0);
}

// Prepares a model draw; false when nothing can be drawn.
bool BeginModelDraw(ModelData& model) {
    if (!EnsureGl()) return false;
    UpdatePose(model);
    if (Render3D.shadowPass >= 0) {
        // Whatever bound the draw screen since the pass began (choosing the screen, a 2D batch
        // drawn out) left it bound with its own state: the pass's map and state come back.
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        if (static_cast<GLuint>(bound) != Render3D.shadow.fbo[Render3D.shadowPass]) ApplyShadowPassState(Render3D.shadowPass);
        glUseProgram(Gl.depthProgram);
        const Mat4 vp = ShadowViewProjection(Render3D.shadowPass);
        glUniformMatrix4fv(Gl.depthLightVP, 1, GL_FALSE, &vp.m[0][0]);
        Gl.lightViewProjection = vp;
        return true;
    }
    BeginSceneDraw(CaptureScene(), model.zUse, model.zWrite, false, false);
    SetLightsAndShadows();
    glVertexAttrib4f(3, 1, 1, 1, 1);
    return true;
}

template <typename Pick>
int DrawModelMeshes(int handle, Pick pick) {
    DrawPartScope scope(DrawPart::Submit3D);
    ModelData* m = FindModel(handle);
    if (!m) return -1;
    if (!BeginModelDraw(*m)) return -1;
    for (int i = 0; i < static_cast<int>(m->meshes.size()); ++i)
        if (pick(*m, i)) DrawMeshNow(*m, i);
    return 0;
}

}  // namespace

namespace kit_internal {

void FlushStream3D() {
    if (!Stream.pending) return;
    DrawPartScope scope(DrawPart::Submit3D);
    Stream.pending = false;   // before the set-up below flushes again
    if (!GlReady() || !Gl.ready || SkipsDrawingInto(CurrentTarget())) return;
    const StreamKey& key = Stream.key;
    BeginSceneDraw(key.scene, key.zUse, key.zWrite, key.cull, false);
    NoShadows();
    const bool opaque = Gl.opaqueUnblended && Stream.alphaOne && !key.textureAlpha && SceneKeepsOpaque();
    const MainUniforms* u = UseVariant(SceneKey(false) | (key.texture ? KeyTex : 0u) | (key.textureAlpha ? KeyTexAlpha : 0u) |
                                       (opaque ? KeyOpaque : 0u));
    if (!u) return;
    UploadMatrix(u->world, Mat4{});
    SetColor(u->diffuse, ColorF{1, 1, 1, 1});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, key.texture ? key.texture : Gl.whiteTexture);
    glBindVertexArray(Gl.streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, Gl.streamVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(Stream.verts.size() * sizeof(float)), Stream.verts.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Gl.streamIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Stream.indices.size() * sizeof(std::uint32_t)),
                 Stream.indices.data(), GL_STREAM_DRAW);
    BeginDrawBlend(opaque);
    glDrawElements(key.mode, static_cast<GLsizei>(Stream.indices.size()), GL_UNSIGNED_INT, nullptr);
    EndDrawBlend();
    ++Stream.drawCalls;
    glBindVertexArray(0);
}

void ReleaseModelGpu(ModelData& model) {
    for (MeshData& mesh : model.meshes) {
        if (GlReady() && mesh.vao) {
            glDeleteVertexArrays(1, &mesh.vao);
            glDeleteBuffers(1, &mesh.vbo);
            glDeleteBuffers(1, &mesh.ibo);
        }
        mesh.vao = mesh.vbo = mesh.ibo = 0;
        mesh.skinnedStamp = 0;
        mesh.chunks.clear();
        mesh.drawBoundsKnown = false;
    }
}

Mat4 ShadowViewProjection(int map) {
    const ShadowMapArrays& s = Render3D.shadow;
    Vec3 d = s.direction[map];
    if (VectorLength(d) <= 0) d = Vec3{0, -1, 0};
    d = NormalizeVector(d);
    Vec3 up = std::fabs(d.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const Vec3 x = NormalizeVector(VectorCross(up, d));
    const Vec3 y = VectorCross(d, x);
    Mat4 view;
    view.m[0][0] = x.x; view.m[0][1] = y.x; view.m[0][2] = d.x;
    view.m[1][0] = x.y; view.m[1][1] = y.y; view.m[1][2] = d.y;
    view.m[2][0] = x.z; view.m[2][1] = y.z; view.m[2][2] = d.z;
    const Vec3 lo = s.areaMin[map], hi = s.areaMax[map];
    float mn[3] = {1e30f, 1e30f, 1e30f}, mx[3] = {-1e30f, -1e30f, -1e30f};
    for (int c = 0; c < 8; ++c) {
        const Vec3 corner{(c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z};
        const Vec3 p = TransformPoint(corner, view);
        const float v[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) { mn[k] = std::min(mn[k], v[k]); mx[k] = std::max(mx[k], v[k]); }
    }
    for (int k = 0; k < 3; ++k)
        if (mx[k] - mn[k] < 1.0f) { mx[k] += 0.5f; mn[k] -= 0.5f; }
    Mat4 proj;
    proj.m[0][0] = 2.0f / (mx[0] - mn[0]);
    proj.m[1][1] = 2.0f / (mx[1] - mn[1]);
    proj.m[2][2] = 2.0f / (mx[2] - mn[2]);
    proj.m[3][0] = -(mx[0] + mn[0]) / (mx[0] - mn[0]);
    proj.m[3][1] = -(mx[1] + mn[1]) / (mx[1] - mn[1]);
    proj.m[3][2] = -(mx[2] + mn[2]) / (mx[2] - mn[2]);
    return MultiplyMatrix(view, proj);
}

void Shutdown3D() {
    if (Render3D.shadowPass >= 0) EndShadowMapDraw();
    DeleteAllModels();
    for (int i = 0; i < MaxShadowMaps; ++i)
        if (Render3D.shadow.used[i]) DeleteShadowMap(i);
    if (Gl.ready && GlReady()) {
        for (const Variant& v : Gl.variants)
            if (v.program) glDeleteProgram(v.program);
        glDeleteProgram(Gl.depthProgram);
        glDeleteVertexArrays(1, &Gl.streamVao);
        glDeleteBuffers(1, &Gl.streamVbo);
        glDeleteBuffers(1, &Gl.streamIbo);
        glDeleteTextures(1, &Gl.whiteTexture);
    }
    const bool culling = Gl.culling, clipShadowPass = Gl.clipShadowPass, opaqueUnblended = Gl.opaqueUnblended;
    const bool specularVariants = Gl.specularVariants;
    Gl = GlState{};
    Gl.culling = culling;
    Gl.opaqueUnblended = opaqueUnblended;
    Gl.specularVariants = specularVariants;
    Gl.clipShadowPass = clipShadowPass;
    const bool clearDrawnOnly = ShadowRegions.clearDrawnOnly;
    const int writtenRects = ShadowRegions.writtenRects;
    const bool wholeClears = ShadowRegions.wholeClears;
    ShadowRegions = ShadowPassRegions{};
    ShadowRegions.clearDrawnOnly = clearDrawnOnly;
    ShadowRegions.writtenRects = writtenRects;
    ShadowRegions.wholeClears = wholeClears;
    const bool batching = Stream.on;
    Stream = StreamBatch{};
    Stream.on = batching;
    Reset3DSettings();
}

}  // namespace kit_internal

// ---- shadow maps ----

int CreateShadowMap(int width, int height) {
    if (!EnsureGl() || width <= 0 || height <= 0 || width > 8192 || height > 8192) return -1;
    ShadowMapArrays& s = Render3D.shadow;
    for (int i = 0; i < MaxShadowMaps; ++i) {
        if (s.used[i]) continue;
        Flush2D();
        GLuint tex = 0, fbo = 0;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glClearDepth(1.0);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        BindCurrentTarget();
        if (!complete) {
            glDeleteFramebuffers(1, &fbo);
            glDeleteTextures(1, &tex);
            return -1;
        }
        s.used[i] = true;
        s.width[i] = width;
        s.height[i] = height;
        s.fbo[i] = fbo;
        s.depth[i] = tex;
        s.areaMin[i] = Vec3{-1000, -1000, -1000};
        s.areaMax[i] = Vec3{1000, 1000, 1000};
        s.direction[i] = Vec3{0, -1, 0};
        ShadowRegions.drawn[i] = ShadowRegion{};
        ShadowRegions.whole[i] = false;
        ShadowRegions.written[i] = TexelRects{};
        return i;
    }
    return -1;
}

namespace {
bool LiveShadowMap(int map) { return map >= 0 && map < MaxShadowMaps && Render3D.shadow.used[map]; }
}

int SetShadowMapArea(int map, Vec3 lo, Vec3 hi) {
    if (!LiveShadowMap(map)) return -1;
    Render3D.shadow.areaMin[map] = Vec3{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::min(lo.z, hi.z)};
    Render3D.shadow.areaMax[map] = Vec3{std::max(lo.x, hi.x), std::max(lo.y, hi.y), std::max(lo.z, hi.z)};
    return 0;
}

int SetShadowMapLightDirection(int map, Vec3 direction) {
    if (!LiveShadowMap(map)) return -1;
    Render3D.shadow.direction[map] = direction;
    return 0;
}

int BeginShadowMapDraw(int map) {
    if (!LiveShadowMap(map) || !EnsureGl()) return -1;
    DrawPartScope scope(DrawPart::Submit3D);
    if (Render3D.shadowPass >= 0) EndShadowMapDraw();
    Flush2D();
    // Only the part the view can sample is drawn; the pass skips the runs of large meshes
    // that lie wholly outside it.
    const int w = Render3D.shadow.width[map], h = Render3D.shadow.height[map];
    ShadowRegion& region = ShadowRegions.current;
    region = Gl.clipShadowPass && !ShadowRegions.whole[map]
                 ? SampledRegion(map, MultiplyMatrix(ViewMatrix(), ProjectionMatrix())) : ShadowRegion{};
    ShadowRegions.drawn[map] = region;
    ShadowRegions.pad = 2.0f * ShadowRegionPadTexels / static_cast<float>(std::min(w, h));
    const std::array<int, 4> r = RegionTexels(region, w, h, ShadowRegionPadTexels);
    // The clear covers what earlier passes left: outside it the map holds the cleared depth
    // already. A large map's casters cover a few hundred of its texels, so the clear costs a
    // few hundred texels rather than the million the view may sample.
    TexelRects& written = ShadowRegions.written[map];
    TexelRects clear = written;
    if (!ShadowRegions.clearDrawnOnly) SetTexels(clear, TexelsSpanning(r, SpanOf(written)));
    ShadowRegions.scissor = r;
    ApplyShadowPassState(map);
    // A clear of part of the map is drawn texel by texel, while one of the whole map only
    // marks its tiles cleared: once the casters (a stage) covered an eighth of the map, the
    // whole of it is cleared, which leaves every texel as the part's clear would.
    long long clearTexels = 0;
    for (int i = 0; i < clear.count; ++i) clearTexels += TexelCount(clear.rect[i]);
    const bool wholeMap = ShadowRegions.clearDrawnOnly && ShadowRegions.wholeClears &&
                          clearTexels * ShadowWholeClearShare >= static_cast<long long>(w) * h;
    if (clear.count > 0) {
        glClearDepth(1.0);
        if (wholeMap) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
        }
        for (int i = 0; i < clear.count && !wholeMap; ++i) {
            const std::array<int, 4>& c = clear.rect[i];
            glScissor(c[0], c[1], c[2] - c[0], c[3] - c[1]);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glScissor(r[0], r[1], r[2] - r[0], r[3] - r[1]);
    }
    if (ShadowRegions.clearDrawnOnly) written = TexelRects{};
    else SetTexels(written, r);
    Render3D.shadowPass = map;
    return 0;
}

int EndShadowMapDraw() {
    if (Render3D.shadowPass < 0) return -1;
    Render3D.shadowPass = -1;
    if (GlReady()) {
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_CLAMP);
        glDisable(GL_POLYGON_OFFSET_FILL);
        BindCurrentTarget();
    }
    return 0;
}

int SetUseShadowMap(int slot, int map) {
    if (slot < 0 || slot >= ShadowSlots) return -1;
    if (map != -1 && !LiveShadowMap(map)) return -1;
    Render3D.useShadow[slot] = map;
    return 0;
}

int DeleteShadowMap(int map) {
    if (!LiveShadowMap(map)) return -1;
    if (Render3D.shadowPass == map) EndShadowMapDraw();
    if (GlReady()) {
        glDeleteFramebuffers(1, &Render3D.shadow.fbo[map]);
        glDeleteTextures(1, &Render3D.shadow.depth[map]);
    }
    Render3D.shadow.used[map] = false;
    Render3D.shadow.fbo[map] = Render3D.shadow.depth[map] = 0;
    for (int& s : Render3D.useShadow)
        if (s == map) s = -1;
    return 0;
}

// ---- primitives ----

int DrawLine3D(Vec3 a, Vec3 b, unsigned int color) {
    if (!EnsureGl()) return -1;
    const ColorF c = ColorFromCode(color);
    std::vector<float> v;
    PushVertex(v, a, Vec3{}, 0, 0, c);
    PushVertex(v, b, Vec3{}, 0, 0, c);
    DrawStream(GL_LINES, v, nullptr, 0, false);
    return 0;
}

int DrawTriangle3D(Vec3 a, Vec3 b, Vec3 c, unsigned int color, int fill) {
    if (!EnsureGl()) return -1;
    const ColorF col = ColorFromCode(color);
    std::vector<float> v;
    if (fill) {
        PushVertex(v, a, Vec3{}, 0, 0, col);
        PushVertex(v, b, Vec3{}, 0, 0, col);
        PushVertex(v, c, Vec3{}, 0, 0, col);
        DrawStream(GL_TRIANGLES, v, nullptr, 0, false);
    } else {
        const Vec3 p[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            PushVertex(v, p[k], Vec3{}, 0, 0, col);
            PushVertex(v, p[(k + 1) % 3], Vec3{}, 0, 0, col);
        }
        DrawStream(GL_LINES, v, nullptr, 0, false);
    }
    return 0;
}

int DrawSphere3D(Vec3 centre, float radius, int divisions, unsigned int diffuseColor, unsigned int, int fill) {
    if (!EnsureGl()) return -1;
    const int rings = std::clamp(divisions, 2, 64) + 1, segments = rings * 2;
    const ColorF col = ColorFromCode(diffuseColor);
    auto point = [&](int r, int s) {
        const float th = 3.14159265f * r / rings, ph = 6.2831853f * s / segments;
        return Vec3{centre.x + radius * std::sin(th) * std::cos(ph), centre.y + radius * std::cos(th),
                    centre.z + radius * std::sin(th) * std::sin(ph)};
    };
    std::vector<float> v;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s), d = point(r + 1, s + 1);
            if (fill) {
                PushVertex(v, a, Vec3{}, 0, 0, col); PushVertex(v, b, Vec3{}, 0, 0, col); PushVertex(v, c, Vec3{}, 0, 0, col);
                PushVertex(v, b, Vec3{}, 0, 0, col); PushVertex(v, d, Vec3{}, 0, 0, col); PushVertex(v, c, Vec3{}, 0, 0, col);
            } else {
                PushVertex(v, a, Vec3{}, 0, 0, col); PushVertex(v, b, Vec3{}, 0, 0, col);
                PushVertex(v, a, Vec3{}, 0, 0, col); PushVertex(v, c, Vec3{}, 0, 0, col);
            }
        }
    DrawStream(fill ? GL_TRIANGLES : GL_LINES, v, nullptr, 0, false);
    return 0;
}

int DrawBillboard(Vec3 pos, float cx, float cy, float size, float angle, int image, int transparent) {
    if (!EnsureGl()) return -1;
    ImageEntry* e = FindImage(image);
    if (!e || e->width <= 0 || e->height <= 0) return -1;
    float u0, v0, u1, v1;
    const GLuint tex = ImageTexture(image, u0, v0, u1, v1);
    const Mat4 view = ViewMatrix();
    const Vec3 right{view.m[0][0], view.m[1][0], view.m[2][0]};
    const Vec3 up{view.m[0][1], view.m[1][1], view.m[2][1]};
    const Vec3 fwd{view.m[0][2], view.m[1][2], view.m[2][2]};
    const float w = size, h = size * static_cast<float>(e->height) / static_cast<float>(e->width);
    const float c = std::cos(angle), s = std::sin(angle);
    auto corner = [&](float ix, float iy) {
        const float ox = (ix - cx) * w, oy = (cy - iy) * h;
        // turned clockwise on the screen
        const float rx = ox * c + oy * s, ry = -ox * s + oy * c;
        return VectorAdd(pos, VectorAdd(VectorScale(right, rx), VectorScale(up, ry)));
    };
    const ColorF white{1, 1, 1, 1};
    const Vec3 n = VectorScale(fwd, -1.0f);
    std::vector<float> v;
    const Vec3 tl = corner(0, 0), tr = corner(1, 0), br = corner(1, 1), bl = corner(0, 1);
    PushVertex(v, tl, n, u0, v0, white); PushVertex(v, tr, n, u1, v0, white); PushVertex(v, br, n, u1, v1, white);
    PushVertex(v, tl, n, u0, v0, white); PushVertex(v, br, n, u1, v1, white); PushVertex(v, bl, n, u0, v1, white);
    const int saveCull = Render3D.culling;
    Render3D.culling = 0;
    DrawStream(GL_TRIANGLES, v, nullptr, tex, transparent != 0 && !ImageKnownOpaque(*e));
    Render3D.culling = saveCull;
    return 0;
}

int DrawPolygonsIndexed3D(const Vertex3D* vertices, int vertexCount, const unsigned short* indices,
                          int polygonCount, int image, int transparent) {
    if (!EnsureGl() || !vertices || !indices || vertexCount <= 0 || polygonCount <= 0) return -1;
    std::vector<unsigned short> idx;
    idx.reserve(static_cast<std::size_t>(polygonCount) * 3);
    for (int i = 0; i < polygonCount * 3; ++i) {
        if (indices[i] >= vertexCount) return -1;   // an index past the vertices: draw nothing
        idx.push_back(indices[i]);
    }
    float u0, v0, u1, v1;
    const GLuint tex = ImageTexture(image, u0, v0, u1, v1);
    std::vector<float> v;
    v.reserve(static_cast<std::size_t>(vertexCount) * 12);
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex3D& x = vertices[i];
        const ColorF c{x.diffuse.r / 255.0f, x.diffuse.g / 255.0f, x.diffuse.b / 255.0f, x.diffuse.a / 255.0f};
        PushVertex(v, x.position, x.normal, u0 + x.u * (u1 - u0), v0 + x.v * (v1 - v0), c);
    }
    const ImageEntry* e = FindImage(image);
    DrawStream(GL_TRIANGLES, v, &idx, tex, transparent != 0 && !(e && ImageKnownOpaque(*e)));
    return 0;
}

// ---- model drawing ----

int DrawModel(int model) {
    return DrawModelMeshes(model, [](const ModelData&, int) { return true; });
}

int DrawModelFrame(int model, int frame) {
    ModelData* m = FindModel(model);
    if (!m || frame < 0 || frame >= static_cast<int>(m->frames.size())) return -1;
    return DrawModelMeshes(model, [frame](const ModelData& d, int i) { return d.meshes[i].frame == frame; });
}

int DrawModelMesh(int model, int mesh) {
    ModelData* m = FindModel(model);
    if (!m || mesh < 0 || mesh >= static_cast<int>(m->meshes.size())) return -1;
    return DrawModelMeshes(model, [mesh](const ModelData&, int i) { return i == mesh; });
}

void KitBatch3DStream(bool on) {
    FlushStream3D();
    Stream.on = on;
}

int KitStream3DDrawCalls() { return Stream.drawCalls; }

void KitCullMeshChunks(bool on) { Gl.culling = on; }
void KitLeaveOutZeroSpecular(bool on) { Gl.specularVariants = on; }
void KitLeaveOutShadowFreeLookups(bool on) { Gl.shadowFreeRuns = on; }
long long KitShadowFreeTrianglesDrawn() { return Gl.shadowFreeTrianglesDrawn; }
void KitDrawOpaqueUnblended(bool on) {
    FlushStream3D();
    Gl.opaqueUnblended = on;
}
void KitClipShadowPass(bool on) {
    Gl.clipShadowPass = on;
    ShadowRegions.whole = {};
}
int KitShadowPassMisses() { return Gl.shadowMisses; }
void KitClearWholeShadowMaps(bool on) {
    if (Render3D.shadowPass >= 0) EndShadowMapDraw();
    ShadowRegions.wholeClears = on;
}
void KitShadowClearRectangles(int most) {
    if (Render3D.shadowPass >= 0) EndShadowMapDraw();
    ShadowRegions.writtenRects = std::clamp(most, 1, MaxTexelRects);
}
void KitClearShadowCastersOnly(bool on) {
    if (Render3D.shadowPass >= 0) EndShadowMapDraw();
    // Every texel a pass may have drawn stays to be cleared, whichever way the next pass goes.
    for (int map = 0; map < MaxShadowMaps; ++map)
        if (Render3D.shadow.used[map])
            SetTexels(ShadowRegions.written[map], {0, 0, Render3D.shadow.width[map], Render3D.shadow.height[map]});
    ShadowRegions.clearDrawnOnly = on;
}
bool KitReadShadowMap(int map, std::vector<float>& depth) {
    depth.clear();
    if (!LiveShadowMap(map) || !GlReady() || Render3D.shadowPass >= 0) return false;
    Flush2D();
    const int w = Render3D.shadow.width[map], h = Render3D.shadow.height[map];
    depth.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Render3D.shadow.fbo[map]);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    BindCurrentTarget();
    return true;
}
long long KitMeshTrianglesDrawn() { return Gl.meshTrianglesDrawn; }
int KitModelCullingRuns(int model) {
    const ModelData* m = FindModel(model);
    if (!m) return -1;
    int runs = 0;
    for (const MeshData& mesh : m->meshes) runs += static_cast<int>(mesh.chunks.size());
    return runs;
}
