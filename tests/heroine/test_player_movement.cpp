// The movement step against a small stage (a floor and a wall): walking, stopping at and
// pushing out of the wall, low kerbs, falls and landings, knock-back decay, the fall out of
// the room, and the enemy contact rules.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_movement.h"
#include "heroine/player_state.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"

namespace {

// A wall across x = x0 from z0 to z1 and y0 to y1, facing +x (or -x).
Quad WallX(float x0, float z0, float z1, float y0, float y1, bool facesMinusX = false) {
    // The corner order decides the facing. Taking the first corner as origin, the cross product of
    // the edges to the second and third points to +x in the default order and to -x in this one,
    // where z1 comes first.
    if (facesMinusX) return Quad{{{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}}};
    return Quad{{{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}}};
}

constexpr float kWallX = 1000.0f;

class PlayerMovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        MeleeProbeOffset = {};
        MeleeProbeMade = 0;
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
        // Gives entries 5 and 6 the values of 3 and 4, so the room reaches equally far on both
        // sides of x and z.
        RoomLimits[5] = RoomLimits[3];
        RoomLimits[6] = RoomLimits[4];
        WeaponStyle = 1;  // no melee probe
        PlayerHp = PlayerMaxHp = 100;
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    // A floor at y 0 over x and z -2000..2000, a wall at x 1000 (0..1000 high) facing the
    // room, and a kerb 40 high at x -1000.
    void LoadStage() {
        // The tall wall faces -x and the kerb faces +x, so both show their front to someone
        // standing near the origin.
        const std::vector<Quad> quads{Floor(0.0f, -2000.0f, 2000.0f, -2000.0f, 2000.0f),
                                      WallX(kWallX, -2000.0f, 2000.0f, 0.0f, 1000.0f, true),
                                      WallX(-1000.0f, -2000.0f, 2000.0f, 0.0f, 40.0f)};
        folder_.write("map/stage.mqo", StageText(quads));
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        // The collision mesh is found by its frame name, so the stage text has to contain a frame
        // called "atari". The collision setup below needs the number found here.
        RoomModelFrames.collisionFrame = FindModelFrame(AreaModelHandles.stage, "atari");
        ASSERT_GE(RoomModelFrames.collisionFrame, 0);
        SetupModelCollision(AreaModelHandles.stage, RoomModelFrames.collisionFrame, 32, 8, 32);
    }

    // Writes the same point to the record and to both published copies, so no test starts with a
    // leftover position in one of them. State and vertical speed are not touched and must be set
    // separately.
    void PlaceAt(float x, float y, float z) {
        PlayerRecord.position = Vec3{x, y, z};
        PlayerFramePosition = PlayerRecord.position;
        PositionScratch = PlayerRecord.position;
    }

    TempFolder folder_;
};

// ---------------------------------------------------------------------------
// The stage.
// ---------------------------------------------------------------------------
TEST_F(PlayerMovementTest, WalksOnTheFloorAndPublishesThePosition) {
    LoadStage();
    PlaceAt(0.0f, 0.0f, 0.0f);
    // The arguments are the distance for one frame, not a speed per second: five frames of 50 and
    // 30 give 250 on x and 150 on z.
    for (int frame = 0; frame < 5; ++frame) MovePlayerWithCollision(50.0f, 0.0f, 30.0f);
    EXPECT_NEAR(PlayerRecord.position.x, 250.0f, 0.01f);
    EXPECT_NEAR(PlayerRecord.position.z, 150.0f, 0.01f);
    EXPECT_NEAR(PlayerRecord.position.y, 0.0f, 0.01f);
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::RelaxedIdle));
    EXPECT_FLOAT_EQ(PlayerFramePosition.x, PlayerRecord.position.x);
    EXPECT_FLOAT_EQ(PositionScratch.z, PlayerRecord.position.z);
}

TEST_F(PlayerMovementTest, StopsAtTheWallAndSlidesAlongIt) {
    LoadStage();
    PlaceAt(500.0f, 0.0f, 0.0f);
    // Unhindered, 20 frames of 60 would take her to x 1700, well beyond the wall. On z the full
    // way would be 400, so the bound of 300 below leaves room for some loss while sliding.
    for (int frame = 0; frame < 20; ++frame) MovePlayerWithCollision(60.0f, 0.0f, 20.0f);
    // The body (radius 200) never enters the wall; the z part of the move goes on.
    EXPECT_LE(PlayerRecord.position.x, kWallX - 190.0f);
    // With a radius of 200 she should rest near x 800. The accepted range is 740 to 810: up to one
    // 60-unit step short of that, or 10 units of overlap.
    EXPECT_GE(PlayerRecord.position.x, kWallX - 260.0f);
    EXPECT_GT(PlayerRecord.position.z, 300.0f);
}

TEST_F(PlayerMovementTest, StandingInsideTheWallReachIsPushedOutNotSlid) {
    LoadStage();
    // She starts at x 850, 150 from the wall and so 50 deeper than her radius allows.
    PlaceAt(kWallX - 150.0f, 0.0f, 0.0f);
    // A move of 0.01 on x and z is no move: the wall pushes her out along its normal.
    MovePlayerWithCollision(0.01f, 0.0f, 0.01f);
    EXPECT_LT(PlayerRecord.position.x, kWallX - 150.0f);
    EXPECT_GE(PlayerRecord.position.x, kWallX - 210.0f);
    // The wall's normal has no z part, so z changes by nothing but the tiny move itself.
    EXPECT_NEAR(PlayerRecord.position.z, 0.01f, 0.001f);
}

TEST_F(PlayerMovementTest, AKerbNoHigherThanTheStepHeightDoesNotStopHer) {
    LoadStage();
    PlaceAt(-500.0f, 0.0f, 0.0f);
    // Twelve steps of 60 cover 720, from -500 to -1220. The kerb stands at -1000, so arriving at
    // the full distance shows that it cost her nothing.
    for (int frame = 0; frame < 12; ++frame) MovePlayerWithCollision(-60.0f, 0.0f, 0.0f);
    EXPECT_NEAR(PlayerRecord.position.x, -1220.0f, 0.5f);
}

TEST_F(PlayerMovementTest, WalkingOffTheFloorStartsAFall) {
    LoadStage();
    PlaceAt(-1950.0f, 0.0f, 0.0f);
    // The move ends at x -2350, beyond the floor's edge at -2000. She leaves it in the rising
    // state with a small upward speed of 20, not directly in the falling state.
    MovePlayerWithCollision(-400.0f, 0.0f, 0.0f);
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::Rising));
    EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, 20.0f);
}

TEST_F(PlayerMovementTest, LandingIsSoftAboveMinus90AndHardAtOrBelow) {
    struct Case {
        float speed;
        std::int32_t state;
        std::int32_t time;
    };
    // The limit belongs to the hard side: -89 gives state 8 with time 0, while -90 already gives
    // state 5 with time 28.
    const Case cases[] = {{-50.0f, 8, 0}, {-89.0f, 8, 0}, {-90.0f, 5, 28}, {-120.0f, 5, 28}};
    LoadStage();
    for (const Case& c : cases) {
        PlaceAt(0.0f, 30.0f, 0.0f);
        SetPlayerState(PlayerStateId::Falling);
        // This speed only decides the kind of landing. The distance fallen is the -50 passed to
        // the step, which would take her from 30 to -20, so the floor at 0 is crossed in each
        // case.
        PlayerRecord.verticalSpeed = c.speed;
        // 99 here and 3 in the status byte are values that no landing leaves behind, so the checks
        // fail if the step does not write them.
        pltime = 99;
        PlayerStatusBytes[2] = 3;
        MovePlayerWithCollision(0.0f, -50.0f, 0.0f);
        EXPECT_NEAR(PlayerRecord.position.y, 0.0f, 0.01f) << c.speed;
        EXPECT_EQ(PlayerRecord.pl_State, c.state) << c.speed;
        EXPECT_EQ(pltime, c.time) << c.speed;
        EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, 0.0f);
        EXPECT_EQ(PlayerStatusBytes[2], 0);
    }
}

TEST_F(PlayerMovementTest, KnockbackPushesAlongItsHeadingAndDecaysByOneAFrame) {
    LoadStage();
    PlaceAt(0.0f, 0.0f, 0.0f);
    KnockbackAngle = 90.0f;  // toward +x
    KnockbackSpeed = 10.0f;
    // The push is applied before it decays: this frame moves her by 10 and leaves 9, the next
    // moves her by 9 to x 19 and leaves 8.
    MovePlayerWithCollision(0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(PlayerRecord.position.x, 10.0f, 0.01f);
    EXPECT_FLOAT_EQ(KnockbackSpeed, 9.0f);
    MovePlayerWithCollision(0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(PlayerRecord.position.x, 19.0f, 0.01f);
    EXPECT_FLOAT_EQ(KnockbackSpeed, 8.0f);
    // Clinging to a wall (state 22) cancels the push.
    SetPlayerState(PlayerStateId::WallClingLeft);
    // Ordinary decay would leave 7 here, so 0 shows that the push was dropped altogether.
    MovePlayerWithCollision(0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(KnockbackSpeed, 0.0f);
}

TEST_F(PlayerMovementTest, FallingBelowMinus5000ReturnsToTheRoomEntry) {
    LoadStage();
    AreaEntryRecord.x = 100.0f;
    AreaEntryRecord.y = 0.0f;
    AreaEntryRecord.z = -200.0f;
    // Far outside the floor, which ends at 2000, so nothing can catch her. The move of -30 takes
    // her to -5020, past the limit.
    PlaceAt(5000.0f, -4990.0f, 5000.0f);
    SetPlayerState(PlayerStateId::Falling);
    PlayerRecord.verticalSpeed = -30.0f;
    MovePlayerWithCollision(0.0f, -30.0f, 0.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.x, 100.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.y, 0.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.z, -200.0f);
    EXPECT_FLOAT_EQ(PlayerFramePosition.z, -200.0f);
}

TEST_F(PlayerMovementTest, ARoomWithoutAStageStillMovesAndPublishes) {
    // LoadStage is not called, so there is no collision to consult and the move must arrive
    // unchanged: 10 on x and -5 on y.
    PlaceAt(0.0f, 0.0f, 0.0f);
    SetPlayerState(PlayerStateId::Falling);
    MovePlayerWithCollision(10.0f, -5.0f, 0.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.x, 10.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.y, -5.0f);
    EXPECT_FLOAT_EQ(PlayerFramePosition.x, 10.0f);
}

TEST_F(PlayerMovementTest, MovePathProbeSeesTheWall) {
    LoadStage();
    PlaceAt(kWallX - 300.0f, 0.0f, 0.0f);
    int hit = -1;
    // The move would end at x 900, still 100 short of the wall, and yet it counts as a hit: the
    // probe reaches further than the end of the move.
    ProbeMovePath(200.0f, 0.0f, 0.0f, hit);
    EXPECT_EQ(hit, 1);
    // The result is written in both cases, so the 1 from the call before does not survive a free
    // path.
    ProbeMovePath(-200.0f, 0.0f, 0.0f, hit);
    EXPECT_EQ(hit, 0);
    // Airborne, the probed move is given back on x and z.
    SetPlayerState(PlayerStateId::Falling);
    PlayerRecord.verticalSpeed = -1.0f;
    // At y 500 she is still opposite the wall, which is 1000 high.
    PlaceAt(kWallX - 300.0f, 500.0f, 0.0f);
    MovePlayerWithCollision(200.0f, -1.0f, 0.0f);
    EXPECT_FLOAT_EQ(PlayerRecord.position.x, kWallX - 300.0f);
}

// ---------------------------------------------------------------------------
// Enemies.
// ---------------------------------------------------------------------------
class PlayerEnemyContactTest : public PlayerMovementTest {
protected:
    // Enemies stand at y 0, so the height given is also the y of their top.
    void PutEnemy(int slot, float x, float z, float radius, float height) {
        EnemySlots.kind[slot] = 5;
        EnemySlots.x[slot] = x;
        EnemySlots.y[slot] = 0.0f;
        EnemySlots.z[slot] = z;
        EnemySlots.radius[slot] = radius;
        EnemySlots.height[slot] = height;
    }
};

TEST_F(PlayerEnemyContactTest, ALargeEnemyPullsTheCameraBackByDistance) {
    struct Case {
        // Her distance from the enemy, counted in its radius of 100: 1.5 places her at x 150.
        // Nearer than that means a longer camera distance, from 500 up to 1100 here, and at 9
        // radii the camera is left alone.
        float radii;
        float target;
        std::int32_t timer;
    };
    const Case cases[] = {{1.5f, 1100.0f, 10}, {5.0f, 800.0f, 10}, {9.0f, 500.0f, 0}};
    for (const Case& c : cases) {
        // The reset comes first in each round so that the timer from the previous case cannot pass
        // for this one's.
        ResetFrameState();
        CameraDistanceBase = 500.0f;
        CameraDistanceTarget = 500.0f;
        PutEnemy(0, 0.0f, 0.0f, 100.0f, 900.0f);
        // She hangs 1100 above the enemy's top, which alone is 11 radii. Since 5 radii still pull
        // the camera back, only the horizontal distance can count.
        PlaceAt(c.radii * 100.0f, 2000.0f, 0.0f);
        SetPlayerState(PlayerStateId::Falling);
        MovePlayerWithCollision(0.0f, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(CameraDistanceTarget, c.target) << c.radii;
        EXPECT_EQ(CameraDistanceTimer, c.timer) << c.radii;
    }
}

TEST_F(PlayerEnemyContactTest, AStompNeedsTheFeetInTheBandBelowTheTopWhileFalling) {
    struct Case {
        float y;        // feet after the move
        float offset;   // horizontal distance from the enemy
        float speed;
        bool stomps;
    };
    // Enemy radius 200, top at 500: the band is 300 < y < 400 within 100.
    const Case cases[] = {{350.0f, 50.0f, -10.0f, true},  {350.0f, 120.0f, -10.0f, false},
                          {410.0f, 50.0f, -10.0f, false}, {290.0f, 50.0f, -10.0f, false},
                          {350.0f, 50.0f, 0.0f, false}};
    // The first case meets all conditions and each of the others breaks exactly one: too far out
    // at 120, too high at 410, too low at 290, and not falling at speed 0.
    for (const Case& c : cases) {
        ResetCombatState();
        ResetFrameState();
        PutEnemy(3, 0.0f, 0.0f, 200.0f, 500.0f);
        PlaceAt(c.offset, c.y, 0.0f);
        SetPlayerState(PlayerStateId::Falling);
        PlayerRecord.verticalSpeed = c.speed;
        KnockbackSpeed = 0.0f;
        // The move is zero, so the height in the table is also the height that the rule sees.
        MovePlayerWithCollision(0.0f, 0.0f, 0.0f);
        if (c.stomps) {
            EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::Rising))
                << c.y << ' ' << c.offset;
            EXPECT_FLOAT_EQ(PlayerRecord.verticalSpeed, 40.0f);
            EXPECT_FLOAT_EQ(KnockbackSpeed, 49.0f);  // 50, less this frame's decay
        } else {
            // Only the launch speed of 40 is ruled out; these cases may still change her speed in
            // other ways.
            EXPECT_NE(PlayerRecord.verticalSpeed, 40.0f) << c.y << ' ' << c.offset;
        }
    }
}

TEST_F(PlayerEnemyContactTest, WalkingIntoAnEnemyIsBlockedAndBumpedBack) {
    // The enemy's near edge is at x 100, so a move to 150 would end inside it.
    PutEnemy(0, 300.0f, 0.0f, 200.0f, 400.0f);
    PlaceAt(0.0f, 0.0f, 0.0f);
    ahhb = 90;
    MovePlayerWithCollision(150.0f, 0.0f, 0.0f);
    // The whole move is taken back, and the bump does not show in the position yet. It starts with
    // the next step, although its speed has already lost this frame's 1, from 30 to 29.
    EXPECT_FLOAT_EQ(PlayerRecord.position.x, 0.0f);
    // The push goes opposite to ahhb: 90 plus 180.
    EXPECT_FLOAT_EQ(KnockbackAngle, 270.0f);
    EXPECT_FLOAT_EQ(KnockbackSpeed, 29.0f);
}

TEST_F(PlayerEnemyContactTest, TheSpinningStompLandsOnTheEnemyAndScores) {
    PutEnemy(2, 0.0f, 0.0f, 200.0f, 500.0f);
    // The move ends at y 430, above the 300 to 400 band of the ordinary stomp, so what follows
    // comes from the stomp state. She is then set on the enemy's top at 500.
    PlaceAt(50.0f, 450.0f, 0.0f);
    SetPlayerState(PlayerStateId::Stomp);
    PlayerRecord.verticalSpeed = -20.0f;
    MovePlayerWithCollision(0.0f, -20.0f, 0.0f);
    EXPECT_EQ(MeleeHitMode, -7);
    EXPECT_EQ(EnemySlots.contactHit[2], 1);
    EXPECT_EQ(HitScore, 250);
    EXPECT_FLOAT_EQ(PlayerRecord.position.y, 500.0f);
    EXPECT_EQ(SoundEffectRequest, 44);
}

}  // namespace
