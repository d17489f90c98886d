#pragma once
// What the starter UI sheets under ".\menu\" show in their cells: colours, glyphs and words, one
// row a cell or a row of cells. Where each cell lies is the game's (core/ui_cells_table.h).
#include <array>
#include <cstdint>

#include "make-starter-data/common/canvas.h"

// ".\menu\suuji.png": the colour of each of the four rows of large digits (DigitSprite kinds 0-3).
extern const std::array<Rgba, 4> DigitRowColours;
// The pop-up words by DigitSprite kind, in the colour and size each is drawn.
struct PopupWordRow {
    std::int32_t kind;
    const char* text;
    Rgba colour;
    int size;
};
extern const std::array<PopupWordRow, 8> PopupWordRows;

// ".\menu\menuitem.png": the potions of menu icons 4-9 (healing, power, magic, guard, barrier,
// ultimate), a letter on a liquid of their colour.
struct PotionRow {
    const char* letter;
    Rgba liquid;
};
extern const std::array<PotionRow, 6> PotionRows;
// The weapon and skill marks 0-4 (5-9 are the same unlearned, in grey).
struct GlyphColourRow {
    const char* glyph;
    Rgba colour;
};
extern const std::array<GlyphColourRow, 5> SkillMarkRows;
// The field-map marks by row: four kinds of spot, each in five brightnesses.
extern const std::array<Rgba, 4> FieldMapMarkColours;
// The enemy attack icons by action code 0-19.
extern const std::array<const char*, 20> AttackGlyphs;
// The bars of 8 px cells: spent, value, level.
extern const std::array<Rgba, 3> BarColours;
// The key glyphs of the pad assignment by function, in Japanese and in English.
struct KeyGlyphRow {
    const char* jp;
    const char* en;
};
extern const std::array<KeyGlyphRow, 16> KeyGlyphRows;
// The device glyphs: keyboard, pad, mouse, analog stick.
extern const std::array<const char*, 4> DeviceGlyphs;

// ".\menu\m_casol.png": the backlog's speaker icons 0-7 (the heroine, the orb, Yoya, the shrine
// maiden, two more speakers, Hatsushima, Nagi), their hair and eyes (the orb's unused).
struct SpeakerIconRow {
    Rgba hair;
    Rgba eyes;
};
extern const std::array<SpeakerIconRow, 8> SpeakerIconRows;

// ".\menu\m_item.png": the tile colour of each equipment slot class 0-5.
extern const std::array<Rgba, 6> ItemClassColours;
