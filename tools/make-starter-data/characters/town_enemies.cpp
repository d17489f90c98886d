// The enemies the first area's rooms start with: kinds 1 (toy snake), 2 (ridge-end tile),
// 6 (green gel) and 21 (little dryad), each a small rig of boxes with the motions the enemy
// step attaches by number (0 to 13), as long as the motion timers of its state machine.
//
// Each creature is laid out in units of its own height (feet at the origin, facing -z like the
// heroine) and written at the size it should have in the world under its kind's model scale.
#include "make-starter-data/characters/town_enemies.h"

#include <cmath>

#include "make-starter-data/characters/poses.h"
#include "make-starter-data/characters/rig.h"

namespace {

constexpr float kTau = 6.28318531f;

// The frames of every creature rig.
constexpr int kRoot = 0, kBody = 1, kCore = 2, kHead = 3, kLeft = 4, kRight = 5, kTail = 6;


void Idle(float p, std::vector<JointPose>& pose) {
    MoveJoint(pose, kCore, 0, 0.04f * std::sin(kTau * p), 0);
    RotateJoint(pose, kHead, 0.08f * std::sin(kTau * p));
    RotateJoint(pose, kLeft, 0, 0, 0.2f * std::sin(kTau * p));
    RotateJoint(pose, kRight, 0, 0, -0.2f * std::sin(kTau * p));
    RotateJoint(pose, kTail, 0, 0.3f * std::sin(kTau * p));
}
void Hop(float p, std::vector<JointPose>& pose) {
    MoveJoint(pose, kCore, 0, 0.2f * std::fabs(std::sin(kTau * p)), 0);
    RotateJoint(pose, kCore, 0.1f * std::sin(kTau * p));
    RotateJoint(pose, kTail, 0, 0.6f * std::sin(kTau * p));
    RotateJoint(pose, kLeft, 0.5f * std::sin(kTau * p));
    RotateJoint(pose, kRight, -0.5f * std::sin(kTau * p));
}
void Lunge(float p, std::vector<JointPose>& pose) {
    const float out = Track(p, {{0.0f, 0.0f}, {0.35f, -0.3f}, {0.5f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    MoveJoint(pose, kCore, 0, 0.1f * out, -0.5f * out);
    RotateJoint(pose, kCore, -0.4f * out);
    RotateJoint(pose, kHead, -0.3f * out);
    RotateJoint(pose, kLeft, 1.2f * out);
    RotateJoint(pose, kRight, 1.2f * out);
}
void Appear(float p, std::vector<JointPose>& pose) {
    const float up = Track(p, {{0.0f, 0.0f}, {0.6f, 1.0f}, {1.0f, 1.0f}});
    MoveJoint(pose, kRoot, 0, -1.0f * (1.0f - up), 0);
    RotateJoint(pose, kCore, 0, kTau * 0.5f * (1.0f - up));
}
void Recoil(float p, std::vector<JointPose>& pose) {
    const float hit = Track(p, {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.5f, 0.7f}, {1.0f, 0.0f}});
    MoveJoint(pose, kCore, 0, 0, 0.3f * hit);
    RotateJoint(pose, kCore, 0.5f * hit);
    RotateJoint(pose, kHead, 0.4f * hit);
    RotateJoint(pose, kLeft, -0.8f * hit, 0, 0.5f * hit);
    RotateJoint(pose, kRight, -0.8f * hit, 0, -0.5f * hit);
}
void Spin(float p, std::vector<JointPose>& pose) {
    RotateJoint(pose, kCore, 0, kTau * Track(p, {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}}));
    RotateJoint(pose, kLeft, 0, 0, 1.0f);
    RotateJoint(pose, kRight, 0, 0, -1.0f);
}
void Fall(float p, std::vector<JointPose>& pose) {
    // Rolls over onto its side and sinks into the floor.
    const float fall = Track(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 1.0f}});
    const float sink = Track(p, {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}});
    RotateJoint(pose, kRoot, 0, 0, 1.4f * fall);
    MoveJoint(pose, kRoot, 0, 0.15f * fall - 0.6f * sink, 0);
    RotateJoint(pose, kHead, 0.5f * fall);
}
void Leap(float p, std::vector<JointPose>& pose) {
    const float h = std::sin(kTau * 0.5f * Track(p, {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}}));
    MoveJoint(pose, kCore, 0, 0.8f * h, 0);
    RotateJoint(pose, kCore, -0.5f * h);
    RotateJoint(pose, kTail, 0.8f * h);
}
void Tumble(float p, std::vector<JointPose>& pose) {
    RotateJoint(pose, kCore, kTau * Track(p, {{0.0f, 0.0f}, {0.7f, 1.0f}, {1.0f, 1.0f}}));
    MoveJoint(pose, kCore, 0, 0.4f * std::sin(kTau * 0.5f * p), 0);
}

// Motion n: the state timer the enemy step gives it (the default timers, 59 19 29 59 59 59
// 119 and 59 for motion 9) plus one, so a state ends before its motion wraps. The enemy step
// attaches motion 3 to its moving state and motion 5 to its death, so those two hop along and
// roll it over into the floor.
struct MotionRow {
    int length;
    PoseProcedure pose;
};
constexpr MotionRow kCreatureMotions[] = {
    {60, Idle},    // 0 standing, moving about
    {20, Hop},     // 1 a step
    {30, Lunge},   // 2 attack
    {60, Hop},     // 3 moving
    {60, Recoil},  // 4 hurt
    {60, Fall},    // 5 going down
    {120, Spin},   // 6
    {60, Leap},    // 7 attack
    {60, Lunge},   // 8 attack
    {60, Idle},    // 9
    {60, Tumble},  // 10 knocked away
    {60, Idle},    // 11
    {60, Appear},  // 12 appearing (rises from the floor)
    {60, Recoil},  // 13
};

struct Part {
    const char* name;
    int bone;
    RigVec lo, hi;  // in units of the creature's height
    RigMaterial colour;
};

struct Creature {
    const char* file;
    float height;  // in the world
    float scale;   // the kind's model scale
    RigVec head, left, right, tail;  // joint places
    std::vector<Part> parts;
};

Rig CreatureRig(const Creature& c) {
    Rig rig;
    AddRigFrame(rig, "Root", -1, {0, 0, 0});
    rig.meshFrame = AddRigFrame(rig, "Body", kRoot, {0, 0, 0});
    AddRigFrame(rig, "Core", kRoot, {0, 0.3f, 0});
    AddRigFrame(rig, "Head", kCore, c.head);
    AddRigFrame(rig, "Left", kCore, c.left);
    AddRigFrame(rig, "Right", kCore, c.right);
    AddRigFrame(rig, "Tail", kCore, c.tail);
    for (const Part& part : c.parts) {
        RigMaterial m = part.colour;
        m.name = part.name;
        rig.materials.push_back(m);
        rig.meshes.push_back(RigMesh{part.name, static_cast<int>(rig.materials.size()) - 1,
                                     {RigBox{part.bone, part.lo, part.hi}}});
    }
    rig.animated = {kRoot, kCore, kHead, kLeft, kRight, kTail};
    for (const MotionRow& row : kCreatureMotions) rig.motions.push_back(RigMotion{row.length, row.pose});
    rig.unit = c.height / c.scale;
    return rig;
}

std::vector<Creature> Creatures() {
    const RigMaterial black{"", 0.05f, 0.05f, 0.05f};
    const RigMaterial white{"", 0.95f, 0.95f, 0.95f};
    const RigMaterial yellow{"", 0.95f, 0.8f, 0.15f};
    const RigMaterial red{"", 0.9f, 0.2f, 0.15f};
    const RigMaterial pink{"", 0.95f, 0.45f, 0.65f};
    const RigMaterial bark{"", 0.5f, 0.35f, 0.2f};
    const RigMaterial leaf{"", 0.1f, 0.38f, 0.12f};
    return {
        // A toy snake in red and yellow bands with a blue tail tip, its body in an S along the
        // floor, its red head raised on a neck, with round white eyes and a pink forked tongue.
        {"menemy/stype/hebi_c01x.x", 120.0f, 0.5f, {0, 0.25f, -0.6f}, {0.3f, 0.0f, 0}, {-0.3f, 0.0f, 0}, {0, 0.0f, 1.0f},
         {{"segment0", kCore, {-0.26f, 0.0f, -0.64f}, {0.26f, 0.46f, -0.24f}, red},
          {"segment1", kCore, {0.09f, 0.0f, -0.28f}, {0.58f, 0.43f, 0.12f}, yellow},
          {"segment2", kCore, {0.13f, 0.0f, 0.08f}, {0.59f, 0.40f, 0.48f}, red},
          {"segment3", kCore, {-0.16f, 0.0f, 0.44f}, {0.27f, 0.37f, 0.84f}, yellow},
          {"segment4", kTail, {-0.50f, 0.0f, 0.80f}, {-0.10f, 0.34f, 1.20f}, red},
          {"segment5", kTail, {-0.57f, 0.0f, 1.16f}, {-0.20f, 0.31f, 1.56f}, yellow},
          {"tailTip", kTail, {-0.28f, 0.0f, 1.52f}, {0.06f, 0.28f, 1.92f}, {"", 0.2f, 0.4f, 0.95f}},
          {"neck", kHead, {-0.18f, 0.3f, -0.8f}, {0.18f, 0.75f, -0.44f}, yellow},
          {"head", kHead, {-0.3f, 0.62f, -1.3f}, {0.3f, 1.02f, -0.66f}, red},
          {"eyeLeft", kHead, {0.08f, 0.84f, -1.33f}, {0.26f, 1.0f, -1.28f}, white},
          {"eyeRight", kHead, {-0.26f, 0.84f, -1.33f}, {-0.08f, 1.0f, -1.28f}, white},
          {"pupilLeft", kHead, {0.13f, 0.87f, -1.35f}, {0.21f, 0.95f, -1.32f}, black},
          {"pupilRight", kHead, {-0.21f, 0.87f, -1.35f}, {-0.13f, 0.95f, -1.32f}, black},
          {"tongue", kHead, {-0.04f, 0.66f, -1.62f}, {0.04f, 0.71f, -1.28f}, pink},
          {"tongueLeft", kHead, {0.02f, 0.66f, -1.8f}, {0.1f, 0.71f, -1.6f}, pink},
          {"tongueRight", kHead, {-0.1f, 0.66f, -1.8f}, {-0.02f, 0.71f, -1.6f}, pink}}},
        {"menemy/stype/onigawara01x.x", 250.0f, 0.25f, {0, 0.65f, -0.2f}, {0.5f, 0.9f, 0}, {-0.5f, 0.9f, 0},
         {0, 0.3f, 0.2f},
         {{"tile", kCore, {-0.5f, 0.0f, -0.15f}, {0.5f, 0.85f, 0.15f}, {"", 0.45f, 0.45f, 0.5f}},
          {"face", kHead, {-0.35f, 0.35f, -0.25f}, {0.35f, 0.8f, -0.15f}, {"", 0.3f, 0.3f, 0.35f}},
          {"mouth", kHead, {-0.2f, 0.4f, -0.28f}, {0.2f, 0.5f, -0.24f}, {"", 0.8f, 0.15f, 0.1f}},
          {"hornLeft", kLeft, {0.35f, 0.85f, -0.08f}, {0.5f, 1.0f, 0.08f}, {"", 0.85f, 0.8f, 0.6f}},
          {"hornRight", kRight, {-0.5f, 0.85f, -0.08f}, {-0.35f, 1.0f, 0.08f}, {"", 0.85f, 0.8f, 0.6f}},
          {"base", kTail, {-0.45f, -0.05f, -0.1f}, {0.45f, 0.1f, 0.3f}, {"", 0.35f, 0.35f, 0.4f}}}},
        {"menemy/stype/geru01x.x", 100.0f, 0.5f, {0, 0.5f, 0}, {0.5f, 0.2f, 0}, {-0.5f, 0.2f, 0}, {0, 0.1f, 0.4f},
         {{"blob", kCore, {-0.7f, -0.3f, -0.6f}, {0.7f, 0.35f, 0.6f}, {"", 0.25f, 0.85f, 0.3f, 0.85f}},
          {"top", kHead, {-0.4f, 0.35f, -0.35f}, {0.4f, 0.75f, 0.35f}, {"", 0.35f, 0.95f, 0.4f, 0.85f}},
          {"eyeLeft", kHead, {0.1f, 0.5f, -0.4f}, {0.25f, 0.65f, -0.34f}, black},
          {"eyeRight", kHead, {-0.25f, 0.5f, -0.4f}, {-0.1f, 0.65f, -0.34f}, black},
          {"dripLeft", kLeft, {0.6f, -0.3f, -0.15f}, {0.85f, 0.05f, 0.15f}, {"", 0.25f, 0.85f, 0.3f, 0.85f}},
          {"dripRight", kRight, {-0.85f, -0.3f, -0.15f}, {-0.6f, 0.05f, 0.15f}, {"", 0.25f, 0.85f, 0.3f, 0.85f}}}},
        // A little sapling girl: a bark trunk in a skirt of leaves, a pale face with dark eyes
        // under a leafy crown of hair with a pink flower, twig arms with a leaf at each end. The
        // spawn hides the third mesh and its death swaps it for the second: the face withers.
        {"menemy/stype/mandora03x.x", 178.0f, 0.25f, {0, 0.32f, 0}, {0.11f, 0.25f, 0}, {-0.11f, 0.25f, 0},
         {0, -0.3f, 0},
         {{"trunk", kCore, {-0.1f, 0.0f, -0.08f}, {0.1f, 0.62f, 0.08f}, bark},
          {"head", kHead, {-0.13f, 0.58f, -0.12f}, {0.13f, 0.84f, 0.12f}, {"", 0.95f, 0.85f, 0.65f}},
          {"headWithered", kHead, {-0.13f, 0.58f, -0.12f}, {0.13f, 0.84f, 0.12f}, {"", 0.45f, 0.4f, 0.3f}},
          {"skirt", kCore, {-0.2f, 0.14f, -0.17f}, {0.2f, 0.38f, 0.17f}, leaf},
          {"eyeLeft", kHead, {0.03f, 0.7f, -0.13f}, {0.08f, 0.75f, -0.12f}, black},
          {"eyeRight", kHead, {-0.08f, 0.7f, -0.13f}, {-0.03f, 0.75f, -0.12f}, black},
          {"crown", kHead, {-0.22f, 0.82f, -0.08f}, {0.22f, 0.97f, 0.2f}, leaf},
          {"hair", kHead, {-0.16f, 0.5f, 0.08f}, {0.16f, 0.86f, 0.2f}, leaf},
          {"flower", kHead, {0.08f, 0.94f, -0.1f}, {0.16f, 1.0f, -0.02f}, pink},
          {"twigArmLeft", kLeft, {0.1f, 0.52f, -0.03f}, {0.36f, 0.57f, 0.03f}, bark},
          {"twigArmRight", kRight, {-0.36f, 0.52f, -0.03f}, {-0.1f, 0.57f, 0.03f}, bark},
          {"leafHandLeft", kLeft, {0.34f, 0.5f, -0.05f}, {0.44f, 0.62f, 0.05f}, leaf},
          {"leafHandRight", kRight, {-0.44f, 0.5f, -0.05f}, {-0.34f, 0.62f, 0.05f}, leaf},
          {"roots", kTail, {-0.2f, -0.05f, -0.15f}, {0.2f, 0.04f, 0.15f}, {"", 0.4f, 0.25f, 0.1f}}}},
    };
}

}  // namespace

bool WriteAreaOneEnemies(const std::string& folder) {
    bool ok = true;
    for (const Creature& c : Creatures()) {
        const Rig rig = CreatureRig(c);
        ok = !rig.orderBroken && WriteRigFile(folder, c.file, RigToXText(rig)) && ok;
    }
    return ok;
}
