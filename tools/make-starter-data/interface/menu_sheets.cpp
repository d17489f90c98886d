// The UI sheets under ".\menu\", laid out cell for cell as the game cuts them
// (docs/game-data.md lists every cell).
#include <array>
#include <cmath>
#include <string>

#include "combat/enemy_data_table.h"
#include "make-starter-data/interface/look.h"
#include "make-starter-data/interface/picture_table.h"
#include "make-starter-data/interface/pictures.h"
#include "story/card_table.h"
#include "story/equipment_table.h"

namespace {

TextStyle Style(int size, Rgba colour, bool bold = true, int outline = 1) {
    TextStyle t;
    t.size = size;
    t.colour = colour;
    t.bold = bold;
    t.outline = outline;
    return t;
}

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

// ---------------------------------------------------------------------------
// ".\menu\suuji.png", 448 x 352: digits, pop-up words and the small UI sprites.
// ---------------------------------------------------------------------------
bool WriteDigitSheet() {
    Canvas c(448, 352);
    constexpr std::array<Rgba, 4> rowColours = {Colour(255, 250, 236), Colour(255, 204, 64), Colour(120, 240, 140),
                                                Colour(130, 200, 255)};
    for (int row = 0; row < 4; ++row) {
        for (int d = 0; d < 10; ++d) {
            TextStyle t = Style(40, rowColours[row]);
            t.outlineColour = Shade(rowColours[row], 0.25f);
            DrawTextCentred(c, d * 32, row * 48, 32, 48, std::to_string(d), t);
        }
    }
    // Pop-up words.
    auto word = [&](int x, int y, int w, int h, const char* text, Rgba colour, int size) {
        TextStyle t = Style(size, colour);
        t.outlineColour = Shade(colour, 0.2f);
        DrawTextCentred(c, x, y, w, h, text, t);
    };
    word(0, 192, 128, 24, "MISS", Colour(210, 210, 220), 20);
    word(160, 192, 112, 48, "WEAK!", Colour(255, 120, 80), 28);
    word(160, 240, 112, 48, "ABSORB", Colour(120, 240, 150), 24);
    word(272, 240, 112, 48, "GUARD", Colour(150, 200, 255), 28);
    word(48, 240, 112, 48, "RESIST", Colour(200, 190, 160), 24);
    word(48, 288, 112, 48, "NULL", Colour(170, 170, 180), 28);
    // Card-pasting marks: good, great and the pasted seal.
    word(320, 160, 40, 32, "良!", Colour(255, 230, 90), 22);
    word(320, 192, 40, 32, "応!!", Colour(255, 110, 90), 18);
    FillDisc(c, 304.0f, 208.0f, 12.0f, kVermilion);
    word(288, 192, 32, 32, "貼", kCream, 18);
    // Small digits.
    for (int d = 0; d < 10; ++d) {
        TextStyle t = Style(16, kWhite);
        DrawTextCentred(c, d * 12, 224, 12, 16, std::to_string(d), t);
    }
    // UI sprites 1-4: the menu cursor, up and down arrows (six frames), left-right arrows.
    for (int f = 0; f < 7; ++f) {
        const float bob = (f % 4 == 3) ? 1.0f : static_cast<float>(f % 4);
        const float wave = static_cast<float>(std::sin(f * 1.05) * 1.5);
        Arrow(c, 320 + 16 * f, 16, 0, bob * 0.7f, kGold);
        Arrow(c, 320 + 16 * f, 32, 1, wave, kSky);
        Arrow(c, 320 + 16 * f, 48, 2, wave, kSky);
        Arrow(c, 320 + 16 * f, 320, 3, bob * 0.5f, kGold);
    }
    // UI sprites 7 and 8: the corners of the box cursors, cells 0-6 of 16 x 16 in two rows.
    for (int k = 0; k < 7; ++k) {
        const float size = 4.5f + static_cast<float>(k % 3);
        Sparkle(c, 320 + 16 * k, 64, size, kGold);
        Sparkle(c, 320 + 16 * k, 80, size, kGold);
    }
    // UI sprite 5: a 32 x 48 card cursor, three frames.
    for (int p = 0; p < 3; ++p) {
        const int y = 96 + 48 * p;
        StrokeRoundRect(c, 384.5f, y + 0.5f, 31.0f, 47.0f, 4.0f, 2.0f + p * 0.5f, Mix(kGold, kWhite, p * 0.3f));
        Sparkle(c, 386, y + 2, 3.0f + p, kWhite);
    }
    // UI sprite 6: a small gem marker; UI sprite 12: the "HP" label.
    FillStar(c, 376.0f, 136.0f, 7.0f, 3.0f, 4, kGold);
    word(320, 144, 32, 16, "HP", Colour(255, 140, 120), 14);
    return SaveCanvasPng(c, ".\\menu\\suuji.png");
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
    return SaveCanvasPng(c, ".\\menu\\hpgage.png");
}

// ---------------------------------------------------------------------------
// ".\menu\menuitem.png", 640 x 480: menu icons 0-9, weapon and skill marks, element icons,
// field-map marks, minimap dots, enemy icons, action icons, bars and key glyphs.
// ---------------------------------------------------------------------------
void Bottle(Canvas& c, int x, int y, Rgba liquid, const std::string& glyph) {
    FillRoundRect(c, x + 12.0f, y + 6.0f, 8.0f, 8.0f, 2.0f, Colour(200, 170, 120));
    FillRect(c, x + 11, y + 4, 10, 3, Colour(150, 110, 70));
    FillDisc(c, x + 16.0f, y + 30.0f, 13.0f, Colour(220, 235, 255, 230));
    FillDisc(c, x + 16.0f, y + 32.0f, 11.0f, liquid);
    FillDisc(c, x + 11.0f, y + 26.0f, 3.0f, Colour(255, 255, 255, 160));
    if (!glyph.empty()) DrawTextCentred(c, x, y + 20, 32, 24, glyph, Style(12, kWhite));
}

void Food(Canvas& c, int x, int y, int kind) {
    switch (kind) {
        case 0:  // a stick snack
            DrawLineAa(c, x + 8.0f, y + 40.0f, x + 24.0f, y + 8.0f, 7.0f, Colour(236, 180, 90));
            DrawLineAa(c, x + 8.0f, y + 40.0f, x + 12.0f, y + 32.0f, 7.0f, Colour(200, 60, 60));
            break;
        case 1:  // a ration box
            FillRoundRect(c, x + 4.0f, y + 14.0f, 24.0f, 22.0f, 3.0f, Colour(230, 80, 90));
            FillRect(c, x + 4, y + 22, 24, 5, kCream);
            break;
        case 2:  // a rice ball
            FillPolygon(c, {x + 16.0f, y + 8.0f, x + 30.0f, y + 36.0f, x + 2.0f, y + 36.0f}, kCream);
            FillRect(c, x + 9, y + 27, 14, 10, Colour(30, 60, 40));
            break;
        default:  // a sake flask
            FillRoundRect(c, x + 8.0f, y + 16.0f, 16.0f, 24.0f, 7.0f, kCream);
            FillRect(c, x + 13, y + 8, 6, 9, kCream);
            FillRect(c, x + 8, y + 24, 16, 4, kVermilion);
            break;
    }
}

// The potions' letters: healing, power, magic, guard, barrier, ultimate.
constexpr std::array<const char*, 6> kPotionLetters = {"H", "P", "M", "G", "B", "U"};

bool WriteMenuItemSheet() {
    Canvas c(640, 480);
    // Menu icons 0-9 (32 x 48 at (id x 32, 0)): the consumables, also the potion status icons.
    constexpr std::array<Rgba, 6> potions = {Colour(90, 220, 120), Colour(240, 80, 70), Colour(90, 140, 255),
                                             Colour(240, 200, 60), Colour(180, 100, 230), Colour(255, 150, 220)};
    for (int id = 0; id < 10; ++id) {
        if (id < 4) Food(c, id * 32, 0, id);
        else Bottle(c, id * 32, 0, potions[id - 4], kPotionLetters[id - 4]);
    }
    // Weapon and skill marks (32 x 32 at (p x 32, 64)): 0-4 lit, 5-9 the same unlearned.
    constexpr std::array<const char*, 5> skillGlyphs = {"刀", "弓", "拳", "連", "気"};
    constexpr std::array<Rgba, 5> skillColours = {Colour(230, 90, 80), Colour(90, 190, 120), Colour(240, 170, 60),
                                                  Colour(110, 150, 250), Colour(200, 120, 230)};
    for (int p = 0; p < 10; ++p) {
        const int k = p % 5;
        const Rgba col = p < 5 ? skillColours[k] : kGrey;
        DrawBadge(c, p * 32 + 1.0f, 65.0f, 30.0f, col, skillGlyphs[k], 16, p < 5 ? kWhite : Colour(200, 200, 210));
    }
    // Element icons (32 x 32 at (p x 32, 128)), p 0-7.
    for (int e = 0; e < 8; ++e) {
        DrawBadge(c, e * 32 + 1.0f, 129.0f, 30.0f, ElementColour(e), ElementGlyph(e), 16,
                  e == 6 || e == 0 ? kVermilion : kWhite);
    }
    // Money (96, 160), the skill-point tag (128, 160, 32 x 16) and the fragment tag (160, 160).
    // The coin keeps to the lower right of its cell: the HUD's key hints run over the cell's top
    // ten rows (the line at y 24 over the cell drawn at y 32).
    FillDisc(c, 116.0f, 181.0f, 10.5f, Colour(170, 120, 30));
    FillDisc(c, 116.0f, 181.0f, 9.0f, Colour(250, 210, 80));
    DrawTextCentred(c, 106, 171, 21, 21, "¥", Style(14, Colour(150, 100, 20), true, 0));
    FillRoundRect(c, 129.0f, 161.0f, 30.0f, 14.0f, 4.0f, Colour(60, 90, 200));
    DrawTextCentred(c, 128, 160, 32, 16, "SP", Style(12, kWhite, true, 0));
    FillRoundRect(c, 161.0f, 167.0f, 30.0f, 18.0f, 4.0f, Colour(120, 60, 170));
    DrawTextCentred(c, 160, 166, 32, 20, "欠片", Style(12, kWhite, true, 0));
    // Skill point orb, an unlearned orb and a fragment crystal (32 x 32 at (192 + p x 32, 160)).
    FillDisc(c, 208.0f, 176.0f, 12.0f, Colour(40, 70, 150));
    FillDisc(c, 208.0f, 176.0f, 9.0f, Colour(90, 140, 255));
    FillDisc(c, 205.0f, 173.0f, 3.0f, Colour(230, 240, 255));
    FillDisc(c, 240.0f, 176.0f, 9.0f, Colour(100, 100, 115));
    StrokeCircle(c, 240.0f, 176.0f, 9.0f, 1.5f, Colour(170, 170, 185));
    FillPolygon(c, {272.0f, 162.0f, 282.0f, 176.0f, 272.0f, 190.0f, 262.0f, 176.0f}, Colour(190, 120, 250));
    FillPolygon(c, {272.0f, 166.0f, 277.0f, 176.0f, 272.0f, 180.0f, 267.0f, 176.0f}, Colour(240, 210, 255));
    // Field-map marks (16 x 16 at (band x 16, 192 + row x 16)): four kinds, five brightnesses.
    constexpr std::array<Rgba, 4> marks = {Colour(90, 220, 255), Colour(120, 240, 120), Colour(255, 190, 70),
                                           Colour(255, 100, 120)};
    for (int row = 0; row < 4; ++row) {
        for (int band = 0; band < 5; ++band) {
            if (row == 2 && band == 0) continue;  // the minimap dots live there
            const float r = 4.0f + band * 0.6f;
            FillDisc(c, band * 16 + 8.0f, 192 + row * 16 + 8.0f, r + 1.5f, Shade(marks[row], 0.4f));
            FillDisc(c, band * 16 + 8.0f, 192 + row * 16 + 8.0f, r - 1.0f, Mix(marks[row], kWhite, band * 0.12f));
        }
    }
    // Minimap dots (8 x 8 at (0, 224) the heroine, (8, 224) an enemy).
    FillDisc(c, 4.0f, 228.0f, 3.5f, Colour(255, 255, 140));
    FillDisc(c, 12.0f, 228.0f, 3.5f, Colour(255, 70, 70));
    // Field-map badges: -20 (64, 224), -21 (64, 240), -22 (32, 240), 32 x 16 each.
    auto tag = [&](int x, int y, Rgba col, const char* text) {
        FillRoundRect(c, x + 1.0f, y + 1.0f, 30.0f, 14.0f, 5.0f, Shade(col, 0.5f));
        FillRoundRect(c, x + 2.0f, y + 2.0f, 28.0f, 12.0f, 4.0f, col);
        DrawTextCentred(c, x, y, 32, 16, text, Style(11, kWhite, true, 0));
    };
    tag(64, 224, Colour(230, 60, 60), "NEW");
    tag(64, 240, Colour(60, 150, 230), "HOME");
    tag(32, 240, Colour(230, 150, 40), "!!");
    // Notice icons (16 x 16 at (96 + p x 16, 192)), p 0-9.
    for (int p = 0; p < 10; ++p) {
        DrawBadge(c, 96.0f + p * 16, 192.0f, 16.0f, Mix(kGold, ElementColour(p % 8), 0.5f), std::to_string(p), 10);
    }
    // Menu icon -1 (96, 208, 32 x 48): an empty item slot.
    StrokeRoundRect(c, 99.0f, 211.0f, 26.0f, 42.0f, 5.0f, 1.5f, Colour(150, 150, 170, 200));
    DrawLineAa(c, 106.0f, 232.0f, 118.0f, 232.0f, 2.0f, Colour(150, 150, 170, 200));
    // The lock-on wheel's pointer (128, 208, 32 x 16), a blank mark (160, 208) and the
    // message end mark (176, 208).
    FillPolygon(c, {132.0f, 209.0f, 156.0f, 209.0f, 144.0f, 223.0f}, Colour(255, 90, 80));
    FillStar(c, 168.0f, 216.0f, 7.0f, 3.0f, 4, kSky);
    FillPolygon(c, {184.0f, 209.0f, 191.0f, 216.0f, 184.0f, 223.0f, 177.0f, 216.0f}, kGold);
    // The card-pasting flash (32 x 32 at (128 + frame x 32, 224)), frames 0-7.
    for (int f = 0; f < 8; ++f) {
        const float t = f / 7.0f;
        // Solid shapes only: it is drawn keyed, not added, so faint pixels would look dark.
        const Rgba ring = Mix(Colour(255, 240, 160), Colour(255, 160, 60), t);
        StrokeCircle(c, 144.0f + f * 32, 240.0f, 3.0f + 11.0f * t, 3.0f - 1.5f * t, ring);
        if (f < 4) FillStar(c, 144.0f + f * 32, 240.0f, 9.0f - 2.0f * f, 3.0f, 4, kWhite);
    }
    // Enemy attack icons: codes 0-9 at (code x 32, 256), 10-19 at (code x 32, 288).
    constexpr std::array<const char*, 20> attacks = {"斬", "突", "弾", "魔", "跳", "守", "息", "雷", "氷", "炎",
                                                     "呪", "爆", "召", "毒", "風", "土", "光", "闇", "溜", "速"};
    for (int code = 0; code < 20; ++code) {
        const int x = code * 32, y = code < 10 ? 256 : 288;
        DrawTile(c, x, y, 32, 32, Colour(120, 50, 60), Colour(60, 20, 30), attacks[code], 16);
    }
    // Enemy race icons (24 x 24 at (race x 24, 320)). The badge keeps to the top 18 rows of its
    // cell: on the HUD the row of icons stands at y 4 over the key hints' line at y 24.
    for (std::size_t r = 0; r < EnemyRaceNames.size(); ++r) {
        const Rgba col = Mix(Colour(110, 80, 160), ElementColour(static_cast<int>(r % 8)), 0.45f);
        DrawBadge(c, r * 24.0f + 3.0f, 320.0f, 18.0f, col, FirstGlyph(EnemyRaceNames[r]), 11);
    }
    // Bars of 8 px cells: rows 344 (spent), 352 (value), 360 (level); the marker (192, 344, 8 x 12).
    constexpr std::array<Rgba, 3> bars = {Colour(130, 130, 150), Colour(90, 220, 120), Colour(250, 200, 70)};
    for (int b = 0; b < 3; ++b) {
        for (int i = 0; i < 16; ++i) {
            FillRoundRect(c, i * 8 + 1.0f, 344 + b * 8 + 1.0f, 6.0f, 6.0f, 1.5f, bars[b]);
        }
    }
    FillPolygon(c, {192.0f, 344.0f, 200.0f, 344.0f, 196.0f, 356.0f}, Colour(255, 90, 80));
    // Key glyphs of the pad assignment: Japanese (p x 32, 368), English (p x 32, 432).
    constexpr std::array<const char*, 16> keysJp = {"攻", "避", "跳", "念", "札", "替", "覚", "狙",
                                                    "左", "右", "逆", "メ", "視", "決", "戻", "他"};
    constexpr std::array<const char*, 16> keysEn = {"ATK", "AVD", "JMP", "WSH", "CRD", "CHG", "ARS", "LCK",
                                                    "L-D", "R-D", "REV", "MNU", "CAM", "OK", "BCK", "ETC"};
    for (int p = 0; p < 16; ++p) {
        DrawTile(c, p * 32, 368, 32, 32, Colour(90, 100, 130), Colour(40, 44, 70), keysJp[p], 16);
        DrawTile(c, p * 32, 432, 32, 32, Colour(90, 100, 130), Colour(40, 44, 70), keysEn[p], 10);
    }
    // Device glyphs (p x 32, 400): keyboard, pad, mouse, analog stick.
    constexpr std::array<const char*, 4> devices = {"KEY", "PAD", "MSE", "STK"};
    for (int p = 0; p < 4; ++p) {
        DrawTile(c, p * 32, 400, 32, 32, Colour(70, 130, 120), Colour(30, 60, 60), devices[p], 10);
    }
    // The combo label (440, 48, 40 x 40).
    DrawTextCentred(c, 440, 48, 40, 24, "HIT", Style(18, Colour(255, 210, 80)));
    DrawTextCentred(c, 440, 68, 40, 20, "COMBO", Style(10, Colour(255, 160, 80)));
    return SaveCanvasPng(c, ".\\menu\\menuitem.png");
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
    return SaveCanvasPng(c, english ? ".\\menu\\mmicone.png" : ".\\menu\\mmicon.png");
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
    return SaveCanvasPng(c, ".\\menu\\bo.png");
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
    return SaveCanvasPng(c, ".\\menu\\card.png");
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
    struct Icon {
        Rgba hair;
        Rgba eyes;
    };
    constexpr std::array<Icon, 8> icons = {{{Colour(52, 40, 70), Colour(160, 60, 70)},
                                            {Colour(0, 0, 0), Colour(0, 0, 0)},
                                            {Colour(200, 150, 70), Colour(90, 120, 60)},
                                            {Colour(40, 40, 60), Colour(60, 60, 120)},
                                            {Colour(120, 80, 60), Colour(90, 60, 40)},
                                            {Colour(90, 90, 120), Colour(60, 60, 90)},
                                            {Colour(230, 230, 240), Colour(150, 90, 170)},
                                            {Colour(60, 110, 170), Colour(40, 80, 130)}}};
    for (int p = 0; p < 8; ++p) {
        const float x = (p % 4) * 32.0f, y = p < 4 ? 64.0f : 96.0f;
        c.Clip(static_cast<int>(x), static_cast<int>(y), 32, 32);
        FillRoundRect(c, x + 1.0f, y + 1.0f, 30.0f, 30.0f, 6.0f, Shade(kGoldDark, 0.8f));
        FillRoundRectGradient(c, x + 2.0f, y + 2.0f, 28.0f, 28.0f, 5.0f, Colour(90, 110, 180), Colour(40, 50, 100));
        if (p == 1) {
            FillDisc(c, x + 16.0f, y + 16.0f, 10.0f, Colour(90, 150, 240));
            FillDisc(c, x + 13.0f, y + 13.0f, 3.5f, Colour(230, 240, 255));
        } else {
            DrawFace(c, x + 16.0f, y + 15.0f, 10.0f, icons[static_cast<std::size_t>(p)].hair,
                     icons[static_cast<std::size_t>(p)].eyes, Face::Calm);
            if (p == 0) FillDisc(c, x + 16.0f, y + 5.0f, 2.5f, kVermilion);
            if (p == 7) {
                FillPolygon(c, {x + 7.0f, y + 9.0f, x + 9.0f, y + 2.0f, x + 13.0f, y + 7.0f}, icons[7].hair);
                FillPolygon(c, {x + 25.0f, y + 9.0f, x + 23.0f, y + 2.0f, x + 19.0f, y + 7.0f}, icons[7].hair);
            }
        }
        c.ClearClip();
    }
    return SaveCanvasPng(c, ".\\menu\\m_casol.png");
}

// ---------------------------------------------------------------------------
// ".\menu\i_window.png" (640 x 80), ".\menu\m_item.png" (256 x 256), ".\menu\tamas.png".
// ---------------------------------------------------------------------------
bool WriteMessageWindow() {
    Canvas c(640, 80);
    DrawPanel(c, 0, 0, 640, 80, 14);
    return SaveCanvasPng(c, ".\\menu\\i_window.png");
}

bool WriteItemSheet() {
    Canvas c(256, 256);
    constexpr std::array<Rgba, 6> classes = {Colour(150, 150, 160), Colour(220, 90, 80), Colour(90, 150, 230),
                                             Colour(230, 180, 70), Colour(120, 200, 120), Colour(190, 110, 220)};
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
        DrawTile(c, x, y, 32, 32, Shade(classes[cls], 1.2f), Shade(classes[cls], 0.5f), glyph, row ? 16 : 11);
    }
    return SaveCanvasPng(c, ".\\menu\\m_item.png");
}

bool WriteOrbPicture() {
    Canvas c(128, 128);
    FillDisc(c, 64.0f, 64.0f, 46.0f, Colour(40, 80, 160));
    FillDisc(c, 64.0f, 64.0f, 40.0f, Colour(90, 150, 240));
    FillDisc(c, 64.0f, 64.0f, 34.0f, Colour(150, 200, 255));
    FillDisc(c, 52.0f, 50.0f, 10.0f, Colour(240, 250, 255));
    return SaveCanvasPng(c, ".\\menu\\tamas.png");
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
