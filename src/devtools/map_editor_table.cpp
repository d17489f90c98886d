// The rows of the editor's mode-select page and what choosing each one does.
#include "devtools/map_editor_table.h"

// clang-format off
const EditorModeRow kEditorModeRowTable[kEditorModeRows] = {
    {"大壁配置",     41, true,  true,  false},
    {"小物配置",     42, false, false, true},
    {"遠景配置",     43, true,  true,  true},
    {"限界設定",     -1, false, false, false},
    {"イベント配置", 44, true,  true,  true},
    {"文章生成",     46, false, false, true},
};
// clang-format on
