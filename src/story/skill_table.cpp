// Stats and skills: id, level index in SkillLevels, highest level, level from which the skill
// counts as learned, then name, three lines and the input in Japanese and in English.
#include "story/skill_table.h"

// Holds the limits and texts of the stats and skills as constant data, then checks it at compile
// time. An id is its column's base plus the row, and the level index is ten times the column plus
// the row: id 63 is 60 + 3 with index 20 + 3 = 23. The third number caps raising and the fourth
// decides when a skill counts as learned, so 24 (4, 4) is learned only at its top level, while 20
// (0, 0) is learned from the start and cannot be raised. SkillTopRows repeats an id to give it
// replacement texts.
constexpr std::array<SkillRow, kSkillRowCount> SkillRows = {{
    {0, 0, 32, 0, {"体　MAXHP", "最大HPが上昇します", "　", "　", "　"}, {"体　MAXHP", "<Max HP>", "Maximum HP increases.", "　", "　"}},
    {1, 1, 24, 0, {"力　STR  ", "近接攻撃の威力が上昇します", "　", "　", "　"}, {"力　STR  ", "<Strength>", "Power of close attacks increases.", "　", "　"}},
    {2, 2, 24, 0, {"術　MAG  ", "御札の威力が上昇します", "　", "　", "　"}, {"術　MAG  ", "<Magic>", "Power of cards increases.", "　", "　"}},
    {3, 3, 8, 0, {"念　PSY  ", "念じる力が上昇します　念じの輪が大きくなります", "　", "　", "　"}, {"念　PSY  ", "<Psychic>", "Wish power increases. The Wish ring grows larger.", "　", "　"}},
    {4, 4, 9, 0, {"脚　AGI  ", "移動の速さが上昇します", "　", "　", "　"}, {"脚　AGI  ", "<Agility>", "Moving speed increases.", "　", "　"}},
    {5, 5, 5, 0, {"覚　ARO  ", "ミコ覚醒の持続時間が増えます", "初期状態は5秒　スキルレベル+1毎に1秒伸びます", "　", "　"}, {"覚　ARO  ", "<Arousal>", "Duration of MIKO Arousal increases.", "Initial condition is 5 seconds. It develops for 1 second every skill level +1.", "　"}},
    {20, 10, 0, 0, {"なぎなた", "薙刀で攻撃する　基本の攻撃", "　", "　", "（地上）【アタック(Z)】"}, {"Halberd Attack", "Basic attack with the halberd.", "　", "　", "(Ground)[Attack(Z)]"}},
    {21, 11, 6, 1, {"突進突き", "強力な突きで攻撃し　敵をはじき飛ばす／威力　STRx2.5", "　", "　", "（地上）主人公前方方向入力＋【アタック(Z)】"}, {"Rush lunge", "This attack which flicks an enemy.", ">Power  STRx2.5", "　", "(Ground) input to front +[Attack(Z)]"}},
    {22, 12, 1, 1, {"打ち上げ", "敵を空中に打ち上げる", "　", "　", "（地上）【アタック(Z)】直後に『ジャンプ(C)』"}, {"Knock and rise", "Knocks an enemy up into the air.", "　", "　", "(Ground) [Attack(Z)] after [Jump(C)]"}},
    {23, 13, 6, 2, {"空中突進突き", "空中から突進して突く", "　", "　", "（空中）主人公前方方向入力＋【アタック(Z)】"}, {"Air Rush lunge", "A rush lunge from the air.", "　", "　", "(Air) input to front + [Attack(Z)]"}},
    {24, 14, 4, 4, {"溜め斬り", "力を溜めて斬りつける", "　", "　", "（地上）【アタック(Z)】を押してから離す　ある程度溜めると威力上昇"}, {"Charge slash", "A slash with saved power.", "　", "　", "(Ground) [Attack(Z)] after detach. That some degrees are saved, power rise."}},
    {25, 15, 8, 4, {"扇風切り", "薙刀を回転させて周りの敵を斬る", "　", "　", "（地上）【アタック(Z)】を長押し中に【ジャンプ(C)】orキャラ前方方向入力"}, {"Fan slash", "Spins the halberd and slashes the enemies around.", "　", "　", "(Ground) [Attack(Z)] long pushin [Jump(C)] or input to front"}},
    {26, 16, 4, 1, {"多段突き", "素早い突きを何度も繰り出す", "　", "　", "（地上）【アタック(Z)】で通常攻撃中にキャラ前方方向入力【アタック(Z)】連打"}, {"Multistep lunge", "Many quick lunges.", "　", "　", "(Ground) [Halberd Attack] after [Attack(Z)] barrage and input to front"}},
    {27, 17, 1, 1, {"スピンキック", "着地と同時に回転蹴りを放つ", "　", "　", "（空中）【回避(X)】を長押ししながら着地で発動"}, {"Spin kick", "A spinning kick on landing.", "　", "　", "(Air) [Avoid(X)] long push"}},
    {60, 20, 0, 0, {"射る", "大弓で矢を射る", "　", "　", "（地上）【アタック(Z)】を押してから離す"}, {"shoot", "Shoots an arrow with the bow.", "　", "　", "(Ground）[Attack(Z)] after detach"}},
    {61, 21, 4, 0, {"念じ矢", "念じる事で　周囲のお札を矢に変換して多段射ちを行う技　最初から使える", "スキルレベル+1毎に命中精度が上昇する", "　", "（パッシプスキル）"}, {"Wish arrow", "This work is changes [your threw card] into an arrow.", "It can be used from the beginning.  Every skill level +1, accuracy rate up", "　", "(passive skill)"}},
    {62, 22, 1, 1, {"ジャンプ射ち", "空中で矢を射る", "　", "　", "（空中）【アタック(Z)】"}, {"Jump shoot", "Shoots an arrow in the air.", "　", "　", "(Air）[Attack(Z)] "}},
    {63, 23, 3, 3, {"連鎖射ち", "矢で御札の連鎖をつなげる", "　", "　", "（パッシプスキル）"}, {"Chain shoot", "Links card chains with arrows.", "　", "　", "(passive skill)"}},
    {64, 24, 3, 2, {"一気投げ", "空中で御札を一気に投げる", "　", "　", "（空中）【札投げ(S)】"}, {"Throw in one go", "Throws cards all at once in the air.", "　", "　", "(Air）[Card throw(S)] "}},
    {65, 25, 3, 3, {"反撃射ち", "攻撃を受けた時に反撃の矢を射る", "　", "　", "（パッシプスキル）"}, {"Counter shoot", "Shoots back when you're attacked.", "　", "　", "(passive skill)"}},
    {66, 26, 4, 4, {"チャージアロー", "力を溜めた強力な矢を射る", "　", "　", "（地上）【アタック(Z)】しばらく溜めて離す"}, {"Charge arrow", "Shoots a strong charged arrow.", "　", "　", "(Ground）[Attack(Z)] long after detach"}},
    {70, 30, 5, 0, {"神楽舞・雅", "神楽鈴を振って舞う基本の攻撃", "　", "　", "（地上・空中）【アタック(Z)】"}, {"Kaguramai-Miyabi", "Basic attack, dancing with the kagura bell.", "　", "　", "(Ground/Air）[Attack(Z)] long after detach"}},
    {71, 31, 4, 1, {"神楽舞・華", "華やかに舞って攻撃する", "　", "　", "（地上）停止状態で【アタック(Z)】少し待って【アタック(Z)】"}, {"Kaguramai-Hana", "A showy dance attack.", "　", "　", "(Ground）stop and [Attack(Z)] wait [Attack(Z)] "}},
    {72, 32, 32, 8, {"神楽舞・太陽", "力を溜めて太陽のような光を放つ", "　", "　", "（空中）【アタック(Z)】を長押しで溜め開始　溜めてから離す"}, {"Kaguramai-Taiyou", "Saves power and sends out light like the sun.", "　", "　", "(Air）[Attack(Z)] charge after detach"}},
    {73, 33, 1, 1, {"浮袖", "袖を広げてゆっくり落下する", "　", "　", "（空中）落下中に【ジャンプ(C)】押しっぱなし"}, {"Ukisode", "Spreads the sleeves and falls slowly.", "　", "　", "(Air）[Jump(C)] keep pushing while fall"}},
    {74, 34, 3, 1, {"追尾投げ", "敵を追いかける御札を投げる", "　", "　", "（地上・空中）停止状態で【札投げ(S)】"}, {"Homing throw", "Throws a card that follows the enemy.", "　", "　", "(Ground/Air）stop and [Card throw(S)] "}},
}};

// The texts of the skills that change once their level reaches the highest level.
constexpr std::array<SkillTopRow, kSkillTopRowCount> SkillTopRows = {{
    {21, {"突進突き・瞬", "技の出が速くなった　突進付き／威力　STRx2.5", "　", "　", "（地上）主人公前方方向入力＋【アタック(Z)】"}, {"Rush lunge-Fast", "This work, they became quick Rush lunge.", ">Power  STRx2.5", "　", "(Ground) input to front +[Attack(Z)]"}},
    {23, {"空中突進突き・舞", "空中から突進して突く　舞うように続けて出せる", "　", "　", "（空中）主人公前方方向入力＋【アタック(Z)】"}, {"Air Rush lunge-Dance", "A rush lunge from the air, again and again like a dance.", "　", "　", "(Air) input to front + [Attack(Z)]"}},
    {25, {"扇風切り・舞", "薙刀を回転させて周りの敵を斬る　空中でも使える", "　", "　", "（地上）【アタック(Z)】を長押し中に【ジャンプ(C)】or前方入力　（空中）【回避(X)】＋任意方向入力"}, {"Fan slash-Dance", "Spins the halberd and slashes the enemies around. Also in the air.", "　", "　", "（Ground）[Attack(Z)] long pushing [Jump(C)] or input to front/(Air) [Avoid(X)] ＋input to L lever"}},
    {26, {"超多段突き", "さらに素早い突きを何度も繰り出す", "　", "　", "（地上）【アタック(Z)】で通常攻撃中にキャラ前方方向入力【アタック(Z)】連打"}, {"Super multistep", "Even more quick lunges.", "　", "　", "(Ground) [Halberd Attack] after [Attack(Z)] barrage and input to front"}},
    {64, {"一気投げ・極意", "空中で御札を一気に投げる　極意を得て狙いが鋭くなった", "　", "　", "（空中）【札投げ(S)】"}, {"Throw in one go-master", "Throws cards all at once in the air, with a master's aim.", "　", "　", "(Air）[Card throw(S)] "}},
    {71, {"神楽舞・桜華", "桜のように華やかに舞って攻撃する", "　", "　", "（地上）停止状態で【アタック(Z)】少し待って【アタック(Z)】"}, {"Kaguramai-Ouka", "A showy dance attack like cherry blossoms.", "　", "　", "(Ground）stop and [Attack(Z)] wait [Attack(Z)] "}},
    {72, {"神楽舞・天照", "力を溜めて天照の光を放つ　溜め途中でも動ける", "　", "　", "（空中）【アタック(Z)】を長押しで溜め開始　溜めてから離す　溜め途中移動可能"}, {"Kaguramai-Taiyou", "Saves power and sends out light like the sun.", "　", "　", "(Air）[Attack(Z)] charge after detach"}},
    {74, {"追尾投げ・極意", "敵を追いかける御札を投げる　極意を得てどの形態でも追尾する", "　", "　", "（地上・空中）停止状態で【札投げ(S)】"}, {"Homing throw-master", "Throws a card that follows the enemy, in any style.", "　", "　", "(Ground/Air）stop and [Card throw(S)] "}},
}};

// The lambda is called on the spot inside static_assert, so it runs during compilation, costs
// nothing in the game and stops the build when it returns false. That works only while both arrays
// are constexpr and their contents are visible here; the header declares them without values, so
// the check could not sit there. It does not look for duplicate ids, nor does it compare an id
// with its level index, so those two rules must be kept by hand when a row is added.
static_assert([] {
    // The check goes from the changing texts to the skills, not the other way round: most skills
    // have no row in SkillTopRows and simply keep their normal texts.
    for (const SkillTopRow& top : SkillTopRows) {
        // Reset for each top row, so that a match found for one id cannot hide a missing row for
        // the next.
        bool found = false;
        // The highest level must be above 0 because a skill capped at 0 would already stand at its
        // top, and its normal texts would have no level to appear at. Id 21 passes with a highest
        // level of 6; adding a top row for id 20, whose highest level is 0, would fail the build
        // even though the id exists.
        for (const SkillRow& row : SkillRows)
            if (row.id == top.id && row.highestLevel > 0) found = true;
        // One failure is enough to end the check. The compiler then shows only the general message
        // below, so the offending id has to be found by comparing the two tables.
        if (!found) return false;
    }
    // The accepted indexes are 0 to 49; the largest in use is 34, for the last row. The 50 is
    // written out here, not taken from SkillLevels, so it has to be changed along with the size of
    // that array. An index past the end would make the skill page read and write levels outside
    // it.
    for (const SkillRow& row : SkillRows)
        if (row.levelIndex < 0 || row.levelIndex >= 50) return false;
    // Reached only when both loops have passed over their rows without a failure.
    return true;
}(), "every changing skill has a row with a highest level; level indexes fit SkillLevels");
