#pragma once
// Internal to the kit: the model table shared by the loaders, the pose, the drawing and the
// collision parts.
#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/kit_types.h"

namespace kit_internal {

struct Trs {
    Vec3 t;
    float q[4] = {0, 0, 0, 1};   // x, y, z, w
    Vec3 s{1, 1, 1};
};
Mat4 TrsToMatrix(const Trs& trs);
Trs MatrixToTrs(const Mat4& m);

struct VecKey { float time = 0; Vec3 v; };
struct QuatKey { float time = 0; float q[4] = {0, 0, 0, 1}; };
struct AnimChannel {
    std::string frameName;
    int frame = -1;                  // frame of the owning model, -1 when none has the name
    std::vector<VecKey> position;
    std::vector<QuatKey> rotation;
    std::vector<VecKey> scale;
};
struct AnimClip {
    std::string name;
    float totalTime = 0;
    std::vector<AnimChannel> channels;
};

struct FrameData {
    std::string name;
    int parent = -1;
    Mat4 fileLocal;
    Trs fileTrs;
    bool visible = true;
    bool hasUserMatrix = false;
    Mat4 userMatrix;
    std::vector<int> meshes;
    std::vector<int> children;
};

struct SkinBone {
    int frame = -1;
    Mat4 offset;   // mesh space -> bone space
};

struct MeshData {
    int frame = -1;
    int material = 0;
    std::vector<Vec3> positions;     // in the frame's space (skinned: the mesh's bind space)
    std::vector<Vec3> normals;
    std::vector<float> uvs;          // 2 per vertex, top row at v 0
    std::vector<std::uint32_t> indices;   // triangles, clockwise on screen = front
    std::vector<SkinBone> bones;
    std::vector<std::uint16_t> boneIndex;  // 4 per vertex
    std::vector<float> boneWeight;         // 4 per vertex
    bool visible = true;
    float opacity = 1.0f;
    int culling = 1;
    Vec3 boundsMin, boundsMax;
    // GL side
    GLuint vao = 0, vbo = 0, ibo = 0;
    // Runs of consecutive triangles of a large unskinned mesh with their bounds (frame space),
    // for drawing only the runs a view can see; empty: the mesh is drawn whole.
    struct Chunk {
        std::uint32_t first = 0, count = 0;   // in indices
        Vec3 lo, hi;
    };
    std::vector<Chunk> chunks;
    // The box of every position (frame space; skinned: world space, of the pose the skinned
    // buffer holds), for what a shadow pass draws; false when a position is not finite.
    bool drawBoundsKnown = false;
    Vec3 drawLo, drawHi;
    std::uint64_t skinnedStamp = 0;        // pose stamp the skinned buffer was built for
    std::vector<float> skinnedBuffer;      // world-space position + normal + uv per vertex
};

struct MaterialData {
    std::string name;
    ColorF diffuse{1, 1, 1, 1};
    ColorF ambient{0, 0, 0, 0};
    ColorF specular{0, 0, 0, 0};
    ColorF emissive{0, 0, 0, 0};
    float power = 0;
    int texture = -1;
};

struct TextureData {
    std::string file;        // as the model names it
    int image = -1;          // image handle (-1 when missing)
    bool ownsImage = false;  // loaded by the model (freed with it)
    bool transparent = true;
};

struct AttachData {
    bool used = false;
    int anim = -1;
    int sourceModel = -1;        // -1: the model's own clip
    std::vector<int> channelFrames;   // per channel of the clip: this model's frame, or -1
    float time = 0;
    float rate = 1;
};

// A world-space triangle grid built by SetupModelCollision.
struct CollisionTriangle {
    Vec3 p[3];
    Vec3 normal;
    int frame = -1, mesh = -1, material = -1, index = -1;
};
struct CollisionGrid {
    std::vector<CollisionTriangle> triangles;
    Vec3 min, max;
    int nx = 1, ny = 1, nz = 1;
    Vec3 cellSize{1, 1, 1};
    std::vector<std::uint32_t> cellStart;   // nx*ny*nz + 1 offsets into cellItems
    std::vector<std::uint32_t> cellItems;   // triangle indices, ascending within a cell
};

// A polygon list built by SetupModelReferenceMesh.
struct ReferenceData {
    std::vector<ReferencePolygon> polygons;
    std::vector<ReferenceVertex> vertices;
    Vec3 minPosition, maxPosition;
};

constexpr int MaxAttachments = 16;

struct ModelData {
    std::string path;
    std::vector<FrameData> frames;
    std::vector<MeshData> meshes;
    std::vector<MaterialData> materials;
    std::vector<TextureData> textures;
    std::vector<AnimClip> anims;

    Vec3 position, rotation, scale{1, 1, 1};
    bool useMatrix = false;
    Mat4 matrix;
    float opacity = 1.0f;
    bool zWrite = true, zUse = true;
    std::array<AttachData, MaxAttachments> attach{};

    // Pose cache
    bool poseDirty = true;
    std::uint64_t poseStamp = 0;
    std::vector<Mat4> local, world;

    std::vector<std::unique_ptr<CollisionGrid>> collision;   // index frame + 1
    std::vector<std::unique_ptr<ReferenceData>> reference;   // index (frame + 1) * 2 + transformed
    bool gpuReady = false;
};

// The model of a live handle, or nullptr.
ModelData* FindModel(int handle);
// A fresh model slot holding data; -1 when the table is full.
int RegisterModel(std::unique_ptr<ModelData> data);

// Far more than any model's file (a 200,000-triangle stage takes about 15 MB): a larger one
// is refused unread instead of sizing memory by it.
constexpr std::size_t kMaxModelFileBytes = std::size_t{1} << 30;

// Loaders: fill `out` from a real file path; false when unreadable, and why, when given, says
// how (kit_files.h's FileFailure). Textures are named, not loaded (LoadModelTextures does that).
bool LoadModelWithImporter(const std::string& realPath, ModelData& out, FileFailure* why = nullptr);
bool LoadMqoFile(const std::string& realPath, ModelData& out, FileFailure* why = nullptr);
// The .mqo reader keeps its file buffer and working arrays from one load to the next (a stage
// read again reuses their pages), but only up to these sizes: after a larger file they are
// given back. MqoScratchBytes is what they hold now.
constexpr std::size_t kMqoKeptFileBytes = std::size_t{8} << 20;
constexpr std::size_t kMqoKeptWorkBytes = std::size_t{32} << 20;
std::size_t MqoScratchBytes();
bool ParseMqoText(std::string_view text, ModelData& out);
// Finishing touches shared by the loaders: bounds, normals where missing, frame children.
// Normals of a mesh that has none: each vertex the normalized sum of its triangles' face
// normals (indices must name vertices of the mesh).
void ComputeFaceNormals(MeshData& mesh);
// Its steps: a triangle's face normal (not normalized), its sum into a vertex's normal, and
// each summed normal made unit length ({0, 1, 0} for a zero sum). The first two are
// VectorCross(VectorSub(b, a), VectorSub(c, a)) and VectorAdd written out, so that a loop
// over many triangles does not call out for each.
inline Vec3 TriangleNormal(Vec3 a, Vec3 b, Vec3 c) {
    // Front faces wind clockwise seen from the front in this left-handed world.
    const Vec3 e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
    return Vec3{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
}
inline void AddToNormal(Vec3& sum, Vec3 faceNormal) {
    sum = Vec3{sum.x + faceNormal.x, sum.y + faceNormal.y, sum.z + faceNormal.z};
}
void NormalizeSummedNormals(std::vector<Vec3>& normals);
void FinishModel(ModelData& model);
// The first frame of each frame name of a model.
using FrameNames = std::unordered_map<std::string, int>;
FrameNames FirstFrameOfEachName(const ModelData& model);

// Pose
Mat4 ModelTransform(const ModelData& model);
void UpdatePose(ModelData& model);   // recomputes local/world when dirty
void MarkPoseDirty(ModelData& model);
// World-space position and normal of vertex v of a mesh under the current pose.
void SkinnedVertex(const ModelData& model, const MeshData& mesh, std::size_t v, Vec3& pos, Vec3& nrm);

// Collision part
void FreeCollision(ModelData& model);
// GL part: frees the buffers of the meshes (when GL is up).
void ReleaseModelGpu(ModelData& model);
// Frames of the subtree under `frame` (itself first); frame -1: every frame.
std::vector<int> FrameSubtree(const ModelData& model, int frame);

}  // namespace kit_internal
