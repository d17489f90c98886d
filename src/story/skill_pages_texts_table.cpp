// The fixed lines of text of skill pages.
#include "story/skill_pages_texts_table.h"

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 3> SkillPageHelp = {{
    {80, 20, TextLook::Plain, 125, 125, 255, "技Ｐを振り分けて　基礎ステータスの強化や", "You can grade up action skil"},
    {80, 40, TextLook::Plain, 125, 125, 255, "アクションの習得を行います。確定後も", "at [Skil P]. And you can grade down"},
    {80, 60, TextLook::Plain, 125, 125, 255, "セーブポイント上なら再振り分け可能です。", "only on the [Save spot]."},
}};
