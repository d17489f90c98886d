// The heroine stand-in. Model units: 1 unit is 40 world units at the game's scale of 40, so
// she stands 4.7 units (188 world units) tall, her feet at the origin, facing -z.
//
// Frames the game reads by number sit where its hit tests and accessories expect them: 25 on
// her back (quiver), 29 above the head (ornament), 72 the left hand (bow), 102 and 107 the
// right hand (arrow, weapon grip), 109 the tip of the held blade, 118 and the chain frames
// 158 to 175 at the right hand. The numbers between are filled with helper frames.
//
// Meshes all live in frame 1, each with its own material, so mesh n has material n and the
// game's material classes 0..13 fall on meshes 0..13:
//  0 belt (loincloth colours), 1-3 the card-style coat (front left with its sleeve, front
//  right with its sleeve, back; 3 drawn two-sided), 4 arm guards (melee only), 5 hair (the glow
//  pass draws it), 6 tunic, 7 skirt, 8 card-style sash, 9 sheath on the back (hidden in card
//  style), 10 shoes, 11 cheeks (always hidden), 12 the blade in her hand (weapon 100),
//  13 bare upper arms (hidden in card style, where the coat sleeves cover them), 14 head,
//  15 legs, 16 forearms, 17 wrist glow (glow pass), 18 hands, 19 hair tail, 20 eyes.
#include "make-starter-data/characters/heroine.h"

#include "heroine/player_model_table.h"
#include "heroine/player_state.h"
#include "make-starter-data/characters/poses.h"
#include "make-starter-data/common/game_files.h"

namespace {

// One model unit in the world: 40 for the heroine (4.7 units, 188 world units, tall) and the
// second character, 43 for the third, a little taller.
constexpr float kModelUnitInWorld = 40.0f;
constexpr float kTallerModelUnitInWorld = 43.0f;

// One material per mesh, in mesh order (see above).
const RigMaterial kMaterials[kHeroineMeshCount] = {
    {"belt", 0.55f, 0.25f, 0.15f, 1, 0, 0, 0},
    {"coatLeft", 0.95f, 0.95f, 1.0f, 1, 0.2f, 0.2f, 0.2f},
    {"coatRight", 0.95f, 0.95f, 1.0f, 1, 0.2f, 0.2f, 0.2f},
    {"coatBack", 0.8f, 0.3f, 0.1f, 1, 0, 0, 0},
    {"armGuards", 0.85f, 0.85f, 0.8f, 1, 0, 0, 0},
    {"hair", 0.35f, 0.2f, 0.45f, 1, 0, 0, 0},
    {"tunic", 0.85f, 0.2f, 0.15f, 1, 0, 0, 0},
    {"skirt", 0.15f, 0.2f, 0.6f, 1, 0, 0, 0},
    {"sash", 0.1f, 0.3f, 0.8f, 1, 0, 0, 0},
    {"sheath", 0.3f, 0.5f, 0.9f, 1, 0.1f, 0.2f, 0.4f},
    {"shoes", 0.3f, 0.15f, 0.1f, 1, 0, 0, 0},
    {"cheeks", 1.0f, 0.4f, 0.7f, 1, 0, 0, 0},
    {"blade", 0.75f, 0.9f, 1.0f, 1, 0.3f, 0.4f, 0.5f},
    {"upperArms", 1.0f, 0.85f, 0.72f, 1, 0, 0, 0},
    {"head", 1.0f, 0.85f, 0.72f, 1, 0, 0, 0},
    {"legs", 1.0f, 0.85f, 0.72f, 1, 0, 0, 0},
    {"forearms", 1.0f, 0.85f, 0.72f, 1, 0, 0, 0},
    {"wristGlow", 1.0f, 0.9f, 0.4f, 0.8f, 0.8f, 0.7f, 0.3f},
    {"hands", 1.0f, 0.8f, 0.68f, 1, 0, 0, 0},
    {"hairTail", 0.35f, 0.2f, 0.45f, 1, 0, 0, 0},
    {"eyes", 0.1f, 0.1f, 0.2f, 1, 0, 0, 0},
};

struct Skeleton {
    HumanoidJoints j;
    int quiver, headOrnament, bowHand, arrowHand, weaponHand, weaponMid, weaponTip, wireHand;
};

Skeleton BuildSkeleton(Rig& rig) {
    Skeleton s{};
    HumanoidJoints& j = s.j;
    j.root = AddRigFrame(rig, "Root", -1, {0, 0, 0});
    rig.meshFrame = AddRigFrame(rig, "Body", j.root, {0, 0, 0});
    j.hips = AddRigFrame(rig, "Hips", j.root, {0, 2.3f, 0});
    j.lThigh = AddRigFrame(rig, "LeftThigh", j.hips, {0.28f, 2.2f, 0});
    j.lKnee = AddRigFrame(rig, "LeftKnee", j.lThigh, {0.28f, 1.2f, 0});
    j.lAnkle = AddRigFrame(rig, "LeftAnkle", j.lKnee, {0.28f, 0.22f, 0});
    AddRigFrame(rig, "LeftToe", j.lAnkle, {0.28f, 0.0f, -0.3f});
    j.rThigh = AddRigFrame(rig, "RightThigh", j.hips, {-0.28f, 2.2f, 0});
    j.rKnee = AddRigFrame(rig, "RightKnee", j.rThigh, {-0.28f, 1.2f, 0});
    j.rAnkle = AddRigFrame(rig, "RightAnkle", j.rKnee, {-0.28f, 0.22f, 0});
    AddRigFrame(rig, "RightToe", j.rAnkle, {-0.28f, 0.0f, -0.3f});
    j.spine = AddRigFrame(rig, "Spine", j.hips, {0, 2.55f, 0});
    j.chest = AddRigFrame(rig, "Chest", j.spine, {0, 3.2f, 0});
    PadRigFrames(rig, j.chest, kHeroineFrameQuiver);
    s.quiver = AddRigFrame(rig, "Quiver", j.chest, {0.1f, 3.3f, 0.35f});
    j.neck = AddRigFrame(rig, "Neck", j.chest, {0, 3.8f, 0});
    j.head = AddRigFrame(rig, "Head", j.neck, {0, 4.0f, 0});
    PadRigFrames(rig, j.head, kHeroineFrameHeadOrnament);
    s.headOrnament = AddRigFrame(rig, "HeadOrnament", j.head, {0, 4.62f, 0.1f});
    j.lShoulder = AddRigFrame(rig, "LeftShoulder", j.chest, {0.58f, 3.72f, 0});
    j.lElbow = AddRigFrame(rig, "LeftElbow", j.lShoulder, {0.58f, 2.95f, 0});
    j.lWrist = AddRigFrame(rig, "LeftWrist", j.lElbow, {0.58f, 2.25f, 0});
    PadRigFrames(rig, j.lWrist, kHeroineFrameBowHand);
    s.bowHand = AddRigFrame(rig, "LeftHand", j.lWrist, {0.58f, 2.08f, 0});
    j.rShoulder = AddRigFrame(rig, "RightShoulder", j.chest, {-0.58f, 3.72f, 0});
    j.rElbow = AddRigFrame(rig, "RightElbow", j.rShoulder, {-0.58f, 2.95f, 0});
    j.rWrist = AddRigFrame(rig, "RightWrist", j.rElbow, {-0.58f, 2.25f, 0});
    PadRigFrames(rig, j.rWrist, kHeroineFrameArrowHand);
    s.arrowHand = AddRigFrame(rig, "RightHand", j.rWrist, {-0.58f, 2.08f, 0});
    PadRigFrames(rig, j.rWrist, kHeroineFrameWeaponHand);
    s.weaponHand = AddRigFrame(rig, "WeaponGrip", j.rWrist, {-0.58f, 2.08f, -0.05f});
    // A long blade, 3.1 units from the grip to the tip.
    s.weaponMid = AddRigFrame(rig, "WeaponMiddle", s.weaponHand, {-0.58f, 2.08f, -1.6f});
    s.weaponTip = AddRigFrame(rig, "WeaponTip", s.weaponMid, {-0.58f, 2.08f, -3.15f});
    PadRigFrames(rig, j.rWrist, kHeroineFrameWireHand);
    s.wireHand = AddRigFrame(rig, "WireHand", j.rWrist, {-0.58f, 2.08f, 0});
    // The chain throws start at 158, 161, 163, 166 and 175: all at the right hand.
    for (int chain : {158, 161, 163, 166, 175}) {
        PadRigFrames(rig, j.rWrist, chain);
        AddRigFrame(rig, "ChainHand" + std::to_string(chain), j.rWrist, {-0.58f, 2.08f, 0});
    }
    return s;
}

RigVec At(const Rig& rig, int frame) { return rig.frames[frame].at; }

void BuildMeshes(Rig& rig, const Skeleton& s) {
    const HumanoidJoints& j = s.j;
    auto mesh = [&](const char* name, std::vector<RigBox> boxes) {
        const int index = static_cast<int>(rig.meshes.size());
        rig.meshes.push_back(RigMesh{name, index, std::move(boxes)});
    };
    const RigBox leftUpperArm = LimbBox(j.lShoulder, At(rig, j.lShoulder), At(rig, j.lElbow), 0.12f);
    const RigBox rightUpperArm = LimbBox(j.rShoulder, At(rig, j.rShoulder), At(rig, j.rElbow), 0.12f);
    mesh("belt", {CentredBox(j.hips, {0, 2.4f, 0}, {0.44f, 0.07f, 0.3f})});
    mesh("coatLeft", {CentredBox(j.chest, {0.3f, 3.15f, -0.3f}, {0.2f, 0.62f, 0.03f}),
                      LimbBox(j.lShoulder, At(rig, j.lShoulder), At(rig, j.lElbow), 0.15f)});
    mesh("coatRight", {CentredBox(j.chest, {-0.3f, 3.15f, -0.3f}, {0.2f, 0.62f, 0.03f}),
                       LimbBox(j.rShoulder, At(rig, j.rShoulder), At(rig, j.rElbow), 0.15f)});
    mesh("coatBack", {CentredBox(j.chest, {0, 3.05f, 0.3f}, {0.52f, 0.72f, 0.03f})});
    mesh("armGuards", {CentredBox(j.lElbow, {0.58f, 2.5f, 0}, {0.12f, 0.18f, 0.12f}),
                       CentredBox(j.rElbow, {-0.58f, 2.5f, 0}, {0.12f, 0.18f, 0.12f})});
    mesh("hair", {CentredBox(j.head, {0, 4.6f, 0.02f}, {0.32f, 0.08f, 0.32f}),
                  CentredBox(j.head, {0, 4.1f, 0.3f}, {0.3f, 0.45f, 0.06f})});
    mesh("tunic", {CentredBox(j.spine, {0, 2.85f, 0}, {0.38f, 0.33f, 0.24f}),
                   CentredBox(j.chest, {0, 3.5f, 0}, {0.48f, 0.3f, 0.27f})});
    mesh("skirt", {CentredBox(j.hips, {0, 2.1f, 0}, {0.48f, 0.36f, 0.32f})});
    mesh("sash", {CentredBox(j.spine, {0, 2.6f, 0}, {0.41f, 0.07f, 0.27f})});
    mesh("sheath", {CentredBox(j.chest, {0.1f, 3.3f, 0.33f}, {0.06f, 0.5f, 0.05f})});
    mesh("shoes", {CentredBox(j.lAnkle, {0.28f, 0.11f, -0.08f}, {0.14f, 0.12f, 0.24f}),
                   CentredBox(j.rAnkle, {-0.28f, 0.11f, -0.08f}, {0.14f, 0.12f, 0.24f})});
    mesh("cheeks", {CentredBox(j.head, {0.16f, 4.18f, -0.285f}, {0.06f, 0.03f, 0.01f}),
                    CentredBox(j.head, {-0.16f, 4.18f, -0.285f}, {0.06f, 0.03f, 0.01f})});
    mesh("blade", {CentredBox(s.weaponHand, {-0.58f, 2.08f, -0.05f}, {0.06f, 0.06f, 0.2f}),
                   CentredBox(s.weaponHand, {-0.58f, 2.08f, -0.3f}, {0.05f, 0.2f, 0.04f}),
                   LimbBox(s.weaponMid, {-0.58f, 2.08f, -0.34f}, At(rig, s.weaponTip), 0.045f)});
    mesh("upperArms", {leftUpperArm, rightUpperArm});
    mesh("head", {CentredBox(j.head, {0, 4.28f, 0}, {0.28f, 0.3f, 0.28f}),
                  LimbBox(j.neck, At(rig, j.neck), At(rig, j.head), 0.1f)});
    mesh("legs", {LimbBox(j.lThigh, At(rig, j.lThigh), At(rig, j.lKnee), 0.14f),
                  LimbBox(j.lKnee, At(rig, j.lKnee), At(rig, j.lAnkle), 0.11f),
                  LimbBox(j.rThigh, At(rig, j.rThigh), At(rig, j.rKnee), 0.14f),
                  LimbBox(j.rKnee, At(rig, j.rKnee), At(rig, j.rAnkle), 0.11f)});
    mesh("forearms", {LimbBox(j.lElbow, At(rig, j.lElbow), At(rig, j.lWrist), 0.09f),
                      LimbBox(j.rElbow, At(rig, j.rElbow), At(rig, j.rWrist), 0.09f)});
    mesh("wristGlow", {CentredBox(j.lWrist, {0.58f, 2.3f, 0}, {0.11f, 0.04f, 0.11f}),
                       CentredBox(j.rWrist, {-0.58f, 2.3f, 0}, {0.11f, 0.04f, 0.11f})});
    mesh("hands", {CentredBox(s.bowHand, {0.58f, 2.1f, 0}, {0.08f, 0.12f, 0.1f}),
                   CentredBox(s.arrowHand, {-0.58f, 2.1f, 0}, {0.08f, 0.12f, 0.1f})});
    mesh("hairTail", {CentredBox(j.head, {0, 3.75f, 0.36f}, {0.1f, 0.35f, 0.05f})});
    mesh("eyes", {CentredBox(j.head, {0.12f, 4.33f, -0.285f}, {0.05f, 0.06f, 0.01f}),
                  CentredBox(j.head, {-0.12f, 4.33f, -0.285f}, {0.05f, 0.06f, 0.01f})});
}

// Motions by index: length (motion time units = play frames) and pose. The lengths cover the
// state timers the game gives each motion, and the motion-time holds it applies: idle 11 and
// relaxed 0 reach time 58 before they wrap (the long-idle and dialogue switches), the long
// idle 51 passes 88 (it loops back to 10 there), the charge 31 and the bow draws 34/36 pass 30,
// the air strikes 46 pass 31, the scripted holds at 18 (14), 28 (5) and 90 (16) fall inside.
struct MotionRow {
    int length;
    PoseProcedure pose;
};
const MotionRow kMotions[kHeroineMotionCount] = {
    {80, PoseRelaxedIdle},       // 0 relaxed idle
    {60, PoseGuard},             // 1
    {40, PoseWalk},              // 2 walk
    {60, PoseGuard},             // 3
    {40, PoseJump},              // 4 jump
    {30, PoseFlinch},            // 5 landing, flinch
    {40, PoseThrown},            // 6 thrown
    {30, PoseAir},               // 7 fall
    {24, PoseRun},               // 8 run
    {30, PoseStrikeQuick},       // 9
    {30, PoseStrikeOverhead},    // 10 first strike
    {80, PoseGuard},             // 11 battle idle
    {45, PoseStrikeRising},      // 12 upper slash
    {40, PoseThrust},            // 13 lunge
    {20, PoseStrikeQuick},       // 14 stance attack
    {45, PoseWish},              // 15 wish
    {120, PoseDown},             // 16 down
    {60, PoseItem},              // 17 item
    {40, PoseWindup},            // 18 lunge wind-up
    {30, PoseStrikeQuick},       // 19
    {30, PoseStrikeHorizontal},  // 20
    {25, PoseTwirl},             // 21 stance switch
    {30, PoseGuard},             // 22
    {30, PoseGuard},             // 23
    {30, PoseDodgeBack},         // 24 back dodge
    {30, PoseStrikeRising},      // 25 rising slash
    {30, PoseThrow},             // 26 card throw
    {35, PoseThrow},             // 27 air card throw
    {30, PoseSpin},              // 28 landing spin
    {20, PoseItem},              // 29
    {30, PoseStrikeHorizontal},  // 30 second strike
    {70, PoseCharge},            // 31 charge
    {30, PoseStepLeft},          // 32 side step
    {30, PoseStepRight},         // 33 side step
    {60, PoseBow},               // 34 bow draw
    {30, PoseRoll},              // 35 forward dodge
    {60, PoseBow},               // 36 air bow
    {60, PoseGuard},             // 37 lock-on stance
    {30, PoseStrikeOverhead},    // 38
    {30, PoseStrikeHorizontal},  // 39
    {60, PoseCardIdle},          // 40 card-style idle
    {60, PoseThrow},             // 41 card strikes
    {60, PoseThrow},             // 42 card wave
    {60, PoseThrow},             // 43 card dash
    {50, PoseRepeatedThrust},    // 44 repeated thrust
    {30, PoseRecoil},            // 45 knock-back
    {70, PoseSpin},              // 46 air strikes
    {30, PoseStrikeDown},        // 47 air strike
    {30, PoseStrikeOverhead},    // 48
    {30, PoseStrikeHorizontal},  // 49
    {30, PoseStrikeOverhead},    // 50
    {100, PoseLongIdle},         // 51 long idle
    {60, PoseGuard},             // 52
    {60, PoseGuard},             // 53
    {60, PoseGuard},             // 54
    {60, PoseGuard},             // 55
    {60, PoseGuard},             // 56
    {60, PoseGuard},             // 57
    {60, PoseGuard},             // 58
    {60, PoseGuard},             // 59
};

// The humanoid rig in the given colours (one per mesh).
Rig PlayableRig(const RigMaterial (&colours)[kHeroineMeshCount], float unit, bool heroine) {
    Rig rig;
    rig.materials.assign(std::begin(colours), std::end(colours));
    rig.unit = unit;
    const Skeleton s = BuildSkeleton(rig);
    BuildMeshes(rig, s);
    const HumanoidJoints& j = s.j;
    rig.animated = {j.root, j.hips, j.spine, j.chest, j.neck, j.head, j.lShoulder, j.lElbow, j.lWrist,
                    j.rShoulder, j.rElbow, j.rWrist, j.lThigh, j.lKnee, j.lAnkle, j.rThigh, j.rKnee, j.rAnkle};
    PoseJoints = j;
    for (const MotionRow& row : kMotions) rig.motions.push_back(RigMotion{row.length, row.pose});
    if (!heroine) {
        // Their state 31 is a follow-up strike that ends on its 49-frame timer; the motion
        // clock's rule for the heroine's held charge (state 31: past time 30, back 20 and 20
        // more frames on the timer) applies to every character, so a motion 31 longer than 30
        // would hold them in it for ever. At 30 it wraps before the rule can act.
        rig.motions[31] = RigMotion{30, PoseStrikeHorizontal};
    }
    return rig;
}

// The character's model at the file and scale of its row of the game's player model table:
// `unitInWorld` world units to one of its model units.
bool WritePlayable(PlayableCharacterKind character, const RigMaterial (&colours)[kHeroineMeshCount],
                   float unitInWorld) {
    for (const PlayableModelRow& row : PlayableModelRows) {
        if (row.character != PlayableCharacterNumber(character)) continue;
        const Rig rig = PlayableRig(colours, unitInWorld / row.scale, character == PlayableCharacterKind::Heroine);
        if (rig.orderBroken || static_cast<int>(rig.frames.size()) != kHeroineFrameCount) return false;
        return WriteGameFile(ReadableModelPath(row.file), RigToXText(rig));
    }
    return false;
}

// The second and third playable characters wear other colours: a shrine maiden's white and
// red, and a man in dark blue and grey.
RigMaterial Recoloured(const RigMaterial& m, float r, float g, float b) {
    RigMaterial out = m;
    out.r = r;
    out.g = g;
    out.b = b;
    return out;
}

}  // namespace

Rig HeroineRig() { return PlayableRig(kMaterials, 1.0f, true); }

bool WriteHeroine() { return WritePlayable(PlayableCharacterKind::Heroine, kMaterials, kModelUnitInWorld); }

bool WriteSecondAndThirdCharacters() {
    RigMaterial maiden[kHeroineMeshCount], man[kHeroineMeshCount];
    for (int i = 0; i < kHeroineMeshCount; ++i) {
        maiden[i] = kMaterials[i];
        man[i] = kMaterials[i];
    }
    for (int i : {0, 6}) maiden[i] = Recoloured(kMaterials[i], 0.95f, 0.95f, 0.95f);  // white robe
    for (int i : {7, 8}) maiden[i] = Recoloured(kMaterials[i], 0.85f, 0.1f, 0.1f);    // red skirt
    maiden[5] = maiden[19] = Recoloured(kMaterials[5], 0.1f, 0.1f, 0.12f);             // black hair
    for (int i : {0, 6, 13}) man[i] = Recoloured(kMaterials[i], 0.15f, 0.2f, 0.4f);   // dark blue coat
    for (int i : {7, 8}) man[i] = Recoloured(kMaterials[i], 0.35f, 0.35f, 0.38f);     // grey trousers
    man[5] = man[19] = Recoloured(kMaterials[5], 0.25f, 0.15f, 0.08f);                 // brown hair
    // She stands as tall as the heroine, he a little taller, whatever scale they are loaded at.
    bool ok = WritePlayable(PlayableCharacterKind::SecondCharacter, maiden, kModelUnitInWorld);
    ok = WritePlayable(PlayableCharacterKind::ThirdCharacter, man, kTallerModelUnitInWorld) && ok;
    return ok;
}
