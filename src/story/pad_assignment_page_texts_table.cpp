// The fixed lines of text of pad assignment page.
#include "story/pad_assignment_page_texts_table.h"

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 4> PadPageUsage = {{
    {80, 0, TextLook::Shadow, 0, 0, 0, "この画面は　マウスで操作します", nullptr},
    {80, 16, TextLook::Shadow, 0, 0, 0, "Please use mouse in this setting.", nullptr},
    {80, 32, TextLook::Shadow, 0, 0, 0, "右下のDoneをクリック　またはキーボードの【Ｘ】で確定して戻ります", nullptr},
    {80, 48, TextLook::Shadow, 0, 0, 0, "Done: push [Done] or Key board [X]", nullptr},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 3> PadStepsNothingSelected = {{
    {80, 100, TextLook::ShadowCyan, 0, 0, 0, "　①マウスを使用して変更するボタンを選択", "Step1: Plese choice and click about button."},
    {80, 120, TextLook::Shadow, 0, 0, 0, "　②実際に使用するボタンを押す→画面下のOKボタンを押す", "Step2: Plese push game controller button. --> [OK]"},
    {480, 464, TextLook::ShadowRed, 0, 0, 0, "設定を保存して戻る（Ｘキー）", "Done(X key)"},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 2> PadStepsFunctionSelected = {{
    {80, 100, TextLook::Shadow, 0, 0, 0, "　①マウスを使用して変更するボタンを選択", "Step1: Plese choice and click about button."},
    {80, 120, TextLook::ShadowCyan, 0, 0, 0, "　②実際に使用するボタンを押す→画面下のOKボタンを押す", "Step2: Plese push game controller button. --> [OK]"},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 2> PadPresetLabels = {{
    {80, 464, TextLook::ShadowYellow, 0, 0, 0, "配置を初期化する", "DEFAULT initialization"},
    {80, 484, TextLook::ShadowYellow, 0, 0, 0, "(Xbox360以外)", "(another Xbox360 controller)"},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 2> PadTypeLabels = {{
    {600, 100, TextLook::Plain, 55, 255, 55, "Xbox360", nullptr},
    {600, 120, TextLook::Plain, 55, 255, 55, "controller", nullptr},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 2> PadUseLabels = {{
    {40, 548, TextLook::ShadowYellow, 0, 0, 0, "↓パッドそのものを使用するか？", "↓Effectiveness about Game controller"},
    {72, 572, TextLook::ShadowYellow, 0, 0, 0, "（通常はONに設定。Joy to key使用時はOFFに設定してください）", "Normol--> ON     Using[Joy to key]--> OFF"},
}};

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 2> PadLanguageLabels = {{
    {672, 2, TextLook::Shadow, 0, 0, 0, "language", nullptr},
    {672, 18, TextLook::ShadowCyan, 0, 0, 0, "Japanese", "English"},
}};
