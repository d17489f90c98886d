// Stand-ins for operations the event script calls that are not built yet. Each does the least
// its callers are promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "combat/effect_model_spawn.h"
#include "combat/enemy_motion.h"
#include "combat/pool_spawns.h"

void SpawnParticle(std::int32_t kind, float x, float y, float z) {
    for (int slot = 0; slot < kParticleSlots; ++slot) {
        if (ParticlePool.kind[slot] != 0) continue;
        ParticlePool.kind[slot] = kind;
        ParticlePool.age[slot] = 0;
        ParticlePool.x[slot] = x;
        ParticlePool.y[slot] = y;
        ParticlePool.z[slot] = z;
        ParticlePool.vx[slot] = 0.0f;
        ParticlePool.vy[slot] = 0.0f;
        ParticlePool.vz[slot] = 0.0f;
        return;
    }
}

void SpawnShot(std::int32_t, float, float, float, std::int32_t, std::int32_t, std::int32_t) {}
