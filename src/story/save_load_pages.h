#pragma once
// The save page (7), the load page of the pause menu (8) and the load page of the title (68):
// the 32 slots eight at a time on four slot pages.
//
// Cursor: PageAuxA the slot page (0-3), PageStep the column (0-1), PageCursor the row (0-3);
// the slot under it is PageAuxA * 8 + PageStep * 4 + PageCursor. PageAuxB is the thumbnail
// clock (+2 per frame, held at 90, 0 when the slot page changes): thumbnail k of the shown page
// is loaded when the clock is 10 * (k + 1) and drawn while it is above that.
#include <cstdint>

// 1 while the save page shows that the last save could not be written (the slot keeps its old
// file; the page stays so that another slot can be tried). Cleared when a page opens, on a
// cancel and by a save that is written.
inline std::int8_t SaveFailedNotice = 0;

// Opens page 7, 8 or 68: the slot summaries are read anew, the thumbnail clock restarts and
// the cursor is put on CurrentSaveSlot (slot 0 when that is not a slot); sound 15, cooldown 24.
void OpenSaveLoadPage(std::int8_t pageId);
// One frame of page 7, 8 or 68 (the page driver calls it for those pages only).
void UpdateSaveLoadPages();
// The slot under the cursor, 0-31 (a cursor byte found outside its range counts as 0).
int SlotUnderCursor();

// Puts the state above back to its program-start value.
void ResetSaveLoadPages();
