// Stand-ins for operations the event script calls that are not built yet. Each does the least
// its callers are promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "combat/effect_model_spawn.h"
#include "combat/enemy_motion.h"
#include "combat/pool_spawns.h"

