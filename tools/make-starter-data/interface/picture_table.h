#pragma once
// The tables of the starter pictures: the pause-menu icons, the event speakers, the event
// pictures, the portrait sets' outfits and the pad guide.
#include <array>

#include "core/frame_state.h"
#include "core/ui_image_ids.h"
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

// A speaker of the event scenes (a menu picture), 400 x 560, with the face at (136, 64)-(264, 192).
struct SpeakerRow {
    PortraitId picture;
    Rgba hair;
    Rgba robe;
};
extern const std::array<SpeakerRow, 7> SpeakerTable;

// An event picture (a background): a gradient with a soft shape and its caption.
struct EventPictureRow {
    BackgroundImageId picture;
    const char* caption;
    Rgba top;
    Rgba bottom;
};
extern const std::array<EventPictureRow, 11> EventPictureTable;

// The outfit of the heroine's portrait sets 1 to 3: her robe and her skirt.
struct PortraitSetRow {
    Rgba robe;
    Rgba skirt;
};
extern const std::array<PortraitSetRow, 3> PortraitSetTable;

// The pad guide's lines: a function, its words, and (drawn beside them) the button the first
// preset gives it.
struct PadGuideRow {
    GameFunctionId function;
    const char* jp;
    const char* en;
};
extern const std::array<PadGuideRow, 8> PadGuideTable;
