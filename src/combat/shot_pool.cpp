// The shot pool's step: every live shot by its kind.
#include "combat/shot_pool.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "combat/bow_cards.h"
#include "combat/combat_state.h"
#include "combat/pool_spawns.h"
#include "combat/shot_kinds.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/player_state.h"
#include "story/card_ids.h"
#include "story/consumable_ids.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/terrain_queries.h"

// ---------------------------------------------------------------------------
// Rules every shot kind shares (the card shots use them too).
// ---------------------------------------------------------------------------
int LockedEnemySlot() {
    // The result serves directly as an index into EnemySlots, so callers must test for -1 first.
    // It tells nothing about whether the slot is occupied; StepAimedCard checks EnemySlots.kind
    // for that itself.
    return SlotIn(LockOnTarget, kEnemySlotCount) ? LockOnTarget : -1;
}

// Gives degrees in the convention SetSpeedAlong takes, since StepAimedCard passes the result
// straight on. The z difference is negated because heading 0 points toward -z.
float ShotHeadingToEnemy(int s, int e) {
    float a = 0.0f;
    DirectionToAngle(EnemySlots.x[e] - ShotPool.x[s], -(EnemySlots.z[e] - ShotPool.z[s]), a);
    return a * kRadToDeg - 90.0f;
}

// Both points are put at height 0 for the first distance, so d is the horizontal distance alone;
// the angle then comes from d and the height difference to the middle of the enemy, not its feet.
// StepAimedCard takes the sine of the result for its vertical speed.
float ShotElevationToEnemy(int s, int e) {
    float d = 0.0f;
    Distance3D(EnemySlots.x[e], 0.0f, EnemySlots.z[e], ShotPool.x[s], 0.0f, ShotPool.z[s], d);
    float a = 0.0f;
    DirectionToAngle(d, -((EnemySlots.y[e] + EnemySlots.height[e] * 0.5f) - ShotPool.y[s]), a);
    return a * kRadToDeg - 180.0f;
}

bool ShotMapProbe(int s, Vec3& hitPoint) {
    // With a negative RoomQuietMode no shot meets the map, and hitPoint is left as the caller had
    // it.
    if (RoomQuietMode < 0) return false;
    const auto& p = ShotPool;
    int hit = 0;
    // The line runs one velocity step to either side of the shot. Called after a move, its back
    // half covers the path just flown, so a thin wall is not jumped over, and its front half looks
    // one step ahead: at x 1000 with vx 80 it spans 1080 to 920.
    ProbeStageLine(p.x[s] + p.vx[s], p.y[s] + p.vy[s], p.z[s] + p.vz[s], p.x[s] - p.vx[s],
                   p.y[s] - p.vy[s], p.z[s] - p.vz[s], hit, hitPoint.x, hitPoint.y, hitPoint.z);
    return hit != 0;
}

bool ShotBelowGridFloor(int s) {
    // GetAreaGridHeight leaves its answer in the shared ScratchInt, which must be read before
    // another query overwrites it. A height of 0 or less counts as no floor here, so the shot is
    // then never below it.
    GetAreaGridHeight(ShotPool.x[s], ShotPool.z[s]);
    const float h = static_cast<float>(ScratchInt);
    return h > 0.0f && ShotPool.y[s] < h;
}

namespace {

// Serials run from 0 to 9999, which makes 10000 different values; SerialAge therefore takes its
// modulus as this limit plus 1.
constexpr std::int32_t kSerialLimit = 9999;
constexpr float kFallOutDepth = -5000.0f;
constexpr std::int32_t kReturnedCard = CardNumber(CardId::FoldedPaperCrane);

// What a set-up procedure tells SpawnShot to do with the front card of the deck. The procedures
// themselves leave the deck alone, so they can still read the front card while they fill the slot.
enum class CardUse { Keep, Consume, Return };

// Speed s along heading h (degrees): (s sin h, -s cos h) on x and z.
void SetSpeedAlong(int s, float speed, float headingDeg) {
    // Heading 0 flies toward -z and heading 90 toward +x: speed 80 at 90 degrees gives vx 80 and
    // vz 0. The vertical speed is not touched, so callers set vy themselves.
    ShotPool.vx[s] = speed * std::sin(headingDeg * kDegToRad);
    ShotPool.vz[s] = -speed * std::cos(headingDeg * kDegToRad);
}

void MoveByVelocity(int s) {
    ShotPool.x[s] += ShotPool.vx[s];
    ShotPool.y[s] += ShotPool.vy[s];
    ShotPool.z[s] += ShotPool.vz[s];
}

// The limit holds for each axis, not for the length of the velocity, so it can bend the path. An
// aimed card at 150 is cut to 120 when it flies along one axis, but at 45 degrees it has about 106
// on both and keeps its full 150.
void ClampVelocity(int s, float limit) {
    ShotPool.vx[s] = std::clamp(ShotPool.vx[s], -limit, limit);
    ShotPool.vy[s] = std::clamp(ShotPool.vy[s], -limit, limit);
    ShotPool.vz[s] = std::clamp(ShotPool.vz[s], -limit, limit);
}

void ParticleAtShot(ParticleKind kind, int s) {
    SpawnParticle(kind, ShotPool.x[s], ShotPool.y[s], ShotPool.z[s]);
}

// The stage line through the shot along its stored velocity fields, both ways.
bool MapProbeHits(int s) {
    Vec3 hit;
    return ShotMapProbe(s, hit);
}

void EndShot(int s) { SetShotKind(s, ShotKind::Free); }

void FallOut(int s) {
    if (ShotPool.y[s] < kFallOutDepth) EndShot(s);
}

// The point of a ring of radius r around the shot, turning with FramePhase.
Vec3 RingPoint(int s, float r) {
    // The angle grows by 6 degrees per unit of FramePhase, so 60 units make a full turn. At phase
    // 0 the point lies at x - r.
    const float a = 6.0f * FramePhase * kDegToRad;
    return Vec3{ShotPool.x[s] - r * std::cos(a), ShotPool.y[s], ShotPool.z[s] + r * std::sin(a)};
}

// For a shot set up with SetSpeedAlong this heading points from RingPoint back to the centre: at
// phase 0 the point is on the -x side and heading 90 flies toward +x. The value may be negative,
// which sine and cosine accept.
std::int32_t RingHeading() { return static_cast<std::int32_t>(90.0f - 6.0f * FramePhase); }

bool LifeIs(int s, std::initializer_list<int> values) {
    // Exact comparison of floats works here because the rings start at a whole life of 90 and lose
    // exactly 1 per step, and small whole numbers are exact in a float.
    for (int v : values) {
        if (ShotPool.life[s] == static_cast<float>(v)) return true;
    }
    return false;
}

bool MagicBoosted() {
    return IsConsumableIn(PlayerStatusBytes[kStatusEffectItem], {ConsumableId::MagicPotion, ConsumableId::UltimatePotion});
}

int FirstFreeShot() {
    for (int s = 0; s < kShotSlots; ++s) {
        if (ShotKindIs(s, ShotKind::Free)) return s;
    }
    return -1;
}

// How many serials were handed out since slot s was filled: (counter - serial) mod 10000,
// so that the wrap of the counter does not make the newest shots look oldest.
std::int32_t SerialAge(int s) {
    constexpr std::int32_t kSerials = kSerialLimit + 1;
    // The remainder of a negative number is negative in C++, hence the added modulus and the
    // second remainder. With the counter at 3 and serial 9998 the difference is -9995, which
    // becomes 5: serials 9998, 9999, 0, 1 and 2 were handed out since.
    return ((ShotSerialCounter - ShotPool.serial[s]) % kSerials + kSerials) % kSerials;
}

// Frees the oldest busy shot (the lowest slot on a tie).
void EvictOldestShot() {
    // Kinds are not looked at, because SpawnShot comes here only when FirstFreeShot found nothing
    // and every slot is busy. Starting at -1 lets an age of 0 win too, and the strict comparison
    // keeps the lowest slot on a tie.
    std::int32_t oldest = -1;
    int victim = -1;
    for (int s = 0; s < kShotSlots; ++s) {
        if (SerialAge(s) > oldest) {
            oldest = SerialAge(s);
            victim = s;
        }
    }
    if (victim >= 0) EndShot(victim);
}

// A shot request as the set-up steps read it: the slot, the request's values, the heroine's
// heading (degrees) and the card at the front of the deck.
struct ShotRequest {
    int s;
    std::int32_t request, power, param, extra;
    float h;
    // Copied before the deck moves, so it stays the card this request was made with.
    std::int32_t front;
};

// SpawnShot writes the front card into every new slot; kinds that carry no card must wipe it here,
// or they would seem to hold a card that may still be in the deck.
void ClearShotCard(int s) {
    ShotPool.aux[s] = 0;
    ShotPool.card[s] = 0;
}

// ---- the set-up of a freshly filled slot, one procedure per kind or request ----

// Cards and shards flying straight.
CardUse SetUpStraightCard(const ShotRequest& r) {
    SetSpeedAlong(r.s, 80.0f, r.h);
    ShotPool.life[r.s] = 180.0f;
    ClearShotCard(r.s);
    return CardUse::Consume;
}

// Flies along param instead of the heroine's heading and sinks 28 per frame. The deck is kept,
// since StepShardRing makes these shards without a throw by the heroine.
CardUse SetUpFallingShard(const ShotRequest& r) {
    auto& p = ShotPool;
    SetSpeedAlong(r.s, 32.0f, static_cast<float>(r.param));
    p.vy[r.s] = -28.0f;
    p.life[r.s] = 180.0f;
    p.extra[r.s] = r.power;
    ClearShotCard(r.s);
    return CardUse::Keep;
}

CardUse SetUpSmallCard(const ShotRequest& r) {
    auto& p = ShotPool;
    const int s = r.s;
    // param 1 makes the card four times as fast and starts it one step ahead of the given point.
    // extra 3 makes it weaker, 5 instead of 8, but costs no card. The power of the request is not
    // used.
    SetSpeedAlong(s, r.param == 1 ? 64.0f : 16.0f, r.h);
    if (r.param == 1) {
        p.x[s] += p.vx[s];
        p.z[s] += p.vz[s];
    }
    p.power[s] = r.extra == 3 ? 5 : 8;
    p.vy[s] = 0.5f;
    p.life[s] = 180.0f;
    ClearShotCard(s);
    if (r.extra == 3) return CardUse::Keep;
    // Otherwise the moment of the throw decides: with FramePhase below 20 the front card goes back
    // into the deck, later it is spent.
    return FramePhase < 20.0f ? CardUse::Return : CardUse::Consume;
}

CardUse SetUpChargeCard(const ShotRequest& r) {
    auto& p = ShotPool;
    // SpawnShot has stored the request code as the kind. It must be replaced by a real kind, as
    // StepShot has no rule for request codes; the other request set-ups do the same.
    SetShotKind(r.s, ShotKind::SmallCard);
    // The fan comes from the time of the throw: FramePhase 0 gives 15 degrees to one side, 30
    // straight ahead and 60 gives 15 degrees to the other side.
    SetSpeedAlong(r.s, 16.0f, r.h - 15.0f + FramePhase * 0.5f);
    // A fifth of PlayerMag, rounded down but at least 1: 37 gives 7, and 4 would give 0 and is
    // raised to 1.
    p.power[r.s] = std::max(static_cast<std::int32_t>(PlayerMag * 0.2f), 1);
    p.vy[r.s] = 0.5f;
    p.life[r.s] = 30.0f;
    ClearShotCard(r.s);
    return CardUse::Keep;
}

// Circling cards and spiral sparks, their speed in vx and their heading in vz.
CardUse SetUpCirclingCard(const ShotRequest& r) {
    auto& p = ShotPool;
    // vx and vz hold speed and heading here, so MoveByVelocity must not be used on these kinds. At
    // 10 degrees per step the 24 frames of life cover about 240 degrees of the circle.
    p.vx[r.s] = 60.0f;
    p.vz[r.s] = static_cast<float>(r.param);
    p.life[r.s] = 24.0f;
    p.power[r.s] = 1;
    ClearShotCard(r.s);
    return CardUse::Keep;
}

CardUse SetUpSpiralSpark(const ShotRequest& r) {
    auto& p = ShotPool;
    const int s = r.s;
    SetShotKind(s, ShotKind::SpiralSpark);
    p.vx[s] = 24.0f;
    p.vz[s] = static_cast<float>(r.param);
    RollRandomValue(16, 7);
    p.vy[s] = static_cast<float>(RandomSlots[7] - 8);
    p.life[s] = 180.0f;
    p.extra[s] = r.power;
    p.angle[s] = static_cast<float>(r.param);
    ClearShotCard(s);
    // Three requests share this set-up and give the same spark; only this one costs the front
    // card.
    return IsShotKind(r.request, ShotKind::CardSparkRequest) ? CardUse::Consume : CardUse::Keep;
}

// Short-lived attack areas.
CardUse SetUpAttackArea(const ShotRequest& r) {
    // Callers round a share of PlayerMag down, so a low value arrives as 0: in StepBlastRing a
    // PlayerMag of 3 times 0.25 gives 0, which becomes 1 here.
    ShotPool.power[r.s] = std::max(r.power, 1);
    ShotPool.life[r.s] = 20.0f;
    ClearShotCard(r.s);
    return CardUse::Keep;
}

// The bouncing card, thrown, followed up or placed; the aroused kind while Arousal is on.
ShotKind BouncingKind() { return ArousalActive == 1 ? ShotKind::ArousedBouncingCard : ShotKind::BouncingCard; }

CardUse SetUpBouncingCard(const ShotRequest& r) {
    // Arousal at the moment of the throw decides the kind, whichever of the two bouncing kinds was
    // asked for. The card keeps that kind even if Arousal ends while it flies.
    SetShotKind(r.s, BouncingKind());
    SetSpeedAlong(r.s, 32.0f, r.h + static_cast<float>(r.param));
    ShotPool.life[r.s] = 511.0f;
    ShotPool.aux[r.s] = r.front;
    return CardUse::Consume;
}

CardUse SetUpBurstFollowUp(const ShotRequest& r) {
    auto& p = ShotPool;
    SetShotKind(r.s, BouncingKind());
    SetSpeedAlong(r.s, 4.0f, r.h + static_cast<float>(r.param));
    // Starts 32 higher and rises at 32 per frame with hardly any forward speed. Its card is
    // BurstFollowUpCard, which must replace the front card SpawnShot wrote, since the deck is not
    // charged.
    p.y[r.s] += 32.0f;
    p.vy[r.s] = 32.0f;
    p.life[r.s] = 511.0f;
    p.aux[r.s] = BurstFollowUpCard;
    p.card[r.s] = BurstFollowUpCard;
    return CardUse::Keep;
}

CardUse SetUpStillBouncingCard(const ShotRequest& r) {
    auto& p = ShotPool;
    SetShotKind(r.s, BouncingKind());
    // The speeds stay at the 0 SpawnShot gave them. StepBouncingCard can still set the card moving
    // once an enemy is locked on.
    p.life[r.s] = 511.0f;
    p.power[r.s] = 1;
    p.extra[r.s] = 0;
    p.aux[r.s] = 1;
    p.card[r.s] = 1;
    return CardUse::Keep;
}

// The scattered card.
CardUse SetUpScatterCard(const ShotRequest& r) {
    SetSpeedAlong(r.s, 160.0f, r.h);
    // param is the life. The splits made in StepScatterCard pass 84, 54 and 24, all below 100, so
    // they do not spend cards; a throw with 100 or more does.
    ShotPool.life[r.s] = static_cast<float>(r.param);
    ClearShotCard(r.s);
    return r.param < 100 ? CardUse::Keep : CardUse::Consume;
}

// A thrown object.
CardUse SetUpThrownObject(const ShotRequest& r) {
    SetSpeedAlong(r.s, 80.0f, r.h);
    RollRandomValue(4, 0);
    ShotPool.vy[r.s] = static_cast<float>(RandomSlots[0] + 12);
    return CardUse::Keep;
}

// The shard, blast and spark rings.
CardUse SetUpRing(const ShotRequest& r) {
    ShotPool.life[r.s] = 90.0f;
    ClearShotCard(r.s);
    return CardUse::Keep;
}

// Bow cards and the cards of the wave. A bow card thrown from the deck takes its front card
// and is remembered as the last one.
CardUse ThrowFrontAsBowCard(const ShotRequest& r, float speed) {
    SetSpeedAlong(r.s, speed, r.h);
    ShotPool.aux[r.s] = r.front;
    // Remembered for RepeatBowCardRequest, which throws this card again without taking one from
    // the deck.
    LastBowCard = r.front;
    return CardUse::Consume;
}

CardUse SetUpFastBowCard(const ShotRequest& r) { return ThrowFrontAsBowCard(r, 200.0f); }

CardUse SetUpRepeatBowCard(const ShotRequest& r) {
    SetShotKind(r.s, ShotKind::FastBowCard);
    SetSpeedAlong(r.s, 200.0f, r.h);
    ShotPool.aux[r.s] = LastBowCard;
    ShotPool.card[r.s] = LastBowCard;
    return CardUse::Keep;
}

CardUse SetUpBowCard(const ShotRequest& r) {
    // The other two requests that come here are already kinds, so only the request code needs
    // replacing.
    if (IsShotKind(r.request, ShotKind::ArcBowCardRequest)) SetShotKind(r.s, ShotKind::ArcBowCard);
    return ThrowFrontAsBowCard(r, 150.0f);
}

CardUse SetUpWaveBowCard(const ShotRequest& r) {
    auto& p = ShotPool;
    const int s = r.s;
    SetShotKind(s, ShotKind::WaveBowCard);
    p.angle[s] = 135.0f - r.h - 30.0f * static_cast<float>(r.param);
    SetSpeedAlong(s, 150.0f, p.angle[s]);
    // Two steps of 150 put the card 300 units out from the given point along its own angle, where
    // it waits for release.
    p.x[s] += 2.0f * p.vx[s];
    p.z[s] += 2.0f * p.vz[s];
    // The spread offset sets the heading only; the card comes from the set index the wave
    // passes in extra (using the offset as an index would give most of the wave the same
    // card). A position outside the set carries no card.
    const auto& set = DeckSelector == 1 ? RightDeck : LeftDeck;
    const std::int32_t card =
        r.extra >= 0 && r.extra < static_cast<std::int32_t>(set.size()) ? set[r.extra] : 0;
    p.extra[s] = 0;
    p.aux[s] = card;
    p.card[s] = card;
    p.life[s] = 255.0f;
    p.pitch[s] = 15.0f;
    return CardUse::Keep;
}

CardUse SetUpSpreadDrop(const ShotRequest& r) {
    auto& p = ShotPool;
    SetShotKind(r.s, ShotKind::DroppedCard);
    // Each index turns the card 36 degrees further: index 0 lies at heading + 75, index 1 at + 39
    // and index 4 at - 69. Every request consumes a card, so a series of them drops successive
    // cards of the deck.
    p.angle[r.s] = r.h + 75.0f - 36.0f * static_cast<float>(r.param);
    SetSpeedAlong(r.s, 40.0f, p.angle[r.s]);
    p.vy[r.s] = -16.0f;
    p.aux[r.s] = r.front;
    return CardUse::Consume;
}

// The sweepers.
CardUse SetUpSlowSweeper(const ShotRequest& r) {
    SetSpeedAlong(r.s, 16.0f, r.h);
    ShotPool.vy[r.s] = 0.1f;
    ShotPool.life[r.s] = 180.0f;
    ClearShotCard(r.s);
    return CardUse::Consume;
}

CardUse SetUpFastSweeper(const ShotRequest& r) {
    SetSpeedAlong(r.s, 32.0f, r.h);
    ShotPool.vy[r.s] = -4.0f;
    ShotPool.life[r.s] = 600.0f;
    ClearShotCard(r.s);
    return CardUse::Keep;
}

// Cards placed from the front of the deck.
CardUse SetUpPlacedCard(const ShotRequest& r) {
    ShotPool.aux[r.s] = r.front;
    // Only these two requests give the card a speed; the others leave it standing where it was
    // placed, with the velocity of 0 from SpawnShot.
    if (IsShotKind(r.request, ShotKind::ThrownCard)) SetSpeedAlong(r.s, 60.0f, r.h);
    if (IsShotKind(r.request, ShotKind::DroppedCard)) {
        SetSpeedAlong(r.s, 20.0f, r.h + 75.0f);
        ShotPool.vy[r.s] = 0.0f;
    }
    return CardUse::Consume;
}

// The blast of the card in the active deck slot.
CardUse SetUpCardBlast(const ShotRequest& r) {
    auto& p = ShotPool;
    // Request 1251 becomes kind 251. The card in aux is taken from the active deck slot, not from
    // the front, and is 0 when that index lies outside the deck.
    p.kind[r.s] = r.request - kShotRequestOffset;
    p.aux[r.s] = ActiveDeckSlot >= 0 && ActiveDeckSlot < static_cast<std::int32_t>(CardDeck.size())
                     ? CardDeck[ActiveDeckSlot]
                     : 0;
    p.life[r.s] = 0.0f;
    p.hitRadius[r.s] = 0.0f;
    return CardUse::Keep;
}

// Per-kind set-up of a freshly filled slot; returns the card use of the request.
CardUse SetUpShot(int s, std::int32_t request, std::int32_t power, std::int32_t param,
                  std::int32_t extra) {
    const ShotRequest r{s, request, power, param, extra, static_cast<float>(ahhb), CardDeck[0]};
    using enum ShotKind;
    switch (static_cast<ShotKind>(request)) {
        case StraightCard: return SetUpStraightCard(r);
        case FallingShard: return SetUpFallingShard(r);
        case SmallCard: return SetUpSmallCard(r);
        case ChargeCardRequest: return SetUpChargeCard(r);
        case CirclingCard: return SetUpCirclingCard(r);
        case SpiralSpark: case SparkRequest: case CardSparkRequest: return SetUpSpiralSpark(r);
        case AttackArea: case WideAttackArea: return SetUpAttackArea(r);
        case BouncingCard: case ArousedBouncingCard: return SetUpBouncingCard(r);
        case BurstFollowUpRequest: return SetUpBurstFollowUp(r);
        case StillBouncingCardRequest: return SetUpStillBouncingCard(r);
        case ScatterCard: return SetUpScatterCard(r);
        case ThrownObject: return SetUpThrownObject(r);
        case ShardRing: case BlastRing: case SparkRing: return SetUpRing(r);
        case FastBowCard: return SetUpFastBowCard(r);
        case RepeatBowCardRequest: return SetUpRepeatBowCard(r);
        case HomingBowCard: case BowCard: case ArcBowCardRequest: return SetUpBowCard(r);
        case WaveBowCardRequest: return SetUpWaveBowCard(r);
        case SpreadDropRequest: return SetUpSpreadDrop(r);
        case SlowSweeper: return SetUpSlowSweeper(r);
        case FastSweeper: return SetUpFastSweeper(r);
        default:
            break;
    }
    // The ranges come after the switch because they span numbers without a name of their own. A
    // number that fits nowhere, or a kind such as AimedCard that has no case, keeps the values
    // SpawnShot gave it and leaves the deck alone.
    if (IsPlacedCardRequest(request)) return SetUpPlacedCard(r);
    if (IsCardBlastRequest(request)) return SetUpCardBlast(r);
    return CardUse::Keep;  // the common part only
}

// ---- the shot step, one rule per kind family ----

void StepShardRing(int s) {
    auto& p = ShotPool;
    p.life[s] -= 1.0f;
    const float sixth = FramePhase / 6.0f;
    if (sixth == std::trunc(sixth) && p.life[s] > 70.0f) ParticleAtShot(ParticleKind::ShotBurstDark, s);
    if (p.life[s] <= 0.0f) {
        EndShot(s);
        return;
    }
    if (LifeIs(s, {68, 58, 48, 35, 28, 18})) {
        const Vec3 at = RingPoint(s, 640.0f);
        SpawnParticle(ParticleKind::ShotBurstDark, at.x, at.y, at.z);
    }
    if (LifeIs(s, {55, 45, 35, 25, 15, 5})) {
        RollRandomValue(32, 4);
        const bool strong = RandomSlots[4] >= 16;
        PlayBaseSound(strong ? BaseSoundId::Tama1b : BaseSoundId::Arrow01M);
        const Vec3 at = RingPoint(s, 640.0f);
        // The shard flies inward from the ring. The roll picks power 7 or 0 together with a
        // matching sound. Spawning comes last because a full pool may give this ring's own slot to
        // the shard.
        SpawnShot(ShotKind::FallingShard, at.x, at.y, at.z, strong ? 7 : 0, RingHeading(), 0);
    }
}

void StepBlastRing(int s) {
    auto& p = ShotPool;
    p.life[s] -= 1.0f;
    if (p.life[s] == 87.0f) {
        ParticleAtShot(ParticleKind::ShotBurstHama, s);
        RequestSound(BaseSoundId::Hama);
    }
    if (p.life[s] <= 0.0f) {
        EndShot(s);
        return;
    }
    if (LifeIs(s, {48, 38, 28, 18, 8})) {
        const Vec3 at = RingPoint(s, 320.0f);
        SpawnParticle(ParticleKind::Hama, at.x, at.y, at.z);
        if (LifeIs(s, {48, 28, 8})) RequestSound(BaseSoundId::Hama);
        // With a PlayerMag of 40 each of the five areas on the ring gets power 10 and the closing
        // one in the centre 20; under a magic potion these become 20 and 40.
        const float factor = MagicBoosted() ? 0.5f : 0.25f;
        SpawnShot(ShotKind::AttackArea, at.x, at.y, at.z, static_cast<std::int32_t>(PlayerMag * factor), 0, 6);
    }
    // If the spawn above has taken over this slot, it now holds an attack area with life 20, so
    // this test does not fire for it.
    if (p.life[s] == 4.0f) {
        ParticleAtShot(ParticleKind::Hama, s);
        const float factor = MagicBoosted() ? 1.0f : 0.5f;
        SpawnShot(ShotKind::AttackArea, p.x[s], p.y[s], p.z[s], static_cast<std::int32_t>(PlayerMag * factor), 0, 6);
    }
}

void StepSparkRing(int s) {
    auto& p = ShotPool;
    p.life[s] -= 1.0f;
    if (p.life[s] <= 0.0f) {
        EndShot(s);
        return;
    }
    if (LifeIs(s, {55, 45, 35, 25, 15, 5})) {
        RollRandomValue(32, 4);
        // More PlayerMag lets more of the six rolls through: with 5, only a roll below 10 makes a
        // spark.
        if (RandomSlots[4] < 2 * PlayerMag) {
            RequestSound(SoundId::Suzu2);
            Vec3 at = RingPoint(s, 640.0f);
            at.y += 400.0f;
            SpawnParticle(ParticleKind::ShotBurstIce, at.x, at.y, at.z);
            SpawnShot(ShotKind::SpiralSpark, at.x, at.y, at.z, 8, RingHeading(), 0);
        }
    }
}

void StepSweeper(int s) {
    auto& p = ShotPool;
    p.life[s] -= 1.0f;
    MoveByVelocity(s);
    if (p.life[s] <= 0.0f) EndShot(s);
}

// Circling cards and spiral sparks keep their speed in vx and their heading in vz.
void StepCirclingCard(int s) {
    auto& p = ShotPool;
    p.life[s] -= 1.0f;
    // These headings are measured differently from those of SetSpeedAlong: 0 flies toward -x and
    // 90 toward +z.
    p.x[s] -= std::cos(p.vz[s] * kDegToRad) * p.vx[s];
    p.z[s] += std::sin(p.vz[s] * kDegToRad) * p.vx[s];
    if (ShotKindIs(s, ShotKind::CirclingCard)) {
        p.vz[s] += 10.0f;
        if (p.vz[s] >= 360.0f) p.vz[s] -= 360.0f;
    } else {
        p.vz[s] += p.vy[s];
        if (p.vz[s] < 0.0f) p.vz[s] += 360.0f;
        if (p.vz[s] >= 360.0f) p.vz[s] -= 360.0f;
        // The sinking slows down with age, from about 6 per frame at the start to 0 at the end. A
        // spark that lives its full 180 frames drops about 537 units.
        p.y[s] += (180.0f - p.life[s]) / 30.0f - 6.0f;
        p.angle[s] = p.vz[s];
    }
    // A hit only sets the life to 0, so that every way of ending passes through the one block
    // below with its particle.
    if (MapProbeHits(s)) p.life[s] = 0.0f;
    if (ShotBelowGridFloor(s)) p.life[s] = 0.0f;
    if (p.life[s] <= 0.0f) {
        if (ShotKindIs(s, ShotKind::CirclingCard)) ParticleAtShot(ParticleKind::SmallPlainHit, s);
        EndShot(s);
    }
}

void StepAttackArea(int s) {
    ShotPool.life[s] -= 1.0f;
    if (ShotPool.life[s] <= 0.0f) EndShot(s);
}

float SteerToward(float v, float position, float goal) {
    if (position > goal) return v - 2.0f;
    if (position < goal) return v + 2.0f;
    return v;
}

void StepStraightCard(int s) {
    auto& p = ShotPool;
    if (ShotKindIs(s, ShotKind::SmallCard) && p.extra[s] == 1) {
        // Gains 5 percent per frame until ClampVelocity holds it: a card flying at 64 along one
        // axis reaches the limit of 120 on its 13th frame.
        p.vx[s] *= 1.05f;
        p.vy[s] *= 1.05f;
        p.vz[s] *= 1.05f;
    }
    if (ShotKindIs(s, ShotKind::ReturningCard)) {
        const Vec3 goal{PlayerFramePosition.x, PlayerFramePosition.y + 200.0f, PlayerFramePosition.z};
        // The card changes its speed by at most 2 per axis and frame, so it swings round in a
        // curve. Arriving within 200 units of the point above the heroine puts the paper crane in
        // the deck; when its life runs out or it meets a wall or floor first, no card comes back.
        p.vx[s] = std::clamp(SteerToward(p.vx[s], p.x[s], goal.x), -32.0f, 32.0f);
        p.vy[s] = std::clamp(SteerToward(p.vy[s], p.y[s], goal.y), -32.0f, 32.0f);
        p.vz[s] = std::clamp(SteerToward(p.vz[s], p.z[s], goal.z), -32.0f, 32.0f);
        float d = 0.0f;
        Distance3D(p.x[s], p.y[s], p.z[s], goal.x, goal.y, goal.z, d);
        if (d <= 200.0f) {
            EndShot(s);
            PutCardInFirstEmptyDeckEntry(kReturnedCard);
            return;
        }
    }
    ClampVelocity(s, 120.0f);
    MoveByVelocity(s);
    p.life[s] -= 1.0f;
    if (MapProbeHits(s)) p.life[s] = 0.0f;
    if (ShotBelowGridFloor(s)) p.life[s] = 0.0f;
    if (p.life[s] <= 0.0f) {
        // The kind must be read before EndShot frees the slot.
        if (ShotKindIs(s, ShotKind::SmallCard) && p.extra[s] == 1) ParticleAtShot(ParticleKind::MediumFireHit, s);
        if (ShotKindIs(s, ShotKind::SmallCard) && p.extra[s] == 3) ParticleAtShot(ParticleKind::MediumThunderHit, s);
        EndShot(s);
    }
    FallOut(s);
}

void StepAimedCard(int s) {
    auto& p = ShotPool;
    const int e = LockedEnemySlot();
    // The direction is set anew each frame with no limit on the turn. Without a living target the
    // card flies on with its last velocity. The map is not probed, so walls do not stop it.
    if (e >= 0 && EnemySlots.kind[e] > 0) {
        const float t = ShotHeadingToEnemy(s, e);
        const float pitch = ShotElevationToEnemy(s, e);
        SetSpeedAlong(s, 150.0f, t);
        p.angle[s] = t;
        p.pitch[s] = pitch;
        p.vy[s] = 150.0f * std::sin(pitch * kDegToRad);
    }
    ClampVelocity(s, 120.0f);
    MoveByVelocity(s);
    p.life[s] -= 1.0f;
    if (p.life[s] <= 0.0f) EndShot(s);
    FallOut(s);
}

void StepBouncingCard(int s) {
    auto& p = ShotPool;
    // The life starts at 511, so the first 30 steps are exempt; otherwise a card leaving the
    // heroine's hand would turn round at once. Only the horizontal speed is reversed.
    if (p.life[s] < 482.0f) {
        float d = 0.0f;
        Distance3D(p.x[s], p.y[s], p.z[s], PlayerFramePosition.x, PlayerFramePosition.y + 200.0f,
                   PlayerFramePosition.z, d);
        if (d < 100.0f) {
            p.vx[s] = -p.vx[s];
            p.vz[s] = -p.vz[s];
        }
    }
    const int e = LockedEnemySlot();
    if (e >= 0) {
        const float r = EnemySlots.radius[e];
        const float mid = EnemySlots.y[e] + EnemySlots.height[e] * 0.5f;
        // Inside the enemy's radius, and within 200 above or below its middle, the speed is left
        // alone, so the card coasts through the target instead of trembling around its centre.
        if (p.x[s] > EnemySlots.x[e] + r) p.vx[s] -= 2.0f;
        if (p.x[s] < EnemySlots.x[e] - r) p.vx[s] += 2.0f;
        if (p.y[s] > mid + 200.0f) p.vy[s] -= 2.0f;
        if (p.y[s] < mid - 200.0f) p.vy[s] += 2.0f;
        if (p.z[s] > EnemySlots.z[e] + r) p.vz[s] -= 2.0f;
        if (p.z[s] < EnemySlots.z[e] - r) p.vz[s] += 2.0f;
    }
    ClampVelocity(s, 60.0f);
    MoveByVelocity(s);
    p.life[s] -= 1.0f;
    if (MapProbeHits(s)) {
        // The step into the wall is undone before the card turns back at half speed. Without
        // steering, a speed of 60 goes through 30, 15, 7.5, 3.75 and 1.875 to below 1, so the
        // sixth hit ends the card.
        p.x[s] -= p.vx[s];
        p.y[s] -= p.vy[s];
        p.z[s] -= p.vz[s];
        p.vx[s] *= -0.5f;
        p.vy[s] *= -0.5f;
        p.vz[s] *= -0.5f;
        auto slow = [](float v) { return v > -1.0f && v < 1.0f; };
        if (slow(p.vx[s]) && slow(p.vy[s]) && slow(p.vz[s])) EndShot(s);
    }
    if (p.life[s] <= 0.0f) EndShot(s);
    FallOut(s);
}

void StepScatterCard(int s) {
    auto& p = ShotPool;
    const std::int32_t serial = p.serial[s];
    const float tenth = p.life[s] / 10.0f;
    if (tenth == std::trunc(tenth) && p.life[s] < 110.0f) {
        RollRandomValue(-1, 2);
        RollRandomValue(4, 3);
        RollRandomValue(-1, 4);
        p.vx[s] = 80.0f * static_cast<float>(RandomSlots[2]);
        p.vz[s] = 80.0f * static_cast<float>(RandomSlots[4]);
        p.vy[s] = 0.0f;
        RequestSound(BaseSoundId::TamaI);
        // Two of the values from this roll replace the sideways flight by one straight up or down.
        if (RandomSlots[3] == 1 || RandomSlots[3] == 2) {
            p.vx[s] = 0.0f;
            p.vy[s] = RandomSlots[3] == 1 ? 80.0f : -80.0f;
            p.vz[s] = 0.0f;
        }
        // Copied first, because a spawn below may replace this very slot; the later comparisons
        // and the particle still need the old values.
        const float life = p.life[s];
        const float x = p.x[s], y = p.y[s], z = p.z[s];
        // The splits split again when their own life passes 60 or 30, so the one made at 90 grows
        // to 4 cards and the one made at 60 to 2. With the last one and the thrown card itself, a
        // single throw makes 8 cards, as long as the pool evicts none.
        if (life == 90.0f) SpawnShot(ShotKind::ScatterCard, x, y, z, 0, 84, 8);
        if (life == 60.0f) SpawnShot(ShotKind::ScatterCard, x, y, z, 0, 54, 8);
        if (life == 30.0f) SpawnShot(ShotKind::ScatterCard, x, y, z, 0, 24, 8);
        SpawnParticle(ParticleKind::ShotBurstHama, x, y, z);
        if (p.serial[s] != serial) return;  // evicted by its own split
    }
    MoveByVelocity(s);
    p.life[s] -= 1.0f;
    // A wall gives only a particle; it does not stop this card.
    if (MapProbeHits(s)) ParticleAtShot(ParticleKind::ShotBurstHama, s);
    if (p.life[s] <= 0.0f) EndShot(s);
    FallOut(s);
}

void BounceBack(int s) {
    auto& p = ShotPool;
    RequestSound(BaseSoundId::Leitou1Mt);
    // A negative life marks a short pause after a bounce: StepThrownObject counts it from -30 down
    // to -35, then starts again at 120. Until then it skips the collision tests, so the object can
    // get clear of the wall.
    p.life[s] = -30.0f;
    p.x[s] -= p.vx[s];
    p.z[s] -= p.vz[s];
    p.vx[s] *= -0.5f;
    p.vz[s] *= -0.5f;
}

void StepThrownObject(int s) {
    auto& p = ShotPool;
    MoveByVelocity(s);
    p.vy[s] = std::max(p.vy[s] - 1.0f, -32.0f);
    if (p.life[s] < -34.0f) p.life[s] = 120.0f;
    p.life[s] -= 1.0f;
    // Tested for exactly 0, since the negative lives of the pause must not end the object.
    if (p.life[s] == 0.0f) {
        EndShot(s);
        ParticleAtShot(ParticleKind::SmallPlainHit, s);
    }
    FallOut(s);
    if (!ShotKindIs(s, ShotKind::ThrownObject) || p.life[s] <= 0.0f) return;
    if (WallMethodIs(WallMethodKind::AreaGrids) || WallMethodIs(WallMethodKind::EditorTileMap)) {
        GetAreaGridHeight(p.x[s], p.z[s]);
        const float h = static_cast<float>(ScratchInt);
        if (h > 0.0f) {
            // y - vy stands for the height before this step. If that was above the ground, the
            // object came from above: it is set 50 over the ground and rises at 80 percent, so -20
            // becomes 16. If it was not, the object ran into the side of a step and BounceBack
            // turns it round.
            if (h < p.y[s] - p.vy[s] && h > p.y[s] - 50.0f) {
                p.y[s] = h + 50.0f;
                RequestSound(BaseSoundId::Leitou1Mt);
                if (p.vy[s] < 0.0f) p.vy[s] = -0.8f * p.vy[s];
                p.life[s] = -30.0f;
            } else if (h >= p.y[s] - p.vy[s] && h > p.y[s] - 50.0f) {
                BounceBack(s);
            }
        }
    }
    // The life is tested again because a bounce in the block above has just made it negative; one
    // step must not bounce twice.
    if (WallMethodIs(WallMethodKind::EditorTileMap) && p.life[s] > 0.0f) {
        GetEditorMapTile(p.x[s], p.z[s]);
        const float t = static_cast<float>(TileQueryHeight) * 100.0f;
        if (p.y[s] + 50.0f - p.vy[s] > t && p.y[s] < t) {
            p.y[s] = t + 50.0f;
            // On the tile map a landing ends the flight: the object rests for 60 frames in its new
            // kind instead of bouncing.
            SetShotKind(s, ShotKind::LandedObject);
            p.life[s] = 60.0f;
        } else if (p.y[s] + 50.0f - p.vy[s] <= t && p.y[s] < t) {
            BounceBack(s);
        }
    }
}

void StepLandedObject(int s) {
    ShotPool.life[s] -= 1.0f;
    if (ShotPool.life[s] <= 0.0f) {
        EndShot(s);
        ParticleAtShot(ParticleKind::Clash, s);
    }
}

void StepShot(int s) {
    auto& p = ShotPool;
    // A spawn made by a rule may evict this very shot from a full pool and reuse its slot;
    // the new shot is then left for the next frame.
    const std::int32_t serial = p.serial[s];
    // Tested after the four rules here that call SpawnShot; the others in this file cannot lose
    // their slot. A rule may also free the shot or change its kind, and the later tests see that:
    // an object landing in StepThrownObject gets its first StepLandedObject in the same frame.
    auto same = [&] { return p.serial[s] == serial; };
    using enum ShotKind;
    if (ShotKindIs(s, ShardRing)) StepShardRing(s);
    if (!same()) return;
    if (ShotKindIs(s, BlastRing)) StepBlastRing(s);
    if (!same()) return;
    if (ShotKindIs(s, SparkRing)) StepSparkRing(s);
    if (!same()) return;
    if (IsShotKindIn(p.kind[s], {SlowSweeper, FastSweeper})) StepSweeper(s);
    if (IsShotKindIn(p.kind[s], {CirclingCard, SpiralSpark})) StepCirclingCard(s);
    if (IsShotKindIn(p.kind[s], {AttackArea, WideAttackArea})) StepAttackArea(s);
    if (IsShotKindIn(p.kind[s], {FallingShard, SmallCard, StraightCard, ReturningCard})) StepStraightCard(s);
    if (ShotKindIs(s, AimedCard)) StepAimedCard(s);
    if (IsShotKindIn(p.kind[s], {BouncingCard, ArousedBouncingCard})) StepBouncingCard(s);
    if (ShotKindIs(s, ScatterCard)) StepScatterCard(s);
    if (!same()) return;
    if (ShotKindIs(s, ThrownObject)) StepThrownObject(s);
    if (ShotKindIs(s, LandedObject)) StepLandedObject(s);
    if (IsBowCardKind(p.kind[s]) || IsPlacedCardKind(p.kind[s]) || IsCardBlastKind(p.kind[s])) {
        UpdateCardShot(s);
    }
}

}  // namespace

void ConsumeFrontCard() {
    // Every entry moves up by one, empty ones included, and the last becomes 0, which means empty.
    for (std::size_t i = 0; i + 1 < CardDeck.size(); ++i) CardDeck[i] = CardDeck[i + 1];
    CardDeck.back() = 0;
}

void ReturnFrontCard() {
    const std::int32_t front = CardDeck[0];
    // Removing the card first frees at least the last entry, so there is always room to put it
    // back: a full deck 5, 7, 9 becomes 7, 9, 5. If the deck has a gap, the card goes there and
    // not to the end.
    ConsumeFrontCard();
    PutCardInFirstEmptyDeckEntry(front);
}

void PutCardInFirstEmptyDeckEntry(std::int32_t card) {
    // With no empty entry the card is lost and the caller is not told.
    for (std::int32_t& entry : CardDeck) {
        if (entry == 0) {
            entry = card;
            return;
        }
    }
}

void SpawnShot(std::int32_t kind, float x, float y, float z, std::int32_t power, std::int32_t param,
               std::int32_t extra) {
    if (FirstFreeShot() < 0) EvictOldestShot();
    const int s = FirstFreeShot();
    if (s < 0) return;
    auto& p = ShotPool;
    p.x[s] = x;
    p.y[s] = y;
    p.z[s] = z;
    p.life[s] = 255.0f;
    p.angle[s] = static_cast<float>(ahhb);
    p.pitch[s] = 0.0f;
    // May still be a request code at this point; the set-up turns it into a kind.
    p.kind[s] = kind;
    p.aux[s] = 0;
    p.serial[s] = ShotSerialCounter;
    ++ShotSerialCounter;
    if (ShotSerialCounter > kSerialLimit) ShotSerialCounter = 0;
    p.power[s] = power;
    p.extra[s] = extra;
    RollRandomValue(-16, 9);
    // At skill level 4 the factor is 0 and the spread vanishes.
    p.spread[s] = static_cast<float>((4 - SkillLevels[21]) * RandomSlots[9]);
    p.card[s] = CardDeck[0];
    p.vx[s] = 0.0f;
    p.vy[s] = 0.0f;
    p.vz[s] = 0.0f;
    // Only blasts have a reach; a slot that held one must not pass it on.
    p.hitRadius[s] = 0.0f;
    p.heroineTouched[s] = 0;
    // The flags belong to the slot, so those left by its former shot must be cleared for all
    // enemies before the new shot uses it.
    for (int e = 0; e < kEnemySlotCount; ++e) EnemySlots.shotHitFlags[e][s] = 0;

    // The deck moves only now, after the slot and the set-up have read the front card.
    switch (SetUpShot(s, kind, power, param, extra)) {
        case CardUse::Consume: ConsumeFrontCard(); break;
        case CardUse::Return: ReturnFrontCard(); break;
        case CardUse::Keep: break;
    }
}

void UpdateShotPool() {
    // Slots are stepped in rising order, so a shot spawned during the pass into a higher free slot
    // still gets its first step this frame, and one in a lower slot waits for the next.
    for (int s = 0; s < kShotSlots; ++s) {
        if (ShotPool.kind[s] > ShotKindNumber(ShotKind::Free)) StepShot(s);
    }
}
