// The fixed lines of text of deck pages.
#include "story/deck_pages_texts_table.h"

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 3> DeckPageNotes = {{
    {400, 16, TextLook::ShadowCyan, 0, 0, 0, "デッキの御札を入れ替えます", "Card setting"},
    {400, 32, TextLook::ShadowCyan, 0, 0, 0, "入れ替え後は次のリロードから", ">These are applied in next reload."},
    {400, 48, TextLook::ShadowCyan, 0, 0, 0, "デッキの内容が反映されます", " "},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 2> DeckReloadLabels = {{
    {440, 220, TextLook::ShadowCyan, 0, 0, 0, "Ｒデッキ　pad【→】key【Ｅ】でリロード", "R Deck  pad[right] key[E]  reload"},
    {440, 300, TextLook::ShadowCyan, 0, 0, 0, "Ｌデッキ　pad【←】key【Ｗ】でリロード", "L Deck  pad[left]  key[W]  reload"},
}};
