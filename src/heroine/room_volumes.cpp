// The room's own rules of the movement step, in their fixed order.
#include "heroine/room_volumes.h"

#include <cmath>
#include <cstdint>

#include "combat/combat_state.h"
#include "combat/effect_model_kinds.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_movement.h"
#include "heroine/player_movement_table.h"
#include "heroine/player_state.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/room_ids.h"
#include "world/terrain_queries.h"
#include "story/card_ids.h"

using enum PlayerStateId;

namespace {

// Takes the position the movement step proposes and corrects it by the room's limits, platforms,
// boxes, height grid and tiles, then handles wall recoil, stagger and blast launches.
// ApplyRoomVolumes at the end runs the helpers in a fixed order, handing them the candidate and
// often the frame's start position, which tells them the direction of travel and where to put her
// back. While they run, PlayerFramePosition mirrors the candidate for most steps, and it returns
// to the start position before the blasts are tested. Grid and probe queries answer through shared
// globals such as ScratchInt, so a result must be used before the next query.
constexpr float kBoxReach = 150.0f;
// Serves twice: as the highest ledge she steps onto, and as the depth past a box face at which
// that face still stops her.
constexpr float kBoxStepBand = 50.0f;
constexpr float kFallOutHeight = -5000.0f;

// The candidate N and the published position, written together unless a step says otherwise.
struct Position {
    // A reference to the caller's candidate, so each setter changes the result of ApplyRoomVolumes
    // directly.
    Vec3& n;
    void SetX(float x) { n.x = PlayerFramePosition.x = x; }
    void SetY(float y) { n.y = PlayerFramePosition.y = y; }
    void SetZ(float z) { n.z = PlayerFramePosition.z = z; }
    void Set(Vec3 v) { n = PlayerFramePosition = v; }
};

// The last box entry the walks examine: 0 through count, held inside the table.
int LastBox() {
    // The walks include the entry at count itself, so a count of 0 still examines entry 0, while a
    // negative count gives -1 and empty loops.
    const std::int32_t count = BoxVolumes.count;
    if (count < 0) return -1;
    return count < kBoxVolumeSlots ? count : kBoxVolumeSlots - 1;
}

float BoxF(const std::array<std::int32_t, kBoxVolumeSlots>& a, int b) {
    return static_cast<float>(a[b]);
}

void ClampToLimits(Position& pos) {
    const float lx = RoomLimits[kLimitX];
    const float lz = RoomLimits[kLimitZ];
    // An upper limit of -1 means the room is symmetric: with lx 5000 the range is -5000 to 5000,
    // while an upper limit of 8000 makes it -5000 to 8000.
    const float upperX = RoomLimits[kLimitUpperX] == -1.0f ? lx : RoomLimits[kLimitUpperX];
    const float upperZ = RoomLimits[kLimitUpperZ] == -1.0f ? lz : RoomLimits[kLimitUpperZ];
    if (pos.n.x < -lx) pos.SetX(-lx);
    if (pos.n.x > upperX) pos.SetX(upperX);
    if (pos.n.z < -lz) pos.SetZ(-lz);
    if (pos.n.z > upperZ) pos.SetZ(upperZ);
    const float ceiling = RoomLimits[kLimitCeiling];
    // A ceiling value of 500 or less counts as no ceiling.
    if (pos.n.y > ceiling && ceiling > 500.0f) {
        pos.SetY(ceiling);
        // A small downward speed ends the rise at once; otherwise she would press against the
        // ceiling until gravity had used up the jump.
        if (PlayerRecord.verticalSpeed > 0.0f) PlayerRecord.verticalSpeed = -2.0f;
    }
}

void CarryOnPlatform(Position& pos) {
    // A negative row means there is no platform movement to add this frame.
    if (FloorQueryResult.row < 0) return;
    pos.SetX(pos.n.x + FloorQueryResult.moveX);
    pos.SetZ(pos.n.z + FloorQueryResult.moveZ);
}

void KeepOutOfPillars(Position& pos, Vec3 o) {
    if (BoxKindFlags[0] != 1) return;
    const int last = LastBox();
    for (int b = 0; b <= last; ++b) {
        if (!IsBoxVolumeKind(BoxVolumes.kind[b], BoxVolumeKind::Pillar)) continue;
        const float x1 = BoxF(BoxVolumes.x1, b), x2 = BoxF(BoxVolumes.x2, b);
        const float z1 = BoxF(BoxVolumes.z1, b), z2 = BoxF(BoxVolumes.z2, b);
        // Read again for each box, so a push out of one pillar is seen by the test of the next.
        const Vec3 p = pos.n;
        // The footprint is widened by 100 on each side and height is not tested, so a pillar
        // blocks at any height. The comparisons are strict, which leaves a heroine pushed exactly
        // to the edge outside.
        if (!(x1 - 100.0f < p.x && p.x < x2 + 100.0f && z1 - 100.0f < p.z && p.z < z2 + 100.0f)) {
            continue;
        }
        Vec3 w = p;
        // The start position picks the side. For a pillar from 0 to 1000 on both axes, a start at
        // x -120, z 500 and a move to x -50 put her at x -100; z is kept, so she slides along the
        // face.
        if (o.x < x1 + 250.0f) w.x = x1 - 100.0f;
        if (o.x > x2 - 250.0f) w.x = x2 + 100.0f;
        if (o.z < z1 + 250.0f) w.z = z1 - 100.0f;
        if (o.z > z2 - 250.0f) w.z = z2 + 100.0f;
        pos.SetX(w.x);
        pos.SetZ(w.z);
    }
}

// A wall box met on one axis: stopped `stop` short, or stepped onto when its top is within
// 50 of the feet and she is not rising.
void WallOrStep(float& axis, float& wy, float stop, float top, float y) {
    // With the feet at 100, a top at 140 is stepped onto, but one at 160 stops her. While she
    // rises even the low one is a wall. On a step the axis is left alone, so the move continues
    // over the box.
    if (top - kBoxStepBand > y || PlayerRecord.verticalSpeed > 0.0f) {
        axis = stop;
    } else if (top > y) {
        wy = top;
    }
}

void CollideWithEditorBoxes(Position& pos, Vec3 o) {
    // The tests compare against the unchanged proposal p while corrections gather in w, so a
    // height changed by one box does not alter the height tests of the next.
    const Vec3 p = pos.n;
    Vec3 w = p;
    const int last = LastBox();
    // Pass 1: ceilings, and the walls on x.
    for (int b = 0; b <= last; ++b) {
        const std::int32_t kind = BoxVolumes.kind[b];
        const float x1 = BoxF(BoxVolumes.x1, b), x2 = BoxF(BoxVolumes.x2, b);
        const float y1 = BoxF(BoxVolumes.y1, b), y2 = BoxF(BoxVolumes.y2, b);
        const float z1 = BoxF(BoxVolumes.z1, b), z2 = BoxF(BoxVolumes.z2, b);
        if (IsBoxVolumeKind(kind, BoxVolumeKind::Ceiling)) {
            // Her height is taken as 320. Only a rising heroine is turned back, and since the
            // speed becomes negative here, a second ceiling in the same pass no longer matches.
            if (y1 < o.y + 320.0f && y2 > o.y && PlayerRecord.verticalSpeed > 0.0f &&
                x1 < p.x + kBoxReach && x2 > p.x - kBoxReach && z1 < o.z + kBoxReach &&
                z2 > o.z - kBoxReach) {
                PlayerRecord.verticalSpeed = -PlayerRecord.verticalSpeed;
                w.y = y1 - 320.0f;
            }
            continue;
        }
        if (!IsWallBoxVolume(kind)) continue;
        // A box whose underside is more than 150 above the feet is passed beneath, and one whose
        // top is at or below the feet is ignored.
        if (!(y1 <= p.y + kBoxReach && y2 > p.y)) continue;
        // The start z is used because this pass judges the x move alone; the z move has its turn
        // in pass 2.
        if (!(z1 < o.z + kBoxReach && z2 > o.z - kBoxReach)) continue;
        // For a face at x1 = 1000 she is stopped at 850 when the move ends between 850 and 1050.
        // Further in, the face no longer acts, so a heroine already deep inside is not thrown
        // back.
        if (p.x > o.x && x1 < p.x + kBoxReach && x1 + kBoxStepBand > p.x) {
            WallOrStep(w.x, w.y, x1 - kBoxReach, y2, p.y);
        } else if (p.x < o.x && x2 > p.x - kBoxReach && x2 - kBoxStepBand < p.x) {
            WallOrStep(w.x, w.y, x2 + kBoxReach, y2, p.y);
        }
    }
    // Pass 2: slopes, and the walls and ceilings on z.
    for (int b = 0; b <= last; ++b) {
        const std::int32_t kind = BoxVolumes.kind[b];
        const float x1 = BoxF(BoxVolumes.x1, b), x2 = BoxF(BoxVolumes.x2, b);
        const float y1 = BoxF(BoxVolumes.y1, b), y2 = BoxF(BoxVolumes.y2, b);
        const float z1 = BoxF(BoxVolumes.z1, b), z2 = BoxF(BoxVolumes.z2, b);
        if (IsSlopeBoxVolume(kind)) {
            if (x1 < p.x + kBoxReach && x2 > p.x - kBoxReach && z1 < p.z + kBoxReach &&
                z2 > p.z - kBoxReach && y1 <= p.y + kBoxReach && y2 > p.y) {
                int near = 0;
                // The slope kind chooses which diagonal of the footprint acts as the wall: from
                // corner (x1, z1) to (x2, z2), or from (x1, z2) to (x2, z1).
                if (IsFirstDiagonalSlope(kind)) {
                    IsNearSegment(x1, z1, x2, z2, p.x, p.z, kBoxReach, near);
                } else {
                    IsNearSegment(x1, z2, x2, z1, p.x, p.z, kBoxReach, near);
                }
                if (near == 1) {
                    // Near the diagonal the whole horizontal move is given up, including any x
                    // stop from pass 1; the height in w stays.
                    w.x = o.x;
                    w.z = o.z;
                }
            }
            continue;
        }
        if (!IsWallOrCeilingBoxVolume(kind)) continue;
        if (!(y1 <= p.y + kBoxReach && y2 > p.y)) continue;
        // Uses the corrected x. A box that stopped her at x1 - 150 in pass 1 now just fails this
        // test, so the same box does not also block z and she can slide along it.
        if (!(x1 < w.x + kBoxReach && x2 > w.x - kBoxReach)) continue;
        if (p.z > o.z && z1 < p.z + kBoxReach && z1 + kBoxStepBand > p.z) {
            WallOrStep(w.z, w.y, z1 - kBoxReach, y2, p.y);
        } else if (p.z < o.z && z2 > p.z - kBoxReach && z2 - kBoxStepBand < p.z) {
            WallOrStep(w.z, w.y, z2 + kBoxReach, y2, p.y);
        }
    }
    pos.Set(w);
    // Comes after the boxes, because a push out of a box near the border could otherwise leave her
    // beyond it.
    if (MapSize == 20) {
        pos.SetX(std::fmax(-19900.0f, std::fmin(19900.0f, pos.n.x)));
        pos.SetZ(std::fmax(-19900.0f, std::fmin(19900.0f, pos.n.z)));
    }
}

// A camera-range box holding the heroine, followed by its viewpoint box.
void UpdateBoxCameras() {
    // Below 1 the camera zones are left as they are, not cleared.
    if (RoomMarkerMode < 1) return;
    const int last = LastBox();
    int viewpoint = -1;
    // Stops one short of the last entry because the body reads b + 1.
    for (int b = 0; b < last; ++b) {
        if (!IsBoxVolumeKind(BoxVolumes.kind[b], BoxVolumeKind::CameraRange)) continue;
        const Vec3 p = PlayerFramePosition;
        if (!(BoxF(BoxVolumes.x1, b) < p.x && p.x < BoxF(BoxVolumes.x2, b) &&
              BoxF(BoxVolumes.z1, b) < p.z && p.z < BoxF(BoxVolumes.z2, b))) {
            continue;
        }
        const std::int32_t next = BoxVolumes.kind[b + 1];
        // A range box without a viewpoint box right after it has no effect. Where ranges overlap,
        // the later pair wins.
        if (IsBoxVolumeKindIn(next, {BoxVolumeKind::FreeViewpoint, BoxVolumeKind::FixedViewpoint})) viewpoint = b + 1;
    }
    if (viewpoint < 0) {
        CameraZones.ccp = 0;
        return;
    }
    CameraZones.ccp = 2;
    CameraZones.cs = 0;
    CameraZones.ccx[0] = BoxF(BoxVolumes.x1, viewpoint);
    CameraZones.ccy[0] = BoxF(BoxVolumes.y1, viewpoint);
    CameraZones.ccz[0] = BoxF(BoxVolumes.z1, viewpoint);
    // The free kind takes her current position and so follows her from frame to frame; the fixed
    // kind uses the box's second corner instead.
    if (IsBoxVolumeKind(BoxVolumes.kind[viewpoint], BoxVolumeKind::FreeViewpoint)) {
        CameraZones.crx[0] = PlayerFramePosition.x;
        CameraZones.cry[0] = PlayerFramePosition.y;
        CameraZones.crz[0] = PlayerFramePosition.z;
    } else {
        CameraZones.crx[0] = BoxF(BoxVolumes.x2, viewpoint);
        CameraZones.cry[0] = BoxF(BoxVolumes.y2, viewpoint);
        CameraZones.crz[0] = BoxF(BoxVolumes.z2, viewpoint);
    }
}

// The heading that pushes her away from the probed wall point (offset from her position).
float RecoilHeading(Vec3 offset) {
    // A zero offset has no direction, so she is pushed opposite to her heading.
    if (offset.x == 0.0f && offset.z == 0.0f) return static_cast<float>(ahhb + 180);
    // An offset along +z gives 0 degrees and one along +x gives -90; the negated x must be kept
    // for the push to point away from the wall.
    return std::atan2(-offset.x, offset.z) * kRadToDeg;
}

void RecoilFromWalls(Position& pos, Vec3 o) {
    // A negative value counts too, so no new recoil starts while the timer is still climbing back
    // to 0.
    if (StaggerLockTimer != 0) return;
    const PlayerStateId state = CurrentPlayerState();
    // Both results are cleared first, since the probe may be skipped and an old hit would then
    // count as this frame's.
    ScratchInt = 0;
    MeleeProbeMade = 0;
    if (WeaponStyleIs(WeaponMode::Melee) && RoomQuietMode == 0 && TownRoom == 0 && TransitionType == 0 &&
        !StateIn(state, {StrafeRight, StrafeLeft, StrafeForward, StrafeBack})) {
        ProbePlayerSurroundings(0);
    }
    const Vec3 off = MeleeProbeOffset;
    if (MeleeProbeMade == 1 && ScratchInt == 1) {
        int wallBox = 0;
        HitsWallBox(pos.n.x + off.x, pos.n.y + 200.0f, pos.n.z + off.z, 500.0f, wallBox);
        // A wall box found here cancels the recoil, and clearing MeleeProbeMade also turns off the
        // grid test further down.
        if (wallBox == 1) {
            ScratchInt = 0;
            MeleeProbeMade = 0;
        }
    }
    if (MeleeProbeMade == 1 && ScratchInt == 1 && state != KnockedUp && state != Downed &&
        KnockbackSpeed == 0.0f) {
        StaggerLockTimer = 20;
        KnockbackAngle = RecoilHeading(off);
        KnockbackSpeed = 20.0f;
        int hit = 0;
        float height = 0.0f;
        ProbeGroundHeight(pos.n.x, pos.n.y + 400.0f, pos.n.z, 300.0f, hit, height);
        // A ground hit cancels the push only; the 20-frame lock, the sound and the spark still
        // happen.
        if (hit == 1) KnockbackSpeed = 0.0f;
        RequestSound(BaseSoundId::Leitou1Mt);
        // The spark sits midway between her start position and the probed point: with a start x of
        // 0, a candidate x of 10 and an offset of 200 it appears at x 105.
        SpawnParticle(ParticleKind::Clash, (o.x + pos.n.x + off.x) / 2.0f, o.y + 200.0f,
                      (o.z + pos.n.z + off.z) / 2.0f);
    }
    if (MeleeProbeMade == 1 && state != Downed) {
        // This overwrites ScratchInt, so from here on it is the height of the grid cell at the
        // probed point and no longer the stage hit.
        GetAreaGridHeightAndSurface(o.x + off.x, o.z + off.z);
        const float h = static_cast<float>(ScratchInt);
        if (h > pos.n.y && h > 0.0f && GridSurfaceResult > 0) {
            // The move is undone even when she is knocked up or already being pushed; those cases
            // only skip the new recoil below.
            pos.SetX(o.x);
            pos.SetZ(o.z);
            if (state != KnockedUp && KnockbackSpeed == 0.0f) {
                RequestSound(GridSurfaceResult == 11 ? BaseSoundId::HokouK : BaseSoundId::Leitou2Mt);
                StaggerLockTimer = 20;
                KnockbackSpeed = 20.0f;
                KnockbackAngle = static_cast<float>(ahhb + 180);
            }
        }
    }
}

float StepToward(float from, float to, float step) {
    // Within one step the value stays as it is and does not snap to the target, which avoids
    // overshooting and swinging around it. With step 15, going from 0 to 100 gives 15, but from 0
    // to 10 gives 0.
    if (std::fabs(to - from) <= step) return from;
    return from + (to > from ? step : -step);
}

void HomeOnLockedEnemy(Vec3& n) {
    if (!PlayerStateIs(Stomp)) return;
    const int slot = LockOnTarget;
    if (slot < 0 || slot >= kEnemySlotCount || EnemySlots.kind[slot] <= 0) return;
    const float ex = EnemySlots.x[slot];
    const float ez = EnemySlots.z[slot];
    float scaled = 0.0f;
    // Both heights are passed as 0, so only the horizontal distance decides, however high above
    // the enemy she is.
    Distance3DScaled(n.x, 0.0f, n.z, ex, 0.0f, ez, scaled);
    if (scaled > 5.0f) return;
    float x = StepToward(n.x, ex, 15.0f);
    float z = StepToward(n.z, ez, 15.0f);
    // The two rounds add up to at most 40 per axis and frame. An enemy 100 away on x draws her 40
    // closer, one 30 away only 15, because the second round then finds it within 25.
    x = StepToward(x, ex, 25.0f);
    z = StepToward(z, ez, 25.0f);
    // Only the candidate is moved; PlayerFramePosition keeps the value from before the homing, and
    // the grid step that follows starts from that.
    n.x = x;
    n.z = z;
}

struct StepCandidate {
    bool found = false;
    float height = 0.0f;
    std::int32_t surface = 0;
};

// One neighbour cell of the grid: blocking (returns true) or a step candidate.
bool GridBlocks(float qx, float qz, const Vec3& p, StepCandidate& step) {
    GetAreaGridHeightAndSurface(qx, qz);
    const float h = static_cast<float>(ScratchInt);
    // Cells no higher than the feet, or with no positive height, are free.
    if (!(h > p.y && h > 0.0f)) return false;
    // With the feet at 100 and falling, a cell of height 300 becomes a step, while one of 400
    // blocks. At zero or upward speed both block. A later candidate replaces an earlier one.
    if (PlayerRecord.verticalSpeed < 0.0f && h < p.y + 250.0f) {
        step = StepCandidate{true, h, GridSurfaceResult};
        return false;
    }
    return true;
}

void CollideWithAreaGrid(Position& pos, Vec3 o) {
    StepCandidate step;
    const float origin = static_cast<float>(MapOriginOffset);
    Vec3 p = PlayerFramePosition;
    if (p.x < o.x) {
        if (GridBlocks(p.x - 75.0f, p.z, p, step)) {
            // Stops her 75 beyond the cell's +x face. With all offsets and origins 0, cell 40
            // spans x 0 to 250 and she is put at 325; coming from the other side she is put at
            // -75.
            pos.SetX(static_cast<float>((GridQueryCell.x - GridCellOffset.x) * 250) + 250.0f -
                     origin - 10000.0f + 75.0f + GridPageOrigin.x);
        }
    } else if (p.x > o.x) {
        if (GridBlocks(p.x + 75.0f, p.z, p, step)) {
            pos.SetX(static_cast<float>((GridQueryCell.x - GridCellOffset.x) * 250) - 75.0f -
                     origin - 10000.0f + GridPageOrigin.x);
        }
    }
    // Read again so the z tests use the x just corrected, which lets her slide along a block.
    p = PlayerFramePosition;
    if (p.z < o.z) {
        if (GridBlocks(p.x, p.z - 75.0f, p, step)) {
            // Rows run against z, so the cell number is subtracted. With offsets and origins 0,
            // cell 40 spans z -250 to 0: she stops at 75 coming from +z, and at -325 coming from
            // -z.
            pos.SetZ(origin + 10075.0f -
                     static_cast<float>((GridQueryCell.z - GridCellOffset.z) * 250) +
                     GridPageOrigin.z);
        }
    } else if (p.z > o.z) {
        if (GridBlocks(p.x, p.z + 75.0f, p, step)) {
            pos.SetZ(origin + 9675.0f -
                     static_cast<float>((GridQueryCell.z - GridCellOffset.z) * 250) +
                     GridPageOrigin.z);
        }
    }
    p = PlayerFramePosition;
    GetAreaGridHeightAndSurface(p.x, p.z);
    const float own = static_cast<float>(ScratchInt);
    // Under her own feet a speed of 0 is enough, unlike for the neighbour cells, and this result
    // takes precedence over theirs.
    if (own > p.y && PlayerRecord.verticalSpeed <= 0.0f && own < p.y + 250.0f) {
        step = StepCandidate{true, own, GridSurfaceResult};
    }
    if (!step.found || step.height <= 0.0f) return;

    // The bounce off a low block.
    PlayerRecordData& pr = PlayerRecord;
    // One unit above the top, so the cell no longer counts as higher than her feet in the next
    // test.
    pos.SetY(step.height + 1.0f);
    RequestSound(step.surface == 11 ? BaseSoundId::HokouK : BaseSoundId::Hit10Mt);
    const Vec3 q = PlayerFramePosition;
    if (PlayerStateIs(Stomp)) {
        CameraShakeTimer = 16;
        RequestSound(BaseSoundId::Hit10Mt);
        // Twice the ordinary bounce of 50. The stomp has to be recognised before the state changes
        // to Rising below.
        pr.verticalSpeed = 100.0f;
        SpawnParticle(ParticleKind::Puff, q.x + 100.0f, q.y + 40.0f, q.z + 100.0f);
        SpawnParticle(ParticleKind::Puff, q.x - 100.0f, q.y + 40.0f, q.z + 100.0f);
        SpawnParticle(ParticleKind::Puff, q.x + 100.0f, q.y + 40.0f, q.z - 100.0f);
        SpawnParticle(ParticleKind::Puff, q.x - 100.0f, q.y + 40.0f, q.z - 100.0f);
    } else {
        pr.verticalSpeed = 50.0f;
        SpawnParticle(ParticleKind::Puff, q.x, q.y + 100.0f, q.z);
    }
    SetPlayerState(Rising);
    SetPlayerMotion(HeroineMotion::Jump);
    KnockbackAngle = static_cast<float>(ahhb + 180);
    KnockbackSpeed = 40.0f;
}

bool TileAbove(float x, float z, float y) {
    GetEditorMapTile(x, z);
    // Tile heights are in hundreds: a tile of 3 blocks feet at 250 but not feet at 300.
    return static_cast<float>(TileQueryHeight) * 100.0f > y;
}

void CollideWithTileWalls(Position& pos, Vec3 o) {
    if (!EditorTileMapRoom()) return;
    const Vec3 p = pos.n;
    if (p.x < o.x) {
        // Goes back to the start x instead of to the tile's edge, so a small gap can remain in
        // front of the wall.
        if (TileAbove(p.x - 150.0f, p.z, p.y)) pos.SetX(o.x);
    } else if (p.x > o.x) {
        if (TileAbove(p.x + 150.0f, p.z, p.y)) pos.SetX(o.x);
    }
    // Taken after the x correction, so a move blocked on x can still go on along z.
    const Vec3 q = pos.n;
    if (q.z < o.z) {
        if (TileAbove(q.x, q.z - 150.0f, q.y)) pos.SetZ(o.z);
    } else if (q.z > o.z) {
        if (TileAbove(q.x, q.z + 150.0f, q.y)) pos.SetZ(o.z);
    }
}

void ApplySpecialFloors(Position& pos) {
    PlayerRecordData& pr = PlayerRecord;
    if (AreaIs(AreaId::UlvarenInnermost) && smap == kInnermostRoom5 && pos.n.y < -500.0f) {
        // Falling below -500 in this room throws her back up at a fixed speed, whatever her speed
        // was before.
        pr.verticalSpeed = 240.0f;
        RequestSound(BaseSoundId::TamaW);
        SetPlayerMotion(HeroineMotion::Jump);
        SetPlayerState(Rising);
        pltime = 0;
    }
    const bool shrine = AreaIs(AreaId::TokiyomiShrine) || AreaIs(AreaId::MagatsuShrine);
    // During the timed battle, height 0 acts as a floor in the two shrine areas.
    if (shrine && BattleTimerRun == 1 && pos.n.y < 0.0f) pos.SetY(0.0f);
}

void TickStaggerLock() {
    if (StaggerLockTimer < 0) {
        StaggerLockTimer += 1;
    } else if (StaggerLockTimer > 0) {
        StaggerLockTimer -= 1;
        // The positive count is the lock itself. If she is still in the air when it ends, it goes
        // on from -60 up to 0, and RecoilFromWalls stays off for those frames as well.
        if (StaggerLockTimer == 0 && PlayerStateIs(KnockedUp)) StaggerLockTimer = -60;
    }
}

void ThrowWhenStaggered() {
    if (StaggerGauge < 79) return;
    RequestSound(BaseSoundId::Baga);
    // Kept one below the limit, so the next gain of a single point triggers this again.
    StaggerGauge = 78;
    PlayerRecordData& pr = PlayerRecord;
    // When she is already knocked up, just the sound and the gauge change; restarting the throw
    // would reset its timer and speed.
    if (PlayerStateIs(KnockedUp)) return;
    SetPlayerMotion(HeroineMotion::Thrown);
    SetPlayerState(KnockedUp);
    pltime = 19;
    pr.verticalSpeed = 10.0f;
    MoveBasis.forward = Vec3{pr.facing.x, 0.0f, pr.facing.z};
    FinishAnimBlend(-1);
    // Flip, roll and spin left from an interrupted move are cleared, or the thrown model would
    // keep that tilt.
    ModelFlipAngle = 0.0f;
    PlayerModelRoll = 0.0f;
    ModelSpinAngle = 0.0f;
    SetPlayerFacing(PlayerFacingMode::Step);
}

void Launch(float add, bool jumpBonus, int sound) {
    PlayerRecordData& pr = PlayerRecord;
    SetPlayerMotion(HeroineMotion::Jump);
    SetPlayerState(Rising);
    pltime = 0;
    pr.verticalSpeed += add;
    // Jump counts the push twice: from speed 0, an add of 60 gives 120. From 70 the sum would be
    // 190, and the cap below brings it to 160.
    if (jumpBonus && ActionState[kActionJump] >= 1) pr.verticalSpeed += add;
    if (pr.verticalSpeed > 160.0f) pr.verticalSpeed = 160.0f;
    SoundEffectRequest = sound;
}

void LaunchByBlasts(const Vec3& n) {
    PlayerRecordData& pr = PlayerRecord;
    for (int shot = 0; shot < kShotSlots; ++shot) {
        const std::int32_t kind = ShotPool.kind[shot];
        if (!IsCardBlastKind(kind)) continue;
        const float radius = ShotPool.hitRadius[shot];
        // A blast still under 80 in radius is passed over without being marked, so it can catch
        // her once it has grown.
        if (radius < 80.0f || ShotPool.heroineTouched[shot] != 0) continue;
        float distance = 0.0f;
        // PlayerFramePosition is back at the start of the frame by now, so the distance ignores
        // this frame's move, while the height tests below use the candidate n.
        Distance3D(ShotPool.x[shot], ShotPool.y[shot], ShotPool.z[shot], PlayerFramePosition.x,
                   PlayerFramePosition.y, PlayerFramePosition.z, distance);
        if (!(distance < radius)) continue;
        // Marked before the card and state are tested: a blast gets one chance, even if her state
        // or speed then prevents the launch.
        ShotPool.heroineTouched[shot] = 1;
        const std::int32_t card = ShotPool.card[shot];
        const float shotY = ShotPool.y[shot];
        // The second card lifts her only in the inner half of its blast: with a radius of 300 she
        // must be closer than 150.
        if (IsCard(card, CardId::MudWall) || (IsCard(card, CardId::FreezingCrack) && 2.0f * distance < radius)) {
            // The strong launch needs zero vertical speed and a blast centre no more than 20 above
            // her feet.
            if (!StateIn(CurrentPlayerState(), kHighLaunchSkipStates) && n.y + 20.0f >= shotY &&
                pr.verticalSpeed == 0.0f) {
                Launch(120.0f, false, 59);
            }
        } else if (IsCardIn(card, {CardId::WindHeart, CardId::WindStep})) {
            // This launch also works in the air, as long as she rises slower than 75, and reaches
            // a blast centre up to 200 above her feet.
            if (n.y + 200.0f >= shotY && !StateIn(CurrentPlayerState(), kLowLaunchSkipStates) &&
                pr.verticalSpeed < 75.0f) {
                Launch(60.0f, true, 38);
            }
        }
    }
}

void AdvanceDoorCounter() {
    if (ArrivalRecord.doorCounter <= 0) return;
    ArrivalRecord.doorCounter += 1;
    // A counter started at 1 is back at 0 after 62 calls; 0 means no count is running.
    if (ArrivalRecord.doorCounter > 62) {
        ArrivalRecord.doorCounter = 0;
        if (IsHeldEffectModel(EffectModelSlots.state[10])) EffectModelSlots.hold[10] = 0;
    }
}

}  // namespace

// On return the candidate holds the corrected position, while PlayerFramePosition and
// PositionScratch hold the start; the caller has to publish the candidate itself.
void ApplyRoomVolumes(Vec3& candidate, const Vec3& start) {
    Position pos{candidate};
    // A copy, because start is a reference and the steps below write PlayerFramePosition; if the
    // two were the same object, the start would change along the way.
    const Vec3 o = start;
    ClampToLimits(pos);
    CarryOnPlatform(pos);
    KeepOutOfPillars(pos, o);
    if (BoxVolumeWallRoom()) CollideWithEditorBoxes(pos, o);
    UpdateBoxCameras();
    RecoilFromWalls(pos, o);
    HomeOnLockedEnemy(candidate);
    CollideWithAreaGrid(pos, o);
    CollideWithTileWalls(pos, o);
    ApplySpecialFloors(pos);
    // Tested after the position steps above, so whichever of them left her this low, she returns
    // to where she entered the area. Her speed and state are not reset.
    if (candidate.y < kFallOutHeight) {
        pos.Set(Vec3{AreaEntryRecord.x, AreaEntryRecord.y, AreaEntryRecord.z});
    }
    TickStaggerLock();

    PositionScratch = o;
    PlayerFramePosition = o;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        // The highest live slot wins, as each one overwrites the last; with no enemy alive the old
        // point stays.
        if (EnemySlots.kind[slot] > 0) EnemyTargetPoint = CharacterTransforms.position[slot];
    }
    ThrowWhenStaggered();
    // Must follow the reset of PlayerFramePosition above, which it measures from, and the stagger
    // throw, since a heroine just knocked up is not lifted by a blast.
    LaunchByBlasts(candidate);
    AdvanceDoorCounter();
}
