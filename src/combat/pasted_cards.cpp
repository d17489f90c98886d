// The cards pasted on the enemies and the chain that fires them.
#include "combat/pasted_cards.h"

#include <algorithm>

#include "combat/combat_state.h"
#include "combat/element_affinity.h"
#include "combat/enemy_hits.h"
#include "combat/enemy_hits_table.h"
#include "combat/enemy_motion.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "story/consumable_ids.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "story/card_ids.h"

namespace {

// The effectiveness value that gives the damage number its second colour. Being negative, it also
// keeps the enemy from reeling in ApplyFiredCardEffect.
constexpr std::int32_t kAbsorbed = -3;

bool MagicPotionInEffect() {
    return IsConsumableIn(PlayerStatusBytes[kStatusEffectItem], {ConsumableId::MagicPotion, ConsumableId::UltimatePotion});
}

// The element a fired card hits with (0 none).
std::int32_t FiredCardElement(std::int32_t card) {
    // Cards that are not listed count as physical, number 0, and CardDamage then skips the
    // affinity step for them.
    switch (static_cast<CardId>(card)) {
        case CardId::FlameBurst: case CardId::FlameBurstCrack: return ElementNumber(ElementId::Fire);
        case CardId::Freezing: case CardId::FreezingCrack: return ElementNumber(ElementId::Ice);
        case CardId::Thunder: case CardId::ThunderCrack: return ElementNumber(ElementId::Thunder);
        case CardId::WindHeart: case CardId::WindSquare: return ElementNumber(ElementId::Wind);
        case CardId::MudWall: case CardId::EarthSquare: return ElementNumber(ElementId::Earth);
        case CardId::Hama: case CardId::SinHama: return ElementNumber(ElementId::Hama);
        case CardId::ShimenawaOfPoison: return ElementNumber(ElementId::Dark);
        default: return ElementNumber(ElementId::Physical);
    }
}

// The current attack-table entry of the slot, or nullptr when the index is out of the table.
std::int32_t* CurrentAttackEntry(int slot) {
    // The result points into the slot's own table, so a caller can clear the entry through it, as
    // the barrier break does. It has to test for nullptr first.
    const int index = EnemySlots.attackIndex[slot];
    if (!IsQueueIndex(index)) return nullptr;
    return &EnemySlots.attackTable[slot][static_cast<std::size_t>(index)];
}

// Adds a point 120 above the given position to the trail that thunder cards draw from enemy to
// enemy. The first call switches the trail on at index 0, and later calls move one index on.
void AddSwingTrailPoint(const Vec3& at) {
    if (SwingTrail.active == 0) {
        SwingTrail.active = 1;
        SwingTrail.lastIndex = 0;
    } else {
        ++SwingTrail.lastIndex;
    }
    const int i = SwingTrail.lastIndex;
    // Ten points fit. An eleventh call raises lastIndex to 10 and stores nothing.
    if (i >= 0 && i < 10) {
        SwingTrail.point[static_cast<std::size_t>(i)] = {at.x, at.y + 120.0f, at.z};
        SwingTrail.timer[static_cast<std::size_t>(i)] = 40;
    }
}

// Moves the slot's chain to its next entry and ends it after entry 9. Every path through
// TriggerAttachedCard that gets past the slot check finishes here, so an empty entry uses up a
// step just as a card does.
void EndOfChainStep(int slot) {
    auto& e = EnemySlots;
    ++e.cardIndex[slot];
    // An index that was already out of range comes back to 0 here as well, so a bad value cannot
    // stay. The zero in hitThisSwing is what stops RunPastedCardChain.
    if (e.cardIndex[slot] > 9 || e.cardIndex[slot] < 0) {
        e.hitThisSwing[slot] = 0;
        e.cardIndex[slot] = 0;
        // The counter has to be tested before it is cleared below. CardDamage raises it earlier in
        // the same step, so an illusion break in entry 9 still counts towards the three needed.
        if (AreaIs(AreaId::TokiyomiShrine) && smap == 4 && SkillUseCounters[3] > 2) srpg[kDistrictShortEpisode] = 49;
        SkillUseCounters[3] = 0;
    }
}

// What the enemy frame does after a card fired.
void ApplyFiredCardEffect(int slot, EnemyFrameLocals& frame) {
    auto& e = EnemySlots;
    const Vec3 p = frame.position;
    EnemyTargetPoint = p;
    // A dying slot's chain goes on to its end, but its cards no longer make it reel.
    const bool dying = IsEnemyMotion(frame.motionState, EnemyMotionState::Death);
    // This runs after TriggerAttachedCard has applied the damage, so an enemy without hp left does
    // not start to reel. The frame's copy of the motion state is changed along with the slot's, or
    // the rest of the frame would go on with the old motion.
    if (e.hp[slot] > 0 && CardHitResult.effectiveness >= 0 && !dying) {
        SetEnemyMotion(EnemyMotionState::HitReaction, slot);
        frame.motionState = EnemyMotionNumber(EnemyMotionState::HitReaction);
        FinishAnimBlend(slot);
    }
    // From kind 82 on, a fired card wipes the whole bullet pool, not just the bullets of this
    // slot.
    if (e.kind[slot] >= 82) BulletPool.kind.fill(0);
    float& vy = frame.verticalSpeed;
    // Three sorts of code share this switch: 1 to 3 for the wall, the wind and the ice, positive
    // card numbers for cards with their own action, and negated card numbers for cards that only
    // add a particle here. A new code must differ from all of these.
    switch (CardHitResult.effectCode) {
        case 1:
            // The wall throws up only an enemy without vertical speed. The flinch is raised to at
            // least 60, and a longer one that is already running is kept.
            if (vy == 0.0f) {
                SpawnParticle(ParticleKind::MudWall, p.x, p.y, p.z);
                vy = 64.0f;
                RequestSound(BaseSoundId::Bosu34);
                e.airborne[slot] = 1;
                e.flinchTimer[slot] = std::max(e.flinchTimer[slot], 60);
            }
            break;
        case 2:
            RequestSound(BaseSoundId::TamaW);
            SpawnParticle(ParticleKind::SmallWindHit, p.x, p.y + 50.0f, p.z);
            // Unlike the wall, the wind replaces whatever vertical speed there is, so it also
            // lifts an enemy that is already in the air.
            vy = 40.0f;
            e.airborne[slot] = 1;
            e.flinchTimer[slot] = std::max(e.flinchTimer[slot], 60);
            break;
        case 3:
            if (vy == 0.0f) SpawnParticle(ParticleKind::Freezing, p.x, p.y, p.z);
            break;
        case CardNumber(CardId::IllusionBreak):
            if (AreaIs(AreaId::TokiyomiShrine) && smap == 4) {
                RequestSound(SoundId::Xwind);
                CameraShakeTimer = 32;
                SpawnParticle(ParticleKind::Gust, p.x, p.y + 50.0f, p.z);
            }
            break;
        case CardNumber(CardId::AmuletOfGold):
            // Half the damage is paid out in coins, rounded down: 101 damage gives 50.
            CardHitResult.cardValue /= 2;
            PayOutCoinBurst(CardHitResult.cardValue);
            break;
        case CardNumber(CardId::InviteShukuTi):
            e.pullTimer[slot] = 60;
            PlayBaseSound(BaseSoundId::Daisword);
            break;
        case -CardNumber(CardId::Hama): SpawnParticle(ParticleKind::Hama, p.x, p.y + 2.0f, p.z); break;
        case -CardNumber(CardId::FlameBurstCrack): SpawnParticle(ParticleKind::LargeFireHit, p.x, p.y + 400.0f, p.z); break;
        case -CardNumber(CardId::WindSquare): SpawnParticle(ParticleKind::WindSquare, p.x, p.y, p.z); break;
        case -CardNumber(CardId::EarthSquare): SpawnParticle(ParticleKind::EarthSquare, p.x, p.y, p.z); break;
        case -CardNumber(CardId::SinHama): SpawnParticle(ParticleKind::SinHama, p.x, p.y + 2.0f, p.z); break;
        case -CardNumber(CardId::SoulField): SpawnParticle(ParticleKind::LargePlainHit, p.x, p.y + 400.0f, p.z); break;
        case CardNumber(CardId::YoyasHitogata):
            PlayBaseSound(BaseSoundId::Hama);
            SpawnShot(ShotKind::SparkRing, p.x, p.y + 50.0f, p.z, 0, 0, 0);
            break;
        case CardNumber(CardId::DoubleExplosion):
            SpawnShot(ShotKind::BlastRing, p.x, p.y + 200.0f, p.z, 0, 0, 0);
            break;
        case CardNumber(CardId::SummonSealedMonster):
            PlayBaseSound(BaseSoundId::Hama);
            SpawnShot(ShotKind::ShardRing, p.x, p.y + 800.0f, p.z, 0, 0, 0);
            break;
        default: break;
    }
}

// The card's sound, and the chain's value times the card's multiplier by its level (entry 0
// starts the chain from the heroine's magic); also the hold and the screen point of the hit.
// A dying slot keeps its hold timer, which then counts down its death motion.
double FireCard(int slot, int i, std::int32_t card, const Vec3& at, bool dying) {
    auto& e = EnemySlots;
    const PastedCardRow& row = FindPastedCardRow(card);
    const std::uint8_t level = e.cardLevels[slot][static_cast<std::size_t>(i)];
    SoundEffectRequest = row.sound;
    CardHitResult.fired = 1;
    // Only levels 1 and 2 have their own multiplier; any other level uses that of level 0.
    const double m = level == 2   ? row.multiplierLevel2
                     : level == 1 ? row.multiplierLevel1
                                  : row.multiplierLevel0;
    if (IsCard(card, CardId::Freezing)) SpawnParticle(ParticleKind::Freezing, at.x, at.y, at.z);

    // Later entries build on the value the previous card left in attackValues, so multipliers
    // compound. With magic 50 and no potion, a multiplier of 1.5 in entry 0 gives 75, and one of 2
    // in entry 1 then gives 150.
    if (i == 0) {
        e.attackValues[slot] = static_cast<float>(PlayerMag * (MagicPotionInEffect() ? 2 : 1));
    }
    const double v = e.attackValues[slot] * m;
    if (!dying) e.holdTimer[slot] = MotionLength(slot, EnemyMotionState::HitReaction);
    // ShowCardDamage reads this screen point later in the same step, so nothing in between may
    // overwrite WorkVector.
    WorkVector = WorldToScreen(at);

    if (IsCardIn(card, {CardId::Thunder, CardId::ThunderCrack})) AddSwingTrailPoint(at);
    return v;
}

// The effect code the enemy frame acts on, the pull of the ShukuTi card and the card's particle.
void StartCardEffect(int slot, std::int32_t card, const Vec3& at) {
    // Read before ApplyFiredCardEffect sets the airborne flag. A wall card that throws the enemy
    // up therefore leaves a second one without effect until the enemy is down again, while the
    // wind works either way.
    const bool grounded = EnemySlots.airborne[slot] == 0;
    switch (static_cast<CardId>(card)) {
        case CardId::WindHeart: CardHitResult.effectCode = 2; break;
        case CardId::MudWall: if (grounded) CardHitResult.effectCode = 1; break;
        case CardId::FreezingCrack: if (grounded) CardHitResult.effectCode = 3; break;
        // The sign keeps these particle codes apart from the positive card numbers that
        // ApplyCardAfterEffects sets.
        case CardId::Hama: case CardId::FlameBurstCrack: case CardId::WindSquare:
        case CardId::EarthSquare: case CardId::SinHama: case CardId::SoulField: CardHitResult.effectCode = -card; break;
        default: break;
    }
    if (IsCard(card, CardId::ShukuTi)) {
        SpawnParticle(ParticleKind::Burst, at.x, at.y, at.z);
        PullState.counter = 60;
        PullState.PullTarget = at;
        PlayBaseSound(BaseSoundId::Daisword);
    }
    SpawnParticle(FindPastedCardRow(card).particle, EnemyTargetPoint.x, EnemyTargetPoint.y + 300.0f,
                  EnemyTargetPoint.z);
}

// The damage after the enemy's affinity to the card's element; kind 91 counts its illusion breaks.
std::int32_t CardDamage(int slot, std::int32_t card, double v) {
    // The fraction is cut off, so 75.9 becomes 75. The chain value itself keeps its fraction for
    // the next card.
    std::int32_t d = static_cast<std::int32_t>(v);
    CardHitResult.damageAmount = d;
    const std::int32_t element = FiredCardElement(card);
    if (element > 0) ApplyElementAffinity(slot, d, element, 0, d);
    if (IsCard(card, CardId::IllusionBreak) && IsEnemyKind(EnemySlots.kind[slot], EnemyKind::Tokiha)) {
        ++SkillUseCounters[3];
        CardHitResult.effectCode = CardNumber(CardId::IllusionBreak);
    }
    return d;
}

// Draws the effectiveness popup and the damage number at the point FireCard projected. It has to
// come after CardDamage, which settles the damage and the effectiveness shown.
void ShowCardDamage(std::int32_t d) {
    // Depth outside 0 to 1 means that the point is behind the camera or beyond the view, where its
    // x and y would put the number in a meaningless place.
    if (!(WorkVector.z > 0.0f && WorkVector.z < 1.0f)) return;
    ShowHitEffectivenessPopup();
    SpawnPopup(static_cast<std::int32_t>(WorkVector.x) + kHitNumberDx, static_cast<std::int32_t>(WorkVector.y) + kHitNumberDy, d,
               CardHitResult.effectiveness == kAbsorbed ? PopupKind::NumberSecondColour : PopupKind::Number);
}

// What the damage does besides: the combo and arousal, the drains' heal, the double edges'
// cost, the barrier break (from 100 damage) and the codes the enemy frame acts on.
void ApplyCardAfterEffects(int slot, std::int32_t card, std::int32_t d) {
    if (d > 0) {
        AddHitToCombo();
        AddHitToArousal();
    }
    if (IsCardIn(card, {CardId::Drain, CardId::HighDrain})) {
        SpawnPopup(320, 240, d, PopupKind::Gain);
        // The heal is the card's full damage, whatever hp the enemy has left, and stops at the
        // maximum: 90 hp plus 30 with a maximum of 100 gives 100. The popup still shows 30.
        PlayerHp = std::min(PlayerHp + d, PlayerMaxHp);
    }
    if (IsCardIn(card, {CardId::DoubleEdgeCard, CardId::HighDoubleEdgeCard})) ChargeHeroineForCard(d);
    if (IsCard(card, CardId::BarrierBreak) && d > 99) {
        std::int32_t* entry = CurrentAttackEntry(slot);
        // Only an entry that is a reflect is cleared, so the card does not cancel other attacks.
        if (entry != nullptr && IsEnemyAction(*entry, EnemyActionCode::Reflect)) {
            RequestSound(BaseSoundId::Bajyogon2);
            *entry = 0;
            SpawnHudNotice(5, 224.0f, 40.0f, 0);
        }
    }
    if (IsCardIn(card, {CardId::YoyasHitogata, CardId::DoubleExplosion, CardId::InviteShukuTi}))
        CardHitResult.effectCode = card;
    if (IsCard(card, CardId::AmuletOfGold)) {
        CardHitResult.effectCode = CardNumber(CardId::AmuletOfGold);
        // The full damage is passed on; ApplyFiredCardEffect halves it when it pays out.
        CardHitResult.cardValue = d;
    }
    if (IsCard(card, CardId::SummonSealedMonster) && d > 99)
        CardHitResult.effectCode = CardNumber(CardId::SummonSealedMonster);
}

}  // namespace

// Puts a card and its level into the first free entry of the slot's chain. When all ten entries
// are taken, the card is dropped without a sign to the caller. Card numbers of 0 or less are
// refused, because 0 marks a free entry.
void PasteCardInFirstEmptyEntry(int slot, std::int32_t card, std::uint8_t level) {
    if (!SlotIn(slot, kEnemySlotCount) || card <= 0) return;
    auto& queue = EnemySlots.cardQueue[slot][0];
    for (std::size_t i = 0; i < 10; ++i) {
        if (queue[i] == 0) {
            queue[i] = card;
            EnemySlots.cardLevels[slot][i] = level;
            return;
        }
    }
}

// Also fills the first free entry, but a full chain makes room by losing entry 0. Cards 1 to 10
// with card 11 pasted on become 2 to 11.
void PasteCardPushingOldest(int slot, std::int32_t card) {
    if (!SlotIn(slot, kEnemySlotCount) || card <= 0) return;
    auto& queue = EnemySlots.cardQueue[slot][0];
    for (std::size_t i = 0; i < 10; ++i) {
        if (queue[i] == 0) {
            queue[i] = card;
            return;
        }
    }
    for (std::size_t i = 0; i < 9; ++i) queue[i] = queue[i + 1];
    queue[9] = card;
}

// Carries out one step of the slot's chain: it fires the card in the current entry, deals its
// damage, empties the entry and moves on. The results are left in CardHitResult for
// RunPastedCardChain and ApplyFiredCardEffect.
void TriggerAttachedCard(int slot, std::int32_t motionState) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    auto& e = EnemySlots;
    const int i = e.cardIndex[slot];
    // Cleared before the early returns, so that an empty entry does not leave the previous card's
    // result behind and have its effect run again.
    CardHitResult.fired = 0;
    CardHitResult.effectCode = 0;
    CardHitResult.effectiveness = 0;
    if (!IsQueueIndex(i)) {
        EndOfChainStep(slot);
        return;
    }
    const auto qi = static_cast<std::size_t>(i);
    const std::int32_t card = e.cardQueue[slot][0][qi];
    if (card <= 0) {
        EndOfChainStep(slot);
        return;
    }
    const Vec3 at{e.x[slot], e.y[slot], e.z[slot]};
    const double v = FireCard(slot, i, card, at, IsEnemyMotion(motionState, EnemyMotionState::Death));
    StartCardEffect(slot, card, at);
    // The order matters from here: the popup needs the final damage, and the after-effects may
    // replace the effect code that StartCardEffect chose.
    const std::int32_t d = CardDamage(slot, card, v);
    ShowCardDamage(d);
    ApplyCardAfterEffects(slot, card, d);

    ApplyDamageToSlot(slot, d, motionState);
    e.motionTimer[slot] = 0;
    // The notice sits over the card's place in the row, 32 apart, so entry 3 is at x 372. Only the
    // locked-on enemy gets one.
    if (LockOnTarget == slot) SpawnHudNotice(1, 276.0f + 32.0f * static_cast<float>(i), 36.0f, 0);
    e.cardQueue[slot][0][qi] = 0;
    // The value before affinity is carried on, so a resisted or absorbed card does not weaken the
    // cards after it.
    e.attackValues[slot] = static_cast<float>(v);
    EndOfChainStep(slot);
}

// Paces the chain, with hitThisSwing as its clock: 0 is idle, 1 fires, and 2 to 5 are the wait
// between two steps.
void RunPastedCardChain(int slot, EnemyFrameLocals& frame) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    auto& e = EnemySlots;
    if (e.hitThisSwing[slot] == 1) {
        TriggerAttachedCard(slot, frame.motionState);
        if (CardHitResult.fired == 1) ApplyFiredCardEffect(slot, frame);
    }
    // The clock goes 1, 2, 3, 4, 5 and back to 1, so a step comes on every fifth call and a chain
    // of ten entries takes its last step on call 46. If that step ended the chain, the clock is
    // already 0 and stays there.
    if (e.hitThisSwing[slot] >= 1) {
        ++e.hitThisSwing[slot];
        if (e.hitThisSwing[slot] >= 6) e.hitThisSwing[slot] = 1;
    }
}
