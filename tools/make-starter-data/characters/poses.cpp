/*
 * Turns a phase from 0 to 1 into joint angles in radians and small joint shifts for a humanoid.
 * The joint table has to be filled in first; after that a pose procedure is handed a pose and
 * layers its changes on it through RotateJoint and MoveJoint. Those two add to what is there, so a
 * shared layer such as a crouch, a guard or a step can be combined with a pose's own angles, and
 * two layers on one joint sum up. Track supplies the values that change over the phase. No state
 * is kept between calls, so a motion can be sampled at whatever phases its writer picks.
 */
#include "make-starter-data/characters/poses.h"

#include <cmath>

// Every joint starts as -1, which RotateJoint and MoveJoint ignore, so a pose run before the table
// is set leaves the rig at rest without an error. The table is read again at each call, so it must
// still belong to the same rig while that rig's motions are sampled.
HumanoidJoints PoseJoints;

namespace {

constexpr float kTau = 6.28318531f;


const HumanoidJoints& J() { return PoseJoints; }

// Positive angles about x swing a hanging limb forward (toward -z, where the character faces)
// and lean an upright one backward.
void Breathe(float p, std::vector<JointPose>& pose, float amount = 0.03f) {
    // One full sine over the phase is zero at both ends, so a loop closes without a jump. The head
    // turns against the chest by half as much, which keeps it steadier than the body.
    RotateJoint(pose, J().chest, amount * std::sin(kTau * p));
    RotateJoint(pose, J().head, -amount * 0.5f * std::sin(kTau * p));
}

// Knees bent by `amount` (0..1), hips lowered to keep the feet on the floor.
void Crouch(std::vector<JointPose>& pose, float amount) {
    // Thigh, knee and ankle cancel out: 0.9 - 1.7 + 0.8 = 0, so the soles stay level at whatever
    // depth. Change one of the three and the others must follow. The terms are linear, so two
    // crouches in one pose act like one of their summed amount.
    RotateJoint(pose, J().lThigh, 0.9f * amount);
    RotateJoint(pose, J().rThigh, 0.9f * amount);
    RotateJoint(pose, J().lKnee, -1.7f * amount);
    RotateJoint(pose, J().rKnee, -1.7f * amount);
    RotateJoint(pose, J().lAnkle, 0.8f * amount);
    RotateJoint(pose, J().rAnkle, 0.8f * amount);
    RotateJoint(pose, J().spine, -0.3f * amount);
    MoveJoint(pose, J().hips, 0, -0.7f * amount, 0);
}

// The weapon held ready in front (right arm) with the other arm at the side.
void GuardArms(std::vector<JointPose>& pose) {
    // The right arm's 0.35 and 0.6 come back as the first and last values of several strike
    // tracks, so those strikes leave and rejoin the guard without a jump in that arm. Changing
    // them here means changing them there.
    RotateJoint(pose, J().rShoulder, 0.35f);
    RotateJoint(pose, J().rElbow, 0.6f);
    RotateJoint(pose, J().lShoulder, 0.2f, 0, 0.15f);
    RotateJoint(pose, J().lElbow, 0.4f);
}

// A step into the strike by `amount` (0..1): the right foot forward, the left back, the hips
// carried forward and the body leaning after them.
void StepIn(std::vector<JointPose>& pose, float amount) {
    // Meant to be laid over a crouch. With a crouch of 0.35 and a full step the right thigh stands
    // at 0.9 * 0.35 + 0.6 = 0.915, and the hips are 0.7 * 0.35 + 0.15 = 0.395 lower and 0.6
    // further forward.
    RotateJoint(pose, J().rThigh, 0.6f * amount);
    RotateJoint(pose, J().rKnee, -0.5f * amount);
    RotateJoint(pose, J().lThigh, -0.45f * amount);
    RotateJoint(pose, J().spine, -0.25f * amount);
    MoveJoint(pose, J().hips, 0, -0.15f * amount, -0.6f * amount);
}

// One overhead stroke of the right arm through the given shoulder angles.
void Stroke(float p, std::vector<JointPose>& pose, float from, float top, float to, float twist) {
    // The wind-up peaks at phase 0.3 and the stroke lands at 0.55, on the same phases for
    // shoulder, elbow and chest so that they move as one. The arm ends at the guard angles
    // whatever `from` was; `from` sets the start alone. A negative `twist` winds the chest the
    // other way.
    RotateJoint(pose, J().rShoulder, Track(p, {{0.0f, from}, {0.3f, top}, {0.55f, to}, {1.0f, 0.35f}}));
    RotateJoint(pose, J().rElbow, Track(p, {{0.0f, 0.6f}, {0.3f, 0.3f}, {0.55f, 0.0f}, {1.0f, 0.6f}}));
    RotateJoint(pose, J().chest, 0, Track(p, {{0.0f, 0.0f}, {0.3f, twist}, {0.55f, -twist}, {1.0f, 0.0f}}));
    RotateJoint(pose, J().lShoulder, 0.3f, 0, 0.3f);
    Crouch(pose, Track(p, {{0.0f, 0.1f}, {0.55f, 0.35f}, {1.0f, 0.1f}}));
}

}  // namespace

// Finds the first point at or after p and blends from the point before it. Before the first point
// the first value holds, after the last one the last value, and an empty list gives 0. Two
// neighbouring points with equal values make a hold. Points out of phase order would pick the
// wrong pair, as the search stops at the first match.
float Track(float p, std::initializer_list<std::pair<float, float>> points) {
    const std::pair<float, float>* prev = nullptr;
    for (const auto& point : points) {
        if (p <= point.first) {
            if (!prev) return point.second;
            const float span = point.first - prev->first;
            float f = span > 0 ? (p - prev->first) / span : 1.0f;
            // Smoothstep: the speed is zero at both points, so joints settle at each of them
            // instead of turning sharply. A quarter of the way along gives 0.25 * 0.25 * 2.5 =
            // 0.156 of the change, and halfway gives exactly half.
            f = f * f * (3.0f - 2.0f * f);
            return prev->second + (point.second - prev->second) * f;
        }
        prev = &point;
    }
    return prev ? prev->second : 0.0f;
}

void PoseRelaxedIdle(float p, std::vector<JointPose>& pose) {
    Breathe(p, pose);
    RotateJoint(pose, J().lShoulder, 0.05f, 0, 0.1f);
    RotateJoint(pose, J().rShoulder, 0.05f, 0, -0.1f);
    RotateJoint(pose, J().rElbow, 0.2f);
    RotateJoint(pose, J().lElbow, 0.2f);
}

void PoseGuard(float p, std::vector<JointPose>& pose) {
    Breathe(p, pose);
    GuardArms(pose);
    Crouch(pose, 0.12f + 0.03f * std::sin(kTau * p));
}

void PoseLongIdle(float p, std::vector<JointPose>& pose) {
    PoseGuard(p, pose);
    RotateJoint(pose, J().head, 0, 0.5f * std::sin(kTau * p));
    // Half a sine over the phase: the guard's 0.35 sinks to 0.15 at the middle and is back at the
    // end, while the head looks to both sides in the same time.
    RotateJoint(pose, J().rShoulder, -0.2f * std::sin(kTau * p * 0.5f));
}

void PoseCardIdle(float p, std::vector<JointPose>& pose) {
    Breathe(p, pose);
    RotateJoint(pose, J().lShoulder, 0.8f);
    RotateJoint(pose, J().lElbow, 1.2f);
    RotateJoint(pose, J().rShoulder, 0.1f, 0, -0.2f);
    Crouch(pose, 0.1f);
}

void PoseWalk(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(kTau * p), c = std::cos(kTau * p);
    RotateJoint(pose, J().lThigh, 0.5f * s);
    RotateJoint(pose, J().rThigh, -0.5f * s);
    // 1 - c runs from 0 to 2, so the knee goes between straight and -0.7 and does not bend the
    // wrong way. The right knee uses 1 + c, half a cycle later, to match the opposite thighs.
    RotateJoint(pose, J().lKnee, -0.35f * (1.0f - c));
    RotateJoint(pose, J().rKnee, -0.35f * (1.0f + c));
    RotateJoint(pose, J().lShoulder, -0.4f * s);
    RotateJoint(pose, J().rShoulder, 0.4f * s);
    RotateJoint(pose, J().lElbow, 0.3f);
    RotateJoint(pose, J().rElbow, 0.3f);
    // The absolute value dips the hips twice a cycle, lowest when the thighs are furthest apart
    // and the legs reach less far down.
    MoveJoint(pose, J().hips, 0, -0.08f * std::fabs(s), 0);
}

void PoseRun(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(kTau * p), c = std::cos(kTau * p);
    RotateJoint(pose, J().spine, -0.3f);
    // The 0.2 shifts the swing forward: the thigh runs from -0.7 to 1.1 instead of evenly about
    // the hanging position.
    RotateJoint(pose, J().lThigh, 0.9f * s + 0.2f);
    RotateJoint(pose, J().rThigh, -0.9f * s + 0.2f);
    RotateJoint(pose, J().lKnee, -0.8f * (1.0f - c));
    RotateJoint(pose, J().rKnee, -0.8f * (1.0f + c));
    RotateJoint(pose, J().lShoulder, -0.8f * s);
    RotateJoint(pose, J().rShoulder, 0.8f * s);
    RotateJoint(pose, J().lElbow, 1.2f);
    RotateJoint(pose, J().rElbow, 1.2f);
    // Unlike the walk, the hips are highest with the legs spread, -0.03 against -0.15 as the
    // thighs pass each other, which gives the run its bounce.
    MoveJoint(pose, J().hips, 0, -0.15f + 0.12f * std::fabs(s), 0);
}

void PoseJump(float p, std::vector<JointPose>& pose) {
    // A crouch to spring from, then the legs tucked and the arms up while in the air.
    Crouch(pose, Track(p, {{0.0f, 0.2f}, {0.08f, 0.7f}, {0.16f, 0.0f}, {0.4f, 0.45f}, {1.0f, 0.3f}}));
    // The arms start slightly back and are fully up at 0.12, between the deepest crouch at 0.08
    // and the straight legs at 0.16, so the swing goes with the spring.
    const float arms = Track(p, {{0.0f, -0.3f}, {0.12f, 1.6f}, {0.5f, 1.0f}, {1.0f, 0.6f}});
    RotateJoint(pose, J().lShoulder, arms, 0, 0.3f);
    RotateJoint(pose, J().rShoulder, arms, 0, -0.3f);
}

void PoseLand(float p, std::vector<JointPose>& pose) {
    Crouch(pose, Track(p, {{0.0f, 0.8f}, {0.25f, 0.9f}, {1.0f, 0.1f}}));
    RotateJoint(pose, J().lShoulder, 0.5f, 0, 0.4f);
    RotateJoint(pose, J().rShoulder, 0.5f, 0, -0.4f);
}

void PoseAir(float p, std::vector<JointPose>& pose) {
    const float s = std::sin(kTau * p);
    RotateJoint(pose, J().lThigh, 0.5f + 0.1f * s);
    RotateJoint(pose, J().rThigh, 0.1f - 0.1f * s);
    RotateJoint(pose, J().lKnee, -0.9f);
    RotateJoint(pose, J().rKnee, -0.4f);
    RotateJoint(pose, J().lShoulder, 0.3f, 0, 0.7f + 0.1f * s);
    RotateJoint(pose, J().rShoulder, 0.3f, 0, -0.7f - 0.1f * s);
}

void PoseThrown(float p, std::vector<JointPose>& pose) {
    // One curve drives the whole body, so its parts stay in step. It ends at 0.2, not 0: the last
    // key is still bent back a little.
    const float back = Track(p, {{0.0f, 0.0f}, {0.2f, 0.7f}, {0.8f, 0.6f}, {1.0f, 0.2f}});
    RotateJoint(pose, J().spine, back);
    RotateJoint(pose, J().head, back * 0.6f);
    RotateJoint(pose, J().lThigh, back * 1.2f);
    RotateJoint(pose, J().rThigh, back * 0.8f);
    RotateJoint(pose, J().lShoulder, 1.5f * back, 0, 0.8f * back);
    RotateJoint(pose, J().rShoulder, 1.5f * back, 0, -0.8f * back);
}

// Raised over the head with the blade back, then cut down until the arm is out in front and
// the blade held level along her heading; held there, and back to the guard.
void PoseStrikeOverhead(float p, std::vector<JointPose>& pose) {
    RotateJoint(pose, J().rShoulder, Track(p, {{0.0f, 0.35f}, {0.28f, 2.7f}, {0.45f, 1.8f}, {0.75f, 1.8f}, {1.0f, 0.35f}}));
    RotateJoint(pose, J().rElbow, Track(p, {{0.0f, 0.6f}, {0.28f, 0.3f}, {0.45f, 0.0f}, {0.75f, 0.0f}, {1.0f, 0.6f}}));
    RotateJoint(pose, J().rWrist, Track(p, {{0.0f, 0.0f}, {0.28f, -0.6f}, {0.45f, -1.55f}, {0.75f, -1.55f}, {1.0f, 0.0f}}));
    RotateJoint(pose, J().chest, 0, Track(p, {{0.0f, 0.0f}, {0.28f, 0.4f}, {0.45f, -0.2f}, {1.0f, 0.0f}}));
    RotateJoint(pose, J().lShoulder, 0.3f, 0, 0.3f);
    Crouch(pose, Track(p, {{0.0f, 0.1f}, {0.45f, 0.35f}, {1.0f, 0.1f}}));
    // The step waits until the blade is at its highest at 0.28, lands with the cut at 0.45 and is
    // held as long as the arm is, up to 0.75. These phases are tied to the shoulder and wrist
    // tracks above.
    StepIn(pose, Track(p, {{0.0f, 0.0f}, {0.28f, 0.0f}, {0.45f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}}));
}
void PoseStrikeRising(float p, std::vector<JointPose>& pose) { Stroke(p, pose, 0.35f, -0.6f, 2.8f, -0.4f); }
void PoseStrikeDown(float p, std::vector<JointPose>& pose) { Stroke(p, pose, 1.0f, 3.0f, 0.0f, 0.2f); }
void PoseStrikeQuick(float p, std::vector<JointPose>& pose) { Stroke(p, pose, 0.35f, 1.8f, 0.2f, 0.3f); }

// The arm out in front with the blade held level along it, swept across by the turn of the
// chest.
void PoseStrikeHorizontal(float p, std::vector<JointPose>& pose) {
    RotateJoint(pose, J().rShoulder, Track(p, {{0.0f, 0.35f}, {0.25f, 1.8f}, {0.6f, 1.8f}, {1.0f, 0.35f}}), 0,
        Track(p, {{0.0f, 0.0f}, {0.25f, -0.6f}, {0.6f, 0.4f}, {1.0f, 0.0f}}));
    RotateJoint(pose, J().rWrist, Track(p, {{0.0f, 0.0f}, {0.25f, -1.5f}, {0.6f, -1.5f}, {1.0f, 0.0f}}));
    // The sweep lies between 0.25 and 0.6, where the chest turns from 0.9 to -0.9 while the
    // shoulder's lift and the wrist stay fixed. Those tracks share both phases; shifting one alone
    // would tilt the blade in mid-sweep.
    RotateJoint(pose, J().chest, 0, Track(p, {{0.0f, 0.0f}, {0.25f, 0.9f}, {0.6f, -0.9f}, {1.0f, 0.0f}}));
    RotateJoint(pose, J().lShoulder, 0.3f, 0, 0.5f);
    Crouch(pose, 0.25f);
    StepIn(pose, Track(p, {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}}));
}

void PoseThrust(float p, std::vector<JointPose>& pose) {
    // Negative values pull the arm back before the thrust. At -0.3 the shoulder is at -0.01 and
    // the elbow bends to 0.78; at 1 the shoulder is at 1.55, close to a quarter turn, with the
    // elbow straight.
    const float out = Track(p, {{0.0f, 0.0f}, {0.3f, -0.3f}, {0.5f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().rShoulder, 0.35f + 1.2f * out);
    RotateJoint(pose, J().rElbow, 0.6f * (1.0f - out));
    RotateJoint(pose, J().rWrist, -1.3f * out);
    RotateJoint(pose, J().chest, 0, -0.4f * out);
    Crouch(pose, 0.2f + 0.2f * out);
}

void PoseRepeatedThrust(float p, std::vector<JointPose>& pose) {
    // Three thrusts.
    const float q = std::fmod(p * 3.0f, 1.0f);
    // The remainder wraps to 0 at the very end, so the last phase is passed on as 1. For example,
    // 0.5 becomes 1.5, then 0.5: the second thrust at full reach.
    PoseThrust(p >= 1.0f ? 1.0f : q, pose);
}

void PoseWindup(float p, std::vector<JointPose>& pose) {
    // Stays at 1 from the middle on, so the motion ends wound up, with the shoulder at -0.75 and
    // the crouch at 0.6, and does not return to the guard.
    const float w = Track(p, {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}});
    RotateJoint(pose, J().rShoulder, 0.35f - 1.1f * w);
    RotateJoint(pose, J().chest, 0, 0.7f * w);
    RotateJoint(pose, J().lShoulder, 0.8f * w, 0, 0.3f);
    Crouch(pose, 0.2f + 0.4f * w);
}

void PoseCharge(float p, std::vector<JointPose>& pose) {
    // Eight shakes per motion need closely spaced keys. With just 16 even steps each key would
    // fall on a zero of the sine and the shake would vanish.
    const float shake = 0.04f * std::sin(kTau * p * 8.0f);
    RotateJoint(pose, J().rShoulder, -0.6f + shake, 0, -0.3f);
    RotateJoint(pose, J().rElbow, 0.3f);
    RotateJoint(pose, J().chest, 0, 0.6f + shake);
    RotateJoint(pose, J().lShoulder, 0.7f, 0, 0.4f);
    Crouch(pose, 0.45f);
}

void PoseSpin(float p, std::vector<JointPose>& pose) {
    RotateJoint(pose, J().rShoulder, 0.2f, 0, -1.4f);
    RotateJoint(pose, J().lShoulder, 0.2f, 0, 1.4f);
    RotateJoint(pose, J().rWrist, 0, 0, 0.2f * std::sin(kTau * p));
    Crouch(pose, 0.3f);
}

void PoseTwirl(float p, std::vector<JointPose>& pose) {
    GuardArms(pose);
    RotateJoint(pose, J().rShoulder, 0.6f);
    // A whole turn ends in the same orientation it began with, so the keys in between carry the
    // twirl. The shoulder's 0.6 adds to the guard's 0.35.
    RotateJoint(pose, J().rWrist, kTau * Track(p, {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    Crouch(pose, 0.15f);
}

void PoseBow(float p, std::vector<JointPose>& pose) {
    // The bow arm up, the string hand drawn back, held, and let go at the end.
    const float draw = Track(p, {{0.0f, 0.0f}, {0.35f, 1.0f}, {0.8f, 1.0f}, {0.85f, 0.0f}, {1.0f, 0.0f}});
    // The arms are up by 0.2, before the draw is complete at 0.35, and stay up past the release
    // between 0.8 and 0.85. They end at 0.3 of the raise, not back at rest.
    const float raise = Track(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.9f, 1.0f}, {1.0f, 0.3f}});
    RotateJoint(pose, J().chest, 0, -0.6f * raise);
    RotateJoint(pose, J().lShoulder, 1.55f * raise);
    RotateJoint(pose, J().rShoulder, 1.5f * raise, -0.5f * draw);
    RotateJoint(pose, J().rElbow, 1.9f * draw);
    Crouch(pose, 0.15f);
}

void PoseThrow(float p, std::vector<JointPose>& pose) {
    RotateJoint(pose, J().rShoulder, Track(p, {{0.0f, 0.3f}, {0.3f, -0.9f}, {0.5f, 2.0f}, {0.7f, 1.6f}, {1.0f, 0.3f}}));
    RotateJoint(pose, J().rElbow, Track(p, {{0.0f, 0.4f}, {0.3f, 1.4f}, {0.5f, 0.0f}, {1.0f, 0.4f}}));
    RotateJoint(pose, J().chest, 0, Track(p, {{0.0f, 0.0f}, {0.3f, 0.5f}, {0.5f, -0.5f}, {1.0f, 0.0f}}));
    RotateJoint(pose, J().lShoulder, 0.8f, 0, 0.2f);
    Crouch(pose, 0.2f);
}

void PoseDodgeBack(float p, std::vector<JointPose>& pose) {
    const float d = Track(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().spine, 0.5f * d);
    RotateJoint(pose, J().lShoulder, 1.0f * d, 0, 0.3f);
    RotateJoint(pose, J().rShoulder, 1.0f * d, 0, -0.3f);
    Crouch(pose, 0.2f + 0.4f * d);
}

void PoseStepLeft(float p, std::vector<JointPose>& pose) {
    const float d = Track(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().root, 0, 0, 0.3f * d);
    RotateJoint(pose, J().lThigh, 0, 0, 0.4f * d);
    RotateJoint(pose, J().rShoulder, 0.4f, 0, -0.5f * d);
    Crouch(pose, 0.3f * d);
}

// Mirror of PoseStepLeft: left and right joints trade places and the angles about z change sign.
// Keep the two in step when changing either.
void PoseStepRight(float p, std::vector<JointPose>& pose) {
    const float d = Track(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().root, 0, 0, -0.3f * d);
    RotateJoint(pose, J().rThigh, 0, 0, -0.4f * d);
    RotateJoint(pose, J().lShoulder, 0.4f, 0, 0.5f * d);
    Crouch(pose, 0.3f * d);
}

void PoseRoll(float p, std::vector<JointPose>& pose) {
    // A forward roll about the hips, tucked.
    const float turn = Track(p, {{0.0f, 0.0f}, {0.15f, 0.0f}, {0.85f, 1.0f}, {1.0f, 1.0f}});
    // The tuck is complete before the turn starts at 0.15 and opens once the turn is over at 0.85,
    // so the body goes round folded.
    const float tuck = Track(p, {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().hips, -kTau * turn);
    MoveJoint(pose, J().hips, 0, -0.9f * tuck, 0);
    RotateJoint(pose, J().lThigh, 1.6f * tuck);
    RotateJoint(pose, J().rThigh, 1.6f * tuck);
    RotateJoint(pose, J().lKnee, -2.0f * tuck);
    RotateJoint(pose, J().rKnee, -2.0f * tuck);
    RotateJoint(pose, J().spine, -0.6f * tuck);
    RotateJoint(pose, J().lShoulder, 1.2f * tuck);
    RotateJoint(pose, J().rShoulder, 1.2f * tuck);
}

void PoseRecoil(float p, std::vector<JointPose>& pose) {
    const float hit = Track(p, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.5f, 0.8f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().spine, 0.6f * hit);
    RotateJoint(pose, J().head, 0.5f * hit);
    RotateJoint(pose, J().lShoulder, 0.9f * hit, 0, 0.5f * hit);
    RotateJoint(pose, J().rShoulder, 0.9f * hit, 0, -0.5f * hit);
    Crouch(pose, 0.3f * hit);
}

void PoseFlinch(float p, std::vector<JointPose>& pose) {
    const float hit = Track(p, {{0.0f, 0.0f}, {0.15f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().spine, 0.3f * hit);
    RotateJoint(pose, J().head, 0.3f * hit);
    GuardArms(pose);
    Crouch(pose, 0.15f + 0.5f * hit);
}

void PoseDown(float p, std::vector<JointPose>& pose) {
    // The knees give, then she falls back and lies on the floor.
    const float buckle = Track(p, {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.45f, 0.2f}, {1.0f, 0.0f}});
    // The fall begins when the buckle is deepest, at 0.2. The root tips back 1.5, just short of a
    // quarter turn, and the value holds at 1, so the motion ends lying down.
    const float fall = Track(p, {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.45f, 1.0f}, {1.0f, 1.0f}});
    Crouch(pose, buckle);
    RotateJoint(pose, J().root, 1.5f * fall);
    MoveJoint(pose, J().root, 0, 0.3f * fall, 0);
    RotateJoint(pose, J().head, -0.3f * fall);
    RotateJoint(pose, J().lShoulder, 0.3f, 0, 1.0f * fall);
    RotateJoint(pose, J().rShoulder, 0.3f, 0, -1.0f * fall);
}

void PoseWish(float p, std::vector<JointPose>& pose) {
    const float up = Track(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().lShoulder, 2.8f * up, 0, 0.2f);
    RotateJoint(pose, J().rShoulder, 2.8f * up, 0, -0.2f);
    RotateJoint(pose, J().head, 0.3f * up);
    Breathe(p, pose);
}

void PoseItem(float p, std::vector<JointPose>& pose) {
    const float lift = Track(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    RotateJoint(pose, J().rShoulder, 1.0f * lift);
    RotateJoint(pose, J().rElbow, 1.9f * lift);
    RotateJoint(pose, J().head, -0.2f * lift);
    Breathe(p, pose);
}
