// The oni of the courtyard (kinds 61 and 62 share menemy\bossa\oni2016.x): a red giant with
// horns, a black mane, a tiger-striped loincloth and an iron club, 650 tall at kind 62's scale
// of 0.4 and inside its body radius of 450, on a humanoid skeleton in the heroine's layout.
//
// Motions by the state that attaches them, each one frame longer than kind 62's timer of that
// state (14 for the notice, 57 for the death, 119 for the grab and the leap, 59 otherwise): its
// strikes land 14 frames in, where its blows are timed.
#include "make-starter-data/characters/foes_rig.h"

namespace {

void Hunch(float p, std::vector<JointPose>& pose) {
    PoseGuard(p, pose);
    pose[static_cast<std::size_t>(PoseJoints.chest)].rot.x -= 0.25f;  // leaning over her
}
void Grab(float p, std::vector<JointPose>& pose) {
    PoseWish(std::min(1.0f, p * 1.5f), pose);
    pose[static_cast<std::size_t>(PoseJoints.chest)].rot.x -= 0.35f;
}

using M = EnemyMotionState;
constexpr StandInMotions kOniMotions = {{
    {M::Idle, 60, Hunch},                               // standing
    {M::Notice, 20, PoseWindup},                        // a roar with the club raised
    {M::Attack, 60, Early<PoseStrikeOverhead, 32, 60>},  // the club brought down (strike, doubled strike)
    {M::Move, 60, PoseWalk},
    {M::HitReaction, 60, PoseRecoil},
    {M::Death, 60, Early<PoseDown, 90, 60>},            // going down
    {M::Grab, 120, Grab},                               // both hands out
    {M::Lunge, 60, Early<PoseThrust, 28, 60>},          // the club thrust ahead
    {M::Leap, 120, PoseJump},
    {M::Landing, 60, PoseLand},
    {M::Counter, 60, PoseThrown},                       // knocked away
    {kSpareMotion11, 60, PoseGuard},
    {kSpareMotion12, 60, PoseGuard},
    {kBossMoveMotion13, 60, PoseRecoil},
}};
static_assert(InMotionOrder(kOniMotions));

// Its height in the world, at kind 62's scale.
constexpr float kOniHeight = 650.0f;

}  // namespace

Rig OniRig(float modelScale) {
    Rig rig;
    const FoeSkeleton s = AddFoeSkeleton(rig, 1.5f, 2.6f);
    const HumanoidJoints& j = s.j;
    const RigMaterial skin{"", 0.8f, 0.16f, 0.1f};
    const RigMaterial black{"", 0.08f, 0.06f, 0.06f};
    auto at = [&rig](int frame) { return RestAt(rig, frame); };
    AddFoeMesh(rig, "torso", skin, {CentredBox(j.chest, {0, 3.35f, 0}, {0.75f, 0.5f, 0.45f}),
                                    CentredBox(j.spine, {0, 2.75f, 0}, {0.6f, 0.3f, 0.4f})});
    AddFoeMesh(rig, "head", skin, {CentredBox(j.head, {0, 4.3f, -0.05f}, {0.36f, 0.36f, 0.34f}),
                                   LimbBox(j.neck, at(j.neck), at(j.head), 0.18f)});
    AddFoeMesh(rig, "horns", {"", 0.95f, 0.9f, 0.7f},
               {LimbBox(j.head, {0.22f, 4.62f, -0.05f}, {0.36f, 5.05f, -0.1f}, 0.07f),
                LimbBox(j.head, {-0.22f, 4.62f, -0.05f}, {-0.36f, 5.05f, -0.1f}, 0.07f)});
    AddFoeMesh(rig, "mane", black, {CentredBox(j.head, {0, 4.45f, 0.25f}, {0.42f, 0.3f, 0.15f}),
                                    CentredBox(j.chest, {0, 3.7f, 0.42f}, {0.5f, 0.25f, 0.08f})});
    AddFoeMesh(rig, "eyes", {"", 1.0f, 0.9f, 0.1f, 1, 0.9f, 0.8f, 0.1f},
               {CentredBox(j.head, {0.15f, 4.4f, -0.4f}, {0.08f, 0.05f, 0.01f}),
                CentredBox(j.head, {-0.15f, 4.4f, -0.4f}, {0.08f, 0.05f, 0.01f})});
    AddFoeMesh(rig, "tusks", {"", 1.0f, 1.0f, 0.95f},
               {CentredBox(j.head, {0.14f, 4.08f, -0.4f}, {0.04f, 0.1f, 0.03f}),
                CentredBox(j.head, {-0.14f, 4.08f, -0.4f}, {0.04f, 0.1f, 0.03f})});
    AddFoeMesh(rig, "loincloth", {"", 0.95f, 0.7f, 0.1f}, {CentredBox(j.hips, {0, 2.2f, 0}, {0.62f, 0.3f, 0.42f})});
    AddFoeMesh(rig, "stripes", black, {CentredBox(j.hips, {0.25f, 2.2f, -0.43f}, {0.06f, 0.28f, 0.01f}),
                                       CentredBox(j.hips, {-0.25f, 2.2f, -0.43f}, {0.06f, 0.28f, 0.01f}),
                                       CentredBox(j.hips, {0, 2.2f, -0.43f}, {0.05f, 0.28f, 0.01f})});
    AddFoeMesh(rig, "arms", skin, {LimbBox(j.lShoulder, at(j.lShoulder), at(j.lElbow), 0.22f),
                                   LimbBox(j.lElbow, at(j.lElbow), at(j.lWrist), 0.19f),
                                   LimbBox(j.rShoulder, at(j.rShoulder), at(j.rElbow), 0.22f),
                                   LimbBox(j.rElbow, at(j.rElbow), at(j.rWrist), 0.19f),
                                   CentredBox(j.lWrist, {at(j.lWrist).x, 2.08f, 0}, {0.16f, 0.16f, 0.16f}),
                                   CentredBox(j.rWrist, {at(j.rWrist).x, 2.08f, 0}, {0.16f, 0.16f, 0.16f})});
    AddFoeMesh(rig, "legs", skin, {LimbBox(j.lThigh, at(j.lThigh), at(j.lKnee), 0.24f),
                                   LimbBox(j.lKnee, at(j.lKnee), at(j.lAnkle), 0.2f),
                                   LimbBox(j.rThigh, at(j.rThigh), at(j.rKnee), 0.24f),
                                   LimbBox(j.rKnee, at(j.rKnee), at(j.rAnkle), 0.2f),
                                   CentredBox(j.lAnkle, {at(j.lAnkle).x, 0.1f, -0.1f}, {0.2f, 0.1f, 0.3f}),
                                   CentredBox(j.rAnkle, {at(j.rAnkle).x, 0.1f, -0.1f}, {0.2f, 0.1f, 0.3f})});
    const RigVec grip = at(s.weaponGrip), tip = at(s.weaponTip);
    AddFoeMesh(rig, "club", {"", 0.3f, 0.3f, 0.35f},
               {LimbBox(s.weaponGrip, grip, {grip.x, grip.y, grip.z - 1.0f}, 0.08f),
                LimbBox(s.weaponGrip, {grip.x, grip.y, grip.z - 1.0f}, tip, 0.2f)});
    AddFoeMesh(rig, "studs", {"", 0.75f, 0.75f, 0.8f, 1, 0.2f, 0.2f, 0.25f},
               {CentredBox(s.weaponGrip, {grip.x, grip.y, tip.z + 0.4f}, {0.24f, 0.05f, 0.05f}),
                CentredBox(s.weaponGrip, {grip.x, grip.y, tip.z + 0.9f}, {0.05f, 0.24f, 0.05f})});
    AddFoeMesh(rig, "bracelets", {"", 0.9f, 0.75f, 0.2f},
               {CentredBox(j.lElbow, {at(j.lWrist).x, 2.35f, 0}, {0.22f, 0.06f, 0.22f}),
                CentredBox(j.rElbow, {at(j.rWrist).x, 2.35f, 0}, {0.22f, 0.06f, 0.22f})});
    PoseJoints = j;
    rig.motions = RigMotionsOf(kOniMotions);
    rig.unit = kOniHeight / kFoeSkeletonHeight / modelScale;
    return rig;
}
