// The cells the UI drawers cut from their sheets.
#include "core/ui_cells_table.h"

namespace {
// Open lower end of a param range. Button kind 24 uses it alone: params up to 29 take the first
// row, 30 to 39 the second, and 40 matches neither, so no cell is drawn. Param 2 gives source x 0
// + 16 * 2 = 32, the same cell that the second row fixes for 30 to 39.
constexpr std::int32_t kLo = kAnyParamFrom;
// With kLo it makes a row match whatever the param is. The range then puts no bound on the source
// rectangle, so the caller's param has to keep it on the sheet. Open rows of one kind build a
// picture together: UiSpriteCells kind 8 with param 2 cuts 16 x 16 pieces at source x 352 and 400
// and lands them at offsets 0 and 48 on both axes, the corners of a 64 x 64 frame.
constexpr std::int32_t kHi = kAnyParamTo;
// For cells that look the same in both button states; outside ButtonSpriteCells every row uses it.
// Adding such a row to a kind that already has a Lit and an Unlit row would draw it on top of
// whichever of them matched.
constexpr UiCellLit kEither = UiCellLit::Either;
// The Lit rows have no step per param, so a lit button looks the same for every variant. Kinds 1,
// 5 and 6 share the 32 x 32 cell at (0, 32), and kinds 20 and 22 cut its top left 16 x 16,
// mirrored for 20.
constexpr UiCellLit kLit = UiCellLit::Lit;
// Each Unlit row has a Lit partner with the same kind and param range, so exactly one of the two
// is drawn; removing either leaves the button undrawn in that state. Here the param can pick the
// picture: kind 20 with param 3 cuts at x 16 * 3 = 48, y 144.
constexpr UiCellLit kUnlit = UiCellLit::Unlit;
// DigitSpriteCells kinds 0 to 3 are four rows of digits 48 px high: digit 7 of kind 2 is at x 32 *
// 7 = 224, y 96. The range must stop at 9, since a tenth step would start at x 320, where the
// small cells of UiSpriteCells lie. Kind 40 steps by 12 px instead, so its digit 7 is at x 84.
constexpr UiSheet kDigit = UiSheet::Digit;
// The step multiplies the param itself, not its distance from paramFrom. ActionIconCells code 12
// is therefore cut at x 32 * 12 = 384, y 288, not at x 64. A row that should restart at the left
// edge needs a negative srcX, as cursor kind 221 has for params 4 to 7: -128 + 32 * 5 = 32.
// MenuIconCells gives -1 a row of its own, because stepping would put it at x -32.
constexpr UiSheet kItem = UiSheet::MenuItem;
// Used by ButtonSpriteCells alone. Its rows of one kind differ in lit state or in param range, so
// a button is at most one cell, and with dx and dy 0 it lands exactly on the point asked for. The
// transparent flag can change with the state: kind 1 is transparent when lit and opaque when not.
constexpr UiSheet kButton = UiSheet::Button;
}  // namespace

// kind, paramFrom, paramTo, lit, sheet, srcX, +/param, srcY, +/param, w, h, dx, dy, +/param, transparent, mirrored
constexpr std::array<UiCellRow, 14> DigitSpriteCells = {{
    {0, 0, 9, kEither, kDigit, 0, 32, 0, 0, 32, 48, 0, 0, 0, 1, 0},
    {1, 0, 9, kEither, kDigit, 0, 32, 48, 0, 32, 48, 0, 0, 0, 1, 0},
    {2, 0, 9, kEither, kDigit, 0, 32, 96, 0, 32, 48, 0, 0, 0, 1, 0},
    {3, 0, 9, kEither, kDigit, 0, 32, 144, 0, 32, 48, 0, 0, 0, 1, 0},
    {40, 0, 9, kEither, kDigit, 0, 12, 224, 0, 12, 16, 0, 0, 0, 1, 0},
    {5, kLo, kHi, kEither, kDigit, 0, 0, 192, 0, 128, 24, 0, 0, 0, 1, 0},
    {6, kLo, kHi, kEither, kDigit, 160, 0, 192, 0, 112, 48, 0, 0, 0, 1, 0},
    {7, kLo, kHi, kEither, kDigit, 160, 0, 240, 0, 112, 48, 0, 0, 0, 1, 0},
    {8, kLo, kHi, kEither, kDigit, 272, 0, 240, 0, 112, 48, 0, 0, 0, 1, 0},
    {9, kLo, kHi, kEither, kDigit, 48, 0, 240, 0, 112, 48, 0, 0, 0, 1, 0},
    {10, kLo, kHi, kEither, kDigit, 48, 0, 288, 0, 112, 48, 0, 0, 0, 1, 0},
    {30, kLo, kHi, kEither, kDigit, 320, 0, 160, 0, 40, 32, 0, 0, 0, 1, 0},
    {31, kLo, kHi, kEither, kDigit, 320, 0, 192, 0, 40, 32, 0, 0, 0, 1, 0},
    {32, kLo, kHi, kEither, kDigit, 288, 0, 192, 0, 32, 32, 0, 0, 0, 1, 0},
}};

// kind, paramFrom, paramTo, lit, sheet, srcX, +/param, srcY, +/param, w, h, dx, dy, +/param, transparent, mirrored
constexpr std::array<UiCellRow, 34> UiSpriteCells = {{
    {1, kLo, kHi, kEither, kDigit, 320, 16, 16, 0, 16, 16, 0, 0, 0, 1, 0},
    {2, kLo, kHi, kEither, kDigit, 320, 16, 32, 0, 16, 16, 0, 0, 0, 1, 0},
    {3, kLo, kHi, kEither, kDigit, 320, 16, 48, 0, 16, 16, 0, 0, 0, 1, 0},
    {4, kLo, kHi, kEither, kDigit, 320, 16, 320, 0, 16, 16, 0, 0, 0, 1, 0},
    {5, kLo, kHi, kEither, kDigit, 384, 0, 96, 48, 32, 48, 0, 0, 0, 1, 0},
    {6, kLo, kHi, kEither, kDigit, 368, 0, 128, 0, 16, 16, 0, 0, 0, 1, 0},
    {7, kLo, kHi, kEither, kDigit, 320, 16, 64, 0, 16, 32, 0, 0, 0, 1, 0},
    {7, kLo, kHi, kEither, kDigit, 368, 16, 64, 0, 16, 32, 16, 0, 0, 1, 0},
    {8, kLo, kHi, kEither, kDigit, 320, 16, 64, 0, 16, 16, 0, 0, 0, 1, 0},
    {8, kLo, kHi, kEither, kDigit, 368, 16, 64, 0, 16, 16, 48, 0, 0, 1, 0},
    {8, kLo, kHi, kEither, kDigit, 320, 16, 80, 0, 16, 16, 0, 48, 0, 1, 0},
    {8, kLo, kHi, kEither, kDigit, 368, 16, 80, 0, 16, 16, 48, 48, 0, 1, 0},
    {10, kLo, kHi, kEither, kItem, 128, 0, 208, 0, 32, 16, 0, 0, 0, 1, 0},
    {12, kLo, kHi, kEither, kDigit, 320, 0, 144, 0, 32, 16, 0, 0, 0, 1, 0},
    {13, kLo, kHi, kEither, kItem, 160, 0, 208, 0, 16, 16, 0, 0, 0, 1, 0},
    {14, kLo, kHi, kEither, kItem, 176, 0, 208, 0, 16, 16, 0, 0, 1, 1, 0},
    {15, kLo, kHi, kEither, kItem, 0, 32, 128, 0, 32, 32, 0, 0, 0, 1, 0},
    {16, 1, 7, kEither, kItem, 0, 32, 128, 0, 32, 32, 0, 0, 0, 1, 0},
    {16, 0, 0, kEither, kItem, 96, 0, 64, 0, 32, 32, 0, 0, 0, 1, 0},
    {16, 8, 8, kEither, kItem, 0, 0, 64, 0, 32, 32, 0, 0, 0, 1, 0},
    {16, 9, 9, kEither, kItem, 32, 0, 64, 0, 32, 32, 0, 0, 0, 1, 0},
    {40, kLo, kHi, kEither, kItem, 0, 24, 320, 0, 24, 24, 0, 0, 0, 1, 0},
    {79, kLo, kHi, kEither, kItem, 96, 16, 192, 0, 16, 16, 0, 0, 0, 1, 0},
    {80, 0, 0, kEither, kItem, 96, 0, 160, 0, 32, 32, 0, 0, 0, 1, 0},
    {80, 1, 1, kEither, kItem, 128, 0, 160, 0, 32, 16, 0, 0, 0, 1, 0},
    {80, 2, 2, kEither, kItem, 160, 0, 160, 0, 32, 32, 0, 0, 0, 1, 0},
    {81, kLo, kHi, kEither, kItem, 192, 32, 160, 0, 32, 32, 0, 0, 0, 1, 0},
    {84, kLo, kHi, kEither, kItem, 0, 32, 64, 0, 32, 32, 0, 0, 0, 1, 0},
    {85, kLo, kHi, kEither, kItem, 192, 0, 344, 0, 8, 12, -8, -2, 0, 1, 0},
    {221, 0, 3, kEither, UiSheet::Cursor, 0, 32, 64, 0, 32, 32, 0, 0, 0, 1, 0},
    {221, 4, 7, kEither, UiSheet::Cursor, -128, 32, 96, 0, 32, 32, 0, 0, 0, 1, 0},
    {231, kLo, kHi, kEither, kItem, 0, 32, 400, 0, 32, 32, 0, 0, 0, 1, 0},
    {260, kLo, kHi, kEither, kItem, 440, 0, 48, 0, 40, 40, 0, 0, 0, 1, 0},
    {280, kLo, kHi, kEither, UiSheet::MenuPicture, 0, 0, 0, 140, 200, 140, 0, 0, 0, 1, 0},
}};

// kind, paramFrom, paramTo, lit, sheet, srcX, +/param, srcY, +/param, w, h, dx, dy, +/param, transparent, mirrored
constexpr std::array<UiCellRow, 17> ButtonSpriteCells = {{
    {1, kLo, kHi, kLit, kButton, 0, 0, 32, 0, 32, 32, 0, 0, 0, 1, 0},
    {1, kLo, kHi, kUnlit, kButton, 0, 0, 0, 0, 32, 32, 0, 0, 0, 0, 0},
    {2, kLo, kHi, kLit, kButton, 32, 0, 32, 0, 64, 32, 0, 0, 0, 1, 0},
    {2, kLo, kHi, kUnlit, kButton, 32, 0, 0, 0, 64, 32, 0, 0, 0, 1, 0},
    {4, kLo, kHi, kEither, kButton, 128, 0, 0, 0, 128, 32, 0, 0, 0, 1, 0},
    {5, kLo, kHi, kLit, kButton, 0, 0, 32, 0, 32, 32, 0, 0, 0, 0, 0},
    {5, kLo, kHi, kUnlit, kButton, 0, 32, 64, 0, 32, 32, 0, 0, 0, 1, 0},
    {6, kLo, kHi, kLit, kButton, 0, 0, 32, 0, 32, 32, 0, 0, 0, 0, 0},
    {6, kLo, kHi, kUnlit, kButton, 0, 32, 96, 0, 32, 32, 0, 0, 0, 0, 0},
    {10, kLo, kHi, kEither, kButton, 0, 0, 128, 0, 8, 8, 0, 0, 0, 0, 0},
    {11, kLo, kHi, kEither, kButton, 8, 0, 128, 0, 8, 8, 0, 0, 0, 0, 0},
    {20, kLo, kHi, kLit, kButton, 0, 0, 32, 0, 16, 16, 0, 0, 0, 1, 1},
    {20, kLo, kHi, kUnlit, kButton, 0, 16, 144, 0, 16, 16, 0, 0, 0, 1, 0},
    {22, kLo, kHi, kLit, kButton, 0, 0, 32, 0, 16, 16, 0, 0, 0, 1, 0},
    {22, kLo, kHi, kUnlit, kButton, 0, 16, 160, 0, 16, 16, 0, 0, 0, 1, 1},
    {24, kLo, 29, kEither, kButton, 0, 16, 128, 0, 16, 16, 0, 0, 0, 0, 0},
    {24, 30, 39, kEither, kButton, 32, 0, 128, 0, 16, 16, 0, 0, 0, 0, 0},
}};

// kind, paramFrom, paramTo, lit, sheet, srcX, +/param, srcY, +/param, w, h, dx, dy, +/param, transparent, mirrored
constexpr std::array<UiCellRow, 3> CardEffectCells = {{
    {1, kLo, kHi, kEither, UiSheet::CardEffect, 0, 48, 0, 0, 48, 64, 0, 0, 0, 1, 0},
    {2, kLo, kHi, kEither, UiSheet::CardEffect, 0, 48, 64, 0, 48, 64, 0, 0, 0, 1, 0},
    {5, kLo, kHi, kEither, kItem, 128, 32, 224, 0, 32, 32, 0, 0, 0, 1, 0},
}};

// kind, paramFrom, paramTo, lit, sheet, srcX, +/param, srcY, +/param, w, h, dx, dy, +/param, transparent, mirrored
constexpr std::array<UiCellRow, 2> MenuIconCells = {{
    {0, 0, 9, kEither, kItem, 0, 32, 0, 0, 32, 48, 0, 0, 0, 1, 0},
    {0, -1, -1, kEither, kItem, 96, 0, 208, 0, 32, 48, 0, 0, 0, 1, 0},
}};

// kind, paramFrom, paramTo, lit, sheet, srcX, +/param, srcY, +/param, w, h, dx, dy, +/param, transparent, mirrored
constexpr std::array<UiCellRow, 2> ActionIconCells = {{
    {0, 0, 9, kEither, kItem, 0, 32, 256, 0, 32, 32, 0, 0, 0, 1, 0},
    {0, 10, 19, kEither, kItem, 0, 32, 288, 0, 32, 32, 0, 0, 0, 1, 0},
}};

// kind, paramFrom, paramTo, lit, sheet, srcX, +/param, srcY, +/param, w, h, dx, dy, +/param, transparent, mirrored
constexpr std::array<UiCellRow, 3> GaugeBadgeCells = {{
    {-20, kLo, kHi, kEither, kItem, 64, 0, 224, 0, 32, 16, 0, 0, 0, 1, 0},
    {-21, kLo, kHi, kEither, kItem, 64, 0, 240, 0, 32, 16, 0, 0, 0, 1, 0},
    {-22, kLo, kHi, kEither, kItem, 32, 0, 240, 0, 32, 16, 0, 0, 0, 1, 0},
}};

// kind, left, top, right, +/param, bottom, r, g, b
constexpr std::array<UiBoxRow, 4> UiSpriteBoxes = {{
    {9, 0, -4, 160, 0, 28, 30, 160, 160},
    {50, 0, 0, 160, 0, 160, 0, 0, 0},
    {181, -1, 35, 0, 1, 39, 255, 50, 50},
    {182, -1, 35, 0, 1, 39, 50, 50, 255},
}};
