// The page driver and the input checks every page shares.
#include "core/cameras.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/line_effects.h"
#include "devtools/map_editor.h"
#include "platform/kit.h"
#include "story/deck_pages.h"
#include "story/enemy_library_page.h"
#include "story/field_map_page.h"
#include "story/item_pages.h"
#include "story/pad_assignment_page.h"
#include "story/pages.h"
#include "story/pause_menu.h"
#include "story/save_load_pages.h"
#include "story/shop_pages.h"
#include "story/title_pages.h"

namespace {

constexpr int kGroundLineColour = 4;
constexpr float kGroundLineHeight = 2.0f;
constexpr float kPerspectiveFov = 1.0472f;

bool PageIn(int first, int last) { return CurrentPageId >= first && CurrentPageId <= last; }
bool PageIs(int page) { return CurrentPageId == page; }

void DrawGroundSquare(float half) {
    const float y = kGroundLineHeight;
    DrawColoredLine3D(kGroundLineColour, -half, y, -half, half, y, -half);
    DrawColoredLine3D(kGroundLineColour, half, y, -half, half, y, half);
    DrawColoredLine3D(kGroundLineColour, half, y, half, -half, y, half);
    DrawColoredLine3D(kGroundLineColour, -half, y, half, -half, y, -half);
}

// The editor's ground lines: two squares and the two axes.
void DrawEditorGroundLines() {
    DrawGroundSquare(10000.0f);
    DrawGroundSquare(20000.0f);
    DrawColoredLine3D(kGroundLineColour, 0.0f, kGroundLineHeight, 20000.0f, 0.0f, kGroundLineHeight, -20000.0f);
    DrawColoredLine3D(kGroundLineColour, -20000.0f, kGroundLineHeight, 0.0f, 20000.0f, kGroundLineHeight, 0.0f);
}

// Page 23, the shop counter, has nothing to show: it closes at once so that play goes on
// instead of standing still under a page that nothing draws and nothing closes.
void CloseShopCounterPage() {
    PageOpen = 0;
    CurrentPageId = kPagePauseMenu;
    PageStep = 0;
    PageCursor = 0;
}

}  // namespace

bool PageDecidePressed() { return InputCooldown == 0 && InputCodes[2] == kButtonDecide; }
bool PageCancelPressed() { return InputCooldown == 0 && InputCodes[2] == kButtonCancel; }

bool StepPageCursorVertical(std::int8_t& cursor, int rows, std::int32_t cooldown) {
    if (InputCooldown != 0 || rows <= 0) return false;
    int step = 0;
    if (InputCodes[1] == 8) {
        step = -1;
    } else if (InputCodes[1] == 2) {
        step = 1;
    } else {
        return false;
    }
    int row = cursor >= 0 && cursor < rows ? cursor : 0;
    row += step;
    if (row < 0) row = rows - 1;
    if (row >= rows) row = 0;
    cursor = static_cast<std::int8_t>(row);
    InputCooldown = cooldown;
    SoundEffectRequest = kSoundBack;
    return true;
}

// Each test looks at CurrentPageId as the steps before it left it, so a page that opens a page
// tested later lets that page draw in the same frame (its input held off by the cooldown).
void UpdateMenus() {
    if (PageIn(kPageEditorFirst, kPageEditorLast)) DrawEditorGroundLines();
    if (PageIs(kPagePauseMenu)) {
        if (DebugOverlayMode == 1) {
            SetCameraPerspective(kPerspectiveFov);
            SetFogEnabled(1);
            UpdateCamera();
        }
        DrawPauseMenuTop();
    }
    if (PageIn(0, 39)) UpdatePauseMenu();
    if (PageIs(kPageShopCounter)) CloseShopCounterPage();
    if (PageIs(kPageItemUse)) UpdateItemUsePage();
    if (PageIs(kPageCardShop) || PageIs(kPageItemShop) || PageIs(kPageEquipmentShop)) DrawShopFrame();
    if (PageIs(kPageItemShop)) UpdateItemShopPage();
    if (PageIs(kPageDeckView) || PageIs(kPageCardChoice) || PageIs(kPageCardShop)) UpdateDeckAndCardPages();
    if (PageIs(kPageEquipmentShop)) UpdateEquipmentShopPage();
    if (PageIn(kPageEditorFirst, kPageEditorLast)) UpdateMapEditor();
    if (PageIs(kPageEnemyLibrary)) UpdateEnemyLibraryPage();
    if (CurrentPageId >= kPageTitle) DrawImage(0, 0, BackgroundImage, 0);
    if (PageIs(kPageSave) || PageIs(kPageLoadFromPause) || PageIs(kPageLoadFromTitle)) UpdateSaveLoadPages();
    if (PageIs(kPagePadAssignment)) UpdatePadAssignmentPage();
    if (PageIs(kPageNewGame)) UpdateNewGamePage();
    if (PageIs(kPageTitle)) UpdateTitlePage();
    if (PageIs(kPageScreenMode)) UpdateScreenModePage();
    if (PageIs(kPageFieldMap)) UpdateFieldMapPage();
}
