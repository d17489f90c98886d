// Enemy data lookups.
#include "combat/enemy_data.h"

#include "combat/enemy_data_table.h"
#include "core/settings_state.h"
#include "story/lookup_result.h"

namespace {

// Linear searches over the fixed enemy tables, each with a fallback, so an unknown code still
// yields a usable result. Data and race names go into the shared LookupResult, while model path
// and scale are returned directly.
constexpr const char* kBlankRaceName = "　";  // one ideographic space

// The result refers to a table row or the constant default, both of which live for the whole
// program.
const EnemyRow& FindEnemyRow(std::int32_t kind) {
    for (const EnemyRow& row : EnemyRows)
        if (row.kind == kind) return row;
    return kDefaultEnemyRow;
}

}  // namespace

void FillEnemyData(std::int32_t kind, bool english) {
    const EnemyRow& row = FindEnemyRow(kind);
    LookupResult.value = row.hp;
    LookupResult.text1 = english ? row.nameEn : row.nameJp;
    LookupResult.text2 = row.affinity;
    if (english) LookupResult.text3 = row.classEn;
    LookupResult.enemyExp = row.exp;
    LookupResult.enemyMoney = row.money;
    LookupResult.enemyAttack = row.attack;
    LookupResult.modelScaleClass = row.scaleClass;
    LookupResult.enemyRace = row.race;
    LookupEnemyExtra = row.drop;
}

void GetEnemyData(std::int32_t kind, std::int32_t) {
    FillEnemyData(kind, LookupLanguageIsEnglish());
}

const char* LoadEnemyModel(std::int32_t kind) {
    for (const EnemyModelRow& row : EnemyModelRows)
        if (row.kind == kind) return row.path;
    return "";
}

void GetEnemyRaceName(std::int32_t race) {
    // This overwrites the text3 that an English lookup filled with the class, so read that first.
    // The range test precedes the cast, which would turn -1 into a huge index.
    LookupResult.text3 = race >= 0 && race < static_cast<std::int32_t>(kEnemyRaceCount)
                             ? EnemyRaceNames[static_cast<std::size_t>(race)]
                             : kBlankRaceName;
}

float EnemyModelScale(std::int32_t scaleClass) {
    for (const EnemyScaleRow& row : EnemyScaleRows)
        if (row.scaleClass == scaleClass) return row.scale;
    return kDefaultEnemyModelScale;
}
