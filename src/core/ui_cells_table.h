#pragma once
// The cells the UI drawers cut from their sheets: for each drawer's kind, the sheet, the source
// rectangle (moved by the param) and where it lands beside the point asked for.
#include <array>
#include <cstdint>
#include <limits>

// The sheets the cells are cut from: the UiSheets pictures, the cursor picture and the menu
// picture.
enum class UiSheet : std::uint8_t {
    Digit,        // ".\menu\suuji.png"
    MenuItem,     // ".\menu\menuitem.png"
    ItemSheet,    // ".\menu\m_item.png"
    Button,       // ".\menu\bo.png"
    CardEffect,   // ".\efect\fudaefc.bmp"
    Cursor,       // the mouse cursor picture (CursorImage)
    MenuPicture,  // the menu picture loaded (MenuPicture)
};

// Which button states a row draws: the button lit (state 1), not lit (any other), or both.
enum class UiCellLit : std::uint8_t { Either, Lit, Unlit };

inline constexpr std::int32_t kAnyParamFrom = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kAnyParamTo = std::numeric_limits<std::int32_t>::max();

// One cell, drawn when its kind is asked for with a param from paramFrom to paramTo (both
// included) and the lit state matches. Columns:
//   kind, paramFrom, paramTo, lit, sheet,
//   srcX, srcX per param, srcY, srcY per param, w, h,   (the source rectangle)
//   dx, dy, dy per param,                                (where it lands, from the point asked for)
//   transparent, mirrored                                (as DrawImageRegion takes them)
// Several rows of one kind are all drawn, in their order.
struct UiCellRow {
    std::int32_t kind;
    std::int32_t paramFrom, paramTo;
    UiCellLit lit;
    UiSheet sheet;
    std::int32_t srcX, srcXPerParam, srcY, srcYPerParam, w, h;
    std::int32_t dx, dy, dyPerParam;
    std::int32_t transparent, mirrored;
};

// DrawDigitSprite's cells by its kind; the param is the digit.
extern const std::array<UiCellRow, 14> DigitSpriteCells;
// DrawUiSprite's cells by UiSpriteKind; kinds 5 and 7 read param 3 as 1 before the rows do.
extern const std::array<UiCellRow, 34> UiSpriteCells;
// DrawButtonSprite's cells by button type; the param is the variant (types 20 and 22 draw a
// variant outside 0-19 as 10).
extern const std::array<UiCellRow, 17> ButtonSpriteCells;
// DrawCardEffectFrame's cells by its kind; the param is the frame.
extern const std::array<UiCellRow, 3> CardEffectCells;
// DrawMenuIcon's and DrawActionIcon's cells: one kind (0), the param is the icon's id or code.
// Menu icons 100-115 come from the language's icon sheet, four to a row.
extern const std::array<UiCellRow, 2> MenuIconCells;
extern const std::array<UiCellRow, 2> ActionIconCells;
// DrawGaugeIcon's badges by their value (-20 to -22), whatever the row; the param is unused.
inline constexpr std::int32_t kGaugeBadgeLowest = -22;
inline constexpr std::int32_t kGaugeBadgeHighest = -20;
extern const std::array<UiCellRow, 3> GaugeBadgeCells;

// DrawUiSprite's filled boxes by UiSpriteKind: the rectangle from (x + left, y + top) to
// (x + right + rightPerParam * param, y + bottom), filled in (r, g, b).
struct UiBoxRow {
    std::int32_t kind;
    std::int32_t left, top, right, rightPerParam, bottom;
    int r, g, b;
};
extern const std::array<UiBoxRow, 4> UiSpriteBoxes;
