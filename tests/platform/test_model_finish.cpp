// What a load's finishing step keeps of a mesh a loader handed over.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/internal/model_data.h"

namespace {

using namespace kit_internal;

// Triangles that name a vertex the mesh does not have go, and so does a last incomplete one;
// the others stay in their order, and the normals are those of the triangles kept.
TEST(ModelFinish, OnlyTrianglesOfTheMeshesOwnVerticesAreKeptInOrder) {
    struct Case {
        std::vector<std::uint32_t> indices, kept;
    };
    const Case cases[] = {
        {{0, 1, 2, 2, 1, 3}, {0, 1, 2, 2, 1, 3}},
        {{0, 1, 9, 0, 1, 2, 4, 4, 4, 2, 1, 3, 3, 2}, {0, 1, 2, 2, 1, 3}},
        {{7, 1, 2, 0, 8, 2, 0, 1, 4}, {}},
        {{2, 1, 3, 0, 1, 2, 0xFFFFFFFFu, 0, 0, 3, 2, 0}, {2, 1, 3, 0, 1, 2, 3, 2, 0}},
    };
    for (const Case& c : cases) {
        ModelData model;
        model.frames.emplace_back();
        MeshData mesh;
        mesh.positions = {Vec3{0, 0, 0}, Vec3{0, 0, 100}, Vec3{100, 0, 0}, Vec3{100, 0, 100}};
        mesh.indices = c.indices;
        model.meshes.push_back(mesh);
        FinishModel(model);
        EXPECT_EQ(model.meshes[0].indices, c.kept);
        MeshData alone;
        alone.positions = mesh.positions;
        alone.indices = c.kept;
        ComputeFaceNormals(alone);
        ASSERT_EQ(model.meshes[0].normals.size(), alone.normals.size());
        for (std::size_t v = 0; v < alone.normals.size(); ++v) {
            EXPECT_EQ(model.meshes[0].normals[v].x, alone.normals[v].x);
            EXPECT_EQ(model.meshes[0].normals[v].y, alone.normals[v].y);
            EXPECT_EQ(model.meshes[0].normals[v].z, alone.normals[v].z);
        }
    }
}

}  // namespace
