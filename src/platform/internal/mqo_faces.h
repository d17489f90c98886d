#pragma once
// Internal to the kit: the faces of one .mqo object as the reader holds them before they
// become meshes, and the step that joins their corners into mesh vertices.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/internal/model_data.h"

namespace kit_internal {

struct MqoFace {
    std::size_t first = 0;        // into MqoObjectFaces::corners
    std::uint32_t count = 0;      // corners, 1..64
    std::int32_t material = -1;   // as stored; -1 when none
};

struct MqoObjectFaces {
    std::vector<Vec3> vertices;          // at most 2^32 - 1 of them
    std::vector<std::uint32_t> corners;  // vertex indices, face after face, each inside vertices
    std::vector<float> uvs;      // 2 per corner (0 for the corners of faces without UVs)
    std::vector<MqoFace> faces;
};

// Turns an object's faces into its meshes, one per material in material order (-1, no or
// an unknown material, first): faces of fewer than three corners are skipped, the others fan
// from corner 0. Corners of a mesh that name the same vertex with equal UVs (0 and -0 being
// equal) share one mesh vertex; mesh vertices come in the order of their first corner.
// Each mesh's frame is `frame`; `materialCount` is the number of materials the file has.
using MqoMeshJoin = void (*)(const MqoObjectFaces& faces, int frame, int materialCount,
                             std::vector<MeshData>& meshes);
void JoinMqoCorners(const MqoObjectFaces& faces, int frame, int materialCount, std::vector<MeshData>& meshes);

// A number and a whole number of the text, as strtof and strtol (base 10) read a whole token;
// false when they do not take all of it, or (numbers) for one that is not finite.
bool ParseMqoNumber(std::string_view text, float& out);
bool ParseMqoInteger(std::string_view text, long& out);

// ParseMqoText with another joining step (ParseMqoText uses JoinMqoCorners); with plainLines
// false, every face line through the general reading of attributes (ParseMqoText reads the
// common plain lines in one pass); with keptBuffers false, an object's faces in arrays of
// its own instead of those the reader keeps from one load to the next (ParseMqoText).
bool ParseMqoTextJoinedBy(std::string_view text, ModelData& out, MqoMeshJoin join, bool plainLines = true,
                          bool keptBuffers = false);

}  // namespace kit_internal
