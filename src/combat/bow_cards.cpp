// The card shots of the bow and card styles.
#include "combat/bow_cards.h"

#include "combat/shot_pool.h"

#include <cmath>

#include "combat/bow_cards_table.h"
#include "combat/combat_state.h"
#include "combat/pool_spawns.h"
#include "combat/shot_kinds.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/terrain_queries.h"
#include "story/card_ids.h"

namespace {

// The followUp of -1 matters here: 0 would pass the "0 or more" test in BurstPlacedCard and
// request a follow-up shot for cards without a row.
const CardBurstRow kNoBurstEffect{0, 0, 0.0f, 0, 0, 0, ShotKind::Free, 0, -1, 0, 0, 0, 0};

// Gives a usable row for any card number, so callers need no null check. Card 10, for example, has
// no row and gets kNoBurstEffect.
const CardBurstRow& BurstRow(std::int32_t card) {
    for (const CardBurstRow& row : kCardBurstTable) {
        if (row.card == card) return row;
    }
    return kNoBurstEffect;
}

// The index is tested first, so the -1 of a missing target never reaches the arrays. A slot in use
// with no hit points left does not count.
bool TargetAlive(int e) { return e >= 0 && EnemySlots.kind[e] > 0 && EnemySlots.hp[e] > 0; }

// Heading 0 points along -z and 90 along +x: speed 150 at heading 90 gives vx 150 and vz about 0.
// The vertical speed is left alone, so callers set vy or pitch themselves.
void SetSpeedAlong(int s, float speed, float headingDeg) {
    ShotPool.vx[s] = speed * std::sin(headingDeg * kDegToRad);
    ShotPool.vz[s] = -speed * std::cos(headingDeg * kDegToRad);
}

// Clears only the velocity; kind, life and position stay for the caller to set.
void StopShot(int s) {
    ShotPool.vx[s] = 0.0f;
    ShotPool.vy[s] = 0.0f;
    ShotPool.vz[s] = 0.0f;
}

// Uses the shot's position at the moment of the call, so a caller that moves the shot to a hit
// point does that first.
void Particle(std::int32_t kind, int s, float lift = 0.0f) {
    SpawnParticle(kind, ShotPool.x[s], ShotPool.y[s] + lift, ShotPool.z[s]);
}
void Particle(ParticleKind kind, int s) { Particle(ParticleKindNumber(kind), s); }

// The height is meant to be used only when this returns true. The shot's vertical speed goes into
// the probe along with its position.
bool ProbeGround(int s, float& height) {
    int hit = 0;
    ProbeGroundHeight(ShotPool.x[s], ShotPool.y[s], ShotPool.z[s], ShotPool.vy[s], hit, height);
    return hit != 0;
}

// Turns a held card into a flying one without touching its velocity or angles, which must be set
// by then. The life of 255 marks the first flight step for StepFlyingBowCard.
void ReleaseHeldCard(int s, std::int32_t from) {
    using enum ShotKind;
    ShotPool.life[s] = 255.0f;
    RequestSound(BaseSoundId::Arrow01M);
    // Rising and wave cards both leave as arc cards; active arousal overrides either choice with
    // the homing kind.
    ShotKind to = IsShotKind(from, HeldBowCard) ? BowCard : ArcBowCard;
    if (ArousalActive > 0) to = HomingBowCard;
    SetShotKind(s, to);
}

// A caught card, aimed once and then launched as a bow card.
void StepCaughtCard(int s) {
    const int e = LockedEnemySlot();
    // A card caught with life 255 reaches exactly 250 after five steps, so it is aimed once, on
    // the sixth. Without a live lock-on slot it keeps the flight copied from the card that caught
    // it.
    if (e >= 0 && ShotPool.life[s] == 250.0f && EnemySlots.kind[e] > 0) {
        const float h = ShotHeadingToEnemy(s, e) + ShotPool.spread[s];
        SetSpeedAlong(s, 150.0f, h);
        ShotPool.angle[s] = h;
        ShotPool.pitch[s] = 0.0f;
    }
    ShotPool.life[s] -= 1.0f;
    // Five steps after the aim the card is launched. Life goes back to 255 so that the flight
    // starts from its first step.
    if (ShotPool.life[s] <= 245.0f) {
        ShotPool.life[s] = 255.0f;
        RequestSound(BaseSoundId::Arrow01M);
        SetShotKind(s, ShotKind::BowCard);
    }
}

// Held bow cards waiting for the release.
void StepHeldCard(int s) {
    const std::int32_t kind = ShotPool.kind[s];
    ShotPool.life[s] -= 1.0f;
    const PlayerStateId state = CurrentPlayerState();
    // With this skill level, being knocked up lets go of the held cards at once, aimed if there is
    // a target.
    const bool quickRelease = state == PlayerStateId::KnockedUp && SkillLevels[25] >= 3;
    const bool drawing =
        StateIn(state, {PlayerStateId::BowShot, PlayerStateId::BowDraw, PlayerStateId::AirBowShot});
    const int e = LockedEnemySlot();
    // Aiming comes before the release below, so a quick release already flies on the new heading.
    if (e >= 0 && EnemySlots.kind[e] > 0 &&
        ((state == PlayerStateId::BowDraw && pltime >= 54) || quickRelease)) {
        const float h = ShotHeadingToEnemy(s, e) + ShotPool.spread[s];
        SetSpeedAlong(s, 150.0f, h);
        ShotPool.angle[s] = h;
        ShotPool.vy[s] = 0.0f;
        // Only the level card takes the target's elevation; the others keep their pitch, which is
        // the start of their arc.
        if (IsShotKind(kind, ShotKind::HeldBowCard)) ShotPool.pitch[s] = ShotElevationToEnemy(s, e);
    }
    // A wave card is let go by its age alone: at life 220 it is still held, at 219 it leaves.
    // Other cards wait for the first 20 counts of a drawing state or a quick release.
    const bool release = (IsShotKind(kind, ShotKind::WaveBowCard) && ShotPool.life[s] < 220.0f) || quickRelease ||
                         (drawing && pltime <= 20);
    if (release) ReleaseHeldCard(s, kind);
    // A card released just above has life 255 again, so it cannot expire in the same step.
    if (ShotPool.life[s] <= 0.0f) {
        SetShotKind(s, ShotKind::Free);
        Particle(ParticleKind::SmallPlainHit, s);
    }
}

// Bow cards in flight.
void StepFlyingBowCard(int s) {
    auto& p = ShotPool;
    const std::int32_t card = p.card[s];
    // Life drops by 1 at the end of each step, so this launch effect shows on the first step only.
    if (p.life[s] == 255.0f) {
        if (IsCardIn(card, {CardId::FlameBurst, CardId::FlameBurstCrack})) Particle(ParticleKind::SmallFireHit, s);
        else if (IsCardIn(card, {CardId::Freezing, CardId::FreezingCrack})) Particle(ParticleKind::SmallIceHit, s);
        else if (IsCardIn(card, {CardId::Thunder, CardId::ThunderCrack})) Particle(ParticleKind::SmallThunderHit, s);
        else if (IsCardIn(card, {CardId::WindHeart, CardId::WindSquare})) Particle(ParticleKind::SmallWindHit, s);
    }
    if (ShotKindIs(s, ShotKind::FastBowCard) && p.life[s] > 200.0f) Particle(ParticleKind::ShotBurstHama, s);
    const int e = LockedEnemySlot();
    // Homing waits until life is down to 240, which lets the card fly straight for its first 15
    // steps.
    if (ShotKindIs(s, ShotKind::HomingBowCard) && e >= 0 && p.life[s] <= 240.0f && TargetAlive(e)) {
        const float t = ShotHeadingToEnemy(s, e);
        SetSpeedAlong(s, 150.0f, t);
        // The velocity turns to the target at once while the stored angle moves a third of the
        // way: from 0 toward 90 it becomes 30.
        p.angle[s] = (t + 2.0f * p.angle[s]) / 3.0f;
        p.pitch[s] = ShotElevationToEnemy(s, e);
    }
    // The arc loses one degree of pitch a step down to -45. A start at 32 gives 31 and a climb of
    // about 62 on the first step, and the steepest fall is about 85.
    if (ShotKindIs(s, ShotKind::ArcBowCard)) {
        if (p.pitch[s] > -45.0f) p.pitch[s] -= 1.0f;
        p.vy[s] = 120.0f * std::sin(p.pitch[s] * kDegToRad);
        SetSpeedAlong(s, 120.0f, p.angle[s]);
    } else {
        // The pitch decides the climb, so a vy written elsewhere is replaced here; a pitch of 30
        // gives 75.
        p.vy[s] = 150.0f * std::sin(p.pitch[s] * kDegToRad);
    }
    p.y[s] += p.vy[s];
    float ground = 0.0f;
    // Ground and map are ignored for the first six steps, lives 255 to 250, so a card launched
    // close to them still gets away. Freeing it here also skips the map probe below, and the
    // zeroed velocity keeps it at the ground point.
    if (p.life[s] < 250.0f && ProbeGround(s, ground)) {
        p.y[s] = ground;
        StopShot(s);
        SetShotKind(s, ShotKind::Free);
        p.life[s] = 0.0f;
    }
    p.x[s] += p.vx[s];
    p.z[s] += p.vz[s];
    Vec3 hit;
    if (p.life[s] < 250.0f && !ShotKindIs(s, ShotKind::Free) && ShotMapProbe(s, hit)) {
        p.x[s] = hit.x;
        p.y[s] = hit.y;
        p.z[s] = hit.z;
        StopShot(s);
        SetShotKind(s, ShotKind::Free);
        p.life[s] = 0.0f;
        p.angle[s] += 180.0f;
    }
    if (ShotBelowGridFloor(s)) p.life[s] = 0.0f;
    p.life[s] -= 1.0f;
    if (p.life[s] <= 0.0f) {
        SetShotKind(s, ShotKind::Free);
        // Cards 4 to 7 pick consecutive particle numbers, card 6 being SmallFireHit + 2, so those
        // particle kinds must stay in this order. Cards that hit something arrive here too, as
        // their life was set to 0.
        Particle(card >= 4 && card <= 7 ? ParticleKindNumber(ParticleKind::SmallFireHit) + (card - 4)
                                        : ParticleKindNumber(ParticleKind::SmallPlainHit),
                 s);
    }
}

// A thrown card homing on the lock-on target with the skill.
void StepThrownCardHoming(int s) {
    const int e = LockedEnemySlot();
    // Levels 1 and 2 of the skill work only in card style, level 3 in every style.
    const bool skilled = (SkillLevels[34] >= 1 && WeaponStyleIs(WeaponMode::CardStyle)) || SkillLevels[34] >= 3;
    if (e < 0 || !skilled || !TargetAlive(e) || ShotPool.life[s] > 240.0f) return;
    float a = ShotPool.angle[s];
    float t = ShotHeadingToEnemy(s, e);
    if (a < 0.0f) a += 360.0f; else if (a >= 360.0f) a -= 360.0f;
    if (t < 0.0f) t += 360.0f; else if (t >= 360.0f) t -= 360.0f;
    // Moves a quarter of the way to the target each step: from 0 toward 80 the angle becomes 20.
    // The velocity then follows this smoothed angle.
    ShotPool.angle[s] = (3.0f * a + t) / 4.0f;
    SetSpeedAlong(s, 60.0f, ShotPool.angle[s]);
}

// A drifting component never settles below 1 in size.
float DriftDamp(float v) {
    // A speed of 5 goes to 4, then 3.2, and ends held at 1, while 0 stays 0. The remainder matters
    // to the dropped card, whose swing multiplies it by -12.
    v *= 0.8f;
    if (v > 0.0f && v < 1.0f) return 1.0f;
    if (v < 0.0f && v > -1.0f) return -1.0f;
    return v;
}

// Thrown, dropped and knocked-up cards.
void StepLooseCard(int s) {
    auto& p = ShotPool;
    if (ShotKindIs(s, ShotKind::DroppedCard)) {
        p.y[s] += p.vy[s];
        p.vx[s] = DriftDamp(p.vx[s]);
        p.vz[s] = DriftDamp(p.vz[s]);
        // The card flutters: vy climbs from -8 to 4 in about 60 steps, then falls back to -8 as
        // the sideways drift reverses. The average is about -2, so it sinks overall.
        p.vy[s] += 0.2f;
        if (p.vy[s] > 4.0f) {
            p.vx[s] *= -12.0f;
            p.vz[s] *= -12.0f;
            p.vy[s] = -8.0f;
        }
    } else if (ShotKindIs(s, ShotKind::KnockedUpCard)) {
        p.y[s] += p.vy[s];
        // Starting from 48, the card rises 48, 46 and so on down to 2, which is 600 in 24 steps,
        // and then becomes a dropped card.
        p.vy[s] -= 2.0f;
        if (p.vy[s] <= 1.0f) {
            SetShotKind(s, ShotKind::DroppedCard);
            p.vy[s] = 0.0f;
        }
        p.vx[s] *= 0.8f;
        p.vz[s] *= 0.8f;
    }
    float ground = 0.0f;
    if (ProbeGround(s, ground)) {
        p.y[s] = ground;
        StopShot(s);
        SetShotKind(s, ShotKind::LyingCard);
    }
    p.x[s] += p.vx[s];
    p.z[s] += p.vz[s];
    Vec3 hit;
    // A card that has just landed is a lying card by now, so it cannot also stick to a wall in
    // this step.
    if (ShotKindIs(s, ShotKind::ThrownCard) && ShotMapProbe(s, hit)) {
        StopShot(s);
        SetShotKind(s, ShotKind::WallCard);
        p.x[s] = hit.x;
        p.y[s] = hit.y;
        p.z[s] = hit.z;
        p.angle[s] += 180.0f;
        int wall = 0;
        // The probe needs the hit position, so it follows the move. A card it reports on is
        // removed with a burst instead of staying on the wall.
        HitsWallBox(p.x[s], p.y[s], p.z[s], 80.0f, wall);
        if (wall != 0) {
            SetShotKind(s, ShotKind::Free);
            Particle(ParticleKind::Burst, s);
        }
    }
    // Cards that came to rest (on the ground, on a wall) no longer age.
    if (IsShotKindIn(p.kind[s], {ShotKind::ThrownCard, ShotKind::DroppedCard, ShotKind::KnockedUpCard})) {
        p.life[s] -= 1.0f;
        if (p.life[s] <= 0.0f) {
            SetShotKind(s, ShotKind::Free);
            Particle(ParticleKind::SmallPlainHit, s);
        }
    }
}

float ShotDistance(int a, int b) {
    float d = 0.0f;
    Distance3D(ShotPool.x[a], ShotPool.y[a], ShotPool.z[a], ShotPool.x[b], ShotPool.y[b],
               ShotPool.z[b], d);
    return d;
}

// Placed cards: the Wish ring, passing bow cards and blasts.
void StepPlacedCard(int s) {
    auto& p = ShotPool;
    if (WishRing.step > 0) {
        float d = 0.0f;
        Distance3D(PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z, p.x[s],
                   p.y[s], p.z[s], d);
        if (d < WishRing.radius) {
            if (WeaponStyleIs(WeaponMode::Bow)) {
                // Cards at least 20 above the heroine's position are held level; lower ones get a
                // rising start that becomes an arc on release.
                if (p.y[s] >= PlayerFramePosition.y + 20.0f) {
                    SetShotKind(s, ShotKind::HeldBowCard);
                    p.vy[s] = 0.0f;
                    p.pitch[s] = 0.0f;
                } else {
                    SetShotKind(s, ShotKind::HeldRisingBowCard);
                    p.vy[s] = 32.0f;
                    p.pitch[s] = 32.0f;
                }
                SetSpeedAlong(s, 150.0f, static_cast<float>(ahhb));
                RequestSound(BaseSoundId::Thunder2);
                p.life[s] = 510.0f;
                p.angle[s] = static_cast<float>(ahhb);
            } else {
                BurstPlacedCard(s);
            }
        }
    }
    // The kind of this card is read again for each slot, since an earlier slot in the loop may
    // already have changed it.
    for (int j = 0; j < kShotSlots; ++j) {
        if (j == s) continue;
        const std::int32_t other = p.kind[j];
        // Only the plain bow card knocks up a lying card; the catch below accepts every flying bow
        // kind but needs a dropped card and the skill.
        if (IsShotKind(other, ShotKind::BowCard) && ShotKindIs(s, ShotKind::LyingCard) && ShotDistance(s, j) < 500.0f) {
            SetShotKind(s, ShotKind::KnockedUpCard);
            p.vy[s] = 48.0f;
            RollRandomValue(-16, 1);
            p.vx[s] = static_cast<float>(RandomSlots[1]);
            RollRandomValue(-16, 2);
            p.vz[s] = static_cast<float>(RandomSlots[2]);
            p.life[s] = 255.0f;
        }
        if (IsFlyingBowCardKind(other) && ShotKindIs(s, ShotKind::DroppedCard) && SkillLevels[23] >= 3 &&
            ShotDistance(s, j) < 500.0f) {
            SetShotKind(s, ShotKind::CaughtCard);
            p.vx[s] = p.vx[j];
            p.vy[s] = p.vy[j];
            p.vz[s] = p.vz[j];
            p.angle[s] = p.angle[j];
            p.pitch[s] = p.pitch[j];
            RequestSound(BaseSoundId::Thunder2);
            p.life[s] = 255.0f;
        }
        // This makes bursts chain. A small blast has radius 2n(n + 1) after n steps, so it sets
        // off its neighbours from its sixth step, at 84; a large one starts at its fourth, at 120.
        if (IsCardBlastKind(other) && p.hitRadius[j] >= 80.0f && IsPlacedCardKind(p.kind[s]) &&
            ShotDistance(s, j) < p.hitRadius[j]) {
            BurstPlacedCard(s);
        }
    }
}

// The expanding sphere of a burst card.
void StepBlast(int s) {
    auto& p = ShotPool;
    // Life counts up for a blast, from the 0 set by BurstPlacedCard, and ends it after about 20
    // steps. Both sizes reach their radius limit on step 14.
    p.life[s] += 0.2f;
    if (p.life[s] >= 4.0f) {
        SetShotKind(s, ShotKind::Free);
        return;
    }
    if (BurstRow(p.card[s]).largeBlast != 0) {
        p.hitRadius[s] = std::fmin(1200.0f, p.hitRadius[s] + 60.0f * p.life[s]);
    } else {
        p.hitRadius[s] = std::fmin(400.0f, p.hitRadius[s] + 20.0f * p.life[s]);
    }
}

void AddSwingTrailPoint(int s) {
    if (SwingTrail.active == 0) {
        SwingTrail.active = 1;
        SwingTrail.lastIndex = 0;
    } else {
        SwingTrail.lastIndex += 1;
    }
    const std::int32_t i = SwingTrail.lastIndex;
    // The index keeps counting after the tenth point, but only 0 to 9 are stored, so later points
    // are dropped.
    if (i >= 0 && i < 10) {
        SwingTrail.point[i] = Vec3{ShotPool.x[s], ShotPool.y[s], ShotPool.z[s]};
        SwingTrail.timer[i] = 40;
    }
}

}  // namespace

// Card 6 has offset 2 and so leaves 252, or 262 when it was stuck to a wall.
std::int32_t CardBlastKind(std::int32_t card, std::int32_t placedKind) {
    const ShotKind base = IsShotKind(placedKind, ShotKind::WallCard) ? ShotKind::WallCardBlast : ShotKind::CardBlast;
    return ShotKindNumber(base) + BurstRow(card).blastOffset;
}

void BurstPlacedCard(int s) {
    if (s < 0 || s >= kShotSlots) return;
    auto& p = ShotPool;
    // Kind, card and serial are read before any spawn, because a spawn can put a different shot
    // into this slot.
    const std::int32_t placedKind = p.kind[s];
    const std::int32_t card = p.card[s];
    const std::int32_t serial = p.serial[s];
    const bool onGround = IsShotKind(placedKind, ShotKind::LyingCard);
    const CardBurstRow& row = BurstRow(card);
    p.life[s] = 0.0f;
    RequestSound(BaseSoundId::Gou);
    p.hitRadius[s] = 0.0f;
    // The card's own effect.
    if (onGround && row.groundParticle > 0) {
        Particle(row.groundParticle, s);
        // The request holds a single value, so a later burst in the same frame replaces this
        // sound.
        if (row.sound > 0) SoundEffectRequest = row.sound;
    } else {
        if (row.particle > 0) Particle(row.particle, s, row.particleLift);
        if (row.sound > 0) SoundEffectRequest = row.sound;
        if (row.secondParticle > 0) Particle(row.secondParticle, s);
    }
    if (row.swingTrail != 0) AddSwingTrailPoint(s);
    // Copied for the same reason: the spawns below must all use this card's place even if the slot
    // is taken over.
    const float x = p.x[s], y = p.y[s], z = p.z[s];
    if (row.ringShot != ShotKind::Free) SpawnShot(row.ringShot, x, y + 50.0f, z, 0, 0, 0);
    if (WeaponStyleIs(WeaponMode::CardStyle)) {
        BurstFollowUpCard = card;
        // Card 8 is the one row with the off-ground rule: stuck to a wall it requests follow-up 5,
        // lying on the ground none.
        if (row.followUp >= 0 && !(row.followUpOffGroundOnly != 0 && onGround)) {
            SpawnShot(ShotKind::BurstFollowUpRequest, x, y, z, 0, 0, row.followUp);
        }
    }
    if (row.pull != 0) {
        SpawnParticle(ParticleKind::Burst, x, y, z);
        PullState.PullTarget = Vec3{x, y, z};
        PullState.counter = 60;
        PlayBaseSound(BaseSoundId::Daisword);
    }
    // A spawn above may have evicted this very slot from a full pool and put its new shot
    // here; that shot stays as it is and the card's blast is lost.
    if (p.serial[s] != serial) return;
    p.kind[s] = CardBlastKind(card, placedKind);
}

// The tests run in sequence on the current kind, not as a single choice, so a card can pass
// through several steps in one frame: a held card flies in the frame of its release, and a burst
// card takes its first blast step at once. The order is therefore part of the timing. A card
// caught in StepPlacedCard waits for the next call, as that test has already passed.
void UpdateCardShot(int s) {
    if (s < 0 || s >= kShotSlots) return;
    auto& p = ShotPool;
    using enum ShotKind;
    if (ShotKindIs(s, CaughtCard)) StepCaughtCard(s);
    if (IsShotKindIn(p.kind[s], {HeldBowCard, HeldRisingBowCard, WaveBowCard})) StepHeldCard(s);
    if (IsShotKindIn(p.kind[s], {FastBowCard, HomingBowCard, ArcBowCard, BowCard})) StepFlyingBowCard(s);
    if (ShotKindIs(s, ThrownCard)) StepThrownCardHoming(s);
    if (IsShotKindIn(p.kind[s], {ThrownCard, DroppedCard, KnockedUpCard})) StepLooseCard(s);
    if (IsPlacedCardKind(p.kind[s])) StepPlacedCard(s);
    if (IsCardBlastKind(p.kind[s])) StepBlast(s);
}
