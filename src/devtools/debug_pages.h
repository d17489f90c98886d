#pragma once
// Developer overlays for tuning models while the game runs (developer mode only): the
// attachment of the heroine's six accessories to her bones, the colour classes of her model's
// materials, and the materials and back-face culling of the character model of enemy slot 0.
// The frame's drawing calls one of them per frame while no page is open (DebugOverlayMode 3,
// 4, 5; the mesh page only while enemy slot 0 is occupied). Each draws its panel over the
// world and runs its own mouse buttons; nothing is written to a file.
#include <cstdint>

#include "platform/kit_types.h"

// DebugOverlay::AccessoryPage: bone frame, offsets and rotations of accessory slots 0..5.
void DrawAccessoryTuningPage();
// DebugOverlay::MaterialPage: the colour class of every material of the heroine's model.
void DrawPlayerMaterialPage();
// DebugOverlay::MeshPage: the materials and mesh culling of character slot 0's model. Draws
// nothing while enemy slot 0 is free.
void DrawCharacterMeshPage();

inline constexpr int kTunedAttachmentSlots = 6;

// RotX(hc·π) × RotY(hb·π + π/2) × RotX(ha·π − π/2) × Translation(front, side, height)
// × Scale(0.01) of one attachment slot (row vectors: the leftmost factor acts first).
Mat4 BuildAttachmentSlotMatrix(int slot);
// The name of a material colour class, or nullptr for a class without a name.
const char* MaterialClassName(std::int32_t colourClass);
// The swatch colour of a material colour: GetColorCode(256 r, 256 b, 256 g), held to 0..255
// (the green and blue components exchanged, as the panel has always shown them).
std::uint32_t MaterialSwatchColour(ColorF colour);
