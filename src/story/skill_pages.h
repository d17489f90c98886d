#pragma once
// The skill-point page (5): SkillPoints are spent on the basic abilities and on the skills of
// each weapon style. Away from a re-distribution point a level can be lowered only down to
// where it stood when the page opened (SkillLevelsBackup).
#include <cstdint>

inline constexpr std::int32_t kSkillPointsMax = 999;

// Page 5, once a frame (the pause menu's step runs it).
void UpdateSkillPointsPage();
// The last skill column shown: 3 when set 2 has a weapon, else 2 when set 1 has one, else 1.
int LastSkillColumn();
// The skill id of the cell (column 0-3, row 0-7).
std::int32_t SkillIdOfCell(int column, int row);
// The strength the page shows for a strength level.
std::int32_t ShownStrength(std::int32_t level);
