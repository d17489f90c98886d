#pragma once
// The paged height grids around the heroine.

// Rebuilds the object height grids for the heroine's page (and the terrain height map in
// one go when no column rescan is under way).
void BuildObjectHeightGrid();
