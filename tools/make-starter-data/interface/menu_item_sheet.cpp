// ".\menu\menuitem.png", 640 x 480: menu icons 0-9, weapon and skill marks, element icons,
// field-map marks, minimap dots, enemy icons, action icons, bars and key glyphs, each in the
// cell the game's drawers cut (core/ui_cells_table.h) where a table of the game holds it.
#include <array>
#include <string>

#include "combat/enemy_data_table.h"
#include "make-starter-data/interface/game_pictures.h"
#include "make-starter-data/interface/look.h"
#include "make-starter-data/interface/menu_sheet_table.h"
#include "make-starter-data/interface/menu_sheets.h"

namespace {

constexpr int kFoods = 4;  // menu icons 0-3; 4-9 are the potions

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

// Menu icons 0-9: the consumables, also the potion status icons.
void ConsumableIcons(Canvas& c) {
    for (int id = 0; id < kFoods + static_cast<int>(PotionRows.size()); ++id) {
        const CellBox cell = CellOf(MenuIconCells, 0, id);
        if (id < kFoods) {
            Food(c, cell.x, cell.y, id);
        } else {
            const PotionRow& potion = PotionRows[static_cast<std::size_t>(id - kFoods)];
            Bottle(c, cell.x, cell.y, potion.liquid, potion.letter);
        }
    }
}

// The weapon and skill marks (0-4 lit, 5-9 the same unlearned) and the element icons 0-7.
void MarksAndElements(Canvas& c) {
    const int marks = static_cast<int>(SkillMarkRows.size());
    for (int p = 0; p < 2 * marks; ++p) {
        const GlyphColourRow& mark = SkillMarkRows[static_cast<std::size_t>(p % marks)];
        const bool lit = p < marks;
        const CellBox cell = CellOf(UiSpriteCells, UiSpriteKind::WeaponStyle, p);
        DrawBadge(c, cell.x + 1.0f, cell.y + 1.0f, cell.w - 2.0f, lit ? mark.colour : kGrey, mark.glyph, 16,
                  lit ? kWhite : Colour(200, 200, 210));
    }
    for (int e = 0; e < kElements; ++e) {
        const CellBox cell = CellOf(UiSpriteCells, UiSpriteKind::Element, e);
        DrawBadge(c, cell.x + 1.0f, cell.y + 1.0f, cell.w - 2.0f, ElementColour(e), ElementGlyph(e), 16,
                  e == 6 || e == 0 ? kVermilion : kWhite);
    }
}

// UI sprite 80: money (param 0), the skill-point tag (1) and the fragment tag (2); sprite 81: a
// skill point orb, an unlearned orb and a fragment crystal.
void MoneyAndSkillPoints(Canvas& c) {
    // The coin keeps to the lower right of its cell: the HUD's key hints run over the cell's top
    // ten rows (the line at y 24 over the cell drawn at y 32).
    const CellBox money = CellOf(UiSpriteCells, 80, 0), tag = CellOf(UiSpriteCells, 80, 1);
    const CellBox fragment = CellOf(UiSpriteCells, 80, 2);
    FillDisc(c, money.x + 20.0f, money.y + 21.0f, 10.5f, Colour(170, 120, 30));
    FillDisc(c, money.x + 20.0f, money.y + 21.0f, 9.0f, Colour(250, 210, 80));
    DrawTextCentred(c, money.x + 10, money.y + 11, 21, 21, "¥", Style(14, Colour(150, 100, 20), true, 0));
    FillRoundRect(c, tag.x + 1.0f, tag.y + 1.0f, tag.w - 2.0f, tag.h - 2.0f, 4.0f, Colour(60, 90, 200));
    DrawTextCentred(c, tag.x, tag.y, tag.w, tag.h, "SP", Style(12, kWhite, true, 0));
    FillRoundRect(c, fragment.x + 1.0f, fragment.y + 7.0f, fragment.w - 2.0f, 18.0f, 4.0f, Colour(120, 60, 170));
    DrawTextCentred(c, fragment.x, fragment.y + 6, fragment.w, 20, "欠片", Style(12, kWhite, true, 0));
    const CellBox orb = CellOf(UiSpriteCells, 81, 0), unlearned = CellOf(UiSpriteCells, 81, 1);
    const CellBox crystal = CellOf(UiSpriteCells, 81, 2);
    FillDisc(c, orb.CentreX(), orb.CentreY(), 12.0f, Colour(40, 70, 150));
    FillDisc(c, orb.CentreX(), orb.CentreY(), 9.0f, Colour(90, 140, 255));
    FillDisc(c, orb.CentreX() - 3.0f, orb.CentreY() - 3.0f, 3.0f, Colour(230, 240, 255));
    FillDisc(c, unlearned.CentreX(), unlearned.CentreY(), 9.0f, Colour(100, 100, 115));
    StrokeCircle(c, unlearned.CentreX(), unlearned.CentreY(), 9.0f, 1.5f, Colour(170, 170, 185));
    const float x = crystal.CentreX(), y = crystal.CentreY();
    FillPolygon(c, {x, y - 14.0f, x + 10.0f, y, x, y + 14.0f, x - 10.0f, y}, Colour(190, 120, 250));
    FillPolygon(c, {x, y - 10.0f, x + 5.0f, y, x, y + 4.0f, x - 5.0f, y}, Colour(240, 210, 255));
}

// Field-map marks (16 x 16 at (band x 16, 192 + row x 16)): four kinds, five brightnesses; the
// minimap dots (8 x 8 at (0, 224) the heroine, (8, 224) an enemy) and the field-map badges.
void FieldMapMarks(Canvas& c) {
    constexpr int kBrightnesses = 5, kMark = 16, kMarksTop = 192;
    for (int row = 0; row < static_cast<int>(FieldMapMarkColours.size()); ++row) {
        const Rgba colour = FieldMapMarkColours[static_cast<std::size_t>(row)];
        for (int band = 0; band < kBrightnesses; ++band) {
            if (row == 2 && band == 0) continue;  // the minimap dots live there
            const float r = 4.0f + band * 0.6f;
            const float x = band * kMark + kMark / 2.0f, y = kMarksTop + row * kMark + kMark / 2.0f;
            FillDisc(c, x, y, r + 1.5f, Shade(colour, 0.4f));
            FillDisc(c, x, y, r - 1.0f, Mix(colour, kWhite, band * 0.12f));
        }
    }
    FillDisc(c, 4.0f, 228.0f, 3.5f, Colour(255, 255, 140));
    FillDisc(c, 12.0f, 228.0f, 3.5f, Colour(255, 70, 70));
    auto badge = [&](std::int32_t value, Rgba col, const char* text) {
        const CellBox cell = CellOf(GaugeBadgeCells, value);
        FillRoundRect(c, cell.x + 1.0f, cell.y + 1.0f, cell.w - 2.0f, cell.h - 2.0f, 5.0f, Shade(col, 0.5f));
        FillRoundRect(c, cell.x + 2.0f, cell.y + 2.0f, cell.w - 4.0f, cell.h - 4.0f, 4.0f, col);
        DrawTextCentred(c, cell.x, cell.y, cell.w, cell.h, text, Style(11, kWhite, true, 0));
    };
    badge(-20, Colour(230, 60, 60), "NEW");
    badge(-21, Colour(60, 150, 230), "HOME");
    badge(-22, Colour(230, 150, 40), "!!");
}

// The notice icons 0-9; menu icon -1, an empty item slot; the lock-on wheel's pointer (UI
// sprite 10), a blank mark (13) and the message end mark (14); the card-pasting flash, frames
// 0-7 (card effect 5).
void NoticesAndMarks(Canvas& c) {
    for (int p = 0; p < 10; ++p) {
        const CellBox cell = CellOf(UiSpriteCells, UiSpriteKind::NoticeIcon, p);
        DrawBadge(c, static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.w),
                  Mix(kGold, ElementColour(p % kElements), 0.5f), std::to_string(p), 10);
    }
    const CellBox slot = CellOf(MenuIconCells, 0, -1);
    StrokeRoundRect(c, slot.x + 3.0f, slot.y + 3.0f, slot.w - 6.0f, slot.h - 6.0f, 5.0f, 1.5f, Colour(150, 150, 170, 200));
    DrawLineAa(c, slot.x + 10.0f, slot.y + 24.0f, slot.x + 22.0f, slot.y + 24.0f, 2.0f, Colour(150, 150, 170, 200));
    const CellBox pointer = CellOf(UiSpriteCells, 10);
    const float px = static_cast<float>(pointer.x), py = static_cast<float>(pointer.y);
    FillPolygon(c, {px + 4.0f, py + 1.0f, px + 28.0f, py + 1.0f, px + 16.0f, py + 15.0f}, Colour(255, 90, 80));
    const CellBox blank = CellOf(UiSpriteCells, 13), end = CellOf(UiSpriteCells, UiSpriteKind::EndMark);
    FillStar(c, blank.CentreX(), blank.CentreY(), 7.0f, 3.0f, 4, kSky);
    const float ex = end.CentreX(), ey = end.CentreY();
    FillPolygon(c, {ex, ey - 7.0f, ex + 7.0f, ey, ex, ey + 7.0f, ex - 7.0f, ey}, kGold);
    constexpr int kFlashFrames = 8;
    for (int f = 0; f < kFlashFrames; ++f) {
        const float t = f / 7.0f;
        const CellBox cell = CellOf(CardEffectCells, 5, f);
        // Solid shapes only: it is drawn keyed, not added, so faint pixels would look dark.
        const Rgba ring = Mix(Colour(255, 240, 160), Colour(255, 160, 60), t);
        StrokeCircle(c, cell.CentreX(), cell.CentreY(), 3.0f + 11.0f * t, 3.0f - 1.5f * t, ring);
        if (f < 4) FillStar(c, cell.CentreX(), cell.CentreY(), 9.0f - 2.0f * f, 3.0f, 4, kWhite);
    }
}

// The enemy attack icons by action code, the race icons (the badge keeps to the top 18 rows of
// its cell: on the HUD the row of icons stands at y 4 over the key hints' line at y 24) and the
// bars of 8 px cells with the learned marker (UI sprite 85).
void EnemyIconsAndBars(Canvas& c) {
    for (int code = 0; code < static_cast<int>(AttackGlyphs.size()); ++code) {
        const CellBox cell = CellOf(ActionIconCells, 0, code);
        DrawTile(c, cell.x, cell.y, cell.w, cell.h, Colour(120, 50, 60), Colour(60, 20, 30),
                 AttackGlyphs[static_cast<std::size_t>(code)], 16);
    }
    for (std::size_t r = 0; r < EnemyRaceNames.size(); ++r) {
        const CellBox cell = CellOf(UiSpriteCells, UiSpriteKind::EnemyIcon, static_cast<std::int32_t>(r));
        const Rgba col = Mix(Colour(110, 80, 160), ElementColour(static_cast<int>(r % kElements)), 0.45f);
        DrawBadge(c, cell.x + 3.0f, static_cast<float>(cell.y), cell.w - 6.0f, col, FirstGlyph(EnemyRaceNames[r]), 11);
    }
    constexpr int kBarCell = 8, kBarCells = 16, kBarsTop = 344;
    for (int b = 0; b < static_cast<int>(BarColours.size()); ++b) {
        for (int i = 0; i < kBarCells; ++i) {
            FillRoundRect(c, i * kBarCell + 1.0f, kBarsTop + b * kBarCell + 1.0f, 6.0f, 6.0f, 1.5f,
                          BarColours[static_cast<std::size_t>(b)]);
        }
    }
    const CellBox marker = CellOf(UiSpriteCells, UiSpriteKind::SkillLearnedMark);
    const float mx = static_cast<float>(marker.x), my = static_cast<float>(marker.y);
    FillPolygon(c, {mx, my, mx + marker.w, my, mx + marker.w / 2.0f, my + marker.h}, Colour(255, 90, 80));
}

// The key glyphs of the pad assignment, Japanese at y 368 and English at 432 (UI sprite 230
// cuts them by language), the device glyphs (sprite 231) and the combo label (sprite 260).
void KeyGlyphsAndCombo(Canvas& c) {
    constexpr int kGlyph = 32, kJapaneseTop = 368, kEnglishTop = 432;
    for (int p = 0; p < static_cast<int>(KeyGlyphRows.size()); ++p) {
        const KeyGlyphRow& key = KeyGlyphRows[static_cast<std::size_t>(p)];
        DrawTile(c, p * kGlyph, kJapaneseTop, kGlyph, kGlyph, Colour(90, 100, 130), Colour(40, 44, 70), key.jp, 16);
        DrawTile(c, p * kGlyph, kEnglishTop, kGlyph, kGlyph, Colour(90, 100, 130), Colour(40, 44, 70), key.en, 10);
    }
    for (int p = 0; p < static_cast<int>(DeviceGlyphs.size()); ++p) {
        const CellBox cell = CellOf(UiSpriteCells, 231, p);
        DrawTile(c, cell.x, cell.y, cell.w, cell.h, Colour(70, 130, 120), Colour(30, 60, 60),
                 DeviceGlyphs[static_cast<std::size_t>(p)], 10);
    }
    const CellBox combo = CellOf(UiSpriteCells, 260);
    DrawTextCentred(c, combo.x, combo.y, combo.w, 24, "HIT", Style(18, Colour(255, 210, 80)));
    DrawTextCentred(c, combo.x, combo.y + 20, combo.w, 20, "COMBO", Style(10, Colour(255, 160, 80)));
}

}  // namespace

bool WriteMenuItemSheet() {
    Canvas c(640, 480);
    ConsumableIcons(c);
    MarksAndElements(c);
    MoneyAndSkillPoints(c);
    FieldMapMarks(c);
    NoticesAndMarks(c);
    EnemyIconsAndBars(c);
    KeyGlyphsAndCombo(c);
    return SaveCanvasPng(c, StartupPicture(&UiSheets.menuItem).path);
}
