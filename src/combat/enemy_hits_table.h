#pragma once
// Fixed data of the hits on enemies: what each pasted card does when the chain fires it, and
// the reach, damage and element of each of the heroine's melee moves.
#include <array>
#include <cstddef>
#include <cstdint>

#include "heroine/guard_modes.h"

// One pasted card as the chain fires it: the multiplier of the chained value by the card's
// level (0 not set, 1, 2), the particle shown above the enemy and the base sound played.
struct PastedCardRow {
    std::int32_t card;
    double multiplierLevel0;
    double multiplierLevel1;
    double multiplierLevel2;
    std::int32_t particle;
    std::int32_t sound;
};
inline constexpr std::size_t kPastedCardRowCount = 33;
extern const std::array<PastedCardRow, kPastedCardRowCount> PastedCardRows;
// The row of a card; cards without a row of their own get multiplier 1.0, particle 10 and
// sound 10.
const PastedCardRow& FindPastedCardRow(std::int32_t card);

// Which element pair a melee move hits with.
enum class MeleeElement : std::uint8_t {
    None,       // no affinity at all
    Weapon,     // the weapon pair, the Arousal pair while enhanced
    Zero,       // element 0
    Arousal,    // always the Arousal pair
    WeaponOnly  // the weapon pair even while enhanced
};
// When a move strikes with the heroine's hand instead of the attack point.
enum class MeleeHand : std::uint8_t { Never, OutsideArousal, Always };

struct MeleeMoveRow {
    GuardMode move;
    float reach;           // in 250-unit steps
    float handReach;       // the reach when the hand strikes
    double damage;         // × PlayerStr
    double heavyWeaponDamage;  // × PlayerStr with weapon 120 or 123 equipped
    MeleeElement element;
    MeleeHand hand;
    bool breaksGuards;
};
inline constexpr std::size_t kMeleeMoveRowCount = 17;
extern const std::array<MeleeMoveRow, kMeleeMoveRowCount> MeleeMoveRows;
// The row of a move; codes without a row of their own hit with reach 1.0, PlayerStr and no
// element.
const MeleeMoveRow& FindMeleeMoveRow(GuardMode move);
