// Stand-ins for the actor pass, the effect pass and the particle drawing until they are
// built: each draws nothing. Each goes away when the real one lands.
#include "core/actor_pass.h"
#include "core/effect_pass.h"
#include "core/particle_drawing.h"

void DrawActorPass() {}
void DrawEffectPass() {}
void DrawBulletBillboard(std::int32_t, float, float, float, std::int32_t, std::int32_t) {}
void DrawShotBillboard(std::int32_t, float, float, float, std::int32_t, std::int32_t) {}
void DrawEffectBillboard(std::int32_t, float, float, float, std::int32_t) {}
void DrawEffectParticle(int) {}
