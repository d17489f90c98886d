// The texts of the title, new-game and screen-mode pages.
#include "story/title_pages_table.h"

// Supplies the constant texts that the pages in title_pages.cpp look up by cursor row, by setup
// step or by the choice already stored. The position of an entry is therefore its meaning: moving
// a row changes which value the player picks. The new-game steps are the exception, being found by
// their step field. The arrays keep external linkage because the header declares them extern
// before they are defined here.
constexpr std::array<const char*, 5> TitleRowTexts = {
    "S T A R T",
    "L O A D",
    "C O N F I G",
    "W I N D O W",
    "Q U I T",
};

// The first number is the step searched for by StepRow, and the two texts after the heading are
// rows 0 and 1, whose numbers WriteStepChoice stores. In step 0, for example, NORMAL stores
// HardMode 0 and HARD stores 1. Null notes hold a line open, so step 1 shows its notes at y 520
// and 540 only.
constexpr std::array<NewGameStepRow, 5> NewGameSteps = {{
    {-2, {"言語、language", "言語、language"}, {"日本語  Japanese", "日本語  Japanese"}, {"英語    English (User interface only)", "英語    English (User interface only)"}, {{{"ゲーム中に変更可能です。", "ゲーム中に変更可能です。"}, {"ストーリー会話は英語モードに対応しておりません。", "ストーリー会話は英語モードに対応しておりません。"}, {"This can be changed on the game.", "This can be changed on the game."}, {"Story conversation doesn't correspond to English mode.", "Story conversation doesn't correspond to English mode."}}}},
    {-1, {"エピソード選択", "Episode"}, {"Ulvaren（本編）", "Main episode : Ulvaren"}, {"Pessomir（短編）", "Short episode: Pessomir"}, {{{"プレイするエピソードを選択します。", "Please choose an episode."}, {"それぞれ別の場所が舞台となり、セーブデータは引き継げません。", "Game stage is different area. Save data can't be taken over."}, {"Ulvaren：本編。", "Main episode: This is main game."}, {"Pessomir：短編。手に入る道具と主人公の成長が制限されます。", "Short episode: This is limited as to growth."}}}},
    {0, {"難易度選択", "Difficulty"}, {"ＮＯＲＭＡＬ", "NORMAL"}, {"ＨＡＲＤ（途中変更不可）", "HARD (difficulty fix)"}, {{{"難易度を選択します。HARDモードでは途中で難易度は変更できません。", "Please choose difficulty. This can't be changed on HARD MODE game."}, {"NORMALモード：通常の難易度。", "NORMAL MODE: This is normal difficulty mode."}, {"HARD　モード：敵のHP２倍。物理攻撃力1.5倍。一部敵弾威力UP、弾数UP。その他敵の強化。", "HARD MODE: Enemy HP x2. Physical attack x1.5. Stronger and more bullets."}, {"　　　　　　　セーブポイントでの自動回復なし。", "            and  none heale on the save spot."}}}},
    {1, {"御札の自動貼り付け", "Card pasting work"}, {"手動（ゲームパッド操作時　推奨）", "Manual(Recommendation - game pad)"}, {"自動（ キーボード操作時 　推奨）", "Auto  (Recommendation - key board)"}, {{{nullptr, nullptr}, {"自動にすると近接攻撃時に　一定確率で御札の自動貼り付けを行います。", "Auto: A card is past on by a fixation probability."}, {"ゲーム中に変更可能です。", "This can be changed on the game."}, {nullptr, nullptr}}}},
    {2, {"この設定で開始する", "Does it begin by this setting?"}, {"開始", "Go"}, {"最初に戻る", "return to start"}, {{{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}}}},
}};

constexpr std::array<PageTextPair, 2> NewGameEpisodeSummary = {{
    {"エピソード：Ulvaren（本編）", "Main episode : Ulvaren"},
    {"エピソード：Pessomir（短編）", "Short episode: Pessomir"},
}};

// The page picks the colour as well as the entry from HardMode, so swapping these two would also
// put the wrong text in red.
constexpr std::array<PageTextPair, 2> NewGameDifficultySummary = {{
    {"難易度：ＮＯＲＭＡＬ", "Difficulty: NORMAL"},
    {"難易度：ＨＡＲＤ", "Difficulty: HARD"},
}};

constexpr std::array<PageTextPair, 2> NewGamePastingSummary = {{
    {"手動で貼り付け", "Manual pasting"},
    {"自動で貼り付け", "Auto pasting"},
}};

// Line i is drawn at y 320 + 20 * i, so a fourth line would land at 380, where the write-failed
// notice stands.
constexpr std::array<PageTextPair, 3> ScreenModeHeaderTexts = {{
    {"スクリーンモードを設定します", "Screen mode setting"},
    {"この変更は次回ゲーム起動時に反映されます", "This setting is application to next start-up."},
    {"変更後は一旦終了してください", "Plese close this game."},
}};

// Entries 0 to 2 are stored as ScreenModeSetting by their index; entry 3 returns to the title and
// is never stored.
constexpr std::array<PageTextPair, 4> ScreenModeRowTexts = {{
    {"WINDOWモード　800x600", "WINDOW MODE   800x600"},
    {"FULLSCREEN　　800x600（通常）", "FULLSCREEN    800x600 (normal)"},
    {"FULLSCREEN　　800x600（ギザギザ）", "FULLSCREEN    800x600 (jagged)"},
    {"タイトルへ戻る", "return to title"},
}};
