// The attack tables that the bosses' phases write over their own.
#include "combat/boss_phases_table.h"

// entries 0, 1, 2, 3, 4
const BossAttackTable kNagiRousedTable{2, 3, 0, 5, 1};
const BossAttackTable kGomoryOptimisedTable{5, 1, 3, 5, 6};
const BossAttackTable kGomoryWayDownTable{0, 1, 3, 5, 6};
const BossAttackTable kGomoryFinalTable{7, 1, 3, 6, 6};
const BossAttackTable kGomoryEntryChangeFrom{4, 3, 1, 5, 6};
const BossAttackTable kGomoryEntryChangeTo{6, 4, 5, 3, 1};
