#pragma once
// The element-affinity letters of the enemy rows and the slot bytes they become.
#include <array>
#include <cstddef>
#include <cstdint>

// Slot affinity bytes.
inline constexpr std::uint8_t kAffinityNone = 0;
inline constexpr std::uint8_t kAffinityWeak = 206;       // damage × 1.5, weak
inline constexpr std::uint8_t kAffinityVeryWeak = 156;   // damage × 2, weak
inline constexpr std::uint8_t kAffinityResist = 50;      // damage × 0.5, resisted
inline constexpr std::uint8_t kAffinityNull = 100;       // damage 0, nullified
inline constexpr std::uint8_t kAffinityAbsorb = 120;     // the caller heals by the damage
inline constexpr std::uint8_t kAffinityMetal = 99;       // 1 on odd phases, 0 on even ones

// Effectiveness codes of CardHitResult.effectiveness.
inline constexpr std::int32_t kEffectNone = 0;
inline constexpr std::int32_t kEffectWeak = 1;
inline constexpr std::int32_t kEffectResisted = -1;
inline constexpr std::int32_t kEffectNullified = -2;
inline constexpr std::int32_t kEffectAbsorbed = -3;

struct AffinityLetterRow {
    char letter;
    std::uint8_t value;
};
inline constexpr std::size_t kAffinityLetterCount = 6;
extern const std::array<AffinityLetterRow, kAffinityLetterCount> AffinityLetterRows;
