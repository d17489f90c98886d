// The enemy slot step: the aim at the heroine, turning, the walking step by kind and the
// roaming rules of the bosses.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/combat_state.h"
#include "combat/enemies.h"
#include "combat/enemy_spawning.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

class EnemySlotStep : public ::testing::Test {
protected:
    // By default the heroine stands 5000 ahead on +z, which is aim 0. Tests that loop over cases
    // call this again to get empty slots and fresh state for each case.
    void SetUp() override {
        DeleteAllModels();
        ResetGameState();
        PlayerFramePosition = Vec3{0.0f, 0.0f, 5000.0f};
    }
    void TearDown() override { DeleteAllModels(); }
    // A live slot of the kind at the origin in the motion state; no model.
    int Place(std::int32_t kind, std::int32_t state) {
        // The spawn sets the motion state to 0, so the wanted state is written after it. A slot
        // must be free, because SpawnEnemy gives -1 when all are taken and the result is used as
        // an index.
        const int slot = SpawnEnemy(kind, 0.0f, 0.0f, 0.0f, 0);
        CharacterSlots.motionState[slot] = state;
        return slot;
    }
};

TEST_F(EnemySlotStep, AimInWholeDegrees) {
    struct Case {
        float hx, hz;
        std::int32_t angle;
    };
    // Angles run from +z towards +x. A quarter turn to the right comes out as 89 and one to the
    // left as 360 - 89 = 271, so later tests that put the heroine on +x expect 89, not 90. A
    // heroine on the very same spot gives 45.
    for (const Case& c : {Case{0, 1000, 0}, Case{1000, 0, 89}, Case{0, -1000, 179}, Case{-1000, 0, 271},
                          Case{0, 0, 45}, Case{1000, 1000, 45}}) {
        const EnemyAim aim = ComputeEnemyAim(1, 3, 0, 0, 0, c.hx, 0, c.hz, 0, 0);
        EXPECT_EQ(aim.angle, c.angle) << c.hx << "," << c.hz;
        EXPECT_EQ(aim.speedCode, 3);
    }
}

TEST_F(EnemySlotStep, SpeedCodesByKind) {
    struct Case {
        std::int32_t kind, state, frame, hold;
        std::int32_t angle;
        std::int8_t code;
    };
    // A turn hold above 0 gives angle -1; it also takes the speed code of kind 1 from 3 to 0,
    // while kind 84 keeps its 2. In state 8 the frame decides: kind 84 has -2 up to frame 60 and
    // -1 from 61, kind 91 has -8 up to 30 and 8 from 31.
    const Case cases[] = {
        {1, 3, 0, 0, 0, 3},    {2, 3, 0, 0, 0, 8},    {61, 3, 0, 0, 0, 1},   {62, 3, 0, 0, 0, 2},
        {83, 3, 0, 0, 0, 16},  {81, 3, 0, 0, 0, 8},   {22, 3, 0, 0, 0, 0},   {88, 3, 0, 0, 0, 0},
        {121, 3, 0, 0, 0, 0},  {53, 3, 0, 0, 90, 0},  {1, 3, 0, 2, -1, 0},   {84, 0, 0, 0, 0, -1},
        {84, 3, 0, 0, 0, 2},   {84, 8, 60, 0, 0, -2}, {84, 8, 61, 0, 0, -1}, {84, 3, 0, 4, -1, 2},
        {89, 8, 120, 0, 0, -8}, {91, 8, 30, 0, 0, -8}, {91, 8, 31, 0, 0, 8},
    };
    for (const Case& c : cases) {
        // The heroine is on +z, so the plain aim is 0 and another angle in the table comes from
        // the kind (53 gives 90) or from the hold.
        const EnemyAim aim = ComputeEnemyAim(c.kind, c.state, 0, 0, 0, 0, 0, 1000, c.frame, c.hold);
        EXPECT_EQ(aim.angle, c.angle) << "kind " << c.kind;
        EXPECT_EQ(aim.speedCode, c.code) << "kind " << c.kind;
    }
}

TEST_F(EnemySlotStep, IdleEnemySnapsToItsAngleAndArmsTheTurnHold) {
    const int slot = Place(1, 0);
    // An angle well away from the aim of 89 shows which of the two the yaw takes.
    EnemySlots.angle[slot] = 30.0f;
    PlayerFramePosition = Vec3{1000.0f, 0.0f, 0.0f};   // aim 89
    UpdateEnemySlot(slot);
    EXPECT_FLOAT_EQ(EnemySlots.angle[slot], 30.0f);   // idle keeps its angle
    EXPECT_NEAR(CharacterSlots.yaw[slot], 30.0f * kDeg, 1e-5f);
    EXPECT_EQ(EnemySlots.turnHold[slot], 4);   // armed to 5, counted down by the frame
    EXPECT_NEAR(CharacterTransforms.walkDirection[slot].x, std::sin(30.0f * kDeg), 1e-5f);
}

TEST_F(EnemySlotStep, MovingEnemyTurnsFiveDegreesAFrameTheShortWay) {
    const int slot = Place(1, 3);
    // From 10 to 350 degrees is 20 the short way and 340 the long way. At 5 degrees a frame the
    // yaw runs 10, 5, 0, -5; it is then 5 short of the goal and already counts as aligned.
    CharacterSlots.yaw[slot] = 10.0f * kDeg;
    PlayerFramePosition = Vec3{-1000.0f * std::sin(10.0f * kDeg), 0.0f, 1000.0f * std::cos(10.0f * kDeg)};  // aim 350
    UpdateEnemySlot(slot);
    EXPECT_FLOAT_EQ(EnemySlots.angle[slot], 350.0f);
    EXPECT_NEAR(CharacterSlots.yaw[slot], 5.0f * kDeg, 1e-4f);
    for (int i = 0; i < 2; ++i) UpdateEnemySlot(slot);
    EXPECT_NEAR(CharacterSlots.yaw[slot], -5.0f * kDeg, 1e-4f);   // through 0
    EXPECT_EQ(EnemySlots.turnCooldown[slot], 6);                   // aligned: rests 6 frames
    UpdateEnemySlot(slot);
    EXPECT_NEAR(CharacterSlots.yaw[slot], -5.0f * kDeg, 1e-4f);
    // While the enemy rests, the direction has fixed parts of a tenth. The sine and cosine of -5
    // degrees would be about -0.087 and 0.996.
    const Vec3 drift = CharacterTransforms.walkDirection[slot];
    EXPECT_FLOAT_EQ(drift.x, -0.1f);
    EXPECT_FLOAT_EQ(drift.z, 0.1f);
}

TEST_F(EnemySlotStep, WalkingStepByStateAndKind) {
    struct Case {
        std::int32_t kind, state;
        float stepX, approach;
    };
    // Facing +x (the heroine far to the right): T = 3 walks 7.5 units in state 3 only;
    // kind 17 (motion entry 8 above 0) walks only from state 8 on.
    const Case cases[] = {{1, 3, 7.5f, 15.0f}, {1, 2, 0.0f, 0.0f}, {1, 8, 0.0f, 0.0f},
                          {17, 3, 0.0f, 0.0f}, {17, 8, 7.5f, 15.0f}, {17, 9, 7.5f, 15.0f},
                          {22, 3, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " state " + std::to_string(c.state));
        // Clearing the kinds frees the slots, so each case is spawned into slot 0 again.
        EnemySlots.kind = {};
        const int slot = Place(c.kind, c.state);
        // Angle and yaw already match the aim of 89, so turning does not disturb the expected
        // direction.
        EnemySlots.angle[slot] = 89.0f;
        CharacterSlots.yaw[slot] = 89.0f * kDeg;
        PlayerFramePosition = Vec3{9000.0f, 0.0f, 0.0f};
        // For kind 1 in state 3 this frame moves 7.5 * sin(89 degrees), about 7.499, along the yaw
        // and then 15 towards the heroine, about 22.499 in all.
        UpdateEnemySlot(slot);
        // The frame then closes in at the approach speed as well.
        EXPECT_NEAR(CharacterTransforms.position[slot].x, c.stepX * std::sin(89.0f * kDeg) + c.approach, 1e-3f);
        EXPECT_FLOAT_EQ(EnemySlots.approachSpeed[slot], c.approach);
        EXPECT_FLOAT_EQ(EnemySlots.x[slot], CharacterTransforms.position[slot].x);
    }
}

TEST_F(EnemySlotStep, HeldEnemyIgnoresItsWalkingStep) {
    const int slot = Place(1, 3);
    // The heroine is on +z and the push goes along +x, so a z of 0 shows that neither the walking
    // step nor the approach moved the enemy.
    EnemySlots.holdTimer[slot] = 20;
    EnemySlots.pushSpeed[slot] = 10.0f;
    EnemySlots.pushAngle[slot] = 90.0f;   // +x
    UpdateEnemySlot(slot);
    EXPECT_FLOAT_EQ(EnemySlots.approachSpeed[slot], 0.0f);
    EXPECT_NEAR(CharacterTransforms.position[slot].x, 10.0f, 1e-4f);   // the push still applies
    EXPECT_NEAR(CharacterTransforms.position[slot].z, 0.0f, 1e-4f);
}

TEST_F(EnemySlotStep, LeashOfKind84VanishesWhenFarAway) {
    const int slot = Place(84, 8);
    // Three things come together for the rule: state 8 at frame 30, a skill already used and a
    // heroine 3500 away. The pull timer starts at 60 and loses 3 in the same frame, which leaves
    // 57.
    EnemySlots.frameCounter[slot] = 30;
    SkillUseCounters[0] = 1;
    PlayerFramePosition = Vec3{3500.0f, 0.0f, 0.0f};
    UpdateEnemySlot(slot);
    EXPECT_EQ(EnemySlots.pullTimer[slot], 57);   // 60, then the pull of this frame
    EXPECT_EQ(EnemySlots.hidden[slot], 14);
    EXPECT_EQ(SkillUseCounters[2], 0);
    // Without a skill used the rule does nothing.
    EnemySlots.kind = {};
    // The spawn clears the hidden field of the reused slot, and the heroine stays where she was,
    // so the skill counter makes the difference.
    const int other = Place(84, 8);
    SkillUseCounters[0] = 0;
    EnemySlots.frameCounter[other] = 30;
    UpdateEnemySlot(other);
    EXPECT_EQ(EnemySlots.hidden[other], 0);
}

TEST_F(EnemySlotStep, LeashHopsWhenNotPulled) {
    const int slot = Place(84, 8);
    EnemySlots.frameCounter[slot] = 60;
    SkillUseCounters[0] = 1;
    PlayerFramePosition = Vec3{1000.0f, 0.0f, 1000.0f};
    UpdateEnemySlot(slot);
    const Vec3 p = CharacterTransforms.position[slot];
    // The roll picks the axis and the sign of the hop. The sum of both distances is 500 for each
    // of them, so the test does not need to know the roll.
    EXPECT_FLOAT_EQ(std::fabs(p.x) + std::fabs(p.z), 500.0f);
}

TEST_F(EnemySlotStep, FarRoamRequestsATeleport) {
    const int slot = Place(91, 8);
    EnemySlots.frameCounter[slot] = 90;
    PlayerFramePosition = Vec3{0.0f, 0.0f, 1700.0f};
    // The update uses up a roll that the test needs to know. The cursors are saved, set back after
    // the update to repeat the roll, and then put where the update had left them.
    std::array<std::int32_t, 2> cursor = RandomCursor;
    const Vec3 start = CharacterTransforms.position[slot];
    UpdateEnemySlot(slot);
    const std::array<std::int32_t, 2> after = RandomCursor;
    RandomCursor = cursor;
    RollRandomValue(4, 4);
    const std::int32_t r = RandomSlots[4];
    RandomCursor = after;
    // The boss phases serve the request in the same frame: a side step (4, 6) of 320 or a
    // jump (8) of 1280 toward the heroine, and the request word is cleared again.
    const Vec3 end = CharacterTransforms.position[slot];
    const float moved = std::hypot(end.x - start.x, end.z - start.z);
    EXPECT_NEAR(moved, r == 1 || r == 2 ? 320.0f : 1280.0f, 100.0f) << r;
    EXPECT_EQ(SkillUseCounters[2], 0);
    // Near the heroine nothing is requested.
    SkillUseCounters[2] = 0;
    // After either move the enemy is at most hypot(320, 1500), about 1534, from this place, which
    // is still too near for a request. State and frame are set again since the first update may
    // have changed them.
    PlayerFramePosition = Vec3{0.0f, 0.0f, 1500.0f};
    CharacterSlots.motionState[slot] = 8;
    EnemySlots.frameCounter[slot] = 90;
    const Vec3 nearStart = CharacterTransforms.position[slot];
    UpdateEnemySlot(slot);
    const Vec3 nearEnd = CharacterTransforms.position[slot];
    // The limit of 200 lets the enemy walk, yet lies below the shortest requested move of 320.
    EXPECT_LT(std::hypot(nearEnd.x - nearStart.x, nearEnd.z - nearStart.z), 200.0f);
    EXPECT_EQ(SkillUseCounters[2], 0);
}

// Sets the roll's cursors so that the next RollRandomValue(4, 4) gives `value`.
void PrimeRollOfFour(std::int32_t value) {
    // A roll that misses leaves the cursors advanced, so the next pass tries the following one; a
    // hit puts them back to just before it. The bound ends the search if the value never comes.
    // FAIL leaves only this helper, and the calling test goes on.
    for (int i = 0; i < 272; ++i) {
        const auto saved = RandomCursor;
        RollRandomValue(4, 4);
        if (RandomSlots[4] == value) {
            RandomCursor = saved;
            return;
        }
    }
    FAIL() << "no roll of " << value;
}

TEST_F(EnemySlotStep, LeashHopGoesOneWayForEachRoll) {
    const Vec3 hops[4] = {{500.0f, 0.0f, 0.0f}, {-500.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 500.0f}, {0.0f, 0.0f, -500.0f}};
    for (std::int32_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(testing::Message() << "roll " << r);
        SetUp();
        const int slot = Place(84, 8);
        EnemySlots.frameCounter[slot] = 60;
        SkillUseCounters[0] = 1;
        PlayerFramePosition = Vec3{1000.0f, 0.0f, 1000.0f};
        // Priming comes last before the update, because the reset and the spawn can both change
        // the cursors.
        PrimeRollOfFour(r);
        UpdateEnemySlot(slot);
        EXPECT_FLOAT_EQ(CharacterTransforms.position[slot].x, hops[r].x);
        EXPECT_FLOAT_EQ(CharacterTransforms.position[slot].z, hops[r].z);
    }
}

TEST_F(EnemySlotStep, LeashBringsAKind84FarAboveOrBelowTheHeroineToHer) {
    for (const float heroineY : {3100.0f, -3100.0f}) {
        SCOPED_TRACE(testing::Message() << "heroine at y " << heroineY);
        SetUp();
        const int slot = Place(84, 8);
        EnemySlots.frameCounter[slot] = 60;
        SkillUseCounters[0] = 1;
        // The heroine is only about 141 away on the ground, so it is the height difference of 3100
        // that sets off the rule.
        PlayerFramePosition = Vec3{100.0f, heroineY, 100.0f};
        UpdateEnemySlot(slot);
        // The request (5) is served in the same frame: 500 above her.
        const Vec3 p = CharacterTransforms.position[slot];
        EXPECT_FLOAT_EQ(p.x, 100.0f);
        EXPECT_FLOAT_EQ(p.y, heroineY + 500.0f);
        EXPECT_FLOAT_EQ(p.z, 100.0f);
        EXPECT_EQ(SkillUseCounters[2], 0);
    }
}

TEST_F(EnemySlotStep, FarRoamStepsAsideOrJumpsByTheRoll) {
    // The heroine straight ahead (+z): rolls 1 and 2 step 320 to either side, 0 and 3 jump
    // 1280 toward her; the tenth of a unit on z is the drift of a step-less code.
    const Vec3 ends[4] = {{0.0f, 0.0f, 1280.1f}, {320.0f, 0.0f, 0.1f}, {-320.0f, 0.0f, 0.1f}, {0.0f, 0.0f, 1280.1f}};
    for (std::int32_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(testing::Message() << "roll " << r);
        SetUp();
        const int slot = Place(91, 8);
        EnemySlots.frameCounter[slot] = 90;
        PlayerFramePosition = Vec3{0.0f, 0.0f, 1700.0f};
        PrimeRollOfFour(r);
        UpdateEnemySlot(slot);
        // The tolerance of 0.01 is small enough to tell the drift of 0.1 from no drift.
        EXPECT_NEAR(CharacterTransforms.position[slot].x, ends[r].x, 0.01f);
        EXPECT_NEAR(CharacterTransforms.position[slot].z, ends[r].z, 0.01f);
    }
}

TEST_F(EnemySlotStep, AttackingAndGrabbingEnemiesTurnThroughTheirCooldown) {
    struct Case {
        std::int32_t state;
        float yawDegrees;
        std::int32_t cooldown;
    };
    // Facing 90 from yaw 0 with 3 frames of cooldown left.
    const Case cases[] = {{1, 0.0f, 2}, {3, 0.0f, 2}, {2, 5.0f, 0}, {6, 5.0f, 0}, {7, 5.0f, 0}};
    // States 1 and 3 wait: the yaw stays at 0 and the cooldown goes from 3 to 2. States 2, 6 and 7
    // turn 5 degrees at once and end with a cooldown of 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        SetUp();
        const int slot = Place(1, c.state);
        EnemySlots.angle[slot] = 90.0f;
        EnemySlots.turnCooldown[slot] = 3;
        PlayerFramePosition = Vec3{9000.0f, 0.0f, 0.0f};
        UpdateEnemySlot(slot);
        EXPECT_NEAR(CharacterSlots.yaw[slot], c.yawDegrees * kDeg, 1e-5f);
        EXPECT_EQ(EnemySlots.turnCooldown[slot], c.cooldown);
    }
}

TEST_F(EnemySlotStep, ASpeedCodeWithoutAStepDriftsATenthOnZ) {
    const int slot = Place(84, 0);  // code -1
    UpdateEnemySlot(slot);
    EXPECT_FLOAT_EQ(CharacterTransforms.position[slot].x, 0.0f);
    EXPECT_FLOAT_EQ(CharacterTransforms.position[slot].z, 0.1f);
}

TEST_F(EnemySlotStep, FreeAndOutOfRangeSlotsAreNotStepped) {
    // Slot 0 is empty after the reset. Had it been stepped as an idle enemy, its turn hold would
    // have been armed and would no longer be 0.
    UpdateEnemySlot(0);
    UpdateEnemySlot(-1);
    UpdateEnemySlot(10);
    EXPECT_EQ(EnemySlots.turnHold[0], 0);
    EXPECT_FLOAT_EQ(CharacterSlots.yaw[0], 0.0f);
}

}  // namespace
