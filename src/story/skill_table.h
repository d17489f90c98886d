#pragma once
// The stat and skill rows read by GetSkillInfo.
#include <array>
#include <cstddef>
#include <cstdint>

struct SkillRow {
    std::int32_t id;
    std::int32_t levelIndex;   // index into SkillLevels
    std::int32_t highestLevel;
    std::int32_t learnedFrom;  // level from which the skill counts as learned
    std::array<const char*, 5> jp;  // name, three description lines, input
    std::array<const char*, 5> en;
};

// The texts a skill shows once its level reaches its highest level.
struct SkillTopRow {
    std::int32_t id;
    std::array<const char*, 5> jp;
    std::array<const char*, 5> en;
};

inline constexpr std::size_t kSkillRowCount = 26;
inline constexpr std::size_t kSkillTopRowCount = 8;
extern const std::array<SkillRow, kSkillRowCount> SkillRows;
extern const std::array<SkillTopRow, kSkillTopRowCount> SkillTopRows;
