// The enemies the first area's rooms start with: kinds 1 (toy snake), 2 (ridge-end tile),
// 6 (green gel) and 21 (little dryad), each a box creature (foes_rig.h) with the motions the
// enemy step attaches by state, as long as the motion timers of its state machine.
//
// Each creature is laid out in units of its own height (feet at the origin, facing -z like the
// heroine) and written at the size it should have in the world under its kind's model scale.
#include <cmath>

#include "make-starter-data/characters/foes_rig.h"
#include "make-starter-data/characters/stand_ins.h"

namespace {

constexpr float kTau = 6.28318531f;

constexpr int kRoot = kFoeRoot, kCore = kFoeCore, kHead = kFoeHead, kLeft = kFoeLeft, kRight = kFoeRight,
              kTail = kFoeTail;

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
using M = EnemyMotionState;
constexpr StandInMotions kCreatureMotions = {{
    {M::Idle, 60, Idle},        // standing, moving about
    {M::Notice, 20, Hop},       // a step
    {M::Attack, 30, Lunge},
    {M::Move, 60, Hop},
    {M::HitReaction, 60, Recoil},
    {M::Death, 60, Fall},       // going down
    {M::Grab, 120, Spin},
    {M::Lunge, 60, Leap},
    {M::Leap, 60, Lunge},
    {M::Landing, 60, Idle},
    {M::Counter, 60, Tumble},   // knocked away
    {kSpareMotion11, 60, Idle},
    {kSpareMotion12, 60, Appear},  // appearing (rises from the floor)
    {kBossMoveMotion13, 60, Recoil},
}};
static_assert(InMotionOrder(kCreatureMotions));
// The ridge-end tile's attack lasts 59 frames (its own timer): the same lunge, then held still
// to the end of its 60 frames, so that it strikes once and the motion never wraps.
constexpr StandInMotions kTileMotions = [] {
    StandInMotions motions = kCreatureMotions;
    motions[EnemyMotionNumber(M::Attack)] = {M::Attack, 60, Early<Lunge, 30, 60>};
    return motions;
}();
static_assert(InMotionOrder(kTileMotions));

const RigMaterial kBlack{"", 0.05f, 0.05f, 0.05f};
const RigMaterial kWhite{"", 0.95f, 0.95f, 0.95f};
const RigMaterial kYellow{"", 0.95f, 0.8f, 0.15f};
const RigMaterial kRed{"", 0.9f, 0.2f, 0.15f};
const RigMaterial kPink{"", 0.95f, 0.45f, 0.65f};
const RigMaterial kBark{"", 0.5f, 0.35f, 0.2f};
const RigMaterial kLeaf{"", 0.1f, 0.38f, 0.12f};

// The Core frame of the first area's creatures, in units of their height.
constexpr float kCoreY = 0.3f;

// A toy snake in kRed and kYellow bands with a blue tail tip, its body in an S along the floor,
// its kRed head raised on a neck, with round kWhite eyes and a kPink forked tongue.
FoeCreature ToySnake() {
    return {120.0f, kCoreY, {0, 0.25f, -0.6f}, {0.3f, 0.0f, 0}, {-0.3f, 0.0f, 0}, {0, 0.0f, 1.0f},
            {{"segment0", kCore, {-0.26f, 0.0f, -0.64f}, {0.26f, 0.46f, -0.24f}, kRed},
             {"segment1", kCore, {0.09f, 0.0f, -0.28f}, {0.58f, 0.43f, 0.12f}, kYellow},
             {"segment2", kCore, {0.13f, 0.0f, 0.08f}, {0.59f, 0.40f, 0.48f}, kRed},
             {"segment3", kCore, {-0.16f, 0.0f, 0.44f}, {0.27f, 0.37f, 0.84f}, kYellow},
             {"segment4", kTail, {-0.50f, 0.0f, 0.80f}, {-0.10f, 0.34f, 1.20f}, kRed},
             {"segment5", kTail, {-0.57f, 0.0f, 1.16f}, {-0.20f, 0.31f, 1.56f}, kYellow},
             {"tailTip", kTail, {-0.28f, 0.0f, 1.52f}, {0.06f, 0.28f, 1.92f}, {"", 0.2f, 0.4f, 0.95f}},
             {"neck", kHead, {-0.18f, 0.3f, -0.8f}, {0.18f, 0.75f, -0.44f}, kYellow},
             {"head", kHead, {-0.3f, 0.62f, -1.3f}, {0.3f, 1.02f, -0.66f}, kRed},
             {"eyeLeft", kHead, {0.08f, 0.84f, -1.33f}, {0.26f, 1.0f, -1.28f}, kWhite},
             {"eyeRight", kHead, {-0.26f, 0.84f, -1.33f}, {-0.08f, 1.0f, -1.28f}, kWhite},
             {"pupilLeft", kHead, {0.13f, 0.87f, -1.35f}, {0.21f, 0.95f, -1.32f}, kBlack},
             {"pupilRight", kHead, {-0.21f, 0.87f, -1.35f}, {-0.13f, 0.95f, -1.32f}, kBlack},
             {"tongue", kHead, {-0.04f, 0.66f, -1.62f}, {0.04f, 0.71f, -1.28f}, kPink},
             {"tongueLeft", kHead, {0.02f, 0.66f, -1.8f}, {0.1f, 0.71f, -1.6f}, kPink},
             {"tongueRight", kHead, {-0.1f, 0.66f, -1.8f}, {-0.02f, 0.71f, -1.6f}, kPink}},
            &kCreatureMotions};
}

// A ridge-end tile: a grey slab with a dark face, a kRed mouth and two pale horns.
FoeCreature RidgeEndTile() {
    return {250.0f, kCoreY, {0, 0.65f, -0.2f}, {0.5f, 0.9f, 0}, {-0.5f, 0.9f, 0},
            {0, 0.3f, 0.2f},
            {{"tile", kCore, {-0.5f, 0.0f, -0.15f}, {0.5f, 0.85f, 0.15f}, {"", 0.45f, 0.45f, 0.5f}},
             {"face", kHead, {-0.35f, 0.35f, -0.25f}, {0.35f, 0.8f, -0.15f}, {"", 0.3f, 0.3f, 0.35f}},
             {"mouth", kHead, {-0.2f, 0.4f, -0.28f}, {0.2f, 0.5f, -0.24f}, {"", 0.8f, 0.15f, 0.1f}},
             {"hornLeft", kLeft, {0.35f, 0.85f, -0.08f}, {0.5f, 1.0f, 0.08f}, {"", 0.85f, 0.8f, 0.6f}},
             {"hornRight", kRight, {-0.5f, 0.85f, -0.08f}, {-0.35f, 1.0f, 0.08f}, {"", 0.85f, 0.8f, 0.6f}},
             {"base", kTail, {-0.45f, -0.05f, -0.1f}, {0.45f, 0.1f, 0.3f}, {"", 0.35f, 0.35f, 0.4f}}},
            &kTileMotions};
}

// A green gel: a see-through blob with a rounder top, dark eyes and two drips.
FoeCreature GreenGel() {
    return {100.0f, kCoreY, {0, 0.5f, 0}, {0.5f, 0.2f, 0}, {-0.5f, 0.2f, 0}, {0, 0.1f, 0.4f},
            {{"blob", kCore, {-0.7f, -0.3f, -0.6f}, {0.7f, 0.35f, 0.6f}, {"", 0.25f, 0.85f, 0.3f, 0.85f}},
             {"top", kHead, {-0.4f, 0.35f, -0.35f}, {0.4f, 0.75f, 0.35f}, {"", 0.35f, 0.95f, 0.4f, 0.85f}},
             {"eyeLeft", kHead, {0.1f, 0.5f, -0.4f}, {0.25f, 0.65f, -0.34f}, kBlack},
             {"eyeRight", kHead, {-0.25f, 0.5f, -0.4f}, {-0.1f, 0.65f, -0.34f}, kBlack},
             {"dripLeft", kLeft, {0.6f, -0.3f, -0.15f}, {0.85f, 0.05f, 0.15f}, {"", 0.25f, 0.85f, 0.3f, 0.85f}},
             {"dripRight", kRight, {-0.85f, -0.3f, -0.15f}, {-0.6f, 0.05f, 0.15f}, {"", 0.25f, 0.85f, 0.3f, 0.85f}}},
            &kCreatureMotions};
}

// A little sapling girl: a kBark trunk in a skirt of leaves, a pale face with dark eyes under a
// leafy crown of hair with a kPink flower, twig arms with a kLeaf at each end. The spawn hides the
// third mesh and its death swaps it for the second: the face withers.
FoeCreature LittleDryad() {
    return {178.0f, kCoreY, {0, 0.32f, 0}, {0.11f, 0.25f, 0}, {-0.11f, 0.25f, 0},
            {0, -0.3f, 0},
            {{"trunk", kCore, {-0.1f, 0.0f, -0.08f}, {0.1f, 0.62f, 0.08f}, kBark},
             {"head", kHead, {-0.13f, 0.58f, -0.12f}, {0.13f, 0.84f, 0.12f}, {"", 0.95f, 0.85f, 0.65f}},
             {"headWithered", kHead, {-0.13f, 0.58f, -0.12f}, {0.13f, 0.84f, 0.12f}, {"", 0.45f, 0.4f, 0.3f}},
             {"skirt", kCore, {-0.2f, 0.14f, -0.17f}, {0.2f, 0.38f, 0.17f}, kLeaf},
             {"eyeLeft", kHead, {0.03f, 0.7f, -0.13f}, {0.08f, 0.75f, -0.12f}, kBlack},
             {"eyeRight", kHead, {-0.08f, 0.7f, -0.13f}, {-0.03f, 0.75f, -0.12f}, kBlack},
             {"crown", kHead, {-0.22f, 0.82f, -0.08f}, {0.22f, 0.97f, 0.2f}, kLeaf},
             {"hair", kHead, {-0.16f, 0.5f, 0.08f}, {0.16f, 0.86f, 0.2f}, kLeaf},
             {"flower", kHead, {0.08f, 0.94f, -0.1f}, {0.16f, 1.0f, -0.02f}, kPink},
             {"twigArmLeft", kLeft, {0.1f, 0.52f, -0.03f}, {0.36f, 0.57f, 0.03f}, kBark},
             {"twigArmRight", kRight, {-0.36f, 0.52f, -0.03f}, {-0.1f, 0.57f, 0.03f}, kBark},
             {"leafHandLeft", kLeft, {0.34f, 0.5f, -0.05f}, {0.44f, 0.62f, 0.05f}, kLeaf},
             {"leafHandRight", kRight, {-0.44f, 0.5f, -0.05f}, {-0.34f, 0.62f, 0.05f}, kLeaf},
             {"roots", kTail, {-0.2f, -0.05f, -0.15f}, {0.2f, 0.04f, 0.15f}, {"", 0.4f, 0.25f, 0.1f}}},
            &kCreatureMotions};
}

}  // namespace

Rig ToySnakeRig(float modelScale) { return FoeCreatureRig(ToySnake(), modelScale); }
Rig RidgeEndTileRig(float modelScale) { return FoeCreatureRig(RidgeEndTile(), modelScale); }
Rig GreenGelRig(float modelScale) { return FoeCreatureRig(GreenGel(), modelScale); }
Rig LittleDryadRig(float modelScale) { return FoeCreatureRig(LittleDryad(), modelScale); }
