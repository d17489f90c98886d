// Start-up pictures, cell drawers, buttons, caches, the fog fill, the FPS counter and the
// save thumbnails.
#include "core/colours.h"
#include "core/ui_images.h"

#include <cstdio>

#include "core/frame_state.h"
#include "core/settings_state.h"
#include "core/ui_cells_table.h"
#include "core/ui_images_table.h"
#include "heroine/player_state.h"
#include "platform/kit.h"

namespace {

// The two values of the transparent argument that the image draw calls in this code take.
constexpr int kOpaque = 0;
constexpr int kTransparent = 1;

bool English() { return LookupLanguageIsEnglish(); }

// Takes the source cell first and the destination last, while DrawImageRegion wants the
// destination first; keep the two orders apart when adding a call.
void Cut(int sheet, int srcX, int srcY, int w, int h, int x, int y, int transparent = kTransparent,
         int mirrored = 0) {
    DrawImageRegion(x, y, srcX, srcY, w, h, sheet, transparent, mirrored);
}

// Takes the handle by reference and leaves it at -1, so the global it came from never names a
// deleted image and freeing it twice does nothing.
void FreeHandle(int& handle) {
    if (handle != -1) DeleteImage(handle);
    handle = -1;
}

std::uint32_t Rgb(int r, int g, int b) { return GetColorCode(r, g, b); }

// Table rows name a sheet rather than hold a handle, and the handle is looked up here at each
// draw. That matters for MenuPicture, whose handle changes whenever SetMenuPicture loads another
// picture. A value outside the listed sheets gives -1.
int SheetHandle(UiSheet sheet) {
    switch (sheet) {
        case UiSheet::Digit: return UiSheets.digit;
        case UiSheet::MenuItem: return UiSheets.menuItem;
        case UiSheet::ItemSheet: return UiSheets.itemSheet;
        case UiSheet::Button: return UiSheets.button;
        case UiSheet::CardEffect: return UiSheets.cardEffect;
        case UiSheet::Cursor: return CursorImage;
        case UiSheet::MenuPicture: return MenuPicture.handle;
    }
    return -1;
}

// An Either row fits both states; a Lit row fits only lit, and the remaining kind of row only
// unlit.
bool LitMatches(UiCellLit rowLit, bool lit) {
    return rowLit == UiCellLit::Either || (rowLit == UiCellLit::Lit) == lit;
}

// Draws every row of the kind whose param range holds the param, in the table's order.
template <std::size_t N>
void DrawCells(const std::array<UiCellRow, N>& cells, std::int32_t kind, std::int32_t param, bool lit,
               std::int32_t x, std::int32_t y) {
    for (const UiCellRow& row : cells) {
        // Both ends of the param range count, and the loop goes on after a match, so one sprite
        // can be built of several rows, with later rows drawn over earlier ones.
        if (row.kind != kind || param < row.paramFrom || param > row.paramTo || !LitMatches(row.lit, lit)) continue;
        // The per-param steps multiply the param itself, not its distance from paramFrom. With
        // srcX 0 and srcXPerParam 16, param 3 cuts from x 48; a row whose range starts at 10 must
        // allow for those ten steps in its srcX.
        Cut(SheetHandle(row.sheet), row.srcX + row.srcXPerParam * param, row.srcY + row.srcYPerParam * param,
            row.w, row.h, x + row.dx, y + row.dy + row.dyPerParam * param, row.transparent, row.mirrored);
    }
}

}  // namespace

// The arrays' own {} initialisers give zeros, while "no image" is -1, so every array is filled
// here. An array added to EffectCellSheets needs its own fill line.
EffectCellSheets MakeEmptyEffectCells() {
    EffectCellSheets s;
    s.tama01.fill(-1);
    s.tama02.fill(-1);
    s.tama03.fill(-1);
    s.koudan.fill(-1);
    s.hit02l.fill(-1);
    s.hit03.fill(-1);
    s.hit04.fill(-1);
    s.yuge.fill(-1);
    s.hibana1.fill(-1);
    s.kihon01.fill(-1);
    return s;
}

// Since nothing is freed, images still held at this point can no longer be deleted through these
// globals. The background, the shadow map and the work screens are not touched.
void ResetUiImageState() {
    UiSheets = {};
    CardImages.fill(-1);
    PortraitImages.fill(-1);
    PortraitSetLoaded = 0;
    AnchorImages.fill(-1);
    EffectCells = MakeEmptyEffectCells();
    WaterSurfaceImage = -1;
    WindSurfaceImage = -1;
    MenuPicture = {};
    SaveThumbnailCache.fill(-1);
    FpsCounter = {};
}

// ---------------------------------------------------------------------------
// Start-up, caches and the background.
// ---------------------------------------------------------------------------
void LoadStartupImages() {
    // Created only while the handle is negative, so a shadow map that exists already is kept.
    if (ShadowMap.handle < 0) ShadowMap.handle = CreateShadowMap(2048, 2048);
    for (const StartupImageRow& row : StartupImageTable) {
        // A count of 0 marks a single picture, stored in the one int that handles points to.
        // Otherwise handles is the start of an array that receives one handle per cell, so it must
        // have room for count of them.
        if (row.count == 0) {
            *row.handles = LoadImageFile(row.path);
        } else {
            LoadImageFileDivided(row.path, row.count, row.columns, row.rows, row.cellW, row.cellH,
                                 row.handles);
        }
    }
    // With this mark a later SetHeroinePortraitSet(1) returns at once instead of loading the set
    // again.
    PortraitSetLoaded = 1;
    UiSheets.seaSoft = LoadSoftImageFile(kSeaPicturePath);
    // Built from the memory image, which therefore has to be loaded first.
    UiSheets.seaPicture = CreateImageFromSoftImage(UiSheets.seaSoft);
    UiSheets.thumbnailSoft = CreateSoftImage(120, 90);
    UiSheets.screenshotSoft = CreateSoftImage(kScreenWidth, kScreenHeight);
    // While this flag is on, MakeImage creates images that can serve as a draw target, which
    // CaptureSaveThumbnail needs of ThumbnailScreen. It is switched off again below so that images
    // made later are ordinary ones.
    SetCreateDrawableImages(1);
    WorkScreenA = MakeImage(kScreenWidth, kScreenHeight);
    WorkScreenB = MakeImage(kScreenWidth, kScreenHeight);
    ThumbnailScreen = MakeImage(120, 90);
    SetCreateDrawableImages(0);
}

void FreeStartupImages() {
    // A memory image is released by DeleteSoftImage, not DeleteImage, so FreeHandle cannot be used
    // for it.
    if (UiSheets.seaSoft != -1) DeleteSoftImage(UiSheets.seaSoft);
    UiSheets.seaSoft = -1;
    FreeHandle(UiSheets.seaPicture);
}

void SetHeroinePortraitSet(std::int32_t set) {
    if (set == PortraitSetLoaded) return;
    for (int& handle : PortraitImages) FreeHandle(handle);
    // Any other set leaves the three handles at -1 after the loop above has freed them. The file
    // table counts sets from 0, hence set - 1.
    if (set >= 1 && set <= 3) {
        for (int i = 0; i < 3; ++i) PortraitImages[i] = LoadImageFile(PortraitSetFiles[set - 1][i]);
    }
    PortraitSetLoaded = static_cast<std::int8_t>(set);
}

void SetMenuPicture(std::int32_t pictureId) {
    // The id is remembered even when no row matched or the file failed to load, so asking for the
    // same id again neither searches nor retries; another id has to be set in between.
    if (pictureId == MenuPicture.id) return;
    if (MenuPicture.id > 0) FreeHandle(MenuPicture.handle);
    MenuPicture.handle = -1;
    for (const PictureNameRow& row : MenuPictureTable) {
        if (row.id == pictureId) MenuPicture.handle = LoadImageFile(row.path);
    }
    MenuPicture.id = pictureId;
}

void LoadBackgroundImage(std::int32_t id) {
    // The loaded id is kept as one unsigned byte, so the request is narrowed the same way before
    // comparing. An id of -1 becomes 255, which equals the "none loaded" mark. The table search
    // below still compares the full id.
    if (static_cast<std::uint8_t>(id) == LoadedBackgroundId) return;
    // Read as a signed byte, so "none loaded" (255) frees nothing and the title picture (0) is freed.
    if (static_cast<std::int8_t>(LoadedBackgroundId) >= 0) FreeHandle(BackgroundImage);
    BackgroundImage = -1;
    for (const PictureNameRow& row : BackgroundTable) {
        if (row.id == id) BackgroundImage = LoadImageFile(row.path);
    }
    LoadedBackgroundId = static_cast<std::uint8_t>(id);
}

void FillFogBackground(std::int32_t preset) {
    for (const FogFillRow& row : FogFillTable) {
        if (row.preset == preset) {
            // Covers the whole screen, so it has to come before whatever should stay visible. The
            // first row with the preset decides the colour.
            DrawRectangle(0, 0, kScreenWidth, kScreenHeight, Rgb(row.r, row.g, row.b), 1);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Save thumbnails.
// ---------------------------------------------------------------------------
const char* SaveThumbnailPath(std::int32_t slot) {
    static char path[32];
    if (slot < 0 || slot >= 32) return nullptr;
    // Slots count from 0 and files from 1: slot 0 is svimg01.png and slot 31 is svimg32.png. The
    // path takes 19 bytes with its terminator, well within the buffer.
    std::snprintf(path, sizeof path, ".\\save\\svimg%02d.png", static_cast<int>(slot + 1));
    return path;
}

void CaptureSaveThumbnail() {
    // The screen is copied before the draw target changes, because the copy reads the current
    // target. This overwrites whatever WorkScreenA held.
    CopyScreenToImage(0, 0, kScreenWidth, kScreenHeight, WorkScreenA);
    SetDrawScreen(ThumbnailScreen);
    DrawImageStretched(0, 0, 120, 90, WorkScreenA, kOpaque);
    // Reads from the current draw target, so it must run while ThumbnailScreen is still selected.
    CaptureScreenToSoftImage(0, 0, 120, 90, UiSheets.thumbnailSoft);
    // The target goes back to the back buffer, not to whichever one was set before; a caller
    // drawing elsewhere must select its own target again.
    SetDrawScreen(BackBufferScreen);
}

std::int32_t SaveSlotThumbnail(std::int32_t slot) {
    // Checked before capturing, so a bad slot leaves WorkScreenA and the thumbnail memory image as
    // they were.
    if (SaveThumbnailPath(slot) == nullptr) return -1;
    CaptureSaveThumbnail();
    return WriteSaveThumbnail(slot);
}

std::int32_t WriteSaveThumbnail(std::int32_t slot) {
    const char* path = SaveThumbnailPath(slot);
    if (path == nullptr) return -1;
    // Writes whatever the memory image holds now, so CaptureSaveThumbnail must have run before. A
    // result of 0 from the save call means success.
    if (SaveSoftImagePng(path, UiSheets.thumbnailSoft, 0) == 0) return 0;
    // The slot now holds another moment than the picture of its last save: that picture goes,
    // and the slot shows none, as a slot that never had one.
    RemoveGameFile(path);
    return -1;
}

void LoadSaveThumbnail(std::int32_t slot, const char* recordPath) {
    const char* path = SaveThumbnailPath(slot);
    if (path == nullptr || recordPath == nullptr) return;
    // Slots 3, 11, 19 and 27 all share entry 3, so loading one of them replaces the picture of
    // another.
    int& entry = SaveThumbnailCache[slot % kSaveThumbnailCacheEntries];
    // Freed before the folder check, so a refused picture leaves the entry empty rather than
    // showing the slot that used it before. A bad slot or a null recordPath returns earlier and
    // leaves the entry alone.
    FreeHandle(entry);
    if (ReadsFromSaveFolder(path) != ReadsFromSaveFolder(recordPath)) return;  // another save's picture
    entry = LoadImageFile(path);
}

void DrawSaveThumbnail(std::int32_t entry, std::int32_t x, std::int32_t y) {
    // Takes a cache entry, not a save slot: the picture of slot 11 is entry 3.
    if (entry < 0 || entry >= kSaveThumbnailCacheEntries) return;
    DrawImage(x, y, SaveThumbnailCache[entry], kOpaque);
}

void FreeSaveThumbnails() {
    for (int& handle : SaveThumbnailCache) FreeHandle(handle);
}

// ---------------------------------------------------------------------------
// Frames-per-second counter.
// ---------------------------------------------------------------------------
void DrawFpsCounter() {
    FpsCounter.frames += 1;
    const std::uint32_t t = GetTickCountMs();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x300 it
    // gives 1024. As periodStart begins at 0, the first call ends a period with rate 1 once the
    // tick count is past 1000.
    if (t - FpsCounter.periodStart > 1000u) {
        FpsCounter.rate = FpsCounter.frames;
        FpsCounter.frames = 0;
        FpsCounter.periodStart = t;
    }
    MeasuredFps = FpsCounter.rate;
    const std::int32_t rate = FpsCounter.rate;
    const bool low = rate < 40;
    if (FrameSkip.skipBudget <= 0) {
        DrawFormattedText(0, 0, low ? Rgb(255, 55, 55) : ColourCode(kWhite), "FPS:%d", static_cast<int>(rate));
    } else {
        // While skipBudget is above 0 half the rate is shown, yet the red warning still tests the
        // full rate: 50 prints as 25 in yellow, 39 as 19 in red. MeasuredFps also keeps the full
        // rate.
        DrawFormattedText(0, 0, low ? Rgb(255, 55, 55) : Rgb(255, 255, 120), "FPS:%d",
                          static_cast<int>(rate / 2));
    }
}

// ---------------------------------------------------------------------------
// Cell drawers.
// ---------------------------------------------------------------------------
void DrawDigitSprite(std::int32_t x, std::int32_t y, std::int32_t digit, std::int32_t kind) {
    // The digit is the param, so one outside the ranges of the kind's rows draws nothing. Rows
    // marked Lit are never chosen, as lit is passed as false.
    DrawCells(DigitSpriteCells, kind, digit, false, x, y);
}

void DrawGaugeIcon(std::int32_t row, std::int32_t x, std::int32_t y, std::int32_t value) {
    const int sheet = UiSheets.menuItem;
    // The three badges are drawn by their value alone.
    if (value >= kGaugeBadgeLowest && value <= kGaugeBadgeHighest) {
        DrawCells(GaugeBadgeCells, value, 0, false, x, y);
        return;
    }
    // The source x in pixels. Values 48-50 give 16, 51-53 give 32, 54-56 give 48 and 57-59 give
    // 64, so 55 cuts at 48; from 60 up nothing is drawn.
    int column;
    if (value < 48) column = 0;
    else if (value <= 50) column = 16;
    else if (value <= 53) column = 32;
    else if (value <= 56) column = 48;
    else if (value <= 59) column = 64;
    else return;
    Cut(sheet, column, row * 16 + 192, 16, 16, x, y);
}

void DrawCardIcon(std::int32_t card, std::int32_t x, std::int32_t y) {
    if (card >= 0) {
        // Only the 60 loaded cards have a picture.
        if (card < kCardImageCount) DrawImage(x, y, CardImages[card], kTransparent);
        return;
    }
    if (card != -1 && card != -2) return;
    const int phase = static_cast<int>(FramePhase);
    // The phase is taken off the alpha, which makes the highlight pulse: at phase 20, card -1 is
    // drawn with 108 and card -2 with 235.
    SetBlendMode(BlendAlpha, (card == -1 ? 128 : 255) - phase);
    DrawRectangle(x, y, x + 32, y + 48, ColourCode(kWhite), 1);
    // The blend mode stays in force for later draws, so it must be set back.
    SetBlendMode(BlendNone, 0);
}

void DrawCardRotated(std::int32_t card, std::int32_t x, std::int32_t y, float angle) {
    if (card < 0 || card >= kCardImageCount) return;
    // The angle counts in half turns, so 0.5 is a quarter turn. The card is drawn at one and a
    // half times its size.
    DrawImageRotated(x, y, 1.5, angle * 3.14159265358979, CardImages[card], kTransparent);
}

void DrawMenuIcon(std::int32_t id, std::int32_t x, std::int32_t y) {
    DrawCells(MenuIconCells, 0, id, false, x, y);
    // Icons 100-115 lie in a 4 x 4 grid of 64-pixel cells, on a sheet chosen by language. Id 106
    // is cell 6, in column 2 of row 1, and is cut from (128, 64).
    if (id >= 100 && id <= 115) {
        const int i = id - 100;
        Cut(English() ? UiSheets.menuIconEn : UiSheets.menuIconJp, (i % 4) * 64, (i / 4) * 64, 64, 64, x, y);
    }
}

std::int32_t HpGaugeFill(std::int32_t hp, std::int32_t maxHp) {
    if (maxHp <= 0) return -1;
    // Multiplies first to keep precision, and in 64 bits because hp * 320 would overflow 32 bits
    // above about 6.7 million. 75 of 200 gives 120. Division drops the fraction, so 1 of 1000
    // gives 0, an empty gauge with hp left.
    const std::int64_t fill = static_cast<std::int64_t>(hp) * 320 / maxHp;
    if (fill < 0) return 0;
    if (fill > 320) return 320;
    return static_cast<std::int32_t>(fill);
}

void DrawHpGauge(std::int32_t, std::int32_t fill, std::int32_t, std::int32_t x, std::int32_t y) {
    // Skips the frame as well as the fill, which is how the -1 of HpGaugeFill hides the gauge. A
    // fill of 0 still draws the frame.
    if (fill < 0) return;
    if (fill > 320) fill = 320;
    // The fill goes first so that the frame lies over it.
    Cut(UiSheets.gauge, 0, 32, fill, 32, x, y + 4);
    Cut(UiSheets.gauge, 0, 0, 320, 32, x, y + 4);
}

void DrawActionIcon(std::int32_t code, std::int32_t x, std::int32_t y) {
    DrawCells(ActionIconCells, 0, code, false, x, y);
}

void DrawCardEffectFrame(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t frame) {
    DrawCells(CardEffectCells, kind, frame, false, x, y);
}

void DrawMessageWindow(std::int32_t visible, std::int32_t y) {
    // Any value other than 1 hides the window; its x is fixed at 80.
    if (visible == 1) DrawImage(80, y, UiSheets.messageWindow, kTransparent);
}

void DrawWindowFrame(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    const int sheet = UiSheets.gauge;
    for (std::int32_t j = 0; j <= h; ++j) {
        for (std::int32_t i = 0; i <= w; ++i) {
            // Nine cells make a window of any size: the first and last columns and rows are edges,
            // and the middle cell repeats between them. The first column is tested before the
            // last, so with w 0 the only column is a left edge.
            const int sx = i == 0 ? 320 : (i == w ? 384 : 352);
            const int sy = j == 0 ? 0 : (j == h ? 64 : 32);
            Cut(sheet, sx, sy, 32, 32, x + 32 * i, y + 32 * j);
        }
    }
}

void DrawHeroinePortrait(std::int32_t pose, std::int32_t x, std::int32_t y, std::int32_t count) {
    const auto picture = static_cast<PortraitPose>(pose);
    // Only the whole-figure poses are shifted left by weapon style. The range test relies on
    // Whole, WholeB and WholeC having consecutive numbers, as does the image index below.
    if (picture >= PortraitPose::Whole && picture <= PortraitPose::WholeC) {
        if (WeaponStyleIs(WeaponMode::Bow)) x -= 40;
        if (WeaponStyleIs(WeaponMode::CardStyle)) x -= 80;
    }
    switch (picture) {
        case PortraitPose::Whole:
            DrawImage(x, y, PortraitImages[0], kTransparent);
            return;
        case PortraitPose::WholeB:
        case PortraitPose::WholeC:
            DrawImage(x, y, PortraitImages[pose - PortraitPoseNumber(PortraitPose::Whole)], kTransparent);
            // Picture b or c goes down first, then image 1 is drawn over it from row 200
            // downwards, so the variant shows mainly in the part above.
            Cut(PortraitImages[0], 0, 200, 520, 480, x, y + 200);
            return;
        case PortraitPose::GaugeStrip:
            if (count > 0) Cut(UiSheets.gauge, 0, 128, count * 40, 64, x, y);
            return;
        case PortraitPose::MenuPicture:
            DrawImage(x, y, MenuPicture.handle, kTransparent);
            return;
        case PortraitPose::Face:
        case PortraitPose::FaceB:
        case PortraitPose::FaceC: {
            // Where the face is cut depends on the weapon style, so new portrait art must keep the
            // face at these spots or change them. The pose picks the image: FaceB, 22, gives index
            // 1.
            int sx = 178, sy = 32;
            if (WeaponStyleIs(WeaponMode::Bow)) { sx = 198; sy = 40; }
            if (WeaponStyleIs(WeaponMode::CardStyle)) { sx = 264; sy = 40; }
            Cut(PortraitImages[pose - PortraitPoseNumber(PortraitPose::Face)], sx, sy, 128, 128, x, y);
            return;
        }
        case PortraitPose::MenuPictureFace:
            Cut(MenuPicture.handle, 136, 64, 128, 128, x, y);
            return;
        case PortraitPose::Orb:
            DrawImage(x, y, UiSheets.orb, kTransparent);
            return;
        case PortraitPose::FadedWhole:
            SetBlendMode(BlendAlpha, 128);
            Cut(PortraitImages[0], 0, 0, 512, 240, x, y);
            SetBlendMode(BlendNone, 0);
            return;
        default:
            return;
    }
}

void DrawUiSprite(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t param) {
    // For these two cursors param 3 uses the table rows of param 1. Only the table lookup sees the
    // change; the boxes below still get the param as passed.
    const bool readsThreeAsOne = IsUiSprite(kind, UiSpriteKind::LargeCursor) || IsUiSprite(kind, UiSpriteKind::WideCursor);
    DrawCells(UiSpriteCells, kind, readsThreeAsOne && param == 3 ? 1 : param, false, x, y);
    for (const UiBoxRow& box : UiSpriteBoxes) {
        if (box.kind != kind) continue;
        // Boxes are drawn over the cells, and rightPerParam lets one grow with the param: a step
        // of 4 with param 5 adds 20 pixels.
        DrawRectangle(x + box.left, y + box.top, x + box.right + box.rightPerParam * param, y + box.bottom,
                      Rgb(box.r, box.g, box.b), 1);
    }
    const int item = UiSheets.menuItem;
    // Handles the kinds that need more than the tables. A kind without a case here is complete
    // after the rows and boxes above.
    switch (kind) {
        case UiSpriteNumber(UiSpriteKind::MinimapCell):
            if (param >= 0 && param <= 15) {
                // Height 0 gives grey 150 and height 15 gives 0, which is black.
                const int grey = 150 - 10 * param;
                DrawRectangle(x, y, x + 2, y + 2, Rgb(grey, grey, grey), 1);
            } else if (param == 90) {
                DrawRectangle(x, y, x + 2, y + 2, Rgb(130, 130, 150), 1);
            }
            return;
        // Ignores x and y and draws at the top left of the screen.
        case UiSpriteNumber(UiSpriteKind::WaterPicture): DrawImage(0, 0, UiSheets.seaPicture, kTransparent); return;
        case UiSpriteNumber(UiSpriteKind::SkillFloorBar):
        case UiSpriteNumber(UiSpriteKind::SkillHighestBar):
        case UiSpriteNumber(UiSpriteKind::SkillLevelBar): {
            const int row = IsUiSprite(kind, UiSpriteKind::SkillFloorBar)     ? 344
                            : IsUiSprite(kind, UiSpriteKind::SkillHighestBar) ? 352
                                                                               : 360;
            std::int32_t length = param;
            // Each level is 8 pixels wide and 16 levels fill a bar; the rest goes on a second bar
            // 8 pixels lower. Level 20 draws a full 128-pixel bar and then 32 pixels, while
            // exactly 16 stays on one bar.
            if (length > 16) {
                Cut(item, 0, row, 128, 8, x, y);
                y += 8;
                length -= 16;
            }
            if (length > 0) Cut(item, 0, row, length * 8, 8, x, y);
            return;
        }
        case UiSpriteNumber(UiSpriteKind::ItemIcon):
            // The tens of the param are the sheet's row and the units its column, with only
            // columns 0-7 in use. Item 25 is cut from (160, 64), while 8, 9 or 18 draw nothing.
            if (param >= 0 && param <= 77 && param % 10 <= 7) {
                Cut(UiSheets.itemSheet, 32 * (param % 10), 32 * (param / 10), 32, 32, x, y);
            }
            return;
        // The English glyphs lie 64 pixels below the Japanese ones. The param is not checked, so
        // the caller must pass a valid column.
        case UiSpriteNumber(UiSpriteKind::ButtonGlyph): Cut(item, param * 32, English() ? 432 : 368, 32, 32, x, y); return;
        case UiSpriteNumber(UiSpriteKind::WidePulsingBox):
        case UiSpriteNumber(UiSpriteKind::TallPulsingBox): {
            const int a = AnimFrame;
            const bool wide = IsUiSprite(kind, UiSpriteKind::WidePulsingBox);
            const int w = wide ? 168 : 64;
            const int h = wide ? 28 : 92;
            // The colour follows AnimFrame: at 5 it is (80, 210, 210).
            DrawRectangle(x, y, x + w, y + h, Rgb(10 * a + 30, 10 * a + 160, 10 * a + 160), 1);
            return;
        }
        // Drawn opaque, unlike the MenuPicture pose of DrawHeroinePortrait, which keeps the
        // picture's transparency.
        case UiSpriteNumber(UiSpriteKind::WholeMenuPicture): DrawImage(x, y, MenuPicture.handle, kOpaque); return;
        default: return;
    }
}

// ---------------------------------------------------------------------------
// Buttons.
// ---------------------------------------------------------------------------
void DrawButtonSprite(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t variant,
                      std::int32_t state) {
    // The arrow buttons draw a variant outside 0-19 as 10.
    const bool arrow = type == 20 || type == 22;
    DrawCells(ButtonSpriteCells, type, arrow && (variant < 0 || variant > 19) ? 10 : variant, state == 1, x, y);
    // These variants put a digit on top of the button, 2 pixels to the right: variant 37 shows 7.
    if (type == 24 && variant >= 30 && variant <= 39) DrawDigitSprite(x + 2, y, variant - 30, 40);
}

// Each value is the size less one, because MouseInside counts both edges.
ButtonExtent MouseButtonExtent(std::int32_t type) {
    if (type == 2) return {63, 31};
    if (type == 4) return {127, 31};
    if (type == 30) return {63, 63};
    if (type == 32) return {47, 47};
    if (type >= 20 && type <= 29) return {15, 15};
    return {31, 31};
}

// Differs from MouseButtonExtent for types 30 and 32, which get the default 32 x 32 area here.
ButtonExtent HoverButtonExtent(std::int32_t type) {
    if (type == 4) return {127, 31};
    if (type == 2) return {63, 31};
    if (type >= 20 && type <= 29) return {15, 15};
    return {31, 31};
}

namespace {

bool MouseInside(std::int32_t x, std::int32_t y, ButtonExtent e) {
    // With an extent of 31, a button at x 100 covers 100 to 131, so a neighbour placed at 132 does
    // not overlap it.
    return MouseState.x >= x && MouseState.x <= x + e.w && MouseState.y >= y && MouseState.y <= y + e.h;
}

void DrawCaption(std::int32_t type, std::int32_t x, std::int32_t y, const char* caption) {
    // Captions passed with other types, Long included, are ignored. The text goes through "%s" so
    // that a percent sign in it is printed as it stands.
    if ((type == 1 || type == 2) && caption != nullptr) DrawFormattedText(x + 4, y + 4, Rgb(0, 0, 0), "%s", caption);
}

}  // namespace

std::int32_t DrawButtonWithMouse(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t variant,
                                 const char* caption) {
    // Every button writes the same click field, so it tells only of the one drawn last; with
    // several buttons, use each return value.
    MouseState.click = 0;
    const bool inside = MouseInside(x, y, MouseButtonExtent(type));
    if (PageOpen > 0 && inside) MouseState.click = 3;
    // Comes after the hover result so that a held button replaces the 3. Any other buttons value
    // leaves the 3 or 0 set above and the plain look.
    if (inside && (MouseState.buttons == 1 || MouseState.buttons == 2)) {
        DrawButtonSprite(type, x, y, variant, 1);
        MouseState.click = MouseState.buttons;
    } else {
        DrawButtonSprite(type, x, y, variant, 0);
    }
    DrawCaption(type, x, y, caption);
    return MouseState.click;
}

std::int32_t DrawHoverButton(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t variant,
                             const char* caption) {
    const bool inside = MouseInside(x, y, HoverButtonExtent(type));
    DrawButtonSprite(type, x, y, variant, inside ? 1 : 0);
    // Does not look at PageOpen, so hovering gives 3 even with no page open, and it overwrites the
    // click left by an earlier button.
    MouseState.click = inside ? 3 : 0;
    DrawCaption(type, x, y, caption);
    return MouseState.click;
}
