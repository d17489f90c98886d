// Three steps of the frame drawing that give rooms their life.
#include "game/area_ambience.h"

#include <algorithm>
#include <cmath>

#include "combat/combat_state.h"
#include "combat/effect_models.h"
#include "combat/enemy_spawning.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/line_effects.h"
#include "core/maths.h"
#include "devtools/editor_state.h"
#include "game/area_ambience_table.h"
#include "game/effect_pass.h"
#include "game/particle_drawing.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_ids.h"

namespace {

// Runs the timed events of a room, draws its area objects and lays the late effects over the
// scene, one call of each step a frame. RunAreaAmbience moves counters and spawns bullets and
// enemies, DrawAreaObjects sends every row through DrawAreaObject, and DrawSceneOverlays finishes
// the picture. Drawing also advances animation: many pieces keep their progress in the row's
// floorX, floorY and floorZ, whose meaning therefore depends on the object's kind. Periodic
// effects are timed by FramePhase, and random offsets pass through the shared RandomSlots.
constexpr float kPi = 3.14159265f;
constexpr float kRadiansPerDegree = kPi / 180.0f;

int Phase() { return static_cast<int>(FramePhase); }
// Phase 0 is a multiple of every n, so effects with different periods coincide there.
bool PhaseMultipleOf(int n) { return Phase() % n == 0; }
bool WorldRuns() { return PageOpen == 0 && PauseFlag == 0; }
bool EditorPageCurrent() { return PageIn(PageId::EditorModeSelect, PageId::EditorLast); }

// The area is a square with its edge included, not a circle, and height is ignored. With d 1500, a
// heroine 1500 away on both axes still counts, though she is about 2121 away.
bool HeroineWithin(float x, float z, float d) {
    return std::fabs(PlayerFramePosition.x - x) <= d && std::fabs(PlayerFramePosition.z - z) <= d;
}

std::int32_t Roll(int mode, int slot) {
    // The result stays in the shared slot until the next roll into it, so callers copy it to a
    // local or use it at once.
    RollRandomValue(mode, slot);
    return RandomSlots[slot];
}

// The marker meshes: base scale 0.4, drawn without depth writes.
void DrawMarkerMesh(int mesh, float x, float y, float z) {
    const int model = PlayerRecord.buki2Model;
    SetModelScale(model, Vec3{0.4f, 0.4f, 0.4f});
    SetModelPosition(model, Vec3{x, y, z});
    // Depth writes are turned back on after the draw because the same model handle serves the
    // other marker meshes.
    SetModelZBufferWrite(model, 0);
    DrawModelMesh(model, mesh);
    SetModelZBufferWrite(model, 1);
}

// Where the area object of `row` stands.
Vec3 RowPosition(int row) { return Vec3{AreaObjects.wpx[row], AreaObjects.wpy[row], AreaObjects.wpz[row]}; }

void DrawFrameAt(int model, int frame, float x, float y, float z) {
    SetModelPosition(model, Vec3{x, y, z});
    DrawModelFrame(model, frame);
}

// ---- Step A ----

void PickArenaEnemy() {
    std::int32_t kind = 0;
    bool accepted = false;
    // At most ten tries are made, and if none is accepted no enemy appears this time. Rolls of 10,
    // 5 and 3 give kind 13, while 0, 0 and 7 give -6, which is raised to 1.
    for (int tries = 0; tries < 10 && !accepted; ++tries) {
        const std::int32_t a = Roll(32, 0);
        const std::int32_t b = Roll(32, 1);
        const std::int32_t c = Roll(8, 2);
        kind = std::max(a + b + 1 - c, 1);
        const bool barred =
            IsEnemyKindIn(kind, {EnemyKind::AvatarOfBune, EnemyKind::AvatarOfAmon, EnemyKind::OnisBarrier}) || kind >= 63;
        // An enemy is accepted only if its punish count is at least 1. The size test must stand
        // before the lookup, since it keeps the index inside the table.
        accepted = !barred && kind < static_cast<std::int32_t>(EnemyPunishCounts.size()) &&
                   EnemyPunishCounts[kind] >= 1;
    }
    if (!accepted) return;
    // The clamp keeps the index within the first eight spawn points. The second roll shifts the
    // enemy along x alone, so a roll of 3 puts it 1500 from the point.
    const std::int32_t place = std::clamp(Roll(8, 4), 0, 7);
    const float r = static_cast<float>(Roll(4, 5)) * 500.0f;
    const ArenaSpawnRow& at = ArenaSpawnPoints[place];
    SpawnEnemy(kind, at.x + r, at.y, at.z, 180);
}

// ---- Step B: the set pieces (AreaObjectKind::SetPiece) ----

void GrowWhenNear(int row, float x, float z, float step, float limit) {
    // Nearness is needed only for the first step: once the value is above 0 it grows to the limit
    // even if the heroine leaves. With step 5 and limit 240 that takes 48 calls, with step 20 and
    // limit 1000 it takes 50. Callers grow after drawing, so a step shows on the next frame.
    float& grow = AreaObjects.floorX[row];
    if (grow > 0.0f || HeroineWithin(x, z, 5000.0f)) grow = std::min(grow + step, limit);
}

// The piece that falls once the special model mode reaches 2: a thud, a shake, a cloud.
void DrawFallingShrinePiece(int row) {
    AreaObjectArrays& o = AreaObjects;
    const auto [x, y, z] = RowPosition(row);
    const int special = AreaModelHandles.special;
    float& fx = o.floorX[row];
    SetModelRotation(special, Vec3{});
    SetModelPosition(special, Vec3{x, y, z - 4.0f});
    // The frame is drawn until floorX has counted to 60, and not at all in modes above 2.
    if (SpecialModelMode <= 2 && fx < 60.0f) DrawModelFrame(special, 0);
    if (SpecialModelMode == 2 && fx < 60.0f) {
        fx += 1.0f;
        // Reached once, on the step from 59 to 60. After that floorX stays at 60 and both
        // conditions above fail, so the thud does not repeat.
        if (fx >= 60.0f) {
            RequestSound(BaseSoundId::Thunder);
            CameraShakeTimer = 32;
            SpawnParticle(ParticleKind::MediumPlainHit, x, y + 240.0f, z);
        }
    }
}

// The piece that opens once srpg[kDistrictShortEpisode] reaches 25 while no event is queued or running.
void DrawOpeningShrinePiece(int row) {
    AreaObjectArrays& o = AreaObjects;
    const auto [x, y, z] = RowPosition(row);
    const int special = AreaModelHandles.special;
    float& fz = o.floorZ[row];
    SetModelRotation(special, Vec3{});
    SetModelPosition(special, Vec3{x, y, z});
    // floorZ is a latch: nothing here sets it back, so the piece stays open even when a later
    // event is queued or running.
    if (srpg[kDistrictShortEpisode] >= 25 && QueuedEvent == 0 && EventState == 0) fz = 1.0f;
    // Frames 1 and 2 are the closed look and frame 3 the open one. A special model mode of 1 or
    // more opens it without the latch.
    if (SpecialModelMode < 1 && fz != 1.0f) {
        DrawModelFrame(special, 1);
        DrawModelFrame(special, 2);
    } else {
        DrawModelFrame(special, 3);
    }
}

// The gate halves of prop set C, apart by the grown distance; wjh faces it, wjs sets its depth.
void DrawSlidingGate(int row) {
    AreaObjectArrays& o = AreaObjects;
    const auto [x, y, z] = RowPosition(row);
    const int propC = AreaModelHandles.propSetC;
    float& fx = o.floorX[row];
    float& fz = o.floorZ[row];
    SetModelRotation(propC, Vec3{0.0f, kPi, 0.0f});
    const float off = fx;
    // The depth is worked out again on each draw from the row's wjs, so a wjs of 30 gives 300, and
    // whatever floorZ held before is overwritten.
    fz = 10.0f * static_cast<float>(o.wjs[row]);
    const float d = fz;
    // For Up and Down the halves part along x and the depth shifts them along z; for Right and
    // Left the axes change places. Any other wjh draws no gate, though the distance below still
    // grows.
    switch (o.wjh[row]) {
        case DirectionNumber(DirectionCode::Up):
            DrawFrameAt(propC, 1, x - off, y, z + d);
            DrawFrameAt(propC, 2, x + off, y, z + d);
            break;
        case DirectionNumber(DirectionCode::Down):
            DrawFrameAt(propC, 3, x - off, y, z + d);
            DrawFrameAt(propC, 4, x + off, y, z + d);
            break;
        case DirectionNumber(DirectionCode::Right):
            DrawFrameAt(propC, 6, x + d, y, z - off);
            DrawFrameAt(propC, 7, x + d, y, z + off);
            break;
        case DirectionNumber(DirectionCode::Left):
            DrawFrameAt(propC, 8, x + d, y, z - off);
            DrawFrameAt(propC, 9, x + d, y, z + off);
            break;
        default: break;
    }
    // Each half moves up to 240, so the two end 480 further apart than when closed.
    GrowWhenNear(row, x, z, 5.0f, 240.0f);
}

// The pillar of prop set A whose parts spread apart as it grows.
void DrawSplittingPillar(int row) {
    AreaObjectArrays& o = AreaObjects;
    const auto [x, y, z] = RowPosition(row);
    const int propA = AreaModelHandles.propSetA;
    float& fx = o.floorX[row];
    SetModelRotation(propA, Vec3{0.0f, kPi, 0.0f});
    // Frame 6 stays in place while the others move by different shares of the same distance. At
    // the limit of 1000 three parts are 1000, 750 and 500 below the point and three are 1000, 250
    // and 500 above it.
    DrawFrameAt(propA, 6, x, y, z);
    DrawFrameAt(propA, 0, x, y - fx, z);
    DrawFrameAt(propA, 1, x, y - 0.75f * fx, z);
    DrawFrameAt(propA, 2, x, y - 0.5f * fx, z);
    DrawFrameAt(propA, 3, x, y + fx, z);
    DrawFrameAt(propA, 4, x, y + 0.25f * fx, z);
    DrawFrameAt(propA, 5, x, y + 0.5f * fx, z);
    GrowWhenNear(row, x, z, 20.0f, 1000.0f);
}

// The piece of prop set A that rises as it grows; wjh 2 turns it round.
void DrawRisingPiece(int row) {
    AreaObjectArrays& o = AreaObjects;
    const auto [x, y, z] = RowPosition(row);
    const int propA = AreaModelHandles.propSetA;
    float& fx = o.floorX[row];
    SetModelRotation(propA, Vec3{0.0f, o.wjh[row] == DirectionNumber(DirectionCode::Down) ? 0.0f : kPi, 0.0f});
    // At the limit of 1000 the piece stands 850 above its point.
    DrawFrameAt(propA, 8, x, y + 0.85f * fx, z);
    GrowWhenNear(row, x, z, 20.0f, 1000.0f);
}

// Prop set A's frame 10, sparking while the special model mode is 1.
void DrawSparkingPiece(int row) {
    AreaObjectArrays& o = AreaObjects;
    const auto [x, y, z] = RowPosition(row);
    const int propA = AreaModelHandles.propSetA;
    SetModelRotation(propA, Vec3{0.0f, o.wjh[row] == DirectionNumber(DirectionCode::Down) ? 0.0f : kPi, 0.0f});
    SetModelPosition(propA, Vec3{x, y, z});
    // Modes 0 and 1 show the piece, and from mode 2 on it is gone.
    if (SpecialModelMode < 2) DrawModelFrame(propA, 10);
    if (SpecialModelMode == 1 && PauseFlag == 0 && PhaseMultipleOf(4)) {
        // Sparks come on phases that are multiples of 4 and the sound on multiples of 12, so every
        // third spark is heard.
        if (PhaseMultipleOf(12)) RequestSound(BaseSoundId::TamaW);
        const std::int32_t a = Roll(-16, 0);
        const std::int32_t b = Roll(-16, 1);
        SpawnParticle(ParticleKind::DriftingSpeck, x + 30.0f * a, y + 640.0f + 30.0f * b, z);
    }
}

// The special model at half the heroine's x and z.
void DrawHalfwayFollower(int row) {
    const int special = AreaModelHandles.special;
    SetModelRotation(special, Vec3{});
    // Position is measured from the room's origin: a heroine at x 3000 puts the model at x 1500,
    // so it moves half as far as she does. Height follows her in full.
    SetModelPosition(special, Vec3{PlayerFramePosition.x * 0.5f, PlayerFramePosition.y, PlayerFramePosition.z * 0.5f});
    DrawModelFrame(special, 0);
}

// Motes around the point on phases 0 and 30.
void SpawnDriftingMotes(int row) {
    const auto [x, y, z] = RowPosition(row);
    if (PauseFlag == 0 && (Phase() == 0 || Phase() == 30)) {
        const std::int32_t a = Roll(-16, 0);
        const std::int32_t b = Roll(32, 1);
        const std::int32_t c = Roll(-16, 2);
        SpawnParticle(ParticleKind::RisingSpeck, x + 30.0f * a, y + 30.0f * b, z + 30.0f * c);
    }
}

// Up to 50 bullets falling from 5000 above the point, one on every fifth phase.
void DropFallingBullets(int row) {
    AreaObjectArrays& o = AreaObjects;
    const auto [x, y, z] = RowPosition(row);
    float& fx = o.floorX[row];
    // floorX is the number of bullets dropped so far. Nothing here lowers it, so the rain ends for
    // good at 50 unless the row's floorX is set anew elsewhere.
    if (PhaseMultipleOf(5) && fx < 50.0f && PauseFlag == 0) {
        fx += 1.0f;
        const std::int32_t a = Roll(-16, 0);
        const std::int32_t c = Roll(-16, 2);
        SpawnEnemyBullet(BulletRequest::Bouncing, x + 400.0f * a, y + 5000.0f, z + 400.0f * c, 20, 0, -1);
    }
}

// Motes over the floor around the point on phase 0 while the special model mode is 0.
void SpawnFloorMotes(int row) {
    const auto [x, y, z] = RowPosition(row);
    if (Phase() == 0 && SpecialModelMode == 0 && PauseFlag == 0) {
        const std::int32_t a = Roll(-16, 0);
        const std::int32_t c = Roll(-16, 2);
        SpawnParticle(ParticleKind::RisingSpeck, x + 400.0f * a, y, z + 400.0f * c);
    }
}

// The turning special model that moves in and breaks up as the special model mode rises.
void DrawTurningCore(int row) {
    AreaObjectArrays& o = AreaObjects;
    const auto [x, y, z] = RowPosition(row);
    const int special = AreaModelHandles.special;
    float& fx = o.floorX[row];
    float& fy = o.floorY[row];
    float& fz = o.floorZ[row];
    SetModelScale(special, Vec3{2.0f, 2.0f, 2.0f});
    // floorX runs from 0 to 399 and starts over. Times 0.005 it is the angle in half turns, so 200
    // is half a turn and 400 steps make a full one without a jump.
    fx += 1.0f;
    if (fx > 399.0f) fx = 0.0f;
    const float a = fx * 0.005f;
    SetModelRotation(special, Vec3{0.0f, kPi * a, 0.0f});
    // The position is set before the offsets below change, so a move is seen on the next frame. It
    // also holds for all the frames drawn further down, which alter only the rotation.
    SetModelPosition(special, Vec3{x, y + fy + 500.0f, z + fz});
    if (SpecialModelMode == 2) {
        // The limits apply to the position without the 500 of extra height. From a point at y 0
        // and z 0, the depth needs 66 steps to reach 8250 and the height 50 steps to reach 1250,
        // where the model is drawn at 1750.
        if (z + fz < 8250.0f) fz += 125.0f;
        if (y + fy < 1250.0f) fy += 25.0f;
        // The roll comes last so that RandomSlots[0] is touched only on phase 5 of an unpaused
        // frame.
        if (Phase() == 5 && PauseFlag == 0 && Roll(4, 0) == 1) {
            RequestSound(BaseSoundId::Thunder);
            CameraShakeTimer = 16;
        }
    }
    // floorState marks the burst as done. Without it the whirl and the shake would start again on
    // every frame of mode 3.
    if (SpecialModelMode == 3 && o.floorState[row] == 0) {
        o.floorState[row] = 1;
        SpawnParticle(ParticleKind::Whirl, x, y + fy + 250.0f, z + fz);
        CameraShakeTimer = 32;
    }
    // Frame 3 turns one way and frames 4 and 5 the other. Frames 0 and 1 turn with frame 3 and are
    // drawn in mode 0 alone. From mode 3 on nothing of the core is drawn.
    if (SpecialModelMode < 3) {
        DrawModelFrame(special, 3);
        SetModelRotation(special, Vec3{0.0f, -kPi * a, 0.0f});
        DrawModelFrame(special, 4);
        DrawModelFrame(special, 5);
        if (SpecialModelMode == 0) {
            SetModelRotation(special, Vec3{0.0f, kPi * a, 0.0f});
            DrawModelFrame(special, 0);
            DrawModelFrame(special, 1);
        }
    }
}

// The set piece of the area, by the object's wjm.
void DrawSetPiece(int row) {
    // The same wjm stands for different pieces in different areas: 0 is a gate in one, a pillar in
    // another and a cluster of motes in a third. A pair of area and wjm that is not listed draws
    // nothing, so a new piece needs its own branch.
    const std::int32_t param = AreaObjects.wjm[row];
    if (AreaIs(AreaId::TsukumoYokochou) && param == 5) {
        DrawFallingShrinePiece(row);
    } else if (AreaIs(AreaId::TsukumoYokochou) && param == 6) {
        DrawOpeningShrinePiece(row);
    } else if (AreaIs(AreaId::TsukumoYokochou) && param == 0) {
        DrawSlidingGate(row);
    } else if (AreaIs(AreaId::Ulvaren) && param == 0) {
        DrawSplittingPillar(row);
    } else if (AreaIs(AreaId::Ulvaren) && param == 1) {
        DrawRisingPiece(row);
    } else if (AreaIs(AreaId::Ulvaren) && param == 5) {
        DrawSparkingPiece(row);
    } else if (AreaIs(AreaId::IwatoOfTengu) && param == 0) {
        DrawHalfwayFollower(row);
    } else if ((AreaIs(AreaId::TinjyuForest) || AreaIs(AreaId::TokiyomiShrine) || AreaIs(AreaId::MagatsuShrine)) &&
               param == 0) {
        SpawnDriftingMotes(row);
    } else if (AreaIs(AreaId::UlvarenInnermost) && param == 10) {
        DropFallingBullets(row);
    } else if (AreaIs(AreaId::UlvarenInnermost) && param == 1) {
        SpawnFloorMotes(row);
    } else if (AreaIs(AreaId::UlvarenInnermost) && param == 0) {
        DrawTurningCore(row);
    }
}

// ---- Step B: the other kinds ----

void DrawSlidingHand(int row) {
    const AreaObjectArrays& o = AreaObjects;
    const auto [x, y, z] = RowPosition(row);
    const std::int32_t facing = o.wjh[row];
    const int hand = PlayerRecord.handModel;
    SetModelScale(hand, Vec3{2.0f, 2.0f, 2.0f});
    // Up, like any value other than the three below, keeps the turn at 0.
    float turn = 0.0f;
    if (facing == DirectionNumber(DirectionCode::Left)) turn = 3.0f * kPi / 2.0f;
    if (facing == DirectionNumber(DirectionCode::Right)) turn = kPi / 2.0f;
    if (facing == DirectionNumber(DirectionCode::Down)) turn = kPi;
    SetModelRotation(hand, Vec3{0.0f, turn, 0.0f});
    SetModelPosition(hand, Vec3{x, y + 2.0f, z});
    DrawModelMesh(hand, 2);
    // The base mesh above is drawn in any case, but the row of the pending entry gets no moving
    // parts from here.
    if (row == PendingEntry.entryIndex) return;
    // floorY 0.0 shows the first mesh of each part, 1.0 the second, any other value none.
    const float show = o.floorY[row];
    if (show != 0.0f && show != 1.0f) return;
    const int pick = show == 0.0f ? 0 : 1;
    // floorX is how far the parts have closed in. For Left, 0 puts them 520 and 480 to the low-x
    // side of the point, and 100 brings them to 120 and 180.
    const float s = o.floorX[row];
    float ax = x, az = z, bx = x, bz = z;
    // The two parts sit 50 to either side of the line of travel. Along x the second part moves 3
    // per unit against 4 for the first, while along z both move 4. A facing that is none of the
    // four draws neither.
    switch (facing) {
        case DirectionNumber(DirectionCode::Left):
            ax = x - 520 + 4 * s, az = z - 50, bx = x - 480 + 3 * s, bz = z + 50;
            break;
        case DirectionNumber(DirectionCode::Right):
            ax = x + 520 - 4 * s, az = z + 50, bx = x + 480 - 3 * s, bz = z - 50;
            break;
        case DirectionNumber(DirectionCode::Down):
            ax = x + 50, az = z - 520 + 4 * s, bx = x - 50, bz = z - 480 + 4 * s;
            break;
        case DirectionNumber(DirectionCode::Up):
            ax = x - 50, az = z + 520 - 4 * s, bx = x + 50, bz = z + 480 - 4 * s;
            break;
        default: return;
    }
    SetModelPosition(hand, Vec3{ax, y + 2.0f, az});
    // Adding pick selects mesh 0 or 1 for the first part and 3 or 4 for the second, which is
    // placed 50 higher.
    DrawModelMesh(hand, 0 + pick);
    SetModelPosition(hand, Vec3{bx, y + 52.0f, bz});
    DrawModelMesh(hand, 3 + pick);
}

void DrawAreaObject(int row) {
    AreaObjectArrays& o = AreaObjects;
    const auto kind = static_cast<AreaObjectKind>(o.wpp[row]);
    const auto [x, y, z] = RowPosition(row);
    // One swing takes 60 phases at 6 degrees each: 8 above the middle at phase 0 and 8 below at
    // phase 30.
    const float bob = 8.0f * std::cos(FramePhase * 6.0f * kRadiansPerDegree);

    // On the editor pages an anchor is added to whatever the kind draws below, and the selected
    // piece gets the huge one.
    if (EditorPageCurrent() && kind > AreaObjectKind::None) {
        DrawEffectBillboard(row == EditorSelectedPiece ? ParticleKind::HugeAnchor : ParticleKind::LargeAnchor, x, y, z, 0);
    }
    if (kind == AreaObjectKind::GraspingHand) DrawSlidingHand(row);
    if (kind == AreaObjectKind::JumpPad) {
        const int hand = PlayerRecord.handModel;
        SetModelScale(hand, Vec3{2.0f, 2.0f, 2.0f});
        SetModelRotation(hand, Vec3{});
        SetModelPosition(hand, Vec3{x, y, z});
        DrawModelMesh(hand, 5);
        if (Phase() == 40 && WorldRuns()) SpawnParticle(ParticleKind::MediumWindHit, x, y + 150.0f, z);
    }
    if (kind == AreaObjectKind::WhirlingHand) {
        const int setA = PlayerRecord.buki3Model;
        // floorX is a percentage of the full size, held between a tenth and the whole: 0 gives
        // 0.1, 80 gives 0.8 and anything over 100 gives 1.
        const float s = std::clamp(o.floorX[row] * 0.01f, 0.1f, 1.0f);
        SetModelScale(setA, Vec3{s, s, s});
        SetModelRotation(setA, Vec3{});
        SetModelPosition(setA, Vec3{x, y + 2.0f, z});
        DrawModelMesh(setA, 11);
        // Bursts need the hand at 80 percent or more and the heroine near. They climb with the
        // phase, 110 above the point at phase 15 and 230 at phase 45, and are silent during an
        // event.
        if (HeroineWithin(x, z, 3000.0f) && PhaseMultipleOf(15) && WorldRuns() && o.floorX[row] >= 80.0f &&
            row != PendingEntry.entryIndex) {
            SpawnParticle(ParticleKind::ShotBurstDark, x, y + 50.0f + 4.0f * FramePhase, z);
            if (EventState == 0) RequestSound(BaseSoundId::TamaW);
        }
    }
    if (kind == AreaObjectKind::SetPiece) DrawSetPiece(row);
    if (kind == AreaObjectKind::Warp || kind == AreaObjectKind::WalkInWarp) {
        // A wjm of -1 marks a warp with no destination, which gets its own mesh and billboard. The
        // billboard is for finding the warp from afar, so it goes away when the heroine is within
        // 1500.
        const bool nowhere = o.wjm[row] == -1;
        DrawMarkerMesh(nowhere ? 4 : 0, x, y + 2.0f, z);
        if (!HeroineWithin(x, z, 1500.0f)) DrawEffectBillboard(nowhere ? ParticleKind::AnchorC : ParticleKind::Beacon, x, y + 250.0f, z, 0);
    }
    if (kind == AreaObjectKind::StagedWarp) {
        DrawMarkerMesh(5, x, y + 2.0f, z);
        if (!HeroineWithin(x, z, 1500.0f)) DrawEffectBillboard(ParticleKind::Beacon, x, y + 250.0f, z, 0);
    }
    const bool talkMarker = kind == AreaObjectKind::StoryChoice || kind == AreaObjectKind::Conversation ||
                            kind == AreaObjectKind::OldEventObject || kind == AreaObjectKind::Shop;
    if (talkMarker) {
        // In play the marker needs its conditions met, and during an event also an
        // EventCharacterFlag of 0 or more. The debug overlay or an open editor page shows it
        // regardless, so it can be found and edited.
        const bool shown = (o.conditionFailed[row] == 0 && (EventState == 0 || EventCharacterFlag >= 0)) ||
                           DebugOverlayOn() || (PageOpen == 1 && EditorPageCurrent());
        if (shown) {
            const float b = y + 500.0f + bob;
            DrawMarkerMesh(3, x, y + 2.0f, z);
            if (kind == AreaObjectKind::StoryChoice) DrawEffectBillboard(ParticleKind::AnchorE, x, b, z, 0);
            if (kind == AreaObjectKind::Shop) DrawEffectBillboard(ParticleKind::AnchorD, x, b, z, 0);
            if (kind == AreaObjectKind::Conversation || kind == AreaObjectKind::OldEventObject) {
                // The extra billboard is for rows whose first condition type and wjh are both
                // above 0. It can appear together with the one for distant viewers, as it sits
                // higher.
                if (o.condType[row][0] > 0 && o.wjh[row] > 0) DrawEffectBillboard(ParticleKind::AnchorE, x, b, z, 0);
                if (!HeroineWithin(x, z, 1500.0f)) DrawEffectBillboard(ParticleKind::AnchorB, x, y + 250.0f, z, 0);
            }
        }
    }
    // These range tests rely on the order of the enumeration, so a kind placed between the door
    // kinds would be treated as a door.
    if (kind >= AreaObjectKind::Door && kind <= AreaObjectKind::DoorOnceClear) {
        const std::int32_t mode = o.wjh[row];
        // The model is moved 250 from the row's point to one side of the square: high z for Up,
        // high x for Left, low x for Right and low z for Down. A wjh of 0 is placed like Up but is
        // still passed on as 0.
        if (mode == 0 || mode == DirectionNumber(DirectionCode::Up)) {
            PlaceEffectModel(kEffectModelDoorSlot, x, y, z + 250.0f, mode, o.wpp[row]);
        }
        if (mode == DirectionNumber(DirectionCode::Left)) {
            PlaceEffectModel(kEffectModelDoorSlot, x + 250.0f, y, z, mode, o.wpp[row]);
        }
        if (mode == DirectionNumber(DirectionCode::Right)) {
            PlaceEffectModel(kEffectModelDoorSlot, x - 250.0f, y, z, mode, o.wpp[row]);
        }
        if (mode == DirectionNumber(DirectionCode::Down)) {
            PlaceEffectModel(kEffectModelDoorSlot, x, y, z - 250.0f, mode, o.wpp[row]);
        }
        if (kind <= AreaObjectKind::OpenDoor) DrawEffectBillboard(ParticleKind::Beacon, x, y + 200.0f, z, 0);
    }
    if (kind == AreaObjectKind::MovingFloor || kind == AreaObjectKind::VerticalMovingFloor) {
        // For moving floors the three floor fields are the current world position, not an
        // animation counter, so the box is drawn there and not at the row's own point.
        SetModelPosition(AreaModelHandles.box, Vec3{o.floorX[row], o.floorY[row], o.floorZ[row]});
        DrawModelMesh(AreaModelHandles.box, 20);
    }
    if (kind == AreaObjectKind::SavePoint) {
        DrawMarkerMesh(1, x, y + 2.0f, z);
        if (Phase() == 20 && MapPointFlags[kMapPointNoSkip] == 0 && WorldRuns()) SpawnParticle(ParticleKind::Sparkle, x, y + 250.0f, z);
        // Two lights circle the point on opposite sides, one turn in 60 phases, and share the same
        // height. At phase 15 they are at z + 150 and z - 150, both 250 above the point.
        const float c = std::cos(6.0f * kRadiansPerDegree * FramePhase);
        const float s = std::sin(6.0f * kRadiansPerDegree * FramePhase);
        DrawBulletBillboard(1, x + 150.0f * c, y + 200.0f + 50.0f * s, z + 150.0f * s, 0, 2);
        DrawBulletBillboard(1, x - 150.0f * c, y + 200.0f + 50.0f * s, z - 150.0f * s, 0, 2);
    }
    if (kind >= AreaObjectKind::ItemChest && kind <= AreaObjectKind::EquipmentChest) {
        const int box = AreaModelHandles.itemBox;
        SetModelPosition(box, Vec3{x, y, z});
        if (kind == AreaObjectKind::ItemChest) DrawModelFrame(box, 0);
        // A floorX of exactly 30 selects frame 5 for the card chest and any other value frame 3.
        if (kind == AreaObjectKind::CardChest) DrawModelFrame(box, o.floorX[row] == 30.0f ? 5 : 3);
        if (kind == AreaObjectKind::MoneyChest) {
            DrawModelFrame(box, 4);
            if (rpg >= 50) DrawEffectBillboard(ParticleKind::AnchorGet, x, y + 480.0f + bob, z, 0);
        }
        if (kind == AreaObjectKind::FragmentChest) DrawModelFrame(box, 2);
        if (kind == AreaObjectKind::EquipmentChest) DrawModelFrame(box, 1);
        // Frame 6 is common to all the chest kinds and is added to the one chosen above.
        DrawModelFrame(box, 6);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Step A.
// ---------------------------------------------------------------------------
void UpdateWishRing() {
    // The sign of step is the state: above 0 the ring spreads, below 0 it rests, and at 0 nothing
    // happens until other code starts it. At rest the counter climbs from -30, so the ring is
    // ready again after 30 calls.
    WishRingData& ring = WishRing;
    if (ring.step < 0) {
        ring.counter += 1;
        if (ring.counter == 0) {
            ring.step = 0;
            ring.counter = 0;
        }
    } else if (ring.step > 0) {
        ring.counter += 1;
        const float level = static_cast<float>(SkillLevels[kSkillPsychic]);
        ring.radius += level * 20.0f + 80.0f;
        // The size is tested on every fifth call. The limit equals 25 growth steps at any level:
        // at level 5 the ring gains 180 a call and the limit is 4500. A ring started from zero
        // thus only equals it at call 25, which is not enough, and ends at call 30.
        if (ring.counter > 4) {
            ring.counter = 0;
            ring.step += 1;
            if (ring.radius > level * 500.0f + 2000.0f) {
                ring.step = -1;
                ring.radius = 0.0f;
                ring.counter = -30;
                // The end of the ring also replaces the current card deck, by DeckSelector. A
                // selector other than 0 or 1 leaves the deck as it is.
                if (DeckSelector == 0) CardDeck = RightDeck;
                if (DeckSelector == 1) CardDeck = LeftDeck;
                BuffTimer = 0;
                RequestSound(BaseSoundId::Paper00M);
            }
        }
    }
}

void RunAreaAmbience() {
    if (PoolSoundGuard > 0) PoolSoundGuard = static_cast<std::int8_t>(PoolSoundGuard - 1);
    // The guard and the gauge cycle move before the return below, so they go on during pages and
    // events. The cycle has 320 steps, 0 to 319.
    HpGaugeCycle += 1;
    if (HpGaugeCycle > 319) HpGaugeCycle = 0;
    if (PageOpen != 0 || EventState != 0) return;
    const float hz = PlayerFramePosition.z;
    if (AreaIs(AreaId::Ulvaren) && (smap == kUlvarenThirdFloorCorridor || smap == kUlvarenThirdFloorCorridorB) && PhaseMultipleOf(10)) {
        // The bullets start 1000 from the middle, on the heroine's side of the corridor. Between z
        // -2000 and 2000 she draws no fire.
        if (hz < -2000.0f) SpawnEnemyBullet(BulletRequest::Scattered, 0.0f, 500.0f, -1000.0f, 0, 0, -5);
        if (hz > 2000.0f) SpawnEnemyBullet(BulletRequest::Scattered, 0.0f, 500.0f, 1000.0f, 0, 0, -5);
    }
    // The shots stop once she has reached z 7200 or the district's value has reached 30.
    if (AreaIs(AreaId::UlvarenGoldFurnace) && smap == 0 && hz < 7200.0f && Phase() == 30 && srpg[kDistrictGold] < 30) {
        RequestSound(BaseSoundId::TamaW);
        SpawnEnemyBullet(BulletRequest::Straight, 0.0f, 500.0f, 11000.0f, 0, 0, -5);
    }
    if (AreaIs(AreaId::Dojo) && smap == 0 && Phase() == 5) PickArenaEnemy();
    if (PauseFlag == 0) UpdateWishRing();
}

// ---------------------------------------------------------------------------
// Step B.
// ---------------------------------------------------------------------------
void DrawAreaObjects() {
    for (int row = 0; row < kAreaObjectRows; ++row) DrawAreaObject(row);
}

// ---------------------------------------------------------------------------
// Step C.
// ---------------------------------------------------------------------------
void DrawSceneOverlays() {
    // 1. The grade frame, late variant.
    const int stage = AreaModelHandles.stage;
    const int grade = RoomModelFrames.gradeFrame;
    // A frame number of 0 or less means the room has no grade frame.
    if (grade > 0 && !EditorTileMapRoom() && CameraZones.ccp != 1 && RoomParticleMode != 1) {
        const bool shadowed = ShadowMap.mode != 0;
        // The shadow map is bound for this one draw and released with -1 after it, so that later
        // drawing does not receive the shadows.
        if (shadowed) SetUseShadowMap(0, ShadowMap.handle);
        SetModelFrameVisible(stage, grade, 1);
        DrawModelFrame(stage, grade);
        if (shadowed) SetUseShadowMap(0, -1);
    }
    // 2. The swing trail.
    SwingTrailData& trail = SwingTrail;
    if (trail.active > 0) {
        for (int i = 0; i <= 9; ++i) {
            if (trail.timer[i] <= 0) continue;
            if (PageOpen == 0 && PauseFlag == 0) trail.timer[i] -= 1;
            // Point 9 has no successor, so it only counts down. The index test must come first, or
            // the next timer would be read past the end. A segment needs both of its points alive.
            if (i > 8 || trail.timer[i + 1] <= 0) continue;
            const Vec3 a = trail.point[i], b = trail.point[i + 1];
            const std::int32_t t = trail.timer[i];
            if (t == 38) RequestSound(BaseSoundId::Raigeki);
            float length = 0.0f;
            Distance3D(a.x, a.y, a.z, b.x, b.y, b.z, length);
            if (length >= 100.0f) {
                // The weight says how near the spawn is to point i. For a segment from x 0 to x
                // 3000, the timer gives x 1000 at 30, x 1500 at 20 and x 2000 at 10, so the hits
                // travel along it. Segments shorter than 1500 get the middle one alone, and those
                // under 100 none.
                float wa = -1.0f;  // weight of point i; -1: no spawn this frame
                if (t == 20) wa = 0.5f;
                if (t == 10 && length >= 1500.0f) wa = 1.0f / 3.0f;
                if (t == 30 && length >= 1500.0f) wa = 2.0f / 3.0f;
                if (wa >= 0.0f) {
                    const float wb = 1.0f - wa;
                    const float sx = a.x * wa + b.x * wb, sy = a.y * wa + b.y * wb + 50.0f,
                                sz = a.z * wa + b.z * wb;
                    SpawnParticle(ParticleKind::SmallThunderHit, sx, sy, sz);
                    // A quarter of PlayerMag is passed with its fraction cut off, so 10 gives 2.
                    SpawnShot(ShotKind::AttackArea, sx, sy, sz, static_cast<std::int32_t>(PlayerMag * 0.25f), 0, 3);
                }
            }
            DrawColoredLine3D(6, a.x, a.y + 4.0f, a.z, b.x, b.y + 4.0f, b.z);
            DrawJaggedLine3D(a.x, a.y + 4.0f, a.z, b.x, b.y + 4.0f, b.z);
        }
        // The trail is switched off when its last timer has run out, and the whole block is then
        // passed over until it is activated again.
        bool any = false;
        for (std::int32_t t : trail.timer) any = any || t > 0;
        if (!any) trail.active = 0;
    }
    // 3. The melee hit countdown.
    if (IsLiveMove(MeleeHitMode)) {
        MeleeHitTimer -= 1;
        // A timer of 1 falls to 0 and ends the guard mode on this same frame.
        if (MeleeHitTimer < 1) SetGuardMode(GuardMode::None);
    }
    // 4. Fog back on (left off on the editor pages).
    if (FogPreset > 0 && !(PageOpen == 1 && EditorPageCurrent())) SetFogEnabled(1);
    // 5. The room's screen overlay.
    if (FrameSkip.skipFlag == 0) {
        const std::int8_t cs = CameraZones.cs;
        // The room's setting names the camera zone in which the overlay shows: 1 goes with a cs of
        // 0 and 2 with a cs of 1. It is drawn last here so that it covers the scene, the trail
        // included.
        if ((RoomScreenOverlay == 1 && cs == 0) || (RoomScreenOverlay == 2 && cs == 1)) {
            const int image = ZoneBackdropImages[2];
            // Mode 1 draws the image at its own size from the top left corner and mode 0 stretches
            // it over the screen. Other modes draw nothing.
            if (ZoneBackdropMode == 1) DrawImage(0, 0, image, 1);
            if (ZoneBackdropMode == 0) DrawImageStretched(0, 0, kScreenWidth, kScreenHeight, image, 1);
        }
    }
}
