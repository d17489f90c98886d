// The starter interface's colours and building pieces.
#include "make-starter-data/interface/look.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

// Indexed by element number, in the same order as the glyphs below; a new element needs an entry
// in both.
constexpr std::array<Rgba, kElements> kElementColours = {
    Colour(196, 196, 204),  // none
    Colour(240, 96, 52),    // fire
    Colour(110, 196, 255),  // ice
    Colour(246, 214, 60),   // thunder
    Colour(110, 222, 140),  // wind
    Colour(196, 144, 84),   // earth
    Colour(255, 236, 200),  // hama
    Colour(156, 90, 210),   // dark
};
constexpr std::array<const char*, kElements> kElementGlyphs = {"無", "炎", "氷", "雷", "風", "土", "破", "怨"};

}  // namespace

// A number outside the table gets the colour of element 0 instead of reading past the end.
Rgba ElementColour(int element) {
    return (element >= 0 && element < kElements) ? kElementColours[element] : kElementColours[0];
}

const char* ElementGlyph(int element) { return (element >= 0 && element < kElements) ? kElementGlyphs[element] : "?"; }

// The outline's colour and the alignment keep the defaults of `TextStyle`; callers that need
// others set them on the result.
TextStyle Style(int size, Rgba colour, bool bold, int outline) {
    TextStyle t;
    t.size = size;
    t.colour = colour;
    t.bold = bold;
    t.outline = outline;
    return t;
}

// Factors up to 1 darken and keep the alpha: 200 at 0.5 becomes 100. Above 1 the excess is the
// share of white, so 1.25 mixes in a quarter, and from 2 on it stays at full white.
Rgba Shade(Rgba c, float f) {
    if (f <= 1.0f) {
        return Colour(static_cast<int>(c.r * f), static_cast<int>(c.g * f), static_cast<int>(c.b * f), c.a);
    }
    return Mix(c, kWhite, std::min(1.0f, f - 1.0f));
}

namespace {
// A badge's or a tile's glyph: bold, in `colour`, with a one-pixel `outline`.
TextStyle OutlinedGlyph(int size, Rgba colour, Rgba outline) {
    TextStyle t;
    t.size = size;
    t.bold = true;
    t.colour = colour;
    t.outline = 1;
    t.outlineColour = outline;
    return t;
}
}  // namespace

void DrawBadge(Canvas& c, float x, float y, float size, Rgba colour, const std::string& glyph, int glyphSize,
               Rgba glyphColour) {
    const float r = size * 0.5f;
    // The coloured disc is 1.5 pixels smaller in radius than the dark one under it, which leaves
    // the rim. The pale spot up and to the left is the highlight.
    FillDisc(c, x + r, y + r, r - 0.5f, Shade(colour, 0.45f));
    FillDisc(c, x + r, y + r, r - 2.0f, colour);
    FillDisc(c, x + r - r * 0.25f, y + r - r * 0.3f, r * 0.35f, Colour(255, 255, 255, 70));
    if (!glyph.empty()) {
        const int box = static_cast<int>(size);
        DrawTextCentred(c, static_cast<int>(x), static_cast<int>(y), box, box, glyph,
                        OutlinedGlyph(glyphSize, glyphColour, Shade(colour, 0.3f)));
    }
}

void DrawTile(Canvas& c, int x, int y, int w, int h, Rgba top, Rgba bottom, const std::string& glyph,
              int glyphSize, Rgba glyphColour) {
    // The dark shape shows only as a thin edge around the gradient, and the gold line is stroked
    // last, over the seam between them.
    FillRoundRect(c, x + 0.5f, y + 0.5f, w - 1.0f, h - 1.0f, 7.0f, Shade(bottom, 0.5f));
    FillRoundRectGradient(c, x + 2.0f, y + 2.0f, w - 4.0f, h - 4.0f, 6.0f, top, bottom);
    StrokeRoundRect(c, x + 1.0f, y + 1.0f, w - 2.0f, h - 2.0f, 7.0f, 1.5f, kGold);
    if (!glyph.empty()) {
        DrawTextCentred(c, x, y, w, h, glyph, OutlinedGlyph(glyphSize, glyphColour, Shade(bottom, 0.35f)));
    }
}

void DrawTalisman(Canvas& c, int x, int y, int w, int h, int element, const std::string& glyph, int number) {
    const Rgba e = ElementColour(element);
    FillRoundRect(c, x + 1.0f, y + 1.0f, w - 2.0f, h - 2.0f, 3.0f, Shade(e, 0.45f));
    FillRoundRectGradient(c, x + 2.5f, y + 2.5f, w - 5.0f, h - 5.0f, 2.0f, kCream, Colour(232, 220, 190));
    StrokeRoundRect(c, x + 4.0f, y + 4.0f, w - 8.0f, h - 8.0f, 1.5f, 1.2f, e);
    // The seal at the bottom and the element's stripe at the top.
    FillRect(c, x + 5, y + 5, w - 10, 3, e);
    FillDisc(c, x + w * 0.5f, y + h - 11.0f, 4.5f, kVermilion);
    if (!glyph.empty()) {
        TextStyle t;
        // The glyph shrinks on narrow talismans: a width of 24 gives size 16, and from 28 on it
        // stays 20. `w` must be above 8 for a usable size.
        t.size = std::min(20, w - 8);
        t.bold = true;
        // Elements 0 and 6 have pale colours that would fade into the cream paper, so they are
        // darkened further: a channel of 255 drops to 89.
        t.colour = Shade(e, element == 6 || element == 0 ? 0.35f : 0.7f);
        // The box ends at y + h - 16, just above the seal, whose top is at y + h - 15.5.
        DrawTextCentred(c, x, y + 4, w, h - 20, glyph, t);
    }
    // Zero or less means no number. It is drawn last because it lies over the seal.
    if (number > 0) {
        TextStyle n;
        n.size = 10;
        n.colour = kCream;
        n.align = Align::Centre;
        DrawTextOn(c, x + w / 2, y + h - 16, std::to_string(number), n);
    }
}

void DrawPanel(Canvas& c, int x, int y, int w, int h, int radius) {
    FillRoundRect(c, x + 0.5f, y + 0.5f, w - 1.0f, h - 1.0f, radius + 1.0f, Shade(kGoldDark, 0.6f));
    FillRoundRectGradient(c, x + 2.0f, y + 2.0f, w - 4.0f, h - 4.0f, static_cast<float>(radius), kPanelTop,
                          kPanelBottom);
    StrokeRoundRect(c, x + 2.0f, y + 2.0f, w - 4.0f, h - 4.0f, static_cast<float>(radius), 2.0f, kGold);
    // This line lies 4 pixels inside the gold one, so its corner radius is 4 smaller to keep the
    // curves parallel; `radius` must be at least 4 for that.
    StrokeRoundRect(c, x + 6.0f, y + 6.0f, w - 12.0f, h - 12.0f, radius - 4.0f, 1.0f, Colour(236, 200, 112, 90));
}

// Returns the first character fit to stand for a name, passing over ASCII other than letters, the
// wide space, the middle dot and the listed opening brackets. "【3炎】" gives "炎"; a text with
// nothing usable gives "".
std::string FirstGlyph(const std::string& utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Plain `char` may be signed; without the cast, bytes from 0x80 up could be negative, be
        // taken for ASCII and reach `isalpha` out of its range.
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        // The first byte alone decides the length, so `i` must always stand at the start of a
        // character; valid UTF-8 keeps it there.
        std::size_t len = b < 0x80 ? 1 : (b < 0xE0 ? 2 : (b < 0xF0 ? 3 : 4));
        const std::string cp = utf8.substr(i, len);
        const bool skip = (len == 1 && !std::isalpha(b)) || cp == "　" || cp == "【" || cp == "（" ||
                          cp == "・" || cp == "『";
        if (!skip) return cp;
        i += len;
    }
    return "";
}

// Every measure is a multiple of `r`, so the face scales as a whole. The hair extends to 1.7 r
// below the centre, so it takes more room than the head's circle.
void DrawFace(Canvas& c, float cx, float cy, float r, Rgba hair, Rgba eyes, Face face) {
    // Hair behind the head.
    FillRoundRect(c, cx - r * 1.15f, cy - r * 0.9f, r * 2.3f, r * 2.6f, r * 0.9f, Shade(hair, 0.8f));
    FillDisc(c, cx, cy, r, kSkin);
    FillDisc(c, cx, cy + r * 0.15f, r * 0.95f, kSkin);
    // Fringe.
    FillPolygon(c, {cx - r * 1.05f, cy - r * 0.1f, cx - r * 0.9f, cy - r * 0.85f, cx, cy - r * 1.12f,
                    cx + r * 0.9f, cy - r * 0.85f, cx + r * 1.05f, cy - r * 0.1f, cx + r * 0.55f, cy - r * 0.45f,
                    cx + r * 0.2f, cy - r * 0.2f, cx - r * 0.1f, cy - r * 0.5f, cx - r * 0.5f, cy - r * 0.25f},
                hair);
    const float ey = cy + r * 0.12f, ex = r * 0.38f;
    // The two passes, -1 and 1, mirror the eye and the cheek about `cx`; multiplying by `s` moves
    // each cheek outward from its eye.
    for (int s = -1; s <= 1; s += 2) {
        const float x = cx + s * ex;
        if (face == Face::Smile) {
            // Two short strokes meeting at a raised middle point make a closed, arched eye.
            DrawLineAa(c, x - r * 0.15f, ey + r * 0.02f, x, ey - r * 0.1f, r * 0.06f, Shade(hair, 0.6f));
            DrawLineAa(c, x, ey - r * 0.1f, x + r * 0.15f, ey + r * 0.02f, r * 0.06f, Shade(hair, 0.6f));
        } else {
            // The eye's half height as a share of `r`: at r = 50 the outer shape is 22.8 pixels
            // tall when surprised and 19 otherwise.
            const float h = face == Face::Surprised ? 0.24f : 0.2f;
            FillRoundRect(c, x - r * 0.12f, ey - r * h, r * 0.24f, r * h * 1.9f, r * 0.12f, Shade(eyes, 0.5f));
            FillRoundRect(c, x - r * 0.09f, ey - r * h * 0.6f, r * 0.18f, r * h * 1.4f, r * 0.09f, eyes);
            FillDisc(c, x - r * 0.03f, ey - r * h * 0.45f, r * 0.05f, kWhite);
        }
        FillDisc(c, x + s * r * 0.1f, ey + r * 0.32f, r * 0.1f, Colour(255, 150, 150, 90));
    }
    if (face == Face::Surprised) {
        FillDisc(c, cx, cy + r * 0.6f, r * 0.08f, Colour(190, 90, 90));
    } else {
        // The added 0.8 keeps the mouth visible on small faces, where 0.04 r alone would be a
        // fraction of a pixel.
        DrawLineAa(c, cx - r * 0.12f, cy + r * 0.58f, cx + r * 0.12f, cy + r * 0.58f, r * 0.04f + 0.8f,
                   Colour(190, 90, 90));
    }
}
