#pragma once
// How the soak's player grows her as a person playing would: which basic stat a skill point
// goes to, which melee weapon she owned is the strongest, and which healing item she eats when
// she is low. Each rule is a plain function of the numbers; the ...Now forms read them from
// the game's state.
#include <array>
#include <cstdint>

// The basic column's rows the points go to, in turn: HP first, then strength, then magic.
inline constexpr std::array<int, 3> kSpendingRows{0, 1, 2};

// The row of the basic column the next point goes to: the stat with the fewest levels that is
// under its cap, HP before strength before magic on a tie; -1 when all three are at their caps.
int SkillRowToRaise(std::array<int, 3> levels, std::array<int, 3> caps);
int SkillRowToRaiseNow();

// The entry of OwnedEquipment holding the melee weapon that adds the most strength, or -1
// when the blade in her hand already adds as much (or she owns no other blade).
int StrongestMeleeEntryNow();

// The healing item (0 to 3: heals 20, 50, 100, to full) she eats at `hp` of `maxHp`: at half
// her HP or below, the smallest one that heals what she lacks, else the largest she holds;
// -1 above half or with none held.
int HealingItemToEat(std::int32_t hp, std::int32_t maxHp, std::array<std::int32_t, 4> held);
int HealingItemToEatNow();
