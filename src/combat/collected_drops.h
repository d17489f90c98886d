#pragma once
// Crediting the drops still lying in the room.

// Credits every live drop of DropPool at once, wherever it lies, and frees it. Called right
// before a forced room change.
void ApplyCollectedDrops();
