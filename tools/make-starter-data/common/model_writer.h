#pragma once
// A small writer of .mqo (and text .x) models for the starter world: materials, and objects (one frame
// each, nested by depth) made of panels, boxes and triangles. Points are given in world units
// and divided by the scale the game loads the model at, so the generator can think in the
// units the room tables and room files use.
//
// Winding: a face's corners are written clockwise seen from its front, as the reader expects
// (the world is left-handed, y up). Panel(origin, u, v) faces along u x v.
#include <string>
#include <vector>

struct WorldPoint {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};
inline WorldPoint operator+(WorldPoint a, WorldPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline WorldPoint operator-(WorldPoint a, WorldPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline WorldPoint operator*(WorldPoint a, float s) { return {a.x * s, a.y * s, a.z * s}; }

struct MqoMaterialSpec {
    const char* name;
    float r, g, b;
    float diffuse = 0.8f, ambient = 0.6f, emissive = 0.0f;
    const char* texture = nullptr;  // a file beside the model, nullptr none
    float alpha = 1.0f;
};

class MqoWriter {
public:
    // `scale`: the uniform scale the game gives the model (points are divided by it).
    explicit MqoWriter(float scale) : scale_(scale) {}

    // Materials in the order given; returns the index of the material.
    int Material(const MqoMaterialSpec& spec);
    // Starts a new object (frame); later shapes go into it.
    void Object(const std::string& name, int depth = 0);

    // A quad from `origin` along u then v, facing u x v, split into cells of at most `cell`
    // world units (each cell maps its texture once, 0..1). cell 0: one face.
    void Panel(int material, WorldPoint origin, WorldPoint u, WorldPoint v, float cell = 0.0f);
    // An axis-aligned box from `lo` to `hi`, faces outward; the bottom face only when asked.
    void Box(int material, WorldPoint lo, WorldPoint hi, bool bottom = false, float cell = 0.0f);
    // Inward-facing walls and floor of a room box (no ceiling): what a camera inside sees.
    void RoomShell(int floorMaterial, int wallMaterial, WorldPoint lo, WorldPoint hi, float cell);
    // One triangle, corners clockwise from the front.
    void Triangle(int material, WorldPoint a, WorldPoint b, WorldPoint c);
    // Both faces of a triangle (a leaf, a cord, a gable): the front as given, then the back.
    void TriangleBothFaces(int material, WorldPoint a, WorldPoint b, WorldPoint c);
    // A column of `sides` faces around the y axis (a lamp post, a pillar), outward, with a top.
    void Column(int material, WorldPoint base, float radius, float height, int sides);

    // The whole file.
    std::string Text() const;
    // The same model as a text .x file: every object a top-level frame holding one mesh (its
    // faces, with their materials), and `motions` animation sets that move the first frame
    // (motion k: up and down by 10 x (k + 1) model units over 30 keys).
    std::string XText(int motions) const;

private:
    struct Face {
        int corners;
        int v[4];
        int material;
        float uv[8];
    };
    struct ObjectData {
        std::string name;
        int depth;
        std::vector<WorldPoint> vertices;
        std::vector<float> uvs;  // two a vertex: every face corner is a vertex of its own
        std::vector<Face> faces;
    };
    int Vertex(WorldPoint p);
    void Quad(int material, WorldPoint a, WorldPoint b, WorldPoint c, WorldPoint d, float u0, float v0,
              float u1, float v1);

    float scale_;
    std::vector<MqoMaterialSpec> materials_;
    std::vector<ObjectData> objects_;
};

// A number as the starter files write it: fixed, up to four decimals, trailing zeros dropped.
std::string FormatNumber(float value);
