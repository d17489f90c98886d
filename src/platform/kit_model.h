#pragma once
// Models: loading, placement, frames, meshes, materials, motions and drawing.
//
// Files: .x (text, binary and compressed) and the formats the importer reads (.gltf, .glb,
// .fbx, .obj, ...), and .mqo through the kit's own reader. A path the kit cannot read (for
// example a .mv1 file) is retried with the endings .x, .mqo, .gltf, .glb, .fbx, .obj beside it;
// with none readable, -1, and the path is noted (kit_files.h's NoteAssetFailure) with the reason
// of the first of those files that is there (Missing when none is; TooLarge past
// kMaxModelFileBytes; RefusedHeader for an .mqo without its header; DecoderError for a body the
// reader or the importer gives up or dies on). A texture a model names is noted by its path when
// it cannot be loaded, or leads outside the game folder. Paths use the game's form (".\dir\file").
//
// Numbering, fixed per file:
// - Frames in file order, depth first (a parent before its children, siblings in file order).
//   An .mqo object is one frame (nested by its depth value). The importer's own synthetic root
//   is not a frame.
// - Meshes by frame order, within a frame in file order; a mesh has one material (a file mesh
//   with several materials becomes one mesh per material, in material order).
// - Materials and textures in file order.
// Model transform: p * Scale * Rotation * Translation, with Rotation = RotZ(z) * RotX(x) * RotY(y)
// (a point turns about Z first, then X, then Y); SetModelMatrix replaces all three until the
// next position, rotation or scale setter.
// A frame's world matrix = its local matrix * the parent's world matrix (the root's parent is
// the model transform). The local matrix is the user matrix (SetModelFrameMatrix) when set,
// else the blended pose of the attached motions, else the file's matrix.
// Hidden meshes and frames are not drawn (by any draw call) but still collide.
// Every call given -1, a deleted handle or an out-of-range index does nothing (getters return
// 0, -1, an identity matrix, a zero vector or "" as fits).
#include <array>

#include "platform/kit_types.h"

int LoadModelFile(const char* path);
// The endings LoadModelFile tries, in this order, beside a named file it cannot read (a .mv1):
// the first that reads serves in its place. Every ending the kit reads is among them.
inline constexpr std::array<const char*, 6> kModelFallbackEndings{".x", ".mqo", ".gltf", ".glb", ".fbx", ".obj"};
int DeleteModel(int model);
int DeleteAllModels();
int IsModelHandleValid(int model);   // 1 for a live model

int SetModelPosition(int model, Vec3 position);
Vec3 GetModelPosition(int model);
int SetModelRotation(int model, Vec3 radians);
Vec3 GetModelRotation(int model);
int SetModelScale(int model, Vec3 scale);
Vec3 GetModelScale(int model);
int SetModelMatrix(int model, const Mat4& matrix);
Mat4 GetModelMatrix(int model);   // the transform in effect
int SetModelOpacity(int model, float opacity);   // 0..1, multiplies every mesh
int SetModelZBufferWrite(int model, int on);     // default 1
int SetModelZBufferUse(int model, int on);       // default 1

int DrawModel(int model);
int DrawModelFrame(int model, int frame);   // the meshes of that frame only (not its children)
int DrawModelMesh(int model, int mesh);

// ---- frames --------------------------------------------------------------------------------
int GetModelFrameCount(int model);
int FindModelFrame(int model, const char* name);   // exact name, -1 when absent
const char* GetModelFrameName(int model, int frame);
int GetModelFrameParent(int model, int frame);     // -1 for a top frame
int GetModelFrameMeshCount(int model, int frame);
int GetModelFrameMesh(int model, int frame, int index);
Mat4 GetModelFrameMatrix(int model, int frame);       // world matrix with pose and model transform
Mat4 GetModelFrameLocalMatrix(int model, int frame);  // local matrix as it is used now
int SetModelFrameMatrix(int model, int frame, const Mat4& localMatrix);
int ResetModelFrameMatrix(int model, int frame);      // drops the user matrix
int SetModelFrameVisible(int model, int frame, int visible);
int GetModelFrameVisible(int model, int frame);

// ---- meshes --------------------------------------------------------------------------------
int GetModelMeshCount(int model);
int GetModelMeshFrame(int model, int mesh);
int GetModelMeshMaterial(int model, int mesh);
int SetModelMeshVisible(int model, int mesh, int visible);
int GetModelMeshVisible(int model, int mesh);
int SetModelMeshOpacity(int model, int mesh, float opacity);
float GetModelMeshOpacity(int model, int mesh);
int SetModelMeshBackfaceCulling(int model, int mesh, int mode);  // 0 off, 1 on (default 1)
int GetModelMeshBackfaceCulling(int model, int mesh);
// A corner of the mesh's bounding box in its frame's space (file pose): corner 0 the minimum,
// any other value the maximum.
Vec3 GetModelMeshBoundsCorner(int model, int mesh, int corner = 1);

// ---- materials and textures ----------------------------------------------------------------
int GetModelMaterialCount(int model);
const char* GetModelMaterialName(int model, int material);
ColorF GetModelMaterialDiffuse(int model, int material);
ColorF GetModelMaterialAmbient(int model, int material);
ColorF GetModelMaterialSpecular(int model, int material);
ColorF GetModelMaterialEmissive(int model, int material);
float GetModelMaterialSpecularPower(int model, int material);
int SetModelMaterialDiffuse(int model, int material, ColorF color);
int SetModelMaterialAmbient(int model, int material, ColorF color);
int SetModelMaterialSpecular(int model, int material, ColorF color);
int SetModelMaterialEmissive(int model, int material, ColorF color);
int SetModelMaterialSpecularPower(int model, int material, float power);
// Index into the model's texture table of the material's diffuse texture, -1 for none.
int GetModelMaterialDiffuseTexture(int model, int material);
int GetModelTextureCount(int model);
int GetModelTextureImage(int model, int texture);   // the image handle, -1 when missing
// Puts an image (a LoadImageFile handle, not owned by the model) on a texture slot; every
// material using the slot shows it. `transparent` 1 blends by the image's alpha.
int SetModelTextureImage(int model, int texture, int image, int transparent);

// ---- motions -------------------------------------------------------------------------------
// Time is in the file's key units (the game advances 1 per frame). An attachment plays motion
// `animIndex` of `sourceModel` (-1 or the model itself: its own motions; another model: its
// motion bound to this model's frames by name). The pose is the blend of every attachment
// weighted by its blend rate; when the rates add up to less than 1 the file pose fills the
// rest, above 1 they are normalised.
int GetModelAnimCount(int model);
const char* GetModelAnimName(int model, int animIndex);
float GetModelAnimTotalTimeByIndex(int model, int animIndex);
int AttachModelAnim(int model, int animIndex, int sourceModel = -1, int matchByName = 1);
int DetachModelAnim(int model, int attachIndex);
float GetModelAnimTotalTime(int model, int attachIndex);
int SetModelAnimTime(int model, int attachIndex, float time);   // a non-finite time counts as 0
float GetModelAnimTime(int model, int attachIndex);
int SetModelAnimBlendRate(int model, int attachIndex, float rate);
float GetModelAnimBlendRate(int model, int attachIndex);
int GetModelAttachedAnimIndex(int model, int attachIndex);   // the motion index, -1 when none

// ---- polygon lists (reference meshes) ------------------------------------------------------
struct ReferenceVertex {
    Vec3 position;
    Vec3 normal;
    float u = 0.0f, v = 0.0f;
    float su = 0.0f, sv = 0.0f;
    ColorU8 diffuse{255, 255, 255, 255};
    ColorU8 specular{0, 0, 0, 0};
};
struct ReferencePolygon {
    int vertex[3] = {0, 0, 0};
    int frame = -1;
    int mesh = -1;
    int material = -1;
};
struct ReferenceMesh {
    int polygonCount = 0;
    int vertexCount = 0;
    const ReferencePolygon* polygons = nullptr;   // valid until freed, set up again or deleted
    const ReferenceVertex* vertices = nullptr;
    Vec3 minPosition;
    Vec3 maxPosition;
};
// Builds the polygon list of a frame and its children (frame -1: the whole model) in world
// space (transformed 1: pose and model transform) or in model space (0: the pose only).
int SetupModelReferenceMesh(int model, int frame, int transformed);
ReferenceMesh GetModelReferenceMesh(int model, int frame, int transformed);
int FreeModelReferenceMesh(int model, int frame, int transformed);
