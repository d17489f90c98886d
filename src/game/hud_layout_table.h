#pragma once
// The fixed places of the HUD: where the lock-on panel, her HP line, money, battle clock,
// combo, buffs, weapon and status icons are drawn.
#include <array>
#include <cstddef>
#include <cstdint>

enum class HudSpot : std::uint8_t {
    AttackWheelMark,  // UI sprite 10 after the lock-on target's attack wheel
    TargetIcon,  // the lock-on target's race icon
    TargetNameFirst,  // its first name line
    TargetNameSecond,  // its Japanese name under the English one
    TargetHpHigh,  // its HP above 9999: the ten-thousands
    TargetHpLow,  // and the last four digits
    TargetHp,  // its HP up to 9999
    TargetHpLabel,  // the HP label
    SaveHintFirst,  // the save-point hint's lines
    SaveHintSecond,
    HpLabel,  // her HP line: label, gauge, digits
    HpGauge,
    HpDigits,
    MoneyIcon,  // her money
    MoneyDigits,
    BattleTimeText,  // the battle clock: its label, seconds, hundredths
    BattleSeconds,
    BattleHundredths,
    ComboDigits,  // the combo count and its label
    ComboLabel,
    BuffText,  // the strength buff and the magic buff
    MagicBuffText,
    WeaponIcon,  // the weapon style or element icon, and the companion icon
    CompanionIcon,
    StatusIcon,  // the item effect's icon
};

// One place: the spot (rows are in HudSpot order) and its screen point.
struct HudSpotRow {
    HudSpot spot;
    std::int32_t x, y;
};
extern const std::array<HudSpotRow, 25> HudSpots;

inline const HudSpotRow& HudSpotAt(HudSpot spot) { return HudSpots[static_cast<std::size_t>(spot)]; }
