// The soak player's growth rules: skill points, the strongest blade, the healing items.
#include "growth.h"

#include "core/content_lookups.h"
#include "heroine/player_state.h"
#include "heroine/player_stats_table.h"
#include "story/equipment_ids.h"
#include "story/story_state.h"

namespace {

// A weapon with no row in the table counts as adding 0.
std::int32_t StrengthAdded(std::int32_t weapon) {
    for (const MeleeWeaponAdjustRow& row : MeleeWeaponAdjustRows) {
        if (row.weapon == weapon) return row.strength;
    }
    return 0;
}

bool IsMeleeWeapon(std::int32_t id) {
    if (id <= 0) return false;
    // The lookup leaves its answer in the shared LookupResult, so statB has to be read before
    // another lookup overwrites it.
    GetEquipmentInfo(id);
    return LookupResult.statB == EquipmentSlotNumber(EquipmentSlotKind::Halberd);
}

}  // namespace

int SkillRowToRaise(std::array<int, 3> levels, std::array<int, 3> caps) {
    int best = -1;
    for (int i = 0; i < 3; ++i) {
        if (levels[static_cast<std::size_t>(i)] >= caps[static_cast<std::size_t>(i)]) continue;
        // The strict comparison keeps the earlier stat on a tie: levels 2, 1, 1 under caps of 5
        // give index 1.
        if (best < 0 || levels[static_cast<std::size_t>(i)] < levels[static_cast<std::size_t>(best)]) best = i;
    }
    return best < 0 ? -1 : kSpendingRows[static_cast<std::size_t>(best)];
}

int SkillRowToRaiseNow() {
    std::array<int, 3> levels{}, caps{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int row = kSpendingRows[i];
        levels[i] = SkillLevels[static_cast<std::size_t>(row)];
        GetSkillInfo(row);
        // Copied out at once, because the next GetSkillInfo call replaces LookupResult.
        caps[i] = LookupResult.value;
    }
    return SkillRowToRaise(levels, caps);
}

int StrongestMeleeEntryNow() {
    const std::int32_t inHand = EquippedWeapon(WeaponMode::Melee);
    std::int32_t bestStrength = StrengthAdded(inHand);
    int best = -1;
    for (int entry = 0; entry < static_cast<int>(OwnedEquipment.size()); ++entry) {
        const std::int32_t id = OwnedEquipment[static_cast<std::size_t>(entry)];
        // The bar rises with each better blade, so of two equally strong ones the earlier entry
        // wins.
        if (id == inHand || !IsMeleeWeapon(id) || StrengthAdded(id) <= bestStrength) continue;
        bestStrength = StrengthAdded(id);
        best = entry;
    }
    return best;
}

int HealingItemToEat(std::int32_t hp, std::int32_t maxHp, std::array<std::int32_t, 4> held) {
    if (maxHp <= 0 || hp * 2 > maxHp) return -1;
    constexpr std::int32_t kHeals[4] = {20, 50, 100, 1 << 20};  // the last heals to full
    int largest = -1;
    for (int item = 0; item < 4; ++item) {
        if (held[static_cast<std::size_t>(item)] <= 0) continue;
        // Works only while kHeals ascends: at 30 of 100 HP she lacks 70, so item 2 is returned if
        // held; with only items 0 and 1, largest ends as 1.
        if (kHeals[item] >= maxHp - hp) return item;
        largest = item;
    }
    return largest;
}

int HealingItemToEatNow() {
    // The counts must keep the order of kHeals, as the result indexes both.
    return HealingItemToEat(PlayerHp, PlayerMaxHp, {ItemCounts[0], ItemCounts[1], ItemCounts[2], ItemCounts[3]});
}
