// The .mqo reader gives the same meshes as the way it first worked: every face line through
// the general reading of attributes, and corners joined through an ordered map on (vertex,
// u, v) per mesh. Same vertices in the same order, same indices, UVs, normals, materials and
// frames, value for value, and the same files refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/internal/mqo_faces.h"
#include "support/temp_folder.h"

namespace {

using namespace kit_internal;

// The first way: one mesh per material found through a map, corners through a map per mesh.
void JoinByOrderedMaps(const MqoObjectFaces& in, int frame, int materialCount, std::vector<MeshData>& out) {
    std::map<long, std::size_t> meshByMaterial;
    std::vector<MeshData> meshes;
    std::vector<std::map<std::tuple<long, float, float>, std::uint32_t>> corner;
    for (const MqoFace& f : in.faces) {
        if (f.count < 3) continue;
        const long mat = f.material >= 0 && f.material < materialCount ? f.material : -1;
        auto it = meshByMaterial.find(mat);
        if (it == meshByMaterial.end()) {
            it = meshByMaterial.emplace(mat, meshes.size()).first;
            MeshData m;
            m.frame = frame;
            m.material = mat < 0 ? 0 : static_cast<int>(mat);
            meshes.push_back(std::move(m));
            corner.emplace_back();
        }
        MeshData& mesh = meshes[it->second];
        auto& seen = corner[it->second];
        auto index = [&](std::size_t k) {
            const long vertex = in.corners[f.first + k];
            const float u = in.uvs[(f.first + k) * 2], v = in.uvs[(f.first + k) * 2 + 1];
            const auto key = std::make_tuple(vertex, u, v);
            auto found = seen.find(key);
            if (found != seen.end()) return found->second;
            const auto idx = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(in.vertices[static_cast<std::size_t>(vertex)]);
            mesh.uvs.push_back(u);
            mesh.uvs.push_back(v);
            seen.emplace(key, idx);
            return idx;
        };
        for (std::size_t k = 1; k + 1 < f.count; ++k) {
            mesh.indices.push_back(index(0));
            mesh.indices.push_back(index(k));
            mesh.indices.push_back(index(k + 1));
        }
    }
    for (auto& [mat, idx] : meshByMaterial) out.push_back(std::move(meshes[idx]));
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const Vec3& a, const Vec3& b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
bool SameBits(const ColorF& a, const ColorF& b) {
    return SameBits(a.r, b.r) && SameBits(a.g, b.g) && SameBits(a.b, b.b) && SameBits(a.a, b.a);
}
template <typename T>
bool SameList(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameBits(a[i], b[i])) return false;
    return true;
}

// Finishes both models as a load does and compares them.
void ExpectSameFinishedModel(ModelData& now, ModelData& before) {
    FinishModel(now);
    FinishModel(before);
    ASSERT_EQ(now.meshes.size(), before.meshes.size());
    for (std::size_t m = 0; m < now.meshes.size(); ++m) {
        SCOPED_TRACE("mesh " + std::to_string(m));
        const MeshData& a = now.meshes[m];
        const MeshData& b = before.meshes[m];
        EXPECT_EQ(a.frame, b.frame);
        EXPECT_EQ(a.material, b.material);
        EXPECT_EQ(a.indices, b.indices);
        EXPECT_TRUE(SameList(a.positions, b.positions));
        EXPECT_TRUE(SameList(a.uvs, b.uvs));
        EXPECT_TRUE(SameList(a.normals, b.normals));
        EXPECT_TRUE(SameBits(a.boundsMin, b.boundsMin) && SameBits(a.boundsMax, b.boundsMax));
    }
    ASSERT_EQ(now.frames.size(), before.frames.size());
    for (std::size_t f = 0; f < now.frames.size(); ++f) {
        EXPECT_EQ(now.frames[f].name, before.frames[f].name);
        EXPECT_EQ(now.frames[f].parent, before.frames[f].parent);
        EXPECT_EQ(now.frames[f].meshes, before.frames[f].meshes);
    }
    ASSERT_EQ(now.materials.size(), before.materials.size());
    for (std::size_t k = 0; k < now.materials.size(); ++k) {
        EXPECT_EQ(now.materials[k].name, before.materials[k].name);
        EXPECT_TRUE(SameBits(now.materials[k].diffuse, before.materials[k].diffuse));
        EXPECT_EQ(now.materials[k].texture, before.materials[k].texture);
    }
}

// Parses the text both ways and compares the finished models.
void ExpectSameModel(const std::string& text, bool loads = true) {
    ModelData now, before;
    const bool okNow = ParseMqoText(text, now);
    const bool okBefore = ParseMqoTextJoinedBy(text, before, JoinByOrderedMaps, false);
    ASSERT_EQ(okNow, okBefore);
    ASSERT_EQ(okNow, loads);
    if (okNow) ExpectSameFinishedModel(now, before);
}

const char* const kHead =
    "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 3 {\n"
    "\t\"a\" col(1.000 0.500 0.250 1.000) dif(0.800) amb(0.600) emi(0.000) spc(0.000) power(5.00)\n"
    "\t\"b\" col(0.200 0.400 0.600 1.000) dif(0.700) amb(0.500) emi(0.100) spc(0.200) power(9.00) tex(\"b.png\")\n"
    "\t\"c\" col(0.900 0.900 0.900 0.500) dif(1.000) amb(1.000) emi(0.000) spc(0.000) power(1.00)\n}\n";

// Hand-made objects: one vertex under many UVs, -0 and 0, degenerate and short faces,
// polygons, materials missing, out of range or fractional, quoted face lines, an object
// without faces and one whose faces all have fewer than three corners.
TEST(MqoCornerJoin, AwkwardObjectsGiveTheSameMeshes) {
    const std::string grid =
        "\tvertex 6 {\n\t\t0 0 0\n\t\t100 0 0\n\t\t100 0 100\n\t\t0 0 100\n\t\t50 80 50\n\t\t-0 -0 -0\n\t}\n";
    const std::string awkward =
        std::string(kHead) + "Object \"seams\" {\n\tdepth 0\n" + grid +
        "\tface 16 {\n"
        "\t\t3 V(0 1 2) M(0) UV(0 0 1 0 1 1)\n"
        "\t\t3 V(0 2 3) M(0) UV(0 0 1 1 0 1)\n"          // shares 0 and 2 with the same UVs
        "\t\t3 V(0 2 3) M(0) UV(0.5 0 1 1 0 1)\n"        // 0 again under another UV
        "\t\t3 V(0 1 4) M(0) UV(-0 -0 1 0 0.5 0.5)\n"    // -0 joins 0
        "\t\t3 V(0 1 4) M(1) UV(-0 0 1 0 0.5 0.5)\n"     // same corners, another material
        "\t\t3 V(4 4 1) M(1) UV(0.5 0.5 0.5 0.5 1 0)\n"  // degenerate: a vertex twice
        "\t\t3 V(5 0 1) M(2)\n"                          // no UVs: 0 0; 5 sits where 0 does
        "\t\t4 V(0 1 2 3) M(2) UV(0 0 1 0 1 1 0 1)\n"
        "\t\t5 V(0 1 2 4 3) M(7) UV(0 0 1 0 1 1 0.5 0.5 0 1)\n"   // unknown material: none
        "\t\t3 V(3 2 1) UV(0 1 1 1 1 0)\n"                        // no material
        "\t\t3 V(3 2 1) M(-1) UV(0 1 1 1 1 0)\n"
        "\t\t3 V(1 2 3) M(1.75) UV(1 0 1 1 0 1)\n"
        "\t\t3 V(1 2 3) M(0) UV(1 0 1 1)\n"                       // UV count short: none
        "\t\t2 V(0 1) M(0)\n"
        "\t\t1 V(2) M(1)\n"
        "\t\t3 V(2 3 4) M(1) UV(0.25 0.75 0.5 0.5 1e-3 7) COL(\"4294967295\")\n"   // quoted
        "\t}\n}\n"
        "Object \"empty\" {\n\tdepth 1\n\tvertex 3 {\n\t\t0 0 0\n\t\t1 0 0\n\t\t0 0 1\n\t}\n}\n"
        "Object \"short\" {\n\tdepth 1\n" + grid +
        "\tface 2 {\n\t\t2 V(0 1) M(0)\n\t\t1 V(3) M(2)\n\t}\n}\n"
        "Object \"late\" {\n\tdepth 0\n" + grid +
        "\tface 3 {\n\t\t3 V(3 4 5) M(2) UV(0 0 0 0 0 0)\n\t\t3 V(5 4 3) M(2) UV(0 0 0 0 0 0)\n"
        "\t\t3 V(0 5 4) M(0)\n\t}\n}\nEof\n";
    ExpectSameModel(awkward);
    // Objects before any material: every face goes to the mesh without one.
    ExpectSameModel("Metasequoia Document\nFormat Text Ver 1.0\nObject \"x\" {\n\tdepth 0\n" + grid +
                    "\tface 2 {\n\t\t3 V(0 1 2) M(1)\n\t\t3 V(0 2 3) M(0) UV(0 0 1 1 0 1)\n\t}\n}\nEof\n");
}

// A generated stage of many faces whose UVs repeat from a small set, so that vertices are
// shared within and across materials under equal and different UVs.
std::string GeneratedStage(int vertices, int faces, std::uint32_t seed) {
    auto next = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    std::ostringstream s;
    s << kHead << "Object \"main\" {\n\tdepth 0\n\tvertex " << vertices << " {\n";
    for (int v = 0; v < vertices; ++v)
        s << "\t\t" << (v % 40) * 25.5 << ' ' << static_cast<int>(next(200)) - 100 << ' ' << (v / 40) * 25.5 << '\n';
    s << "\t}\n\tface " << faces << " {\n";
    const char* const uvs[] = {"0", "-0", "0.5", "1", "0.25", "1e-2", "0.01"};
    for (int f = 0; f < faces; ++f) {
        const int corners = 3 + static_cast<int>(next(5) == 0);
        s << "\t\t" << corners << " V(";
        for (int k = 0; k < corners; ++k) s << (k ? " " : "") << next(vertices);
        s << ") M(" << static_cast<int>(next(5)) - 1 << ")";
        if (next(4) != 0) {
            s << " UV(";
            for (int k = 0; k < corners * 2; ++k) s << (k ? " " : "") << uvs[next(7)];
            s << ")";
        }
        s << '\n';
    }
    s << "\t}\n}\nEof\n";
    return s.str();
}

TEST(MqoCornerJoin, AGeneratedStageGivesTheSameMeshes) { ExpectSameModel(GeneratedStage(1500, 6000, 12345u)); }

// The reader keeps its buffers from one load to the next: files read one after another, large
// and small, some refused, each give the meshes their own text gives the first way.
TEST(MqoCornerJoin, FilesReadOneAfterAnotherGiveTheMeshesOfTheirOwnText) {
    const TempFolder folder;
    const std::string large = GeneratedStage(3000, 12000, 7u), small = GeneratedStage(40, 90, 8u);
    const std::string sequence[] = {large, small, large.substr(0, large.size() / 2), small,
                                    GeneratedStage(2000, 15000, 9u), "", large};
    int n = 0;
    for (const std::string& text : sequence) {
        SCOPED_TRACE("file " + std::to_string(n));
        const std::string path = folder.write("stage" + std::to_string(n++) + ".mqo", text).string();
        ModelData now, before;
        const bool okNow = LoadMqoFile(path, now);
        ASSERT_EQ(okNow, ParseMqoTextJoinedBy(text, before, JoinByOrderedMaps, false));
        if (okNow) ExpectSameFinishedModel(now, before);
    }
}

// Face lines made of the pieces a line has, and of pieces that break it, in random order:
// the one-pass reading of plain lines agrees with the general reading on every one.
TEST(MqoCornerJoin, MixedUpFaceLinesReadAsTheGeneralReadingReadsThem) {
    const char* const pieces[] = {"V(", "M(", "UV(", ")", "(", " ", " ", " ", "\t", "\r", "\v", "0", "1", "2",
                                  "3", "7", "9", "-1", "+1", "-0", "0.5", "1e1", "x", "COL", "\"", "\"2\"", "V",
                                  "M", "UV", "99999999999999999999", "1.5", ".5", "uv(",
                                  "18446744073709551617"};   // 2^64 + 1
    constexpr int kPieces = sizeof pieces / sizeof pieces[0];
    std::uint32_t seed = 99u;
    auto next = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    const std::string head = std::string(kHead) +
                             "Object \"m\" {\n\tdepth 0\n\tvertex 8 {\n\t\t0 0 0\n\t\t1 0 0\n\t\t1 0 1\n\t\t0 0 1\n"
                             "\t\t0 1 0\n\t\t1 1 0\n\t\t1 1 1\n\t\t0 1 1\n\t}\n\tface 2 {\n";
    int loaded = 0;
    for (int n = 0; n < 4000; ++n) {
        const int corners = 1 + static_cast<int>(next(4));
        std::string line = std::to_string(corners) + " ";
        if (next(3) != 0) {   // mostly a plain line with one piece changed, else all pieces random
            line += "V(";
            for (int k = 0; k < corners; ++k) line += (k ? " " : "") + std::to_string(next(9));
            line += ") M(" + std::to_string(static_cast<int>(next(4)) - 1) + ") UV(";
            for (int k = 0; k < corners * 2; ++k) line += (k ? " " : "") + std::string(next(2) ? "0.5" : "1");
            line += ")";
            const std::size_t at = next(static_cast<std::uint32_t>(line.size()) + 1);
            line.insert(at, pieces[next(kPieces)]);
            if (next(2) == 0) line.erase(next(static_cast<std::uint32_t>(line.size())), 1);
        } else {
            for (int k = 0, count = static_cast<int>(next(12)); k < count; ++k) line += pieces[next(kPieces)];
        }
        ModelData now, before;
        const std::string text = head + "\t\t" + line + "\n\t\t3 V(0 1 2) M(0)\n\t}\n}\nEof\n";
        const bool okNow = ParseMqoText(text, now);
        ASSERT_EQ(okNow, ParseMqoTextJoinedBy(text, before, JoinMqoCorners, false)) << line;
        if (!okNow) continue;
        ++loaded;
        ASSERT_EQ(now.meshes.size(), before.meshes.size());
        for (std::size_t m = 0; m < now.meshes.size(); ++m) {
            ASSERT_EQ(now.meshes[m].material, before.meshes[m].material) << line;
            ASSERT_EQ(now.meshes[m].indices, before.meshes[m].indices) << line;
            ASSERT_TRUE(SameList(now.meshes[m].positions, before.meshes[m].positions)) << line;
            ASSERT_TRUE(SameList(now.meshes[m].uvs, before.meshes[m].uvs)) << line;
        }
    }
    EXPECT_GT(loaded, 1000);   // most lines still make a face
}

// White space is what the C locale calls so: tab, line feed, vertical tab, form feed and
// carriage return split numbers; a non-ASCII byte does not.
TEST(MqoCornerJoin, EverySpaceCharacterSeparatesAndNoOtherByteDoes) {
    const std::string faces = "\tface 1 {\n\t\t3 V(0 1 2) M(0)\n\t}\n}\nEof\n";
    const std::string spaced = std::string(kHead) + "Object \"s\" {\r\n\tdepth 0\r\n\tvertex 3 {\r\n" +
                               "\t\t1\v2\f3\r\n\t\t4 5 6\n\t\t7\t8 9\n\t}\n" + faces;
    ModelData model;
    ASSERT_TRUE(ParseMqoText(spaced, model));
    ASSERT_EQ(model.meshes.size(), 1u);
    EXPECT_EQ(model.meshes[0].positions[0].y, 2.0f);
    EXPECT_EQ(model.meshes[0].positions[0].z, 3.0f);
    ExpectSameModel(spaced);
    for (const char* odd : {"\xa0", "\x85", "\xff"}) {
        ModelData broken;
        EXPECT_FALSE(ParseMqoText(std::string(kHead) + "Object \"s\" {\n\tdepth 0\n\tvertex 3 {\n\t\t1" + odd +
                                      "2 3\n\t\t4 5 6\n\t\t7 8 9\n\t}\n" + faces,
                                  broken));
    }
}

}  // namespace
