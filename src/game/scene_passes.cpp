// The scene passes of the frame drawing and the bookkeeping steps beside them.
#include "game/scene_passes.h"

#include <algorithm>
#include <cmath>

#include "combat/combat_state.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/line_effects.h"
#include "core/maths.h"
#include "devtools/debug_pages.h"
#include "devtools/editor_state.h"
#include "game/page_driver.h"
#include "game/particle_drawing.h"
#include "game/scene_passes_table.h"
#include "heroine/player_model.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/message_window.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/grid_kinds.h"
#include "world/height_grids.h"
#include "world/placed_pieces.h"
#include "world/room_data.h"
#include "world/room_ids.h"
#include "world/scenery_models.h"

namespace {

// Draws the layers of the 3D scene and runs the steps beside them, from counters and battle clock
// to traps and page dispatch. The passes meet in shared globals: PublishHeroinePosition sets the
// position that the shadow area, far view, camera zones and traps read, and AdvanceFrameCounters
// moves the FramePhase that times blinking and volleys. The shadow pass has to fill the shadow map
// before the stage pass uses it, and the far view belongs before the stage because it writes no
// depth. Fog, depth writing and shadow use are put back after use, since they would otherwise leak
// into later draws.
constexpr float kDegreesPerRadian = 57.29578f;

// A projected depth between 0 and 1 lies between the near and far planes. The screen x and y are
// not tested, so a point off to the side still passes.
bool InFront(Vec3 world) {
    const float depth = WorldToScreen(world).z;
    return depth > 0.0f && depth < 1.0f;
}

// The distance comes back through the last argument in the helper's scaled unit, so limits such as
// 25, 40 and 160 in this file are not world units.
float ScaledDistanceFromEye(float x, float y, float z) {
    float d = 0.0f;
    Distance3DScaled(CameraPosition.x, CameraPosition.y, CameraPosition.z, x, y, z, d);
    return d;
}

bool Skipped() { return FrameSkip.skipFlag != 0; }

// Callers test the four face rows one by one, so a single code may select several faces of a cell.
bool HasCode(const BlockFaceRow& row, std::int32_t code) {
    return std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end();
}

// A frame number of 0 or less means the room has none. It has to be hidden before DrawModel, which
// would draw it with the rest of the stage.
void HideGradeFrame(int stage) {
    if (RoomModelFrames.gradeFrame > 0) SetModelFrameVisible(stage, RoomModelFrames.gradeFrame, 0);
}

void DrawTopRectangle(int colour, float x1, float z1, float x2, float z2, float y) {
    DrawColoredLine3D(colour, x1, y, z1, x1, y, z2);
    DrawColoredLine3D(colour, x2, y, z1, x2, y, z2);
    DrawColoredLine3D(colour, x1, y, z1, x2, y, z1);
    DrawColoredLine3D(colour, x1, y, z2, x2, y, z2);
}

void DrawTriangleOutline(int colour, float y, float ax, float az, float bx, float bz, float cx, float cz) {
    DrawColoredLine3D(colour, ax, y, az, bx, y, bz);
    DrawColoredLine3D(colour, bx, y, bz, cx, y, cz);
    DrawColoredLine3D(colour, cx, y, cz, ax, y, az);
}

}  // namespace

// ---------------------------------------------------------------------------
// Counters.
// ---------------------------------------------------------------------------
void AdvanceFrameCounters() {
    // Stands before the pause test, so a transition clears the skip flag even while the game is
    // paused.
    if (TransitionType > 0 || MapPointFlags[0] == 1) FrameSkip.skipFlag = 0;
    if (PauseFlag != 0) return;
    FramePhase += 1.0f;
    // Steps of 1.0 stay exact in a float, so a test for equality such as the one in RunTrapVolleys
    // hits once in 60 unpaused frames.
    if (FramePhase > 59.0f) FramePhase = 0.0f;
    AnimSubCounter = static_cast<std::int8_t>(AnimSubCounter + 1);
    // The sub-counter takes the values 0 to 5, so AnimFrame moves every sixth call and its cycle
    // of 0 to 3 lasts 24 calls.
    if (AnimSubCounter > 5) {
        AnimSubCounter = 0;
        AnimFrame = AnimFrame >= 3 ? 0 : AnimFrame + 1;
    }
    // Counts toward 0 from either side and rests there, so the sign can carry a meaning while the
    // timer runs.
    if (EntryLockTimer > 0) {
        EntryLockTimer -= 1;
    } else if (EntryLockTimer < 0) {
        EntryLockTimer += 1;
    }
}

void RunBattleTimer() {
    if (PauseFlag != 0 || PageOpen != 0 || EventState != 0 || BattleTimerRun != 1) return;
    bool present = false;
    for (int slot = 0; slot <= 7; ++slot) {
        // An enemy with exactly 0 HP still counts as present; the clock stands still once each of
        // slots 0 to 7 is empty or below 0.
        if (EnemySlots.kind[slot] >= 1 && EnemySlots.hp[slot] >= 0) present = true;
    }
    if (!present) return;
    BattleTimer.frames = static_cast<std::int8_t>(BattleTimer.frames + 1);
    // Sixty counted frames make a second. At 999 the seconds stay put while the frame part keeps
    // cycling.
    if (BattleTimer.frames >= 60) {
        BattleTimer.frames = 0;
        if (BattleTimer.seconds < 999) BattleTimer.seconds += 1;
    }
}

// ---------------------------------------------------------------------------
// Clip range and lamps.
// ---------------------------------------------------------------------------
void SetClipRangeAndLamps() {
    // The usual clip range; DrawFarView returns to these same numbers after widening it, so the
    // two places must be changed together.
    SetCameraNearFar(50.0f, 60000.0f);
    if (FogPresetIs(FogPresetId::Dusk) && !DebugOverlayOn()) {
        const int lamp = AreaModelHandles.largeObject;
        SetModelRotation(lamp, Vec3{0.0f, 0.0f, 0.0f});
        for (int row = 30; row <= 99; ++row) {
            for (int column = 30; column <= 99; ++column) {
                if (TileKindGrid[row][column] != 'o') continue;
                // Cells are 500 wide, with rows along x and columns toward negative z. Row 60,
                // column 60 gives x 250 and z -250.
                const Vec3 p{row * 500.0f - 29750.0f, 0.0f, 29750.0f - column * 500.0f};
                if (!InFront(p)) continue;
                SetModelPosition(lamp, p);
                // The choice between mesh 16 nearby and mesh 17 beyond a scaled distance of 25 is
                // made for each lamp.
                DrawModelMesh(lamp, ScaledDistanceFromEye(p.x, p.y, p.z) <= 25.0f ? 16 : 17);
            }
        }
    }
    // 1.5708 radians is a view angle of 90 degrees, set for this one room.
    if (AreaIs(AreaId::KitsuneikePark) && smap == 16) SetCameraPerspective(1.5708f);
}

// ---------------------------------------------------------------------------
// Shadow pass.
// ---------------------------------------------------------------------------
void DrawShadowPass() {
    const std::int32_t mode = ShadowMap.mode;
    if (mode == 0 || Skipped()) return;
    // Mode 2 skips this block, so the shadow map keeps the area it was last given.
    if (mode != 2) {
        const float h = ViewHeading * 3.14159265f / 180.0f;
        const bool wide = AreaIs(AreaId::Approach);
        const float ahead = wide ? 8000.0f : 2048.0f;
        const float half = wide ? 10192.0f : 5096.0f;
        // The area's centre is pushed ahead along the view so that less of the map is spent behind
        // her. At heading 90 the normal area runs from 3048 behind her x to 7144 ahead of it.
        const float cx = PlayerFramePosition.x + std::sin(h) * ahead;
        const float cz = PlayerFramePosition.z - std::cos(h) * ahead;
        SetShadowMapArea(ShadowMap.handle, Vec3{cx - half, -1.0f, cz - half}, Vec3{cx + half, 5096.0f, cz + half});
    }
    // Draws from here to EndShadowMapDraw go into the shadow map, so nothing in between may return
    // early.
    BeginShadowMapDraw(ShadowMap.handle);
    const int stage = AreaModelHandles.stage;
    // A negative mode gets past the first test but not this one, leaving the characters as the
    // casters without the stage.
    if (!EditorTileMapRoom() && mode >= 1) {
        HideGradeFrame(stage);
        DrawModel(stage);
        DrawPlacedPieces(1);
    }
    if (TownRoom == 0) DrawPlayerModel(PlayerRecord.model);
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (EnemySlots.kind[slot] <= 0 || EnemySlots.hidden[slot] != 0) continue;
        // The test point lies 200 above the enemy's position. Enemies beyond a scaled distance of
        // 160 cast no shadow, which saves drawing their models a second time.
        const Vec3 p{EnemySlots.x[slot], EnemySlots.y[slot] + 200.0f, EnemySlots.z[slot]};
        if (!InFront(p) || ScaledDistanceFromEye(p.x, p.y, p.z) > 160.0f) continue;
        DrawModel(CharacterSlots.model[slot]);
    }
    EndShadowMapDraw();
}

// ---------------------------------------------------------------------------
// Block grid.
// ---------------------------------------------------------------------------
void DrawBlockGrid() {
    if (BlockGridPresent < 1) return;
    // On these two editor pages the distance and eye-height limits below are lifted, so blocks
    // show from any side.
    const bool seeThrough = PageIs(PageId::EditorBoxes) || PageIs(PageId::EditorObjects);
    const int box = AreaModelHandles.box;
    const int propA = AreaModelHandles.propSetA;
    const Vec3 eye = CameraPosition;
    // The grid holds kBlockGridStride cells a side; a map size that would reach past it is
    // held to the grid.
    const int last = std::min(static_cast<int>(MapSize) + 39, kBlockGridStride - 1);
    // With MapOriginOffset 0 the origin is 30000: cell 20 starts at x -10000 and cell 30 at x 0,
    // while z falls as c grows.
    const float origin = static_cast<float>(MapOriginOffset) + 30000.0f;
    for (int r = 20; r <= last; ++r) {
        for (int c = 20; c <= last; ++c) {
            const std::int32_t kind = BlockGridKind[r][c];
            const std::int32_t edge = BlockGridEdge[r][c];
            const std::int32_t mark = BlockGridMark[r][c];
            // Empty cells leave before the four projections and the distance, which keeps the scan
            // of the whole grid cheap.
            if (edge <= 0 && mark <= 0 && kind <= 0) continue;
            const std::int32_t heightValue = BlockGridHeight[r][c];
            const float h = static_cast<float>(heightValue) * 100.0f;
            const float x0 = r * 1000.0f - origin;
            const float z0 = origin - c * 1000.0f;
            const float cx = x0 + 500.0f, cz = z0 - 500.0f;
            // One corner between the clip planes is enough. Testing the centre alone would drop a
            // 1000-wide cell that is partly behind the camera but still in view.
            const bool visible = InFront(Vec3{x0, h, z0}) || InFront(Vec3{x0 + 1000.0f, h, z0}) ||
                                 InFront(Vec3{x0, h, z0 - 1000.0f}) || InFront(Vec3{x0 + 1000.0f, h, z0 - 1000.0f});
            if (!visible) continue;
            const float d = ScaledDistanceFromEye(cx, h, cz);
            if (d < 40.0f || seeThrough) {
                SetModelPosition(box, Vec3{cx, h, cz});
                // Floor tops are drawn when the eye is level with them or higher; the underside,
                // mesh 9, has its own test below.
                if (kind > 0 && (h <= eye.y || seeThrough)) {
                    if (IsBlockKind(kind, BlockKind::Floor)) DrawModelMesh(box, 0);
                    if (IsBlockKind(kind, BlockKind::SecondFloor)) DrawModelMesh(box, 11);
                    if (IsDecoratedFloorBlock(kind)) {
                        DrawModelMesh(box, 0);
                        // Decorated kinds are numbered in a row, and each lays its own mesh, 16
                        // plus its offset, over the plain floor.
                        DrawModelMesh(box, 16 + (kind - BlockKindNumber(BlockKind::DecoratedFloor)));
                    }
                }
                if (IsPropBlock(kind)) {
                    SetModelPosition(propA, Vec3{cx, h, cz});
                    const std::int32_t propRow = kind - BlockKindNumber(BlockKind::PropBlock);
                    // The prop's offset picks a row of digits, and each digit equal to 1 switches
                    // on the mesh of the same number, so one kind can combine several meshes.
                    const PropFrameMaskRow& mask = PropFrameMasks[0][propRow];
                    for (int k = 0; k < kPropFrameDigits; ++k) {
                        if (mask[k] == 1) DrawModelMesh(propA, k);
                    }
                }
                // Drawn for raised blocks when the eye is more than 50 below the top.
                if (kind > 0 && eye.y < h - 50.0f && !seeThrough && heightValue > 0) DrawModelMesh(box, 9);
                if (IsBlockKind(kind, BlockKind::Wall) && (h - 1000.0f <= eye.y || seeThrough)) {
                    DrawModelMesh(box, 10);
                }
                if (edge > 0) {
                    const bool near = d < 10.0f || seeThrough;
                    // The order is +z, -z, +x, -x and has to match the rows of BlockFaceTable,
                    // because f indexes both. An outer face is drawn when the eye is beyond that
                    // side.
                    const bool outside[4] = {cz + 500.0f < eye.z, eye.z < cz - 500.0f, cx + 500.0f < eye.x,
                                             eye.x < cx - 500.0f};
                    for (int f = 0; f < 4; ++f) {
                        const BlockFaceRow& face = BlockFaceTable[f];
                        if (!HasCode(face, edge) || !(outside[f] || near)) continue;
                        // A raised block and one at height 0 or below use different outer meshes
                        // for the same side.
                        DrawModelMesh(box, heightValue > 0 ? face.outerMeshA : face.outerMeshB);
                    }
                }
            }
            if (mark > 0) {
                // Mark faces stand at height 0 whatever the block's height, so the distance is
                // measured again and the box model moved down before drawing.
                const float d2 = ScaledDistanceFromEye(cx, 0.0f, cz);
                if (d2 < 40.0f || seeThrough) {
                    SetModelPosition(box, Vec3{cx, 0.0f, cz});
                    const bool near = d2 < 10.0f || seeThrough;
                    // The counterpart of outside, in the same face order: a mark face is drawn
                    // when the eye is on its inner side. With the eye within the cell's span both
                    // faces of a pair qualify.
                    const bool inside[4] = {eye.z < cz + 500.0f, cz - 500.0f < eye.z, eye.x < cx + 500.0f,
                                            cx - 500.0f < eye.x};
                    for (int f = 0; f < 4; ++f) {
                        const BlockFaceRow& face = BlockFaceTable[f];
                        if (!HasCode(face, mark) || !(inside[f] || near)) continue;
                        DrawModelMesh(box, face.innerMesh);
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Far view and stage.
// ---------------------------------------------------------------------------
void DrawFarView() {
    if (ModelCacheIds[0] <= 0 || CameraZones.ccp == 1 || Skipped() || FarViewPresent != 1) return;
    const int farView = AreaModelHandles.farView;
    SetFogEnabled(0);
    // Moves the far plane out to 65000 for this one model; the last line of the function brings it
    // back.
    if (FarViewFlag == 1) SetCameraNearFar(50.0f, 65000.0f);
    bool place = false;
    Vec3 p;
    // In camera modes other than Follow and those from Pan on, the model stays where it was last
    // placed.
    if (CameraModeIs(CameraModeKind::Follow)) {
        p = PlayerFramePosition;
        place = true;
    } else if (CameraMode >= static_cast<std::int8_t>(CameraModeKind::Pan)) {
        p = EventCamera.eye;
        place = true;
    }
    if (place) {
        // Moving the model by half her movement makes it drift slowly, as distant scenery does: at
        // x 4000 it stands at 2000. Without the flag the halving applies to the height and not to
        // x and z.
        if (FarViewFlag == 1) {
            SetModelPosition(farView, Vec3{p.x * 0.5f, p.y, p.z * 0.5f});
        } else {
            SetModelPosition(farView, Vec3{p.x, p.y * 0.5f, p.z});
        }
    }
    // Without depth writing the backdrop cannot hide anything drawn after it, however near its
    // surface is. It is switched on again below for the model's later use.
    SetModelZBufferWrite(farView, 0);
    DrawModel(farView);
    SetFogEnabled(1);
    SetModelZBufferWrite(farView, 1);
    if (FarViewFlag == 1) SetCameraNearFar(50.0f, 60000.0f);
}

void DrawStagePass() {
    // With ccp 1 the room is shown by a backdrop image from UpdateCameraZones, so the stage model
    // is left out.
    if (CameraZones.ccp != 1 && !Skipped()) {
        const int stage = AreaModelHandles.stage;
        if (ShadowMap.mode != 0) SetUseShadowMap(0, ShadowMap.handle);
        if (!EditorTileMapRoom()) {
            HideGradeFrame(stage);
            DrawModel(stage);
            const int lamp = RoomModelFrames.lampFrame;
            // The lamp frame is drawn by itself after the stage and without depth writing, so it
            // does not block what comes later. It is hidden again so that the next whole-stage
            // draw leaves it out.
            if (lamp > 0) {
                SetModelFrameVisible(stage, lamp, 1);
                SetModelZBufferWrite(stage, 0);
                DrawModelFrame(stage, lamp);
                SetModelFrameVisible(stage, lamp, 0);
                SetModelZBufferWrite(stage, 1);
            }
            DrawPlacedPieces(0);
        }
        // Handle -1 releases the shadow slot, so later draws do not receive this shadow map.
        if (ShadowMap.mode != 0) SetUseShadowMap(0, -1);
    }
    // Runs outside the skip test, so the culling points keep up with the camera on skipped frames
    // too.
    PieceCullEye = CameraPosition;
    if (CameraZones.ccp >= 1) {
        PieceCullCentre = Vec3{CameraZones.ccx[0], CameraZones.ccy[0], CameraZones.ccz[0]};
    } else {
        PieceCullCentre = CameraPosition;
    }
}

// ---------------------------------------------------------------------------
// Fixed-camera zones.
// ---------------------------------------------------------------------------
void UpdateCameraZones() {
    CameraZonesData& z = CameraZones;
    const Vec3 p = PlayerFramePosition;
    // With ccp 1 her position picks the fixed view cs; with ccp 2 the camera point and look-at
    // point in element 0 are rewritten, mostly to follow her. Rooms not listed keep the values
    // they have.
    if (z.ccp == 1) {
        if (AreaIs(AreaId::KitsuneikePark) || (AreaIs(AreaId::Shrine) && smap == 1)) {
            if (p.x >= -1000.0f) {
                z.cs = 0;
                MoveBasis.forward = Vec3{0.0f, 0.0f, 1.0f};
            } else {
                z.cs = 1;
                // The forward direction changes together with the view, so that movement keeps
                // matching the picture. The diagonal has length 1, like the axis directions, so
                // she does not change speed between zones.
                MoveBasis.forward = AreaIs(AreaId::KitsuneikePark) ? Vec3{-1.0f, 0.0f, 0.0f}
                                                                   : Vec3{-0.70710677f, 0.0f, 0.70710677f};
            }
        } else if (AreaIs(AreaId::UlvarenGlassCorridor) && smap == 0) {
            z.cs = p.z <= 1000.0f ? 0 : 1;
        } else if (AreaIs(AreaId::UlvarenGoldFurnace) && smap == 0) {
            z.cs = p.z <= 2000.0f ? 0 : 1;
        } else if (AreaIs(AreaId::BluePalace) && smap == 2) {
            z.cs = p.y <= 300.0f ? 0 : 1;
        } else if (AreaIs(AreaId::Cave) && smap == 3) {
            // View 0 covers x from -1000 to 1000, both ends included; the two tests then replace
            // it at the sides.
            z.cs = 0;
            if (p.x < -1000.0f) z.cs = 2;
            if (p.x > 1000.0f) z.cs = 1;
        }
    } else if (z.ccp == 2) {
        if (AreaIs(AreaId::Cave) && smap == 1) {
            z.ccx[0] = p.x, z.ccy[0] = 2500.0f, z.ccz[0] = p.z;
            z.crx[0] = p.x, z.crz[0] = p.z;
        } else if (AreaIs(AreaId::Cave) && smap >= kCaveSteppingStonesFirst) {
            z.cs = 0;
            z.ccx[0] = p.x, z.ccy[0] = 2000.0f, z.ccz[0] = p.z - 3000.0f;
            z.crx[0] = p.x + 20.0f, z.cry[0] = -5.0f, z.crz[0] = p.z;
        } else if (AreaIs(AreaId::Ulvaren) && smap == 22) {
            z.cs = 0;
            z.ccx[0] = 0.0f, z.ccy[0] = 5000.0f, z.ccz[0] = -2500.0f;
            z.crx[0] = 0.05f, z.cry[0] = 0.0f, z.crz[0] = 0.0f;
        } else if (AreaIs(AreaId::Ulvaren) && (smap == kUlvarenEastConnectingCorridor || smap == kUlvarenWestConnectingCorridor)) {
            z.cs = 0;
            z.ccx[0] = p.x, z.ccy[0] = p.y + 400.0f, z.ccz[0] = -3000.0f;
            z.crx[0] = p.x + 20.0f, z.cry[0] = p.y + 200.0f, z.crz[0] = 2000.0f;
        }
    }
    // The backdrop images cover zones 0-2; a zone beyond them has no backdrop.
    if (z.ccp == 1 && !Skipped() && z.cs >= 0 && z.cs < static_cast<int>(ZoneBackdropImages.size())) {
        const int image = ZoneBackdropImages[z.cs];
        // Mode 0 stretches the image over the whole screen and mode 1 draws it from the top left
        // corner unstretched; with other values no backdrop is drawn.
        if (ZoneBackdropMode == 0) {
            DrawImageStretched(0, 0, kScreenWidth, kScreenHeight, image, 0);
        } else if (ZoneBackdropMode == 1) {
            DrawImage(0, 0, image, 1);
        }
    }
}

// ---------------------------------------------------------------------------
// Wall outlines.
// ---------------------------------------------------------------------------
void DrawWallOutlines() {
    const bool editorPage = PageIn(PageId::EditorModeSelect, PageId::EditorLast);
    if (!((BoxVolumeWallRoom() && DebugOverlayIs(DebugOverlay::Readouts)) || editorPage)) return;
    // The count is used as the last index, inclusive, and is held to the last slot so the loop
    // stays inside the arrays.
    const int last = std::min(BoxVolumes.count, kBoxVolumeSlots - 1);
    for (int i = 0; i <= last; ++i) {
        const std::int32_t kind = BoxVolumes.kind[i];
        if (kind <= 0) continue;
        const float x1 = static_cast<float>(BoxVolumes.x1[i]), y1 = static_cast<float>(BoxVolumes.y1[i]),
                    z1 = static_cast<float>(BoxVolumes.z1[i]);
        const float x2 = static_cast<float>(BoxVolumes.x2[i]), y2 = static_cast<float>(BoxVolumes.y2[i]),
                    z2 = static_cast<float>(BoxVolumes.z2[i]);
        // Two units above the top, so the lines do not sink into the surface they outline.
        const float y = y2 + 2.0f;
        const bool selected = i == EditorSelectedPiece;
        int c = 4;
        // The selected box blinks over the 60 phases: colour 1 for 0 to 19, colour 5 for 20 to 40
        // and colour 2 for 41 to 59.
        if (selected) c = FramePhase < 20.0f ? 1 : (FramePhase > 40.0f ? 2 : 5);
        if (kind >= 1 && kind <= 39) DrawTopRectangle(c, x1, z1, x2, z2, y);
        if (kind >= 40 && kind <= 49) DrawTopRectangle(c + 1, x1, z1, x2, z2, y);
        if (IsBoxVolumeKindIn(kind, {BoxVolumeKind::Shadow, BoxVolumeKind::CameraRange}) && selected) {
            DrawTopRectangle(c + 2, x1, z1, x2, z2, y);
        }
        if (kind >= 61 && kind <= 69 && selected) {
            DrawEffectBillboard(ParticleKind::Anchor, x1, y1, z1, 0);
            if (IsBoxVolumeKind(kind, BoxVolumeKind::FixedViewpoint)) DrawEffectBillboard(ParticleKind::Anchor, x2, y2, z2, 0);
        }
        // Kinds 11 to 14 are triangular halves of the rectangle already drawn above. They leave
        // out the corner at x2 z1, x1 z2, x2 z2 and x1 z1 in that order.
        switch (kind) {
            case 11: DrawTriangleOutline(c, y, x1, z1, x1, z2, x2, z2); break;
            case 12: DrawTriangleOutline(c, y, x1, z1, x2, z1, x2, z2); break;
            case 13: DrawTriangleOutline(c, y, x1, z1, x2, z1, x1, z2); break;
            case 14: DrawTriangleOutline(c, y, x1, z2, x2, z2, x2, z1); break;
            default: break;
        }
        // The lower rectangle is drawn for boxes whose base is not at height 0; a selected box
        // also gets the four uprights that join base and top.
        if (y1 != 0.0f && kind <= 60) DrawTopRectangle(c + 1, x1, z1, x2, z2, y1 + 2.0f);
        if (selected && kind <= 60) {
            DrawColoredLine3D(c + 1, x1, y1 + 2.0f, z1, x1, y, z1);
            DrawColoredLine3D(c + 1, x2, y1 + 2.0f, z1, x2, y, z1);
            DrawColoredLine3D(c + 1, x1, y1 + 2.0f, z2, x1, y, z2);
            DrawColoredLine3D(c + 1, x2, y1 + 2.0f, z2, x2, y, z2);
        }
    }
}

// ---------------------------------------------------------------------------
// Tutorial traps.
// ---------------------------------------------------------------------------
void RunTrapVolleys() {
    if (!AreaIs(AreaId::QuietTown) || smap != 4 || PageOpen != 0 || EventState != 0 || PauseFlag != 0) return;
    // FramePhase is 0 on one frame in 60, which makes this one volley a second at 60 frames a
    // second.
    if (FramePhase != 0.0f) return;
    const float pz = PlayerFramePosition.z, px = PlayerFramePosition.x;
    constexpr float kStep = 22.5f * 3.14159265f / 180.0f;
    // The stretches along z leave gaps, for example from -8000 to -5000, where no volley is fired.
    if (pz > -15000.0f && pz < -8000.0f) {
        RequestSound(BaseSoundId::TamaW);
        for (float x : TrapVolleyLineX) SpawnEnemyBullet(BulletRequest::AlongAxis, x, 250.0f, pz + 5000.0f, 5, 0, 1);
    }
    if (pz > -5000.0f && pz < 5000.0f) {
        RequestSound(BaseSoundId::TamaI);
        for (int i = 0; i < 16; ++i) {
            const float a = kStep * static_cast<float>(i);
            // Sixteen steps of 22.5 degrees close a circle of radius 700 around height 800, 5000
            // ahead of her in z: i = 0 is the top at 1500, i = 4 the side at x 700.
            SpawnEnemyBullet(BulletRequest::AlongAxis, std::sin(a) * 700.0f, std::cos(a) * 700.0f + 800.0f, pz + 5000.0f, 5, 0, 4);
        }
        SpawnEnemyBullet(BulletRequest::AlongAxis, 0.0f, 800.0f, pz + 5500.0f, 5, 0, 2);
    }
    // In this last stretch the ring stands across x, centred on z 13000 and 5000 to the low-x side
    // of her.
    if (pz > 11000.0f && px > 3000.0f) {
        RequestSound(BaseSoundId::TamaW);
        for (int i = 0; i < 16; ++i) {
            const float a = kStep * static_cast<float>(i);
            SpawnEnemyBullet(BulletRequest::AlongAxis, px - 5000.0f, std::cos(a) * 700.0f + 800.0f, std::sin(a) * 700.0f + 13000.0f, 15, 90, 1);
        }
        SpawnEnemyBullet(BulletRequest::AlongAxis, px - 5500.0f, 800.0f, 13000.0f, 5, 90, 2);
    }
}

// ---------------------------------------------------------------------------
// Dispatch, heading, publication.
// ---------------------------------------------------------------------------
void DispatchPagesAndWindows() {
    if (PageOpen == 1) UpdateMenus();
    if (BlackScreenFlag == 1) DrawRectangle(0, 0, kScreenWidth, kScreenHeight, GetColorCode(0, 0, 0), 1);
    // PageOpen is read again after UpdateMenus, so when a page closes itself the message window
    // can run in the same frame. It is drawn after the black screen and so stays visible over it.
    if (PageOpen == 0 && EventState > 0) UpdateMessageWindow();
    if (PageOpen == 0) {
        if (DebugOverlayIs(DebugOverlay::AccessoryPage)) DrawAccessoryTuningPage();
        if (DebugOverlayIs(DebugOverlay::MaterialPage)) DrawPlayerMaterialPage();
        if (DebugOverlayIs(DebugOverlay::MeshPage) && EnemySlots.kind[0] > 0) DrawCharacterMeshPage();
    }
}

void UpdateHeadingAndWireLine() {
    float a = 0.0f;
    // A free camera gives its direction by its target. With fixed zones the line from camera point
    // to look-at point in element 0 is used instead.
    if (CameraZones.ccp == 0) {
        RawDirectionAngle(CameraTarget.x - CameraPosition.x, CameraTarget.z - CameraPosition.z, a);
    } else {
        RawDirectionAngle(CameraZones.crx[0] - CameraZones.ccx[0], CameraZones.crz[0] - CameraZones.ccz[0], a);
    }
    // The angle is in radians and is converted first: pi leaves the latched heading as it is, and
    // 0 takes 180 off it. The result is not wrapped, so it can be negative.
    CameraRelativeHeading = static_cast<float>(PlayerHeadingLatched) - (180.0f - a * kDegreesPerRadian);
    if (LockOnState > 0 && WireTargetState != 0) {
        const Mat4 m = GetModelFrameMatrix(PlayerRecord.model, 118);
        // Adding the three axis rows to the translation row gives the world place of the local
        // point (1, 1, 1) of model frame 118, which is the end of the wire at her.
        const float x = m.m[0][0] + m.m[1][0] + m.m[2][0] + m.m[3][0];
        const float y = m.m[0][1] + m.m[1][1] + m.m[2][1] + m.m[3][1];
        const float z = m.m[0][2] + m.m[1][2] + m.m[2][2] + m.m[3][2];
        DrawColoredLine3D(10, LockOnLookAt.x, LockOnLookAt.y - 200.0f, LockOnLookAt.z, x, y, z);
    }
}

void PublishHeroinePosition() {
    PositionScratch = PlayerRecord.position;
    PlayerFramePosition = PlayerRecord.position;
    // The height grids are paged last, once both position copies hold the new place.
    UpdateHeightGridPaging();
}
