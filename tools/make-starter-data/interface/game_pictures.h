#pragma once
// Where the game looks for the interface's pictures and how it cuts them, read from its own
// tables, so that no path or cell is typed again here: the start-up pictures and the sheets'
// grids (core/ui_images_table.h), the menu pictures and the backgrounds by their ids, and the
// cells its drawers cut from the sheets (core/ui_cells_table.h).
#include <cstdint>
#include <span>

#include "core/ui_cells_table.h"
#include "core/ui_image_ids.h"
#include "core/ui_images.h"
#include "core/ui_images_table.h"

// The start-up picture the game loads into `handles` (a UiSheets member, a sheet's first cell).
// A handle no row loads into gives a row with an empty path, which no write accepts.
const StartupImageRow& StartupPicture(const int* handles);
// The files of a menu picture and of a background; "" for an id without a row.
const char* MenuPictureFile(PortraitId id);
const char* BackgroundFile(BackgroundImageId id);

// A cell of a sheet in pixels: its top left corner and size.
struct CellBox {
    int x = 0, y = 0, w = 0, h = 0;
    float CentreX() const { return static_cast<float>(x) + static_cast<float>(w) / 2.0f; }
    float CentreY() const { return static_cast<float>(y) + static_cast<float>(h) / 2.0f; }
};
// The cell a drawer cuts for (kind, param): the first row of `rows` that takes them (an empty
// box when none does).
CellBox CellOf(std::span<const UiCellRow> rows, std::int32_t kind, std::int32_t param = 0,
               UiCellLit lit = UiCellLit::Either);
inline CellBox CellOf(std::span<const UiCellRow> rows, UiSpriteKind kind, std::int32_t param = 0) {
    return CellOf(rows, UiSpriteNumber(kind), param);
}
// The cell `index` of a sheet the start-up cuts into a grid (its row's columns and cell size).
CellBox GridCell(const StartupImageRow& sheet, int index);
