// The pause menu's top page and the step that runs the pages of the range 0-39.
#include "story/pause_menu.h"

#include <cstdio>

#include "combat/combat_state.h"
#include "combat/enemy_data.h"
#include "core/colours.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/popups.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/config_pages.h"
#include "story/enemy_library_page.h"
#include "story/equipment_pages.h"
#include "story/item_pages.h"
#include "story/lookup_result.h"
#include "story/pages.h"
#include "story/pause_menu_texts_table.h"
#include "story/picture_pages.h"
#include "story/prompt_pages.h"
#include "story/save_load_pages.h"
#include "story/settings_files.h"
#include "story/shop_pages.h"
#include "story/skill_pages.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// Shows the pause menu as a 3 by 3 grid with side panels and passes control to the page named by
// CurrentPageId. On the grid PageStep is the column and PageCursor the row; other pages reuse
// both, so they are reset before most pages open. In a frame UpdateMenus first calls
// DrawPauseMenuTop, which draws and handles the jump and wish keys, then UpdatePauseMenu, which
// handles cancel, decide and the directions. An action that sets InputCooldown holds off the
// checks after it.
constexpr int kGridSize = 3;
constexpr int kCooldownClose = 16;
constexpr int kSoundOpenedFromPage = SoundNumber(BaseSoundId::Nonocan);
constexpr int kLockedIcon = 115;
constexpr std::int8_t kEscapeLockNoLeaving = 2;
constexpr int kLibraryRows = 60;

// The grid cells by column + 3 × row, as CellUnderCursor counts them.
enum class Cell {
    // The values must follow the grid order, because CellUnderCursor casts a computed index to
    // this type.
    Item = 0,   // (0, 0)
    Skill,      // (1, 0)
    Deck,       // (2, 0)
    Equipment,  // (0, 1)
    Library,    // (1, 1)
    LeaveArea,  // (2, 1)
    Save,       // (0, 2)
    Load,       // (1, 2)
    Config,     // (2, 2)
    // 9, one past the last grid index, so no valid cursor position gives it.
    None,
};

Cell CellUnderCursor() {
    // Column 2 in row 1 gives 1 * 3 + 2 = 5, LeaveArea. The range test comes first because a cast
    // of any other index would name a wrong cell or none.
    if (PageStep < 0 || PageStep >= kGridSize || PageCursor < 0 || PageCursor >= kGridSize) return Cell::None;
    return static_cast<Cell>(PageCursor * kGridSize + PageStep);
}

// Reads ActionState, unlike PageDecidePressed and PageCancelPressed, which read InputCodes.
bool ActionPressed(int action) { return InputCooldown == 0 && ActionState[action] == kActionPressed; }

std::uint32_t Rgb(int r, int g, int b) { return GetColorCode(r, g, b); }

// Left and right move the column over 0-2, wrapping (a column outside the range steps from 0).
bool StepGridColumn() {
    if (InputCooldown != 0) return false;
    int step = 0;
    if (DirectionHeld(DirectionCode::Left)) {
        step = -1;
    } else if (DirectionHeld(DirectionCode::Right)) {
        step = 1;
    } else {
        return false;
    }
    int column = PageStep >= 0 && PageStep < kGridSize ? PageStep : 0;
    // Adding kGridSize keeps the sum from going negative, since % keeps the sign: left from column
    // 0 gives (0 - 1 + 3) % 3 = 2, and right from column 2 gives 6 % 3 = 0.
    column = (column + step + kGridSize) % kGridSize;
    PageStep = static_cast<std::int8_t>(column);
    InputCooldown = kCooldownCursor;
    SoundEffectRequest = kSoundBack;
    return true;
}

// Closing also names the top page again, so CurrentPageId does not keep pointing at a page that
// was left.
void CloseMenu() {
    PageOpen = 0;
    ShowPage(PageId::PauseMenu);
}

void DrawGrid() {
    DrawWindowFrame(40, 40, 8, 5);
    DrawWindowFrame(40, 224, 8, 3);
    // The icon is missing while an item is in use, matching DecideOnCell, which refuses the cell
    // then.
    if (ItemInUse < 0) DrawMenuIcon(100, 80, 64);
    DrawMenuIcon(101, 160, 64);
    DrawMenuIcon(104, 240, 64);
    if (DeckEditWait > 0) DrawMenuIcon(kLockedIcon, 240, 64);
    DrawMenuIcon(105, 80, 136);
    DrawMenuIcon(108, 160, 136);
    // The lock goes over the icon, so it is drawn second. The test is the one DecideOnCell makes,
    // which keeps the picture and the behaviour in step.
    if (CanLeaveAreaHere()) {
        DrawMenuIcon(106, 240, 136);
    } else {
        DrawMenuIcon(107, 240, 136);
        DrawMenuIcon(kLockedIcon, 240, 136);
    }
    if (AtSavePoint()) {
        DrawMenuIcon(112, 80, 256);
    } else {
        DrawMenuIcon(114, 80, 256);
        DrawMenuIcon(kLockedIcon, 80, 256);
    }
    DrawMenuIcon(113, 160, 256);
    DrawMenuIcon(109, 240, 256);

    if (DeckEditWait > 0) {
        DrawFormattedText(240, 56 + AnimFrame, ColourCode(kSalmon), ChooseByLanguage("あと%d秒", "wait %ds"),
                          DeckWaitSeconds(DeckEditWait));
    }
    if (AtSavePoint()) DrawShadowTextCyanLocalized(160, 56 + AnimFrame, "再振分OK", "Reset OK");
}

void DrawHints() {
    DrawScreenTexts(PauseMenuKeys);
}

void DrawGridCursor() {
    const int column = PageStep;
    // Rows 0 and 1 lie 72 apart at y 64 and 136. Row 2 sits in the lower window at y 256, where
    // the formula would give 208. These positions must match the icons in DrawGrid.
    const int y = PageCursor == 2 ? 256 : 72 * PageCursor + 64;
    DrawUiSprite(UiSpriteKind::BoxCorners, 80 * column + 80, y, AnimFrame);
}

void DrawStatusPanel() {
    char line[96];
    DrawWindowFrame(64, 352, 7, 4);
    DrawHeroinePortrait(PortraitPose::Whole, 320, 32, 0);
    DrawShadowTextLocalized(120, 364, "マイガミ　vav", "Rozador Maigami");
    std::snprintf(line, sizeof line, "体力　 HP 　%d/%d", static_cast<int>(PlayerHp), static_cast<int>(PlayerMaxHp));
    DrawShadowText(120, 392, line);
    std::snprintf(line, sizeof line, "修練　 LV 　%d", static_cast<int>(PlayerLevel));
    DrawShadowText(120, 420, line);
    std::snprintf(line, sizeof line, "経験　 EXP　%d", static_cast<int>(PlayerExp));
    DrawShadowText(120, 440, line);
    std::snprintf(line, sizeof line, "　　　 NEXT %d", static_cast<int>(NextLevelExperience(PlayerLevel)));
    DrawShadowText(120, 460, line);
    DrawFormattedText(120, 480, ColourCode(kPaleYellow), "所持金 ￥　 %d", static_cast<int>(Money));
    // A value other than 0 or 1 shows no difficulty line.
    if (HardMode == 1) {
        DrawShadowTextRedLocalized(104, 324, "難易度：ＨＡＲＤ", "Difficulty: HARD");
    } else if (HardMode == 0) {
        DrawShadowTextYellowLocalized(104, 324, "難易度：ＮＯＲＭＡＬ", "Difficulty: NORMAL");
    }
    DrawWindowFrame(100, 504, 4, 2);
    DrawUiSprite(81, 152, 516, 0);
    DrawUiSprite(80, 120, 524, 1);
    DrawNumberSmall(160, 524, SkillPoints, 0);
    DrawUiSprite(81, 152, 552, 2);
    DrawUiSprite(80, 120, 552, 2);
    DrawNumberSmall(160, 560, SkillFragments, 0);
}

void DrawNearbyEnemies() {
    DrawWindowFrame(400, 80, 10, 15);
    std::array<int, 10> slots{};
    // Just the first count entries of slots are filled by the call; the loop must not go past
    // them.
    const int count = CollectNearbyEnemySlots(slots);
    for (int n = 0; n < count; ++n) {
        const int slot = slots[n];
        GetEnemyData(EnemySlots.kind[slot], slot);
        // LookupResult is shared between lookups, so the name is taken right after GetEnemyData
        // and before the next lookup call.
        const char* name = LookupResult.text1;
        GetEnemyRaceName(EnemySlots.race[slot]);
        // Entries are 48 apart, so the tenth and last possible one has its icon at y 532.
        DrawUiSprite(UiSpriteKind::EnemyIcon, 420, 48 * n + 100, EnemySlots.race[slot]);
        DrawShadowText(500, 48 * n + 100, name);
        char line[48];
        std::snprintf(line, sizeof line, "HP:%d/%d", static_cast<int>(EnemySlots.hp[slot]),
                      static_cast<int>(EnemySlots.maxHp[slot]));
        DrawShadowText(500, 48 * n + 120, line);
    }
    if (count == 0) DrawText(420, 120, "タマ『何の気配もありませんねえ～", Rgb(255, 200, 225));
    DrawShadowTextYellowLocalized(420, 64, "決定キーで図鑑を開く", "[Z] key: Library");
}

// Callers set PageStep, PageCursor and other page state before this call, because UpdateMenus may
// run the new page later in the same frame. The cooldown keeps the key that opened the page from
// acting on it too.
void OpenSubPage(PageId page, std::int32_t cooldown) {
    ShowPage(page);
    SoundEffectRequest = kSoundDecide;
    InputCooldown = cooldown;
}

// A refused cell mostly returns without sound or cooldown, and UpdateTopPage relies on that to
// tell a refusal from an action. LeaveArea is different when leaving is not allowed: it shows a
// notice and sets a cooldown.
void DecideOnCell(Cell cell) {
    switch (cell) {
        case Cell::Item:
            if (ItemInUse >= 0) return;
            PageCursor = 0;
            OpenSubPage(PageId::ItemUse, kCooldownAction);
            return;
        case Cell::Skill:
            PageStep = 0;
            PageCursor = 0;
            // Copied before the page opens, so the backup holds the levels as they were before any
            // change made there.
            SkillLevelsBackup = SkillLevels;
            OpenSubPage(PageId::SkillPoints, kCooldownClose);
            return;
        case Cell::Deck:
            if (DeckEditWait != 0) return;
            PageStep = 0;
            PageCursor = 0;
            PageAuxA = 0;
            PageAuxB = 0;
            OpenSubPage(PageId::DeckView, kCooldownAction);
            return;
        case Cell::Equipment:
            PageStep = 0;
            PageCursor = 0;
            PageAuxA = 0;
            OpenSubPage(PageId::Equipment, kCooldownAction);
            return;
        case Cell::Library:
            PageStep = 0;
            PageCursor = 0;
            // The whole list is filled before the page opens. kind starts at 0 for each row, so a
            // row the lookup leaves alone is stored as 0 and not as the kind of the row before.
            for (int row = 0; row < kLibraryRows; ++row) {
                std::int32_t kind = 0;
                GetLibraryEnemyKind(row, kind);
                LibraryKinds[row] = kind;
            }
            OpenSubPage(PageId::EnemyLibrary, kCooldownAction);
            return;
        case Cell::LeaveArea:
            if (!CanLeaveAreaHere()) {
                SpawnHudNotice(HudNoticeId::NoEscape, 320.0f, 240.0f, 0);
                SoundEffectRequest = kSoundBack;
                InputCooldown = kCooldownClose;
                return;
            }
            // Leaving waits for a free moment: with a scene request pending, or an event running
            // or queued, the key does nothing, so an earlier request is not overwritten.
            if (!SceneRequestIs(SceneRequestKind::None) || EventState != 0 || QueuedEvent != 0) return;
            CloseMenu();
            RequestScene(SceneRequestKind::LeaveArea);
            SoundEffectRequest = kSoundDecide;
            InputCooldown = kCooldownAction;
            return;
        case Cell::Save:
            // The readouts overlay allows saving away from a save point, although the grid still
            // shows the cell as locked there.
            if (AtSavePoint() || DebugOverlayIs(DebugOverlay::Readouts)) OpenSaveLoadPage(PageNumber(PageId::Save));
            return;
        case Cell::Load:
            OpenSaveLoadPage(PageNumber(PageId::LoadFromPause));
            return;
        case Cell::Config:
            PageCursor = 0;
            OpenSubPage(PageId::Configuration, kCooldownAction);
            return;
        case Cell::None:
            return;
    }
}

void UpdateTopPage() {
    // Cancel is tested first, so it wins when both keys are pressed in one frame.
    if (ActionPressed(kActionCancel)) {
        CloseMenu();
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownClose;
        return;
    }
    if (ActionPressed(kActionDecide)) {
        DecideOnCell(CellUnderCursor());
        // After a page has opened, PageStep and PageCursor belong to it, so the cursor steps below
        // must not run. A refused decide leaves the cooldown at 0 and a direction can still move
        // the cursor.
        if (InputCooldown != 0) return;
    }
    // With a vertical and a horizontal direction held together, the row moves and the column
    // waits.
    if (StepPageCursorVertical(PageCursor, kGridSize)) return;
    StepGridColumn();
}

}  // namespace

bool AtSavePoint() { return MapPointFlags[kMapPointSaved] == 1; }

// Both conditions are needed: a save point, and an EscapeLock other than 2.
bool CanLeaveAreaHere() { return AtSavePoint() && EscapeLock != kEscapeLockNoLeaving; }

// Rounds up to whole seconds at 60 frames each: 60 frames give 59 / 60 + 1 = 1, and 61 give 60 /
// 60 + 1 = 2. Meant for counts from 1 on, since 0 would also give 1.
int DeckWaitSeconds(std::int32_t frames) { return (frames - 1) / 60 + 1; }

// Level 1 gives 16 - 10 = 6 and level 10 gives 1600 - 10 = 1590.
std::int32_t NextLevelExperience(std::int32_t level) { return level * level * 16 - 10; }

// No distance is measured: a slot counts when its kind is above 0. Slots are taken in rising order
// up to ten, and entries past the returned count are left untouched.
int CollectNearbyEnemySlots(std::array<int, 10>& slots) {
    int count = 0;
    for (int slot = 0; slot < static_cast<int>(EnemySlots.kind.size()) && count < 10; ++slot) {
        if (EnemySlots.kind[slot] > 0) slots[count++] = slot;
    }
    return count;
}

void DrawPauseMenuTop() {
    DrawGrid();
    DrawHints();
    DrawGridCursor();
    DrawStatusPanel();
    if (CellUnderCursor() == Cell::Library) DrawNearbyEnemies();

    // Handled after the drawing, so the top page is complete in the frame that leaves it. The
    // return makes jump win over wish when both are pressed.
    if (ActionPressed(kActionJump)) {
        ShowPage(PageId::MessageBacklog);
        PageCursor = 0;
        BacklogScroll = 0;
        SoundEffectRequest = kSoundOpenedFromPage;
        InputCooldown = kCooldownAction;
        return;
    }
    if (ActionPressed(kActionWish)) {
        ShowPage(PageId::PadManual);
        PageCursor = 0;
        BacklogScroll = 0;
        SoundEffectRequest = kSoundOpenedFromPage;
        InputCooldown = kCooldownAction;
        // Chosen here because UpdatePauseMenu runs next in the same frame and then finds the
        // picture page open.
        SetMenuPicture(LookupLanguageIsEnglish() ? PortraitId::PadGuideEnglish : PortraitId::PadGuideJapanese);
    }
}

void UpdatePauseMenu() {
    switch (CurrentPageId) {
        case PageNumber(PageId::PauseMenu):
            // The strip is drawn before UpdateTopPage can move the cursor, so it matches the cell
            // that DrawGridCursor has just marked.
            if (CellUnderCursor() == Cell::Item) DrawItemUseStrip();
            UpdateTopPage();
            return;
        case PageNumber(PageId::Equipment):
            UpdateEquipmentPage();
            return;
        case PageNumber(PageId::SkillPoints):
            UpdateSkillPointsPage();
            return;
        case PageNumber(PageId::Configuration):
            UpdateConfigurationPage();
            return;
        case PageNumber(PageId::PadManual):
            UpdatePicturePage();
            return;
        case PageNumber(PageId::ItemUse):
            // Just the strip is drawn here; UpdateMenus runs the page's own step afterwards.
            DrawItemUseStrip();
            return;
        case PageNumber(PageId::ItemShop):
            DrawShopStockStrip();
            return;
        case PageNumber(PageId::MissionChest):
            UpdateMissionChestPrompt();
            return;
        case PageNumber(PageId::Continue):
            UpdateContinuePage();
            return;
        case PageNumber(PageId::Pond):
            UpdatePondChoice();
            return;
        // Other pages of the range, such as the deck view, get their step from UpdateMenus, so
        // nothing is done for them here.
        default:
            return;
    }
}
