#pragma once
// Scenery models of the room, each in its slot of AreaModelHandles behind a loader keyed by
// an id (ModelCacheIds holds the id loaded).

// The item-box model (ids 1 to 3).
void LoadItemBoxModel(int id);
