// The heroine's melee moves against the enemies.
#include "combat/melee_hits.h"

#include <algorithm>

#include "combat/combat_state.h"
#include "combat/element_affinity.h"
#include "combat/enemy_hits.h"
#include "combat/enemy_hits_table.h"
#include "combat/enemy_motion.h"
#include "combat/pasted_cards.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/card_deck.h"
#include "heroine/player_model.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "story/story_state.h"

namespace {

constexpr std::int32_t kAbsorbed = -3;

constexpr const char* kCounterShockJp = "　　　反撃　衝撃波　　　";
constexpr const char* kCounterShockEn = "Counter Shock wave";
constexpr const char* kReflectJp = "　リフレクト／物理反射　";
constexpr const char* kReflectEn = "Reflect / Physical";
constexpr const char* kCancelJp = "　リフレクト／霊刀相殺　";
constexpr const char* kCancelEn = "Cancel / Soul blade";
constexpr const char* kEvadeJp = "　　　 緊急回避　　　";
constexpr const char* kAngerJp = "ちょっと怒ったで／攻撃力上昇";
constexpr const char* kJetShockJp = "　　　反撃　漆黒の衝撃　　";

void ShowCentreBanner(const char* jp, const char* en) {
    BannerTextJp = jp;
    if (en != nullptr) BannerTextEn = en;
    BannerTimer = 90;
}

bool HeavyWeapon() { return EquipmentSets[0][0] == 120 || EquipmentSets[0][0] == 123; }

std::int32_t Roll(int mode, int slot) {
    RollRandomValue(mode, slot);
    return RandomSlots[static_cast<std::size_t>(slot)];
}

// The counter of a boss: the heroine is knocked away from it and thrown unless she is in one
// of the states that keep their footing.
void Counter(float x, float y, float z, float speed, std::int32_t particle) {
    float angle = 0.0f;
    DirectionToAngle(x - PlayerFramePosition.x, -(z - PlayerFramePosition.z), angle);
    KnockbackAngle = angle * 180.0f / kPi + 90.0f;
    KnockbackSpeed = speed;
    PlaySoundById(108);
    SpawnParticle(particle, x, y + 50.0f, z);
    CameraShakeTimer = 32;
    constexpr std::int32_t kSteady[] = {213, 531, 631, 4, 917, 77, 7, 6, 124, 146, 47};
    for (std::int32_t s : kSteady)
        if (PlayerRecord.pl_State == s) return;
    FinishAnimBlend(-1);
    SetPlayerMotion(45);
    PlayerRecord.pl_State = 45;
    pltime = 29;
}

bool OnScreen() { return WorkVector.z > 0.0f && WorkVector.z < 1.0f; }

}  // namespace

void ApplyPlayerHitToEnemy(int slot, std::int32_t attackIndex, std::int32_t xi, std::int32_t yi,
                           std::int32_t zi, std::int32_t motionState, float verticalSpeed,
                           std::int32_t* outMotionState, float* outVerticalSpeed) {
    if (outMotionState != nullptr) *outMotionState = motionState;
    if (outVerticalSpeed != nullptr) *outVerticalSpeed = verticalSpeed;
    if (slot < 0 || slot >= kEnemySlotCount) return;
    auto& e = EnemySlots;
    const std::int32_t move = MeleeHitMode;
    if (!(move > 0 && e.kind[slot] > 0 && e.hp[slot] > 0 && e.hitLatch[slot] == 0)) return;

    const float x = static_cast<float>(xi), y = static_cast<float>(yi), z = static_cast<float>(zi);
    const std::int32_t kind = e.kind[slot];
    const float radius = e.radius[slot];
    const bool big = radius >= 400.0f || e.height[slot] > 500.0f;
    const bool arousal = ArousalActive != 0;
    const bool highCombo = ComboCount >= WeaponParams[4];
    const bool enhanced = arousal || highCombo;
    const bool heavy = HeavyWeapon();
    const MeleeMoveRow& row = FindMeleeMoveRow(move);
    std::int32_t* currentEntry =
        IsQueueIndex(attackIndex) ? &e.attackTable[slot][static_cast<std::size_t>(attackIndex)] : nullptr;
    const std::int32_t entry = currentEntry != nullptr ? *currentEntry : 0;

    // Probe.
    float d = 0.0f;
    Distance3DScaled(x, 0.0f, z, PlayerAttackPoint.x, 0.0f, PlayerAttackPoint.z, d);
    float v = 250.0f;
    Vec3 probe{x, PlayerAttackPoint.y, z};
    const bool hand = row.hand == MeleeHand::Always || (row.hand == MeleeHand::OutsideArousal && !arousal);
    float dh = d;
    if (hand) {
        GetPlayerFramePosition(PlayerRecord.model, 5, probe.x, probe.y, probe.z);
        Distance3DScaled(x, 0.0f, z, probe.x, 0.0f, probe.z, dh);
        v = 50.0f;
    }
    // Reach.
    float reach = row.reach;
    if (radius >= 400.0f && reach < 3.0f) reach = 3.0f;
    if (hand) {
        reach = row.handReach;
        if (radius >= 400.0f) reach = 2.0f;
        if (radius >= 700.0f) reach = 3.0f;
    }
    // Evasion.
    const bool evader = kind == 15 || kind == 17 || (HardMode == 1 && (kind == 13 || kind == 31));
    if (evader && e.sealTimer[slot] == 0 && d <= reach) {
        const std::int32_t r = Roll(32, 5);
        if (r < (kind == 17 ? 24 : 8)) {
            reach = 0.0f;
            e.pushSpeed[slot] = 80.0f;
            e.pushAngle[slot] = static_cast<float>(ahhb);
            SoundIdRequest = 105;
            SpawnParticle(157, x, y + 300.0f, z);
            e.hidden[slot] = 40;
        }
    }
    const float reachDistance = hand ? dh : d;
    const bool lands = reach > 0.0f && reachDistance <= reach &&
                       PlayerAttackPoint.y - v <= y + e.height[slot] &&
                       y - 25.0f <= PlayerAttackPoint.y + v;
    if (!lands) return;

    // Damage by move.
    std::int32_t damage = static_cast<std::int32_t>(PlayerStr * (heavy ? row.heavyWeaponDamage : row.damage));
    float vy = verticalSpeed;
    switch (move) {
        case 15:
            e.pushSpeed[slot] = 40.0f;
            e.pushAngle[slot] = static_cast<float>(ahhb);
            break;
        case 6: AttackCountOverride = 8; break;
        case 18:
            PlayerHitReactionKind = 18;
            GuardBreakFrames = 8;
            break;
        case 19:
            e.pushSpeed[slot] = 10.0f;
            e.pushAngle[slot] = static_cast<float>(ahhb);
            vy = ArousalActive > 0 ? 80.0f : big ? 40.0f : 64.0f;
            e.airborne[slot] = 1;
            CameraDistanceTarget = CameraDistanceBase + 300.0f;
            CameraDistanceTimer = 60;
            break;
        case 11:
        case 17:
            if (!big) {
                vy = 32.0f;
                e.airborne[slot] = 1;
            }
            if (PlayerRecord.pl_State == 146 || PlayerRecord.pl_State == 47)
                PlayerRecord.verticalSpeed = ArousalActive == 1 ? 20.0f : 32.0f;
            break;
        case 31:
        case 32: e.hitLatch[slot] = 1; break;
        default: break;
    }
    if (move == 33 || move == 34) {
        vy = big ? 32.0f : 64.0f;
        e.airborne[slot] = 1;
    }
    if (DebugOverlayMode == 1 && (move == 32 || move == 34)) damage = 9999;
    if (kind == 78 && FramePhase <= 5.0f) {
        ShowCentreBanner(kEvadeJp, nullptr);
        damage = 0;
        e.pushSpeed[slot] = 80.0f;
        e.pushAngle[slot] = static_cast<float>(ahhb);
    }
    if (damage > 0) HitScore += 10;
    // Deck bonuses.
    for (std::size_t i = 0; i < 10; ++i) {
        if (CardDeck[i] == 30 && Roll(32, 4) < 16) damage += 1;
        if (CardDeck[i] == 31) damage += 1;
        const auto& side = DeckSelector == 0 ? RightDeck : LeftDeck;
        if ((DeckSelector == 0 || DeckSelector == 1) && side[i] == 32) damage += 1;
        if (CardDeck[i] == 39 && Roll(8, 4) == 2) damage += 2;
    }
    const std::int32_t status = PlayerStatusBytes[4];
    if (status == 5 || status == 9) damage *= 2;
    if (BuffTimer > 0) damage *= 2;

    CardHitResult.effectiveness = 0;
    CardHitResult.damageAmount = damage;
    WorkVector = WorldToScreen({x, y, z});

    const bool guarded = (entry == 3 || entry == 4) && e.airborne[slot] == 0 && !row.breaksGuards &&
                         !arousal && !(kind == 91 && e.affinity[slot][0] == 120);
    if (guarded) {
        if (entry == 3) {
            SoundEffectRequest = 20;
            damage = 0;
            if (OnScreen()) {
                const auto sx = static_cast<std::int32_t>(WorkVector.x);
                const auto sy = static_cast<std::int32_t>(WorkVector.y);
                SpawnPopup(sx, sy, 0, 8);
                SpawnPopup(sx - 64, sy - 80, 0, 0);
            }
            if (kind == 84 && motionState == 6 && FieldEffect == 0 && e.motionTimer[slot] < 90) {
                FieldEffect = 30;
                FieldEffectTimer = 0;
                e.motionTimer[slot] = e.motionFrames[slot][10] - 4;
                SetEnemyMotion(10, slot);
            }
            const bool early = FramePhase < 10.0f;
            if (kind == 82 || ((kind == 88 || kind == 89) && early) ||
                ((kind == 91 || kind == 92) && early && e.affinity[slot][0] == 0)) {
                ShowCentreBanner(kCounterShockJp, kCounterShockEn);
                Counter(x, y, z, 80.0f, 245);
            }
        } else {
            if (kind == 92) SpawnParticle(376, x, y, z);
            if (!highCombo) {
                ShowCentreBanner(kReflectJp, kReflectEn);
                SpawnPopup(320, 240, damage, 1);
                SoundEffectRequest = 19;
                PlayBaseSound(51);
                CameraShakeTimer = 24;
                if (PlayerHp > 0) PlayerHp = std::max(PlayerHp - damage, 1);
            } else {
                ShowCentreBanner(kCancelJp, kCancelEn);
                CameraShakeTimer = 24;
                PlayBaseSound(51);
            }
            damage = 0;
        }
    } else {
        MeleeElement element = row.element;
        if (element == MeleeElement::Weapon && enhanced) element = MeleeElement::Arousal;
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
            case MeleeElement::Zero: elem = 0; break;
            case MeleeElement::None: break;
        }
        if (move == 32 || move == 34) {
            SpawnParticle(Roll(32, 1) < 16 ? 135 : 136, x, PlayerAttackPoint.y, z);
        } else if (row.element == MeleeElement::Weapon) {
            if (!enhanced) SpawnParticle(4, probe.x, probe.y, probe.z);
            else SpawnParticle(Roll(32, 1) < 16 ? 135 : 136, probe.x, probe.y, probe.z);
        } else if (move == 19) {
            SpawnParticle(1, probe.x, probe.y, probe.z);
        } else if (row.element == MeleeElement::Zero) {
            SpawnParticle(1, x, PlayerAttackPoint.y, z);
        }
        if (elem >= 0) ApplyElementAffinity(slot, damage, elem, second, damage);
        if (OnScreen()) {
            ShowHitEffectivenessPopup();
            SpawnPopup(static_cast<std::int32_t>(WorkVector.x) - 64,
                       static_cast<std::int32_t>(WorkVector.y) - 80, damage,
                       CardHitResult.effectiveness == kAbsorbed ? 3 : 0);
        }
        if (e.sealTimer[slot] > 0) {
            e.motionTimer[slot] = 0;
        } else if (CardHitResult.effectiveness >= 0 && move != 5) {
            SetEnemyMotion(4, slot);
            e.motionTimer[slot] = 0;
            FinishAnimBlend(slot);
            e.holdTimer[slot] = e.motionFrames[slot][4];
        }
        if (damage > 0) {
            float push = 0.0f;
            if (move == 4) push = 40.0f;
            if (move == 15 && !arousal) push = 20.0f;
            if (move == 18) push = heavy ? 80.0f : enhanced ? 20.0f : 80.0f;
            if (push > 0.0f) {
                e.pushSpeed[slot] = push;
                e.pushAngle[slot] = static_cast<float>(ahhb);
            }
            SoundEffectRequest = enhanced ? 58 : 59;
            if (move == 3 || move == 4 || move == 5 || move == 15 || move == 19) SoundEffectRequest = 44;
            if (move == 32) SoundEffectRequest = 40;
            if (move == 18) SoundEffectRequest = enhanced ? 52 : 59;
            AddHitToCombo();
            AddHitToArousal();
        }
    }

    ApplyDamageToSlot(slot, damage);
    LockOnHitSlot(slot);
    if (e.hp[slot] < 1 && !heavy && (move == 6 || move == 18)) SoundEffectRequest = 40;

    // Card paste.
    if (kind != 47) {
        if (move != 5) {
            CardPasteWindow.timer = 4;
            CardPasteWindow.slot = slot;
        } else {
            PullCardToFront(0);
            const std::int32_t c = CardDeck[0];
            if (c >= 1 && c <= 49) {
                PasteCardPushingOldest(slot, c);
                for (std::size_t i = 0; i < 9; ++i) CardDeck[i] = CardDeck[i + 1];
                CardDeck[9] = 0;
            }
        }
    }
    // Attack-cycle adjustment: a hit restarts a grabbing or reflecting entry and hurries the
    // cycle past any other.
    for (std::int32_t code : {3, 4}) {
        bool held = false;
        for (std::size_t i = 0; i < 5; ++i) held = held || e.attackTable[slot][i] == code;
        if (held && move != 4 && move != 5 && move != 15 && move != 19)
            e.frameCounter[slot] = entry == code ? 3 : 110;
    }
    // Guard breakers.
    if ((entry == 3 || entry == 4) && (move == 4 || move == 5 || move == 15 || move == 19)) {
        const bool early = FramePhase < 10.0f;
        if (kind == 84 && early) {
            if (BannerTimer == 0 && e.attackPower[slot] < 100) ShowCentreBanner(kAngerJp, nullptr);
            Counter(x, y, z, 80.0f, 248);
            if (e.attackPower[slot] < 50) e.attackPower[slot] = std::min(e.attackPower[slot] + 2, 50);
        } else if (kind == 87 && early) {
            if (BannerTimer == 0) ShowCentreBanner(kJetShockJp, nullptr);
            Counter(x, y, z, 40.0f, 246);
        } else if ((kind == 88 || kind == 89 || kind == 92) && FramePhase < 20.0f) {
            if (BannerTimer == 0) ShowCentreBanner(kCounterShockJp, kCounterShockEn);
            Counter(x, y, z, 80.0f, 245);
        }
    }
    if (move != 31 && move != 32) MeleeHitMode = 0;
    if (kind == 86) SpawnEnemyBullet(11, x, y + 1500.0f, z, 15, 0, 1);
    if (kind == 88) {
        e.pushSpeed[slot] = 4.0f;
        e.pushAngle[slot] = static_cast<float>(ahhb);
    }
    if (outVerticalSpeed != nullptr) *outVerticalSpeed = vy;
}
