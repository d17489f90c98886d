// The fixed lines of text of pause menu.
#include "story/pause_menu_texts_table.h"

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 2> PauseMenuKeys = {{
    {80, 4, TextLook::ShadowYellow, 0, 0, 0, "【Ｚ】決定 【Ｘ】戻る", "[Z]:decide  [X]:return"},
    {80, 20, TextLook::ShadowYellow, 0, 0, 0, "【Ｃ】(ｼﾞｬﾝﾌﾟ) 会話バックログ　　【Ａ】(念じる) パッド操作説明", "[C](Jump):log  [A](Wish):pad operating manual"},
}};
