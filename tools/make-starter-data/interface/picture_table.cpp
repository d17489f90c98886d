// The tables of the starter pictures: the pause-menu icons, the speakers, the event pictures,
// the portrait sets' outfits and the pad guide.
#include "make-starter-data/interface/picture_table.h"

// A row's position is its identity, since the icon id is 100 + index: the dim ESCAPE at index 7 is
// id 107 and the dim SAVE at index 14 is id 114. Inserting or moving a row renumbers those after
// it. The extern declaration in the included header is what lets other files link to this
// constexpr table.
constexpr std::array<MenuIconRow, 15> MenuIconTable = {{
    {"具", "道具", "ITEM", Colour(80, 170, 110), false},
    {"技", "技能", "SKILL", Colour(90, 120, 220), false},
    {"記", "記録", "RECORD", Colour(120, 120, 160), false},
    {"話", "会話", "LOG", Colour(120, 120, 160), false},
    {"札", "御札", "CARDS", Colour(210, 90, 70), false},
    {"装", "装備", "EQUIP", Colour(200, 150, 60), false},
    {"脱", "脱出", "ESCAPE", Colour(60, 160, 190), false},
    {"脱", "脱出", "ESCAPE", Colour(60, 160, 190), true},
    {"鑑", "図鑑", "LIBRARY", Colour(150, 90, 190), false},
    {"設", "設定", "CONFIG", Colour(110, 120, 130), false},
    {"図", "地図", "MAP", Colour(120, 150, 90), false},
    {"助", "説明", "HELP", Colour(120, 150, 90), false},
    {"保", "保存", "SAVE", Colour(70, 150, 210), false},
    {"読", "読込", "LOAD", Colour(80, 170, 160), false},
    {"保", "保存", "SAVE", Colour(70, 150, 210), true},
}};

// Position matters here too: WriteSpeaker takes the row's index for the last colour it passes to
// DrawFace and for the expression, so reordering changes faces. Index 6 gives 60 + 30 * 6 = 240
// for red; one more row would pass 270.
constexpr std::array<SpeakerRow, 7> SpeakerTable = {{
    {PortraitId::ShrineMaiden, Colour(40, 40, 60), Colour(240, 240, 246)},
    {PortraitId::Yoya, Colour(200, 150, 70), Colour(110, 170, 120)},
    {PortraitId::Hatsushima1, Colour(230, 230, 240), Colour(170, 110, 200)},
    {PortraitId::Hatsushima2, Colour(230, 230, 240), Colour(200, 110, 150)},
    {PortraitId::CardA, Colour(120, 40, 40), Colour(250, 240, 210)},
    {PortraitId::CardB, Colour(40, 40, 120), Colour(250, 240, 210)},
    {PortraitId::Nagi, Colour(60, 110, 170), Colour(90, 120, 170)},
}};

// The two colours are the ends of the gradient. The first two rows brighten downwards, the others
// darken, and the three explanation pages share one gradient, so the caption tells them apart.
constexpr std::array<EventPictureRow, 11> EventPictureTable = {{
    {BackgroundImageId::Mugen, "幻の城", Colour(40, 30, 90), Colour(140, 110, 200)},
    {BackgroundImageId::Staff, "Kelvane", Colour(10, 10, 30), Colour(40, 40, 80)},
    {BackgroundImageId::Ending, "おしまい", Colour(250, 170, 110), Colour(120, 60, 120)},
    {BackgroundImageId::IvCard, "御札", Colour(120, 40, 40), Colour(40, 10, 20)},
    {BackgroundImageId::Orb1, "宝珠　一", Colour(30, 60, 120), Colour(10, 20, 50)},
    {BackgroundImageId::Orb2, "宝珠　二", Colour(30, 100, 80), Colour(10, 40, 30)},
    {BackgroundImageId::Orb3, "宝珠　三", Colour(120, 80, 30), Colour(50, 30, 10)},
    {BackgroundImageId::Orb4, "宝珠　四", Colour(100, 40, 120), Colour(40, 10, 50)},
    {BackgroundImageId::Explanation1, "操作の説明　一", Colour(30, 40, 80), Colour(15, 20, 45)},
    {BackgroundImageId::Explanation2, "操作の説明　二", Colour(30, 40, 80), Colour(15, 20, 45)},
    {BackgroundImageId::Explanation3, "操作の説明　三", Colour(30, 40, 80), Colour(15, 20, 45)},
}};

// Looked up as set - 1, so the first row dresses set 1.
constexpr std::array<PortraitSetRow, 3> PortraitSetTable = {{
    {Colour(246, 246, 250), Colour(210, 50, 60)},
    {Colour(200, 220, 250), Colour(70, 90, 190)},
    {Colour(60, 60, 80), Colour(140, 40, 120)},
}};

// Order sets the layout in WritePadGuide: rows 0 to 3 fill the left column, 4 to 7 the right.
constexpr std::array<PadGuideRow, 8> PadGuideTable = {{
    {GameFunctionId::Attack, "攻撃", "Attack"},
    {GameFunctionId::Avoid, "回避", "Avoid"},
    {GameFunctionId::Jump, "ジャンプ", "Jump"},
    {GameFunctionId::Wish, "念じる", "Wish"},
    {GameFunctionId::Card, "御札", "Card"},
    {GameFunctionId::Change, "形態変更", "Change"},
    {GameFunctionId::LockOn, "ロックオン", "Lock on"},
    {GameFunctionId::Pause, "ポーズ", "Pause"},
}};
