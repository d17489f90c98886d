// The enemy stand-ins written at the files and scales the game's enemy tables give their kinds.
#include "make-starter-data/characters/stand_ins.h"

#include <cstdio>

#include "combat/enemy_data.h"
#include "combat/enemy_data_table.h"
#include "make-starter-data/common/game_files.h"

namespace {

// The first row with the kind's number wins; a kind without a row gets kDefaultEnemyRow, so
// StandInScale still has a scale class.
const EnemyRow& EnemyRowOf(EnemyKind kind) {
    for (const EnemyRow& row : EnemyRows)
        if (row.kind == EnemyKindNumber(kind)) return row;
    return kDefaultEnemyRow;
}

bool WriteStandIn(const StandInRow& row) {
    const std::string file = StandInFile(row.kind);
    const Rig rig = row.rig(StandInScale(row.kind));
    // A rig with broken order is refused because its frame numbers would no longer match the
    // depth-first order of the written file.
    if (file.empty() || rig.orderBroken) {
        std::fprintf(stderr, "make-starter-data: no stand-in for kind %d: %s\n", EnemyKindNumber(row.kind),
                     file.empty() ? "the enemy table names no model for it" : "its rig adds a frame off its path");
        return false;
    }
    return WriteGameFile(file, RigToXText(rig));
}

}  // namespace

std::vector<RigMotion> RigMotionsOf(const StandInMotions& rows) {
    std::vector<RigMotion> motions;
    // The state is dropped here: a row's position becomes its motion number, so rows must already
    // satisfy InMotionOrder.
    for (const StandInMotion& row : rows) motions.push_back(RigMotion{row.length, row.pose});
    return motions;
}

std::string StandInFile(EnemyKind kind) {
    const std::string named = LoadEnemyModel(EnemyKindNumber(kind));
    return named.empty() ? named : ReadableModelPath(named);
}

float StandInScale(EnemyKind kind) { return EnemyModelScale(EnemyRowOf(kind).scaleClass); }

bool WriteEnemyStandIns() {
    bool ok = true;
    // WriteStandIn stays left of && so that later rows are still written after one fails.
    for (const StandInRow& row : StandInRows) ok = WriteStandIn(row) && ok;
    return ok;
}
