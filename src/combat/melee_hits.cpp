// The heroine's melee moves against the enemies.
#include "combat/melee_hits.h"

#include <algorithm>

#include "combat/combat_state.h"
#include "combat/enemy_skill_ids.h"
#include "combat/element_affinity.h"
#include "combat/enemy_hits.h"
#include "combat/enemy_hits_table.h"
#include "combat/enemy_motion.h"
#include "combat/pasted_cards.h"
#include "combat/pool_spawns.h"
#include "core/text_drawing.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/card_deck.h"
#include "heroine/player_damage.h"
#include "heroine/player_model.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "story/consumable_ids.h"
#include "story/equipment_ids.h"
#include "story/story_state.h"
#include "story/card_ids.h"

namespace {

// The effectiveness value that makes OpenHit draw the damage number in the second colour. Being
// below 0, it also fails the flinch test there, so an absorbed hit leaves the slot's motion
// running.
constexpr std::int32_t kAbsorbed = -3;

constexpr const char* kCounterShockJp = "　　　反撃　衝撃波　　　";
constexpr const char* kCounterShockEn = "Counter Shock wave";
constexpr const char* kReflectJp = "　リフレクト／物理反射　";
constexpr const char* kReflectEn = "Reflect / Physical";
constexpr const char* kCancelJp = "　リフレクト／霊刀相殺　";
constexpr const char* kCancelEn = "Cancel / Soul blade";
// The evade, anger and jet shock banners have no English text, so their callers pass nullptr.
constexpr const char* kEvadeJp = "　　　 緊急回避　　　";
constexpr const char* kAngerJp = "ちょっと怒ったで／攻撃力上昇";
constexpr const char* kJetShockJp = "　　　反撃　漆黒の衝撃　　";

// This overload hides the global one-argument function inside the namespace, so the call needs the
// leading `::` to find it. The English text is written after that call and therefore stands
// whatever the call leaves in BannerTextEn.
void ShowCentreBanner(const char* jp, const char* en) {
    ::ShowCentreBanner(jp);
    if (en != nullptr) BannerTextEn = en;
}

// Read once per hit into MeleeHit.heavy, where it selects the row's heavyWeaponDamage, the lunge's
// push and whether a killing thrust or lunge plays its extra sound.
bool HeavyWeapon() {
    return IsEquipment(EquipmentSets[0][0], EquipmentId::PoleHammer) ||
           IsEquipment(EquipmentSets[0][0], EquipmentId::CaneOfAFlame);
}

// The result lives in a shared random slot that a later roll of the same slot overwrites, so it is
// returned at once. Callers put it behind `&&` where a draw should happen only if the earlier
// tests pass.
std::int32_t Roll(int mode, int slot) {
    RollRandomValue(mode, slot);
    return RandomSlots[static_cast<std::size_t>(slot)];
}

// One of the two sword trails, by a roll of slot 1.
ParticleKind RolledSwordTrail() { return Roll(32, 1) < 16 ? ParticleKind::SwordTrail : ParticleKind::SwordTrailTurned; }

// The counter of a boss: the heroine is knocked away from it and thrown unless she is in one
// of the states that keep their footing.
void Counter(float x, float y, float z, float speed, ParticleKind particle) {
    float angle = 0.0f;
    DirectionToAngle(x - PlayerFramePosition.x, -(z - PlayerFramePosition.z), angle);
    // Turns radians into degrees and adds a quarter turn: an angle of pi/2 becomes 90 + 90 = 180.
    KnockbackAngle = angle * 180.0f / kPi + 90.0f;
    KnockbackSpeed = speed;
    PlaySoundById(SoundId::Xwind);
    SpawnParticle(particle, x, y + 50.0f, z);
    CameraShakeTimer = 32;
    // The airborne and spinning states stand the counter.
    using enum PlayerStateId;
    // The knockback angle and speed, the sound, the particle and the shake are already set when
    // this returns. Only the change to the knock-back motion and the thrown state is spared.
    if (StateIn(CurrentPlayerState(), {AirLunge, ChargedSpin, AirDash, Rising, Unnamed917, Stomp, Falling,
                                       KnockedUp, AirBackDodge, AirStrike, AirStrikeFollowUp})) {
        return;
    }
    FinishAnimBlend(-1);
    SetPlayerMotion(HeroineMotion::KnockBack);
    SetPlayerState(PlayerStateId::ThrownBack);
    pltime = 29;
}

// Reads the projected point in WorkVector, which ApplyPlayerHitToEnemy fills before it chooses the
// guarded or open path. Called earlier, it would judge whatever point was projected last. A depth
// of exactly 0 or 1 counts as off screen.
bool OnScreen() { return WorkVector.z > 0.0f && WorkVector.z < 1.0f; }

// One melee hit on one enemy slot: what every step of ApplyPlayerHitToEnemy reads.
struct MeleeHit {
    int slot;
    GuardMode move;
    // Copied before any damage is applied, so the steps after ApplyDamageToSlot still judge the
    // kind that the blow met.
    std::int32_t kind;
    float x, y, z;
    std::int32_t motionState;
    // Radius of at least 400 or height above 500. Big slots are launched lower and are not lifted
    // by air strikes.
    bool big;
    bool arousal;
    bool highCombo;
    // Arousal or a high combo. It switches Weapon-element moves to the second pair of weapon
    // parameters and changes sparks, sounds and the lunge's push.
    bool enhanced;
    bool heavy;
    const MeleeMoveRow* row;
    std::int32_t entry;  // the slot's current attack-table entry, 0 past the table
    Vec3 probe;          // the hand's point for a hand move, else the hit point at her attack height
};

// Probe, reach and evasion: whether the move lands on the slot. Sets probe.
bool MeleeHitLands(MeleeHit& h) {
    // Distance is measured flat, with both heights passed as 0, and height is tested separately at
    // the end. Every adjustment in between works by changing `reach`, which that last test reads.
    auto& e = EnemySlots;
    const int slot = h.slot;
    const float radius = e.radius[slot];
    const MeleeMoveRow& row = *h.row;
    // Probe.
    float d = 0.0f;
    Distance3DScaled(h.x, 0.0f, h.z, PlayerAttackPoint.x, 0.0f, PlayerAttackPoint.z, d);
    // Half the height of the band that the move covers: 250 around her attack height, narrowed to
    // 50 for a hand move.
    float v = 250.0f;
    h.probe = Vec3{h.x, PlayerAttackPoint.y, h.z};
    const bool hand = row.hand == MeleeHand::Always || (row.hand == MeleeHand::OutsideArousal && !h.arousal);
    float dh = d;
    if (hand) {
        GetPlayerFramePosition(PlayerRecord.model, 5, h.probe.x, h.probe.y, h.probe.z);
        Distance3DScaled(h.x, 0.0f, h.z, h.probe.x, 0.0f, h.probe.z, dh);
        v = 50.0f;
    }
    // Reach.
    float reach = row.reach;
    // A wide slot's centre lies far behind its surface, so a short reach is raised: at radius 450
    // a row reach of 2 becomes 3, while one of 3.5 is kept.
    if (radius >= 400.0f && reach < 3.0f) reach = 3.0f;
    if (hand) {
        // For hand moves the width steps replace the row's value instead of raising it: radius 399
        // uses handReach, 400 uses 2 and 700 uses 3.
        reach = row.handReach;
        if (radius >= 400.0f) reach = 2.0f;
        if (radius >= 700.0f) reach = 3.0f;
    }
    // Evasion.
    const std::int32_t kind = h.kind;
    const bool evader = IsEnemyKindIn(kind, {EnemyKind::IllusionOfGreenwich, EnemyKind::Nightmare}) ||
                        (HardMode == 1 && IsEnemyKindIn(kind, {EnemyKind::TimeCounter, EnemyKind::Ghost}));
    // The evasion roll is drawn only when the slot is unsealed and the hit point is within reach.
    // It uses `d` even for hand moves, and it comes before the height test, so a move passing
    // above the slot can still set it off.
    if (evader && e.sealTimer[slot] == 0 && d <= reach) {
        const std::int32_t r = Roll(32, 5);
        // The limit of 24 against 8 makes Nightmare evade far more often than the other evaders.
        if (r < (IsEnemyKind(kind, EnemyKind::Nightmare) ? 24 : 8)) {
            // Zero reach is the signal for a miss. The final test asks for a reach above 0, so the
            // move fails even at distance 0.
            reach = 0.0f;
            e.pushSpeed[slot] = 80.0f;
            e.pushAngle[slot] = static_cast<float>(ahhb);
            RequestSound(SoundId::Waap);
            SpawnParticle(ParticleKind::ShotBurstDark, h.x, h.y + 300.0f, h.z);
            e.hidden[slot] = 40;
        }
    }
    const float reachDistance = hand ? dh : d;
    // The band around her attack height must meet the slot's body, extended 25 below its feet.
    // With attack height 300 and v 250 the band starts at 50: a slot at y 0 with height 40 is
    // missed, one with height 60 is hit. Hand moves also use her attack height here, not the
    // hand's.
    return reach > 0.0f && reachDistance <= reach && PlayerAttackPoint.y - v <= h.y + e.height[slot] &&
           h.y - 25.0f <= PlayerAttackPoint.y + v;
}

// Damage by move: the move's damage and its push, lift or latch; `vy` is the slot's vertical
// speed.
std::int32_t DamageByMove(const MeleeHit& h, float& vy) {
    // The product of strength and the row's factor is cut to a whole number, so 4.5 gives 4. This
    // runs before HitIsGuarded, and that order matters: a move that sets `airborne` here takes
    // away the slot's guard for this same hit.
    auto& e = EnemySlots;
    using enum GuardMode;
    const int slot = h.slot;
    const GuardMode move = h.move;
    std::int32_t damage =
        static_cast<std::int32_t>(PlayerStr * (h.heavy ? h.row->heavyWeaponDamage : h.row->damage));
    switch (move) {
        case LandingSpin:
            e.pushSpeed[slot] = 40.0f;
            e.pushAngle[slot] = static_cast<float>(ahhb);
            break;
        case RepeatedThrust: AttackCountOverride = 8; break;
        case Lunge:
            PlayerHitReactionKind = 18;
            GuardBreakFrames = 8;
            break;
        case UpperSlash:
            e.pushSpeed[slot] = 10.0f;
            e.pushAngle[slot] = static_cast<float>(ahhb);
            // Arousal is tested first, so it lifts even a big slot at 80. Without it a big slot
            // gets 40 and any other 64.
            vy = ArousalActive > 0 ? 80.0f : h.big ? 40.0f : 64.0f;
            e.airborne[slot] = 1;
            CameraDistanceTarget = CameraDistanceBase + 300.0f;
            CameraDistanceTimer = 60;
            break;
        case AirStrike:
        case AirStrikeFollowUp:
            // A big slot stays on the ground, and so can still guard against the air strike.
            if (!h.big) {
                vy = 32.0f;
                e.airborne[slot] = 1;
            }
            // Bounces the heroine up off the enemy, but only while she is still in one of the two
            // air strike states. The bounce is lower in arousal.
            if (PlayerStateIs(PlayerStateId::AirStrike) || PlayerStateIs(PlayerStateId::AirStrikeFollowUp))
                PlayerRecord.verticalSpeed = ArousalActive == 1 ? 20.0f : 32.0f;
            break;
        case ChargedSlash:
        // These two moves stay live after landing, so the latch is what keeps them from striking
        // the same slot again on the next call.
        case FullChargedSlash: e.hitLatch[slot] = 1; break;
        default: break;
    }
    if (move == ChargedSpin || move == FullChargedSpin) {
        vy = h.big ? 32.0f : 64.0f;
        e.airborne[slot] = 1;
    }
    // Placed before the evade rule below, so that an evading slot still sets the debug damage back
    // to 0.
    if (DebugOverlayMode == 1 && (move == FullChargedSlash || move == FullChargedSpin)) damage = 9999;
    if (IsEnemyKind(h.kind, EnemyKind::Unnamed78) && FramePhase <= 5.0f) {
        ShowCentreBanner(kEvadeJp, nullptr);
        damage = 0;
        e.pushSpeed[slot] = 80.0f;
        e.pushAngle[slot] = static_cast<float>(ahhb);
    }
    // The score looks at the move's own damage, before any deck bonus is added.
    if (damage > 0) HitScore += 10;
    return damage;
}

// Deck bonuses, her status and the buff.
void AddDeckBonuses(std::int32_t& damage) {
    // Every copy in the ten deck places counts, and all additions come before the doublings. Base
    // damage 5 with two Strength cards, a power potion and the buff gives (5 + 2) * 2 * 2 = 28.
    for (std::size_t i = 0; i < 10; ++i) {
        if (IsCard(CardDeck[i], CardId::CapriciousOni) && Roll(32, 4) < 16) damage += 1;
        if (IsCard(CardDeck[i], CardId::Strength)) damage += 1;
        // Selector 0 reads RightDeck and 1 reads LeftDeck. Any other value also binds `side` to
        // LeftDeck, but the next test then rejects it.
        const auto& side = DeckSelector == 0 ? RightDeck : LeftDeck;
        if ((DeckSelector == 0 || DeckSelector == 1) && side[i] == 32) damage += 1;
        if (IsCard(CardDeck[i], CardId::AmuletOfAllAround) && Roll(8, 4) == 2) damage += 2;
    }
    const std::int32_t status = PlayerStatusBytes[kStatusEffectItem];
    // The status byte holds one item, so the two potions cannot stack with each other, though
    // either stacks with the buff below.
    if (IsConsumableIn(status, {ConsumableId::PowerPotion, ConsumableId::UltimatePotion})) damage *= 2;
    if (BuffTimer > 0) damage *= 2;
}

// A guard needs a grab entry and a slot on the ground, and gives way to guard-breaking rows and to
// arousal. Tokiha does not guard while its first affinity is 120. The airborne flag may have been
// set moments ago by DamageByMove.
bool HitIsGuarded(const MeleeHit& h) {
    const auto& e = EnemySlots;
    return IsEnemyActionIn(h.entry, {EnemyActionCode::Guard, EnemyActionCode::Reflect}) && e.airborne[h.slot] == 0 && !h.row->breaksGuards && !h.arousal &&
           !(IsEnemyKind(h.kind, EnemyKind::Tokiha) && e.affinity[h.slot][0] == 120);
}

// A guarded hit: entry 3 blocks (and some bosses counter), entry 4 reflects the damage onto
// her unless her combo is high. No damage reaches the slot.
void GuardedHit(const MeleeHit& h, std::int32_t& damage) {
    auto& e = EnemySlots;
    const int slot = h.slot;
    const std::int32_t kind = h.kind;
    if (IsEnemyAction(h.entry, EnemyActionCode::Guard)) {
        RequestSound(BaseSoundId::Kan);
        // Written through the reference, so the caller's ApplyDamageToSlot receives 0.
        damage = 0;
        if (OnScreen()) {
            const auto sx = static_cast<std::int32_t>(WorkVector.x);
            const auto sy = static_cast<std::int32_t>(WorkVector.y);
            SpawnPopup(sx, sy, 0, PopupKind::Word);
            SpawnPopup(sx + kHitNumberDx, sy + kHitNumberDy, 0, PopupKind::Number);
        }
        // Nagi answers a blocked blow with a field effect, but only late in its grab and when no
        // other effect runs, so a running one is not replaced.
        if (IsEnemyKind(kind, EnemyKind::Nagi) && IsEnemyMotion(h.motionState, EnemyMotionState::Grab) && FieldEffect == 0 && e.motionTimer[slot] < 90) {
            FieldEffect = EnemySkillNumber(EnemySkillId::CounterGravity);
            FieldEffectTimer = 0;
            e.motionTimer[slot] = MotionLength(slot, EnemyMotionState::Counter) - 4;
            SetEnemyMotion(EnemyMotionState::Counter, slot);
        }
        // Master Treant counters at any phase. Gomory and Mugen Gomory do so only in the first ten
        // frames of the phase, and Tokiha and Kagari also need a first affinity of 0.
        const bool early = FramePhase < 10.0f;
        if (IsEnemyKind(kind, EnemyKind::MasterTreant) ||
            (IsEnemyKindIn(kind, {EnemyKind::Gomory, EnemyKind::MugenGomory}) && early) ||
            (IsEnemyKindIn(kind, {EnemyKind::Tokiha, EnemyKind::KagariTokiyomiHime}) && early &&
             e.affinity[slot][0] == 0)) {
            ShowCentreBanner(kCounterShockJp, kCounterShockEn);
            Counter(h.x, h.y, h.z, 80.0f, ParticleKind::Gust);
        }
    } else {
        if (IsEnemyKind(kind, EnemyKind::KagariTokiyomiHime)) SpawnParticle(ParticleKind::EnemyAura, h.x, h.y, h.z);
        if (!h.highCombo) {
            ShowCentreBanner(kReflectJp, kReflectEn);
            SpawnPopup(320, 240, damage, PopupKind::Damage);
            RequestSound(BaseSoundId::Baga);
            PlayBaseSound(BaseSoundId::Daisword);
            CameraShakeTimer = 24;
            // The reflected amount already holds the deck bonuses and doublings, so her own boosts
            // raise what she is charged. It must be used before the zeroing below.
            LowerPlayerHp(damage, HpLoss::Cost);
        } else {
            ShowCentreBanner(kCancelJp, kCancelEn);
            CameraShakeTimer = 24;
            PlayBaseSound(BaseSoundId::Daisword);
        }
        damage = 0;
    }
}

// An open hit: the element, the spark, the popup, the flinch, the push and the sound.
void OpenHit(const MeleeHit& h, std::int32_t& damage) {
    auto& e = EnemySlots;
    using enum GuardMode;
    const int slot = h.slot;
    const GuardMode move = h.move;
    const MeleeMoveRow& row = *h.row;
    const Vec3& probe = h.probe;
    MeleeElement element = row.element;
    // Only Weapon switches to the arousal pair; WeaponOnly keeps the first pair even when
    // enhanced.
    if (element == MeleeElement::Weapon && h.enhanced) element = MeleeElement::Arousal;
    // An element of -1 skips the affinity step, which leaves the damage as it is and the
    // effectiveness at the 0 set by the caller, so the slot still flinches.
    std::int32_t elem = -1, second = 0;
    switch (element) {
        case MeleeElement::Weapon:
        case MeleeElement::WeaponOnly:
            elem = WeaponParams[0];
            second = WeaponParams[1];
            break;
        case MeleeElement::Arousal:
            elem = WeaponParams[2];
            second = WeaponParams[3];
            break;
        case MeleeElement::Zero: elem = ElementNumber(ElementId::Physical); break;
        case MeleeElement::None: break;
    }
    if (move == FullChargedSlash || move == FullChargedSpin) {
        SpawnParticle(RolledSwordTrail(), h.x, PlayerAttackPoint.y, h.z);
    } else if (row.element == MeleeElement::Weapon) {
        if (!h.enhanced) SpawnParticle(ParticleKind::WeaponHit, probe.x, probe.y, probe.z);
        else SpawnParticle(RolledSwordTrail(), probe.x, probe.y, probe.z);
    } else if (move == UpperSlash) {
        SpawnParticle(ParticleKind::Burst, probe.x, probe.y, probe.z);
    } else if (row.element == MeleeElement::Zero) {
        SpawnParticle(ParticleKind::Burst, h.x, PlayerAttackPoint.y, h.z);
    }
    // Damage is both input and result, so the popup, the push and the sounds below all follow the
    // adjusted amount.
    if (elem >= 0) ApplyElementAffinity(slot, damage, elem, second, damage);
    if (OnScreen()) {
        ShowHitEffectivenessPopup();
        SpawnPopup(static_cast<std::int32_t>(WorkVector.x) + kHitNumberDx, static_cast<std::int32_t>(WorkVector.y) + kHitNumberDy, damage,
                   CardHitResult.effectiveness == kAbsorbed ? PopupKind::NumberSecondColour : PopupKind::Number);
    }
    // A sealed slot only has its motion timer reset. Otherwise it flinches unless the
    // effectiveness is negative or the move is the stance attack, and holdTimer then keeps it from
    // starting attacks for the length of the reaction.
    if (e.sealTimer[slot] > 0) {
        e.motionTimer[slot] = 0;
    } else if (CardHitResult.effectiveness >= 0 && move != StanceAttack) {
        SetEnemyMotion(EnemyMotionState::HitReaction, slot);
        e.motionTimer[slot] = 0;
        FinishAnimBlend(slot);
        e.holdTimer[slot] = MotionLength(slot, EnemyMotionState::HitReaction);
    }
    if (damage > 0) {
        float push = 0.0f;
        if (move == RisingSlash) push = 40.0f;
        // Outside arousal this replaces the push of 40 that DamageByMove gave the landing spin; in
        // arousal the 40 stays.
        if (move == LandingSpin && !h.arousal) push = 20.0f;
        if (move == Lunge) push = h.heavy ? 80.0f : h.enhanced ? 20.0f : 80.0f;
        if (push > 0.0f) {
            e.pushSpeed[slot] = push;
            e.pushAngle[slot] = static_cast<float>(ahhb);
        }
        RequestSound(h.enhanced ? BaseSoundId::Onozubesi : BaseSoundId::Bosu34);
        if (IsGuardModeIn(move, {BreakingStrike, RisingSlash, StanceAttack, LandingSpin, UpperSlash}))
            RequestSound(BaseSoundId::Hit10Mt);
        if (move == FullChargedSlash) RequestSound(BaseSoundId::Sword4Mt);
        if (move == Lunge) RequestSound(h.enhanced ? BaseSoundId::Swordx : BaseSoundId::Bosu34);
        AddHitToCombo();
        AddHitToArousal();
    }
}

// Card paste: any move but the stance attack opens the paste window on the slot; the stance
// attack pastes the front card.
void PasteAfterHit(const MeleeHit& h) {
    if (IsEnemyKind(h.kind, EnemyKind::AvatarOfAmon)) return;
    if (h.move != GuardMode::StanceAttack) {
        CardPasteWindow.timer = 4;
        CardPasteWindow.slot = h.slot;
        return;
    }
    PullCardToFront(0);
    const std::int32_t c = CardDeck[0];
    // Only numbers 1 to 49 are pasted. The used card leaves the front, the other nine move up one
    // place and the last place becomes empty.
    if (c >= 1 && c <= 49) {
        PasteCardPushingOldest(h.slot, c);
        for (std::size_t i = 0; i < 9; ++i) CardDeck[i] = CardDeck[i + 1];
        CardDeck[9] = 0;
    }
}

// Attack-cycle adjustment: a hit restarts a grabbing or reflecting entry and hurries the
// cycle past any other.
void AdjustAttackCycle(const MeleeHit& h) {
    auto& e = EnemySlots;
    const bool breaker = IsGuardBreakerMove(h.move);
    for (std::int32_t code : {EnemyActionNumber(EnemyActionCode::Guard), EnemyActionNumber(EnemyActionCode::Reflect)}) {
        bool held = false;
        for (std::size_t i = 0; i < 5; ++i) held = held || e.attackTable[h.slot][i] == code;
        // The whole table is searched, not just the current entry. Setting 3 puts the counter just
        // before frame 4, where RunStarts tests for a grab; 110 is the value RunStarts itself uses
        // to give a grab up.
        if (held && !breaker)
            e.frameCounter[h.slot] = h.entry == code ? 3 : 110;
    }
}

// Guard breakers: a move that breaks a guard early in the phase makes some bosses counter.
void CounterGuardBreakers(const MeleeHit& h) {
    auto& e = EnemySlots;
    const int slot = h.slot;
    const std::int32_t kind = h.kind;
    // The counterpart to the counters in GuardedHit: these answer moves that break the guard.
    if (!(IsEnemyActionIn(h.entry, {EnemyActionCode::Guard, EnemyActionCode::Reflect}) && IsGuardBreakerMove(h.move))) return;
    const bool early = FramePhase < 10.0f;
    if (IsEnemyKind(kind, EnemyKind::Nagi) && early) {
        // An existing banner is left in place; the counter itself happens either way.
        if (BannerTimer == 0 && e.attackPower[slot] < 100) ShowCentreBanner(kAngerJp, nullptr);
        Counter(h.x, h.y, h.z, 80.0f, ParticleKind::SmallWhirl);
        // Each break adds 2 up to a ceiling of 50: 47 becomes 49, then 50. A power already at 50
        // or more is untouched.
        if (e.attackPower[slot] < 50) e.attackPower[slot] = std::min(e.attackPower[slot] + 2, 50);
    } else if (IsEnemyKind(kind, EnemyKind::DarkHatsushima) && early) {
        if (BannerTimer == 0) ShowCentreBanner(kJetShockJp, nullptr);
        Counter(h.x, h.y, h.z, 40.0f, ParticleKind::SmallGust);
    } else if (IsEnemyKindIn(kind, {EnemyKind::Gomory, EnemyKind::MugenGomory, EnemyKind::KagariTokiyomiHime}) &&
               FramePhase < 20.0f) {
        if (BannerTimer == 0) ShowCentreBanner(kCounterShockJp, kCounterShockEn);
        Counter(h.x, h.y, h.z, 80.0f, ParticleKind::Gust);
    }
}

}  // namespace

void ApplyPlayerHitToEnemy(int slot, std::int32_t attackIndex, std::int32_t xi, std::int32_t yi,
                           std::int32_t zi, std::int32_t motionState, float verticalSpeed,
                           std::int32_t* outMotionState, float* outVerticalSpeed) {
    // Filled before the first return, so a caller gets valid values even when nothing is hit.
    if (outMotionState != nullptr) *outMotionState = motionState;
    if (outVerticalSpeed != nullptr) *outVerticalSpeed = verticalSpeed;
    if (slot < 0 || slot >= kEnemySlotCount) return;
    auto& e = EnemySlots;
    if (!(IsLiveMove(MeleeHitMode) && e.kind[slot] > 0 && e.hp[slot] > 0 && e.hitLatch[slot] == 0)) return;
    const GuardMode move = CurrentGuardMode();

    MeleeHit h{};
    h.slot = slot;
    h.move = move;
    h.kind = e.kind[slot];
    h.x = static_cast<float>(xi);
    h.y = static_cast<float>(yi);
    h.z = static_cast<float>(zi);
    h.motionState = motionState;
    h.big = e.radius[slot] >= 400.0f || e.height[slot] > 500.0f;
    h.arousal = ArousalActive != 0;
    h.highCombo = ComboCount >= WeaponParams[4];
    h.enhanced = h.arousal || h.highCombo;
    h.heavy = HeavyWeapon();
    h.row = &FindMeleeMoveRow(move);
    // An index outside the table becomes entry 0, which neither guards nor reflects.
    h.entry = IsQueueIndex(attackIndex) ? e.attackTable[slot][static_cast<std::size_t>(attackIndex)] : 0;

    if (!MeleeHitLands(h)) return;
    float vy = verticalSpeed;
    std::int32_t damage = DamageByMove(h, vy);
    AddDeckBonuses(damage);
    // Cleared for each hit; a value left by an earlier one would otherwise decide this hit's
    // flinch and popup colour.
    CardHitResult.effectiveness = 0;
    CardHitResult.damageAmount = damage;
    WorkVector = WorldToScreen({h.x, h.y, h.z});
    if (HitIsGuarded(h)) {
        GuardedHit(h, damage);
    } else {
        OpenHit(h, damage);
    }

    // Called for guarded hits too, with damage 0.
    ApplyDamageToSlot(slot, damage, motionState);
    LockOnHitSlot(slot);
    // Health was above 0 on entry, so a value below 1 here means that this hit killed the slot.
    if (e.hp[slot] < 1 && !h.heavy && (move == GuardMode::RepeatedThrust || move == GuardMode::Lunge))
        RequestSound(BaseSoundId::Sword4Mt);
    PasteAfterHit(h);
    AdjustAttackCycle(h);
    CounterGuardBreakers(h);
    // The two charged slashes stay live to strike further slots, relying on hitLatch; other moves
    // end once they land.
    if (move != GuardMode::ChargedSlash && move != GuardMode::FullChargedSlash) SetGuardMode(GuardMode::None);
    if (IsEnemyKind(h.kind, EnemyKind::Bune)) SpawnEnemyBullet(BulletRequest::TossedUp, h.x, h.y + 1500.0f, h.z, 15, 0, 1);
    // Comes last so that it overrides any stronger push set above: a lunge's 80 becomes 4.
    if (IsEnemyKind(h.kind, EnemyKind::Gomory)) {
        e.pushSpeed[slot] = 4.0f;
        e.pushAngle[slot] = static_cast<float>(ahhb);
    }
    if (outVerticalSpeed != nullptr) *outVerticalSpeed = vy;
}
