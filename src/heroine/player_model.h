#pragma once
// The playable character's model and assets: loading at start-up, the costume switch, the
// accessories carried on her bones and the drawing of the model.
#include <array>

// Common models loaded with the player assets that have no place in AreaModelHandles yet.
inline int TiModel = -1;      // .\efect\ti.mqo
inline int MarkerModel = -1;  // .\efect\eki01.mqo: mesh n - 1 for marker kind n

// Loads the common models and the heroine's model and puts her idle in battle stance; the
// meshes shown follow the weapon style and equipment of that moment, so at start-up it runs
// after the new-game reset (LoadPlayerAssetsAndNewGame). No load is checked: a missing file
// leaves its handle at -1.
void LoadPlayerAssets();
// At exit: frees the player's models and images, and the model of every enemy slot that
// holds one. Every freed handle becomes -1.
void FreePlayerAndEnemyModels();
// Costume 0 or 1 of the heroine (nothing when it is already worn): a new model and the idle
// state.
void SwitchHeroineCostume(int costume);
// Puts the feet at (0, 0, 1) whatever is passed; the arrival places her afterwards.
void ResetPlayerPosition(float x, float y, float z);

// Draws the model with its glow meshes and the accessories of the weapon style.
void DrawPlayerModel(int model);
// The world point of (1, 1, 1) in the bone frame of accessory slot `slot` (0..8) of the
// model; (0, 0, 0) for a slot outside the table.
void GetPlayerFramePosition(int model, int slot, float& x, float& y, float& z);
// AttachmentMatrices[0..6] from AttachmentParams.
void RebuildAttachmentMatrices();

// One accessory draw: `part` is a mesh of `model`, or a frame when `isFrame` is 1.
struct AccessoryDraw {
    int model = -1;
    int slot = 0;
    int part = 0;
    int isFrame = 0;
};
inline constexpr int kMaxAccessoryDraws = 4;
// The accessories DrawPlayerModel shows now, in drawing order; returns how many.
int ChoosePlayerAccessories(std::array<AccessoryDraw, kMaxAccessoryDraws>& out);
