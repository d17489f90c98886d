#pragma once
// The scrolling special surfaces: triangles copied from the stage model's "uga" (drawn with the
// water image) and "ugb" (the wind image) frames at area entry (SurfaceKind), and
// drawn every frame with their texture's v shifted by ScrollOffset, so the texture flows.
#include <array>
#include <cstdint>

#include "platform/kit_3d.h"

// The two special surfaces, by the stage-model frame they come from.
enum class SurfaceKind : std::int32_t {
    Uga = 0,  // the "uga" frame, drawn with the water image
    Ugb = 1,  // the "ugb" frame, drawn with the wind image
};
inline constexpr std::int32_t SurfaceKindNumber(SurfaceKind kind) { return static_cast<std::int32_t>(kind); }
inline constexpr bool IsSurfaceKind(std::int32_t kind, SurfaceKind is) { return kind == SurfaceKindNumber(is); }
inline constexpr int kSurfaceKinds = 2;
inline constexpr int kSurfaceTriangleCap = 100;

struct SurfaceVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;  // world space
    float u = 0.0f, v = 0.0f;            // snapped to 0..0.5
};
struct SurfaceTriangleTable {
    std::int32_t count = 0;  // triangles the frame had; only the first 100 are kept
    std::array<std::array<SurfaceVertex, 3>, kSurfaceTriangleCap> triangles{};
};
inline std::array<SurfaceTriangleTable, kSurfaceKinds> SurfaceTriangles{};

// The four vertices and six indices every surface triangle is drawn with.
struct SurfaceQuadData {
    std::array<Vertex3D, 4> vertices{};
    std::array<unsigned short, 6> indices{};
};
inline SurfaceQuadData SurfaceQuad;

// Added to every v; raised each frame by AdvanceSurfaceScroll. Never reset by area entry.
inline float ScrollOffset = 0.0f;

inline void ResetSpecialSurfaceState() {
    SurfaceTriangles = {};
    SurfaceQuad = {};
    ScrollOffset = 0.0f;
}

// The surface frame indexes of RoomModelFrames := -1, their triangle counts := 0.
void ResetSpecialSurfaces();
// Fills the shared quad the surfaces are drawn with (every caller passes 0).
void InitSurfaceQuad(int which);
// Copies the triangles of a surface kind (0 to 1, others do nothing) out of the stage model, in
// world space, with each texture coordinate snapped (below 0.1 -> 0, above 0.9 -> 1) and
// halved.
void CopySurfaceTriangles(int kind);
inline void CopySurfaceTriangles(SurfaceKind kind) { CopySurfaceTriangles(SurfaceKindNumber(kind)); }
// Draws the triangles of a surface kind (nothing while its frame index is -1). The three
// floats are not read. With the developer overlay on, Uga also shows its triangle count
// and outlines its triangles.
void DrawSurfaceTriangles(int kind, float a, float b, float c);
inline void DrawSurfaceTriangles(SurfaceKind kind, float a, float b, float c) {
    DrawSurfaceTriangles(SurfaceKindNumber(kind), a, b, c);
}
// The frame drawing's scroll step: ScrollOffset += 0.001, back to 0 once it reaches 0.5.
void AdvanceSurfaceScroll();
