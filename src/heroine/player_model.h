#pragma once
// The playable character's model, motions and assets.

// Loads the common models and the heroine's model, then the dialogue models and the
// new-game state.
void LoadPlayerAssets();
// At exit: frees the player's models and the model of every enemy slot that holds one.
void FreePlayerAndEnemyModels();
