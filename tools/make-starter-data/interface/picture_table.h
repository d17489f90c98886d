#pragma once
// The tables of the starter pictures: the pause-menu icons, the event speakers and the event
// pictures.
#include <array>

#include "make-starter-data/common/canvas.h"

// A pause-menu icon (id 100 + index): its glyph, its Japanese and English labels, its colour;
// dim for the look of a choice that cannot be made here.
struct MenuIconRow {
    const char* glyph;
    const char* jp;
    const char* en;
    Rgba colour;
    bool dim;
};
extern const std::array<MenuIconRow, 15> MenuIconTable;

// A speaker of the event scenes, 400 x 560, with the face at (136, 64)-(264, 192).
struct SpeakerRow {
    const char* file;
    Rgba hair;
    Rgba robe;
};
extern const std::array<SpeakerRow, 7> SpeakerTable;

// An event picture: a gradient with a soft shape and its caption.
struct EventPictureRow {
    const char* file;
    const char* caption;
    Rgba top;
    Rgba bottom;
};
extern const std::array<EventPictureRow, 11> EventPictureTable;
