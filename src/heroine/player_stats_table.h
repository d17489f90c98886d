#pragma once
// Fixed data of the heroine's stats: what the melee weapons change, the elements of their
// hits, and the cards that lessen the hits she takes.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::int32_t kDefaultComboThreshold = 10;

// Melee weapon adjustments in melee style (threshold 0: keeps the default).
struct MeleeWeaponAdjustRow {
    std::int32_t weapon;
    std::int32_t strength;
    std::int32_t comboThreshold;
};
inline constexpr std::size_t kMeleeWeaponAdjustCount = 5;
extern const std::array<MeleeWeaponAdjustRow, kMeleeWeaponAdjustCount> MeleeWeaponAdjustRows;

// The bow that trades magic and life for strength (in bow style).
inline constexpr std::int32_t kHeavyBow = 201;
inline constexpr std::int32_t kHeavyBowThreshold = 12;
inline constexpr std::int32_t kHeavyBowStrength = 10;
inline constexpr std::int32_t kHeavyBowMagic = -5;
inline constexpr std::int32_t kHeavyBowMaxHp = -10;

// WeaponParams entries 0..3 by melee weapon: the element of normal hits and its companion
// value, the element of enhanced hits and its companion value. Row 0 is the default.
struct WeaponElementRow {
    std::int32_t weapon;
    std::array<std::int32_t, 4> params;
};
inline constexpr std::size_t kWeaponElementCount = 7;
extern const std::array<WeaponElementRow, kWeaponElementCount> WeaponElementRows;

// The card in the deck sets that adds life at its index, and the one that makes every hit
// deadly.
inline constexpr std::int32_t kLifeCard = 43;
inline constexpr std::int32_t kLifeCardBonus = 10;
inline constexpr std::int32_t kDeadlyCard = 42;
inline constexpr std::int32_t kDeadlyDamage = 9999;
// The card of the selected set that sometimes turns an elemental hit aside by 1.
inline constexpr std::int32_t kLuckCard = 38;

// A card loaded in the live deck takes `reduction` off every hit of `attackType`.
struct GuardCardRow {
    std::int32_t card;
    std::int32_t attackType;
    std::int32_t reduction;
};
inline constexpr std::size_t kGuardCardCount = 17;
extern const std::array<GuardCardRow, kGuardCardCount> GuardCardRows;
