// The per-frame step of the pooled combat objects.
#include "combat/object_pools.h"

#include "combat/bullet_pool.h"
#include "combat/chains.h"
#include "combat/drops_particles.h"
#include "combat/shot_pool.h"

void UpdateObjectPools() {
    UpdateShotPool();
    UpdateBulletPool();
    UpdateMarkerPool();
    UpdateDropPool();
    UpdateParticlePool();
    UpdateChains();  // stands still while an event runs
}
