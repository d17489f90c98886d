// The model table: loading with the fallback endings, placement, frames, meshes, materials,
// textures and the polygon lists.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/internal/images.h"
#include "platform/internal/model_data.h"
#include "platform/internal/screen.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"

namespace kit_internal {

namespace {

// Keeps the loaded models in a fixed table and serves them to the game through integer handles.
// LoadModelFile reads a file, FinishModel repairs and links its data, LoadTextures makes its
// images and RegisterModel gives it a slot; the later code relies on the indices FinishModel has
// checked. The accessors look the handle up again on each call and answer a stale handle or a bad
// index with a neutral value. Changes to placement or frame matrices only mark the pose dirty, and
// readers call UpdatePose before they use it. Polygon lists are snapshots taken on request and
// stored in the model.
constexpr int MaxModels = 4096;
// Twelve bits hold slots 0 to 4095, so MaxModels must not go above 4096. Slot 5 in generation 1
// gives the handle 4096 + 5 = 4101.
constexpr int IndexBits = 12;   // handle = (generation << IndexBits) | slot

// The generation of a slot outlives the model in it, so a handle to a deleted model does not match
// the next model placed there.
struct ModelTable {
    std::array<std::unique_ptr<ModelData>, MaxModels> data;
    std::array<int, MaxModels> generation{};
};
ModelTable Models;

// A dot before the last slash belongs to a folder name: "models/hero.x" gives "models/hero", while
// "set.1/hero" comes back unchanged.
std::string WithoutExtension(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

// Reads one model file: None, or why it could not be read (Missing when it is not there).
FileFailure ReadModelAt(const std::string& gamePath, ModelData& out) {
    if (!GameFileExists(gamePath.c_str())) return FileFailure::Missing;
    const std::string real = ResolveGamePath(gamePath.c_str());
    std::error_code ec;
    // A folder that bears the name counts as Missing too, so the search for a converted copy goes
    // on.
    if (!std::filesystem::is_regular_file(real, ec)) return FileFailure::Missing;
    const std::uintmax_t size = std::filesystem::file_size(real, ec);
    // The error is checked before the size, because file_size returns the largest possible value
    // on failure and that would be reported as TooLarge.
    if (ec) return FileFailure::Unreadable;
    if (size > kMaxModelFileBytes) return FileFailure::TooLarge;  // the importer would refuse it too
    // LoadModelFile passes the same object for each file it tries, so whatever a failed attempt
    // left in it is wiped first.
    out = ModelData{};
    FileFailure why = FileFailure::None;
    const bool ok = LowerExtension(real) == ".mqo" ? LoadMqoFile(real, out, &why)
                                                   : LoadModelWithImporter(real, out, &why);
    // A reader that fails without giving a reason must not come out as None, which the caller
    // takes as success.
    if (!ok) return why == FileFailure::None ? FileFailure::DecoderError : why;
    out.path = real;
    return FileFailure::None;
}

// The texture files named beside the model. A name is taken from the model's folder and must
// stay inside the game folder: an absolute name, or one whose ".." lead out, is not opened.
void LoadTextures(ModelData& model) {
    std::error_code ec;
    // The folder is made absolute so that ".." can be folded away below: with the folder
    // /game/model, "../tex/a.png" becomes /game/tex/a.png, which can then be compared with the
    // game folder.
    const std::filesystem::path folder = std::filesystem::absolute(std::filesystem::path(model.path).parent_path(), ec);
    if (ec) return;
    for (TextureData& tex : model.textures) {
        if (tex.file.empty()) continue;
        std::string name = tex.file;
        // Model files may name textures with backslashes, which are not separators on every
        // platform.
        std::replace(name.begin(), name.end(), '\\', '/');
        const bool absolute = std::filesystem::path(name).is_absolute();
        const std::string full = (absolute ? std::filesystem::path(name) : folder / name).lexically_normal().string();
        // An absolute name is refused even when it points inside the game folder. A refused or
        // unreadable texture keeps its place in the list, so the materials' texture indices still
        // fit.
        if (absolute || !IsInsideGameFolder(full)) {
            NoteAssetFailure(full.c_str(), FileFailure::OutsideGameFolder);  // not opened
            continue;
        }
        Pixels pixels;
        if (!LoadPixels(full.c_str(), pixels)) continue;   // noted; the mesh draws untextured
        tex.image = CreateImageFromPixels(pixels, false);
        // Only images made here are marked as owned; FreeModelData and SetModelTextureImage delete
        // an image only under this mark.
        tex.ownsImage = tex.image != -1;
        // Without a window (a headless check of a model's frames) no texture is made, and that
        // is no fault of the file; with one, the image table is full.
        if (tex.image == -1 && GlReady()) NoteAssetFailure(full.c_str(), FileFailure::NoResource);
    }
}

// Releases what the model holds outside its own memory: GPU data, collision data and the images it
// owns. Images the game put in with SetModelTextureImage are left alone. The table slot is not
// emptied here; the callers reset it afterwards.
void FreeModelData(ModelData& model) {
    ReleaseModelGpu(model);
    FreeCollision(model);
    for (TextureData& tex : model.textures)
        if (tex.ownsImage && tex.image != -1) DeleteImage(tex.image);
}

}  // namespace

// Returns nullptr unless the slot is filled and its generation equals the one in the handle. The
// pointer is good only until the model is deleted, so the functions here look it up on each call
// and do not keep it.
ModelData* FindModel(int handle) {
    if (handle < 0) return nullptr;
    const int slot = handle & ((1 << IndexBits) - 1);
    const int gen = handle >> IndexBits;
    if (slot >= MaxModels || !Models.data[slot] || Models.generation[slot] != gen) return nullptr;
    return Models.data[slot].get();
}

// Takes ownership and uses the first empty slot, or returns -1 when all are filled. Generations
// start at 1, so a valid handle is at least 4096 and is never 0 or negative.
int RegisterModel(std::unique_ptr<ModelData> data) {
    for (int slot = 0; slot < MaxModels; ++slot) {
        if (Models.data[slot]) continue;
        int gen = Models.generation[slot] + 1;
        // A generation has 18 bits, which keeps handles below 2^30. After 262143 it starts again
        // at 1, so a very old handle could match again only after that many loads into the same
        // slot.
        if (gen >= (1 << (30 - IndexBits))) gen = 1;
        Models.generation[slot] = gen;
        Models.data[slot] = std::move(data);
        return (gen << IndexBits) | slot;
    }
    return -1;
}

// Lists the frame and everything below it, parents before their children. A negative frame means
// the whole model, and one past the end gives an empty list.
std::vector<int> FrameSubtree(const ModelData& model, int frame) {
    std::vector<int> out;
    const int count = static_cast<int>(model.frames.size());
    if (frame < 0) {
        for (int f = 0; f < count; ++f) out.push_back(f);
        return out;
    }
    if (frame >= count) return out;
    out.push_back(frame);
    // The list serves as its own queue: children appended at the end are visited later by the same
    // loop. It goes by index because push_back may move the storage. It ends because FinishModel
    // links a child only to a parent with a smaller index, which rules out cycles.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (int child : model.frames[out[i]].children) out.push_back(child);
    return out;
}

void NormalizeSummedNormals(std::vector<Vec3>& normals) {
    for (Vec3& v : normals) {
        const float len = VectorLength(v);
        // Normals that cancel out, or vertices no triangle uses, have length 0 and get straight up
        // instead of a division by zero. A length that is not a number fails the test as well.
        v = len > 0 ? VectorScale(v, 1.0f / len) : Vec3{0, 1, 0};
    }
}

// Adds each triangle's normal to its three corners and then normalises the sums, which gives
// smooth shading across shared vertices. The indices are used unchecked, so they must already be
// in range.
void ComputeFaceNormals(MeshData& mesh) {
    mesh.normals.assign(mesh.positions.size(), Vec3{});
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 fn = TriangleNormal(mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                                       mesh.positions[mesh.indices[i + 2]]);
        for (int k = 0; k < 3; ++k) AddToNormal(mesh.normals[mesh.indices[i + k]], fn);
    }
    NormalizeSummedNormals(mesh.normals);
}

// emplace does not replace an existing entry, so of several frames with one name the lowest index
// stays, the same one FindModelFrame returns.
FrameNames FirstFrameOfEachName(const ModelData& model) {
    FrameNames names;
    names.reserve(model.frames.size());
    for (int f = 0; f < static_cast<int>(model.frames.size()); ++f) names.emplace(model.frames[f].name, f);
    return names;
}

// Turns what a reader produced into data the rest of the kit can index without checks. The order
// matters: indices are filtered before normals are computed from them, and meshes get a valid
// frame before their bones fall back on it. It must run before the model is registered.
void FinishModel(ModelData& model) {
    for (FrameData& f : model.frames) {
        // The child and mesh lists are rebuilt from the parent and frame indices below, so
        // anything a reader left in them would appear twice.
        f.children.clear();
        f.meshes.clear();
        f.fileTrs = MatrixToTrs(f.fileLocal);
    }
    for (int i = 0; i < static_cast<int>(model.frames.size()); ++i) {
        const int p = model.frames[i].parent;
        // A parent must come before its child in the list. Frame 3 naming frame 5, or itself, as
        // its parent becomes a root, so no loop can form.
        if (p >= 0 && p < i) model.frames[p].children.push_back(i);
        else model.frames[i].parent = -1;
    }
    // Meshes with a bad material index fall back to material 0, so there must be at least one.
    if (model.materials.empty()) model.materials.push_back(MaterialData{});
    for (int m = 0; m < static_cast<int>(model.meshes.size()); ++m) {
        MeshData& mesh = model.meshes[m];
        if (mesh.frame < 0 || mesh.frame >= static_cast<int>(model.frames.size())) mesh.frame = 0;
        if (mesh.material < 0 || mesh.material >= static_cast<int>(model.materials.size()))
            mesh.material = 0;
        const std::size_t n = mesh.positions.size();
        // Drop triangles that name vertices the mesh does not have (and a last incomplete
        // one), moving the kept ones down in place.
        std::vector<std::uint32_t>& idx = mesh.indices;
        std::size_t kept = 0;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
            if (idx[i] < n && idx[i + 1] < n && idx[i + 2] < n) {
                // The destination never lies past the source. With three vertices and the indices
                // 0 1 2, 9 1 2, 2 1 0, the middle triangle is dropped, the last moves from
                // position 6 to 3, and kept ends at 6.
                if (kept != i) std::copy(idx.begin() + i, idx.begin() + i + 3, idx.begin() + kept);
                kept += 3;
            }
        idx.resize(kept);
        // Two coordinates per vertex are guaranteed from here on; a list of the wrong length is
        // replaced with zeros as a whole, since its pairs cannot be matched to vertices.
        if (mesh.uvs.size() != n * 2) mesh.uvs.assign(n * 2, 0.0f);
        if (mesh.normals.size() != n) ComputeFaceNormals(mesh);
        // Skinning needs four indices and four weights per vertex. If either list has another
        // length, the mesh loses its bones and is treated as rigid.
        if (!mesh.bones.empty() && (mesh.boneIndex.size() != n * 4 || mesh.boneWeight.size() != n * 4)) {
            mesh.bones.clear();
            mesh.boneIndex.clear();
            mesh.boneWeight.clear();
        }
        for (SkinBone& b : mesh.bones)
            if (b.frame < 0 || b.frame >= static_cast<int>(model.frames.size())) b.frame = mesh.frame;
        if (n > 0) {
            // The bounds start from a real vertex, so a mesh far from the origin does not get a
            // box stretched to include it. They cover the positions as loaded, before frame
            // matrices or skinning.
            mesh.boundsMin = mesh.boundsMax = mesh.positions[0];
            for (const Vec3& p : mesh.positions) {
                mesh.boundsMin = Vec3{std::min(mesh.boundsMin.x, p.x), std::min(mesh.boundsMin.y, p.y), std::min(mesh.boundsMin.z, p.z)};
                mesh.boundsMax = Vec3{std::max(mesh.boundsMax.x, p.x), std::max(mesh.boundsMax.y, p.y), std::max(mesh.boundsMax.z, p.z)};
            }
        }
        if (!model.frames.empty()) model.frames[mesh.frame].meshes.push_back(m);
    }
    for (MaterialData& mat : model.materials)
        if (mat.texture >= static_cast<int>(model.textures.size())) mat.texture = -1;
    // Each channel moves the first frame of its name: looked up, not compared with every frame
    // (a motion may have as many channels as its model has frames).
    const FrameNames names = FirstFrameOfEachName(model);
    for (AnimClip& clip : model.anims) {
        for (AnimChannel& ch : clip.channels) {
            const auto found = names.find(ch.frameName);
            // A channel whose name matches no frame stays in the clip with -1.
            ch.frame = found != names.end() ? found->second : -1;
        }
        // A duration that is negative or not finite becomes 0, so that later time arithmetic does
        // not spread it.
        if (!std::isfinite(clip.totalTime) || clip.totalTime < 0) clip.totalTime = 0;
    }
    model.local.assign(model.frames.size(), Mat4{});
    model.world.assign(model.frames.size(), Mat4{});
    // The matrices just assigned are only placeholders; the flag makes the next UpdatePose work
    // them out.
    model.poseDirty = true;
}

}  // namespace kit_internal

using namespace kit_internal;

namespace {
// Serves the frame accessors below: nullptr stands for a stale handle and for an index out of
// range alike, so callers cannot tell the two apart.
FrameData* FrameOf(int model, int frame) {
    ModelData* m = FindModel(model);
    if (!m || frame < 0 || frame >= static_cast<int>(m->frames.size())) return nullptr;
    return &m->frames[frame];
}
MeshData* MeshOf(int model, int mesh) {
    ModelData* m = FindModel(model);
    if (!m || mesh < 0 || mesh >= static_cast<int>(m->meshes.size())) return nullptr;
    return &m->meshes[mesh];
}
MaterialData* MaterialOf(int model, int material) {
    ModelData* m = FindModel(model);
    if (!m || material < 0 || material >= static_cast<int>(m->materials.size())) return nullptr;
    return &m->materials[material];
}
}  // namespace

int LoadModelFile(const char* path) {
    if (!path || !*path) return -1;
    auto data = std::make_unique<ModelData>();
    const std::string named = path;
    // The reason kept is that of the first of the files that is there: the named one, else
    // the first converted copy beside it; Missing when none is.
    FileFailure why = ReadModelAt(named, *data);
    if (why != FileFailure::None) {
        // A converted copy beside a file the kit cannot read serves in its place.
        const std::string stem = WithoutExtension(named);
        const std::string ext = LowerExtension(named);
        for (const char* ending : kModelFallbackEndings) {
            // The named file was already tried, so its own ending is skipped.
            if (ext == ending) continue;
            const FileFailure copy = ReadModelAt(stem + ending, *data);
            // A success replaces the reason, and so does the outcome of a copy while nothing has
            // been found yet. If the named file is TooLarge and a copy is Missing, TooLarge stays;
            // if the named file is Missing and a copy is Unreadable, Unreadable is reported.
            if (copy == FileFailure::None || why == FileFailure::Missing) why = copy;
            if (copy == FileFailure::None) break;
        }
    }
    if (why != FileFailure::None) {
        NoteAssetFailure(path, why);
        return -1;
    }
    // Nothing outside sees the model before RegisterModel, so it is never reachable by handle in a
    // half-linked state.
    FinishModel(*data);
    LoadTextures(*data);
    const int handle = RegisterModel(std::move(data));
    if (handle < 0) NoteAssetFailure(path, FileFailure::NoResource);  // the model table is full
    return handle;
}

int DeleteModel(int model) {
    ModelData* m = FindModel(model);
    if (!m) return -1;
    FreeModelData(*m);
    // The slot is emptied but its generation stays, which keeps the old handle invalid after the
    // slot is used again.
    Models.data[model & ((1 << IndexBits) - 1)].reset();
    return 0;
}

// Handles given out before this stop working, as with DeleteModel; the generations are not reset,
// so new models do not take over old handles.
int DeleteAllModels() {
    for (int slot = 0; slot < MaxModels; ++slot)
        if (Models.data[slot]) {
            FreeModelData(*Models.data[slot]);
            Models.data[slot].reset();
        }
    return 0;
}

int IsModelHandleValid(int model) { return FindModel(model) ? 1 : 0; }

int SetModelPosition(int model, Vec3 position) {
    ModelData* m = FindModel(model);
    if (!m) return -1;
    // Setting position, rotation or scale leaves matrix mode. The other two then count again with
    // the values they had before SetModelMatrix, as that call does not change them.
    if (m->useMatrix) { m->useMatrix = false; }
    m->position = position;
    MarkPoseDirty(*m);
    return 0;
}
Vec3 GetModelPosition(int model) { ModelData* m = FindModel(model); return m ? m->position : Vec3{}; }
int SetModelRotation(int model, Vec3 r) {
    ModelData* m = FindModel(model);
    if (!m) return -1;
    m->useMatrix = false;
    m->rotation = r;
    MarkPoseDirty(*m);
    return 0;
}
Vec3 GetModelRotation(int model) { ModelData* m = FindModel(model); return m ? m->rotation : Vec3{}; }
int SetModelScale(int model, Vec3 s) {
    ModelData* m = FindModel(model);
    if (!m) return -1;
    m->useMatrix = false;
    m->scale = s;
    MarkPoseDirty(*m);
    return 0;
}
Vec3 GetModelScale(int model) { ModelData* m = FindModel(model); return m ? m->scale : Vec3{1, 1, 1}; }
// The whole placement comes from this matrix until a position, rotation or scale is set. Meanwhile
// GetModelPosition and its companions still return the stored parts, not values taken from the
// matrix; GetModelMatrix asks ModelTransform.
int SetModelMatrix(int model, const Mat4& matrix) {
    ModelData* m = FindModel(model);
    if (!m) return -1;
    m->useMatrix = true;
    m->matrix = matrix;
    MarkPoseDirty(*m);
    return 0;
}
Mat4 GetModelMatrix(int model) { ModelData* m = FindModel(model); return m ? ModelTransform(*m) : Mat4{}; }
int SetModelOpacity(int model, float opacity) {
    ModelData* m = FindModel(model);
    if (!m) return -1;
    // Finiteness is tested first because a clamp cannot bring a NaN into range. Any non-finite
    // value, minus infinity included, becomes fully opaque; 1.5 is held to 1.
    m->opacity = std::clamp(std::isfinite(opacity) ? opacity : 1.0f, 0.0f, 1.0f);
    return 0;
}
int SetModelZBufferWrite(int model, int on) { ModelData* m = FindModel(model); if (!m) return -1; m->zWrite = on != 0; return 0; }
int SetModelZBufferUse(int model, int on) { ModelData* m = FindModel(model); if (!m) return -1; m->zUse = on != 0; return 0; }

int GetModelFrameCount(int model) { ModelData* m = FindModel(model); return m ? static_cast<int>(m->frames.size()) : -1; }
// Compares the names one by one, case and all, and returns the first match. Code that needs a
// frame often should keep the index, which stays the same for the life of the model.
int FindModelFrame(int model, const char* name) {
    ModelData* m = FindModel(model);
    if (!m || !name) return -1;
    for (int f = 0; f < static_cast<int>(m->frames.size()); ++f)
        if (m->frames[f].name == name) return f;
    return -1;
}
// The text belongs to the frame, so the pointer must not be used after the model is deleted.
const char* GetModelFrameName(int model, int frame) { FrameData* f = FrameOf(model, frame); return f ? f->name.c_str() : ""; }
int GetModelFrameParent(int model, int frame) { FrameData* f = FrameOf(model, frame); return f ? f->parent : -1; }
int GetModelFrameMeshCount(int model, int frame) { FrameData* f = FrameOf(model, frame); return f ? static_cast<int>(f->meshes.size()) : -1; }
int GetModelFrameMesh(int model, int frame, int index) {
    FrameData* f = FrameOf(model, frame);
    if (!f || index < 0 || index >= static_cast<int>(f->meshes.size())) return -1;
    return f->meshes[index];
}
Mat4 GetModelFrameMatrix(int model, int frame) {
    ModelData* m = FindModel(model);
    if (!m || frame < 0 || frame >= static_cast<int>(m->frames.size())) return Mat4{};
    // The stored matrices may be out of date after a change of placement or frame, so the pose is
    // brought up to date before one is read.
    UpdatePose(*m);
    return m->world[frame];
}
Mat4 GetModelFrameLocalMatrix(int model, int frame) {
    ModelData* m = FindModel(model);
    if (!m || frame < 0 || frame >= static_cast<int>(m->frames.size())) return Mat4{};
    UpdatePose(*m);
    return m->local[frame];
}
// The matrix given is local to the parent frame. It is kept in the frame until
// ResetModelFrameMatrix, so it need not be set again for each drawing.
int SetModelFrameMatrix(int model, int frame, const Mat4& localMatrix) {
    FrameData* f = FrameOf(model, frame);
    if (!f) return -1;
    f->hasUserMatrix = true;
    f->userMatrix = localMatrix;
    // FrameOf has just found this handle, so FindModel cannot return nullptr here.
    MarkPoseDirty(*FindModel(model));
    return 0;
}
int ResetModelFrameMatrix(int model, int frame) {
    FrameData* f = FrameOf(model, frame);
    if (!f) return -1;
    f->hasUserMatrix = false;
    MarkPoseDirty(*FindModel(model));
    return 0;
}
// Visibility does not change any matrix, so the pose stays valid.
int SetModelFrameVisible(int model, int frame, int visible) { FrameData* f = FrameOf(model, frame); if (!f) return -1; f->visible = visible != 0; return 0; }
int GetModelFrameVisible(int model, int frame) { FrameData* f = FrameOf(model, frame); return f ? (f->visible ? 1 : 0) : -1; }

int GetModelMeshCount(int model) { ModelData* m = FindModel(model); return m ? static_cast<int>(m->meshes.size()) : -1; }
int GetModelMeshFrame(int model, int mesh) { MeshData* x = MeshOf(model, mesh); return x ? x->frame : -1; }
int GetModelMeshMaterial(int model, int mesh) { MeshData* x = MeshOf(model, mesh); return x ? x->material : -1; }
int SetModelMeshVisible(int model, int mesh, int visible) { MeshData* x = MeshOf(model, mesh); if (!x) return -1; x->visible = visible != 0; return 0; }
int GetModelMeshVisible(int model, int mesh) { MeshData* x = MeshOf(model, mesh); return x ? (x->visible ? 1 : 0) : -1; }
int SetModelMeshOpacity(int model, int mesh, float opacity) {
    MeshData* x = MeshOf(model, mesh);
    if (!x) return -1;
    x->opacity = std::clamp(std::isfinite(opacity) ? opacity : 1.0f, 0.0f, 1.0f);
    return 0;
}
float GetModelMeshOpacity(int model, int mesh) { MeshData* x = MeshOf(model, mesh); return x ? x->opacity : 0.0f; }
// Any nonzero mode is stored as 1, so the getter may return another number than the one set.
int SetModelMeshBackfaceCulling(int model, int mesh, int mode) { MeshData* x = MeshOf(model, mesh); if (!x) return -1; x->culling = mode != 0 ? 1 : 0; return 0; }
int GetModelMeshBackfaceCulling(int model, int mesh) { MeshData* x = MeshOf(model, mesh); return x ? x->culling : -1; }
// Corner 0 is the minimum and any other value the maximum. The box is the one FinishModel took
// from the loaded positions, so it does not follow animation or placement.
Vec3 GetModelMeshBoundsCorner(int model, int mesh, int corner) {
    MeshData* x = MeshOf(model, mesh);
    if (!x) return Vec3{};
    return corner == 0 ? x->boundsMin : x->boundsMax;
}

// A loaded model has at least one material, because FinishModel adds a default one when the file
// has none.
int GetModelMaterialCount(int model) { ModelData* m = FindModel(model); return m ? static_cast<int>(m->materials.size()) : -1; }
const char* GetModelMaterialName(int model, int material) { MaterialData* x = MaterialOf(model, material); return x ? x->name.c_str() : ""; }
ColorF GetModelMaterialDiffuse(int model, int material) { MaterialData* x = MaterialOf(model, material); return x ? x->diffuse : ColorF{}; }
ColorF GetModelMaterialAmbient(int model, int material) { MaterialData* x = MaterialOf(model, material); return x ? x->ambient : ColorF{}; }
ColorF GetModelMaterialSpecular(int model, int material) { MaterialData* x = MaterialOf(model, material); return x ? x->specular : ColorF{}; }
ColorF GetModelMaterialEmissive(int model, int material) { MaterialData* x = MaterialOf(model, material); return x ? x->emissive : ColorF{}; }
float GetModelMaterialSpecularPower(int model, int material) { MaterialData* x = MaterialOf(model, material); return x ? x->power : 0.0f; }
// The channels are stored as given, also outside 0 to 1. Polygon lists already built keep the
// colour they were built with.
int SetModelMaterialDiffuse(int model, int material, ColorF c) { MaterialData* x = MaterialOf(model, material); if (!x) return -1; x->diffuse = c; return 0; }
int SetModelMaterialAmbient(int model, int material, ColorF c) { MaterialData* x = MaterialOf(model, material); if (!x) return -1; x->ambient = c; return 0; }
int SetModelMaterialSpecular(int model, int material, ColorF c) { MaterialData* x = MaterialOf(model, material); if (!x) return -1; x->specular = c; return 0; }
int SetModelMaterialEmissive(int model, int material, ColorF c) { MaterialData* x = MaterialOf(model, material); if (!x) return -1; x->emissive = c; return 0; }
int SetModelMaterialSpecularPower(int model, int material, float p) { MaterialData* x = MaterialOf(model, material); if (!x) return -1; x->power = p; return 0; }
// This is an index into the model's textures, not an image handle; GetModelTextureImage turns it
// into one.
int GetModelMaterialDiffuseTexture(int model, int material) { MaterialData* x = MaterialOf(model, material); return x ? x->texture : -1; }
int GetModelTextureCount(int model) { ModelData* m = FindModel(model); return m ? static_cast<int>(m->textures.size()) : -1; }
int GetModelTextureImage(int model, int texture) {
    ModelData* m = FindModel(model);
    if (!m || texture < 0 || texture >= static_cast<int>(m->textures.size())) return -1;
    return m->textures[texture].image;
}
int SetModelTextureImage(int model, int texture, int image, int transparent) {
    ModelData* m = FindModel(model);
    if (!m || texture < 0 || texture >= static_cast<int>(m->textures.size())) return -1;
    TextureData& t = m->textures[texture];
    // An image the model made is deleted when another takes its place, but not when the same
    // handle is passed back in, as it is about to be used again.
    if (t.ownsImage && t.image != -1 && t.image != image) DeleteImage(t.image);
    t.image = image;
    // From now on the image is the caller's: deleting the model leaves it alive, and the caller
    // must keep it for as long as the model uses it.
    t.ownsImage = false;
    t.transparent = transparent != 0;
    return 0;
}

// ---- polygon lists ----

namespace {
int ReferenceKey(const ModelData& m, int frame, int transformed) {
    if (frame < -1 || frame >= static_cast<int>(m.frames.size())) return -1;
    // Each frame has two neighbouring keys and the whole model (-1) comes first: -1 gives 0 and 1,
    // frame 0 gives 2 and 3, frame 3 gives 8 and 9. Negative results are left for errors.
    return (frame + 1) * 2 + (transformed ? 1 : 0);
}
}  // namespace

namespace {

// A colour channel of 0..1 as a byte; what a file gives outside that range (or not a number)
// is held to the nearest end before the cast, which would be undefined past an int.
int ColourByte(float unit) {
    if (!(unit > 0.0f)) return 0;
    if (unit >= 1.0f) return 255;
    // The fraction is cut off, not rounded: 0.5 gives 127.
    return static_cast<int>(unit * 255);
}

}  // namespace

// Takes a snapshot of the frame and all frames below it in the present pose, with one shared
// vertex list and triangles that point into it. Later movement does not reach the list; it must be
// set up again. Hidden frames and meshes are included, since visibility is not looked at.
int SetupModelReferenceMesh(int model, int frame, int transformed) {
    ModelData* m = FindModel(model);
    if (!m) return -1;
    const int key = ReferenceKey(*m, frame, transformed);
    if (key < 0) return -1;
    UpdatePose(*m);
    auto ref = std::make_unique<ReferenceData>();
    // Skinned vertices come with the model's placement in them. For an untransformed list the
    // inverse takes it out again, leaving the pose in the model's own space. A placement that
    // cannot be inverted, such as a scale of 0, gives the identity here.
    const Mat4 toModel = transformed ? Mat4{} : InvertMatrix(ModelTransform(*m));
    const std::vector<int> frames = FrameSubtree(*m, frame);
    bool first = true;
    for (int f : frames) {
        for (int meshIndex : m->frames[f].meshes) {
            const MeshData& mesh = m->meshes[meshIndex];
            // Mesh indices count from 0 in each mesh, so they are shifted by the vertices already
            // in the list: after a mesh of 100 vertices, index 3 of the next becomes 103.
            const int base = static_cast<int>(ref->vertices.size());
            for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
                ReferenceVertex rv;
                SkinnedVertex(*m, mesh, v, rv.position, rv.normal);
                if (!transformed) {
                    rv.position = TransformPoint(rv.position, toModel);
                    // A scaled placement changes the length of a normal, so it is made a unit
                    // vector again.
                    rv.normal = NormalizeVector(TransformDirection(rv.normal, toModel));
                }
                rv.u = rv.su = mesh.uvs[v * 2];
                rv.v = rv.sv = mesh.uvs[v * 2 + 1];
                const ColorF& d = m->materials[mesh.material].diffuse;
                rv.diffuse = MakeColorU8(ColourByte(d.r), ColourByte(d.g), ColourByte(d.b), ColourByte(d.a));
                // The first vertex of all meshes together starts the bounds, so the flag is not
                // reset for each mesh.
                if (first) { ref->minPosition = ref->maxPosition = rv.position; first = false; }
                ref->minPosition = Vec3{std::min(ref->minPosition.x, rv.position.x), std::min(ref->minPosition.y, rv.position.y), std::min(ref->minPosition.z, rv.position.z)};
                ref->maxPosition = Vec3{std::max(ref->maxPosition.x, rv.position.x), std::max(ref->maxPosition.y, rv.position.y), std::max(ref->maxPosition.z, rv.position.z)};
                ref->vertices.push_back(rv);
            }
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                ReferencePolygon p;
                for (int k = 0; k < 3; ++k) p.vertex[k] = base + static_cast<int>(mesh.indices[i + k]);
                p.frame = f;
                p.mesh = meshIndex;
                p.material = mesh.material;
                ref->polygons.push_back(p);
            }
        }
    }
    // Growing the table moves only the pointers to the lists, so data already handed out for other
    // keys stays where it is.
    if (static_cast<int>(m->reference.size()) <= key) m->reference.resize(key + 1);
    // An earlier list under the same key is freed here, and pointers taken from it become invalid.
    m->reference[key] = std::move(ref);
    return 0;
}

// Returns pointers into the stored list, not a copy. They hold until the same list is set up again
// or freed, or the model is deleted. If SetupModelReferenceMesh was not called with the same
// arguments, the result is an empty ReferenceMesh; nothing is built here.
ReferenceMesh GetModelReferenceMesh(int model, int frame, int transformed) {
    ReferenceMesh out;
    ModelData* m = FindModel(model);
    if (!m) return out;
    const int key = ReferenceKey(*m, frame, transformed);
    if (key < 0 || key >= static_cast<int>(m->reference.size()) || !m->reference[key]) return out;
    const ReferenceData& r = *m->reference[key];
    out.polygonCount = static_cast<int>(r.polygons.size());
    out.vertexCount = static_cast<int>(r.vertices.size());
    out.polygons = r.polygons.data();
    out.vertices = r.vertices.data();
    out.minPosition = r.minPosition;
    out.maxPosition = r.maxPosition;
    return out;
}

int FreeModelReferenceMesh(int model, int frame, int transformed) {
    ModelData* m = FindModel(model);
    if (!m) return -1;
    const int key = ReferenceKey(*m, frame, transformed);
    // The table reaches only to the highest key set up so far. Once frame 3 has a list, freeing
    // frame 0 without one returns 0, while freeing frame 4 returns -1.
    if (key < 0 || key >= static_cast<int>(m->reference.size())) return -1;
    m->reference[key].reset();
    return 0;
}
