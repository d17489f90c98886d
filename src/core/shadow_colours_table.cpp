// The colours of the shadowed-text looks and of the TextColourCode values.
#include "core/shadow_colours_table.h"

// look, r, g, b, shadow r, g, b
constexpr std::array<ShadowLookRow, 7> ShadowLooks = {{
    {ShadowLook::White, 255, 255, 255, 75, 75, 75},
    {ShadowLook::Yellow, 255, 255, 0, 75, 75, 0},
    {ShadowLook::Red, 255, 0, 0, 75, 0, 0},
    {ShadowLook::Cyan, 0, 255, 255, 0, 75, 75},
    {ShadowLook::CodedYellow, 255, 255, 50, 75, 75, 25},
    {ShadowLook::CodedCyan, 50, 255, 255, 25, 75, 75},
    {ShadowLook::CodedRed, 255, 50, 50, 75, 25, 25},
}};

constexpr bool RowsInLookOrder() {
    for (std::size_t i = 0; i < ShadowLooks.size(); ++i) {
        if (static_cast<std::size_t>(ShadowLooks[i].look) != i) return false;
    }
    return true;
}
static_assert(RowsInLookOrder(), "ShadowLooks rows follow ShadowLook");

// code, look
constexpr std::array<TextColourCodeRow, 3> TextColourCodes = {{
    {kTextColourYellow, ShadowLook::CodedYellow},
    {kTextColourCyan, ShadowLook::CodedCyan},
    {kTextColourRed, ShadowLook::CodedRed},
}};
