// The field-map page.
#include "story/field_map_page.h"

#include <algorithm>

#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/field_map_table.h"
#include "story/pages.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// Both cursor limits are multiples of this step, so a cursor that starts on a multiple of 4 lands
// exactly on 776 or 576.
constexpr std::int32_t kCursorStep = 4;
constexpr std::int32_t kCursorMaxX = 776;
constexpr std::int32_t kCursorMaxY = 576;
constexpr std::int32_t kChosenCooldown = 32;
constexpr std::int32_t kChosenControlLock = 32;

bool ValidSpot(int spot) { return spot >= 0 && spot < kFieldMapSpotCount; }

// The style doubles as the visibility flag: style 0 leaves the spot hidden from drawing and from
// hovering. A spot outside the arrays is ignored.
void ShowSpotAt(int spot, int style, int x, int y) {
    if (!ValidSpot(spot)) return;
    FieldMapSpots.mark[spot] = static_cast<std::uint8_t>(style);
    FieldMapSpots.x[spot] = x;
    FieldMapSpots.y[spot] = y;
}

// The style starts at 0 because GetFieldMapSpot leaves its outputs alone for a spot without a row;
// such a spot is stored with mark 0 and stays hidden.
void ShowMainSpot(int spot) {
    int style = 0, x = 0, y = 0;
    GetFieldMapSpot(spot, style, x, y);
    ShowSpotAt(spot, style, x, y);
}

// The scan does not stop at a match, so with duplicate rows the last would win; a spot without a
// row keeps its cleared mark.
void ShowShortSpot(int spot) {
    for (const FieldMapSpotPlaceRow& row : FieldMapShortSpots) {
        if (row.spot == spot) ShowSpotAt(spot, row.style, row.x, row.y);
    }
}

// Does no range check, unlike ShowSpotAt, so callers must pass a valid spot. The last call for a
// spot decides its badge.
void SetBadge(int spot, int badge) { FieldMapSpots.badge[spot] = static_cast<std::uint8_t>(badge); }

// The blocks are cumulative: rpg 60 also passes the tests for 20, 30 and 50. Later SetBadge calls
// override earlier ones, so their order matters. The debug overlay opens the rpg blocks early, but
// the badges inside still test the real progress.
void LayOutMainMap() {
    const bool dev = DebugOverlayIs(DebugOverlay::Readouts);
    ShowMainSpot(1);
    if (rpg >= 20 || dev) {
        ShowMainSpot(11);
        ShowMainSpot(8);
        if (rpg == 20) SetBadge(8, 1);
    }
    if (srpg[kDistrictSpot20] >= 5) ShowMainSpot(20);
    if (rpg >= 30 || dev) {
        ShowMainSpot(2);
        ShowMainSpot(15);
        if (rpg == 30) SetBadge(2, 1);
        // Both tests that give badge 2 come after the one for badge 1 and win over it. With rpg
        // 55, spot 2 gets badge 2 once the forest and school values have both reached 50.
        if (rpg >= 50 && rpg < 60 && srpg[kDistrictForest] >= 50 && srpg[kDistrictSchool] >= 50) SetBadge(2, 2);
        if (srpg[kDistrictBlue] >= 50 && rpg < 67) SetBadge(2, 2);
    }
    if (rpg >= 50 || dev) {
        ShowMainSpot(12);
        ShowMainSpot(9);
        ShowMainSpot(13);
        ShowMainSpot(3);
        if (rpg == 50) {
            SetBadge(12, 1);
            SetBadge(9, 1);
        }
        // Has to follow the rpg 50 block, because it takes back the badge set there: at rpg 50
        // with the forest value at 50, spot 12 gets badge 1 and then 0 in the same call.
        if (srpg[kDistrictForest] >= 50) SetBadge(12, 0);
        if (srpg[kDistrictSchool] >= 50) SetBadge(9, 0);
        if (srpg[kDistrictTraining] == 0) SetBadge(3, 1);
    }
    if (rpg >= 60 || dev) {
        ShowMainSpot(7);
        ShowMainSpot(10);
        // With rpg 60 and the blue value at 49, spots 7 and 10 carry badge 1. At 50 they lose it,
        // and the earlier test gives spot 2 badge 2 instead.
        if (rpg == 60 && srpg[kDistrictBlue] < 50) {
            SetBadge(7, 1);
            SetBadge(10, 1);
        }
        if (rpg == 67) SetBadge(10, 2);
        if (rpg >= 70 && rpg < 73) SetBadge(2, 2);
    }
    if (rpg >= 73 || dev) {
        ShowMainSpot(16);
        if (rpg == 73) SetBadge(16, 1);
        if (rpg >= 77 && rpg <= 79) SetBadge(16, 2);
    }
    if (rpg >= 75 || dev) {
        ShowMainSpot(5);
        if (rpg == 75) SetBadge(5, 1);
    }
    if (rpg >= 80 || dev) ShowMainSpot(17);
    if (srpg[kDistrictCastle] >= 15 || dev) ShowMainSpot(19);
}

// At progress 34 spots 14 and 6 show and 6 has the badge; at 35 the badge moves to spot 18, and
// from 55 it becomes badge 2. With the debug overlay at progress 10, spots 18 and 21 show without
// a badge.
void LayOutShortMap() {
    ShowShortSpot(14);
    ShowShortSpot(6);
    if (srpg[kDistrictShortEpisode] < 35) SetBadge(6, 1);
    if (srpg[kDistrictShortEpisode] >= 35 || DebugOverlayIs(DebugOverlay::Readouts)) {
        ShowShortSpot(18);
        ShowShortSpot(21);
        if (srpg[kDistrictShortEpisode] >= 35 && srpg[kDistrictShortEpisode] <= 54) SetBadge(18, 1);
        if (srpg[kDistrictShortEpisode] >= 55) SetBadge(18, 2);
    }
}

// The directions are handled one after the other, so opposite keys cancel out away from the edges.
// At y 0 with up and down held, up clamps to 0 and down then moves to 4.
void MoveCursor() {
    if (InputCooldown != 0) return;
    const bool up = DirectionHeldOnEither(DirectionCode::Up);
    const bool down = DirectionHeldOnEither(DirectionCode::Down);
    const bool left = DirectionHeldOnEither(DirectionCode::Left);
    const bool right = DirectionHeldOnEither(DirectionCode::Right);
    if (up) FieldMapCursor.y = std::max<std::int32_t>(FieldMapCursor.y - kCursorStep, 0);
    if (down) FieldMapCursor.y = std::min<std::int32_t>(FieldMapCursor.y + kCursorStep, kCursorMaxY);
    if (left) FieldMapCursor.x = std::max<std::int32_t>(FieldMapCursor.x - kCursorStep, 0);
    if (right) FieldMapCursor.x = std::min<std::int32_t>(FieldMapCursor.x + kCursorStep, kCursorMaxX);
}

void DrawMarkers() {
    const std::int32_t phase = static_cast<std::int32_t>(FramePhase);
    for (int spot = 0; spot < kFieldMapSpotCount; ++spot) {
        const int mark = FieldMapSpots.mark[spot];
        if (mark == 0) continue;
        const int x = FieldMapSpots.x[spot];
        const int y = FieldMapSpots.y[spot];
        // Marker styles start at 1 and icons at 0, hence mark - 1; mark 0 was skipped above and
        // cannot yield -1 here.
        DrawGaugeIcon(mark - 1, x, y, phase);
        // The special marks are drawn by their value alone (the row is not read for them).
        if (spot == 13) DrawGaugeIcon(0, x - 8, y - 16 + AnimFrame, kGaugeMarkSpot13);
        if (FieldMapSpots.badge[spot] == 1) DrawGaugeIcon(0, x - 8, y - 16 + AnimFrame, kGaugeMarkBadge1);
        if (FieldMapSpots.badge[spot] == 2) DrawGaugeIcon(0, x - 8, y - 16 + AnimFrame, kGaugeMarkBadge2);
    }
}

// Takes the first matching row and returns false with nothing changed when the spot has no
// destination, so a visible spot may still lead nowhere.
bool EnterSpot(int spot) {
    for (const FieldMapDestinationRow& row : FieldMapDestinations) {
        if (row.spot != spot) continue;
        lmap = row.area;
        smap = row.room;
        SetArrival(ArrivalKind::AtPoint);
        ArrivalRecord.facing = row.facing;
        ArrivalRecord.x = row.x;
        ArrivalRecord.y = row.y;
        ArrivalRecord.z = row.z;
        PageOpen = 0;
        ShowPage(PageId::PauseMenu);
        SoundEffectRequest = kSoundDecide;
        InputCooldown = kChosenCooldown;
        PlayerControlLock = kChosenControlLock;
        RequestScene(SceneRequestKind::ChangeRoom);
        StartTransition(TransitionKind::Curtain);
        TransitionCounter = 16;
        return true;
    }
    return false;
}

// The lookup reports through the shared ScratchInt, which has to be read before another lookup can
// overwrite it; 1 means the cursor is on the spot. The loop goes on after a choice, and the
// arrival test keeps an overlapping second spot from replacing the destination just written.
void HoverAndChoose() {
    for (int spot = 0; spot < kFieldMapSpotCount; ++spot) {
        if (FieldMapSpots.mark[spot] == 0) continue;
        LookupFieldMapSpotInfo(FieldMapSpots.x[spot], FieldMapSpots.y[spot], spot, 0);
        if (ScratchInt != 1) continue;
        // The window goes to the side away from the spot: y 300 puts it at the top (16), y 100 at
        // the bottom (504).
        const int windowY = FieldMapSpots.y[spot] >= 128 ? 16 : 504;
        DrawMessageWindow(1, windowY);
        if (LookupLanguageIsEnglish()) DrawShadowText(400, windowY + 8, LocationTextSlots[kLocationNameEnglish]);
        DrawShadowText(112, windowY + 8, LocationTextSlots[kLocationName]);
        DrawShadowText(112, windowY + 32, LocationTextSlots[kLocationDescription]);
        if (PageDecidePressed() && ArrivalIs(ArrivalKind::None)) EnterSpot(spot);
    }
}

void DrawMapCursor() {
    // Turns frames 0, 1, 2, 3 into 0, 1, 2, 1, so the cursor image swings back instead of jumping
    // from 2 to 0.
    const int f = AnimFrame == 3 ? 1 : AnimFrame;
    const int x = FieldMapCursor.x;
    const int y = FieldMapCursor.y;
    DrawImageRegion(x + 32, y - 32 + f, 16 * f, 48, 16, 16, CursorImage, 1);
    DrawImageRegion(x - 4, y - 48, 32 * f, 0, 32, 48, CursorImage, 1);
    DrawUiSprite(UiSpriteKind::ScrollDown, x, y, AnimFrame);
}

}  // namespace

void GetFieldMapSpot(int spot, int& pageCode, int& x, int& y) {
    for (const FieldMapSpotPlaceRow& row : FieldMapMainSpots) {
        if (row.spot != spot) continue;
        pageCode = row.style;
        x = row.x;
        y = row.y;
        return;
    }
}

// The positions are not cleared, which is enough because readers skip a spot whose mark is 0. A
// variant other than 1 gets the main map.
void LayOutFieldMapSpots() {
    FieldMapSpots.mark = {};
    FieldMapSpots.badge = {};
    if (FieldMapVariant == 1) LayOutShortMap();
    else LayOutMainMap();
}

void UpdateFieldMapPage() {
    const int c = TransitionCounter;
    if (TransitionType != 0 && c != 0) {
        DrawImageStretched(-40 * c, -30 * c, 640 + 80 * c, 480 + 60 * c, BackgroundImage, 1);
    } else {
        DrawImage(0, 0, BackgroundImage, 1);
    }
    MoveCursor();
    LayOutFieldMapSpots();
    // During a transition the markers, the hover test and the cursor are left out, so no spot can
    // be chosen then, although the cursor position still follows the keys.
    if (TransitionType != 0) return;
    DrawMarkers();
    HoverAndChoose();
    DrawMapCursor();
}
