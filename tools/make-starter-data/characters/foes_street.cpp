// The ordinary enemies of the back streets and the shrine road: kinds 4 (spot of a fluorescent
// light), 22 (treant), 23 (mushroom folk), 25 (big worm), 31 (ghost) and 35 (undine), each a box
// creature with the motions the enemy states attach by number (0 to 13), each at least one
// frame longer than the longest timer these kinds give its state, so that a state ends before
// its motion wraps.
//
// Each creature is laid out in units of its own height (feet at the origin, facing -z) and
// written at the size it should have in the world under its kind's model scale. Each keeps
// inside the body radius of 250 its kind is given, and has a silhouette and colours of its own:
// a long white tube with dark smudges; a tall brown tree with a green crown; a red cap on a
// pale stem; a long pink worm ringed with purple near the floor; a floating pale green sheet; a
// clear blue water maiden.
#include <cmath>

#include "make-starter-data/characters/foes_rig.h"
#include "make-starter-data/characters/stand_ins.h"

namespace {

constexpr float kTau = 6.28318531f;

void Arms(std::vector<JointPose>& pose, float forward, float out) {
    RotateJoint(pose, kFoeLeft, forward, 0, out);
    RotateJoint(pose, kFoeRight, forward, 0, -out);
}

// 0 (and 9, 11): standing, a slow sway.
void Stand(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(kTau * p);
    MoveJoint(pose, kFoeCore, 0, 0.03f * s, 0);
    RotateJoint(pose, kFoeHead, 0.06f * s, 0.1f * s);
    Arms(pose, 0.15f * s, 0.15f);
    RotateJoint(pose, kFoeTail, 0, 0.25f * s);
}
// 1: noticing her, a start upward with the arms thrown out.
void Notice(float p, std::vector<JointPose>& pose) {
    const float up = Track(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    MoveJoint(pose, kFoeCore, 0, 0.15f * up, 0);
    RotateJoint(pose, kFoeHead, -0.3f * up);
    Arms(pose, 0, 0.9f * up);
}
// 2: the attack, drawn back, out at its farthest 20 frames in (where the blow lands), back by
// frame 30, then held in a low stance while a named attack goes on.
void Attack(float p, std::vector<JointPose>& pose) {
    const float out = Track(p, {{0.0f, 0.0f}, {0.2f, -0.5f}, {0.33f, 1.0f}, {0.4f, 1.0f}, {0.5f, 0.2f}, {1.0f, 0.0f}});
    MoveJoint(pose, kFoeCore, 0, 0.05f * out, -0.25f * out);
    RotateJoint(pose, kFoeCore, -0.35f * out);
    RotateJoint(pose, kFoeHead, -0.3f * out);
    Arms(pose, 1.4f * out, 0.2f);
    RotateJoint(pose, kFoeTail, 0.5f * out);
}
// 3: moving, two bounding steps a loop.
void Move2(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(2 * kTau * p);
    MoveJoint(pose, kFoeCore, 0, 0.1f * std::fabs(s), 0);
    RotateJoint(pose, kFoeCore, 0.12f * s, 0, 0.06f * s);
    Arms(pose, 0.5f * s, 0.2f);
    RotateJoint(pose, kFoeTail, 0, 0.5f * s);
}
// 4 and 13: hurt, thrown back and recovering.
void Hurt(float p, std::vector<JointPose>& pose) {
    const float hit = Track(p, {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.5f, 0.6f}, {1.0f, 0.0f}});
    MoveJoint(pose, kFoeCore, 0, 0, 0.25f * hit);
    RotateJoint(pose, kFoeCore, 0.5f * hit);
    RotateJoint(pose, kFoeHead, 0.4f * hit);
    Arms(pose, -0.8f * hit, 0.5f * hit);
}
// 5: going down, over onto its side and into the floor within the 59 frames of the death.
void Die(float p, std::vector<JointPose>& pose) {
    const float fall = Track(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 1.0f}});
    const float sink = Track(p, {{0.0f, 0.0f}, {0.45f, 0.0f}, {0.95f, 1.0f}, {1.0f, 1.0f}});
    RotateJoint(pose, kFoeRoot, 0, 0, 1.4f * fall);
    MoveJoint(pose, kFoeRoot, 0, 0.15f * fall - 0.8f * sink, 0);
    RotateJoint(pose, kFoeHead, 0.5f * fall);
    Arms(pose, 0, 1.0f * fall);
}
// 6: a grab, both arms out, closed on her and shaken.
void Grab(float p, std::vector<JointPose>& pose) {
    const float reach = Track(p, {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}});
    const float shake = 0.15f * std::sin(8 * kTau * p) * reach;
    Arms(pose, 1.5f * reach, -0.4f * reach + shake);
    RotateJoint(pose, kFoeCore, -0.25f * reach, shake);
    RotateJoint(pose, kFoeHead, -0.2f * reach);
}
// 7: a lunge with the whole body.
void Lunge(float p, std::vector<JointPose>& pose) {
    const float out = Track(p, {{0.0f, 0.0f}, {0.2f, -0.4f}, {0.33f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}});
    MoveJoint(pose, kFoeCore, 0, 0.1f * out, -0.5f * out);
    RotateJoint(pose, kFoeCore, -0.5f * out);
    Arms(pose, 1.0f * out, 0);
}
// 8: a leap (up and down again), 10 knocked away (a tumble).
void Leap(float p, std::vector<JointPose>& pose) {
    const float h = std::sin(kTau * 0.5f * Track(p, {{0.0f, 0.0f}, {0.15f, 0.0f}, {0.85f, 1.0f}, {1.0f, 1.0f}}));
    MoveJoint(pose, kFoeCore, 0, 0.6f * h, 0);
    RotateJoint(pose, kFoeCore, -0.4f * h);
    Arms(pose, 0, 1.2f * h);
}
void Tumble(float p, std::vector<JointPose>& pose) {
    RotateJoint(pose, kFoeCore, kTau * Track(p, {{0.0f, 0.0f}, {0.7f, 1.0f}, {1.0f, 1.0f}}));
    MoveJoint(pose, kFoeCore, 0, 0.4f * std::sin(kTau * 0.5f * p), 0);
}

// The timers of these kinds: 59 19 29 59 59 59 119 0 0 59 (the attack 59 for kind 31).
using M = EnemyMotionState;
constexpr StandInMotions kStreetMotions = {{
    {M::Idle, 60, Stand},
    {M::Notice, 20, Notice},
    {M::Attack, 60, Attack},
    {M::Move, 60, Move2},
    {M::HitReaction, 60, Hurt},
    {M::Death, 60, Die},
    {M::Grab, 120, Grab},
    {M::Lunge, 60, Lunge},
    {M::Leap, 120, Leap},
    {M::Landing, 60, Stand},
    {M::Counter, 60, Tumble},  // knocked away
    {kSpareMotion11, 60, Stand},
    {kSpareMotion12, 60, Move2},
    {kBossMoveMotion13, 60, Hurt},
}};
static_assert(InMotionOrder(kStreetMotions));

const RigMaterial kBlack{"", 0.05f, 0.05f, 0.05f};

// Kind 4: a hovering fluorescent tube furred with dark smudges, sparking yellow at the ends.
FoeCreature SpotOfAFluorescentLight() {
    const RigMaterial tube{"", 0.95f, 0.97f, 1.0f, 1, 0.6f, 0.65f, 0.7f};
    const RigMaterial smudge{"", 0.12f, 0.1f, 0.14f};
    const RigMaterial spark{"", 1.0f, 0.9f, 0.2f, 1, 0.9f, 0.8f, 0.1f};
    return {240.0f, 0.65f, {0, 0.65f, -0.1f}, {0.8f, 0.65f, 0}, {-0.8f, 0.65f, 0},
            {0, 0.5f, 0.1f},
            {{"tube", kFoeCore, {-0.8f, 0.55f, -0.1f}, {0.8f, 0.75f, 0.1f}, tube},
             {"smudgeMiddle", kFoeHead, {-0.3f, 0.5f, -0.14f}, {0.3f, 0.82f, 0.14f}, smudge},
             {"eyes", kFoeHead, {-0.2f, 0.66f, -0.16f}, {0.2f, 0.74f, -0.14f}, {"", 1.0f, 0.2f, 0.1f, 1, 0.8f, 0.1f, 0}},
             {"sparkLeft", kFoeLeft, {0.8f, 0.5f, -0.08f}, {0.95f, 0.8f, 0.08f}, spark},
             {"sparkRight", kFoeRight, {-0.95f, 0.5f, -0.08f}, {-0.8f, 0.8f, 0.08f}, spark},
             {"wires", kFoeTail, {-0.05f, 0.25f, -0.05f}, {0.05f, 0.55f, 0.05f}, smudge}},
            &kStreetMotions};
}

// Kind 22: a walking tree, a thick brown trunk with a hollow face, branch arms and a crown.
FoeCreature Treant() {
    const RigMaterial bark{"", 0.42f, 0.27f, 0.14f};
    const RigMaterial leaves{"", 0.18f, 0.55f, 0.16f};
    return {440.0f, 0.1f, {0, 0.55f, 0}, {0.2f, 0.6f, 0}, {-0.2f, 0.6f, 0},
            {0, 0.05f, 0},
            {{"trunk", kFoeCore, {-0.17f, 0.0f, -0.15f}, {0.17f, 0.7f, 0.15f}, bark},
             {"crown", kFoeHead, {-0.5f, 0.68f, -0.4f}, {0.5f, 1.0f, 0.4f}, leaves},
             {"face", kFoeHead, {-0.12f, 0.45f, -0.17f}, {0.12f, 0.58f, -0.15f}, kBlack},
             {"branchLeft", kFoeLeft, {0.17f, 0.52f, -0.05f}, {0.55f, 0.62f, 0.05f}, bark},
             {"branchRight", kFoeRight, {-0.55f, 0.52f, -0.05f}, {-0.17f, 0.62f, 0.05f}, bark},
             {"roots", kFoeTail, {-0.4f, 0.0f, -0.35f}, {0.4f, 0.08f, 0.35f}, {"", 0.33f, 0.2f, 0.1f}}},
            &kStreetMotions};
}

// Kind 23: a mushroom person, a wide red cap spotted white on a pale stem with stubby arms.
FoeCreature MaikoNid() {
    const RigMaterial stem{"", 0.93f, 0.86f, 0.7f};
    return {270.0f, 0.15f, {0, 0.55f, 0}, {0.22f, 0.4f, 0}, {-0.22f, 0.4f, 0},
            {0, 0.0f, 0},
            {{"stem", kFoeCore, {-0.2f, 0.05f, -0.2f}, {0.2f, 0.6f, 0.2f}, stem},
             {"cap", kFoeHead, {-0.75f, 0.58f, -0.75f}, {0.75f, 0.9f, 0.75f}, {"", 0.85f, 0.12f, 0.1f}},
             {"spots", kFoeHead, {-0.35f, 0.9f, -0.35f}, {0.35f, 0.98f, 0.35f}, {"", 1.0f, 1.0f, 0.95f}},
             {"eyes", kFoeCore, {-0.14f, 0.4f, -0.22f}, {0.14f, 0.48f, -0.2f}, kBlack},
             {"armLeft", kFoeLeft, {0.2f, 0.3f, -0.06f}, {0.42f, 0.42f, 0.06f}, stem},
             {"armRight", kFoeRight, {-0.42f, 0.3f, -0.06f}, {-0.2f, 0.42f, 0.06f}, stem},
             {"feet", kFoeTail, {-0.25f, 0.0f, -0.25f}, {0.25f, 0.06f, 0.25f}, {"", 0.6f, 0.5f, 0.35f}}},
            &kStreetMotions};
}

// Kind 25: a big caterpillar, long along the floor, pink ringed with dark purple, yellow spots
// and black jaws (a green one passed for a big green gel from the front).
FoeCreature BigWorm() {
    const RigMaterial body{"", 0.95f, 0.5f, 0.72f};
    const RigMaterial ring{"", 0.3f, 0.08f, 0.3f};
    const RigMaterial spot{"", 1.0f, 0.85f, 0.2f};
    return {150.0f, 0.5f, {0, 0.5f, -0.6f}, {0.3f, 0.4f, -0.9f}, {-0.3f, 0.4f, -0.9f},
            {0, 0.5f, 0.4f},
            {{"front", kFoeCore, {-0.45f, 0.0f, -0.7f}, {0.45f, 0.85f, 0.4f}, body},
             {"head", kFoeHead, {-0.5f, 0.05f, -1.5f}, {0.5f, 1.0f, -0.7f}, {"", 1.0f, 0.62f, 0.8f}},
             {"ringFront", kFoeCore, {-0.46f, 0.0f, -0.2f}, {0.46f, 0.87f, -0.05f}, ring},
             {"ringBack", kFoeTail, {-0.43f, 0.0f, 0.9f}, {0.43f, 0.77f, 1.05f}, ring},
             {"eyes", kFoeHead, {-0.35f, 0.65f, -1.52f}, {0.35f, 0.85f, -1.48f}, kBlack},
             {"jawLeft", kFoeLeft, {0.1f, 0.05f, -1.65f}, {0.35f, 0.3f, -1.45f}, kBlack},
             {"jawRight", kFoeRight, {-0.35f, 0.05f, -1.65f}, {-0.1f, 0.3f, -1.45f}, kBlack},
             {"back", kFoeTail, {-0.42f, 0.0f, 0.4f}, {0.42f, 0.75f, 1.55f}, body},
             {"spots", kFoeTail, {-0.2f, 0.75f, 0.5f}, {0.2f, 0.85f, 1.3f}, spot}},
            &kStreetMotions};
}

// Kind 31: a floating sheet of pale green glow with hollow eyes, trailing a wisp; half
// see-through (a white one passed for the white tube of kind 4).
FoeCreature Ghost() {
    const RigMaterial sheet{"", 0.55f, 0.95f, 0.8f, 0.7f, 0.2f, 0.45f, 0.38f};
    return {250.0f, 0.55f, {0, 0.75f, 0}, {0.35f, 0.6f, 0}, {-0.35f, 0.6f, 0},
            {0, 0.3f, 0.2f},
            {{"sheet", kFoeCore, {-0.32f, 0.3f, -0.3f}, {0.32f, 0.8f, 0.3f}, sheet},
             {"hood", kFoeHead, {-0.26f, 0.8f, -0.26f}, {0.26f, 1.0f, 0.26f}, sheet},
             {"eyes", kFoeHead, {-0.18f, 0.84f, -0.28f}, {0.18f, 0.93f, -0.26f}, kBlack},
             {"sleeveLeft", kFoeLeft, {0.32f, 0.5f, -0.08f}, {0.6f, 0.64f, 0.08f}, sheet},
             {"sleeveRight", kFoeRight, {-0.6f, 0.5f, -0.08f}, {-0.32f, 0.64f, 0.08f}, sheet},
             {"wisp", kFoeTail, {-0.12f, 0.05f, 0.0f}, {0.12f, 0.3f, 0.5f}, {"", 0.45f, 0.9f, 0.75f, 0.5f, 0.2f, 0.45f, 0.38f}}},
            &kStreetMotions};
}

// Kind 35: a water maiden, a clear blue body over a rolling wave, long sea-green hair.
FoeCreature Undine() {
    const RigMaterial water{"", 0.3f, 0.6f, 1.0f, 0.75f, 0.1f, 0.25f, 0.45f};
    return {280.0f, 0.35f, {0, 0.8f, 0}, {0.16f, 0.7f, 0}, {-0.16f, 0.7f, 0},
            {0, 0.15f, 0},
            {{"body", kFoeCore, {-0.13f, 0.35f, -0.1f}, {0.13f, 0.78f, 0.1f}, water},
             {"face", kFoeHead, {-0.1f, 0.78f, -0.1f}, {0.1f, 0.97f, 0.1f}, {"", 0.75f, 0.9f, 1.0f}},
             {"hair", kFoeHead, {-0.13f, 0.6f, 0.0f}, {0.13f, 1.0f, 0.16f}, {"", 0.1f, 0.75f, 0.65f}},
             {"armLeft", kFoeLeft, {0.13f, 0.45f, -0.04f}, {0.2f, 0.72f, 0.04f}, water},
             {"armRight", kFoeRight, {-0.2f, 0.45f, -0.04f}, {-0.13f, 0.72f, 0.04f}, water},
             {"wave", kFoeTail, {-0.4f, 0.0f, -0.4f}, {0.4f, 0.36f, 0.4f}, {"", 0.2f, 0.45f, 0.95f, 0.6f, 0.1f, 0.2f, 0.4f}}},
            &kStreetMotions};
}

}  // namespace

Rig SpotOfAFluorescentLightRig(float modelScale) { return FoeCreatureRig(SpotOfAFluorescentLight(), modelScale); }
Rig TreantRig(float modelScale) { return FoeCreatureRig(Treant(), modelScale); }
Rig MaikoNidRig(float modelScale) { return FoeCreatureRig(MaikoNid(), modelScale); }
Rig BigWormRig(float modelScale) { return FoeCreatureRig(BigWorm(), modelScale); }
Rig GhostRig(float modelScale) { return FoeCreatureRig(Ghost(), modelScale); }
Rig UndineRig(float modelScale) { return FoeCreatureRig(Undine(), modelScale); }
