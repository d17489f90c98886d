// The room's own rules of the movement step, run directly on a candidate position: the
// limits, pillars, the editor rooms' wall boxes, slopes and box cameras, the area-grid
// bounce, the fall out of the room, the stagger timer and the blasts' launches.
#include <gtest/gtest.h>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_movement.h"
#include "heroine/player_state.h"
#include "heroine/room_volumes.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"

namespace {

class RoomVolumesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        MeleeProbeOffset = {};
        MeleeProbeMade = 0;
        WeaponStyle = 1;  // no melee probe
    }

    void AddBox(int slot, int kind, int x1, int y1, int z1, int x2, int y2, int z2) {
        BoxVolumes.kind[slot] = kind;
        BoxVolumes.x1[slot] = x1;
        BoxVolumes.y1[slot] = y1;
        BoxVolumes.z1[slot] = z1;
        BoxVolumes.x2[slot] = x2;
        BoxVolumes.y2[slot] = y2;
        BoxVolumes.z2[slot] = z2;
        if (slot > BoxVolumes.count) BoxVolumes.count = slot;
        if (kind == 10) BoxKindFlags[0] = 1;
    }

    // One run from `start` to `candidate`; returns the candidate as the step leaves it.
    Vec3 Run(Vec3 start, Vec3 candidate) {
        PlayerRecord.position = start;
        PlayerFramePosition = candidate;
        ApplyRoomVolumes(candidate, start);
        return candidate;
    }
};

TEST_F(RoomVolumesTest, LimitsClampAndUnsetUpperBoundsMirrorTheLowerOnes) {
    RoomLimits[3] = 5000.0f;
    RoomLimits[4] = 3000.0f;  // upper bounds left at -1
    RoomLimits[1] = 2000.0f;
    PlayerRecord.verticalSpeed = 30.0f;
    const Vec3 n = Run(Vec3{0, 0, 0}, Vec3{6000.0f, 2500.0f, -3500.0f});
    EXPECT_FLOAT_EQ(n.x, 5000.0f);
    EXPECT_FLOAT_EQ(n.z, -3000.0f);
    EXPECT_FLOAT_EQ(n.y, 2000.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, -2.0f);
    // A set upper bound holds on its own; a low ceiling (500 or less) is no ceiling.
    RoomLimits[5] = 1000.0f;
    RoomLimits[1] = 400.0f;
    const Vec3 m = Run(Vec3{0, 0, 0}, Vec3{1500.0f, 900.0f, -5000.0f});
    EXPECT_FLOAT_EQ(m.x, 1000.0f);
    EXPECT_FLOAT_EQ(m.y, 900.0f);
    // The area-object rules see the start position.
    EXPECT_FLOAT_EQ(PlayerFramePosition.x, 0.0f);
    EXPECT_FLOAT_EQ(PositionScratch.y, 0.0f);
}

TEST_F(RoomVolumesTest, APillarPutsHerBackOnTheSideSheCameFrom) {
    AddBox(0, 10, 1000, 0, -500, 2000, 800, 500);
    const Vec3 n = Run(Vec3{850.0f, 0.0f, 0.0f}, Vec3{950.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(n.x, 900.0f);
    EXPECT_FLOAT_EQ(n.z, 0.0f);
    // Without the room's pillar flag, the boxes are not looked at.
    BoxKindFlags[0] = 0;
    EXPECT_FLOAT_EQ(Run(Vec3{850.0f, 0.0f, 0.0f}, Vec3{950.0f, 0.0f, 0.0f}).x, 950.0f);
}

TEST_F(RoomVolumesTest, EditorWallBoxesStopHerOrLetHerStepUp) {
    WallMethod = 20;
    struct Case {
        int top;
        float speed;
        float x, y;
    };
    // Box from x 1000, bottom 0. Top 300: a wall. Top 40 (within 50 of the feet): she steps
    // onto it, unless she is rising.
    const Case cases[] = {{300, 0.0f, 850.0f, 0.0f}, {40, 0.0f, 1010.0f, 40.0f},
                          {40, 5.0f, 850.0f, 0.0f}};
    for (const Case& c : cases) {
        ResetRoomData();
        AddBox(0, 1, 1000, 0, -500, 2000, c.top, 500);
        PlayerRecord.verticalSpeed = c.speed;
        const Vec3 n = Run(Vec3{900.0f, 0.0f, 0.0f}, Vec3{1010.0f, 0.0f, 0.0f});
        EXPECT_FLOAT_EQ(n.x, c.x) << c.top << ' ' << c.speed;
        EXPECT_FLOAT_EQ(n.y, c.y) << c.top << ' ' << c.speed;
    }
}

TEST_F(RoomVolumesTest, WallBoxesStopOnZAndSlopesGiveTheMoveBack) {
    WallMethod = 20;
    AddBox(0, 3, -500, 0, 1000, 500, 300, 2000);
    Vec3 n = Run(Vec3{0.0f, 0.0f, 900.0f}, Vec3{0.0f, 0.0f, 1020.0f});
    EXPECT_FLOAT_EQ(n.z, 850.0f);
    ResetRoomData();
    AddBox(0, 11, 0, 0, 0, 1000, 500, 1000);  // diagonal (0, 0)-(1000, 1000)
    n = Run(Vec3{400.0f, 0.0f, 600.0f}, Vec3{480.0f, 0.0f, 520.0f});
    EXPECT_FLOAT_EQ(n.x, 400.0f);
    EXPECT_FLOAT_EQ(n.z, 600.0f);
    // Far from the diagonal the slope box lets her through.
    n = Run(Vec3{100.0f, 0.0f, 900.0f}, Vec3{120.0f, 0.0f, 900.0f});
    EXPECT_FLOAT_EQ(n.x, 120.0f);
}

TEST_F(RoomVolumesTest, BoxCamerasActOnlyWithTheRoomMarkerMode) {
    AddBox(0, 60, -1000, 0, -1000, 1000, 500, 1000);
    AddBox(1, 62, 100, 200, 300, 400, 500, 600);
    CameraZones.ccp = 1;
    Run(Vec3{0, 0, 0}, Vec3{10.0f, 0.0f, 10.0f});
    EXPECT_EQ(CameraZones.ccp, 1);  // mode 0: untouched
    RoomMarkerMode = 2;
    Run(Vec3{0, 0, 0}, Vec3{10.0f, 0.0f, 10.0f});
    EXPECT_EQ(CameraZones.ccp, 2);
    EXPECT_FLOAT_EQ(CameraZones.ccx[0], 100.0f);
    EXPECT_FLOAT_EQ(CameraZones.ccz[0], 300.0f);
    EXPECT_FLOAT_EQ(CameraZones.crx[0], 400.0f);
    EXPECT_FLOAT_EQ(CameraZones.cry[0], 500.0f);
    Run(Vec3{0, 0, 0}, Vec3{3000.0f, 0.0f, 10.0f});
    EXPECT_EQ(CameraZones.ccp, 0);
}

TEST_F(RoomVolumesTest, BoxWalksStayInsideTheTableWhateverTheCount) {
    WallMethod = 20;
    RoomMarkerMode = 1;
    BoxKindFlags[0] = 1;
    BoxVolumes.count = 100000;
    AddBox(kBoxVolumeSlots - 1, 60, -1000, 0, -1000, 1000, 500, 1000);
    BoxVolumes.count = 100000;
    const Vec3 n = Run(Vec3{0, 0, 0}, Vec3{10.0f, 0.0f, 10.0f});
    EXPECT_FLOAT_EQ(n.x, 10.0f);
    EXPECT_EQ(CameraZones.ccp, 0);  // the last entry has no viewpoint after it
}

TEST_F(RoomVolumesTest, FallingOntoALowGridBlockBouncesHerBack) {
    std::int32_t i = 0, j = 0;
    ComputeGridCell(0.0f, 0.0f, i, j);
    ObjectHeightGrid[i][j] = 205;  // answers 200
    ahhb = 90;
    SetPlayerState(PlayerStateId::Falling);
    PlayerRecord.verticalSpeed = -20.0f;
    const Vec3 n = Run(Vec3{0.0f, 120.0f, 0.0f}, Vec3{0.0f, 100.0f, 0.0f});
    EXPECT_FLOAT_EQ(n.y, 201.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, 50.0f);
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::Rising));
    EXPECT_FLOAT_EQ(KnockbackSpeed, 40.0f);
    EXPECT_FLOAT_EQ(KnockbackAngle, 270.0f);
    EXPECT_EQ(SoundEffectRequest, 44);
}

TEST_F(RoomVolumesTest, AHighGridBlockStopsHer75OutsideItsEdge) {
    std::int32_t i = 0, j = 0;
    ComputeGridCell(300.0f, 0.0f, i, j);
    ObjectHeightGrid[i][j] = 1005;
    const Vec3 n = Run(Vec3{100.0f, 0.0f, 0.0f}, Vec3{200.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(n.x, 175.0f);  // the cell starts at x 250
}

TEST_F(RoomVolumesTest, FallingOutOfTheRoomReturnsToItsEntry) {
    AreaEntryRecord.x = 11.0f;
    AreaEntryRecord.y = 22.0f;
    AreaEntryRecord.z = 33.0f;
    const Vec3 n = Run(Vec3{0.0f, -4990.0f, 0.0f}, Vec3{0.0f, -5001.0f, 0.0f});
    EXPECT_FLOAT_EQ(n.x, 11.0f);
    EXPECT_FLOAT_EQ(n.y, 22.0f);
    EXPECT_FLOAT_EQ(n.z, 33.0f);
}

TEST_F(RoomVolumesTest, TheStaggerTimerCountsTowardZeroAndLocksAThrownHeroine) {
    StaggerLockTimer = 1;
    SetPlayerState(PlayerStateId::KnockedUp);
    Run(Vec3{}, Vec3{});
    EXPECT_EQ(StaggerLockTimer, -60);
    Run(Vec3{}, Vec3{});
    EXPECT_EQ(StaggerLockTimer, -59);
    // A full stagger gauge throws her.
    SetPlayerState(PlayerStateId::RelaxedIdle);
    StaggerGauge = 80;
    Run(Vec3{}, Vec3{});
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::KnockedUp));
    EXPECT_EQ(StaggerGauge, 78);
    EXPECT_EQ(pltime, 19);
}

TEST_F(RoomVolumesTest, ACard8BlastLiftsHerOncePerShot) {
    ShotPool.kind[4] = 255;
    ShotPool.hitRadius[4] = 300.0f;
    ShotPool.card[4] = 8;
    ShotPool.x[4] = 50.0f;
    Run(Vec3{}, Vec3{});
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::Rising));
    EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, 120.0f);
    EXPECT_EQ(ShotPool.heroineTouched[4], 1);
    EXPECT_EQ(SoundEffectRequest, 59);
    PlayerRecord.verticalSpeed = 0.0f;
    Run(Vec3{}, Vec3{});
    EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, 0.0f);
}

TEST_F(RoomVolumesTest, TheDoorCounterRunsUpAndReleasesTheDoorModel) {
    ArrivalRecord.doorCounter = 62;
    EffectModelSlots.state[10] = 90;
    EffectModelSlots.hold[10] = 1;
    Run(Vec3{}, Vec3{});
    EXPECT_EQ(ArrivalRecord.doorCounter, 0);
    EXPECT_EQ(EffectModelSlots.hold[10], 0);
}

}  // namespace
