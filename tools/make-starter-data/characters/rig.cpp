/*
 * Writes a rig as DirectX .x text and a prop as Metasequoia text, and holds the helpers that build
 * rigs, boxes and poses. Positions are kept in model units and in the space of the whole model;
 * the .x writer multiplies them by the rig's unit and makes frame offsets relative to the parent.
 * RigToXText goes down the frame tree, puts the meshes inside their one frame, then samples the
 * motions into matrix keys. Frame numbers survive only if frames were added in the order the tree
 * is written, which AddRigFrame checks.
 */
#include "make-starter-data/characters/rig.h"

#include <algorithm>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Numbers are written with a fixed number of decimals; a value that rounds to zero is written
// as plain zero, so no "-0.00000" depends on the last bit of a computation.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.5f", static_cast<double>(v));
    std::string s = buf;
    if (s == "-0.00000") s = "0.00000";
    return s;
}

RigVec Sub(RigVec a, RigVec b) { return RigVec{a.x - b.x, a.y - b.y, a.z - b.z}; }
RigVec Cross(RigVec a, RigVec b) {
    return RigVec{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(RigVec a, RigVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A box as 6 faces of 4 corners each, with the face's outward normal. The corners wind so that
// (b - a) x (c - a) points out of the box, the front-face order of the file.
struct BoxFace {
    std::array<RigVec, 4> corner;
    RigVec normal;
};
// Expects lo below hi on each axis, since the normals are fixed per side. The corner number is a
// set of bits, 1 for high x, 2 for high y and 4 for high z, so corner 5 is (h.x, l.y, h.z).
// PropToMqoText relies on the same numbering.
std::array<BoxFace, 6> BoxFaces(const RigBox& box) {
    const RigVec l = box.lo, h = box.hi;
    auto P = [&](int i) { return RigVec{(i & 1) ? h.x : l.x, (i & 2) ? h.y : l.y, (i & 4) ? h.z : l.z}; };
    // Corner bit patterns of each face, going round it, and the face normal.
    const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    const RigVec normals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    std::array<BoxFace, 6> out{};
    for (int f = 0; f < 6; ++f) {
        BoxFace bf;
        for (int k = 0; k < 4; ++k) bf.corner[k] = P(faces[f][k]);
        bf.normal = normals[f];
        // Swapping the second and fourth corners reverses the way round but keeps the first. The
        // low x face 0, 2, 6, 4 gives a cross product toward +x against a normal of -x, so it
        // becomes 0, 4, 6, 2.
        if (Dot(Cross(Sub(bf.corner[1], bf.corner[0]), Sub(bf.corner[2], bf.corner[0])), bf.normal) < 0)
            std::swap(bf.corner[1], bf.corner[3]);
        out[f] = bf;
    }
    return out;
}

// Column-vector rotation about x, then y, then z, written as the file's row-vector matrix
// (rows = transposed columns) with the translation in the last row.
void PoseMatrix(const JointPose& pose, RigVec offset, float out[16]) {
    const float cx = std::cos(pose.rot.x), sx = std::sin(pose.rot.x);
    const float cy = std::cos(pose.rot.y), sy = std::sin(pose.rot.y);
    const float cz = std::cos(pose.rot.z), sz = std::sin(pose.rot.z);
    // R = Rz * Ry * Rx (column vectors).
    const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    float t[3][3], r[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            t[i][j] = 0;
            for (int k = 0; k < 3; ++k) t[i][j] += ry[i][k] * rx[k][j];
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = 0;
            for (int k = 0; k < 3; ++k) r[i][j] += rz[i][k] * t[k][j];
        }
    for (int row = 0; row < 3; ++row) {
        // The indices are exchanged here: the product above is for column vectors, the file
        // multiplies row vectors from the left. Without the exchange the joints would turn the
        // opposite way.
        for (int col = 0; col < 3; ++col) out[row * 4 + col] = r[col][row];
        out[row * 4 + 3] = 0;
    }
    // The shift is added after the rotation and is not turned by it, so a joint pivots about its
    // own origin and moves along its parent's axes.
    out[12] = offset.x + pose.move.x;
    out[13] = offset.y + pose.move.y;
    out[14] = offset.z + pose.move.z;
    out[15] = 1;
}

std::string MatrixText(const float m[16]) {
    std::string s;
    for (int i = 0; i < 16; ++i) {
        s += Num(m[i]);
        s += i == 15 ? "" : ",";
    }
    return s;
}

// " x;y;z;," (";;" after the last of a list).
void AppendVector(std::string& out, RigVec v, bool last) {
    out += ' ';
    out += Num(v.x);
    out += ';';
    out += Num(v.y);
    out += ';';
    out += Num(v.z);
    out += last ? ";;\n" : ";,\n";
}

RigVec Scaled(RigVec v, float s) { return RigVec{v.x * s, v.y * s, v.z * s}; }

// Frames hold their place in the whole model, the file wants it relative to the parent. A plain
// difference is enough because rest frames have no rotation. With a parent at height 10, a child
// at 12 and a unit of 0.5, the result is 1.
RigVec RestOffset(const Rig& rig, int frame) {
    const RigFrame& f = rig.frames[frame];
    return Scaled(f.parent < 0 ? f.at : Sub(f.at, rig.frames[f.parent].at), rig.unit);
}

// The share of its own colour every figure gives off, at the least: a side turned from the
// room's light keeps its colours instead of going black (the stages give off a share of theirs
// too), so that what stands with its back to the light is still told apart.
constexpr float kOwnGlow = 0.4f;

void WriteMaterial(std::string& out, const RigMaterial& m) {
    out += "Material " + m.name + " {\n";
    const float colour[4] = {m.r, m.g, m.b, m.a};
    for (int i = 0; i < 4; ++i) {
        out += i == 0 ? " " : ";";
        out += Num(colour[i]);
    }
    out += ";;\n 8.00000;\n 0.10000;0.10000;0.10000;;\n";
    // The floor is taken per channel: a red of 0.8 gives off at least 0.32, and a material with a
    // stronger glow of its own keeps it.
    AppendVector(out, RigVec{std::max(m.er, kOwnGlow * m.r), std::max(m.eg, kOwnGlow * m.g), std::max(m.eb, kOwnGlow * m.b)},
                 true);
    out += "}\n";
}

// One flat face of a mesh as it is written: its corners going round it (wound like BoxFaces's),
// the outward normal and the frame that moves it.
struct Facet {
    std::vector<RigVec> corner;
    RigVec normal;
    int bone = 0;
};

// Puts the corners in front-face order for the normal (the first corner stays first).
void WindOutward(Facet& f) {
    // Judged by the first three corners, so these must make a real turn in the same sense as the
    // whole outline. A facet with fewer than three corners is left as it is.
    if (f.corner.size() >= 3 &&
        Dot(Cross(Sub(f.corner[1], f.corner[0]), Sub(f.corner[2], f.corner[0])), f.normal) < 0)
        std::reverse(f.corner.begin() + 1, f.corner.end());
}

// A plate's two caps and its sides, in model units times `unit`.
void AppendPlateFacets(std::vector<Facet>& facets, const RigPlate& plate, float unit) {
    std::vector<RigVec> outline = plate.outline;
    if (outline.size() < 3) return;
    // Twice the signed area; just its sign matters. Turning a negative outline round makes it
    // counter-clockwise, which the side normals below depend on.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const RigVec a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());
    const float nearZ = std::fmin(plate.nearZ, plate.farZ), farZ = std::fmax(plate.nearZ, plate.farZ);
    auto at = [unit](RigVec p, float z) { return Scaled(RigVec{p.x, p.y, z}, unit); };
    Facet nearCap{{}, {0, 0, -1}, plate.bone}, farCap{{}, {0, 0, 1}, plate.bone};
    for (const RigVec& p : outline) {
        nearCap.corner.push_back(at(p, nearZ));
        farCap.corner.push_back(at(p, farZ));
    }
    for (Facet* cap : {&nearCap, &farCap}) {
        WindOutward(*cap);
        facets.push_back(*cap);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const RigVec a = outline[i], b = outline[(i + 1) % outline.size()];
        const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
        // Two equal neighbouring points, such as an outline that repeats its first point at the
        // end, have no direction, and dividing by their length would spoil the normal.
        if (length <= 0) continue;
        // For a counter-clockwise outline (dy, -dx) points outward: the bottom edge from (0,0) to
        // (1,0) gives (0,-1), straight down.
        Facet side{{at(a, nearZ), at(b, nearZ), at(b, farZ), at(a, farZ)}, {dy / length, -dx / length, 0}, plate.bone};
        WindOutward(side);
        facets.push_back(side);
    }
}

// Facets share no vertices, so that each keeps its own flat normal: a box takes 24 vertices and 12
// triangles. One running vertex number ties together positions, normals and weights, so the three
// must be filled in the same loop.
void WriteMesh(std::string& out, const Rig& rig, const RigMesh& mesh) {
    std::vector<Facet> facets;
    for (const RigBox& unscaled : mesh.boxes) {
        const RigBox box{unscaled.bone, Scaled(unscaled.lo, rig.unit), Scaled(unscaled.hi, rig.unit)};
        for (const BoxFace& f : BoxFaces(box))
            facets.push_back(Facet{{f.corner.begin(), f.corner.end()}, f.normal, box.bone});
    }
    for (const RigPlate& plate : mesh.plates) AppendPlateFacets(facets, plate, rig.unit);
    // The format puts a count before each list, so the totals are needed before the text is put
    // together. A facet of n corners makes n - 2 triangles.
    std::size_t verts = 0, faces = 0;
    for (const Facet& f : facets) {
        verts += f.corner.size();
        faces += f.corner.size() - 2;
    }
    std::string positions, normals, tris;
    // Indexed by frame number, so the bone of a box or plate must be an existing frame.
    std::vector<std::vector<int>> byBone(rig.frames.size());
    int v = 0;
    for (const Facet& f : facets) {
        const int b = v;
        for (const RigVec& corner : f.corner) {
            const bool last = static_cast<std::size_t>(v) + 1 == verts;
            AppendVector(positions, corner, last);
            AppendVector(normals, f.normal, last);
            byBone[f.bone].push_back(v);
            ++v;
        }
        // A fan from the first corner: a box face's two triangles are (0, 1, 2) and (0, 2, 3).
        const bool lastFacet = static_cast<std::size_t>(v) == verts;
        for (int k = 1; k + 1 < static_cast<int>(f.corner.size()); ++k) {
            const bool lastTri = lastFacet && k + 2 == static_cast<int>(f.corner.size());
            tris += " 3;" + std::to_string(b) + "," + std::to_string(b + k) + "," + std::to_string(b + k + 1) +
                    (lastTri ? ";;\n" : ";,\n");
        }
    }
    int bones = 0;
    for (const auto& list : byBone) bones += list.empty() ? 0 : 1;
    out += "Mesh " + mesh.name + " {\n " + std::to_string(verts) + ";\n" + positions;
    out += " " + std::to_string(faces) + ";\n" + tris;
    out += " MeshNormals {\n " + std::to_string(verts) + ";\n" + normals;
    // Normals are listed one per vertex, in the same order, so the triangle list serves for both.
    out += " " + std::to_string(faces) + ";\n" + tris + " }\n";
    out += " MeshMaterialList {\n 1;\n " + std::to_string(faces) + ";\n";
    for (std::size_t f = 0; f < faces; ++f) out += f + 1 == faces ? " 0;\n" : " 0,\n";
    WriteMaterial(out, rig.materials[mesh.material]);
    out += " }\n";
    // One weight per vertex, up to three bones per face, then the number of bones. That number
    // must match the SkinWeights blocks below, which is why both skip frames without vertices.
    out += " XSkinMeshHeader {\n 1;\n 3;\n " + std::to_string(bones) + ";\n }\n";
    for (std::size_t bone = 0; bone < byBone.size(); ++bone) {
        const std::vector<int>& list = byBone[bone];
        if (list.empty()) continue;
        out += " SkinWeights {\n \"" + rig.frames[bone].name + "\";\n " + std::to_string(list.size()) + ";\n";
        for (std::size_t i = 0; i < list.size(); ++i)
            out += " " + std::to_string(list[i]) + (i + 1 == list.size() ? ";\n" : ",\n");
        // Full weight on a single bone: the parts move rigidly and do not bend at the joints.
        for (std::size_t i = 0; i < list.size(); ++i) out += i + 1 == list.size() ? " 1.00000;\n" : " 1.00000,\n";
        // The inverse of the bone's rest place: its rest frame holds only a translation.
        const RigVec at = Scaled(rig.frames[bone].at, rig.unit);
        // Brings a vertex from the model's space into the bone's. A vertex at height 12 on a bone
        // resting at 10 becomes 2, and the bone's posed matrix then carries it.
        const float offset[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -at.x, -at.y, -at.z, 1};
        out += " " + MatrixText(offset) + ";;\n }\n";
    }
    out += "}\n";
}

void WriteFrame(std::string& out, const Rig& rig, int frame) {
    out += "Frame " + rig.frames[frame].name + " {\n";
    float m[16];
    PoseMatrix(JointPose{}, RestOffset(rig, frame), m);
    out += " FrameTransformMatrix {\n  " + MatrixText(m) + ";;\n }\n";
    if (frame == rig.meshFrame)
        for (const RigMesh& mesh : rig.meshes) WriteMesh(out, rig, mesh);
    // Children are written in order of their number, each with its whole branch before the next
    // one. This depth-first order is the one AddRigFrame checks the numbering against.
    for (std::size_t c = 0; c < rig.frames.size(); ++c)
        if (rig.frames[c].parent == frame) WriteFrame(out, rig, static_cast<int>(c));
    out += "}\n";
}

void WriteMotion(std::string& out, const Rig& rig, int index, const RigMotion& motion) {
    std::vector<int> times;
    const int step = rig.keyStep > 0 ? rig.keyStep : 1;
    // Stops short of the end, which is then added once by itself, so the last pose is written even
    // when the step does not divide the length: length 10 and step 4 give 0, 4, 8, 10. A step of
    // zero or less counts as 1.
    for (int t = 0; t < motion.length; t += step) times.push_back(t);
    times.push_back(motion.length);
    std::vector<std::vector<JointPose>> poses;
    // Poses are worked out per key for the whole rig first, because the file lists them the other
    // way about, frame by frame. A motion without a procedure stays at rest. The length must be
    // above zero, since the phase is divided by it.
    for (int t : times) {
        std::vector<JointPose> pose(rig.frames.size());
        if (motion.pose) motion.pose(static_cast<float>(t) / static_cast<float>(motion.length), pose);
        poses.push_back(std::move(pose));
    }
    char name[16];
    std::snprintf(name, sizeof name, "motion%02d", index);
    out += "AnimationSet " + std::string(name) + " {\n";
    // Frames outside this list get no keys, so whatever a pose does to them is lost. Keys and skin
    // weights find their frames by name, so names must be unique in a rig.
    for (int frame : rig.animated) {
        out += " Animation {\n  {" + rig.frames[frame].name + "}\n  AnimationKey {\n   4;\n   " +
               std::to_string(times.size()) + ";\n";
        for (std::size_t k = 0; k < times.size(); ++k) {
            float m[16];
            JointPose pose = poses[k][frame];
            // Poses move joints in model units. The copy is scaled here because the rest offset it
            // is added to already is; the key itself is type 4, a full matrix of 16 values.
            pose.move = Scaled(pose.move, rig.unit);
            PoseMatrix(pose, RestOffset(rig, frame), m);
            out += "   " + std::to_string(times[k]) + ";16;" + MatrixText(m) + (k + 1 == times.size() ? ";;;\n" : ";;,\n");
        }
        out += "  }\n }\n";
    }
    out += "}\n";
}

}  // namespace

// Returns the new frame's number. With a root 0 and its children 1 and 2, adding a frame under 1
// breaks the order: the file would put it before 2, and both would be read under the wrong number.
// The frame is still added and the flag stays set, so the caller has to look at it. A second root
// sets it too.
int AddRigFrame(Rig& rig, const std::string& name, int parent, RigVec at) {
    if (!rig.frames.empty()) {
        // The parent must lie on the path from the root to the frame added last.
        bool onPath = false;
        for (int f = static_cast<int>(rig.frames.size()) - 1; f >= 0; f = rig.frames[f].parent)
            if (f == parent) onPath = true;
        if (!onPath) rig.orderBroken = true;
    }
    rig.frames.push_back(RigFrame{name, parent, at});
    return static_cast<int>(rig.frames.size()) - 1;
}

// Fills up numbers so that the next frame added gets number `next`: from 20 frames to 25 it adds
// helper020 to helper024. They sit at the parent's own place. If the count is already there or
// beyond, nothing happens.
void PadRigFrames(Rig& rig, int parent, int next) {
    while (static_cast<int>(rig.frames.size()) < next) {
        char name[24];
        std::snprintf(name, sizeof name, "helper%03d", static_cast<int>(rig.frames.size()));
        AddRigFrame(rig, name, parent, rig.frames[parent].at);
    }
}

// Spans both ends and goes `half` past them on each side, so boxes that meet at a joint overlap.
// From (0,0,0) to (0,-4,0) with 0.5 it reaches from -4.5 to 0.5 in y. The box stays along the
// axes, so a slanting limb gets a thick one.
RigBox LimbBox(int bone, RigVec a, RigVec b, float half) {
    RigBox box;
    box.bone = bone;
    box.lo = RigVec{std::fmin(a.x, b.x) - half, std::fmin(a.y, b.y) - half, std::fmin(a.z, b.z) - half};
    box.hi = RigVec{std::fmax(a.x, b.x) + half, std::fmax(a.y, b.y) + half, std::fmax(a.z, b.z) + half};
    return box;
}

// h holds half sizes and must not be negative, or lo and hi trade places.
RigBox CentredBox(int bone, RigVec c, RigVec h) {
    return RigBox{bone, RigVec{c.x - h.x, c.y - h.y, c.z - h.z}, RigVec{c.x + h.x, c.y + h.y, c.z + h.z}};
}

std::string RigToXText(const Rig& rig) {
    std::string out = "xof 0303txt 0032\n";
    // Motion lengths and key steps count these ticks, so a length of 60 lasts one second.
    out += "AnimTicksPerSecond {\n 60;\n}\n";
    for (std::size_t f = 0; f < rig.frames.size(); ++f)
        if (rig.frames[f].parent < 0) WriteFrame(out, rig, static_cast<int>(f));
    // The place in the list becomes the number in the motion's name, so reordering motions
    // renumbers them.
    for (std::size_t i = 0; i < rig.motions.size(); ++i) WriteMotion(out, rig, static_cast<int>(i), rig.motions[i]);
    return out;
}

std::string PropToMqoText(const Prop& prop) {
    std::string out = "Metasequoia Document\nFormat Text Ver 1.0\n\n";
    out += "Material " + std::to_string(prop.materials.size()) + " {\n";
    // The format has a single glow value per material, so the three channels are averaged.
    for (const RigMaterial& m : prop.materials)
        out += "\t\"" + m.name + "\" shader(3) col(" + Num(m.r) + " " + Num(m.g) + " " + Num(m.b) + " " + Num(m.a) +
               ") dif(0.800) amb(0.600) emi(" + Num((m.er + m.eg + m.eb) / 3.0f) + ") spc(0.000) power(5.00)\n";
    out += "}\n";
    for (const PropObject& o : prop.objects) {
        out += "Object \"" + o.name + "\" {\n\tdepth " + std::to_string(o.depth) + "\n\tvisible 15\n";
        // Here the faces of a box share its 8 corners, unlike the .x meshes, as no normals are
        // written.
        out += "\tvertex " + std::to_string(o.boxes.size() * 8) + " {\n";
        const std::array<float, 16>& m = o.place;
        for (const RigBox& b : o.boxes)
            for (int i = 0; i < 8; ++i) {
                const float x = (i & 1) ? b.hi.x : b.lo.x, y = (i & 2) ? b.hi.y : b.lo.y, z = (i & 4) ? b.hi.z : b.lo.z;
                // The object's placement is worked into the vertices, as a row vector times the
                // matrix with the translation in the last row. Winding is decided before that, so
                // a mirroring placement would turn the faces inside out.
                out += "\t\t" + Num(x * m[0] + y * m[4] + z * m[8] + m[12]) + " " +
                       Num(x * m[1] + y * m[5] + z * m[9] + m[13]) + " " + Num(x * m[2] + y * m[6] + z * m[10] + m[14]) + "\n";
            }
        out += "\t}\n\tface " + std::to_string(o.boxes.size() * 6) + " {\n";
        for (std::size_t bi = 0; bi < o.boxes.size(); ++bi) {
            // The same corner order as the .x boxes: (b - a) x (c - a) points outward.
            const std::array<BoxFace, 6> faces = BoxFaces(o.boxes[bi]);
            const RigBox& b = o.boxes[bi];
            for (const BoxFace& f : faces) {
                out += "\t\t4 V(";
                for (int k = 0; k < 4; ++k) {
                    const RigVec c = f.corner[k];
                    // Finds the corner's number again from its coordinates. Exact comparison works
                    // because BoxFaces copies them unchanged. In the second box, high x, low y and
                    // high z give 1 + 4 = 5, so vertex 8 + 5 = 13.
                    const int bits = (c.x == b.hi.x ? 1 : 0) | (c.y == b.hi.y ? 2 : 0) | (c.z == b.hi.z ? 4 : 0);
                    out += std::to_string(bi * 8 + static_cast<std::size_t>(bits)) + (k == 3 ? "" : " ");
                }
                out += ") M(" + std::to_string(o.material) + ")\n";
            }
        }
        out += "\t}\n}\n";
    }
    out += "Eof\n";
    return out;
}

// Adds to the angles per axis; the sums are applied about x, then y, then z when the matrix is
// made. A frame of -1 or beyond the pose is skipped, so one pose procedure serves rigs that lack
// some joints.
void RotateJoint(std::vector<JointPose>& pose, int frame, float x, float y, float z) {
    if (frame < 0 || frame >= static_cast<int>(pose.size())) return;
    pose[frame].rot.x += x;
    pose[frame].rot.y += y;
    pose[frame].rot.z += z;
}

// Adds a shift in model units along the parent's axes, with the same skipping of absent frames.
void MoveJoint(std::vector<JointPose>& pose, int frame, float x, float y, float z) {
    if (frame < 0 || frame >= static_cast<int>(pose.size())) return;
    pose[frame].move.x += x;
    pose[frame].move.y += y;
    pose[frame].move.z += z;
}
