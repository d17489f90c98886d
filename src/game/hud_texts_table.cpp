// The fixed texts and buttons of the HUD.
#include "game/hud_texts_table.h"

// Holds the movement buttons' captions and screen points and the save hint's lines in Japanese and
// English, picked by their row index.
constexpr std::array<HudMouseButtonRow, 5> HudMouseButtonTable = {{
    {"Ｗ", 368, 80},
    {"Ａ", 288, 120},
    {"Ｄ", 448, 120},
    {"Ｓ", 368, 440},
    {"JUMP", 368, 120},
}};

constexpr std::array<HudTextPair, 3> SaveHintTable = {{
    {"【メニューボタン(Ｑ)】でメニュー画面から", "menu [key Q]"},
    {"セーブと　エリア脱出　が選択可能", "You can make save file. and you can Escape."},
    {"セーブが可能", "You can make save file."},
}};
