// Stand-ins for the enemy hits and attacks that are not built yet. Each does the least its
// callers are promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "combat/enemy_attacks.h"
#include "combat/enemy_hits.h"






