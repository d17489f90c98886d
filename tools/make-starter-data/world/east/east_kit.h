#pragma once
// Shared pieces of the shrine and last-road stages (areas 32 to 35): their materials and
// textures, and the shapes they are built of (stone lanterns, torii, cedars, fences, halls),
// with the boxes that keep her out of a lantern or a torii's pillar standing on the floor and
// stop the camera there. Points are world units.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "make-starter-data/common/model_writer.h"
#include "make-starter-data/world/room_builder.h"

// The tint of a stage's materials: the day shrine, its corrupted twin, or the road at dusk.
enum class EastTint { Shrine, Corrupted, Dusk };

// The materials every east stage has, in this order.
struct EastPalette {
    int paving, gravel, lacquer, wood, plaster, roof, moss, cedar, leaves, stone, glow, water, dark, collision, pool;
};
EastPalette AddEastPalette(MqoWriter& m, EastTint tint);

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

// What a stone lantern at (x, z) and the two pillars of a torii across z (at x = +-halfSpan,
// `height` tall) are to her and the camera, where they stand on the floor: a pillar box of the
// room file keeps her out, a box 20 wider stops the camera (a torii's up to 6000). Off the floor
// (beyond a walk's fences) they are scenery.
void AddStoneLanternSolids(const StagePlan& plan, std::vector<Solid>& solids, float x, float z);
void AddToriiSolids(const StagePlan& plan, std::vector<Solid>& solids, float z, float halfSpan, float height);
