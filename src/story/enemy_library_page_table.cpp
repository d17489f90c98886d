// Library rows 0-48: the enemy kind shown in each, ten a page.
#include "story/enemy_library_page_table.h"

constexpr std::array<std::int32_t, 49> LibraryKindOrder = {{
    1, 2, 3, 4, 6, 7, 8, 11, 12, 13,
    14, 15, 16, 17, 18, 19, 21, 22, 23, 25,
    26, 31, 35, 41, 42, 46, 47, 51, 61, 62,
    65, 97, 96, 81, 95, 83, 82, 84, 94, 85,
    98, 86, 87, 50, 88, 91, 92, 99, 89,
}};

// x, y, stat, Japanese, English
constexpr std::array<EnemyStatLineRow, 4> EnemyStatLines = {{
    {16, 200, EnemyStat::Punished, "おしおきした回数:%d", "Punishment:%d"},
    {16, 230, EnemyStat::Hp, "ＨＰ　:%d", "HP    :%d"},
    {16, 250, EnemyStat::Attack, "攻撃力:%d", "STR   :%d"},
    {16, 280, EnemyStat::Exp, "経験値:%d", "EXP   :%d"},
}};

constexpr EnemyMoneyLineRow EnemyMoneyLine = {16, 300, 15, "所持金:%d～%d", "YEN:%d～%d", "所持金:%d", "YEN:%d", 320, "所持品:", "ITEM:"};
