// Yoya the onmyoji (kind 125, menemy\mob\yoya.x, read in place of yoya.mv1 at scale 40): a
// slight figure in a white hunting robe and purple trousers under a tall black hat, paper
// charms at her hands, 190 tall like the heroine, on a humanoid skeleton in the heroine's
// layout. The spawn makes meshes 5 (the wide sleeves) and 8 (the hat's ribbon) two-sided and
// gives materials 0 (the robe) and 1 (the charms) a pale glow, so meshes 0 to 9 hold those.
#include "make-starter-data/characters/foes_rig.h"

namespace {

using M = EnemyMotionState;
constexpr StandInMotions kYoyaMotions = {{
    {M::Idle, 80, PoseRelaxedIdle},
    {M::Notice, 20, PoseFlinch},
    {M::Attack, 60, PoseThrow},
    {M::Move, 60, PoseWalk},
    {M::HitReaction, 60, PoseRecoil},
    {M::Death, 60, PoseDown},
    {M::Grab, 120, PoseWish},
    {M::Lunge, 60, PoseCardIdle},
    {M::Leap, 120, PoseJump},
    {M::Landing, 60, PoseLand},
    {M::Counter, 60, PoseThrown},
    {kSpareMotion11, 60, PoseCardIdle},
    {kSpareMotion12, 60, PoseItem},
    {kBossMoveMotion13, 60, PoseRecoil},
}};
static_assert(InMotionOrder(kYoyaMotions));

// Her height in the world: the heroine's.
constexpr float kYoyaHeight = 190.0f;

}  // namespace

Rig YoyaRig(float modelScale) {
    Rig rig;
    const FoeSkeleton s = AddFoeSkeleton(rig, 0.95f, 0.3f);
    const HumanoidJoints& j = s.j;
    auto at = [&rig](int frame) { return RestAt(rig, frame); };
    const RigMaterial skin{"", 1.0f, 0.88f, 0.78f};
    const RigMaterial black{"", 0.06f, 0.05f, 0.08f};
    AddFoeMesh(rig, "robe", {"", 0.95f, 0.95f, 0.97f},  // 0
               {CentredBox(j.chest, {0, 3.4f, 0}, {0.45f, 0.38f, 0.28f}),
                CentredBox(j.spine, {0, 2.75f, 0}, {0.42f, 0.32f, 0.28f}),
                CentredBox(j.hips, {0, 2.05f, 0.05f}, {0.46f, 0.3f, 0.32f})});
    AddFoeMesh(rig, "charms", {"", 1.0f, 0.95f, 0.75f},  // 1
               {CentredBox(s.weaponGrip, {at(s.weaponGrip).x, 2.0f, -0.15f}, {0.12f, 0.22f, 0.01f}),
                CentredBox(j.lWrist, {at(j.lWrist).x, 2.0f, -0.15f}, {0.12f, 0.22f, 0.01f})});
    AddFoeMesh(rig, "trousers", {"", 0.45f, 0.2f, 0.55f},  // 2
               {LimbBox(j.lThigh, at(j.lThigh), at(j.lKnee), 0.2f), LimbBox(j.lKnee, at(j.lKnee), at(j.lAnkle), 0.2f),
                LimbBox(j.rThigh, at(j.rThigh), at(j.rKnee), 0.2f), LimbBox(j.rKnee, at(j.rKnee), at(j.rAnkle), 0.2f)});
    AddFoeMesh(rig, "face", skin,  // 3
               {CentredBox(j.head, {0, 4.25f, 0}, {0.26f, 0.28f, 0.26f}), LimbBox(j.neck, at(j.neck), at(j.head), 0.09f)});
    AddFoeMesh(rig, "hat", black, {CentredBox(j.head, {0, 4.85f, 0.05f}, {0.2f, 0.38f, 0.2f})});  // 4
    AddFoeMesh(rig, "sleeves", {"", 0.85f, 0.82f, 0.95f},  // 5
               {LimbBox(j.lShoulder, at(j.lShoulder), at(j.lElbow), 0.2f),
                CentredBox(j.lElbow, {at(j.lElbow).x + 0.05f, 2.55f, 0}, {0.08f, 0.4f, 0.3f}),
                LimbBox(j.rShoulder, at(j.rShoulder), at(j.rElbow), 0.2f),
                CentredBox(j.rElbow, {at(j.rElbow).x - 0.05f, 2.55f, 0}, {0.08f, 0.4f, 0.3f})});
    AddFoeMesh(rig, "hair", black, {CentredBox(j.head, {0, 4.05f, 0.24f}, {0.28f, 0.4f, 0.06f})});  // 6
    AddFoeMesh(rig, "hands", skin,  // 7
               {LimbBox(j.lElbow, at(j.lElbow), at(j.lWrist), 0.08f), LimbBox(j.rElbow, at(j.rElbow), at(j.rWrist), 0.08f),
                CentredBox(j.lWrist, {at(j.lWrist).x, 2.1f, 0}, {0.07f, 0.1f, 0.09f}),
                CentredBox(j.rWrist, {at(j.rWrist).x, 2.1f, 0}, {0.07f, 0.1f, 0.09f})});
    AddFoeMesh(rig, "ribbon", {"", 0.8f, 0.1f, 0.15f}, {CentredBox(j.head, {0, 4.6f, 0.3f}, {0.05f, 0.5f, 0.01f})});  // 8
    AddFoeMesh(rig, "sash", {"", 0.85f, 0.15f, 0.2f}, {CentredBox(j.spine, {0, 2.5f, 0}, {0.44f, 0.06f, 0.3f})});  // 9
    AddFoeMesh(rig, "eyes", {"", 0.3f, 0.1f, 0.4f},
               {CentredBox(j.head, {0.11f, 4.3f, -0.265f}, {0.05f, 0.05f, 0.01f}),
                CentredBox(j.head, {-0.11f, 4.3f, -0.265f}, {0.05f, 0.05f, 0.01f})});
    AddFoeMesh(rig, "shoes", black,
               {CentredBox(j.lAnkle, {at(j.lAnkle).x, 0.1f, -0.08f}, {0.13f, 0.1f, 0.22f}),
                CentredBox(j.rAnkle, {at(j.rAnkle).x, 0.1f, -0.08f}, {0.13f, 0.1f, 0.22f})});
    PoseJoints = j;
    rig.motions = RigMotionsOf(kYoyaMotions);
    rig.unit = kYoyaHeight / kFoeSkeletonHeight / modelScale;
    return rig;
}
