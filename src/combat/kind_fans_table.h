#pragma once
// The bullet fans of the enemies' own volleys, by kind: the named attacks of the ordinary
// kinds, the bosses' phases and the movement patterns. When a fan fires is the kind's own code
// (named_attacks.cpp, boss_phases.cpp, attack_scheduling.cpp); a skill's fans are in
// skill_fans_table.h.
#include <array>
#include <cstdint>

#include "combat/bullet_fans.h"
#include "combat/combat_state.h"

// A kind's fan `part`; its rise is above the slot's working position.
struct KindFanRow {
    EnemyKind kind;
    std::int32_t part;        // the kind's fans, numbered from 0 in the order its code names them
    BulletFan fan;
};

inline constexpr int kKindFanRowCount = 36;
extern const std::array<KindFanRow, kKindFanRowCount> KindFanRows;

// The row of the kind's fan `part`, or nullptr.
const KindFanRow* FindKindFanRow(EnemyKind kind, std::int32_t part);
