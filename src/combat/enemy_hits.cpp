// The hits an enemy takes from everything but the heroine's melee moves: thrown cards, attack
// areas, bow cards, card blasts, dropped cards, queued collision damage and the contact hit.
#include "combat/enemy_hits.h"

#include <algorithm>
#include <cstdlib>

#include "combat/combat_state.h"
#include "combat/element_affinity.h"
#include "combat/enemy_data.h"
#include "combat/enemy_motion.h"
#include "combat/melee_hits.h"
#include "combat/pasted_cards.h"
#include "combat/pool_spawns.h"
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/player_damage.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "story/consumable_ids.h"
#include "story/story_state.h"
#include "story/card_ids.h"

namespace {

constexpr std::int32_t kAbsorbed = -3;

std::int32_t StatusCode() { return PlayerStatusBytes[kStatusEffectItem]; }
bool DoublesPhysical() {
    return IsConsumableIn(StatusCode(), {ConsumableId::PowerPotion, ConsumableId::UltimatePotion});
}
bool DoublesMagic() { return IsConsumableIn(StatusCode(), {ConsumableId::MagicPotion, ConsumableId::UltimatePotion}); }
std::int32_t PhaseInt() { return static_cast<std::int32_t>(FramePhase); }

float Distance(float x1, float y1, float z1, float x2, float y2, float z2) {
    float d = 0.0f;
    Distance3D(x1, y1, z1, x2, y2, z2, d);
    return d;
}

// The element rows of a card code: 4/14 -> 1, 5/15 -> 2, ... 9/19 -> 6, 44/29 -> 7.
struct ElementRow {
    std::int32_t cardA, cardB;
};
constexpr ElementRow kElementRows[7] = {{4, 14}, {5, 15}, {6, 16}, {7, 17},
                                        {8, 18}, {9, 19}, {44, 29}};

// Runs the element rows over the damage. forced[r] makes row r + 1 apply whatever the card;
// sounds[r] (when above 0) is requested by an applying row. Returns the last applying row's
// element (0 when none) and leaves the damage in `damage`.
std::int32_t ApplyElementByCard(int slot, std::int32_t card, std::int32_t second,
                                std::int32_t& damage, const bool* forced = nullptr,
                                const std::int32_t* sounds = nullptr) {
    std::int32_t element = 0;
    for (int r = 0; r < 7; ++r) {
        const bool applies = card == kElementRows[r].cardA || card == kElementRows[r].cardB ||
                             (forced != nullptr && forced[r]);
        if (!applies) continue;
        ApplyElementAffinity(slot, damage, r + 1, second, damage);
        element = r + 1;
        if (sounds != nullptr && sounds[r] > 0) SoundEffectRequest = sounds[r];
    }
    return element;
}

// Cards 10 and 11 give the heroine the drained amount, or cost it on an absorbing enemy.
void DrainForHeroine(std::int32_t drained) {
    if (drained <= 0) return;
    if (CardHitResult.effectiveness != kAbsorbed) {
        PlayerHp = std::min(PlayerHp + drained, PlayerMaxHp);
        SpawnPopup(280, 240, drained, PopupKind::Gain);
    } else {
        LowerPlayerHp(drained, HpLoss::Hit);
        SpawnPopup(280, 240, drained, PopupKind::Damage);
    }
}

bool InYWindow(float slotY, float slotHeight, float shotY, float w) {
    return slotY < shotY + w && shotY - w <= slotY + slotHeight;
}

// The distance from (shot x, 0, shot z) to (slot x, 150, slot z).
float LiftDistance(int j, const Vec3& at) {
    return Distance(ShotPool.x[j], 0.0f, ShotPool.z[j], at.x, 150.0f, at.z);
}

Vec3 ShotPoint(int j) { return {ShotPool.x[j], ShotPool.y[j], ShotPool.z[j]}; }

// The point between the shot and the slot, 80 above the shot: where a shot's pop-up shows.
Vec3 PopupMidpoint(int j, const Vec3& at) {
    return {(ShotPool.x[j] + at.x) * 0.5f, ShotPool.y[j] + 80.0f, (ShotPool.z[j] + at.z) * 0.5f};
}

void RemoveShot(int j) { SetShotKind(j, ShotKind::Free); }

void StartChainOnSlot(int slot) {
    EnemySlots.hitThisSwing[slot] = 1;
    EnemySlots.cardIndex[slot] = 0;
}

// A thrown object: a fixed blow of 10 with no affinity.
void HitByBlow(int slot, int j, const Vec3& at, EnemyFrameLocals& frame) {
    auto& e = EnemySlots;
    if (Distance(ShotPool.x[j], ShotPool.y[j], ShotPool.z[j], at.x, at.y + 150.0f, at.z) >= 200.0f)
        return;
    RequestSound(BaseSoundId::Zubesi);
    SpawnParticle(ParticleKind::Clash, ShotPool.x[j], ShotPool.y[j], ShotPool.z[j]);
    e.hp[slot] -= 10;
    CardHitResult.effectiveness = 0;
    ShowDamagePopupAt(PopupMidpoint(j, at), kHitNumberDx, kHitNumberDy, 10, false);
    if (e.sealTimer[slot] == 0) FlinchSlot(slot, frame.motionState, false);
    RemoveShot(j);
    LockOnHitSlot(slot);
}

// The reach of a thrown card, from 150 above the slot's feet: 300 (the wide attack area 1200)
// plus the slot's radius, which the bouncing cards do without; the shot's height must fall
// within 25 of the body (the wide attack area 250).
bool CardShotReaches(int slot, int j, const Vec3& at, ShotKind kind) {
    using enum ShotKind;
    const auto& e = EnemySlots;
    float reach = kind == WideAttackArea ? 1200.0f : 300.0f;
    if (kind != BouncingCard && kind != ArousedBouncingCard) reach += e.radius[slot];
    const float w = kind == WideAttackArea ? 250.0f : 25.0f;
    return LiftDistance(j, at) < reach && InYWindow(at.y, e.height[slot], ShotPool.y[j], w);
}

// The magic cards: half the magic plus a tenth of it for each level of skill 30, doubled by
// the magic potions and again for the aimed card, then the card's multiplier; the amulet
// card adds 1.
std::int32_t MagicCardDamage(ShotKind kind, std::int32_t card) {
    auto d = static_cast<std::int32_t>(PlayerMag * 0.5 + PlayerMag * SkillLevels[30] * 0.1);
    if (DoublesMagic()) d *= 2;
    if (kind == ShotKind::AimedCard) d *= 2;
    d = static_cast<std::int32_t>(d * LookupCardMultiplier);
    if (IsCard(card, CardId::AmuletOfAllAround)) d += 1;
    return d;
}

// The straight card: 0.9 of the strength (1.8 under the power potions), doubled by the buff.
std::int32_t StraightCardDamage() {
    auto d = static_cast<std::int32_t>(PlayerStr * (DoublesPhysical() ? 1.8 : 0.9));
    if (BuffTimer > 0) d *= 2;
    return d;
}

// The small card: its power (5 for the thunder card, extra 3), doubled in Arousal.
std::int32_t SmallCardDamage(int j) {
    std::int32_t d = ShotPool.extra[j] == 3 ? 5 : ShotPool.power[j];
    if (ArousalActive != 0) d *= 2;
    return d;
}

// The attack areas: their power, doubled by the magic potions.
std::int32_t AttackAreaDamage(int j) {
    std::int32_t d = ShotPool.power[j];
    if (DoublesMagic()) d *= 2;
    return d;
}

// The damage of a thrown card by its kind, once GetCardInfo has looked its card up.
std::int32_t CardShotDamage(ShotKind kind, int j, std::int32_t card) {
    using enum ShotKind;
    const bool arousal = ArousalActive != 0;
    switch (kind) {
        case AimedCard:
        case BouncingCard:
        case ArousedBouncingCard: return MagicCardDamage(kind, card);
        case ScatterCard:
        case SpiralSpark: return arousal ? 4 : 2;
        case StraightCard: return StraightCardDamage();
        case CirclingCard: return arousal ? 10 : 1;
        case FallingShard: return 9;
        case SmallCard: return SmallCardDamage(j);
        case AttackArea:
        case WideAttackArea: return AttackAreaDamage(j);
        default: return 0;  // 47 and 48 are never made
    }
}

// Runs the card's element rows over the damage, with the rows some kinds force whatever the
// card (fire for the small card of extra 1, thunder for extra 3 of the small card and the
// attack area, element 6 for the scatter card and the attack area of extra 6, element 7 for
// the falling shard of extra 7), then the spiral spark's element 8 and the straight card's
// fire judged also at 9. Returns the card rows' element.
std::int32_t ApplyCardShotElements(int slot, ShotKind kind, std::int32_t extra, std::int32_t card,
                                   std::int32_t& d) {
    using enum ShotKind;
    bool forced[7] = {};
    forced[0] = kind == SmallCard && extra == 1;
    forced[2] = (kind == SmallCard || kind == AttackArea) && extra == 3;
    forced[5] = kind == ScatterCard || (kind == AttackArea && extra == 6);
    forced[6] = kind == FallingShard && extra == 7;
    const std::int32_t element = ApplyElementByCard(slot, card, 0, d, forced);
    if (kind == SpiralSpark) ApplyElementAffinity(slot, d, ElementNumber(ElementId::Unnamed8), 0, d);
    if (kind == StraightCard)
        ApplyElementAffinity(slot, d, ElementNumber(ElementId::Fire), ElementNumber(ElementId::Unnamed9), d);
    return element;
}

// The burst at the shot: the element's shot burst for the cards, a hit of its own for the
// small fire and thunder cards, the circling card and the straight card, none for the rest.
void SpawnCardShotBurst(ShotKind kind, std::int32_t extra, std::int32_t element, const Vec3& s) {
    using enum ShotKind;
    if (kind != SmallCard && kind != AttackArea && kind != WideAttackArea && kind != SpiralSpark &&
        kind != CirclingCard && kind != StraightCard)
        SpawnParticle(ShotBurstOfElement(element), s.x, s.y, s.z);
    else if (kind == SmallCard && extra == 1) SpawnParticle(ParticleKind::MediumFireHit, s.x, s.y, s.z);
    else if (kind == SmallCard && extra == 3) SpawnParticle(ParticleKind::MediumThunderHit, s.x, s.y, s.z);
    else if (kind == CirclingCard) SpawnParticle(ParticleKind::SmallPlainHit, s.x, s.y, s.z);
    else if (kind == StraightCard) SpawnParticle(ParticleKind::Burst, s.x, s.y, s.z);
}

// A thrown card that dealt damage: its sound and a combo hit; the magic cards and the attack
// areas also feed the arousal gauge.
void CountCardShotHit(ShotKind kind, std::int32_t extra) {
    using enum ShotKind;
    RequestSound(kind == AimedCard                    ? BaseSoundId::Onozubesi
                 : (kind == SmallCard && extra == 1) ? BaseSoundId::Gou
                                                     : BaseSoundId::Thunder2);
    AddHitToCombo();
    if (kind != ScatterCard && kind != SmallCard && kind != FallingShard && kind != SpiralSpark &&
        kind != CirclingCard && kind != StraightCard)
        AddHitToArousal();
}

// Bune and the dark Hatsushima before frame phase 50, and both Gomories at any time, take a weak
// card hit without reeling.
bool StandsWeakCardHits(std::int32_t slotKind) {
    return (IsEnemyKindIn(slotKind, {EnemyKind::Bune, EnemyKind::DarkHatsushima}) && FramePhase < 50.0f) ||
           IsEnemyKindIn(slotKind, {EnemyKind::Gomory, EnemyKind::MugenGomory});
}

// A damaging weak hit makes an unsealed slot reel, and any hit makes an idle one reel.
void ReelFromCardShot(int slot, std::int32_t d, EnemyFrameLocals& frame) {
    const auto& e = EnemySlots;
    const bool weakHit = d > 0 && e.sealTimer[slot] == 0 && CardHitResult.effectiveness >= 1;
    if ((weakHit && !StandsWeakCardHits(e.kind[slot])) || IsEnemyMotion(frame.motionState, EnemyMotionState::Idle))
        FlinchSlot(slot, frame.motionState, true);
}

// After the hit the straight card flies back for 180 frames as a returning card and the
// scatter card flies on; every other card is used up.
void FinishCardShot(int j, ShotKind kind) {
    if (kind == ShotKind::StraightCard) {
        SetShotKind(j, ShotKind::ReturningCard);
        ShotPool.life[j] = 180.0f;
    } else if (kind != ShotKind::ScatterCard) {
        RemoveShot(j);
    }
}

// The thrown cards.
void HitByCardShot(int slot, int j, const Vec3& at, EnemyFrameLocals& frame) {
    const auto kind = static_cast<ShotKind>(ShotPool.kind[j]);
    const std::int32_t extra = ShotPool.extra[j];
    const std::int32_t card = ShotPool.card[j];
    if (!CardShotReaches(slot, j, at, kind)) return;

    GetCardInfo(card);
    std::int32_t d = CardShotDamage(kind, j, card);
    CardHitResult.damageAmount = d;
    CardHitResult.effectiveness = 0;
    const std::int32_t element = ApplyCardShotElements(slot, kind, extra, card, d);
    SpawnCardShotBurst(kind, extra, element, ShotPoint(j));
    if (d > 0) CountCardShotHit(kind, extra);
    ShowDamagePopupAt(PopupMidpoint(j, at), kHitNumberDx, kHitNumberDy, d, true);
    if (IsCardIn(card, {CardId::DoubleEdgeCard, CardId::HighDoubleEdgeCard})) ChargeHeroineForCard(d);
    ReelFromCardShot(slot, d, frame);
    ApplyDamageToSlot(slot, d, frame.motionState);
    LockOnHitSlot(slot);
    FinishCardShot(j, kind);
    if (IsCardIn(card, {CardId::Drain, CardId::HighDrain})) DrainForHeroine(d);
}

// The bouncing card thrown in Arousal also hurts every enemy near it, every fourth frame.
void HitByBouncingCardArea(int slot, int j, const Vec3& at, EnemyFrameLocals& frame) {
    auto& e = EnemySlots;
    if (PhaseInt() % 4 != 0) return;
    if (Distance(ShotPool.x[j], ShotPool.y[j], ShotPool.z[j], at.x, at.y + e.height[slot] * 0.5f,
                 at.z) >= 1000.0f)
        return;
    std::int32_t d = 1;
    CardHitResult.damageAmount = d;
    CardHitResult.effectiveness = 0;
    ApplyElementByCard(slot, ShotPool.card[j], 0, d);
    if (d > 0) RequestSound(BaseSoundId::Thunder2);
    ShowDamagePopupAt(PopupMidpoint(j, at), kHitNumberDx, kHitNumberDy, d, true);
    if (IsEnemyMotion(frame.motionState, EnemyMotionState::Idle)) FlinchSlot(slot, frame.motionState, true);
    ShotPool.life[j] -= 15.0f;
    ApplyDamageToSlot(slot, d, frame.motionState);
    LockOnHitSlot(slot);
}

// The fast sweeper, which carries the released cards, one card per sixth frame.
void HitBySweeper(int slot, int j, const Vec3& at, EnemyFrameLocals& frame) {
    auto& e = EnemySlots;
    if (PhaseInt() % 6 != 0) return;
    float r = Distance(ShotPool.x[j], ShotPool.y[j], ShotPool.z[j], at.x,
                       at.y + e.height[slot] * 0.5f, at.z);
    if (e.radius[slot] >= 700.0f) r *= 0.75f;
    const int i = PhaseInt() / 6;
    if (i < 0 || i >= 10) return;
    const std::int32_t c = CardCollect.released[static_cast<std::size_t>(i)];
    const float n = static_cast<float>(CardCollect.carried);
    if (c <= 0) return;
    const bool inRange = ArousalActive == 1 ? r < n * 300.0f + e.radius[slot] + 1000.0f
                                            : r < n * 100.0f + e.radius[slot];
    if (!inRange) return;
    GetCardInfo(c);
    std::int32_t d = PlayerMag;
    if (DoublesMagic()) d *= 2;
    d = static_cast<std::int32_t>(d * LookupCardMultiplier);
    CardHitResult.damageAmount = d;
    CardHitResult.effectiveness = 0;
    ApplyElementByCard(slot, c, 0, d);
    if (d > 0) {
        RequestSound(BaseSoundId::Thunder2);
        AddHitToCombo();
        AddHitToArousal();
    }
    ShowDamagePopupAt(PopupMidpoint(j, at), kHitNumberDx, kHitNumberDy, d, true);
    if ((d > 0 && e.sealTimer[slot] == 0 && CardHitResult.effectiveness >= 1) ||
        IsEnemyMotion(frame.motionState, EnemyMotionState::Idle))
        FlinchSlot(slot, frame.motionState, true);
    ShotPool.life[j] -= 15.0f;
    ApplyDamageToSlot(slot, d, frame.motionState);
    LockOnHitSlot(slot);
}

// The bow cards in flight.
void HitByBowCard(int slot, int j, const Vec3& at, EnemyFrameLocals& frame) {
    auto& e = EnemySlots;
    const bool fast = ShotKindIs(j, ShotKind::FastBowCard);
    const std::int32_t card = ShotPool.card[j];
    if (!(LiftDistance(j, at) < e.radius[slot] && InYWindow(at.y, e.height[slot], ShotPool.y[j], 25.0f)))
        return;
    const Vec3 s = ShotPoint(j);
    RequestSound(BaseSoundId::Onozubesi);
    SpawnParticle(ParticleKind::Clash, s.x, s.y, s.z);
    GetCardInfo(card);
    const std::int32_t str = PlayerStr, mag = PlayerMag, st = StatusCode();
    std::int32_t base = 0;
    if (BuffTimer > 0) {
        base = 2 * str + mag;
        if (st == 5) base += 2 * str;
        if (st == 6) base += mag;
        if (st == 9) base += 2 * str + mag;
    } else {
        base = str + mag;
        if (st == 5) base += str;
        if (st == 6) base += mag;
        if (st == 9) base += str + mag;
    }
    std::int32_t d = static_cast<std::int32_t>(base * LookupCardMultiplier);
    if (IsCard(card, CardId::Explosion1999)) d += 1;
    if (IsCard(card, CardId::Hama)) d += 2;
    if (IsCard(card, CardId::AmuletOfAllAround)) d += 2;
    if (fast) d *= 2;
    CardHitResult.damageAmount = d;
    CardHitResult.effectiveness = 0;
    // A card without an element row still meets position 9, except on the fast bow card.
    const std::int32_t category = ElementNumber(ElementId::Unnamed9);
    if (ApplyElementByCard(slot, card, category, d) == 0 && !fast)
        ApplyElementAffinity(slot, d, ElementNumber(ElementId::Physical), category, d);
    if (d > 0) {
        AddHitToCombo();
        AddHitToArousal();
    }
    ShowDamagePopupAt(PopupMidpoint(j, at), kHitNumberDx, kHitNumberDy, d, true);
    if (IsCardIn(card, {CardId::DoubleEdgeCard, CardId::HighDoubleEdgeCard})) ChargeHeroineForCard(d);
    if ((e.sealTimer[slot] == 0 && CardHitResult.effectiveness >= 0) || IsEnemyMotion(frame.motionState, EnemyMotionState::Idle))
        FlinchSlot(slot, frame.motionState, true);
    if (IsEnemyKind(e.kind[slot], EnemyKind::BiggestMonsterBird) && FramePhase < 20.0f && e.sealTimer[slot] == 0 &&
        CardHitResult.effectiveness >= 1) {
        e.sealTimer[slot] = 240;
        RequestSound(SoundId::Onnin);
        CameraShakeTimer = 16;
    }
    RemoveShot(j);
    ApplyDamageToSlot(slot, d, frame.motionState);
    LockOnHitSlot(slot);
    if (IsCardIn(card, {CardId::Drain, CardId::HighDrain})) DrainForHeroine(static_cast<std::int32_t>(d * 0.5));
    if (IsCard(card, CardId::YoyasHitogata)) SpawnShot(ShotKind::SparkRing, s.x, s.y, s.z, 0, 0, 0);
    if (IsCard(card, CardId::DoubleExplosion)) SpawnShot(ShotKind::BlastRing, s.x, s.y, s.z, 0, 0, 0);
}

// A thrown card that pastes itself onto the slot.
void HitByDroppedCard(int slot, int j, const Vec3& at, EnemyFrameLocals& frame) {
    auto& e = EnemySlots;
    if (IsEnemyKind(e.kind[slot], EnemyKind::AvatarOfAmon)) return;
    if (!(LiftDistance(j, at) < e.radius[slot] && InYWindow(at.y, e.height[slot], ShotPool.y[j], 25.0f)))
        return;
    RequestSound(BaseSoundId::Thunder2);
    SpawnParticle(ParticleKind::Puff, ShotPool.x[j], ShotPool.y[j], ShotPool.z[j]);
    PasteCardInFirstEmptyEntry(slot, ShotPool.aux[j], 0);
    std::int32_t d = 1;
    CardHitResult.damageAmount = d;
    CardHitResult.effectiveness = 0;
    ApplyElementAffinity(slot, d, ElementNumber(ElementId::Physical), 0, d);
    ShowDamagePopupAt(EnemyTargetPoint, kHitNumberDx, kHitNumberDy, d, true);
    ApplyDamageToSlot(slot, d, frame.motionState);
    RemoveShot(j);
    LockOnHitSlot(slot);
    if (IsEnemyMotion(frame.motionState, EnemyMotionState::Idle)) FlinchSlot(slot, frame.motionState, true);
}

// The card blasts, once per shot and slot.
void HitByCardBlast(int slot, int j, const Vec3& at, EnemyFrameLocals& frame) {
    auto& e = EnemySlots;
    auto& flag = e.shotHitFlags[slot][static_cast<std::size_t>(j)];
    if (!(ShotPool.hitRadius[j] >= 80.0f && flag == 0)) return;
    if (Distance(ShotPool.x[j], ShotPool.y[j], ShotPool.z[j], e.x[slot], e.y[slot], e.z[slot]) >=
        ShotPool.hitRadius[j])
        return;
    const std::int32_t card = ShotPool.card[j];
    if (e.hitThisSwing[slot] == 0) StartChainOnSlot(slot);
    flag = 1;
    AddHitToCombo();
    AddHitToArousal();
    RequestSound(BaseSoundId::Zubesi);
    if (IsCard(card, CardId::WindHeart) && ShotPool.y[j] <= at.y + 200.0f) {
        frame.verticalSpeed = 40.0f;
        e.airborne[slot] = 1;
    }
    if (IsCard(card, CardId::MudWall) && ShotPool.y[j] <= at.y + 200.0f) {
        frame.verticalSpeed = 64.0f;
        e.airborne[slot] = 1;
        RequestSound(BaseSoundId::Bosu34);
    }
    GetCardInfo(card);
    std::int32_t d = PlayerMag;
    if (DoublesMagic()) d *= 2;
    d = static_cast<std::int32_t>(d * LookupCardMultiplier);
    CardHitResult.damageAmount = d;
    CardHitResult.effectiveness = 0;
    constexpr std::int32_t kBlastSounds[7] = {4, 37, 9, 38, 0, 0, 0};
    ApplyElementByCard(slot, card, 0, d, nullptr, kBlastSounds);
    ApplyDamageToSlot(slot, d, frame.motionState);
    if (CardHitResult.effectiveness >= 0 || IsEnemyMotion(frame.motionState, EnemyMotionState::Idle))
        FlinchSlot(slot, frame.motionState, false);
    ShowDamagePopupAt(PopupMidpoint(j, at), kHitNumberDx, kHitNumberDy, d, true);
    if (IsCardIn(card, {CardId::DoubleEdgeCard, CardId::HighDoubleEdgeCard})) ChargeHeroineForCard(d);
    if (d > 0) {
        AddHitToCombo();
        AddHitToArousal();
    }
    if (LockOnTarget == -1) LockOnHitSlot(slot);
}

}  // namespace

void AddHitToCombo() {
    ComboCount = std::min(ComboCount + 1, 999);
    ComboIdleFrames = 0;
}

void AddHitToArousal() { ArousalGauge = std::min(ArousalGauge + 1, 100); }

void LockOnHitSlot(int slot) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    LockOnTarget = slot;
    GetEnemyData(EnemySlots.kind[slot]);
    TargetNameJp = LookupResult.text1;
    TargetNameEn = LookupResult.text3;
}

void ApplyDamageToSlot(int slot, std::int32_t damage, std::int32_t motionState) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    auto& e = EnemySlots;
    if (CardHitResult.effectiveness != kAbsorbed) e.hp[slot] -= damage;
    else if (!IsEnemyMotion(motionState, EnemyMotionState::Death)) e.hp[slot] = std::min(e.hp[slot] + damage, e.maxHp[slot]);
}

void ShowDamagePopupAt(Vec3 point, std::int32_t dx, std::int32_t dy, std::int32_t damage,
                       bool withEffectiveness) {
    WorkVector = WorldToScreen(point);
    if (!(WorkVector.z > 0.0f && WorkVector.z < 1.0f)) return;
    if (withEffectiveness) ShowHitEffectivenessPopup();
    SpawnPopup(static_cast<std::int32_t>(WorkVector.x) + dx,
               static_cast<std::int32_t>(WorkVector.y) + dy, damage,
               CardHitResult.effectiveness == kAbsorbed ? PopupKind::NumberSecondColour : PopupKind::Number);
}

void FlinchSlot(int slot, std::int32_t& motionState, bool push) {
    if (!SlotIn(slot, kEnemySlotCount) || IsEnemyMotion(motionState, EnemyMotionState::Death)) return;
    auto& e = EnemySlots;
    e.holdTimer[slot] = MotionLength(slot, EnemyMotionState::HitReaction);
    SetEnemyMotion(EnemyMotionState::HitReaction, slot);
    motionState = EnemyMotionNumber(EnemyMotionState::HitReaction);
    e.motionTimer[slot] = 0;
    FinishAnimBlend(slot);
    if (push) {
        e.pushSpeed[slot] = IsEnemyKind(e.kind[slot], EnemyKind::Gomory) ? 4.0f : 40.0f;
        e.pushAngle[slot] = static_cast<float>(ahhb);
    }
}

void ChargeHeroineForCard(std::int32_t damage) {
    SpawnPopup(320, 240, damage, PopupKind::Damage);
    LowerPlayerHp(damage, HpLoss::Cost);
}

void ScanEnemyCardQueue(int slot, EnemyFrameLocals& frame) {
    frame.cards = {};
    if (!SlotIn(slot, kEnemySlotCount)) return;
    const auto& codes = EnemySlots.cardQueue[slot][0];
    for (int i = 0; i < 10; ++i) {
        const std::int32_t code = codes[static_cast<std::size_t>(i)];
        const auto at = static_cast<std::int8_t>(i);
        if (IsCard(code, CardId::ShimenawaOfPoison)) ++frame.cards.poisonCount;
        if (IsCard(code, CardId::FistSeal)) frame.cards.card46 = at;
        if (IsCard(code, CardId::MagicSeal)) frame.cards.card47 = at;
        if (IsCard(code, CardId::Pumice)) frame.cards.card48 = at;
        if (IsCard(code, CardId::ReverseDance)) frame.cards.card49 = at;
    }
}

void ApplyEnemyHitsTaken(int slot, EnemyFrameLocals& frame) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    auto& e = EnemySlots;
    if (e.kind[slot] <= 0) return;
    const Vec3 at = frame.position;

    // A story character takes no hits at all, so the Wish ring does not set its cards off.
    if (e.storyCharacter[slot] != 1 && WishRing.step > 0 && e.hitThisSwing[slot] == 0 &&
        Distance(PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z, e.x[slot],
                 e.y[slot], e.z[slot]) < WishRing.radius)
        StartChainOnSlot(slot);

    if (e.storyCharacter[slot] != 1) {
        for (int j = 0; j < kShotSlots; ++j) {
            const std::int32_t kind = ShotPool.kind[j];
            if (IsShotKind(kind, ShotKind::Free)) continue;
            const bool alive = e.hp[slot] > 0;
            if (IsShotKind(kind, ShotKind::ThrownObject) && alive) HitByBlow(slot, j, at, frame);
            else if (IsCardShotKind(kind) && alive) {
                HitByCardShot(slot, j, at, frame);
                if (ShotKindIs(j, ShotKind::ArousedBouncingCard) && e.hp[slot] > 0)
                    HitByBouncingCardArea(slot, j, at, frame);
            } else if (IsShotKind(kind, ShotKind::FastSweeper) && alive) HitBySweeper(slot, j, at, frame);
            else if (IsFlyingBowCardKind(kind) && alive) HitByBowCard(slot, j, at, frame);
            else if (IsShotKind(kind, ShotKind::ThrownCard)) HitByDroppedCard(slot, j, at, frame);
            else if (IsCardBlastKind(kind)) HitByCardBlast(slot, j, at, frame);
        }
    }
    RunPastedCardChain(slot, frame);
}

void ApplyQueuedEnemyDamage(int slot, EnemyFrameLocals& frame) {
    if (!SlotIn(slot, kEnemySlotCount)) return;
    auto& e = EnemySlots;
    const bool canBeHit = e.kind[slot] > 0 && e.hp[slot] > 0 && !IsEnemyMotion(frame.motionState, EnemyMotionState::Death);
    if (e.pendingDamage[slot] >= 1 && canBeHit) {
        HitScore += 20;
        CardHitResult.effectiveness = 0;
        std::int32_t d = e.pendingDamage[slot];
        CardHitResult.damageAmount = d;
        ApplyElementAffinity(slot, d, ElementNumber(ElementId::Physical), 0, d);
        ShowDamagePopupAt(EnemyTargetPoint, -80, -80, d, true);
        ApplyDamageToSlot(slot, d, frame.motionState);
        e.pendingDamage[slot] = 0;
    }
    if (e.contactHit[slot] == 1 && e.kind[slot] > 0 && e.hp[slot] > 0 && !IsEnemyMotion(frame.motionState, EnemyMotionState::Death)) {
        HitScore += 10;
        if (e.sealTimer[slot] == 0) FlinchSlot(slot, frame.motionState, false);
        CardHitResult.effectiveness = 0;
        ShowDamagePopupAt(PlayerFramePosition, -80, -80, 3, false);
        e.hp[slot] -= 3;
    }
    e.contactHit[slot] = 0;
    if (e.holdTimer[slot] <= 0 && !IsGuardModeIn(MeleeHitMode, {GuardMode::ChargedSlash, GuardMode::FullChargedSlash}))
        e.hitLatch[slot] = 0;
    if (e.storyCharacter[slot] == 0) {
        std::int32_t state = frame.motionState;
        float vy = frame.verticalSpeed;
        ApplyPlayerHitToEnemy(slot, e.attackIndex[slot],
                              static_cast<std::int32_t>(EnemyTargetPoint.x),
                              static_cast<std::int32_t>(EnemyTargetPoint.y),
                              static_cast<std::int32_t>(EnemyTargetPoint.z), frame.motionState,
                              frame.verticalSpeed, &state, &vy);
        frame.verticalSpeed = vy;
    }
    if (e.hp[slot] < 0) e.hp[slot] = 0;
}

void CheckSealCard(int slot, int position, int mode, std::int32_t* out) {
    if (out != nullptr) *out = 0;
    if (!SlotIn(slot, kEnemySlotCount) || !IsQueueIndex(position)) return;
    auto& entry = EnemySlots.cardQueue[slot][0][static_cast<std::size_t>(position)];
    if (entry != CardNumber(CardId::MagicSeal)) return;
    entry = 1;
    if (mode == 0) {
        EnemySlots.attackUsed[slot] = 1;
        EnemySlots.sealTimer[slot] = 60;
    }
    PlaySoundById(SoundId::Puu23M);
    if (out != nullptr) *out = 1;
    SpawnHudNotice(HudNoticeNumber(HudNoticeId::MagicSeal) + mode, 320.0f, 240.0f, 0);
    if (mode == 1) EnemySlots.sealedThisCycle[slot] = 1;
}
