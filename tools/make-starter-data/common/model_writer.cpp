/*
 * Collects flat-coloured or textured faces in memory and turns them into model text, either
 * Metasequoia or DirectX .x. Materials come first, since faces name them by the index handed back,
 * and faces go to the object opened last. The larger shapes all break down into quads and
 * triangles, which store their own corners at the writer's scale. Both text forms only read what
 * was collected, so one model can be written as either or both.
 */
#include "make-starter-data/common/model_writer.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <numbers>

// Gives at most four decimals without trailing zeros: 1.5 goes from "1.5000" to "1.5", and 20 from
// "20.0000" to "20".
std::string FormatNumber(float value) {
    char buffer[48];
    const double rounded = std::round(static_cast<double>(value) * 10000.0) / 10000.0;
    // A small negative such as -0.00001 rounds to minus zero, which would print as "-0"; the test
    // swaps in plain zero. The longest float takes 45 characters here, so the buffer holds it.
    std::snprintf(buffer, sizeof buffer, "%.4f", rounded == 0.0 ? 0.0 : rounded);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // Stripping the zeros stops at the point, so the zeros of a whole number like 20 survive; only
    // the bare point is left to drop.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

int MqoWriter::Material(const MqoMaterialSpec& spec) {
    // The spec is copied but its texture stays a pointer, so those characters must live until the
    // text is written. Materials are only appended, which keeps earlier indexes good.
    materials_.push_back(spec);
    return static_cast<int>(materials_.size()) - 1;
}

void MqoWriter::Object(const std::string& name, int depth) { objects_.push_back({name, depth, {}, {}, {}}); }

// Needs an open object; Quad and Triangle see to that. The index counts from 0 within each object.
// Corners are never shared between faces, so each can hold its own texture position.
int MqoWriter::Vertex(WorldPoint p) {
    ObjectData& o = objects_.back();
    // Divided so that loading at scale_ brings back the world size: at scale 10, a world 200 is
    // stored as 20. The scale must not be zero.
    const WorldPoint scaled{p.x / scale_, p.y / scale_, p.z / scale_};
    o.vertices.push_back(scaled);
    o.uvs.push_back(0.0f);
    o.uvs.push_back(0.0f);
    return static_cast<int>(o.vertices.size()) - 1;
}

void MqoWriter::Quad(int material, WorldPoint a, WorldPoint b, WorldPoint c, WorldPoint d, float u0,
                     float v0, float u1, float v1) {
    if (objects_.empty()) Object("obj");
    // A braced list is evaluated left to right, so the corners get rising indexes in the order a,
    // b, c, d: 0 to 3 for an object's first quad, 4 to 7 for the next.
    Face f{4, {Vertex(a), Vertex(b), Vertex(c), Vertex(d)}, material, {}};
    // a = origin, b = origin + u, c = origin + u + v, d = origin + v.
    const float uv[8] = {u0, v1, u1, v1, u1, v0, u0, v0};
    for (int i = 0; i < 8; ++i) f.uv[i] = uv[i];
    std::vector<float>& uvs = objects_.back().uvs;
    // The same coordinates are kept twice: per face for Text, per vertex for XText.
    for (int k = 0; k < 4; ++k) {
        uvs[2 * f.v[k]] = uv[2 * k];
        uvs[2 * f.v[k] + 1] = uv[2 * k + 1];
    }
    objects_.back().faces.push_back(f);
}

// The face looks along u x v, so swapping u and v turns it round. With a cell size each edge is
// cut into equal pieces no longer than about that size, every piece showing the whole texture: an
// edge of 10 with cell 4 gives 3 pieces of 3.33. A cell of 0 leaves one quad.
void MqoWriter::Panel(int material, WorldPoint origin, WorldPoint u, WorldPoint v, float cell) {
    const auto length = [](WorldPoint p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); };
    int nu = 1, nv = 1;
    if (cell > 0.0f) {
        // The small amount taken off keeps a rounding error from adding a piece, as when 8 / 4
        // comes out just above 2.
        nu = std::max(1, static_cast<int>(std::ceil(length(u) / cell - 0.001f)));
        nv = std::max(1, static_cast<int>(std::ceil(length(v) / cell - 0.001f)));
    }
    const WorldPoint du = u * (1.0f / static_cast<float>(nu));
    const WorldPoint dv = v * (1.0f / static_cast<float>(nv));
    for (int j = 0; j < nv; ++j) {
        for (int i = 0; i < nu; ++i) {
            const WorldPoint a = origin + du * static_cast<float>(i) + dv * static_cast<float>(j);
            Quad(material, a, a + du, a + du + dv, a + dv, 0.0f, 0.0f, 1.0f, 1.0f);
        }
    }
}

// The order of the two edges in each call sets the facing, for instance Z x X = +y for the top.
// The faces look outward as long as lo lies below hi on every axis.
void MqoWriter::Box(int material, WorldPoint lo, WorldPoint hi, bool bottom, float cell) {
    const float dx = hi.x - lo.x, dy = hi.y - lo.y, dz = hi.z - lo.z;
    const WorldPoint X{dx, 0, 0}, Y{0, dy, 0}, Z{0, 0, dz};
    Panel(material, {lo.x, hi.y, lo.z}, Z, X, cell);               // top, facing +y
    if (bottom) Panel(material, lo, X, Z, cell);                    // facing -y
    Panel(material, {hi.x, lo.y, lo.z}, Y, Z, cell);               // +x
    Panel(material, lo, Z, Y, cell);                                // -x
    Panel(material, {lo.x, lo.y, hi.z}, X, Y, cell);               // +z
    Panel(material, lo, Y, X, cell);                                // -z
}

// The edge orders are the reverse of Box's, so the walls are seen from inside. There is no
// ceiling, and a negative floor material leaves the floor out.
void MqoWriter::RoomShell(int floorMaterial, int wallMaterial, WorldPoint lo, WorldPoint hi, float cell) {
    const float dx = hi.x - lo.x, dy = hi.y - lo.y, dz = hi.z - lo.z;
    const WorldPoint X{dx, 0, 0}, Y{0, dy, 0}, Z{0, 0, dz};
    if (floorMaterial >= 0) Panel(floorMaterial, lo, Z, X, cell);   // floor, facing +y
    Panel(wallMaterial, lo, Y, Z, cell);                            // west wall, facing +x
    Panel(wallMaterial, {hi.x, lo.y, lo.z}, Z, Y, cell);           // east wall, facing -x
    Panel(wallMaterial, lo, X, Y, cell);                            // south wall, facing +z
    Panel(wallMaterial, {lo.x, lo.y, hi.z}, Y, X, cell);           // north wall, facing -z
}

void MqoWriter::Triangle(int material, WorldPoint a, WorldPoint b, WorldPoint c) {
    if (objects_.empty()) Object("obj");
    // The fourth corner and its coordinates only fill the arrays; the corner count of 3 keeps both
    // writers from reaching them.
    Face f{3, {Vertex(a), Vertex(b), Vertex(c), 0}, material, {0, 1, 1, 1, 1, 0, 0, 0}};
    std::vector<float>& uvs = objects_.back().uvs;
    for (int k = 0; k < 3; ++k) {
        uvs[2 * f.v[k]] = f.uv[2 * k];
        uvs[2 * f.v[k] + 1] = f.uv[2 * k + 1];
    }
    objects_.back().faces.push_back(f);
}

// Stores six vertices, as each side is a triangle of its own with the winding reversed.
void MqoWriter::TriangleBothFaces(int material, WorldPoint a, WorldPoint b, WorldPoint c) {
    Triangle(material, a, b, c);
    Triangle(material, a, c, b);
}

void MqoWriter::Column(int material, WorldPoint base, float radius, float height, int sides) {
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
    const auto at = [&](int k, float y) {
        // The remainder brings the last side back to angle 0 exactly, so the seam closes without a
        // rounding gap: with 8 sides, k = 8 gives the same point as k = 0.
        const float a = step * static_cast<float>(k % sides);
        return WorldPoint{base.x + radius * std::cos(a), base.y + y, base.z + radius * std::sin(a)};
    };
    for (int k = 0; k < sides; ++k) {
        // Around the axis with the angle rising: x then z, which turns from +x toward +z.
        const WorldPoint a0 = at(k, 0.0f), a1 = at(k + 1, 0.0f), b0 = at(k, height), b1 = at(k + 1, height);
        // Outward face: u = up, v = on along the ring.
        Quad(material, a0, b0, b1, a1, 0.0f, 0.0f, 1.0f, 1.0f);
        // One slice of the top, wound to face +y. The underside stays open.
        Triangle(material, WorldPoint{base.x, base.y + height, base.z}, b1, b0);
    }
}

// Each list is preceded by its count, taken from the vector it loops over. A triangle writes 3
// vertex indexes and 6 texture numbers, a quad 4 and 8.
std::string MqoWriter::Text() const {
    std::string s = "Metasequoia Document\nFormat Text Ver 1.0\n\n";
    s += "Material " + std::to_string(materials_.size()) + " {\n";
    for (const MqoMaterialSpec& m : materials_) {
        s += "\t\"" + std::string(m.name) + "\" shader(3) col(" + FormatNumber(m.r) + " " + FormatNumber(m.g) +
             " " + FormatNumber(m.b) + " " + FormatNumber(m.alpha) + ") dif(" + FormatNumber(m.diffuse) +
             ") amb(" + FormatNumber(m.ambient) + ") emi(" + FormatNumber(m.emissive) +
             ") spc(0) power(5)";
        if (m.texture != nullptr) s += " tex(\"" + std::string(m.texture) + "\")";
        s += "\n";
    }
    s += "}\n";
    for (const ObjectData& o : objects_) {
        s += "Object \"" + o.name + "\" {\n\tdepth " + std::to_string(o.depth) + "\n\tvisible 15\n";
        s += "\tvertex " + std::to_string(o.vertices.size()) + " {\n";
        for (const WorldPoint& p : o.vertices) {
            s += "\t\t" + FormatNumber(p.x) + " " + FormatNumber(p.y) + " " + FormatNumber(p.z) + "\n";
        }
        s += "\t}\n\tface " + std::to_string(o.faces.size()) + " {\n";
        for (const Face& f : o.faces) {
            s += "\t\t" + std::to_string(f.corners) + " V(";
            for (int k = 0; k < f.corners; ++k) {
                if (k) s += ' ';
                s += std::to_string(f.v[k]);
            }
            s += ") M(" + std::to_string(f.material) + ") UV(";
            for (int k = 0; k < 2 * f.corners; ++k) {
                if (k) s += ' ';
                s += FormatNumber(f.uv[k]);
            }
            s += ")\n";
        }
        s += "\t}\n}\n";
    }
    s += "Eof\n";
    return s;
}

namespace {
// A number of a .x file: always with a decimal point.
std::string XNumber(float value) {
    // FormatNumber drops the point from whole numbers, so "20" becomes "20.0" here.
    std::string s = FormatNumber(value);
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
}
}  // namespace

// The .x material has no separate diffuse and emissive strengths, so the colour is multiplied by
// them beforehand: red 0.8 at diffuse 0.5 is written as 0.4. The ambient value is not written.
std::string MqoWriter::XText(int motions) const {
    std::string s = "xof 0303txt 0032\n\n";
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        const MqoMaterialSpec& m = materials_[i];
        s += "Material mat" + std::to_string(i) + " {\n\t" + XNumber(m.r * m.diffuse) + ";" +
             XNumber(m.g * m.diffuse) + ";" + XNumber(m.b * m.diffuse) + ";" + XNumber(m.alpha) +
             ";;\n\t5.0;\n\t0.0;0.0;0.0;;\n\t" + XNumber(m.r * m.emissive) + ";" + XNumber(m.g * m.emissive) +
             ";" + XNumber(m.b * m.emissive) + ";;\n";
        if (m.texture != nullptr) s += "\tTextureFilename { \"" + std::string(m.texture) + "\"; }\n";
        s += "}\n";
    }
    for (const ObjectData& o : objects_) {
        // The matrix is the identity because the vertices already stand in their places; the frame
        // gives the motions below something to move by name.
        s += "\nFrame " + o.name + " {\n\tFrameTransformMatrix { 1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;; }\n";
        s += "\tMesh " + o.name + "_mesh {\n\t\t" + std::to_string(o.vertices.size()) + ";\n";
        for (std::size_t v = 0; v < o.vertices.size(); ++v) {
            const WorldPoint& p = o.vertices[v];
            // Entries are parted by ";," and the last one closes the list with ";;". The face and
            // texture lists follow the same pattern.
            s += "\t\t" + XNumber(p.x) + ";" + XNumber(p.y) + ";" + XNumber(p.z) + ";" +
                 (v + 1 == o.vertices.size() ? ";" : ",") + "\n";
        }
        s += "\t\t" + std::to_string(o.faces.size()) + ";\n";
        for (std::size_t f = 0; f < o.faces.size(); ++f) {
            const Face& face = o.faces[f];
            s += "\t\t" + std::to_string(face.corners) + ";";
            for (int k = 0; k < face.corners; ++k) {
                if (k) s += ',';
                s += std::to_string(face.v[k]);
            }
            s += std::string(";") + (f + 1 == o.faces.size() ? ";" : ",") + "\n";
        }
        // This format holds one texture position per vertex, not per face corner, so it reads the
        // uvs kept beside the vertices, two numbers each.
        s += "\t\tMeshTextureCoords {\n\t\t\t" + std::to_string(o.vertices.size()) + ";\n";
        for (std::size_t v = 0; v < o.vertices.size(); ++v) {
            s += "\t\t\t" + XNumber(o.uvs[2 * v]) + ";" + XNumber(o.uvs[2 * v + 1]) + ";" +
                 (v + 1 == o.vertices.size() ? ";" : ",") + "\n";
        }
        s += "\t\t}\n";
        // Every mesh lists all materials in their order, used or not, so the face indexes from
        // Material hold without renumbering.
        s += "\t\tMeshMaterialList {\n\t\t\t" + std::to_string(materials_.size()) + ";\n\t\t\t" +
             std::to_string(o.faces.size()) + ";\n\t\t\t";
        for (std::size_t f = 0; f < o.faces.size(); ++f) {
            if (f) s += ',';
            s += std::to_string(o.faces[f].material);
        }
        s += ";;\n";
        for (std::size_t i = 0; i < materials_.size(); ++i) s += "\t\t\t{mat" + std::to_string(i) + "}\n";
        s += "\t\t}\n\t}\n}\n";
    }
    // Motion k lifts the first object's frame by 10 * (k + 1) at time 15 and has it back at 0 by
    // time 30, so it repeats without a jump: motion0 rises 10, motion1 rises 20. The lift is in
    // the file's units, not divided by scale_. Without an object there is no frame to name, so no
    // motion is written.
    for (int k = 0; k < motions && !objects_.empty(); ++k) {
        const std::string lift = XNumber(10.0f * static_cast<float>(k + 1));
        s += "\nAnimationSet motion" + std::to_string(k) + " {\n\tAnimation {\n\t\t{" + objects_.front().name +
             "}\n\t\tAnimationKey {\n\t\t\t2;\n\t\t\t3;\n\t\t\t0;3;0.0,0.0,0.0;;,\n\t\t\t15;3;0.0," + lift +
             ",0.0;;,\n\t\t\t30;3;0.0,0.0,0.0;;;\n\t\t}\n\t}\n}\n";
    }
    return s;
}
