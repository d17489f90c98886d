#pragma once
// What the enemy stand-ins are built from: box creatures of seven frames moved by the motions
// of the enemy states, and a humanoid skeleton in the heroine's joint layout for the large ones.
#include <vector>

#include "make-starter-data/characters/poses.h"
#include "make-starter-data/characters/rig.h"
#include "make-starter-data/characters/stand_ins.h"

// The frames of every box creature: 0 Root, 1 Body (holds the meshes), 2 Core (the frame the
// enemy step keeps from drifting forward), 3 Head, 4 Left, 5 Right, 6 Tail.
inline constexpr int kFoeRoot = 0, kFoeBody = 1, kFoeCore = 2, kFoeHead = 3, kFoeLeft = 4, kFoeRight = 5,
                     kFoeTail = 6;

// One mesh of a box creature (its own material), its boxes in units of the creature's height.
struct FoePart {
    const char* name;
    int bone;
    RigVec lo, hi;
    RigMaterial colour;
};

struct FoeCreature {
    float height;                    // in the world
    float coreY;                     // the Core frame's height, in units of the height
    RigVec head, left, right, tail;  // joint places, in units of the height
    std::vector<FoePart> parts;
    const StandInMotions* motions;
};

// The creature's rig, its units made `height` tall in the world at the kind's model scale.
Rig FoeCreatureRig(const FoeCreature& c, float modelScale);

// A humanoid skeleton with the heroine's joints (4.7 units tall, feet at the origin, facing
// -z), `wide` times as broad in the shoulders and hips. Frame 2 is the hips. The right hand
// carries a held thing from `WeaponGrip` to `WeaponTip` along -z of its `reach` units.
inline constexpr float kFoeSkeletonHeight = 4.7f;  // model units, the feet to the top of the head
struct FoeSkeleton {
    HumanoidJoints j;
    int weaponGrip = -1, weaponTip = -1;
};
FoeSkeleton AddFoeSkeleton(Rig& rig, float wide, float reach);
// The place of a frame at rest.
inline RigVec RestAt(const Rig& rig, int frame) { return rig.frames[static_cast<std::size_t>(frame)].at; }
// Adds a mesh with its own material (mesh n has material n when every mesh is added this way).
void AddFoeMesh(Rig& rig, const char* name, RigMaterial colour, std::vector<RigBox> boxes);
