#pragma once
// The starter interface's look: its colours and the few pieces every sheet is built from
// (panels, badges, talismans, glyph cells).
#include <string>

#include "make-starter-data/common/canvas.h"

inline constexpr Rgba kInk = Colour(22, 20, 44);
inline constexpr Rgba kPanelTop = Colour(44, 52, 104);
inline constexpr Rgba kPanelBottom = Colour(22, 26, 60);
inline constexpr Rgba kPanelBody = Colour(30, 36, 80);
inline constexpr Rgba kGold = Colour(236, 200, 112);
inline constexpr Rgba kGoldDark = Colour(150, 112, 52);
inline constexpr Rgba kCream = Colour(250, 242, 218);
inline constexpr Rgba kVermilion = Colour(222, 72, 52);
inline constexpr Rgba kWhite = Colour(255, 255, 255);
inline constexpr Rgba kGrey = Colour(128, 128, 140);
inline constexpr Rgba kSky = Colour(120, 200, 255);

// The card elements: 0 none, 1 fire, 2 ice, 3 thunder, 4 wind, 5 earth, 6 hama, 7 dark.
inline constexpr int kElements = 8;
Rgba ElementColour(int element);
const char* ElementGlyph(int element);

// A small round badge: a disc of `colour` with a darker rim and a glyph in the middle.
void DrawBadge(Canvas& c, float x, float y, float size, Rgba colour, const std::string& glyph, int glyphSize,
               Rgba glyphColour = kWhite);
// A rounded tile with a gradient, a gold rim and a glyph centred in it.
void DrawTile(Canvas& c, int x, int y, int w, int h, Rgba top, Rgba bottom, const std::string& glyph,
              int glyphSize, Rgba glyphColour = kWhite);
// A paper talisman card of w x h: cream paper, an element-coloured border and seal, a glyph.
void DrawTalisman(Canvas& c, int x, int y, int w, int h, int element, const std::string& glyph, int number);
// A window panel of w x h with the game's gold rim.
void DrawPanel(Canvas& c, int x, int y, int w, int h, int radius = 10);
// The first character (one UTF-8 code point) of the text after skipping digits, spaces and
// symbols; "" when there is none.
std::string FirstGlyph(const std::string& utf8);
inline constexpr Rgba kSkin = Colour(252, 226, 206);
inline constexpr Rgba kSkinShade = Colour(226, 182, 160);
enum class Face { Calm, Smile, Surprised };
// A face centred at (cx, cy) with head radius r: hair behind and a fringe, eyes, cheeks, mouth.
void DrawFace(Canvas& c, float cx, float cy, float r, Rgba hair, Rgba eyes, Face face);
// A text style of `size` in `colour`, bold unless told, with a one-pixel outline unless told.
TextStyle Style(int size, Rgba colour, bool bold = true, int outline = 1);
// Darker or lighter versions of a colour (f below 1 darkens, above 1 lightens towards white).
Rgba Shade(Rgba c, float f);
