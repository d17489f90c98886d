// The fixed lines of text of shop pages.
#include "story/shop_pages_texts_table.h"

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 5> ShopTabLabels = {{
    {632, 120, TextLook::Shadow, 0, 0, 0, "お札購入", "Buy - Card"},
    {632, 160, TextLook::Shadow, 0, 0, 0, "アイテム購入", "Buy - Item"},
    {632, 200, TextLook::Shadow, 0, 0, 0, "装備購入", "Buy - Equipment"},
    {400, 436, TextLook::ShadowCyan, 0, 0, 0, "【Ｚ】購入【Ｘ】出る【←、→】選択", "[Z]:Buy  [X]:leave  [Left,Right]:select"},
    {400, 456, TextLook::ShadowCyan, 0, 0, 0, "【↑、↓】購入品目切替", "[Up]or[Down]:items select"},
}};
