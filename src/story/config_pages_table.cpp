// The rows of the configuration page that step one settings byte through a list of values.
#include "story/config_pages_table.h"

#include "core/settings_state.h"

// clang-format off
const std::array<ConfigChoiceRow, kConfigChoiceRows> ConfigChoiceRows{{
    {0, kSettingLanguage, 2, "language  表示言語", "language  表示言語", {"Japanese", "English（UI only）", ""}, {"Japanese", "English（UI only）", ""}},
    {5, kSettingShadowType, 3, "地面影の表示設定", "Shadow type", {"通常", "キャラのみ", "無し"}, {"normal", "characters only", "off"}},
    {7, kSettingAutoPaste, 2, "ACTION：おふだ", "ACTION： CARD", {"近接攻撃時に　手動で貼り付け", "近接攻撃時に　確率で貼り付け", ""}, {"Manual pasting", "Auto pasting", ""}},
    {9, kSettingLockOnCamera, 2, "敵LOCK ON中のCAMERA向き", "LOCK ON CAMERA direction", {"敵の方を向く（通常）", "変えない", ""}, {"direction to enemy", "OFF", ""}},
    {10, kSettingPadCameraX, 2, "Pad CAMERA回転　Ｘ方向", "Pad CAMERA X rotation", {"入力方向", "入力方向と逆", ""}, {"input direction", "reverse direction", ""}},
    {11, kSettingPadCameraY, 2, "Pad CAMERA回転　Ｙ方向", "Pad CAMERA Y rotation", {"入力方向", "入力方向と逆", ""}, {"input direction", "reverse direction", ""}},
}};
// clang-format on
