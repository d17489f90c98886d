// The fixed lines of text of equipment pages.
#include "story/equipment_pages_texts_table.h"

// x, y, look, r, g, b, Japanese, English
constexpr std::array<ScreenTextRow, 7> EquipmentSlotLabels = {{
    {120, 100, TextLook::ShadowCyan, 0, 0, 0, "武器", "Arm"},
    {440, 100, TextLook::ShadowCyan, 0, 0, 0, "飾り（現在の形態に適用）", "Accessary(now style)"},
    {432, 140, TextLook::ShadowCyan, 0, 0, 0, "頭", "Head"},
    {432, 180, TextLook::ShadowCyan, 0, 0, 0, "上衣", "Body"},
    {432, 220, TextLook::ShadowCyan, 0, 0, 0, "袴", "Skirt"},
    {432, 260, TextLook::ShadowCyan, 0, 0, 0, "履物", "Shoes"},
    {432, 300, TextLook::ShadowCyan, 0, 0, 0, "下衣", "Under"},
}};
