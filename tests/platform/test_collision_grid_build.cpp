// A collision grid holds the same triangles, cells and cell lists as the grid built the first
// way (every vertex through SkinnedVertex, each triangle's cells worked out twice, a count and
// a fill array beside the offsets), value for value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/internal/model_data.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "platform/test_model_fixtures.h"
#include "support/temp_folder.h"

namespace {

using namespace kit_internal;

// Clamps before the cast, so a NaN, negative or huge value never reaches the conversion to int,
// which would be undefined for it. With n = 8, -0.5 and NaN give 0, 3.9 gives 3, and 7.2 or
// infinity gives 7.
int CellIndex(double along, int n) {
    if (!(along > 0)) return 0;
    if (along >= n - 1) return n - 1;
    return static_cast<int>(along);
}
Vec3 Min3(Vec3 a, Vec3 b) { return Vec3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Max3(Vec3 a, Vec3 b) { return Vec3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
float Comp(Vec3 v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }

// The first way of building a grid.
std::unique_ptr<CollisionGrid> FirstWayGrid(ModelData& model, int frame, int divX, int divY, int divZ) {
    // Comes before any SkinnedVertex call, so the corners are taken from the model's current
    // transforms and motion.
    UpdatePose(model);
    auto grid = std::make_unique<CollisionGrid>();
    const std::vector<int> frames = FrameSubtree(model, frame);
    std::vector<int> meshes;
    for (int f : frames)
        for (int m : model.frames[f].meshes) meshes.push_back(m);
    // Mesh order decides triangle order, and so the triangle numbers in the cell lists. Both are
    // compared element by element, so the order of the frame walk must not show through.
    std::sort(meshes.begin(), meshes.end());
    for (int mi : meshes) {
        const MeshData& mesh = model.meshes[mi];
        std::vector<Vec3> world(mesh.positions.size());
        // The vertex normal n is dropped; each triangle gets a face normal from its corners
        // instead.
        for (std::size_t v = 0; v < world.size(); ++v) {
            Vec3 n;
            SkinnedVertex(model, mesh, v, world[v], n);
        }
        // An incomplete triple at the end is skipped: 7 indices give the triangles at 0 and 3, and
        // fewer than 3 give none.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            CollisionTriangle t;
            t.p[0] = world[mesh.indices[i]];
            t.p[1] = world[mesh.indices[i + 1]];
            t.p[2] = world[mesh.indices[i + 2]];
            // Widened to double before subtracting: corners at -3e38 and 3e38 are too far apart
            // for a float difference, and the products and squares below would overflow even
            // sooner.
            const double e1[3] = {double(t.p[1].x) - t.p[0].x, double(t.p[1].y) - t.p[0].y, double(t.p[1].z) - t.p[0].z};
            const double e2[3] = {double(t.p[2].x) - t.p[0].x, double(t.p[2].y) - t.p[0].y, double(t.p[2].z) - t.p[0].z};
            const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
            const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // Drops triangles with no area, which have no normal to divide out. Written as a
            // negation so that a NaN length is dropped as well.
            if (!(len > 0) || !std::isfinite(len)) continue;
            t.normal = Vec3{static_cast<float>(n[0] / len), static_cast<float>(n[1] / len), static_cast<float>(n[2] / len)};
            t.frame = mesh.frame;
            t.mesh = mi;
            t.material = mesh.material;
            // Counts the dropped triangles too: if the second of three is degenerate, the two kept
            // ones carry 0 and 2. The number therefore names the triangle in the mesh, not its
            // place in the grid.
            t.index = static_cast<int>(i / 3);
            grid->triangles.push_back(t);
        }
    }
    grid->nx = std::clamp(divX, 1, 256);
    grid->ny = std::clamp(divY, 1, 256);
    grid->nz = std::clamp(divZ, 1, 256);
    {
        // A quarter of the average number of triangles per x-z column. Above 1, both x and z are
        // split k times finer: 12,600 triangles over 32 x 32 columns give about 3.08, so k = 2 and
        // the grid becomes 64 x 64. The divisions on y stay as asked.
        const double perColumn = static_cast<double>(grid->triangles.size()) / (static_cast<double>(grid->nx) * grid->nz * 4.0);
        const int k = perColumn > 1.0 ? static_cast<int>(std::ceil(std::sqrt(perColumn))) : 1;
        grid->nx = std::min(grid->nx * k, 1024);
        grid->nz = std::min(grid->nz * k, 1024);
        // Holds the grid to 4,194,304 cells by halving x and z together: 1024 x 8 x 1024 is too
        // many, 512 x 8 x 512 fits. It ends because y is at most 256.
        while (static_cast<std::size_t>(grid->nx) * grid->ny * grid->nz > (std::size_t{1} << 22)) {
            grid->nx = std::max(1, grid->nx / 2);
            grid->nz = std::max(1, grid->nz / 2);
        }
    }
    // With no triangles there are no bounds to take. The offsets are still laid out, all zero, so
    // each cell reads as an empty range.
    if (grid->triangles.empty()) {
        grid->cellStart.assign(static_cast<std::size_t>(grid->nx) * grid->ny * grid->nz + 1, 0);
        return grid;
    }
    Vec3 lo = grid->triangles[0].p[0], hi = lo;
    for (const CollisionTriangle& t : grid->triangles)
        for (const Vec3& p : t.p) { lo = Min3(lo, p); hi = Max3(hi, p); }
    // The added 1 keeps a flat axis from getting cells of zero size, which the cell lookup divides
    // by: a floor at y = 0 gets a pad of 0.001 and a height of 0.002.
    const Vec3 pad = VectorScale(VectorAdd(VectorSub(hi, lo), Vec3{1, 1, 1}), 0.001f);
    grid->min = VectorSub(lo, pad);
    grid->max = VectorAdd(hi, pad);
    const Vec3 size = VectorSub(grid->max, grid->min);
    grid->cellSize = Vec3{size.x / grid->nx, size.y / grid->ny, size.z / grid->nz};
    const std::size_t cells = static_cast<std::size_t>(grid->nx) * grid->ny * grid->nz;
    // Gives the first and last cell on each axis, both inclusive, of the triangle's bounding box.
    // A cell may thus list a triangle whose box reaches it though its face does not.
    auto cellRange = [&](const CollisionTriangle& t, int lo3[3], int hi3[3]) {
        const Vec3 a = Min3(Min3(t.p[0], t.p[1]), t.p[2]), b = Max3(Max3(t.p[0], t.p[1]), t.p[2]);
        const int n[3] = {grid->nx, grid->ny, grid->nz};
        for (int k = 0; k < 3; ++k) {
            const float cs = Comp(grid->cellSize, k), m0 = Comp(grid->min, k);
            // The division is done in float and widened only for the call. Another precision could
            // put a corner lying on a cell line into the neighbouring cell and change the lists.
            lo3[k] = CellIndex((Comp(a, k) - m0) / cs, n[k]);
            hi3[k] = CellIndex((Comp(b, k) - m0) / cs, n[k]);
        }
    };
    std::vector<std::uint32_t> counts(cells + 1, 0);
    for (const CollisionTriangle& t : grid->triangles) {
        int a[3], b[3];
        cellRange(t, a, b);
        // Cells are numbered with x running fastest, then y, then z: with nx = 4 and ny = 2, cell
        // (1, 1, 2) is (2 * 2 + 1) * 4 + 1 = 21.
        for (int z = a[2]; z <= b[2]; ++z)
            for (int y = a[1]; y <= b[1]; ++y)
                for (int x = a[0]; x <= b[0]; ++x) ++counts[(static_cast<std::size_t>(z) * grid->ny + y) * grid->nx + x];
    }
    grid->cellStart.assign(cells + 1, 0);
    // Running sum: counts of 2, 0, 3 give offsets 0, 2, 2, 5. Cell c owns the items from
    // cellStart[c] up to, not including, cellStart[c + 1].
    for (std::size_t c = 0; c < cells; ++c) grid->cellStart[c + 1] = grid->cellStart[c] + counts[c];
    grid->cellItems.resize(grid->cellStart[cells]);
    // A write position per cell, copied so that cellStart itself stays unchanged while the lists
    // fill.
    std::vector<std::uint32_t> fill(grid->cellStart.begin(), grid->cellStart.end() - 1);
    // Goes through the triangles in rising order, so each cell's list is rising too. The ranges
    // must equal those counted above, or a cell would write into the next one's items.
    for (std::uint32_t ti = 0; ti < grid->triangles.size(); ++ti) {
        int a[3], b[3];
        cellRange(grid->triangles[ti], a, b);
        for (int z = a[2]; z <= b[2]; ++z)
            for (int y = a[1]; y <= b[1]; ++y)
                for (int x = a[0]; x <= b[0]; ++x) grid->cellItems[fill[(static_cast<std::size_t>(z) * grid->ny + y) * grid->nx + x]++] = ti;
    }
    return grid;
}

// Stricter than comparing floats: 0.0 and -0.0 differ, while a NaN matches one with the same bits.
bool SameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Sets up the grid through the kit, then builds the first-way grid from the same model with
// nothing moved in between. A failed ASSERT leaves only this function; the calling test goes on.
void ExpectSameGrid(int model, int frame, int divX, int divY, int divZ) {
    SCOPED_TRACE("frame " + std::to_string(frame) + ", divisions " + std::to_string(divX) + " " +
                 std::to_string(divY) + " " + std::to_string(divZ));
    ASSERT_EQ(SetupModelCollision(model, frame, divX, divY, divZ), 0);
    ModelData* m = FindModel(model);
    ASSERT_NE(m, nullptr);
    // Slot 0 is the grid of the whole model (frame -1), and frame f has slot f + 1.
    const CollisionGrid& now = *m->collision[static_cast<std::size_t>(frame + 1)];
    const std::unique_ptr<CollisionGrid> before = FirstWayGrid(*m, frame, divX, divY, divZ);
    EXPECT_EQ(now.nx, before->nx);
    EXPECT_EQ(now.ny, before->ny);
    EXPECT_EQ(now.nz, before->nz);
    EXPECT_TRUE(SameBits(now.min, before->min) && SameBits(now.max, before->max) &&
                SameBits(now.cellSize, before->cellSize));
    // Must stop here on a difference, since the loop indexes both lists by one count.
    ASSERT_EQ(now.triangles.size(), before->triangles.size());
    for (std::size_t i = 0; i < now.triangles.size(); ++i) {
        const CollisionTriangle& a = now.triangles[i];
        const CollisionTriangle& b = before->triangles[i];
        ASSERT_TRUE(SameBits(a.p[0], b.p[0]) && SameBits(a.p[1], b.p[1]) && SameBits(a.p[2], b.p[2]) &&
                    SameBits(a.normal, b.normal))
            << "triangle " << i;
        ASSERT_TRUE(a.frame == b.frame && a.mesh == b.mesh && a.material == b.material && a.index == b.index)
            << "triangle " << i;
    }
    EXPECT_EQ(now.cellStart, before->cellStart);
    EXPECT_EQ(now.cellItems, before->cellItems);
}

// Terrain of cols x rows cells of `step` units with a ridge, upright walls on the cell lines,
// a degenerate triangle now and then (a corner twice or three corners on a line), one
// object of its own with no faces and one in another material.
std::string AwkwardStage(int cols, int rows, float step) {
    std::ostringstream s;
    s << "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 2 {\n\t\"a\" col(1 1 1 1)\n\t\"b\" col(1 0 0 1)\n}\n";
    // The count covers the terrain points plus four wall corners per column, and must match the
    // lines written below: 6 x 5 cells give 42 + 24 = 66.
    s << "Object \"ground\" {\n\tdepth 0\n\tvertex " << (cols + 1) * (rows + 1) + 4 * cols << " {\n";
    // Heights run from 0 to one step in quarters. With step 100, column 1 of row 0 is at 7 % 5 = 2
    // quarters, which is 50.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c)
            s << "\t\t" << c * step << ' ' << ((c * 7 + r * 3) % 5) * step * 0.25f << ' ' << r * step << '\n';
    for (int c = 0; c < cols; ++c)   // a wall along z = 0 of each column's width, upright
        s << "\t\t" << c * step << " 0 0\n\t\t" << (c + 1) * step << " 0 0\n\t\t" << (c + 1) * step << ' ' << 3 * step
          << " 0\n\t\t" << c * step << ' ' << 3 * step << " 0\n";
    // Collected first because the file states the number of faces ahead of them.
    std::vector<std::string> faces;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // The cell's corners, numbered along the rows: with 6 columns, row 1, column 2 has 9
            // and 10 on its near side, 16 and 17 on the next row.
            const int v0 = r * (cols + 1) + c, v1 = v0 + 1, v2 = v0 + cols + 1, v3 = v2 + 1;
            const int m = (r + c) % 3 == 0 ? 1 : 0;
            faces.push_back("3 V(" + std::to_string(v0) + ' ' + std::to_string(v2) + ' ' + std::to_string(v3) + ") M(" + std::to_string(m) + ")");
            faces.push_back("3 V(" + std::to_string(v0) + ' ' + std::to_string(v3) + ' ' + std::to_string(v1) + ") M(" + std::to_string(m) + ")");
            if ((r * cols + c) % 11 == 0) faces.push_back("3 V(" + std::to_string(v0) + ' ' + std::to_string(v0) + ' ' + std::to_string(v1) + ") M(0)");
            // The bound on c keeps the third corner in the same row. At c = 0 the heights are 0,
            // 0.5 and 1 step, so the corners are in line; at c = 13 they are 0.25, 0.75 and 0 and
            // the face has area.
            if (c + 2 <= cols && (r * cols + c) % 13 == 0 && r == 0)
                faces.push_back("3 V(" + std::to_string(v0) + ' ' + std::to_string(v1) + ' ' + std::to_string(v1 + 1) + ") M(0)");
        }
    // The wall corners follow all terrain points and are not shared between columns, so column c
    // starts at wall + 4 * c.
    const int wall = (cols + 1) * (rows + 1);
    for (int c = 0; c < cols; ++c)
        faces.push_back("4 V(" + std::to_string(wall + 4 * c) + ' ' + std::to_string(wall + 4 * c + 1) + ' ' +
                        std::to_string(wall + 4 * c + 2) + ' ' + std::to_string(wall + 4 * c + 3) + ") M(1)");
    s << "\t}\n\tface " << faces.size() << " {\n";
    for (const std::string& f : faces) s << "\t\t" << f << '\n';
    s << "\t}\n}\nObject \"nothing\" {\n\tdepth 1\n\tvertex 1 {\n\t\t0 0 0\n\t}\n}\nEof\n";
    return s.str();
}

// Each test starts with no models and a folder of its own; the game folder is unset before that
// folder goes away.
class CollisionGridBuild : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteAllModels();
        SetGameFolder(folder.path().string().c_str());
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    TempFolder folder;
};

TEST_F(CollisionGridBuild, StagesOfEverySizeGiveTheSameGrid) {
    struct Stage { int cols, rows; float step; };
    // Small (the divisions asked for), large (finer columns) and wide and flat.
    for (const Stage& st : {Stage{6, 5, 100.0f}, Stage{90, 70, 37.5f}, Stage{200, 3, 250.0f}}) {
        SCOPED_TRACE(std::to_string(st.cols) + " x " + std::to_string(st.rows));
        folder.write("map/stage.mqo", AwkwardStage(st.cols, st.rows, st.step));
        const int stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(stage, -1);
        ExpectSameGrid(stage, -1, 32, 8, 32);
        // Past the limits on purpose: 300 is cut to 256, with a single layer on y.
        ExpectSameGrid(stage, 0, 5, 1, 300);
        ExpectSameGrid(stage, 1, 32, 8, 32);   // no faces
        // The whole-model grid already exists from above, so the next comparison also shows that a
        // second set-up replaces it with one for the moved, turned and scaled model.
        SetModelPosition(stage, Vec3{1000, -50, 3});
        SetModelRotation(stage, Vec3{0, 0.7f, 0});
        SetModelScale(stage, Vec3{10, 10, 10});
        ExpectSameGrid(stage, -1, 32, 8, 32);
        // The next round writes another stage under the same name and loads it afresh.
        DeleteModel(stage);
    }
}

// Frames with their own transforms and a skinned mesh posed by a motion.
TEST_F(CollisionGridBuild, FramesAndSkinnedMeshesGiveTheSameGrid) {
    folder.write("chara/hero.x", XModelText);
    folder.write("map/stage.mqo", MqoModelText);
    const int hero = LoadModelFile(".\\chara\\hero.x");
    const int stage = LoadModelFile(".\\map\\stage.mqo");
    ASSERT_NE(hero, -1);
    ASSERT_NE(stage, -1);
    for (int frame = -1; frame < GetModelFrameCount(hero); ++frame) ExpectSameGrid(hero, frame, 4, 4, 4);
    // The frames were compared at rest above; from here the motion poses the skinned mesh, so a
    // grid left from the rest pose would differ.
    const int attached = AttachModelAnim(hero, 0);
    ASSERT_GE(attached, 0);
    SetModelAnimTime(hero, attached, 5.0f);
    ExpectSameGrid(hero, -1, 32, 8, 32);
    for (int frame = -1; frame < GetModelFrameCount(stage); ++frame) ExpectSameGrid(stage, frame, 32, 8, 32);
}

}  // namespace
