// Tokiha, the tsukumogami of the shrine's clock: a small girl in an orange kimono and crimson
// hakama with a great clock ring standing behind her head, two lamps of spirit fire over her
// shoulders and the scarlet Hi-Hi-iro sword in her right hand. Model units as the heroine's;
// loaded at the boss scale of 40 she stands about 330 world units tall, her clock ring reaching
// 400, inside the body the enemy table gives her (radius 250, height 500).
//
// Meshes (one material each, mesh n has material n): 0 kimono, 1 hakama, 2 obi, 3 skin,
// 4 ribbons (drawn two-sided by the game), 5 hair, 6 clock face (lit by the game), 7 clock
// rim with the hour marks and hands, 8 sleeves, 9 spirit lamps (lit by the game), 10 legs,
// 11 the sword (two-sided).
#include "make-starter-data/characters/boss_rig.h"
#include "make-starter-data/characters/bosses.h"

#include <cmath>
#include <utility>

#include "core/ranges_and_angles.h"

namespace {

// Plates of the clock, standing across z round `centre`; angles in degrees, 0 to her left (to
// the right seen from in front of her), 90 up.
RigVec AtAngle(RigVec centre, float degrees, float radius) {
    const float a = degrees * kDegToRad;
    return RigVec{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z};
}
RigPlate Disc(int bone, RigVec centre, float radius, int sides, float nearZ, float farZ) {
    RigPlate plate{bone, {}, nearZ, farZ};
    for (int i = 0; i < sides; ++i)
        plate.outline.push_back(AtAngle(centre, 360.0f * static_cast<float>(i) / static_cast<float>(sides), radius));
    return plate;
}
// The piece of a ring between two angles.
RigPlate RingPiece(int bone, RigVec centre, float inner, float outer, float from, float to, float nearZ, float farZ) {
    return RigPlate{
        bone,
        {AtAngle(centre, from, inner), AtAngle(centre, from, outer), AtAngle(centre, to, outer), AtAngle(centre, to, inner)},
        nearZ, farZ};
}
// A bar pointing out from the centre at an angle, from one distance to another.
RigPlate Bar(int bone, RigVec centre, float degrees, float from, float to, float halfWidth, float nearZ, float farZ) {
    const float a = degrees * kDegToRad;
    const float sx = -std::sin(a) * halfWidth, sy = std::cos(a) * halfWidth;
    const RigVec near = AtAngle(centre, degrees, from), far = AtAngle(centre, degrees, to);
    return RigPlate{
        bone,
        {{near.x + sx, near.y + sy, 0}, {near.x - sx, near.y - sy, 0}, {far.x - sx, far.y - sy, 0}, {far.x + sx, far.y + sy, 0}},
        nearZ, farZ};
}

// The clock ring behind her head, seen from in front of her: a round face of 32 sides, a dark
// rim round it standing proud of the face, and in front of the face twelve hour marks (the
// quarters broader) and two hands at three o'clock, the hour hand short and broad, meeting at a
// boss in the middle. Her head hides the middle; the marks and the hands' outer ends show round
// it, the hands straight up and across where her head hides the least of them. The rim
// reaches 1.3 from the centre, as far as the ring always did.
void AddClock(const BossSkeleton& s, RigVec centre, BossMesh& face, BossMesh& rim) {
    const int bone = s.back;
    const float z = centre.z;
    face.plates.push_back(Disc(bone, centre, 1.15f, 32, z - 0.03f, z + 0.03f));
    constexpr int kRimPieces = 32;
    for (int i = 0; i < kRimPieces; ++i) {
        const float from = 360.0f * static_cast<float>(i) / kRimPieces;
        const float to = 360.0f * static_cast<float>(i + 1) / kRimPieces;
        rim.plates.push_back(RingPiece(bone, centre, 1.08f, 1.3f, from, to, z - 0.06f, z + 0.07f));
    }
    for (int hour = 0; hour < 12; ++hour) {
        const float halfWidth = hour % 3 == 0 ? 0.06f : 0.04f;
        const float at = 90.0f - 30.0f * static_cast<float>(hour);
        rim.plates.push_back(Bar(bone, centre, at, 0.84f, 1.0f, halfWidth, z - 0.08f, z - 0.01f));
    }
    rim.plates.push_back(Bar(bone, centre, 0.0f, 0.0f, 0.66f, 0.08f, z - 0.1f, z - 0.01f));    // hour, at three
    rim.plates.push_back(Bar(bone, centre, 90.0f, 0.0f, 0.78f, 0.05f, z - 0.1f, z - 0.01f));  // minute, at twelve
    rim.plates.push_back(Disc(bone, centre, 0.09f, 8, z - 0.12f, z - 0.01f));
}

// One model unit in the world: she stands 4.7 units, about 330 world units, tall.
constexpr float kModelUnitInWorld = 70.0f;

// Motion n, as long as the state timer the enemy step gives kind 91 (119, 34, 59, 59, 19,
// 59, 59, 68, 99 and 29 for motions 0 to 9; kind 129 keeps the defaults) or longer; the acting motion 2 is held by the
// game between its frames 5 and 55.
using M = EnemyMotionState;
constexpr StandInMotions kMotions = {{
    {M::Idle, 120, PoseGuard},            // standing guard
    {M::Notice, 40, PoseTwirl},           // noticing her, the sword turned
    {M::Attack, 60, PoseBossCast},        // a skill: both hands up
    {M::Move, 60, PoseRun},               // moving
    {M::HitReaction, 60, PoseRecoil},     // hurt
    {M::Death, 60, PoseBossCollapse},     // going down
    {M::Grab, 120, PoseThrust},           // grab (119 for kind 129, which keeps the default timers)
    {M::Lunge, 70, PoseBossDash},         // the rush
    {M::Leap, 100, PoseBossVanish},       // the leap away
    {M::Landing, 60, PoseLand},
    {M::Counter, 60, PoseThrown},         // knocked away
    {kSpareMotion11, 60, PoseGuard},
    {kSpareMotion12, 60, PoseSpin},
    {kBossMoveMotion13, 60, PoseBossSweep},
}};
static_assert(InMotionOrder(kMotions));

// Her meshes on the boss skeleton, in the order the game counts them.
std::vector<BossMesh> TokihaMeshes(const BossSkeleton& s, const Rig& rig) {
    const HumanoidJoints& j = s.j;
    auto at = [&rig](int frame) { return rig.frames[frame].at; };
    std::vector<BossMesh> meshes;
    const RigMaterial glow{"", 1.0f, 0.95f, 0.7f, 1, 0.6f, 0.55f, 0.3f};
    meshes.push_back({"kimono", {"", 0.95f, 0.5f, 0.12f},
                {CentredBox(j.spine, {0, 2.85f, 0}, {0.36f, 0.33f, 0.24f}),
                 CentredBox(j.chest, {0, 3.5f, 0}, {0.46f, 0.3f, 0.26f})}});
    meshes.push_back({"hakama", {"", 0.7f, 0.08f, 0.12f},
                {CentredBox(j.hips, {0, 2.05f, 0}, {0.5f, 0.4f, 0.34f}),
                 CentredBox(s.hem, {0, 1.05f, 0}, {0.62f, 0.65f, 0.4f})}});
    meshes.push_back({"obi", {"", 0.95f, 0.8f, 0.2f, 1, 0.15f, 0.1f, 0},
                {CentredBox(j.spine, {0, 2.55f, 0}, {0.4f, 0.12f, 0.28f}),
                 CentredBox(j.spine, {0, 2.6f, 0.36f}, {0.35f, 0.22f, 0.1f})}});
    meshes.push_back({"skin", {"", 1.0f, 0.85f, 0.72f},
                {CentredBox(j.head, {0, 4.28f, 0}, {0.3f, 0.32f, 0.3f}),
                 LimbBox(j.neck, at(j.neck), at(j.head), 0.1f),
                 CentredBox(s.lHand, {0.55f, 2.1f, 0}, {0.08f, 0.12f, 0.1f}),
                 CentredBox(s.rHand, {-0.55f, 2.1f, 0}, {0.08f, 0.12f, 0.1f})}});
    meshes.push_back({"ribbons", {"", 0.45f, 0.9f, 0.55f},
                {CentredBox(s.back, {0.35f, 2.6f, 0.45f}, {0.12f, 0.9f, 0.01f}),
                 CentredBox(s.back, {-0.35f, 2.6f, 0.45f}, {0.12f, 0.9f, 0.01f})}});
    meshes.push_back({"hair", {"", 0.1f, 0.45f, 0.5f},
                {CentredBox(j.head, {0, 4.55f, 0.03f}, {0.34f, 0.14f, 0.34f}),
                 CentredBox(j.head, {0, 4.2f, 0.28f}, {0.33f, 0.35f, 0.07f}),
                 CentredBox(j.head, {0.36f, 4.05f, 0}, {0.06f, 0.35f, 0.2f}),
                 CentredBox(j.head, {-0.36f, 4.05f, 0}, {0.06f, 0.35f, 0.2f})}});
    // The clock ring stands behind her, centred above her shoulders so that it shows round her
    // head from the front.
    BossMesh face{"clockFace", {"", 1.0f, 0.97f, 0.88f, 1, 0.6f, 0.58f, 0.5f}, {}};
    BossMesh rim{"clockRim", {"", 0.14f, 0.09f, 0.05f, 1, 0.03f, 0.02f, 0.01f}, {}};
    AddClock(s, RigVec{0, 4.35f, 0.55f}, face, rim);
    meshes.push_back(std::move(face));
    meshes.push_back(std::move(rim));
    meshes.push_back({"sleeves", {"", 1.0f, 0.7f, 0.3f},
                {LimbBox(j.lShoulder, at(j.lShoulder), at(j.lElbow), 0.17f),
                 LimbBox(j.rShoulder, at(j.rShoulder), at(j.rElbow), 0.17f),
                 CentredBox(j.lElbow, {0.6f, 2.35f, 0.05f}, {0.14f, 0.45f, 0.22f}),
                 CentredBox(j.rElbow, {-0.6f, 2.35f, 0.05f}, {0.14f, 0.45f, 0.22f})}});
    // The lamps float beside the clock's upper half, clear of its rim, so that its outline stays round.
    meshes.push_back({"spiritLamps", glow,
                {CentredBox(s.back, {1.55f, 4.9f, 0.2f}, {0.16f, 0.2f, 0.16f}),
                 CentredBox(s.back, {-1.55f, 4.9f, 0.2f}, {0.16f, 0.2f, 0.16f})}});
    meshes.push_back({"legs", {"", 0.95f, 0.95f, 0.92f},
                {LimbBox(j.lKnee, at(j.lKnee), at(j.lAnkle), 0.11f), LimbBox(j.rKnee, at(j.rKnee), at(j.rAnkle), 0.11f),
                 CentredBox(j.lAnkle, {0.26f, 0.08f, -0.08f}, {0.14f, 0.09f, 0.24f}),
                 CentredBox(j.rAnkle, {-0.26f, 0.08f, -0.08f}, {0.14f, 0.09f, 0.24f})}});
    meshes.push_back({"sword", {"", 1.0f, 0.15f, 0.08f, 1, 0.6f, 0.1f, 0.02f},
                {CentredBox(s.rHand, {-0.55f, 2.08f, -0.1f}, {0.06f, 0.06f, 0.22f}),
                 CentredBox(s.rHand, {-0.55f, 2.08f, -0.34f}, {0.05f, 0.2f, 0.04f}),
                 LimbBox(s.blade, {-0.55f, 2.08f, -0.4f}, {-0.55f, 2.08f, -2.6f}, 0.05f)}});
    return meshes;
}

}  // namespace

Rig TokihaRig(float modelScale) { return MakeBossRig(kModelUnitInWorld / modelScale, TokihaMeshes, kMotions); }
