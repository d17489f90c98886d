#pragma once
// The bullet fans of the enemies' own volleys, by kind: the named attacks of the ordinary
// kinds, the bosses' phases and the movement patterns. When a fan fires is the kind's own code
// (named_attacks.cpp, boss_phases.cpp, attack_scheduling.cpp); a skill's fans are in
// skill_fans_table.h.
#include <array>
#include <cstdint>

#include "combat/bullet_kinds.h"
#include "combat/combat_state.h"

// One fan: `count` bullets of `type` at `rise` above the slot's working position, the first
// turned `firstTurn` degrees from the volley's angle and each next one `turnStep` further, in
// that order.
struct KindFanRow {
    EnemyKind kind;
    std::int32_t part;        // the kind's fans, numbered from 0 in the order its code names them
    BulletRequest type;
    float rise;
    std::int32_t count;
    std::int32_t firstTurn;   // degrees
    std::int32_t turnStep;    // degrees
    std::int32_t damage;      // in normal mode
    std::int32_t hardDamage;  // in hard mode
    std::int32_t attackType;  // the bullets' subKind; -1 a heavy hit object
};

inline constexpr int kKindFanRowCount = 36;
extern const std::array<KindFanRow, kKindFanRowCount> KindFanRows;

// The row of the kind's fan `part`, or nullptr.
const KindFanRow* FindKindFanRow(EnemyKind kind, std::int32_t part);
