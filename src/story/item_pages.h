#pragma once
// The item-use page (20): the chosen consumable goes to the heroine's control through
// ItemInUse and the page closes.

// Page 20, once a frame.
void UpdateItemUsePage();
// The strip of the ten consumables with their counts (the pause menu's step draws it on the
// item page and beside the item cell of the top page).
void DrawItemUseStrip();
