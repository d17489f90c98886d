#pragma once
// The building pieces of the town's stages: the materials, and each piece's drawing with the
// solids she meets and the pillar box that keeps her out of it, from one place and one point:
// lamp posts, trees, benches, the kiosk, the notice board, gates, shop fronts and save stones.
// Points are world units.
#include <vector>

#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/world/room_builder.h"

// The materials every town stage has, in this order.
struct TownPalette {
    int paving, concrete, brick, window, shop, grass, gate, metal, glow, red, wood, dark, leaves, collision, guide;
};
TownPalette AddTownPalette(MqoWriter& m);

inline constexpr float kTownCell = 1000.0f;

// A lamp post: the post among the props, its light in the lamp frame (drawn last, without
// writing depth), the post and its head solid, a pillar box round it.
void LampPost(MqoWriter& m, const TownPalette& p, float x, float z);
void AddLampPostSolids(std::vector<Solid>& solids, float x, float z);
GlowBox LampLight(float x, float z);
Solid LampPillar(float x, float z);
// A tree: the trunk solid (the leaves stand above any eye on the ground), a pillar box round it.
void TownTree(MqoWriter& m, const TownPalette& p, float x, float z);
Solid TreeTrunk(float x, float z);
Solid TreePillar(float x, float z);
// A bench, long along x or along z.
void Bench(MqoWriter& m, const TownPalette& p, float x, float z, bool alongX);
Solid BenchSolid(float x, float z, bool alongX);
// The kiosk on the street, its middle at (x, z): its body, the roof over it, and the pillar box
// of both.
Solid KioskBody(float x, float z);
Solid KioskRoof(float x, float z);
Solid KioskPillar(float x, float z);
// The notice board whose post stands at (x, z): its post and board, and the solid of both.
void NoticeBoard(MqoWriter& m, const TownPalette& p, float x, float z);
Solid NoticeBoardSolid(float x, float z);
// A save point's stone: a low glowing disc (the game draws its own marker over it).
void TownSaveStone(MqoWriter& m, const TownPalette& p, WorldPoint at);
// A gate on a wall: posts, a lintel and the glowing panel, facing into the room; its posts and
// lintel, 300 deep into the room, are solid.
void TownGate(MqoWriter& m, const TownPalette& p, const WallGate& g);
void AddTownGateSolids(std::vector<Solid>& solids, const WallGate& g);
// A building front along a wall: a brick block with windows above and a shop front below.
// The block spans [x0, x1] x [z0, z1]; `face` is the side toward the street (+1 toward +x, -1
// toward -x) for a block along z.
void BuildingAlongZ(MqoWriter& m, const TownPalette& p, float x0, float x1, float z0, float z1, float height, float face);
