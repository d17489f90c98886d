#pragma once
// The rows of the editor's mode-select page and what choosing each one does.
#include <cstdint>

struct EditorModeRow {
    const char* label;
    std::int8_t page;            // the page opened, -1 none
    bool clearsSelection;        // EditorSelectedPiece := 0
    bool restoresObjectKinds;    // every area object's kind := its kind before the entry filter
    bool clearsAuxBytes;         // PageAuxA, PageAuxB := 0
};

inline constexpr int kEditorModeRows = 6;
extern const EditorModeRow kEditorModeRowTable[kEditorModeRows];
