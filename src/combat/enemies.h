#pragma once
// The per-frame step of the enemy slots.

// One enemy slot (0 to 9) whose kind is above 0.
void UpdateEnemySlot(int slot);
