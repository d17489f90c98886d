#pragma once
// The four side faces of a 1000-unit block cell: the edge (and mark) codes that have the face,
// the outer wall meshes of the box model (A with a height value, B without) and the inner mesh
// drawn for a mark code.
#include <array>
#include <cstdint>

struct BlockFaceRow {
    std::array<std::int32_t, 8> codes;
    std::int32_t outerMeshA;
    std::int32_t outerMeshB;
    std::int32_t innerMesh;
};

// Rows: 0 the +z face, 1 the -z face, 2 the +x face, 3 the -x face.
extern const std::array<BlockFaceRow, 4> BlockFaceTable;

// The x positions of the nine bullets of the tutorial room's straight trap volley, in firing
// order.
extern const std::array<float, 9> TrapVolleyLineX;
