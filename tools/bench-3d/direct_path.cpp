// The direct OpenGL path: the meshes and poses the kit loaded, drawn with plain GL calls.
//
// Per frame: the shadow pass into a depth map of its own (stage and characters, the same
// polygon offset and depth clamp), then the main pass into the kit's back buffer: one
// directional light with its specular term, the shadow lookup on the stage, linear fog.
// Skinned meshes are posed on the CPU into world space once a frame, four weighted bones a
// vertex (the kit's own scheme), and uploaded with one buffer update.
#include "direct_path.h"

#include <epoxy/gl.h>
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/internal/model_data.h"
#include "platform/internal/render3d.h"
#include "platform/internal/screen.h"
#include "platform/kit_math3d.h"
#include "platform/kit_test.h"

using namespace kit_internal;

// One drawable mesh of a loaded model. It holds the model's handle rather than a pointer, and each
// frame looks the model up again without a check, so the models must stay loaded for as long as
// the scene is drawn. For a skinned mesh the buffer is rewritten every frame by Skin; for a rigid
// one it keeps the loaded vertices, and the world matrix does the moving.
struct DirectMesh {
    int model = -1, mesh = -1;
    bool skinned = false, culled = true;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    std::vector<float> buffer;   // position, normal, uv per vertex (skinned: world space)
};

namespace {

// The view-space z goes to the fragment shader because the fog is measured along the view axis,
// not by distance from the eye.
const char* const MainVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uWorld, uView, uProj;
out vec3 vWorld;
out vec3 vNormal;
out float vViewZ;
void main() {
    vec4 w = uWorld * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(uWorld) * aNormal;
    vec4 v = uView * w;
    vViewZ = v.z;
    gl_Position = uProj * v;
}
)";

// Compiled twice: with the shadow lookup (the stage) and without (the characters).
const char* const MainFs = R"(
in vec3 vWorld;
in vec3 vNormal;
in float vViewZ;
out vec4 fragColor;
uniform vec4 uDiffuse, uAmbient, uSpecular, uEmissive, uGlobalAmbient;
uniform float uPower;
uniform vec3 uLightDir;
uniform vec4 uLightDif, uLightAmb, uLightSpc;
uniform vec3 uEye;
uniform mat4 uShadowVP;
uniform sampler2DShadow uShadow;
uniform float uFogStart, uFogEnd;
uniform vec3 uFogColor;
void main() {
    float lit = 1.0;
#ifdef SHADOW
    vec4 p = uShadowVP * vec4(vWorld, 1.0);
    vec3 q = p.xyz * 0.5 + 0.5;
    if (!(q.x < 0.0 || q.x > 1.0 || q.y < 0.0 || q.y > 1.0 || q.z > 1.0))
        lit = texture(uShadow, vec3(q.xy, q.z - 0.0015));
#endif
    float shade = 0.5 + 0.5 * lit;
    vec3 n = normalize(vNormal);
    vec3 l = -uLightDir;
    float ndl = max(dot(n, l), 0.0);
    vec3 sum = uGlobalAmbient.rgb * uAmbient.rgb + uEmissive.rgb
             + uDiffuse.rgb * uLightDif.rgb * ndl * shade + uAmbient.rgb * uLightAmb.rgb;
    vec3 spec = vec3(0.0);
    if (uPower > 0.0 && ndl > 0.0) {
        vec3 h = normalize(l + normalize(uEye - vWorld));
        spec = uSpecular.rgb * uLightSpc.rgb * pow(max(dot(n, h), 0.0), uPower) * shade;
    }
    vec4 color = vec4(min(sum, vec3(1.0)) + spec, uDiffuse.a);
    if (color.a <= 0.0039) discard;
    float f = clamp((uFogEnd - vViewZ) / (uFogEnd - uFogStart), 0.0, 1.0);
    color.rgb = mix(uFogColor, color.rgb, f);
    fragColor = color;
}
)";

const char* const DepthVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uWorld;
uniform mat4 uLightVP;
void main() { gl_Position = uLightVP * (uWorld * vec4(aPos, 1.0)); }
)";
// Nothing to output: the depth map has no colour attachment, and the depth is written without any
// shader code.
const char* const DepthFs = "#version 330 core\nvoid main() {}\n";

// A failed compile is only logged; the shader is returned all the same, and the failure then shows
// up when Program links it.
GLuint Shader(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "direct path shader: %s\n", log);
    }
    return s;
}

GLuint Program(const char* vs, const char* fs) {
    GLuint p = glCreateProgram();
    const GLuint v = Shader(GL_VERTEX_SHADER, vs), f = Shader(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here and lives until its program is deleted,
    // so Program has no shaders left to track.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    // Zero stands for a failed link, and DirectPathInit tests for it.
    return ok ? p : 0;
}

// Uniform locations belong to one linked program, so each main program needs a set of its own. A
// uniform that a program does not use, such as uShadowVP without SHADOW, gets -1, and GL ignores
// writes to that location. This lets DirectPathFrame set both programs with the same code.
struct Locations {
    GLint world, view, proj, diffuse, ambient, specular, emissive, globalAmbient, power;
    GLint lightDir, lightDif, lightAmb, lightSpc, eye, shadowVP, shadow, fogStart, fogEnd, fogColor;
};
Locations Loc[2];   // without and with the shadow lookup
GLint DepthWorld = -1, DepthLightVP = -1;

// Mat4 is laid out for row vectors, with the translation in row 3. GL reads the same 16 floats
// column by column, which amounts to the transpose, so the shaders can write matrix * vector with
// no transpose asked for here.
void Matrix(GLint loc, const Mat4& m) { glUniformMatrix4fv(loc, 1, GL_FALSE, &m.m[0][0]); }
void Color(GLint loc, const ColorF& c) { glUniform4f(loc, c.r, c.g, c.b, c.a); }

// The kit's skinning: the weighted sum of the bone matrices, the rest of the weight on the
// mesh's frame, position and normal through it.
void Skin(const ModelData& model, const MeshData& mesh, std::vector<float>& out) {
    // The bone matrices are built once per mesh and shared by its vertices. They read model.world,
    // so UpdatePose must have run for this frame first.
    std::vector<Mat4> bone(mesh.bones.size());
    for (std::size_t b = 0; b < mesh.bones.size(); ++b)
        bone[b] = MultiplyMatrix(mesh.bones[b].offset, model.world[mesh.bones[b].frame]);
    const Mat4& frameWorld = model.world[mesh.frame];
    const std::size_t n = mesh.positions.size();
    // Eight floats a vertex, the same size as MakeMesh gave the buffer, so the upload afterwards
    // fits the storage already allocated.
    out.resize(n * 8);
    for (std::size_t v = 0; v < n; ++v) {
        const Vec3 p = mesh.positions[v], nr = mesh.normals[v];
        // Rows 0 to 2 are the axes and row 3 the translation; the fourth column is left out
        // because the transform below never uses it.
        float m[4][3] = {};
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            const float w = mesh.boneWeight[v * 4 + k];
            // Unused influences have weight 0; skipping them also means that their bone index is
            // never used for a lookup.
            if (w <= 0) continue;
            const Mat4& b = bone[mesh.boneIndex[v * 4 + k]];
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] += b.m[r][c] * w;
            total += w;
        }
        // Weights of 0.5 and 0.3 make 0.8, so the mesh's own frame gets the remaining 0.2. A
        // vertex with no weights follows the frame entirely.
        if (total < 1.0f) {
            const float w = 1.0f - total;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] += frameWorld.m[r][c] * w;
        } else if (total > 1.0f) {
            // Weights that add up to more than 1 are scaled back, or the vertex would be pushed
            // away from the origin: 0.9 and 0.6 make 1.5, and dividing by that gives 0.6 and 0.4.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] /= total;
        }
        float* d = &out[v * 8];
        for (int c = 0; c < 3; ++c) {
            d[c] = p.x * m[0][c] + p.y * m[1][c] + p.z * m[2][c] + m[3][c];
            // The normal takes no translation, as it is a direction. It is not brought back to
            // unit length here; the fragment shader normalizes it.
            d[3 + c] = nr.x * m[0][c] + nr.y * m[1][c] + nr.z * m[2][c];
        }
        d[6] = mesh.uvs[v * 2];
        d[7] = mesh.uvs[v * 2 + 1];
    }
}

// Copies one mesh into GL buffers. The handle must belong to a loaded model and the index must be
// in range; DirectPathInit ensures both. The caller owns the result, which DirectPathShutdown
// frees.
DirectMesh* MakeMesh(int handle, int index) {
    ModelData* model = FindModel(handle);
    const MeshData& src = model->meshes[index];
    auto* m = new DirectMesh;
    m->model = handle;
    m->mesh = index;
    m->skinned = !src.bones.empty();
    m->culled = src.culling != 0;
    m->indexCount = static_cast<GLsizei>(src.indices.size());
    const std::size_t n = src.positions.size();
    // Interleaved as position, normal, uv. For a skinned mesh these unposed values only set the
    // size of the buffer, since Skin replaces them before the first draw.
    m->buffer.resize(n * 8);
    for (std::size_t v = 0; v < n; ++v) {
        float* d = &m->buffer[v * 8];
        d[0] = src.positions[v].x; d[1] = src.positions[v].y; d[2] = src.positions[v].z;
        d[3] = src.normals[v].x; d[4] = src.normals[v].y; d[5] = src.normals[v].z;
        d[6] = src.uvs[v * 2]; d[7] = src.uvs[v * 2 + 1];
    }
    glGenVertexArrays(1, &m->vao);
    glGenBuffers(1, &m->vbo);
    glGenBuffers(1, &m->ibo);
    // The vertex array must be bound before the index buffer and the attribute pointers, because
    // it records both; a draw then needs only this one bind.
    glBindVertexArray(m->vao);
    glBindBuffer(GL_ARRAY_BUFFER, m->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->buffer.size() * sizeof(float)), m->buffer.data(),
                 m->skinned ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(src.indices.size() * sizeof(std::uint32_t)),
                 src.indices.data(), GL_STATIC_DRAW);
    // 32 bytes a vertex: the position at byte 0, the normal at 12, the uv at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    return m;
}

// Determinant of the upper 3 x 3 part. Its sign tells whether the matrix mirrors: a scale of (-1,
// 1, 1) gives -1.
float Det3(const Mat4& m) {
    return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[1][2] * m.m[2][1]) -
           m.m[0][1] * (m.m[1][0] * m.m[2][2] - m.m[1][2] * m.m[2][0]) +
           m.m[0][2] * (m.m[1][0] * m.m[2][1] - m.m[1][1] * m.m[2][0]);
}

}  // namespace

// Needs a current GL context, and the stage, characters and shadowSize already set in the scene.
// It returns false if a program does not link, the depth framebuffer is incomplete or a model
// handle is not found. DirectPathFrame relies on the locations and meshes stored here.
bool DirectPathInit(DirectScene& scene) {
    // GLSL wants #version ahead of everything else, so MainFs leaves it out and it is put in front
    // here, followed by the SHADOW switch for the second program.
    const std::string plain = std::string("#version 330 core\n") + MainFs;
    const std::string shadowed = std::string("#version 330 core\n#define SHADOW\n") + MainFs;
    scene.mainProgram[0] = Program(MainVs, plain.c_str());
    scene.mainProgram[1] = Program(MainVs, shadowed.c_str());
    scene.depthProgram = Program(DepthVs, DepthFs);
    if (!scene.mainProgram[0] || !scene.mainProgram[1] || !scene.depthProgram) return false;
    for (int k = 0; k < 2; ++k) {
        const GLuint p = scene.mainProgram[k];
        Locations& l = Loc[k];
        l.world = glGetUniformLocation(p, "uWorld");
        l.view = glGetUniformLocation(p, "uView");
        l.proj = glGetUniformLocation(p, "uProj");
        l.diffuse = glGetUniformLocation(p, "uDiffuse");
        l.ambient = glGetUniformLocation(p, "uAmbient");
        l.specular = glGetUniformLocation(p, "uSpecular");
        l.emissive = glGetUniformLocation(p, "uEmissive");
        l.globalAmbient = glGetUniformLocation(p, "uGlobalAmbient");
        l.power = glGetUniformLocation(p, "uPower");
        l.lightDir = glGetUniformLocation(p, "uLightDir");
        l.lightDif = glGetUniformLocation(p, "uLightDif");
        l.lightAmb = glGetUniformLocation(p, "uLightAmb");
        l.lightSpc = glGetUniformLocation(p, "uLightSpc");
        l.eye = glGetUniformLocation(p, "uEye");
        l.shadowVP = glGetUniformLocation(p, "uShadowVP");
        l.shadow = glGetUniformLocation(p, "uShadow");
        l.fogStart = glGetUniformLocation(p, "uFogStart");
        l.fogEnd = glGetUniformLocation(p, "uFogEnd");
        l.fogColor = glGetUniformLocation(p, "uFogColor");
    }
    DepthWorld = glGetUniformLocation(scene.depthProgram, "uWorld");
    DepthLightVP = glGetUniformLocation(scene.depthProgram, "uLightVP");

    glGenTextures(1, &scene.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, scene.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, scene.shadowSize, scene.shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    // The texture has a single level, and the default minifying filter would expect mipmaps and
    // leave it incomplete. With the compare mode below, linear filtering blends the results of the
    // depth tests, which softens the shadow edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup gives 1 (lit) where the fragment is no farther from the light than the stored
    // depth, otherwise 0. The shader turns this into a shade of 1.0 or 0.5, so a shadow takes away
    // half of the direct light.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &scene.shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, scene.shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, scene.shadowTexture, 0);
    // The framebuffer has no colour attachment, so colour drawing and reading are turned off. Both
    // settings are stored in the framebuffer and need no repeat per frame.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Put ahead of the test so that the kit's own target is bound again on failure too.
    BindCurrentTarget();
    if (!complete) return false;

    // The stage goes first, and the draw order follows this list: blended character pixels then
    // mix with the stage behind them.
    std::vector<int> models{scene.stage};
    models.insert(models.end(), scene.characters.begin(), scene.characters.end());
    for (int h : models) {
        ModelData* m = FindModel(h);
        if (!m) return false;
        for (int i = 0; i < static_cast<int>(m->meshes.size()); ++i)
            if (!m->meshes[i].indices.empty()) scene.meshes.push_back(MakeMesh(h, i));
    }
    return true;
}

// Draws one frame and waits for it to finish. With show false it stops before the copy to the
// window and the swap.
void DirectPathFrame(DirectScene& scene, bool show) {
    // Poses and skinning once a frame, each mesh just before its shadow draw.
    auto skin = [](DirectMesh* dm) {
        ModelData& model = *FindModel(dm->model);
        // Rigid meshes need this as well, because worldOf takes their matrix from model.world.
        UpdatePose(model);
        if (!dm->skinned) return;
        Skin(model, model.meshes[dm->mesh], dm->buffer);
        glBindBuffer(GL_ARRAY_BUFFER, dm->vbo);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(dm->buffer.size() * sizeof(float)), dm->buffer.data());
    };
    auto worldOf = [](const DirectMesh* dm) {
        const ModelData& model = *FindModel(dm->model);
        // Skinned vertices are already in world space, so applying the frame's matrix would move
        // them twice.
        return dm->skinned ? Mat4{} : model.world[model.meshes[dm->mesh].frame];
    };
    const Mat4 lightVP = ShadowViewProjection(scene.shadowMap);

    // Shadow pass.
    glBindFramebuffer(GL_FRAMEBUFFER, scene.shadowFbo);
    glViewport(0, 0, scene.shadowSize, scene.shadowSize);
    SetClipOrigin(false);
    // A scissor box or a closed depth mask would also restrict glClear and leave old depths in the
    // map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Casters outside the light's near and far planes are kept with their depth clamped, instead
    // of being cut away and losing their shadow.
    glEnable(GL_DEPTH_CLAMP);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on steep slopes, so that surfaces do not
    // shadow themselves. The shader's 0.0015 bias adds to this.
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(scene.depthProgram);
    Matrix(DepthLightVP, lightVP);
    for (DirectMesh* dm : scene.meshes) {
        skin(dm);
        Matrix(DepthWorld, worldOf(dm));
        glBindVertexArray(dm->vao);
        glDrawElements(GL_TRIANGLES, dm->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    // Both belong to the shadow pass alone. The depth test, its function and the depth mask stay
    // set, and the main pass depends on them.
    glDisable(GL_DEPTH_CLAMP);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Main pass, into the kit's back buffer.
    RenderTarget& back = BackBuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, back.fbo);
    glViewport(0, 0, back.width, back.height);
    SetClipOrigin(back.bottomUp);
    glClearColor(scene.fogColor.r, scene.fogColor.g, scene.fogColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, while the target's alpha is kept (source times 0 plus target
    // times 1), so it stays at the 1.0 just cleared.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    const Vec3 eye = Render3D.camera.eye;
    const LightArrays& lights = Render3D.lights;
    // Uniform values are kept per program, so what is the same for the whole frame is set once in
    // each, and the mesh loop sets only world and material.
    for (int k = 0; k < 2; ++k) {
        const Locations& l = Loc[k];
        glUseProgram(scene.mainProgram[k]);
        Matrix(l.view, ViewMatrix());
        Matrix(l.proj, ProjectionMatrix());
        Matrix(l.shadowVP, lightVP);
        glUniform3f(l.eye, eye.x, eye.y, eye.z);
        glUniform3f(l.lightDir, lights.direction[0].x, lights.direction[0].y, lights.direction[0].z);
        Color(l.lightDif, lights.diffuse[0]);
        Color(l.lightAmb, lights.ambient[0]);
        Color(l.lightSpc, lights.specular[0]);
        Color(l.globalAmbient, Render3D.globalAmbient);
        // The shader divides by fogEnd - fogStart, so the two must differ. With 100 and 300, a
        // point at view z 250 keeps (300 - 250) / 200 = 0.25 of its own colour.
        glUniform1f(l.fogStart, scene.fogStart);
        glUniform1f(l.fogEnd, scene.fogEnd);
        glUniform3f(l.fogColor, scene.fogColor.r, scene.fogColor.g, scene.fogColor.b);
        // Texture unit 1, where the depth map is bound below.
        glUniform1i(l.shadow, 1);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, scene.shadowTexture);
    glActiveTexture(GL_TEXTURE0);
    for (DirectMesh* dm : scene.meshes) {
        const ModelData& model = *FindModel(dm->model);
        const MaterialData& mat = model.materials[model.meshes[dm->mesh].material];
        const Mat4 world = worldOf(dm);
        if (dm->culled) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            // A mirroring transform reverses the winding, so the front face is switched to match.
            // A skinned mesh has the mirroring baked into its vertices, and its matrix here no
            // longer shows it; the model's own transform is asked instead.
            glFrontFace(Det3(dm->skinned ? ModelTransform(model) : world) < 0 ? GL_CW : GL_CCW);
        } else {
            glDisable(GL_CULL_FACE);
        }
        // Only the stage looks up the shadow map; characters cast shadows but receive none.
        const int k = dm->model == scene.stage ? 1 : 0;
        const Locations& l = Loc[k];
        glUseProgram(scene.mainProgram[k]);
        Matrix(l.world, world);
        Color(l.diffuse, mat.diffuse);
        Color(l.ambient, mat.ambient);
        Color(l.specular, mat.specular);
        Color(l.emissive, mat.emissive);
        glUniform1f(l.power, mat.power);
        glBindVertexArray(dm->vao);
        glDrawElements(GL_TRIANGLES, dm->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(0);

    // Wait for the picture (one pixel read, as the kit's loop does), then show it.
    glFinish();
    unsigned char pixel[4];
    glReadPixels(back.width / 2, back.height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    if (!show) return;
    if (back.fbo != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, back.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The destination runs from height down to 0, which turns the picture upside down on the
        // way: with a height of 600, source row 0 lands in window row 599.
        glBlitFramebuffer(0, 0, back.width, back.height, 0, back.height, back.width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    SDL_GL_SwapWindow(Window());
    BindCurrentTarget();
}

void DirectPathReadPicture(std::uint32_t* out) { KitReadScreen(out); }

// Counts the vertices as stored, so one shared by several triangles counts once. An unknown handle
// gives 0.
int DirectPathVertexCount(int model) {
    ModelData* m = FindModel(model);
    if (!m) return 0;
    int n = 0;
    for (const MeshData& mesh : m->meshes) n += static_cast<int>(mesh.positions.size());
    return n;
}

// The GL context must still be current, since the deletes act on it. Clearing the list leaves no
// pointers to the freed meshes.
void DirectPathShutdown(DirectScene& scene) {
    for (DirectMesh* dm : scene.meshes) {
        glDeleteVertexArrays(1, &dm->vao);
        glDeleteBuffers(1, &dm->vbo);
        glDeleteBuffers(1, &dm->ibo);
        delete dm;
    }
    scene.meshes.clear();
    glDeleteFramebuffers(1, &scene.shadowFbo);
    glDeleteTextures(1, &scene.shadowTexture);
    glDeleteProgram(scene.mainProgram[0]);
    glDeleteProgram(scene.mainProgram[1]);
    glDeleteProgram(scene.depthProgram);
}
