#pragma once
// Spawning into the object pools (combat/combat_state.h). Every spawner takes the first free
// slot of its pool; none returns a result.
#include <cstdint>

#include "combat/bullet_kinds.h"
#include "combat/drop_kinds.h"
#include "combat/particle_kinds.h"
#include "combat/shot_kinds.h"

// A particle of the kind at (x, y, z): velocity 0, age 0, then the kind's own start values
// (a spark a random toss, the first steam stage a lift, the heading-drawn kinds their turn in
// vx). Nothing when all 50 slots are busy.
void SpawnParticle(std::int32_t kind, float x, float y, float z);
inline void SpawnParticle(ParticleKind kind, float x, float y, float z) {
    SpawnParticle(ParticleKindNumber(kind), x, y, z);
}

// A shot kind or a shot request code (combat/shot_kinds.h) into the shot pool. A full
// pool first frees its oldest shot: the largest (ShotSerialCounter - serial) mod 10000, the
// lowest slot on a tie, so the serials' wrap at 9999 does not make the newest shot look
// oldest. The shot starts along the heroine's heading `ahhb` with the front card of
// CardDeck, which the request keeps, consumes or puts back at the end of the deck.
// The wave bow card request flies at the spread offset `param` and carries the card
// at index `extra` of the set that is not selected; its stored extra is 0.
void SpawnShot(std::int32_t kind, float x, float y, float z, std::int32_t power, std::int32_t param,
               std::int32_t extra);
inline void SpawnShot(ShotKind kind, float x, float y, float z, std::int32_t power, std::int32_t param,
                      std::int32_t extra) {
    SpawnShot(ShotKindNumber(kind), x, y, z, power, param, extra);
}

// An enemy bullet of request type `type` (which sets up one of the live bullet kinds) with
// its damage, aim angle in degrees and attack type (subKind: -5 capture, -1 heavy, 0 plain,
// 1..7 element). Nothing when all 120 slots are busy.
void SpawnEnemyBullet(std::int32_t type, float x, float y, float z, std::int32_t damage,
                      std::int32_t angle, std::int32_t subKind);
inline void SpawnEnemyBullet(BulletRequest type, float x, float y, float z, std::int32_t damage,
                             std::int32_t angle, std::int32_t subKind) {
    SpawnEnemyBullet(BulletRequestNumber(type), x, y, z, damage, angle, subKind);
}

enum class EnemyKind : std::int32_t;
// Fan `part` of the kind's own volleys (kind_fans_table.cpp) from (x, y, z) about `angle`: its
// bullets in order, with the hard-mode damage while HardMode is 1. A missing row fires nothing.
void SpawnKindFan(EnemyKind kind, std::int32_t part, float x, float y, float z, std::int32_t angle);

// A falling drop (a coin, a skill-point fragment or an item box) carrying `item`, tossed up
// with a random sideways speed. A full pool loses it.
void SpawnDrop(std::int32_t kind, float x, float y, float z, std::int32_t item);
inline void SpawnDrop(DropKind kind, float x, float y, float z, std::int32_t item) {
    SpawnDrop(DropKindNumber(kind), x, y, z, item);
}

// A timed marker (kinds 1..4) at (x, y, z); it lasts 600 frames. A full pool drops it. The
// marker keeps no further value: `extra` is accepted and ignored.
void SpawnMarker(std::int32_t kind, float x, float y, float z, std::int32_t extra = 0);
