// The marker, drop and particle passes of the object pools.
#include "combat/drops_particles.h"

#include <algorithm>
#include <cmath>

#include "combat/collected_drops.h"
#include "combat/combat_state.h"
#include "combat/drop_kinds.h"
#include "combat/drops_particles_table.h"
#include "combat/particle_kinds.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/terrain_queries.h"

namespace {

// Runs three fixed-size pools in which the kind field also marks a free slot. The spawners fill
// the first free slot and do nothing when there is none; the update passes walk the slots once per
// call. A falling drop bounces until it changes to its landed kind, and collecting it frees the
// slot before crediting money, fragments or items. Particles follow the rows of kParticleRules,
// except the ambient motes, which have a fading cycle of their own. ApplyCollectedDrops credits
// whatever is still in the drop pool, wherever it lies.
constexpr std::int32_t kMarkerLifetime = 600;
constexpr float kPickUpReach = 400.0f;
constexpr std::int32_t kFragmentsPerPoint = 100;
constexpr std::int32_t kSkillPointCap = 999;
constexpr std::int32_t kCardCountCap = 99;
constexpr std::int32_t kItemCountCap = 10;

std::int32_t Roll(int mode, int slot) {
    RollRandomValue(mode, slot);
    return RandomSlots[slot];
}

// Tests depth only, so a point off to the side of the view still passes. The screen position is
// written either way.
bool InFrontOfCamera(Vec3 at, Vec3& screen) {
    screen = WorldToScreen(at);
    return screen.z > 0.0f && screen.z < 1.0f;
}

// ---- drops ----

void FreeDrop(int d) { DropPool.kind[d] = DropKindNumber(DropKind::Free); }

// One more skill-point fragment; 100 of them make a skill point (notices 410 and 301).
void CreditFragment() {
    SkillFragments = static_cast<std::int8_t>(SkillFragments + 1);
    // The point is paid only above 100: a count of 100 stays, and one more makes 101, which
    // becomes 1.
    if (SkillFragments > kFragmentsPerPoint) {
        SkillFragments = static_cast<std::int8_t>(SkillFragments - kFragmentsPerPoint);
        ++SkillPoints;
        SpawnHudNotice(HudNoticeId::FragmentsMadeSkillPoint, 320.0f, 200.0f, 0);
        SpawnHudNotice(HudNoticeId::SkillPointMark, 320.0f, 200.0f, 0);
    }
    SkillPoints = std::min(SkillPoints, kSkillPointCap);
    ItemPanelSlide = -2;
}

// The card, consumable or equipment of an item box, with its notice.
void CreditItemBox(std::int32_t item) {
    if (InRange(item, 1, 59)) {
        SpawnHudNotice(HudNoticeId::GotCard, 320.0f, 200.0f, item);
        const int owned = OwnedCardCounts[item] + 1;
        OwnedCardCounts[item] = static_cast<std::int8_t>(std::min(owned, kCardCountCap));
    } else if (InRange(item, 100, 119)) {
        const std::int32_t c = item - 100;
        ItemCounts[c] = std::min(ItemCounts[c] + 1, kItemCountCap);
        SpawnHudNotice(HudNoticeId::GotItem, 320.0f, 200.0f, c);
    } else if (item >= 1000) {
        const std::int32_t e = item - 1000;
        // Equipment is held once: 1005 becomes 5 and goes into the first entry holding 0, which
        // marks an empty place. If 5 is already there or no entry is empty, only the notice
        // appears.
        if (std::find(OwnedEquipment.begin(), OwnedEquipment.end(), e) == OwnedEquipment.end()) {
            auto empty = std::find(OwnedEquipment.begin(), OwnedEquipment.end(), 0);
            if (empty != OwnedEquipment.end()) *empty = e;
        }
        SpawnHudNotice(HudNoticeId::GotEquipment, 320.0f, 200.0f, e);
    }
}

void CollectDrop(int d) {
    auto& p = DropPool;
    const std::int32_t kind = p.kind[d];
    // Freeing clears just the kind, so the kind has to be read first; the item and position stay
    // readable below.
    FreeDrop(d);
    if (IsCoinDrop(kind)) {
        RequestSound(BaseSoundId::Coin01Mt);
        Money += p.item[d];
        Vec3 screen;
        if (InFrontOfCamera(Vec3{p.x[d], p.y[d], p.z[d]}, screen)) {
            SpawnHudNotice(HudNoticeNumber(HudNoticeId::GlidingIcon) + CoinSpriteOfValue(p.item[d]), screen.x, screen.y, 0);
        }
    } else if (IsFragmentDrop(kind)) {
        PlaySoundById(SoundId::OrvH);
        CreditFragment();
    } else if (IsItemBoxDrop(kind)) {
        CreditItemBox(p.item[d]);
        PlayBaseSound(BaseSoundId::Toru1);
    }
}

bool WithinPickUp(int d) {
    const auto& p = DropPool;
    const std::int32_t kind = p.kind[d];
    const Vec3 h = PlayerFramePosition;
    // A landed drop depends on distance alone, but a falling one must also be less than 20 above
    // the heroine's y. With her at y 0, a coin falling at y 300 straight above is left alone
    // although it is within the reach of 400.
    if (!IsLandedDrop(kind) && !(IsFallingDrop(kind) && p.y[d] < h.y + 20.0f)) return false;
    float distance = 0.0f;
    Distance3D(p.x[d], p.y[d], p.z[d], h.x, h.y, h.z, distance);
    return distance < kPickUpReach;
}

// An upper limit of exactly -1 falls back to the lower one: with kLimitX at 500, drops then stay
// within -500 to 500.
float UpperX() { return RoomLimits[kLimitUpperX] == -1.0f ? RoomLimits[kLimitX] : RoomLimits[kLimitUpperX]; }
float UpperZ() { return RoomLimits[kLimitUpperZ] == -1.0f ? RoomLimits[kLimitZ] : RoomLimits[kLimitUpperZ]; }

void MoveFallingDrop(int d) {
    auto& p = DropPool;
    if (++p.frame[d] > 15) p.frame[d] = 0;
    p.y[d] += p.vy[d];
    p.vy[d] -= 0.5f;
    int hit = 0;
    float height = 0.0f;
    if (p.vy[d] > 0.0f) {
        // While the drop rises, the probe looks ahead of it for a ceiling; on a hit it is put 5
        // below the height found and sent down at half its speed.
        ProbeGroundHeight(p.x[d], p.y[d] + 2.5f * p.vy[d], p.z[d], 2.0f * p.vy[d], hit, height);
        if (hit != 0) {
            p.vy[d] = -0.5f * p.vy[d];
            p.y[d] = height - 5.0f;
        }
    } else {
        ProbeGroundHeight(p.x[d], p.y[d], p.z[d], p.vy[d], hit, height);
        if (hit != 0) {
            p.y[d] = height;
            p.vy[d] = -0.5f * p.vy[d];
            if (IsDropKind(p.kind[d], DropKind::CoinFalling))
                PlaySoundNear(BaseSoundId::CoinMt, p.x[d], p.y[d], p.z[d]);
            // The rebound is half the impact speed, so a drop lands once it hits at less than 1:
            // -0.8 gives 0.4 and rests, -6 gives 3 and bounces again. The landed kind ends its
            // movement, as UpdateDropPool moves falling kinds only.
            if (p.vy[d] >= 0.0f && p.vy[d] < 0.5f) {
                p.vy[d] = 0.0f;
                p.kind[d] = LandedKindOf(p.kind[d]);
            }
        }
    }
    p.x[d] += p.vx[d];
    p.z[d] += p.vz[d];
    // The clamp leaves the speed alone, so a drop pressed against a wall slides along it while it
    // keeps falling.
    p.x[d] = std::max(p.x[d], -RoomLimits[kLimitX]);
    p.x[d] = std::min(p.x[d], UpperX());
    p.z[d] = std::max(p.z[d], -RoomLimits[kLimitZ]);
    p.z[d] = std::min(p.z[d], UpperZ());
}

// ---- particles ----

void FreeParticle(int s) { ParticlePool.kind[s] = ParticleKindNumber(ParticleKind::Free); }

// Called for sparks, steam and motes only. Other motions keep a value of their own in vx, such as
// 180 minus the enemy's angle, and adding that to x would shift the particle.
void MoveParticle(int s) {
    ParticlePool.x[s] += ParticlePool.vx[s];
    ParticlePool.y[s] += ParticlePool.vy[s];
    ParticlePool.z[s] += ParticlePool.vz[s];
}

void PlaceAtHeroine(int s) {
    ParticlePool.x[s] = PlayerFramePosition.x;
    ParticlePool.y[s] = PlayerFramePosition.y + 200.0f;
    ParticlePool.z[s] = PlayerFramePosition.z;
}

// The extra of one rule, after the age has gone up; false when the particle is gone.
bool ApplyMotion(int s, ParticleMotion motion) {
    auto& p = ParticlePool;
    const std::int32_t kind = p.kind[s];
    switch (motion) {
        case ParticleMotion::None: break;
        case ParticleMotion::Sink: p.y[s] -= 1.0f; break;
        case ParticleMotion::Spark:
            if (p.age[s] > 29) p.kind[s] = ParticleKindNumber(ParticleKind::SparkFading);
            MoveParticle(s);
            p.vy[s] -= 0.1f;
            break;
        case ParticleMotion::Rise:
            // Each stage lasts 65 steps. Past Steam5 the slot is freed, and false makes
            // StepParticle stop before a further rule can touch it.
            if (p.age[s] > 64) {
                p.age[s] = 0;
                ++p.kind[s];  // the next steam stage
                if (p.kind[s] > ParticleKindNumber(ParticleKind::Steam5)) {
                    FreeParticle(s);
                    return false;
                }
            }
            MoveParticle(s);
            break;
        case ParticleMotion::FollowHeroine:
            // Holding the age at 0 keeps the glow from ending; its lifetime starts to count when
            // the heroine leaves these two states.
            if (IsParticleKind(kind, ParticleKind::BowChargeGlow) &&
                (PlayerStateIs(PlayerStateId::HeldCharge) ||
                 PlayerStateIs(PlayerStateId::BowDraw))) p.age[s] = 0;
            if (IsParticleKindIn(kind, {ParticleKind::HeroineSwirl, ParticleKind::LargeHeroineSwirl}))
                PlaceAtHeroine(s);
            break;
        case ParticleMotion::HeroineSwirl:
            PlaceAtHeroine(s);
            p.vx[s] += 30.0f;
            break;
        case ParticleMotion::EnemyAura:
            p.x[s] = EnemySlots.x[0];
            p.y[s] = EnemySlots.y[0];
            p.z[s] = EnemySlots.z[0];
            // The age is pinned below the rule's limit of 29, so the aura lasts while the
            // condition holds and is freed five steps after it stops.
            if (IsParticleKind(kind, ParticleKind::ChargingAura) && EnemySlots.affinity[0][0] == 120 &&
                EnemySlots.holdTimer[0] == 0)
                p.age[s] = 25;
            p.vx[s] = 180.0f - EnemySlots.angle[0];
            break;
        case ParticleMotion::Drift: p.z[s] -= 75.0f; break;
        case ParticleMotion::Climb: p.y[s] += 2.0f; break;
        case ParticleMotion::EnemyHalo: p.y[s] = EnemySlots.y[0] + 200.0f; break;
        case ParticleMotion::TurnsIntoFlash:
            if (p.age[s] > 29) {
                p.kind[s] = ParticleKindNumber(ParticleKind::Flash);
                p.age[s] = 0;
                p.y[s] += 200.0f;
            }
            break;
        case ParticleMotion::Spin:
            // Ages 1 to 18 each take off 15, so vx drops by 270 in all and then holds.
            if (IsParticleKind(kind, ParticleKind::SinHama) && p.age[s] < 19) p.vx[s] -= 15.0f;
            if (IsParticleKind(kind, ParticleKind::WindSquare)) p.vx[s] -= 30.0f;
            if (IsParticleKindIn(kind, {ParticleKind::Hama, ParticleKind::SinHama}) && p.age[s] == 4)
                RequestSound(BaseSoundId::Hama);
            break;
        case ParticleMotion::SpinFast: p.vx[s] += 20.0f; break;
    }
    return true;
}

// Here age is a fade level from 0 to 255, not a lifetime. Moving by 8 a call, a full fade in or
// out takes 32 calls. A kind changed in an upper block is acted on by the blocks below it in the
// same call.
void StepAmbientMote(int s) {
    auto& p = ParticlePool;
    const Vec3 h = PlayerFramePosition;
    if (FramePhase == 15.0f) {
        Vec3 screen;
        const bool far = std::fabs(p.x[s] - h.x) > 1000.0f || std::fabs(p.z[s] - h.z) > 1000.0f ||
                         p.y[s] > h.y + 2000.0f;
        // A mote must be both far away and outside the depth range to be given up here. With its
        // age at 0, the fade-out block takes it to -8 at once, so it is replaced in this same call
        // without a gradual fade.
        if (!InFrontOfCamera(Vec3{p.x[s], p.y[s], p.z[s]}, screen) && far) {
            p.age[s] = 0;
            p.kind[s] = ParticleKindNumber(ParticleKind::MoteFadingOut);
        }
    }
    if (IsParticleKind(p.kind[s], ParticleKind::MoteFadingIn)) {
        p.age[s] += 8;
        if (p.age[s] > 255) {
            p.age[s] = 255;
            p.kind[s] = ParticleKindNumber(ParticleKind::Mote);
        }
    }
    if (IsParticleKind(p.kind[s], ParticleKind::MoteFadingOut)) {
        p.age[s] -= 8;
        if (p.age[s] < 0) {
            // Freeing comes before the spawn so that a slot is available even in a full pool. The
            // replacement takes this slot or an earlier free one.
            FreeParticle(s);
            const std::int32_t r0 = Roll(24, 0);
            const std::int32_t r1 = Roll(24, 1);
            const std::int32_t r2 = Roll(24, 2);
            // Rolls of 14, 3 and 10 put the new mote at +1000 in x, +250 in y and -400 in z from
            // the heroine.
            SpawnParticle(ParticleKind::MoteFadingIn, h.x + static_cast<float>(r0 - 12) * 500.0f,
                          h.y + 100.0f + static_cast<float>(r1) * 50.0f,
                          h.z + static_cast<float>(r2 - 12) * 200.0f);
        }
    }
    // If the replacement went into an earlier slot, this one is now free and must not be moved.
    if (!IsAmbientMote(p.kind[s])) return;
    MoveParticle(s);
    if (FramePhase == 0.0f) {
        p.vx[s] += static_cast<float>(Roll(4, 0) - 2);
        p.vz[s] += static_cast<float>(Roll(4, 0) - 2);
        p.vy[s] += static_cast<float>(Roll(4, 0) - 2);
    }
    if (p.y[s] <= 25.0f) p.vy[s] += static_cast<float>(Roll(3, 0));
    if (p.y[s] >= h.y + 5000.0f) p.vy[s] -= static_cast<float>(Roll(3, 0));
    if (std::fabs(p.x[s] - h.x) > 5000.0f || std::fabs(p.z[s] - h.z) > 5000.0f)
        p.kind[s] = ParticleKindNumber(ParticleKind::MoteFadingOut);
}

void StepParticle(int s) {
    auto& p = ParticlePool;
    if (IsAmbientMote(p.kind[s])) {
        StepAmbientMote(s);
        return;
    }
    // The loop goes on after a match, so when a motion changes the kind, a later row can age the
    // particle a second time in the same frame. A kind without a row neither ages nor ends.
    for (const ParticleRule& rule : kParticleRules) {
        if (!InRange(p.kind[s], rule.firstKind, rule.lastKind)) continue;
        ++p.age[s];
        if (!ApplyMotion(s, rule.motion)) return;
        if (rule.endsAfter >= 0 && p.age[s] > rule.endsAfter) {
            FreeParticle(s);
            return;
        }
    }
}

}  // namespace

std::int32_t CoinSpriteOfValue(std::int32_t value) {
    for (const CoinSpriteRow& row : kCoinSprites) {
        if (row.value == value) return row.sprite;
    }
    return 0;
}

void SpawnParticle(std::int32_t kind, float x, float y, float z) {
    auto& p = ParticlePool;
    for (int s = 0; s < kParticleSlots; ++s) {
        if (!IsParticleKind(p.kind[s], ParticleKind::Free)) continue;
        p.x[s] = x;
        p.y[s] = y;
        p.z[s] = z;
        p.vx[s] = 0.0f;
        p.vy[s] = 0.0f;
        p.vz[s] = 0.0f;
        p.age[s] = 0;
        p.kind[s] = kind;
        using enum ParticleKind;
        switch (static_cast<ParticleKind>(kind)) {
            case Spark:
                p.vx[s] = static_cast<float>(Roll(16, 1) - 8);
                p.vy[s] = static_cast<float>(Roll(8, 1));
                p.vz[s] = static_cast<float>(Roll(16, 1) - 8);
                break;
            case Steam1: p.vy[s] = 1.0f; break;
            case EnemyTrail:
            case EnemyAura:
            case ChargingAura: p.vx[s] = 180.0f - EnemySlots.angle[0]; break;
            case Unnamed180:
            case LungeSlash:
            case LungeSlashEnd:
            case Hama:
            case SinHama: p.vx[s] = static_cast<float>(ahhb); break;
            case Freezing:
            case MudWall:
            case IceWall: p.vx[s] = FramePhase * 6.0f; break;
            default: break;
        }
        return;
    }
}

void SpawnMarker(std::int32_t kind, float x, float y, float z, std::int32_t) {
    auto& m = MarkerPool;
    for (int s = 0; s < kMarkerSlots; ++s) {
        if (m.kind[s] != 0) continue;
        m.x[s] = x;
        m.y[s] = y;
        m.z[s] = z;
        m.age[s] = 0;
        m.kind[s] = kind;
        return;
    }
}

void SpawnDrop(std::int32_t kind, float x, float y, float z, std::int32_t item) {
    auto& p = DropPool;
    for (int d = 0; d < kDropSlots; ++d) {
        if (!IsDropKind(p.kind[d], DropKind::Free)) continue;
        p.x[d] = x;
        p.y[d] = y;
        p.z[d] = z;
        p.frame[d] = 0;
        p.item[d] = item;
        p.kind[d] = kind;
        // Taking 4 off centres the sideways rolls near 0, while adding 16 tosses the drop upward
        // first. A drop spawned in a landed kind gets these speeds too but stays where it is.
        p.vx[d] = static_cast<float>(Roll(8, 6) - 4);
        p.vy[d] = static_cast<float>(Roll(16, 6) + 16);
        p.vz[d] = static_cast<float>(Roll(8, 6) - 4);
        return;
    }
}

void UpdateMarkerPool() {
    auto& m = MarkerPool;
    for (int s = 0; s < kMarkerSlots; ++s) {
        if (m.kind[s] == 0) continue;
        if (++m.age[s] > kMarkerLifetime) m.kind[s] = 0;
    }
}

void UpdateDropPool() {
    for (int d = 0; d < kDropSlots; ++d) {
        if (IsDropKind(DropPool.kind[d], DropKind::Free)) continue;
        // Collecting clears the kind, so the next line reads it from the pool again and skips a
        // drop just taken.
        if (WithinPickUp(d)) CollectDrop(d);
        if (IsFallingDrop(DropPool.kind[d])) MoveFallingDrop(d);
    }
}

void UpdateParticlePool() {
    for (int s = 0; s < kParticleSlots; ++s) {
        if (!IsParticleKind(ParticlePool.kind[s], ParticleKind::Free)) StepParticle(s);
    }
}

void ApplyCollectedDrops() {
    auto& p = DropPool;
    for (int d = 0; d < kDropSlots; ++d) {
        const std::int32_t kind = p.kind[d];
        if (IsDropKind(kind, DropKind::Free)) continue;
        // Neither distance nor landing is checked here, and the pick-up sounds of CollectDrop are
        // left out. Freeing each slot means a second call credits nothing twice.
        if (IsCoinDrop(kind)) Money += p.item[d];
        if (IsFragmentDrop(kind)) CreditFragment();
        if (IsItemBoxDrop(kind)) CreditItemBox(p.item[d]);
        FreeDrop(d);
    }
}
