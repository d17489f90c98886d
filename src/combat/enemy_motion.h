#pragma once
// Motions of the enemy slots' models.

// Cross-fades the slot's model into that motion; a negative slot does nothing.
void SetEnemyMotion(int motion, int slot);
