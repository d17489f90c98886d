// The fixed speaker names of the name-plate codes of a dialogue page.
#include "story/speaker_table.h"

// Maps the two-character code of a name plate to a fixed speaker name and its plate settings,
// through a constant table and a linear search. A row may have a null name and still be found, so
// a found row does not promise a name.
const std::array<NamePlateRow, kNamePlateRowCount> NamePlateRows{{
    {'v', '0', "？？？", 5, kPlateSideKeep},
    {'v', '1', "魔物", 5, kPlateSideKeep},
    {'v', '2', "怪鳥", 5, kPlateSideKeep},
    {'v', '3', "立て札", -1, kPlateSideKeep},
    {'v', '4', "貼り紙", -1, kPlateSideKeep},
    {'v', '5', "文字プレート", -1, kPlateSideKeep},
    {'v', '6', "妖精", 5, kPlateSideKeep},
    {'v', '7', "右のドリアード", 5, kPlateSideRight},
    {'v', '8', "左のドリアード", 5, kPlateSideKeep},
    {'v', '9', "ドリアード達", -1, kPlateSideKeep},
    {'w', '0', "鬼", 5, kPlateSideLeft},
    {'w', '1', "グラシャラボラス", 5, kPlateSideLeft},
    {'w', '2', "ブネ", 5, kPlateSideLeft},
    {'w', '3', "Ulvaren", 5, kPlateSideLeft},
    {'w', '4', "ゴモリー", 5, kPlateSideLeft},
    {'w', '5', "時葉", 5, kPlateSideLeft},
    {'w', '6', "篝時詠媛", 5, kPlateSideLeft},
    {'w', '7', nullptr, 5, kPlateSideKeep},
    {'w', '8', nullptr, 5, kPlateSideKeep},
    {'w', '9', nullptr, 5, kPlateSideKeep},
    {'x', '0', "vav＆タマ", -1, kPlateSideLeft},
    {'x', '1', nullptr, 5, kPlateSideKeep},
    {'x', '2', nullptr, 5, kPlateSideKeep},
    {'x', '3', nullptr, 5, kPlateSideKeep},
    {'x', '4', "文字", -1, kPlateSideLeft},
    {'x', '5', "街の人達", -1, kPlateSideLeft},
    {'x', '6', "女性", 5, kPlateSideLeft},
    {'x', '7', "高齢の男性", 5, kPlateSideLeft},
    {'x', '8', "眼力のある女性", 5, kPlateSideLeft},
    {'x', '9', nullptr, 5, kPlateSideKeep},
    {'o', '0', "女の子", kPlateIconKeep, kPlateSideKeep},
    {'o', '1', "謎の玉", kPlateIconKeep, kPlateSideKeep},
    {'o', '2', nullptr, kPlateIconKeep, kPlateSideKeep},
    {'o', '3', "お■＿＿＿＿", kPlateIconKeep, kPlateSideKeep},
    {'o', '4', "お兄■＿＿＿", kPlateIconKeep, kPlateSideKeep},
    {'o', '5', "お兄ちゃん■", kPlateIconKeep, kPlateSideKeep},
    {'o', '6', "タマ■＿＿＿", kPlateIconKeep, kPlateSideKeep},
    {'o', '7', nullptr, kPlateIconKeep, kPlateSideKeep},
    {'o', '8', nullptr, kPlateIconKeep, kPlateSideKeep},
    {'o', '9', nullptr, kPlateIconKeep, kPlateSideKeep},
}};

// Returns a pointer into the table itself: it stays valid for the whole run and must not be freed.
const NamePlateRow* FindNamePlateRow(char letter, char digit) {
    for (const NamePlateRow& row : NamePlateRows) {
        // Both characters must match, so 'v','0' and 'w','0' are different plates. The first match
        // wins, and a duplicate code further down would have no effect.
        if (row.letter == letter && row.digit == digit) return &row;
    }
    // Codes without a row, such as 'v','a', end here, so the result must be tested before use.
    return nullptr;
}
