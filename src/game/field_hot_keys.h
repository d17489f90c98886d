#pragma once
// The field hot keys: once a frame, the input poll and then this frame's one-shot actions of
// the field (developer keys, demo input, the dialogue key rewrite, the pause menu, the skill
// page, decide on the touched object, the queued event) and the two cooldowns.

// Polls the input and runs the frame's hot keys; lowers InputCooldown by 1 at the end.
void RunFieldHotKeys();

// Rebuilds ShopStock for the shop of the current area (lmap) at the current story progress
// (rpg); equipment already owned is left out, its entry kept empty.
void FillShopStock();
