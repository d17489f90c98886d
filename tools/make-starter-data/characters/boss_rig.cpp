// The shrine bosses' shared skeleton, meshes, motions and their own poses.
#include "make-starter-data/characters/boss_rig.h"

#include <cmath>
#include <utility>

namespace {

constexpr float kTau = 6.28318531f;

// The poses get only a phase and a pose list, so they find their frame numbers through this shared
// table, which AddBossMotions fills.
const HumanoidJoints& J() { return PoseJoints; }

// Adds the skeleton (frames 0 Root, 1 Body holding the meshes, 2 Hips, ...).
BossSkeleton AddBossSkeleton(Rig& rig) {
    // Positions are measured from the model's origin, not from the parent: the knee is at height
    // 1.2 and its ankle at 0.22. A parent must be added before its children, which need its
    // number.
    BossSkeleton s;
    HumanoidJoints& j = s.j;
    j.root = AddRigFrame(rig, "Root", -1, {0, 0, 0});
    // Body takes number 1 so that Hips gets 2; a frame added ahead of either would shift the
    // numbers.
    rig.meshFrame = AddRigFrame(rig, "Body", j.root, {0, 0, 0});
    j.hips = AddRigFrame(rig, "Hips", j.root, {0, 2.3f, 0});
    j.lThigh = AddRigFrame(rig, "LeftThigh", j.hips, {0.26f, 2.2f, 0});
    j.lKnee = AddRigFrame(rig, "LeftKnee", j.lThigh, {0.26f, 1.2f, 0});
    j.lAnkle = AddRigFrame(rig, "LeftAnkle", j.lKnee, {0.26f, 0.22f, 0});
    j.rThigh = AddRigFrame(rig, "RightThigh", j.hips, {-0.26f, 2.2f, 0});
    j.rKnee = AddRigFrame(rig, "RightKnee", j.rThigh, {-0.26f, 1.2f, 0});
    j.rAnkle = AddRigFrame(rig, "RightAnkle", j.rKnee, {-0.26f, 0.22f, 0});
    s.hem = AddRigFrame(rig, "Hem", j.hips, {0, 1.4f, 0});
    j.spine = AddRigFrame(rig, "Spine", j.hips, {0, 2.55f, 0});
    j.chest = AddRigFrame(rig, "Chest", j.spine, {0, 3.2f, 0});
    s.back = AddRigFrame(rig, "Back", j.chest, {0, 3.4f, 0.4f});
    j.neck = AddRigFrame(rig, "Neck", j.chest, {0, 3.8f, 0});
    j.head = AddRigFrame(rig, "Head", j.neck, {0, 4.0f, 0});
    s.crown = AddRigFrame(rig, "Crown", j.head, {0, 4.65f, 0});
    j.lShoulder = AddRigFrame(rig, "LeftShoulder", j.chest, {0.55f, 3.72f, 0});
    j.lElbow = AddRigFrame(rig, "LeftElbow", j.lShoulder, {0.55f, 2.95f, 0});
    j.lWrist = AddRigFrame(rig, "LeftWrist", j.lElbow, {0.55f, 2.25f, 0});
    s.lHand = AddRigFrame(rig, "LeftHand", j.lWrist, {0.55f, 2.08f, 0});
    j.rShoulder = AddRigFrame(rig, "RightShoulder", j.chest, {-0.55f, 3.72f, 0});
    j.rElbow = AddRigFrame(rig, "RightElbow", j.rShoulder, {-0.55f, 2.95f, 0});
    j.rWrist = AddRigFrame(rig, "RightWrist", j.rElbow, {-0.55f, 2.25f, 0});
    s.rHand = AddRigFrame(rig, "RightHand", j.rWrist, {-0.55f, 2.08f, 0});
    // Hangs from the hand, so it follows the grip, its point 1.6 units in front of it.
    s.blade = AddRigFrame(rig, "Blade", s.rHand, {-0.55f, 2.08f, -1.6f});
    return s;
}

void AddBossMesh(Rig& rig, BossMesh mesh) {
    RigMaterial& colour = mesh.colour;
    colour.name = mesh.name;
    // A faint glow of its own colour, so that a boss seen against the light stays in colour.
    if (colour.er == 0 && colour.eg == 0 && colour.eb == 0) {
        // Applies only if all three glow parts are zero: a red of 0.8 then glows at 0.28, while a
        // colour with even one part set keeps its glow as given.
        colour.er = 0.35f * colour.r;
        colour.eg = 0.35f * colour.g;
        colour.eb = 0.35f * colour.b;
    }
    // The material goes in first, so that size() - 1 below is its index; one per mesh keeps both
    // lists in step.
    rig.materials.push_back(colour);
    rig.meshes.push_back(
        RigMesh{mesh.name, static_cast<int>(rig.materials.size()) - 1, std::move(mesh.boxes), std::move(mesh.plates)});
}

void AddBossMotions(Rig& rig, const BossSkeleton& s, const StandInMotions& rows) {
    const HumanoidJoints& j = s.j;
    // Body, the crown, the hands and the blade are left out: they get no motion of their own and
    // are carried by their parents.
    rig.animated = {j.root, j.hips, j.spine, j.chest, j.neck, j.head, j.lShoulder, j.lElbow, j.lWrist,
                    j.rShoulder, j.rElbow, j.rWrist, j.lThigh, j.lKnee, j.lAnkle, j.rThigh, j.rKnee, j.rAnkle,
                    s.hem, s.back};
    // Each boss built overwrites this table, so it must hold her own joints before her motions are
    // made from the rows.
    PoseJoints = j;
    rig.motions = RigMotionsOf(rows);
}

}  // namespace

Rig MakeBossRig(float unit, BossMeshes meshes, const StandInMotions& motions) {
    Rig rig;
    rig.unit = unit;
    // The skeleton comes first because the mesh function reads joint positions from the rig's
    // frames to box the limbs.
    const BossSkeleton s = AddBossSkeleton(rig);
    for (BossMesh& mesh : meshes(s, rig)) AddBossMesh(rig, std::move(mesh));
    AddBossMotions(rig, s, motions);
    return rig;
}

void PoseBossFloat(float p, std::vector<JointPose>& pose) {
    // The sine is zero at phase 0 and 1, so the loop closes without a jump; the root rises and
    // sinks between 0.13 and 0.37.
    const float s = std::sin(kTau * p);
    MoveJoint(pose, J().root, 0, 0.25f + 0.12f * s, 0);
    RotateJoint(pose, J().chest, 0.03f * s);
    RotateJoint(pose, J().lShoulder, 0.5f, 0, 0.25f);
    RotateJoint(pose, J().rShoulder, 0.5f, 0, -0.25f);
    RotateJoint(pose, J().lElbow, 1.1f);
    RotateJoint(pose, J().rElbow, 1.1f);
    RotateJoint(pose, J().lThigh, 0.15f);
    RotateJoint(pose, J().lKnee, -0.3f);
}

void PoseBossCast(float p, std::vector<JointPose>& pose) {
    // Loops over its whole length, so the hold window the game keeps it in (frames 5 to 55)
    // shows a steady sway.
    const float s = std::sin(kTau * p);
    MoveJoint(pose, J().root, 0, 0.35f + 0.1f * s, 0);
    // The arms sway in opposition: at phase 0.25 the left is at 2.7 and the right at 2.3.
    RotateJoint(pose, J().lShoulder, 2.5f + 0.2f * s, 0, 0.5f);
    RotateJoint(pose, J().rShoulder, 2.5f - 0.2f * s, 0, -0.5f);
    RotateJoint(pose, J().lElbow, 0.4f);
    RotateJoint(pose, J().rElbow, 0.4f);
    RotateJoint(pose, J().head, -0.25f);
    RotateJoint(pose, J().chest, -0.15f, 0.2f * s);
}

void PoseBossSweep(float p, std::vector<JointPose>& pose) {
    const float wide = Track(p, {{0.0f, 0.2f}, {0.25f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.2f}});
    MoveJoint(pose, J().root, 0, 0.5f * wide, 0);
    // One whole turn over the motion, so she ends facing as she began and the loop joins up.
    RotateJoint(pose, J().root, 0, kTau * Track(p, {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    RotateJoint(pose, J().lShoulder, 0.3f, 0, 1.5f * wide);
    RotateJoint(pose, J().rShoulder, 0.3f, 0, -1.5f * wide);
    RotateJoint(pose, J().head, -0.3f * wide);
}

void PoseBossDash(float p, std::vector<JointPose>& pose) {
    // The lean is zero at both ends, so apart from the left arm's constant 0.4 the pose starts and
    // ends at rest.
    const float lean = Track(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().spine, -0.7f * lean);
    RotateJoint(pose, J().head, 0.4f * lean);
    RotateJoint(pose, J().lShoulder, -1.0f * lean, 0, 0.4f);
    RotateJoint(pose, J().rShoulder, 1.6f * lean);
    RotateJoint(pose, J().rWrist, -1.3f * lean);
    RotateJoint(pose, J().lThigh, -0.5f * lean);
    RotateJoint(pose, J().rThigh, 0.7f * lean);
    RotateJoint(pose, J().rKnee, -0.6f * lean);
    MoveJoint(pose, J().root, 0, 0.4f * lean, 0);
}

void PoseBossVanish(float p, std::vector<JointPose>& pose) {
    const float crouch = Track(p, {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.3f, 0.0f}, {0.8f, 0.0f}, {0.9f, 0.8f}, {1.0f, 0.0f}});
    // The rise begins at 0.2, while the legs are still straightening from the crouch that peaks at
    // 0.15; she is back down at 0.9, when the second, shallower crouch takes the landing.
    const float up = Track(p, {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.45f, 1.0f}, {0.75f, 1.0f}, {0.9f, 0.0f}});
    RotateJoint(pose, J().lThigh, 0.9f * crouch);
    RotateJoint(pose, J().rThigh, 0.9f * crouch);
    RotateJoint(pose, J().lKnee, -1.7f * crouch);
    RotateJoint(pose, J().rKnee, -1.7f * crouch);
    // Lowers the hips by about what the bent legs lose in height, so the feet stay near the floor:
    // at full crouch the legs span about 1.3 units instead of 1.98.
    MoveJoint(pose, J().hips, 0, -0.7f * crouch, 0);
    MoveJoint(pose, J().root, 0, 1.5f * up, 0);
    // A full turn while rising, unwound again on the way down; at the top it amounts to no turn at
    // all.
    RotateJoint(pose, J().root, 0, kTau * up);
    RotateJoint(pose, J().lShoulder, 2.8f * up, 0, 0.3f);
    RotateJoint(pose, J().rShoulder, 2.8f * up, 0, -0.3f);
}

void PoseBossCollapse(float p, std::vector<JointPose>& pose) {
    const float knees = Track(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 1.0f}});
    // The fall starts at 0.35, just after the knees are fully bent at 0.3. Both tracks end at 1,
    // so the motion stops in the collapsed pose instead of returning to the start.
    const float fall = Track(p, {{0.0f, 0.0f}, {0.35f, 0.0f}, {0.75f, 1.0f}, {1.0f, 1.0f}});
    RotateJoint(pose, J().lThigh, 1.5f * knees);
    RotateJoint(pose, J().rThigh, 1.5f * knees);
    RotateJoint(pose, J().lKnee, -2.6f * knees);
    RotateJoint(pose, J().rKnee, -2.6f * knees);
    MoveJoint(pose, J().hips, 0, -1.1f * knees, 0);
    RotateJoint(pose, J().spine, -0.9f * fall);
    RotateJoint(pose, J().head, -0.4f * fall);
    RotateJoint(pose, J().lShoulder, 0.6f * fall, 0, 0.3f);
    RotateJoint(pose, J().rShoulder, 0.6f * fall, 0, -0.3f);
    // Comes on top of the hips' drop of 1.1, so at the end the hips are 1.5 units lower.
    MoveJoint(pose, J().root, 0, -0.4f * fall, 0);
}
