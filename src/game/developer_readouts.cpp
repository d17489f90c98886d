// Developer read-outs of overlay mode 1.
#include "game/developer_readouts.h"

#include <cstdint>

#include "core/colours.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/settings_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/terrain_queries.h"

namespace {

// Prints live game state as text at fixed screen positions, in two independent sets. The grid set
// asks for the map tile under the heroine and shows the answer together with the camera direction
// and wheel counts. The other set prints room, movement, player and camera values and finishes
// with the pad read-out. Both return before drawing anything unless their mode and page conditions
// hold, and both read shared globals directly, so they show the values of the moment they are
// called.
constexpr double kPi = 3.14159265358979323846;

std::uint32_t Rgb(int r, int g, int b) { return GetColorCode(r, g, b); }

// The edge code of a block cell; 0 for a cell outside the block grid.
std::int32_t BlockEdgeAt(std::int32_t row, std::int32_t column) {
    // One stride bounds both indexes, as the grid is square. The check keeps a query from outside
    // the map from reading beyond the array.
    if (row < 0 || row >= kBlockGridStride || column < 0 || column >= kBlockGridStride) return 0;
    return BlockGridEdge[row][column];
}

}  // namespace

void DrawDeveloperGridReadout() {
    if (!IsDeveloperMode() || !EditorTileMapRoom() || !DebugOverlayIs(DebugOverlay::Readouts) || PageOpen != 0) {
        return;
    }
    // The query leaves its answer in the globals ScratchInt and GridQueryCell, so both are copied
    // at once, before another call can overwrite them.
    GetEditorMapTile(PlayerRecord.position.x, PlayerRecord.position.z);
    const std::int32_t tile = ScratchInt;
    const GridCellData cell = GridQueryCell;
    const std::uint32_t white = ColourCode(kWhite);
    DrawFormattedText(320, 560, white, "向き:ahhb 壁:%d 床:%d,x:%d z:%d", BlockEdgeAt(cell.x, cell.z), tile,
                      cell.x, cell.z);
    // The eye-to-target offset is multiplied by 10 before it becomes a whole number, which keeps
    // one decimal: 1.5 shows as 15.
    DrawFormattedText(320, 530, white, "カメラ:x:%d z:%d", TruncToInt((CameraTarget.x - CameraPosition.x) * 10.0),
                      TruncToInt((CameraTarget.z - CameraPosition.z) * 10.0));
    // Reading the wheel counts resets them.
    const int wheel = GetMouseWheelDelta(1);
    const int hwheel = GetMouseHWheelDelta(1);
    DrawFormattedText(320, 500, white, "マウス:x:%f z:%f", static_cast<double>(wheel), static_cast<double>(hwheel));
}

void DrawDeveloperReadouts() {
    if (!IsDeveloperMode() || !DebugOverlayIs(DebugOverlay::Readouts) || EventState != 0 || PageOpen != 0) {
        return;
    }
    const std::uint32_t white = ColourCode(kWhite);
    const std::uint32_t grey = ColourCode(kLightGrey);
    const std::uint32_t pink = ColourCode(kPink);
    const std::uint32_t green = Rgb(200, 255, 200);

    DrawFormattedText(600, 20, white, "lmap:%d smap:%d", lmap, smap);
    const auto& t = kCharacterTestBytes;
    // The bytes are signed and widen to int, so those above 0x7F print as negative numbers: 0x89
    // shows as -119.
    DrawFormattedText(0, 200, white, "文字テスト◆%d　%d◆%d　%d◆%d　%d◆%d　%d", t[0], t[1], t[2], t[3], t[4], t[5], t[6],
                      t[7]);
    DrawFormattedText(0, 224, white, "アナログパッド apadx:　%d apady:%d apadq:　%d ", TruncToInt(MoveInput.x),
                      TruncToInt(MoveInput.y), TruncToInt(MoveInput.heading));
    DrawFormattedText(600, 260, white, "ahhb:　%d demotim:%d", ahhb, DemoState.demotim);
    DrawFormattedText(600, 280, white, "TargetAngle:%f", static_cast<double>(TargetAngle));
    // Degrees to radians: a heading of 90 prints as 1.570796.
    DrawFormattedText(600, 300, white, "ahhbf角度  :%f", PlayerTurnHeading / 180.0 * kPi);

    const PlayerRecordData& p = PlayerRecord;
    DrawFormattedText(0, 400, grey, "状態:%d RPG:%d jump:%f mesh:%d 材質数:%d", p.pl_State, rpg,
                      static_cast<double>(p.verticalSpeed), PlayerMeshIndex, p.materialCount);
    // The place shown is whatever was last stored in PositionScratch, not PlayerRecord.position;
    // one copy feeds both lines below.
    const Vec3 at = PositionScratch;
    // Cells are 250 units wide (1 / 0.004), and the offset is applied after truncation. At x 0 and
    // z 0 this gives 160 - 120 = 40 and -160 + 199 = 39. The z cell falls as z grows: z 250 gives
    // 38.
    DrawFormattedText(0, 516, grey, "atx:%d atz:%d ", TruncToInt((at.x + 40000.0f) * 0.004) - 120,
                      TruncToInt(-(at.z + 40000.0f) * 0.004) + 199);
    DrawFormattedText(0, 416, grey, "x:%f z:%f 高さ:%f", static_cast<double>(at.x), static_cast<double>(at.z),
                      static_cast<double>(at.y));

    // The current zone's camera; a zone number outside the four zones shows zone 0.
    const int zone = (CameraZones.cs >= 0 && CameraZones.cs < 4) ? CameraZones.cs : 0;
    // cs is printed as it is, not as the replaced zone, so a number outside 0 to 3 can still be
    // seen here.
    DrawFormattedText(0, 320, pink, "ccx:%f ccy:%f ccz:%f ccp:%d cs:%d", static_cast<double>(CameraZones.ccx[zone]),
                      static_cast<double>(CameraZones.ccy[zone]), static_cast<double>(CameraZones.ccz[zone]),
                      CameraZones.ccp, CameraZones.cs);
    DrawFormattedText(0, 340, pink, "crx:%f cry:%f crz:%f", static_cast<double>(CameraZones.crx[zone]),
                      static_cast<double>(CameraZones.cry[zone]), static_cast<double>(CameraZones.crz[zone]));
    DrawFormattedText(0, 300, green, "向きx:%f 向きz:%f", static_cast<double>(p.facing.x), static_cast<double>(p.facing.z));
    DrawFormattedText(0, 360, grey, "keyx:%f keyy:%f keyz:%f", static_cast<double>(keyx), static_cast<double>(keyy),
                      static_cast<double>(keyz));
    const Vec3 corner = GetModelMeshBoundsCorner(p.model, 0);
    DrawFormattedText(200, 480, grey, "メッシュx:%f y:%f z:%f", static_cast<double>(corner.x),
                      static_cast<double>(corner.y), static_cast<double>(corner.z));
    // The dark copy, two pixels right and down, must be drawn before the pink one to act as its
    // shadow.
    DrawFormattedText(22, 502, Rgb(50, 50, 50), "pl_State:%d sub:%d pltime:%d", p.pl_State, p.sub, pltime);
    DrawFormattedText(20, 500, pink, "pl_State:%d sub %d pltime:%d", p.pl_State, p.sub, pltime);

    DrawPadReadout();
}
