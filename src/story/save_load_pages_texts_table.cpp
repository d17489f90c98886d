// The fixed lines of text of save load pages.
#include "story/save_load_pages_texts_table.h"

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 2> SaveLoadHelp = {{
    {16, 24, TextLook::ShadowYellow, 0, 0, 0, "←→↑↓：カーソル移動", "ArrowKey: select"},
    {16, 40, TextLook::ShadowYellow, 0, 0, 0, "Z:決定　X:キャンセル", "Z: ok  X: back"},
}};
