#pragma once
// Entering an area: builds the room named by lmap and smap.

// Resets the room state, runs the room's definition, reads its files and places the heroine.
void EnterArea();
// Applies a fog preset (FogPresetId) when it differs from FogPreset.
void ApplyAreaFog(int fogPreset);
