#pragma once
// The bullet fans of the enemy skills' volleys: what each fan fires, how many, how they are
// turned and how hard they hit. When a fan fires is the skill's own code (boss_skills.cpp).
#include <array>
#include <cstdint>

#include "combat/bullet_kinds.h"
#include "combat/enemy_skill_ids.h"

// One fan: `count` bullets of `type` at `rise` above the volley's origin, the first turned
// `firstTurn` degrees from the volley's angle and each next one `turnStep` further, in that
// order. A ring of n is a fan of n whose step is 360 / n.
struct SkillFanRow {
    EnemySkillId skill;
    std::int32_t part;        // the skill's fans, numbered from 0 in the order its code names them
    BulletRequest type;
    float rise;
    std::int32_t count;
    std::int32_t firstTurn;   // degrees
    std::int32_t turnStep;    // degrees
    std::int32_t damage;      // in normal mode
    std::int32_t hardDamage;  // in hard mode
    std::int32_t attackType;  // the bullets' subKind
};

inline constexpr int kSkillFanRowCount = 60;
extern const std::array<SkillFanRow, kSkillFanRowCount> SkillFanRows;

// The row of the skill's fan `part`; every part the skills' code names has one (a test holds it).
const SkillFanRow* FindSkillFanRow(EnemySkillId skill, std::int32_t part);
