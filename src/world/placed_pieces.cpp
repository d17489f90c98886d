// The placed-piece pass: distance and view culling, facing, and the prop row's frames.
#include "world/placed_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/frame_state.h"
#include "core/line_effects.h"
#include "core/maths.h"
#include "devtools/editor_state.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "platform/kit_model.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/scenery_models.h"

namespace {

// Draws the room's placed pieces in one walk over the slots per pass. A slot's kind is turned into
// a prop table and row, its distance and visibility mode decide whether it is in view, and the
// editor page and then the shadow pass can override that answer. A piece that survives is posed
// and drawn through the model of its prop set. That model is shared, so rotation, position and
// opacity carry over from one piece to the next.
constexpr float kPi = 3.14159265358979f;
constexpr float kNearSteps = 30.0f;         // scaled distance of 7500 units
constexpr float kShadowReach = 16000.0f;    // shadow pass, per axis from the heroine
constexpr float kOneSidedMargin = 500.0f;
constexpr float kOutlineHalf = 500.0f;

// Tests depth alone: a point between the near and far planes passes even when it lies beside the
// screen.
bool InDepth(Vec3 p) {
    const float z = WorldToScreen(p).z;
    return z > 0.0f && z < 1.0f;
}

int PropModelOf(int table) {
    switch (table) {
    case 0: return AreaModelHandles.propSetA;
    case 1: return AreaModelHandles.propSetB;
    default: return AreaModelHandles.propSetC;
    }
}

bool OnPlacementPage() { return PageOpen > 0 && PageIn(PageId::EditorModeSelect, PageId::EditorPieces); }
bool OnEditorPage() { return PageIn(PageId::EditorModeSelect, PageId::EditorLast); }

void DrawOutline(int slot) {
    const float x = PlacedPieces.x[slot];
    const float y = PlacedPieces.y[slot] + 1.0f;
    const float z = PlacedPieces.z[slot];
    const bool selected = PageIs(PageId::EditorPieces) && EditorSelectedPiece == slot && FramePhase > 30.0f;
    const int colour = selected ? 2 : 3;
    const float x0 = x - kOutlineHalf, x1 = x + kOutlineHalf;
    const float z0 = z - kOutlineHalf, z1 = z + kOutlineHalf;
    DrawColoredLine3D(colour, x0, y, z0, x1, y, z0);
    DrawColoredLine3D(colour, x1, y, z0, x1, y, z1);
    DrawColoredLine3D(colour, x1, y, z1, x0, y, z1);
    DrawColoredLine3D(colour, x0, y, z1, x0, y, z0);
    const float top = y + 5000.0f;
    DrawColoredLine3D(colour, x0, y, z0, x0, top, z0);
    DrawColoredLine3D(colour, x1, y, z0, x1, top, z0);
    DrawColoredLine3D(colour, x0, y, z1, x0, top, z1);
    DrawColoredLine3D(colour, x1, y, z1, x1, top, z1);
}

// Visible by the view test (modes 0 and -10) or the one-sided tests; false for other modes.
bool PassesViewTest(int slot, float d, float cullSize) {
    const float x = PlacedPieces.x[slot];
    const float y = PlacedPieces.y[slot];
    const float z = PlacedPieces.z[slot];
    const int mode = PlacedPieces.visibilityMode[slot];
    switch (mode) {
    case 0:
    case -10: {
        // A near piece of cull size 2000 or more is visible outright, since the depth test below
        // can only add to the answer. From 30 steps on, the centre decides for every size. A near,
        // smaller piece passes if one of four corners, cullSize away on x and z, is in depth.
        bool visible = cullSize >= 2000.0f && d < kNearSteps;
        if (d >= kNearSteps || visible) {
            if (InDepth(Vec3{x, y, z})) visible = true;
        } else {
            const float c = cullSize;
            visible = InDepth(Vec3{x - c, y, z - c}) || InDepth(Vec3{x + c, y, z - c}) ||
                      InDepth(Vec3{x - c, y, z + c}) || InDepth(Vec3{x + c, y, z + c});
        }
        return visible;
    }
    case 2:
    // The margin hides the piece until the eye is more than 500 units past it: at z = 1000, mode 2
    // needs an eye z below 500 and mode 8 one above 1500. The negative modes use the same tests.
    case -2: return z - kOneSidedMargin > PieceCullEye.z;
    case 8:
    case -8: return z + kOneSidedMargin < PieceCullEye.z;
    case 4:
    case -4: return x - kOneSidedMargin > PieceCullEye.x;
    case 6:
    case -6: return x + kOneSidedMargin < PieceCullEye.x;
    default: return false;
    }
}

void TurnByFacing(int model, int facing) {
    switch (facing) {
    case DirectionNumber(DirectionCode::Down): SetModelRotation(model, Vec3{0.0f, 0.0f, 0.0f}); break;
    case 0:
    case DirectionNumber(DirectionCode::Up): SetModelRotation(model, Vec3{0.0f, kPi, 0.0f}); break;
    case DirectionNumber(DirectionCode::Left): SetModelRotation(model, Vec3{0.0f, kPi / 2.0f, 0.0f}); break;
    case DirectionNumber(DirectionCode::Right): SetModelRotation(model, Vec3{0.0f, 3.0f * kPi / 2.0f, 0.0f}); break;
    default:
        if (facing >= 10) {
            // Facings that are no direction code count as degrees, negated: 90 gives -pi/2, the
            // same heading as the 3pi/2 of Right.
            SetModelRotation(model, Vec3{0.0f, -static_cast<float>(facing) * kPi / 180.0f, 0.0f});
        }
        break;  // any other value keeps the turn of the previous draw
    }
}

void DrawPiece(int slot, int table, int row, float d, int spinCode) {
    const int model = PropModelOf(table);
    TurnByFacing(model, PlacedPieces.facing[slot]);
    // Comes after the facing so that it replaces it: 6 degrees per phase unit, so 90 at phase 15.
    if (spinCode == 10) SetModelRotation(model, Vec3{0.0f, FramePhase * 6.0f * kPi / 180.0f, 0.0f});
    const bool seeThrough = PlacedPieces.visibilityMode[slot] < 0 && DebugOverlayIs(DebugOverlay::Readouts);
    if (seeThrough) SetModelOpacity(model, 0.5f);
    SetModelPosition(model, Vec3{PlacedPieces.x[slot], PlacedPieces.y[slot], PlacedPieces.z[slot]});
    const PropFrameMaskRow& mask = PropFrameMasks[table][row];
    const bool near = d < kNearSteps;
    for (int n = 0; n < kPropFrameDigits; ++n) {
        // Digit 1 draws the frame at any distance, 2 only below 30 steps, 3 only from 30 on; other
        // digits leave it out.
        const int digit = mask[n];
        if (digit == 1 || (digit == 2 && near) || (digit == 3 && !near)) DrawModelFrame(model, n);
    }
    // Puts the shared model back to full opacity, or later pieces of the set would be half
    // transparent too.
    if (seeThrough) SetModelOpacity(model, 1.0f);
}

}  // namespace

bool PropRowOfPieceKind(int kind, int& table, int& row) {
    if (kind < 1 || kind > 60) return false;
    table = (kind - 1) / 20;
    row = kind - 20 * table;
    return true;
}

void DrawPlacedPieces(int pass) {
    // Slots 0 through the count are examined; the count never reaches past the arrays.
    const int last = std::min(PlacedPieces.count, kPlacedPieceArraySize - 1);
    for (int slot = 0; slot <= last; ++slot) {
        int table = 0, row = 0;
        if (PlacedPieces.kind[slot] <= 0 || !PropRowOfPieceKind(PlacedPieces.kind[slot], table, row)) {
            continue;
        }
        const float x = PlacedPieces.x[slot];
        const float y = PlacedPieces.y[slot];
        const float z = PlacedPieces.z[slot];
        float d = 0.0f;
        Distance3DScaled(PieceCullCentre.x, PieceCullCentre.y, PieceCullCentre.z, x, y, z, d);

        const PropRowInfoTable& info = PropRowInfo[table];
        const float cullSize = info.cullSize[row];
        const int spinCode = static_cast<int>(info.shapeCode[row]);
        float limit = 160.0f;
        if (cullSize == 2001.0f) limit = 1990.0f;
        // Set last, so the editor pages win over both: cull size 2001 drops from 1990 to 990
        // there.
        if (OnEditorPage()) limit = 990.0f;

        bool visible = PassesViewTest(slot, d, cullSize);
        if (OnPlacementPage()) {
            visible = true;
            if (pass == 0) DrawOutline(slot);
        }
        if (pass == 1) {
            // Runs after the editor override, so pass 1 still drops pieces on those pages. The
            // reach is a square: 15000 off on both axes passes, though the straight distance is
            // about 21200.
            if (std::fabs(x - PlayerFramePosition.x) > kShadowReach ||
                std::fabs(z - PlayerFramePosition.z) > kShadowReach ||
                PlacedPieces.noShadow[slot] == -1) {
                visible = false;
            }
        }
        if (visible && d < limit) DrawPiece(slot, table, row, d, spinCode);
    }
}
