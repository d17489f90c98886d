// The fixed lines of text of the prompts.
#include "story/prompt_texts_table.h"

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 3> ChestPromptTexts = {{
    {376, 408, TextLook::Plain, 255, 255, 255, "開ける", nullptr},
    {376, 440, TextLook::Plain, 255, 255, 255, "開けない", nullptr},
    {320, 96, TextLook::Plain, 255, 255, 55, "◆ミッション宝箱◆", nullptr},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 1> ChestRewardLabel = {{
    {240, 288, TextLook::Plain, 155, 255, 255, "もらえるもの：", nullptr},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 8> ContinuePageTexts = {{
    {320, 96, TextLook::ShadowYellow, 0, 0, 0, "◆コンティニュー◆", "◆Continue◆"},
    {64, 120, TextLook::Shadow, 0, 0, 0, "力尽き倒れてしまった…", "I ran out of energy..."},
    {80, 240, TextLook::ShadowRed, 0, 0, 0, "特定の戦闘では　その場ですぐにリトライできます。", "Boss battle Retry"},
    {80, 260, TextLook::ShadowRed, 0, 0, 0, "ペナルティはありません。使用したアイテムは復活します。", ">Your used item is recovery."},
    {80, 280, TextLook::ShadowRed, 0, 0, 0, "敵は戦闘開始前の状態に戻ります。", ">You return before this battle without penalties."},
    {160, 400, TextLook::Shadow, 0, 0, 0, "あきらめずに立ち上がる！", "Retry!"},
    {160, 424, TextLook::Shadow, 0, 0, 0, "………", "......"},
    {160, 448, TextLook::Shadow, 0, 0, 0, "少し休みたい（タイトルへ戻る）", "rest... (retuun to title)"},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 14> PondChoiceTexts = {{
    {320, 96, TextLook::Plain, 255, 255, 55, "◆？？？？？◆", nullptr},
    {64, 120, TextLook::Plain, 255, 255, 255, "池を眺めていたら　どこかなつかしい雰囲気を感じた…", nullptr},
    {64, 140, TextLook::Plain, 255, 255, 255, "ふとゴモリーの言葉が頭をよぎった…", nullptr},
    {64, 160, TextLook::Plain, 255, 255, 255, "この先　苦難な未来が待ち受けているかもしれない…", nullptr},
    {64, 180, TextLook::Plain, 255, 255, 255, "わたしは　このまま巫女として進んでも　よいのだろうか…", nullptr},
    {64, 200, TextLook::Plain, 255, 255, 255, "もし　ずっと今のままでいられるのならば…", nullptr},
    {80, 240, TextLook::Plain, 255, 200, 200, "引き継ぎでは　スキルやアイテムはそのままに最初からスタートします。", nullptr},
    {80, 260, TextLook::Plain, 255, 200, 200, "変身形態も最初から使えます。宝箱なども再度入手できます。", nullptr},
    {80, 280, TextLook::Plain, 255, 200, 200, "先にセーブしてから　エンディングを見ておくのもよいでしょう。", nullptr},
    {160, 400, TextLook::Plain, 255, 255, 255, "みんなの所へ戻る", nullptr},
    {160, 424, TextLook::Plain, 255, 255, 255, "Ulvaren撃破前に戻りたい", nullptr},
    {160, 448, TextLook::Plain, 255, 255, 255, "zuv突入直前に戻ってもう一度暴れたい", nullptr},
    {160, 472, TextLook::Plain, 200, 200, 255, "引き継ぎ＋ノーマルモードで　やりなおす", nullptr},
    {160, 496, TextLook::Plain, 255, 200, 200, "引き継ぎ＋ハード難易度固定でやりなおす", nullptr},
}};
