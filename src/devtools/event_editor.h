#pragma once
// The map editor's event pages: page 44 places and edits the room's 60 area objects (kind,
// number, parameters, position, second point and five story conditions), page 46 chooses an
// event file 0..79 and page 47 edits lines 1..20 of that file and writes it back. Run by
// UpdateMapEditor while CurrentPageId is 44, 46 or 47; each call draws the page and acts on
// the mouse and the input summary for one frame. Nothing is written to a file except on the
// page's explicit "save" (and "sv戻" on page 47).
#include <cstdint>

// The event file chosen on page 46 (0..79); kept while the program runs.
inline std::int32_t EditorEventNumber = 0;

inline constexpr std::int32_t kEditorEventFiles = 80;       // files 0..79 on page 46
inline constexpr std::int32_t kEditorEventShownLines = 20;  // page 47 edits lines 1..20
inline constexpr std::int32_t kEditorTypedLineBytes = 100;  // the line entry's limit

// Page 44, area objects ("イベント配置").
void UpdateEventPlacementPage();
// Page 46, choose an event file ("編集するイベントを選択").
void UpdateEventFilePage();
// Page 47, edit the lines of the chosen event file.
void UpdateEventTextPage();

// The label of an area object kind on page 44 (each begins with a full-width space), or
// nullptr for a kind without a label (shown by its number only).
const char* AreaObjectKindLabel(std::int32_t kind);

// Puts EditorEventNumber and the page's own choice mark back to their start values.
void ResetEventEditorState();
