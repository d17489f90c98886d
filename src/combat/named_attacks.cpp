// The attack step of the enemy frame: leap hold, melee blows, the starts of strikes, named
// attacks, grabs and leaps, the named attacks of the ordinary kinds, the notice of the
// heroine, the queued hits, and the rules that remove lost or fallen enemies.
#include "combat/named_attacks.h"

#include <cmath>

#include "combat/boss_phases.h"
#include "combat/boss_skills.h"
#include "combat/combat_state.h"
#include "combat/enemy_hits.h"
#include "combat/enemy_motion.h"
#include "combat/enemy_skill_ids.h"
#include "combat/enemy_slots.h"
#include "combat/named_attacks_table.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/sound_layer.h"
#include "core/text_drawing.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "story/card_ids.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

using A = EnemyActionCode;
using M = EnemyMotionState;
using S = EnemySkillId;

// Reaches are half the side of a square around the slot, tested by WithinOnXZ. The slot's radius
// is added for strikes and grabs, but not for noticing.
constexpr float kReach = 650.0f;
constexpr float kFarReach = 5000.0f;
constexpr float kNoticeReach = 2800.0f;
constexpr float kLostDistance = 15000.0f;
constexpr float kFallLimit = -1000.0f;

// What every rule of one call reads.
struct Step9 {
    int slot;
    // A reference, so even a const Step9 lets the rules change the caller's working motion,
    // vertical speed and position.
    EnemyFrameLocals& f;
    std::int32_t kind;
    EnemyActionCode act;  // the current attack-table entry
    // A snapshot: later writes to frameCounter do not show here. RunStarts therefore reads the
    // array again, and the named attacks get a fresh Step9.
    std::int32_t fc;   // frameCounter when the step began
    std::int32_t facing;  // the slot's facing + 90
    bool hard;
};

// The stored byte is read as signed, so 255 means -1. RunMeleeStart counts up from there, which
// gives such a slot one extra strike before the value passes 0.
std::int32_t AttackUsed(int slot) { return static_cast<std::int8_t>(EnemySlots.attackUsed[slot]); }

// Works on the whole part of FramePhase: 10.7 counts as 10, so Every(5) holds. This clock is
// separate from the slot's frameCounter, which the start frames use.
bool Every(int n) { return static_cast<std::int32_t>(FramePhase) % n == 0; }

std::int32_t Roll(int mode, int slot) {
    RollRandomValue(mode, slot);
    return RandomSlots[static_cast<std::size_t>(slot)];
}

// An index past the table gives -1, which matches no action and lies below Strike, so no attack
// rule runs for it.
std::int32_t CurrentEntry(int slot) {
    const std::size_t index = EnemySlots.attackIndex[slot];
    return index < EnemySlots.attackTable[slot].size() ? EnemySlots.attackTable[slot][index] : -1;
}

// The slot, the frame's working copy and the timer must change together. If the working copy were
// left behind, later rules of the same frame would still act on the old motion.
void StartMotion(const Step9& c, EnemyMotionState motion) {
    SetEnemyMotion(motion, c.slot);
    c.f.motionState = EnemyMotionNumber(motion);
    EnemySlots.motionTimer[c.slot] = MotionLength(c.slot, motion);
}

// Unlike StartMotion, the length goes into holdTimer and the motion timer is cleared. While
// holdTimer runs, RunStarts and RunNotice do nothing for the slot.
void StartHitReaction(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    e.holdTimer[c.slot] = MotionLength(c.slot, M::HitReaction);
    SetEnemyMotion(M::HitReaction, c.slot);
    c.f.motionState = EnemyMotionNumber(M::HitReaction);
    e.motionTimer[c.slot] = 0;
    FinishAnimBlend(c.slot);
}

// CheckSealCard mode 0 with the position of card 47; true when it sealed the attack.
bool SealWithCard47(const Step9& c, int mode) {
    std::int32_t sealed = 0;
    CheckSealCard(c.slot, c.f.cards.card47, mode, &sealed);
    return sealed != 0;
}

// A sealed named attack breaks off: no skill time left, no volleys, a hit reaction.
void BreakOffSealed(const Step9& c) {
    // attackUsed is left alone, so a sealed attack counts as spent and does not open again in this
    // cycle.
    EnemySlots.skillTimer[c.slot] = 0;
    EnemySlots.namedAttackActive[c.slot] = 0;
    StartHitReaction(c);
}

void Bullet(BulletRequest type, float rise, std::int32_t damage, std::int32_t angle,
            std::int32_t attackType) {
    // Bullets, fans, particles and skills start from the shared EnemyTargetPoint, not from the
    // frame's position, so it must hold this slot's point before the step runs.
    const Vec3& p = EnemyTargetPoint;
    SpawnEnemyBullet(type, p.x, p.y + rise, p.z, damage, angle, attackType);
}

// Fan `part` of `kind`'s volleys from the working position.
void Fan(EnemyKind kind, std::int32_t part, std::int32_t angle) {
    const Vec3& p = EnemyTargetPoint;
    SpawnKindFan(kind, part, p.x, p.y, p.z, angle);
}

void Particle(std::int32_t kind, float rise) {
    const Vec3& p = EnemyTargetPoint;
    SpawnParticle(kind, p.x, p.y + rise, p.z);
}
void Particle(ParticleKind kind, float rise) { Particle(ParticleKindNumber(kind), rise); }

// A template because sounds come from two enums, SoundId and BaseSoundId.
template <typename Sound>
void SoundNear(Sound id) { PlaySoundNear(id, EnemyTargetPoint.x, EnemyTargetPoint.y, EnemyTargetPoint.z); }

void Skill(const Step9& c, EnemySkillId id, float rise) {
    const Vec3& p = EnemyTargetPoint;
    ExecuteEnemySkill(c.slot, EnemySkillNumber(id), p.x, p.y + rise, p.z, c.facing);
}

// The text goes into LookupResult before the notice calls, which take no arguments. Plain notices
// set only the first text.
void ShowStartBanner(const NamedStartRow& row) {
    switch (row.banner) {
    case NamedBanner::Localized:
        LookupResult.text1 = row.textJp;
        LookupResult.text2 = row.textEn;
        ShowNoticeBannerLocalized();
        break;
    case NamedBanner::Notice:
        LookupResult.text1 = row.textJp;
        ShowNoticeBanner();
        break;
    case NamedBanner::Centre: ShowCentreBanner(row.textJp); break;
    }
}

// A square test that ignores height. With a reach of 650, offsets of 600 and 600 pass although the
// straight distance is about 849; an offset of exactly 650 fails.
bool WithinOnXZ(const Vec3& p, float reach) {
    return std::fabs(PlayerFramePosition.x - p.x) < reach && std::fabs(PlayerFramePosition.z - p.z) < reach;
}

// ---- step 3: melee blows ---------------------------------------------------------------------
void RunMeleeBlows(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    // Blows land only in the two striking motions, so an entry whose motion was broken off by a
    // hit reaction deals nothing.
    if ((!IsEnemyMotion(c.f.motionState, M::Attack) && !IsEnemyMotion(c.f.motionState, M::Lunge)) || e.sealTimer[s] != 0) return;
    if (c.act != A::Strike && c.act != A::HeavyStrike) return;
    const std::int32_t f7 = MotionLength(s, M::Lunge);
    const std::int32_t f2 = MotionLength(s, M::Attack);
    // A lunge length of 0 means that the kind has no lunge, so the attack motion sets the timing.
    const std::int32_t length = f7 > 0 ? f7 : f2;
    // The timer value at which the blow lands. A motion of 45 frames with an offset of 12 strikes
    // at 33; a plain strike shorter than 20 frames strikes at 10 instead. The equality test below
    // confines the blow to that value.
    const std::int32_t blowAt = (c.act == A::Strike && length < 20) ? 10 : length - e.hitFrameOffset[s];
    if (e.motionTimer[s] != blowAt) return;
    const std::int32_t damage = c.act == A::HeavyStrike ? 2 * e.attackPower[s] : e.attackPower[s];
    // Since facing is angle + 90, the three flashes lie 30 degrees to the left, straight ahead and
    // 30 degrees to the right.
    for (const std::int32_t turn : {60, 90, 120})
        Bullet(BulletRequest::Flash, 150.0f, damage, static_cast<std::int32_t>(e.angle[s]) + turn, -1);
    if (IsEnemyKind(c.kind, EnemyKind::GlasyaLabolas)) Bullet(BulletRequest::LongFlash, 150.0f, damage, c.facing, -1);
}

// ---- step 4: starts --------------------------------------------------------------------------

// Kind 88's strike while it stands below z 5000, in place of the reach test: a long
// lunge when the heroine is near, else it gives up the strike and moves its phase on.
bool StartHallMachineStrike(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    // A true result means that the lunge has begun. False makes RunMeleeStart treat the strike as
    // not started and hurry the cycle on.
    if (WithinOnXZ(c.f.position, 2550.0f + e.radius[s])) {
        PlaySoundById(SoundId::Beam4);
        SetEnemyMeshVisible(s, 0, 6);
        SkillUseCounters[2] = 100;
        StartMotion(c, M::Lunge);
        return true;
    }
    // Marks the strike as spent, so RunStarts does not come back here in the same cycle.
    e.attackUsed[s] = 1;
    const float hp = static_cast<float>(e.hp[s]);
    const float maxHp = static_cast<float>(e.maxHp[s]);
    const std::int32_t phase = SkillUseCounters[0];
    // Strictly between a fifth and a half of full health: with a maximum of 1000, from 201 to 499.
    // The three excluded phases belong to the sequence this begins, so it is not restarted midway.
    if (hp > 0.2f * maxHp && hp < 0.5f * maxHp && !IsGomoryPhase(phase, GomoryPhase::RiseAtTheBack) && !IsGomoryPhase(phase, GomoryPhase::TurnForTheWayDown) &&
        !IsGomoryPhase(phase, GomoryPhase::ComeDown)) {
        SkillUseCounters[0] = GomoryPhaseNumber(GomoryPhase::RiseAtTheBack);
        SkillUseCounters[1] = 120;
    }
    // Reads the counter after the block above may have changed it, so the waiting phase is for a
    // slot that had no phase and did not get one there.
    if (SkillUseCounters[0] == 0) {
        SkillUseCounters[0] = GomoryPhaseNumber(GomoryPhase::WaitAfterMissedStrike);
        SkillUseCounters[1] = 120;
    }
    return false;
}

// The first four kinds skip the reach test for both strikes. The last three skip it only for the
// plain strike and must be near for the heavy one.
bool AlwaysInReach(const Step9& c) {
    switch (static_cast<EnemyKind>(c.kind)) {
    case EnemyKind::RidgeEndTile:
    case EnemyKind::WanderedEvilSword:
    case EnemyKind::BiggestMonsterBird:
    case EnemyKind::BigRidgeEndTileOfZazezaZodozi: return true;
    case EnemyKind::Sitri:
    case EnemyKind::MugenGomory:
    case EnemyKind::GlasyaLabolas: return c.act == A::Strike;
    default: return false;
    }
}

void RunMeleeStart(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    bool started = false;
    if (IsEnemyKind(c.kind, EnemyKind::Gomory) && c.f.position.z < 5000.0f) {
        started = StartHallMachineStrike(c);
    } else {
        float reach = kReach + e.radius[s];
        if ((IsEnemyKind(c.kind, EnemyKind::Tokiha) && c.act == A::Strike) || IsEnemyKind(c.kind, EnemyKind::KagariTokiyomiHime))
            reach = kFarReach + e.radius[s];
        const bool inReach = AlwaysInReach(c) || WithinOnXZ(c.f.position, reach);
        const int card46 = c.f.cards.card46;
        // card46 is a position in the slot's pasted cards; a negative value means none. Both
        // bounds are checked before it is used as an index.
        if (inReach && card46 >= 0 && card46 < static_cast<int>(e.cardLevels[s].size())) {
            // Drawn for any valid position, before the card is compared, so the roll is used up
            // even if the entry is no longer a Fist Seal.
            const std::int32_t roll = Roll(32, s);
            std::int32_t& entry = e.cardQueue[s][0][static_cast<std::size_t>(card46)];
            if (entry == CardNumber(CardId::FistSeal) && roll < 16) {
                // The seal is spent as soon as the roll succeeds, even on a race or kind that
                // shrugs it off; such a slot goes on to strike as usual.
                entry = 1;
                e.cardLevels[s][static_cast<std::size_t>(card46)] = 0;
                const std::int32_t race = e.race[s];
                const bool shrugs = IsEnemyRaceIn(race, {EnemyRaceId::KamiOfTheDarkness, EnemyRaceId::Kami,
                                                           EnemyRaceId::Elemental, EnemyRaceId::Soul}) ||
                                    IsEnemyKindIn(c.kind, {EnemyKind::AvatarOfAmon, EnemyKind::Gomory});
                if (!shrugs) {
                    // Stands for a handled start: it keeps the strike below from beginning and the
                    // cycle from being hurried.
                    started = true;
                    e.attackUsed[s] = 1;
                    e.sealTimer[s] = 60;
                    PlaySoundById(SoundId::Puu23M);
                    StartHitReaction(c);
                    SpawnHudNotice(HudNoticeId::FistSeal, 320.0f, 240.0f, 0);
                }
            }
        }
        if (inReach && !started) {
            // Counts from the signed value, so -1 becomes 0 and RunStarts allows one more strike.
            // The four kinds that follow are set back to 0 and can strike repeatedly within one
            // cycle.
            e.attackUsed[s] = static_cast<std::uint8_t>(AttackUsed(s) + 1);
            if (IsEnemyKindIn(c.kind, {EnemyKind::LittleDryad, EnemyKind::Banshee, EnemyKind::GoldenRipper,
                                       EnemyKind::BlackWorm}))
                e.attackUsed[s] = 0;
            // Kinds with a lunge motion use it for both strikes. Kinds 61 to 64 and Glasya-Labolas
            // instead lunge for the plain strike and use the attack motion for the heavy one.
            EnemyMotionState motion = MotionLength(s, M::Lunge) == 0 ? M::Attack : M::Lunge;
            if ((c.kind >= 61 && c.kind <= 64) || IsEnemyKind(c.kind, EnemyKind::GlasyaLabolas))
                motion = c.act == A::Strike ? M::Lunge : M::Attack;
            StartMotion(c, motion);
            RequestSound(BaseSoundId::Atk01);
            started = true;
        }
    }
    // A slot that cannot get close shortens its chase: from frame 20 the counter gains 5 on each
    // call, so 20 becomes 25. Events and open pages suspend this.
    if (!started && e.frameCounter[s] > 19 && EventState == 0 && PageOpen == 0) e.frameCounter[s] += 5;
}

void RunStarts(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    const std::int32_t m = c.f.motionState;
    if (e.holdTimer[s] != 0 || c.kind <= 0 || e.hp[s] <= 0 || e.sealTimer[s] != 0) return;
    // Starts happen only while moving, leaping or landing. Each start changes the working motion,
    // which stops a running attack from being started again.
    if (!IsEnemyMotionIn(m, {M::Move, M::Leap, M::Landing})) return;
    // Read afresh because RunEnemyNamedAttacks may have set the counter to 2 after `c` was built.
    const std::int32_t fc = e.frameCounter[s];
    if ((c.act == A::Strike || c.act == A::HeavyStrike) && AttackUsed(s) <= 0 && e.airborne[s] == 0) {
        RunMeleeStart(c);
    } else if (fc >= 4 && fc <= 50 && c.act >= A::FirstNamed && c.act <= A::FifthNamed) {
        // Only the motion starts here. The attack itself opens in the named attack step, which
        // finds the new working motion in the same frame.
        StartMotion(c, M::Attack);
    } else if (fc == 4 && (c.act == A::Guard || c.act == A::Reflect)) {
        // True while the heroine's current move is a guard breaker. The slot then does not begin
        // its grab and, as when she is out of reach, skips ahead to frame 110.
        const bool guardHolds = IsGuardBreakerMove(CurrentGuardMode());
        if (e.airborne[s] == 0 && WithinOnXZ(c.f.position, kReach + e.radius[s]) && !guardHolds)
            StartMotion(c, M::Grab);
        else
            e.frameCounter[s] = 110;
    } else if (fc >= 4 && fc <= 100 && c.act == A::None && MotionLength(s, M::Leap) > 0 && m != 8) {
        c.f.motionState = EnemyMotionNumber(M::Leap);
        e.motionTimer[s] = MotionLength(s, M::Leap);
        SetEnemyMotion(MotionLength(s, M::Grab) == 0 ? M::Grab : M::Leap, s);
        const float above = PlayerFramePosition.y - e.y[s];
        float steps = 0.0f;
        Distance3DScaled(PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z, e.x[s], e.y[s],
                         e.z[s], steps);
        // The leap gains height only when it can bring the slot up to her: she must stand 100 to
        // 500 above it and within 5 scaled units. At equal height it stays on the ground.
        if (e.airborne[s] == 0 && above >= 100.0f && above <= 500.0f && steps <= 5.0f) {
            c.f.verticalSpeed = 40.0f;
            e.airborne[s] = 1;
        }
    }
}

// ---- step 5: the named attacks of the ordinary kinds -----------------------------------------

// The start of a named attack opened by a row of the start table: true on the start frame.
bool RunTableStart(const Step9& c, const NamedStartRow& row) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    // Needs the exact start frame and an unused attack, so the opening happens once per cycle.
    if (c.fc != row.startFrame || AttackUsed(s) != 0) return false;
    e.attackUsed[s] = 1;
    e.namedAttackActive[s] = 1;
    ShowStartBanner(row);
    switch (row.soundKind) {
    case StartSound::None: break;
    case StartSound::Near: SoundNear(row.sound); break;
    case StartSound::Request: SoundEffectRequest = row.sound; break;
    case StartSound::ById: PlaySoundById(row.sound); break;
    }
    if (row.particle != 0) Particle(row.particle, row.particleRise);
    // Must follow the two flags set above: breaking off clears namedAttackActive again, and the
    // volleys that test it then stay silent.
    if (row.sealable && SealWithCard47(c, 0)) BreakOffSealed(c);
    return true;
}

bool NamedAttackActive(const Step9& c) { return EnemySlots.namedAttackActive[c.slot] > 0; }

void RunKokeshiVolleys(const Step9& c) {
    if (!NamedAttackActive(c)) return;
    // The first sound is a warning, 20 frames ahead of the first of two volleys.
    if (c.fc == 15) SoundNear(BaseSoundId::Arrow01M);
    if (c.fc == 35) SoundNear(SoundId::Mgunmiu);
    if (c.fc == 35 || c.fc == 39) Fan(EnemyKind::Kokeshi, 0, c.facing);
}

void RunUnnamed74Volleys(const Step9& c) {
    if (c.fc != 20) return;
    Fan(EnemyKind::Unnamed74, 0, c.facing);
    RequestSound(BaseSoundId::TamaW);
}

void RunUnnamed73Volleys(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    if (c.fc == 20) {
        ShowCentreBanner("粘液");
        e.skillTimer[s] = 180;
    }
    // The slime flies only while the timer is between 11 and 59, well after the banner that set it
    // to 180. The roll is drawn only inside that window.
    if (e.skillTimer[s] >= 11 && e.skillTimer[s] <= 59 && Roll(32, s) < 4) {
        // Offsets the fan's first turn of -8: a roll of 8 flies straight ahead, lower ones to one
        // side and higher ones to the other.
        const std::int32_t r = Roll(16, s);
        Roll(4, s);  // Chosen: drawn and not used; dropping it shifts every later roll.
        Fan(EnemyKind::Unnamed73, 0, c.facing + r);
    }
}

void RunPrincessOfCrescentVolleys(const Step9& c) {
    if (!NamedAttackActive(c) || (c.fc != 24 && c.fc != 40)) return;
    Fan(EnemyKind::PrincessOfCrescent, 0, 0);
    RequestSound(BaseSoundId::Thunder);
}

void RunAvatarOfAmonVolleys(const Step9& c) {
    if (NamedAttackActive(c)) Skill(c, S::MysteryRay, 0.0f);
    // Tested after the call above, so a change that the skill makes to attackUsed counts at once.
    if (AttackUsed(c.slot) == 0) Skill(c, S::MysteryRay, 0.0f);
}

void RunDaughterOfCrescentVolleys(const Step9& c) {
    if (!NamedAttackActive(c) || c.fc != 40) return;
    RequestSound(BaseSoundId::Thunder);
    Fan(EnemyKind::DaughterOfCrescent, 0, static_cast<std::int32_t>(EnemySlots.angle[c.slot]));
}

// Its start has no table row: the trap is laid at frame 5 and goes off when its timer reaches 30.
void RunOnisBarrierVolleys(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    if (c.fc == 5 && AttackUsed(s) == 0) {
        ShowCentreBanner("　　　電撃トラップ　　　");
        RequestSound(BaseSoundId::Hama);
        e.attackUsed[s] = 1;
        e.skillTimer[s] = 115;
        Particle(ParticleKind::LargeWindHit, 300.0f);
        // Clearing the timer means that it does not reach 30, so a sealed trap does not go off.
        if (SealWithCard47(c, 0)) e.skillTimer[s] = 0;
    }
    if (e.skillTimer[s] == 30) {
        RequestSound(BaseSoundId::Thunder);
        Fan(EnemyKind::OnisBarrier, 0, c.facing);
        Fan(EnemyKind::OnisBarrier, 1, c.facing);
    }
}

void RunAvatarOfDecarabiaVolleys(const Step9& c) {
    if (!NamedAttackActive(c) || c.fc <= 14 || !Every(5)) return;
    Fan(EnemyKind::AvatarOfDecarabia, 0, c.facing);
    SoundNear(BaseSoundId::Gou);
}

// Kinds 14 and 22 share their wind.
void RunYggdrasillFruitVolleys(const Step9& c) {
    if (!NamedAttackActive(c)) return;
    // Three gusts ten frames apart, the middle one with another attack type. The fruit's kind is
    // named outright because the treant's own fan 0 is its counter.
    if (c.fc == 20 || c.fc == 40) Fan(EnemyKind::YggdrasillFruit, 0, 0);
    if (c.fc == 30) Fan(EnemyKind::YggdrasillFruit, 1, 0);
}

void RunSpotOfAFluorescentLightVolleys(const Step9& c) {
    if (!NamedAttackActive(c) || c.fc != 40) return;
    Fan(EnemyKind::SpotOfAFluorescentLight, 0, 0);
    // Hard mode adds two shots at rises 250 and 350 above the one at 150, making a column of
    // three.
    if (c.hard) {
        Fan(EnemyKind::SpotOfAFluorescentLight, 1, 0);
        Fan(EnemyKind::SpotOfAFluorescentLight, 2, 0);
    }
}

void RunMaikoNidVolleys(const Step9& c) {
    if (!NamedAttackActive(c)) return;
    if (c.fc == 20) Fan(EnemyKind::MaikoNid, 0, 0);
    // From frame 21 hard mode adds full rings, six bullets 60 degrees apart.
    if (c.hard && c.fc > 20 && Every(5)) {
        RequestSound(BaseSoundId::TamaW);
        Fan(EnemyKind::MaikoNid, 1, 0);
    }
}

void RunGhostVolleys(const Step9& c) {
    if (!NamedAttackActive(c) || c.fc != 20) return;
    Fan(EnemyKind::Ghost, 0, c.facing);
    if (c.hard) {
        // These fans take the raw angle, 90 less than facing. Turns of 60 and 120 thus lie 30
        // degrees either side of straight ahead, and 30 and 150 lie 60 degrees either side; with
        // the first shot they form a five-way spread.
        Fan(EnemyKind::Ghost, 1, static_cast<std::int32_t>(EnemySlots.angle[c.slot]));
        Fan(EnemyKind::Ghost, 2, static_cast<std::int32_t>(EnemySlots.angle[c.slot]));
    }
    SoundNear(BaseSoundId::TamaI);
}

void RunAvatarOfBuneVolleys(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    if (NamedAttackActive(c)) Skill(c, S::SmallHeatBeam, 200.0f);
    if (AttackUsed(s) != 0) return;
    // Hops as the attack opens, unless it is already in the air.
    if (e.airborne[s] == 0) {
        c.f.verticalSpeed = 40.0f;
        e.airborne[s] = 1;
    }
    SealWithCard47(c, 1);
    Skill(c, S::SmallHeatBeam, 200.0f);
}

// Its start has no table row: the attack opens whenever no field effect holds.
void RunFafnirMareVolleys(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    if (FieldEffect == 0 && AttackUsed(s) == 0) {
        e.attackUsed[s] = 1;
        e.namedAttackActive[s] = 1;
    }
    // Runs in the same call that opened the attack, with no frame between.
    if (NamedAttackActive(c)) Skill(c, S::Fafnir, 150.0f);
}

void RunUndineVolleys(const Step9& c) {
    if (!NamedAttackActive(c) || c.fc <= 29 || !Every(8)) return;
    Fan(EnemyKind::Undine, 0, 0);
    SoundNear(BaseSoundId::TamaI);
}

void RunOrdinaryVolleys(const Step9& c) {
    switch (static_cast<EnemyKind>(c.kind)) {
    case EnemyKind::Kokeshi: RunKokeshiVolleys(c); break;
    case EnemyKind::Unnamed74: RunUnnamed74Volleys(c); break;
    case EnemyKind::Unnamed73: RunUnnamed73Volleys(c); break;
    case EnemyKind::PrincessOfCrescent: RunPrincessOfCrescentVolleys(c); break;
    case EnemyKind::AvatarOfAmon: RunAvatarOfAmonVolleys(c); break;
    case EnemyKind::DaughterOfCrescent: RunDaughterOfCrescentVolleys(c); break;
    case EnemyKind::OnisBarrier: RunOnisBarrierVolleys(c); break;
    case EnemyKind::AvatarOfDecarabia: RunAvatarOfDecarabiaVolleys(c); break;
    case EnemyKind::YggdrasillFruit:
    case EnemyKind::Treant: RunYggdrasillFruitVolleys(c); break;
    case EnemyKind::SpotOfAFluorescentLight: RunSpotOfAFluorescentLightVolleys(c); break;
    case EnemyKind::MaikoNid: RunMaikoNidVolleys(c); break;
    case EnemyKind::Ghost: RunGhostVolleys(c); break;
    case EnemyKind::AvatarOfBune: RunAvatarOfBuneVolleys(c); break;
    case EnemyKind::FafnirMare: RunFafnirMareVolleys(c); break;
    case EnemyKind::Undine: RunUndineVolleys(c); break;
    default: break;
    }
}

void RunOrdinaryNamedAttack(const Step9& c) {
    // Other named entries do not pass here. A row's start runs before the volleys, so the active
    // flag is already set for a volley due on the same frame; a kind without a row opens its
    // attack in its own function.
    if (!IsEnemyMotion(c.f.motionState, M::Attack) || c.act != A::FirstNamed) return;
    if (const NamedStartRow* row = FindNamedStartRow(c.kind)) RunTableStart(c, *row);
    RunOrdinaryVolleys(c);
}

// The counter of kinds 22 and 41 while they reel from a hit.
void RunCounterAttack(const Step9& c, const char* jp, const char* en) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    // Needs a slot that is alive, unsealed and still held by a reaction.
    if (e.holdTimer[s] <= 0 || e.hp[s] <= 0 || e.sealTimer[s] != 0) return;
    if (SealWithCard47(c, 0)) StartHitReaction(c);
    const std::int32_t r = Roll(32, s);
    if (BannerTimer == 0) {
        ShowCentreBanner(jp);
        if (en != nullptr) BannerTextEn = en;
    }
    // The seal timer is tested again because the seal check ran in between. Part 0 of the kind's
    // own fans is the counter, so each kind using this needs that row.
    if (r < 6 && e.sealTimer[s] == 0) Fan(static_cast<EnemyKind>(c.kind), 0, 0);
}

void RunRulesOutsideActions(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    switch (static_cast<EnemyKind>(c.kind)) {
    case EnemyKind::MetalRabbit:
        // Doubling the health avoids rounding: with a maximum of 25, 12 gives 24 and flees, while
        // 13 gives 26 and stays. A slot still reeling does not flee.
        if (e.hp[s] > 0 && 2 * e.hp[s] <= e.maxHp[s] && Every(15) && e.holdTimer[s] == 0) {
            RequestSound(BaseSoundId::Sya);
            LookupResult.text1 = "　　　　　逃走　　　　　";
            LookupResult.text2 = "Escape";
            ShowNoticeBannerLocalized();
            // Kind 0 empties the slot. The parting fan therefore names its kind directly instead
            // of reading it from the slot.
            e.kind[s] = 0;
            PlaySoundById(SoundId::Mgunmiu);
            Fan(EnemyKind::MetalRabbit, 0, 0);
        }
        break;
    case EnemyKind::GlasyaLabolas:
        if (IsEnemyMotion(c.f.motionState, M::Leap)) {
            PortraitMode = 0;
            // Compares the whole part of FramePhase, since the phase is not a whole number and
            // could miss an exact 58.
            if (static_cast<std::int32_t>(FramePhase) == 58) {
                RequestSound(SoundId::Don);
                CameraShakeTimer = 16;
            }
            if (Every(10))
                Fan(EnemyKind::GlasyaLabolas, 0, static_cast<std::int32_t>(e.angle[s]));
        }
        break;
    case EnemyKind::Treant: RunCounterAttack(c, "　　反撃　舞い落ち葉　　", "Counter leaf fall"); break;
    case EnemyKind::AvatarOfVepar: RunCounterAttack(c, "　　　反撃　闇の水　　　", nullptr); break;
    default: break;
    }
}

// ---- step 6: noticing the heroine ------------------------------------------------------------
void RunNotice(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    if (e.holdTimer[s] != 0 || !IsEnemyMotion(c.f.motionState, M::Idle) || e.kind[s] <= 0 || e.storyCharacter[s] != 0 ||
        e.hp[s] <= 0 || EventState != 0 || TransitionType != 0 || e.sealTimer[s] != 0)
        return;
    if (!WithinOnXZ(c.f.position, kNoticeReach)) return;
    // A kind without a notice motion goes straight to moving.
    if (MotionLength(s, M::Notice) == 0) {
        c.f.motionState = EnemyMotionNumber(M::Move);
        e.motionTimer[s] = 59;
    } else {
        StartMotion(c, M::Notice);
    }
}

// ---- step 8: closing rules -------------------------------------------------------------------
void RunClosingRules(const Step9& c) {
    EnemySlotArrays& e = EnemySlots;
    const int s = c.slot;
    Vec3& p = c.f.position;
    // Either axis alone is enough to lose the slot. It is emptied rather than killed, and the
    // health test leaves dying slots to finish.
    if (e.spawnTag[s] == 1 && e.hp[s] > 0 && e.kind[s] > 0 && e.kind[s] < 80 &&
        (std::fabs(PlayerFramePosition.x - p.x) > kLostDistance ||
         std::fabs(PlayerFramePosition.z - p.z) > kLostDistance))
        e.kind[s] = 0;
    // The kind is read again because the rule above may just have emptied the slot.
    if (e.kind[s] > 0 && p.y < kFallLimit) {
        // In this part of the cave a fallen enemy simply vanishes; elsewhere its health drops to
        // 0, so that it counts as dead.
        if (AreaIs(AreaId::Cave) && smap > 9) {
            e.kind[s] = 0;
        } else {
            e.hp[s] = 0;
            RequestSound(BaseSoundId::Fall05);
        }
    }
    if (WallMethodIs(WallMethodKind::CornerClamp)) {
        // The order matters: at x 4500 and y 500 the slot goes to x 0, while at y 0 it passes this
        // line and is held at 4000.
        if (p.x > 0.0f && p.y > 450.0f) p.x = 0.0f;
        if (p.z < -4000.0f) p.z = -4000.0f;
        if (p.x > 4000.0f) p.x = 4000.0f;
    }
}

}  // namespace

// Starts run before the named attacks so that an attack can open in the frame its motion begins.
// Queued damage follows all attacks, and the closing rules come last so that they judge the health
// and position left by everything before.
void RunEnemyNamedAttacks(int slot, EnemyFrameLocals& frame) {
    if (slot < 0 || slot >= kEnemySlotCount) return;
    // During events and transitions the whole step is skipped, queued damage and closing rules
    // included.
    if (EventState != 0 || TransitionType != 0) return;
    EnemySlotArrays& e = EnemySlots;
    const Step9 c{slot,
                  frame,
                  e.kind[slot],
                  static_cast<EnemyActionCode>(CurrentEntry(slot)),
                  e.frameCounter[slot],
                  static_cast<std::int32_t>(e.angle[slot]) + 90,
                  HardMode == 1};

    // Holds the cycle at frame 2 while a leap finishes, so that named attacks and grabs, which
    // wait for frame 4, do not lose their start. Strikes have no such frame test and may begin
    // from the leap.
    if (c.act >= A::Strike && (IsEnemyMotion(frame.motionState, M::Leap) || IsEnemyMotion(frame.motionState, M::Landing)) && e.holdTimer[slot] == 0)
        e.frameCounter[slot] = 2;
    RunMeleeBlows(c);
    RunStarts(c);

    // The named attacks read the cycle frame as it stands after the starts.
    const Step9 named{slot, frame, c.kind, c.act, e.frameCounter[slot], c.facing, c.hard};
    RunOrdinaryNamedAttack(named);
    RunBossAttackPhases(slot, frame);
    RunRulesOutsideActions(named);

    RunNotice(named);
    ApplyQueuedEnemyDamage(slot, frame);
    RunClosingRules(named);
}
