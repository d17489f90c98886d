#pragma once
// The mission rows read by GetMissionInfo.
#include <array>
#include <cstddef>
#include <cstdint>

struct MissionRow {
    std::int32_t id;
    std::array<const char*, 3> jp;  // the request's first line, the mission line, the hint
    std::array<const char*, 3> en;
};

inline constexpr std::size_t kMissionRowCount = 35;
extern const std::array<MissionRow, kMissionRowCount> MissionRows;
