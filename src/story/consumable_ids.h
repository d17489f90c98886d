#pragma once
// The consumable items by id, as ItemCounts, ItemInUse and the shop's consumable list hold
// them (-1 is none): named after the English names of story/consumable_table.cpp. 0 to 3 heal
// at once; 4 to 9 are potions, and the one in effect is the status code in PlayerStatusBytes.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

enum class ConsumableId : std::int32_t {
    UmaEBoy = 0,         // heals 20
    MikoMikoTan = 1,     // heals 50
    SecretRiceBall = 2,  // heals 100
    Omiki = 3,           // heals to full
    HealingPotion = 4,   // heals an eighth of the maximum HP now and then
    PowerPotion = 5,     // STR x2
    MagicPotion = 6,     // MAG x2
    GuardPotion = 7,     // physical damage 1/4
    BarrierPotion = 8,   // no damage from the six elements
    UltimatePotion = 9,  // power, magic, guard and barrier at once
};

inline constexpr std::int32_t ConsumableNumber(ConsumableId item) { return static_cast<std::int32_t>(item); }
// Whether an item or status value is the given item, or one of the given items.
inline constexpr bool IsConsumable(std::int32_t item, ConsumableId is) { return item == ConsumableNumber(is); }
inline constexpr bool IsConsumableIn(std::int32_t item, std::initializer_list<ConsumableId> items) {
    return IsValueIn(item, items);
}
