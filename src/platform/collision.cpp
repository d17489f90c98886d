// Collision: world-space triangle grids of models, line/sphere/capsule queries and the plain
// geometric tests.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/internal/model_data.h"
#include "platform/kit_collision.h"
#include "platform/kit_math3d.h"

using namespace kit_internal;

namespace {

// The grid cell 0..n-1 of an offset `along` cells from the grid's start; positions far outside
// (or not numbers) land in the nearest end cell without an out-of-range conversion.
int CellIndex(double along, int n) {
    if (!(along > 0)) return 0;
    if (along >= n - 1) return n - 1;
    return static_cast<int>(along);
}

constexpr float Tolerance = 1e-6f;   // barycentric slack so that shared edges never leak

Vec3 Min3(Vec3 a, Vec3 b) { return Vec3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Max3(Vec3 a, Vec3 b) { return Vec3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
float Comp(Vec3 v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }

inline Vec3 Sub(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Segment p + t d, t in [0, 1], against a triangle, both faces. Sets t on a hit.
inline bool SegmentTriangle(Vec3 p, Vec3 d, Vec3 a, Vec3 b, Vec3 c, float& tOut) {
    const Vec3 e1 = Sub(b, a), e2 = Sub(c, a);
    const Vec3 h = Cross(d, e2);
    const float det = Dot(e1, h);
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const Vec3 s = Sub(p, a);
    const float u = Dot(s, h) * inv;
    if (u < -Tolerance || u > 1.0f + Tolerance) return false;
    const Vec3 q = Cross(s, e1);
    const float v = Dot(d, q) * inv;
    if (v < -Tolerance || u + v > 1.0f + Tolerance) return false;
    const float t = Dot(e2, q) * inv;
    if (t < 0.0f || t > 1.0f) return false;
    tOut = t;
    return true;
}

// The point of triangle (a, b, c) nearest to p.
Vec3 ClosestPointOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = VectorSub(b, a), ac = VectorSub(c, a), ap = VectorSub(p, a);
    const float d1 = VectorDot(ab, ap), d2 = VectorDot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = VectorSub(p, b);
    const float d3 = VectorDot(ab, bp), d4 = VectorDot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return VectorAdd(a, VectorScale(ab, d1 / (d1 - d3)));
    const Vec3 cp = VectorSub(p, c);
    const float d5 = VectorDot(ab, cp), d6 = VectorDot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return VectorAdd(a, VectorScale(ac, d2 / (d2 - d6)));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return VectorAdd(b, VectorScale(VectorSub(c, b), (d4 - d3) / ((d4 - d3) + (d5 - d6))));
    const float denom = 1.0f / (va + vb + vc);
    return VectorAdd(a, VectorAdd(VectorScale(ab, vb * denom), VectorScale(ac, vc * denom)));
}

// Squared distance between segments p1..q1 and p2..q2, with the nearest points.
float SegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
    const Vec3 d1 = VectorSub(q1, p1), d2 = VectorSub(q2, p2), r = VectorSub(p1, p2);
    const float a = VectorDot(d1, d1), e = VectorDot(d2, d2), f = VectorDot(d2, r);
    float s, t;
    if (a <= 1e-12f && e <= 1e-12f) {
        s = t = 0;
    } else if (a <= 1e-12f) {
        s = 0;
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = VectorDot(d1, r);
        if (e <= 1e-12f) {
            t = 0;
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = VectorDot(d1, d2), denom = a * e - b * b;
            s = denom != 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) { t = 0; s = std::clamp(-c / a, 0.0f, 1.0f); }
            else if (t > 1) { t = 1; s = std::clamp((b - c) / a, 0.0f, 1.0f); }
        }
    }
    c1 = VectorAdd(p1, VectorScale(d1, s));
    c2 = VectorAdd(p2, VectorScale(d2, t));
    const Vec3 d = VectorSub(c1, c2);
    return VectorDot(d, d);
}

// Squared distance from segment a..b to the triangle, with the nearest point on the triangle.
float SegmentTriangleDistance2(Vec3 a, Vec3 b, Vec3 p, Vec3 q, Vec3 r, Vec3& onTriangle) {
    float t;
    if (SegmentTriangle(a, VectorSub(b, a), p, q, r, t)) {
        onTriangle = VectorAdd(a, VectorScale(VectorSub(b, a), t));
        return 0.0f;
    }
    float best = std::numeric_limits<float>::max();
    auto consider = [&](float d2, Vec3 point) { if (d2 < best) { best = d2; onTriangle = point; } };
    const Vec3 ca = ClosestPointOnTriangle(a, p, q, r), cb = ClosestPointOnTriangle(b, p, q, r);
    consider(VectorDot(VectorSub(a, ca), VectorSub(a, ca)), ca);
    consider(VectorDot(VectorSub(b, cb), VectorSub(b, cb)), cb);
    const Vec3 edges[3][2] = {{p, q}, {q, r}, {r, p}};
    for (const auto& e : edges) {
        Vec3 c1, c2;
        const float d2 = SegmentSegment(a, b, e[0], e[1], c1, c2);
        consider(d2, c2);
    }
    return best;
}

// ---- grids ----

struct QueryMarks {
    std::vector<std::uint32_t> stamp;
    std::uint32_t current = 0;
    void Begin(std::size_t n) {
        if (stamp.size() < n) stamp.resize(n, 0);
        if (++current == 0) { std::fill(stamp.begin(), stamp.end(), 0); current = 1; }
    }
    bool First(std::uint32_t i) { if (stamp[i] == current) return false; stamp[i] = current; return true; }
};
QueryMarks Marks;

// How many cell entries a grid may hold: so many a triangle, however few triangles there are
// as many as a fine grid of a small mesh needs, and never past what the offsets can count.
constexpr std::size_t kMostCellEntriesPerTriangle = 16;
constexpr std::size_t kCellEntriesAlwaysAllowed = std::size_t{1} << 20;
constexpr std::size_t kMostCellEntries = std::size_t{1} << 30;

// Each triangle's box in cells, lowest and highest cell on each axis (at most 1024 cells).
struct CellBox {
    std::uint16_t lo[3], hi[3];
};
// The build's working arrays, kept with their capacity from one build to the next (grids are
// built on one thread), so that building a large stage's grid again reuses their pages.
struct GridBuildScratch {
    std::vector<Vec3> world;      // one mesh's vertices in world space
    std::vector<CellBox> boxes;   // per triangle
};
GridBuildScratch BuildScratch;

std::unique_ptr<CollisionGrid> BuildGrid(ModelData& model, int frame, int divX, int divY, int divZ) {
    UpdatePose(model);
    auto grid = std::make_unique<CollisionGrid>();
    const std::vector<int> frames = FrameSubtree(model, frame);
    std::vector<int> meshes;
    for (int f : frames)
        for (int m : model.frames[f].meshes) meshes.push_back(m);
    std::sort(meshes.begin(), meshes.end());
    std::size_t most = 0;
    for (int mi : meshes) most += model.meshes[mi].indices.size() / 3;
    grid->triangles.reserve(most);
    std::vector<Vec3>& world = BuildScratch.world;
    for (int mi : meshes) {
        const MeshData& mesh = model.meshes[mi];
        world.resize(mesh.positions.size());
        if (mesh.bones.empty()) {
            // Where SkinnedVertex puts an unskinned vertex, without its normal.
            const Mat4& frameWorld = model.world[mesh.frame];
            for (std::size_t v = 0; v < world.size(); ++v) world[v] = TransformPoint(mesh.positions[v], frameWorld);
        } else {
            for (std::size_t v = 0; v < world.size(); ++v) {
                Vec3 n;
                SkinnedVertex(model, mesh, v, world[v], n);
            }
        }
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            CollisionTriangle t;
            t.p[0] = world[mesh.indices[i]];
            t.p[1] = world[mesh.indices[i + 1]];
            t.p[2] = world[mesh.indices[i + 2]];
            // Normal in double so that upright walls keep an exact zero height component.
            const double e1[3] = {double(t.p[1].x) - t.p[0].x, double(t.p[1].y) - t.p[0].y, double(t.p[1].z) - t.p[0].z};
            const double e2[3] = {double(t.p[2].x) - t.p[0].x, double(t.p[2].y) - t.p[0].y, double(t.p[2].z) - t.p[0].z};
            const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
            const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            if (!(len > 0) || !std::isfinite(len)) continue;   // degenerate: nothing to hit
            t.normal = Vec3{static_cast<float>(n[0] / len), static_cast<float>(n[1] / len), static_cast<float>(n[2] / len)};
            t.frame = mesh.frame;
            t.mesh = mi;
            t.material = mesh.material;
            t.index = static_cast<int>(i / 3);
            grid->triangles.push_back(t);
        }
    }
    grid->nx = std::clamp(divX, 1, 256);
    grid->ny = std::clamp(divY, 1, 256);
    grid->nz = std::clamp(divZ, 1, 256);
    // The divisions asked for are a floor: large meshes get finer columns (about four
    // triangles a column) so that a probe tests few triangles.
    {
        const double perColumn = static_cast<double>(grid->triangles.size()) / (static_cast<double>(grid->nx) * grid->nz * 4.0);
        const int k = perColumn > 1.0 ? static_cast<int>(std::ceil(std::sqrt(perColumn))) : 1;
        grid->nx = std::min(grid->nx * k, 1024);
        grid->nz = std::min(grid->nz * k, 1024);
        while (static_cast<std::size_t>(grid->nx) * grid->ny * grid->nz > (std::size_t{1} << 22)) {
            grid->nx = std::max(1, grid->nx / 2);
            grid->nz = std::max(1, grid->nz / 2);
        }
    }
    if (grid->triangles.empty()) {
        grid->cellStart.assign(static_cast<std::size_t>(grid->nx) * grid->ny * grid->nz + 1, 0);
        return grid;
    }
    Vec3 lo = grid->triangles[0].p[0], hi = lo;
    for (const CollisionTriangle& t : grid->triangles)
        for (const Vec3& p : t.p) { lo = Min3(lo, p); hi = Max3(hi, p); }
    const Vec3 pad = VectorScale(VectorAdd(VectorSub(hi, lo), Vec3{1, 1, 1}), 0.001f);
    grid->min = VectorSub(lo, pad);
    grid->max = VectorAdd(hi, pad);
    const Vec3 size = VectorSub(grid->max, grid->min);
    std::vector<CellBox>& boxes = BuildScratch.boxes;
    boxes.resize(grid->triangles.size());
    // Each triangle's cells; returns how many cell entries they make together.
    const auto placeBoxes = [&]() {
        grid->cellSize = Vec3{size.x / grid->nx, size.y / grid->ny, size.z / grid->nz};
        const int n[3] = {grid->nx, grid->ny, grid->nz};
        const float cs[3] = {grid->cellSize.x, grid->cellSize.y, grid->cellSize.z};
        const float m0[3] = {grid->min.x, grid->min.y, grid->min.z};
        std::size_t entries = 0;
        for (std::size_t ti = 0; ti < boxes.size(); ++ti) {
            const CollisionTriangle& t = grid->triangles[ti];
            const Vec3 a = Min3(Min3(t.p[0], t.p[1]), t.p[2]), b = Max3(Max3(t.p[0], t.p[1]), t.p[2]);
            const float al[3] = {a.x, a.y, a.z}, bh[3] = {b.x, b.y, b.z};
            std::size_t covered = 1;
            for (int k = 0; k < 3; ++k) {
                boxes[ti].lo[k] = static_cast<std::uint16_t>(CellIndex((al[k] - m0[k]) / cs[k], n[k]));
                boxes[ti].hi[k] = static_cast<std::uint16_t>(CellIndex((bh[k] - m0[k]) / cs[k], n[k]));
                covered *= static_cast<std::size_t>(boxes[ti].hi[k] - boxes[ti].lo[k] + 1);
            }
            entries += covered;
        }
        return entries;
    };
    // A triangle is listed in every cell its box touches. Real meshes touch a few cells a
    // triangle, but many large triangles over the same ground each lie in most cells of a grid
    // made finer for their number, and the lists would grow as the square of the triangles
    // (and pass what the offsets count): such a grid is made coarser until they fit.
    const std::size_t mostEntries =
        std::min(std::max(grid->triangles.size() * kMostCellEntriesPerTriangle, kCellEntriesAlwaysAllowed),
                 kMostCellEntries);
    while (placeBoxes() > mostEntries && (grid->nx > 1 || grid->ny > 1 || grid->nz > 1)) {
        if (grid->nx > 1 || grid->nz > 1) {
            grid->nx = std::max(1, grid->nx / 2);
            grid->nz = std::max(1, grid->nz / 2);
        } else {
            grid->ny = std::max(1, grid->ny / 2);
        }
    }
    const std::size_t cells = static_cast<std::size_t>(grid->nx) * grid->ny * grid->nz;
    // Cell c's triangles end up at cellItems[cellStart[c] .. cellStart[c + 1]), in ascending
    // order: count into cellStart[c + 1], sum, then place each triangle at its cells' running
    // ends, which leaves cellStart[c] at the start of cell c + 1 until shifted back.
    const std::size_t rowX = static_cast<std::size_t>(grid->nx);
    const std::size_t layer = rowX * static_cast<std::size_t>(grid->ny);
    auto forCells = [&](const CellBox& box, auto visit) {
        for (std::size_t z = box.lo[2]; z <= box.hi[2]; ++z)
            for (std::size_t y = box.lo[1]; y <= box.hi[1]; ++y) {
                const std::size_t row = z * layer + y * rowX;
                for (std::size_t x = box.lo[0]; x <= box.hi[0]; ++x) visit(row + x);
            }
    };
    std::vector<std::uint32_t>& start = grid->cellStart;
    start.assign(cells + 1, 0);
    for (const CellBox& box : boxes) forCells(box, [&](std::size_t c) { ++start[c + 1]; });
    for (std::size_t c = 0; c < cells; ++c) start[c + 1] += start[c];
    grid->cellItems.resize(start[cells]);
    for (std::uint32_t ti = 0; ti < boxes.size(); ++ti)
        forCells(boxes[ti], [&](std::size_t c) { grid->cellItems[start[c]++] = ti; });
    for (std::size_t c = cells; c > 0; --c) start[c] = start[c - 1];
    start[0] = 0;
    return grid;
}

CollisionGrid* GridOf(int model, int frame) {
    ModelData* m = FindModel(model);
    if (!m || frame < -1 || frame >= static_cast<int>(m->frames.size())) return nullptr;
    const std::size_t key = static_cast<std::size_t>(frame + 1);
    if (m->collision.size() <= key) m->collision.resize(key + 1);
    if (!m->collision[key]) m->collision[key] = BuildGrid(*m, frame, 32, 8, 32);
    return m->collision[key].get();
}

// Calls visit(triangle index) once for every triangle in the cells the box overlaps.
template <typename Visit>
void ForBox(CollisionGrid& g, Vec3 lo, Vec3 hi, Visit visit) {
    if (g.triangles.empty()) return;
    if (hi.x < g.min.x || hi.y < g.min.y || hi.z < g.min.z || lo.x > g.max.x || lo.y > g.max.y || lo.z > g.max.z) return;
    int a[3], b[3];
    const int n[3] = {g.nx, g.ny, g.nz};
    for (int k = 0; k < 3; ++k) {
        const float cs = Comp(g.cellSize, k), m0 = Comp(g.min, k);
        a[k] = CellIndex(std::floor((Comp(lo, k) - m0) / cs), n[k]);
        b[k] = CellIndex(std::floor((Comp(hi, k) - m0) / cs), n[k]);
    }
    Marks.Begin(g.triangles.size());
    for (int z = a[2]; z <= b[2]; ++z)
        for (int y = a[1]; y <= b[1]; ++y)
            for (int x = a[0]; x <= b[0]; ++x) {
                const std::size_t c = (static_cast<std::size_t>(z) * g.ny + y) * g.nx + x;
                for (std::uint32_t i = g.cellStart[c]; i < g.cellStart[c + 1]; ++i)
                    if (Marks.First(g.cellItems[i])) visit(g.cellItems[i]);
            }
}

CollisionResultList MakeList(const CollisionGrid& g, std::vector<std::pair<std::uint32_t, Vec3>>& found) {
    CollisionResultList list;
    if (found.empty()) return list;
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    list.count = static_cast<int>(found.size());
    list.polygons = new CollisionPolygon[found.size()];
    for (std::size_t i = 0; i < found.size(); ++i) {
        const CollisionTriangle& t = g.triangles[found[i].first];
        CollisionPolygon& p = list.polygons[i];
        for (int k = 0; k < 3; ++k) p.position[k] = t.p[k];
        p.normal = t.normal;
        p.hitPosition = found[i].second;
        p.frame = t.frame;
        p.mesh = t.mesh;
        p.material = t.material;
        p.polygonIndex = t.index;
    }
    return list;
}

}  // namespace

namespace kit_internal {
void FreeCollision(ModelData& model) { model.collision.clear(); }
}  // namespace kit_internal

int SetupModelCollision(int model, int frame, int divX, int divY, int divZ) {
    ModelData* m = FindModel(model);
    if (!m || frame < -1 || frame >= static_cast<int>(m->frames.size())) return -1;
    const std::size_t key = static_cast<std::size_t>(frame + 1);
    if (m->collision.size() <= key) m->collision.resize(key + 1);
    m->collision[key] = BuildGrid(*m, frame, divX, divY, divZ);
    return 0;
}

int TerminateModelCollision(int model, int frame) {
    ModelData* m = FindModel(model);
    if (!m || frame < -1 || frame >= static_cast<int>(m->frames.size())) return -1;
    const std::size_t key = static_cast<std::size_t>(frame + 1);
    if (key < m->collision.size()) m->collision[key].reset();
    return 0;
}

namespace {

// Clips segment start + t d, t in [0, 1], to the grid box (slabs): false when it misses the
// box, else the part inside is t0..t1.
bool ClipToGrid(const CollisionGrid& g, Vec3 start, Vec3 d, float& t0, float& t1) {
    t0 = 0.0f;
    t1 = 1.0f;
    for (int k = 0; k < 3; ++k) {
        const float o = Comp(start, k), dk = Comp(d, k), lo = Comp(g.min, k), hi = Comp(g.max, k);
        if (std::fabs(dk) < 1e-20f) {
            if (o < lo || o > hi) return false;
        } else {
            float a = (lo - o) / dk, b = (hi - o) / dk;
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1) return false;
        }
    }
    return true;
}

// The segment start + t d against a grid with triangles, clipped to t0..t1 by ClipToGrid: the
// hit nearest its start.
CollisionLineResult WalkClippedLine(CollisionGrid& g, Vec3 start, Vec3 d, float t0, float t1) {
    CollisionLineResult out;
    // Walk the cells along the segment in order (3D DDA); stop once the best hit lies before
    // the cell being left.
    const int n[3] = {g.nx, g.ny, g.nz};
    int cell[3], step[3];
    float tMax[3], tDelta[3];
    const Vec3 entry = VectorAdd(start, VectorScale(d, t0));
    for (int k = 0; k < 3; ++k) {
        const float cs = Comp(g.cellSize, k), m0 = Comp(g.min, k), dk = Comp(d, k);
        cell[k] = CellIndex((Comp(entry, k) - m0) / cs, n[k]);
        if (dk > 0) {
            step[k] = 1;
            tMax[k] = (m0 + (cell[k] + 1) * cs - Comp(start, k)) / dk;
            tDelta[k] = cs / dk;
        } else if (dk < 0) {
            step[k] = -1;
            tMax[k] = (m0 + cell[k] * cs - Comp(start, k)) / dk;
            tDelta[k] = -cs / dk;
        } else {
            step[k] = 0;
            tMax[k] = std::numeric_limits<float>::infinity();
            tDelta[k] = std::numeric_limits<float>::infinity();
        }
    }
    Marks.Begin(g.triangles.size());
    float bestT = 2.0f;
    std::uint32_t best = 0;
    for (int guard = 0; guard < n[0] + n[1] + n[2] + 3; ++guard) {
        const std::size_t c = (static_cast<std::size_t>(cell[2]) * g.ny + cell[1]) * g.nx + cell[0];
        for (std::uint32_t i = g.cellStart[c]; i < g.cellStart[c + 1]; ++i) {
            const std::uint32_t ti = g.cellItems[i];
            if (!Marks.First(ti)) continue;
            const CollisionTriangle& t = g.triangles[ti];
            float th;
            if (SegmentTriangle(start, d, t.p[0], t.p[1], t.p[2], th) && (th < bestT || (th == bestT && ti < best))) {
                bestT = th;
                best = ti;
            }
        }
        const int axis = tMax[0] < tMax[1] ? (tMax[0] < tMax[2] ? 0 : 2) : (tMax[1] < tMax[2] ? 1 : 2);
        const float leave = tMax[axis];
        // A hit inside this cell's span is nearer than anything in later cells (a small
        // margin covers triangles that straddle the border).
        if (bestT <= 1.0f && bestT <= leave) break;
        if (leave > t1) break;
        cell[axis] += step[axis];
        if (cell[axis] < 0 || cell[axis] >= n[axis]) break;
        tMax[axis] += tDelta[axis];
    }
    if (bestT > 1.0f) return out;
    const CollisionTriangle& t = g.triangles[best];
    out.hit = 1;
    out.position = VectorAdd(start, VectorScale(d, bestT));
    out.normal = t.normal;
    for (int k = 0; k < 3; ++k) out.vertex[k] = t.p[k];
    out.frame = t.frame;
    out.mesh = t.mesh;
    out.material = t.material;
    out.polygonIndex = t.index;
    return out;
}

}  // namespace

CollisionLineResult CollideModelWithLine(int model, int frame, Vec3 start, Vec3 end) {
    CollisionGrid* g = GridOf(model, frame);
    if (!g || g->triangles.empty()) return CollisionLineResult{};
    const Vec3 d = VectorSub(end, start);
    float t0, t1;
    if (!ClipToGrid(*g, start, d, t0, t1)) return CollisionLineResult{};
    return WalkClippedLine(*g, start, d, t0, t1);
}

int CollideModelWithFirstLine(int model, int frame, const Vec3* starts, const Vec3* ends, int count,
                              CollisionLineResult& out) {
    out = CollisionLineResult{};
    if (count <= 0 || starts == nullptr || ends == nullptr) return -1;
    CollisionGrid* g = GridOf(model, frame);
    if (!g || g->triangles.empty()) return -1;
    for (int k = 0; k < count; ++k) {
        const Vec3 d = VectorSub(ends[k], starts[k]);
        float t0, t1;
        if (!ClipToGrid(*g, starts[k], d, t0, t1)) continue;   // most probes of a sweep
        out = WalkClippedLine(*g, starts[k], d, t0, t1);
        if (out.hit != 0) return k;
    }
    return -1;
}

CollisionResultList CollideModelWithSphere(int model, int frame, Vec3 centre, float radius) {
    CollisionGrid* g = GridOf(model, frame);
    if (!g || !(radius >= 0)) return CollisionResultList{};
    std::vector<std::pair<std::uint32_t, Vec3>> found;
    const Vec3 r{radius, radius, radius};
    const float r2 = radius * radius;
    ForBox(*g, VectorSub(centre, r), VectorAdd(centre, r), [&](std::uint32_t ti) {
        const CollisionTriangle& t = g->triangles[ti];
        const Vec3 c = ClosestPointOnTriangle(centre, t.p[0], t.p[1], t.p[2]);
        const Vec3 dv = VectorSub(c, centre);
        if (VectorDot(dv, dv) <= r2) found.emplace_back(ti, c);
    });
    return MakeList(*g, found);
}

CollisionResultList CollideModelWithCapsule(int model, int frame, Vec3 a, Vec3 b, float radius) {
    CollisionGrid* g = GridOf(model, frame);
    if (!g || !(radius >= 0)) return CollisionResultList{};
    std::vector<std::pair<std::uint32_t, Vec3>> found;
    const Vec3 r{radius, radius, radius};
    const float r2 = radius * radius;
    ForBox(*g, VectorSub(Min3(a, b), r), VectorAdd(Max3(a, b), r), [&](std::uint32_t ti) {
        const CollisionTriangle& t = g->triangles[ti];
        Vec3 on;
        if (SegmentTriangleDistance2(a, b, t.p[0], t.p[1], t.p[2], on) <= r2) found.emplace_back(ti, on);
    });
    return MakeList(*g, found);
}

int FreeCollisionResultList(CollisionResultList* list) {
    if (!list) return -1;
    delete[] list->polygons;
    list->polygons = nullptr;
    list->count = 0;
    return 0;
}

HitResult HitLineTriangle(Vec3 start, Vec3 end, Vec3 a, Vec3 b, Vec3 c) {
    HitResult out;
    float t;
    const Vec3 d = VectorSub(end, start);
    if (SegmentTriangle(start, d, a, b, c, t)) {
        out.hit = 1;
        out.position = VectorAdd(start, VectorScale(d, t));
    }
    return out;
}

int HitCapsuleTriangle(Vec3 a, Vec3 b, float radius, Vec3 p, Vec3 q, Vec3 r) {
    if (!(radius >= 0)) return 0;
    Vec3 on;
    return SegmentTriangleDistance2(a, b, p, q, r, on) <= radius * radius ? 1 : 0;
}

int HitSphereTriangle(Vec3 centre, float radius, Vec3 p, Vec3 q, Vec3 r) {
    if (!(radius >= 0)) return 0;
    const Vec3 c = ClosestPointOnTriangle(centre, p, q, r);
    const Vec3 d = VectorSub(c, centre);
    return VectorDot(d, d) <= radius * radius ? 1 : 0;
}
