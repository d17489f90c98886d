// Stand-ins for the player operations area entry calls. Each does the least its callers are
// promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"

// ---- motions, face, materials, character switch ----

// ---- facing ----

// ---- stats ----
