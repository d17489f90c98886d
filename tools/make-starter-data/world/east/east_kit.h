#pragma once
// Shared pieces of the shrine and last-road stages (areas 32 to 35): their materials and
// textures, and the shapes they are built of (stone lanterns, torii, cedars, fences, the walls
// of an arena with their collision and camera boxes). Points are world units.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "make-starter-data/common/model_writer.h"

// The look of a stage: the day shrine, its corrupted twin, or the road at dusk.
enum class EastLook { Shrine, Corrupted, Dusk };

// The materials every east stage has, in this order.
struct EastPalette {
    int paving, gravel, lacquer, wood, plaster, roof, moss, cedar, leaves, stone, glow, water, dark, collision, pool;
};
EastPalette AddEastPalette(MqoWriter& m, EastLook look);

// Writes the east stage textures into the game folder `modelFolder` (".\map\taiken" and the like).
bool WriteEastTextures(const std::string& folder, const std::string& modelFolder);

inline constexpr float kEastCell = 1000.0f;

// A stone lantern (base, post, light box, cap) standing at (x, z); its light goes into "lamp".
void StoneLantern(MqoWriter& m, const EastPalette& p, float x, float z);
void StoneLanternLight(MqoWriter& m, const EastPalette& p, float x, float z);
// A torii across the z axis at `z`: pillars at x = +-halfSpan, two beams on top.
void Torii(MqoWriter& m, const EastPalette& p, float z, float halfSpan, float height, bool broken = false);
// A cedar: a dark trunk and three tiers of needles.
void Cedar(MqoWriter& m, const EastPalette& p, float x, float z, float height);
// A low stone fence along z at `x`, from z0 to z1.
void FenceAlongZ(MqoWriter& m, const EastPalette& p, float x, float z0, float z1, float height);
// A low stone fence along x at `z`, from x0 to x1.
void FenceAlongX(MqoWriter& m, const EastPalette& p, float z, float x0, float x1, float height);
// A small shrine hall (walls, a lacquered front, a roof) on the box lo..hi, its front toward -z.
void ShrineHall(MqoWriter& m, const EastPalette& p, WorldPoint lo, WorldPoint hi);
// A dark doorway panel in the wall at z (facing -z when `north`, else +z) centred on x = 0.
void GateAtEnd(MqoWriter& m, const EastPalette& p, float z, bool north, float width);

// The invisible frames of a walled floor lo..hi (lo.y the floor): "atari" (floor and walls of
// `wallHeight`, and the boxes `solids` gives as corner pairs) and "cam" (the walls as boxes
// `thick` deep outside the limits, so the follow camera stops inside them). Call after the
// drawn frames; adds both objects.
void WalledFloorFrames(MqoWriter& m, const EastPalette& p, WorldPoint lo, WorldPoint hi, float wallHeight,
                       float thick, const std::vector<std::pair<WorldPoint, WorldPoint>>& solids = {});
