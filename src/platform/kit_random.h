#pragma once
// Unpredictable bytes from the system, for what must differ from one install to the next (the
// developer access code a new game folder is given). Never for play: play rolls its dice from
// the game's own tables (core/random_tables.h), so that the same inputs play the same.
#include <cstddef>

// Fills out with count bytes from the system's random source; false when it gives none.
bool SystemRandomBytes(void* out, std::size_t count);
