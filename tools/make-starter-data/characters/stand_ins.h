#pragma once
// The enemy stand-ins: one row per kind (EnemyKind) naming the rig its model is made of. What
// the game's tables hold about the kind is read from them, never typed again: the model's file
// (the enemy table's EnemyModelRows, written as the ".x" read in place of a ".mv1"), the scale
// it is loaded at (its scale class) and, in the tests, the body it keeps inside (the spawn's
// radius and height). A stand-in serves every kind whose row names the same file. The recipe
// for a new one is docs/game-data.md, "Adding an enemy stand-in".
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "combat/enemy_states.h"
#include "make-starter-data/characters/rig.h"

// A stand-in's rig for the kind's model scale: laid out in model units, written so that at that
// scale it stands as tall in the world as it is made to.
using StandInRig = Rig (*)(float modelScale);

struct StandInRow {
    EnemyKind kind;
    StandInRig rig;
};
inline constexpr std::size_t kStandInCount = 15;
extern const std::array<StandInRow, kStandInCount> StandInRows;

// Motion n of a stand-in: the state of the enemy step that plays it (the state's number is the
// motion's), its length in play frames and its pose. The step attaches motions 0 to 10 by its
// states; past them no state has a name: the game never attaches 11 or 12, and 13 only for a
// boss's own move (the goddess's fan of wind and snow).
inline constexpr EnemyMotionState kSpareMotion11{11};
inline constexpr EnemyMotionState kSpareMotion12{12};
inline constexpr EnemyMotionState kBossMoveMotion13{13};
struct StandInMotion {
    EnemyMotionState state;
    int length;
    PoseProcedure pose;
};
inline constexpr std::size_t kStandInMotionCount = 14;
using StandInMotions = std::array<StandInMotion, kStandInMotionCount>;
// Whether row n plays state n, as the rig's motion n must.
constexpr bool InMotionOrder(const StandInMotions& rows) {
    for (std::size_t n = 0; n < rows.size(); ++n)
        if (EnemyMotionNumber(rows[n].state) != static_cast<std::int32_t>(n)) return false;
    return true;
}
std::vector<RigMotion> RigMotionsOf(const StandInMotions& rows);

// The game path the kind's stand-in is written at (".\menemy\stype\geru01x.x"); "" when the
// enemy table names no model for the kind.
std::string StandInFile(EnemyKind kind);
// The scale the game loads the kind's model at.
float StandInScale(EnemyKind kind);
// Writes every row's model into the game folder (SetGameFolder). False when one could not be
// written (each failure said on standard error with its reason).
bool WriteEnemyStandIns();

// The rigs, by the file that builds them.
// town_enemies.cpp: the first area's creatures.
Rig ToySnakeRig(float modelScale);
Rig RidgeEndTileRig(float modelScale);
Rig GreenGelRig(float modelScale);
Rig LittleDryadRig(float modelScale);
// foes_street.cpp: the back streets' and the shrine road's creatures.
Rig SpotOfAFluorescentLightRig(float modelScale);
Rig TreantRig(float modelScale);
Rig MaikoNidRig(float modelScale);
Rig BigWormRig(float modelScale);
Rig GhostRig(float modelScale);
Rig UndineRig(float modelScale);
// foe_3.cpp: the kokeshi of the main episode's first act.
Rig KokeshiRig(float modelScale);
// foe_62.cpp, foe_125.cpp: the courtyard's oni and Yoya, on the humanoid skeleton.
Rig OniRig(float modelScale);
Rig YoyaRig(float modelScale);
// boss_tokiha.cpp, boss_tokiyomi.cpp: the shrine's bosses, on the boss skeleton.
Rig TokihaRig(float modelScale);
Rig TokiyomiHimeRig(float modelScale);
