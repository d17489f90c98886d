// What the starter UI sheets show in their cells.
#include "make-starter-data/interface/menu_sheet_table.h"

// Constant tables that the sheet painters loop over, taking colours and text from here and
// positions from the cell tables. A row's index usually picks its cell, so reordering rows moves
// pictures; the pop-up words carry their own kind instead. Including the header gives these
// constexpr arrays the external linkage other files need.
constexpr std::array<Rgba, 4> DigitRowColours = {{
    Colour(255, 250, 236),
    Colour(255, 204, 64),
    Colour(120, 240, 140),
    Colour(130, 200, 255),
}};

// Columns: DigitSprite kind, text, colour, size.
constexpr std::array<PopupWordRow, 8> PopupWordRows = {{
    {5, "MISS", Colour(210, 210, 220), 20},
    {6, "WEAK!", Colour(255, 120, 80), 28},
    {7, "ABSORB", Colour(120, 240, 150), 24},
    {8, "GUARD", Colour(150, 200, 255), 28},
    {9, "RESIST", Colour(200, 190, 160), 24},
    {10, "NULL", Colour(170, 170, 180), 28},
    {30, "良!", Colour(255, 230, 90), 22},    // card pasting: good
    {31, "応!!", Colour(255, 110, 90), 18},   // card pasting: great
}};

// Row i fills menu icon 4 + i, so "G" in row 3 lands on icon 7.
constexpr std::array<PotionRow, 6> PotionRows = {{
    {"H", Colour(90, 220, 120)},
    {"P", Colour(240, 80, 70)},
    {"M", Colour(90, 140, 255)},
    {"G", Colour(240, 200, 60)},
    {"B", Colour(180, 100, 230)},
    {"U", Colour(255, 150, 220)},
}};

// Marks wrap modulo five: mark 7 reuses row 2's glyph but ignores its colour for grey.
constexpr std::array<GlyphColourRow, 5> SkillMarkRows = {{
    {"刀", Colour(230, 90, 80)},
    {"弓", Colour(90, 190, 120)},
    {"拳", Colour(240, 170, 60)},
    {"連", Colour(110, 150, 250)},
    {"気", Colour(200, 120, 230)},
}};

constexpr std::array<Rgba, 4> FieldMapMarkColours = {{
    Colour(90, 220, 255),
    Colour(120, 240, 120),
    Colour(255, 190, 70),
    Colour(255, 100, 120),
}};

constexpr std::array<const char*, 20> AttackGlyphs = {{
    "斬", "突", "弾", "魔", "跳", "守", "息", "雷", "氷", "炎",
    "呪", "爆", "召", "毒", "風", "土", "光", "闇", "溜", "速",
}};

// Row b is painted at y 344 + 8b, so the third ends at 368, exactly where the Japanese key glyphs
// begin; a fourth would be overdrawn.
constexpr std::array<Rgba, 3> BarColours = {{
    Colour(130, 130, 150),  // spent
    Colour(90, 220, 120),   // value
    Colour(250, 200, 70),   // level
}};

constexpr std::array<KeyGlyphRow, 16> KeyGlyphRows = {{
    {"攻", "ATK"},
    {"避", "AVD"},
    {"跳", "JMP"},
    {"念", "WSH"},
    {"札", "CRD"},
    {"替", "CHG"},
    {"覚", "ARS"},
    {"狙", "LCK"},
    {"左", "L-D"},
    {"右", "R-D"},
    {"逆", "REV"},
    {"メ", "MNU"},
    {"視", "CAM"},
    {"決", "OK"},
    {"戻", "BCK"},
    {"他", "ETC"},
}};

constexpr std::array<const char*, 4> DeviceGlyphs = {{"KEY", "PAD", "MSE", "STK"}};

// Row 1 is never read but keeps later speakers at their index.
constexpr std::array<SpeakerIconRow, 8> SpeakerIconRows = {{
    {Colour(52, 40, 70), Colour(160, 60, 70)},     // the heroine
    {Colour(0, 0, 0), Colour(0, 0, 0)},            // the orb
    {Colour(200, 150, 70), Colour(90, 120, 60)},   // Yoya
    {Colour(40, 40, 60), Colour(60, 60, 120)},     // the shrine maiden
    {Colour(120, 80, 60), Colour(90, 60, 40)},
    {Colour(90, 90, 120), Colour(60, 60, 90)},
    {Colour(230, 230, 240), Colour(150, 90, 170)}, // Hatsushima
    {Colour(60, 110, 170), Colour(40, 80, 130)},   // Nagi
}};

// Slot classes are clamped to 0-5 before indexing; a picture without an equipment row takes colour
// 0.
constexpr std::array<Rgba, 6> ItemClassColours = {{
    Colour(150, 150, 160),
    Colour(220, 90, 80),
    Colour(90, 150, 230),
    Colour(230, 180, 70),
    Colour(120, 200, 120),
    Colour(190, 110, 220),
}};
