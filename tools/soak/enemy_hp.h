#pragma once
// The HP the enemies lost in one frame, counted slot by slot: a slot that holds the same enemy
// before and after and has less HP counts the drop (down to 0: a kill counts the HP it had).
// A slot that was emptied (the room's enemies let go as she leaves) or filled by a new enemy,
// and a heal, count nothing.
#include <algorithm>
#include <array>
#include <cstdint>

#include "combat/combat_state.h"

// The short episode's bosses and large enemies: the oni, the shrine's guardian and the
// goddess, and the large kinds of its rooms.
inline bool IsBossKind(std::int32_t kind) { return kind == 62 || kind == 91 || kind == 92 || kind == 125 || kind == 129 || kind == 130; }

struct EnemyHpSnapshot {
    std::array<std::int32_t, kEnemySlotCount> kind{}, hp{};
};

inline EnemyHpSnapshot TakeEnemyHpSnapshot() {
    EnemyHpSnapshot s;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        s.kind[static_cast<std::size_t>(slot)] = EnemySlots.kind[slot];
        s.hp[static_cast<std::size_t>(slot)] = EnemySlots.hp[slot];
    }
    return s;
}

inline long EnemyHpLost(const EnemyHpSnapshot& before, const EnemyHpSnapshot& after) {
    long sum = 0;
    for (std::size_t slot = 0; slot < before.kind.size(); ++slot) {
        if (before.kind[slot] == 0 || after.kind[slot] != before.kind[slot] || before.hp[slot] <= 0) continue;
        sum += std::max(0, before.hp[slot] - std::max(0, after.hp[slot]));
    }
    return sum;
}
