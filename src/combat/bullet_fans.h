#pragma once
// A bullet fan: `count` bullets of one request fired from a point about a volley's angle, the
// first turned `firstTurn` degrees and each next one `turnStep` further, in that order. The
// rows of the skills' fans (skill_fans_table.h) and the kinds' own volleys (kind_fans_table.h)
// hold one each.
#include <cstdint>

#include "combat/bullet_kinds.h"

struct BulletFan {
    BulletRequest type;
    float rise;               // above the volley's origin; 0 keeps its height as it is
    std::int32_t count;
    std::int32_t firstTurn;   // degrees
    std::int32_t turnStep;    // degrees
    std::int32_t damage;      // in normal mode
    std::int32_t hardDamage;  // in hard mode
    std::int32_t attackType;  // the bullets' subKind; -1 a heavy hit object
};

// Fires the fan from (x, y, z) about `angle`, with the hard mode's damage when `hard`.
void FireBulletFan(const BulletFan& fan, bool hard, float x, float y, float z, std::int32_t angle);
