#pragma once
// The built-in map editor (developer mode only): pages 40 to 47 of the page driver. Page 40
// chooses the mode, 41 edits the box volumes, 42 the tile and block grids, 43 the placed map
// pieces, 44, 46 and 47 the area objects and the event text. It edits the live tables of the
// room the heroine is in and writes the room files only when a page's "save" is pressed.
//
// Every editor button acts while a mouse button is held over it and InputCooldown is 0, and
// then sets the cooldown again, so a held button repeats once per cooldown.
#include <cstdint>

#include "core/frame_state.h"  // PageId
#include "core/ui_images.h"   // ButtonType

// Draws and runs the open editor page (CurrentPageId 40..49) for one frame; called by the
// page driver from the frame's drawing while PageOpen is 1. Outside developer mode it draws
// nothing, takes no input and closes the page.
void UpdateMapEditor();

// ---- shared by the editor pages (PageId::EditorModeSelect and on) ----
inline constexpr std::int32_t kEditorSoundDecide = SoundNumber(BaseSoundId::Decide1);
inline constexpr std::int32_t kEditorSoundBack = SoundNumber(BaseSoundId::Nonocan);
inline constexpr std::int32_t kEditorSoundPlace = SoundNumber(BaseSoundId::Porin);
inline constexpr std::int32_t kEditorSoundErase = SoundNumber(BaseSoundId::Bajyogon2);
inline constexpr std::int32_t kEditorSoundPick = SoundNumber(BaseSoundId::Thunder2);

// Draws the button and gives the mouse button held over it (1 left, 2 right), or 0 when
// none is held over it or InputCooldown is not yet 0.
std::int32_t EditorButton(std::int32_t type, std::int32_t x, std::int32_t y, const char* caption,
                          std::int32_t picture = 0);
inline std::int32_t EditorButton(ButtonType type, std::int32_t x, std::int32_t y, const char* caption,
                                 std::int32_t picture = 0) {
    return EditorButton(ButtonNumber(type), x, y, caption, picture);
}
// The place of row i of an editor list (the boxes, the pieces, the area objects): a column of
// long buttons 32 px apart from y 64, the selected row standing out to the left, PageCursor
// scrolling the list by 300 px a page.
struct EditorListPlace {
    std::int32_t x, y;
};
inline EditorListPlace EditorListRow(int i, std::int32_t sel, std::int32_t page) {
    constexpr std::int32_t kColumnX = 716, kSelectedX = 640, kTop = 64, kRowStep = 32, kPageStep = 300;
    return {i == sel ? kSelectedX : kColumnX, kTop + kRowStep * i - kPageStep * page};
}
// The bookkeeping of an action: the sound request and the cooldown.
void EditorActed(std::int32_t sound, std::int32_t cooldown);
// The end of a page's "save", with the cooldown of any action. Written: the decide sound and
// the notice "セーブしました" / "Saved.". Not written (a room holding a value its file cannot
// hold, or a file that could not be written; standard error names the file and why): the back
// sound and the game's notice "セーブできませんでした" / "Could not save.". The notice rises
// from the middle of the screen for two seconds, in place of the last save's.
void EditorSaved(bool written, std::int32_t cooldown);
// A line drawn twice: in the shadow colour at (x + 2, y + 2), then in the main colour.
void DrawShadowedLine(std::int32_t x, std::int32_t y, std::uint32_t main, std::uint32_t shadow,
                      const char* format, ...) __attribute__((format(printf, 5, 6)));
// Back to page 40 with the page's row under the cursor, then the derived maps are rebuilt.
void ReturnToModeSelect(std::int8_t cursor);
// True on a frame whose button code is cancel while InputCooldown is 0.
bool EditorCancelPressed();

// The camera bar of pages 41 to 44 (y 560): the editor view and the top-down centre.
void RunEditorCameraBar();
