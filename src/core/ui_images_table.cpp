// The picture files of the UI.
#include "core/ui_images_table.h"

#include "core/frame_state.h"
#include "core/ui_images.h"

// Constant tables that tie picture files to the handles or numbers the UI uses for them, plus fog
// colours. A start-up row points straight at the variable or array that receives its handles, so
// that target must have room for `count` of them. In each cut sheet count equals columns x rows:
// card.png gives 60 = 10 x 6 cells of 32 x 48, an area of 320 x 288 pixels. The array sizes are
// repeated in the header and must change together with the rows; too few rows would still compile,
// leaving zeroed entries with null paths.
constexpr std::array<StartupImageRow, 34> StartupImageTable = {{
    {".\\menu\\hpgage.png", &UiSheets.gauge, 0, 0, 0, 0, 0},
    {".\\menu\\menuitem.png", &UiSheets.menuItem, 0, 0, 0, 0, 0},
    {".\\menu\\mmicon.png", &UiSheets.menuIconJp, 0, 0, 0, 0, 0},
    {".\\menu\\mmicone.png", &UiSheets.menuIconEn, 0, 0, 0, 0, 0},
    {".\\menu\\bo.png", &UiSheets.button, 0, 0, 0, 0, 0},
    {".\\menu\\card.png", CardImages.data(), 60, 10, 6, 32, 48},
    {".\\menu\\suuji.png", &UiSheets.digit, 0, 0, 0, 0, 0},
    {".\\menu\\mtati1.png", &PortraitImages[0], 0, 0, 0, 0, 0},
    {".\\menu\\mtati1b.png", &PortraitImages[1], 0, 0, 0, 0, 0},
    {".\\menu\\mtati1c.png", &PortraitImages[2], 0, 0, 0, 0, 0},
    {".\\menu\\tamas.png", &UiSheets.orb, 0, 0, 0, 0, 0},
    {".\\menu\\i_window.png", &UiSheets.messageWindow, 0, 0, 0, 0, 0},
    {".\\menu\\m_item.png", &UiSheets.itemSheet, 0, 0, 0, 0, 0},
    {".\\efect\\ancer.png", &AnchorImages[0], 0, 0, 0, 0, 0},
    {".\\efect\\ancerb.png", &AnchorImages[1], 0, 0, 0, 0, 0},
    {".\\efect\\ancerc.png", &AnchorImages[2], 0, 0, 0, 0, 0},
    {".\\efect\\ancerd.png", &AnchorImages[3], 0, 0, 0, 0, 0},
    {".\\efect\\ancere.png", &AnchorImages[4], 0, 0, 0, 0, 0},
    {".\\efect\\ancget.png", &AnchorImages[5], 0, 0, 0, 0, 0},
    {".\\efect\\sousai.png", &UiSheets.cancel, 0, 0, 0, 0, 0},
    {".\\efect\\tama01.png", EffectCells.tama01.data(), 8, 4, 2, 64, 64},
    {".\\efect\\tama02.png", EffectCells.tama02.data(), 5, 5, 1, 96, 96},
    {".\\efect\\tama03.png", EffectCells.tama03.data(), 8, 4, 2, 64, 64},
    {".\\efect\\koudan.png", EffectCells.koudan.data(), 16, 4, 4, 64, 64},
    {".\\efect\\hit02l.png", EffectCells.hit02l.data(), 28, 4, 7, 96, 96},
    {".\\efect\\hit03.png", EffectCells.hit03.data(), 4, 4, 1, 128, 128},
    {".\\efect\\hit04.png", EffectCells.hit04.data(), 16, 4, 4, 64, 64},
    {".\\efect\\yuge.png", EffectCells.yuge.data(), 12, 3, 4, 96, 96},
    {".\\efect\\hibana1.png", EffectCells.hibana1.data(), 4, 4, 1, 32, 32},
    {".\\efect\\kihon01.png", EffectCells.kihon01.data(), 25, 5, 5, 128, 128},
    {".\\efect\\fudaefc.bmp", &UiSheets.cardEffect, 0, 0, 0, 0, 0},
    {".\\efect\\sword05.png", &UiSheets.swordTrail, 0, 0, 0, 0, 0},
    {".\\efect\\umizu5.png", &WaterSurfaceImage, 0, 0, 0, 0, 0},
    {".\\efect\\ukaze1.png", &WindSurfaceImage, 0, 0, 0, 0, 0},
}};

// Set n is at index n - 1. Row 0 names the same three files that the start-up table loads into
// PortraitImages[0..2], so renaming a file of set 1 means changing both tables.
constexpr std::array<std::array<const char*, 3>, 3> PortraitSetFiles = {{
    {".\\menu\\mtati1.png", ".\\menu\\mtati1b.png", ".\\menu\\mtati1c.png"},
    {".\\menu\\mtati2.png", ".\\menu\\mtati2b.png", ".\\menu\\mtati2c.png"},
    {".\\menu\\mtati3.png", ".\\menu\\mtati3b.png", ".\\menu\\mtati3c.png"},
}};

// The ids have gaps, so a row has to be found by comparing id, not by indexing: id 20 is at index
// 4.
constexpr std::array<PictureNameRow, 11> MenuPictureTable = {{
    {3, ".\\menu\\komori.png"},
    {5, ".\\menu\\yoya.png"},
    {10, ".\\menu\\hatu1.png"},
    {11, ".\\menu\\hatu2.png"},
    {20, ".\\menu\\p_card03a.png"},
    {21, ".\\menu\\p_card03b.png"},
    {30, ".\\menu\\nagi.png"},
    {40, ".\\menu\\hime.png"},
    {80, ".\\menu\\logoset.png"},
    {81, ".\\menu\\pad_j.png"},
    {82, ".\\menu\\pad_e.png"},
}};

// Index and id agree only for 0 to 3; id 30 follows at index 4, so this table too has to be
// searched by id.
constexpr std::array<PictureNameRow, 15> BackgroundTable = {{
    {0, ".\\bg\\title.png"},
    {1, ".\\bg\\field1.png"},
    {2, ".\\bg\\field2.png"},
    {3, ".\\bg\\field3.png"},
    {30, ".\\bg\\k_mugen.png"},
    {35, ".\\bg\\staff.png"},
    {36, ".\\bg\\ending.png"},
    {37, ".\\bg\\ivcard.png"},
    {61, ".\\bg\\orb1.png"},
    {62, ".\\bg\\orb2.png"},
    {63, ".\\bg\\orb3.png"},
    {64, ".\\bg\\orb4.png"},
    {71, ".\\bg\\kaisetu1.png"},
    {72, ".\\bg\\kaisetu2.png"},
    {73, ".\\bg\\kaisetu3.png"},
}};

// Presets without a row, such as 5 to 11, have no colour here, so a lookup must cope with finding
// nothing. Components are bytes, and the braces reject a constant above 255 at compile time.
constexpr std::array<FogFillRow, 8> FogFillTable = {{
    {1, 125, 125, 255},
    {2, 255, 255, 255},
    {3, 75, 75, 150},
    {4, 255, 150, 75},
    {12, 210, 145, 115},
    {13, 110, 0, 110},
    {16, 125, 125, 125},
    {22, 25, 0, 0},
}};
