#pragma once
// The shot kinds, as ShotPool.kind holds them (0 is a free slot): the heroine's cards, bow
// cards, placed cards and their blasts, the attack areas and rings, the thrown objects and the
// event script's hazard. SpawnShot also takes the request codes that follow the kinds: each
// gives one of the kinds with a set-up of its own, so ShotPool.kind never holds a request code.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

enum class ShotKind : std::int32_t {
    Free = 0,
    ReturningCard = 39,        // a straight card that hit an enemy, flying back as a folded paper crane
    StraightCard = 43,
    CirclingCard = 44,         // speed in vx, heading in vz
    AttackArea = 45,           // stands 20 frames
    WideAttackArea = 46,       // as the attack area, with a wider reach
    SpiralSpark = 49,          // speed in vx, heading in vz, turn step in vy
    FallingShard = 50,
    SmallCard = 51,            // extra 1 accelerates
    AimedCard = 52,            // homes on the lock-on target
    BouncingCard = 53,         // steers toward the lock-on target, rebounds from walls
    ArousedBouncingCard = 54,  // the bouncing card thrown while Arousal is on
    ScatterCard = 55,          // changes direction every 10 frames and splits
    EventHazard = 56,          // placed by the event script; not stepped
    ThrownObject = 70,         // ballistic, bounces off walls
    LandedObject = 75,
    ShardRing = 150,           // spawns falling shards on a ring
    BlastRing = 151,           // spawns attack areas on a ring
    SparkRing = 152,           // spawns spiral sparks on a ring
    FastBowCard = 186,
    HomingBowCard = 188,       // the bow card released in Arousal
    ArcBowCard = 189,          // flies on in a falling arc
    BowCard = 190,             // flies on
    CaughtCard = 191,          // a dropped card caught by a bow card; launched as a bow card
    HeldBowCard = 192,         // waiting for release
    HeldRisingBowCard = 193,   // waiting for release, rising
    WaveBowCard = 194,         // one card of the wave, waiting for release
    LyingCard = 200,           // a placed card lying on the ground
    ThrownCard = 201,
    DroppedCard = 202,         // drifting to the ground
    KnockedUpCard = 203,
    WallCard = 204,            // stuck to a wall
    SlowSweeper = 230,         // sweeps enemy bullets only
    FastSweeper = 231,         // hurts enemies and enemy bullets
    // The blasts a bursting card leaves: by the card's group, then the same from a card stuck
    // to a wall.
    CardBlast = 250,
    FreezingBlast = 251,  // cards 5, 15 and 40
    ThunderBlast = 252,   // cards 6 and 16
    WindBlast = 253,      // cards 7 and 17
    WallCardBlast = 260,
    WallFreezingBlast = 261,
    WallThunderBlast = 262,
    WallWindBlast = 263,

    // Request codes: the kind each gives, and how its set-up differs.
    BurstFollowUpRequest = 953,       // bouncing card from a burst, carrying BurstFollowUpCard
    SparkRequest = 1048,              // spiral spark, keeping the front card
    CardSparkRequest = 1049,          // spiral spark, consuming the front card
    ChargeCardRequest = 1051,         // small card of a charge: fanned out, short-lived, power by magic
    RepeatBowCardRequest = 1186,      // fast bow card carrying LastBowCard
    ArcBowCardRequest = 1189,         // arc bow card, set up as the bow card
    WaveBowCardRequest = 1194,        // wave bow card, carrying a card of the set not selected
    SpreadDropRequest = 1202,         // dropped card fanned out by its index
    StillBouncingCardRequest = 1953,  // bouncing card standing still, carrying card 1
};

inline constexpr std::int32_t ShotKindNumber(ShotKind kind) { return static_cast<std::int32_t>(kind); }
// Whether a ShotPool.kind value is the given kind, or one of the given kinds.
inline constexpr bool IsShotKind(std::int32_t kind, ShotKind is) { return kind == ShotKindNumber(is); }
inline constexpr bool IsShotKindIn(std::int32_t kind, std::initializer_list<ShotKind> kinds) {
    return IsValueIn(kind, kinds);
}

namespace shot_kinds_detail {
inline constexpr bool Within(std::int32_t kind, ShotKind first, ShotKind last) {
    return kind >= ShotKindNumber(first) && kind <= ShotKindNumber(last);
}
}  // namespace shot_kinds_detail

// Kinds 1 to 99: the heroine's cards, attack areas, sparks, shards and thrown objects, which
// cut the enemy bullets they touch.
inline constexpr std::int32_t kLastSmallShotKind = 99;
inline constexpr bool IsSmallShotKind(std::int32_t kind) { return kind >= 1 && kind <= kLastSmallShotKind; }
// Kinds 1 to 69: the cards, areas and sparks drawn as billboards.
inline constexpr std::int32_t kLastBillboardShotKind = 69;
inline constexpr bool IsBillboardShotKind(std::int32_t kind) { return kind >= 1 && kind <= kLastBillboardShotKind; }
// Kinds 43 to 55: the thrown cards, attack areas, sparks and shards that hit enemies as cards.
inline constexpr bool IsCardShotKind(std::int32_t kind) {
    return shot_kinds_detail::Within(kind, ShotKind::StraightCard, ShotKind::ScatterCard);
}
// Kinds 186 to 194: bow cards, flying or held.
inline constexpr bool IsBowCardKind(std::int32_t kind) {
    return shot_kinds_detail::Within(kind, ShotKind::FastBowCard, ShotKind::WaveBowCard);
}
// Kinds 186 to 190: the bow cards in flight, which hurt enemies.
inline constexpr bool IsFlyingBowCardKind(std::int32_t kind) {
    return shot_kinds_detail::Within(kind, ShotKind::FastBowCard, ShotKind::BowCard);
}
// Kinds 200 to 210: placed cards (lying, in flight, stuck), which blasts and the Wish ring set off.
inline constexpr std::int32_t kLastPlacedCardKind = 210;
inline constexpr bool IsPlacedCardKind(std::int32_t kind) {
    return kind >= ShotKindNumber(ShotKind::LyingCard) && kind <= kLastPlacedCardKind;
}
// Requests 200 to 219 place a card from the front of the deck.
inline constexpr std::int32_t kLastPlacedCardRequest = 219;
inline constexpr bool IsPlacedCardRequest(std::int32_t kind) {
    return kind >= ShotKindNumber(ShotKind::LyingCard) && kind <= kLastPlacedCardRequest;
}
// Kinds 250 to 269: card blasts.
inline constexpr std::int32_t kLastCardBlastKind = 269;
inline constexpr bool IsCardBlastKind(std::int32_t kind) {
    return kind >= ShotKindNumber(ShotKind::CardBlast) && kind <= kLastCardBlastKind;
}

// A request of 1000 + a blast kind makes that blast directly (requests 1250 to 1269).
inline constexpr std::int32_t kShotRequestOffset = 1000;
inline constexpr ShotKind CardBlastRequest(ShotKind blast) {
    return static_cast<ShotKind>(ShotKindNumber(blast) + kShotRequestOffset);
}
inline constexpr bool IsCardBlastRequest(std::int32_t kind) {
    return kind >= ShotKindNumber(CardBlastRequest(ShotKind::CardBlast)) &&
           kind <= kLastCardBlastKind + kShotRequestOffset;
}
