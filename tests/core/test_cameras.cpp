// The follow camera (turning, recentring, distance, wall clearance, framing, clamps, shake),
// the event, line and zone cameras with the pan, the lock-on camera step and the editor views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "combat/combat_state.h"
#include "core/cameras.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "devtools/editor_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

// Drives the game's cameras one frame at a time and compares the resulting view with numbers
// worked out by hand. Each test writes the shared global state (yaw and pitch, input codes, zones,
// event and line cameras, enemy slots), calls an update function, then reads the published
// position or the kit's own camera. The fixture resets that state before each test, and tests that
// loop over a table often call its set-up again so that one case can't colour the next. Random
// shake is checked against the fixed roll sequence that follows a reset.
constexpr float kPi = std::numbers::pi_v<float>;
// Default tolerance for coordinates in the hundreds. Tests with larger or trigonometric values
// pass a wider one: near 25000 the gap between neighbouring floats is already about 0.002.
constexpr float kTol = 1e-3f;

void ExpectVec(const Vec3& got, const Vec3& want, float tol = kTol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The camera heading in degrees, as the turning rules see it.
float Heading() {
    // Yaw 0 is heading 90, and the start-up yaw of 3π/2 is 270 + 90 = 360. Exactly 360 is kept and
    // not turned into 0, because only larger values wrap.
    float h = CameraYawPitch.yaw * 180.0f / kPi + 90.0f;
    return h > 360.0f ? h - 360.0f : h;
}

class CamerasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        // Clears the inverted-stick and lock-on camera options too, since the turning tests change
        // them.
        SystemSettings = {};
        // Leaves yaw 3π/2 and pitch 0, which puts the follow eye on the +z side of the heroine.
        // With her at the origin that is (0, 160, 500), the base view many tests count from.
        ResetCameraYaw();
        // A known kit camera that none of the game's cameras would set.
        SetCameraPositionAndTarget(kUntouched, Vec3{0.0f, 0.0f, 0.0f});
    }

    // One follow-camera frame with the input codes given.
    void FollowWith(int h, int v, int button, int deck = 0, int rx = 0, int ry = 0) {
        // All codes are cleared first, so a key from an earlier call can't stay held. Directions
        // read like a number pad: 4 left, 6 right, 8 up, 2 down.
        InputCodes = {};
        InputCodes[0] = static_cast<std::int8_t>(h);
        InputCodes[1] = static_cast<std::int8_t>(v);
        InputCodes[2] = static_cast<std::int8_t>(button);
        InputCodes[3] = static_cast<std::int8_t>(deck);
        InputCodes[12] = static_cast<std::int8_t>(rx);
        InputCodes[13] = static_cast<std::int8_t>(ry);
        UpdateFollowCamera();
    }

    // Cases in which no camera should be placed expect to find this position again, so it must
    // stay different from every eye the tests set up.
    static constexpr Vec3 kUntouched{-12345.0f, 678.0f, 9.0f};
};

// ---------------------------------------------------------------------------
// Yaw set-ups.
// ---------------------------------------------------------------------------
TEST_F(CamerasTest, ResetAndFacingYaw) {
    // Starts away from the expected result, so a reset that did nothing would be noticed.
    CameraYawPitch = {1.0f, 0.5f};
    ResetCameraYaw();
    EXPECT_FLOAT_EQ(CameraYawPitch.yaw, 3.0f * kPi / 2.0f);
    EXPECT_FLOAT_EQ(CameraYawPitch.pitch, 0.0f);

    struct Case { int facing; float yaw; };
    // Only the four quarter turns set the yaw. For 45, -90 and 360 the old yaw of 1.0 stays, yet
    // the pitch is still levelled to 0.
    const Case cases[] = {{0, 0.0f}, {90, kPi / 2}, {180, kPi}, {270, 3 * kPi / 2}, {45, 1.0f}, {-90, 1.0f}, {360, 1.0f}};
    for (const Case& c : cases) {
        CameraYawPitch = {1.0f, -0.4f};
        SetCameraYawDegrees(c.facing);
        EXPECT_FLOAT_EQ(CameraYawPitch.yaw, c.yaw) << c.facing;
        EXPECT_FLOAT_EQ(CameraYawPitch.pitch, 0.0f) << c.facing;
    }
}

// ---------------------------------------------------------------------------
// Manual turning.
// ---------------------------------------------------------------------------
TEST_F(CamerasTest, ManualTurnByKeysDeckKeysAndRightStick) {
    struct Case {
        const char* name;
        int h, v, button, deck, rx, ry, invertX, invertY;
        float dYaw, dPitch;
    };
    // Turning right lowers the yaw and turning left raises it, 0.05 per frame. The stick's
    // vertical sense is the opposite of the keys': shift+up lowers the pitch, stick up raises it.
    // Arrows count only with the camera button held. In the last row -0.05 from the keys and +0.05
    // from the deck key cancel out.
    const Case cases[] = {
        {"shift+right", 6, 0, kButtonCamera, 0, 0, 0, 0, 0, -0.05f, 0.0f},
        {"shift+left", 4, 0, kButtonCamera, 0, 0, 0, 0, 0, 0.05f, 0.0f},
        {"right without shift", 6, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
        {"up without shift", 0, 8, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
        {"deck key 23", 0, 0, 0, 23, 0, 0, 0, 0, -0.05f, 0.0f},
        {"deck key 5", 0, 0, 0, 5, 0, 0, 0, 0, 0.05f, 0.0f},
        {"deck key with arrows", 6, 8, 0, 5, 0, 0, 0, 0, 0.05f, 0.0f},
        {"stick right", 0, 0, 0, 0, 6, 0, 0, 0, -0.05f, 0.0f},
        {"stick left", 0, 0, 0, 0, 4, 0, 0, 0, 0.05f, 0.0f},
        {"stick right inverted", 0, 0, 0, 0, 6, 0, 1, 0, 0.05f, 0.0f},
        {"stick left inverted", 0, 0, 0, 0, 4, 0, 1, 0, -0.05f, 0.0f},
        {"shift+up", 0, 8, kButtonCamera, 0, 0, 0, 0, 0, 0.0f, -0.05f},
        {"shift+down", 0, 2, kButtonCamera, 0, 0, 0, 0, 0, 0.0f, 0.05f},
        {"stick down", 0, 0, 0, 0, 0, 2, 0, 0, 0.0f, -0.05f},
        {"stick up", 0, 0, 0, 0, 0, 8, 0, 0, 0.0f, 0.05f},
        {"stick down inverted", 0, 0, 0, 0, 0, 2, 0, 1, 0.0f, 0.05f},
        {"shift+right, deck 5", 6, 0, kButtonCamera, 5, 0, 0, 0, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SystemSettings[kSettingPadCameraX] = static_cast<std::int8_t>(c.invertX);
        SystemSettings[kSettingPadCameraY] = static_cast<std::int8_t>(c.invertY);
        // Far enough from the yaw seam and the pitch limits that the difference is one plain step.
        CameraYawPitch = {2.0f, 0.1f};
        FollowWith(c.h, c.v, c.button, c.deck, c.rx, c.ry);
        EXPECT_NEAR(CameraYawPitch.yaw - 2.0f, c.dYaw, 1e-5f) << c.name;
        EXPECT_NEAR(CameraYawPitch.pitch - 0.1f, c.dPitch, 1e-5f) << c.name;
    }
}

TEST_F(CamerasTest, YawWrapsAndPitchStopsAtItsLimits) {
    // 0.02 - 0.05 is -0.03, which must come back as 2π - 0.03 and not stay negative.
    CameraYawPitch = {0.02f, 0.0f};
    FollowWith(0, 0, 0, 23);
    EXPECT_NEAR(CameraYawPitch.yaw, 0.02f - 0.05f + 2 * kPi, 1e-5f);
    // The other side of the seam: 2π - 0.02 + 0.05 passes a full turn by 0.03, and only that rest
    // is kept.
    CameraYawPitch = {2 * kPi - 0.02f, 0.0f};
    FollowWith(0, 0, 0, 5);
    EXPECT_NEAR(CameraYawPitch.yaw, 0.03f, 1e-5f);

    // 60 frames of 0.05 would turn 3 radians, more than the pitch has room for, so the last frames
    // press against the limit. The second loop then crosses the whole range from top to bottom.
    for (int i = 0; i < 60; ++i) FollowWith(0, 0, 0, 0, 0, 8);
    EXPECT_FLOAT_EQ(CameraYawPitch.pitch, kCameraPitchMax);
    for (int i = 0; i < 60; ++i) FollowWith(0, 0, 0, 0, 0, 2);
    EXPECT_FLOAT_EQ(CameraYawPitch.pitch, kCameraPitchMin);
}

// ---------------------------------------------------------------------------
// Recentring and the lock-on auto-turn.
// ---------------------------------------------------------------------------
TEST_F(CamerasTest, RecentreTurnsFastThenSlowAndIgnoresManualTurning) {
    // Heading 360 (yaw 3π/2), the heroine faces 180: 14 steps of 0.2 bring the difference to
    // 19.6°, 6 steps of 0.05 to 2.4°, and the next frame ends the recentring.
    ahhb = 180;
    // The first frame sees the value 1, a fresh press; from then on the loop sets 2, a held
    // button.
    ActionState[kActionCamera] = 1;
    // Any value but 0 would do: the first recentring frame must clear it.
    CameraZones.basisHold = 9;
    std::vector<float> steps;
    float headingBeforeLast = 0.0f;
    for (int frame = 0; frame < 22; ++frame) {
        const float before = CameraYawPitch.yaw;
        // Read before the update, so after the loop it holds the heading with which the final
        // frame began: 360 - 160.43 - 17.19 = 182.38.
        headingBeforeLast = Heading();
        FollowWith(4, 0, kButtonCamera);  // manual turn held all along
        ActionState[kActionCamera] = 2;
        steps.push_back(CameraYawPitch.yaw - before);
        if (frame == 0) { EXPECT_EQ(CameraZones.basisHold, 0); }
        // Leaves only after the step was stored, so the frame that ends the recentring is counted
        // as well. The limit of 22 frames stops the loop if it never ends.
        if (CameraRecentre.active == 0) break;
    }
    // Must be an assertion that stops the test, because the lines below index up to step 20.
    ASSERT_EQ(steps.size(), 21u);
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(steps[i], -0.2f, 1e-5f) << i;
    for (int i = 14; i < 20; ++i) EXPECT_NEAR(steps[i], -0.05f, 1e-5f) << i;
    // The frame that finds it within 4° ends the recentring and turns by hand again.
    EXPECT_NEAR(steps[20], 0.05f, 1e-5f);
    EXPECT_NEAR(headingBeforeLast, 182.38f, 0.01f);
}

TEST_F(CamerasTest, RecentreTakesTheShortWayAcrossNorth) {
    struct Case { float headingDeg; int ahhb; float firstStep; };
    // Far from the goal the step is 0.2, near it 0.05, and the sign picks the shorter way. From
    // heading 30 to 340 is 50° down through 0 but 310° up, so the first step is negative.
    const Case cases[] = {
        {30.0f, 340, -0.2f},   // 50° the other way round through 0
        {340.0f, 30, 0.2f},
        {30.0f, 40, 0.05f},
        {30.0f, 33, 0.0f},     // inside the dead band: ends at once
        {100.0f, 280, 0.2f},   // exactly opposite turns up
    };
    for (const Case& c : cases) {
        // Ends a recentring left running by the case before.
        SetUp();
        // Undoes the conversion in Heading: heading 30 gives -60, which becomes a yaw of 300°.
        float yawDeg = c.headingDeg - 90.0f;
        if (yawDeg < 0.0f) yawDeg += 360.0f;
        CameraYawPitch.yaw = yawDeg * kPi / 180.0f;
        ahhb = c.ahhb;
        ActionState[kActionCamera] = 1;
        const float before = CameraYawPitch.yaw;
        FollowWith(0, 0, 0);
        float step = CameraYawPitch.yaw - before;
        // Gives a step across the yaw seam its signed size again. Going from 0.1 to 6.183 looks
        // like +6.083, but less 2π it is the real -0.2.
        if (step > kPi) step -= 2 * kPi;
        if (step < -kPi) step += 2 * kPi;
        EXPECT_NEAR(step, c.firstStep, 1e-4f) << c.headingDeg << " -> " << c.ahhb;
    }
}

TEST_F(CamerasTest, LockOnHeldTurnsSlowlyTowardTheTarget) {
    // The enemy 1000 along +z from the heroine and the camera at heading 90.
    EnemySlots.kind[3] = 5;
    EnemySlots.x[3] = 0.0f;
    EnemySlots.z[3] = 1000.0f;
    LockOnTarget = 3;
    float a = 0.0f;
    // The wanted angle comes from the game's own helper, so the test follows that helper's
    // convention for angles instead of assuming one.
    DirectionToAngle(0.0f, -1000.0f, a);
    const float want = a * 180.0f / kPi - 90.0f;
    CameraYawPitch.yaw = 0.0f;  // heading 90

    struct Case { const char* name; int setting; int action; int target; bool turns; };
    // The turn needs the option at 0, the button pressed or held, and a target inside the enemy
    // table. The other rows break one of these conditions each, including slot 10, which lies past
    // the end.
    const Case cases[] = {
        {"held", 0, 2, 3, true},
        {"pressed", 0, 1, 3, true},
        {"auto camera off", 1, 2, 3, false},
        {"released", 0, -3, 3, false},
        {"no target", 0, 2, -1, false},
        {"target past the slots", 0, 2, 10, false},
    };
    for (const Case& c : cases) {
        CameraYawPitch.yaw = 0.0f;
        // Tells the outcomes apart: a frame that turns clears it, a frame that doesn't leaves the
        // 7.
        CameraZones.basisHold = 7;
        SystemSettings[kSettingLockOnCamera] = static_cast<std::int8_t>(c.setting);
        ActionState[kActionLockOn] = static_cast<std::int8_t>(c.action);
        LockOnTarget = c.target;
        FollowWith(0, 0, 0);
        // The step is a quarter of the slow manual one. Starting from yaw 0, a turn downwards
        // crosses the seam, so it shows up as 2π - 0.0125 instead of a negative yaw.
        const float expected = c.turns ? (want > 90.0f ? 0.0125f : 2 * kPi - 0.0125f) : 0.0f;
        EXPECT_NEAR(CameraYawPitch.yaw, expected, 1e-5f) << c.name;
        EXPECT_EQ(CameraZones.basisHold, c.turns ? 0 : 7) << c.name;
        // The slow turn is separate from recentring and must not start one.
        EXPECT_EQ(CameraRecentre.active, 0) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Distance, placement and the clamps.
// ---------------------------------------------------------------------------
TEST_F(CamerasTest, DistanceEasesByTenAndFallsBackToTheBase) {
    CameraDistance = 500.0f;
    CameraDistanceTarget = 540.0f;
    // The distance moves by 10 only while more than that is missing. At 530 the target of 540 is
    // just one step away, and the camera rests there.
    const float expected[] = {510.0f, 520.0f, 530.0f, 530.0f};
    for (float e : expected) {
        UpdateFollowCamera();
        EXPECT_FLOAT_EQ(CameraDistance, e);
    }

    CameraDistance = 600.0f;
    CameraDistanceBase = 500.0f;
    CameraDistanceTarget = 800.0f;
    // Two frames are left on the longer distance. The first still eases outwards, to 610. The
    // second brings the timer to 0, puts the target back to the base of 500 and eases inwards
    // within the same frame, so the timer has to be handled before the easing.
    CameraDistanceTimer = 2;
    UpdateFollowCamera();
    EXPECT_EQ(CameraDistanceTimer, 1);
    EXPECT_FLOAT_EQ(CameraDistance, 610.0f);
    UpdateFollowCamera();
    EXPECT_EQ(CameraDistanceTimer, 0);
    EXPECT_FLOAT_EQ(CameraDistanceTarget, 500.0f);
    EXPECT_FLOAT_EQ(CameraDistance, 600.0f);

    CameraDistanceTarget = 800.0f;
    CameraDistanceTimer = 5;
    // Pause and an open page are tried one after the other; each alone must freeze both the timer
    // and the easing.
    PauseFlag = 1;
    UpdateFollowCamera();
    PauseFlag = 0;
    PageOpen = 1;
    UpdateFollowCamera();
    EXPECT_EQ(CameraDistanceTimer, 5);
    EXPECT_FLOAT_EQ(CameraDistance, 600.0f);
}

TEST_F(CamerasTest, EyeSitsBehindTheTargetByYawAndPitch) {
    PlayerRecord.position = {100.0f, 0.0f, 200.0f};
    PlayerFramePosition = PlayerRecord.position;
    // Pitch beyond the lift start raises eye and target alike, by 160 per radian, so the direction
    // of view doesn't change.
    const float lift = (0.5f - kCameraPitchLiftStart) * 160.0f;
    struct Case { float yaw, pitch; Vec3 eye; float targetY; };
    // At pitch 0 the eye is the target less 500 × (cos yaw, sin yaw) in x and z. Yaw 3π/2 has a
    // sine of -1, so z becomes 200 + 500 = 700. Negative pitch raises the eye and gets no lift.
    const Case cases[] = {
        {3 * kPi / 2, 0.0f, {100.0f, 160.0f, 700.0f}, 160.0f},
        {0.0f, 0.0f, {-400.0f, 160.0f, 200.0f}, 160.0f},
        {kPi / 2, 0.0f, {100.0f, 160.0f, -300.0f}, 160.0f},
        {kPi, 0.0f, {600.0f, 160.0f, 200.0f}, 160.0f},
        {0.0f, -0.5f, {100.0f - 500.0f * std::cos(0.5f), 160.0f + 500.0f * std::sin(0.5f), 200.0f}, 160.0f},
        {0.0f, 0.5f, {100.0f - 500.0f * std::cos(0.5f), 160.0f - 500.0f * std::sin(0.5f) + lift, 200.0f}, 160.0f + lift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " pitch " << c.pitch);
        CameraYawPitch = {c.yaw, c.pitch};
        UpdateFollowCamera();
        ExpectVec(CameraPosition, c.eye, 0.01f);
        ExpectVec(CameraTarget, {100.0f, c.targetY, 200.0f}, 0.01f);
        // The kit must have received the same view that the globals publish.
        ExpectVec(GetCameraPosition(), CameraPosition);
        ExpectVec(GetCameraTarget(), CameraTarget);
    }
}

TEST_F(CamerasTest, PitchHeldUpLiftsTheWholeView) {
    // 40 steps of 0.05 reach the upper pitch limit, where the lift is at its largest.
    for (int i = 0; i < 40; ++i) FollowWith(0, 0, 0, 0, 0, 8);
    EXPECT_FLOAT_EQ(CameraYawPitch.pitch, kCameraPitchMax);
    EXPECT_NEAR(CameraTarget.y, 160.0f + (kCameraPitchMax - kCameraPitchLiftStart) * 160.0f, 1e-3f);
}

TEST_F(CamerasTest, ClampsLimitsAndLifts) {
    struct Case {
        const char* name;
        float playerY, pitch, distance, floor, ceiling;
        float eyeY, targetY;
    };
    // The target rides 160 above the heroine, so -1000 gives -840 and -2000 would give -1840 but
    // for the limit. A floor or ceiling of 0 means there is none: in the first row the eye stays
    // at -50 with the floor at 0. The ceiling of 1100 holds down both points, the floor raises
    // only the eye.
    const Case cases[] = {
        {"eye kept at -50 or above", -1000.0f, 0.0f, 500.0f, 0.0f, 0.0f, -50.0f, -840.0f},
        {"target kept at -1000 or above", -2000.0f, 0.0f, 500.0f, 0.0f, 0.0f, -50.0f, -1000.0f},
        {"ceiling pulls both down", 1000.0f, 0.0f, 500.0f, 0.0f, 1100.0f, 1100.0f, 1100.0f},
        {"floor lifts the eye", 1000.0f, 0.0f, 500.0f, 2000.0f, 0.0f, 2000.0f, 1160.0f},
        // Pitch 0.5 at distance 600 puts the eye below the heroine; beyond the base
        // distance it is raised to 50 above her feet.
        {"low eye lifted beyond the base", 0.0f, 0.5f, 600.0f, 0.0f, 0.0f, 50.0f,
         160.0f + (0.5f - kCameraPitchLiftStart) * 160.0f},
        {"low eye kept at the base", 0.0f, 0.5f, 500.0f, 0.0f, 0.0f,
         160.0f - 500.0f * std::sin(0.5f) + (0.5f - kCameraPitchLiftStart) * 160.0f,
         160.0f + (0.5f - kCameraPitchLiftStart) * 160.0f},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerRecord.position = {0.0f, c.playerY, 0.0f};
        PlayerFramePosition = PlayerRecord.position;
        CameraYawPitch = {3 * kPi / 2, c.pitch};
        // Distance and target are set together, otherwise the easing would move the eye during the
        // frame under test.
        CameraDistance = c.distance;
        CameraDistanceTarget = c.distance;
        RoomCameraLimit = {c.floor, c.ceiling};
        UpdateFollowCamera();
        EXPECT_NEAR(CameraPosition.y, c.eyeY, 0.01f) << c.name;
        EXPECT_NEAR(CameraTarget.y, c.targetY, 0.01f) << c.name;
    }
}

TEST_F(CamerasTest, LockOnFramingAndAnEyeStraightAboveTheTarget) {
    // With lock-on active the view takes its two points straight from the lock-on globals; yaw,
    // pitch and distance play no part.
    LockOnState = 1;
    LockOnLookAt = {300.0f, 200.0f, 900.0f};
    LockOnCameraPos = {-100.0f, 500.0f, -400.0f};
    UpdateFollowCamera();
    ExpectVec(CameraPosition, LockOnCameraPos);
    ExpectVec(CameraTarget, LockOnLookAt);

    // Eye and look-at now share x and z. A view straight down leaves a look-at matrix with no
    // sideways direction, so the eye is shifted by -5 in x and -50 in z.
    LockOnCameraPos = {300.0f, 700.0f, 900.0f};
    UpdateFollowCamera();
    ExpectVec(CameraPosition, {295.0f, 700.0f, 850.0f});
    ExpectVec(GetCameraPosition(), {295.0f, 700.0f, 850.0f});
}

TEST_F(CamerasTest, BlendStartApproachesTheRealView) {
    // The blend yaw 6.2 sits across 0 from the real 0.1: it is first brought to -0.083, then
    // moved by 0.1 and by 0.0125.
    CameraYawPitch = {0.1f, 0.0f};
    // Yaw, pitch and the number of frames left. The pitch makes the same two moves as the yaw
    // within one frame: 0.3 goes to 0.2 and then to 0.1875.
    CameraBlendStart = {6.2f, 0.3f, 2};
    UpdateFollowCamera();
    EXPECT_NEAR(CameraBlendStart.yaw, 6.2f - 2 * kPi + 0.1125f, 1e-4f);
    EXPECT_NEAR(CameraBlendStart.pitch, 0.3f - 0.1125f, 1e-5f);
    EXPECT_EQ(CameraBlendStart.count, 1);
    // The view is drawn from the blend values.
    const float y = CameraBlendStart.yaw, p = CameraBlendStart.pitch;
    // The blended pitch of 0.1875 still lies above the lift start, so the lift belongs to the
    // expected height. Once the blend is over the pitch is 0 and the height is back at 160.
    const Vec3 want{-500.0f * std::cos(p) * std::cos(y), 160.0f - 500.0f * std::sin(p) + (p - kCameraPitchLiftStart) * 160.0f,
                    -500.0f * std::cos(p) * std::sin(y)};
    ExpectVec(CameraPosition, want, 0.01f);
    // These two frames use up the last count and leave the real yaw of 0.1.
    UpdateFollowCamera();
    UpdateFollowCamera();
    EXPECT_EQ(CameraBlendStart.count, 0);
    ExpectVec(CameraPosition, {-500.0f * std::cos(0.1f), 160.0f, -500.0f * std::sin(0.1f)}, 0.01f);
}

// ---------------------------------------------------------------------------
// Shake.
// ---------------------------------------------------------------------------
TEST_F(CamerasTest, ShakeOffsetsFollowTheRollsAndCountDown) {
    // From start-up the first three rolls of mode 8 give 2, 5 and 2.
    CameraShakeTimer = 2;
    UpdateCamera();
    EXPECT_EQ(CameraShakeTimer, 1);
    // The follow camera shifts its eye by roll - 4 on each axis: 2, 5 and 2 give -2, +1 and -2.
    // The target is left alone, so the view also swings a little.
    ExpectVec(CameraPosition, {-2.0f, 161.0f, 498.0f});
    ExpectVec(CameraTarget, {0.0f, 160.0f, 0.0f});

    // Starts the sequence again, so the event camera draws the same 2, 5 and 2.
    ResetRandomRoll();
    CameraMode = 1;
    EventCamera.eye = {10.0f, 20.0f, 30.0f};
    EventCamera.target = {100.0f, 200.0f, 300.0f};
    UpdateCamera();
    EXPECT_EQ(CameraShakeTimer, 0);
    // A fixed camera adds the raw rolls, the same three to eye and target, so the whole view moves
    // without turning.
    ExpectVec(GetCameraPosition(), {12.0f, 25.0f, 32.0f});
    ExpectVec(GetCameraTarget(), {102.0f, 205.0f, 302.0f});
    // The shake goes only into what the kit receives. The stored eye stays as it was, or the
    // offsets would add up from frame to frame, and the culling eye is the steady one too.
    ExpectVec(EventCamera.eye, {10.0f, 20.0f, 30.0f});
    ExpectVec(PieceCullEye, {10.0f, 20.0f, 30.0f});
    // With the timer at 0 there is no offset, and the timer must not run below 0.
    UpdateCamera();
    EXPECT_EQ(CameraShakeTimer, 0);
    ExpectVec(GetCameraPosition(), {10.0f, 20.0f, 30.0f});
}

TEST_F(CamerasTest, ShakeRangesOnFollowAndFixedCameras) {
    int followMin = 99, followMax = -99, fixedMin = 99, fixedMax = -99;
    // Enough rounds for both ends of the range to turn up. Rolls run from 0 to 7, which is -4 to 3
    // on the follow camera and 0 to 7 on a fixed one.
    for (int i = 0; i < 272; ++i) {
        CameraMode = 0;
        // Set again each round, because the two updates below use up two counts.
        CameraShakeTimer = 5;
        UpdateCamera();
        for (float d : {CameraPosition.x - 0.0f, CameraPosition.y - 160.0f, CameraPosition.z - 500.0f}) {
            followMin = std::min(followMin, static_cast<int>(std::lround(d)));
            followMax = std::max(followMax, static_cast<int>(std::lround(d)));
        }
        CameraMode = 1;
        EventCamera.eye = {0.0f, 0.0f, 0.0f};
        // Differs from the eye on each axis, so the step that moves equal targets stays out of
        // this test.
        EventCamera.target = {1.0f, 1.0f, 1.0f};
        UpdateCamera();
        const Vec3 e = GetCameraPosition();
        for (float d : {e.x, e.y, e.z}) {
            fixedMin = std::min(fixedMin, static_cast<int>(std::lround(d)));
            fixedMax = std::max(fixedMax, static_cast<int>(std::lround(d)));
        }
    }
    EXPECT_EQ(followMin, -4);
    EXPECT_EQ(followMax, 3);
    EXPECT_EQ(fixedMin, 0);
    EXPECT_EQ(fixedMax, 7);
}

// ---------------------------------------------------------------------------
// Which camera is placed.
// ---------------------------------------------------------------------------
TEST_F(CamerasTest, DispatchByModeLineFlagAndZone) {
    const Vec3 followEye{0.0f, 160.0f, 500.0f};
    const Vec3 eventEye{1.0f, 2.0f, 3.0f};
    const Vec3 lineEye{40.0f, 50.0f, 60.0f};
    const Vec3 zoneEye{700.0f, 800.0f, 900.0f};
    struct Case { const char* name; int ccp, mode, line; Vec3 eye; bool cull; };
    // The rows fix the order of precedence: the pan of mode 8, then a zone, then the event camera
    // of mode 1, then a line, and the follow camera last. Values outside these leave the kit's
    // camera as it was. The last field says whether the culling eye follows the view.
    const Case cases[] = {
        {"follow", 0, 0, 0, followEye, false},
        {"event camera", 0, 1, 0, eventEye, true},
        {"event camera over a line", 0, 1, 1, eventEye, true},
        {"zone wins over mode 1", 1, 1, 0, zoneEye, true},
        {"pan wins over the zone", 1, 8, 0, eventEye, true},
        {"pan over a line", 0, 8, 3, eventEye, true},
        {"line 1", 0, 0, 1, lineEye, true},
        {"line 3", 0, 0, 3, lineEye, true},
        {"zone 2", 2, 0, 0, zoneEye, true},
        {"zone over a line", 1, 0, 1, zoneEye, true},
        {"line 4 keeps the camera", 0, 0, 4, CamerasTest::kUntouched, false},
        {"mode 5 keeps the camera", 0, 5, 0, CamerasTest::kUntouched, false},
        {"ccp 3 keeps the camera", 3, 0, 0, CamerasTest::kUntouched, false},
    };
    for (const Case& c : cases) {
        SetUp();
        CameraZones.ccp = static_cast<std::int8_t>(c.ccp);
        // Picks entry 1 of the zone arrays filled below.
        CameraZones.cs = 1;
        CameraZones.ccx[1] = zoneEye.x;
        CameraZones.ccy[1] = zoneEye.y;
        CameraZones.ccz[1] = zoneEye.z;
        CameraZones.crx[1] = 1.0f;
        CameraMode = static_cast<std::int8_t>(c.mode);
        EventCamera.lineCameraFlag = static_cast<std::int8_t>(c.line);
        EventCamera.eye = eventEye;
        EventCamera.target = {9.0f, 9.0f, 9.0f};
        LineCamera.eye = lineEye;
        LineCamera.target = {0.0f, 0.0f, 0.0f};
        // A marker that shows whether the culling eye was written; the follow camera must leave it
        // alone.
        PieceCullEye = {-1.0f, -1.0f, -1.0f};
        SCOPED_TRACE(c.name);
        UpdateCamera();
        ExpectVec(GetCameraPosition(), c.eye);
        ExpectVec(PieceCullEye, c.cull ? c.eye : Vec3{-1.0f, -1.0f, -1.0f});
        // Only the follow camera publishes CameraPosition.
        if (c.eye.x != followEye.x || c.eye.z != followEye.z) ExpectVec(CameraPosition, {});
    }
}

TEST_F(CamerasTest, TargetsEqualToTheEyeAreMovedOffIt) {
    CameraMode = 1;
    EventCamera.eye = {5.0f, 6.0f, 7.0f};
    // Equality is judged for each axis by itself: x and z match the eye and move by 0.2, y differs
    // and stays.
    EventCamera.target = {5.0f, 0.0f, 7.0f};
    UpdateCamera();
    ExpectVec(EventCamera.target, {5.2f, 0.0f, 7.2f}, 1e-5f);
    ExpectVec(GetCameraTarget(), {5.2f, 0.0f, 7.2f}, 1e-5f);
    // The moved target was written back to the stored camera, so the second frame finds no match.
    // Otherwise the target would creep by 0.2 every frame.
    UpdateCamera();  // no longer equal: stays
    ExpectVec(EventCamera.target, {5.2f, 0.0f, 7.2f}, 1e-5f);

    // The same rule for a zone, whose target is kept in the zone arrays: only x matches, 100
    // against 100.
    SetUp();
    CameraZones.ccp = 1;
    CameraZones.cs = 2;
    CameraZones.ccx[2] = 100.0f;
    CameraZones.ccy[2] = 500.0f;
    CameraZones.crx[2] = 100.0f;
    CameraZones.crz[2] = 300.0f;
    UpdateCamera();
    EXPECT_FLOAT_EQ(CameraZones.crx[2], 100.2f);
    EXPECT_FLOAT_EQ(CameraZones.cry[2], 0.0f);
    EXPECT_FLOAT_EQ(CameraZones.crz[2], 300.0f);
    UpdateCamera();
    EXPECT_FLOAT_EQ(CameraZones.crx[2], 100.2f);

    SetUp();
    EventCamera.lineCameraFlag = 3;
    LineCamera.eye = {1.0f, 2.0f, 3.0f};
    // All three axes match here, so all three move.
    LineCamera.target = {1.0f, 2.0f, 3.0f};
    UpdateCamera();
    ExpectVec(LineCamera.target, {1.2f, 2.2f, 3.2f}, 1e-5f);
}

TEST_F(CamerasTest, ZoneCameraShakesAndAnUnknownZoneKeepsTheCamera) {
    CameraZones.ccp = 2;
    CameraZones.cs = 0;
    CameraZones.ccx[0] = 10.0f;
    CameraZones.crx[0] = 20.0f;
    CameraShakeTimer = 1;
    UpdateCamera();
    // The rolls 2, 5 and 2 are added to the eye (10, 0, 0).
    ExpectVec(GetCameraPosition(), {12.0f, 5.0f, 2.0f});
    // The order shows in the numbers: y is first moved off the eye to 0.2, then shaken by 5.
    ExpectVec(GetCameraTarget(), {22.0f, 5.2f, 2.2f});  // y and z equalled the eye's
    ExpectVec(PieceCullEye, {10.0f, 0.0f, 0.0f});

    // Zone numbers index arrays with entries 0 to 3, so these must be refused before anything is
    // read.
    for (int zone : {-1, 4, 100}) {
        SetUp();
        CameraZones.ccp = 1;
        CameraZones.cs = static_cast<std::int8_t>(zone);
        UpdateCamera();
        ExpectVec(GetCameraPosition(), CamerasTest::kUntouched);
    }
}

TEST_F(CamerasTest, LineCameraTwoSwaysWithoutShake) {
    // The first roll of mode 24 gives 6: a sway of 5 × (6 - 12) = -30.
    EventCamera.lineCameraFlag = 2;
    LineCamera.eye = {100.0f, 200.0f, 300.0f};
    LineCamera.target = {0.0f, 50.0f, 0.0f};
    // The sway replaces the shake for this camera, yet the timer still has to count down.
    CameraShakeTimer = 3;
    UpdateCamera();
    // Only the height sways, by the same -30 for both points, and the culling eye keeps the
    // unswayed height.
    ExpectVec(GetCameraPosition(), {100.0f, 170.0f, 300.0f});
    ExpectVec(GetCameraTarget(), {0.0f, 20.0f, 0.0f});
    ExpectVec(PieceCullEye, LineCamera.eye);
    EXPECT_EQ(CameraShakeTimer, 2);
    EXPECT_EQ(RandomCursor[0], 1);  // one roll only
}

// ---------------------------------------------------------------------------
// The pan.
// ---------------------------------------------------------------------------
TEST_F(CamerasTest, PanEndsOnTheStepThatBringsBothPointsWithin15) {
    CameraMode = 8;
    EventCamera.panActive = 20;
    // The pan's end turns this 1 into 2, which the checks below rely on.
    EventCamera.panWait = 1;
    EventCamera.eye = {100.0f, 0.0f, 0.0f};
    EventCamera.goalEye = {0.0f, 0.0f, 0.0f};
    // Steps are subtracted from the position, so a positive step leads from 100 down towards 0.
    EventCamera.eyeStep = {10.0f, 0.0f, 0.0f};
    EventCamera.target = {0.0f, 500.0f, 100.0f};
    EventCamera.goalTarget = {0.0f, 500.0f, 0.0f};
    EventCamera.targetStep = {0.0f, 0.0f, 10.0f};
    // In an event the frame loop runs two steps per frame: 20 units per frame.
    int frames = 0;
    // The frame limit keeps a pan that never ends from hanging the test.
    while (EventCamera.panActive > 0 && frames < 20) {
        UpdateCamera();
        UpdateCamera();
        ++frames;
        if (frames == 1) { EXPECT_FLOAT_EQ(EventCamera.eye.x, 80.0f); }
    }
    EXPECT_EQ(frames, 5);                     // step 9 of 10 reaches 10 units
    EXPECT_FLOAT_EQ(EventCamera.eye.x, 10.0f);  // the second call of frame 5 no longer moves
    EXPECT_FLOAT_EQ(EventCamera.target.z, 10.0f);
    EXPECT_EQ(EventCamera.panWait, 2);
    ExpectVec(GetCameraPosition(), {10.0f, 0.0f, 0.0f});

    // A pan that only one point has finished goes on.
    SetUp();
    CameraMode = 8;
    EventCamera.panActive = 1;
    // The reset left both goals at 0. The eye is already within 15 of its goal, while the target
    // comes only from 100 to 90, so the pan can't end yet.
    EventCamera.eye = {10.0f, 0.0f, 0.0f};
    EventCamera.target = {0.0f, 0.0f, 100.0f};
    EventCamera.targetStep = {0.0f, 0.0f, 10.0f};
    UpdateCamera();
    EXPECT_EQ(EventCamera.panActive, 1);
    EXPECT_EQ(EventCamera.panWait, 0);

    // Without a pan under way (or outside mode 8) the steps are not applied.
    for (int mode : {8, 1}) {
        SetUp();
        CameraMode = static_cast<std::int8_t>(mode);
        EventCamera.panActive = static_cast<std::int8_t>(mode == 8 ? 0 : 5);
        EventCamera.eye = {100.0f, 0.0f, 0.0f};
        EventCamera.eyeStep = {10.0f, 0.0f, 0.0f};
        UpdateCamera();
        EXPECT_FLOAT_EQ(EventCamera.eye.x, 100.0f) << mode;
    }
}

TEST_F(CamerasTest, PanThatStepsOverTheGoalWindowStillEnds) {
    // 3000 units at 45 per step: step 66 leaves 30, step 67 lands 15 past the goal. The pan
    // ends there instead of running on for ever.
    CameraMode = 8;
    EventCamera.panActive = 30;
    EventCamera.panWait = 1;
    EventCamera.eye = {3000.0f, 0.0f, 0.0f};
    EventCamera.eyeStep = {45.0f, 0.0f, 0.0f};
    EventCamera.target = {3000.0f, 0.0f, 1000.0f};
    EventCamera.goalTarget = {0.0f, 0.0f, 1000.0f};
    EventCamera.targetStep = {45.0f, 0.0f, 0.0f};
    int steps = 0;
    // The bound turns a pan that runs on for ever into a failed step count.
    while (EventCamera.panActive > 0 && steps < 200) {
        UpdateCamera();
        ++steps;
    }
    EXPECT_EQ(steps, 67);
    EXPECT_NEAR(EventCamera.eye.x, -15.0f, 0.01f);
    EXPECT_EQ(EventCamera.panWait, 2);
}

// ---------------------------------------------------------------------------
// The lock-on camera step.
// ---------------------------------------------------------------------------
TEST_F(CamerasTest, LockOnEndsWhenTheCursorGoesToTheTop) {
    struct Case { int reticleY, button, state; int wantState, wantSound; };
    // Above row 80 the cursor ends the lock-on and requests sound 6: 79 does, 80 doesn't. Button
    // code 1 or 2 prevents it even at row 40. With lock-on already off nothing happens, and no
    // sound is requested.
    const Case cases[] = {
        {79, -1, 1, 0, 6},
        {0, -1, 5, 0, 6},
        {80, -1, 1, 1, 0},
        {40, 1, 1, 1, 0},
        {40, 2, 1, 1, 0},
        {40, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        LockOnTarget = 0;
        // A target with hit points, so the search for a new one doesn't interfere.
        EnemySlots.kind[0] = 1;
        EnemySlots.hp[0] = 10;
        Reticle.y = c.reticleY;
        InputCodes[5] = static_cast<std::int8_t>(c.button);
        LockOnState = static_cast<std::int8_t>(c.state);
        UpdateLockOnCamera();
        EXPECT_EQ(LockOnState, c.wantState) << c.reticleY << "/" << c.button;
        EXPECT_EQ(SoundEffectRequest, c.wantSound) << c.reticleY << "/" << c.button;
    }
}

TEST_F(CamerasTest, LockOnCameraTrailsBehindTheHeroine) {
    // Well below the top rows, so the cursor rule can't end the lock-on in this test.
    Reticle.y = 300;
    LockOnState = 1;
    LockOnTarget = 2;
    EnemySlots.kind[2] = 4;
    EnemySlots.hp[2] = 10;
    EnemySlots.x[2] = 0.0f;
    EnemySlots.y[2] = 100.0f;
    EnemySlots.z[2] = 1000.0f;
    PlayerFramePosition = {0.0f, 50.0f, 0.0f};
    LockOnCameraPos = {0.0f, 999.0f, -500.0f};
    UpdateLockOnCamera();
    // The look-at point lies 200 above the enemy's position: 100 + 200 = 300.
    ExpectVec(LockOnLookAt, {0.0f, 300.0f, 1000.0f});
    // The camera stands 750 behind the heroine, on the side away from the enemy, and 500 above
    // her: 50 + 500 = 550. The height is taken at once; the old 999 leaves no trace.
    ExpectVec(LockOnCameraPos, {0.0f, 550.0f, -750.0f});

    // The enemy moves to the side: the camera turns from where it was.
    EnemySlots.x[2] = 1000.0f;
    EnemySlots.z[2] = 250.0f;
    UpdateLockOnCamera();
    // The direction runs from the old camera, not from the heroine, to the enemy: from (0, -750)
    // to (1000, 250) is 1000 along both axes, so 45°. The new place is 750 behind her on that
    // line.
    ExpectVec(LockOnCameraPos, {-750.0f * std::sqrt(0.5f), 550.0f, -750.0f * std::sqrt(0.5f)});

    // A wire target (state 5) keeps its look-at point.
    LockOnState = 5;
    LockOnLookAt = {0.0f, 0.0f, -3000.0f};
    LockOnCameraPos = {0.0f, 0.0f, 0.0f};
    UpdateLockOnCamera();
    ExpectVec(LockOnLookAt, {0.0f, 0.0f, -3000.0f});
    // Looking from the origin towards -z puts the camera on the +z side of her, at the same
    // distance and height.
    ExpectVec(LockOnCameraPos, {0.0f, 550.0f, 750.0f});

    // A slot number past the table is not read.
    LockOnState = 1;
    // Ten is the first number past the enemy slots, so the look-at point must survive unchanged.
    LockOnTarget = 10;
    LockOnLookAt = {1.0f, 2.0f, 3.0f};
    UpdateLockOnCamera();
    ExpectVec(LockOnLookAt, {1.0f, 2.0f, 3.0f});
}

TEST_F(CamerasTest, LockOnWithoutTargetLooksForOne) {
    Reticle.y = 300;
    LockOnState = 1;
    // The search finds nothing, and that alone must not switch the lock-on off.
    LockOnTarget = -1;
    UpdateLockOnCamera();  // no live enemy
    EXPECT_EQ(LockOnTarget, -1);
    EXPECT_EQ(LockOnState, 1);
}

// ---------------------------------------------------------------------------
// The editor views.
// ---------------------------------------------------------------------------
TEST_F(CamerasTest, EditorViewsByPageAuxA) {
    TopDownCentre = {1000.0f, -2000.0f};
    struct Case { int view; Vec3 eye, target; };
    // View 0 looks down on the chosen centre; views 1 and 2 look along z and x and ignore it. The
    // small offsets of 0.2 and 50 keep the eye from sitting exactly on an axis with its target.
    // Other numbers place no camera.
    const Case cases[] = {
        {0, {1000.2f, 25000.0f, -2050.0f}, {1000.0f, 0.0f, -2000.0f}},
        {1, {0.2f, 2000.0f, -18000.0f}, {0.0f, 2000.0f, 12000.0f}},
        {2, {18000.0f, 2000.0f, -0.2f}, {-12000.0f, 2000.0f, 0.0f}},
        {3, CamerasTest::kUntouched, {0.0f, 0.0f, 0.0f}},
        {-1, CamerasTest::kUntouched, {0.0f, 0.0f, 0.0f}},
        {11, CamerasTest::kUntouched, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view);
        SetCameraPositionAndTarget(CamerasTest::kUntouched, Vec3{0.0f, 0.0f, 0.0f});
        // Starts from an orthographic projection, so the check below proves that the update
        // switched it back, even for views that place no camera.
        SetCameraOrthographic(1750.0f);
        PageAuxA = static_cast<std::int8_t>(c.view);
        UpdateEditorCamera();
        ExpectVec(GetCameraPosition(), c.eye, 0.01f);
        ExpectVec(GetCameraTarget(), c.target, 0.01f);
        // Perspective again in every case (the projection's w takes the depth).
        EXPECT_FLOAT_EQ(GetCameraProjectionMatrix().m[2][3], 1.0f) << c.view;
    }
}

// ---------------------------------------------------------------------------
// Wall clearance against the stage's camera frame.
// ---------------------------------------------------------------------------
// A stage with a "cam" frame: a 4000 × 4000 wall across z = 400.
const char* const kWallStage =
    "Metasequoia Document\nFormat Text Ver 1.0\n\n"
    "Material 1 {\n\t\"m\" col(1.000 1.000 1.000 1.000)\n}\n"
    "Object \"cam\" {\n\tdepth 0\n\tvisible 15\n\tvertex 4 {\n"
    "\t\t-2000.0 -2000.0 400.0\n\t\t-2000.0 2000.0 400.0\n\t\t2000.0 2000.0 400.0\n\t\t2000.0 -2000.0 400.0\n"
    "\t}\n\tface 2 {\n\t\t3 V(0 1 2) M(0)\n\t\t3 V(0 2 3) M(0)\n\t}\n}\nEof\n";

// Adds model files to the camera tests: each test gets an empty model list and a game folder of
// its own, from which stages are loaded.
class CameraWallTest : public CamerasTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since it resets the game state that the following calls
        // build on.
        CamerasTest::SetUp();
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
    }
    void TearDown() override {
        // Runs before the fixture and its folder_ are destroyed, so no later test starts with
        // these models or this folder.
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    TempFolder folder_;
};

TEST_F(CameraWallTest, EyeStaysTheClearanceInFrontOfTheWall) {
    // Written first, because the load below looks it up relative to the game folder set in SetUp.
    folder_.write("map/stage.mqo", kWallStage);
    AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
    ASSERT_GE(AreaModelHandles.stage, 0);
    // The follow camera tests its line of sight against this frame.
    RoomModelFrames.camm_d = FindModelFrame(AreaModelHandles.stage, "cam");
    ASSERT_GE(RoomModelFrames.camm_d, 0);
    UpdateFollowCamera();
    // Without the wall the eye would stand at z = 500, behind the wall at 400. It is pulled to 400
    // - 115 = 285.
    ExpectVec(CameraPosition, {0.0f, 160.0f, 400.0f - 115.0f}, 0.05f);
    EXPECT_EQ(CameraWallClearance, 115);  // 285 from her head: stays

    // The wall just beyond the eye still pushes it: the test reaches the clearance past it.
    CameraDistance = CameraDistanceTarget = 300.0f;
    UpdateFollowCamera();
    ExpectVec(CameraPosition, {0.0f, 160.0f, 285.0f}, 0.05f);
    CameraDistance = CameraDistanceTarget = 250.0f;
    UpdateFollowCamera();
    ExpectVec(CameraPosition, {0.0f, 160.0f, 250.0f}, 0.05f);
}

TEST_F(CameraWallTest, ClearanceShrinksNearTheHeroineAndGrowsBack) {
    struct Case { float distance; int before, after; };
    // Close to the heroine the clearance drops by 5 a frame, down to 0 at the least; far away it
    // grows by 5, up to 115. At 180 it lies between the two ranges and doesn't change.
    const Case cases[] = {{100.0f, 115, 110}, {100.0f, 0, 0}, {500.0f, 50, 55}, {500.0f, 115, 115}, {180.0f, 50, 50}};
    for (const Case& c : cases) {
        CameraDistance = CameraDistanceTarget = c.distance;
        CameraWallClearance = c.before;
        UpdateFollowCamera();
        EXPECT_EQ(CameraWallClearance, c.after) << c.distance << "/" << c.before;
    }
}

}  // namespace
