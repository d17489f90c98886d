#pragma once
// The paper-charm cards by id, as CardDeck, the owned counts and the pasted-card queues hold
// them (0 is no card): named after the English names of story/card_table.cpp (card 18, whose
// English name is a placeholder, after its Japanese one). 1 to 49 can be thrown, 50 is the
// jump card used on its own, 51 to 59 are used from the front of the deck.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

enum class CardId : std::int32_t {
    Explosion1600 = 1,
    Explosion1940 = 2,
    Explosion1999 = 3,
    FlameBurst = 4,
    Freezing = 5,
    Thunder = 6,
    WindHeart = 7,
    MudWall = 8,
    Hama = 9,
    Drain = 10,
    HighDrain = 11,
    YoyasHitogata = 12,
    DoubleExplosion = 13,
    FlameBurstCrack = 14,
    FreezingCrack = 15,
    ThunderCrack = 16,
    WindSquare = 17,
    EarthSquare = 18,
    SinHama = 19,
    DoubleEdgeCard = 20,
    HighDoubleEdgeCard = 21,
    FightSpiritNormal = 22,
    FightSpiritOld = 23,
    FightSpiritOfCure = 24,
    BarrierBreak = 25,
    AmuletOfGold = 26,
    SummonSealedMonster = 27,
    AmuletOfArrow = 28,
    AmuletOfDark = 29,
    CapriciousOni = 30,
    Strength = 31,
    StrengthKiwami = 32,
    Defence = 33,
    DefenceKiwami = 34,
    SuperHighDefence = 35,
    AmuletOfCure = 36,
    AmuletOfCureUpgrade = 37,
    SoulField = 38,
    AmuletOfAllAround = 39,
    ShukuTi = 40,
    InviteShukuTi = 41,
    Death = 42,
    Life = 43,
    ShimenawaOfPoison = 44,
    IllusionBreak = 45,
    FistSeal = 46,
    MagicSeal = 47,
    Pumice = 48,
    ReverseDance = 49,
    WindStep = 50,
    ShukuTiUpgrade = 51,
    InviteShukuTiUpgrade = 52,
    FoldedPaperCrane = 53,
    PageOfTathlum = 54,
    Power = 55,
    Heal = 56,
    FireBall = 57,
    SilentCanon = 58,
    CenturiaImpact = 59,
};
inline constexpr std::int32_t CardNumber(CardId card) { return static_cast<std::int32_t>(card); }
// Cards 1 to kLastThrowableCard can be thrown.
inline constexpr std::int32_t kLastThrowableCard = CardNumber(CardId::ReverseDance);
// Whether a card value is the given card, or one of the given cards.
inline constexpr bool IsCard(std::int32_t card, CardId is) { return card == CardNumber(is); }
inline constexpr bool IsCardIn(std::int32_t card, std::initializer_list<CardId> cards) {
    return IsValueIn(card, cards);
}
