// The fixed lines of text of config pages.
#include "story/config_pages_texts_table.h"

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 3> ConfigHeaderTexts = {{
    {200, 40, TextLook::Shadow, 0, 0, 0, "コンフィグ", "CONFIG"},
    {200, 60, TextLook::ShadowCyan, 0, 0, 0, "＊フルスクリーンモードと　ゲームパッドの設定は", "* about [Full screen] and [Game controller] setting,"},
    {200, 80, TextLook::ShadowCyan, 0, 0, 0, "　タイトル画面で設定してください。", "  Please return to title."},
}};
