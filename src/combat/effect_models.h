#pragma once
// The eleven animated effect-model slots.

// Advances one slot (0 to 10); out is 0, or 60 when a burst reaches its shake frame.
void UpdateEffectModel(int slot, int& out);
// At exit: deletes the model handles of every slot in use.
void FreeEffectModels();
