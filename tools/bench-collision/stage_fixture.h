/*
 * Generates complete model files as text and writes them to disk, so that the benchmarks get their
 * geometry through the kit's own loader. The generators share no state and use no random numbers:
 * equal arguments give the same text. A caller hands that text to WriteText and loads the file
 * once it has returned true. Vertices are numbered row by row in both models, and the face indices
 * and skin weights depend on that order.
 */
#pragma once
// Benchmark scenes written as model files: a rolling terrain stage (.mqo) and a skinned,
// animated character (.x).
#include <cmath>
#include <cstdio>
#include <string>

// A cols x rows grid of quads (2 triangles each) spanning `size` units, with hills.
inline std::string MakeTerrainMqo(int cols, int rows, float size) {
    std::string s = "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 1 {\n"
                    "\t\"ground\" col(0.500 0.700 0.400 1.000) dif(1.000) amb(0.500) emi(0.000) spc(0.000) power(5.00)\n}\n"
                    "Object \"main\" {\n\tdepth 0\n";
    char buf[160];
    std::snprintf(buf, sizeof buf, "\tvertex %d {\n", (cols + 1) * (rows + 1));
    s += buf;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            // The grid is centred on the origin: with size 40000, x runs from -20000 to 20000.
            // Both counts are divisors, so they must be at least 1.
            const float x = -size / 2 + size * c / cols, z = -size / 2 + size * r / rows;
            // Heights stay within 380 of zero (300 + 80), inside the 1000 to -1000 span of
            // bench-collision's vertical probes.
            const float y = 300.0f * std::sin(x * 0.0007f) * std::cos(z * 0.0009f) + 80.0f * std::sin(x * 0.004f + z * 0.003f);
            std::snprintf(buf, sizeof buf, "\t\t%.4f %.4f %.4f\n", x, y, z);
            s += buf;
        }
    std::snprintf(buf, sizeof buf, "\t}\n\tface %d {\n", cols * rows * 2);
    s += buf;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // A row holds cols + 1 vertices. With 177 columns, r = 1 and c = 0 give 178, 179, 356
            // and 357; the two triangles share the diagonal v0-v3.
            const int v0 = r * (cols + 1) + c, v1 = v0 + 1, v2 = v0 + cols + 1, v3 = v2 + 1;
            std::snprintf(buf, sizeof buf, "\t\t3 V(%d %d %d) M(0)\n\t\t3 V(%d %d %d) M(0)\n", v0, v2, v3, v0, v3, v1);
            s += buf;
        }
    s += "\t}\n}\nEof\n";
    return s;
}

// A standing tube of `rings` x `segments` quads skinned to a chain of `bones` frames, with a
// swaying motion "Sway" of 60 time units.
inline std::string MakeSkinnedCharacterX(int rings, int segments, int bones) {
    const float height = 400.0f, radius = 50.0f, boneLength = height / bones;
    char buf[256];
    std::string s = "xof 0303txt 0032\nFrame Character {\n FrameTransformMatrix {\n  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n }\n";
    // The bone chain.
    for (int b = 0; b < bones; ++b) {
        // The frame stays open so that the next bone nests in it; its offset is therefore relative
        // to its parent.
        std::snprintf(buf, sizeof buf, " Frame Bone%d {\n  FrameTransformMatrix {\n   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,%.4f,0.0,1.0;;\n  }\n", b, b == 0 ? 0.0f : boneLength);
        s += buf;
    }
    // Closes the whole chain, which makes the mesh a sibling of the first bone.
    for (int b = 0; b < bones; ++b) s += " }\n";
    const int verts = (rings + 1) * segments;
    std::snprintf(buf, sizeof buf, " Mesh Body {\n  %d;\n", verts);
    s += buf;
    for (int r = 0; r <= rings; ++r)
        for (int g = 0; g < segments; ++g) {
            const float a = 6.2831853f * g / segments;
            std::snprintf(buf, sizeof buf, "  %.4f;%.4f;%.4f;%s\n", radius * std::cos(a), height * r / rings, radius * std::sin(a),
                          (r == rings && g == segments - 1) ? ";" : ",");
            s += buf;
        }
    std::snprintf(buf, sizeof buf, "  %d;\n", rings * segments * 2);
    s += buf;
    int written = 0;
    for (int r = 0; r < rings; ++r)
        for (int g = 0; g < segments; ++g) {
            // The modulo closes the tube without duplicate seam vertices: with 40 segments, g = 39
            // on ring 0 joins vertex 39 to vertex 0.
            const int v0 = r * segments + g, v1 = r * segments + (g + 1) % segments, v2 = v0 + segments, v3 = v1 + segments;
            written += 2;
            std::snprintf(buf, sizeof buf, "  3;%d,%d,%d;,\n  3;%d,%d,%d;%s\n", v0, v2, v3, v0, v3, v1,
                          written == rings * segments * 2 ? ";" : ",");
            s += buf;
        }
    s += "  MeshMaterialList {\n   1;\n   1;\n   0;;\n   Material Skin {\n    0.9;0.7;0.6;1.0;;\n    5.0;\n    0.0;0.0;0.0;;\n    0.0;0.0;0.0;;\n   }\n  }\n";
    std::snprintf(buf, sizeof buf, "  XSkinMeshHeader {\n   1;\n   3;\n   %d;\n  }\n", bones);
    s += buf;
    for (int b = 0; b < bones; ++b) {
        std::string idx, w;
        int count = 0;
        for (int v = 0; v < verts; ++v) {
            const int ring = v / segments;
            // Each vertex follows one bone at full weight. With 24 rings and 12 bones, rings 0 to
            // 2 give bone 0, ring 3 gives 36 / 25 = 1 and ring 24 gives 11.
            const int bone = std::min(bones - 1, ring * bones / (rings + 1));
            if (bone != b) continue;
            if (count++) { idx += ",\n"; w += ",\n"; }
            idx += "   " + std::to_string(v);
            w += "   1.0";
        }
        std::snprintf(buf, sizeof buf, "  SkinWeights {\n   \"Bone%d\";\n   %d;\n", b, count);
        s += buf;
        s += idx + ";\n" + w + ";\n";
        // Undoes the bone's accumulated rest height, so the unanimated tube keeps its shape: bone
        // 3 of 12 rests at 100 and gets -100.
        std::snprintf(buf, sizeof buf, "   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,%.4f,0.0,1.0;;\n  }\n", -boneLength * b);
        s += buf;
    }
    s += " }\n}\nAnimationSet Sway {\n";
    // Bone 0 gets no keys, so the base stays still while the bends add up along the chain.
    for (int b = 1; b < bones; ++b) {
        std::snprintf(buf, sizeof buf, " Animation {\n  {Bone%d}\n  AnimationKey {\n   0;\n   3;\n", b);
        s += buf;
        const float angles[3] = {-0.08f, 0.08f, -0.08f};
        for (int k = 0; k < 3; ++k) {
            // A rotation key is a quaternion, w first, built from half the angle. The keys at 0
            // and 60 are equal, so the motion loops without a jump.
            const float h = angles[k] * 0.5f;
            std::snprintf(buf, sizeof buf, "   %d;4;%.6f,0.0,0.0,%.6f;;%s\n", k * 30, std::cos(h), std::sin(h), k == 2 ? ";" : ",");
            s += buf;
        }
        s += "  }\n }\n";
    }
    s += "}\n";
    return s;
}

inline bool WriteText(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing comes first so that the file is closed even after a short write; a failed final
    // flush also returns false.
    return std::fclose(f) == 0 && ok;
}
