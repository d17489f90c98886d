// The UI sheets under ".\menu\", laid out cell for cell as the game cuts them
// (docs/game-data.md lists every cell), at the files of the game's start-up table.
#include "make-starter-data/interface/menu_sheets.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "make-starter-data/interface/game_pictures.h"
#include "make-starter-data/interface/look.h"
#include "make-starter-data/interface/menu_sheet_table.h"
#include "make-starter-data/interface/picture_table.h"
#include "make-starter-data/interface/pictures.h"
#include "story/card_table.h"
#include "story/equipment_table.h"

namespace {

// A small pointing arrow (right-pointing when dir is 0, up 1, down 2, left-right 3) in a 16 x 16 cell.
void ArrowInCell(Canvas& c, int x, int y, int dir, float shift, Rgba colour);
void Arrow(Canvas& c, int x, int y, int dir, float shift, Rgba colour) {
    c.Clip(x, y, 16, 16);
    ArrowInCell(c, x, y, dir, shift, colour);
    c.ClearClip();
}
void ArrowInCell(Canvas& c, int x, int y, int dir, float shift, Rgba colour) {
    const float cx = x + 8.0f, cy = y + 8.0f;
    std::vector<float> p;
    switch (dir) {
        case 0: p = {x + 2.0f + shift, y + 1.0f, x + 15.0f + shift, cy, x + 2.0f + shift, y + 15.0f}; break;
        case 1: p = {x + 2.0f, y + 13.0f - shift, cx, y + 2.0f - shift, x + 14.0f, y + 13.0f - shift}; break;
        case 2: p = {x + 2.0f, y + 3.0f + shift, cx, y + 14.0f + shift, x + 14.0f, y + 3.0f + shift}; break;
        default:
            FillPolygon(c, {x + 0.5f - shift, cy, x + 6.5f - shift, y + 3.0f, x + 6.5f - shift, y + 13.0f},
                        Shade(colour, 0.5f));
            FillPolygon(c, {x + 1.5f - shift, cy, x + 6.5f - shift, y + 4.5f, x + 6.5f - shift, y + 11.5f}, colour);
            FillPolygon(c, {x + 15.5f + shift, cy, x + 9.5f + shift, y + 3.0f, x + 9.5f + shift, y + 13.0f},
                        Shade(colour, 0.5f));
            FillPolygon(c, {x + 14.5f + shift, cy, x + 9.5f + shift, y + 4.5f, x + 9.5f + shift, y + 11.5f}, colour);
            return;
    }
    FillPolygon(c, p, Shade(colour, 0.45f));
    // The lit inner triangle, shrunk towards its centre.
    const float mx = (p[0] + p[2] + p[4]) / 3.0f, my = (p[1] + p[3] + p[5]) / 3.0f;
    std::vector<float> q;
    for (int i = 0; i < 3; ++i) {
        q.push_back(mx + (p[2 * i] - mx) * 0.7f);
        q.push_back(my + (p[2 * i + 1] - my) * 0.7f);
    }
    FillPolygon(c, q, colour);
}

// A four-pointed sparkle centred in a 16 x 16 cell, for the corners of the box cursors.
void Sparkle(Canvas& c, int x, int y, float size, Rgba colour) {
    c.Clip(x, y, 16, 16);
    const float cx = x + 8.0f, cy = y + 8.0f;
    FillStar(c, cx, cy, size + 1.0f, size * 0.45f, 4, Shade(colour, 0.45f));
    FillStar(c, cx, cy, size, size * 0.35f, 4, colour);
    FillDisc(c, cx, cy, 1.5f, kWhite);
    c.ClearClip();
}

// ".\menu\suuji.png", 448 x 352: digits, pop-up words and the small UI sprites, each in the
// cell DrawDigitSprite or DrawUiSprite cuts for it.
void WriteDigits(Canvas& c) {
    for (int row = 0; row < static_cast<int>(DigitRowColours.size()); ++row) {
        const Rgba colour = DigitRowColours[static_cast<std::size_t>(row)];
        for (int d = 0; d < 10; ++d) {
            TextStyle t = Style(40, colour);
            t.outlineColour = Shade(colour, 0.25f);
            const CellBox cell = CellOf(DigitSpriteCells, row, d);
            DrawTextCentred(c, cell.x, cell.y, cell.w, cell.h, std::to_string(d), t);
        }
    }
}
void Word(Canvas& c, std::int32_t kind, const char* text, Rgba colour, int size) {
    TextStyle t = Style(size, colour);
    t.outlineColour = Shade(colour, 0.2f);
    const CellBox cell = CellOf(DigitSpriteCells, kind);
    DrawTextCentred(c, cell.x, cell.y, cell.w, cell.h, text, t);
}
// The pop-up words and the card-pasting marks (good, great and the pasted seal: digit sprite
// 32), then the small digits (digit sprite 40).
void WriteWords(Canvas& c) {
    for (const PopupWordRow& w : PopupWordRows) Word(c, w.kind, w.text, w.colour, w.size);
    const CellBox seal = CellOf(DigitSpriteCells, 32);
    FillDisc(c, seal.CentreX(), seal.CentreY(), 12.0f, kVermilion);
    Word(c, 32, "貼", kCream, 18);
    for (int d = 0; d < 10; ++d) {
        const CellBox cell = CellOf(DigitSpriteCells, 40, d);
        DrawTextCentred(c, cell.x, cell.y, cell.w, cell.h, std::to_string(d), Style(16, kWhite));
    }
}
// UI sprites 1-4 (the menu cursor, up and down arrows, left-right arrows; seven frames), 7 and 8
// (the corners of the box cursors, in two rows), 5 (the card cursor, three frames), 6 (a small
// gem marker) and 12 (the "HP" label).
void WriteCursors(Canvas& c) {
    using K = UiSpriteKind;
    for (int f = 0; f < 7; ++f) {
        const float bob = (f % 4 == 3) ? 1.0f : static_cast<float>(f % 4);
        const float wave = static_cast<float>(std::sin(f * 1.05) * 1.5);
        auto at = [f](K kind) { return CellOf(UiSpriteCells, kind, f); };
        Arrow(c, at(K::Cursor).x, at(K::Cursor).y, 0, bob * 0.7f, kGold);
        Arrow(c, at(K::ScrollUp).x, at(K::ScrollUp).y, 1, wave, kSky);
        Arrow(c, at(K::ScrollDown).x, at(K::ScrollDown).y, 2, wave, kSky);
        Arrow(c, at(K::LeftCursor).x, at(K::LeftCursor).y, 3, bob * 0.5f, kGold);
    }
    for (int k = 0; k < 7; ++k) {
        const float size = 4.5f + static_cast<float>(k % 3);
        const CellBox corner = CellOf(UiSpriteCells, K::BoxCorners, k);
        Sparkle(c, corner.x, corner.y, size, kGold);
        Sparkle(c, corner.x, corner.y + corner.h, size, kGold);  // the lower corners' row
    }
    for (int p = 0; p < 3; ++p) {
        const CellBox cell = CellOf(UiSpriteCells, K::LargeCursor, p);
        StrokeRoundRect(c, cell.x + 0.5f, cell.y + 0.5f, cell.w - 1.0f, cell.h - 1.0f, 4.0f, 2.0f + p * 0.5f,
                        Mix(kGold, kWhite, p * 0.3f));
        Sparkle(c, cell.x + 2, cell.y + 2, 3.0f + p, kWhite);
    }
    const CellBox gem = CellOf(UiSpriteCells, 6);
    FillStar(c, gem.CentreX(), gem.CentreY(), 7.0f, 3.0f, 4, kGold);
    const CellBox hp = CellOf(UiSpriteCells, K::HpLabel);
    TextStyle t = Style(14, Colour(255, 140, 120));
    t.outlineColour = Shade(Colour(255, 140, 120), 0.2f);
    DrawTextCentred(c, hp.x, hp.y, hp.w, hp.h, "HP", t);
}

bool WriteDigitSheet() {
    Canvas c(448, 352);
    WriteDigits(c);
    WriteWords(c);
    WriteCursors(c);
    return SaveCanvasPng(c, StartupPicture(&UiSheets.digit).path);
}

// ---------------------------------------------------------------------------
// ".\menu\hpgage.png", 512 x 192: HP gauge frame and fill, the window frame, a portrait strip.
// ---------------------------------------------------------------------------
bool WriteGaugeSheet() {
    Canvas c(512, 192);
    // The frame (0, 0, 320 x 32): a gold rim with an open inside, so the fill row shows through.
    StrokeRoundRect(c, 2.0f, 5.0f, 316.0f, 22.0f, 11.0f, 3.0f, kGold);
    StrokeRoundRect(c, 1.0f, 4.0f, 318.0f, 24.0f, 12.0f, 1.0f, Shade(kGoldDark, 0.7f));
    for (int x = 32; x < 320; x += 32) FillRect(c, x, 6, 1, 4, Shade(kGold, 0.8f));
    // The fill (0, 32, 320 x 32).
    c.Clip(0, 32, 320, 32);
    FillRoundRectGradient(c, 4.0f, 39.0f, 312.0f, 18.0f, 9.0f, Colour(255, 130, 110), Colour(190, 30, 40));
    FillRoundRect(c, 10.0f, 41.0f, 300.0f, 4.0f, 2.0f, Colour(255, 220, 210, 150));
    c.ClearClip();
    // The window frame: 3 x 3 cells of 32 x 32 at (320, 0); every edge and the body tile.
    FillRoundRect(c, 320.5f, 0.5f, 95.0f, 95.0f, 14.0f, Shade(kGoldDark, 0.5f));
    FillRoundRect(c, 322.0f, 2.0f, 92.0f, 92.0f, 12.0f, kPanelBody);
    StrokeRoundRect(c, 322.0f, 2.0f, 92.0f, 92.0f, 12.0f, 2.0f, kGold);
    StrokeRoundRect(c, 327.0f, 7.0f, 82.0f, 82.0f, 8.0f, 1.0f, Colour(236, 200, 112, 110));
    // The portrait strip (0, 128, 40 per count x 64): small lanterns of the heroine's lives.
    for (int i = 0; i < 12; ++i) {
        const float x = i * 40.0f;
        FillRoundRect(c, x + 6.0f, 134.0f, 28.0f, 52.0f, 8.0f, Shade(kVermilion, 0.6f));
        FillRoundRectGradient(c, x + 8.0f, 136.0f, 24.0f, 48.0f, 7.0f, Colour(255, 200, 120), kVermilion);
        FillRect(c, static_cast<int>(x) + 12, 130, 16, 5, kGoldDark);
        FillRect(c, static_cast<int>(x) + 12, 185, 16, 4, kGoldDark);
        FillGlow(c, x + 20.0f, 160.0f, 10.0f, Colour(255, 255, 200, 200));
    }
    return SaveCanvasPng(c, StartupPicture(&UiSheets.gauge).path);
}

// ---------------------------------------------------------------------------
// ".\menu\mmicon.png" / ".\menu\mmicone.png", 256 x 256: the pause menu's 64 x 64 icons.
// ---------------------------------------------------------------------------

bool WriteMenuIconSheet(bool english) {
    Canvas c(256, 256);
    for (int i = 0; i < 16; ++i) {
        const int x = (i % 4) * 64, y = (i / 4) * 64;
        if (i == 15) {
            // The lock laid over an icon that cannot be used now: a padlock in the corner.
            FillRoundRect(c, x + 34.0f, y + 34.0f, 26.0f, 26.0f, 6.0f, Colour(40, 30, 20, 200));
            StrokeCircle(c, x + 47.0f, y + 42.0f, 6.0f, 3.0f, Colour(210, 210, 220));
            FillRoundRect(c, x + 37.0f, y + 44.0f, 20.0f, 14.0f, 3.0f, Colour(230, 190, 80));
            FillDisc(c, x + 47.0f, y + 51.0f, 2.5f, Colour(90, 60, 20));
            continue;
        }
        const MenuIconRow& r = MenuIconTable[i];
        const Rgba col = r.dim ? Colour(90, 90, 100) : r.colour;
        DrawTile(c, x + 2, y + 2, 60, 60, Shade(col, 1.25f), Shade(col, 0.55f), "", 0);
        TextStyle g = Style(28, r.dim ? Colour(170, 170, 180) : kWhite);
        g.outlineColour = Shade(col, 0.3f);
        DrawTextCentred(c, x, y + 2, 64, 40, r.glyph, g);
        TextStyle l = Style(english ? 12 : 14, r.dim ? Colour(170, 170, 180) : kCream);
        l.outlineColour = Shade(col, 0.25f);
        DrawTextCentred(c, x, y + 40, 64, 20, english ? r.en : r.jp, l);
    }
    return SaveCanvasPng(c, StartupPicture(english ? &UiSheets.menuIconEn : &UiSheets.menuIconJp).path);
}

// ---------------------------------------------------------------------------
// ".\menu\bo.png", 512 x 192: the mouse buttons.
// ---------------------------------------------------------------------------
// The face reaches a pixel from the cell's edges: a caption drawn 4 in from the left runs to the
// right edge of the button ("Arousal" fills a 64-wide one), and stays on the face.
void ButtonFace(Canvas& c, int x, int y, int w, int h, bool lit) {
    const Rgba top = lit ? Colour(255, 250, 210) : Colour(236, 232, 220);
    const Rgba bottom = lit ? Colour(250, 200, 90) : Colour(186, 182, 176);
    FillRoundRect(c, x + 0.0f, y + 0.0f, w + 0.0f, h + 0.0f, 5.0f, lit ? kGoldDark : Colour(90, 90, 100));
    FillRoundRectGradient(c, x + 1.0f, y + 1.0f, w - 2.0f, h - 2.0f, 4.0f, top, bottom);
}

bool WriteButtonSheet() {
    Canvas c(512, 192);
    // Types 1 and 2 (plain at y 0, lit at y 32) and the wide type 4.
    ButtonFace(c, 0, 0, 32, 32, false);
    ButtonFace(c, 0, 32, 32, 32, true);
    ButtonFace(c, 32, 0, 64, 32, false);
    ButtonFace(c, 32, 32, 64, 32, true);
    ButtonFace(c, 128, 0, 128, 32, false);
    // Type 5 and 6 variants (v x 32, 64) and (v x 32, 96): small icon buttons.
    for (int v = 0; v < 16; ++v) {
        const Rgba col = Mix(Colour(90, 120, 200), ElementColour(v % 8), 0.5f);
        DrawTile(c, v * 32, 64, 32, 32, Shade(col, 1.2f), Shade(col, 0.6f), std::to_string(v), 14);
        DrawTile(c, v * 32, 96, 32, 32, Shade(col, 1.1f), Shade(col, 0.5f), std::to_string(v), 14);
    }
    // Type 24 tiles (v x 16, 128): check boxes at (0, 128) and (8, 128) (8 x 8, types 10 and 11),
    // a blank tile for the small digits at (32, 128) and plain tiles after it.
    FillRect(c, 0, 128, 8, 8, Colour(60, 64, 90));
    FillRect(c, 1, 129, 6, 6, Colour(230, 230, 240));
    FillRect(c, 8, 128, 8, 8, Colour(60, 64, 90));
    FillRect(c, 9, 129, 6, 6, Colour(90, 200, 110));
    for (int v = 1; v < 30; ++v) {
        FillRoundRect(c, v * 16 + 0.5f, 128.5f, 15.0f, 15.0f, 3.0f, Colour(70, 76, 110));
        FillRoundRect(c, v * 16 + 1.5f, 129.5f, 13.0f, 13.0f, 2.5f, v == 2 ? Colour(40, 44, 70) : Colour(120, 130, 170));
    }
    // Types 20 and 22 (v x 16, 144 and 160): arrow buttons; type 22 is drawn mirrored.
    for (int v = 0; v < 20; ++v) {
        for (int row = 0; row < 2; ++row) {
            const int x = v * 16, y = 144 + row * 16;
            FillRoundRect(c, x + 0.5f, y + 0.5f, 15.0f, 15.0f, 4.0f, Colour(60, 70, 110));
            FillPolygon(c, {x + 5.0f, y + 3.5f, x + 12.0f, y + 8.0f, x + 5.0f, y + 12.5f},
                        Mix(kGold, ElementColour(v % 8), 0.3f));
        }
    }
    return SaveCanvasPng(c, StartupPicture(&UiSheets.button).path);
}

// ---------------------------------------------------------------------------
// ".\menu\card.png", 320 x 288: 60 cells of 32 x 48, cell n the card of id n (cell 0 a back).
// ---------------------------------------------------------------------------
bool WriteCardSheet() {
    Canvas c(320, 288);
    for (int n = 0; n < 60; ++n) {
        const int x = (n % 10) * 32, y = (n / 10) * 48;
        if (n == 0) {
            FillRoundRect(c, x + 1.0f, y + 1.0f, 30.0f, 46.0f, 3.0f, Colour(120, 40, 40));
            StrokeRoundRect(c, x + 4.0f, y + 4.0f, 24.0f, 40.0f, 2.0f, 1.0f, kGold);
            FillStar(c, x + 16.0f, y + 24.0f, 8.0f, 3.5f, 5, kGold);
            continue;
        }
        const CardRow& row = CardRows[n - 1];
        std::string glyph = FirstGlyph(row.jp[0]);
        if (row.element != 0) glyph = ElementGlyph(row.element);
        DrawTalisman(c, x, y, 32, 48, row.element, glyph, n);
    }
    return SaveCanvasPng(c, StartupPicture(CardImages.data()).path);
}

// ---------------------------------------------------------------------------
// ".\menu\m_casol.png", 128 x 128: the field-map pointer, its bobbing gem, the mouse cursors.
// ---------------------------------------------------------------------------
bool WriteCursorSheet() {
    Canvas c(128, 128);
    // Field-map pointer (f x 32, 0, 32 x 48), frames 0-2: a pin that sways.
    for (int f = 0; f < 3; ++f) {
        const float x = f * 32 + 16.0f + (f - 1) * 1.5f;
        FillPolygon(c, {x - 9.0f, 18.0f, x + 9.0f, 18.0f, x, 46.0f}, Shade(kVermilion, 0.7f));
        FillDisc(c, x, 16.0f, 12.0f, Shade(kVermilion, 0.7f));
        FillDisc(c, x, 16.0f, 10.0f, kVermilion);
        FillDisc(c, x, 16.0f, 4.0f, kCream);
    }
    // The bobbing gem (f x 16, 48, 16 x 16), frames 0-2.
    for (int f = 0; f < 3; ++f) Sparkle(c, f * 16, 48, 4.5f + f, kGold);
    // Speaker icons of the message backlog (UI sprite 221), 32 x 32: 0-3 at (p x 32, 64), 4-7
    // at ((p - 4) x 32, 96): the heroine, the orb, Yoya, the shrine maiden, two more speakers,
    // Hatsushima, Nagi. The skill page shows the heroine's.
    for (int p = 0; p < 8; ++p) {
        const float x = (p % 4) * 32.0f, y = p < 4 ? 64.0f : 96.0f;
        c.Clip(static_cast<int>(x), static_cast<int>(y), 32, 32);
        FillRoundRect(c, x + 1.0f, y + 1.0f, 30.0f, 30.0f, 6.0f, Shade(kGoldDark, 0.8f));
        FillRoundRectGradient(c, x + 2.0f, y + 2.0f, 28.0f, 28.0f, 5.0f, Colour(90, 110, 180), Colour(40, 50, 100));
        if (p == 1) {
            FillDisc(c, x + 16.0f, y + 16.0f, 10.0f, Colour(90, 150, 240));
            FillDisc(c, x + 13.0f, y + 13.0f, 3.5f, Colour(230, 240, 255));
        } else {
            DrawFace(c, x + 16.0f, y + 15.0f, 10.0f, SpeakerIconRows[static_cast<std::size_t>(p)].hair,
                     SpeakerIconRows[static_cast<std::size_t>(p)].eyes, Face::Calm);
            if (p == 0) FillDisc(c, x + 16.0f, y + 5.0f, 2.5f, kVermilion);
            if (p == 7) {
                FillPolygon(c, {x + 7.0f, y + 9.0f, x + 9.0f, y + 2.0f, x + 13.0f, y + 7.0f}, SpeakerIconRows[7].hair);
                FillPolygon(c, {x + 25.0f, y + 9.0f, x + 23.0f, y + 2.0f, x + 19.0f, y + 7.0f}, SpeakerIconRows[7].hair);
            }
        }
        c.ClearClip();
    }
    return SaveCanvasPng(c, kCursorPicturePath);
}

// ---------------------------------------------------------------------------
// ".\menu\i_window.png" (640 x 80), ".\menu\m_item.png" (256 x 256), ".\menu\tamas.png".
// ---------------------------------------------------------------------------
bool WriteMessageWindow() {
    Canvas c(640, 80);
    DrawPanel(c, 0, 0, 640, 80, 14);
    return SaveCanvasPng(c, StartupPicture(&UiSheets.messageWindow).path);
}

bool WriteItemSheet() {
    Canvas c(256, 256);
    for (int p = 0; p < 78; ++p) {
        if (p % 10 > 7) continue;
        const EquipmentRow* row = nullptr;
        for (const EquipmentRow& r : EquipmentRows) {
            if (r.picture == p) {
                row = &r;
                break;
            }
        }
        const int x = 32 * (p % 10), y = 32 * (p / 10);
        const int cls = row ? std::min<int>(5, std::max<int>(0, row->slotClass)) : 0;
        const std::string glyph = row ? FirstGlyph(row->jp[0]) : std::to_string(p);
        const Rgba colour = ItemClassColours[static_cast<std::size_t>(cls)];
        DrawTile(c, x, y, 32, 32, Shade(colour, 1.2f), Shade(colour, 0.5f), glyph, row ? 16 : 11);
    }
    return SaveCanvasPng(c, StartupPicture(&UiSheets.itemSheet).path);
}

bool WriteOrbPicture() {
    Canvas c(128, 128);
    FillDisc(c, 64.0f, 64.0f, 46.0f, Colour(40, 80, 160));
    FillDisc(c, 64.0f, 64.0f, 40.0f, Colour(90, 150, 240));
    FillDisc(c, 64.0f, 64.0f, 34.0f, Colour(150, 200, 255));
    FillDisc(c, 52.0f, 50.0f, 10.0f, Colour(240, 250, 255));
    return SaveCanvasPng(c, StartupPicture(&UiSheets.orb).path);
}

}  // namespace

bool WriteMenuSheets() {
    bool ok = true;
    ok = WriteDigitSheet() && ok;
    ok = WriteGaugeSheet() && ok;
    ok = WriteMenuItemSheet() && ok;
    ok = WriteMenuIconSheet(false) && ok;
    ok = WriteMenuIconSheet(true) && ok;
    ok = WriteButtonSheet() && ok;
    ok = WriteCardSheet() && ok;
    ok = WriteCursorSheet() && ok;
    ok = WriteMessageWindow() && ok;
    ok = WriteItemSheet() && ok;
    ok = WriteOrbPicture() && ok;
    return ok;
}
