// Kagari-tokiyomi Hime, the dark goddess of the fallen shrine: tall and hovering, in black and
// violet robes whose hem spreads to the floor, long silver hair, a gold crown and a great
// crimson ring of fire behind her, with wide floating sleeves. Model units as the heroine's;
// loaded at the boss scale of 40 she stands about 450 world units tall, her ring reaching
// 520, a head and a half taller than Tokiha and dark where Tokiha is bright.
//
// Meshes (one material each, mesh n has material n): 0 outer robe, 1 hem, 2 crimson under-
// robe, 3 skin, 4 hair, 5 crown, 6 the ring (drawn two-sided by the game), 7 the ring's fires
// (lit by the game), 8 floating sleeves (two-sided), 9 sash streamers, 10 eyes and beads (lit).
#include "make-starter-data/characters/boss_rig.h"
#include "make-starter-data/characters/bosses.h"

#include <cmath>
#include <utility>

namespace {

// One model unit in the world: she stands 4.7 units, about 450 world units, tall.
constexpr float kModelUnitInWorld = 96.0f;

// Motion n, as long as the state timer the enemy step gives kind 92 (89, 34, 59, 59, 19, 59,
// 59 and 68 for motions 0 to 7) or longer; the acting motion 2 is held between its frames 5
// and 55, and motion 13 (her fan of wind and snow) between 40 and 45.
using M = EnemyMotionState;
constexpr StandInMotions kMotions = {{
    {M::Idle, 120, PoseBossFloat},        // hovering
    {M::Notice, 40, PoseWish},            // noticing her, arms raised
    {M::Attack, 60, PoseBossCast},        // a skill: both hands up
    {M::Move, 60, PoseBossFloat},         // gliding
    {M::HitReaction, 60, PoseRecoil},     // hurt
    {M::Death, 60, PoseBossCollapse},     // going down
    {M::Grab, 120, PoseThrow},            // grab (119 for kind 130, which keeps the default timers)
    {M::Lunge, 70, PoseBossDash},         // the rush
    {M::Leap, 100, PoseBossVanish},
    {M::Landing, 60, PoseLand},
    {M::Counter, 60, PoseThrown},         // knocked away
    {kSpareMotion11, 60, PoseBossFloat},
    {kSpareMotion12, 60, PoseSpin},
    {kBossMoveMotion13, 60, PoseBossSweep},  // the fan: arms flung wide, turning
}};
static_assert(InMotionOrder(kMotions));

// The hem widens toward the floor in four tiers.
std::vector<RigBox> HemTiers(const BossSkeleton& s) {
    std::vector<RigBox> hem;
    for (int tier = 0; tier < 4; ++tier) {
        const float y = 2.2f - 0.55f * static_cast<float>(tier);
        const float half = 0.5f + 0.18f * static_cast<float>(tier);
        hem.push_back(CentredBox(tier == 0 ? s.j.hips : s.hem, {0, y, 0}, {half, 0.3f, half * 0.75f}));
    }
    return hem;
}

// The ring of fire: twelve blocks round a circle of 1.25 units behind her head and shoulders,
// and a fire at every quarter (the blocks, then the fires); its top stays under the height of
// her body (500).
std::pair<std::vector<RigBox>, std::vector<RigBox>> RingOfFire(const BossSkeleton& s) {
    const RigVec ring{0, 3.7f, 0.65f};
    std::vector<RigBox> ringBoxes, fires;
    for (int i = 0; i < 12; ++i) {
        const float a = 6.28318531f * static_cast<float>(i) / 12.0f;
        const RigVec c{ring.x + 1.25f * std::cos(a), ring.y + 1.25f * std::sin(a), ring.z};
        ringBoxes.push_back(CentredBox(s.back, c, {0.22f, 0.22f, 0.04f}));
        if (i % 3 == 0) fires.push_back(CentredBox(s.back, {c.x, c.y, c.z - 0.06f}, {0.16f, 0.16f, 0.06f}));
    }
    return {ringBoxes, fires};
}

// Her meshes on the boss skeleton, in the order the game counts them.
std::vector<BossMesh> TokiyomiHimeMeshes(const BossSkeleton& s, const Rig& rig) {
    const HumanoidJoints& j = s.j;
    auto at = [&rig](int frame) { return rig.frames[frame].at; };
    std::vector<BossMesh> meshes;
    const RigMaterial glow{"", 1.0f, 0.9f, 0.95f, 1, 0.6f, 0.5f, 0.6f};
    meshes.push_back({"robe", {"", 0.16f, 0.07f, 0.22f},
                {CentredBox(j.spine, {0, 2.85f, 0}, {0.4f, 0.35f, 0.26f}),
                 CentredBox(j.chest, {0, 3.5f, 0}, {0.58f, 0.32f, 0.28f})}});
    meshes.push_back({"hem", {"", 0.3f, 0.08f, 0.38f}, HemTiers(s)});
    meshes.push_back({"underRobe", {"", 0.75f, 0.04f, 0.08f},
                {CentredBox(j.chest, {0, 3.45f, -0.27f}, {0.16f, 0.36f, 0.03f}),
                 CentredBox(j.hips, {0, 1.8f, -0.5f}, {0.2f, 0.7f, 0.03f})}});
    meshes.push_back({"skin", {"", 0.95f, 0.88f, 0.86f},
                {CentredBox(j.head, {0, 4.28f, 0}, {0.27f, 0.32f, 0.27f}),
                 LimbBox(j.neck, at(j.neck), at(j.head), 0.09f),
                 CentredBox(s.lHand, {0.55f, 2.1f, 0}, {0.07f, 0.12f, 0.09f}),
                 CentredBox(s.rHand, {-0.55f, 2.1f, 0}, {0.07f, 0.12f, 0.09f})}});
    meshes.push_back({"hair", {"", 0.88f, 0.88f, 0.95f},
                {CentredBox(j.head, {0, 4.55f, 0.03f}, {0.31f, 0.12f, 0.31f}),
                 CentredBox(j.head, {0, 3.6f, 0.3f}, {0.32f, 0.95f, 0.07f}),
                 CentredBox(j.head, {0.3f, 3.9f, 0.05f}, {0.05f, 0.6f, 0.2f}),
                 CentredBox(j.head, {-0.3f, 3.9f, 0.05f}, {0.05f, 0.6f, 0.2f})}});
    meshes.push_back({"crown", {"", 0.95f, 0.75f, 0.2f, 1, 0.2f, 0.15f, 0},
                {CentredBox(s.crown, {0, 4.7f, 0}, {0.3f, 0.06f, 0.3f}),
                 CentredBox(s.crown, {0, 4.95f, -0.2f}, {0.05f, 0.22f, 0.03f}),
                 CentredBox(s.crown, {0.2f, 4.88f, -0.18f}, {0.04f, 0.15f, 0.03f}),
                 CentredBox(s.crown, {-0.2f, 4.88f, -0.18f}, {0.04f, 0.15f, 0.03f})}});
    const auto [ringBoxes, fires] = RingOfFire(s);
    meshes.push_back({"ring", {"", 0.6f, 0.02f, 0.06f, 1, 0.35f, 0.0f, 0.02f}, ringBoxes});
    meshes.push_back({"ringFires", glow, fires});
    meshes.push_back({"sleeves", {"", 0.45f, 0.18f, 0.6f, 0.9f, 0.08f, 0.02f, 0.12f},
                {LimbBox(j.lShoulder, at(j.lShoulder), at(j.lElbow), 0.16f),
                 LimbBox(j.rShoulder, at(j.rShoulder), at(j.rElbow), 0.16f),
                 CentredBox(j.lElbow, {0.7f, 2.2f, 0.05f}, {0.02f, 0.75f, 0.4f}),
                 CentredBox(j.rElbow, {-0.7f, 2.2f, 0.05f}, {0.02f, 0.75f, 0.4f})}});
    meshes.push_back({"streamers", {"", 0.9f, 0.7f, 0.2f},
                {CentredBox(j.spine, {0, 2.6f, 0}, {0.43f, 0.08f, 0.3f}),
                 CentredBox(s.hem, {0.3f, 1.3f, 0.45f}, {0.06f, 1.1f, 0.02f}),
                 CentredBox(s.hem, {-0.3f, 1.3f, 0.45f}, {0.06f, 1.1f, 0.02f})}});
    meshes.push_back({"eyesAndBeads", glow,
                {CentredBox(j.head, {0.11f, 4.33f, -0.275f}, {0.05f, 0.04f, 0.01f}),
                 CentredBox(j.head, {-0.11f, 4.33f, -0.275f}, {0.05f, 0.04f, 0.01f}),
                 CentredBox(j.chest, {0.2f, 3.6f, -0.3f}, {0.05f, 0.05f, 0.03f}),
                 CentredBox(j.chest, {-0.2f, 3.6f, -0.3f}, {0.05f, 0.05f, 0.03f}),
                 CentredBox(j.chest, {0, 3.5f, -0.32f}, {0.06f, 0.06f, 0.03f})}});
    return meshes;
}

}  // namespace

Rig TokiyomiHimeRig(float modelScale) { return MakeBossRig(kModelUnitInWorld / modelScale, TokiyomiHimeMeshes, kMotions); }
