// Models through the importer library (.x text/binary/compressed, .gltf, .glb, .fbx, .obj ...).
//
// The importer hands every file over in a right-handed space with counter-clockwise front
// faces and texture rows counted from the bottom. The game's world is left-handed (as .x files
// store it), so everything is mirrored back on z, triangles are wound the other way again and
// v is counted from the top.
#include <assimp/DefaultIOSystem.h>
#include <assimp/IOStream.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/internal/import_cache.h"
#include "platform/internal/import_in_child.h"
#include "platform/internal/model_data.h"
#include "platform/kit_files.h"
#include "platform/kit_math3d.h"

namespace kit_internal {

namespace {

// Row-vector matrix of an importer matrix, mirrored on z: S * A^T * S with S = diag(1, 1, -1).
Mat4 ConvertMatrix(const aiMatrix4x4& a) {
    Mat4 m;
    const float src[4][4] = {{a.a1, a.a2, a.a3, a.a4}, {a.b1, a.b2, a.b3, a.b4},
                             {a.c1, a.c2, a.c3, a.c4}, {a.d1, a.d2, a.d3, a.d4}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m.m[i][j] = src[j][i];
    for (int k = 0; k < 4; ++k) {
        m.m[2][k] = -m.m[2][k];
        m.m[k][2] = -m.m[k][2];
    }
    return m;
}

Vec3 ConvertPoint(const aiVector3D& v) { return Vec3{v.x, v.y, -v.z}; }

// A key time of the file as the kit's float: times past what a float holds (or not numbers)
// become 0, so no conversion goes out of range.
float KeyTime(double time) {
    constexpr double kLargest = 3.0e38;
    return std::isfinite(time) && time > -kLargest && time < kLargest ? static_cast<float>(time) : 0.0f;
}

// The bytes of a file of at most `limit` bytes; false when it is larger or cannot be read. The
// file is opened without waiting and checked to be a file, and read from what was opened.
bool BoundedFileBytes(const std::string& realPath, std::size_t limit, std::string& bytes) {
    const int fd = OpenFileNoWait(realPath);
    if (fd < 0) return false;
    struct stat info{};
    const bool read = fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) <= limit &&
                      ReadOpenedFile(fd, bytes, limit);
    close(fd);
    return read;
}

// The model file's bytes as the loader read them, when it read them (a file the kept imports
// are looked up by): the import, in its child, takes the model from these, which the child has
// as a copy of the loader's memory, instead of opening the file again, so that what is kept
// under the bytes is what was imported from them, whatever the file holds meanwhile.
const std::string* HeldModelBytes = nullptr;

// The files the importer may open: the model itself, and whatever else it names (buffers,
// material libraries) only inside the game folder.
class GameFolderIOSystem : public Assimp::DefaultIOSystem {
public:
    explicit GameFolderIOSystem(std::string model) : model_(std::move(model)) {}
    // A look that opens the file as Open does: the library's own would wait on a pipe.
    bool Exists(const char* file) const override {
        if (!Allowed(file)) return false;
        if (HeldModelBytes && IsModel(file)) return true;
        const int fd = OpenFileNoWait(file);
        if (fd >= 0) close(fd);
        return fd >= 0;
    }
    // A file larger than any model is not read: the importer reads a file whole. The file is
    // opened without waiting and read from what was opened (a pipe in its place is not read),
    // and the importer reads the bytes from memory.
    Assimp::IOStream* Open(const char* file, const char* mode) override {
        if (!Allowed(file) || !mode || std::strpbrk(mode, "wa+")) return nullptr;
        std::string bytes;
        if (HeldModelBytes && IsModel(file)) bytes = *HeldModelBytes;
        else if (!BoundedFileBytes(file, kMaxModelFileBytes, bytes)) return nullptr;
        auto* held = new std::uint8_t[bytes.size()];
        std::memcpy(held, bytes.data(), bytes.size());
        return new Assimp::MemoryIOStream(held, bytes.size(), true);  // Close deletes it, and it the bytes
    }

private:
    bool IsModel(const char* file) const {
        std::error_code ec;
        const auto a = std::filesystem::absolute(file, ec).lexically_normal();
        const auto b = std::filesystem::absolute(model_, ec).lexically_normal();
        return a == b;
    }
    bool Allowed(const char* file) const { return file && (IsModel(file) || IsInsideGameFolder(file)); }
    std::string model_;
};

ColorF GetColor(const aiMaterial* mat, const char* key, unsigned type, unsigned index, ColorF fallback) {
    aiColor4D c;
    if (mat->Get(key, type, index, c) == AI_SUCCESS) return ColorF{c.r, c.g, c.b, c.a};
    return fallback;
}

// Joins the vertices of a mesh that are equal in every bit of what they carry (position,
// normal, uv, the four bone influences): the importer hands each face its own corners.
// Vertices keep the order of their first appearance; triangles keep theirs.
void JoinIdenticalVertices(MeshData& mesh) {
    const std::size_t n = mesh.positions.size();
    if (n < 2 || mesh.normals.size() != n || mesh.uvs.size() != n * 2) return;
    const bool skinned = mesh.boneIndex.size() == n * 4 && mesh.boneWeight.size() == n * 4;
    constexpr std::size_t KeySize = 3 * 4 + 3 * 4 + 2 * 4 + 4 * 2 + 4 * 4;
    std::vector<char> keys(n * KeySize, 0);
    for (std::size_t v = 0; v < n; ++v) {
        char* k = &keys[v * KeySize];
        std::memcpy(k, &mesh.positions[v], 12);
        std::memcpy(k + 12, &mesh.normals[v], 12);
        std::memcpy(k + 24, &mesh.uvs[v * 2], 8);
        if (skinned) {
            std::memcpy(k + 32, &mesh.boneIndex[v * 4], 8);
            std::memcpy(k + 40, &mesh.boneWeight[v * 4], 16);
        }
    }
    std::unordered_map<std::string_view, std::uint32_t> firstOf;
    firstOf.reserve(n);
    std::vector<std::uint32_t> remap(n);
    std::vector<std::uint32_t> kept;
    kept.reserve(n);
    for (std::size_t v = 0; v < n; ++v) {
        const auto [it, fresh] = firstOf.emplace(std::string_view(&keys[v * KeySize], KeySize), static_cast<std::uint32_t>(kept.size()));
        if (fresh) kept.push_back(static_cast<std::uint32_t>(v));
        remap[v] = it->second;
    }
    if (kept.size() == n) return;
    for (std::uint32_t& i : mesh.indices) i = remap[i];
    auto keep = [&](auto& values, std::size_t per) {
        std::remove_reference_t<decltype(values)> out;
        out.reserve(kept.size() * per);
        for (std::uint32_t v : kept) out.insert(out.end(), values.begin() + v * per, values.begin() + (v + 1) * per);
        values.swap(out);
    };
    keep(mesh.positions, 1);
    keep(mesh.normals, 1);
    keep(mesh.uvs, 2);
    if (skinned) {
        keep(mesh.boneIndex, 4);
        keep(mesh.boneWeight, 4);
    }
}

struct Builder {
    const aiScene* scene = nullptr;
    ModelData* out = nullptr;
    std::map<std::string, int> frameByName;

    void AddNode(const aiNode* node, int parent, bool isRoot) {
        const std::string name = node->mName.C_Str();
        const bool synthetic = isRoot && !name.empty() && name[0] == '$' && node->mNumMeshes == 0;
        int self = parent;
        if (!synthetic) {
            FrameData f;
            f.name = name;
            f.parent = parent;
            f.fileLocal = ConvertMatrix(node->mTransformation);
            self = static_cast<int>(out->frames.size());
            out->frames.push_back(f);
            frameByName.emplace(name, self);
            for (unsigned i = 0; i < node->mNumMeshes; ++i) AddMesh(scene->mMeshes[node->mMeshes[i]], self);
        }
        for (unsigned c = 0; c < node->mNumChildren; ++c) AddNode(node->mChildren[c], self, false);
    }

    void AddMesh(const aiMesh* src, int frame) {
        MeshData mesh;
        mesh.frame = frame;
        mesh.material = static_cast<int>(src->mMaterialIndex);
        const unsigned n = src->mNumVertices;
        mesh.positions.resize(n);
        for (unsigned v = 0; v < n; ++v) mesh.positions[v] = ConvertPoint(src->mVertices[v]);
        if (src->mNormals) {
            mesh.normals.resize(n);
            for (unsigned v = 0; v < n; ++v) mesh.normals[v] = ConvertPoint(src->mNormals[v]);
        }
        mesh.uvs.assign(n * 2, 0.0f);
        if (src->mTextureCoords[0])
            for (unsigned v = 0; v < n; ++v) {
                mesh.uvs[v * 2] = src->mTextureCoords[0][v].x;
                mesh.uvs[v * 2 + 1] = 1.0f - src->mTextureCoords[0][v].y;
            }
        for (unsigned f = 0; f < src->mNumFaces; ++f) {
            const aiFace& face = src->mFaces[f];
            if (face.mNumIndices != 3) continue;
            mesh.indices.push_back(face.mIndices[0]);
            mesh.indices.push_back(face.mIndices[2]);
            mesh.indices.push_back(face.mIndices[1]);
        }
        if (src->mNumBones > 0) {
            mesh.boneIndex.assign(n * 4, 0);
            mesh.boneWeight.assign(n * 4, 0.0f);
            for (unsigned b = 0; b < src->mNumBones; ++b) {
                const aiBone* bone = src->mBones[b];
                SkinBone sb;
                sb.frame = -1;
                sb.offset = ConvertMatrix(bone->mOffsetMatrix);
                pendingBoneNames.emplace_back(out->meshes.size(), mesh.bones.size(), bone->mName.C_Str());
                mesh.bones.push_back(sb);
                for (unsigned w = 0; w < bone->mNumWeights; ++w) {
                    const unsigned v = bone->mWeights[w].mVertexId;
                    const float weight = bone->mWeights[w].mWeight;
                    if (v >= n || !(weight > 0)) continue;
                    // Keep the four strongest influences.
                    int slot = 0;
                    for (int k = 1; k < 4; ++k)
                        if (mesh.boneWeight[v * 4 + k] < mesh.boneWeight[v * 4 + slot]) slot = k;
                    if (weight > mesh.boneWeight[v * 4 + slot]) {
                        mesh.boneWeight[v * 4 + slot] = weight;
                        mesh.boneIndex[v * 4 + slot] = static_cast<std::uint16_t>(b);
                    }
                }
            }
        }
        if (mesh.normals.empty()) ComputeFaceNormals(mesh);
        JoinIdenticalVertices(mesh);
        out->meshes.push_back(std::move(mesh));
    }

    struct PendingBone { std::size_t mesh, bone; std::string name;
        PendingBone(std::size_t m, std::size_t b, std::string n) : mesh(m), bone(b), name(std::move(n)) {} };
    std::vector<PendingBone> pendingBoneNames;

    void ResolveBones() {
        for (const PendingBone& p : pendingBoneNames) {
            auto it = frameByName.find(p.name);
            out->meshes[p.mesh].bones[p.bone].frame = it != frameByName.end() ? it->second : -1;
        }
    }

    void AddMaterials() {
        std::map<std::string, int> textureByFile;
        for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
            const aiMaterial* src = scene->mMaterials[i];
            MaterialData mat;
            aiString name;
            if (src->Get(AI_MATKEY_NAME, name) == AI_SUCCESS) mat.name = name.C_Str();
            mat.diffuse = GetColor(src, AI_MATKEY_COLOR_DIFFUSE, ColorF{1, 1, 1, 1});
            float opacity = 1.0f;
            if (src->Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS && std::isfinite(opacity)) mat.diffuse.a = opacity;
            mat.ambient = GetColor(src, AI_MATKEY_COLOR_AMBIENT, ColorF{0, 0, 0, 0});
            mat.specular = GetColor(src, AI_MATKEY_COLOR_SPECULAR, ColorF{0, 0, 0, 0});
            mat.emissive = GetColor(src, AI_MATKEY_COLOR_EMISSIVE, ColorF{0, 0, 0, 0});
            float power = 0;
            if (src->Get(AI_MATKEY_SHININESS, power) == AI_SUCCESS && std::isfinite(power)) mat.power = power;
            aiString file;
            if (src->GetTexture(aiTextureType_DIFFUSE, 0, &file) == AI_SUCCESS && file.length > 0 &&
                file.C_Str()[0] != '*') {
                const std::string f = file.C_Str();
                auto it = textureByFile.find(f);
                if (it == textureByFile.end()) {
                    TextureData t;
                    t.file = f;
                    it = textureByFile.emplace(f, static_cast<int>(out->textures.size())).first;
                    out->textures.push_back(t);
                }
                mat.texture = it->second;
            }
            out->materials.push_back(mat);
        }
    }

    void AddAnimations() {
        for (unsigned i = 0; i < scene->mNumAnimations; ++i) {
            const aiAnimation* src = scene->mAnimations[i];
            AnimClip clip;
            clip.name = src->mName.C_Str();
            float last = 0;
            for (unsigned c = 0; c < src->mNumChannels; ++c) {
                const aiNodeAnim* na = src->mChannels[c];
                AnimChannel ch;
                ch.frameName = na->mNodeName.C_Str();
                for (unsigned k = 0; k < na->mNumPositionKeys; ++k) {
                    ch.position.push_back(VecKey{KeyTime(na->mPositionKeys[k].mTime), ConvertPoint(na->mPositionKeys[k].mValue)});
                }
                for (unsigned k = 0; k < na->mNumRotationKeys; ++k) {
                    const aiQuaternion& q = na->mRotationKeys[k].mValue;
                    QuatKey key;
                    key.time = KeyTime(na->mRotationKeys[k].mTime);
                    key.q[0] = -q.x; key.q[1] = -q.y; key.q[2] = q.z; key.q[3] = q.w;
                    ch.rotation.push_back(key);
                }
                for (unsigned k = 0; k < na->mNumScalingKeys; ++k) {
                    const aiVector3D& s = na->mScalingKeys[k].mValue;
                    ch.scale.push_back(VecKey{KeyTime(na->mScalingKeys[k].mTime), Vec3{s.x, s.y, s.z}});
                }
                auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
                std::stable_sort(ch.position.begin(), ch.position.end(), byTime);
                std::stable_sort(ch.rotation.begin(), ch.rotation.end(), byTime);
                std::stable_sort(ch.scale.begin(), ch.scale.end(), byTime);
                if (!ch.position.empty()) last = std::max(last, ch.position.back().time);
                if (!ch.rotation.empty()) last = std::max(last, ch.rotation.back().time);
                if (!ch.scale.empty()) last = std::max(last, ch.scale.back().time);
                clip.channels.push_back(std::move(ch));
            }
            const float duration = KeyTime(src->mDuration);
            clip.totalTime = std::isfinite(duration) && duration > last ? duration : last;
            out->anims.push_back(std::move(clip));
        }
    }
};

// The import itself, in whichever process runs it.
bool ImportHere(const std::string& realPath, ModelData& out) {
    Assimp::Importer importer;
    importer.SetIOHandler(new GameFolderIOSystem(realPath));  // the importer owns it
    const aiScene* scene = importer.ReadFile(realPath, aiProcess_Triangulate | aiProcess_LimitBoneWeights);
    if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) return false;
    Builder b;
    b.scene = scene;
    b.out = &out;
    b.AddMaterials();
    b.AddNode(scene->mRootNode, -1, true);
    b.ResolveBones();
    b.AddAnimations();
    if (out.frames.empty()) return false;
    return true;
}

// Importers that read the one file only: what they give follows from its bytes alone (a .gltf
// or .obj reads the files it names too, and is imported each time).
bool ReadsOneFile(const std::string& realPath) {
    std::string ext = std::filesystem::path(realPath).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".x";
}

}  // namespace

// The importer library faults on some damaged files (reads and writes past its arrays, null
// pointers, recursion as deep as the file nests), so it runs in a child process that only a
// finished import leaves alive. Making that child costs the game more than the import itself
// (the whole process is copied and torn down), so a file loaded again with the same bytes is
// taken from what its first import sent.
bool LoadModelWithImporter(const std::string& realPath, ModelData& out, FileFailure* why) {
    std::string bytes;
    const bool keep = KeepingImports() && ReadsOneFile(realPath) && BoundedFileBytes(realPath, kImportCacheFileBytes, bytes);
    if (keep && FindKeptImport(realPath, bytes, ImportHere, out)) {
        if (why) *why = FileFailure::None;
        return true;
    }
    // The child imports the bytes read here (see HeldModelBytes), so they are what it is kept by.
    HeldModelBytes = keep ? &bytes : nullptr;
    const bool imported = ImportInChildProcess(realPath, out, ImportHere, 0, why);
    HeldModelBytes = nullptr;
    if (!imported) return false;
    if (keep) KeepImport(realPath, bytes, ImportHere, out);
    return true;
}

}  // namespace kit_internal
