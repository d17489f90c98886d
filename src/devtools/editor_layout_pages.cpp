// The map editor's layout pages: the box volumes and the placed pieces.
#include "devtools/editor_layout_pages.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/colours.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "devtools/editor_layout_pages_table.h"
#include "devtools/editor_state.h"
#include "devtools/map_editor.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_text.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/placed_pieces.h"
#include "world/prop_rows.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

// Runs the two layout pages, which edit the live tables BoxVolumes and PlacedPieces in place. Each
// frame draws the list first, where a click sets EditorSelectedPiece, then the page buttons, which
// may leave the page and end the frame, then the buttons and text of the selected entry. Both
// pages use that one selection index, so each checks it against the size of its own table. Kind 0
// marks a free entry: deleting only sets the kind to 0, and a new entry takes the first free
// place. The files change only on "save".
std::uint32_t White() { return ColourCode(kWhite); }
std::uint32_t Black() { return GetColorCode(0, 0, 0); }
std::uint32_t TitleBlue() { return ColourCode(kTitleBlue); }

// Wraps v into first..last (one step past an end lands on the other end).
std::int32_t WrapInto(std::int32_t v, std::int32_t first, std::int32_t last) {
    // A step of 10 past an end drops the overshoot: with a last kind of 69, 65 + 10 gives 0 and 5
    // - 10 gives 69.
    if (v > last) return first;
    if (v < first) return last;
    return v;
}

// ===========================================================================
// Page 41: box volumes.
// ===========================================================================
constexpr std::int32_t kBoxKindLast = 69;

// The count itself is listed as an index, so a count of 0 still shows entry 0, and the list
// normally ends in a place for the next box. The upper limit is entry 44.
std::int32_t LastListedBox() { return std::clamp(BoxVolumes.count, 0, kEditorBoxEntries - 1); }
// Entries 0..count inclusive, as the walks over the box volumes read them.
std::int32_t LastWalkedBox() { return std::clamp(BoxVolumes.count, 0, kBoxVolumeSlots - 1); }

// A negative index means that nothing is selected. The selected entry may still be an empty one of
// kind 0.
bool BoxSelected() { return EditorSelectedPiece >= 0 && EditorSelectedPiece < kBoxVolumeSlots; }
// The result keeps two cases apart: -1 for no selection, 0 for a selected but empty entry.
std::int32_t SelectedBoxKind() { return BoxSelected() ? BoxVolumes.kind[EditorSelectedPiece] : -1; }

// The first entry of kind 0 among 0..count (never past the list's 45 entries), -1 when none.
std::int32_t FirstFreeBox() {
    for (std::int32_t i = 0; i <= LastListedBox(); ++i) {
        if (BoxVolumes.kind[i] == 0) return i;
    }
    return -1;
}

// Fills every field, so nothing of a deleted box survives in a reused entry. x2, y2 and z2 are the
// absolute second corner, not a size. The count and the selection are left to TakeBoxEntry, which
// the callers run next.
void SetBox(std::int32_t n, std::int32_t kind, std::int32_t x1, std::int32_t y1, std::int32_t z1,
            std::int32_t x2, std::int32_t y2, std::int32_t z2) {
    BoxVolumes.kind[n] = kind;
    BoxVolumes.x1[n] = x1;
    BoxVolumes.y1[n] = y1;
    BoxVolumes.z1[n] = z1;
    BoxVolumes.x2[n] = x2;
    BoxVolumes.y2[n] = y2;
    BoxVolumes.z2[n] = z2;
    BoxVolumes.editorValue[n] = 0;
}

// A new entry in the first free place; the count grows by 1, within the list's bound.
void TakeBoxEntry(std::int32_t n) {
    EditorSelectedPiece = n;
    // Deleting never lowers the count, so it serves as the upper index of the walks and not as a
    // tally of used boxes. At its limit of 44, entry 44 is still reached because the walks include
    // the count.
    BoxVolumes.count = std::min(BoxVolumes.count + 1, kEditorBoxEntries - 1);
}

void DrawBoxLine(std::int32_t x, std::int32_t y, std::uint32_t colour, std::int32_t i) {
    DrawFormattedText(x, y, colour, "[%d] kp:%d kx:%d ky:%d kz:%d klx:%d kly:%d klz:%d", i, BoxVolumes.kind[i],
                      BoxVolumes.x1[i], BoxVolumes.y1[i], BoxVolumes.z1[i], BoxVolumes.x2[i], BoxVolumes.y2[i],
                      BoxVolumes.z2[i]);
}

// PageStep 0 gives clickable rows, any other value the plain number lines. The selection is read
// once before the loop, so a click changes the row layout and highlight from the next frame on.
void RunBoxList() {
    const std::int32_t sel = EditorSelectedPiece;
    for (std::int32_t i = 0; i <= LastListedBox(); ++i) {
        if (PageStep == 0) {
            const auto [x, y] = EditorListRow(i, sel, PageCursor);
            const std::int32_t click = EditorButton(ButtonType::Long, x, y, "");
            // An empty entry shows no number but can still be selected.
            if (BoxVolumes.kind[i] > 0) DrawFormattedText(x + 32, y, Black(), "%d", BoxVolumes.kind[i]);
            if (click == 1) {
                EditorSelectedPiece = i;
                EditorActed(kEditorSoundBack, 24);
            }
        } else {
            // Lines are 20 pixels apart and a page moves them by 300, which is 15 lines: entry 15
            // on page 1 lands at 80 + 300 - 300 = 80, the place of entry 0 on page 0.
            DrawBoxLine(200, 80 + 20 * i - 300 * PageCursor, i == sel ? White() : ColourCode(kGrey), i);
        }
    }
}

// The buttons of the page; true when the page was left.
// "save" and "読込" on both layout pages: the room object file written from the live tables, or
// read back into them.
void RunRoomFileButtons() {
    if (EditorButton(ButtonType::Wide, 32, 80, "save") == 1) EditorSaved(SaveRoomObjectFile() == 0, 24);
    if (EditorButton(ButtonType::Wide, 32, 560, "読込") == 1) {
        // Reading back replaces box edits that were not saved.
        LoadRoomObjectFile();
        EditorActed(kEditorSoundBack, 24);
    }
}

// A result of true makes RunBoxVolumePage skip the rest of its frame. The index is read once, so
// "コピ-" still reads from the source box after the earlier buttons have run.
bool RunBoxButtons() {
    if (EditorButton(ButtonType::Wide, 32, 40, "戻る") == 1 || EditorCancelPressed()) {
        ReturnToModeSelect(0);
        return true;
    }
    const std::int32_t sel = EditorSelectedPiece;
    if (EditorButton(ButtonType::Square, 400, 8, "消") == 1) {
        // Only the kind is cleared. The corners and the count stay, and FirstFreeBox can hand the
        // entry out again.
        if (BoxSelected()) BoxVolumes.kind[sel] = 0;
        EditorActed(kEditorSoundErase, 32);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 200, 480, "壁+1")) {
        // The range includes 0, so stepping from 69 up or from 1 down empties the entry, and
        // stepping on from 0 brings it back with its old corners.
        if (BoxSelected()) BoxVolumes.kind[sel] = WrapInto(BoxVolumes.kind[sel] + (c == 1 ? 1 : -1), 0, kBoxKindLast);
        EditorActed(kEditorSoundBack, 8);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Square, 280, 480, "+10")) {
        if (BoxSelected()) BoxVolumes.kind[sel] = WrapInto(BoxVolumes.kind[sel] + (c == 1 ? 10 : -10), 0, kBoxKindLast);
        EditorActed(kEditorSoundBack, 8);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Square, 520, 8, "20～")) {
        const std::int32_t page = std::min(PageCursor + (c == 1 ? 1 : -1), 4);
        PageCursor = static_cast<std::int8_t>(page);
        EditorActed(kEditorSoundBack, 16);
    }
    if (EditorButton(ButtonType::Wide, 320, 8, "作成") == 1) {
        const std::int32_t n = FirstFreeBox();
        if (n >= 0) {
            // A new box is of kind 1, with its first corner at the origin and a size of 1000 x 500
            // x 1000.
            SetBox(n, 1, 0, 0, 0, 1000, 500, 1000);
            TakeBoxEntry(n);
            EditorActed(kEditorSoundPlace, 32);
        } else {
            EditorActed(kEditorSoundBack, 32);  // the list is full
        }
    }
    if (EditorButton(ButtonType::Wide, 480, 64, "コピ-") == 1) {
        // With no box selected n stays -1, which takes the same branch as a full list: a sound and
        // no change.
        const std::int32_t n = BoxSelected() ? FirstFreeBox() : -1;
        if (n >= 0) {
            // Both x corners move by 500, so the copy keeps its size and does not hide the source:
            // 0..1000 becomes 500..1500.
            SetBox(n, BoxVolumes.kind[sel], BoxVolumes.x1[sel] + 500, BoxVolumes.y1[sel], BoxVolumes.z1[sel],
                   BoxVolumes.x2[sel] + 500, BoxVolumes.y2[sel], BoxVolumes.z2[sel]);
            TakeBoxEntry(n);
            EditorActed(kEditorSoundPlace, 32);
        } else {
            EditorActed(kEditorSoundBack, 32);
        }
    }
    RunRoomFileButtons();
    if (EditorButton(ButtonType::Wide, 144, 560, "数値") == 1) {
        PageStep = static_cast<std::int8_t>(PageStep == 0 ? 1 : 0);
        EditorActed(kEditorSoundBack, 24);
    }
    return false;
}

void RunBoxGeometry() {
    // Covers both no selection (-1) and an empty entry (0), so sel below is a valid index of a box
    // in use.
    if (SelectedBoxKind() <= 0) return;
    const std::int32_t sel = EditorSelectedPiece;
    for (const BoxMoveButton& b : kBoxMoveButtons) {
        if (EditorButton(ButtonType::Wide, b.x, b.y, b.caption) != 1) continue;
        // The X, Y and Z buttons carry equal steps for both corners and move the box; the lX, lY
        // and lZ buttons change only the second corner and so resize it.
        BoxVolumes.x1[sel] += b.dx1;
        BoxVolumes.y1[sel] += b.dy1;
        BoxVolumes.z1[sel] += b.dz1;
        BoxVolumes.x2[sel] += b.dx2;
        BoxVolumes.y2[sel] += b.dy2;
        BoxVolumes.z2[sel] += b.dz2;
        EditorActed(kEditorSoundBack, 5);
    }
    if (EditorButton(ButtonType::Wide, 0, 420, "ALL_Y") == 1) {
        // Writes y1 of each entry up to the count, empty ones included, and leaves their y2 alone.
        for (std::int32_t i = 0; i <= LastWalkedBox(); ++i) BoxVolumes.y1[i] = BoxVolumes.y1[sel];
        EditorActed(kEditorSoundBack, 8);
    }
    if (EditorButton(ButtonType::Wide, 72, 420, "ALL_LY") == 1) {
        for (std::int32_t i = 0; i <= LastWalkedBox(); ++i) BoxVolumes.y2[i] = BoxVolumes.y2[sel];
        EditorActed(kEditorSoundBack, 8);
    }
    if (EditorButton(ButtonType::Wide, 0, 460, "地面") == 1) {
        // Sets the height range to -500..0, so the top lies at y 0; x and z stay.
        BoxVolumes.y1[sel] = -500;
        BoxVolumes.y2[sel] = 0;
        EditorActed(kEditorSoundBack, 8);
    }
    // A second corner never lies below the first.
    BoxVolumes.x2[sel] = std::max(BoxVolumes.x2[sel], BoxVolumes.x1[sel]);
    // This runs after the buttons in each frame with a box selected. A box with y1 0 and y2 0 that
    // gets "lY-250" goes to -250 and is pulled back to 0 at once, so the size stops at zero.
    BoxVolumes.y2[sel] = std::max(BoxVolumes.y2[sel], BoxVolumes.y1[sel]);
    BoxVolumes.z2[sel] = std::max(BoxVolumes.z2[sel], BoxVolumes.z1[sel]);
}

// An empty entry still gets its line of numbers, because only -1 is turned away here.
void DrawSelectedBox() {
    const std::int32_t kind = SelectedBoxKind();
    if (kind < 0) return;
    const std::int32_t i = EditorSelectedPiece;
    DrawShadowedLine(200, 530, White(), GetColorCode(0, 0, 155), "[%d] kp:%d kx:%d ky:%d kz:%d klx:%d kly:%d klz:%d",
                     i, kind, BoxVolumes.x1[i], BoxVolumes.y1[i], BoxVolumes.z1[i], BoxVolumes.x2[i],
                     BoxVolumes.y2[i], BoxVolumes.z2[i]);
    // The ranges in the table do not overlap, so at most one name is drawn; a kind such as 2,
    // which is in no range, gets none.
    for (const BoxKindName& n : kBoxKindNames) {
        if (kind < n.kindFirst || kind > n.kindLast) continue;
        DrawFormattedText(IsSlopeBoxVolume(kind) ? 280 : 360, 480, White(), "%s", n.name);
    }
}

// ===========================================================================
// Page 43: placed pieces.
// ===========================================================================
std::int32_t LastListedPiece() { return std::clamp(PlacedPieces.count, 0, kPlacedPieceSlots - 1); }
// The same index may come from the box page, so it is checked here against the piece slots.
bool PieceSelected() { return EditorSelectedPiece >= 0 && EditorSelectedPiece < kPlacedPieceSlots; }
std::int32_t SelectedPieceKind() { return PieceSelected() ? PlacedPieces.kind[EditorSelectedPiece] : -1; }

// Searches all slots and not just those up to the count, unlike FirstFreeBox.
std::int32_t FirstFreePiece() {
    for (std::int32_t i = 0; i < kPlacedPieceSlots; ++i) {
        if (PlacedPieces.kind[i] == 0) return i;
    }
    return -1;
}

// The new piece goes to the first free slot and becomes selected; false when none is free.
bool PlaceNewPiece(std::int32_t kind, float x, float y, float z, std::int32_t facing, std::int32_t display) {
    // The slot is looked up before AddPlacedPiece fills it, because afterwards the search would
    // find a different one. The mark and the selection below depend on both choosing the same
    // first free slot.
    const std::int32_t n = FirstFreePiece();
    if (n < 0) return false;
    AddPlacedPiece(kind, x, y, z, facing, display, 0, kFilePieceSizeValue);
    // DEL leaves the mark in place, so a reused slot could otherwise join a group move at once.
    PlacedPieces.editorMark[n] = 0;
    EditorSelectedPiece = n;
    return true;
}

// Draws nothing for a kind without a prop row. The table number also picks the text colour, so it
// has to be 0 to 2.
void DrawPieceLabel(std::int32_t x, std::int32_t y, std::int32_t kind) {
    int table = 0, row = 0;
    if (!PropRowOfPieceKind(kind, table, row) || row < 0 || row >= kPropRowsPerTable) return;
    static constexpr std::uint32_t kColours[3] = {0x003700u, 0x0000FFu, 0xFF009Bu};
    const auto& label = PropRowInfo[table].label[row];
    // The label holds up to three characters of two bytes each, drawn 16 pixels apart. A zero
    // first byte ends it, and a zero second byte means a character of one byte.
    for (int c = 0; c < 3; ++c) {
        const char* pair = label.data() + 2 * c;
        if (pair[0] == 0) break;
        const std::string text = SjisToUtf8(std::string_view(pair, pair[1] == 0 ? 1 : 2));
        DrawFormattedText(x + 4 + 16 * c, y + 16, kColours[table], "%s", text.c_str());
    }
}

// A left click selects a row, a right click toggles its mark. The marks are independent of the
// selection and choose the pieces that a group move shifts.
void RunPieceList() {
    const std::int32_t sel = EditorSelectedPiece;
    for (std::int32_t i = 0; i <= LastListedPiece(); ++i) {
        const auto [x, y] = EditorListRow(i, sel, PageCursor);
        const std::int32_t click = EditorButton(ButtonType::Long, x, y, "");
        const std::int32_t kind = PlacedPieces.kind[i];
        if (kind > 0) {
            DrawFormattedText(x + 8, y, Black(), "[%d]:%d", i, kind);
            DrawPieceLabel(x, y, kind);
        }
        if (PlacedPieces.editorMark[i] != 0) DrawFormattedText(x - 16, y, ColourCode(kYellow), "%s", "◆");
        if (click == 1) {
            EditorSelectedPiece = i;
            EditorActed(kEditorSoundBack, 24);
        } else if (click == 2) {
            PlacedPieces.editorMark[i] = PlacedPieces.editorMark[i] != 0 ? 0 : 1;
            EditorActed(kEditorSoundBack, 24);
        }
    }
}

bool RunPieceButtons() {
    if (EditorButton(ButtonType::Wide, 32, 40, "戻る") == 1 || EditorCancelPressed()) {
        ReturnToModeSelect(2);
        return true;
    }
    if (const std::int32_t c = EditorButton(ButtonType::Square, 560, 8, "20～")) {
        PageCursor = static_cast<std::int8_t>(std::max(PageCursor + (c == 1 ? 1 : -1), 0));
        EditorActed(kEditorSoundBack, 16);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 160, 8, "ALLz")) {
        for (std::int32_t i = 0; i < kPlacedPieceSlots; ++i) {
            // Goes through all slots, listed or not, and skips the free ones. The opposite click
            // takes the same 10000 off again.
            if (PlacedPieces.kind[i] > 0) PlacedPieces.z[i] += c == 1 ? 10000.0f : -10000.0f;
        }
        EditorActed(kEditorSoundPlace, 32);
    }
    if (EditorButton(ButtonType::Square, 520, 8, "解除") == 1) {
        for (std::int32_t i = 0; i < kPlacedPieceSlots; ++i) PlacedPieces.editorMark[i] = 0;
        EditorActed(kEditorSoundBack, 16);
    }
    // The && places a piece only after a click; when no slot is free there is neither a change nor
    // a sound.
    if (EditorButton(ButtonType::Wide, 320, 8, "作成") == 1 && PlaceNewPiece(1, 0.0f, 0.0f, 0.0f, 8, 0)) {
        EditorActed(kEditorSoundPlace, 32);
    }
    RunRoomFileButtons();
    return false;
}

// One field holds two kinds of facing: the directions 0, 2, 4, 6, 8 and the angles from 15 to 360.
// This one steps the directions, 8 + 2 giving 0 and 0 - 2 giving 8. An angle is first set to 6 or
// 10, so either click turns it into 8.
std::int32_t StepDirectionFacing(std::int32_t facing, bool raise) {
    if (raise) {
        if (facing >= 10) facing = 6;
        facing += 2;
        return facing > 8 ? 0 : facing;
    }
    if (facing >= 10) facing = 10;
    facing -= 2;
    return facing < 0 ? 8 : facing;
}

// Steps the angles by 15: 360 + 15 gives 15, and 15 - 15 gives 360. A direction below 10 is first
// set to 345 or 375, so either click starts at 360. The result never falls below 15, which keeps
// angles apart from directions.
std::int32_t StepAngleFacing(std::int32_t facing, bool raise) {
    if (raise) {
        if (facing < 10) facing = 345;
        facing += 15;
        return facing > 360 ? 15 : facing;
    }
    if (facing < 10) facing = 375;
    facing -= 15;
    return facing < 15 ? 360 : facing;
}

void MovePiece(std::int32_t i, float dx, float dy, float dz) {
    PlacedPieces.x[i] += dx;
    PlacedPieces.y[i] += dy;
    PlacedPieces.z[i] += dz;
}

void RunSelectedPieceButtons() {
    if (SelectedPieceKind() <= 0) return;
    const std::int32_t sel = EditorSelectedPiece;
    // The copy lies exactly on its source and is selected, so the move buttons can pull it away.
    if (EditorButton(ButtonType::Wide, 440, 8, "コピ-") == 1 &&
        PlaceNewPiece(PlacedPieces.kind[sel], PlacedPieces.x[sel], PlacedPieces.y[sel], PlacedPieces.z[sel],
                      PlacedPieces.facing[sel], PlacedPieces.visibilityMode[sel])) {
        EditorActed(kEditorSoundPlace, 32);
    }
    // The copy may have moved the selection to the new piece.
    const std::int32_t n = EditorSelectedPiece;
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 8, 320, "p+1")) {
        // A right click stops at kind 1, because 0 would free the slot.
        if (c == 1) ++PlacedPieces.kind[n];
        else if (PlacedPieces.kind[n] > 1) --PlacedPieces.kind[n];
        EditorActed(kEditorSoundPlace, 4);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 8, 360, "h向")) {
        PlacedPieces.facing[n] = StepDirectionFacing(PlacedPieces.facing[n], c == 1);
        EditorActed(kEditorSoundPlace, 8);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 96, 360, "斜置")) {
        PlacedPieces.facing[n] = StepAngleFacing(PlacedPieces.facing[n], c == 1);
        EditorActed(kEditorSoundPlace, 8);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 8, 400, "c向")) {
        // Steps through 0, 2, 4, 6, 8 and wraps. A negative value also ends in that range: -10 + 2
        // = -8 is below 0 and gives 8.
        std::int32_t d = PlacedPieces.visibilityMode[n] + (c == 1 ? 2 : -2);
        if (d > 8) d = 0;
        if (d < 0) d = 8;
        PlacedPieces.visibilityMode[n] = static_cast<std::int8_t>(d);
        EditorActed(kEditorSoundPlace, 8);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 96, 400, "当無")) {
        const std::int32_t d = PlacedPieces.visibilityMode[n];
        // The sign works as a switch on top of the value: a left click turns 4 into -4 and a right
        // click brings 4 back. Zero has no negative, so -10 stands in for it. A click in the
        // direction already set changes nothing.
        if (c == 1 && d >= 0) PlacedPieces.visibilityMode[n] = static_cast<std::int8_t>(d == 0 ? -10 : -d);
        if (c == 2 && d < 0) PlacedPieces.visibilityMode[n] = static_cast<std::int8_t>(d == -10 ? 0 : -d);
        EditorActed(kEditorSoundPlace, 8);
    }
    if (EditorButton(ButtonType::Wide, 8, 480, "DEL") == 1) {
        // Position and mark stay in the slot; only the kind says that it is free.
        PlacedPieces.kind[n] = 0;
        EditorActed(kEditorSoundPlace, 4);
    }
    // With the camera button as the current input, the coarse buttons move the marked pieces
    // instead of the selected one. The selected piece then moves only if it is marked too.
    const bool group = InputCodes[kInputButton] == kButtonCamera;
    for (const PieceMoveButton& b : kPieceMoveButtons) {
        if (EditorButton(ButtonType::Wide, b.x, b.y, b.caption) != 1) continue;
        if (group) {
            for (std::int32_t i = 0; i <= LastListedPiece(); ++i) {
                if (PlacedPieces.editorMark[i] != 0) MovePiece(i, b.dx, b.dy, b.dz);
            }
        } else {
            MovePiece(n, b.dx, b.dy, b.dz);
        }
        EditorActed(kEditorSoundBack, 5);
    }
    // The fine steps apply to the selected piece alone, so they are not offered during a group
    // move.
    if (group) return;
    for (const PieceMoveButton& b : kPieceFineButtons) {
        const std::int32_t c = EditorButton(ButtonType::Wide, b.x, b.y, b.caption);
        if (c == 0) continue;
        // The table holds positive steps and the click gives the sign: a left click on "Z/250"
        // takes 250 off z, a right click adds it.
        const float sign = c == 1 ? -1.0f : 1.0f;
        MovePiece(n, sign * b.dx, sign * b.dy, sign * b.dz);
        EditorActed(kEditorSoundBack, 5);
    }
}

// A piece just deleted stays selected, so its numbers remain on screen with kind 0 while its
// buttons are gone from the next frame.
void DrawSelectedPiece() {
    if (!PieceSelected()) return;
    const std::int32_t i = EditorSelectedPiece;
    DrawShadowedLine(200, 480, White(), Black(), "[%d] lojp:%d / x:%f y:%f z:%f ", i, PlacedPieces.kind[i],
                     PlacedPieces.x[i], PlacedPieces.y[i], PlacedPieces.z[i]);
    DrawShadowedLine(200, 520, White(), Black(), " 実向:%d 表示向:%d ", PlacedPieces.facing[i],
                     PlacedPieces.visibilityMode[i]);
}

}  // namespace

std::int32_t SaveRoomObjectFile() { return WriteAreaObjectFile(); }

void LoadRoomObjectFile() {
    // The order matters: the path names the file, the load fills the file lists, and the import
    // copies from those lists. An import before the load would bring in the previous contents.
    BuildAreaFilePath(0, lmap, smap);
    LoadAreaObjectFile();
    ImportEditorPlacements();
}

// The list runs before the buttons, so a row clicked in this frame is already the one they act on.
// The numbers come last and show the values after this frame's edits.
void RunBoxVolumePage() {
    DrawFormattedText(240, 40, TitleBlue(), "%s", "大壁配置");
    RunBoxList();
    if (RunBoxButtons()) return;
    RunBoxGeometry();
    DrawSelectedBox();
}

// Same order as the box page. The early return matters here too, since the selected piece's
// buttons would otherwise still act after leaving.
void RunPlacedPiecePage() {
    DrawFormattedText(240, 40, TitleBlue(), "%s", "フリ―オブジェ配置");
    RunPieceList();
    if (RunPieceButtons()) return;
    RunSelectedPieceButtons();
    DrawSelectedPiece();
}
