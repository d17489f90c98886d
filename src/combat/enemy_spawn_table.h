#pragma once
// The spawn overrides of the enemy kinds: the attack table, motion lengths, body size and
// blow timing that differ from the defaults, applied in row order (a later row overwrites an
// earlier one for the same field).
#include <array>
#include <cstddef>
#include <cstdint>

// A motion length the row leaves as it is.
inline constexpr std::int16_t kKeepMotion = -1;

struct EnemySpawnOverrideRow {
    std::int32_t firstKind;  // the row applies to firstKind..lastKind
    std::int32_t lastKind;
    std::array<std::int32_t, 5> attackTable;         // entries 0..4 (EnemyActionCode)
    std::array<std::int16_t, 11> motionFrames;       // entries 0..10, kKeepMotion = unchanged
    float radius;                                    // 0: keep
    float height;                                    // 0: keep
    std::int32_t hitFrameOffset;                     // 0: keep
    std::int8_t attackMode;                          // -1: keep
    std::int8_t skillCountersCleared;                // entries 0..n-1 of SkillUseCounters := 0
};

// The default motion lengths of entries 0..9 and the default attack table.
inline constexpr std::array<std::int32_t, 10> kDefaultMotionFrames{59, 19, 29, 59, 59, 59, 119, 0, 0, 59};
inline constexpr std::array<std::int32_t, 5> kDefaultAttackTable{1, 0, 1, 0, 0};
// Kind 22 in hard mode.
inline constexpr std::array<std::int32_t, 5> kHardModeKind22AttackTable{0, 5, 1, 0, 5};

inline constexpr std::size_t kEnemySpawnOverrideRowCount = 54;
extern const std::array<EnemySpawnOverrideRow, kEnemySpawnOverrideRowCount> EnemySpawnOverrideRows;
