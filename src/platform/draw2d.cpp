// The 2D batch and the 2D drawing operations.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/internal/draw2d.h"
#include "platform/internal/images.h"
#include "platform/internal/screen.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_test.h"

namespace {

// One corner of a quad, 24 bytes with the padding, laid out as the attribute pointers in
// EnsureGlObjects describe it. The fill byte carries the number of a QuadFill and reaches the
// shader as a plain float, where 1 is read as opaque and 2 as solid, so those numbers must stay in
// step with kVertexShader.
struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
    std::uint8_t fill, pad0, pad1, pad2;
};

constexpr int kMaxQuads = 16384;  // 65536 vertices: the reach of 16-bit indices

enum class BlendKind : std::uint8_t { Over, Add };

// One linked program and the uniform values it holds, so they are set only on change.
struct Program {
    // 0 until linking succeeds. EnsureGlObjects takes a nonzero id in the general program as the
    // sign that all the objects exist.
    GLuint id = 0;
    GLint targetSizeLoc = -1;
    // No target has a negative size, so the first UseProgram after linking uploads the uniform.
    float targetW = -1, targetH = -1;
};

// A colour-only framebuffer over a target's colour texture: 2D drawing never uses depth or
// stencil, and without them attached software rasterizers set up axis-aligned quads as
// rectangles rather than clipped triangles.
struct ColorOnlyTarget {
    // The first two names are the key and belong to the target. The third is created by
    // ColorOnlyFbo and deleted by ForgetTarget2D or the shutdown.
    GLuint targetFbo = 0;
    GLuint colorTexture = 0;
    GLuint fbo = 0;
};

struct BatchState {
    Program general;  // every fill, colour per vertex
    Program plain;    // transparent images (and solid quads, with a white texel), colour per vertex
    Program copy;     // the back buffer onto the window
    GLuint white = 0;         // a 1 x 1 white texture for batches of solid quads
    GLuint nearestSampler = 0, smoothSampler = 0;
    // Which fills the queued quads use. Flush2DQuads picks the shader from these flags, and they
    // start afresh with the first quad of a batch.
    bool anyOpaque = false, anySolid = false, anyImage = false;
    bool alphaOne = true;           // every quad is opaque or solid, at alpha 255
    bool opaqueUnblended = true;    // such batches drawn without blending (a test hook)
    bool imageAlphaFacts = true;    // images of alpha 255 throughout drawn as opaque (a test hook)
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    std::vector<Vertex> vertices;
    std::vector<ColorOnlyTarget> colorOnly;
    GLuint texture = 0;           // texture of the queued quads (0: only solid quads so far)
    BlendKind blend = BlendKind::Over;
    // A copy of the target taken with the batch's first quad. The flush draws into this one, even
    // if another target has become current since.
    GLuint fbo = 0;               // target of the queued quads
    GLuint colorTexture = 0;
    int targetW = 0, targetH = 0;
    bool targetBottomUp = false;
    // The caller's setting, applied to quads queued from now on. It may already differ from the
    // blend field above, which belongs to the quads waiting in the batch.
    int blendMode = BlendNone;
    int blendParam = 255;
};

BatchState Batch;

// The drawing-time scopes (DrawPartScope): the open ones, innermost last.
struct DrawTiming {
    // Time goes to the innermost open scope alone, so nested parts are not counted twice. The
    // entries of open are DrawPart numbers and index ms directly.
    bool on = false;
    double ms[3] = {0, 0, 0};
    int open[8] = {};
    int depth = 0;
    std::chrono::steady_clock::time_point since;
};
DrawTiming Timing;

// Charges the time since the last change to the innermost open part and restarts the clock. If
// part A opens at 0 ms, B runs inside it from 2 to 5 and A closes at 6, then A gets 2 + 1 = 3 ms
// and B gets 3. With nothing open only the clock moves, so idle time is charged to nobody.
void ChargeOpenPart(std::chrono::steady_clock::time_point now) {
    if (Timing.depth > 0)
        Timing.ms[Timing.open[Timing.depth - 1]] += std::chrono::duration<double, std::milli>(now - Timing.since).count();
    Timing.since = now;
}

// The pictures DrawCellMap keeps, one a slot: the cells they were made from and their texture
// (one texel a cell).
struct CellMap {
    // The cells are kept beside the texture so that DrawCellMap can tell by comparison whether an
    // upload is needed.
    GLuint texture = 0;
    int columns = 0, rows = 0;
    std::vector<std::uint32_t> cells;
};
constexpr int kCellMapSlots = 4;
CellMap CellMaps[kCellMapSlots];

// Positions arrive in target pixels and are mapped to -1..1: in a target 640 wide, x = 320 becomes
// 0. The y axis is not flipped here, so y = 0 maps to -1.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aFill;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
out vec2 vFill;  // (opaque, solid): constant over a quad
void main() {
    gl_Position = vec4(aPos / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vFill = vec2(aFill > 0.5 && aFill < 1.5 ? 1.0 : 0.0, aFill > 1.5 ? 1.0 : 0.0);
}
)";

// Three fills in one formula. A transparent image keeps its texel, an opaque one has its alpha
// raised to 1, and a solid quad has the texel replaced by white so that only the vertex colour
// remains. The texture is sampled for solid quads too and the result discarded.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vFill;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    // Without branches: the software rasterizers run branchy shaders far slower.
    vec4 t = texture(uTexture, vUv);
    t.a = max(t.a, vFill.x);
    fragColor = mix(t, vec4(1.0), vFill.y) * vColor;
}
)";

// The plain form for batches of transparent images (and of solid quads, with a white texel).
const char* kPlainVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPos / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kPlainFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Texture and position only (the copy onto the window).
const char* kTexturedVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
uniform vec2 uTargetSize;
out vec2 vUv;
void main() {
    gl_Position = vec4(aPos / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
}
)";

const char* kCopyFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv);
}
)";

// Gives 0 on failure, with the shader object already deleted, so the caller has nothing to free.
GLuint CompileShader(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// On failure every GL object made here is deleted and out keeps its former value. On success the
// new program is left in use.
bool LinkProgram(const char* vertex, const char* fragment, Program& out) {
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // A shader attached to a program is only marked for deletion and goes when the program does,
    // so this holds for both outcomes of the link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(p);
        return false;
    }
    glUseProgram(p);
    // glUniform acts on the program in use, hence the glUseProgram before it. Every draw in this
    // code binds its texture to unit 0, so the sampler is set once here and never again.
    glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
    out = Program{};
    out.id = p;
    out.targetSizeLoc = glGetUniformLocation(p, "uTargetSize");
    return true;
}

// Uniform values stay with their program across switches, so the remembered size remains right
// while other programs are in use, provided uTargetSize is set nowhere else.
void UseProgram(Program& p, float targetW, float targetH) {
    glUseProgram(p.id);
    if (p.targetW != targetW || p.targetH != targetH) {
        glUniform2f(p.targetSizeLoc, targetW, targetH);
        p.targetW = targetW;
        p.targetH = targetH;
    }
}

void DeletePrograms() {
    for (Program* p : {&Batch.general, &Batch.plain, &Batch.copy}) {
        if (p->id) glDeleteProgram(p->id);
        *p = Program{};
    }
}

// A bound sampler overrides the filter and wrapping stored in the texture. PresentTarget can thus
// choose a filter for each call without altering the source texture.
GLuint MakeSampler(GLint filter) {
    GLuint s = 0;
    glGenSamplers(1, &s);
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return s;
}

// Creates the shared GL objects on first use and returns at once afterwards. A false result leaves
// nothing half made, so a later call simply tries again.
bool EnsureGlObjects() {
    if (Batch.general.id) return true;
    if (!kit_internal::GlReady()) return false;
    if (!LinkProgram(kVertexShader, kFragmentShader, Batch.general) ||
        !LinkProgram(kPlainVertexShader, kPlainFragmentShader, Batch.plain) ||
        !LinkProgram(kTexturedVertexShader, kCopyFragmentShader, Batch.copy)) {
        // The general program may have linked before another failed. Left in place, its id would
        // make the next call report success without the buffers and samplers.
        DeletePrograms();
        return false;
    }
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &Batch.white);
    glBindTexture(GL_TEXTURE_2D, Batch.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Batch.nearestSampler = MakeSampler(GL_NEAREST);
    Batch.smoothSampler = MakeSampler(GL_LINEAR);

    glGenVertexArrays(1, &Batch.vao);
    // The vertex array records the index buffer and the attribute pointers set below, so a draw
    // needs only to bind it and fill the vertex buffer.
    glBindVertexArray(Batch.vao);
    glGenBuffers(1, &Batch.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, Batch.vbo);
    // The pointers refer to the buffer's name and not to its storage, so later glBufferData calls
    // may replace this storage without setting the attributes again.
    glBufferData(GL_ARRAY_BUFFER, sizeof(Vertex) * 4 * kMaxQuads, nullptr, GL_STREAM_DRAW);
    glGenBuffers(1, &Batch.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Batch.ebo);
    std::vector<std::uint16_t> indices(static_cast<std::size_t>(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        // The last quad, 16383, starts at 65532 and ends at 65535, the largest 16-bit value. A
        // larger kMaxQuads would wrap here and join the wrong vertices.
        std::uint16_t b = static_cast<std::uint16_t>(q * 4);
        std::uint16_t* i = &indices[static_cast<std::size_t>(q) * 6];
        // Two triangles sharing the diagonal from corner 0 to corner 2. Quad 2, for instance, gets
        // 8, 9, 10 and 8, 10, 11.
        i[0] = b; i[1] = static_cast<std::uint16_t>(b + 1); i[2] = static_cast<std::uint16_t>(b + 2);
        i[3] = b; i[4] = static_cast<std::uint16_t>(b + 2); i[5] = static_cast<std::uint16_t>(b + 3);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint16_t), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Colours are normalised, so 255 arrives as 1.0. The fill below is not, so that the shader can
    // compare it with 0.5 and 1.5.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, fill)));
    // Unbound so that an index buffer bound later by other code is not recorded in this vertex
    // array.
    glBindVertexArray(0);
    // Room for a full batch, so queueing never has to move the vertices.
    Batch.vertices.reserve(static_cast<std::size_t>(kMaxQuads) * 4);
    return true;
}

// BlendNone and BlendAlpha share one blend equation. They differ only in the alpha that BlendTint
// puts in the vertices, so quads of both modes can go in the same batch.
BlendKind KindOfMode(int mode) { return mode == BlendAdd ? BlendKind::Add : BlendKind::Over; }

// The colour-only framebuffer of the target with this framebuffer and colour texture.
GLuint ColorOnlyFbo(GLuint targetFbo, GLuint colorTexture) {
    // Both names must match, so a framebuffer seen with another colour texture gets its own entry.
    for (const ColorOnlyTarget& c : Batch.colorOnly) {
        if (c.targetFbo == targetFbo && c.colorTexture == colorTexture) return c.fbo;
    }
    // Without a colour texture there is nothing to attach, and the target's own framebuffer is
    // used.
    if (colorTexture == 0) return targetFbo;
    ColorOnlyTarget c;
    c.targetFbo = targetFbo;
    c.colorTexture = colorTexture;
    glGenFramebuffers(1, &c.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, c.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    // An incomplete framebuffer falls back to the target's own. The failure is not remembered, so
    // the next request tries again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
        glDeleteFramebuffers(1, &c.fbo);
        return targetFbo;
    }
    Batch.colorOnly.push_back(c);
    return c.fbo;
}

// A batch of opaque solid rectangles on whole pixels, drawn over what is there: each sets its
// pixels to its own colour exactly, as a clear of them does, so they are cleared instead and
// the renderer blends nothing (a clear of the whole target before anything else is drawn in
// the frame costs it almost nothing). False, with nothing done, for any other batch.
bool ClearSolidRectangles() {
    // An image needs its texels, and an added colour needs what is already in the target, so a
    // clear can stand in for neither.
    if (Batch.anyImage || !Batch.anySolid || Batch.blend != BlendKind::Over) return false;
    // The limit keeps the later conversion to int in range. NaN fails the comparison with its own
    // floor and is refused too.
    auto whole = [](float f) { return f == std::floor(f) && std::fabs(f) < 1e6f; };
    // All quads are checked before the first clear, since a refusal halfway would leave some of
    // them cleared and then drawn again. QueueQuad gives the four corners one colour, so the alpha
    // of corner 0 speaks for the quad.
    for (std::size_t q = 0; q < Batch.vertices.size(); q += 4) {
        const Vertex* v = &Batch.vertices[q];
        if (v[0].a != 255 || !whole(v[0].x) || !whole(v[0].y) || !whole(v[2].x) || !whole(v[2].y)) return false;
        // Corners 1 and 3 must complete an upright rectangle. This turns away the slanted bands of
        // DrawLine, whose ends could happen to lie on whole pixels.
        if (v[1].x != v[2].x || v[3].x != v[0].x || v[1].y != v[0].y || v[3].y != v[2].y) return false;
        if (!(v[0].x < v[2].x) || !(v[0].y < v[2].y)) return false;
    }
    glEnable(GL_SCISSOR_TEST);
    // Cleared in the order of queueing, so where rectangles overlap the later colour stays on top,
    // as it would when drawn.
    for (std::size_t q = 0; q < Batch.vertices.size(); q += 4) {
        const Vertex* v = &Batch.vertices[q];
        // Cut to the target, because glScissor rejects a negative width or height. A rectangle
        // from -5 to 20 becomes 0 to 20, and one wholly outside is skipped. In a bottom-up target
        // 480 high, rows 10 to 30 become a box of 20 rows starting at 450.
        const int x0 = std::max(0, static_cast<int>(v[0].x)), x1 = std::min(Batch.targetW, static_cast<int>(v[2].x));
        const int y0 = std::max(0, static_cast<int>(v[0].y)), y1 = std::min(Batch.targetH, static_cast<int>(v[2].y));
        if (x1 <= x0 || y1 <= y0) continue;
        // Rows counted as GlRowOf does: from the bottom in a bottom-up target.
        glScissor(x0, Batch.targetBottomUp ? Batch.targetH - y1 : y0, x1 - x0, y1 - y0);
        glClearColor(v[0].r / 255.0f, v[0].g / 255.0f, v[0].b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    return true;
}

// Writes one quad's vertices at v (corners as in Quad2D).
void PutQuad(Vertex* v, const float* xs, const float* ys, const float* us, const float* vs) {
    for (int i = 0; i < 4; ++i) v[i] = Vertex{xs[i], ys[i], us[i], vs[i], 255, 255, 255, 255, 0, 0, 0, 0};
}

}  // namespace

void kit_internal::Flush2D() {
    FlushStream3D();
    Flush2DQuads();
}

// Draws the queued quads into the target they were queued for, with clears where those suffice and
// otherwise in one draw call. It sets the GL state it depends on itself, and after drawing leaves
// blending off, depth writes on and the current target bound.
void kit_internal::Flush2DQuads() {
    if (Batch.vertices.empty()) return;
    DrawPartScope scope(DrawPart::Submit2D);
    // Quads that cannot or need not be drawn are dropped, not kept for later. Otherwise they would
    // turn up in some later flush.
    if (!GlReady() || !EnsureGlObjects() ||
        SkipsDrawingInto(RenderTarget{Batch.fbo, Batch.colorTexture, 0, Batch.targetW, Batch.targetH, Batch.targetBottomUp})) {
        Batch.vertices.clear();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, ColorOnlyFbo(Batch.fbo, Batch.colorTexture));
    glViewport(0, 0, Batch.targetW, Batch.targetH);
    SetClipOrigin(Batch.targetBottomUp);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // glClear obeys the colour mask as well as the scissor box, so both must be reset before
    // ClearSolidRectangles is tried.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (ClearSolidRectangles()) {
        // The state a drawn batch leaves behind.
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        Batch.vertices.clear();
        BindCurrentTarget();
        return;
    }
    // A batch whose every fragment has alpha 1 (opaque images and solid quads at alpha 255,
    // blended over) gives the source colour and alpha 1 blended or not: it is not blended.
    if (Batch.blend == BlendKind::Over && Batch.alphaOne && Batch.opaqueUnblended) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    glBlendEquation(GL_FUNC_ADD);
    if (Batch.blend == BlendKind::Add) {
        // Adds the source scaled by its alpha and leaves the target's alpha alone: 200 at alpha
        // 128 over 100 gives about 200.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha has a source factor of one so that an opaque target stays opaque: 0.5 over 1 gives
        // 0.5 + 0.5 = 1, where scaling the source alpha by itself would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    GLuint texture = Batch.texture;
    // The plain shader can neither force alpha to 1 nor ignore the texel. It therefore serves
    // transparent images alone or solid quads alone. Solid quads mixed with images need the
    // general one, since white cannot be bound along with the image.
    bool plain = !Batch.anyOpaque && !(Batch.anySolid && Batch.anyImage);
    if (plain && !Batch.anyImage) texture = Batch.white;  // solid quads only
    float w = static_cast<float>(Batch.targetW), h = static_cast<float>(Batch.targetH);
    UseProgram(plain ? Batch.plain : Batch.general, w, h);
    BeforeDrawingWith(texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(Batch.vao);
    glBindBuffer(GL_ARRAY_BUFFER, Batch.vbo);
    // Fresh storage of the batch's own size, so the driver need not wait for the previous
    // batch nor clear a buffer of the largest size.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(Batch.vertices.size() * sizeof(Vertex)),
                 Batch.vertices.data(), GL_STREAM_DRAW);
    std::size_t quads = Batch.vertices.size() / 4;
    // The null pointer is an offset of 0 into the index buffer recorded in the vertex array. Three
    // quads use its first 18 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Batch.vertices.clear();
    // Leave the current target bound, as the rest of the kit expects.
    BindCurrentTarget();
}

// Adds a quad to the batch, first drawing the batch if the quad cannot join it. Blend mode and
// target are read here, at queueing, so changing either later does not affect quads already
// waiting.
void kit_internal::QueueQuad(GLuint texture, QuadFill fill, const Quad2D& q) {
    if (!GlReady()) return;
    DrawPartScope scope(DrawPart::Submit2D);
    FlushStream3D();   // 3D primitives queued before this quad are drawn before it
    BeforeDrawing();
    const RenderTarget& target = CurrentTarget();
    BlendKind blend = KindOfMode(Batch.blendMode);
    // A solid quad uses no texture and fits any batch, and the first image after solid quads
    // merely sets the batch's texture. A solid quad, texture 5, a solid quad and texture 5 again
    // make one batch; texture 7 then starts another.
    bool textureClash = fill != QuadFill::Solid && Batch.texture != 0 && texture != Batch.texture;
    if (!Batch.vertices.empty() &&
        (textureClash || blend != Batch.blend || target.fbo != Batch.fbo || target.width != Batch.targetW ||
         target.height != Batch.targetH || target.bottomUp != Batch.targetBottomUp ||
         Batch.vertices.size() >= static_cast<std::size_t>(kMaxQuads) * 4)) {
        Flush2D();
    }
    // True for the very first quad and also right after the flush above, so each batch takes its
    // target and blend kind from its first quad.
    if (Batch.vertices.empty()) {
        Batch.texture = 0;
        Batch.anyOpaque = Batch.anySolid = Batch.anyImage = false;
        Batch.alphaOne = true;
        Batch.blend = blend;
        Batch.fbo = target.fbo;
        Batch.colorTexture = target.colorTexture;
        Batch.targetW = target.width;
        Batch.targetH = target.height;
        Batch.targetBottomUp = target.bottomUp;
    }
    if (fill != QuadFill::Solid) Batch.texture = texture;
    Batch.anyOpaque |= fill == QuadFill::Opaque;
    Batch.anySolid |= fill == QuadFill::Solid;
    Batch.anyImage |= fill != QuadFill::Solid;
    // Alpha is the top byte: 0x80FF4000 gives a = 128, r = 255, g = 64, b = 0.
    std::uint8_t a = static_cast<std::uint8_t>(q.argb >> 24), r = static_cast<std::uint8_t>(q.argb >> 16),
                 g = static_cast<std::uint8_t>(q.argb >> 8), b = static_cast<std::uint8_t>(q.argb);
    // One quad is enough to make the whole batch blend: a transparent image, whose texels may have
    // any alpha, or a vertex alpha below 255.
    Batch.alphaOne = Batch.alphaOne && fill != QuadFill::Transparent && a == 255;
    std::size_t at = Batch.vertices.size();
    Batch.vertices.resize(at + 4);
    Vertex* v = &Batch.vertices[at];
    for (int i = 0; i < 4; ++i) {
        v[i] = Vertex{q.x[i], q.y[i], q.u[i], q.v[i], r, g, b, a, static_cast<std::uint8_t>(fill), 0, 0, 0};
    }
}

// To be called while the target still exists, as quads waiting for it are drawn first. That flush
// may use or even create a colour-only framebuffer, so the entries are removed after it. An entry
// left behind could match a new target that is given the same GL names.
void kit_internal::ForgetTarget2D(GLuint targetFbo) {
    if (Batch.fbo == targetFbo) Flush2D();
    for (std::size_t i = 0; i < Batch.colorOnly.size();) {
        if (Batch.colorOnly[i].targetFbo == targetFbo) {
            if (GlReady()) glDeleteFramebuffers(1, &Batch.colorOnly[i].fbo);
            // The next entry moves into place i, so i advances only when nothing was erased.
            Batch.colorOnly.erase(Batch.colorOnly.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Queued quads are not flushed here. Those still waiting for this target will be drawn on top of
// the clear.
void kit_internal::ClearTargetColor(const RenderTarget& target, float r, float g, float b) {
    if (!GlReady()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, ColorOnlyFbo(target.fbo, target.colorTexture));
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    BindCurrentTarget();
}

// Draws the source's colour texture into the rectangle r of the window and leaves framebuffer 0
// bound.
void kit_internal::PresentTarget(const RenderTarget& source, const PresentRect& r, bool smooth) {
    if (!GlReady() || !EnsureGlObjects()) return;
    // The source must hold everything queued so far before it is sampled.
    Flush2D();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, r.drawableW, r.drawableH);
    SetClipOrigin(false);  // the picture is placed in the window's own rows below
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Skipped when the picture covers the whole drawable. A picture 1440 wide at x = 240 in a
    // drawable of 1920 leaves bars of 240 on both sides, which would otherwise keep old contents.
    if (r.x > 0 || r.y > 0 || r.x + r.w < r.drawableW || r.y + r.h < r.drawableH) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);  // the bars beside the picture
    }
    // Tested after the clear, so an empty rectangle still gives a black window.
    if (r.w <= 0 || r.h <= 0 || source.colorTexture == 0) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    UseProgram(Batch.copy, static_cast<float>(r.drawableW), static_cast<float>(r.drawableH));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.colorTexture);
    // At one to one every pixel samples its texel's centre, where both filters agree.
    bool oneToOne = r.w == source.width && r.h == source.height;
    glBindSampler(0, smooth && !oneToOne ? Batch.smoothSampler : Batch.nearestSampler);
    // Window rows count from the bottom; the target keeps its top row at row 0.
    float x0 = static_cast<float>(r.x), x1 = static_cast<float>(r.x + r.w);
    float yTop = static_cast<float>(r.y + r.h), yBottom = static_cast<float>(r.y);
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {yTop, yTop, yBottom, yBottom};
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {0, 0, 1, 1};
    Vertex quad[4];
    PutQuad(quad, xs, ys, us, vs);
    glBindVertexArray(Batch.vao);
    glBindBuffer(GL_ARRAY_BUFFER, Batch.vbo);
    // This replaces the contents of the batch's vertex buffer. Nothing is lost, because
    // Flush2DQuads uploads its vertices anew each time.
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    // Left bound, the sampler would override the filters of every texture that later batches put
    // on unit 0.
    glBindSampler(0, 0);
}

int kit_internal::CurrentBlendMode() { return Batch.blendMode; }
int kit_internal::CurrentBlendParam() { return Batch.blendParam; }

// Puts the current alpha above the colour and discards the caller's top byte. In BlendAlpha with
// parameter 128, 0x00FF00 becomes 0x8000FF00. In BlendNone the alpha is 255 whatever the
// parameter.
std::uint32_t kit_internal::BlendTint(std::uint32_t rgb) {
    std::uint32_t a = Batch.blendMode == BlendNone ? 255u : static_cast<std::uint32_t>(Batch.blendParam);
    return (a << 24) | (rgb & 0xFFFFFFu);
}

// Frees the batch's GL objects (the image part of the shutdown calls it).
void ShutdownDraw2D() {
    // Quads still waiting are dropped without being drawn.
    Batch.vertices.clear();
    for (CellMap& m : CellMaps) {
        if (kit_internal::GlReady() && m.texture) glDeleteTextures(1, &m.texture);
        m = CellMap{};
    }
    if (kit_internal::GlReady()) {
        DeletePrograms();
        for (const ColorOnlyTarget& c : Batch.colorOnly) glDeleteFramebuffers(1, &c.fbo);
        if (Batch.white) glDeleteTextures(1, &Batch.white);
        if (Batch.nearestSampler) glDeleteSamplers(1, &Batch.nearestSampler);
        if (Batch.smoothSampler) glDeleteSamplers(1, &Batch.smoothSampler);
        if (Batch.vbo) glDeleteBuffers(1, &Batch.vbo);
        if (Batch.ebo) glDeleteBuffers(1, &Batch.ebo);
        if (Batch.vao) glDeleteVertexArrays(1, &Batch.vao);
    }
    // The caller's blend setting and the two test hooks outlive the shutdown. All else returns to
    // its defaults, and the zeroed ids make EnsureGlObjects build everything again if drawing
    // resumes.
    int mode = Batch.blendMode, param = Batch.blendParam;
    const bool opaqueUnblended = Batch.opaqueUnblended;
    const bool imageAlphaFacts = Batch.imageAlphaFacts;
    Batch = {};
    Batch.blendMode = mode;
    Batch.blendParam = param;
    Batch.opaqueUnblended = opaqueUnblended;
    Batch.imageAlphaFacts = imageAlphaFacts;
}

std::uint32_t GetColorCode(int r, int g, int b) {
    // Without the clamp a value outside 0 to 255 would spill into the neighbouring channels. (300,
    // -5, 16) gives 0xFF0010; the top byte stays 0, as alpha comes from BlendTint.
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

int SetBlendMode(int mode, int param) {
    // An unknown mode changes neither setting. No flush is needed in the valid case, because
    // waiting quads already carry their alpha and the batch its blend kind.
    if (mode != BlendNone && mode != BlendAlpha && mode != BlendAdd) return -1;
    Batch.blendMode = mode;
    Batch.blendParam = std::clamp(param, 0, 255);
    return 0;
}

namespace {

using kit_internal::ImageEntry;
using kit_internal::Quad2D;
using kit_internal::QuadFill;

// A quad of the source rectangle (sx, sy, w, h) of the image with the given corners.
void QueueImageQuad(const ImageEntry& e, float sx, float sy, float w, float h, const float* xs,
                    const float* ys, bool transparent, bool mirrored) {
    if (!kit_internal::GlReady() || e.texture == 0) return;
    if (e.texture == kit_internal::CurrentTarget().colorTexture) return;  // never sample the target itself
    float tw = static_cast<float>(e.textureWidth), th = static_cast<float>(e.textureHeight);
    // The image may be a part of a larger texture, so its own offset is added before dividing by
    // the texture's size. An image at x = 64 in a texture 256 wide, drawn from sx = 0 with w = 32,
    // spans u from 0.25 to 0.375.
    float u0 = (e.x + sx) / tw, u1 = (e.x + sx + w) / tw;
    float v0 = (e.y + sy) / th, v1 = (e.y + sy + h) / th;
    // Only the texture coordinates are exchanged. The corners stay where the caller put them, so
    // mirroring never moves the quad.
    if (mirrored) std::swap(u0, u1);
    Quad2D q{};
    for (int i = 0; i < 4; ++i) {
        q.x[i] = xs[i];
        q.y[i] = ys[i];
    }
    q.u[0] = u0; q.v[0] = v0;
    q.u[1] = u1; q.v[1] = v0;
    q.u[2] = u1; q.v[2] = v1;
    q.u[3] = u0; q.v[3] = v1;
    q.argb = kit_internal::BlendTint(0xFFFFFF);
    // Where every texel has alpha 1 the opaque fill gives the same pixels, and it lets the batch
    // be drawn without blending.
    const bool keepAlpha = transparent && !kit_internal::ImageKnownOpaque(e);
    kit_internal::QueueQuad(e.texture, keepAlpha ? QuadFill::Transparent : QuadFill::Opaque, q);
}

void QueueAxisQuad(const ImageEntry& e, float sx, float sy, float w, float h, float x1, float y1, float x2,
                   float y2, bool transparent, bool mirrored) {
    const float xs[4] = {x1, x2, x2, x1};
    const float ys[4] = {y1, y1, y2, y2};
    QueueImageQuad(e, sx, sy, w, h, xs, ys, transparent, mirrored);
}

// The source rectangle [sx0, sx1) x [sy0, sy1) of the image at scale 1, its top left corner at
// the whole pixel (x, y). Drawn with its transparency, only the part holding texels of alpha
// above 0 is drawn: each pixel samples the centre of the texel it did before, and the
// texels of alpha 0 left out would leave the target as it is under every blend.
void QueueUnscaled(const ImageEntry& e, long long x, long long y, int sx0, int sy0, int sx1, int sy1, bool transparent) {
    if (transparent && e.inkKnown && kit_internal::ImageAlphaFactsOn()) {
        const int tx0 = std::max(sx0, e.inkX0), ty0 = std::max(sy0, e.inkY0);
        const int tx1 = std::min(sx1, e.inkX1), ty1 = std::min(sy1, e.inkY1);
        // No texel with alpha above 0 lies in the source rectangle, so there is nothing to draw.
        if (tx1 <= tx0 || ty1 <= ty0) return;
        // The destination moves by as much as the source was trimmed. Drawn at x = 100 with its
        // first inked column at 8, the image starts at pixel 108 with texel 8.
        x += tx0 - sx0;
        y += ty0 - sy0;
        sx0 = tx0; sy0 = ty0; sx1 = tx1; sy1 = ty1;
    }
    QueueAxisQuad(e, static_cast<float>(sx0), static_cast<float>(sy0), static_cast<float>(sx1 - sx0),
                  static_cast<float>(sy1 - sy0), static_cast<float>(x), static_cast<float>(y),
                  static_cast<float>(x) + static_cast<float>(sx1 - sx0), static_cast<float>(y) + static_cast<float>(sy1 - sy0),
                  transparent, false);
}

void QueueSolid(float x1, float y1, float x2, float y2, std::uint32_t color) {
    // Empty and reversed rectangles draw nothing, so callers must put the edges in order first.
    if (x2 <= x1 || y2 <= y1) return;
    Quad2D q{};
    q.x[0] = x1; q.y[0] = y1;
    q.x[1] = x2; q.y[1] = y1;
    q.x[2] = x2; q.y[2] = y2;
    q.x[3] = x1; q.y[3] = y2;
    q.argb = kit_internal::BlendTint(color);
    kit_internal::QueueQuad(0, QuadFill::Solid, q);
}

}  // namespace

int DrawImage(int x, int y, int image, int transparent) {
    const ImageEntry* e = kit_internal::FindImage(image);
    if (!e) return -1;
    QueueUnscaled(*e, x, y, 0, 0, e->width, e->height, transparent != 0);
    return 0;
}

int DrawImageRegion(int x, int y, int srcX, int srcY, int w, int h, int image, int transparent, int mirrored) {
    const ImageEntry* e = kit_internal::FindImage(image);
    if (!e) return -1;
    // Only the part of the region that lies inside the image is drawn.
    int sx0 = std::max(srcX, 0), sy0 = std::max(srcY, 0);
    int sx1 = std::min(srcX + w, e->width), sy1 = std::min(srcY + h, e->height);
    if (sx1 <= sx0 || sy1 <= sy0) return 0;
    // The trimming in QueueUnscaled moves the destination the same way as the source, which is
    // right only for an unmirrored picture. Mirrored regions therefore take the path below.
    if (!mirrored) {
        // What is cut off on the left or top shifts the picture by the same amount: x = 10 with
        // srcX = -4 starts at 14. The sum is made in long long so that it cannot overflow an int.
        QueueUnscaled(*e, static_cast<long long>(x) + sx0 - srcX, static_cast<long long>(y) + sy0 - srcY, sx0, sy0, sx1, sy1,
                      transparent != 0);
        return 0;
    }
    // The region is mirrored within its own box of width w, so what is cut off on the right
    // appears as a gap on the left. With x = 10, srcX = 20, w = 20 and an image 32 wide, 12
    // columns remain and run from 18 to 30, the right edge of the box.
    float left = static_cast<float>(mirrored ? x + (srcX + w - sx1) : x + (sx0 - srcX));
    float top = static_cast<float>(y + (sy0 - srcY));
    QueueAxisQuad(*e, static_cast<float>(sx0), static_cast<float>(sy0), static_cast<float>(sx1 - sx0),
                  static_cast<float>(sy1 - sy0), left, top, left + static_cast<float>(sx1 - sx0),
                  top + static_cast<float>(sy1 - sy0), transparent != 0, mirrored != 0);
    return 0;
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
    const ImageEntry* e = kit_internal::FindImage(image);
    if (!e) return -1;
    // A reversed x range is sorted and mirrored through the texture coordinates. A reversed y
    // range is passed on as it is, and the crossed corners turn the picture upside down. Culling
    // is off, so such a quad is still drawn.
    bool mirrored = x2 < x1;
    float l = static_cast<float>(std::min(x1, x2)), r = static_cast<float>(std::max(x1, x2));
    float t = static_cast<float>(y1), b = static_cast<float>(y2);
    QueueAxisQuad(*e, 0, 0, static_cast<float>(e->width), static_cast<float>(e->height), l, t, r, b,
                  transparent != 0, mirrored);
    return 0;
}

// Scales and turns the image about its centre, which lands on (cx, cy). The angle is in radians
// and, with y running downwards, positive angles turn clockwise: at a quarter turn the top left
// corner (-hw, -hh) moves to (hh, -hw), the top right.
int DrawImageRotated(int cx, int cy, double scale, double angle, int image, int transparent, int mirrored) {
    const ImageEntry* e = kit_internal::FindImage(image);
    if (!e) return -1;
    double hw = e->width * 0.5 * scale, hh = e->height * 0.5 * scale;
    double c = std::cos(angle), s = std::sin(angle);
    const double dx[4] = {-hw, hw, hw, -hw};
    const double dy[4] = {-hh, -hh, hh, hh};
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = static_cast<float>(cx + dx[i] * c - dy[i] * s);
        ys[i] = static_cast<float>(cy + dx[i] * s + dy[i] * c);
    }
    QueueImageQuad(*e, 0, 0, static_cast<float>(e->width), static_cast<float>(e->height), xs, ys,
                   transparent != 0, mirrored != 0);
    return 0;
}

// The right and bottom edges are exclusive: (0, 0, 10, 5) covers columns 0 to 9 and rows 0 to 4.
// The corners may come in either order, and a rectangle without width or height draws nothing.
int DrawRectangle(int x1, int y1, int x2, int y2, std::uint32_t color, int filled) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return 0;
    float l = static_cast<float>(x1), t = static_cast<float>(y1), r = static_cast<float>(x2), b = static_cast<float>(y2);
    if (filled) {
        QueueSolid(l, t, r, b, color);
        return 0;
    }
    // The four strips never overlap, since the sides leave out the rows of the top and bottom. A
    // pixel covered twice would be blended twice and show in a translucent outline. The conditions
    // keep this true for outlines one or two pixels high or wide.
    QueueSolid(l, t, r, t + 1, color);                      // top
    if (b - t > 1) QueueSolid(l, b - 1, r, b, color);       // bottom
    if (b - t > 2) {
        QueueSolid(l, t + 1, l + 1, b - 1, color);          // left
        if (r - l > 1) QueueSolid(r - 1, t + 1, r, b - 1, color);  // right
    }
    return 0;
}

int DrawLine(int x1, int y1, int x2, int y2, std::uint32_t color) {
    // A line without length draws nothing, which also keeps len above 0 in the division below.
    if (x1 == x2 && y1 == y2) return 0;
    // The start pixel is drawn and the end pixel is not, in both directions: from 2 to 5 covers 2,
    // 3 and 4, while from 5 to 2 covers 5, 4 and 3. Vertical lines follow the same rule.
    if (y1 == y2) return DrawRectangle(std::min(x1, x2 + 1), y1, std::max(x1 + 1, x2), y1 + 1, color, 1);
    if (x1 == x2) return DrawRectangle(x1, std::min(y1, y2 + 1), x1 + 1, std::max(y1 + 1, y2), color, 1);
    // A one pixel wide band along the segment between the pixel centres.
    float ax = x1 + 0.5f, ay = y1 + 0.5f, bx = x2 + 0.5f, by = y2 + 0.5f;
    float dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
    // The unit normal halved, so adding and subtracting it gives a band one pixel wide. From (0,
    // 0) to (3, 4) the length is 5 and the offset is (-0.4, 0.3).
    float nx = -dy / len * 0.5f, ny = dx / len * 0.5f;
    Quad2D q{};
    q.x[0] = ax + nx; q.y[0] = ay + ny;
    q.x[1] = bx + nx; q.y[1] = by + ny;
    q.x[2] = bx - nx; q.y[2] = by - ny;
    q.x[3] = ax - nx; q.y[3] = ay - ny;
    q.argb = kit_internal::BlendTint(color);
    kit_internal::QueueQuad(0, QuadFill::Solid, q);
    return 0;
}

// Draws a grid of coloured cells as one quad, with the cells kept as a small texture in the slot.
// The array holds columns * rows colours, row by row, and is uploaded only when it differs from
// the last one drawn in that slot. The size limits keep columns * cellW and rows * cellH within
// 1024 * 4096, well inside an int.
int DrawCellMap(int slot, int x, int y, int columns, int rows, int cellW, int cellH, const std::uint32_t* argb) {
    if (slot < 0 || slot >= kCellMapSlots || !argb || columns <= 0 || rows <= 0 || columns > 1024 || rows > 1024 ||
        cellW <= 0 || cellH <= 0 || cellW > 4096 || cellH > 4096 || !kit_internal::GlReady())
        return -1;
    CellMap& m = CellMaps[slot];
    const std::size_t n = static_cast<std::size_t>(columns) * rows;
    const bool resized = !m.texture || m.columns != columns || m.rows != rows;
    // The size test must come first: std::equal reads n kept cells, and the slot holds that many
    // only when its size is unchanged.
    if (resized || !std::equal(argb, argb + n, m.cells.begin())) {
        kit_internal::Flush2D();   // queued quads may still sample the old picture
        std::vector<std::uint8_t> rgba(n * 4);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t c = argb[i];
            // The texture is uploaded as bytes in the order red, green, blue, alpha, so each
            // colour is taken apart by shifts, whatever the machine's byte order: 0x80102030 is
            // stored as 10 20 30 80 in hexadecimal.
            rgba[i * 4] = static_cast<std::uint8_t>(c >> 16);
            rgba[i * 4 + 1] = static_cast<std::uint8_t>(c >> 8);
            rgba[i * 4 + 2] = static_cast<std::uint8_t>(c);
            rgba[i * 4 + 3] = static_cast<std::uint8_t>(c >> 24);
        }
        if (!m.texture) glGenTextures(1, &m.texture);
        glBindTexture(GL_TEXTURE_2D, m.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (resized) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, columns, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            // Nearest filtering keeps the edges of the cells sharp when one texel is stretched
            // over cellW x cellH pixels. A change of contents alone keeps this storage and its
            // settings.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        }
        m.columns = columns;
        m.rows = rows;
        m.cells.assign(argb, argb + n);
    }
    Quad2D q{};
    const float x1 = static_cast<float>(x), y1 = static_cast<float>(y);
    const float x2 = static_cast<float>(x + columns * cellW), y2 = static_cast<float>(y + rows * cellH);
    const float xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        q.x[i] = xs[i];
        q.y[i] = ys[i];
        q.u[i] = us[i];
        q.v[i] = vs[i];
    }
    q.argb = kit_internal::BlendTint(0xFFFFFF);
    // The transparent fill lets each cell's own alpha count, multiplied by the alpha of the
    // current blend setting.
    kit_internal::QueueQuad(m.texture, QuadFill::Transparent, q);
    return 0;
}

// The decision is stored in the scope so that the destructor removes only what was pushed. A scope
// opened beyond the eighth level is inactive, and its time goes to the one around it.
kit_internal::DrawPartScope::DrawPartScope(DrawPart part) : active(Timing.on && Timing.depth < 8) {
    if (!active) return;
    ChargeOpenPart(std::chrono::steady_clock::now());
    Timing.open[Timing.depth++] = static_cast<int>(part);
}

kit_internal::DrawPartScope::~DrawPartScope() {
    if (!active) return;
    // Charged before the depth drops, while this part is still the innermost one.
    ChargeOpenPart(std::chrono::steady_clock::now());
    --Timing.depth;
}

void KitDraw2DOpaqueUnblended(bool on) {
    // The setting is read when a batch is drawn, so quads queued earlier are drawn under the old
    // value first.
    kit_internal::Flush2D();
    Batch.opaqueUnblended = on;
}

void KitUseImageAlphaFacts(bool on) {
    // This setting is read as quads are queued. Flushing first keeps quads queued under both
    // values out of one batch.
    kit_internal::Flush2D();
    Batch.imageAlphaFacts = on;
}

bool kit_internal::ImageAlphaFactsOn() { return Batch.imageAlphaFacts; }
bool kit_internal::ImageKnownOpaque(const ImageEntry& e) { return Batch.imageAlphaFacts && e.everyAlphaOne; }

void KitTimeDrawing(bool on) {
    // Switching either way discards the times gathered so far.
    Timing = DrawTiming{};
    Timing.on = on;
}

// Returns the times gathered since the last call and starts again from zero. The indices are the
// numbers of DrawPart, whose order must match the fields here. Time in a scope still open counts
// only up to the last scope change.
KitDrawTimes KitTakeDrawTimes() {
    KitDrawTimes t;
    t.submit3dMs = Timing.ms[0];
    t.submit2dMs = Timing.ms[1];
    t.presentMs = Timing.ms[2];
    Timing.ms[0] = Timing.ms[1] = Timing.ms[2] = 0;
    return t;
}
