#pragma once
// Pose procedures shared by the humanoid stand-ins. They address the limb frames through a
// table of frame numbers set by the character being written (see HumanoidJoints).
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "make-starter-data/characters/rig.h"

// The limb frames of a humanoid rig, by number (-1: the rig has no such frame).
struct HumanoidJoints {
    int root = -1, hips = -1, spine = -1, chest = -1, neck = -1, head = -1;
    int lShoulder = -1, lElbow = -1, lWrist = -1, rShoulder = -1, rElbow = -1, rWrist = -1;
    int lThigh = -1, lKnee = -1, lAnkle = -1, rThigh = -1, rKnee = -1, rAnkle = -1;
};
// The joints the pose procedures below move; set before a rig's motions are written.
extern HumanoidJoints PoseJoints;

// A pose made for `frames` frames played over the first `frames` of a motion `length` long,
// then held where it ends.
template <PoseProcedure pose, int frames, int length>
void Early(float p, std::vector<JointPose>& out) {
    pose(std::min(1.0f, p * static_cast<float>(length) / static_cast<float>(frames)), out);
}

// Piecewise linear value at phase p through (phase, value) points in phase order, eased.
float Track(float p, std::initializer_list<std::pair<float, float>> points);

// The poses (phase 0..1). Looping ones end where they start.
void PoseRelaxedIdle(float p, std::vector<JointPose>& pose);
void PoseGuard(float p, std::vector<JointPose>& pose);
void PoseLongIdle(float p, std::vector<JointPose>& pose);
void PoseCardIdle(float p, std::vector<JointPose>& pose);
void PoseWalk(float p, std::vector<JointPose>& pose);
void PoseRun(float p, std::vector<JointPose>& pose);
void PoseJump(float p, std::vector<JointPose>& pose);
void PoseLand(float p, std::vector<JointPose>& pose);
void PoseAir(float p, std::vector<JointPose>& pose);
void PoseThrown(float p, std::vector<JointPose>& pose);
void PoseStrikeOverhead(float p, std::vector<JointPose>& pose);
void PoseStrikeRising(float p, std::vector<JointPose>& pose);
void PoseStrikeHorizontal(float p, std::vector<JointPose>& pose);
void PoseStrikeDown(float p, std::vector<JointPose>& pose);
void PoseStrikeQuick(float p, std::vector<JointPose>& pose);
void PoseThrust(float p, std::vector<JointPose>& pose);
void PoseRepeatedThrust(float p, std::vector<JointPose>& pose);
void PoseWindup(float p, std::vector<JointPose>& pose);
void PoseCharge(float p, std::vector<JointPose>& pose);
void PoseSpin(float p, std::vector<JointPose>& pose);
void PoseTwirl(float p, std::vector<JointPose>& pose);
void PoseBow(float p, std::vector<JointPose>& pose);
void PoseThrow(float p, std::vector<JointPose>& pose);
void PoseDodgeBack(float p, std::vector<JointPose>& pose);
void PoseStepLeft(float p, std::vector<JointPose>& pose);
void PoseStepRight(float p, std::vector<JointPose>& pose);
void PoseRoll(float p, std::vector<JointPose>& pose);
void PoseRecoil(float p, std::vector<JointPose>& pose);
void PoseFlinch(float p, std::vector<JointPose>& pose);
void PoseDown(float p, std::vector<JointPose>& pose);
void PoseWish(float p, std::vector<JointPose>& pose);
void PoseItem(float p, std::vector<JointPose>& pose);
