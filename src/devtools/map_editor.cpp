// The built-in map editor (developer mode only).
#include "devtools/map_editor.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/colours.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/popups.h"
#include "core/settings_state.h"
#include "core/ui_images.h"
#include "devtools/derived_map_rebuild.h"
#include "devtools/editor_grid_page.h"
#include "devtools/editor_layout_pages.h"
#include "devtools/editor_state.h"
#include "devtools/event_editor.h"
#include "devtools/map_editor_table.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_text.h"
#include "story/lookup_result.h"
#include "story/pages.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

// Runs the editor page named by CurrentPageId once per frame, handles the mode-select page itself
// and supplies the helpers for buttons, save notices, leaving and the top-down camera. Pages hand
// over control by changing the shared page bytes, which the next call of UpdateMapEditor reads.
// Each accepted action starts InputCooldown, so the press that opened a page does not also act on
// the new one. Selection and view centre live in the shared editor state and outlast a single
// frame.
constexpr std::uint32_t White() { return 0x00FFFFFFu; }

// ---- page 40 ----
void OpenModeRow(int row) {
    const EditorModeRow& r = kEditorModeRowTable[row];
    // A row with a negative page has nothing to open and leaves all state as it was.
    if (r.page < 0) return;
    if (r.clearsSelection) EditorSelectedPiece = 0;
    if (r.clearsAuxBytes) {
        PageAuxA = 0;
        PageAuxB = 0;
    }
    if (r.restoresObjectKinds) {
        // Puts back the kinds recorded in loadedKind. The placement page keeps that array level
        // with its own edits, so those survive; other changes to wpp are undone.
        for (int i = 0; i < kAreaObjectRows; ++i) AreaObjects.wpp[i] = AreaObjects.loadedKind[i];
    }
    CurrentPageId = r.page;
    PageCursor = 0;
    PageStep = 0;
    EditorActed(kEditorSoundDecide, 16);
}

void DrawEventWorkLine() {
    const auto& line = EventLines[0];
    // strnlen stops at the end of the slot, so a line that fills it without a terminator is not
    // read past its end.
    const std::size_t n = strnlen(line.data(), line.size());
    DrawText(160, 280, SjisToUtf8(std::string_view(line.data(), n)).c_str(), White());
}

void RunModeSelectPage() {
    // The path is rebuilt at one point of FramePhase instead of on each frame; the line below
    // draws the last one built.
    if (FramePhase == 30.0f) BuildAreaFilePath(0, lmap, smap);
    DrawFormattedText(240, 480, GetColorCode(255, 111, 111), "%s", LookupResult.areaFilePath.c_str());
    DrawFormattedText(240, 40, ColourCode(kTitleBlue), "%s", "エディットモード");
    for (int row = 0; row < kEditorModeRows; ++row) {
        DrawFormattedText(80, 80 + 40 * row, White(), "%s", kEditorModeRowTable[row].label);
    }
    DrawEventWorkLine();
    if (PageCursor == 4) {
        DrawFormattedText(240, 64, White(), "checkman:%d", checkman);
        for (int i = 0; i < kFileObjectRecords; ++i) {
            DrawFormattedText(240, 80 + 16 * i, White(), "wpp:%d  wpx:%d  wpy:%d  wpz:%d  wjm:%d  wjs:%d  wjh:%d",
                              FileObjectList.kind[i], FileObjectList.x[i], FileObjectList.y[i],
                              FileObjectList.z[i], FileObjectList.m[i], FileObjectList.s[i],
                              FileObjectList.h[i]);
        }
    }
    DrawUiSprite(UiSpriteKind::Cursor, 32 + 32 * PageStep, 80 + 40 * PageCursor, AnimFrame);

    if (InputCooldown == 0) {
        if (InputCodes[kInputButton] == kButtonCancel) {
            ShowPage(PageId::PauseMenu);
            PageCursor = 10;
            EditorActed(kEditorSoundBack, 24);
        } else if (DirectionHeld(DirectionCode::Up) || DirectionHeld(DirectionCode::Down)) {
            // Worked out as an int so that both ends can wrap before it is stored: up from row 0
            // gives the last row, down from the last row gives 0.
            int cursor = PageCursor + (DirectionHeld(DirectionCode::Up) ? -1 : 1);
            if (cursor < 0) cursor = kEditorModeRows - 1;
            if (cursor >= kEditorModeRows) cursor = 0;
            PageCursor = static_cast<std::int8_t>(cursor);
            EditorActed(kEditorSoundBack, 8);
        } else if (InputCodes[kInputButton] == kButtonDecide && PageCursor >= 0 && PageCursor < kEditorModeRows) {
            OpenModeRow(PageCursor);
        }
    }
    // A shortcut to row 2 wherever the cursor stands. If the decide key has just opened a row, its
    // cooldown of 16 makes this button report no click.
    if (EditorButton(ButtonType::Wide, 240, 160, "オブ") == 1) OpenModeRow(2);
}

}  // namespace

// ---- shared helpers ----
std::int32_t EditorButton(std::int32_t type, std::int32_t x, std::int32_t y, const char* caption,
                          std::int32_t picture) {
    const std::int32_t click = DrawButtonWithMouse(type, x, y, picture, caption);
    if (InputCooldown != 0) return 0;
    return (click == 1 || click == 2) ? click : 0;
}

void EditorActed(std::int32_t sound, std::int32_t cooldown) {
    SoundEffectRequest = sound;
    InputCooldown = cooldown;
}

void EditorSaved(bool written, std::int32_t cooldown) {
    EditorActed(written ? kEditorSoundDecide : kEditorSoundBack, cooldown);
    // Both notices are removed first, so a failed save is not shown next to an earlier success.
    RemoveHudNotices(HudNoticeId::Saved);
    RemoveHudNotices(HudNoticeId::NotSaved);
    SpawnHudNotice(written ? HudNoticeId::Saved : HudNoticeId::NotSaved, 0.0f, 0.0f, 0);
}

// The text is formatted once and drawn twice, the shadow first so that the main colour lies on
// top. Text beyond 511 bytes is cut off by vsnprintf. Passing the result through "%s" keeps a
// percent sign in it from being read as a format.
void DrawShadowedLine(std::int32_t x, std::int32_t y, std::uint32_t main, std::uint32_t shadow,
                      const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DrawFormattedText(x + 2, y + 2, shadow, "%s", text);
    DrawFormattedText(x, y, main, "%s", text);
}

void ReturnToModeSelect(std::int8_t cursor) {
    ShowPage(PageId::EditorModeSelect);
    PageCursor = cursor;
    PageStep = 0;
    EditorActed(kEditorSoundBack, 24);
    RebuildDerivedMaps();
}

bool EditorCancelPressed() { return InputCooldown == 0 && InputCodes[kInputButton] == kButtonCancel; }

void RunEditorCameraBar() {
    if (EditorButton(ButtonType::Wide, 320, 560, "カメT") == 1) {
        // Steps the view selector through 0, 1, 2 and back to 0.
        PageAuxA = static_cast<std::int8_t>(PageAuxA + 1 > 2 ? 0 : PageAuxA + 1);
        EditorActed(kEditorSoundBack, 24);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 400, 560, "カメX")) {
        TopDownCentre.x += c == 1 ? 5000.0f : -5000.0f;
        EditorActed(kEditorSoundBack, 8);
    }
    if (const std::int32_t c = EditorButton(ButtonType::Wide, 480, 560, "カメZ")) {
        TopDownCentre.z += c == 1 ? 5000.0f : -5000.0f;
        EditorActed(kEditorSoundBack, 8);
    }
    if (EditorButton(ButtonType::Wide, 560, 560, "カメR") == 1) {
        TopDownCentre = {};
        EditorActed(kEditorSoundBack, 24);
    }
    const std::int32_t sel = EditorSelectedPiece;
    if (PageIs(PageId::EditorObjects) && EditorButton(ButtonType::Wide, 640, 560, "カメwpp") == 1) {
        // The selection index is shared between lists of different lengths, so it is checked
        // against this list and for a used slot before its position is read. Otherwise the centre
        // stays where it is.
        if (sel >= 0 && sel < kAreaObjectRows && AreaObjects.wpp[sel] > 0) {
            TopDownCentre = {AreaObjects.wpx[sel], AreaObjects.wpz[sel]};
        }
        EditorActed(kEditorSoundBack, 24);
    }
    if (PageIs(PageId::EditorPieces) && EditorButton(ButtonType::Wide, 640, 560, "カメlojp") == 1) {
        if (sel >= 0 && sel < kPlacedPieceSlots && PlacedPieces.kind[sel] > 0) {
            TopDownCentre = {PlacedPieces.x[sel], PlacedPieces.z[sel]};
        }
        EditorActed(kEditorSoundBack, 24);
    }
}

void UpdateMapEditor() {
    if (!IsDeveloperMode()) {
        // The editor exists only in developer mode; a page left open without it goes back to play.
        PageOpen = 0;
        ShowPage(PageId::PauseMenu);
        return;
    }
    // The page is remembered because running it may change CurrentPageId. The camera bar compares
    // the two at the end, so its buttons can't alter PageAuxA or the view on behalf of a page that
    // has just been left.
    const std::int8_t page = CurrentPageId;
    switch (page) {
        case PageNumber(PageId::EditorModeSelect):
            RunModeSelectPage();
            break;
        case PageNumber(PageId::EditorBoxes):
            RunBoxVolumePage();
            break;
        case PageNumber(PageId::EditorGrid):
            RunGridPage();
            break;
        case PageNumber(PageId::EditorPieces):
            RunPlacedPiecePage();
            break;
        case PageNumber(PageId::EditorObjects):
            UpdateEventPlacementPage();
            break;
        case PageNumber(PageId::EditorEventFile):
            UpdateEventFilePage();
            break;
        case PageNumber(PageId::EditorEventText):
            UpdateEventTextPage();
            break;
        default:
            return;  // 45, 48 and 49: no page
    }
    // The camera bar of pages 41 to 44, drawn over the page while it stays open.
    if (page >= PageNumber(PageId::EditorBoxes) && page <= PageNumber(PageId::EditorObjects) && CurrentPageId == page) RunEditorCameraBar();
}
