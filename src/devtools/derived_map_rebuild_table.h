#pragma once
// The fixed wall rules of the derived-map rebuild: by tile kind and large-object id, which
// quarter cells of the tile become walls of which height, for turn 0, turn 2 and the others.
#include <cstdint>

// Quarter-cell bits: Q00 = [2a-80][2b-80], Q01 = [2a-80][2b-79], Q10 = [2a-79][2b-80],
// Q11 = [2a-79][2b-79].
inline constexpr std::uint8_t kQ00 = 1, kQ01 = 2, kQ10 = 4, kQ11 = 8, kQAll = 15;

struct FixedWallRule {
    std::int32_t kindFirst, kindLast;  // tile kinds the rule covers
    std::int32_t idFirstA, idLastA;    // large-object ids the rule covers (one range)
    std::int32_t idFirstB, idLastB;    // ... or a second range (empty when first > last)
    std::uint8_t turn0, turn2, otherTurns;  // quarter cells set
    std::int32_t height;
};

inline constexpr int kFixedWallRuleCount = 10;
extern const FixedWallRule kFixedWallRules[kFixedWallRuleCount];
