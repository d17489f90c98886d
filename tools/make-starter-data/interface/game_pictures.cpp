// Lookups over the game's picture and cell tables for the interface's writers.
#include "make-starter-data/interface/game_pictures.h"

namespace {

const char* FileOf(std::span<const PictureNameRow> rows, std::int32_t id) {
    for (const PictureNameRow& row : rows)
        if (row.id == id) return row.path;
    return "";
}

// Both ends of the param range are inclusive, and `Either` on the row's side or the caller's
// matches any lit state.
bool Takes(const UiCellRow& row, std::int32_t kind, std::int32_t param, UiCellLit lit) {
    return row.kind == kind && param >= row.paramFrom && param <= row.paramTo &&
           (row.lit == UiCellLit::Either || lit == UiCellLit::Either || row.lit == lit);
}

}  // namespace

// Rows are matched by the address of the handle array, not by its contents. The fallback row is
// static because a reference to it is returned.
const StartupImageRow& StartupPicture(const int* handles) {
    static const StartupImageRow kNone{"", nullptr, 0, 0, 0, 0, 0};
    for (const StartupImageRow& row : StartupImageTable)
        if (row.handles == handles) return row;
    return kNone;
}

const char* MenuPictureFile(PortraitId id) { return FileOf(MenuPictureTable, PortraitNumber(id)); }
const char* BackgroundFile(BackgroundImageId id) { return FileOf(BackgroundTable, BackgroundImageNumber(id)); }

CellBox CellOf(std::span<const UiCellRow> rows, std::int32_t kind, std::int32_t param, UiCellLit lit) {
    for (const UiCellRow& row : rows) {
        if (!Takes(row, kind, param, lit)) continue;
        // The step is multiplied by `param` itself, not by its distance from `paramFrom`: srcX 10
        // with 48 per param gives 154 for param 3.
        return CellBox{row.srcX + row.srcXPerParam * param, row.srcY + row.srcYPerParam * param, row.w, row.h};
    }
    return CellBox{};
}

CellBox GridCell(const StartupImageRow& sheet, int index) {
    // A row without a grid counts as one column, which avoids dividing by zero. With 5 columns,
    // index 7 is column 2 of row 1.
    const int columns = sheet.columns > 0 ? sheet.columns : 1;
    return CellBox{(index % columns) * sheet.cellW, (index / columns) * sheet.cellH, sheet.cellW, sheet.cellH};
}
