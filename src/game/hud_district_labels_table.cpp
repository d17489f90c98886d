// The district labels of the developer panel.
#include "game/hud_district_labels_table.h"

constexpr std::array<DistrictLabelRow, 9> DistrictLabelTable = {{
    {0, "未使用"},
    {1, "学校"},
    {2, "ブルー"},
    {4, "森"},
    {5, "修練"},
    {6, "ﾖﾔ"},
    {10, "洞窟"},
    {11, "ｶﾞﾗｽ"},
    {12, "金"},
}};
