// The opening of every enemy and boss skill.
#include "combat/boss_skills_table.h"

namespace {
using B = SkillBanner;
using G = SkillGate;
}  // namespace

// id, active, skillTimer, banner, Japanese, English, particle, rise, base sound, sound id,
// sound request, sound-id request, gate, stops when pulled
const std::array<BossSkillRow, kBossSkillRowCount> BossSkillRows{{
    {1, 0, 0, B::None, "", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {2, 0, 0, B::None, "", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {3, 0, 0, B::None, "", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {5, 0, 0, B::Notice, "　　ファイヤボウル　　", "", 220, 0.0f, 26, 0, 0, 0, G::Timers, 0},
    {6, 0, 0, B::Notice, "　　アイスクラッシュ　　", "", 220, 0.0f, 26, 0, 0, 0, G::Timers, 0},
    {10, 0, 180, B::None, "", "", 221, 0.0f, 26, 0, 0, 0, G::Timers, 0},
    {11, 0, 120, B::None, "", "", 221, 0.0f, 26, 0, 0, 0, G::Timers, 0},
    {12, 0, 0, B::None, "", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {13, 0, 0, B::None, "", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {14, 0, 0, B::None, "", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {15, 0, 0, B::None, "", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {20, 1, 0, B::Notice, "　　　　風圧　　　　　", "", 0, 0.0f, 0, 0, 0, 0, G::Active, 0},
    {21, 1, 0, B::Notice, "　　　竜巻車輪　　　　", "", 0, 0.0f, 0, 0, 0, 0, G::Active, 0},
    {22, 1, 0, B::Localized, "風玉", "Wind ball", 0, 0.0f, 0, 0, 0, 0, G::Active, 1},
    {23, 1, 0, B::Localized, "火炎手鞠", "Kaen Temari", 0, 0.0f, 0, 0, 0, 0, G::Active, 1},
    {24, 1, 0, B::Localized, "ヒヒイロ・ソード", "Hi-Hi-iro Sword", 375, 50.0f, 26, 0, 0, 0, G::Active, 1},
    {25, 0, 180, B::Localized, "　　　魔奏衝撃陣　　", "Musically dark magic Impuct", 221, -248.0f, 26, 0, 0, 0, G::Timers, 0},
    {26, 0, 120, B::Localized, "　　　風雪連弾扇　　　", "Fan of Wind and Snow bullets", 375, 50.0f, 26, 0, 27, 0, G::Timers, 1},
    {27, 0, 70, B::None, "", "", 221, -248.0f, 26, 0, 0, 0, G::Timers, 0},
    {28, 2, 420, B::Localized, "　 ナラクノウィスプ　　", "Naraku no Will-O-Wisp", 221, -248.0f, 26, 0, 0, 0, G::Active, 0},
    {29, 0, 120, B::Localized, "　　　　 篝札 　　　　", "Kagari Fuda", 0, 0.0f, 0, 0, 0, 0, G::Timers, 1},
    {36, 1, 0, B::Notice, "　　　ヒートビーム　　　", "", 0, 0.0f, 0, 0, 0, 0, G::Active, 0},
    {37, 1, 0, B::None, "", "", 0, 0.0f, 0, 0, 0, 0, G::Active, 0},
    {40, 2, 0, B::Notice, "　　テラーブリザード　", "", 0, 0.0f, 27, 0, 0, 0, G::ActiveUsed, 0},
    {41, 2, 0, B::Notice, "　ダークザッパー　　", "", 0, 0.0f, 0, 0, 0, 0, G::ActiveUsed, 0},
    {42, 2, 0, B::Notice, "　ダークザッパー　　", "", 0, 0.0f, 0, 0, 0, 107, G::Active, 0},
    {43, 1, 180, B::Notice, "　 怨嗟と無属性の精密弾 　", "", 0, 0.0f, 34, 0, 0, 0, G::ActiveUsed, 0},
    {45, 0, 0, B::CentreIfIdle, "ファフニールビットシステム", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {46, 0, 0, B::CentreIfIdle, "ファフニール", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {47, 2, 300, B::Notice, "ゴモリービーム・アニマ", "", 0, 0.0f, 0, 109, 0, 0, G::ActiveUsed, 0},
    {60, 0, 0, B::CentreIfIdle, "　　ゴモリービーム　", "", 0, 0.0f, 0, 0, 0, 0, G::Timers, 0},
    {70, 2, 420, B::Notice, "　　ユグドラビーム　　", "", 221, 4.0f, 26, 0, 0, 0, G::Active, 0},
    {74, 2, 420, B::Notice, "　　アーススライサー　　", "", 220, 4.0f, 26, 0, 0, 0, G::Active, 0},
    {75, 2, 420, B::Notice, "　　 グランドビート　　", "", 220, 4.0f, 26, 0, 0, 0, G::Active, 0},
    {80, 2, 0, B::Notice, "　　フレンド召喚　　", "", 0, 0.0f, 26, 0, 4, 0, G::Timers, 0},
    {81, 2, 0, B::Notice, "　　アバター召喚　　", "", 0, 0.0f, 26, 0, 4, 0, G::Timers, 0},
    {87, 2, 0, B::Notice, "　　　謎の光線　　　", "", 0, 0.0f, 0, 0, 0, 0, G::Active, 0},
    {94, 2, 120, B::Notice, "　　アーススライサー　　", "", 220, -246.0f, 26, 0, 0, 0, G::Active, 0},
    {95, 2, 120, B::Notice, "ゴモリーは力を溜めている", "", 372, -50.0f, 46, 0, 0, 0, G::Active, 0},
    {96, 2, 20, B::Notice, "光弾リフレクション", "", 220, -246.0f, 26, 0, 0, 0, G::Active, 0},
    {100, 2, 35, B::Notice, "雷撃", "", 0, 0.0f, 27, 0, 0, 0, G::ActiveUsed, 0},
}};

// Returns a pointer into the constant table, so it stays valid for the whole run and the caller
// never frees it. Callers must test for nullptr before reading the row. The ids have gaps, so an
// id is not an index: id 5 is the fourth row, at index 3, and id 4 has no row.
const BossSkillRow* FindBossSkillRow(std::int32_t id) {
    // A linear search from the front, which needs no sorting of the rows; with two rows of one id
    // the first would win and the second would never be found. The array length is
    // kBossSkillRowCount, so a new row needs that count raised as well: too many rows do not
    // compile, while too few leave zero-filled rows at the end, and a lookup of id 0 would then
    // find one of them.
    for (const BossSkillRow& row : BossSkillRows) {
        // The loop variable is a reference, so this is the address of the table's own row. With a
        // copy in the loop the pointer would dangle as soon as the function returned.
        if (row.id == id) return &row;
    }
    // Reached by ids in the gaps, such as 4 or 30, and by 0, negative ids and ids above 100.
    return nullptr;
}
