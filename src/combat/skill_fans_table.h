#pragma once
// The bullet fans of the enemy skills' volleys: what each fan fires, how many, how they are
// turned and how hard they hit. When a fan fires is the skill's own code (boss_skills.cpp).
#include <array>
#include <cstdint>

#include "combat/bullet_fans.h"
#include "combat/enemy_skill_ids.h"

// A skill's fan `part`; its rise is above the volley's origin. A ring of n is a fan of n whose
// step is 360 / n.
struct SkillFanRow {
    EnemySkillId skill;
    std::int32_t part;        // the skill's fans, numbered from 0 in the order its code names them
    BulletFan fan;
};

inline constexpr int kSkillFanRowCount = 60;
extern const std::array<SkillFanRow, kSkillFanRowCount> SkillFanRows;

// The row of the skill's fan `part`; every part the skills' code names has one (a test holds it).
const SkillFanRow* FindSkillFanRow(EnemySkillId skill, std::int32_t part);
