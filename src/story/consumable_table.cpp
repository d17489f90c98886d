// The 10 consumable items: id, price in yen, then name and two lines in Japanese and in English.
#include "story/consumable_table.h"

// Holds the shop price and display text of the consumables as constant data, declared extern in
// the header so that other files can read it. An item's id doubles as its index, so a lookup needs
// no search, and the check after the table stops the build if that order breaks. Unused
// description lines hold a full-width space instead of a null pointer, so they can be drawn like
// the rest.
constexpr std::array<ConsumableRow, kConsumableRowCount> ConsumableRows = {{
    {0, 10, {"ウマゐ坊", "すぐに食べられるおやつ◆HPを20回復", "　"}, {"uma-E-boy", "This is a stick snack.　◆HP 20heal", "　"}},
    {1, 80, {"美古巫女丹", "手っ取り早く体力の補給ができる非常食◆HPを50回復", "　"}, {"miko-miko-tan", "This is easy emergency rations.　◆HP 50heal", "　"}},
    {2, 150, {"秘伝おむすび", "色々な薬草が混ぜ込まれた一品◆HPを100回復", "　"}, {"Secret rice-ball", "Various herb mixes and this is crowded rice-ball.　◆HP 100heal", "　"}},
    {3, 250, {"御神酒", "ノンアルコールらしい◆HPを最大回復", "　"}, {"Omiki", "This is nectar. This seems non-alcoholic.　◆HP Max heal", "　"}},
    {4, 200, {"ヒーリングポーション", "◆一定時間　HPが回復し続けます　回復量は最大HPに比例します", "◆他の薬との併用はできません"}, {"potion of Healing", "◆When I drink this, HP keeps being convalescent for a while.", "◆It can't be in use with other medicine."}},
    {5, 400, {"パワーポーション", "◆一定時間　STRが２倍になります", "◆他の薬との併用はできません"}, {"potion of Power", "◆STR x２ boost　For a while.", "◆It can't be in use with other medicine."}},
    {6, 400, {"マジックポーション", "◆一定時間　MAGが２倍に上昇　御札連撃の初期ダメージが２倍になります", "◆他の薬との併用はできません"}, {"potion of Magic", "◆MAG x２ boost　For a while.", "◆It can't be in use with other medicine."}},
    {7, 400, {"ガードポーション", "◆一定時間　近接攻撃や実体弾攻撃などの物理ダメージを1/4にします", "◆他の薬との併用はできません"}, {"potion of Guard", "◆Physical Element　damage 1/4　For a while.", "◆It can't be in use with other medicine."}},
    {8, 400, {"バリアポーション", "◆一定時間　火冷電風土破怨の６種の属性攻撃に対して無敵になります", "◆他の薬との併用はできません"}, {"potion of Barrier", "◆Fire,Ice,Thunder,Wind,Hama,Dark 6Elements all guard.　For a while.", "◆It can't be in use with other medicine."}},
    {9, 1500, {"アルティメットポーション", "◆パワー　マジック　ガード　バリアの４つの薬の効果を得られます", "◆他の薬との併用はできません"}, {"Ultimate potion", "◆You can get effect of 4 kinds of potion.(Power Magic Guard Barrier)", "◆It can't be in use with other medicine."}},
}};

// Evaluated at compile time. Swapping the rows of ids 4 and 5 puts id 5 at index 4 and fails the
// build. Leaving out the last row fails too, because the missing element is zero-filled and id 0
// is not 9.
static_assert([] {
    for (std::size_t i = 0; i < ConsumableRows.size(); ++i)
        if (ConsumableRows[i].id != static_cast<std::int32_t>(i)) return false;
    return true;
}(), "consumable rows are in id order from 0");
