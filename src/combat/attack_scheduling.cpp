// The attack cycle of an enemy slot and the movement patterns its kind runs while attacking.
#include "combat/attack_scheduling.h"

#include <cmath>

#include "combat/attack_pattern_table.h"
#include "combat/boss_phases.h"
#include "combat/combat_state.h"
#include "combat/enemy_skill_ids.h"
#include "combat/enemy_slots.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "core/text_drawing.h"
#include "heroine/player_state.h"
#include "story/lookup_result.h"
#include "world/area_state.h"

namespace {

using A = EnemyActionCode;
using M = EnemyMotionState;
using S = EnemySkillId;

// Steps an enemy slot through its five-entry attack table and moves and arms the enemy according
// to the entry it stands on. RunEnemyAttackCycle counts frames and skill time and picks the next
// attackIndex, in wheel order or by distance. RunEnemyAttackPattern takes an index as argument,
// packs the slot's values into a Pattern, lets the wary group and then the kind's own row change
// it, and hands position and vertical speed back. The rows also write EnemySlots directly and
// share SkillUseCounters, KnockbackSpeed and KnockbackAngle, which have no slot index; what a
// counter means depends on the running kind.
constexpr int kCycleEntries = 5;
// 72 degrees is a fifth of a full turn, one wheel position per table entry, so it has to change
// together with kCycleEntries.
constexpr std::int32_t kWheelStep = 72;

float Sin(float degrees) { return std::sin(degrees * kDegToRad); }
float Cos(float degrees) { return std::cos(degrees * kDegToRad); }

// attackUsed keeps the blocked value -1 as 255.
std::int32_t AttackUsed(int slot) { return static_cast<std::int8_t>(EnemySlots.attackUsed[slot]); }

// Counter [1] as the circling offset: read, then grown by 5 and back to 0 above 359.
float TakeCirclingOffset() {
    const float phi = static_cast<float>(SkillUseCounters[1]);
    // Steps of 5 give 72 calls a turn: 355 is returned as it is, then grows to 360 and is stored
    // as 0. Other rows use the same counter as a countdown or a dash flag.
    SkillUseCounters[1] += 5;
    if (SkillUseCounters[1] > 359) SkillUseCounters[1] = 0;
    return phi;
}

// FramePhase is shared, so enemies testing the same n fire on the same frames: with n 6, at phases
// 0, 6, 12 and so on.
bool Every(int n) { return static_cast<std::int32_t>(FramePhase) % n == 0; }

bool HpAtMost(int slot, float share) {
    return static_cast<float>(EnemySlots.hp[slot]) <= share * static_cast<float>(EnemySlots.maxHp[slot]);
}
bool HpBelow(int slot, float share) {
    return static_cast<float>(EnemySlots.hp[slot]) < share * static_cast<float>(EnemySlots.maxHp[slot]);
}

// The heading the heroine pushes away along when an enemy shoves her off.
float ShoveAngle(const Vec3& p) {
    float radians = 0.0f;
    DirectionToAngle(p.x - PlayerFramePosition.x, PlayerFramePosition.z - p.z, radians);
    return radians * 180.0f / kPi + 90.0f;
}

// One call of the pattern: the slot, its working values and the values every row reads.
struct Pattern {
    int slot;
    std::int32_t kind;
    EnemyActionCode act;  // the attack-table entry at the given index, -1 for an index past it
    std::int32_t index;
    EnemyMotionState m;
    std::int32_t t;    // motionTimer
    float theta;       // heading to the heroine from the given position
    // Steps add up here during the call, so distance tests, particles and hit objects that come
    // later use the moved position, while theta keeps the heading from the start.
    Vec3 p;            // the result position
    // Vertical speed, handed back to the caller. Rows that change it also set the slot's airborne
    // flag.
    float vy;
    std::int32_t facing;  // the slot's facing + 90, the default hit-object angle
};

bool IsKind(const Pattern& c, EnemyKind kind) { return c.kind == EnemyKindNumber(kind); }

// Angle 0 runs along +z and 90 along +x, so r 48 at 90 adds 48 to x. A negative r goes the
// opposite way, and approachSpeed becomes 1 in either case. Height is left alone.
void Step(Pattern& c, float r, float alpha) {
    c.p.x += r * Sin(alpha);
    c.p.z += r * Cos(alpha);
    EnemySlots.approachSpeed[c.slot] = 1.0f;
}

void HitObject(const Pattern& c, BulletRequest type, float rise, std::int32_t damage,
               std::int32_t angle) {
    SpawnEnemyBullet(type, c.p.x, c.p.y + rise, c.p.z, damage, angle, -1);
}

// Fan `part` of `kind`'s volleys from the result position.
void Fan(const Pattern& c, EnemyKind kind, std::int32_t part, std::int32_t angle) {
    SpawnKindFan(kind, part, c.p.x, c.p.y, c.p.z, angle);
}

void Particle(const Pattern& c, ParticleKind kind, float rise) {
    SpawnParticle(kind, c.p.x, c.p.y + rise, c.p.z);
}

float DistanceToHeroine(const Pattern& c) {
    float d = 0.0f;
    Distance3D(c.p.x, c.p.y, c.p.z, PlayerFramePosition.x, PlayerFramePosition.y,
               PlayerFramePosition.z, d);
    return d;
}

bool NotReelingOrDying(EnemyMotionState m) { return m >= M::Attack && m != M::HitReaction && m != M::Death; }

// Kinds 65, 91 and 98 below three quarters of their HP: circling, lunging, and backing off
// or sidestepping the heroine's attacks.
void RunWaryGroup(Pattern& c) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    const bool inGroup = (IsKind(c, EnemyKind::Banshee) || IsKind(c, EnemyKind::GlasyaLabolasHead) || IsKind(c, EnemyKind::Tokiha)) && DebugOverlayMode == 0 &&
                         c.m >= M::Attack && c.m <= M::Move && HpAtMost(s, 0.75f);
    if (!inGroup) return;
    // With theta steady, each call turns the 80-unit step by 5 degrees, so 72 calls trace a closed
    // loop about 917 units in radius; as theta follows the heroine the loop shifts.
    if (IsKind(c, EnemyKind::GlasyaLabolasHead)) Step(c, -80.0f, c.theta + 90.0f + TakeCirclingOffset());
    if (IsKind(c, EnemyKind::Banshee) && c.m == M::Attack && c.t >= 4 && c.t <= 20 && c.act == A::Strike) {
        Step(c, 48.0f, c.theta);
        if (c.t == 20) Particle(c, ParticleKind::Burst, 50.0f);
        if (Every(6)) HitObject(c, BulletRequest::Flash, 150.0f, e.attackPower[s], c.facing);
    }
    using enum PlayerStateId;
    const PlayerStateId st = CurrentPlayerState();
    const bool backOff = StateIn(st, {ChargedSlash, HeldCharge, BowDraw});
    const bool sidestep = StateIn(st, {Lunge, AirLunge, BowShot});
    // Backing off answers these moves whoever is locked on, while the sidestep below needs this
    // slot to be the lock-on target. A sealed enemy does neither.
    if (backOff && NotReelingOrDying(c.m) && e.sealTimer[s] == 0) Step(c, 48.0f, c.theta + 180.0f);
    if (sidestep && NotReelingOrDying(c.m) && LockOnTarget == s && e.sealTimer[s] == 0)
        Step(c, -50.0f, c.theta + 90.0f);
}

// The dash of MugenGomory (89) and Sitri (99) while their lunge runs.
void RunDash(Pattern& c, ParticleKind particle) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    const bool twisting = SkillUseCounters[1] == 1;
    const bool turnFrame = (IsKind(c, EnemyKind::MugenGomory) && c.t == 45) || (twisting && (c.t == 15 || c.t == 30));
    if (turnFrame) {
        Particle(c, particle, 200.0f);
        // The heading is taken on turn frames and kept between them, so the dash does not follow
        // the heroine in between. A twisting MugenGomory with theta at 100 runs at 145 from timer
        // 45, at 55 from 30 and at 100 from 15; Sitri has just the last two turns.
        e.dashAngle[s] = c.theta;
        if (twisting) {
            if (IsKind(c, EnemyKind::MugenGomory) && c.t == 45) e.dashAngle[s] += 45.0f;
            if (c.t == 30) e.dashAngle[s] -= 45.0f;
            PlaySoundById(SoundId::Xwind);
        }
    }
    Step(c, twisting ? 250.0f : 200.0f, e.dashAngle[s]);
    if (twisting) {
        // Within 100 units of her height vy is left as it is; outside that band the dash climbs or
        // dives at 25 toward her.
        if (c.p.y > PlayerFramePosition.y + 100.0f) {
            e.airborne[s] = 1;
            c.vy = -25.0f;
        } else if (c.p.y < PlayerFramePosition.y - 100.0f) {
            e.airborne[s] = 1;
            c.vy = 25.0f;
        }
    }
    if (Every(3)) {
        if (IsKind(c, EnemyKind::MugenGomory)) Particle(c, ParticleKind::EnemyTrail, 0.0f);
        HitObject(c, BulletRequest::Flash, 150.0f, static_cast<std::int32_t>(e.attackPower[s] * 1.5f), c.facing);
    }
}

bool FarAboveOrBelow(const Pattern& c) { return std::fabs(PlayerFramePosition.y - c.p.y) > 1000.0f; }

void RunElderSisterOfCrescentRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    if (alive && c.m >= M::Attack && c.act == A::Strike) {
        Step(c, 32.0f, c.theta);
        if (Every(6)) HitObject(c, BulletRequest::Flash, 150.0f, ap, c.facing);
    }
    if (c.m == M::Lunge && AttackUsed(s) == 1 && c.t == 25) {
        Particle(c, ParticleKind::Flare, 100.0f);
        PlaySoundById(SoundId::Xwind);
    }
}

void RunRidgeEndTileRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    if (c.m == M::Attack && c.t >= 4 && c.t <= 50 && c.act == A::Strike) {
        Step(c, 48.0f, c.theta);
        if (c.t == 50) Particle(c, ParticleKind::Burst, 50.0f);
        if (Every(6)) HitObject(c, BulletRequest::Flash, 150.0f, ap, c.facing);
    }
}

void RunBiggestMonsterBirdRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    if (c.m == M::Attack && c.t >= 4 && c.t <= 50 && c.act == A::Strike) {
        // The table position decides the direction: entry 4 rushes in at 4 times the timer, 16 to
        // 200 units a call, and entry 0 backs away at twice the timer, 8 to 100.
        if (c.index == 4) Step(c, 4.0f * static_cast<float>(c.t), c.theta);
        if (c.index == 0) Step(c, -2.0f * static_cast<float>(c.t), c.theta);
        if (c.t == 47) PlaySoundById(SoundId::Xwind);
        if (Every(6)) {
            Particle(c, ParticleKind::SmallGust, 100.0f);
            HitObject(c, BulletRequest::Flash, 150.0f, ap, c.facing);
        }
    }
}

void RunBigRidgeEndTileRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    if (c.act == A::Strike && c.t == 10 && c.m == M::Attack) {
        if (c.vy == 0.0f) {
            c.vy = 48.0f;
            e.airborne[s] = 1;
        }
        CameraShakeTimer = 32;
    }
    if (c.act == A::Strike && c.m == M::Attack && Every(6)) {
        // Each volley is 12 directions 30 degrees apart at three heights, 36 hit objects, with a
        // fixed damage of 10 in place of attackPower.
        for (int i = 0; i < 12; ++i) {
            HitObject(c, BulletRequest::Flash, 150.0f, 10, 30 * i);
            HitObject(c, BulletRequest::Flash, 450.0f, 10, 30 * i);
            HitObject(c, BulletRequest::Flash, 950.0f, 10, 30 * i);
        }
    }
    if (DistanceToHeroine(c) < 500.0f) {
        KnockbackSpeed = 40.0f;
        KnockbackAngle = static_cast<float>(ahhb + 180);
    }
    // Strictly between 0 and maxHp: a dead enemy is not brought back, and the point added cannot
    // pass the maximum.
    if (e.hp[s] > 0 && e.hp[s] < e.maxHp[s] && Every(20)) e.hp[s] += 1;
}

void RunWanderedEvilSwordRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    if (c.act == A::HeavyStrike && c.t == 10) {
        ShowNoticeBannerTexts("回転ブレード", "Rolling blade");
        RequestSound(BaseSoundId::TamaW);
        Particle(c, ParticleKind::SpinningRing, 0.0f);
        Fan(c, EnemyKind::WanderedEvilSword, 0, 0);
    }
}

void RunTimeCounterRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    // At 60 degrees off the heading, half of each 20-unit step closes in and about 17 units go
    // sideways, a spiral inward; at 90 the enemy circles her with almost no approach.
    if (c.m == M::Move || c.m == M::Attack) Step(c, 20.0f, c.theta + (c.act == A::None ? 60.0f : 90.0f));
    if (c.act == A::FirstNamed && fc == 30 && c.m >= M::Attack && alive) {
        if (BannerTimer == 0) {
            ShowCentreBanner("　　エーテルウエーブ　");
            BannerTextEn = "Ether wave";
        }
        RequestSound(BaseSoundId::Thunder2);
        Fan(c, EnemyKind::TimeCounter, 0, 0);
    }
}

void RunIllusionOfGreenwichRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    if (c.act == A::FirstNamed) {
        // A cycle fires three fans: part 0 at frame counts 20 and 40, and part 1 between them at
        // 30. The ice sound comes with 40 alone.
        if (fc == 40 || fc == 20) {
            if (BannerTimer == 0) {
                ShowCentreBanner("　　　　寒波　　　　　");
            }
            if (fc == 40) RequestSound(BaseSoundId::Ice);
            Fan(c, EnemyKind::IllusionOfGreenwich, 0, 0);
        }
        if (fc == 30) {
            RequestSound(BaseSoundId::TamaW);
            Fan(c, EnemyKind::IllusionOfGreenwich, 1, 0);
        }
    }
}

void RunGoldenRipperRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    if (c.m == M::Attack) {
        Step(c, 40.0f, c.theta);
        if (c.act == A::Strike && c.t == 10) {
            RequestSound(BaseSoundId::TamaW);
            Particle(c, ParticleKind::SpinningRing, 0.0f);
        }
    }
}

void RunNightmareRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    if (c.m == M::Leap && static_cast<std::int32_t>(FramePhase) == 37) RequestSound(SoundId::Umaasi);
    // While hidden is above 0 the sidestep needs no bow shot, lock-on or seal test; those belong
    // to the second half of the condition.
    const bool dodging = e.hidden[s] > 0 || (PlayerStateIs(PlayerStateId::BowShot) && LockOnTarget == s &&
                                              c.m != M::HitReaction && c.m != M::Death && e.sealTimer[s] == 0);
    if (c.m >= M::Attack && dodging) Step(c, -50.0f, c.theta + 90.0f);
}

void RunMasterTreantRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    // Counter [0] makes the change happen once. It loads counter [1] with 5 for the countdown
    // below and overwrites the slot's table, so the next attacks come from kKind82LateTable.
    if (alive && SkillUseCounters[0] == 0 && HpBelow(s, 0.5f)) {
        ShowNoticeBannerText("禍々しい気配が消え去った！？");
        SkillUseCounters[0] = 1;
        SkillUseCounters[1] = 5;
        CameraShakeTimer = 32;
        PlayBaseSound(BaseSoundId::Hama);
        for (int i = 0; i < kCycleEntries; ++i) e.attackTable[s][i] = kKind82LateTable[i];
    }
    // attackUsed must be 0, so one cycle takes one step, and the blocked value -1 takes none. The
    // banner is picked before the count drops: 5 shows banner 5, the last step shows banner 1, and
    // at 0 the shoves end.
    if (c.m == M::Attack && c.act == A::FifthNamed && AttackUsed(s) == 0 && SkillUseCounters[1] > 0) {
        e.attackUsed[s] = 1;
        const std::int32_t step = SkillUseCounters[1];
        if (step < static_cast<std::int32_t>(kCountdownBanners.size())) ShowNoticeBannerText(kCountdownBanners[step]);
        CameraShakeTimer = 32;
        SkillUseCounters[1] -= 1;
        KnockbackAngle = ShoveAngle(c.p);
        KnockbackSpeed = 80.0f;
        PlaySoundById(SoundId::Xwind);
        Particle(c, ParticleKind::Gust, 750.0f);
    }
}

void RunBuneRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    // Counter [0] at 1 arms this for a single hit reaction. A nonzero sealTimer halts
    // RunEnemyAttackCycle, and the -1 in attackUsed outlasts that function's reset, which clears
    // positive values only.
    if (c.m == M::HitReaction && SkillUseCounters[0] == 1) {
        SkillUseCounters[0] = 0;
        e.sealTimer[s] = 60;
        e.attackUsed[s] = static_cast<std::uint8_t>(-1);
    }
}

void RunGlasyaLabolasHeadRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    if (SkillUseCounters[0] == 0) {
        ShowNoticeBannerText("我にこの姿をとらせるとは");
        SkillUseCounters[0] = 1;
    }
    if (Every(4) && c.m != M::Lunge) SetEnemyMeshVisible(s, 1, 0);
    if (c.m == M::Lunge) {
        SetEnemyMeshVisible(s, 0, 0);
        if (c.t == 25) PlayBaseSound(BaseSoundId::Beemmiu);
        if (Every(2)) {
            // Sine and cosine get unequal factors, so the reach depends on the heading: at theta 0
            // the three hits lie 480, 640 and 320 units out along z, at 90 degrees 240, 480 and
            // 320 along x.
            const float sn = Sin(c.theta);
            const float cs = Cos(c.theta);
            const float offsets[3][2] = {{240.0f * sn, 480.0f * cs},
                                         {480.0f * sn, 640.0f * cs},
                                         {320.0f * sn, 320.0f * cs}};
            for (const auto& o : offsets)
                SpawnEnemyBullet(BulletRequest::Flash, c.p.x + o[0], c.p.y + 150.0f, c.p.z + o[1], ap, c.facing, -1);
        }
    }
    if (c.m == M::Move && alive && c.act == A::Strike && AttackUsed(s) == 0) Step(c, 80.0f, c.theta);
}

void RunBlackWormRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    if (c.m == M::Attack && c.t == 17) Particle(c, ParticleKind::SmallGust, 200.0f);
}

void RunAvatarOfBuneRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    if (c.m == M::Attack && c.t == 47) Particle(c, ParticleKind::SmallGust, 200.0f);
}

void RunAvatarOfAmonRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    if (c.m == M::Lunge && c.t == 14) {
        Particle(c, ParticleKind::SmallGust, 200.0f);
        PlaySoundById(SoundId::Xwind);
    }
}

void RunFafnirMareRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    if (c.m >= M::Attack && c.m <= M::Move) {
        const float above = c.p.y - PlayerFramePosition.y;
        // Holds a height band over the heroine: 700 units above and falling at -10 becomes a slow
        // -1, and 500 above becomes a climb at 8. A rise inside the band is left to run, as is any
        // speed above 800 units.
        if (above >= 600.0f && above <= 800.0f && c.vy < 0.0f) {
            c.vy = -1.0f;
            e.airborne[s] = 1;
        } else if (above < 600.0f) {
            c.vy = 8.0f;
            e.airborne[s] = 1;
        }
    }
    // In this area the enemy's life hangs on slot 0: once that slot is out of HP, this one is set
    // to 0 too.
    if (AreaIs(AreaId::UlvarenInnermost) && EnemySlots.hp[0] < 1) e.hp[s] = 0;
}

void RunStoneOgreOfIzuAreaRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    if (c.m == M::Leap && c.p.y < -240.0f) {
        e.airborne[s] = 1;
        c.vy = 80.0f;
        CameraShakeTimer = 32;
        Particle(c, ParticleKind::SmallWhirl, 200.0f);
        PlaySoundById(SoundId::Xwind);
    }
}

void RunGlasyaLabolasRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    if (c.m == M::Lunge && AttackUsed(s) == 1 && c.act == A::Strike) {
        // Timer values 10 to 49 make 40 steps of 60, 2400 units in all; 9 and 50 mark the two ends
        // with the sound and ring, and 9 alone adds the fan.
        if (c.t > 9 && c.t < 50) Step(c, 60.0f, c.theta);
        if (c.t == 50 || c.t == 9) {
            RequestSound(SoundId::Don);
            Particle(c, ParticleKind::SpinningRing, 0.0f);
            CameraShakeTimer = 32;
        }
        if (c.t == 9)
            Fan(c, EnemyKind::GlasyaLabolas, 1, 0);
    }
}

void RunGomoryRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    if (IsGomoryPhase(SkillUseCounters[0], GomoryPhase::WaitAfterMissedStrike)) Step(c, 40.0f, c.theta);
}

void RunMugenGomoryRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    if (alive) {
        if (c.act == A::HeavyStrike && c.t == 10) {
            ShowNoticeBannerText("扇風斬り");
            Particle(c, ParticleKind::Gust, 0.0f);
            CameraShakeTimer = 32;
            PlaySoundById(SoundId::Xwind);
            // Twelve double-damage hits ring the enemy 1280 units out, with the bursts 120 units
            // beyond them. i 0 stands on the -x side and i 3, at 90 degrees, on the +z side.
            for (int i = 0; i < 12; ++i) {
                const float a = 30.0f * static_cast<float>(i);
                SpawnEnemyBullet(BulletRequest::LongFlash, c.p.x - 1280.0f * Cos(a), c.p.y + 150.0f, c.p.z + 1280.0f * Sin(a),
                                 2 * ap, 30 * i, -1);
                SpawnParticle(ParticleKind::Burst, c.p.x - 1400.0f * Cos(a), c.p.y + 150.0f, c.p.z + 1400.0f * Sin(a));
            }
            if (c.vy == 0.0f) {
                c.vy = 48.0f;
                e.airborne[s] = 1;
            }
        }
        // During these two skills the fall is limited: a vy of -9 becomes -4, so the body stays up
        // longer.
        if ((IsEnemySkill(FieldEffect, S::GomoryBeamAnima) || IsEnemySkill(FieldEffect, S::GatheringPower)) && c.m == M::Attack && c.act == A::FirstNamed && c.vy < -4.0f) {
            c.vy = -4.0f;
            e.airborne[s] = 1;
        }
        // Has to stand before the RunDash test, which relies on the flag and heading set here.
        // With more than 1000 units of height between them and less than 9000 overall, the
        // twisting dash is chosen, and the 1 in counter [1] lets it start on this same call.
        if (c.m == M::Lunge && c.act == A::Strike && c.t == 54) {
            Particle(c, ParticleKind::SmallWhirl, 200.0f);
            PlaySoundById(SoundId::Xwind);
            if (DistanceToHeroine(c) < 9000.0f && FarAboveOrBelow(c)) {
                SkillUseCounters[1] = 1;
                ShowNoticeBannerText("超絶夢幻突進突き");
            } else {
                SkillUseCounters[1] = 0;
                ShowNoticeBannerText("突進突き");
            }
            e.dashAngle[s] = c.theta;
        }
        if (c.m == M::Attack && c.act == A::FirstNamed && IsEnemySkill(FieldEffect, S::LowEarthSlicer)) {
            // Written out in place of Step: x and z have different factors, so the sideways slip
            // is 120 to 160 units depending on the heading, and approachSpeed is not touched.
            c.p.x += 120.0f * Sin(c.theta + 90.0f);
            c.p.z += 160.0f * Cos(c.theta + 90.0f);
        }
        // A plain dash covers timer values 21 to 53, 33 steps of 200 or 6600 units. The flag
        // stretches it down to 6, without which RunDash would not reach its turn at 15.
        if (c.m == M::Lunge && c.act == A::Strike && ((c.t > 20 && c.t < 54) || (SkillUseCounters[1] == 1 && c.t > 5)))
            RunDash(c, ParticleKind::SmallWhirl);
    }
}

void RunSitriRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    if (alive) {
        if (c.m == M::Lunge && c.act == A::Strike && c.t == 54) {
            Particle(c, ParticleKind::Flare, 200.0f);
            PlaySoundById(SoundId::Xwind);
            // Unlike MugenGomory's choice this has no distance limit, and the level dash starts
            // with a hop at 25. Counter [1] also carries the circling offset, so either value
            // written here restarts the circle at 0 or 1.
            if (FarAboveOrBelow(c)) {
                SkillUseCounters[1] = 1;
            } else {
                SkillUseCounters[1] = 0;
                e.airborne[s] = 1;
                c.vy = 25.0f;
            }
            e.dashAngle[s] = c.theta;
        }
        if (c.m == M::Attack && c.act == A::FirstNamed && IsEnemySkill(FieldEffect, S::LowEarthSlicer)) {
            c.p.x += 120.0f * Sin(c.theta + 90.0f);
            c.p.z += 160.0f * Cos(c.theta + 90.0f);
        }
        if ((c.m == M::Move && c.act == A::None) || (c.m == M::Attack && IsEnemySkill(FieldEffect, S::TerrorBlizzard)))
            Step(c, -160.0f, c.theta + 90.0f + TakeCirclingOffset());
        if (IsEnemySkill(FieldEffect, S::TerrorBlizzard) && c.m == M::Attack && c.act == A::FirstNamed && c.vy < -4.0f) {
            c.vy = -4.0f;
            e.airborne[s] = 1;
        }
        if (c.m == M::Lunge && c.act == A::Strike && ((c.t > 20 && c.t < 54) || (SkillUseCounters[1] == 1 && c.t > 5)))
            RunDash(c, ParticleKind::Flare);
    }
}

void RunTokihaAndKagariTokiyomiHimeRows(Pattern& c, std::int32_t ap, bool alive, std::int32_t fc) {
    const int s = c.slot;
    EnemySlotArrays& e = EnemySlots;
    // Above half HP, Tokiha's Guard entry makes element 0 absorb (120). The value is rewritten on
    // each call and is 0 otherwise, for KagariTokiyomiHime too, so a value stored elsewhere does
    // not last. The aura appears just on the change from 0.
    if (IsKind(c, EnemyKind::Tokiha) && c.m >= M::Attack && !HpAtMost(s, 0.5f) && c.act == A::Guard) {
        if (e.affinity[s][0] == 0) Particle(c, ParticleKind::ChargingAura, 0.0f);
        e.affinity[s][0] = 120;
    } else {
        e.affinity[s][0] = 0;
    }
    if (IsKind(c, EnemyKind::KagariTokiyomiHime) && IsEnemySkill(FieldEffect, S::CenturiaImpact) && e.skillTimer[s] > 0 && e.skillTimer[s] < 61 &&
        e.pullTimer[s] == 0 && HpAtMost(s, 0.4f)) {
        if (DistanceToHeroine(c) >= 1000.0f)
            Step(c, 120.0f, c.theta);
        else
            Step(c, 120.0f, c.theta + 90.0f);
    }
    if ((IsEnemySkill(FieldEffect, S::WindAndSnowFan) || IsEnemySkill(FieldEffect, S::NarakuWisp)) && alive && c.m == M::Attack && (c.act == A::SecondNamed || c.act == A::FirstNamed) &&
        c.vy < -2.0f) {
        c.vy = -2.0f;
        e.airborne[s] = 1;
    }
    // Cuts the leap short once she is near: the timer jumps to 1 and the cycle to frame 90. The
    // test wants a frameCounter under 90, so this does not repeat until the counter starts over.
    // c.t keeps the old value for the rest of the call.
    if (IsKind(c, EnemyKind::Tokiha) && c.m == M::Leap && c.act == A::None && e.pullTimer[s] == 0 && DistanceToHeroine(c) < 1000.0f &&
        c.t < 40 && e.frameCounter[s] < 90) {
        e.motionTimer[s] = 1;
        e.frameCounter[s] = 90;
    }
    // KnockbackSpeed must be 0 so that a push still under way is not restarted on each call.
    // Beyond 800 units the enemy approaches; at 800 or nearer it shoves her off.
    if (IsKind(c, EnemyKind::KagariTokiyomiHime) && c.m == M::Move && c.act == A::None && e.pullTimer[s] == 0 && KnockbackSpeed == 0.0f) {
        if (DistanceToHeroine(c) > 800.0f) {
            Step(c, 120.0f, c.theta);
        } else {
            KnockbackAngle = ShoveAngle(c.p);
            KnockbackSpeed = 80.0f;
            RequestSound(BaseSoundId::TamaW);
            Particle(c, ParticleKind::SmallWhirl, 50.0f);
        }
    }
    const bool lunging = alive && c.m == M::Lunge && (c.act == A::Strike || c.act == A::HeavyStrike);
    // Each burst gets its own heading: the one taken at 58 serves timer values 35 to 47, 13 steps
    // or 1300 units, and the one taken at 24 serves the values below it.
    if (lunging && (c.t == 24 || c.t == 58)) {
        Particle(c, ParticleKind::SmallWhirl, 200.0f);
        RequestSound(BaseSoundId::Sya);
        SkillUseCounters[1] = 0;
        e.airborne[s] = 1;
        c.vy = 25.0f;
        e.dashAngle[s] = c.theta;
    }
    if (lunging && e.pullTimer[s] == 0 && (c.t < 24 || (c.t > 34 && c.t < 48))) {
        Step(c, 100.0f, e.dashAngle[s]);
        if (Every(3)) HitObject(c, BulletRequest::Flash, 150.0f, c.act == A::HeavyStrike ? 2 * ap : ap, c.facing);
    }
}

// The per-kind rows of the attack patterns. The values are read once, before any row runs.
void RunPatternRows(Pattern& c) {
    const int s = c.slot;
    const std::int32_t ap = EnemySlots.attackPower[s];
    const bool alive = EnemySlots.hp[s] > 0;
    const std::int32_t fc = EnemySlots.frameCounter[s];
    // The wary group (Banshee, Tokiha, GlasyaLabolasHead) moves before their own rows run.
    RunWaryGroup(c);
    // Banshee has no case because its whole pattern is in RunWaryGroup. Tokiha and
    // KagariTokiyomiHime share one function that tells them apart inside.
    switch (static_cast<EnemyKind>(c.kind)) {
        case EnemyKind::ElderSisterOfCrescent: RunElderSisterOfCrescentRows(c, ap, alive, fc); break;
        case EnemyKind::RidgeEndTile: RunRidgeEndTileRows(c, ap, alive, fc); break;
        case EnemyKind::BiggestMonsterBird: RunBiggestMonsterBirdRows(c, ap, alive, fc); break;
        case EnemyKind::BigRidgeEndTileOfZazezaZodozi: RunBigRidgeEndTileRows(c, ap, alive, fc); break;
        case EnemyKind::WanderedEvilSword: RunWanderedEvilSwordRows(c, ap, alive, fc); break;
        case EnemyKind::TimeCounter: RunTimeCounterRows(c, ap, alive, fc); break;
        case EnemyKind::IllusionOfGreenwich: RunIllusionOfGreenwichRows(c, ap, alive, fc); break;
        case EnemyKind::GoldenRipper: RunGoldenRipperRows(c, ap, alive, fc); break;
        case EnemyKind::Nightmare: RunNightmareRows(c, ap, alive, fc); break;
        case EnemyKind::MasterTreant: RunMasterTreantRows(c, ap, alive, fc); break;
        case EnemyKind::Bune: RunBuneRows(c, ap, alive, fc); break;
        case EnemyKind::GlasyaLabolasHead: RunGlasyaLabolasHeadRows(c, ap, alive, fc); break;
        case EnemyKind::BlackWorm: RunBlackWormRows(c, ap, alive, fc); break;
        case EnemyKind::AvatarOfBune: RunAvatarOfBuneRows(c, ap, alive, fc); break;
        case EnemyKind::AvatarOfAmon: RunAvatarOfAmonRows(c, ap, alive, fc); break;
        case EnemyKind::FafnirMare: RunFafnirMareRows(c, ap, alive, fc); break;
        case EnemyKind::StoneOgreOfIzuArea: RunStoneOgreOfIzuAreaRows(c, ap, alive, fc); break;
        case EnemyKind::GlasyaLabolas: RunGlasyaLabolasRows(c, ap, alive, fc); break;
        case EnemyKind::Gomory: RunGomoryRows(c, ap, alive, fc); break;
        case EnemyKind::MugenGomory: RunMugenGomoryRows(c, ap, alive, fc); break;
        case EnemyKind::Sitri: RunSitriRows(c, ap, alive, fc); break;
        case EnemyKind::Tokiha:
        case EnemyKind::KagariTokiyomiHime: RunTokihaAndKagariTokiyomiHimeRows(c, ap, alive, fc); break;
        default: break;
    }
}

}  // namespace

float HeadingToHeroine(float x, float z) {
    float radians = 0.0f;
    DirectionToAngle(PlayerFramePosition.x - x, PlayerFramePosition.z - z, radians);
    return radians * 180.0f / kPi - 90.0f;
}

void ChooseEnemyAttackSlot(int slot, int mode, int, float, float, float, float steps) {
    if (slot < 0 || slot >= kEnemySlotCount || mode != 1) return;
    const std::int8_t guarding = IsLiveMove(MeleeHitMode) ? 1 : 0;
    std::int32_t wanted = -1;
    // Rows are tried top down. At 2.5 steps with the heroine guarding, the first two fail on
    // distance and the third on guardTest, so the fourth gives code 3.
    for (const DistanceChoiceRow& row : kDistanceChoiceRows) {
        if (steps < row.minSteps) continue;
        if (row.guardTest >= 0 && row.guardTest != guarding) continue;
        wanted = row.wantedCode;
        break;
    }
    if (wanted < 0) return;
    // There is no break: when a code stands in the table twice the later entry wins, and when it
    // is not there attackIndex stays put.
    for (int i = 0; i < kCycleEntries; ++i)
        if (EnemySlots.attackTable[slot][i] == wanted) EnemySlots.attackIndex[slot] = static_cast<std::uint8_t>(i);
}

void RunEnemyAttackCycle(int slot, EnemyFrameLocals& frame) {
    if (slot < 0 || slot >= kEnemySlotCount) return;
    EnemySlotArrays& e = EnemySlots;
    // A sealed slot stands still altogether: neither its frame count nor its skill time moves.
    if (e.sealTimer[slot] != 0) return;
    e.frameCounter[slot] += 1;
    if (e.holdTimer[slot] > 0) {
        e.skillTimer[slot] = 0;
        if (e.namedAttackActive[slot] == 1) e.namedAttackActive[slot] = 0;
    }
    if (e.skillTimer[slot] > 0) {
        e.skillTimer[slot] -= 1;
        // Holding the count at the limit keeps the cycle from turning during a skill. On the call
        // that brings skillTimer from 1 to 0 the count is still capped, so the next entry comes
        // one call later at the earliest.
        if (e.frameCounter[slot] > kLastAttackCycleFrame) e.frameCounter[slot] = kLastAttackCycleFrame;
    }
    if (e.frameCounter[slot] <= kLastAttackCycleFrame || e.skillTimer[slot] != 0) return;

    e.frameCounter[slot] = 0;
    e.namedAttackActive[slot] = 0;
    e.sealedThisCycle[slot] = 0;
    // Positive marks are cleared for the new cycle; -1 is kept, so a blocked attack stays blocked.
    if (AttackUsed(slot) > 0) e.attackUsed[slot] = 0;
    if (e.attackMode[slot] == 0) {
        const bool locked = LockOnTarget == slot;
        std::int32_t index = static_cast<std::int32_t>(e.attackIndex[slot]) + 1;
        if (locked) e.drawValue[0] = kWheelStep;
        // index already holds the next entry, so taking off 2 makes one step back: from entry 3, 4
        // becomes 2. The wraps below cover both ends, 5 to 0 and -1 to 4.
        if (frame.cards.card49 >= 0) {
            index -= 2;
            if (locked) e.drawValue[0] = -kWheelStep;
        }
        if (index > kCycleEntries - 1) index = 0;
        if (index < 0) index = kCycleEntries - 1;
        e.attackIndex[slot] = static_cast<std::uint8_t>(index);
    } else if (e.attackMode[slot] == 1) {
        float steps = 0.0f;
        const Vec3& p = frame.position;
        Distance3DScaled(PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z, p.x, p.y,
                         p.z, steps);
        ChooseEnemyAttackSlot(slot, 1, frame.motionState, p.x, p.y, p.z, steps);
    }
}

void RunEnemyAttackPattern(int slot, std::int32_t attackIndex, float x, float y, float z,
                           std::int32_t motionState, float verticalSpeed,
                           std::int32_t* outMotionState, float* outVerticalSpeed, float* outX,
                           float* outY, float* outZ) {
    Pattern c{slot, 0, static_cast<EnemyActionCode>(-1), attackIndex, static_cast<EnemyMotionState>(motionState),
              0, 0.0f, Vec3{x, y, z}, verticalSpeed, 0};
    // An empty or out-of-range slot skips the rows, and the outputs then return the incoming
    // position and speed.
    if (SlotIn(slot, kEnemySlotCount) && EnemySlots.kind[slot] > 0) {
        const EnemySlotArrays& e = EnemySlots;
        c.kind = e.kind[slot];
        if (attackIndex >= 0 && attackIndex < static_cast<std::int32_t>(e.attackTable[slot].size()))
            c.act = static_cast<EnemyActionCode>(e.attackTable[slot][static_cast<std::size_t>(attackIndex)]);
        c.t = e.motionTimer[slot];
        c.theta = HeadingToHeroine(x, z);
        c.facing = static_cast<std::int32_t>(e.angle[slot]) + 90;
        RunPatternRows(c);
    }
    // Motion state and height go back as they came in: the rows leave p.y alone and act on height
    // through vy. Each output pointer may be null.
    if (outMotionState != nullptr) *outMotionState = motionState;
    if (outVerticalSpeed != nullptr) *outVerticalSpeed = c.vy;
    if (outX != nullptr) *outX = c.p.x;
    if (outY != nullptr) *outY = y;
    if (outZ != nullptr) *outZ = c.p.z;
}
