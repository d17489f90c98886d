// Facing and heading: direction codes, the target heading from the facing vector, the
// stepped turn, ahhb, the model's rotation by mode, and the facing changes of the lock-on
// and camera modes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_facing.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

const char* const kTinyModel = R"(xof 0303txt 0032
Frame Root {
 FrameTransformMatrix {
  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;
 }
 Mesh Quad {
  3;
  0.0;0.0;0.0;,
  0.0;10.0;0.0;,
  10.0;0.0;0.0;;
  1;
  3;0,1,2;;
 }
}
)";

// Heading 0 looks along -z and 90 along +x, so this undoes the heading calculation under test. The
// result has length 1 and y 0. At 90 and 180 degrees the rounding in kPi leaves a tiny component
// instead of an exact zero, which is why these cases expect 90 and 180 while the literal axis
// vectors expect 89 and 179.
Vec3 FacingOf(float headingDegrees) {
    const float r = headingDegrees * kPi / 180.0f;
    return Vec3{std::sin(r), 0.0f, -std::cos(r)};
}

class PlayerFacingTest : public ::testing::Test {
protected:
    // The model file has to be written before the load. A failed ASSERT here also keeps the test
    // body from running with handle -1.
    void SetUp() override {
        ResetGameState();
        PlayerModelRoll = 0.0f;
        DeleteAllModels();
        SetGameFolder(folder.path().c_str());
        folder.write("chara/tiny.x", kTinyModel);
        PlayerRecord.model = LoadModelFile(".\\chara\\tiny.x");
        ASSERT_NE(PlayerRecord.model, -1);
    }
    // Runs before the fixture's members are destroyed, so the game folder is unset while the
    // temporary folder still exists.
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    Vec3 Rotation() const { return GetModelRotation(PlayerRecord.model); }
    // A kind other than 0 marks the slot as occupied. The y coordinate is left alone, so a test
    // that cares about height sets it itself.
    void LockEnemyAt(int slot, float x, float z) {
        LockOnTarget = slot;
        EnemySlots.kind[slot] = 3;
        EnemySlots.x[slot] = x;
        EnemySlots.z[slot] = z;
    }
    TempFolder folder;
};

TEST_F(PlayerFacingTest, HeadingsAndDirectionCodesFromTheFacing) {
    struct Case {
        Vec3 facing;
        std::int32_t heading;
        std::int8_t code;
    };
    // The z component decides first: negative z gives 2 and positive z gives 8, so 225 degrees
    // gives 8 although x is negative too. Codes 4 and 6 appear where the facing lies along x.
    const Case cases[] = {
        {{0.0f, 0.0f, -1.0f}, 0, 2},
        {FacingOf(90.0f), 90, 6},
        {FacingOf(180.0f), 180, 8},
        {{-1.0f, 0.0f, 0.0f}, -90, 4},
        {FacingOf(225.0f), 225, 8},
        {FacingOf(-45.0f), -45, 2},
        {{0.707f, 0.0f, 0.707f}, 134, 8},   // a diagonal takes the z code
        {{0.707f, 0.0f, -0.707f}, 45, 2},
        // On the exact axes the zero component is nudged to 0.002 and the angle truncates
        // down by one degree.
        {{1.0f, 0.0f, 0.0f}, 89, 6},
        {{0.0f, 0.0f, 1.0f}, 179, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        PlayerRecord.facing = c.facing;
        // Cleared so that a code left by the previous case cannot pass for this one.
        PlayerDirectionCode = 0;
        SetPlayerFacing(1);
        EXPECT_EQ(PlayerTargetHeading, c.heading);
        EXPECT_EQ(PlayerTurnHeading, c.heading);
        EXPECT_EQ(ahhb, c.heading);
        EXPECT_EQ(PlayerDirectionCode, c.code);
    }
}

TEST_F(PlayerFacingTest, NearZeroFacingKeepsTheDirectionCode) {
    PlayerDirectionCode = 6;
    // Neither component is large enough to choose a code. A facing of length 1 always has a
    // component of at least 0.707, so this needs a shortened vector.
    PlayerRecord.facing = Vec3{0.3f, 0.0f, -0.3f};
    SetPlayerFacing(1);
    EXPECT_EQ(PlayerDirectionCode, 6);
}

TEST_F(PlayerFacingTest, SteppedTurnClosesInByFiveOrTwentyFiveAndHalfTurnsFirst) {
    PlayerRecord.facing = FacingOf(-87.5f);   // truncates to -88
    PlayerTurnHeading = 265;
    SetPlayerFacing(5);
    ASSERT_EQ(PlayerTargetHeading, -88);
    EXPECT_EQ(PlayerTurnHeading, 60);   // 265 - 180, then -5 and -20
    // From 60 the distance to -88 is 148, so the turn takes steps of 25 down to -65. There 23
    // remain and the steps become 5. At -85 only 3 remain, so the heading lands on -88 and stays.
    const std::int32_t expected[] = {35, 10, -15, -40, -65, -70, -75, -80, -85, -88, -88};
    for (std::int32_t h : expected) {
        SetPlayerFacing(5);
        EXPECT_EQ(PlayerTurnHeading, h);
        EXPECT_EQ(ahhb, h);
    }

    struct Case {
        std::int32_t start, after;
    };
    PlayerRecord.facing = FacingOf(90.0f);   // target 90
    // 115 is exactly 25 away and still takes the small step, while 120 takes the large one. 300 is
    // 210 above the target, so it drops to 120 first and then steps to 95.
    const Case cases[] = {{93, 90}, {87, 90}, {100, 95}, {80, 85}, {120, 95}, {60, 85}, {115, 110}, {300, 95}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        PlayerTurnHeading = c.start;
        SetPlayerFacing(5);
        EXPECT_EQ(PlayerTurnHeading, c.after);
    }
}

TEST_F(PlayerFacingTest, ModelYawIsMinusTheTurnedHeadingPlusTheSpin) {
    PlayerRecord.facing = FacingOf(90.0f);
    ModelSpinAngle = 30.0f;
    ModelFlipAngle = 10.0f;
    // One call brings the heading all the way to 90, so the yaw can be checked without stepping.
    SetPlayerFacing(80);
    Vec3 r = Rotation();
    EXPECT_NEAR(r.x, 10.0f * kPi / 180.0f, 1e-5f);
    EXPECT_NEAR(r.y, (-90.0f + 30.0f) * kPi / 180.0f, 1e-5f);
    EXPECT_EQ(r.z, 0.0f);

    // The side rolls of states 92 and 93 add a quarter turn.
    ModelSpinAngle = 0.0f;
    SetPlayerState(PlayerStateId::Unnamed92);
    SetPlayerFacing(5);
    // The sum is -180 degrees and is not wrapped to +180. State 93 adds its quarter turn the other
    // way, -90 + 90 = 0.
    EXPECT_NEAR(Rotation().y, -kPi / 2.0f - kPi / 2.0f, 1e-5f);
    SetPlayerState(PlayerStateId::Unnamed93);
    SetPlayerFacing(57);
    EXPECT_NEAR(Rotation().y, 0.0f, 1e-5f);
    EXPECT_NEAR(TargetAngle, std::atan2(1.0f, FacingOf(90.0f).z), 1e-5f);

    // Mode 1 turns the headings but not the model.
    SetModelRotation(PlayerRecord.model, Vec3{0.0f, 1.0f, 0.0f});
    // The yaw of 1.0 set just before matches no heading used here, so finding it unchanged shows
    // that the model was not rotated.
    PlayerRecord.facing = FacingOf(180.0f);
    SetPlayerFacing(1);
    EXPECT_EQ(ahhb, 180);
    EXPECT_EQ(Rotation().y, 1.0f);
}

TEST_F(PlayerFacingTest, CameraModeFacesTheLookDirectionAndRollsTheModel) {
    // The look direction is (0, -400, -300). Without its height and scaled to length 1 it becomes
    // (0, 0, -1), heading 0.
    CameraPosition = Vec3{0.0f, 500.0f, 300.0f};
    CameraTarget = Vec3{0.0f, 100.0f, 0.0f};
    PlayerModelRoll = 20.0f;
    PlayerTurnHeading = 120;
    SetPlayerFacing(7);
    EXPECT_NEAR(PlayerRecord.facing.z, -1.0f, 1e-6f);
    EXPECT_EQ(PlayerRecord.facing.y, 0.0f);
    EXPECT_EQ(ahhb, 0);   // snapped
    const Vec3 r = Rotation();
    EXPECT_NEAR(r.y, std::atan2(1.0f, 0.1f) - kPi / 2.0f, 1e-5f);   // about -0.0997
    EXPECT_NEAR(r.y, -0.0997f, 1e-4f);
    EXPECT_NEAR(r.z, 20.0f * kPi / 180.0f, 1e-5f);
    EXPECT_EQ(r.x, 0.0f);
}

TEST_F(PlayerFacingTest, LockOnModeTurnsTowardAnEnemyBeyondAHundredUnits) {
    PlayerFramePosition = Vec3{0.0f, 0.0f, 0.0f};
    const Vec3 start{0.0f, 0.0f, -1.0f};

    PlayerRecord.facing = start;
    // The comparison is strict: at a distance of exactly 100 the facing does not turn.
    LockEnemyAt(4, 100.0f, 0.0f);   // exactly 100: too near
    SetPlayerFacing(51);
    EXPECT_EQ(PlayerRecord.facing.z, -1.0f);

    LockEnemyAt(4, 0.0f, 150.0f);
    // With height counted, the normalised z would be about 150 / 427 = 0.35 instead of 1.
    EnemySlots.y[4] = 400.0f;   // height does not count
    SetPlayerFacing(51);
    EXPECT_NEAR(PlayerRecord.facing.z, 1.0f, 1e-6f);
    EXPECT_EQ(PlayerRecord.facing.y, 0.0f);
    EXPECT_EQ(PlayerDirectionCode, 8);

    // A free slot, no lock, or a lock past the slot table: the facing stays.
    for (int target : {4, -1, kEnemySlotCount, 200}) {
        // The enemy in slot 4 is still 150 away, so in the first pass only its kind of 0 can hold
        // the facing back.
        SCOPED_TRACE(target);
        PlayerRecord.facing = start;
        LockOnTarget = target;
        if (target == 4) EnemySlots.kind[4] = 0;
        SetPlayerFacing(51);
        EXPECT_EQ(PlayerRecord.facing.z, -1.0f);
        SetPlayerFacing(59);
        EXPECT_EQ(PlayerRecord.facing.z, -1.0f);
    }
}

TEST_F(PlayerFacingTest, TrackingModeMovesAnEighthOfTheWayWithoutRenormalising) {
    PlayerFramePosition = Vec3{100.0f, 0.0f, 100.0f};
    LockEnemyAt(0, 100.0f, 130.0f);   // near is fine for this mode
    PlayerRecord.facing = Vec3{1.0f, 0.0f, 0.0f};
    SetPlayerFacing(59);
    // The direction to the enemy is (0, 0, 1). An eighth of the difference gives x = 1 - 1/8 and z
    // = 0 + 1/8, a vector about 0.88 long.
    EXPECT_NEAR(PlayerRecord.facing.x, 7.0f / 8.0f, 1e-6f);
    EXPECT_NEAR(PlayerRecord.facing.z, 1.0f / 8.0f, 1e-6f);
}

TEST_F(PlayerFacingTest, GroundModeTakesTheGroundFacing) {
    PlayerRecord.facing = Vec3{0.0f, 0.0f, -1.0f};
    GroundFacing = FacingOf(180.0f);
    PlayerTurnHeading = 0;
    SetPlayerFacing(31);
    EXPECT_NEAR(PlayerRecord.facing.z, 1.0f, 1e-6f);
    EXPECT_EQ(PlayerTargetHeading, 180);
    EXPECT_EQ(PlayerTurnHeading, 25);   // a plain 25-degree step: the half turn only comes from above
}

TEST_F(PlayerFacingTest, NeutralRotationIsHalfATurnWhateverTheHeading) {
    PlayerRecord.facing = FacingOf(45.0f);
    // Gives the model a yaw for heading 45 first, so the half turn below has to replace it.
    SetPlayerFacing(80);
    ApplyPlayerModelRotation();
    const Vec3 r = Rotation();
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_NEAR(r.y, kPi, 1e-6f);
    EXPECT_EQ(r.z, 0.0f);
}

TEST_F(PlayerFacingTest, MissingModelTurnsNothingAndKeepsTheHeadings) {
    PlayerRecord.model = -1;
    PlayerRecord.facing = FacingOf(90.0f);
    // The rotation is skipped for handle -1, but the heading is still worked out.
    SetPlayerFacing(80);
    ApplyPlayerModelRotation();
    EXPECT_EQ(ahhb, 90);
}

}  // namespace
