#pragma once
// The goods of the back streets' warehouse and the garden of the walled courtyard, drawn into
// the props frame of their stages. Every piece is drawn only: the goods stand inside the
// solids she collides with, the garden along the walls and in the corners, where nobody walks.
#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/world/west/west_kit.h"

// The flat colours the goods and the garden add to a stage's palette.
struct YardPalette {
    int straw, rope, band, clay, glaze, gravel, raked, granite, pine;
};
YardPalette AddYardPalette(MqoWriter& m);

// The goods of the warehouse's solid number `n` filling the box lo..hi: a long narrow solid
// is the shelf along the far wall (its boards of jars and boxes); the stacks go by turns
// separate crates, rice bales and barrels under crates.
void WestWarehouseGoods(MqoWriter& m, const WestPalette& p, const YardPalette& y, WorldPoint lo, WorldPoint hi, int n);

// The garden of a walled yard over [x0, x1] x [z0, z1]: pale raked gravel along the walls,
// broken where a gate at `gateX` stands on the south or north wall, rocks on it, and in each
// corner a pine, a stone lantern and stepping stones between them. The middle stays clear.
void WestYardGarden(MqoWriter& m, const WestPalette& p, const YardPalette& y, float x0, float x1, float z0, float z1,
                    const float* gateX, int gates);
