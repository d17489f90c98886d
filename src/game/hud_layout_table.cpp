// The fixed places of the HUD.
#include "game/hud_layout_table.h"

// spot, x, y
constexpr std::array<HudSpotRow, 25> HudSpots = {{
    {HudSpot::AttackWheelMark, 223, 58},
    {HudSpot::TargetIcon, 12, 72},
    {HudSpot::TargetNameFirst, 12, 104},
    {HudSpot::TargetNameSecond, 12, 128},
    {HudSpot::TargetHpHigh, 44, 80},
    {HudSpot::TargetHpLow, 108, 80},
    {HudSpot::TargetHp, 84, 80},
    {HudSpot::TargetHpLabel, 52, 80},
    {HudSpot::SaveHintFirst, 200, 160},
    {HudSpot::SaveHintSecond, 200, 192},
    {HudSpot::HpLabel, 200, 576},
    {HudSpot::HpGauge, 240, 564},
    {HudSpot::HpDigits, 224, 576},
    {HudSpot::MoneyIcon, 684, 32},
    {HudSpot::MoneyDigits, 732, 40},
    {HudSpot::BattleTimeText, 670, 32},
    {HudSpot::BattleSeconds, 690, 32},
    {HudSpot::BattleHundredths, 730, 32},
    {HudSpot::ComboDigits, 628, 120},
    {HudSpot::ComboLabel, 756, 128},
    {HudSpot::BuffText, 376, 528},
    {HudSpot::MagicBuffText, 456, 528},
    {HudSpot::WeaponIcon, 520, 520},
    {HudSpot::CompanionIcon, 560, 520},
    {HudSpot::StatusIcon, 516, 468},
}};

// Runs at compile time for the static_assert below. HudSpotAt uses the enum value as a row index
// without searching, so a swapped row would draw one element at another's place: HpGauge has value
// 11 and must stand in row 11 to give 240, 564. A missing row is caught too, since the zero-filled
// last row would carry spot 0 where 24 is expected.
constexpr bool RowsInSpotOrder() {
    for (std::size_t i = 0; i < HudSpots.size(); ++i) {
        if (static_cast<std::size_t>(HudSpots[i].spot) != i) return false;
    }
    return true;
}
static_assert(RowsInSpotOrder(), "HudSpots rows follow HudSpot");
