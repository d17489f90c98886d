#pragma once
// The ids of the UI's pictures: the menu picture (SetMenuPicture) and the full-screen background
// (LoadBackgroundImage), named after the files they load, and the kinds of DrawUiSprite.
#include <cstdint>

// The menu pictures; 0 is none.
enum class PortraitId : std::int32_t {
    None = 0,
    ShrineMaiden = 3,
    Yoya = 5,
    Hatsushima1 = 10,
    Hatsushima2 = 11,
    CardA = 20,
    CardB = 21,
    Nagi = 30,
    Hime = 40,
    Episodes = 80,
    PadGuideJapanese = 81,
    PadGuideEnglish = 82,
};
inline constexpr std::int32_t PortraitNumber(PortraitId id) { return static_cast<std::int32_t>(id); }

// The full-screen backgrounds; ids not named here load nothing.
enum class BackgroundImageId : std::int32_t {
    Title = 0,
    Field1 = 1,
    Field2 = 2,
    Field3 = 3,
    Mugen = 30,
    Staff = 35,
    Ending = 36,
    IvCard = 37,
    Orb1 = 61,
    Orb2 = 62,
    Orb3 = 63,
    Orb4 = 64,
    Explanation1 = 71,
    Explanation2 = 72,
    Explanation3 = 73,
};
inline constexpr std::int32_t BackgroundImageNumber(BackgroundImageId id) { return static_cast<std::int32_t>(id); }
inline constexpr bool IsBackgroundImage(std::int32_t id, BackgroundImageId is) { return id == BackgroundImageNumber(is); }
// Whether a background id lies from first to last, both included.
inline constexpr bool BackgroundImageIn(std::int32_t id, BackgroundImageId first, BackgroundImageId last) {
    return id >= BackgroundImageNumber(first) && id <= BackgroundImageNumber(last);
}

// The small pictures DrawUiSprite cuts from the UI sheets, by what they show; the kinds not
// named here are drawn by number.
enum class UiSpriteKind : std::int32_t {
    Cursor = 1,  // points right
    ScrollUp = 2,
    ScrollDown = 3,
    LeftCursor = 4,
    LargeCursor = 5,
    WideCursor = 7,
    BoxCorners = 8,  // the four corners of a 64 x 64 box
    TabHighlight = 9,
    HpLabel = 12,
    EndMark = 14,  // the end of an event's page, moved down by the param
    Element = 15,
    ElementOrCompanion = 16,
    EnemyIcon = 40,  // param: the enemy's race
    BlackBox = 50,
    MinimapCell = 51,  // param: the height 0-15 (darker the higher), or 90
    WaterPicture = 77,
    NoticeIcon = 79,
    SkillFloorBar = 82,    // param: the backed-up level, below which the level cannot go
    SkillHighestBar = 83,  // param: the highest level
    WeaponStyle = 84,
    SkillLearnedMark = 85,
    SkillLevelBar = 86,    // param: the level
    ItemIcon = 90,
    RedUnderline = 181,
    BlueUnderline = 182,
    MouseCursor = 221,
    ButtonGlyph = 230,
    WidePulsingBox = 235,
    TallPulsingBox = 236,
    MenuPictureRegion = 280,
    WholeMenuPicture = 281,
};
inline constexpr std::int32_t UiSpriteNumber(UiSpriteKind kind) { return static_cast<std::int32_t>(kind); }
inline constexpr bool IsUiSprite(std::int32_t kind, UiSpriteKind is) { return kind == UiSpriteNumber(is); }
