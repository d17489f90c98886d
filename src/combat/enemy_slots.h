#pragma once
// Operations on the models of the ten enemy slots.

// Mode 0 shows, mode 1 hides mesh `mesh` of the slot's model; any other mode, or a slot
// outside 0..9, does nothing.
void SetEnemyMeshVisible(int slot, int mode, int mesh);
