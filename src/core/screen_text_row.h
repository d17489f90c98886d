#pragma once
// A fixed line of text on a page or prompt, as the pages' tables hold them (DrawScreenTexts in
// core/text_drawing.h draws a table of them, in its order).
#include <cstdint>

// How the line is drawn: DrawText in the row's colour, or one of the shadowed-text looks.
enum class TextLook : std::uint8_t {
    Plain,         // DrawText in (r, g, b)
    Shadow,        // DrawShadowText / DrawShadowTextLocalized
    ShadowYellow,  // DrawShadowTextYellow / DrawShadowTextYellowLocalized
    ShadowRed,     // DrawShadowTextRedLocalized
    ShadowCyan,    // DrawShadowTextCyanLocalized
};

// Columns: x, y, look, r, g, b (Plain only), the Japanese text, the English text (null: the
// Japanese text in both languages; the red and cyan looks always have both).
struct ScreenTextRow {
    std::int32_t x, y;
    TextLook look;
    std::uint8_t r, g, b;
    const char* jp;
    const char* en;
};
