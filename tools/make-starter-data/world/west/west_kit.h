#pragma once
// The building pieces of the village and the back streets (areas 30 and 31): their materials
// and textures, the room shell with walls thick enough for the follow camera, old wooden
// houses, paper lanterns, trees, fences, crates and gates. Every piece is given in world units;
// the stage writer divides them by the scale of the room row.
#include <string>

#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/world/room_builder.h"
#include "make-starter-data/world/stage_kit.h"

// The materials every west stage has, in this order.
struct WestPalette {
    int road, grass, paddy, stone, planks, darkwood, plaster, roof, tatami, lantern, glow, shoji, bark, leaves,
        gate, dark, collision, lamplight;
};
// `block`: the back streets' block (1-4) whose lantern colour the stage takes; any other, the
// first block's red.
WestPalette AddWestPalette(MqoWriter& m, int block = 1);

// A row of old wooden houses along one side of a lane: blocks from `from` to `to` along the
// side, `depth` deep from the front line `front` away from the lane (`away` +1 or -1), each
// with a tiled roof, a plastered upper storey and a lattice front. `alongZ`: the row runs
// along z (the front at x = front), else along x (the front at z = front).
void WestHouseRow(MqoWriter& m, const WestPalette& p, bool alongZ, float front, float away, float from, float to,
                  float depth, float height);
// The same row as plain blocks (collision, camera).
void WestHouseRowBlocks(MqoWriter& m, int material, bool alongZ, float front, float away, float from, float to,
                        float depth, float height);
// A paper lantern on a post: the post and the lantern's frame among the props...
void WestLanternPost(MqoWriter& m, const WestPalette& p, float x, float z, float y = 0.0f);
// ...and its light in the lamp frame.
GlowBox WestLanternLight(WorldPoint at);
// A tree (trunk and a crown), a pine-like cone when `pine`.
void WestTree(MqoWriter& m, const WestPalette& p, float x, float z, float size, bool pine);
// A low fence from (x0, z0) to (x1, z1) (along x or z).
void WestFence(MqoWriter& m, const WestPalette& p, float x0, float z0, float x1, float z1);
// A gate where an exit leaves through a wall: two posts, a lintel and a dark opening, on the
// wall at (x, z) facing into the room (`alongZ`: the wall runs along z).
void WestGate(MqoWriter& m, const WestPalette& p, float x, float z, bool alongZ, float y = 0.0f);
// A crate stack.
void WestCrate(MqoWriter& m, const WestPalette& p, float x, float z, float size);
// A save point's stone disc.
void WestSaveStone(MqoWriter& m, const WestPalette& p, float x, float z, float y = 0.0f);

// The flat colours of the dojo and the banquet hall, added after the palette in those stages
// only: pale practice-sword wood, a dark lacquered rack, straw rope, white paper, the scroll
// (its texture written beside the stage) and its mounting, white porcelain, evergreen leaves;
// red lacquer trays, food, cushions and the gold leaf of folding screens.
struct HallPalette {
    int bokken, rack, rope, paper, scroll, mounting, tray, porcelain, food, greens, cushion, screen;
};
HallPalette AddHallPalette(MqoWriter& m);
// The hanging scroll's texture in the back streets' model folder.
constexpr const char* kDojoScrollFile = "lm_scroll.png";
constexpr const char* kDojoScrollPath = ".\\mmap\\taiken\\lm_scroll.png";
constexpr int kDojoScrollW = 128, kDojoScrollH = 288;

// A rack of practice swords against a wall that runs along z at x = `wall`, filling
// [wall, wall + depth] x [z0, z1], `height` tall: a dark frame, a row of swords standing in a
// tray and leaning on a rail, and two more laid across pegs above them.
void WestSwordRack(MqoWriter& m, const HallPalette& h, float wall, float depth, float z0, float z1, float height);
// A shrine shelf on a wall that runs along x at z = `wall` (the room lies toward -z), the
// shelf board `x0`..`x1` at height y0..y1, `depth` deep: brackets under it, a small shrine with
// a gabled roof and evergreen sprigs in white vases on it, a sagging straw rope with zigzag
// paper streamers along its front.
void WestShrineShelf(MqoWriter& m, const WestPalette& p, const HallPalette& h, float wall, float x0, float x1,
                     float y0, float y1, float depth);
// A hanging scroll on a wall that runs along z at x = `wall` (the room toward +x), its middle
// at z, from y0 to y1: the written paper in a dark mounting between two rods.
void WestHangingScroll(MqoWriter& m, const HallPalette& h, float wall, float z, float width, float y0, float y1);
// A line of pale boards on the floor round [x0, x1] x [z0, z1]: the edge of the training floor.
void WestTrainingFloorEdge(MqoWriter& m, const HallPalette& h, float x0, float x1, float z0, float z1);
// A low banquet table over [lo, hi] (its top at hi.y) laid for a feast: a light top on two leg
// boards, a red tray with a bowl and a dish of food before each of `seats` cushions on both
// long sides (the table runs along x), white sake flasks between them.
void WestFeastTable(MqoWriter& m, const WestPalette& p, const HallPalette& h, WorldPoint lo, WorldPoint hi, int seats);
// A folding screen of `panels` gold panels standing in a zigzag along x from x0 to x1 at z,
// `height` tall.
void WestFoldingScreen(MqoWriter& m, const HallPalette& h, float x0, float x1, float z, float height, int panels);

