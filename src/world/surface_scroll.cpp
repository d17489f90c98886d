// The special surfaces: set-up at area entry and the per-frame drawing.
#include "world/surface_scroll.h"

#include "core/colours.h"
#include "core/frame_state.h"
#include "core/ui_images.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_model.h"
#include "platform/kit_text.h"
#include "world/area_state.h"

namespace {

// Copies triangles of two stage-model frames into fixed tables and redraws them with a moving
// texture. ResetSpecialSurfaces clears the frame indexes, which must be set again before
// CopySurfaceTriangles can find a mesh. InitSurfaceQuad must run before drawing, because
// DrawSurfaceTriangles rewrites only positions and texture coordinates in the shared SurfaceQuad
// and relies on the normals, colours and indices already there. AdvanceSurfaceScroll moves the one
// ScrollOffset that both surfaces use.
int FrameOfKind(int kind) {
    return IsSurfaceKind(kind, SurfaceKind::Uga) ? RoomModelFrames.ugaFrame : RoomModelFrames.ugbFrame;
}

// Maps 0.05 to 0, 0.4 to 0.2 and 0.95 to 0.5. The result stays within 0..0.5, so adding a
// ScrollOffset below 0.5 keeps v under 1.
float Snap(float t) {
    if (t < 0.1f) t = 0.0f;
    if (t > 0.9f) t = 1.0f;
    return t * 0.5f;
}

}  // namespace

void ResetSpecialSurfaces() {
    RoomModelFrames.ugaFrame = -1;
    RoomModelFrames.ugbFrame = -1;
    RoomModelFrames.surfaceFrames.fill(-1);
    for (SurfaceTriangleTable& t : SurfaceTriangles) t.count = 0;
}

void InitSurfaceQuad(int which) {
    if (which != 0) return;
    constexpr Vec3 kPositions[4] = {{0, 100, 0}, {500, 100, 0}, {0, 100, 500}, {500, 100, 500}};
    constexpr float kUv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        Vertex3D& v = SurfaceQuad.vertices[i];
        v.position = kPositions[i];
        v.normal = Vec3{0.0f, 0.0f, -1.0f};
        v.diffuse = ColorU8{255, 255, 255, 255};
        v.specular = ColorU8{0, 0, 0, 0};
        v.u = v.su = kUv[i][0];
        v.v = v.sv = kUv[i][1];
    }
    // Drawing asks for one polygon, so only the first three indices are used, and they match the
    // three vertices rewritten per triangle.
    SurfaceQuad.indices = {0, 1, 2, 3, 2, 1};
}

void CopySurfaceTriangles(int kind) {
    if (kind < 0 || kind >= kSurfaceKinds) return;
    SurfaceTriangleTable& table = SurfaceTriangles[kind];
    // Cleared before the frame check, so a missing frame leaves no triangles from an earlier
    // stage.
    table.count = 0;
    const int model = AreaModelHandles.stage;
    const int frame = FrameOfKind(kind);
    if (frame < 0) return;  // frame -1 would name the whole model
    SetupModelReferenceMesh(model, frame, 1);
    const ReferenceMesh mesh = GetModelReferenceMesh(model, frame, 1);
    // Holds the frame's full triangle count, which may exceed the table; any loop over the
    // triangles must also stop at kSurfaceTriangleCap.
    table.count = mesh.polygonCount > 0 ? mesh.polygonCount : 0;
    for (int i = 0; i < kSurfaceTriangleCap && i < table.count; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int index = mesh.polygons[i].vertex[k];
            SurfaceVertex& out = table.triangles[i][k];
            // A bad index yields a zeroed vertex instead of a read outside the mesh.
            if (index < 0 || index >= mesh.vertexCount) {
                out = {};
                continue;
            }
            const ReferenceVertex& in = mesh.vertices[index];
            out.x = in.position.x;
            out.y = in.position.y;
            out.z = in.position.z;
            out.u = Snap(in.u);
            out.v = Snap(in.v);
        }
    }
    FreeModelReferenceMesh(model, frame, 1);
}

void DrawSurfaceTriangles(int kind, float, float, float) {
    if (kind < 0 || kind >= kSurfaceKinds) return;
    if (FrameOfKind(kind) == -1) return;
    const SurfaceTriangleTable& table = SurfaceTriangles[kind];
    const bool uga = IsSurfaceKind(kind, SurfaceKind::Uga);
    const bool overlay = uga && DebugOverlayOn();
    if (overlay) DrawFormattedText(600, 324, ColourCode(kPaleYellow), "uga_max:%d", table.count);
    const int image = uga ? WaterSurfaceImage : WindSurfaceImage;
    const unsigned int white = ColourCode(kWhite);
    for (int i = 0; i < kSurfaceTriangleCap && i < table.count; ++i) {
        const auto& tri = table.triangles[i];
        for (int k = 0; k < 3; ++k) {
            Vertex3D& v = SurfaceQuad.vertices[k];
            v.position = Vec3{tri[k].x, tri[k].y, tri[k].z};
            v.u = v.su = tri[k].u;
            // The offset goes into the shared quad only; the stored triangle keeps its own v, so
            // the shift does not build up from frame to frame.
            v.v = v.sv = tri[k].v + ScrollOffset;
        }
        DrawPolygonsIndexed3D(SurfaceQuad.vertices.data(), 4, SurfaceQuad.indices.data(), 1, image, 1);
        if (overlay) {
            const Vec3 p0 = SurfaceQuad.vertices[0].position;
            const Vec3 p1 = SurfaceQuad.vertices[1].position;
            const Vec3 p2 = SurfaceQuad.vertices[2].position;
            DrawLine3D(p0, p1, white);
            DrawLine3D(p1, p2, white);
            DrawLine3D(p0, p2, white);
        }
    }
}

// One full cycle takes about 500 calls, so the flow speed follows the call rate.
void AdvanceSurfaceScroll() {
    ScrollOffset += 0.001f;
    if (ScrollOffset >= 0.5f) ScrollOffset = 0.0f;
}
