#pragma once
// The attack tables (entries 0 to 4, EnemyActionCode) that the bosses' phases write over their
// own as the fight goes on.
#include <array>
#include <cstdint>

using BossAttackTable = std::array<std::int32_t, 5>;

extern const BossAttackTable kNagiRousedTable;       // once she is hurt or alone
extern const BossAttackTable kGomoryOptimisedTable;  // a roll's "symbol change" in rest
extern const BossAttackTable kGomoryWayDownTable;    // the change on the way down the hall
extern const BossAttackTable kGomoryFinalTable;      // below 30 % of its HP, for good
// The entry before the current one changes once per return to rest: the first code of
// `from` that it holds becomes the code below it in `to`.
extern const BossAttackTable kGomoryEntryChangeFrom;
extern const BossAttackTable kGomoryEntryChangeTo;
