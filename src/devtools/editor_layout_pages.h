#pragma once
// The map editor's layout pages: 41 the box volumes (walls, ceilings, slopes, shadows and
// camera ranges) and 43 the placed map pieces, with the room object file's save and load.
#include <cstdint>

// The box-volume list holds at most this many entries (the room object file's bound).
inline constexpr std::int32_t kEditorBoxEntries = 45;

// One frame of page 41 / page 43 (the shell calls them while the page is open).
void RunBoxVolumePage();
void RunPlacedPiecePage();

// "save": the room object file of (lmap, smap) from the live tables; the result of the
// writer (0, or -1 when nothing was written).
std::int32_t SaveRoomObjectFile();
// "読込": reads the room object file of (lmap, smap) into the file lists and copies the
// file's box records into the box volumes; pieces, area objects and the box count stay.
void LoadRoomObjectFile();
