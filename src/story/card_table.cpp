// The 59 cards: id, price in yen, element, chain multiplier, then name and three lines in
// Japanese and in English.
#include "story/card_table.h"

#include <string_view>

#include "story/card_ids.h"

// Holds every card's fixed data as one compile-time array, where card id n sits at index n - 1, so
// a lookup needs no search. The static_asserts below read the same array while the file compiles
// and stop the build when ids or the two end names drift. The header's earlier extern declaration
// gives this constexpr array external linkage; without that include it would be local to the file.
// Each row needs four strings per language: a blank line holds a full-width space, since an
// omitted string would become a null pointer. Multiplier and element are repeated in the texts, so
// change both together.
constexpr std::array<CardRow, kCardRowCount> CardRows = {{
    {1, 200, 0, 1.0f, {"1600式　炸裂符【場】", "小爆発を与える連鎖用爆発符　一部のアクションでは空中での足場となる", "近接攻撃と同時に　敵に貼りつけると　連鎖時の威力が増加する", "◆倍率x1.0／(良)x1.1／(応)x1.4　◆無属性"}, {"1600 Explosion【Hold】", "◆chain x1.0／(良)x1.1／(応)x1.4　◆Element Nothing", "　", "　"}},
    {2, 1200, 0, 1.1f, {"1940式　炸裂符【場】", "1600式より威力の高い連鎖用爆発符　一部のアクションでは空中での足場となる", "　", "◆倍率x1.1　◆無属性"}, {"1940 Explosion【Hold】", "Explosion card for chains, stronger than the 1600 type.", "◆chain x1.1　◆Element Nothing", "　"}},
    {3, 2000, 0, 1.2f, {"1999式　炸裂符【場】", "最新式の連鎖用爆発符　一部のアクションでは空中での足場となる", "　", "◆倍率x1.2　◆無属性"}, {"1999 Explosion【Hold】", "The newest explosion card for chains.", "◆chain x1.2　◆Element Nothing", "　"}},
    {4, 500, 1, 1.0f, {"炎爆符", "炎属性の爆発で攻撃する", "　", "◆倍率x1.0　◆炎属性"}, {"Flame Burst", "Attacks with a fire explosion.", "◆chain x1.0　◆Element Fire", "　"}},
    {5, 500, 2, 1.0f, {"氷結符", "氷属性の冷気で攻撃する", "　", "◆倍率x1.0　◆氷属性"}, {"Freezing", "Attacks with freezing cold.", "◆chain x1.0　◆Element Ice", "　"}},
    {6, 500, 3, 1.0f, {"雷電符", "雷属性の電撃で攻撃する", "　", "◆倍率x1.0　◆雷属性"}, {"Thunder", "Attacks with a thunderbolt.", "◆chain x1.0　◆Element Thunder", "　"}},
    {7, 500, 4, 1.0f, {"風想符【空】", "風属性の旋風で攻撃する　空中でも使える", "　", "◆倍率x1.0　◆風属性"}, {"Wind Heart【Air】", "Attacks with a whirlwind. Usable in the air.", "◆chain x1.0　◆Element Wind", "　"}},
    {8, 500, 5, 1.0f, {"土壁符【昇】", "土属性の壁を起こして攻撃する　壁に乗って高く昇れる", "　", "◆倍率x1.0　◆土属性"}, {"Mud Wall【Rise】", "Raises a mud wall that attacks and lifts you up.", "◆chain x1.0　◆Element Stone", "　"}},
    {9, 100, 6, 1.0f, {"破魔符【場】", "破魔属性で魔を祓う基本の札", "　", "◆倍率x1.0　◆破魔属性"}, {"Hama【Hold】", "Basic card that drives away evil with Hama.", "◆chain x1.0　◆Element Hama", "　"}},
    {10, 2200, 0, 0.1f, {"吸気符", "敵の気を吸い取り　HPを回復する", "　", "◆倍率x0.1　◆無属性"}, {"Drain", "Drains the enemy's spirit and heals your HP.", "◆chain x0.1　◆Element Nothing", "　"}},
    {11, 4200, 0, 0.5f, {"吸気符・改", "吸気符の強化版　より多くのHPを回復する", "　", "◆倍率x0.5　◆無属性"}, {"High Drain", "Stronger Drain that heals more HP.", "◆chain x0.5　◆Element Nothing", "　"}},
    {12, 2400, 0, 1.0f, {"ヨヤのヒトガタ", "ヨヤが作った不思議な紙の人形", "　", "◆倍率x1.0　◆無属性"}, {"YOYA's HITOGATA", "A strange paper doll made by YOYA.", "◆chain x1.0　◆Element Nothing", "　"}},
    {13, 4000, 0, 0.8f, {"二重の炸裂符", "二度炸裂する爆発符", "　", "◆倍率x0.8　◆無属性"}, {"Double Explosion", "Explosion card that bursts twice.", "◆chain x0.8　◆Element Nothing", "　"}},
    {14, 1500, 1, 1.3f, {"炎爆符・裂", "炎爆符の強化版　炎属性で広く攻撃する", "　", "◆倍率x1.3　◆炎属性"}, {"Flame Burst-crack", "Stronger Flame Burst with a wider fire blast.", "◆chain x1.3　◆Element Fire", "　"}},
    {15, 1500, 2, 1.3f, {"氷結符・裂【昇】", "氷結符の強化版　氷に乗って高く昇れる", "　", "◆倍率x1.3　◆氷属性"}, {"Freezing-crack【Rise】", "Stronger Freezing. Its ice lifts you up.", "◆chain x1.3　◆Element Ice", "　"}},
    {16, 1500, 3, 1.3f, {"雷電符・裂", "雷電符の強化版　雷属性で広く攻撃する", "　", "◆倍率x1.3　◆雷属性"}, {"Thunder-crack", "Stronger Thunder with a wider thunderbolt.", "◆chain x1.3　◆Element Thunder", "　"}},
    {17, 1500, 4, 1.3f, {"風陣符", "風属性で攻撃する　炸裂時に敵や自分を飛ばさない", "　", "◆倍率x1.3　◆風属性"}, {"Wind square", "Offensive wind card.", "◆chain x1.3　◆Element Wind", "　"}},
    {18, 1500, 5, 1.3f, {"土陣符", "土属性で攻撃する　炸裂時に敵や自分を飛ばさない", "純粋に攻撃のみを追求した札　ばらまいた時は広範囲を攻撃する", "◆大範囲　◆倍率x1.3　◆土属性　◆装填中は電撃の被ダメージ-5"}, {"EMPTY", "Offensive card.", "◆long range", "◆chain x1.3　◆Element　Stone◆Charged　your Thunder damage -5"}},
    {19, 1250, 6, 1.3f, {"真破魔符【場】", "破魔符の強化版　強い破魔の力で魔を祓う", "　", "◆倍率x1.3　◆破魔属性"}, {"Sin Hama【Hold】", "Stronger Hama that drives away evil.", "◆chain x1.3　◆Element Hama", "　"}},
    {20, 700, 0, 2.0f, {"諸刃の札", "威力は高いが　炸裂時に自分もダメージを受ける", "　", "◆倍率x2.0　◆無属性"}, {"Double edge Card", "High power, but it also hurts you when it bursts.", "◆chain x2.0　◆Element Nothing", "　"}},
    {21, 4500, 0, 3.0f, {"大諸刃の札", "諸刃の札の強化版　自分への反動も大きい", "　", "◆倍率x3.0　◆無属性"}, {"High Double edge Card", "Stronger Double edge Card with a bigger recoil.", "◆chain x3.0　◆Element Nothing", "　"}},
    {22, 300, 0, 0.7f, {"応気札・汎【場】", "近接攻撃時に『良!』か『応!!』で貼りつける事で　連鎖倍率が大きく増加する", "◆倍率x0.7／(良)x1.0／(応)x2.0　◆無属性", "　"}, {"Fight Spirit card - Normal【Hold】", "When this card is stuck to an enemy by『良!』or 『応!!』,", "the chain magnification changes.", "◆chain x0.7／(良)x1.0／(応)x2.0　◆Element Nothing"}},
    {23, 250, 0, 0.1f, {"応気札・古【場】", "『良!』か『応!!』で貼りつける事で　連鎖倍率が増加する古い札", "　", "◆倍率x0.1　◆無属性"}, {"Fight Spirit card - Old【Hold】", "An old card; stick it by『良!』or『応!!』for a bigger chain.", "◆chain x0.1　◆Element Nothing", "　"}},
    {24, 750, 0, 1.0f, {"いやしの応気札", "炸裂時にHPを少し回復する応気札", "　", "◆倍率x1.0　◆無属性"}, {"Fight Spirit card of cure", "Fight Spirit card that heals a little HP when it bursts.", "◆chain x1.0　◆Element Nothing", "　"}},
    {25, 2500, 0, 1.2f, {"結界破りの札", "敵の結界を打ち破る", "　", "◆倍率x1.2　◆無属性"}, {"Barrier break", "Breaks an enemy's barrier.", "◆chain x1.2　◆Element Nothing", "　"}},
    {26, 9990, 0, 1.0f, {"金の御札", "金色に輝く高価な御札", "　", "◆倍率x1.0　◆無属性"}, {"Amulet of Gold", "A costly card that shines with gold.", "◆chain x1.0　◆Element Nothing", "　"}},
    {27, 3000, 0, 1.0f, {"封魔召喚の札", "封じられた魔物を呼び出して戦わせる", "　", "◆倍率x1.0　◆無属性"}, {"Summon sealed monster", "Calls a sealed monster to fight for you.", "◆chain x1.0　◆Element Nothing", "　"}},
    {28, 2500, 0, 2.0f, {"矢の札", "弓で射ると威力の高い矢になる", "　", "◆倍率x2.0　◆無属性"}, {"Amulet of arrow", "Becomes a strong arrow when shot with a bow.", "◆chain x2.0　◆Element Nothing", "　"}},
    {29, 200, 7, 1.3f, {"闇の札", "闇属性で攻撃する", "　", "◆倍率x1.3　◆闇属性"}, {"Amulet of Dark", "Attacks with darkness.", "◆chain x1.3　◆Element Dark", "　"}},
    {30, 600, 0, 0.5f, {"きまぐれな鬼の札", "何が起こるかは鬼の気分次第", "　", "◆倍率x0.5　◆無属性"}, {"Capricious Oni", "What happens depends on the Oni's mood.", "◆chain x0.5　◆Element Nothing", "　"}},
    {31, 2500, 0, 0.1f, {"力の札", "一定時間　攻撃力が上がる", "　", "◆倍率x0.1　◆無属性"}, {"Strength", "Raises your attack power for a while.", "◆chain x0.1　◆Element Nothing", "　"}},
    {32, 3500, 0, 1.0f, {"力の札・極", "一定時間　攻撃力が大きく上がる", "　", "◆倍率x1.0　◆無属性"}, {"Strength Kiwami", "Greatly raises your attack power for a while.", "◆chain x1.0　◆Element Nothing", "　"}},
    {33, 600, 0, 0.5f, {"護りの札", "一定時間　受けるダメージが減る", "　", "◆倍率x0.5　◆無属性"}, {"Defence", "Reduces the damage you take for a while.", "◆chain x0.5　◆Element Nothing", "　"}},
    {34, 2500, 0, 0.1f, {"護りの札・極", "一定時間　受けるダメージが大きく減る", "　", "◆倍率x0.1　◆無属性"}, {"Defence Kiwami", "Greatly reduces the damage you take for a while.", "◆chain x0.1　◆Element Nothing", "　"}},
    {35, 3500, 0, 1.0f, {"超絶防御の札", "一定時間　あらゆるダメージを大きく減らす", "　", "◆倍率x1.0　◆無属性"}, {"Super High Defence", "Greatly reduces all damage you take for a while.", "◆chain x1.0　◆Element Nothing", "　"}},
    {36, 900, 0, 1.0f, {"いやしの札", "HPを回復する", "　", "◆倍率x1.0　◆無属性"}, {"Amulet of Cure", "Heals your HP.", "◆chain x1.0　◆Element Nothing", "　"}},
    {37, 2000, 0, 0.9f, {"いやしの札・改", "HPを大きく回復する", "　", "◆倍率x0.9　◆無属性"}, {"Amulet of Cure upgrade", "Heals a lot of HP.", "◆chain x0.9　◆Element Nothing", "　"}},
    {38, 2500, 0, 1.2f, {"霊気結界の札【場】", "霊気の結界を張る", "　", "◆倍率x1.2　◆無属性"}, {"Soul field【Hold】", "Sets a field of soul.", "◆chain x1.2　◆Element Nothing", "　"}},
    {39, 2000, 0, 0.8f, {"万能符【空】", "あらゆる場面で使える万能の札　空中でも使える", "　", "◆倍率x0.8　◆無属性"}, {"Amulet of all around【Air】", "An all-round card. Usable in the air.", "◆chain x0.8　◆Element Nothing", "　"}},
    {40, 500, 0, 1.0f, {"縮地の札", "貼りついた敵の所へ一瞬で移動する", "　", "◆倍率x1.0　◆無属性"}, {"Shuku-ti", "Moves you in an instant to the enemy it sticks to.", "◆chain x1.0　◆Element Nothing", "　"}},
    {41, 500, 0, 1.0f, {"誘い縮地の札", "貼りついた敵を自分の所へ引き寄せる", "　", "◆倍率x1.0　◆無属性"}, {"Invite Shuku-ti", "Pulls the enemy it sticks to toward you.", "◆chain x1.0　◆Element Nothing", "　"}},
    {42, 800, 0, 5.0f, {"死の札", "死をもたらす恐ろしい札", "　", "◆倍率x5.0　◆無属性"}, {"Death", "A fearful card that brings death.", "◆chain x5.0　◆Element Nothing", "　"}},
    {43, 1000, 0, 1.0f, {"生命の札", "命の力を宿した札", "　", "◆倍率x1.0　◆無属性"}, {"Life", "A card that holds the power of life.", "◆chain x1.0　◆Element Nothing", "　"}},
    {44, 1000, 7, 1.0f, {"毒注連縄の札", "毒の注連縄で敵を縛る", "　", "◆倍率x1.0　◆闇属性"}, {"Shimenawa of poison", "Binds the enemy with a poisoned shimenawa.", "◆chain x1.0　◆Element Dark", "　"}},
    {45, 3000, 0, 1.0f, {"破幻の札", "幻を打ち破る効果があるという札", "今は出番がないような気がする…　コレクション用", "◆倍率x1.0　◆無属性"}, {"Illusion break", "Is this breaks illusion...?", "◆chain x1.0  ◆Element Nothing", "　"}},
    {46, 3500, 0, 0.9f, {"拳封じの札", "敵の近接攻撃を封じる", "　", "◆倍率x0.9　◆無属性"}, {"Fist seal", "Seals the enemy's close attacks.", "◆chain x0.9　◆Element Nothing", "　"}},
    {47, 4500, 0, 0.8f, {"術封じの札", "敵の術を封じる", "　", "◆倍率x0.8　◆無属性"}, {"Magic seal", "Seals the enemy's magic.", "◆chain x0.8　◆Element Nothing", "　"}},
    {48, 300, 0, 1.0f, {"軽石の札", "体が軽くなり　高く跳べる", "　", "◆倍率x1.0　◆無属性"}, {"Pumice", "Makes you light so you jump higher.", "◆chain x1.0　◆Element Nothing", "　"}},
    {49, 700, 0, 1.0f, {"逆さ武踏の札", "不思議な舞で敵を惑わす", "　", "◆倍率x1.0　◆無属性"}, {"Reverse dance", "Confuses enemies with a strange dance.", "◆chain x1.0　◆Element Nothing", "　"}},
    {50, 1000, 4, 1.0f, {"風着符【空】", "風に乗って跳ぶための札", "◆二段ジャンプの時に自動で使用される", "◆倍率x1.0　◆風属性"}, {"Wind step【Air】", "A card to ride the wind.", "◆It is used by itself on a double jump.", "◆chain x1.0　◆Element Wind"}},
    {51, 9000, 0, 1.0f, {"縮地の札・改", "縮地の札の強化版", "◆敵に貼りつける事も矢として射る事もできない", "◆倍率x1.0　◆無属性"}, {"Shuku-ti upgrade", "Upgraded Shuku-ti.", "◆It can't be stuck to an enemy or shot as an arrow.", "◆chain x1.0　◆Element Nothing"}},
    {52, 9000, 0, 1.0f, {"誘い縮地の札・改", "誘い縮地の札の強化版", "◆敵に貼りつける事も矢として射る事もできない", "◆倍率x1.0　◆無属性"}, {"Invite Shuku-ti upgrade", "Upgraded Invite Shuku-ti.", "◆It can't be stuck to an enemy or shot as an arrow.", "◆chain x1.0　◆Element Nothing"}},
    {53, 200, 0, 1.0f, {"戻り折り鶴", "折り鶴が安全な場所へ連れ戻してくれる", "◆敵に貼りつける事も矢として射る事もできない", "◆倍率x1.0　◆無属性"}, {"Folded paper crane", "A paper crane that takes you back to a safe place.", "◆It can't be stuck to an enemy or shot as an arrow.", "◆chain x1.0　◆Element Nothing"}},
    {54, 500, 0, 1.0f, {"タスラムの頁", "魔弾タスラムの記された頁", "◆敵に貼りつける事も矢として射る事もできない", "◆倍率x1.0　◆無属性"}, {"page of Tathlum", "A page that tells of the magic bullet Tathlum.", "◆It can't be stuck to an enemy or shot as an arrow.", "◆chain x1.0　◆Element Nothing"}},
    {55, 5000, 0, 1.0f, {"パワー", "力の魔法が記された頁", "◆敵に貼りつける事も矢として射る事もできない", "◆倍率x1.0　◆無属性"}, {"The Power", "A page of the power spell.", "◆It can't be stuck to an enemy or shot as an arrow.", "◆chain x1.0　◆Element Nothing"}},
    {56, 1000, 0, 1.0f, {"ヒーリング", "回復の魔法が記された頁", "◆敵に貼りつける事も矢として射る事もできない", "◆倍率x1.0　◆無属性"}, {"The Heal", "A page of the healing spell.", "◆It can't be stuck to an enemy or shot as an arrow.", "◆chain x1.0　◆Element Nothing"}},
    {57, 500, 0, 1.0f, {"ファイヤボウル", "火の玉を放つ魔法が記された頁", "◆敵に貼りつける事も矢として射る事もできない", "◆倍率x1.0　◆無属性"}, {"The Fire ball", "A page of the fire ball spell.", "◆It can't be stuck to an enemy or shot as an arrow.", "◆chain x1.0　◆Element Nothing"}},
    {58, 5000, 0, 1.0f, {"サイレントカノン", "静寂の砲撃の魔法が記された頁", "◆敵に貼りつける事も矢として射る事もできない", "◆倍率x1.0　◆無属性"}, {"The Silent canon", "A page of the silent cannon spell.", "◆It can't be stuck to an enemy or shot as an arrow.", "◆chain x1.0　◆Element Nothing"}},
    {59, 3000, 0, 1.0f, {"センチュリアインパクト", "強烈な衝撃の魔法が記された頁", "◆敵に貼りつける事も矢として射る事もできない", "◆倍率x1.0　◆無属性"}, {"The Centuria Impact", "A page of the Centuria Impact spell.", "◆It can't be stuck to an enemy or shot as an arrow.", "◆chain x1.0　◆Element Nothing"}},
}};

// The lambda is called on the spot and the compiler runs it, so a misplaced row stops the build
// and nothing is checked at run time. It captures nothing because CardRows is at namespace scope,
// and it can read the rows because the array is constexpr. The rule it keeps is that index + 1
// equals the row's id, which any lookup by id - 1 depends on. If rows 18 and 19 were swapped, card
// 18 would get the price, element and texts of card 19; here index 17 would hold 19 instead of 18
// and the build would fail.
static_assert([] {
    // The bound is the declared size, 59, not the number of rows written above. That matters when
    // a row is dropped: the array keeps its length and the tail is filled with zeroed rows.
    // Without the row of card 10, index 9 holds id 11 where 10 is expected, and the check fails
    // there. Without the last row, index 58 holds id 0 where 59 is expected, and it fails there
    // too. One row too many never gets this far, because an initializer longer than the array is
    // already an error. The cast keeps the comparison between signed 32-bit values.
    for (std::size_t i = 0; i < CardRows.size(); ++i)
        if (CardRows[i].id != static_cast<std::int32_t>(i) + 1) return false;
    // Reached only when all 59 ids matched, from index 0 with id 1 to index 58 with id 59. That
    // also rules out gaps and duplicates, since each index accepts just one id. Card value 0,
    // which stands for no card, has no row, so code must test for it before subtracting 1;
    // otherwise the index would fall outside the array. Only the id field is compared here: a
    // wrong price, element, multiplier or text passes, so those need checking by eye when a row is
    // edited. A new card needs kCardRowCount raised along with its row.
    return true;
}(), "card rows are in id order from 1");
// CardId is named after these rows.
static_assert(std::string_view(CardRows[CardNumber(CardId::Explosion1600) - 1].en[0]) == "1600 Explosion【Hold】");
// Together with the line above, this pins both ends of the enum to the table: CenturiaImpact is
// 59, so index 58 must carry this name. Rows inserted or removed with their ids renumbered would
// still pass the order check, but would move the last name and fail here. The names in between are
// not compared, so swapping the contents of two middle rows goes unnoticed. The string_view
// compares the characters, where two plain char pointers would compare addresses. The match is
// exact, brackets included, so rewording either English name means changing its assert as well.
static_assert(std::string_view(CardRows[CardNumber(CardId::CenturiaImpact) - 1].en[0]) == "The Centuria Impact");
