#pragma once
// The condition of each mission whose chest can be opened.
#include <array>
#include <cstdint>

enum class MissionSource : std::int8_t {
    PlayCounterBytes,   // sum of PlayCounterBytes[first..last]
    EnemyPunishCounts,  // sum of EnemyPunishCounts[first..last]
    PlayCounters,       // sum of PlayCounters[first..last]
    PlayerLevel,        // PlayerLevel
    DistinctCards,      // card ids first..last with an owned count above 0
    Always,
};

struct MissionConditionRow {
    std::int16_t mission;
    MissionSource source;
    std::int16_t first;
    std::int16_t last;
    std::int32_t atLeast;
};

inline constexpr int kMissionConditionRows = 30;
extern const std::array<MissionConditionRow, kMissionConditionRows> MissionConditionRows;
