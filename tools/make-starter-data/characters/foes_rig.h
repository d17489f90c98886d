#pragma once
// What the street creatures and the large enemies of the back streets are built from: box
// creatures of seven frames moved by the motions of the enemy states, and a humanoid skeleton
// in the heroine's joint layout for the large ones; and the writers of each group.
#include <string>
#include <vector>

#include "make-starter-data/characters/poses.h"
#include "make-starter-data/characters/rig.h"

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
    const char* file;          // the model path the enemy table names, with / between folders
    float height;              // in the world
    float scale;               // the kind's model scale
    float coreY;               // the Core frame's height, in units of the height
    RigVec head, left, right, tail;  // joint places, in units of the height
    std::vector<FoePart> parts;
    const std::vector<RigMotion>* motions;  // motion n in row n
};

Rig FoeCreatureRig(const FoeCreature& c);

// A humanoid skeleton with the heroine's joints (4.7 units tall, feet at the origin, facing
// -z), `wide` times as broad in the shoulders and hips. Frame 2 is the hips. The right hand
// carries a held thing from `WeaponGrip` to `WeaponTip` along -z of its `reach` units.
struct FoeSkeleton {
    HumanoidJoints j;
    int weaponGrip = -1, weaponTip = -1;
};
FoeSkeleton AddFoeSkeleton(Rig& rig, float wide, float reach);
// The place of a frame at rest.
inline RigVec RestAt(const Rig& rig, int frame) { return rig.frames[static_cast<std::size_t>(frame)].at; }
// Adds a mesh with its own material (mesh n has material n when every mesh is added this way).
void AddFoeMesh(Rig& rig, const char* name, RigMaterial colour, std::vector<RigBox> boxes);

bool WriteStreetFoes(const std::string& folder);  // kinds 4, 22, 23, 25, 31, 35
bool WriteOni(const std::string& folder);         // kinds 61 and 62
bool WriteYoya(const std::string& folder);        // kind 125
