// The attack phases of the bosses and large enemies.
#include "combat/boss_phases.h"

#include <cmath>

#include "combat/attack_scheduling.h"
#include "combat/boss_phases_table.h"
#include "combat/boss_skills.h"
#include "combat/combat_state.h"
#include "combat/enemy_hits.h"
#include "combat/enemy_motion.h"
#include "combat/enemy_skill_ids.h"
#include "combat/enemy_slots.h"
#include "combat/enemy_spawning.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "core/text_drawing.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "story/lookup_result.h"
#include "story/story_state.h"

namespace {

using A = EnemyActionCode;
using M = EnemyMotionState;
using S = EnemySkillId;

// What every rule of one call reads.
struct BossCall {
    // The struct is built once per call. frame is a reference, so position, speed and motion state
    // written through a const BossCall still reach the caller, while act, m and fc are copies that
    // do not follow a table rewrite or motion change made later in the same call.
    int slot;
    EnemyFrameLocals& frame;
    EnemyActionCode act;  // the current attack-table entry
    EnemyMotionState m;
    std::int32_t fc;     // frameCounter
    std::int32_t framePhase;  // FramePhase, 0 to 59
    bool hard;
};

// Counts on the shared 0 to 59 clock, not on the slot's own frame counter, so the first volley
// after a start can come up to n - 1 frames late. The spacing stays even across the wrap because
// the n values used here (3, 5, 6, 12, 15) all divide 60.
bool Every(const BossCall& c, int n) { return c.framePhase % n == 0; }

// attackUsed holds -1 (the blocked value) as 255.
std::int32_t AttackUsed(int slot) {
    // The signed cast turns the stored 255 back into -1, so callers can tell blocked (-1), free
    // (0) and used (1) apart with plain comparisons.
    return static_cast<std::int8_t>(EnemySlots.attackUsed[slot]);
}
void SetAttackUsed(int slot, std::int32_t v) {
    EnemySlots.attackUsed[slot] = static_cast<std::uint8_t>(static_cast<std::int8_t>(v));
}

// A slot without a positive maximum gives 0, which avoids the division but also counts as below
// every HP threshold; a rule that needs a living enemy has to test hp itself.
float HpRatio(int slot) {
    const std::int32_t maxHp = EnemySlots.maxHp[slot];
    if (maxHp <= 0) return 0.0f;
    return static_cast<float>(EnemySlots.hp[slot]) / static_cast<float>(maxHp);
}

// HP thresholds in whole numbers: 100 × HP against percent × maximum HP.
std::int64_t HpTimes100(int slot) { return 100 * static_cast<std::int64_t>(EnemySlots.hp[slot]); }
// Widening before the multiplication keeps the product out of 32-bit overflow, and whole numbers
// keep the boundary exact: with 1000 maximum HP and 30 percent, 299 HP gives 29900 < 30000, while
// 300 HP gives 30000 and is not below.
std::int64_t MaxHpTimes(int slot, std::int32_t percent) {
    return static_cast<std::int64_t>(EnemySlots.maxHp[slot]) * percent;
}

// Replaces the entries in place and leaves attackIndex alone. The running call has already copied
// its entry into act, so the new table is first read on the slot's next call. A row of attackTable
// must be at least as long as the table given.
void RewriteTable(int slot, const BossAttackTable& table) {
    for (std::size_t i = 0; i < table.size(); ++i) EnemySlots.attackTable[slot][i] = table[i];
}

// The slot here is an index into RandomSlots, not an enemy slot. The callers in this namespace all
// pass 0, so each roll overwrites the previous one and the result has to be used or copied before
// the next.
std::int32_t Roll(int mode, int slot) {
    RollRandomValue(mode, slot);
    return RandomSlots[static_cast<std::size_t>(slot)];
}

// Starts from the working position in the frame, not the stored slot position, so a move made
// earlier in the call already counts. Phases call it again on each frame for as long as their
// skill is held.
void RunSkill(const BossCall& c, std::int32_t id, float rise) {
    const Vec3& p = c.frame.position;
    ExecuteEnemySkill(c.slot, id, p.x, p.y + rise, p.z,
                      static_cast<std::int32_t>(EnemySlots.angle[c.slot]) + 90);
}
void RunSkill(const BossCall& c, EnemySkillId id, float rise) { RunSkill(c, EnemySkillNumber(id), rise); }

// A bullet of the slot's own volleys: from the working position raised by `rise`.
void Bullet(const BossCall& c, BulletRequest type, float rise, std::int32_t damage,
            std::int32_t angle, std::int32_t attackType) {
    const Vec3& p = c.frame.position;
    SpawnEnemyBullet(type, p.x, p.y + rise, p.z, damage, angle, attackType);
}

// Fan `part` of `kind`'s volleys from the working position.
void Fan(const BossCall& c, EnemyKind kind, std::int32_t part, std::int32_t angle) {
    const Vec3& p = c.frame.position;
    SpawnKindFan(kind, part, p.x, p.y, p.z, angle);
}

// The motion is written both to the slot and to the frame's own copy, because code that reads the
// frame later in the step would otherwise still see the old motion. c.m keeps its old value for
// the rest of the call.
void StartHitReaction(const BossCall& c) {
    const int s = c.slot;
    EnemySlots.holdTimer[s] = MotionLength(s, M::HitReaction);
    SetEnemyMotion(M::HitReaction, s);
    c.frame.motionState = EnemyMotionNumber(M::HitReaction);
    EnemySlots.motionTimer[s] = 0;
    FinishAnimBlend(s);
}

// CheckSealCard with the queue position of card 47; mode 0 also breaks the attack off.
bool Seal(const BossCall& c, int mode) {
    // With mode 1 the attack goes on and the caller weakens it if it wants to. With mode 0 a seal
    // clears namedAttackActive, which must therefore happen after Start has set it. attackUsed is
    // not touched here, so a caller that wants the attack blocked sets -1 itself.
    std::int32_t sealed = 0;
    CheckSealCard(c.slot, c.frame.cards.card47, mode, &sealed);
    if (sealed != 0 && mode == 0) {
        EnemySlots.skillTimer[c.slot] = 0;
        EnemySlots.namedAttackActive[c.slot] = 0;
        StartHitReaction(c);
    }
    return sealed != 0;
}

// A start: the frame where fc is `at` and attackUsed is 0.
bool Start(const BossCall& c, std::int32_t at, std::int32_t active) {
    // The frame is compared for equality, so the rule has to be reached on exactly that frame. A
    // blocked (-1) or already used (1) attack does not start, and setting attackUsed to 1 keeps
    // the banner and sounds that follow to one showing.
    if (c.fc != at || AttackUsed(c.slot) != 0) return false;
    SetAttackUsed(c.slot, 1);
    EnemySlots.namedAttackActive[c.slot] = active;
    return true;
}

// Read after Start and Seal in the same frame: a mode 0 seal on the starting frame already stops
// the first volley.
bool Active(const BossCall& c) { return EnemySlots.namedAttackActive[c.slot] > 0; }

// FieldEffect is a single value shared by all slots. Phases test it for 0 before beginning a skill
// so that a running one is not replaced; setting the timer together with the id keeps a new skill
// from inheriting the last one's time.
void BeginFieldEffect(std::int32_t id, std::int32_t timer) {
    FieldEffect = id;
    FieldEffectTimer = timer;
}
void BeginFieldEffect(EnemySkillId id, std::int32_t timer) { BeginFieldEffect(EnemySkillNumber(id), timer); }

// Whether FieldEffect holds a skill from lo to hi.
bool FieldIn(EnemySkillId lo, EnemySkillId hi) {
    // Both ends are included and the test relies on the numeric order of the skill ids. An id that
    // a phase begins must lie inside the range it tests, or the phase would hold the skill without
    // running it.
    return FieldEffect >= EnemySkillNumber(lo) && FieldEffect <= EnemySkillNumber(hi);
}

// The heroine's distance in 250-unit steps from the slot's stored position.
float HeroineSteps(int slot) {
    // Measures from the stored slot position, not from the working position in the frame, so
    // movement made so far in this step is not counted. A result of 5 stands for 1250 units.
    float d = 0.0f;
    Distance3DScaled(PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z,
                     EnemySlots.x[slot], EnemySlots.y[slot], EnemySlots.z[slot], d);
    return d;
}

void RunUnnamed78Phases(const BossCall& c) {
    const int s = c.slot;
    // The choice is a chain in which later matches overwrite earlier ones, so the order of the
    // tests matters. With 600 HP at 12 steps it passes IceAndFireDance, WindFan and FireWheel and
    // ends at NarakuWisp; with 400 HP at 3 steps it stays at NemuneDetonation with timer -30. The
    // HP limits are absolute points, not shares of the maximum.
    if (c.m == M::Attack && c.act == A::FirstNamed && FieldEffect == 0) {
        const float d = HeroineSteps(s);
        const std::int32_t hp = EnemySlots.hp[s];
        EnemySkillId id = S::NemuneDetonation;
        std::int32_t timer = -30;
        if (d >= 5.0f) id = S::IceAndFireDance, timer = -60;
        if (hp > 499) {
            id = S::WindFan, timer = 0;
            if (d >= 5.0f && d <= 15.0f) id = S::FireWheel, timer = -30;
            if (hp <= 750 && d >= 10.0f) id = S::NarakuWisp, timer = 0;
        }
        // Stands outside the block for more than 499 HP, so it serves the weak state alone: 200 HP
        // at 20 steps gives NarakuWisp, while 300 HP at the same distance keeps IceAndFireDance.
        if (hp <= 250 && d >= 15.0f) id = S::NarakuWisp, timer = 0;
        BeginFieldEffect(id, timer);
    }
    // Not tied to the attack motion: a skill begun above runs in the same frame and goes on after
    // the motion changes, until the field lets it go.
    if (FieldIn(S::NemuneDetonation, S::KagariFuda)) RunSkill(c, FieldEffect, 200.0f);
}

void RunMasterTreantPhases(const BossCall& c) {
    const int s = c.slot;
    if (c.m != M::Attack) return;
    const Vec3& p = c.frame.position;
    // Entries choose the attack, and for the second and fifth named ones a skill counter chooses
    // the variant. This function only reads those counters; it does not advance them.
    if (c.act == A::FirstNamed) {
        if (Start(c, 5, 2)) {
            ShowNoticeBannerText("　　　百年舞落ち葉　　　");
            PlayBaseSound(BaseSoundId::Hama);
            CameraShakeTimer = 32;
        }
        if (Active(c) && c.fc >= 5 && Every(c, 5)) {
            Fan(c, EnemyKind::MasterTreant, 0, 0);
            Fan(c, EnemyKind::MasterTreant, 1, 0);
            PlayBaseSound(BaseSoundId::TamaW);
        }
    } else if (c.act == A::SecondNamed && SkillUseCounters[0] == 0) {
        if (Start(c, 5, 2)) {
            ShowNoticeBannerText("　精密射撃　氷結弾　　");
            SpawnParticle(ParticleKind::WarningSigil, PlayerFramePosition.x, PlayerFramePosition.y + 4.0f,
                          PlayerFramePosition.z);
            PlayBaseSound(BaseSoundId::TamaW);
            // Must follow Start: sealing in mode 0 clears the active value Start has just set, so
            // none of the volleys from frame 30 on are fired.
            Seal(c, 0);
        }
        if (Active(c) && c.fc >= 30 && Every(c, 5)) {
            Fan(c, EnemyKind::MasterTreant, 2, 0);
            PlayBaseSound(BaseSoundId::TamaI);
        }
    } else if (c.act == A::SecondNamed && SkillUseCounters[0] == 1) {
        if (Start(c, 5, 2)) {
            ShowNoticeBannerText("　　ダーく　ざッパー　　");
            SpawnParticle(ParticleKind::WarpSigil, p.x, p.y + 4.0f, p.z);
            PlayBaseSound(BaseSoundId::MagicCard);
            // Mode 1 lets the attack continue; the seal shows below as fewer volleys instead of a
            // broken-off attack.
            Seal(c, 1);
        }
        const bool sealed = EnemySlots.sealedThisCycle[s] != 0;
        // Unsealed, the ring is fired at frames 25, 30 and 35, which makes 36 bullets; sealed,
        // only the one at frame 30 remains, with 12. Exact frames are used here instead of the
        // shared clock, so the count does not depend on when the attack began.
        if (Active(c) && (c.fc == 30 || (!sealed && (c.fc == 25 || c.fc == 35)))) {
            PlaySoundById(SoundId::Mgunmiu);
            for (int i = 0; i < 12; ++i) {
                // Rolled anew for each bullet, so one ring can mix both attack types. The bullets
                // lie 30 degrees apart, from 0 to 330.
                const std::int32_t type = Roll(32, 0) < 8 ? 0 : 7;
                Bullet(c, BulletRequest::Homing, 2000.0f, c.hard ? 10 : 2, 30 * i, type);
            }
        }
    } else if (c.act == A::FifthNamed && SkillUseCounters[1] == 0) {
        RunSkill(c, S::YggdraBeam, 0.0f);
    }
}

void RunGakutoHatsushimaPhases(const BossCall& c) {
    if (c.m == M::Attack && c.act == A::FirstNamed && FieldEffect == 0) {
        // The shared clock serves as the coin toss: the first half of its 60 frames gives
        // IceCrash, the second half FireBowl.
        BeginFieldEffect(c.framePhase < 30 ? S::IceCrash : S::FireBowl, 0);
    }
    if (c.m == M::Attack && c.act == A::ThirdNamed && FieldEffect == 0) {
        // Slot 2 is tested first, so with both helper slots empty the dryad is called before the
        // gel. Undine needs one gel and one dryad, in either order; with any other pair in the two
        // slots no summoning begins and the field stays free.
        const std::int32_t k1 = EnemySlots.kind[1], k2 = EnemySlots.kind[2];
        if (k2 == 0) {
            BeginFieldEffect(S::SummonLittleDryad, 0);
            ShowNoticeBannerText("　プチドリアード召喚　");
        } else if (k1 == 0) {
            BeginFieldEffect(S::SummonGreenGel, 0);
            ShowNoticeBannerText("　グリーンゲル召喚　");
        } else if ((IsEnemyKind(k1, EnemyKind::GreenGel) && IsEnemyKind(k2, EnemyKind::LittleDryad)) ||
                   (IsEnemyKind(k1, EnemyKind::LittleDryad) && IsEnemyKind(k2, EnemyKind::GreenGel))) {
            BeginFieldEffect(S::SummonUndine, 0);
            ShowNoticeBannerText("２体生贄にウンディーネ召喚");
        }
    }
    if (FieldIn(S::SummonGreenGel, S::SummonUndine) || FieldIn(S::FireBowl, S::IceCrash)) RunSkill(c, FieldEffect, 0.0f);
}

void RunNagiPhases(const BossCall& c) {
    const int s = c.slot;
    if (c.m == M::Attack && c.act == A::FirstNamed && FieldEffect == 0) {
        // Exactly half of the HP already counts as the weaker state and gives TornadoWheel.
        BeginFieldEffect(HpRatio(s) > 0.5f ? S::WindPressure : S::TornadoWheel, 0);
    }
    if (FieldIn(S::WindPressure, S::TornadoWheel)) RunSkill(c, FieldEffect, 250.0f);

    // Saved before the jump below, so the work position holds where the boss stood before it
    // moved. The skill above has also run from that place.
    EnemyWorkPosition = c.frame.position;
    // A request of 5 is cleared as it is served, so the boss is moved above the heroine once per
    // request and not on every following frame.
    if (SkillUseCounters[2] == 5) {
        SkillUseCounters[2] = 0;
        c.frame.position = Vec3{PlayerFramePosition.x, PlayerFramePosition.y + 500.0f,
                                PlayerFramePosition.z};
    }
    const std::int32_t hp = EnemySlots.hp[s];
    // The clock test allows one attempt in 60 frames. hp is tested apart from the ratio because a
    // slot with no HP left would also be below 0.3. A skill begun further up in this frame fills
    // the field and puts the attempt off.
    if (hp > 0 && HpRatio(s) < 0.3f && c.framePhase == 30 && ArousalActive != 0 && PlayerHp > 0 &&
        FieldEffect == 0) {
        ShowNoticeBannerText("　　２Ｇフィールド　　");
        BeginFieldEffect(S::TwoGField, 0);
        CameraShakeTimer = 32;
        PlaySoundById(SoundId::Xwind);
        SpawnParticle(ParticleKind::Whirl, PlayerFramePosition.x, PlayerFramePosition.y + 200.0f,
                      PlayerFramePosition.z);
    }
    // Waiting for the banner timer keeps the text from being started again on every frame of the
    // counterattack.
    if (IsEnemySkill(FieldEffect, S::CounterGravity) && BannerTimer == 0) ShowCentreBanner("　　反撃　重力操作　　");
    // Counter [0] is a latch that makes the change of table happen once, as soon as slot 1 is
    // empty or the HP falls below 80 %.
    if (SkillUseCounters[0] == 0 && (EnemySlots.kind[1] == 0 || HpRatio(s) < 0.8f)) {
        SkillUseCounters[0] = 1;
        ShowNoticeBannerText("ほう？　やるやないか！");
        RewriteTable(s, kNagiRousedTable);
    }
}

// Entry 5 in a free cycle starts the heat beam (skill 36), which seals the cycle if card 47
// is pasted; the beam runs from 1200 above while the field holds it.
void RunBuneHeatBeam(const BossCall& c) {
    // The attackUsed test also keeps the beam away while the high-speed run has the attack marked
    // as used or its end has blocked it with -1.
    if (c.m == M::Attack && c.act == A::FirstNamed && FieldEffect == 0 && AttackUsed(c.slot) == 0) {
        BeginFieldEffect(S::HeatBeam, 0);
        Seal(c, 1);
    }
    if (IsEnemySkill(FieldEffect, S::HeatBeam)) RunSkill(c, S::HeatBeam, 1200.0f);
}

// Entry 6 before the high-speed run: the thunder wall, from frame 20 a dropping spiral every
// third frame phase (every twelfth when sealed); in hard mode one every frame of twice the damage,
// none when sealed.
void RunBuneThunderWall(const BossCall& c) {
    if (Start(c, 5, 2)) {
        ShowNoticeBannerText("　　サンダーウォール　　");
        SpawnParticle(ParticleKind::WarningSigil, c.frame.position.x, c.frame.position.y, c.frame.position.z);
        PlayBaseSound(BaseSoundId::MagicCard);
        Seal(c, 1);
    }
    if (!Active(c) || c.fc < 20) return;
    const bool isSealed = EnemySlots.sealedThisCycle[c.slot] != 0;
    // Over the 60 frames of the clock this gives 20 spirals, or 5 when sealed. The hard branch
    // fires 60 in the same time and so asks for its sound on every third phase only.
    if (!c.hard && Every(c, isSealed ? 12 : 3)) {
        RequestSound(BaseSoundId::Tama1b);
        Fan(c, EnemyKind::Bune, 0, Roll(32, 0));
    } else if (c.hard && !isSealed) {
        Fan(c, EnemyKind::Bune, 0, Roll(32, 0));
        if (Every(c, 3)) RequestSound(BaseSoundId::Tama1b);
    }
}

// Entry 6 once the high-speed run has begun: from frame 20 an aimed bullet from 1200 above
// every third frame phase.
void RunBuneAimedThunder(const BossCall& c) {
    if (Start(c, 20, 1)) ShowNoticeBannerText("　　これはどうかしら？　");
    // Has no frame test of its own because Start sets the attack active at frame 20; the thunder
    // wall starts at frame 5 and has to hold its volleys back itself.
    if (Active(c) && Every(c, 3)) {
        RequestSound(BaseSoundId::Tama1b);
        Fan(c, EnemyKind::Bune, 1, Roll(32, 0));
    }
}

// While a helper's slot (1 or 2) is free: the friend (skill 80) between 40 % and 60 % of the
// HP, the avatar (skill 81) between 60 % and 90 %.
void CallBuneHelpers(const BossCall& c, float hpRatio) {
    // One free slot is enough to go on. The ranges meet without overlap: exactly 60 % calls the
    // avatar, and below 40 % neither is called, which leaves that range to the high-speed run.
    if (EnemySlots.kind[1] != 0 && EnemySlots.kind[2] != 0) return;
    if (hpRatio >= 0.4f && hpRatio < 0.6f) RunSkill(c, S::FriendSummon, 0.0f);
    else if (hpRatio >= 0.6f && hpRatio < 0.9f) RunSkill(c, S::AvatarSummon, 0.0f);
}

// Counter 0 at 1 runs the high-speed circle from angle 1 (counter 1) with no turns yet
// (counter 2), and blocks the cycle's attack.
void StartBuneHighSpeedRun(const BossCall& c) {
    // RunBunePhases tests this counter again after the call, so the first lap step follows in the
    // same frame and the first position is at angle 1 + 5 = 6. Marking the attack as used keeps
    // the heat beam and both entry 6 attacks from starting meanwhile.
    SkillUseCounters[0] = 1;
    SkillUseCounters[2] = 0;
    SkillUseCounters[1] = 1;
    const Vec3& p = c.frame.position;
    SpawnParticle(ParticleKind::Whirl, p.x, p.y + 250.0f, p.z);
    PlaySoundById(SoundId::Xwind);
    SetAttackUsed(c.slot, 1);
    ShowNoticeBannerTexts("　　　高速移動　　　　", "High speed movement");
}

// Entry 7 while standing, before the run: the helpers, and below 40 % the run.
void RunBuneStandingCalls(const BossCall& c) {
    const float r = HpRatio(c.slot);
    CallBuneHelpers(c, r);
    // A positive attackUsed holds the run back; both 0 and -1 let it start.
    if (r < 0.4f && AttackUsed(c.slot) <= 0) StartBuneHighSpeedRun(c);
}

// One frame of the run: 5 degrees round a circle of 3500 about the origin, leaving a
// flash of the attack power; every full turn a pasted card 47 ends it, and so does a fourth
// turn, with a small whirl.
void RunBuneHighSpeedLap(const BossCall& c) {
    const int s = c.slot;
    // A turn takes 72 frames: from 1 the angle climbs to 356, and the next step gives 361, which
    // wraps to 1 and counts the turn. Four turns make 288 frames.
    SkillUseCounters[1] += 5;
    if (SkillUseCounters[1] > 359) {
        SkillUseCounters[1] -= 360;
        SkillUseCounters[2] += 1;
        // The card is tested at the end of a turn, not in between. Sealing ends the run but does
        // not leave the function, so this frame still places the boss on the circle and leaves one
        // last flash.
        if (Seal(c, 0)) {
            SkillUseCounters[0] = 0;
            SetAttackUsed(s, -1);
        }
    }
    if (SkillUseCounters[2] > 3) {
        SkillUseCounters[0] = 0;
        SetAttackUsed(s, -1);
        SpawnParticle(ParticleKind::SmallWhirl, c.frame.position.x, c.frame.position.y + 50.0f, c.frame.position.z);
    }
    const float a = static_cast<float>(SkillUseCounters[1]) * kDegToRad;
    // Height is left as it is; x and z are written afresh from the angle, so other horizontal
    // movement in this step is discarded.
    c.frame.position.x = 3500.0f * std::cos(a);
    c.frame.position.z = 3500.0f * std::sin(a);
    Bullet(c, BulletRequest::StandingFlash, 50.0f, EnemySlots.attackPower[s],
           static_cast<std::int32_t>(EnemySlots.angle[s]) + 90, -1);
}

void RunBunePhases(const BossCall& c) {
    RunBuneHeatBeam(c);
    if (c.m == M::Attack && c.act == A::SecondNamed) {
        if (SkillUseCounters[0] == 0) RunBuneThunderWall(c);
        else if (SkillUseCounters[0] == 1) RunBuneAimedThunder(c);
    }
    // Comes before the lap so that a run begun here moves at once. The lap itself depends on
    // counter [0] alone and goes on through whatever entry or motion the cycle reaches.
    if (c.act == A::ThirdNamed && c.m == M::Move && SkillUseCounters[0] == 0) RunBuneStandingCalls(c);
    if (SkillUseCounters[0] == 1) RunBuneHighSpeedLap(c);
}

void RunDarkHatsushimaPhases(const BossCall& c) {
    const int s = c.slot;
    if (c.m == M::Attack && FieldEffect == 0 && (c.act == A::FirstNamed || c.act == A::SecondNamed)) {
        BeginFieldEffect(c.act == A::FirstNamed ? S::Impact : S::FireBlast, 0);
    }
    if (FieldIn(S::Impact, S::FireBlast)) RunSkill(c, FieldEffect, 0.0f);

    const float r = HpRatio(s);
    const Vec3& p = c.frame.position;
    // Counter [0] moves from 0 to 1 to 2, so each summoning happens once. The second rule reads it
    // afresh below: if the HP falls under 30 % before the first summoning, both take place in the
    // same frame.
    if (r < 0.9f && SkillUseCounters[0] == 0 && c.m == M::Move) {
        SkillUseCounters[0] = 1;
        ShowCentreBanner("　三日月姉様を召喚　");
        CameraShakeTimer = 32;
        PlayBaseSound(BaseSoundId::MagicCard);
        SpawnEnemy(EnemyKindNumber(EnemyKind::ElderSisterOfCrescent), -1500.0f, 0.0f, 2500.0f, 180);
        SpawnParticle(ParticleKind::WarpSigil, -1500.0f, 0.0f, 2500.0f);
        SpawnParticle(ParticleKind::WarpSigil, p.x, p.y, p.z);
    }
    // With the debug overlay on, the second summoning needs no HP loss. Taken from counter 0, it
    // sets 2 directly and the summoning of the elder sister is passed over.
    const bool overlay = DebugOverlayMode != 0 && SkillUseCounters[0] < 2;
    if (c.m == M::Move && ((r < 0.3f && SkillUseCounters[0] == 1) || overlay)) {
        SkillUseCounters[0] = 2;
        EnemySlots.sealTimer[s] = 240;
        ShowCentreBanner("　邪悪な何かが現れた！　");
        CameraShakeTimer = 32;
        PlaySoundById(SoundId::Xwind);
        for (float x : {-1500.0f, 1500.0f}) {
            SpawnEnemy(EnemyKindNumber(EnemyKind::AvatarOfAmon), x, 0.0f, 2500.0f, 180);
            SpawnParticle(ParticleKind::SmallGust, x, 200.0f, 2500.0f);
        }
    }
}

// Kind 88: counter [0] is its phase, [1] the phase's timer, [2] the sweep of its lunge. Its
// strike in the front of the hall (z below 5000) is started by the melee start of the attack
// step; the phases below carry it to the back of the hall and down again.
std::int32_t& GomoryPhaseCounter() { return SkillUseCounters[0]; }
std::int32_t& GomoryTimer() { return SkillUseCounters[1]; }

// Phase and timer are set together because all phases share the one timer; a phase entered without
// its own value would go on with the remainder of the last.
void EnterGomoryPhase(GomoryPhase phase, std::int32_t timer) {
    GomoryPhaseCounter() = GomoryPhaseNumber(phase);
    GomoryTimer() = timer;
}

void ChangeGomorySymbol(int slot, const BossAttackTable& table) {
    RewriteTable(slot, table);
    RequestSound(BaseSoundId::Reonn2);
    ShowNoticeBannerText("シンボルチェンジ最適化");
}

void ChooseGomorySkill(const BossCall& c) {
    const std::int32_t phase = GomoryPhaseCounter();
    if (c.m == M::Attack && FieldEffect == 0 && (c.act == A::FirstNamed || c.act == A::SecondNamed)) {
        // The roll is added to the id's number, so the skills that may be chosen must be numbered
        // directly after TerrorBlizzard and HomingDarkZapper.
        std::int32_t id = EnemySkillNumber(c.act == A::FirstNamed ? S::TerrorBlizzard : S::HomingDarkZapper) + Roll(1, 0);
        // Far back in the hall on the way down, the beam replaces either choice. It is also left
        // out of the seal test below.
        if ((IsGomoryPhase(phase, GomoryPhase::TurnForTheWayDown) || IsGomoryPhase(phase, GomoryPhase::ComeDown)) && c.frame.position.z > 5000.0f) id = EnemySkillNumber(S::GomoryBeamAnima);
        BeginFieldEffect(id, 0);
        if (!IsEnemySkill(id, S::GomoryBeamAnima) && AttackUsed(c.slot) == 0) Seal(c, 1);
    }
    if (c.m == M::Attack && c.act == A::ThirdNamed && FieldEffect == 0) BeginFieldEffect(S::FafnirBitSystem, 0);
}

// The beam sweep of the lunge.
void SweepGomoryBeam(const BossCall& c) {
    // Only counts down a sweep that was requested elsewhere through counter [2]. At 1 it drops to
    // 0, resets the mesh and still runs the beam for a last frame; leaving the lunge motion ends
    // it early in the same way.
    std::int32_t& sweep = SkillUseCounters[2];
    if (sweep <= 0) return;
    --sweep;
    if (sweep < 1 || c.m != M::Lunge) {
        SetEnemyMeshVisible(c.slot, 1, 6);
        sweep = 0;
    }
    RunSkill(c, S::GomoryBeam, 50.0f);
}

// Phase 0 at the end of its countdown, above 30% HP: a new countdown, a roll for the move to
// the back of the hall and a chance of an optimised table.
void RestAndRollGomory(const BossCall& c) {
    const int s = c.slot;
    std::int32_t& timer = GomoryTimer();
    if (timer > 0) --timer;
    // Below 30 % the timer is left at 0 rather than restarted, so that OptimiseGomoryFinally, next
    // in the frame, finds the countdown finished. Exactly 30 % still belongs to this rule, as that
    // function turns it away.
    if (timer > 0 || HpTimes100(s) < MaxHpTimes(s, 30)) return;
    timer = 575;
    const std::int32_t r = Roll(32, 0);
    // The two outcomes exclude each other. Above 19 the phase changes and its timer 10 replaces
    // the 575 just set; below 4 the table changes at any HP here; 4 to 9 change it below 60 %
    // only; 10 to 19 bring just the new countdown.
    if (r > 19) EnterGomoryPhase(GomoryPhase::ChangeEntry, 10);
    if (r < 4 || (r < 10 && HpTimes100(s) < MaxHpTimes(s, 60))) ChangeGomorySymbol(s, kGomoryOptimisedTable);
}

// Phase 0 below 30% HP takes its final table once.
void OptimiseGomoryFinally(const BossCall& c) {
    const int s = c.slot;
    // The first entry serves as the mark of the final table, which makes the change happen once.
    // That entry must therefore differ from the first entry of the other tables this boss can
    // hold.
    if (GomoryTimer() > 0 || HpTimes100(s) >= MaxHpTimes(s, 30) || EnemySlots.attackTable[s][0] == kGomoryFinalTable[0]) return;
    GomoryTimer() = 255;
    RequestSound(BaseSoundId::Reonn2);
    RewriteTable(s, kGomoryFinalTable);
    ShowNoticeBannerText("　　シンボル最終最適化　");
}

// Phase 0 at the back of the hall jumps and comes down (phase 4).
void JumpFromTheBackOfTheHall(const BossCall& c) {
    // Reached only if the two rest rules before it have kept phase 0. The speed and the airborne
    // flag are set as a pair, and ComeDownTheHall follows in the same frame with its first step.
    if (c.frame.position.z <= 4000.0f) return;
    c.frame.verticalSpeed = 80.0f;
    EnemySlots.airborne[c.slot] = 1;
    EnterGomoryPhase(GomoryPhase::ComeDown, 10);
}

// Phase 11: the wait after a missed strike.
void WaitAfterMissedStrike() {
    --GomoryTimer();
    // The test is for below 0, so a timer of 10 lasts 11 frames. The rest rules have already been
    // passed in this frame and begin with the next.
    if (GomoryTimer() < 0) EnterGomoryPhase(GomoryPhase::Rest, 255);
}

// Phase 1: the climb to the back of the hall, toward the heroine's x but never leaving
// -2500..2500 by the step.
void ClimbTowardTheHeroine(const BossCall& c, const Vec3& saved) {
    Vec3& p = c.frame.position;
    if (p.z >= 8000.0f) {
        EnterGomoryPhase(GomoryPhase::RiseAtTheBack, 20);
        return;
    }
    float x = saved.x;
    const float gap = PlayerFramePosition.x - x;
    // At most 50 units a frame, with the last step cut to the gap so that x lands on hers instead
    // of swinging around it. At x 400 with her at 430 the step is 30.
    const float stepX = std::fabs(gap) < 50.0f ? gap : (gap > 0.0f ? 50.0f : -50.0f);
    // A step that would end outside is dropped whole, not shortened: from 2480 toward 2600 it
    // would reach 2530, so x stays at 2480 while y and z go on.
    if (x + stepX >= -2500.0f && x + stepX <= 2500.0f) x += stepX;
    p = Vec3{x, saved.y + 10.0f, saved.z + 100.0f};
}

// Phase 2: the rise at the back, slowing with its timer.
void RiseAtTheBack(const BossCall& c) {
    std::int32_t& timer = GomoryTimer();
    if (timer <= 0) {
        EnterGomoryPhase(GomoryPhase::TurnForTheWayDown, 10);
        return;
    }
    --timer;
    // The movement is along z. From a timer of 20 the steps are 38, 36 and so on down to 0,
    // together 380 units; the frame after that enters the next phase.
    c.frame.position.z += 2.0f * static_cast<float>(timer);
}

// Phase 3: the turn for the way down, optimising the table above 20% HP.
void OptimiseOnTheWayDown(const BossCall& c) {
    const int s = c.slot;
    // A timer of 10 is the value RiseAtTheBack hands over. The phase lasts a single pass, since
    // the line below moves on to the descent whether or not the table changed.
    if (GomoryTimer() == 10 && EnemySlots.attackTable[s][0] != kGomoryFinalTable[0] && HpTimes100(s) > MaxHpTimes(s, 20))
        ChangeGomorySymbol(s, kGomoryWayDownTable);
    EnterGomoryPhase(GomoryPhase::ComeDown, 10);
}

// Phase 4: down the hall to z 2000.
void ComeDownTheHall(const BossCall& c) {
    if (c.frame.position.z <= 2000.0f) {
        EnterGomoryPhase(GomoryPhase::ChangeEntry, 10);
        return;
    }
    // Coming from z 8380, the way down to 2000 takes 319 steps of 20. The timer plays no part; the
    // position alone ends the phase.
    c.frame.position.z -= 20.0f;
}

// Phase 15: back to phase 0; the entry before the current one changes once, by the first
// rule that matches, unless the final table holds.
void ChangeTheEntryBeforeTheCurrent(const BossCall& c) {
    const int s = c.slot;
    EnterGomoryPhase(GomoryPhase::Rest, 600);
    if (EnemySlots.attackTable[s][0] == kGomoryFinalTable[0]) return;
    // Adding 4 steps back by one without going below zero: index 0 gives entry 4 and index 3 gives
    // entry 2.
    const std::size_t before = (EnemySlots.attackIndex[s] % 5u + 4u) % 5u;
    std::int32_t& entry = EnemySlots.attackTable[s][before];
    for (std::size_t i = 0; i < kGomoryEntryChangeFrom.size(); ++i) {
        if (entry != kGomoryEntryChangeFrom[i]) continue;
        entry = kGomoryEntryChangeTo[i];
        RequestSound(BaseSoundId::Reonn2);
        ShowNoticeBannerText("　　シンボルチェンジ　　");
        // Stopping at the first match keeps an entry that was just changed from being changed
        // again by a later rule of the list.
        break;
    }
}

// The phases run in order within one frame, so a phase that ends can hand on to the next.
void RunGomoryPhases(const BossCall& c) {
    ChooseGomorySkill(c);
    SweepGomoryBeam(c);

    EnemyWorkPosition = c.frame.position;
    // The test has no upper end, so each skill begun by ChooseGomorySkill must be numbered at or
    // above TerrorBlizzard.
    if (FieldEffect >= EnemySkillNumber(S::TerrorBlizzard)) RunSkill(c, FieldEffect, 1600.0f);

    const Vec3 saved = EnemyWorkPosition;
    // A reference, so each test below sees a change made by the one before. A jump from Rest comes
    // down in the same frame, whereas ChangeEntry returns to Rest after its rules have passed and
    // waits for the next frame.
    const std::int32_t& phase = GomoryPhaseCounter();
    if (IsGomoryPhase(phase, GomoryPhase::Rest)) RestAndRollGomory(c);
    if (IsGomoryPhase(phase, GomoryPhase::Rest)) OptimiseGomoryFinally(c);
    if (IsGomoryPhase(phase, GomoryPhase::Rest)) JumpFromTheBackOfTheHall(c);
    if (IsGomoryPhase(phase, GomoryPhase::WaitAfterMissedStrike)) WaitAfterMissedStrike();
    if (IsGomoryPhase(phase, GomoryPhase::Climb)) ClimbTowardTheHeroine(c, saved);
    if (IsGomoryPhase(phase, GomoryPhase::RiseAtTheBack)) RiseAtTheBack(c);
    if (IsGomoryPhase(phase, GomoryPhase::TurnForTheWayDown)) OptimiseOnTheWayDown(c);
    if (IsGomoryPhase(phase, GomoryPhase::ComeDown)) ComeDownTheHall(c);
    if (IsGomoryPhase(phase, GomoryPhase::ChangeEntry)) ChangeTheEntryBeforeTheCurrent(c);
}

// The bouncing cards in flight, plain or thrown in Arousal.
int CardShotsInFlight() {
    int n = 0;
    for (int i = 0; i < kShotSlots; ++i)
        n += IsShotKindIn(ShotPool.kind[i], {ShotKind::BouncingCard, ShotKind::ArousedBouncingCard});
    return n;
}

void RunMugenGomoryPhases(const BossCall& c) {
    const int s = c.slot;
    if (c.m == M::Attack && c.act == A::FirstNamed && FieldEffect == 0 && AttackUsed(s) == 0) {
        if (CardShotsInFlight() >= 3) {
            // Chosen: skill 96 leaves counter [0] alone; advancing it shifts the stored boss step.
            BeginFieldEffect(S::LightReflection, 0);
        } else {
            // The step goes 0, 1, 2 and back to 0, giving GatheringPower, TerrorBlizzard and
            // LowEarthSlicer in turn. The first two also lift the boss, with the speed and the
            // airborne flag set together.
            const std::int32_t step = SkillUseCounters[0];
            if (step == 0) {
                BeginFieldEffect(S::GatheringPower, 0);
                c.frame.verticalSpeed = 56.0f;
                EnemySlots.airborne[s] = 1;
            } else if (step == 1) {
                BeginFieldEffect(S::TerrorBlizzard, 0);
                c.frame.verticalSpeed = 80.0f;
                EnemySlots.airborne[s] = 1;
            } else {
                BeginFieldEffect(S::LowEarthSlicer, 0);
            }
            SkillUseCounters[0] = step + 1 > 2 ? 0 : step + 1;
        }
    }
    if (FieldEffect > 0 && IsEnemySkillId(FieldEffect)) RunSkill(c, FieldEffect, 250.0f);
}

// Kinds 89 and 91 serve the teleport requests that the slot step leaves in counter [2]
// (a direction code): 5 above the heroine, 8 toward her, 4 and 6 to either side of her
// heading. Any other value is left for its own reader.
void ServeTeleport(const BossCall& c) {
    Vec3& p = c.frame.position;
    // Saved on every call, with or without a request, because the offsets below are measured from
    // the place before the move.
    EnemyWorkPosition = p;
    const float theta = HeadingToHeroine(p.x, p.z);
    float distance = 0.0f, turn = 0.0f;
    switch (SkillUseCounters[2]) {
    case 5:  // above her
        SkillUseCounters[2] = 0;
        p = Vec3{PlayerFramePosition.x, PlayerFramePosition.y + 500.0f, PlayerFramePosition.z};
        return;
    case DirectionNumber(DirectionCode::Up): distance = 1280.0f; break;
    case DirectionNumber(DirectionCode::Left): distance = 320.0f, turn = 90.0f; break;
    case DirectionNumber(DirectionCode::Right): distance = 320.0f, turn = 270.0f; break;
    default: return;
    }
    SkillUseCounters[2] = 0;
    // Sine goes to x and cosine to z, as HeadingToHeroine defines its angle. With a heading of 0,
    // Left turns to 90 and moves 320 along x. Up goes 1280 whatever the distance, so from closer
    // than that it ends beyond her. Height is kept.
    const float a = (theta + turn) * kDegToRad;
    p.x = EnemyWorkPosition.x + distance * std::sin(a);
    p.z = EnemyWorkPosition.z + distance * std::cos(a);
}

void RunTokihaPhases(const BossCall& c) {
    const int s = c.slot;
    if (c.m == M::Attack && c.act == A::FirstNamed && FieldEffect == 0) {
        if (c.framePhase >= 30) {
            BeginFieldEffect(S::KagariFuda, 0);
        } else {
            BeginFieldEffect(S::WindBall, 0);
            Seal(c, 1);
            // Moves the slot's counter forward to at least 60. The copy in c.fc does not follow
            // within this call.
            if (EnemySlots.frameCounter[s] < 60) EnemySlots.frameCounter[s] = 60;
        }
    }
    if (c.m == M::Attack && c.act == A::SecondNamed && FieldEffect == 0) {
        const float r = HpRatio(s);
        // The && binds before the ||: below 30 % HP the sword is certain, and between 30 and 60 %
        // it comes in phases 0 to 30 of the clock, KaenTemari in the others.
        BeginFieldEffect((r < 0.6f && c.framePhase <= 30) || r < 0.3f ? S::HihiiroSword : S::KaenTemari, 0);
        Seal(c, 1);
    }
    // Tested on each frame the cards are out, not just at their start. A seal empties the field
    // and returns, so the skill does not run once more after being broken off.
    if (IsEnemySkill(FieldEffect, S::KagariFuda) && Seal(c, 0)) {
        BeginFieldEffect(S::None, 0);
        return;
    }
    if (IsEnemySkillIn(FieldEffect, {S::WindBall, S::KagariFuda, S::KaenTemari, S::HihiiroSword})) {
        RunSkill(c, FieldEffect, 250.0f);
    }
}

// Kind 92's rules outside the action codes: counter [0] 1 is the high-speed circling run
// ([1] the angle, [2] the turns), 2 a rise and fall in place, 3 the pause after its symbol
// change at a third of its HP.
void StartCirclingRun(const BossCall& c) {
    const Vec3& p = c.frame.position;
    SkillUseCounters[0] = 1;
    SkillUseCounters[2] = 0;
    SkillUseCounters[1] = 1;
    // Keeps the place before the run; each lap step takes its height from here, so the value must
    // survive until the run ends.
    EnemyWorkPosition = p;
    ShowNoticeBannerTexts("　　　高速移動　　　　", "High speed movement");
    SpawnParticle(ParticleKind::Whirl, p.x, p.y + 250.0f, p.z);
    PlaySoundById(SoundId::Xwind);
}

// A seal card ends the run at once, with the hit reaction: the rest of the run's rules do not
// run in that frame, so the block on the attack (-1) stays.
void RunCirclingLap(const BossCall& c) {
    const int s = c.slot;
    Vec3& p = c.frame.position;
    std::int32_t& state = SkillUseCounters[0];
    std::int32_t& step = SkillUseCounters[1];
    std::int32_t& turns = SkillUseCounters[2];
    const bool card47 = c.frame.cards.card47 >= 0;
    // The card has no effect during the first turn; from the second on it is tested on every
    // frame, not just when a turn is completed.
    if (turns > 0 && Seal(c, 0)) {
        state = 0;
        SetAttackUsed(s, -1);
        return;
    }
    step += 5;
    if (step > 359) {
        step -= 360;
        turns += 1;
    }
    const float a = static_cast<float>(step) * kDegToRad;
    p = Vec3{2500.0f * std::cos(a), EnemyWorkPosition.y, 2500.0f * std::sin(a)};
    // Shots begin with the second turn and come four times in 60 frames. A pasted card silences
    // them, as it does the marker below, which needs a third turn and a boss at ground height.
    if (Every(c, 15) && turns > 0 && !card47) {
        RequestSound(BaseSoundId::Tama1b);
        Fan(c, EnemyKind::KagariTokiyomiHime, 0, 0);
    }
    if (c.framePhase == 22 && p.y <= 2.0f && turns > 1 && !card47) {
        SpawnEnemyBullet(BulletRequest::FollowingMarker, p.x, 2.0f, p.z, 0,
                         static_cast<std::int32_t>(EnemySlots.angle[s]) + 90, 0);
        RequestSound(BaseSoundId::TamaW);
    }
    // The ordinary end, after the fourth turn, on a hit reaction or while being pulled, sets
    // attackUsed to 0 and so frees the attack, unlike the seal above, which leaves it blocked.
    if (turns > 3 || IsEnemyMotion(c.frame.motionState, M::HitReaction) || EnemySlots.pullTimer[s] > 0) {
        state = 0;
        SetAttackUsed(s, 0);
    }
}

void RiseAndFallInPlace(const BossCall& c) {
    Vec3& p = c.frame.position;
    std::int32_t& step = SkillUseCounters[1];
    step += 1;
    // A reference to the shared work position, so it follows the sinking below: 100 steps of 1
    // take 100 off, and the burst at step 116 appears at the starting height - 100 + 250, that is
    // 150 above it.
    const Vec3& w = EnemyWorkPosition;
    if (step == 1 || step == 15) {
        RequestSound(BaseSoundId::TamaW);
        SpawnParticle(ParticleKind::Burst, w.x, w.y + 30.0f, w.z);
        p = Vec3{w.x, step == 1 ? 150.0f : 300.0f, w.z};
    } else if (step >= 16 && step <= 115) {
        EnemyWorkPosition.y -= 1.0f;
    } else if (step == 116) {
        RequestSound(BaseSoundId::TamaW);
        SpawnParticle(ParticleKind::Burst, w.x, w.y + 250.0f, w.z);
        p.y = 0.0f;
        SkillUseCounters[0] = 0;
        step = 0;
    }
}

void PauseAfterSymbolChange() {
    SkillUseCounters[1] += 1;
    // Starting from 0, the pause lasts 51 calls before the state returns to 0.
    if (SkillUseCounters[1] > 50) {
        SkillUseCounters[0] = 0;
        SkillUseCounters[1] = 0;
    }
}

void ChangeSymbolAtAThird(const BossCall& c) {
    const int s = c.slot;
    // Entry 4 itself records that the change was made, so it happens once. At 330 of 1000 HP both
    // sides are 33000 and the change goes ahead. The new entry is the one that opens the circling
    // run when the cycle stands on it in the Move motion.
    if (HpTimes100(s) > MaxHpTimes(s, 33) || IsEnemyAction(EnemySlots.attackTable[s][4], A::ThirdNamed)) return;
    RequestSound(BaseSoundId::Reonn2);
    SkillUseCounters[0] = 3;
    SkillUseCounters[1] = 0;
    EnemySlots.attackTable[s][4] = EnemyActionNumber(A::ThirdNamed);
    ShowNoticeBannerTexts("　　シンボルチェンジ　　", "Symbol change");
}

// The states run in order within one frame, so a state that ends can hand on to the next.
void RunKagariTokiyomiHimeCircling(const BossCall& c) {
    // Also a reference: a run started in the next line takes its first step in this frame, and a
    // run that ends can be followed at once by the symbol change, whose pause begins in the next
    // frame.
    const std::int32_t& state = SkillUseCounters[0];
    if (state == 0 && c.act == A::ThirdNamed && c.m == M::Move) StartCirclingRun(c);
    if (state == 1) RunCirclingLap(c);
    if (state == 2) RiseAndFallInPlace(c);
    if (state == 3) PauseAfterSymbolChange();
    if (state == 0) ChangeSymbolAtAThird(c);
}

void RunKagariTokiyomiHimePhases(const BossCall& c) {
    const int s = c.slot;
    if (c.m == M::Attack && c.act == A::FirstNamed && FieldEffect == 0) {
        EnemySkillId id = S::DarkMagicImpact;
        if (c.framePhase >= 30 || DebugOverlayMode != 0) {
            id = S::NarakuWisp;
            // The leap is given only near the ground, so it is not renewed in the air. It stays
            // even if the HP test below then replaces the wisp with CenturiaImpact.
            if (c.frame.position.y <= 2.0f) {
                c.frame.verticalSpeed = 64.0f;
                EnemySlots.airborne[s] = 1;
            }
        }
        if (HpRatio(s) < 0.5f) id = S::CenturiaImpact;
        BeginFieldEffect(id, 0);
        CharacterSlots.subState[s] = 0;
    }
    if (c.m == M::Attack && c.act == A::SecondNamed && FieldEffect == 0) {
        c.frame.verticalSpeed = 32.0f;
        BeginFieldEffect(S::WindAndSnowFan, 0);
        EnemySlots.airborne[s] = 1;
        Seal(c, 1);
        // Changes the motion only if the slot still holds the attack motion. The 13 put in
        // subState is the mark by which EndSkillOutsideActions knows that this motion has to be
        // undone.
        if (IsEnemyMotion(CharacterSlots.motionState[s], M::Attack)) {
            SetEnemyMotion(13, s);
            EnemySlots.motionTimer[s] = 59;
            FinishAnimBlend(s);
            CharacterSlots.subState[s] = 13;
        }
    }
    if (IsEnemySkillIn(FieldEffect, {S::DarkMagicImpact, S::CenturiaImpact, S::NarakuWisp, S::WindAndSnowFan})) {
        RunSkill(c, FieldEffect, 250.0f);
    }
    RunKagariTokiyomiHimeCircling(c);
}

// Kinds 91 and 92 end their skills as soon as the cycle moves on.
void EndSkillOutsideActions(const BossCall& c) {
    if (c.act == A::FirstNamed || c.act == A::SecondNamed) return;
    const int s = c.slot;
    // Has to come before the field and subState are cleared below, since it recognises the fan's
    // special motion by both. The frame's copy of the motion is changed along with the slot's.
    if (CharacterSlots.subState[s] == 13 && c.m == M::Attack && IsEnemySkill(FieldEffect, S::WindAndSnowFan)) {
        SetEnemyMotion(M::Move, s);
        c.frame.motionState = EnemyMotionNumber(M::Move);
        EnemySlots.motionTimer[s] = 0;
        FinishAnimBlend(s);
        RequestSound(BaseSoundId::Sya);
    }
    // Runs on each frame of the other entries and clears the field whatever it holds, so a skill
    // for these kinds must be begun under one of the two named entries.
    BeginFieldEffect(S::None, 0);
    CharacterSlots.subState[s] = 0;
}

void RunBiggestMonsterBirdPhases(const BossCall& c) {
    if (c.m != M::Attack) return;
    if (c.act == A::FirstNamed) {
        if (Start(c, 20, 1)) {
            RequestSound(BaseSoundId::Ice);
            ShowNoticeBannerTexts("氷雪乱舞", "Ice and snow storm dance");
            Seal(c, 0);
        }
        if (Active(c) && Every(c, 3)) {
            // The clock supplies the rotation: phases 0, 3, 6 to 57 give angles 0, 18, 36 to 342,
            // so 20 fans make one full turn and the next continues it without a gap.
            Fan(c, EnemyKind::BiggestMonsterBird, 0, 6 * c.framePhase);
            if (c.hard) Fan(c, EnemyKind::BiggestMonsterBird, 1, 6 * c.framePhase);
        }
    } else if (c.act == A::SecondNamed) {
        if (Start(c, 20, 1)) {
            ShowNoticeBannerTexts("雷迅", "Speedy thunder");
            Seal(c, 0);
        }
        // Done on every attack frame of this entry, whether or not the attack has started or was
        // sealed.
        PortraitMode = 0;
        if (Active(c) && Every(c, 3)) {
            RequestSound(BaseSoundId::Tama1b);
            SpawnEnemyBullet(BulletRequest::FarWaveMarker, c.frame.position.x, 2050.0f, c.frame.position.z, 0,
                             6 * c.framePhase, 0);
            if (Every(c, 6)) RequestSound(BaseSoundId::Tama1b);
        }
    }
}

void RunMikoMatagiPhases(const BossCall& c) {
    const int s = c.slot;
    // Taking x and z back from the old position cancels horizontal movement made in this step;
    // height is left free.
    c.frame.position.x = c.frame.oldPosition.x;
    c.frame.position.z = c.frame.oldPosition.z;
    // Rolled before the return, so a value is drawn on every frame. Moving it below would change
    // how many random values are used up.
    const std::int32_t r = Roll(16, 0);
    // Once in 60 frames, and relying on the order of the motion states: those numbered below
    // Attack stay silent.
    if (c.framePhase != 3 || c.m < M::Attack) return;
    const std::int32_t hp = EnemySlots.hp[s], maxHp = EnemySlots.maxHp[s];
    // Within 50 points of full HP he speaks his greeting, if no banner is up. After more damage
    // the roll both decides whether he speaks and picks the line, so the limit must match the four
    // lines.
    if (hp >= maxHp - 50) {
        if (BannerTimer == 0) ShowCentreBanner(r < 8 ? "ひゃあ～巫女さんじゃあ！" : "一つ　わしと勝負せぬか？");
    } else if (r < 4) {
        constexpr const char* lines[4] = {"どひゃあ！　旨いぃぃ！", "　　　むひょお～　　　",
                                          "　よい突きじゃあ！　　", "　　もっと強く～！　　"};
        ShowCentreBanner(lines[r]);
    }
}

void RunGlasyaLabolasHeadPhases(const BossCall& c) {
    if (c.m != M::Attack) return;
    if (c.act == A::FirstNamed) RunSkill(c, S::EarthSlicer, 0.0f);
    if (c.act == A::SecondNamed) RunSkill(c, S::GrandBeat, 0.0f);
}

void RunSitriPhases(const BossCall& c) {
    const int s = c.slot;
    if (c.m == M::Attack && c.act == A::FirstNamed && FieldEffect == 0 && AttackUsed(s) == 0) {
        if (SkillUseCounters[0] == 0) {
            BeginFieldEffect(S::Lightning, 0);
        } else {
            BeginFieldEffect(S::TerrorBlizzard, 0);
            c.frame.verticalSpeed = 80.0f;
            EnemySlots.airborne[s] = 1;
        }
        // Alternates between 0 and 1, so Lightning and the leaping TerrorBlizzard take turns. It
        // advances when a skill begins, not on every frame.
        SkillUseCounters[0] = SkillUseCounters[0] + 1 > 1 ? 0 : SkillUseCounters[0] + 1;
    }
    if (FieldEffect > 0 && IsEnemySkillId(FieldEffect)) RunSkill(c, FieldEffect, 250.0f);
}

}  // namespace

// Must list the same kinds as the switch in RunBossAttackPhases: a kind with a case there but not
// here is turned away before the dispatch.
bool IsBossPhaseKind(std::int32_t kind) {
    switch (static_cast<EnemyKind>(kind)) {
    case EnemyKind::Unnamed78:
    case EnemyKind::MasterTreant:
    case EnemyKind::GakutoHatsushima:
    case EnemyKind::Nagi:
    case EnemyKind::Bune:
    case EnemyKind::DarkHatsushima:
    case EnemyKind::Gomory:
    case EnemyKind::MugenGomory:
    case EnemyKind::Tokiha:
    case EnemyKind::KagariTokiyomiHime:
    case EnemyKind::BiggestMonsterBird:
    case EnemyKind::MikoMatagi:
    case EnemyKind::GlasyaLabolasHead:
    case EnemyKind::Sitri: return true;
    default: return false;
    }
}

void RunBossAttackPhases(int slot, EnemyFrameLocals& frame) {
    if (slot < 0 || slot >= kEnemySlotCount) return;
    const std::int32_t kind = EnemySlots.kind[slot];
    if (!IsBossPhaseKind(kind)) return;
    // The remainder keeps a stored index beyond the table inside it, so the entry can be read
    // without a further check.
    const std::size_t index = EnemySlots.attackIndex[slot] % EnemySlots.attackTable[slot].size();
    BossCall c{slot,
                frame,
                static_cast<EnemyActionCode>(EnemySlots.attackTable[slot][index]),
                static_cast<EnemyMotionState>(frame.motionState),
                EnemySlots.frameCounter[slot],
                static_cast<std::int32_t>(FramePhase),
                HardMode == 1};
    switch (static_cast<EnemyKind>(kind)) {
    case EnemyKind::Unnamed78: RunUnnamed78Phases(c); break;
    case EnemyKind::MasterTreant: RunMasterTreantPhases(c); break;
    case EnemyKind::GakutoHatsushima: RunGakutoHatsushimaPhases(c); break;
    case EnemyKind::Nagi: RunNagiPhases(c); break;
    case EnemyKind::Bune: RunBunePhases(c); break;
    case EnemyKind::DarkHatsushima: RunDarkHatsushimaPhases(c); break;
    case EnemyKind::Gomory: RunGomoryPhases(c); break;
    case EnemyKind::MugenGomory:
        RunMugenGomoryPhases(c);
        // Follows the phases so that the skill of this frame still starts from the place before
        // the teleport.
        ServeTeleport(c);
        break;
    case EnemyKind::Tokiha:
        RunTokihaPhases(c);
        ServeTeleport(c);
        // Comes last because it clears the field: the phase rules before it can still run their
        // skill in the frame where the cycle moves on.
        EndSkillOutsideActions(c);
        break;
    case EnemyKind::KagariTokiyomiHime:
        RunKagariTokiyomiHimePhases(c);
        EndSkillOutsideActions(c);
        break;
    case EnemyKind::BiggestMonsterBird: RunBiggestMonsterBirdPhases(c); break;
    case EnemyKind::MikoMatagi: RunMikoMatagiPhases(c); break;
    case EnemyKind::GlasyaLabolasHead: RunGlasyaLabolasHeadPhases(c); break;
    case EnemyKind::Sitri: RunSitriPhases(c); break;
    default: break;
    }
}
