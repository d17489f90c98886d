// The big attacks of the bosses and special enemies.
#include "combat/boss_skills.h"

#include <cmath>

#include "combat/boss_skills_table.h"
#include "combat/combat_state.h"
#include "combat/enemy_skill_ids.h"
#include "combat/enemy_spawning.h"
#include "combat/pool_spawns.h"
#include "combat/skill_fans_table.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "core/text_drawing.h"
#include "heroine/player_state.h"
#include "story/lookup_result.h"
#include "story/story_state.h"

namespace {

using S = EnemySkillId;

// Fire Blast's use counter (SkillUseCounters[2]): the 4th use changes it into Agnish Blast, the
// 15th strengthens that; the counter stops at 20.
constexpr std::int32_t kFireBlastChangeUse = 4;
constexpr std::int32_t kAgnishStrengthenedUse = 15;
constexpr std::int32_t kFireBlastLastUse = 20;

// Everything one call of a skill works with.
struct SkillCall {
    int slot;
    EnemySkillId id;
    float x, y, z;
    std::int32_t a;     // straight ahead, degrees
    std::int32_t phase; // FramePhase 0..59
    bool hard;
    std::int32_t m;     // 1, or 2 in hard mode
    // Filled in only after RunStart and the gates, so it reads false during the start. An emitter
    // that tests it sees the slot's seal state for this cycle.
    bool sealed;
};

// The phase wraps at 60, so spacing is even only when n divides 60. With n = 8 it is true at 0, 8
// and so on up to 56, then again at 0, only four phases later. n must not be 0.
bool Every(const SkillCall& c, int n) { return c.phase % n == 0; }

// 120 units ahead of the call's position, in the bullets' direction convention.
Vec3 FrontPoint(const SkillCall& c) {
    // Angle 0 points toward negative x and angle 90 toward positive z, so a call at the origin
    // gives (-120, y, 0) and (0, y, 120). A sign changed here would put the muzzle effects off the
    // line of the bullets.
    const float r = static_cast<float>(c.a) * kDegToRad;
    return Vec3{c.x - 120.0f * std::cos(r), c.y, c.z + 120.0f * std::sin(r)};
}

// `slot` is an index into RandomSlots, not an enemy slot. The result is copied out because the
// next roll into the same slot overwrites it; rolls that must coexist use different slots or keep
// the returned value.
std::int32_t Roll(int mode, int slot) {
    RollRandomValue(mode, slot);
    return RandomSlots[static_cast<std::size_t>(slot)];
}

void Bullet(BulletRequest type, float x, float y, float z, std::int32_t damage, std::int32_t angle,
            std::int32_t attackType) {
    SpawnEnemyBullet(type, x, y, z, damage, angle, attackType);
}

// Fires fan `part` of the call's skill (skill_fans_table.cpp) from (x, y, z) about `angle`.
void Fan(const SkillCall& c, std::int32_t part, float x, float y, float z, std::int32_t angle) {
    const SkillFanRow* f = FindSkillFanRow(c.id, part);
    // A skill and part with no row in the fan table fires nothing and reports nothing, so a part
    // number passed by an emitter must exist there for its bullets to appear.
    if (f != nullptr) FireBulletFan(f->fan, c.hard, x, y, z, angle);
}
void Fan(const SkillCall& c, std::int32_t part, const Vec3& at, std::int32_t angle) { Fan(c, part, at.x, at.y, at.z, angle); }

void FourPointParticles(ParticleKind kind, float x, float y, float z) {
    SpawnParticle(kind, x + 400.0f, y, z);
    SpawnParticle(kind, x - 400.0f, y, z);
    SpawnParticle(kind, x, y, z + 400.0f);
    SpawnParticle(kind, x, y, z - 400.0f);
}

// The heading (degrees) that pushes the heroine away from (x, z), plus `offset`.
float PushAngleFrom(float x, float z, float offset) {
    float radians = 0.0f;
    // The differences are signed to match FrontPoint: a heroine standing 120 units ahead at angle
    // 0 gives (120, 0). The result is turned from radians into degrees before the caller's offset
    // is added.
    DirectionToAngle(x - PlayerFramePosition.x, PlayerFramePosition.z - z, radians);
    return radians / kDegToRad + offset;
}

// Each live kind-47 minion in slots 1..3 repeats a volley from its own position.
template <typename Volley>
void RepeatByMinions(Volley&& volley) {
    // Slot 0 is never visited. The volley receives only a position, so the callers' lambdas still
    // fire along the caster's angle, whichever way the minion faces.
    for (int s = 1; s <= 3; ++s) {
        if (!IsEnemyKind(EnemySlots.kind[s], EnemyKind::AvatarOfAmon) || EnemySlots.hp[s] <= 0) continue;
        volley(EnemySlots.x[s], EnemySlots.y[s], EnemySlots.z[s]);
        // Set again at each repeated volley, so the timer goes back to 30 as long as the minion
        // keeps joining in.
        EnemySlots.sealTimer[s] = 30;
    }
}

// Runs when attackUsed is 0 and sets it to 1 at once, which keeps the following calls from
// repeating the banner, sounds and summons. In the row, a zero in a timer, particle or sound
// column means that nothing is written or requested.
void RunStart(const SkillCall& c, const BossSkillRow& row) {
    const int s = c.slot;
    EnemySlots.attackUsed[s] = 1;
    if (row.namedAttackActive != 0) EnemySlots.namedAttackActive[s] = row.namedAttackActive;
    if (row.skillTimer != 0) EnemySlots.skillTimer[s] = row.skillTimer;

    switch (row.banner) {
    case SkillBanner::Notice: ShowNoticeBannerText(row.textJp); break;
    case SkillBanner::Localized: ShowNoticeBannerTexts(row.textJp, row.textEn); break;
    case SkillBanner::CentreIfIdle:
        // Leaves a banner that is still counting down in place; this skill's text is then not
        // shown at all, since the start is not repeated.
        if (BannerTimer == 0) ShowCentreBanner(row.textJp);
        break;
    case SkillBanner::None: break;
    }

    // The evolving skills name themselves by their use counters.
    if (c.id == S::Impact) {
        std::int32_t& uses = SkillUseCounters[1];
        // The counter stays at 0 until a use begins below 70 % of maximum HP. With a maximum of
        // 1000, a use at 650 HP moves it to 1, the next use moves it to 2 whatever the HP is, and
        // there it stays. EmitImpact reads the same counter to choose the volley.
        if (uses == 1 || (uses == 0 && EnemySlots.hp[s] < EnemySlots.maxHp[s] * 0.7f)) ++uses;
        ShowNoticeBannerText(uses == 0   ? "　　　インパクト　　　"
               : uses == 1 ? "　インパクトを変化！　"
                           : "センチュリアインパクト");
    } else if (c.id == S::FireBlast) {
        std::int32_t& uses = SkillUseCounters[2];
        // Counted before the banner is chosen, so the first use already reads 1 and the plain form
        // covers uses 1 to 3.
        if (uses < kFireBlastLastUse) ++uses;
        if (uses < kFireBlastChangeUse) ShowNoticeBannerText("　ファイアブラスト");
        else if (uses == kFireBlastChangeUse) ShowNoticeBannerText("ファイアブラストを変化！");
        else if (uses < kAgnishStrengthenedUse) ShowNoticeBannerText("　アグニッシュブラスト");
        if (uses == kAgnishStrengthenedUse) ShowNoticeBannerText("アグニッシュブラストを超強化！");
        if (uses >= kAgnishStrengthenedUse) ShowNoticeBannerText("真アグニッシュブラスト");
    } else if (c.id == S::CenturiaImpact) {
        // EmitCenturiaImpact sets the counter to 1 once the copy is complete. The next start then
        // raises it to 2, which is the value that lets the volleys fire.
        if (SkillUseCounters[3] > 0) {
            SkillUseCounters[3] = 2;
            ShowNoticeBannerTexts("センチュリアインパクト", "Centuria Impact");
        } else {
            ShowNoticeBannerTexts("新たな術式を検索…", "New Card... Searching...");
        }
    } else if (c.id == S::PrecisionShot) {
        // Marks the spot where the heroine stands at the start; hard mode gives no such mark.
        if (!c.hard) SpawnParticle(ParticleKind::WarningSigil, PlayerFramePosition.x, 4.0f, PlayerFramePosition.z);
    }

    if (row.particle != 0) SpawnParticle(row.particle, c.x, c.y + row.particleRise, c.z);
    if (row.soundEffectRequest != 0) SoundEffectRequest = row.soundEffectRequest;
    if (row.soundIdRequest != 0) SoundIdRequest = row.soundIdRequest;
    if (row.soundId != 0) PlaySoundById(row.soundId);

    // These two summon here, in the start, and have no case in RunEmission. Moving this into an
    // emitter would need a guard of its own, or an enemy would appear on each call.
    if (c.id == S::FriendSummon || c.id == S::AvatarSummon) {
        CameraShakeTimer = 24;
        const std::int32_t k = Roll(1, 0);
        // The spot lies on a 200-unit grid, and the sigil and the enemy share it, so the mark
        // shows where the enemy stands.
        const float px = 200.0f * static_cast<float>(Roll(-16, 5));
        const float pz = 200.0f * static_cast<float>(Roll(-16, 6));
        SpawnParticle(ParticleKind::WarningSigil, px, 4.0f, pz);
        // Skill 80 calls the avatar of Vepar or of Decarabia (the next kind), 81 that of Bune.
        const std::int32_t kind =
            c.id == S::FriendSummon ? EnemyKindNumber(EnemyKind::AvatarOfVepar) + k : EnemyKindNumber(EnemyKind::AvatarOfBune);
        SpawnEnemy(kind, px, 0.0f, pz, c.a);
    }
    if (row.baseSound != 0) PlayBaseSound(row.baseSound);
}

// Skills 1 to 3: the summons of kind 83.
void EmitSummon(const SkillCall& c) {
    // Tied to a single value of the field timer, so the summon happens on that tick and not on the
    // others of the skill.
    if (FieldEffectTimer != 55) return;
    RequestSound(BaseSoundId::Gou);
    CameraShakeTimer = 24;
    // The kind and position set here are those of SummonGreenGel; the two branches below replace
    // both for the other summons.
    EnemyKind kind = EnemyKind::GreenGel;
    Vec3 at{500.0f, 0.0f, 0.0f};
    if (c.id == S::SummonLittleDryad) {
        kind = EnemyKind::LittleDryad;
        at = Vec3{0.0f, 0.0f, 500.0f};
    } else if (c.id == S::SummonUndine) {
        kind = EnemyKind::Undine;
        at = Vec3{0.0f, 0.0f, 0.0f};
    }
    SpawnEnemy(EnemyKindNumber(kind), at.x, at.y, at.z, 270);
    SpawnParticle(ParticleKind::Burst, at.x, at.y + 4.0f, at.z);
    SpawnParticle(ParticleKind::SummonSigil, at.x, at.y + 4.0f, at.z);
    PlayBaseSound(BaseSoundId::MagicCard);
}

// Use counter 1 matches neither branch, so the use that changes the skill shows its banner and
// fires nothing. Counter 0 fires on every tenth phase while the timer is 1 to 60; from 2 on it
// fires on every fifth phase for as long as the timer is above 0, and the minions join in.
void EmitImpact(const SkillCall& c) {
    const std::int32_t uses = SkillUseCounters[1];
    const std::int32_t t = EnemySlots.skillTimer[c.slot];
    auto volley = [&](float x, float y, float z) {
        RequestSound(SoundId::Mgunmiu);
        Fan(c, 0, x, y, z, c.a);
    };
    if (uses == 0) {
        if (Every(c, 10) && t > 0 && t < 61) volley(c.x, c.y, c.z);
    } else if (uses >= 2) {
        if (Every(c, 5) && t > 0) {
            volley(c.x, c.y, c.z);
            RepeatByMinions(volley);
        }
    }
}

void EmitFireBlast(const SkillCall& c) {
    const std::int32_t uses = SkillUseCounters[2];
    // The uses that change or strengthen it only show their banner.
    if (EnemySlots.skillTimer[c.slot] <= 0 || uses == kFireBlastChangeUse || uses == kAgnishStrengthenedUse) return;
    // The plain form comes from the caster alone, at phases 0, 20 and 40. The later forms fire
    // twice as often and are repeated by the minions.
    if (uses < kFireBlastChangeUse) {
        if (!Every(c, 20)) return;
        RequestSound(BaseSoundId::Gou);
        FourPointParticles(ParticleKind::SmallFireHit, c.x, c.y + 200.0f, c.z);
        Fan(c, 0, c.x, c.y, c.z, c.a);
        return;
    }
    if (!Every(c, 10)) return;
    // Uses 5 to 14 take part 1 and uses 16 to 20 take part 2; uses 4 and 15 have already returned
    // above.
    const std::int32_t part = uses < kAgnishStrengthenedUse ? 1 : 2;
    auto volley = [&](float x, float y, float z) {
        FourPointParticles(ParticleKind::SmallFireHit, x, y + 200.0f, z);
        Fan(c, part, x, y, z, c.a);
    };
    RequestSound(BaseSoundId::Gou);
    volley(c.x, c.y, c.z);
    RepeatByMinions(volley);
}

// The field timer may be below zero here: the negative values are the lead-in, with the
// announcement and first effects tied to exact ticks, and the steady fire follows from its own
// threshold.
void EmitTimedFieldSkill(const SkillCall& c) {
    const std::int32_t t = FieldEffectTimer;
    switch (c.id) {
    case S::NemuneDetonation:
        if (t == -30) {
            ShowCentreBanner("ねむねデトネイション");
            RequestSound(BaseSoundId::MagicCard);
            CameraShakeTimer = 16;
            FourPointParticles(ParticleKind::SmallThunderHit, c.x, c.y, c.z);
        }
        if (t >= 0 && Every(c, 5)) {
            RequestSound(SoundId::Mgunmiu);
            Fan(c, 0, c.x, c.y, c.z, c.a);
        }
        break;
    case S::WindFan:
        if (t == 0) RequestSound(BaseSoundId::MagicCard);
        // The first 60 ticks after the card sound are a pause without bullets; volleys start at
        // tick 60 at the earliest.
        if (t > 59 && Every(c, 10)) {
            RequestSound(BaseSoundId::TamaW);
            FourPointParticles(ParticleKind::SmallWindHit, c.x, c.y, c.z);
            Fan(c, 0, c.x, c.y, c.z, c.a);
        }
        break;
    case S::IceAndFireDance:
        if (t == -58) {
            RequestSound(BaseSoundId::TamaI);
            ShowCentreBanner("　　　氷と炎の舞　　　");
            FourPointParticles(ParticleKind::SmallIceHit, c.x, c.y, c.z);
            // This first ice ring is fired about the fixed angle 0, while the second ring and the
            // fire fans follow the caster's angle.
            Fan(c, 0, c.x, c.y, c.z, 0);
        }
        if (t == -28) {
            RequestSound(BaseSoundId::TamaI);
            FourPointParticles(ParticleKind::SmallIceHit, c.x, c.y, c.z);
            Fan(c, 1, c.x, c.y, c.z, c.a);
        }
        // The fire begins two ticks before the second ice ring, so both can fire on the same call
        // at tick -28.
        if (t >= -30 && t <= 60 && Every(c, 6)) {
            RequestSound(BaseSoundId::Gou);
            FourPointParticles(ParticleKind::SmallFireHit, c.x, c.y, c.z);
            Fan(c, 2, c.x, c.y, c.z, c.a);
        }
        break;
    case S::FireWheel:
        if (t == -30) {
            RequestSound(BaseSoundId::MagicCard);
            FourPointParticles(ParticleKind::SmallFireHit, c.x, c.y, c.z);
        }
        if (t >= 0 && Every(c, 20)) {
            RequestSound(BaseSoundId::Gou);
            Fan(c, 0, c.x, c.y, c.z, c.a);
        }
        break;
    default: break;
    }
}

// Skills 28 and 75: falling hazards at random spots, the last ones on the heroine.
void EmitScatter(const SkillCall& c, bool withSound) {
    const std::int32_t t = EnemySlots.skillTimer[c.slot];
    // Phases 0, 15, 30 and 45 each drop one hazard. Timer values of 361 and above are a wait
    // before the first one falls.
    if (!Every(c, 15) || t >= 361) return;
    const std::int32_t r4 = Roll(-16, 4);
    const std::int32_t r5 = Roll(-16, 5);
    if (withSound) RequestSound(BaseSoundId::TamaW);
    // Phase 30 comes once in 60 phases, so while the timer is below 61 one hazard per cycle lands
    // on the heroine's current position and the other three stay random.
    if (c.phase == 30 && t < 61) {
        Fan(c, 0, PlayerFramePosition.x, 0.0f, PlayerFramePosition.z, -2 * t);
    } else {
        Fan(c, 0, 250.0f * static_cast<float>(r4), 0.0f, 250.0f * static_cast<float>(r5), -2 * t);
    }
}

void EmitDarkMagicImpact(const SkillCall& c) {
    const std::int32_t t = EnemySlots.skillTimer[c.slot];
    if (t == 61) PlaySoundById(SoundId::Xwind);
    if (Every(c, 6) && ((t > 0 && t < 31) || (t > 40 && t < 61))) {
        // The two bursts sweep opposite ways. At phase 12 the fan is turned by -24 degrees when
        // the timer is 1 to 30, and by +24 when it is 41 to 60.
        const std::int32_t turn = (t < 31 ? -2 : 2) * c.phase;
        RequestSound(SoundId::Suzu2);
        Fan(c, 0, c.x, c.y, c.z, c.a + turn);
    }
    if (c.hard && t == 80) {
        RequestSound(BaseSoundId::TamaW);
        SpawnParticle(ParticleKind::MediumEarthHit, c.x, c.y + 400.0f, c.z);
        float d = 0.0f;
        // The distance is measured in three dimensions, so height counts too. At exactly 4000
        // units the heroine is still pushed; beyond that only the sound and the particle remain.
        Distance3D(c.x, c.y, c.z, PlayerFramePosition.x, PlayerFramePosition.y,
                   PlayerFramePosition.z, d);
        if (d <= 4000.0f) {
            CameraShakeTimer = 16;
            KnockbackAngle = PushAngleFrom(c.x, c.z, -90.0f);
            KnockbackSpeed = 80.0f;
        }
    }
}

void EmitWindAndSnowFan(const SkillCall& c) {
    const std::int32_t t = EnemySlots.skillTimer[c.slot];
    if (!Every(c, 4) || t <= 0 || t >= 61) return;
    const Vec3 f = FrontPoint(c);
    RequestSound(BaseSoundId::TamaI);
    SpawnParticle(ParticleKind::MediumIceHit, f.x, f.y, f.z);
    // The seal removes part 0 alone. Part 1 is fired in any case, and the hard-mode part 2 does
    // not depend on the seal either.
    if (!c.sealed) Fan(c, 0, f, c.a);
    Fan(c, 1, f, c.a);
    if (c.hard) Fan(c, 2, f, c.a);
}

void EmitCenturiaImpact(const SkillCall& c) {
    const std::int32_t t = EnemySlots.skillTimer[c.slot];
    // The skill's first use only copies: no bullets, and at timer 5 the counter becomes 1. If the
    // timer never passes through 5, the counter stays 0 and the next use searches again.
    if (SkillUseCounters[3] < 2) {
        if (t == 5) {
            SkillUseCounters[3] = 1;
            PlayBaseSound(BaseSoundId::Magic1);
            ShowNoticeBannerTexts("　　　　　センチュリアインパクトの転写完了!!",
                            "          [Centuria Impact] Copy..All done!!");
        }
        return;
    }
    if (t == 61) PlaySoundById(SoundId::Xwind);
    // Timer values 6 to 65, so the volleys start just before the Xwind sound at 61 would allow
    // only if the timer is already at 65 or below.
    if (Every(c, 5) && t > 5 && t < 66) {
        RequestSound(SoundId::Mgunmiu);
        Fan(c, 0, c.x, c.y, c.z, c.a);
    }
}

// Skills 36 and 37: the heat beam with its piercing core.
void EmitHeatBeam(const SkillCall& c) {
    if (!Every(c, 4)) return;
    const Vec3 f = FrontPoint(c);
    RequestSound(BaseSoundId::TamaW);
    SpawnParticle(ParticleKind::MediumFireHit, f.x, f.y, f.z);
    Fan(c, 0, f, c.a);
    if (c.hard) Fan(c, 1, f, c.a);
    // The seal takes away this core only; the beam and its hard-mode addition go on.
    if (!c.sealed) Fan(c, 2, f, c.a);
}

void EmitDarkZapper(const SkillCall& c) {
    if (!Every(c, 3)) return;
    const Vec3 f = FrontPoint(c);
    RequestSound(BaseSoundId::TamaW);
    SpawnParticle(ParticleKind::MediumFireHit, f.x, f.y, f.z);
    // Parts 0 and 1 belong to the unsealed beam and parts 2 and 3 to the sealed one. The return
    // keeps the two sets from being fired together.
    if (!c.sealed) {
        Fan(c, 0, f, c.a);
        if (c.hard) Fan(c, 1, f, c.a);
        return;
    }
    Fan(c, 2, f, c.a);
    // Sealed in hard mode the side bullets stay, thinned to the sealed damage and turned 50
    // and -40 degrees off the line: a bullet never carries a negative damage.
    if (c.hard) Fan(c, 3, f, c.a);
}

void EmitHomingDarkZapper(const SkillCall& c) {
    const std::int32_t fc = EnemySlots.frameCounter[c.slot];
    // Timed by the slot's frame counter, not by its skill timer. Unsealed it fires at 25, 30 and
    // 35, which makes 36 bullets; sealed only the ring at 30 is left, 12 bullets.
    if (!(fc == 30 || (!c.sealed && (fc == 25 || fc == 35)))) return;
    PlaySoundById(SoundId::Mgunmiu);
    const std::int32_t damage = c.hard ? 10 : 2;
    for (int i = 0; i < 12; ++i) {
        // Rolled anew for each bullet, so one ring can mix both attack types.
        const std::int32_t type = Roll(32, 0) < 8 ? 0 : 7;
        // Steps of 30 degrees from 0 to 330 close a full circle, so the caster's angle plays no
        // part.
        Bullet(BulletRequest::Homing, c.x, c.y, c.z, damage, 30 * i, type);
    }
}

void EmitPrecisionShot(const SkillCall& c) {
    if (FieldEffectTimer <= 20) return;
    const Vec3 f = FrontPoint(c);
    // The seal stops this faster part, while the one on every tenth phase goes on. Unsealed, both
    // fire together at phases 0 and 30.
    if (Every(c, 6) && !c.sealed) {
        RequestSound(BaseSoundId::TamaW);
        SpawnParticle(ParticleKind::Burst, f.x, f.y, f.z);
        Fan(c, 0, c.x, c.y, c.z, 0);
    }
    if (Every(c, 10)) {
        SpawnParticle(ParticleKind::Burst, f.x, f.y, f.z);
        Fan(c, 1, c.x, c.y, c.z, 0);
    }
}

void EmitFafnirBitSystem(const SkillCall& c) {
    const std::int32_t t = FieldEffectTimer;
    if (t != 20 && t != 40 && t != 60) return;
    const Vec3 f = FrontPoint(c);
    RequestSound(BaseSoundId::TamaW);
    SpawnParticle(ParticleKind::MediumPlainHit, f.x, f.y, f.z);
    // The heading comes from the timer alone: 80, 160 and 240 degrees for the three volleys.
    Fan(c, 0, f, 4 * t);
    // In normal mode slot 1 or slot 2 must be empty; hard mode skips that test. It is evaluated
    // again at tick 60, so the mare called at tick 20 can count against the second one.
    const bool room = EnemySlots.kind[1] == 0 || EnemySlots.kind[2] == 0 || c.hard;
    if (room && t == 20) SpawnEnemy(EnemyKindNumber(EnemyKind::FafnirMare), -2500.0f, 0.0f, 0.0f, 180);
    if (room && t == 60) SpawnEnemy(EnemyKindNumber(EnemyKind::FafnirMare), 2500.0f, 0.0f, 0.0f, 180);
}

void EmitGomoryBeam(const SkillCall& c) {
    // Here the counter is the beam's progress, although Fire Blast counts its uses in the same
    // element. At 0 or below there is no beam.
    const std::int32_t s = SkillUseCounters[2];
    if (s <= 0 || !Every(c, 3)) return;
    const float v = static_cast<float>(1 + Roll(4, 0));
    // The beam's x runs in two halves. Counter 100 gives 1500 units below the caster's x and 50
    // gives the caster's own x; 49 gives 1470 above it and 1 gives 30 above it.
    const float bx = s > 49 ? c.x + 1500.0f - 30.0f * static_cast<float>(s)
                            : c.x - 1500.0f + 30.0f * static_cast<float>(s + 50);
    // The roll scatters only the particle, in height and depth together; the bullets below leave
    // from the unscattered point.
    SpawnParticle(ParticleKind::MediumWindHit, bx, c.y + 10.0f * v, c.z - 1700.0f + 20.0f * v);
    Fan(c, 0, bx, c.y, c.z - 1700.0f, c.a);
}

void EmitYggdraBeam(const SkillCall& c) {
    const std::int32_t t = EnemySlots.skillTimer[c.slot];
    // Two sigils, the second 1000 units above the first, both well before the beam, which needs a
    // timer below 361.
    if (t == 400 || t == 380) {
        SpawnParticle(ParticleKind::WarpSigil, c.x, c.y + (t == 400 ? 1004.0f : 2004.0f), c.z);
        PlayBaseSound(BaseSoundId::MagicCard);
    }
    if (t == 370) PlaySoundById(SoundId::Beam4);
    if (t >= 361) return;
    // One push per 60 phases, separate from the bullets, which come on every fourth phase.
    if (c.phase == 35) {
        KnockbackAngle = PushAngleFrom(c.x, c.z, 90.0f);
        KnockbackSpeed = 20.0f;
        PlaySoundById(SoundId::Xwind);
        SpawnParticle(ParticleKind::Gust, c.x, c.y + 750.0f, c.z);
    }
    if (Every(c, 4)) {
        RequestSound(BaseSoundId::Thunder2);
        CameraShakeTimer = 16;
        // The heading is twice the timer and ignores the caster's angle: 180 degrees at timer 90,
        // a full turn over 180 timer values.
        Fan(c, 0, c.x, c.y, c.z, 2 * t);
    }
}

// Skills 74 and 94: the earth slicer, at `rise` above (or below) the call.
void EmitSlicer(const SkillCall& c) {
    const std::int32_t t = EnemySlots.skillTimer[c.slot];
    if (!Every(c, 2) || t >= 361) return;
    // Bullets leave on every second phase, but the sound and the burst come with only every other
    // volley.
    if (Every(c, 4)) {
        RequestSound(BaseSoundId::Gou);
        SpawnParticle(ParticleKind::Burst, c.x, c.y + FindSkillFanRow(c.id, 0)->fan.rise, c.z);
    }
    Fan(c, 0, c.x, c.y, c.z, -2 * t);
}

void EmitMysteryRay(const SkillCall& c) {
    const std::int32_t t = EnemySlots.motionTimer[c.slot];
    // Reads the motion timer, not the skill timer, so the ray follows the slot's current motion.
    if (!Every(c, 8) || t < 20 || t > 100) return;
    RequestSound(BaseSoundId::Tama1b);
    // The four fans sweep across the caster's line: 40 degrees before it at timer 20, on it at 60,
    // and 40 degrees past it at 100.
    const std::int32_t a = c.a + t - 60;
    for (std::int32_t part = 0; part < 4; ++part) Fan(c, part, c.x, c.y, c.z, a);
}

void EmitLightReflection(const SkillCall& c) {
    if (EnemySlots.skillTimer[c.slot] != 15) return;
    // Each bouncing card in the shot pool is freed and answered by one fan from the caster, with a
    // roll of its own added to the angle. With no such card in play nothing is fired, yet the
    // thunder and the shake still come.
    for (int i = 0; i < kShotSlots; ++i) {
        if (!ShotKindIs(i, ShotKind::BouncingCard)) continue;
        SetShotKind(i, ShotKind::Free);
        Fan(c, 0, c.x, c.y, c.z, c.a + Roll(-16, 0));
    }
    PlayBaseSound(BaseSoundId::Thunder);
    CameraShakeTimer = 16;
}

void EmitLightning(const SkillCall& c) {
    const int s = c.slot;
    const std::int32_t t = EnemySlots.skillTimer[s];
    // Fires from the slot's stored position instead of the position passed in the call.
    const float sx = EnemySlots.x[s], sy = EnemySlots.y[s], sz = EnemySlots.z[s];
    // Mirrored pairs at timer 10, 15, 20, 25 and 30. At 20 the fans lie 20 degrees to either side
    // of the line, and at 5 a single pair goes straight ahead.
    if (t >= 10 && t <= 30 && t % 5 == 0) {
        RequestSound(BaseSoundId::Tama1b);
        for (std::int32_t part : {0, 1}) {
            Fan(c, part, sx, sy, sz, c.a + t);
            Fan(c, part, sx, sy, sz, c.a - t);
        }
    } else if (t == 5) {
        Fan(c, 0, sx, sy, sz, c.a);
        Fan(c, 1, sx, sy, sz, c.a);
    }
    if (Every(c, 6)) RequestSound(BaseSoundId::Tama1b);
}

void EmitFireBowl(const SkillCall& c) {
    if (Every(c, 10)) {
        RequestSound(BaseSoundId::Tama1b);
        // Rolled once for both parts, so the hard-mode fan keeps its place relative to the normal
        // one.
        const std::int32_t a = c.a + 8 * Roll(-16, 0);
        Fan(c, 0, c.x, c.y, c.z, a);
        if (c.hard) Fan(c, 1, c.x, c.y, c.z, a);
    }
}

void EmitIceCrash(const SkillCall& c) {
    // The modes use separate fans rather than adding to one another: part 0 six times per 60
    // phases in normal mode, part 1 fifteen times in hard mode.
    if (!c.hard && Every(c, 10)) {
        RequestSound(BaseSoundId::TamaI);
        Fan(c, 0, c.x, c.y, c.z, c.a);
    } else if (c.hard && Every(c, 4)) {
        RequestSound(BaseSoundId::TamaI);
        Fan(c, 1, c.x, c.y, c.z, c.a);
    }
}

void EmitWindPressure(const SkillCall& c) {
    if (FieldEffectTimer == 5) {
        RequestSound(BaseSoundId::TamaW);
        Fan(c, 0, c.x, c.y, c.z, c.a);
        if (c.hard) Fan(c, 1, c.x, c.y, c.z, c.a);
    }
}

// The slow wheel in normal mode, the fast and heavy one in hard mode.
void EmitTornadoWheel(const SkillCall& c) {
    if (!c.hard && Every(c, 10)) {
        RequestSound(BaseSoundId::TamaW);
        Fan(c, 0, c.x, c.y, c.z, c.a);
    } else if (c.hard && Every(c, 4)) {
        RequestSound(BaseSoundId::TamaW);
        Fan(c, 1, c.x, c.y, c.z, c.a);
    }
}

void EmitWindBall(const SkillCall& c) {
    if (FieldEffectTimer == 5) {
        RequestSound(BaseSoundId::TamaW);
        Fan(c, c.sealed ? 1 : 0, c.x, c.y, c.z, c.a);
    }
}

void EmitKaenTemari(const SkillCall& c) {
    // The seal halves the rate, from six volleys per 60 phases to three, and leaves the fan itself
    // unchanged.
    if (Every(c, c.sealed ? 20 : 10)) {
        RequestSound(BaseSoundId::TamaW);
        Fan(c, 0, c.x, c.y, c.z, c.a);
    }
}

void EmitHihiiroSword(const SkillCall& c) {
    const int s = c.slot;
    if (FieldEffectTimer == 8) {
        SpawnParticle(ParticleKind::Whirl, EnemySlots.x[s], EnemySlots.y[s] + 250.0f, EnemySlots.z[s]);
        PlaySoundById(SoundId::Xwind);
        CameraShakeTimer = 32;
    }
    if (Every(c, 3)) {
        const Vec3 f = FrontPoint(c);
        RequestSound(BaseSoundId::Tama1b);
        SpawnParticle(ParticleKind::MediumThunderHit, f.x, f.y, f.z);
        // Sealed, two of the twenty volleys per 60 phases remain, while the sound and the particle
        // continue at full rate. Both phases named here are multiples of 3; another kind of value
        // would never get past the test above.
        if (!c.sealed || c.phase == 0 || c.phase == 30) Fan(c, 0, c.x, c.y, c.z, c.a);
    }
}

void EmitNarakuWisp(const SkillCall& c) {
    const int s = c.slot;
    const std::int32_t t = EnemySlots.skillTimer[s];
    if (t == 370) PlaySoundById(SoundId::Suzu1);
    // The sound at 370 comes during the scatter's wait, as that does nothing at 361 or above.
    EmitScatter(c, false);
}

void EmitKagariFuda(const SkillCall& c) {
    const int s = c.slot;
    const std::int32_t t = EnemySlots.skillTimer[s];
    if (t >= 5 && t <= 45 && t % 10 == 5) {
        RequestSound(BaseSoundId::TamaW);
        // The five volleys at timer 5, 15, 25, 35 and 45 are turned 20, 60, 100, 140 and 180
        // degrees from the caster's angle. They start at height 2, whatever the slot's own height
        // is.
        const std::int32_t a = 4 * t + c.a;
        Fan(c, 0, EnemySlots.x[s], 2.0f, EnemySlots.z[s], a);
        if (c.hard) Fan(c, 1, EnemySlots.x[s], 2.0f, EnemySlots.z[s], a);
    }
}

void EmitTerrorBlizzard(const SkillCall& c) {
    if (Every(c, 3)) {
        RequestSound(BaseSoundId::TamaI);
        // Phases 0, 15, 30 and 45 show the burst on the caster in place of the ice at the muzzle;
        // the bullets are the same either way.
        if (Every(c, 15)) {
            SpawnParticle(ParticleKind::EnemyBurst, c.x, c.y, c.z);
        } else {
            const Vec3 f = FrontPoint(c);
            SpawnParticle(ParticleKind::MediumIceHit, f.x, f.y, f.z);
        }
        Fan(c, c.sealed ? 1 : 0, c.x, c.y, c.z, c.a);
    }
}

void EmitFafnir(const SkillCall& c) {
    if (c.phase == 20 || c.phase == 40) {
        const Vec3 f = FrontPoint(c);
        RequestSound(BaseSoundId::TamaW);
        SpawnParticle(ParticleKind::MediumPlainHit, f.x, f.y, f.z);
        // The phase itself serves as the heading, so the volleys go out at 20 and 40 degrees
        // regardless of the caster's angle.
        Fan(c, 0, f, c.phase);
    }
}

void EmitGomoryBeamAnima(const SkillCall& c) {
    if (Every(c, 3)) {
        if (Every(c, 6)) {
            RequestSound(BaseSoundId::TamaW);
            CameraShakeTimer = 8;
        }
        const Vec3 f = FrontPoint(c);
        SpawnParticle(ParticleKind::MediumWindHit, f.x, f.y, f.z);
        const std::int32_t r = Roll(-16, 0);
        // Part 1 takes over at phases 51, 54 and 57, the last three of the twenty volleys in a
        // cycle.
        Fan(c, c.phase < 50 ? 0 : 1, c.x, c.y, c.z, c.a + r);
    }
}

void EmitGatheringPower(const SkillCall& c) {
    const int s = c.slot;
    const std::int32_t t = EnemySlots.skillTimer[s];
    if (t < 11) {
        // Hands over to the beam. With attackUsed back at 0, the next skill call on this slot goes
        // through RunStart again; left at 1, that skill would miss its banner, timers and sounds.
        EnemySlots.attackUsed[s] = 0;
        EnemySlots.namedAttackActive[s] = 0;
        FieldEffect = EnemySkillNumber(S::GomoryBeamAnima);
        FieldEffectTimer = 0;
    }
}

// Only the id chooses the emitter, and each emitter tests its own timers. An id without a case,
// such as the two avatar summons, does all its work in RunStart.
void RunEmission(const SkillCall& c) {
    switch (c.id) {
    case S::SummonGreenGel:
    case S::SummonLittleDryad:
    case S::SummonUndine: EmitSummon(c); break;
    case S::FireBowl: EmitFireBowl(c); break;
    case S::IceCrash: EmitIceCrash(c); break;
    case S::Impact: EmitImpact(c); break;
    case S::FireBlast: EmitFireBlast(c); break;
    case S::NemuneDetonation:
    case S::WindFan:
    case S::IceAndFireDance:
    case S::FireWheel: EmitTimedFieldSkill(c); break;
    case S::WindPressure: EmitWindPressure(c); break;
    case S::TornadoWheel: EmitTornadoWheel(c); break;
    case S::WindBall: EmitWindBall(c); break;
    case S::KaenTemari: EmitKaenTemari(c); break;
    case S::HihiiroSword: EmitHihiiroSword(c); break;
    case S::DarkMagicImpact: EmitDarkMagicImpact(c); break;
    case S::WindAndSnowFan: EmitWindAndSnowFan(c); break;
    case S::CenturiaImpact: EmitCenturiaImpact(c); break;
    case S::NarakuWisp: EmitNarakuWisp(c); break;
    case S::KagariFuda: EmitKagariFuda(c); break;
    case S::HeatBeam:
    case S::SmallHeatBeam: EmitHeatBeam(c); break;
    case S::TerrorBlizzard: EmitTerrorBlizzard(c); break;
    case S::DarkZapper: EmitDarkZapper(c); break;
    case S::HomingDarkZapper: EmitHomingDarkZapper(c); break;
    case S::PrecisionShot: EmitPrecisionShot(c); break;
    case S::FafnirBitSystem: EmitFafnirBitSystem(c); break;
    case S::Fafnir: EmitFafnir(c); break;
    case S::GomoryBeamAnima: EmitGomoryBeamAnima(c); break;
    case S::GomoryBeam: EmitGomoryBeam(c); break;
    case S::YggdraBeam: EmitYggdraBeam(c); break;
    case S::EarthSlicer: EmitSlicer(c); break;
    case S::GrandBeat: EmitScatter(c, true); break;
    case S::MysteryRay: EmitMysteryRay(c); break;
    case S::LowEarthSlicer: EmitSlicer(c); break;
    case S::GatheringPower: EmitGatheringPower(c); break;
    case S::LightReflection: EmitLightReflection(c); break;
    case S::Lightning: EmitLightning(c); break;
    default: break;
    }
}

}  // namespace

bool IsEnemySkillId(std::int32_t skillId) { return FindBossSkillRow(skillId) != nullptr; }

// Meant to be called repeatedly while a skill lasts: the first call starts it, and each call may
// fire what is due at the current phase and timers. A slot out of range or an id without a table
// row changes nothing.
void ExecuteEnemySkill(int slot, std::int32_t skillId, float x, float y, float z,
                       std::int32_t angle) {
    if (slot < 0 || slot >= kEnemySlotCount) return;
    const BossSkillRow* row = FindBossSkillRow(skillId);
    if (row == nullptr) return;

    SkillCall c{};
    c.slot = slot;
    c.id = static_cast<EnemySkillId>(skillId);
    c.x = x;
    c.y = y;
    c.z = z;
    c.a = angle;
    c.phase = static_cast<std::int32_t>(FramePhase);
    c.hard = HardMode == 1;
    c.m = c.hard ? 2 : 1;

    // Must come before the gates, because it sets the attackUsed and namedAttackActive values they
    // read. With the order reversed, a gated skill could not begin from an inactive slot.
    if (EnemySlots.attackUsed[slot] == 0) RunStart(c, *row);

    // A pull ends the skill but leaves attackUsed at 1, so later calls do not announce it again.
    // On the very first call the start has already run by this point.
    if (row->stopsWhenPulled && EnemySlots.pullTimer[slot] > 0) {
        EnemySlots.skillTimer[slot] = 0;
        EnemySlots.namedAttackActive[slot] = 0;
        return;
    }
    // Timers gating leaves the timing entirely to the emitter. The other gates need an active
    // named attack, and ActiveUsed also needs attackUsed to be exactly 1.
    if (row->gate != SkillGate::Timers && EnemySlots.namedAttackActive[slot] <= 0) return;
    if (row->gate == SkillGate::ActiveUsed && EnemySlots.attackUsed[slot] != 1) return;

    c.sealed = EnemySlots.sealedThisCycle[slot] != 0;
    RunEmission(c);
}
