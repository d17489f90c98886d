#pragma once
// The big attacks of the bosses and special enemies: a banner that names the skill, a sound
// and a particle, then timed volleys of enemy bullets, summons and pushes on the heroine.
// A boss phase chooses a skill, writes its id to FieldEffect (with a start value for
// FieldEffectTimer) and calls ExecuteEnemySkill on every frame while FieldEffect holds it;
// the ordinary kinds call their fixed skill while their named attack runs.
#include <cstdint>

// One frame of skill `skillId` for enemy slot `slot` (0..9), emitted from (x, y, z) with
// `angle` the slot's facing + 90 in degrees (straight ahead in the bullets' convention).
// The first call of a use (attackUsed 0) runs the skill's start; later calls emit on the
// skill's timers. An id without a skill, or a slot outside 0..9, does nothing.
void ExecuteEnemySkill(int slot, std::int32_t skillId, float x, float y, float z,
                       std::int32_t angle);

// True for the ids that ExecuteEnemySkill knows.
bool IsEnemySkillId(std::int32_t skillId);
