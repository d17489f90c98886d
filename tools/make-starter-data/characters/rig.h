#pragma once
// A small rig of box limbs and how it is written: a text .x model with one mesh frame holding
// skinned meshes (one material each) and a skeleton of frames, and motions sampled from pose
// procedures; and plain .mqo prop models made of boxes.
//
// Frame numbers are the order the frames are added. A frame's parent must be the frame added
// last or one of its ancestors, so that the depth-first order of the written file (the order
// the loader numbers them in) is the order of addition.
#include <array>
#include <string>
#include <vector>

struct RigVec {
    float x = 0, y = 0, z = 0;
};

// A skeleton frame at its rest place in model space (translation only, no rest rotation).
struct RigFrame {
    std::string name;
    int parent = -1;
    RigVec at;
};

// An axis-aligned box in rest model space, moved wholly by one frame.
struct RigBox {
    int bone = 0;
    RigVec lo, hi;
};

// A flat plate standing across z, moved wholly by one frame: a convex outline in x and y
// (counter-clockwise, x to the right and y up as seen from -z) pushed from z `nearZ` to `farZ`.
// For what boxes cannot draw: a round face, a bar at a slant.
struct RigPlate {
    int bone = 0;
    std::vector<RigVec> outline;  // z ignored
    float nearZ = 0, farZ = 0;
};

// The material is written inside the mesh (the importer does not resolve references to shared
// ones), so the model's materials come out one per mesh, in mesh order.
struct RigMesh {
    std::string name;
    int material = 0;  // index into Rig::materials
    std::vector<RigBox> boxes;
    std::vector<RigPlate> plates = {};  // written after the boxes
};

struct RigMaterial {
    std::string name;
    float r = 1, g = 1, b = 1, a = 1;
    float er = 0, eg = 0, eb = 0;
};

// A frame's pose: rotations in radians about x, then y, then z (about the frame's own place),
// and a move added to its rest offset.
struct JointPose {
    RigVec rot, move;
};
// Adds a turn (radians about x, y, z) or a move to one frame of a pose; a frame the rig does
// not have (-1, or past the pose) is left alone.
void RotateJoint(std::vector<JointPose>& pose, int frame, float x, float y = 0, float z = 0);
void MoveJoint(std::vector<JointPose>& pose, int frame, float x, float y, float z);
// Fills pose (one entry per frame, all zero on entry) at phase 0..1 of a motion.
using PoseProcedure = void (*)(float phase, std::vector<JointPose>& pose);

struct RigMotion {
    int length = 1;  // in the kit's motion time units (one per play frame)
    PoseProcedure pose = nullptr;
};

struct Rig {
    std::vector<RigFrame> frames;
    std::vector<RigMaterial> materials;
    std::vector<RigMesh> meshes;  // in mesh index order, all in frame `meshFrame`
    int meshFrame = -1;
    std::vector<int> animated;  // the frames every motion has keys for
    std::vector<RigMotion> motions;  // in motion index order
    int keyStep = 4;                 // time between keys
    float unit = 1.0f;               // every place, box and move is written times this
    bool orderBroken = false;        // a frame was added under a parent off the current path
};

// Adds a frame and returns its number.
int AddRigFrame(Rig& rig, const std::string& name, int parent, RigVec at);
// Adds helper frames (leaves at the parent's place) until the next frame added gets `next`.
void PadRigFrames(Rig& rig, int parent, int next);
// A box around the segment from a to b (axis aligned), widened by `half` on every side.
RigBox LimbBox(int bone, RigVec a, RigVec b, float half);
RigBox CentredBox(int bone, RigVec centre, RigVec half);

// The .x text of the rig (same rig, same bytes).
std::string RigToXText(const Rig& rig);

// A prop made of boxes: each object one frame, objects at depth 0 unless given.
// Each object is one frame with one mesh (its one material), so object n is frame n and mesh n.
// `place` (row-vector, translation in the last row) carries the boxes' corners into the file.
struct PropObject {
    std::string name;
    int depth = 0;
    int material = 0;
    std::vector<RigBox> boxes;  // bone ignored
    std::array<float, 16> place{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
struct Prop {
    std::vector<RigMaterial> materials;
    std::vector<PropObject> objects;
};
std::string PropToMqoText(const Prop& prop);
