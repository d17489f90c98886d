#pragma once
// The humanoid rig the shrine's bosses share: a skeleton laid out like the heroine's (model
// units, feet at the origin, facing -z, 4.7 units to the top of the head), the motions the
// enemy step attaches by number (0 to 13) and the poses only the bosses use.
//
// Frame 2 is the hips, the frame the enemy step keeps from drifting forward (it clears that
// frame's z translation every frame), as in every enemy stand-in.
#include <vector>

#include "make-starter-data/characters/poses.h"
#include "make-starter-data/characters/rig.h"
#include "make-starter-data/characters/stand_ins.h"

struct BossSkeleton {
    HumanoidJoints j;
    int hem = -1;    // below the hips: long skirts and robes swing with it
    int back = -1;   // behind the shoulders: what the boss carries on her back
    int crown = -1;  // above the head
    int lHand = -1, rHand = -1;
    int blade = -1;  // along the right hand's grip, toward -z
};


// One mesh of a boss with a material of its own; a colour given without a glow glows faintly
// in its own colour.
struct BossMesh {
    const char* name;
    RigMaterial colour;
    std::vector<RigBox> boxes;
    std::vector<RigPlate> plates = {};
};
// A boss's meshes in order (mesh n has material n), boxed on her skeleton (`rig` holds its
// frames, so that a limb can run from one joint to the next).
using BossMeshes = std::vector<BossMesh> (*)(const BossSkeleton& s, const Rig& rig);

// A whole boss: the skeleton (frames 0 Root, 1 Body holding the meshes, 2 Hips, ...) at
// `unit`, her meshes, the animated frames and her motions.
Rig MakeBossRig(float unit, BossMeshes meshes, const StandInMotions& motions);

// Poses of the bosses alone (phase 0..1; the looping ones end where they start).
void PoseBossFloat(float p, std::vector<JointPose>& pose);    // hovering, hands folded
void PoseBossCast(float p, std::vector<JointPose>& pose);     // both hands raised, swaying
void PoseBossSweep(float p, std::vector<JointPose>& pose);    // both arms flung wide, turning
void PoseBossDash(float p, std::vector<JointPose>& pose);     // leaning into a rush, arms back
void PoseBossVanish(float p, std::vector<JointPose>& pose);   // a crouch, a spring up, a landing
void PoseBossCollapse(float p, std::vector<JointPose>& pose); // to the knees, then down
