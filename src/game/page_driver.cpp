// The page driver.
#include "game/page_driver.h"

#include "core/cameras.h"
#include "core/frame_state.h"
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
    ShowPage(PageId::PauseMenu);
    PageStep = 0;
    PageCursor = 0;
}

}  // namespace

// Each test looks at CurrentPageId as the steps before it left it, so a page that opens a page
// tested later lets that page draw in the same frame (its input held off by the cooldown).
void UpdateMenus() {
    if (PageIn(PageId::EditorModeSelect, PageId::EditorLast)) DrawEditorGroundLines();
    if (PageIs(PageId::PauseMenu)) {
        if (DebugOverlayIs(DebugOverlay::Readouts)) {
            SetCameraPerspective(kPerspectiveFov);
            SetFogEnabled(1);
            UpdateCamera();
        }
        DrawPauseMenuTop();
    }
    if (CurrentPageId >= 0 && CurrentPageId < PageNumber(PageId::EditorModeSelect)) UpdatePauseMenu();
    if (PageIs(PageId::ShopCounter)) CloseShopCounterPage();
    if (PageIs(PageId::ItemUse)) UpdateItemUsePage();
    if (PageIs(PageId::CardShop) || PageIs(PageId::ItemShop) || PageIs(PageId::EquipmentShop)) DrawShopFrame();
    if (PageIs(PageId::ItemShop)) UpdateItemShopPage();
    if (PageIs(PageId::DeckView) || PageIs(PageId::CardChoice) || PageIs(PageId::CardShop)) UpdateDeckAndCardPages();
    if (PageIs(PageId::EquipmentShop)) UpdateEquipmentShopPage();
    if (PageIn(PageId::EditorModeSelect, PageId::EditorLast)) UpdateMapEditor();
    if (PageIs(PageId::EnemyLibrary)) UpdateEnemyLibraryPage();
    if (CurrentPageId >= PageNumber(PageId::Title)) DrawImage(0, 0, BackgroundImage, 0);
    if (PageIs(PageId::Save) || PageIs(PageId::LoadFromPause) || PageIs(PageId::LoadFromTitle)) UpdateSaveLoadPages();
    if (PageIs(PageId::PadAssignment)) UpdatePadAssignmentPage();
    if (PageIs(PageId::NewGame)) UpdateNewGamePage();
    if (PageIs(PageId::Title)) UpdateTitlePage();
    if (PageIs(PageId::ScreenMode)) UpdateScreenModePage();
    if (PageIs(PageId::FieldMap)) UpdateFieldMapPage();
}
