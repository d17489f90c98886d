// The box creature rig and the humanoid skeleton of the back streets' enemies.
#include "make-starter-data/characters/foes_rig.h"

// Adds the frames in the order of the kFoe constants, because parents and part bones are given by
// those numbers and not by returned indices; a reordered call would tie boxes to the wrong bone.
// `c.motions` is dereferenced, so it must not be null.
Rig FoeCreatureRig(const FoeCreature& c, float modelScale) {
    Rig rig;
    AddRigFrame(rig, "Root", -1, {0, 0, 0});
    rig.meshFrame = AddRigFrame(rig, "Body", kFoeRoot, {0, 0, 0});
    AddRigFrame(rig, "Core", kFoeRoot, {0, c.coreY, 0});
    AddRigFrame(rig, "Head", kFoeCore, c.head);
    AddRigFrame(rig, "Left", kFoeCore, c.left);
    AddRigFrame(rig, "Right", kFoeCore, c.right);
    AddRigFrame(rig, "Tail", kFoeCore, c.tail);
    for (const FoePart& part : c.parts) AddFoeMesh(rig, part.name, part.colour, {RigBox{part.bone, part.lo, part.hi}});
    rig.animated = {kFoeRoot, kFoeCore, kFoeHead, kFoeLeft, kFoeRight, kFoeTail};
    rig.motions = RigMotionsOf(*c.motions);
    // Dividing by the kind's scale cancels it later: a height of 240 at scale 0.5 gives a unit of
    // 480. The scale must not be zero.
    rig.unit = c.height / modelScale;
    return rig;
}

void AddFoeMesh(Rig& rig, const char* name, RigMaterial colour, std::vector<RigBox> boxes) {
    colour.name = name;
    // The material goes in before the mesh, so size minus one is its own index: 2 for the third
    // call on an empty rig.
    rig.materials.push_back(colour);
    rig.meshes.push_back(RigMesh{name, static_cast<int>(rig.materials.size()) - 1, std::move(boxes)});
}

// Needs an empty rig for the hips to be frame 2. Joint places are measured from the model's
// origin, not from the parent. Motions and unit are left to the caller.
FoeSkeleton AddFoeSkeleton(Rig& rig, float wide, float reach) {
    FoeSkeleton s;
    HumanoidJoints& j = s.j;
    // Only the sideways places widen: 1.5 puts the hips at 0.42 and the shoulders at 0.87.
    const float hip = 0.28f * wide, shoulder = 0.58f * wide;
    j.root = AddRigFrame(rig, "Root", -1, {0, 0, 0});
    rig.meshFrame = AddRigFrame(rig, "Body", j.root, {0, 0, 0});
    j.hips = AddRigFrame(rig, "Hips", j.root, {0, 2.3f, 0});
    j.lThigh = AddRigFrame(rig, "LeftThigh", j.hips, {hip, 2.2f, 0});
    j.lKnee = AddRigFrame(rig, "LeftKnee", j.lThigh, {hip, 1.2f, 0});
    j.lAnkle = AddRigFrame(rig, "LeftAnkle", j.lKnee, {hip, 0.22f, 0});
    j.rThigh = AddRigFrame(rig, "RightThigh", j.hips, {-hip, 2.2f, 0});
    j.rKnee = AddRigFrame(rig, "RightKnee", j.rThigh, {-hip, 1.2f, 0});
    j.rAnkle = AddRigFrame(rig, "RightAnkle", j.rKnee, {-hip, 0.22f, 0});
    j.spine = AddRigFrame(rig, "Spine", j.hips, {0, 2.55f, 0});
    j.chest = AddRigFrame(rig, "Chest", j.spine, {0, 3.2f, 0});
    j.neck = AddRigFrame(rig, "Neck", j.chest, {0, 3.8f, 0});
    j.head = AddRigFrame(rig, "Head", j.neck, {0, 4.0f, 0});
    j.lShoulder = AddRigFrame(rig, "LeftShoulder", j.chest, {shoulder, 3.72f, 0});
    j.lElbow = AddRigFrame(rig, "LeftElbow", j.lShoulder, {shoulder, 2.95f, 0});
    j.lWrist = AddRigFrame(rig, "LeftWrist", j.lElbow, {shoulder, 2.25f, 0});
    j.rShoulder = AddRigFrame(rig, "RightShoulder", j.chest, {-shoulder, 3.72f, 0});
    j.rElbow = AddRigFrame(rig, "RightElbow", j.rShoulder, {-shoulder, 2.95f, 0});
    j.rWrist = AddRigFrame(rig, "RightWrist", j.rElbow, {-shoulder, 2.25f, 0});
    s.weaponGrip = AddRigFrame(rig, "WeaponGrip", j.rWrist, {-shoulder, 2.08f, -0.05f});
    s.weaponTip = AddRigFrame(rig, "WeaponTip", s.weaponGrip, {-shoulder, 2.08f, -0.05f - reach});
    // The weapon frames are left out; as children of the right wrist they follow the hand.
    rig.animated = {j.root,      j.hips,    j.lThigh,    j.lKnee,  j.lAnkle, j.rThigh,    j.rKnee,
                    j.rAnkle,    j.spine,   j.chest,     j.neck,   j.head,   j.lShoulder, j.lElbow,
                    j.lWrist,    j.rShoulder, j.rElbow,  j.rWrist};
    return s;
}
