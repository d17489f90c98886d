/*
 * Turns a phase p, running from 0 to 1, into joint angles for a humanoid, one function per motion.
 * A pose function evaluates Track curves or sines at p and adds the results to the pose through
 * Rot and Move, so helpers such as Crouch, GuardArms and Breathe can be layered in any order.
 * Because everything is added, the caller must hand in a pose that already holds its starting
 * values, and using the same vector twice doubles the motion. Joint indices come from the shared
 * PoseJoints, which has to match the skeleton in use before a pose is built.
 */
#include "make-starter-data/characters_poses.h"

#include <cmath>

// Shared by the pose functions here and read again at each use, so changing it redirects later
// poses to another skeleton. An index outside the pose vector is skipped, which lets a skeleton do
// without a joint.
HumanoidJoints PoseJoints;

namespace {

constexpr float kTau = 6.28318531f;

// Adds radians to the joint's angles instead of setting them. PoseTwirl relies on this: 0.35 from
// GuardArms plus its own 0.6 leaves the right shoulder at 0.95. The negative test comes first so
// the index is not used for a joint the skeleton lacks.
void Rot(std::vector<JointPose>& pose, int frame, float x, float y = 0, float z = 0) {
    if (frame < 0 || frame >= static_cast<int>(pose.size())) return;
    pose[frame].rot.x += x;
    pose[frame].rot.y += y;
    pose[frame].rot.z += z;
}
// Offsets add up in the same way, so a crouch and a step can both shift the hips.
void Move(std::vector<JointPose>& pose, int frame, float x, float y, float z) {
    if (frame < 0 || frame >= static_cast<int>(pose.size())) return;
    pose[frame].move.x += x;
    pose[frame].move.y += y;
    pose[frame].move.z += z;
}

const HumanoidJoints& J() { return PoseJoints; }

// Positive angles about x swing a hanging limb forward (toward -z, where the character faces)
// and lean an upright one backward.
void Breathe(float p, std::vector<JointPose>& pose, float amount = 0.03f) {
    // A whole sine cycle, so p = 0 and p = 1 give the same pose and the loop has no seam. The head
    // turns back by half the chest's angle: at p = 0.25 the chest has 0.03 and the head -0.015.
    Rot(pose, J().chest, amount * std::sin(kTau * p));
    Rot(pose, J().head, -amount * 0.5f * std::sin(kTau * p));
}

// Knees bent by `amount` (0..1), hips lowered to keep the feet on the floor.
void Crouch(std::vector<JointPose>& pose, float amount) {
    // Thigh, knee and ankle cancel out (0.9 - 1.7 + 0.8 = 0), so the foot keeps its pitch at any
    // amount. Change one factor and the others must follow, as must the hip drop below.
    Rot(pose, J().lThigh, 0.9f * amount);
    Rot(pose, J().rThigh, 0.9f * amount);
    Rot(pose, J().lKnee, -1.7f * amount);
    Rot(pose, J().rKnee, -1.7f * amount);
    Rot(pose, J().lAnkle, 0.8f * amount);
    Rot(pose, J().rAnkle, 0.8f * amount);
    Rot(pose, J().spine, -0.3f * amount);
    Move(pose, J().hips, 0, -0.7f * amount, 0);
}

// The weapon held ready in front (right arm) with the other arm at the side.
void GuardArms(std::vector<JointPose>& pose) {
    // The strokes below end on these same right arm angles, 0.35 and 0.6, so that they run back
    // into the guard without a jump. Change them together.
    Rot(pose, J().rShoulder, 0.35f);
    Rot(pose, J().rElbow, 0.6f);
    Rot(pose, J().lShoulder, 0.2f, 0, 0.15f);
    Rot(pose, J().lElbow, 0.4f);
}

// A step into the strike by `amount` (0..1): the right foot forward, the left back, the hips
// carried forward and the body leaning after them.
void StepIn(std::vector<JointPose>& pose, float amount) {
    Rot(pose, J().rThigh, 0.6f * amount);
    Rot(pose, J().rKnee, -0.5f * amount);
    Rot(pose, J().lThigh, -0.45f * amount);
    Rot(pose, J().spine, -0.25f * amount);
    // Forward is -z, hence the negative last value. This adds to the drop Crouch has already given
    // the hips.
    Move(pose, J().hips, 0, -0.15f * amount, -0.6f * amount);
}

// One overhead stroke of the right arm through the given shoulder angles.
void Stroke(float p, std::vector<JointPose>& pose, float from, float top, float to, float twist) {
    // Three phases share the key times 0.3 and 0.55: wind up to `top`, cut to `to`, then return to
    // the guard. The elbow straightens and the chest swings from `twist` to -`twist` over the same
    // cut, so moving a key time in one track means moving it in the others.
    Rot(pose, J().rShoulder, Track(p, {{0.0f, from}, {0.3f, top}, {0.55f, to}, {1.0f, 0.35f}}));
    Rot(pose, J().rElbow, Track(p, {{0.0f, 0.6f}, {0.3f, 0.3f}, {0.55f, 0.0f}, {1.0f, 0.6f}}));
    Rot(pose, J().chest, 0, Track(p, {{0.0f, 0.0f}, {0.3f, twist}, {0.55f, -twist}, {1.0f, 0.0f}}));
    Rot(pose, J().lShoulder, 0.3f, 0, 0.3f);
    Crouch(pose, Track(p, {{0.0f, 0.1f}, {0.55f, 0.35f}, {1.0f, 0.1f}}));
}

}  // namespace

// Value at p of a curve through (time, value) keys, which must be listed in ascending time. The
// loop stops at the first key at or after p and blends from the one before it. Ahead of the first
// key the first value holds.
float Track(float p, std::initializer_list<std::pair<float, float>> points) {
    const std::pair<float, float>* prev = nullptr;
    for (const auto& point : points) {
        if (p <= point.first) {
            if (!prev) return point.second;
            const float span = point.first - prev->first;
            float f = span > 0 ? (p - prev->first) / span : 1.0f;
            // Eases in and out, so the motion slows to rest at each key. Between {0, 0} and {0.3,
            // 1}, p = 0.075 gives f = 0.25, which becomes about 0.156, while p = 0.15 stays at
            // 0.5.
            f = f * f * (3.0f - 2.0f * f);
            return prev->second + (point.second - prev->second) * f;
        }
        prev = &point;
    }
    // Past the last key its value holds; an empty list gives 0.
    return prev ? prev->second : 0.0f;
}

void PoseRelaxedIdle(float p, std::vector<JointPose>& pose) {
    Breathe(p, pose);
    Rot(pose, J().lShoulder, 0.05f, 0, 0.1f);
    Rot(pose, J().rShoulder, 0.05f, 0, -0.1f);
    Rot(pose, J().rElbow, 0.2f);
    Rot(pose, J().lElbow, 0.2f);
}

void PoseGuard(float p, std::vector<JointPose>& pose) {
    Breathe(p, pose);
    GuardArms(pose);
    // The crouch sways between 0.09 and 0.15 in step with the breathing.
    Crouch(pose, 0.12f + 0.03f * std::sin(kTau * p));
}

void PoseLongIdle(float p, std::vector<JointPose>& pose) {
    PoseGuard(p, pose);
    Rot(pose, J().head, 0, 0.5f * std::sin(kTau * p));
    // Half a sine cycle: the arm goes from 0 to -0.2 at p = 0.5 and back to 0, so the loop still
    // closes although the head makes a full swing left and right.
    Rot(pose, J().rShoulder, -0.2f * std::sin(kTau * p * 0.5f));
}

void PoseCardIdle(float p, std::vector<JointPose>& pose) {
    Breathe(p, pose);
    Rot(pose, J().lShoulder, 0.8f);
    Rot(pose, J().lElbow, 1.2f);
    Rot(pose, J().rShoulder, 0.1f, 0, -0.2f);
    Crouch(pose, 0.1f);
}

void PoseWalk(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(kTau * p), c = std::cos(kTau * p);
    Rot(pose, J().lThigh, 0.5f * s);
    Rot(pose, J().rThigh, -0.5f * s);
    // The knees bend in turn and never past straight: at p = 0 the left is at 0 and the right at
    // -0.7, at p = 0.5 the other way round. The arms below swing against the leg of their own
    // side.
    Rot(pose, J().lKnee, -0.35f * (1.0f - c));
    Rot(pose, J().rKnee, -0.35f * (1.0f + c));
    Rot(pose, J().lShoulder, -0.4f * s);
    Rot(pose, J().rShoulder, 0.4f * s);
    Rot(pose, J().lElbow, 0.3f);
    Rot(pose, J().rElbow, 0.3f);
    // The absolute value gives two dips a cycle, one per step. The hips are lowest, at -0.08, when
    // the legs are widest apart at p = 0.25 and 0.75.
    Move(pose, J().hips, 0, -0.08f * std::fabs(s), 0);
}

void PoseRun(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(kTau * p), c = std::cos(kTau * p);
    Rot(pose, J().spine, -0.3f);
    // The 0.2 offset shifts the swing forward, to between -0.7 and 1.1.
    Rot(pose, J().lThigh, 0.9f * s + 0.2f);
    Rot(pose, J().rThigh, -0.9f * s + 0.2f);
    Rot(pose, J().lKnee, -0.8f * (1.0f - c));
    Rot(pose, J().rKnee, -0.8f * (1.0f + c));
    Rot(pose, J().lShoulder, -0.8f * s);
    Rot(pose, J().rShoulder, 0.8f * s);
    Rot(pose, J().lElbow, 1.2f);
    Rot(pose, J().rElbow, 1.2f);
    // Unlike in the walk, the hips are highest at the widest stride: they move between -0.15 and
    // -0.03.
    Move(pose, J().hips, 0, -0.15f + 0.12f * std::fabs(s), 0);
}

void PoseJump(float p, std::vector<JointPose>& pose) {
    // A crouch to spring from, then the legs tucked and the arms up while in the air.
    Crouch(pose, Track(p, {{0.0f, 0.2f}, {0.08f, 0.7f}, {0.16f, 0.0f}, {0.4f, 0.45f}, {1.0f, 0.3f}}));
    // The arms start slightly back and are flung up while the legs straighten from the crouch.
    // Neither track returns to 0, so the last frame is still an airborne pose.
    const float arms = Track(p, {{0.0f, -0.3f}, {0.12f, 1.6f}, {0.5f, 1.0f}, {1.0f, 0.6f}});
    Rot(pose, J().lShoulder, arms, 0, 0.3f);
    Rot(pose, J().rShoulder, arms, 0, -0.3f);
}

void PoseLand(float p, std::vector<JointPose>& pose) {
    Crouch(pose, Track(p, {{0.0f, 0.8f}, {0.25f, 0.9f}, {1.0f, 0.1f}}));
    Rot(pose, J().lShoulder, 0.5f, 0, 0.4f);
    Rot(pose, J().rShoulder, 0.5f, 0, -0.4f);
}

void PoseAir(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(kTau * p);
    Rot(pose, J().lThigh, 0.5f + 0.1f * s);
    Rot(pose, J().rThigh, 0.1f - 0.1f * s);
    Rot(pose, J().lKnee, -0.9f);
    Rot(pose, J().rKnee, -0.4f);
    Rot(pose, J().lShoulder, 0.3f, 0, 0.7f + 0.1f * s);
    Rot(pose, J().rShoulder, 0.3f, 0, -0.7f - 0.1f * s);
}

void PoseThrown(float p, std::vector<JointPose>& pose) {
    // One curve drives the whole body, each joint scaled from it. It ends at 0.2, so the body is
    // still bent back at p = 1.
    const float back = Track(p, {{0.0f, 0.0f}, {0.2f, 0.7f}, {0.8f, 0.6f}, {1.0f, 0.2f}});
    Rot(pose, J().spine, back);
    Rot(pose, J().head, back * 0.6f);
    Rot(pose, J().lThigh, back * 1.2f);
    Rot(pose, J().rThigh, back * 0.8f);
    Rot(pose, J().lShoulder, 1.5f * back, 0, 0.8f * back);
    Rot(pose, J().rShoulder, 1.5f * back, 0, -0.8f * back);
}

// Raised over the head with the blade back, then cut down until the arm is out in front and
// the blade held level along her heading; held there, and back to the guard.
void PoseStrikeOverhead(float p, std::vector<JointPose>& pose) {
    // Equal keys at 0.45 and 0.75 freeze the arm there for three tenths of the motion. The wrist
    // and the step below use the same two times, so the blade and the body hold together with it.
    Rot(pose, J().rShoulder, Track(p, {{0.0f, 0.35f}, {0.28f, 2.7f}, {0.45f, 1.8f}, {0.75f, 1.8f}, {1.0f, 0.35f}}));
    Rot(pose, J().rElbow, Track(p, {{0.0f, 0.6f}, {0.28f, 0.3f}, {0.45f, 0.0f}, {0.75f, 0.0f}, {1.0f, 0.6f}}));
    Rot(pose, J().rWrist, Track(p, {{0.0f, 0.0f}, {0.28f, -0.6f}, {0.45f, -1.55f}, {0.75f, -1.55f}, {1.0f, 0.0f}}));
    Rot(pose, J().chest, 0, Track(p, {{0.0f, 0.0f}, {0.28f, 0.4f}, {0.45f, -0.2f}, {1.0f, 0.0f}}));
    Rot(pose, J().lShoulder, 0.3f, 0, 0.3f);
    Crouch(pose, Track(p, {{0.0f, 0.1f}, {0.45f, 0.35f}, {1.0f, 0.1f}}));
    // Stays at 0 until 0.28, so the body moves forward with the cut and not during the raise.
    StepIn(pose, Track(p, {{0.0f, 0.0f}, {0.28f, 0.0f}, {0.45f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}}));
}
// The top angle is negative here, so the arm first goes behind the body and then sweeps up to 2.8;
// the twist is negative too, turning the chest the other way.
void PoseStrikeRising(float p, std::vector<JointPose>& pose) { Stroke(p, pose, 0.35f, -0.6f, 2.8f, -0.4f); }
// Starts from 1.0 instead of the guard's 0.35, with the arm already lifted.
void PoseStrikeDown(float p, std::vector<JointPose>& pose) { Stroke(p, pose, 1.0f, 3.0f, 0.0f, 0.2f); }
void PoseStrikeQuick(float p, std::vector<JointPose>& pose) { Stroke(p, pose, 0.35f, 1.8f, 0.2f, 0.3f); }

// The arm out in front with the blade held level along it, swept across by the turn of the
// chest.
void PoseStrikeHorizontal(float p, std::vector<JointPose>& pose) {
    Rot(pose, J().rShoulder, Track(p, {{0.0f, 0.35f}, {0.25f, 1.8f}, {0.6f, 1.8f}, {1.0f, 0.35f}}), 0,
        Track(p, {{0.0f, 0.0f}, {0.25f, -0.6f}, {0.6f, 0.4f}, {1.0f, 0.0f}}));
    Rot(pose, J().rWrist, Track(p, {{0.0f, 0.0f}, {0.25f, -1.5f}, {0.6f, -1.5f}, {1.0f, 0.0f}}));
    // The chest carries the sweep, turning from 0.9 to -0.9 between 0.25 and 0.6, while the
    // shoulder and wrist hold their x angles over the same span.
    Rot(pose, J().chest, 0, Track(p, {{0.0f, 0.0f}, {0.25f, 0.9f}, {0.6f, -0.9f}, {1.0f, 0.0f}}));
    Rot(pose, J().lShoulder, 0.3f, 0, 0.5f);
    Crouch(pose, 0.25f);
    StepIn(pose, Track(p, {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}}));
}

void PoseThrust(float p, std::vector<JointPose>& pose) {
    // The negative key pulls the arm back before the thrust. At p = 0.3 the shoulder is at -0.01
    // and the elbow bent to 0.78; at p = 0.5 they reach 1.55 and 0, with the wrist at -1.3.
    const float out = Track(p, {{0.0f, 0.0f}, {0.3f, -0.3f}, {0.5f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}});
    Rot(pose, J().rShoulder, 0.35f + 1.2f * out);
    Rot(pose, J().rElbow, 0.6f * (1.0f - out));
    Rot(pose, J().rWrist, -1.3f * out);
    Rot(pose, J().chest, 0, -0.4f * out);
    Crouch(pose, 0.2f + 0.2f * out);
}

void PoseRepeatedThrust(float p, std::vector<JointPose>& pose) {
    // Three thrusts.
    const float q = std::fmod(p * 3.0f, 1.0f);
    // At p = 1 the remainder wraps to 0, the start of another thrust, so the phase is pinned to
    // the end instead.
    PoseThrust(p >= 1.0f ? 1.0f : q, pose);
}

void PoseWindup(float p, std::vector<JointPose>& pose) {
    // Reaches the full windup at half time and keeps it to the end, with no return to the guard.
    const float w = Track(p, {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}});
    Rot(pose, J().rShoulder, 0.35f - 1.1f * w);
    Rot(pose, J().chest, 0, 0.7f * w);
    Rot(pose, J().lShoulder, 0.8f * w, 0, 0.3f);
    Crouch(pose, 0.2f + 0.4f * w);
}

void PoseCharge(float p, std::vector<JointPose>& pose) {
    // Eight whole cycles, so the trembling also joins up when the pose loops.
    const float shake = 0.04f * std::sin(kTau * p * 8.0f);
    Rot(pose, J().rShoulder, -0.6f + shake, 0, -0.3f);
    Rot(pose, J().rElbow, 0.3f);
    Rot(pose, J().chest, 0, 0.6f + shake);
    Rot(pose, J().lShoulder, 0.7f, 0, 0.4f);
    Crouch(pose, 0.45f);
}

void PoseSpin(float p, std::vector<JointPose>& pose) {
    Rot(pose, J().rShoulder, 0.2f, 0, -1.4f);
    Rot(pose, J().lShoulder, 0.2f, 0, 1.4f);
    Rot(pose, J().rWrist, 0, 0, 0.2f * std::sin(kTau * p));
    Crouch(pose, 0.3f);
}

void PoseTwirl(float p, std::vector<JointPose>& pose) {
    GuardArms(pose);
    Rot(pose, J().rShoulder, 0.6f);
    // One full turn, so the wrist ends where it began. Track eases it, making the turn fastest at
    // p = 0.5.
    Rot(pose, J().rWrist, kTau * Track(p, {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    Crouch(pose, 0.15f);
}

void PoseBow(float p, std::vector<JointPose>& pose) {
    // The bow arm up, the string hand drawn back, held, and let go at the end.
    const float draw = Track(p, {{0.0f, 0.0f}, {0.35f, 1.0f}, {0.8f, 1.0f}, {0.85f, 0.0f}, {1.0f, 0.0f}});
    const float raise = Track(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.9f, 1.0f}, {1.0f, 0.3f}});
    Rot(pose, J().chest, 0, -0.6f * raise);
    Rot(pose, J().lShoulder, 1.55f * raise);
    Rot(pose, J().rShoulder, 1.5f * raise, -0.5f * draw);
    Rot(pose, J().rElbow, 1.9f * draw);
    Crouch(pose, 0.15f);
}

void PoseThrow(float p, std::vector<JointPose>& pose) {
    // The arm goes back with the elbow bent to 1.4, then whips forward and straightens by 0.5 as
    // the chest turns through.
    Rot(pose, J().rShoulder, Track(p, {{0.0f, 0.3f}, {0.3f, -0.9f}, {0.5f, 2.0f}, {0.7f, 1.6f}, {1.0f, 0.3f}}));
    Rot(pose, J().rElbow, Track(p, {{0.0f, 0.4f}, {0.3f, 1.4f}, {0.5f, 0.0f}, {1.0f, 0.4f}}));
    Rot(pose, J().chest, 0, Track(p, {{0.0f, 0.0f}, {0.3f, 0.5f}, {0.5f, -0.5f}, {1.0f, 0.0f}}));
    Rot(pose, J().lShoulder, 0.8f, 0, 0.2f);
    Crouch(pose, 0.2f);
}

void PoseDodgeBack(float p, std::vector<JointPose>& pose) {
    const float d = Track(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    Rot(pose, J().spine, 0.5f * d);
    Rot(pose, J().lShoulder, 1.0f * d, 0, 0.3f);
    Rot(pose, J().rShoulder, 1.0f * d, 0, -0.3f);
    Crouch(pose, 0.2f + 0.4f * d);
}

void PoseStepLeft(float p, std::vector<JointPose>& pose) {
    const float d = Track(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    // PoseStepRight is the mirror of this: sides swapped and z angles negated. Change both
    // together.
    Rot(pose, J().root, 0, 0, 0.3f * d);
    Rot(pose, J().lThigh, 0, 0, 0.4f * d);
    Rot(pose, J().rShoulder, 0.4f, 0, -0.5f * d);
    Crouch(pose, 0.3f * d);
}

void PoseStepRight(float p, std::vector<JointPose>& pose) {
    const float d = Track(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    Rot(pose, J().root, 0, 0, -0.3f * d);
    Rot(pose, J().rThigh, 0, 0, -0.4f * d);
    Rot(pose, J().lShoulder, 0.4f, 0, 0.5f * d);
    Crouch(pose, 0.3f * d);
}

void PoseRoll(float p, std::vector<JointPose>& pose) {
    // A forward roll about the hips, tucked.
    const float turn = Track(p, {{0.0f, 0.0f}, {0.15f, 0.0f}, {0.85f, 1.0f}, {1.0f, 1.0f}});
    const float tuck = Track(p, {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}});
    // Negative about x tips an upright body forward; a full circle brings it back upright.
    Rot(pose, J().hips, -kTau * turn);
    Move(pose, J().hips, 0, -0.9f * tuck, 0);
    Rot(pose, J().lThigh, 1.6f * tuck);
    Rot(pose, J().rThigh, 1.6f * tuck);
    Rot(pose, J().lKnee, -2.0f * tuck);
    Rot(pose, J().rKnee, -2.0f * tuck);
    Rot(pose, J().spine, -0.6f * tuck);
    Rot(pose, J().lShoulder, 1.2f * tuck);
    Rot(pose, J().rShoulder, 1.2f * tuck);
}

void PoseRecoil(float p, std::vector<JointPose>& pose) {
    // Peaks early, at 0.12, and still has 0.8 of its strength halfway through.
    const float hit = Track(p, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.5f, 0.8f}, {1.0f, 0.0f}});
    Rot(pose, J().spine, 0.6f * hit);
    Rot(pose, J().head, 0.5f * hit);
    Rot(pose, J().lShoulder, 0.9f * hit, 0, 0.5f * hit);
    Rot(pose, J().rShoulder, 0.9f * hit, 0, -0.5f * hit);
    Crouch(pose, 0.3f * hit);
}

void PoseFlinch(float p, std::vector<JointPose>& pose) {
    const float hit = Track(p, {{0.0f, 0.0f}, {0.15f, 1.0f}, {1.0f, 0.0f}});
    Rot(pose, J().spine, 0.3f * hit);
    Rot(pose, J().head, 0.3f * hit);
    GuardArms(pose);
    // Settles into a slight crouch with the arms on guard, so the flinch runs on into a guard
    // stance.
    Crouch(pose, 0.15f + 0.5f * hit);
}

void PoseDown(float p, std::vector<JointPose>& pose) {
    // The knees give, then she falls back and lies on the floor.
    const float buckle = Track(p, {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.45f, 0.2f}, {1.0f, 0.0f}});
    // The fall begins when the knees are at their weakest, at 0.2, and stays at 1, so the last
    // frame leaves the body lying.
    const float fall = Track(p, {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.45f, 1.0f}, {1.0f, 1.0f}});
    Crouch(pose, buckle);
    // 1.5 is just short of a quarter turn (1.571), backward. It turns the root, so the whole body
    // goes with it.
    Rot(pose, J().root, 1.5f * fall);
    Move(pose, J().root, 0, 0.3f * fall, 0);
    Rot(pose, J().head, -0.3f * fall);
    Rot(pose, J().lShoulder, 0.3f, 0, 1.0f * fall);
    Rot(pose, J().rShoulder, 0.3f, 0, -1.0f * fall);
}

void PoseWish(float p, std::vector<JointPose>& pose) {
    const float up = Track(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}});
    Rot(pose, J().lShoulder, 2.8f * up, 0, 0.2f);
    Rot(pose, J().rShoulder, 2.8f * up, 0, -0.2f);
    Rot(pose, J().head, 0.3f * up);
    // Adds to the head angle set above rather than replacing it.
    Breathe(p, pose);
}

void PoseItem(float p, std::vector<JointPose>& pose) {
    const float lift = Track(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    Rot(pose, J().rShoulder, 1.0f * lift);
    Rot(pose, J().rElbow, 1.9f * lift);
    Rot(pose, J().head, -0.2f * lift);
    Breathe(p, pose);
}
