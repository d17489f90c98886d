// Stand-ins for operations of this subsystem that are not built yet. Each does the least its
// callers are promised; each goes away when the real one lands.
#include "combat/aim_reticle.h"
#include "combat/combat_state.h"
#include "combat/effect_models.h"
#include "combat/enemies.h"
#include "combat/object_pools.h"
#include "platform/kit.h"


