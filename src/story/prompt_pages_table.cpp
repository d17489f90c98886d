// The condition of each mission whose chest can be opened.
#include "story/prompt_pages_table.h"

using S = MissionSource;

// clang-format off
const std::array<MissionConditionRow, kMissionConditionRows> MissionConditionRows{{
    {53, S::PlayCounterBytes, 4, 4, 5},
    {54, S::EnemyPunishCounts, 25, 26, 20},
    {55, S::EnemyPunishCounts, 21, 24, 20},
    {56, S::PlayCounterBytes, 8, 8, 30},
    {57, S::EnemyPunishCounts, 3, 3, 15},
    {186, S::PlayCounters, 0, 0, 25},
    {187, S::PlayCounters, 0, 0, 50},
    {188, S::PlayCounters, 0, 0, 100},
    {189, S::PlayCounters, 0, 0, 200},
    {190, S::PlayCounters, 0, 0, 300},
    {192, S::EnemyPunishCounts, 1, 5, 20},
    {193, S::EnemyPunishCounts, 31, 34, 10},
    {194, S::EnemyPunishCounts, 61, 62, 5},
    {196, S::EnemyPunishCounts, 96, 96, 1},
    {197, S::EnemyPunishCounts, 17, 17, 5},
    {198, S::PlayerLevel, 0, 0, 10},
    {199, S::PlayerLevel, 0, 0, 15},
    {200, S::PlayerLevel, 0, 0, 30},
    {204, S::PlayCounterBytes, 4, 4, 10},
    {205, S::PlayCounters, 1, 1, 10},
    {206, S::PlayCounters, 1, 1, 30},
    {207, S::PlayCounterBytes, 7, 7, 9},
    {208, S::DistinctCards, 1, 59, 30},
    {209, S::PlayCounters, 5, 5, 300},
    {294, S::Always, 0, 0, 0},
    {295, S::Always, 0, 0, 0},
    {296, S::Always, 0, 0, 0},
    {297, S::Always, 0, 0, 0},
    {298, S::Always, 0, 0, 0},
    {299, S::Always, 0, 0, 0},
}};
// clang-format on
