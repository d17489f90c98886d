#pragma once
// Three steps of the frame drawing that give rooms their life: the per-area ambience spawns
// with the Wish ring's growth (near the start), the 60 area objects with their per-area set
// pieces (after the effect pass), and the overlays that close the 3D scene (the late grade
// frame, the swing trail, the melee hit countdown, fog back on, the room's screen overlay).
// Set pieces keep their progress in the object's floorX, floorY, floorZ and floorState.
#include <cstdint>

// PoolSoundGuard and HpGaugeCycle (every frame); then, with no page and no event: the area
// spawns (areas 20, 22 and the arena of area 3) and, unpaused, the Wish ring.
void RunAreaAmbience();
// The Wish ring's growth and end alone (part of RunAreaAmbience).
void UpdateWishRing();
// Rows 0..59 of AreaObjects by kind, in row order.
void DrawAreaObjects();
// The overlays after the area objects.
void DrawSceneOverlays();
