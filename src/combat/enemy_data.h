#pragma once
// Lookups over the enemy data rows. GetEnemyData fills the shared LookupResult; the caller
// reads it right after the call. Kinds without a row of their own (0, negative, above 135 or
// missing from the table) get the default row.
#include <cstdint>

#include "story/lookup_result.h"

// The drop item of the kind looked up last: <= 0 none, 1..59 a card, 100..119 a consumable
// (value - 100), 1000 and up an equipment item (value - 1000).
inline std::int32_t LookupEnemyExtra = 0;

// value HP; text1 the name in the current language; text2 the affinity letters; text3 the
// English class, written in English mode only (in Japanese mode it keeps what the previous
// lookup left); enemyExp, enemyMoney, enemyAttack, modelScaleClass, enemyRace; and
// LookupEnemyExtra the drop. slot (the caller's slot or -1) is not used.
void GetEnemyData(std::int32_t kind, std::int32_t slot = -1);
// The same with the language given.
void FillEnemyData(std::int32_t kind, bool english);

// The model file of the kind, or "" when the kind has none.
const char* LoadEnemyModel(std::int32_t kind);

// text3 = the Japanese race name of an EnemyRaceId, an ideographic space for any other code.
void GetEnemyRaceName(std::int32_t race);

// The uniform model scale of an EnemyScaleClass (class 0 and below, and classes the table
// does not list, 0.5).
float EnemyModelScale(std::int32_t scaleClass);
