// The map editor's event pages: the room's 60 area objects and their events.
#include "devtools/event_editor.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "combat/enemy_data.h"
#include "core/colours.h"
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/settings_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "devtools/derived_map_rebuild.h"
#include "devtools/editor_state.h"
#include "devtools/event_editor_table.h"
#include "devtools/map_editor.h"
#include "platform/kit.h"
#include "story/event_files.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

// Draws and runs the editor's event pages, one call per frame, with each button both drawn and
// tested for clicks in the same step. An action starts the shared InputCooldown, and while that is
// not 0 the remaining buttons of the frame report no click. The placement page edits the
// AreaObjects arrays in place at the selected index, so texts drawn after the buttons already show
// the new values. The file page picks a number and loads its text into EventLines, which the text
// page then edits; the placement page's preview loads into the same EventLines.
constexpr std::int32_t kSoundDecide = SoundNumber(BaseSoundId::Decide1);
constexpr std::int32_t kSoundBack = SoundNumber(BaseSoundId::Nonocan);
constexpr std::int32_t kSoundPlace = SoundNumber(BaseSoundId::Porin);

// The mouse button held over the button (1 left, 2 right) while InputCooldown is 0, else 0.
int PageButton(ButtonType type, std::int32_t x, std::int32_t y, const char* caption) {
    // The button is drawn before the cooldown is tested, so it stays on screen while its clicks
    // are ignored.
    const std::int32_t click = DrawButtonWithMouse(type, x, y, 0, caption);
    if (InputCooldown != 0) return 0;
    return (click == 1 || click == 2) ? click : 0;
}

void Acted(std::int32_t sound, std::int32_t cooldown) {
    SoundEffectRequest = sound;
    InputCooldown = cooldown;
}

// +1 for a left click, -1 for a right click.
int Sign(int click) { return click == 1 ? 1 : -1; }

// Uses the same cooldown gate as the mouse buttons, so a cancel still held from the previous page
// does nothing until the cooldown has run out.
bool CancelPressed() { return InputCooldown == 0 && InputCodes[kInputButton] == kButtonCancel; }

std::uint32_t Colour(int r, int g, int b) { return GetColorCode(r, g, b); }

// A slot of EventLines (Shift-JIS) drawn as screen text.
std::string LineForScreen(std::int32_t slot) { return SjisToUtf8(EventLineText(slot)); }

// ---- page 44 --------------------------------------------------------------------------------

bool PreviewsEvent(std::int32_t kind) {
    return ObjectKindIn(kind, AreaObjectKind::TriggerAnywhere, AreaObjectKind::Conversation) ||
           (kind >= 325 && kind <= 328);
}

// Kinds 1 to 19 also need a wjm above 0, while the later ranges qualify by kind alone. The
// parameter buttons run before this test, so stepping wjm from 0 to 1 on a kind 1 object brings
// the second point buttons up in the same call.
bool HasSecondPointButtons(std::int32_t sel) {
    const std::int32_t kind = AreaObjects.wpp[sel];
    if (kind >= 1 && kind <= 19) return kind != ObjectKindNumber(AreaObjectKind::SavePoint) && AreaObjects.wjm[sel] > 0;
    return (kind >= 90 && kind <= 99) || ObjectKindIn(kind, AreaObjectKind::MovingFloor, AreaObjectKind::LastMovingFloor) ||
           (kind >= 170 && kind <= 179) || (kind >= 320 && kind <= 322);
}

// For the kinds accepted by PreviewsEvent, wjm is the event file and wjs the entry within it. File
// 0 and negative numbers show no preview.
void RunEventPreview(std::int32_t sel) {
    const std::int32_t file = AreaObjects.wjm[sel];
    const std::int32_t entry = AreaObjects.wjs[sel];
    if (!PreviewsEvent(AreaObjects.wpp[sel]) || file <= 0 || entry < 0) return;
    // Reading the file only when the cooldown stands at 1 loads it once after an action instead of
    // on each frame. It relies on actions starting a cooldown that passes through 1: a step on wjm
    // sets 8, and the new file is read just before the window is drawn again.
    if (InputCooldown == 1) {
        BuildEventFilePath(file);
        LoadEventText();
    }
    if (InputCooldown != 0) return;
    DrawWindowFrame(420, 420, 16, 8);
    // Entry 0 skips the search and leaves s at 0, so slots 2 to 5 are drawn. With s at 20 they
    // would be slots 22 to 25.
    std::int32_t s = 0;
    if (entry > 0) FindEventEntry(entry, s);
    DrawFormattedText(440, 440, ColourCode(kSalmon), "ind:%d", entry);
    for (int k = 0; k < 4; ++k) {
        // Lines past slot 150 read as empty.
        DrawText(440, 460 + 20 * k, LineForScreen(s + 2 + k).c_str(), ColourCode(kYellow));
    }
}

// sel is a reference, so a pick here applies to the rest of this frame's page; EditorSelectedPiece
// carries it over to the next frame.
void RunObjectList(std::int32_t& sel) {
    for (int i = 0; i < kAreaObjectRows; ++i) {
        const auto [x, y] = EditorListRow(i, sel, PageCursor);
        if (PageButton(ButtonType::Long, x, y, "") == 1) {
            sel = i;
            EditorSelectedPiece = i;
            Acted(kSoundBack, 24);
        }
        if (AreaObjects.wpp[i] > 0) DrawFormattedText(x + 32, y, Colour(0, 0, 0), "%d", AreaObjects.wpp[i]);
    }
}

// A negative kind becomes 0, the mark of a free slot: kind 5 less 10 is stored as 0. loadedKind
// must follow wpp, because OpenModeRow can copy loadedKind back over wpp when a page is opened,
// which would undo the edit.
void SetKind(std::int32_t sel, std::int32_t kind) {
    AreaObjects.wpp[sel] = kind < 0 ? 0 : kind;
    AreaObjects.loadedKind[sel] = AreaObjects.wpp[sel];
}

// A button that adds step (left) or subtracts it (right) from value.
template <typename T>
void StepButton(ButtonType type, std::int32_t x, std::int32_t y, const char* caption, T& value, T step,
                std::int32_t cooldown = 8) {
    const int click = PageButton(type, x, y, caption);
    if (click == 0) return;
    // No limit is applied here: a right click on a parameter of 0 with step 1 gives -1, so readers
    // such as RunEventPreview test the range themselves.
    value = static_cast<T>(value + step * Sign(click));
    Acted(kSoundBack, cooldown);
}

// A table's step buttons, in its order, on the selected object's fields.
template <typename Row, std::size_t N>
void RunStepButtons(const std::array<Row, N>& rows, std::int32_t sel) {
    // row.field is a pointer to member that selects one array of AreaObjects, and sel then selects
    // the element. The "x250" row with sel 3 steps wpx[3] by 250.
    for (const Row& row : rows) StepButton(row.type, row.x, row.y, row.caption, (AreaObjects.*row.field)[sel], row.step);
}

// The copy goes to the first slot whose kind is 0 and becomes the selection: with slots 0 to 4
// taken it lands in slot 5. The caller offers it only for a kind of 1 or more, so the source can't
// be picked as its own target. A per-object field added to AreaObjects has to be copied here too.
void CopyObject(std::int32_t& sel) {
    for (int i = 0; i < kAreaObjectRows; ++i) {
        if (AreaObjects.wpp[i] != 0) continue;
        AreaObjects.wpp[i] = AreaObjects.wpp[sel];
        AreaObjects.loadedKind[i] = AreaObjects.wpp[sel];
        AreaObjects.wpx[i] = AreaObjects.wpx[sel];
        AreaObjects.wpy[i] = AreaObjects.wpy[sel];
        AreaObjects.wpz[i] = AreaObjects.wpz[sel];
        AreaObjects.wpno[i] = AreaObjects.wpno[sel];
        AreaObjects.jx[i] = AreaObjects.jx[sel];
        AreaObjects.jy[i] = AreaObjects.jy[sel];
        AreaObjects.jz[i] = AreaObjects.jz[sel];
        AreaObjects.wjm[i] = AreaObjects.wjm[sel];
        AreaObjects.wjs[i] = AreaObjects.wjs[sel];
        AreaObjects.wjh[i] = AreaObjects.wjh[sel];
        for (int j = 0; j < kConditionsPerObject; ++j) {
            AreaObjects.condType[i][j] = AreaObjects.condType[sel][j];
            AreaObjects.condMin[i][j] = AreaObjects.condMin[sel][j];
            AreaObjects.condMax[i][j] = AreaObjects.condMax[sel][j];
        }
        // sel is the source index of all the copying above, so it may move only once that is
        // finished.
        sel = i;
        EditorSelectedPiece = i;
        return;
    }
}

// Type 0 marks a condition slot as free. Text and buttons are placed by slot number, so a removed
// condition leaves a gap instead of shifting the ones below it; slot 2 stays at y 144.
void RunConditions(std::int32_t sel) {
    auto& type = AreaObjects.condType[sel];
    auto& low = AreaObjects.condMin[sel];
    auto& high = AreaObjects.condMax[sel];
    if (PageButton(ButtonType::Wide, 8, 200, "条件") == 1) {
        for (int j = 0; j < kConditionsPerObject; ++j) {
            if (type[j] != 0) continue;
            // The limits are cleared along with setting the type, because removing a condition
            // only zeroes its type and leaves the old limits in the slot.
            type[j] = 1;
            low[j] = 0;
            high[j] = 0;
            break;
        }
        Acted(kSoundDecide, 24);
    }
    for (int j = 0; j < kConditionsPerObject; ++j) {
        if (type[j] <= 0) continue;
        const std::int32_t y = 80 + 32 * j;
        if (type[j] == kConditionTypeProgress) {
            DrawFormattedText(112, y, ColourCode(kRed), "発 RPG(%d) %d～%d", type[j], low[j], high[j]);
        } else if (type[j] <= 49) {
            DrawFormattedText(112, y, ColourCode(kRed), "発 SRPG[%d] %d～%d", type[j], low[j], high[j]);
        }
        if (PageButton(ButtonType::Square, 460, y - 4, "消") == 1) {
            type[j] = 0;
            Acted(kSoundBack, 24);
            // The slot is free now, so its other buttons are skipped; a step on type[j] would
            // bring it back into use.
            continue;
        }
        if (const int click = PageButton(ButtonType::Square, 320, y - 4, "RP")) {
            if (click == 1) {
                ++type[j];
            } else if (type[j] > 1) {
                --type[j];
            }
            Acted(kSoundBack, 4);
        }
        if (const int click = PageButton(ButtonType::Square, 280, y, "60")) {
            // Jumps straight to type 60, or back to 1 with a right click, without stepping through
            // the types between.
            type[j] = click == 1 ? 60 : 1;
            Acted(kSoundBack, 4);
        }
        StepButton(ButtonType::Square, 360, y - 4, "下", low[j], 1, 4);
        StepButton(ButtonType::Square, 400, y - 4, "上", high[j], 1, 4);
    }
}

// The first row of the table whose range holds the kind supplies both formats. A kind outside all
// ranges gets no parameter lines but still shows its file values and its label or number.
void DrawParameterLines(std::int32_t sel) {
    const std::int32_t kind = AreaObjects.wpp[sel];
    const std::uint32_t cyan = ColourCode(kCyan);
    for (const AreaObjectParamLineRow& row : kAreaObjectParamLines) {
        if (kind < row.first || kind > row.last) continue;
        // The number of arguments has to match the row's format: rows with showsWjs false have two
        // %d, so wjs is left out.
        if (row.showsWjs) {
            DrawFormattedText(160, 472, cyan, row.paramFormat, AreaObjects.wjm[sel], AreaObjects.wjs[sel],
                              AreaObjects.wjh[sel]);
        } else {
            DrawFormattedText(160, 472, cyan, row.paramFormat, AreaObjects.wjm[sel], AreaObjects.wjh[sel]);
        }
        // The point is stored as floats, but %d reads an int from the variable arguments, so the
        // casts are required. Fractions are dropped.
        DrawFormattedText(160, 496, cyan, row.pointFormat, static_cast<int>(AreaObjects.jx[sel]),
                          static_cast<int>(AreaObjects.jy[sel]), static_cast<int>(AreaObjects.jz[sel]));
        break;
    }
    // These lines read FileObjectList, which the step buttons don't touch, so the file's values
    // can be compared with the edited ones.
    const std::uint32_t pale = Colour(150, 255, 255);
    DrawFormattedText(160, 520, pale, "元値  X:%d  Y:%d  Z:%d", FileObjectList.x[sel], FileObjectList.y[sel],
                      FileObjectList.z[sel]);
    DrawFormattedText(160, 544, pale, "元値 jX:%d jY:%d jZ:%d", FileObjectList.a[sel], FileObjectList.b[sel],
                      FileObjectList.c[sel]);
    if (const char* label = AreaObjectKindLabel(kind)) {
        DrawText(160, 400, label, ColourCode(kYellow));
    } else {
        DrawFormattedText(160, 400, ColourCode(kYellow), "　%d", kind);
    }
}

// A chest holds its equipment number in wjh, an enemy its number in wjm. The lookups leave their
// answer in the shared LookupResult and name points into it, so it is drawn before another lookup
// can replace the text. Other kinds leave name null and draw nothing.
void DrawContentName(std::int32_t sel) {
    const std::int32_t kind = AreaObjects.wpp[sel];
    const char* name = nullptr;
    if (kind == ObjectKindNumber(AreaObjectKind::EquipmentChest)) {
        GetEquipmentInfo(AreaObjects.wjh[sel]);
        name = LookupResult.text1;
    } else if (ObjectKindIn(kind, AreaObjectKind::Enemy, AreaObjectKind::SummonB) ||
               (IsObjectKind(kind, AreaObjectKind::Unnamed110) && AreaObjects.wjm[sel] >= 70)) {
        GetEnemyData(AreaObjects.wjm[sel]);
        name = LookupResult.text1;
    }
    if (name) DrawText(400, 440, name, ColourCode(kYellow));
}

// Follow is set first on each call, so the preview ends as soon as another object is selected or
// wjh is no longer 1.
void RunCameraPreview(std::int32_t sel) {
    SetCameraMode(CameraModeKind::Follow);
    if (AreaObjects.wpp[sel] != ObjectKindNumber(AreaObjectKind::FixedEventCamera) || AreaObjects.wjh[sel] != 1) return;
    const Vec3 eye{AreaObjects.wpx[sel], AreaObjects.wpy[sel], AreaObjects.wpz[sel]};
    const Vec3 target{AreaObjects.jx[sel], AreaObjects.jy[sel], AreaObjects.jz[sel]};
    // With both points equal there is no direction to look in, as when both are still at 0, 0, 0;
    // the camera then stays on Follow.
    if (eye.x == target.x && eye.y == target.y && eye.z == target.z) return;
    SetCameraMode(CameraModeKind::Pan);
    EventCamera.eye = eye;
    EventCamera.target = target;
}

void LeaveObjectPage() {
    ShowPage(PageId::EditorModeSelect);
    // Cursor 4 is the position at which the mode page also lists the file's object records.
    PageCursor = 4;
    PageStep = 0;
    RebuildDerivedMaps();
    SetCameraMode(CameraModeKind::Follow);
    // Takes the current kinds over as the loaded ones, so a later restore in OpenModeRow brings
    // back what was edited here.
    for (int i = 0; i < kAreaObjectRows; ++i) AreaObjects.loadedKind[i] = AreaObjects.wpp[i];
    RefreshAreaObjectVisibility();
    Acted(kSoundBack, 24);
}

void RunObjectPageFrame(std::int32_t sel) {
    if (PageButton(ButtonType::Wide, 32, 40, "戻る") == 1 || CancelPressed()) {
        LeaveObjectPage();
        // Leaving ends the frame's work, so neither save nor load can run for a page that is
        // already closed.
        return;
    }
    if (const int click = PageButton(ButtonType::Square, 520, 8, "20～")) {
        if (click == 1) {
            PageCursor = static_cast<std::int8_t>(PageCursor + 1);
        } else {
            PageCursor = static_cast<std::int8_t>(PageCursor - 1 > 2 ? 2 : PageCursor - 1);
        }
        Acted(kSoundBack, 16);
    }
    // WriteAreaObjectFile returns 0 on success, which EditorSaved turns into the matching notice.
    if (PageButton(ButtonType::Wide, 32, 80, "save") == 1) EditorSaved(WriteAreaObjectFile() == 0, 24);
    if (PageButton(ButtonType::Wide, 32, 560, "読込") == 1) {
        // The load takes no path argument, so the path for the current lmap and smap has to be
        // built first.
        BuildAreaFilePath(0, lmap, smap);
        LoadAreaObjectFile();
        ImportEditorPlacements();
        Acted(kSoundBack, 24);
    }
    (void)sel;
}

// ---- page 46 --------------------------------------------------------------------------------

// Set by a click on one of the file buttons; the page opens the file once the cooldown allows.
bool EventFileChosen = false;

}  // namespace

const char* AreaObjectKindLabel(std::int32_t kind) {
    for (const AreaObjectKindLabelRow& row : kAreaObjectKindLabels) {
        if (row.kind == kind) return row.label;
    }
    return nullptr;
}

void ResetEventEditorState() {
    EditorEventNumber = 0;
    EventFileChosen = false;
}

void UpdateEventPlacementPage() {
    if (!IsDeveloperMode()) return;
    // The selection is shared with the pages of 280 pieces; here it names one of the 60 objects.
    if (EditorSelectedPiece < 0 || EditorSelectedPiece >= kAreaObjectRows) EditorSelectedPiece = 0;
    // Later steps take this local index, which the list and the copy may change; texts and camera
    // then follow the new selection in the same frame.
    std::int32_t sel = EditorSelectedPiece;

    DrawText(240, 40, "イベント配置", ColourCode(kTitleBlue));
    RunEventPreview(sel);
    RunObjectList(sel);

    // The kind buttons stay outside the test for kind 1 or more, because they are how an empty
    // slot gets its first kind.
    if (const int click = PageButton(ButtonType::Wide, 8, 240, "wpp1")) {
        SetKind(sel, AreaObjects.wpp[sel] + Sign(click));
        Acted(kSoundBack, 8);
    }
    if (const int click = PageButton(ButtonType::Wide, 80, 240, "wpp10")) {
        SetKind(sel, AreaObjects.wpp[sel] + 10 * Sign(click));
        Acted(kSoundBack, 8);
    }

    if (AreaObjects.wpp[sel] >= 1) {
        // Drawn at the same place as the kind's label, whose leading full-width space leaves room
        // for the star.
        DrawText(160, 400, "★", ColourCode(kYellow));
        RunStepButtons(ObjectPointStepButtons, sel);
        RunStepButtons(ObjectParameterStepButtons, sel);

        if (PageButton(ButtonType::Wide, 48, 480, "コピ-") == 1) {
            CopyObject(sel);  // nothing when all 60 slots are taken
            Acted(kSoundPlace, 32);
        }

        if (HasSecondPointButtons(sel)) RunStepButtons(SecondPointStepButtons, sel);

        const std::uint32_t red = ColourCode(kRed);
        DrawFormattedText(160, 424, red, "i:%d  wpp[]:%d wpno[]:%d", sel, AreaObjects.wpp[sel], AreaObjects.wpno[sel]);
        DrawFormattedText(160, 448, red, "座標 X:%d Y:%d Z:%d", static_cast<int>(AreaObjects.wpx[sel]),
                          static_cast<int>(AreaObjects.wpy[sel]), static_cast<int>(AreaObjects.wpz[sel]));
        RunConditions(sel);
    }

    DrawParameterLines(sel);
    DrawContentName(sel);
    RunCameraPreview(sel);
    // Runs after the camera preview, so when the page is left, the Follow mode set by
    // LeaveObjectPage is the one that remains.
    RunObjectPageFrame(sel);
}

void UpdateEventFilePage() {
    if (!IsDeveloperMode()) return;
    DrawText(128, 32, "編集するイベントを選択", ColourCode(kYellow));
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 8; ++j) {
            const std::int32_t x = 48 + 80 * j;
            const std::int32_t y = 80 + 40 * i;
            const int click = PageButton(ButtonType::Wide, x, y, "　　");
            DrawFormattedText(x, y, Colour(0, 0, 255), "ev:%d", 10 * j + i);
            if (click == 1) {
                // Numbers run down the columns: column 3, row 4 is event 34, and the last button
                // is 79.
                EditorEventNumber = 10 * j + i;
                EventFileChosen = true;
            }
        }
    }
    // The click above starts no cooldown, so the file can be opened within the same call.
    if (EventFileChosen && InputCooldown == 0) {
        EventFileChosen = false;
        ShowPage(PageId::EditorEventText);
        PageCursor = 0;
        PageStep = 0;
        // The text page takes PageAuxA 1 as a request to type, so it must start at 0.
        PageAuxA = 0;
        PageAuxB = 0;
        Acted(kSoundDecide, 16);
        BuildEventFilePath(EditorEventNumber);
        LoadEventText();
        return;
    }
    if (PageButton(ButtonType::Wide, 720, 560, "戻る") == 1 || CancelPressed()) {
        ShowPage(PageId::EditorModeSelect);
        PageCursor = 5;
        Acted(kSoundBack, 16);
    }
}

namespace {

// Starts no cooldown itself; its callers do, through the save or through Acted, which keeps the
// click from reaching the file page's buttons.
void ReturnToEventFilePage() {
    ShowPage(PageId::EditorEventFile);
    PageCursor = 0;
    PageStep = 0;
    PageAuxA = 0;
    PageAuxB = 0;
}

// The path is rebuilt from EditorEventNumber so that the write goes to the file being edited.
void SaveEditedEvent() {
    BuildEventFilePath(EditorEventNumber);
    EditorSaved(WriteEventText() == 0, 16);
}

}  // namespace

void UpdateEventTextPage() {
    if (!IsDeveloperMode()) return;
    // The edited line is one of the 20 shown.
    if (PageCursor < 0 || PageCursor >= kEditorEventShownLines) PageCursor = 0;
    // Typing asked for on an earlier frame runs now; a request made during this frame waits
    // for the next call.
    const bool typeNow = PageAuxA == 1;

    DrawWindowFrame(120, 0, 12, 3);
    DrawFormattedText(136, 16, ColourCode(kYellow), "編集中ev:%d", EditorEventNumber);
    DrawShadowText(136, 40, LookupResult.eventFilePath.c_str());
    DrawWindowFrame(0, 64, 16, 16);

    for (int i = 0; i < kEditorEventShownLines; ++i) {
        const std::int32_t y = 80 + 24 * i;
        DrawFormattedText(32, y, ColourCode(kWhite), "行:%d", i);
        // Row i shows slot i + 1, because slot 0 is the work buffer for typing.
        DrawShadowText(160, y, LineForScreen(i + 1).c_str());
        if (!typeNow && PageButton(ButtonType::Square, 72, y, "編") == 1) {
            PageCursor = static_cast<std::int8_t>(i);
            PageAuxA = 1;
            Acted(kSoundDecide, 16);
        }
    }

    if (typeNow) {
        DrawWindowFrame(0, 504, 25, 3);
        DrawUiSprite(UiSpriteKind::Cursor, 16, 80 + 24 * PageCursor, AnimFrame);
        DrawText(32, 528, "文字入力", ColourCode(kWhite));
        char* work = EventLines[0].data();
        const int result = InputTextLine(32, 544, kEditorTypedLineBytes, work, 0);
        PageAuxA = 0;
        Acted(kSoundDecide, 24);
        // Only a line finished with Enter replaces the edited line; a window closed mid-entry
        // leaves it as it was.
        if (result == 0) {
            // Terminates the buffer before the whole slot is copied, so the stored line ends
            // within its slot. Row 3 is written to slot 4, and no tail of the old text survives.
            work[kEventLineBytes - 1] = '\0';
            std::memcpy(EventLines[PageCursor + 1].data(), work, kEventLineBytes);
        }
    } else if (PageAuxA == 0 && InputCooldown == 0) {  // not while a request is pending
        if (DirectionHeld(DirectionCode::Up) || DirectionHeld(DirectionCode::Down)) {
            const int step = DirectionHeld(DirectionCode::Up) ? -1 : 1;
            // Adding the row count before the remainder keeps the result from going negative: up
            // from row 0 gives 19, down from row 19 gives 0.
            PageCursor = static_cast<std::int8_t>((PageCursor + step + kEditorEventShownLines) % kEditorEventShownLines);
            Acted(kSoundBack, 8);
        } else if (InputCodes[kInputButton] == kButtonDecide) {
            PageAuxA = 1;
            Acted(kSoundDecide, 16);
        }
    }

    // The chain lets one of these buttons act per call, so the page can't be both saved and left
    // by separate clicks in one frame.
    if (PageButton(ButtonType::Wide, 720, 80, "save") == 1) {
        SaveEditedEvent();
    } else if (PageButton(ButtonType::Wide, 720, 120, "sv戻") == 1) {
        SaveEditedEvent();
        ReturnToEventFilePage();
    } else if (PageButton(ButtonType::Wide, 720, 560, "戻る") == 1) {
        ReturnToEventFilePage();
        Acted(kSoundBack, 16);
    }

    DrawUiSprite(UiSpriteKind::Cursor, 16, 80 + 24 * PageCursor, AnimFrame);
}
