// Fixed data of the hits on enemies.
#include "combat/enemy_hits_table.h"

namespace {
// Stands in for a card id that has no row of its own: the multiplier is 1.0 at each level, so
// damage scaled by it stays unchanged, with particle 10 and sound 10.
constexpr PastedCardRow kDefaultPastedCard{0, 1.0, 1.0, 1.0, 10, 10};
// Neutral values for a move without a row: reach 1.0, both damage figures 1.0, no element, no hand
// hit and no guard break.
constexpr MeleeMoveRow kDefaultMeleeMove{GuardMode::None, 1.0f, 0.6f, 1.0, 1.0, MeleeElement::None,
                                         MeleeHand::Never, false};
}  // namespace

// card, multiplier by level 0 / 1 / 2, particle, sound
const std::array<PastedCardRow, kPastedCardRowCount> PastedCardRows{{
    {1, 1.0, 1.1, 1.4, 10, 10},
    {2, 1.1, 1.1, 1.5, 10, 10},
    {3, 1.2, 1.2, 1.2, 10, 10},
    {4, 1.0, 1.0, 1.0, 12, 4},
    {5, 1.0, 1.0, 1.0, 13, 37},
    {6, 1.0, 1.0, 1.0, 14, 9},
    {7, 1.0, 1.0, 1.0, 15, 38},
    {8, 1.0, 1.0, 1.0, 16, 10},
    {9, 1.0, 1.0, 1.0, 26, 10},
    {10, 0.1, 0.1, 1.0, 10, 10},
    {11, 0.5, 0.5, 0.5, 10, 10},
    {13, 0.8, 0.8, 0.8, 10, 10},
    {14, 1.3, 1.3, 1.3, 10, 10},
    {15, 1.3, 1.3, 1.3, 10, 10},
    {16, 1.3, 1.3, 1.3, 10, 10},
    {17, 1.3, 1.3, 1.3, 10, 10},
    {18, 1.3, 1.3, 1.3, 10, 10},
    {19, 1.3, 1.3, 1.3, 10, 10},
    {20, 2.0, 2.0, 2.0, 10, 10},
    {21, 3.0, 3.0, 3.0, 10, 10},
    {22, 0.7, 1.0, 2.0, 10, 10},
    {23, 0.1, 0.5, 2.3, 10, 10},
    {25, 1.2, 1.2, 2.0, 10, 10},
    {29, 1.3, 1.3, 1.3, 10, 10},
    {30, 0.5, 0.5, 0.5, 11, 10},
    {31, 0.1, 0.1, 0.1, 11, 10},
    {33, 0.5, 0.5, 0.5, 11, 10},
    {34, 0.1, 0.1, 0.1, 11, 10},
    {37, 0.9, 0.9, 0.9, 10, 10},
    {38, 1.2, 1.2, 1.2, 10, 10},
    {39, 0.8, 0.8, 1.2, 10, 10},
    {46, 0.9, 0.9, 0.9, 10, 10},
    {47, 0.8, 0.8, 0.8, 10, 10},
}};

// Searches by id because the ids have gaps: card 13 sits at index 11, right after card 11, so an
// id can't be turned into an index. Card 23 yields 0.1 / 0.5 / 2.3, while card 12 has no row and
// yields the default. The reference points at static data, so callers may keep it.
const PastedCardRow& FindPastedCardRow(std::int32_t card) {
    // The first match wins, so a second row with the same id would never be reached; row order is
    // otherwise free.
    for (const PastedCardRow& row : PastedCardRows)
        if (row.card == card) return row;
    // Card 0 and negative ids end here too. The returned row's card is 0, not the id asked for.
    return kDefaultPastedCard;
}

// move, reach, hand reach, damage, damage with weapon 120/123, element, hand, breaks guards
const std::array<MeleeMoveRow, kMeleeMoveRowCount> MeleeMoveRows{{
    {GuardMode::Strike, 1.0f, 0.6f, 1.0, 1.0, MeleeElement::Weapon, MeleeHand::OutsideArousal, false},
    {GuardMode::SideStepStrike, 1.0f, 0.6f, 1.5, 1.5, MeleeElement::Weapon, MeleeHand::Never, false},
    {GuardMode::BreakingStrike, 1.0f, 0.6f, 0.75, 0.75, MeleeElement::Zero, MeleeHand::Never, true},
    {GuardMode::RisingSlash, 2.0f, 0.6f, 0.8, 0.8, MeleeElement::Zero, MeleeHand::Never, true},
    {GuardMode::StanceAttack, 1.0f, 0.6f, 0.25, 0.25, MeleeElement::Zero, MeleeHand::Never, true},
    {GuardMode::RepeatedThrust, 1.0f, 0.6f, 0.6, 0.3, MeleeElement::Weapon, MeleeHand::Always, false},
    {GuardMode::ChainStrike, 1.0f, 0.6f, 1.25, 1.25, MeleeElement::Weapon, MeleeHand::OutsideArousal, false},
    {GuardMode::LightStrike, 1.0f, 0.6f, 0.8, 0.8, MeleeElement::Weapon, MeleeHand::Never, false},
    {GuardMode::AirStrike, 1.0f, 0.6f, 1.0, 1.0, MeleeElement::Weapon, MeleeHand::OutsideArousal, false},
    {GuardMode::LandingSpin, 2.5f, 0.6f, 0.2, 0.2, MeleeElement::Zero, MeleeHand::Never, false},
    {GuardMode::AirStrikeFollowUp, 1.0f, 0.6f, 1.25, 1.25, MeleeElement::Weapon, MeleeHand::OutsideArousal, false},
    {GuardMode::Lunge, 1.2f, 0.75f, 2.5, 1.25, MeleeElement::Weapon, MeleeHand::Always, false},
    {GuardMode::UpperSlash, 1.2f, 0.6f, 0.8, 0.8, MeleeElement::WeaponOnly, MeleeHand::Always, true},
    {GuardMode::ChargedSlash, 5.0f, 0.6f, 0.8, 0.8, MeleeElement::Weapon, MeleeHand::Never, false},
    {GuardMode::FullChargedSlash, 10.0f, 0.6f, 5.0, 5.0, MeleeElement::Arousal, MeleeHand::Never, true},
    {GuardMode::ChargedSpin, 5.0f, 0.6f, 0.4, 0.4, MeleeElement::Weapon, MeleeHand::Never, false},
    {GuardMode::FullChargedSpin, 10.0f, 0.6f, 1.0, 1.0, MeleeElement::Arousal, MeleeHand::Never, true},
}};

// Works like the card lookup, keyed by move. The two damage columns differ only for RepeatedThrust
// (0.6 against 0.3) and Lunge (2.5 against 1.25).
const MeleeMoveRow& FindMeleeMoveRow(GuardMode move) {
    // Matching on the enum value keeps the table independent of the enumerators' order.
    for (const MeleeMoveRow& row : MeleeMoveRows)
        if (row.move == move) return row;
    // GuardMode::None also gets this row. Its damage is 1.0, not 0, so the result alone doesn't
    // tell a caller that the move is no attack.
    return kDefaultMeleeMove;
}
