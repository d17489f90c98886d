#pragma once
// The attack phases of the bosses and large enemies, run from the named-attack step of the
// enemy frame: which skill each action code starts, the bosses' own volleys, and the rules
// outside the action codes (phase changes at HP thresholds, summons, circling runs, jumps,
// attack-table rewrites and banter).
#include <cstdint>

#include "combat/enemy_frame.h"
#include "platform/kit_types.h"

// Kind 88's phase, as SkillUseCounters[0] holds it while it fights.
enum class GomoryPhase : std::int32_t {
    Rest = 0,                   // in the front of the hall, counting down to the next roll
    Climb = 1,                  // up to the back of the hall, toward the heroine's x
    RiseAtTheBack = 2,
    TurnForTheWayDown = 3,
    ComeDown = 4,               // down the hall to z 2000
    WaitAfterMissedStrike = 11,
    ChangeEntry = 15,           // back to rest, changing the entry before the current one
};
inline constexpr std::int32_t GomoryPhaseNumber(GomoryPhase p) { return static_cast<std::int32_t>(p); }
inline constexpr bool IsGomoryPhase(std::int32_t p, GomoryPhase is) { return p == GomoryPhaseNumber(is); }

// The slot's position saved by the rules that move a boss relative to where it stood.
inline Vec3 EnemyWorkPosition;

// True for the kinds whose phases RunBossAttackPhases runs (78, 82 to 84, 86 to 89, 91, 92,
// 95, 96, 98, 99).
bool IsBossPhaseKind(std::int32_t kind);

// One frame of the slot's boss phase rules, inside the named-attack step (after the melee
// blows and the card-46 and card-47 checks). Reads and moves the frame's working position,
// motion state and vertical speed; any other kind, or a slot outside 0..9, does nothing.
void RunBossAttackPhases(int slot, EnemyFrameLocals& frame);
