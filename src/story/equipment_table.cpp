// Equipment and key items: id, menu picture, price in yen, slot class, then name and four
// lines in Japanese and in English. Ids ascend.
#include "story/equipment_table.h"

// Holds the names, texts, prices and picture cells of items as constant data, checked while
// compiling. The two tables complement each other: an id with its own row takes everything from
// EquipmentRows, and a garment id without one falls back to the price and Japanese lines of its
// range. So 603 has a row of its own, 612 gets 250 yen and the robe line of 600-619, and 650 lies
// outside that range and needs its row. Picture cells repeat (100-107 share cell 1), so the id
// alone identifies an item. Unused text lines hold a full-width space, since an omitted entry
// would be a null pointer.
constexpr std::array<EquipmentRow, kEquipmentRowCount> EquipmentRows = {{
    {100, 1, 100, 1, {"霊刀・舞神", "一塊の赤い石で出来ている薙刀。実家の神社に代々伝わっていた物らしい。", "物理属性／10コンボ以上またはミコ覚醒の間は霊刀属性になる", "　", "　"}, {"Soul blade <Maigami>", "This is a Japanese halberd made from a red stone of a group.", "This seems to be the one transmitted through generation after", "generation in a shrine in the parents' home.", ">Physical Element/ Soul Element while 10combo or MIKO Arousal"}},
    {101, 1, 100, 1, {"霊刀・舞神・炎", "霊刀・舞神に炎の力を宿した薙刀。", "炎属性", "　", "　"}, {"EMPTY", "<Maigami> with the power of fire.", ">Fire Element", "　", "　"}},
    {102, 1, 100, 1, {"霊刀・舞神・氷", "霊刀・舞神に氷の力を宿した薙刀。", "氷属性", "　", "　"}, {"EMPTY", "<Maigami> with the power of ice.", ">Ice Element", "　", "　"}},
    {103, 1, 100, 1, {"霊刀・舞神・雷", "霊刀・舞神に雷の力を宿した薙刀。", "雷属性", "　", "　"}, {"EMPTY", "<Maigami> with the power of thunder.", ">Thunder Element", "　", "　"}},
    {104, 1, 100, 1, {"霊刀・舞神・風", "霊刀・舞神に風の力を宿した薙刀。", "風属性", "　", "　"}, {"EMPTY", "<Maigami> with the power of wind.", ">Wind Element", "　", "　"}},
    {105, 1, 100, 1, {"霊刀・舞神・土", "霊刀・舞神に土の力を宿した薙刀。", "土属性", "　", "　"}, {"EMPTY", "<Maigami> with the power of earth.", ">Stone Element", "　", "　"}},
    {106, 1, 100, 1, {"霊刀・舞神・破魔", "霊刀・舞神に破魔の力を宿した薙刀。", "破魔属性", "　", "　"}, {"EMPTY", "<Maigami> with the power of Hama.", ">Hama Element", "　", "　"}},
    {107, 1, 100, 1, {"霊刀・舞神・闇", "霊刀・舞神に闇の力を宿した薙刀。", "闇属性", "　", "　"}, {"EMPTY", "<Maigami> with the power of darkness.", ">Dark Element", "　", "　"}},
    {113, 6, 0, 1, {"ティルナノグ", "常若の国の名を持つ不思議な武器。", "　", "　", "　"}, {"Tir Na Nog", "A strange weapon named after the land of youth.", "　", "　", "　"}},
    {114, 2, 100, 1, {"霊刀・翠華", "翠の花の輝きを持つ霊刀。", "　", "　", "　"}, {"Soul blade <Flower of emerald>", "A soul blade with the shine of an emerald flower.", "　", "　", "　"}},
    {116, 3, 720, 1, {"薙刀・弥生", "春の名を持つ薙刀。", "　", "　", "　"}, {"Soul blade <Yoyoi>", "A halberd named after spring.", "　", "　", "　"}},
    {120, 5, 100, 1, {"ポールハンマー", "長い柄の先に槌の付いた重い武器。", "　", "　", "　"}, {"Pole hammer", "A heavy hammer on a long pole.", "　", "　", "　"}},
    {121, 4, 100, 1, {"ゴールドブレード", "金色に輝く刃の武器。", "　", "　", "　"}, {"Gold blade", "A blade that shines with gold.", "　", "　", "　"}},
    {122, 15, 2500, 1, {"縮地の剣", "縮地の力を宿した剣。", "　", "　", "　"}, {"EMPTY", "A sword with the power of Shuku-ti.", "　", "　", "　"}},
    {123, 16, 3800, 1, {"焔の杖", "焔を宿した杖。", "　", "　", "　"}, {"Cane of a flame", "A cane that holds a flame.", "　", "　", "　"}},
    {124, 17, 100, 1, {"篝時詠媛の霊刀", "篝時詠媛が使っていたという霊刀。", "　", "　", "　"}, {"EMPTY", "A soul blade said to have been used by a princess.", "　", "　", "　"}},
    {125, 1, 100, 1, {"黄金の薙刀", "黄金で出来た薙刀。", "　", "　", "　"}, {"EMPTY", "A halberd made of gold.", "　", "　", "　"}},
    {200, 11, 100, 2, {"霊刀・舞神／弓の型", "霊刀・舞神が弓の形に変わったもの。", "　", "　", "　"}, {"<Maigami> bow style", "<Maigami> changed into the form of a bow.", "　", "　", "　"}},
    {201, 12, 100, 2, {"鬼姫の弓", "かつて弓の名手だった鬼姫が使っていたという弓。", "STR+10　MAG-5　最大HP-10　大弓形態の時のみステータスが変化する", "　", "　"}, {"Bow of Oni Hime", "The Oni princess who was an expert of a bow formerly", "seems to have been using this bow.", ">STR+10 MAG-5 MAXHP-10", "Status changes only at the Archer style."}},
    {202, 13, 450, 2, {"梓弓", "梓の木で作られた神事の弓。", "　", "　", "　"}, {"Catalpa bow", "A ritual bow made of catalpa wood.", "　", "　", "　"}},
    {203, 14, 3500, 2, {"双牙の霊弓", "二本の牙のような形をした霊弓。", "　", "　", "　"}, {"Soul bow of double tusks", "A soul bow shaped like two tusks.", "　", "　", "　"}},
    {204, 14, 100, 2, {"詩兎璃ゐの弓", "詩兎璃ゐが使っていたという弓。", "　", "　", "　"}, {"EMPTY", "A bow said to have been used by a rabbit poet.", "　", "　", "　"}},
    {300, 21, 100, 3, {"篝古森の神楽鈴", "篝古森に伝わる神楽鈴。", "　", "　", "　"}, {"EMPTY", "A kagura bell handed down in the old Kagari forest.", "　", "　", "　"}},
    {301, 21, 10, 3, {"篝古森の神楽鈴（滞空変身）", "篝古森に伝わる神楽鈴。", "空中で変身する", "　", "　"}, {"EMPTY", "A kagura bell handed down in the old Kagari forest.", ">Transforms in the air", "　", "　"}},
    {501, 31, 100, 10, {"赤いリボン", "髪を結ぶ赤いリボン。", "　", "　", "　"}, {"Red ribbon", "A red ribbon to tie the hair.", "　", "　", "　"}},
    {511, 32, 500, 10, {"金の巫女冠", "金で飾られた巫女の冠。", "　", "　", "　"}, {"Gold miko crown", "A miko crown decorated with gold.", "　", "　", "　"}},
    {512, 33, 400, 10, {"巫女ボンネット", "巫女用の頭巾。", "　", "　", "　"}, {"Miko hood", "A hood for a miko.", "　", "　", "　"}},
    {513, 34, 100, 10, {"ヘアバンド", "髪を押さえるヘアバンド。", "　", "　", "　"}, {"Headband", "A band that holds the hair.", "　", "　", "　"}},
    {514, 35, 200, 10, {"桃色の花飾り", "桃色の花の髪飾り。", "　", "　", "　"}, {"Pink corsage", "A pink flower for the hair.", "　", "　", "　"}},
    {515, 36, 500, 10, {"狐面", "狐の顔をかたどったお面。", "　", "　", "　"}, {"Fox face", "A mask in the shape of a fox's face.", "　", "　", "　"}},
    {516, 26, 100, 10, {"絶対にかっこいい黒の邪眼", "絶対にかっこいい黒い眼帯。", "　", "　", "　"}, {"The black evil eye cool by all means", "A black eye patch, cool by all means.", "　", "　", "　"}},
    {590, 37, 1000, 10, {"スペクタクルズ【特殊】", "魔力が見えるようになるという眼鏡。", "◆装備中は敵弾の威力を見ることが出来る　効果は全形態に適用される", "　", "　"}, {"Spectacles [Special]", ">You can see the enemy's bullet magic power.", ">This effect is applied to all miko style.", "　", "　"}},
    {591, 27, 1200, 10, {"時計兎の髪飾り【特殊】", "アナログ時計型の髪飾り　腕時計にもなる。", "◆装備中は特定の戦闘で戦闘時間を表示する。効果は全形態に適用される", "　", "　"}, {"  [Special]", "> ", ">This effect is applied to all miko style.", "　", "　"}},
    {600, 40, 250, 11, {"白衣・赤", "巫女の白衣。袖と襟の色が違う。", "　", "　", "　"}, {"Siraginu red", "A miko's white robe with coloured trim.", "　", "　", "　"}},
    {601, 41, 250, 11, {"白衣・青", "巫女の白衣。袖と襟の色が違う。", "　", "　", "　"}, {"Siraginu blue", "A miko's white robe with coloured trim.", "　", "　", "　"}},
    {602, 42, 250, 11, {"白衣・黄", "巫女の白衣。袖と襟の色が違う。", "　", "　", "　"}, {"Siraginu yellow", "A miko's white robe with coloured trim.", "　", "　", "　"}},
    {603, 43, 250, 11, {"白衣・緑", "巫女の白衣。袖と襟の色が違う。", "　", "　", "　"}, {"Siraginu green", "A miko's white robe with coloured trim.", "　", "　", "　"}},
    {604, 44, 250, 11, {"白衣・白", "巫女の白衣。袖と襟の色が違う。", "　", "　", "　"}, {"Siraginu white", "A miko's white robe with coloured trim.", "　", "　", "　"}},
    {605, 45, 250, 11, {"白衣・紫", "巫女の白衣。袖と襟の色が違う。", "　", "　", "　"}, {"Siraginu purple", "A miko's white robe with coloured trim.", "　", "　", "　"}},
    {650, 40, 100, 11, {"千早・白", "神事の時に白衣の上に羽織る千早。", "　", "　", "　"}, {"Tihaya white", "A tihaya worn over the robe for rituals.", "　", "　", "　"}},
    {700, 50, 250, 12, {"袴・赤", "巫女の袴。", "　", "　", "　"}, {"Hakama red", "A miko's hakama.", "　", "　", "　"}},
    {701, 51, 250, 12, {"袴・青", "巫女の袴。", "　", "　", "　"}, {"Hakama blue", "A miko's hakama.", "　", "　", "　"}},
    {702, 52, 250, 12, {"袴・黄", "巫女の袴。", "　", "　", "　"}, {"Hakama yellow", "A miko's hakama.", "　", "　", "　"}},
    {703, 53, 250, 12, {"袴・緑", "巫女の袴。", "　", "　", "　"}, {"Hakama green", "A miko's hakama.", "　", "　", "　"}},
    {704, 54, 250, 12, {"袴・白", "巫女の袴。", "　", "　", "　"}, {"Hakama white", "A miko's hakama.", "　", "　", "　"}},
    {705, 55, 250, 12, {"袴・紫", "巫女の袴。", "　", "　", "　"}, {"Hakama purple", "A miko's hakama.", "　", "　", "　"}},
    {800, 60, 120, 13, {"草履・赤", "巫女の草履。", "　", "　", "　"}, {"Japanese sandals red", "A miko's Japanese sandals.", "　", "　", "　"}},
    {801, 61, 120, 13, {"草履・青", "巫女の草履。", "　", "　", "　"}, {"Japanese sandals blue", "A miko's Japanese sandals.", "　", "　", "　"}},
    {802, 62, 120, 13, {"草履・黄", "巫女の草履。", "　", "　", "　"}, {"Japanese sandals yellow", "A miko's Japanese sandals.", "　", "　", "　"}},
    {803, 63, 120, 13, {"草履・緑", "巫女の草履。", "　", "　", "　"}, {"Japanese sandals green", "A miko's Japanese sandals.", "　", "　", "　"}},
    {804, 64, 120, 13, {"草履・白", "巫女の草履。", "　", "　", "　"}, {"Japanese sandals white", "A miko's Japanese sandals.", "　", "　", "　"}},
    {805, 65, 120, 13, {"草履・紫", "巫女の草履。", "　", "　", "　"}, {"Japanese sandals purple", "A miko's Japanese sandals.", "　", "　", "　"}},
    {890, 62, 100, 13, {"金のわらじ【特殊】", "お金持ちの証らしい。◆装備中は入手経験値が０になるが", "敵からの入手金が２倍に増える　効果は全形態に適用される", "　", "　"}, {"Gold straw sandals [Special]", "It seems to be riches's proof.", ">Enemydrop Exp =0 Yen x2.0  >This effect is applied to all miko style.", "　", "　"}},
    {900, 70, 100, 14, {"巫女ふんどし・赤", "巫女の下着。", "　", "　", "　"}, {"Miko loincloth and red", "A miko's underwear.", "　", "　", "　"}},
    {901, 71, 100, 14, {"巫女ふんどし・青", "巫女の下着。", "　", "　", "　"}, {"Miko loincloth blue", "A miko's underwear.", "　", "　", "　"}},
    {902, 72, 100, 14, {"巫女ふんどし・黄", "巫女の下着。", "　", "　", "　"}, {"Miko loincloth yellow", "A miko's underwear.", "　", "　", "　"}},
    {903, 73, 100, 14, {"巫女ふんどし・緑", "巫女の下着。", "　", "　", "　"}, {"Miko loincloth green", "A miko's underwear.", "　", "　", "　"}},
    {904, 74, 100, 14, {"巫女ふんどし・白", "巫女の下着。", "　", "　", "　"}, {"Miko loincloth white", "A miko's underwear.", "　", "　", "　"}},
    {905, 75, 100, 14, {"巫女ふんどし・紫", "巫女の下着。", "　", "　", "　"}, {"Miko loincloth purple", "A miko's underwear.", "　", "　", "　"}},
    {1000, 77, 100, 15, {"髪染符・赤", "髪の色を染める札。", "　", "　", "　"}, {"Hair dying red", "A card that dyes the hair.", "　", "　", "　"}},
    {1001, 77, 100, 15, {"髪染符・青", "髪の色を染める札。", "　", "　", "　"}, {"Hair dying blue", "A card that dyes the hair.", "　", "　", "　"}},
    {1002, 77, 100, 15, {"髪染符・黄", "髪の色を染める札。", "　", "　", "　"}, {"Hair dying yellow", "A card that dyes the hair.", "　", "　", "　"}},
    {1003, 77, 100, 15, {"髪染符・緑", "髪の色を染める札。", "　", "　", "　"}, {"Hair dying green", "A card that dyes the hair.", "　", "　", "　"}},
    {1004, 77, 100, 15, {"髪染符・白", "髪の色を染める札。", "　", "　", "　"}, {"Hair dying white", "A card that dyes the hair.", "　", "　", "　"}},
    {1005, 77, 100, 15, {"髪染符・紫", "髪の色を染める札。", "　", "　", "　"}, {"Hair dying purple", "A card that dyes the hair.", "　", "　", "　"}},
}};

// The garment ranges: first id, last id, price of an id without a row, and the Japanese lines
// that every id of the range shows.
constexpr std::array<GarmentRangeRow, kGarmentRangeCount> GarmentRanges = {{
    {600, 619, 250, {"巫女の白衣。袖と襟の色が違う。", "　", "　", "　"}},
    {700, 719, 250, {"巫女の袴。", "　", "　", "　"}},
    {800, 819, 120, {"巫女の草履。", "　", "　", "　"}},
    {900, 919, 100, {"巫女の下着。", "　", "　", "　"}},
    {1000, 1019, 100, {"髪の色を染める札。", "　", "　", "　"}},
}};

// Runs while compiling, so a misplaced row stops the build instead of surfacing in play. It also
// guards the row count: if kEquipmentRowCount is raised without adding a row, the array ends in a
// zero-filled row, and its id 0 after 1005 breaks the order. A count that is too small already
// fails as too many initializers. The tables have to stay constexpr for this, because the lambda
// reads the ids at compile time. GarmentRanges is not part of the check, so its bounds have to be
// kept in order by hand.
static_assert([] {
    // Starts at 1 because each row is compared with the one before it; 65 rows make 64
    // comparisons, and a table of one row would pass without any. Gaps between ids are allowed, so
    // 805 followed by 890 is accepted, while 890 placed after 900 is refused. An equal pair is
    // refused too, which keeps every id unique.
    for (std::size_t i = 1; i < EquipmentRows.size(); ++i)
        if (EquipmentRows[i - 1].id >= EquipmentRows[i].id) return false;
    // Reached when no neighbouring pair is out of order, which is enough to prove the whole table
    // ascending. A new item therefore goes between its neighbours by id, not at the end of its
    // slot class, and kEquipmentRowCount grows with it.
    return true;
}(), "equipment rows ascend by id");
