// The kokeshi (kind 3): a haunted wooden doll of the town's shops, a turned body without arms
// in a red-flowered kimono on a dark base, a big round head with a black bob and a fringe, a
// painted face (thin closed eyes, pink cheeks, a small red mouth) and a red flower in her hair.
// A box creature of the seven frames (foes_rig.h), 420 tall: twice the heroine, inside the
// body the spawn gives the kind (radius 250, height 650). She has no legs: she hops.
//
// Motions by the state that attaches them, each at least one frame longer than kind 3's timer
// of the state (29 for the notice and the hurt, 59 for the attack, 119 for the grab, 59
// otherwise).
#include <cmath>
#include <utility>
#include <vector>

#include "make-starter-data/characters/foes_rig.h"
#include "make-starter-data/characters/stand_ins.h"

namespace {

constexpr float kTau = 6.28318531f;
constexpr float kHeight = 420.0f;  // in the world
constexpr float kCoreY = 0.3f;     // the Core frame, in units of her height

// 0 (and 9, 11): standing, rocking from side to side.
void Rock(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(kTau * p);
    RotateJoint(pose, kFoeCore, 0, 0, 0.06f * s);
    RotateJoint(pose, kFoeHead, 0.04f * s, 0.12f * s, -0.04f * s);
}
// 1: noticing her, the head turned on the body with a start.
void Notice(float p, std::vector<JointPose>& pose) {
    const float turn = Track(p, {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}});
    MoveJoint(pose, kFoeCore, 0, 0.05f * turn, 0);
    RotateJoint(pose, kFoeHead, -0.15f * turn, 0.5f * turn);
}
// 2: the attack: she leans back and butts with the head, out at its farthest 20 frames in
// (where the blow lands), then rocks back into a low bow while a named attack goes on.
void Butt(float p, std::vector<JointPose>& pose) {
    const float out = Track(p, {{0.0f, 0.0f}, {0.2f, -0.4f}, {0.33f, 1.0f}, {0.42f, 1.0f}, {0.55f, 0.3f}, {1.0f, 0.0f}});
    MoveJoint(pose, kFoeCore, 0, 0.04f * std::fabs(out), -0.2f * out);
    RotateJoint(pose, kFoeCore, -0.4f * out);
    RotateJoint(pose, kFoeHead, -0.25f * out);
}
// 3 (and 12): moving, two hops a loop.
void Hop(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(2 * kTau * p);
    MoveJoint(pose, kFoeRoot, 0, 0.12f * std::fabs(s), 0);
    RotateJoint(pose, kFoeCore, 0.08f * s, 0, 0.05f * s);
    RotateJoint(pose, kFoeHead, -0.05f * s);
}
// 4 (and 13): hurt, knocked back and wobbling upright again.
void Wobble(float p, std::vector<JointPose>& pose) {
    const float hit = Track(p, {{0.0f, 0.0f}, {0.1f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, kFoeCore, 0.45f * hit * std::cos(3 * kTau * p));
    RotateJoint(pose, kFoeHead, 0.3f * hit);
}
// 5: going down: she topples onto her side and sinks into the floor within the 59 frames.
void Topple(float p, std::vector<JointPose>& pose) {
    const float fall = Track(p, {{0.0f, 0.0f}, {0.35f, 1.0f}, {1.0f, 1.0f}});
    const float sink = Track(p, {{0.0f, 0.0f}, {0.45f, 0.0f}, {0.95f, 1.0f}, {1.0f, 1.0f}});
    RotateJoint(pose, kFoeRoot, 0, 0, 1.5f * fall);
    MoveJoint(pose, kFoeRoot, 0, 0.1f * fall - 0.5f * sink, 0);
}
// 6: the grab: she spins on her base, faster and slower (the grab holds 119 frames).
void Spin(float p, std::vector<JointPose>& pose) {
    RotateJoint(pose, kFoeCore, 0, 2 * kTau * Track(p, {{0.0f, 0.0f}, {0.15f, 0.0f}, {0.85f, 1.0f}, {1.0f, 1.0f}}));
    MoveJoint(pose, kFoeRoot, 0, 0.05f * std::fabs(std::sin(4 * kTau * p)), 0);
}
// 7: a lunge, the whole doll sliding at her; 8: a leap; 10: knocked away, a tumble.
void Lunge(float p, std::vector<JointPose>& pose) {
    const float out = Track(p, {{0.0f, 0.0f}, {0.2f, -0.3f}, {0.35f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}});
    MoveJoint(pose, kFoeCore, 0, 0, -0.4f * out);
    RotateJoint(pose, kFoeCore, -0.3f * out);
}
void Leap(float p, std::vector<JointPose>& pose) {
    const float h = std::sin(kTau * 0.5f * Track(p, {{0.0f, 0.0f}, {0.15f, 0.0f}, {0.85f, 1.0f}, {1.0f, 1.0f}}));
    MoveJoint(pose, kFoeRoot, 0, 0.5f * h, 0);
    RotateJoint(pose, kFoeCore, 0, kTau * 0.5f * h);
}
void Tumble(float p, std::vector<JointPose>& pose) {
    RotateJoint(pose, kFoeCore, kTau * Track(p, {{0.0f, 0.0f}, {0.7f, 1.0f}, {1.0f, 1.0f}}));
    MoveJoint(pose, kFoeRoot, 0, 0.3f * std::sin(kTau * 0.5f * p), 0);
}

using M = EnemyMotionState;
constexpr StandInMotions kKokeshiMotions = {{
    {M::Idle, 60, Rock},
    {M::Notice, 30, Notice},
    {M::Attack, 60, Butt},
    {M::Move, 60, Hop},
    {M::HitReaction, 60, Wobble},
    {M::Death, 60, Topple},
    {M::Grab, 120, Spin},
    {M::Lunge, 60, Lunge},
    {M::Leap, 120, Leap},
    {M::Landing, 60, Rock},
    {M::Counter, 60, Tumble},
    {kSpareMotion11, 60, Rock},
    {kSpareMotion12, 60, Hop},
    {kBossMoveMotion13, 60, Wobble},
}};
static_assert(InMotionOrder(kKokeshiMotions));

// A turned, round piece (seen from above a sixteen-sided outline) from `lowY` to `highY` of
// radius `r` round the doll's axis: three boxes crossed.
std::vector<RigBox> Round(int bone, float lowY, float highY, float r) {
    const float mid = 0.5f * (lowY + highY), half = 0.5f * (highY - lowY);
    return {CentredBox(bone, {0, mid, 0}, {r, half, 0.45f * r}), CentredBox(bone, {0, mid, 0}, {0.45f * r, half, r}),
            CentredBox(bone, {0, mid, 0}, {0.72f * r, half, 0.72f * r})};
}
std::vector<RigBox> Joined(std::vector<RigBox> a, const std::vector<RigBox>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A round plate standing across z (round as seen from in front), `sides` sided.
RigPlate Disc(int bone, float x, float y, float r, int sides, float nearZ, float farZ) {
    RigPlate plate{bone, {}, nearZ, farZ};
    for (int i = 0; i < sides; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
        plate.outline.push_back(RigVec{x + r * std::cos(a), y + r * std::sin(a), 0});
    }
    return plate;
}

// Her front faces -z: the face and the kimono's flowers sit on that side. The head is three
// round plates, each smaller and deeper than the last, so that it is round from every side;
// the face is painted on the front of the deepest.
constexpr float kHeadY = 0.78f, kHeadR = 0.18f, kHeadDepth = 0.16f, kBodyR = 0.15f;
constexpr float kFace = -kHeadDepth;  // the face's plane
constexpr float kPaint = 0.005f;      // how far painted marks stand out

}  // namespace

Rig KokeshiRig(float modelScale) {
    const FoeCreature frames{kHeight, kCoreY, {0, 0.6f, 0}, {0.15f, 0.4f, 0}, {-0.15f, 0.4f, 0}, {0, 0.02f, 0},
                             {}, &kKokeshiMotions};
    Rig rig = FoeCreatureRig(frames, modelScale);
    const RigMaterial wood{"", 0.96f, 0.86f, 0.64f}, skin{"", 0.99f, 0.94f, 0.86f};
    const RigMaterial red{"", 0.82f, 0.1f, 0.12f}, black{"", 0.05f, 0.04f, 0.05f};
    const RigMaterial leaf{"", 0.16f, 0.5f, 0.26f};
    AddFoeMesh(rig, "body", wood, Joined(Round(kFoeCore, 0.05f, 0.32f, 0.165f), Round(kFoeCore, 0.32f, 0.6f, kBodyR)));
    AddFoeMesh(rig, "base", {"", 0.42f, 0.25f, 0.12f}, Round(kFoeCore, 0.0f, 0.05f, 0.18f));
    AddFoeMesh(rig, "bands", red, Joined(Round(kFoeCore, 0.05f, 0.09f, 0.168f), Round(kFoeCore, 0.53f, 0.58f, 0.153f)));
    // The head on a short neck.
    AddFoeMesh(rig, "head", skin, Round(kFoeHead, 0.57f, 0.62f, 0.08f));
    for (const auto& [r, depth] : {std::pair{kHeadR, 0.08f}, std::pair{0.16f, 0.13f}, std::pair{0.13f, kHeadDepth}})
        rig.meshes.back().plates.push_back(Disc(kFoeHead, 0, kHeadY, r, 16, -depth, depth));
    AddFoeMesh(rig, "hair", black,
               {CentredBox(kFoeHead, {0, 0.925f, 0.02f}, {0.17f, 0.05f, 0.17f}),     // the crown
                CentredBox(kFoeHead, {0, 0.8f, 0.07f}, {0.2f, 0.11f, 0.12f}),        // the bob behind and at the sides
                CentredBox(kFoeHead, {0, 0.865f, -0.13f}, {0.15f, 0.035f, 0.012f}),  // the fringe
                CentredBox(kFoeHead, {0.165f, 0.74f, -0.08f}, {0.035f, 0.06f, 0.07f}),  // side locks
                CentredBox(kFoeHead, {-0.165f, 0.74f, -0.08f}, {0.035f, 0.06f, 0.07f})});
    AddFoeMesh(rig, "eyes", black,
               {CentredBox(kFoeHead, {0.07f, 0.78f, kFace}, {0.035f, 0.007f, kPaint}),
                CentredBox(kFoeHead, {-0.07f, 0.78f, kFace}, {0.035f, 0.007f, kPaint}),
                CentredBox(kFoeHead, {0.07f, 0.815f, kFace}, {0.03f, 0.005f, kPaint}),  // the brows
                CentredBox(kFoeHead, {-0.07f, 0.815f, kFace}, {0.03f, 0.005f, kPaint})});
    AddFoeMesh(rig, "cheeks", {"", 0.98f, 0.58f, 0.62f},
               {CentredBox(kFoeHead, {0.09f, 0.74f, kFace}, {0.022f, 0.016f, kPaint}),
                CentredBox(kFoeHead, {-0.09f, 0.74f, kFace}, {0.022f, 0.016f, kPaint})});
    AddFoeMesh(rig, "mouth", red, {CentredBox(kFoeHead, {0, 0.705f, kFace}, {0.018f, 0.01f, kPaint})});
    // The kimono's flowers on her front: red petals round a yellow heart, and green leaves.
    std::vector<RigBox> petals, leaves;
    for (const float y : {0.2f, 0.42f}) {
        petals.push_back(CentredBox(kFoeCore, {0, y, -kBodyR - 0.02f}, {0.06f, 0.025f, 0.02f}));
        petals.push_back(CentredBox(kFoeCore, {0, y, -kBodyR - 0.02f}, {0.025f, 0.06f, 0.02f}));
        leaves.push_back(CentredBox(kFoeCore, {0.04f, y - 0.075f, -kBodyR - 0.01f}, {0.025f, 0.012f, 0.015f}));
        leaves.push_back(CentredBox(kFoeCore, {-0.04f, y - 0.075f, -kBodyR - 0.01f}, {0.025f, 0.012f, 0.015f}));
    }
    AddFoeMesh(rig, "flowers", red, petals);
    AddFoeMesh(rig, "leaves", leaf, leaves);
    AddFoeMesh(rig, "hearts", {"", 1.0f, 0.85f, 0.2f},
               {CentredBox(kFoeCore, {0, 0.2f, -kBodyR - 0.04f}, {0.015f, 0.015f, kPaint}),
                CentredBox(kFoeCore, {0, 0.42f, -kBodyR - 0.04f}, {0.015f, 0.015f, kPaint})});
    AddFoeMesh(rig, "hairFlower", red,
               {CentredBox(kFoeHead, {0.13f, 0.93f, -0.08f}, {0.045f, 0.045f, 0.03f})});
    return rig;
}
