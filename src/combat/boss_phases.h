#pragma once
// The attack phases of the bosses and large enemies, run from the named-attack step of the
// enemy frame: which skill each action code starts, the bosses' own volleys, and the rules
// outside the action codes (phase changes at HP thresholds, summons, circling runs, jumps,
// attack-table rewrites and banter).
#include <cstdint>

#include "combat/enemy_frame.h"
#include "platform/kit_types.h"

// The slot's position saved by the rules that move a boss relative to where it stood.
inline Vec3 EnemyWorkPosition;

// True for the kinds whose phases RunBossAttackPhases runs (78, 82 to 84, 86 to 89, 91, 92,
// 95, 96, 98, 99).
bool IsBossPhaseKind(std::int32_t kind);

// One frame of the slot's boss phase rules, inside the named-attack step (after the melee
// blows and the card-46 and card-47 checks). Reads and moves the frame's working position,
// motion state and vertical speed; any other kind, or a slot outside 0..9, does nothing.
void RunBossAttackPhases(int slot, EnemyFrameLocals& frame);
