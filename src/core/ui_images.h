#pragma once
// The 2D pictures loaded once at start-up and the small drawers that cut cells out of them:
// digit and UI sprite sheets, card and menu icons, the HP gauge, the window frame, the
// heroine's menu portraits, buttons with their mouse hit boxes, the full-screen backgrounds,
// the fog-colour fill, the frames-per-second counter and the save-slot thumbnails.
//
// Every handle is a kit image handle, -1 when its file is missing; a draw with a -1 handle
// draws nothing. All drawing is in pixels of the 800 x 600 screen.
#include <array>
#include <cstdint>

#include "core/ui_image_ids.h"

// ---------------------------------------------------------------------------
// Pictures held for the whole run.
// ---------------------------------------------------------------------------
struct UiSheetHandles {
    int gauge = -1;          // ".\menu\hpgage.png": HP gauge, window frame, portrait strip
    int menuItem = -1;       // ".\menu\menuitem.png": most UI sprites, menu icons 0-9
    int menuIconJp = -1;     // ".\menu\mmicon.png": menu icons 100-115, Japanese
    int menuIconEn = -1;     // ".\menu\mmicone.png": the same in English
    int button = -1;         // ".\menu\bo.png"
    int digit = -1;          // ".\menu\suuji.png"
    int orb = -1;            // ".\menu\tamas.png"
    int messageWindow = -1;  // ".\menu\i_window.png"
    int itemSheet = -1;      // ".\menu\m_item.png"
    int cancel = -1;         // ".\efect\sousai.png"
    int cardEffect = -1;     // ".\efect\fudaefc.bmp"
    int swordTrail = -1;     // ".\efect\sword05.png"
    int seaSoft = -1;        // ".\efect\umizu0.png" as a memory image
    int seaPicture = -1;     // the drawable picture made from it (UI sprite 77)
    int thumbnailSoft = -1;  // 120 x 90 memory image of the save thumbnails
    int screenshotSoft = -1; // 800 x 600 memory image of the screenshots
};
inline UiSheetHandles UiSheets;

inline constexpr int kCardImageCount = 60;
inline std::array<int, kCardImageCount> CardImages = [] {
    std::array<int, kCardImageCount> h{};
    h.fill(-1);
    return h;
}();

// Portrait images 1, b and c of the loaded set, and which set (1 to 3) they hold.
inline std::array<int, 3> PortraitImages{-1, -1, -1};
inline std::int8_t PortraitSetLoaded = 0;

// ".\efect\ancer.png", "ancerb", "ancerc", "ancerd", "ancere", "ancget".
inline std::array<int, 6> AnchorImages{-1, -1, -1, -1, -1, -1};

// The effect sheets cut into cells, named after their files under ".\efect\".
struct EffectCellSheets {
    std::array<int, 8> tama01{};
    std::array<int, 5> tama02{};
    std::array<int, 8> tama03{};
    std::array<int, 16> koudan{};
    std::array<int, 28> hit02l{};
    std::array<int, 4> hit03{};
    std::array<int, 16> hit04{};
    std::array<int, 12> yuge{};
    std::array<int, 4> hibana1{};
    std::array<int, 25> kihon01{};
};
EffectCellSheets MakeEmptyEffectCells();
inline EffectCellSheets EffectCells = MakeEmptyEffectCells();

inline int WaterSurfaceImage = -1;  // ".\efect\umizu5.png"
inline int WindSurfaceImage = -1;   // ".\efect\ukaze1.png"

// The menu picture and the PortraitId it holds (0: none).
struct MenuPictureRecord {
    int handle = -1;
    std::int32_t id = 0;
};
inline MenuPictureRecord MenuPicture;

// Save slot s (0-31) is cached in entry s mod 8.
inline constexpr int kSaveThumbnailCacheEntries = 8;
inline std::array<int, kSaveThumbnailCacheEntries> SaveThumbnailCache{-1, -1, -1, -1, -1, -1, -1, -1};

// The frames-per-second counter's period.
struct FpsCounterRecord {
    std::int32_t frames = 0;        // frames counted in the running period
    std::uint32_t periodStart = 0;  // tick count at the start of the period
    std::int32_t rate = 0;          // frames of the last completed period
};
inline FpsCounterRecord FpsCounter;

// Forgets every handle above (sets it to -1) without freeing anything; tests call it in SetUp.
void ResetUiImageState();

// ---------------------------------------------------------------------------
// Start-up, caches and the background.
// ---------------------------------------------------------------------------
// The shadow map, every start-up picture in table order, the two memory images and the three
// drawable work images (WorkScreenA, WorkScreenB, ThumbnailScreen). Marks portrait set 1 loaded.
void LoadStartupImages();
// Frees the umizu0 memory image and its drawable picture.
void FreeStartupImages();
// Loads portrait set 1-3 when it differs from the loaded one; any other value only frees.
void SetHeroinePortraitSet(std::int32_t set);
// Loads the menu picture of a PortraitId when it differs from the held one.
void SetMenuPicture(std::int32_t pictureId);
inline void SetMenuPicture(PortraitId id) { SetMenuPicture(PortraitNumber(id)); }
// Loads a BackgroundImageId into BackgroundImage when it differs from LoadedBackgroundId.
void LoadBackgroundImage(std::int32_t id);
inline void LoadBackgroundImage(BackgroundImageId id) { LoadBackgroundImage(BackgroundImageNumber(id)); }
// Fills the screen with the fog preset's background colour; unknown presets draw nothing.
void FillFogBackground(std::int32_t preset);

// ---------------------------------------------------------------------------
// Save thumbnails (".\save\svimg01.png" to ".\save\svimg32.png", 120 x 90).
// ---------------------------------------------------------------------------
// The slot's file path (slot 0-31), or nullptr for another slot. Valid until the next call.
const char* SaveThumbnailPath(std::int32_t slot);
// Shrinks the draw screen to 120 x 90 into the thumbnail memory image (UiSheets.thumbnailSoft).
void CaptureSaveThumbnail();
// Writes the thumbnail memory image as the slot's thumbnail; 0 when written. When it cannot be
// written (-1), the slot's old thumbnail file is removed instead, so that the slot shows no
// picture rather than one of an earlier save.
std::int32_t WriteSaveThumbnail(std::int32_t slot);
// CaptureSaveThumbnail, then WriteSaveThumbnail.
std::int32_t SaveSlotThumbnail(std::int32_t slot);
// Loads the slot's thumbnail into its cache entry, taken only from the folder the slot's record
// (recordPath, the slot file) is read from: with a save folder of its own, a picture in the
// other folder is of another save (an older one left in the game folder, where the save folder's
// own could not be written), and the entry stays -1, so the slot shows no picture.
void LoadSaveThumbnail(std::int32_t slot, const char* recordPath);
void DrawSaveThumbnail(std::int32_t entry, std::int32_t x, std::int32_t y);
void FreeSaveThumbnails();

// ---------------------------------------------------------------------------
// The frames-per-second counter (every frame): keeps MeasuredFps and draws "FPS:%d" at (0, 0).
// ---------------------------------------------------------------------------
void DrawFpsCounter();

// ---------------------------------------------------------------------------
// Cell drawers.
// ---------------------------------------------------------------------------
void DrawDigitSprite(std::int32_t x, std::int32_t y, std::int32_t digit, std::int32_t kind);
// A 16 x 16 icon of the row whose column follows the value's band, or, for the three special
// values below, a 32 x 16 mark drawn by its value alone (the field map's attention marks).
void DrawGaugeIcon(std::int32_t row, std::int32_t x, std::int32_t y, std::int32_t value);
inline constexpr std::int32_t kGaugeMarkBadge1 = -20;
inline constexpr std::int32_t kGaugeMarkSpot13 = -21;
inline constexpr std::int32_t kGaugeMarkBadge2 = -22;
// Cards 0 to 59; -1 and -2 a pulsing white highlight; any other card draws nothing.
void DrawCardIcon(std::int32_t card, std::int32_t x, std::int32_t y);
void DrawCardRotated(std::int32_t card, std::int32_t x, std::int32_t y, float angle);
void DrawMenuIcon(std::int32_t id, std::int32_t x, std::int32_t y);
// The gauge fill (0 to 320) of hp out of maxHp, or -1 when maxHp is 0 or less (no gauge).
std::int32_t HpGaugeFill(std::int32_t hp, std::int32_t maxHp);
// The fill row (width fill, 0 to 320) under the 320 x 32 frame; a negative fill draws nothing.
void DrawHpGauge(std::int32_t hp, std::int32_t fill, std::int32_t maxHp, std::int32_t x, std::int32_t y);
void DrawActionIcon(std::int32_t code, std::int32_t x, std::int32_t y);
void DrawCardEffectFrame(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t frame);
void DrawMessageWindow(std::int32_t visible, std::int32_t y);
// A window of (w + 1) x (h + 1) cells of 32 x 32.
void DrawWindowFrame(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
// The pictures DrawHeroinePortrait draws: the whole heroine from portrait image 1, b or c, the
// gauge strip (count x 40 wide), the menu picture, her face cut from portrait image 1, b or c,
// the menu picture's face, the orb, and portrait image 1's upper half at half alpha.
enum class PortraitPose : std::int32_t {
    None = 0,
    Whole = 1,
    WholeB = 2,
    WholeC = 3,
    GaugeStrip = 5,
    MenuPicture = 7,
    Face = 21,
    FaceB = 22,
    FaceC = 23,
    MenuPictureFace = 33,
    Orb = 40,
    FadedWhole = 45,
};
inline constexpr std::int32_t PortraitPoseNumber(PortraitPose pose) { return static_cast<std::int32_t>(pose); }
void DrawHeroinePortrait(std::int32_t pose, std::int32_t x, std::int32_t y, std::int32_t count);
inline void DrawHeroinePortrait(PortraitPose pose, std::int32_t x, std::int32_t y, std::int32_t count) {
    DrawHeroinePortrait(PortraitPoseNumber(pose), x, y, count);
}
// UiSpriteKind: the small pictures of the UI sheets; other kinds draw nothing.
void DrawUiSprite(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t param);
inline void DrawUiSprite(UiSpriteKind kind, std::int32_t x, std::int32_t y, std::int32_t param) {
    DrawUiSprite(UiSpriteNumber(kind), x, y, param);
}

// ---------------------------------------------------------------------------
// Buttons.
// ---------------------------------------------------------------------------
// The button types the pages draw with a caption; DrawButtonSprite draws the other types
// (5, 6, 10, 11, 20, 22, 24) by number.
enum class ButtonType : std::int32_t {
    Square = 1,  // 32 x 32
    Wide = 2,    // 64 x 32
    Long = 4,    // 128 x 32, the rows of the editor's lists
};
inline constexpr std::int32_t ButtonNumber(ButtonType type) { return static_cast<std::int32_t>(type); }
// State 1 is the highlighted look.
void DrawButtonSprite(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t variant,
                      std::int32_t state);
// The hit box's extent past (x, y), both ends included: w and h of "x to x + w".
struct ButtonExtent {
    std::int32_t w;
    std::int32_t h;
};
ButtonExtent MouseButtonExtent(std::int32_t type);
ButtonExtent HoverButtonExtent(std::int32_t type);
// Sets MouseState.click: 0; 3 while a page is open and the mouse is over the button; 1 or 2
// while that mouse button is held over it (drawn highlighted). A level on every held frame,
// never an edge. Returns the result. Types 1 and 2 draw the caption in black at (x+4, y+4).
std::int32_t DrawButtonWithMouse(std::int32_t type, std::int32_t x, std::int32_t y,
                                 std::int32_t variant, const char* caption);
// The same without buttons: 3 and highlighted while the mouse is over it, else 0.
std::int32_t DrawHoverButton(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t variant,
                             const char* caption);
inline std::int32_t DrawButtonWithMouse(ButtonType type, std::int32_t x, std::int32_t y, std::int32_t variant,
                                        const char* caption) {
    return DrawButtonWithMouse(ButtonNumber(type), x, y, variant, caption);
}
inline std::int32_t DrawHoverButton(ButtonType type, std::int32_t x, std::int32_t y, std::int32_t variant,
                                    const char* caption) {
    return DrawHoverButton(ButtonNumber(type), x, y, variant, caption);
}
