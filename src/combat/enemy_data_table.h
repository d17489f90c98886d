#pragma once
// The fixed data of the enemy kinds: one row per kind that has data of its own, the model file
// of each kind, the race names and the model scale of each scale class.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kAffinityLetters = 18;  // one letter per ElementId 0..17

struct EnemyRow {
    std::int32_t kind;            // EnemyKind
    const char* nameJp;           // class word, an ideographic space and the name
    const char* nameEn;
    const char* classEn;          // the English race or title word
    std::int32_t hp;              // maximum HP in normal difficulty
    std::int32_t attack;          // attack power in normal difficulty
    std::int32_t exp;
    std::int32_t money;           // money base; the spawn adds 0..15 when it is above 0
    std::int8_t race;             // EnemyRaceId 0..17
    std::int8_t scaleClass;       // EnemyScaleClass
    std::int32_t drop;            // <= 0 none, 1..59 card, 100..119 consumable + 100, 1000+ equipment + 1000
    const char* affinity;         // 18 letters, see the affinity letter table
};

// Used for kind 0 and every kind without a row of its own.
inline constexpr EnemyRow kDefaultEnemyRow = {
    0, "？？？", "???", "???", 1, 0, 0, 0, 0, 0, -1, "0-----00--00000---"};

inline constexpr std::size_t kEnemyRowCount = 73;
extern const std::array<EnemyRow, kEnemyRowCount> EnemyRows;  // ascending kind

struct EnemyModelRow {
    std::int32_t kind;
    const char* path;
};
inline constexpr std::size_t kEnemyModelRowCount = 68;
extern const std::array<EnemyModelRow, kEnemyModelRowCount> EnemyModelRows;  // ascending kind

// EnemyRaceId 0..17 → the Japanese race name.
inline constexpr std::size_t kEnemyRaceCount = 18;
extern const std::array<const char*, kEnemyRaceCount> EnemyRaceNames;

// EnemyScaleClass → the uniform model scale; class 0 and below use kDefaultEnemyModelScale.
struct EnemyScaleRow {
    std::int8_t scaleClass;
    float scale;
};
inline constexpr float kDefaultEnemyModelScale = 0.5f;
inline constexpr std::size_t kEnemyScaleRowCount = 14;
extern const std::array<EnemyScaleRow, kEnemyScaleRowCount> EnemyScaleRows;
