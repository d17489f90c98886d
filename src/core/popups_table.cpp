// The message lines of HUD notices 400 to 449.
#include "core/popups_table.h"

// Supplies position, wording and extra drawing for the fixed message notices, matched by id. Each
// text is drawn at (x, y + dy), so rows with an icon and name on the first line use dy 24 to put
// the sentence under them, while the Number rows keep dy 0 and start at x 320, because their four
// digits begin at 240, 256, 272 and 288. The ids have gaps, so a row's position says nothing about
// its id. The length 18 is repeated in the header's declaration, and both must change when a row
// is added.
constexpr std::array<NoticeLineRow, 18> NoticeLineTable = {{
    {400, "を手に入れた", "You got a card.", 320, 24, NoticeLineExtra::Card},
    {401, "ここは　簡単には脱出出来ない", "This area is difficult as to escape.", 240, 0, NoticeLineExtra::None},
    {402, "レベルが上がった！　技Ｐを３つ手に入れた", "Level up!!  You got 3 Skill point.", 240, 0, NoticeLineExtra::None},
    {403, "￥　お金を手に入れた", "  You got money.", 320, 0, NoticeLineExtra::Number},
    {404, "個　技Ｐの欠片を手に入れた", "pt.  You got fragment of Skill points.", 320, 0, NoticeLineExtra::Number},
    {405, "を手に入れた", "You got an equipment item.", 320, 24, NoticeLineExtra::Equipment},
    {406, "を手に入れた", "You got an item.", 320, 24, NoticeLineExtra::Consumable},
    {410, "技Ｐの欠片が100集まり　技Ｐを１つ手に入れた", "fragment of Skill point, 100 was collected.", 240, 40, NoticeLineExtra::None},
    {411, "技Ｐを１つ手に入れた", "You got 1 Skill point.", 240, 40, NoticeLineExtra::None},
    {420, "この道具は　これ以上持てない", "You can't have this item any more.", 240, 0, NoticeLineExtra::None},
    {421, "このお札は　これ以上持てない", "You can't have this card any more.", 240, 0, NoticeLineExtra::None},
    {425, "お金が足りない…", "For which money isn't enough...", 240, 0, NoticeLineExtra::None},
    {430, "不思議な力で　はじかれた…", "Flicked by the strange power...", 240, 0, NoticeLineExtra::None},
    {431, "箱を開くことが　出来なかった…", "You couldn't open a box.", 240, 0, NoticeLineExtra::None},
    {433, "力がみなぎる！　技Ｐを３つ手に入れた", "The power overflows!!  You got 3 Skill points.", 240, 0, NoticeLineExtra::None},
    {436, "入口に戻されてしまった…", "returned to entrance...", 240, 0, NoticeLineExtra::NoTransition},
    {440, "セーブできませんでした", "Could not save.", 240, 0, NoticeLineExtra::None},
    {441, "セーブしました", "Saved.", 240, 0, NoticeLineExtra::None},
}};
